#include "register/queue/ApprovalQueue.h"

#include "common/Main.h"
#include "common/globals.h"

#include "platform/db/ColumnValues.h"
#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"

namespace {

const QString kUndecided =
    QStringLiteral("((VERIFIED_FLAG <> 'Y' AND VERIFIED_FLAG <> 'R') OR VERIFIED_FLAG IS NULL)");

void replaceTempAprove(const QString &receipt, int purCd, const QString &desp, const QString &user,
                       const QString &opDt)
{
    gCnn.execute(QStringLiteral("DELETE FROM TEMP_APROVE WHERE RECP_NO = ? AND PUR_CD = ?"),
                 {receipt, purCd});
    ColumnValues()
        .add(QStringLiteral("STATE_CD"), gstrStateCd)
        .add(QStringLiteral("RTO_CD"), gintRtoCd)
        .add(QStringLiteral("RECP_NO"), receipt)
        .add(QStringLiteral("PUR_CD"), purCd)
        .add(QStringLiteral("DESP"), desp)
        .add(QStringLiteral("DEAL_CD"), user)
        .add(QStringLiteral("OP_DT"), RegisterSql::dateValue(opDt))
        .insertInto(QStringLiteral("TEMP_APROVE"));
}

} // namespace

db::Recordset ApprovalQueue::getPendingTransaction(const QString &strRcptNo, int intPur_Cd) const
{
    return Main::openRecordset(
        QStringLiteral(
            "SELECT VERIFY_DTLS.* FROM VERIFY_DTLS WHERE VERIFY_DTLS.RCPT_NO = ? AND VERIFY_DTLS.PUR_CD = ?"),
        {strRcptNo, intPur_Cd});
}

db::Recordset ApprovalQueue::PendingTransaction(const QString &strRegnNo, int intPurCd) const
{
    const QString select = QStringLiteral("SELECT VERIFY_DTLS.* FROM VERIFY_DTLS WHERE ") + kUndecided;
    if (!strRegnNo.isEmpty())
        return Main::openRecordset(select + QStringLiteral(" AND VERIFY_DTLS.REGN_NO = ?"), {strRegnNo});
    return Main::openRecordset(select + QStringLiteral(" AND VERIFY_DTLS.PUR_CD = ?"), {intPurCd});
}

db::Recordset ApprovalQueue::getNewOwnerVeriFyDtls(const QString &strRcptNo, const QString &strVehNo) const
{
    if (strVehNo.isEmpty())
        return Main::openRecordset(
            QStringLiteral("SELECT * FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = 19"), {strRcptNo});
    if (strRcptNo.isEmpty())
        return Main::openRecordset(
            QStringLiteral("SELECT * FROM VERIFY_DTLS WHERE PUR_CD = 19 AND REGN_NO = ?"), {strVehNo});
    return Main::openRecordset(
        QStringLiteral("SELECT * FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = 19 AND REGN_NO = ?"),
        {strRcptNo, strVehNo});
}

db::Recordset ApprovalQueue::getTempAproveDtl(const QString &strRcptNo, int intPurCd) const
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM TEMP_APROVE WHERE RECP_NO = ? AND PUR_CD = ?"),
                               {strRcptNo, intPurCd});
}

QString ApprovalQueue::listTransactionsSql(const db::SqlDialect &dialect, bool withReceipt, bool withPurposes)
{
    // "'%,' <join> <number as text> <join> ',%'" matches a comma-framed list holding the number.
    auto listPattern = [&dialect](const QString &column) {
        return dialect.concat({QStringLiteral("'%,'"), dialect.toText(column), QStringLiteral("',%'")});
    };
    // No road-tax table is joined: an outer join to it would add no rows, and
    // without it the list reads the same on every kind.
    QString sql = QStringLiteral("SELECT DISTINCT A_DESC, VERIFY_DTLS.* FROM VERIFY_DTLS, TRANSACTION_MAST "
                                 "WHERE (VERIFIED_FLAG = 'N' OR VERIFIED_FLAG IS NULL)");
    if (withReceipt)
        sql += QStringLiteral(" AND VERIFY_DTLS.RCPT_NO = ?");
    if (withPurposes)
        sql += QStringLiteral(" AND ? LIKE ") + listPattern(QStringLiteral("VERIFY_DTLS.PUR_CD"));
    return sql + QStringLiteral(" AND VERIFY_DTLS.PUR_CD = TRANSACTION_MAST.PUR_CD AND ? LIKE ") +
           listPattern(QStringLiteral("TRANSACTION_MAST.SUB_CODE"));
}

