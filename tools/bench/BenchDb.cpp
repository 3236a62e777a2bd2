/*
 * Gives the bench a thin C++ layer over SQLite's C interface, where a failed open, prepare or step
 * becomes a BenchError. A RawDb owns the connection; a RawStatement borrows it, binds values from
 * placeholder 1 on, steps through rows and is reset before new values. Inserter, takeReceipt and
 * OfficeCount are built on these two. Statements must be gone before their RawDb is, because
 * SQLite does not close a connection that still has unfinalised statements.
 */
#include "BenchDb.h"

#include "platform/db/Connection.h"

#include <QDate>
#include <QLocale>
#include <sqlite3.h>
#include <vector>

namespace bench {

namespace {

// The message is the connection's latest error, so call this before another SQLite call on the
// same connection replaces it.
[[noreturn]] void fail(sqlite3 *db, const std::string &what)
{
    throw BenchError(what + ": " + (db ? sqlite3_errmsg(db) : "no database"));
}

} // namespace

RawDb::RawDb(const QString &path)
{
    const QByteArray file = path.toUtf8();
    // Without the create flag a mistyped path is an error instead of a new empty database.
    if (sqlite3_open_v2(file.constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        const std::string message = std::string("cannot open ") + file.constData();
        // SQLite usually hands back a handle even when opening fails, and the destructor does not
        // run after a throwing constructor, so it is closed here.
        sqlite3_close(m_db);
        m_db = nullptr;
        throw BenchError(message);
    }
    // Waits for the lock as the program's connections do.
    sqlite3_busy_handler(m_db, &db::waitForSqliteLock, nullptr);
}

RawDb::~RawDb()
{
    sqlite3_close(m_db);
}

void RawDb::exec(const std::string &sql)
{
    char *message = nullptr;
    if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        // Copied first, since the message belongs to SQLite and is freed on the next line.
        const std::string text = message ? message : "unknown error";
        sqlite3_free(message);
        throw BenchError(sql.substr(0, 200) + ": " + text);
    }
}

qint64 RawDb::scalar(const std::string &sql)
{
    RawStatement statement(*this, sql);
    // A NULL in the first column also reads as 0, as with MAX over an empty table.
    return statement.step() ? statement.int64(0) : 0;
}

QStringList RawDb::column(const std::string &sql)
{
    RawStatement statement(*this, sql);
    QStringList values;
    while (statement.step())
        values << statement.text(0);
    return values;
}

RawStatement::RawStatement(RawDb &db, const std::string &sql) : m_db(db)
{
    // Only the first statement of the text is compiled; anything after its semicolon is ignored.
    // Use RawDb::exec for several at once.
    if (sqlite3_prepare_v2(db.handle(), sql.c_str(), int(sql.size()), &m_stmt, nullptr) != SQLITE_OK)
        fail(db.handle(), "prepare " + sql.substr(0, 200));
}

RawStatement::~RawStatement()
{
    sqlite3_finalize(m_stmt);
}

RawStatement &RawStatement::bindNull(int index)
{
    sqlite3_bind_null(m_stmt, index);
    return *this;
}

RawStatement &RawStatement::bind(int index, qint64 value)
{
    sqlite3_bind_int64(m_stmt, index, value);
    return *this;
}

RawStatement &RawStatement::bind(int index, double value)
{
    sqlite3_bind_double(m_stmt, index, value);
    return *this;
}

RawStatement &RawStatement::bind(int index, std::string_view text)
{
    // A view without data means NULL, while an empty string with data is bound as empty text.
    if (text.data() == nullptr)
        return bindNull(index);
    // SQLITE_TRANSIENT makes SQLite copy the text at once. The QString and Day overloads pass
    // views of temporaries that are gone before step() runs.
    sqlite3_bind_text(m_stmt, index, text.data(), int(text.size()), SQLITE_TRANSIENT);
    return *this;
}

RawStatement &RawStatement::bind(int index, const QString &text)
{
    // A null QString arrives as empty text, not as NULL, because the std::string in between always
    // has data.
    return bind(index, std::string_view(text.toStdString()));
}

RawStatement &RawStatement::bind(int index, Day day)
{
    return bind(index, std::string_view(isoDay(day)));
}

bool RawStatement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    const std::string sql = sqlite3_sql(m_stmt) ? sqlite3_sql(m_stmt) : "";
    // Ends the failed run, so the statement holds no lock while the exception travels.
    sqlite3_reset(m_stmt);
    fail(m_db.handle(), sql.substr(0, 200));
}

void RawStatement::run()
{
    while (step()) {
    }
    reset();
}

