// The fee schedule, its look-ups and the office's print headings.
#include "common/CodeRules.h"
#include "common/FeeUse.h"
#include "common/Main.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "register/fees/clsRegistrationFees.h"
#include "register/queue/ApprovalQueue.h"
#include "register/vehicle/TaxHeads.h"

#include "platform/db/DbError.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

// The bound values must follow the order of the question marks in the final SQL: vehicle class,
// one or two screen patterns, then the codes to leave out. Rows without a class (A_VHCD null) are
// offered for every class.
db::Recordset clsRegistrationFees::getAllFeeCodes(int intVhClass, const QString &strFeeScreen,
                                                  int intVchCatg) const
{
    // SHOW_IN is searched as a comma-delimited list that also has a comma at each end, so a screen
    // name matches only as a whole entry. For screen "AB" the pattern is "%,AB,%", which finds
    // ",AB,CD," but not ",ABC,".
    QString showIn = QStringLiteral("SHOW_IN LIKE ?");
    QVariantList params{intVhClass, QStringLiteral("%,") + strFeeScreen + QStringLiteral(",%")};
    // Categories 1 and 2 also bring in entries marked with the screen name plus the digit: "AB"
    // with category 2 accepts ",AB," or ",AB2,". Other categories see the plain screen entries
    // alone.
    if (intVchCatg == 1 || intVchCatg == 2) {
        showIn = QStringLiteral("(SHOW_IN LIKE ? OR SHOW_IN LIKE ?)");
        params << QStringLiteral("%,") + strFeeScreen + QString::number(intVchCatg) + QStringLiteral(",%");
    }
    QStringList untaken;
    // One question mark is added per excluded code, in step with its value. Because kServiceFee is
    // appended to the list, NOT IN never gets an empty pair of brackets, which would be invalid
    // SQL in many databases.
    for (const int code : TaxHeads::kCounterHeads + QList<int>{kServiceFee}) {
        untaken << QStringLiteral("?");
        params << code;
    }
    return gCnn.query(QStringLiteral("SELECT * FROM ACTION WHERE (A_VHCD IS NULL OR A_VHCD = ?) AND %1 AND "
                                     "A_CODE NOT IN (%2) ORDER BY A_DESC")
                          .arg(showIn, untaken.join(QStringLiteral(", "))),
                      params);
}

// The result is 0 both for a code with no row and for a row whose fee is zero, so a caller cannot
// tell the two apart.
double clsRegistrationFees::getOneFee(int intVhClass, int intCode) const
{
    db::Recordset rs = gCnn.query(QStringLiteral("SELECT A_FEES FROM ACTION WHERE A_VHCD = ? AND A_CODE = ?"),
                                  {intVhClass, intCode});
    // The class-free row is only a fallback. A row for the class itself wins even when its fee is
    // 0.
    if (rs.eof())
        rs = gCnn.query(QStringLiteral("SELECT A_FEES FROM ACTION WHERE A_CODE = ? AND A_VHCD IS NULL"),
                        {intCode});
    return rs.eof() ? 0 : rs.field(QStringLiteral("A_FEES")).toDouble();
}

// Transport vehicles are banded by the category text and the rest by the class number; the other
// value is ignored. For example, transport with category "LMV" gives 1400 when older than five and
// 1900 otherwise.
double clsRegistrationFees::transferAddOn(bool transport, const QString &category, int vhClass,
                                          bool olderThanFive)
{
    // The first amount of each pair is for the older vehicle, and in each band it is the lower
    // one. Swapping the arguments would compile without complaint.
    const auto pick = [olderThanFive](double older, double younger) {
        return olderThanFive ? older : younger;
    };
    if (transport) {
        if (category == QLatin1String("THR"))
            return pick(300, 600);
        if (category.startsWith(QLatin1Char('L')))
            return pick(1400, 1900);
        if (category.startsWith(QLatin1Char('M')))
            return pick(1800, 2300);
        if (category.startsWith(QLatin1Char('H')))
            return pick(2700, 3700);
        // A transport category outside these prefixes adds nothing, unlike the non-transport
        // branch, where an unmatched class still pays the last band. The comparisons are
        // case-sensitive.
        return 0;
    }
    // The bands name the classes through the program's rules, which keep those codes.
    if (CodeRules::kTransferLightClasses.names(qint64(vhClass)))
        return pick(270, 570);
    if (CodeRules::kTransferMiddleClasses.names(qint64(vhClass)))
        return pick(1400, 1900);
    return pick(1900, 2400);
}

