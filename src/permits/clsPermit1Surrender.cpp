// Surrender and restoration of permits, with the permits set aside for a
// replacement vehicle.
#include "permits/PermitRights.h"
#include "permits/PermitTransactions.h"
#include "permits/clsPermit.h"
#include "permits/clsPermit1.h"

#include "common/Main.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "platform/db/ColumnValues.h"
#include "platform/db/RegisterSql.h"

#include "platform/db/DbError.h"

using permits::Kind;
using permits::kindOf;
using permits::liveTable;

db::Recordset clsPermit1::getPmtSurrenderPurpose() const
{
    return clsPermit().getPmtSurrenderPurpose();
}

// Records the surrender, applies its effect to the permit and, for code "C", moves the permit out
// of its live table, all in one transaction. Success is the text "Surendered"; a failure begins
// with "error-" and carries the reason.
QString clsPermit1::updtPmtSurrender(const PmtSurrender &s) const
{
    try {
        db::Transaction transaction(gCnn);
        permits::requireEntryRight();
        // The dates are worked out before the first write, so a date refused here leaves nothing
        // to undo.
        const permits::SurrenderDates dates = permits::surrenderDates(s);
        // The code is kept in capitals, so that the look-ups of a purpose find it however it was typed.
        const QString code = s.strSurrCode.toUpper();
        ColumnValues()
            .add(QStringLiteral("VEH_NO"), s.strVeh_No)
            .add(QStringLiteral("PMT_NO"), s.strPmtNo)
            .add(QStringLiteral("PURPOS_CD"), code)
            .add(QStringLiteral("SURND_DT"), dates.surrendered)
            .add(QStringLiteral("ORDER_REFNO"), s.strOrder_RefNo)
            .add(QStringLiteral("ORDER_DT"), dates.ordered)
            .add(QStringLiteral("ORDER_BY"), s.strOrder_By)
            .add(QStringLiteral("ENTER_BY"), permits::operatorId())
            .add(QStringLiteral("ENTRY_DT"), dates.entered)
            .add(QStringLiteral("REMARK"), ColumnValues::emptyAsNull(s.strRemarks))
            .insertInto(QStringLiteral("PMT_SURND_DETAIL"), permits::requireRow);
        const Kind kind = kindOf(s.blnPassenger);
        // Runs while the permit is still in its live table, since for code "C" the row leaves it
        // below. The remark takes the capital code, so a typed "c" gives "CANCELLATION :  C".
        permits::actOnSurrenderedPermit(kind, code, s.strPmtNo, QStringLiteral("CANCELLATION :  ") + code);
        if (code == QLatin1String("C")) {
            // Set aside, surrendered, until the replacement vehicle takes it.
            const QString live = liveTable(kind);
            // Copy and deletion share this condition and the same two values, so the rows removed
            // are the rows just copied. Asking for the vehicle as well leaves alone a row with the
            // same permit number under another vehicle.
            const QString where = QStringLiteral("PMT_NO = ? AND P_REG_NO = ?");
            permits::copyRows(live, live + QStringLiteral("_REPLACE"), where, {s.strPmtNo, s.strVeh_No});
            gCnn.execute(QStringLiteral("DELETE FROM %1 WHERE ").arg(live) + where,
                         {s.strPmtNo, s.strVeh_No});
        }
        transaction.commit();
        return QStringLiteral("Surendered");
    } catch (const db::DbError &error) {
        return QStringLiteral("error-") + error.description();
    }
}

// Gives the new number from the latest entry by OP_DT, since a vehicle may have been replaced more
// than once. A receipt number narrows the search to that receipt; without one all receipts count.
// No match gives an empty string.
QString clsPermit1::getNewRegnNo(const QString &strVehNo, const QString &strRecpNo) const
{
    QString sql = QStringLiteral("SELECT NEW_REGN_NO FROM PERMIT_REP WHERE REGN_NO = ?");
    QVariantList params{strVehNo};
    if (!strRecpNo.isEmpty()) {
        sql += QStringLiteral(" AND RECP_NO = ?");
        params << strRecpNo;
    }
    return permits::firstValue(sql + QStringLiteral(" ORDER BY OP_DT DESC"), params).value_or(QString());
}

