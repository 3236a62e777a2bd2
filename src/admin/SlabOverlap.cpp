#include "admin/SlabOverlap.h"

#include "common/globals.h"

#include "platform/db/Connection.h"
#include "platform/runtime/Dates.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <optional>

namespace SlabOverlap {

namespace {

// The criteria lists and the vehicle classes, as comma lists of codes.
const char *const kLists[] = {"OWNERSHIP", "BODY", "PERMIT_TYPE",   "SERVICE_TYPE", "ROUTE_CLASS",
                              "DOMAIN",    "FUEL", "OWNERCATEGORY", "TAX_ON_VCH"};
// The ranges, low and high, both ends taken.
const char *const kRanges[][2] = {{"L_SEAT", "U_SEAT"},
                                  {"L_HP", "U_HP"},
                                  {"L_CC", "U_CC"},
                                  {"L_WT", "U_WT"},
                                  {"L_LDN_WT", "U_LDN_WT"},
                                  {"L_SALE_AMT", "U_SALE_AMT"},
                                  {"L_VCH_AGE", "U_VCH_AGE"},
                                  {"L_FLOOR_AREA", "U_FLOOR_AREA"},
                                  {"L_DISTANCE_DAY", "U_DISTANCE_DAY"},
                                  {"L_ROUTE_ONEWAY", "U_ROUTE_ONEWAY"}};

// A slab's values by column, the new one's as the writer would store them.
class Values
{
public:
    explicit Values(const TaxSlabRecord &slab)
    {
        const QStringList &columns = TaxSlabRecord::columns();
        const QVariantList values = slab.values();
        for (int i = 0; i < columns.size(); ++i)
            m_values.insert(columns.at(i), values.at(i));
    }
    explicit Values(const db::Recordset &rs)
    {
        for (const QString &column : TaxSlabRecord::columns()) {
            const db::Field field = rs.field(column);
            if (field.isNull())
                m_values.insert(column, QVariant());
            else if (column.startsWith(QLatin1String("DATE_")))
                m_values.insert(column, field.toDate());
            else
                m_values.insert(column, field.value());
        }
    }
    QVariant value(const char *column) const { return m_values.value(QLatin1String(column)); }
    QString text(const char *column) const { return value(column).toString().trimmed(); }

private:
    QHash<QString, QVariant> m_values;
};

// "ANY" (or no value at all) is every code; otherwise the codes between commas.
bool listsMeet(const QVariant &a, const QVariant &b)
{
    const auto every = [](const QVariant &v) {
        return v.isNull() || v.toString().trimmed().compare(QLatin1String("ANY"), Qt::CaseInsensitive) == 0;
    };
    if (every(a) || every(b))
        return true;
    const auto codes = [](const QVariant &v) {
        QSet<QString> set;
        for (const QString &code : v.toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (!code.trimmed().isEmpty())
                set.insert(code.trimmed().toUpper());
        return set;
    };
    const QSet<QString> left = codes(a);
    const QSet<QString> right = codes(b);
    if (left.isEmpty() && right.isEmpty())
        return true;
    return left.intersects(right);
}

std::optional<QDate> dateOf(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    return rt::parseDate(value.toString().trimmed());
}

bool slabsMeet(const Values &a, const Values &b)
{
    if (a.value("OTHER_CRITERIA").toInt() != b.value("OTHER_CRITERIA").toInt())
        return false;
    const QString newOldA = a.text("NEW_OLD").toUpper();
    const QString newOldB = b.text("NEW_OLD").toUpper();
    const auto either = [](const QString &v) { return v.isEmpty() || v == QLatin1String("A"); };
    if (newOldA != newOldB && !either(newOldA) && !either(newOldB))
        return false;
    const auto fromA = dateOf(a.value("DATE_FROM")), toA = dateOf(a.value("DATE_TO"));
    const auto fromB = dateOf(b.value("DATE_FROM")), toB = dateOf(b.value("DATE_TO"));
    // A slab without both dates is never chosen: it meets nothing.
    if (!fromA || !toA || !fromB || !toB || *fromA > *toB || *fromB > *toA)
        return false;
    for (const char *list : kLists)
        if (!listsMeet(a.value(list), b.value(list)))
            return false;
    for (const auto &range : kRanges) {
        const QVariant lowA = a.value(range[0]), highA = a.value(range[1]);
        const QVariant lowB = b.value(range[0]), highB = b.value(range[1]);
        // An open end (no value) reaches every value.
        if (!lowA.isNull() && !highB.isNull() && lowA.toDouble() > highB.toDouble())
            return false;
        if (!lowB.isNull() && !highA.isNull() && lowB.toDouble() > highA.toDouble())
            return false;
    }
    return true;
}

} // namespace

QString refusal(const TaxSlabRecord &slab, int ownCode)
{
    const Values mine(slab);
    QStringList met;
    for (db::Recordset rs =
             gCnn.query(QStringLiteral("SELECT * FROM TAX_SLAB WHERE VCH_TYPE = ? AND TAX_TYPE = ? "
                                       "AND TRIM(TAX_MODE) = ? AND SLAB_CODE <> ? ORDER BY SLAB_CODE"),
                        {slab.strVchType, slab.intTax_Type, slab.strTax_Mode.trimmed(), ownCode});
         !rs.eof(); rs.moveNext()) {
        const Values stored(rs);
        if (!slabsMeet(mine, stored))
            continue;
        QString name = QStringLiteral("slab %1").arg(stored.text("SLAB_CODE"));
        if (!stored.text("ITEM_NO").isEmpty())
            name += QStringLiteral(" (item %1)").arg(stored.text("ITEM_NO"));
        met << name;
    }
    if (met.isEmpty())
        return {};
    return QStringLiteral(
               "Can't Save...!!! This slab meets %1 of the same vehicle class, tax type and tax mode: "
               "their periods, ranges and criteria meet, so a vehicle could fall under either. Narrow "
               "its ranges, classes, criteria or dates. Nothing was saved.")
        .arg(met.join(QStringLiteral(", ")));
}

} // namespace SlabOverlap
