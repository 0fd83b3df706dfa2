#include "data/safekeeping/SessionMark.h"

#include "data/safekeeping/FileSync.h"

#include <QFile>
#include <QFileInfo>

SessionMark::SessionMark(const QString& databasePath)
    : m_path(QFileInfo(databasePath).absoluteFilePath() + QStringLiteral(".in-use"))
{}

bool SessionMark::begin()
{
    const bool left = QFileInfo::exists(m_path);
    QFile mark(m_path);
    // Synced, so that a power cut does not take the mark with it.
    if (mark.open(QIODevice::WriteOnly)) {
        mark.close();
        FileSync::syncToDisk(QFileInfo(m_path).absolutePath());
    }
    return left;
}

void SessionMark::end()
{
    QFile::remove(m_path);
}
