// The engine's arithmetic without a database: periods of the financial
// year, categories, mode conversion and rounding, quantities, additional
// slabs, the amount of one sub-period and the answer texts.
#include "taxengine/TaxArithmetic.h"
#include "TaxFixture.h"
#include "taxengine/TaxTexts.h"

#include "platform/runtime/Dates.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tax;

namespace {

using taxfixture::d;

// Dates are compared as text, so a failed check prints both days in a readable form.
QString fmt(const QDate &date)
{
    return rt::formatDate(date);
}

} // namespace

// The third argument picks the end of the interval: "F" gives its first day and "L" its last.
TEST(TaxPeriods, DateOfIntervalFollowsTheFinancialYear)
{
    struct Case
    {
        const char *date, *mode, *first, *last;
    };
    // The year runs from 1 April to 31 March, so 15-Jan-2024 still belongs to the year begun on
    // 01-Apr-2023. Half-years start in April and October, quarters in April, July, October and
    // January. Several rows sit on the first or last day of an interval, because both ends belong
    // to it; the two February rows check the leap day.
    const Case cases[] = {
        {"15-Jan-2024", "Y", "01-Apr-2023", "31-Mar-2024"},
        {"01-Apr-2024", "Y", "01-Apr-2024", "31-Mar-2025"},
        {"30-Sep-2023", "H", "01-Apr-2023", "30-Sep-2023"},
        {"01-Oct-2023", "H", "01-Oct-2023", "31-Mar-2024"},
        {"31-Mar-2024", "H", "01-Oct-2023", "31-Mar-2024"},
        {"30-Jun-2023", "Q", "01-Apr-2023", "30-Jun-2023"},
        {"15-Feb-2024", "Q", "01-Jan-2024", "31-Mar-2024"},
        {"31-Dec-2023", "Q", "01-Oct-2023", "31-Dec-2023"},
        {"30-Sep-2023", "Q", "01-Jul-2023", "30-Sep-2023"},
        {"10-Feb-2024", "M", "01-Feb-2024", "29-Feb-2024"},
        {"10-Feb-2023", "M", "01-Feb-2023", "28-Feb-2023"},
        {"15-Dec-2023", "M", "01-Dec-2023", "31-Dec-2023"},
    };
    for (const Case &c : cases) {
        // The rows share the same two checks, so the trace is what tells which row failed.
        SCOPED_TRACE(std::string(c.date) + " " + c.mode);
        EXPECT_EQ(fmt(dateOfInterval(d(c.date), QString::fromLatin1(c.mode), QStringLiteral("F"))),
                  QString::fromLatin1(c.first));
        EXPECT_EQ(fmt(dateOfInterval(d(c.date), QString::fromLatin1(c.mode), QStringLiteral("L"))),
                  QString::fromLatin1(c.last));
    }
    // Unknown codes give no date; a lower-case flag asks for the last day.
    EXPECT_FALSE(dateOfInterval(d("15-Jan-2024"), QStringLiteral("X"), QStringLiteral("F")).isValid());
    // Mode codes are case-sensitive: "y" is as unknown as "X".
    EXPECT_FALSE(dateOfInterval(d("15-Jan-2024"), QStringLiteral("y"), QStringLiteral("F")).isValid());
    EXPECT_FALSE(dateOfInterval(d("15-Jan-2024"), QString(), QStringLiteral("L")).isValid());
    EXPECT_EQ(fmt(dateOfInterval(d("15-Dec-2023"), QStringLiteral("M"), QStringLiteral("f"))), "31-Dec-2023");
}

