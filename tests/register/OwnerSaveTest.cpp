#include "RegisterWritersFixture.h"
#include "register/queue/BacklogText.h"

namespace {

class OwnerSaveTest : public RegisterWritersTest
{
protected:
    // The entry of a new registration of KA-P1 (receipt 7) as the screen hands it.
    static clsRegistration::OwnerDetails entry(const QString &mode, const QString &found)
    {
        clsRegistration::OwnerDetails d = ownerDetails("KA-P1", mode);
        d.strRcptNo = "7";
        d.strFound = found;
        return d;
    }

    void SetUp() override
    {
        RegisterWritersTest::SetUp();
        addOwner("KA-P1",
                 {{"VH_CLASS", 52}, {"RCPT_NO", "7"}, {"DEAL_CD", "CASH1"}, {"OP_DT", "2024-06-14"}});
        // The receipt's registration and hypothecation fees, and an older receipt's registration fee.
        for (const auto &[rcpt, purpose] : {std::pair{"7", 19}, {"7", 50}, {"3", 19}})
            insertRow("ACCOUNT",
                      {{"A_REG_NO", "KA-P1"}, {"RECP_NO", rcpt}, {"PUR_CD", purpose}, {"FEES", 100}});
        // The codes of its records: a cover's insurer and type, the road tax
        // head a backlog vehicle's clearance stands under.
        TestDatabase::holdCodes("ICCODE", {"NIC"});
        TestDatabase::holdCodes("INSTYP", {1});
        TestDatabase::holdCodes("TRANSACTION_MAST", {58});
        // The entries are the clerk's, at his workstation.
        gstrUserId = "CLERK";
    }
};

TEST_F(OwnerSaveTest, NewOwnerQueuesOnceAndUsesOnlyThisReceiptsRegistrationFee)
{
    EXPECT_EQ(reg.updateOwnerDet(entry("New Owner", "|blnFoundOwner|")), "success");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE FLAG = 1"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE FLAG = 1 AND RECP_NO = '7' AND PUR_CD = 19"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = '7' AND PUR_CD = 19 AND "
                    "VERIFIED_FLAG IS NULL"),
              1);
    // Zeros stored as NULL, 0.5 kept, the reporting office with its apostrophes, the entering clerk.
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = 'KA-P1' AND OWNER_CD IS NULL AND "
                    "STAND_CAP IS NULL AND ARTO IS NULL AND SALE_AMT = 0.5 AND REPORT_RTO = 'RA-''MYSURU''' "
                    "AND DEAL_CD = 'CLERK' AND RCPT_NO = '7' AND O_NAME = 'SUNIL'"),
              1);
    EXPECT_EQ(database->scalar("SELECT MOBILE_NO FROM OWNER_CONTACT WHERE REGN_NO = 'KA-P1'").toString(),
              "99000");

    // A second entry changes the vehicle only.
    clsRegistration::OwnerDetails again = entry("New Owner", "|blnFoundOwner|");
    again.strOwnerDtl[0] = "SUNIL KUMAR";
    EXPECT_EQ(reg.updateOwnerDet(again), "success");
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER_CONTACT"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_OWNER"), 0);

    // After a disapproval the vehicle as it stood is kept once per decision date.
    gstrUserId = "OFFICER";
    ApprovalQueue::noteShownCase("7", 19);
    EXPECT_EQ(reg.updateOwnerDetVerify("KA-P1", "7", false, "PHOTO MISSING", "OFFICER", "15-Jun-2024"),
              "VerifySuccess-");
    gstrUserId = "CLERK";
    EXPECT_EQ(reg.updateOwnerDet(entry("New Owner", "|blnFoundOwner|")), "success");
    EXPECT_EQ(reg.updateOwnerDet(entry("New Owner", "|blnFoundOwner|")), "success");
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM VERIFY_OWNER WHERE O_NAME = 'SUNIL KUMAR' AND VERIFIED_BY = 'OFFICER' "
              "AND REASON_VERIFY = 'PHOTO MISSING'"),
        1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_OWNER"), 1);
}

