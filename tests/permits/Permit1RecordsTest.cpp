/*
 * Exercises the permit office's record keeping through permit1 and checks both the text it returns
 * and the rows it leaves behind. Tests prepare rows with plain SQL or fixture helpers, call
 * permit1, then read the tables with text() and count(). Those two turn NULL into an empty text or
 * 0, so checks for NULL go to database->scalar() instead. Steps inside a test build on the rows of
 * earlier steps, so their order matters. The approval switch, kept in PRINT_HEAD, decides whether
 * several writers store at once or leave an entry waiting.
 */
#include "Permit1Fixture.h"

TEST_F(Permit1Test, OnlyTheOfficeParametersRightSwitchesPermitApproval)
{
    // This has to run before the grant below: the refusal is returned as text beginning with
    // "error", not thrown.
    EXPECT_EQ(permit1.updateHeader("RTA", "Y"),
              "error You are not allowed to use \"mnuTaxSlabParm\"; nothing was saved.");
    // The stored switch must still be N, and chkPendingTrans must agree: with no queue row for
    // receipt R1, its answer rests on the switch alone.
    EXPECT_EQ(text("SELECT PRINT_DESC FROM PRINT_HEAD WHERE PNT_CASE = 'PER'"), "N");
    EXPECT_FALSE(permit1.chkPendingTrans("R1", 901, true));

    grant("CLERK1", "mnuTaxSlabParm");
    EXPECT_EQ(permit1.updateHeader("RTA MYSURU", "Y"), "Commit");
    EXPECT_EQ(text("SELECT HEAD2 FROM PRINT_HEAD WHERE PNT_CASE = 'PER'"), "RTA MYSURU");
    EXPECT_TRUE(permit1.chkPendingTrans("R1", 901, true));
    // An office without its permit row gets one, so the switch takes effect.
    database->exec("DELETE FROM PRINT_HEAD");
    // The lower-case y also has to count as on, which the check after it confirms through
    // chkPendingTrans.
    EXPECT_EQ(permit1.updateHeader("RTA", "y"), "Commit");
    EXPECT_TRUE(permit1.chkPendingTrans("R1", 901, true));
}

TEST_F(Permit1Test, WhetherATransactionStillWaits)
{
    // A queued transaction waits until it is approved, whatever the switch says.
    struct Case
    {
        // A default QVariant is stored as NULL, while QString("") is stored as an empty text; both
        // must count as not yet approved.
        QVariant flag;
        QString setting;
        bool forApp;
        bool waits;
    };
    // The "y" case isolates the approved row: with switch Y and forApp true a transaction lacking
    // a queue row would wait, yet the approved row makes the answer false. The others use switch N
    // and forApp false, so only the unapproved row can make them wait.
    const QList<Case> cases = {
        {QVariant(), "N", false, true},   {QString("R"), "N", false, true}, {QString("N"), "N", false, true},
        {QString("y"), "Y", true, false}, {QString(""), "N", false, true},
    };
    for (const Case &c : cases) {
        // Every case reuses receipt R1 and purpose 902, so the previous case's row must go first
        // or its flag would still be there to answer for this one.
        database->exec("DELETE FROM VERIFY_DTLS");
        database->exec("INSERT INTO VERIFY_DTLS (RCPT_NO, PUR_CD, VERIFIED_FLAG) VALUES ('R1', 902, ?)",
                       {c.flag});
        setSwitch(c.setting);
        EXPECT_EQ(permit1.chkPendingTrans("R1", 902, c.forApp), c.waits) << c.flag.toString().toStdString();
    }
    // Without a queue row only an office that approves permits makes it wait.
    database->exec("DELETE FROM VERIFY_DTLS");
    // Letter case is ignored but blanks are not trimmed: "y" switches approval on, " Y" does not.
    const QList<std::pair<QString, bool>> settings = {
        {"y", true}, {"Y", true}, {" Y", false}, {"N", false}, {"", false}};
    for (const auto &[setting, waits] : settings) {
        setSwitch(setting);
        EXPECT_EQ(permit1.chkPendingTrans("R1", 902, true), waits) << setting.toStdString();
        // With the last argument false the switch has no say, so the answer is false even for "Y".
        EXPECT_FALSE(permit1.chkPendingTrans("R1", 902, false));
    }
}

