#pragma once

#include "taxengine/TaxTypes.h"

#include <QList>

#include <utility>

// The arithmetic of the road tax, free of the database: period boundaries of
// the financial year, mode conversion and rounding, the quantities a rate is
// counted on, the amount of a slab for one sub-period and the late-payment
// penalty of one band. The rule rows come in as values.
namespace tax {

// First ("F") or last (any other flag) day of the period of mode "Y", "H", "Q"
// or "M" that holds the date; the financial year starts on 1 April. Any other
// mode gives an invalid date.
QDate dateOfInterval(const QDate &date, const QString &interval, const QString &firstOrLast);

// "PV", "PS", "GD", "PG", "SP" by class code; empty for 0 and below.
QString vehicleCategory(qint64 classCode);
// The class codes of a category, first and last ("SP" runs to the largest
// 32-bit code); no value for another text.
std::optional<std::pair<qint64, qint64>> categoryRange(const QString &category);

// Days of the calendar year of the date.
int daysOfYear(const QDate &date);

// True for the modes of whole periods of the year: "Y", "H", "Q", "M".
bool isPeriodicMode(const QString &mode);

// A rate per period of findMode as a rate per period of wantMode (Y/H/Q/M); 0
// when either is not one of the four.
double rateAsOfMode(double amount, const QString &wantMode, const QString &findMode);

// Least whole number not below the value / greatest not above it, found from
// the half-to-even rounding of the value, in 64 bits (TaxError past 9e15).
qint64 ceiling(double value);
qint64 floorWhole(double value);

// Age in years, one decimal (half to even), from the whole calendar months
// between the registration date and the day; 0 when either is no date.
double vehicleAge(const QDate &regDate, const QDate &onDay);

// Months of a sub-period for the rate conversion: calendar months from start
// to end, both counted.
int subPeriodMonths(const QDate &start, const QDate &end);

// One sub-period of the tax amount's cutting.
struct SubPeriod
{
    QDate start;
    QDate end;
    QString mode;
};
// The sub-period that starts on the day: running periods, or, with calendar
// quarters, single months up to the next boundary of the mode's period.
SubPeriod nextSubPeriod(const QDate &start, const QString &taxMode, const QDate &toDate, bool calendarQtr);

// Parses the attached-trailer items; an item whose fields are no numbers fails.
QList<TrailerItem> parseTrailers(const QStringList &items);

// State of one slab amount computation that the quantities read and update.
struct QuantityContext
{
    const VehicleTaxData &vehicle;
    QList<TrailerItem> trailers;
    int seatsAfterDeduction = 0;
    double vehicleAge = 0;
    qint64 trailerSaleAmt = 0; // kept through the call
};

// The quantity of a criterion code; trailerPos (1-based) names the trailer in
// hand for codes -2 and -3. A code without a quantity gives 0.
double quantity(int code, int trailerPos, QuantityContext &context);

// The amount the additional sub-slabs add; rebate rows raise rebatePercent.
double additionalAmount(const QList<TaxSlabAddRow> &rows, QuantityContext &context, double &rebatePercent);

// What the amount of one sub-period needs beyond the slab row.
struct SubPeriodInput
{
    QString taxMode;              // the payment's mode
    int months = 0;               // 0: the sub-period is the whole range
    QList<TaxSlabAddRow> addRows; // in ADD_CODE order
    std::optional<TaxSlabAgeRow> ageRow;
    std::optional<OneTimeRule> oneTimeRule;
};

// Amounts of one sub-period.
struct SubPeriodAmounts
{
    double amount = 0;
    double rebate = 0;
    double surcharge = 0;
    qint64 penaltyBase = 0;
};

SubPeriodAmounts subPeriodAmount(const TaxSlabRow &slab, const SubPeriodInput &input,
                                 QuantityContext &context);

// Lateness of a payment under a rule: the count in the rule's unit, or no
// value when the payment attracts no penalty (inside the yearly window, on or
// before the last allowed day, an unknown rate mode or pay mode).
std::optional<qint64> penaltyLateness(const PenaltyRule &rule, const QString &payMode,
                                      const QDate &paymentDate, const QDate &dueDate, qint64 graceDays);

// The last day a period may be paid without penalty (invalid for a pay mode
// that has no allowed-days column).
QDate lastAllowedDay(const PenaltyRule &rule, const QString &payMode, const QDate &dueDate, qint64 graceDays);

// The penalty of a band for a lateness count on an amount, capped, unrounded.
double penaltyOfBand(const PenaltyBand &band, qint64 count, double amount);

} // namespace tax
