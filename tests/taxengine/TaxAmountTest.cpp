// The tax amount over a period and the slab amount of a range, from a rule
// base in a real office database: cutting into sub-periods, slab choice,
// manual orders, tax parameter 1, penalties and the new/old flag.
#include "TaxFixture.h"
#include "taxengine/TaxTexts.h"

#include "taxengine/clsPenalty.h"

#include "platform/db/DbError.h"

using namespace taxfixture;

namespace {

constexpr int kCab = 7;

class TaxAmountTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        TestDatabase::actAsTaxOfficer("ADMIN");
    }
    tax::TaxAmtRequest request(const char *mode, const char *from, const char *to,
                               const char *paid = "01-Apr-2016")
    {
        tax::TaxAmtRequest r;
        r.taxMode = QString::fromLatin1(mode);
        r.frDate = d(from);
        r.toDate = d(to);
        r.paymentDate = d(paid);
        r.vehicle = vehicle(kCab);
        return r;
    }
    tax::TaxAmount amount(const tax::TaxAmtRequest &r) { return tax::parseTaxAmountText(slab.GetTaxAmt(r)); }
    tax::SlabAmtRequest slabRequest(const char *mode, const char *from, const char *to)
    {
        return tax::SlabAmtRequest{QString::fromLatin1(mode), d(from), d(to), QStringLiteral("N"),
                                   vehicle(kCab)};
    }
    // Each case: mode, period, the tax and the end date of the last sub-period.
    struct PeriodCase
    {
        const char *mode, *from, *to;
        qint64 tax;
        const char *end;
    };
    void expectPeriods(const std::vector<PeriodCase> &cases)
    {
        for (const PeriodCase &c : cases) {
            SCOPED_TRACE(std::string(c.mode) + " " + c.from + " " + c.to);
            const tax::TaxAmount a = amount(request(c.mode, c.from, c.to));
            EXPECT_EQ(a.tax, c.tax);
            EXPECT_EQ(rt::formatDate(a.endDate), QString::fromLatin1(c.end));
            EXPECT_EQ(a.penalty, 0);
            EXPECT_EQ(a.remark, "");
        }
    }
    // A yearly ("Y") or one-time ("O") tax of a new vehicle is late after
    // thirty days, counted in days from the first day due.
    static PenaltyParamRecord penaltyRule(const char *mode)
    {
        PenaltyParamRecord rule;
        rule.taxMode = QLatin1String(mode);
        rule.newOld = QStringLiteral("N");
        rule.rateMode = QStringLiteral("D");
        if (rule.taxMode == QLatin1String("O"))
            rule.oneTimeLimitPay = 30;
        else
            rule.yrLimitPay = 30;
        rule.penaltyFrom = QStringLiteral("D");
        rule.slabFromDate = QStringLiteral("01-Apr-2000");
        rule.slabToDate = QStringLiteral("31-Mar-2050");
        return rule;
    }
    ClsTaxSlab slab;
};

} // namespace

TEST_F(TaxAmountTest, RunningPeriodsOfTheMode)
{
    classParameters(kCab);
    insertSlab(flatSlab(1, kCab, "Y", 1200));
    insertSlab(flatSlab(2, kCab, "L", 5000));
    expectPeriods({
        {"Y", "01-Apr-2016", "31-Mar-2018", 2400, "31-Mar-2018"},
        {"Y", "15-Jun-2016", "20-Jun-2016", 1200, "14-Jun-2017"}, // whole periods of the mode
        {"M", "01-Feb-2016", "02-Mar-2016", 100, "02-Mar-2016"},  // the running month: 30 days on
        {"M", "01-Feb-2016", "03-Mar-2016", 200, "02-Apr-2016"},
        {"Q", "01-Apr-2016", "30-Jun-2016", 300, "30-Jun-2016"},
        {"L", "10-Jun-2016", "31-Mar-2030", 5000, "31-Mar-2030"}, // one sub-period for the whole range
    });
    const QString empty = slab.GetTaxAmt(request("Y", "01-Apr-2017", "31-Mar-2017"));
    EXPECT_EQ(empty, QString("0000000000, ").repeated(7));
    EXPECT_EQ(empty.size(), 84);
}

