#pragma once

#include <QDate>
#include <QDateTime>

#include <optional>

// Today and now, replaceable in tests (due today, delayed days, log-in times).
class Clock {
public:
    static QDate today();
    static QDateTime now();                          // local time, whole seconds
    static void set(std::optional<QDateTime> fixed); // nullopt: the real clock again
};
