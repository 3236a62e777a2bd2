// The fee computation and the fee posting of permits.
#include "common/Main.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "permits/PermitFees.h"
#include "permits/PermitRights.h"
#include "permits/clsPermit.h"
#include "platform/db/ColumnValues.h"
#include "platform/db/RegisterSql.h"

#include "platform/db/DbError.h"

using RegisterSql::emptyResult;

// Charges a fixed fee for the first week and a further fee for each started week after it. With a
// first week of 200 and further weeks of 100, 15 days leave 8 extra days, which make 2 weeks, so
// the fee is 200 + 2 * 100 = 400.
double clsPermit::calcTempGoodFee(int intNoOfDays, double dblLdWt) const
{
    // The lower limit belongs to the band and the upper one does not. With bands 0 to 5000 and
    // 5000 to 9000, a weight of exactly 5000 falls into the second alone.
    const db::Recordset rs = gCnn.query(
        QStringLiteral(
            "SELECT FIRST_WEEK, NEXT_WEEKS FROM TMP_GOOD_FEE_MAST WHERE L_LDWT <= ? AND U_LDWT > ? "
            "ORDER BY L_LDWT"),
        {dblLdWt, dblLdWt});
    if (rs.eof() || rs.field(QStringLiteral("FIRST_WEEK")).isNull())
        return 0;
    const double firstWeek = rs.field(QStringLiteral("FIRST_WEEK")).toDouble();
    // A first-week fee below 1 counts as no fee. This test precedes the check of NEXT_WEEKS, so a
    // band that charges nothing may leave that column null.
    if (firstWeek < 1)
        return 0;
    // The missing fee is refused even for a stay of 7 days or less, because the weeks are counted
    // only afterwards. Callers must be ready for the exception as well as for the result 0.
    if (rs.field(QStringLiteral("NEXT_WEEKS")).isNull())
        throw db::DbError(QStringLiteral("The temporary goods fee band has no fee for further weeks."));
    // Every started week after the first costs a further week: 1 to 7 extra days are one week.
    const qint64 extraDays = qint64(intNoOfDays) - 7;
    // Adding 6 before the integer division rounds up: 7 extra days give 13 / 7 = 1, and 8 give 14
    // / 7 = 2. Seven days or fewer, zero and negative counts included, cost the first week only.
    const qint64 weeks = extraDays > 0 ? (extraDays + 6) / 7 : 0;
    return firstWeek + double(weeks) * rs.field(QStringLiteral("NEXT_WEEKS")).toDouble();
}

// The columns of the result depend on the query type: PAMT alone for an empty type, FEEAMT and
// VALID_MONTHS for REN, PCODE and PAMT for DUP and REP, and PDESC in addition for TFR. The type is
// compared case-sensitively.
db::Recordset clsPermit::calcPmtPassengerFeeNotNew(int intVhClass, int intPmtType, const QString &strQryType,
                                                   int intSubType, int intPmtOtherFeeCode) const
{
    auto otherFee = [](const QString &columns, int code) {
        return Main::openRecordset(
            QStringLiteral("SELECT %1 FROM PERMIT_OTHER_FEE WHERE PCODE = ?").arg(columns), {code});
    };
    const QString codeAndAmount = QStringLiteral("PCODE, PAMT");
    // Only this branch uses the fee code passed by the caller. The duplicate, replacement and
    // transfer branches look up fixed codes.
    if (strQryType.isEmpty())
        return otherFee(QStringLiteral("PAMT"), intPmtOtherFeeCode);
    // Both class limits are inclusive, so a class equal to the upper limit of one band and the
    // lower limit of the next would match both.
    if (strQryType == QLatin1String("REN"))
        return Main::openRecordset(
            QStringLiteral("SELECT FEEAMT, VALID_MONTHS FROM PMTFEE_MAST WHERE PCODE = ? "
                           "AND LVH <= ? AND UVH >= ?"),
            {intPmtType, intVhClass, intVhClass});
    if (strQryType == QLatin1String("DUP"))
        return otherFee(codeAndAmount, 607);
    if (strQryType == QLatin1String("REP"))
        return otherFee(codeAndAmount, 601);
    // The transfer fee follows the permit type, and for type 102 the sub-type too: type 102 with
    // sub-type 2 reads code 605. Other combinations fall through to the empty result below.
    if (strQryType == QLatin1String("TFR")) {
        const QString withDesc = QStringLiteral("PCODE, PDESC, PAMT");
        if (intPmtType == 101)
            return otherFee(withDesc, 602);
        if (intPmtType == 102 && intSubType == 1)
            return otherFee(withDesc, 606);
        if (intPmtType == 102 && intSubType == 2)
            return otherFee(withDesc, 605);
    }
    return emptyResult();
}

db::Recordset clsPermit::calcPmtGoodsFeeNotNew(const QString &strQryType, double dblLdnWt, int intAge,
                                               int intPmtType, int intPmtOtherFeeCode) const
{
    // Renewals are priced by weight and age, and a row must contain both values, limits included.
    // Any other query type, an empty one too, reads the single fee named by intPmtOtherFeeCode.
    if (strQryType == QLatin1String("REN"))
        return Main::openRecordset(
            QStringLiteral("SELECT FEEAMT, VALID_MONTHS FROM GOODS_PMTFEE_MAST WHERE PCODE = ? AND LWT <= ? "
                           "AND UWT >= ? AND LAGE <= ? AND UAGE >= ?"),
            {intPmtType, dblLdnWt, dblLdnWt, intAge, intAge});
    return Main::openRecordset(QStringLiteral("SELECT PCODE, PAMT FROM PERMIT_OTHER_FEE WHERE PCODE = ?"),
                               {intPmtOtherFeeCode});
}

