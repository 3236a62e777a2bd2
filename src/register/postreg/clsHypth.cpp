// clsHypth: the look-ups of agreements and fee lines.
#include "register/postreg/clsHypth.h"
#include "common/ReceiptNumber.h"
#include "register/queue/ApprovalQueue.h"

#include "common/Main.h"
#include "platform/db/RegisterSql.h"

// An unregistered vehicle gives a record set without rows, so test for a row before reading a
// field.
db::Recordset clsHypth::getOwner(const QString &strRegNo) const
{
    return Main::openRecordset(QStringLiteral("SELECT O_NAME, REGN_DT FROM OWNER WHERE REGN_NO = ?"),
                               {strRegNo});
}

// A query that failed answers false just as a vehicle without an agreement does, so false alone
// does not prove that there is none.
bool clsHypth::chkHypth(const QString &strRegNo) const
{
    const db::Recordset rs =
        Main::openRecordset(QStringLiteral("SELECT H_REG_NO FROM HYPTH WHERE H_REG_NO = ?"), {strRegNo});
    return rs.isOpen() && !rs.eof();
}

db::Recordset clsHypth::getFinancer(const QString &strRegNo, const QString &strRcptNo) const
{
    // The vehicle number wins when both are given; the receipt is then ignored.
    if (!strRegNo.isEmpty())
        return Main::openRecordset(QStringLiteral("SELECT * FROM HYPTH WHERE H_REG_NO = ?"), {strRegNo});
    return Main::openRecordset(QStringLiteral("SELECT * FROM HYPTH WHERE RCPT_NO = ?"), {strRcptNo});
}

db::Recordset clsHypth::getHypthContDtls(const QString &strRegNo, const QString &strRcptNo) const
{
    if (!strRegNo.isEmpty())
        return Main::openRecordset(QStringLiteral("SELECT * FROM HYPTH_CONT WHERE H_REG_NO = ?"), {strRegNo});
    // The receipt column is RECP_NO in this table, against RCPT_NO in HYPTH and HYPTH_PAST.
    return Main::openRecordset(QStringLiteral("SELECT * FROM HYPTH_CONT WHERE RECP_NO = ?"), {strRcptNo});
}

db::Recordset clsHypth::chkHypthVerify(const QString &strRecpNo, const QString &strRegnNo, int intPurCd) const
{
    // Without a vehicle only undecided rows of this office count. The look-ups below, which name
    // the vehicle, answer decided rows too.
    if (strRegnNo.isEmpty())
        return Main::openRecordset(
            QStringLiteral("SELECT * FROM VERIFY_DTLS WHERE VERIFIED_FLAG = 'N' AND RCPT_NO = ? "
                           "AND PUR_CD = ? AND NOT ") +
                ApprovalQueue::otherOfficeRowSql(QStringLiteral("VERIFY_DTLS")),
            {strRecpNo, intPurCd});
    // An addition is joined to its agreements, one row for each. The join finds nothing while
    // HYPTH holds no agreement under this receipt, as before the approval of a two-stage addition.
    if (intPurCd == 50)
        return Main::openRecordset(
            QStringLiteral(
                "SELECT HYPTH.*, VERIFY_DTLS.* FROM HYPTH, VERIFY_DTLS "
                "WHERE HYPTH.H_REG_NO = VERIFY_DTLS.REGN_NO AND HYPTH.RCPT_NO = VERIFY_DTLS.RCPT_NO "
                "AND HYPTH.RCPT_NO = ? AND HYPTH.H_REG_NO = ? AND VERIFY_DTLS.PUR_CD = ?"),
            {strRecpNo, strRegnNo, intPurCd});
    return Main::openRecordset(
        QStringLiteral("SELECT * FROM VERIFY_DTLS WHERE RCPT_NO = ? AND REGN_NO = ? AND PUR_CD = ?"),
        {strRecpNo, strRegnNo, intPurCd});
}

