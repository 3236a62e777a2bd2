/*
 * Checks how the financier agreements of a vehicle are added, terminated and listed, by calling
 * clsHypth and reading the register tables afterwards. Additions and terminations take two steps:
 * a call as CLERK leaves the items waiting in TEMP_APROVE, and a call as OFFICER, made after
 * noteShownCase for the same receipt and purpose, applies them to HYPTH, HYPTH_PAST and the
 * owner's HYPO_CD. The global gstrUserId has to be switched before each step. The last test looks
 * at the fee lines behind a receipt instead.
 */
#include "PostRegFixture.h"

#include "register/postreg/clsHypth.h"

namespace {

class HypothecationTest : public PostRegTest
{
protected:
    void SetUp() override
    {
        PostRegTest::SetUp();
        addFee("R1", 51); // the receipt of the terminations
    }
    // The values here must agree with those in ended(): type HT, BRANCH, 10-Mar-2021, receipt A0,
    // ADDER and 11-Mar-2021. A change on one side alone would leave the termination item without
    // its agreement.
    void addAgreement(const QString &name, const QVariant &ad3 = QString(), const QString &rcptNo = "A0")
    {
        insertRow("HYPTH", {{"STATE_CD", "KA"},
                            {"RTO_CD", 1},
                            {"H_REG_NO", kVehicle},
                            {"HP_TYPE", "HT"},
                            {"FNCR_NM", name},
                            {"FN_AD1", "BRANCH"},
                            {"FN_AD2", QVariant()},
                            {"FN_AD3", ad3},
                            {"H_FRDT", QDate(2021, 3, 10)},
                            {"DEAL_CD", "ADDER"},
                            {"OP_DT", QDate(2021, 3, 11)},
                            {"RCPT_NO", rcptNo}});
        database->exec("UPDATE OWNER SET HYPO_CD = 'Y'");
    }
    // A termination item as the registration screen builds it.
    static QString ended(const QString &name)
    {
        // The eleven parts are read by position. The history test shows where the later ones go:
        // 31-May-2024 becomes H_TODT, 01-Jun-2024 TER_DT, ADDER HPA_DEAL and 11-Mar-2021 HPA_OPDT.
        return QStringList{"HT", name,          "BRANCH",      "",      "",           "10-Mar-2021",
                           "A0", "31-May-2024", "01-Jun-2024", "ADDER", "11-Mar-2021"}
            .join("><");
    }
    // Enters and then approves the same items. A refused entry is returned at once, so the caller
    // sees that message and no approval is tried.
    QString terminate(const QStringList &items)
    {
        gstrUserId = "CLERK";
        const QString entered =
            hypth.RemoveMultipleHypth("R1", kVehicle, items, "CLERK", kToday, false, false, {}, true);
        gstrUserId = "OFFICER";
        if (entered != "success")
            return entered;
        ApprovalQueue::noteShownCase("R1", 51);
        return hypth.RemoveMultipleHypth("R1", kVehicle, items, "OFFICER", kToday, true, true, "OK", false);
    }
    QString hypoCd() { return value("SELECT HYPO_CD FROM OWNER").toString(); }
    clsHypth hypth;
};

TEST_F(HypothecationTest, ApprovedAdditionWritesEachFinancier)
{
    const QStringList items{"HT><CANARA BANK><MAIN><CITY><><10-Jun-2024><R1",
                            "HP><SBI><MG ROAD><><><11-Jun-2024><R1"};
    // SetUp pays only for purpose 51, so the addition needs its own fee line on the receipt.
    addFee("R1", 50);
    gstrUserId = "CLERK";
    ASSERT_EQ(hypth.AddMultipleHypth("R1", kVehicle, items, "CLERK", kToday, false, false, {}, true),
              "success");
    // The waiting entry is one text: "><" parts the fields of an item and "#@#" parts the items.
    EXPECT_EQ(value("SELECT DESP FROM TEMP_APROVE WHERE PUR_CD = 50").toString(), items.join("#@#"));
    gstrUserId = "OFFICER";
    ApprovalQueue::noteShownCase("R1", 50);
    ASSERT_EQ(hypth.AddMultipleHypth("R1", kVehicle, items, "OFFICER", kToday, true, true, "", false),
              "VerifySuccess");
    db::Recordset rows = hypth.getFinancer(QString(), "R1");
    ASSERT_EQ(rows.recordCount(), 2);
    EXPECT_EQ(rows.text("FNCR_NM"), "CANARA BANK");
    // The agreement carries the clerk who entered it, although the officer approved it.
    EXPECT_EQ(rows.text("DEAL_CD"), "CLERK");
    EXPECT_EQ(rows.text("OP_DT"), "2024-06-15");
    EXPECT_EQ(rows.text("H_FRDT"), "2024-06-10");
    EXPECT_EQ(hypoCd(), "Y");
}

TEST_F(HypothecationTest, TerminatingSomeAgreementsKeepsTheVehicleHypothecated)
{
    addAgreement("BANK A");
    addAgreement("BANK B", QVariant()); // an empty third line stored as NULL
    addAgreement("BANK C");
    ASSERT_EQ(terminate({ended("BANK A"), ended("BANK B")}), "VerifySuccess");
    // Three agreements less two terminated leaves BANK C, and one remaining agreement is enough to
    // keep HYPO_CD at Y.
    EXPECT_EQ(count("SELECT COUNT(*) FROM HYPTH"), 1);
    EXPECT_EQ(value("SELECT FNCR_NM FROM HYPTH").toString(), "BANK C");
    EXPECT_EQ(hypoCd(), "Y");
    const db::Recordset past = hypth.getHypthDelDtls(kVehicle, "R1");
    ASSERT_EQ(past.recordCount(), 2);
    EXPECT_EQ(past.text("H_TODT"), "2024-05-31");
    EXPECT_EQ(past.text("TER_DT"), "2024-06-01");
    EXPECT_EQ(past.text("HPA_DEAL"), "ADDER");
    EXPECT_EQ(past.text("HPA_OPDT"), "2021-03-11");
    // The history keeps two users apart: HPA_DEAL is who added the agreement, DEAL_CD who entered
    // its termination.
    EXPECT_EQ(past.text("DEAL_CD"), "CLERK");
}

TEST_F(HypothecationTest, TerminatingEveryAgreementEndsTheHypothecation)
{
    addAgreement("BANK A");
    addAgreement("BANK B");
    ASSERT_EQ(terminate({ended("BANK A"), ended("BANK B")}), "VerifySuccess");
    EXPECT_EQ(count("SELECT COUNT(*) FROM HYPTH"), 0);
    EXPECT_EQ(hypoCd(), "N");
}

TEST_F(HypothecationTest, AnAgreementNoLongerCurrentUndoesTheWholeApproval)
{
    addAgreement("BANK A");
    EXPECT_EQ(terminate({ended("BANK A"), ended("BANK GONE")}),
              "Error: The agreement HT with BANK GONE from 10-Mar-2021 is no longer current; nothing was "
              "terminated.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM HYPTH"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM HYPTH_PAST"), 0);
    // The row still waiting shows that the entry succeeded and the approval failed. BANK A
    // matched, yet it stays in HYPTH because BANK GONE did not.
    EXPECT_EQ(count("SELECT COUNT(*) FROM TEMP_APROVE WHERE PUR_CD = 51"), 1);
    EXPECT_EQ(value("SELECT COALESCE(VERIFIED_FLAG, 'NULL') FROM VERIFY_DTLS").toString(), "NULL");
}

TEST_F(HypothecationTest, OneOfTwoIdenticalAgreementsCanBeTerminated)
{
    addAgreement("BANK A");
    addAgreement("BANK A");
    // Both rows hold the same values, so one item matches two agreements but may remove only one
    // of them.
    ASSERT_EQ(terminate({ended("BANK A")}), "VerifySuccess");
    EXPECT_EQ(count("SELECT COUNT(*) FROM HYPTH"), 1);
    EXPECT_EQ(value("SELECT DEAL_CD FROM HYPTH").toString(), "ADDER");
    EXPECT_EQ(hypoCd(), "Y");
}

TEST_F(HypothecationTest, OneStepTerminationIsAppliedByItsDecision)
{
    addAgreement("BANK A", "");
    gstrUserId = "CLERK";
    ASSERT_EQ(
        hypth.RemoveMultipleHypthWithOldVersion("R1", kVehicle, {ended("BANK A")}, {}, "CLERK", kToday, true),
        "success");
    EXPECT_EQ(count("SELECT COUNT(*) FROM HYPTH"), 1); // still current until the decision
    // With no items and the last argument false, the answer is empty text rather than "success".
    EXPECT_EQ(hypth.RemoveMultipleHypthWithOldVersion("R1", kVehicle, {}, {}, "CLERK", kToday, false), "");
    gstrUserId = "OFFICER";
    ApprovalQueue::noteShownCase("R1", 51);
    // The second address line is NULL in the register and empty in the history row: still matched.
    ASSERT_EQ(hypth.RemoveMultipleHypthVerify("R1", kVehicle, "OFFICER", kToday, "Y", ""), "VerifySuccess");
    EXPECT_EQ(count("SELECT COUNT(*) FROM HYPTH"), 0);
    EXPECT_EQ(hypoCd(), "N");
}

TEST_F(HypothecationTest, FeeLinesComeFromTheOwnOfficeFirst)
{
    addFee("R1", 50);
    insertRow("OTH_OFF_PAYMENT",
              {{"VEH_NO", "KA05XX0001"}, {"OFF_RCPT_NO", "O1"}, {"PUR_CD", 50}, {"OFF_RCPT_FOLDED", "O 1"}});
    db::Recordset own = hypth.getAccount("R1", 50, false, false);
    EXPECT_EQ(own.text("OTH_OFF"), "N");
    database->exec("UPDATE ACCOUNT SET FLAG = 1");
    // Once FLAG is 1 the fee line is found only when the third argument is true.
    EXPECT_TRUE(hypth.getAccount("R1", 50, false, false).eof());
    EXPECT_EQ(hypth.getAccount("R1", 50, true, false).text("A_REG_NO"), kVehicle);
    const db::Recordset other = hypth.getAccount("O1", 50, false, false);
    EXPECT_EQ(other.text("A_REG_NO"), "KA05XX0001");
    EXPECT_EQ(other.text("OTH_OFF"), "Y");
    // A true fourth argument leaves the OTH_OFF column out of the result.
    EXPECT_EQ(hypth.getAccount("O1", 50, false, true).fieldNames().contains("OTH_OFF"), false);
}

} // namespace
