// Every judge of a vehicle's road tax paid gives one answer for one vehicle:
// the road-tax counter's from date, the check of tax paid, the renewal, the
// approval's arrears refusal, the defaulter list, the statement's "paid up
// to" and the certificate, over vehicles never cleared (exempted today or
// not), paid ahead and then converted, altered in colour only or in a
// criterion of their class, and on life-time tax. The figures are worked out
// by hand from the dates below.
#include "CounterWriters.h"
#include "DemoOfficeFixture.h"
#include "TestDatabase.h"
#include "common/Main.h"
#include "common/globals.h"
#include "fitness/clsFitness.h"
#include "printing/Certificates.h"
#include "register/clsRegistration.h"
#include "register/fees/clsRegistrationFees.h"
#include "register/postreg/TaxStartsAfresh.h"
#include "register/queue/ApprovalQueue.h"
#include "register/vehicle/TaxPaidUpTo.h"
#include "register/vehicle/clsCheck.h"
#include "roadtax/forms/frmRoadTax.h"
#include "taxengine/ClsTaxSlab.h"

#include "platform/db/Connection.h"
#include "platform/report/Output.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <functional>
#include <ostream>

static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

const QString kToday = QStringLiteral("15-Jun-2024");

// What each judge reads of one vehicle today.
struct Reading
{
    QString counterFrom;    // the counter's from date, or its refusal
    bool clear = false;     // clsCheck::chkTaxClear
    bool renewed = false;   // the renewal writer's validity has no refusal
    bool waits = false;     // an approval that starts the tax afresh today waits for arrears
    bool defaulter = false; // listed by the search's tax defaulters
    QString paidUpTo;       // "paid up to" of the statement, the certificate and the NOC
    bool certified = false; // the certificate prints (its tax check passes)
    bool operator==(const Reading &) const = default;
};

std::ostream &operator<<(std::ostream &os, const Reading &r)
{
    return os << "{from " << r.counterFrom.toStdString() << ", clear " << r.clear << ", renewed " << r.renewed
              << ", waits " << r.waits << ", defaulter " << r.defaulter << ", paid up to "
              << r.paidUpTo.toStdString() << ", certified " << r.certified << "}";
}

// The demo office's masters on 15-Jun-2024, the cashier's counters open;
// each case's vehicle is added to the register with valid insurance.
class TaxPaidJudgesTest : public DemoOfficeTest
{
protected:
    void SetUp() override
    {
        DemoOfficeTest::SetUp();
        TestDatabase::openCounters(QStringLiteral("CASHIER"));
        gblnTaxCounterOpen = true;
        capture.emplace(printouts.path());
    }
    void TearDown() override
    {
        capture.reset();
        gblnTaxCounterOpen = false;
        DemoOfficeTest::TearDown();
    }

