/*
 * Pick-list typing on top of TypedCode: typed keys move the list through m_moveTo, Enter hands the
 * whole code to m_choose, and any other change of the current row forgets the code.
 */
#include "TypeAhead.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QKeyEvent>

TypeAhead::TypeAhead(QAbstractItemView* list, Action moveTo, Action choose)
    : TypedCode(list)
    , m_list(list)
    , m_moveTo(std::move(moveTo))
    , m_choose(std::move(choose))
{
    list->viewport()->installEventFilter(this);
    // Moves made by m_moveTo keep the typed code, because m_moving is set around them; any other
    // current-row change clears it.
    connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (!m_moving)
            m_typed.clear();
    });
}

void TypeAhead::setTyped(const QString& typed)
{
    m_typed = typed;
    moveList();
}

void TypeAhead::grown()
{
    moveList();
}

void TypeAhead::moveList()
{
    if (m_typed.isEmpty())
        return;
    m_moving = true;
    m_moveTo(m_typed);
    m_moving = false;
}

void TypeAhead::entered(const QString& code)
{
    m_choose(code);
}

TypedCode::OwnKey TypeAhead::ownKey(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Backspace:
        // Backspace on a single typed letter leaves the code empty, and moveList then does
        // nothing, so the row stays.
        m_typed.chop(1);
        moveList();
        return OwnKey::Swallow;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        m_typed.clear(); // the highlighted row is now the choice, even where it cannot move
        return OwnKey::PassOn;
    default:
        return OwnKey::Typing;
    }
}

bool TypeAhead::eventFilter(QObject* watched, QEvent* event)
{
    // A click on the row already current changes nothing in the selection model, so the code is
    // cleared here instead.
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonPress)
        m_typed.clear(); // a click on the row already highlighted chooses it too
    return TypedCode::eventFilter(watched, event);
}