void RawStatement::reset()
{
    // The reset comes first because SQLite refuses to change bindings in mid-run. It keeps the old
    // values itself, hence the separate clearing; a placeholder not bound again is then NULL.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int RawStatement::columns() const
{
    return sqlite3_column_count(m_stmt);
}

qint64 RawStatement::int64(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

double RawStatement::real(int column) const
{
    return sqlite3_column_double(m_stmt, column);
}

QString RawStatement::text(int column) const
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    // The byte count is asked for after the text, so that it is the length of the UTF-8 form. NULL
    // gives a null QString.
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, column)) : QString();
}

bool RawStatement::isNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

int RawStatement::touchRow() const
{
    const int count = sqlite3_column_count(m_stmt);
    for (int i = 0; i < count; ++i) {
        // Reading by the value's own type spares a conversion. NULLs and blobs are counted but not
        // fetched.
        switch (sqlite3_column_type(m_stmt, i)) {
        case SQLITE_INTEGER:
            (void)sqlite3_column_int64(m_stmt, i);
            break;
        case SQLITE_FLOAT:
            (void)sqlite3_column_double(m_stmt, i);
            break;
        case SQLITE_TEXT:
            (void)sqlite3_column_text(m_stmt, i);
            break;
        default:
            break;
        }
    }
    return count;
}

Inserter::Inserter(RawDb &db, const char *table, const QStringList &columns)
    : m_statement(db, statementOf(table, columns))
{
}

std::string Inserter::statementOf(const char *table, const QStringList &columns)
{
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    // Table T with columns A and B gives "INSERT INTO T (A, B) VALUES (?, ?)". Names go in
    // unquoted, so they must be plain identifiers.
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(QLatin1String(table), columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")))
        .toStdString();
}

std::string takeReceipt(RawDb &db, const std::string &cashier)
{
    // Takes the earliest issued unexpired book with numbers left, either the cashier's own or one
    // for '-All-'.
    RawStatement book(db,
                      "SELECT rowid, PREFIX, CURRENT_NO FROM RCPTNO_MAST WHERE USER_ID IN (?, '-All-') AND "
                      "EXPIRED IS NULL AND CURRENT_NO <= U_NO ORDER BY ISSUE_DT, NUMBER_NO LIMIT 1");
    book.values(cashier);
    if (!book.step())
        throw BenchError("the cashier has no receipt book");
    const qint64 rowid = book.int64(0);
    const std::string receipt = book.text(1).trimmed().toStdString() + std::to_string(book.int64(2));
    // The number handed out is the one before the raise: prefix "AB" at 120 gives "AB120" and
    // leaves 121. Without the caller's write transaction another connection could read 120 in
    // between.
    once(db, "UPDATE RCPTNO_MAST SET CURRENT_NO = CURRENT_NO + 1 WHERE rowid = ?", rowid);
    return receipt;
}

std::string isoDay(Day day)
{
    // The build writes millions of dates from a few thousand days.
    static const qint64 first = QDate(1990, 1, 1).toJulianDay();
    // Built once, on the first call: 36600 days, from 1990-01-01 to 2090-03-16.
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> all;
        for (qint64 d = first; d < first + 36600; ++d)
            all.push_back(QDate::fromJulianDay(d).toString(Qt::ISODate).toStdString());
        return all;
    }();
    const qint64 k = day.julian - first;
    if (k >= 0 && k < qint64(texts.size()))
        return texts[std::size_t(k)];
    // Days outside the table, such as 1989-12-31 with k = -1, are formatted on the spot.
    return QDate::fromJulianDay(day.julian).toString(Qt::ISODate).toStdString();
}

OfficeCount OfficeCount::of(RawDb &db)
{
    OfficeCount count;
    count.vehicles = db.scalar("SELECT COUNT(*) FROM OWNER");
    count.receiptLines = db.scalar(
        "SELECT (SELECT COUNT(*) FROM ACCOUNT) + (SELECT COUNT(*) FROM RD_TAX) + (SELECT COUNT(*) FROM "
        "ARD_TAX) + (SELECT COUNT(*) FROM FITNESS_FEE) + (SELECT COUNT(*) FROM PMTFEE) + (SELECT "
        "COUNT(*) FROM GOODS_PMTFEE)");
    return count;
}

QString OfficeCount::text() const
{
    // A fixed locale keeps the comma grouping the same on every machine.
    const QLocale english(QLocale::English);
    return english.toString(vehicles) + QStringLiteral(" vehicles and ") + english.toString(receiptLines) +
           QStringLiteral(" receipt lines");
}

} // namespace bench