db::Recordset ApprovalQueue::ListTransactions(const QString &strSubCodeType, const QString &strPurCd,
                                              const QString &strRcptNo) const
{
    QVariantList params;
    if (!strRcptNo.isEmpty())
        params.append(strRcptNo);
    if (!strPurCd.isEmpty())
        params.append(strPurCd);
    params.append(strSubCodeType);
    return Main::openRecordset(listTransactionsSql(gCnn.dialect(), !strRcptNo.isEmpty(), !strPurCd.isEmpty()),
                               params);
}

db::Recordset ApprovalQueue::getPurCdForTransaction(const QString &strMenuInternalName,
                                                    const QString &strUserID) const
{
    return Main::openRecordset(
        QStringLiteral("SELECT * FROM USR_PERMISSIONS WHERE USER_ID = ? AND INTERNAL_NAME = ?"),
        {strUserID, strMenuInternalName});
}

db::Recordset ApprovalQueue::getPrevAlterDet(const QString &strRegnNo, const QString &strRcptNo) const
{
    if (strRcptNo.isEmpty())
        return Main::openRecordset(QStringLiteral("SELECT * FROM VEH_ALTER_HIST WHERE REGN_NO = ?"),
                                   {strRegnNo});
    return Main::openRecordset(
        QStringLiteral("SELECT * FROM VEH_ALTER_HIST WHERE REGN_NO = ? AND RCPT_NO = ?"),
        {strRegnNo, strRcptNo});
}

