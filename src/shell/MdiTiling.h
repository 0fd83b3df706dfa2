#pragma once

class QMdiArea;

// The window arrangements of the Windows menu. QMdiArea's own tiling lets windows overlap and
// its cascade hides part of each title bar, so these place every window themselves.
namespace MdiTiling {

void tileHorizontally(QMdiArea* area); // one above the other, each the full width
void tileVertically(QMdiArea* area);   // side by side, each the full height
void cascade(QMdiArea* area);          // each lower by a title bar, every title bar in view
void arrangeIcons(QMdiArea* area);     // minimised windows in a row along the bottom

} // namespace MdiTiling