// The authorisation is yearly: a fee line written with the permit's own
// validity (60 months) still buys twelve, and one whose validity was never
// filled buys nothing.
TEST_F(Permit1Test, TheHomeStateAuthorisationLastsTwelveMonthsFromItsLatestFee)
{
    struct Case
    {
        const char *received;
        QVariant validity;
        QString expected;
    };
    // The end is twelve months on, less one day: 2024-01-31 gives 31-Jan-2025, then 30-Jan-2025.
    // From 2024-02-29 the month addition lands on 28-Feb-2025, as 2025 has no 29th, and the day
    // before is 27-Feb-2025. Validities 60 and 0 give the same twelve months; only NULL gives an
    // empty text.
    const QList<Case> cases = {
        {"2024-01-31", 12, "30-Jan-2025"}, {"2024-02-29", 12, "27-Feb-2025"},
        {"2024-06-15", 60, "14-Jun-2025"}, {"2024-06-15", 0, "14-Jun-2025"},
        {"2024-06-15", QVariant(), ""},
    };
    for (const Case &c : cases) {
        database->exec("DELETE FROM PMTFEE");
        // The OLD line has a filled validity and an earlier date. It proves that the latest
        // receipt decides: when NEW has a NULL validity the answer is empty, with no falling back
        // to OLD.
        database->exec(
            "INSERT INTO PMTFEE (VEH_NO, RECP_DT, RECP_NO, PCODE, FEE_PUR, PMT_VAL) VALUES "
            "('KA01G5555', '2023-01-10', 'OLD', 112, 912, 12), ('KA01G5555', ?, 'NEW', 112, 912, ?)",
            {c.received, c.validity});
        EXPECT_EQ(permit1.getHSATo("KA01G5555"), c.expected) << c.received;
    }
    EXPECT_EQ(permit1.getHSATo("KA01X0000"), "");
}

TEST_F(Permit1Test, TransactionNumbersAndThePrintedStatus)
{
    // Each call uses up a number, so two calls with the same purpose must differ, and these two
    // lines cannot be swapped.
    EXPECT_EQ(permit1.getTransNo(912), "1/AUTH/2024");
    EXPECT_EQ(permit1.getTransNo(912), "2/AUTH/2024");
    // A purpose the clerk holds that has no counter.
    EXPECT_EQ(permit1.getTransNo(913), "");

    addTransStatus("KA01F4321", "R1", 901, 2);
    EXPECT_EQ(permit1.updtPmtPrntDtls("KA01F4321", 101, "15-Jun-2024", "SC/13", "R1", 901), "success");
    EXPECT_EQ(count("SELECT STATUS FROM TRANS_STATUS"), 3);
    EXPECT_EQ(count("SELECT PUR_CD FROM PMT_PRINT"), 901);
    // The call names no clerk: DEAL_CD comes from the logged-in user, which the fixture sets to
    // CLERK1.
    EXPECT_EQ(text("SELECT DEAL_CD FROM PMT_PRINT"), "CLERK1");
    EXPECT_EQ(permit1.getPmtPrntDtls("KA01F4321", "", 101).recordCount(), 1);
    // Printed without a status row: the print is kept, no status changes.
    EXPECT_EQ(permit1.updtPmtPrntDtls("KA01F9999", 101, "15-Jun-2024", "SC/14", "R2", 901), "success");
    EXPECT_EQ(count("SELECT COUNT(*) FROM PMT_PRINT"), 2);
}

