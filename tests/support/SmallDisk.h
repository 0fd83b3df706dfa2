#pragma once

#include <QString>
#include <QTemporaryDir>

// A real disk of a few kilobytes (a tmpfs), for what a full disk does. It is mounted in a
// mount namespace of the test's own, so it is gone with the test whatever happens, and the
// tools the test starts see it too. Mounting needs CAP_SYS_ADMIN (root in CI); without it
// ready() is false and why() says so, for a QSKIP.
class SmallDisk {
public:
    explicit SmallDisk(qint64 bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool ready() const { return m_mounted; }
    QString why() const { return m_why; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_why;
};
