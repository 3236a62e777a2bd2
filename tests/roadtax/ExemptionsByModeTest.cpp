// What an exemption takes off, in every tax mode the demo office's slabs
// offer and of both taxes the counter charges for a period, asked of the
// engine as the road tax counter asks it (its assessment of the heads, on the
// demo office's own rule base). Every figure is worked out by hand below.
#include "CounterWriters.h"
#include "TaxFixture.h"
#include "TestDatabase.h"
#include "common/globals.h"
#include "register/postreg/TaxStartsAfresh.h"
#include "roadtax/RoadTaxAssessment.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxLedgerSql.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

#include <algorithm>
#include <array>

namespace {

using taxfixture::d;

// The counter asks on 15-Jul-2024 for tax owed from 01-Apr-2024, the day the
// vehicle was registered (it never cleared any).
const QDate kFrom(2024, 4, 1);
const QDate kPaid(2024, 7, 15);

// The exemptions, each entered by the exemption writer on a vehicle of its
// own (and cleared by the clearance writer where the shape says so).
enum Shape { None, Inside, CoversTheDueDay, FromRegistrationCleared, Open, CoversTheDueAndPaymentDay };
struct ShapeRow
{
    Shape shape;
    const char *name, *regNo, *from, *to; // to "": entered without an end
    const char *clearedTo;                // "": never cleared
};
const ShapeRow kShapes[] = {
    {None, "no exemption", "KA01EX0001", "", "", ""},
    {Inside, "ten days inside the first period", "KA01EX0002", "10-Apr-2024", "19-Apr-2024", ""},
    {CoversTheDueDay, "covering the due day, ended", "KA01EX0003", "15-Mar-2024", "31-May-2024", ""},
    {FromRegistrationCleared, "from the registration, cleared", "KA01EX0004", "01-Apr-2024", "",
     "30-Jun-2024"},
    {Open, "open from the registration", "KA01EX0005", "01-Apr-2024", "", ""},
    {CoversTheDueAndPaymentDay, "covering the due day and the payment", "KA01EX0006", "15-Mar-2024",
     "31-Dec-2024", ""},
};

// One head of the counter's grid: its amount, exempted amount, penalty and
// total (amount - exempted - rebate + surcharge + penalty).
struct Head
{
    qint64 amount, exempted, fine, total;
};

class ExemptionsByModeTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        database = std::make_unique<TestDatabase>(true);
        gstrStateCd = QStringLiteral("KA");
        gintRtoCd = 1;
        rt::Clock::setFixed(QDateTime(kPaid, QTime(12, 0)));
        TestDatabase::actAsTaxOfficer(QStringLiteral("ADMIN"));
        ClsTaxSlab engine;
        for (const ShapeRow &s : kShapes) {
            if (s.shape == None)
                continue;
            ASSERT_EQ(engine.insertTaxExemp(s.regNo, s.from, s.to, "COMMISSIONER", "P1", s.from, "ORDER",
                                            gstrUserId, s.from),
                      1)
                << s.name;
            if (*s.clearedTo) {
                ASSERT_EQ(engine.updateTaxExemp(s.regNo, s.from, s.clearedTo, s.clearedTo, "COMMISSIONER",
                                                s.clearedTo, gstrUserId),
                          1)
                    << s.name;
            }
        }
        // The hand figures count no holidays into the days allowed for paying.
        ASSERT_EQ(engine.GetTaxParameter(9999).field(QStringLiteral("AMOUNT")).toDouble(), 0);
    }

    // A vehicle of the demo office's classes as the counter reads it: a light
    // goods carrier (class 101, laden weight 7000: 1200 a quarter, and 200 a
    // year of additional tax), a car (class 7, sale amount 400000: a life-time
    // tax of 13 %) and a cab of five seats (class 52: 500 a year for each seat
    // but the driver's, with a cess of 10 %; its one-time tax ten years of it).
    static roadtax::AssessmentRequest request(const QString &mode, const QString &regNo)
    {
        roadtax::AssessmentRequest r;
        r.regNo = regNo;
        r.mode = mode;
        r.from = kFrom;
        r.payment = kPaid;
        tax::VehicleTaxData &v = r.vehicle;
        v.regNo = regNo;
        v.regDate = kFrom;
        v.taxType = 58;
        v.firstTimeComming = true; // never cleared
        if (mode == QLatin1String("L")) {
            v.vchCode = 7;
            v.pvtComm = QStringLiteral(" 2");
            v.saleAmt = 400000;
        } else if (mode == QLatin1String("O")) {
            v.vchCode = 52;
            v.pvtComm = QStringLiteral(" 1");
            v.seat = 5;
            r.transport = true;
        } else {
            v.vchCode = 101;
            v.pvtComm = QStringLiteral(" 1");
            v.seat = 2;
            v.unladenWt = 2500;
            v.ladenWt = 7000;
            r.transport = true;
        }
        return r;
    }

    // The assessment saved as the counter saves it, in cash on the day of payment.
    static void saveAtCounter(ClsTaxSlab &engine, const QString &regNo, const QString &mode,
                              const roadtax::Assessment &a)
    {
        roadtax::CollectionRequest collection;
        collection.regNo = regNo;
        collection.mode = mode;
        collection.assessment = a;
        collection.cash = a.specialFee;
        for (const roadtax::TaxRow &row : a.rows)
            collection.cash += std::max(0.0, row.total());
        QStringList lines;
        for (const tax::CollectionLine &line : roadtax::collectionLines(collection))
            lines << tax::formatCollectionLine(line);
        const TestDatabase::AtCounter counter(QStringLiteral("CASHIER"), {QStringLiteral("mnuTaxCalc")});
        const QString answer = engine.UpdateRoadTax(lines, "15-Jul-2024", "CASHIER", "C", {}, {});
        EXPECT_EQ(tax::parseReceiptList(answer).size(), 1) << answer.toStdString();
    }

    // One head of the counter's grid against its hand figures.
    static void expect(const roadtax::TaxRow &row, const Head &head, const char *name)
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(qint64(row.amount), head.amount);
        EXPECT_EQ(qint64(row.exempted), head.exempted);
        EXPECT_EQ(qint64(row.fine), head.fine);
        EXPECT_EQ(qint64(row.total()), head.total);
    }
};

} // namespace

