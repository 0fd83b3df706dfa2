/*
 * Makes file replacements survive a crash whole on POSIX systems: the data is written to a
 * temporary file beside the target and synced with fsync. It is then renamed over the target, and
 * the folder is synced so the new name lasts. Each function with an `error` argument writes to it
 * unchecked, so it must not be null.
 */
#include "FileSync.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace FileSync {

bool syncToDisk(const QString& path)
{
    // A folder opened read-only can be synced the same way, which is how the rename is made
    // lasting.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool putInPlace(const QString& staged, const QString& target, QString* error)
{
    // The data is synced before the rename, so the name never points at bytes still in the cache;
    // errno comes from whichever step failed.
    if (!syncToDisk(staged) || std::rename(QFile::encodeName(staged).constData(),
                                           QFile::encodeName(target).constData()) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // Its result is not checked, as the rename has already happened.
    syncToDisk(QFileInfo(target).absolutePath()); // the new name itself
    return true;
}

bool copyBytes(const QString& from, QIODevice& to, QString* error)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        *error = source.errorString();
        return false;
    }
    constexpr qint64 Chunk = 1 << 20;
    while (!source.atEnd()) {
        const QByteArray bytes = source.read(Chunk);
        // An empty read before the end means the source failed.
        if (bytes.isEmpty() || to.write(bytes) != bytes.size()) {
            *error = source.error() != QFile::NoError ? source.errorString() : to.errorString();
            return false;
        }
    }
    return true;
}

bool copyFile(const QString& from, const QString& target, QString* error)
{
    // Beside the target, so the rename stays on one file system; QTemporaryFile creates it
    // readable by its owner only.
    QTemporaryFile staged(target + QStringLiteral(".XXXXXX.part"));
    if (!staged.open()) {
        *error = staged.errorString();
        return false;
    }
    if (!copyBytes(from, staged, error))
        return false;
    // Closing writes out Qt's buffer before putInPlace syncs the file.
    staged.close();
    if (!putInPlace(staged.fileName(), target, error))
        return false;
    // The file now has the target's name; on the earlier returns auto-removal deletes the partial
    // copy.
    staged.setAutoRemove(false);
    return true;
}

} // namespace FileSync
