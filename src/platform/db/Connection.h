#pragma once

#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowReader.h"
#include "platform/db/SqlDialect.h"

#include <QDateTime>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>

class QSqlError;
struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;

namespace db {

// What a connection tells the process about a database failure, for the
// workstation's log: the statement (with any secret in it masked), the
// database's native error code and its message. Never the bound values.
struct Failure
{
    QString statement;
    QString nativeCode;
    QString description;
};
using FailureHook = std::function<void(const Failure &)>;
// Installs the one hook every connection of the process reports its database
// failures to (the common services install the workstation's log). A failure
// met while the hook itself runs is not reported again.
void setFailureHook(FailureHook hook);

// A function of the program's own statements on the embedded database (never
// of the file's triggers or views, which the plain shell must read), as
// sqlite3_create_function_v2 takes its body: deterministic, of `arguments`
// values. Registered on every connection the process opens after the call
// (the common services add theirs as the process starts).
using SqliteFunction = void (*)(sqlite3_context *, int, sqlite3_value **);
void addSqlFunction(const char *name, int arguments, SqliteFunction body);

// Whether a driver's row count for a statement can be trusted: a data change
// (INSERT, UPDATE, DELETE, MERGE) answered with -1, "unknown" as an ODBC
// driver may answer, cannot tell a missed row from a written one, so it is a
// failure of the statement and never "no row".
bool rowCountKnown(const QString &sql, qint64 reported);

// One database connection, standing in for the ADO connection the program
// was built around: opened from a connection string, a user name and a
// password; runs queries into in-memory Recordsets (or row by row through a
// RowReader) and statements with bound values; carries transactions. Every
// failure throws DbError and is reported to the failure hook.
// The embedded database's wait for a lock another workstation holds (a busy
// handler for sqlite3_busy_handler): it tries again every millisecond, for at
// least 15 seconds, so that the workstations saving at once take turns.
int waitForSqliteLock(void *, int tries);

// What a transaction writes: the office's tables (on the embedded database it
// takes the office's write lock at once), or only the connection's own work
// tables (see SqlDialect::ownWorkTable), which takes no lock another
// workstation waits for.
enum class Writes { Office, OwnTablesOnly };

// How the embedded database's journal is left when the file is opened: put
// in WAL mode, so that the workstations share it (the program's office once
// it is known current), or as it was found, so that opening changes nothing
// in the file before its user has agreed to bring an older office forward
// (shareJournal() then switches it). Servers have no such choice.
enum class Journal { Shared, AsFound };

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
    // reached (or, for the embedded database opened Journal::Shared, cannot
    // be shared: its journal does not go to WAL) and kGeneralError for any
    // other refusal. Opened Journal::AsFound, the embedded database is only
    // read until shareJournal() is called: nothing in the file changes.
    void open(const QString &connectionString, const QString &user, const QString &password, int kindHint = 0,
              Journal journal = Journal::Shared);
    bool isOpen() const;
    // Puts the embedded database's journal in WAL mode, so that the
    // workstations share the file. Answers the mode it was in when it
    // changed ("delete", "truncate", ...), empty when it was WAL already (and
    // on the servers). Throws DbError with kUnspecifiedFailure when the
    // journal stays in another mode (the connection is then closed), or the
    // file's access refusal (kFileDenied) when this user may not make the
    // journal's side files.
    QString shareJournal();
    // Closes the connection; on the embedded database whose journal is
    // shared it first lets SQLite refresh the statistics its query planner
    // uses (see optimize()).
    void close();
    // Runs the embedded database's own upkeep where SQLite advises it (when a
    // connection closes, and once a day on a long-lived one): PRAGMA optimize
    // re-analyses, within a bounded effort, the tables whose statistics have
    // gone stale. Does nothing on the servers, nor on a file opened as found
    // and not yet shared (that writes nothing); a failure is ignored.
    void optimize();

    // The database kind of the open connection (0 when closed).
    int kind() const { return m_kind; }
    const SqlDialect &dialect() const { return SqlDialect::forKind(m_kind); }
    // The name of the Qt SQL connection underneath, for a Qt SQL model that
    // works on this connection (the master table grid).
    const QString &sqlConnectionName() const { return m_name; }
    // The embedded database's engine handle while it is open (for tracing
    // its statements), null otherwise.
    sqlite3 *sqliteHandle() const { return m_sqlite; }

