// The look-ups of the earlier tax class: owner, classes, permits, body types,
// the cleared-up-to date and the chassis check.
#include "auxiliary/clsTax.h"
#include "taxengine/ClsTaxSlab.h"

#include "common/Main.h"
#include "common/globals.h"

#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Dates.h"

namespace {

// A one-column list of "code: description" rows read from a query that
// answers CODE and DESCR. A failed query stays the closed record set.
db::Recordset codeList(db::Recordset rs, const QString &column)
{
    if (!rs.isOpen())
        return rs;
    QList<QVariantList> rows;
    for (; !rs.eof(); rs.moveNext())
        rows.append(
            {rs.text(QStringLiteral("CODE")) + QStringLiteral(": ") + rs.text(QStringLiteral("DESCR"))});
    // A query that ran but found nothing gives an open list with no rows, so callers can tell
    // "none found" from a failed query by isOpen().
    return db::Recordset({column}, rows);
}

} // namespace

db::Recordset clsTax::open(const QString &sql, const QVariantList &params)
{
    // The text is stored before the query runs, so strSql names the statement even when it fails.
    // It holds the ? marks, not the bound values.
    strSql = sql;
    return Main::openRecordset(sql, params);
}

db::Recordset clsTax::getOwnerDetail(const QString &strRegNo)
{
    // The inner join drops an owner whose VH_CLASS has no row in VHCLASS_CD, so such a vehicle
    // gives no row at all.
    return open(
        QStringLiteral("SELECT DISTINCT O.O_NAME, O.REGN_NO, O.CHASI_NO, O.REGN_DT, O.SEAT_CAP, "
                       "O.STAND_CAP, O.HP, O.SALE_AMT, O.UNLD_WT, O.LD_WT, O.VH_CLASS, O.PVT_COM, "
                       "O.TAX_OPT, C.CL_DESC FROM OWNER O JOIN VHCLASS_CD C ON O.VH_CLASS = C.CLASS_CD "
                       "WHERE O.REGN_NO = ?"),
        {strRegNo});
}

db::Recordset clsTax::getVhClasses(const QString &strVhcat)
{
    // The kind only picks one of the fixed conditions and never enters the SQL itself. Class 100
    // falls under "PS" and 101 under "GD"; for any other text, "gd" included, the condition stays
    // empty and every class is listed.
    QString where;
    if (strVhcat == QLatin1String("GD"))
        where = QStringLiteral(" WHERE CLASS_CD > 100");
    else if (strVhcat == QLatin1String("PS"))
        where = QStringLiteral(" WHERE CLASS_CD BETWEEN 51 AND 100");
    return codeList(open(QStringLiteral("SELECT CLASS_CD AS CODE, CL_DESC AS DESCR FROM VHCLASS_CD%1 "
                                        "ORDER BY CLASS_CD")
                             .arg(where)),
                    QStringLiteral("VehicleClass"));
}

db::Recordset clsTax::getAllVehicleClass()
{
    return codeList(open(QStringLiteral("SELECT CLASS_CD AS CODE, CL_DESC AS DESCR FROM VHCLASS_CD "
                                        "WHERE CLASS_CD > 50 ORDER BY CLASS_CD")),
                    QStringLiteral("VehicleClass"));
}

QString clsTax::getPermitType(const QString &strRegNo)
{
    // The row with the lowest PMT_NO comes first and is the one read below. A permit whose TYPE is
    // not in PMT_MAST is dropped by the join, so the next one that matches takes its place.
    const db::Recordset rs =
        codeList(open(QStringLiteral("SELECT M.PCODE AS CODE, M.PDESC AS DESCR FROM PERMIT P "
                                     "JOIN PMT_MAST M ON P.TYPE = M.PCODE "
                                     "WHERE P.P_REG_NO = ? ORDER BY P.PMT_NO"),
                      {strRegNo}),
                 QStringLiteral("PermitDesc"));
    // A failed query and a vehicle without a permit both give the empty text.
    return rs.isOpen() && !rs.eof() ? rs.text(QStringLiteral("PermitDesc")) : QString();
}

QString clsTax::getFromDate(const QString &strRegNo)
{
    const db::Recordset rs =
        open(QStringLiteral("SELECT MAX(CLEAR_TO) AS DT_FM FROM TAX_CLEAR WHERE REGN_NO = ?"), {strRegNo});
    if (!rs.isOpen() || rs.eof())
        return {};
    // MAX without grouping gives one row even when the vehicle has no clearance, with a null in
    // it. The validity test, not eof(), is therefore what catches that case.
    const QDate day = rs.field(QStringLiteral("DT_FM")).toDate();
    return day.isValid() ? rt::formatDate(day) : QString();
}

db::Recordset clsTax::getPermit(const QString &strVhcat)
{
    // Both class bounds of a permit type must lie inside the range: one for classes 51 to 80 is
    // listed under "PS", one for 51 to 120 under neither kind.
    QString where;
    if (strVhcat == QLatin1String("GD"))
        where = QStringLiteral("LVH_CLASS >= 101 AND UVH_CLASS <= 150");
    else if (strVhcat == QLatin1String("PS"))
        where = QStringLiteral("LVH_CLASS >= 51 AND UVH_CLASS <= 100");
    else // no list of its own: never the statement of an earlier call
        return db::Recordset({QStringLiteral("PermitType")}, {});
    return codeList(open(QStringLiteral("SELECT PCODE AS CODE, PDESC AS DESCR FROM PMT_MAST WHERE %1 "
                                        "ORDER BY PCODE")
                             .arg(where)),
                    QStringLiteral("PermitType"));
}

db::Recordset clsTax::getBodyType()
{
    return codeList(open(QStringLiteral("SELECT CODE, BDESC AS DESCR FROM BD_TYPE ORDER BY CODE")),
                    QStringLiteral("BodyDesc"));
}

QString clsTax::getChasiNo(const QString &strChasiNo)
{
    // The live engine's duplicate check; a check it could not make is no answer.
    const QString found = ClsTaxSlab().CheckDupChassisNo(strChasiNo);
    // This test must come before the one for an empty text, or a failed check would read as
    // "FOUND". The prefix is 7 characters long, so mid(7) leaves only the reason for the
    // exception.
    if (found.startsWith(QLatin1String("Error: ")))
        throw db::DbError(found.mid(7));
    return found.isEmpty() ? QStringLiteral("NOTFOUND") : QStringLiteral("FOUND");
}
