/*
 * Turns a list of moved penalty rows into notes for the office, with a line for each waiting
 * fitness test whose asked penalty changed. The reading function has to be installed beforehand;
 * without it one general notice replaces the lines. It is run twice on the same connection, first
 * with the moved rows put back inside a savepoint, then as they stand, and the two results are
 * matched by receipt. The temporary table of moved rows sets the work going and is dropped at its
 * end.
 */
#include "common/FitnessPenaltyUpgrade.h"

#include "platform/db/Connection.h"

#include <QMap>

namespace FitnessPenaltyUpgrade {

namespace {

// Holds the installed function for both the installer and the reader; it stays null until one is
// installed.
WaitingTests &readingSlot()
{
    static WaitingTests reading = nullptr;
    return reading;
}

const QString kMoved = QStringLiteral("FITNESS_PENALTIES_MOVED");

// What the approval asks: the penalty above what was paid for its delay.
qint64 asked(const Waiting &w)
{
    // A payment above the penalty asks nothing, never a negative sum: due 500 and paid 200 gives
    // 300, due 100 and paid 200 gives 0.
    return w.due > w.paid ? w.due - w.paid : 0;
}

} // namespace

void installWaitingTests(WaitingTests reading)
{
    readingSlot() = reading;
}

QStringList penaltiesMovedNamed(db::Connection &c)
{
    // Temporary tables are listed in sqlite_temp_master, not in the main schema. Leaving here
    // keeps the count and the drop below from failing on a table that does not exist.
    if (c.query(QStringLiteral("SELECT name FROM sqlite_temp_master WHERE type = 'table' AND name = ?"),
                {kMoved})
            .eof())
        return {};
    const bool moved =
        c.query(QStringLiteral("SELECT COUNT(*) FROM temp.FITNESS_PENALTIES_MOVED")).field(0).toLongLong() >
        0;
    QStringList lines;
    const WaitingTests reading = readingSlot();
    if (moved && reading) {
        // The waiting tests read as the rows stood before the step (the
        // moved rows put back for the reading only), then as they stand.
        QMap<QString, Waiting> before;
        c.execute(QStringLiteral("SAVEPOINT PENALTIES_BEFORE"));
        c.execute(QStringLiteral("UPDATE PENALTY SET PUR_CD = 11 WHERE rowid IN (SELECT ROW_ID FROM "
                                 "temp.FITNESS_PENALTIES_MOVED)"));
        for (const Waiting &w : reading(c))
            before.insert(w.receipt, w);
        // ROLLBACK TO undoes the update but keeps the savepoint open, so the RELEASE after it is
        // needed to close it.
        c.execute(QStringLiteral("ROLLBACK TO PENALTIES_BEFORE"));
        c.execute(QStringLiteral("RELEASE PENALTIES_BEFORE"));
        for (const Waiting &now : reading(c)) {
            // A receipt missing from the first reading yields a default Waiting, which asks 0, so
            // the test is named if it asks anything now.
            const Waiting was = before.value(now.receipt);
            if (!now.read || asked(now) == asked(was))
                continue;
            QString line =
                QStringLiteral("- Receipt No %1, Registration No %2, tested %3 days after its fitness "
                               "ran out: its approval asked a penalty of Rs.%4 and asks Rs.%5 now "
                               "(Rs.%6 and Rs.%7, less the late fee of Rs.%8 its receipt took%9)")
                    .arg(now.receipt, now.vehicle)
                    .arg(now.delay)
                    .arg(asked(was))
                    .arg(asked(now))
                    .arg(was.due)
                    .arg(now.due)
                    .arg(now.finePaid)
                    .arg(now.paid > now.finePaid
                             ? QStringLiteral(" and Rs.%1 counters took besides for the same delay")
                                   .arg(now.paid - now.finePaid)
                             : QString());
            if (!now.answered.isEmpty())
                line += QStringLiteral("; the officer answered it at an earlier opening: \"%1\"")
                            .arg(now.answered);
            lines << line + QLatin1Char('.');
        }
        if (!lines.isEmpty())
            lines.prepend(QStringLiteral(
                "The late-fitness penalties are read now from the rows of the fitness fee (purpose 0), where "
                "this office held them under the fitness purpose (11), which nothing read: a late test paid "
                "the flat late fee alone. These fitness tests, waiting for their approval, are asked "
                "otherwise:"));
    } else if (moved) {
        lines << QStringLiteral(
            "The late-fitness penalties are read now from the rows of the fitness fee (purpose 0): a fitness "
            "test waiting for its approval may be asked a penalty other than before. The waiting tests were "
            "not read by this upgrade; check each at its approval.");
    }
    // Dropped even when no row had moved, so a second call on this connection returns no lines.
    c.execute(QStringLiteral("DROP TABLE temp.FITNESS_PENALTIES_MOVED"));
    return lines;
}

} // namespace FitnessPenaltyUpgrade
