// clsRegistration: duplicate registration certificate (29) or tax card (72).
#include "register/clsRegistration.h"

#include "common/Main.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "platform/db/ColumnValues.h"
#include "platform/db/RegisterSql.h"
#include "register/postreg/OlderEntries.h"
#include "register/postreg/ServiceTexts.h"
#include "register/postreg/ServiceWriter.h"

#include "platform/db/DbError.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

using RegisterSql::dateValue;

namespace {

ColumnValues duplicateDetails(const QString &reason, const QString &firNo, const QString &firDt,
                              const QString &policeStn, const QString &dealCd, const QString &dealDt,
                              const QString &finRefNo)
{
    return ColumnValues()
        .add(QStringLiteral("REASON"), reason)
        .add(QStringLiteral("FIR_NO"), firNo)
        .add(QStringLiteral("FIR_DT"), dateValue(firDt))
        .add(QStringLiteral("POLICE_STATION"), policeStn)
        .add(QStringLiteral("DEAL_CD"), dealCd)
        .add(QStringLiteral("DEAL_DT"), dateValue(dealDt))
        .add(QStringLiteral("HYPTH_REF_NO"), finRefNo);
}

void insertDuplicate(const QString &rcptNo, int purCd, const QString &vehNo, const ColumnValues &details)
{
    ColumnValues row;
    row.add(QStringLiteral("STATE_CD"), gstrStateCd)
        .add(QStringLiteral("RTO_CD"), gintRtoCd)
        .add(QStringLiteral("RCPT_NO"), rcptNo)
        .add(QStringLiteral("PUR_CD"), purCd)
        .add(QStringLiteral("REGN_NO"), vehNo);
    for (qsizetype i = 0; i < details.columns().size(); ++i)
        row.add(details.columns()[i], details.values()[i]);
    row.insertInto(QStringLiteral("DUP_CERTIFICATE"));
}

} // namespace

QString clsRegistration::updateDuplicateCertificate(const QString &strVehNo, const QString &strRcptNo,
                                                    const QStringList &strDuplicateDtl, int intPurCd,
                                                    const QString &strUserName, const QString &strOpDate,
                                                    bool blnVerified, bool blnForVerification,
                                                    const QString &strVerifyReason, bool blnFirstEntry) const
{
    if (const QString missing = ServiceTexts::tooFew(strDuplicateDtl, ServiceTexts::kDuplicateFields);
        !missing.isEmpty())
        return missing;
    const QStringList v = strDuplicateDtl.mid(0, ServiceTexts::kDuplicateFields);
    if (!blnForVerification)
        return ServiceWriter::enter(strRcptNo, strVehNo, intPurCd, v, strUserName, strOpDate, blnFirstEntry);

    return ServiceWriter::decide(
        strRcptNo, strVehNo, intPurCd, v, blnVerified ? QStringLiteral("Y") : QStringLiteral("N"),
        strVerifyReason, strUserName, strOpDate, [&](const QString &clerk) -> QString {
            const auto entered = [&v, intPurCd](const char *column) {
                return ServiceTexts::valueOf(intPurCd, v, "DUP_CERTIFICATE", column);
            };
            insertDuplicate(strRcptNo, intPurCd, strVehNo,
                            duplicateDetails(entered("REASON"), entered("FIR_NO"), entered("FIR_DT"),
                                             entered("POLICE_STATION"), clerk, strOpDate,
                                             entered("HYPTH_REF_NO")));
            return {};
        });
}

QString clsRegistration::updateDuplicateCertificateWithOldVersion(
    const QString &strVehNo, const QString &strRcptNo, int intPurCd, const QString &strReason,
    const QString &strFirNo, const QString &strFirDt, const QString &strPoliceStn, const QString &strUserName,
    const QString &strOpDate, bool blnVerified, bool blnForVerification, const QString &strVerifyReason,
    const QString &strFinRefNo) const
{
    try {
        if (!blnForVerification) {
            db::Transaction transaction(gCnn);
            // The record is written at once: the entry's right and fee are
            // those of any entry of the purpose.
            requireEntryRight(intPurCd);
            const QString today = rt::formatDate(WriterGuard::requireEntry(strUserName, strOpDate));
            if (const QString refusal = otherVehicleWaitingRefusal(strRcptNo, strVehNo, intPurCd);
                !refusal.isEmpty())
                return refusal;
            if (const QString refusal = openForEntry(strRcptNo, intPurCd); !refusal.isEmpty())
                return refusal;
            useEntryFee(strRcptNo, strVehNo, intPurCd);
            const bool queued = isQueued(strRcptNo, intPurCd);
            const ColumnValues details =
                duplicateDetails(strReason, strFirNo, strFirDt, strPoliceStn, gstrUserId, today, strFinRefNo);
            // The entry of this receipt for this vehicle is corrected in place.
            if (RegisterSql::anyRow(
                    QStringLiteral("SELECT RCPT_NO FROM DUP_CERTIFICATE WHERE RCPT_NO = ? AND "
                                   "PUR_CD = ? AND REGN_NO = ?"),
                    {strRcptNo, intPurCd, strVehNo})) {
                details.update(QStringLiteral("DUP_CERTIFICATE"),
                               QStringLiteral("RCPT_NO = ? AND PUR_CD = ? AND REGN_NO = ?"),
                               {strRcptNo, intPurCd, strVehNo});
            } else {
                insertDuplicate(strRcptNo, intPurCd, strVehNo, details);
            }
            if (!queued)
                queueTransaction(strRcptNo, strVehNo, intPurCd);
            transaction.commit();
            return QStringLiteral("success");
        }

        // The row exists since the entry: an approval records the decision
        // alone, on the receipt and purpose whatever vehicle the queue row
        // names; a disapproval takes the row back, its details kept as the
        // entry to correct.
        db::Transaction transaction(gCnn);
        if (const QString refusal = claimDecision(strRcptNo, QString(), intPurCd,
                                                  blnVerified ? QStringLiteral("Y") : QStringLiteral("N"),
                                                  strVerifyReason, strUserName, strOpDate);
            !refusal.isEmpty())
            return refusal;
        if (!blnVerified)
            OlderEntries::undo(strRcptNo, intPurCd, strVehNo, true);
        transaction.commit();
        return QStringLiteral("VerifySuccess");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

db::Recordset clsRegistration::getDuplicateCertificateDtl(const QString &strRcptNo, int intPurCd,
                                                          const QString &strRegnNo) const
{
    if (strRcptNo.isEmpty())
        return Main::openRecordset(
            QStringLiteral("SELECT * FROM DUP_CERTIFICATE WHERE REGN_NO = ? AND PUR_CD = ?"),
            {strRegnNo, intPurCd});
    if (strRegnNo.trimmed().isEmpty())
        return Main::openRecordset(
            QStringLiteral("SELECT * FROM DUP_CERTIFICATE WHERE RCPT_NO = ? AND PUR_CD = ?"),
            {strRcptNo, intPurCd});
    // Of the vehicle's receipt: another office's entry under the same number is not its own.
    return Main::openRecordset(
        QStringLiteral("SELECT * FROM DUP_CERTIFICATE WHERE RCPT_NO = ? AND PUR_CD = ? AND "
                       "RTRIM(LTRIM(REGN_NO)) = ?"),
        {strRcptNo, intPurCd, strRegnNo.trimmed()});
}
