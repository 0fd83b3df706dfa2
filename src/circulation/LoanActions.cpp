#include "LoanActions.h"

#include "browse/GridScreen.h"
#include "data/library/Globals.h"
#include "data/library/Loans.h"
#include "data/library/ModProcedures.h"
#include "frm_barrowed_ret.h"
#include "ui/Messages.h"
#include "ui/ModProceduresWidgets.h"
#include "ui/Modal.h"
#include "ui/WaitCursor.h"

#include <QLineEdit>

#include <functional>

namespace LoanActions {

namespace {

// False (after the warning and a reload) when the loan has left its list (out, or returned)
// since the list was read.
bool stillListed(GridScreen& screen, bool returned, qint64 sort, const QString& warning)
{
    if (returned ? Loans::isReturned(db_connection, sort) : Loans::isOut(db_connection, sort))
        return true;
    ui::message(ui::Icon::Warning, warning);
    screen.reloadRecord();
    return false;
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
                      const std::function<Loans::Outcome()>& change)
{
    if (ui::message(ui::Icon::Critical, removal.question, removal.title,
                    ui::Buttons::YesNoDefaultNo) != ui::Answer::Yes)
        return;
    RecordSet& rs = screen.recordSet();
    bool done = false;
    {
        WaitCursor wait;
        const int position = rs.absolutePosition();
        try {
            if (change() != Loans::Outcome::Done) {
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
    if (done)
        ui::message(ui::Icon::Information, removal.done, QStringLiteral("Confirm"));
}

void returnLoan(GridScreen& screen, const QString& staleWarning)
{
    RecordSet& rs = screen.recordSet();
    if (rs.recordCount() == 0) {
        ui::message(ui::Icon::Warning, QStringLiteral("No record to return."));
        return;
    }
    try {
        const qint64 sort = rs.value(QStringLiteral("Sort")).toLongLong();
        if (!stillListed(screen, false, sort, staleWarning))
            return;
        frm_barrowed_ret editor(&screen);
        editor.sFORM = &screen;
        editor.IDENTIFIER = sort;
        editor.staleWarning = staleWarning;
        editor.Form_Load();
        editor.Text2->setText(rs.value(QStringLiteral("BookTitle")).toString());
        editor.Text4->setText(rs.value(QStringLiteral("StudentName")).toString());
        ui::show_modal(editor);
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
    }
}

// Takes the current loan off the list: refused on an empty list or a loan that has left
// its list since it was read; asks; then `change` does the rest.
void removeCurrent(GridScreen& screen, const Removal& removal,
                   const std::function<Loans::Outcome(qint64 sort)>& change)
{
    RecordSet& rs = screen.recordSet();
    if (rs.recordCount() == 0) {
        ui::message(ui::Icon::Warning, QStringLiteral("No record to remove."));
        return;
    }
    try {
        const qint64 sort = rs.value(QStringLiteral("Sort")).toLongLong();
        if (!stillListed(screen, removal.returned, sort, removal.staleWarning))
            return;
        confirmAndChange(screen, removal, [&] { return change(sort); });
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
    }
}

void removeLoan(GridScreen& screen)
{
    removeCurrent(screen,
                  {false,
                   QStringLiteral("Cannot remove because the selected record has been changed "
                                  "since it was last read.Please check it!"),
                   QStringLiteral("Are you sure you want to remove the selected record?"),
                   QStringLiteral("Confirm Record Remove"),
                   QStringLiteral("Record has been successfully removed.")},
                  [](qint64 sort) { return Loans::removeOpen(db_connection, sort); });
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
    removeCurrent(screen,
                  {true,
                   QStringLiteral("Cannot delete because the selected record has been changed "
                                  "since it was last read.Please check it!"),
                   QStringLiteral("Are you sure you want to delete the selected record?"),
                   QStringLiteral("Confirm Record Delete"),
                   QStringLiteral("Record has been successfully deleted.")},
                  [](qint64 sort) { return Loans::deleteReturned(db_connection, sort); });
}

} // namespace LoanActions