TEST(TaxPeriods, CategoriesAndYearLengths)
{
    // The codes sit on both edges of each range, such as 50 and 51, where an off-by-one would move
    // a vehicle into the neighbouring category. Zero and negative codes belong to no category.
    const std::pair<qint64, const char *> categories[] = {{1, "PV"},   {50, "PV"},  {51, "PS"},  {100, "PS"},
                                                          {101, "GD"}, {150, "GD"}, {151, "PG"}, {200, "PG"},
                                                          {201, "SP"}, {999, "SP"}, {0, ""},     {-5, ""}};
    for (const auto &[code, category] : categories) {
        EXPECT_EQ(vehicleCategory(code), QString::fromLatin1(category)) << code;
        // The range of a category holds exactly its codes.
        if (const auto range = categoryRange(QString::fromLatin1(category))) {
            EXPECT_TRUE(code >= range->first && code <= range->second) << code;
        }
    }
    // The last category is open upwards; its upper bound is the largest signed 32-bit integer.
    EXPECT_EQ(categoryRange(QStringLiteral("SP"))->second, 2147483647);
    EXPECT_FALSE(categoryRange(QStringLiteral("OT")));
    EXPECT_EQ(daysOfYear(d("01-Jan-2000")), 366);
    // The calendar year of the date decides, not the financial year. July 2024 gives 366 although
    // the next 29 February after it is in 2028, and July 2023 gives 365 although its financial
    // year contains 29-Feb-2024.
    EXPECT_EQ(daysOfYear(d("01-Jul-2024")), 366);
    // Century years are leap years only when divisible by 400, so 1900 has 365 days and 2000 has
    // 366.
    EXPECT_EQ(daysOfYear(d("01-Jul-1900")), 365);
    EXPECT_EQ(daysOfYear(d("01-Jul-2023")), 365);
}

TEST(TaxPeriods, SubPeriodsRunningAndCalendarAligned)
{
    struct Case
    {
        const char *start, *mode;
        bool calendar;
        const char *end, *subMode;
    };
    // Without calendar alignment a period runs its full length from the start day. With alignment,
    // a start that does not open a period of the mode falls back to a single month: 01-May-2016
    // opens no quarter, so the result ends on 31-May-2016 with mode "M", while 01-Jul-2016 opens
    // one and keeps "Q".
    const Case cases[] = {
        {"01-Apr-2016", "Y", false, "31-Mar-2017", "Y"}, {"15-Jun-2016", "Y", false, "14-Jun-2017", "Y"},
        {"31-Aug-2016", "H", false, "27-Feb-2017", "H"}, // 6 months on clamps to 28 Feb, less a day
        {"01-Feb-2016", "M", false, "02-Mar-2016", "M"}, // the running month is 30 days after the start
        {"01-May-2016", "Q", true, "31-May-2016", "M"},  {"01-Jul-2016", "Q", true, "30-Sep-2016", "Q"},
        {"01-Jan-2017", "Y", true, "31-Jan-2017", "M"},  {"01-Apr-2017", "Y", true, "31-Mar-2018", "Y"},
        {"01-Oct-2016", "H", true, "31-Mar-2017", "H"},  {"01-Jul-2016", "H", true, "31-Jul-2016", "M"},
        {"01-Feb-2024", "M", true, "29-Feb-2024", "M"},  {"10-Jun-2016", "L", true, "31-Mar-2030", "L"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + c.mode);
        // The third argument is the final date of the whole span; the "L" row ends exactly there,
        // whatever its start.
        const SubPeriod p =
            nextSubPeriod(d(c.start), QString::fromLatin1(c.mode), d("31-Mar-2030"), c.calendar);
        EXPECT_EQ(fmt(p.end), QString::fromLatin1(c.end));
        EXPECT_EQ(p.mode, QString::fromLatin1(c.subMode));
    }
}

