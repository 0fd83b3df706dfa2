/*
 * Builds a file under a hidden mkstemp name and gives it the target's name by rename. create
 * records the names of the temporary file and its journal in globals, which a handler for SIGINT,
 * SIGTERM and SIGHUP reads; the handler is installed once per process. place and removeTemporary
 * clear the pending flag again. Every write to those globals happens with the three signals
 * blocked, so a signal that arrives meanwhile is delivered only once they are consistent.
 */
#include "data/safekeeping/StagedFile.h"

#include "data/safekeeping/FileSync.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What the signal handler removes; written only while the handled signals are blocked.
std::string pendingFile;
std::string pendingJournal;
// Tells the handler whether the recorded names are a live temporary file; volatile sig_atomic_t is
// the type a handler may read reliably.
volatile sig_atomic_t pending = 0;

const int endingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// unlink is async-signal-safe, so the handler can use it; the journal goes first, then the file.
extern "C" void removePendingAndEnd(int signal)
{
    if (pending) {
        ::unlink(pendingJournal.c_str());
        ::unlink(pendingFile.c_str());
    }
    // The handler was reset to the default, so the signal ends the process once it returns.
    ::raise(signal);
}

void installHandler()
{
    static bool installed = false;
    if (installed)
        return;
    struct sigaction action {};
    action.sa_handler = removePendingAndEnd;
    // SA_RESETHAND restores the default action as the handler starts, so a second signal of the
    // same kind ends the process without it.
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const int signal : endingSignals)
        sigaction(signal, &action, nullptr);
    installed = true;
}

// Keeps the handler from seeing the pending names half written.
class SignalsBlocked {
public:
    SignalsBlocked()
    {
        sigset_t set;
        sigemptyset(&set);
        for (const int signal : endingSignals)
            sigaddset(&set, signal);
        // The previous mask is saved, so a nested block restores exactly what was blocked before.
        sigprocmask(SIG_BLOCK, &set, &m_previous);
    }
    ~SignalsBlocked() { sigprocmask(SIG_SETMASK, &m_previous, nullptr); }
    SignalsBlocked(const SignalsBlocked&) = delete;
    SignalsBlocked& operator=(const SignalsBlocked&) = delete;

private:
    sigset_t m_previous;
};

QString journalOf(const QString& path)
{
    return path + QStringLiteral("-journal");
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

StagedFile::Occupant StagedFile::occupant(const QString& path)
{
    struct stat status {};
    // A name that cannot be looked at cannot be made either: making it tells why.
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return Occupant::Nothing;
    // lstat looks at the name itself, so a link is reported as Link, not as what it points to.
    if (S_ISLNK(status.st_mode))
        return Occupant::Link;
    return S_ISREG(status.st_mode) ? Occupant::RegularFile : Occupant::Other;
}

StagedFile::StagedFile(const QString& target)
    : m_target(QFileInfo(target).absoluteFilePath())
{}

StagedFile::~StagedFile()
{
    removeTemporary();
}

bool StagedFile::create()
{
    installHandler();
    const QFileInfo target(m_target);
    // For a target named lib.mdb, the template is .lib.mdb.XXXXXX in the same folder; mkstemp
    // rewrites the X's in place and creates the file exclusively.
    QByteArray name = QFile::encodeName(target.absolutePath() + QStringLiteral("/.") +
                                        target.fileName() + QStringLiteral(".XXXXXX"));
    // Blocked before the file exists: a signal between its creation and the recording of its name
    // would otherwise leave it behind.
    SignalsBlocked blocked;
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        m_error = systemError();
        return false;
    }
    // mkstemp already asks for 0600; saying so again keeps it whatever the C library does.
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    ::close(fd);
    m_temporary = QFile::decodeName(name);
    pendingFile = name.toStdString();
    pendingJournal = QFile::encodeName(journalOf(m_temporary)).toStdString();
    pending = 1;
    return true;
}

StagedFile::Placement StagedFile::place(bool replace)
{
    const QByteArray from = QFile::encodeName(m_temporary);
    const QByteArray to = QFile::encodeName(m_target);
    if (replace) {
        const QString journal = journalOf(m_target);
        if (QFileInfo::exists(journal) && !QFile::remove(journal)) {
            m_error =
                QCoreApplication::translate("StagedFile", "%1 could not be deleted").arg(journal);
            return Placement::Failed;
        }
        // rename replaces an existing target in one step.
        if (::rename(from.constData(), to.constData()) != 0) {
            m_error = systemError();
            return Placement::Failed;
        }
    } else if (const int failed = FileSync::renameWithoutReplacing(from, to); failed != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(failed));
        return failed == EEXIST ? Placement::TargetTaken : Placement::Failed;
    }
    // Once renamed, the file is the target, so clearing pending and the name stops both the
    // handler and the destructor from deleting anything.
    SignalsBlocked blocked;
    pending = 0;
    m_temporary.clear();
    return Placement::Placed;
}

void StagedFile::removeTemporary()
{
    // Nothing to do when create failed or never ran, or after a successful place.
    if (m_temporary.isEmpty())
        return;
    SignalsBlocked blocked;
    pending = 0;
    QFile::remove(journalOf(m_temporary));
    QFile::remove(m_temporary);
    m_temporary.clear();
}
