#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// Tells whether another copy of the program already works on the same database file, however
// it is reached (another path, a symbolic or a hard link). A lock file named after the file's
// identity holds the running copy's process ID, in the user's private runtime folder; a copy
// that crashed leaves a lock that the next start recognises as stale and takes over.
class SingleInstance {
public:
    explicit SingleInstance(const QString& databasePath);
    bool tryAcquire(); // false when another copy holds the lock
    QString lockPath() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
