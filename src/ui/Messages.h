#pragma once

#include <QString>

#include <functional>

// Every message box of the program goes through here, so tests can read and answer them.
namespace ui {

enum class Icon { None, Information, Warning, Critical, Question };
// YesNoDefaultNo: for questions that delete or remove, so that a habitual Enter keeps the data.
// YesNoCancelDefaultNo: the same, for a question that may also be backed out of (Esc).
enum class Buttons { Ok, YesNo, YesNoDefaultNo, YesNoCancelDefaultNo };
enum class Answer { Ok, Yes, No, Cancel };

QString applicationTitle(); // "Ostrel Shelvane"

Answer message(Icon icon, const QString& text, const QString& title = applicationTitle(),
               Buttons buttons = Buttons::Ok);

using MessageResponder =
    std::function<Answer(Icon icon, const QString& text, const QString& title, Buttons buttons)>;
// Replaces the real message boxes (an empty responder restores them).
void setMessageResponder(MessageResponder responder);

} // namespace ui
