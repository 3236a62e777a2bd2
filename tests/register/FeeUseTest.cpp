// A paid fee pays for one service of the vehicle it was paid for: every writer
// that uses a fee uses the unused fee line of its receipt, purpose and vehicle
// inside its own transaction, or refuses by name and writes nothing; the entry
// writers check the right of the screen that enters them; a decision applies
// the entry the clerk stored, as the officer saw it. Tried on the demo
// office's vehicles, registered and served by the program's own writers.
#include "DecisionRace.h"
#include "DemoOfficeFixture.h"
#include "DemoOfficeVehicles.h"
#include "FitnessEntries.h"
#include "RegisterRecords.h"
#include "TestDatabase.h"
#include "fitness/clsFitness.h"
#include "register/clsRegistration.h"
#include "register/postreg/clsHypth.h"
#include "register/queue/BacklogText.h"
#include "register/queue/PendingText.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

#include <QRegularExpression>

#include <functional>

namespace {

// A car registered and served here, a taxi of the office's backlog, and a
// new car whose registration fee is paid but not entered yet.
using demovehicles::kCar;
using demovehicles::kNewCar;
using demovehicles::kTaxi;

using demovehicles::today;

// An agreement added (seven parts, its receipt last) or ended (eleven parts).
QString addedAgreement(const QString &receipt)
{
    return *PendingText::joinItem({QStringLiteral("HP"), QStringLiteral("EVIL BANK"), QStringLiteral("A1"),
                                   QString(), QString(), QStringLiteral("01-Jun-2024"), receipt});
}
QString endedAgreement()
{
    return *PendingText::joinItem({QStringLiteral("HP"), QStringLiteral("CANARA BANK"), QStringLiteral("A1"),
                                   QString(), QString(), QStringLiteral("01-Jan-2020"), QStringLiteral("R0"),
                                   QStringLiteral("01-Jan-2021"), QStringLiteral("15-Jun-2024"),
                                   QStringLiteral("CLERK"), QStringLiteral("01-Jan-2020")});
}

class FeeUseTest : public DemoOfficeTest
{
protected:
    // A receipt of the fee counter for a vehicle, taken by the administrator
    // at his open counter: 100 for each purpose.
    QString pay(const QString &vehicle, const QList<int> &purposes)
    {
        gstrUserId = QStringLiteral("ADMIN");
        // A fitness fee is taken for a vehicle due for its fitness.
        if (purposes.contains(0))
            fitnessDueWithinTheMonth({vehicle});
        clsRegistrationFees::AccountPosting p;
        p.strVehNo = vehicle;
        p.strRcptDt = today();
        p.strUserName = gstrUserId;
        p.strPayMode = QStringLiteral("C");
        for (int i = 0; i < purposes.size(); ++i) {
            p.lines.intFeeCodes[std::size_t(i)] = purposes[i];
            p.lines.dblFees[std::size_t(i)] = 100;
        }
        p.dblCashAmt = 100.0 * double(purposes.size());
        const QString receipt = clsRegistrationFees().updateAccount(p);
        EXPECT_FALSE(receipt.startsWith(QLatin1String("Error"))) << receipt.toStdString();
        return receipt;
    }

    // The fee line used by another service: the clerk's use of it alone.
    void useElsewhere(const QString &receipt, int purCd, const QString &vehicle)
    {
        TestDatabase::grant(QStringLiteral("CLERK2"), QStringLiteral("mnuOwnDetails"),
                            QStringLiteral("9,19,29,39,50,51,54,65,66,88"));
        gstrUserId = QStringLiteral("CLERK2");
        ASSERT_EQ(clsRegistrationFees().useAFee(receipt, purCd, vehicle), "success");
    }

    qint64 flagOf(const QString &receipt, int purCd)
    {
        return count("SELECT COUNT(*) FROM ACCOUNT WHERE RECP_NO = ? AND PUR_CD = ? AND FLAG = 1",
                     {receipt, purCd});
    }

