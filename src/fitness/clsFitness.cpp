/*
 * Answers the lookups that fitness screens and printouts need: officers, tests, fees, vehicle
 * categories, gas kits and validities. Apart from getFitFee(), which hands its question to
 * FitnessFees, the methods query through Main::openRecordset. Some return the open recordset,
 * which the caller must test for eof() before reading; others reduce it to a flag or a text, with
 * fixed words such as "notfound" standing for a missing row. The methods here change no stored
 * rows and use no member data, so they can be called in any order.
 */
#include "fitness/clsFitness.h"
#include "common/ReceiptNumber.h"
#include "register/fees/FitnessFees.h"
#include "register/queue/ApprovalQueue.h"

#include "common/Main.h"

#include "platform/db/RegisterSql.h"
#include "platform/runtime/Dates.h"

namespace {

// A date column of the first row as dd-mmm-yyyy, "" when there is no row or
// no date. A read that failed raises its error here: a failure is never "no date".
QString firstDate(db::Recordset rs, const QString &column)
{
    // Asking for the column needs a current row, so the empty case is settled first.
    if (rs.eof())
        return {};
    return rt::formatDate(rs.field(column).toDate());
}

} // namespace

db::Recordset clsFitness::getAllOfficers() const
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM FIT_OFFICER"));
}

db::Recordset clsFitness::getAllActiveOfficers() const
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM FIT_OFFICER WHERE ACTIVE = 'Y'"));
}

// An unknown code gives the text "Wrong Code" instead of an error, so a caller has to compare for
// it. A known code 7 gives "7: " followed by the stored name.
QString clsFitness::getOfficerFullName(int intOfficerCd) const
{
    db::Recordset rs =
        Main::openRecordset(QStringLiteral("SELECT ODESC FROM FIT_OFFICER WHERE CODE = ?"), {intOfficerCd});
    if (rs.eof())
        return QStringLiteral("Wrong Code");
    return QString::number(intOfficerCd) + QStringLiteral(": ") + rs.text(QStringLiteral("ODESC"));
}

// The SQL written here has no placeholder of its own. Both values fill those in the fragment from
// ApprovalQueue, receipt number first and purpose code second, so the order of the list has to
// match that fragment.
db::Recordset clsFitness::chkFitnessVerify(const QString &strRecpNo, int intPurCd) const
{
    // The test of the vehicle this office's receipt names, not another
    // office's test under the same number.
    return Main::openRecordset(QStringLiteral("SELECT * FROM FITNESS_INFO, VERIFY_DTLS "
                                              "WHERE FITNESS_INFO.FEE_RCPT_NO = VERIFY_DTLS.RCPT_NO "
                                              "AND RTRIM(LTRIM(FITNESS_INFO.F_REG_NO)) = "
                                              "RTRIM(LTRIM(VERIFY_DTLS.REGN_NO)) AND ") +
                                   ApprovalQueue::transactionRowsSql(QStringLiteral("VERIFY_DTLS"), false),
                               {strRecpNo, intPurCd});
}

db::Recordset clsFitness::getFitnessFee(const QString &strRecpNo, bool blnOtherOffice) const
{
    if (blnOtherOffice) {
        // Another office's receipt by its number as people mean it.
        const ReceiptNumber::Match number = ReceiptNumber::matching(strRecpNo);
        // The condition is SQL text built by ReceiptNumber and carries the placeholder for
        // number.value; the two belong together and must come from the same match.
        return Main::openRecordset(
            QStringLiteral("SELECT * FROM OTH_OFF_PAYMENT WHERE %1 AND PUR_CD = 0").arg(number.condition),
            {number.value});
    }
    return Main::openRecordset(QStringLiteral("SELECT * FROM FITNESS_FEE WHERE RECP_NO = ?"), {strRecpNo});
}

