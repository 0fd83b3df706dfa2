/*
 * Sets up and inspects new library databases. `initialize` fills a freshly made schema with the
 * setup row and a first administrator. `password` finds which settings file supplies a new file's
 * key. `isServer` and `existingTables` tell whether a target is a server database and whether it
 * is still empty. `removeFile` clears a file together with its rollback journal.
 */
#include "NewDatabase.h"

#include "data/Connection.h"
#include "data/PasswordHash.h"
#include "data/Schema.h"
#include "data/Settings.h"

#include <QFile>
#include <QFileInfo>

namespace NewDatabase {

void initialize(Connection& connection, const Options& options)
{
    // The schema is created before the transaction opens, so the transaction covers only the two
    // inserts, which are committed together at the end.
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

QString password(const QString& databasePath, const QString& toolFolder, QString* settingsFile)
{
    QString source = Settings::settingsPath(databasePath);
    QString target = databasePath;
    if (!QFileInfo::exists(source)) {
        // When there is no settings file beside databasePath, both the file whose password is read
        // and the reported settings path switch to MasterFile.mdb in toolFolder.
        target = toolFolder + QStringLiteral("/MasterFile.mdb");
        source = Settings::settingsPath(target);
    }
    if (settingsFile)
        *settingsFile = qEnvironmentVariableIsEmpty("OSTREL_DB_PASSWORD") ? source : QString();
    return Settings::databasePassword(target);
}

bool isServer(const QString& database)
{
    // A plain, case-sensitive prefix test, so anything else is taken as a file path.
    return database.startsWith(QLatin1String("postgresql://")) ||
           database.startsWith(QLatin1String("postgres://"));
}

QStringList existingTables(Connection& server)
{
    QStringList tables;
    // Counts ordinary and partitioned tables, views, materialized views and foreign tables in
    // every schema except information_schema and those whose names start with pg_, sorted by name
    // so a caller can name the first few.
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
    // The journal goes first. If it cannot be removed, false is returned and the database file is
    // left untouched.
    if (QFileInfo::exists(journal) && !QFile::remove(journal))
        return false;
    // A database file that is already absent counts as removed, so this also returns true when
    // neither file exists.
    return !QFileInfo::exists(databasePath) || QFile::remove(databasePath);
}

} // namespace NewDatabase