    // A vehicle in the register: its class, tax option, registration and
    // purchase days, seats and category.
    void registered(const QString &regnNo, int vhClass, const char *option, const QDate &regnDt,
                    const QDate &purchaseDt, const QString &category)
    {
        database->exec(
            "INSERT INTO OWNER (STATE_CD, RTO_CD, REGN_NO, REGN_DT, PURCHASE_DT, O_NAME, OWNER_CD, VH_CLASS, "
            "VCH_CATG, HP, SEAT_CAP, STAND_CAP, UNLD_WT, LD_WT, FUEL, CHASI_NO, COLOR, TAX_OPT, ATAX_OPT, "
            "PVT_COM, SALE_AMT, RCPT_NO, FIT_DT, HYPO_CD) VALUES ('KA', 1, ?, ?, ?, 'OWNER', 1, ?, ?, '9', "
            "3, "
            "0, 400, 700, 2, ?, 'WHITE', ?, 'N', ?, 300000, ?, '2030-01-01', 'N')",
            {regnNo, regnDt, purchaseDt, vhClass, category, QStringLiteral("CH") + regnNo,
             QString::fromLatin1(option), vhClass > 50 ? QStringLiteral("CM") : QStringLiteral("PV"),
             QStringLiteral("R") + regnNo});
        database->exec("INSERT INTO VEHINS (STATE_CD, RTO_CD, REGN_NO, CO_CD, INS_TY, CN_NO, INS_FR, INS_TO) "
                       "VALUES ('KA', 1, ?, 'NI', 1, 'CN', '2024-01-01', '2024-12-31')",
                       {regnNo});
    }
    // A service of the vehicle: its fee taken, the clerk's entry, the
    // officer's approval (answered as the writer answers it).
    QString service(const QString &regnNo, int purCd,
                    const std::function<QString(const QString &receipt, bool decide)> &writer)
    {
        const QString receipt = payFees(regnNo, {{purCd, 500}}, QStringLiteral("CASHIER"));
        gstrUserId = QStringLiteral("CLERK");
        EXPECT_EQ(writer(receipt, false), "success");
        gstrUserId = QStringLiteral("OFFICER");
        ApprovalQueue::noteShownCase(receipt, purCd);
        lastReceipt = receipt;
        return writer(receipt, true);
    }
    QString convertToACar(const QString &regnNo)
    {
        return service(regnNo, 49, [&](const QString &r, bool decide) {
            return clsRegistration().UpdateConversion(r, regnNo, gstrUserId, kToday, 7, "LMV", "14-Jun-2039",
                                                      "Y", decide, decide ? "Y" : QString(), {}, !decide);
        });
    }
    // An alteration of the auto: its colour, and its seats when given.
    QString alter(const QString &regnNo, const QString &colour, const QString &seats)
    {
        QStringList particulars(22, QString());
        particulars[2] = seats;
        particulars[4] = colour;
        particulars[15] = QStringLiteral("51");
        particulars[18] = autoCategory();
        return service(regnNo, 55, [&](const QString &r, bool decide) {
            return clsFitness().UpdateAlteration(r, regnNo, particulars, QStringList(4, QString()),
                                                 QStringList(4, QString()), QStringList(10, QString()),
                                                 gstrUserId, kToday, decide, decide ? "Y" : QString(), {},
                                                 !decide);
        });
    }
    QString autoCategory()
    {
        return database->scalar("SELECT VCH_CATG FROM OWNER WHERE REGN_NO = 'KA01TX2001'").toString();
    }

    // Every judge of the vehicle, today.
    Reading read(const QString &regnNo)
    {
        Reading r;
        const QDate today = Main::serverDate();
        {
            ui::ScriptedMessages messages;
            for (int i = 0; i < 6; ++i)
                messages.answer(ui::Answer::Yes); // advance tax: take it
            frmRoadTax counter(nullptr, false);
            counter.show();
            counter.cboMainLabel->setCurrentIndex(0);
            counter.txtRegNoPrefix->setText(regnNo.left(6));
            counter.txtRegNo->setText(regnNo.right(4));
            r.counterFrom =
                counter.validateControl(counter.txtRegNo) ? counter.txtDateFm->text() : messages.lastText();
            counterMessages = messages.texts();
        }
        r.clear = clsCheck().chkTaxClear(regnNo, kToday);
        r.renewed = clsRegistration().renewalValidity(regnNo).refusal.isEmpty();
        {
            db::Transaction tried(gCnn);
            r.waits = !TaxStartsAfresh::apply(regnNo, QStringLiteral("X1"), today,
                                              QStringLiteral("conversion"), 49, nullptr)
                           .isEmpty();
        }
        for (db::Recordset rs =
                 clsRegistration().SearchRegistrationDetails(clsRegistration::SearchList::TaxDefaulters, {});
             !rs.eof(); rs.moveNext())
            r.defaulter = r.defaulter || rs.text(QStringLiteral("REGN_NO")).trimmed() == regnNo;
        r.paidUpTo = TaxPaidUpTo::shown(TaxPaidUpTo::of(regnNo));
        {
            ui::ScriptedMessages messages;
            const qsizetype before = capture->jobs().size();
            Print::printRC(regnNo, QStringLiteral("X9999"), 29, QStringLiteral("Duplicate RC"), {});
            r.certified = capture->jobs().size() > before;
            if (!r.certified) {
                EXPECT_TRUE(messages.texts().contains(QStringLiteral("The vehicle has not paid tax as yet.")))
                    << messages.texts().join('|').toStdString();
            }
        }
        return r;
    }

    QTemporaryDir printouts;
    std::optional<report::OutputCapture> capture;
    QStringList counterMessages;
    QString lastReceipt;
};

} // namespace

