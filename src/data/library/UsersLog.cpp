/*
 * Log-ins are kept as one row per log-in, keyed by tblUsersLog's Sort column. logIn writes the row
 * and returns its key, and logOut later fills in the log-out time on that key. The month query
 * reads the rows back through qryUsersLog.
 */
#include "data/library/UsersLog.h"

#include "data/engine/Connection.h"
#include "data/engine/Dialect.h"

namespace UsersLog {

qint64 logIn(Connection& connection, const QString& librarianId, const QDateTime& at)
{
    connection.execute(QStringLiteral("INSERT INTO tblUsersLog (LibrarianID, %1) VALUES (?, ?)")
                           .arg(Dialect::name(QStringLiteral("Log-in"))),
                       {librarianId, at});
    // Must run right after the insert on the same connection, since the key read is the last one
    // inserted.
    return Dialect::lastInsertedKey(connection);
}

void logOut(Connection& connection, qint64 row, const QDateTime& at)
{
    // If the history was cleared meanwhile, no row matches and the update quietly changes nothing.
    connection.execute(QStringLiteral("UPDATE tblUsersLog SET %1 = ? WHERE Sort = ?")
                           .arg(Dialect::name(QStringLiteral("Log-out"))),
                       {at, row});
}

void clear(Connection& connection)
{
    connection.execute(QStringLiteral("DELETE FROM tblUsersLog"));
}

Query month(int month, int year)
{
    return {
        QStringLiteral("SELECT * FROM qryUsersLog WHERE Month = ? AND Year = ? ORDER BY Sort ASC"),
        {month, year}};
}

} // namespace UsersLog
