/*
 * Turns rule rows and vehicle data into tax amounts, and a payment date into a late penalty. The
 * main path is subPeriodAmount, which prices a slab, adds the extra rows through additionalAmount,
 * applies limits and the age band, and only then converts between tax modes. Both pricing steps
 * read vehicle figures through quantity and share one QuantityContext, so order matters: the seats
 * must be set before any rate is counted, and a trailer's quantity read before its sale amount is
 * used. For penalties, penaltyLateness builds on lastAllowedDay and yields the count that
 * penaltyOfBand prices. Rule values that a chosen branch needs but lacks raise TaxError.
 */
#include "taxengine/TaxArithmetic.h"

#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

#include <cmath>

namespace tax {

// Unwraps a nullable rule column at the point of use, so an empty column fails only when the
// branch taken depends on it. The column name goes into the error text to lead the user to the
// faulty rule.
double need(const Num &n, const char *column)
{
    if (!n)
        throw TaxError(QStringLiteral("The tax rule has no value in %1.").arg(QLatin1String(column)));
    return *n;
}

// Fixes the financial year first, then picks the part of it by comparing with the end of each
// part. For 15 February 2024, mode H and "L", y is 2023, the date lies after 30 September 2023,
// and the result is 31 March 2024.
QDate dateOfInterval(const QDate &date, const QString &interval, const QString &firstOrLast)
{
    const bool first = firstOrLast == QLatin1String("F");
    const int y = date.month() <= 3 ? date.year() - 1 : date.year(); // start year of the financial year
    auto pick = [first](const QDate &from, const QDate &to) { return first ? from : to; };
    if (interval == QLatin1String("Y"))
        return pick(QDate(y, 4, 1), QDate(y + 1, 3, 31));
    if (interval == QLatin1String("H")) {
        if (date <= QDate(y, 9, 30))
            return pick(QDate(y, 4, 1), QDate(y, 9, 30));
        return pick(QDate(y, 10, 1), QDate(y + 1, 3, 31));
    }
    if (interval == QLatin1String("Q")) {
        if (date <= QDate(y, 6, 30))
            return pick(QDate(y, 4, 1), QDate(y, 6, 30));
        if (date <= QDate(y, 9, 30))
            return pick(QDate(y, 7, 1), QDate(y, 9, 30));
        if (date <= QDate(y, 12, 31))
            return pick(QDate(y, 10, 1), QDate(y, 12, 31));
        // January to March belong to the calendar year after the financial year's start, hence y +
        // 1.
        return pick(QDate(y + 1, 1, 1), QDate(y + 1, 3, 31));
    }
    if (interval == QLatin1String("M")) {
        const QDate monthStart(date.year(), date.month(), 1);
        // Going to the next month's first day and back one gives the right month end for 28 to 31
        // days.
        return pick(monthStart, monthStart.addMonths(1).addDays(-1));
    }
    return {};
}

namespace {

// The categories in class-code order, fifty codes each; the last runs on.
const QStringList kCategories = {QStringLiteral("PV"), QStringLiteral("PS"), QStringLiteral("GD"),
                                 QStringLiteral("PG"), QStringLiteral("SP")};

} // namespace

QString vehicleCategory(qint64 classCode)
{
    if (classCode < 1)
        return {};
    // Subtracting 1 keeps the multiples of fifty in the lower category: 50 gives index 0 (PV), 51
    // gives index 1 (PS). From 201 on the index is held at the last entry, SP.
    return kCategories[std::min<qint64>((classCode - 1) / 50, kCategories.size() - 1)];
}

// Inverse of vehicleCategory, so both must change together if the list or the block size does. PS
// has index 1 and gives 51 to 100.
std::optional<std::pair<qint64, qint64>> categoryRange(const QString &category)
{
    const qsizetype i = kCategories.indexOf(category);
    if (i < 0)
        return std::nullopt;
    const qint64 last = i == kCategories.size() - 1 ? 2147483647 : qint64(i + 1) * 50;
    return std::make_pair(qint64(i) * 50 + 1, last);
}

int daysOfYear(const QDate &date)
{
    const int y = date.year();
    if (y % 100 == 0)
        return y % 400 == 0 ? 366 : 365;
    return y % 4 == 0 ? 366 : 365;
}

namespace {

// Periods of a mode in one financial year.
int periodsPerYear(const QString &mode)
{
    if (mode == QLatin1String("Y"))
        return 1;
    if (mode == QLatin1String("H"))
        return 2;
    if (mode == QLatin1String("Q"))
        return 4;
    if (mode == QLatin1String("M"))
        return 12;
    // Zero marks a mode without periods, including "O" and "L"; isPeriodicMode and rateAsOfMode
    // rely on it, and nextSubPeriod divides by this count only after ruling it out.
    return 0;
}

// Whole number of a value, in 64 bits: money and counts never wrap at 16 or
// 32 bits; only a value beyond what a double holds exactly is refused.
qint64 roundedWhole(double value)
{
    constexpr double kLimit = 9.0e15;
    // The finite check is needed because NaN compares false with both limits and would otherwise
    // reach the rounding. The limit also keeps the conversion back to double in ceiling and
    // floorWhole exact.
    if (!std::isfinite(value) || value >= kLimit || value <= -kLimit)
        throw TaxError(QStringLiteral("The amount %1 is out of range.").arg(value, 0, 'f', 2));
    return rt::roundHalfEven(value);
}

} // namespace

bool isPeriodicMode(const QString &mode)
{
    return periodsPerYear(mode) != 0;
}

double rateAsOfMode(double amount, const QString &wantMode, const QString &findMode)
{
    const int want = periodsPerYear(wantMode);
    const int find = periodsPerYear(findMode);
    if (want == 0 || find == 0)
        return 0;
    if (want == find)
        return amount;
    // A rate per 1/find of a year becomes a rate per 1/want of a year.
    if (find > want)
        return amount * (find / want);
    return amount / (want / find);
}

qint64 ceiling(double value)
{
    const qint64 n = roundedWhole(value);
    // Rounding may have gone below the value, so one is added back then: 2.5 rounds to 2 and
    // becomes 3, while 2.0 stays 2.
    return double(n) >= value ? n : n + 1;
}

qint64 floorWhole(double value)
{
    const qint64 n = roundedWhole(value);
    return double(n) <= value ? n : n - 1;
}

double vehicleAge(const QDate &regDate, const QDate &onDay)
{
    if (!regDate.isValid() || !onDay.isValid())
        return 0;
    // Dividing by 12.0 keeps the fraction: 30 months give 2.5 years.
    return rt::roundHalfEven(rt::monthsBetween(regDate, onDay) / 12.0, 1);
}

int subPeriodMonths(const QDate &start, const QDate &end)
{
    // The added 1 counts the starting month, so a period within one month is 1 and not 0, which
    // subPeriodAmount would take for "the whole range".
    return rt::monthsBetween(start, end) + 1;
}

// The end of a periodic sub-period is not cut at toDate and may lie after it; toDate is used only
// for modes without periods, which take the whole range at once. The returned mode can differ from
// the one asked for, so callers must read it from the result.
SubPeriod nextSubPeriod(const QDate &start, const QString &taxMode, const QDate &toDate, bool calendarQtr)
{
    if (!isPeriodicMode(taxMode))
        return {start, toDate, taxMode};
    if (!calendarQtr) {
        if (taxMode == QLatin1String("M"))
            return {start, start.addDays(30), taxMode}; // the running month is 30 days after the start
        const int months = 12 / periodsPerYear(taxMode);
        // One day is taken off so the next period can start on the following day: a quarter from
        // 10 May ends on 9 August.
        return {start, rt::addMonths(start, months).addDays(-1), taxMode};
    }
    const int m = start.month();
    const bool yearOrHalf = taxMode == QLatin1String("Y") || taxMode == QLatin1String("H");
    // Only the month is tested, not the day. April opens a period of all four modes, October all
    // but the year, January and July only quarters and months.
    const bool aligned =
        m == 4 || ((m == 1 || m == 7) && !yearOrHalf) || (m == 10 && taxMode != QLatin1String("Y"));
    if (aligned)
        return {start, dateOfInterval(start, taxMode, QStringLiteral("L")), taxMode};
    // Outside a boundary month the mode drops to "M". A quarterly run from 10 May gives 10 to 31
    // May, then June, both monthly, and from 1 July a full quarter to 30 September.
    return {start, dateOfInterval(start, QStringLiteral("M"), QStringLiteral("L")), QStringLiteral("M")};
}

QList<TrailerItem> parseTrailers(const QStringList &items)
{
    QList<TrailerItem> trailers;
    for (const QString &item : items) {
        const QStringList fields = item.split(QStringLiteral(">?<"));
        auto number = [&](int index) {
            bool ok = false;
            // A missing field leaves ok false, so an item with too few fields fails the same way
            // as one with text in it. Fields beyond the third are ignored.
            const double v = index < fields.size() ? fields[index].trimmed().toDouble(&ok) : 0;
            if (!ok)
                throw TaxError(
                    QStringLiteral("The attached trailer \"%1\" is not unladen weight, laden weight and "
                                   "sale amount.")
                        .arg(item));
            return v;
        };
        trailers.append({number(0), number(1), roundedWhole(number(2))});
    }
    return trailers;
}

// Besides returning a figure, codes -2, -3 and -4 overwrite context.trailerSaleAmt, which
// additionalAmount reads afterwards; the other codes leave it as it was.
double quantity(int code, int trailerPos, QuantityContext &context)
{
    const VehicleTaxData &v = context.vehicle;
    switch (code) {
    case -1:
        return double(context.trailers.size());
    case -2:
    case -3: {
        if (trailerPos < 1 || trailerPos > context.trailers.size()) {
            // Clearing the sale amount keeps a former trailer's value from being charged when
            // there is no trailer at this position.
            context.trailerSaleAmt = 0;
            return 0;
        }
        const TrailerItem &t = context.trailers[trailerPos - 1];
        context.trailerSaleAmt = t.saleAmt;
        return code == -2 ? t.unladenWt : t.ladenWt;
    }
    case -4: {
        // Each trailer is weighed with the vehicle on its own, not all together: a laden weight of
        // 10000 with trailers of 3000 and 5000 gives 15000. Without trailers the vehicle's own
        // weight stands.
        double largest = double(v.ladenWt);
        for (const TrailerItem &t : context.trailers)
            largest = std::max(largest, double(rt::roundHalfEven(double(v.ladenWt) + t.ladenWt)));
        context.trailerSaleAmt = context.trailers.isEmpty() ? 0 : context.trailers.last().saleAmt;
        return largest;
    }
    case 0:
        return context.seatsAfterDeduction;
    case 1:
        return double(v.unladenWt);
    case 2:
        return double(v.ladenWt);
    case 3:
        return v.hp;
    case 4:
        return v.cc;
    case 5:
        return double(v.saleAmt);
    case 6:
        return double(v.routeOneWay) * double(v.noOfTrips);
    case 7:
        return double(v.routeOneWay);
    case 8:
        return v.standing;
    case 9:
        return context.vehicleAge;
    case 10:
        return v.floorArea > 0 ? rt::roundHalfEven(v.floorArea + 0.05, 1) : 0.0;
    default:
        return 0; // a code without a quantity counts nothing
    }
}

namespace {

// The quantity a unit rate counts: only the vehicle's own codes 0 to 10.
double unitQuantity(int code, QuantityContext &context)
{
    // Shutting out the negative codes also means that counting units cannot change the trailer
    // sale amount of the row in hand.
    return code >= 0 && code <= 10 ? quantity(code, 0, context) : 0.0;
}

// FLAT_RATE times the units of quantity in steps of UNIT_NO; floor area counts in fractions.
double unitRate(double flatRate, double unitNo, const Num &unitOn, QuantityContext &context)
{
    const int code = int(need(unitOn, "UNIT_ON"));
    const double d = unitQuantity(code, context) / unitNo;
    return code == 10 ? flatRate * d : flatRate * double(ceiling(d));
}

} // namespace

double additionalAmount(const QList<TaxSlabAddRow> &rows, QuantityContext &context, double &rebatePercent)
{
    double total = 0;
    const int trailers = int(context.trailers.size());
    for (const TaxSlabAddRow &row : rows) {
        const int taxOn = int(need(row.taxOn, "TAX_ON"));
        const bool perTrailer = taxOn == -2 || taxOn == -3;
        // pos is the trailer to read next, and 0 marks the current pass as the last. Rows not tied
        // to trailers make one pass; the others make one per trailer, and each pass adds its own
        // amount.
        int pos = 1;
        while (true) {
            const double q = quantity(taxOn, pos, context);
            // An empty bound leaves that side open, and both bounds are inclusive.
            if ((row.lRange && q < *row.lRange) || (row.uRange && q > *row.uRange))
                break; // out of range: the trailers after this one are not looked at
            if (!perTrailer) {
                pos = 0;
            } else {
                if (trailers == 0)
                    break;
                // Moving on before the rate is worked out is harmless, because the context still
                // holds the sale amount of the trailer read at the top of the loop.
                ++pos;
                if (pos > trailers)
                    pos = 0;
            }

            double rate;
            if (gt(row.flatRate, 0) && gt(row.unitNo, 0))
                rate = unitRate(*row.flatRate, *row.unitNo, row.unitOn, context);
            else if (gt(row.flatRate, 0))
                rate = *row.flatRate;
            else if (eq(row.flatRate, -1))
                rate = double(context.trailerSaleAmt) * need(row.salePercent, "SALE_PERCENT") / 100;
            else if (eq(row.flatRate, -3)) {
                // This grows on each pass, so a rebate row tied to trailers adds its percentage
                // once for every trailer in range.
                rebatePercent += need(row.salePercent, "SALE_PERCENT");
                rate = 0;
            } else
                rate = double(context.vehicle.saleAmt) * need(row.salePercent, "SALE_PERCENT") / 100;

            const bool atLeastLower = row.lRange && q >= *row.lRange;
            qint64 blocks = 0;
            if (gt(row.noOfUnit, 0) && atLeastLower) {
                const double top = (row.uRange && q > *row.uRange) ? *row.uRange : q;
                // A lower bound above zero is itself the first counted unit, hence the 1. With
                // bound 1001, quantity 3000 and blocks of 1000 the span is 2000, giving 2 blocks;
                // with bound 0 the span is 3000, giving 3.
                const double span = *row.lRange > 0 ? top - *row.lRange + 1 : top - *row.lRange;
                blocks = ceiling(span / *row.noOfUnit);
            }
            // A block size of 0 charges the rate once. Without a lower bound the count stays 0 and
            // the row can add only its minimum tax.
            if (blocks == 0)
                blocks = eq(row.noOfUnit, 0) && atLeastLower ? 1 : 0;

            double amount = double(blocks) * rate;
            // The limits apply to each pass, not to the row's total. The minimum comes second, so
            // it prevails if it exceeds the maximum.
            if (gt(row.maxTax, 0) && amount > *row.maxTax)
                amount = *row.maxTax;
            if (gt(row.minTax, 0) && amount < *row.minTax)
                amount = *row.minTax;
            total += amount;
            if (pos == 0)
                break;
        }
    }
    return total;
}

SubPeriodAmounts subPeriodAmount(const TaxSlabRow &slab, const SubPeriodInput &input,
                                 QuantityContext &context)
{
    const VehicleTaxData &v = context.vehicle;
    // Must come before any rate, since quantity code 0 reads it. A deduction that would leave no
    // seats is not applied: 50 seats less 2 give 48, but 2 seats less 2 stay 2.
    context.seatsAfterDeduction =
        gt(slab.seatDeduct, 0) && *slab.seatDeduct < v.seat ? v.seat - int(*slab.seatDeduct) : v.seat;

    double a;
    if (gt(slab.flatRate, 0) && gt(slab.unitNo, 0))
        a = unitRate(*slab.flatRate, *slab.unitNo, slab.unitOn, context);
    else if (gt(slab.flatRate, 0))
        a = *slab.flatRate;
    else if (gt(slab.percentUpto, 0))
        a = *slab.percentUpto * need(slab.salePercent, "SALE_PERCENT") / 100;
    else
        a = double(v.saleAmt) * need(slab.salePercent, "SALE_PERCENT") / 100;

    // Starts from the slab's own percentage; the additional rows raise it, and it is applied only
    // to the final converted amount.
    double rebatePercent = slab.rebate;
    a += additionalAmount(input.addRows, context, rebatePercent);

    if (slab.maxTax > 0 && a > slab.maxTax)
        a = slab.maxTax;
    if (slab.minTax > 0 && a < slab.minTax)
        a = slab.minTax;

    if (context.vehicleAge > 0 && input.ageRow) {
        const TaxSlabAgeRow &age = *input.ageRow;
        double g = age.amtType == QLatin1String("%") ? need(age.amount, "AMOUNT") / 100 * a
                                                     : need(age.amount, "AMOUNT");
        // Both percentages refer to the amount before the age band. With 2000, a 50 % band and a
        // 10 % trailer share, the result is 1000 + 200 = 1200.
        if (!context.trailers.isEmpty())
            g += age.trAmtType == QLatin1String("%") ? need(age.trAmount, "TR_AMOUNT") / 100 * a
                                                     : need(age.trAmount, "TR_AMOUNT");
        a = g; // the age band replaces the amount
    }

    SubPeriodAmounts out;
    const QString &m = input.taxMode;
    const QString &s = slab.taxMode;
    const QLatin1String life("L"), once("O");
    if (m == life) {
        if (s != life)
            a = 0;
    } else if (m == once && s == once) {
        if (!v.regNo.isEmpty() && !v.firstTimeComming && input.oneTimeRule) {
            const double forNew = need(input.oneTimeRule->minTaxModeForNew, "MinTaxModeForNew");
            if (forNew == 0)
                throw TaxError(
                    QStringLiteral("The one-time rule of the class covers no period for a new vehicle."));
            // A one-time amount is priced for a new vehicle's periods and scaled to those of an
            // old one: 8000 with 10 periods for new and 5 for old gives 4000.
            a = a / forNew * need(input.oneTimeRule->minTaxModeForOld, "MinTaxModeForOld");
        }
    } else if (m == once) {
        if (input.oneTimeRule) {
            const OneTimeRule &rule = *input.oneTimeRule;
            a = rateAsOfMode(a, rule.taxMode, s);
            // Taken before the amount is multiplied up, so the penalty rests on its own number of
            // periods. A yearly 1200 under a yearly rule with 1 penalty period and 5 for old
            // vehicles gives a base of 1200 and an amount of 6000.
            out.penaltyBase = roundedWhole(a * need(rule.minTaxModeForPenalty, "MinTaxModeForPenalty"));
            if (!v.regNo.isEmpty())
                a = a * need(rule.minTaxModeForOld, "MinTaxModeForOld");
            else
                a = a * (need(rule.minTaxModeForNew, "MinTaxModeForNew") -
                         need(rule.taxModeDeductNew, "TaxModeDeductNew"));
        }
    } else if (s == once) {
        a = 0;
    } else if (input.months == 0) {
        a = rateAsOfMode(a, m, s);
    } else {
        // Going through the monthly rate lets a sub-period have any length: a yearly 1200 over 2
        // months is 100 * 2 = 200.
        a = rateAsOfMode(a, QStringLiteral("M"), s) * input.months;
    }

    if (rebatePercent > 0)
        out.rebate = rebatePercent / 100 * a;
    // Percentages are taken on the converted amount, each surcharge separately and not one on the
    // other. A "Rs." value is added as it stands, whatever the number of months; another type adds
    // nothing.
    auto surcharge = [&](double value, const QString &type) {
        if (value <= 0)
            return 0.0;
        if (type == QLatin1String("%"))
            return value / 100 * a;
        if (type == QLatin1String("Rs."))
            return value;
        return 0.0;
    };
    out.surcharge = surcharge(slab.surcharge1, slab.surType1) + surcharge(slab.surcharge2, slab.surType2);
    // Rebate and surcharge are returned beside the amount and are not worked into it.
    out.amount = a;
    return out;
}

QDate lastAllowedDay(const PenaltyRule &rule, const QString &payMode, const QDate &dueDate, qint64 graceDays)
{
    const Num *limit = nullptr;
    if (payMode == QLatin1String("M"))
        limit = &rule.monthLimit;
    else if (payMode == QLatin1String("Q"))
        limit = &rule.quarterLimit;
    else if (payMode == QLatin1String("H"))
        limit = &rule.halfYearLimit;
    else if (payMode == QLatin1String("Y"))
        limit = &rule.yearLimit;
    else if (payMode == QLatin1String("O") || payMode == QLatin1String("L"))
        limit = &rule.oneTimeLimit;
    // An unknown pay mode gives an invalid date, whereas a known mode with an empty limit column
    // throws.
    if (!limit)
        return {};
    // The due date is itself the first allowed day, hence the 1 taken off: 15 days from 1 April
    // with no grace end on 15 April.
    return dueDate.addDays(qint64(need(*limit, "LIMIT_PAY")) - 1 + graceDays);
}

std::optional<qint64> penaltyLateness(const PenaltyRule &rule, const QString &payMode,
                                      const QDate &paymentDate, const QDate &dueDate, qint64 graceDays)
{
    if (!rule.exemptionFrom.trimmed().isEmpty()) {
        // The rule stores day and month only, and the year comes from the due date, not from the
        // payment.
        const QString year = QStringLiteral("-%1").arg(dueDate.year());
        const auto first = rt::parseDate(rule.exemptionFrom.trimmed() + year);
        auto last = rt::parseDate(rule.exemptionTo.trimmed() + year);
        if (!first || !last)
            throw TaxError(
                QStringLiteral("The penalty rule %1 has an exemption window that is no day and month.")
                    .arg(rule.penaltyCode));
        // A window that runs over the new year ends in the next one: from 15 December to 15
        // January, with a due date in 2023, it closes on 15 January 2024.
        if (*last < *first)
            last = last->addYears(1);
        if (paymentDate >= *first && paymentDate <= *last)
            return std::nullopt;
    }
    const QDate lastAllowed = lastAllowedDay(rule, payMode, dueDate, graceDays);
    if (!lastAllowed.isValid() || paymentDate <= lastAllowed)
        return std::nullopt;
    // With "D" the count reaches back to the due date once the payment is late; otherwise the
    // allowed days are left out of it.
    const QDate start =
        rule.penaltyFrom.trimmed().toUpper() == QLatin1String("D") ? dueDate : lastAllowed.addDays(1);
    const QString rateMode = rule.rateMode.trimmed().toUpper();
    qint64 count;
    if (rateMode == QLatin1String("M"))
        count = rt::monthsBetween(start, paymentDate);
    else if (rateMode == QLatin1String("D"))
        count = rt::daysBetween(start, paymentDate);
    else
        return std::nullopt;
    // Counts the started unit too. With a start on 16 April, a payment on 20 April is 4 days after
    // it and counts 5; a payment on the start day itself keeps the plain difference.
    if (paymentDate > start)
        ++count;
    return count;
}

double penaltyOfBand(const PenaltyBand &band, qint64 count, double amount)
{
    const double unitValue = need(band.unitValue, "UNIT_VALUE");
    // A unit of 0 charges the rate once, however late the payment. Otherwise started units count
    // in full: 10 days in units of 7 are 2 units.
    const double units = unitValue == 0 ? 1.0 : double(ceiling(double(count) / unitValue));
    const double rate =
        gt(band.percentRate, 0) ? *band.percentRate / 100 * amount : need(band.flatRate, "FLAT_RATE");
    double penalty = units * rate;
    if (gt(band.percentCeil, 0) || gt(band.flatCeil, 0)) {
        // A percentage ceiling takes precedence over a flat one. On 1000, 2 units at 2 % make 40,
        // which a 3 % ceiling cuts to 30.
        const double cap = gt(band.percentCeil, 0) ? *band.percentCeil * amount / 100 : *band.flatCeil;
        if (penalty > cap)
            penalty = cap;
    }
    return penalty;
}

} // namespace tax
