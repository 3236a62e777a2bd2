#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>

#include <optional>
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

// The class a tax line (RD_TAX, or a table of its columns, aliased alias)
// was paid under, as an SQL expression: the class the vehicle left at the
// conversion or alteration that moved the line's clearance to history, or
// the vehicle's class now (classNow; by default read from its register row
// or tax particulars) when no step did.
QString paidUnderClass(const QString &alias, const QString &classNow = {});

// The term a tax line (aliased alias, as above) paid for, as a paper prints
// it: a life-time payment for the vehicle's life (lifeTime()), a one-time
// payment to the end of the years the one-time tax of the class it was paid
// under covers (paidUnderClass), any other to the end it is stored with.
QString termEnd(const QString &alias, const QString &classNow = {});

// The condition that a tax line (aliased alias) pays a period of its own:
// any line but a balance or difference ("B") and an instalment ("I"), which
// clear no period and pay nothing beyond the period their own cleared
// receipt paid.
QString paysAPeriod(const QString &alias);

// The condition that a road-tax line (RD_TAX aliased t) still pays for its
// period: it pays a period (paysAPeriod), and no step that settled the
// vehicle's tax anew (a conversion, an alteration that changes what its tax
// is judged by, an officer's clearance order) moved the clearance of its
// receipt to history (TAX_CLEAR_HIST): the payments such a step voided pay
// for nothing after it. A cancelled receipt's lines are gone from RD_TAX.
QString lineStands();

// The latest day the vehicle of regnExpr has cleared its road tax up to, as a
// correlated subquery over TAX_CLEAR (aliased c); NULL when it has no
// clearance. With below, only clearances ending before the bound value count.
QString latestClearance(const QString &regnExpr, const Vehicle &vehicle, bool below = false);

// The latest day the road-tax lines (RD_TAX, aliased t) of the vehicle of
// regnExpr that still stand pay for, as a correlated subquery; NULL when it
// has none.
QString latestTaxLine(const QString &regnExpr, const Vehicle &vehicle);

// The day the vehicle of regnExpr has paid its road tax up to: the one
// reading of it every judge of tax paid makes (the road-tax counter, the
// checks of tax paid, the renewal, the approvals, the search lists, the
// statements, the certificates). Its clearances or its road-tax lines that
// still stand, whichever reach further, as a correlated subquery that binds
// no value; NULL when it has neither (never cleared).
QString latestPaid(const QString &regnExpr, const Vehicle &vehicle);

// The first day a vehicle that never cleared its road tax owes it from, as
// the road-tax counter reckons it from its register row (OWNER): a vehicle
// registered here after a temporary registration elsewhere, from the day
// after that ran out (from its registration here when that came first); any
// other from its registration, or from its purchase when it was registered
// more than a week (and the office's holidays) after it. A correlated
// subquery, NULL where the counter cannot tell (no register row, no
// registration or purchase date: the counter then asks from the day of the
// look-up). The value it binds is appended to values.
QString firstTaxDaySql(const QString &regnExpr, QVariantList &values);

// The condition, in SQL, that the vehicle of regnExpr owes road tax for one
// of the days from its first day owed up to and including the day, its
// exemptions (TAX_EXEM) honoured as owesOn() honours them: some day of them
// is covered by none of its exemptions, exemptions that follow one another
// without a gap covering their days together. The first day owed is the day
// after paidUptoExpr (its paid-up day, NULL for none), for a vehicle never
// cleared its first tax day (firstTaxDaySql); a vehicle never cleared whose
// first tax day cannot be told owes, whatever its exemptions. For a
// vehicle whose paid-up day is before the day (the caller judges that, and
// the tax option 'E'); paidUptoExpr binds no value. The values it binds are
// appended to values.
QString owesThrough(const QString &regnExpr, const QString &paidUptoExpr, const QDate &day,
                    QVariantList &values);

// The day the vehicle's road tax is paid up to, read as latestPaid() reads
// it; lifeTime() for a life-time tax paid, invalid when it was never cleared.
QDate of(const QString &regnNo);

// The day the vehicle has cleared the tax of one purpose up to: the road tax
// (TAX_CLEAR, 58) as of() reads it, the other purposes from their clearances
// in clearTable (ATAX_CLEAR) read the same way; invalid when it has none.
QDate ofPurpose(const QString &clearTable, const QString &regnNo, int purCd);

// The refusal of a tax of one purpose charged from the day from that the
// vehicle has paid already (its clearances read as ofPurpose reads them),
// whoever collected it: "" when from is after the paid-up day or none is
// paid. Every writer that books a period of tax asks it.
QString alreadyPaidRefusal(const QString &clearTable, const QString &regnNo, int purCd, const QDate &from);

// The refusal of a period of tax of one purpose that starts on the day from,
// the one judge every writer that books a period of tax asks inside its
// transaction: alreadyPaidRefusal's first; then, for every head that keeps a
// paid-up day of its own and is collected period by period (road tax 58,
// additional tax 59, special tax 97), a period that starts after the first
// day that head owes, which would leave the days between unpaid. The first
// day owed is the day after the head's paid-up day (for road tax a new start
// after a conversion or alteration included), past the days the vehicle's
// exemptions cover (firstDayOwed). A later start is refused only when some
// day before it is owed: a period after an exemption, or the next period
// taken in advance, starts where the vehicle owes. "" when the period may be
// booked. A vehicle never cleared owes its road tax from its first tax day
// (firstTaxDay), as the counter asks it; another head never collected is
// asked with the road tax, wherever that starts.
QString periodStartRefusal(const QString &clearTable, const QString &regnNo, int purCd, const QDate &from);

// The name the cashier knows a head collected period by period by: "road
// tax" (58), "additional tax" (59), "special tax" (97); "" for any other.
QString periodHead(int purCd);

