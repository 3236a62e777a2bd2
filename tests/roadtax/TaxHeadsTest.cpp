// A head of tax (road tax 58, additional tax 59, special tax 97) is owed,
// restarted and judged in arrears only while the road-tax counter charges
// it. Every approval that starts a vehicle's tax afresh (a conversion, an
// alteration of what its tax is judged by, the air conditioning taken out)
// is approved exactly when the counter, looked up just before, charges no
// head from a day before the approval; when it is refused, its refusal
// names a head and a day that the counter asks from, the counter takes that
// tax through its screen (the head alone where the road tax is not yet
// due), and the approval then passes. Each vehicle is served twice: on
// 15-Jun-2024 and again on 15-Jul-2024.
#include "register/vehicle/TaxHeads.h"
#include "CounterWriters.h"
#include "DemoOfficeFixture.h"
#include "QtPrinters.h"
#include "RegisterRecords.h"
#include "ScreenTest.h"
#include "TaxFixture.h"
#include "TaxOrders.h"
#include "TestDatabase.h"
#include "common/Main.h"
#include "common/OfficeSchema.h"
#include "common/globals.h"
#include "fitness/clsFitness.h"
#include "regentry/forms/frmOwnDet.h"
#include "register/clsRegistration.h"
#include "register/fees/clsRegistrationFees.h"
#include "register/postreg/TaxStartsAfresh.h"
#include "register/queue/ApprovalQueue.h"
#include "register/queue/BacklogText.h"
#include "register/vehicle/TaxPaidUpTo.h"
#include "register/vehicle/clsCheck.h"
#include "roadtax/forms/TaxScreenParts.h"
#include "roadtax/forms/frmRdTaxExemption.h"
#include "roadtax/forms/frmRoadTax.h"
#include "roadtax/forms/frmTaxClearence.h"
#include "sqltexts.h"
#include "statements/clsTaxStatement.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxArithmetic.h"
#include "taxengine/TaxLedgerRecords.h"
#include "taxengine/TaxLedgerSql.h"
#include "users/clsCheckUser.h"

#include "platform/db/Connection.h"
#include "platform/report/Output.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <optional>
#include <ostream>

namespace {

const QDate kDay1{2024, 6, 15};
const QDate kDay2{2024, 7, 15};

// What the counter asks of a vehicle at its look-up: each head's first day
// and total (rows 58, 59, 97), or the refusal of the look-up.
struct Asked
{
    QString refusal;
    std::array<QDate, 3> from{};
    std::array<double, 3> total{};
    bool roadTicked = true;
    // The first head the counter charges from a day before the day.
    std::optional<int> owedBefore(const QDate &day) const
    {
        for (std::size_t i = 0; i < 3; ++i)
            if (total[i] > 0 && from[i].isValid() && from[i] < day)
                return i;
        return std::nullopt;
    }
};

// The demo office with a special tax (097) of 300 a year for cabs (class
// 52); the cashier CASHIER at his counter, the clerk CLERK enters services
// and the officer OFFICER approves them.
class TaxHeadsTest : public DemoOfficeTest
{
public:
    using Writer = std::function<QString(const QString &receipt, const QString &regnNo, bool decide)>;

protected:
    void SetUp() override
    {
        DemoOfficeTest::SetUp();
        TestDatabase::actAsTaxOfficer(QStringLiteral("ADMIN"));
        TaxSlabRecord special = taxfixture::flatSlab(0, 52, "Y", 300);
        special.intTax_Type = 97;
        ASSERT_EQ(ClsTaxSlab().InsertTaxSlab(special), 1);
        on(kDay1);
        capture.emplace(printouts.path());
    }
    void TearDown() override
    {
        capture.reset();
        gblnTaxCounterOpen = false;
        DemoOfficeTest::TearDown();
    }
    // The office's day: the clock stands on it, the counters open.
    static void on(const QDate &day)
    {
        rt::Clock::setFixed(QDateTime(day, QTime(12, 0)));
        TestDatabase::openCounters(QStringLiteral("CASHIER"));
        gblnTaxCounterOpen = true;
    }

    // A vehicle in the register, registered and bought on 01-Apr-2023, with
    // valid insurance.
    struct Vehicle
    {
        const char *number;
        int vhClass;
        const char *category, *taxOpt, *ataxOpt, *ac;
        int seats;
        const char *registeredOn = "2023-04-01";
    };
    // The vehicles' quarterly road tax of the period (100 each) taken at the
    // counter on 15-Jun-2024 with one draft: their receipts, in the
    // vehicles' order.
    QStringList paidWithOneDraft(const QStringList &vehicles, const char *from, const char *upto,
                                 const char *draft)
    {
        QStringList lines;
        for (const QString &v : vehicles) {
            tax::CollectionLine line;
            line.regNo = v;
            line.purCd = 58;
            line.taxMode = QStringLiteral("Q");
            line.fromDate = QLatin1String(from);
            line.uptoDate = QLatin1String(upto);
            line.tax = 100;
            lines << tax::formatCollectionLine(line);
        }
        gstrUserId = QStringLiteral("CASHIER");
        const QString saved = ClsTaxSlab().UpdateRoadTax(
            lines, "15-Jun-2024", "CASHIER", "D",
            {tax::formatDraftItem(
                {"D", draft, "10-Jun-2024", 100.0 * double(vehicles.size()), "SBI", "MAIN"})},
            {});
        EXPECT_EQ(tax::parseReceiptList(saved).size(), vehicles.size()) << saved.toStdString();
        QStringList receipts;
        for (const QString &v : vehicles)
            receipts << database
                            ->scalar("SELECT RECP_NO FROM RD_TAX WHERE R_REG_NO = ? AND TAX_FROM = ?",
                                     {v, *rt::parseDate(QLatin1String(from))})
                            .toString()
                            .trimmed();
        return receipts;
    }
    void registered(const Vehicle &v)
    {
        database->exec(
            "INSERT INTO OWNER (STATE_CD, RTO_CD, REGN_NO, REGN_DT, PURCHASE_DT, O_NAME, OWNER_CD, VH_CLASS, "
            "VCH_CATG, HP, SEAT_CAP, STAND_CAP, UNLD_WT, LD_WT, FUEL, CHASI_NO, COLOR, TAX_OPT, ATAX_OPT, "
            "AC_FITTED, PVT_COM, SALE_AMT, RCPT_NO, FIT_DT, HYPO_CD) VALUES ('KA', 1, ?, ?, ?, 'OWNER', 1, "
            "?, ?, '90', ?, 0, 2500, 7000, 2, ?, 'WHITE', ?, ?, ?, 'CM', 300000, ?, '2030-01-01', 'N')",
            {QLatin1String(v.number), QLatin1String(v.registeredOn), QLatin1String(v.registeredOn), v.vhClass,
             QLatin1String(v.category), v.seats, QStringLiteral("CH") + QLatin1String(v.number),
             QLatin1String(v.taxOpt), QLatin1String(v.ataxOpt), QLatin1String(v.ac),
             QStringLiteral("R") + QLatin1String(v.number)});
        database->exec("INSERT INTO VEHINS (STATE_CD, RTO_CD, REGN_NO, CO_CD, INS_TY, CN_NO, INS_FR, INS_TO) "
                       "VALUES ('KA', 1, ?, 'NI', 1, 'CN', '2024-01-01', '2025-12-31')",
                       {QLatin1String(v.number)});
    }

    // The clerk's correction of the vehicle as "Change Registration Data"
    // sends it to the writer, the columns named changed.
    static clsRegistration::OwnerDetails correctionOf(const QString &v, const QStringList &changed)
    {
        clsRegistration::OwnerDetails d = ownerDetails(v, QStringLiteral("Owner Admin"));
        d.strFound = QStringLiteral("|blnFoundOwner|");
        d.strChangedColumns = changed;
        d.strDealCd = QStringLiteral("CLERK");
        d.strOpDt = rt::formatDate(Main::serverDate());
        gstrUserId = QStringLiteral("CLERK");
        return d;
    }

    // A goods carrier of class 101 (quarterly, additional tax charged) whose
    // road tax (6000) and additional tax (1000) were collected on
    // 15-Jun-2024 from 01-Apr-2023 up to the days given.
    void carrierPaid(const char *number, const char *roadTaxTo, const char *additionalTaxTo)
    {
        registered({number, 101, "LGV", "Q", "Y", "N", 2});
        const QString v = QLatin1String(number);
        ASSERT_FALSE(collectTax(v, "Q", "01-Apr-2023", roadTaxTo, 6000, "CASHIER", "15-Jun-2024").isEmpty());
        ASSERT_FALSE(
            collectTax(v, "Q", "01-Apr-2023", additionalTaxTo, 1000, "CASHIER", "15-Jun-2024", 59).isEmpty());
    }

    // A goods carrier of class 101 (quarterly, no additional tax) whose road
    // tax was collected to 31-Mar-2024, the office on 15-Jun-2024.
    void roadTaxPaidToMarch(const char *number)
    {
        registered({number, 101, "LGV", "Q", "N", "N", 2});
        ASSERT_FALSE(collectTax(QLatin1String(number), "Q", "01-Apr-2023", "31-Mar-2024", 6000, "CASHIER",
                                "14-Jun-2024")
                         .isEmpty());
        on(kDay1);
    }

    // A service of the vehicle on the day: its fee taken, the clerk's entry,
    // the officer's approval of the case his screen opened, answered as the
    // writer answers it. The entry is kept for a second try.
    QString enter(const QString &regnNo, int purCd, const Writer &writer)
    {
        const QString day = rt::formatDate(Main::serverDate());
        const QString receipt = payFees(regnNo, {{purCd, 500}}, QStringLiteral("CASHIER"), day);
        gstrUserId = QStringLiteral("CLERK");
        EXPECT_EQ(writer(receipt, regnNo, false), "success");
        return receipt;
    }
    static QString decide(const QString &receipt, const QString &regnNo, int purCd, const Writer &writer)
    {
        gstrUserId = QStringLiteral("OFFICER");
        ApprovalQueue::noteShownCase(receipt, purCd);
        return writer(receipt, regnNo, true);
    }
    static Writer conversion(int vhClass, const char *category, const char *taxOpt)
    {
        return [=](const QString &r, const QString &v, bool decide) {
            return clsRegistration().UpdateConversion(
                r, v, gstrUserId, rt::formatDate(Main::serverDate()), vhClass, QLatin1String(category),
                // The validity the conversion panel proposes for the new class.
                rt::formatDate(
                    clsRegistration::conversionValidity(v, vhClass, Main::serverDate()).proposed()),
                QLatin1String(taxOpt), decide, decide ? "Y" : QString(), {}, !decide);
        };
    }
    // An alteration: the class and category kept, the seats, laden weight
    // and air conditioning given ("" keeps the register's).
    static Writer alteration(int vhClass, const char *category, const char *seats, const char *ladenWt,
                             const char *ac)
    {
        return [=](const QString &r, const QString &v, bool decide) {
            QStringList particulars(22, QString());
            particulars[2] = QLatin1String(seats);
            particulars[6] = QLatin1String(ladenWt);
            particulars[15] = QString::number(vhClass);
            particulars[18] = QLatin1String(category);
            particulars[19] = QLatin1String(ac);
            return clsFitness().UpdateAlteration(r, v, particulars, QStringList(4, QString()),
                                                 QStringList(4, QString()), QStringList(10, QString()),
                                                 gstrUserId, rt::formatDate(Main::serverDate()), decide,
                                                 decide ? "Y" : QString(), {}, !decide);
        };
    }

    // An exemption entered, or the one from `from` cleared to end on `to`,
    // by the cashier on the office's day; *notice what the clearance tells.
    static void exempt(const QString &v, const char *from, const char *to = "")
    {
        TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuTaxExem"));
        gstrUserId = QStringLiteral("CASHIER");
        QString refusal;
        ASSERT_EQ(ClsTaxSlab().insertTaxExemp(v, from, to, "COMMISSIONER", "P1", "10-Jun-2024", "FLOOD",
                                              "CASHIER", "", &refusal),
                  1)
            << refusal.toStdString();
    }
    static void clearExemption(const QString &v, const char *from, const char *to, QString *notice = nullptr)
    {
        TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuTaxClearance"));
        gstrUserId = QStringLiteral("CASHIER");
        const QString day = rt::formatDate(Main::serverDate());
        QString refusal;
        ASSERT_EQ(ClsTaxSlab().updateTaxExemp(v, from, to, day, "RTO", day, "CASHIER", &refusal, notice), 1)
            << refusal.toStdString();
    }
    // A service entered and approved on the office's day; *receipt its fee receipt.
    void served(const QString &v, int purCd, const Writer &writer, QString *receipt = nullptr)
    {
        const QString r = enter(v, purCd, writer);
        const QString approved = decide(r, v, purCd, writer);
        ASSERT_TRUE(approved.startsWith(QLatin1String("VerifySuccess"))) << approved.toStdString();
        if (receipt)
            *receipt = r;
    }
    // The carrier paid to March (carrierPaid), exempted from 01-Apr-2024 with
    // no end on the office's day, converted to a car on life-time tax on
    // 15-Jul-2024 (the office's day then); *receipt the conversion's.
    void carrierConvertedWhileExempted(const char *number, QString *receipt = nullptr)
    {
        ASSERT_NO_FATAL_FAILURE(carrierPaid(number, "31-Mar-2024", "31-Mar-2024"));
        ASSERT_NO_FATAL_FAILURE(exempt(QLatin1String(number), "01-Apr-2024"));
        on(kDay2);
        ASSERT_NO_FATAL_FAILURE(served(QLatin1String(number), 49, conversion(7, "LMV", "L"), receipt));
    }

    // The vehicle's number typed at the road-tax counter by the cashier and
    // its box left: whether the look-up accepted it.
    static bool lookUp(frmRoadTax &counter, const QString &regnNo)
    {
        gstrUserId = QStringLiteral("CASHIER");
        counter.show();
        counter.cboMainLabel->setCurrentIndex(0);
        counter.txtRegNoPrefix->setText(regnNo.left(6));
        counter.txtRegNo->setText(regnNo.right(4));
        return counter.validateControl(counter.txtRegNo);
    }
    // The vehicle looked up at the road-tax counter (every question answered
    // Yes); with save, what it asks is then saved.
    Asked atCounter(const QString &regnNo, bool save)
    {
        ui::ScriptedMessages messages;
        for (int i = 0; i < 6; ++i)
            messages.answer(ui::Answer::Yes);
        frmRoadTax counter(nullptr, false);
        Asked asked;
        if (!lookUp(counter, regnNo)) {
            asked.refusal = messages.lastText();
            return asked;
        }
        const roadtax::Assessment &a = counter.assessment();
        for (std::size_t i = 0; i < 3; ++i) {
            asked.from[i] = a.rows[i].from.isValid() ? a.rows[i].from : a.from;
            asked.total[i] = a.rows[i].total();
        }
        asked.roadTicked = counter.chkTax[0]->isChecked();
        if (save && counter.btnSave->isEnabled()) {
            const QString before = tax::ledger::taxState(regnNo);
            counter.btnSave_Click();
            EXPECT_NE(tax::ledger::taxState(regnNo), before) << messages.texts().join('|').toStdString();
        }
        return asked;
    }

    // The vehicle looked up at the road-tax counter (every question
    // answered Yes), then worked on by the cashier as act does.
    static void withCounter(const QString &regnNo,
                            const std::function<void(frmRoadTax &, const ui::ScriptedMessages &)> &act)
    {
        ui::ScriptedMessages messages;
        for (int i = 0; i < 8; ++i)
            messages.answer(ui::Answer::Yes);
        frmRoadTax counter(nullptr, false);
        ASSERT_TRUE(lookUp(counter, regnNo)) << messages.lastText().toStdString();
        act(counter, messages);
    }

    QTemporaryDir printouts;
    std::optional<report::OutputCapture> capture;
    // Whether the advanced search's list of tax defaulters names the vehicle.
    static bool listedAsDefaulter(const QString &v)
    {
        for (db::Recordset rs =
                 clsRegistration().SearchRegistrationDetails(clsRegistration::SearchList::TaxDefaulters, {});
             !rs.eof(); rs.moveNext())
            if (rs.text(QStringLiteral("REGN_NO")).trimmed() == v)
                return true;
        return false;
    }
    // "Change Registration Data" looked up on the vehicle by the clerk
    // granted it; answers the look-up.
    static bool correctionLookedUp(const QString &v, frmOwnDet &screen)
    {
        TestDatabase::grant(QStringLiteral("CLERK"), "mnuChgRegData");
        gstrUserId = QStringLiteral("CLERK");
        gblnApprovalMode = false;
        gstrScreenMode = QStringLiteral("Owner Admin");
        screen.txtRegNoPrefix->setText(v.left(6));
        screen.txtRegNo->setText(v.right(4));
        return screen.txtRegNo_Validate();
    }
};

// What a case's approval is expected to answer: "" approved, else its refusal.
struct Approval
{
    int purCd;
    std::function<TaxHeadsTest::Writer()> writer;
    const char *refusal;
};

} // namespace

