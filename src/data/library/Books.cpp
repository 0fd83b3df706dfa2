/*
 * Reads and writes the catalogue rows of tblBooks and hands out the SQL text of the book lists.
 * Single-row reads, existence checks and deletes all go through one KeyedTable keyed on BookNo.
 * add and modify each open a Transaction, check inside it that the number is free, then write the
 * nine columns in the order columnsOf gives them. The shelf checks compare a row's Qty with its
 * Barrowed and Held counts.
 */
#include "data/library/Books.h"

#include "data/engine/Connection.h"
#include "data/library/KeyedTable.h"
#include "data/library/Reservations.h"
#include "data/library/Rows.h"
#include "data/recordset/RecordSet.h"

namespace Books {

namespace {

// Shared by load, exists and remove, so each of them finds a row by BookNo in the same way.
const KeyedTable books(QStringLiteral("tblBooks"), QStringLiteral("BookNo"));

// The values follow the column order of the INSERT and UPDATE below; changing one order without
// the other writes values into the wrong columns. An empty optional or an invalid date becomes a
// null QVariant, so the column is stored as null.
QVariantList columnsOf(const Book& book)
{
    return {book.bookNo,
            book.isbn,
            book.author,
            book.title,
            Rows::orNull(book.category),
            book.yearPublished,
            book.dateArrived.isValid() ? QVariant(book.dateArrived) : QVariant(),
            Rows::orNull(book.price),
            Rows::orNull(book.qty)};
}

} // namespace

QString listQuery()
{
    return QStringLiteral("SELECT * FROM qryBook ORDER BY BookTitle ASC");
}

QString noCopyOnShelfQuery()
{
    // COALESCE counts a null Qty as 0. For example, Qty 3 with Barrowed 2 and Held 1 gives 0, so
    // the book is listed.
    return QStringLiteral("SELECT * FROM qryBook WHERE COALESCE(Qty, 0) - Barrowed - Held <= 0 "
                          "ORDER BY BookTitle ASC");
}

std::optional<Book> load(Connection& connection, const QString& bookNo)
{
    return books.load(connection, bookNo, [](const RecordSet& row) {
        Book book;
        book.bookNo = row.value(QStringLiteral("BookNo")).toString();
        book.isbn = row.value(QStringLiteral("ISBN")).toString();
        book.author = row.value(QStringLiteral("Author")).toString();
        book.title = row.value(QStringLiteral("BookTitle")).toString();
        book.category = Rows::optionalInt(row.value(QStringLiteral("Category")));
        book.yearPublished = row.value(QStringLiteral("YearPublished")).toString();
        book.dateArrived = Rows::date(row.value(QStringLiteral("DateArrived")));
        book.price = Rows::optionalDouble(row.value(QStringLiteral("Price")));
        book.qty = Rows::optionalInt(row.value(QStringLiteral("Qty")));
        return book;
    });
}

bool exists(Connection& connection, const QString& bookNo)
{
    return books.exists(connection, bookNo);
}

bool hasCopyOut(Connection& connection, const QString& bookNo)
{
    // A loan row with Returned = 0 counts as out. Returned loans stay in tblBarrowed and are
    // passed over.
    return Rows::exists(connection, QStringLiteral("tblBarrowed WHERE BookNo = ? AND Returned = 0"),
                        {bookNo});
}

bool hasCopyOnShelf(Connection& connection, const QString& bookNo)
{
    // A null Qty makes the comparison null rather than true, so such a book has no copy on the
    // shelf here either.
    return Rows::exists(connection,
                        QStringLiteral("tblBooks WHERE BookNo = ? AND Barrowed + Held < Qty"),
                        {bookNo});
}

Outcome add(Connection& connection, const Book& book)
{
    // The number check and the INSERT share one transaction, so another desk cannot take the
    // number between them.
    Transaction transaction(connection);
    if (exists(connection, book.bookNo))
        return Outcome::NumberTaken;
    connection.execute(QStringLiteral("INSERT INTO tblBooks (BookNo, ISBN, Author, BookTitle, "
                                      "Category, YearPublished, DateArrived, Price, Qty) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       columnsOf(book));
    transaction.commit();
    return Outcome::Done;
}

Outcome modify(Connection& connection, const QString& bookNo, const Book& book)
{
    Transaction transaction(connection);
    // Both the new number and the current one are passed, so a book that keeps its own number is
    // told apart from one that takes another book's number.
    if (Rows::keyTakenByAnother(connection, QStringLiteral("tblBooks"), QStringLiteral("BookNo"),
                                book.bookNo, bookNo))
        return Outcome::NumberTaken;
    // The WHERE key comes last, after the nine SET values, to match the ten ? marks.
    QVariantList values = columnsOf(book);
    values << bookNo;
    // The loans follow a changed number through the schema's trigger.
    if (connection.execute(QStringLiteral("UPDATE tblBooks SET BookNo = ?, ISBN = ?, Author = ?, "
                                          "BookTitle = ?, Category = ?, YearPublished = ?, "
                                          "DateArrived = ?, Price = ?, Qty = ? WHERE BookNo = ?"),
                           values) != 1)
        throw DbError::rowChanged();
    // This is reached only when exactly one row changed. Zero rows means the book was deleted or
    // renumbered since it was loaded, and DbError is thrown before the commit.
    transaction.commit();
    return Outcome::Done;
}

Outcome remove(Connection& connection, const QString& bookNo)
{
    // The callback runs inside KeyedTable::remove's transaction. A copy still out or a live
    // reservation keeps the row, and remove's false answer becomes InUse.
    return books.remove(connection, bookNo,
                        [&] {
                            return hasCopyOut(connection, bookNo) ||
                                   Reservations::bookHasLive(connection, bookNo);
                        })
               ? Outcome::Done
               : Outcome::InUse;
}

} // namespace Books
