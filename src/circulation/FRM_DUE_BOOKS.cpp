/*
 * Sets up the due-books list as a configured grid screen. screenConfig gathers the titles, the
 * query for loans due today with its parameters, the loan columns, and the Return and Remove
 * commands. The GridScreen base builds the screen from that config. The constructor then has
 * LoanActions wire up return and remove handling, along with the message shown when the selected
 * record has gone stale.
 */
#include "FRM_DUE_BOOKS.h"

#include "LoanActions.h"
#include "browse/GridColumns.h"
#include "data/library/Loans.h"

#include "ui/Clock.h"

namespace {

GridScreenConfig screenConfig()
{
    GridScreenConfig c;
    c.objectName = QStringLiteral("FRM_DUE_BOOKS");
    c.windowTitle = FRM_DUE_BOOKS::tr("Due Books");
    c.title = FRM_DUE_BOOKS::tr("Due Books");
    c.description = FRM_DUE_BOOKS::tr("This form contains all information about the due book.");
    c.icon = ImageLists::Large::DueBooks;
    c.recordSetName = QStringLiteral("RS_DUEBOOKS");
    c.gridCaption = FRM_DUE_BOOKS::tr("List of Due Books for Today");
    // The day is fixed when the screen opens; Reload keeps it.
    const Query due = Loans::dueList(Clock::today());
    c.statement = due.sql;
    c.parameters = due.params;
    c.columns = GridColumns::loans();
    c.command2 = FRM_DUE_BOOKS::tr("Return");
    c.command2Picture = ImageLists::Large::ReturnedBooks;
    c.command6 = FRM_DUE_BOOKS::tr("Remove");
    c.defaultButton = 2;
    return c;
}

} // namespace

// Bases are built before members, so recordSet() already returns the record set made from the
// config when RS_DUEBOOKS binds to it.
FRM_DUE_BOOKS::FRM_DUE_BOOKS(QWidget* parent)
    : GridScreen(screenConfig(), parent)
    , RS_DUEBOOKS(recordSet())
{
    LoanActions::offerReturnAndRemove(*this, tr("Cannot return because the selected record has "
                                                "been changed  since it was last read.Please "
                                                "check it!"));
}
