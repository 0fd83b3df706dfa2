/*
 * Makes, checks and finds copies of a file-based SQLCipher library. copyTo exports the open
 * database into a staged temporary file, attached with the same key, inside one transaction. It
 * then copies the two header marks, re-opens the staged file for a quick check, and only after
 * that puts it under the target name. keepCopy writes a time-stamped copy into the backups folder
 * beside the database and removes the oldest beyond the count kept. newestGoodCopy walks those
 * copies from the newest and returns the first that passes the quick check; describeDamage names
 * it in its report. removeLeftovers deletes staged files more than an hour old.
 */
#include "Backup.h"

#include "Connection.h"
#include "DbError.h"
#include "FileSync.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sqlcipher/sqlite3.h>

namespace Backup {

namespace {

DbError failure(const QString& text)
{
    // Every failure raised here carries the same engine code, with its own text.
    return DbError(DbError::Kind::Database, SQLITE_CANTOPEN, text);
}

// The copy, still under its temporary name, read back through its own connection.
void check(const QString& path, const QByteArray& key)
{
    // A connection of its own reads what reached the disk, apart from the live connection that
    // wrote it.
    Connection copy;
    copy.open(Connection::Access{path, key, nullptr, false});
    const QString verdict = integrity(copy, true);
    if (verdict != QLatin1String("ok"))
        throw failure(QStringLiteral("The copy does not read back whole: %1").arg(verdict));
}

// The automatic copies' names: the database's, then the date and time.
QString copyPattern(const QString& databasePath)
{
    // For "lib.v2.mdb" the stem is "lib.v2", followed by four, two and two digits and any time
    // part, ending in ".mdb".
    return QFileInfo(databasePath).completeBaseName() +
           QStringLiteral("-[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]-*.mdb");
}

} // namespace

void copyTo(Connection& connection, const QString& target)
{
    // A server connection is refused before any file is made.
    if (connection.kind() != Connection::Kind::File)
        throw failure(QStringLiteral("A library on a PostgreSQL server is backed up with the "
                                     "server's own tools (pg_dump); nothing was copied."));
    // The absolute path puts the staged file in the target's own folder.
    const QString path = QFileInfo(target).absoluteFilePath();
    // Made 0600 under a name of its own; an empty file is an empty database to the engine.
    QTemporaryFile staged(path + QStringLiteral(".XXXXXX.part"));
    if (!staged.open())
        throw failure(QStringLiteral("%1 cannot be written: %2").arg(target, staged.errorString()));
    // The file is closed so the engine can open it. Auto-removal stays on, so any throw below
    // deletes the staged file when `staged` goes out of scope.
    staged.close();
    // The copy is written with the live database's key, so it opens with the same password.
    const QByteArray key = connection.access().key;

    connection.execute(QStringLiteral("ATTACH DATABASE ? AS backup KEY ?"),
                       {staged.fileName(), key});
    try {
        // One read transaction: the copy holds the file as it was before or after another
        // desk's write, never between.
        connection.execute(QStringLiteral("BEGIN"));
        try {
            connection.execute(QStringLiteral("SELECT sqlcipher_export('backup')"));
            // The export copies tables and rows; the header's marks are copied here.
            for (const char* mark : {"user_version", "application_id"}) {
                const QString name = QString::fromLatin1(mark);
                const int value = connection.scalar(QStringLiteral("PRAGMA main.") + name).toInt();
                connection.execute(QStringLiteral("PRAGMA backup.%1 = %2").arg(name).arg(value));
            }
            connection.execute(QStringLiteral("COMMIT"));
        } catch (const DbError&) {
            // The rollback ends the read before the error goes on to the outer handler, which
            // detaches; on every path the live connection loses the attachment.
            connection.execute(QStringLiteral("ROLLBACK"));
            throw;
        }
    } catch (const DbError&) {
        connection.execute(QStringLiteral("DETACH DATABASE backup"));
        throw;
    }
    connection.execute(QStringLiteral("DETACH DATABASE backup"));

    // The check runs after detaching, on the file under its staged name; a failed check throws,
    // and the staged file is removed.
    check(staged.fileName(), key);
    QString error;
    if (!FileSync::putInPlace(staged.fileName(), path, &error))
        throw failure(QStringLiteral("%1 cannot be written: %2").arg(target, error));
    // Auto-removal is turned off so the destructor does not act on the staged name once the file
    // has been put in place.
    staged.setAutoRemove(false);
}

QString integrity(Connection& connection, bool quick)
{
    try {
        // The quick check is the one used by copyTo and newestGoodCopy; the full check is
        // available for a closer look.
        Statement check(connection, quick ? QStringLiteral("PRAGMA quick_check")
                                          : QStringLiteral("PRAGMA integrity_check"));
        QStringList found;
        while (check.step())
            found << check.value(0).toString();
        // A whole file gives the single line "ok"; otherwise each finding is its own line, which
        // describeDamage splits on.
        return found.join(QLatin1Char('\n'));
    } catch (const DbError& error) {
        // A page that fails its check stops the reading itself.
        return error.description();
    }
}

QString newestGoodCopy(const QString& databasePath, const QByteArray& key)
{
    const QDir folder(folderFor(databasePath));
    // The names carry zero-padded date and time, so reversed name order is newest first.
    const QStringList copies =
        folder.entryList({copyPattern(databasePath)}, QDir::Files, QDir::Name | QDir::Reversed);
    for (const QString& name : copies) {
        try {
            Connection copy;
            copy.open(Connection::Access{folder.filePath(name), key, nullptr, false});
            if (integrity(copy, true) == QLatin1String("ok"))
                return folder.filePath(name);
        } catch (const DbError&) {
            // made with an earlier password, or damaged itself: an older one may serve
        }
    }
    // An empty result tells describeDamage to point to a kept backup instead.
    return {};
}

QString describeDamage(const QString& databasePath, const QString& verdict, const QString& goodCopy)
{
    // The engine lists every page it could not read; the first few tell enough.
    constexpr int Shown = 5;
    QStringList findings = verdict.split(QLatin1Char('\n'));
    // With 8 findings, the first 5 are shown plus "... and 3 more."; with 6, all are shown, since
    // a summary line would save nothing.
    if (findings.size() > Shown + 1)
        findings = findings.mid(0, Shown) +
                   QStringList{QStringLiteral("... and %1 more.").arg(findings.size() - Shown)};
    const QString copy =
        goodCopy.isEmpty()
            ? QStringLiteral("There is no automatic copy beside it that reads whole; put back "
                             "the newest backup you keep with File > Restore....")
            : QStringLiteral("The newest automatic copy that reads whole is %1. To put it back, "
                             "an administrator chooses File > Restore... and that file, or runs "
                             "ostrel-shelvane-admin restore \"%1\" while the program is closed.")
                  .arg(QDir::toNativeSeparators(goodCopy));
    return QStringLiteral("%1 is damaged: %2\n%3")
        .arg(QDir::toNativeSeparators(databasePath), findings.join(QLatin1Char('\n')), copy);
}

QString folderFor(const QString& databasePath)
{
    return QFileInfo(databasePath).absoluteDir().filePath(QStringLiteral("backups"));
}

void removeLeftovers(const QString& databasePath)
{
    const QFileInfo database(databasePath);
    // Only files untouched for an hour go, so a copy still being written is left alone.
    const QDateTime stale = QDateTime::currentDateTime().addSecs(-3600);
    const auto sweep = [&](const QDir& folder, const QString& pattern) {
        for (const QFileInfo& file : folder.entryInfoList({pattern}, QDir::Files | QDir::Hidden))
            if (file.lastModified() < stale)
                QFile::remove(file.absoluteFilePath());
    };
    // Beside the database, only staged files for its own name are swept; in the backups folder,
    // any staged file is. Hidden files are included.
    sweep(database.absoluteDir(), database.fileName() + QStringLiteral(".??????.part"));
    sweep(QDir(folderFor(databasePath)), QStringLiteral("*.??????.part"));
}

QString madeFolderFor(const QString& databasePath)
{
    const QString folder = folderFor(databasePath);
    if (!QDir().mkpath(folder))
        throw failure(QStringLiteral("The folder %1 cannot be made.").arg(folder));
    // The folder is opened to its owner alone.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

QString keepCopy(Connection& connection, const QString& databasePath, const QDateTime& when,
                 int keep)
{
    const QString folder = madeFolderFor(databasePath);
    const QString stem = QFileInfo(databasePath).completeBaseName();
    const QString target = QDir(folder).filePath(
        stem + when.toString(QStringLiteral("-yyyy-MM-dd-HHmmss")) + QStringLiteral(".mdb"));
    copyTo(connection, target);

    // The names sort by time; the oldest go.
    QStringList copies =
        QDir(folder).entryList({copyPattern(databasePath)}, QDir::Files, QDir::Name);
    // A keep below 1 counts as 1; for example, keep 3 with 5 copies removes the 2 oldest by name.
    while (copies.size() > std::max(keep, 1))
        QFile::remove(QDir(folder).filePath(copies.takeFirst()));
    return target;
}

} // namespace Backup
