#include "DecisionRace.h"
#include "RegisterWritersFixture.h"

#include "register/postreg/clsHypth.h"
#include "register/queue/BacklogText.h"
#include "register/queue/PendingText.h"

#include <functional>

namespace {

const QString kToday = QStringLiteral("15-Jun-2024");
const QString kCar = QStringLiteral("KA01AB0001");

// An owner record as the registration screen packs it, saved by the logged-in user.
clsRegistration::OwnerDetails ownerRecord(const QString &number, const QString &mode)
{
    clsRegistration::OwnerDetails d = ownerDetails(number, mode);
    d.strDealCd = gstrUserId;
    return d;
}

// A change of address as the panel hands it.
const QStringList kAddress{"NEW 1", "", "MYSORE", "570001", "01-Jun-2024", "15-Jan-2020", "", ""};

// A termination item of agreement BANK A as the registration screen builds it.
QString endedBankA()
{
    return QStringList{"HT", "BANK A",      "BRANCH",      "",      "",           "10-Mar-2021",
                       "A0", "31-May-2024", "01-Jun-2024", "ADDER", "11-Mar-2021"}
        .join("><");
}

// Officers OFFICER and OFFICER2 decide, clerk CLERK enters; the registered car
// KA01AB0001 (class 52) has a fee receipt R1.
class DecisionsTest : public RegisterWritersTest
{
public:
    using RegisterWritersTest::addEnteredRegistration;

protected:
    void SetUp() override
    {
        RegisterWritersTest::SetUp();
        database->exec(
            "INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE) VALUES (54, 'CHANGE OF ADDRESS', 0)");
        database->exec(
            "UPDATE USR_PERMISSIONS SET PUR_CD = '11,15,19,29,51,54,74,88' WHERE USER_ID = 'OFFICER' "
            "AND INTERNAL_NAME = 'mnuGrntAprov'");
        database->exec("INSERT INTO USR_PERMISSIONS (USER_ID, INTERNAL_NAME, PUR_CD) SELECT 'OFFICER2', "
                       "INTERNAL_NAME, PUR_CD FROM USR_PERMISSIONS WHERE USER_ID = 'OFFICER'");
        addOwner(kCar, {{"REGN_DT", QDate(2020, 1, 15)},
                        {"O_NAME", "RAVI"},
                        {"ADD1", "12 MG ROAD"},
                        {"CITY", "BENGALURU"},
                        {"OWNER_CD", 1},
                        {"OWNER_SR", 1},
                        {"VH_CLASS", 52},
                        {"HYPO_CD", "N"}});
    }

public:
    static void addFee(const QString &rcptNo, int purCd)
    {
        insertRow("ACCOUNT", {{"STATE_CD", "KA"},
                              {"RTO_CD", 1},
                              {"A_REG_NO", kCar},
                              {"RECP_NO", rcptNo},
                              {"RECP_DT", QDate(2024, 6, 15)},
                              {"PUR_CD", purCd},
                              {"FEES", 100}});
    }
    // Runs a step as the clerk at his own workstation.
    static QString asClerk(const std::function<QString()> &step)
    {
        gstrUserId = "CLERK";
        const QString answer = step();
        gstrUserId = "OFFICER";
        return answer;
    }

protected:
    QString flagOf(const QString &rcptNo, int purCd)
    {
        return database
            ->scalar(
                "SELECT GROUP_CONCAT(COALESCE(VERIFIED_FLAG, 'NULL')) FROM VERIFY_DTLS WHERE RCPT_NO = ? "
                "AND PUR_CD = ?",
                {rcptNo, purCd})
            .toString();
    }
    QString changeAddress(bool decision, const QString &flag, bool firstEntry, const QString &user)
    {
        return reg.UpdateChangeOfAddress("R1", kCar, kAddress, user, kToday, decision, flag, QString(),
                                         firstEntry);
    }
};

// ---- Two officers at once --------------------------------------------------------

struct Race
{
    const char *kind;
    QString receipt;
    QString number;
    QString success;
    // The case as the clerk left it.
    std::function<void(DecisionsTest &)> enter;
    // What the approval wrote, counted: once, never twice.
    QString writtenOnce;
};

class DecisionRaceTest : public DecisionsTest, public ::testing::WithParamInterface<Race>
{
};

TEST_P(DecisionRaceTest, TwoOfficersApprovingOneCaseAtOnceDecideItOnceAndTheOtherIsTold)
{
    const Race &race = GetParam();
    race.enter(*this);
    gCnn.close(); // the workers are the only users of the file
    const QStringList answers = decideAtOnce(database->path(), race.kind, race.receipt, race.number);
    gCnn.open(database->connectionString(), {}, {});
    const RaceOutcome outcome = outcomeOf(answers, race.success);
    EXPECT_EQ(outcome.decided, 1) << answers.join(" | ").toStdString();
    EXPECT_EQ(outcome.told, 1) << answers.join(" | ").toStdString();
    EXPECT_EQ(count(race.writtenOnce), 1) << race.writtenOnce.toStdString();
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE VERIFIED_FLAG = 'Y' AND VERIFIED_BY IN ('OFFICER', "
              "'OFFICER2')"),
        1);
}

