// clsRegistration: re-assignment of a registration number (purpose 9).
#include "common/PurposeCodes.h"
#include "register/clsRegistration.h"

#include "common/FeeUse.h"
#include "common/Main.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "platform/db/ColumnValues.h"
#include "platform/db/RegisterSql.h"
#include "register/postreg/ServiceWriter.h"
#include "register/vehicle/clsCheck.h"

#include "platform/db/DbError.h"

namespace {
} // namespace

// Answers with text in every case: "success-" and the new number once the renumbering is
// committed, otherwise the sentence to show. Commit is reached only when no step has returned
// early or thrown a DbError, so the fee, the RE_ASSIGN row and the register change stand together.
QString clsRegistration::reAssignNumber(const QString &strOldVehNo, const QString &strVehNoGenString,
                                        const QString &strRcptNo, const QString &strUser,
                                        const QString &strOpDate, const QString &strReason,
                                        const QString &strFinRefNo) const
{
    // Renumbering cannot be undone: the logged-in user must hold the item,
    // and a vehicle that left with a NOC, is surrendered, cancelled or
    // black-listed keeps its number.
    try {
        db::Transaction transaction(gCnn);
        if (!userHolds(QStringLiteral("mnuReAssg")))
            return QStringLiteral("Error: You are not authorised to re-assign registration numbers.");
        // Read inside the transaction: a NOC or surrender recorded meanwhile counts.
        const clsCheck check;
        if (check.chkNOC(strOldVehNo) || check.chkRCSurrendered(strOldVehNo) ||
            check.chkRCCancelled(strOldVehNo) || !check.chkBlackList(strOldVehNo).isEmpty())
            return QStringLiteral("Error: Further Transaction Not Allowed For Vehicle : %1").arg(strOldVehNo);
        const QDate today = WriterGuard::requireEntry(strUser, strOpDate);
        WriterGuard::requireTexts(
            QStringLiteral("RE_ASSIGN"),
            {{QStringLiteral("REASON"), strReason, QStringLiteral("reason")},
             {QStringLiteral("HYPTH_REF_NO"), strFinRefNo, QStringLiteral("financier's reference")}});
        // An unknown number is turned away here, before a fee is used and a new number is drawn
        // for it.
        if (!RegisterSql::anyRow(QStringLiteral("SELECT REGN_NO FROM OWNER WHERE REGN_NO = ?"),
                                 {strOldVehNo}))
            return ServiceWriter::notRegistered(strOldVehNo);
        // The fee is the old number's, used before the vehicle leaves that number.
        FeeUse::useFee(strRcptNo, kReAssignment, strOldVehNo);
        const QString newNo = getVehicleNumber(strVehNoGenString.toUpper());
        // An empty number ends the method after useFee but before the commit, so the fee is not
        // committed as used without a renumbering.
        if (newNo.isEmpty())
            return ServiceWriter::noVehicleNumber();
        // The row ties the old number to the new one; getReAssignNo later finds it by the new
        // number or by the receipt.
        ColumnValues()
            .add(QStringLiteral("STATE_CD"), gstrStateCd)
            .add(QStringLiteral("RTO_CD"), gintRtoCd)
            .add(QStringLiteral("OLD_REGN_NO"), strOldVehNo)
            .add(QStringLiteral("NEW_REGN_NO"), newNo)
            .add(QStringLiteral("DEAL_CD"), gstrUserId)
            .add(QStringLiteral("OP_DT"), today)
            .add(QStringLiteral("REASON"), strReason)
            .add(QStringLiteral("RCPT_NO"), strRcptNo)
            .add(QStringLiteral("HYPTH_REF_NO"), strFinRefNo)
            .insertInto(QStringLiteral("RE_ASSIGN"));
        // The new number comes first and the old one second. Swapped, the call would take the new
        // number for the one the vehicle leaves.
        ChangeRegNo(newNo, strOldVehNo, QString());
        transaction.commit();
        return QStringLiteral("success-") + newNo;
    } catch (const db::DbError &error) {
        return error.description();
    }
}

// A vehicle number takes precedence, and the receipt is then ignored. It is matched against
// NEW_REGN_NO, so a search by the number the vehicle gave up does not find that re-assignment.
db::Recordset clsRegistration::getReAssignNo(const QString &strRegnNo, const QString &strRcptNo) const
{
    if (!strRegnNo.isEmpty())
        return Main::openRecordset(QStringLiteral("SELECT * FROM RE_ASSIGN WHERE NEW_REGN_NO = ?"),
                                   {strRegnNo});
    return Main::openRecordset(QStringLiteral("SELECT * FROM RE_ASSIGN WHERE RCPT_NO = ?"), {strRcptNo});
}
