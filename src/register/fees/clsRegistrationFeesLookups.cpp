// Receipt and fee look-ups: read only, each answering a record set of its own.
#include "common/Main.h"
#include "common/ReceiptNumber.h"
#include "platform/db/RegisterSql.h"
#include "register/fees/clsRegistrationFees.h"

#include "platform/db/RegisterSql.h"

namespace {

// The unused lines of this office's receipts and of other offices' receipts,
// each half joined to its purpose's description.
const QString kComputerPending = QStringLiteral(
    "SELECT DISTINCT ACCOUNT.RECP_NO, ACCOUNT.A_REG_NO, ACCOUNT.PUR_CD, ACCOUNT.FEES, ACCOUNT.FLAG, "
    "TRANSACTION_MAST.A_DESC, TRANSACTION_MAST.SHORT_DESC FROM ACCOUNT, TRANSACTION_MAST "
    "WHERE ACCOUNT.PUR_CD = TRANSACTION_MAST.PUR_CD AND FLAG IS NULL");
// Pairs with kComputerPending by position, not by name: both list seven columns in the same order,
// since a UNION matches them that way. The result takes its column names from the first half, so
// the amount is read as FEES when this office's half leads and as OFF_RCPT_AMT when this half
// stands alone.
const QString kOtherPending = QStringLiteral(
    "SELECT DISTINCT OTH_OFF_PAYMENT.OFF_RCPT_NO AS RECP_NO, OTH_OFF_PAYMENT.VEH_NO AS A_REG_NO, "
    "OTH_OFF_PAYMENT.PUR_CD, OTH_OFF_PAYMENT.OFF_RCPT_AMT, OTH_OFF_PAYMENT.FLAG, TRANSACTION_MAST.A_DESC, "
    "TRANSACTION_MAST.SHORT_DESC FROM OTH_OFF_PAYMENT, TRANSACTION_MAST "
    "WHERE OTH_OFF_PAYMENT.PUR_CD = TRANSACTION_MAST.PUR_CD AND FLAG IS NULL");
// Carries its own SQL quotes because it is joined into the statement's text rather than bound as a
// parameter.
const QString kWithoutFee = QStringLiteral("'Transaction Without Fee'");

} // namespace

db::Recordset clsRegistrationFees::getFeeDetail(const QString &strRegNo, int intPur_Cd) const
{
    // Purpose 0 stands for every purpose of the vehicle, used or not: no condition is put on FLAG
    // here.
    if (intPur_Cd == 0)
        return Main::openRecordset(QStringLiteral("SELECT * FROM ACCOUNT WHERE A_REG_NO = ? ORDER BY PUR_CD"),
                                   {strRegNo});
    return Main::openRecordset(QStringLiteral("SELECT * FROM ACCOUNT WHERE A_REG_NO = ? AND PUR_CD = ?"),
                               {strRegNo, intPur_Cd});
}

// Looks in both ledgers at once, so a number that this office and another office both gave answers
// rows of each; OtherOffice ('N' or 'Y') tells them apart. Used lines are answered too, with their
// FLAG.
db::Recordset clsRegistrationFees::getReceiptDetail(const QString &strRcptNo, int intPur_Cd) const
{
    // The empty OFF_NAME keeps this half at nine columns, as many as the other office's half has;
    // a UNION of unequal halves is refused.
    QString own = QStringLiteral(
        "SELECT DISTINCT ACCOUNT.RECP_NO, ACCOUNT.RECP_DT, ACCOUNT.A_REG_NO, ACCOUNT.PUR_CD, ACCOUNT.FEES, "
        "ACCOUNT.FLAG, TRANSACTION_MAST.A_DESC, 'N' AS OtherOffice, '' AS OFF_NAME FROM ACCOUNT, "
        "TRANSACTION_MAST WHERE RECP_NO = ? AND ACCOUNT.PUR_CD = TRANSACTION_MAST.PUR_CD");
    // The tax another office took stands in the tax ledger under its key:
    // it is no fee of a receipt of that number. Another office's receipt is
    // found by its number as people mean it.
    const ReceiptNumber::Match number = ReceiptNumber::matching(strRcptNo, QStringLiteral("OTH_OFF_PAYMENT"));
    QString other =
        QStringLiteral(
            "SELECT DISTINCT OTH_OFF_PAYMENT.OFF_RCPT_NO AS RECP_NO, OTH_OFF_PAYMENT.OFF_RCPT_DT, "
            "OTH_OFF_PAYMENT.VEH_NO AS A_REG_NO, OTH_OFF_PAYMENT.PUR_CD, OTH_OFF_PAYMENT.OFF_RCPT_AMT, "
            "OTH_OFF_PAYMENT.FLAG, TRANSACTION_MAST.A_DESC, 'Y' AS OtherOffice, OTH_OFF_PAYMENT.OFF_NAME "
            "FROM OTH_OFF_PAYMENT, TRANSACTION_MAST "
            "WHERE %1 AND OTH_OFF_PAYMENT.PUR_CD = TRANSACTION_MAST.PUR_CD "
            "AND NOT (OTH_OFF_PAYMENT.PUR_CD = 58 AND OTH_OFF_PAYMENT.RECP_NO IS NOT NULL)")
            .arg(number.condition);
    // Each half keeps its own values because the marks are filled in the order of the joined text.
    // For receipt R and purpose 20 the list becomes R, 20, the matched number, 20; adding the
    // purpose twice at the end would put it where the other half expects its number.
    QVariantList params{strRcptNo};
    QVariantList otherParams{number.value};
    if (intPur_Cd != 0) {
        own += QStringLiteral(" AND ACCOUNT.PUR_CD = ?");
        other += QStringLiteral(" AND OTH_OFF_PAYMENT.PUR_CD = ?");
        params << intPur_Cd;
        otherParams << intPur_Cd;
    }
    return Main::openRecordset(own + QStringLiteral(" UNION ") + other, params + otherParams);
}

