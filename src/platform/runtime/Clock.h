#pragma once

#include <QDateTime>

namespace rt {

// The one clock of the process. For the embedded database it is also the
// database's own "now" (see db::Connection). Tests fix it; the shell can
// shift it to follow the server's clock when the workstation's clock is off.
class Clock
{
public:
    static QDateTime now();
    static QDate today() { return now().date(); }

    // Freezes the clock at the given moment (tests).
    static void setFixed(const QDateTime &moment);
    // Runs the clock at an offset from the system clock.
    static void setOffsetSeconds(qint64 seconds);
    // Back to the system clock.
    static void reset();

    // Once at start-up, before any other thread: when TZ is not set, names the
    // system's zone file in it, so that the C library does not look at that
    // file again on every conversion to local time (a system call on each of
    // the many dates a counter reads and stamps). The zone stays the system's.
    static void settleLocalZone();
};

} // namespace rt
