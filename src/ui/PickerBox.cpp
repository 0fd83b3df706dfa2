/*
 * Hands typed codes to a picker. Each grown() restarts a single-shot pause whose timeout passes
 * the code on with enter false. entered() stops the pause and passes the code on at once with
 * enter true. Tab, Backtab and Escape drop the pending code.
 */
#include "PickerBox.h"

#include <QKeyEvent>
#include <QLineEdit>

PickerBox::PickerBox(QLineEdit* box, Open open)
    : TypedCode(box)
    , m_open(std::move(open))
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(BurstGapMs);
    connect(&m_pause, &QTimer::timeout, this, [this] {
        // The code is copied before it is cleared, because m_open receives its text by reference.
        const QString code = m_typed;
        m_typed.clear();
        m_open(code, false);
    });
}

TypedCode::OwnKey PickerBox::ownKey(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
        m_pause.stop();
        m_typed.clear();
        return OwnKey::PassOn;
    default:
        return OwnKey::Typing;
    }
}

void PickerBox::grown()
{
    m_pause.start();
}

void PickerBox::entered(const QString& code)
{
    m_pause.stop();
    m_open(code, true);
}
