/*
 * Reads the permit fee schedule and books permit fee receipts. feeSchedule only reads, widening
 * its search when the exact one finds nothing. postFee draws a receipt number first and then
 * writes the applicant, instrument and fee rows under it, all in one transaction. A database
 * refusal comes back to its caller as text, not as an exception.
 */
#include "permits/PermitFees.h"

#include "common/Main.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "permits/PermitRecords.h"
#include "permits/PermitRights.h"
#include "platform/db/ColumnValues.h"

#include "platform/db/DbError.h"
#include "platform/runtime/Dates.h"

namespace permits {

db::Recordset feeSchedule(int intPcode, int intVhClass, int intPmtcatg, int intPur_Cd)
{
    // The lowest permit type and category come first where several rows apply.
    static const QString order = QStringLiteral(" ORDER BY PCODE, PCATG");
    QString sql =
        QStringLiteral("SELECT * FROM PMTFEE_MAST WHERE ? BETWEEN LVHCLASS AND UVHCLASS AND PCODE = ? "
                       "AND ACCNT_HEAD = ?");
    // The values follow the order of the question marks, not of the function's parameters: class,
    // type, purpose, and the category last because its condition is appended last.
    QVariantList params{intVhClass, intPcode, intPur_Cd};
    if (intPmtcatg != 0) {
        sql += QStringLiteral(" AND PCATG = ?");
        params << intPmtcatg;
    }
    db::Recordset rs = Main::openRecordset(sql + order, params);
    // A closed set is returned as it is, so a failed read is not taken for "no such rows" and
    // answered from the wider search.
    if (!rs.isOpen() || !rs.eof())
        return rs;
    return Main::openRecordset(
        QStringLiteral("SELECT * FROM PMTFEE_MAST WHERE ? BETWEEN LVHCLASS AND UVHCLASS AND ACCNT_HEAD = ?") +
            order,
        {intVhClass, intPur_Cd});
}

QString postFee(const FeePosting &p)
{
    try {
        db::Transaction transaction(gCnn);
        // Called inside the try, so that its refusal too reaches the caller as "Error: " text.
        requirePermitCashier();
        const QString user = operatorId();
        const QString rcptNo = clsRegistrationFees().getNewMloRcpt(user);
        if (clsRegistrationFees::isNumberMarker(rcptNo))
            return rcptNo;
        // Only the exact marker is an application fee; "a/f" is a vehicle number like any other.
        if (p.strVehNo == QLatin1String("A/F"))
            ColumnValues()
                .add(QStringLiteral("RECP_NO"), rcptNo)
                .add(QStringLiteral("APPL_NAME"), p.strApplName)
                .add(QStringLiteral("VH_CLASS"), p.intVhClass)
                .insertInto(QStringLiteral("PMTFEE_ADV"), permits::requireRow);
        // One server day serves the instrument and the lines, so a posting that runs over midnight
        // still carries a single date.
        const QDate today = Main::serverDate();
        if (!p.strDraftDtls[0].isEmpty())
            clsRegistrationFees::recordDraft(p.strDraftDtls, rcptNo, rt::formatDate(today), user, p.strVehNo,
                                             p.dblCashAmt);
        const QVariant category = p.intCategory != 0 ? QVariant(p.intCategory) : QVariant();
        for (const FeeLine &line : p.lines) {
            if (line.intPur_Cd <= 0)
                continue;
            // A temporary permit's fee (purpose 915) is booked to type 105 with its own validity.
            const bool temporary = line.intPur_Cd == 915;
            // With type 101, validity 60 and temporary validity 4, a line of purpose 915 is stored
            // as PCODE 105 and PMT_VAL 4, and the receipt's other lines as 101 and 60.
            ColumnValues()
                .add(QStringLiteral("VEH_NO"), p.strVehNo)
                .add(QStringLiteral("RECP_DT"), today)
                .add(QStringLiteral("RECP_NO"), rcptNo)
                .add(QStringLiteral("DL_CD"), user)
                .add(QStringLiteral("PCODE"), temporary ? 105 : p.intPmtType)
                .add(QStringLiteral("RCODE"), category)
                .add(QStringLiteral("AMOUNT"), line.dblFee)
                .add(QStringLiteral("FINE"), line.dblFine)
                .add(QStringLiteral("FEE_PUR"), line.intPur_Cd)
                .add(QStringLiteral("PMT_VAL"), temporary ? p.intTmpVal : p.intPmtValidity)
                .insertInto(QStringLiteral("PMTFEE"), permits::requireRow);
        }
        transaction.commit();
        return rcptNo;
    } catch (const db::DbError &error) {
        return QStringLiteral("Error: ") + error.description();
    }
}

} // namespace permits
