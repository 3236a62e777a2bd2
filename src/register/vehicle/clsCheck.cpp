/*
 * Answers questions about a vehicle or a receipt by running select statements, mostly through the
 * shared connection gCnn. The yes/no checks count rows or look for a first row, while the methods
 * that return a record set go through Main::openRecordset, or return emptyResult when their
 * arguments select no query. The sense of a true answer differs: for tax it means clear, for
 * fitness and insurance it means expired, so callers must read each check on its own terms. Owner
 * look-ups share getOwnerParticulars, which tries several tables in turn, and getOName and
 * getRegnOrChassisNo build on it. The class holds no state between calls, so the checks can run in
 * any order.
 */
#include "register/vehicle/clsCheck.h"
#include "register/vehicle/TaxPaidUpTo.h"

#include "common/Main.h"
#include "common/TaxLinesStanding.h"
#include "common/globals.h"

#include "register/fees/FitnessFees.h"
#include "register/queue/ApprovalQueue.h"

#include "platform/db/Connection.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Dates.h"

#include <QStringList>

using RegisterSql::anyRow;
using RegisterSql::countOf;
using RegisterSql::dateValue;
using RegisterSql::emptyResult;
using RegisterSql::hasRow;

namespace {

// A count under an alias, in the form of the configured kind of database.
bool countAboveZero(const QString &alias, const QString &fromWhere, const QVariantList &params)
{
    // The alias names the count column and is also the name countOf reads it back by, so both must
    // get the same text. The values in params are bound by position and must follow the order of
    // the question marks in fromWhere. A count returns a row even when nothing matches, so no
    // match gives 0 and false.
    const QString sql = QStringLiteral("select %1 %2")
                            .arg(gCnn.dialect().alias(QStringLiteral("count(*)"), alias), fromWhere);
    return countOf(gCnn.query(sql, params), alias) > 0;
}

// The open complaints of a black-list query, each after a blank, the second
// and later ones on their own indented line.
QString complaints(const QString &sql, const QString &key)
{
    db::Recordset rs = gCnn.query(sql, {key});
    QString text;
    bool first = true;
    for (; hasRow(rs); rs.moveNext()) {
        if (!first)
            text += QStringLiteral("\r\n\t");
        // Two complaints "Theft" and "Loan due" become " Theft\r\n\t Loan due". A row whose
        // COMPLAIN is empty still adds its blank, so the result is empty only when no row matched,
        // and callers can test it for emptiness.
        text += QLatin1Char(' ') + rs.text(QStringLiteral("COMPLAIN"));
        first = false;
    }
    return text;
}

} // namespace

bool clsCheck::chkNOC(const QString &strVehNo) const
{
    return anyRow(QStringLiteral("select * from noc where noc.regn_no = ?"), {strVehNo});
}

bool clsCheck::chkChallan(const QString &strVehNo) const
{
    // The join needs a row on both sides: a vehicle with a challan but no row in veh_cmpnd_fee
    // gives false. A null rcpt_dt marks the fee as unpaid, and a null cont_trans marks a challan
    // that holds transactions back.
    return countAboveZero(QStringLiteral("countChallan"),
                          QStringLiteral("from challan, veh_cmpnd_fee where challan.veh_no = ? "
                                         "and veh_cmpnd_fee.veh_no = challan.veh_no "
                                         "and veh_cmpnd_fee.rcpt_dt is null and challan.cont_trans is null"),
                          {strVehNo});
}

bool clsCheck::chkTaxClear(const QString &strVehNo, const QString &strDate) const
{
    // The one judge of tax paid: clear when the vehicle owes nothing up to
    // the day, as the road-tax counter would charge it (exempted by its
    // option, paid up to the day for the term its payment covers, every day
    // since exempted; a vehicle never cleared owes from its first tax day).
    const auto day = rt::parseDate(strDate);
    // A date that cannot be parsed answers false, the same as tax owed. The test of day must stay
    // first, since it keeps *day from being read when there is no date.
    return day && !TaxPaidUpTo::owesOn(strVehNo, *day);
}

