#pragma once

#include <QString>

#include <stdexcept>

// The database password cannot be had: the message names the settings file and the key.
class SettingsError : public std::runtime_error {
public:
    explicit SettingsError(const QString& message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

// Where the database lives and the password that opens it. The password is a setting
// (ostrel-shelvane.ini, key database/password), which the environment variable
// OSTREL_DB_PASSWORD overrides; it is never written in the code. The key database/url names a
// PostgreSQL server that several desks share, in place of the file.
namespace Settings {

QString programFolder();
// The user's own folders, for a library that is not portable: $XDG_DATA_HOME/ostrel-shelvane
// holds the database, $XDG_CONFIG_HOME/ostrel-shelvane the settings file with its key.
QString userDataFolder();
QString userConfigFolder();
// The library when no --database names one: MasterFile.mdb beside the program when it is
// there or the settings file beside it names a server (a portable folder), else MasterFile.mdb
// in the user's data folder.
QString databasePath(const QString& programFolder = Settings::programFolder());
// ostrel-shelvane.ini beside the database, or in the user's config folder for a database in
// the user's data folder.
QString settingsPath(const QString& databasePath);
// Whether a --database value names a PostgreSQL server (postgresql://user@host/name) rather
// than a file.
bool isServerUrl(const QString& text);
// Throws SettingsError when neither the environment nor the settings file gives a password.
QString databasePassword(const QString& databasePath);

// True when OSTREL_DB_PASSWORD gives the password, so no settings file holds it.
bool passwordFromEnvironment();
// A new password not yet known to open the file (database/pending-password): a change of the
// file's key writes it first, so that a crash at any moment leaves one of the two opening
// the file. Empty when none is pending or the environment gives the password.
QString pendingPassword(const QString& databasePath);
// Whether the settings file beside the database can be rewritten in place.
bool settingsWritable(const QString& databasePath);
// The pending password written, or dropped when `password` is empty; false when the file
// cannot be written.
bool setPendingPassword(const QString& databasePath, const QString& password);
// The pending password becomes database/password; false when the file cannot be written.
bool takePendingPassword(const QString& databasePath);
// Whether the settings file gives a database password (the environment aside).
bool hasDatabasePassword(const QString& databasePath);
// Writes database/password, making the settings file (readable by its owner only) and its
// folder when missing. Throws SettingsError naming the file when it cannot be written.
void setDatabasePassword(const QString& databasePath, const QString& password);

// The server's URL under database/url; empty when the settings give none and the file is used.
QString serverUrl(const QString& databasePath);
// The server's password: database/password where the same file gives database/url (else it
// is a file's key), overridden by the environment as the file's is. It may be empty, which
// leaves it to the client library's password file or environment.
QString serverPassword(const QString& databasePath);

// How many automatic copies the backups folder keeps: backup/keep, 10 when not set or not a
// number of at least 1.
int backupsKept(const QString& databasePath);

} // namespace Settings