TEST_F(TaxAmountTest, CalendarPeriodsRunInMonthsUpToTheNextBoundary)
{
    classParameters(kCab, {QStringLiteral("ChkCalendarQtr")});
    insertSlab(flatSlab(1, kCab, "Y", 1200));
    expectPeriods({
        {"Q", "01-May-2016", "30-Sep-2016", 500, "30-Sep-2016"},  // May and June as months, then the quarter
        {"Y", "01-Jan-2017", "31-Mar-2018", 1500, "31-Mar-2018"}, // three months, then the year
        {"H", "01-Oct-2016", "31-Mar-2017", 600, "31-Mar-2017"},
        {"M", "01-Feb-2016", "29-Feb-2016", 100, "29-Feb-2016"},
        {"Q", "15-Apr-2016", "20-Apr-2016", 300, "30-Jun-2016"},
    });
}

TEST_F(TaxAmountTest, SlabSelectionWalksTheRuleBase)
{
    classParameters(kCab);
    insertSlab(flatSlab(1, kCab, "Y", 1200, "01-Apr-2000", "30-Sep-2016"));
    auto slabTax = [&](const char *mode, const char *from, const char *to) {
        return tax::parseSlabAmountText(slab.GetTaxSlabAmt(slabRequest(mode, from, to))).tax;
    };
    // A gap in the rule base stops the charge after the first sub-period.
    EXPECT_EQ(slabTax("Y", "01-Apr-2016", "31-Mar-2017"), 600);
    insertSlab(flatSlab(2, kCab, "Y", 2400, "01-Oct-2016", "31-Mar-2050"));
    EXPECT_EQ(slabTax("Y", "01-Apr-2016", "31-Mar-2017"), 1800); // 6 months at 100, 6 at 200
    EXPECT_EQ(slabTax("Y", "01-Apr-2016", "01-Apr-2016"), 0);    // no sub-period
    EXPECT_EQ(slabTax("Y", "01-Apr-1999", "31-Mar-2000"), 0);    // no parameters in force

    // Payment "Q" with slabs of modes M and H only: the H slab.
    insertSlab(flatSlab(3, 8, "M", 100));
    insertSlab(flatSlab(4, 8, "H", 600));
    classParameters(8);
    tax::SlabAmtRequest quarter = slabRequest("Q", "01-Apr-2016", "30-Jun-2016");
    quarter.vehicle.vchCode = 8;
    EXPECT_EQ(tax::parseSlabAmountText(slab.GetTaxSlabAmt(quarter)).tax, 300);
    // A slab type other than " 1" / " 2" finds nothing.
    quarter.vehicle.pvtComm = QStringLiteral("PV");
    EXPECT_EQ(slab.GetTaxSlabAmt(quarter), tax::formatSlabAmountText({}));
}

TEST_F(TaxAmountTest, ClassSwitchesShapeTheSlabPick)
{
    classParameters(kCab,
                    {QStringLiteral("ChkSeat"), QStringLiteral("ChkOwnership"), QStringLiteral("ChkFuel")});
    TaxSlabRecord small = flatSlab(1, kCab, "Y", 1000);
    small.intU_Seat = 6;
    small.strOwnership = QStringLiteral(",1,");
    small.strFuel = QStringLiteral("ANY");
    small.dblU_HP = 50;
    insertSlab(small);
    TaxSlabRecord large = flatSlab(2, kCab, "Y", 3000);
    large.intL_Seat = 7;
    insertSlab(large);
    tax::SlabAmtRequest r = slabRequest("Y", "01-Apr-2016", "31-Mar-2017");
    auto slabTax = [&] { return tax::parseSlabAmountText(slab.GetTaxSlabAmt(r)).tax; };
    r.vehicle.seat = 5;
    r.vehicle.owner = QStringLiteral("1");
    EXPECT_EQ(slabTax(), 1000);
    r.vehicle.owner = QStringLiteral("2"); // not in the ownership list
    EXPECT_EQ(slabTax(), 0);
    // No owner type: only a list naming no code (or any) takes it.
    r.vehicle.owner.clear();
    EXPECT_EQ(slabTax(), 0);
    r.vehicle.owner = QStringLiteral("01");
    EXPECT_EQ(slabTax(), 1000) << "a code of digits is its number";
    r.vehicle.seat = 8;
    EXPECT_EQ(slabTax(), 3000);
    // Fuel 9 under ChkFuel holds the vehicle to the HP range.
    r.vehicle.seat = 5;
    r.vehicle.fuel = QStringLiteral("9");
    r.vehicle.hp = 80;
    EXPECT_EQ(slabTax(), 0);
    // A switch stored in lower case is off.
    database->exec(QStringLiteral("UPDATE TAX_SLAB_VCH_PARM SET CHKFUEL = 'y'"));
    EXPECT_EQ(slabTax(), 1000);
}

