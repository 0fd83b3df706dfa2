/*
 * Shows every message box, or hands it to a responder that setMessageResponder stores in a
 * function-local static. A non-empty responder answers in place of the real box. Otherwise a
 * QMessageBox is built from the icon and button set, and its result is turned into an Answer.
 */
#include "Messages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>

namespace ui {

namespace {
MessageResponder& responder()
{
    static MessageResponder instance;
    return instance;
}

// Maps the program's icons onto QMessageBox's. The last return only covers a value outside the
// enum.
QMessageBox::Icon boxIcon(Icon icon)
{
    switch (icon) {
    case Icon::None:
        return QMessageBox::NoIcon;
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}
} // namespace

QString applicationTitle()
{
    return QCoreApplication::translate("Messages", "Ostrel Shelvane");
}

void setMessageResponder(MessageResponder r)
{
    responder() = std::move(r);
}

Answer message(Icon icon, const QString& text, const QString& title, Buttons buttons)
{
    if (responder())
        return responder()(icon, text, title, buttons);

    QString shown = text;
    // The texts use \r\n line ends, and these are turned into plain newlines before the box shows
    // them.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Yes and No suit both YesNo kinds. Ok replaces them, and YesNoCancelDefaultNo adds Cancel.
    QMessageBox::StandardButtons shownButtons = QMessageBox::Yes | QMessageBox::No;
    if (buttons == Buttons::Ok)
        shownButtons = QMessageBox::Ok;
    else if (buttons == Buttons::YesNoCancelDefaultNo)
        shownButtons |= QMessageBox::Cancel;
    QMessageBox box(boxIcon(icon), title, shown, shownButtons, QApplication::activeWindow());
    // Only YesNo defaults to Yes; both DefaultNo kinds default to No.
    if (buttons != Buttons::Ok)
        box.setDefaultButton(buttons == Buttons::YesNo ? QMessageBox::Yes : QMessageBox::No);
    const int result = box.exec();
    // An Ok box answers Ok however it was closed.
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    if (result == QMessageBox::Cancel)
        return Answer::Cancel;
    return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

} // namespace ui
