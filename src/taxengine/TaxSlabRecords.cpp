/*
 * Turns tax slab and class parameter settings into rows ready to store, and checks a slab's
 * effective dates. Each slab record pairs a fixed column list with a value list built from its
 * fields; the two are matched by position alone, so they must change together. The row methods
 * join them through one helper, which can leave out the leading key columns for an update. The
 * class switches rest on the same idea: a column's place in the name list is its place in the flag
 * array.
 */
#include "taxengine/TaxSlabRecords.h"

#include "platform/db/RegisterSql.h"
#include "platform/runtime/Dates.h"

namespace {

// The columns and values from position `from` on.
ColumnValues rowOf(const QStringList &columns, const QVariantList &values, qsizetype from)
{
    ColumnValues row;
    // Only the column count bounds the loop, so `values` must hold at least as many entries as
    // `columns`.
    for (qsizetype i = from; i < columns.size(); ++i)
        row.add(columns[i], values[i]);
    return row;
}

} // namespace

// Answers the first refusal met, in this order: a missing or unreadable date, reversed dates, then
// each date against the range the register accepts. An empty answer means every check passed.
QString slabValidityRefusal(const QString &dateFrom, const QString &dateTo)
{
    const auto from = rt::parseDate(dateFrom.trimmed());
    const auto upTo = rt::parseDate(dateTo.trimmed());
    // Must come before the comparisons below, which read both parsed dates without asking again
    // whether they exist.
    if (!from || !upTo)
        return QStringLiteral("Can't Save...!!! Slab Effective From and UpTo dates should be entered...!!! "
                              "Please check...!!!");
    // Equal dates pass, so a slab may be in force for a single day.
    if (*from > *upTo)
        return QStringLiteral("Effective From Date should be less than Up To date.");
    // The refusal lives only inside this `if`; an empty one falls through to the check of the last
    // date.
    if (QString refusal = RegisterSql::dateRangeRefusal(*from, QStringLiteral("slab's effective date"));
        !refusal.isEmpty())
        return refusal;
    return RegisterSql::dateRangeRefusal(*upTo, QStringLiteral("slab's last date"));
}

// The order is a contract with values(), and the key columns VCH_TYPE and SLAB_CODE must stay the
// first two because row() skips them by count. A new column needs its value at the same place in
// values().
const QStringList &TaxSlabRecord::columns()
{
    static const QStringList list = {
        QStringLiteral("VCH_TYPE"),       QStringLiteral("SLAB_CODE"),      QStringLiteral("TAX_TYPE"),
        QStringLiteral("ROUTE_CLASS"),    QStringLiteral("PERMIT_TYPE"),    QStringLiteral("SERVICE_TYPE"),
        QStringLiteral("DOMAIN"),         QStringLiteral("TAX_MODE"),       QStringLiteral("OWNERSHIP"),
        QStringLiteral("OWNERCATEGORY"),  QStringLiteral("BODY"),           QStringLiteral("FUEL"),
        QStringLiteral("PVT_COMM"),       QStringLiteral("OTHER_CRITERIA"), QStringLiteral("L_SEAT"),
        QStringLiteral("U_SEAT"),         QStringLiteral("SEAT_DEDUCT"),    QStringLiteral("L_HP"),
        QStringLiteral("U_HP"),           QStringLiteral("L_CC"),           QStringLiteral("U_CC"),
        QStringLiteral("L_WT"),           QStringLiteral("U_WT"),           QStringLiteral("L_LDN_WT"),
        QStringLiteral("U_LDN_WT"),       QStringLiteral("L_SALE_AMT"),     QStringLiteral("U_SALE_AMT"),
        QStringLiteral("L_VCH_AGE"),      QStringLiteral("U_VCH_AGE"),      QStringLiteral("L_FLOOR_AREA"),
        QStringLiteral("U_FLOOR_AREA"),   QStringLiteral("L_DISTANCE_DAY"), QStringLiteral("U_DISTANCE_DAY"),
        QStringLiteral("L_ROUTE_ONEWAY"), QStringLiteral("U_ROUTE_ONEWAY"), QStringLiteral("SALE_PERCENT"),
        QStringLiteral("PERCENT_UPTO"),   QStringLiteral("FLAT_RATE"),      QStringLiteral("UNIT_ON"),
        QStringLiteral("UNIT_NO"),        QStringLiteral("MIN_TAX"),        QStringLiteral("MAX_TAX"),
        QStringLiteral("SURCHARGE1"),     QStringLiteral("SUR_TYPE1"),      QStringLiteral("SURCHARGE2"),
        QStringLiteral("SUR_TYPE2"),      QStringLiteral("REBATE"),         QStringLiteral("TAX_ON_VCH"),
        QStringLiteral("ITEM_NO"),        QStringLiteral("DEAL_CD"),        QStringLiteral("DATE_FROM"),
        QStringLiteral("DATE_TO"),        QStringLiteral("NEW_OLD")};
    return list;
}

