#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

struct LibraryLocation;

// Tells whether another copy of the program already works on the same database file, however
// it is reached (another path, a symbolic or a hard link). A lock file named after the file's
// identity holds the running copy's process ID, in the user's private runtime folder; a copy
// that crashed leaves a lock that the next start recognises as stale and takes over. On a
// server that several desks share, the lock is per desk and account: the runtime folder is
// this machine's, and the name comes from the server's host, port, database and user.
class SingleInstance {
public:
    explicit SingleInstance(const QString& databasePath);
    // identity: Connection::serverIdentity of the server's URL.
    static SingleInstance forServer(const QString& identity);
    // The file's lock, or the server's. Throws DbError for a server URL that cannot be read.
    static SingleInstance forLibrary(const LibraryLocation& library);
    bool tryAcquire(); // false when another copy holds the lock
    QString lockPath() const { return m_path; }

private:
    SingleInstance() = default;

    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