// Returns a mode and a whole amount joined by a comma, or an empty string when no row is found, so
// test for empty before splitting. The rows are tried from the most specific to the least:
// category with class, category without class, then category OTH for the purpose.
QString clsRegistrationFees::getVchCatgFee(int intPurCode, const QString &strVchCatg, int intVchClass) const
{
    static const QString select =
        QStringLiteral("SELECT PAY_MODE, FEES FROM ACTION_VCH_CATG WHERE PUR_CD = ? AND ");
    db::Recordset rs = gCnn.query(select + QStringLiteral("VCH_CATG = ? AND VH_CLASS = ?"),
                                  {intPurCode, strVchCatg, intVchClass});
    if (rs.eof())
        rs = gCnn.query(select + QStringLiteral("VCH_CATG = ? AND VH_CLASS IS NULL"),
                        {intPurCode, strVchCatg});
    if (rs.eof())
        rs = gCnn.query(select + QStringLiteral("VCH_CATG = 'OTH'"), {intPurCode});
    if (rs.eof())
        return {};
    // A mode that does not occur in "YHQM" is treated like a blank one: the fee is then passed on
    // undivided, with a space in place of the mode.
    QString payMode = rs.text(QStringLiteral("PAY_MODE"));
    if (!QStringLiteral("YHQM").contains(payMode))
        payMode.clear();
    const double fees = rs.field(QStringLiteral("FEES")).toDouble();
    // The amount of one month; a mode of several letters gives nothing.
    double monthly = 0;
    if (payMode == QLatin1String("Y"))
        monthly = fees / 12;
    else if (payMode == QLatin1String("H"))
        monthly = fees / 6;
    else if (payMode == QLatin1String("Q"))
        monthly = fees / 3;
    else if (payMode.isEmpty() || payMode == QLatin1String("M"))
        monthly = fees;
    // Yearly, half-yearly and quarterly fees have been turned into a monthly amount by now, so the
    // mode given back is M and not the stored one. A yearly fee of 1000 becomes 83.33 and is
    // returned as "M,83"; a blank mode with 500 gives " ,500". Exact halves round to the even
    // number, so 2.5 becomes 2.
    return (payMode.isEmpty() ? QStringLiteral(" ,") : QStringLiteral("M,")) +
           QString::number(rt::roundHalfEven(monthly));
}

QString clsRegistrationFees::getFeePaidUpto(const QString &strRegnNo, int intPurCd) const
{
    db::Recordset rs = gCnn.query(
        QStringLiteral(
            "SELECT MAX(TO_DATE) AS PAID_UPTO FROM ACCOUNT_FEE_PERIOD WHERE REGN_NO = ? AND PUR_CD = ?"),
        {strRegnNo, intPurCd});
    // MAX without GROUP BY yields one row even when no period matches, so a fee that was never
    // paid arrives here as a null date rather than as an empty recordset.
    return rs.eof() ? QString() : rt::formatDate(rs.field(QStringLiteral("PAID_UPTO")).toDate());
}

db::Recordset clsRegistrationFees::getFeePaidForPeriod(const QString &strRcptNo, int intPurCd) const
{
    return gCnn.query(QStringLiteral("SELECT * FROM ACCOUNT_FEE_PERIOD WHERE RECP_NO = ? AND PUR_CD = ?"),
                      {strRcptNo, intPurCd});
}

// "R" looks the code up in ACTION and "P" in PACTION. For "R" a class above zero must match the
// row's own class, with no fallback to a class-free row as in getOneFee; zero or less leaves the
// class out of the search.
QString clsRegistrationFees::getFeeDesp(int intFeeCode, const QString &strFeeCode, int intVhClass) const
{
    db::Recordset rs;
    if (strFeeCode == QLatin1String("R") && intVhClass <= 0)
        rs = gCnn.query(QStringLiteral("SELECT A_CODE AS CODE, A_DESC AS DESCR FROM ACTION WHERE A_CODE = ?"),
                        {intFeeCode});
    else if (strFeeCode == QLatin1String("R"))
        rs = gCnn.query(
            QStringLiteral(
                "SELECT A_CODE AS CODE, A_DESC AS DESCR FROM ACTION WHERE A_CODE = ? AND A_VHCD = ?"),
            {intFeeCode, intVhClass});
    else if (strFeeCode == QLatin1String("P"))
        rs = gCnn.query(QStringLiteral("SELECT PUR_CD AS CODE, PDESC AS DESCR FROM PACTION WHERE PUR_CD = ?"),
                        {intFeeCode});
    else
        return {};
    // A single blank means the code was not found, while the empty string above means the letter
    // was neither R nor P.
    if (rs.eof())
        return QStringLiteral(" ");
    // The code is padded to three digits, so code 7 starts the text with "007: ".
    return rt::zeroPad(rs.field(QStringLiteral("CODE")).toLongLong(), 3) + QStringLiteral(": ") +
           rs.text(QStringLiteral("DESCR"));
}

