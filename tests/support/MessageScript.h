#pragma once

#include "ui/Messages.h"

#include <QList>
#include <QString>

#include <functional>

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

    // The answer for the next Yes/No message (OK messages need no answer); `meanwhile` runs
    // while the question is up, as another desk would act while the librarian reads it.
    void answer(ui::Answer answer, std::function<void()> meanwhile = {})
    {
        m_answers.append({answer, std::move(meanwhile)});
    }

    const QList<Shown>& shown() const { return m_shown; }
    QStringList texts() const;
    void clear() { m_shown.clear(); }
    bool unexpected() const { return m_unexpected; }

private:
    QList<Shown> m_shown;
    struct Planned {
        ui::Answer answer;
        std::function<void()> meanwhile;
    };
    QList<Planned> m_answers;
    bool m_unexpected = false;
};
