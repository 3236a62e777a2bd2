#pragma once

#include <QString>

// Small pieces of SQL the ledger operations share.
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

} // namespace tax::ledger
