#pragma once

#include <QObject>
#include <QString>

class QKeyEvent;
class QWidget;

// The text a key press types, empty for keys that move, edit or command.
QString typedText(const QKeyEvent& key);

// A code typed key by key into a widget and ended with Enter: a scanner's burst into a box, or
// a name typed into a list. Enter with nothing typed stays the widget's own.
class TypedCode : public QObject {
    Q_OBJECT
public:
    QString typed() const { return m_typed; }
    void clear() { m_typed.clear(); }

protected:
    // Reads the keys pressed in `widget`, which owns this.
    explicit TypedCode(QWidget* widget);

    // What a key other than Enter means to the subclass before it may type: nothing of its own
    // (Typing), or used, and then left to the widget too (PassOn) or kept from it (Swallow).
    enum class OwnKey { Typing, PassOn, Swallow };
    virtual OwnKey ownKey(const QKeyEvent& key);
    // A key made the code longer.
    virtual void grown() = 0;
    // Enter ended the code; what is typed is empty again.
    virtual void entered(const QString& code) = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;

    QString m_typed;

private:
    QWidget* m_widget;
};