    // Runs a query; values bind to the "?" placeholders in order.
    Recordset query(const QString &sql, const QVariantList &params = {});
    // Whether the database holds a table of this name (the name is bound).
    bool tableExists(const QString &table);
    // The server's date and time, in whole seconds: on the embedded database
    // the process's clock (the connection's own "now" reads it), on a server
    // its statement. Throws DbError when the server gives none.
    QDateTime serverDateTime();
    // Runs a query whose rows are fetched one at a time as the reader moves
    // on, for reads too large to hold in memory (reports, searches). The
    // reader must not outlive the connection.
    RowReader readRows(const QString &sql, const QVariantList &params = {});
    // Runs a statement; answers the number of rows it changed (see rowCountKnown).
    qint64 execute(const QString &sql, const QVariantList &params = {});
    // Runs one statement once for each list of values, prepared once (many
    // rows written in one short transaction); answers the rows it changed.
    qint64 executeEach(const QString &sql, const QList<QVariantList> &rows);
    // Runs a statement that has to carry a secret in its text (a database
    // login's password, which such statements cannot bind). A failure carries,
    // and is reported with, shownAs: the statement with the secret masked.
    qint64 executeSecret(const QString &sql, const QString &shownAs);

    // Transactions. On the embedded database a transaction begins IMMEDIATE,
    // taking the write lock at once, so counters read inside it are never read
    // by two workstations at the same time.
    void beginTrans(Writes writes = Writes::Office);
    void commitTrans();
    void rollbackTrans();
    bool inTransaction() const { return m_inTransaction; }
    // True when the embedded database has rolled back, by itself, the
    // transaction this connection began (disk full, I/O error, a ROLLBACK
    // conflict clause): every statement is then refused with DbError, so
    // nothing a writer runs afterwards can commit on its own, until the
    // writer rolls back.
    bool transactionLost() const { return m_lost; }

    // Marks the current transaction as one that must not commit (a joined
    // step failed); commitTrans then rolls back and throws.
    void setRollbackOnly() { m_rollbackOnly = m_inTransaction; }

private:
    friend class RowReader;
    void requireOpen(const QString &sql) const;
    // The statement run with the values bound. A kept statement stays prepared
    // for the next run of the same text (see m_kept); the caller lets it go
    // with QSqlQuery::finish() once it is done with its rows.
    // Binds the values to a prepared statement and runs it; a failure drops
    // the kept statement and throws.
    void execBound(QSqlQuery &q, const QString &sql, const QVariantList &params, const QString &shownAs);
    std::shared_ptr<QSqlQuery> prepared(const QString &sql, const QVariantList &params,
                                        const QString &shownAs, bool keep = true);
    std::shared_ptr<QSqlQuery> statement(const QString &sql, const QString &shownAs, bool keep);
    qint64 run(const QString &sql, const QVariantList &params, const QString &shownAs, bool keep);
    void openSqlite(const QString &path, Journal journal);
    void registerFunctions();
    enum TransactionStep { Begin, BeginOwnTablesOnly, Commit, Rollback };
    void transactionStep(TransactionStep step);
    // Reports a database failure and throws it as DbError.
    [[noreturn]] void fail(const QSqlError &error, const QString &shownAs);
    [[noreturn]] void fail(const QString &description, const QString &nativeCode, const QString &shownAs,
                           qint64 number = DbError::kGeneralError);
    // Notes that the database ended our transaction by itself; refuses the
    // statement once it has.
    void noticeLostTransaction(const QString &cause);
    void requireLiveTransaction(const QString &sql);

    // The embedded database's statements prepared, by their text, kept for
    // their next run: preparing is a good part of what a short look-up or a
    // writer's statement costs. The last kKeptStatements used are kept; all
    // go when the connection closes. Only the embedded database keeps them
    // (the servers' drivers are left as they are).
    struct Kept
    {
        std::shared_ptr<QSqlQuery> query;
        quint64 lastUse = 0;
    };
    static constexpr qsizetype kKeptStatements = 96;
    QHash<QString, Kept> m_kept;
    quint64 m_uses = 0;

    QString m_name;
    int m_kind = 0;
    sqlite3 *m_sqlite = nullptr; // the embedded database's handle while open
    QString m_path;              // the embedded database's file while open
    bool m_shared = false;       // its journal put in WAL mode by this connection
    bool m_inTransaction = false;
    bool m_rollbackOnly = false;
    bool m_lost = false;
    QString m_lostCause;
};

// A writer's transaction: begins one on the connection, or joins the one a
// caller already began. Unless commit() is reached it rolls back (its own) or
// marks the caller's as rollback-only (a joined one), so an exception or an
// early return can never leave half a change behind.
class Transaction
{
public:
    explicit Transaction(Connection &connection, Writes writes = Writes::Office);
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