TEST_F(Permit1Test, SurrenderCodesActInAnyLetterCase)
{
    addPermit("SC/1", "KA01F4321");
    addPermit("SC/2", "KA01F5555");
    // E must have this description in the master, because getSurrenderDetail returns it below as
    // PDESC. OR REPLACE lets the line work whether or not the code is already there.
    database->exec("INSERT OR REPLACE INTO PMTSUR_PURPOS (CODE, PDESC) VALUES ('E', 'SUSPENDED BY ORDER')");
    clsPermit1::PmtSurrender s;
    s.strPmtNo = "SC/1";
    s.strVeh_No = "KA01F4321";
    s.strSurnd_Dt = "10-Jun-2024";
    s.strEntry_Dt = "15-Jun-2024";
    // The master holds E in upper case. The lower-case code must still suspend the permit, and the
    // surrender must be found later under "E".
    s.strSurrCode = "e";
    EXPECT_EQ(permit1.updtPmtSurrender(s), "Surendered");
    EXPECT_EQ(text("SELECT PMT_STATUS FROM PERMIT WHERE PMT_NO = 'SC/1'"), "SUS");
    EXPECT_EQ(text("SELECT ENTER_BY FROM PMT_SURND_DETAIL"), "CLERK1");
    // A remark left unset is stored as NULL rather than as an empty text.
    EXPECT_TRUE(database->scalar("SELECT REMARK FROM PMT_SURND_DETAIL").isNull());
    // The surrender is found either by vehicle and code or by permit number alone; arguments left
    // empty do not narrow the search.
    EXPECT_EQ(permit1.getSurrenderDetail("", "KA01F4321", "E").text("PMT_NO"), "SC/1");
    EXPECT_EQ(permit1.getSurrenderDetail("SC/1", "", "").text("PDESC"), "SUSPENDED BY ORDER");

    clsPermit1::PmtRestoration r;
    r.strPmtNo = "SC/1";
    r.strRestoreDate = "12-Jun-2024";
    EXPECT_EQ(permit1.updtPmtRes(r), "Restored");
    // Restoring puts PMT_STATUS back to NULL, the value addPermit gives a permit in force.
    EXPECT_TRUE(database->scalar("SELECT PMT_STATUS FROM PERMIT WHERE PMT_NO = 'SC/1'").isNull());
    // Once restored, the surrender is no longer listed, though the same vehicle and code found it
    // before.
    EXPECT_EQ(permit1.getSurrenderDetail("", "KA01F4321", "E").recordCount(), 0);

    // A cancelled permit leaves for its history and cannot be restored.
    s.strPmtNo = "SC/2";
    s.strVeh_No = "KA01F5555";
    // The rest of s still holds the values set for SC/1, so only permit, vehicle and code differ.
    // The code is again lower case, and both the history's reason and PURPOS_CD must show A.
    s.strSurrCode = "a";
    EXPECT_EQ(permit1.updtPmtSurrender(s), "Surendered");
    EXPECT_EQ(text("SELECT MOVE_REASON FROM PERMIT_HIST"), "CANCELLATION :  A");
    EXPECT_EQ(text("SELECT PURPOS_CD FROM PMT_SURND_DETAIL WHERE PMT_NO = 'SC/2'"), "A");
    r.strPmtNo = "SC/2";
    EXPECT_EQ(permit1.updtPmtRes(r),
              "error Permit SC/2 is not among the office's permits; nothing was restored.");
    // The refused restoration must not close the surrender: its RESTOR_DT stays NULL.
    EXPECT_EQ(count("SELECT COUNT(*) FROM PMT_SURND_DETAIL WHERE PMT_NO = 'SC/2' AND RESTOR_DT IS NULL"), 1);
}

