/*
 * Works out the entry tax of a vehicle's stay from slab rows, records the payment and answers
 * whether a date is already covered. The calculation validates the stay, counts its days and looks
 * up one slab for each of the two taxes; it writes nothing to the database. Recording is a
 * separate step that takes the two amounts as texts from the caller and does not calculate them
 * again. Errors leave the calculation as DbError, while recording turns them into false.
 */
#include "auxiliary/clsEntryTax.h"
#include "common/PurposeCodes.h"

#include "common/WriterGuard.h"
#include "common/globals.h"

#include "platform/db/ColumnValues.h"
#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

#include <cmath>
#include <limits>

namespace {

// Units counted as the slab's rate is charged: halves to the even neighbour.
qint64 units(double quantity, double unit)
{
    // Tested first, so that a slab without a usable unit gives a DbError rather than an infinite
    // quotient.
    if (unit == 0)
        throw db::DbError(QStringLiteral("Division by zero"));
    // With the default rounding mode, 2.5 units count as 2 and 3.5 as 4.
    const double n = std::nearbyint(quantity / unit);
    // The condition is written as a negation so that a NaN, which fails every comparison, is
    // refused too. The accepted range is -32768 to 32767.
    if (!(n >= std::numeric_limits<qint16>::min() && n <= std::numeric_limits<qint16>::max()))
        throw db::DbError(QStringLiteral("Overflow"));
    return static_cast<qint64>(n);
}

// Up to 15 significant digits without trailing zeros, so 37.50 becomes "37.5".
QString shortNumber(double value)
{
    return QString::number(value, 'g', 15);
}

// The days of a stay: from its entry to its last day, both real dates.
WriterGuard::Period stayPeriod(const clsEntryTax::Stay &stay)
{
    return WriterGuard::requirePeriod(stay.strEntryDate, stay.strUptoDate, QStringLiteral("stay"));
}

} // namespace

// The stay is taken by reference because the calculation may raise its weight. The road tax comes
// first, so for a goods vehicle the second slab is looked up with the weight the first one left.
QString clsEntryTax::GetEntryTax(Stay &stay) const
{
    const auto [entry, upto] = stayPeriod(stay);
    // Both end days count: a stay from the 1st to the 3rd is 3 days, and one that ends on its
    // entry day is 1.
    const qint64 days = entry.daysTo(upto) + 1;
    double roadTax = 0;
    // Any answer other than "NO" in either case, an empty one included, leaves the road tax at 0.
    if (stay.strMA.toUpper() == QLatin1String("NO"))
        roadTax = calcEntryTaxAmount(kRoadTax, stay, days);
    const double srt = calcEntryTaxAmount(kAdditionalTax, stay, days);
    return shortNumber(roadTax) + QLatin1Char(':') + shortNumber(srt);
}

