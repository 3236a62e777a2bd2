// Every judge of a vehicle's road tax paid gives one answer for one vehicle:
// the road-tax counter's from date, the check of tax paid, the renewal, the
// approval's arrears refusal, the defaulter list, the statement's "paid up
// to" and the certificate, over vehicles never cleared (exempted today or
// not), paid ahead and then converted, altered in colour only or in a
// criterion of their class, and on life-time tax. The figures are worked out
// by hand from the dates below.
#include "CounterWriters.h"
#include "DemoOfficeFixture.h"
#include "PdfText.h"
#include "QtPrinters.h"
#include "TestDatabase.h"
#include "common/Main.h"
#include "common/globals.h"
#include "fitness/clsFitness.h"
#include "printing/CertificateItems.h"
#include "printing/Certificates.h"
#include "printing/TaxReceipt.h"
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
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <functional>
#include <ostream>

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
                    const std::function<QString(const QString &receipt, bool decide)> &writer,
                    const QString &day = kToday)
    {
        const QString receipt = payFees(regnNo, {{purCd, 500}}, QStringLiteral("CASHIER"), day);
        gstrUserId = QStringLiteral("CLERK");
        EXPECT_EQ(writer(receipt, false), "success");
        gstrUserId = QStringLiteral("OFFICER");
        ApprovalQueue::noteShownCase(receipt, purCd);
        lastReceipt = receipt;
        return writer(receipt, true);
    }
    // The validity the conversion panel proposes for the vehicle made the class.
    static QString proposedValidity(const QString &regnNo, int vhClass)
    {
        return rt::formatDate(
            clsRegistration::conversionValidity(regnNo, vhClass, *rt::parseDate(kToday)).proposed());
    }
    QString convertToAnAuto(const QString &regnNo)
    {
        return service(regnNo, 49, [&](const QString &r, bool decide) {
            return clsRegistration().UpdateConversion(r, regnNo, gstrUserId, kToday, 51, autoCategory(),
                                                      proposedValidity(regnNo, 51), "Q", decide,
                                                      decide ? "Y" : QString(), {}, !decide);
        });
    }
    QString convertToACar(const QString &regnNo)
    {
        return service(regnNo, 49, [&](const QString &r, bool decide) {
            return clsRegistration().UpdateConversion(r, regnNo, gstrUserId, kToday, 7, "LMV",
                                                      proposedValidity(regnNo, 7), "Y", decide,
                                                      decide ? "Y" : QString(), {}, !decide);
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
                EXPECT_TRUE(
                    messages.lastText().startsWith(QStringLiteral("The vehicle has not paid tax as yet")))
                    << messages.texts().join('|').toStdString();
            }
        }
        return r;
    }

    QTemporaryDir printouts;
    std::optional<report::OutputCapture> capture;
    QStringList counterMessages;
    QString lastReceipt;
    QString periodReceipt; // the receipt of the period a case paid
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
    // Paid ahead, an auto: its tax is clear, but its registration is not
    // renewed (a transport vehicle's validity runs with its fitness).
    const Reading paidAhead{"01-Oct-2024", true, false, false, false, "30-Sep-2024", true};
    // The same auto with nothing of its quarter standing: owed from its
    // first tax day.
    const Reading owedFromRegistration{"01-Apr-2024", false, false, true, true, "", false};
    // The auto's quarter and the balance an order left on it (1500 and a
    // fine of 300, collected as "Balance/Diff. Tax"); a balance line pays
    // nothing beyond the period its own cleared receipt paid.
    const auto paidWithItsBalance = [&](const QString &v) {
        registered(v, 51, "Q", {2024, 4, 1}, {2024, 4, 1}, autos);
        periodReceipt = collectTax(v, "Q", "01-Apr-2024", "30-Sep-2024", 600, "CASHIER", kToday);
        ASSERT_FALSE(periodReceipt.isEmpty());
        orderBalance(v, "01-Apr-2024", "30-Sep-2024", 1500, 300);
        ASSERT_FALSE(collectBalance(v, "01-Apr-2024", "30-Sep-2024", 1500, 300, "CASHIER", kToday).isEmpty());
    };
    // An exemption of the vehicle from 01-Jun-2024, with no end.
    const auto exemptedFromJune = [&](const QString &v) {
        TestDatabase::actAsTaxOfficer(QStringLiteral("ADMIN"));
        QString refusal;
        ASSERT_EQ(ClsTaxSlab().insertTaxExemp(v, "01-Jun-2024", {}, "COMMISSIONER", "EX1", "01-Jun-2024", "",
                                              "ADMIN", kToday, &refusal),
                  1)
            << refusal.toStdString();
    };
    const struct Case
    {
        const char *name;
        const char *number;
        std::function<void(const QString &)> make;
        Reading expected;
        const char *ended = nullptr; // the service whose new start the counter names
    } cases[]{
        {"never cleared", "KA01JG0001",
         [&](const QString &v) {
             registered(v, 7, "Y", {2020, 1, 15}, {2020, 1, 10}, "LMV");
         },
         neverCleared},
        {"never cleared, exempted today (from 01-Jun-2024, open)", "KA01JG0002",
         [&](const QString &v) {
             registered(v, 7, "Y", {2020, 1, 15}, {2020, 1, 10}, "LMV");
             exemptedFromJune(v);
         },
         neverCleared},
        // Without a purchase date its first tax day cannot be told: today's
        // exemption says nothing of the days before, and the counter asks
        // the day its tax is pending from (today proposed).
        {"never cleared, no purchase date, exempted today (from 01-Jun-2024, open)",
         "KA01JG0010",
         [&](const QString &v) {
             registered(v, 7, "Y", {2020, 1, 15}, {2020, 1, 10}, "LMV");
             database->exec("UPDATE OWNER SET PURCHASE_DT = NULL WHERE REGN_NO = ?", {v});
             exemptedFromJune(v);
         },
         {"15-Jun-2024", false, false, true, true, "", false}},
        // Registered in another state: its tax here runs from the day it came
        // into this state, which a purchase date recorded does not tell.
        {"never cleared, registered in another state, a purchase date recorded, exempted today",
         "KA01JG0011",
         [&](const QString &v) {
             registered(v, 7, "Y", {2020, 1, 15}, {2020, 1, 10}, "LMV");
             database->exec("UPDATE OWNER SET REGN_TYPE = 'O' WHERE REGN_NO = ?", {v});
             exemptedFromJune(v);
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
         startedAfresh, "conversion"},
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
         startedAfresh, "alteration"},
        {"on life-time tax, paid",
         "KA01JG0006",
         [&](const QString &v) {
             registered(v, 7, "L", {2024, 6, 1}, {2024, 6, 1}, "LMV");
             collectTax(v, "L", "01-Jun-2024", "30-Jun-2024", 39000, "CASHIER", kToday);
         },
         {"Vehicle KA01JG0006 has already paid Life Time Tax.", true, true, false, false, "Life Time", true}},
        {"paid ahead with the balance of its quarter", "KA01JG0007", paidWithItsBalance, paidAhead},
        {"the balance of its quarter standing, the quarter's own receipt cancelled", "KA01JG0008",
         [&](const QString &v) {
             paidWithItsBalance(v);
             TestDatabase::openCounters(QStringLiteral("CASHIER"), {QStringLiteral("mnuRcptCancel")});
             ASSERT_EQ(clsRegistrationFees().cancelReceipt(periodReceipt, v, "WRONG", false, false, kToday,
                                                           "CASHIER"),
                       "success");
         },
         owedFromRegistration},
        {"paid ahead with the balance of its quarter, then converted to a car", "KA01JG0009",
         [&](const QString &v) {
             paidWithItsBalance(v);
             gstrUserId = QStringLiteral("OFFICER");
             ASSERT_EQ(convertToACar(v), "VerifySuccess");
         },
         startedAfresh, "conversion"},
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
        if (c.ended) {
            EXPECT_TRUE(counterMessages.contains(
                QStringLiteral("Tax paid up to 30-Sep-2024 under the old class ended with the %1 approved on "
                               "15-Jun-2024 (receipt %2); it is not credited: the tax of the vehicle as it "
                               "is now is due from 15-Jun-2024.")
                    .arg(QLatin1String(c.ended), lastReceipt)))
                << counterMessages.join('|').toStdString();
        }
        for (const QString &text : std::as_const(counterMessages))
            EXPECT_EQ(text.contains(QLatin1String("ended with the")), c.ended != nullptr)
                << text.toStdString();
        for (const QString &text : std::as_const(counterMessages))
            EXPECT_FALSE(text.startsWith(QLatin1String("This Vehicle has already paid tax today")))
                << text.toStdString();
    }
}

