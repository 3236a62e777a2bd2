#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

// A step that moves the rows a fitness test's late penalty is read from
// (0089: the penalty rows of purpose 11 moved to purpose 0, where the
// approval reads them) changes what a test waiting for its approval is
// asked. The step lists the rows it moved in its connection's temporary
// table FITNESS_PENALTIES_MOVED (their rowids); the program then reads
// every waiting test's penalty with the rows as they stood before and as
// they stand now, and names each test whose penalty the step changed in
// the office's notes, with both amounts and the officer's last answer on
// it, if any (a penalty answered paid at an earlier opening is asked again
// at the next, as it stands then). Then the table is dropped.
namespace FitnessPenaltyUpgrade {

// A waiting test's penalty as its approval reads it.
struct Waiting
{
    QString receipt;
    QString vehicle;
    bool read = false;   // its previous validity and test day known
    qint64 delay = 0;    // days from its previous validity to the test
    qint64 due = 0;      // the penalty of its delay, whole rupees
    qint64 finePaid = 0; // the fine its fee receipt took, whole rupees
    qint64 paid = 0;     // the fine and what counters took besides for its delay, whole rupees
    QString answered;    // the officer's last answer on its penalty, if any
};
// The fitness records' reading of every waiting test, installed by the
// program's wiring.
using WaitingTests = QList<Waiting> (*)(db::Connection &);
void installWaitingTests(WaitingTests reading);

QStringList penaltiesMovedNamed(db::Connection &connection);

} // namespace FitnessPenaltyUpgrade
