/*
 * Limits a line edit to allowed characters in two ways. An event filter rejects typed keys that
 * carry any other character, and a textEdited handler strips such characters from pasted or
 * otherwise edited text. Enter can be swallowed as well.
 */
#include "KeyFilter.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace KeyFilter {

namespace {

class Filter : public QObject {
public:
    // Parented to the box, so it is deleted with it.
    Filter(QLineEdit* box, const QString& allowed, bool swallowEnter)
        : QObject(box)
        , m_allowed(allowed)
        , m_swallowEnter(swallowEnter)
    {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (m_swallowEnter) {
                event->accept();
                return true;
            }
            return false;
        }
        if (key->matches(QKeySequence::Paste) || key->modifiers() & Qt::ControlModifier)
            return false; // the paste is cleaned by textEdited
        const QString text = key->text();
        if (text.isEmpty() || !text.at(0).isPrint())
            return false; // Backspace, arrows, Delete, Tab
        // A single disallowed character rejects the whole key press.
        for (const QChar c : text)
            if (!m_allowed.contains(c))
                return true;
        return false;
    }

private:
    QString m_allowed;
    bool m_swallowEnter;
};

} // namespace

void allowOnly(QLineEdit* box, const QString& allowed, bool swallowEnter)
{
    box->installEventFilter(new Filter(box, allowed, swallowEnter));
    QObject::connect(box, &QLineEdit::textEdited, box, [box, allowed](const QString& text) {
        QString kept;
        // Each removed character left of the cursor moves it back one: with digits only, 12a3 with
        // the cursor at 3 gives 123 with the cursor at 2.
        int cursor = box->cursorPosition();
        for (int i = 0; i < text.size(); ++i) {
            if (allowed.contains(text[i]))
                kept.append(text[i]);
            else if (i < box->cursorPosition())
                --cursor;
        }
        // setText does not emit textEdited, so this runs once per edit.
        if (kept != text) {
            box->setText(kept);
            box->setCursorPosition(qMax(0, cursor));
        }
    });
}

} // namespace KeyFilter
