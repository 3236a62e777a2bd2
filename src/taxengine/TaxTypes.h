#pragma once

#include "platform/runtime/Error.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

// The typed values of the road tax computation: what a counter hands to it,
// the rows of the rule base it works from and what it answers.
namespace tax {

// A computation that cannot be completed (a NULL in a rate column, a field
// that is no number, an amount too wide for its answer field). Never read as
// "no tax due": callers show the description.
class TaxError : public qv::Error
{
public:
    explicit TaxError(const QString &description) : qv::Error(description) {}
};

// A collection the ledger refuses because it would book money twice or settle
// what it was not paid (an instrument or another office's receipt already
// used, a period already cleared, a balance no longer open, a vehicle waiting
// at another counter). The description is the cashier's message.
class LedgerRefusal : public TaxError
{
public:
    explicit LedgerRefusal(const QString &message) : TaxError(message) {}
};

// The vehicle and purpose as the counter describes them: the inputs that the
// tax amount hands on unchanged to the slab amount computation.
struct VehicleTaxData
{
    QString regNo;                // empty for a vehicle not yet registered
    QDate regDate;                // may be invalid: the vehicle age is then 0
    QString pvtComm;              // slab vehicle type " 1" / " 2"
    int taxType = 58;             // purpose: 58, 59, 97, 98, 83
    int vchCode = 0;              // vehicle class
    QStringList attachedTrailers; // "unladen>?<laden>?<sale amount" per trailer
    // The codes of the criteria chosen from lists, as the office stores them
    // (letters or digits; tax::criterionCode): "" for none.
    QString owner;
    QString body;
    int seat = 0;
    int standing = 0;
    qint64 unladenWt = 0;
    qint64 ladenWt = 0;
    double hp = 0;
    double cc = 0;
    qint64 saleAmt = 0;
    double floorArea = 0;
    int otherCriteria = 0;
    QString permitType;
    QString serviceType;
    QString routeClass;
    qint64 routeOneWay = 0;
    qint64 noOfTrips = 0;
    QString domain;
    QString fuel;
    QString owCatg;
    bool firstTimeComming = false;
};

// The inputs of the tax amount over a period: the tax mode, payment date,
// period and vehicle age, besides the vehicle's data.
struct TaxAmtRequest
{
    QString taxMode; // "Y", "H", "Q", "M", or another mode such as "L" / "O"
    QDate paymentDate;
    QDate frDate;
    QDate toDate;
    double vchAge = 0; // carried for the counters; the computation takes the age from regDate
    VehicleTaxData vehicle;
    // Where valid, only the days from chargedFrom to chargedUpto are
    // charged: the other days of each sub-period are taken off as an
    // exemption's days are (their share of its tax, rebate and surcharge),
    // and its fine runs from its first day charged. The tax of some days
    // of a vehicle's own periods (those an exemption cleared to an earlier
    // end frees), reckoned in the periods the vehicle paid by.
    QDate chargedFrom;
    QDate chargedUpto;
};

// The inputs of the slab amount of one range.
struct SlabAmtRequest
{
    QString taxMode;
    QDate frDate;
    QDate toDate;
    QString newOldVch = QStringLiteral("N"); // matched with the slab's NEW_OLD
    VehicleTaxData vehicle;
};

// The five amounts of the slab amount text.
struct SlabAmounts
{
    double tax = 0;
    double exempted = 0;
    double penaltyBase = 0;
    double rebate = 0;
    double surcharge = 0;
    // The first day of the range no slab prices (no class parameters or no
    // slab in force that day): the walk stops there and charges nothing
    // after it. Invalid when every day of the range is priced.
    QDate unpricedFrom{};
};

// The answer of the tax amount over a period. An empty period has no end date.
struct TaxAmount
{
    qint64 amount1 = 0;
    qint64 amount2 = 0;
    qint64 tax = 0;
    qint64 exempted = 0;
    qint64 penalty = 0;
    qint64 rebate = 0;
    qint64 surcharge = 0;
    QDate endDate;
    QString remark;
    // The first day of the period that no rule prices (no manual order, and
    // no class parameters or slab in force that day), and the end of the last
    // whole sub-period priced before it (invalid when the first is not). A
    // collection clears only the days before that day: the periods up to
    // pricedTo. unpricedFrom is invalid when every day is priced.
    QDate unpricedFrom{};
    QDate pricedTo{};
};

// A number column that may be NULL. A NULL compares false and fails arithmetic.
using Num = std::optional<double>;
inline bool gt(const Num &n, double v)
{
    return n && *n > v;
}
inline bool eq(const Num &n, double v)
{
    return n && *n == v;
}
// The value of a column that arithmetic needs.
double need(const Num &n, const char *column);

// The columns of a chosen TAX_SLAB row the amount is computed from.
struct TaxSlabRow
{
    int slabCode = 0;
    QString taxMode;
    std::optional<QDate> dateTo;
    double maxTax = 0;
    double minTax = 0;
    double rebate = 0;
    double surcharge1 = 0;
    double surcharge2 = 0;
    QString surType1;
    QString surType2;
    Num seatDeduct;
    Num flatRate;
    Num unitNo;
    Num unitOn;
    Num percentUpto;
    Num salePercent;
};

// One additional sub-slab (TAX_SLAB_ADD).
struct TaxSlabAddRow
{
    Num taxOn, lRange, uRange, noOfUnit, salePercent, flatRate, unitOn, unitNo, minTax, maxTax;
};

// The age band that holds the vehicle's age (TAX_SLAB_AGE).
struct TaxSlabAgeRow
{
    QString amtType;
    Num amount;
    QString trAmtType;
    Num trAmount;
};

// The one-time rules of a class (TAX_OTT).
struct OneTimeRule
{
    QString taxMode;
    Num minTaxModeForNew, minTaxModeForOld, taxModeDeductNew, minTaxModeForPenalty;
};

// One trailer of the attached-trailer collection.
struct TrailerItem
{
    double unladenWt = 0;
    double ladenWt = 0;
    qint64 saleAmt = 0;
};

// A penalty rule (PENALTY_SLAB_PARAM) and a band of it (PENALTY_SLAB).
struct PenaltyRule
{
    int penaltyCode = 0;
    Num monthLimit, quarterLimit, halfYearLimit, yearLimit, oneTimeLimit;
    QString exemptionFrom; // "dd-mmm", empty for no window
    QString exemptionTo;
    QString penaltyFrom;
    QString rateMode;
};

struct PenaltyBand
{
    Num percentRate, flatRate, percentCeil, flatCeil, unitValue;
};

} // namespace tax
