#include "platform/db/Recordset.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlDialect.h"

#include <gtest/gtest.h>

namespace {
db::Recordset sample()
{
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
    EXPECT_THROW(rs.moveNext(), db::DbError);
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
    rs.setFilter("PUR_CD = 5 and FLAG = 'Y'");
    EXPECT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.text("RECP_NO"), "A3");
    rs.setFilter("PUR_CD <> 5");
    EXPECT_EQ(rs.text("RECP_NO"), "A2");
    rs.setFilter("PUR_CD = 99");
    EXPECT_TRUE(rs.eof());
    rs.setFilter("");
    EXPECT_EQ(rs.recordCount(), 3);
    EXPECT_THROW(rs.setFilter("PUR_CD LIKE 5"), db::DbError);
}

TEST(Recordset, TypedReads)
{
    db::Recordset rs({"N", "D", "T", "X"}, {{"42", "2024-06-15", "2024-06-15 10:20:30", QVariant()}});
    EXPECT_EQ(rs.field("N").toLongLong(), 42);
    EXPECT_DOUBLE_EQ(rs.field("N").toDouble(), 42.0);
    EXPECT_EQ(rs.field("D").toDate(), QDate(2024, 6, 15));
    EXPECT_EQ(rs.field("T").toDateTime(), QDateTime(QDate(2024, 6, 15), QTime(10, 20, 30)));
    EXPECT_EQ(rs.field("X").toLongLong(), 0);
    EXPECT_EQ(rs.field("X").toString(), "");
}

TEST(SqlDialect, DateLiteralsPerKind)
{
    const QDate date(2024, 12, 31);
    EXPECT_EQ(db::SqlDialect::forKind(1).dateLiteral(date), "'31-Dec-2024'");
    EXPECT_EQ(db::SqlDialect::forKind(2).dateLiteral(date), "TO_DATE('31-Dec-2024', 'DD-MON-YYYY')");
    EXPECT_EQ(db::SqlDialect::forKind(3).dateLiteral(date), "DATE('31.12.2024')");
    EXPECT_EQ(db::SqlDialect::forKind(4).dateLiteral(date), "'2024-12-31'");
    EXPECT_EQ(db::SqlDialect::forKind(0).dateLiteral(date), "NULL");
}

TEST(SqlDialect, ServerClockQueriesPerKind)
{
    EXPECT_EQ(db::SqlDialect::forKind(2).serverDateTimeQuery(), "SELECT sysdate FROM dual");
    EXPECT_EQ(db::SqlDialect::forKind(1).serverDateTimeQuery(), "select getDate() as 'sysdate'");
    EXPECT_EQ(db::SqlDialect::forKind(2).serverTimeQuery(),
              "select to_char(sysdate,'HH:MI PM') as svrTime from dual");
    EXPECT_EQ(db::SqlDialect::forKind(1).concat({"A", "B"}), "A + B");
    EXPECT_EQ(db::SqlDialect::forKind(2).concat({"A", "B"}), "A || B");
}
