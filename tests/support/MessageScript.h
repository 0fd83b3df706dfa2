#pragma once

#include "ui/Messages.h"

#include <QList>
#include <QString>

// Records every message box and answers them from a script; a message the script did not
// expect fails the test when the script is checked.
class MessageScript {
public:
    struct Shown {
        ui::Icon icon;
        QString text;
        QString title;
        ui::Buttons buttons;
    };

    MessageScript();
    ~MessageScript();

    // The answer for the next Yes/No message (OK messages need no answer).
    void answer(ui::Answer answer) { m_answers.append(answer); }

    const QList<Shown>& shown() const { return m_shown; }
    QStringList texts() const;
    void clear() { m_shown.clear(); }
    bool unexpected() const { return m_unexpected; }

private:
    QList<Shown> m_shown;
    QList<ui::Answer> m_answers;
    bool m_unexpected = false;
};
