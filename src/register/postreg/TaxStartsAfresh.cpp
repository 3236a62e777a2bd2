#include "register/postreg/TaxStartsAfresh.h"

#include "common/globals.h"

#include "platform/db/Connection.h"
#include "platform/runtime/Dates.h"
#include "register/queue/ApprovalQueue.h"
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

// What the officer is told of the clearances given since his screen opened
// the case, which the approval moves with the others.
QString movedNotice(const QList<ApprovalQueue::Clearance> &given, const QDate &day, const QString &what)
{
    QStringList lines;
    for (const ApprovalQueue::Clearance &c : given)
        lines << QStringLiteral("The road tax clearance of receipt %1 (%2 to %3), given after this case was "
                                "opened, is moved to history by this %4: the road tax starts afresh on %5.")
                     .arg(c.receipt, c.from.isValid() ? rt::formatDate(c.from) : QStringLiteral("-"),
                          c.to.isValid() ? rt::formatDate(c.to) : QStringLiteral("-"), what,
                          rt::formatDate(day));
    return lines.join(QLatin1Char('\n'));
}

const QString kApproved = QStringLiteral("VerifySuccess");

} // namespace

QString apply(const QString &regnNo, const QString &receipt, const QDate &day, const QString &what, int purCd,
              QString *notice)
{
    if (QString refusal = arrearsRefusal(regnNo, day, what); !refusal.isEmpty())
        return refusal;
    if (notice)
        *notice = movedNotice(ApprovalQueue::clearancesGivenSinceShown(receipt, purCd, regnNo), day, what);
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

QString withNotice(const QString &answer, const QString &notice)
{
    return notice.isEmpty() ? answer : answer + QLatin1Char('\n') + notice;
}

QString noticeOf(const QString &answer)
{
    return answer.startsWith(kApproved + QLatin1Char('\n')) ? answer.mid(kApproved.size() + 1) : QString();
}

} // namespace TaxStartsAfresh