TEST_F(TaxAmountTest, AdditionalAndAgeSlabsFromTheDatabase)
{
    classParameters(kCab);
    insertSlab(flatSlab(1, kCab, "Y", 1000));
    database->exec(
        QStringLiteral("INSERT INTO TAX_SLAB_AGE (VCH_TYPE, SLAB_CODE, AGE_FROM, AGE_TO, AMT_TYPE, AMOUNT, "
                       "TR_AMT_TYPE, TR_AMOUNT) VALUES (' 1', 1, 10, 99, '%', 50, 'Rs.', 100)"));
    tax::SlabAmtRequest r = slabRequest("Y", "01-Apr-2016", "31-Mar-2017");
    r.vehicle.regDate = d("01-Apr-2006");
    r.vehicle.attachedTrailers = {QStringLiteral("1500>?<4000>?<0")};
    EXPECT_EQ(tax::parseSlabAmountText(slab.GetTaxSlabAmt(r)).tax, 600);
    r.vehicle.regDate = d("01-Apr-2010"); // six years: no band
    EXPECT_EQ(tax::parseSlabAmountText(slab.GetTaxSlabAmt(r)).tax, 1000);

    TaxSlabAddRecord weight;
    weight.strVchType = QStringLiteral(" 1");
    weight.intSlab_Code = 1;
    weight.intAdd_Code = 1;
    weight.intTax_On = 2;
    weight.dblL_Range = 5001;
    weight.dblU_Range = 99999;
    weight.intNo_of_Unit = 1000;
    weight.dblFLAT_RATE = 100;
    ASSERT_EQ(slab.InsertAddTaxSlab(weight), "success");
    r.vehicle.ladenWt = 7500;
    EXPECT_EQ(tax::parseSlabAmountText(slab.GetTaxSlabAmt(r)).tax, 1300);
}

TEST_F(TaxAmountTest, AFailedComputationIsNeverZeroTax)
{
    classParameters(kCab);
    insertSlab(flatSlab(1, kCab, "Y", 1000));
    database->exec(QStringLiteral("UPDATE TAX_SLAB SET MAX_TAX = NULL"));
    const QString failed = slab.GetTaxSlabAmt(slabRequest("Y", "01-Apr-2016", "31-Mar-2017"));
    EXPECT_TRUE(failed.startsWith("Error: ")) << failed.toStdString();
    EXPECT_THROW(slab.GetTaxAmt(request("Y", "01-Apr-2016", "31-Mar-2017")), tax::TaxError);

    database->exec(QStringLiteral("UPDATE TAX_SLAB SET MAX_TAX = 0"));
    tax::TaxAmtRequest badTrailer = request("Y", "01-Apr-2016", "31-Mar-2017");
    badTrailer.vehicle.attachedTrailers = {QStringLiteral("no weight")};
    EXPECT_THROW(slab.GetTaxAmt(badTrailer), tax::TaxError);
    tax::TaxAmtRequest noPayDate = request("Y", "01-Apr-2016", "31-Mar-2017");
    noPayDate.paymentDate = QDate();
    EXPECT_THROW(slab.GetTaxAmt(noPayDate), tax::TaxError);

    // Tax parameters that cannot be read (grace days, the extra of parameter 1)
    // fail the computation rather than leave their part out.
    database->exec(QStringLiteral("ALTER TABLE TAX_PARAMETER RENAME TO TAX_PARAMETER_GONE"));
    EXPECT_THROW(slab.GetTaxAmt(request("Y", "01-Apr-2016", "31-Mar-2017")), db::DbError);
}

TEST_F(TaxAmountTest, ManualOrdersReplaceTheSlabAmount)
{
    classParameters(kCab);
    insertSlab(flatSlab(1, kCab, "Y", 1200));
    database->exec(
        QStringLiteral("INSERT INTO TAX_MANUAL (STATE_CD, RTO_CD, REGN_NO, M_TAX_FROM, M_TAX58_AMT, "
                       "M_TAX59_AMT, DEAL_CD, OP_DT) VALUES ('KA', 1, 'KA01A1', '2015-04-01', 500, -100, "
                       "'RTO1', '2015-04-02')"));
    tax::TaxAmount a = amount(request("Y", "01-Apr-2016", "31-Mar-2018"));
    EXPECT_EQ(a.tax, 1000);
    EXPECT_EQ(a.remark, "RTO1 dated 02-Apr-2015");

    tax::TaxAmtRequest additional = request("Y", "01-Apr-2016", "31-Mar-2018");
    additional.vehicle.taxType = 59;
    const QString negative = slab.GetTaxAmt(additional);
    EXPECT_EQ(negative.mid(24, 10), "-000000200"); // the later fields stay in place
    EXPECT_EQ(negative.mid(84, 11), "31-Mar-2018");
    EXPECT_EQ(negative.size(), 95); // no remark for an order below zero

    tax::TaxAmtRequest special = request("Y", "01-Apr-2016", "31-Mar-2017");
    special.vehicle.taxType = 97; // never looks at orders; no slab of purpose 97
    EXPECT_EQ(amount(special).tax, 0);
    // A payment before the order: the slab decides.
    EXPECT_EQ(amount(request("Y", "01-Apr-2016", "31-Mar-2017", "31-Mar-2015")).tax, 1200);
    // A stopped order applies up to its stop date only.
    database->exec(QStringLiteral("UPDATE TAX_MANUAL SET STOP_DATE = '2016-03-31'"));
    EXPECT_EQ(amount(request("Y", "01-Apr-2016", "31-Mar-2017", "31-Mar-2016")).tax, 500);
    EXPECT_EQ(amount(request("Y", "01-Apr-2016", "31-Mar-2017", "01-Apr-2016")).tax, 1200);
}

