/*
 * Restores the library from a backup in two phases. stage checks the backup step by step: a
 * readable file that is not the library, not a plain SQLite file, and a whole number of pages. It
 * then copies the backup beside the library and opens the copy with the library key or the
 * backup's own password. Next it checks the schema version and integrity, rekeys and upgrades the
 * copy, and hands it back as a Staged. replace keeps a safety copy of the current library and
 * moves the staged file into its place. Every refusal is thrown as Refused, tagged with the Check
 * that failed.
 */
#include "Restore.h"

#include "Backup.h"
#include "Connection.h"
#include "DbError.h"
#include "FileSync.h"
#include "Schema.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sqlcipher/sqlite3.h>

namespace Restore {

namespace {

// Every page of an encrypted file has this size; a file cut anywhere else is not whole.
constexpr qint64 PageSize = 1024;

// Pairs the failed check with the text shown to the user; every refusal in stage is a throw of
// this value.
Refused refused(Check check, const QString& message)
{
    return Refused{check, message};
}

// The bytes of `backup` under a temporary name beside the library, readable by the owner only.
std::unique_ptr<QTemporaryFile> copyBeside(const QString& backup, const QString& databasePath)
{
    // The copy goes in the library's own folder under a unique name. QTemporaryFile fills in the
    // XXXXXX part.
    auto staged = std::make_unique<QTemporaryFile>(QFileInfo(databasePath).absoluteFilePath() +
                                                   QStringLiteral(".XXXXXX.part"));
    if (!staged->open())
        throw DbError(DbError::Kind::Database, SQLITE_CANTOPEN,
                      QStringLiteral("No copy can be written beside %1: %2")
                          .arg(databasePath, staged->errorString()));
    QString error;
    // All later opening, rekeying and upgrading happens on this copy, so the backup file itself is
    // never changed.
    if (!FileSync::copyBytes(backup, *staged, &error))
        throw refused(Check::Readable, QStringLiteral("%1 cannot be read: %2").arg(backup, error));
    // Closed so the connection can open it by name. The object stays alive, so the file is removed
    // when it is destroyed.
    staged->close();
    return staged;
}

// The staged copy opened with the library's key, or with the backup's own password.
bool openStaged(Connection& copy, const QString& path, const QString& backup, const QString& key,
                const QString& backupPassword)
{
    // The library key is tried first. Empty passwords are skipped, so with no backup password only
    // the key is tried.
    for (const QString& password : {key, backupPassword}) {
        if (password.isEmpty())
            continue;
        try {
            copy.open(path, password);
            // True means the copy opened with the backup's own password and has to be rekeyed to
            // the library key later.
            return password != key;
        } catch (const DbError& error) {
            // A wrong key shows up as SQLITE_NOTADB, so only that error moves on to the next
            // password. Any other error means the file cannot be read at all.
            if (error.number() != SQLITE_NOTADB)
                throw refused(
                    Check::Whole,
                    QStringLiteral("%1 cannot be read (%2).").arg(backup, error.description()));
        }
    }
    // Reached only when every non-empty password failed with SQLITE_NOTADB. The message depends on
    // whether a backup password was given.
    throw refused(Check::Password,
                  backupPassword.isEmpty()
                      ? QStringLiteral("%1 does not open with the database password. If it was "
                                       "made before the password was changed, give the password "
                                       "it was made with.")
                            .arg(backup)
                      : QStringLiteral("%1 opens with neither the database password nor the "
                                       "password given.")
                            .arg(backup));
}

} // namespace

Staged::Staged(std::unique_ptr<QTemporaryFile> file)
    : m_file(std::move(file))
{}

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
        throw refused(Check::Readable, QStringLiteral("%1 cannot be read.").arg(backup));
    // Canonical paths resolve links and relative parts, so the library is recognised under any
    // name it is given.
    if (file.canonicalFilePath() == QFileInfo(databasePath).canonicalFilePath())
        throw refused(
            Check::Readable,
            QStringLiteral("%1 is the library file itself; choose a backup of it.").arg(backup));
    {
        QFile header(backup);
        // A plain SQLite file begins with these 16 bytes, terminating zero included. An encrypted
        // file does not, so an unencrypted database is caught before any key is tried.
        if (header.open(QIODevice::ReadOnly) &&
            header.read(16) == QByteArray("SQLite format 3", 16))
            throw refused(Check::Library, QStringLiteral("%1 is an unencrypted database, not a "
                                                         "library file of Ostrel Shelvane.")
                                              .arg(backup));
    }
    // A file of 0 bytes is refused here. So is one of 5000 bytes, which is four pages of 1024 plus
    // 904. Both are refused before anything is copied.
    if (file.size() == 0 || file.size() % PageSize != 0)
        throw refused(Check::Whole,
                      QStringLiteral("%1 is not whole: it ends part way through a page (%2 "
                                     "bytes). It may have been cut short while it was copied.")
                          .arg(backup)
                          .arg(file.size()));

