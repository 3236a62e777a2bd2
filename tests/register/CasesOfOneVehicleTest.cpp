// Two cases of one vehicle: each is decided on the register as it stands at
// its decision. One table over the purposes the approval queue holds: a case
// entered before another case of the vehicle was approved is refused at its
// approval where that approval changed what it was made on (naming it and
// the road), is always taken Not Approved, and is approved once the clerk
// enters it again on the register as it now stands; a case whose values
// stand on their own is decided on them as they are. And the officers of two
// workstations deciding a car's conversion and its alteration at once, or
// one after the other: the alteration is never written back over the
// conversion.
#include "DecisionRace.h"
#include "PostRegFixture.h"
#include "RegisterRecords.h"

#include "fitness/clsFitness.h"
#include "register/postreg/ServiceTexts.h"
#include "register/postreg/clsHypth.h"
#include "register/queue/PendingText.h"
#include "register/queue/RegisterSeen.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

#include <functional>

namespace {

const QString kRefused = QStringLiteral("changed after the entry of this");

// The car, its road tax cleared to 31-Mar-2029 and its registration valid
// fifteen years less a day from 15-Jan-2020, as its class's rule gives it;
// officers OFFICER and OFFICER2 decide every queued purpose.
class CasesOfOneVehicle : public PostRegTest
{
protected:
    void SetUp() override
    {
        PostRegTest::SetUp();
        database->exec(
            "UPDATE USR_PERMISSIONS SET PUR_CD = '1,20,29,39,49,50,51,54,55,72,74,88' WHERE USER_ID "
            "= 'OFFICER' AND INTERNAL_NAME = 'mnuGrntAprov'");
        database->exec("INSERT INTO USERS (USER_ID, FOLDED_ID) VALUES ('OFFICER2', 'officer2')");
        database->exec("INSERT INTO USR_PERMISSIONS (USER_ID, INTERNAL_NAME, PUR_CD) SELECT 'OFFICER2', "
                       "INTERNAL_NAME, PUR_CD FROM USR_PERMISSIONS WHERE USER_ID = 'OFFICER'");
        database->exec(
            "INSERT INTO RUNNING_NO_MAST (CATG, PREFIX_ALPHA, RUNNING_NUM) VALUES ('N', 'NOC', 1)");
        carOnTheRegister(kVehicle);
    }
    void carOnTheRegister(const QString &car)
    {
        if (car != kVehicle)
            addOwner(car, {{"REGN_DT", QDate(2020, 1, 15)},
                           {"O_NAME", "RAVI"},
                           {"ADD1", "12 MG ROAD"},
                           {"CITY", "BENGALURU"},
                           {"OWNER_CD", 1},
                           {"OWNER_SR", 1},
                           {"REGN_TYPE", "N"},
                           {"VH_CLASS", 7},
                           {"VCH_CATG", "LMV"},
                           {"HYPO_CD", "N"},
                           {"TAX_OPT", "L"},
                           {"SEAT_CAP", 5},
                           {"COLOR", "WHITE"}});
        database->exec(
            "UPDATE OWNER SET FIT_DT = '2035-01-14', SEAT_CAP = 5, COLOR = 'WHITE' WHERE REGN_NO = ?", {car});
        insertRow("TAX_CLEAR", {{"REGN_NO", car}, {"CLEAR_TO", QDate(2029, 3, 31)}, {"PUR_CD", 58}});
    }

public:
    // Who writes: the clerk enters, an officer decides the case as his
    // screen showed it.
    static QString asClerk(const std::function<QString()> &write)
    {
        gstrUserId = QStringLiteral("CLERK");
        const QString answer = write();
        gstrUserId = QStringLiteral("OFFICER");
        return answer;
    }
    // A case of a service: its values, its writer (entry, or decision with
    // the flag and reason) and, for a case entered again, its values read
    // afresh as the clerk's screen reads them.
    struct Service
    {
        QString receipt;
        int purCd = 0;
        QString vehicle;
        QStringList values;
        std::function<QString(const Service &, bool decision, const QString &flag)> write;

