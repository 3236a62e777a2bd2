#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

// Small pieces of SQL the ledger operations share.
namespace tax {
struct CollectionLine;
}

namespace tax::ledger {

// A balance row still open: no receipt has settled it. Rows released by an
// earlier cancellation may hold the empty text instead of NULL.
inline const QString kOpenBalance = QStringLiteral("(RECP_NO IS NULL OR RECP_NO = '')");

// The open balance rows a balance line of a purpose and period settles
// (TAX_BALANCE, by registration, purpose and the line's days; a day not
// given matches a row without one): a condition and its parameters.
struct BalanceRows
{
    QString condition;
    QVariantList params;
};
BalanceRows openBalanceRows(const QString &regNo, int purCd, const QVariant &from, const QVariant &upto);

// The road-tax tables for purpose 58, their twins for every other tax purpose.
struct LedgerTables
{
    QString tax;
    QString paid;
    QString clear;
};
LedgerTables tablesFor(int purCd);
LedgerTables roadTaxTables();
LedgerTables otherTaxTables();

// The day up to which the vehicle has paid the tax of a purpose, as the
// collection reads it before it books a period of that purpose: its
// clearances read as TaxPaidUpTo reads them (a life-time payment of a vehicle
// still on life-time tax pays for its life, a one-time payment for its term).
// A period may be booked from the day after; invalid when nothing is paid.
QDate paidUpTo(const QString &regNo, int purCd);

// What a screen saw of a vehicle's tax when it looked the vehicle up, as a
// short text, one part for each kind of row the engine reads the vehicle's
// tax from: its clearances (every tax purpose, those a conversion ended and
// the receipt lines: a receipt, its cancellation, an approval that starts
// the tax afresh, an officer's order), its exemptions, its balances, the
// officer's manual orders of its tax (TAX_MANUAL) and the register's
// particulars the charge is worked out from (class, ownership type, fuel,
// weights, tax options ..., the trailers it draws and its permits' route,
// trips and codes), each a digest of the rows, whatever order they
// are read in. The collection reads it again
// inside its transaction and refuses a save from a screen whose vehicle's
// tax has changed since (staleRefusal). Throws db::DbError.
QString taxState(const QString &regNo);
// What a screen saw of a vehicle it hands to the collection: the tax state
// its look-up read (taxState; empty claims nothing), and what its lines were
// priced from: the road tax counter's assessment request as a text
// (roadtax::formatAssessmentRequest), empty for a balance or for a caller
// that priced nothing (a text of its own).
struct Seen
{
    QString taxState;
    QString pricedBy;
    Seen(const QString &state = {}, const QString &priced = {}) : taxState(state), pricedBy(priced) {}
};

// The one rule every collection of the road tax counter is judged by inside
// its transaction, whatever pays it (cash, an instrument, vehicles waiting
// for one, another office's receipt), and so before it books anything, of
// each vehicle's lines: every balance line pays what the open rows of its
// purpose and period are due on `day` (the day the tax is judged on; a
// balance of freed days reckoned anew), and lines a look-up priced
// (pricedBy, the road tax counter's assessment request as a text) are the
// lines the counter would ask now by the rules in force (its slabs and
// parameters, the days they price, the periods, the fine, the excess), the
// cash and the instruments' excess aside. Answers "" when they are, else
// the cashier's refusal (repricedRefusal); kept tells a vehicle waiting for
// the instruments from the one on the screen. The road tax counter's
// library installs it (Wiring::installServices). Throws db::DbError.
using DuesRule = std::function<QString(const QList<CollectionLine> &lines, const QString &pricedBy,
                                       const QDate &day, bool kept)>;
// An empty function uninstalls.
void installDuesRule(DuesRule rule);
bool duesRuleInstalled();
// The rule's call: throws db::DbError when it is not installed, so the
// collection books nothing it could not judge.
QString duesRefusal(const QList<CollectionLine> &lines, const QString &pricedBy, const QDate &day, bool kept);
// The refusal of a collection whose lines the rule in force no longer asks:
// what it asks now and what was asked, each as the total and its days
// ("01-Apr-2026 to 31-Dec-2026", or "its balance"); `now` empty when the
// counter would not ask that collection at all (a balance now comes first,
// the period no longer starts where the vehicle's tax is cleared to). Ends
// as every stale refusal does (isStaleRefusal).
QString repricedRefusal(const QString &regNo, const QString &now, const QString &then, bool kept);

// The cashier's refusal of a collection of the vehicle whose tax state is
// now, not seen as the screen (or the buffer, kept) saw it: the parts that
// changed named, and what to do. Every such refusal ends alike
// (isStaleRefusal).
QString staleRefusal(const QString &regNo, const QString &seen, const QString &now, bool kept);
// A writer's refusal of a register row found changed in its own
// transaction: it ends as every stale refusal does.
QString registerChangedRefusal(const QString &regNo);
bool isStaleRefusal(const QString &message);

// Where, under which receipt and by whom a collection's lines are booked.
struct Booking
{
    QString regNo;
    QString rcptNo;
    QVariant rcptDt;
    QString user;
    QString draftCash;
    QString draftList;
    // The day the tax is judged on: the day another office's receipt bears
    // for what was paid there, else the day of the receipt (rcptDt).
    QDate judgedOn;
};

// The cashier whose buffer holds the vehicle waiting for an instrument; the
// empty text when it waits nowhere.
QString waitingCashier(const QString &regNo);
// Numbers the cashier's buffered entries 1, 2, 3 ... again, in their order.
void renumberBuffer(const QString &user);

// Books one tax line on the shared connection, inside the caller's
// transaction: its ledger line, its cleared period (modes O, L, Y, H, Q, M),
// its amount break-up, its instruments and the balances it settles. Throws
// db::DbError for a period whose days are missing, impossible or reversed,
// tax::LedgerRefusal for a period inside a term the vehicle has already paid
// or one of road tax that starts after the first day the vehicle owes (read
// as TaxPaidUpTo::periodStartRefusal reads them), a balance no longer open or
// not paid in full, an excess no longer the one set off.
void bookTaxLine(const CollectionLine &line, const Booking &booking);

} // namespace tax::ledger
