#pragma once

#include <QDialog>

#include <functional>

// Every modal show of the program goes through here. Tests install a driver that gets the
// dialog already shown, acts on it, and returns; the dialog is then closed if still open.
namespace ui {

int show_modal(QDialog& dialog);

using ModalDriver = std::function<void(QDialog& dialog)>;
void setModalDriver(ModalDriver driver); // an empty driver restores the real modal loop

} // namespace ui
