#pragma once

#include <QString>

class QWidget;

// The record helpers that answer and report their finding themselves.
namespace ModFunctions {

// Warns and focuses the control when the table already has a row with this value.
bool is_duplicate(const QString& table, const QString& column, const QString& value,
                  QWidget* control);
// The same warning, for a value found taken when it was written.
void warn_duplicate(const QString& value, QWidget* control);
// Warns and focuses the control when its text is empty (spaces are not empty).
bool field_is_empty(QWidget* control);

// The text of a box, combo box or date picker.
QString controlText(const QWidget* control);

} // namespace ModFunctions
