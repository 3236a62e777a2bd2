/*
 * Turns a class's parameter row into the criteria its tax slabs are judged by, and a register row
 * into the vehicle's values for them. slabCriteria reads the row's switches and names slab
 * columns; criterionValue maps those same names to fields of VehicleTaxData, so the two must
 * change together. judgedAlike runs the whole path for two register rows: it loads the parameters
 * of a day and compares the vehicles criterion by criterion. Codes pass through criterionCode
 * first, so "07" and "7" compare equal.
 */
#include "taxengine/TaxColumns.h"

#include "common/CodeRules.h"
#include "common/globals.h"
#include "register/vehicle/TaxHeads.h"

#include "platform/runtime/Numbers.h"

#include <cmath>
#include <functional>

namespace tax {

db::Recordset classParametersOn(qint64 vchClass, const QDate &day)
{
    return classParametersOn(gCnn, vchClass, day);
}

db::Recordset classParametersOn(db::Connection &connection, qint64 vchClass, const QDate &day)
{
    // BETWEEN takes in both end days. Should several rows cover the day, the one that starts
    // earliest comes first and is the row a caller reads without moving on.
    return connection.query(
        QStringLiteral("SELECT * FROM TAX_SLAB_VCH_PARM WHERE VCH_CLASS = ? AND ? BETWEEN "
                       "EFF_FM AND EFF_UPTO ORDER BY EFF_FM"),
        {vchClass, day});
}

db::Recordset classParametersOver(qint64 vchClass, const QDate &from, const QDate &to)
{
    // Two periods overlap when each begins no later than the other ends, which is why `to` is
    // bound before `from`. A row from 1 April to 30 June is found for 15 June to 31 July.
    return gCnn.query(
        QStringLiteral("SELECT * FROM TAX_SLAB_VCH_PARM WHERE VCH_CLASS = ? AND EFF_FM <= ? AND "
                       "EFF_UPTO >= ? ORDER BY EFF_FM"),
        {vchClass, to, from});
}

QString criterionCode(const QString &code)
{
    const QString text = code.trimmed();
    bool number = false;
    const double value = text.toDouble(&number);
    if (!number)
        return text;
    // A number names no code below 1; a whole one is written as its value.
    if (value <= 0)
        return {};
    // The bound keeps the cast within qint64 and within the whole numbers a double holds exactly.
    // "07" becomes "7", while "7.5" stays as it was typed.
    return value == std::floor(value) && value < 1e15 ? QString::number(qint64(value)) : text;
}

QString criterionCode(const QVariant &code)
{
    return code.isNull() ? QString() : criterionCode(code.toString());
}

bool criterionUnsaid(const QVariant &stored)
{
    return criterionCode(stored).isEmpty();
}

// The single arg call fills all three places, so the column goes into the statement as text: it
// must be a column name, never a value to match.
QString criterionUnsaidSql(const QString &column)
{
    // criterionCode's "" in SQL: no value, a blank text, or a number 0 or
    // below (a code of letters is text and compares above every number).
    return QStringLiteral("(%1 IS NULL OR TRIM(%1) = '' OR %1 <= 0)").arg(column);
}

// Reads the current row without testing for one, so the caller checks eof first, as judgedAlike
// does.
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
        // The service type counts only where the vehicle's permit type is the stage carriage code;
        // for other permits the slab's SERVICE_TYPE is not judged.
        criteria << list("PERMIT_TYPE")
                 << SlabCriterion{QStringLiteral("SERVICE_TYPE"),
                                  {},
                                  QStringLiteral("PERMIT_TYPE"),
                                  CodeRules::kStageCarriage.code()};
        // This switch and the three after it work only inside the permit type's: CHKDOMAIN at "Y"
        // with CHKPERMITTYPE off adds nothing.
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
    // With CHKHP on, the power range holds for every vehicle. With it off, a class judged by fuel
    // still judges power, but for the battery fuel alone. The else keeps the range from being
    // listed twice.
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

// A range is looked up by its low column, so "L_SEAT" has a value and "U_SEAT" throws. A criterion
// added to slabCriteria needs a branch here, or judgedAlike throws for each class that switches it
// on.
CriterionValue criterionValue(const VehicleTaxData &v, const QString &column)
{
    const auto code = [](const QString &value) {
        const QString held = criterionCode(value);
        return CriterionValue{!held.isEmpty(), held};
    };
    if (column == QLatin1String("OTHER_CRITERIA"))
        return {v.otherCriteria > 0, QString::number(v.otherCriteria)};
    if (column == QLatin1String("OWNERSHIP"))
        return code(v.owner);
    if (column == QLatin1String("BODY"))
        return code(v.body);
    if (column == QLatin1String("PERMIT_TYPE"))
        return code(v.permitType);
    if (column == QLatin1String("SERVICE_TYPE"))
        return code(v.serviceType);
    if (column == QLatin1String("ROUTE_CLASS"))
        return code(v.routeClass);
    if (column == QLatin1String("DOMAIN"))
        return code(v.domain);
    if (column == QLatin1String("FUEL"))
        return code(v.fuel);
    if (column == QLatin1String("OWNERCATEGORY"))
        return code(v.owCatg);
    // The day's distance is worked out, not stored: a one-way route of 40 with 6 trips gives 240.
    // Range values are present even at 0, unlike codes.
    if (column == QLatin1String("L_DISTANCE_DAY"))
        return {true, v.routeOneWay * v.noOfTrips};
    if (column == QLatin1String("L_ROUTE_ONEWAY"))
        return {true, v.routeOneWay};
    if (column == QLatin1String("L_SEAT"))
        return {true, v.seat};
    if (column == QLatin1String("L_WT"))
        return {true, v.unladenWt};
    if (column == QLatin1String("L_LDN_WT"))
        return {true, v.ladenWt};
    if (column == QLatin1String("L_HP"))
        return {true, v.hp};
    if (column == QLatin1String("L_CC"))
        return {true, v.cc};
    if (column == QLatin1String("L_SALE_AMT"))
        return {true, v.saleAmt};
    if (column == QLatin1String("L_FLOOR_AREA"))
        return {true, v.floorArea};
    throw TaxError(QStringLiteral("The slab criterion %1 has no value of the vehicle.").arg(column));
}

namespace {

// The register row's columns as the engine reads them, one by name.
using RowColumn = std::function<QVariant(const char *)>;

// Takes its columns through a function so that registeredVehicle and registerColumnsRead run the
// same body. Ask for each column whatever the others hold: a read that depends on a value could
// drop out of the recorded list.
VehicleTaxData vehicleFrom(const RowColumn &column)
{
    const auto text = [&column](const char *name) { return column(name).toString().trimmed(); };
    const auto whole = [&text](const char *name) { return rt::cLng(rt::val(text(name))); };
    VehicleTaxData v;
    v.vchCode = int(whole("VH_CLASS"));
    v.regDate = column("REGN_DT").toDate();
    v.owner = criterionCode(text("OWNER_CD"));
    v.seat = int(whole("SEAT_CAP"));
    v.standing = int(whole("STAND_CAP"));
    v.unladenWt = whole("UNLD_WT");
    v.ladenWt = whole("LD_WT");
    v.hp = rt::val(text("HP"));
    v.fuel = criterionCode(text("FUEL"));
    // A vehicle running on a battery is rated by its power in the engine size's place.
    const double cc = rt::val(text("CUBIC_CAP"));
    // Needs hp and fuel set above. A battery vehicle with HP 20 and CUBIC_CAP 0 gets cc 20.
    v.cc = CodeRules::kBatteryFuel.names(v.fuel) ? v.hp : cc;
    v.saleAmt = whole("SALE_AMT");
    v.floorArea = rt::val(text("FLOOR_AREA"));
    return v;
}

} // namespace

VehicleTaxData registeredVehicle(const QVariantMap &owner)
{
    return vehicleFrom([&owner](const char *name) { return owner.value(QLatin1String(name)); });
}

QStringList registerColumnsRead()
{
    QStringList read;
    // The vehicle built here is thrown away; only the names asked for matter, and each is answered
    // with a null value.
    vehicleFrom([&read](const char *name) {
        read << QLatin1String(name);
        return QVariant();
    });
    read << TaxHeads::columnsRead();
    read.removeDuplicates();
    return read;
}

bool judgedAlike(const QVariantMap &before, const QVariantMap &after, const QDate &day)
{
    return judgedAlike(gCnn, before, after, day);
}

bool judgedAlike(db::Connection &connection, const QVariantMap &before, const QVariantMap &after,
                 const QDate &day)
{
    const VehicleTaxData was = registeredVehicle(before);
    const VehicleTaxData is = registeredVehicle(after);
    // The parameters are loaded for one class, so a change of class has to be settled before the
    // query.
    if (was.vchCode != is.vchCode)
        return false;
    const db::Recordset parm = classParametersOn(connection, was.vchCode, day);
    // Without parameters there is no criterion the two rows could differ by.
    if (parm.eof())
        return true;
    // Compares the values themselves, not the slabs they fall in: 30 seats against 32 is a
    // difference even if one slab covers both.
    const auto same = [&](const QString &column) {
        const CriterionValue a = criterionValue(was, column);
        const CriterionValue b = criterionValue(is, column);
        return a.present == b.present && a.value == b.value;
    };
    // For a conditional criterion the column it depends on is compared as well, since a change
    // there can switch the criterion on or off.
    for (const SlabCriterion &criterion : slabCriteria(parm))
        if (!same(criterion.column) ||
            (!criterion.onlyWhenColumn.isEmpty() && !same(criterion.onlyWhenColumn)))
            return false;
    return true;
}

// Keeps a missing number apart from a stored 0, which comes back as a value.
Num numberOf(const db::Recordset &rs, const QString &column)
{
    const db::Field f = rs.field(column);
    if (f.isNull() || f.toString().trimmed().isEmpty())
        return std::nullopt;
    return f.toDouble();
}

} // namespace tax
