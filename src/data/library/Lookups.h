#pragma once

#include "data/engine/Query.h"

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
// One entry, with the list's columns.
Query entryQuery(Kind kind, int index);

// An entry's texts; an empty description is stored as none. Equal names may stand in a list.
struct Entry {
    QString name;
    QString description; // courses only
};

enum class Outcome {
    Done,
    InUse, // a book or borrower refers to the entry
};
// The new entry's Index.
int add(Connection& connection, Kind kind, const Entry& entry);
// Throws DbError when the entry is gone.
void modify(Connection& connection, Kind kind, int index, const Entry& entry);
bool inUse(Connection& connection, Kind kind, int index);
// Throws DbError when the entry is gone.
Outcome remove(Connection& connection, Kind kind, int index);

} // namespace Lookups
