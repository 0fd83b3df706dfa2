/*
 * Reads and writes librarian accounts in tblLibrarian and keeps at least one administrator.
 * Single-row load, exists and remove go through a KeyedTable keyed on LibrarianID. add, modify and
 * remove do their checks and their write inside one transaction. modify and remove refuse a change
 * that would take away the Admin right of the only administrator. The two column names holding a
 * slash go through Dialect::name before they are pasted into a statement.
 */
#include "data/library/Librarians.h"

#include "data/engine/Connection.h"
#include "data/engine/Dialect.h"
#include "data/library/KeyedTable.h"
#include "data/library/Rows.h"
#include "data/recordset/RecordSet.h"

namespace Librarians {

namespace {

const KeyedTable librarians(QStringLiteral("tblLibrarian"), QStringLiteral("LibrarianID"));
// These names contain a slash, so the INSERT and UPDATE pass them through Dialect::name, while
// load reads them from the record set by the plain name.
const QString CityColumn = QStringLiteral("City/Town");
const QString StateColumn = QStringLiteral("State/Province");

// Nine values in the order of the column lists below. The password hash, and for UPDATE the
// current ID, are appended after them.
QVariantList columnsOf(const Librarian& l)
{
    return {l.librarianId,           l.name,     l.contactNo, l.address, l.city, l.state,
            Rows::orNull(l.zipCode), l.userName, l.admin};
}

// Whether the account is the only one with the administrator's right.
bool isOnlyAdministrator(Connection& connection, const QString& librarianId)
{
    // Both must hold: the account has Admin set, and qryAdminCount counts one row. For example,
    // with two administrators the count is 2, so either of them may lose the right.
    return Rows::exists(connection,
                        QStringLiteral("tblLibrarian WHERE LibrarianID = ? AND Admin <> 0"),
                        {librarianId}) &&
           administratorCount(connection) == 1;
}

} // namespace

QString listQuery()
{
    return QStringLiteral("SELECT * FROM tblLibrarian ORDER BY Name ASC");
}

std::optional<Librarian> load(Connection& connection, const QString& librarianId)
{
    return librarians.load(connection, librarianId, [](const RecordSet& row) {
        const auto text = [&row](const char* column) {
            return row.value(QString::fromLatin1(column)).toString();
        };
        // A null ZipCode stays an empty optional instead of becoming 0.
        const QVariant zip = row.value(QStringLiteral("ZipCode"));
        return Librarian{text("LibrarianID"),
                         text("Name"),
                         text("ContactNo"),
                         text("Address"),
                         text("City/Town"),
                         text("State/Province"),
                         zip.isNull() ? std::nullopt : std::optional<qint64>(zip.toLongLong()),
                         text("UserName"),
                         row.value(QStringLiteral("Admin")).toBool()};
    });
}

std::optional<Account> findByUserName(Connection& connection, const QString& userName)
{
    // If several rows share the user name, only the first in writeOrder is returned.
    Statement row(connection,
                  QStringLiteral("SELECT LibrarianID, Password, Admin FROM tblLibrarian "
                                 "WHERE UserName = ? ORDER BY ") +
                      Dialect::writeOrder(connection) + QStringLiteral(" LIMIT 1"),
                  {userName});
    if (!row.step())
        return std::nullopt;
    return Account{row.value(0).toString(), row.value(1).toString(), row.value(2).toBool()};
}

bool exists(Connection& connection, const QString& librarianId)
{
    return librarians.exists(connection, librarianId);
}

void checkReadable(Connection& connection)
{
    // count(*) could be answered from an index alone; a column is read from each row.
    connection.scalar(QStringLiteral("SELECT count(Password) FROM tblLibrarian"));
}

int administratorCount(Connection& connection)
{
    return connection.scalar(QStringLiteral("SELECT count(*) FROM qryAdminCount")).toInt();
}

Outcome add(Connection& connection, const Librarian& librarian, const QString& passwordHash)
{
    Transaction transaction(connection);
    // The ID check and the INSERT share the transaction, so no other desk can take the ID between
    // them.
    if (exists(connection, librarian.librarianId))
        return Outcome::IdTaken;
    QVariantList values = columnsOf(librarian);
    values << passwordHash;
    connection.execute(QStringLiteral("INSERT INTO tblLibrarian (LibrarianID, Name, ContactNo, "
                                      "Address, %1, %2, ZipCode, UserName, Admin, Password) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                           .arg(Dialect::name(CityColumn), Dialect::name(StateColumn)),
                       values);
    transaction.commit();
    return Outcome::Done;
}

Outcome modify(Connection& connection, const QString& librarianId, const Librarian& librarian,
               const QString& passwordHash)
{
    Transaction transaction(connection);
    if (Rows::keyTakenByAnother(connection, QStringLiteral("tblLibrarian"),
                                QStringLiteral("LibrarianID"), librarian.librarianId, librarianId))
        return Outcome::IdTaken;
    // Only taking away the Admin right is checked. An account that keeps the right passes, even
    // when it is the only administrator.
    if (!librarian.admin && isOnlyAdministrator(connection, librarianId))
        return Outcome::OnlyAdministrator;
    QVariantList values = columnsOf(librarian);
    // The values are the nine columns, then the hash for the Password mark, then the current ID
    // for WHERE.
    values << passwordHash << librarianId;
    // An empty hash keeps the stored one: the editor leaves the box empty for "unchanged".
    if (connection.execute(QStringLiteral("UPDATE tblLibrarian SET LibrarianID = ?, Name = ?, "
                                          "ContactNo = ?, Address = ?, %1 = ?, %2 = ?, "
                                          "ZipCode = ?, UserName = ?, Admin = ?, "
                                          "Password = coalesce(nullif(?, ''), Password) "
                                          "WHERE LibrarianID = ?")
                               .arg(Dialect::name(CityColumn), Dialect::name(StateColumn)),
                           values) != 1)
        throw DbError::rowChanged();
    // This is reached only when exactly one row changed. Otherwise the account was deleted or
    // renumbered meanwhile, and DbError is thrown.
    transaction.commit();
    return Outcome::Done;
}

Outcome remove(Connection& connection, const QString& librarianId, const QString& ownId)
{
    // This is checked before any transaction: an account can never remove itself, whatever its
    // rights.
    if (librarianId == ownId)
        return Outcome::OwnAccount;
    // remove answers false only when the check held, so false maps to OnlyAdministrator.
    return librarians.remove(connection, librarianId,
                             [&] { return isOnlyAdministrator(connection, librarianId); })
               ? Outcome::Done
               : Outcome::OnlyAdministrator;
}

} // namespace Librarians