TEST_F(TaxPaidJudgesTest, EveryJudgeOfTaxPaidReadsOneVehicleAlike)
{
    const QString autos = autoCategory();
    ASSERT_FALSE(autos.isEmpty());
    // A car on yearly tax registered 15-Jan-2020, bought 10-Jan-2020 (within
    // the week allowed, so it owes from its registration), never cleared.
    const Reading neverCleared{"15-Jan-2020", false, false, true, true, "", false};
    // An auto on quarterly tax, registered and bought 01-Apr-2024, paid
    // 01-Apr-2024 to 30-Sep-2024 this morning; a service approved today that
    // starts its tax afresh settles it up to yesterday (14-Jun-2024).
    const Reading startedAfresh{"15-Jun-2024", false, false, false, true, "14-Jun-2024", false};
    const Reading paidAhead{"01-Oct-2024", true, true, false, false, "30-Sep-2024", true};
    const struct Case
    {
        const char *name;
        const char *number;
        std::function<void(const QString &)> make;
        Reading expected;
    } cases[]{
        {"never cleared", "KA01JG0001",
         [&](const QString &v) {
             registered(v, 7, "Y", {2020, 1, 15}, {2020, 1, 10}, "LMV");
         },
         neverCleared},
        {"never cleared, exempted today (from 01-Jun-2024, open)", "KA01JG0002",
         [&](const QString &v) {
             registered(v, 7, "Y", {2020, 1, 15}, {2020, 1, 10}, "LMV");
             TestDatabase::actAsTaxOfficer(QStringLiteral("ADMIN"));
             QString refusal;
             ASSERT_EQ(ClsTaxSlab().insertTaxExemp(v, "01-Jun-2024", {}, "COMMISSIONER", "EX1", "01-Jun-2024",
                                                   "", "ADMIN", kToday, &refusal),
                       1)
                 << refusal.toStdString();
         },
         neverCleared},
        // Without a purchase date its first tax day cannot be told: today's
        // exemption says nothing of the days before, and the counter asks
        // the day its tax is pending from (today proposed).
        {"never cleared, no purchase date, exempted today (from 01-Jun-2024, open)",
         "KA01JG0007",
         [&](const QString &v) {
             registered(v, 7, "Y", {2020, 1, 15}, {2020, 1, 10}, "LMV");
             database->exec("UPDATE OWNER SET PURCHASE_DT = NULL WHERE REGN_NO = ?", {v});
             TestDatabase::actAsTaxOfficer(QStringLiteral("ADMIN"));
             QString refusal;
             ASSERT_EQ(ClsTaxSlab().insertTaxExemp(v, "01-Jun-2024", {}, "COMMISSIONER", "EX1", "01-Jun-2024",
                                                   "", "ADMIN", kToday, &refusal),
                       1)
                 << refusal.toStdString();
         },
         {"15-Jun-2024", false, false, true, true, "", false}},
        {"paid ahead, then converted to a car on yearly tax", "KA01JG0003",
         [&](const QString &v) {
             registered(v, 51, "Q", {2024, 4, 1}, {2024, 4, 1}, autos);
             collectTax(v, "Q", "01-Apr-2024", "30-Sep-2024", 600, "CASHIER", kToday);
             gstrUserId = QStringLiteral("OFFICER");
             // The officer is told what the approval ends, before he approves.
             EXPECT_EQ(TaxStartsAfresh::endedByApproval(v, Main::serverDate()),
                       "Tax paid up to 30-Sep-2024 under the old class ends with this approval; it is not "
                       "credited.");
             ASSERT_EQ(convertToACar(v), "VerifySuccess");
         },
         startedAfresh},
        {"paid ahead, altered in colour only", "KA01JG0004",
         [&](const QString &v) {
             registered(v, 51, "Q", {2024, 4, 1}, {2024, 4, 1}, autos);
             collectTax(v, "Q", "01-Apr-2024", "30-Sep-2024", 600, "CASHIER", kToday);
             ASSERT_EQ(alter(v, "RED", {}), "VerifySuccess");
         },
         paidAhead},
        {"paid ahead, altered in its seats (a criterion of class 51) and colour", "KA01JG0005",
         [&](const QString &v) {
             registered(v, 51, "Q", {2024, 4, 1}, {2024, 4, 1}, autos);
             collectTax(v, "Q", "01-Apr-2024", "30-Sep-2024", 600, "CASHIER", kToday);
             ASSERT_EQ(alter(v, "RED", "4"), "VerifySuccess");
         },
         startedAfresh},
        {"on life-time tax, paid",
         "KA01JG0006",
         [&](const QString &v) {
             registered(v, 7, "L", {2024, 6, 1}, {2024, 6, 1}, "LMV");
             collectTax(v, "L", "01-Jun-2024", "30-Jun-2024", 39000, "CASHIER", kToday);
         },
         {"Vehicle KA01JG0006 has already paid Life Time Tax.", true, true, false, false, "Life Time", true}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString vehicle = QLatin1String(c.number);
        c.make(vehicle);
        if (::testing::Test::HasFatalFailure())
            return;
        TestDatabase::openCounters(QStringLiteral("CASHIER"));
        EXPECT_EQ(read(vehicle), c.expected);
        // The cashier is told what a new start ended; a payment it voided is
        // never quoted as paid today.
        const bool afresh = c.expected.paidUpTo == QLatin1String("14-Jun-2024");
        EXPECT_EQ(counterMessages.contains(
                      QStringLiteral(
                          "Tax paid up to 30-Sep-2024 under the old class ended with the %1 approved on "
                          "15-Jun-2024 "
                          "(receipt %2); it is not credited: the tax of the vehicle as it is now is due from "
                          "15-Jun-2024.")
                          .arg(vehicle.endsWith('3') ? "conversion" : "alteration", lastReceipt)),
                  afresh)
            << counterMessages.join('|').toStdString();
        for (const QString &text : std::as_const(counterMessages))
            EXPECT_FALSE(text.startsWith(QLatin1String("This Vehicle has already paid tax today")))
                << text.toStdString();
    }
}

// The tax an approval that started the road tax afresh judged the vehicle's
// arrears on stays paid: every writer that cancels a tax receipt (or moves
// it to another vehicle) refuses it, naming the approval, so the new start
// never settles the days the receipt paid. A receipt of the new tax, taken
// after the approval, is cancelled as any other.
TEST_F(TaxPaidJudgesTest, TaxAnApprovalReliedOnIsNeverCancelled)
{
    const QString autos = autoCategory();
    const struct Writer
    {
        const char *name;
        std::function<QString(const QString &receipt, const QString &vehicle)> cancel;
    } writers[]{
        {"the receipt cancellation screen's check",
         [](const QString &r, const QString &) { return clsRegistrationFees::usedRefusal(r); }},
        {"the receipt cancellation",
         [](const QString &r, const QString &v) {
             return clsRegistrationFees().cancelReceipt(r, v, "WRONG", false, false, kToday, "CASHIER");
         }},
        {"the tax receipt cancellation",
         [](const QString &r, const QString &) {
             return ClsTaxSlab().DeleteTaxReceipt("'" + r + "'", "", "WRONG", kToday, "CASHIER", true);
         }},
        {"the tax receipt correction",
         [](const QString &r, const QString &) {
             return ClsTaxSlab().CorrectTaxReceipt(r, "KA01JG0999", "WRONG", kToday, "CASHIER");
         }},
    };
    int serial = 100;
    for (const Writer &w : writers)
        for (const bool conversion : {true, false}) {
            SCOPED_TRACE(std::string(w.name) + (conversion ? ", conversion" : ", alteration of the seats"));
            const QString v = QStringLiteral("KA01JG%1").arg(++serial, 4, 10, QLatin1Char('0'));
            registered(v, 51, "Q", {2020, 1, 15}, {2020, 1, 15}, autos);
            TestDatabase::openCounters(QStringLiteral("CASHIER"));
            const QString arrears = collectTax(v, "Q", "15-Jan-2020", "14-Jul-2024", 9000, "CASHIER", kToday);
            ASSERT_FALSE(arrears.isEmpty());
            ASSERT_EQ(conversion ? convertToACar(v) : alter(v, "RED", "4"), "VerifySuccess");
            TestDatabase::openCounters(QStringLiteral("CASHIER"),
                                       {QStringLiteral("mnuRcptCancel"), QStringLiteral("mnuCorrectTax")});
            gstrUserId = QStringLiteral("CASHIER");
            EXPECT_TRUE(
                w.cancel(arrears, v)
                    .contains(
                        QStringLiteral(
                            "The %1 approved on 15-Jun-2024 (receipt %2) relied on the road tax of Receipt "
                            "No %3, You can not Cancel this Receipt.")
                            .arg(conversion ? "conversion" : "alteration", lastReceipt, arrears)));
            EXPECT_EQ(
                database
                    ->scalar("SELECT COUNT(*) FROM RD_TAX WHERE RECP_NO = ? AND R_REG_NO = ?", {arrears, v})
                    .toInt(),
                1);
            EXPECT_EQ(TaxPaidUpTo::shown(TaxPaidUpTo::of(v)), "14-Jun-2024");
        }
    // The new class's tax, taken after the conversion, goes as any receipt.
    const QString v = QStringLiteral("KA01JG0199");
    registered(v, 51, "Q", {2020, 1, 15}, {2020, 1, 15}, autos);
    TestDatabase::openCounters(QStringLiteral("CASHIER"));
    ASSERT_FALSE(collectTax(v, "Q", "15-Jan-2020", "14-Jul-2024", 9000, "CASHIER", kToday).isEmpty());
    ASSERT_EQ(convertToACar(v), "VerifySuccess");
    TestDatabase::openCounters(QStringLiteral("CASHIER"), {QStringLiteral("mnuRcptCancel")});
    const QString newTax = collectTax(v, "Y", "15-Jun-2024", "31-Mar-2025", 400, "CASHIER", kToday);
    ASSERT_FALSE(newTax.isEmpty());
    gstrUserId = QStringLiteral("CASHIER");
    EXPECT_EQ(clsRegistrationFees::usedRefusal(newTax), "");
    EXPECT_EQ(ClsTaxSlab().DeleteTaxReceipt("'" + newTax + "'", "", "WRONG", kToday, "CASHIER", true),
              "success");
}

// A vehicle converted twice: the counter names what the latest conversion
// ended (the auto's quarter paid after the first), not the life-time tax
// the first conversion had ended already.
TEST_F(TaxPaidJudgesTest, CounterNamesWhatTheLatestConversionEnded)
{
    const QString v = QStringLiteral("KA01JG0102");
    const QString autos = autoCategory();
    registered(v, 7, "L", {2024, 6, 1}, {2024, 6, 1}, "LMV");
    ASSERT_FALSE(collectTax(v, "L", "01-Jun-2024", "30-Jun-2024", 39000, "CASHIER", kToday).isEmpty());
    ASSERT_EQ(service(v, 49,
                      [&](const QString &r, bool decide) {
                          return clsRegistration().UpdateConversion(r, v, gstrUserId, kToday, 51, autos,
                                                                    "14-Jun-2039", "Q", decide,
                                                                    decide ? "Y" : QString(), {}, !decide);
                      }),
              "VerifySuccess");
    TestDatabase::openCounters(QStringLiteral("CASHIER"));
    ASSERT_FALSE(collectTax(v, "Q", "15-Jun-2024", "14-Sep-2024", 600, "CASHIER", kToday).isEmpty());
    gstrUserId = QStringLiteral("OFFICER");
    EXPECT_EQ(TaxStartsAfresh::endedByApproval(v, Main::serverDate()),
              "Tax paid up to 14-Sep-2024 under the old class ends with this approval; it is not credited.");
    ASSERT_EQ(convertToACar(v), "VerifySuccess");
    TestDatabase::openCounters(QStringLiteral("CASHIER"));
    const QString told =
        QStringLiteral("Tax paid up to 14-Sep-2024 under the old class ended with the conversion "
                       "approved on 15-Jun-2024 (receipt %1); it is not credited: the tax of "
                       "the vehicle as it is now is due from 15-Jun-2024.")
            .arg(lastReceipt);
    EXPECT_EQ(TaxStartsAfresh::endedNotice(v), told);
    EXPECT_EQ(read(v).counterFrom, "15-Jun-2024");
    EXPECT_TRUE(counterMessages.contains(told)) << counterMessages.join('|').toStdString();
}