// Closes the open surrenders of a permit and clears its status in the live table. Both steps stand
// or fall together: if the permit turns out not to be there, the error keeps the closed surrenders
// from being committed.
QString clsPermit1::updtPmtRes(const PmtRestoration &r) const
{
    try {
        db::Transaction transaction(gCnn);
        permits::requireEntryRight();
        permits::closeOpenSurrenders(r.strPmtNo, r.strRestoreDate, r.strRestorOrdrRefNo, r.strRestorOrdrDt,
                                     r.strRestorOrdrBy, ColumnValues::emptyAsNull(r.strNewVehNo));
        // The number of rows changed is the test whether the permit is still in the live table, so
        // no separate look-up is needed.
        const qint64 restored =
            gCnn.execute(QStringLiteral("UPDATE %1 SET PMT_STATUS = NULL WHERE PMT_NO = ?")
                             .arg(liveTable(kindOf(r.blnPassenger))),
                         {r.strPmtNo});
        // A cancelled permit, or one set aside for a replacement vehicle, is
        // no longer there to put back in force.
        if (restored == 0)
            throw db::DbError(
                QStringLiteral("Permit %1 is not among the office's permits; nothing was restored.")
                    .arg(r.strPmtNo));
        transaction.commit();
        return QStringLiteral("Restored");
    } catch (const db::DbError &error) {
        return QStringLiteral("error ") + error.description();
    }
}

// Finds surrenders not yet restored, in one of two ways. With an option, only the vehicle number
// counts and the permit number is ignored. Without one, the permit number goes before the vehicle
// number, and if both are empty the result is empty.
db::Recordset clsPermit1::getSurrenderDetail(const QString &strPmtNo, const QString &strRegnNo,
                                             const QString &strOption) const
{
    if (!strOption.isEmpty())
        return strRegnNo.isEmpty() ? RegisterSql::emptyResult()
                                   : permits::openSurrendersOfVehicle(strRegnNo, strOption);
    // %1 takes a column name, which can't be bound as a parameter, while the number itself is
    // bound. A surrender is open only if both RESTOR_DT and RESTORE_BY are NULL. UPPER lets codes
    // stored in small letters match too, and a surrender whose code has no row in PMTSUR_PURPOS
    // doesn't appear.
    const QString joined =
        QStringLiteral("SELECT * FROM PMT_SURND_DETAIL, PMTSUR_PURPOS WHERE %1 = ? AND RESTOR_DT IS NULL AND "
                       "RESTORE_BY IS NULL AND PMTSUR_PURPOS.CODE = UPPER(PMT_SURND_DETAIL.PURPOS_CD) "
                       "ORDER BY SURND_DT DESC");
    if (!strPmtNo.isEmpty())
        return Main::openRecordset(joined.arg(QStringLiteral("PMT_NO")), {strPmtNo});
    if (!strRegnNo.isEmpty())
        return Main::openRecordset(joined.arg(QStringLiteral("VEH_NO")), {strRegnNo});
    return RegisterSql::emptyResult();
}

// Looks up permits set aside for a vehicle, "P" and "G" choosing the table. The third argument has
// no effect, and an empty vehicle number or another case gives an empty result.
db::Recordset clsPermit1::getPermitReplacedDet(const QString &strPmtCase, const QString &strVehNo,
                                               const QString &) const
{
    if (strVehNo.isEmpty())
        return RegisterSql::emptyResult();
    QString table;
    if (strPmtCase == QLatin1String("P"))
        table = QStringLiteral("PERMIT_REPLACE");
    else if (strPmtCase == QLatin1String("G"))
        table = QStringLiteral("GOODS_PERMIT_REPLACE");
    else
        return RegisterSql::emptyResult();
    return Main::openRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE P_REG_NO = ? ORDER BY PMT_NO").arg(table), {strVehNo});
}
