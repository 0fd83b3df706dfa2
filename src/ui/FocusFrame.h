#pragma once

class QRect;
class QWidget;

namespace ui {

// The style's focus frame around `rect` of `paintedOn`, drawn for `owner` however its focus
// came (the style draws it only after a key moved the focus). Called from a paint event.
void drawFocusFrame(QWidget& paintedOn, const QWidget& owner, const QRect& rect);

} // namespace ui