db::Recordset clsPermit::calcPmtPassengerFeeNew(int intPmtType, int intVhClass) const
{
    // The category is not filtered, so one call can return a row for each category of the type, in
    // category order.
    return Main::openRecordset(
        QStringLiteral("SELECT * FROM PMTFEE_MAST WHERE PCODE = ? AND LVH <= ? AND UVH >= ? "
                       "ORDER BY PCATG"),
        {intPmtType, intVhClass, intVhClass});
}

db::Recordset clsPermit::calcPmtGoodsFeeNew(int intPcode) const
{
    // Returns the whole schedule of the type, sorted by weight and then age. Choosing the row that
    // fits the vehicle is left to the caller.
    return Main::openRecordset(
        QStringLiteral("SELECT * FROM GOODS_PMTFEE_MAST WHERE PCODE = ? ORDER BY LWT, LAGE"), {intPcode});
}

db::Recordset clsPermit::calcPmtFee(int intPcode, int intVhClass, int intPmtcatg, int intPur_Cd) const
{
    return permits::feeSchedule(intPcode, intVhClass, intPmtcatg, intPur_Cd);
}

// Writes one to three fee lines in a single transaction. Callers learn the outcome from the text,
// "success" or the description of the database error, and exceptions other than DbError pass
// through.
QString clsPermit::updtPmtFeePassenger(const PassengerFeeLines &p) const
{
    try {
        db::Transaction transaction(gCnn);
        permits::requirePermitCashier();
        // The lines are taken today, under the logged-in cashier.
        const QDate rcptDt = WriterGuard::requireToday(p.strRcptDt, QStringLiteral("receipt date"));
        // Both amounts are checked before the row is built. A refusal throws out of the lambda and
        // past the commit, so lines already inserted by this call are not committed either.
        auto line = [&](qint64 amount, qint64 fine, int feeCode, int validity) {
            WriterGuard::requireAmount(double(amount), QStringLiteral("The fee of purpose %1").arg(feeCode),
                                       money::kPermitFee);
            WriterGuard::requireAmount(
                double(fine), QStringLiteral("The late fee of purpose %1").arg(feeCode), money::kPermitFine);
            // The lines carry no category: RCODE 0 as the counter always wrote it.
            ColumnValues()
                .add(QStringLiteral("VEH_NO"), p.strVehNo)
                .add(QStringLiteral("RECP_DT"), rcptDt)
                .add(QStringLiteral("RECP_NO"), p.strRcptNo)
                .add(QStringLiteral("DL_CD"), permits::operatorId())
                .add(QStringLiteral("PCODE"), p.intPmtType)
                .add(QStringLiteral("RCODE"), 0)
                .add(QStringLiteral("AMOUNT"), amount)
                .add(QStringLiteral("FINE"), fine)
                .add(QStringLiteral("PACTION"), p.strAction)
                .add(QStringLiteral("FEE_PUR"), feeCode)
                .add(QStringLiteral("PMT_VAL"), validity)
                .insertInto(QStringLiteral("PMTFEE"), permits::requireRow);
        };
        // Only a new permit, its renewal or its transfer carries the permit's validity.
        const bool withValidity = p.intFeeCode1 == 901 || p.intFeeCode1 == 902 || p.intFeeCode1 == 903;
        // The first line is written without asking whether its fee is above zero, while lines two
        // and three depend on theirs. Purpose 902 with a validity of 12 stores PMT_VAL 12, and
        // purpose 602 stores 0.
        line(p.intFeeAmt1, p.intFine1, p.intFeeCode1, withValidity ? p.intPmtValidity : 0);
        if (p.intFeeAmt2 > 0)
            line(p.intFeeAmt2, p.intFine2, p.intFeeCode2, 0);
        if (p.intFeeAmt3 > 0)
            line(p.intFeeAmt3, p.intFine3, p.intFeeCode3, 0);
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

// Only repacks the counter's fields; permits::postFee does the posting, and its text is handed
// back unchanged.
QString clsPermit::updatePmtFee(const PmtFeePosting &p) const
{
    permits::FeePosting posting;
    posting.strVehNo = p.strVehNo;
    posting.intPmtType = p.intPmtType;
    posting.intCategory = p.intCategory;
    // The three arrays run in parallel, so one index keeps a purpose with its own fee and fine.
    // All kFeeLines entries are passed on, unused ones included, without any filtering here.
    for (int i = 0; i < kFeeLines; ++i)
        posting.lines.append({p.intPur_Cd[i], p.dblFees[i], p.dblFines[i]});
    posting.strDraftDtls = p.strDraftDtls;
    posting.dblCashAmt = p.dblCashAmt;
    posting.intPmtValidity = p.intPmtValidity;
    posting.intVhClass = p.intVhClass;
    posting.strApplName = p.strApplName;
    posting.intTmpVal = p.intTmpVal;
    return permits::postFee(posting);
}
