/*
 * Reads the licence fee schedule and licence holders, and books a licence fee receipt. The reading
 * methods each run one query and hand the recordset back, except getOneFee, which reduces it to a
 * number. The booking runs in one transaction on the shared connection: cashier check, date and
 * amount checks, receipt number, fee lines, then the holder's row, with the number tying the rows
 * of DL_FEE_DATA and DL_TEMP together. The two statement methods read those fee lines back by day
 * and cashier through one shared condition, so both select the same lines.
 */
#include "auxiliary/clsDL.h"

#include "register/clsRegistration.h"

#include "common/Main.h"
#include "common/WriterGuard.h"
#include "common/globals.h"

#include "platform/db/ColumnValues.h"
#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Dates.h"

#include <QHash>

namespace {

const QString kFailed = QStringLiteral("Failed");

// A cashier's day: one cashier, or every cashier for an empty one.
QString daySelection(const QString &strDealCd, QVariantList &params, const QString &strRcptDt)
{
    // A text that is no day matches no line.
    params = {RegisterSql::dateValue(strRcptDt)};
    // The date is already the first parameter, so the cashier must be appended after it, in the
    // order of the placeholders in the returned text.
    if (strDealCd.isEmpty())
        return QStringLiteral("RECP_DT = ?");
    params << strDealCd;
    return QStringLiteral("RECP_DT = ? AND DEAL_CD = ?");
}

} // namespace

db::Recordset clsDL::getVhClass() const
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM DL_VHCLASS_MAST ORDER BY CL_CODE DESC"));
}

db::Recordset clsDL::getDLAction() const
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM DLACTION"));
}

// Two separate searches share this method. A class above 0 selects by class and purpose and
// ignores strTransCd; otherwise strTransCd picks a group and strPurCd is ignored.
db::Recordset clsDL::getDLFee(const QString &strPurCd, int intVhClass, const QString &strTransCd) const
{
    // The class is bound twice, once against each end of the row's range: class 5 finds a row for
    // 3 to 7, but not one for 6 to 9.
    if (intVhClass > 0)
        return Main::openRecordset(
            QStringLiteral("SELECT * FROM DL_FEE_MAST WHERE L_VHCLASS <= ? AND U_VHCLASS >= ? AND PUR_CD = ?"),
            {intVhClass, intVhClass, strPurCd});
    bool isNumber = false;
    const int group = strTransCd.trimmed().toInt(&isNumber);
    // An empty or non-numeric group is an error thrown to the caller, while a number outside 1 to
    // 6 gives an empty result below.
    if (!isNumber)
        throw db::DbError(QStringLiteral("Type mismatch"));
    // Each group's transaction codes, and code 99 in every group.
    struct Range
    {
        int above;
        int below;
    };
    // Indexed by group minus 1, with both bounds exclusive: group 2 covers codes 11 to 40, group 3
    // covers 51 to 69, and group 4 covers 41 to 50. Groups 5 and 6 share 11 to 50.
    static constexpr Range kGroups[] = {{-2147483647, 10}, {10, 41}, {50, 70}, {40, 51}, {10, 51}, {10, 51}};
    // Must come before the array is indexed, since group 0 or 7 would read outside it.
    if (group < 1 || group > 6)
        return RegisterSql::emptyResult();
    const Range r = kGroups[group - 1];
    return Main::openRecordset(
        QStringLiteral("SELECT * FROM DL_FEE_MAST WHERE (TR_CD > ? AND TR_CD < ?) OR TR_CD = 99"), {r.above, r.below});
}

// Takes the fee from the first row the query gives and asks for no order. Without a class, the
// rows of the code are not narrowed by class range.
qint64 clsDL::getOneFee(int intTRCd, int intVhClass) const
{
    const db::Recordset rs =
        intVhClass > 0
            ? gCnn.query(QStringLiteral("SELECT FEE FROM DL_FEE_MAST WHERE L_VHCLASS <= ? AND U_VHCLASS >= ? AND "
                                        "TR_CD = ?"),
                         {intVhClass, intVhClass, intTRCd})
            : gCnn.query(QStringLiteral("SELECT FEE FROM DL_FEE_MAST WHERE TR_CD = ?"), {intTRCd});
    // The end of the recordset is tested first, so the field is read only when there is a row.
    if (rs.eof() || rs.text(QStringLiteral("FEE")).trimmed().isEmpty())
        return 0;
    return rs.field(QStringLiteral("FEE")).toLongLong();
}

