#include "common/TaxLinesStanding.h"

#include "common/globals.h"

#include "platform/db/Connection.h"

namespace {

const QString kStandingColumns = QStringLiteral(
    "STATE_CD, RTO_CD, R_REG_NO, ZNCD, TAX_MODE, DRAFT_CASH, TAX_AMT, FINE, RECP_NO, RECP_DT, TAX_FROM, "
    "TAX_UPTO, DEAL_CD, PUR_CD, USED");

} // namespace

QString TaxLinesStanding::source(const QString &table, const QVariant &asAt, QVariantList &params)
{
    // The road tax stands in RD_TAX, every other head in ARD_TAX; their
    // cancelled lines share one table. Of the copies of one payment's key
    // (its lines in the ledger, a correction's record of the lines it moved
    // to another vehicle, the cancelled lines) the one that stood at the end
    // of the day is the first moved away after it: a copy made later (by a
    // correction on a later day, or on that later day after another copy
    // moved to its vehicle) did not stand then, and the ledger's lines stand
    // only when no copy of the key was moved away after the day.
    const bool roadTax = table.compare(QLatin1String("RD_TAX"), Qt::CaseInsensitive) == 0;
    const QString movedToThisVehicle = gCnn.dialect().concat(
        {QStringLiteral("'% (Reg.No Change '"), QStringLiteral("C.R_REG_NO"), QStringLiteral("')'")});
    params << asAt << asAt << asAt;
    return QStringLiteral(
               "(SELECT %1 FROM %2 L WHERE NOT (COALESCE(L.DRAFT_CASH, '') = 'O' AND EXISTS (SELECT 1 FROM "
               "RD_TAX_CANCEL M WHERE M.RECP_NO = L.RECP_NO AND M.DRAFT_CASH = 'O' AND M.CANCEL_DT > ?)) "
               "UNION ALL SELECT %1 FROM RD_TAX_CANCEL C WHERE C.DRAFT_CASH = 'O' AND C.CANCEL_DT > ? AND "
               "%3 AND NOT EXISTS (SELECT 1 FROM RD_TAX_CANCEL E WHERE E.RECP_NO = C.RECP_NO AND "
               "E.DRAFT_CASH = 'O' AND E.CANCEL_DT > ? AND (E.CANCEL_DT < C.CANCEL_DT OR (E.CANCEL_DT = "
               "C.CANCEL_DT AND COALESCE(E.REASON, '') LIKE %4))))")
        .arg(kStandingColumns, table,
             roadTax ? QStringLiteral("C.PUR_CD = 58") : QStringLiteral("C.PUR_CD <> 58"),
             movedToThisVehicle);
}

QString TaxLinesStanding::cancelledOn(const QString &alias, const QVariant &from, const QVariant &to,
                                      QVariantList &params)
{
    const QString a = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    params << from << to << from << to;
    return QStringLiteral("((COALESCE(%1DRAFT_CASH, '') <> 'O' AND %1RECP_DT BETWEEN ? AND ?) OR "
                          "(%1DRAFT_CASH = 'O' AND COALESCE(%1CANCEL_DT, %1RECP_DT) BETWEEN ? AND ?))")
        .arg(a);
}
