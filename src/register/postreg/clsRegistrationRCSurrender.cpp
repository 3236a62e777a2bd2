// clsRegistration: surrender, cancellation and release of the registration
// certificate, each saved at once.
#include "common/PurposeCodes.h"
#include "register/clsRegistration.h"

#include "common/FeeUse.h"
#include "common/Main.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "platform/db/ColumnValues.h"
#include "platform/db/RegisterSql.h"
#include "register/postreg/ServiceWriter.h"
#include "register/vehicle/clsCheck.h"

#include "platform/db/DbError.h"

using RegisterSql::anyRow;

namespace {

// Records the surrender, cancellation and release of a registration certificate, each in one
// transaction and without a queue. A surrender stands in RC_SURR while it is in force; a release
// copies it to RC_SURR_HIST and deletes it, after which the vehicle can be surrendered again. A
// cancellation goes to RC_CANCEL, and nothing here takes it back. The three writers follow one
// order: the user's right, the dates, the texts, the state of the vehicle, then the writing. The
// surrender and the release also use the fee of their receipt before they commit.
bool isRegistered(const QString &regNo)
{
    // OWNER alone is looked at. A vehicle that left with a NOC has its row in OWNER_NOC and so
    // counts as not registered.
    return anyRow(QStringLiteral("SELECT REGN_NO FROM OWNER WHERE REGN_NO = ?"), {regNo});
}

} // namespace

