#pragma once

#include <QString>

class Connection;

// The library file's key as its settings give it, and a new key that a crash at any moment
// cannot lose: the settings keep the new password as pending before the file changes, and
// an open takes a pending password that opens the file.
namespace DatabaseKey {

// Opens the file with the password the settings (or OSTREL_DB_PASSWORD) give. A pending
// password that opens it becomes the settings' password; one that does not is dropped.
// Throws SettingsError or DbError as Connection::open does.
void open(Connection& connection, const QString& databasePath);

// The key for a new file at databasePath: OSTREL_DB_PASSWORD; else the one its settings file
// gives; else, beside a file named elsewhere, the one beside the tool (toolFolder); else a new
// random key written to its settings file, readable by the owner only. settingsFile tells
// which file gave or keeps it (empty when the environment gave it). Throws SettingsError when
// a settings file found gives none or cannot be written.
QString forNewFile(const QString& databasePath, const QString& toolFolder,
                   QString* settingsFile = nullptr);

// Why the open file's password cannot be changed here; empty when it can.
QString whyUnchangeable(const Connection& connection, const QString& databasePath);

// Encrypts the open file with `password` and rewrites its settings to give it. Throws
// DbError with the reason when it cannot be changed or the change failed; the file then
// still opens with the password its settings give.
void change(Connection& connection, const QString& databasePath, const QString& password);

} // namespace DatabaseKey
