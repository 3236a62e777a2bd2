// A decision is taken on the case as the officer's screen showed it: a
// colleague's decision or the clerk's correction taken after the case was
// opened refuses it, naming who did what, and writes nothing; a case nobody
// opened is not decided; a disapproved case opened again is decided again.
// Of two officers approving and disapproving one case at once, exactly one
// decision stands. One table of the decision writers, tried on the demo
// office's vehicles, registered and served by the program's own writers.
#include "CounterFees.h"
#include "CounterWriters.h"
#include "DecisionRace.h"
#include "DemoOfficeFixture.h"
#include "DemoOfficeVehicles.h"
#include "FitnessEntries.h"
#include "RegisterRecords.h"
#include "TestDatabase.h"
#include "fitness/clsFitness.h"
#include "register/clsRegistration.h"
#include "register/postreg/OlderEntries.h"
#include "register/postreg/clsHypth.h"
#include "register/queue/BacklogText.h"
#include "register/queue/PendingText.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

#include <functional>

namespace {

// A car registered and served here, a taxi of the office's backlog, a new
// car whose registration is paid, and a number the backlog brings.
using demovehicles::kCar;
using demovehicles::kNewCar;
using demovehicles::kTaxi;
const QString kBacklogNo = QStringLiteral("KA01Z0001");

using demovehicles::today;

// The stored entry of a case, as the officer's screen shows it.
QStringList storedEntry(const QString &receipt, int purCd)
{
    const db::Recordset entry = clsRegistration().getTempAproveDtl(receipt, purCd);
    return entry.eof() ? QStringList() : PendingText::split(entry.text(QStringLiteral("DESP")));
}

// Every row of every table but those of one table, and of the statistics
// the database engine keeps for itself (a connection that closes may refresh
// them).
QString everyRowBut(const QStringList &tables)
{
    QString kept;
    bool skipping = false;
    for (const QString &line : TestDatabase::everyRow().split(QLatin1Char('\n'))) {
        if (!line.endsWith(QLatin1Char('|')))
            skipping = tables.contains(line) || line.startsWith(QLatin1String("sqlite_stat"));
        if (!skipping)
            kept += line + QLatin1Char('\n');
    }
    return kept;
}

// One decision writer: the case it decides (paid for, its key answered: the
// receipt, or the number a backlog entry waits under), the clerk's entry of
// it (a second entry is a correction; value varies what is entered), and the
// officer's decision on the entry his screen showed (shown, as stored when he
// opened the case). For the race, the kind of decision_worker.cpp that
// decides it, when there is one.
struct DecisionWriter
{
    const char *kind;
    int purCd;
    std::function<QString()> pay;
    std::function<QString(const QString &key, const QString &value)> enter;
    std::function<QString(const QString &key, bool approve, const QString &reason, const QStringList &shown)>
        decide;
    QString success;
    const char *workerKind = nullptr;
    // The vehicle the worker decides for.
    QString number = {};
};

class ShownCaseTest : public DemoOfficeTest
{
protected:
    void SetUp() override
    {
        DemoOfficeTest::SetUp();
        // Two more officers with the officer's rights, and the clerk's
        // rights of the backlog and of the fitness tests.
        for (const char *officer : {"OFFICER2", "OFFICER3"}) {
            gCnn.execute(
                QStringLiteral("INSERT INTO USR_PERMISSIONS (USER_ID, INTERNAL_NAME, PUR_CD) SELECT ?, "
                               "INTERNAL_NAME, PUR_CD FROM USR_PERMISSIONS WHERE USER_ID = 'OFFICER'"),
                {QLatin1String(officer)});
            TestDatabase::grant(QLatin1String(officer), QStringLiteral("mnuGrntAprovBacklog"));
        }
        TestDatabase::grant(QStringLiteral("OFFICER"), QStringLiteral("mnuGrntAprovBacklog"));
        TestDatabase::grant(QStringLiteral("CLERK"), QStringLiteral("mnuRegBacklog"));
        TestDatabase::grant(QStringLiteral("CLERK"), QStringLiteral("mnuComVehFitDtl"));
        decisionDay = today();
        // The taxi due for its fitness, so that the counter takes its fee.
        fitnessDueWithinTheMonth({QStringLiteral("KA01MC2101")});
    }