TEST_F(TaxAmountTest, TaxParameterOneAndRounding)
{
    classParameters(kCab);
    insertSlab(flatSlab(1, kCab, "Y", 1000));
    ASSERT_EQ(slab.UpdateTaxParameter(1, QStringLiteral("%"), 10), "success");
    EXPECT_EQ(amount(request("Y", "01-Apr-2016", "31-Mar-2017")).surcharge, 100);
    ASSERT_EQ(slab.UpdateTaxParameter(1, QStringLiteral("Rs."), 50), "success");
    EXPECT_EQ(amount(request("Y", "01-Apr-2016", "31-Mar-2017")).surcharge, 50);
    tax::TaxAmtRequest none = request("Y", "01-Apr-2016", "31-Mar-2017");
    none.vehicle.vchCode = 9; // no slab: no tax, nothing added
    classParameters(9);
    EXPECT_EQ(amount(none).surcharge, 0);

    database->exec(QStringLiteral("UPDATE TAX_SLAB SET FLAT_RATE = 1000.01"));
    ASSERT_EQ(slab.UpdateTaxParameter(1, QStringLiteral("%"), 0), "success");
    EXPECT_EQ(slab.GetTaxAmt(request("Y", "01-Apr-2016", "31-Mar-2017")).mid(24, 10), "0000001001");

    // Penalties are rounded half to even: 12.5 gives 12, 13.5 gives 14.
    clsPenalty penalty;
    ASSERT_TRUE(penalty.InsertPenaltyParam(penaltyRule("Y")));
    ASSERT_TRUE(penalty.InsertPenaltySlab(1, 0, 99999, 0, 12.5, 0, 0, 0));
    EXPECT_EQ(amount(request("Y", "01-Apr-2016", "31-Mar-2017", "01-Jun-2016")).penalty, 12);
    ASSERT_TRUE(penalty.UpdatePenaltySlab(1, 1, 0, 99999, 0, 13.5, 0, 0, 0));
    EXPECT_EQ(amount(request("Y", "01-Apr-2016", "31-Mar-2017", "01-Jun-2016")).penalty, 14);
    EXPECT_EQ(amount(request("Y", "01-Apr-2016", "31-Mar-2017", "30-Apr-2016")).penalty, 0); // within 30 days
}