double clsEntryTax::calcEntryTaxAmount(int intTaxType, Stay &stay, qint64 days) const
{
    // Multiplied in 64 bits so that the product itself cannot overflow before it is held to the
    // 32-bit range.
    const qint64 daily = qint64(stay.intTrips) * stay.intRouteLength;
    if (daily > std::numeric_limits<qint32>::max() || daily < std::numeric_limits<qint32>::min())
        throw db::DbError(QStringLiteral("Overflow"));
    // The slab must be in force on the entry date; the end date plays no part. Class, permit and
    // service match anywhere within the slab's text, so an empty value becomes "%%" and does not
    // narrow the search. The parameters follow the placeholders, with the daily distance between
    // permit and service. If several slabs match, the first one returned is used.
    const db::Recordset slab = gCnn.query(
        QStringLiteral(
            "SELECT * FROM ENTRY_TAX_SLAB WHERE (? BETWEEN EFF_FROM AND EFF_UPTO) AND TAX_TYPE = ? AND "
            "((? - DEDUCT_SEAT) BETWEEN LOWER_SEAT AND UPPER_SEAT) AND VEH_CATEGORY = ? AND "
            "VEH_CLASS LIKE ? AND PERMIT_TYPE LIKE ? AND (? BETWEEN LOWER_DISTANCE_DAY AND "
            "UPPER_DISTANCE_DAY) AND SERVICE_TYPE LIKE ? AND (? BETWEEN LOWER_WT AND UPPER_WT)"),
        {RegisterSql::requiredDate(stay.strEntryDate, QStringLiteral("entry date")), intTaxType,
         stay.intSeats, stay.strVehCat, QStringLiteral("%") + stay.strVehClass + QStringLiteral("%"),
         QStringLiteral("%") + stay.strPermitType + QStringLiteral("%"), daily,
         QStringLiteral("%") + stay.strServiceType + QStringLiteral("%"), stay.dblWt});
    if (slab.eof())
        return 0;
    // A slab without a rate is an error, whereas no slab at all means a tax of 0.
    if (slab.field(QStringLiteral("RATE_VALUE")).isNull())
        throw db::DbError(QStringLiteral("Invalid use of Null"));
    const double rate = slab.field(QStringLiteral("RATE_VALUE")).toDouble();
    const double unit = slab.field(QStringLiteral("UNIT_VALUE")).toDouble();
    const QString category = stay.strVehCat.toUpper();
    // With a rate of 50, a unit of 10 seats and 40 seats for 3 days, the road tax is 50 * 4 * 3 =
    // 600. The additional tax ignores seats and unit: 50 * 3 = 150.
    if (category == QLatin1String("PS")) {
        if (intTaxType == kRoadTax)
            return rate * double(units(stay.intSeats, unit)) * double(days);
        if (intTaxType == kAdditionalTax)
            return rate * double(days);
        return 0;
    }
    if (category == QLatin1String("GD")) {
        if (stay.dblWt < unit)
            stay.dblWt = unit;
        // The rate is for 30 days: at rate 60 and unit 1000, a weight of 10500 counts as 10 units
        // (10.5 goes to the even neighbour), so 15 days cost 60 * 10 * 15 / 30 = 300.
        return rate * double(units(stay.dblWt, unit)) * double(days) / 30;
    }
    return 0;
}

// Two periods overlap when each begins no later than the other ends, which is what the query
// tests. End days count, so a stay beginning on the last day of a recorded one is refused. That
// check and the insert share one transaction.
bool clsEntryTax::InsertEntryTaxDetails(const QString &strOwner, const QString &strRegnNo, const Stay &stay,
                                        const QString &strRT, const QString &strSRT,
                                        const QString &strReciptNo) const
{
    try {
        const auto [from, upto] = stayPeriod(stay);
        db::Transaction transaction(gCnn);
        // The entry tax recorded is money taken at the tax counter.
        WriterGuard::requireCashier({QStringLiteral("mnuTaxCalc")}, WriterGuard::Counter::Tax);
        const double roadTax = RegisterSql::requiredNumber(strRT, QStringLiteral("RT"));
        const double specialTax = RegisterSql::requiredNumber(strSRT, QStringLiteral("SRT"));
        WriterGuard::requireAmount(roadTax, QStringLiteral("The entry tax"), money::kEntryRoadTax);
        WriterGuard::requireAmount(specialTax, QStringLiteral("The special entry tax"),
                                   money::kEntrySpecialTax);
        // A stay already paid for, in part, is not paid again.
        if (!gCnn.query(QStringLiteral(
                            "SELECT REGN_NO FROM ENTRY_TAX_PAYMENT WHERE REGN_NO = ? AND FROM_DATE <= ? "
                            "AND UPTO_DATE >= ?"),
                        {strRegnNo, upto, from})
                 .eof())
            return false;
        // The receipt number comes from the caller and must be numeric; a failure there means no
        // row. The owner's name gets a trailing space.
        ColumnValues()
            .add(QStringLiteral("OWNER_NAME"), strOwner + QLatin1Char(' '))
            .add(QStringLiteral("REGN_NO"), strRegnNo)
            .add(QStringLiteral("VEH_CATEGORY"), stay.strVehCat)
            .add(QStringLiteral("VEH_CLASS"), stay.strVehClass)
            .add(QStringLiteral("PERMIT_TYPE"), stay.strPermitType)
            .add(QStringLiteral("NO_SEATS"), stay.intSeats)
            .add(QStringLiteral("WEIGHT"), stay.dblWt)
            .add(QStringLiteral("ROUTE_LENGTH"), stay.intRouteLength)
            .add(QStringLiteral("NO_TRIPS"), stay.intTrips)
            .add(QStringLiteral("M_AGREEMENT"), stay.strMA)
            .add(QStringLiteral("SERVICE"), stay.strServiceType)
            .add(QStringLiteral("FROM_DATE"), from)
            .add(QStringLiteral("UPTO_DATE"), upto)
            .add(QStringLiteral("RT_TAX"), roadTax)
            .add(QStringLiteral("SRT_TAX"), specialTax)
            .add(QStringLiteral("\"DATE\""), rt::Clock::today())
            .add(QStringLiteral("RECP_NO"),
                 RegisterSql::requiredNumber(strReciptNo, QStringLiteral("receipt number")))
            .insertInto(QStringLiteral("ENTRY_TAX_PAYMENT"));
        transaction.commit();
        return true;
    } catch (const db::DbError &) {
        // The reason is dropped, so the caller cannot tell an error from an overlapping stay.
        return false;
    }
}

