// Transactions on an existing permit recorded against their fee receipt:
// renewal, transfer, duplicate, replacement of the vehicle, variation, new
// number and renewal of the authorisation; and their records.
#include "permits/PermitRecords.h"
#include "permits/PermitRights.h"
#include "permits/PermitTransactions.h"
#include "permits/clsPermit1.h"

#include "common/FeeUse.h"
#include "common/Main.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "platform/db/ColumnValues.h"
#include "platform/db/RegisterSql.h"
#include "register/queue/ApprovalQueue.h"

#include "platform/db/DbError.h"
#include "platform/runtime/Dates.h"

using permits::element;

namespace {

// The receipt's record of a transaction kept once per receipt: an earlier one is replaced.
void replaceRecord(const QString &table, const QString &rcptNo, ColumnValues row)
{
    // The row must carry RECP_NO itself, or the next replacement wouldn't find it. Call this
    // inside a transaction, so that a failed insert doesn't cost the earlier record.
    gCnn.execute(QStringLiteral("DELETE FROM %1 WHERE RECP_NO = ?").arg(table), {rcptNo});
    row.insertInto(table, permits::requireRow);
}

db::Recordset ofReceipt(const QString &table, const QString &rcptNo)
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM %1 WHERE RECP_NO = ?").arg(table), {rcptNo});
}

} // namespace

