// Duplicate and replacement permits, issue dates, the record of a printed
// permit, and the questions asked of the approval queue and of the office's
// permit approval switch.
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

QString clsPermit1::getPermitApprovalFlag() const
{
    return permits::approvalSetting();
}

bool clsPermit1::approvalSwitchOn() const
{
    // Compared as stored: " Y" is no "Y".
    return getPermitApprovalFlag().compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0;
}

QString clsPermit1::updtDupRep(const DupRep &d) const
{
    try {
        db::Transaction transaction(gCnn);
        permits::requireEntryRight(904);
        ColumnValues row;
        row.add(QStringLiteral("REGN_NO"), d.strRegnNo)
            .add(QStringLiteral("PERMIT_NO"), d.strPmtNo)
            .add(QStringLiteral("REASON"), d.strReason);
        // The police report of a lost permit is kept only with its number.
        if (!d.strFirNo.isEmpty())
            row.add(QStringLiteral("FIR_NO"), d.strFirNo)
                .add(QStringLiteral("FIR_DT"),
                     WriterGuard::optionalDate(d.strFirDt,
                                               QStringLiteral("date of police report ") + d.strFirNo))
                .add(QStringLiteral("POLICE_STATION"), d.strPolSt);
        row.add(QStringLiteral("REPORTED_BY"), d.strRepBy)
            .add(QStringLiteral("DEAL_CD"), permits::operatorId())
            .add(QStringLiteral("DEAL_DT"), Main::serverDate())
            .add(QStringLiteral("RECP_NO"), d.strRcptNo)
            .insertInto(QStringLiteral("DUP_PMT"), permits::requireRow);
        FeeUse::usePermitFee(FeeUse::PermitFee(d.strRcptNo, d.strRegnNo).ofPurpose(904));
        transaction.commit();
        return QStringLiteral("commit");
    } catch (const db::DbError &error) {
        return QStringLiteral("Error") + error.description();
    }
}

void clsPermit1::updatePmtDet(const QString &strVehNo, const QString &strPmtNo, int intPmtType,
                              const QString &strPmtTp) const
{
    db::Transaction transaction(gCnn);
    permits::requireEntryRight();
    const QDate today = Main::serverDate();
    if (strPmtTp == QLatin1String("P") || strPmtTp == QLatin1String("G")) {
        gCnn.execute(QStringLiteral("UPDATE %1 SET ISS_DT = ? WHERE PMT_NO = ? AND P_REG_NO = ? AND TYPE = ?")
                         .arg(permits::liveTable(permits::kindOf(strPmtTp == QLatin1String("P")))),
                     {today, strPmtNo, strVehNo, intPmtType});
    } else if (strPmtTp == QLatin1String("A") && intPmtType == 112) {
        // The authorisations for other states keep the day they were first handed out.
        gCnn.execute(QStringLiteral("UPDATE AUTH SET ISS_DATE = ? WHERE PERM_NO = ? AND ISS_DATE IS NULL"),
                     {today, strPmtNo});
    } else if (strPmtTp == QLatin1String("A") && intPmtType == 103) {
        gCnn.execute(QStringLiteral("UPDATE P_AUTH SET ISS_DT = ? WHERE PMT_NO = ?"), {today, strPmtNo});
    } else {
        throw db::DbError(QStringLiteral("No issue date is kept for kind \"%1\" of permit type %2.")
                              .arg(strPmtTp)
                              .arg(intPmtType));
    }
    transaction.commit();
}

db::Recordset clsPermit1::chkPermitVerify(const QString &strRcptNo, int intPurCd) const
{
    if (intPurCd <= 0)
        return Main::openRecordset(
            QStringLiteral("SELECT * FROM VERIFY_DTLS WHERE RCPT_NO = ? AND (VERIFIED_FLAG "
                           "IS NULL OR VERIFIED_FLAG = 'N') AND NOT ") +
                ApprovalQueue::otherOfficeRowSql(QStringLiteral("VERIFY_DTLS")) +
                QStringLiteral(" ORDER BY PUR_CD"),
            {strRcptNo});
    return Main::openRecordset(QStringLiteral("SELECT * FROM VERIFY_DTLS WHERE ") +
                                   ApprovalQueue::transactionRowsSql(QStringLiteral("VERIFY_DTLS"), false),
                               {strRcptNo, intPurCd});
}

bool clsPermit1::chkPendingTrans(const QString &strRcptNo, int intPurCd, bool blnForApp) const
{
    const db::Recordset rs =
        gCnn.query(QStringLiteral("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE ") +
                       ApprovalQueue::transactionRowsSql(QStringLiteral("VERIFY_DTLS"), false),
                   {strRcptNo, intPurCd});
    // Not yet queued: it will wait when the office approves permit transactions.
    if (rs.eof())
        return blnForApp && approvalSwitchOn();
    // A disapproved or disposed-of transaction counts as still waiting.
    return rs.text(QStringLiteral("VERIFIED_FLAG")).compare(QLatin1String("Y"), Qt::CaseInsensitive) != 0;
}

QString clsPermit1::updtPmtPrntDtls(const QString &strVehNo, int intPcode, const QString &strDate,
                                    const QString &strPmtNo, const QString &strRecpNo, int intPurCd) const
{
    try {
        // The print and the printed status are kept together or not at all.
        db::Transaction transaction(gCnn);
        permits::requirePrintRight();
        permits::recordPermitPrint(strVehNo, intPcode, strDate, strPmtNo, strRecpNo, intPurCd);
        permits::setTransStatus(strVehNo, 3, strRecpNo, intPurCd);
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        // The refusal, or what failed, reaches the screen after the word it looks for.
        return QStringLiteral("failed: ") + error.description();
    }
}
