/*
 * Collects the SQL text of the statements run on the shared connection gCnn: SQLite calls
 * onStatement with the log as its context, and naming searches what was stored.
 */
#include "StatementLog.h"

#include "common/globals.h"

#include <QRegularExpression>
#include <sqlite3.h>

StatementLog::StatementLog()
{
    m_handle = gCnn.sqliteHandle();
    // SQLite keeps one trace callback per connection, so two logs must not live at once: the later
    // replaces the earlier.
    if (m_handle)
        sqlite3_trace_v2(m_handle, SQLITE_TRACE_STMT, &StatementLog::onStatement, this);
}

StatementLog::~StatementLog()
{
    if (m_handle)
        sqlite3_trace_v2(m_handle, 0, nullptr, nullptr);
}

QStringList StatementLog::naming(const QString &table) const
{
    const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(table)),
                                  QRegularExpression::CaseInsensitiveOption);
    return m_statements.filter(word);
}

int StatementLog::onStatement(unsigned type, void *context, void *statement, void *)
{
    if (type != SQLITE_TRACE_STMT)
        return 0;
    const char *sql = sqlite3_sql(static_cast<sqlite3_stmt *>(statement));
    static_cast<StatementLog *>(context)->m_statements.append(QString::fromUtf8(sql ? sql : ""));
    return 0;
}
