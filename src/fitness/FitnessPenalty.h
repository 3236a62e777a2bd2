#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace db {
class Connection;
}

// The late-fitness penalty a test under a fitness fee receipt is asked at
// its approval: the penalty of the days from the vehicle's previous fitness
// validity to the test, less the late fee its receipt took and what counters
// took besides for the same delay (FitnessFees::LatePenalty). Every opening of
// the case asks it as the penalty rows give it then, and keeps the officer's
// last answer ("Paid Penalty Rs 50/- "). One reading for the approval screen
// and for an upgrade step that changes the rows the penalty is read from.
namespace FitnessPenalty {

// The test as the approval shows it.
struct Test
{
    QString receipt;
    QString vehicle;
    QDate inspected;
    int vhClass = 0;
    // Its inspection stands in the live fitness record (under its receipt)
    // rather than waiting (its previous validity is then the one it moved
    // to the fitness history, as FitnessFees::previousValidity reads it).
    bool live = false;
};

struct Assessment
{
    QString previous;    // the validity the delay runs from, "dd-mmm-yyyy"
    QString feeDate;     // the fee receipt's date, "dd-mmm-yyyy", empty when none
    qint64 delay = 0;    // days from the previous validity to the test
    qint64 due = 0;      // the penalty of the delay, whole rupees (FitnessFees::penaltyDue)
    qint64 finePaid = 0; // the fine the fee receipt took, whole rupees
    // What the fine and the delay's other fines paid (FitnessFees::
    // LatePenalty::paid), whole rupees; the others alone are paid - finePaid.
    qint64 paid = 0;
    // What the approval asks: the penalty above what was paid, 0 for none.
    qint64 pending() const { return due > paid ? due - paid : 0; }
};

// The test's penalty, read over the connection; nothing when the vehicle's
// previous validity or the test's day is not known (nothing is asked then).
std::optional<Assessment> assess(db::Connection &connection, const Test &test);

// A fitness test waiting for its decision under a fitness fee receipt of
// this office, with its penalty as the approval reads it now.
struct Waiting
{
    Test test;
    std::optional<Assessment> assessment;
    QString remark; // the officer's last answer on its penalty, if any
};
QList<Waiting> waiting(db::Connection &connection);

// Installs the reading of the waiting tests for the upgrade step that moves
// the penalty rows (FitnessPenaltyUpgrade).
void installUpgradeReading();

} // namespace FitnessPenalty
