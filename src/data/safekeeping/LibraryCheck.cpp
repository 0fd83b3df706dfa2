/*
 * Runs verdictOf through BackgroundReading's start. A verdict other than "ok" also looks up
 * Backup::newestGoodCopy, and finished carries both; when verdictOf gives no verdict, nothing is
 * emitted.
 */
#include "data/safekeeping/LibraryCheck.h"

#include "data/safekeeping/Backup.h"

LibraryCheck::LibraryCheck(const Connection::Access& access, bool quick, QObject* parent)
    : BackgroundReading(parent)
{
    start([this, access, quick] {
        const std::optional<QString> verdict = verdictOf(access.path, access.key, quick);
        if (!verdict)
            return;
        const QString copy = *verdict == QLatin1String("ok")
                                 ? QString()
                                 : Backup::newestGoodCopy(access.path, access.key);
        emit finished(*verdict, copy);
    });
}

LibraryCheck::~LibraryCheck()
{
    stop();
}
