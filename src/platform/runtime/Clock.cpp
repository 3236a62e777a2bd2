/*
 * Gives the process its current time from two settings guarded by one mutex: a fixed moment, which
 * wins while it is valid, and an offset added to the system clock otherwise.
 */
#include "platform/runtime/Clock.h"

#include <mutex>

namespace rt {

namespace {
std::mutex gMutex;
QDateTime gFixed;
qint64 gOffsetSeconds = 0;
} // namespace

QDateTime Clock::now()
{
    std::lock_guard lock(gMutex);
    // A fixed moment is returned as it was set, without the cut to whole seconds.
    if (gFixed.isValid())
        return gFixed;
    QDateTime current = QDateTime::currentDateTime();
    current = current.addSecs(gOffsetSeconds);
    // Whole seconds: the office's records never carry fractions.
    return QDateTime(current.date(),
                     QTime(current.time().hour(), current.time().minute(), current.time().second()));
}

void Clock::setFixed(const QDateTime &moment)
{
    std::lock_guard lock(gMutex);
    gFixed = moment;
}

void Clock::setOffsetSeconds(qint64 seconds)
{
    std::lock_guard lock(gMutex);
    // A fixed moment left in place would hide the offset.
    gFixed = QDateTime();
    gOffsetSeconds = seconds;
}

void Clock::reset()
{
    std::lock_guard lock(gMutex);
    gFixed = QDateTime();
    gOffsetSeconds = 0;
}

void Clock::settleLocalZone()
{
    // A TZ that already has a value is left alone.
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", ":/etc/localtime");
}

} // namespace rt
