#pragma once

#include "data/engine/Query.h"
#include "data/library/Reservations.h"
#include "data/recordset/RowReader.h"

#include <QDate>
#include <QString>

#include <optional>

class Connection;

// The writes of the lending desk. Each runs in its own transaction and re-checks, inside
// it, the condition the screen saw when it read the row: another desk may have lent the
// last copy or returned the loan meanwhile. Nothing is written unless the outcome is Done.
namespace Loans {

enum class Outcome {
    Done,
    NoCopyLeft, // every copy of the book is out
    AtLimit,    // the borrower holds the most loans the library allows
    Overdue,    // the borrower has a book overdue, and the library lends nothing more then
    Changed,    // the loan is no longer in the state the screen read (out, or returned)
    Held,       // the copies left are kept for readers who reserved the book
};

struct Return {
    QDate date;
    int delayedDays = 0;
    double fine = 0;
    QString notes;
};

// A loan as the return editor shows it.
struct Loan {
    QString bookNo;
    QString studentId;
    QDate borrowed;
    QDate due;
};
std::optional<Loan> load(Connection& connection, qint64 sort);
// Whether the loan is still out, or returned (and not deleted).
bool isOut(Connection& connection, qint64 sort);
bool isReturned(Connection& connection, qint64 sort);

// The loan lists, newest first: the loans out, those due on a day, the returned ones.
QString outList();
Query dueList(const QDate& day);
QString returnedList();

// The library's limits (Circulation::Rules) and the book's reservations are checked here,
// inside the write, so they hold for every desk and screen: a copy kept for a reader goes to
// that reader only (their reservation is then done), and when the copies left are all kept,
// `keptFor` gets the first reader's hold. A book that is gone throws DbError, as any failure
// of the engine does.
Outcome lend(Connection& connection, const QString& bookNo, const QString& studentId,
             const QDate& borrowed, const QDate& due,
             std::optional<Reservations::Hold>* keptFor = nullptr);
// The same lend due after the loan period of the rules it reads, which may be newer than a
// desk's; `due` gets that day when the book is lent.
Outcome lendForLoanPeriod(Connection& connection, const QString& bookNo, const QString& studentId,
                          const QDate& borrowed, QDate* due,
                          std::optional<Reservations::Hold>* keptFor = nullptr);
// Why a lend or a return was refused, for a message.
QString refusal(Outcome outcome);
// Marks an open loan returned and puts its copy back on the shelf, or aside for the first
// reader waiting for the book: that hold lands in `held`.
Outcome giveBack(Connection& connection, qint64 sort, const Return& details,
                 QList<Reservations::Hold>* held = nullptr);
// Takes an open loan back out as if it had never been made; its copy goes as a returned one.
Outcome removeOpen(Connection& connection, qint64 sort, const QDate& today,
                   QList<Reservations::Hold>* held = nullptr);
// Deletes a returned loan for good; the copy was counted back at its return.
Outcome deleteReturned(Connection& connection, qint64 sort);

// The returned loans, newest first, as the view qryReturned gives them, for a list's reader:
// the loans scanned with their books and students matched in memory.
RowReader::Plan returnedListRead();

} // namespace Loans
