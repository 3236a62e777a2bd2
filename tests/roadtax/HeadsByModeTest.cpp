// The counter's own assessment of the four heads in every tax mode, and what
// the collection writer stores of it, on a rule base written through the
// slab writer: a yearly and a life-time slab of road tax (058) and of
// additional tax (059), with a rebate and a surcharge. Figures are worked out
// by hand from the slab rates.
#include "TaxFixture.h"
#include "TestDatabase.h"
#include "common/globals.h"
#include "register/fees/clsRegistrationFees.h"
#include "roadtax/RoadTaxAssessment.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxLedgerRecords.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

namespace {

constexpr int kCarrier = 105;
const QString kVehicle = QStringLiteral("KA09HD0105");
constexpr double kServiceFee = 50; // the demo office's fee of purpose 99

// The demo office (its one-time rules: ten years of yearly tax for a vehicle
// that has a number; its full-year rebate of 5 %) with class 105's rule base
// added by the tax officer, and the cashier at his open counter.
class HeadsByModeTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        database = std::make_unique<TestDatabase>(true);
        gstrStateCd = QStringLiteral("KA");
        gintRtoCd = 1;
        TestDatabase::actAsTaxOfficer(QStringLiteral("ADMIN"));
        taxfixture::classParameters(kCarrier);
        addSlab(58, "Y", 1200, 10, 5);
        addSlab(58, "L", 30000, 10, 5);
        addSlab(59, "Y", 240, 10, 0);
        addSlab(59, "L", 3000, 0, 0);
        TestDatabase::openCounters(QStringLiteral("CASHIER"));
    }
    void TearDown() override
    {
        gstrUserId.clear();
        DatabaseTest::TearDown();
    }

    // A flat-rate slab of class 105 with a rebate and a surcharge in percent.
    static void addSlab(int purpose, const char *mode, double rate, double rebate, double surcharge)
    {
        TaxSlabRecord s = taxfixture::flatSlab(0, kCarrier, mode, rate);
        s.intTax_Type = purpose;
        s.dblRebate = rebate;
        s.dblSurcharge1 = surcharge;
        ASSERT_EQ(ClsTaxSlab().InsertTaxSlab(s), 1);
    }

    // What the counter asks for a vehicle of class 105 paying from today.
    roadtax::AssessmentRequest request(const QString &mode, const QString &regNo = kVehicle)
    {
        roadtax::AssessmentRequest r;
        r.vehicle = taxfixture::vehicle(kCarrier, regNo);
        r.regNo = regNo;
        r.mode = mode;
        r.from = r.payment = rt::Clock::today();
        r.transport = true;
        const db::Recordset rebate = engine.GetTaxParameter(4);
        r.rebateType = rebate.text(QStringLiteral("AMT_TYPE")).trimmed();
        r.rebateAmount = rebate.field(QStringLiteral("AMOUNT")).toDouble();
        return r;
    }

    // The assessment collected in cash with the service fee: the receipt number.
    QString collect(const QString &mode, const roadtax::Assessment &a, const QString &regNo = kVehicle)
    {
        roadtax::CollectionRequest c;
        c.regNo = regNo;
        c.mode = mode;
        c.assessment = a;
        c.serviceFee = kServiceFee;
        c.cash = roadtax::netTotal(a.rows, a.specialFee, kServiceFee);
        QStringList lines;
        for (const tax::CollectionLine &line : roadtax::collectionLines(c))
            lines << tax::formatCollectionLine(line);
        QString day = rt::formatDate(rt::Clock::today());
        return tax::parseReceiptList(engine.UpdateRoadTax(lines, day, gstrUserId, "C", {}, {})).value(0);
    }

    QVariant value(const QString &sql, const QVariantList &params = {})
    {
        return database->scalar(sql, params);
    }

    ClsTaxSlab engine;
};

} // namespace

