#include "TestDatabase.h"
#include "common/globals.h"
#include "permits/clsPermit.h"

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
