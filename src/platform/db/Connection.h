#pragma once

#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlDialect.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

namespace db {

// One database connection, standing in for the ADO connection the program
// was built around: opened from a connection string, a user name and a
// password; runs queries into in-memory Recordsets and statements with
// bound values; carries transactions. Every failure throws DbError.
class Connection
{
public:
    Connection();
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Opens the connection (closing it first when open). kindHint names the
    // database kind for strings that do not imply one (an ODBC data source).
    // Throws DbError with kUnspecifiedFailure when the database cannot be
    // reached and kGeneralError for any other refusal.
    void open(const QString &connectionString, const QString &user, const QString &password,
              int kindHint = 0);
    bool isOpen() const;
    // Closes the connection; on the embedded database it first lets SQLite
    // refresh the statistics its query planner uses (see optimize()).
    void close();
    // Runs the embedded database's own upkeep where SQLite advises it (when a
    // connection closes, and once a day on a long-lived one): PRAGMA optimize
    // re-analyses, within a bounded effort, the tables whose statistics have
    // gone stale. Does nothing on the servers; a failure is ignored.
    void optimize();

    // The database kind of the open connection (0 when closed).
    int kind() const { return m_kind; }
    const SqlDialect &dialect() const { return SqlDialect::forKind(m_kind); }

    // Runs a query; values bind to the "?" placeholders in order.
    Recordset query(const QString &sql, const QVariantList &params = {});
    // Runs a statement; answers the number of rows it changed.
    qint64 execute(const QString &sql, const QVariantList &params = {});

    // Transactions. On the embedded database a transaction begins IMMEDIATE,
    // taking the write lock at once, so counters read inside it are never read
    // by two workstations at the same time.
    void beginTrans();
    void commitTrans();
    void rollbackTrans();
    bool inTransaction() const { return m_inTransaction; }

    // Marks the current transaction as one that must not commit (a joined
    // step failed); commitTrans then rolls back and throws.
    void setRollbackOnly() { m_rollbackOnly = m_inTransaction; }

private:
    void requireOpen(const QString &sql) const;
    QSqlQuery prepared(const QString &sql, const QVariantList &params);
    void registerFunctions();
    enum TransactionStep { Begin, Commit, Rollback };
    void transactionStep(TransactionStep step);

    QString m_name;
    int m_kind = 0;
    bool m_inTransaction = false;
    bool m_rollbackOnly = false;
};

// A writer's transaction: begins one on the connection, or joins the one a
// caller already began. Unless commit() is reached it rolls back (its own) or
// marks the caller's as rollback-only (a joined one), so an exception or an
// early return can never leave half a change behind.
class Transaction
{
public:
    explicit Transaction(Connection &connection);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();
    void rollback();
    bool ownsTransaction() const { return m_owns; }

private:
    Connection &m_connection;
    bool m_owns = false;
    bool m_done = false;
};

} // namespace db
