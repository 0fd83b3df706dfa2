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
// (ostrel-shelvane.ini beside the database, key database/password), which the environment
// variable OSTREL_DB_PASSWORD overrides; it is never written in the code. The key
// database/url names a PostgreSQL server that several desks share, in place of the file.
namespace Settings {

QString programFolder();
QString databasePath(); // MasterFile.mdb in the program's folder
QString settingsPath(const QString& databasePath);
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
