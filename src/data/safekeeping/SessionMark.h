#pragma once

#include <QString>

// A file beside the library for as long as the program has it open. Found at start-up, it
// tells that the last run did not end cleanly (a crash, a kill, a power cut), after which the
// library is worth checking.
class SessionMark {
public:
    explicit SessionMark(const QString& databasePath);
    // Leaves the mark; true when the last run's was still there.
    bool begin();
    void end();

private:
    QString m_path;
};
