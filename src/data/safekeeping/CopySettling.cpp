/*
 * Settles the automatic copies on a background reading, counting the newest as whole only when
 * verdictOf gives "ok", then signals settled unless stopping.
 */
#include "data/safekeeping/CopySettling.h"

#include "data/safekeeping/Backup.h"

CopySettling::CopySettling(const Connection::Access& access, int keep, QObject* parent)
    : BackgroundReading(parent)
{
    start([this, access, keep] {
        Backup::settleCopies(access.path, keep, [&](const QString& newest) {
            return verdictOf(newest, access.key, true) == QLatin1String("ok");
        });
        if (!stopping())
            emit settled();
    });
}

CopySettling::~CopySettling()
{
    stop();
}
