#include "PickerBox.h"

#include "TypeAhead.h"

#include <QKeyEvent>
#include <QLineEdit>

PickerBox::PickerBox(QLineEdit* box, Open open)
    : QObject(box)
    , m_box(box)
    , m_open(std::move(open))
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(BurstGapMs);
    connect(&m_pause, &QTimer::timeout, this, [this] { openWith(false); });
    box->installEventFilter(this);
}

void PickerBox::openWith(bool enter)
{
    m_pause.stop();
    const QString typed = m_typed;
    m_typed.clear();
    m_open(typed, enter);
}

bool PickerBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_box || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_typed.isEmpty())
            return false; // the editor's own Enter
        openWith(true);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
        m_pause.stop();
        m_typed.clear();
        return false;
    default:
        break;
    }
    const QString text = typedText(*key);
    if (text.isEmpty())
        return false;
    m_typed += text;
    m_pause.start();
    return true;
}
