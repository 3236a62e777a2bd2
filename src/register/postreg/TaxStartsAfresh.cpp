#include "register/postreg/TaxStartsAfresh.h"

#include "common/globals.h"

#include "platform/db/Connection.h"
#include "platform/runtime/Dates.h"
#include "register/vehicle/TaxPaidUpTo.h"

namespace TaxStartsAfresh {

namespace {

constexpr int kRoadTax = 58;

// Why the approval must wait on the day, as apply() answers it; empty when it may go on.
QString arrearsRefusal(const QString &regnNo, const QDate &day, const QString &what)
{
    const QDate paidUpto = TaxPaidUpTo::of(regnNo);
    const QDate settled = day.addDays(-1);
    if (!paidUpto.isValid() || paidUpto == TaxPaidUpTo::lifeTime() || paidUpto >= settled ||
        TaxPaidUpTo::exemptedThrough(regnNo, paidUpto, settled))
        return {};
    return QStringLiteral("Error: The road tax of vehicle %1 is cleared only up to %2: collect its tax "
                          "before the %3 is approved.")
        .arg(regnNo.trimmed(), rt::formatDate(paidUpto), what);
}

// The remark the row of such an approval carries.
QString remark(const QString &what, const QString &receipt)
{
    return QStringLiteral("Road tax starts afresh: %1, receipt %2").arg(what, receipt.trimmed());
}

} // namespace

QString apply(const QString &regnNo, const QString &receipt, const QDate &day, const QString &what)
{
    if (QString refusal = arrearsRefusal(regnNo, day, what); !refusal.isEmpty())
        return refusal;
    gCnn.execute(QStringLiteral("INSERT INTO TAX_CLEAR_HIST SELECT * FROM TAX_CLEAR WHERE REGN_NO = ?"),
                 {regnNo});
    gCnn.execute(QStringLiteral("DELETE FROM TAX_CLEAR WHERE REGN_NO = ?"), {regnNo});
    const QDate settled = day.addDays(-1);
    gCnn.execute(
        QStringLiteral("INSERT INTO TAX_CLEAR (STATE_CD, RTO_CD, REGN_NO, CLEAR_FR, CLEAR_TO, TCR_NO, "
                       "ISS_DT, TAX_OPT, OP_DT, DEAL_CD, PUR_CD, USED, ISS_AUTH, REMARK) "
                       "VALUES (?, ?, ?, ?, ?, ?, NULL, NULL, ?, ?, ?, NULL, NULL, ?)"),
        {gstrStateCd, gintRtoCd, regnNo, settled, settled, receipt.trimmed(), day, gstrUserId, kRoadTax,
         remark(what, receipt)});
    return {};
}

} // namespace TaxStartsAfresh
