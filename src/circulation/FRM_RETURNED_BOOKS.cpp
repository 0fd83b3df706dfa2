#include "FRM_RETURNED_BOOKS.h"

#include "LoanActions.h"
#include "browse/GridColumns.h"
#include "data/library/Loans.h"

namespace {

GridScreenConfig screenConfig()
{
    GridScreenConfig c;
    c.objectName = QStringLiteral("FRM_RETURNED_BOOKS");
    c.windowTitle = QStringLiteral("Returned Books");
    c.title = QStringLiteral("Returned Books");
    c.description = QStringLiteral("This form contains all information about the returned book.");
    c.icon = ImageLists::Large::ReturnedBooks;
    c.recordSetName = QStringLiteral("RS_RETBOOKS");
    c.gridCaption = QStringLiteral("List of Returned Books");
    c.statement = Loans::returnedList();
    c.readerPlan = Loans::returnedListRead();
    c.columns = GridColumns::loans();
    c.command6 = QStringLiteral("Delete");
    c.defaultButton = 3;
    return c;
}

} // namespace

FRM_RETURNED_BOOKS::FRM_RETURNED_BOOKS(QWidget* parent)
    : GridScreen(screenConfig(), parent)
    , RS_RETBOOKS(recordSet())
{
    setAction(Command6, [this] { LoanActions::deleteReturnedLoan(*this); });
}