    // A service fee of the vehicle, paid at the counter today.
    static QString paid(const QString &vehicle, int purCd)
    {
        const QString receipt = payServiceFee(vehicle, purCd, 100, rt::Clock::today());
        EXPECT_FALSE(receipt.startsWith(QLatin1String("Error"))) << receipt.toStdString();
        return receipt;
    }

    static QString flag(bool approve) { return approve ? QStringLiteral("Y") : QStringLiteral("N"); }

    // The backlog registration of kBacklogNo, its owner's name value.
    static clsRegistration::OwnerDetails backlogRecord(const QString &value)
    {
        clsRegistration::OwnerDetails d = ownerDetails(kBacklogNo, QStringLiteral("Owner Backlog"));
        d.strOwnerDtl[0] = value;
        d.strDealCd = gstrUserId;
        d.strOpDt = today();
        return d;
    }

    // A fitness test of the taxi under its fee receipt, of the colour value.
    static FitnessInspection fitnessTest(const QString &receipt, const QString &value)
    {
        FitnessInspection f = passedTest(kTaxi, receipt);
        f.strColor = value;
        return f;
    }

    // The alteration's 22 particulars (chassis first, colour value fifth), axles and kit.
    static QStringList alteration(const QString &value)
    {
        QStringList values(40, QString());
        values[0] = QStringLiteral("MA3DEMO4501");
        values[4] = value;
        values[15] = QStringLiteral("7"); // the car's own class
        values[18] = QStringLiteral("LMV");
        return values;
    }

    static inline const QString kRegisteredEarlier = QStringLiteral("KA01MA1001");

