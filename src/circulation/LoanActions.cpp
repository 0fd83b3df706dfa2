#include "LoanActions.h"

#include "browse/GridScreen.h"
#include "data/library/Globals.h"
#include "data/library/Loans.h"
#include "data/library/ModProcedures.h"
#include "frm_barrowed_ret.h"
#include "ui/Clock.h"
#include "ui/Messages.h"
#include "ui/ModProceduresWidgets.h"
#include "ui/Modal.h"
#include "ui/WaitCursor.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>

#include <functional>

namespace LoanActions {

namespace {

// Runs `act` on the list's current loan once it is sure the loan is still in that list (out,
// or `returned`): an empty list is refused with `emptyWarning`, and a loan that has left its
// list since the list was read with `staleWarning` and a reload.
void withListedLoan(GridScreen& screen, const QString& emptyWarning, bool returned,
                    const QString& staleWarning, const std::function<void(qint64 sort)>& act)
{
    RecordSet& rs = screen.recordSet();
    if (rs.recordCount() == 0) {
        ui::message(ui::Icon::Warning, emptyWarning);
        return;
    }
    try {
        const qint64 sort = rs.value(QStringLiteral("Sort")).toLongLong();
        if (returned ? Loans::isReturned(db_connection, sort) : Loans::isOut(db_connection, sort)) {
            act(sort);
            return;
        }
        ui::message(ui::Icon::Warning, staleWarning);
        screen.reloadRecord();
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
    }
}

// The texts of one way of taking a loan off a list.
struct Removal {
    bool returned = false; // the list the loan must still be in: the returned ones, or those out
    QString staleWarning;
    QString question;
    QString title;
    QString done;
};

// Asks, then runs `change` and re-reads the list; the confirmation follows only a change
// that went through. A loan that another writer changed after the check above is reported
// as stale, as if the check had seen it.
void confirmAndChange(GridScreen& screen, const Removal& removal,
                      const std::function<Loans::Outcome(QList<Reservations::Hold>&)>& change)
{
    if (ui::message(ui::Icon::Critical, removal.question, removal.title,
                    ui::Buttons::YesNoDefaultNo) != ui::Answer::Yes)
        return;
    RecordSet& rs = screen.recordSet();
    bool done = false;
    QList<Reservations::Hold> holds;
    {
        WaitCursor wait;
        const int position = rs.absolutePosition();
        try {
            if (change(holds) != Loans::Outcome::Done) {
                ui::message(ui::Icon::Warning, removal.staleWarning);
                screen.reloadRecord();
                return;
            }
            done = true;
        } catch (const DbError& error) {
            ModProcedures::show_error(error);
        }
        screen.reloadAt(position);
    }
    if (done) {
        ui::message(ui::Icon::Information, removal.done,
                    QCoreApplication::translate("LoanActions", "Confirm"));
        announceHolds(holds);
    }
}

void returnLoan(GridScreen& screen, const QString& staleWarning)
{
    withListedLoan(screen, QCoreApplication::translate("LoanActions", "No record to return."),
                   false, staleWarning, [&](qint64 sort) {
                       const RecordSet& rs = screen.recordSet();
                       frm_barrowed_ret editor(&screen);
                       editor.sFORM = &screen;
                       editor.IDENTIFIER = sort;
                       editor.staleWarning = staleWarning;
                       editor.Form_Load();
                       editor.Text2->setText(rs.value(QStringLiteral("BookTitle")).toString());
                       editor.Text4->setText(rs.value(QStringLiteral("StudentName")).toString());
                       ui::show_modal(editor);
                   });
}

// Takes the current loan off the list once it is still listed; asks; then `change` does the
// rest.
void removeCurrent(
    GridScreen& screen, const Removal& removal,
    const std::function<Loans::Outcome(qint64 sort, QList<Reservations::Hold>& holds)>& change)
{
    withListedLoan(screen, QCoreApplication::translate("LoanActions", "No record to remove."),
                   removal.returned, removal.staleWarning, [&](qint64 sort) {
                       confirmAndChange(screen, removal, [&](QList<Reservations::Hold>& holds) {
                           return change(sort, holds);
                       });
                   });
}

void removeLoan(GridScreen& screen)
{
    removeCurrent(
        screen,
        {false,
         QCoreApplication::translate("LoanActions",
                                     "Cannot remove because the selected record has been changed "
                                     "since it was last read.Please check it!"),
         QCoreApplication::translate("LoanActions",
                                     "Are you sure you want to remove the selected record?"),
         QCoreApplication::translate("LoanActions", "Confirm Record Remove"),
         QCoreApplication::translate("LoanActions", "Record has been successfully removed.")},
        [](qint64 sort, QList<Reservations::Hold>& holds) {
            return Loans::removeOpen(db_connection, sort, Clock::today(), &holds);
        });
}

} // namespace

void offerReturnAndRemove(GridScreen& screen, const QString& staleWarning)
{
    screen.setAction(screen.Command2,
                     [&screen, staleWarning] { returnLoan(screen, staleWarning); });
    screen.setAction(screen.Command6, [&screen] { removeLoan(screen); });
}

void deleteReturnedLoan(GridScreen& screen)
{
    removeCurrent(
        screen,
        {true,
         QCoreApplication::translate("LoanActions",
                                     "Cannot delete because the selected record has been changed "
                                     "since it was last read.Please check it!"),
         QCoreApplication::translate("LoanActions",
                                     "Are you sure you want to delete the selected record?"),
         QCoreApplication::translate("LoanActions", "Confirm Record Delete"),
         QCoreApplication::translate("LoanActions", "Record has been successfully deleted.")},
        [](qint64 sort, QList<Reservations::Hold>&) {
            return Loans::deleteReturned(db_connection, sort);
        });
}

void announceHolds(const QList<Reservations::Hold>& holds)
{
    for (const Reservations::Hold& hold : holds) {
        QApplication::beep();
        ui::message(ui::Icon::Information, Reservations::keepMessage(hold));
    }
}

} // namespace LoanActions
