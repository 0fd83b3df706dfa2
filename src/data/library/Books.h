#pragma once

#include <QDate>
#include <QString>

#include <optional>

class Connection;

// A row of the catalogue as the book editor shows it. A null text, an invalid date or an
// empty number is a column with no value.
struct Book {
    QString bookNo;
    QString isbn;
    QString author;
    QString title;
    std::optional<int> category;
    QString yearPublished;
    QDate dateArrived;
    std::optional<double> price;
    std::optional<qint32> qty;
};

// The catalogue's writes. Each runs in its own transaction and re-checks its rule inside it;
// a book that another desk deleted meanwhile throws DbError, as any failure of the engine does.
namespace Books {

enum class Outcome {
    Done,
    NumberTaken, // another book already has the number
    InUse,       // a copy is still out
};

// The book list, in title order.
QString listQuery();
// The books with no copy on the shelf (each is out or held for a reader), in title order:
// those a borrower may reserve.
QString noCopyOnShelfQuery();

std::optional<Book> load(Connection& connection, const QString& bookNo);
bool exists(Connection& connection, const QString& bookNo);
bool hasCopyOut(Connection& connection, const QString& bookNo);
// A copy is neither out nor held for a reader.
bool hasCopyOnShelf(Connection& connection, const QString& bookNo);

Outcome add(Connection& connection, const Book& book);
// A changed number carries the book's loans along.
Outcome modify(Connection& connection, const QString& bookNo, const Book& book);
// A book with a copy out would leave a loan that can never be returned.
Outcome remove(Connection& connection, const QString& bookNo);

} // namespace Books
