#pragma once

#include "taxengine/ClsTaxSlab.h"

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
    order.strUser = QStringLiteral("ADMIN");
    order.strOpDate = QStringLiteral("01-Jun-2024");
    return order;
}
