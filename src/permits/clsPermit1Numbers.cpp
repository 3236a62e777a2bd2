// Transaction numbers and the status of permit transactions, and the check
// list that moves backlog permits into the live tables.
#include "permits/PermitRights.h"
#include "permits/PermitTransactions.h"
#include "permits/clsPermit1.h"

#include "common/Main.h"
#include "common/globals.h"
#include "platform/db/RegisterSql.h"

#include "platform/db/DbError.h"

// Checks the right to the purpose and then takes the next number. Each successful call uses a
// number up, so it isn't suited to merely showing the current one. A DbError passes on to the
// caller.
QString clsPermit1::getTransNo(int intPurCd) const
{
    db::Transaction transaction(gCnn);
    permits::requireEntryRight(intPurCd);
    const QString number = takeTransNo(intPurCd);
    transaction.commit();
    return number;
}

QString clsPermit1::takeTransNo(int intPurCd) const
{
    db::Transaction transaction(gCnn);
    // Raised before it is read, inside the transaction: two workstations never share a number.
    if (gCnn.execute(QStringLiteral("UPDATE PMTNO_TRANS_MAST SET PNO = PNO + 1 WHERE PUR = ?"), {intPurCd}) ==
        0) {
        // No row means the purpose has no counter: nothing was changed, and the caller gets an
        // empty string instead of an error.
        transaction.commit();
        return {};
    }
    // Reads the value just raised. A counter at 41 with prefix "TR" yields "42/TR" followed
    // directly by the four digits of the year, taken from the server's date so that a
    // workstation's clock has no say.
    const db::Recordset rs =
        gCnn.query(QStringLiteral("SELECT PNO, PREFIX FROM PMTNO_TRANS_MAST WHERE PUR = ?"), {intPurCd});
    const QString number = rs.field(QStringLiteral("PNO")).toString() + QLatin1Char('/') +
                           rs.text(QStringLiteral("PREFIX")) + QString::number(Main::serverDate().year());
    transaction.commit();
    return number;
}

// Puts the check of the right and a transaction around setTransStatus. updatePmtTrans calls that
// helper directly, having checked the right itself.
void clsPermit1::update_trans_status(const QString &strVehNo, int intStatus, const QString &strRcptNo,
                                     int intPurCd) const
{
    db::Transaction transaction(gCnn);
    permits::requireEntryRight(intPurCd);
    permits::setTransStatus(strVehNo, intStatus, strRcptNo, intPurCd);
    transaction.commit();
}

// Moves the first intNum vehicles together: the commit follows the loop, so a failure at the third
// of five vehicles leaves the first two uncommitted as well. The caller learns only true or false,
// not the reason.
bool clsPermit1::updateChecklist(const QStringList &strRegnNo, int intNum, const QList<int> &intPmtType) const
{
    try {
        db::Transaction transaction(gCnn);
        permits::requireEntryRight();
        for (int i = 0; i < intNum; ++i) {
            const QString &vehNo = permits::element(strRegnNo, i, QStringLiteral("vehicle %1").arg(i + 1));
            // QList's index operator doesn't report a short list as a DbError, so the length is
            // tested before the type is read below.
            if (i >= intPmtType.size())
                throw db::DbError(QStringLiteral("The permit type of vehicle %1 is missing.").arg(vehNo));
            const QString live = permits::liveTable(permits::kindOfType(intPmtType[i]));
            const QString waiting = live + QStringLiteral("_BACK");
            // The copy must come before the deletion, which would leave nothing to copy. Both go
            // by registration number, so all rows the vehicle has in this waiting table are moved.
            permits::copyRows(waiting, live, QStringLiteral("P_REG_NO = ?"), {vehNo});
            gCnn.execute(QStringLiteral("DELETE FROM %1 WHERE P_REG_NO = ?").arg(waiting), {vehNo});
        }
        transaction.commit();
        return true;
    } catch (const db::DbError &) {
        return false;
    }
}

// The filters have a fixed precedence: a date is combined with the user, then comes the user
// alone, and the registration number counts only when both are empty. With no filter, or an option
// other than "PS" and "GD", the result is empty instead of the whole table.
db::Recordset clsPermit1::getAllVehiclesToCheck(const QString &strUser, const QString &strOpDt,
                                                const QString &strOption, const QString &strRegnNo) const
{
    QString table;
    if (strOption == QLatin1String("PS"))
        table = QStringLiteral("PERMIT_BACK");
    else if (strOption == QLatin1String("GD"))
        table = QStringLiteral("GOODS_PERMIT_BACK");
    else
        return RegisterSql::emptyResult();
    const QString select = QStringLiteral("SELECT * FROM %1 WHERE ").arg(table);
    const QString order = QStringLiteral(" ORDER BY P_REG_NO");
    if (!strOpDt.isEmpty())
        return Main::openRecordset(select + QStringLiteral("DEAL_CODE = ? AND OP_DATE = ?") + order,
                                   {strUser, RegisterSql::dateValue(strOpDt)});
    if (!strUser.isEmpty())
        return Main::openRecordset(select + QStringLiteral("DEAL_CODE = ?") + order, {strUser});
    if (!strRegnNo.isEmpty())
        return Main::openRecordset(select + QStringLiteral("P_REG_NO = ?") + order, {strRegnNo});
    return RegisterSql::emptyResult();
}

// One receipt can cover several purposes, each with its own status, so the caller has to look at
// PUR_CD to pick the row it wants.
db::Recordset clsPermit1::getTransStatus(const QString &strRcptNo) const
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM TRANS_STATUS WHERE RECP_NO = ? ORDER BY PUR_CD"),
                               {strRcptNo});
}
