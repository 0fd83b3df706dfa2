#pragma once

#include <QString>

class Connection;

// The three short lists books and borrowers refer to by number: categories, courses, levels.
namespace Lookups {

enum class Kind { Category, Course, Level };

// Where a list lives and who refers to its entries.
struct Table {
    QString table;
    QString nameColumn;
    QString descriptionColumn; // empty: the list has none
    QString usedByTable;       // rows that refer to an entry by its Index
    QString usedByColumn;
};
const Table& table(Kind kind);

// The entries in name order.
QString listQuery(Kind kind);

enum class Outcome {
    Done,
    InUse, // a book or borrower refers to the entry
};
bool inUse(Connection& connection, Kind kind, int index);
// Throws DbError when the entry is gone.
Outcome remove(Connection& connection, Kind kind, int index);

} // namespace Lookups
