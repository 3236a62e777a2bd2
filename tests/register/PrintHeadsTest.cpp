/*
 * Checks that Main::loadPrintHeads fills the global print headings from the PRINT_HEAD row of a
 * print case.
 */
#include "register/fees/PrintHeads.h"
#include "TestDatabase.h"
#include "common/globals.h"

using PrintHeadsTest = DatabaseTest;

TEST_F(PrintHeadsTest, EmptyColumnsLeaveTheirHeadingAndOfficeCodeIsBuilt)
{
    gstrHead2 = "OLD OFFICE";
    database->exec("INSERT INTO PRINT_HEAD (STATE_CD, RTO_CD, PNT_CASE, HEAD1, HEAD2, PRINT_DESC) "
                   "VALUES ('XY', 12, 'RCP', '  TRANSPORT DEPARTMENT ', NULL, 'STATE OF XY')");
    // HEAD1 arrives trimmed, the NULL HEAD2 leaves its global untouched, and XY with 12 gives
    // XY12.
    Main::loadPrintHeads("RCP");
    EXPECT_EQ(gstrHead1, "TRANSPORT DEPARTMENT");
    EXPECT_EQ(gstrHead2, "OLD OFFICE");
    EXPECT_EQ(gstrPrintDesc, "STATE OF XY");
    EXPECT_EQ(gstrOfficeCd, "XY12");

    gstrHead1.clear();
    Main::loadPrintHeads("NONE");
    EXPECT_EQ(gstrHead1, "");
}
