#pragma once

#include <QString>
#include <QTextStream>

namespace bench {

struct LoadOptions
{
    QString office;
    int workstations = 8;
    int seconds = 60;
    bool kill = false;
    bool even = false; // every action of the mix equally often
};

// Starts the workstations, each a process of its own running a mix of
// counter actions, optionally kills one with SIGKILL every few seconds and
// starts another in its place, then reports throughput, the 95th percentile,
// every busy or failed action, and whether every action of the mix was done
// in the run's last quarter, and checks the invariants. Answers the exit
// code: 2 an invariant broken, else 1 an action failed, else 4 an action of
// the mix went idle or was not done in the last quarter, else 3 an action
// found the database busy, else 0.
int loadRun(const LoadOptions &options, QTextStream &out);

// One workstation of the load: slot of slices, running until the deadline
// (milliseconds since the epoch; 0: it says "ready" once it is set up and
// reads the deadline from its input). The approval queue's rows up to
// lastStartingCase are the office's, shared out among the workstations.
// Prints a line per action.
int workstation(const QString &office, int slot, int slices, qint64 deadline, quint64 seed,
                qint64 lastStartingCase, bool even);

} // namespace bench
