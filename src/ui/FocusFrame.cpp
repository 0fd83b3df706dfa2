/*
 * Paints the style's focus rectangle on one widget, using another widget's state and palette.
 */
#include "FocusFrame.h"

#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace ui {

void drawFocusFrame(QWidget& paintedOn, const QWidget& owner, const QRect& rect)
{
    QStylePainter painter(&paintedOn);
    QStyleOptionFocusRect frame;
    frame.initFrom(&owner);
    // Set so the style draws the frame after a mouse focus too.
    frame.state |= QStyle::State_KeyboardFocusChange;
    frame.rect = rect;
    frame.backgroundColor = owner.palette().color(owner.backgroundRole());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
}

} // namespace ui
