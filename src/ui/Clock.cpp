/*
 * Answers today and now from one shared override when it is set, else from the system clock.
 */
#include "Clock.h"

namespace {
std::optional<QDateTime>& fixedNow()
{
    static std::optional<QDateTime> value;
    return value;
}
} // namespace

QDate Clock::today()
{
    return now().date();
}

QDateTime Clock::now()
{
    if (fixedNow())
        return *fixedNow();
    QDateTime current = QDateTime::currentDateTime();
    // Rebuilding the time from hour, minute and second drops the milliseconds.
    current.setTime(QTime(current.time().hour(), current.time().minute(), current.time().second()));
    return current;
}

void Clock::set(std::optional<QDateTime> fixed)
{
    fixedNow() = std::move(fixed);
}
