/*
 * Reads the rows that the label and card printers need. A chosen list of keys is read through one
 * prepared statement rebound for each key, while the other choices use one filtered, ordered
 * statement. Book rows can be repeated once per copy. The institution name comes from the setup
 * row through LibrarySetup.
 */
#include "data/library/LabelRows.h"

#include "data/engine/Connection.h"
#include "data/engine/Dialect.h"
#include "data/library/LibrarySetup.h"

#include <algorithm>

namespace LabelRows {

namespace {

const QString BookColumns = QStringLiteral("SELECT BookNo, BookTitle, Author, Category, Qty "
                                           "FROM qryBook");
const QString CardColumns = QStringLiteral("SELECT StudentID, StudentName, CourseName, "
                                           "LevelName FROM qryStudent");
const QString CardOrder = QStringLiteral(" ORDER BY CourseName, LevelName, StudentName, "
                                         "StudentID");

// With perCopy set, the row is repeated Qty times, at least once, so a null or 0 Qty still prints
// one label. For example, Qty 3 gives three equal rows.
void appendBook(QList<BookLabelRow>& rows, const Statement& row, bool perCopy)
{
    const BookLabelRow book{row.value(0).toString(), row.value(1).toString(),
                            row.value(2).toString(), row.value(3).toString()};
    const int copies = perCopy ? std::max(1, row.value(4).toInt()) : 1;
    for (int copy = 0; copy < copies; ++copy)
        rows.append(book);
}

CardRow cardOf(const Statement& row)
{
    return {row.value(0).toString(), row.value(1).toString(), row.value(2).toString(),
            row.value(3).toString()};
}

} // namespace

QList<BookLabelRow> books(Connection& connection, const BookChoice& choice)
{
    QList<BookLabelRow> rows;
    if (choice.which == BookChoice::Which::These) {
        // The statement is prepared once with an empty key and rebound for each number, so the
        // rows follow the list's order. A number with no book adds nothing, and a number listed
        // twice is printed twice.
        Statement row(connection, BookColumns + QStringLiteral(" WHERE BookNo = ?"), {QString()});
        for (const QString& bookNo : choice.bookNumbers) {
            row.rebind({bookNo});
            if (row.step())
                appendBook(rows, row, choice.perCopy);
        }
        return rows;
    }
    QString sql = BookColumns;
    QVariantList params;
    if (choice.which == BookChoice::Which::ArrivedSince) {
        // The day part of DateArrived is compared with the ISO text of the date, so a book that
        // arrived on the since day itself is included.
        sql += QStringLiteral(" WHERE ") + Dialect::dayOf(QStringLiteral("DateArrived")) +
               QStringLiteral(" >= ?");
        params.append(choice.since.toString(Qt::ISODate));
    }
    Statement row(connection, sql + QStringLiteral(" ORDER BY BookNo"), params);
    while (row.step())
        appendBook(rows, row, choice.perCopy);
    return rows;
}

QList<CardRow> cards(Connection& connection, const CardChoice& choice)
{
    QList<CardRow> rows;
    if (choice.which == CardChoice::Which::These) {
        Statement row(connection, CardColumns + QStringLiteral(" WHERE StudentID = ?"),
                      {QString()});
        for (const QString& id : choice.studentIds) {
            row.rebind({id});
            if (row.step())
                rows.append(cardOf(row));
        }
        return rows;
    }
    // All adds no WHERE clause, while Course and Level filter on the bound name.
    QString sql = CardColumns;
    QVariantList params;
    if (choice.which == CardChoice::Which::Course) {
        sql += QStringLiteral(" WHERE CourseName = ?");
        params.append(choice.name);
    } else if (choice.which == CardChoice::Which::Level) {
        sql += QStringLiteral(" WHERE LevelName = ?");
        params.append(choice.name);
    }
    Statement row(connection, sql + CardOrder, params);
    while (row.step())
        rows.append(cardOf(row));
    return rows;
}

QString institutionName(Connection& connection)
{
    const std::optional<Institution> institution = LibrarySetup::load(connection);
    // When there is no setup row, the name is empty.
    return institution ? institution->InstitutionName : QString();
}

} // namespace LabelRows
