#pragma once

#include <QStatusBar>

class KeyStates;
class QLabel;

// The main window's thirteen panels: user, log-in time, today's date and the four key states.
class MainStatusBar : public QStatusBar {
    Q_OBJECT
public:
    static constexpr int PanelCount = 13;

    explicit MainStatusBar(QWidget* parent = nullptr);

    QLabel* panel(int number) const;            // 1 to 13
    void setUserName(const QString& name);      // panel 3
    void setLoginTime(const QDateTime& moment); // panel 6
    void refreshDate();                         // panel 9
    void refreshKeys();                         // panels 10 to 13

private:
    QList<QLabel*> m_panels;
    KeyStates* m_keys;
};
