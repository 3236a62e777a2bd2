#include "taxengine/TaxColumns.h"

#include "common/CodeRules.h"
#include "common/globals.h"

namespace tax {

db::Recordset classParametersOn(qint64 vchClass, const QDate &day)
{
    return gCnn.query(QStringLiteral("SELECT * FROM TAX_SLAB_VCH_PARM WHERE VCH_CLASS = ? AND ? BETWEEN "
                                     "EFF_FM AND EFF_UPTO ORDER BY EFF_FM"),
                      {vchClass, day});
}

db::Recordset classParametersOver(qint64 vchClass, const QDate &from, const QDate &to)
{
    return gCnn.query(
        QStringLiteral("SELECT * FROM TAX_SLAB_VCH_PARM WHERE VCH_CLASS = ? AND EFF_FM <= ? AND "
                       "EFF_UPTO >= ? ORDER BY EFF_FM"),
        {vchClass, to, from});
}

QList<SlabCriterion> slabCriteria(const db::Recordset &parm)
{
    const auto on = [&parm](const char *flag) {
        return parm.text(QLatin1String(flag)) == QLatin1String("Y");
    };
    const auto list = [](const char *column) { return SlabCriterion{QLatin1String(column), {}, {}, 0}; };
    const auto range = [](const char *low, const char *high) {
        return SlabCriterion{QLatin1String(low), QLatin1String(high), {}, 0};
    };
    QList<SlabCriterion> criteria;
    if (on("CHKOTHERCRITERIA"))
        criteria << SlabCriterion{QStringLiteral("OTHER_CRITERIA"), {}, {}, 0, true};
    if (on("CHKOWNERSHIP"))
        criteria << list("OWNERSHIP");
    if (on("CHKBODYCHASSIS"))
        criteria << list("BODY");
    if (on("CHKPERMITTYPE")) {
        criteria << list("PERMIT_TYPE")
                 << SlabCriterion{QStringLiteral("SERVICE_TYPE"),
                                  {},
                                  QStringLiteral("PERMIT_TYPE"),
                                  CodeRules::kStageCarriage.code()};
        if (on("CHKROUTECLASS"))
            criteria << list("ROUTE_CLASS");
        if (on("CHKDOMAIN"))
            criteria << list("DOMAIN");
        if (on("CHKDISTANCEDAY"))
            criteria << range("L_DISTANCE_DAY", "U_DISTANCE_DAY");
        if (on("CHKROUTEONEWAY"))
            criteria << range("L_ROUTE_ONEWAY", "U_ROUTE_ONEWAY");
    }
    if (on("CHKSEAT"))
        criteria << range("L_SEAT", "U_SEAT");
    if (on("CHKUNLADENWT"))
        criteria << range("L_WT", "U_WT");
    if (on("CHKLADENWT"))
        criteria << range("L_LDN_WT", "U_LDN_WT");
    if (on("CHKHP"))
        criteria << range("L_HP", "U_HP");
    else if (on("CHKFUEL"))
        criteria << SlabCriterion{QStringLiteral("L_HP"), QStringLiteral("U_HP"), QStringLiteral("FUEL"),
                                  CodeRules::kBatteryFuel.code()};
    if (on("CHKCC"))
        criteria << range("L_CC", "U_CC");
    if (on("CHKSALEAMT"))
        criteria << range("L_SALE_AMT", "U_SALE_AMT");
    if (on("CHKFLOORAREA"))
        criteria << range("L_FLOOR_AREA", "U_FLOOR_AREA");
    if (on("CHKFUEL"))
        criteria << list("FUEL");
    if (on("CHKOWNERCATEGORY"))
        criteria << list("OWNERCATEGORY");
    return criteria;
}

Num numberOf(const db::Recordset &rs, const QString &column)
{
    const db::Field f = rs.field(column);
    if (f.isNull() || f.toString().trimmed().isEmpty())
        return std::nullopt;
    return f.toDouble();
}

} // namespace tax