    // From here on, any throw that unwinds the function destroys the Staged and, with it, the
    // copy.
    Staged staged(copyBeside(backup, databasePath));
    Connection copy;
    const bool ownPassword = openStaged(copy, staged.path(), backup, key, backupPassword);
    QString newer;
    try {
        Schema::readableVersion(copy);
    } catch (const DbError& error) {
        // NOTADB at this point, after a key was accepted, is taken to mean the file is not a
        // library. Any other error is held in newer, so damage is reported ahead of a version
        // problem.
        if (error.number() == SQLITE_NOTADB)
            throw refused(
                Check::Library,
                QStringLiteral("%1 is not a library file of Ostrel Shelvane.").arg(backup));
        newer = error.description(); // told after the pages are read
    }
    const QString verdict = Backup::integrity(copy, false);
    // Anything other than the text ok refuses the backup, and only the first line of the verdict
    // is shown.
    if (verdict != QLatin1String("ok"))
        throw refused(Check::Whole, QStringLiteral("%1 is damaged: %2")
                                        .arg(backup, verdict.section(QLatin1Char('\n'), 0, 0)));
    if (!newer.isEmpty())
        throw refused(Check::Version, QStringLiteral("%1: %2").arg(backup, newer));
    try {
        // The rekey comes before the upgrade, so the upgraded copy already opens with the library
        // key. A failure in either step becomes a Version refusal.
        if (ownPassword)
            copy.changeKey(key);
        Schema::upgrade(copy);
    } catch (const DbError& error) {
        throw refused(Check::Version, QStringLiteral("%1 could not be brought up to date: %2")
                                          .arg(backup, error.description()));
    }
    // Closed so that replace can move the file. The returned Staged still owns the copy.
    copy.close();
    return staged;
}

QString replace(Connection& connection, const QString& databasePath, Staged& staged)
{
    // A rollback journal beside the library belongs to the old file, so it must not stay next to
    // the new one.
    const QString journal = databasePath + QStringLiteral("-journal");
    QString safety;
    // With no library file there is nothing to keep: safety stays empty, and replace returns it
    // empty. completeBaseName drops only the last suffix.
    if (QFileInfo::exists(databasePath))
        safety = QDir(Backup::madeFolderFor(databasePath))
                     .filePath(QFileInfo(databasePath).completeBaseName() +
                               QDateTime::currentDateTime().toString(
                                   QStringLiteral("-'before-restore'-yyyy-MM-dd-HHmmss")) +
                               QStringLiteral(".mdb"));
    // With the file's exclusive lock no other connection is half way through a write, so no
    // journal of the old file is there to be played into the new one. A file that does not
    // open has no lock to take; its journal goes with the safety copy.
    const bool locked = connection.isOpen();
    // The exclusive transaction is held across the copy and the swap. It is rolled back afterwards
    // because nothing is written through it.
    if (locked)
        connection.execute(QStringLiteral("BEGIN EXCLUSIVE"));
    QString error;
    const bool done = [&] {
        if (!safety.isEmpty() && !FileSync::copyFile(databasePath, safety, &error))
            return false;
        // While the lock is held, any journal that is present refuses the restore. When the file
        // did not open, the journal is moved beside the safety copy instead, and a failed move
        // also refuses.
        if (QFileInfo::exists(journal) &&
            (locked || !QFile::rename(journal, safety + QStringLiteral("-journal")))) {
            error = QStringLiteral("a write to it is not finished");
            return false;
        }
        // The library keeps who may open it; the copy was its owner's only until now.
        if (!safety.isEmpty())
            QFile::setPermissions(staged.path(), QFile::permissions(databasePath));
        // On failure, putInPlace's text lands in error and goes into the message thrown below.
        return FileSync::putInPlace(staged.path(), databasePath, &error);
    }();
    // The rollback runs whatever the outcome, and before any throw, so the lock is released either
    // way.
    if (locked)
        connection.execute(QStringLiteral("ROLLBACK"));
    if (!done)
        throw DbError(DbError::Kind::Database, SQLITE_CANTOPEN,
                      QStringLiteral("%1 could not be replaced: %2. Nothing was restored.")
                          .arg(databasePath, error));
    // Auto-removal is turned off only after a successful swap, so destroying Staged does not
    // remove the file moved into the library's place.
    staged.m_file->setAutoRemove(false);
    // Closed because this connection was opened on the file that has just been replaced.
    connection.close();
    return safety;
}

} // namespace Restore
