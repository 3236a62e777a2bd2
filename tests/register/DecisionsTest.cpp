#include "DecisionRace.h"
#include "RegisterWritersFixture.h"

#include "common/Main.h"
#include "common/ReceiptNumber.h"
#include "platform/runtime/Dates.h"
#include "register/postreg/clsHypth.h"
#include "register/queue/ApprovalList.h"
#include "register/queue/ApprovalQueue.h"
#include "register/queue/BacklogText.h"
#include "register/queue/PendingText.h"

#include <functional>

namespace {

const QString kDecisionDay = QStringLiteral("15-Jun-2024");
const QString kDecidedCar = QStringLiteral("KA01AB0001");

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

// Officers OFFICER and OFFICER2 decide, clerk CLERK enters, cashier CASH1
// takes the fees; the registered car KA01AB0001 (class 52).
class DecisionsTest : public RegisterWritersTest
{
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
        database->exec("INSERT INTO USERS (USER_ID, FOLDED_ID) VALUES ('OFFICER2', 'officer2')");
        addOwner(kDecidedCar, {{"REGN_DT", QDate(2020, 1, 15)},
                               {"O_NAME", "RAVI"},
                               {"ADD1", "12 MG ROAD"},
                               {"CITY", "BENGALURU"},
                               {"OWNER_CD", 1},
                               {"OWNER_SR", 1},
                               {"VH_CLASS", 52},
                               {"HYPO_CD", "N"}});
    }

public:
    // A case of the race: its receipt and the vehicle it is decided for.
    struct Case
    {
        QString receipt;
        QString number;
    };

    // The car's fee of one purpose, taken at the counter: its receipt.
    static QString payFee(int purCd) { return payFees(kDecidedCar, {{purCd, 100}}, "OFFICER"); }
    // Runs a step as the clerk at his own workstation.
    static QString asClerk(const std::function<QString()> &step)
    {
        gstrUserId = "CLERK";
        const QString answer = step();
        gstrUserId = "OFFICER";
        return answer;
    }
    // A new cab paid at the counter (its registration fee under a receipt, and
    // its road tax) and entered by the clerk: the new registration waits
    // under the number the cab is stored under.
    Case enteredNewCab(const QString &number, const QString &regnType = "N")
    {
        clsRegistration::NewVehicle v = cab(number, "CH" + number);
        v.strRegnType = regnType;
        const QString receipt = reg.updateNewVehicle(withProposedValidity(v));
        EXPECT_FALSE(receipt.startsWith("Error")) << receipt.toStdString();
        clsRegistration::OwnerDetails entry = shownOwnerDetails(number, "New Owner");
        entry.strRcptNo = receipt;
        entry.strFound = "|blnFoundOwner|";
        entry.strOwnerDtl[12] = regnType;
        EXPECT_EQ(asClerk([&] { return reg.updateOwnerDet(entry); }), "success");
        collectTax(number, "Q", "01-Apr-2024", "30-Jun-2024", 900, "OFFICER", "15-Jun-2024");
        return {receipt, number};
    }
    // The transfer of the car to ASHA, entered by the clerk on its paid receipt.
    static Case enteredTransfer()
    {
        const QString receipt = payFee(74);
        const QStringList values = transferTo(QStringLiteral("3"));
        EXPECT_EQ(asClerk([&] {
                      return clsRegistration().UpdateTransfer(receipt, kDecidedCar, 74, values, "CLERK",
                                                              kDecisionDay, false, {}, {}, true);
                  }),
                  "success");
        return {receipt, kDecidedCar};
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
    QString changeAddress(const QString &receipt, bool decision, const QString &flag, bool firstEntry,
                          const QString &user)
    {
        ApprovalQueue::noteShownCase(receipt, 54);
        return reg.UpdateChangeOfAddress(receipt, kDecidedCar, kAddress, user, kDecisionDay, decision, flag,
                                         QString(), firstEntry);
    }
};

// ---- Two officers at once --------------------------------------------------------

struct Race
{
    const char *kind;
    QString success;
    // The case as the clerk left it.
    std::function<DecisionsTest::Case(DecisionsTest &)> enter;
    // What the approval wrote, counted: once, never twice.
    QString writtenOnce;
};

class DecisionRaceTest : public DecisionsTest, public ::testing::WithParamInterface<Race>
{
protected:
    // Two officers approve the case at once: one decides it, the other is told.
    void race(const Case &decided)
    {
        gCnn.close(); // the workers are the only users of the file
        const QStringList answers =
            decideAtOnce(database->path(), GetParam().kind, decided.receipt, decided.number);
        gCnn.open(database->connectionString(), {}, {});
        const RaceOutcome outcome = outcomeOf(answers, GetParam().success);
        EXPECT_EQ(outcome.decided, 1) << answers.join(" | ").toStdString();
        EXPECT_EQ(outcome.told, 1) << answers.join(" | ").toStdString();
        EXPECT_EQ(count(GetParam().writtenOnce), 1) << GetParam().writtenOnce.toStdString();
        EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE VERIFIED_FLAG = 'Y' AND VERIFIED_BY IN "
                        "('OFFICER', 'OFFICER2')"),
                  1);
    }
};

