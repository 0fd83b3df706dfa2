/*
 * Picks the database file, or server, to open from the command-line value and the program folder.
 */
#include "data/location/LibraryLocation.h"

#include <QDir>
#include <QFileInfo>

LibraryLocation LibraryLocation::find(const QString& given, const QString& programFolder)
{
    if (Settings::isServerUrl(given))
        return {Settings::databasePath(programFolder), given};
    if (!given.isEmpty())
        return {QFileInfo(given).absoluteFilePath(), {}};
    LibraryLocation found = inFolderOf(Settings::databasePath(programFolder));
    // A new library is offered only at the default in the user's data folder. A file beside the
    // program, or a server, is never offered.
    found.offerNew = !found.isServer() &&
                     QFileInfo(found.databasePath).absolutePath() != QDir::cleanPath(programFolder);
    return found;
}

LibraryLocation LibraryLocation::inFolderOf(const QString& databasePath)
{
    return {databasePath, Settings::serverUrl(databasePath)};
}
