/*
 * Shows every reservation in a configured GridScreen whose query is fixed to the day the screen
 * opened. Add New opens the reservation editor modally. Cancel Reservation asks for confirmation,
 * runs Reservations::cancel under a wait cursor and reloads the grid at the same row. On success
 * it reports the cancellation and hands the holds that cancel collected to
 * LoanActions::announceHolds.
 */
#include "FRM_RESERVATIONS.h"

#include "LoanActions.h"
#include "browse/GridColumns.h"
#include "data/engine/DbError.h"
#include "data/library/Globals.h"
#include "data/library/Reservations.h"
#include "frm_reservation_ae.h"
#include "ui/Clock.h"
#include "ui/Messages.h"
#include "ui/ModProceduresWidgets.h"
#include "ui/Modal.h"
#include "ui/WaitCursor.h"

namespace {

GridScreenConfig screenConfig()
{
    GridScreenConfig c;
    c.objectName = QStringLiteral("FRM_RESERVATIONS");
    c.windowTitle = FRM_RESERVATIONS::tr("Reservations");
    c.title = FRM_RESERVATIONS::tr("Reservations");
    c.description =
        FRM_RESERVATIONS::tr("This form contains all information about the reservations.");
    c.icon = ImageLists::Large::Books;
    c.recordSetName = QStringLiteral("RS_RESERVATIONS");
    c.gridCaption = FRM_RESERVATIONS::tr("List of Reservations");
    // The day that decides which holds read expired is fixed when the screen opens.
    const Query list = Reservations::listQuery(Clock::today());
    c.statement = list.sql;
    c.parameters = list.params;
    c.columns = GridColumns::reservations();
    c.command1 = FRM_RESERVATIONS::tr("Add New");
    c.command6 = FRM_RESERVATIONS::tr("Cancel Reservation");
    c.defaultButton = 1;
    return c;
}

} // namespace

FRM_RESERVATIONS::FRM_RESERVATIONS(QWidget* parent)
    : GridScreen(screenConfig(), parent)
    , RS_RESERVATIONS(recordSet())
{
    setAction(Command1, [this] { addNew(); });
    setAction(Command6, [this] { cancelReservation(); });
}

void FRM_RESERVATIONS::addNew()
{
    frm_reservation_ae editor(*this, this);
    ui::show_modal(editor);
}

void FRM_RESERVATIONS::cancelReservation()
{
    RecordSet& rs = recordSet();
    // An empty grid has no current row to read ids from.
    if (rs.recordCount() == 0) {
        ui::message(ui::Icon::Warning, tr("No record to cancel."));
        return;
    }
    if (ui::message(
            ui::Icon::Critical, tr("Are you sure you want to cancel the selected reservation?"),
            tr("Confirm Reservation Cancel"), ui::Buttons::YesNoDefaultNo) != ui::Answer::Yes)
        return;
    // The id and title are read before any reload moves the cursor, so the call and its messages
    // refer to the row that was selected.
    const qint64 reservation = rs.value(QStringLiteral("ReservationID")).toLongLong();
    const QString title = rs.value(QStringLiteral("BookTitle")).toString();
    QList<Reservations::Hold> passed;
    bool done = false;
    {
        WaitCursor wait;
        // Kept so the grid can return to the same row after reloading.
        const int position = rs.absolutePosition();
        try {
            const Reservations::Outcome outcome =
                Reservations::cancel(db_connection, reservation, Clock::now(), &passed);
            if (outcome != Reservations::Outcome::Done) {
                ui::message(ui::Icon::Warning, Reservations::refusal(outcome, title));
                // A refusal reloads only the current record and returns at once, skipping reloadAt
                // and the success message.
                reloadRecord();
                return;
            }
            done = true;
        } catch (const DbError& error) {
            ModProcedures::show_error(error);
        }
        // Reached after a success and after a database error, so in both cases the grid shows what
        // the database now holds.
        reloadAt(position);
    }
    // This runs after the block ends, so the wait cursor is gone before the success message and
    // the hold announcements appear.
    if (done) {
        ui::message(ui::Icon::Information, tr("Reservation has been successfully cancelled."),
                    tr("Confirm"));
        LoanActions::announceHolds(passed);
    }
}
