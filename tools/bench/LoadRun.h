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
};

// Starts the workstations, each a process of its own running a mix of
// counter actions, optionally kills one with SIGKILL every few seconds and
// starts another in its place, then reports throughput, the 95th percentile
// and every busy or failed action, and checks the invariants. Answers the
// exit code: 0 when no action was refused for a busy database and every
// invariant holds.
int loadRun(const LoadOptions &options, QTextStream &out);

// One workstation of the load: slot of slices, running until the deadline
// (milliseconds since the epoch). Prints a line per action.
int workstation(const QString &office, int slot, int slices, qint64 deadline, quint64 seed);

} // namespace bench
