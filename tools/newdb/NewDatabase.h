#pragma once

#include <QString>
#include <QStringList>

class Connection;

// What a fresh library database holds before anyone has used it, in a file or on a server: the
// schema, the one setup row and an administrator who can log in and create the other accounts.
namespace NewDatabase {

struct Options {
    QString institution = QStringLiteral("Shelvane Community High School");
    QString address = QStringLiteral("12 Library Lane, Northfield");
    QString adminId = QStringLiteral("ADMIN-001");
    QString adminUser = QStringLiteral("pexil");
    QString adminPassword = QStringLiteral("pexil");
};

// Writes everything into an empty, open database. The administrator's password is stored
// only as its Argon2id hash.
void initialize(Connection& connection, const Options& options);

// The password for a new file at databasePath: the settings file beside it when there is
// one, else the one beside the tool (toolFolder); OSTREL_DB_PASSWORD overrides both.
// settingsFile tells which file was read (empty when the environment gave it). Throws
// SettingsError when that file gives no password.
QString password(const QString& databasePath, const QString& toolFolder,
                 QString* settingsFile = nullptr);

// Whether --database names a PostgreSQL server database (postgresql://user@host/name)
// rather than a file.
bool isServer(const QString& database);

// The tables and views a server database holds already; a new library goes only into one
// that holds none.
QStringList existingTables(Connection& server);

// Deletes a database file and the rollback journal SQLite would otherwise replay into the
// new file of the same name.
bool removeFile(const QString& databasePath);

} // namespace NewDatabase
