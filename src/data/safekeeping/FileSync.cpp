#include "data/safekeeping/FileSync.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileSync {

namespace {

Error systemError(int number)
{
    return Error{number, QString::fromLocal8Bit(std::strerror(number))};
}

// 0, or the error number of the first step that failed.
int sync(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int result = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return result;
}

} // namespace

// rename(2) that fails with EEXIST instead of replacing. A file system without
// RENAME_NOREPLACE (NFS) gets the same from link(2); one without hard links either (some
// network shares) from a look just before, which is the best it allows.
int renameWithoutReplacing(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return errno;
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return 0;
    }
    if (errno != EPERM && errno != ENOTSUP && errno != ENOSYS)
        return errno;
    struct stat there {};
    if (::lstat(to.constData(), &there) == 0)
        return EEXIST;
    return std::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

bool Error::noRoom() const
{
    return number == ENOSPC || number == EDQUOT;
}

bool Error::taken() const
{
    return number == EEXIST;
}

bool syncToDisk(const QString& path)
{
    return sync(path) == 0;
}

bool putInPlace(const QString& staged, const QString& target, Existing existing, Error* error)
{
    int failed = sync(staged);
    if (failed == 0) {
        const QByteArray from = QFile::encodeName(staged);
        const QByteArray to = QFile::encodeName(target);
        if (existing == Existing::Keep)
            failed = renameWithoutReplacing(from, to);
        else if (std::rename(from.constData(), to.constData()) != 0)
            failed = errno;
    }
    if (failed != 0) {
        *error = systemError(failed);
        return false;
    }
    sync(QFileInfo(target).absolutePath()); // the new name itself
    return true;
}

bool writeAll(QFileDevice& to, const QByteArray& bytes, Error* error)
{
    // Written past Qt's buffer, so that a full disk is told by its own error number.
    const int fd = to.handle();
    for (qint64 done = 0; done < bytes.size();) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            *error = systemError(wrote < 0 ? errno : ENOSPC);
            return false;
        }
        done += wrote;
    }
    return true;
}

bool copyBytes(const QString& from, QFileDevice& to, Error* error)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        *error = Error{0, source.errorString()};
        return false;
    }
    constexpr qint64 Chunk = 1 << 20;
    while (!source.atEnd()) {
        const QByteArray bytes = source.read(Chunk);
        if (bytes.isEmpty()) {
            *error = Error{0, source.errorString()};
            return false;
        }
        if (!writeAll(to, bytes, error))
            return false;
    }
    return true;
}

QString copyToFreeName(const QString& from, const std::function<QString(int)>& nameFor,
                       Error* error)
{
    QTemporaryFile staged(nameFor(1) + QStringLiteral(".XXXXXX.part"));
    errno = 0;
    if (!staged.open()) {
        *error = Error{errno, staged.errorString()};
        return {};
    }
    if (!copyBytes(from, staged, error))
        return {};
    staged.close();
    // A name another copy took meanwhile is passed by, never replaced.
    for (int n = 1; n <= 1000; ++n) {
        const QString target = nameFor(n);
        if (putInPlace(staged.fileName(), target, Existing::Keep, error)) {
            staged.setAutoRemove(false);
            return target;
        }
        if (!error->taken())
            return {};
    }
    return {};
}

} // namespace FileSync