TEST_F(TaxAmountTest, NewOrOldVehicleByItsClearances)
{
    classParameters(kCab);
    TaxSlabRecord fresh = flatSlab(1, kCab, "Y", 1000);
    fresh.strNew_Old = QStringLiteral("N");
    insertSlab(fresh);
    TaxSlabRecord old = flatSlab(2, kCab, "Y", 2000);
    old.strNew_Old = QStringLiteral("O");
    insertSlab(old);
    EXPECT_EQ(amount(request("Y", "01-Apr-2016", "31-Mar-2017")).tax, 1000);
    tax::TaxAmtRequest unnumbered = request("Y", "01-Apr-2016", "31-Mar-2017");
    unnumbered.vehicle.regNo.clear();
    EXPECT_EQ(amount(unnumbered).tax, 1000);

    EXPECT_EQ(slab.GetLastClearFromDate(58, "KA01A1"), "           ");
    EXPECT_EQ(slab.GetLastClearPaidDate(58, "KA01A1"), "           ,Q,           ");
    database->exec(
        QStringLiteral("INSERT INTO TAX_CLEAR (REGN_NO, CLEAR_FR, CLEAR_TO, PUR_CD) VALUES ('KA01A1', "
                       "'2015-04-01', '2016-03-31', 58)"));
    EXPECT_EQ(slab.GetLastClearFromDate(58, "KA01A1"), "31-Mar-2016");
    EXPECT_EQ(amount(request("Y", "01-Apr-2016", "31-Mar-2017")).tax, 2000);

    // A backlog vehicle of another state with a clearance but no paid tax is priced as new.
    database->exec(QStringLiteral("INSERT INTO OWNER (REGN_NO, REGN_TYPE, RCPT_NO) VALUES ('KA01A1', 'O', "
                                  "'BACKLOG')"));
    EXPECT_EQ(amount(request("Y", "01-Apr-2016", "31-Mar-2017")).tax, 1000);
    database->exec(
        QStringLiteral("INSERT INTO RD_TAX (R_REG_NO, TAX_MODE, RECP_NO, RECP_DT, TAX_FROM, TAX_UPTO, "
                       "PUR_CD) VALUES ('KA01A1', 'Y ', 'R1', '2015-04-01', '2015-04-01', '2016-03-31', "
                       "58), ('KA01A1', 'B', 'R0', '2014-04-01', '2014-04-01', '2017-03-31', 58)"));
    EXPECT_EQ(slab.GetLastClearPaidDate(58, "KA01A1"), "31-Mar-2016,Y,01-Apr-2015");
    EXPECT_EQ(amount(request("Y", "01-Apr-2016", "31-Mar-2017")).tax, 2000);
}

TEST_F(TaxAmountTest, ExemptedShareOfATaxAmount)
{
    database->exec(
        QStringLiteral("INSERT INTO TAX_EXEM (REGN_NO, EXEM_FR, EXEM_TO) VALUES ('KA01A1', '2016-04-01', "
                       "'2017-03-31'), ('KA02B2', '2015-01-01', '2018-12-31')"));
    EXPECT_EQ(slab.GetExmpTaxAmt("KA01A1", "01-Apr-2016", "31-Mar-2017", 1200, "Y"), 1200);
    EXPECT_EQ(slab.GetExmpTaxAmt("KA01A1", "01-Apr-2016", "31-Mar-2017", 300, "Q"), 1200);
    EXPECT_EQ(slab.GetExmpTaxAmt("KA01A1", "01-Apr-2016", "31-Mar-2017", 1200, "L"), 0);
    // 183 days of the year's 365: 601.6, rounded up.
    EXPECT_EQ(slab.GetExmpTaxAmt("KA01A1", "01-Apr-2016", "30-Sep-2016", 1200, "Y"), 602);
    // An exemption that spans the whole range exempts all of it.
    EXPECT_EQ(slab.GetExmpTaxAmt("KA02B2", "01-Apr-2016", "31-Mar-2017", 1200, "Y"), 1200);
}

// An exemption takes off the tax of the days it orders: the year's tax x the
// exempted days / the days of the year, rounded up to a whole rupee. A yearly
// tax of 1200; the year 2016-17 has 365 days, 2015-16 366.
TEST_F(TaxAmountTest, AnExemptionTakesOffTheTaxOfItsDays)
{
    classParameters(kCab);
    insertSlab(flatSlab(1, kCab, "Y", 1200));
    const struct
    {
        const char *name, *from, *to; // the exemption ("" to: no end)
        const char *year, *yearEnd;   // the year charged
        qint64 exempted;
    } cases[] = {
        {"two days across a month's end", "31-Jan-2017", "01-Feb-2017", "01-Apr-2016", "31-Mar-2017",
         7},                                                                                  // 6.58
        {"a whole February", "01-Feb-2017", "28-Feb-2017", "01-Apr-2016", "31-Mar-2017", 93}, // 92.05
        {"one day", "15-Aug-2016", "15-Aug-2016", "01-Apr-2016", "31-Mar-2017", 4},           // 3.29
        {"thirty days over two months", "20-Jun-2016", "19-Jul-2016", "01-Apr-2016", "31-Mar-2017",
         99}, // 98.63
        {"from the year's start to a day in it", "01-Apr-2016", "15-Dec-2016", "01-Apr-2016", "31-Mar-2017",
         852},                                                                             // 851.51
        {"open from the half year", "01-Oct-2016", "", "01-Apr-2016", "31-Mar-2017", 599}, // 598.36
        {"ended before the year", "01-Jan-2016", "31-Mar-2016", "01-Apr-2016", "31-Mar-2017", 0},
        {"open from before the year", "01-Jan-2016", "", "01-Apr-2016", "31-Mar-2017", 1200},
        {"a leap February", "01-Feb-2016", "29-Feb-2016", "01-Apr-2015", "31-Mar-2016",
         96}, // 95.08 of 366 days
    };
    int vehicleNo = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each exemption on a vehicle of its own, entered by the exemption's writer.
        const QString regNo = QStringLiteral("KA01E%1").arg(++vehicleNo);
        ASSERT_EQ(slab.insertTaxExemp(regNo, c.from, c.to, "RTO", "P1", "20-Mar-2015", "", "ADMIN", ""), 1);
        tax::TaxAmtRequest r = request("Y", c.year, c.yearEnd);
        r.vehicle.regNo = regNo;
        const tax::TaxAmount a = amount(r);
        EXPECT_EQ(a.tax, 1200);
        EXPECT_EQ(a.exempted, c.exempted);
    }
}

