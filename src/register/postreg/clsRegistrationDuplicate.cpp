// clsRegistration: duplicate registration certificate (29) or tax card (72).
#include "common/PurposeCodes.h"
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

// Takes the entry of a duplicate certificate or tax card and the decision on it, and keeps the
// result in DUP_CERTIFICATE. updateDuplicateCertificate hands the typed texts to ServiceWriter at
// entry and writes the row in the step it gives to the decision.
// updateDuplicateCertificateWithOldVersion writes or corrects the row at entry, so its decision
// records an approval or takes the row back. Both paths ask financierReferenceRefusal at entry and
// again at approval. Refusals travel as text, and a return before the commit leaves the register
// as it was.
ColumnValues duplicateDetails(const QString &reason, const QString &firNo, const QString &firDt,
                              const QString &policeStn, const QString &dealCd, const QString &dealDt,
                              const QString &finRefNo)
{
    // The receipt, purpose and vehicle are left out on purpose: the same set then serves an
    // insert, where insertDuplicate puts them in front, and an update in place, which must not
    // touch the keys. The two dates arrive as text and pass through dateValue.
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
    // Names and values are parallel lists, so one index pairs them. The five columns above and the
    // seven of duplicateDetails give a row of twelve.
    for (qsizetype i = 0; i < details.columns().size(); ++i)
        row.add(details.columns()[i], details.values()[i]);
    row.insertInto(QStringLiteral("DUP_CERTIFICATE"));
}

} // namespace

// An empty answer means that nothing stands in the way; any other text is the refusal to show. The
// approval flag changes the wording alone, not the conditions. The reads go through gCnn, so a
// caller with an open transaction sees the financing as it stands within it.
QString clsRegistration::financierReferenceRefusal(const QString &strVehNo, int intPurCd,
                                                   const QString &strFinRefNo, bool approval)
{
    // Purpose 72 leaves here without a query, and so does 29 with a reference given. A reference
    // of blanks alone counts as none.
    if (intPurCd != kDuplicateRC || !strFinRefNo.trimmed().isEmpty())
        return {};
    const db::Recordset owner =
        gCnn.query(QStringLiteral("SELECT HYPO_CD FROM OWNER WHERE REGN_NO = ?"), {strVehNo});
    // Only the code Y, once trimmed, asks for the reference. A vehicle without a row in OWNER is
    // not refused here; that question is left to the callers' other checks.
    if (!RegisterSql::hasRow(owner) || owner.text(QStringLiteral("HYPO_CD")).trimmed() != QLatin1String("Y"))
        return {};
    // The latest H_FRDT comes first and one row is read, so the message names the most recent
    // financier. The name is for the message alone: when no row is found the refusal still stands,
    // without the "to" part.
    const db::Recordset financier = gCnn.query(
        QStringLiteral("SELECT FNCR_NM FROM HYPTH WHERE H_REG_NO = ? ORDER BY H_FRDT DESC"), {strVehNo});
    const QString to = RegisterSql::hasRow(financier) && !financier.text(QStringLiteral("FNCR_NM")).isEmpty()
                           ? QStringLiteral(" to ") + financier.text(QStringLiteral("FNCR_NM")).trimmed()
                           : QString();
    // At entry the clerk can still type the reference, so the short text is enough. At approval it
    // can no longer be typed, so the longer text tells how to send the case back. Both values go
    // into one arg call, which keeps a percent sign in a financier's name from being read as a
    // place marker.
    if (!approval)
        return QStringLiteral("Error: Vehicle %1 is hypothecated%2: its duplicate certificate needs the "
                              "Financer Reference No-Dated.")
            .arg(strVehNo.trimmed(), to);
    return QStringLiteral(
               "Error: Vehicle %1 is hypothecated%2, and the entry of its duplicate certificate "
               "holds no Financer Reference No-Dated (it was not asked when the entry was made). "
               "Choose Not Approved, naming it: the clerk then enters the financier's reference at "
               "\"Registration\" > \"Duplicate Certificates (RC/Tax Card)\", and the case comes "
               "back to this list.")
        .arg(strVehNo.trimmed(), to);
}

