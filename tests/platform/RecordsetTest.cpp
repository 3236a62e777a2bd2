/*
 * Pins down the database layer through plain values, with no connection opened. Record sets are
 * built in memory from column names and rows, then moved, filtered and read through typed fields;
 * misuse or a failed read must surface as a DbError. Further tests cover fields built directly,
 * the judgement of a reported row count, and the SQL text that SqlDialect gives for a database
 * kind, which is compared as a string and not run.
 */
#include "platform/db/Recordset.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlDialect.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {
db::Recordset sample()
{
    // PUR_CD 5 occurs twice and only one of those rows has a FLAG, so a filter on one condition
    // finds two rows and a filter on both finds one.
    return db::Recordset({"RECP_NO", "PUR_CD", "FLAG"},
                         {{"A1", 5, QVariant()}, {"A2", 11, "Y"}, {"A3", 5, "Y"}});
}
} // namespace

TEST(Recordset, ClosedSetThrowsOnFirstUse)
{
    db::Recordset closed;
    EXPECT_FALSE(closed.isOpen());
    EXPECT_THROW((void)closed.eof(), db::DbError);
    EXPECT_THROW((void)closed.field("X"), db::DbError);
    EXPECT_THROW(closed.moveFirst(), db::DbError);
}

TEST(Recordset, EmptyResultIsOpenAtItsEnd)
{
    db::Recordset empty({"A"}, {});
    EXPECT_TRUE(empty.isOpen());
    EXPECT_TRUE(empty.bof());
    EXPECT_TRUE(empty.eof());
    EXPECT_EQ(empty.recordCount(), 0);
    // An open set need not have a current row: the column exists, but reading it at the end
    // raises.
    EXPECT_THROW((void)empty.field("A"), db::DbError);
}

TEST(Recordset, WalksBothWaysWithCaseInsensitiveFields)
{
    db::Recordset rs = sample();
    EXPECT_EQ(rs.recordCount(), 3);
    EXPECT_EQ(rs.text("recp_no"), "A1");
    EXPECT_TRUE(rs.field("Flag").isNull());
    rs.moveLast();
    EXPECT_EQ(rs["RECP_NO"].toString(), "A3");
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    // The step from the last row onto the end is allowed; the step beyond it raises.
    EXPECT_THROW(rs.moveNext(), db::DbError);
    // Moving back from the end is possible. From A3, two steps back pass A2 and reach A1; a third
    // lands before the first row.
    rs.moveLast();
    rs.movePrevious();
    rs.movePrevious();
    EXPECT_EQ(rs.text("RECP_NO"), "A1");
    rs.movePrevious();
    EXPECT_TRUE(rs.bof());
    EXPECT_THROW((void)rs.field("NOPE"), db::DbError);
}

TEST(Recordset, FilterRestrictsRowsAndClears)
{
    db::Recordset rs = sample();
    rs.setFilter("PUR_CD = 5");
    EXPECT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.text("RECP_NO"), "A1");
    // A new filter replaces the one before and works on the full set again. That is why PUR_CD <>
    // 5 below can find A2, which this filter leaves out.
    rs.setFilter("PUR_CD = 5 and FLAG = 'Y'");
    EXPECT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.text("RECP_NO"), "A3");
    rs.setFilter("PUR_CD <> 5");
    // Setting a filter also moves to the first matching row, so the field can be read without
    // moveFirst.
    EXPECT_EQ(rs.text("RECP_NO"), "A2");
    // A filter that matches nothing is no error: the set just stands at its end.
    rs.setFilter("PUR_CD = 99");
    EXPECT_TRUE(rs.eof());
    rs.setFilter("");
    EXPECT_EQ(rs.recordCount(), 3);
    // An operator the filter does not know raises, so a condition is never silently dropped.
    EXPECT_THROW(rs.setFilter("PUR_CD LIKE 5"), db::DbError);
}