TEST_F(OwnerSaveTest, AdminCorrectionKeepsTheRowAsItWasAndTheEntryUser)
{
    insertRow("FITNESS_INFO", {{"F_REG_NO", "KA-P1"}, {"FIT_VALID_TO", "2025-01-01"}});
    clsRegistration::OwnerDetails d = entry("Owner Admin", "|blnFoundOwner|");
    d.strAdminReason = "NAME MISSPELT, O'BRIEN";
    d.strChangedData = "O_NAME: X -> 'SUNIL'";
    d.strChangedColumns = {"OWNER.O_NAME", "OWNER.FIT_DT", "FITNESS_INFO.FIT_VALID_TO"};
    // The administrator's correction item is what the save needs.
    TestDatabase::grant(gstrUserId, "mnuChgRegData");
    EXPECT_EQ(reg.updateOwnerDet(d), "success");
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM OWNER_ADMIN WHERE O_NAME = 'OWNER OF KA-P1' AND ADMIN_REASON = ? AND "
              "CHANGED_DATA = ? AND ADMIN_BY = 'CLERK'",
              {d.strAdminReason, d.strChangedData}),
        1);
    EXPECT_EQ(database->scalar("SELECT FIT_VALID_TO FROM FITNESS_INFO").toString(), "2024-07-13");
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE O_NAME = 'SUNIL' AND DEAL_CD = 'CASH1'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS"), 0);
}

TEST_F(OwnerSaveTest, BacklogApprovalBringsTheVehicleAndItsOldRecords)
{
    clsRegistration::OwnerDetails d = entry("Owner Backlog", "");
    d.strRegnNo = "KA01Z0001";
    d.strOtherStateData[9] = "01-Jan-2010";
    d.strOtherStateData[12] = "31-Mar-2025";
    d.strOtherStateData[13] = "TCR1";
    d.strOwnerDtl[31] = "Y";
    d.colHP = {"HP><CANARA BANK><MG ROAD><><MYSURU><01-Jan-2020><R50"};
    // The clerk's backlog entry, which the officer approves as it was entered.
    TestDatabase::grant(gstrUserId, "mnuRegBacklog");
    ASSERT_EQ(reg.updateTempAprove("KA01Z0001", 999, *BacklogText::build(d), "CLERK", "15-Jun-2024"),
              "success");
    d.strDealCd = "OFFICER"; // the approving officer, at his workstation
    gstrUserId = "OFFICER";
    ApprovalQueue::noteShownCase("KA01Z0001", 999);
    EXPECT_EQ(reg.updateOwnerDet(d), "success");
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = 'KA01Z0001' AND RCPT_NO = 'BACKLOG' AND "
                    "DEAL_CD = 'OFFICER'"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM NOC WHERE REGN_NO = 'KA01Z0001'"), 1);
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM TAX_CLEAR WHERE REGN_NO = 'KA01Z0001' AND TAX_OPT = 'Q' AND PUR_CD = 58"),
        1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM RC_SURR"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM HYPTH WHERE H_REG_NO = 'KA01Z0001' AND FNCR_NM = 'CANARA BANK'"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TEMP_APROVE"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE PUR_CD = 999 AND VERIFIED_FLAG = 'Y' AND "
                    "VERIFIED_BY = 'OFFICER'"),
              1);
}

TEST_F(OwnerSaveTest, RefusalsWriteNothing)
{
    // Only a backlog entry may add a vehicle the register does not hold.
    clsRegistration::OwnerDetails unknown = entry("New Owner", "");
    unknown.strRegnNo = "KA-P9";
    EXPECT_TRUE(reg.updateOwnerDet(unknown).startsWith("Error"));
    // A number element that is no number fails before anything is written.
    clsRegistration::OwnerDetails d = entry("New Owner", "|blnFoundOwner|");
    d.strOwnerDtl[13] = "FIFTY";
    EXPECT_EQ(reg.updateOwnerDet(d), "Type mismatch");
    d.strOwnerDtl[13] = "40000";
    EXPECT_EQ(reg.updateOwnerDet(d), "Overflow");
    // A financier item short of a part undoes the queue row and the fee flags too.
    d = entry("New Owner", "|blnFoundOwner|");
    d.strOwnerDtl[31] = "Y";
    d.colHP = {"HP><CANARA BANK><MG ROAD><><MYSURU><01-Jan-2020"};
    EXPECT_EQ(reg.updateOwnerDet(d), "Subscript out of range");
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE FLAG = 1"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER_CONTACT"), 0);
    EXPECT_EQ(database->scalar("SELECT O_NAME FROM OWNER").toString(), "OWNER OF KA-P1");
}

