/*
 * Exercises the one-step services of a registered vehicle (insurance, number re-assignment,
 * certificate surrender, release and cancellation, conversion decisions and bulk approval) against
 * a test database, comparing both the returned text and the rows left behind. The fixture seeds
 * the masters and series that the tests read. A typical test grants a right, pays a fee under a
 * receipt, calls the service and then checks that receipt's fee flag and the history rows.
 * Approval tests also switch the global user between clerk and officer, and note a case as shown
 * before deciding it.
 */
#include "PostRegFixture.h"

#include "platform/db/SqlDialect.h"

namespace {

// Shared ground for the tests: master rows from SetUp, and a helper that leaves a new cab waiting
// for approval. Tests change these rows freely, for instance by moving a series counter.
class OneStepServicesTest : public PostRegTest
{
protected:
    void SetUp() override
    {
        // The base set-up goes first, so the rows below are added on top of what it prepares.
        PostRegTest::SetUp();
        // This name and the one below come back joined to their codes, as "NI: NATIONAL" and "2:
        // COMPREHENSIVE".
        database->exec("INSERT INTO ICCODE (CODE, CNAME) VALUES ('NI', 'NATIONAL')");
        database->exec("INSERT INTO INSTYP (CODE, TDESC) VALUES (2, 'COMPREHENSIVE')");
        // Series B starts at 1, so the first re-assignment gives KA01 + MB + 0001, that is
        // KA01MB0001, and the next KA01MB0002.
        database->exec("INSERT INTO UP_MAST (CAT, SERI, ALPHA, NUM) VALUES ('B', 'KA01', 'MB', 1)");
        // OR REPLACE lets the row go in even when class 52 is already present.
        database->exec(
            "INSERT OR REPLACE INTO VHCLASS_CD (CLASS_CD, CL_DESC, CLASS_TYPE) VALUES (52, 'MOTOR CAB', 1)");
    }