TEST_F(Permit1Test, AuthorisationsForOtherStatesAndTheHomeState)
{
    // This row belongs to NP/1, not to the permit saved below, and ended before 15-Jun-2024;
    // saving NP/5 is expected to move it to the history.
    database->exec(
        "INSERT INTO AUTH (PERM_NO, A_STATE, AMONT, AUTH_TO) VALUES ('NP/1', 'GA', 5000, '2024-05-31')");
    // An authorisation ending today leaves with the other permits' ended ones.
    EXPECT_EQ(permit1.updtAuthDet({authorisation("MH", "704512"), authorisation("TN", "", "15-Jun-2024")},
                                  "NP/5", "15-Jun-2024"),
              "commit");
    EXPECT_EQ(text("SELECT A_STATE FROM AUTH"), "MH");
    // The two history rows are GA of NP/1 and TN, which was handed in already ending on
    // 15-Jun-2024. Only MH stays in AUTH.
    EXPECT_EQ(count("SELECT COUNT(*) FROM AUTH_HIST"), 2);
    EXPECT_TRUE(database->scalar("SELECT ISS_DATE FROM AUTH").isNull());
    EXPECT_EQ(text("SELECT AUTH_DLCD FROM AUTH"), "CLERK1");
    // An amount that is no number undoes the whole call.
    permits::Authorisation noAmount = authorisation("KL", "1");
    noAmount.strAmount = "";
    EXPECT_TRUE(permit1.updtAuthDet({noAmount}, "NP/5", "15-Jun-2024").startsWith("Error "));
    // The one row is still MH: KL was not added and nothing else was taken away.
    EXPECT_EQ(count("SELECT COUNT(*) FROM AUTH"), 1);

    // The home state's authorisation in P_AUTH that ended the day before the new one starts. It
    // must move to P_AUTH_HIST when the new one is saved.
    database->exec("INSERT INTO P_AUTH (PMT_NO, AUTH_NO, AUTH_FR, AUTH_TO, STATE_CODE) VALUES "
                   "('NP/5', 'NP/5', '2023-06-15', '2024-06-14', NULL)");
    addGoodsPermit("NP/5", "KA01G5555", 112);
    // The receipt named in the call below needs its fee line first. USED starts as NULL, and
    // saving the authorisation sets it to 1.
    addFeeLine("R13", "KA01G5555", 913, "HSA");
    EXPECT_EQ(permit1.updtNatPmtHSA("NP/5", "15-Jun-2024", "14-Jun-2025", "HS/9", "R13"), "commit");
    EXPECT_EQ(count("SELECT COUNT(*) FROM P_AUTH_HIST"), 1);
    db::Recordset own = permit1.getStateAuthDet("NP/5");
    EXPECT_EQ(own.text("STATE_CODE"), "HS");
    EXPECT_EQ(own.field("AUTH_TO").toDate(), QDate(2025, 6, 14));
    EXPECT_EQ(count("SELECT USED FROM PMTFEE WHERE RECP_NO = 'R13'"), 1);
    EXPECT_EQ(permit1.getHSATo3("NP/5"), "HS/9");
    EXPECT_EQ(permit1.getHSATo2("NP/X"), "");
}

