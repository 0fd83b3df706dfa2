/*
 * Keeps a queue of reservations per book and sets aside copies that come back for the oldest
 * waiting reader. reserve and cancel each run in their own transaction: they lock the rows they
 * depend on, re-check them, and call settle. settle expires overdue holds, releases their copies
 * through tblBooks.Held, and turns free copies into new holds. complete, holdFor and firstHold
 * serve the lending code inside its transaction. The remaining functions build the desk lists and
 * report queries from one shared column set.
 */
#include "data/library/Reservations.h"

#include <QCoreApplication>

#include "data/engine/Connection.h"
#include "data/engine/DbError.h"
#include "data/engine/Dialect.h"
#include "data/engine/DisplayFormat.h"
#include "data/library/Rows.h"

namespace Reservations {

namespace {

bool onServer(Connection& connection)
{
    // Only a server connection takes row locks. On a file, a transaction's write lock already puts
    // the desks in turn.
    return connection.kind() == Connection::Kind::Server;
}

// Two desks writing for one book take turns on its row (a file's write lock does the same).
void lockBook(Connection& connection, const QString& bookNo)
{
    if (onServer(connection))
        connection.execute(QStringLiteral("SELECT 1 FROM tblBooks WHERE BookNo = ? FOR UPDATE"),
                           {bookNo});
}

// The column order here is the order that holdAt reads by index, 0 to 6.
const QString holdColumns =
    QStringLiteral("SELECT r.ReservationID, r.BookNo, b.BookTitle, r.StudentID, s.StudentName, "
                   "r.Reserved, r.ReadyUntil FROM tblReservation r "
                   "LEFT JOIN tblBooks b ON b.BookNo = r.BookNo "
                   "LEFT JOIN tblStudent s ON s.StudentID = r.StudentID ");

Hold holdAt(const Statement& row)
{
    return {row.value(0).toLongLong(), row.value(1).toString(), row.value(2).toString(),
            row.value(3).toString(),   row.value(4).toString(), row.value(5).toDateTime(),
            row.value(6).toDate()};
}

// The copy a hold kept goes back to the shelf (and so to the next reader, by settle).
void releaseCopy(Connection& connection, const QString& bookNo, int copies)
{
    // The Held >= ? guard keeps Held from going below zero. Any count of changed rows other than
    // one throws, so the caller leaves before its commit.
    if (connection.execute(QStringLiteral("UPDATE tblBooks SET Held = Held - ? WHERE BookNo = ? "
                                          "AND Held >= ?"),
                           {copies, bookNo, copies}) != 1)
        throw DbError::rowChanged();
}

// The statement of the lists: the place of a waiting reservation is one more than the
// waiting ones of its book made before it.
QString listColumns()
{
    // Columns 0 to 8 are ID, BookNo, title, StudentID, name, Since, Place, State and ReadyUntil.
    // The one placeholder is today: a ready hold whose ReadyUntil is before it reads 'expired'.
    // Place counts the waiting rows of the same book with an ID no higher than this one. For
    // example, waiting IDs 4, 7 and 9 give 9 the place 3. Place and ReadyUntil are NULL for rows
    // in other states.
    return QStringLiteral(
        "SELECT r.ReservationID, r.BookNo, b.BookTitle, r.StudentID, s.StudentName, "
        "r.Reserved AS Since, "
        "CASE WHEN r.State = 'waiting' THEN (SELECT count(*) FROM tblReservation q "
        "WHERE q.BookNo = r.BookNo AND q.State = 'waiting' AND q.ReservationID <= "
        "r.ReservationID) END AS Place, "
        "CASE WHEN r.State = 'ready' AND r.ReadyUntil < ? THEN 'expired' ELSE r.State END "
        "AS State, "
        "CASE WHEN r.State = 'ready' THEN r.ReadyUntil END AS ReadyUntil ");
}

} // namespace

QString refusal(Outcome outcome, const QString& title)
{
    // Done has no refusal and gives an empty string.
    switch (outcome) {
    case Outcome::NoSuchBook:
        return QCoreApplication::translate("Reservations", "No book has that number.");
    case Outcome::NoSuchBorrower:
        return QCoreApplication::translate("Reservations", "No borrower has that ID.");
    case Outcome::OnShelf:
        return QCoreApplication::translate("Reservations", "'%1' is on the shelf: lend it instead.")
            .arg(title);
    case Outcome::AlreadyHolds:
        return QCoreApplication::translate("Reservations", "The borrower has '%1' on loan already.")
            .arg(title);
    case Outcome::AlreadyReserved:
        return QCoreApplication::translate("Reservations",
                                           "The borrower has reserved '%1' already.")
            .arg(title);
    case Outcome::AtLimit:
        return QCoreApplication::translate(
            "Reservations", "The borrower has as many reservations as the library allows "
                            "(Library Setup).");
    case Outcome::Changed:
        return QCoreApplication::translate(
            "Reservations", "The reservation has been changed since it was last read.");
    case Outcome::Done:
        break;
    }
    return {};
}

QString keepMessage(const Hold& hold)
{
    // Only the date part of the reservation time is shown.
    return QCoreApplication::translate("Reservations",
                                       "Keep this copy for %1 (%2) \u2014 reserved since %3")
        .arg(hold.studentName, hold.studentId, DisplayFormat::shortDate(hold.since.date()));
}

QString keptForMessage(const Hold& hold)
{
    return QCoreApplication::translate("Reservations", "'%1' is kept for %2 until %3.")
        .arg(hold.title, hold.studentName, DisplayFormat::shortDate(hold.until));
}

Outcome reserve(Connection& connection, const QString& bookNo, const QString& studentId,
                const QDateTime& at)
{
    // Each early return below leaves without commit(), so only a reservation that passes every
    // check is committed.
    Transaction transaction(connection);
    // The rules supply maxReservations for the limit and holdDays for any hold that settle makes.
    const Circulation::Rules rules = Circulation::load(connection);
    // Two desks reserving for one borrower count the reservations one after the other.
    if (onServer(connection))
        connection.execute(
            QStringLiteral("SELECT 1 FROM tblStudent WHERE StudentID = ? FOR UPDATE"), {studentId});
    lockBook(connection, bookNo);
    // The checks run in this order, and the first one that fails decides the outcome.
    if (!Rows::exists(connection, QStringLiteral("tblBooks WHERE BookNo = ?"), {bookNo}))
        return Outcome::NoSuchBook;
    if (!Rows::exists(connection, QStringLiteral("tblStudent WHERE StudentID = ?"), {studentId}))
        return Outcome::NoSuchBorrower;
    if (Rows::exists(connection,
                     QStringLiteral("tblBarrowed WHERE BookNo = ? AND StudentID = ? AND "
                                    "Returned = 0"),
                     {bookNo, studentId}))
        return Outcome::AlreadyHolds;
    if (Rows::exists(connection,
                     QStringLiteral("tblReservation WHERE BookNo = ? AND StudentID = ? AND "
                                    "State IN ('waiting', 'ready')"),
                     {bookNo, studentId}))
        return Outcome::AlreadyReserved;
    // Both waiting and ready reservations count. With a limit of 3 and three live reservations,
    // the fourth is refused.
    if (connection
            .scalar(QStringLiteral("SELECT count(*) FROM tblReservation WHERE StudentID = ? AND "
                                   "State IN ('waiting', 'ready')"),
                    {studentId})
            .toInt() >= rules.maxReservations)
        return Outcome::AtLimit;
    // Settling first expires overdue holds and gives their copies to readers already waiting. A
    // copy still free afterwards has no queue in front of it, so the borrower is told to borrow it
    // instead.
    settle(connection, bookNo, at.date(), rules);
    if (Rows::exists(connection,
                     QStringLiteral("tblBooks WHERE BookNo = ? AND Barrowed + Held < Qty"),
                     {bookNo}))
        return Outcome::OnShelf;
    // ReservationID follows insertion order, and settle and Place use it as the order of the
    // queue.
    connection.execute(QStringLiteral("INSERT INTO tblReservation (BookNo, StudentID, Reserved) "
                                      "VALUES (?, ?, ?)"),
                       {bookNo, studentId, at});
    transaction.commit();
    return Outcome::Done;
}

Outcome cancel(Connection& connection, qint64 reservation, const QDateTime& at, QList<Hold>* passed)
{
    Transaction transaction(connection);
    // An unknown ID gives a null scalar, which becomes an empty string and is reported as Changed.
    const QString bookNo =
        connection
            .scalar(QStringLiteral("SELECT BookNo FROM tblReservation WHERE ReservationID = ?"),
                    {reservation})
            .toString();
    if (bookNo.isEmpty())
        return Outcome::Changed;
    lockBook(connection, bookNo);
    // This is read before the update below changes State, because only a ready reservation holds a
    // copy to give back.
    const bool held = Rows::exists(
        connection, QStringLiteral("tblReservation WHERE ReservationID = ? AND State = 'ready'"),
        {reservation});
    // The State guard rejects a reservation that is already cancelled, done or expired.
    if (connection.execute(QStringLiteral("UPDATE tblReservation SET State = 'cancelled', "
                                          "Ended = ? WHERE ReservationID = ? AND State IN "
                                          "('waiting', 'ready')"),
                           {at, reservation}) != 1)
        return Outcome::Changed;
    if (held)
        releaseCopy(connection, bookNo, 1);
    // The released copy goes to the next reader here, in the same transaction. The caller's list
    // is filled only after the commit succeeds.
    const QList<Hold> made = settle(connection, bookNo, at.date(), Circulation::load(connection));
    transaction.commit();
    if (passed)
        *passed = made;
    return Outcome::Done;
}

QList<Hold> settle(Connection& connection, const QString& bookNo, const QDate& today,
                   const Circulation::Rules& rules)
{
    // ReadyUntil is the last day a copy is kept, so a hold ends only once today is past it. All
    // expired holds release their copies in one update; two of them lower Held by 2.
    if (const int expired = connection.execute(
            QStringLiteral("UPDATE tblReservation SET State = 'expired', Ended = ? WHERE "
                           "BookNo = ? AND State = 'ready' AND ReadyUntil < ?"),
            {today, bookNo, today}))
        releaseCopy(connection, bookNo, expired);
    QList<Hold> made;
    // For example, today the 10th with holdDays 3 keeps the copy through the 13th.
    const QDate until = today.addDays(rules.holdDays);
    // Each round holds one more copy, so the loop ends when no copy is free or when no one is
    // waiting.
    while (Rows::exists(connection,
                        QStringLiteral("tblBooks WHERE BookNo = ? AND Barrowed + Held < Qty"),
                        {bookNo})) {
        Statement next(connection,
                       holdColumns + QStringLiteral("WHERE r.BookNo = ? AND r.State = 'waiting' "
                                                    "ORDER BY r.ReservationID LIMIT 1"),
                       {bookNo});
        // With no waiting reservation, the free copy stays on the shelf.
        if (!next.step())
            break;
        Hold hold = holdAt(next);
        hold.until = until;
        // Both updates are guarded by the state they expect. If either finds the row changed, the
        // whole call throws.
        if (connection.execute(QStringLiteral("UPDATE tblReservation SET State = 'ready', "
                                              "ReadyUntil = ? WHERE ReservationID = ? AND "
                                              "State = 'waiting'"),
                               {until, hold.reservation}) != 1 ||
            connection.execute(QStringLiteral("UPDATE tblBooks SET Held = Held + 1 WHERE "
                                              "BookNo = ? AND Barrowed + Held < Qty"),
                               {bookNo}) != 1)
            throw DbError::rowChanged();
        made.append(hold);
    }
    return made;
}

std::optional<qint64> holdFor(Connection& connection, const QString& bookNo,
                              const QString& studentId)
{
    // The value comes from the first matching row, and it is null when no ready hold exists.
    const QVariant id = connection.scalar(
        QStringLiteral("SELECT ReservationID FROM tblReservation WHERE BookNo = ? AND "
                       "StudentID = ? AND State = 'ready'"),
        {bookNo, studentId});
    if (id.isNull())
        return std::nullopt;
    return id.toLongLong();
}

bool complete(Connection& connection, qint64 reservation, const QDateTime& at)
{
    // Opens no transaction of its own; it runs inside the caller's.
    const QString bookNo =
        connection
            .scalar(QStringLiteral("SELECT BookNo FROM tblReservation WHERE ReservationID = ? "
                                   "AND State = 'ready'"),
                    {reservation})
            .toString();
    // An empty BookNo means the reservation is not ready, or no longer exists.
    if (bookNo.isEmpty() ||
        connection.execute(QStringLiteral("UPDATE tblReservation SET State = 'done', Ended = ? "
                                          "WHERE ReservationID = ? AND State = 'ready'"),
                           {at, reservation}) != 1)
        return false;
    // The copy leaves Held as its hold becomes done.
    releaseCopy(connection, bookNo, 1);
    return true;
}

std::optional<Hold> firstHold(Connection& connection, const QString& bookNo)
{
    // When a book has several ready holds, the oldest one is named.
    Statement row(connection,
                  holdColumns + QStringLiteral("WHERE r.BookNo = ? AND r.State = 'ready' "
                                               "ORDER BY r.ReservationID LIMIT 1"),
                  {bookNo});
    if (!row.step())
        return std::nullopt;
    return holdAt(row);
}

QList<Waiting> ofBorrower(Connection& connection, const QString& studentId, const QDate& today)
{
    QList<Waiting> list;
    // today fills the placeholder in listColumns and studentId fills the WHERE. They must be bound
    // in that order.
    Statement rows(connection,
                   listColumns() + QStringLiteral("FROM tblReservation r "
                                                  "LEFT JOIN tblBooks b ON b.BookNo = r.BookNo "
                                                  "LEFT JOIN tblStudent s ON s.StudentID = "
                                                  "r.StudentID WHERE r.StudentID = ? AND "
                                                  "r.State IN ('waiting', 'ready') "
                                                  "ORDER BY r.ReservationID"),
                   {today, studentId});
    while (rows.step())
        list.append({rows.value(0).toLongLong(), rows.value(1).toString(), rows.value(2).toString(),
                     rows.value(6).toInt(), rows.value(8).toDate()});
    return list;
}

bool bookHasLive(Connection& connection, const QString& bookNo)
{
    return Rows::exists(connection,
                        QStringLiteral("tblReservation WHERE BookNo = ? AND State IN "
                                       "('waiting', 'ready')"),
                        {bookNo});
}

bool borrowerHasLive(Connection& connection, const QString& studentId)
{
    return Rows::exists(connection,
                        QStringLiteral("tblReservation WHERE StudentID = ? AND State IN "
                                       "('waiting', 'ready')"),
                        {studentId});
}

Query listQuery(const QDate& today)
{
    // Rows in every state are included. The State column is derived with today as the listColumns
    // placeholder.
    return {listColumns() + QStringLiteral("FROM tblReservation r "
                                           "LEFT JOIN tblBooks b ON b.BookNo = r.BookNo "
                                           "LEFT JOIN tblStudent s ON s.StudentID = r.StudentID "
                                           "ORDER BY r.ReservationID DESC"),
            {today}};
}

Query readyByCourseAndLevel(const QDate& today)
{
    // %1 is the Index column name as Dialect quotes it. Sorting on "IS NOT NULL" puts students
    // with no course or level first, since false sorts before true. ReadyUntil >= today leaves out
    // holds that have run out.
    return {QStringLiteral(
                "SELECT co.CourseName, lv.LevelName, r.StudentID, s.StudentName, r.BookNo, "
                "b.BookTitle, r.Reserved AS Since, r.ReadyUntil "
                "FROM tblReservation r "
                "LEFT JOIN tblBooks b ON b.BookNo = r.BookNo "
                "LEFT JOIN tblStudent s ON s.StudentID = r.StudentID "
                "LEFT JOIN tblCourse co ON co.%1 = s.Course "
                "LEFT JOIN tblLevel lv ON lv.%1 = s.Level "
                "WHERE r.State = 'ready' AND r.ReadyUntil >= ? "
                "ORDER BY co.CourseName IS NOT NULL, co.CourseName, lv.LevelName IS NOT NULL, "
                "lv.LevelName, s.StudentName, r.StudentID, r.ReservationID")
                .arg(Dialect::name(QStringLiteral("Index"))),
            {today}};
}

Query waitingQueues()
{
    // Only waiting rows are selected, so the expiry CASE never applies. The year-1 date only fills
    // its placeholder.
    return {listColumns() + QStringLiteral("FROM tblReservation r "
                                           "LEFT JOIN tblBooks b ON b.BookNo = r.BookNo "
                                           "LEFT JOIN tblStudent s ON s.StudentID = r.StudentID "
                                           "WHERE r.State = 'waiting' "
                                           "ORDER BY b.BookTitle, r.BookNo, r.ReservationID"),
            {QDate(1, 1, 1)}};
}

} // namespace Reservations
