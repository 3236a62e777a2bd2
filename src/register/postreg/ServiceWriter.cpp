#include "register/postreg/ServiceWriter.h"

#include "common/globals.h"
#include "register/postreg/ServiceTexts.h"
#include "register/queue/ApprovalQueue.h"
#include "register/queue/RegisterSeen.h"

#include "platform/db/DbError.h"

namespace ServiceWriter {

QString enter(const QString &recpNo, const QString &regNo, int purCd, const QStringList &values,
              const QString &user, const QString &opDt, bool firstEntry)
{
    const auto desp = ServiceTexts::pack(values);
    if (!desp)
        return ServiceTexts::separatorRefusal();
    try {
        db::Transaction transaction(gCnn);
        ApprovalQueue::storeEntry(recpNo, regNo, purCd, *desp, user, opDt, firstEntry);
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

QString decide(const QString &recpNo, const QString &regNo, int purCd, const QStringList &shown,
               const QString &flag, const QString &reason, const QString &user, const QString &opDt,
               const Apply &apply, const QList<int> &setByApproval)
{
    // A field the approval sets itself is not compared, but left empty it
    // would shift the fields after it in the packed text (an empty first
    // field is not kept there): it stands as the approval's mark instead.
    QStringList compared = shown;
    for (const int i : setByApproval)
        if (i >= 0 && i < compared.size() && compared[i].isEmpty())
            compared[i] = QStringLiteral("-");
    // Values that hold a separator cannot be an entry stored by this program.
    const auto desp = ServiceTexts::pack(compared);
    if (!desp)
        return ServiceTexts::separatorRefusal();
    try {
        db::Transaction transaction(gCnn);
        // The queue row is decided first: of two officers deciding at once,
        // the second finds it decided and writes nothing.
        if (const QString refusal =
                ApprovalQueue::claimDecision(recpNo, regNo, purCd, flag, reason, user, opDt);
            !refusal.isEmpty())
            return refusal;
        ApprovalQueue::requireShownEntry(recpNo, purCd, *desp, flag == QLatin1String("Y"), setByApproval);
        if (flag == QLatin1String("Y")) {
            // On the register as it stands: one changed since the entry in
            // what the case was made on takes it back to the clerk.
            if (const QString refusal = RegisterSeen::approvalRefusal(recpNo, regNo, purCd);
                !refusal.isEmpty())
                return refusal;
            const QString clerk = ApprovalQueue::takeEntry(recpNo, purCd);
            const QString failure = apply(clerk);
            if (!failure.isEmpty())
                return failure;
        }
        transaction.commit();
        return QStringLiteral("VerifySuccess");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

QString notRegistered(const QString &regNo)
{
    return QStringLiteral("Error: The vehicle %1 is not in the register.").arg(regNo.trimmed());
}

QString noVehicleNumber()
{
    return QStringLiteral("Error: Not able to get Vehicle No or Series Expired.");
}

} // namespace ServiceWriter
