/*
 * Records where each of the three lookup lists is stored and which table refers to its entries,
 * and builds SQL from those names. remove checks and deletes inside one transaction, so no row can
 * start referring to an entry between the check and the delete.
 */
#include "Lookups.h"

#include "Connection.h"
#include "Dialect.h"
#include "Rows.h"

namespace Lookups {

const Table& table(Kind kind)
{
    // Built once on first use and returned by reference, so the reference stays valid.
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
        // Level breaks out to the final return, so every path returns a table.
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

bool inUse(Connection& connection, Kind kind, int index)
{
    const Table& t = table(kind);
    // Rows::exists gets a table and condition, for a category "tblBooks WHERE Category = ?".
    return Rows::exists(connection,
                        t.usedByTable + QStringLiteral(" WHERE ") + t.usedByColumn +
                            QStringLiteral(" = ?"),
                        {index});
}

Outcome remove(Connection& connection, Kind kind, int index)
{
    Transaction transaction(connection);
    // Returning here leaves the transaction to roll back in its destructor, changing nothing.
    if (inUse(connection, kind, index))
        return Outcome::InUse;
    // No row deleted means the entry was already gone; the throw rolls back as well.
    if (connection.execute(QStringLiteral("DELETE FROM ") + table(kind).table +
                               QStringLiteral(" WHERE ") + Dialect::name(QStringLiteral("Index")) +
                               QStringLiteral(" = ?"),
                           {index}) == 0)
        throw DbError::rowGone();
    transaction.commit();
    return Outcome::Done;
}

} // namespace Lookups
