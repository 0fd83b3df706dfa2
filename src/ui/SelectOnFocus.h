#pragma once

class QWidget;

// Boxes select their whole text when they get the focus (highlight_text), however the
// focus arrives: Tab, a click or the program.
void selectAllOnFocus(QWidget* box);
