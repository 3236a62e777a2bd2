// clsRegistration: the smart-card conversion's decision and the approval of
// many transactions at once.
#include "common/PurposeCodes.h"
#include "register/clsRegistration.h"

#include "common/FeeUse.h"
#include "common/Main.h"
#include "common/globals.h"
#include "platform/db/RegisterSql.h"
#include "register/RegisterServices.h"
#include "register/postreg/ServiceWriter.h"

#include "platform/db/DbError.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

namespace {

constexpr int kFitness = 11;

// Entry i (1 to count) of an array whose position 0 is not used.
template <typename T> const T &at(const QList<T> &items, int i)
{
    if (i < 0 || i >= items.size())
        throw db::DbError(QStringLiteral("Subscript out of range"));
    return items[i];
}

} // namespace

QString clsRegistration::enterConvPaperRCToSC(const QString &strRecpNo, const QString &strRegNo) const
{
    try {
        db::Transaction transaction(gCnn);
        requireEntryRight(kSmartCard);
        // Another vehicle's entry waiting under the number refuses this one
        // before the queue is asked whether the number is queued.
        if (const QString refusal = otherVehicleWaitingRefusal(strRecpNo, strRegNo, kSmartCard);
            !refusal.isEmpty())
            return refusal;
        if (const QString refusal = openForEntry(strRecpNo, kSmartCard); !refusal.isEmpty())
            return refusal;
        // The conversion is entered once; its first entry uses the fee.
        if (!isQueued(strRecpNo, kSmartCard)) {
            FeeUse::useFee(strRecpNo, kSmartCard, strRegNo);
            queueTransaction(strRecpNo, strRegNo, kSmartCard);
        }
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

QString clsRegistration::updateConvPaperRCToSC(const QString &strVerifyFlag, const QString &strVerifyComments,
                                               const QString &strUsrName, const QString &strOpDt,
                                               const QString &strRecpNo, const QString &strRegNo) const
{
    try {
        db::Transaction transaction(gCnn);
        if (const QString refusal = claimDecision(strRecpNo, strRegNo, kSmartCard, strVerifyFlag,
                                                  strVerifyComments, strUsrName, strOpDt);
            !refusal.isEmpty())
            return refusal;
        // The entry used its own fee line; a later smart-card fee of the
        // vehicle stays unused for the service it pays.
        transaction.commit();
        return QStringLiteral("VerifySuccess");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

db::Recordset clsRegistration::getSmartCardDetail(const QString &strRegnNo) const
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM SMART_CARD WHERE VEHREGNO = ?"), {strRegnNo});
}

QString clsRegistration::ApproveManyTrans(bool blnNewRegn, bool blnNewPermit, bool blnNewFc,
                                          const QStringList &strRecpNos, const QStringList &strRegnNos,
                                          const QList<int> &intPurCds, const QString &strUserName,
                                          const QString &strOldCaseFlg, int intPurCd, int,
                                          int intNoOfRecpts) const
{
    // Only a transaction still open for a decision (waiting, or disapproved
    // and decided again) is approved, and only as the officer's list showed
    // it: one decided, disapproved or reopened meanwhile refuses the whole
    // step, which then writes nothing.
    const auto shownRefusal = [](const QString &where, const QVariantList &params) {
        for (db::Recordset rs = gCnn.query(
                 QStringLiteral("SELECT DISTINCT RCPT_NO, PUR_CD FROM VERIFY_DTLS WHERE %1").arg(where),
                 params);
             RegisterSql::hasRow(rs); rs.moveNext())
            if (const QString refusal = shownCaseRefusal(rs.text(QStringLiteral("RCPT_NO")),
                                                         rs.field(QStringLiteral("PUR_CD")).toInt());
                !refusal.isEmpty())
                return refusal;
        return QString();
    };
    // Every approval names its officer and its day, as any decision does; a
    // case disapproved before loses the disapprover's reason with his name,
    // so that no approval stands under another officer's refusal.
    QDate today;
    const auto approve = [&strUserName, &today](const QString &where, const QVariantList &params) {
        return gCnn.execute(QStringLiteral("UPDATE VERIFY_DTLS SET VERIFIED_FLAG = 'Y', VERIFIED_BY = ?, "
                                           "VERIFIED_ON = ?, REASON_VERIFY = NULL WHERE %1 AND %2")
                                .arg(where, openForDecision()),
                            QVariantList{strUserName, today} + params) > 0;
    };
    const auto notWaiting = [](const QString &what) {
        return QStringLiteral("Error: %1 no longer waits for a decision; nothing of this step was approved.")
            .arg(what);
    };
    try {
        // The server's day, read once for every decision of the step.
        today = Main::serverDate();
        if (blnNewRegn) {
            QStringList numbers;
            for (int i = 1; i <= intNoOfRecpts; ++i)
                numbers.append(at(strRegnNos, i));
            db::Transaction transaction(gCnn);
            if (const QString refused = decisionRefusal(kNewRegistration, strUserName); !refused.isEmpty())
                return refused;
            const db::Recordset owners =
                gCnn.query(QStringLiteral("SELECT REGN_NO FROM OWNER WHERE REGN_NO IN (%1)")
                               .arg(numbers.isEmpty() ? QStringLiteral("NULL")
                                                      : RegisterSql::placeholders(numbers.size())),
                           RegisterSql::values(numbers));
            QStringList found;
            for (db::Recordset rs = owners; RegisterSql::hasRow(rs); rs.moveNext())
                found.append(rs.text(QStringLiteral("REGN_NO")));
            for (const QString &oldNo : std::as_const(found)) {
                if (!taxCollected(QString(), oldNo))
                    return QStringLiteral("Error: The road tax of %1 is not collected; nothing of this step "
                                          "was approved.")
                        .arg(oldNo.trimmed());
                // The new registration waiting under the number is decided
                // before the number is allotted.
                if (const QString refusal =
                        shownRefusal(QStringLiteral("PUR_CD = 19 AND REGN_NO = ?"), {oldNo});
                    !refusal.isEmpty())
                    return refusal;
                if (!approve(QStringLiteral("PUR_CD = 19 AND REGN_NO = ?"), {oldNo}))
                    return notWaiting(QStringLiteral("The new registration of ") + oldNo.trimmed());
                // A bought choice number stays; any other vehicle takes the
                // next number of the office's running series.
                const QString newNo =
                    RegisterSql::anyRow(
                        QStringLiteral("SELECT REGN_NO FROM FANCY_REGISTER WHERE REGN_NO = ?"), {oldNo})
                        ? oldNo
                        : getVehicleNumber(QStringLiteral("AL"));
                if (newNo.isEmpty())
                    return ServiceWriter::noVehicleNumber();
                if (newNo != oldNo)
                    ChangeRegNo(newNo, oldNo, QString());
            }
            transaction.commit();
        }
        if (blnNewFc) {
            db::Transaction transaction(gCnn);
            if (const QString refused = decisionRefusal(intPurCd, strUserName); !refused.isEmpty())
                return refused;
            // An approved test is applied as the inspection screen's approval
            // applies it, or nothing of the step is approved: a queue row
            // marked approved over a test left pending would refuse the
            // test's own approval as decided.
            if (intPurCd != kFitness)
                return QStringLiteral(
                           "Error: The approval of new fitness tests decides purpose %1 only, not %2; "
                           "nothing of this step was approved.")
                    .arg(kFitness)
                    .arg(intPurCd);
            for (int i = 1; i <= intNoOfRecpts; ++i) {
                const QString receipt = at(strRecpNos, i);
                if (const QString refusal =
                        shownRefusal(QStringLiteral("PUR_CD = ? AND RCPT_NO = ?"), {intPurCd, receipt});
                    !refusal.isEmpty())
                    return refusal;
                QStringList vehicles;
                for (db::Recordset rs = gCnn.query(
                         QStringLiteral(
                             "SELECT DISTINCT REGN_NO FROM VERIFY_DTLS WHERE PUR_CD = ? AND RCPT_NO = ? "
                             "AND %1")
                             .arg(openForDecision()),
                         {intPurCd, receipt});
                     RegisterSql::hasRow(rs); rs.moveNext())
                    vehicles << rs.text(QStringLiteral("REGN_NO"));
                if (vehicles.isEmpty())
                    return notWaiting(QStringLiteral("Receipt ") + receipt);
                for (const QString &vehicle : std::as_const(vehicles))
                    if (const QString answer = RegisterServices::approveInspection(
                            vehicle, receipt, strUserName, rt::formatDate(today));
                        answer != QLatin1String("Verified"))
                        return answer;
            }
            transaction.commit();
        }
        if (blnNewRegn || blnNewFc || blnNewPermit || strOldCaseFlg != QLatin1String("R"))
            return {};

        db::Transaction transaction(gCnn);
        for (int i = 1; i <= intNoOfRecpts; ++i) {
            const int purCd = intPurCd != 0 ? intPurCd : at(intPurCds, i);
            if (const QString refused = decisionRefusal(purCd, strUserName); !refused.isEmpty())
                return refused;
            if (const QString refusal =
                    shownRefusal(QStringLiteral("REGN_NO = ? AND PUR_CD = ? AND RCPT_NO = ?"),
                                 {at(strRegnNos, i), purCd, at(strRecpNos, i)});
                !refusal.isEmpty())
                return refusal;
            if (!approve(QStringLiteral("REGN_NO = ? AND PUR_CD = ? AND RCPT_NO = ?"),
                         {at(strRegnNos, i), purCd, at(strRecpNos, i)}))
                return notWaiting(QStringLiteral("Receipt ") + at(strRecpNos, i));
        }
        transaction.commit();
        return {};
    } catch (const db::DbError &error) {
        return error.description();
    }
}