TEST_F(Permit1Test, MastersKeepTheirCodesAndRoutesTheirStages)
{
    database->exec(
        "INSERT OR REPLACE INTO START_POINT_MAST (CODE, DESCP) VALUES (1, 'BUS STAND'), (2, 'MARKET')");
    // The count 2 limits the list, so "unused" is ignored. MARKET keeps code 2, BUS STAND is
    // dropped because the list lacks it, and AIRPORT gets 3 rather than the freed 1.
    EXPECT_EQ(permit1.updateStartPt(2, {"MARKET", "AIRPORT", "unused"}), "commit");
    EXPECT_EQ(permit1.getStartPoint(2), "MARKET");
    EXPECT_EQ(permit1.getStartPoint(3), "AIRPORT");
    EXPECT_EQ(permit1.getStartPoint(1), "");
    // A count beyond the list changes nothing.
    const int domains = permit1.getAllDomains().recordCount();
    // The count says two but the list has one entry, so the whole call is refused and CITY is not
    // saved either.
    EXPECT_EQ(permit1.updateDomain(2, {"CITY"}), "error The entry 2 of the list is missing.");
    EXPECT_EQ(permit1.getAllDomains().recordCount(), domains);

    clsPermit1::Route route;
    route.intPmtType = 101;
    route.intPCat = 1;
    route.strRouteCat = "O";
    route.intCode = 4;
    route.strFrom = "MYSURU";
    route.strTo = "MANDYA";
    route.strFromStage = {"MYSURU", "SRIRANGAPATNA", "MANDYA"};
    // intNoStage, not the length of strFromStage, decides how many stages are saved.
    route.intNoStage = 3;
    route.intLength = 45;
    // Stages of a route the master does not list are left as they were.
    database->exec("INSERT INTO ROUTE_STAGE (S_NO, CODE, STAGE) VALUES (1, 4, 'STRAY')");
    EXPECT_EQ(permit1.updateRoute(route), "commit");
    EXPECT_EQ(permit1.getRouteStages(4, 101, 0, "").recordCount(), 3);
    // Three stages of the saved route and the stray one. The stray survives this save because the
    // master did not list route 4 beforehand.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ROUTE_STAGE"), 4);
    // Saved again, the route's stages are replaced.
    route.intNoStage = 1;
    // The list still has three names, but the count is now 1. The master lists the route by now,
    // so its three stages and the stray one all go, leaving a single row.
    EXPECT_EQ(permit1.updateRoute(route), "commit");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ROUTE_STAGE"), 1);
    EXPECT_EQ(permit1.getFromLocation(1, 4), "MYSURU");
    EXPECT_EQ(permit1.getToLocation(1, 5), "");
    // Zeros and empty texts do not filter; route number 4 alone picks the row.
    EXPECT_EQ(permit1.getRoutes(0, 0, 4, "", "").recordCount(), 1);
}

// The permit masters' writers keep a code that a permit or a variation
// waiting for approval names, as every writer of a master does: the route
// of permit SC/12 and of its waiting variation is not removed, so the
// officer's approval finishes; a goods region in use stays in its list. A
// route is named by its number, as the permits and their variations take it.
TEST_F(Permit1Test, AMasterCodeAPermitOrAWaitingVariationNamesIsNotRemoved)
{
    // addPermit writes ROUT_CODE '7', which makes this permit the first user of the route.
    addPermit("SC/12", "KA01F4321");
    database->exec("UPDATE ROUTE_MASTER SET CLASS = 'O', FLOC = 'MYSURU', TLOC = 'MANDYA' WHERE CODE = '7'");
    // With approval on, the variation waits in TEMP_APROVE instead of changing the permit, which
    // gives the route its second user.
    setSwitch("Y");
    addFeeLine("R9", "KA01F4321", 907);
    clsPermit1::PmtTrans t = transaction(907, "R9", "SC/12", "KA01F4321", 101);
    // For a route permit the second value is the route, the fourth the number of trips and the
    // last the service type.
    t.strVar = {"14-Jun-2024", "7", "45", "8", "O", "O"};
    ASSERT_EQ(permit1.updatePmtTrans(t), "commit");

    clsPermit::RouteUpdate route;
    route.strRCode = "7";
    route.strClass = "O";
    route.blnRouteDel = true;
    // The snapshot takes in every row, so a refusal that changed some other table would also show
    // up.
    QString before = TestDatabase::everyRow();
    EXPECT_EQ(permit.updtRouteDetails(route),
              "ROUTE_MASTER code 7 (MYSURU) is used by 1 permit and 1 entry awaiting approval: a code in use "
              "is not deleted. Nothing was saved.");
    EXPECT_TRUE(TestDatabase::everyRow() == before);
    clsPermit1::Approval a = approval(907, "R9", 101);
    // The values are read back from the stored entry, so the approval also proves that the queued
    // text splits into what was asked for.
    a.strVar =
        permits::splitPendingText(text("SELECT DESP FROM TEMP_APROVE WHERE RECP_NO = 'R9' AND PUR_CD = 907"));
    a.strOldPmtNo = "SC/12";
    a.strRegnNo = "KA01F4321";
    EXPECT_EQ(approve(a), "commit");
    EXPECT_EQ(text("SELECT NUMBER_OF_TRIPS FROM PERMIT WHERE PMT_NO = 'SC/12'"), "8");

    // A route nothing names goes; one of letters is never made.
    route.strRCode = "8";
    // The same record is reused for making and deleting, so each step must clear the flag of the
    // step before as well as set its own.
    route.blnRouteDel = false;
    route.blnRouteNew = true;
    ASSERT_EQ(permit.updtRouteDetails(route), "success");
    route.blnRouteNew = false;
    route.blnRouteDel = true;
    EXPECT_EQ(permit.updtRouteDetails(route), "success");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ROUTE_MASTER WHERE CODE = '8'"), 0);
    route.strRCode = "R8";
    route.blnRouteDel = false;
    route.blnRouteNew = true;
    EXPECT_EQ(permit.updtRouteDetails(route),
              "A route code is a whole number (a permit and its variation take a "
              "route by its number): \"R8\" is not one. Nothing was saved.");

    // With approval off the goods permit is stored at once, so the region is in use by a row of
    // GOODS_PERMIT.
    setSwitch("N");
    addFeeLine("R6", "KA01G5555", 901);
    ASSERT_EQ(permit1.updateGoodsPmtDetails(nationalPermit("R6")), "NP/6");
    before = TestDatabase::everyRow();
    // A list of one entry would drop regions 2 and 3. Region 3 is named by the permit just issued,
    // so nothing is removed, not even the unused 2.
    EXPECT_EQ(permit1.updateRegion(1, {"CODE 1"}),
              "error GD_PMT_REGION code 3 (CODE 3) is used by 1 row of "
              "GOODS_PERMIT: a code in use is not deleted. Nothing was saved.");
    EXPECT_TRUE(TestDatabase::everyRow() == before);
}

