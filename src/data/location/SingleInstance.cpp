/*
 * Takes and reports the guard of one library with flock on a lock file. The constructor or
 * forServer fixes the lock path, tryAcquire opens, checks and locks that file, and the accessors
 * and refusal explain a failure. A file library's lock is its resolved path plus .lock; a server's
 * lock sits in the runtime folder under a name hashed from the server identity. On success the
 * open descriptor stays in m_fd, and the lock lasts until the object is destroyed or assigned
 * over. On failure either m_problem or the holder's name and process ID are filled. A move hands
 * the descriptor over, so only one object owns it.
 */
#include "data/location/SingleInstance.h"

#include "data/engine/Connection.h"
#include "data/location/LibraryLocation.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString shortHash(const QString& text)
{
    // The first 16 hex digits of the SHA-1 of the text's UTF-8, so a server identity of any length
    // or character set gives a fixed part of the lock file's name that is fit for a file name.
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

// The path with every link resolved, for a file that may not be there yet.
QString realPath(const QString& path)
{
    const QFileInfo file(path);
    const QString resolved = file.canonicalFilePath();
    // canonicalFilePath is empty when the file does not exist yet, so the folder is resolved
    // instead and the file name is appended. With /home/u/lib a link to /data/lib and no
    // MasterFile.mdb yet, /home/u/lib/MasterFile.mdb gives /data/lib/MasterFile.mdb. When the
    // folder is missing too, the absolute path is kept unresolved.
    if (!resolved.isEmpty())
        return resolved;
    const QString folder = file.absoluteDir().canonicalPath();
    return folder.isEmpty() ? file.absoluteFilePath() : folder + QLatin1Char('/') + file.fileName();
}

QString shown(const QString& path)
{
    // Paths in messages use the platform's separators.
    return QDir::toNativeSeparators(path);
}

} // namespace

SingleInstance::SingleInstance(const QString& databasePath)
    : m_database(realPath(databasePath))
{
    // Built from the resolved path, so every path that reaches the same file names the same lock
    // file.
    m_path = m_database + QStringLiteral(".lock");
}

SingleInstance SingleInstance::forServer(const QString& identity)
{
    // m_database stays empty here, so tryAcquire reports a missing folder as a problem and skips
    // the hard-link check.
    SingleInstance instance;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Without a runtime folder the lock goes in the home folder, which still keeps it per account.
    if (folder.isEmpty())
        folder = QDir::homePath();
    instance.m_path = QDir(folder).filePath(QStringLiteral("ostrel-shelvane-server-") +
                                            shortHash(identity) + QStringLiteral(".lock"));
    return instance;
}

SingleInstance SingleInstance::forLibrary(const LibraryLocation& library)
{
    return library.isServer() ? forServer(Connection::serverIdentity(library.serverUrl))
                              : SingleInstance(library.databasePath);
}

// The other's descriptor becomes -1, so its destructor does not close the lock that this object
// now owns.
SingleInstance::SingleInstance(SingleInstance&& other) noexcept
    : m_path(std::move(other.m_path))
    , m_database(std::move(other.m_database))
    , m_fd(std::exchange(other.m_fd, -1))
    , m_holderName(std::move(other.m_holderName))
    , m_holderPid(other.m_holderPid)
    , m_problem(std::move(other.m_problem))
{}

SingleInstance& SingleInstance::operator=(SingleInstance&& other) noexcept
{
    if (this != &other) {
        // Any lock this object holds is let go before it takes the other's.
        if (m_fd >= 0)
            ::close(m_fd);
        m_path = std::move(other.m_path);
        m_database = std::move(other.m_database);
        m_fd = std::exchange(other.m_fd, -1);
        m_holderName = std::move(other.m_holderName);
        m_holderPid = other.m_holderPid;
        m_problem = std::move(other.m_problem);
    }
    return *this;
}

SingleInstance::~SingleInstance()
{
    if (m_fd >= 0)
        ::close(m_fd); // lets go of the lock; the file stays for the next holder
}

