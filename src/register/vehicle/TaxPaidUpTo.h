#pragma once

#include <QDate>
#include <QString>

// Up to which day a vehicle's road tax is paid, read from its clearances (or
// its tax lines) as every reader that judges it must read them. A periodic
// payment pays up to the end of the period it cleared. A life-time or
// one-time payment is stored with a period of thirty days from its start, so
// its stored end is not the day its tax runs out: a life-time payment pays
// for the vehicle's life, a one-time payment for the years its class's
// one-time tax covers (its stored end when the class names no years).
namespace TaxPaidUpTo {

// The day that stands for "for the vehicle's whole life".
QDate lifeTime();

// The vehicle a reading is for, as SQL expressions: its class and its
// current tax option. A life-time payment pays for the vehicle's life while
// the vehicle stays on life-time tax; a vehicle since put on another option
// owes that option's tax from the end its payment is stored with, as the
// road-tax counter charges it.
struct Vehicle
{
    QString classExpr;
    QString optionExpr;
};

// The vehicle whose number regnExpr gives, as the road-tax counter serves
// it: its register row (OWNER) or, for a vehicle known only for its tax, its
// tax particulars (TAX_OWNER).
Vehicle registered(const QString &regnExpr);

// The last day one ledger row pays for, as an SQL expression over its mode,
// first and last day columns.
QString rowEnd(const QString &modeColumn, const QString &fromColumn, const QString &toColumn,
               const Vehicle &vehicle);
// The same over a clearance row (TAX_CLEAR aliased c) and over a road-tax
// line (RD_TAX aliased t).
QString clearanceEnd(const Vehicle &vehicle);
QString taxLineEnd(const Vehicle &vehicle);

// The latest day the vehicle of regnExpr has cleared its road tax up to, as a
// correlated subquery over TAX_CLEAR (aliased c); NULL when it has no
// clearance. With below, only clearances ending before the bound value count.
QString latestClearance(const QString &regnExpr, const Vehicle &vehicle, bool below = false);

// The latest day the road-tax lines (RD_TAX, aliased t) of the vehicle of
// regnExpr pay for, as a correlated subquery; NULL when it has none.
QString latestTaxLine(const QString &regnExpr, const Vehicle &vehicle);

// The day the vehicle's road tax is cleared up to; invalid when it has none.
QDate of(const QString &regnNo);

// The day the vehicle has cleared the tax of one purpose up to, read from
// the clearances of that purpose in clearTable (TAX_CLEAR for road tax, its
// twin ATAX_CLEAR for the other tax purposes) as of() reads road tax;
// invalid when it has none.
QDate ofPurpose(const QString &clearTable, const QString &regnNo, int purCd);

// The refusal of a tax of one purpose charged from the day from that the
// vehicle has paid already (its clearances read as ofPurpose reads them),
// whoever collected it: "" when from is after the paid-up day or none is
// paid. Every writer that books a period of tax asks it.
QString alreadyPaidRefusal(const QString &clearTable, const QString &regnNo, int purCd, const QDate &from);

// The latest day the vehicle's road-tax lines pay for; invalid when it has none.
QDate ofTaxLines(const QString &regnNo);

// The latest day the road-tax lines of one receipt pay for, read as
// ofTaxLines() reads a vehicle's (a one-time payment to the end of its
// years); invalid when the receipt has none.
QDate ofReceipt(const QString &rcptNo);

// Whether an exemption of the vehicle's road tax stands on the day: one that
// began on or before it and has not ended before it. An exemption entered
// without an end runs until it is cleared, to its clearance day when the
// clearance set no end either, as the tax computation leaves its months out.
// Such a vehicle owes no road tax that day.
bool exemptedOn(const QString &regnNo, const QDate &day);

// The day as a report or certificate shows it: "Life Time" for the vehicle's
// life, "dd-mmm-yyyy" otherwise, the empty text for none.
QString shown(const QDate &day);

} // namespace TaxPaidUpTo
