#include "StatementTrace.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>
#include <algorithm>
#include <sqlite3.h>
#include <vector>

namespace bench {

namespace {

// The engine handle under the program's open connection (the bench opens no other through Qt).
sqlite3 *sharedHandle()
{
    for (const QString &name : QSqlDatabase::connectionNames()) {
        const QSqlDatabase database = QSqlDatabase::database(name, false);
        if (!database.isOpen())
            continue;
        const QVariant handle = database.driver()->handle();
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
            return *static_cast<sqlite3 *const *>(handle.constData());
    }
    return nullptr;
}

} // namespace

StatementTrace::~StatementTrace()
{
    detach();
}

void StatementTrace::attach()
{
    detach();
    m_handle = sharedHandle();
    if (m_handle)
        sqlite3_trace_v2(m_handle, SQLITE_TRACE_PROFILE, &StatementTrace::onStatement, this);
}

void StatementTrace::detach()
{
    if (m_handle && sharedHandle() == m_handle)
        sqlite3_trace_v2(m_handle, 0, nullptr, nullptr);
    m_handle = nullptr;
}

int StatementTrace::onStatement(unsigned type, void *context, void *statement, void *elapsed)
{
    if (type != SQLITE_TRACE_PROFILE)
        return 0;
    auto *self = static_cast<StatementTrace *>(context);
    const char *sql = sqlite3_sql(static_cast<sqlite3_stmt *>(statement));
    Stat &stat = self->m_stats[self->m_action][sql ? sql : ""];
    ++stat.count;
    stat.nanoseconds += *static_cast<sqlite3_int64 *>(elapsed);
    return 0;
}

void StatementTrace::report(RawDb &db, QTextStream &out) const
{
    out << "\nStatements by action (engine time; plans of statements that scan or take over 0.2 ms):\n";
    for (const auto &[action, statements] : m_stats) {
        out << "\n== " << action << "\n";
        std::vector<std::pair<std::string, Stat>> sorted(statements.begin(), statements.end());
        std::sort(sorted.begin(), sorted.end(),
                  [](const auto &a, const auto &b) { return a.second.nanoseconds > b.second.nanoseconds; });
        for (const auto &[sql, stat] : sorted) {
            const double average = double(stat.nanoseconds) / double(stat.count) / 1e6;
            QStringList plan;
            bool scans = false;
            try {
                RawStatement explain(db, "EXPLAIN QUERY PLAN " + sql);
                while (explain.step()) {
                    const QString detail = explain.text(3);
                    plan << detail;
                    scans = scans || (detail.startsWith(QLatin1String("SCAN ")) &&
                                      !detail.contains(QLatin1String("CONSTANT ROW")));
                }
            } catch (const BenchError &) {
                plan << QStringLiteral("(no plan)");
            }
            out << QStringLiteral("%1 ms x%2  ").arg(average, 8, 'f', 3).arg(stat.count, -5)
                << (scans ? "SCAN " : "     ") << QString::fromStdString(sql).simplified().left(220) << "\n";
            if (scans || average > 0.2)
                for (const QString &line : plan)
                    out << "              | " << line << "\n";
        }
    }
}

} // namespace bench
