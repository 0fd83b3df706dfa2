/*
 * Checks a backup and then swaps it in. stage copies the backup to a temporary file beside the
 * library and throws Refused at the first check that fails; otherwise it rekeys and upgrades the
 * copy. The returned Staged owns that file, which its QTemporaryFile deletes when Staged goes.
 * replace then takes an exclusive lock when the library opens and keeps the old file under a free
 * safety name. It gives the copy the library's permissions and renames it over the library,
 * turning off the deletion only after that rename succeeded.
 */
#include "data/safekeeping/Restore.h"

#include "data/engine/Connection.h"
#include "data/engine/DbError.h"
#include "data/safekeeping/Backup.h"
#include "data/safekeeping/FileSync.h"
#include "data/schema/Schema.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryFile>

#include <cerrno>

#include <sqlcipher/sqlite3.h>

namespace Restore {

namespace {

// Every page of an encrypted file has this size; a file cut anywhere else is not whole.
constexpr qint64 PageSize = 1024;

Refused refused(Check check, const QString& message)
{
    return Refused{check, message};
}

// The library's folder has no room for what a restore writes there.
DbError noRoomBeside(const QString& databasePath, qint64 needed)
{
    // The size is written with the C locale in powers of 1024 with one decimal, so 1536 bytes
    // reads as 1.5 KB in any language.
    return DbError(
        DbError::Kind::Database, SQLITE_FULL,
        QCoreApplication::translate("Restore", "The disk that holds %1 is full. The backup (%2) "
                                               "does not fit beside the library, so nothing was "
                                               "changed; make room there and try again.")
            .arg(QDir::toNativeSeparators(QFileInfo(databasePath).absolutePath()),
                 QLocale::c().formattedDataSize(needed, 1, QLocale::DataSizeTraditionalFormat)));
}

// The bytes of `backup` under a temporary name beside the library, readable by the owner only.
std::unique_ptr<QTemporaryFile> copyBeside(const QString& backup, const QString& databasePath)
{
    // Taken before copying, because the full-disk message reports how much room the copy needed.
    const qint64 size = QFileInfo(backup).size();
    // Keeping the copy in the library's own folder keeps it on the same file system, where the
    // final rename can work; QTemporaryFile turns XXXXXX into a unique part.
    auto staged = std::make_unique<QTemporaryFile>(QFileInfo(databasePath).absoluteFilePath() +
                                                   QStringLiteral(".XXXXXX.part"));
    // Cleared so that a stale error number from earlier code is not taken for a full disk after a
    // failed open.
    errno = 0;
    if (!staged->open()) {
        if (FileSync::Error{errno, {}}.noRoom())
            throw noRoomBeside(databasePath, size);
        throw DbError(DbError::Kind::Database, SQLITE_CANTOPEN,
                      QCoreApplication::translate("Restore", "No copy can be written beside %1: %2")
                          .arg(databasePath, staged->errorString()));
    }
    FileSync::Error error;
    if (!FileSync::copyBytes(backup, *staged, &error)) {
        if (error.noRoom())
            throw noRoomBeside(databasePath, size);
        throw refused(Check::Readable,
                      QCoreApplication::translate("Restore", "%1 cannot be read: %2")
                          .arg(backup, error.text));
    }
    // Closed so the Connection can open it by name; the QTemporaryFile still owns the file and
    // deletes it unless told otherwise.
    staged->close();
    return staged;
}

// The staged copy opened with the library's key, or with the backup's own password.
bool openStaged(Connection& copy, const QString& path, const QString& backup, const QString& key,
                const QString& backupPassword)
{
    // The library's key is tried first, then the backup's password, and an empty one is skipped.
    // SQLITE_NOTADB counts as a wrong key and moves on to the next; any other error counts as a
    // damaged file. The result is true only when the copy opened with a password other than the
    // key.
    for (const QString& password : {key, backupPassword}) {
        if (password.isEmpty())
            continue;
        try {
            copy.open(path, password);
            return password != key;
        } catch (const DbError& error) {
            if (error.number() != SQLITE_NOTADB)
                throw refused(Check::Whole,
                              QCoreApplication::translate("Restore", "%1 cannot be read (%2).")
                                  .arg(backup, error.description()));
        }
    }
    throw refused(Check::Password,
                  backupPassword.isEmpty()
                      ? QCoreApplication::translate(
                            "Restore", "%1 does not open with the database password. If it was "
                                       "made before the password was changed, give the password "
                                       "it was made with.")
                            .arg(backup)
                      : QCoreApplication::translate(
                            "Restore", "%1 opens with neither the database password nor the "
                                       "password given.")
                            .arg(backup));
}

} // namespace

Staged::Staged(std::unique_ptr<QTemporaryFile> file)
    : m_file(std::move(file))
{}

// Defined here, where QTemporaryFile is a complete type, as std::unique_ptr needs for its deleter.
Staged::~Staged() = default;
Staged::Staged(Staged&&) noexcept = default;

QString Staged::path() const
{
    return m_file->fileName();
}

Staged stage(const QString& backup, const QString& databasePath, const QString& key,
             const QString& backupPassword)
{
    const QFileInfo file(backup);
    if (!file.isFile() || !file.isReadable())
        throw refused(Check::Readable,
                      QCoreApplication::translate("Restore", "%1 cannot be read.").arg(backup));
    // Resolves links and relative parts on both sides, so another name for the library is caught;
    // a library path that does not exist resolves to empty and never matches an existing backup.
    if (file.canonicalFilePath() == QFileInfo(databasePath).canonicalFilePath())
        throw refused(Check::Readable,
                      QCoreApplication::translate(
                          "Restore", "%1 is the library file itself; choose a backup of it.")
                          .arg(backup));
    {
        QFile header(backup);
        // A plain SQLite file starts with this 16-byte header, its terminating zero included; an
        // encrypted file's first bytes are not that text.
        if (header.open(QIODevice::ReadOnly) &&
            header.read(16) == QByteArray("SQLite format 3", 16))
            throw refused(Check::Library, QCoreApplication::translate(
                                              "Restore", "%1 is an unencrypted database, not a "
                                                         "library file of Ostrel Shelvane.")
                                              .arg(backup));
    }
    // For example, 3072 bytes (three pages) passes, while 3000 bytes leaves 952 over and is
    // refused; an empty file is refused too.
    if (file.size() == 0 || file.size() % PageSize != 0)
        throw refused(Check::Whole,
                      QCoreApplication::translate(
                          "Restore", "%1 is not whole: it ends part way through a page (%2 "
                                     "bytes). It may have been cut short while it was copied.")
                          .arg(backup)
                          .arg(file.size()));

    // From here on any throw destroys Staged and with it the temporary file, so a refused backup
    // leaves nothing beside the library.
    Staged staged(copyBeside(backup, databasePath));
    Connection copy;
    const bool ownPassword = openStaged(copy, staged.path(), backup, key, backupPassword);
    QString newer;
    try {
        // A file that is not ours is refused at once. Any other error, such as a newer version, is
        // kept in newer and reported only after the integrity check, so damage is told first.
        Schema::readableVersion(copy);
    } catch (const DbError& error) {
        if (error.number() == SQLITE_NOTADB)
            throw refused(Check::Library,
                          QCoreApplication::translate(
                              "Restore", "%1 is not a library file of Ostrel Shelvane.")
                              .arg(backup));
        newer = error.description(); // told after the pages are read
    }
    const QString verdict = Backup::integrity(copy, false);
    if (verdict != QLatin1String("ok"))
        throw refused(Check::Whole, QCoreApplication::translate("Restore", "%1 is damaged: %2")
                                        .arg(backup, verdict.section(QLatin1Char('\n'), 0, 0)));
    if (!newer.isEmpty())
        throw refused(Check::Version, QStringLiteral("%1: %2").arg(backup, newer));
    try {
        // A copy opened with the backup's own password takes the library's key before upgrading,
        // so the file put in place opens as the library did.
        if (ownPassword)
            copy.changeKey(key);
        Schema::upgrade(copy);
    } catch (const DbError& error) {
        // The low byte of an extended SQLite result code is its primary code, so every variant of
        // SQLITE_FULL counts as a full disk.
        if ((error.number() & 0xff) == SQLITE_FULL)
            throw noRoomBeside(databasePath, file.size());
        throw refused(Check::Version, QCoreApplication::translate(
                                          "Restore", "%1 could not be brought up to date: %2")
                                          .arg(backup, error.description()));
    }
    copy.close();
    return staged;
}

QString replace(Connection& connection, const QString& databasePath, Staged& staged,
                const QDateTime& when)
{
    const QString journal = databasePath + QStringLiteral("-journal");
    // With no library file there is nothing to keep: no safety copy is made and the returned path
    // is empty.
    const bool keepsSafety = QFileInfo::exists(databasePath);
    const QString folder = keepsSafety ? Backup::madeFolderFor(databasePath) : QString();
    // A name of its own even for two restores in the same second, never one over the other.
    const QString stem =
        QDir(folder).filePath(QFileInfo(databasePath).completeBaseName() +
                              when.toString(QStringLiteral("-'before-restore'-yyyy-MM-dd-HHmmss")));
    // safetyName(1) is the stem plus ".mdb" and safetyName(2) is the stem plus "-2.mdb";
    // copyToFreeName takes the first of these that no file has.
    const auto safetyName = [&](int n) -> QString {
        return stem + (n > 1 ? QStringLiteral("-%1").arg(n) : QString()) + QStringLiteral(".mdb");
    };
    QString safety;
    // With the file's exclusive lock no other connection is half way through a write, so no
    // journal of the old file is there to be played into the new one. A file that does not
    // open has no lock to take; its journal goes with the safety copy.
    const bool locked = connection.isOpen();
    // The transaction is held only for its lock: nothing is written in it, and the ROLLBACK after
    // the lambda ends it.
    if (locked)
        connection.execute(QStringLiteral("BEGIN EXCLUSIVE"));
    QString why; // empty when done
    // `noRoom` is the whole sentence for a full disk, with %1 for the folder `where`.
    const auto failed = [&](const FileSync::Error& error, const QString& where,
                            const QString& noRoom) {
        why = error.noRoom() ? noRoom.arg(QDir::toNativeSeparators(where))
                             : QCoreApplication::translate(
                                   "Restore", "%1 could not be replaced: %2. Nothing was restored.")
                                   .arg(databasePath, error.text);
    };
    // Failures are recorded in why rather than thrown, and the lambda returns at the first one, so
    // the ROLLBACK below always runs before an error leaves.
    [&] {
        FileSync::Error error;
        if (keepsSafety) {
            safety = FileSync::copyToFreeName(databasePath, safetyName, &error);
            if (safety.isEmpty())
                return failed(error, folder,
                              QCoreApplication::translate(
                                  "Restore", "The disk that holds %1 is full. The library as it "
                                             "is could not be kept there, so nothing was "
                                             "restored; make room there and try again."));
        }
        // With the lock held, any journal still present is refused. Without the lock, the journal
        // is moved to the safety name plus "-journal", and a failed move is refused. That failure
        // carries error number 0, so noRoom is false and the general message is used.
        if (QFileInfo::exists(journal) &&
            (locked || !QFile::rename(journal, safety + QStringLiteral("-journal"))))
            return failed(
                {0, QCoreApplication::translate("Restore", "a write to it is not finished")}, {},
                {});
        // The library keeps who may open it; the copy was its owner's only until now.
        if (keepsSafety)
            QFile::setPermissions(staged.path(), QFile::permissions(databasePath));
        // When FileSync::putInPlace fails, the library stays as it was, and only the message is
        // recorded.
        if (!FileSync::putInPlace(staged.path(), databasePath, FileSync::Existing::Replace, &error))
            failed(error, QFileInfo(databasePath).absolutePath(),
                   QCoreApplication::translate("Restore",
                                               "The disk that holds %1 is full. The backup could "
                                               "not be put in the library's place, so nothing was "
                                               "restored; make room there and try again."));
    }();
    if (locked)
        connection.execute(QStringLiteral("ROLLBACK"));
    if (!why.isEmpty())
        throw DbError(DbError::Kind::Database, SQLITE_CANTOPEN, why);
    // The copy now carries the library's name; auto-removal is turned off so the QTemporaryFile no
    // longer tries to delete it when Staged goes.
    staged.m_file->setAutoRemove(false);
    connection.close();
    return safety;
}

} // namespace Restore