// Returns the new receipt number or the fixed failure text; a DbError raised inside is caught and
// logged here. Each exit before the commit leaves the transaction uncommitted, so the number taken
// from the book is given back with any rows already written.
QString clsDL::updateDLFeeData(const FeeReceipt &r) const
{
    try {
        // A line counts only when it has both an amount and a transaction code, the same test that
        // the insert loop uses to skip lines. A fine alone does not make a receipt.
        bool anyFee = false;
        for (int i = 0; i < kFeeLines; ++i)
            anyFee = anyFee || (r.intAmount[std::size_t(i)] != 0 && r.intTRCd[std::size_t(i)] != 0);
        // A receipt for nothing takes no number.
        if (!anyFee)
            return kFailed;
        db::Transaction transaction(gCnn);
        // The cashier's right and counters as they stand now, before a number is taken.
        WriterGuard::requireCashier({QStringLiteral("mnuFee2")}, WriterGuard::Counter::Fee);
        // A receipt of the server's day, for amounts a counter takes.
        const QDate receiptDate = WriterGuard::requireToday(r.strRcptDt, QStringLiteral("receipt date"));
        // All six lines are checked, even those skipped later, and before the number is taken.
        for (std::size_t i = 0; i < kFeeLines; ++i) {
            WriterGuard::requireAmount(double(r.intAmount[i]), QStringLiteral("The licence fee"),
                                       money::kLicenceFee);
            WriterGuard::requireAmount(double(r.intFine[i]), QStringLiteral("The licence fine"),
                                       money::kLicenceFine);
        }
        const QString rcptNo = clsRegistration().getNewMloRcpt(gstrUserId);
        // The answer may be a marker instead of a number, and a marker must not be stored as
        // RECP_NO.
        if (rcptNo.isEmpty() || clsRegistrationFees::isNumberMarker(rcptNo))
            return kFailed;
        for (std::size_t i = 0; i < kFeeLines; ++i) {
            if (r.intAmount[i] == 0 || r.intTRCd[i] == 0)
                continue;
            ColumnValues()
                .add(QStringLiteral("TR_CD"), r.intTRCd[i])
                .add(QStringLiteral("CL_CODE"), r.intVhClass[i])
                .add(QStringLiteral("LIC_NO"), r.strLicNo)
                .add(QStringLiteral("AMOUNT"), r.intAmount[i])
                .add(QStringLiteral("FINE"), r.intFine[i])
                .add(QStringLiteral("RECP_NO"), rcptNo)
                .add(QStringLiteral("RECP_DT"), receiptDate)
                .add(QStringLiteral("DEAL_CD"), gstrUserId)
                .insertInto(QStringLiteral("DL_FEE_DATA"));
        }
        // One holder row per receipt, however many fee lines it has. An action always gets a
        // trailing space, so an empty one is passed as a single space. A failing date conversion
        // here undoes the fee lines too.
        ColumnValues()
            .add(QStringLiteral("RECP_NO"), rcptNo)
            .add(QStringLiteral("NAMEFIRST"), r.strFName)
            .add(QStringLiteral("NAMEMID"), ColumnValues::emptyAsNull(r.strMName))
            .add(QStringLiteral("NAMELAST"), ColumnValues::emptyAsNull(r.strLName))
            .add(QStringLiteral("DOB"), RegisterSql::optionalDate(r.strDOB, QStringLiteral("date of birth")))
            .add(QStringLiteral("LIC_NO"), r.strLicNo)
            .add(QStringLiteral("VALIDFROM"), RegisterSql::optionalDate(r.strValidFr, QStringLiteral("valid-from date")))
            .add(QStringLiteral("VALIDUPTO"), RegisterSql::optionalDate(r.strValidTo, QStringLiteral("valid-to date")))
            .add(QStringLiteral("L_ACTION"), r.strLAction + QLatin1Char(' '))
            .add(QStringLiteral("L_TYPE"), r.strLType)
            .add(QStringLiteral("PINCODE"), r.strPincode)
            .add(QStringLiteral("QUAL_CD"), r.intQualCd)
            .add(QStringLiteral("DEAL_CD"), gstrUserId)
            .insertInto(QStringLiteral("DL_TEMP"));
        transaction.commit();
        return rcptNo;
    } catch (const db::DbError &error) {
        // The answer stays "Failed", as callers compare it; the reason goes to the log.
        Main::logError(QStringLiteral("clsDL::updateDLFeeData"), error.description());
        return kFailed;
    }
}