// The second argument of rateAsOfMode is the mode wanted and the third the mode the rate is given
// in. A yearly 1200 is 300 a quarter, and 100 a month is 600 a half-year. Modes "O" and "L" have
// no conversion and give 0, as does a lower-case code.
TEST(TaxRounding, ModeConversionCeilingAndFloor)
{
    EXPECT_EQ(rateAsOfMode(1200, "Q", "Y"), 300);
    EXPECT_EQ(rateAsOfMode(300, "Y", "Q"), 1200);
    EXPECT_EQ(rateAsOfMode(100, "H", "M"), 600);
    EXPECT_EQ(rateAsOfMode(1200, "M", "Y"), 100);
    EXPECT_EQ(rateAsOfMode(1200, "O", "Y"), 0);
    EXPECT_EQ(rateAsOfMode(1200, "Y", "L"), 0);
    EXPECT_EQ(rateAsOfMode(1200, "y", "Y"), 0);

    // Ceiling goes towards positive infinity, so -2.5 becomes -2, not -3.
    const std::pair<double, qint64> ceilings[] = {{2.5, 3}, {2.0, 2},   {2.01, 3},
                                                  {0, 0},   {-2.5, -2}, {1000.01, 1001}};
    for (const auto &[value, expected] : ceilings)
        EXPECT_EQ(ceiling(value), expected) << value;
    // Floor goes towards negative infinity; 3.5 giving 3 and -2.5 giving -3 tell it apart from
    // rounding to nearest and from cutting off the fraction.
    const std::pair<double, qint64> floors[] = {{2.5, 2}, {3.5, 3}, {-2.5, -3}};
    for (const auto &[value, expected] : floors)
        EXPECT_EQ(floorWhole(value), expected) << value;
    EXPECT_EQ(ceiling(3e9 + 0.5), 3000000001); // no 32-bit overflow
    // 1e17 would still fit into 64 bits, yet it is refused: the accepted range is narrower than
    // the integer type.
    EXPECT_THROW(ceiling(1e17), TaxError);
}

namespace {

// A slab row with the given rate columns; no limits, rebate or surcharge.
TaxSlabRow slabRow(const char *mode, Num flat, Num unitNo = 0, Num unitOn = 0, Num percentUpto = 0,
                   Num salePercent = 0)
{
    // The rates are set to explicit zeros because a Num can also be empty, and empty is not the
    // same as 0: an empty sale percent makes the calculation throw.
    TaxSlabRow s;
    s.taxMode = QString::fromLatin1(mode);
    s.surType1 = s.surType2 = QStringLiteral("%");
    s.seatDeduct = 0;
    s.flatRate = flat;
    s.unitNo = unitNo;
    s.unitOn = unitOn;
    s.percentUpto = percentUpto;
    s.salePercent = salePercent;
    return s;
}

SubPeriodAmounts amountOf(const TaxSlabRow &slab, const VehicleTaxData &v, const SubPeriodInput &input,
                          double age = 0, QStringList trailers = {})
{
    // The vehicle is copied so that its trailer list and the parsed trailers in the context come
    // from the same argument. Trailers already set on the vehicle passed in are replaced, by none
    // if the argument is left out.
    VehicleTaxData withTrailers = v;
    withTrailers.attachedTrailers = trailers;
    QuantityContext context{withTrailers, parseTrailers(trailers)};
    context.vehicleAge = age;
    return subPeriodAmount(slab, input, context);
}

// Zero months stands for the full length of the mode; another number charges that many months
// instead.
SubPeriodInput payment(const char *mode, int months = 0)
{
    SubPeriodInput input;
    input.taxMode = QString::fromLatin1(mode);
    input.months = months;
    return input;
}

} // namespace