// Tax that falls due when an exemption ends is late only from that day: the
// year from 01-Apr-2016 exempted to 15-Dec-2016 leaves 348 due from
// 16-Dec-2016, paid without a fine within the thirty days allowed from then;
// an exemption inside the year leaves the year due from its start.
TEST_F(TaxAmountTest, TaxDueWhenAnExemptionEndsIsLateOnlyFromThatDay)
{
    classParameters(kCab);
    insertSlab(flatSlab(1, kCab, "Y", 1200));
    clsPenalty penalty;
    ASSERT_TRUE(penalty.InsertPenaltyParam(penaltyRule("Y")));
    ASSERT_TRUE(penalty.InsertPenaltySlab(1, 0, 99999, 10, 0, 0, 0, 0)); // 10 % of the tax due
    ASSERT_EQ(slab.insertTaxExemp("KA01E1", "01-Apr-2016", "15-Dec-2016", "RTO", "P1", "20-Mar-2016", "",
                                  "ADMIN", ""),
              1);
    ASSERT_EQ(slab.insertTaxExemp("KA01E2", "20-Jun-2016", "19-Jul-2016", "RTO", "P1", "20-Mar-2016", "",
                                  "ADMIN", ""),
              1);
    const struct
    {
        const char *regNo, *paid;
        qint64 exempted, penalty;
    } cases[] = {
        {"KA01E1", "15-Dec-2016", 852, 0},  // the day the exemption ends
        {"KA01E1", "14-Jan-2017", 852, 0},  // the thirtieth day from 16-Dec-2016
        {"KA01E1", "20-Jan-2017", 852, 35}, // late: 10 % of 348 = 34.8
        {"KA01E2", "01-Jun-2016", 99, 110}, // due from 01-Apr-2016: 10 % of 1101
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.regNo) + " paid " + c.paid);
        tax::TaxAmtRequest r = request("Y", "01-Apr-2016", "31-Mar-2017", c.paid);
        r.vehicle.regNo = QLatin1String(c.regNo);
        const tax::TaxAmount a = amount(r);
        EXPECT_EQ(a.exempted, c.exempted);
        EXPECT_EQ(a.penalty, c.penalty);
    }
}

TEST_F(TaxAmountTest, AnExemptionLeavesOutItsDaysAndAnOpenOneRunsUntilItIsCleared)
{
    classParameters(kCab);
    insertSlab(flatSlab(1, kCab, "Q", 300));
    // Exempted from 01-May-2016 without an end, as the exemption screen stores it.
    ASSERT_EQ(slab.insertTaxExemp("KA01A1", "01-May-2016", "", "RTO", "P1", "20-Apr-2016", "", "ADMIN",
                                  "20-Apr-2016"),
              1);
    const struct
    {
        const char *from, *to;
        qint64 exempted;
    } open[] = {{"01-Jan-2016", "31-Mar-2016", 0},
                {"01-Apr-2016", "30-Jun-2016", 202}, // 61 days of 91: 201.1
                {"01-Jul-2016", "30-Sep-2016", 300},
                {"01-Jan-2030", "31-Mar-2030", 300}};
    for (const auto &c : open) {
        SCOPED_TRACE(c.from);
        const tax::TaxAmount a = amount(request("Q", c.from, c.to));
        EXPECT_EQ(a.tax, 300);
        EXPECT_EQ(a.exempted, c.exempted);
    }
    EXPECT_EQ(slab.GetExmpTaxAmt("KA01A1", "01-Jul-2016", "30-Sep-2016", 300, "Q"), 300);
    EXPECT_EQ(amount(request("Q", "01-Jul-2016", "30-Sep-2016")).exempted, 300);
    tax::TaxAmtRequest other = request("Q", "01-Jul-2016", "30-Sep-2016");
    other.vehicle.regNo = "KA01B2";
    EXPECT_EQ(amount(other).exempted, 0) << "another vehicle pays in full";

    // Cleared on 31-Jul-2016 without an end of its own: it ended then.
    ASSERT_EQ(slab.updateTaxExemp("KA01A1", "01-May-2016", "", "31-Jul-2016", "RTO", "31-Jul-2016", "ADMIN"),
              1);
    EXPECT_EQ(amount(request("Q", "01-Jul-2016", "30-Sep-2016")).exempted, 102); // 31 days of 92: 101.1
    EXPECT_EQ(amount(request("Q", "01-Oct-2016", "31-Dec-2016")).exempted, 0);
}

