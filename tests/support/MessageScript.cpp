/*
 * Installs a responder for every message box while the script lives. Each box is recorded, and OK
 * boxes answer themselves. Yes/No boxes take the planned answers in the order answer() queued
 * them.
 */
#include "MessageScript.h"

MessageScript::MessageScript()
{
    ui::setMessageResponder(
        [this](ui::Icon icon, const QString& text, const QString& title, ui::Buttons buttons) {
            m_shown.append({icon, text, title, buttons});
            if (buttons == ui::Buttons::Ok)
                return ui::Answer::Ok;
            if (m_answers.isEmpty()) {
                // With nothing planned, the question gets No, and unexpected() turns true for the
                // test to check.
                m_unexpected = true; // a question nobody planned an answer for
                return ui::Answer::No;
            }
            const Planned planned = m_answers.takeFirst();
            if (planned.meanwhile)
                planned.meanwhile();
            return planned.answer;
        });
}

MessageScript::~MessageScript()
{
    ui::setMessageResponder({});
}

QStringList MessageScript::texts() const
{
    QStringList result;
    for (const Shown& s : m_shown)
        result.append(s.text);
    return result;
}