bool SingleInstance::tryAcquire()
{
    // When the lock is already held, a second call changes nothing.
    if (m_fd >= 0)
        return true;
    // Results of an earlier refusal are cleared, so the accessors describe only this attempt.
    m_problem.clear();
    m_holderName.clear();
    m_holderPid = 0;
    struct stat status {};
    // Never through a planted link; a program started from ours does not inherit the lock.
    const int fd = ::open(QFile::encodeName(m_path).constData(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    // With O_CREAT, ENOENT means a folder on the path is missing. For a server's guard, whose
    // m_database is empty, the same error is reported as a problem instead.
    if (fd < 0 && errno == ENOENT && !m_database.isEmpty())
        return true; // no folder, so no library yet to guard: opening it says what is missing
    if (fd < 0) {
        // ELOOP comes from O_NOFOLLOW when the last part of the lock path is a symbolic link. Any
        // other error is reported with the system's text for errno.
        m_problem =
            errno == ELOOP
                ? QCoreApplication::translate("SingleInstance",
                                              "The lock file %1 is a link, which the program never "
                                              "follows. Remove it, then try again.")
                      .arg(shown(m_path))
                : QCoreApplication::translate("SingleInstance",
                                              "The lock file %1 cannot be made: %2.")
                      .arg(shown(m_path), QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // S_ISREG admits only a regular file, so a FIFO, a device or a folder at the lock path is
    // refused.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        m_problem =
            QCoreApplication::translate("SingleInstance",
                                        "The lock file %1 is not a plain file. Remove it, then try "
                                        "again.")
                .arg(shown(m_path));
        return false;
    }
    // The call does not wait. Any failure to take the exclusive lock counts as another holder, and
    // the text that holder wrote is read instead.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        char text[512] = {};
        // At most 511 bytes go into a zeroed buffer; a failed read gives a length of 0 and so an
        // empty name.
        const ssize_t read = ::pread(fd, text, sizeof text - 1, 0);
        ::close(fd);
        const QStringList lines =
            QString::fromUtf8(text, read > 0 ? qsizetype(read) : 0).split(QLatin1Char('\n'));
        // Line one is the holder's name and line two its process ID; a missing or non-numeric ID
        // reads as 0.
        m_holderName = lines.value(0).trimmed();
        m_holderPid = lines.value(1).toLongLong();
        return false;
    }
    // Another name of the file would have a lock of its own.
    if (!m_database.isEmpty() && ::stat(QFile::encodeName(m_database).constData(), &status) == 0 &&
        status.st_nlink > 1) {
        ::close(fd);
        // The descriptor was closed above, which also drops the lock just taken, so nothing is
        // held. A file with two names gives a message saying it has 2 names.
        m_problem =
            QCoreApplication::translate("SingleInstance",
                                        "The library file %1 has %2 names (hard links), so a copy "
                                        "of the program reaching it by another name could not be "
                                        "told apart. Keep one name and remove the others.")
                .arg(shown(m_database))
                .arg(quint64(status.st_nlink));
        return false;
    }
    // Only a refusal reads who holds it: the guard holds even where this write fails.
    const QByteArray holder = QCoreApplication::applicationName().toUtf8() + '\n' +
                              QByteArray::number(qint64(::getpid())) + '\n';
    // The earlier holder's text is cut away first, so a shorter name leaves no stale tail. The new
    // text is the name, a newline, the process ID and a newline, and the result of the write is
    // ignored.
    if (::ftruncate(fd, 0) == 0)
        (void)!::pwrite(fd, holder.constData(), size_t(holder.size()), 0);
    // The descriptor is kept only here, so m_fd >= 0 means the lock is held.
    m_fd = fd;
    return true;
}

bool SingleInstance::heldByThisProgram() const
{
    // An unreadable holder name or any problem gives false; only a named holder whose name matches
    // this application's name counts.
    return m_problem.isEmpty() && !m_holderName.isEmpty() &&
           m_holderName == QCoreApplication::applicationName();
}

QString SingleInstance::refusal(const QString& target) const
{
    // Three cases, taken in order: a problem that blocks the guard, a holder whose name is
    // unknown, and a named holder with its process ID.
    if (!m_problem.isEmpty())
        return m_problem;
    if (m_holderName.isEmpty())
        return QCoreApplication::translate("SingleInstance",
                                           "Another program has %1 open on this computer. Try "
                                           "again when it has finished; nothing was changed.")
            .arg(target);
    return QCoreApplication::translate("SingleInstance",
                                       "%1 (process %2) has %3 open on this computer. Try again "
                                       "when it has finished; nothing was changed.")
        .arg(m_holderName, QString::number(m_holderPid), target);
}
