#pragma once

#include <QString>

class QWidget;

// The record helpers that answer and report their finding themselves.
namespace ModFunctions {

// Warns that the value is already taken and focuses the control.
void warn_duplicate(const QString& value, QWidget* control);
// Warns and focuses the control when its text is empty (spaces are not empty).
bool field_is_empty(QWidget* control);

// The text of a box, combo box or date picker.
QString controlText(const QWidget* control);

} // namespace ModFunctions