db::Recordset clsDL::getDLDetails(const QString &strLicNo, const QString &strLType) const
{
    // Each query renames its table's columns to common names, so a caller can read any licence
    // type alike. The columns still differ: only LL gives VHCLASS, only DL gives TVALIDFR and
    // TVALIDTO, and DS gives neither DOB nor QUAL.
    static const QHash<QString, QString> kQueries = {
        {QStringLiteral("LL"),
         QStringLiteral("SELECT LLNAME AS FNAME, LLNAMEMID AS MNAME, LLNAMELAST AS LNAME, LLDOB AS DOB, LLPPIN AS "
                        "PINCODE, LLVECLCD AS VHCLASS, LLVLDFRDT AS VALIDFR, LLVLDTODT AS VALIDTO, LLQUALI AS QUAL "
                        "FROM LLICENSE WHERE LLLINO = ?")},
        {QStringLiteral("DL"),
         QStringLiteral("SELECT DLNAME AS FNAME, DLNAMEMID AS MNAME, DLNAMELAST AS LNAME, DLDOB AS DOB, DLPPINCD AS "
                        "PINCODE, DLNTVLDFRDT AS VALIDFR, DLNTVLDTODT AS VALIDTO, DLQUALI AS QUAL, DLTVLDFRDT AS "
                        "TVALIDFR, DLTVLDTODT AS TVALIDTO FROM DDLICENSE WHERE DLNO = ?")},
        {QStringLiteral("CL"),
         QStringLiteral("SELECT CLNAME AS FNAME, CLNAMEMID AS MNAME, CLNAMELAST AS LNAME, CLDOB AS DOB, CLPPINCD AS "
                        "PINCODE, CLVLDFRDT AS VALIDFR, CLVLDTODT AS VALIDTO, CLQUALI AS QUAL FROM CLICENCE WHERE "
                        "CLNO = ?")},
        {QStringLiteral("DS"),
         QStringLiteral("SELECT DSNAME AS FNAME, DSNAMEMID AS MNAME, DSNAMELAST AS LNAME, DSPINCD AS PINCODE, "
                        "DSLICVALFR AS VALIDFR, DSLICVALTO AS VALIDTO FROM DSCHOOL WHERE DSLICNO = ?")},
    };
    // The type only selects a prepared text and never enters the SQL. The match is exact, so "dl"
    // finds nothing.
    const auto query = kQueries.constFind(strLType);
    if (query == kQueries.constEnd())
        return RegisterSql::emptyResult();
    return Main::openRecordset(*query, {strLicNo});
}

// Supplies the classes that the DL query of getDLDetails leaves out, in a column of the same name,
// VHCLASS, as the LL query uses.
db::Recordset clsDL::getDLVhClass(const QString &strLicNo) const
{
    return Main::openRecordset(QStringLiteral("SELECT DVCLCD AS VHCLASS FROM DDVEHICLE WHERE DVDLNO = ?"), {strLicNo});
}

db::Recordset clsDL::PrintAccStmt(const QString &strRcptDt, const QString &strDealCd) const
{
    QVariantList params;
    // This call also fills params, so it has to run before the query is opened.
    const QString where = daySelection(strDealCd, params, strRcptDt);
    return Main::openRecordset(QStringLiteral("SELECT * FROM DL_FEE_DATA WHERE ") + where, params);
}

db::Recordset clsDL::PrnAcStDis(const QString &strRcptDt, const QString &strDealCd) const
{
    QVariantList params;
    const QString where = daySelection(strDealCd, params, strRcptDt);
    // DISTINCT is needed because a receipt has one row per fee line: a receipt with three lines is
    // listed once.
    return Main::openRecordset(
        QStringLiteral("SELECT DISTINCT RECP_NO FROM DL_FEE_DATA WHERE ") + where + QStringLiteral(" ORDER BY RECP_NO"),
        params);
}