// The ticks and serial numbers of the certificate, permit and fitness certificate are stored as
// the texts passed in; this method does not compare a tick with its number. The answer is
// "success" or the text of the refusal.
QString clsRegistration::UpdateRCSurr(const QString &strRegNo, const QString &strSurrDt,
                                      const QString &strFileRefNo, const QString &strAppBy,
                                      const QString &strReason, const QString &strRC, const QString &strRCSNo,
                                      const QString &strPermit, const QString &strPermitSNo,
                                      const QString &strFC, const QString &strFCSNo,
                                      const QString &strTaxExem, const QString &strUsrName,
                                      const QString &strOpDt, const QString &strRcptNo) const
{
    try {
        // Opened before the checks, so that the search for a surrender in force and the insert
        // that relies on it belong to the same transaction.
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuRcSurCan")});
        // The day of the entry goes to OP_DT and the day of the surrender to SURR_DT. Both must be
        // filled, because UpdateReleaseRC refuses a surrender in which either is missing.
        const QDate today = WriterGuard::requireEntry(strUsrName, strOpDt);
        // A surrender has its day, which has come: without one it could never be released.
        const QDate surrendered =
            WriterGuard::requirePastDate(strSurrDt, QStringLiteral("date of surrender"));
        // The texts are checked against the columns of RC_SURR before the insert, each with the
        // name the user knows it by.
        WriterGuard::requireTexts(
            QStringLiteral("RC_SURR"),
            {{QStringLiteral("FILE_REF_NO"), strFileRefNo, QStringLiteral("file reference")},
             {QStringLiteral("APPROVED_BY"), strAppBy, QStringLiteral("approving authority")},
             {QStringLiteral("REASON"), strReason, QStringLiteral("reason")},
             {QStringLiteral("RC_SNO"), strRCSNo, QStringLiteral("certificate's serial number")},
             {QStringLiteral("PERMIT_SNO"), strPermitSNo, QStringLiteral("permit's serial number")},
             {QStringLiteral("FC_SNO"), strFCSNo, QStringLiteral("fitness certificate's serial number")},
             {QStringLiteral("RC"), strRC, QStringLiteral("certificate's tick")},
             {QStringLiteral("PERMIT"), strPermit, QStringLiteral("permit's tick")},
             {QStringLiteral("FC"), strFC, QStringLiteral("fitness certificate's tick")},
             {QStringLiteral("TAXEXEM"), strTaxExem, QStringLiteral("tax exemption's tick")}});
        if (!isRegistered(strRegNo))
            return ServiceWriter::notRegistered(strRegNo);
        // One surrender in force at a time: a release moves it to history whole.
        if (anyRow(QStringLiteral("SELECT REGN_NO FROM RC_SURR WHERE REGN_NO = ?"), {strRegNo}))
            return QStringLiteral("Error: The certificate of vehicle %1 is already surrendered.")
                .arg(strRegNo.trimmed());
        // RC_SURR holds the surrender's own file reference, approval, clerk and receipt under
        // plain names. On release they move to the SURR_ columns of the history, so a column added
        // here needs a place there too, or it is lost when the row is deleted.
        ColumnValues()
            .add(QStringLiteral("STATE_CD"), gstrStateCd)
            .add(QStringLiteral("RTO_CD"), gintRtoCd)
            .add(QStringLiteral("REGN_NO"), strRegNo)
            .add(QStringLiteral("SURR_DT"), surrendered)
            .add(QStringLiteral("FILE_REF_NO"), strFileRefNo)
            .add(QStringLiteral("APPROVED_BY"), strAppBy)
            .add(QStringLiteral("REASON"), strReason)
            .add(QStringLiteral("RC"), strRC)
            .add(QStringLiteral("RC_SNO"), strRCSNo)
            .add(QStringLiteral("PERMIT"), strPermit)
            .add(QStringLiteral("PERMIT_SNO"), strPermitSNo)
            .add(QStringLiteral("FC"), strFC)
            .add(QStringLiteral("FC_SNO"), strFCSNo)
            .add(QStringLiteral("TAXEXEM"), strTaxExem)
            .add(QStringLiteral("DEAL_CD"), gstrUserId)
            .add(QStringLiteral("OP_DT"), today)
            .add(QStringLiteral("RCPT_NO"), strRcptNo)
            .insertInto(QStringLiteral("RC_SURR"));
        // The fee is used in the same transaction as the insert: if using it ends in a DbError,
        // the surrender is not saved either.
        FeeUse::useFee(strRcptNo, kSurrender, strRegNo);
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

// Unlike a surrender, a cancellation takes no receipt and uses no fee. RC_SURR is not consulted or
// changed, so a certificate under surrender can be cancelled and its surrender row stays. The
// vehicle's row in OWNER stays as well.
QString clsRegistration::UpdateRCCancel(const QString &strRegNo, const QString &strCancelDt,
                                        const QString &strFileRefNo, const QString &strAppBy,
                                        const QString &strReason, const QString &strCancelAuth,
                                        const QString &strUsrName, const QString &strOpDt) const
{
    // A cancellation is final: the logged-in user must hold the item, and only
    // a vehicle of the register can have its certificate cancelled.
    try {
        db::Transaction transaction(gCnn);
        // The right is asked for before any other check, so a user without it learns nothing about
        // the vehicle. It is the same menu item that covers surrender and release.
        if (!userHolds(QStringLiteral("mnuRcSurCan")))
            return QStringLiteral("Error: You are not authorised to cancel a registration certificate.");
        const QDate today = WriterGuard::requireEntry(strUsrName, strOpDt);
        // The date of cancellation is the one the user gives and goes to CANCEL_DT; the day of the
        // entry is kept beside it in OP_DT.
        const QDate cancelled =
            WriterGuard::requirePastDate(strCancelDt, QStringLiteral("date of cancellation"));
        WriterGuard::requireTexts(
            QStringLiteral("RC_CANCEL"),
            {{QStringLiteral("FILE_REF_NO"), strFileRefNo, QStringLiteral("file reference")},
             {QStringLiteral("APPROVED_BY"), strAppBy, QStringLiteral("approving authority")},
             {QStringLiteral("REASON"), strReason, QStringLiteral("reason"), true},
             {QStringLiteral("CANCEL_AUTHORITY"), strCancelAuth, QStringLiteral("cancelling authority"),
              true}});
        // Asked before the search for an earlier cancellation, so an unknown vehicle number is
        // answered as not registered and nothing is recorded for it.
        if (!isRegistered(strRegNo))
            return ServiceWriter::notRegistered(strRegNo);
        // A cancellation is final: a second one of the same certificate records nothing new.
        if (clsCheck().chkRCCancelled(strRegNo))
            return QStringLiteral("Error: The certificate of vehicle %1 is already cancelled.")
                .arg(strRegNo.trimmed());
        ColumnValues()
            .add(QStringLiteral("STATE_CD"), gstrStateCd)
            .add(QStringLiteral("RTO_CD"), gintRtoCd)
            .add(QStringLiteral("REGN_NO"), strRegNo)
            .add(QStringLiteral("CANCEL_DT"), cancelled)
            .add(QStringLiteral("FILE_REF_NO"), strFileRefNo)
            .add(QStringLiteral("APPROVED_BY"), strAppBy)
            .add(QStringLiteral("REASON"), strReason)
            .add(QStringLiteral("CANCEL_AUTHORITY"), strCancelAuth)
            .add(QStringLiteral("DEAL_CD"), gstrUserId)
            .add(QStringLiteral("OP_DT"), today)
            .insertInto(QStringLiteral("RC_CANCEL"));
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

// Shows the surrender in force. After a release the answer is empty, since the row then stands in
// RC_SURR_HIST.
db::Recordset clsRegistration::getRCSurrDetails(const QString &strRegNo) const
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM RC_SURR WHERE REGN_NO = ?"), {strRegNo});
}

db::Recordset clsRegistration::getRCCancelDetails(const QString &strRegNo) const
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM RC_CANCEL WHERE REGN_NO = ?"), {strRegNo});
}

// Moves the surrender to history in one statement. The surrender's clerk and entry date go to
// SURR_DEAL_CD and SURR_OP_DT, while DEAL_CD and OP_DT take those of the release. State and office
// come from the current session, not from the old row. Texts that are null become empty. The nine
// values follow the order of the place markers, with the vehicle last, so a new column must be
// added in the list, the SELECT and the values together.
QString clsRegistration::UpdateReleaseRC(const QString &strRegNo, const QString &strReleaseDt,
                                         const QString &strFileRefNo, const QString &strAppBy,
                                         const QString &strUsrName, const QString &strOpDt,
                                         const QString &strRelRcptNo) const
{
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuRcSurCan")});
        const QDate today = WriterGuard::requireEntry(strUsrName, strOpDt);
        const QDate released = WriterGuard::requirePastDate(strReleaseDt, QStringLiteral("date of release"));
        // The texts are checked against the history table, since that is where the release's
        // reference and approval are written.
        WriterGuard::requireTexts(
            QStringLiteral("RC_SURR_HIST"),
            {{QStringLiteral("REL_FILE_REF_NO"), strFileRefNo, QStringLiteral("file reference")},
             {QStringLiteral("REL_APPROVED_BY"), strAppBy, QStringLiteral("approving authority")}});
        // A release needs a surrender to release, whose dates the history keeps.
        const db::Recordset surrender = gCnn.query(
            QStringLiteral(
                "SELECT COUNT(*), SUM(CASE WHEN SURR_DT IS NULL OR OP_DT IS NULL THEN 1 ELSE 0 END), "
                "MAX(SURR_DT) FROM RC_SURR WHERE REGN_NO = ?"),
            {strRegNo});
        // A COUNT without grouping yields a row even when nothing matches, so the field can be
        // read without testing for one. The sum is null over no rows, which is why the count is
        // tested first.
        if (surrender.field(0).toLongLong() == 0)
            return QStringLiteral("Error: The certificate of vehicle %1 is not surrendered.")
                .arg(strRegNo.trimmed());
        // Two rows of which one lacks OP_DT give a count of 2 and a sum of 1, and the release is
        // refused. This must come before the order check below: MAX passes over nulls, so a row
        // without a date would go unnoticed there. With several rows the release is measured
        // against the latest surrender.
        if (surrender.field(1).toLongLong() > 0)
            return QStringLiteral("Error: The surrender of vehicle %1 has no date.").arg(strRegNo.trimmed());
        // Nothing is released before it was surrendered.
        WriterGuard::requireOrder(surrender.field(2).toDate(), released, QStringLiteral("date of surrender"),
                                  QStringLiteral("date of release"));
        // Every surrender row goes to history before the rows are deleted.
        gCnn.execute(
            QStringLiteral(
                "INSERT INTO RC_SURR_HIST (STATE_CD, RTO_CD, REGN_NO, SURR_DT, SURR_FILE_REF_NO, "
                "SURR_APPROVED_BY, SURR_REASON, RC, RC_SNO, PERMIT, PERMIT_SNO, FC, FC_SNO, TAXEXEM, "
                "SURR_DEAL_CD, SURR_OP_DT, RELEASE_DT, REL_FILE_REF_NO, REL_APPROVED_BY, DEAL_CD, OP_DT, "
                "SURR_RCPT_NO, REL_RCPT_NO) SELECT ?, ?, COALESCE(REGN_NO, ''), SURR_DT, "
                "COALESCE(FILE_REF_NO, ''), COALESCE(APPROVED_BY, ''), COALESCE(REASON, ''), "
                "COALESCE(RC, ''), COALESCE(RC_SNO, ''), COALESCE(PERMIT, ''), COALESCE(PERMIT_SNO, ''), "
                "COALESCE(FC, ''), COALESCE(FC_SNO, ''), COALESCE(TAXEXEM, ''), COALESCE(DEAL_CD, ''), "
                "OP_DT, ?, ?, ?, ?, ?, COALESCE(RCPT_NO, ''), ? FROM RC_SURR WHERE REGN_NO = ?"),
            {gstrStateCd, gintRtoCd, released, strFileRefNo, strAppBy, gstrUserId, today, strRelRcptNo,
             strRegNo});
        // Uses the same condition as the copy above, so the rows that go are the ones just kept.
        // It also clears the way for a new surrender, which is refused while a row stands here.
        gCnn.execute(QStringLiteral("DELETE FROM RC_SURR WHERE REGN_NO = ?"), {strRegNo});
        // The release has a receipt and a purpose of its own, apart from those of the surrender;
        // the history row keeps both numbers, in SURR_RCPT_NO and REL_RCPT_NO.
        FeeUse::useFee(strRelRcptNo, kRelease, strRegNo);
        // Until this point a failure leaves the surrender in force, with no history row and the
        // release fee unused.
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}
