#include "data/safekeeping/Backup.h"

#include "data/engine/Connection.h"
#include "data/engine/DbError.h"
#include "data/location/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <sys/stat.h>

namespace Backup {

namespace {

DbError failure(const QString& text)
{
    return DbError(DbError::Kind::Database, SQLITE_CANTOPEN, text);
}

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The name a temporary file of a copy has after the copy's own name.
const QString TemporaryTail = QStringLiteral("\\.[A-Za-z0-9]{6}\\.part(-journal)?$");

// The bytes are this share of a checked copy's progress; the check of the copy, which takes
// twice as long or more, is the rest.
constexpr int BytesShare = 30;

int reportDuringCheck(void* progress)
{
    (*static_cast<const Progress*>(progress))(BytesShare);
    return 0; // go on
}

enum class ReadBack { Now, Later };

// The copy, still under its temporary name, read back through its own connection.
void check(const QString& path, const QByteArray& key, const Progress& progress)
{
    Connection copy;
    copy.open(Connection::Access{path, key, nullptr, false});
    // The check reads every page in one statement: it reports now and then while it runs.
    if (progress)
        sqlite3_progress_handler(copy.handle(), 200'000, reportDuringCheck,
                                 const_cast<Progress*>(&progress));
    const QString verdict = integrity(copy, true);
    if (verdict != QLatin1String("ok"))
        throw failure(QCoreApplication::translate("Backup", "The copy does not read back whole: %1")
                          .arg(verdict));
}

QString alreadyThere(const QString& target)
{
    return QCoreApplication::translate("Backup", "%1 exists already; nothing was copied.")
        .arg(shown(target));
}

QString copyDidNotFit(const QString& target)
{
    return QCoreApplication::translate("Backup",
                                       "The disk that holds %1 is full. The copy did not fit "
                                       "there, and nothing was written; make room or choose "
                                       "another place.")
        .arg(shown(QFileInfo(target).absolutePath()));
}

QString unreadable(int code)
{
    return QCoreApplication::translate("Backup", "The library file cannot be read: %1")
        .arg(QString::fromUtf8(sqlite3_errstr(code)));
}

// The open file's bytes, encrypted as they are on disk, written to `staged`: nothing is
// decrypted or rebuilt, so the copy opens with the file's own key. They are read under a read
// lock, so the copy has the file as it was before or after another desk's write, never
// between; and through the engine's own handle of the file, since closing a second handle
// would drop the engine's locks on it (POSIX locks belong to the process, not the handle).
void bytesInto(Connection& connection, QFileDevice& staged, const QString& target,
               const Progress& progress, int share)
{
    // Refused inside a transaction, whose own writes may be half on disk.
    connection.beginRead();
    try {
        // The first read takes the lock, and rolls back what a crashed write left.
        connection.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        sqlite3_file* file = nullptr;
        if (const int rc =
                sqlite3_file_control(connection.handle(), "main", SQLITE_FCNTL_FILE_POINTER, &file);
            rc != SQLITE_OK || !file || !file->pMethods)
            throw failure(unreadable(rc == SQLITE_OK ? SQLITE_NOTFOUND : rc));
        sqlite3_int64 size = 0;
        if (const int rc = file->pMethods->xFileSize(file, &size); rc != SQLITE_OK)
            throw failure(unreadable(rc));
        constexpr sqlite3_int64 Chunk = 1 << 20;
        QByteArray bytes;
        for (sqlite3_int64 at = 0; at < size; at += bytes.size()) {
            bytes.resize(qsizetype(std::min(Chunk, size - at)));
            if (const int rc = file->pMethods->xRead(file, bytes.data(), int(bytes.size()), at);
                rc != SQLITE_OK)
                throw failure(unreadable(rc));
            if (FileSync::Error error; !FileSync::writeAll(staged, bytes, &error)) {
                if (error.noRoom())
                    throw failure(copyDidNotFit(target));
                throw failure(QCoreApplication::translate("Backup", "%1 cannot be written: %2")
                                  .arg(target, error.text));
            }
            if (progress)
                progress(int((at + bytes.size()) * share / size));
        }
        connection.rollback();
    } catch (const DbError&) {
        try {
            connection.rollback();
        } catch (const DbError&) {
        }
        throw;
    }
}

// A copy at `target`, without the checks of copyTo; `guarded` is the library whose files a
// replaced target may not be, checked again just before the name is taken.
void write(Connection& connection, const QString& target, Existing existing, ReadBack readBack,
           const Progress& progress, const QString& guarded = {})
{
    const QString path = QFileInfo(target).absoluteFilePath();
    removeLeftoversOf(path);
    // Made 0600 under a name of its own.
    QTemporaryFile staged(path + QStringLiteral(".XXXXXX.part"));
    errno = 0;
    if (!staged.open()) {
        if (FileSync::Error{errno, {}}.noRoom())
            throw failure(copyDidNotFit(path));
        throw failure(QCoreApplication::translate("Backup", "%1 cannot be written: %2")
                          .arg(target, staged.errorString()));
    }
    bytesInto(connection, staged, path, progress, readBack == ReadBack::Now ? BytesShare : 99);
    staged.close();
    if (readBack == ReadBack::Now)
        check(staged.fileName(), connection.access().key, progress);

    if (!guarded.isEmpty() && existing == Existing::Replace)
        if (const QString why = forbiddenTarget(guarded, path); !why.isEmpty())
            throw failure(why);
    FileSync::Error error;
    if (!FileSync::putInPlace(staged.fileName(), path, existing, &error)) {
        if (error.noRoom())
            throw failure(copyDidNotFit(path));
        if (error.taken())
            throw failure(alreadyThere(target));
        throw failure(QCoreApplication::translate("Backup", "%1 cannot be written: %2")
                          .arg(target, error.text));
    }
    staged.setAutoRemove(false);
    if (progress)
        progress(100);
}

// A file by its device and inode: the same file under any of its names.
struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileId&) const = default;
};

