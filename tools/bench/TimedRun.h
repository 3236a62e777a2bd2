#pragma once

#include <QString>
#include <QTextStream>

namespace bench {

struct RunOptions
{
    QString office;
    int iterations = 1000; // per action; writers and the start-up take a tenth
    QString jsonPath;      // empty: OFFICE.run.json
    bool explain = false;  // list each action's statements with their plans
    QString only;          // run only the actions whose name holds this text
};

// Times the counter actions through the program's own classes beside SQLite's
// own cost of the statements each one needs (its floor), and prints the table
// and the JSON. Answers the process exit code: 0, or 1 when an action failed.
int timedRun(const RunOptions &options, QTextStream &out);

} // namespace bench
