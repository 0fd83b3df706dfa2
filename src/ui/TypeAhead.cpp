#include "TypeAhead.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QKeyEvent>

QString typedText(const QKeyEvent& key)
{
    const QString text = key.text();
    if (text.isEmpty() || !text.at(0).isPrint() || (key.modifiers() & Qt::ControlModifier))
        return {};
    return text;
}

TypeAhead::TypeAhead(QAbstractItemView* list, Action moveTo, Action choose)
    : QObject(list)
    , m_list(list)
    , m_moveTo(std::move(moveTo))
    , m_choose(std::move(choose))
{
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
    connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (!m_moving)
            m_typed.clear();
    });
}

void TypeAhead::setTyped(const QString& typed)
{
    m_typed = typed;
    if (m_typed.isEmpty())
        return;
    m_moving = true;
    m_moveTo(m_typed);
    m_moving = false;
}

bool TypeAhead::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonPress)
        m_typed.clear(); // a click on the row already highlighted chooses it too
    if (watched != m_list || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        if (m_typed.isEmpty())
            return false; // the highlighted row, as the dialog's own Enter takes it
        const QString code = m_typed;
        m_typed.clear();
        m_choose(code);
        return true;
    }
    case Qt::Key_Backspace:
        m_typed.chop(1);
        setTyped(m_typed);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        m_typed.clear(); // the highlighted row is now the choice, even where it cannot move
        return false;
    default:
        break;
    }
    const QString text = typedText(*key);
    if (text.isEmpty())
        return false;
    setTyped(m_typed + text);
    return true;
}
