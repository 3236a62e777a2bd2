// Surrender and restoration of passenger and goods permits.
#include "common/Main.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "permits/PermitRights.h"
#include "permits/clsPermit.h"
#include "platform/db/ColumnValues.h"
#include "platform/db/RegisterSql.h"

#include "platform/db/DbError.h"

using permits::codeDescColumn;
using permits::kindOf;
using permits::liveTable;
using RegisterSql::dateValue;

namespace {

// The descriptions a surrender screen shows beside a permit: its type, and
// for a passenger permit its category and sub-type. A permit whose type,
// category or sub-type is missing from the masters is not found.
QString passengerDescriptions(const db::SqlDialect &d)
{
    // All three texts go into one arg() call and are filled in a single pass. The aliases
    // TypeDesc, CatgDesc and SubTypeDesc are the names under which the columns are read.
    return QStringLiteral("%1, %2, %3")
        .arg(codeDescColumn(d, QStringLiteral("P.TYPE"), QStringLiteral("M.PDESC"),
                            QStringLiteral("TypeDesc")),
             codeDescColumn(d, QStringLiteral("P.PMT_CATG"), QStringLiteral("C.CDESC"),
                            QStringLiteral("CatgDesc")),
             codeDescColumn(d, QStringLiteral("P.SUBTYPE"), QStringLiteral("S.SUB_DESC"),
                            QStringLiteral("SubTypeDesc")));
}

// Sub-types are joined on type and number together, since the number alone does not identify one.
// The text starts with a space and ends inside its WHERE clause, so callers can append further AND
// conditions. A permit that expires on the given date still counts as valid.
const QString kPassengerJoins =
    QStringLiteral(" FROM PERMIT P, PMT_MAST M, PMT_CATEGORY C, PMT_SUBTYPE S WHERE P.TYPE = M.PCODE AND "
                   "P.PMT_CATG = C.CODE "
                   "AND S.PCODE = P.TYPE AND S.SUBTYPE = P.SUBTYPE AND P.PMT_NO = ? AND P.VAL_TO >= ?");
// Takes the same two parameters in the same order as the passenger form, permit number and then
// date. That lets the callers bind one list for either kind.
const QString kGoodsJoins = QStringLiteral(
    " FROM GOODS_PERMIT P, PMT_MAST M WHERE P.TYPE = M.PCODE AND P.PMT_NO = ? AND P.VAL_TO >= ?");

QString typeDescription(const db::SqlDialect &d)
{
    return codeDescColumn(d, QStringLiteral("P.TYPE"), QStringLiteral("M.PDESC"), QStringLiteral("TypeDesc"));
}

} // namespace

// Lists a permit that can be surrendered: still valid on the date and with no status set. The two
// kinds share the columns up to RECT_NO and differ after it, so the rest must be read according to
// blnPassenger.
db::Recordset clsPermit::getPermitDetailsSurr(const QString &strPermitNo, const QString &strDate,
                                              bool blnPassenger) const
{
    const db::SqlDialect &d = gCnn.dialect();
    // arg() binds tighter than the plus sign, so the descriptions are filled into the SELECT list
    // before the joins are appended.
    const QString sql =
        blnPassenger
            ? QStringLiteral("SELECT P.PMT_NO, P.P_REG_NO, P.VAL_FR, P.VAL_TO, P.RECT_NO, %1, P.ROUT_CODE, "
                             "P.PMT_CATG")
                      .arg(passengerDescriptions(d)) +
                  kPassengerJoins
            : QStringLiteral("SELECT P.PMT_NO, P.P_REG_NO, P.VAL_FR, P.VAL_TO, P.RECT_NO, P.REGION_CODE, %1, "
                             "P.GOODS_TO_CARRY")
                      .arg(typeDescription(d)) +
                  kGoodsJoins;
    // A null PMT_STATUS marks a permit that is not surrendered. permitDetailsResSql asks for the
    // opposite, so a permit can appear in only one of the two look-ups at a time.
    return Main::openRecordset(sql + QStringLiteral(" AND P.PMT_STATUS IS NULL"),
                               {strPermitNo, dateValue(strDate)});
}

