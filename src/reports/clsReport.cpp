/*
 * Runs the ready-made SELECTs over the report catalogue, the vehicle register and the theft
 * entries, and hands the open recordset to the caller. Each method writes its statement into
 * mstrSql before it calls Main::openRecordset, so the methods depend on no earlier call and can
 * run in any order. Values from the caller are bound to ? marks rather than joined into the text,
 * so mstrSql shows the last statement without its values. getFields is the exception to the
 * recordsets: it reads one column of one row and returns its text.
 */
#include "reports/clsReport.h"

#include "common/Main.h"

#include "platform/runtime/Dates.h"
#include "platform/runtime/Error.h"

namespace {
// Spaces around the date are dropped for the parsing, while the error quotes the text as it was
// given.
QDate dateOf(const QString &text)
{
    const auto date = rt::parseDate(text.trimmed());
    if (!date)
        throw qv::Error(QStringLiteral("\"%1\" is not a date.").arg(text));
    return *date;
}
} // namespace

db::Recordset clsReport::getReportNames()
{
    mstrSql = QStringLiteral("SELECT * FROM REPORTS");
    return Main::openRecordset(mstrSql);
}

QString clsReport::getFields(const QString &strRepName, const QString &getNonSelField)
{
    // A column name cannot be bound as a value, so it is put into the statement as text; it is one
    // of these two fixed names, never what the caller passed.
    const QString column =
        getNonSelField.isEmpty() ? QStringLiteral("SEL_FIELDS") : QStringLiteral("NON_SEL_FIELDS");
    mstrSql = QStringLiteral("SELECT %1 FROM REPORTS WHERE REP_NAME = ?").arg(column);
    // A failing statement goes to the caller, as reading it would.
    db::Recordset rs = Main::openRecordset(mstrSql, {strRepName});
    if (rs.eof())
        return {};
    return rs.text(column);
}

db::Recordset clsReport::getAllReportMap()
{
    mstrSql = QStringLiteral("SELECT * FROM REPORT_MAP");
    return Main::openRecordset(mstrSql);
}

// The register stores its kind codes and tax modes in capitals; the lists
// match them whatever the case, as they did on the offices' servers.
db::Recordset clsReport::getPrivateVeh()
{
    mstrSql = QStringLiteral("SELECT * FROM OWNER WHERE PVT_COM = 'PV'");
    return Main::openRecordset(mstrSql);
}

db::Recordset clsReport::getCommercialVeh()
{
    mstrSql = QStringLiteral("SELECT * FROM OWNER WHERE UPPER(PVT_COM) IN ('PS', 'GD')");
    return Main::openRecordset(mstrSql);
}

db::Recordset clsReport::getGoodsVeh()
{
    mstrSql = QStringLiteral("SELECT * FROM OWNER WHERE UPPER(PVT_COM) = 'GD'");
    return Main::openRecordset(mstrSql);
}

db::Recordset clsReport::getHypoVeh()
{
    // DISTINCT drops a row only when every column of both tables is equal, so a vehicle with two
    // differing HYPTH rows still comes twice.
    mstrSql = QStringLiteral(
        "SELECT DISTINCT * FROM OWNER, HYPTH WHERE OWNER.HYPO_CD = 'Y' AND OWNER.REGN_NO = HYPTH.H_REG_NO");
    return Main::openRecordset(mstrSql);
}

db::Recordset clsReport::getTaxExemVeh()
{
    mstrSql =
        QStringLiteral("SELECT DISTINCT * FROM TAX_EXEM, OWNER WHERE TAX_EXEM.REGN_NO = OWNER.REGN_NO AND "
                       "UPPER(OWNER.TAX_OPT) = 'E'");
    return Main::openRecordset(mstrSql);
}

db::Recordset clsReport::getImportVeh()
{
    mstrSql = QStringLiteral(
        "SELECT * FROM OWNER, IMPORT_VEH WHERE OWNER.REGN_NO = IMPORT_VEH.REGN_NO AND OWNER.REGN_TYPE = 'I'");
    return Main::openRecordset(mstrSql);
}

