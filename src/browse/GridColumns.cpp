/*
 * Builds the column list of each kind of list grid. Each entry names a record-set field, a
 * translated heading, a width in twips and whether it is shown. QT_TRANSLATE_NOOP only marks the
 * texts for translation, so shown() translates the heading at run time in the same "GridColumns"
 * context. A hidden column keeps its field name as its heading and has a width of zero.
 */
#include "GridColumns.h"

#include <QCoreApplication>

namespace GridColumns {

namespace {
// The field is named by the untranslated text; the heading is its translation. A column
// without a heading of its own is headed by its field's name.
GridColumn shown(const char* field, int widthTwips, const char* heading = nullptr)
{
    // Example: shown("CourseName", 2505, "Course") gives the field CourseName under the
    // translation of Course, while shown("ISBN", 2085) is headed by the translation of ISBN.
    return {QString::fromLatin1(field),
            QCoreApplication::translate("GridColumns", heading ? heading : field), widthTwips,
            true};
}
// The column is kept in the list with no width and its flag off; GridScreen::exportedFields leaves
// such columns out of an export.
GridColumn hidden(const char* field)
{
    return {QString::fromLatin1(field), QString::fromLatin1(field), 0, false};
}
} // namespace

// At 1440 twips to an inch, BookTitle at 4080 is a little under three inches, the widest column
// here.
QList<GridColumn> books()
{
    return {shown(QT_TRANSLATE_NOOP("GridColumns", "BookNo"), 2085),
            shown(QT_TRANSLATE_NOOP("GridColumns", "ISBN"), 2085),
            shown(QT_TRANSLATE_NOOP("GridColumns", "Author"), 2085),
            shown(QT_TRANSLATE_NOOP("GridColumns", "BookTitle"), 4080),
            shown(QT_TRANSLATE_NOOP("GridColumns", "Category"), 3090),
            shown(QT_TRANSLATE_NOOP("GridColumns", "YearPublished"), 1590),
            shown(QT_TRANSLATE_NOOP("GridColumns", "Price"), 1080),
            shown(QT_TRANSLATE_NOOP("GridColumns", "Qty"), 900),
            shown(QT_TRANSLATE_NOOP("GridColumns", "Barrowed"), 900),
            shown(QT_TRANSLATE_NOOP("GridColumns", "Available"), 900),
            shown(QT_TRANSLATE_NOOP("GridColumns", "Held"), 900),
            hidden("DateArrived"),
            hidden("BookCat")};
}

QList<GridColumn> borrowers()
{
    // Course and level are headed by shorter words than their field names, so these two pass the
    // heading apart from the field.
    return {shown(QT_TRANSLATE_NOOP("GridColumns", "StudentID"), 2085),
            shown(QT_TRANSLATE_NOOP("GridColumns", "StudentName"), 3090),
            shown("CourseName", 2505, QT_TRANSLATE_NOOP("GridColumns", "Course")),
            shown("LevelName", 2505, QT_TRANSLATE_NOOP("GridColumns", "Level"))};
}

QList<GridColumn> loans()
{
    return {shown(QT_TRANSLATE_NOOP("GridColumns", "BookNo"), 1785),
            shown(QT_TRANSLATE_NOOP("GridColumns", "BookTitle"), 3000),
            shown(QT_TRANSLATE_NOOP("GridColumns", "StudentID"), 1785),
            shown(QT_TRANSLATE_NOOP("GridColumns", "StudentName"), 3000),
            shown(QT_TRANSLATE_NOOP("GridColumns", "DateBarrowed"), 1590),
            shown(QT_TRANSLATE_NOOP("GridColumns", "DateDue"), 1590)};
}

// ReservationID is carried but not shown.
QList<GridColumn> reservations()
{
    return {shown(QT_TRANSLATE_NOOP("GridColumns", "BookNo"), 1785),
            shown(QT_TRANSLATE_NOOP("GridColumns", "BookTitle"), 3000),
            shown(QT_TRANSLATE_NOOP("GridColumns", "StudentID"), 1785),
            shown(QT_TRANSLATE_NOOP("GridColumns", "StudentName"), 3000),
            shown(QT_TRANSLATE_NOOP("GridColumns", "Since"), 1590),
            shown(QT_TRANSLATE_NOOP("GridColumns", "Place"), 900),
            shown(QT_TRANSLATE_NOOP("GridColumns", "State"), 1200),
            shown("ReadyUntil", 1590, QT_TRANSLATE_NOOP("GridColumns", "Ready Until")),
            hidden("ReservationID")};
}

// Unlike borrowers(), CourseName and LevelName here are headed by the translations of their field
// names.
QList<GridColumn> overdueLoans()
{
    return {shown(QT_TRANSLATE_NOOP("GridColumns", "BookNo"), 1785),
            shown(QT_TRANSLATE_NOOP("GridColumns", "BookTitle"), 3000),
            shown(QT_TRANSLATE_NOOP("GridColumns", "StudentID"), 1785),
            shown(QT_TRANSLATE_NOOP("GridColumns", "StudentName"), 3000),
            shown(QT_TRANSLATE_NOOP("GridColumns", "CourseName"), 1800),
            shown(QT_TRANSLATE_NOOP("GridColumns", "LevelName"), 1500),
            shown(QT_TRANSLATE_NOOP("GridColumns", "DateBarrowed"), 1590),
            shown(QT_TRANSLATE_NOOP("GridColumns", "DateDue"), 1590),
            shown("DaysLate", 1080, QT_TRANSLATE_NOOP("GridColumns", "Days Late")),
            shown("SuggestedFine", 1590, QT_TRANSLATE_NOOP("GridColumns", "Suggested Fine"))};
}

} // namespace GridColumns