TEST_F(TaxAmountTest, CalendarMonthSwitchStartsAtTheFirstOfTheMonth)
{
    classParameters(kCab);
    insertSlab(flatSlab(1, kCab, "M", 100));
    EXPECT_EQ(rt::formatDate(amount(request("M", "15-May-2016", "20-May-2016")).endDate), "14-Jun-2016");
    database->exec(QStringLiteral("UPDATE TAX_SLAB_VCH_PARM SET CHKCALENDARMONTH = 'Y'"));
    const tax::TaxAmount a = amount(request("M", "15-May-2016", "20-May-2016"));
    EXPECT_EQ(rt::formatDate(a.endDate), "31-May-2016");
    EXPECT_EQ(a.tax, 100);
}

TEST_F(TaxAmountTest, AMonthSharedByTwoSlabsIsChargedInBoth)
{
    classParameters(kCab);
    insertSlab(flatSlab(1, kCab, "Y", 1200, "01-Apr-2000", "15-Sep-2016"));
    insertSlab(flatSlab(2, kCab, "Y", 1200, "16-Sep-2016", "31-Mar-2050"));
    // April to September (6 months) and September to March (7 months) at 100.
    EXPECT_EQ(
        tax::parseSlabAmountText(slab.GetTaxSlabAmt(slabRequest("Y", "01-Apr-2016", "31-Mar-2017"))).tax,
        1300);
}

TEST_F(TaxAmountTest, OneTimePenaltyIsReckonedOnItsOwnBase)
{
    classParameters(kCab);
    insertSlab(flatSlab(1, kCab, "Y", 1200));
    database->exec(
        QStringLiteral("INSERT INTO TAX_OTT (CLASS_CD, TAXMODE, STARTFROM, MINTAXMODEFORNEW, "
                       "MINTAXMODEFOROLD, TAXMODEDEDUCTNEW, MINTAXMODEFORPENALTY) VALUES ('OTHER', 'Y', 1, "
                       "10, 5, 2, 5)"));
    clsPenalty penalty;
    ASSERT_TRUE(penalty.InsertPenaltyParam(penaltyRule("O")));
    ASSERT_TRUE(penalty.InsertPenaltySlab(1, 0, 99999, 10, 0, 0, 0, 0));

    tax::TaxAmtRequest once = request("O", "01-Apr-2016", "31-Mar-2026", "01-Jun-2016");
    once.vehicle.regNo.clear();
    const tax::TaxAmount a = amount(once);
    EXPECT_EQ(a.tax, 9600);
    EXPECT_EQ(a.penalty, 600); // 10 % of six years' tax, not of the 9600
    EXPECT_EQ(rt::formatDate(a.endDate), "31-Mar-2026");

    // One-time rules that cannot be read fail the slab amount, never price it unconverted.
    database->exec(QStringLiteral("ALTER TABLE TAX_OTT RENAME TO TAX_OTT_GONE"));
    EXPECT_TRUE(slab.GetTaxSlabAmt(slabRequest("O", "01-Apr-2016", "31-Mar-2026")).startsWith("Error: "));
}

