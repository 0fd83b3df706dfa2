/*
 * Maps each of the three lookup lists to its table, its columns and the table that refers to it,
 * and builds list, read, insert, update and delete statements from that mapping. Every function
 * first resolves its Kind through table(). add and modify share columnsOf, so their columns and
 * bound values stay in the same order. Removal is refused while any book or borrower still refers
 * to the entry.
 */
#include "data/library/Lookups.h"

#include "data/engine/Connection.h"
#include "data/engine/Dialect.h"
#include "data/library/KeyedTable.h"
#include "data/library/Rows.h"

namespace Lookups {

const Table& table(Kind kind)
{
    // The descriptors are built once, on first use; only courses have a description column.
    static const Table category{QStringLiteral("tblCategory"),
                                QStringLiteral("CategoryName"),
                                {},
                                QStringLiteral("tblBooks"),
                                QStringLiteral("Category")};
    static const Table course{QStringLiteral("tblCourse"), QStringLiteral("CourseName"),
                              QStringLiteral("CourseDescription"), QStringLiteral("tblStudent"),
                              QStringLiteral("Course")};
    static const Table level{QStringLiteral("tblLevel"),
                             QStringLiteral("LevelName"),
                             {},
                             QStringLiteral("tblStudent"),
                             QStringLiteral("Level")};
    switch (kind) {
    case Kind::Category:
        return category;
    case Kind::Course:
        return course;
    case Kind::Level:
        // Level, and any value outside the three kinds, falls through to the level list.
        break;
    }
    return level;
}

// The names below are this file's own, never typed by anyone.
QString listQuery(Kind kind)
{
    const Table& t = table(kind);
    return QStringLiteral("SELECT * FROM ") + t.table + QStringLiteral(" ORDER BY ") +
           t.nameColumn + QStringLiteral(" ASC");
}

namespace {

// Entries are keyed by their Index, a word the engine reserves.
QString indexColumn()
{
    // Dialect::name quotes the reserved word in the form the current engine accepts.
    return Dialect::name(QStringLiteral("Index"));
}

QString whereIndex()
{
    return QStringLiteral(" WHERE ") + indexColumn() + QStringLiteral(" = ?");
}

// The entry's columns and their values, in the same order.
QStringList columnsOf(const Table& t, const Entry& entry, QVariantList& values)
{
    // The name always comes first. For a course saved with an empty description, the columns are
    // CourseName and CourseDescription, and the values are the name and a null.
    QStringList columns{t.nameColumn};
    values << entry.name;
    if (!t.descriptionColumn.isEmpty()) {
        columns << t.descriptionColumn;
        values << (entry.description.isEmpty() ? QVariant() : QVariant(entry.description));
    }
    return columns;
}

} // namespace

Query entryQuery(Kind kind, int index)
{
    return {QStringLiteral("SELECT * FROM ") + table(kind).table + whereIndex(), {index}};
}

int add(Connection& connection, Kind kind, const Entry& entry)
{
    const Table& t = table(kind);
    QVariantList values;
    const QStringList columns = columnsOf(t, entry, values);
    Transaction transaction(connection);
    // One placeholder per column: two columns give "(CourseName, CourseDescription) VALUES (?,
    // ?)".
    connection.execute(
        QStringLiteral("INSERT INTO ") + t.table + QStringLiteral(" (") +
            columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
            QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
            QLatin1Char(')'),
        values);
    // The new key is read inside the transaction, before the commit, and narrowed to int.
    const int index = int(Dialect::lastInsertedKey(connection));
    transaction.commit();
    return index;
}

void modify(Connection& connection, Kind kind, int index, const Entry& entry)
{
    const Table& t = table(kind);
    QVariantList values;
    const QStringList columns = columnsOf(t, entry, values);
    values << index;
    Transaction transaction(connection);
    // Joining with " = ?, " and adding a final " = ?" gives "CourseName = ?, CourseDescription = ?
    // WHERE <Index> = ?"; the index was appended last to match.
    if (connection.execute(QStringLiteral("UPDATE ") + t.table + QStringLiteral(" SET ") +
                               columns.join(QStringLiteral(" = ?, ")) + QStringLiteral(" = ?") +
                               whereIndex(),
                           values) != 1)
        throw DbError::rowChanged(); // deleted at another desk since the list was read
    transaction.commit();
}

bool inUse(Connection& connection, Kind kind, int index)
{
    const Table& t = table(kind);
    // Any single referring row in the other table is enough to count the entry as in use.
    return Rows::exists(connection,
                        t.usedByTable + QStringLiteral(" WHERE ") + t.usedByColumn +
                            QStringLiteral(" = ?"),
                        {index});
}

Outcome remove(Connection& connection, Kind kind, int index)
{
    // The in-use test is passed to the keyed removal as a callback, and a false result from remove
    // becomes InUse.
    return KeyedTable(table(kind).table, indexColumn())
                   .remove(connection, index, [&] { return inUse(connection, kind, index); })
               ? Outcome::Done
               : Outcome::InUse;
}

} // namespace Lookups
