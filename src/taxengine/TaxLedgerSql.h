#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

// Small pieces of SQL the ledger operations share.
namespace tax {
struct CollectionLine;
}

namespace tax::ledger {

// A balance row still open: no receipt has settled it. Rows released by an
// earlier cancellation may hold the empty text instead of NULL.
inline const QString kOpenBalance = QStringLiteral("(RECP_NO IS NULL OR RECP_NO = '')");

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

// Where, under which receipt and by whom a collection's lines are booked.
struct Booking
{
    QString regNo;
    QString rcptNo;
    QVariant rcptDt;
    QString user;
    QString draftCash;
    QString draftList;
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
// (read as TaxPaidUpTo reads it), a balance no longer open or not paid in
// full, an excess no longer the one set off.
void bookTaxLine(const CollectionLine &line, const Booking &booking);

} // namespace tax::ledger
