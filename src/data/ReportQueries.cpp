/*
 * Builds the SQL text and bound values for each report, every one a SELECT over one of the
 * schema's views. Dates and letters travel in params instead of being spliced into the text. Date
 * ranges go as ISO text, so they compare directly with date() of the stored columns.
 */
#include "ReportQueries.h"

#include <QStringList>

namespace ReportQueries {

namespace {

// Both ends are sent as yyyy-MM-dd, the form that date() returns, so BETWEEN includes the first
// day and the last day alike.
QVariantList span(const QDate& from, const QDate& to)
{
    return {from.toString(Qt::ISODate), to.toString(Qt::ISODate)};
}

} // namespace

Query allBooks() { return {QStringLiteral("SELECT * FROM qryBook ORDER BY BookTitle"), {}}; }

Query booksByFirstLetter(const QString& letters)
{
    // LIKE ignores the case of ASCII letters, so a title "algebra" counts under A - C. The
    // patterns are ours; a % or _ in a title is only ever on the other side of LIKE.
    Query query;
    QStringList tests;
    // One LIKE test per letter, joined with OR: the letters "ABC" give three tests with the params
    // "A%", "B%" and "C%", in that order.
    for (const QChar letter : letters) {
        tests.append(QStringLiteral("BookTitle LIKE ?"));
        query.params.append(QString(letter + QLatin1Char('%')));
    }
    query.sql = QStringLiteral("SELECT * FROM qryBook WHERE ") + tests.join(QStringLiteral(" OR ")) +
                QStringLiteral(" ORDER BY BookTitle");
    return query;
}

Query inventory() { return {QStringLiteral("SELECT * FROM qryLibraryInventory"), {}}; }

Query borrowers()
{
    return {QStringLiteral("SELECT * FROM qryStudent ORDER BY CourseName, StudentName ASC"), {}};
}

Query dueOn(const QDate& day)
{
    // date() drops any time part from DateDue, so a loan due at some hour of the given day still
    // matches.
    return {QStringLiteral("SELECT * FROM qryBarrowed WHERE date(DateDue) = ? ORDER BY Sort DESC"),
            {day.toString(Qt::ISODate)}};
}

Query borrowedBetween(const QDate& from, const QDate& to)
{
    return {QStringLiteral("SELECT * FROM qryBarrowed WHERE date(qryBarrowed.DateBarrowed) "
                           "BETWEEN ? AND ? ORDER BY Sort DESC"),
            span(from, to)};
}

Query returnedBetween(const QDate& from, const QDate& to)
{
    return {QStringLiteral("SELECT * FROM qryReturned WHERE date(qryReturned.DateRetured) "
                           "BETWEEN ? AND ? ORDER BY Sort DESC"),
            span(from, to)};
}

Query finesBetween(const QDate& from, const QDate& to)
{
    // Only returned loans whose fine is above zero are listed, and they are picked by return date
    // rather than by loan date.
    return {QStringLiteral("SELECT * FROM qryStudentWithFines WHERE "
                           "qryStudentWithFines.TotalFines > 0 AND "
                           "date(qryStudentWithFines.DateRetured) BETWEEN ? AND ? "
                           "ORDER BY CourseName, StudentName ASC"),
            span(from, to)};
}

} // namespace ReportQueries