TEST_F(TaxHeadsTest, AnApprovalWaitsExactlyForWhatTheCounterChargesAndTheCounterTakesIt)
{
    using V = TaxHeadsTest::Vehicle;
    const auto convert = [](int vhClass, const char *category, const char *taxOpt) {
        return [=] { return conversion(vhClass, category, taxOpt); };
    };
    const auto alter = [](int vhClass, const char *category, const char *seats, const char *ladenWt,
                          const char *ac) {
        return [=] { return alteration(vhClass, category, seats, ladenWt, ac); };
    };
    const struct Case
    {
        const char *name;
        V vehicle;
        // Paid before the first day, through the collection writer: the road
        // tax and, for 59 or 97, that head, each from 01-Apr-2023 (empty: none).
        const char *roadPaidTo, *headPaidTo;
        int head;
        const char *mode;
        Approval first;
        bool payBetween; // the counter takes the new tax after the first approval
        Approval second;
    } cases[]{
        {"a carrier (059) converted to a car on life-time tax, then to a jeep",
         {"KA01HD0001", 101, "LGV", "Q", "Y", "N", 2},
         "30-Jun-2024",
         "30-Jun-2024",
         59,
         "Q",
         {49, convert(7, "LMV", "L"), ""},
         true,
         {49, convert(12, "LMV", "L"), ""}},
        {"a carrier (059) whose additional tax is paid short, converted to yearly tax, then altered",
         {"KA01HD0002", 101, "LGV", "Q", "Y", "N", 2},
         "30-Jun-2024",
         "31-Mar-2024",
         59,
         "Q",
         {49, convert(102, "MGV", "Y"),
          "Error: The additional tax of vehicle KA01HD0002 is owed from 01-Apr-2024: collect its tax at the "
          "road tax counter before the conversion is approved."},
         true,
         {55, alter(102, "MGV", "", "7400", ""), ""}},
        {"a carrier (059) altered in its laden weight twice, the new tax not taken between",
         {"KA01HD0003", 101, "LGV", "Q", "Y", "N", 2},
         "30-Jun-2024",
         "30-Jun-2024",
         59,
         "Q",
         {55, alter(101, "LGV", "", "7400", ""), ""},
         false,
         {55, alter(101, "LGV", "", "7300", ""),
          "Error: The road tax of vehicle KA01HD0003 is cleared only up to 14-Jun-2024: collect its tax "
          "before "
          "the alteration is approved."}},
        {"a carrier (059) whose additional-tax option is N, its additional tax unpaid since 01-Jul-2023",
         {"KA01HD0004", 101, "LGV", "Q", "N", "N", 2},
         "30-Jun-2024",
         "30-Jun-2023",
         59,
         "Q",
         {49, convert(102, "MGV", "Q"), ""},
         true,
         {55, alter(102, "MGV", "", "7400", ""),
          "Error: The road tax of vehicle KA01HD0004 is cleared only up to 30-Jun-2024: collect its tax "
          "before "
          "the alteration is approved."}},
        {"a carrier (059) exempted from additional tax (option E), its additional tax unpaid since "
         "01-Jul-2023",
         {"KA01HD0005", 101, "LGV", "Q", "E", "N", 2},
         "30-Jun-2024",
         "30-Jun-2023",
         59,
         "Q",
         {55, alter(101, "LGV", "", "7400", ""), ""},
         true,
         {49, convert(102, "MGV", "Q"),
          "Error: The road tax of vehicle KA01HD0005 is cleared only up to 30-Jun-2024: collect its tax "
          "before "
          "the conversion is approved."}},
        {"a cab (097) converted to a jeep on life-time tax, then to a car",
         {"KA01HD0006", 52, "LMV", "Y", "Y", "Y", 4},
         "31-Mar-2025",
         "31-Mar-2025",
         97,
         "Y",
         {49, convert(12, "LMV", "L"), ""},
         true,
         {49, convert(7, "LMV", "L"), ""}},
        {"a cab (097) altered in its seats with its air conditioning taken out, then in its seats again",
         {"KA01HD0007", 52, "LMV", "Y", "Y", "Y", 4},
         "31-Mar-2025",
         "31-Mar-2025",
         97,
         "Y",
         {55, alter(52, "LMV", "5", "", "N"), ""},
         false,
         {55, alter(52, "LMV", "4", "", "N"),
          "Error: The road tax of vehicle KA01HD0007 is cleared only up to 14-Jun-2024: collect its tax "
          "before "
          "the alteration is approved."}},
        {"a cab (097) altered in its seats, then its air conditioning taken out",
         {"KA01HD0008", 52, "LMV", "Y", "Y", "Y", 4},
         "31-Mar-2025",
         "31-Mar-2025",
         97,
         "Y",
         {55, alter(52, "LMV", "5", "", "Y"), ""},
         true,
         {55, alter(52, "LMV", "", "", "N"), ""}},
        {"a cab (097) whose special tax is paid short, its air conditioning taken out",
         {"KA01HD0009", 52, "LMV", "Y", "Y", "Y", 4},
         "31-Mar-2025",
         "31-Mar-2024",
         97,
         "Y",
         {55, alter(52, "LMV", "", "", "N"),
          "Error: The special tax of vehicle KA01HD0009 is owed from 01-Apr-2024: collect its tax at the "
          "road tax counter before the alteration is approved."},
         false,
         {55, alter(52, "LMV", "5", "", "N"), ""}},
        {"a cab (097) whose special tax was never collected, its air conditioning taken out",
         {"KA01HD0011", 52, "LMV", "Y", "Y", "Y", 4},
         "31-Mar-2024",
         "",
         97,
         "Y",
         {55, alter(52, "LMV", "", "", "N"),
          "Error: The special tax of vehicle KA01HD0011 is not cleared for any period and is owed from "
          "01-Apr-2024: collect its tax at the road tax counter before the alteration is approved."},
         false,
         {55, alter(52, "LMV", "5", "", "N"), ""}},
        {"an auto (058) in arrears converted to a car on yearly tax, then to a jeep",
         {"KA01HD0010", 51, "LMV", "Q", "N", "N", 3},
         "31-Mar-2024",
         "",
         58,
         "Q",
         {49, convert(7, "LMV", "Y"),
          "Error: The road tax of vehicle KA01HD0010 is cleared only up to 31-Mar-2024: collect its tax "
          "before "
          "the conversion is approved."},
         true,
         {49, convert(12, "LMV", "Y"), ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        on(kDay1);
        const QString v = QLatin1String(c.vehicle.number);
        registered(c.vehicle);
        ASSERT_FALSE(
            collectTax(v, c.mode, "01-Apr-2023", c.roadPaidTo, 100, "CASHIER", "15-Jun-2024").isEmpty());
        if (*c.headPaidTo) {
            ASSERT_FALSE(
                collectTax(v, c.mode, "01-Apr-2023", c.headPaidTo, 10, "CASHIER", "15-Jun-2024", c.head)
                    .isEmpty());
        }
        const std::array<const Approval *, 2> approvals{&c.first, &c.second};
        for (std::size_t n = 0; n < 2; ++n) {
            SCOPED_TRACE(n == 0 ? "first approval" : "second approval");
            if (n == 1) {
                if (c.payBetween)
                    atCounter(v, true);
                on(kDay2);
            }
            const Approval &approval = *approvals[n];
            const QDate day = Main::serverDate();
            const QString receipt = enter(v, approval.purCd, approval.writer());
            // What the counter asks just before the approval decides it.
            const Asked asked = atCounter(v, false);
            const std::optional<int> owed = asked.owedBefore(day);
            const QString answer = decide(receipt, v, approval.purCd, approval.writer());
            EXPECT_EQ(answer.startsWith(QLatin1String("Error")), owed.has_value())
                << answer.toStdString() << " / counter: " << asked.refusal.toStdString();
            EXPECT_EQ(answer.startsWith(QLatin1String("Error")) ? answer : QString(),
                      QLatin1String(approval.refusal));
            if (!owed)
                continue;
            // The refusal names the head and the day the counter asks it from.
            const int purCd = roadtax::kRowPurposes[std::size_t(*owed)];
            EXPECT_TRUE(answer.contains(TaxPaidUpTo::periodHead(purCd))) << answer.toStdString();
            if (purCd != 58) {
                EXPECT_TRUE(answer.contains(rt::formatDate(asked.from[std::size_t(*owed)])))
                    << answer.toStdString();
            }
            // The counter takes it, and the approval passes.
            atCounter(v, true);
            const Asked after = atCounter(v, false);
            EXPECT_FALSE(after.owedBefore(day).has_value());
            EXPECT_EQ(decide(receipt, v, approval.purCd, approval.writer()).left(13), "VerifySuccess");
        }
    }
}

// A cab whose special tax (097) was never collected, nothing paid at all:
// taking out its air conditioning waits for the special tax the counter
// asks from its first tax day, or, where that day cannot be told (no
// purchase date), for a payment that fixes where it starts; the counter
// takes it and the alteration passes, the special tax asked no more.
TEST_F(TaxHeadsTest, ASpecialTaxNeverCollectedHoldsTheRemovalOfTheAirConditioning)
{
    const struct
    {
        const char *number;
        bool untold;
        const char *refusal;
    } cases[] = {
        {"KA01HD0012", false,
         "Error: The special tax of vehicle KA01HD0012 is not cleared for any period and is owed from "
         "01-Apr-2023: collect its tax at the road tax counter before the alteration is approved."},
        {"KA01HD0013", true,
         "Error: The special tax of vehicle KA01HD0013 is not cleared for any period, and the day it is owed "
         "from cannot be told: record its purchase date at \"Change Registration Data\", or collect its tax "
         "at the road tax counter, which asks the day it is pending from, before the alteration is "
         "approved."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        const QString v = QLatin1String(c.number);
        registered({c.number, 52, "LMV", "Y", "Y", "Y", 4});
        if (c.untold)
            database->exec("UPDATE OWNER SET REGN_DT = '2020-01-15', PURCHASE_DT = NULL WHERE REGN_NO = ?",
                           {v});
        const QString receipt = enter(v, 55, alteration(52, "LMV", "", "", "N"));
        EXPECT_EQ(decide(receipt, v, 55, alteration(52, "LMV", "", "", "N")), c.refusal);
        EXPECT_EQ(count("SELECT COUNT(*) FROM ATAX_CLEAR WHERE REGN_NO = ?", {v}), 0);
        atCounter(v, true);
        EXPECT_TRUE(tax::ledger::paidUpTo(v, 97).isValid());
        EXPECT_EQ(decide(receipt, v, 55, alteration(52, "LMV", "", "", "N")), "VerifySuccess");
        const Asked after = atCounter(v, false);
        EXPECT_EQ(after.total[2], 0);
    }
}

// An arrear of one head is collected alone: the carrier paid its road tax to
// 30-Jun-2024 and its additional tax only to 31-Mar-2024. On 15-Jun-2024
// the road tax of Jul-Sep is not due yet: the counter leaves it unticked and
// asks the additional tax of Apr-Jun alone (50, late from 01-May: two
// months of 2 % = 2),
// the receipt books nothing else, and the conversion then passes, ending
// the additional tax of 15-Jun to 30-Jun and the road tax to 30-Jun. The
// cashier may still tick the road tax: then the next quarter is asked with it.
TEST_F(TaxHeadsTest, AnArrearOfOneHeadIsCollectedAloneWithoutAFurtherPeriodOfAnother)
{
    registered({"KA01HD0101", 101, "LGV", "Q", "Y", "N", 2});
    const QString v = QStringLiteral("KA01HD0101");
    ASSERT_FALSE(collectTax(v, "Q", "01-Apr-2023", "30-Jun-2024", 100, "CASHIER", "15-Jun-2024").isEmpty());
    ASSERT_FALSE(
        collectTax(v, "Q", "01-Apr-2023", "31-Mar-2024", 10, "CASHIER", "15-Jun-2024", 59).isEmpty());

    ui::ScriptedMessages messages;
    frmRoadTax counter(nullptr, false);
    ASSERT_TRUE(lookUp(counter, v)) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(messages.texts().isEmpty())
        << "no question of advance tax: " << messages.texts().join('|').toStdString();
    counter.FrameMain->setEnabled(true); // as the number box's focus leaves it
    EXPECT_TRUE(counter.chkTax[0]->isEnabled());
    EXPECT_FALSE(counter.chkTax[0]->isChecked());
    EXPECT_TRUE(counter.chkTax[1]->isEnabled());
    EXPECT_FALSE(counter.chkTax[2]->isEnabled());
    const roadtax::Assessment &a = counter.assessment();
    EXPECT_EQ(a.rows[0].total(), 0);
    EXPECT_EQ(a.rows[1].from, QDate(2024, 4, 1));
    EXPECT_EQ(a.rows[1].upto, QDate(2024, 6, 30));
    EXPECT_EQ(a.rows[1].amount, 50);
    EXPECT_EQ(a.rows[1].fine, 2);
    EXPECT_EQ(counter.txtDateFm->text(), "01-Apr-2024");
    EXPECT_EQ(counter.txtDateTo->text(), "30-Jun-2024");
    EXPECT_EQ(counter.txtNetTotal->text().toDouble(), 52 + counter.txtServiceFee->text().toDouble());

    // Ticked, the road tax's next quarter comes with it, from its own day.
    counter.chkTax[0]->click();
    EXPECT_EQ(a.rows[0].amount, 1200);
    EXPECT_EQ(a.from, QDate(2024, 7, 1));
    EXPECT_EQ(a.rows[1].from, QDate(2024, 4, 1));
    EXPECT_EQ(a.upto, QDate(2024, 9, 30));
    // Unticked again: the additional tax alone, as first asked.
    counter.chkTax[0]->click();
    EXPECT_EQ(a.rows[0].total(), 0);
    EXPECT_EQ(a.rows[1].total(), 52);

    messages.answer(ui::Answer::Yes);
    counter.btnSave_Click();
    const QString receipt = database
                                ->scalar("SELECT MAX(RECP_NO) FROM ARD_TAX WHERE R_REG_NO = ? AND "
                                         "TAX_FROM = '2024-04-01'",
                                         {v})
                                .toString();
    ASSERT_FALSE(receipt.isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM RD_TAX WHERE RECP_NO = ? AND PUR_CD = 58", {receipt}), 0);
    EXPECT_EQ(database->scalar("SELECT TAX_AMT + FINE FROM ARD_TAX WHERE RECP_NO = ?", {receipt}).toDouble(),
              52);
    EXPECT_EQ(tax::ledger::paidUpTo(v, 59), QDate(2024, 6, 30));
    EXPECT_EQ(tax::ledger::paidUpTo(v, 58), QDate(2024, 6, 30));

    const QString service = enter(v, 49, conversion(102, "MGV", "Q"));
    EXPECT_EQ(TaxStartsAfresh::endedByApproval(v, kDay1),
              "Tax paid up to 30-Jun-2024 under the old class ends with this approval; it is not credited.\n"
              "Additional tax paid up to 30-Jun-2024 under the old class ends with this approval; it is not "
              "credited.");
    EXPECT_EQ(decide(service, v, 49, conversion(102, "MGV", "Q")), "VerifySuccess");
}

// The approval names every head's clearance it moves that was given after
// the officer opened the case, an additional tax taken minutes before
// included; the counter then names every head the approval ended.
TEST_F(TaxHeadsTest, TheApprovalAndTheCounterNameEveryHeadTheyEndOrMove)
{
    registered({"KA01HD0201", 101, "LGV", "Q", "Y", "N", 2});
    const QString v = QStringLiteral("KA01HD0201");
    ASSERT_FALSE(collectTax(v, "Q", "01-Apr-2023", "30-Jun-2024", 100, "CASHIER", "15-Jun-2024").isEmpty());
    ASSERT_FALSE(
        collectTax(v, "Q", "01-Apr-2023", "30-Jun-2024", 10, "CASHIER", "15-Jun-2024", 59).isEmpty());
    const QString service = enter(v, 49, conversion(102, "MGV", "Q"));
    gstrUserId = QStringLiteral("OFFICER");
    ApprovalQueue::noteShownCase(service, 49);
    // Minutes later the cashier takes the next quarter of the additional tax alone.
    const QString addl = collectTax(v, "Q", "01-Jul-2024", "30-Sep-2024", 150, "CASHIER", "15-Jun-2024", 59);
    ASSERT_FALSE(addl.isEmpty());
    gstrUserId = QStringLiteral("OFFICER");
    const QString answer = conversion(102, "MGV", "Q")(service, v, true);
    EXPECT_EQ(answer,
              QStringLiteral("VerifySuccess\nThe additional tax clearance of receipt %1 (01-Jul-2024 to "
                             "30-Sep-2024), given after this case was opened, is moved to history by this "
                             "conversion: the additional tax starts afresh on 15-Jun-2024.")
                  .arg(addl));
    EXPECT_EQ(
        TaxStartsAfresh::endedNotice(v),
        QStringLiteral("Tax paid up to 30-Jun-2024 under the old class ended with the conversion approved "
                       "on 15-Jun-2024 (receipt %1); it is not credited: the tax of the vehicle as it is "
                       "now is due from 15-Jun-2024.\n"
                       "Additional tax paid up to 30-Sep-2024 ended with the conversion approved on "
                       "15-Jun-2024 (receipt %1); it is not credited: the additional tax of the vehicle "
                       "as it is now is due from 15-Jun-2024.")
            .arg(service));
}

// A car registered on 15-Jan-2020 without a purchase date, never cleared and
// exempted from 01-Jun-2024 with no end: the day its tax is owed from cannot
// be told, so no judge reads it clear by today's exemption, and its
// conversion waits. The counter asks the day its tax is pending from: the
// owner's papers show 15-Jan-2020, the tax from then to the exemption is
// taken, and the conversion then passes.
TEST_F(TaxHeadsTest, AVehicleWhoseFirstTaxDayCannotBeToldWaitsForAPaymentThatFixesIt)
{
    const QString v = QStringLiteral("KA01HD0301");
    registered({"KA01HD0301", 7, "LMV", "Y", "N", "N", 4});
    database->exec("UPDATE OWNER SET REGN_DT = '2020-01-15', PURCHASE_DT = NULL WHERE REGN_NO = ?", {v});
    {
        TestDatabase::actAsTaxOfficer(QStringLiteral("ADMIN"));
        QString refusal;
        ASSERT_EQ(ClsTaxSlab().insertTaxExemp(v, "01-Jun-2024", {}, "COMMISSIONER", "EX1", "01-Jun-2024", "",
                                              "ADMIN", "15-Jun-2024", &refusal),
                  1)
            << refusal.toStdString();
    }
    on(kDay1);
    EXPECT_FALSE(clsCheck().chkTaxClear(v, "15-Jun-2024"));
    EXPECT_TRUE(TaxPaidUpTo::owesOn(v, kDay1));
    EXPECT_TRUE(listedAsDefaulter(v));
    const QString service = enter(v, 49, conversion(12, "LMV", "Y"));
    EXPECT_EQ(
        decide(service, v, 49, conversion(12, "LMV", "Y")),
        "Error: The road tax of vehicle KA01HD0301 is not cleared for any period, and the day it is owed "
        "from cannot be told: record its purchase date at \"Change Registration Data\", or collect its tax "
        "at the road tax counter, which asks the day it is pending from, before the conversion is approved.");
    EXPECT_FALSE(TaxPaidUpTo::of(v).isValid()) << "nothing written";

    // The counter asks the day, today proposed; the cashier types the day the papers show.
    ui::ScriptedMessages messages;
    messages.answerInput(QStringLiteral("15-Jan-2020"));
    frmRoadTax counter(nullptr, false);
    ASSERT_TRUE(lookUp(counter, v)) << messages.texts().join('|').toStdString();
    ASSERT_FALSE(messages.shown().isEmpty());
    EXPECT_EQ(messages.shown().first().title, "Road Tax Pending From");
    EXPECT_EQ(counter.txtDateFm->text(), "15-Jan-2020");
    EXPECT_GT(counter.assessment().rows[0].total(), 0);
    messages.answer(ui::Answer::Yes);
    counter.btnSave_Click();
    EXPECT_EQ(database->scalar("SELECT MIN(TAX_FROM) FROM RD_TAX WHERE R_REG_NO = ?", {v}).toDate(),
              QDate(2020, 1, 15))
        << messages.texts().join('|').toStdString();
    EXPECT_FALSE(TaxPaidUpTo::owesOn(v, kDay1.addDays(-1)));
    EXPECT_EQ(decide(service, v, 49, conversion(12, "LMV", "Y")).left(13), "VerifySuccess");
}

// A car registered on 01-Jun-2024 without a purchase date, exempted from
// that day with no end: the day its tax is owed from cannot be told, and
// the counter, asked from the day its papers show, finds nothing due and
// saves nothing. Its conversion's refusal names the register's correction
// as well: the purchase date recorded at "Change Registration Data" while
// the conversion waits, the car owes nothing and the conversion passes.
TEST_F(TaxHeadsTest, AVehicleExemptedFromItsFirstDayIsClearedByItsPurchaseDateRecorded)
{
    const QString v = QStringLiteral("KA01HD0302");
    registered({"KA01HD0302", 7, "LMV", "Y", "N", "N", 4});
    database->exec("UPDATE OWNER SET REGN_DT = '2024-06-01', PURCHASE_DT = NULL WHERE REGN_NO = ?", {v});
    {
        TestDatabase::actAsTaxOfficer(QStringLiteral("ADMIN"));
        QString refusal;
        ASSERT_EQ(ClsTaxSlab().insertTaxExemp(v, "01-Jun-2024", {}, "COMMISSIONER", "EX2", "01-Jun-2024", "",
                                              "ADMIN", "10-Jun-2024", &refusal),
                  1)
            << refusal.toStdString();
    }
    on(kDay1);
    const QString service = enter(v, 49, conversion(12, "LMV", "Y"));
    const QString refused =
        "Error: The road tax of vehicle KA01HD0302 is not cleared for any period, and the day it is owed "
        "from cannot be told: record its purchase date at \"Change Registration Data\", or collect its tax "
        "at the road tax counter, which asks the day it is pending from, before the conversion is approved.";
    EXPECT_EQ(decide(service, v, 49, conversion(12, "LMV", "Y")), refused);

    // The counter, asked from the day the papers show, has nothing to take.
    {
        ui::ScriptedMessages messages;
        messages.answerInput(QStringLiteral("01-Jun-2024"));
        for (int i = 0; i < 4; ++i)
            messages.answer(ui::Answer::Yes);
        frmRoadTax counter(nullptr, false);
        lookUp(counter, v);
        if (counter.btnSave->isEnabled())
            counter.btnSave_Click();
        EXPECT_FALSE(TaxPaidUpTo::of(v).isValid()) << messages.texts().join('|').toStdString();
    }
    EXPECT_EQ(decide(service, v, 49, conversion(12, "LMV", "Y")), refused);

    // The administrator records the purchase date while the conversion waits.
    {
        ui::ScriptedMessages messages;
        frmOwnDet screen;
        ASSERT_TRUE(correctionLookedUp(v, screen)) << messages.texts().join('|').toStdString();
        EXPECT_EQ(messages.lastText(), "Some Transaction is Pending for Approval for Registration Number "
                                       "KA01HD0302\r\n\r\nOnly its Purchase Date, which tells where its road "
                                       "tax starts, may be recorded until that transaction is decided.");
        // Another change beside it waits for the decision; what was typed stays.
        QLineEdit *colour = screen.box(QStringLiteral("txtColor"));
        const QString stored = colour->text();
        colour->setText(QStringLiteral("RED"));
        screen.box(QStringLiteral("txtPurchaseDt"))->setText(QStringLiteral("01-Jun-2014"));
        screen.txtAdminReason->setText(QStringLiteral("AS THE INVOICE SHOWS"));
        messages.answer(ui::Answer::Yes);
        screen.cmdSave->click();
        EXPECT_EQ(
            messages.lastText(),
            "Some Transaction is Pending for Approval for Registration Number KA01HD0302\r\n\r\nOnly its "
            "Purchase Date, which tells where its road tax starts, may be recorded until that transaction is "
            "decided: take back the other changes, or save them once it is decided.\r\n\r\n"
            "[Color:WHITE to RED]\r\n[Purchase_Dt: to 01-Jun-2014]")
            << messages.texts().join('|').toStdString();
        EXPECT_TRUE(database->scalar("SELECT PURCHASE_DT FROM OWNER WHERE REGN_NO = ?", {v}).isNull());
        EXPECT_EQ(colour->text(), "RED");
        // The writer's own check answers so too, whatever a screen sent.
        EXPECT_TRUE(clsRegistration::waitingCaseRefusal(
                        v, QStringList{QStringLiteral("OWNER.PURCHASE_DT"), QStringLiteral("OWNER.COLOR")})
                        .endsWith("once it is decided."));
        colour->setText(stored);
        messages.answer(ui::Answer::Yes);
        screen.cmdSave->click();
        EXPECT_EQ(database->scalar("SELECT PURCHASE_DT FROM OWNER WHERE REGN_NO = ?", {v}).toDate(),
                  QDate(2014, 6, 1))
            << messages.texts().join('|').toStdString();
    }
    // Typed ten years wrong, the car owes from 2014: the conversion waits,
    // and the date is corrected while it waits, as it was recorded.
    EXPECT_EQ(TaxPaidUpTo::firstTaxDay(v), QDate(2014, 6, 1));
    EXPECT_TRUE(TaxPaidUpTo::owesOn(v, kDay1.addDays(-1)));
    EXPECT_TRUE(decide(service, v, 49, conversion(12, "LMV", "Y")).startsWith("Error: "));
    {
        ui::ScriptedMessages messages;
        frmOwnDet screen;
        ASSERT_TRUE(correctionLookedUp(v, screen)) << messages.texts().join('|').toStdString();
        screen.box(QStringLiteral("txtPurchaseDt"))->setText(QStringLiteral("01-Jun-2024"));
        screen.txtAdminReason->setText(QStringLiteral("TYPED WRONG"));
        messages.answer(ui::Answer::Yes);
        screen.cmdSave->click();
        EXPECT_EQ(database->scalar("SELECT PURCHASE_DT FROM OWNER WHERE REGN_NO = ?", {v}).toDate(),
                  QDate(2024, 6, 1))
            << messages.texts().join('|').toStdString();
    }
    gstrScreenMode.clear();
    EXPECT_EQ(TaxPaidUpTo::firstTaxDay(v), QDate(2024, 6, 1));
    EXPECT_FALSE(TaxPaidUpTo::owesOn(v, kDay1.addDays(-1)));
    EXPECT_EQ(decide(service, v, 49, conversion(12, "LMV", "Y")).left(13), "VerifySuccess");
}

// While a case waits, the register's correction records the day that tells
// where the tax starts and nothing beside it: for a vehicle registered in
// another state the day it came into this state (never one still to come),
// a day still to come telling nothing. A purchase date after the
// registration is refused by the writer whatever a screen sent, and a new
// insurance typed beside it waits for the decision: nothing is written.
TEST_F(TaxHeadsTest, WhileACaseWaitsTheRegisterTakesThePurchaseDateAloneWhereItTellsTheTaxStart)
{
    // Registered in another state, the day it came into this state not
    // recorded: the correction records that day alone while the conversion
    // waits (a day still to come refused), and the conversion then passes.
    const QString other = QStringLiteral("KA01HD0305");
    registered({"KA01HD0305", 7, "LMV", "Y", "N", "N", 4});
    database->exec("UPDATE OWNER SET REGN_TYPE = 'O', PURCHASE_DT = NULL WHERE REGN_NO = ?", {other});
    const QString otherService = enter(other, 49, conversion(12, "LMV", "Y"));
    EXPECT_EQ(
        decide(otherService, other, 49, conversion(12, "LMV", "Y")),
        "Error: The road tax of vehicle KA01HD0305 is not cleared for any period, and the day it is owed "
        "from cannot be told: record the day it came into this state (Entry Date) at \"Change "
        "Registration Data\", or collect its tax at the road tax counter, which asks the day it is "
        "pending from, before the conversion is approved.");
    for (const QDate &typed : {Main::serverDate().addDays(1), Main::serverDate()}) {
        ui::ScriptedMessages messages;
        frmOwnDet screen;
        ASSERT_TRUE(correctionLookedUp(other, screen)) << messages.texts().join('|').toStdString();
        EXPECT_EQ(messages.lastText(),
                  "Some Transaction is Pending for Approval for Registration Number "
                  "KA01HD0305\r\n\r\nOnly its Entry Date, which tells where its road tax "
                  "starts, may be recorded until that transaction is decided.");
        screen.box(QStringLiteral("txtVehEntryDt"))->setText(rt::formatDate(typed));
        screen.txtAdminReason->setText(QStringLiteral("AS THE PAPERS SHOW"));
        messages.answer(ui::Answer::Yes);
        screen.cmdSave->click();
        if (typed > Main::serverDate()) {
            EXPECT_TRUE(
                messages.texts().join('|').contains("Entry Date should not be greater then Today Date"))
                << messages.texts().join('|').toStdString();
        }
        EXPECT_EQ(
            database->scalar("SELECT ENTRY_DT FROM OTHER_STAT_VEH WHERE NEW_REGN_NO = ?", {other}).toDate(),
            typed > Main::serverDate() ? QDate() : typed)
            << messages.texts().join('|').toStdString();
    }
    gstrScreenMode.clear();
    EXPECT_EQ(TaxPaidUpTo::firstTaxDay(other), Main::serverDate());
    EXPECT_EQ(decide(otherService, other, 49, conversion(12, "LMV", "Y")).left(13), "VerifySuccess");

    // Registered in another state, the day it came into this state recorded
    // and exempted from it: its tax here starts that day, every judge reads
    // it clear, and its conversion passes.
    const QString entered = QStringLiteral("KA01HD0307");
    registered({"KA01HD0307", 7, "LMV", "Y", "N", "N", 4});
    database->exec("UPDATE OWNER SET REGN_TYPE = 'O', PURCHASE_DT = NULL WHERE REGN_NO = ?", {entered});
    database->exec("INSERT INTO OTHER_STAT_VEH (STATE_CD, RTO_CD, NEW_REGN_NO, OLD_REGN_NO, ENTRY_DT) VALUES "
                   "('KA', 1, ?, 'MH12XY0001', '2024-06-01')",
                   {entered});
    {
        TestDatabase::actAsTaxOfficer(QStringLiteral("ADMIN"));
        QString refusal;
        ASSERT_EQ(ClsTaxSlab().insertTaxExemp(entered, "01-Jun-2024", {}, "COMMISSIONER", "EX7",
                                              "01-Jun-2024", "", "ADMIN", "10-Jun-2024", &refusal),
                  1)
            << refusal.toStdString();
    }
    EXPECT_EQ(TaxPaidUpTo::firstTaxDay(entered), QDate(2024, 6, 1));
    EXPECT_FALSE(TaxPaidUpTo::owesOn(entered, kDay1.addDays(-1)));
    EXPECT_TRUE(clsCheck().chkTaxClear(entered, "15-Jun-2024"));
    const QString enteredService = enter(entered, 49, conversion(12, "LMV", "Y"));
    EXPECT_EQ(decide(enteredService, entered, 49, conversion(12, "LMV", "Y")).left(13), "VerifySuccess");
    // A day of entry still to come tells nothing: no judge reads the car
    // clear, and its conversion waits as for one without it.
    const QString ahead = QStringLiteral("KA01HD0308");
    registered({"KA01HD0308", 7, "LMV", "Y", "N", "N", 4});
    database->exec("UPDATE OWNER SET REGN_TYPE = 'O', PURCHASE_DT = NULL WHERE REGN_NO = ?", {ahead});
    database->exec("INSERT INTO OTHER_STAT_VEH (STATE_CD, RTO_CD, NEW_REGN_NO, OLD_REGN_NO, ENTRY_DT) VALUES "
                   "('KA', 1, ?, 'MH12XY0002', ?)",
                   {ahead, Main::serverDate().addYears(1)});
    EXPECT_FALSE(TaxPaidUpTo::firstTaxDay(ahead).isValid());
    EXPECT_FALSE(clsCheck().chkTaxClear(ahead, rt::formatDate(Main::serverDate())));
    EXPECT_TRUE(listedAsDefaulter(ahead));
    const QString aheadService = enter(ahead, 49, conversion(12, "LMV", "Y"));
    EXPECT_TRUE(decide(aheadService, ahead, 49, conversion(12, "LMV", "Y")).contains("cannot be told"));

    // Registered here, its insurance lapsed.
    const QString v = QStringLiteral("KA01HD0306");
    registered({"KA01HD0306", 7, "LMV", "Y", "N", "N", 4});
    database->exec("UPDATE OWNER SET PURCHASE_DT = NULL WHERE REGN_NO = ?", {v});
    database->exec("UPDATE VEHINS SET INS_TO = '2024-01-31' WHERE REGN_NO = ?", {v});
    enter(v, 49, conversion(12, "LMV", "Y"));
    const qint64 covers = count("SELECT COUNT(*) FROM VEHINS WHERE REGN_NO = ?", {v});
    {
        ui::ScriptedMessages messages;
        frmOwnDet screen;
        ASSERT_TRUE(correctionLookedUp(v, screen)) << messages.texts().join('|').toStdString();
        ASSERT_FALSE(screen.FrameOwner(30)->isHidden());
        QComboBox *company = screen.combo(QStringLiteral("cboInsuranceCmpny(1)"));
        ASSERT_GT(company->count(), 0);
        company->setCurrentIndex(0);
        screen.box(QStringLiteral("txtInsuranceFrom(1)"))->setText(QStringLiteral("01-Jun-2024"));
        screen.box(QStringLiteral("txtInsuranceDtUpto(1)"))->setText(QStringLiteral("31-May-2025"));
        screen.box(QStringLiteral("txtCoverNoteNo(1)"))->setText(QStringLiteral("CN9002"));
        screen.box(QStringLiteral("txtPurchaseDt"))->setText(QStringLiteral("01-Apr-2023"));
        screen.txtAdminReason->setText(QStringLiteral("AS THE INVOICE SHOWS"));
        messages.answer(ui::Answer::Yes);
        screen.cmdSave->click();
        EXPECT_TRUE(messages.lastText().endsWith("[New Insurance]"))
            << messages.texts().join('|').toStdString();
        EXPECT_FALSE(messages.texts().join('|').contains("Updated New Insurance Details"));
    }
    gstrScreenMode.clear();
    EXPECT_EQ(count("SELECT COUNT(*) FROM VEHINS WHERE REGN_NO = ?", {v}), covers);
    EXPECT_TRUE(database->scalar("SELECT PURCHASE_DT FROM OWNER WHERE REGN_NO = ?", {v}).isNull());
    // The writer, sent a purchase date after the registration (01-Apr-2023).
    clsRegistration::OwnerDetails d = correctionOf(v, {QStringLiteral("OWNER.PURCHASE_DT")});
    d.strOwnerDtl[39] = QStringLiteral("01-Jun-2024");
    EXPECT_EQ(clsRegistration().updateOwnerDet(d),
              "Error: Purchase Date should not be greater then Registration Date.");
    EXPECT_TRUE(database->scalar("SELECT PURCHASE_DT FROM OWNER WHERE REGN_NO = ?", {v}).isNull());
}

// A car registered in another state, no case waiting: the Other-State boxes
// typed without an Entry Date are stored (the screen says "Updated."), and
// an Entry Date still to come is refused, whether a case waits or not.
TEST_F(TaxHeadsTest, TheCorrectionStoresWhatItTypedOfTheOtherStateAndNoEntryDateToCome)
{
    const QString v = QStringLiteral("KA01HD0309");
    registered({"KA01HD0309", 7, "LMV", "Y", "N", "N", 4});
    database->exec("UPDATE OWNER SET REGN_TYPE = 'O', PURCHASE_DT = NULL WHERE REGN_NO = ?", {v});
    const auto save = [&](const char *box, const QString &typed) {
        ui::ScriptedMessages messages;
        frmOwnDet screen;
        EXPECT_TRUE(correctionLookedUp(v, screen)) << messages.texts().join('|').toStdString();
        screen.box(QLatin1String(box))->setText(typed);
        screen.txtAdminReason->setText(QStringLiteral("AS THE PAPERS SHOW"));
        messages.answer(ui::Answer::Yes);
        screen.cmdSave->click();
        gstrScreenMode.clear();
        return messages.texts().join('|');
    };
    EXPECT_TRUE(save("txtOldRegNo", QStringLiteral("MH12XY0001")).contains("Updated"));
    EXPECT_EQ(
        database->scalar("SELECT OLD_REGN_NO FROM OTHER_STAT_VEH WHERE NEW_REGN_NO = ?", {v}).toString(),
        "MH12XY0001");
    const QString told = save("txtVehEntryDt", rt::formatDate(Main::serverDate().addDays(1)));
    EXPECT_TRUE(told.endsWith("Entry Date should not be greater then Today Date.")) << told.toStdString();
    EXPECT_FALSE(told.contains("Do you want to Save")) << "refused before the question";
    EXPECT_TRUE(database->scalar("SELECT ENTRY_DT FROM OTHER_STAT_VEH WHERE NEW_REGN_NO = ?", {v}).isNull());
}

// The day that tells where the tax of a car never cleared starts (the Entry
// Date of one registered in another state, the purchase date of one
// registered here) is corrected, never emptied at "Change Registration
// Data", whether a conversion waits or not: emptied, the tax owed since would
// no longer be asked. The screen refuses it before any question, the box
// left empty as typed; the writer refuses it too; another day typed in its
// place is stored.
TEST_F(TaxHeadsTest, TheDayThatTellsWhereTheTaxStartsIsCorrectedNeverEmptied)
{
    struct Case
    {
        const char *number;
        bool otherState;
        bool waiting;
    };
    for (const Case c : {Case{"KA01HD0441", true, false}, Case{"KA01HD0442", true, true},
                         Case{"KA01HD0443", false, false}, Case{"KA01HD0444", false, true}}) {
        const QString v = QLatin1String(c.number);
        SCOPED_TRACE(c.number);
        registered({c.number, 7, "LMV", "Y", "N", "N", 4});
        const char *box = c.otherState ? "txtVehEntryDt" : "txtPurchaseDt";
        const char *column = c.otherState ? "SELECT ENTRY_DT FROM OTHER_STAT_VEH WHERE NEW_REGN_NO = ?"
                                          : "SELECT PURCHASE_DT FROM OWNER WHERE REGN_NO = ?";
        const auto save = [&](const QString &typed, QString *left = nullptr) {
            ui::ScriptedMessages messages;
            frmOwnDet screen;
            EXPECT_TRUE(correctionLookedUp(v, screen)) << messages.texts().join('|').toStdString();
            messages.clear();
            screen.box(QLatin1String(box))->setText(typed);
            screen.txtAdminReason->setText(QStringLiteral("AS THE PAPERS SHOW"));
            messages.answer(ui::Answer::Yes);
            screen.cmdSave->click();
            if (left)
                *left = screen.box(QLatin1String(box))->text();
            gstrScreenMode.clear();
            return messages.texts();
        };
        if (c.otherState) {
            database->exec("UPDATE OWNER SET REGN_TYPE = 'O', PURCHASE_DT = NULL WHERE REGN_NO = ?", {v});
            EXPECT_TRUE(save(QStringLiteral("01-Jan-2024")).join('|').contains("Updated"));
        }
        EXPECT_EQ(database->scalar(column, {v}).toDate(),
                  c.otherState ? QDate(2024, 1, 1) : QDate(2023, 4, 1));
        const QDate first = TaxPaidUpTo::firstTaxDay(v);
        ASSERT_TRUE(first.isValid());
        if (c.waiting)
            enter(v, 49, conversion(12, "LMV", "Y"));

        QString left = QStringLiteral("not looked at");
        const QStringList told = save(QString(), &left);
        const QString refusal =
            QStringLiteral(
                "The %1 of Registration No %2 tells where its road tax starts (it has paid none yet): "
                "emptied, the tax owed since would no longer be asked. Type the right day in its place.")
                .arg(c.otherState ? QStringLiteral("Entry Date") : QStringLiteral("Purchase Date"), v);
        EXPECT_EQ(told, QStringList{refusal}) << "refused before any question";
        EXPECT_TRUE(left.isEmpty());
        EXPECT_EQ(TaxPaidUpTo::firstTaxDay(v), first);

        // The writer, sent the emptied day, refuses it the same.
        clsRegistration::OwnerDetails d =
            correctionOf(v, {c.otherState ? QStringLiteral("OTHER_STAT_VEH.ENTRY_DT")
                                          : QStringLiteral("OWNER.PURCHASE_DT")});
        EXPECT_EQ(clsRegistration().updateOwnerDet(d), QStringLiteral("Error: ") + refusal);
        EXPECT_EQ(TaxPaidUpTo::firstTaxDay(v), first);

        // The road: the right day typed in its place.
        EXPECT_TRUE(save(QStringLiteral("01-Feb-2023")).join('|').contains("Updated"));
        EXPECT_EQ(database->scalar(column, {v}).toDate(), QDate(2023, 2, 1));
    }

    // A car registered here made one registered in another state without
    // the day it came in: the register would no longer tell where its tax
    // starts, and the correction is refused; with that day typed, stored.
    const QString moved = QStringLiteral("KA01HD0445");
    registered({"KA01HD0445", 7, "LMV", "Y", "N", "N", 4});
    database->exec("UPDATE OWNER SET REGN_TYPE = 'N', FIT_DT = '2038-03-31' WHERE REGN_NO = ?", {moved});
    clsRegistration::OwnerDetails d = correctionOf(moved, {QStringLiteral("OWNER.REGN_TYPE")});
    d.strOwnerDtl[12] = QStringLiteral("O");
    EXPECT_EQ(
        clsRegistration().updateOwnerDet(d),
        "Error: As corrected, the register would no longer tell the day the road tax of Registration No "
        "KA01HD0445 starts from (it has paid none yet; 01-Apr-2023 until now): type its Entry Date with the "
        "correction. Nothing was saved.");
    EXPECT_EQ(database->scalar("SELECT REGN_TYPE FROM OWNER WHERE REGN_NO = ?", {moved}).toString().trimmed(),
              "N");
    EXPECT_EQ(TaxPaidUpTo::firstTaxDay(moved), QDate(2023, 4, 1));
    d.strOtherStateData[1] = QStringLiteral("01-Feb-2024");
    d.strChangedColumns << QStringLiteral("OTHER_STAT_VEH.ENTRY_DT");
    EXPECT_EQ(clsRegistration().updateOwnerDet(d), "success");
    EXPECT_EQ(TaxPaidUpTo::firstTaxDay(moved), QDate(2024, 2, 1));

    // Through the screen, the type changed alone is refused before the
    // question, the typed values kept; with the Entry Date typed, stored.
    const QString viaScreen = QStringLiteral("KA01HD0446");
    registered({"KA01HD0446", 7, "LMV", "Y", "N", "N", 4});
    database->exec("UPDATE OWNER SET REGN_TYPE = 'N', FIT_DT = '2038-03-31' WHERE REGN_NO = ?", {viaScreen});
    {
        ui::ScriptedMessages messages;
        frmOwnDet screen;
        ASSERT_TRUE(correctionLookedUp(viaScreen, screen)) << messages.texts().join('|').toStdString();
        QComboBox *type = screen.combo(QStringLiteral("cboRegnType"));
        type->setCurrentIndex(type->findText(QStringLiteral("O:"), Qt::MatchStartsWith));
        ASSERT_GE(type->currentIndex(), 0);
        screen.txtAdminReason->setText(QStringLiteral("AS THE PAPERS SHOW"));
        messages.clear();
        messages.answer(ui::Answer::Yes);
        screen.cmdSave->click();
        EXPECT_EQ(
            messages.texts(),
            QStringList{"Following error occured:\r\nError: As corrected, the register would no longer tell "
                        "the day the road tax of Registration No KA01HD0446 starts from (it has paid none "
                        "yet; 01-Apr-2023 until now): type its Entry Date with the correction. Nothing was "
                        "saved."});
        EXPECT_TRUE(type->currentText().startsWith(QStringLiteral("O:")));
        EXPECT_EQ(database->scalar("SELECT REGN_TYPE FROM OWNER WHERE REGN_NO = ?", {viaScreen}).toString(),
                  "N");
        screen.box(QStringLiteral("txtVehEntryDt"))->setText(QStringLiteral("01-Mar-2024"));
        messages.clear();
        messages.answer(ui::Answer::Yes);
        screen.cmdSave->click();
        EXPECT_TRUE(messages.texts().join('|').contains("Updated"))
            << messages.texts().join('|').toStdString();
    }
    gstrScreenMode.clear();
    EXPECT_EQ(TaxPaidUpTo::firstTaxDay(viaScreen), QDate(2024, 3, 1));
}

// The backlog entry of a car registered in another state: an Entry Date
// still to come is refused at the officer's approval (its tax would have
// started only on that day), nothing written; today's is approved.
TEST_F(TaxHeadsTest, TheBacklogTakesNoEntryDateStillToCome)
{
    const QString v = QStringLiteral("KA01HD0431");
    clsRegistration::OwnerDetails d = ownerDetails(v, QStringLiteral("Owner Backlog"));
    d.strRegnDt = QStringLiteral("01-Jan-2024");
    d.strOwnerDtl[12] = QStringLiteral("O");
    d.strOwnerDtl[13] = QStringLiteral("7");
    d.strOwnerDtl[32] = QStringLiteral("Y");
    d.strOwnerDtl[29] = QStringLiteral("31-Dec-2038");
    d.strOtherStateData[0] = QStringLiteral("MH12XY0431");
    d.strOtherStateData[2] = QStringLiteral("PUNE");
    d.strOtherStateData[3] = QStringLiteral("MH");
    for (const QDate &entered : {Main::serverDate().addDays(1), Main::serverDate()}) {
        SCOPED_TRACE(rt::formatDate(entered).toStdString());
        d.strOtherStateData[1] = rt::formatDate(entered);
        d.strDealCd = QStringLiteral("CLERK");
        d.strOpDt = rt::formatDate(Main::serverDate());
        gstrUserId = QStringLiteral("CLERK");
        TestDatabase::grant(gstrUserId, "mnuRegBacklog");
        const std::optional<QString> text = BacklogText::build(d);
        ASSERT_TRUE(text);
        database->exec("DELETE FROM TEMP_APROVE WHERE RECP_NO = ?", {v});
        database->exec("DELETE FROM VERIFY_DTLS WHERE RCPT_NO = ?", {v});
        ASSERT_EQ(
            clsRegistration().updateTempAprove(v, ApprovalQueue::kBacklogPurpose, *text, "CLERK", d.strOpDt),
            "success");
        d.strDealCd = QStringLiteral("OFFICER");
        gstrUserId = QStringLiteral("OFFICER");
        TestDatabase::grant(gstrUserId, "mnuRegBacklog");
        ApprovalQueue::noteShownCase(v, ApprovalQueue::kBacklogPurpose);
        const QString answer = clsRegistration().updateOwnerDet(d);
        if (entered > Main::serverDate()) {
            EXPECT_EQ(answer, "Error: Entry Date should not be greater then Today Date.");
            EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = ?", {v}), 0);
        } else {
            EXPECT_EQ(answer, "success");
            EXPECT_EQ(TaxPaidUpTo::firstTaxDay(v), entered);
        }
    }
}

// A cab on quarterly tax, its road tax paid to 31-Mar-2024 and its special
// tax paid to the same day or never collected, exempted from 01-Apr-2024 to
// 14-Jun-2024: the exemption takes the road tax of those days off, not the
// special tax, which the counter asks from 01-Apr-2024. A period of it
// booked from the day after the exemption is refused, taking out its air
// conditioning waits for it as the counter asks it, and passes once the
// counter has taken it.
TEST_F(TaxHeadsTest, TheSpecialTaxOfExemptedDaysIsOwedAsTheCounterAsksIt)
{
    const struct
    {
        const char *number;
        bool collected;
        const char *refusal;
    } cases[] = {
        {"KA01HD0303", true,
         "Error: The special tax of vehicle KA01HD0303 is owed from 01-Apr-2024: collect its tax at the "
         "road tax counter before the alteration is approved."},
        {"KA01HD0304", false,
         "Error: The special tax of vehicle KA01HD0304 is not cleared for any period and is owed from "
         "01-Apr-2024: collect its tax at the road tax counter before the alteration is approved."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        on(kDay1);
        const QString v = QLatin1String(c.number);
        registered({c.number, 52, "LMV", "Q", "Y", "Y", 4});
        ASSERT_FALSE(
            collectTax(v, "Q", "01-Apr-2023", "31-Mar-2024", 100, "CASHIER", "10-Jun-2024").isEmpty());
        if (c.collected) {
            ASSERT_FALSE(
                collectTax(v, "Q", "01-Apr-2023", "31-Mar-2024", 10, "CASHIER", "10-Jun-2024", 97).isEmpty());
        }
        {
            TestDatabase::actAsTaxOfficer(QStringLiteral("ADMIN"));
            QString refusal;
            ASSERT_EQ(ClsTaxSlab().insertTaxExemp(v, "01-Apr-2024", "14-Jun-2024", "COMMISSIONER", "EX1",
                                                  "01-Apr-2024", "", "ADMIN", "10-Jun-2024", &refusal),
                      1)
                << refusal.toStdString();
        }
        on(kDay1);
        const Asked asked = atCounter(v, false);
        EXPECT_EQ(asked.from[2], QDate(2024, 4, 1));
        EXPECT_GT(asked.total[2], 0);
        EXPECT_TRUE(
            collectLineAnswer(taxLine(v, "Q", "15-Jun-2024", "30-Sep-2024", 10, 97), "CASHIER", "15-Jun-2024")
                .startsWith(QStringLiteral("Error: Refused: The special tax of Registration No %1 is owed "
                                           "from 01-Apr-2024")
                                .arg(v)));
        EXPECT_EQ(tax::ledger::paidUpTo(v, 97), c.collected ? QDate(2024, 3, 31) : QDate());
        const QString receipt = enter(v, 55, alteration(52, "LMV", "", "", "N"));
        EXPECT_EQ(decide(receipt, v, 55, alteration(52, "LMV", "", "", "N")), c.refusal);
        atCounter(v, true);
        EXPECT_FALSE(atCounter(v, false).owedBefore(kDay1).has_value());
        EXPECT_EQ(decide(receipt, v, 55, alteration(52, "LMV", "", "", "N")), "VerifySuccess");
    }
}

// A car on life-time tax converted to a jeep: the approval voids the
// life-time tax paid under the car's class. The vehicle's tax statement
// marks that payment as its receipt's papers do, and leaves a payment that
// stands unmarked.
TEST_F(TaxHeadsTest, TheTaxStatementMarksAPaymentAConversionVoidedAsItsPapersDo)
{
    registered({"KA01HD0401", 7, "LMV", "L", "N", "N", 4});
    const QString v = QStringLiteral("KA01HD0401");
    const QString paid = collectTax(v, "L", "01-Apr-2023", "30-Apr-2023", 39000, "CASHIER", "15-Jun-2024");
    ASSERT_FALSE(paid.isEmpty());
    EXPECT_EQ(clsTaxStatement().getTaxStatement(v),
              QStringList{QStringLiteral("01 Apr 2023|Life Time||39000|0|%1|Cash").arg(paid)});
    on(kDay2);
    const QString service = enter(v, 49, conversion(12, "LMV", "L"));
    ASSERT_EQ(decide(service, v, 49, conversion(12, "LMV", "L")).left(13), "VerifySuccess");
    const QString notice = TaxStartsAfresh::voidedNotice(paid);
    ASSERT_TRUE(notice.startsWith("VOID: the conversion approved on 15-Jul-2024")) << notice.toStdString();
    EXPECT_EQ(clsTaxStatement().getTaxStatement(v),
              QStringList{QStringLiteral("01 Apr 2023|Life Time|%1|39000|0|%2|Cash").arg(notice, paid)});
}

// One receipt paid a cab's road and special tax for Apr-2024..Mar-2025; the
// alteration that takes its air conditioning out voids only the special tax:
// the statement's road-tax line of that receipt still pays and is not VOID.
TEST_F(TaxHeadsTest, TheTaxStatementMarksVoidOnlyTheLinesAStepVoided)
{
    registered({"KA01HD0451", 52, "LMV", "Y", "Y", "Y", 4});
    const QString v = QStringLiteral("KA01HD0451");
    ASSERT_FALSE(collectTax(v, "Y", "01-Apr-2023", "31-Mar-2024", 2000, "CASHIER", "15-Jun-2024").isEmpty());
    ASSERT_FALSE(
        collectTax(v, "Y", "01-Apr-2023", "31-Mar-2024", 300, "CASHIER", "15-Jun-2024", 97).isEmpty());
    on(kDay1);
    atCounter(v, true);
    ASSERT_EQ(TaxPaidUpTo::ofPurpose("ATAX_CLEAR", v, 97), QDate(2025, 3, 31));
    on(kDay2);
    const QString service = enter(v, 55, alteration(52, "LMV", "", "", "N"));
    ASSERT_EQ(decide(service, v, 55, alteration(52, "LMV", "", "", "N")).left(13), "VerifySuccess");
    const QString paid =
        database->scalar("SELECT RECP_NO FROM RD_TAX WHERE R_REG_NO = ? AND TAX_FROM = '2024-04-01'", {v})
            .toString();
    // The receipt's papers name the head voided.
    const QString notice = TaxStartsAfresh::voidedNotice(paid);
    EXPECT_TRUE(notice.startsWith(
        QStringLiteral("VOID: the alteration approved on 15-Jul-2024 (receipt %1) ended its special tax; ")
            .arg(service)))
        << notice.toStdString();
    const QStringList statement = clsTaxStatement().getTaxStatement(v);
    ASSERT_EQ(statement.size(), 2);
    EXPECT_TRUE(statement[1].startsWith(QStringLiteral("01 Apr 2024|31 Mar 2025||")))
        << statement[1].toStdString();
}

namespace {

// The lists of a class judged by fuel and by ownership type, the goods
// carriers' slabs naming petrol and diesel, their additional tax's slab
// petrol alone (so a diesel carrier is asked none).
void judgeCarriersByFuelAndOwnership(TestDatabase &c)
{
    c.exec("UPDATE TAX_SLAB_VCH_PARM SET CHKFUEL = 'Y', CHKOWNERSHIP = 'Y' WHERE VCH_CLASS IN (101, 102)");
    c.exec("UPDATE TAX_SLAB SET FUEL = ',1,2,', OWNERSHIP = ',1,2,' WHERE VCH_TYPE = ' 1' AND SLAB_CODE IN "
           "(5, 6, 7, 10)");
    c.exec("UPDATE TAX_SLAB SET FUEL = ',1,' WHERE VCH_TYPE = ' 1' AND SLAB_CODE = 10");
}

// A list chosen as a cashier chooses: clicked, then stepped with the arrow
// keys until it shows the code (a list that takes no input stays as it is).
void chooseOnCounterList(QComboBox *list, const QString &code)
{
    list->setFocus();
    QTest::mouseClick(list, Qt::LeftButton);
    QTest::keyClick(list, Qt::Key_Escape);
    for (int i = 0; i <= list->count() && TaxScreenParts::listCode(list->currentText()) != code; ++i)
        QTest::keyClick(list, Qt::Key_Down);
}

} // namespace

// A carrier whose class is judged by fuel and ownership type, its register
// leaving one of them unsaid and no payment naming it (a payment of an
// earlier release, of the ledger's writer, or none yet): the counter refuses
// to compute and opens that list alone (whatever TAX_PARAMETER 10000 says);
// the cashier chooses it and collects the tax, the judge of charged heads
// reads the payment's choice, and the conversion refused before is approved.
TEST_F(TaxHeadsTest, ACriterionLeftUnsaidIsChosenAtTheCounter)
{
    judgeCarriersByFuelAndOwnership(*database);
    struct UnsaidCase
    {
        const char *number, *column, *editing, *code;
        bool paidToMarch;
    };
    const UnsaidCase cases[] = {{"KA01HD0801", "FUEL", "N", "2", true},
                                {"KA01HD0802", "FUEL", "Y", "2", true},
                                {"KA01HD0803", "OWNER_CD", "N", "1", true},
                                {"KA01HD0804", "FUEL", "N", "2", false},
                                {"KA01HD0805", "FUEL", "Y", "2", false}};
    for (const UnsaidCase &c : cases) {
        SCOPED_TRACE(c.number);
        const QString v = QLatin1String(c.number);
        on(kDay1);
        if (c.paidToMarch)
            ASSERT_NO_FATAL_FAILURE(carrierPaid(c.number, "31-Mar-2024", "31-Mar-2024"));
        else
            registered({c.number, 101, "LGV", "Q", "Y", "N", 2});
        database->exec(
            QStringLiteral("UPDATE OWNER SET %1 = NULL WHERE REGN_NO = ?").arg(QLatin1String(c.column)), {v});
        database->exec("UPDATE TAX_PARAMETER SET AMT_TYPE = ? WHERE PARAM_CD = 10000",
                       {QLatin1String(c.editing)});
        const QString service = enter(v, 49, conversion(102, "MGV", "Q"));
        EXPECT_NE(decide(service, v, 49, conversion(102, "MGV", "Q")).left(13), "VerifySuccess");
        const bool fuel = QLatin1String(c.column) == QLatin1String("FUEL");
        withCounter(v, [&](frmRoadTax &counter, const ui::ScriptedMessages &messages) {
            counter.FrameMain->setEnabled(true); // as the number box's focus leaves it
            counter.SSTab1->setCurrentIndex(0);
            QComboBox *unsaid = fuel ? counter.cboFuel : counter.CboOwnership;
            QComboBox *said = fuel ? counter.CboOwnership : counter.cboFuel;
            EXPECT_TRUE(messages.texts().join('|').contains(QStringLiteral("not chosen")))
                << messages.texts().join('|').toStdString();
            EXPECT_FALSE(counter.btnSave->isEnabled());
            ASSERT_TRUE(unsaid->isEnabled());
            // Only that list, where the particulars are not open for correction.
            const bool correcting = QLatin1String(c.editing) == QLatin1String("Y") && !c.paidToMarch;
            EXPECT_EQ(said->isEnabled(), correcting);
            EXPECT_EQ(counter.txtLadenWt->isEnabled(), correcting);
            chooseOnCounterList(unsaid, QLatin1String(c.code));
            ASSERT_EQ(TaxScreenParts::listCode(unsaid->currentText()), QLatin1String(c.code));
            EXPECT_GT(counter.assessment().rows[0].total(), 0);
            EXPECT_EQ(counter.assessment().rows[1].total(), 0);
            ASSERT_TRUE(counter.btnSave->isEnabled());
            counter.btnSave_Click();
        });
        ASSERT_EQ(TaxPaidUpTo::of(v), QDate(2024, 6, 30));
        EXPECT_FALSE(TaxHeads::charged(v, 59, QDate(2024, 4, 1), kDay1.addDays(-1)));
        // Looked up again, the counter shows the choice the payment named.
        withCounter(v, [&](frmRoadTax &counter, const ui::ScriptedMessages &) {
            const QComboBox *unsaid = fuel ? counter.cboFuel : counter.CboOwnership;
            EXPECT_EQ(TaxScreenParts::listCode(unsaid->currentText()), QLatin1String(c.code));
        });
        EXPECT_EQ(decide(service, v, 49, conversion(102, "MGV", "Q")).left(13), "VerifySuccess");
    }
}

// The fuel the register leaves unsaid, named by the last period's payment;
// an officer's order then leaves a balance of that period, collected at the
// counter (or, as an earlier release stored it, naming nothing). The balance
// pays no period: the judge of charged heads, the counter and the DCB
// register still read the period's payment, and the conversion is approved
// once the tax its refusal names is collected at the counter.
TEST_F(TaxHeadsTest, ABalanceCollectedIsNotTheLastPaymentOfCriteria)
{
    judgeCarriersByFuelAndOwnership(*database);
    for (const bool namesNothing : {false, true}) {
        const QString v = namesNothing ? QStringLiteral("KA01HD0822") : QStringLiteral("KA01HD0821");
        SCOPED_TRACE(v.toStdString());
        on(kDay1);
        registered({namesNothing ? "KA01HD0822" : "KA01HD0821", 101, "LGV", "Q", "Y", "N", 2});
        database->exec("UPDATE OWNER SET FUEL = NULL WHERE REGN_NO = ?", {v});
        tax::CollectionLine line;
        line.regNo = v;
        line.purCd = 58;
        line.taxMode = QStringLiteral("Q");
        line.fromDate = QStringLiteral("01-Apr-2023");
        line.uptoDate = QStringLiteral("30-Jun-2024");
        line.tax = 7200;
        line.otherCriteria = QStringLiteral(",O=1,F=2");
        ASSERT_FALSE(collectLine(line, QStringLiteral("CASHIER"), QStringLiteral("15-Jun-2024")).isEmpty());
        orderBalance(v, "01-Apr-2024", "30-Jun-2024", 300, 0);
        withCounter(v, [](frmRoadTax &counter, const ui::ScriptedMessages &) {
            EXPECT_EQ(TaxScreenParts::listCode(counter.cboFuel->currentText()), QStringLiteral("2"));
            ASSERT_TRUE(counter.btnSave->isEnabled());
            counter.btnSave_Click();
        });
        const QString balance =
            database->scalar("SELECT RECP_NO FROM RD_TAX WHERE R_REG_NO = ? AND TAX_MODE = 'B'", {v})
                .toString();
        ASSERT_FALSE(balance.isEmpty());
        const QString stored =
            database
                ->scalar("SELECT OTHER_CRITERIA FROM RD_TAXPAID WHERE RECP_NO = ? AND PUR_CD = 58", {balance})
                .toString();
        EXPECT_TRUE(stored.contains(QStringLiteral(",F=2"))) << stored.toStdString();
        if (namesNothing)
            database->exec("UPDATE RD_TAXPAID SET OTHER_CRITERIA = '' WHERE RECP_NO = ?", {balance});

        on(kDay2);
        EXPECT_FALSE(TaxHeads::charged(v, 59, QDate(2024, 7, 1), QDate(2024, 7, 1)));
        const QString service = enter(v, 49, conversion(102, "MGV", "Q"));
        EXPECT_TRUE(
            decide(service, v, 49, conversion(102, "MGV", "Q")).contains(QStringLiteral("collect its tax")));
        double demand = 0;
        for (const QString &row : clsTaxStatement().CreateDCB(7, "2024"))
            if (row.startsWith(v))
                demand = row.section(QLatin1Char('|'), 2, 2).toDouble();
        withCounter(v, [demand](frmRoadTax &counter, const ui::ScriptedMessages &messages) {
            EXPECT_EQ(TaxScreenParts::listCode(counter.cboFuel->currentText()), QStringLiteral("2"));
            EXPECT_EQ(counter.assessment().rows[1].total(), 0);
            EXPECT_GT(demand, 0);
            EXPECT_EQ(counter.assessment().rows[0].amount, demand);
            ASSERT_TRUE(counter.btnSave->isEnabled()) << messages.texts().join('|').toStdString();
            counter.btnSave_Click();
        });
        ASSERT_EQ(TaxPaidUpTo::of(v), QDate(2024, 9, 30));
        EXPECT_EQ(decide(service, v, 49, conversion(102, "MGV", "Q")).left(13), "VerifySuccess");
    }
}

// A diesel carrier whose register leaves its fuel unsaid, its road tax paid
// ahead by a line naming no criteria and its additional tax (a slab for
// petrol alone) to 31-Mar-2024: the conversion is refused for the additional
// tax, naming the counter and, since the head is charged only until the fuel
// is chosen, that a choice leaving nothing to collect is recorded there. At
// the counter Diesel leaves nothing owed; Save records it in the register
// (no receipt), the judge reads it and the conversion is approved.
TEST_F(TaxHeadsTest, AFuelChoiceThatLeavesNothingOwedIsRecordedInTheRegister)
{
    judgeCarriersByFuelAndOwnership(*database);
    const QString v = QStringLiteral("KA01HD0961");
    registered({"KA01HD0961", 101, "LGV", "Q", "Y", "N", 2});
    ASSERT_FALSE(collectTax(v, "Q", "01-Apr-2023", "30-Sep-2024", 7200, "CASHIER", "14-Jun-2024").isEmpty());
    ASSERT_FALSE(
        collectTax(v, "Q", "01-Apr-2023", "31-Mar-2024", 1000, "CASHIER", "14-Jun-2024", 59).isEmpty());
    database->exec("UPDATE OWNER SET FUEL = NULL WHERE REGN_NO = ?", {v});
    on(kDay1);
    const QString service = enter(v, 49, conversion(102, "MGV", "Q"));
    const QString refused = decide(service, v, 49, conversion(102, "MGV", "Q"));
    EXPECT_TRUE(refused.contains(QStringLiteral("collect its tax at the road tax counter")))
        << refused.toStdString();
    EXPECT_TRUE(refused.contains(QStringLiteral("Save records it in the register"))) << refused.toStdString();
    const auto lines = [&] {
        return database->scalar("SELECT COUNT(*) FROM ACCOUNT WHERE A_REG_NO = ?", {v}).toInt() +
               database->scalar("SELECT COUNT(*) FROM RD_TAX WHERE R_REG_NO = ?", {v}).toInt();
    };
    const int linesBefore = lines();
    withCounter(v, [&](frmRoadTax &counter, const ui::ScriptedMessages &messages) {
        counter.FrameMain->setEnabled(true);
        counter.SSTab1->setCurrentIndex(0);
        chooseOnCounterList(counter.cboFuel, QStringLiteral("2"));
        EXPECT_EQ(counter.assessment().rows[0].total(), 0);
        EXPECT_EQ(counter.assessment().rows[1].total(), 0);
        ASSERT_TRUE(counter.btnSave->isEnabled());
        counter.btnSave_Click();
        EXPECT_TRUE(messages.texts().join('|').contains(QStringLiteral("is recorded in the register")))
            << messages.texts().join('|').toStdString();
    });
    EXPECT_EQ(lines(), linesBefore); // no receipt
    EXPECT_EQ(database->scalar("SELECT FUEL FROM OWNER WHERE REGN_NO = ?", {v}).toInt(), 2);
    EXPECT_FALSE(TaxHeads::charged(v, 59, QDate(2024, 4, 1), kDay1.addDays(-1)));
    EXPECT_EQ(decide(service, v, 49, conversion(102, "MGV", "Q")).left(13), "VerifySuccess");
}

// The fuel the register leaves unsaid is chosen at the counter for
// Apr-Jun 2024; the next quarter is then recorded by a line naming no
// criteria (as the ledger's writer, another office's receipt or the backlog
// record it). That later line hides nothing: the judge of charged heads and
// the counter still read the cashier's choice, and the conversion passes.
TEST_F(TaxHeadsTest, ALaterLineNamingNoCriteriaKeepsTheCashiersChoice)
{
    judgeCarriersByFuelAndOwnership(*database);
    const QString v = QStringLiteral("KA01HD0881");
    ASSERT_NO_FATAL_FAILURE(carrierPaid("KA01HD0881", "31-Mar-2024", "31-Mar-2024"));
    database->exec("UPDATE OWNER SET FUEL = NULL WHERE REGN_NO = ?", {v});
    on(kDay1);
    withCounter(v, [&](frmRoadTax &counter, const ui::ScriptedMessages &) {
        counter.FrameMain->setEnabled(true);
        counter.SSTab1->setCurrentIndex(0);
        chooseOnCounterList(counter.cboFuel, QStringLiteral("2"));
        ASSERT_TRUE(counter.btnSave->isEnabled());
        counter.btnSave_Click();
    });
    ASSERT_FALSE(collectTax(v, "Q", "01-Jul-2024", "30-Sep-2024", 1200, "CASHIER", "16-Jun-2024").isEmpty());
    on(kDay1.addDays(1));
    EXPECT_FALSE(TaxHeads::charged(v, 59, QDate(2024, 4, 1), kDay1));
    withCounter(v, [&](frmRoadTax &counter, const ui::ScriptedMessages &) {
        EXPECT_EQ(TaxScreenParts::listCode(counter.cboFuel->currentText()), QStringLiteral("2"));
        EXPECT_EQ(counter.assessment().rows[1].total(), 0);
    });
    const QString service = enter(v, 49, conversion(102, "MGV", "Q"));
    EXPECT_EQ(decide(service, v, 49, conversion(102, "MGV", "Q")).left(13), "VerifySuccess");
}

// A class judged by ownership type (1200 a quarter for ownership 1, 3000 for
// ownership 2): a carrier of ownership 1 pays Apr-Jun 2024 at the counter,
// then its register's ownership becomes 2 (as a transfer writes it). In July
// the counter and the DCB register describe the vehicle alike, the register
// first: both demand 3000.
TEST_F(TaxHeadsTest, TheMonthsRegisterDemandsWhatTheCounterChargesAfterTheRegisterChanged)
{
    database->exec("UPDATE TAX_SLAB_VCH_PARM SET CHKOWNERSHIP = 'Y' WHERE VCH_CLASS IN (101, 102)");
    database->exec(
        "UPDATE TAX_SLAB SET OWNERSHIP = ',1,' WHERE VCH_TYPE = ' 1' AND TAX_TYPE = 58 AND SLAB_CODE = 5");
    database->exec(
        "CREATE TEMP TABLE SLAB_OF_OWNERSHIP_TWO AS SELECT * FROM TAX_SLAB WHERE TAX_TYPE = 58 AND "
        "SLAB_CODE = 5");
    database->exec("UPDATE SLAB_OF_OWNERSHIP_TWO SET SLAB_CODE = 56, FLAT_RATE = 3000, OWNERSHIP = ',2,'");
    database->exec("INSERT INTO TAX_SLAB SELECT * FROM SLAB_OF_OWNERSHIP_TWO");
    const QString v = QStringLiteral("KA01HD0882");
    ASSERT_NO_FATAL_FAILURE(roadTaxPaidToMarch("KA01HD0882"));
    atCounter(v, true);
    ASSERT_EQ(TaxPaidUpTo::of(v), QDate(2024, 6, 30));
    database->exec("UPDATE OWNER SET OWNER_CD = 2 WHERE REGN_NO = ?", {v});
    on(kDay2);
    double demand = -1;
    for (const QString &row : clsTaxStatement().CreateDCB(7, "2024"))
        if (row.startsWith(v))
            demand = row.section(QLatin1Char('|'), 2, 2).toDouble();
    EXPECT_EQ(demand, 3000);
    withCounter(v, [demand](frmRoadTax &counter, const ui::ScriptedMessages &) {
        EXPECT_EQ(counter.assessment().rows[0].amount, demand);
    });
}

// A cab's one receipt of road and special tax for Apr-2024..Mar-2025, its
// road tax reckoning the days of an open exemption from 01-Jul-2024; an
// alteration then takes the air conditioning out, ending the special tax
// alone. The road line still pays: the exemption cleared to end on
// 31-Jul-2024 would leave Aug-2024..Mar-2025 neither exempted nor paid, so
// it is refused naming that receipt.
TEST_F(TaxHeadsTest, AReceiptWhoseOtherHeadWasEndedStillHoldsTheExemptionItReckoned)
{
    TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuTaxExem"));
    TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuTaxClearance"));
    registered({"KA01HD0461", 52, "LMV", "Y", "Y", "Y", 4});
    const QString v = QStringLiteral("KA01HD0461");
    ASSERT_FALSE(collectTax(v, "Y", "01-Apr-2023", "31-Mar-2024", 2000, "CASHIER", "14-Jun-2024").isEmpty());
    ASSERT_FALSE(
        collectTax(v, "Y", "01-Apr-2023", "31-Mar-2024", 300, "CASHIER", "14-Jun-2024", 97).isEmpty());
    on(kDay1.addDays(-1));
    gstrUserId = QStringLiteral("CASHIER");
    QString refusal;
    ASSERT_EQ(ClsTaxSlab().insertTaxExemp(v, "01-Jul-2024", "", "COMMISSIONER", "P1", "14-Jun-2024", "FLOOD",
                                          "CASHIER", "", &refusal),
              1)
        << refusal.toStdString();
    on(kDay1);
    atCounter(v, true);
    const QString paid =
        database->scalar("SELECT RECP_NO FROM RD_TAX WHERE R_REG_NO = ? AND TAX_FROM = '2024-04-01'", {v})
            .toString();
    ASSERT_FALSE(paid.isEmpty());
    on(kDay2);
    const QString service = enter(v, 55, alteration(52, "LMV", "", "", "N"));
    ASSERT_EQ(decide(service, v, 55, alteration(52, "LMV", "", "", "N")).left(13), "VerifySuccess");
    ASSERT_EQ(TaxPaidUpTo::of(v), QDate(2025, 3, 31));

    on(kDay2.addDays(1));
    gstrUserId = QStringLiteral("CASHIER");
    refusal.clear();
    EXPECT_EQ(ClsTaxSlab().updateTaxExemp(v, "01-Jul-2024", "31-Jul-2024", "16-Jul-2024", "RTO",
                                          "16-Jul-2024", "CASHIER", &refusal),
              -1);
    EXPECT_TRUE(refusal.contains(QStringLiteral("receipt %1").arg(paid))) << refusal.toStdString();
}

// July's demand, collection and balance register counts only payments that
// still pay a period. Three carriers paid their tax to 30-Jun-2024 and the
// quarter Jul-Sep in advance: the first's quarter is then voided by its
// conversion on 01-Jul-2024; the second's quarter receipt is cancelled after
// a balance ordered for the quarter was collected; the third keeps its
// quarter and is left out as paid in advance. The first two owe the quarter
// and are listed with nothing collected.
TEST_F(TaxHeadsTest, TheMonthsRegisterCountsOnlyPaymentsThatStillPayAPeriod)
{
    const QString converted = QStringLiteral("KA01HD0501"), rebalanced = QStringLiteral("KA01HD0502"),
                  paid = QStringLiteral("KA01HD0503");
    for (const QString &v : {converted, rebalanced, paid}) {
        registered({qPrintable(v), 101, "LGV", "Q", "Y", "N", 2});
        ASSERT_FALSE(
            collectTax(v, "Q", "01-Apr-2023", "30-Jun-2024", 6000, "CASHIER", "15-Jun-2024").isEmpty());
        ASSERT_FALSE(
            collectTax(v, "Q", "01-Apr-2023", "30-Jun-2024", 1000, "CASHIER", "15-Jun-2024", 59).isEmpty());
        if (v != rebalanced) {
            ASSERT_FALSE(
                collectTax(v, "Q", "01-Jul-2024", "30-Sep-2024", 1200, "CASHIER", "15-Jun-2024").isEmpty());
        }
    }
    on(QDate(2024, 7, 1));
    const QString service = enter(converted, 49, conversion(102, "MGV", "Q"));
    ASSERT_EQ(decide(service, converted, 49, conversion(102, "MGV", "Q")).left(13), "VerifySuccess");

    on(kDay2);
    const QString period =
        collectTax(rebalanced, "Q", "01-Jul-2024", "30-Sep-2024", 1200, "CASHIER", "15-Jul-2024");
    ASSERT_FALSE(period.isEmpty());
    orderBalance(rebalanced, "01-Jul-2024", "30-Sep-2024", 1500, 0);
    ASSERT_FALSE(collectBalance(rebalanced, "01-Jul-2024", "30-Sep-2024", 1500, 0, "CASHIER", "15-Jul-2024")
                     .isEmpty());
    TestDatabase::openCounters(QStringLiteral("CASHIER"), {QStringLiteral("mnuRcptCancel")});
    ASSERT_EQ(clsRegistrationFees().cancelReceipt(period, rebalanced, "WRONG", false, false, "15-Jul-2024",
                                                  "CASHIER"),
              "success");

    const QStringList july = clsTaxStatement().CreateDCB(7, "2024");
    const auto lineOf = [&july](const QString &v) {
        for (const QString &line : july)
            if (line.startsWith(v + QLatin1Char('|')))
                return line.split(QLatin1Char('|'));
        return QStringList();
    };
    for (const QString &v : {converted, rebalanced}) {
        const QStringList line = lineOf(v);
        ASSERT_EQ(line.size(), 6) << v.toStdString() << ": " << july.join('\n').toStdString();
        EXPECT_GT(line[2].toDouble(), 0) << v.toStdString();
        EXPECT_EQ(line[3], "0") << v.toStdString();
        EXPECT_EQ(line[4], "") << v.toStdString();
    }
    EXPECT_TRUE(lineOf(paid).isEmpty()) << july.join('\n').toStdString();
}

// The judge of charged heads describes the vehicle to the engine as the
// counter does: old once its road tax was cleared, its permit's type read
// from the permit. A carrier paid its road tax to 30-Jun-2024 and its
// additional tax to 31-Mar-2024 and is converted on 15-Jun-2024: where the
// additional tax's slab is one for new vehicles only, the counter asks none
// of it and the conversion passes; where class 101's slabs are chosen by the
// permit (111), the counter asks it from 01-Apr-2024, the conversion waits
// for it, the counter takes it, and the conversion then passes.
TEST_F(TaxHeadsTest, TheJudgeOfChargedHeadsDescribesTheVehicleAsTheCounterDoes)
{
    struct JudgeCase
    {
        const char *number, *setUp;
        bool asked;
    };
    const JudgeCase cases[] = {
        {"KA01HD0601", "UPDATE TAX_SLAB SET NEW_OLD = 'N' WHERE TAX_TYPE = 59", false},
        {"KA01HD0602",
         "UPDATE TAX_SLAB_VCH_PARM SET CHKPERMITTYPE = 'Y' WHERE VCH_CLASS IN (101, 102); "
         "UPDATE TAX_SLAB SET PERMIT_TYPE = ',111,' WHERE VCH_TYPE = ' 1' AND SLAB_CODE IN (5, 10); "
         "INSERT INTO PERMIT (PMT_NO, P_REG_NO, TYPE, DOMAIN_CODE, ROUT_LENGTH, NUMBER_OF_TRIPS) "
         "VALUES ('GP0602', 'KA01HD0602', 111, 2, 40, 3)",
         true},
    };
    for (const JudgeCase &c : cases) {
        SCOPED_TRACE(c.number);
        const QString v = QLatin1String(c.number);
        ASSERT_NO_FATAL_FAILURE(carrierPaid(c.number, "30-Jun-2024", "31-Mar-2024"));
        for (const QString &statement : QString::fromLatin1(c.setUp).split(QStringLiteral("; ")))
            database->exec(statement);
        on(kDay1);
        const Asked asked = atCounter(v, false);
        ASSERT_TRUE(asked.refusal.isEmpty()) << asked.refusal.toStdString();
        EXPECT_EQ(asked.total[1] > 0 && asked.from[1] == QDate(2024, 4, 1), c.asked);
        EXPECT_EQ(TaxHeads::charged(v, 59, QDate(2024, 4, 1), kDay1.addDays(-1)), c.asked);

        const QString service = enter(v, 49, conversion(102, "MGV", "Q"));
        if (c.asked) {
            EXPECT_EQ(
                decide(service, v, 49, conversion(102, "MGV", "Q")),
                QStringLiteral("Error: The additional tax of vehicle %1 is owed from 01-Apr-2024: collect "
                               "its tax at the road tax counter before the conversion is approved.")
                    .arg(v));
            atCounter(v, true);
            EXPECT_EQ(TaxPaidUpTo::ofPurpose("ATAX_CLEAR", v, 59), QDate(2024, 6, 30));
        }
        EXPECT_EQ(decide(service, v, 49, conversion(102, "MGV", "Q")).left(13), "VerifySuccess");
        database->exec("UPDATE TAX_SLAB SET NEW_OLD = 'A' WHERE TAX_TYPE = 59");
    }
}

// A list the carrier's class is judged by is one the counter has the cashier
// choose, and nothing the vehicle holds chooses it (no permit; no body
// recorded): the counter computes nothing until it is chosen, so the judge
// of charged heads does not answer "not charged". The conversion waits for
// the additional tax owed from 01-Apr-2024, naming the counter; there the
// cashier chooses the permit type, the tax is collected, and the conversion
// passes.
TEST_F(TaxHeadsTest, AListTheCounterHasTheCashierChooseKeepsTheHeadCharged)
{
    const struct
    {
        const char *number, *setUp, *listName, *choice; // no list: the counter is not walked
    } cases[] = {
        {"KA01HD0651",
         "UPDATE TAX_SLAB_VCH_PARM SET CHKPERMITTYPE = 'Y' WHERE VCH_CLASS IN (101, 102); "
         "UPDATE TAX_SLAB SET PERMIT_TYPE = ',111,' WHERE VCH_TYPE = ' 1' AND SLAB_CODE IN (5, 10)",
         "CboPermitType", ":111"},
        {"KA01HD0652", "UPDATE TAX_SLAB_VCH_PARM SET CHKBODYCHASSIS = 'Y' WHERE VCH_CLASS IN (101, 102)",
         nullptr, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        const QString v = QLatin1String(c.number);
        ASSERT_NO_FATAL_FAILURE(carrierPaid(c.number, "30-Jun-2024", "31-Mar-2024"));
        for (const QString &statement : QString::fromLatin1(c.setUp).split(QStringLiteral("; ")))
            database->exec(statement);
        on(kDay1);
        EXPECT_TRUE(TaxHeads::charged(v, 59, QDate(2024, 4, 1), kDay1.addDays(-1)));

        const QString service = enter(v, 49, conversion(102, "MGV", "Q"));
        EXPECT_EQ(decide(service, v, 49, conversion(102, "MGV", "Q")),
                  QStringLiteral("Error: The additional tax of vehicle %1 is owed from 01-Apr-2024: collect "
                                 "its tax at the road tax counter before the conversion is approved.")
                      .arg(v));
        if (!c.listName)
            continue;
        {
            ui::ScriptedMessages messages;
            for (int i = 0; i < 6; ++i)
                messages.answer(ui::Answer::Yes);
            frmRoadTax counter(nullptr, false);
            ASSERT_TRUE(lookUp(counter, v));
            EXPECT_EQ(counter.assessment().rows[1].total(), 0);
            auto *list = counter.findChild<QComboBox *>(QLatin1String(c.listName));
            ASSERT_NE(list, nullptr);
            const int item = list->findText(QLatin1String(c.choice), Qt::MatchContains);
            ASSERT_GE(item, 0);
            list->setCurrentIndex(item);
            const roadtax::TaxRow &additional = counter.assessment().rows[1];
            EXPECT_EQ(additional.from.isValid() ? additional.from : counter.assessment().from,
                      QDate(2024, 4, 1));
            EXPECT_GT(additional.total(), 0);
            ASSERT_TRUE(counter.btnSave->isEnabled());
            counter.btnSave_Click();
        }
        EXPECT_EQ(TaxPaidUpTo::ofPurpose("ATAX_CLEAR", v, 59), QDate(2024, 6, 30));
        EXPECT_EQ(decide(service, v, 49, conversion(102, "MGV", "Q")).left(13), "VerifySuccess");
    }
}

// A carrier paid to 31-Mar-2024 is exempted from 01-Apr-2024 to 31-May-2024,
// and the counter takes Apr-Jun (June's tax alone). Clearing the exemption
// with its end on 30-Apr-2024 would leave May neither exempted nor paid: the
// clearance is refused with what was typed kept, naming the receipt. Once
// that receipt is cancelled on its day, the same clearance is saved: the
// vehicle owes again, and the counter asks the quarter's tax of May and June.
TEST_F(TaxHeadsTest, AnExemptionEndsNoEarlierThanTheDaysAPaymentReckonedExempted)
{
    ASSERT_NO_FATAL_FAILURE(carrierPaid("KA01HD0701", "31-Mar-2024", "31-Mar-2024"));
    const QString v = QStringLiteral("KA01HD0701");
    TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuTaxExem"));
    TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuTaxClearance"));
    gstrUserId = QStringLiteral("CASHIER");
    QString refusal;
    ASSERT_EQ(ClsTaxSlab().insertTaxExemp(v, "01-Apr-2024", "31-May-2024", "COMMISSIONER", "P1",
                                          "10-Jun-2024", "FLOOD", "CASHIER", "", &refusal),
              1)
        << refusal.toStdString();
    atCounter(v, true);
    ASSERT_EQ(TaxPaidUpTo::of(v), QDate(2024, 6, 30));
    const QString paid =
        database->scalar("SELECT RECP_NO FROM RD_TAX WHERE R_REG_NO = ? AND TAX_FROM = '2024-04-01'", {v})
            .toString();
    ASSERT_FALSE(paid.isEmpty());

    ui::ScriptedMessages messages;
    frmTaxClearence screen;
    gstrUserId = QStringLiteral("CASHIER");
    ASSERT_TRUE(showActive(&screen));
    screen.txtRegNo->setFocus(); // entering the number box opens the clearance
    ASSERT_TRUE(screen.cmdSave->isEnabled());
    screen.txtRegNoPrefix->setText(v.left(6));
    screen.txtRegNo->setText(v.right(4));
    ASSERT_TRUE(screen.validateControl(screen.txtRegNo)) << messages.texts().join('|').toStdString();
    screen.txtExempTo->setText("30-Apr-2024");
    screen.txtPermDate1->setText("14-Jun-2024");
    screen.txtClearedBy->setText("RTO");
    screen.cmdSave->click();
    EXPECT_EQ(
        messages.lastText(),
        QStringLiteral("The exemption of vehicle %1 from 01-Apr-2024 cannot end on 30-Apr-2024: receipt "
                       "%2 paid its road tax with the days from 01-May-2024 exempted, which would then be "
                       "neither exempted nor paid. End the exemption on or after 31-May-2024, or first "
                       "cancel receipt %2 at \"Cancellations - Fee-Receipt\" on the day it was taken; the "
                       "counter then asks the tax of those days.")
            .arg(v, paid));
    EXPECT_EQ(screen.txtExempTo->text(), "30-Apr-2024");
    EXPECT_EQ(screen.txtClearedBy->text(), "RTO");
    EXPECT_EQ(database
                  ->scalar("SELECT COUNT(*) FROM TAX_EXEM WHERE REGN_NO = ? AND CLEAR_DT IS NULL AND "
                           "EXEM_TO = '2024-05-31'",
                           {v})
                  .toInt(),
              1);

    // The payment recorded the exemption's days it took off; they go with the receipt.
    const QString exemptedDays = QStringLiteral(
        "SELECT GROUP_CONCAT(DAYS, ',') FROM (SELECT PUR_CD || ' ' || EXEM_FR || ' ' || DAYS_FR || "
        "'..' || DAYS_TO AS DAYS FROM TAX_EXEM_PAID WHERE RECP_NO = ? ORDER BY PUR_CD)");
    EXPECT_EQ(database->scalar(exemptedDays, {paid}).toString(),
              "58 2024-04-01 2024-04-01..2024-05-31,59 2024-04-01 2024-04-01..2024-05-31");

    TestDatabase::openCounters(QStringLiteral("CASHIER"), {QStringLiteral("mnuRcptCancel")});
    ASSERT_EQ(clsRegistrationFees().cancelReceipt(paid, v, "WRONG", false, false, "15-Jun-2024", "CASHIER"),
              "success");
    EXPECT_TRUE(database->scalar(exemptedDays, {paid}).isNull());
    gstrUserId = QStringLiteral("CASHIER");
    screen.cmdSave->click();
    EXPECT_EQ(messages.lastText(), "Tax exemption is cleared");
    EXPECT_TRUE(TaxPaidUpTo::owesOn(v, kDay1));
    const Asked asked = atCounter(v, false);
    EXPECT_EQ(asked.from[0], QDate(2024, 4, 1));
    EXPECT_GT(asked.total[0], 0);
}

// A receipt corrected to another vehicle takes the days its payment
// exempted with it only to a vehicle whose exemptions cover exactly those
// days. V1, exempted 01-Apr..31-May-2024, pays Apr-Jun on 15-Jun (1200, 805
// of it exempted: 61 of 91 days). Moved to V2 never exempted, V2 would read
// paid to 30-Jun for 395; moved to V2 exempted from 01-Jun, its clearance
// would be held by V1's April and May. Both are refused before anything is
// written, naming the days and the road. Walked: V2's exemption entered for
// April and May, the receipt moves, its days are recorded for V2's
// exemption and hold its clearance (to 30-Apr refused, to 31-May taken);
// moved back to V1 they are recorded for V1's again. V2 exempted from June:
// only the receipt's cancellation lifts it, and both vehicles owe from April.
TEST_F(TaxHeadsTest, ACorrectedReceiptTakesItsExemptedDaysOnlyToAVehicleExemptedThoseDays)
{
    TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuTaxExem"));
    TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuTaxClearance"));
    TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuCorrectTax"));
    const QString exemptedDays = QStringLiteral(
        "SELECT GROUP_CONCAT(DAYS, ',') FROM (SELECT REGN_NO || ' ' || PUR_CD || ' ' || EXEM_FR || ' ' || "
        "DAYS_FR || '..' || DAYS_TO AS DAYS FROM TAX_EXEM_PAID WHERE RECP_NO = ? ORDER BY REGN_NO, EXEM_FR)");
    const auto exempt = [](const QString &v, const char *from, const char *to) {
        gstrUserId = QStringLiteral("CASHIER");
        QString refusal;
        EXPECT_EQ(ClsTaxSlab().insertTaxExemp(v, from, to, "COMMISSIONER", "P1", "10-Jun-2024", "FLOOD",
                                              "CASHIER", "", &refusal),
                  1)
            << refusal.toStdString();
    };
    const struct
    {
        const char *v1, *v2;
        const char *v2From; // V2's exemption before the correction ("" none)
        const char *v2Exempted;
    } cases[] = {{"KA01HD1001", "KA01HD1002", "", "none"},
                 {"KA01HD1003", "KA01HD1004", "01-Jun-2024", "01-Jun-2024 to 30-Jun-2024"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.v2);
        const QString v1 = QLatin1String(c.v1), v2 = QLatin1String(c.v2);
        ASSERT_NO_FATAL_FAILURE(roadTaxPaidToMarch(c.v1));
        ASSERT_NO_FATAL_FAILURE(roadTaxPaidToMarch(c.v2));
        exempt(v1, "01-Apr-2024", "31-May-2024");
        if (*c.v2From)
            exempt(v2, c.v2From, "");
        atCounter(v1, true);
        const QString r =
            database
                ->scalar("SELECT RECP_NO FROM RD_TAX WHERE R_REG_NO = ? AND TAX_FROM = '2024-04-01'", {v1})
                .toString();
        ASSERT_FALSE(r.isEmpty());
        ASSERT_EQ(database->scalar("SELECT EXEMPTED FROM RD_TAXPAID WHERE RECP_NO = ?", {r}).toInt(), 805);
        const QString v1Days = v1 + " 58 2024-04-01 2024-04-01..2024-05-31";
        ASSERT_EQ(database->scalar(exemptedDays, {r}).toString(), v1Days);

        gstrUserId = QStringLiteral("CASHIER");
        const QString refused =
            ClsTaxSlab().CorrectTaxReceipt(r, v2, "WRONG VEHICLE", "15-Jun-2024", "CASHIER");
        EXPECT_TRUE(refused.startsWith(
            QStringLiteral("Error: Receipt No %1 is not moved to Registration No %2: it paid the road tax of "
                           "01-Apr-2024 to 30-Jun-2024 with the days 01-Apr-2024 to 31-May-2024 exempted by "
                           "the exemptions of Registration No %3, while Registration No %2 has %4 of that "
                           "period exempted. To move it, cancel the receipt at \"Cancellations - "
                           "Fee-Receipt\" on the day it was taken and collect the tax again for each vehicle")
                .arg(r, v2, v1, QLatin1String(c.v2Exempted))))
            << refused.toStdString();
        // Exempted from June, V2 has days the payment charged: no exemption entered lifts it.
        EXPECT_EQ(refused.contains("\"Tax - Tax Exemption\""), !*c.v2From) << refused.toStdString();
        EXPECT_EQ(TaxPaidUpTo::of(v1), QDate(2024, 6, 30));
        EXPECT_EQ(TaxPaidUpTo::of(v2), QDate(2024, 3, 31));
        EXPECT_EQ(database->scalar(exemptedDays, {r}).toString(), v1Days);
        const Asked unpaid = atCounter(v2, false);
        EXPECT_EQ(unpaid.from[0], QDate(2024, 4, 1));

        if (*c.v2From) {
            TestDatabase::openCounters(QStringLiteral("CASHIER"), {QStringLiteral("mnuRcptCancel")});
            ASSERT_EQ(
                clsRegistrationFees().cancelReceipt(r, v1, "WRONG", false, false, "15-Jun-2024", "CASHIER"),
                "success");
            EXPECT_TRUE(database->scalar(exemptedDays, {r}).isNull());
            EXPECT_EQ(atCounter(v1, false).from[0], QDate(2024, 4, 1));
            EXPECT_EQ(atCounter(v2, false).from[0], QDate(2024, 4, 1));
            continue;
        }
        // The road: V2's exemption of those days entered first, the correction tried again.
        exempt(v2, "01-Apr-2024", "31-May-2024");
        gstrUserId = QStringLiteral("CASHIER");
        ASSERT_EQ(ClsTaxSlab().CorrectTaxReceipt(r, v2, "WRONG VEHICLE", "15-Jun-2024", "CASHIER"),
                  "success");
        EXPECT_EQ(database->scalar(exemptedDays, {r}).toString(),
                  v2 + " 58 2024-04-01 2024-04-01..2024-05-31");
        EXPECT_EQ(TaxPaidUpTo::of(v2), QDate(2024, 6, 30));
        EXPECT_EQ(atCounter(v1, false).from[0], QDate(2024, 4, 1));

        on(kDay1.addDays(1));
        gstrUserId = QStringLiteral("CASHIER");
        QString refusal;
        EXPECT_EQ(ClsTaxSlab().updateTaxExemp(v2, "01-Apr-2024", "30-Apr-2024", "16-Jun-2024", "RTO",
                                              "16-Jun-2024", "CASHIER", &refusal),
                  -1);
        EXPECT_TRUE(refusal.contains(
            QStringLiteral("receipt %1 paid its road tax with the days from 01-May-2024 exempted").arg(r)))
            << refusal.toStdString();
        EXPECT_TRUE(refusal.contains("End the exemption on or after 31-May-2024")) << refusal.toStdString();
        refusal.clear();
        EXPECT_EQ(ClsTaxSlab().updateTaxExemp(v2, "01-Apr-2024", "31-May-2024", "16-Jun-2024", "RTO",
                                              "16-Jun-2024", "CASHIER", &refusal),
                  1)
            << refusal.toStdString();

        // Back to V1, whose exemption covers the same days: recorded for it again.
        gstrUserId = QStringLiteral("CASHIER");
        ASSERT_EQ(ClsTaxSlab().CorrectTaxReceipt(r, v1, "WRONG VEHICLE", "16-Jun-2024", "CASHIER"),
                  "success");
        EXPECT_EQ(database->scalar(exemptedDays, {r}).toString(), v1Days);
        EXPECT_EQ(TaxPaidUpTo::of(v1), QDate(2024, 6, 30));
        refusal.clear();
        EXPECT_EQ(ClsTaxSlab().updateTaxExemp(v1, "01-Apr-2024", "30-Apr-2024", "16-Jun-2024", "RTO",
                                              "16-Jun-2024", "CASHIER", &refusal),
                  -1);
        EXPECT_TRUE(refusal.contains("End the exemption on or after 31-May-2024")) << refusal.toStdString();
        on(kDay1);
    }
}

// The correction's refusal offers only roads their writers take now, and
// says so plainly where none is left: a receipt of a previous day is not
// cancelled by the screen (the office corrects it by other means), and the
// target's exemption is not offered where it holds an open one. Each road
// named is walked; a closed one is shown closed.
TEST_F(TaxHeadsTest, ACorrectionRefusalOffersOnlyTheRoadsOpenNow)
{
    TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuTaxExem"));
    TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuTaxClearance"));
    TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuCorrectTax"));
    TestDatabase::openCounters(QStringLiteral("CASHIER"), {QStringLiteral("mnuRcptCancel")});
    const auto exemptFor = [](const QString &v, const char *from, const char *to) {
        gstrUserId = QStringLiteral("CASHIER");
        QString refusal;
        EXPECT_EQ(ClsTaxSlab().insertTaxExemp(v, from, to, "COMMISSIONER", "P1", "10-Jun-2024", "FLOOD",
                                              "CASHIER", "", &refusal),
                  1)
            << refusal.toStdString();
    };
    enum class Walk { CancelRefused, Cancelled, ExemptionEntered };
    const struct
    {
        const char *v1, *v2;
        const char *v1From, *v1To; // V1's exemption ("" to: open)
        const char *v2From;        // V2's open exemption ("" none)
        int daysLater;             // the correction's day after the payment's
        const char *exempted, *v2Exempted, *roads;
        Walk walk;
    } cases[] = {
        {"KA01HD1201", "KA01HD1202", "01-Apr-2024", "31-May-2024", "01-Jun-2024", 1,
         "01-Apr-2024 to 31-May-2024", "01-Jun-2024 to 30-Jun-2024",
         " Receipt %1 is of a previous day and cannot be cancelled at \"Cancellations - Fee-Receipt\" now: "
         "the office must correct it by other means.",
         Walk::CancelRefused},
        {"KA01HD1203", "KA01HD1204", "01-May-2024", "", "01-Jun-2024", 0, "01-May-2024 to 30-Jun-2024",
         "01-Jun-2024 to 30-Jun-2024",
         " To move it, cancel the receipt at \"Cancellations - Fee-Receipt\" on the day it was taken and "
         "collect the tax again for each vehicle.",
         Walk::Cancelled},
        {"KA01HD1205", "KA01HD1206", "01-Apr-2024", "31-May-2024", "", 1, "01-Apr-2024 to 31-May-2024",
         "none",
         " To move it, if Registration No %2 was exempted those days, enter its exemption at \"Tax - Tax "
         "Exemption\" first and correct the receipt again. Receipt %1 is of a previous day and cannot be "
         "cancelled at \"Cancellations - Fee-Receipt\" now: otherwise the office must correct it by other "
         "means.",
         Walk::ExemptionEntered},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.v2);
        const QString v1 = QLatin1String(c.v1), v2 = QLatin1String(c.v2);
        on(kDay1);
        ASSERT_NO_FATAL_FAILURE(roadTaxPaidToMarch(c.v1));
        ASSERT_NO_FATAL_FAILURE(roadTaxPaidToMarch(c.v2));
        exemptFor(v1, c.v1From, c.v1To);
        if (*c.v2From)
            exemptFor(v2, c.v2From, "");
        atCounter(v1, true);
        const QString r =
            database
                ->scalar("SELECT RECP_NO FROM RD_TAX WHERE R_REG_NO = ? AND TAX_FROM = '2024-04-01'", {v1})
                .toString()
                .trimmed();
        ASSERT_FALSE(r.isEmpty());
        const QDate day = kDay1.addDays(c.daysLater);
        const QString typedDay = rt::formatDate(day);
        on(day);
        gstrUserId = QStringLiteral("CASHIER");
        EXPECT_EQ(
            ClsTaxSlab().CorrectTaxReceipt(r, v2, "WRONG VEHICLE", typedDay, "CASHIER"),
            QStringLiteral("Error: Receipt No %1 is not moved to Registration No %2: it paid the road tax of "
                           "01-Apr-2024 to 30-Jun-2024 with the days %3 exempted by the exemptions of "
                           "Registration No %4, while Registration No %2 has %5 of that period exempted.")
                    .arg(r, v2, QLatin1String(c.exempted), v1, QLatin1String(c.v2Exempted)) +
                QString::fromLatin1(c.roads).replace("%1", r).replace("%2", v2));
        EXPECT_EQ(TaxPaidUpTo::of(v1), QDate(2024, 6, 30));
        EXPECT_EQ(TaxPaidUpTo::of(v2), QDate(2024, 3, 31));
        gstrUserId = QStringLiteral("CASHIER");
        switch (c.walk) {
        case Walk::CancelRefused:
            EXPECT_EQ(clsRegistrationFees().cancelReceipt(r, v1, "WRONG", false, false, typedDay, "CASHIER"),
                      "Receipt of Previous Date, You can not Cancel this Receipt.");
            EXPECT_EQ(TaxPaidUpTo::of(v1), QDate(2024, 6, 30));
            break;
        case Walk::Cancelled:
            ASSERT_EQ(clsRegistrationFees().cancelReceipt(r, v1, "WRONG", false, false, typedDay, "CASHIER"),
                      "success");
            EXPECT_EQ(atCounter(v1, false).from[0], QDate(2024, 4, 1));
            EXPECT_EQ(atCounter(v2, false).from[0], QDate(2024, 4, 1));
            break;
        case Walk::ExemptionEntered:
            exemptFor(v2, "01-Apr-2024", "31-May-2024");
            gstrUserId = QStringLiteral("CASHIER");
            ASSERT_EQ(ClsTaxSlab().CorrectTaxReceipt(r, v2, "WRONG VEHICLE", typedDay, "CASHIER"), "success");
            EXPECT_EQ(TaxPaidUpTo::of(v2), QDate(2024, 6, 30));
            break;
        }
    }
    on(kDay1);
}

// The vehicle (paid to March) exempted 01-Apr..31-May-2024, and its
// Apr-Jun road tax paid at RTO MYSURU under `number` recorded here on
// 15-Jun with those days exempted.
static void mysuruPaidWithAprilAndMayExempted(const QString &v, const QString &number)
{
    gstrUserId = QStringLiteral("CASHIER");
    QString refusal;
    ASSERT_EQ(ClsTaxSlab().insertTaxExemp(v, "01-Apr-2024", "31-May-2024", "COMMISSIONER", "P1",
                                          "10-Jun-2024", "FLOOD", "CASHIER", "", &refusal),
              1)
        << refusal.toStdString();
    tax::CollectionLine line;
    line.regNo = v;
    line.purCd = 58;
    line.taxMode = "Q";
    line.fromDate = "01-Apr-2024";
    line.uptoDate = "30-Jun-2024";
    line.tax = 1200;
    line.exempted = 805;
    gstrUserId = QStringLiteral("CASHIER");
    ASSERT_FALSE(ClsTaxSlab()
                     .UpdateRoadTax({tax::formatCollectionLine(line)}, "15-Jun-2024", "CASHIER", "O", {},
                                    tax::formatOtherOfficePayment({"RTO MYSURU", number, "10-Jun-2024", 395}))
                     .startsWith("Error"));
}

// Another office's payment that exempted the days holds the clearance as
// this office's receipts do; the refusal names it by its number and office
// and gives the road that lifts it on a later day: its cancellation, typed
// as that number, on any day. Walked on 20-Jun, the clearance is then taken.
TEST_F(TaxHeadsTest, AnotherOfficesPaymentHoldingAClearanceIsNamedWithItsAnyDayCancellation)
{
    TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuTaxExem"));
    TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuTaxClearance"));
    const QString v = QStringLiteral("KA01HD1101");
    ASSERT_NO_FATAL_FAILURE(roadTaxPaidToMarch("KA01HD1101"));
    ASSERT_NO_FATAL_FAILURE(mysuruPaidWithAprilAndMayExempted(v, QStringLiteral("MYS1")));
    QString refusal;
    ASSERT_EQ(TaxPaidUpTo::of(v), QDate(2024, 6, 30));

    on(QDate(2024, 6, 20));
    gstrUserId = QStringLiteral("CASHIER");
    EXPECT_EQ(ClsTaxSlab().updateTaxExemp(v, "01-Apr-2024", "30-Apr-2024", "19-Jun-2024", "RTO",
                                          "20-Jun-2024", "CASHIER", &refusal),
              -1);
    EXPECT_EQ(
        refusal,
        QStringLiteral("The exemption of vehicle %1 from 01-Apr-2024 cannot end on 30-Apr-2024: receipt MYS1 "
                       "of RTO MYSURU paid its road tax with the days from 01-May-2024 exempted, which "
                       "would then be neither exempted nor paid. End the exemption on or after "
                       "31-May-2024, or first cancel receipt MYS1 of RTO MYSURU at \"Cancellations - "
                       "Fee-Receipt\" (typed as MYS1, on any day); the counter then asks the tax of "
                       "those days.")
            .arg(v));
    TestDatabase::openCounters(QStringLiteral("CASHIER"), {QStringLiteral("mnuRcptCancel")});
    gstrUserId = QStringLiteral("CASHIER");
    ASSERT_EQ(
        clsRegistrationFees().cancelReceipt("MYS1/O", v, "WRONG", false, false, "20-Jun-2024", "CASHIER"),
        "success");
    refusal.clear();
    EXPECT_EQ(ClsTaxSlab().updateTaxExemp(v, "01-Apr-2024", "30-Apr-2024", "19-Jun-2024", "RTO",
                                          "20-Jun-2024", "CASHIER", &refusal),
              1)
        << refusal.toStdString();
    EXPECT_EQ(atCounter(v, false).from[0], QDate(2024, 4, 1));
}

// Another office's payment stored by an earlier release under the number
// itself (no key), the number also this office's receipt of another
// vehicle: the cancellation refuses it on every day. The clearance refusal
// names it with its office and says plainly that it cannot be cancelled,
// on the day it was recorded as on a later one; the cancellation is refused
// both days.
TEST_F(TaxHeadsTest, AKeylessPaymentOfAnotherOfficeHoldingAClearanceIsNamedClosedOnEveryDay)
{
    TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuTaxExem"));
    TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuTaxClearance"));
    const QString v = QStringLiteral("KA01HD1301"), w = QStringLiteral("KA01HD1302");
    ASSERT_NO_FATAL_FAILURE(roadTaxPaidToMarch("KA01HD1301"));
    ASSERT_NO_FATAL_FAILURE(roadTaxPaidToMarch("KA01HD1302"));
    atCounter(w, true);
    const QString own =
        database->scalar("SELECT RECP_NO FROM RD_TAX WHERE R_REG_NO = ? AND TAX_FROM = '2024-04-01'", {w})
            .toString()
            .trimmed();
    ASSERT_FALSE(own.isEmpty());
    ASSERT_NO_FATAL_FAILURE(mysuruPaidWithAprilAndMayExempted(v, own));
    const QString key =
        database->scalar("SELECT RECP_NO FROM RD_TAX WHERE R_REG_NO = ? AND TAX_FROM = '2024-04-01'", {v})
            .toString()
            .trimmed();
    // As an earlier release stored it: under the number itself, no days recorded.
    for (const char *sql : {"UPDATE RD_TAX SET RECP_NO = ? WHERE RECP_NO = ?",
                            "UPDATE RD_TAXPAID SET RECP_NO = ? WHERE RECP_NO = ?",
                            "UPDATE TAX_CLEAR SET TCR_NO = ? WHERE TCR_NO = ?",
                            "UPDATE OTH_OFF_PAYMENT SET RECP_NO = ? WHERE RECP_NO = ?",
                            "UPDATE ACCOUNT SET RECP_NO = ? WHERE RECP_NO = ?"})
        database->exec(sql, {own, key});
    database->exec("DELETE FROM TAX_EXEM_PAID WHERE RECP_NO = ?", {key});
    ASSERT_EQ(TaxPaidUpTo::of(v), QDate(2024, 6, 30));

    const QString merged =
        QStringLiteral("Receipt No %1 holds, under the same number, the tax of Registration "
                       "No %2 paid at RTO MYSURU, which an earlier program recorded so; "
                       "it is not cancelled until the two are told apart (the office's "
                       "notes name it).")
            .arg(own, v);
    // The day it was recorded, then a later day.
    const struct
    {
        QDate day;
        const char *permitted;
        QString closed;
        QString cancelled;
    } keylessDays[] = {
        {kDay1, "14-Jun-2024", merged + QStringLiteral(" The office must correct it by other means."),
         QStringLiteral("Error: ") + merged},
        {QDate(2024, 6, 20), "19-Jun-2024",
         QStringLiteral("Receipt %1 of RTO MYSURU is of a previous day and cannot be cancelled at "
                        "\"Cancellations - Fee-Receipt\" now: the office must correct it by other means.")
             .arg(own),
         QStringLiteral("Receipt of Previous Date, You can not Cancel this Receipt.")}};
    for (const auto &d : keylessDays) {
        SCOPED_TRACE(d.permitted);
        on(d.day);
        gstrUserId = QStringLiteral("CASHIER");
        QString refusal;
        EXPECT_EQ(ClsTaxSlab().updateTaxExemp(v, "01-Apr-2024", "30-Apr-2024", d.permitted, "RTO",
                                              rt::formatDate(d.day), "CASHIER", &refusal),
                  -1);
        EXPECT_EQ(refusal,
                  QStringLiteral("The exemption of vehicle %1 from 01-Apr-2024 cannot end on 30-Apr-2024: "
                                 "receipt %2 of RTO MYSURU paid its road tax with the days from 01-May-2024 "
                                 "exempted, which would then be neither exempted nor paid. End the exemption "
                                 "on or after 31-May-2024. ")
                          .arg(v, own) +
                      d.closed);
        TestDatabase::openCounters(QStringLiteral("CASHIER"), {QStringLiteral("mnuRcptCancel")});
        gstrUserId = QStringLiteral("CASHIER");
        EXPECT_EQ(clsRegistrationFees().cancelReceipt(own, v, "WRONG", false, false, rt::formatDate(d.day),
                                                      "CASHIER"),
                  d.cancelled);
        EXPECT_EQ(TaxPaidUpTo::of(v), QDate(2024, 6, 30));
    }
    on(kDay1);
}

// A receipt a refusal names is offered for its cancellation only as the
// Receipt Cancellation screen takes it now, by the cancellation's own
// refusals, asked without writing: one a conversion's approval relied on
// is held (the office corrects it by other means); one behind a later
// period of its tax is offered once the later receipt is cancelled first;
// one whose cashier has closed his counter since, once another user opens
// it again. The cancellation answers each as named, and each road is
// walked to the receipt's cancellation.
TEST_F(TaxHeadsTest, AReceiptNamedByARefusalIsOfferedAsTheCancellationTakesItNow)
{
    const QString screen = QStringLiteral("at \"Cancellations - Fee-Receipt\" on the day it was taken");
    const auto cancel = [](const QString &r, const QString &v, const QString &user) {
        gstrUserId = user;
        return clsRegistrationFees().cancelReceipt(r, v, "WRONG", false, false, "15-Jun-2024", user);
    };
    enum class Kind { ReliedOn, LaterPeriod, CounterClosed };
    const struct
    {
        const char *v;
        Kind kind;
    } cases[] = {{"KA01HD1401", Kind::ReliedOn},
                 {"KA01HD1402", Kind::LaterPeriod},
                 {"KA01HD1403", Kind::CounterClosed}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.v);
        const QString v = QLatin1String(c.v);
        on(kDay1);
        registered({c.v, 101, "LGV", "Q", "Y", "N", 2});
        const QString r = collectTax(v, "Q", "01-Apr-2023", "30-Jun-2024", 100, "CASHIER", "15-Jun-2024");
        ASSERT_FALSE(r.isEmpty());
        ASSERT_FALSE(
            collectTax(v, "Q", "01-Apr-2023", "30-Jun-2024", 10, "CASHIER", "15-Jun-2024", 59).isEmpty());
        QString asker = QStringLiteral("CASHIER");
        QString later;
        switch (c.kind) {
        case Kind::ReliedOn: {
            const QString service = enter(v, 49, conversion(102, "MGV", "Q"));
            ASSERT_TRUE(decide(service, v, 49, conversion(102, "MGV", "Q")).startsWith("VerifySuccess"));
            const QString relied =
                QStringLiteral(
                    "The conversion approved on 15-Jun-2024 (receipt %1) relied on the road tax of "
                    "Receipt No %2, You can not Cancel this Receipt.")
                    .arg(service, r);
            TestDatabase::openCounters(asker, {QStringLiteral("mnuRcptCancel")});
            const ClsTaxSlab::ReceiptCancellation named = ClsTaxSlab::receiptCancellation(r);
            EXPECT_TRUE(named.road.isEmpty()) << named.road.toStdString();
            EXPECT_EQ(named.closedText(),
                      QStringLiteral("Receipt %1 cannot be cancelled at \"Cancellations - Fee-Receipt\": %2 "
                                     "The office must correct it by other means.")
                          .arg(r, relied));
            EXPECT_EQ(cancel(r, v, asker), relied);
            EXPECT_EQ(count("SELECT COUNT(*) FROM RD_TAX WHERE RECP_NO = ?", {r}), 1);
            continue;
        }
        case Kind::LaterPeriod:
            later = collectTax(v, "Q", "01-Jul-2024", "30-Sep-2024", 100, "CASHIER", "15-Jun-2024");
            ASSERT_FALSE(later.isEmpty());
            TestDatabase::openCounters(asker, {QStringLiteral("mnuRcptCancel")});
            EXPECT_EQ(ClsTaxSlab::receiptCancellation(r).road,
                      screen + QStringLiteral(", once Receipt No %1 of a later period of its tax is "
                                              "cancelled there first")
                                   .arg(later));
            EXPECT_TRUE(
                cancel(r, v, asker).startsWith(QStringLiteral("Receipt No %1 pays the road tax").arg(r)));
            ASSERT_EQ(cancel(later, v, asker), "success");
            break;
        case Kind::CounterClosed:
            // The cashier closes his counter; an officer holding the
            // cancellation, his own counter open, is the one asking.
            gstrUserId = QStringLiteral("CASHIER");
            ASSERT_EQ(clsCheckUser().UpdateCashClose("CASHIER", "", "Y", {}, {}), "success");
            asker = QStringLiteral("OFFICER");
            TestDatabase::openCounters(asker, {QStringLiteral("mnuRcptCancel")});
            EXPECT_EQ(ClsTaxSlab::receiptCancellation(r).road,
                      screen + QStringLiteral(", once the cash counter of CASHIER is opened again at "
                                              "\"Application - Open Cash Counter\""));
            EXPECT_EQ(cancel(r, v, asker), "Error: The cash counter of CASHIER is closed; the receipt can be "
                                           "cancelled once the counter is opened again.");
            TestDatabase::grant(QStringLiteral("ADMIN"), QStringLiteral("mnuOpenCash"));
            gstrUserId = QStringLiteral("ADMIN");
            ASSERT_EQ(clsCheckUser().UpdateCashClose("CASHIER", "", "N", "REOPENED", "ADMIN"), "success");
            break;
        }
        // The road walked: the receipt named is now offered plainly and cancelled.
        gstrUserId = asker;
        EXPECT_EQ(ClsTaxSlab::receiptCancellation(r).road, screen);
        EXPECT_EQ(cancel(r, v, asker), "success");
        EXPECT_EQ(count("SELECT COUNT(*) FROM RD_TAX WHERE R_REG_NO = ?", {v}), 0);
    }
    on(kDay1);
}

// The exemption's end held by a payment behind a later period of its tax
// names the road the cancellation takes: the later receipt cancelled
// first, then the payment; walked, the exemption then ends as asked.
TEST_F(TaxHeadsTest, AnExemptionsEndNamesTheLaterReceiptItsPaymentsCancellationTakesFirst)
{
    TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuTaxExem"));
    TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuTaxClearance"));
    const QString v = QStringLiteral("KA01HD1501");
    ASSERT_NO_FATAL_FAILURE(roadTaxPaidToMarch("KA01HD1501"));
    gstrUserId = QStringLiteral("CASHIER");
    QString refusal;
    ASSERT_EQ(ClsTaxSlab().insertTaxExemp(v, "01-Apr-2024", "31-May-2024", "COMMISSIONER", "P1",
                                          "10-Jun-2024", "FLOOD", "CASHIER", "", &refusal),
              1)
        << refusal.toStdString();
    atCounter(v, true);
    const QString paid =
        database->scalar("SELECT RECP_NO FROM RD_TAX WHERE R_REG_NO = ? AND TAX_FROM = '2024-04-01'", {v})
            .toString()
            .trimmed();
    ASSERT_FALSE(paid.isEmpty());
    const QString later = collectTax(v, "Q", "01-Jul-2024", "30-Sep-2024", 1200, "CASHIER", "15-Jun-2024");
    ASSERT_FALSE(later.isEmpty());
    TestDatabase::openCounters(QStringLiteral("CASHIER"), {QStringLiteral("mnuRcptCancel")});
    gstrUserId = QStringLiteral("CASHIER");
    EXPECT_EQ(ClsTaxSlab().updateTaxExemp(v, "01-Apr-2024", "30-Apr-2024", "14-Jun-2024", "RTO",
                                          "15-Jun-2024", "CASHIER", &refusal),
              -1);
    EXPECT_EQ(refusal, QStringLiteral(
                           "The exemption of vehicle %1 from 01-Apr-2024 cannot end on 30-Apr-2024: receipt "
                           "%2 paid its road tax with the days from 01-May-2024 exempted, which would then "
                           "be neither exempted nor paid. End the exemption on or after 31-May-2024, or "
                           "first cancel receipt %2 at \"Cancellations - Fee-Receipt\" on the day it was "
                           "taken, once Receipt No %3 of a later period of its tax is cancelled there "
                           "first; the counter then asks the tax of those days.")
                           .arg(v, paid, later));
    const auto cancel = [&v](const QString &r) {
        gstrUserId = QStringLiteral("CASHIER");
        return clsRegistrationFees().cancelReceipt(r, v, "WRONG", false, false, "15-Jun-2024", "CASHIER");
    };
    ASSERT_EQ(cancel(later), "success");
    ASSERT_EQ(cancel(paid), "success");
    refusal.clear();
    gstrUserId = QStringLiteral("CASHIER");
    EXPECT_EQ(ClsTaxSlab().updateTaxExemp(v, "01-Apr-2024", "30-Apr-2024", "14-Jun-2024", "RTO",
                                          "15-Jun-2024", "CASHIER", &refusal),
              1)
        << refusal.toStdString();
    EXPECT_EQ(atCounter(v, false).from[0], QDate(2024, 4, 1));
}

// Receipts paid with one Draft/Cheque are named for a refusal's road as
// the Receipt Cancellation screen takes them, for whoever holds the
// cancellation, whoever asks (the officer holding it, or the exemption
// officer who does not): the cashier's counter closed since is a counter to
// open again, a later quarter of the other vehicle's tax a receipt to
// cancel first, and a payment a conversion relied on holds both for good.
// The screen refuses each alike, and each road named is walked to the
// cancellation of both receipts.
TEST_F(TaxHeadsTest, ReceiptsPaidWithOneDraftAreNamedAsTheCancellationTakesThemWhoeverAsks)
{
    const QString screen = QStringLiteral("at \"Cancellations - Fee-Receipt\" on the day it was taken");
    const auto cancel = [](const QString &r, const QString &v, const QStringList &with = {}) {
        gstrUserId = QStringLiteral("OFFICER");
        return clsRegistrationFees().cancelReceipt(r, v, "WRONG", false, false, "15-Jun-2024", "OFFICER",
                                                   with);
    };
    enum class Kind { CounterClosed, LaterPeriod, ReliedOn };
    const struct
    {
        const char *v1, *v2, *draft;
        Kind kind;
    } cases[] = {{"KA01HD2001", "KA01HD2002", "555701", Kind::CounterClosed},
                 {"KA01HD2101", "KA01HD2102", "555702", Kind::LaterPeriod},
                 {"KA01HD2201", "KA01HD2202", "555703", Kind::ReliedOn}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.v1);
        const QString v1 = QLatin1String(c.v1), v2 = QLatin1String(c.v2);
        on(kDay1);
        registered({c.v1, 101, "LGV", "Q", "Y", "N", 2});
        registered({c.v2, 101, "LGV", "Q", "Y", "N", 2});
        const QStringList paid = paidWithOneDraft({v1, v2}, "01-Apr-2023", "30-Jun-2024", c.draft);
        ASSERT_EQ(paid.size(), 2);
        const QString first = paid[0], second = paid[1];
        const QString along = QStringLiteral("Receipt No %1 was paid with the same Draft/Cheque and is "
                                             "cancelled with Receipt No %2: ")
                                  .arg(first, second);
        QString road = screen, refused, later;
        switch (c.kind) {
        case Kind::CounterClosed:
            gstrUserId = QStringLiteral("CASHIER");
            ASSERT_EQ(clsCheckUser().UpdateCashClose("CASHIER", "", "Y", {}, {}), "success");
            road += QStringLiteral(", once the cash counter of CASHIER is opened again at \"Application - "
                                   "Open Cash Counter\"");
            refused = along + QStringLiteral("The cash counter of CASHIER is closed; the receipt can be "
                                             "cancelled once the counter is opened again.");
            break;
        case Kind::LaterPeriod:
            later = collectTax(v1, "Q", "01-Jul-2024", "30-Sep-2024", 100, "CASHIER", "15-Jun-2024");
            ASSERT_FALSE(later.isEmpty());
            road +=
                QStringLiteral(", once Receipt No %1 of a later period of its tax is cancelled there first")
                    .arg(later);
            refused =
                QStringLiteral("Receipt No %1 pays the road tax of Registration No %2 for 01-Apr-2023 to "
                               "30-Jun-2024, and a later period of it stands on Receipt No %3: cancelled "
                               "before it, this period would be left unpaid. Cancel Receipt No %3 first.")
                    .arg(first, v1, later);
            break;
        case Kind::ReliedOn: {
            ASSERT_FALSE(collectTax(v1, "Q", "01-Apr-2023", "30-Jun-2024", 10, "CASHIER", "15-Jun-2024", 59)
                             .isEmpty());
            const QString service = enter(v1, 49, conversion(102, "MGV", "Q"));
            ASSERT_TRUE(decide(service, v1, 49, conversion(102, "MGV", "Q")).startsWith("VerifySuccess"));
            road.clear();
            refused =
                along + QStringLiteral("The conversion approved on 15-Jun-2024 (receipt %1) relied on "
                                       "the road tax of Receipt No %2, You can not Cancel this Receipt.")
                            .arg(service, first);
            break;
        }
        }
        TestDatabase::openCounters(QStringLiteral("EXEMPT"), {QStringLiteral("mnuTaxExem")});
        TestDatabase::openCounters(QStringLiteral("OFFICER"), {QStringLiteral("mnuRcptCancel")});
        for (const char *asker : {"EXEMPT", "OFFICER"}) {
            SCOPED_TRACE(asker);
            gstrUserId = QLatin1String(asker);
            const qint64 before = database->scalar("SELECT total_changes()").toLongLong();
            const ClsTaxSlab::ReceiptCancellation named = ClsTaxSlab::receiptCancellation(second);
            EXPECT_EQ(database->scalar("SELECT total_changes()").toLongLong(), before);
            EXPECT_EQ(named.road, road);
            if (road.isEmpty()) {
                EXPECT_EQ(named.closedText(),
                          QStringLiteral("Receipt %1 cannot be cancelled at \"Cancellations - Fee-Receipt\": "
                                         "%2 The office must correct it by other means.")
                              .arg(second, refused));
            }
        }
        // The screen's own refusal, before its question, and its writer's.
        gstrUserId = QStringLiteral("OFFICER");
        EXPECT_EQ(ClsTaxSlab().receiptsCancelledWith(second, "15-Jun-2024", "OFFICER", "WRONG").refused,
                  refused);
        EXPECT_NE(cancel(second, v2, {first}), "success");
        EXPECT_EQ(count("SELECT COUNT(*) FROM RD_TAX WHERE RECP_NO IN (?, ?)", {first, second}), 2);
        // The road walked.
        switch (c.kind) {
        case Kind::CounterClosed:
            TestDatabase::grant(QStringLiteral("ADMIN"), QStringLiteral("mnuOpenCash"));
            gstrUserId = QStringLiteral("ADMIN");
            ASSERT_EQ(clsCheckUser().UpdateCashClose("CASHIER", "", "N", "REOPENED", "ADMIN"), "success");
            break;
        case Kind::LaterPeriod:
            ASSERT_EQ(cancel(later, v1), "success");
            break;
        case Kind::ReliedOn:
            continue;
        }
        gstrUserId = QStringLiteral("EXEMPT");
        EXPECT_EQ(ClsTaxSlab::receiptCancellation(second).road, screen);
        EXPECT_EQ(cancel(second, v2, {first}), "success");
        EXPECT_EQ(count("SELECT COUNT(*) FROM RD_TAX WHERE R_REG_NO IN (?, ?)", {v1, v2}), 0);
    }
    on(kDay1);
}

// Two vehicles' quarters paid together with one draft, and their next
// quarters together with another: the first quarter's receipt of either is
// named with both later receipts to cancel first (the one takes the other
// along, and both go anyway), no longer refused as taking the other
// vehicle's tax; the road walked cancels all four.
TEST_F(TaxHeadsTest, TwoVehiclesPaidTogetherTwiceAreNamedWithTheirLaterQuartersFirst)
{
    const QStringList vehicles{QStringLiteral("KA01HD2301"), QStringLiteral("KA01HD2302")};
    for (const QString &v : vehicles)
        registered({v.toLatin1().constData(), 101, "LGV", "Q", "Y", "N", 2});
    const QStringList first = paidWithOneDraft(vehicles, "01-Apr-2023", "30-Jun-2024", "555801");
    const QStringList later = paidWithOneDraft(vehicles, "01-Jul-2024", "30-Sep-2024", "555802");
    TestDatabase::openCounters(QStringLiteral("OFFICER"), {QStringLiteral("mnuRcptCancel")});
    gstrUserId = QStringLiteral("OFFICER");
    const QString road = ClsTaxSlab::receiptCancellation(first[1]).road;
    EXPECT_TRUE(
        road.startsWith(QStringLiteral("at \"Cancellations - Fee-Receipt\" on the day it was taken, once "
                                       "the receipts of later periods of their tax, Receipt No ")))
        << road.toStdString();
    for (const QString &r : later)
        EXPECT_TRUE(road.contains(r)) << road.toStdString();
    EXPECT_TRUE(road.endsWith(QStringLiteral("cancelled there first, in the order the screen names them")))
        << road.toStdString();
    const auto cancel = [](const QString &r, const QString &v) {
        gstrUserId = QStringLiteral("OFFICER");
        const QStringList with =
            ClsTaxSlab().receiptsCancelledWith(r, "15-Jun-2024", "OFFICER", "WRONG").receipts;
        return clsRegistrationFees().cancelReceipt(r, v, "WRONG", false, false, "15-Jun-2024", "OFFICER",
                                                   with);
    };
    EXPECT_EQ(cancel(later[0], vehicles[0]), "success");
    EXPECT_EQ(cancel(first[1], vehicles[1]), "success");
    EXPECT_EQ(count("SELECT COUNT(*) FROM RD_TAX WHERE R_REG_NO IN (?, ?)", {vehicles[0], vehicles[1]}), 0);
}

// Whether a payment reckoned an exemption's days exempted is read from what
// it stored (its break-up's amount exempted), not from the day: a quarter
// paid in full on the morning the exemption was entered does not hold the
// exemption's end the next day; a quarter paid with the days exempted does,
// even where the exemption's row holds no day it was entered.
TEST_F(TaxHeadsTest, AnExemptionsEndIsHeldOnlyByAPaymentThatReckonedItsDays)
{
    TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuTaxExem"));
    TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuTaxClearance"));
    const struct
    {
        const char *number;
        bool paidFirst; // the quarter paid before the exemption was entered
        bool held;
    } cases[] = {{"KA01HD0801", true, false}, {"KA01HD0802", false, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        const QString v = QLatin1String(c.number);
        ASSERT_NO_FATAL_FAILURE(roadTaxPaidToMarch(c.number));
        if (c.paidFirst)
            atCounter(v, true);
        gstrUserId = QStringLiteral("CASHIER");
        QString refusal;
        ASSERT_EQ(ClsTaxSlab().insertTaxExemp(v, "01-Apr-2024", "31-May-2024", "COMMISSIONER", "P1",
                                              "10-Jun-2024", "FLOOD", "CASHIER", "", &refusal),
                  1)
            << refusal.toStdString();
        if (!c.paidFirst) {
            atCounter(v, true);
            database->exec("UPDATE TAX_EXEM SET OP_DT = NULL WHERE REGN_NO = ?", {v});
        }
        ASSERT_EQ(TaxPaidUpTo::of(v), QDate(2024, 6, 30));
        on(kDay1.addDays(1));
        gstrUserId = QStringLiteral("CASHIER");
        const int cleared = ClsTaxSlab().updateTaxExemp(v, "01-Apr-2024", "30-Apr-2024", "14-Jun-2024", "RTO",
                                                        "16-Jun-2024", "CASHIER", &refusal);
        EXPECT_EQ(cleared == 1, !c.held) << refusal.toStdString();
        EXPECT_EQ(refusal.contains(QStringLiteral("with the days from 01-May-2024 exempted")), c.held)
            << refusal.toStdString();
    }
}

// A carrier paid to 31-Mar-2024 pays Apr-Jun 2024 (91 days) at the counter
// on 15-Jun-2024. An earlier exemption of 01..10-Apr (cleared) and a second
// one from 01-Jun (left open) are entered before that payment or after it,
// the same day; on 16-Jun the second is cleared to end on 10-Jun. The
// clearance is refused only where the payment reckoned the second
// exemption's days (11..30-Jun) exempted, as its stored amount exempted
// shows; then clearing to the day the refusal names is taken.
TEST_F(TaxHeadsTest, AClearanceIsHeldOnlyByAPaymentThatReckonedThisExemptionsDays)
{
    TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuTaxExem"));
    TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuTaxClearance"));
    const struct
    {
        const char *number;
        bool earlierFirst; // 01..10-Apr exempted before the payment
        bool secondFirst;  // from 01-Jun exempted before the payment
        int exemptedDays;  // of the quarter's 91, as the payment reckoned them
        bool held;
    } cases[] = {{"KA01HD0901", true, false, 10, false},
                 {"KA01HD0902", false, true, 30, true},
                 {"KA01HD0903", true, true, 40, true},
                 {"KA01HD0904", false, false, 0, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        const QString v = QLatin1String(c.number);
        ASSERT_NO_FATAL_FAILURE(roadTaxPaidToMarch(c.number));
        gstrUserId = QStringLiteral("CASHIER");
        QString refusal;
        if (c.earlierFirst) {
            ASSERT_EQ(ClsTaxSlab().insertTaxExemp(v, "01-Apr-2024", "10-Apr-2024", "COMMISSIONER", "P0",
                                                  "01-Apr-2024", "STRIKE", "CASHIER", "", &refusal),
                      1)
                << refusal.toStdString();
            ASSERT_EQ(ClsTaxSlab().updateTaxExemp(v, "01-Apr-2024", "10-Apr-2024", "14-Jun-2024", "RTO",
                                                  "15-Jun-2024", "CASHIER", &refusal),
                      1)
                << refusal.toStdString();
        }
        const auto exemptSecond = [&] {
            gstrUserId = QStringLiteral("CASHIER");
            ASSERT_EQ(ClsTaxSlab().insertTaxExemp(v, "01-Jun-2024", "", "COMMISSIONER", "P1", "14-Jun-2024",
                                                  "FLOOD", "CASHIER", "", &refusal),
                      1)
                << refusal.toStdString();
        };
        if (c.secondFirst) {
            ASSERT_NO_FATAL_FAILURE(exemptSecond());
        }
        atCounter(v, true);
        const db::Recordset paid = gCnn.query(
            "SELECT t.RECP_NO, t.TAX_UPTO, p.TAX, p.EXEMPTED FROM RD_TAX t, RD_TAXPAID p WHERE p.RECP_NO = "
            "t.RECP_NO AND p.PUR_CD = t.PUR_CD AND t.R_REG_NO = ? AND t.TAX_FROM = '2024-04-01'",
            {v});
        ASSERT_FALSE(paid.eof());
        ASSERT_EQ(paid.field("TAX_UPTO").toDate(), QDate(2024, 6, 30));
        const double tax = paid.field("TAX").toDouble();
        ASSERT_GT(tax, 0);
        EXPECT_EQ(paid.field("EXEMPTED").toDouble(), double(tax::ceiling(tax * c.exemptedDays / 91)));
        if (!c.secondFirst) {
            ASSERT_NO_FATAL_FAILURE(exemptSecond());
        }

        on(kDay1.addDays(1));
        gstrUserId = QStringLiteral("CASHIER");
        refusal.clear();
        const int cleared = ClsTaxSlab().updateTaxExemp(v, "01-Jun-2024", "10-Jun-2024", "14-Jun-2024", "RTO",
                                                        "16-Jun-2024", "CASHIER", &refusal);
        EXPECT_EQ(cleared == 1, !c.held) << refusal.toStdString();
        if (!c.held)
            continue;
        EXPECT_TRUE(refusal.contains(
            QStringLiteral("receipt %1 paid its road tax with the days from 11-Jun-2024 exempted")
                .arg(paid.text("RECP_NO").trimmed())))
            << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(QStringLiteral("End the exemption on or after 30-Jun-2024")))
            << refusal.toStdString();
        refusal.clear();
        EXPECT_EQ(ClsTaxSlab().updateTaxExemp(v, "01-Jun-2024", "30-Jun-2024", "14-Jun-2024", "RTO",
                                              "16-Jun-2024", "CASHIER", &refusal),
                  1)
            << refusal.toStdString();
        EXPECT_EQ(TaxPaidUpTo::of(v), QDate(2024, 6, 30));
    }
}

// The road tax of a carrier changes inside one payment (1200 a quarter to
// 30-Jun-2024, 6000 from 01-Jul-2024, or 1200 throughout); on 01-Aug-2024 it
// pays 01-Apr..30-Sep-2024 (or from its registration on 20-Jun-2024) with one
// exemption's days exempted, and a second exemption may be entered after the
// payment. The clearance is held by the days of the exemption the payment
// recorded it took off, whatever happens to the slabs afterwards: June
// exempted holds the clearance to 10-Jun (with or without the rate change,
// and where no rate can be found for those days any more); a May or June
// exemption entered after a payment that exempted July never held it (the
// July-on rate withdrawn since, or the first quarter a part one). A payment
// that recorded no days (an earlier release's) is judged by its amount
// exempted: June exempted holds the clearance, at the rates or where they
// cannot be found; May entered after a July exemption does not.
TEST_F(TaxHeadsTest, AClearanceIsHeldByTheDaysItsPaymentTookOff)
{
    TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuTaxExem"));
    TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuTaxClearance"));
    enum AfterPayment { kNothing = 0, kRateWithdrawn = 1, kNoRateFound = 2, kNoDaysRecorded = 4 };
    const struct
    {
        const char *number;
        bool rateChanges; // 6000 a quarter from 01-Jul-2024 when the payment is taken
        bool registeredInJune;
        const char *exemptedFirst,
            *exemptedFirstTo;    // before the payment, then cleared unless it is the one judged
        const char *second;      // the one judged, entered once the first is cleared ("" for none)
        bool secondAfterPayment; // the same day, after the payment
        const char *judged, *judgedTo, *clearedTo;
        int after;
        bool held;
    } cases[] = {{"KA01HD0953", false, false, "01-Jun-2024", "30-Jun-2024", "", false, "01-Jun-2024",
                  "30-Jun-2024", "10-Jun-2024", kNothing, true},
                 {"KA01HD0957", false, false, "01-Jun-2024", "30-Jun-2024", "", false, "01-Jun-2024",
                  "30-Jun-2024", "10-Jun-2024", kNoDaysRecorded, true},
                 {"KA01HD0958", false, false, "01-Jul-2024", "31-Jul-2024", "01-May-2024", true,
                  "01-May-2024", "31-May-2024", "10-May-2024", kNoDaysRecorded, false},
                 {"KA01HD0959", false, true, "01-Jul-2024", "31-Jul-2024", "01-Jun-2024", true, "01-Jun-2024",
                  "30-Jun-2024", "10-Jun-2024", kNothing, false},
                 {"KA01HD0951", true, false, "01-Jun-2024", "30-Jun-2024", "", false, "01-Jun-2024",
                  "30-Jun-2024", "10-Jun-2024", kNothing, true},
                 {"KA01HD0952", true, false, "01-Jul-2024", "31-Jul-2024", "01-May-2024", true, "01-May-2024",
                  "31-May-2024", "10-May-2024", kNothing, false},
                 {"KA01HD0954", true, false, "01-Jul-2024", "31-Jul-2024", "01-May-2024", true, "01-May-2024",
                  "31-May-2024", "10-May-2024", kRateWithdrawn, false},
                 {"KA01HD0955", false, false, "01-Jul-2024", "31-Jul-2024", "01-Jun-2024", false,
                  "01-Jun-2024", "30-Jun-2024", "10-Jun-2024", kNoRateFound, true},
                 {"KA01HD0956", false, false, "01-Jul-2024", "31-Jul-2024", "01-Jun-2024", false,
                  "01-Jun-2024", "30-Jun-2024", "10-Jun-2024", kNoRateFound | kNoDaysRecorded, true}};
    const QString flatFrom =
        database->scalar("SELECT DATE_FROM FROM TAX_SLAB WHERE TAX_TYPE = 58 AND SLAB_CODE = 5").toString();
    const QString flatTo =
        database->scalar("SELECT DATE_TO FROM TAX_SLAB WHERE TAX_TYPE = 58 AND SLAB_CODE = 5").toString();
    bool ratesChanged = false;
    const auto rateFromJuly = [&](bool changed) {
        if (changed == ratesChanged)
            return;
        if (changed) {
            database->exec("CREATE TEMP TABLE IF NOT EXISTS SLAB_FROM_JULY AS SELECT * FROM TAX_SLAB WHERE "
                           "TAX_TYPE = 58 "
                           "AND SLAB_CODE = 5");
            database->exec(
                "UPDATE TAX_SLAB SET DATE_TO = '2024-06-30' WHERE TAX_TYPE = 58 AND SLAB_CODE = 5");
            database->exec(
                "UPDATE SLAB_FROM_JULY SET SLAB_CODE = 55, FLAT_RATE = 6000, DATE_FROM = '2024-07-01'");
            database->exec("INSERT INTO TAX_SLAB SELECT * FROM SLAB_FROM_JULY");
        } else {
            database->exec("DELETE FROM TAX_SLAB WHERE TAX_TYPE = 58 AND SLAB_CODE = 55");
            database->exec("UPDATE TAX_SLAB SET DATE_TO = ? WHERE TAX_TYPE = 58 AND SLAB_CODE = 5", {flatTo});
        }
        ratesChanged = changed;
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        rateFromJuly(c.rateChanges);
        const QString v = QLatin1String(c.number);
        on(kDay1);
        if (c.registeredInJune) {
            registered({c.number, 101, "LGV", "Q", "N", "N", 2});
            database->exec(
                "UPDATE OWNER SET REGN_DT = '2024-06-20', PURCHASE_DT = '2024-06-20' WHERE REGN_NO = ?", {v});
        } else {
            ASSERT_NO_FATAL_FAILURE(roadTaxPaidToMarch(c.number));
        }
        on(QDate(2024, 8, 1));
        gstrUserId = QStringLiteral("CASHIER");
        QString refusal;
        ASSERT_EQ(ClsTaxSlab().insertTaxExemp(v, c.exemptedFirst, c.exemptedFirstTo, "COMMISSIONER", "P0",
                                              "01-Aug-2024", "FLOOD", "CASHIER", "", &refusal),
                  1)
            << refusal.toStdString();
        const bool another = *c.second != '\0';
        const auto enterSecond = [&] {
            gstrUserId = QStringLiteral("CASHIER");
            ASSERT_EQ(ClsTaxSlab().insertTaxExemp(v, c.second, c.judgedTo, "COMMISSIONER", "P1",
                                                  "01-Aug-2024", "FLOOD", "CASHIER", "", &refusal),
                      1)
                << refusal.toStdString();
        };
        if (another) {
            ASSERT_EQ(ClsTaxSlab().updateTaxExemp(v, c.exemptedFirst, c.exemptedFirstTo, "01-Aug-2024", "RTO",
                                                  "01-Aug-2024", "CASHIER", &refusal),
                      1)
                << refusal.toStdString();
        }
        if (another && !c.secondAfterPayment) {
            ASSERT_NO_FATAL_FAILURE(enterSecond());
        }
        atCounter(v, true);
        ASSERT_EQ(TaxPaidUpTo::of(v), QDate(2024, 9, 30));
        ASSERT_GT(database
                      ->scalar("SELECT SUM(p.EXEMPTED) FROM RD_TAX t, RD_TAXPAID p WHERE p.RECP_NO = "
                               "t.RECP_NO AND p.PUR_CD = t.PUR_CD AND t.R_REG_NO = ? AND t.RECP_DT = "
                               "'2024-08-01'",
                               {v})
                      .toDouble(),
                  0);
        if (another && c.secondAfterPayment) {
            ASSERT_NO_FATAL_FAILURE(enterSecond());
        }
        if (c.after & kRateWithdrawn)
            rateFromJuly(false);
        if (c.after & kNoRateFound)
            database->exec(
                "UPDATE TAX_SLAB SET DATE_FROM = '2024-10-01' WHERE TAX_TYPE = 58 AND SLAB_CODE = 5");
        if (c.after & kNoDaysRecorded)
            database->exec("DELETE FROM TAX_EXEM_PAID WHERE REGN_NO = ?", {v});
        on(QDate(2024, 8, 2));
        gstrUserId = QStringLiteral("CASHIER");
        refusal.clear();
        const int cleared = ClsTaxSlab().updateTaxExemp(v, c.judged, c.clearedTo, "01-Aug-2024", "RTO",
                                                        "02-Aug-2024", "CASHIER", &refusal);
        EXPECT_EQ(cleared == 1, !c.held) << refusal.toStdString();
        EXPECT_EQ(refusal.contains(QStringLiteral("neither exempted nor paid")), c.held)
            << refusal.toStdString();
        // The end the refusal names is taken.
        if (c.held) {
            EXPECT_TRUE(refusal.contains(QStringLiteral("End the exemption on or after %1").arg(c.judgedTo)))
                << refusal.toStdString();
            EXPECT_EQ(ClsTaxSlab().updateTaxExemp(v, c.judged, c.judgedTo, "01-Aug-2024", "RTO",
                                                  "02-Aug-2024", "CASHIER", &refusal),
                      1)
                << refusal.toStdString();
        }
        if (c.after & kNoRateFound)
            database->exec("UPDATE TAX_SLAB SET DATE_FROM = ? WHERE TAX_TYPE = 58 AND SLAB_CODE = 5",
                           {flatFrom});
    }
}

// An approval that starts the tax afresh judges the days before it: days an
// exemption covered were read exempted, and its start row settles them. A
// goods carrier (1200 a quarter, calendar quarters; with its additional
// tax of 50 a quarter, or none) paid to 31-Mar-2024, or a cab paid by the
// year to then, is exempted from 01-Apr-2024 with no end on 15-Jun-2024; on
// 15-Jul-2024 it is converted (to a car on life-time or one-time tax) or its
// seats altered, approved with nothing owed; then the exemption is cleared
// to end on 30-Apr-2024. The clearance is taken, and the days it frees up to
// the day before the approval are owed as open balances, each head's tax of
// them as the vehicle was taxed then, fined to the day of the clearance:
// for the carrier, 01-May..30-Jun of its April-June quarter, 1200 less the
// exempted April's share 396 (30 of 91 days, rounded up) = 804, and
// 01-Jul..14-Jul of its July-September quarter, 1200 less the share of the
// 78 days after them 1018 = 182: 986; the fine of the first quarter due
// 01-May, late past 30-May by three months' count at 2 %, 48 (the second is
// within its 30 days); its additional tax 33 + 7 = 40, fine 2. The cab of 6
// seats pays 500 a seat less one, 2500 a year and 10 % cess: 01-May..14-Jul
// is 75 of 365 days, 2500 - 1987 = 513 and cess 51, fine 6 % = 34. A
// receipt that reckoned May and June exempted (paid on 15-Jun after the
// exemption) and whose clearance the approval moved owes its freed days
// with it (cleared to 20-May: 540 + 182, fine 4 % of 540 = 22). An
// exemption entered after the approval, or days a receipt had paid in full
// before the exemption was entered, leave nothing owed. The officer is
// told the amounts; the road tax counter asks them before any other period.
TEST_F(TaxHeadsTest, DaysAnApprovalReadExemptedAreOwedOnceTheExemptionIsClearedEarlier)
{
    TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuTaxExem"));
    TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuTaxClearance"));
    enum Paid { kToMarch, kMayJuneExempted, kPaidAheadFirst, kWithAdditionalTax };
    const struct
    {
        const char *number;
        const char *service;
        Paid paid;
        bool exemptAfterApproval;
        const char *clearedTo;
        const char *from; // the first day owed ("" for none)
        qint64 roadTax, roadFine, addlTax, addlFine;
    } cases[] = {
        {"KA01HE0001", "conversion to life-time tax", kToMarch, false, "30-Apr-2024", "01-May-2024", 986, 48,
         0, 0},
        {"KA01HE0002", "conversion to one-time tax", kToMarch, false, "30-Apr-2024", "01-May-2024", 986, 48,
         0, 0},
        {"KA01HE0003", "alteration of the seats", kToMarch, false, "30-Apr-2024", "01-May-2024", 564, 34, 0,
         0},
        {"KA01HE0004", "conversion to life-time tax", kMayJuneExempted, false, "20-May-2024", "21-May-2024",
         722, 22, 0, 0},
        {"KA01HE0005", "alteration of the seats", kToMarch, true, "30-Apr-2024", "", 0, 0, 0, 0},
        {"KA01HE0006", "alteration of the seats", kPaidAheadFirst, false, "30-Apr-2024", "", 0, 0, 0, 0},
        {"KA01HE0007", "conversion to life-time tax", kWithAdditionalTax, false, "30-Apr-2024", "01-May-2024",
         986, 48, 40, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.number) + " " + c.service);
        const QString v = QLatin1String(c.number);
        const bool alteration = QByteArray(c.service).startsWith("alteration");
        on(kDay1);
        if (alteration) {
            registered({c.number, 52, "LMV", "Y", "N", "N", 6});
            ASSERT_FALSE(collectTax(v, "Y", "01-Apr-2023",
                                    c.paid == kPaidAheadFirst ? "31-Mar-2025" : "31-Mar-2024", 3000,
                                    "CASHIER", "14-Jun-2024")
                             .isEmpty());
        } else if (c.paid == kWithAdditionalTax) {
            ASSERT_NO_FATAL_FAILURE(carrierPaid(c.number, "31-Mar-2024", "31-Mar-2024"));
        } else {
            ASSERT_NO_FATAL_FAILURE(roadTaxPaidToMarch(c.number));
        }
        const Writer service =
            alteration ? this->alteration(52, "LMV", "4", "", "")
                       : conversion(7, "LMV", QByteArray(c.service).contains("one-time") ? "O" : "L");
        const int purpose = alteration ? 55 : 49;
        gstrUserId = QStringLiteral("CASHIER");
        QString refusal;
        const QString exemptedFrom = c.paid == kMayJuneExempted ? "01-May-2024" : "01-Apr-2024";
        const auto exempt = [&] {
            gstrUserId = QStringLiteral("CASHIER");
            ASSERT_EQ(ClsTaxSlab().insertTaxExemp(v, exemptedFrom, "", "COMMISSIONER", "P1", "10-Jun-2024",
                                                  "FLOOD", "CASHIER", "", &refusal),
                      1)
                << refusal.toStdString();
        };
        if (!c.exemptAfterApproval)
            exempt();
        if (c.paid == kMayJuneExempted)
            atCounter(v, true); // Apr-Jun, May and June exempted
        on(kDay2);
        if (c.exemptAfterApproval) {
            // Paid up to the day before the approval, as the approval asks.
            atCounter(v, true);
        }
        const QString receipt = enter(v, purpose, service);
        const QString approved = decide(receipt, v, purpose, service);
        ASSERT_TRUE(approved.startsWith(QLatin1String("VerifySuccess"))) << approved.toStdString();
        ASSERT_EQ(TaxPaidUpTo::of(v), QDate(2024, 7, 14));
        if (c.exemptAfterApproval)
            exempt();

        gstrUserId = QStringLiteral("CASHIER");
        refusal.clear();
        QString owed;
        ASSERT_EQ(ClsTaxSlab().updateTaxExemp(v, exemptedFrom, QLatin1String(c.clearedTo), "14-Jul-2024",
                                              "RTO", "15-Jul-2024", "CASHIER", &refusal, &owed),
                  1)
            << refusal.toStdString();
        const auto balance = [&](int purCd, const char *column) {
            return database
                ->scalar(
                    QStringLiteral("SELECT %1 FROM TAX_BALANCE WHERE REGN_NO = ? AND PUR_CD = ? AND RECP_NO "
                                   "IS NULL")
                        .arg(QLatin1String(column)),
                    {v, purCd})
                .toLongLong();
        };
        if (!*c.from) {
            EXPECT_TRUE(owed.isEmpty()) << owed.toStdString();
            EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_BALANCE WHERE REGN_NO = ?", {v}), 0);
            EXPECT_FALSE(TaxPaidUpTo::owesOn(v, QDate(2024, 7, 14)));
            continue;
        }
        const QString named =
            QStringLiteral("The %1 approved on 15-Jul-2024 (receipt %2) read the days from %3 "
                           "to 14-Jul-2024 exempted: their road tax is owed now, Rs. %4 and its "
                           "fine Rs. %5.")
                .arg(alteration ? "alteration" : "conversion", receipt, c.from)
                .arg(c.roadTax)
                .arg(c.roadFine);
        EXPECT_TRUE(owed.startsWith(named)) << owed.toStdString();
        EXPECT_TRUE(
            owed.endsWith(QStringLiteral("asks it as an open balance, before any other period, with its "
                                         "fine reckoned to the day it is collected; until it is "
                                         "collected, the vehicle's tax is not clear.")))
            << owed.toStdString();
        EXPECT_EQ(balance(58, "BAL_TAX"), c.roadTax);
        EXPECT_EQ(balance(58, "BAL_FINE"), c.roadFine);
        EXPECT_EQ(balance(59, "BAL_TAX"), c.addlTax);
        EXPECT_EQ(balance(59, "BAL_FINE"), c.addlFine);
        EXPECT_EQ(
            database
                ->scalar("SELECT MIN(TAX_FROM) || ' ' || MAX(TAX_UPTO) FROM TAX_BALANCE WHERE REGN_NO = ?",
                         {v})
                .toString(),
            rt::parseDate(QLatin1String(c.from))->toString(Qt::ISODate) + QStringLiteral(" 2024-07-14"));
        // Every judge reads the days owed; the counter asks them first.
        EXPECT_TRUE(TaxPaidUpTo::owesOn(v, kDay2));
        EXPECT_FALSE(clsCheck().chkTaxClear(v, "15-Jul-2024"));
        EXPECT_TRUE(listedAsDefaulter(v));
        const Asked asked = atCounter(v, false);
        EXPECT_EQ(asked.from[0], *rt::parseDate(QLatin1String(c.from))) << asked.refusal.toStdString();
        EXPECT_EQ(asked.total[0], double(c.roadTax + c.roadFine));
        EXPECT_EQ(asked.total[1], double(c.addlTax + c.addlFine));
    }
}

// The demo road's shape on a carrier with both heads: its freed days owed
// as a balance are collected at the counter; cancelling that receipt opens
// the balance again, and it is collected once more; the car's life-time
// tax is then asked from the day of the approval and, paid, every judge
// reads the vehicle clear. Until the balance is collected a later service
// waits for it, naming it and the counter.
TEST_F(TaxHeadsTest, ABalanceOfFreedDaysIsCollectedReopenedByItsCancellationAndThenEveryJudgeAgrees)
{
    TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuTaxExem"));
    TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuTaxClearance"));
    const QString v = QStringLiteral("KA01HE0101");
    ASSERT_NO_FATAL_FAILURE(carrierPaid("KA01HE0101", "31-Mar-2024", "31-Mar-2024"));
    QString refusal;
    gstrUserId = QStringLiteral("CASHIER");
    ASSERT_EQ(ClsTaxSlab().insertTaxExemp(v, "01-Apr-2024", "", "COMMISSIONER", "P1", "10-Jun-2024", "FLOOD",
                                          "CASHIER", "", &refusal),
              1)
        << refusal.toStdString();
    on(kDay2);
    const Writer car = conversion(7, "LMV", "L");
    const QString converted = enter(v, 49, car);
    ASSERT_TRUE(decide(converted, v, 49, car).startsWith(QLatin1String("VerifySuccess")));
    gstrUserId = QStringLiteral("CASHIER");
    ASSERT_EQ(ClsTaxSlab().updateTaxExemp(v, "01-Apr-2024", "30-Apr-2024", "14-Jul-2024", "RTO",
                                          "15-Jul-2024", "CASHIER", &refusal),
              1)
        << refusal.toStdString();

    // A later service waits for the balance, naming it and its counter.
    const Writer jeep = conversion(12, "LMV", "L");
    const QString again = enter(v, 49, jeep);
    EXPECT_EQ(
        decide(again, v, 49, jeep),
        QStringLiteral("Error: Vehicle %1 owes an open balance of its road tax and additional tax of "
                       "01-May-2024 to 14-Jul-2024 (Rs. 1076 with its fine): the road tax counter (Tax > "
                       "\"Road Tax - Collection\") asks it; collect it there before the conversion is "
                       "approved.")
            .arg(v));

    const auto open = [&] {
        return count("SELECT COUNT(*) FROM TAX_BALANCE WHERE REGN_NO = ? AND RECP_NO IS NULL", {v});
    };
    atCounter(v, true);
    ASSERT_EQ(open(), 0);
    const QString collected =
        database->scalar("SELECT MAX(RECP_NO) FROM TAX_BALANCE WHERE REGN_NO = ?", {v}).toString();
    EXPECT_EQ(
        count("SELECT SUM(TAX_AMT + FINE) FROM RD_TAX WHERE RECP_NO = ?", {collected}) +
            count("SELECT COALESCE(SUM(TAX_AMT + FINE), 0) FROM ARD_TAX WHERE RECP_NO = ?", {collected}),
        1076);
    // The balance paid, the car owes its life-time tax from the approval on.
    EXPECT_EQ(atCounter(v, false).from[0], kDay2);

    TestDatabase::openCounters(QStringLiteral("CASHIER"), {QStringLiteral("mnuRcptCancel")});
    ASSERT_EQ(
        clsRegistrationFees().cancelReceipt(collected, v, "WRONG", false, false, "15-Jul-2024", "CASHIER"),
        "success");
    EXPECT_EQ(open(), 2);
    EXPECT_FALSE(clsCheck().chkTaxClear(v, "15-Jul-2024"));
    const Asked collectedAgain = atCounter(v, true);
    EXPECT_EQ(collectedAgain.total[0] + collectedAgain.total[1], 1076);
    ASSERT_EQ(open(), 0);

    // The life-time tax taken, every judge reads the vehicle clear, and the
    // conversion waiting is approved.
    atCounter(v, true);
    EXPECT_EQ(TaxPaidUpTo::of(v), TaxPaidUpTo::lifeTime());
    EXPECT_FALSE(TaxPaidUpTo::owesOn(v, kDay2));
    EXPECT_TRUE(clsCheck().chkTaxClear(v, "15-Jul-2024"));
    EXPECT_FALSE(listedAsDefaulter(v));
    EXPECT_TRUE(decide(again, v, 49, jeep).startsWith(QLatin1String("VerifySuccess")));
}

// The freed days are priced as the vehicle was taxed before the approval
// that read them exempted, whatever was recorded of it since. A goods
// carrier of class 101 (1200 a quarter, calendar quarters, its additional
// tax 50 a quarter), exempted from 01-Apr-2024 with no end on 15-Jun-2024,
// served on 15-Jul-2024, its exemption cleared to 30-Apr-2024: by hand, as
// the paid carrier of DaysAnApprovalReadExemptedAreOwedOnceTheExemptionIs-
// ClearedEarlier, 01-May..14-Jul owes road tax 804 + 182 = 986 and
// additional tax 33 + 7 = 40; cleared on 15-Jul, fines 48 and 2; cleared on
// 15-Aug, 804 late past 31-May four months' count at 3 % (12 %) and 182
// late past 31-Jul two at 2 % (4 %): 96.48 + 7.28 = 104, and 3.96 + 0.28 =
// 4. A carrier registered on 01-Apr-2024 and exempted from that day never
// paid: its quarters still run from its first tax day and its mode is the
// quarterly option it was taxed by, whatever the class it is converted to
// is taxed by (the car's life-time or one-time tax, the cab's yearly tax);
// a conversion recorded before conversions kept the option is priced by
// the mode of the payment before the days, or by the one mode its old
// class's slabs name (class 101: quarterly). A later
// alteration of the cab's laden weight (7000 to 9000 kg, which the carrier
// slabs price at 2500 a quarter) changes nothing of the carrier's days.
TEST_F(TaxHeadsTest, TheFreedDaysArePricedAsTheVehicleWasTaxedBeforeTheApproval)
{
    enum Shape { kNeverPaid, kOptionNotRecorded, kPaidOptionNotRecorded, kAlteredLater };
    const struct
    {
        const char *number;
        Shape shape;
        int toClass;
        const char *toOption;
        qint64 roadFine, addlFine;
    } cases[] = {
        {"KA01HF0001", kNeverPaid, 7, "L", 48, 2},      {"KA01HF0002", kNeverPaid, 7, "O", 48, 2},
        {"KA01HF0003", kNeverPaid, 52, "Y", 48, 2},     {"KA01HF0004", kOptionNotRecorded, 7, "L", 48, 2},
        {"KA01HF0005", kAlteredLater, 52, "Y", 104, 4}, {"KA01HF0006", kPaidOptionNotRecorded, 7, "L", 48, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        const QString v = QLatin1String(c.number);
        on(kDay1);
        if (c.shape == kAlteredLater || c.shape == kPaidOptionNotRecorded) {
            ASSERT_NO_FATAL_FAILURE(carrierPaid(c.number, "31-Mar-2024", "31-Mar-2024"));
        } else {
            registered({c.number, 101, "LGV", "Q", "Y", "N", 2, "2024-04-01"});
        }
        ASSERT_NO_FATAL_FAILURE(exempt(v, "01-Apr-2024"));
        on(kDay2);
        QString receipt;
        ASSERT_NO_FATAL_FAILURE(served(v, 49, conversion(c.toClass, "LMV", c.toOption), &receipt));
        EXPECT_EQ(
            database->scalar("SELECT OLD_TAX_OPT FROM VEH_CONV WHERE RCPT_NO = ?", {receipt}).toString(),
            "Q");
        if (c.shape == kOptionNotRecorded || c.shape == kPaidOptionNotRecorded) // as an earlier release did
            database->exec("UPDATE VEH_CONV SET OLD_TAX_OPT = NULL WHERE RCPT_NO = ?", {receipt});
        if (c.shape == kAlteredLater) {
            on(QDate(2024, 8, 15));
            ASSERT_NO_FATAL_FAILURE(served(v, 55, alteration(52, "LMV", "", "9000", "")));
            ASSERT_EQ(database->scalar("SELECT LD_WT FROM OWNER WHERE REGN_NO = ?", {v}).toInt(), 9000);
        }
        QString owed;
        ASSERT_NO_FATAL_FAILURE(clearExemption(v, "01-Apr-2024", "30-Apr-2024", &owed));
        const auto balance = [&](int purCd, const char *column) {
            return database
                ->scalar(QStringLiteral("SELECT SUM(%1) FROM TAX_BALANCE WHERE REGN_NO = ? AND PUR_CD = ? "
                                        "AND RECP_NO IS NULL AND FREED_BY = ?")
                             .arg(QLatin1String(column)),
                         {v, purCd, receipt})
                .toLongLong();
        };
        EXPECT_EQ(balance(58, "BAL_TAX"), 986) << owed.toStdString();
        EXPECT_EQ(balance(58, "BAL_FINE"), c.roadFine);
        EXPECT_EQ(balance(59, "BAL_TAX"), 40) << owed.toStdString();
        EXPECT_EQ(balance(59, "BAL_FINE"), c.addlFine);
        EXPECT_TRUE(owed.contains(
            QStringLiteral("their additional tax is owed now, Rs. 40 and its fine Rs. %1.").arg(c.addlFine)))
            << owed.toStdString();
        EXPECT_TRUE(TaxPaidUpTo::owesOn(v, QDate(2024, 7, 14)));
        const Asked asked = atCounter(v, false);
        EXPECT_EQ(asked.from[0], QDate(2024, 5, 1)) << asked.refusal.toStdString();
        EXPECT_EQ(asked.total[0], double(986 + c.roadFine));
        EXPECT_EQ(asked.total[1], double(40 + c.addlFine));
    }
}

// Where nothing tells the tax option the vehicle was taxed by before a
// conversion recorded by an earlier release (no payment before the freed
// days, the old class's slabs naming more than one mode: a car's life-time
// and yearly tax), the clearance is refused, nothing saved, naming what is
// missing and, as no screen records it, the end the approval read: nothing
// is priced at 0 unsaid, nor left owed unasked. That end is taken. The
// car's additional tax, which its options never named, is owed nothing and
// not told.
TEST_F(TaxHeadsTest, FreedDaysThatCannotBePricedRefuseTheClearanceNamingWhatIsMissing)
{
    const QString v = QStringLiteral("KA01HF0101");
    registered({"KA01HF0101", 7, "LMV", "Y", "N", "N", 4, "2024-04-01"});
    ASSERT_NO_FATAL_FAILURE(exempt(v, "01-Apr-2024"));
    on(kDay2);
    QString receipt;
    ASSERT_NO_FATAL_FAILURE(served(v, 49, conversion(52, "LMV", "Y"), &receipt));
    database->exec("UPDATE VEH_CONV SET OLD_TAX_OPT = NULL WHERE RCPT_NO = ?", {receipt});
    TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuTaxClearance"));
    gstrUserId = QStringLiteral("CASHIER");
    const QString day = rt::formatDate(Main::serverDate());
    QString refusal;
    EXPECT_EQ(
        ClsTaxSlab().updateTaxExemp(v, "01-Apr-2024", "30-Apr-2024", day, "RTO", day, "CASHIER", &refusal),
        -1);
    EXPECT_EQ(
        refusal,
        QStringLiteral("The exemption of vehicle KA01HF0101 from 01-Apr-2024 cannot end on 30-Apr-2024: "
                       "the days it frees would be owed and asked by no counter.\nThe conversion "
                       "approved on 15-Jul-2024 (receipt %1) read the days from 01-May-2024 to "
                       "14-Jul-2024 exempted: their road tax cannot be priced: the tax option the vehicle "
                       "was taxed by before the approval is not on record, no payment before those days "
                       "tells it, and the old class's slabs price it in more than one mode; no screen "
                       "records it, so the exemption ends no earlier than 14-Jul-2024, the day before the "
                       "approval, as the approval read it.\nNothing was saved; once those days can be "
                       "priced, clear the exemption again.")
            .arg(receipt));
    EXPECT_TRUE(database->scalar("SELECT CLEAR_DT FROM TAX_EXEM WHERE REGN_NO = ?", {v}).isNull());
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_BALANCE WHERE REGN_NO = ?", {v}), 0);
    QString owed;
    ASSERT_NO_FATAL_FAILURE(clearExemption(v, "01-Apr-2024", "14-Jul-2024", &owed));
    EXPECT_EQ(owed, QString());
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_BALANCE WHERE REGN_NO = ?", {v}), 0);
}

// The freed days are arrears like any other: their fine runs, by the
// engine's penalty rule for each period, to the day the counter collects
// them, and the counter books what it asks. The carrier's days cleared on
// 15-Jul-2024 and collected on 15-Jan-2025, or cleared on 26-Dec-2024 (in
// the office's days without penalty) and collected on 02-Jan-2025: by hand
// 804 late past 31-May nine months' count at 3 % (27 %) and 182 late past
// 31-Jul seven (21 %): 217.08 + 38.22 = 255; the additional tax 33 and 7:
// 8.91 + 1.47 = 10. The rows keep what was collected. A balance of freed
// days an earlier release wrote bears no approval: the upgrade tells it by
// its shape (entered the day an exemption of the vehicle was cleared to an
// end before it, ending the day an approval's start settles) and names that
// approval's receipt, leaving an order's balance as it was (run twice,
// nothing more changes), so that its fine runs alike.
TEST_F(TaxHeadsTest, TheFreedDaysFineRunsToTheDayTheyAreCollected)
{
    const struct
    {
        const char *number;
        QDate clearedOn, collectedOn;
        bool writtenByAnEarlierRelease;
    } cases[] = {
        {"KA01HF0201", kDay2, QDate(2025, 1, 15), false},
        {"KA01HF0202", QDate(2024, 12, 26), QDate(2025, 1, 2), false},
        {"KA01HF0203", kDay2, QDate(2025, 1, 15), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        const QString v = QLatin1String(c.number);
        on(kDay1);
        QString receipt;
        ASSERT_NO_FATAL_FAILURE(carrierConvertedWhileExempted(c.number, &receipt));
        on(c.clearedOn);
        ASSERT_NO_FATAL_FAILURE(clearExemption(v, "01-Apr-2024", "30-Apr-2024"));
        if (c.writtenByAnEarlierRelease) {
            gstrUserId = QStringLiteral("ADMIN");
            ASSERT_EQ(ClsTaxSlab().UpdateTaxClear(balanceOrder(v, "01-Apr-2023", "31-Mar-2024", 100)),
                      "success");
            database->exec("UPDATE TAX_BALANCE SET FREED_BY = NULL WHERE REGN_NO = ?", {v});
            // The office ran that release before the clearance.
            database->exec(
                "UPDATE SCHEMA_VERSION SET APPLIED_ON = '2024-01-01T00:00:00' WHERE VERSION >= 140");
            const QString marked = QStringLiteral(
                "SELECT GROUP_CONCAT(PUR_CD || ' ' || TAX_FROM || ' ' || COALESCE(FREED_BY, '-'), '; ') FROM "
                "(SELECT * FROM TAX_BALANCE WHERE REGN_NO = ? ORDER BY TAX_FROM, PUR_CD)");
            const QString expected =
                QStringLiteral("58 2023-04-01 -; 58 2024-05-01 %1; 59 2024-05-01 %1").arg(receipt);
            for (int run = 0; run < 2; ++run) {
                for (const dbtexts::Migration &m : dbtexts::migrations())
                    if (QLatin1String(m.name).startsWith(QLatin1String("0134_")))
                        OfficeSchema::runMigration(gCnn, m);
                EXPECT_EQ(database->scalar(marked, {v}).toString(), expected);
            }
        }
        on(c.collectedOn);
        if (c.writtenByAnEarlierRelease)
            atCounter(v, true); // the order's balance, oldest first
        const Asked asked = atCounter(v, true);
        EXPECT_EQ(asked.total[0], 986.0 + 255);
        EXPECT_EQ(asked.total[1], 40.0 + 10);
        const QString collected =
            database->scalar("SELECT MAX(RECP_NO) FROM TAX_BALANCE WHERE REGN_NO = ?", {v}).toString();
        ASSERT_FALSE(collected.isEmpty());
        EXPECT_EQ(count("SELECT SUM(TAX_AMT + FINE) FROM RD_TAX WHERE RECP_NO = ?", {collected}), 1241);
        EXPECT_EQ(count("SELECT SUM(TAX_AMT + FINE) FROM ARD_TAX WHERE RECP_NO = ?", {collected}), 50);
        EXPECT_EQ(count("SELECT SUM(BAL_TAX + BAL_FINE) FROM TAX_BALANCE WHERE RECP_NO = ?", {collected}),
                  1291);
        EXPECT_FALSE(TaxPaidUpTo::owesOn(v, QDate(2024, 7, 14)));
    }
}

// Freed days paid at another office are judged on the day its receipt
// bears, recorded here half a year later: on 20-Jul-2024 the road tax's
// 986 owes 48 (May..Jul late, 6 % of 804; July's 182 within its days) and
// the additional tax's 40 owes 2, 1076 in all, where today's fine would
// make it 1291. The counter asks the receipt's figure, books it as paid
// there and settles the balance; every refusal and judge of the balance
// names what the counter asks on the day, not the figure last stored.
TEST_F(TaxHeadsTest, AFreedBalanceIsAskedAsOfTheDayItIsPaid)
{
    const QString v = QStringLiteral("KA01HF0501");
    ASSERT_NO_FATAL_FAILURE(carrierConvertedWhileExempted("KA01HF0501"));
    ASSERT_NO_FATAL_FAILURE(clearExemption(v, "01-Apr-2024", "30-Apr-2024"));
    ASSERT_EQ(count("SELECT SUM(BAL_TAX + BAL_FINE) FROM TAX_BALANCE WHERE REGN_NO = ?", {v}), 1076);
    on(QDate(2025, 1, 15));
    // The approval of another conversion names the figure the counter asks today.
    const Writer jeep = conversion(12, "LMV", "L");
    const QString refused = decide(enter(v, 49, jeep), v, 49, jeep);
    EXPECT_TRUE(refused.contains(QStringLiteral("Rs. 1291 with its fine"))) << refused.toStdString();
    ui::ScriptedMessages messages;
    for (int i = 0; i < 10; ++i)
        messages.answer(ui::Answer::Yes);
    frmRoadTax counter(nullptr, false);
    ASSERT_TRUE(lookUp(counter, v)) << messages.lastText().toStdString();
    EXPECT_EQ(counter.assessment().rows[0].total() + counter.assessment().rows[1].total(), 1291.0);
    counter.CboDraftCash->setCurrentIndex(counter.CboDraftCash->findText("O:", Qt::MatchStartsWith));
    counter.txtOffName->setText("RTO MYSURU");
    counter.txtOffRcptNo->setText("MYS9001");
    counter.txtOffRcptDt->setText("20-Jul-2024");
    counter.validateControl(counter.txtOffRcptDt);
    EXPECT_EQ(counter.assessment().rows[0].total(), 1034.0);
    EXPECT_EQ(counter.assessment().rows[1].total(), 42.0);
    counter.txtOffRcptAmt->setText("1076");
    counter.validateControl(counter.txtOffRcptAmt);
    counter.btnSave_Click();
    EXPECT_EQ(count("SELECT SUM(TAX_AMT + FINE) FROM RD_TAX WHERE R_REG_NO = ? AND DRAFT_CASH = 'O'", {v}),
              1034)
        << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(count("SELECT SUM(FINE) FROM RD_TAX WHERE R_REG_NO = ? AND DRAFT_CASH = 'O'", {v}), 48);
    EXPECT_EQ(count("SELECT SUM(TAX_AMT + FINE) FROM ARD_TAX WHERE R_REG_NO = ? AND DRAFT_CASH = 'O'", {v}),
              42);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_BALANCE WHERE REGN_NO = ? AND RECP_NO IS NULL", {v}), 0);
    EXPECT_EQ(count("SELECT SUM(BAL_TAX + BAL_FINE) FROM TAX_BALANCE WHERE REGN_NO = ?", {v}), 1076);
    EXPECT_FALSE(TaxPaidUpTo::owesOn(v, QDate(2024, 7, 14)));
}

// The slab of the freed days changed between the counter's look-up and its
// save: the save books nothing and says so, the balance as it stood.
TEST_F(TaxHeadsTest, AFreedBalanceRepricedSinceTheLookUpIsNotSaved)
{
    const QString v = QStringLiteral("KA01HF0502");
    ASSERT_NO_FATAL_FAILURE(carrierConvertedWhileExempted("KA01HF0502"));
    ASSERT_NO_FATAL_FAILURE(clearExemption(v, "01-Apr-2024", "30-Apr-2024"));
    ui::ScriptedMessages messages;
    for (int i = 0; i < 10; ++i)
        messages.answer(ui::Answer::Yes);
    frmRoadTax counter(nullptr, false);
    ASSERT_TRUE(lookUp(counter, v));
    ASSERT_EQ(counter.assessment().rows[0].total(), 1034.0);
    database->exec("UPDATE TAX_SLAB SET FLAT_RATE = 600 WHERE TAX_TYPE = 58 AND SLAB_CODE = 5");
    gstrUserId = QStringLiteral("CASHIER");
    counter.btnSave_Click();
    EXPECT_TRUE(messages.texts().join('|').contains(QStringLiteral("Nothing was saved")))
        << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM RD_TAX WHERE R_REG_NO = ? AND TAX_MODE = 'B'", {v}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_BALANCE WHERE REGN_NO = ? AND RECP_NO IS NULL", {v}), 2);
    EXPECT_EQ(count("SELECT SUM(BAL_TAX + BAL_FINE) FROM TAX_BALANCE WHERE REGN_NO = ?", {v}), 1076);
}

// One day freed: the road tax's 13 is owed; the additional tax of a day
// rounds to nothing, and the notice says so (not that no slab prices it).
TEST_F(TaxHeadsTest, AFreedDayWhoseTaxRoundsToNothingIsToldSo)
{
    const QString v = QStringLiteral("KA01HF0503");
    ASSERT_NO_FATAL_FAILURE(carrierConvertedWhileExempted("KA01HF0503"));
    QString owed;
    ASSERT_NO_FATAL_FAILURE(clearExemption(v, "01-Apr-2024", "13-Jul-2024", &owed));
    EXPECT_TRUE(owed.contains(QStringLiteral("their road tax is owed now, Rs. 13"))) << owed.toStdString();
    EXPECT_TRUE(
        owed.contains(QStringLiteral("additional tax is owed now, but the tax of those days rounds to "
                                     "nothing")))
        << owed.toStdString();
    EXPECT_FALSE(owed.contains(QStringLiteral("price them"))) << owed.toStdString();
    EXPECT_EQ(count("SELECT SUM(BAL_TAX) FROM TAX_BALANCE WHERE REGN_NO = ?", {v}), 13);
}

// Step 0134 marks as freed days only the balances the last release's
// clearance wrote: one ending on the approval's start, and one ending on the
// exemption's old end before it (its days 01-May..31-May, 408 + 24 and
// 17 + 1, which an officer's later order of 2023-24 then keeps beside it).
// An office of an earlier version wrote none: the officer's order of the
// freed days made on the clearance day stays his (900, asked as it stands,
// replaced by his next order of 950).
TEST_F(TaxHeadsTest, Step0134MarksOnlyTheBalancesTheLastReleaseWrote)
{
    const auto step0134 = [] {
        for (const dbtexts::Migration &m : dbtexts::migrations())
            if (QLatin1String(m.name).startsWith(QLatin1String("0134_")))
                OfficeSchema::runMigration(gCnn, m);
    };
    const auto open = [&](const QString &v, const char *kind) {
        return count(QStringLiteral("SELECT COALESCE(SUM(BAL_TAX + BAL_FINE), 0) FROM TAX_BALANCE WHERE "
                                    "REGN_NO = ? AND RECP_NO IS NULL AND FREED_BY IS %1")
                         .arg(QLatin1String(kind)),
                     {v});
    };
    {
        SCOPED_TRACE("the last release's balance ending with the exemption");
        database->exec("UPDATE SCHEMA_VERSION SET APPLIED_ON = '2024-01-01T00:00:00' WHERE VERSION >= 140");
        const QString v = QStringLiteral("KA01HF0601");
        ASSERT_NO_FATAL_FAILURE(carrierPaid("KA01HF0601", "31-Mar-2024", "31-Mar-2024"));
        ASSERT_NO_FATAL_FAILURE(exempt(v, "01-Apr-2024", "31-May-2024"));
        atCounter(v, true); // the quarter Apr-Jun, April and May exempted
        on(QDate(2024, 7, 1));
        QString receipt;
        ASSERT_NO_FATAL_FAILURE(served(v, 49, conversion(7, "LMV", "L"), &receipt));
        ASSERT_NO_FATAL_FAILURE(clearExemption(v, "01-Apr-2024", "30-Apr-2024"));
        ASSERT_EQ(open(v, "NOT NULL"), 408 + 24 + 17 + 1);
        database->exec("UPDATE TAX_BALANCE SET FREED_BY = NULL WHERE REGN_NO = ?", {v});
        step0134();
        EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_BALANCE WHERE REGN_NO = ? AND FREED_BY = ? AND TAX_UPTO = "
                        "'2024-05-31'",
                        {v, receipt}),
                  2);
        gstrUserId = QStringLiteral("ADMIN");
        ASSERT_EQ(ClsTaxSlab().UpdateTaxClear(balanceOrder(v, "01-Apr-2023", "31-Mar-2024", 100)), "success");
        EXPECT_EQ(open(v, "NOT NULL"), 450);
        EXPECT_EQ(open(v, "NULL"), 100);
    }
    {
        SCOPED_TRACE("an office of an earlier version: the officer's order of the freed days");
        on(kDay1);
        database->exec("UPDATE SCHEMA_VERSION SET APPLIED_ON = '2030-01-01T00:00:00' WHERE VERSION >= 140");
        const QString v = QStringLiteral("KA01HF0602");
        ASSERT_NO_FATAL_FAILURE(carrierConvertedWhileExempted("KA01HF0602"));
        ASSERT_NO_FATAL_FAILURE(clearExemption(v, "01-Apr-2024", "30-Apr-2024"));
        // As that version left it: no balance of its own, the officer's order.
        database->exec("DELETE FROM TAX_BALANCE WHERE REGN_NO = ?", {v});
        gstrUserId = QStringLiteral("ADMIN");
        ASSERT_EQ(ClsTaxSlab().UpdateTaxClear(balanceOrder(v, "01-May-2024", "14-Jul-2024", 900)), "success");
        step0134();
        EXPECT_EQ(open(v, "NOT NULL"), 0);
        EXPECT_EQ(atCounter(v, false).total[0], 900.0);
        gstrUserId = QStringLiteral("ADMIN");
        ASSERT_EQ(ClsTaxSlab().UpdateTaxClear(balanceOrder(v, "01-May-2024", "14-Jul-2024", 950)), "success");
        EXPECT_EQ(open(v, "NULL"), 950);
        EXPECT_EQ(atCounter(v, false).total[0], 950.0);
    }
}

// Two approvals relied on one exemption: the carrier (quarterly, paid to
// March, exempted from 01-Apr-2024) converted to a cab of 6 seats on yearly
// tax on 15-Jul, its seats altered to 4 on 15-Aug; the exemption then
// cleared to 30-Apr. The carrier's days 01-May..14-Jul are the carrier's
// (986, in its quarters from April), and the cab's days 15-Jul..14-Aug the
// cab's, on its yearly tax as the counter charges it from 15-Jul (by the
// month until April, 2500 / 12 = 208.33 and cess 10 %): July 208.33 + 20.83,
// August 208.33 less ceil(208.33 x 17 / 31) = 115 and cess 9.41: 332 (in
// the carrier's quarters from April it had been 231).
TEST_F(TaxHeadsTest, EachRunOfFreedDaysIsPricedAsTheVehicleWasTaxedInIt)
{
    const QString v = QStringLiteral("KA01HF0701");
    ASSERT_NO_FATAL_FAILURE(carrierPaid("KA01HF0701", "31-Mar-2024", "31-Mar-2024"));
    ASSERT_NO_FATAL_FAILURE(exempt(v, "01-Apr-2024"));
    on(kDay2);
    QString conv, alter;
    ASSERT_NO_FATAL_FAILURE(served(v, 49, conversion(52, "LMV", "Y"), &conv));
    database->exec("UPDATE OWNER SET SEAT_CAP = 6 WHERE REGN_NO = ?", {v});
    on(QDate(2024, 8, 15));
    ASSERT_NO_FATAL_FAILURE(served(v, 55, alteration(52, "LMV", "4", "", ""), &alter));
    ASSERT_NO_FATAL_FAILURE(clearExemption(v, "01-Apr-2024", "30-Apr-2024"));
    EXPECT_EQ(count("SELECT SUM(BAL_TAX) FROM TAX_BALANCE WHERE REGN_NO = ? AND PUR_CD = 58 AND FREED_BY = ?",
                    {v, conv}),
              986);
    EXPECT_EQ(count("SELECT SUM(BAL_TAX) FROM TAX_BALANCE WHERE REGN_NO = ? AND PUR_CD = 58 AND FREED_BY = ?",
                    {v, alter}),
              332);
}

// The officer cleared the exemption to 30-Apr where the authority said
// 30-Jun; the car is on life-time tax since 15-Jul. Its days before 15-Jul
// were the carrier's: the authority's exemption of 01-May..30-Jun is taken
// at "Tax - Tax Exemption" (one reaching 15-Jul is refused, naming the last
// day it may end), and the freed days owe only 01-Jul..14-Jul: 1200 less
// ceil(1200 x 78 / 92) = 182 and 50 less ceil(50 x 78 / 92) = 7, no fine.
TEST_F(TaxHeadsTest, AWrongEndOfAnExemptionOfACarNowOnLifeTimeTaxIsCorrectedByTheDaysExemption)
{
    const QString v = QStringLiteral("KA01HF0801");
    ASSERT_NO_FATAL_FAILURE(carrierConvertedWhileExempted("KA01HF0801"));
    ASSERT_NO_FATAL_FAILURE(clearExemption(v, "01-Apr-2024", "30-Apr-2024"));
    TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuTaxExem"));
    gstrUserId = QStringLiteral("CASHIER");
    ui::ScriptedMessages messages;
    for (int i = 0; i < 10; ++i)
        messages.answer(ui::Answer::Yes);
    const auto enterAtScreen = [&](const char *to) {
        frmRdTaxExemption screen;
        screen.show();
        screen.txtRegNoPrefix->setText(v.left(6));
        screen.txtRegNo->setText(v.right(4));
        EXPECT_TRUE(screen.validateControl(screen.txtRegNo));
        EXPECT_TRUE(screen.cmdSave->isEnabled()) << messages.lastText().toStdString();
        screen.txtDateFm->setText("01-May-2024");
        screen.txtDateTo->setText(QLatin1String(to));
        screen.txtAutho->setText("COMMISSIONER");
        screen.txtPerDate->setText("10-Jun-2024");
        screen.cmdSave->click();
        return messages.lastText();
    };
    const QString refused = enterAtScreen("31-Jul-2024");
    EXPECT_TRUE(
        refused.contains(QStringLiteral("Tax exemption is not allowed for Life Time Paid Tax Vehicle. Its "
                                        "tax from 15-Jul-2024 is paid whole")))
        << refused.toStdString();
    EXPECT_TRUE(refused.contains(QStringLiteral("an exemption ending by 14-Jul-2024")))
        << refused.toStdString();
    // One typed with no end runs on through the life-time tax's first day.
    const QString open = enterAtScreen("");
    EXPECT_TRUE(open.contains(QStringLiteral("an exemption ending by 14-Jul-2024"))) << open.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_EXEM WHERE REGN_NO = ? AND CLEAR_DT IS NULL", {v}), 0);
    EXPECT_EQ(enterAtScreen("30-Jun-2024"), QStringLiteral("Tax exempted for vehicle No. '%1'").arg(v));
    // The balance of the freed days, reckoned anew, is asked and collected.
    const Asked asked = atCounter(v, true);
    EXPECT_EQ(asked.total[0], 182.0);
    EXPECT_EQ(asked.total[1], 7.0);
    EXPECT_FALSE(TaxPaidUpTo::owesOn(v, QDate(2024, 7, 14)));
}

// The authority's exemption of freed days, entered after the conversion's
// approval (later the same day, or the next day), was read by no approval:
// shortening it later frees days its own balance already asks, so they are
// asked once. The carrier (1200 a quarter, additional tax 50) converted to a
// car on life-time tax on 15-Jul-2024, cleared to 30-Apr-2024, then
// exempted 01-May..30-Jun-2024; on 20-Aug-2024 that exemption is cleared to
// 31-May-2024. By hand the freed days are 01-Jun..14-Jul-2024: road tax
// 1200 - 805 (61 of 91 days exempted) = 395 for June and 182 for 01..14-Jul,
// 577 with its fine 23; additional tax 23 with its fine 1: 624 in all.
TEST_F(TaxHeadsTest, AnExemptionEnteredAfterTheApprovalIsNotReadByItWhenShortened)
{
    const struct
    {
        const char *number;
        QDate enteredOn;
    } cases[] = {{"KA01HF1001", kDay2}, {"KA01HF1002", QDate(2024, 7, 16)}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        const QString v = QLatin1String(c.number);
        on(kDay1);
        ASSERT_NO_FATAL_FAILURE(carrierConvertedWhileExempted(c.number));
        ASSERT_NO_FATAL_FAILURE(clearExemption(v, "01-Apr-2024", "30-Apr-2024"));
        on(c.enteredOn);
        ASSERT_NO_FATAL_FAILURE(exempt(v, "01-May-2024", "30-Jun-2024"));
        on(QDate(2024, 8, 20));
        ASSERT_NO_FATAL_FAILURE(clearExemption(v, "01-May-2024", "31-May-2024"));
        for (const int head : {58, 59}) {
            EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_BALANCE WHERE REGN_NO = ? AND PUR_CD = ? AND "
                            "BAL_TAX + BAL_FINE > 0",
                            {v, head}),
                      1)
                << head;
        }
        double collected = 0;
        for (int i = 0; i < 4; ++i) {
            const Asked asked = atCounter(v, true);
            ASSERT_TRUE(asked.refusal.isEmpty()) << asked.refusal.toStdString();
            if (asked.from[0] >= kDay2)
                break;
            collected += asked.total[0] + asked.total[1];
        }
        EXPECT_EQ(collected, 624.0);
        EXPECT_FALSE(TaxPaidUpTo::owesOn(v, QDate(2024, 7, 14)));
    }
}

