#pragma once

#include <QDateTime>
#include <QString>

class Connection;

// Copies of the library file: whole, encrypted with the file's own key, readable by their
// owner only, and consistent even while another desk writes.
namespace Backup {

// Writes a copy of the open file to `target`. It is made under a temporary name beside the
// target, checked, synced and only then given the name, so `target` never holds half a
// copy. Throws DbError (nothing at `target` changed) on any failure, also for a server
// database, whose own backups apply.
void copyTo(Connection& connection, const QString& target);

// The folder beside the database that keeps the automatic copies.
QString folderFor(const QString& databasePath);
// The same, made when missing and open to its owner only. Throws DbError when it cannot be.
QString madeFolderFor(const QString& databasePath);
// An automatic copy into that folder, named by `when`; then only the newest `keep` copies
// stay. Returns the copy's path.
QString keepCopy(Connection& connection, const QString& databasePath, const QDateTime& when,
                 int keep);

// "ok", or what the engine finds wrong with the open file: every page and index read
// (PRAGMA integrity_check), or with `quick` the pages only.
QString integrity(Connection& connection, bool quick);
// The newest automatic copy beside the database that opens with `key` and reads whole; empty
// when there is none.
QString newestGoodCopy(const QString& databasePath, const QByteArray& key);
// What to tell of a damaged library: the first of the engine's findings (`verdict`), then the
// newest good copy and how to put it back.
QString describeDamage(const QString& databasePath, const QString& verdict,
                       const QString& goodCopy);

// Removes the temporary files of copies and restores that a crash or a kill cut short (an
// hour old or more, so that one still being written is left alone).
void removeLeftovers(const QString& databasePath);

} // namespace Backup