// Takes one transaction from its receipt to its status: it refuses what is already decided, uses
// the fee, then either carries the purpose out or parks its values for approval, queues it if the
// switch is on, and sets the status. A single commit covers all of this. The argument isn't const,
// because a replacement of the vehicle can change the permit number in it.
QString clsPermit1::updatePmtTrans(PmtTrans &t) const
{
    try {
        db::Transaction transaction(gCnn);
        permits::requireEntryRight(t.intPurCd);
        const QString user = permits::operatorId();
        const QDate today = Main::serverDate();
        // A transaction decided for good takes no second entry; a waiting or
        // disapproved one is entered again under the fee its first entry used.
        if (const QString refusal = ApprovalQueue::openForEntry(t.strRcptNo, t.intPurCd); !refusal.isEmpty())
            throw db::DbError(refusal);
        const FeeUse::PermitFee fee = FeeUse::PermitFee(t.strRcptNo, t.strRegnNo).ofPurpose(t.intPurCd);
        // A first entry uses the fee. A repeated entry skips this if the fee is already used, so
        // it isn't used twice, but does use it if the earlier entry left it unused.
        if (!ApprovalQueue::enteredBefore(t.strRcptNo, t.intPurCd) || !FeeUse::isPermitFeeUsed(fee))
            FeeUse::usePermitFee(fee);
        // Must be read before setTransStatus at the end writes 2 over it. A missing row or a NULL
        // status counts as not marked; only the value 1 does.
        const db::Recordset status =
            gCnn.query(QStringLiteral("SELECT STATUS FROM TRANS_STATUS WHERE RECP_NO = ? AND PUR_CD = ?"),
                       {t.strRcptNo, t.intPurCd});
        const bool markedForApproval = !status.eof() && !status.field(QStringLiteral("STATUS")).isNull() &&
                                       status.field(QStringLiteral("STATUS")).toLongLong() == 1;
        // Asked once and kept, so that the choice to park and the queueing below rest on the same
        // answer.
        const bool switchOn = approvalSwitchOn();
        // A waiting transaction keeps its values, in place of any it kept for
        // this receipt and purpose before; other purposes' values stay.
        auto park = [&] {
            // The result of parkedText is dereferenced without a test, so park may be called only
            // for purposes that have such a text; here these are 902, 905 and 907. UsedByWriter
            // tells the queue that the fee was dealt with above.
            ApprovalQueue::storeEntry(t.strRcptNo, t.strRegnNo, t.intPurCd,
                                      *permits::parkedText(t.intPurCd, t.strRen, t.strRep, t.strVar), user,
                                      rt::formatDate(today), false, ApprovalQueue::EntryFee::UsedByWriter);
        };
        // Starts a row with the two columns the record tables share. It is returned by value, so
        // each use adds its own columns to a fresh row.
        auto record = [&](const QString &pmtNo) {
            ColumnValues row;
            row.add(QStringLiteral("PMT_NO"), pmtNo).add(QStringLiteral("REGN_NO"), t.strRegnNo);
            return row;
        };
        // A transfer and a new number record their date, once per receipt.
        auto datedRecord = [&](const QString &table, const QString &dateColumn, const QString &date,
                               const QString &what) {
            // The date is checked while the row is being built, before replaceRecord runs, so a
            // refused date never gets as far as deleting the earlier record.
            replaceRecord(table, t.strRcptNo,
                          record(t.strPmtNo)
                              .add(dateColumn, WriterGuard::requireDate(date, what))
                              .add(QStringLiteral("RECP_NO"), t.strRcptNo)
                              .add(QStringLiteral("DEAL_CD"), user)
                              .add(QStringLiteral("OP_DT"), today));
        };
        // Holds the new permit number until the commit has succeeded; a failed call leaves the
        // caller's number as it was.
        QString movedPermit;
        // A renewal waits because of its stored status 1, whereas 905 and 907 wait because of the
        // office's switch. Case 902 below is therefore reached only by renewals that aren't
        // marked.
        if (t.intPurCd == 902 && markedForApproval) {
            park();
        } else {
            switch (t.intPurCd) {
            case 902:
                permits::renewPermit(t.intPmtType, t.strPmtNo, t.strRegnNo, t.strRen, t.strRcptNo);
                break;
            // Both purposes write the same kind of record to PERMIT_TFR. As that is kept once per
            // receipt, a second one on the same receipt replaces the first, whichever of the two
            // it was.
            case 903:
            case 906:
                datedRecord(QStringLiteral("PERMIT_TFR"), QStringLiteral("TFR_DATE"),
                            element(t.strTrfs, 0, QStringLiteral("transfer date")),
                            QStringLiteral("date of the transfer of permit ") + t.strPmtNo.trimmed());
                break;
            // strDup is read by position: reason, description, then date, number and station of
            // the police report. Empty texts after the reason are stored as NULL, but the list is
            // still read at all five places.
            case 904:
                replaceRecord(
                    QStringLiteral("PERMIT_DUP"), t.strRcptNo,
                    record(t.strPmtNo)
                        .add(QStringLiteral("REASON"), element(t.strDup, 0, QStringLiteral("reason")))
                        .add(QStringLiteral("REASON_DESP"),
                             ColumnValues::emptyAsNull(element(t.strDup, 1, QStringLiteral("description"))))
                        .add(QStringLiteral("FIR_DT"),
                             WriterGuard::optionalDate(
                                 element(t.strDup, 2, QStringLiteral("date of the police report")),
                                 QStringLiteral("date of the police report")))
                        .add(QStringLiteral("FIR_NO"),
                             ColumnValues::emptyAsNull(
                                 element(t.strDup, 3, QStringLiteral("police report number"))))
                        .add(
                            QStringLiteral("POLICE_STATION"),
                            ColumnValues::emptyAsNull(element(t.strDup, 4, QStringLiteral("police station"))))
                        .add(QStringLiteral("DEAL_CD"), user)
                        .add(QStringLiteral("OP_DT"), today)
                        .add(QStringLiteral("RECP_NO"), t.strRcptNo));
                break;
            case 905:
                // Only a move carried out now yields a permit number. When the replacement waits,
                // movedPermit stays empty and the caller's number is kept.
                if (switchOn)
                    park();
                else
                    movedPermit = permits::moveToReplacingVehicle(t.strRegnNo, t.strRep, t.strRcptNo);
                break;
            case 907:
                if (switchOn) {
                    // What waits is judged as its approval will store it,
                    // each value by the column of this permit's own kind.
                    permits::requireVariation(t.intPmtType, t.strPmtNo, t.strRegnNo, t.strVar);
                    park();
                } else
                    permits::varyPermit(t.intPmtType, t.strPmtNo, t.strRegnNo, t.strVar, t.strRcptNo);
                break;
            // The date comes from the first element of strRep here, not from strTrfs as for a
            // transfer.
            case 909:
                datedRecord(QStringLiteral("PERMIT_PER"), QStringLiteral("PER_DATE"),
                            element(t.strRep, 0, QStringLiteral("date")),
                            QStringLiteral("date of the new number of permit ") + t.strPmtNo.trimmed());
                break;
            case 913:
                // The permit number is passed twice because the permit keeps its number and only
                // its authorisation changes. The new dates are checked while the arguments are
                // built, before the old authorisation is replaced.
                permits::replaceOwnAuthorisation(
                    t.strPmtNo, t.strPmtNo,
                    permits::requireOwnAuthorisation(
                        element(t.strHSA, 0, QStringLiteral("start of the authorisation")),
                        element(t.strHSA, 1, QStringLiteral("end of the authorisation")), t.strPmtNo),
                    QVariant());
                break;
            default: // a purpose without a kind records only its fee and status
                break;
            }
        }
        // With the switch on, every purpose that gets here is queued, including those carried out
        // above, such as a duplicate. A refusal at this point still keeps everything above from
        // being committed.
        if (switchOn) {
            if (const QString refusal =
                    ApprovalQueue::otherVehicleWaitingRefusal(t.strRcptNo, t.strRegnNo, t.intPurCd);
                !refusal.isEmpty())
                throw db::DbError(refusal);
            // A transaction entered again while it is still in the queue keeps its place and isn't
            // queued twice.
            if (!ApprovalQueue::isQueued(t.strRcptNo, t.intPurCd))
                ApprovalQueue::queueTransaction(t.strRcptNo, t.strRegnNo, t.intPurCd);
        }
        // Status 2 is set whether the transaction was carried out or parked, so it doesn't tell
        // the two apart.
        permits::setTransStatus(t.strRegnNo, 2, t.strRcptNo, t.intPurCd);
        transaction.commit();
        if (!movedPermit.isEmpty())
            t.strPmtNo = movedPermit;
        return QStringLiteral("commit");
    } catch (const db::DbError &error) {
        // The queue's own refusals ("Error: ...") reach the clerk as they stand.
        return permits::failureText(error.description());
    }
}

