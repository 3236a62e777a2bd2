/*
 * Listens to SQLite's trace events on the program's shared connection and turns them into
 * statement times and write-lock times. A start event files the moment and the office file's data
 * version under the statement's pointer. The profile event at its end finds that entry, updates
 * the lock figures, adds the time to the current action if statements are kept, and drops the
 * entry. Lock state carries over between statements, so a hold can begin in one event and end in a
 * later one. The report joins these times with the runs the caller noted and asks the engine for
 * each statement's plan.
 */
#include "StatementTrace.h"

#include "common/globals.h"

#include <algorithm>
#include <sqlite3.h>
#include <vector>

namespace bench {

namespace {

double msBetween(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Ignores case; a null text, which sqlite3_sql can give, matches nothing. Leading blanks are not
// skipped.
bool startsWith(const char *sql, const char *word)
{
    return sql && qstrnicmp(sql, word, qstrlen(word)) == 0;
}

struct QueryPlan
{
    QStringList lines;
    bool scans = false; // reads a table or index through
    bool sorts = false; // sorts its rows (or keeps them) in a temporary tree
};

// EXPLAIN QUERY PLAN only describes the statement, so a write can be planned here without running
// and its parameters may stay unbound. A text that cannot be prepared yields one line with the
// engine's message and neither flag set.
QueryPlan planOf(sqlite3 *handle, const std::string &sql)
{
    QueryPlan plan;
    const std::string explain = "EXPLAIN QUERY PLAN " + sql;
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(handle, explain.c_str(), int(explain.size()), &statement, nullptr) != SQLITE_OK) {
        plan.lines << QStringLiteral("(no plan: %1)").arg(QString::fromUtf8(sqlite3_errmsg(handle)));
        sqlite3_finalize(statement);
        return plan;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        // Column 3 is the readable detail; the columns before it only number the plan's nodes.
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, 3));
        const QString detail = QString::fromUtf8(text ? text : "");
        plan.lines << detail;
        // SCAN CONSTANT ROW reads no table, so it does not count. A line that begins with SEARCH,
        // an indexed look-up, leaves the flag alone.
        plan.scans = plan.scans || (detail.startsWith(QLatin1String("SCAN ")) &&
                                    !detail.contains(QLatin1String("CONSTANT ROW")));
        plan.sorts = plan.sorts || detail.startsWith(QLatin1String("USE TEMP B-TREE"));
    }
    sqlite3_finalize(statement);
    return plan;
}

} // namespace

StatementTrace::~StatementTrace()
{
    // The connection may outlive this object, and its callback holds a bare pointer to it.
    detach();
}

void StatementTrace::attach()
{
    // Lets go of the earlier handle first, so attaching twice is harmless and a reopened
    // connection is picked up.
    detach();
    m_handle = gCnn.sqliteHandle();
    if (m_handle)
        sqlite3_trace_v2(m_handle, SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, &StatementTrace::onStatement,
                         this);
}

void StatementTrace::detach()
{
    // After a reopen the old handle is closed and must not be passed to SQLite again; the hook is
    // removed only while the shared connection still has the handle it was set on.
    if (m_handle && gCnn.sqliteHandle() == m_handle)
        sqlite3_trace_v2(m_handle, 0, nullptr, nullptr);
    m_handle = nullptr;
}

void StatementTrace::noteRun(double milliseconds)
{
    Runs &runs = m_runs[m_action];
    ++runs.count;
    runs.milliseconds += milliseconds;
}

int StatementTrace::onStatement(unsigned type, void *context, void *statement, void * /*elapsed*/)
{
    auto *self = static_cast<StatementTrace *>(context);
    // Read before any bookkeeping, so that the work below is not charged to the statement.
    const auto now = std::chrono::steady_clock::now();
    if (type == SQLITE_TRACE_STMT) {
        // Also for each trigger the statement fires: the first start counts.
        if (!self->m_started.contains(statement))
            self->m_started.emplace(statement, Started{now, self->officeVersion()});
        return 0;
    }
    if (type != SQLITE_TRACE_PROFILE)
        return 0;
    // A statement already under way when the trace was attached has no start on file and is passed
    // over.
    const auto started = self->m_started.find(statement);
    if (started == self->m_started.end())
        return 0;
    // Needs the start entry, so it comes before the erase below; it runs whether or not statements
    // are kept.
    self->noteLock(statement, started->second, now);
    if (self->m_keepStatements) {
        // The text keeps its placeholders, so runs with different bound values add up under one
        // entry.
        const char *sql = sqlite3_sql(static_cast<sqlite3_stmt *>(statement));
        Stat &stat = self->m_stats[self->m_action][sql ? sql : ""];
        ++stat.count;
        stat.nanoseconds +=
            std::chrono::duration_cast<std::chrono::nanoseconds>(now - started->second.at).count();
    }
    // Without this, the next run of the same prepared statement would keep the old start, since
    // only the first start is filed.
    self->m_started.erase(started);
    return 0;
}

