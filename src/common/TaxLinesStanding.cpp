#include "common/TaxLinesStanding.h"

#include "common/globals.h"

#include "platform/db/Connection.h"

namespace {

const QString kStandingColumns = QStringLiteral(
    "STATE_CD, RTO_CD, R_REG_NO, ZNCD, TAX_MODE, DRAFT_CASH, TAX_AMT, FINE, RECP_NO, RECP_DT, TAX_FROM, "
    "TAX_UPTO, DEAL_CD, PUR_CD, USED");

// A copy (aliased `alias`) that tells how its key's lines stood before a
// later day's step: any copy of another office's payment (corrected or
// cancelled on any later day), a correction's copy of a receipt of this
// office (cancelled only on its own day).
QString standingCopyOf(const QString &alias)
{
    return QStringLiteral("(%1.DRAFT_CASH = 'O' OR %1.MOVED_TO IS NOT NULL)").arg(alias);
}

} // namespace

QString TaxLinesStanding::source(const QString &table, const QVariant &asAt, QVariantList &params)
{
    // The road tax stands in RD_TAX, every other head in ARD_TAX; their
    // copies share one table. Of the copies of one payment's key (its lines
    // in the ledger, a correction's record of the lines as they stood before
    // it moved them, the cancelled lines) the ones that stood at the end of
    // the day are those of the first step taken on its key after it, by the
    // order of the steps (their day, then their number); the ledger's lines
    // stand only when no step was taken on the key after the day.
    const bool roadTax = table.compare(QLatin1String("RD_TAX"), Qt::CaseInsensitive) == 0;
    params << asAt << asAt << asAt;
    return QStringLiteral(
               "(SELECT %1 FROM %2 L WHERE NOT EXISTS (SELECT 1 FROM RD_TAX_CANCEL M WHERE M.RECP_NO = "
               "L.RECP_NO AND M.CANCEL_DT > ? AND %4) "
               "UNION ALL SELECT %1 FROM RD_TAX_CANCEL C WHERE C.CANCEL_DT > ? AND %5 AND %3 AND NOT EXISTS "
               "(SELECT 1 FROM RD_TAX_CANCEL E WHERE E.RECP_NO = C.RECP_NO AND E.CANCEL_DT > ? AND %6 AND "
               "(E.CANCEL_DT < C.CANCEL_DT OR (E.CANCEL_DT = C.CANCEL_DT AND COALESCE(E.CANCEL_SEQ, 0) < "
               "COALESCE(C.CANCEL_SEQ, 0)))))")
        .arg(kStandingColumns, table,
             roadTax ? QStringLiteral("C.PUR_CD = 58") : QStringLiteral("C.PUR_CD <> 58"),
             standingCopyOf(QStringLiteral("M")), standingCopyOf(QStringLiteral("C")),
             standingCopyOf(QStringLiteral("E")));
}

QString TaxLinesStanding::cancelledOn(const QString &alias, const QVariant &from, const QVariant &to,
                                      QVariantList &params)
{
    const QString a = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    params << from << to << from << to;
    return QStringLiteral("(%2 AND ((COALESCE(%1DRAFT_CASH, '') <> 'O' AND %1RECP_DT BETWEEN ? AND ?) OR "
                          "(%1DRAFT_CASH = 'O' AND COALESCE(%1CANCEL_DT, %1RECP_DT) BETWEEN ? AND ?)))")
        .arg(a, cancelledLine(alias));
}

QString TaxLinesStanding::cancelledLine(const QString &alias)
{
    return QStringLiteral("%1MOVED_TO IS NULL").arg(alias.isEmpty() ? QString() : alias + QLatin1Char('.'));
}

QVariant TaxLinesStanding::nextStep()
{
    return gCnn.query(QStringLiteral("SELECT COALESCE(MAX(CANCEL_SEQ), 0) + 1 FROM RD_TAX_CANCEL"))
        .field(0)
        .toLongLong();
}