// The chassis number wins when both are given, and the registration number is then not looked at.
// Pass an empty strChasiNo to search by registration.
db::Recordset clsFitness::getFitnessDetails(const QString &strRegnNo, const QString &strChasiNo) const
{
    if (!strChasiNo.isEmpty())
        return Main::openRecordset(QStringLiteral("SELECT * FROM FITNESS_INFO WHERE F_CHASI_NO = ?"),
                                   {strChasiNo});
    return Main::openRecordset(QStringLiteral("SELECT * FROM FITNESS_INFO WHERE F_REG_NO = ?"), {strRegnNo});
}

// Here both numbers must match the same row, unlike getFitnessDetails(), which searches by one of
// them.
db::Recordset clsFitness::chkFitnessInfo(const QString &strChasisNo, const QString &strVehNo) const
{
    return Main::openRecordset(
        QStringLiteral("SELECT * FROM FITNESS_INFO WHERE F_REG_NO = ? AND F_CHASI_NO = ?"),
        {strVehNo, strChasisNo});
}

db::Recordset clsFitness::getCancelledRcpt(const QString &strCanDate) const
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM FITNESS_FEE_CANCEL WHERE CAN_DT = ?"),
                               {RegisterSql::dateValue(strCanDate)});
}

// Three kinds of answer share one text: "notfound" when no vehicle has this pair of numbers,
// "nodate" when it has no fitness date, otherwise the date itself. Callers must rule out both
// words before treating the answer as a date.
QString clsFitness::chkOwner(const QString &strChasisNo, const QString &strVehNo) const
{
    db::Recordset rs =
        Main::openRecordset(QStringLiteral("SELECT FIT_DT FROM OWNER WHERE REGN_NO = ? AND CHASI_NO = ?"),
                            {strVehNo, strChasisNo});
    if (rs.eof())
        return QStringLiteral("notfound");
    const QDate fitDate = rs.field(QStringLiteral("FIT_DT")).toDate();
    return fitDate.isValid() ? rt::formatDate(fitDate) : QStringLiteral("nodate");
}

// Only passed tests are listed. The subquery takes the receipt number from the outer row, so one
// bound value is enough; a test of a vehicle on the office's own fee line sorts as 0, ahead of the
// others at 1.
db::Recordset clsFitness::PrintFitnessDetails(const QString &strRcptNo) const
{
    // Another office's payment may be recorded under the number of this
    // office's fitness receipt: the tests of the vehicles this office's
    // fitness fee lines name come first.
    return Main::openRecordset(
        QStringLiteral(
            "SELECT * FROM FITNESS_INFO WHERE FEE_RCPT_NO = ? AND FIT_RESULT = 'P' ORDER BY CASE WHEN "
            "RTRIM(LTRIM(F_REG_NO)) IN (SELECT RTRIM(LTRIM(OWN_FEE.F_REG_NO)) FROM FITNESS_FEE OWN_FEE "
            "WHERE OWN_FEE.RECP_NO = FITNESS_INFO.FEE_RCPT_NO) THEN 0 ELSE 1 END, F_REG_NO"),
        {strRcptNo});
}

// An empty strDealCd lifts that filter and gives all fee lines of the day.
db::Recordset clsFitness::PrintAccStmt(const QString &strDealCd, const QString &strRecpDt) const
{
    if (strDealCd.isEmpty())
        return Main::openRecordset(QStringLiteral("SELECT * FROM FITNESS_FEE WHERE RECP_DT = ?"),
                                   {RegisterSql::dateValue(strRecpDt)});
    return Main::openRecordset(QStringLiteral("SELECT * FROM FITNESS_FEE WHERE DEAL_CD = ? AND RECP_DT = ?"),
                               {strDealCd, RegisterSql::dateValue(strRecpDt)});
}

db::Recordset clsFitness::getVehCatgAll(int intVhClass) const
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM VEHMAP_TAB WHERE VH_CLASS = ?"), {intVhClass});
}