TEST_P(DecisionRaceTest, TwoOfficersApprovingOneCaseAtOnceDecideItOnceAndTheOtherIsTold)
{
    race(GetParam().enter(*this));
}

// A disapproved case waits for a new decision: two officers approving it at
// once still decide it once.
using DisapprovedRaceTest = DecisionRaceTest;

TEST_P(DisapprovedRaceTest, ADisapprovedCaseApprovedByTwoOfficersAtOnceIsDecidedOnce)
{
    const Case entered = GetParam().enter(*this);
    const QString kind = GetParam().kind;
    ApprovalQueue::noteShownCase(entered.receipt, kind == "registration" ? 19 : 74);
    const QString refusal =
        kind == "registration"
            ? reg.updateOwnerDetVerify(entered.number, entered.receipt, false, "NO PHOTO", "OFFICER",
                                       kDecisionDay)
            : reg.UpdateTransfer(entered.receipt, entered.number, 74,
                                 PendingText::split(reg.getTempAproveDtl(entered.receipt, 74).text("DESP")),
                                 "OFFICER", kDecisionDay, true, "N", "NO PHOTO", false);
    ASSERT_TRUE(refusal.startsWith("VerifySuccess")) << refusal.toStdString();
    ASSERT_EQ(database
                  ->scalar("SELECT VERIFIED_FLAG || ' ' || REASON_VERIFY FROM VERIFY_DTLS WHERE RCPT_NO = ?",
                           {entered.receipt})
                  .toString(),
              "N NO PHOTO");
    race(entered);
}

const Race kTransfer{"transfer", "VerifySuccess",
                     [](DecisionsTest &) { return DecisionsTest::enteredTransfer(); },
                     // One previous owner, not the new one as his own predecessor besides.
                     "SELECT COUNT(*) FROM P_OWNER"};
const Race kRegistration{"registration", "VerifySuccess-KA01A 0001",
                         [](DecisionsTest &test) { return test.enteredNewCab("P0007"); },
                         // One vehicle numbered, once.
                         "SELECT COUNT(*) FROM OWNER WHERE REGN_NO LIKE 'KA01A %'"};

