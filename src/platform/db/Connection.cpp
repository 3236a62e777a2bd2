#include "platform/db/Connection.h"

#include "platform/db/ConnectionString.h"
#include "platform/db/OfficeFile.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <sqlite3.h>
#include <thread>

namespace db {

namespace {
std::atomic<int> gConnectionSerial{0};

FailureHook &failureHook()
{
    static FailureHook hook;
    return hook;
}

thread_local bool tReportingFailure = false;

void report(const Failure &failure)
{
    const FailureHook &hook = failureHook();
    if (!hook || tReportingFailure)
        return;
    tReportingFailure = true;
    try {
        hook(failure);
    } catch (...) {
        // A log that cannot be written never hides the failure being thrown.
    }
    tReportingFailure = false;
}

// sysdate() and getdate(): the embedded database's "now", from the process clock.
void sqliteNow(sqlite3_context *context, int, sqlite3_value **)
{
    const QByteArray text = rt::isoDateTime(rt::Clock::now()).toUtf8();
    sqlite3_result_text(context, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

// UPPER as the servers have it: every letter folded, not only A to Z as
// SQLite's own does. The users' unique key folds ids with it, so that "josé"
// and "JOSÉ" are one user here as on a server. Deterministic, so that an
// index can be built on it.
void sqliteUpper(sqlite3_context *context, int, sqlite3_value **args)
{
    if (sqlite3_value_type(args[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(args[0]));
    const int size = sqlite3_value_bytes(args[0]);
    QByteArray folded(text, size);
    if (std::all_of(folded.cbegin(), folded.cend(), [](char c) { return (c & 0x80) == 0; }))
        folded = folded.toUpper();
    else
        folded = QString::fromUtf8(folded).toUpper().toUtf8();
    sqlite3_result_text(context, folded.constData(), int(folded.size()), SQLITE_TRANSIENT);
}

qint64 errorNumberOf(const QSqlError &error)
{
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

QString firstWord(const QString &sql)
{
    static const QRegularExpression word(QStringLiteral("^\\s*([A-Za-z]+)"));
    return word.match(sql).captured(1).toUpper();
}
} // namespace

void setFailureHook(FailureHook hook)
{
    failureHook() = std::move(hook);
}

namespace {
struct AddedSqlFunction
{
    const char *name;
    int arguments;
    SqliteFunction body;
};
QList<AddedSqlFunction> &addedSqlFunctions()
{
    static QList<AddedSqlFunction> functions;
    return functions;
}
} // namespace

void addSqlFunction(const char *name, int arguments, SqliteFunction body)
{
    addedSqlFunctions().append({name, arguments, body});
}

bool rowCountKnown(const QString &sql, qint64 reported)
{
    if (reported >= 0)
        return true;
    static const QStringList changes = {QStringLiteral("INSERT"), QStringLiteral("UPDATE"),
                                        QStringLiteral("DELETE"), QStringLiteral("MERGE")};
    return !changes.contains(firstWord(sql));
}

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
    if (m_kind != KindSqlite || !m_shared || m_inTransaction || !isOpen())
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
    m_kept.clear();
    if (QSqlDatabase::contains(m_name)) {
        {
            QSqlDatabase database = QSqlDatabase::database(m_name, false);
            if (database.isOpen())
                database.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    m_kind = 0;
    m_sqlite = nullptr;
    m_path.clear();
    m_shared = false;
    m_inTransaction = false;
    m_rollbackOnly = false;
    m_lost = false;
    m_lostCause.clear();
}

void Connection::open(const QString &connectionString, const QString &user, const QString &password,
                      int kindHint, Journal journal)
{
    close();
    const ConnectionTarget target = parseConnectionString(connectionString);
    if (target.driver == ConnectionTarget::Invalid)
        throw DbError(QStringLiteral("The connection string is not valid."), DbError::kGeneralError);

    if (target.driver == ConnectionTarget::Sqlite) {
        openSqlite(target.databaseName, journal);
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
        // The connection text may hold a password: only the kind of target is named.
        fail(describe(failure), failure.nativeErrorCode(), QStringLiteral("OPEN (ODBC)"),
             errorNumberOf(failure));
    }
    m_kind = target.kind != 0 ? target.kind : kindHint;
}

void Connection::openSqlite(const QString &path, Journal journal)
{
    const QString opening = QStringLiteral("OPEN %1").arg(path);
    // A file, or its journal or folder, that this user may not use is named
    // with that reason, not as a database out of reach.
    const auto failOnAccess = [&] {
        if (const QString denied = accessRefusal(path); !denied.isEmpty())
            fail(denied, {}, opening, DbError::kFileDenied);
    };
    // Open an existing office database only: a mistyped path must not
    // quietly create an empty database.
    if (!QFileInfo::exists(path)) {
        failOnAccess();
        fail(missingFileRefusal(path), {}, opening, DbError::kFileMissing);
    }
    if (!QFileInfo(path).isFile())
        fail(QStringLiteral("unable to open database file: %1").arg(path), {}, opening,
             DbError::kUnspecifiedFailure);
    if (const QString network = networkFileSystemOf(path); !network.isEmpty())
        fail(networkFileRefusal(path, network), {}, opening, DbError::kFileOnNetwork);
    QSqlError failure;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        database.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) +
                                 QStringLiteral("?mode=rw"));
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=15000"));
        if (!database.open())
            failure = database.lastError();
    }
    if (failure.isValid()) {
        close();
        failOnAccess();
        fail(describe(failure), failure.nativeErrorCode(), opening, errorNumberOf(failure));
    }
    m_kind = KindSqlite;
    m_path = path;
    try {
        registerFunctions();
        // SQLite opens a file it may not write for reading only, and every
        // save would then fail with "attempt to write a readonly database":
        // it is named once, here, instead.
        if (sqlite3_db_readonly(m_sqlite, "main") == 1) {
            close();
            fail(readOnlyFileRefusal(path), {}, opening, DbError::kFileReadOnly);
        }
        // A file that is no SQLite database fails on its first read. Nothing
        // here is kept in the file: the foreign keys are the connection's.
        execute(QStringLiteral("PRAGMA foreign_keys = ON"));
        query(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    } catch (const DbError &error) {
        close();
        if (error.number() == DbError::kFileReadOnly)
            throw;
        // The journal's side files, or its folder, not open to this user.
        failOnAccess();
        throw DbError(error.description(), DbError::kGeneralError, error.statement());
    }
    if (journal == Journal::Shared)
        shareJournal();
}

QString Connection::shareJournal()
{
    if (m_kind != KindSqlite || m_shared)
        return {};
    const QString path = m_path;
    const QString switching = QStringLiteral("PRAGMA journal_mode = WAL");
    QString was;
    QString now;
    try {
        was = query(QStringLiteral("PRAGMA journal_mode")).field(0).toString().toLower();
        if (was == QLatin1String("wal")) {
            now = was;
        } else {
            const Recordset mode = query(switching);
            now = mode.eof() ? QString() : mode.field(0).toString().toLower();
        }
        // The side files of the write-ahead log are made by the first read.
        query(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    } catch (const DbError &error) {
        close();
        if (const QString denied = accessRefusal(path); !denied.isEmpty())
            fail(denied, {}, switching, DbError::kFileDenied);
        throw DbError(error.description(), DbError::kGeneralError, error.statement());
    }
    // Several workstations share the file only through its write-ahead log:
    // a file left in another journal mode would block readers behind every
    // writer, so it is refused rather than used half-shared.
    if (now != QLatin1String("wal")) {
        close();
        fail(QStringLiteral("The database file %1 cannot be shared: its journal mode stays \"%2\" instead "
                            "of WAL.")
                 .arg(path, now),
             {}, switching, DbError::kUnspecifiedFailure);
    }
    m_shared = true;
    return was == now ? QString() : was;
}

namespace {
// How long a statement waits for a lock another workstation holds, and how
// often it tries again meanwhile.
constexpr auto kLockPoll = std::chrono::milliseconds(1);
constexpr auto kLockWait = std::chrono::seconds(15);
} // namespace

int waitForSqliteLock(void *, int tries)
{
    // SQLite's own timeout sleeps longer and longer between tries (up to
    // 100 ms), so that among several workstations saving at once one could
    // lose the lock over and over and wait seconds behind saves of a few
    // milliseconds each. The wait is measured by the clock: a sleep of a
    // millisecond can take longer on a busy machine.
    thread_local std::chrono::steady_clock::time_point began;
    if (tries == 0)
        began = std::chrono::steady_clock::now();
    else if (std::chrono::steady_clock::now() - began >= kLockWait)
        return 0;
    std::this_thread::sleep_for(kLockPoll);
    return 1;
}

void Connection::registerFunctions()
{
    const QVariant handle = QSqlDatabase::database(m_name, false).driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw DbError(QStringLiteral("The embedded database driver gave no handle."));
    m_sqlite = *static_cast<sqlite3 *const *>(handle.constData());
    for (const char *name : {"sysdate", "getdate"}) {
        if (sqlite3_create_function_v2(m_sqlite, name, 0, SQLITE_UTF8, nullptr, &sqliteNow, nullptr, nullptr,
                                       nullptr) != SQLITE_OK)
            throw DbError(QStringLiteral("Could not register the clock functions."));
    }
    if (sqlite3_create_function_v2(m_sqlite, "upper", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                   &sqliteUpper, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw DbError(QStringLiteral("Could not register the letter case function."));
    for (const AddedSqlFunction &added : addedSqlFunctions())
        if (sqlite3_create_function_v2(m_sqlite, added.name, added.arguments,
                                       SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY, nullptr,
                                       added.body, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw DbError(
                QStringLiteral("Could not register the function %1.").arg(QLatin1String(added.name)));
    // In place of the timeout the file was opened with.
    sqlite3_busy_handler(m_sqlite, &waitForSqliteLock, nullptr);
}

void Connection::fail(const QSqlError &error, const QString &shownAs)
{
    fail(describe(error), error.nativeErrorCode(), shownAs);
}

void Connection::fail(const QString &description, const QString &nativeCode, const QString &shownAs,
                      qint64 number)
{
    noticeLostTransaction(description);
    report({shownAs, nativeCode, description});
    throw DbError(description, number, shownAs);
}

void Connection::noticeLostTransaction(const QString &cause)
{
    // sqlite3_get_autocommit turns true when the database ended the
    // transaction itself: SQLITE_FULL, SQLITE_IOERR, SQLITE_NOMEM, a busy
    // commit, or a statement's ROLLBACK conflict clause.
    if (m_inTransaction && !m_lost && m_sqlite && sqlite3_get_autocommit(m_sqlite) != 0) {
        m_lost = true;
        m_lostCause = cause;
    }
}

void Connection::requireLiveTransaction(const QString &sql)
{
    noticeLostTransaction(QStringLiteral("the transaction ended before it was committed"));
    if (m_lost)
        throw DbError(QStringLiteral("The database rolled the transaction back by itself (%1). Nothing more "
                                     "runs on this connection until the transaction is rolled back.")
                          .arg(m_lostCause),
                      DbError::kGeneralError, sql);
}

void Connection::requireOpen(const QString &sql) const
{
    if (!isOpen())
        throw DbError(QStringLiteral("Operation is not allowed when the object is closed."),
                      DbError::kObjectClosed, sql);
}

std::shared_ptr<QSqlQuery> Connection::statement(const QString &sql, const QString &shownAs, bool keep)
{
    keep = keep && m_kind == KindSqlite;
    if (keep) {
        if (const auto it = m_kept.find(sql); it != m_kept.end()) {
            it->lastUse = ++m_uses;
            return it->query;
        }
    }
    auto q = std::make_shared<QSqlQuery>(QSqlDatabase::database(m_name, false));
    q->setForwardOnly(true);
    if (!q->prepare(sql))
        fail(q->lastError(), shownAs);
    if (keep) {
        if (m_kept.size() >= kKeptStatements) {
            auto oldest = m_kept.begin();
            for (auto it = m_kept.begin(); it != m_kept.end(); ++it)
                if (it->lastUse < oldest->lastUse)
                    oldest = it;
            m_kept.erase(oldest);
        }
        m_kept.insert(sql, {q, ++m_uses});
    }
    return q;
}

std::shared_ptr<QSqlQuery> Connection::prepared(const QString &sql, const QVariantList &params,
                                                const QString &shownAs, bool keep)
{
    requireOpen(shownAs);
    requireLiveTransaction(shownAs);
    std::shared_ptr<QSqlQuery> q = statement(sql, shownAs, keep);
    execBound(*q, sql, params, shownAs);
    return q;
}

void Connection::execBound(QSqlQuery &q, const QString &sql, const QVariantList &params,
                           const QString &shownAs)
{
    const SqlDialect &d = dialect();
    for (qsizetype i = 0; i < params.size(); ++i)
        q.bindValue(int(i), d.bindValue(params.at(i)));
    if (!q.exec()) {
        // A statement that failed is prepared afresh next time.
        const QSqlError error = q.lastError();
        q.finish();
        m_kept.remove(sql);
        fail(error, shownAs);
    }
}

bool Connection::tableExists(const QString &table)
{
    return !query(dialect().tableExistsQuery(), {table}).eof();
}

QDateTime Connection::serverDateTime()
{
    // The embedded database's "now" is this process's clock (the connection's
    // sysdate() reads it), so its answer needs no statement: the clock's time
    // in whole seconds, as the statement would have given it back.
    if (m_kind == KindSqlite) {
        const QDateTime now = rt::Clock::now();
        return QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
    }
    Recordset rs = query(dialect().serverDateTimeQuery());
    const QDateTime now = rs.field(QStringLiteral("sysdate")).toDateTime();
    if (!now.isValid())
        throw DbError(QStringLiteral("The server gave no date."));
    return now;
}

Recordset Connection::query(const QString &sql, const QVariantList &params)
{
    const std::shared_ptr<QSqlQuery> statement = prepared(sql, params, sql);
    QSqlQuery &q = *statement;
    // The statement lets go of its read when the rows are in, or when reading them failed.
    const struct Finish
    {
        QSqlQuery &q;
        ~Finish() { q.finish(); }
    } finish{q};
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
    if (q.lastError().isValid()) {
        const QSqlError error = q.lastError();
        m_kept.remove(sql);
        fail(error, sql);
    }
    return Recordset(std::move(columns), std::move(rows));
}

RowReader Connection::readRows(const QString &sql, const QVariantList &params)
{
    // A reader holds its statement for as long as it reads: it has one of its own.
    return RowReader(*this, prepared(sql, params, sql, false), sql);
}

qint64 Connection::run(const QString &sql, const QVariantList &params, const QString &shownAs, bool keep)
{
    const std::shared_ptr<QSqlQuery> q = prepared(sql, params, shownAs, keep);
    const qint64 changed = q->numRowsAffected();
    q->finish();
    if (!rowCountKnown(sql, changed))
        fail(QStringLiteral("The database did not tell how many rows the statement changed."), {}, shownAs);
    return changed;
}

qint64 Connection::execute(const QString &sql, const QVariantList &params)
{
    return run(sql, params, sql, true);
}

qint64 Connection::executeEach(const QString &sql, const QList<QVariantList> &rows)
{
    if (rows.isEmpty())
        return 0;
    const std::shared_ptr<QSqlQuery> statement = prepared(sql, rows.constFirst(), sql);
    QSqlQuery &q = *statement;
    qint64 changed = q.numRowsAffected();
    for (qsizetype row = 1; row < rows.size(); ++row) {
        requireLiveTransaction(sql);
        execBound(q, sql, rows.at(row), sql);
        changed += q.numRowsAffected();
    }
    q.finish();
    if (!rowCountKnown(sql, changed))
        fail(QStringLiteral("The database did not tell how many rows the statement changed."), {}, sql);
    return changed;
}

qint64 Connection::executeSecret(const QString &sql, const QString &shownAs)
{
    // A text that carries a secret is not kept once it has run.
    return run(sql, {}, shownAs, false);
}

void Connection::transactionStep(TransactionStep step)
{
    // A transaction over the connection's own temporary tables begins
    // DEFERRED: it locks the office file only if it wrote there.
    static const char *const statements[] = {"BEGIN IMMEDIATE", "BEGIN", "COMMIT", "ROLLBACK"};
    const QString statement = QLatin1String(statements[step]);
    if (m_kind == KindSqlite) {
        execute(statement);
        return;
    }
    QSqlDatabase database = QSqlDatabase::database(m_name, false);
    const bool done = step == Begin || step == BeginOwnTablesOnly ? database.transaction()
                      : step == Commit                            ? database.commit()
                                                                  : database.rollback();
    if (!done)
        fail(database.lastError(), statement);
}

void Connection::beginTrans(Writes writes)
{
    requireOpen(QStringLiteral("BEGIN"));
    if (m_inTransaction)
        throw DbError(QStringLiteral("A transaction is already in progress."));
    transactionStep(writes == Writes::Office ? Begin : BeginOwnTablesOnly);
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
        requireLiveTransaction(QStringLiteral("COMMIT"));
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
    noticeLostTransaction(QStringLiteral("the transaction ended before it was rolled back"));
    const bool lost = m_lost;
    m_lost = false;
    m_lostCause.clear();
    if (!m_inTransaction || !isOpen()) {
        m_inTransaction = false;
        return;
    }
    m_inTransaction = false;
    m_rollbackOnly = false;
    // The database already undid a lost transaction: there is nothing left to roll back.
    if (!lost)
        transactionStep(Rollback);
}

Transaction::Transaction(Connection &connection, Writes writes) : m_connection(connection)
{
    if (!m_connection.inTransaction()) {
        m_connection.beginTrans(writes);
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
