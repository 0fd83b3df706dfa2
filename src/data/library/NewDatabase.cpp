/*
 * Builds new library databases. initialize lays down the schema and the first rows; createFile
 * builds an encrypted file in a staging location and moves it into place only when filling it
 * succeeded. The two server and file helpers check that a server database is empty and delete an
 * old database file along with its journal.
 */
#include "data/library/NewDatabase.h"

#include "data/engine/Connection.h"
#include "data/engine/DbError.h"
#include "data/library/PasswordHash.h"
#include "data/safekeeping/StagedFile.h"
#include "data/schema/Schema.h"

#include <QFile>
#include <QFileInfo>

namespace NewDatabase {

void initialize(Connection& connection, const Options& options)
{
    // The schema is created before the transaction that writes the first rows.
    Schema::create(connection);
    Transaction transaction(connection);
    connection.execute(
        QStringLiteral(
            "INSERT INTO tblLibrarySetup (InstitutionName, InstitutionAddress) VALUES (?, ?)"),
        {options.institution, options.address});
    // Contact fields get placeholders for the administrator to replace in the librarian editor.
    connection.execute(
        QStringLiteral("INSERT INTO tblLibrarian (LibrarianID, Name, ContactNo, Address, "
                       "[City/Town], [State/Province], ZipCode, UserName, Password, Admin) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 1)"),
        {options.adminId, QStringLiteral("Administrator"), QStringLiteral("-"), options.address,
         QStringLiteral("-"), QStringLiteral("-"), 1000, options.adminUser,
         PasswordHash::hash(options.adminPassword)});
    transaction.commit();
}

Creation createFile(const QString& path, const QString& password, bool replace,
                    const std::function<void(Connection&)>& fill)
{
    StagedFile staged(path);
    // When the staged file cannot be made, nothing is opened and the staging error is returned.
    if (!staged.create())
        return {Made::Failed, staged.error()};
    try {
        // An empty file is an empty database; the key set first encrypts all that is written.
        Connection connection;
        // The connection lives only inside this block, so it goes out of scope before the staged
        // file is placed.
        connection.open(staged.path(), password);
        fill(connection);
    } catch (const DbError& error) {
        // A database error is reported as its description followed by its number in parentheses,
        // and the staged file is never placed.
        return {Made::Failed,
                QStringLiteral("%1 (%2)").arg(error.description()).arg(error.number())};
    }
    // Without replace, an existing target gives TargetTaken; a failed move returns the staging
    // error.
    switch (staged.place(replace)) {
    case StagedFile::Placement::Placed:
        return {Made::Done, {}};
    case StagedFile::Placement::TargetTaken:
        return {Made::TargetTaken, {}};
    case StagedFile::Placement::Failed:
        break;
    }
    return {Made::Failed, staged.error()};
}

QStringList existingTables(Connection& server)
{
    QStringList tables;
    // The relkind letters are PostgreSQL's ordinary, partitioned and foreign tables, views and
    // materialized views. Schemas named information_schema or starting with pg_ are system schemas
    // and are skipped.
    Statement found(server,
                    QStringLiteral("SELECT c.relname FROM pg_class c JOIN pg_namespace n ON "
                                   "n.oid = c.relnamespace WHERE c.relkind IN ('r', 'p', 'v', "
                                   "'m', 'f') AND n.nspname <> 'information_schema' AND "
                                   "left(n.nspname, 3) <> 'pg_' ORDER BY c.relname"));
    while (found.step())
        tables << found.value(0).toString();
    return tables;
}

bool removeFile(const QString& databasePath)
{
    const QString journal = databasePath + QStringLiteral("-journal");
    // The journal goes first: if it cannot be removed, false is returned and the database is left
    // untouched. A path with neither file counts as removed.
    if (QFileInfo::exists(journal) && !QFile::remove(journal))
        return false;
    return !QFileInfo::exists(databasePath) || QFile::remove(databasePath);
}

} // namespace NewDatabase