INSTANTIATE_TEST_SUITE_P(
    EveryDecisionWriter, DecisionRaceTest,
    ::testing::Values(kTransfer,
                      Race{"termination", "VerifySuccess",
                           [](DecisionsTest &) {
                               // Of two identical agreements one is terminated, never both.
                               for (int i = 0; i < 2; ++i)
                                   insertRow("HYPTH", {{"H_REG_NO", kDecidedCar},
                                                       {"HP_TYPE", "HT"},
                                                       {"FNCR_NM", "BANK A"},
                                                       {"FN_AD1", "BRANCH"},
                                                       {"H_FRDT", QDate(2021, 3, 10)}});
                               gCnn.execute("UPDATE OWNER SET HYPO_CD = 'Y'");
                               const QString receipt = DecisionsTest::payFee(51);
                               EXPECT_EQ(DecisionsTest::asClerk([&] {
                                             return clsHypth().RemoveMultipleHypthWithOldVersion(
                                                 receipt, kDecidedCar, {endedBankA()}, {}, "CLERK",
                                                 kDecisionDay, true);
                                         }),
                                         "success");
                               return DecisionsTest::Case{receipt, kDecidedCar};
                           },
                           "SELECT COUNT(*) FROM HYPTH WHERE FNCR_NM = 'BANK A'"},
                      Race{"duplicate", "VerifySuccess",
                           [](DecisionsTest &) {
                               const QString receipt = DecisionsTest::payFee(29);
                               EXPECT_EQ(DecisionsTest::asClerk([&] {
                                             return clsRegistration().updateDuplicateCertificate(
                                                 kDecidedCar, receipt, {"TORN", "", "", "", ""}, 29, "CLERK",
                                                 kDecisionDay, false, false, {}, true);
                                         }),
                                         "success");
                               return DecisionsTest::Case{receipt, kDecidedCar};
                           },
                           "SELECT COUNT(*) FROM DUP_CERTIFICATE"},
                      Race{"smartcard", "VerifySuccess",
                           [](DecisionsTest &) {
                               const QString receipt = DecisionsTest::payFee(88);
                               EXPECT_EQ(DecisionsTest::asClerk([&] {
                                             return clsRegistration().enterConvPaperRCToSC(receipt,
                                                                                           kDecidedCar);
                                         }),
                                         "success");
                               return DecisionsTest::Case{receipt, kDecidedCar};
                           },
                           "SELECT COUNT(*) FROM ACCOUNT WHERE PUR_CD = 88 AND FLAG = 1"},
                      kRegistration,
                      Race{"backlog", "success",
                           [](DecisionsTest &) {
                               const std::optional<QString> text =
                                   BacklogText::build(ownerRecord("KA01Z0001", "Owner Backlog"));
                               EXPECT_TRUE(text.has_value());
                               EXPECT_EQ(DecisionsTest::asClerk([&] {
                                             return clsRegistration().updateTempAprove(
                                                 "KA01Z0001", 999, text.value_or(QString()), "CLERK",
                                                 kDecisionDay);
                                         }),
                                         "success");
                               return DecisionsTest::Case{"KA01Z0001", "KA01Z0001"};
                           },
                           "SELECT COUNT(*) FROM OWNER WHERE REGN_NO = 'KA01Z0001'"}),
    [](const ::testing::TestParamInfo<Race> &race) { return std::string(race.param.kind); });

INSTANTIATE_TEST_SUITE_P(AServiceAndANewRegistration, DisapprovedRaceTest,
                         ::testing::Values(kTransfer, kRegistration),
                         [](const ::testing::TestParamInfo<Race> &race) {
                             return std::string(race.param.kind);
                         });

// ---- Entries and decisions of one workstation after another --------------------

