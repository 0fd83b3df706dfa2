/*
 * Runs one job on a thread of its own that can be stopped: verdictOf keeps the open file's
 * interrupter under the mutex, so stop can cut a running integrity check short before it joins.
 */
#include "data/safekeeping/BackgroundReading.h"

#include "data/safekeeping/Backup.h"

void BackgroundReading::start(std::function<void()> work)
{
    m_thread = std::thread(std::move(work));
}

void BackgroundReading::stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        if (m_interrupt)
            m_interrupt();
    }
    if (m_thread.joinable())
        m_thread.join();
}

bool BackgroundReading::stopping()
{
    std::lock_guard lock(m_mutex);
    return m_stopping;
}

std::optional<QString> BackgroundReading::verdictOf(const QString& path, const QByteArray& key,
                                                    bool quick)
{
    QString verdict;
    try {
        Connection file;
        file.open(Connection::Access{path, key, nullptr, false});
        {
            std::lock_guard lock(m_mutex);
            // Checked under the lock stop takes, so a stop that came first is never missed.
            if (m_stopping)
                return std::nullopt;
            m_interrupt = file.interrupter();
        }
        verdict = Backup::integrity(file, quick);
        std::lock_guard lock(m_mutex);
        m_interrupt = {};
        // A stop may have interrupted the check, whose verdict is then only the interruption's
        // error, so it is dropped.
        if (m_stopping)
            return std::nullopt;
    } catch (const DbError& error) {
        verdict = error.description();
    }
    return verdict;
}