TEST(SlabRate, BaseAmountsOfTheRateKinds)
{
    VehicleTaxData v;
    v.regNo = QStringLiteral("KA01A1");
    v.saleAmt = 400000;
    v.seat = 52;
    v.unladenWt = 2500;
    v.floorArea = 20.04;
    struct Case
    {
        const char *name;
        TaxSlabRow slab;
        int seatDeduct;
        double expected;
    };
    // Worked amounts: 2.5 % of 400000 is 10000, but with a fixed base of 100000 it is 2500. 52
    // seats less 2 at 150 give 7500; a deduction of all 52 seats is ignored, giving 7800. An
    // unladen weight of 2500 in units of 1000 counts as 3 started units, so 30. The floor area
    // 20.04 goes up to 20.1, and 20.1 / 3 × 9 is 60.3, with no rounding to whole units.
    const Case cases[] = {
        {"percent of the sale amount", slabRow("Y", 0, 0, 0, 0, 2.5), 0, 10000},
        {"percent of a fixed amount", slabRow("Y", 0, 0, 0, 100000, 2.5), 0, 2500},
        {"seats less two", slabRow("Y", 150, 1, 0), 2, 7500},
        {"deduction not below the seats", slabRow("Y", 150, 1, 0), 52, 7800},
        {"three started tonnes", slabRow("Y", 10, 1000, 1), 0, 30},
        {"floor area in fractions", slabRow("Y", 9, 3, 10), 0, 60.3},
        {"unknown unit code counts nothing", slabRow("Y", 10, 1, 42), 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TaxSlabRow slab = c.slab;
        slab.seatDeduct = c.seatDeduct;
        // Tenths such as 20.1 have no exact binary form, so the comparison allows a tiny
        // difference.
        EXPECT_NEAR(amountOf(slab, v, payment("Y")).amount, c.expected, 1e-9);
    }
}

TEST(SlabRate, ConversionToThePaymentMode)
{
    VehicleTaxData registered;
    registered.regNo = QStringLiteral("KA01A1");
    VehicleTaxData unnumbered;
    const TaxSlabRow yearly = slabRow("Y", 1200);
    EXPECT_EQ(amountOf(yearly, registered, payment("Q")).amount, 300);
    // Two months of a yearly 1200 are 200, in place of the 300 for the full quarter.
    EXPECT_EQ(amountOf(yearly, registered, payment("Q", 2)).amount, 200);
    EXPECT_EQ(amountOf(yearly, registered, payment("L")).amount, 0);
    // A one-time slab gives nothing to a periodic payment, just as a yearly slab gives nothing to
    // an "L" payment.
    EXPECT_EQ(amountOf(slabRow("O", 5000), registered, payment("Q")).amount, 0);
    EXPECT_EQ(amountOf(slabRow("L", 5000), registered, payment("L")).amount, 5000);

    SubPeriodInput oneTime = payment("O");
    // The rule counts in years. The numbered vehicle pays 5 × 1200 = 6000; the one without a
    // registration number pays 10 less 2 years, 8 × 1200 = 9600. The penalty base is five years,
    // 6000, for both.
    oneTime.oneTimeRule = OneTimeRule{QStringLiteral("Y"), 10, 5, 2, 5};
    const SubPeriodAmounts old = amountOf(yearly, registered, oneTime);
    EXPECT_EQ(old.amount, 6000);
    EXPECT_EQ(old.penaltyBase, 6000);
    const SubPeriodAmounts fresh = amountOf(yearly, unnumbered, oneTime);
    EXPECT_EQ(fresh.amount, 9600);
    EXPECT_EQ(fresh.penaltyBase, 6000);
    // Without a one-time rule the amount stays unconverted.
    EXPECT_EQ(amountOf(yearly, registered, payment("O")).amount, 1200);

    // A one-time slab already holds the amount for a new vehicle, so the numbered vehicle pays its
    // share of 5 in 10 periods: 5000 of 10000.
    const TaxSlabRow onceSlab = slabRow("O", 10000);
    EXPECT_EQ(amountOf(onceSlab, registered, oneTime).amount, 5000);
    VehicleTaxData firstTime = registered;
    // This flag makes a vehicle that already has a number pay the full one-time amount.
    firstTime.firstTimeComming = true;
    EXPECT_EQ(amountOf(onceSlab, firstTime, oneTime).amount, 10000);
    // A rule that covers no period for a new vehicle cannot divide.
    oneTime.oneTimeRule->minTaxModeForNew = 0;
    EXPECT_THROW(amountOf(onceSlab, registered, oneTime), TaxError);
    // A penalty base of a large yearly amount needs more than 16 bits.
    SubPeriodInput large = payment("O");
    // The rule is built afresh because the one in oneTime now has zero periods for new vehicles.
    large.oneTimeRule = OneTimeRule{QStringLiteral("Y"), 10, 5, 2, 5};
    EXPECT_EQ(amountOf(slabRow("Y", 9000), registered, large).penaltyBase, 45000);
}

TEST(SlabRate, RebateSurchargesAndAgeBands)
{
    VehicleTaxData v;
    v.regNo = QStringLiteral("KA01A1");
    TaxSlabRow slab = slabRow("Y", 1000);
    slab.rebate = 10;
    slab.surcharge1 = 5;
    slab.surcharge2 = 20;
    slab.surType2 = QStringLiteral("Rs.");
    // Both surcharges add up: 5 % of 1000 is 50, plus a fixed 20, makes 70. The percentage is
    // taken of the full 1000, not of the 900 left after the rebate.
    SubPeriodAmounts a = amountOf(slab, v, payment("Y"));
    EXPECT_EQ(a.rebate, 100);
    EXPECT_EQ(a.surcharge, 70);
    slab.surType1 = QStringLiteral("Rs"); // without the point: no first surcharge
    EXPECT_EQ(amountOf(slab, v, payment("Y")).surcharge, 20);

    SubPeriodInput aged = payment("Y");
    // The first pair changes the vehicle's amount, 50 % of 1000 = 500; the second adds a fixed 100
    // once a trailer is attached, hence 600.
    aged.ageRow = TaxSlabAgeRow{QStringLiteral("%"), 50, QStringLiteral("Rs."), 100};
    const TaxSlabRow plain = slabRow("Y", 1000);
    EXPECT_EQ(amountOf(plain, v, aged, 12.5).amount, 500);
    EXPECT_EQ(amountOf(plain, v, aged, 12.5, {QStringLiteral("1000>?<3000>?<0")}).amount, 600);
    EXPECT_EQ(amountOf(plain, v, aged, 0).amount, 1000); // no age: the band is not looked at

    TaxSlabRow limited = slabRow("Y", 1200);
    // The two limits are tried one at a time: the maximum lowers 1200 to 1000, then the minimum
    // raises 1200 to 1500.
    limited.maxTax = 1000;
    EXPECT_EQ(amountOf(limited, v, payment("Y")).amount, 1000);
    limited.maxTax = 0;
    limited.minTax = 1500;
    EXPECT_EQ(amountOf(limited, v, payment("Y")).amount, 1500);
    // An empty sale percent is an error, not a rate of 0.
    EXPECT_THROW(amountOf(slabRow("Y", 0, 0, 0, 0, std::nullopt), v, payment("Y")), TaxError);
}

namespace {

// Mind the order: the parameters take the flat rate before the sale percent, while the row itself
// is filled with the sale percent first.
TaxSlabAddRow addRow(double taxOn, Num low, Num high, Num blockSize, Num flat, Num salePercent = 0,
                     Num minTax = 0, Num maxTax = 0)
{
    return TaxSlabAddRow{taxOn, low, high, blockSize, salePercent, flat, 0, 0, minTax, maxTax};
}

double added(const QList<TaxSlabAddRow> &rows, const VehicleTaxData &v, const QStringList &trailers,
             double *rebate = nullptr)
{
    // Each call builds its own context, so a trailer sale amount set by one call cannot leak into
    // the next.
    QuantityContext context{v, parseTrailers(trailers)};
    double rebatePercent = 0;
    const double amount = additionalAmount(rows, context, rebatePercent);
    if (rebate)
        *rebate = rebatePercent;
    return amount;
}

} // namespace

TEST(AdditionalSlabs, RangesBlocksTrailersAndMarkers)
{
    VehicleTaxData v;
    v.ladenWt = 7500;
    v.saleAmt = 100000;
    // Only the weight above the lower bound is cut into blocks: 7500 lies some 2500 above it,
    // which makes three started blocks of 1000 at 100 each, 300 in all.
    const TaxSlabAddRow weight = addRow(2, 5001, 99999, 1000, 100);
    EXPECT_EQ(added({weight}, v, {}), 300);
    VehicleTaxData light = v;
    light.ladenWt = 3000;
    // From a lower bound of 0, a weight of 3000 is exactly three blocks; no fourth is started.
    EXPECT_EQ(added({addRow(2, 0, 99999, 1000, 100)}, light, {}), 300);
    VehicleTaxData heavy = v;
    heavy.ladenWt = 100000;
    // A weight above the upper bound gets nothing from the row; it is not cut down to the bound.
    EXPECT_EQ(added({weight}, heavy, {}), 0);
    EXPECT_EQ(added({addRow(2, 5001, 99999, 0, 100)}, v, {}), 100); // no block size: the rate once

    const QStringList inOutIn = {QStringLiteral("1000>?<2000>?<50000"), QStringLiteral("9000>?<9500>?<0"),
                                 QStringLiteral("1500>?<2500>?<0")};
    // The first and third trailers are within 0 to 5000 and the second is not, yet the rate counts
    // once, not twice: the third adds nothing after the one out of range.
    EXPECT_EQ(added({addRow(-2, 0, 5000, 0, 200)}, v, inOutIn), 200);
    EXPECT_EQ(added({addRow(-2, 0, 5000, 0, 200)}, v, {}), 0);
    // Percent of the trailer's sale amount: the amount the call last set, 0 at first.
    EXPECT_EQ(added({addRow(-1, 0, 10, 0, -1, 10)}, v, inOutIn), 0);
    // The order of the rows matters. The first row adds 0 itself but leaves the trailer's sale
    // amount of 50000 in the context; the flat rate -1 in the second row then takes 10 % of it,
    // 5000.
    EXPECT_EQ(added({addRow(-2, 0, 1200, 0, 0, 0), addRow(-1, 0, 10, 0, -1, 10)}, v, inOutIn.mid(0, 1)),
              5000);
    // The trailer looked at last (out of range, sale amount 0) sets the amount.
    EXPECT_EQ(added({addRow(-2, 0, 1200, 0, 0, 0), addRow(-1, 0, 10, 0, -1, 10)}, v, inOutIn), 0);

    double rebate = 0;
    // A flat rate of -3 marks the row's percentage as a rebate: it is handed back through the
    // reference and adds nothing to the amount.
    EXPECT_EQ(added({addRow(0, 0, 999, 0, -3, 5)}, v, {}, &rebate), 0);
    EXPECT_EQ(rebate, 5);
    EXPECT_EQ(added({addRow(2, 0, 99999, 0, 1200, 0, 0, 1000)}, v, {}), 1000);
    EXPECT_EQ(added({addRow(2, 0, 99999, 0, -3, 0, 50)}, v, {}),
              50); // a zero row amount raised to its minimum
    // The minimum of 50 helps only a row whose range matches; 7500 is below 8000, so it is not
    // applied.
    EXPECT_EQ(added({addRow(2, 8000, 99999, 0, 10, 0, 50)}, v, {}), 0); // below the range: nothing
}

TEST(AdditionalSlabs, QuantitiesOfTheCodes)
{
    VehicleTaxData v;
    v.ladenWt = 10000;
    v.floorArea = 12.34;
    v.routeOneWay = 40;
    v.noOfTrips = 3;
    QuantityContext context{
        v, parseTrailers({QStringLiteral("1000>?<5000.5>?<700"), QStringLiteral("900>?<4000>?<300")})};
    // Code 10 rounds the floor area up to the next tenth, 12.34 to 12.4.
    EXPECT_EQ(quantity(10, 0, context), 12.4);
    EXPECT_EQ(quantity(6, 0, context), 120);
    EXPECT_EQ(quantity(-1, 0, context), 2);
    // Code -4 adds a single trailer's 5000.5 to the vehicle's own 10000; the other trailer's 4000
    // is left out.
    EXPECT_EQ(quantity(-4, 0, context), 15000); // 15000.5 rounds to the even 15000
    // Reading a quantity also changes the context: the sale amount left behind is the second
    // trailer's, although the weight came from the first.
    EXPECT_EQ(context.trailerSaleAmt, 300);
    // The second argument picks the trailer counting from 1, and this code does not round the
    // weight.
    EXPECT_EQ(quantity(-3, 1, context), 5000.5);
    EXPECT_EQ(context.trailerSaleAmt, 700);
    EXPECT_EQ(quantity(99, 0, context), 0);
    VehicleTaxData bare;
    QuantityContext none{bare, {}};
    EXPECT_EQ(quantity(10, 0, none), 0);
    EXPECT_THROW(parseTrailers({QStringLiteral("heavy>?<2000>?<0")}), TaxError);
}

TEST(TaxTexts, SlabAndTaxAmountTextsKeepTheirFieldsInPlace)
{
    const QString slab = formatSlabAmountText({1500, 0, 0, 150, 20});
    EXPECT_EQ(slab, "0000001500.00, 0000000000.00, 0000000000.00, 0000000150.00, 0000000020.00");
    // Five fields of 13 characters and four separators of 2 make 73.
    EXPECT_EQ(slab.size(), 73);
    // The minus sign takes the place of a leading zero, so the width stays the same. 12.345
    // becomes 12.34, so a half cent is not simply rounded up.
    const QString negative = formatSlabAmountText({-100, 0, 0, 0, 12.345});
    EXPECT_EQ(negative, "-000000100.00, 0000000000.00, 0000000000.00, 0000000000.00, 0000000012.34");
    EXPECT_EQ(parseSlabAmountText(negative).tax, -100);
    // 1e10 has eleven digits before the point, one more than the field holds.
    EXPECT_THROW(formatSlabAmountText({1e10, 0, 0, 0, 0}), TaxError);
    // Amounts past what whole cents hold in 64 bits are refused, not wrapped.
    EXPECT_THROW(formatSlabAmountText({0, 0, 0, 0, 1e300}), TaxError);
    EXPECT_THROW(formatSlabAmountText({0, 0, -1e20, 0, 0}), TaxError);
    // Comparisons with NaN are false, so a plain "too large" test would let it through.
    EXPECT_THROW(formatSlabAmountText({std::nan(""), 0, 0, 0, 0}), TaxError);

    TaxAmount amount;
    amount.tax = 1001;
    amount.penalty = -100;
    amount.surcharge = 14;
    amount.endDate = d("31-Mar-2018");
    amount.remark = QStringLiteral("RTO1 dated 01-Apr-2016");
    const QString text = formatTaxAmountText(amount);
    // Seven numbers of 10 characters, each followed by a 2-character separator, start at multiples
    // of 12: tax at 24, penalty at 48, surcharge at 72.
    EXPECT_EQ(text.mid(24, 10), "0000001001");
    EXPECT_EQ(text.mid(48, 10), "-000000100");
    EXPECT_EQ(text.mid(72, 10), "0000000014");
    // The date follows the seven fields at 84 and takes 11 characters; the remark starts right
    // behind it at 95 with no separator.
    EXPECT_EQ(text.mid(84, 11), "31-Mar-2018");
    EXPECT_EQ(text.mid(95), "RTO1 dated 01-Apr-2016");
    const TaxAmount back = parseTaxAmountText(text);
    EXPECT_EQ(back.penalty, -100);
    EXPECT_EQ(back.endDate, d("31-Mar-2018"));
    amount.tax = 10000000000;
    EXPECT_THROW(formatTaxAmountText(amount), TaxError);
    // Without a date and remark the text ends after the seventh separator.
    EXPECT_EQ(formatTaxAmountText(TaxAmount{}), QString("0000000000, ").repeated(7));
}

TEST(PenaltyLateness, AllowedDaysGraceAndCounts)
{
    PenaltyRule rule;
    rule.monthLimit = 15;
    rule.rateMode = QStringLiteral("D");
    // The start day counts as the first of the 15 allowed days, so they end on 15 June; two days
    // of grace lead to the 17th.
    EXPECT_EQ(fmt(lastAllowedDay(rule, "M", d("01-Jun-2010"), 2)), "17-Jun-2010");
    EXPECT_FALSE(penaltyLateness(rule, "M", d("17-Jun-2010"), d("01-Jun-2010"), 2));
    // An empty result means no penalty, whereas 0 means late with nothing counted yet. The first
    // late day gives 0, and the next one counts both days, 2.
    EXPECT_EQ(penaltyLateness(rule, "M", d("18-Jun-2010"), d("01-Jun-2010"), 2), 0);
    EXPECT_EQ(penaltyLateness(rule, "M", d("19-Jun-2010"), d("01-Jun-2010"), 2), 2);
    rule.penaltyFrom = QStringLiteral("d");
    // Now the count starts at the beginning of the period: 1 to 18 June, both included, is 18.
    EXPECT_EQ(penaltyLateness(rule, "M", d("18-Jun-2010"), d("01-Jun-2010"), 2), 18);
    // A pay mode in lower case has no allowed days: no penalty.
    EXPECT_FALSE(penaltyLateness(rule, "m", d("18-Jul-2010"), d("01-Jun-2010"), 2));

    PenaltyRule months;
    months.monthLimit = 1;
    months.penaltyFrom = QStringLiteral("D");
    months.rateMode = QStringLiteral("m");
    // Months are counted by the calendar months touched: 31 January to 1 February is two days but
    // 2 months.
    EXPECT_EQ(penaltyLateness(months, "M", d("01-Feb-2010"), d("31-Jan-2010"), 0), 2);
    months.rateMode = QStringLiteral("X");
    EXPECT_FALSE(penaltyLateness(months, "M", d("01-Feb-2010"), d("31-Jan-2010"), 0));

    PenaltyRule window = rule;
    window.exemptionFrom = QStringLiteral("15-Dec");
    window.exemptionTo = QStringLiteral("15-Jan");
    window.yearLimit = 1;
    // The exemption window crosses the year end, and both of its end days are exempt.
    EXPECT_FALSE(penaltyLateness(window, "Y", d("15-Dec-2010"), d("01-Apr-2010"), 0));
    EXPECT_FALSE(penaltyLateness(window, "Y", d("15-Jan-2011"), d("01-Apr-2010"), 0));
    EXPECT_TRUE(penaltyLateness(window, "Y", d("16-Jan-2011"), d("01-Apr-2010"), 0));
    // 10 January fits the window by day and month, but the window opens in the year the period
    // starts, on 15-Dec-2010, so this payment is still late.
    EXPECT_TRUE(penaltyLateness(window, "Y", d("10-Jan-2010"), d("01-Jan-2010"), 0));
}

TEST(PenaltyLateness, BandsUnitsAndCaps)
{
    const PenaltyBand percent{2, 0, 0, 0, 30};
    // 65 days in units of 30 are three started units, each 2 % of 1000, so 60.
    EXPECT_DOUBLE_EQ(penaltyOfBand(percent, 65, 1000), 60);
    PenaltyBand capped = percent;
    // 5 % of 1000 caps the 60 at 50; the flat cap would have given 10.
    capped.percentCeil = 5;
    capped.flatCeil = 10; // the percentage cap wins
    EXPECT_DOUBLE_EQ(penaltyOfBand(capped, 65, 1000), 50);
    // A unit length of 0 charges the band once, however long the delay.
    const PenaltyBand once{2, 0, 0, 0, 0};
    EXPECT_DOUBLE_EQ(penaltyOfBand(once, 65, 1000), 20);
    const PenaltyBand flat{0, 25, 0, 60, 30};
    // Three units of 25 make 75, capped at 60; 20 days are one started unit, 25.
    EXPECT_DOUBLE_EQ(penaltyOfBand(flat, 65, 1000), 60);
    EXPECT_DOUBLE_EQ(penaltyOfBand(flat, 20, 1000), 25);
    // An empty unit length is an error, unlike 0.
    EXPECT_THROW(penaltyOfBand(PenaltyBand{2, 0, 0, 0, std::nullopt}, 5, 100), TaxError);
}