// A change approved after the conversion, later the same day, is undone for
// the freed days as one of a later day is: the carrier (7000 kg) converted
// to a cab on 15-Jul-2024, its laden weight then altered to 9000 kg, the
// exemption cleared to 30-Apr-2024 on 15-Aug-2024. The carrier's days
// 01-May..14-Jul-2024 owe road tax 986 at 7000 kg (2055 at 9000 kg) and
// additional tax 40.
TEST_F(TaxHeadsTest, AChangeApprovedAfterTheApprovalTheSameDayDoesNotPriceTheFreedDays)
{
    const struct
    {
        const char *number;
        QDate alteredOn;
    } cases[] = {{"KA01HF1101", kDay2}, {"KA01HF1102", QDate(2024, 7, 16)}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        const QString v = QLatin1String(c.number);
        on(kDay1);
        ASSERT_NO_FATAL_FAILURE(carrierPaid(c.number, "31-Mar-2024", "31-Mar-2024"));
        ASSERT_NO_FATAL_FAILURE(exempt(v, "01-Apr-2024"));
        on(kDay2);
        QString receipt;
        ASSERT_NO_FATAL_FAILURE(served(v, 49, conversion(52, "LMV", "Y"), &receipt));
        on(c.alteredOn);
        ASSERT_NO_FATAL_FAILURE(served(v, 55, alteration(52, "LMV", "", "9000", "")));
        ASSERT_EQ(database->scalar("SELECT LD_WT FROM OWNER WHERE REGN_NO = ?", {v}).toInt(), 9000);
        on(QDate(2024, 8, 15));
        QString owed;
        ASSERT_NO_FATAL_FAILURE(clearExemption(v, "01-Apr-2024", "30-Apr-2024", &owed));
        for (const auto &[head, tax] : {std::pair{58, 986}, std::pair{59, 40}}) {
            EXPECT_EQ(count("SELECT SUM(BAL_TAX) FROM TAX_BALANCE WHERE REGN_NO = ? AND PUR_CD = ? AND "
                            "FREED_BY = ?",
                            {v, head, receipt}),
                      tax)
                << owed.toStdString();
        }
    }
}