TEST_F(HeadsByModeTest, EveryModeChargesItsHeadsAndTheLedgerStoresThemAsAssessed)
{
    // From 15-Jun-2024, one period. A periodic payment takes the yearly slab
    // at the rate of its mode; the one-time tax ten years of it (1200 x 10),
    // the life-time tax the life-time slab; rebate 10 % and surcharge 5 % of
    // the amount, and on a whole year the full-year rebate of 5 %. Neither a
    // one-time nor a life-time tax carries additional tax, whatever its slabs.
    const struct
    {
        const char *mode;
        double road, roadRebate, roadSurcharge;
        double addl, addlRebate;
        const char *upto;
    } cases[] = {
        {"Y", 1200, 120 + 60, 60, 240, 24 + 12, "14-Jun-2025"},
        {"Q", 300, 30, 15, 60, 6, "14-Sep-2024"},
        {"M", 100, 10, 5, 20, 2, "15-Jul-2024"}, // a month runs thirty days on
        {"O", 12000, 1200, 600, 0, 0, "14-Jul-2024"},
        {"L", 30000, 3000, 1500, 0, 0, "14-Jul-2024"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        // A vehicle of its own for each mode, each paying its first tax.
        const QString vehicle = QStringLiteral("KA09HD010") + QLatin1String(c.mode);
        const roadtax::Assessment a = roadtax::assess(engine, request(QLatin1String(c.mode), vehicle));
        EXPECT_EQ(a.rows[0].amount, c.road);
        EXPECT_EQ(a.rows[0].rebate, c.roadRebate);
        EXPECT_EQ(a.rows[0].surcharge, c.roadSurcharge);
        EXPECT_EQ(a.rows[1].amount, c.addl);
        EXPECT_EQ(a.rows[1].rebate, c.addlRebate);
        EXPECT_EQ(rt::formatDate(a.upto), QLatin1String(c.upto));
        const double roadTotal = c.road - c.roadRebate + c.roadSurcharge;
        const double addlTotal = c.addl - c.addlRebate;
        EXPECT_EQ(roadtax::netTotal(a.rows, a.specialFee, kServiceFee), roadTotal + addlTotal + kServiceFee);

        const QString receipt = collect(QLatin1String(c.mode), a, vehicle);
        ASSERT_FALSE(receipt.isEmpty());
        const db::Recordset road = gCnn.query(
            QStringLiteral("SELECT TAX_MODE, TAX_AMT, TAX_FROM, TAX_UPTO FROM RD_TAX WHERE RECP_NO = ?"),
            {receipt});
        ASSERT_FALSE(road.eof());
        EXPECT_EQ(road.text(QStringLiteral("TAX_MODE")), QLatin1String(c.mode));
        EXPECT_EQ(road.field(QStringLiteral("TAX_AMT")).toDouble(), roadTotal);
        EXPECT_EQ(road.field(QStringLiteral("TAX_FROM")).toDate(), rt::Clock::today());
        EXPECT_EQ(rt::formatDate(road.field(QStringLiteral("TAX_UPTO")).toDate()), QLatin1String(c.upto));
        EXPECT_EQ(value("SELECT REBATE + 0 FROM RD_TAXPAID WHERE RECP_NO = ? AND PUR_CD = 58", {receipt})
                      .toDouble(),
                  c.roadRebate);
        EXPECT_EQ(value("SELECT COALESCE(SUM(TAX_AMT), 0) FROM ARD_TAX WHERE RECP_NO = ? AND PUR_CD = 59",
                        {receipt})
                      .toDouble(),
                  addlTotal);
        EXPECT_EQ(value("SELECT COUNT(*) FROM ARD_TAX WHERE RECP_NO = ?", {receipt}).toInt(),
                  c.addl > 0 ? 1 : 0);
        // The receipt holds what was assessed, and the cash paid all of it.
        const QVariantList three{receipt, receipt, receipt};
        EXPECT_EQ(value("SELECT (SELECT SUM(TAX_AMT + FINE) FROM RD_TAX WHERE RECP_NO = ?) + (SELECT "
                        "COALESCE(SUM(TAX_AMT + FINE), 0) FROM ARD_TAX WHERE RECP_NO = ?) + (SELECT "
                        "SUM(FEES) FROM ACCOUNT WHERE RECP_NO = ?)",
                        three)
                      .toDouble(),
                  roadTotal + addlTotal + kServiceFee);
        EXPECT_EQ(value("SELECT (SELECT SUM(CASH_AMT) FROM RD_TAXPAID WHERE RECP_NO = ?) + (SELECT "
                        "COALESCE(SUM(CASH_AMT), 0) FROM ARD_TAXPAID WHERE RECP_NO = ?) + (SELECT "
                        "SUM(FEES) FROM ACCOUNT WHERE RECP_NO = ?)",
                        three)
                      .toDouble(),
                  roadTotal + addlTotal + kServiceFee);
    }
}

TEST_F(HeadsByModeTest, TheSaleAmountTaxOfANewRegistrationLeavesNothingOfTheTaxItReplaces)
{
    // Class 57 is taxed on its sale amount at registration: 520000 x 1.2 x 5 %
    // / 52 for one period is 600. The yearly slab's rebate (10 % and the
    // full-year 5 %) and surcharge (5 %), and an excess set off, go with the
    // tax they belonged to; its penalty stays.
    TestDatabase::actAsTaxOfficer(QStringLiteral("ADMIN"));
    taxfixture::classParameters(57);
    TaxSlabRecord s = taxfixture::flatSlab(0, 57, "Y", 1200);
    s.dblRebate = 10;
    s.dblSurcharge1 = 5;
    ASSERT_EQ(engine.InsertTaxSlab(s), 1);
    TestDatabase::openCounters(QStringLiteral("CASHIER"));
    roadtax::AssessmentRequest r = request(QStringLiteral("Y"));
    r.vehicle.vchCode = 57;
    roadtax::Assessment a = roadtax::assess(engine, r);
    ASSERT_EQ(a.rows[0].rebate, 180);
    a.rows[0].adjustment = -100;
    a.rows[0].fine = 25;
    ASSERT_TRUE(roadtax::applySaleAmountTax(a, 57, 520000, 1));
    EXPECT_EQ(a.rows[0].amount, 600);
    for (const roadtax::TaxRow &row : a.rows) {
        SCOPED_TRACE(row.purCd);
        EXPECT_EQ(row.exempted + row.rebate + row.surcharge + row.adjustment, 0);
        EXPECT_EQ(row.total(), row.amount + row.fine);
    }
    EXPECT_EQ(roadtax::netTotal(a.rows, a.specialFee, kServiceFee), 600 + 25 + kServiceFee);

    const QString receipt = collect(QStringLiteral("Y"), a);
    ASSERT_FALSE(receipt.isEmpty());
    EXPECT_EQ(value("SELECT TAX_AMT + FINE FROM RD_TAX WHERE RECP_NO = ?", {receipt}).toDouble(), 625);
    EXPECT_EQ(value("SELECT REBATE + SURCHARGE + PRV_ADJUSTMENT FROM RD_TAXPAID WHERE RECP_NO = ?", {receipt})
                  .toDouble(),
              0);
}

TEST_F(HeadsByModeTest, AnOfficersManualOrdersAreNamedOverTheGrid)
{
    // An order of the road tax alone keeps the "#" of its caption; with the
    // additional tax ordered too, the caption names both. The additional
    // tax is not asked for in a life-time payment, so its order shows there
    // neither as an amount nor in the caption.
    const struct
    {
        const char *road, *addl, *caption;
    } captions[] = {
        {"", "", ""},
        {"ADMIN dated 01-Jun-2024", "",
         "(Road Tax # Manually Calculated and Entered By Taxation Officer ADMIN dated 01-Jun-2024.)"},
        {"", "ADMIN dated 01-Jun-2024",
         "(Additional Tax Manually Calculated and Entered By Taxation Officer ADMIN dated 01-Jun-2024.)"},
        {"ADMIN dated 01-Jun-2024", "OFFICER dated 02-Jun-2024",
         "(Road Tax and Additional Tax Manually Calculated and Entered By Taxation Officer ADMIN dated "
         "01-Jun-2024.)"},
    };
    for (const auto &c : captions)
        EXPECT_EQ(roadtax::manualOrderCaption(QLatin1String(c.road), QLatin1String(c.addl)),
                  QLatin1String(c.caption))
            << c.road << "|" << c.addl;

    TestDatabase::actAsTaxOfficer(QStringLiteral("ADMIN"));
    const QMap<QString, QString> order{
        {"REGN_NO", kVehicle},     {"M_TAX_FROM", "01-Jun-2024"}, {"M_TAX58_AMT", "1000"},
        {"M_TAX59_AMT", "500"},    {"ORDER_NO", "MO/1"},          {"ORDER_BY", "RTO"},
        {"REMARKS", "REASSESSED"}, {"DEAL_CD", "ADMIN"},          {"OP_DT", "01-Jun-2024"}};
    // The officer entered the order on its day.
    const QDateTime now = rt::Clock::now();
    rt::Clock::setFixed(QDateTime(QDate(2024, 6, 1), QTime(10, 0)));
    ASSERT_EQ(engine.UpdateManualTax(order), "success");
    rt::Clock::setFixed(now);
    const roadtax::Assessment yearly = roadtax::assess(engine, request(QStringLiteral("Y")));
    EXPECT_EQ(yearly.rows[0].amount, 1000);
    EXPECT_EQ(yearly.rows[1].amount, 500);
    EXPECT_EQ(roadtax::manualOrderCaption(yearly.remark, yearly.addlRemark),
              "(Road Tax and Additional Tax Manually Calculated and Entered By Taxation Officer ADMIN dated "
              "01-Jun-2024.)");
    const roadtax::Assessment life = roadtax::assess(engine, request(QStringLiteral("L")));
    EXPECT_EQ(life.rows[1].amount, 0);
    EXPECT_EQ(roadtax::manualOrderCaption(life.remark, life.addlRemark),
              "(Road Tax # Manually Calculated and Entered By Taxation Officer ADMIN dated 01-Jun-2024.)");
}

// A head behind the road tax whose slab leaves days of its quarters
// unpriced is asked for its whole quarters before the first such day and no
// more, wherever that day falls: on the first day asked (its slab starts
// later, pricing the quarters after it), within a quarter, or on the last
// day; the days are named and the road tax is asked whole. Quarters of
// 01-Apr-2026 to 31-Dec-2026: road tax 300, additional tax 60, special tax
// 120 a quarter.
TEST_F(HeadsByModeTest, AHeadIsAskedOnlyForItsQuartersBeforeTheFirstDayNoSlabPrices)
{
    gstrUserId = QStringLiteral("ADMIN");
    addSlab(97, "Y", 480, 0, 0);
    gstrUserId = QStringLiteral("CASHIER");
    rt::Clock::setFixed(QDateTime(QDate(2026, 12, 18), QTime(12, 0)));
    const struct
    {
        int head;
        const char *column, *day; // the slab's validity changed
        int quarters;             // priced before the first day unpriced
        QDate unpricedFrom;
    } cases[] = {
        {59, "DATE_FROM", "2026-07-01", 0, QDate(2026, 4, 1)},
        {59, "DATE_TO", "2026-08-15", 1, QDate(2026, 8, 16)},
        {59, "DATE_TO", "2026-12-30", 2, QDate(2026, 12, 31)},
        {97, "DATE_FROM", "2026-05-16", 0, QDate(2026, 4, 1)},
        {97, "DATE_TO", "2026-06-30", 1, QDate(2026, 7, 1)},
        {97, "DATE_TO", "2026-12-30", 2, QDate(2026, 12, 31)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.head).arg(c.column, c.day).toStdString());
        database->exec("UPDATE TAX_SLAB SET DATE_FROM = '2000-04-01', DATE_TO = '2050-03-31'");
        database->exec(QStringLiteral("UPDATE TAX_SLAB SET %1 = ? WHERE TAX_TYPE = ?").arg(c.column),
                       {QString::fromLatin1(c.day), c.head});
        roadtax::AssessmentRequest r = request(QStringLiteral("Q"));
        r.from = QDate(2026, 4, 1);
        r.roadTax = r.addlTax = r.specialTax = true;
        const roadtax::Assessment a = roadtax::assess(engine, r);
        EXPECT_EQ(a.rows[0].amount, 3 * 300);
        EXPECT_EQ(a.upto, QDate(2026, 12, 31));
        for (const int head : {59, 97}) {
            const roadtax::TaxRow &row = a.rows[head == 59 ? 1 : 2];
            const int quarters = head == c.head ? c.quarters : 3;
            EXPECT_EQ(row.amount, quarters * (head == 59 ? 60 : 120)) << head;
            if (head == c.head && quarters > 0) {
                EXPECT_EQ(row.upto, QDate(2026, 4, 1).addMonths(3 * quarters).addDays(-1)) << head;
            }
        }
        ASSERT_EQ(a.unpriced.size(), 1);
        EXPECT_EQ(a.unpriced.first().purCd, c.head);
        EXPECT_EQ(a.unpriced.first().from, c.unpricedFrom);
    }
}