bool clsCheck::chkAddTaxClear(const QString &strVehNo, const QString &strDate) const
{
    // This reads stored clearances only, without the exemptions that chkTaxClear weighs. The limit
    // is inclusive: a clearance to 31 March is enough for 31 March but not for 1 April.
    return countAboveZero(QStringLiteral("countATaxClr"),
                          QStringLiteral("from atax_clear where regn_no = ? and clear_to >= ?"),
                          {strVehNo, dateValue(strDate)});
}

bool clsCheck::chkFitnessValidity(const QString &strVehNo, const QString &strDate) const
{
    // The comparison is strict, so fitness that ends on the given day still counts as valid that
    // day. A vehicle missing from owner, or one with a null fit_dt, matches no row and gives
    // false, which here means "not expired".
    return countAboveZero(QStringLiteral("countFitness"),
                          QStringLiteral("from owner where regn_no = ? and fit_dt < ?"),
                          {strVehNo, dateValue(strDate)});
}

namespace {

// The end of the term a tax line of table paid for (TaxPaidUpTo::termEnd).
QString termOf(const QString &table)
{
    // The returned text is placed in a select list as the TERM_END column, so it has to be an SQL
    // expression that is valid in a query on that table.
    return TaxPaidUpTo::termEnd(table);
}

} // namespace

// The first select names the columns for the whole union, so the five branches must keep the same
// 13 columns in the same order; a branch without a tax period fills its places with NULL. UNION
// ALL is needed because a plain UNION would merge two identical lines and lose one of their
// amounts. Fitness lines get the fixed purpose 11, and tax lines a flag of 0. The receipt number
// is bound once per branch, so a new branch needs one more value.
db::Recordset clsCheck::checkAllFee(const QString &strRcptNo) const
{
    // A tax line brings its own period: a receipt may hold two lines of one
    // purpose (an open balance and the year's tax).
    return Main::openRecordset(
        QStringLiteral(
            "SELECT RECP_NO, A_REG_NO AS REGN_NO, RECP_DT, PUR_CD, FEES, FINE, 'R' AS AC_TYPE, "
            "FLAG, "
            "DEAL_CD, NULL AS TAX_FROM, NULL AS TAX_UPTO, NULL AS TAX_MODE, NULL AS TERM_END FROM ACCOUNT "
            "WHERE RECP_NO = ? "
            "UNION ALL SELECT RECP_NO, F_REG_NO AS REGN_NO, RECP_DT, 11, FEES, FINE, 'R' AS AC_TYPE, "
            "FLAG, "
            "DEAL_CD, NULL, NULL, NULL, NULL FROM FITNESS_FEE WHERE RECP_NO = ? "
            "UNION ALL SELECT RECP_NO, VEH_NO AS REGN_NO, RECP_DT, FEE_PUR, AMOUNT AS FEES, FINE, "
            "'P' AS AC_TYPE, USED, DL_CD AS DEAL_CD, NULL, NULL, NULL, NULL FROM PMTFEE WHERE RECP_NO = ? "
            "UNION ALL SELECT RECP_NO, R_REG_NO AS REGN_NO, RECP_DT, PUR_CD, TAX_AMT AS FEES, FINE, "
            "'R' AS AC_TYPE, 0, DEAL_CD, TAX_FROM, TAX_UPTO, TAX_MODE, %1 FROM RD_TAX WHERE RECP_NO = ? "
            "UNION ALL SELECT RECP_NO, R_REG_NO AS REGN_NO, RECP_DT, PUR_CD, TAX_AMT AS FEES, FINE, "
            "'R' AS AC_TYPE, 0, DEAL_CD, TAX_FROM, TAX_UPTO, TAX_MODE, %2 FROM ARD_TAX WHERE RECP_NO = ?")
            .arg(termOf(QStringLiteral("RD_TAX")), termOf(QStringLiteral("ARD_TAX"))),
        {strRcptNo, strRcptNo, strRcptNo, strRcptNo, strRcptNo});
}

