#include "Backup.h"

#include "Connection.h"
#include "DbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sqlcipher/sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Backup {

namespace {

DbError failure(const QString& text)
{
    return DbError(DbError::Kind::Database, SQLITE_CANTOPEN, text);
}

bool synced(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// The copy, still under its temporary name, read back through its own connection.
void check(const QString& path, const QByteArray& key)
{
    Connection copy;
    copy.open(Connection::Access{path, key, nullptr, false});
    const QString verdict = copy.scalar(QStringLiteral("PRAGMA quick_check")).toString();
    if (verdict != QLatin1String("ok"))
        throw failure(QStringLiteral("The copy does not read back whole: %1").arg(verdict));
}

// The automatic copies' names: the database's, then the date and time.
QString copyPattern(const QString& databasePath)
{
    return QFileInfo(databasePath).completeBaseName() +
           QStringLiteral("-[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]-*.mdb");
}

} // namespace

void copyTo(Connection& connection, const QString& target)
{
    if (connection.kind() != Connection::Kind::File)
        throw failure(QStringLiteral("A library on a PostgreSQL server is backed up with the "
                                     "server's own tools (pg_dump); nothing was copied."));
    const QString path = QFileInfo(target).absoluteFilePath();
    // Made 0600 under a name of its own; an empty file is an empty database to the engine.
    QTemporaryFile staged(path + QStringLiteral(".XXXXXX.part"));
    if (!staged.open())
        throw failure(QStringLiteral("%1 cannot be written: %2").arg(target, staged.errorString()));
    staged.close();
    const QByteArray key = connection.access().key;

    connection.execute(QStringLiteral("ATTACH DATABASE ? AS backup KEY ?"),
                       {staged.fileName(), key});
    try {
        // One read transaction: the copy holds the file as it was before or after another
        // desk's write, never between.
        connection.execute(QStringLiteral("BEGIN"));
        try {
            connection.execute(QStringLiteral("SELECT sqlcipher_export('backup')"));
            const QVariant version = connection.scalar(QStringLiteral("PRAGMA main.user_version"));
            connection.execute(
                QStringLiteral("PRAGMA backup.user_version = %1").arg(version.toInt()));
            connection.execute(QStringLiteral("COMMIT"));
        } catch (const DbError&) {
            connection.execute(QStringLiteral("ROLLBACK"));
            throw;
        }
    } catch (const DbError&) {
        connection.execute(QStringLiteral("DETACH DATABASE backup"));
        throw;
    }
    connection.execute(QStringLiteral("DETACH DATABASE backup"));

    check(staged.fileName(), key);
    if (!synced(staged.fileName()) || std::rename(QFile::encodeName(staged.fileName()).constData(),
                                                  QFile::encodeName(path).constData()) != 0)
        throw failure(QStringLiteral("%1 cannot be written: %2")
                          .arg(target, QString::fromLocal8Bit(std::strerror(errno))));
    staged.setAutoRemove(false);
    synced(QFileInfo(path).absolutePath()); // the new name itself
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

QString newestCopy(const QString& databasePath)
{
    const QDir folder(folderFor(databasePath));
    const QStringList copies =
        folder.entryList({copyPattern(databasePath)}, QDir::Files, QDir::Name);
    return copies.isEmpty() ? QString() : folder.filePath(copies.constLast());
}

QString folderFor(const QString& databasePath)
{
    return QFileInfo(databasePath).absoluteDir().filePath(QStringLiteral("backups"));
}

QString keepCopy(Connection& connection, const QString& databasePath, const QDateTime& when,
                 int keep)
{
    const QString folder = folderFor(databasePath);
    if (!QDir().mkpath(folder))
        throw failure(QStringLiteral("The folder %1 cannot be made.").arg(folder));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString stem = QFileInfo(databasePath).completeBaseName();
    const QString target = QDir(folder).filePath(
        stem + when.toString(QStringLiteral("-yyyy-MM-dd-HHmmss")) + QStringLiteral(".mdb"));
    copyTo(connection, target);

    // The names sort by time; the oldest go.
    QStringList copies =
        QDir(folder).entryList({copyPattern(databasePath)}, QDir::Files, QDir::Name);
    while (copies.size() > std::max(keep, 1))
        QFile::remove(QDir(folder).filePath(copies.takeFirst()));
    return target;
}

} // namespace Backup