TEST_F(DecisionsTest, AClerksCorrectionOfACaseApprovedMeanwhileIsRefusedNamingTheApproval)
{
    const QString r = payFee(54);
    ASSERT_EQ(asClerk([&] { return changeAddress(r, false, {}, true, "CLERK"); }), "success");
    EXPECT_FALSE(reg.ListTransactions(",0,1,2,", "", r).eof());
    // The clerk opens his waiting entry again (a first entry to the screen);
    // meanwhile the officer approves it.
    ASSERT_EQ(changeAddress(r, true, "Y", false, "OFFICER"), "VerifySuccess");
    EXPECT_EQ(asClerk([&] { return changeAddress(r, false, {}, true, "CLERK"); }),
              "Error: Receipt " + r +
                  " is already decided (approved by OFFICER on 15-Jun-2024); this entry was not saved.");
    // No second queue row the list would show and nobody could open, no values left waiting.
    EXPECT_EQ(flagOf(r, 54), "Y");
    EXPECT_EQ(count("SELECT COUNT(*) FROM TEMP_APROVE"), 0);
    EXPECT_TRUE(reg.ListTransactions(",0,1,2,", "", r).eof());
    // Nor is a correction saved on a screen opened after the approval kept.
    EXPECT_TRUE(asClerk([&] {
                    return changeAddress(r, false, {}, false, "CLERK");
                }).startsWith("Error: Receipt " + r));
    EXPECT_EQ(count("SELECT COUNT(*) FROM TEMP_APROVE"), 0);

    // The same for a new registration kept under its number, and a backlog entry.
    const Case kept = enteredNewCab("KA01Z0009", "O");
    ApprovalQueue::noteShownCase(kept.receipt, 19);
    ASSERT_EQ(reg.updateOwnerDetVerify("KA01Z0009", kept.receipt, true, "", "OFFICER", kDecisionDay),
              "VerifySuccess-KA01Z0009");
    clsRegistration::OwnerDetails late = ownerRecord("KA01Z0009", "New Owner");
    late.strDealCd = "CLERK";
    late.strRcptNo = kept.receipt;
    late.strFound = "|blnFoundOwner|";
    late.strOwnerDtl[0] = "SUNIL LATE";
    EXPECT_TRUE(asClerk([&] {
                    return reg.updateOwnerDet(late);
                }).startsWith("Error: Receipt " + kept.receipt + " is already decided (approved by OFFICER"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE O_NAME = 'SUNIL LATE'"), 0);

    const QString backlog = *BacklogText::build(ownerRecord("KA01Z0001", "Owner Backlog"));
    ASSERT_EQ(asClerk([&] { return reg.updateTempAprove("KA01Z0001", 999, backlog, "CLERK", kDecisionDay); }),
              "success");
    clsRegistration::OwnerDetails approved = ownerRecord("KA01Z0001", "Owner Backlog");
    ApprovalQueue::noteShownCase("KA01Z0001", 999);
    ASSERT_EQ(reg.updateOwnerDet(approved), "success");
    EXPECT_TRUE(asClerk([&] {
                    return reg.updateTempAprove("KA01Z0001", 999, backlog, "CLERK", kDecisionDay);
                }).startsWith("Error: Receipt KA01Z0001 is already decided (approved by OFFICER"));
    EXPECT_EQ(flagOf("KA01Z0001", 999), "Y");
    EXPECT_EQ(count("SELECT COUNT(*) FROM TEMP_APROVE"), 0);
}

TEST_F(DecisionsTest, ADisapprovedCaseIsDecidedAgainAsItStandsOrOnceCorrected)
{
    // Disapproved, the change of address stays offered and is approved without a correction.
    const QString r = payFee(54);
    ASSERT_EQ(asClerk([&] { return changeAddress(r, false, {}, true, "CLERK"); }), "success");
    ApprovalQueue::noteShownCase(r, 54);
    ASSERT_EQ(reg.UpdateChangeOfAddress(r, kDecidedCar, kAddress, "OFFICER", kDecisionDay, true, "N",
                                        "NO PROOF", false),
              "VerifySuccess");
    EXPECT_EQ(flagOf(r, 54), "N");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ADD_HIST"), 0);
    EXPECT_FALSE(reg.ListTransactions(",0,1,2,", "", r).eof());
    gstrUserId = "OFFICER2";
    ApprovalQueue::noteShownCase(r, 54);
    ASSERT_EQ(reg.UpdateChangeOfAddress(r, kDecidedCar, kAddress, "OFFICER2", kDecisionDay, true, "Y",
                                        "PROOF SEEN", false),
              "VerifySuccess");
    gstrUserId = "OFFICER";
    // The approval keeps neither the refusal nor a reason of its own.
    EXPECT_EQ(database
                  ->scalar("SELECT VERIFIED_FLAG || ' ' || VERIFIED_BY || ' ' || COALESCE(REASON_VERIFY, '') "
                           "FROM VERIFY_DTLS WHERE RCPT_NO = ?",
                           {r})
                  .toString(),
              "Y OFFICER2 ");
    EXPECT_EQ(database->scalar("SELECT ADD1 FROM OWNER WHERE REGN_NO = ?", {kDecidedCar}).toString(),
              "NEW 1");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ADD_HIST"), 1);
    // Approved, it is final for every officer and every writer.
    ApprovalQueue::noteShownCase(r, 54);
    EXPECT_EQ(reg.UpdateChangeOfAddress(r, kDecidedCar, kAddress, "OFFICER", kDecisionDay, true, "N", "LATE",
                                        false),
              "Error: Receipt " + r +
                  " is already decided (approved by OFFICER2 on 15-Jun-2024); this decision was not saved.");

    // A disapproved new registration is approved as it stands: its number is allotted then.
    const Case cab = enteredNewCab("P0008");
    ApprovalQueue::noteShownCase(cab.receipt, 19);
    ASSERT_EQ(reg.updateOwnerDetVerify(cab.number, cab.receipt, false, "NO PHOTO", "OFFICER", kDecisionDay),
              "VerifySuccess-");
    ApprovalQueue::noteShownCase(cab.receipt, 19);
    ASSERT_EQ(reg.updateOwnerDetVerify(cab.number, cab.receipt, false, "NO FORM 20", "OFFICER", kDecisionDay),
              "VerifySuccess-");
    EXPECT_EQ(
        database->scalar("SELECT REASON_VERIFY FROM VERIFY_DTLS WHERE RCPT_NO = ?", {cab.receipt}).toString(),
        "NO FORM 20");
    ApprovalQueue::noteShownCase(cab.receipt, 19);
    EXPECT_EQ(reg.updateOwnerDetVerify(cab.number, cab.receipt, true, "", "OFFICER", kDecisionDay),
              "VerifySuccess-KA01A 0001");
    EXPECT_EQ(flagOf(cab.receipt, 19), "Y");
}

TEST_F(DecisionsTest, AnEntrySavedTwiceAsAFirstEntryWaitsOnceAndIsSettledByOneDecision)
{
    const QString r = payFee(54);
    ASSERT_EQ(asClerk([&] { return changeAddress(r, false, {}, true, "CLERK"); }), "success");
    ASSERT_EQ(asClerk([&] { return changeAddress(r, false, {}, true, "CLERK"); }), "success");
    // The second first entry finds the row the first queued: one waits.
    EXPECT_EQ(flagOf(r, 54), "NULL");
    EXPECT_EQ(reg.ListTransactions(",0,1,2,", "", r).recordCount(), 1);
    ASSERT_EQ(changeAddress(r, true, "Y", false, "OFFICER"), "VerifySuccess");
    EXPECT_EQ(flagOf(r, 54), "Y");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ADD_HIST"), 1);
    EXPECT_TRUE(reg.ListTransactions(",0,1,2,", "", r).eof());

    // A waiting row left beside a decided one by an earlier version (no
    // writer of this one stores it) is neither listed nor decided a second time.
    insertRow("VERIFY_DTLS", {{"RCPT_NO", r}, {"REGN_NO", kDecidedCar}, {"PUR_CD", 54}});
    EXPECT_TRUE(reg.ListTransactions(",0,1,2,", "", r).eof());
    EXPECT_TRUE(changeAddress(r, true, "Y", false, "OFFICER")
                    .startsWith("Error: Receipt " + r + " is already decided"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM ADD_HIST"), 1);
}

// The officer's list reads, with each waiting case, its vehicle's register
// row (by number, and the one its receipt registered) and whether road tax
// is paid under either number, as the cashier's writers leave them.
TEST_F(DecisionsTest, TheApprovalListReadsEachCasesVehicleAndItsRoadTax)
{
    database->exec("INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE) SELECT 19, 'NEW REGISTRATION', 0 "
                   "WHERE NOT EXISTS (SELECT 1 FROM TRANSACTION_MAST WHERE PUR_CD = 19)");
    const Case cab = enteredNewCab("KA01C0009");
    const QString address = payFee(54);
    ASSERT_EQ(asClerk([&] { return changeAddress(address, false, {}, true, "CLERK"); }), "success");
    // Twice entered as a first entry, the case is still one row of the list.
    ASSERT_EQ(asClerk([&] { return changeAddress(address, false, {}, true, "CLERK"); }), "success");
    const auto listed = [this] {
        QStringList rows;
        for (db::Recordset rs = ApprovalList::pendingCases(",0,1,2,", {}, {}); !rs.eof(); rs.moveNext()) {
            QStringList row;
            for (const char *column : {"RCPT_NO", "PUR_CD", "OWNER_REGN_NO", "OWNER_NAME", "OWNER_CLASS",
                                       "RCPT_OWNER_NO", "RCPT_OWNER_CLASS", "TAX_PAID"})
                row << (rs.field(QLatin1String(column)).isNull() ? QStringLiteral("-")
                                                                 : rs.text(QLatin1String(column)));
            rows << row.join(' ');
        }
        rows.sort();
        return rows;
    };
    const auto sorted = [](QStringList rows) {
        rows.sort();
        return rows;
    };
    const QString cabRow = cab.receipt + " 19 KA01C0009 SUNIL 52 KA01C0009 52 ";
    const QString addressRow = address + " 54 " + kDecidedCar + " RAVI 52 - - ";
    // The cab's tax was taken when it was entered; the car's is not yet.
    EXPECT_EQ(listed(), sorted({cabRow + "1", addressRow + "0"}));
    ASSERT_FALSE(
        collectTax(kDecidedCar, "Q", "01-Jul-2024", "30-Sep-2024", 900, "OFFICER", kDecisionDay).isEmpty());
    EXPECT_EQ(listed(), sorted({cabRow + "1", addressRow + "1"}));
    // Of one receipt only, and of the purposes asked.
    EXPECT_EQ(ApprovalList::pendingCases(",0,1,2,", ",54,", address).recordCount(), 1);
    EXPECT_TRUE(ApprovalList::pendingCases(",0,1,2,", ",19,", address).eof());
}

TEST_F(DecisionsTest, EveryDecisionWriterChecksTheRightOfItsPurpose)
{
    // The clerk holds the approval right of other purposes only, and no
    // backlog approval; each writer refuses him and writes nothing.
    grantRight("CLERK", "mnuGrntAprov", "54");
    const Case registration = enteredNewCab("P0007");
    // A provisional registration paid under a temporary number and entered.
    clsRegistrationFees::QuorvelFeePosting provisional;
    provisional.strRcptDt = kDecisionDay;
    provisional.strUserName = "OFFICER";
    provisional.intFeeCodes = {15};
    provisional.dblFees = {300};
    provisional.dblCashAmt = 300;
    provisional.strChassisNo = "CHT1";
    const QString r5 = reg.UpdateQuorvelFee(provisional);
    ASSERT_EQ(provisional.strVehNo, "KA01T 0001") << r5.toStdString();
    ASSERT_EQ(asClerk([&] {
                  return reg.updateQuorveln("KA01T 0001", r5, "ASHA", 52, "", "", "", 0, "", 0, "CHT1", "",
                                            "", "", "", 0, 0, "", "", {}, "CLERK", kDecisionDay, false, "",
                                            "");
              }),
              "success");
    // A smart-card conversion entered on one receipt, a second paid and not yet entered.
    const QString r8 = payFee(88);
    payFee(88);
    ASSERT_EQ(asClerk([&] { return reg.enterConvPaperRCToSC(r8, kDecidedCar); }), "success");
    const QString backlog = *BacklogText::build(ownerRecord("KA01Z0001", "Owner Backlog"));
    ASSERT_EQ(asClerk([&] { return reg.updateTempAprove("KA01Z0001", 999, backlog, "CLERK", kDecisionDay); }),
              "success");
    clsRegistration::OwnerDetails approval = ownerRecord("KA01Z0001", "Owner Backlog");
    approval.strDealCd = "CLERK";

    const QList<std::pair<int, std::function<QString()>>> decisions = {
        {19,
         [&] {
             return reg.updateOwnerDetVerify("P0007", registration.receipt, true, "", "CLERK", kDecisionDay);
         }},
        {19,
         [&] {
             return reg.updateOwnerDetVerify("P0007", registration.receipt, false, "NO PHOTO", "CLERK",
                                             kDecisionDay);
         }},
        {999, [&] { return reg.updateOwnerDet(approval); }},
        {999,
         [&] {
             return reg.updtTransVerifyDet("KA01Z0001", "KA01Z0001", "999", "CLERK", kDecisionDay, "N", "X");
         }},
        {15,
         [&] {
             return reg.updateQuorveln("KA01T 0001", r5, "", 0, "", "", "", 0, "", 0, "", "", "", "", "", 0,
                                       0, "", "", {}, "CLERK", kDecisionDay, true, "Y", "");
         }},
        {88, [&] { return reg.updateConvPaperRCToSC("Y", "", "CLERK", kDecisionDay, r8, kDecidedCar); }},
    };
    for (const auto &[purCd, decide] : decisions) {
        SCOPED_TRACE(purCd);
        EXPECT_EQ(asClerk(decide),
                  QStringLiteral("Error: You are not authorised to approve transactions of purpose %1.")
                      .arg(purCd));
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE VERIFIED_FLAG IS NOT NULL"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE REGN_NO IN ('P0007', ?) OR REGN_NO = 'KA01Z0001'",
                    {kDecidedCar}),
              2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TEMP_APROVE"), 1);
    // Only the entry used its own fee; the refused decision used none.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE PUR_CD = 88 AND FLAG = 1"), 1);

    // The officer who holds them decides; the backlog is approved in his name.
    approval.strDealCd = "OFFICER";
    ApprovalQueue::noteShownCase(QStringLiteral("KA01Z0001"), 999);
    EXPECT_EQ(reg.updateOwnerDet(approval), "success");
    EXPECT_EQ(flagOf("KA01Z0001", 999), "Y");
    EXPECT_EQ(database->scalar("SELECT VERIFIED_BY FROM VERIFY_DTLS WHERE PUR_CD = 999").toString(),
              "OFFICER");
}

TEST_F(DecisionsTest, ASmartCardConversionIsEnteredThenDecided)
{
    const QString r1 = payFee(88);
    payFee(88);
    // Entered by the clerk: queued, its own fee used, nothing decided.
    ASSERT_EQ(asClerk([&] { return clsRegistration().enterConvPaperRCToSC(r1, kDecidedCar); }), "success");
    ASSERT_EQ(asClerk([&] { return clsRegistration().enterConvPaperRCToSC(r1, kDecidedCar); }), "success");
    EXPECT_EQ(flagOf(r1, 88), "NULL");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE FLAG = 1 AND RECP_NO = ?", {r1}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE FLAG = 1"), 1);

    // Disapproved, it may be decided again as it stands; entered again, it waits for a decision.
    ApprovalQueue::noteShownCase(r1, 88);
    ASSERT_EQ(reg.updateConvPaperRCToSC("N", "PHOTO MISSING", "OFFICER", kDecisionDay, r1, kDecidedCar),
              "VerifySuccess");
    // The decision uses no fee: the vehicle's second conversion fee stays unused.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE FLAG = 1"), 1);
    ApprovalQueue::noteShownCase(r1, 88);
    ASSERT_EQ(reg.updateConvPaperRCToSC("N", "PHOTO BLURRED", "OFFICER", kDecisionDay, r1, kDecidedCar),
              "VerifySuccess");
    EXPECT_EQ(flagOf(r1, 88), "N");
    ASSERT_EQ(asClerk([&] { return clsRegistration().enterConvPaperRCToSC(r1, kDecidedCar); }), "success");
    EXPECT_EQ(flagOf(r1, 88), "NULL");
    ApprovalQueue::noteShownCase(r1, 88);
    ASSERT_EQ(reg.updateConvPaperRCToSC("Y", "PHOTO BLURRED", "OFFICER", kDecisionDay, r1, kDecidedCar),
              "VerifySuccess");
    EXPECT_EQ(flagOf(r1, 88), "Y");
    EXPECT_TRUE(database->scalar("SELECT REASON_VERIFY FROM VERIFY_DTLS").isNull());
    // Approved, it is not entered again.
    EXPECT_TRUE(asClerk([&] {
                    return clsRegistration().enterConvPaperRCToSC(r1, kDecidedCar);
                }).startsWith("Error: Receipt " + r1 + " is already decided (approved by OFFICER"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS"), 1);
}

// Another vehicle's smart card entry waits under the number (another
// office's payment recorded under it): the cab's conversion is refused, its
// fee left unused and nothing queued; once the other is approved it is
// entered and waits.
TEST_F(DecisionsTest, ASmartCardConversionWaitsForAnotherVehiclesUnderItsNumber)
{
    const QString r1 = payFee(88);
    gCnn.execute(QStringLiteral("INSERT INTO OTH_OFF_PAYMENT (VEH_NO, OFF_NAME, OFF_RCPT_NO, OFF_RCPT_DT, "
                                "OFF_RCPT_AMT, PUR_CD, FLAG, OFF_RCPT_FOLDED) VALUES ('KA13HS0009', 'RTO "
                                "HASSAN', ?, '2024-06-10', 200, 88, 1, ?)"),
                 {r1, ReceiptNumber::folded(r1)});
    database->exec(QStringLiteral("INSERT INTO VERIFY_DTLS (RCPT_NO, REGN_NO, PUR_CD) VALUES ('%1', "
                                  "'KA13HS0009', 88)")
                       .arg(r1));
    const QString refused = asClerk([&] { return clsRegistration().enterConvPaperRCToSC(r1, kDecidedCar); });
    EXPECT_TRUE(refused.startsWith("Error: Receipt " + r1 + " cannot be entered for " + kDecidedCar))
        << refused.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE FLAG = 1"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE REGN_NO = ?", {kDecidedCar}), 0);

    ApprovalQueue::noteShownCase(r1, 88);
    ASSERT_EQ(reg.updateConvPaperRCToSC("Y", "", "OFFICER", kDecisionDay, r1, QStringLiteral("KA13HS0009")),
              "VerifySuccess");
    ASSERT_EQ(asClerk([&] { return clsRegistration().enterConvPaperRCToSC(r1, kDecidedCar); }), "success");
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE REGN_NO = ? AND VERIFIED_FLAG IS NULL", {kDecidedCar}),
        1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE FLAG = 1 AND RECP_NO = ?", {r1}), 1);
}

// A loan runs from a day that has come: every writer that takes financier
// items refuses one from tomorrow, nothing stored; a loan added to a
// registered car from a day after its purchase is taken as it is.
TEST_F(DecisionsTest, ALoanFromADayToComeIsRefusedByEveryWriterThatTakesIt)
{
    const QString r1 = payFee(50);
    const QString tomorrow = rt::formatDate(Main::serverDate().addDays(1));
    const QStringList later{"HT><CANARA BANK><MAIN><CITY><560001><" + tomorrow + "><" + r1};
    const QString refusal =
        "Error: The hypothecation from date " + tomorrow + " lies after today; nothing was saved.";
    EXPECT_EQ(asClerk([&] {
                  return clsHypth().AddMultipleHypth(r1, kDecidedCar, later, "CLERK", kDecisionDay, false,
                                                     false, {}, true);
              }),
              refusal);
    EXPECT_EQ(asClerk([&] {
                  return clsHypth().AddMultipleHypthWithOldVersion(r1, kDecidedCar, later, "CLERK",
                                                                   kDecisionDay, true);
              }),
              refusal);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TEMP_APROVE"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS"), 0);
    // The approval of a backlog entry that names such a loan writes nothing.
    clsRegistration::OwnerDetails financed = ownerRecord("KA01Z0001", "Owner Backlog");
    financed.strOwnerDtl[31] = "Y";
    financed.colHP = later;
    ASSERT_EQ(asClerk([&] {
                  return reg.updateTempAprove("KA01Z0001", 999, *BacklogText::build(financed), "CLERK",
                                              kDecisionDay);
              }),
              "success");
    ApprovalQueue::noteShownCase("KA01Z0001", 999);
    EXPECT_EQ(reg.updateOwnerDet(financed), refusal);
    EXPECT_EQ(count("SELECT COUNT(*) FROM HYPTH"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = 'KA01Z0001'"), 0);

    const QString today = rt::formatDate(Main::serverDate());
    EXPECT_EQ(asClerk([&] {
                  return clsHypth().AddMultipleHypth(
                      r1, kDecidedCar, {"HT><CANARA BANK><MAIN><CITY><560001><" + today + "><" + r1}, "CLERK",
                      kDecisionDay, false, false, {}, true);
              }),
              "success");
}

TEST_F(DecisionsTest, AFinanciersNameHoldingTheItemSeparatorIsRefusedAtEntry)
{
    const QString r1 = payFee(50);
    const QString refusal = "Error: an entered value contains \"><\", which cannot be stored.";
    const QStringList shifted{"HT><CANARA><BANK><MAIN><CITY><><10-Jun-2024><R1"};
    EXPECT_EQ(asClerk([&] {
                  return clsHypth().AddMultipleHypth(r1, kDecidedCar, shifted, "CLERK", kDecisionDay, false,
                                                     false, {}, true);
              }),
              refusal);
    EXPECT_EQ(asClerk([&] {
                  return clsHypth().AddMultipleHypthWithOldVersion(r1, kDecidedCar, shifted, "CLERK",
                                                                   kDecisionDay, true);
              }),
              refusal);
    EXPECT_EQ(asClerk([&] {
                  return clsHypth().RemoveMultipleHypth(r1, kDecidedCar, {endedBankA() + "><X"}, "CLERK",
                                                        kDecisionDay, false, false, {}, true);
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

// A decision stores its own reason only: a disapproval the officer's, without
// a late test's penalty remark the box may still show in front of it; an
// approval none, whatever its box still holds.
TEST(DecisionReasonTest, ADecisionStoresOnlyItsOwnReason)
{
    const struct
    {
        const char *what;
        QString flag;
        QString given;
        QString expected;
    } cases[] = {
        {"an approval with no reason", "Y", {}, {}},
        {"an approval whose box holds a reason typed and given up", "Y", "PAPERS SEEN", {}},
        {"an approval whose box shows the penalty remark", "Y", "Paid Penalty Rs 50/-", {}},
        {"a disapproval", "N", "  WRONG PLATE ", "WRONG PLATE"},
        {"a disapproval typed after the penalty remark shown", "N", "Paid Penalty Rs 50/- WRONG PLATE",
         "WRONG PLATE"},
        {"a disapproval typed after an unpaid penalty's remark", "N",
         "Pending Penalty of Rs 50/- Not Paid BRAKE TEST NOT DONE", "BRAKE TEST NOT DONE"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ApprovalQueue::decisionReason(c.flag, c.given), c.expected) << c.what;
    // A refusal needs a reason of the officer's own; an approval none.
    for (const auto &[flag, given, refused] : {std::tuple{"N", "", true},
                                               {"N", "  ", true},
                                               {"N", "Paid Penalty Rs 50/- ", true},
                                               {"N", "Paid Penalty Rs 50/- WRONG PLATE", false},
                                               {"N", "WRONG PLATE", false},
                                               {"Y", "", false},
                                               {"Y", "WRONG PLATE", false}})
        EXPECT_EQ(ApprovalQueue::reasonRefusal(QLatin1String(flag), QLatin1String(given)).isEmpty(), !refused)
            << flag << " \"" << given << "\"";
}

} // namespace
