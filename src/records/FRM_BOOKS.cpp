#include "FRM_BOOKS.h"

namespace {

GridScreenConfig screenConfig()
{
    GridScreenConfig c;
    c.objectName = QStringLiteral("FRM_BOOKS");
    c.windowTitle = QStringLiteral("Book Records");
    c.title = QStringLiteral("Book Records");
    c.description = QStringLiteral("This form contains all information about the book.");
    c.icon = 15;
    c.recordSetName = QStringLiteral("rs_book");
    c.gridCaption = QStringLiteral("List of Books");
    c.statement = QStringLiteral("SELECT * FROM qryBook ORDER BY BookTitle ASC");
    c.columns = {
        {QStringLiteral("BookNo"), QStringLiteral("BookNo"), 2085, true},
        {QStringLiteral("ISBN"), QStringLiteral("ISBN"), 2085, true},
        {QStringLiteral("Author"), QStringLiteral("Author"), 2085, true},
        {QStringLiteral("BookTitle"), QStringLiteral("BookTitle"), 4080, true},
        {QStringLiteral("Category"), QStringLiteral("Category"), 3090, true},
        {QStringLiteral("YearPublished"), QStringLiteral("YearPublished"), 1590, true},
        {QStringLiteral("Price"), QStringLiteral("Price"), 1080, true},
        {QStringLiteral("Qty"), QStringLiteral("Qty"), 900, true},
        {QStringLiteral("Barrowed"), QStringLiteral("Barrowed"), 900, true},
        {QStringLiteral("Available"), QStringLiteral("Available"), 900, true},
        {QStringLiteral("DateArrived"), QStringLiteral("DateArrived"), 0, false},
        {QStringLiteral("BookCat"), QStringLiteral("BookCat"), 0, false},
    };
    c.command1 = QStringLiteral("Add New");
    c.command2 = QStringLiteral("Modify");
    c.command6 = QStringLiteral("Delete");
    c.defaultButton = 1;
    return c;
}

} // namespace

FRM_BOOKS::FRM_BOOKS(QWidget* parent)
    : GridScreen(screenConfig(), parent)
    , rs_book(recordSet())
{
}