INSTANTIATE_TEST_SUITE_P(
    EveryDecisionWriter, DecisionRaceTest,
    ::testing::Values(Race{"transfer", "R1", kCar, "VerifySuccess",
                           [](DecisionsTest &) {
                               DecisionsTest::addFee("R1", 74);
                               QStringList values(19, QString());
                               values[0] = "ASHA";
                               values[11] = "2";
                               values[12] = "01-Mar-2024";
                               ASSERT_EQ(DecisionsTest::asClerk([&] {
                                             return clsRegistration().UpdateTransfer("R1", kCar, 74, values,
                                                                                     "CLERK", kToday, false,
                                                                                     {}, {}, true);
                                         }),
                                         "success");
                           },
                           // One previous owner, not the new one as his own predecessor besides.
                           "SELECT COUNT(*) FROM P_OWNER"},
                      Race{"termination", "R1", kCar, "VerifySuccess",
                           [](DecisionsTest &) {
                               // Of two identical agreements one is terminated, never both.
                               for (int i = 0; i < 2; ++i)
                                   insertRow("HYPTH", {{"H_REG_NO", kCar},
                                                       {"HP_TYPE", "HT"},
                                                       {"FNCR_NM", "BANK A"},
                                                       {"FN_AD1", "BRANCH"},
                                                       {"H_FRDT", QDate(2021, 3, 10)}});
                               gCnn.execute("UPDATE OWNER SET HYPO_CD = 'Y'");
                               ASSERT_EQ(DecisionsTest::asClerk([] {
                                             return clsHypth().RemoveMultipleHypthWithOldVersion(
                                                 "R1", kCar, {endedBankA()}, {}, "CLERK", kToday, true);
                                         }),
                                         "success");
                           },
                           "SELECT COUNT(*) FROM HYPTH WHERE FNCR_NM = 'BANK A'"},
                      Race{"duplicate", "R1", kCar, "VerifySuccess",
                           [](DecisionsTest &) {
                               DecisionsTest::addFee("R1", 29);
                               ASSERT_EQ(DecisionsTest::asClerk([] {
                                             return clsRegistration().updateDuplicateCertificate(
                                                 kCar, "R1", {"TORN", "", "", "", ""}, 29, "CLERK", kToday,
                                                 false, false, {}, true);
                                         }),
                                         "success");
                           },
                           "SELECT COUNT(*) FROM DUP_CERTIFICATE"},
                      Race{"smartcard", "R1", kCar, "VerifySuccess",
                           [](DecisionsTest &) {
                               DecisionsTest::addFee("R1", 88);
                               ASSERT_EQ(DecisionsTest::asClerk([] {
                                             return clsRegistration().enterConvPaperRCToSC("R1", kCar);
                                         }),
                                         "success");
                           },
                           "SELECT COUNT(*) FROM ACCOUNT WHERE PUR_CD = 88 AND FLAG = 1"},
                      Race{"registration", "R7", "P0007", "VerifySuccess-KA01A 0001",
                           [](DecisionsTest &test) { test.addEnteredRegistration("P0007", "R7"); },
                           // One vehicle numbered, once.
                           "SELECT COUNT(*) FROM OWNER WHERE REGN_NO LIKE 'KA01A %'"},
                      Race{"backlog", "KA01Z0001", "KA01Z0001", "success",
                           [](DecisionsTest &) {
                               const std::optional<QString> text =
                                   BacklogText::build(ownerRecord("KA01Z0001", "Owner Backlog"));
                               ASSERT_TRUE(text.has_value());
                               ASSERT_EQ(DecisionsTest::asClerk([&] {
                                             return clsRegistration().updateTempAprove(
                                                 "KA01Z0001", 999, *text, "CLERK", kToday);
                                         }),
                                         "success");
                           },
                           "SELECT COUNT(*) FROM OWNER WHERE REGN_NO = 'KA01Z0001'"}),
    [](const ::testing::TestParamInfo<Race> &race) { return std::string(race.param.kind); });

