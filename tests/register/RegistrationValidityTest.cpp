// The validity a new registration gives a vehicle, through every writer that
// stores it: a car's registration runs fifteen years less a day from the day
// it is registered (an ex-army car five), stored with its fees and moved with
// the registration date when the approval moves it; a transport vehicle's
// validity is its fitness, as the fee and the approval give it.
#include "RegisterWritersFixture.h"
#include "fitness/PvtInspection.h"
#include "fitness/clsFitness.h"
#include "register/queue/BacklogText.h"

#include "platform/runtime/Dates.h"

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
        {"a cab numbered from the series", "INSP0004", 52, "N", false, "2024-07-14", "2024-07-19"},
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
