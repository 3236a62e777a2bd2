#include "platform/db/Connection.h"

#include "platform/db/ConnectionString.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <atomic>
#include <sqlite3.h>

namespace db {

namespace {
std::atomic<int> gConnectionSerial{0};

// sysdate() and getdate(): the embedded database's "now", from the process clock.
void sqliteNow(sqlite3_context *context, int, sqlite3_value **)
{
    const QByteArray text = rt::isoDateTime(rt::Clock::now()).toUtf8();
    sqlite3_result_text(context, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

qint64 errorNumberOf(const QSqlError &error, bool opening)
{
    if (!opening)
        return DbError::kGeneralError;
    const QString text = error.nativeErrorCode() + QLatin1Char(' ') + error.text();
    // Communication failures: the server or file could not be reached at all.
    for (const char *state : {"08001", "08S01", "HYT00", "IM002", "unable to open"}) {
        if (text.contains(QLatin1String(state), Qt::CaseInsensitive))
            return DbError::kUnspecifiedFailure;
    }
    return DbError::kGeneralError;
}

QString describe(const QSqlError &error)
{
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.text().trimmed();
    return text;
}
} // namespace

Connection::Connection() : m_name(QStringLiteral("qv_connection_%1").arg(gConnectionSerial.fetch_add(1))) {}

Connection::~Connection()
{
    close();
}

bool Connection::isOpen() const
{
    return QSqlDatabase::contains(m_name) && QSqlDatabase::database(m_name, false).isOpen();
}

void Connection::optimize()
{
    if (m_kind != KindSqlite || m_inTransaction || !isOpen())
        return;
    try {
        query(QStringLiteral("PRAGMA analysis_limit = 1000"));
        query(QStringLiteral("PRAGMA optimize"));
    } catch (const DbError &) {
        // The statistics stay as they were; nothing depends on them being fresh.
    }
}

void Connection::close()
{
    optimize();
    if (QSqlDatabase::contains(m_name)) {
        {
            QSqlDatabase database = QSqlDatabase::database(m_name, false);
            if (database.isOpen())
                database.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    m_kind = 0;
    m_inTransaction = false;
    m_rollbackOnly = false;
}

void Connection::open(const QString &connectionString, const QString &user, const QString &password,
                      int kindHint)
{
    close();
    const ConnectionTarget target = parseConnectionString(connectionString);
    if (target.driver == ConnectionTarget::Invalid)
        throw DbError(QStringLiteral("The connection string is not valid."), DbError::kGeneralError);

    if (target.driver == ConnectionTarget::Sqlite) {
        // Open an existing office database only: a mistyped path must not
        // quietly create an empty database.
        if (!QFileInfo(target.databaseName).isFile()) {
            throw DbError(QStringLiteral("unable to open database file: %1").arg(target.databaseName),
                          DbError::kUnspecifiedFailure);
        }
        QSqlError failure;
        {
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
            database.setDatabaseName(QUrl::fromLocalFile(target.databaseName).toString(QUrl::FullyEncoded) +
                                     QStringLiteral("?mode=rw"));
            database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=15000"));
            if (!database.open())
                failure = database.lastError();
        }
        if (failure.isValid()) {
            close();
            throw DbError(describe(failure), errorNumberOf(failure, true));
        }
        m_kind = KindSqlite;
        try {
            registerFunctions();
            // A file that is no SQLite database fails on its first read.
            execute(QStringLiteral("PRAGMA foreign_keys = ON"));
            query(QStringLiteral("PRAGMA journal_mode = WAL"));
            query(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        } catch (const DbError &error) {
            close();
            throw DbError(error.description(), DbError::kGeneralError);
        }
        return;
    }

    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")))
        throw DbError(QStringLiteral("The ODBC driver is not installed."), DbError::kGeneralError);
    QSqlError failure;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), m_name);
        database.setDatabaseName(target.databaseName);
        database.setUserName(user);
        database.setPassword(password);
        if (!database.open())
            failure = database.lastError();
    }
    if (failure.isValid()) {
        close();
        throw DbError(describe(failure), errorNumberOf(failure, true));
    }
    m_kind = target.kind != 0 ? target.kind : kindHint;
}

void Connection::registerFunctions()
{
    const QVariant handle = QSqlDatabase::database(m_name, false).driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw DbError(QStringLiteral("The embedded database driver gave no handle."));
    sqlite3 *sqlite = *static_cast<sqlite3 *const *>(handle.constData());
    for (const char *name : {"sysdate", "getdate"}) {
        if (sqlite3_create_function_v2(sqlite, name, 0, SQLITE_UTF8, nullptr, &sqliteNow, nullptr, nullptr,
                                       nullptr) != SQLITE_OK)
            throw DbError(QStringLiteral("Could not register the clock functions."));
    }
}

void Connection::requireOpen(const QString &sql) const
{
    if (!isOpen())
        throw DbError(QStringLiteral("Operation is not allowed when the object is closed."),
                      DbError::kObjectClosed, sql);
}

QSqlQuery Connection::prepared(const QString &sql, const QVariantList &params)
{
    requireOpen(sql);
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw DbError(describe(q.lastError()), DbError::kGeneralError, sql);
    const SqlDialect &d = dialect();
    for (const QVariant &value : params)
        q.addBindValue(d.bindValue(value));
    if (!q.exec())
        throw DbError(describe(q.lastError()), DbError::kGeneralError, sql);
    return q;
}

Recordset Connection::query(const QString &sql, const QVariantList &params)
{
    QSqlQuery q = prepared(sql, params);
    const QSqlRecord record = q.record();
    QStringList columns;
    columns.reserve(record.count());
    for (int i = 0; i < record.count(); ++i)
        columns.append(record.fieldName(i));
    QList<QVariantList> rows;
    while (q.next()) {
        QVariantList row;
        row.reserve(columns.size());
        for (int i = 0; i < columns.size(); ++i)
            row.append(q.value(i));
        rows.append(std::move(row));
    }
    if (q.lastError().isValid())
        throw DbError(describe(q.lastError()), DbError::kGeneralError, sql);
    return Recordset(std::move(columns), std::move(rows));
}

qint64 Connection::execute(const QString &sql, const QVariantList &params)
{
    return prepared(sql, params).numRowsAffected();
}

void Connection::transactionStep(TransactionStep step)
{
    static const char *const statements[] = {"BEGIN IMMEDIATE", "COMMIT", "ROLLBACK"};
    const QString statement = QLatin1String(statements[step]);
    if (m_kind == KindSqlite) {
        execute(statement);
        return;
    }
    QSqlDatabase database = QSqlDatabase::database(m_name, false);
    const bool done = step == Begin    ? database.transaction()
                      : step == Commit ? database.commit()
                                       : database.rollback();
    if (!done)
        throw DbError(describe(database.lastError()), DbError::kGeneralError, statement);
}

void Connection::beginTrans()
{
    requireOpen(QStringLiteral("BEGIN"));
    if (m_inTransaction)
        throw DbError(QStringLiteral("A transaction is already in progress."));
    transactionStep(Begin);
    m_inTransaction = true;
    m_rollbackOnly = false;
}

void Connection::commitTrans()
{
    requireOpen(QStringLiteral("COMMIT"));
    if (!m_inTransaction)
        throw DbError(QStringLiteral("No transaction is active."));
    if (m_rollbackOnly) {
        rollbackTrans();
        throw DbError(QStringLiteral("The transaction was rolled back because one of its steps failed."));
    }
    try {
        transactionStep(Commit);
    } catch (const DbError &) {
        // A commit that failed leaves nothing half done behind it.
        try {
            rollbackTrans();
        } catch (const DbError &) {
        }
        throw;
    }
    m_inTransaction = false;
}

void Connection::rollbackTrans()
{
    if (!m_inTransaction || !isOpen()) {
        m_inTransaction = false;
        return;
    }
    m_inTransaction = false;
    m_rollbackOnly = false;
    transactionStep(Rollback);
}

Transaction::Transaction(Connection &connection) : m_connection(connection)
{
    if (!m_connection.inTransaction()) {
        m_connection.beginTrans();
        m_owns = true;
    }
}

Transaction::~Transaction()
{
    if (m_done)
        return;
    try {
        rollback();
    } catch (...) {
        // A failed rollback leaves the database to undo the transaction when the connection closes.
    }
}

void Transaction::commit()
{
    m_done = true;
    if (m_owns)
        m_connection.commitTrans();
}

void Transaction::rollback()
{
    m_done = true;
    if (m_owns)
        m_connection.rollbackTrans();
    else
        m_connection.setRollbackOnly();
}

} // namespace db
