// The slab and parameter look-ups of the earlier tax masters.
#include "auxiliary/clsTax.h"

#include "common/Main.h"
#include "common/globals.h"

#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Dates.h"

#include <optional>

namespace {

// Six placeholders in three pairs: seats, weight and class are each bound twice running, first
// against the lower bound and then the upper. Both bounds are inclusive.
const QString kSeatWeightClass = QStringLiteral(
    "L_SEAT <= ? AND U_SEAT >= ? AND L_WT <= ? AND U_WT >= ? AND L_VCLASS <= ? AND U_VCLASS >= ?");
// Takes the same power twice, and its two values must stand in the parameter list where this text
// is joined into the WHERE clause.
const QString kHorsePower = QStringLiteral("L_HP <= ? AND U_HP >= ?");

// A day the caller gave as text; the closed record set stands for a statement
// that cannot be made of it.
std::optional<QDate> day(const QString &text)
{
    return rt::parseDate(text.trimmed());
}

std::optional<double> number(const QString &text)
{
    // The flag tells a real 0 from text that is no number. Blank text fails too, so a missing
    // horse power is refused and not looked up as 0.
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

db::Recordset refused(const QString &what, const QString &text)
{
    return db::Recordset::failed(
        db::DbError(QStringLiteral("The %1 \"%2\" is not a value.").arg(what, text)));
}

} // namespace

// The match is exact: "pv" or "PV " finds no table. A table name cannot be bound as a parameter,
// so only these fixed names ever reach the SQL text.
QString clsTax::slabTable(const QString &strVhcat)
{
    if (strVhcat == QLatin1String("PV"))
        return QStringLiteral("PV_TAX_MAST");
    if (strVhcat == QLatin1String("PS"))
        return QStringLiteral("PS_TAX_MAST");
    if (strVhcat == QLatin1String("PG"))
        return QStringLiteral("PG_TAX_MAST");
    if (strVhcat == QLatin1String("GD"))
        return QStringLiteral("GOODS_TAX_MAST");
    return {};
}

db::Recordset clsTax::getTaxSlab(int intSeat, double intWeight, int intVhClass, int intPmtType,
                                 const QString &dtEffDate, const QString &strVhcat, const QString &strHP)
{
    const QString table = slabTable(strVhcat);
    if (table.isEmpty()) // no slab table of its own: never the statement of an earlier call
        return RegisterSql::emptyResult();
    const auto on = day(dtEffDate);
    if (!on)
        return refused(QStringLiteral("day"), dtEffDate);
    // The values follow the order of the question marks. A PG vehicle with 5 seats, weight 1200,
    // class 60 and permit type 2 binds 5, 5, 1200, 1200, 60, 60, 2 and then the day twice.
    QVariantList params{intSeat, intSeat, intWeight, intWeight, intVhClass, intVhClass};
    QString where = kSeatWeightClass;
    if (strVhcat == QLatin1String("PV")) {
        const auto hp = number(strHP);
        if (!hp)
            return refused(QStringLiteral("horsepower"), strHP);
        where += QStringLiteral(" AND ") + kHorsePower;
        // PV slabs are chosen by horse power and leave intPmtType unused; the other tables are
        // chosen by permit type and never read strHP here.
        params << *hp << *hp;
    } else {
        where += QStringLiteral(" AND PMT_TYPE = ?");
        params << intPmtType;
    }
    params << *on << *on;
    return open(
        QStringLiteral("SELECT * FROM %1 WHERE %2 AND EFF_FM <= ? AND EFF_UPTO >= ?").arg(table, where),
        params);
}

db::Recordset clsTax::getXTaxSlab(int intSeat, int intWeight, int intVhClass, int intPmtType,
                                  const QString &dtEffDate, const QString &dtEffUpto, const QString &strVhcat,
                                  const QString &strHP)
{
    const QString table = slabTable(strVhcat);
    if (table.isEmpty())
        return RegisterSql::emptyResult();
    // A PV period is answered by its first day alone, and dtEffUpto is not read on this path.
    if (strVhcat == QLatin1String("PV"))
        return getTaxSlab(intSeat, intWeight, intVhClass, intPmtType, dtEffDate, strVhcat, strHP);
    const auto from = day(dtEffDate);
    if (!from)
        return refused(QStringLiteral("day"), dtEffDate);
    // The ends are bound crosswise, upto against EFF_FM and from against EFF_UPTO. For June to
    // August, a slab of January to June matches: January is not after August, and the end of June
    // is not before the start of June.
    const auto upto = day(dtEffUpto);
    if (!upto)
        return refused(QStringLiteral("day"), dtEffUpto);
    // Needed for every table that gets this far, so a blank strHP is refused here even where
    // getTaxSlab would ignore it.
    const auto hp = number(strHP);
    if (!hp)
        return refused(QStringLiteral("horsepower"), strHP);
    // Every slab in force on some day of the period.
    return open(
        QStringLiteral("SELECT * FROM %1 WHERE %2 AND PMT_TYPE = ? AND %3 AND EFF_FM <= ? AND EFF_UPTO >= ?")
            .arg(table, kSeatWeightClass, kHorsePower),
        {intSeat, intSeat, intWeight, intWeight, intVhClass, intVhClass, intPmtType, *hp, *hp, *upto, *from});
}

db::Recordset clsTax::getTaxParameters(const QString &strVhCategory, const QString &dtEffDate)
{
    // With one day as both ends, the overlap test narrows to the rows in force on that day.
    return getXTaxParameters(strVhCategory, dtEffDate, dtEffDate);
}

db::Recordset clsTax::getXTaxParameters(const QString &strVhCategory, const QString &strEffDate,
                                        const QString &strEffupto)
{
    const auto from = day(strEffDate);
    if (!from)
        return refused(QStringLiteral("day"), strEffDate);
    const auto upto = day(strEffupto);
    if (!upto)
        return refused(QStringLiteral("day"), strEffupto);
    // Every row in force on some day of the period, one that starts before it
    // and ends inside it included.
    return open(
        QStringLiteral("SELECT * FROM TAX_PARA_MAST WHERE VH_CAT = ? AND EFF_FM <= ? AND EFF_UPTO >= ? "
                       "ORDER BY EFF_FM"),
        {strVhCategory, *upto, *from});
}

QString clsTax::getSlabFromDate(const QString &strVhcat)
{
    const db::Recordset rs =
        open(QStringLiteral("SELECT MAX(EFF_FM) AS DT_FM FROM TAX_PARA_MAST WHERE VH_CAT = ?"), {strVhcat});
    // MAX gives one row even when no parameter row matches, with a null DT_FM, so the validity
    // test below is what catches an unknown category. A failed query also ends as "".
    if (!rs.isOpen() || rs.eof())
        return {};
    const QDate first = rs.field(QStringLiteral("DT_FM")).toDate();
    return first.isValid() ? rt::formatDate(first) : QString();
}

// Looks for a row that starts exactly on the given day; one that began earlier and is still in
// force answers "N".
QString clsTax::chkTaxPara(const QString &strEffFm, const QString &strVhcat)
{
    const auto first = day(strEffFm);
    if (!first)
        return QStringLiteral("N"); // no row starts on a day that is none
    // strSql is declared outside this method and keeps the statement after the call.
    strSql = QStringLiteral("SELECT VH_CAT FROM TAX_PARA_MAST WHERE EFF_FM = ? AND VH_CAT = ?");
    return RegisterSql::anyRow(strSql, {*first, strVhcat}) ? QStringLiteral("Y") : QStringLiteral("N");
}
