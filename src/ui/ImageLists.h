#pragma once

#include <QIcon>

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
constexpr int LargeCount = 18;
constexpr int SmallCount = 1;
} // namespace ImageLists