std::optional<FileId> idOf(const QString& path, bool followLink)
{
    struct stat status {};
    const QByteArray name = QFile::encodeName(path);
    if ((followLink ? ::stat(name.constData(), &status) : ::lstat(name.constData(), &status)) != 0)
        return std::nullopt;
    return FileId{status.st_dev, status.st_ino};
}

void sweep(const QDir& folder, const QRegularExpression& name)
{
    const QDateTime stale = QDateTime::currentDateTime().addSecs(-3600);
    for (const QFileInfo& file :
         folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks))
        if (name.match(file.fileName()).hasMatch() && file.lastModified() < stale)
            QFile::remove(file.absoluteFilePath());
}

} // namespace

QString diskFull(const QString& folder)
{
    return QCoreApplication::translate("Backup", "The disk that holds %1 is full.")
        .arg(shown(folder));
}

QString forbiddenTarget(const QString& databasePath, const QString& target)
{
    const std::optional<FileId> followed = idOf(target, true);
    const std::optional<FileId> itself = idOf(target, false);
    if (!followed && !itself)
        return {}; // a new file
    const auto names = [&](const QString& path) {
        const std::optional<FileId> id = idOf(path, true);
        const std::optional<FileId> link = idOf(path, false);
        return (id && (id == followed || id == itself)) ||
               (link && (link == followed || link == itself));
    };
    // Said with the file's own name when the target is another name of it.
    // `sentence` is whole, with %1 for the name, so each reads as one to a translator.
    const auto refusal = [&](const QString& path, const QString& sentence) {
        const QString name = QFileInfo(target).absoluteFilePath() == QDir::cleanPath(path)
                                 ? shown(target)
                                 : QStringLiteral("%1 (%2)").arg(shown(target), shown(path));
        return sentence.arg(name);
    };
    const QFileInfo library(databasePath);
    if (names(library.absoluteFilePath()))
        return refusal(library.absoluteFilePath(),
                       QCoreApplication::translate("Backup",
                                                   "%1 is the library file itself; a backup "
                                                   "never replaces it. Choose another file."));
    const QString journal = library.absoluteFilePath() + QStringLiteral("-journal");
    if (names(journal))
        return refusal(journal, QCoreApplication::translate(
                                    "Backup", "%1 is the library's journal, which holds a write "
                                              "in progress; a backup never replaces it. Choose "
                                              "another file."));
    for (const QString& settings :
         {Settings::settingsPath(databasePath),
          library.absoluteDir().filePath(QStringLiteral("ostrel-shelvane.ini"))})
        if (names(QFileInfo(settings).absoluteFilePath()))
            return refusal(QFileInfo(settings).absoluteFilePath(),
                           QCoreApplication::translate(
                               "Backup", "%1 is the library's settings file, which holds its "
                                         "key; a backup never replaces it. Choose another file."));
    QDirIterator kept(folderFor(databasePath), QDir::Files | QDir::Hidden | QDir::System,
                      QDirIterator::Subdirectories);
    while (kept.hasNext()) {
        const QString path = kept.next();
        if (names(path))
            return refusal(path, QCoreApplication::translate(
                                     "Backup", "%1 is a copy kept in the library's backups "
                                               "folder; a backup never replaces it. Choose "
                                               "another file."));
    }
    return {};
}

void copyTo(Connection& connection, const QString& target, Existing existing,
            const Progress& progress)
{
    if (connection.kind() != Connection::Kind::File)
        throw failure(QCoreApplication::translate(
            "Backup", "A library on a PostgreSQL server is backed up with the "
                      "server's own tools (pg_dump); nothing was copied."));
    if (const QString why = forbiddenTarget(connection.path(), target); !why.isEmpty())
        throw failure(why);
    // Told at once; the rename at the end refuses one that appears meanwhile.
    if (existing == Existing::Keep && idOf(target, false))
        throw failure(alreadyThere(target));
    write(connection, target, existing, ReadBack::Now, progress, connection.path());
}

QString integrity(Connection& connection, bool quick)
{
    try {
        Statement check(connection, quick ? QStringLiteral("PRAGMA quick_check")
                                          : QStringLiteral("PRAGMA integrity_check"));
        QStringList found;
        while (check.step())
            found << check.value(0).toString();
        return found.join(QLatin1Char('\n'));
    } catch (const DbError& error) {
        // A page that fails its check stops the reading itself.
        return error.description();
    }
}

