// The road tax of vehicles this office registers, each step through the
// writers the counters use: the new registration's fee, its tax, the clerk's
// entry and the officer's approval.
#include "../register/RegisterWritersFixture.h"
#include "ScreenTest.h"

#include "common/globals.h"
#include "register/clsRegistration.h"
#include "roadtax/TemporaryRegistration.h"
#include "roadtax/forms/frmRoadTax.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxLedgerRecords.h"

#include "platform/report/Output.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <optional>

namespace {

// The demo office, its cashier at an open tax counter. Vehicles are goods
// carriers (class 103, quarterly tax) registered on 1-May-2024 under a
// provisional number of their own.
class TemporaryRegistrationTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        database = std::make_unique<TestDatabase>(true);
        gstrStateCd = QStringLiteral("KA");
        gintRtoCd = 1;
        asCashier();
        gblnTaxCounterOpen = true;
        rt::Clock::setFixed(QDateTime(QDate(2024, 5, 1), QTime(11, 0)));
        TestDatabase::openCounters(QStringLiteral("CASHIER"));
        // The body type the program takes as a bare chassis, among the office's body types.
        TestDatabase::holdCodes(QStringLiteral("BD_TYPE"), {"BR1"});
        capture.emplace(printouts.path());
    }
    void TearDown() override
    {
        capture.reset();
        rt::Clock::setFixed(TestDatabase::defaultNow());
        gstrUserId.clear();
        gblnTaxCounterOpen = false;
        DatabaseTest::TearDown();
    }
    static void asCashier() { gstrUserId = QStringLiteral("CASHIER"); }
    static QString today() { return rt::formatDate(rt::Clock::today()); }

    // The new-vehicle counter's fee save: the fee receipt.
    QString payFee(const QString &provisional)
    {
        clsRegistration::NewVehicle v;
        v.strVehNo = provisional;
        v.strRcptDt = today();
        v.strChasiNo = QStringLiteral("CH") + provisional.right(4);
        v.strRegnType = QStringLiteral("N");
        v.strRegDate = today();
        v.strFitnessValid = rt::formatDate(rt::Clock::today().addDays(29));
        v.strFitCatg = QStringLiteral("HGV");
        v.intVhClass = 103;
        v.strOName = QStringLiteral("RAJU LOGISTICS");
        v.intSeatCap = 3;
        v.dblUnLdWt = 5600;
        v.dblLdWt = 16200;
        v.strHypoCd = QStringLiteral("N");
        v.strUserName = gstrUserId;
        v.intFeeCodes = {19, 99};
        v.dblFees = {1500, 50};
        v.dblFine = {0, 0};
        v.strFeeFromDt = {QString(), QString()};
        v.strFeeUptoDt = {QString(), QString()};
        v.strPvtCommercial = QStringLiteral("CM");
        v.strPayMode = QStringLiteral("C");
        const QString receipt = registration.updateNewVehicle(v);
        EXPECT_FALSE(receipt.startsWith(QLatin1String("Error"))) << receipt.toStdString();
        return receipt;
    }
    // A quarter's road tax from the given day, in cash, at the tax counter's writer.
    QString payQuarter(const QString &number, const QDate &from)
    {
        tax::CollectionLine line;
        line.regNo = number;
        line.purCd = 58;
        line.taxMode = QStringLiteral("Q");
        line.fromDate = rt::formatDate(from);
        line.uptoDate = rt::formatDate(from.addMonths(3).addDays(-1));
        line.tax = 3000;
        line.cashAmt = 3000;
        const QString answer = ClsTaxSlab().UpdateRoadTax({tax::formatCollectionLine(line)}, today(),
                                                          gstrUserId, QStringLiteral("C"), {}, {});
        EXPECT_FALSE(answer.startsWith(QLatin1String("Error"))) << answer.toStdString();
        return tax::parseReceiptList(answer).value(0);
    }
    // The clerk's entry of the new registration, with the body type given.
    void enter(const QString &number, const QString &receipt, const QString &body)
    {
        clsRegistration::OwnerDetails d = ownerDetails(number, QStringLiteral("New Owner"));
        d.strRcptNo = receipt;
        d.strFound = QStringLiteral("|blnFoundOwner|");
        d.strRegnDt = today();
        d.strOpDt = today();
        d.strOwnerDtl[13] = QStringLiteral("103");
        d.strOwnerDtl[49] = QStringLiteral("HGV"); // the category its class lists
        d.strOwnerDtl[18] = QStringLiteral("3");
        d.strOwnerDtl[20] = QStringLiteral("5600");
        d.strOwnerDtl[21] = QStringLiteral("16200");
        d.strOwnerDtl[23] = QStringLiteral("CH") + number.right(4);
        d.strOwnerDtl[25] = body;
        d.strOwnerDtl[32] = QStringLiteral("Q");
        d.strOwnerDtl[34] = QStringLiteral("CM");
        // The fitness validity the screen shows: the one its fee stored.
        d.strOwnerDtl[29] = rt::formatDate(clsRegistration::validityOf(number).proposed());
        // At the demo office's clerk's desk, who enters new registrations.
        gstrUserId = QStringLiteral("CLERK");
        const QString answer = registration.updateOwnerDet(d);
        asCashier();
        ASSERT_EQ(answer, "success");
    }
    // The officer's decision: the allotted number after an approval.
    QString decide(const QString &number, const QString &receipt, bool approve)
    {
        gstrUserId = QStringLiteral("OFFICER");
        ApprovalQueue::noteShownCase(receipt, 19);
        const QString answer = registration.updateOwnerDetVerify(
            number, receipt, approve, approve ? QString() : QStringLiteral("PHOTO"), gstrUserId, today());
        asCashier();
        EXPECT_TRUE(answer.startsWith(QLatin1String("VerifySuccess-"))) << answer.toStdString();
        return answer.mid(14);
    }
    // A carrier registered here under its provisional number: entered, and
    // paid for as many quarters as given.
    QString registered(const QString &provisional, const QString &body, int quarters)
    {
        const QString receipt = payFee(provisional);
        enter(provisional, receipt, body);
        for (int q = 0; q < quarters; ++q)
            payQuarter(provisional, QDate(2024, 5, 1).addMonths(3 * q));
        return receipt;
    }
    static QString refusalOf(const QString &number)
    {
        return roadtax::temporaryRegistrationRefusal(roadtax::temporaryRegistration(number));
    }

    clsRegistration registration;
    ui::ScriptedMessages messages;
    QTemporaryDir printouts;
    std::optional<report::OutputCapture> capture;
};