// Both ends of a recorded period count as covered. There is no catch here, so a DbError reaches
// the caller.
QString clsEntryTax::CheckEntryTaxDetails(const QString &strRegNo, const QString &strDate) const
{
    const db::Recordset rs = gCnn.query(
        QStringLiteral("SELECT FROM_DATE, UPTO_DATE FROM ENTRY_TAX_PAYMENT WHERE REGN_NO = ? AND (? BETWEEN "
                       "FROM_DATE AND UPTO_DATE)"),
        {strRegNo, RegisterSql::requiredDate(strDate, QStringLiteral("date"))});
    if (rs.eof())
        return QStringLiteral("NO");
    return rt::formatDate(rs.field(QStringLiteral("FROM_DATE")).toDate()) + QLatin1Char(':') +
           rt::formatDate(rs.field(QStringLiteral("UPTO_DATE")).toDate());
}

qint32 clsEntryTax::Ceiling(double dblValue)
{
    const double n = std::nearbyint(dblValue);
    if (!(n >= std::numeric_limits<qint32>::min() && n <= std::numeric_limits<qint32>::max()))
        throw db::DbError(QStringLiteral("Overflow"));
    const auto whole = static_cast<qint32>(n);
    // Rounding may have gone below the value, and then one is added: 2.1 and 2.5 both round to 2
    // and give 3, while 2.7 rounds straight to 3.
    return double(whole) < dblValue ? whole + 1 : whole;
}

QStringList clsEntryTax::getPermit(const QString &strVhcat) const
{
    if (strVhcat == QLatin1String("PV"))
        return {QStringLiteral("NORECORDS")};
    // Stays empty for a category not named below, which then lists every permit type. For PS, GD
    // and PG, a row must span the whole class block: one for 51 to 100 fits PS, one for 51 to 80
    // does not.
    QString where;
    if (strVhcat == QLatin1String("PS"))
        where = QStringLiteral(
            " WHERE 51 BETWEEN LVH_CLASS AND UVH_CLASS AND 100 BETWEEN LVH_CLASS AND UVH_CLASS");
    else if (strVhcat == QLatin1String("GD"))
        where = QStringLiteral(
            " WHERE 101 BETWEEN LVH_CLASS AND UVH_CLASS AND 150 BETWEEN LVH_CLASS AND UVH_CLASS");
    else if (strVhcat == QLatin1String("PG"))
        where = QStringLiteral(
            " WHERE 151 BETWEEN LVH_CLASS AND UVH_CLASS AND 200 BETWEEN LVH_CLASS AND UVH_CLASS");
    else if (strVhcat == QLatin1String("SP"))
        where = QStringLiteral(" WHERE LVH_CLASS >= 201 AND UVH_CLASS >= 201");
    QStringList types;
    for (db::Recordset rs = gCnn.query(QStringLiteral("SELECT PCODE, PDESC FROM PMT_MAST") + where);
         !rs.eof(); rs.moveNext())
        types << rs.text(QStringLiteral("PDESC")) + QLatin1Char(':') + rs.text(QStringLiteral("PCODE"));
    return types.isEmpty() ? QStringList{QStringLiteral("NORECORDS")} : types;
}
