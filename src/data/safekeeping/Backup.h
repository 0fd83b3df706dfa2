#pragma once

#include "data/safekeeping/FileSync.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

class Connection;

// Copies of the library file: whole, encrypted with the file's own key, readable by their
// owner only, and consistent even while another desk writes.
namespace Backup {

// Why no copy of the library at `databasePath` may ever be written over `target`: it is the
// library itself, its journal, a settings file of it, or a file in its backups folder, by
// whatever name (a link, "..", a hard link). Empty when it may.
QString forbiddenTarget(const QString& databasePath, const QString& target);

using Existing = FileSync::Existing;

// What a copy reports as it goes, from 0 to 100: its bytes, then the check of what was written
// (which reports the same figure more than once). A window that shows it can stay painted.
using Progress = std::function<void(int percent)>;

// Writes a copy of the open file to `target`: its bytes as they are, encrypted, taken under
// a read lock (so never inside a transaction of `connection`). It is made under a temporary
// name beside the target, checked, synced and only then given the name, so `target` never
// holds half a copy. A file at `target` stays unless `existing` is Replace, and a forbidden target
// is refused either way. Old temporary files of this target that a kill left are removed first.
// Throws DbError (nothing at `target` changed) on any failure, also for a server database,
// whose own backups apply; a full disk is told as such, with its folder.
void copyTo(Connection& connection, const QString& target, Existing existing = Existing::Keep,
            const Progress& progress = {});

// The folder beside the database that keeps the automatic copies.
QString folderFor(const QString& databasePath);
// The same, made when missing and open to its owner only. Throws DbError when it cannot be.
QString madeFolderFor(const QString& databasePath);
// An automatic copy into that folder, named by `when` (MasterFile-2026-12-13-113000.mdb),
// checked as copyTo checks; then only the newest `keep` automatic copies stay. Files of any
// other name there are never removed. Returns the copy's path.
QString keepCopy(Connection& connection, const QString& databasePath, const QDateTime& when,
                 int keep, const Progress& progress = {});
// The same copy at the cost of its bytes: synced and named, but not yet read back, so every
// older copy stays until settleCopies has read it. The log-out sets its copy aside this way
// and the next start reads it back in the background.
QString setAsideCopy(Connection& connection, const QString& databasePath, const QDateTime& when,
                     const Progress& progress = {});
// When more than `keep` automatic copies are kept and the newest reads whole (`readsWhole`
// of its path), only the newest `keep` stay. A damaged library's copies so never push good
// ones out: false, and nothing removed, when the newest does not read whole.
bool settleCopies(const QString& databasePath, int keep,
                  const std::function<bool(const QString&)>& readsWhole);
// Whether the copy at `copyPath` opens with `key` and its pages read whole.
bool readsWhole(const QString& copyPath, const QByteArray& key);

// "ok", or what the engine finds wrong with the open file: every page and index read
// (PRAGMA integrity_check), or with `quick` the pages only.
QString integrity(Connection& connection, bool quick);
// The automatic copies in the backups folder, oldest first.
QStringList automaticCopies(const QString& databasePath);
// The newest automatic copy beside the database that opens with `key` and reads whole; empty
// when there is none.
QString newestGoodCopy(const QString& databasePath, const QByteArray& key);
// What to tell of a damaged library: the first of the engine's findings (`verdict`), then the
// newest good copy and how to put it back.
QString describeDamage(const QString& databasePath, const QString& verdict,
                       const QString& goodCopy);

// Removes the temporary files of copies and restores that a crash or a kill cut short (an
// hour old or more, so that one still being written is left alone): beside the library and
// in its backups folder.
void removeLeftovers(const QString& databasePath);
// The same for the temporary files of a copy to `target` (target.XXXXXX.part and its
// journal), and nothing else beside it.
void removeLeftoversOf(const QString& target);

// What to tell when the disk that holds `folder` is full.
QString diskFull(const QString& folder);

} // namespace Backup
