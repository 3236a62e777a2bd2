// Permit, owner and permit-type look-ups.
#include "common/Main.h"
#include "common/globals.h"
#include "permits/clsPermit.h"
#include "platform/db/RegisterSql.h"

using permits::codeDescColumn;
using permits::codeDescOf;
using RegisterSql::dateValue;
using RegisterSql::emptyResult;

// Builds the text only and leaves the registration number as its one parameter. SEAT_CAP stands
// last on SQL Server and fourth elsewhere, so readers of the result should go by column name and
// not by position.
QString clsPermit::ownerDetailsSql(const db::SqlDialect &d)
{
    const QString classDesc = codeDescColumn(d, QStringLiteral("O.VH_CLASS"), QStringLiteral("V.CL_DESC"),
                                             QStringLiteral("classdesc"));
    // The two kinds answer the same columns in a different order.
    const QString columns =
        d.kind() == db::KindSqlServer
            ? QStringLiteral("O.O_NAME, O.REGN_DT, O.CHASI_NO, O.PVT_COM, %1, O.SEAT_CAP").arg(classDesc)
            : QStringLiteral("O.O_NAME, O.REGN_DT, O.CHASI_NO, O.SEAT_CAP, O.PVT_COM, %1").arg(classDesc);
    // The inner join on the class means that a vehicle whose class is missing from VHCLASS_CD is
    // not found.
    return QStringLiteral(
               "SELECT %1 FROM OWNER O, VHCLASS_CD V WHERE V.CLASS_CD = O.VH_CLASS AND O.REGN_NO = ?")
        .arg(columns);
}

db::Recordset clsPermit::getOwnerDetails(const QString &strVehNo, bool blnAllDetail) const
{
    // The full row is read without the class join, so it is also found for an owner whose vehicle
    // class has no description. It carries no classdesc column.
    if (blnAllDetail)
        return Main::openRecordset(QStringLiteral("SELECT * FROM OWNER WHERE REGN_NO = ?"), {strVehNo});
    return Main::openRecordset(ownerDetailsSql(gCnn.dialect()), {strVehNo});
}

// List 1 holds the permit types open to a vehicle class, and lists 2 and 3 hold other fees, for
// which the class is ignored. Each answers a single column, PCodeDesc. The unnamed parameter has
// no effect.
db::Recordset clsPermit::getPCodeAndDetails(int intVhClass, int, int intQryType) const
{
    const QString column = codeDescColumn(gCnn.dialect(), QStringLiteral("PCODE"), QStringLiteral("PDESC"),
                                          QStringLiteral("PCodeDesc"));
    switch (intQryType) {
    case 1:
        // The class is the bound value and the limits are columns, so one parameter is enough.
        // BETWEEN includes both limits.
        return Main::openRecordset(
            QStringLiteral("SELECT %1 FROM PMT_MAST WHERE ? BETWEEN LVH_CLASS AND UVH_CLASS ORDER BY PCODE")
                .arg(column),
            {intVhClass});
    case 2:
    case 3: {
        // List 2 leaves out the fees 604 and 611, list 3 the transfers 605 and 606.
        const QString left = intQryType == 2 ? QStringLiteral("604, 611") : QStringLiteral("605, 606");
        // Codes 901 to 903 are left out of both lists. Since each list drops only its own pair
        // besides, 605 and 606 can still appear in list 2, and 604 and 611 in list 3.
        return Main::openRecordset(
            QStringLiteral(
                "SELECT %1 FROM PERMIT_OTHER_FEE WHERE PCODE NOT IN (%2, 901, 902, 903) ORDER BY PCODE")
                .arg(column, left));
    }
    default:
        // An unknown list number gives an empty result and no error.
        return emptyResult();
    }
}

db::Recordset clsPermit::getCancelledRcpt(const QString &strCanDate, bool blnGoodsVeh) const
{
    // Cancelled receipts are read from tables of their own, separate from the fee tables, for all
    // cashiers of the day.
    return Main::openRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE CAN_DT = ? ORDER BY RECP_NO")
            .arg(blnGoodsVeh ? QStringLiteral("GOODS_PMTFEE_CANCEL") : QStringLiteral("PMTFEE_CANCEL")),
        {dateValue(strCanDate)});
}

QString clsPermit::getPermitType(int intPmtType) const
{
    // "wrong code" comes back in the place of a description, so callers have to compare with this
    // text before showing or storing it.
    return codeDescOf(QStringLiteral("SELECT PCODE, PDESC FROM PMT_MAST WHERE PCODE = ?"), {intPmtType})
        .value_or(QStringLiteral("wrong code"));
}

db::Recordset clsPermit::getSubTypes(int intPmtCode) const
{
    // The code and description arrive as one column under the alias subtpdsc. Callers that read it
    // by name depend on that spelling.
    return Main::openRecordset(
        QStringLiteral("SELECT %1 FROM PMT_SUBTYPE WHERE PCODE = ? ORDER BY SUBTYPE")
            .arg(codeDescColumn(gCnn.dialect(), QStringLiteral("SUBTYPE"), QStringLiteral("SUB_DESC"),
                                QStringLiteral("subtpdsc"))),
        {intPmtCode});
}

QString clsPermit::getSubType(int intPmtCode, int intPmtSubType) const
{
    return codeDescOf(
               QStringLiteral("SELECT SUBTYPE, SUB_DESC FROM PMT_SUBTYPE WHERE PCODE = ? AND SUBTYPE = ?"),
               {intPmtCode, intPmtSubType})
        .value_or(QStringLiteral("wrong code"));
}

db::Recordset clsPermit::GetPermitDetails(bool blnPassenger, const QString &strVehNo, const QString &) const
{
    // Neither branch narrows to a permit number, and the unnamed last parameter is ignored. The
    // value true is what getPermitDetailsPassenger passes on as blnChkPermit.
    return blnPassenger ? permits::passengerPermits(strVehNo, true, {}) : permits::goodsPermits(strVehNo, {});
}

db::Recordset clsPermit::getPermitDetailsPassenger(const QString &strVehNo, bool blnChkPermit,
                                                   const QString &strPmtNo) const
{
    return permits::passengerPermits(strVehNo, blnChkPermit, strPmtNo);
}

db::Recordset clsPermit::getPermitDetailsGoods(const QString &strVehNo) const
{
    // The validity comes from the fee line of the permit's receipt. A permit without such a line
    // for this vehicle is left out, and one with several lines is repeated for each. The vehicle
    // number is bound twice, once for each table.
    return Main::openRecordset(
        QStringLiteral(
            "SELECT G.TYPE, G.REGION_CODE, F.PMT_VAL, G.VAL_TO FROM GOODS_PERMIT G, GOODS_PMTFEE F "
            "WHERE G.P_REG_NO = ? AND F.VEH_NO = ? AND G.RECT_NO = F.RECP_NO ORDER BY G.PMT_NO"),
        {strVehNo, strVehNo});
}

QString clsPermit::getRegionDetails(int intRegionCode) const
{
    return codeDescOf(QStringLiteral("SELECT CODE, REGION FROM GD_PMT_REGION WHERE CODE = ?"),
                      {intRegionCode})
        .value_or(QStringLiteral("No Region"));
}