TEST(Recordset, TypedReads)
{
    db::Recordset rs({"N", "D", "T", "X"}, {{"42", "2024-06-15", "2024-06-15 10:20:30", QVariant()}});
    EXPECT_EQ(rs.field("N").toLongLong(), 42);
    EXPECT_DOUBLE_EQ(rs.field("N").toDouble(), 42.0);
    EXPECT_EQ(rs.field("D").toDate(), QDate(2024, 6, 15));
    EXPECT_EQ(rs.field("T").toDateTime(), QDateTime(QDate(2024, 6, 15), QTime(10, 20, 30)));
    // Null reads as zero, the same as a stored 0; a caller that must tell them apart has to ask
    // isNull first.
    EXPECT_EQ(rs.field("X").toLongLong(), 0);
    EXPECT_EQ(rs.field("X").toString(), "");
}

TEST(Recordset, AFailedReadRaisesTheDatabasesOwnError)
{
    const db::DbError cause("database disk image is malformed", db::DbError::kGeneralError,
                            "SELECT * FROM OWNER WHERE REGN_NO = ?");
    const db::Recordset failed = db::Recordset::failed(cause);
    EXPECT_FALSE(failed.isOpen());
    // The cause can be looked at without raising; only the uses below throw it.
    ASSERT_NE(failed.failure(), nullptr);
    for (const auto &use : std::vector<std::function<void()>>{[&] { (void)failed.eof(); },
                                                              [&] { (void)failed.field("REGN_NO"); },
                                                              [&] { (void)failed.recordCount(); }}) {
        try {
            use();
            // Reached only when the use did not throw. ADD_FAILURE records the failure and goes on
            // to the next use.
            ADD_FAILURE() << "a failed read was used without an error";
        } catch (const db::DbError &error) {
            EXPECT_EQ(error.description(), cause.description());
            EXPECT_EQ(error.statement(), cause.statement());
            EXPECT_EQ(error.number(), db::DbError::kGeneralError);
        }
    }
    // A set closed for no failure keeps the generic complaint.
    try {
        (void)db::Recordset().eof();
        ADD_FAILURE();
    } catch (const db::DbError &error) {
        EXPECT_EQ(error.number(), db::DbError::kObjectClosed);
    }
}