// Freed days paid at another office are judged as a period paid there is:
// a receipt dated more than 60 days before their first day is asked about
// (No keeps what was typed and books nothing), and one dated before the
// vehicle was bought is refused.
TEST_F(TaxHeadsTest, AFreedBalancePaidElsewhereIsJudgedByTheRulesOfAPeriod)
{
    const QString v = QStringLiteral("KA01HF1201");
    ASSERT_NO_FATAL_FAILURE(carrierConvertedWhileExempted("KA01HF1201"));
    ASSERT_NO_FATAL_FAILURE(clearExemption(v, "01-Apr-2024", "30-Apr-2024"));
    on(QDate(2025, 1, 15));
    const auto paidOn = [&](const char *dated, ui::Answer answer) {
        ui::ScriptedMessages messages;
        for (int i = 0; i < 10; ++i)
            messages.answer(answer);
        frmRoadTax counter(nullptr, false);
        EXPECT_TRUE(lookUp(counter, v)) << messages.lastText().toStdString();
        counter.CboDraftCash->setCurrentIndex(counter.CboDraftCash->findText("O:", Qt::MatchStartsWith));
        counter.txtOffName->setText("RTO MYSURU");
        counter.txtOffRcptNo->setText("MYS9002");
        counter.txtOffRcptDt->setText(QLatin1String(dated));
        counter.validateControl(counter.txtOffRcptDt);
        counter.txtOffRcptAmt->setText(
            QString::number(counter.assessment().rows[0].total() + counter.assessment().rows[1].total()));
        counter.validateControl(counter.txtOffRcptAmt);
        counter.btnSave_Click();
        EXPECT_EQ(counter.txtOffRcptDt->text(), QLatin1String(dated));
        return messages.texts().join(QStringLiteral(" | "));
    };
    const QString asked = paidOn("05-Apr-2023", ui::Answer::No);
    EXPECT_TRUE(asked.contains(QStringLiteral("is dated 05-Apr-2023, 392 days before 01-May-2024")))
        << asked.toStdString();
    const QString refused = paidOn("31-Mar-2023", ui::Answer::Yes);
    EXPECT_TRUE(
        refused.contains(QStringLiteral("before Registration No KA01HF1201 was bought or registered")))
        << refused.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM OTH_OFF_PAYMENT WHERE VEH_NO = ?", {v}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_BALANCE WHERE REGN_NO = ? AND RECP_NO IS NULL", {v}), 2);
}

