// What a cashier collected by instrument rather than in cash.
#include "taxengine/ClsTaxSlab.h"
#include "common/Main.h"
#include "platform/db/RegisterSql.h"
#include "register/fees/clsRegistrationFees.h"
#include "common/globals.h"

#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"

using RegisterSql::dateValue;

db::Recordset ClsTaxSlab::GetAllPrintedTaxRcptNo(const QString &strUserName, const QString &strRcptDt)
{
    // Lists rows of RD_TAX as they stand, so a receipt number repeats if the table holds several
    // rows for it.
    return Main::openRecordset(
        QStringLiteral("SELECT * FROM RD_TAX WHERE RECP_DT = ? AND DEAL_CD = ? ORDER BY RECP_NO"),
        {dateValue(strRcptDt), strUserName});
}

qint64 ClsTaxSlab::GetTotOtherThanCashAmt(const QString &strUserName, const QString &strRcvdFromDt,
                                          const QString &strRcvdUptoDt, const QString &strType)
{
    try {
        return clsRegistrationFees().otherThanCash(strUserName, dateValue(strRcvdFromDt),
                                                   dateValue(strRcvdUptoDt), strType);
    } catch (const db::DbError &) {
        // 0 stands both for nothing collected and for a total that could not be read.
        return 0;
    }
}

db::Recordset ClsTaxSlab::GetDraftDetails(const QString &strDraftCD)
{
    const QList<qint64> codes = clsRegistrationFees::draftCodes(strDraftCD);
    // An IN list with nothing between its brackets is not valid SQL, so a text that yields no
    // codes is answered here without a query.
    if (codes.isEmpty())
        return RegisterSql::emptyResult();
    // Placeholders and values come from the same list, so their counts agree: three codes give
    // three question marks.
    return Main::openRecordset(QStringLiteral("SELECT * FROM TAX_DRAFT WHERE DRAFT_CD IN (%1)")
                                   .arg(RegisterSql::placeholders(codes.size())),
                               RegisterSql::values(codes));
}

db::Recordset ClsTaxSlab::getAllDrafts(const QString &strType, const QString &strFromDate,
                                       const QString &strToDate, const QString &strUserName)
{
    // Every instrument of the kind, also one whose bank is missing from the
    // banks' master: the statement's draft and cheque totals count it.
    QString sql = QStringLiteral(
        "SELECT * FROM TAX_DRAFT LEFT JOIN BANK ON BANK.BNK_CD = TAX_DRAFT.BANK_CODE WHERE FLAG = ?");
    // Values are added in step with the SQL text: the kind, then the user if one is named, then
    // the two dates.
    QVariantList params{strType};
    // An empty user name leaves the condition out and takes in every user's instruments.
    if (!strUserName.isEmpty()) {
        sql += QStringLiteral(" AND DEAL_CD = ?");
        params << strUserName;
    }
    // Both the first and the last day count.
    sql += QStringLiteral(" AND RECEIVED_DT BETWEEN ? AND ? ORDER BY BNK_DSCP");
    params << dateValue(strFromDate) << dateValue(strToDate);
    // No catch here: a DbError from the query passes to the caller, unlike in
    // GetTotOtherThanCashAmt.
    return gCnn.query(sql, params);
}

db::Recordset ClsTaxSlab::GetOthOffDetails(const QString &strRcptNo, int intPur_Cd)
{
    return Main::openRecordset(
        QStringLiteral("SELECT * FROM OTH_OFF_PAYMENT WHERE RECP_NO = ? AND PUR_CD = ?"),
        {strRcptNo, intPur_Cd});
}
