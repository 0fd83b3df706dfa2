#pragma once

#include "ui/TypedCode.h"

#include <functional>

class QAbstractItemView;

// Typing in a pick list: the keys build a code that moves the list as it grows; Enter after
// typing asks for the entry the whole code names. Any other move of the highlighted row (the
// arrow keys, a click) makes that row the choice again and forgets what was typed.
class TypeAhead : public TypedCode {
    Q_OBJECT
public:
    using Action = std::function<void(const QString& typed)>;
    TypeAhead(QAbstractItemView* list, Action moveTo, Action choose);

    void setTyped(const QString& typed); // moves the list

protected:
    OwnKey ownKey(const QKeyEvent& key) override;
    void grown() override;
    void entered(const QString& code) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveList();

    QAbstractItemView* m_list;
    Action m_moveTo;
    Action m_choose;
    bool m_moving = false; // the list moves for what is typed
};
