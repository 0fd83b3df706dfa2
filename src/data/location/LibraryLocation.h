#pragma once

#include "data/location/Settings.h"

#include <QString>

// Which library the program or a tool opens, by one rule for all of them: what --database
// names (a file, or a server's URL) wins; else the default of Settings::databasePath, where a
// settings file may name a server instead of the file.
struct LibraryLocation {
    // The database file; its settings file (Settings::settingsPath) holds the key. For a server
    // named on the command line, the default file, whose settings may give its password.
    QString databasePath;
    QString serverUrl; // the server opened instead of the file; empty for the file
    // The default place in the user's folders: a library missing there is offered to be made.
    bool offerNew = false;

    static LibraryLocation find(const QString& given = {},
                                const QString& programFolder = Settings::programFolder());
    // A library folder's file, or the server its settings file names.
    static LibraryLocation inFolderOf(const QString& databasePath);

    bool isServer() const { return !serverUrl.isEmpty(); }
    QString target() const { return isServer() ? serverUrl : databasePath; } // what is opened
};