// The end of the term the road-tax lines of one receipt paid for, read as
// termEnd() reads it (lifeTime() for a life-time tax, the end of its years
// for a one-time tax); invalid when the receipt has none.
QDate ofReceipt(const QString &rcptNo);

// The vehicle's first tax day as firstTaxDaySql() reads it; invalid where
// the counter cannot tell.
QDate firstTaxDay(const QString &regnNo);

// The first day the register knows the vehicle by, the days its first tax
// day is read from: the earlier of its purchase and its registration
// (OWNER). No tax of it can have been paid before. Invalid where the
// register holds no purchase date (a tax may be paid between the purchase
// and the registration), as the first tax day is then not told.
QDate boughtOrRegistered(const QString &regnNo);

// The day of the register that, recorded or corrected, tells the first tax
// day of a vehicle never cleared: its column (table.column), the caption of
// its box and its name in running text. A vehicle registered in another
// state owes from the day it came into this state; one registered here on a
// day the register holds, not after a temporary registration whose
// validity is held (its tax starts after that validity), from its purchase.
// None for a vehicle cleared or any other.
struct TellingDay
{
    QString column;
    QString caption;
    QString named;
};
std::optional<TellingDay> firstTaxDayTold(const QString &regnNo);

// The roads that tell where the tax of a vehicle never cleared starts, where
// the program cannot tell it: a payment from the day the counter asks it is
// pending from, or, where a day of the register would tell it (its
// purchase, or the day it came into this state), that day recorded.
// "record its purchase date at "Change Registration Data", or collect its
// tax at the road tax counter, which asks the day it is pending from,".
QString untoldRoads(const QString &regnNo);

// Why the vehicle's road tax is not clear on the day, and the road that
// clears it, for a refusal that waits for it: "its road tax is paid up to
// 31-Mar-2026, and the road tax counter (Tax > "Road Tax - Collection")
// asks it from 01-Apr-2026: once it is collected there, ..." (the day the
// counter asks it from, for a vehicle never cleared its first tax day), or,
// where that day cannot be told, the roads that tell it (untoldRoads); for a
// vehicle holding an open balance, that balance, which the counter asks
// first. Empty when the vehicle owes nothing up to the day (owesOn).
QString owedRoad(const QString &regnNo, const QDate &day);

// An open balance of the vehicle (TAX_BALANCE: tax or fine still due that no
// receipt has collected, written by an order or by the clearance of an
// exemption to an earlier end), its oldest period that began by a day: the
// road tax counter asks it before any period, and every judge of tax paid
// reads the vehicle as owing until it is collected. heads names the taxes
// of that period ("road tax and additional tax"); amount is their tax and
// fine together, as the road tax counter asks them today (a balance of
// freed days with its fine reckoned to today: RegisterServices::balanceDue).
struct OpenBalance
{
    QDate from, upto;
    QString heads;
    qint64 amount = 0;
    // "road tax and additional tax of 01-May-2026 to 16-Dec-2026 (Rs. 3374
    // with its fine)"
    QString named() const;
};
std::optional<OpenBalance> openBalance(const QString &regnNo, const QDate &day);

// The condition, in SQL, that the vehicle of regnExpr holds an open balance
// whose period began by the day (openBalance()); the value it binds is
// appended to values.
QString openBalanceSql(const QString &regnExpr, const QDate &day, QVariantList &values);

// The refusal of an approval (what: "conversion", "renewal") while the
// vehicle holds an open balance, naming it and the counter that collects
// it; empty where it holds none.
QString openBalanceRefusal(const QString &regnNo, const QDate &day, const QString &what);

// The first day the road-tax counter asks the vehicle's road tax from: the
// day after its paid-up day (lifeTime() for a life-time tax paid); for a
// vehicle never cleared, its first tax day, or otherwise, where the counter
// cannot tell it, the day given (the counter asks from the day of its
// look-up).
QDate startOwed(const QString &regnNo, const QDate &otherwise = {});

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
// Whether an exemption takes a head's tax off for its days: the road tax
// (58) and the additional tax (59); the special tax (97) is charged over
// exempted days as over any other. The computation charges so, and every
// judge of a head's days owed reads this one rule.
bool exemptionCovers(int purCd);
// The vehicle's exemptions of a head's days: exemptionsOf() for a head an
// exemption covers, none for another.
std::vector<Exemption> exemptionsOf(const QString &regnNo, int purCd);

// The days from first to last (both counted) that one of the exemptions
// covers, each day once however many cover it.
qint64 exemptedDays(const std::vector<Exemption> &exemptions, const QDate &first, const QDate &last);

// The first day from first to last that no exemption covers; invalid when
// every one of them is exempted.
QDate firstDayOwed(const std::vector<Exemption> &exemptions, const QDate &first, const QDate &last);

// Whether the vehicle owes road tax for one of the days from the first day
// the counter asks it from (startOwed()) up to and including the day, as the
// tax computation charges them, or holds an open balance (openBalance())
// whatever its option: not when it is exempted by its tax option ('E'), is
// paid up to the day, or every one of those days is exempted. A
// vehicle never cleared whose first tax day cannot be told (no purchase
// date, no register row) owes from a day no exemption can be known to
// cover: it owes until a payment fixes where its tax starts, never clear by
// an exemption of today alone. The one judge of tax paid every check,
// writer and list asks (owesThrough() in SQL).
bool owesOn(const QString &regnNo, const QDate &day);

// The day as a report or certificate shows it: "Life Time" for the vehicle's
// life, "dd-mmm-yyyy" otherwise, the empty text for none.
QString shown(const QDate &day);

} // namespace TaxPaidUpTo
