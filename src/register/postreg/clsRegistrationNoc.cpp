// clsRegistration: the no-objection certificate (purpose 1).
#include "common/PurposeCodes.h"
#include "register/clsRegistration.h"

#include "common/Main.h"
#include "common/MasterTables.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "platform/db/ColumnValues.h"
#include "platform/db/RegisterSql.h"
#include "register/postreg/ServiceTexts.h"
#include "register/postreg/ServiceWriter.h"

#include "platform/db/DbError.h"
#include "platform/runtime/Clock.h"

using RegisterSql::dateValue;

namespace {
} // namespace

// Issues a no-objection certificate and cancels it, moving the vehicle's row out of the register
// and back. updateNOC takes the entry first; its decision step numbers the certificate, writes NOC
// and moves the row from OWNER to OWNER_NOC. UpdateNOCCancel is saved at once, without a queue: it
// records the cancellation, deletes the NOC and moves the row back to OWNER. The moves copy whole
// rows, so OWNER and OWNER_NOC must keep the same columns in the same order. chkNOCVerify reads
// the verification rows that belong to a certificate or a receipt.
QString clsRegistration::updateNOC(const QString &strRecpNo, const QString &strRegNo,
                                   const QStringList &strNOCDtl, const QString &strUsrName,
                                   const QString &strOpDt, bool blnForVerification,
                                   const QString &strVerifyFlag, const QString &strVerifyComments,
                                   bool blnFirstEntry) const
{
    // The fields are later found by their place in the list, so a short list is refused before
    // anything is written, and extra texts are cut off.
    if (const QString missing = ServiceTexts::tooFew(strNOCDtl, ServiceTexts::kNocFields); !missing.isEmpty())
        return missing;
    const QStringList values = strNOCDtl.mid(0, ServiceTexts::kNocFields);
    // An entry leaves the register alone: the vehicle stays in OWNER, and no certificate number is
    // taken until the decision.
    if (!blnForVerification)
        return ServiceWriter::enter(strRecpNo, strRegNo, kNoc, values, strUsrName, strOpDt, blnFirstEntry);

    return ServiceWriter::decide(
        strRecpNo, strRegNo, kNoc, values, strVerifyFlag, strVerifyComments, strUsrName, strOpDt,
        [&](const QString &clerk) -> QString {
            // The certificate's number is the running number's, whatever was
            // typed at entry; taken inside the decision, so a refusal gives it back.
            const QString nocNo = getNewApplNo(QStringLiteral("N"));
            // Checked before the first insert, so a certificate without a number is never written.
            if (nocNo.trimmed().isEmpty())
                return QStringLiteral("Error-NOC No Generation Problem.");
            const auto entered = [&values](const char *column) {
                return ServiceTexts::valueOf(kNoc, values, "NOC", column);
            };
            // APPL_NO holds the receipt number, by which chkNOCVerify joins the certificate to its
            // verification row. NOC_DAT is the day of the decision taken from the clock, not
            // strOpDt. DEAL_CD is the clerk handed over by the decision.
            ColumnValues()
                .add(QStringLiteral("STATE_CD"), gstrStateCd)
                .add(QStringLiteral("RTO_CD"), gintRtoCd)
                .add(QStringLiteral("REGN_NO"), strRegNo)
                .add(QStringLiteral("APPL_NO"), strRecpNo)
                .add(QStringLiteral("RTO_TO"), entered("RTO_TO"))
                .add(QStringLiteral("TAX_PAID_UPTO"), dateValue(entered("TAX_PAID_UPTO")))
                .add(QStringLiteral("NOC_NO"), nocNo)
                .add(QStringLiteral("NCBR_REF"), entered("NCBR_REF"))
                .add(QStringLiteral("DSP_NO"), entered("DSP_NO"))
                .add(QStringLiteral("NOC_DAT"), rt::Clock::today())
                .add(QStringLiteral("STAT_TO"), entered("STAT_TO"))
                .add(QStringLiteral("NOC_TYPE"), 0)
                .add(QStringLiteral("DEAL_CD"), clerk)
                .add(QStringLiteral("HYPTH_REF_NO"), entered("HYPTH_REF_NO"))
                .insertInto(QStringLiteral("NOC"), MasterTables::requireRowCodes);
            // The copy must come before the delete, which would leave nothing to copy. The count
            // of copied rows doubles as the check that the vehicle is in the register: 0 rows
            // means that it is not, and the refusal also takes back the NOC row inserted just
            // above.
            if (gCnn.execute(
                    QStringLiteral("INSERT INTO OWNER_NOC SELECT OWNER.* FROM OWNER WHERE REGN_NO = ?"),
                    {strRegNo}) < 1)
                return ServiceWriter::notRegistered(strRegNo);
            // From here on, checks that look in OWNER, such as the one made before a surrender,
            // treat the vehicle as not registered.
            gCnn.execute(QStringLiteral("DELETE FROM OWNER WHERE REGN_NO = ?"), {strRegNo});
            return {};
        });
}