// Takes the unused lines of both ledgers, whatever the other office's name, so entries marked as
// without fee are included. Purpose 0 asks for every purpose.
db::Recordset clsRegistrationFees::getPendingReceipts(int intPur_Cd) const
{
    QString own = QStringLiteral(
        "SELECT DISTINCT ACCOUNT.RECP_NO, ACCOUNT.A_REG_NO, ACCOUNT.PUR_CD, ACCOUNT.FEES, ACCOUNT.FLAG, "
        "TRANSACTION_MAST.A_DESC FROM ACCOUNT, TRANSACTION_MAST WHERE ACCOUNT.PUR_CD = "
        "TRANSACTION_MAST.PUR_CD AND "
        "FLAG IS NULL");
    QString other = QStringLiteral(
        "SELECT DISTINCT OTH_OFF_PAYMENT.OFF_RCPT_NO AS RECP_NO, OTH_OFF_PAYMENT.VEH_NO AS A_REG_NO, "
        "OTH_OFF_PAYMENT.PUR_CD, OTH_OFF_PAYMENT.OFF_RCPT_AMT, OTH_OFF_PAYMENT.FLAG, TRANSACTION_MAST.A_DESC "
        "FROM OTH_OFF_PAYMENT, TRANSACTION_MAST WHERE OTH_OFF_PAYMENT.PUR_CD = TRANSACTION_MAST.PUR_CD AND "
        "FLAG IS NULL");
    QVariantList params;
    if (intPur_Cd != 0) {
        own += QStringLiteral(" AND ACCOUNT.PUR_CD = ?");
        other += QStringLiteral(" AND OTH_OFF_PAYMENT.PUR_CD = ?");
        // One value for each half, as each has just gained one mark; with purpose 0 there are no
        // marks and the list stays empty.
        params << intPur_Cd << intPur_Cd;
    }
    return Main::openRecordset(own + QStringLiteral(" UNION ") + other, params);
}

db::Recordset clsRegistrationFees::getAllPendingReceipts(bool blnComputerRcpts, bool blnManualRcpts,
                                                         bool blnTransactionWithoutFee) const
{
    QStringList parts;
    if (blnComputerRcpts)
        parts << kComputerPending;
    // With both kinds wanted no condition on the name is needed. The narrower branches compare
    // OFF_NAME, and a row whose name is NULL satisfies neither <> nor =, so it comes only through
    // this branch.
    if (blnManualRcpts && blnTransactionWithoutFee)
        parts << kOtherPending;
    else if (blnManualRcpts)
        parts << kOtherPending + QStringLiteral(" AND OFF_NAME <> ") + kWithoutFee;
    else if (blnTransactionWithoutFee)
        parts << kOtherPending + QStringLiteral(" AND OFF_NAME = ") + kWithoutFee;
    // With no kind chosen the join below would give an empty statement, so an empty record set is
    // answered instead.
    if (parts.isEmpty())
        return RegisterSql::emptyResult();
    return Main::openRecordset(parts.join(QStringLiteral(" UNION ")));
}

// Gathers the vehicle's fees from four tables, oldest receipt first. FITNESS_FEE and
// FANCY_REGISTER rows are given the fixed purposes 11 and 60, and PACTION is other than 0 only for
// PMTFEE rows. UNION drops repeats, so rows alike in all six columns appear once.
db::Recordset clsRegistrationFees::getAllFeeDetail(const QString &strRegNo) const
{
    return Main::openRecordset(
        QStringLiteral(
            "SELECT FEES, FINE, PUR_CD, RECP_NO, RECP_DT, 0 AS PACTION FROM ACCOUNT WHERE A_REG_NO = ? "
            "UNION SELECT FEES, FINE, 11, RECP_NO, RECP_DT, 0 AS PACTION FROM FITNESS_FEE WHERE F_REG_NO = ? "
            "UNION SELECT AMOUNT, FINE, PCODE, RECP_NO, RECP_DT, FEE_PUR AS PACTION FROM PMTFEE WHERE "
            "VEH_NO = ? "
            "UNION SELECT AMOUNT, 0, 60, RECP_NO, RECP_DT, 0 AS PACTION FROM FANCY_REGISTER WHERE REGN_NO = "
            "? "
            "ORDER BY RECP_DT"),
        {strRegNo, strRegNo, strRegNo, strRegNo});
}

// The row's DRAFT_CD is a list framed by commas, as nameReceiptDrafts stores it (",12,15," for two
// instruments); draftCodes takes it apart.
db::Recordset clsRegistrationFees::getFeeDraft(const QString &strRcptNo) const
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM REG_DRAFT WHERE RCPT_NO = ?"), {strRcptNo});
}

db::Recordset clsRegistrationFees::getCancelledRcpt(const QString &strCanDate) const
{
    // The day as a date value, so the comparison holds whatever the text's form.
    return Main::openRecordset(QStringLiteral("SELECT * FROM ACCOUNT_CANCEL WHERE CAN_DT = ?"),
                               {RegisterSql::dateValue(strCanDate)});
}