db::Recordset clsPermit::getFromToLocation(int intPmtcatg, int intCode) const
{
    // Reads both ends of a route at once. Unlike getFromLocation it has no placeholder, so an
    // unknown route shows as an empty result.
    return Main::openRecordset(QStringLiteral("SELECT FLOC, TLOC FROM ROUTE_MAST WHERE PCAT = ? AND CODE = ? "
                                              "ORDER BY ARTO"),
                               {intPmtcatg, intCode});
}

db::Recordset clsPermit::getPmtSurrenderPurpose() const
{
    return Main::openRecordset(
        QStringLiteral("SELECT %1 FROM PMTSUR_PURPOS ORDER BY CODE")
            .arg(codeDescColumn(gCnn.dialect(), QStringLiteral("CODE"), QStringLiteral("PDESC"),
                                QStringLiteral("SurrenderCode"), false)));
}

// Acts on the permit and records the surrender in one transaction, so that neither is committed
// without the other. The caller gets "success" or the error's description.
QString clsPermit::updtPmtSurrender(const PmtSurrender &s) const
{
    try {
        db::Transaction transaction(gCnn);
        permits::requireEntryRight();
        // The right and the dates are dealt with before the permit is touched, so an exception
        // from either ends the work with nothing changed.
        const permits::SurrenderDates dates = permits::surrenderDates(s);
        permits::actOnSurrenderedPermit(kindOf(s.blnPassenger), s.strSurrCode, s.strPmtNo);
        ColumnValues row;
        // Only a passenger permit's surrender carries the office codes.
        if (s.blnPassenger)
            row.add(QStringLiteral("STATE_CD"), gstrStateCd).add(QStringLiteral("RTO_CD"), gintRtoCd);
        // RESTOR_DT is not among the columns written here. getSurrenderDetailsRes recognises an
        // open surrender by that column being null.
        row.add(QStringLiteral("VEH_NO"), s.strVeh_No)
            .add(QStringLiteral("PMT_NO"), s.strPmtNo)
            .add(QStringLiteral("PURPOS_CD"), s.strSurrCode)
            .add(QStringLiteral("SURND_DT"), dates.surrendered)
            .add(QStringLiteral("ORDER_REFNO"), s.strOrder_RefNo)
            .add(QStringLiteral("ORDER_DT"), dates.ordered)
            .add(QStringLiteral("ORDER_BY"), s.strOrder_By)
            .add(QStringLiteral("ENTER_BY"), permits::operatorId())
            .add(QStringLiteral("ENTRY_DT"), dates.entered)
            .add(QStringLiteral("REMARK"), s.strRemarks)
            .insertInto(QStringLiteral("PMT_SURND_DETAIL"), permits::requireRow);
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

// Builds the text for finding a surrendered permit, for either kind. It expects the permit number
// and then the date, in the order getPermitDetailsRes binds them.
QString clsPermit::permitDetailsResSql(const db::SqlDialect &d, bool blnPassenger)
{
    if (!blnPassenger)
        return QStringLiteral("SELECT P.PMT_NO, P.P_REG_NO, P.VAL_FR, P.VAL_TO, P.RECT_NO, P.PMT_STATUS, "
                              "P.GOODS_TO_CARRY, %1, P.REGION_CODE")
                   .arg(typeDescription(d)) +
               kGoodsJoins + QStringLiteral(" AND P.PMT_STATUS IS NOT NULL");
    // The SQL Server form also answers the status, after the receipt number.
    const QString status = d.kind() == db::KindSqlServer ? QStringLiteral("P.PMT_STATUS, ") : QString();
    // The status text brings its own comma, so an empty one leaves the list well formed. It also
    // shifts what follows: TypeDesc is the seventh column on SQL Server and the sixth elsewhere,
    // which makes reading by name the dependable way.
    return QStringLiteral("SELECT P.PMT_NO, P.P_REG_NO, P.VAL_FR, P.VAL_TO, P.RECT_NO, %1%2, P.ROUT_CODE, "
                          "P.PMT_CATG")
               .arg(status, passengerDescriptions(d)) +
           kPassengerJoins + QStringLiteral(" AND P.PMT_STATUS IS NOT NULL");
}

db::Recordset clsPermit::getPermitDetailsRes(const QString &strPermitNo, const QString &strDate,
                                             bool blnPassenger) const
{
    return Main::openRecordset(permitDetailsResSql(gCnn.dialect(), blnPassenger),
                               {strPermitNo, dateValue(strDate)});
}

db::Recordset clsPermit::getSurrenderDetailsRes(const QString &strPmtNo) const
{
    // Lists the surrenders not yet restored, oldest first. One whose purpose code is missing from
    // PMTSUR_PURPOS is dropped by the join.
    return Main::openRecordset(
        QStringLiteral(
            "SELECT %1, D.REMARK, D.SURND_DT FROM PMT_SURND_DETAIL D, PMTSUR_PURPOS S "
            "WHERE S.CODE = D.PURPOS_CD AND D.PMT_NO = ? AND D.RESTOR_DT IS NULL ORDER BY D.SURND_DT")
            .arg(codeDescColumn(gCnn.dialect(), QStringLiteral("D.PURPOS_CD"), QStringLiteral("S.PDESC"),
                                QStringLiteral("PurposDesc"), false)),
        {strPmtNo});
}

QString clsPermit::getNewRegnNo(const QString &strVehNo) const
{
    // The newest conversion is sorted first. Only one step is followed: if A became B and B became
    // C, asking for A gives B. A vehicle without a conversion gives an empty string.
    return permits::firstValue(
               QStringLiteral(
                   "SELECT NEW_REGN_NO FROM VEH_CONVERSION WHERE OLD_REGN_NO = ? ORDER BY CONV_DT DESC"),
               {strVehNo})
        .value_or(QString());
}

// Closes the surrender records and then releases the live permit, both in one transaction, so a
// database error on the way leaves neither step committed. The result is reported as text, as in
// updtPmtSurrender.
QString clsPermit::updtPmtRes(const PmtRestoration &r) const
{
    try {
        db::Transaction transaction(gCnn);
        permits::requireEntryRight();
        // The restoration closes every open surrender of the permit at once.
        permits::closeOpenSurrenders(r.strPmtNo, r.strRestoreDate, r.strRestorOrdrRefNo, r.strRestorOrdrDt,
                                     r.strRestorOrdrBy, r.strNewVehNo);
        // The kind picks the table to update. Its name goes into the SQL text, while the
        // registration and permit numbers stay bound.
        const QString table = liveTable(kindOf(r.blnPassenger));
        const QString code = r.strPmtSurrCode.toUpper();
        // Code C also moves the permit to the new registration number, while B, D and E only clear
        // the status. Any other code leaves the live permit as it is, though its surrenders have
        // been closed above. Lower-case codes work too, because the code was uppercased.
        if (code == QLatin1String("C"))
            gCnn.execute(
                QStringLiteral("UPDATE %1 SET P_REG_NO = ?, PMT_STATUS = NULL WHERE PMT_NO = ?").arg(table),
                {r.strNewVehNo, r.strPmtNo});
        else if (code == QLatin1String("B") || code == QLatin1String("D") || code == QLatin1String("E"))
            gCnn.execute(QStringLiteral("UPDATE %1 SET PMT_STATUS = NULL WHERE PMT_NO = ?").arg(table),
                         {r.strPmtNo});
        // With the status cleared, the permit leaves the results of getPermitDetailsRes and can be
        // found again by getPermitDetailsSurr while it is still valid.
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}
