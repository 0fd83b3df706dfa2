/*
 * Performs the lending desk's reads and writes on the loans table and on the books' count of
 * copies out. Lending goes through lendDue: it reads the circulation rules, checks the borrower's
 * limits, settles the book's reservations, and only then claims a copy with a conditional update.
 * Returning a loan and removing an open one share endOpenLoan, which frees the copy and settles
 * reservations again. The lists are plain view queries, except the returned list, whose reader
 * matches books and students in memory.
 */
#include "data/library/Loans.h"

#include <QCoreApplication>

#include "data/engine/Connection.h"
#include "data/engine/Dialect.h"
#include "data/library/Circulation.h"
#include "data/library/KeyedTable.h"
#include "data/library/Rows.h"
#include "data/recordset/RecordSet.h"

namespace Loans {

namespace {

// Loans keyed by Sort; load reads one row through it.
const KeyedTable loans(QStringLiteral("tblBarrowed"), QStringLiteral("Sort"));

// Moves the book's count of copies out; a vanished book rolls the whole change back.
void changeCopiesOut(Connection& connection, const QString& bookNo, int delta)
{
    if (connection.execute(
            QStringLiteral("UPDATE tblBooks SET Barrowed = Barrowed + ? WHERE BookNo = ?"),
            {delta, bookNo}) != 1)
        throw DbError::rowGone();
}

// Ends a loan that is still out with `change`, whose condition keeps it to such a loan, and
// puts the copy back on the shelf; Changed, with nothing written, when the loan is not out.
Outcome endOpenLoan(Connection& connection, qint64 sort, const QString& change,
                    const QVariantList& values, const QDate& today, QList<Reservations::Hold>* held)
{
    Transaction transaction(connection);
    // A loan that is gone or already returned gives a null BookNo here, so it is refused before
    // anything is written.
    const QVariant bookNo = connection.scalar(
        QStringLiteral("SELECT BookNo FROM tblBarrowed WHERE Sort = ? AND Returned = 0"), {sort});
    // The change runs only when the loan was found open, and its own condition must still match
    // exactly one row.
    if (bookNo.isNull() || connection.execute(change, values) != 1)
        return Outcome::Changed;
    changeCopiesOut(connection, bookNo.toString(), -1); // and locks the book's row
    // The freed copy is handed to waiting reservations under the same rules and day, and the holds
    // this creates are kept for the caller.
    const QList<Reservations::Hold> made =
        Reservations::settle(connection, bookNo.toString(), today, Circulation::load(connection));
    transaction.commit();
    // The holds are reported only after the commit, so a caller never sees holds from a change
    // that was rolled back.
    if (held)
        *held = made;
    return Outcome::Done;
}

} // namespace

std::optional<Loan> load(Connection& connection, qint64 sort)
{
    return loans.load(connection, sort, [](const RecordSet& row) {
        // Each column maps to one Loan field; columns the return editor does not use are not read.
        return Loan{row.value(QStringLiteral("BookNo")).toString(),
                    row.value(QStringLiteral("StudentID")).toString(),
                    row.value(QStringLiteral("DateBarrowed")).toDate(),
                    row.value(QStringLiteral("DateDue")).toDate()};
    });
}

bool isOut(Connection& connection, qint64 sort)
{
    // A deleted loan is neither out nor returned, so both checks give false for it.
    return Rows::exists(connection, QStringLiteral("tblBarrowed WHERE Sort = ? AND Returned = 0"),
                        {sort});
}

bool isReturned(Connection& connection, qint64 sort)
{
    return Rows::exists(connection, QStringLiteral("tblBarrowed WHERE Sort = ? AND Returned <> 0"),
                        {sort});
}

QString outList()
{
    return QStringLiteral("SELECT * FROM qryBarrowed ORDER BY Sort DESC");
}

Query dueList(const QDate& day)
{
    // The day is bound as a parameter, and only loans due exactly on it are listed.
    return {QStringLiteral("SELECT * FROM qryBarrowed WHERE DateDue = ? ORDER BY Sort DESC"),
            {day}};
}

QString returnedList()
{
    return QStringLiteral("SELECT * FROM qryReturned ORDER BY Sort DESC");
}

namespace {

// `due` is the day asked for, or none for the loan period; `dueSet` gets the day written.
Outcome lendDue(Connection& connection, const QString& bookNo, const QString& studentId,
                const QDate& borrowed, std::optional<QDate> due, QDate* dueSet,
                std::optional<Reservations::Hold>* keptFor)
{
    Transaction transaction(connection);
    // The rules are read inside the transaction, so limits changed at another desk apply to this
    // lend.
    const Circulation::Rules rules = Circulation::load(connection);
    if (!due)
        due = borrowed.addDays(rules.loanDays);
    // Two desks lending to one borrower at once count the loans one after the other (a
    // file's write lock does this by itself).
    if (connection.kind() == Connection::Kind::Server)
        connection.execute(
            QStringLiteral("SELECT 1 FROM tblStudent WHERE StudentID = ? FOR UPDATE"), {studentId});
    // With a limit of 3 and three loans still out, a fourth is refused; without a limit, the count
    // is never run.
    if (rules.maxLoans &&
        connection
                .scalar(QStringLiteral("SELECT count(*) FROM tblBarrowed WHERE StudentID = ? "
                                       "AND Returned = 0"),
                        {studentId})
                .toInt() >= *rules.maxLoans)
        return Outcome::AtLimit;
    // Only loans due strictly before the borrowing day block the lend; a loan due that same day
    // does not.
    if (rules.overdueBlocks &&
        Rows::exists(connection,
                     QStringLiteral("tblBarrowed WHERE StudentID = ? AND Returned = 0 AND "
                                    "DateDue < ?"),
                     {studentId, borrowed}))
        return Outcome::Overdue;
    // Desks lending and returning one book take turns on its row, so a copy is counted once.
    if (connection.kind() == Connection::Kind::Server)
        connection.execute(QStringLiteral("SELECT 1 FROM tblBooks WHERE BookNo = ? FOR UPDATE"),
                           {bookNo});
    // Reservations are settled before any copy is claimed, so the count below works on the book's
    // current holds.
    Reservations::settle(connection, bookNo, borrowed, rules);
    // When this borrower has a hold on the book, it is completed and stamped with the start of the
    // borrowing day; if that fails, rowChanged is thrown and the whole lend fails.
    if (const std::optional<qint64> hold = Reservations::holdFor(connection, bookNo, studentId);
        hold && !Reservations::complete(connection, *hold, borrowed.startOfDay()))
        throw DbError::rowChanged();
    // A copy is claimed only while copies out plus held stay below the quantity: with 3 copies, 1
    // out and 2 held, 1 + 2 < 3 fails and no row changes.
    if (connection.execute(QStringLiteral("UPDATE tblBooks SET Barrowed = Barrowed + 1 "
                                          "WHERE BookNo = ? AND Barrowed + Held < Qty"),
                           {bookNo}) != 1) {
        // When no row changed, the code first tells a deleted book, which throws, from a full one.
        if (!connection
                 .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM tblBooks WHERE BookNo = ?)"),
                         {bookNo})
                 .toBool())
            throw DbError::rowGone();
        // With every remaining copy kept, the first waiting reader's hold is reported; like every
        // early return here, this leaves the transaction uncommitted.
        if (std::optional<Reservations::Hold> first = Reservations::firstHold(connection, bookNo)) {
            if (keptFor)
                *keptFor = std::move(first);
            return Outcome::Held;
        }
        return Outcome::NoCopyLeft;
    }
    connection.execute(QStringLiteral("INSERT INTO tblBarrowed (BookNo, StudentID, DateBarrowed, "
                                      "DateDue) VALUES (?, ?, ?, ?)"),
                       {bookNo, studentId, borrowed, *due});
    transaction.commit();
    // The due day is handed back only after the loan is committed.
    if (dueSet)
        *dueSet = *due;
    return Outcome::Done;
}

} // namespace

