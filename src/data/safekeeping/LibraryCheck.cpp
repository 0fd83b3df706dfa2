#include "data/safekeeping/LibraryCheck.h"

#include "data/safekeeping/Backup.h"

LibraryCheck::LibraryCheck(const Connection::Access& access, bool quick, QObject* parent)
    : QObject(parent)
{
    m_thread = std::thread([this, access, quick] {
        QString verdict;
        try {
            Connection library;
            library.open(Connection::Access{access.path, access.key, nullptr, false});
            {
                std::lock_guard lock(m_mutex);
                if (m_stopping)
                    return;
                m_interrupt = library.interrupter();
            }
            verdict = Backup::integrity(library, quick);
            std::lock_guard lock(m_mutex);
            m_interrupt = {};
            if (m_stopping)
                return;
        } catch (const DbError& error) {
            verdict = error.description();
        }
        const QString copy = verdict == QLatin1String("ok")
                                 ? QString()
                                 : Backup::newestGoodCopy(access.path, access.key);
        emit finished(verdict, copy);
    });
}

LibraryCheck::~LibraryCheck()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        if (m_interrupt)
            m_interrupt();
    }
    m_thread.join();
}