// The tax an approval that started the road tax afresh judged the vehicle's
// arrears on stays paid: every writer that cancels a tax receipt (or moves
// it to another vehicle) refuses it, naming the approval, so the new start
// never settles the days the receipt paid. Which receipts an approval judged
// is told by the order of events, never by the day: a receipt taken after
// the approval on the same day (an old balance, the new class's tax) goes as
// any other, and so does one taken before it whose period begins on the
// approval's day or later (its clearance leaves history with it, so the
// counter no longer names it as ended). A clearance an earlier release moved
// names no approval: it is read as judged by an approval of its own day.
TEST_F(TaxPaidJudgesTest, ATaxReceiptIsReliedOnByTheApprovalsThatCameAfterIt)
{
    const QString autos = autoCategory();
    // What each writer answers a receipt it lets go.
    const struct Writer
    {
        const char *name;
        bool anyDay; // the cancellations take only a receipt of the day
        QString done;
        std::function<QString(const QString &receipt, const QString &vehicle, const QString &target)> act;
    } writers[]{
        {"the receipt cancellation screen's check",
         true,
         {},
         [](const QString &r, const QString &, const QString &) {
             return clsRegistrationFees::usedRefusal(r);
         }},
        {"the receipt cancellation", false, "success",
         [](const QString &r, const QString &v, const QString &) {
             return clsRegistrationFees().cancelReceipt(r, v, "WRONG", false, false, kToday, "CASHIER");
         }},
        {"the tax receipt cancellation", false, "success",
         [](const QString &r, const QString &, const QString &) {
             return ClsTaxSlab().DeleteTaxReceipt("'" + r + "'", "", "WRONG", kToday, "CASHIER", true);
         }},
        {"the tax receipt correction", true, "success",
         [](const QString &r, const QString &, const QString &target) {
             return ClsTaxSlab().CorrectTaxReceipt(r, target, "WRONG", kToday, "CASHIER");
         }},
    };
    enum class Taken {
        BeforeIt,
        BeforeItAsAnEarlierReleaseMovedIt,
        DayBeforeIt,
        InAdvanceBeforeIt,
        BalanceAfterIt,
        NewClassAfterIt
    };
    const struct Order
    {
        const char *name;
        Taken taken;
        bool relied;
    } orders[]{
        {"arrears taken before the approval, the same day", Taken::BeforeIt, true},
        {"arrears taken before the approval, moved as an earlier release moved them",
         Taken::BeforeItAsAnEarlierReleaseMovedIt, true},
        {"arrears taken the day before the approval", Taken::DayBeforeIt, true},
        {"a quarter from after the approval's day, paid before it", Taken::InAdvanceBeforeIt, false},
        {"an old balance collected after the approval, the same day", Taken::BalanceAfterIt, false},
        {"the new class's tax collected after the approval, the same day", Taken::NewClassAfterIt, false},
    };
    int serial = 100;
    for (const Writer &w : writers)
        for (const Order &o : orders)
            for (const bool conversion : {true, false}) {
                if ((!w.anyDay && o.taken == Taken::DayBeforeIt) ||
                    (!conversion && o.taken != Taken::BeforeIt))
                    continue;
                SCOPED_TRACE(std::string(w.name) + ", " + o.name +
                             (conversion ? ", conversion" : ", alteration of the seats"));
                const QString v = QStringLiteral("KA01JG%1").arg(++serial, 4, 10, QLatin1Char('0'));
                registered(v, 51, "Q", {2020, 1, 15}, {2020, 1, 15}, autos);
                TestDatabase::openCounters(QStringLiteral("CASHIER"));
                const QString paidOn = o.taken == Taken::DayBeforeIt ? "14-Jun-2024" : kToday;
                const QString arrears =
                    collectTax(v, "Q", "15-Jan-2020",
                               o.taken == Taken::InAdvanceBeforeIt ? "30-Jun-2024" : "14-Jul-2024", 9000,
                               "CASHIER", paidOn);
                ASSERT_FALSE(arrears.isEmpty());
                QString receipt = arrears;
                if (o.taken == Taken::InAdvanceBeforeIt)
                    receipt = collectTax(v, "Q", "01-Jul-2024", "30-Sep-2024", 600, "CASHIER", kToday);
                gstrUserId = QStringLiteral("OFFICER");
                ASSERT_EQ(conversion ? convertToACar(v) : alter(v, "RED", "4"), "VerifySuccess");
                if (o.taken == Taken::BeforeItAsAnEarlierReleaseMovedIt)
                    database->exec("UPDATE TAX_CLEAR_HIST SET MOVED_BY = NULL WHERE REGN_NO = ?", {v});
                if (o.taken == Taken::BalanceAfterIt) {
                    orderBalance(v, "01-Apr-2023", "31-Mar-2024", 1500, 300);
                    receipt = collectBalance(v, "01-Apr-2023", "31-Mar-2024", 1500, 300, "CASHIER", kToday);
                }
                if (o.taken == Taken::NewClassAfterIt)
                    receipt = collectTax(v, "Y", "15-Jun-2024", "31-Mar-2025", 400, "CASHIER", kToday);
                ASSERT_FALSE(receipt.isEmpty());
                // The vehicle the correction moves the receipt to, owing from where its periods start.
                const QString target = QStringLiteral("KA01JH%1").arg(serial, 4, 10, QLatin1Char('0'));
                if (o.taken == Taken::NewClassAfterIt) {
                    registered(target, 7, "Y", {2024, 6, 15}, {2024, 6, 15}, "LMV");
                } else {
                    registered(target, 51, "Q", {2024, 4, 1}, {2024, 4, 1}, autos);
                    if (o.taken == Taken::InAdvanceBeforeIt) {
                        ASSERT_FALSE(
                            collectTax(target, "Q", "01-Apr-2024", "30-Jun-2024", 300, "CASHIER", kToday)
                                .isEmpty());
                    }
                }
                TestDatabase::openCounters(QStringLiteral("CASHIER"), {QStringLiteral("mnuRcptCancel"),
                                                                       QStringLiteral("mnuCorrectTax")});
                gstrUserId = QStringLiteral("CASHIER");
                const QString answer = w.act(receipt, v, target);
                const auto lines = [&](const QString &vehicle) {
                    return database
                        ->scalar("SELECT COUNT(*) FROM RD_TAX WHERE RECP_NO = ? AND R_REG_NO = ?",
                                 {receipt, vehicle})
                        .toInt();
                };
                if (o.relied) {
                    EXPECT_TRUE(answer.contains(
                        QStringLiteral(
                            "The %1 approved on 15-Jun-2024 (receipt %2) relied on the road tax of "
                            "Receipt No %3, You can not Cancel this Receipt.")
                            .arg(conversion ? "conversion" : "alteration", lastReceipt, receipt)))
                        << answer.toStdString();
                    EXPECT_EQ(lines(v), 1);
                } else {
                    EXPECT_EQ(answer, w.done);
                    // What went is gone whole, history included; what a check let go stays.
                    EXPECT_EQ(lines(v), w.done.isEmpty() ? 1 : 0);
                    if (!w.done.isEmpty()) {
                        EXPECT_EQ(
                            database
                                ->scalar("SELECT COUNT(*) FROM TAX_CLEAR_HIST WHERE TCR_NO = ?", {receipt})
                                .toInt(),
                            0);
                    }
                    if (w.name == std::string("the tax receipt correction")) {
                        EXPECT_EQ(lines(target), 1);
                        if (o.taken == Taken::InAdvanceBeforeIt) {
                            EXPECT_EQ(TaxPaidUpTo::shown(TaxPaidUpTo::of(target)), "30-Sep-2024");
                        }
                    }
                    if (o.taken == Taken::InAdvanceBeforeIt && !w.done.isEmpty()) {
                        EXPECT_TRUE(
                            TaxStartsAfresh::endedNotice(v).startsWith("Tax paid up to 30-Jun-2024 under"))
                            << TaxStartsAfresh::endedNotice(v).toStdString();
                    }
                }
                // Whatever went, the new class's tax stands owed from the approval's day.
                EXPECT_EQ(TaxPaidUpTo::shown(TaxPaidUpTo::of(v)),
                          o.taken == Taken::NewClassAfterIt && w.done.isEmpty() ? "31-Mar-2025"
                                                                                : "14-Jun-2024");
            }
}

