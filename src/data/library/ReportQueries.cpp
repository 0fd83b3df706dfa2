/*
 * Builds the SQL text and bound parameters for each printed report, as Query values that callers
 * run. Date filters bind ISO day strings and compare them with the date column wrapped in
 * Dialect::dayOf. Nothing in this file touches a connection.
 */
#include "data/library/ReportQueries.h"

#include "data/engine/Dialect.h"

#include <QStringList>

namespace ReportQueries {

namespace {

QVariantList span(const QDate& from, const QDate& to)
{
    // Fills the two placeholders of BETWEEN, which includes both ends. A from and to of the same
    // day therefore select that one day.
    return {from.toString(Qt::ISODate), to.toString(Qt::ISODate)};
}

} // namespace

Query allBooks()
{
    return {QStringLiteral("SELECT * FROM qryBook ORDER BY BookTitle"), {}};
}

Query booksByFirstLetter(const QString& letters)
{
    // LIKE ignores the case of ASCII letters, so a title "algebra" counts under A - C. The
    // patterns are ours; a % or _ in a title is only ever on the other side of LIKE.
    Query query;
    QStringList tests;
    // Each letter adds one OR-ed LIKE test and one pattern parameter. For example, "AC" gives
    // "BookTitle LIKE ? OR BookTitle LIKE ?" with "A%" and "C%".
    for (const QChar letter : letters) {
        tests.append(QStringLiteral("BookTitle LIKE ?"));
        query.params.append(QString(letter + QLatin1Char('%')));
    }
    // The letters reach the query only as bound parameters, never as SQL text.
    query.sql = QStringLiteral("SELECT * FROM qryBook WHERE ") +
                tests.join(QStringLiteral(" OR ")) + QStringLiteral(" ORDER BY BookTitle");
    return query;
}

Query inventory()
{
    return {QStringLiteral("SELECT * FROM qryLibraryInventory"), {}};
}

Query borrowers()
{
    return {QStringLiteral("SELECT * FROM qryStudent ORDER BY CourseName, StudentName ASC"), {}};
}

Query dueOn(const QDate& day)
{
    // Compares the stored due date reduced by dayOf with a single ISO day string.
    return {QStringLiteral("SELECT * FROM qryBarrowed WHERE %1 = ? ORDER BY Sort DESC")
                .arg(Dialect::dayOf(QStringLiteral("DateDue"))),
            {day.toString(Qt::ISODate)}};
}

Query borrowedBetween(const QDate& from, const QDate& to)
{
    // The column names are qualified with their view, matching the view in FROM.
    return {QStringLiteral("SELECT * FROM qryBarrowed WHERE %1 BETWEEN ? AND ? ORDER BY Sort DESC")
                .arg(Dialect::dayOf(QStringLiteral("qryBarrowed.DateBarrowed"))),
            span(from, to)};
}

Query returnedBetween(const QDate& from, const QDate& to)
{
    return {QStringLiteral("SELECT * FROM qryReturned WHERE %1 BETWEEN ? AND ? ORDER BY Sort DESC")
                .arg(Dialect::dayOf(QStringLiteral("qryReturned.DateRetured"))),
            span(from, to)};
}

Query finesBetween(const QDate& from, const QDate& to)
{
    // Rows need both a positive total fine and a return day inside the range.
    return {QStringLiteral("SELECT * FROM qryStudentWithFines WHERE "
                           "qryStudentWithFines.TotalFines > 0 AND %1 BETWEEN ? AND ? "
                           "ORDER BY CourseName, StudentName ASC")
                .arg(Dialect::dayOf(QStringLiteral("qryStudentWithFines.DateRetured"))),
            span(from, to)};
}

} // namespace ReportQueries
