#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>

#include <vector>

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

// The latest day the vehicle of regnExpr has paid its road tax up to, by its
// clearances or by its road-tax lines, whichever reaches further, as a
// correlated subquery that binds no value; NULL when it has neither.
QString latestPaid(const QString &regnExpr, const Vehicle &vehicle);

// The condition, in SQL, that the vehicle of regnExpr owes road tax for one
// of the days after paidUptoExpr (its paid-up day, NULL for none) up to and
// including the day, its exemptions (TAX_EXEM) honoured as exemptedThrough
// honours them: some day of them is covered by none of its exemptions,
// exemptions that follow one another without a gap covering their days
// together. A vehicle with no paid-up day owes unless the day itself is
// exempted. For a vehicle whose paid-up day is before the day (the caller
// judges that, and the tax option 'E'); paidUptoExpr binds no value. The
// values it binds are appended to values.
QString owesThrough(const QString &regnExpr, const QString &paidUptoExpr, const QDate &day,
                    QVariantList &values);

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

// The refusal of a period of tax of one purpose that starts on the day from,
// the one judge every writer that books a period of tax asks inside its
// transaction: alreadyPaidRefusal's first; then, for road tax (58), a period
// that starts after the first day the vehicle owes, which would leave the
// days between unpaid. The first day owed is the day after the paid-up day
// (a new start after a conversion or alteration included), past the days its
// exemptions cover (firstDayOwed). A later start is refused only when some
// day before it is owed: a period after an exemption, or the next period
// taken in advance, starts where the vehicle owes. "" when the period may be
// booked; a vehicle with no paid-up day yet (never cleared) is not judged
// here.
QString periodStartRefusal(const QString &clearTable, const QString &regnNo, int purCd, const QDate &from);

// The latest day the vehicle's road-tax lines pay for; invalid when it has none.
QDate ofTaxLines(const QString &regnNo);

// The latest day the road-tax lines of one receipt pay for, read as
// ofTaxLines() reads a vehicle's (a one-time payment to the end of its
// years); invalid when the receipt has none.
QDate ofReceipt(const QString &rcptNo);

// One exemption of a vehicle's road tax, from its first day to its last. An
// exemption entered without an end runs until it is cleared (to its
// clearance day when the clearance set no end either); while it stands its
// end is invalid: it runs on.
struct Exemption
{
    QDate from;
    QDate end;
};

// The vehicle's exemptions, as the tax computation and every reader that
// judges tax paid read them (cleared ones too, with the end they were given).
// Throws db::DbError.
std::vector<Exemption> exemptionsOf(const QString &regnNo);

// The days from first to last (both counted) that one of the exemptions
// covers, each day once however many cover it.
qint64 exemptedDays(const std::vector<Exemption> &exemptions, const QDate &first, const QDate &last);

// The first day from first to last that no exemption covers; invalid when
// every one of them is exempted.
QDate firstDayOwed(const std::vector<Exemption> &exemptions, const QDate &first, const QDate &last);

// Whether the vehicle owes no road tax for the days after paidUpto up to and
// including the day, its exemptions honoured as the tax computation honours
// them: exempted by its tax option ('E'), or every one of those days
// exempted. A vehicle with no paid-up day (invalid paidUpto) needs the day
// itself exempted. The one reading every judge of tax paid uses for
// exemptions.
bool exemptedThrough(const QString &regnNo, const QDate &paidUpto, const QDate &day);

// exemptedThrough() without the tax option, for a caller that has read the
// vehicle's option already: every day after paidUpto up to the day exempted
// by its exemptions.
bool exemptionsCover(const QString &regnNo, const QDate &paidUpto, const QDate &day);

// The day as a report or certificate shows it: "Life Time" for the vehicle's
// life, "dd-mmm-yyyy" otherwise, the empty text for none.
QString shown(const QDate &day);

} // namespace TaxPaidUpTo
