#pragma once

#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxLedgerRecords.h"

#include "common/globals.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

// An authority's order fixing a vehicle's open road-tax (and additional tax)
// balance of a period, or its excess: what the tests hand to the writer of
// open balances, ClsTaxSlab::UpdateTaxClear.
inline TaxClearOrder balanceOrder(const QString &regNo, const QString &from, const QString &to, qint64 tax58,
                                  qint64 fine58 = 0, qint64 tax59 = 0, qint64 excess58 = 0)
{
    TaxClearOrder order;
    order.strVehNo = regNo;
    order.strClearFm = from;
    order.strClearTo = to;
    order.longBalRT = tax58;
    order.longBalRTFine = fine58;
    order.longBalSRT = tax59;
    order.longExcessRT = excess58;
    order.strOrderBy = QStringLiteral("RTO");
    order.strOrderNo = QStringLiteral("ORD/1");
    order.strOrderDt = QStringLiteral("01-Jun-2024");
    // Entered by the logged-in officer on the day.
    order.strUser = gstrUserId;
    order.strOpDate = rt::formatDate(rt::Clock::today());
    return order;
}

// A line of a collection as the counter hands it to the ledger: the road tax
// (or another purpose's tax, or a fee) of the quarter April to June 2024.
inline tax::CollectionLine quarterLine(const QString &regNo, double tax, int purCd = 58,
                                       const QString &mode = QStringLiteral("Q"))
{
    tax::CollectionLine line;
    line.regNo = regNo;
    line.purCd = purCd;
    line.taxMode = mode;
    line.fromDate = QStringLiteral("01-Apr-2024");
    line.uptoDate = QStringLiteral("30-Jun-2024");
    line.tax = tax;
    return line;
}
