#pragma once

#include "data/engine/Connection.h"

#include <QObject>

#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// Library files read on a thread of their own, so that a large file never holds up the log-in
// or the desk. A reading still going when its owner goes is interrupted, not waited for.
class BackgroundReading : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    void start(std::function<void()> work);
    // Interrupts a read still going and waits for the thread; every subclass calls it in its
    // destructor, before its own members go.
    void stop();
    bool stopping();
    // What the engine finds reading the file at `path` with `key` (PRAGMA quick_check with
    // `quick`, else integrity_check); nothing once stopping.
    std::optional<QString> verdictOf(const QString& path, const QByteArray& key, bool quick);

private:
    std::mutex m_mutex;
    std::function<void()> m_interrupt; // while a read runs
    bool m_stopping = false;
    std::thread m_thread;
};