// An office brought forward from a release whose clearance wrote no balance
// for the days it freed: step 0135 names the vehicle whose freed days no
// balance asks, with the road that records them, and none whose days a
// balance (the clearance's, or the officer's order) asks. The officer's
// order then makes them asked.
TEST_F(TaxHeadsTest, Step0135NamesFreedDaysNoBalanceAsks)
{
    const struct
    {
        const char *number;
        const char *left; // "clearance": its balances; "order": the officer's; "": none
        bool named;
    } cases[] = {
        {"KA01HF0901", "", true}, {"KA01HF0902", "clearance", false}, {"KA01HF0903", "order", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        on(kDay1);
        const QString v = QLatin1String(c.number);
        ASSERT_NO_FATAL_FAILURE(carrierConvertedWhileExempted(c.number));
        ASSERT_NO_FATAL_FAILURE(clearExemption(v, "01-Apr-2024", "30-Apr-2024"));
        if (qstrcmp(c.left, "clearance") != 0)
            database->exec("DELETE FROM TAX_BALANCE WHERE REGN_NO = ?", {v});
        if (qstrcmp(c.left, "order") == 0) {
            gstrUserId = QStringLiteral("ADMIN");
            ASSERT_EQ(ClsTaxSlab().UpdateTaxClear(balanceOrder(v, "01-May-2024", "14-Jul-2024", 900)),
                      "success");
        }
    }
    // An exemption entered the day after a conversion its vehicle had paid
    // through, later cleared earlier: no approval read its days, none is named.
    const QString after = QStringLiteral("KA01HF0904");
    on(kDay1);
    ASSERT_NO_FATAL_FAILURE(carrierPaid("KA01HF0904", "30-Sep-2024", "30-Sep-2024"));
    on(kDay2);
    ASSERT_NO_FATAL_FAILURE(served(after, 49, conversion(7, "LMV", "L")));
    on(QDate(2024, 7, 16));
    ASSERT_NO_FATAL_FAILURE(exempt(after, "01-May-2024", "14-Jul-2024"));
    on(QDate(2024, 8, 20));
    ASSERT_NO_FATAL_FAILURE(clearExemption(after, "01-May-2024", "31-May-2024"));
    on(kDay2);
    QStringList notes;
    for (const dbtexts::Migration &m : dbtexts::migrations())
        if (QLatin1String(m.name).startsWith(QLatin1String("0135_")))
            notes << OfficeSchema::runMigration(gCnn, m);
    const QString text = notes.join('\n');
    for (const auto &c : cases)
        EXPECT_EQ(text.contains(QLatin1String(c.number)), c.named) << text.toStdString();
    EXPECT_FALSE(text.contains(after)) << text.toStdString();
    EXPECT_TRUE(
        text.contains(QStringLiteral("Registration No KA01HF0901: the exemption from 01-Apr-2024, "
                                     "cleared on 15-Jul-2024 to end on 30-Apr-2024 after the approval "
                                     "of receipt")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("leaves 01-May-2024 to 14-Jul-2024"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("When the program next opens the office it prices each "
                                             "vehicle's days")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Refund and Balance"))) << text.toStdString();
    // What it names: the program, opening the office, prices the days and
    // writes them as open balances, then asked.
    const QString v = QStringLiteral("KA01HF0901");
    EXPECT_FALSE(TaxPaidUpTo::owesOn(v, QDate(2024, 7, 14)));
    const QString priced = ClsTaxSlab().priceFreedDaysLeft(kDay2);
    EXPECT_TRUE(priced.contains(QStringLiteral("Registration No KA01HF0901: The conversion approved on "
                                               "15-Jul-2024")))
        << priced.toStdString();
    for (const auto &c : cases)
        if (!c.named) {
            EXPECT_FALSE(priced.contains(QLatin1String(c.number))) << priced.toStdString();
        }
    EXPECT_FALSE(priced.contains(after)) << priced.toStdString();
    EXPECT_TRUE(TaxPaidUpTo::owesOn(v, QDate(2024, 7, 14)));
    EXPECT_EQ(atCounter(v, true).total[0], 1034.0);
    EXPECT_FALSE(TaxPaidUpTo::owesOn(v, QDate(2024, 7, 14)));
    // Brought forward again, it names nothing.
    notes.clear();
    for (const dbtexts::Migration &m : dbtexts::migrations())
        if (QLatin1String(m.name).startsWith(QLatin1String("0135_")))
            notes << OfficeSchema::runMigration(gCnn, m);
    EXPECT_TRUE(notes.join(' ').trimmed().isEmpty()) << notes.join('\n').toStdString();
}

// An officer's balance order replaces the balances orders left and keeps
// the freed days' balances beside it: the counter asks the order's period,
// then the freed days, and every judge reads the vehicle owing until both
// are collected.
TEST_F(TaxHeadsTest, AnOrdersBalanceKeepsTheFreedDaysBalancesBesideIt)
{
    const QString v = QStringLiteral("KA01HF0301");
    ASSERT_NO_FATAL_FAILURE(carrierConvertedWhileExempted("KA01HF0301"));
    ASSERT_NO_FATAL_FAILURE(clearExemption(v, "01-Apr-2024", "30-Apr-2024"));
    const auto open = [&](const char *kind) {
        return count(QStringLiteral("SELECT COALESCE(SUM(BAL_TAX + BAL_FINE), 0) FROM TAX_BALANCE WHERE "
                                    "REGN_NO = ? AND RECP_NO IS NULL AND FREED_BY IS %1")
                         .arg(QLatin1String(kind)),
                     {v});
    };
    ASSERT_EQ(open("NOT NULL"), 1076);
    // Two orders, the second replacing the first.
    gstrUserId = QStringLiteral("ADMIN");
    ASSERT_EQ(ClsTaxSlab().UpdateTaxClear(balanceOrder(v, "01-Apr-2023", "31-Mar-2024", 300)), "success");
    ASSERT_EQ(ClsTaxSlab().UpdateTaxClear(balanceOrder(v, "01-Apr-2023", "31-Mar-2024", 100)), "success");
    EXPECT_EQ(open("NULL"), 100);
    EXPECT_EQ(open("NOT NULL"), 1076);

    const Asked order = atCounter(v, true);
    EXPECT_EQ(order.from[0], QDate(2023, 4, 1));
    EXPECT_EQ(order.total[0], 100);
    EXPECT_TRUE(TaxPaidUpTo::owesOn(v, QDate(2024, 7, 14)));
    EXPECT_FALSE(clsCheck().chkTaxClear(v, "15-Jul-2024"));
    const Asked freed = atCounter(v, true);
    EXPECT_EQ(freed.from[0], QDate(2024, 5, 1));
    EXPECT_EQ(freed.total[0] + freed.total[1], 1076);
    EXPECT_EQ(open("NULL") + open("NOT NULL"), 0);
    EXPECT_FALSE(TaxPaidUpTo::owesOn(v, QDate(2024, 7, 14)));
}

// The officer's end was wrong: the authority's exemption of the freed days
// (01-May..30-Sep-2024) is entered at "Tax Exemption". Its writer reckons
// the freed days' balance anew: the cab whose seats were altered owes
// nothing for days exempted again, and every judge reads it clear up to
// the approval. That exemption cleared in turn to 31-May, the days from
// 01-Jun are owed once more, and asked.
TEST_F(TaxHeadsTest, AnExemptionEnteredOverTheFreedDaysTakesThemOffTheirBalance)
{
    const QString v = QStringLiteral("KA01HF0401");
    registered({"KA01HF0401", 52, "LMV", "Y", "N", "N", 6});
    ASSERT_FALSE(collectTax(v, "Y", "01-Apr-2023", "31-Mar-2024", 3000, "CASHIER", "14-Jun-2024").isEmpty());
    ASSERT_NO_FATAL_FAILURE(exempt(v, "01-Apr-2024"));
    on(kDay2);
    ASSERT_NO_FATAL_FAILURE(served(v, 55, alteration(52, "LMV", "4", "", "")));
    ASSERT_NO_FATAL_FAILURE(clearExemption(v, "01-Apr-2024", "30-Apr-2024"));
    ASSERT_EQ(count("SELECT SUM(BAL_TAX + BAL_FINE) FROM TAX_BALANCE WHERE REGN_NO = ?", {v}), 564 + 34);

    ASSERT_NO_FATAL_FAILURE(exempt(v, "01-May-2024", "30-Sep-2024"));
    EXPECT_EQ(count("SELECT SUM(BAL_TAX + BAL_FINE) FROM TAX_BALANCE WHERE REGN_NO = ?", {v}), 0);
    EXPECT_FALSE(TaxPaidUpTo::owesOn(v, QDate(2024, 7, 14)));
    EXPECT_TRUE(clsCheck().chkTaxClear(v, "15-Jul-2024"));
    EXPECT_FALSE(listedAsDefaulter(v));
    const Asked asked = atCounter(v, false);
    EXPECT_EQ(asked.from[0], kDay2) << asked.refusal.toStdString();

    ASSERT_NO_FATAL_FAILURE(clearExemption(v, "01-May-2024", "31-May-2024"));
    EXPECT_GT(count("SELECT SUM(BAL_TAX) FROM TAX_BALANCE WHERE REGN_NO = ? AND RECP_NO IS NULL", {v}), 0);
    EXPECT_TRUE(TaxPaidUpTo::owesOn(v, QDate(2024, 7, 14)));
    EXPECT_EQ(atCounter(v, false).from[0], QDate(2024, 5, 1));
}

// An open balance is owed for the approval of a new registration as for
// every judge of tax paid, whatever the vehicle's class: a two-wheeler, whose
// road tax the approvals waive, holding an officer's balance waits for it;
// collected at the counter, it is approved.
TEST_F(TaxHeadsTest, AnOpenBalanceIsOwedForTheNewRegistrationsApprovalWhateverTheClass)
{
    const QString v = QStringLiteral("KA01HF0501");
    registered({"KA01HF0501", 1, "2WN", "L", "N", "N", 2});
    ASSERT_TRUE(ApprovalQueue::taxWaived(1));
    gstrUserId = QStringLiteral("ADMIN");
    ASSERT_EQ(ClsTaxSlab().UpdateTaxClear(balanceOrder(v, "01-Apr-2023", "31-Mar-2024", 100)), "success");
    EXPECT_TRUE(TaxPaidUpTo::owesOn(v, kDay1));
    EXPECT_FALSE(ApprovalQueue::taxCollected(QString(), v));
    atCounter(v, true);
    EXPECT_TRUE(ApprovalQueue::taxCollected(QString(), v));
}

// Two officers' clearance screens show one exemption open. The first clears
// it; the second's Save is refused, naming who cleared it, when and to what
// end, and the screens that serve the vehicle now, every typed value kept.
// Walked: looked up again, the vehicle is not exempted; a new exemption is
// taken at "Tax Exemption".
TEST_F(TaxHeadsTest, AnExemptionClearedAtAnotherScreenMeanwhileIsToldWithWhoClearedIt)
{
    ASSERT_NO_FATAL_FAILURE(roadTaxPaidToMarch("KA01HD1201"));
    const QString v = QStringLiteral("KA01HD1201");
    for (const char *officer : {"CASHIER", "OFFICER"}) {
        TestDatabase::grant(QLatin1String(officer), QStringLiteral("mnuTaxExem"));
        TestDatabase::grant(QLatin1String(officer), QStringLiteral("mnuTaxClearance"));
    }
    gstrUserId = QStringLiteral("CASHIER");
    QString refusal;
    ASSERT_EQ(ClsTaxSlab().insertTaxExemp(v, "01-Apr-2024", "", "COMMISSIONER", "P1", "10-Apr-2024", "FLOOD",
                                          "CASHIER", "", &refusal),
              1)
        << refusal.toStdString();
    ui::ScriptedMessages messages;
    const auto lookedUp = [&](frmTaxClearence &screen, const char *end, const char *by) {
        ASSERT_TRUE(showActive(&screen));
        screen.txtRegNo->setFocus();
        screen.txtRegNoPrefix->setText(v.left(6));
        screen.txtRegNo->setText(v.right(4));
        ASSERT_TRUE(screen.validateControl(screen.txtRegNo)) << messages.texts().join('|').toStdString();
        ASSERT_EQ(screen.txtExempFrom->text(), "01-Apr-2024");
        screen.txtExempTo->setText(QLatin1String(end));
        screen.txtPermDate1->setText("14-Jun-2024");
        screen.txtClearedBy->setText(QLatin1String(by));
    };
    frmTaxClearence first, second;
    gstrUserId = QStringLiteral("OFFICER");
    ASSERT_NO_FATAL_FAILURE(lookedUp(second, "31-May-2024", "DTO"));
    gstrUserId = QStringLiteral("CASHIER");
    ASSERT_NO_FATAL_FAILURE(lookedUp(first, "30-Apr-2024", "RTO"));
    first.cmdSave->click();
    ASSERT_EQ(messages.lastText(), "Tax exemption is cleared");

    gstrUserId = QStringLiteral("OFFICER");
    messages.clear();
    second.cmdSave->click();
    EXPECT_EQ(
        messages.texts(),
        QStringList{QStringLiteral(
                        "The exemption of vehicle %1 from 01-Apr-2024 was cleared meanwhile by user CASHIER, "
                        "to end on 30-Apr-2024 (cleared by RTO; the clearance is dated 15-Jun-2024). Nothing "
                        "was saved. Look "
                        "the vehicle up again at \"Tax\" > \"Tax Exemption Clearance\"; a new exemption is "
                        "entered at \"Tax\" > \"Tax Exemption\".")
                        .arg(v)});
    EXPECT_EQ(second.txtExempTo->text(), "31-May-2024");
    EXPECT_EQ(second.txtClearedBy->text(), "DTO");
    EXPECT_EQ(database->scalar("SELECT EXEM_TO || ' ' || C_DEAL_CD FROM TAX_EXEM WHERE REGN_NO = ?", {v})
                  .toString(),
              "2024-04-30 CASHIER");

    // The road it names: looked up again, nothing is open to clear; a new
    // exemption is taken.
    messages.clear();
    frmTaxClearence again;
    ASSERT_TRUE(showActive(&again));
    again.txtRegNo->setFocus();
    again.txtRegNoPrefix->setText(v.left(6));
    again.txtRegNo->setText(v.right(4));
    again.validateControl(again.txtRegNo);
    EXPECT_EQ(messages.texts(), QStringList{"Vehicle not exempted for tax"});
    EXPECT_EQ(ClsTaxSlab().insertTaxExemp(v, "01-Jun-2024", "", "COMMISSIONER", "P2", "14-Jun-2024", "FLOOD",
                                          "OFFICER", "", &refusal),
              1)
        << refusal.toStdString();
}
