#pragma once

#include <QString>

struct LibraryLocation;

// The one guard of a library: while one program or tool holds it, no other may write the
// library. A library file's guard is the file `<its real path>.lock` beside it, the same for
// every way the file is reached (another path, a symbolic link) and whatever the caller's
// environment, and it outlives a restore or a replacement of the file. It is held with flock,
// so a holder that dies lets go at once; the lock file itself is never deleted. The holder
// writes its name and process ID into it, so a refusal can say who holds the library. A file
// with a second hard link has two real paths and is refused. On a server that several desks
// share, the guard is per desk and account, in this machine's runtime folder.
class SingleInstance {
public:
    explicit SingleInstance(const QString& databasePath);
    // identity: Connection::serverIdentity of the server's URL.
    static SingleInstance forServer(const QString& identity);
    // The file's guard, or the server's. Throws DbError for a server URL that cannot be read.
    static SingleInstance forLibrary(const LibraryLocation& library);

    SingleInstance(SingleInstance&& other) noexcept;
    SingleInstance& operator=(SingleInstance&& other) noexcept;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;
    ~SingleInstance();

    // False when another holds the guard, or when it cannot be taken at all (problem()). True
    // without a lock for a library whose folder does not exist: there is nothing to guard.
    bool tryAcquire();
    QString lockPath() const { return m_path; }

    // After a refusal by another holder: its name (QCoreApplication::applicationName) and
    // process ID; an empty name when it could not be read.
    QString holderName() const { return m_holderName; }
    qint64 holderPid() const { return m_holderPid; }
    // Another copy of this same program holds it.
    bool heldByThisProgram() const;
    // Why the guard cannot be taken at all (a hard-linked file, a lock file that is a link or
    // cannot be made); empty when another holder refused it.
    QString problem() const { return m_problem; }
    // A sentence for a refusal: who holds `target`, or the problem.
    QString refusal(const QString& target) const;

private:
    SingleInstance() = default;
    void readHolder();

    QString m_path;
    QString m_database; // empty for a server's guard
    int m_fd = -1;
    QString m_holderName;
    qint64 m_holderPid = 0;
    QString m_problem;
};