TEST_F(TaxAmountTest, TheFirstDayNoRulePricesAndTheWholePeriodsPricedBeforeIt)
{
    // A quarterly cab slab of 300 a quarter; where it ends and where a
    // later one (600 a quarter) starts decide the days priced.
    classParameters(kCab, {QStringLiteral("ChkCalendarQtr")});
    insertSlab(flatSlab(1, kCab, "Q", 300));
    insertSlab(flatSlab(2, kCab, "Q", 600, "01-Apr-2049", "31-Mar-2050"));
    const struct
    {
        const char *firstEnds, *secondFrom, *from, *to;
        qint64 tax;
        const char *unpricedFrom, *pricedTo; // "" for none
    } cases[] = {
        {"31-Mar-2050", "01-Apr-2049", "01-Apr-2016", "31-Dec-2016", 900, "", ""},
        // Ended with the first quarter: the second and third are not priced.
        {"30-Jun-2016", "01-Apr-2049", "01-Apr-2016", "31-Dec-2016", 300, "01-Jul-2016", "30-Jun-2016"},
        // Ended inside the second quarter: that quarter is priced in part only.
        {"15-Aug-2016", "01-Apr-2049", "01-Apr-2016", "31-Dec-2016", 500, "16-Aug-2016", "30-Jun-2016"},
        // Nothing of the period is priced.
        {"30-Jun-2016", "01-Apr-2049", "01-Jul-2016", "31-Dec-2016", 0, "01-Jul-2016", ""},
        // A gap of one quarter between two slabs: the first gap decides.
        {"30-Jun-2016", "01-Oct-2016", "01-Apr-2016", "31-Mar-2017", 1500, "01-Jul-2016", "30-Jun-2016"},
        // The second slab takes over the day after the first ends: no gap.
        {"30-Sep-2016", "01-Oct-2016", "01-Apr-2016", "31-Mar-2017", 1800, "", ""},
    };
    const auto date = [](const char *text) { return *text ? d(text) : QDate(); };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.firstEnds) + " / " + c.secondFrom + ": " + c.from + " to " + c.to);
        database->exec(QStringLiteral("UPDATE TAX_SLAB SET DATE_TO = ? WHERE SLAB_CODE = 1"),
                       {d(c.firstEnds)});
        database->exec(QStringLiteral("UPDATE TAX_SLAB SET DATE_FROM = ? WHERE SLAB_CODE = 2"),
                       {d(c.secondFrom)});
        const tax::TaxAmount a = slab.computeTaxAmount(request("Q", c.from, c.to));
        EXPECT_EQ(a.tax, c.tax);
        EXPECT_EQ(a.unpricedFrom, date(c.unpricedFrom));
        EXPECT_EQ(a.pricedTo, date(c.pricedTo));
    }
    // An officer's order prices every day of the period, slab or none.
    database->exec(QStringLiteral("UPDATE TAX_SLAB SET DATE_TO = '2016-06-30' WHERE SLAB_CODE = 1"));
    database->exec(QStringLiteral("UPDATE TAX_SLAB SET DATE_FROM = '2049-04-01' WHERE SLAB_CODE = 2"));
    database->exec(
        QStringLiteral("INSERT INTO TAX_MANUAL (STATE_CD, RTO_CD, REGN_NO, M_TAX_FROM, M_TAX58_AMT, "
                       "M_TAX59_AMT, DEAL_CD, OP_DT) VALUES ('KA', 1, 'KA01A1', '2015-04-01', 500, 0, "
                       "'RTO1', '2015-04-02')"));
    const tax::TaxAmount ordered = slab.computeTaxAmount(request("Q", "01-Apr-2016", "31-Dec-2016"));
    EXPECT_EQ(ordered.tax, 1500);
    EXPECT_FALSE(ordered.unpricedFrom.isValid());
}

// Days a request does not charge (as an exemption's) are taken off as a
// share of the days the tax covers: of a year its slab prices to 31-Aug
// only (5 months of 1200 = 500), April's 30 of those 153 days (99), not of
// the year's 365 with the days after 17-Dec (184).
TEST_F(TaxAmountTest, DaysTakenOffAPeriodPricedInPartAreAShareOfItsPricedDays)
{
    classParameters(kCab);
    insertSlab(flatSlab(1, kCab, "Y", 1200, "01-Apr-2000", "31-Aug-2016"));
    for (const char *ends : {"31-Aug-2016", "31-Mar-2050"}) {
        SCOPED_TRACE(ends);
        database->exec(QStringLiteral("UPDATE TAX_SLAB SET DATE_TO = ? WHERE SLAB_CODE = 1"), {d(ends)});
        tax::TaxAmtRequest r = request("Y", "01-Apr-2016", "17-Dec-2016");
        r.chargedFrom = d("01-May-2016");
        r.chargedUpto = d("17-Dec-2016");
        const tax::TaxAmount a = slab.computeTaxAmount(r);
        const bool whole = QLatin1String(ends) == QLatin1String("31-Mar-2050");
        EXPECT_EQ(a.tax, whole ? 1200 : 500);
        // The whole year: April and 18-Dec to 31-Mar, 134 of its 365 days.
        EXPECT_EQ(a.exempted, whole ? 441 : 99);
        EXPECT_EQ(a.unpricedFrom, whole ? QDate() : d("01-Sep-2016"));
    }
}