// The demo office's rule base offers life-time tax (cars, two-wheelers),
// one-time tax (from the yearly slabs, by its one-time rules), yearly and
// quarterly slabs, and monthly tax at the rate of a quarterly or yearly slab
// (the counter offers no half-yearly tax). Periods are the financial year's:
// the carrier's year 01-Apr-2024..31-Mar-2025 (365 days), its quarters
// Apr-Jun (91 days) and Jul-Sep, its months Apr..Jul (April 30 days).
//
// A periodic tax gives up the exempted days' share of each period (the
// period's tax x its exempted days / its days, rounded up), and of the
// additional tax the same share; the rest of a period falls due on its first
// day no exemption covers. A life-time or one-time tax is never shared by
// days: it falls due whole on the first day no exemption covers, and while
// the exemptions still cover every day up to the payment nothing of it is due
// yet (the whole tax exempted, the cess with it). Neither carries additional
// tax.
//
// Penalty (the demo office's rule): a period may be paid within 30 days of
// falling due (a month within 15); after that 2 % of what is due for each
// month begun since, up to three months, then 3 % a month. From 01-Apr: late
// from 01-May, three months by 15-Jul (6 %); from 01-Jun: late from 01-Jul,
// one month (2 %); from 01-Jul: not late. Months: April 12 % (late from
// 16-Apr: four months at 3 %), May 6 %, June 4 %, July not late. A whole year
// of a transport vehicle's periodic tax paid without a penalty earns 5 % of
// the amount less the exempted (half to even).
TEST_F(ExemptionsByModeTest, EveryModeAndShapeOfExemptionOnRoadAndAdditionalTax)
{
    const struct
    {
        const char *mode;
        Shape shape;
        Head road, addl;
        // The day it was paid, where not the day it is recorded (another
        // office's receipt recorded on 15-Jul-2024).
        const char *paid = nullptr;
    } cases[] = {
        // Yearly: 4800 (the quarter's 1200 x 4), additional 200.
        {"Y", None, {4800, 0, 288, 5088}, {200, 0, 12, 212}}, // 6 % of 4800; of 200
        // 10/365: 131.5 -> 132 and 5.5 -> 6; 6 % of 4668 = 280.1, of 194 = 11.6
        {"Y", Inside, {4800, 132, 280, 4948}, {200, 6, 12, 206}},
        // 01-Apr..31-May, 61/365: 802.2 -> 803, 33.4 -> 34; due 01-Jun: 2 % of 3997 = 79.9, of 166 = 3.3
        {"Y", CoversTheDueDay, {4800, 803, 80, 4077}, {200, 34, 3, 169}},
        // 01-Apr..30-Jun, 91/365: 1196.7 -> 1197, 49.9 -> 50; due 01-Jul, not late:
        // rebate 5 % of 3603 = 180.2 -> 180, of 150 = 7.5 -> 8
        {"Y", FromRegistrationCleared, {4800, 1197, 0, 3423}, {200, 50, 0, 142}},
        {"Y", Open, {4800, 4800, 0, 0}, {200, 200, 0, 0}},
        // 01-Apr..31-Dec, 275/365: 3616.4 -> 3617, 150.7 -> 151; the rest due 01-Jan-2025:
        // rebate 5 % of 1183 = 59.2 -> 59, of 49 = 2.5 -> 2
        {"Y", CoversTheDueAndPaymentDay, {4800, 3617, 0, 1124}, {200, 151, 0, 47}},

        // Quarterly: two quarters (the second holds the payment), 1200 and 50 each.
        {"Q", None, {2400, 0, 72, 2472}, {100, 0, 3, 103}}, // 6 % of the first quarter
        // 10/91: 131.9 -> 132, 5.5 -> 6; 6 % of 1068 = 64.1, of 44 = 2.6
        {"Q", Inside, {2400, 132, 64, 2332}, {100, 6, 3, 97}},
        // 61/91: 804.4 -> 805, 33.5 -> 34; due 01-Jun: 2 % of 395 = 7.9, of 16 = 0.3
        {"Q", CoversTheDueDay, {2400, 805, 8, 1603}, {100, 34, 0, 66}},
        // the first quarter exempted whole, the second due 01-Jul
        {"Q", FromRegistrationCleared, {2400, 1200, 0, 1200}, {100, 50, 0, 50}},
        {"Q", Open, {2400, 2400, 0, 0}, {100, 100, 0, 0}},
        {"Q", CoversTheDueAndPaymentDay, {2400, 2400, 0, 0}, {100, 100, 0, 0}},

        // Monthly: April to July, 400 a month; additional 200 / 12 = 16.67 a
        // month, 66.68 -> 67.
        // 400 x 22 % = 88; 16.67 x 22 % = 3.7
        {"M", None, {1600, 0, 88, 1688}, {67, 0, 4, 71}},
        // April 10/30: 133.3 -> 134, 5.6 -> 6; 12 % of 266 + 24 + 16 = 71.9;
        // 12 % of 10.67 + 6 % and 4 % of 16.67 = 2.9
        {"M", Inside, {1600, 134, 72, 1538}, {67, 6, 3, 64}},
        // April and May whole (800; 33.34 -> 34); June due: 4 % of 400, of 16.67 = 0.7
        {"M", CoversTheDueDay, {1600, 800, 16, 816}, {67, 34, 1, 34}},
        // April to June whole (1200; 50.01 -> 51); July not late
        {"M", FromRegistrationCleared, {1600, 1200, 0, 400}, {67, 51, 0, 16}},
        {"M", Open, {1600, 1600, 0, 0}, {67, 67, 0, 0}},
        {"M", CoversTheDueAndPaymentDay, {1600, 1600, 0, 0}, {67, 67, 0, 0}},

        // Life-time: 13 % of 400000 = 52000, due whole.
        {"L", None, {52000, 0, 3120, 55120}, {0, 0, 0, 0}}, // due 01-Apr: 6 %
        // An exemption that does not cover its due day takes nothing off it.
        {"L", Inside, {52000, 0, 3120, 55120}, {0, 0, 0, 0}},
        {"L", CoversTheDueDay, {52000, 0, 1040, 53040}, {0, 0, 0, 0}},      // due 01-Jun: 2 %
        {"L", FromRegistrationCleared, {52000, 0, 0, 52000}, {0, 0, 0, 0}}, // due 01-Jul
        {"L", Open, {52000, 52000, 0, 0}, {0, 0, 0, 0}},                    // not due yet
        {"L", CoversTheDueAndPaymentDay, {52000, 52000, 0, 0}, {0, 0, 0, 0}},

        // One-time: the cab's 2000 a year x 10 = 20000 with its cess of 2000;
        // the penalty reckoned on a year's tax (2000).
        {"O", None, {20000, 0, 120, 22120}, {0, 0, 0, 0}}, // 6 % of 2000
        {"O", Inside, {20000, 0, 120, 22120}, {0, 0, 0, 0}},
        {"O", CoversTheDueDay, {20000, 0, 40, 22040}, {0, 0, 0, 0}}, // 2 % of 2000
        {"O", FromRegistrationCleared, {20000, 0, 0, 22000}, {0, 0, 0, 0}},
        {"O", Open, {20000, 20000, 0, 0}, {0, 0, 0, 0}}, // not due yet: no cess either
        {"O", CoversTheDueAndPaymentDay, {20000, 20000, 0, 0}, {0, 0, 0, 0}},

        // Paid at another office on 20-May-2024, a day its exemption covered:
        // the exemption takes off what it takes off in cash on the day it is
        // recorded, the penalty is that of 20-May. Ended on 31-May, it leaves
        // a life-time or one-time tax owed whole from 01-Jun, which the
        // receipt paid ahead of that day (no penalty), never nothing; still
        // running, nothing of it is due yet, as in cash. A quarter (Apr-Jun,
        // the one that holds 20-May) gives up its exempted days alone: 61/91
        // of 1200 = 804.4 -> 805 and of 50 = 33.5 -> 34, the rest due 01-Jun.
        {"L", CoversTheDueDay, {52000, 0, 0, 52000}, {0, 0, 0, 0}, "20-May-2024"},
        {"L", CoversTheDueAndPaymentDay, {52000, 52000, 0, 0}, {0, 0, 0, 0}, "20-May-2024"},
        {"O", CoversTheDueDay, {20000, 0, 0, 22000}, {0, 0, 0, 0}, "20-May-2024"},
        {"O", CoversTheDueAndPaymentDay, {20000, 20000, 0, 0}, {0, 0, 0, 0}, "20-May-2024"},
        {"Q", CoversTheDueDay, {1200, 805, 0, 395}, {50, 34, 0, 16}, "20-May-2024"},
        {"Q", CoversTheDueAndPaymentDay, {1200, 1200, 0, 0}, {50, 50, 0, 0}, "20-May-2024"},
    };
    ClsTaxSlab engine;
    for (const auto &c : cases) {
        const ShapeRow &shape = kShapes[c.shape];
        SCOPED_TRACE(std::string(c.mode) + ", " + shape.name + (c.paid ? ", paid " : "") +
                     (c.paid ? c.paid : ""));
        roadtax::AssessmentRequest r = request(QLatin1String(c.mode), QLatin1String(shape.regNo));
        if (c.paid)
            r.payment = d(c.paid);
        roadtax::applyOfficeParameters(engine, r);
        const roadtax::Assessment a = roadtax::assess(engine, r);
        expect(a.rows[0], c.road, "road tax");
        expect(a.rows[1], c.addl, "additional tax");

        // A one-time or life-time tax's exemption does not depend on the end
        // of the period the engine is asked for.
        if (!roadtax::countsPeriods(r.mode)) {
            tax::TaxAmtRequest longer;
            longer.vehicle = r.vehicle;
            longer.taxMode = r.mode;
            longer.paymentDate = r.payment;
            longer.frDate = kFrom;
            longer.toDate = d("31-Mar-2030");
            const tax::TaxAmount answer = engine.computeTaxAmount(longer);
            EXPECT_EQ(answer.tax, c.road.amount);
            EXPECT_EQ(answer.exempted, c.road.exempted);
            EXPECT_EQ(answer.penalty, c.road.fine);
        }
    }
}

