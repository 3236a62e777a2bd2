#pragma once

#include "BenchDb.h"

#include <QString>
#include <QTextStream>
#include <chrono>
#include <map>
#include <string>

namespace bench {

// Watches the statements the program's shared connection runs, action by
// action, with their time from their first step to their end (the engine's
// own clock counts whole milliseconds, too coarse for a look-up); the report
// shows each statement's query plan, so a full scan or a missing index stands
// out, and what an action spends outside its statements (preparing them,
// binding, the program's own layers).
//
// It also watches the office's write lock from this connection: how long its
// BEGIN IMMEDIATE waited for the lock, and how long it held the lock (from
// the statement that took it to the one that let it go), the longest of each
// since the last resetLocks(). Only the office file's lock counts: a write to
// the connection's own temporary tables makes no other workstation wait.
class StatementTrace
{
public:
    // keepStatements: gather each statement's time for report(); without it,
    // only the write lock is watched.
    explicit StatementTrace(bool keepStatements = true) : m_keepStatements(keepStatements) {}
    ~StatementTrace();
    // Follows the shared connection as it is open now (again after a reopen).
    void attach();
    void detach();
    void setAction(const QString &action) { m_action = action; }
    // One run of the current action took this long in all.
    void noteRun(double milliseconds);
    void report(RawDb &db, QTextStream &out) const;

    void resetLocks();
    double longestLockWait() const { return m_longestWait; } // milliseconds
    double longestLockHold() const;                          // an open hold counts up to now

private:
    struct Started
    {
        std::chrono::steady_clock::time_point at;
        unsigned officeVersion = 0; // the office file's data version when the statement began
    };
    void noteLock(void *statement, const Started &started, std::chrono::steady_clock::time_point now);
    unsigned officeVersion() const;
    static int onStatement(unsigned type, void *context, void *statement, void *elapsed);
    struct Stat
    {
        qint64 count = 0;
        qint64 nanoseconds = 0;
    };
    struct Runs
    {
        qint64 count = 0;
        double milliseconds = 0;
    };
    QString m_action;
    std::map<QString, std::map<std::string, Stat>> m_stats;
    std::map<QString, Runs> m_runs;
    std::map<void *, Started> m_started;
    sqlite3 *m_handle = nullptr;
    bool m_keepStatements;
    bool m_holding = false;
    std::chrono::steady_clock::time_point m_holdSince;
    double m_longestWait = 0;
    double m_longestHold = 0;
};

} // namespace bench