db::Recordset clsPermit1::getRenewDetails(const QString &strRcptNo) const
{
    return ofReceipt(QStringLiteral("PERMIT_RENEW"), strRcptNo);
}

// Returns the rows of every purpose on the receipt, ordered by PUR_CD, so the caller has to pick
// out its own.
db::Recordset clsPermit1::getVarDetails(const QString &strRcptNo) const
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM TEMP_APROVE WHERE RECP_NO = ? ORDER BY PUR_CD"),
                               {strRcptNo});
}

// Runs the same query as getVarDetails with no filter for replacements, so rows of other purposes
// can be among the result.
db::Recordset clsPermit1::getRepDetails(const QString &strRcptNo) const
{
    return getVarDetails(strRcptNo);
}

db::Recordset clsPermit1::getRenewDetailsTempAprove(const QString &strRcptNo) const
{
    return getVarDetails(strRcptNo);
}

// Serves purposes 903 and 906 alike, and the row doesn't say which of them wrote it.
db::Recordset clsPermit1::getTfrDetails(const QString &strRcptNo) const
{
    return ofReceipt(QStringLiteral("PERMIT_TFR"), strRcptNo);
}

// Description and police report columns may be NULL in this row, since updatePmtTrans stores empty
// entries that way.
db::Recordset clsPermit1::getDupDetails(const QString &strRcptNo) const
{
    return ofReceipt(QStringLiteral("PERMIT_DUP"), strRcptNo);
}