// Reads the first row of getVehCatgAll(). The word "notfound" comes back in place of a category,
// so it must be tested for before the answer is passed on to getFitFee().
QString clsFitness::getVehCatg(int intVhClass) const
{
    db::Recordset rs = getVehCatgAll(intVhClass);
    if (rs.eof())
        return QStringLiteral("notfound");
    return rs.text(QStringLiteral("VH_CATG"));
}

qint64 clsFitness::getFitFee(const QString &strCatg, bool blnFitnessCertificateFeeAlso) const
{
    return FitnessFees::categoryFee(strCatg, blnFitnessCertificateFeeAlso);
}

db::Recordset clsFitness::getRetrofittingDtl(const QString &strRegnNo) const
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM RETROFITTING_DTL WHERE REGN_NO = ?"),
                               {strRegnNo});
}

// Finds the latest validity in the past fitness records, by registration number if there is one
// and by chassis number otherwise. With validities ending in 2019 and 2021 stored, the 2021 date
// is returned; with none, an empty text.
QString clsFitness::getPastFitDate(const QString &strRegnNo, const QString &strChasiNo) const
{
    // The column name is pasted into the statement, which is acceptable because it is one of these
    // two constants; what the caller typed is bound as a value.
    const QString column = strRegnNo.isEmpty() ? QStringLiteral("F_CHASI_NO") : QStringLiteral("F_REG_NO");
    const QString key = strRegnNo.isEmpty() ? strChasiNo : strRegnNo;
    // The key is bound twice because the inner MAX must range over the same vehicle as the outer
    // search. Without the inner condition, a later date of another vehicle would leave this one
    // without a result.
    return firstDate(
        Main::openRecordset(QStringLiteral("SELECT FIT_VALID_TO FROM FITNESS_PAST WHERE %1 = ? AND "
                                           "FIT_VALID_TO = (SELECT MAX(FIT_VALID_TO) FROM FITNESS_PAST "
                                           "WHERE %1 = ?)")
                                .arg(column),
                            {key, key}),
        QStringLiteral("FIT_VALID_TO"));
}

// An unknown vehicle and one without a fitness date both give an empty text; chkOwner() is the
// method that tells them apart.
QString clsFitness::getCurrFitnessValidity(const QString &strRegnNo) const
{
    return firstDate(
        Main::openRecordset(QStringLiteral("SELECT FIT_DT FROM OWNER WHERE REGN_NO = ?"), {strRegnNo}),
        QStringLiteral("FIT_DT"));
}

// The answer rests on whether a row exists: true as soon as ACCOUNT holds a line of this receipt
// under purpose code 19.
bool clsFitness::chkForNewVehicle(const QString &strRcptNo) const
{
    db::Recordset rs = Main::openRecordset(
        QStringLiteral("SELECT RECP_NO FROM ACCOUNT WHERE RECP_NO = ? AND PUR_CD = 19"), {strRcptNo});
    return !rs.eof();
}

// Follows the same precedence as getFitnessDetails(), chassis number before registration number,
// but reads the inspections still waiting for approval.
db::Recordset clsFitness::getFitnessDetails_Temp(const QString &strRegnNo, const QString &strChasiNo) const
{
    if (!strChasiNo.isEmpty())
        return Main::openRecordset(QStringLiteral("SELECT * FROM TEMP_APROVE_FITNESS WHERE F_CHASI_NO = ?"),
                                   {strChasiNo});
    return Main::openRecordset(QStringLiteral("SELECT * FROM TEMP_APROVE_FITNESS WHERE F_REG_NO = ?"),
                               {strRegnNo});
}

// Reads the waiting twin of the table behind getRetrofittingDtl(); approval moves the rows from
// here to there, after which this finds none.
db::Recordset clsFitness::getRetrofittingDtl_Temp(const QString &strRegnNo) const
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM TEMP_APROVE_RETROFITTING_DTL WHERE REGN_NO = ?"),
                               {strRegnNo});
}

db::Recordset clsFitness::getPvtMVIChk(const QString &strVehNo) const
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM PVT_MVI_CHK WHERE REGN_NO = ?"), {strVehNo});
}
