/*
 * Runs permits::rewriteCodeList on a test database and reads the tables back, checking that a text
 * which stays in the list keeps its code wherever it moves. A permit stores only the code, so a
 * renumbered list would silently change its starting point.
 */
#include "PermitsFixture.h"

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
    database->exec("INSERT OR REPLACE INTO START_POINT_MAST (CODE, DESCP) VALUES (1, 'BUS STAND'), (2, "
                   "'RAILWAY STATION'), "
                   "(3, 'MARKET')");
    addPermit("SC/1", "KA01F4321");
    database->exec("UPDATE PERMIT SET START_POINT = 2");
    db::Transaction transaction(gCnn);
    // The railway station moves to the top of the list and the market leaves it.
    permits::rewriteCodeList("START_POINT_MAST", "DESCP", {"RAILWAY STATION", "BUS STAND", "AIRPORT"});
    transaction.commit();
    // BUS STAND drops to second place yet stays 1. AIRPORT takes 4 rather than MARKET's freed 3,
    // so a permit still holding 3 cannot become an airport one.
    EXPECT_EQ(codeList("START_POINT_MAST", "DESCP"),
              (QStringList{"1=BUS STAND", "2=RAILWAY STATION", "4=AIRPORT"}));
    EXPECT_EQ(text("SELECT DESCP FROM START_POINT_MAST, PERMIT WHERE CODE = START_POINT"), "RAILWAY STATION");

    permits::rewriteCodeList("GD_PMT_REGION", "REGION", {});
    EXPECT_EQ(count("SELECT COUNT(*) FROM GD_PMT_REGION"), 0);
}
