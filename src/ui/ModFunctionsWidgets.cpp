/*
 * Record checks that report to the user. controlText reads the text of whichever editor type a
 * widget is. field_is_empty uses it to warn about a blank required field, and warn_duplicate warns
 * that a value is already taken. Both warnings then give the control the focus.
 */
#include "ModFunctionsWidgets.h"

#include "Messages.h"
#include "data/library/ModFunctions.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace ModFunctions {

// qobject_cast gives null for any other widget type, so an unknown control reads as empty text. A
// spin box's text() includes its prefix and suffix.
QString controlText(const QWidget* control)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(control))
        return spin->text();
    if (auto* text = qobject_cast<const QTextEdit*>(control))
        return text->toPlainText();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(control))
        return plain->toPlainText();
    return {};
}

void warn_duplicate(const QString& value, QWidget* control)
{
    ui::message(ui::Icon::Warning,
                QCoreApplication::translate(
                    "ModFunctions",
                    "The adding of new entry cannot be done because '%1' is already\r\n"
                    "exist in the record.Please check and change it.\r\n\r\n"
                    "Note: Duplication of entries is not allowed in this application.")
                    .arg(value));
    // Focus moves only when a control was given.
    if (control)
        control->setFocus();
}

bool field_is_empty(QWidget* control)
{
    // Any text counts as filled, even spaces only, because nothing is trimmed.
    if (!controlText(control).isEmpty())
        return false;
    ui::message(ui::Icon::Warning, QCoreApplication::translate(
                                       "ModFunctions", "The field is required.Please check it!"));
    control->setFocus();
    return true;
}

} // namespace ModFunctions
