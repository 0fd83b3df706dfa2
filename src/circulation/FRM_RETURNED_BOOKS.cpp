/*
 * Sets up the returned-loans grid as a configured GridScreen. Its statement and reader plan both
 * come from Loans, and there are no date parameters. It has a single Delete command, which
 * LoanActions::deleteReturnedLoan carries out on this screen.
 */
#include "FRM_RETURNED_BOOKS.h"

#include "LoanActions.h"
#include "browse/GridColumns.h"
#include "data/library/Loans.h"

namespace {

GridScreenConfig screenConfig()
{
    GridScreenConfig c;
    c.objectName = QStringLiteral("FRM_RETURNED_BOOKS");
    c.windowTitle = FRM_RETURNED_BOOKS::tr("Returned Books");
    c.title = FRM_RETURNED_BOOKS::tr("Returned Books");
    c.description =
        FRM_RETURNED_BOOKS::tr("This form contains all information about the returned book.");
    c.icon = ImageLists::Large::ReturnedBooks;
    c.recordSetName = QStringLiteral("RS_RETBOOKS");
    c.gridCaption = FRM_RETURNED_BOOKS::tr("List of Returned Books");
    c.statement = Loans::returnedList();
    c.readerPlan = Loans::returnedListRead();
    c.columns = GridColumns::loans();
    c.command6 = FRM_RETURNED_BOOKS::tr("Delete");
    c.defaultButton = 3;
    return c;
}

} // namespace

FRM_RETURNED_BOOKS::FRM_RETURNED_BOOKS(QWidget* parent)
    : GridScreen(screenConfig(), parent)
    , RS_RETBOOKS(recordSet())
{
    // Command6 is the one labelled Delete in the config.
    setAction(Command6, [this] { LoanActions::deleteReturnedLoan(*this); });
}
