#include "common/TaxLinesStanding.h"

namespace {

const QString kStandingColumns = QStringLiteral(
    "STATE_CD, RTO_CD, R_REG_NO, ZNCD, TAX_MODE, DRAFT_CASH, TAX_AMT, FINE, RECP_NO, RECP_DT, TAX_FROM, "
    "TAX_UPTO, DEAL_CD, PUR_CD, USED");

} // namespace

QString TaxLinesStanding::source(const QString &table, const QVariant &asAt, QVariantList &params)
{
    // The road tax stands in RD_TAX, every other head in ARD_TAX; their
    // cancelled lines share one table.
    const bool roadTax = table.compare(QLatin1String("RD_TAX"), Qt::CaseInsensitive) == 0;
    params << asAt;
    return QStringLiteral(
               "(SELECT %1 FROM %2 UNION ALL SELECT %1 FROM RD_TAX_CANCEL C WHERE C.DRAFT_CASH = 'O' "
               "AND C.CANCEL_DT > ? AND %3 AND NOT EXISTS (SELECT 1 FROM RD_TAX L WHERE L.RECP_NO = "
               "C.RECP_NO) AND NOT EXISTS (SELECT 1 FROM ARD_TAX L WHERE L.RECP_NO = C.RECP_NO))")
        .arg(kStandingColumns, table,
             roadTax ? QStringLiteral("C.PUR_CD = 58") : QStringLiteral("C.PUR_CD <> 58"));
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
