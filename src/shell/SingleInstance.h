#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// Tells whether another copy of the program already works on the same database. A lock
// file in the temporary folder holds the running copy's process ID; a copy that crashed
// leaves a lock that the next start recognises as stale and takes over.
class SingleInstance {
public:
    explicit SingleInstance(const QString& databasePath);
    bool tryAcquire(); // false when another copy holds the lock
    QString lockPath() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
