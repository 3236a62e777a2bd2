// The validity a new registration gives a vehicle, through every writer that
// stores it: a car's registration runs fifteen years less a day from the day
// it is registered (an ex-army car five), stored with its fees and moved with
// the registration date when the approval moves it; a transport vehicle's
// validity is its fitness, as the fee and the approval give it.
#include "FitnessEntries.h"
#include "RegisterWritersFixture.h"
#include "common/OfficeSchema.h"
#include "fitness/PvtInspection.h"
#include "fitness/clsFitness.h"
#include "register/queue/BacklogText.h"
#include "sqltexts.h"

#include "platform/runtime/Dates.h"

#include <utility>

namespace {

class RegistrationValidityTest : public RegisterWritersTest
{
protected:
    void SetUp() override
    {
        RegisterWritersTest::SetUp();
        grantRight(gstrUserId, QStringLiteral("mnuPvtFitChk"));
        grantRight(gstrUserId, QStringLiteral("mnuReAssg"));
        TestDatabase::holdCodes(QStringLiteral("REGN_TYPE"), {"A"});
        TestDatabase::holdCodes(QStringLiteral("VHCLASS_CD"), {7});
    }
    QString fitDate(const QString &number)
    {
        return database->scalar("SELECT FIT_DT FROM OWNER WHERE REGN_NO = ?", {number}).toString();
    }
    // A new vehicle on 15-Jun-2024, through the writers its screens call and
    // as they call them: a car's inspection under its number (a transport
    // vehicle comes without one), its fees with the validity the fee
    // counter gives (a choice number bought with them), the clerk's entry
    // carrying the validity the register holds, and its road tax. Answers
    // the fee receipt.
    QString paidAndEntered(const QString &number, const QString &chassis, int vhClass, const QString &type,
                           bool choice)
    {
        const QDate feeDay(2024, 6, 15);
        const QString day = rt::formatDate(feeDay);
        clsRegistration::NewVehicle v;
        if (vhClass == 52) {
            v = cab(number, chassis);
        } else {
            PvtInspection p;
            p.strUser = gstrUserId;
            p.strChasisNo = chassis;
            p.strEngineNo = QStringLiteral("EN") + chassis;
            p.strACFitted = p.strAudioFitted = p.strVideoFitted = QStringLiteral("N");
            p.strVehNo = p.strRcptNo = number;
            p.StrFitnessTestDt = day;
            p.intVhClass = vhClass;
            p.intSeatCap = 5;
            p.strOfficer = QStringLiteral("1");
            p.StrPassFail = QStringLiteral("Y");
            p.strRetrofittingDtl = QStringList(10);
            EXPECT_EQ(clsFitness().updatePvtMVICheck(p), "success");
            v = newCarFees(number, chassis, QStringLiteral("KAVYA MURTHY"), day, QString(), gstrUserId);
            v.intVhClass = vhClass;
        }
        v.strRegnType = type;
        v.strFitnessValid = rt::formatDate(reg.newVehicleValidity(feeDay, feeDay, type, vhClass));
        if (choice) {
            v.strFancyNo = number;
            v.strApprovAuth = QStringLiteral("RTO");
            v.strAppDt = QStringLiteral("10-Jun-2024");
            v.intFeeCodes << 60;
            v.dblFees << 5000;
            v.dblFine << 0;
            v.strFeeFromDt << QString();
            v.strFeeUptoDt << QString();
        }
        const QString receipt = reg.updateNewVehicle(v);
        EXPECT_FALSE(receipt.startsWith(QLatin1String("Error"))) << receipt.toStdString();

        clsRegistration::OwnerDetails d = ownerDetails(number, QStringLiteral("New Owner"));
        d.strRegnDt = day;
        d.strRcptNo = receipt;
        d.strFound = QStringLiteral("|blnFoundOwner|");
        d.strDealCd = gstrUserId;
        d.strOwnerDtl[12] = type;
        d.strOwnerDtl[13] = QString::number(vhClass);
        d.strOwnerDtl[23] = chassis;
        // The entry screen shows the register's validity in a box that takes no typing.
        d.strOwnerDtl[29] = rt::formatDate(QDate::fromString(fitDate(number), Qt::ISODate));
        EXPECT_EQ(reg.updateOwnerDet(d), "success");
        EXPECT_FALSE(collectTax(number, "Q", "01-Apr-2024", "30-Jun-2024", 1000, "OFFICER", day).isEmpty());
        return receipt;
    }
    // The officer's approval on the given day: answers the number allotted.
    QString approvedOn(const QDate &day, const QString &number, const QString &receipt)
    {
        rt::Clock::setFixed(QDateTime(day, QTime(12, 0)));
        ApprovalQueue::noteShownCase(receipt, 19);
        const QString answer =
            reg.updateOwnerDetVerify(number, receipt, true, {}, gstrUserId, rt::formatDate(day));
        EXPECT_TRUE(answer.startsWith(QLatin1String("VerifySuccess-"))) << answer.toStdString();
        return answer.mid(14);
    }
};

TEST_F(RegistrationValidityTest, TheFeeStoresItAndTheApprovalMovesItWithTheRegistrationDate)
{
    const QDate approvalDay(2024, 6, 20);
    const struct
    {
        const char *what;
        const char *number;
        int vhClass;
        const char *type;
        bool choice;
        const char *stored;   // by the fee, and kept by the entry
        const char *approved; // once approved five days later
    } cases[] = {
        {"a car numbered from the series", "INSP0001", 7, "N", false, "2039-06-14", "2039-06-19"},
        {"a car under its choice number", "KA01MB0500", 7, "N", true, "2039-06-14", "2039-06-19"},
        {"an ex-army car", "INSP0003", 7, "A", false, "2029-06-14", "2029-06-19"},
        // A transport vehicle keeps the validity its fee gave it, whatever the day of its approval.
        {"a cab numbered from the series", "INSP0004", 52, "N", false, "2024-07-14", "2024-07-14"},
        {"a cab under its choice number", "KA01A 0500", 52, "N", true, "2024-07-14", "2024-07-14"},
    };
    int i = 0;
    for (const auto &c : cases) {
        rt::Clock::setFixed(TestDatabase::defaultNow());
        const QString chassis = QStringLiteral("CH%1").arg(++i);
        const QString receipt =
            paidAndEntered(QLatin1String(c.number), chassis, c.vhClass, QLatin1String(c.type), c.choice);
        EXPECT_EQ(fitDate(QLatin1String(c.number)), QLatin1String(c.stored)) << c.what;
        const QString number = approvedOn(approvalDay, QLatin1String(c.number), receipt);
        EXPECT_EQ(c.choice, number == QLatin1String(c.number)) << c.what;
        EXPECT_EQ(database->scalar("SELECT REGN_DT FROM OWNER WHERE REGN_NO = ?", {number}).toString(),
                  "2024-06-20")
            << c.what;
        EXPECT_EQ(fitDate(number), QLatin1String(c.approved)) << c.what;
    }
}

// Writers that renumber or register a vehicle without a new registration
// date leave its validity as it stands: the re-assignment of its number,
// and a backlog registration, which keeps the validity its papers give.
TEST_F(RegistrationValidityTest, ANumberReassignedOrARegistrationEnteredFromItsPapersKeepsItsValidity)
{
    const QString receipt = paidAndEntered("INSP0001", "CH1", 7, "N", false);
    const QString number = approvedOn(QDate(2024, 6, 15), "INSP0001", receipt);
    ASSERT_EQ(fitDate(number), "2039-06-14");
    const QString fee = payFees(number, {{9, 500}}, "OFFICER", "15-Jun-2024");
    const QString answer =
        reg.reAssignNumber(number, "B", fee, gstrUserId, "15-Jun-2024", "OWNER'S WISH", {});
    ASSERT_TRUE(answer.startsWith(QLatin1String("success-"))) << answer.toStdString();
    EXPECT_EQ(fitDate(answer.mid(8)), "2039-06-14");

    clsRegistration::OwnerDetails d = ownerDetails("KA01AB0900", "Owner Backlog");
    d.strRegnDt = "10-Jan-2020";
    d.strOwnerDtl[13] = "7";
    d.strOwnerDtl[23] = "CH900";
    d.strOwnerDtl[29] = "09-Jan-2035";
    const std::optional<QString> text = BacklogText::build(d);
    ASSERT_TRUE(text.has_value());
    ASSERT_EQ(
        reg.updateTempAprove("KA01AB0900", ApprovalQueue::kBacklogPurpose, *text, gstrUserId, "15-Jun-2024"),
        "success");
    std::optional<clsRegistration::OwnerDetails> entered = BacklogText::parse(*text);
    ASSERT_TRUE(entered.has_value());
    entered->strRegnNo = entered->strRcptNo = "KA01AB0900";
    entered->strDealCd = gstrUserId;
    entered->strOpDt = "15-Jun-2024";
    entered->strFromForm = "Owner Backlog";
    ApprovalQueue::noteShownCase("KA01AB0900", ApprovalQueue::kBacklogPurpose);
    ASSERT_EQ(reg.updateOwnerDet(*entered), "success");
    EXPECT_EQ(fitDate("KA01AB0900"), "2035-01-09");
}

// The writers that take a validity refuse aloud, changing nothing, any
// date the rule does not give: the fees of a new car and of a new cab whose
// passed test waits (its test's validity, not four weeks from the fee), the
// entry of a registration; a transport vehicle's registration is renewed by
// its fitness test, so its renewal fee and entry are refused; an
// alteration does not move a vehicle between a transport and a private
// class; a fitness test leaves a car's validity its registration's.
TEST_F(RegistrationValidityTest, EveryWriterRefusesAValidityTheRuleDoesNotGive)
{
    grantRight(gstrUserId, QStringLiteral("mnuComVehFitDtl"));
    const auto refusedNaming = [](const QString &answer, const QString &rule, const QString &typed) {
        return answer.startsWith(QLatin1String("Error: ")) && answer.contains(rule) &&
               answer.contains(typed + QStringLiteral(" is not taken")) &&
               answer.endsWith(QLatin1String("Nothing was saved."));
    };

    // A car inspected under its number: its fee with a validity a year on.
    PvtInspection p;
    p.strUser = gstrUserId;
    p.strChasisNo = QStringLiteral("CH1");
    p.strEngineNo = QStringLiteral("ENCH1");
    p.strACFitted = p.strAudioFitted = p.strVideoFitted = QStringLiteral("N");
    p.strVehNo = p.strRcptNo = QStringLiteral("INSP0001");
    p.StrFitnessTestDt = QStringLiteral("15-Jun-2024");
    p.intVhClass = 7;
    p.intSeatCap = 5;
    p.strOfficer = QStringLiteral("1");
    p.StrPassFail = QStringLiteral("Y");
    p.strRetrofittingDtl = QStringList(10);
    ASSERT_EQ(clsFitness().updatePvtMVICheck(p), "success");
    clsRegistration::NewVehicle car =
        newCarFees("INSP0001", "CH1", "KAVYA MURTHY", "15-Jun-2024", "15-Jun-2025", gstrUserId);
    const QString before = TestDatabase::everyRow();
    EXPECT_PRED3(
        refusedNaming, reg.updateNewVehicle(car),
        "Vehicle INSP0001 is valid up to 14-Jun-2039 by its class: fifteen years less a day from its "
        "registration on 15-Jun-2024.",
        "15-Jun-2025");
    EXPECT_EQ(TestDatabase::everyRow(), before);
    car.strFitnessValid = QStringLiteral("14-Jun-2039");
    const QString receipt = reg.updateNewVehicle(car);
    ASSERT_FALSE(receipt.startsWith(QLatin1String("Error"))) << receipt.toStdString();

    // Its entry with another validity than the register's.
    clsRegistration::OwnerDetails d = ownerDetails("INSP0001", QStringLiteral("New Owner"));
    d.strRcptNo = receipt;
    d.strFound = QStringLiteral("|blnFoundOwner|");
    d.strDealCd = gstrUserId;
    d.strOwnerDtl[13] = QStringLiteral("7");
    d.strOwnerDtl[23] = QStringLiteral("CH1");
    d.strOwnerDtl[29] = QStringLiteral("15-Jun-2025");
    EXPECT_PRED3(refusedNaming, reg.updateOwnerDet(d), "Vehicle INSP0001 is valid up to 14-Jun-2039",
                 "15-Jun-2025");
    EXPECT_EQ(fitDate("INSP0001"), "2039-06-14");
    d.strOwnerDtl[29] = QStringLiteral("14-Jun-2039");
    EXPECT_EQ(reg.updateOwnerDet(d), "success");
    // Its entry again, made a cab, or a tractor: its fees and tax were a
    // car's, and another class's validity or tax follows another rule. The
    // car is registered, then converted (a cab) or altered (a tractor, of
    // its kind).
    for (const auto &[code, road] : {std::pair{52, "then converted (the fee CONVERSION OF VEHICLE"},
                                     std::pair{20, "then altered (the fee ALTERATION OF VEHICLE"}}) {
        d.strOwnerDtl[13] = QString::number(code);
        const QString named = reg.getVhClass(code).section(QLatin1Char(':'), 0, 0).trimmed();
        const QString entered = reg.updateOwnerDet(d);
        for (const QString &told :
             {QStringLiteral("would be entered as %1,").arg(named),
              QStringLiteral("taken for MOTOR CAR at \"Fee - New Vehicle\""),
              QStringLiteral("it is registered as MOTOR CAR"), QString::fromLatin1(road)}) {
            EXPECT_TRUE(entered.contains(told)) << told.toStdString() << ": " << entered.toStdString();
        }
        EXPECT_EQ(database->scalar("SELECT VH_CLASS || ' ' || FIT_DT FROM OWNER WHERE REGN_NO = 'INSP0001'")
                      .toString(),
                  "7 2039-06-14");
    }
    d.strOwnerDtl[13] = QStringLiteral("7");

    // A new cab whose passed test (valid to 13-Jul-2024) waits for its fee.
    addPendingInspection(QStringLiteral("INSP0004"), QStringLiteral("CH4"));
    clsRegistration::NewVehicle newCab = cab(QStringLiteral("INSP0004"), QStringLiteral("CH4"));
    newCab.strFitnessValid = QStringLiteral("14-Jul-2024");
    EXPECT_PRED3(refusedNaming, reg.updateNewVehicle(newCab),
                 "Vehicle INSP0004 is valid up to 13-Jul-2024 by its class: a new transport vehicle",
                 "14-Jul-2024");
    newCab.strFitnessValid = QStringLiteral("13-Jul-2024");
    ASSERT_FALSE(reg.updateNewVehicle(newCab).startsWith(QLatin1String("Error")));
    EXPECT_EQ(fitDate("INSP0004"), "2024-07-13");

    // A registered cab: no renewal of registration, at the fee or the entry.
    addOwner(QStringLiteral("KA01A 0077"),
             {{"VH_CLASS", 52}, {"REGN_DT", "2020-01-01"}, {"FIT_DT", "2024-07-01"}, {"CHASI_NO", "CH77"}});
    const QString renewalRefusal = QStringLiteral(
        "Vehicle KA01A 0077 is a transport vehicle: its validity is its fitness, renewed by its fitness test "
        "(its FITNESS FEE at \"Fee - Registered Vehicles\"), not by a renewal of registration.");
    clsRegistrationFees::AccountPosting renewal;
    renewal.strVehNo = QStringLiteral("KA01A 0077");
    renewal.strRcptDt = QStringLiteral("15-Jun-2024");
    renewal.strUserName = gstrUserId;
    renewal.lines.intFeeCodes = {20, 0, 0, 0, 0, 0};
    renewal.lines.dblFees = {400, 0, 0, 0, 0, 0};
    renewal.dblCashAmt = 400;
    renewal.strPayMode = QStringLiteral("C");
    EXPECT_TRUE(reg.updateAccount(renewal).contains(renewalRefusal));
    EXPECT_EQ(reg.UpdateRenewalOfRegistration("R20", "KA01A 0077", {"01-Jul-2029", "S KUMAR", "14-Jun-2024"},
                                              "01-Jul-2024", gstrUserId, "15-Jun-2024", false, {}, {}, true),
              "Error: " + renewalRefusal +
                  " A renewal fee taken for it is disposed of at \"Dispose/Reject Receipt\".");

    // An alteration of the car into a cab.
    QStringList altered(22);
    altered[15] = QStringLiteral("52");
    altered[18] = QStringLiteral("LMV");
    const QString alteration =
        clsFitness().UpdateAlteration("R55", "INSP0001", altered, QStringList(4), QStringList(4),
                                      QStringList(10), gstrUserId, "15-Jun-2024", false, {}, {}, true);
    EXPECT_TRUE(alteration.contains(QStringLiteral("that is a conversion"))) << alteration.toStdString();

    // A fitness test: the cab's validity is its test's, the car's its registration's.
    for (const auto &[number, chassis] : {std::pair{"KA01A 0077", "CH77"}, {"INSP0001", "CH1"}}) {
        FitnessInspection test = passedTest(QLatin1String(number), QLatin1String(number));
        test.strChasisNo = QLatin1String(chassis);
        EXPECT_EQ(clsFitness().updateFitnessBacklog(test), "success") << number;
    }
    EXPECT_EQ(fitDate("KA01A 0077"), "2024-07-30"); // tested before its fitness of 01-Jul-2024 ran out
    EXPECT_EQ(fitDate("INSP0001"), "2039-06-14");
}

// An office where an earlier release stored cars as valid four weeks from
// their registration: the upgrade gives each car never renewed the validity
// of its registration (an ex-army car's five years) and names it in the
// office's notes; a taxi's fitness, a car renewed, an inspection not paid
// for and a car stored aright stay; a second run changes nothing.
TEST_F(RegistrationValidityTest, AnUpgradeGivesCarsStoredAsValidForFourWeeksTheirRegistrationsValidity)
{
    const auto owner = [](const char *number, int vhClass, const char *type, const char *validity,
                          const char *receipt) {
        addOwner(QLatin1String(number), {{"VH_CLASS", vhClass},
                                         {"REGN_TYPE", QLatin1String(type)},
                                         {"REGN_DT", "2023-05-10"},
                                         {"FIT_DT", QLatin1String(validity)},
                                         {"RCPT_NO", QLatin1String(receipt)}});
    };
    owner("KA01MB0001", 7, "N", "2023-06-08", "R1");
    owner("KA01MB0002", 7, "A", "2023-06-08", "R2");
    owner("KA01A 0003", 52, "N", "2023-06-08", "R3");
    owner("KA01MB0004", 7, "N", "2023-06-08", "R4");
    insertRow("PVT_RE_REGN", {{"REGN_NO", "KA01MB0004"}, {"NEW_FIT_DT", "2023-06-08"}, {"RECP_NO", "R44"}});
    owner("INSP0005", 7, "N", "2023-06-08", "INSP0005");
    owner("KA01MB0006", 7, "N", "2038-05-09", "R6");
    const auto step = [] {
        for (const dbtexts::Migration &m : dbtexts::migrations())
            if (QLatin1String(m.name).startsWith(QLatin1String("0110_")))
                return OfficeSchema::runMigration(gCnn, m);
        ADD_FAILURE() << "no step 0110";
        return QStringList();
    };
    const QStringList notes = step();
    EXPECT_EQ(notes.mid(1),
              (QStringList{"Registration No KA01MB0001, registered on 10-May-2023: stored as valid up to "
                           "08-Jun-2023, it is valid up to 09-May-2038.",
                           "Registration No KA01MB0002, registered on 10-May-2023: stored as valid up to "
                           "08-Jun-2023, it is valid up to 09-May-2028."}))
        << notes.join('|').toStdString();
    for (const auto &[number, validity] : {std::pair{"KA01MB0001", "2038-05-09"},
                                           {"KA01MB0002", "2028-05-09"},
                                           {"KA01A 0003", "2023-06-08"},
                                           {"KA01MB0004", "2023-06-08"},
                                           {"INSP0005", "2023-06-08"},
                                           {"KA01MB0006", "2038-05-09"}})
        EXPECT_EQ(fitDate(QLatin1String(number)), QLatin1String(validity)) << number;
    const QString after = TestDatabase::everyRow();
    EXPECT_TRUE(step().isEmpty());
    EXPECT_EQ(TestDatabase::everyRow(), after);
}

TEST(RegistrationValidityRule, FifteenYearsLessADayFiveForAnExArmyCarOneForAHigherClass)
{
    const struct
    {
        QDate registered;
        const char *type;
        int vhClass;
        QDate expected;
    } cases[] = {
        {QDate(2024, 6, 15), "N", 7, QDate(2039, 6, 14)},
        {QDate(2024, 2, 29), "N", 7, QDate(2039, 2, 27)}, // the 28th of February, less a day
        {QDate(2024, 1, 31), "I", 7, QDate(2039, 1, 30)},
        {QDate(2024, 6, 15), "A", 7, QDate(2029, 6, 14)},
        {QDate(2024, 6, 15), "a", 50, QDate(2029, 6, 14)},
        {QDate(2024, 6, 15), "A", 160, QDate(2025, 6, 14)},
        {QDate(2024, 6, 15), "N", 160, QDate(2039, 6, 14)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(clsRegistration::registrationValidity(c.registered, QLatin1String(c.type), c.vhClass),
                  c.expected)
            << c.type << c.vhClass;
}

} // namespace
