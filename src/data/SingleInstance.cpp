#include "SingleInstance.h"

#include "Connection.h"
#include "LibraryLocation.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>

namespace {

QString lockName(const QString& identity)
{
    return QStringLiteral("ostrel-shelvane-") + identity + QStringLiteral(".lock");
}

QString shortHash(const QString& text)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

// Device and inode of an existing file: every link to it gives the same name. A file not
// there yet is named by its resolved path.
QString identity(const QFileInfo& database)
{
    struct stat status {};
    if (::stat(QFile::encodeName(database.absoluteFilePath()).constData(), &status) == 0)
        return QStringLiteral("%1-%2")
            .arg(quint64(status.st_dev), 0, 16)
            .arg(quint64(status.st_ino), 0, 16);
    const QString folder = database.absoluteDir().canonicalPath();
    const QString path = folder.isEmpty() ? database.absoluteFilePath()
                                          : folder + QLatin1Char('/') + database.fileName();
    return shortHash(path);
}

// Only this user can write in the runtime folder, so nobody else can plant the lock. Without
// one (a runtime folder of another account after su), the database's own folder serves.
QString lockFolder(const QFileInfo& database)
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return runtime;
    const QString resolved = database.canonicalFilePath();
    return resolved.isEmpty() ? database.absolutePath() : QFileInfo(resolved).absolutePath();
}

} // namespace

SingleInstance::SingleInstance(const QString& databasePath)
{
    const QFileInfo database(databasePath);
    m_path = QDir(lockFolder(database)).filePath(lockName(identity(database)));
}

SingleInstance SingleInstance::forServer(const QString& identity)
{
    SingleInstance instance;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    instance.m_path =
        QDir(folder).filePath(lockName(QStringLiteral("server-") + shortHash(identity)));
    return instance;
}

SingleInstance SingleInstance::forLibrary(const LibraryLocation& library)
{
    return library.isServer() ? forServer(Connection::serverIdentity(library.serverUrl))
                              : SingleInstance(library.databasePath);
}

bool SingleInstance::tryAcquire()
{
    m_lock = std::make_unique<QLockFile>(m_path);
    // Only a dead owner makes the lock stale, however long the first copy has been running.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return true;
    m_lock.reset();
    return false;
}