// A head that keeps a paid-up day of its own is asked from its own first day
// owed, however far the road tax has gone: the carrier's additional tax left
// unticked at an earlier visit is asked back to the day after its own
// paid-up day and fined for its late periods as the road tax is, and the
// lines the counter saves are the ones the collection writer books, so both
// heads then read paid to the same day. Payment on 15-Jul-2024.
TEST_F(ExemptionsByModeTest, AnAdditionalTaxPaidShortOfTheRoadTaxIsAskedFromItsOwnFirstDayOwed)
{
    TestDatabase::openCounters(QStringLiteral("CASHIER"));
    const struct
    {
        const char *mode;
        // The road tax and the additional tax paid to at the earlier visit
        // (from the registration), and the end of the period asked now.
        const char *roadPaidTo, *addlPaidTo, *upto;
        Head road, addl;
    } cases[] = {
        // The quarter Oct-Dec in advance (1200); additional tax Apr-Dec, three
        // quarters of 50: Apr-Jun late from 01-May, 6 % of 50 = 3.
        {"Q", "30-Sep-2024", "31-Mar-2024", "31-Dec-2024", {1200, 0, 0, 1200}, {150, 0, 3, 153}},
        // The year 2025-26 in advance (4800, its rebate 5 % = 240); additional
        // tax 2024-25 and 2025-26, 200 each: 2024-25 late, 6 % of 200 = 12.
        {"Y", "31-Mar-2025", "31-Mar-2024", "31-Mar-2026", {4800, 0, 0, 4560}, {400, 0, 12, 412}},
        // October in advance (400); additional tax June to October, five months
        // of 16.67 = 83.35 -> 84: June late from 16-Jun, 4 % of 16.67 = 0.7.
        {"M", "30-Sep-2024", "31-May-2024", "31-Oct-2024", {400, 0, 0, 400}, {84, 0, 1, 85}},
    };
    // Every carrier was registered on 01-Apr-2023.
    const char *registered = "01-Apr-2023";
    ClsTaxSlab engine;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        const QString mode = QLatin1String(c.mode);
        const QString regNo = QStringLiteral("KA01AD000") + mode;
        // The earlier visit: the road tax and, for a shorter span, the additional tax.
        ASSERT_FALSE(
            collectTax(regNo, mode, registered, c.roadPaidTo, 1, "CASHIER", "15-Jul-2024").isEmpty());
        ASSERT_FALSE(
            collectTax(regNo, mode, registered, c.addlPaidTo, 1, "CASHIER", "15-Jul-2024", 59).isEmpty());

        roadtax::AssessmentRequest r = request(mode, regNo);
        r.vehicle.regDate = d(registered);
        r.vehicle.firstTimeComming = false;
        r.from = d(c.roadPaidTo).addDays(1);
        r.addlTax = true;
        roadtax::applyOfficeParameters(engine, r);
        const roadtax::Assessment a = roadtax::assess(engine, r);
        EXPECT_EQ(a.upto, d(c.upto));
        EXPECT_EQ(a.rows[1].from, d(c.addlPaidTo).addDays(1)) << "from its own first day owed";
        expect(a.rows[0], c.road, "road tax");
        expect(a.rows[1], c.addl, "additional tax");

        // Saved as the counter saves it, both heads are paid to the same day.
        saveAtCounter(engine, regNo, mode, a);
        EXPECT_EQ(tax::ledger::paidUpTo(regNo, 58), d(c.upto));
        EXPECT_EQ(tax::ledger::paidUpTo(regNo, 59), d(c.upto));
    }
}

