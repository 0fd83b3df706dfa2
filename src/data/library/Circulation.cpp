/*
 * Reads and saves the lending rules of the first setup row, works out days late and fines, and
 * builds the circulation desk's queries and records. Both load and save pick the setup row by
 * Dialect::writeOrder, so they always meet the same row. The fine rule of suggestedFine is written
 * again as SQL for the overdue lists, so the two must change together. Borrower and book lookups
 * read open loans from qryBarrowed through loansWhere.
 */
#include "data/library/Circulation.h"

#include "data/engine/Connection.h"
#include "data/engine/Dialect.h"

#include <algorithm>
#include <cmath>

namespace Circulation {

namespace {

QString money(double value)
{
    return QString::number(value, 'f', 2);
}

// condition and order are pasted into the statement, so they only take the fixed column names and
// ASC or DESC used in this file. The key itself is bound as a parameter.
QList<LoanOut> loansWhere(Connection& connection, const QString& condition, const QString& key,
                          const QString& order)
{
    QList<LoanOut> loans;
    Statement rows(connection,
                   QStringLiteral("SELECT Sort, BookNo, BookTitle, StudentID, StudentName, DateDue "
                                  "FROM qryBarrowed WHERE ") +
                       condition + QStringLiteral(" = ? ORDER BY Sort ") + order,
                   {key});
    while (rows.step())
        loans.append({rows.value(0).toLongLong(), rows.value(1).toString(),
                      rows.value(2).toString(), rows.value(3).toString(), rows.value(4).toString(),
                      rows.value(5).toDate()});
    return loans;
}

} // namespace

Rules load(Connection& connection)
{
    // ORDER BY writeOrder with LIMIT 1 picks the row whose writeOrder value is smallest, which is
    // the row save updates.
    Statement row(connection,
                  QStringLiteral("SELECT LoanDays, FinePerDay, GraceDays, FineCap, MaxLoans, "
                                 "OverdueBlocks, MaxReservations, HoldDays FROM tblLibrarySetup "
                                 "ORDER BY ") +
                      Dialect::writeOrder(connection) + QStringLiteral(" LIMIT 1"));
    Rules rules;
    // When there is no setup row, the defaults of Rules are returned.
    if (!row.step())
        return rules;
    rules.loanDays = row.value(0).toInt();
    rules.finePerDay = row.value(1).toDouble();
    rules.graceDays = row.value(2).toInt();
    // A null cap or loan limit stays an empty optional, which means no limit.
    if (!row.value(3).isNull())
        rules.fineCap = row.value(3).toDouble();
    if (!row.value(4).isNull())
        rules.maxLoans = row.value(4).toInt();
    rules.overdueBlocks = row.value(5).toInt() != 0;
    rules.maxReservations = row.value(6).toInt();
    rules.holdDays = row.value(7).toInt();
    return rules;
}

void save(Connection& connection, const Rules& rules)
{
    Transaction transaction(connection);
    // The WHERE clause matches the row holding the smallest writeOrder value, the same row load
    // reads first.
    const QString first = Dialect::writeOrder(connection);
    if (connection.execute(
            QStringLiteral("UPDATE tblLibrarySetup SET LoanDays = ?, FinePerDay = ?, "
                           "GraceDays = ?, FineCap = ?, MaxLoans = ?, OverdueBlocks = ?, "
                           "MaxReservations = ?, HoldDays = ? WHERE ") +
                first + QStringLiteral(" = (SELECT min(") + first +
                QStringLiteral(") FROM tblLibrarySetup)"),
            {rules.loanDays, rules.finePerDay, rules.graceDays,
             rules.fineCap ? QVariant(*rules.fineCap) : QVariant(),
             rules.maxLoans ? QVariant(*rules.maxLoans) : QVariant(), rules.overdueBlocks ? 1 : 0,
             rules.maxReservations, rules.holdDays}) != 1)
        throw DbError::rowGone();
    // This is reached only when exactly one row changed. Zero rows means the setup row is gone.
    transaction.commit();
}

int daysLate(const QDate& due, const QDate& returned)
{
    // daysTo is negative for a return before the due day, so early returns give 0. For example,
    // due on the 10th and returned on the 13th gives 3.
    return std::max<qint64>(0, due.daysTo(returned));
}

double suggestedFine(const Rules& rules, int daysLate)
{
    // For example, 5 days late with 2 grace days at 0.50 a day gives 3 × 0.50 = 1.50. With a cap
    // of 1.00 the fine becomes 1.00.
    double fine = std::max(0, daysLate - rules.graceDays) * rules.finePerDay;
    if (rules.fineCap)
        fine = std::min(fine, *rules.fineCap);
    // Rounding to cents happens before the under-1 test. A fine of 0.996 rounds to 1.00 and
    // stands, while 0.994 rounds to 0.99 and becomes 0.
    fine = std::round(fine * 100) / 100;
    return fine < 1 ? 0 : fine; // the return editor's rule for a fine
}

namespace {

// The same rule as suggestedFine, written in SQL: the larger of 0 and DaysLate minus the grace
// days, times the rate, then capped by smaller. The CASE below drops fines under 1.
Query overdueLoans(const Connection& connection, const Rules& rules, const QDate& today,
                   const QString& order)
{
    // The rules are numbers of the setup row, written into the statement as such.
    QString fine = QStringLiteral("%1 * %2").arg(
        Dialect::larger(connection, QStringLiteral("0"),
                        QStringLiteral("DaysLate - %1").arg(rules.graceDays)),
        money(rules.finePerDay));
    if (rules.fineCap)
        fine = Dialect::smaller(connection, fine, money(*rules.fineCap));
    // The inner SELECT works out DaysLate once per row, so the outer CASE can use it twice. Two
    // values are bound, both today: one for the WHERE mark and one for the text
    // Dialect::daysUntilBound writes.
    return {QStringLiteral("SELECT Sort, BookNo, BookTitle, StudentID, StudentName, CourseName, "
                           "LevelName, DateBarrowed, DateDue, DaysLate, "
                           "CASE WHEN %1 < 1 THEN 0 ELSE %1 END AS SuggestedFine "
                           "FROM (SELECT q.*, %2 AS DaysLate FROM qryBarrowed q "
                           "WHERE q.DateDue < ?) overdue ORDER BY %3")
                .arg(fine, Dialect::daysUntilBound(connection, QStringLiteral("q.DateDue")), order),
            {today, today}};
}

} // namespace

// Ascending DateDue puts the longest overdue loan first. Sort orders loans that are due on the
// same day.
Query overdueList(const Connection& connection, const Rules& rules, const QDate& today)
{
    return overdueLoans(connection, rules, today, QStringLiteral("DateDue, Sort"));
}

Query overdueByCourseAndLevel(const Connection& connection, const Rules& rules, const QDate& today)
{
    return overdueLoans(
        connection, rules, today,
        QStringLiteral("CourseName, LevelName, StudentName, StudentID, DateDue, Sort"));
}

std::optional<Borrower> borrower(Connection& connection, const QString& studentId,
                                 const QDate& today)
{
    Statement found(connection,
                    QStringLiteral("SELECT StudentID, StudentName, CourseName, LevelName "
                                   "FROM qryStudent WHERE StudentID = ?"),
                    {studentId});
    // No student has that ID, so nothing is returned.
    if (!found.step())
        return std::nullopt;
    Borrower b{found.value(0).toString(),
               found.value(1).toString(),
               found.value(2).toString(),
               found.value(3).toString(),
               {},
               0,
               {}};
    // Descending Sort lists the newest loans first.
    b.loansOut =
        loansWhere(connection, QStringLiteral("StudentID"), b.studentId, QStringLiteral("DESC"));
    // The count is taken over the loans already read, with no second query. A loan due today is
    // not yet overdue.
    b.overdue = int(std::count_if(b.loansOut.cbegin(), b.loansOut.cend(),
                                  [&](const LoanOut& loan) { return loan.due < today; }));
    // Returned <> 0 picks loans that were returned; at most the three with the highest Sort are
    // read.
    Statement fines(connection,
                    QStringLiteral("SELECT Fines FROM tblBarrowed WHERE StudentID = ? AND "
                                   "Returned <> 0 ORDER BY Sort DESC LIMIT 3"),
                    {b.studentId});
    while (fines.step())
        b.recentFines.append(fines.value(0).toDouble());
    return b;
}

std::optional<QString> bookTitle(Connection& connection, const QString& bookNo)
{
    Statement found(connection, QStringLiteral("SELECT BookTitle FROM tblBooks WHERE BookNo = ?"),
                    {bookNo});
    if (!found.step())
        return std::nullopt;
    return found.value(0).toString();
}

QList<LoanOut> loansOfBook(Connection& connection, const QString& bookNo)
{
    return loansWhere(connection, QStringLiteral("BookNo"), bookNo, QStringLiteral("ASC"));
}

} // namespace Circulation