Outcome lend(Connection& connection, const QString& bookNo, const QString& studentId,
             const QDate& borrowed, const QDate& due, std::optional<Reservations::Hold>* keptFor)
{
    // The caller's day is used as given, so no due day needs to be reported back.
    return lendDue(connection, bookNo, studentId, borrowed, due, nullptr, keptFor);
}

Outcome lendForLoanPeriod(Connection& connection, const QString& bookNo, const QString& studentId,
                          const QDate& borrowed, QDate* due,
                          std::optional<Reservations::Hold>* keptFor)
{
    // With no day given, lendDue computes it from the loan period and writes it to due.
    return lendDue(connection, bookNo, studentId, borrowed, std::nullopt, due, keptFor);
}

QString refusal(Outcome outcome)
{
    // Done has no refusal text and gives an empty string.
    switch (outcome) {
    case Outcome::NoCopyLeft:
        return QCoreApplication::translate("Loans", "Every copy of the book is out.");
    case Outcome::AtLimit:
        return QCoreApplication::translate(
            "Loans", "The borrower holds as many books as the library lends at once "
                     "(Library Setup).");
    case Outcome::Overdue:
        return QCoreApplication::translate(
            "Loans", "The borrower has a book overdue; the library lends nothing more "
                     "until it is back (Library Setup).");
    case Outcome::Changed:
        return QCoreApplication::translate("Loans",
                                           "The loan has been changed since it was last read.");
    case Outcome::Held:
        return QCoreApplication::translate(
            "Loans", "The copies left are kept for readers who reserved the book.");
    case Outcome::Done:
        break;
    }
    return {};
}

