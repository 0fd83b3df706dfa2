#pragma once

#include <QString>
#include <QStringList>

#include <functional>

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

enum class Made { Done, TargetTaken, Failed };
struct Creation {
    Made made;
    QString error; // why it failed
};
// A new file built aside under the key and put at path only when whole; fill writes into the
// open, empty database. Without replace, a file found at path stays as it is (TargetTaken).
Creation createFile(const QString& path, const QString& password, bool replace,
                    const std::function<void(Connection&)>& fill);

// The tables and views a server database holds already; a new library goes only into one
// that holds none.
QStringList existingTables(Connection& server);

// Deletes a database file and the rollback journal SQLite would otherwise replay into the
// new file of the same name.
bool removeFile(const QString& databasePath);

} // namespace NewDatabase