    std::vector<DecisionWriter> writers()
    {
        const auto onCar = [](int purCd) { return [purCd] { return paid(kCar, purCd); }; };
        return {
            {"change of address", 54, onCar(54),
             [this](const QString &r, const QString &value) {
                 return reg.UpdateChangeOfAddress(r, kCar, addressChangedTo(value), gstrUserId, today(),
                                                  false, {}, {}, true);
             },
             [this](const QString &r, bool approve, const QString &reason, const QStringList &shown) {
                 return reg.UpdateChangeOfAddress(r, kCar, shown, gstrUserId, decisionDay, true,
                                                  flag(approve), reason, false);
             },
             "VerifySuccess", "address", kCar},
            // A car registered before the tests' day, sold and transferred on
            // the day its fee is paid (the demo car above is registered the
            // day the office is built, after it).
            {"transfer of ownership", 39, [] { return paid(kRegisteredEarlier, 39); },
             [this](const QString &r, const QString &value) {
                 QStringList values(19, QString());
                 values[0] = value;
                 values[2] = QStringLiteral("1 NEW ST");
                 values[4] = QStringLiteral("MYSORE");
                 values[11] = QStringLiteral("2");
                 values[12] = today();
                 values[13] = today();
                 values[15] = QStringLiteral("SALE");
                 values[16] = registeredOn(kRegisteredEarlier);
                 values[18] = QStringLiteral("3");
                 return reg.UpdateTransfer(r, kRegisteredEarlier, 39, values, gstrUserId, today(), false, {},
                                           {}, true);
             },
             [this](const QString &r, bool approve, const QString &reason, const QStringList &shown) {
                 return reg.UpdateTransfer(r, kRegisteredEarlier, 39, shown, gstrUserId, decisionDay, true,
                                           flag(approve), reason, false);
             },
             "VerifySuccess"},
            {"duplicate certificate", 29, onCar(29),
             [this](const QString &r, const QString &value) {
                 // The car is financed: its entry gives the financier's reference.
                 return reg.updateDuplicateCertificate(kCar, r, {value, "", "", "", "DUB/1"}, 29, gstrUserId,
                                                       today(), false, false, {}, true);
             },
             [this](const QString &r, bool approve, const QString &reason, const QStringList &shown) {
                 return reg.updateDuplicateCertificate(kCar, r, shown, 29, gstrUserId, decisionDay, approve,
                                                       true, reason, false);
             },
             "VerifySuccess", "duplicate", kCar},
            {"duplicate certificate (one step)", 29, onCar(29),
             [this](const QString &r, const QString &value) {
                 return reg.updateDuplicateCertificateWithOldVersion(
                     kCar, r, 29, value, "", "", "", gstrUserId, today(), false, false, "", "DUB/1");
             },
             [this](const QString &r, bool approve, const QString &reason, const QStringList &shown) {
                 return reg.updateDuplicateCertificateWithOldVersion(kCar, r, 29, "", "", "", "", gstrUserId,
                                                                     decisionDay, approve, true, reason, "");
             },
             "VerifySuccess"},
            {"addition of an agreement", 50, onCar(50),
             [this](const QString &r, const QString &value) {
                 const QString item = *PendingText::joinItem({"HP", value, "A1", "", "", "01-Jun-2024", r});
                 return hypth.AddMultipleHypth(r, kCar, {item}, gstrUserId, today(), false, false, {}, true);
             },
             [this](const QString &r, bool approve, const QString &reason, const QStringList &shown) {
                 return hypth.AddMultipleHypth(r, kCar, shown, gstrUserId, decisionDay, approve, true, reason,
                                               false);
             },
             "VerifySuccess"},
            {"termination of an agreement (one step)", 51, onCar(51),
             [this](const QString &r, const QString &) {
                 // The car's agreement with its bank, ended today.
                 const QString from = registeredOn(kCar);
                 const QString ended =
                     *PendingText::joinItem({"HT", "DEMO URBAN BANK", "MARKET ROAD", "DEMO NAGAR", "560045",
                                             from, "N4501", today(), today(), "CLERK", from});
                 return hypth.RemoveMultipleHypthWithOldVersion(r, kCar, {ended}, {}, gstrUserId, today(),
                                                                true);
             },
             [this](const QString &r, bool approve, const QString &reason, const QStringList &shown) {
                 return hypth.RemoveMultipleHypthVerify(r, kCar, gstrUserId, decisionDay, flag(approve),
                                                        reason);
             },
             "VerifySuccess", "termination", kCar},
            {"smart card", 88, onCar(88),
             [this](const QString &r, const QString &) { return reg.enterConvPaperRCToSC(r, kCar); },
             [this](const QString &r, bool approve, const QString &reason, const QStringList &shown) {
                 return reg.updateConvPaperRCToSC(flag(approve), reason, gstrUserId, decisionDay, r, kCar);
             },
             "VerifySuccess", "smartcard", kCar},
            {"alteration", 55, onCar(55),
             [](const QString &r, const QString &value) {
                 const QStringList v = alteration(value);
                 return clsFitness().UpdateAlteration(r, kCar, v.mid(0, 22), v.mid(22, 4), v.mid(26, 4),
                                                      v.mid(30, 10), gstrUserId, today(), false, {}, {},
                                                      true);
             },
             [this](const QString &r, bool approve, const QString &reason, const QStringList &shown) {
                 return clsFitness().UpdateAlteration(r, kCar, shown.mid(0, 22), shown.mid(22, 4),
                                                      shown.mid(26, 4), shown.mid(30, 10), gstrUserId,
                                                      decisionDay, true, flag(approve), reason, false);
             },
             "VerifySuccess"},
            {"new registration", 19,
             [] {
                 // Its registration fee is paid under its own number; its
                 // life-time tax is taken, as the approval needs.
                 collectTax(kNewCar, QStringLiteral("L"), today(),
                            rt::formatDate(rt::Clock::today().addDays(29)), 52000, QStringLiteral("CASHIER"),
                            today());
                 return kNewCar;
             },
             [this](const QString &r, const QString &value) {
                 clsRegistration::OwnerDetails d = ownerDetails(kNewCar, QStringLiteral("New Owner"));
                 d.strOwnerDtl[0] = value;
                 // The car its fees were taken for, with the validity the screen proposes.
                 d.strOwnerDtl[13] = QStringLiteral("7");
                 d.strOwnerDtl[29] = rt::formatDate(clsRegistration::registrationValidity(
                     rt::parseDate(d.strRegnDt).value_or(QDate()), d.strOwnerDtl[12], 7));
                 d.strRcptNo = r;
                 d.strDealCd = gstrUserId;
                 d.strFound = QStringLiteral("|blnFoundOwner|");
                 return reg.updateOwnerDet(d);
             },
             [this](const QString &r, bool approve, const QString &reason, const QStringList &shown) {
                 return reg.updateOwnerDetVerify(kNewCar, r, approve, reason, gstrUserId, decisionDay);
             },
             "VerifySuccess-", "registration", kNewCar},
            {"backlog registration", 999, [] { return kBacklogNo; },
             [this](const QString &key, const QString &value) {
                 return reg.updateTempAprove(key, 999, *BacklogText::build(backlogRecord(value)), gstrUserId,
                                             today());
             },
             [this](const QString &key, bool approve, const QString &reason, const QStringList &shown) {
                 if (!approve)
                     return reg.updtTransVerifyDet(key, key, QStringLiteral("999"), gstrUserId, decisionDay,
                                                   QStringLiteral("N"), reason);
                 std::optional<clsRegistration::OwnerDetails> record =
                     BacklogText::parse(PendingText::join(shown).value_or(QString()));
                 if (!record)
                     return QStringLiteral("no backlog entry");
                 record->strRegnNo = key;
                 record->strDealCd = gstrUserId;
                 record->strOpDt = decisionDay;
                 record->strFromForm = QStringLiteral("Owner Backlog");
                 return reg.updateOwnerDet(*record);
             },
             "success", "backlog", kBacklogNo},
            {"fitness test", 11, [] { return paid(kTaxi, 0); },
             [](const QString &r, const QString &value) {
                 return clsFitness().updateFitnessInfo_Temp(fitnessTest(r, value));
             },
             [this](const QString &r, bool approve, const QString &reason, const QStringList &) {
                 // The screen shows the pending inspection.
                 FitnessInspection inspection = clsFitness::pendingParticulars(kTaxi, r);
                 inspection.blnOldvehicle = true;
                 return clsFitness().updateFitnessInfoVerify_Temp(kTaxi, r, approve, reason, gstrUserId,
                                                                  inspection, decisionDay);
             },
             "Verified", "fitness", kTaxi},
        };
    }