    // A new cab paid at the counter under the receipt and entered by the
    // clerk: its new registration waits under the number the cab is stored
    // under, a choice number bought with its fees when asked.
    void enteredNewCab(const QString &receipt, const QString &number, bool choice = false)
    {
        // The second argument is built from the receipt (N1 gives CHN1), so cabs entered in the
        // same test differ in it.
        clsRegistration::NewVehicle v = newCab(number, "CH" + receipt);
        if (choice) {
            v.strFancyNo = number;
            v.strApprovAuth = "RTO";
            v.strAppDt = "10-Jun-2024";
            // Codes and amounts pair up by position: 600 for code 19 and 1000 for code 60.
            v.intFeeCodes = {19, 60};
            v.dblFees = {600, 1000};
        }
        issueReceiptNumber(receipt, "OFFICER");
        // A fatal assertion in a helper returns from the helper only; the calling test carries on
        // after it.
        ASSERT_EQ(reg.updateNewVehicle(withProposedValidity(v)), receipt);
        clsRegistration::OwnerDetails entry = shownOwnerDetails(number, "New Owner");
        entry.strRcptNo = receipt;
        entry.strFound = "|blnFoundOwner|";
        // The entry is made as CLERK, so that the later approval by OFFICER is the act of a
        // different user.
        gstrUserId = "CLERK";
        EXPECT_EQ(reg.updateOwnerDet(entry), "success");
        // Its road tax, on a receipt of its own.
        issueReceiptNumber("T" + receipt);
        collectTax(number, "Q", "01-Apr-2024", "30-Jun-2024", 900, "CASH1", "15-Jun-2024");
        // Callers go on to approve as OFFICER, so the global user is set back before returning.
        gstrUserId = "OFFICER";
    }
};

// Saves three covers in a row: the first replaces nothing, the second pushes CN1 into history, and
// the third repeats the second and must leave the history at one row.
TEST_F(OneStepServicesTest, InsuranceReplacementKeepsTheReplacedCover)
{
    grant("OFFICER", "mnuInsuranceUpdt", "");
    EXPECT_TRUE(reg.getInsuranceDetails(kVehicle).eof());
    ASSERT_EQ(reg.updateInsurance(kVehicle, "NI", 2, "01-Jun-2023", "31-May-2024", "CN1"), "success");
    // With no earlier cover there is nothing to move, so the history stays empty.
    EXPECT_EQ(count("SELECT COUNT(*) FROM VEHINS_HIST"), 0);
    ASSERT_EQ(reg.updateInsurance(kVehicle, "NI", 2, "01-Jun-2024", "31-May-2025", "CN2"), "success");
    const db::Recordset cover = reg.getInsuranceDetails(kVehicle);
    EXPECT_EQ(cover.text("CN_NO"), "CN2");
    EXPECT_EQ(cover.text("InsCmpny"), "NI: NATIONAL");
    EXPECT_EQ(cover.text("Instyp"), "2: COMPREHENSIVE");
    EXPECT_EQ(reg.getPastInsuranceDetails(kVehicle).text("CN_NO"), "CN1");
    // The state is not among the arguments of the call; the save fills it in itself.
    EXPECT_EQ(value("SELECT STATE_CD FROM VEHINS").toString(), "KA");
    // The same cover saved again (the registration screen's save taken
    // again after a refusal of what followed it) is no new insurance.
    ASSERT_EQ(reg.updateInsurance(kVehicle, "NI", 2, "01-Jun-2024", "31-May-2025", "CN2"), "success");
    EXPECT_EQ(count("SELECT COUNT(*) FROM VEHINS_HIST"), 1);
    EXPECT_EQ(reg.getInsuranceDetails(kVehicle).text("CN_NO"), "CN2");

    // The pair of another vehicle's current cover is taken; one in history is not.
    EXPECT_TRUE(reg.CheckDuplicateInsurance("KA01ZZ9999", "CN2", "NI"));
    // A vehicle's own cover is no duplicate of itself, so it can be saved again under the same
    // note number.
    EXPECT_FALSE(reg.CheckDuplicateInsurance(kVehicle, "CN2", "NI"));
    // With no vehicle given, no cover is left out of the search, so CN2 counts as taken.
    EXPECT_TRUE(reg.CheckDuplicateInsurance(QString(), "CN2", "NI"));
    EXPECT_FALSE(reg.CheckDuplicateInsurance(QString(), "CN1", "NI"));
    EXPECT_TRUE(reg.chkInsurance("CN2", "NI"));

    // A company that left its master still shows, by its code.
    database->exec("DELETE FROM ICCODE");
    // The outer join keeps the cover without its master row, and COALESCE turns the missing name
    // into empty text, leaving "NI: ".
    EXPECT_EQ(reg.getInsuranceDetails(kVehicle).text("InsCmpny"), "NI: ");
}

// Pins the exact statement text for two database kinds, one on the current table and one on the
// history table, so even a changed space fails the test.
TEST_F(OneStepServicesTest, InsuranceStatementOfEachKind)
{
    // SQL Server joins text with + and converts codes with CONVERT; false selects VEHINS.
    EXPECT_EQ(
        clsRegistration::insuranceSql(db::SqlDialect::forKind(db::KindSqlServer), false),
        "SELECT VEHINS.REGN_NO, VEHINS.INS_FR, VEHINS.INS_TO, VEHINS.CO_CD, VEHINS.INS_TY, VEHINS.CN_NO, "
        "CONVERT(VarChar, VEHINS.CO_CD) + ': ' + COALESCE(ICCODE.CNAME, '') as 'InsCmpny', "
        "CONVERT(VarChar, VEHINS.INS_TY) + ': ' + COALESCE(INSTYP.TDESC, '') as 'Instyp' FROM VEHINS "
        "LEFT JOIN ICCODE ON VEHINS.CO_CD = ICCODE.CODE LEFT JOIN INSTYP ON VEHINS.INS_TY = INSTYP.CODE "
        "WHERE VEHINS.REGN_NO = ?");
    // Oracle joins text with ||, converts with TO_CHAR and takes aliases in double quotes; true
    // selects VEHINS_HIST throughout, in the joins and the condition too.
    EXPECT_EQ(
        clsRegistration::insuranceSql(db::SqlDialect::forKind(db::KindOracle), true),
        "SELECT VEHINS_HIST.REGN_NO, VEHINS_HIST.INS_FR, VEHINS_HIST.INS_TO, VEHINS_HIST.CO_CD, "
        "VEHINS_HIST.INS_TY, VEHINS_HIST.CN_NO, TO_CHAR(VEHINS_HIST.CO_CD) || ': ' || "
        "COALESCE(ICCODE.CNAME, '') \"InsCmpny\", TO_CHAR(VEHINS_HIST.INS_TY) || ': ' || "
        "COALESCE(INSTYP.TDESC, '') \"Instyp\" FROM VEHINS_HIST LEFT JOIN ICCODE ON VEHINS_HIST.CO_CD = "
        "ICCODE.CODE LEFT JOIN INSTYP ON VEHINS_HIST.INS_TY = INSTYP.CODE WHERE VEHINS_HIST.REGN_NO = ?");
}

// One receipt pays two fees, and only the one for purpose 9 may be marked used, although both rows
// follow the vehicle to its new number.
TEST_F(OneStepServicesTest, ReAssignmentRenumbersTheVehicleAndUsesOnlyItsFee)
{
    grant("OFFICER", "mnuReAssg", "");
    payFeesUnder("R9", kVehicle, {{9, 100}, {29, 100}});
    // The category is typed in lower case and still finds series B.
    const QString status = reg.reAssignNumber(kVehicle, "b", "R9", "OFFICER", kToday, "DTO ORDER", "");
    ASSERT_EQ(status, "success-KA01MB0001");
    // The prefix "success-" is eight characters long, so mid(8) yields the bare new number.
    EXPECT_EQ(status.mid(8), "KA01MB0001");
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = 'KA01MB0001'"), 1);
    EXPECT_EQ(value("SELECT FLAG FROM ACCOUNT WHERE PUR_CD = 9").toInt(), 1);
    // A null flag means the fee is still unused; a used one holds 1.
    EXPECT_TRUE(value("SELECT FLAG FROM ACCOUNT WHERE PUR_CD = 29").isNull());
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE A_REG_NO = 'KA01MB0001'"), 2);
    const db::Recordset done = reg.getReAssignNo("KA01MB0001", QString());
    EXPECT_EQ(done.text("OLD_REGN_NO"), kVehicle);
    EXPECT_EQ(done.text("RCPT_NO"), "R9");
    EXPECT_EQ(done.text("REASON"), "DTO ORDER");
    EXPECT_EQ(done.text("OP_DT"), "2024-06-15");
}

// Chains two re-assignments and checks that each keeps its own row, so that the path from the
// first number to the last can be followed.
TEST_F(OneStepServicesTest, AVehicleReAssignedTwiceKeepsEachStep)
{
    grant("OFFICER", "mnuReAssg", "");
    payFeesUnder("R9", kVehicle, {{9, 100}});
    // Both fees are paid under the first number; R10 still serves the second step because the
    // account rows are renumbered with the vehicle.
    payFeesUnder("R10", kVehicle, {{9, 100}});
    ASSERT_EQ(reg.reAssignNumber(kVehicle, "B", "R9", "OFFICER", kToday, "FIRST", ""), "success-KA01MB0001");
    ASSERT_EQ(reg.reAssignNumber("KA01MB0001", "B", "R10", "OFFICER", kToday, "SECOND", ""),
              "success-KA01MB0002");
    // A -> B and B -> C, as they happened; the second renaming left the first row alone.
    db::Recordset steps = gCnn.query("SELECT OLD_REGN_NO, NEW_REGN_NO FROM RE_ASSIGN ORDER BY rowid");
    // The steps were read in rowid order, which here is the order in which they were inserted.
    QStringList read;
    for (; !steps.eof(); steps.moveNext())
        read << steps.text("OLD_REGN_NO") + " -> " + steps.text("NEW_REGN_NO");
    EXPECT_EQ(read, QStringList({"KA01AB0001 -> KA01MB0001", "KA01MB0001 -> KA01MB0002"}));
    // The present number shows the number it replaced, not the first one.
    EXPECT_EQ(reg.getReAssignNo("KA01MB0002", QString()).text("OLD_REGN_NO"), "KA01MB0001");
    // A search by receipt alone finds the step that receipt paid for, even though the vehicle has
    // since moved on to another number.
    EXPECT_EQ(reg.getReAssignNo(QString(), "R9").text("NEW_REGN_NO"), "KA01MB0001");
    // Both numbers given up along the way stay barred, the middle one as well as the first.
    for (const QString &givenUp : {kVehicle, QStringLiteral("KA01MB0001")})
        EXPECT_EQ(reg.IsRegnNoExist(givenUp), "Registration No Already Re-Assigned!!!")
            << givenUp.toStdString();
}

// A refusal for want of a number must leave the counter, the fee, the re-assignment table and the
// owner row as they were.
TEST_F(OneStepServicesTest, ReAssignmentFromAUsedUpSeriesChangesNothing)
{
    grant("OFFICER", "mnuReAssg", "");
    payFeesUnder("R9", kVehicle, {{9, 100}});
    // The running number has four digits, so 9999 is the last one and a counter at 10000 means the
    // series is used up.
    database->exec("UPDATE UP_MAST SET NUM = 10000 WHERE CAT = 'B'");
    EXPECT_EQ(reg.reAssignNumber(kVehicle, "B", "R9", "OFFICER", kToday, "DTO ORDER", ""),
              "Error: Not able to get Vehicle No or Series Expired.");
    EXPECT_EQ(value("SELECT NUM FROM UP_MAST WHERE CAT = 'B'").toInt(), 10000);
    EXPECT_TRUE(value("SELECT FLAG FROM ACCOUNT").isNull());
    EXPECT_EQ(count("SELECT COUNT(*) FROM RE_ASSIGN"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = ?", {kVehicle}), 1);
}

// Two refusals in turn, first for the missing right and then for a surrendered certificate;
// neither may use up a number of the series.
TEST_F(OneStepServicesTest, ReAssignmentNeedsTheRightAndAVehicleFreeOfGates)
{
    payFeesUnder("R9", kVehicle, {{9, 100}});
    EXPECT_EQ(reg.reAssignNumber(kVehicle, "B", "R9", "OFFICER", kToday, "X", ""),
              "Error: You are not authorised to re-assign registration numbers.");
    grant("OFFICER", "mnuReAssg", "");
    // A row in RC_SURR alone is enough to bar further transactions on the vehicle.
    insertRow("RC_SURR", {{"REGN_NO", kVehicle}, {"SURR_DT", QDate(2024, 6, 1)}});
    EXPECT_EQ(reg.reAssignNumber(kVehicle, "B", "R9", "OFFICER", kToday, "X", ""),
              "Error: Further Transaction Not Allowed For Vehicle : KA01AB0001");
    EXPECT_EQ(count("SELECT COUNT(*) FROM RE_ASSIGN"), 0);
    // The counter still stands at its seeded 1, so the next vehicle gets the number these attempts
    // did not take.
    EXPECT_EQ(value("SELECT NUM FROM UP_MAST WHERE CAT = 'B'").toInt(), 1);
}

// Follows one surrender from RC_SURR into RC_SURR_HIST: the release joins its own details to those
// of the surrender in one history row and removes the current row.
TEST_F(OneStepServicesTest, SurrenderAndReleaseMoveOneSurrenderThroughHistory)
{
    grant("OFFICER", "mnuRcSurCan", "");
    payFeesUnder("S1", kVehicle, {{65, 100}});
    // Held in a lambda so that the very same surrender can be tried twice.
    const auto surrender = [&] {
        return reg.UpdateRCSurr(kVehicle, kToday, "F/1", "RTO", "GOING ABROAD", "1", "RC77", "0", "", "0", "",
                                "1", "OFFICER", kToday, "S1");
    };
    ASSERT_EQ(surrender(), "success");
    EXPECT_EQ(value("SELECT FLAG FROM ACCOUNT WHERE RECP_NO = 'S1'").toInt(), 1);
    // The second attempt is refused because the certificate is already surrendered, and adds no
    // row.
    EXPECT_EQ(surrender(), "Error: The certificate of vehicle KA01AB0001 is already surrendered.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM RC_SURR"), 1);

    grant("OFFICER", "mnuRcSurCan", "");
    payFeesUnder("S2", kVehicle, {{66, 100}});
    // Released on a day that has come, not before the surrender.
    EXPECT_EQ(reg.UpdateReleaseRC(kVehicle, "20-Jun-2024", "F/2", "DTO", "OFFICER", kToday, "S2"),
              "The date of release 20-Jun-2024 is after today; nothing was saved.");
    EXPECT_EQ(reg.UpdateReleaseRC(kVehicle, "14-Jun-2024", "F/2", "DTO", "OFFICER", kToday, "S2"),
              "The date of release (14-Jun-2024) is before the date of surrender (15-Jun-2024); nothing was "
              "saved.");
    ASSERT_EQ(reg.UpdateReleaseRC(kVehicle, kToday, "F/2", "DTO", "OFFICER", kToday, "S2"), "success");
    EXPECT_EQ(count("SELECT COUNT(*) FROM RC_SURR"), 0);
    const db::Recordset hist = gCnn.query("SELECT * FROM RC_SURR_HIST");
    EXPECT_EQ(hist.text("SURR_FILE_REF_NO"), "F/1");
    EXPECT_EQ(hist.text("SURR_REASON"), "GOING ABROAD");
    EXPECT_EQ(hist.text("RC_SNO"), "RC77");
    EXPECT_EQ(hist.text("PERMIT_SNO"), "");
    // An empty text and a null both read as "" above; this tells them apart, as the permit number
    // left blank is stored as empty text.
    EXPECT_FALSE(hist.field("PERMIT_SNO").isNull());
    EXPECT_EQ(hist.text("SURR_DT"), "2024-06-15");
    EXPECT_EQ(hist.text("RELEASE_DT"), "2024-06-15");
    EXPECT_EQ(hist.text("REL_FILE_REF_NO"), "F/2");
    // Each receipt stays with its own step: S1 paid the surrender (purpose 65) and S2 the release
    // (purpose 66).
    EXPECT_EQ(hist.text("SURR_RCPT_NO"), "S1");
    EXPECT_EQ(hist.text("REL_RCPT_NO"), "S2");
    EXPECT_EQ(value("SELECT FLAG FROM ACCOUNT WHERE RECP_NO = 'S2'").toInt(), 1);
}

// Neither a missing surrender nor an undated one can be released, and the refusal leaves the fee
// unused and the surrender in place.
TEST_F(OneStepServicesTest, ReleaseWithoutADatedSurrenderChangesNothing)
{
    grant("OFFICER", "mnuRcSurCan", "");
    // (The counter takes no release fee of a certificate not surrendered.)
    EXPECT_EQ(reg.UpdateReleaseRC(kVehicle, kToday, "F", "DTO", "OFFICER", kToday, "S2"),
              "Error: The certificate of vehicle KA01AB0001 is not surrendered.");
    // A surrender written without its date (the owner-details save writes no operation date).
    insertRow("RC_SURR", {{"REGN_NO", kVehicle}, {"SURR_DT", QDate(2024, 6, 1)}, {"RC", "1"}});
    payFeesUnder("S2", kVehicle, {{66, 100}});
    EXPECT_EQ(reg.UpdateReleaseRC(kVehicle, kToday, "F", "DTO", "OFFICER", kToday, "S2"),
              "Error: The surrender of vehicle KA01AB0001 has no date.");
    EXPECT_TRUE(value("SELECT FLAG FROM ACCOUNT WHERE PUR_CD = 66").isNull());
    EXPECT_EQ(count("SELECT COUNT(*) FROM RC_SURR"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM RC_SURR_HIST"), 0);
}

// The right is tested with a registered vehicle and the register with a granted right, so each
// refusal has a single cause.
TEST_F(OneStepServicesTest, CancellationNeedsTheRightAndARegisteredVehicle)
{
    const auto cancel = [&](const QString &regnNo) {
        return reg.UpdateRCCancel(regnNo, kToday, "F/9", "RTO", "SCRAPPED", "DTO", "OFFICER", kToday);
    };
    EXPECT_EQ(cancel(kVehicle), "Error: You are not authorised to cancel a registration certificate.");
    grant("OFFICER", "mnuRcSurCan", "");
    EXPECT_EQ(cancel("KA01ZZ0001"), "Error: The vehicle KA01ZZ0001 is not in the register.");
    ASSERT_EQ(cancel(kVehicle), "success");
    const db::Recordset row = reg.getRCCancelDetails(kVehicle);
    EXPECT_EQ(row.text("CANCEL_AUTHORITY"), "DTO");
    EXPECT_EQ(row.text("CANCEL_DT"), "2024-06-15");
    EXPECT_EQ(row.text("DEAL_CD"), "OFFICER");
}

// The conversion's entry used its receipt's fee; the decision uses no
// other: a second conversion fee of the vehicle stays for its own service.
TEST_F(OneStepServicesTest, SmartCardDecisionLeavesTheVehiclesOtherConversionFeeUnused)
{
    payFeesUnder("C1", kVehicle, {{88, 100}});
    payFeesUnder("C2", kVehicle, {{88, 100}});
    gstrUserId = "CLERK";
    ASSERT_EQ(reg.enterConvPaperRCToSC("C1", kVehicle), "success");
    gstrUserId = "OFFICER";
    // The case is noted as shown to the officer before the decision, since a decision is checked
    // against the state the user last saw.
    ApprovalQueue::noteShownCase("C1", 88);
    ASSERT_EQ(reg.updateConvPaperRCToSC("N", "PHOTO MISSING", "OFFICER", kToday, "C1", kVehicle),
              "VerifySuccess");
    // C1 was used when the conversion was entered; the decision adds no further use, and C2
    // remains free.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE FLAG = 1 AND RECP_NO = 'C1'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE FLAG = 1 AND RECP_NO = 'C2'"), 0);
    EXPECT_EQ(value("SELECT VERIFIED_FLAG FROM VERIFY_DTLS").toString(), "N");
    gstrUserId = "CLERK";
    // Noted again after the decision, so that the refusal below comes from the clerk's missing
    // right and not from an outdated view.
    ApprovalQueue::noteShownCase("C1", 88);
    EXPECT_EQ(reg.updateConvPaperRCToSC("Y", "", "CLERK", kToday, "C1", kVehicle),
              "Error: You are not authorised to approve transactions of purpose 88.");
}

// Approves one cab stored under a provisional number and one under a choice number, then tries a
// used-up series, and last a case already decided.
TEST_F(OneStepServicesTest, BulkApprovalNumbersNewRegistrationsFromTheRunningSeries)
{
    // The counter at 7 makes the next number KA01MA0007, which N1 receives; N2 keeps its choice
    // number KA01MA0500.
    database->exec("INSERT INTO UP_MAST (CAT, SERI, ALPHA, NUM) VALUES ('AL', 'KA01', 'MA', 7)");
    enteredNewCab("N1", "P0000001");
    enteredNewCab("N2", "KA01MA0500", true);
    // The officer's list shows the cases it approves.
    for (const char *receipt : {"N1", "N2"})
        ApprovalQueue::noteShownCase(receipt, 19);
    // The lists are read from index 1: element 0 is a filler, and the last argument, 2, is the
    // number of cases.
    EXPECT_EQ(reg.ApproveManyTrans(true, false, false, {"", "N1", "N2"}, {"", "P0000001", "KA01MA0500"},
                                   {0, 19, 19}, "OFFICER", "", 0, 0, 2),
              "");
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE REGN_NO IN ('KA01MA0007', 'KA01MA0500')"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE VERIFIED_FLAG = 'Y' AND VERIFIED_BY = 'OFFICER'"),
              2);

    database->exec("UPDATE UP_MAST SET NUM = 10000 WHERE CAT = 'AL'");
    enteredNewCab("N3", "P0000002");
    ApprovalQueue::noteShownCase("N3", 19);
    EXPECT_EQ(reg.ApproveManyTrans(true, false, false, {"", "N3"}, {"", "P0000002"}, {0, 19}, "OFFICER", "",
                                   0, 0, 1),
              "Error: Not able to get Vehicle No or Series Expired.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = 'P0000002'"), 1);
    // A null VERIFIED_FLAG means the case still waits, so N3 can be approved once the series has
    // numbers again.
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = 'N3' AND VERIFIED_FLAG IS NULL"), 1);

    // A registration decided after the list showed it is neither approved
    // nor numbered again; shown decided, it is not approved either.
    database->exec("UPDATE UP_MAST SET NUM = 8 WHERE CAT = 'AL'");
    // N1 was last noted before its approval, so what the officer saw is out of date and the
    // decision is refused.
    EXPECT_EQ(
        reg.ApproveManyTrans(true, false, false, {"", "N1"}, {"", "KA01MA0007"}, {0, 19}, "OFFICER", "", 0, 0,
                             1),
        "Error: Receipt N1 was approved by OFFICER on 15-Jun-2024 after this case was opened; nothing was "
        "decided: open the case again.");
    // With the view brought up to date, the refusal changes: the case is now known to be decided
    // and no longer waits.
    ApprovalQueue::noteShownCase("N1", 19);
    EXPECT_EQ(
        reg.ApproveManyTrans(true, false, false, {"", "N1"}, {"", "KA01MA0007"}, {0, 19}, "OFFICER", "", 0, 0,
                             1),
        "Error: The new registration of KA01MA0007 no longer waits for a decision; nothing of this step "
        "was approved.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = 'KA01MA0007'"), 1);
    // Neither refused attempt drew a number, so the counter stays at 8.
    EXPECT_EQ(value("SELECT NUM FROM UP_MAST WHERE CAT = 'AL'").toInt(), 8);
}