// The four branches line up by position on 14 columns named by the first select. The cancelledLine
// condition limits the tax branch, and checkAllMoved negates the same condition, so a row of
// RD_TAX_CANCEL cannot show up in both results.
db::Recordset clsCheck::checkAllCancelled(const QString &strRcptNo) const
{
    return Main::openRecordset(
        QStringLiteral(
            "SELECT RECP_NO, A_REG_NO AS REGN_NO, RECP_DT, PUR_CD, FEES, FINE, DEAL_CD, REASON, CAN_DT AS "
            "CANCEL_DT, CANCEL_CD, NULL AS TAX_FROM, NULL AS TAX_UPTO, NULL AS TAX_MODE, NULL AS TERM_END "
            "FROM ACCOUNT_CANCEL WHERE RECP_NO = ? "
            "UNION ALL SELECT RECP_NO, F_REG_NO, RECP_DT, 11, FEES, FINE, DEAL_CD, REASON, CAN_DT, "
            "CANCEL_CD, "
            "NULL, NULL, NULL, NULL FROM FITNESS_FEE_CANCEL WHERE RECP_NO = ? "
            "UNION ALL SELECT RECP_NO, VEH_NO, RECP_DT, FEE_PUR, AMOUNT, FINE, DL_CD, REASON, CAN_DT, "
            "CANCEL_CD, NULL, NULL, NULL, NULL FROM PMTFEE_CANCEL WHERE RECP_NO = ? "
            "UNION ALL SELECT RECP_NO, R_REG_NO, RECP_DT, PUR_CD, TAX_AMT, FINE, DEAL_CD, REASON, CANCEL_DT, "
            "CANCEL_CD, TAX_FROM, TAX_UPTO, TAX_MODE, %1 FROM RD_TAX_CANCEL WHERE RECP_NO = ? AND %2")
            .arg(termOf(QStringLiteral("RD_TAX_CANCEL")), TaxLinesStanding::cancelledLine(QString())),
        {strRcptNo, strRcptNo, strRcptNo, strRcptNo});
}

// A row without CANCEL_SEQ is grouped under its own negated rowid, so it stands as a correction by
// itself and cannot fall in with a positive step number. For example, two rows with step 7 and one
// row with no step at rowid 7 form the groups 7 and -7, giving two result rows. MIN reduces the
// copies in a group to one value per column. The sort uses the plain rowid, so that rows without a
// step are not turned into reverse order within a date.
db::Recordset clsCheck::checkAllMoved(const QString &strRcptNo) const
{
    // The copies one correction kept (one a line) share its step's number.
    return Main::openRecordset(
        QStringLiteral("SELECT MIN(R_REG_NO) AS R_REG_NO, MIN(MOVED_TO) AS MOVED_TO, MIN(CANCEL_DT) AS "
                       "CANCEL_DT, MIN(CANCEL_CD) AS CANCEL_CD, MIN(REASON) AS REASON FROM RD_TAX_CANCEL "
                       "WHERE RECP_NO = ? AND NOT %1 GROUP BY COALESCE(CANCEL_SEQ, -rowid) ORDER BY "
                       "MIN(CANCEL_DT), MIN(COALESCE(CANCEL_SEQ, rowid))")
            .arg(TaxLinesStanding::cancelledLine(QString())),
        {strRcptNo});
}

