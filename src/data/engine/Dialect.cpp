#include "data/engine/Dialect.h"

#include "data/engine/Connection.h"
#include "data/engine/DbError.h"

namespace Dialect {

QString name(const QString& name)
{
    // Brackets, not double quotes: SQLite reads an unknown "name" as a text literal, which
    // would turn a mistyped column into a silent mismatch.
    if (name.contains(QLatin1Char(']')))
        throw DbError::invalidCriterion(name);
    return QLatin1Char('[') + name + QLatin1Char(']');
}

QString dayOf(const QString& expression)
{
    return QStringLiteral("date(") + expression + QLatin1Char(')');
}

namespace {
bool onServer(const Connection& connection)
{
    return connection.kind() == Connection::Kind::Server;
}
} // namespace

QString daysUntilBound(const Connection& connection, const QString& expression)
{
    return onServer(connection)
               ? QStringLiteral("(CAST(? AS date) - CAST(%1 AS date))").arg(expression)
               : QStringLiteral("CAST(julianday(?) - julianday(%1) AS INTEGER)").arg(expression);
}

QString larger(const Connection& connection, const QString& a, const QString& b)
{
    return QStringLiteral("%1(%2, %3)")
        .arg(onServer(connection) ? QStringLiteral("GREATEST") : QStringLiteral("max"), a, b);
}

QString smaller(const Connection& connection, const QString& a, const QString& b)
{
    return QStringLiteral("%1(%2, %3)")
        .arg(onServer(connection) ? QStringLiteral("LEAST") : QStringLiteral("min"), a, b);
}

QString writeOrder(const Connection& connection)
{
    // A server has no row number; a row's place in its table follows the order of writing
    // for these tables, whose rows are seldom changed.
    return connection.kind() == Connection::Kind::Server ? QStringLiteral("ctid")
                                                         : QStringLiteral("rowid");
}

qint64 lastInsertedKey(Connection& connection)
{
    return connection.lastInsertRowId();
}

} // namespace Dialect