// blnForVerification chooses the half that runs. The entry uses blnFirstEntry and ignores
// blnVerified and strVerifyReason; the decision does the reverse. The details come as a list read
// by position, so its order must be the one ServiceTexts expects for the purpose.
QString clsRegistration::updateDuplicateCertificate(const QString &strVehNo, const QString &strRcptNo,
                                                    const QStringList &strDuplicateDtl, int intPurCd,
                                                    const QString &strUserName, const QString &strOpDate,
                                                    bool blnVerified, bool blnForVerification,
                                                    const QString &strVerifyReason, bool blnFirstEntry) const
{
    // A list that is too short is refused before any transaction opens, since valueOf later picks
    // the fields out of it by column name. Texts beyond kDuplicateFields are dropped by the cut
    // that follows.
    if (const QString missing = ServiceTexts::tooFew(strDuplicateDtl, ServiceTexts::kDuplicateFields);
        !missing.isEmpty())
        return missing;
    const QStringList v = strDuplicateDtl.mid(0, ServiceTexts::kDuplicateFields);
    // One check serves both halves, with the flag telling which wording to use. It captures the
    // arguments and the cut list by reference, so it must not be kept beyond this call.
    const auto financierRefusal = [&](bool approval) {
        // Only a duplicate certificate (29) asks for the financier's reference.
        return intPurCd != kDuplicateRC
                   ? QString()
                   : financierReferenceRefusal(
                         strVehNo, intPurCd,
                         ServiceTexts::valueOf(intPurCd, v, "DUP_CERTIFICATE", "HYPTH_REF_NO"), approval);
    };
    if (!blnForVerification) {
        try {
            // The vehicle's financing is read in the entry's transaction,
            // once the entry itself is taken.
            db::Transaction transaction(gCnn);
            const QString answer =
                ServiceWriter::enter(strRcptNo, strVehNo, intPurCd, v, strUserName, strOpDate, blnFirstEntry);
            // Anything but the exact word "success" is a refusal from the writer, passed on
            // unchanged and without a commit.
            if (answer != QLatin1String("success"))
                return answer;
            // The entry has already been taken at this point. Returning before the commit drops it
            // again, so a hypothecated vehicle's case does not stay entered without its reference.
            if (const QString refusal = financierRefusal(false); !refusal.isEmpty())
                return refusal;
            transaction.commit();
            return answer;
        } catch (const db::DbError &error) {
            return error.description();
        }
    }

    // The last argument does the purpose's own writing within the decision: it returns an empty
    // text to go on, or a refusal that the decision answers with.
    return ServiceWriter::decide(
        strRcptNo, strVehNo, intPurCd, v, blnVerified ? QStringLiteral("Y") : QStringLiteral("N"),
        strVerifyReason, strUserName, strOpDate, [&](const QString &clerk) -> QString {
            // Asked again although the entry asked it: the vehicle may have been hypothecated
            // since, or the entry may have been made when the reference was not yet asked.
            if (const QString refusal = financierRefusal(true); !refusal.isEmpty())
                return refusal;
            const auto entered = [&v, intPurCd](const char *column) {
                return ServiceTexts::valueOf(intPurCd, v, "DUP_CERTIFICATE", column);
            };
            // DEAL_CD takes the clerk handed over by the decision, not gstrUserId, while DEAL_DT
            // takes the operation date of this call.
            insertDuplicate(strRcptNo, intPurCd, strVehNo,
                            duplicateDetails(entered("REASON"), entered("FIR_NO"), entered("FIR_DT"),
                                             entered("POLICE_STATION"), clerk, strOpDate,
                                             entered("HYPTH_REF_NO")));
            return {};
        });
}