Outcome giveBack(Connection& connection, qint64 sort, const Return& details,
                 QList<Reservations::Hold>* held)
{
    // The Returned = 0 condition makes a return recorded meanwhile at another desk change no row,
    // which gives Changed. Values follow the placeholders, with sort last, and the return date is
    // the day reservations are settled on.
    return endOpenLoan(connection, sort,
                       QStringLiteral("UPDATE tblBarrowed SET DateRetured = ?, DelayedDays = ?, "
                                      "Fines = ?, Notes = ?, Returned = 1 "
                                      "WHERE Sort = ? AND Returned = 0"),
                       {details.date, details.delayedDays, details.fine, details.notes, sort},
                       details.date, held);
}

Outcome removeOpen(Connection& connection, qint64 sort, const QDate& today,
                   QList<Reservations::Hold>* held)
{
    // The copy count and the reservations are handled exactly as on a return; only the loan row is
    // deleted instead of marked returned.
    return endOpenLoan(connection, sort,
                       QStringLiteral("DELETE FROM tblBarrowed WHERE Sort = ? AND Returned = 0"),
                       {sort}, today, held);
}

Outcome deleteReturned(Connection& connection, qint64 sort)
{
    Transaction transaction(connection);
    // A loan that is gone or still out changes no row and gives Changed; the copy count is not
    // touched.
    if (connection.execute(
            QStringLiteral("DELETE FROM tblBarrowed WHERE Sort = ? AND Returned = 1"), {sort}) != 1)
        return Outcome::Changed;
    transaction.commit();
    return Outcome::Done;
}

RowReader::Plan returnedListRead()
{
    // Columns in the view's order; BookTitle 2, StudentName 4, Author 11, CourseName 12,
    // LevelName 13.
    return {
        QStringLiteral("SELECT Sort, BookNo, NULL AS BookTitle, StudentID, NULL AS StudentName, "
                       "DateBarrowed, DateDue, DateRetured, DelayedDays, Fines, Notes, "
                       "NULL AS Author, NULL AS CourseName, NULL AS LevelName "
                       "FROM tblBarrowed WHERE Returned <> 0 ORDER BY Sort DESC"),
        {{1,
          QStringLiteral("tblBooks"),
          QStringLiteral("SELECT BookNo, BookTitle, Author FROM tblBooks"),
          QStringLiteral("BookNo"),
          {2, 11}},
         {3,
          QStringLiteral("tblStudent"),
          QStringLiteral("SELECT s.StudentID, s.StudentName, co.CourseName, lv.LevelName "
                         "FROM tblStudent s "
                         "LEFT JOIN tblCourse co ON co.%1 = s.Course "
                         "LEFT JOIN tblLevel lv ON lv.%1 = s.Level")
              .arg(Dialect::name(QStringLiteral("Index"))),
          QStringLiteral("s.StudentID"),
          {4, 12, 13}}}};
}

} // namespace Loans