db::Recordset clsHypth::getHypthDelDtls(const QString &strRegNo, const QString &strRcptNo) const
{
    // Here the receipt wins over the vehicle, the reverse of getFinancer. A caller who needs the
    // rows of one vehicle must leave the receipt empty, as RemoveMultipleHypthVerify does.
    if (!strRcptNo.isEmpty())
        return Main::openRecordset(QStringLiteral("SELECT * FROM HYPTH_PAST WHERE RCPT_NO = ?"), {strRcptNo});
    return Main::openRecordset(QStringLiteral("SELECT * FROM HYPTH_PAST WHERE H_REG_NO = ?"), {strRegNo});
}

db::Recordset clsHypth::getAccount(const QString &strRecpNo, int intPurCd, bool blnPntRcpt,
                                   bool blnOtherOff) const
{
    // Both forms hold one placeholder, so the parameter lists below fit either. Without blnPntRcpt
    // a line whose FLAG is set is left out.
    const QString purpose =
        blnPntRcpt ? QStringLiteral("PUR_CD = ?") : QStringLiteral("FLAG IS NULL AND PUR_CD = ?");
    // Another office's receipt by its number as people mean it. Where several
    // payments fold to it, the one the number typed names comes first: the
    // payment whose entry is stored under that spelling, then the one
    // recorded under it (letters in either case, as the box takes them).
    const ReceiptNumber::Match number = ReceiptNumber::matching(strRecpNo);
    // The ranks are 0 for a matching entry in VERIFY_DTLS, 1 for the recorded spelling and 2 for
    // the rest; number and vehicle settle ties. Its two placeholders come last in the statement,
    // so the typed number is bound twice at the end.
    const QString typedFirst = QStringLiteral(
        " ORDER BY CASE WHEN EXISTS (SELECT 1 FROM VERIFY_DTLS NAMED_ENTRY WHERE UPPER(NAMED_ENTRY.RCPT_NO) "
        "= UPPER(?) AND NAMED_ENTRY.REGN_NO = OTH_OFF_PAYMENT.VEH_NO AND NAMED_ENTRY.PUR_CD = "
        "OTH_OFF_PAYMENT.PUR_CD) THEN 0 WHEN UPPER(OTH_OFF_PAYMENT.OFF_RCPT_NO) = UPPER(?) THEN 1 ELSE 2 "
        "END, OTH_OFF_PAYMENT.OFF_RCPT_NO, OTH_OFF_PAYMENT.VEH_NO");
    // The spelling as typed serves the ordering alone; number.value does the matching.
    const QString typed = strRecpNo.trimmed();
    if (blnOtherOff)
        return Main::openRecordset(
            QStringLiteral("SELECT * FROM OTH_OFF_PAYMENT WHERE %1 AND ").arg(number.condition) + purpose +
                typedFirst,
            {number.value, intPurCd, typed, typed});
    // The office's own receipt is matched by its exact text, without the folding used for other
    // offices.
    const db::Recordset own = Main::openRecordset(
        QStringLiteral("SELECT ACCOUNT.*, 'N' AS OTH_OFF FROM ACCOUNT WHERE RECP_NO = ? AND ") + purpose,
        {strRecpNo, intPurCd});
    // A query that failed counts as empty: the other office's lines are tried.
    if (own.isOpen() && !own.eof())
        return own;
    // VEH_NO is answered again as A_REG_NO, and OTH_OFF tells the source, so a caller can read
    // these lines like those of ACCOUNT.
    return Main::openRecordset(QStringLiteral("SELECT OTH_OFF_PAYMENT.*, VEH_NO AS A_REG_NO, 'Y' AS OTH_OFF "
                                              "FROM OTH_OFF_PAYMENT WHERE %1 AND ")
                                       .arg(number.condition) +
                                   purpose + typedFirst,
                               {number.value, intPurCd, typed, typed});
}