// The details come as single arguments and are used at entry alone; the decision works from the
// stored row. The answers differ by half: "success" for an entry, "VerifySuccess" for a decision,
// whether it approves or not. A caller comparing the text must know which half it asked for.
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
            // The checked date is turned back into text because duplicateDetails takes its dates
            // as text and converts them itself.
            const QString today = rt::formatDate(WriterGuard::requireEntry(strUserName, strOpDate));
            if (const QString refusal = otherVehicleWaitingRefusal(strRcptNo, strVehNo, intPurCd);
                !refusal.isEmpty())
                return refusal;
            if (const QString refusal = openForEntry(strRcptNo, intPurCd); !refusal.isEmpty())
                return refusal;
            // The fee is used before the financier is asked about. A refusal or a database error
            // further down leaves without the commit, so the use of the fee is undone with the
            // rest.
            useEntryFee(strRcptNo, strVehNo, intPurCd);
            if (const QString refusal = financierReferenceRefusal(strVehNo, intPurCd, strFinRefNo, false);
                !refusal.isEmpty())
                return refusal;
            // Noted before the writing and used after it: correcting the entry of a case that
            // already waits must not queue it a second time.
            const bool queued = isQueued(strRcptNo, intPurCd);
            const ColumnValues details =
                duplicateDetails(strReason, strFirNo, strFirDt, strPoliceStn, gstrUserId, today, strFinRefNo);
            // The entry of this receipt for this vehicle is corrected in place.
            if (RegisterSql::anyRow(
                    QStringLiteral("SELECT RCPT_NO FROM DUP_CERTIFICATE WHERE RCPT_NO = ? AND "
                                   "PUR_CD = ? AND REGN_NO = ?"),
                    {strRcptNo, intPurCd, strVehNo})) {
                // Only the seven detail columns change, DEAL_CD and DEAL_DT among them, so the row
                // then shows who corrected it and when.
                details.update(QStringLiteral("DUP_CERTIFICATE"),
                               QStringLiteral("RCPT_NO = ? AND PUR_CD = ? AND REGN_NO = ?"),
                               {strRcptNo, intPurCd, strVehNo});
            } else {
                insertDuplicate(strRcptNo, intPurCd, strVehNo, details);
            }
            if (!queued)
                queueTransaction(strRcptNo, strVehNo, intPurCd);
            // The fee, the row and the place in the queue become final together; none of them may
            // stand without the others.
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
        if (blnVerified) {
            // The reference is read from the stored row, not from strFinRefNo, because the
            // approval is of what was entered. No row counts as no reference, which refuses a
            // hypothecated vehicle under purpose 29. That refusal also drops the decision claimed
            // above, so the case still waits.
            const db::Recordset entered = getDuplicateCertificateDtl(strRcptNo, intPurCd, strVehNo);
            if (const QString refusal = financierReferenceRefusal(
                    strVehNo, intPurCd,
                    RegisterSql::hasRow(entered) ? entered.text(QStringLiteral("HYPTH_REF_NO")) : QString(),
                    true);
                !refusal.isEmpty())
                return refusal;
        } else
            OlderEntries::undo(strRcptNo, intPurCd, strVehNo, true);
        transaction.commit();
        return QStringLiteral("VerifySuccess");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

// The arguments that are filled choose the search: the vehicle alone, the receipt alone, or both.
// The purpose always applies. The approval above uses the form with both.
db::Recordset clsRegistration::getDuplicateCertificateDtl(const QString &strRcptNo, int intPurCd,
                                                          const QString &strRegnNo) const
{
    // The vehicle is compared here as it was passed, without trimming, and the answer may hold
    // entries of several receipts.
    if (strRcptNo.isEmpty())
        return Main::openRecordset(
            QStringLiteral("SELECT * FROM DUP_CERTIFICATE WHERE REGN_NO = ? AND PUR_CD = ?"),
            {strRegnNo, intPurCd});
    // A vehicle number of blanks counts as not given. In the last form both sides are trimmed, so
    // a number stored with padding still matches the same number typed without it.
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