    clsRegistration reg;
    clsHypth hypth;
};

// One table of the writers that use a fee, each over a receipt that holds no
// fee line at all, one holding the fee of another vehicle, and one whose fee
// of the vehicle was used by another service: each is refused by name and
// not a row of any table changes.
TEST_F(FeeUseTest, EveryWriterThatUsesAFeeRefusesAFeeItCannotUse)
{
    // A certificate surrendered here, for its release, against the surrender
    // fee the demo took (D1004); and another vehicle's, whose release fee is
    // another vehicle's fee (a release fee is taken for a certificate surrendered).
    const QString surrendered = QStringLiteral("KA01MA1003");
    const QString otherSurrendered = QStringLiteral("KA01MA1005");
    const QString otherSurrender = pay(otherSurrendered, {65});
    gstrUserId = QStringLiteral("CLERK");
    for (const auto &[vehicle, surrender] :
         {std::pair{surrendered, QStringLiteral("D1004")}, std::pair{otherSurrendered, otherSurrender}})
        ASSERT_EQ(reg.UpdateRCSurr(vehicle, today(), "F1", "RTO", "SOLD", "1", "S1", "0", "", "0", "", "0",
                                   "CLERK", today(), surrender),
                  "success");

    struct Case
    {
        const char *writer;
        const char *user;
        QString vehicle;
        int purCd;
        std::function<QString(const QString &receipt)> write;
    };
    const std::vector<Case> cases = {
        {"change of address", "CLERK", kCar, 54,
         [&](const QString &r) {
             return reg.UpdateChangeOfAddress(r, kCar, addressChangedTo("EVIL ROAD"), "CLERK", today(), false,
                                              {}, {}, true);
         }},
        {"addition of an agreement (one step)", "CLERK", kCar, 50,
         [&](const QString &r) {
             return hypth.AddMultipleHypthWithOldVersion(r, kCar, {addedAgreement(r)}, "CLERK", today(),
                                                         true);
         }},
        {"termination of an agreement (one step)", "CLERK", kCar, 51,
         [&](const QString &r) {
             return hypth.RemoveMultipleHypthWithOldVersion(r, kCar, {endedAgreement()}, {}, "CLERK", today(),
                                                            true);
         }},
        {"duplicate certificate (one step)", "CLERK", kCar, 29,
         [&](const QString &r) {
             return reg.updateDuplicateCertificateWithOldVersion(kCar, r, 29, "LOST", "", "", "", "CLERK",
                                                                 today(), false, false, "", "DUB/1");
         }},
        {"smart card", "CLERK", kCar, 88,
         [&](const QString &r) { return reg.enterConvPaperRCToSC(r, kCar); }},
        {"surrender", "CLERK", kCar, 65,
         [&](const QString &r) {
             return reg.UpdateRCSurr(kCar, today(), "F2", "RTO", "ABROAD", "1", "S2", "0", "", "0", "", "0",
                                     "CLERK", today(), r);
         }},
        {"release", "CLERK", surrendered, 66,
         [&](const QString &r) {
             return reg.UpdateReleaseRC(surrendered, today(), "F3", "RTO", "CLERK", today(), r);
         }},
        {"re-assignment", "ADMIN", kCar, 9,
         [&](const QString &r) {
             return reg.reAssignNumber(kCar, "KA01MB", r, "ADMIN", today(), "LOST", "");
         }},
        {"a fee used alone", "CLERK", kCar, 39,
         [&](const QString &r) { return clsRegistrationFees().useAFee(r, 39, kCar); }},
        {"new registration", "CLERK", kNewCar, 19,
         [&](const QString &r) {
             clsRegistration::OwnerDetails d = ownerDetails(kNewCar, "New Owner");
             d.strOwnerDtl[13] = "7"; // the car its fees were taken for
             d.strRcptNo = r;
             d.strFound = "|blnFoundOwner|";
             return reg.updateOwnerDet(d);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.writer);
        const QString othersFee = pay(c.vehicle == kNewCar ? QStringLiteral("KA01TX2005")
                                      : c.purCd == 66      ? otherSurrendered
                                                           : kTaxi,
                                      {c.purCd});
        const QString usedFee = pay(c.vehicle, {c.purCd});
        useElsewhere(usedFee, c.purCd, c.vehicle);
        for (const QString &receipt : {QStringLiteral("NOSUCH01"), othersFee, usedFee}) {
            SCOPED_TRACE(receipt.toStdString());
            gstrUserId = QLatin1String(c.user);
            const QString before = TestDatabase::everyRow();
            const QString answer = c.write(receipt);
            EXPECT_TRUE(answer.contains(QStringLiteral("Receipt %1 holds no unused fee for ").arg(receipt)))
                << answer.toStdString();
            EXPECT_TRUE(answer.contains(QStringLiteral(" of ") + c.vehicle)) << answer.toStdString();
            EXPECT_TRUE(TestDatabase::everyRow() == before);
        }
    }
}

// A case entered before has used its own fee: a correction after a
// disapproval, or a second save, is entered again; a renewal, queued when its
// fee was paid, uses its fee at its entry and keeps its one queue row.
TEST_F(FeeUseTest, ACaseUsesItsFeeOnceWhateverTheScreenBelieves)
{
    const QString receipt = pay(kCar, {54});
    gstrUserId = QStringLiteral("CLERK");
    const auto enter = [&](const QString &street, bool firstEntry) {
        return reg.UpdateChangeOfAddress(receipt, kCar, addressChangedTo(street), "CLERK", today(), false, {},
                                         {}, firstEntry);
    };
    ASSERT_EQ(enter("1 FIRST ROAD", true), "success");
    EXPECT_EQ(enter("2 FIRST ROAD", true), "success");
    gstrUserId = QStringLiteral("OFFICER");
    ApprovalQueue::noteShownCase(receipt, 54);
    ASSERT_EQ(reg.UpdateChangeOfAddress(receipt, kCar, addressChangedTo("2 FIRST ROAD"), "OFFICER", today(),
                                        true, "N", "PROOF MISSING", false),
              "VerifySuccess");
    gstrUserId = QStringLiteral("CLERK");
    EXPECT_EQ(enter("3 FIRST ROAD", false), "success");
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = 54 AND VERIFIED_FLAG IS "
                    "NULL",
                    {receipt}),
              1);
    EXPECT_EQ(flagOf(receipt, 54), 1);

