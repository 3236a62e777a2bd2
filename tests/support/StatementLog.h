#pragma once

#include <QString>
#include <QStringList>

struct sqlite3;

// The statements the shared connection runs while the log lives, as SQLite
// prepared them (placeholders, not values), so that a test can tell which
// tables an action read.
class StatementLog
{
public:
    StatementLog();
    ~StatementLog();
    StatementLog(const StatementLog &) = delete;
    StatementLog &operator=(const StatementLog &) = delete;

    const QStringList &statements() const { return m_statements; }
    // The statements that name the table (a whole word, any letter case).
    QStringList naming(const QString &table) const;

private:
    static int onStatement(unsigned type, void *context, void *statement, void *expanded);
    QStringList m_statements;
    sqlite3 *m_handle = nullptr;
};
