#pragma once

class QMdiArea;

// The window arrangements QMdiArea lacks.
namespace MdiTiling {

void tileHorizontally(QMdiArea* area); // one above the other, each the full width
void tileVertically(QMdiArea* area);   // side by side, each the full height
void arrangeIcons(QMdiArea* area);     // minimised windows in a row along the bottom

} // namespace MdiTiling
