#pragma once

#include "data/safekeeping/BackgroundReading.h"

// Reads back, in the background, the automatic copy the last log-out set aside, and once it
// reads whole keeps only the newest `keep` automatic copies (Backup::settleCopies).
class CopySettling : public BackgroundReading {
    Q_OBJECT
public:
    CopySettling(const Connection::Access& access, int keep, QObject* parent = nullptr);
    ~CopySettling() override; // stops a reading still going; the copies then stay

signals:
    void settled();
};