QString clsCheck::reCheckAccount(const QString &strRecptNo) const
{
    // A non-null FLAG marks a fee as used. Only the first such row is read below, so a receipt
    // with several used fees reports one description.
    const db::Recordset used = gCnn.query(
        QStringLiteral("SELECT * FROM ACCOUNT WHERE FLAG IS NOT NULL AND RECP_NO = ?"), {strRecptNo});
    if (!hasRow(used))
        return QStringLiteral("success");
    const db::Recordset action =
        gCnn.query(QStringLiteral("SELECT DISTINCT A_DESC FROM ACTION WHERE A_CODE = ?"),
                   {used.field(QStringLiteral("PUR_CD")).toLongLong()});
    if (!hasRow(action))
        return QStringLiteral("success");
    return action.text(QStringLiteral("A_DESC"));
}

db::Recordset clsCheck::checkPermitFee(const QString &strVehNo, const QString &strAction,
                                       const QString &strCode) const
{
    // The table and the USED condition are chosen from fixed texts because a table name or an IS
    // NULL test cannot be bound as a value; the caller's own values go in through placeholders.
    // For example, "P" with "REN" reads PMTFEE where USED IS NOT NULL and PACTION is "REN".
    QString table;
    if (strCode == QLatin1String("P"))
        table = QStringLiteral("PMTFEE");
    else if (strCode == QLatin1String("G"))
        table = QStringLiteral("GOODS_PMTFEE");
    QString used;
    if (strAction == QLatin1String("DUP"))
        used = QStringLiteral("USED IS NULL");
    else if (strAction == QLatin1String("REN") || strAction == QLatin1String("NEW"))
        used = QStringLiteral("USED IS NOT NULL");
    // An unknown code or action leaves one of the two texts empty; returning here keeps an
    // incomplete statement from being run.
    if (table.isEmpty() || used.isEmpty())
        return emptyResult();
    return Main::openRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE %2 AND VEH_NO = ? AND PACTION = ?").arg(table, used),
        {strVehNo, strAction});
}

bool clsCheck::chkRCSurrendered(const QString &strVehNo) const
{
    return countAboveZero(QStringLiteral("countRCSurr"), QStringLiteral("from rc_surr where regn_no = ?"),
                          {strVehNo});
}

bool clsCheck::chkVehicleInsurance(const QString &strVehNo) const
{
    const db::Recordset rs =
        gCnn.query(QStringLiteral("SELECT MAX(INS_TO) AS INS_TO FROM VEHINS WHERE REGN_NO = ?"), {strVehNo});
    if (!hasRow(rs))
        return false;
    const QDate insuredUpto = rs.field(0).toDate();
    // MAX over no rows still returns one row holding NULL, so a vehicle with no insurance on
    // record gets past the row test and is caught here. It answers false, as it has no end date to
    // have passed.
    if (!insuredUpto.isValid())
        return false;
    // Insurance is good through its last day: with INS_TO on 10 May this is false on 10 May and
    // true from 11 May.
    return Main::serverDate() > insuredUpto;
}

QString clsCheck::chkBlackList(const QString &strVehNo) const
{
    // A null ACTION_DT is what makes a complaint open; once a date is set, the row no longer
    // counts.
    return complaints(QStringLiteral("SELECT * FROM VEH_BLACK_LIST WHERE REGN_NO = ? AND ACTION_DT IS NULL"),
                      strVehNo);
}

QString clsCheck::chkBlackListChassis(const QString &strChassisNo) const
{
    return complaints(QStringLiteral("SELECT * FROM VEH_BLACK_LIST WHERE CHASI_NO = ? AND ACTION_DT IS NULL"),
                      strChassisNo);
}

bool clsCheck::chkRCCancelled(const QString &strVehNo) const
{
    return countAboveZero(QStringLiteral("countRCCancel"), QStringLiteral("from rc_cancel where regn_no = ?"),
                          {strVehNo});
}

db::Recordset clsCheck::chkRcptDet(const QString &strRcptNo, int intPurCd) const
{
    // The test for null is needed besides 'N', because comparing a null flag with 'N' is never
    // true in SQL and unmarked rows would be left out.
    return Main::openRecordset(QStringLiteral("select * from verify_dtls where rcpt_no = ? and pur_cd = ? "
                                              "and (verified_flag = 'N' or verified_flag is null)"),
                               {strRcptNo, intPurCd});
}