TEST_F(OwnerSaveTest, FoundFlagsAreReadAgainInsideTheSave)
{
    // Rows another workstation stored after this screen looked and found none.
    insertRow("VEHINS", {{"REGN_NO", "KA-P1"}, {"CO_CD", "OLD"}});
    insertRow("AXLE", {{"REGN_NO", "KA-P1"}, {"ATYRE_FAXLE", "OLD"}});
    insertRow("TRAILER", {{"REGN_NO", "KA-P1"}, {"CHASI_NO", "OLDTRL"}});
    clsRegistration::OwnerDetails d = entry("New Owner", "|blnFoundOwner|");
    d.strInsData = {"NIC", "1", "01-Jun-2024", "31-May-2025", "CN9"};
    d.strAxleTyre[0] = "NEW";
    EXPECT_EQ(reg.updateOwnerDet(d), "success");
    EXPECT_EQ(count("SELECT COUNT(*) FROM VEHINS"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VEHINS WHERE CO_CD = 'NIC'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AXLE"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AXLE WHERE ATYRE_FAXLE = 'NEW'"), 1);
    // Rows of a kind the screen neither found nor writes stay.
    EXPECT_EQ(count("SELECT COUNT(*) FROM TRAILER"), 1);

    // A backlog entry of a vehicle the register holds is refused; one entered
    // before another operator entered the vehicle updates it at its approval.
    clsRegistration::OwnerDetails backlog = entry("Owner Backlog", "");
    backlog.strOwnerDtl[0] = "SUNIL BACKLOG";
    TestDatabase::grant(gstrUserId, "mnuRegBacklog");
    EXPECT_TRUE(reg.updateTempAprove("KA-P1", 999, *BacklogText::build(backlog), "CLERK", "15-Jun-2024")
                    .startsWith("Error: Registration number already exist."));
    database->exec("UPDATE OWNER SET REGN_NO = 'KA-PX' WHERE REGN_NO = 'KA-P1'");
    ASSERT_EQ(reg.updateTempAprove("KA-P1", 999, *BacklogText::build(backlog), "CLERK", "15-Jun-2024"),
              "success");
    database->exec("UPDATE OWNER SET REGN_NO = 'KA-P1' WHERE REGN_NO = 'KA-PX'");
    backlog.strDealCd = "OFFICER";
    gstrUserId = "OFFICER";
    ApprovalQueue::noteShownCase("KA-P1", 999);
    EXPECT_EQ(reg.updateOwnerDet(backlog), "success");
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE O_NAME = 'SUNIL BACKLOG'"), 1);
}

TEST_F(OwnerSaveTest, FinanciersAreReplacedAndTheKitAlwaysRewritten)
{
    insertRow("HYPTH", {{"H_REG_NO", "KA-P1"}, {"FNCR_NM", "OLD BANK"}});
    insertRow("RETROFITTING_DTL", {{"REGN_NO", "KA-P1"}, {"KIT_SRNO", "K0"}});
    clsRegistration::OwnerDetails d = entry("New Owner", "|blnFoundOwner|");
    d.strOwnerDtl[31] = "Y";
    d.colHP = {"HP><CANARA BANK><MG ROAD><><MYSURU><01-Jan-2020><R50"};
    EXPECT_EQ(reg.updateOwnerDet(d), "success");
    EXPECT_EQ(count("SELECT COUNT(*) FROM HYPTH"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM HYPTH WHERE FNCR_NM = 'CANARA BANK'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM RETROFITTING_DTL"), 0);
    // "N" with the marker: the financiers go and none come.
    d = entry("New Owner", "|blnFoundOwner||blnFoundHp|");
    EXPECT_EQ(reg.updateOwnerDet(d), "success");
    EXPECT_EQ(count("SELECT COUNT(*) FROM HYPTH"), 0);
}

} // namespace
