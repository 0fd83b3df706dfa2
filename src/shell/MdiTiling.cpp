#include "MdiTiling.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace MdiTiling {

namespace {

QList<QMdiSubWindow*> openWindows(QMdiArea* area)
{
    QList<QMdiSubWindow*> result;
    for (QMdiSubWindow* w : area->subWindowList(QMdiArea::StackingOrder))
        if (w->isVisible() && !w->isMinimized())
            result.append(w);
    return result;
}

QList<QMdiSubWindow*> minimisedWindows(QMdiArea* area)
{
    QList<QMdiSubWindow*> result;
    for (QMdiSubWindow* w : area->subWindowList(QMdiArea::CreationOrder))
        if (w->isVisible() && w->isMinimized())
            result.append(w);
    return result;
}

// The room for the open windows: minimised ones keep a strip along the bottom.
QRect openSpace(QMdiArea* area)
{
    QRect space = area->viewport()->rect();
    const QList<QMdiSubWindow*> icons = minimisedWindows(area);
    if (!icons.isEmpty())
        space.setHeight(space.height() - icons.first()->height());
    return space;
}

// Equal tiles that fill the area without overlapping; a screen larger than its tile scrolls
// inside its window.
void tile(QMdiArea* area, Qt::Orientation orientation)
{
    const QList<QMdiSubWindow*> windows = openWindows(area);
    if (windows.isEmpty())
        return;
    const QRect space = openSpace(area);
    const int n = int(windows.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* w = windows[i];
        if (w->isMaximized())
            w->showNormal();
        if (orientation == Qt::Vertical) {
            const int top = space.height() * i / n, bottom = space.height() * (i + 1) / n;
            w->setGeometry(0, top, space.width(), bottom - top);
        } else {
            const int left = space.width() * i / n, right = space.width() * (i + 1) / n;
            w->setGeometry(left, 0, right - left, space.height());
        }
    }
}

} // namespace

void tileHorizontally(QMdiArea* area)
{
    tile(area, Qt::Vertical);
}
void tileVertically(QMdiArea* area)
{
    tile(area, Qt::Horizontal);
}

void cascade(QMdiArea* area)
{
    const QList<QMdiSubWindow*> windows = openWindows(area); // the front window last
    if (windows.isEmpty())
        return;
    // Each window one whole title bar (with its frame) lower and further right than the one
    // behind it, so no title bar is covered.
    int step = 0;
    for (QMdiSubWindow* w : windows) {
        if (w->isMaximized())
            w->showNormal();
        step = std::max(step, w->contentsMargins().top());
    }
    // Each at its screen's own size, made smaller where it would leave the area.
    const QRect space = openSpace(area);
    int offset = 0;
    for (QMdiSubWindow* w : windows) {
        const QSize room(space.width() - offset, space.height() - offset);
        const QSize size = w->sizeHint().isValid() ? w->sizeHint() : w->size();
        w->setGeometry(QRect(QPoint(offset, offset), size.boundedTo(room)));
        offset += step;
    }
}

void arrangeIcons(QMdiArea* area)
{
    const QRect space = area->viewport()->rect();
    int x = 0;
    int y = space.bottom() + 1;
    for (QMdiSubWindow* w : minimisedWindows(area)) {
        if (x > 0 && x + w->width() > space.width()) {
            x = 0;
            y -= w->height();
        }
        w->move(x, y - w->height());
        x += w->width();
    }
}

} // namespace MdiTiling
