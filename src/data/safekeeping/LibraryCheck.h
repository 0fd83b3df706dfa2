#pragma once

#include "data/engine/Connection.h"

#include <QObject>

#include <functional>
#include <mutex>
#include <thread>

// Reads the library's pages on a thread of its own, so that a large file never holds up the
// log-in or the desk, and finds the newest automatic copy that reads whole when it is damaged.
class LibraryCheck : public QObject {
    Q_OBJECT
public:
    // quick: the pages only (PRAGMA quick_check); else every index too.
    LibraryCheck(const Connection::Access& access, bool quick, QObject* parent = nullptr);
    ~LibraryCheck() override; // stops a check still running

signals:
    // verdict: "ok", or what is wrong; goodCopy: empty when whole or no copy reads whole.
    void finished(const QString& verdict, const QString& goodCopy);

private:
    std::mutex m_mutex;
    std::function<void()> m_interrupt; // while the check reads
    bool m_stopping = false;
    std::thread m_thread;
};
