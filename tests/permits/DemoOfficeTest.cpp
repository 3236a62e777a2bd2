#include "TestDatabase.h"
#include "common/globals.h"
#include "permits/clsPermit.h"
#include "permits/clsPermit1.h"

// The demo office lets the counters price and check permits out of the box.
TEST(DemoOfficeTest, PricesChecksAndNumbersPermits)
{
    TestDatabase database(true);
    gstrUserId = QStringLiteral("ADMIN");
    const clsPermit permit;
    EXPECT_EQ(permit.calcPmtFee(101, 60, 1, 901).field("FEE").toLongLong(), 5000);
    EXPECT_EQ(permit.calcPmtFee(112, 103, 0, 912).field("FEE").toLongLong(), 15000);
    EXPECT_EQ(permit.getPermitDetailsPassenger("KA01F4321", true).text("PMT_NO"), "KA01/SC/12");
    EXPECT_EQ(permit.getGoodsPermitDetails("KA01G5555").text("PMT_NO"), "KA01/NP/5");
    EXPECT_TRUE(permit.chkDraftNo("SBI", "704512"));
    EXPECT_EQ(permit.getAction(902), "PERMIT RENEWAL");
    EXPECT_EQ(permit.getBankFullName("CNB"), "CANARA BANK");
    EXPECT_EQ(permit.getNewPmtNo(101, 1), "KA01/SC/13");
    gstrUserId.clear();
}

// The demo office numbers authorisations, lists route stages and state fees,
// and issues permits at once.
TEST(DemoOfficeTest, IssuesNationalPermitsWithTheirAuthorisations)
{
    TestDatabase database(true);
    // The demo office's users hold no permit purposes: a permit clerk is given them.
    TestDatabase::grant(QStringLiteral("PCLERK"), QStringLiteral("mnuOwnDetails"), QStringLiteral("901,912"));
    gstrUserId = QStringLiteral("PCLERK");
    const clsPermit1 permit;
    EXPECT_EQ(permit.getRouteStages(1, 101, 1, QString()).recordCount(), 3);
    EXPECT_EQ(permit.getStateAmount(QStringLiteral("MH")), QStringLiteral("5000"));
    EXPECT_EQ(permit.getHSATo2(QStringLiteral("KA01/NP/5")), QStringLiteral("19-May-2025"));
    // Its permit fee paid at the counter under receipt PR200.
    database.exec(
        QStringLiteral("INSERT INTO PMTFEE (VEH_NO, RECP_DT, RECP_NO, DL_CD, PCODE, AMOUNT, FEE_PUR, "
                       "PMT_VAL, PACTION, STATE_CD, RTO_CD) VALUES ('KA01G7777', '2024-06-15', 'PR200', "
                       "'ADMIN', 112, 5000, 901, 60, 'NEW', 'KA', 1)"));
    clsPermit1::GoodsPermit g;
    g.strVehNo = QStringLiteral("KA01G7777");
    g.strRecptNo = QStringLiteral("PR200");
    g.strValFr = QStringLiteral("15-Jun-2024");
    g.strValTo = QStringLiteral("14-Jun-2029");
    g.intPmtType = 112;
    g.strDate = g.strValFr;
    g.strAuthTo = QStringLiteral("14-Jun-2025");
    EXPECT_EQ(permit.updateGoodsPmtDetails(g), QStringLiteral("KA01/NP/6"));
    EXPECT_EQ(permit.getTransNo(912), QStringLiteral("1/KA01/AUTH/2024"));
    gstrUserId.clear();
}
