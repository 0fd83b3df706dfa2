#pragma once

#include <QDateTime>
#include <QString>

#include <memory>

class Connection;
class QTemporaryFile;

// Putting a backup in the library file's place: every check on a staged copy first, so a
// file that fails one changes nothing, then one rename.
namespace Restore {

// The check a backup failed, in the order they are made.
enum class Check { Readable, Password, Library, Whole, Version };

struct Refused {
    Check check;
    QString message; // names the file and what is wrong with it
};

// A checked copy of a backup beside the library file, encrypted with the library's key and
// brought up to this program's version; removed unless it is put in place.
class Staged {
public:
    explicit Staged(std::unique_ptr<QTemporaryFile> file);
    ~Staged();
    Staged(Staged&&) noexcept;
    QString path() const;

private:
    friend QString replace(Connection&, const QString&, Staged&, const QDateTime&);
    std::unique_ptr<QTemporaryFile> m_file;
};

// Checks `backup` on a copy beside `databasePath`: that it opens with `key` (or, for a backup
// made before the password changed, with `backupPassword`, after which the copy takes `key`),
// that it is this program's library, that every page reads whole and that its version is one
// this program knows. Throws Refused, or DbError when the copy cannot be written (a full
// disk told as such, with the library's folder).
Staged stage(const QString& backup, const QString& databasePath, const QString& key,
             const QString& backupPassword = {});

// Puts the staged copy in the library file's place. `connection` holds the library when it
// opens (it is closed afterwards); a missing or unreadable file is replaced without. The file
// as it was is first copied byte for byte into the backups folder, under the file's exclusive
// lock when it opens, as MasterFile-before-restore-2026-12-13-113000.mdb by `when`, with -2,
// -3, ... after a name another restore took: a safety copy is never replaced. Returns its path
// (empty when there was no file). Throws DbError, with the library as it was, when it cannot
// be done; a full disk is told as such, with its folder.
QString replace(Connection& connection, const QString& databasePath, Staged& staged,
                const QDateTime& when = QDateTime::currentDateTime());

} // namespace Restore