// Numbers read alike whatever form the database kind hands them in (SQLite a
// whole number or a double, ODBC often a numeric text); a whole number that
// is not whole or out of range raises instead of truncating or wrapping.
TEST(Recordset, NumbersReadTheSameWayInEveryForm)
{
    struct Case
    {
        QVariant value;
        std::optional<qint64> whole;  // no value: toLongLong raises
        std::optional<double> number; // no value: toDouble raises
    };
    // 2.5 raises as a whole number, while 1E+3 is whole once worked out (1000). 1e19 is past the
    // qint64 limit but fits a double. The largest qint64 given as text must not pass through a
    // double, which would round it up to 9223372036854775808, out of range.
    const Case cases[] = {
        {QVariant(qint64(42)), 42, 42.0},
        {QVariant(42.0), 42, 42.0},
        {QVariant("42"), 42, 42.0},
        {QVariant(" 42 "), 42, 42.0},
        {QVariant("42.00"), 42, 42.0},
        {QVariant("-7"), -7, -7.0},
        {QVariant(""), 0, 0.0},
        {QVariant("  "), 0, 0.0},
        {QVariant(), 0, 0.0},
        {QVariant(2.5), std::nullopt, 2.5},
        {QVariant("2.5"), std::nullopt, 2.5},
        {QVariant(".5"), std::nullopt, 0.5},
        {QVariant("1E+3"), 1000, 1000.0},
        {QVariant(1e19), std::nullopt, 1e19},
        {QVariant("9223372036854775807"), 9223372036854775807LL, 9223372036854775807.0},
        {QVariant("ANY"), std::nullopt, std::nullopt},
        {QVariant("12abc"), std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        const db::Field field("N", c.value);
        const std::string shown = c.value.toString().toStdString();
        // Tests whether a value is expected, not whether it is non-zero: an expected 0 takes this
        // branch too.
        if (c.whole) {
            EXPECT_EQ(field.toLongLong(), *c.whole) << shown;
        } else {
            EXPECT_THROW((void)field.toLongLong(), db::DbError) << shown;
        }
        if (c.number) {
            EXPECT_DOUBLE_EQ(field.toDouble(), *c.number) << shown;
        } else {
            EXPECT_THROW((void)field.toDouble(), db::DbError) << shown;
        }
    }
    // 2147483647 is the largest 32-bit value. One more has to raise, as wrapping would give
    // -2147483648.
    EXPECT_EQ(db::Field("N", QVariant(qint64(2147483647))).toInt(), 2147483647);
    EXPECT_THROW((void)db::Field("N", QVariant(qint64(2147483648LL))).toInt(), db::DbError);
    EXPECT_THROW((void)db::Field("N", QVariant("40000000000")).toInt(), db::DbError);
    EXPECT_EQ(db::Field("N", QVariant(1e300)).toString(), "1e+300");
}

// A date reads alike from the embedded database's text and from a server's
// date or date-time value.
TEST(Recordset, DatesReadTheSameWayInEveryForm)
{
    const QDate day(2024, 6, 15);
    // The date-time stands at midnight, so toString leaves the time out and all three forms give
    // the same text.
    for (const QVariant &value :
         {QVariant("2024-06-15"), QVariant(day), QVariant(QDateTime(day, QTime(0, 0)))}) {
        const db::Field field("D", value);
        EXPECT_EQ(field.toDate(), day) << value.toString().toStdString();
        EXPECT_EQ(field.toString(), "2024-06-15") << value.toString().toStdString();
    }
    EXPECT_EQ(db::Field("D", "15-Jun-2024").toDate(), day);
    // A time other than midnight is kept in the text.
    const QDateTime moment(day, QTime(10, 20, 30));
    EXPECT_EQ(db::Field("T", moment).toString(), db::Field("T", "2024-06-15 10:20:30").toString());
    EXPECT_EQ(db::Field("T", "2024-06-15 10:20:30").toDateTime(), moment);
}

// A driver that cannot tell how many rows a data change touched (ODBC
// answers -1) fails the statement: it is never taken as "no row".
TEST(Connection, AnUnknownRowCountOfADataChangeIsAFailure)
{
    struct Case
    {
        const char *sql;
        qint64 reported;
        bool known;
    } cases[] = {
        {"UPDATE ACCOUNT SET FLAG = 1 WHERE RECP_NO = ?", -1, false},
        {"  insert into ACCOUNT (RECP_NO) VALUES (?)", -1, false},
        {"DELETE FROM VERIFY_DTLS", -1, false},
        {"MERGE INTO X USING Y ON (1 = 1)", -1, false},
        {"UPDATE ACCOUNT SET FLAG = 1", 0, true},
        {"DELETE FROM VERIFY_DTLS", 3, true},
        {"EXEC sp_addlogin 'x', '***'", -1, true},
        {"CREATE INDEX X ON Y (Z)", -1, true},
        {"PRAGMA busy_timeout = 100", -1, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(db::rowCountKnown(c.sql, c.reported), c.known) << c.sql;
}

TEST(SqlDialect, DateLiteralsPerKind)
{
    const QDate date(2024, 12, 31);
    EXPECT_EQ(db::SqlDialect::forKind(1).dateLiteral(date), "'31-Dec-2024'");
    EXPECT_EQ(db::SqlDialect::forKind(2).dateLiteral(date), "TO_DATE('31-Dec-2024', 'DD-MON-YYYY')");
    EXPECT_EQ(db::SqlDialect::forKind(3).dateLiteral(date), "DATE('31.12.2024')");
    EXPECT_EQ(db::SqlDialect::forKind(4).dateLiteral(date), "'2024-12-31'");
    // An unknown kind gives NULL instead of raising; in SQL a comparison with NULL is not true, so
    // such a condition selects no rows.
    EXPECT_EQ(db::SqlDialect::forKind(0).dateLiteral(date), "NULL");
}

TEST(SqlDialect, DateArithmeticPerKind)
{
    // The start plus Y years, less one day: 2024-06-15 with 1 year gives 2025-06-14. The brackets
    // around Y in the other kinds keep an expression whole, as in 12 * (1 + 2) = 36 months.
    EXPECT_EQ(db::SqlDialect::forKind(1).lastDayOfYears("F", "Y"), "DATEADD(day, -1, DATEADD(year, Y, F))");
    EXPECT_EQ(db::SqlDialect::forKind(2).lastDayOfYears("F", "Y"), "(ADD_MONTHS(F, 12 * (Y)) - 1)");
    EXPECT_EQ(db::SqlDialect::forKind(4).lastDayOfYears("F", "Y"),
              "date(F, '+' || (Y) || ' years', '-1 day')");
    EXPECT_EQ(db::SqlDialect::forKind(1).dayAfter("D"), "DATEADD(day, 1, D)");
    EXPECT_EQ(db::SqlDialect::forKind(2).dayAfter("D"), "(D + 1)");
    EXPECT_EQ(db::SqlDialect::forKind(4).dayAfter("D"), "date(D, '+1 day')");
    // The number of days may be a placeholder. It appears once in each form, so one value is bound
    // whatever the kind.
    EXPECT_EQ(db::SqlDialect::forKind(1).addDays("D", "?"), "DATEADD(day, ?, D)");
    EXPECT_EQ(db::SqlDialect::forKind(2).addDays("D", "?"), "(D + (?))");
    EXPECT_EQ(db::SqlDialect::forKind(4).addDays("D", "?"), "date(D, '+' || (?) || ' days')");
    // SQL Server's LEN does not count trailing blanks, so a padded text can measure shorter there
    // than with LENGTH.
    EXPECT_EQ(db::SqlDialect::forKind(1).textLength("R"), "LEN(R)");
    EXPECT_EQ(db::SqlDialect::forKind(2).textLength("R"), "LENGTH(R)");
    EXPECT_EQ(db::SqlDialect::forKind(4).textLength("R"), "LENGTH(R)");
}

// A function the office database holds besides its own: SQL Server calls a
// scalar function by its schema's name, Oracle answers a value from dual.
TEST(SqlDialect, FunctionCallsPerKind)
{
    EXPECT_EQ(db::SqlDialect::forKind(1).functionCall("QV_F", "A.X"), "dbo.QV_F(A.X)");
    EXPECT_EQ(db::SqlDialect::forKind(2).functionCall("QV_F", "A.X"), "QV_F(A.X)");
    EXPECT_EQ(db::SqlDialect::forKind(4).functionCall("QV_F", "A.X"), "QV_F(A.X)");
    // valueQuery adds no schema name itself: it expects a call already written for the kind, as
    // functionCall returns it.
    EXPECT_EQ(db::SqlDialect::forKind(1).valueQuery("dbo.QV_F('a')"), "SELECT dbo.QV_F('a')");
    EXPECT_EQ(db::SqlDialect::forKind(2).valueQuery("QV_F('a')"), "SELECT QV_F('a') FROM dual");
    EXPECT_EQ(db::SqlDialect::forKind(4).valueQuery("QV_F('a')"), "SELECT QV_F('a')");
}

TEST(SqlDialect, ServerClockQueriesPerKind)
{
    EXPECT_EQ(db::SqlDialect::forKind(2).serverDateTimeQuery(), "SELECT sysdate FROM dual");
    // The alias gives the column the name it has on Oracle, so the result can be read by one name
    // on both kinds.
    EXPECT_EQ(db::SqlDialect::forKind(1).serverDateTimeQuery(), "select getDate() as 'sysdate'");
    // A 12-hour clock with minutes: 14:05 reads as 02:05 PM.
    EXPECT_EQ(db::SqlDialect::forKind(2).serverTimeQuery(),
              "select to_char(sysdate,'HH:MI PM') as svrTime from dual");
    EXPECT_EQ(db::SqlDialect::forKind(1).concat({"A", "B"}), "A + B");
    EXPECT_EQ(db::SqlDialect::forKind(2).concat({"A", "B"}), "A || B");
}