// Every approval of the step names the approving officer and the server's
// day, as any decision does: a case another officer disapproved is not left
// approved under his name and his reason.
TEST_F(OneStepServicesTest, BulkApprovalRecordsItsOfficerNotTheDisapprovers)
{
    payFeesUnder("C1", kVehicle, {{88, 100}});
    gstrUserId = "CLERK";
    ASSERT_EQ(reg.enterConvPaperRCToSC("C1", kVehicle), "success");
    // The last argument carries the purpose, so OFFICER2 may decide cases of purpose 88.
    grant("OFFICER2", "mnuGrntAprov", "88");
    gstrUserId = "OFFICER2";
    ApprovalQueue::noteShownCase("C1", 88);
    ASSERT_EQ(reg.updateConvPaperRCToSC("N", "PHOTO MISSING", "OFFICER2", kToday, "C1", kVehicle),
              "VerifySuccess");
    gstrUserId = "OFFICER";
    // The disapproval changed the case, so OFFICER must be shown it anew before approving it.
    ApprovalQueue::noteShownCase("C1", 88);
    EXPECT_EQ(reg.ApproveManyTrans(false, false, false, {"", "C1"}, {"", kVehicle}, {0, 88}, "OFFICER", "R",
                                   88, 0, 1),
              "");
    // Joining with a null gives null in SQL, so COALESCE stands in "-" for the reason; the
    // expected ending "/-" shows that "PHOTO MISSING" was cleared.
    EXPECT_EQ(value("SELECT VERIFIED_FLAG || '/' || VERIFIED_BY || '/' || VERIFIED_ON || '/' || "
                    "COALESCE(REASON_VERIFY, '-') FROM VERIFY_DTLS WHERE RCPT_NO = 'C1'")
                  .toString(),
              "Y/OFFICER/2024-06-15/-");
}

} // namespace
