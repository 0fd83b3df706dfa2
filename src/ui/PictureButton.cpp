/*
 * Adds a focus frame, one pixel inside the edge, after the normal painting.
 */
#include "PictureButton.h"

#include "FocusFrame.h"

void PictureButton::paintEvent(QPaintEvent* event)
{
    QToolButton::paintEvent(event);
    if (hasFocus())
        ui::drawFocusFrame(*this, *this, rect().adjusted(1, 1, -1, -1));
}
