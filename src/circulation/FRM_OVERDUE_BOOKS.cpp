/*
 * Sets up the overdue-books grid as a configured GridScreen. Its query comes from Circulation,
 * built from the library's loaded rules and today's date. A SuggestedFine column, computed by the
 * statement itself, is typed as money. The constructor binds the record set and lets LoanActions
 * wire Return and Remove together with the stale-record message.
 */
#include "FRM_OVERDUE_BOOKS.h"

#include "LoanActions.h"
#include "browse/GridColumns.h"
#include "data/engine/DbError.h"
#include "data/library/Circulation.h"
#include "data/library/Globals.h"
#include "ui/Clock.h"
#include "ui/ModProceduresWidgets.h"

namespace {

GridScreenConfig screenConfig()
{
    GridScreenConfig c;
    c.objectName = QStringLiteral("FRM_OVERDUE_BOOKS");
    c.windowTitle = FRM_OVERDUE_BOOKS::tr("Overdue Books");
    c.title = FRM_OVERDUE_BOOKS::tr("Overdue Books");
    c.description =
        FRM_OVERDUE_BOOKS::tr("This form contains all books that are past their due date.");
    c.icon = ImageLists::Large::DueBooks;
    c.recordSetName = QStringLiteral("RS_OVERDUEBOOKS");
    c.gridCaption = FRM_OVERDUE_BOOKS::tr("List of Overdue Books");
    // If loading fails, this stays default-constructed, so the query below is still built and the
    // screen still opens.
    Circulation::Rules rules;
    try {
        rules = Circulation::load(db_connection);
    } catch (const DbError& error) {
        ModProcedures::show_error(error); // the list still shows which loans are late
    }
    // The day is fixed when the screen opens; Reload keeps it.
    const Query overdue = Circulation::overdueList(db_connection, rules, Clock::today());
    c.statement = overdue.sql;
    c.parameters = overdue.params;
    // Worked out by the statement, so no table declares it money.
    c.fieldTypes = {{QStringLiteral("SuggestedFine"), RecordSet::ColumnType::Money}};
    c.columns = GridColumns::overdueLoans();
    c.command2 = FRM_OVERDUE_BOOKS::tr("Return");
    c.command2Picture = ImageLists::Large::ReturnedBooks;
    c.command6 = FRM_OVERDUE_BOOKS::tr("Remove");
    c.defaultButton = 2;
    return c;
}

} // namespace

// The base is built first, so recordSet() exists by the time RS_OVERDUEBOOKS binds to it.
FRM_OVERDUE_BOOKS::FRM_OVERDUE_BOOKS(QWidget* parent)
    : GridScreen(screenConfig(), parent)
    , RS_OVERDUEBOOKS(recordSet())
{
    LoanActions::offerReturnAndRemove(
        *this, tr("Cannot return because the selected record has been changed "
                  "since it was last read.Please check it!"));
}