// The checks come first, then the cancellation record, then the two moves. Refusals found here
// return their text directly, and a DbError from any step is turned into text at the end, so the
// caller gets "success" or a message.
QString clsRegistration::UpdateNOCCancel(const QString &strRegNo, const QString &strNOCNo,
                                         const QString &strNOCIssueDt, const QString &strCancelDt,
                                         const QString &strFileRefNo, const QString &strAppBy,
                                         const QString &strReason, const QString &strCancelAuth,
                                         const QString &strUsrName, const QString &strOpDt,
                                         const QString &strFinRefNo) const
{
    try {
        // One transaction: the vehicle is either back in the register with its
        // NOC cancelled, or nothing changed.
        db::Transaction transaction(gCnn);
        if (!userHolds(QStringLiteral("mnuNOCCancel")))
            return QStringLiteral("Error: You are not authorised to cancel a NOC.");
        // Two dates are kept apart: this one is the day of the entry and goes to OP_DT, while the
        // date of cancellation goes to CANCEL_DT and may lie earlier.
        const QDate today = WriterGuard::requireEntry(strUsrName, strOpDt);
        const QDate cancelled =
            WriterGuard::requirePastDate(strCancelDt, QStringLiteral("date of cancellation"));
        WriterGuard::requireTexts(
            QStringLiteral("NOC_CANCEL"),
            {{QStringLiteral("FILE_REF_NO"), strFileRefNo, QStringLiteral("file reference")},
             {QStringLiteral("APPROVED_BY"), strAppBy, QStringLiteral("approving authority")},
             {QStringLiteral("REASON"), strReason, QStringLiteral("reason")},
             {QStringLiteral("CANCEL_AUTHORITY"), strCancelAuth, QStringLiteral("cancelling authority")},
             {QStringLiteral("HYPTH_REF_NO"), strFinRefNo, QStringLiteral("financier's reference")}});
        // The certificate cancelled is the one the vehicle left with.
        const db::Recordset noc =
            gCnn.query(QStringLiteral("SELECT NOC_NO FROM NOC WHERE REGN_NO = ?"), {strRegNo});
        // The numbers are compared without their outer blanks. When NOC holds no row for the
        // vehicle this check is passed over, and the move back from OWNER_NOC decides whether
        // there is anything to cancel.
        if (!noc.eof() && noc.text(QStringLiteral("NOC_NO")).trimmed() != strNOCNo.trimmed())
            return QStringLiteral("Error: Vehicle %1 left with NOC %2, not %3.")
                .arg(strRegNo.trimmed(), noc.text(QStringLiteral("NOC_NO")).trimmed(), strNOCNo.trimmed());
        // The number and issue date are kept in this record because the NOC row is deleted next.
        // The issue date is the one the caller passed, not one read from NOC.
        ColumnValues()
            .add(QStringLiteral("STATE_CD"), gstrStateCd)
            .add(QStringLiteral("RTO_CD"), gintRtoCd)
            .add(QStringLiteral("REGN_NO"), strRegNo)
            .add(QStringLiteral("NOC_NO"), strNOCNo)
            .add(QStringLiteral("NOC_DATE"), dateValue(strNOCIssueDt))
            .add(QStringLiteral("CANCEL_DT"), cancelled)
            .add(QStringLiteral("FILE_REF_NO"), strFileRefNo)
            .add(QStringLiteral("APPROVED_BY"), strAppBy)
            .add(QStringLiteral("REASON"), strReason)
            .add(QStringLiteral("CANCEL_AUTHORITY"), strCancelAuth)
            .add(QStringLiteral("DEAL_CD"), gstrUserId)
            .add(QStringLiteral("OP_DT"), today)
            .add(QStringLiteral("HYPTH_REF_NO"), strFinRefNo)
            .insertInto(QStringLiteral("NOC_CANCEL"));
        gCnn.execute(QStringLiteral("DELETE FROM NOC WHERE REGN_NO = ?"), {strRegNo});
        // The vehicle returns with the details it left with. If 0 rows are copied, the return
        // without a commit also undoes the cancellation record and the deletion of the NOC.
        if (gCnn.execute(
                QStringLiteral("INSERT INTO OWNER SELECT OWNER_NOC.* FROM OWNER_NOC WHERE REGN_NO = ?"),
                {strRegNo}) < 1)
            return QStringLiteral("Error: No vehicle %1 left the office with a NOC.").arg(strRegNo.trimmed());
        // A row left behind would be copied into OWNER again when a later NOC of the same vehicle
        // is cancelled.
        gCnn.execute(QStringLiteral("DELETE FROM OWNER_NOC WHERE REGN_NO = ?"), {strRegNo});
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

// Two different questions share this method. With a vehicle it returns its certificates joined to
// their verification rows, and the receipt is ignored. Without one it looks for the receipt's
// verification row, and the columns of NOC are not in the answer.
db::Recordset clsRegistration::chkNOCVerify(const QString &strRecpNo, const QString &strRegnNo,
                                            int intPurCd) const
{
    if (!strRegnNo.isEmpty())
        return Main::openRecordset(
            QStringLiteral("SELECT NOC.*, VERIFY_DTLS.* FROM NOC, VERIFY_DTLS "
                           "WHERE NOC.APPL_NO = VERIFY_DTLS.RCPT_NO AND NOC.REGN_NO = ? "
                           "AND VERIFY_DTLS.PUR_CD = ?"),
            {strRegnNo, intPurCd});
    // The fixed purpose and the passed one must both match, so a call with 29 asks for a row whose
    // purpose is 1 and 29 at once and finds none. The added condition must form a single unit for
    // NOT to cover it, and must bring no place marker of its own, since two values are passed.
    return Main::openRecordset(
        QStringLiteral("SELECT * FROM VERIFY_DTLS WHERE VERIFIED_FLAG = 'N' AND RCPT_NO = ? "
                       "AND PUR_CD = 1 AND PUR_CD = ? AND NOT ") +
            ApprovalQueue::otherOfficeRowSql(QStringLiteral("VERIFY_DTLS")),
        {strRecpNo, intPurCd});
}
