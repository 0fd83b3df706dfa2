#include "LoanActions.h"

#include "browse/GridScreen.h"
#include "data/Globals.h"
#include "data/ModFunctions.h"
#include "data/ModProcedures.h"
#include "frm_barrowed_ret.h"
#include "ui/Messages.h"
#include "ui/ModProceduresWidgets.h"
#include "ui/Modal.h"
#include "ui/WaitCursor.h"

#include <QLineEdit>

#include <functional>

namespace LoanActions {

namespace {

// False (after the warning and a reload) when the loan has left `query` since the list was read.
bool stillListed(GridScreen& screen, const QString& query, qint64 sort, const QString& warning)
{
    if (ModFunctions::record_exists(query, QStringLiteral("Sort"), QString::number(sort), true))
        return true;
    ui::message(ui::Icon::Warning, warning);
    screen.reloadRecord();
    return false;
}

// Re-reads the list and puts the cursor where the gone row was (or on the first row).
void requeryAt(RecordSet& rs, int position)
{
    rs.requery();
    if (rs.recordCount() >= position && position >= 1)
        rs.setAbsolutePosition(position);
    else if (rs.recordCount() > 0)
        rs.moveFirst();
}

// Asks, then runs `change` (all or nothing) and re-reads the list; the confirmation follows
// only a change that went through.
void confirmAndChange(GridScreen& screen, const QString& question, const QString& title,
                      const QString& done, const std::function<void()>& change)
{
    if (ui::message(ui::Icon::Critical, question, title, ui::Buttons::YesNo) != ui::Answer::Yes)
        return;
    RecordSet& rs = screen.recordSet();
    bool changed = false;
    {
        WaitCursor wait;
        const int position = rs.absolutePosition();
        try {
            Transaction transaction(db_connection);
            change();
            transaction.commit();
            changed = true;
        } catch (const DbError& error) {
            ModProcedures::show_error(error);
        }
        try {
            requeryAt(rs, position);
        } catch (const DbError& error) {
            ModProcedures::show_error(error);
        }
    }
    if (changed)
        ui::message(ui::Icon::Information, done, QStringLiteral("Confirm"));
}

} // namespace

void changeCopiesOut(const QString& bookNo, int delta)
{
    if (db_connection.execute(QStringLiteral("UPDATE tblBooks SET Barrowed = Barrowed + ? WHERE BookNo = ?"),
                              {delta, bookNo}) != 1)
        throw DbError(DbError::Kind::Database, 3021,
                      QStringLiteral("Either BOF or EOF is True, or the current record has been "
                                     "deleted. Requested operation requires a current record."));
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
        if (!stillListed(screen, QStringLiteral("qryBarrowed"), sort, staleWarning))
            return;
        frm_barrowed_ret editor(&screen);
        editor.sFORM = &screen;
        editor.IDENTIFIER = sort;
        editor.Form_Load();
        editor.Text2->setText(rs.value(QStringLiteral("BookTitle")).toString());
        editor.Text4->setText(rs.value(QStringLiteral("StudentName")).toString());
        ui::show_modal(editor);
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
    }
}

namespace {

// The texts of one way of taking a loan off a list.
struct Removal {
    QString query;        // the list the loan must still be in
    QString staleWarning;
    QString question;
    QString title;
    QString done;
};

// Takes the current loan off the list: refused on an empty list or a loan that has left
// `query` since it was read; asks; `change` then runs in one transaction with the deletion.
void removeCurrent(GridScreen& screen, const Removal& removal,
                   const std::function<void(const QString& bookNo)>& change)
{
    RecordSet& rs = screen.recordSet();
    if (rs.recordCount() == 0) {
        ui::message(ui::Icon::Warning, QStringLiteral("No record to remove."));
        return;
    }
    try {
        const qint64 sort = rs.value(QStringLiteral("Sort")).toLongLong();
        const QString bookNo = rs.value(QStringLiteral("BookNo")).toString();
        if (!stillListed(screen, removal.query, sort, removal.staleWarning))
            return;
        confirmAndChange(screen, removal.question, removal.title, removal.done, [&] {
            change(bookNo);
            ModProcedures::delete_record(db_connection, QStringLiteral("tblBarrowed"),
                                         QStringLiteral("Sort"), QString(), true, qint32(sort));
        });
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
    }
}

} // namespace

void removeLoan(GridScreen& screen)
{
    // The copy goes back on the shelf in the same transaction that deletes the loan, so the
    // count of copies out never drifts from the loans.
    removeCurrent(screen,
                  {QStringLiteral("qryBarrowed"),
                   QStringLiteral("Cannot remove because the selected record has been changed "
                                  "since it was last read.Please check it!"),
                   QStringLiteral("Are you sure you want to remove the selected record?"),
                   QStringLiteral("Confirm Record Remove"),
                   QStringLiteral("Record has been successfully removed.")},
                  [](const QString& bookNo) { changeCopiesOut(bookNo, -1); });
}

void deleteReturnedLoan(GridScreen& screen)
{
    // The copy was counted back at the return.
    removeCurrent(screen,
                  {QStringLiteral("qryReturned"),
                   QStringLiteral("Cannot delete because the selected record has been changed "
                                  "since it was last read.Please check it!"),
                   QStringLiteral("Are you sure you want to delete the selected record?"),
                   QStringLiteral("Confirm Record Delete"),
                   QStringLiteral("Record has been successfully deleted.")},
                  [](const QString&) {});
}

} // namespace LoanActions
