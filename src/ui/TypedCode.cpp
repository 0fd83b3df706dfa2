/*
 * Collects printable keys pressed in one widget into m_typed and hands them over on Enter; a
 * subclass first sees each key through ownKey and hears of growth through grown.
 */
#include "TypedCode.h"

#include <QKeyEvent>
#include <QWidget>

QString typedText(const QKeyEvent& key)
{
    const QString text = key.text();
    // Control chords and keys giving no printable text, such as arrows, Tab or Delete, type
    // nothing.
    if (text.isEmpty() || !text.at(0).isPrint() || (key.modifiers() & Qt::ControlModifier))
        return {};
    return text;
}

TypedCode::TypedCode(QWidget* widget)
    : QObject(widget)
    , m_widget(widget)
{
    widget->installEventFilter(this);
}

TypedCode::OwnKey TypedCode::ownKey(const QKeyEvent&)
{
    return OwnKey::Typing;
}

bool TypedCode::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_widget || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // With nothing typed, Enter goes on to the widget, for example to its default button.
        if (m_typed.isEmpty())
            return false;
        const QString code = m_typed;
        // Cleared before entered, so the handler starts from an empty code.
        m_typed.clear();
        entered(code);
        return true;
    }
    switch (ownKey(*key)) {
    case OwnKey::PassOn:
        return false;
    case OwnKey::Swallow:
        return true;
    case OwnKey::Typing:
        break;
    }
    const QString text = typedText(*key);
    if (text.isEmpty())
        return false;
    m_typed += text;
    grown();
    return true;
}