    // The writer's case paid for and entered by the clerk: its key, or
    // empty when the entry was refused.
    static QString enteredCase(const DecisionWriter &w)
    {
        gstrUserId = QStringLiteral("CLERK");
        const QString key = w.pay();
        gstrUserId = QStringLiteral("CLERK");
        const QString entered = w.enter(key, QStringLiteral("FIRST"));
        EXPECT_EQ(entered, "success") << w.kind;
        return entered == QLatin1String("success") ? key : QString();
    }

    // The day the vehicle was registered.
    static QString registeredOn(const QString &vehicle)
    {
        return rt::formatDate(
            gCnn.query(QStringLiteral("SELECT REGN_DT FROM OWNER WHERE REGN_NO = ?"), {vehicle})
                .field(QStringLiteral("REGN_DT"))
                .toDate());
    }

    // "Error: Receipt R was <what> after this case was opened; ...".
    static QString refusal(const QString &key, const QString &what)
    {
        return QStringLiteral(
                   "Error: Receipt %1 was %2 after this case was opened; nothing was decided: open "
                   "the case again.")
            .arg(key, what);
    }

    clsRegistration reg;
    clsHypth hypth;
    // The day the officer's decisions name.
    QString decisionDay;
};

// ADMIN's refusal erased by an approval taken on an older view, as the issue
// tried it, over every decision writer: the officer who opened the case
// before a colleague disapproved it, or before the clerk corrected it, is
// refused by name and nothing is written; opened again, the corrected case
// is approved; the colleague's own older view is then refused in its turn.
// An officer who never opened the case decides nothing.
TEST_F(ShownCaseTest, ADecisionOnAnOlderViewIsRefusedNamingWhoDidWhatAndWritesNothing)
{
    for (const DecisionWriter &w : writers()) {
        SCOPED_TRACE(w.kind);
        const QString key = enteredCase(w);
        ASSERT_FALSE(key.isEmpty());
        // What each officer's screen showed when he opened the case.
        QHash<QString, QStringList> shown;
        const auto as = [](const char *user) { gstrUserId = QLatin1String(user); };
        const auto open = [&](const char *user) {
            as(user);
            ApprovalQueue::noteShownCase(key, w.purCd);
            shown[QLatin1String(user)] = storedEntry(key, w.purCd);
        };
        const auto decide = [&](const char *user, bool approve, const QString &reason) {
            as(user);
            return w.decide(key, approve, reason,
                            shown.value(QLatin1String(user), storedEntry(key, w.purCd)));
        };
        const auto refused = [&](const char *user, bool approve, const QString &expected) {
            as(user);
            const QString before = TestDatabase::everyRow();
            EXPECT_EQ(decide(user, approve, approve ? QString() : QStringLiteral("LATE")), expected) << user;
            EXPECT_TRUE(TestDatabase::everyRow() == before) << user;
        };

        // Nobody opened it for OFFICER3.
        refused("OFFICER3", true,
                QStringLiteral("Error: Receipt %1 was not opened for a decision by OFFICER3; nothing was "
                               "decided: open the case first.")
                    .arg(key));
        // OFFICER opens it; OFFICER2 opens it and disapproves it.
        open("OFFICER");
        open("OFFICER2");
        ASSERT_TRUE(decide("OFFICER2", false, QStringLiteral("NO PROOF")).startsWith(w.success));
        // The same disapproval again would change nothing a screen shows: it records nothing.
        open("OFFICER2");
        EXPECT_EQ(
            decide("OFFICER2", false, QStringLiteral("NO PROOF")),
            QStringLiteral("Error: Receipt %1 is already disapproved by OFFICER2 on 15-Jun-2024; nothing "
                           "was decided.")
                .arg(key));
        refused("OFFICER", true, refusal(key, "disapproved by OFFICER2 on 15-Jun-2024 (\"NO PROOF\")"));

        // OFFICER opens the disapproved case; the clerk corrects it meanwhile.
        open("OFFICER");
        as("CLERK");
        ASSERT_EQ(w.enter(key, QStringLiteral("SECOND")), "success");
        const bool namesClerk = !storedEntry(key, w.purCd).isEmpty();
        refused("OFFICER", true,
                refusal(key, namesClerk ? "corrected by CLERK and reopened for a new decision"
                                        : "reopened for a new decision"));

        // Opened again, the corrected case is approved.
        open("OFFICER");
        const QString approved = decide("OFFICER", true, {});
        EXPECT_TRUE(approved.startsWith(w.success)) << approved.toStdString();
        // OFFICER2's view still shows it waiting.
        refused("OFFICER2", false, refusal(key, "approved by OFFICER on 15-Jun-2024"));
    }
}

// A decision is dated the server's day: one naming another day, no date or
// an impossible one decides nothing, whichever writer takes it; named today,
// it is recorded on that day.
TEST_F(ShownCaseTest, ADecisionIsOfTheServersDay)
{
    const QString yesterday = rt::formatDate(rt::Clock::today().addDays(-1));
    const QString tomorrow = rt::formatDate(rt::Clock::today().addDays(1));
    const struct
    {
        QString day;
        const char *named;
    } bad[] = {{yesterday, "is not today's date"},
               {tomorrow, "is not today's date"},
               {QStringLiteral("31-Feb-2024"), "is not a date"},
               {QString(), "is not a date"}};
    for (const DecisionWriter &w : writers()) {
        SCOPED_TRACE(w.kind);
        const QString key = enteredCase(w);
        ASSERT_FALSE(key.isEmpty());
        gstrUserId = QStringLiteral("OFFICER");
        ApprovalQueue::noteShownCase(key, w.purCd);
        const QStringList shown = storedEntry(key, w.purCd);
        for (const auto &b : bad) {
            decisionDay = b.day;
            const QString before = TestDatabase::everyRow();
            const QString answer = w.decide(key, true, {}, shown);
            EXPECT_TRUE(answer.contains(QLatin1String(b.named)))
                << b.day.toStdString() << ": " << answer.toStdString();
            EXPECT_TRUE(TestDatabase::everyRow() == before) << b.day.toStdString();
        }
        decisionDay = today();
        const QString approved = w.decide(key, true, {}, shown);
        EXPECT_TRUE(approved.startsWith(w.success)) << approved.toStdString();
        EXPECT_EQ(database
                      ->scalar("SELECT MAX(VERIFIED_ON) FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = ?",
                               {w.purCd == 999 ? w.number : key, w.purCd})
                      .toDate(),
                  rt::Clock::today());
    }
}

// The race: one officer approves a case while another disapproves
// it, at the same moment, each on the case as his screen showed it: one
// decision stands and the other officer is told whose; the approval is
// applied only when it stands, and a disapproval that lost wrote nothing.
TEST_F(ShownCaseTest, ApprovingAndDisapprovingOneCaseAtOnceLeavesExactlyOneDecision)
{
    for (const DecisionWriter &w : writers()) {
        if (w.workerKind == nullptr)
            continue;
        SCOPED_TRACE(w.kind);
        const QString key = enteredCase(w);
        ASSERT_FALSE(key.isEmpty());
        const QString before = everyRowBut({QStringLiteral("VERIFY_DTLS")});
        const QString beforeApplied =
            everyRowBut({"VERIFY_DTLS", "TEMP_APROVE", "HYPTH", "HYPTH_PAST", "DUP_CERTIFICATE"});
        // A backlog entry waits under its number, the worker's receipt too.
        const QString receipt = w.purCd == 999 ? w.number : key;
        gCnn.close(); // the workers are the only users of the file
        const QStringList answers =
            approveAndDisapproveAtOnce(database->path(), QLatin1String(w.workerKind), receipt, w.number);
        gCnn.open(database->connectionString(), {}, {});
        ASSERT_EQ(answers.size(), 2);
        const bool approved = answers[0].startsWith(w.success);
        const bool disapproved = answers[1].startsWith(w.success);
        EXPECT_NE(approved, disapproved) << answers.join(" | ").toStdString();
        const RaceOutcome outcome = outcomeOf(answers, w.success);
        EXPECT_EQ(outcome.told, 1) << answers.join(" | ").toStdString();
        const QString decided =
            database
                ->scalar("SELECT GROUP_CONCAT(VERIFIED_FLAG || '|' || COALESCE(REASON_VERIFY, '') || '|' || "
                         "VERIFIED_BY) FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = ?",
                         {key, w.purCd})
                .toString();
        if (approved) {
            EXPECT_EQ(decided, "Y||OFFICER");
            EXPECT_TRUE(answers[1].contains("was approved by OFFICER on 15-Jun-2024"))
                << answers[1].toStdString();
        } else {
            EXPECT_EQ(decided, "N|NO PROOF|OFFICER2");
            EXPECT_TRUE(answers[0].contains("was disapproved by OFFICER2 on 15-Jun-2024 (\"NO PROOF\")"))
                << answers[0].toStdString();
            if (OlderEntries::appliesAtEntry(w.purCd) && OlderEntries::holds(receipt, w.purCd, w.number)) {
                ADD_FAILURE() << "the disapproval left what the entry applied";
            } else if (QString(QLatin1String(w.kind)).endsWith(QLatin1String("(one step)"))) {
                // What the entry applied is taken back and its values kept
                // as the entry to correct: the rest stands as before.
                const QStringList applied{"VERIFY_DTLS", "TEMP_APROVE", "HYPTH", "HYPTH_PAST",
                                          "DUP_CERTIFICATE"};
                EXPECT_TRUE(everyRowBut(applied) == beforeApplied);
            } else {
                EXPECT_TRUE(everyRowBut({QStringLiteral("VERIFY_DTLS")}) == before);
            }
        }
    }
}

} // namespace