TEST_F(Permit1Test, LookupsAnswerOneWayOnEveryKindOfDatabase)
{
    // An office that keeps only the permit types below.
    database->exec("DELETE FROM PMT_MAST");
    addPermitMasters();
    // A permit of type 105, or 115 for goods, does not count as an issued permit; adding one of
    // type 101 to the same vehicle turns the answer to true.
    addPermit("TP/1", "KA01F4321", 105);
    addGoodsPermit("NAT/1", "KA01G5555", 115);
    EXPECT_FALSE(permit1.chkPermitIssued("KA01F4321"));
    EXPECT_FALSE(permit1.chkPermitIssuedGoods("KA01G5555"));
    addPermit("SC/1", "KA01F4321");
    EXPECT_TRUE(permit1.chkPermitIssued("KA01F4321"));

    EXPECT_EQ(permit1.getPermitTypes("").recordCount(), 3);
    EXPECT_EQ(permit1.getPermitTypes("PS").recordCount(), 2);
    EXPECT_EQ(permit1.getPermitTypes("GD").recordCount(), 1);
    // The class is matched by exact letter case, unlike the surrender codes and the approval
    // switch.
    EXPECT_EQ(permit1.getPermitTypes("ps").recordCount(), 0);
    EXPECT_EQ(permit1.getPermitType(101), "101: STAGE CARRIAGE");
    EXPECT_EQ(permit1.getPermitType(999), "");
    EXPECT_EQ(permit1.getSubType(2), "DOMAIN");
    EXPECT_EQ(permit1.getCategory(9), "");
    EXPECT_EQ(permit1.getAllCategories().text("CatgDesc"), "1: ORDINARY");
    EXPECT_EQ(permit1.getOwnerDetails("KA01F4321", false).recordCount(), 0);
    database->exec("INSERT OR REPLACE INTO STATE_CD (CODE, STATE, AMOUNT) VALUES ('MH', 'MAHARASHTRA', "
                   "5000), ('GA', 'GOA', NULL)");
    EXPECT_EQ(permit1.getStateFullName("MH"), "MH: MAHARASHTRA");
    EXPECT_EQ(permit1.getStateAmount("MH"), "5000");
    // An amount never filled reads as an empty text, not as "0".
    EXPECT_EQ(permit1.getStateAmount("GA"), "");
    EXPECT_EQ(permit1.getStateFullName("XX"), "");
}
