#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QAbstractItemView;
class QKeyEvent;

// The text a key press types, empty for keys that move, edit or command.
QString typedText(const QKeyEvent& key);

// Typing in a pick list: the keys build a code that moves the list as it grows; Enter after
// typing asks for the entry the whole code names. Any other move of the highlighted row (the
// arrow keys, a click) makes that row the choice again and forgets what was typed.
class TypeAhead : public QObject {
    Q_OBJECT
public:
    using Action = std::function<void(const QString& typed)>;
    TypeAhead(QAbstractItemView* list, Action moveTo, Action choose);

    QString typed() const { return m_typed; }
    void setTyped(const QString& typed); // moves the list
    void clear() { m_typed.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractItemView* m_list;
    Action m_moveTo;
    Action m_choose;
    QString m_typed;
    bool m_moving = false; // the list moves for what is typed
};