QString ApprovalQueue::updateTempAprove(const QString &strRecpNo, int intPurCd, const QString &strDesp,
                                        const QString &strUsrName, const QString &strOpDt)
{
    try {
        db::Transaction transaction(gCnn);
        replaceTempAprove(strRecpNo, intPurCd, strDesp, strUsrName, strOpDt);
        gCnn.execute(QStringLiteral("DELETE FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = ?"),
                     {strRecpNo, intPurCd});
        queueTransaction(strRecpNo, strRecpNo, intPurCd);
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

QString ApprovalQueue::updtTransVerifyDet(const QString &strRcptNo, const QString &strRegnNo,
                                          const QString &intPurCd, const QString &strVerifiedBy,
                                          const QString &strVerifiedOn, const QString &strVerifyFlag,
                                          const QString &strVerifyComments)
{
    bool isNumber = false;
    const int purCd = intPurCd.trimmed().toInt(&isNumber);
    if (!isNumber)
        return QStringLiteral("Error: the purpose code \"%1\" is not a number.").arg(intPurCd);
    try {
        db::Transaction transaction(gCnn);
        if (recordDecision(strRcptNo, strRegnNo, purCd, strVerifyFlag, strVerifyComments, strVerifiedBy,
                           strVerifiedOn) < 1)
            return QStringLiteral("Error: no transaction waits for this decision.");
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

bool ApprovalQueue::hasPurpose(const QString &purCdList, int purCd)
{
    const QString framed = QLatin1Char(',') + purCdList.trimmed() + QLatin1Char(',');
    return framed.contains(QLatin1Char(',') + QString::number(purCd) + QLatin1Char(','));
}

void ApprovalQueue::storeEntry(const QString &strRecpNo, const QString &strRegNo, int intPurCd,
                               const QString &strDesp, const QString &strUsrName, const QString &strOpDt,
                               bool blnFirstEntry)
{
    replaceTempAprove(strRecpNo, intPurCd, strDesp, strUsrName, strOpDt);
    if (!blnFirstEntry)
        return;
    markFeeUsed(strRecpNo, intPurCd);
    queueTransaction(strRecpNo, strRegNo, intPurCd);
}

void ApprovalQueue::markFeeUsed(const QString &strRecpNo, int intPurCd)
{
    gCnn.execute(
        QStringLiteral("UPDATE ACCOUNT SET FLAG = 1 WHERE RECP_NO = ? AND PUR_CD = ? AND FLAG IS NULL"),
        {strRecpNo, intPurCd});
    gCnn.execute(
        QStringLiteral(
            "UPDATE OTH_OFF_PAYMENT SET FLAG = 1 WHERE OFF_RCPT_NO = ? AND PUR_CD = ? AND FLAG IS NULL"),
        {strRecpNo, intPurCd});
}

bool ApprovalQueue::userHolds(const QString &menuItem, int purCd)
{
    if (gstrUserId.isEmpty())
        return false;
    const db::Recordset rs = gCnn.query(
        QStringLiteral("SELECT PUR_CD FROM USR_PERMISSIONS WHERE USER_ID = ? AND INTERNAL_NAME = ?"),
        {gstrUserId, menuItem});
    if (!RegisterSql::hasRow(rs))
        return false;
    return purCd <= 0 || hasPurpose(rs.text(QStringLiteral("PUR_CD")), purCd);
}

QString ApprovalQueue::decisionRefusal(const QString &strRecpNo, const QString &strRegNo, int intPurCd,
                                       const QString &strUsrName, bool mustWait)
{
    // The right is the logged-in user's, whatever mode the calling screen
    // believes it is in, and the decision carries that user's name.
    if (!userHolds(QStringLiteral("mnuGrntAprov"), intPurCd))
        return QStringLiteral("Error: You are not authorised to approve transactions of purpose %1.")
            .arg(intPurCd);
    if (strUsrName != gstrUserId)
        return QStringLiteral("Error: A decision is recorded under the logged-in user only.");
    if (!mustWait)
        return {};
    QString sql = QStringLiteral("SELECT RCPT_NO FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = ? "
                                 "AND (VERIFIED_FLAG IS NULL OR VERIFIED_FLAG = 'N')");
    QVariantList params{strRecpNo, intPurCd};
    if (!strRegNo.isEmpty()) {
        sql += QStringLiteral(" AND REGN_NO = ?");
        params.append(strRegNo);
    }
    if (!RegisterSql::anyRow(sql, params))
        return QStringLiteral("Error: No transaction of receipt %1 waits for a decision.").arg(strRecpNo);
    return {};
}

void ApprovalQueue::queueTransaction(const QString &strRcptNo, const QString &strRegNo, int intPurCd)
{
    ColumnValues()
        .add(QStringLiteral("STATE_CD"), gstrStateCd)
        .add(QStringLiteral("RTO_CD"), gintRtoCd)
        .add(QStringLiteral("RCPT_NO"), strRcptNo)
        .add(QStringLiteral("REGN_NO"), strRegNo)
        .add(QStringLiteral("PUR_CD"), intPurCd)
        .insertInto(QStringLiteral("VERIFY_DTLS"));
}

QString ApprovalQueue::takeEntry(const QString &strRecpNo, int intPurCd)
{
    db::Recordset rs =
        gCnn.query(QStringLiteral("SELECT DEAL_CD FROM TEMP_APROVE WHERE RECP_NO = ? AND PUR_CD = ?"),
                   {strRecpNo, intPurCd});
    const QString clerk = rs.eof() ? QString() : rs.text(QStringLiteral("DEAL_CD"));
    gCnn.execute(QStringLiteral("DELETE FROM TEMP_APROVE WHERE RECP_NO = ? AND PUR_CD = ?"),
                 {strRecpNo, intPurCd});
    return clerk;
}

qint64 ApprovalQueue::recordDecision(const QString &strRecpNo, const QString &strRegNo, int intPurCd,
                                     const QString &strVerifyFlag, const QVariant &reason,
                                     const QString &strUsrName, const QString &strOpDt)
{
    return ColumnValues()
        .add(QStringLiteral("VERIFIED_FLAG"), strVerifyFlag)
        .add(QStringLiteral("REASON_VERIFY"), reason)
        .add(QStringLiteral("VERIFIED_BY"), strUsrName)
        .add(QStringLiteral("VERIFIED_ON"), RegisterSql::dateValue(strOpDt))
        .update(QStringLiteral("VERIFY_DTLS"), QStringLiteral("RCPT_NO = ? AND REGN_NO = ? AND PUR_CD = ?"),
                {strRecpNo, strRegNo, intPurCd});
}