QStringList automaticCopies(const QString& databasePath)
{
    // Exactly the names keepCopy gives, so a file the librarian keeps there is never taken
    // for one.
    const QRegularExpression name(
        QStringLiteral("^%1-[0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9]{6}\\.mdb$")
            .arg(QRegularExpression::escape(QFileInfo(databasePath).completeBaseName())));
    const QDir folder(folderFor(databasePath));
    QStringList copies;
    for (const QString& file : folder.entryList(QDir::Files, QDir::Name))
        if (name.match(file).hasMatch())
            copies << folder.filePath(file);
    return copies;
}

QString newestGoodCopy(const QString& databasePath, const QByteArray& key)
{
    QStringList copies = automaticCopies(databasePath);
    std::reverse(copies.begin(), copies.end());
    for (const QString& path : copies)
        if (readsWhole(path, key))
            return path;
    return {};
}

bool readsWhole(const QString& copyPath, const QByteArray& key)
{
    try {
        Connection copy;
        copy.open(Connection::Access{copyPath, key, nullptr, false});
        return integrity(copy, true) == QLatin1String("ok");
    } catch (const DbError&) {
        return false; // made with an earlier password, or damaged itself
    }
}

QString describeDamage(const QString& databasePath, const QString& verdict, const QString& goodCopy)
{
    // The engine lists every page it could not read; the first few tell enough.
    constexpr int Shown = 5;
    QStringList findings = verdict.split(QLatin1Char('\n'));
    if (findings.size() > Shown + 1)
        findings = findings.mid(0, Shown) +
                   QStringList{QCoreApplication::translate("Backup", "... and %1 more.")
                                   .arg(findings.size() - Shown)};
    const QString copy =
        goodCopy.isEmpty()
            ? QCoreApplication::translate(
                  "Backup", "There is no automatic copy beside it that reads whole; put back "
                            "the newest backup you keep with File > Restore....")
            : QCoreApplication::translate(
                  "Backup", "The newest automatic copy that reads whole is %1. To put it back, "
                            "an administrator chooses File > Restore... and that file, or runs "
                            "ostrel-shelvane-admin restore \"%1\" while the program is closed.")
                  .arg(QDir::toNativeSeparators(goodCopy));
    return QCoreApplication::translate("Backup", "%1 is damaged: %2\n%3")
        .arg(QDir::toNativeSeparators(databasePath), findings.join(QLatin1Char('\n')), copy);
}

QString folderFor(const QString& databasePath)
{
    return QFileInfo(databasePath).absoluteDir().filePath(QStringLiteral("backups"));
}

void removeLeftovers(const QString& databasePath)
{
    removeLeftoversOf(databasePath);
    sweep(QDir(folderFor(databasePath)), QRegularExpression(QStringLiteral("^.+") + TemporaryTail));
}

void removeLeftoversOf(const QString& target)
{
    const QFileInfo file(target);
    sweep(file.absoluteDir(),
          QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(file.fileName()) +
                             TemporaryTail));
}

QString madeFolderFor(const QString& databasePath)
{
    const QString folder = folderFor(databasePath);
    if (!QDir().mkpath(folder))
        throw failure(
            QCoreApplication::translate("Backup", "The folder %1 cannot be made.").arg(folder));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

namespace {

QString automaticTarget(const QString& databasePath, const QDateTime& when)
{
    const QString folder = madeFolderFor(databasePath);
    const QString stem = QFileInfo(databasePath).completeBaseName();
    return QDir(folder).filePath(stem + when.toString(QStringLiteral("-yyyy-MM-dd-HHmmss")) +
                                 QStringLiteral(".mdb"));
}

void keepNewest(const QString& databasePath, int keep)
{
    // The names sort by time; the oldest go.
    QStringList copies = automaticCopies(databasePath);
    while (copies.size() > std::max(keep, 1))
        QFile::remove(copies.takeFirst());
}

} // namespace

QString keepCopy(Connection& connection, const QString& databasePath, const QDateTime& when,
                 int keep, const Progress& progress)
{
    const QString target = automaticTarget(databasePath, when);
    // One of the same second is an automatic copy too, and older.
    write(connection, target, Existing::Replace, ReadBack::Now, progress);
    keepNewest(databasePath, keep);
    return target;
}

QString setAsideCopy(Connection& connection, const QString& databasePath, const QDateTime& when,
                     const Progress& progress)
{
    const QString target = automaticTarget(databasePath, when);
    write(connection, target, Existing::Replace, ReadBack::Later, progress);
    return target;
}

bool settleCopies(const QString& databasePath, int keep,
                  const std::function<bool(const QString&)>& readsWhole)
{
    const QStringList copies = automaticCopies(databasePath);
    if (copies.size() <= std::max(keep, 1))
        return true;
    if (!readsWhole(copies.constLast()))
        return false;
    keepNewest(databasePath, keep);
    return true;
}

} // namespace Backup