    // The renewal of the car, its registration due within the month.
    gCnn.execute(QStringLiteral("UPDATE OWNER SET FIT_DT = ? WHERE REGN_NO = ?"),
                 {rt::Clock::today().addDays(20), kCar});
    const QString renewal = pay(kCar, {20});
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = ?", {renewal}), 1);
    gstrUserId = QStringLiteral("CLERK");
    EXPECT_EQ(reg.UpdateRenewalOfRegistration(renewal, kCar, {"14-Jun-2029", "MVI RAO", "14-Jun-2024"},
                                              "14-Jun-2024", "CLERK", today(), false, {}, {}, false),
              "success");
    EXPECT_EQ(flagOf(renewal, 20), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = ?", {renewal}), 1);
}

// Two clerks at two workstations save the first entry of one receipt's
// change of address at once: one case waits, with its fee used once.
TEST_F(FeeUseTest, TwoWorkstationsEnteringOneFeeAtOnceMakeOneCase)
{
    const QString receipt = pay(kCar, {54});
    gCnn.close(); // the workers are the only users of the file
    const QStringList answers = saveAtOnce(QStringLiteral("qv_entry_worker"), database->path(),
                                           {QStringLiteral("CLERK"), QStringLiteral("CLERK")},
                                           {QStringLiteral("address"), receipt, kCar});
    gCnn.open(database->connectionString(), {}, {});
    EXPECT_EQ(answers, QStringList({"success", "success"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = ?", {receipt}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TEMP_APROVE WHERE RECP_NO = ?", {receipt}), 1);
    EXPECT_EQ(flagOf(receipt, 54), 1);
}

// Two workstations re-assign one vehicle's number against its one fee at
// once: one vehicle is renumbered once, the other workstation is told why
// nothing was saved, and the fee is used once.
TEST_F(FeeUseTest, TwoWorkstationsUsingOneFeeForTwoReAssignmentsRenumberOnce)
{
    const QString receipt = pay(kCar, {9});
    const qint64 rowsBefore = count("SELECT COUNT(*) FROM RE_ASSIGN");
    gCnn.close(); // the workers are the only users of the file
    const QStringList answers = saveAtOnce(QStringLiteral("qv_entry_worker"), database->path(),
                                           {QStringLiteral("ADMIN"), QStringLiteral("ADMIN")},
                                           {QStringLiteral("reassign"), receipt, kCar});
    gCnn.open(database->connectionString(), {}, {});
    ASSERT_EQ(answers.size(), 2);
    EXPECT_EQ(answers.filter(QRegularExpression(QStringLiteral("^success-KA01"))).size(), 1)
        << answers.join('|').toStdString();
    // The second finds the number gone with the fee it paid for.
    const QStringList refused = answers.filter(QRegularExpression(QStringLiteral("^Error")));
    ASSERT_EQ(refused.size(), 1) << answers.join('|').toStdString();
    EXPECT_TRUE(refused[0].contains(kCar) || refused[0].contains(receipt)) << refused[0].toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM RE_ASSIGN") - rowsBefore, 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM RE_ASSIGN WHERE RCPT_NO = ? AND OLD_REGN_NO = ?", {receipt, kCar}),
              1);
    EXPECT_EQ(flagOf(receipt, 9), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = ?", {kCar}), 0);
}

// The entry writers that several modes or an earlier protocol reach check
// the item of the screen (with the purpose) inside their transaction: a
// clerk who holds the entry items for other purposes only, and not the
// administrator's correction item, writes nothing; holding them, the same
// calls are saved.
TEST_F(FeeUseTest, EachEntryModeNeedsItsItemWithItsPurpose)
{
    const QString fees = pay(kCar, {50, 51, 29, 88});
    TestDatabase::grant(QStringLiteral("VISITOR"), QStringLiteral("mnuOwnDetails"), QStringLiteral("1"));
    TestDatabase::grant(QStringLiteral("VISITOR"), QStringLiteral("mnuDupRC"), QStringLiteral("72"));
    struct Case
    {
        const char *writer;
        const char *holder;
        std::function<QString()> write;
    };
    const auto owner = [&](const QString &number, const QString &mode, const QString &receipt,
                           const QDate &validity = {}) {
        clsRegistration::OwnerDetails d = ownerDetails(number, mode);
        if (validity.isValid())
            d.strOwnerDtl[29] = rt::formatDate(validity);
        d.strOwnerDtl[0] = QStringLiteral("RENAMED");
        // The class its register row (and its fees) holds.
        d.strOwnerDtl[13] =
            database->scalar(QStringLiteral("SELECT VH_CLASS FROM OWNER WHERE REGN_NO = ?"), {number})
                .toString();
        d.strChangedColumns = {QStringLiteral("OWNER.O_NAME")}; // what a correction changed
        d.strRcptNo = receipt;
        d.strFound = QStringLiteral("|blnFoundOwner|");
        d.strDealCd = gstrUserId;
        d.strAdminReason = QStringLiteral("TYPING ERROR");
        return reg.updateOwnerDet(d);
    };
    const std::vector<Case> cases = {
        {"Change Registration Data", "ADMIN", [&] { return owner(kTaxi, "Owner Admin", {}); }},
        {"entry of a new registration", "CLERK",
         [&] {
             // The car's entry with the validity its registration gives.
             return owner(kNewCar, "New Owner", kNewCar,
                          clsRegistration::registrationValidity(QDate(2024, 6, 15), QStringLiteral("N"), 7));
         }},
        {"agreement added (one step)", "CLERK",
         [&] {
             return hypth.AddMultipleHypthWithOldVersion(fees, kCar, {addedAgreement(fees)}, gstrUserId,
                                                         today(), true);
         }},
        {"agreement ended (one step)", "CLERK",
         [&] {
             return hypth.RemoveMultipleHypthWithOldVersion(fees, kCar, {endedAgreement()}, {}, gstrUserId,
                                                            today(), true);
         }},
        {"duplicate certificate (one step)", "CLERK",
         [&] {
             return reg.updateDuplicateCertificateWithOldVersion(
                 kCar, fees, 29, "LOST", "", "", "", gstrUserId, today(), false, false, "", "DUB/1");
         }},
        {"smart card", "CLERK", [&] { return reg.enterConvPaperRCToSC(fees, kCar); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.writer);
        gstrUserId = QStringLiteral("VISITOR");
        const QString before = TestDatabase::everyRow();
        const QString refused = c.write();
        EXPECT_TRUE(refused.contains(QLatin1String("You are not allowed to use"))) << refused.toStdString();
        EXPECT_TRUE(TestDatabase::everyRow() == before);
        gstrUserId = QLatin1String(c.holder);
        EXPECT_EQ(c.write(), "success");
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER_ADMIN WHERE REGN_NO = ?", {kTaxi}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = 19", {kNewCar}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE RECP_NO = ? AND FLAG = 1", {fees}), 4);

    // A mode no screen saves in is no way round the checks.
    gstrUserId = QStringLiteral("ADMIN");
    const QString before = TestDatabase::everyRow();
    EXPECT_TRUE(owner(kTaxi, "Owner Screen", {}).startsWith("Error"));
    EXPECT_TRUE(TestDatabase::everyRow() == before);
}

// The officer opens a case, the clerk saves a correction meanwhile: the
// officer's decision on what he was shown is refused, naming the change, and
// writes nothing; opened again, the correction is what his approval applies.
// So for each decision writer that applies an entry.
TEST_F(FeeUseTest, ACorrectionSavedAfterTheOfficerOpenedTheCaseRefusesHisDecision)
{
    struct Case
    {
        const char *writer;
        int purCd;
        // The clerk's entry (decision false) or the officer's decision on the values shown.
        std::function<QString(const QString &receipt, const QStringList &values, bool decision)> save;
        std::function<QStringList(const QString &street)> values;
        const char *applied;
    };
    // The alteration's 22 particulars (chassis first, colour fifth), axles and kit.
    const auto alteration = [](const QString &colour) {
        QStringList values(40, QString());
        values[0] = QStringLiteral("MA3DEMO4501");
        values[4] = colour;
        values[15] = QStringLiteral("7"); // the car's own class and a category it lists
        values[18] = QStringLiteral("LMV");
        return values;
    };
    const std::vector<Case> cases = {
        {"change of address", 54,
         [&](const QString &r, const QStringList &v, bool decision) {
             ApprovalQueue::noteShownCase(r, 54);
             return reg.UpdateChangeOfAddress(r, kCar, v, gstrUserId, today(), decision, "Y", {}, !decision);
         },
         addressChangedTo, "SELECT ADD1 FROM OWNER WHERE REGN_NO = 'KA01MA4501'"},
        {"alteration", 55,
         [](const QString &r, const QStringList &v, bool decision) {
             ApprovalQueue::noteShownCase(r, 55);
             return clsFitness().UpdateAlteration(r, kCar, v.mid(0, 22), v.mid(22, 4), v.mid(26, 4),
                                                  v.mid(30, 10), gstrUserId, today(), decision, "Y", {},
                                                  !decision);
         },
         alteration, "SELECT COLOR FROM OWNER WHERE REGN_NO = 'KA01MA4501'"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.writer);
        const QString receipt = pay(kCar, {c.purCd});
        gstrUserId = QStringLiteral("CLERK");
        ASSERT_EQ(c.save(receipt, c.values("CLERK ROAD"), false), "success");
        // What the officer's screen shows.
        const QStringList shown =
            PendingText::split(reg.getTempAproveDtl(receipt, c.purCd).text(QStringLiteral("DESP")));
        ASSERT_EQ(shown, c.values("CLERK ROAD"));
        ASSERT_EQ(c.save(receipt, c.values("CLERK ROAD 2"), false), "success");

        gstrUserId = QStringLiteral("OFFICER");
        const QString before = TestDatabase::everyRow();
        const QString refused = c.save(receipt, shown, true);
        EXPECT_TRUE(refused.contains(QLatin1String("\"CLERK ROAD 2\" where \"CLERK ROAD\" was shown")))
            << refused.toStdString();
        EXPECT_TRUE(refused.contains(QLatin1String("open the case again"))) << refused.toStdString();
        // Values the officer typed over the entry are no entry of the clerk's either.
        EXPECT_TRUE(c.save(receipt, c.values("OFFICER ROAD"), true).startsWith("Error"));
        EXPECT_TRUE(TestDatabase::everyRow() == before);

        const QStringList reopened =
            PendingText::split(reg.getTempAproveDtl(receipt, c.purCd).text(QStringLiteral("DESP")));
        EXPECT_EQ(c.save(receipt, reopened, true), "VerifySuccess");
        EXPECT_EQ(database->scalar(QLatin1String(c.applied)).toString(), "CLERK ROAD 2");
    }

    // The decisions that do not go through the service queue's writer: the
    // approval of a backlog registration (its entry in the queue) and of a
    // fitness test (its entry in the pending inspection). The value varied is
    // the owner's name and the vehicle's colour.
    struct Stored
    {
        const char *writer;
        // Pays what the entry needs and answers the case's key.
        std::function<QString()> open;
        std::function<QString(const QString &key, const QString &value)> enter;
        std::function<QString(const QString &key, const QString &value)> decide;
        const char *approved;
        const char *applied;
    };
    const QString backlogNo = QStringLiteral("KA01Z0001");
    const auto backlogRecord = [&](const QString &name) {
        clsRegistration::OwnerDetails d = ownerDetails(backlogNo, QStringLiteral("Owner Backlog"));
        d.strOwnerDtl[0] = name;
        d.strDealCd = gstrUserId;
        d.strOpDt = today();
        return d;
    };
    const auto test = [&](const QString &receipt, const QString &colour) {
        FitnessInspection f = passedTest(kTaxi, receipt);
        f.strColor = colour;
        // The seats the register holds: the taxi's test finds them.
        f.intSeatCap = 5;
        return f;
    };
    TestDatabase::grant(QStringLiteral("CLERK"), QStringLiteral("mnuRegBacklog"));
    TestDatabase::grant(QStringLiteral("CLERK"), QStringLiteral("mnuComVehFitDtl"));
    TestDatabase::grant(QStringLiteral("OFFICER"), QStringLiteral("mnuGrntAprovBacklog"));
    const std::vector<Stored> stored = {
        {"backlog registration", [&] { return backlogNo; },
         [&](const QString &key, const QString &name) {
             return reg.updateTempAprove(key, 999, *BacklogText::build(backlogRecord(name)), gstrUserId,
                                         today());
         },
         [&](const QString &key, const QString &name) {
             ApprovalQueue::noteShownCase(key, 999);
             return reg.updateOwnerDet(backlogRecord(name));
         },
         "success", "SELECT O_NAME FROM OWNER WHERE REGN_NO = 'KA01Z0001'"},
        {"fitness test", [&] { return pay(kTaxi, {0}); },
         [&](const QString &receipt, const QString &colour) {
             return clsFitness().updateFitnessInfo_Temp(test(receipt, colour));
         },
         [&](const QString &receipt, const QString &colour) {
             ApprovalQueue::noteShownCase(receipt, 11);
             return clsFitness().updateFitnessInfoVerify_Temp(kTaxi, receipt, true, {}, gstrUserId,
                                                              test(receipt, colour), today());
         },
         "Verified", "SELECT COLOUR FROM FITNESS_INFO WHERE F_REG_NO = 'KA01MC2101'"},
    };
    for (const Stored &c : stored) {
        SCOPED_TRACE(c.writer);
        const QString key = c.open();
        gstrUserId = QStringLiteral("CLERK");
        ASSERT_EQ(c.enter(key, "CLERK ROAD"), "success");
        ASSERT_EQ(c.enter(key, "CLERK ROAD 2"), "success");

        gstrUserId = QStringLiteral("OFFICER");
        const QString before = TestDatabase::everyRow();
        const QString refused = c.decide(key, "CLERK ROAD");
        EXPECT_TRUE(refused.contains(QLatin1String("\"CLERK ROAD 2\" where \"CLERK ROAD\" was shown")))
            << refused.toStdString();
        EXPECT_TRUE(refused.contains(QLatin1String("open the case again"))) << refused.toStdString();
        EXPECT_TRUE(c.decide(key, "OFFICER ROAD").contains(QLatin1String("open the case again")));
        EXPECT_TRUE(TestDatabase::everyRow() == before);

        EXPECT_EQ(c.decide(key, "CLERK ROAD 2"), c.approved);
        EXPECT_EQ(database->scalar(QLatin1String(c.applied)).toString(), "CLERK ROAD 2");
    }
}

} // namespace