// A conversion (or a taxed alteration) approved on 15-Jul-2024 starts the
// additional tax of a carrier afresh with its road tax (paid to 30-Sep-2024,
// quarterly): the approval waits while the additional tax is owed for a day
// before it; paid to the day before, or ahead, its clearances move to history
// like the road tax's and the counter asks it from the approval day, the new
// class's quarter Jul-Sep of 50 and no fine, as it asks the road tax.
TEST_F(ExemptionsByModeTest, AnAdditionalTaxStartsAfreshWithTheRoadTax)
{
    TestDatabase::openCounters(QStringLiteral("CASHIER"));
    const struct
    {
        const char *name, *regNo, *addlPaidTo;
        const char *refused; // the approval's answer; "": approved
        const char *ended;   // the officer's notice of the additional tax paid beyond the approval
    } cases[] = {
        {"additional tax in arrears", "KA01AF0001", "31-Mar-2024",
         "Error: The additional tax of vehicle KA01AF0001 is owed from 01-Apr-2024: collect its tax at the "
         "road tax counter before the conversion is approved.",
         ""},
        {"additional tax paid to the day before", "KA01AF0002", "14-Jul-2024", "", ""},
        {"additional tax paid ahead", "KA01AF0003", "31-Dec-2024", "",
         "Additional tax paid up to 31-Dec-2024 under the old class ends with this approval; it is not "
         "credited."},
    };
    ClsTaxSlab engine;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString regNo = QLatin1String(c.regNo);
        // In the register, as the counter serves it: the additional tax is
        // judged only while the counter charges it (a carrier of class 101).
        database->exec(
            "INSERT INTO OWNER (STATE_CD, RTO_CD, REGN_NO, REGN_DT, PURCHASE_DT, VH_CLASS, TAX_OPT, "
            "ATAX_OPT, LD_WT) VALUES ('KA', 1, ?, '2023-04-01', '2023-04-01', 101, 'Q', 'Y', 7000)",
            {regNo});
        ASSERT_FALSE(
            collectTax(regNo, "Q", "01-Apr-2023", "30-Sep-2024", 1, "CASHIER", "15-Jul-2024").isEmpty());
        const QString addlReceipt =
            collectTax(regNo, "Q", "01-Apr-2023", c.addlPaidTo, 1, "CASHIER", "15-Jul-2024", 59);
        ASSERT_FALSE(addlReceipt.isEmpty());
        const QString roadEnded = QStringLiteral(
            "Tax paid up to 30-Sep-2024 under the old class ends with this approval; it is not "
            "credited.");
        EXPECT_EQ(TaxStartsAfresh::endedByApproval(regNo, kPaid),
                  *c.ended ? roadEnded + QLatin1Char('\n') + QLatin1String(c.ended) : roadEnded);
        {
            db::Transaction t(gCnn);
            EXPECT_EQ(TaxStartsAfresh::apply(regNo, "CONV01", kPaid, "conversion", 49, nullptr), c.refused);
            t.commit();
        }
        if (*c.refused) {
            EXPECT_EQ(tax::ledger::paidUpTo(regNo, 58), d("30-Sep-2024")) << "nothing moved";
            EXPECT_EQ(tax::ledger::paidUpTo(regNo, 59), d("31-Mar-2024"));
            continue;
        }
        EXPECT_EQ(tax::ledger::paidUpTo(regNo, 58), d("14-Jul-2024"));
        EXPECT_EQ(tax::ledger::paidUpTo(regNo, 59), d("14-Jul-2024"));
        // The approval judged the arrears on the additional tax's receipt too: it is not cancelled.
        EXPECT_EQ(TaxStartsAfresh::reliedOnRefusal(addlReceipt),
                  QStringLiteral("The conversion approved on 15-Jul-2024 (receipt CONV01) relied on the "
                                 "additional tax of Receipt No %1, You can not Cancel this Receipt.")
                      .arg(addlReceipt));
        EXPECT_EQ(
            database->scalar("SELECT COUNT(*) FROM TAX_CLEAR_HIST WHERE REGN_NO = ? AND PUR_CD = 59", {regNo})
                .toInt(),
            1);

        roadtax::AssessmentRequest r = request("Q", regNo);
        r.vehicle.regDate = d("01-Apr-2023");
        r.vehicle.firstTimeComming = false;
        r.from = kPaid;
        r.addlTax = true;
        roadtax::applyOfficeParameters(engine, r);
        const roadtax::Assessment a = roadtax::assess(engine, r);
        EXPECT_EQ(a.rows[1].from.isValid() ? a.rows[1].from : a.from, kPaid);
        EXPECT_EQ(a.upto, d("30-Sep-2024"));
        expect(a.rows[0], {1200, 0, 0, 1200}, "road tax");
        expect(a.rows[1], {50, 0, 0, 50}, "additional tax");
        // Saved so, both heads run on from the approval day to the quarter's end.
        saveAtCounter(engine, regNo, "Q", a);
        EXPECT_EQ(tax::ledger::paidUpTo(regNo, 58), d("30-Sep-2024"));
        EXPECT_EQ(tax::ledger::paidUpTo(regNo, 59), d("30-Sep-2024"));
    }
}
