#pragma once

#include <QIcon>

class QPainter;

// The program's pictures, painted in code so no icon theme or image file is needed.
namespace ImageLists {
// The 32x32 pictures (the toolbar's and the headers of screens and editors), by what they
// show; the numbers are their places in the list.
enum class Large {
    Borrowers = 1,
    Books,
    Librarian,
    Level,
    Course,
    Category,
    LibrarySetup,
    About,
    Add,
    Modify,
    Lock,
    Unused,
    LoginHistory,
    Reports,
    BookRecords,
    BorrowedBooks,
    DueBooks,
    ReturnedBooks,
};
// The 16x16 pictures: the small browse button of editors, a magnifier.
enum class Small { Browse = 1 };
QIcon i32x32(Large picture);
QIcon i16x16(Small picture);
// Paints the picture into the square (0, 0, size, size) of the painter's coordinates, as the
// icons draw it at that many pixels; leaves the painter as it found it. False for an unknown
// picture, which paints nothing.
bool paint(QPainter& painter, Large picture, int size);
// The program's own picture: its window icon and the icon of its desktop entry.
constexpr Large ProgramPicture = Large::Books;
constexpr int LargeCount = 18;
constexpr int SmallCount = 1;
} // namespace ImageLists