// Some fields are named unlike their columns, so check by position when editing. Counting from 0,
// place 21 binds longL_Unldn_wt to L_WT, place 31 binds longL_Route to L_DISTANCE_DAY, and place
// 38 binds intUnitBasis to UNIT_ON.
QVariantList TaxSlabRecord::values() const
{
    // The two effective dates are the only fields converted on the way, from text to a date value;
    // the others are bound as the record holds them.
    return {strVchType,
            intSlab_Code,
            intTax_Type,
            strRouteClass,
            strPermit_Type,
            strService_Type,
            strDomain,
            strTax_Mode,
            strOwnership,
            strOwnerCatg,
            strBody,
            strFuel,
            strPvtComm,
            intOtherCriteria,
            intL_Seat,
            intU_Seat,
            intSeatDeduct,
            dblL_HP,
            dblU_HP,
            dblL_CC,
            dblU_CC,
            longL_Unldn_wt,
            longU_Unldn_wt,
            longL_Ldn_wt,
            longU_Ldn_wt,
            longL_Sale_Amt,
            longU_Sale_Amt,
            dblL_VchAge,
            dblU_VchAge,
            dblL_FloorArea,
            dblU_FloorArea,
            longL_Route,
            longU_Route,
            longL_RouteOneWay,
            longU_RouteOneWay,
            dblSale_Percent,
            longPercent_Upto,
            dblFLAT_RATE,
            intUnitBasis,
            intUnitNo,
            longMin_Tax,
            longMax_Tax,
            dblSurcharge1,
            strSurType1,
            dblSurcharge2,
            strSurType2,
            dblRebate,
            strTax_on_Vch,
            strItem_No,
            strDeal_CD,
            RegisterSql::dateValue(strDateFrom),
            RegisterSql::dateValue(strDateTo),
            strNew_Old};
}

ColumnValues TaxSlabRecord::row(bool withKey) const
{
    // Starting at 2 drops the key, so an update row begins at TAX_TYPE and carries 51 of the 53
    // columns. The key is then left for the caller to put in its condition.
    return rowOf(columns(), values(), withKey ? 0 : 2);
}

// The three key columns come first, since row() skips exactly that many for an update.
const QStringList &TaxSlabAddRecord::columns()
{
    static const QStringList list = {
        QStringLiteral("VCH_TYPE"),   QStringLiteral("SLAB_CODE"),    QStringLiteral("ADD_CODE"),
        QStringLiteral("TAX_ON"),     QStringLiteral("L_RANGE"),      QStringLiteral("U_RANGE"),
        QStringLiteral("NO_OF_UNIT"), QStringLiteral("SALE_PERCENT"), QStringLiteral("FLAT_RATE"),
        QStringLiteral("UNIT_ON"),    QStringLiteral("UNIT_NO"),      QStringLiteral("MIN_TAX"),
        QStringLiteral("MAX_TAX")};
    return list;
}

// Follows columns() place by place: intTax_On, the fourth value, goes to TAX_ON, the fourth
// column.
QVariantList TaxSlabAddRecord::values() const
{
    return {strVchType,      intSlab_Code, intAdd_Code, intTax_On, dblL_Range,  dblU_Range, intNo_of_Unit,
            dblSale_Percent, dblFLAT_RATE, intUnitOn,   intUnitNo, longMin_Tax, longMax_Tax};
}

ColumnValues TaxSlabAddRecord::row(bool withKey) const
{
    // Starting at 3 leaves the ten columns from TAX_ON to MAX_TAX.
    return rowOf(columns(), values(), withKey ? 0 : 3);
}

// Must keep as many names as `flags` has places (23), because flag() and setFlag() use a name's
// index here directly as the array index. Names are written in capitals, as the look-ups
// capitalise what they are given.
const QStringList &VchTaxParameters::flagColumns()
{
    static const QStringList list = {QStringLiteral("CHKCALENDARQTR"),
                                     QStringLiteral("CHKOWNERSHIP"),
                                     QStringLiteral("CHKOWNERCATEGORY"),
                                     QStringLiteral("CHKFUEL"),
                                     QStringLiteral("CHKSEAT"),
                                     QStringLiteral("CHKSTANDING"),
                                     QStringLiteral("CHKUNLADENWT"),
                                     QStringLiteral("CHKLADENWT"),
                                     QStringLiteral("CHKHP"),
                                     QStringLiteral("CHKCC"),
                                     QStringLiteral("CHKSALEAMT"),
                                     QStringLiteral("CHKVCHAGE"),
                                     QStringLiteral("CHKBODYCHASSIS"),
                                     QStringLiteral("CHKPERMITTYPE"),
                                     QStringLiteral("CHKDOMAIN"),
                                     QStringLiteral("CHKROUTECLASS"),
                                     QStringLiteral("CHKDISTANCEDAY"),
                                     QStringLiteral("CHKROUTEONEWAY"),
                                     QStringLiteral("CHKFLOORAREA"),
                                     QStringLiteral("CHKOTHERCRITERIA"),
                                     QStringLiteral("CHKSRT"),
                                     QStringLiteral("FITNESS"),
                                     QStringLiteral("PERMIT")};
    return list;
}

// Letter case does not matter, but spaces are not trimmed: "chkfuel" finds place 3, while "CHKFUEL
// " is an unknown name.
bool VchTaxParameters::flag(const QString &column) const
{
    const qsizetype i = flagColumns().indexOf(column.toUpper());
    // indexOf gives -1 for an unknown name; testing that first keeps the array from being read
    // outside its bounds.
    return i >= 0 && flags[size_t(i)];
}

// An unknown name changes nothing and raises no error, so a misspelt column goes unnoticed by the
// caller.
void VchTaxParameters::setFlag(const QString &column, bool on)
{
    const qsizetype i = flagColumns().indexOf(column.toUpper());
    if (i >= 0)
        flags[size_t(i)] = on;
}