// ---- Entries and decisions of one workstation after another --------------------

TEST_F(DecisionsTest, AClerksCorrectionOfACaseApprovedMeanwhileIsRefusedNamingTheApproval)
{
    addFee("R1", 54);
    ASSERT_EQ(asClerk([this] { return changeAddress(false, {}, true, "CLERK"); }), "success");
    EXPECT_FALSE(reg.ListTransactions(",0,1,2,", "", "R1").eof());
    // The clerk opens his waiting entry again (a first entry to the screen);
    // meanwhile the officer approves it.
    ASSERT_EQ(changeAddress(true, "Y", false, "OFFICER"), "VerifySuccess");
    EXPECT_EQ(asClerk([this] { return changeAddress(false, {}, true, "CLERK"); }),
              "Error: Receipt R1 is already decided (approved by OFFICER on 15-Jun-2024); this entry was not "
              "saved.");
    // No second queue row the list would show and nobody could open, no values left waiting.
    EXPECT_EQ(flagOf("R1", 54), "Y");
    EXPECT_EQ(count("SELECT COUNT(*) FROM TEMP_APROVE"), 0);
    EXPECT_TRUE(reg.ListTransactions(",0,1,2,", "", "R1").eof());
    // Nor is a correction saved on a screen opened after the approval kept.
    EXPECT_TRUE(
        asClerk([this] { return changeAddress(false, {}, false, "CLERK"); }).startsWith("Error: Receipt R1"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM TEMP_APROVE"), 0);

    // The same for a new registration kept under its number, and a backlog entry.
    addOwner("KA01Z0009", {{"VH_CLASS", 52}, {"RCPT_NO", "R9"}, {"REGN_TYPE", "O"}});
    insertRow("VERIFY_DTLS", {{"RCPT_NO", "R9"}, {"REGN_NO", "KA01Z0009"}, {"PUR_CD", 19}});
    ASSERT_EQ(reg.updateOwnerDetVerify("KA01Z0009", "R9", true, "", "OFFICER", kToday),
              "VerifySuccess-KA01Z0009");
    clsRegistration::OwnerDetails late = ownerRecord("KA01Z0009", "New Owner");
    late.strRcptNo = "R9";
    late.strFound = "|blnFoundOwner|";
    EXPECT_TRUE(asClerk([&] {
                    return reg.updateOwnerDet(late);
                }).startsWith("Error: Receipt R9 is already decided (approved by OFFICER"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE O_NAME = 'SUNIL'"), 0);

    const QString backlog = *BacklogText::build(ownerRecord("KA01Z0001", "Owner Backlog"));
    ASSERT_EQ(asClerk([&] { return reg.updateTempAprove("KA01Z0001", 999, backlog, "CLERK", kToday); }),
              "success");
    clsRegistration::OwnerDetails approved = ownerRecord("KA01Z0001", "Owner Backlog");
    ASSERT_EQ(reg.updateOwnerDet(approved), "success");
    EXPECT_TRUE(asClerk([&] {
                    return reg.updateTempAprove("KA01Z0001", 999, backlog, "CLERK", kToday);
                }).startsWith("Error: Receipt KA01Z0001 is already decided (approved by OFFICER"));
    EXPECT_EQ(flagOf("KA01Z0001", 999), "Y");
    EXPECT_EQ(count("SELECT COUNT(*) FROM TEMP_APROVE"), 0);
}

TEST_F(DecisionsTest, AnEntrySavedTwiceAsAFirstEntryIsSettledByOneDecision)
{
    addFee("R1", 54);
    ASSERT_EQ(asClerk([this] { return changeAddress(false, {}, true, "CLERK"); }), "success");
    ASSERT_EQ(asClerk([this] { return changeAddress(false, {}, true, "CLERK"); }), "success");
    EXPECT_EQ(flagOf("R1", 54), "NULL,NULL");
    EXPECT_EQ(reg.ListTransactions(",0,1,2,", "", "R1").recordCount(), 1);
    ASSERT_EQ(changeAddress(true, "Y", false, "OFFICER"), "VerifySuccess");
    EXPECT_EQ(flagOf("R1", 54), "Y,Y");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ADD_HIST"), 1);
    EXPECT_TRUE(reg.ListTransactions(",0,1,2,", "", "R1").eof());

    // A waiting row left beside a decided one by an earlier version is neither
    // listed nor decided a second time.
    insertRow("VERIFY_DTLS", {{"RCPT_NO", "R1"}, {"REGN_NO", kCar}, {"PUR_CD", 54}});
    EXPECT_TRUE(reg.ListTransactions(",0,1,2,", "", "R1").eof());
    EXPECT_TRUE(
        changeAddress(true, "Y", false, "OFFICER").startsWith("Error: Receipt R1 is already decided"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM ADD_HIST"), 1);
}

TEST_F(DecisionsTest, EveryDecisionWriterChecksTheRightOfItsPurpose)
{
    // The clerk holds the approval right of other purposes only, and no
    // backlog approval; each writer refuses him and writes nothing.
    grantRight("CLERK", "mnuGrntAprov", "54");
    addEnteredRegistration("P0007", "R7");
    insertRow("VERIFY_DTLS", {{"RCPT_NO", "R5"}, {"REGN_NO", "KA01T 0001"}, {"PUR_CD", 15}});
    addFee("R8", 88);
    insertRow("VERIFY_DTLS", {{"RCPT_NO", "R8"}, {"REGN_NO", kCar}, {"PUR_CD", 88}});
    const QString backlog = *BacklogText::build(ownerRecord("KA01Z0001", "Owner Backlog"));
    ASSERT_EQ(asClerk([&] { return reg.updateTempAprove("KA01Z0001", 999, backlog, "CLERK", kToday); }),
              "success");
    clsRegistration::OwnerDetails approval = ownerRecord("KA01Z0001", "Owner Backlog");
    approval.strDealCd = "CLERK";

    const QList<std::pair<int, std::function<QString()>>> decisions = {
        {19, [&] { return reg.updateOwnerDetVerify("P0007", "R7", true, "", "CLERK", kToday); }},
        {19, [&] { return reg.updateOwnerDetVerify("P0007", "R7", false, "NO PHOTO", "CLERK", kToday); }},
        {999, [&] { return reg.updateOwnerDet(approval); }},
        {999,
         [&] { return reg.updtTransVerifyDet("KA01Z0001", "KA01Z0001", "999", "CLERK", kToday, "N", "X"); }},
        {15,
         [&] {
             return reg.updateQuorveln("KA01T 0001", "R5", "", 0, "", "", "", 0, "", 0, "", "", "", "", "", 0,
                                       0, "", "", {}, "CLERK", kToday, true, "Y", "");
         }},
        {88, [&] { return reg.updateConvPaperRCToSC("Y", "", "CLERK", kToday, "R8", kCar); }},
    };
    for (const auto &[purCd, decide] : decisions) {
        SCOPED_TRACE(purCd);
        EXPECT_EQ(asClerk(decide),
                  QStringLiteral("Error: You are not authorised to approve transactions of purpose %1.")
                      .arg(purCd));
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE VERIFIED_FLAG IS NOT NULL"), 0);
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM OWNER WHERE REGN_NO IN ('P0007', ?) OR REGN_NO = 'KA01Z0001'", {kCar}),
        2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TEMP_APROVE"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE PUR_CD = 88 AND FLAG = 1"), 0);

    // The officer who holds them decides; the backlog is approved in his name.
    approval.strDealCd = "OFFICER";
    EXPECT_EQ(reg.updateOwnerDet(approval), "success");
    EXPECT_EQ(flagOf("KA01Z0001", 999), "Y");
    EXPECT_EQ(database->scalar("SELECT VERIFIED_BY FROM VERIFY_DTLS WHERE PUR_CD = 999").toString(),
              "OFFICER");
}

TEST_F(DecisionsTest, ASmartCardConversionIsEnteredThenDecided)
{
    addFee("R1", 88);
    addFee("R2", 88);
    // Entered by the clerk: queued, its own fee used, nothing decided.
    ASSERT_EQ(asClerk([] { return clsRegistration().enterConvPaperRCToSC("R1", kCar); }), "success");
    ASSERT_EQ(asClerk([] { return clsRegistration().enterConvPaperRCToSC("R1", kCar); }), "success");
    EXPECT_EQ(flagOf("R1", 88), "NULL");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE FLAG = 1 AND RECP_NO = 'R1'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE FLAG = 1"), 1);

    // Disapproved, it waits for the clerk; entered again, it waits for a decision.
    ASSERT_EQ(reg.updateConvPaperRCToSC("N", "PHOTO MISSING", "OFFICER", kToday, "R1", kCar),
              "VerifySuccess");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE FLAG = 1"), 2);
    EXPECT_TRUE(reg.updateConvPaperRCToSC("Y", "", "OFFICER", kToday, "R1", kCar)
                    .startsWith("Error: Receipt R1 is already decided (disapproved by OFFICER"));
    ASSERT_EQ(asClerk([] { return clsRegistration().enterConvPaperRCToSC("R1", kCar); }), "success");
    ASSERT_EQ(reg.updateConvPaperRCToSC("Y", "PHOTO MISSING", "OFFICER", kToday, "R1", kCar),
              "VerifySuccess");
    EXPECT_EQ(flagOf("R1", 88), "Y");
    EXPECT_TRUE(database->scalar("SELECT REASON_VERIFY FROM VERIFY_DTLS").isNull());
    // Approved, it is not entered again.
    EXPECT_TRUE(asClerk([] {
                    return clsRegistration().enterConvPaperRCToSC("R1", kCar);
                }).startsWith("Error: Receipt R1 is already decided (approved by OFFICER"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS"), 1);
}

TEST_F(DecisionsTest, AFinanciersNameHoldingTheItemSeparatorIsRefusedAtEntry)
{
    addFee("R1", 50);
    const QString refusal = "Error: an entered value contains \"><\", which cannot be stored.";
    const QStringList shifted{"HT><CANARA><BANK><MAIN><CITY><><10-Jun-2024><R1"};
    EXPECT_EQ(asClerk([&] {
                  return clsHypth().AddMultipleHypth("R1", kCar, shifted, "CLERK", kToday, false, false, {},
                                                     true);
              }),
              refusal);
    EXPECT_EQ(asClerk([&] {
                  return clsHypth().AddMultipleHypthWithOldVersion("R1", kCar, shifted, "CLERK", kToday,
                                                                   true);
              }),
              refusal);
    EXPECT_EQ(asClerk([&] {
                  return clsHypth().RemoveMultipleHypth("R1", kCar, {endedBankA() + "><X"}, "CLERK", kToday,
                                                        false, false, {}, true);
              }),
              refusal);
    clsRegistration::OwnerDetails financed = ownerRecord("KA01Z0001", "Owner Backlog");
    financed.strOwnerDtl[31] = "Y";
    financed.colHP = shifted;
    EXPECT_EQ(reg.updateOwnerDet(financed), refusal);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TEMP_APROVE"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM HYPTH"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS"), 0);

    // The item builder refuses either separator inside a part.
    EXPECT_FALSE(PendingText::joinItem({"HT", "CANARA><BANK"}).has_value());
    EXPECT_FALSE(PendingText::joinItem({"HT", "CANARA#@#BANK"}).has_value());
    EXPECT_EQ(PendingText::joinItem({"HT", "CANARA BANK", ""}).value_or(QString()), "HT><CANARA BANK><");
}

TEST(DecisionReasonTest, APenaltyRemarkStaysAndARefusalShownAgainIsNotKept)
{
    struct Case
    {
        const char *what;
        QString stored;
        QString flag;
        QString given;
        QString expected;
    };
    const QString paid = "Paid Penalty Rs 50/- ";
    const QList<Case> cases = {
        {"an approval with no reason", {}, "Y", {}, {}},
        {"an approval with its own reason", {}, "Y", "PAPERS SEEN", "PAPERS SEEN"},
        {"an approval showing the refusal again", "WRONG PLATE", "Y", "WRONG PLATE ", {}},
        {"an approval with a new reason after a refusal", "WRONG PLATE", "Y", "PLATE FIXED", "PLATE FIXED"},
        {"a disapproval", {}, "N", "WRONG PLATE", "WRONG PLATE"},
        {"an approval of a late test with its penalty paid", paid, "Y", {}, paid},
        {"the same with the remark shown in the reason box", paid, "Y", "Paid Penalty Rs 50/-", paid},
        {"a refusal of a late test", paid, "N", "WRONG PLATE", "Paid Penalty Rs 50/- WRONG PLATE"},
        {"a refusal typed after the remark shown", paid, "N", "Paid Penalty Rs 50/- WRONG PLATE",
         "Paid Penalty Rs 50/- WRONG PLATE"},
        {"the approval after that refusal", "Paid Penalty Rs 50/- WRONG PLATE", "Y",
         "Paid Penalty Rs 50/- WRONG PLATE", paid},
        {"an unpaid penalty",
         "Pending Penalty of Rs 120/- Not Paid  ",
         "Y",
         {},
         "Pending Penalty of Rs 120/- Not Paid  "},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ApprovalQueue::decisionReason(c.stored, c.flag, c.given), c.expected) << c.what;
}

} // namespace
