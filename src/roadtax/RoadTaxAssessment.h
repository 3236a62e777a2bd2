#pragma once

#include "platform/db/Recordset.h"
#include "taxengine/TaxLedgerRecords.h"
#include "taxengine/TaxTexts.h"
#include "taxengine/TaxTypes.h"

#include <QDate>
#include <QList>
#include <QString>
#include <algorithm>
#include <array>

class ClsTaxSlab;

// The road tax counter's model of one vehicle's assessment: the periods due,
// the four tax heads and the two fees, their totals, and the lines a
// collection hands to the ledger. Widget-free, so that the counter and its
// tests share every rule.
namespace roadtax {

// Purposes of the four tax rows, in the grid's order, and of the two fees.
inline constexpr std::array<int, 4> kRowPurposes{58, 59, 97, 98};
inline constexpr int kSpecialFee = 83;
inline constexpr int kServiceFee = 99;

// Periods of a mode ("Y", "Q", "M") from one date to another: at least 1;
// 0 for any other mode. "M" counts 30 days, not a calendar month.
int countPeriods(const QDate &from, const QDate &to, const QString &mode);

// The periods due from a from date up to the period that holds the payment
// date (at least start), running periods or financial-year ones (calendar),
// and the end of the last of them.
struct PeriodsDue
{
    int periods = 1;
    QDate lastEnd;
};
PeriodsDue periodsDue(const QDate &from, const QDate &payment, const QString &mode, bool calendar,
                      int start = 1);

// The tax criteria of a paid line (RD_TAXPAID.OTHER_CRITERIA), read and
// written by the ledger's one parser and builder.
using tax::formatOtherCriteria;
using tax::OtherCriteria;
using tax::parseOtherCriteria;

// Where the criterion fields of the particulars stand: the eight text fields
// four to a row, then the four list fields two to a row, the lists always
// beginning a row of their own; a field whose flag is not set takes no place.
// Rows count from 0 below the fixed particulars.
struct FieldPlace
{
    bool shown = false;
    int row = 0;
    int column = 0; // from 0
};
inline constexpr int kCriterionTextFields = 8;
inline constexpr int kCriterionListFields = 4;
std::array<FieldPlace, kCriterionTextFields + kCriterionListFields>
placeCriterionFields(const std::array<bool, kCriterionTextFields + kCriterionListFields> &flags);

// A class parameter flag: "Y" in any case counts; the other-criteria flag
// alone must be exactly "Y".
bool flagSet(const QString &flag, bool exact = false);

// One row of the tax grid.
struct TaxRow
{
    int purCd = 58;
    bool ticked = true;
    double adjustment = 0; // +Prv.Difference (an excess set off is negative)
    double amount = 0;
    double exempted = 0;
    double rebate = 0;
    double surcharge = 0;
    double fine = 0;
    // The first day the head is charged from, when it is not the
    // assessment's: a head already paid beyond that day runs on from the day
    // after its own payment.
    QDate from{};
    // The last day the head is charged to, when it is not the assessment's:
    // a head collected alone runs over its own periods.
    QDate upto{};
    // The rebate is taken off, as the ledger stores it.
    double total() const { return adjustment + amount - exempted - rebate + surcharge + fine; }
    void clearAmounts() { amount = exempted = rebate = surcharge = fine = 0; }
};

// What the counter asks for: the vehicle's data for the engine, the mode,
// the period start, the payment date and which heads apply.
struct AssessmentRequest
{
    tax::VehicleTaxData vehicle; // vehicle.regNo empty for a vehicle not found
    QString regNo;               // the number the heads other than 058 are asked for
    QString mode;                // "Y", "Q", "M", "O", "L"
    QDate from{};
    QDate payment;
    bool calendarPeriods = false;
    int periods = 0; // 0: the periods due up to the payment date
    bool transport = false;
    // The road tax's row is ticked. Unticked, the heads that the vehicle
    // owes from a day before the road tax's from (regNo's own paid-up day
    // of each is behind) are collected alone, each from its own first day
    // owed over its own periods up to the one that holds the payment date,
    // and nothing else is charged.
    bool roadTax = true;
    // The additional tax applies to the vehicle (its option is neither "E"
    // nor "N") and its row is ticked; it is charged with periodic tax only.
    bool addlTax = true;
    bool specialTax = false;
    bool dealerTax = false;
    // Full-year rebate (TAX_PARAMETER 4): its type text and amount.
    QString rebateType;
    double rebateAmount = 0;
};

// Days of a head that no rule prices (no class parameters or tax slab in
// force, no officer's order): the counter asks nothing for them and clears
// none of them. to is the end of the period the head was asked for, invalid
// for a one-time or life-time tax, which has none.
struct UnpricedDays
{
    int purCd = 58;
    QDate from{};
    QDate to{};
    bool operator==(const UnpricedDays &) const = default;
};

// The heads of a period: amounts, the period charged, the manual-order remark.
struct Assessment
{
    std::array<TaxRow, 4> rows{TaxRow{58}, TaxRow{59}, TaxRow{97}, TaxRow{98}};
    double specialFee = 0;
    int periods = 1;
    QDate from{};
    QDate upto;           // the end of the last period charged; invalid for none
    QString remark;       // an officer's manual order of the road tax
    QString addlRemark;   // an officer's manual order of the additional tax
    bool balance = false; // an earlier balance, not a period
    // The days the heads were asked for that no rule prices. The period
    // charged ends before the first of them (the whole periods priced
    // before it); a head priced for none of its days is charged nothing.
    QList<UnpricedDays> unpriced;
    // An open balance of freed days the rules in force do not price whole:
    // why it is not collected (freedDaysUnpriced).
    QString balanceUnpriced;
    // Whether an exemption takes something off one of the heads.
    bool exempted() const
    {
        return std::ranges::any_of(rows, [](const TaxRow &row) { return row.exempted > 0; });
    }
};

// What the counter says of the days no rule prices: which head, from which
// day to which, that they are not collected now, and the screen where a
// tax slab (or a class's parameters, where none are in force that day)
// prices them. classText names the vehicle's class. Empty when every day is
// priced.
QString unpricedNote(const Assessment &assessment, const QString &regNo, int vhClass,
                     const QString &classText);

// Whether the additional tax is charged with a payment in this mode: a
// one-time or life-time road tax carries none (TaxHeads::chargesAdditionalTax).
bool chargesAdditionalTax(const QString &mode);

// A head other than the road tax that the vehicle owes from a day before the
// road tax's next period starts: its own paid-up day is behind, the counter
// charges it (TaxHeads::charged) and no exemption of the head covers the days
// between (TaxPaidUpTo::exemptionCovers).
// The counter lets the cashier collect such heads alone, each from its first
// day owed, without buying a further period of the road tax.
struct HeadBehind
{
    int purCd = 0;
    QDate owedFrom;
};
QList<HeadBehind> headsBehind(const QString &regNo, const QDate &roadFrom);

// The red caption under the grid that names the officer's manual orders of
// the road tax and the additional tax; empty when neither was ordered.
QString manualOrderCaption(const QString &roadRemark, const QString &addlRemark);

// The mode a payment from the day from is collected in: a private vehicle
// (class 7 and above) registered more than ten years before pays yearly;
// any other in its own tax option's mode (its first letter).
QString defaultMode(int vhClass, bool transport, const QDate &registered, const QDate &from,
                    const QString &taxOpt);

// Sets what the office's parameters decide of a request: whether the
// vehicle's class counts its periods by the calendar (its parameters of the
// request's from day) and, for a transport vehicle, the full-year rebate.
// Answers the class's parameters it read (none when the class has none on
// that day). request.vehicle.vchCode, from and transport are read.
db::Recordset applyOfficeParameters(ClsTaxSlab &engine, AssessmentRequest &request);

// Computes the heads through the engine. One rule, at the look-up and at
// every recomputation alike: the amount and the period end are the engine's
// answer for the mode and the number of periods. The heads other than the
// road tax are charged from the day after the vehicle has paid each of them
// up to, when that falls inside the period (the collection books no day of a
// head twice), and not at all when the head is paid for the whole period.
// With the road tax unticked (request.roadTax false), only the heads behind
// it are charged, each over its own periods (TaxRow::from and upto).
// Throws tax::TaxError or db::DbError when the engine cannot compute.
Assessment assess(ClsTaxSlab &engine, const AssessmentRequest &request);

// The vehicle's open balance as the counter collects it: the rows of the
// oldest open period only, each purpose's rows of that period added up into
// its row's earlier difference (the tax) and penalty (the fine). Answers
// whether any row of a tax purpose was loaded; a balance without one leaves
// the rows empty. A balance of freed days is reckoned, with its fine, to the
// day it is paid (today, or the day another office's receipt bears).
bool loadOpenBalance(ClsTaxSlab &engine, const QString &regNo, Assessment &assessment, const QDate &day);

// Why an open balance of freed days (a TAX_BALANCE row) is not collected on
// the day: the rules in force leave some of its days unpriced (or cannot
// price them without what a screen records), named with the screen that
// lifts it. A balance is collected whole or not at all. Empty for any other
// balance, and for one whose days are all priced.
QString freedDaysUnpriced(ClsTaxSlab &engine, const db::Recordset &balance, const QDate &day);

// The vehicle's open road-tax excess, all its rows together.
double openExcess(ClsTaxSlab &engine, const QString &regNo);

// The day the vehicle's road tax is cleared up to, from which its next
// period runs, read as the collection reads it before it books that period:
// a one-time payment's term ends it, not the thirty days it is stored with; a
// life-time payment of a vehicle still on life-time tax never ends
// (TaxPaidUpTo::lifeTime()), one of a vehicle since put on another option
// ends where it is stored. Invalid when the vehicle never cleared its road tax.
QDate clearedUpTo(const QString &regNo);

// Whether a tax mode counts its periods (yearly, quarterly, monthly); the
// one-time and life-time taxes and a balance are one period.
inline bool countsPeriods(const QString &mode)
{
    return mode == QLatin1String("Y") || mode == QLatin1String("Q") || mode == QLatin1String("M");
}

// Classes whose new registration pays its road tax on the sale amount: the
// road-tax row becomes sale x 1.2 x 5% / 52 a period, keeping its penalty,
// and the other heads and the special fee nothing. The tax it replaces leaves
// nothing behind: no exemption, rebate, surcharge or earlier difference, so
// each row's total is its amount and penalty. False (nothing changed) for
// any other class and for a sale amount of 0.
bool paysOnSaleAmount(int vhClass);
bool applySaleAmountTax(Assessment &assessment, int vhClass, qint64 saleAmount, double periods);

// The full-year rebate of a head: (amount - exempted) x amount% when the
// parameter's type is "%" and the head has no penalty; never negative.
double fullYearRebate(const TaxRow &row, const QString &type, double amount);

// Rows, special fee and service fee added up.
double netTotal(const std::array<TaxRow, 4> &rows, double specialFee, double serviceFee);

// The lines of one vehicle's collection, in the ledger's order: each tax row
// whose total is above 0, then the special and the service fee. cash is
// spread over the lines in that order; an excess set off is marked on the
// road tax line.
struct CollectionRequest
{
    QString regNo;
    QString mode;
    Assessment assessment;
    double serviceFee = 0;
    bool excessSetOff = false;
    QString otherCriteria;
    double cash = 0;
    double excess = 0; // what the instruments pay above the dues: on the first tax line
};
QList<tax::CollectionLine> collectionLines(const CollectionRequest &request);
// Puts what the instruments pay above the dues on the first tax line (a fee
// row has no place for it); false when the lines hold no tax line.
bool placeExcess(QList<tax::CollectionLine> &lines, double excess);

// The payment section's figures for a kind ("C" cash, an instrument kind or
// "O" another office), the net total of the vehicle on screen, the total of
// the instruments and what the vehicles waiting for the same instruments
// already take from them. cash is what is still to be paid in cash.
// Another office's receipt pays the tax only: the fees of the net total
// (`fees`, the special and service fee) are this counter's, in cash, whatever
// that office's amount; a tax above it (`shortfall`) is not taken here at
// all, since the collection is refused.
struct PaymentFigures
{
    double utilised = 0;
    double remaining = 0;
    double cash = 0;
    double shortfall = 0;
};
PaymentFigures paymentBalance(const QString &kind, double net, double total, double earlier, double fees = 0);

// The age of an instrument in calendar months, the days left out.
int instrumentAgeMonths(const QDate &dated, const QDate &today);
// An instrument more than six calendar months old is refused.
inline constexpr int kInstrumentMonths = 6;

// What the buffer list shows of one waiting vehicle: its road tax (every
// line but the special tax, fees included, since the instruments pay them
// too) and its special road tax (097), each with its penalty.
struct BufferedSummary
{
    QString regNo;
    double roadTotal = 0;
    double roadFine = 0;
    double specialTotal = 0;
    double specialFine = 0;
    double total() const { return roadTotal + specialTotal; }
};
BufferedSummary summarise(const QList<tax::CollectionLine> &lines);

} // namespace roadtax
