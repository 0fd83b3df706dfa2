#pragma once

#include "data/safekeeping/BackgroundReading.h"

// Reads the library's pages in the background and finds the newest automatic copy that reads
// whole when it is damaged.
class LibraryCheck : public BackgroundReading {
    Q_OBJECT
public:
    // quick: the pages only (PRAGMA quick_check); else every index too.
    LibraryCheck(const Connection::Access& access, bool quick, QObject* parent = nullptr);
    ~LibraryCheck() override; // stops a check still running

signals:
    // verdict: "ok", or what is wrong; goodCopy: empty when whole or no copy reads whole.
    void finished(const QString& verdict, const QString& goodCopy);
};
