#pragma once

#include "BenchDb.h"

#include <QString>
#include <QTextStream>
#include <map>
#include <string>

namespace bench {

// Watches the statements the program's shared connection runs, action by
// action, with their time inside the engine; the report shows each
// statement's query plan, so a full scan or a missing index stands out.
class StatementTrace
{
public:
    ~StatementTrace();
    // Follows the shared connection as it is open now (again after a reopen).
    void attach();
    void detach();
    void setAction(const QString &action) { m_action = action; }
    void report(RawDb &db, QTextStream &out) const;

private:
    static int onStatement(unsigned type, void *context, void *statement, void *elapsed);
    struct Stat
    {
        qint64 count = 0;
        qint64 nanoseconds = 0;
    };
    QString m_action;
    std::map<QString, std::map<std::string, Stat>> m_stats;
    sqlite3 *m_handle = nullptr;
};

} // namespace bench
