#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace db {

// Database kinds, as stored in gintDbType.
enum DbKind : int {
    KindNone = 0,
    KindSqlServer = 1,
    KindOracle = 2,
    KindDb2Date = 3, // known to the date literal only
    KindSqlite = 4,
};

// Every piece of SQL whose form differs between the database kinds. Callers
// ask the dialect of the configured kind instead of testing the kind
// themselves, so a new kind is one more subclass.
class SqlDialect
{
public:
    virtual ~SqlDialect() = default;

    // The dialect of a kind; unknown kinds get a dialect whose date literal is NULL.
    static const SqlDialect &forKind(int kind);

    virtual int kind() const = 0;

    // The SQL literal of a date (the text form that PrintPmt::sqlDate answers).
    virtual QString dateLiteral(const QDate &date) const = 0;
    // A query answering the server's current date and time in column "sysdate".
    virtual QString serverDateTimeQuery() const = 0;
    // A query answering the server's time of day as "HH:MI PM" in column "svrTime".
    virtual QString serverTimeQuery() const = 0;
    // The expression of the server's current date and time.
    virtual QString now() const = 0;
    // Text concatenation of the given expressions.
    virtual QString concat(const QStringList &parts) const = 0;
    // The text form of a number expression (for LIKE patterns built around it).
    virtual QString toText(const QString &expr) const = 0;
    // "expr AS alias" for a computed column whose alias callers read by name.
    virtual QString alias(const QString &expr, const QString &name) const = 0;
    // The last day of the given number of years that run from a day: the day
    // those years later, less one (01-Apr-2024 and 15 give 31-Mar-2039).
    virtual QString lastDayOfYears(const QString &startExpr, const QString &yearsExpr) const = 0;
    // The day after a day (30-Jun-2024 gives 01-Jul-2024).
    virtual QString dayAfter(const QString &dayExpr) const = 0;
    // The day a number of days after a day (30-Jun-2024 and 7 give 07-Jul-2024).
    virtual QString addDays(const QString &dayExpr, const QString &daysExpr) const = 0;
    // The number of characters of a text expression.
    virtual QString textLength(const QString &expr) const { return QStringLiteral("LENGTH(%1)").arg(expr); }
    // The condition that the comma-framed list (",0,1,2,") contains the
    // number of codeExpr: list LIKE '%,' + the code as text + ',%'.
    QString codeInList(const QString &listExpr, const QString &codeExpr) const
    {
        return listExpr + QStringLiteral(" LIKE ") +
               concat({QStringLiteral("'%,'"), toText(codeExpr), QStringLiteral("',%'")});
    }

    // The system catalogue. A query with a row when the table bound to its
    // one placeholder exists.
    virtual QString tableExistsQuery() const = 0;
    // A query answering, for the table and the column bound in that order, the
    // column's declared width in its first column: the number of characters on
    // the servers (-1 for no limit), the declared type ("VARCHAR(200)") on the
    // embedded database. No row when there is no such column.
    virtual QString columnWidthQuery() const = 0;

    // Statements that give the connection a work table of its own in place of
    // the shared table of that name (same columns, and an index on each list
    // of columns given), for rows that only this connection writes and reads
    // back, such as a statement's lines: on the embedded database, where any
    // write holds the one write lock of the whole office, they then hold no
    // lock another workstation waits for. Run again, they change nothing.
    // The copy keeps the columns but not their defaults or constraints: its
    // inserts name every column. None on the servers, which lock only the rows written: the shared table
    // serves there.
    virtual QStringList ownWorkTable(const QString & /*table*/, const QStringList & /*indexes*/) const
    {
        return {};
    }

    // The call of a function the office database holds besides its own
    // (one the program registers on the embedded database, one its
    // administrator made on a server): a scalar function of SQL Server is
    // called by its schema's name.
    virtual QString functionCall(const QString &name, const QString &args) const
    {
        return QStringLiteral("%1(%2)").arg(name, args);
    }
    // A query answering one expression in its first column, from no table.
    virtual QString valueQuery(const QString &expr) const { return QStringLiteral("SELECT ") + expr; }

    // A value as it is bound on this kind of database (dates as ISO texts on
    // the embedded database, so that they compare chronologically).
    virtual QVariant bindValue(const QVariant &value) const { return value; }
};

} // namespace db
