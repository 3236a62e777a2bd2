// clsRegistration: change of address (purpose 54).
#include "common/PurposeCodes.h"
#include "register/clsRegistration.h"

#include "common/Main.h"
#include "common/globals.h"
#include "platform/db/RegisterSql.h"
#include "register/postreg/ServiceTexts.h"
#include "register/postreg/ServiceWriter.h"

#include "platform/runtime/Dates.h"

using RegisterSql::dateValue;

namespace {
} // namespace

// Records a vehicle's change of address and reads back its address history. An entry and its later
// decision both go through this method: the entry is handed to ServiceWriter::enter, the decision
// to ServiceWriter::decide with a callback that writes the register. That callback first copies
// the address held in OWNER into ADD_HIST, then overwrites OWNER with the new one, so the history
// keeps what the vehicle is leaving. The two readers below query ADD_HIST, by vehicle or by
// receipt.
QString clsRegistration::UpdateChangeOfAddress(const QString &strRecpNo, const QString &strRegNo,
                                               const QStringList &strChgAddDtl, const QString &strUsrName,
                                               const QString &strOpDt, bool blnForVerification,
                                               const QString &strVerifyFlag, const QString &strVerifyComments,
                                               bool blnFirstEntry) const
{
    if (const QString missing = ServiceTexts::tooFew(strChgAddDtl, ServiceTexts::kAddressFields);
        !missing.isEmpty())
        return missing;
    // Fields beyond kAddressFields are dropped here, so entry and decision work on the same
    // leading fields.
    const QStringList v = strChgAddDtl.mid(0, ServiceTexts::kAddressFields);
    if (!blnForVerification)
        return ServiceWriter::enter(strRecpNo, strRegNo, kChangeOfAddress, v, strUsrName, strOpDt,
                                    blnFirstEntry);

    return ServiceWriter::decide(
        strRecpNo, strRegNo, kChangeOfAddress, v, strVerifyFlag, strVerifyComments, strUsrName, strOpDt,
        [&](const QString &clerk) -> QString {
            // Looks up an entered value by the table and column it belongs to, so the statements
            // below need not know its position in v.
            const auto entered = [&v](const char *table, const char *column) {
                return ServiceTexts::valueOf(kChangeOfAddress, v, table, column);
            };
            // Field 4: the day the new address holds from, which ends the earlier one.
            const auto toDate = ServiceTexts::periodEnd(v[4], entered("ADD_HIST", "FROM_DT"));
            // Returning here, before either statement runs, leaves both OWNER and ADD_HIST
            // untouched.
            if (!toDate)
                return QStringLiteral("Error: The date of the new address or of the previous address is not "
                                      "a date.");
            // Must run before the UPDATE, because the SELECT takes the old address straight from
            // OWNER. Without an OWNER row for the number nothing is inserted, and the count below
            // 1 becomes the not-registered answer.
            if (gCnn.execute(
                    QStringLiteral("INSERT INTO ADD_HIST (STATE_CD, RTO_CD, REGN_NO, ADD1, ADD2, CITY, "
                                   "PINCODE, GARAGE_ADD, O_NAME, FROM_DT, TO_DT, DEAL_CD, OP_DT, "
                                   "RCPT_NO, HYPTH_REF_NO) SELECT STATE_CD, RTO_CD, REGN_NO, ADD1, ADD2, "
                                   "CITY, PINCODE, GARAGE_ADD, O_NAME, ?, ?, ?, ?, ?, ? FROM OWNER "
                                   "WHERE REGN_NO = ?"),
                    {dateValue(entered("ADD_HIST", "FROM_DT")), *toDate, clerk, dateValue(strOpDt), strRecpNo,
                     entered("ADD_HIST", "HYPTH_REF_NO"), strRegNo}) < 1)
                return ServiceWriter::notRegistered(strRegNo);
            gCnn.execute(
                QStringLiteral("UPDATE OWNER SET ADD1 = ?, ADD2 = ?, CITY = ?, PINCODE = ?, GARAGE_ADD = ? "
                               "WHERE REGN_NO = ?"),
                {entered("OWNER", "ADD1"), entered("OWNER", "ADD2"), entered("OWNER", "CITY"),
                 entered("OWNER", "PINCODE"), entered("OWNER", "GARAGE_ADD"), strRegNo});
            return {};
        });
}

QString clsRegistration::chkAddHist(const QString &strRegNo) const
{
    const db::Recordset rs = Main::openRecordset(
        QStringLiteral("SELECT TO_DT FROM ADD_HIST WHERE REGN_NO = ? ORDER BY TO_DT DESC"), {strRegNo});
    // A failed open and an empty history give the same answer, "No Hist".
    if (!rs.isOpen() || rs.eof())
        return QStringLiteral("No Hist");
    const QDate upto = rs.field(0).toDate();
    // A value that does not convert to a date is returned as its stored text.
    return upto.isValid() ? rt::formatDate(upto) : rs.text(QStringLiteral("TO_DT"));
}

db::Recordset clsRegistration::getChangeAddress(const QString &strRcptNo, const QString &strRegnNo) const
{
    // The vehicle number takes precedence; the receipt counts only when the number is empty.
    if (!strRegnNo.isEmpty())
        return Main::openRecordset(QStringLiteral("SELECT * FROM ADD_HIST WHERE REGN_NO = ?"), {strRegnNo});
    return Main::openRecordset(QStringLiteral("SELECT * FROM ADD_HIST WHERE RCPT_NO = ?"), {strRcptNo});
}
