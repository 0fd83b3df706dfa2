#include "GridColumns.h"

namespace GridColumns {

namespace {
GridColumn shown(const char* field, int widthTwips, const char* heading = nullptr)
{
    return {QString::fromLatin1(field), QString::fromLatin1(heading ? heading : field), widthTwips,
            true};
}
GridColumn hidden(const char* field)
{
    return {QString::fromLatin1(field), QString::fromLatin1(field), 0, false};
}
} // namespace

QList<GridColumn> books()
{
    return {shown("BookNo", 2085),    shown("ISBN", 2085),     shown("Author", 2085),
            shown("BookTitle", 4080), shown("Category", 3090), shown("YearPublished", 1590),
            shown("Price", 1080),     shown("Qty", 900),       shown("Barrowed", 900),
            shown("Available", 900),  shown("Held", 900),      hidden("DateArrived"),
            hidden("BookCat")};
}

QList<GridColumn> borrowers()
{
    return {shown("StudentID", 2085), shown("StudentName", 3090),
            shown("CourseName", 2505, "Course"), shown("LevelName", 2505, "Level")};
}

QList<GridColumn> loans()
{
    return {shown("BookNo", 1785),      shown("BookTitle", 3000),    shown("StudentID", 1785),
            shown("StudentName", 3000), shown("DateBarrowed", 1590), shown("DateDue", 1590)};
}

QList<GridColumn> reservations()
{
    return {shown("BookNo", 1785),    shown("BookTitle", 3000),
            shown("StudentID", 1785), shown("StudentName", 3000),
            shown("Since", 1590),     shown("Place", 900),
            shown("State", 1200),     shown("ReadyUntil", 1590, "Ready Until"),
            hidden("ReservationID")};
}

QList<GridColumn> overdueLoans()
{
    return {shown("BookNo", 1785),
            shown("BookTitle", 3000),
            shown("StudentID", 1785),
            shown("StudentName", 3000),
            shown("CourseName", 1800),
            shown("LevelName", 1500),
            shown("DateBarrowed", 1590),
            shown("DateDue", 1590),
            shown("DaysLate", 1080, "Days Late"),
            shown("SuggestedFine", 1590, "Suggested Fine")};
}

} // namespace GridColumns