bool clsCheck::chkApRegNo(const QString &strRegnNo, const QString &strRcptNo, int intPurCd) const
{
    // A given receipt decides alone: when it has no approved row the answer is false, and the
    // registration number is not tried.
    if (!strRcptNo.isEmpty())
        return anyRow(QStringLiteral("select * from verify_dtls where rcpt_no = ? and pur_cd = ? "
                                     "and verified_flag = 'Y'"),
                      {strRcptNo, intPurCd});
    if (!strRegnNo.isEmpty())
        return anyRow(QStringLiteral("select * from verify_dtls where regn_no = ? and pur_cd = ? "
                                     "and verified_flag = 'Y'"),
                      {strRegnNo, intPurCd});
    return false;
}

bool clsCheck::chkReAssignNo(const QString &strRegnNo, const QString &strRcptNo) const
{
    // Without a receipt any reassignment to the number counts; with one, the same row must match
    // both number and receipt.
    if (strRcptNo.isEmpty())
        return anyRow(QStringLiteral("select * from re_assign where new_regn_no = ?"), {strRegnNo});
    return anyRow(QStringLiteral("select * from re_assign where new_regn_no = ? AND RCPT_NO = ?"),
                  {strRegnNo, strRcptNo});
}

bool clsCheck::chkReAssignNoRcpt(const QString &strRcptNo) const
{
    return anyRow(QStringLiteral("select * from re_assign where RCPT_NO = ?"), {strRcptNo});
}

QString clsCheck::getFullRcptNo(QString &strTmpRcptNo) const
{
    // The trimmed text is written back to the caller's variable, which is why the parameter is a
    // non-const reference.
    strTmpRcptNo = strTmpRcptNo.trimmed();
    qsizetype firstDigit = 0;
    // The prefix is everything before the first digit, so it may also hold blanks or signs. With
    // no digit at all, the whole text is prefix and the rest is empty.
    while (firstDigit < strTmpRcptNo.size() && !strTmpRcptNo.at(firstDigit).isDigit())
        ++firstDigit;
    const QString prefix = strTmpRcptNo.left(firstDigit);
    const QString rest = strTmpRcptNo.mid(firstDigit);
    // Starting from false for an empty rest keeps a number without digits, such as "ABC", from
    // gaining 20 zeros. Otherwise "AB123" becomes "AB", 17 zeros and "123", so that as text AB9
    // sorts before AB10. A rest such as "12/45" fails the loop and is not padded.
    bool allDigits = !rest.isEmpty();
    for (const QChar c : rest)
        allDigits = allDigits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    // Digits are padded as text, so a long number keeps every digit; any other rest stays as it is.
    return prefix + (allDigits ? rest.rightJustified(20, QLatin1Char('0')) : rest);
}

QString clsCheck::getOName(const QString &strRegnNo, const QString &strOpt, const QString &strRcptNo) const
{
    // A receipt switches the look-up to the receipt tables, and the registration number is then
    // not used at all. Any option other than empty or "T" gives an empty text there, even "C" and
    // "V".
    if (!strRcptNo.isEmpty()) {
        if (strOpt.isEmpty()) {
            const db::Recordset rs =
                gCnn.query(QStringLiteral("select * from dl_temp where recp_no = ?"), {strRcptNo});
            return hasRow(rs) ? rs.text(QStringLiteral("NAMEFIRST")) : QString();
        }
        if (strOpt == QLatin1String("T")) {
            const db::Recordset rs =
                gCnn.query(QStringLiteral("select * from temp_owner where rcpt_no = ?"), {strRcptNo});
            return hasRow(rs) ? rs.text(QStringLiteral("CHASI_NO")) : QString();
        }
        return {};
    }
    const OwnerParticulars owner = getOwnerParticulars(strRegnNo);
    if (strOpt == QLatin1String("C"))
        return owner.chassisNo;
    if (strOpt == QLatin1String("V"))
        return owner.vhClass;
    // Without a receipt, any option other than "C" and "V" falls through to the name.
    return owner.name;
}

