/*
 * Builds the SQL texts that differ between database kinds, and converts values for binding where a
 * kind needs it. A caller gets a shared dialect object by kind number and asks it for fragments,
 * which take expressions as text and return a larger expression, or for whole catalogue and clock
 * queries. The objects hold no state. The date-literal variants for kind 3 and for unknown kinds
 * inherit the Oracle forms for the rest, so a change to those forms reaches them as well.
 */
#include "platform/db/SqlDialect.h"

#include "platform/runtime/Dates.h"

namespace db {

namespace {

// Adds the quotes and nothing else, so the text must hold no quote of its own; here it is given
// only formatted dates.
QString quoted(const QString &text)
{
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

class SqlServerDialect : public SqlDialect
{
public:
    int kind() const override { return KindSqlServer; }
    QString dateLiteral(const QDate &date) const override { return quoted(rt::formatDate(date)); }
    QString serverDateTimeQuery() const override { return QStringLiteral("select getDate() as 'sysdate'"); }
    QString serverTimeQuery() const override
    {
        // In this format hh is the 12-hour clock and tt the AM or PM mark: 14:05 reads "02:05 PM".
        return QStringLiteral("select FORMAT(getdate(), 'hh:mm tt') as svrTime");
    }
    QString now() const override { return QStringLiteral("getDate()"); }
    // On this server + also adds numbers, so a number expression must go through toText before it
    // is joined, as codeInList does.
    QString concat(const QStringList &parts) const override { return parts.join(QStringLiteral(" + ")); }
    QString toText(const QString &expr) const override
    {
        // VarChar without a length holds 30 characters in a CONVERT, enough for a number's text.
        return QStringLiteral("CONVERT(VarChar, %1)").arg(expr);
    }
    QString alias(const QString &expr, const QString &name) const override
    {
        return QStringLiteral("%1 as '%2'").arg(expr, name);
    }
    QString lastDayOfYears(const QString &startExpr, const QString &yearsExpr) const override
    {
        // The years are added before the day is taken off, and the order matters: 01-Mar-2023 and
        // 1 give 01-Mar-2024, then 29-Feb-2024. Taking the day off first would end on 28-Feb-2024.
        // Both expressions are filled in by one arg call, so a percent sign with a digit inside
        // the first is not taken for a placeholder.
        return QStringLiteral("DATEADD(day, -1, DATEADD(year, %2, %1))").arg(startExpr, yearsExpr);
    }
    QString dayAfter(const QString &dayExpr) const override
    {
        return QStringLiteral("DATEADD(day, 1, %1)").arg(dayExpr);
    }
    QString addDays(const QString &dayExpr, const QString &daysExpr) const override
    {
        return QStringLiteral("DATEADD(day, %2, %1)").arg(dayExpr, daysExpr);
    }
    // LEN leaves trailing spaces out of the count: 'ab ' gives 2.
    QString textLength(const QString &expr) const override { return QStringLiteral("LEN(%1)").arg(expr); }
    QString tableExistsQuery() const override
    {
        return QStringLiteral("SELECT TABLE_NAME FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_NAME = ?");
    }
    QString columnWidthQuery() const override
    {
        return QStringLiteral("SELECT CHARACTER_MAXIMUM_LENGTH FROM INFORMATION_SCHEMA.COLUMNS WHERE "
                              "TABLE_NAME = ? AND COLUMN_NAME = ?");
    }
    QString functionCall(const QString &name, const QString &args) const override
    {
        return QStringLiteral("dbo.%1(%2)").arg(name, args);
    }
};

class OracleDialect : public SqlDialect
{
public:
    int kind() const override { return KindOracle; }
    QString dateLiteral(const QDate &date) const override
    {
        // The mask must match the text formatDate writes. Naming it keeps the literal independent
        // of the session's default date format.
        return QStringLiteral("TO_DATE('%1', 'DD-MON-YYYY')").arg(rt::formatDate(date));
    }
    QString serverDateTimeQuery() const override { return QStringLiteral("SELECT sysdate FROM dual"); }
    QString serverTimeQuery() const override
    {
        // PM in the mask prints AM or PM as the hour requires. The unquoted alias comes back in
        // upper case, which the case-insensitive column look-up accepts.
        return QStringLiteral("select to_char(sysdate,'HH:MI PM') as svrTime from dual");
    }
    QString now() const override { return QStringLiteral("sysdate"); }
    QString concat(const QStringList &parts) const override { return parts.join(QStringLiteral(" || ")); }
    QString toText(const QString &expr) const override { return QStringLiteral("TO_CHAR(%1)").arg(expr); }
    QString alias(const QString &expr, const QString &name) const override
    {
        // The double quotes keep the alias in the case given; without them Oracle would fold it to
        // upper case.
        return QStringLiteral("%1 \"%2\"").arg(expr, name);
    }
    QString lastDayOfYears(const QString &startExpr, const QString &yearsExpr) const override
    {
        // The inner brackets make 12 multiply the whole years expression, so "A + 1" becomes 12 *
        // (A + 1). The outer ones keep the result one operand inside a larger expression.
        return QStringLiteral("(ADD_MONTHS(%1, 12 * (%2)) - 1)").arg(startExpr, yearsExpr);
    }
    QString dayAfter(const QString &dayExpr) const override
    {
        // Adding a number to an Oracle date adds days and keeps its time of day.
        return QStringLiteral("(%1 + 1)").arg(dayExpr);
    }
    QString addDays(const QString &dayExpr, const QString &daysExpr) const override
    {
        return QStringLiteral("(%1 + (%2))").arg(dayExpr, daysExpr);
    }
    // ALL_ rather than USER_: the office's tables may belong to another schema.
    QString tableExistsQuery() const override
    {
        // Oracle stores names created without quotes in upper case, so the bound name must be in
        // upper case to match them.
        return QStringLiteral("SELECT TABLE_NAME FROM ALL_TABLES WHERE TABLE_NAME = ?");
    }
    QString columnWidthQuery() const override
    {
        // An aggregate without grouping answers one NULL row even when nothing matches; the HAVING
        // removes it, so a missing column gives no row. If several schemas hold the table, MIN
        // answers the narrowest width.
        return QStringLiteral("SELECT MIN(CHAR_LENGTH) FROM ALL_TAB_COLUMNS WHERE TABLE_NAME = ? AND "
                              "COLUMN_NAME = ? HAVING COUNT(*) > 0");
    }
    QString valueQuery(const QString &expr) const override
    {
        return QStringLiteral("SELECT %1 FROM dual").arg(expr);
    }
};

// Kind 3 is known to the date literal alone; everything else is Oracle's form.
class Db2DateDialect : public OracleDialect
{
public:
    int kind() const override { return KindDb2Date; }
    QString dateLiteral(const QDate &date) const override
    {
        // Day, month and year with dots: 15-Jun-2024 gives DATE('15.06.2024').
        return QStringLiteral("DATE('%1')").arg(date.toString(QStringLiteral("dd.MM.yyyy")));
    }
};

// Serves kind 0 and any number forKind doesn't know, and reports KindNone for all of them.
class UnknownDialect : public OracleDialect
{
public:
    int kind() const override { return KindNone; }
    // A comparison with NULL is never true, so a condition built on this literal selects no rows.
    QString dateLiteral(const QDate &) const override { return QStringLiteral("NULL"); }
};

class SqliteDialect : public SqlDialect
{
public:
    int kind() const override { return KindSqlite; }
    // The same ISO form as bindValue gives a date, so literals and bound dates compare alike, as
    // texts in day order.
    QString dateLiteral(const QDate &date) const override { return quoted(rt::isoDate(date)); }
    // sysdate() is registered on every embedded connection and follows rt::Clock.
    QString serverDateTimeQuery() const override { return QStringLiteral("SELECT sysdate() AS sysdate"); }
    QString serverTimeQuery() const override
    {
        // Adding 11, taking the remainder by 12 and adding 1 maps hour 0 to 12, 12 to 12 and 14 to
        // 2. So 00:05 reads "12:05 AM" and 14:05 reads "02:05 PM".
        return QStringLiteral(
            "SELECT printf('%02d:%s %s', (CAST(strftime('%H', t) AS INTEGER) + 11) % 12 + 1, strftime('%M', "
            "t), "
            "CASE WHEN CAST(strftime('%H', t) AS INTEGER) < 12 THEN 'AM' ELSE 'PM' END) AS svrTime "
            "FROM (SELECT sysdate() AS t)");
    }
    QString now() const override { return QStringLiteral("sysdate()"); }
    QString concat(const QStringList &parts) const override { return parts.join(QStringLiteral(" || ")); }
    QString toText(const QString &expr) const override
    {
        return QStringLiteral("CAST(%1 AS TEXT)").arg(expr);
    }
    QString alias(const QString &expr, const QString &name) const override
    {
        return QStringLiteral("%1 AS \"%2\"").arg(expr, name);
    }
    // Dates are ISO texts, which date() reads and answers.
    QString lastDayOfYears(const QString &startExpr, const QString &yearsExpr) const override
    {
        // The pieces join into a modifier such as '+15 years'. SQLite applies modifiers from left
        // to right, so the years go on before the day comes off.
        return QStringLiteral("date(%1, '+' || (%2) || ' years', '-1 day')").arg(startExpr, yearsExpr);
    }
    QString dayAfter(const QString &dayExpr) const override
    {
        return QStringLiteral("date(%1, '+1 day')").arg(dayExpr);
    }
    QString addDays(const QString &dayExpr, const QString &daysExpr) const override
    {
        // The brackets are needed because || binds tighter than +: without them "N + 1" would be
        // split by the joining.
        return QStringLiteral("date(%1, '+' || (%2) || ' days')").arg(dayExpr, daysExpr);
    }
    QString tableExistsQuery() const override
    {
        // sqlite_master lists the main database only, so a temporary table made by ownWorkTable is
        // not found here.
        return QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?");
    }
    QString columnWidthQuery() const override
    {
        return QStringLiteral("SELECT type FROM pragma_table_info(?) WHERE name = ?");
    }
    // A temporary table of the same name is found before the shared one by
    // every statement of this connection that names it; it lives as long as
    // the connection.
    QStringList ownWorkTable(const QString &table, const QStringList &indexes) const override
    {
        // WHERE 0 copies the columns and no rows. The main prefix names the shared table as the
        // source even where a temporary one of that name exists.
        QStringList statements{
            QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS %1 AS SELECT * FROM main.%1 WHERE 0").arg(table)};
        // The indexes follow the table in the list and need it to exist, so the statements must
        // run in order. The temp prefix puts each index beside the temporary table; for a table
        // LINES the first is LINES_OWN1.
        for (qsizetype i = 0; i < indexes.size(); ++i)
            statements << QStringLiteral("CREATE INDEX IF NOT EXISTS temp.%1_OWN%2 ON %1 (%3)")
                              .arg(table)
                              .arg(i + 1)
                              .arg(indexes.at(i));
        return statements;
    }
    QVariant bindValue(const QVariant &value) const override
    {
        // A null date becomes a plain NULL rather than an empty text. A date-time keeps its time,
        // as in "2024-06-15 10:20:30", and so sorts after the bare date of the same day.
        switch (value.typeId()) {
        case QMetaType::QDate:
            return value.isNull() ? QVariant() : QVariant(rt::isoDate(value.toDate()));
        case QMetaType::QDateTime:
            return value.isNull() ? QVariant() : QVariant(rt::isoDateTime(value.toDateTime()));
        default:
            return value;
        }
    }
};

} // namespace

// Each dialect is built once, on the first call, and lives until the program ends, so callers may
// keep the reference.
const SqlDialect &SqlDialect::forKind(int kind)
{
    static const SqlServerDialect sqlServer;
    static const OracleDialect oracle;
    static const Db2DateDialect db2;
    static const SqliteDialect sqlite;
    static const UnknownDialect unknown;
    switch (kind) {
    case KindSqlServer:
        return sqlServer;
    case KindOracle:
        return oracle;
    case KindDb2Date:
        return db2;
    case KindSqlite:
        return sqlite;
    default:
        return unknown;
    }
}

} // namespace db
