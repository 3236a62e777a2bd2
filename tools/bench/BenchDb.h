#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// The bench's own door to the office file, beside the program's connection:
// the bulk build, the floors (SQLite's own cost of a statement) and the
// invariant checks run on it. It is the raw engine on purpose, so that what it
// measures carries nothing of the program's layers.
namespace bench {

class BenchError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A date of the synthetic office, as its ISO text ('yyyy-MM-dd').
struct Day
{
    qint64 julian = 0;
};

class RawDb
{
public:
    // Opens an existing file (read-write), with the busy timeout the program uses.
    explicit RawDb(const QString &path);
    ~RawDb();
    RawDb(const RawDb &) = delete;
    RawDb &operator=(const RawDb &) = delete;

    sqlite3 *handle() const { return m_db; }
    void exec(const std::string &sql);
    // The first column of the first row as a whole number (0 when none).
    qint64 scalar(const std::string &sql);
    // Every row's first column as text.
    QStringList column(const std::string &sql);

private:
    sqlite3 *m_db = nullptr;
};

// One prepared statement; values bind in order with bind(...), rows come with step().
class RawStatement
{
public:
    RawStatement(RawDb &db, const std::string &sql);
    ~RawStatement();
    RawStatement(const RawStatement &) = delete;
    RawStatement &operator=(const RawStatement &) = delete;

    RawStatement &bindNull(int index);
    RawStatement &bind(int index, qint64 value);
    RawStatement &bind(int index, int value) { return bind(index, qint64(value)); }
    RawStatement &bind(int index, double value);
    RawStatement &bind(int index, std::string_view text);
    RawStatement &bind(int index, const char *text)
    {
        return text ? bind(index, std::string_view(text)) : bindNull(index);
    }
    RawStatement &bind(int index, const std::string &text) { return bind(index, std::string_view(text)); }
    RawStatement &bind(int index, const QString &text);
    RawStatement &bind(int index, std::nullptr_t) { return bindNull(index); }
    RawStatement &bind(int index, std::optional<qint64> value)
    {
        return value ? bind(index, *value) : bindNull(index);
    }
    RawStatement &bind(int index, Day day);

    // Binds every value from the first placeholder on.
    template <typename... T> RawStatement &values(const T &...v)
    {
        int index = 0;
        (bind(++index, v), ...);
        return *this;
    }

    // True while a row stands; false once the statement is done.
    bool step();
    // Runs the statement to its end and makes it ready for new values.
    void run();
    void reset();

    int columns() const;
    qint64 int64(int column) const;
    double real(int column) const;
    QString text(int column) const;
    bool isNull(int column) const;
    // Reads every column of the current row the cheapest way the engine offers
    // (what any client pays to take a row), answering how many there were.
    int touchRow() const;

private:
    RawDb &m_db;
    sqlite3_stmt *m_stmt = nullptr;
};

// "INSERT INTO table (c1, ...) VALUES (?, ...)" as one reusable statement.
class Inserter
{
public:
    Inserter(RawDb &db, const char *table, const QStringList &columns);
    template <typename... T> void row(const T &...v)
    {
        m_statement.values(v...);
        m_statement.run();
        ++m_rows;
    }
    qint64 rows() const { return m_rows; }

private:
    static std::string statementOf(const char *table, const QStringList &columns);
    RawStatement m_statement;
    qint64 m_rows = 0;
};

// A text as one field of the tab-separated lines a bench process prints.
inline QString oneLine(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\t'), QLatin1Char(' '));
}

// The ISO text of a day.
std::string isoDay(Day day);

// The approval queue's waiting case (VERIFY_DTLS as V): undecided or
// refused, with no decided row beside it in its transaction, which the list
// cannot do without.
inline const std::string kWaitingCase =
    "(V.VERIFIED_FLAG = 'N' OR V.VERIFIED_FLAG IS NULL) AND NOT EXISTS (SELECT 1 FROM VERIFY_DTLS D WHERE "
    "D.RCPT_NO = V.RCPT_NO AND D.PUR_CD = V.PUR_CD AND D.VERIFIED_FLAG IN ('Y', 'R'))";

// One statement of a floor: prepared, bound, every row and column read,
// finalised (what any client that prepares its statements pays). Answers the rows.
template <typename... T> int once(RawDb &db, const std::string &sql, const T &...values)
{
    RawStatement statement(db, sql);
    statement.values(values...);
    int rows = 0;
    while (statement.step()) {
        statement.touchRow();
        ++rows;
    }
    return rows;
}

// The first column of the first row as text (empty when none).
template <typename... T> QString textOf(RawDb &db, const std::string &sql, const T &...values)
{
    RawStatement statement(db, sql);
    statement.values(values...);
    return statement.step() ? statement.text(0) : QString();
}

// What an office holds, counted one way wherever the bench reports it: the
// vehicles of its register (the office it started from included) and the
// fee and tax lines standing under receipts (cancelled lines aside).
struct OfficeCount
{
    qint64 vehicles = 0;
    qint64 receiptLines = 0;
    static OfficeCount of(RawDb &db);
    // "1,002,026 vehicles and 5,199,567 receipt lines"
    QString text() const;
};

// A receipt number of the cashier's book for a floor's own receipt, raised as
// the program raises it (inside the caller's write transaction).
std::string takeReceipt(RawDb &db, const std::string &cashier);

} // namespace bench