unsigned StatementTrace::officeVersion() const
{
    // Moves whenever the office file changes, by this connection too.
    unsigned version = 0;
    sqlite3_file_control(m_handle, "main", SQLITE_FCNTL_DATA_VERSION, &version);
    return version;
}

// Called at each statement's end. It compares the transaction state now with m_holding to see
// whether this statement took the lock, let it go, or wrote on its own outside a transaction.
void StatementTrace::noteLock(void *statement, const Started &started,
                              std::chrono::steady_clock::time_point now)
{
    auto *stmt = static_cast<sqlite3_stmt *>(statement);
    const char *sql = sqlite3_sql(stmt);
    const bool begin = startsWith(sql, "BEGIN IMMEDIATE") || startsWith(sql, "BEGIN EXCLUSIVE");
    if (begin)
        m_longestWait = std::max(m_longestWait, msBetween(started.at, now));
    // Asks about the main database alone: a write to temporary tables does not count as holding
    // the office's lock.
    const bool writing = sqlite3_txn_state(m_handle, "main") == SQLITE_TXN_WRITE;
    if (writing && !m_holding) {
        // Taken by this statement: at its end for a BEGIN (before it, it
        // waited), else at its start, which may count a short wait as held.
        m_holding = true;
        m_holdSince = begin ? now : started.at;
    } else if (!writing && m_holding) {
        m_holding = false;
        m_longestHold = std::max(m_longestHold, msBetween(m_holdSince, now));
    } else if (!writing && !sqlite3_stmt_readonly(stmt) && !startsWith(sql, "BEGIN") &&
               !startsWith(sql, "COMMIT") && !startsWith(sql, "ROLLBACK") && !startsWith(sql, "END") &&
               officeVersion() != started.officeVersion) {
        // A write to the office outside a transaction holds the lock for its own run.
        m_longestHold = std::max(m_longestHold, msBetween(started.at, now));
    }
}

// A hold still open is counted afresh from now, so the time before the reset does not reach the
// next figure.
void StatementTrace::resetLocks()
{
    m_longestWait = 0;
    m_longestHold = 0;
    if (m_holding)
        m_holdSince = std::chrono::steady_clock::now();
}

double StatementTrace::longestLockHold() const
{
    return m_holding ? std::max(m_longestHold, msBetween(m_holdSince, std::chrono::steady_clock::now()))
                     : m_longestHold;
}

void StatementTrace::report(RawDb &db, QTextStream &out) const
{
    out << "\nStatements by action (time from a statement's first step to its end; plans of statements "
           "that scan, sort or take over 0.2 ms):\n";
    // Planned on the program's connection, where they ran: a statement on a
    // work table of that connection's own (the account statement's temporary
    // table) is planned on that table, with its indexes, and not on the
    // office's table of the same name. The bench's connection serves only
    // once the program's is closed.
    sqlite3 *const planner = gCnn.sqliteHandle() ? gCnn.sqliteHandle() : db.handle();
    for (const auto &[action, statements] : m_stats) {
        out << "\n== " << action << "\n";
        std::vector<std::pair<std::string, Stat>> sorted(statements.begin(), statements.end());
        if (const auto runs = m_runs.find(action); runs != m_runs.end() && runs->second.count > 0) {
            qint64 nanoseconds = 0;
            qint64 count = 0;
            for (const auto &[sql, stat] : statements) {
                nanoseconds += stat.nanoseconds;
                count += stat.count;
            }
            // Example: 2 runs of 10 ms in all, with 6 statements taking 8 ms, print 5.000 ms a
            // run, 3.0 statements, 4.000 ms in them and 1.000 ms outside.
            const double perRun = runs->second.milliseconds / double(runs->second.count);
            const double inStatements = double(nanoseconds) / 1e6 / double(runs->second.count);
            out << QStringLiteral("A run: %1 ms, %2 statements; in them %3 ms, outside them (preparing, "
                                  "binding, the program's layers) %4 ms\n")
                       .arg(perRun, 0, 'f', 3)
                       .arg(double(count) / double(runs->second.count), 0, 'f', 1)
                       .arg(inStatements, 0, 'f', 3)
                       .arg(perRun - inStatements, 0, 'f', 3);
        }
        // Ordered by total time, not average: 1000 runs of 0.05 ms (50 ms) come before a single
        // one of 20 ms.
        std::sort(sorted.begin(), sorted.end(),
                  [](const auto &a, const auto &b) { return a.second.nanoseconds > b.second.nanoseconds; });
        for (const auto &[sql, stat] : sorted) {
            // The count is at least 1, because an entry is made only when a run is added to it.
            const double average = double(stat.nanoseconds) / double(stat.count) / 1e6;
            const QueryPlan plan = planOf(planner, sql);
            out << QStringLiteral("%1 ms x%2  ").arg(average, 8, 'f', 3).arg(stat.count, -5)
                << (plan.scans   ? "SCAN "
                    : plan.sorts ? "SORT "
                                 : "     ")
                << QString::fromStdString(sql).simplified().left(220) << "\n";
            if (plan.scans || plan.sorts || average > 0.2)
                for (const QString &line : plan.lines)
                    out << "              | " << line << "\n";
        }
    }
}

} // namespace bench