db::Recordset clsReport::getOtherStateVeh()
{
    mstrSql = QStringLiteral("SELECT * FROM OTHER_STAT_VEH, OWNER WHERE OWNER.REGN_TYPE = 'O' AND "
                             "OWNER.REGN_NO = OTHER_STAT_VEH.NEW_REGN_NO");
    return Main::openRecordset(mstrSql);
}

db::Recordset clsReport::getExArmyVeh()
{
    mstrSql = QStringLiteral("SELECT * FROM EX_ARMY_VEH, OWNER WHERE OWNER.REGN_TYPE = 'A' AND "
                             "EX_ARMY_VEH.REGN_NO = OWNER.REGN_NO");
    return Main::openRecordset(mstrSql);
}

db::Recordset clsReport::getUnfitVeh()
{
    // SQL does not count a comparison with NULL as true, so a vehicle without a FIT_DT is not
    // listed.
    mstrSql = QStringLiteral("SELECT * FROM OWNER WHERE FIT_DT < ?");
    return Main::openRecordset(mstrSql, {Main::serverDate()});
}

db::Recordset clsReport::getExpPSVeh()
{
    // The list has one row for each permit that has ended: a vehicle with two such permits comes
    // twice. GOODS_PERMIT below works the same way.
    mstrSql = QStringLiteral(
        "SELECT * FROM PERMIT, OWNER WHERE OWNER.REGN_NO = PERMIT.P_REG_NO AND PERMIT.VAL_TO < ?");
    return Main::openRecordset(mstrSql, {Main::serverDate()});
}

db::Recordset clsReport::getExpGDVeh()
{
    mstrSql =
        QStringLiteral("SELECT * FROM GOODS_PERMIT, OWNER WHERE OWNER.REGN_NO = GOODS_PERMIT.P_REG_NO AND "
                       "GOODS_PERMIT.VAL_TO < ?");
    return Main::openRecordset(mstrSql, {Main::serverDate()});
}

db::Recordset clsReport::getVhClassVeh(int intVhClass)
{
    mstrSql = QStringLiteral("SELECT * FROM OWNER WHERE VH_CLASS = ?");
    return Main::openRecordset(mstrSql, {intVhClass});
}

db::Recordset clsReport::getTheftReport(const QString &strFromDate, const QString &strToDate)
{
    // Both ends included; an entry made during the last day counts.
    QStringList conditions;
    QVariantList values;
    if (!strFromDate.isEmpty()) {
        conditions << QStringLiteral("OP_DT >= ?");
        // A condition and its value are added together, as the ? marks are filled in order.
        values << dateOf(strFromDate);
    }
    if (!strToDate.isEmpty()) {
        // The end is the day after, left out itself: for 13-Dec-2026 the test is OP_DT <
        // 14-Dec-2026, which keeps an entry of 13-Dec at 17:30.
        conditions << QStringLiteral("OP_DT < ?");
        values << dateOf(strToDate).addDays(1);
    }
    mstrSql = QStringLiteral("SELECT * FROM THEFT_REPORT");
    if (!conditions.isEmpty())
        mstrSql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    return Main::openRecordset(mstrSql, values);
}

db::Recordset clsReports::getRepNames()
{
    mstrSql = QStringLiteral("SELECT REP_NAME FROM REPORTS");
    return Main::openRecordset(mstrSql);
}

db::Recordset clsReports::getRepDetails(const QString &strRepName)
{
    mstrSql = QStringLiteral("SELECT * FROM REPORTS WHERE REP_NAME LIKE ?");
    return Main::openRecordset(mstrSql, {strRepName});
}

db::Recordset clsReports::getRepMap()
{
    mstrSql = QStringLiteral("SELECT * FROM REPORT_MAP");
    return Main::openRecordset(mstrSql);
}
