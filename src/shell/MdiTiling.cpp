#include "MdiTiling.h"

#include <QMdiArea>
#include <QMdiSubWindow>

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

// Minimised windows keep a strip along the bottom.
int iconStripHeight(QMdiArea* area)
{
    const QList<QMdiSubWindow*> icons = minimisedWindows(area);
    return icons.isEmpty() ? 0 : icons.first()->height();
}

void tile(QMdiArea* area, Qt::Orientation orientation)
{
    const QList<QMdiSubWindow*> windows = openWindows(area);
    if (windows.isEmpty())
        return;
    QRect space = area->viewport()->rect();
    space.setHeight(space.height() - iconStripHeight(area));
    const int n = int(windows.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* w = windows[i];
        if (w->isMaximized())
            w->showNormal();
        QRect r;
        if (orientation == Qt::Vertical) {
            const int top = space.height() * i / n, bottom = space.height() * (i + 1) / n;
            r = QRect(0, top, space.width(), bottom - top);
        } else {
            const int left = space.width() * i / n, right = space.width() * (i + 1) / n;
            r = QRect(left, 0, right - left, space.height());
        }
        // Fixed-size screens keep their size and only move.
        if (w->minimumSize() == w->maximumSize())
            w->move(r.topLeft());
        else
            w->setGeometry(r);
    }
}

} // namespace

void tileHorizontally(QMdiArea* area) { tile(area, Qt::Vertical); }
void tileVertically(QMdiArea* area) { tile(area, Qt::Horizontal); }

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