namespace {

// The connection is a parameter so that the static lateFine can work on one supplied by its
// caller. Both ends of the day band count as inside it, and a delay that falls in no band costs
// nothing.
double penaltyAmt(db::Connection &c, int intPurCd, int intVhClass, qint64 intDelayDays, qint64 intFeeAmt)
{
    static const QString select = QStringLiteral("SELECT FLAT_PERCENT, FINE_AMT FROM PENALTY WHERE PUR_CD = "
                                                 "? AND ? BETWEEN DAY_FROM AND DAY_UPTO AND ");
    // The commas around the class keep 4 from matching 14 in the stored list. The row for ALL is
    // read only if no row lists the class.
    db::Recordset rs = c.query(
        select + QStringLiteral("VCH_CLASS LIKE ?"),
        {intPurCd, intDelayDays, QStringLiteral("%,") + QString::number(intVhClass) + QStringLiteral(",%")});
    if (rs.eof())
        rs = c.query(select + QStringLiteral("VCH_CLASS = 'ALL'"), {intPurCd, intDelayDays});
    if (rs.eof())
        return 0;
    const double fine = rs.field(QStringLiteral("FINE_AMT")).toDouble();
    // With "%" FINE_AMT is a rate on the fee, so 10 on a fee of 500 gives 50. Any other marker
    // makes it a flat sum, and the fee plays no part.
    if (rs.text(QStringLiteral("FLAT_PERCENT")) == QLatin1String("%"))
        return fine / 100 * double(intFeeAmt);
    return fine;
}

} // namespace

double clsRegistrationFees::getPenaltyAmt(int intPurCd, int intVhClass, qint64 intDelayDays,
                                          qint64 intFeeAmt) const
{
    return penaltyAmt(gCnn, intPurCd, intVhClass, intDelayDays, intFeeAmt);
}

double clsRegistrationFees::lateFine(int purCd, int vhClass, qint64 daysLate, qint64 fee,
                                     bool fineExempt) const
{
    return lateFine(gCnn, purCd, vhClass, daysLate, fee, fineExempt);
}

double clsRegistrationFees::lateFine(db::Connection &connection, int purCd, int vhClass, qint64 daysLate,
                                     qint64 fee, bool fineExempt)
{
    // Negative days lie before the due date. Purpose 0 is charged 50 from thirty days ahead: -30
    // gives 50 and -31 gives 0.
    double fine = purCd == 0 && daysLate >= -30 ? 50 : 0;
    // The penalty comes on top and needs at least one day of delay. The exemption removes this
    // part only, so an exempt purpose 0 that is five days late still pays the 50.
    if ((purCd == 0 || purCd == 20) && daysLate > 0 && !fineExempt)
        fine += penaltyAmt(connection, purCd, vhClass, daysLate, fee);
    return fine;
}

