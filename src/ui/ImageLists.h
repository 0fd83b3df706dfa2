#pragma once

#include <QIcon>

// The program's pictures, painted in code so no icon theme or image file is needed.
namespace ImageLists {
// The 32x32 pictures by number, 1 to 18 (the toolbar's pictures and the headers of screens and
// editors).
QIcon i32x32(int number);
// The 16x16 pictures by number (1: the small browse button of editors, a magnifier).
QIcon i16x16(int number);
constexpr int LargeCount = 18;
constexpr int SmallCount = 1;
} // namespace ImageLists
