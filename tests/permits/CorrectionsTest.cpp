#include "PermitsFixture.h"
#include "platform/db/ColumnValues.h"

namespace {

QStringList codeList(const QString &table, const QString &textColumn)
{
    QStringList out;
    for (db::Recordset rs =
             gCnn.query(QStringLiteral("SELECT CODE, %1 FROM %2 ORDER BY CODE").arg(textColumn, table));
         !rs.eof(); rs.moveNext())
        out << rs.text("CODE") + "=" + rs.text(textColumn);
    return out;
}

} // namespace

TEST_F(PermitTest, ARewrittenCodeListKeepsTheCodesPermitsStore)
{
    database->exec(
        "INSERT INTO START_POINT_MAST (CODE, DESCP) VALUES (1, 'BUS STAND'), (2, 'RAILWAY STATION'), "
        "(3, 'MARKET')");
    addPermit("SC/1", "KA01F4321");
    database->exec("UPDATE PERMIT SET START_POINT = 2");
    db::Transaction transaction(gCnn);
    // The railway station moves to the top of the list and the market leaves it.
    permits::rewriteCodeList("START_POINT_MAST", "DESCP", {"RAILWAY STATION", "BUS STAND", "AIRPORT"});
    transaction.commit();
    EXPECT_EQ(codeList("START_POINT_MAST", "DESCP"),
              (QStringList{"1=BUS STAND", "2=RAILWAY STATION", "4=AIRPORT"}));
    EXPECT_EQ(text("SELECT DESCP FROM START_POINT_MAST, PERMIT WHERE CODE = START_POINT"), "RAILWAY STATION");

    permits::rewriteCodeList("GD_PMT_REGION", "REGION", {});
    EXPECT_EQ(count("SELECT COUNT(*) FROM GD_PMT_REGION"), 0);
}

TEST_F(PermitTest, ACorrectionReplacesOnlyThePermitItNames)
{
    addPermit("SC/1", "KA01F4321");
    addPermit("SC/2", "KA01F4321");
    database->exec("UPDATE PERMIT SET PMT_ACTION = 'NEW', PMT_STATUS = 'SUS'");
    ColumnValues corrected;
    corrected.add("PMT_NO", "SC/1")
        .add("P_REG_NO", "KA01F4321")
        .add("TYPE", 101)
        .add("VAL_TO", QDate(2030, 3, 31));
    db::Transaction transaction(gCnn);
    permits::correctPermit(permits::Kind::Passenger, "KA01F4321", "SC/1", "wrong validity", corrected);
    transaction.commit();

    EXPECT_EQ(count("SELECT COUNT(*) FROM PERMIT"), 2);
    db::Recordset row = gCnn.query("SELECT * FROM PERMIT WHERE PMT_NO = 'SC/1'");
    EXPECT_EQ(row.field("VAL_TO").toDate(), QDate(2030, 3, 31));
    EXPECT_EQ(row.text("RECT_NO"), "R1");
    EXPECT_EQ(row.text("PMT_ACTION"), "NEW");
    EXPECT_EQ(row.text("PMT_STATUS"), "SUS");
    EXPECT_EQ(row.text("DEAL_CODE"), "OLDCLERK");
    db::Recordset admin = gCnn.query("SELECT * FROM PERMIT_ADMIN");
    ASSERT_EQ(admin.recordCount(), 1);
    EXPECT_EQ(admin.field("VAL_TO").toDate(), QDate(2029, 3, 31));
    EXPECT_EQ(admin.text("REASON"), "wrong validity");
    EXPECT_EQ(admin.text("CORRECTED_BY"), "CLERK1");

    // A permit without a live row is written with nothing to carry over.
    ColumnValues goods;
    goods.add("PMT_NO", "GC/9").add("P_REG_NO", "KA01G5555").add("TYPE", 111);
    permits::correctPermit(permits::Kind::Goods, "KA01G5555", "GC/9", "entered late", goods);
    EXPECT_TRUE(database->scalar("SELECT RECT_NO FROM GOODS_PERMIT WHERE PMT_NO = 'GC/9'").isNull());
    EXPECT_EQ(count("SELECT COUNT(*) FROM GOODS_PERMIT_ADMIN"), 0);
}