clsCheck::OwnerParticulars clsCheck::getOwnerParticulars(const QString &strRegnNo) const
{
    // The order is the order of precedence. Each select must return name, chassis number and class
    // in that order, because the fields are read by position; the name column is called APPL_NAME
    // in one table and O_NAME in the others.
    static constexpr const char *sources[] = {
        "SELECT O_NAME, CHASI_NO, VH_CLASS FROM OWNER WHERE REGN_NO = ?",
        "SELECT APPL_NAME, CHASI_NO, VH_CLASS FROM TEMP_OWNER_FEE WHERE REGN_NO = ?",
        "SELECT O_NAME, CHASI_NO, VH_CLASS FROM TEMP_OWNER WHERE TMP_REGN_NO = ?",
        "SELECT O_NAME, CHASI_NO, VH_CLASS FROM OWNER_NOC WHERE REGN_NO = ?",
    };
    for (const char *sql : sources) {
        const db::Recordset rs = gCnn.query(QString::fromLatin1(sql), {strRegnNo});
        // The first table holding the number wins, even if some of its fields are empty: values
        // are not filled in from later tables.
        if (hasRow(rs))
            return {rs.field(0).toString(), rs.field(1).toString(), rs.field(2).toString()};
    }
    return {};
}

db::Recordset clsCheck::getTaxOpDate(const QString &strVehNo) const
{
    // The number is bound twice, for the outer select and for the subquery. Clearances that tie on
    // the latest CLEAR_TO all come back, and a vehicle with none gives no row, since nothing
    // equals a null maximum.
    return Main::openRecordset(
        QStringLiteral("SELECT OP_DT FROM TAX_CLEAR WHERE REGN_NO = ? "
                       "AND CLEAR_TO = (SELECT MAX(CLEAR_TO) FROM TAX_CLEAR WHERE REGN_NO = ?)"),
        {strVehNo, strVehNo});
}

db::Recordset clsCheck::getChallanDetail(const QString &strChallan, const QString &strDraftCD) const
{
    // The instrument number takes precedence, and the code is looked at only when the number is
    // empty.
    if (!strChallan.isEmpty())
        return Main::openRecordset(QStringLiteral("select * from tax_draft where draft_num = ?"),
                                   {strChallan});
    if (!strDraftCD.isEmpty())
        return Main::openRecordset(QStringLiteral("select * from tax_draft where draft_cd = ?"),
                                   {strDraftCD});
    return emptyResult();
}

db::Recordset clsCheck::chkRC_BE_TO_BO(const QString &strRcptNo) const
{
    return Main::openRecordset(QStringLiteral("select * from RC_BE_TO_BO where rcpt_no = ?"), {strRcptNo});
}

db::Recordset clsCheck::chkRC_IA_TO_BE(const QString &strRcptNo) const
{
    return Main::openRecordset(QStringLiteral("select * from RC_IA_TO_BE where rcpt_no = ?"), {strRcptNo});
}

db::Recordset clsCheck::chkSmart_Card(const QString &strRcptNo) const
{
    return Main::openRecordset(QStringLiteral("select * from SMART_CARD where rcpt_no = ?"), {strRcptNo});
}