        QString enter() const
        {
            return asClerk([this] { return write(*this, false, {}); });
        }
        QString decide(const QString &flag) const
        {
            ApprovalQueue::noteShownCase(receipt, purCd);
            return write(*this, true, flag);
        }
        QString enterAgain()
        {
            values = RegisterSeen::readAfresh(receipt, purCd, vehicle, values);
            return enter();
        }
    };
    static QString reason(const QString &flag)
    {
        return flag == QLatin1String("N") ? QStringLiteral("ENTER IT AGAIN") : QString();
    }
    QString flagOf(const QString &rcptNo, int purCd)
    {
        return value(
                   "SELECT COALESCE(VERIFIED_FLAG, 'NULL') FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = ?",
                   {rcptNo, purCd})
            .toString();
    }

    static Service transfer(const QString &receipt, int purCd, const QString &buyer, const QString &car)
    {
        QStringList values = transferTo(QStringLiteral("3"));
        values[0] = buyer;
        return {receipt, purCd, car, values, [](const Service &s, bool decision, const QString &flag) {
                    return clsRegistration().UpdateTransfer(s.receipt, s.vehicle, s.purCd, s.values,
                                                            gstrUserId, kToday, decision, flag, reason(flag),
                                                            !decision);
                }};
    }
    static QString conversionValidity(const QString &car)
    {
        return rt::formatDate(clsRegistration::conversionValidity(car, 51, rt::Clock::today()).proposed());
    }
    // The car converted to class 51 on quarterly tax.
    static Service conversion(const QString &receipt, const QString &car)
    {
        return {receipt,
                49,
                car,
                {" 51", "MMV", conversionValidity(car), "Q"},
                [](const Service &s, bool decision, const QString &flag) {
                    return clsRegistration().UpdateConversion(
                        s.receipt, s.vehicle, gstrUserId, kToday, int(rt::val(s.values[0])), s.values[1],
                        s.values[2], s.values[3], decision, flag, reason(flag), !decision);
                }};
    }
    // The car painted black, its other particulars as the register holds them.
    static Service alteration(const QString &receipt, const QString &car)
    {
        QStringList values(40);
        const db::Recordset owner =
            gCnn.query(QStringLiteral("SELECT * FROM OWNER WHERE REGN_NO = ?"), {car});
        for (const ServiceTexts::Field &f : ServiceTexts::fieldsOf(55))
            if (qstrcmp(f.table, "OWNER") == 0)
                values[f.field] = owner.text(QLatin1String(f.column));
        values[4] = QStringLiteral("BLACK");
        for (const int i : {19, 20, 21})
            values[i] = values[i].isEmpty() ? QStringLiteral("N") : values[i];
        return {receipt, 55, car, values, [](const Service &s, bool decision, const QString &flag) {
                    const QStringList &v = s.values;
                    return clsFitness().UpdateAlteration(s.receipt, s.vehicle, v.mid(0, 22), v.mid(22, 4),
                                                         v.mid(26, 4), v.mid(30, 10), gstrUserId, kToday,
                                                         decision, flag, reason(flag), !decision);
                }};
    }
    static Service loan(const QString &receipt, const QString &bank)
    {
        return {receipt,
                50,
                kVehicle,
                {"HT><" + bank + "><MAIN><CITY><><10-Jun-2024><" + receipt},
                [](const Service &s, bool decision, const QString &flag) {
                    return clsHypth().AddMultipleHypth(s.receipt, s.vehicle, s.values, gstrUserId, kToday,
                                                       flag == QLatin1String("Y"), decision, reason(flag),
                                                       !decision);
                }};
    }
    // A service of the car entered, decided as it stands: approved.
    static void approved(Service s)
    {
        addFee(s.receipt, s.purCd, s.vehicle);
        ASSERT_EQ(s.enter(), "success");
        ASSERT_TRUE(s.decide("Y").startsWith("VerifySuccess")) << s.receipt.toStdString();
    }
};

// One purpose of the table: its case as the clerk enters it, the other case
// whose approval changes the register after its entry (none: a case that
// waits alone), and whether its approval is then refused.
struct Purpose
{
    const char *name;
    std::function<CasesOfOneVehicle::Service()> service;
    // The other case approved after the entry: a sale of the car to MOHAN,
    // or its conversion to class 51.
    const char *changedBy;
    bool refused;
    // What must stand before the case is entered (a loan it ends).
    std::function<void()> before = {};
};

using Svc = CasesOfOneVehicle::Service;
const QString kDay = QStringLiteral("15-Jun-2024");
// The fixture's car.
const QString kTheCar = QStringLiteral("KA01AB0001");

class EachPurpose : public CasesOfOneVehicle, public ::testing::WithParamInterface<Purpose>
{
};

TEST_P(EachPurpose, IsDecidedOnTheRegisterAsItStandsAtItsDecision)
{
    const Purpose &p = GetParam();
    if (p.before)
        p.before();
    Svc s = p.service();
    addFee(s.receipt, s.purCd);
    ASSERT_EQ(s.enter(), "success");
    if (QLatin1String(p.changedBy) == QLatin1String("sale"))
        approved(transfer("CH1", 39, "MOHAN", kVehicle));
    else
        approved(conversion("CH1", kVehicle));
    const QString owner =
        value("SELECT O_NAME || ' ' || VH_CLASS FROM OWNER WHERE REGN_NO = ?", {kVehicle}).toString();

    const QString answer = s.decide("Y");
    if (!p.refused) {
        EXPECT_TRUE(answer.startsWith("VerifySuccess")) << answer.toStdString();
        return;
    }
    EXPECT_TRUE(answer.startsWith("Error: The register of vehicle KA01AB0001 " + kRefused))
        << answer.toStdString();
    EXPECT_TRUE(answer.contains(QStringLiteral("receipt CH1 approved by OFFICER on 15-Jun-2024")))
        << answer.toStdString();
    EXPECT_TRUE(answer.contains(
        QStringLiteral("Choose Not Approved, naming it: the clerk then opens receipt %1").arg(s.receipt)))
        << answer.toStdString();
    // Nothing of it is written, the case waits; Not Approved is taken.
    EXPECT_EQ(value("SELECT O_NAME || ' ' || VH_CLASS FROM OWNER WHERE REGN_NO = ?", {kVehicle}).toString(),
              owner);
    EXPECT_EQ(flagOf(s.receipt, s.purCd), "NULL");
    EXPECT_EQ(s.decide("N"), "VerifySuccess");
    EXPECT_EQ(flagOf(s.receipt, s.purCd), "N");
    // The clerk enters it again on the register as it now stands: it is
    // decided on that, never refused for the change any more.
    ASSERT_EQ(s.enterAgain(), "success");
    const QString again = s.decide("Y");
    EXPECT_FALSE(again.contains(kRefused)) << again.toStdString();
}

// The alteration's and the conversion's own values, and a change of
// address's, are read afresh for the clerk where he left them as the
// register held them; a value he typed stays.
TEST_F(CasesOfOneVehicle, TheClerkEntersItAgainOnTheRegisterAsItNowStands)
{
    Svc painted = alteration("R1", kVehicle);
    addFee("R1", 55);
    ASSERT_EQ(painted.enter(), "success");
    approved(conversion("CH1", kVehicle));
    QStringList captions;
    const QStringList read = RegisterSeen::readAfresh("R1", 55, kVehicle, painted.values, &captions);
    EXPECT_EQ(read[15], "51");   // the class, left as it was: the register's now
    EXPECT_EQ(read[18], "MMV");  // its category with it
    EXPECT_EQ(read[4], "BLACK"); // the colour typed
    EXPECT_EQ(captions, (QStringList{"Vehicle Class", "Vehicle Category"}));
    // A case whose register did not change reads as it was entered.
    EXPECT_EQ(RegisterSeen::readAfresh("CH1", 49, kVehicle, {" 51"}), QStringList{" 51"});
}

// An entry kept by an earlier release keeps no register values: it is
// approved while no other case of the vehicle was approved since the day it
// was made, and refused, with the same road, once one was.
TEST_F(CasesOfOneVehicle, AnEntryOfAnEarlierReleaseIsJudgedByTheDayItWasMade)
{
    for (const bool decidedSince : {false, true}) {
        SCOPED_TRACE(decidedSince);
        const QString car = decidedSince ? QStringLiteral("KA01AC0001") : QStringLiteral("KA01AC0002");
        carOnTheRegister(car);
        Svc painted = alteration(car.right(4), car);
        addFee(painted.receipt, 55, car);
        ASSERT_EQ(painted.enter(), "success");
        database->exec("UPDATE TEMP_APROVE SET REGN_SEEN = NULL WHERE RECP_NO = ?", {painted.receipt});
        if (decidedSince)
            approved(transfer("S" + car.right(4), 39, "MOHAN", car));
        const QString answer = painted.decide("Y");
        if (!decidedSince) {
            EXPECT_EQ(answer, "VerifySuccess");
            continue;
        }
        EXPECT_TRUE(
            answer.contains(QStringLiteral("the register's values the entry was made on were not kept "
                                           "with it. Decided since: the ")))
            << answer.toStdString();
        EXPECT_TRUE(answer.contains(QStringLiteral(" of receipt S0001 approved by OFFICER on 15-Jun-2024")))
            << answer.toStdString();
        EXPECT_TRUE(answer.contains(QStringLiteral("Choose Not Approved"))) << answer.toStdString();
        // Entered again, it keeps them and is approved.
        ASSERT_EQ(painted.enterAgain(), "success");
        EXPECT_EQ(painted.decide("Y"), "VerifySuccess");
    }
}

// "Change Registration Data" corrects the register's row as its screen
// showed it (its financiers with it): one changed since at another
// workstation (a conversion or a loan approved there) is refused, naming
// what changed, with nothing written; looked up again, the correction is
// taken.
TEST_F(CasesOfOneVehicle, ACorrectionActsOnlyOnTheRecordItsScreenShowed)
{
    TestDatabase::grant(QStringLiteral("OFFICER"), QStringLiteral("mnuChgRegData"));
    const auto paintedRed = [] {
        clsRegistration::OwnerDetails d = ownerDetails(kTheCar, QStringLiteral("Owner Admin"));
        d.strDealCd = QStringLiteral("OFFICER");
        d.strOwnerDtl[26] = QStringLiteral("RED");
        d.strChangedColumns = {QStringLiteral("OWNER.COLOR")};
        d.strChangedData = QStringLiteral("[Color WHITE to RED]");
        return d;
    };
    const struct
    {
        const char *what;
        std::function<void()> elsewhere;
        QString named;
    } cases[] = {
        {"a conversion", [] { approved(conversion("CH1", kTheCar)); },
         "its Vehicle Class is now CODE 51: 051 where the screen showed CODE 7: 007"},
        {"a loan", [] { approved(loan("L1", "CANARA BANK")); },
         "its Financiers is now CANARA BANK from 10-Jun-2024 where the screen showed nothing"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const clsRegistration::OwnerDetails shown = paintedRed();
        c.elsewhere();
        const QString answer = reg.updateOwnerDet(shown);
        EXPECT_TRUE(answer.startsWith("Error: The register of vehicle KA01AB0001 changed after this screen "
                                      "showed it"))
            << answer.toStdString();
        EXPECT_TRUE(answer.contains(c.named)) << answer.toStdString();
        EXPECT_TRUE(answer.contains("press Clear and look the vehicle up again")) << answer.toStdString();
        EXPECT_EQ(value("SELECT COLOR FROM OWNER WHERE REGN_NO = ?", {kTheCar}).toString(), "WHITE");
        EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER_ADMIN"), 0);
    }
    // Looked up again, the screen shows the record as it stands: taken.
    EXPECT_EQ(reg.updateOwnerDet(paintedRed()), "success");
    EXPECT_EQ(
        value("SELECT COLOR || ' ' || VH_CLASS || ' ' || HYPO_CD FROM OWNER WHERE REGN_NO = ?", {kTheCar})
            .toString(),
        "RED 51 Y");
}

// A torn certificate (29) or tax card (72) of the car, duplicated.
Svc duplicate(int purCd)
{
    return Svc{
        "R1", purCd, kTheCar, {"TORN", "", "", "", ""}, [](const Svc &s, bool decision, const QString &flag) {
            return clsRegistration().updateDuplicateCertificate(s.vehicle, s.receipt, s.values, s.purCd,
                                                                gstrUserId, kDay, flag == "Y", decision,
                                                                CasesOfOneVehicle::reason(flag), !decision);
        }};
}

const QList<Purpose> kPurposes = {
    {"NocOfTheSeller",
     [] {
         return Svc{"R1",
                    1,
                    kTheCar,
                    {"RTO MYSORE", "31-Mar-2025", "", "NCRB1", "DSP7", "10-Jun-2024", "", "KA"},
                    [](const Svc &s, bool decision, const QString &flag) {
                        return clsRegistration().updateNOC(s.receipt, s.vehicle, s.values, gstrUserId, kDay,
                                                           decision, flag, CasesOfOneVehicle::reason(flag),
                                                           !decision);
                    }};
     },
     "sale", true},
    {"RenewalOfTheCar",
     [] {
         return Svc{"R1",
                    20,
                    kTheCar,
                    {"14-Jan-2040", "MVI RAO", "10-Jun-2024"},
                    [](const Svc &s, bool decision, const QString &flag) {
                        return clsRegistration().UpdateRenewalOfRegistration(
                            s.receipt, s.vehicle, s.values, "14-Jan-2035", gstrUserId, kDay, decision, flag,
                            CasesOfOneVehicle::reason(flag), !decision);
                    }};
     },
     "conversion", true},
    // A sale stands on its own values (the buyer): the seller is read at its approval.
    {"SaleOfAConvertedCar", [] { return CasesOfOneVehicle::transfer("R1", 74, "ASHA", kTheCar); },
     "conversion", false},
    {"ConversionOfTheCar", [] { return CasesOfOneVehicle::conversion("R1", kTheCar); }, "conversion", true},
    {"LoanOfTheSeller", [] { return CasesOfOneVehicle::loan("R1", "CANARA BANK"); }, "sale", true},
    {"LoanOfTheSellerEnded",
     [] {
         return Svc{
             "R1",
             51,
             kTheCar,
             {"HT><HDFC BANK><MAIN><CITY><><10-Jun-2024><L1><14-Jun-2024><15-Jun-2024><CLERK><15-Jun-2024"},
             [](const Svc &s, bool decision, const QString &flag) {
                 return clsHypth().RemoveMultipleHypth(s.receipt, s.vehicle, s.values, gstrUserId, kDay,
                                                       flag == QLatin1String("Y"), decision,
                                                       CasesOfOneVehicle::reason(flag), !decision);
             }};
     },
     "sale", true, [] { CasesOfOneVehicle::approved(CasesOfOneVehicle::loan("L1", "HDFC BANK")); }},
    {"AddressOfTheSeller",
     [] {
         return Svc{"R1", 54, kTheCar, addressChangedTo("14 LAKE ROAD"),
                    [](const Svc &s, bool decision, const QString &flag) {
                        return clsRegistration().UpdateChangeOfAddress(
                            s.receipt, s.vehicle, s.values, gstrUserId, kDay, decision, flag,
                            CasesOfOneVehicle::reason(flag), !decision);
                    }};
     },
     "sale", true},
    {"AlterationOfTheCar", [] { return CasesOfOneVehicle::alteration("R1", kTheCar); }, "conversion", true},
    // A duplicate certificate or tax card stands on its own values.
    {"DuplicateCertificate", [] { return duplicate(29); }, "sale", false},
    {"DuplicateTaxCard", [] { return duplicate(72); }, "conversion", false},
};

INSTANTIATE_TEST_SUITE_P(Purposes, EachPurpose, ::testing::ValuesIn(kPurposes),
                         [](const ::testing::TestParamInfo<Purpose> &p) { return p.param.name; });

// ---- Two workstations ---------------------------------------------------------------

// A car's alteration (painted black) and its conversion to class 51 on one
// receipt, both entered while it is class 7; OFFICER approves the conversion
// and OFFICER2 the alteration, at two workstations.
class ConversionBesideAlteration : public CasesOfOneVehicle
{
protected:
    struct Round
    {
        QString car;
        QString receipt;
    };
    Round entered(int round)
    {
        const Round r{QStringLiteral("KA01AC%1").arg(round, 4, 10, QLatin1Char('0')),
                      QStringLiteral("C%1").arg(round)};
        carOnTheRegister(r.car);
        addFee(r.receipt, 49, r.car);
        addFee(r.receipt, 55, r.car);
        EXPECT_EQ(alteration(r.receipt, r.car).enter(), "success");
        EXPECT_EQ(conversion(r.receipt, r.car).enter(), "success");
        return r;
    }
    // The two decisions' answers, at once or one after the other.
    QStringList decided(const Round &r, bool atOnce, bool conversionFirst = true)
    {
        const WorkerCall converts{"OFFICER", {"conversion", r.receipt, r.car}};
        const WorkerCall alters{"OFFICER2", {"alteration", r.receipt, r.car}};
        gCnn.close(); // the workers are the only users of the file
        QStringList answers;
        if (atOnce) {
            answers = saveAtOnce("qv_decision_worker", database->path(), {converts, alters});
        } else {
            for (const WorkerCall &call : conversionFirst ? QList{converts, alters} : QList{alters, converts})
                answers << saveAtOnce("qv_decision_worker", database->path(), {call});
            if (!conversionFirst)
                answers.swapItemsAt(0, 1);
        }
        gCnn.open(database->connectionString(), {}, {});
        return answers;
    }
    // Whichever decided first, the car ends class 51 with the conversion
    // approved, and never the car's class written back: the alteration
    // approved before the conversion (its colour on the auto), or refused,
    // waiting for the clerk, with nothing of it written.
    void neverWrittenBack(const Round &r, const QStringList &answers)
    {
        ASSERT_EQ(answers.size(), 2);
        EXPECT_TRUE(answers[0].startsWith("VerifySuccess")) << answers.join(" | ").toStdString();
        EXPECT_EQ(flagOf(r.receipt, 49), "Y");
        EXPECT_EQ(value("SELECT VH_CLASS FROM OWNER WHERE REGN_NO = ?", {r.car}).toInt(), 51);
        const bool altered = answers[1].startsWith("VerifySuccess");
        if (altered) {
            EXPECT_EQ(flagOf(r.receipt, 55), "Y");
            EXPECT_EQ(value("SELECT COLOR FROM OWNER WHERE REGN_NO = ?", {r.car}).toString(), "BLACK");
            // It was approved first: its history holds the car, entered before the conversion's.
            EXPECT_EQ(value("SELECT VH_CLASS FROM VEH_ALTER_HIST WHERE REGN_NO = ?", {r.car}).toInt(), 7);
            EXPECT_LT(value("SELECT ENTRY_SEQ FROM VEH_ALTER_HIST WHERE REGN_NO = ?", {r.car}).toLongLong(),
                      value("SELECT ENTRY_SEQ FROM VEH_CONV WHERE OLD_REGN_NO = ?", {r.car}).toLongLong());
        } else {
            EXPECT_TRUE(answers[1].contains("its Vehicle Class is now")) << answers[1].toStdString();
            EXPECT_EQ(flagOf(r.receipt, 55), "NULL");
            EXPECT_EQ(value("SELECT COLOR FROM OWNER WHERE REGN_NO = ?", {r.car}).toString(), "WHITE");
            EXPECT_EQ(count("SELECT COUNT(*) FROM VEH_ALTER_HIST WHERE REGN_NO = ?", {r.car}), 0);
        }
    }
};

TEST_F(ConversionBesideAlteration, OneAfterTheOtherTheAlterationIsApprovedBeforeOrRefusedAfter)
{
    const Round first = entered(1);
    const QStringList conversionFirst = decided(first, false, true);
    neverWrittenBack(first, conversionFirst);
    EXPECT_FALSE(conversionFirst[1].startsWith("VerifySuccess"));

    const Round second = entered(2);
    const QStringList alterationFirst = decided(second, false, false);
    neverWrittenBack(second, alterationFirst);
    EXPECT_TRUE(alterationFirst[1].startsWith("VerifySuccess")) << alterationFirst[1].toStdString();
}

TEST_F(ConversionBesideAlteration, DecidedAtOnceTheAlterationIsNeverWrittenBackOverTheConversion)
{
    for (int round = 1; round <= 20; ++round) {
        SCOPED_TRACE(round);
        const Round r = entered(round);
        neverWrittenBack(r, decided(r, true));
    }
}

} // namespace