TEST_F(TemporaryRegistrationTest, OnlyABareChassisPaysAgainOnItsTemporaryRegistrationAndThreeTimesAtMost)
{
    struct Case
    {
        const char *provisional;
        const char *body;
        int quarters;
        const char *decision; // "" waiting, "Y" approved, "N" disapproved
        const char *refusal;
    };
    const Case cases[]{
        {"NEW   7001", "OPN", 0, "", ""},
        {"NEW   7002", "OPN", 1, "", "Tax is applicable with Bare Chassis body type only"},
        {"NEW   7003", "OPN", 1, "N", "Tax is applicable with Bare Chassis body type only"},
        {"NEW   7004", "OPN", 2, "Y", ""},
        {"NEW   7005", "BR1", 2, "", ""},
        {"NEW   7006", "BR1", 3, "", "Max. 3 times are allowed."},
        {"NEW   7007", "BR1", 3, "Y", ""},
    };
    for (const Case &c : cases) {
        const QString provisional = QLatin1String(c.provisional);
        const QString receipt = registered(provisional, QLatin1String(c.body), c.quarters);
        QString number = provisional;
        if (*c.decision) {
            const QString allotted =
                decide(provisional, receipt, QLatin1String(c.decision) == QLatin1String("Y"));
            if (!allotted.isEmpty())
                number = allotted;
        }
        EXPECT_EQ(refusalOf(number), QLatin1String(c.refusal)) << c.provisional;
    }
    // The demo office's registered bus, its fitness approved and its tax paid,
    // a vehicle known only from the backlog, and two cars entered from the
    // backlog with the fee of their first registration on record beside
    // their tax receipts: the register holds them registered.
    EXPECT_EQ(refusalOf(QStringLiteral("KA01MB2002")), "");
    EXPECT_EQ(refusalOf(QStringLiteral("KA01  2002")), "");
    EXPECT_EQ(refusalOf(QStringLiteral("KA01HS4301")), "");
    EXPECT_EQ(refusalOf(QStringLiteral("KA01AB4401")), "");
}

// Registration No: the carrier's first quarter is paid on its provisional
// number; a second is refused until the officer approves it; numbered, it
// pays its next quarter at the counter as it falls due.
TEST_F(TemporaryRegistrationTest, ACarrierRegisteredHerePaysItsNextQuarterOnceItIsNumbered)
{
    const QString receipt = registered(QStringLiteral("NEW   7011"), QStringLiteral("OPN"), 1);
    rt::Clock::setFixed(QDateTime(QDate(2024, 6, 15), QTime(11, 0)));
    TestDatabase::openCounters(QStringLiteral("CASHIER")); // that day begun as every morning
    {
        frmRoadTax screen;
        screen.show();
        screen.txtReceiptNo->setText(receipt);
        screen.validateControl(screen.txtReceiptNo);
        EXPECT_EQ(messages.texts(), QStringList{"Tax is applicable with Bare Chassis body type only"});
        EXPECT_EQ(screen.txtReceiptNo->text(), "") << "the screen is cleared";
        EXPECT_EQ(screen.txtNetTotal->text().toDouble(), 0);
        EXPECT_FALSE(screen.btnSave->isEnabled());
    }
    const QString number = decide(QStringLiteral("NEW   7011"), receipt, true);
    ASSERT_EQ(number.size(), 10);

    messages.clear();
    frmRoadTax screen;
    screen.show();
    screen.cboMainLabel->setCurrentIndex(0);
    screen.txtRegNoPrefix->setText(number.left(6).trimmed());
    screen.txtRegNo->setText(number.right(4));
    ASSERT_TRUE(screen.validateControl(screen.txtRegNo)) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(screen.cboTaxMode->currentText(), "Quarterly");
    EXPECT_EQ(screen.txtDateFm->text(), "01-Aug-2024");
    const double due = screen.txtNetTotal->text().toDouble();
    ASSERT_GT(due, 0);
    messages.answer(ui::Answer::Yes); // save
    messages.answer(ui::Answer::Yes); // paper set
    screen.btnSave_Click();
    EXPECT_EQ(database
                  ->scalar("SELECT COUNT(*) FROM RD_TAX WHERE R_REG_NO = ? AND TAX_FROM = '2024-08-01' AND "
                           "RECP_DT = '2024-06-15'",
                           {number})
                  .toInt(),
              1)
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(
        database->scalar("SELECT COUNT(DISTINCT RECP_NO) FROM RD_TAX WHERE R_REG_NO = ?", {number}).toInt(),
        2)
        << "the quarter paid on the provisional number went with the number";
    EXPECT_EQ(capture->jobs().size(), 1);
}

} // namespace