QString clsRegistrationFees::useAFee(const QString &strRecpNo, int intPurCd, const QString &strVehNo) const
{
    // The right is checked and the fee used inside one transaction, and the commit is reached only
    // if neither throws. A DbError becomes the returned text, so callers must compare the result
    // with "success".
    try {
        // Using a fee is part of entering its service: the entry's right.
        db::Transaction transaction(gCnn);
        ApprovalQueue::requireEntryRight(intPurCd);
        // A fee is used for the vehicle it was paid for: without a vehicle
        // nothing says whose it is.
        FeeUse::useFee(strRecpNo, intPurCd, strVehNo);
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

db::Recordset clsRegistrationFees::getPrintHeads(const QString &strPrintType) const
{
    // The case is compared as given, whereas UpdateCommonParameters stores it in upper case.
    return Main::openRecordset(QStringLiteral("SELECT * FROM PRINT_HEAD WHERE PNT_CASE = ?"), {strPrintType});
}

QString clsRegistrationFees::UpdateCommonParameters(const QString &strParmType, const QString &strParm1,
                                                    const QString &strParm2, const QString &strParm3) const
{
    // Raised to upper case once, before anything uses it, so that the rights test, the look-up and
    // the write all agree on the same key.
    const QString printCase = strParmType.toUpper();
    try {
        db::Transaction transaction(gCnn);
        if (printCase != QLatin1String("VER"))
            WriterGuard::requireRight({QStringLiteral("mnuTaxSlabParm")});
        WriterGuard::requireTexts(
            QStringLiteral("PRINT_HEAD"),
            {{QStringLiteral("PNT_CASE"), printCase, QStringLiteral("heading's case"), true},
             {QStringLiteral("HEAD1"), strParm1, QStringLiteral("first heading")},
             {QStringLiteral("HEAD2"), strParm2, QStringLiteral("second heading")},
             {QStringLiteral("PRINT_DESC"), strParm3, QStringLiteral("description")}});
        // This decides between update and insert. An existing row keeps its state and office
        // codes; a new one takes them from the globals.
        const bool exists =
            !gCnn.query(QStringLiteral("SELECT PNT_CASE FROM PRINT_HEAD WHERE PNT_CASE = ?"), {printCase})
                 .eof();
        if (exists)
            gCnn.execute(QStringLiteral(
                             "UPDATE PRINT_HEAD SET HEAD1 = ?, HEAD2 = ?, PRINT_DESC = ? WHERE PNT_CASE = ?"),
                         {strParm1.toUpper(), strParm2.toUpper(), strParm3.toUpper(), printCase});
        else
            gCnn.execute(QStringLiteral(
                             "INSERT INTO PRINT_HEAD (STATE_CD, RTO_CD, PNT_CASE, HEAD1, HEAD2, PRINT_DESC) "
                             "VALUES (?, ?, ?, ?, ?, ?)"),
                         {gstrStateCd, gintRtoCd, printCase, strParm1.toUpper(), strParm2.toUpper(),
                          strParm3.toUpper()});
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

// Writes the RCP and SET headings as a pair. Each inner call opens and commits its own transaction
// on the same connection, so keeping both or neither depends on the outer transaction still
// governing those inner commits.
QString clsRegistrationFees::UpdateCommonParameters(const CommonParameters &rcp,
                                                    const CommonParameters &set) const
{
    try {
        db::Transaction transaction(gCnn);
        for (const auto &[printCase, values] :
             {std::pair{QStringLiteral("RCP"), rcp}, std::pair{QStringLiteral("SET"), set}}) {
            const QString status =
                UpdateCommonParameters(printCase, values.strParm1, values.strParm2, values.strParm3);
            // The inner call turns a DbError into text, so the catch below would not see it.
            // Returning here skips the outer commit.
            if (status != QLatin1String("success"))
                return status;
        }
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

// Unlike UpdateCommonParameters, this changes existing rows only and stores the headings without
// raising them to upper case.
QString clsRegistrationFees::UpdatePrintHeads(const QString &strPrintType, const QString &strHead1,
                                              const QString &strHead2, const QString &strHead3) const
{
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuMastTab")});
        // The first heading keeps the blank after it that the printouts have always had.
        WriterGuard::requireTexts(
            QStringLiteral("PRINT_HEAD"),
            {{QStringLiteral("HEAD1"), strHead1 + QLatin1Char(' '), QStringLiteral("first heading")},
             {QStringLiteral("HEAD2"), strHead2, QStringLiteral("second heading")},
             {QStringLiteral("HEAD3"), strHead3, QStringLiteral("third heading")}});
        // The first heading is checked above with its added blank and must be stored in the same
        // form, so change both places together. When no row has this case, the method leaves with
        // an error text before the commit.
        if (gCnn.execute(
                QStringLiteral("UPDATE PRINT_HEAD SET HEAD1 = ?, HEAD2 = ?, HEAD3 = ? WHERE PNT_CASE = ?"),
                {strHead1 + QLatin1Char(' '), strHead2, strHead3, strPrintType}) < 1)
            return QStringLiteral("Error: No print heading of case ") + strPrintType;
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}
