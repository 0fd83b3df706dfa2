#include "UsersLog.h"

#include "Connection.h"

namespace UsersLog {

qint64 logIn(Connection& connection, const QString& librarianId, const QDateTime& at)
{
    connection.execute(
        QStringLiteral("INSERT INTO tblUsersLog (LibrarianID, [Log-in]) VALUES (?, ?)"),
        {librarianId, at});
    return connection.lastInsertRowId();
}

void logOut(Connection& connection, qint64 row, const QDateTime& at)
{
    connection.execute(QStringLiteral("UPDATE tblUsersLog SET [Log-out] = ? WHERE Sort = ?"),
                       {at, row});
}

void clear(Connection& connection) { connection.execute(QStringLiteral("DELETE FROM tblUsersLog")); }

Query month(int month, int year)
{
    return {QStringLiteral("SELECT * FROM qryUsersLog WHERE Month = ? AND Year = ? ORDER BY Sort ASC"),
            {month, year}};
}

} // namespace UsersLog
