#pragma once

#include <QObject>

#include <initializer_list>
#include <utility>

class QDialog;

namespace ui {

// A dialog of fixed size with a title bar and a close box, and no help button.
void setFixedDialogFrame(QDialog& dialog);
// Gives widgets the names the program and its tests find them by.
void setObjectNames(std::initializer_list<std::pair<QObject*, const char*>> names);

} // namespace ui