// A vehicle converted twice: the counter names what the latest conversion
// ended (the auto's quarter paid after the first), not the life-time tax
// the first conversion had ended already.
TEST_F(TaxPaidJudgesTest, CounterNamesWhatTheLatestConversionEnded)
{
    const QString v = QStringLiteral("KA01JG0102");
    registered(v, 7, "L", {2024, 6, 1}, {2024, 6, 1}, "LMV");
    ASSERT_FALSE(collectTax(v, "L", "01-Jun-2024", "30-Jun-2024", 39000, "CASHIER", kToday).isEmpty());
    ASSERT_EQ(convertToAnAuto(v), "VerifySuccess");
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

// The papers of a tax receipt a conversion voided: the duplicate tax card
// offered for the converted car prints what its one-time tax paid, for the
// fifteen years of the class it was paid under (the auto it became has no
// one-time years), and says that it is void, naming the conversion. A
// receipt no step voided prints as it was paid.
TEST_F(TaxPaidJudgesTest, PapersOfAReceiptAConversionVoidedSayWhatItPaidAndThatItIsVoid)
{
    const QString v = QStringLiteral("KA01JG0301");
    registered(v, 7, "O", {2024, 6, 1}, {2024, 6, 1}, "LMV");
    const QString oneTime = collectTax(v, "O", "01-Jun-2024", "30-Jun-2024", 30000, "CASHIER", kToday);
    ASSERT_FALSE(oneTime.isEmpty());
    EXPECT_EQ(TaxPaidUpTo::shown(TaxPaidUpTo::ofReceipt(oneTime)), "31-May-2039");
    gstrUserId = QStringLiteral("OFFICER");
    ASSERT_EQ(convertToAnAuto(v), "VerifySuccess");
    const QString conversion = lastReceipt;
    // Its term is the car's, whatever class the vehicle has now.
    EXPECT_EQ(TaxPaidUpTo::shown(TaxPaidUpTo::ofReceipt(oneTime)), "31-May-2039");

    TestDatabase::openCounters(QStringLiteral("CASHIER"));
    const QString fee = payFees(v, {{72, 100}}, QStringLiteral("CASHIER"));
    const Print::PrintItems offered = Print::listPrintItems(fee);
    ASSERT_EQ(offered.items.size(), 1) << offered.messages.join('|').toStdString();
    ASSERT_TRUE(offered.items[0].startsWith("Duplicate Tax Card (" + oneTime + ")"));
    const auto print = [&](const QString &receipt) {
        const QString remark = "Duplicate(PAID FEE VIDE CH.No:" + fee + ")";
        ui::ScriptedMessages messages;
        EXPECT_TRUE(PrintPmt::printTaxRcpt(receipt, remark, true))
            << messages.texts().join('|').toStdString();
        return capture->jobs().constLast();
    };
    const QString blanks(10, QLatin1Char(' '));
    const QString voided =
        QStringLiteral("VOID: the conversion approved on 15-Jun-2024 (receipt %1) ended this tax; it is not "
                       "credited from 15-Jun-2024 (paid under class 7 MOTOR CAR).")
            .arg(conversion);
    {
        const report::OutputCapture::Job card = print(oneTime);
        EXPECT_EQ(card.report.caption("lblExpire"), blanks + "31-May-2039");
        EXPECT_EQ(card.report.caption("lblTaxAmt"), "30000");
        EXPECT_EQ(card.report.caption("lblRemark"), "Duplicate(PAID FEE VIDE CH.No:" + fee + ") " + voided);
        const QString text = pdfText(card.pdfPath);
        EXPECT_TRUE(text.simplified().contains("VOID: the conversion approved on 15-Jun-2024"))
            << text.toStdString();
    }
    // The auto's first quarter, taken after the conversion, stands.
    TestDatabase::openCounters(QStringLiteral("CASHIER"));
    const QString quarter = collectTax(v, "Q", "15-Jun-2024", "14-Sep-2024", 600, "CASHIER", kToday);
    ASSERT_FALSE(quarter.isEmpty());
    const report::OutputCapture::Job card = print(quarter);
    EXPECT_EQ(card.report.caption("lblExpire"), blanks + "14-Sep-2024");
    EXPECT_EQ(card.report.caption("lblRemark"), "Duplicate(PAID FEE VIDE CH.No:" + fee + ")");
}

// The demo cab KA01TX2003 on the day the demo office was made: the balance
// of last year an order left open (1800) is owed, so the approval of its
// seats altered waits for it, naming it and the counter; collected, the
// alteration is approved. The balance's receipt, which pays no period, is
// cancelled as any other and the balance is open again (and owed again);
// the year's tax taken that morning (DT1001), which the approval judged,
// stays.
TEST_F(TaxPaidJudgesTest, TheDemoCabsBalanceIsCollectedBeforeItsAlterationAndCancelledAsAnyOther)
{
    const QString v = QStringLiteral("KA01TX2003");
    const QDate made = database->scalar("SELECT MIN(RECP_DT) FROM RD_TAX WHERE RECP_NO = 'DT1001'").toDate();
    ASSERT_TRUE(made.isValid());
    rt::Clock::setFixed(QDateTime(made, QTime(12, 0)));
    const QString day = rt::formatDate(made);
    QStringList particulars(22, QString());
    particulars[2] = QStringLiteral("7");
    particulars[15] = QStringLiteral("52");
    particulars[18] = database->scalar("SELECT VCH_CATG FROM OWNER WHERE REGN_NO = ?", {v}).toString();
    TestDatabase::openCounters(QStringLiteral("CASHIER"));
    db::Recordset open = gCnn.query("SELECT TAX_FROM, TAX_UPTO, BAL_TAX, BAL_FINE FROM TAX_BALANCE WHERE "
                                    "REGN_NO = ? AND RECP_NO IS NULL",
                                    {v});
    ASSERT_FALSE(open.eof());
    const QDate from = open.field("TAX_FROM").toDate(), upto = open.field("TAX_UPTO").toDate();
    const qint64 tax = open.field("BAL_TAX").toLongLong(), fine = open.field("BAL_FINE").toLongLong();
    EXPECT_EQ(tax + fine, 1800);
    EXPECT_TRUE(TaxPaidUpTo::owesOn(v, made));
    const auto altered = [&](const QString &r, bool decide) {
        return clsFitness().UpdateAlteration(r, v, particulars, QStringList(4, QString()),
                                             QStringList(4, QString()), QStringList(10, QString()),
                                             gstrUserId, day, decide, decide ? "Y" : QString(), {}, !decide);
    };
    EXPECT_EQ(service(v, 55, altered, day),
              QStringLiteral(
                  "Error: Vehicle %1 owes an open balance of its road tax of %2 to %3 (Rs. 1800 with "
                  "its fine): the road tax counter (Tax > \"Road Tax - Collection\") asks it; collect it "
                  "there before the alteration is approved.")
                  .arg(v, rt::formatDate(from), rt::formatDate(upto)));
    const QString waiting = lastReceipt;
    const QString balance =
        collectBalance(v, rt::formatDate(from), rt::formatDate(upto), tax, fine, "CASHIER", day);
    ASSERT_FALSE(balance.isEmpty());
    EXPECT_FALSE(TaxPaidUpTo::owesOn(v, made));
    gstrUserId = QStringLiteral("OFFICER");
    ApprovalQueue::noteShownCase(waiting, 55);
    ASSERT_EQ(altered(waiting, true), "VerifySuccess");
    const QString alteration = waiting;
    EXPECT_EQ(TaxPaidUpTo::of(v), made.addDays(-1));
    TestDatabase::openCounters(QStringLiteral("CASHIER"), {QStringLiteral("mnuRcptCancel")});
    EXPECT_EQ(clsRegistrationFees::usedRefusal("DT1001"),
              "The alteration approved on " + day + " (receipt " + alteration +
                  ") relied on the road tax of Receipt No DT1001, You can not Cancel this Receipt.");
    EXPECT_EQ(clsRegistrationFees::usedRefusal(balance), "");
    EXPECT_EQ(clsRegistrationFees().cancelReceipt(balance, v, "WRONG", false, false, day, "CASHIER"),
              "success");
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_BALANCE WHERE REGN_NO = ? AND RECP_NO IS NULL", {v}), 1);
    EXPECT_EQ(TaxPaidUpTo::of(v), made.addDays(-1));
    EXPECT_TRUE(TaxPaidUpTo::owesOn(v, made));
}