QString clsCheck::chkPendingTransactionForRegn(const QString &strRegnNo, const QList<int> &strPurCds) const
{
    static const QList<int> defaultPurposes = {1, 11, 19, 20, 29, 39, 49, 50, 51, 54, 55, 74};
    const QList<int> &purposes = strPurCds.isEmpty() ? defaultPurposes : strPurCds;
    // The list needs one placeholder per purpose, and the statement uses it twice, so the purposes
    // are bound twice as well.
    const QString in = RegisterSql::placeholders(purposes.size());
    const QVariantList purposeValues = RegisterSql::values(purposes);
    // A fitness test (not failed) entered within its receipt's days waits for its
    // decision whatever the receipt's age. One not entered in time whose fee
    // receipt is past its test days holds nothing back (the officer may
    // still decide it, until the vehicle's next test under a new fee closes
    // it), nor does such a fee, which takes no test.
    const QDate today = Main::serverDate();
    // A queue row's receipt is judged as its test typed it (another office's
    // number as people mean it), so the age is told below.
    QString sql =
        QStringLiteral("SELECT DISTINCT RCPT_NO, CASE WHEN PUR_CD = %2 THEN 1 ELSE 0 END AS TEST "
                       "FROM VERIFY_DTLS WHERE ((VERIFIED_FLAG <> 'Y' AND "
                       "VERIFIED_FLAG <> 'R') OR VERIFIED_FLAG IS NULL) AND VERIFY_DTLS.REGN_NO = ? "
                       "AND PUR_CD IN (%1) "
                       "UNION SELECT DISTINCT RECP_NO, 0 FROM ACCOUNT WHERE FLAG IS NULL AND A_REG_NO = ? "
                       "AND PUR_CD IN (%1)")
            .arg(in)
            .arg(FitnessFees::kFitness);
    // The values follow the question marks: number, purposes, number, purposes. With the twelve
    // default purposes that makes 26 values. The fitness branch adds its two at the end, matching
    // its place at the end of the statement.
    QVariantList params = QVariantList{strRegnNo} + purposeValues + QVariantList{strRegnNo} + purposeValues;
    // Unused fitness fees count only when the caller names the fitness purpose.
    if (!strPurCds.isEmpty() && strPurCds.contains(FitnessFees::kFitness)) {
        sql += QStringLiteral(
            " UNION SELECT DISTINCT RECP_NO, 0 FROM FITNESS_FEE WHERE FLAG IS NULL AND F_REG_NO = "
            "? AND (RECP_DT IS NULL OR RECP_DT > ?)");
        // The comparison is strict: a receipt exactly kTestDays old is left out and one a day
        // younger is kept. A receipt without a date cannot be aged, so it is kept.
        params << strRegnNo << today.addDays(-FitnessFees::kTestDays);
    }
    db::Recordset rs = gCnn.query(sql, params);
    QStringList receipts;
    for (; hasRow(rs); rs.moveNext()) {
        const QString receipt = rs.field(0).toString();
        // UNION removes only rows equal in both columns, so a receipt can come once with TEST 1
        // and once with TEST 0; this check lists it once.
        if (receipt.isEmpty() || receipts.contains(receipt))
            continue;
        // A lapsed test is skipped without being noted in receipts, so the same receipt can still
        // be listed through a TEST 0 row, when something else on it waits. The FitnessFees calls
        // are made only for test rows, and the second only once the receipt is past its days.
        if (rs.field(1).toInt() == 1 && FitnessFees::receiptPastItsDays(receipt, strRegnNo, today) &&
            !FitnessFees::waitsForDecision(receipt, strRegnNo))
            continue;
        receipts.append(receipt);
    }
    return receipts.join(QLatin1Char(','));
}

QString clsCheck::getRegnOrChassisNo(const QString &strRegnNo) const
{
    const db::Recordset approval = ApprovalQueue().getNewOwnerVeriFyDtls(QString(), strRegnNo);
    if (hasRow(approval) && approval.text(QStringLiteral("VERIFIED_FLAG")) == QLatin1String("Y"))
        return strRegnNo;
    // The receipt must be passed empty: with one, getOName would search by receipt and answer
    // nothing for "C".
    return getOName(strRegnNo, QStringLiteral("C"), QString());
}
