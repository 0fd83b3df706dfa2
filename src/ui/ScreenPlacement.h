#pragma once

#include <QObject>
#include <QRect>
#include <QString>

#include <functional>

class QWidget;

// The window that holds a screen: its child window inside the main window, or the screen
// itself when it stands alone (a picker, or a screen opened on its own).
QWidget* screenWindow(QWidget* screen);

// Keeps the size and place of a screen's window, and whether it was maximised, between runs
// in the user's own settings under the screen's object name.
class ScreenPlacement : public QObject {
    Q_OBJECT
public:
    enum class Maximised { AsLeft, Never };

    // At a screen's first show (later shows change nothing): its window goes back where it
    // was left, kept inside the visible area; with nothing remembered, `firstTime` places it.
    static void place(QWidget* screen, const std::function<void(QWidget*)>& firstTime,
                      Maximised maximised = Maximised::AsLeft);

    // The same for a desk: with nothing remembered, the room its contents ask for, in the
    // middle. Never maximised: the screens opened after it would be maximised too.
    static void placeDesk(QWidget* screen);

    // The settings group of a screen, by its object name.
    static QString group(const QString& screenName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ScreenPlacement(QWidget* window, const QString& screenName);
    bool restore(Maximised maximised);
    void save() const;
    QRect visibleArea() const;

    QWidget* m_window;
    QString m_group;
    QRect m_normal; // the geometry while neither maximised nor minimised
};
