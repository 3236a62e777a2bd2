#include "admin/SlabOverlap.h"

#include "common/globals.h"

#include "platform/db/Connection.h"
#include "platform/runtime/Dates.h"
#include "taxengine/TaxColumns.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace SlabOverlap {

namespace {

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
    QVariant value(const QString &column) const { return m_values.value(column); }
    QString text(const char *column) const { return value(column).toString().trimmed(); }

private:
    QHash<QString, QVariant> m_values;
};

// The codes of a list, as the slab selection matches them (letters as they
// stand, digits as their number); no value for every code ("ANY" or no list
// at all).
std::optional<QSet<QString>> codesOf(const QVariant &v)
{
    if (v.isNull() || v.toString().trimmed().compare(QLatin1String("ANY"), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    QSet<QString> set;
    for (const QString &code : v.toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (const QString held = tax::criterionCode(code); !held.isEmpty())
            set.insert(held.toUpper());
    return set;
}

// "ANY" (or no value at all) is every code; otherwise the codes between commas.
bool listsMeet(const QVariant &a, const QVariant &b)
{
    const auto left = codesOf(a), right = codesOf(b);
    if (!left || !right)
        return true;
    if (left->isEmpty() && right->isEmpty())
        return true;
    return left->intersects(*right);
}

std::optional<QDate> dateOf(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    return rt::parseDate(value.toString().trimmed());
}

bool rangesMeet(const Values &a, const Values &b, const QString &low, const QString &high)
{
    const QVariant lowA = a.value(low), highA = a.value(high);
    const QVariant lowB = b.value(low), highB = b.value(high);
    // An open end (no value) reaches every value.
    if (!lowA.isNull() && !highB.isNull() && lowA.toDouble() > highB.toDouble())
        return false;
    if (!lowB.isNull() && !highA.isNull() && lowB.toDouble() > highA.toDouble())
        return false;
    return true;
}

// Whether a list takes the vehicles of the code: "ANY" (or no list) takes
// every code.
bool listTakes(const QVariant &list, const QString &code)
{
    const auto codes = codesOf(list);
    return !codes || codes->contains(code);
}

// Whether both lists take some vehicle whose value is not the code: a code
// both name, "ANY" beside a list naming another code or none, or two lists
// that both take the vehicles without a code.
bool listsMeetBeside(const QVariant &a, const QVariant &b, const QString &code)
{
    const auto left = codesOf(a), right = codesOf(b);
    if (!left && !right)
        return true;
    if (!left || !right) {
        // "ANY" beside a list: the list's own vehicles, the code's left out.
        const QSet<QString> &named = left ? *left : *right;
        return named.isEmpty() || !(named.size() == 1 && named.contains(code));
    }
    if (left->isEmpty() && right->isEmpty())
        return true;
    QSet<QString> shared = QSet<QString>(*left).intersect(*right);
    shared.remove(code);
    return !shared.isEmpty();
}

bool criterionMeets(const Values &a, const Values &b, const tax::SlabCriterion &criterion)
{
    if (criterion.oneCode)
        return a.value(criterion.column).toLongLong() == b.value(criterion.column).toLongLong();
    if (criterion.isRange())
        return rangesMeet(a, b, criterion.column, criterion.high);
    return listsMeet(a.value(criterion.column), b.value(criterion.column));
}

// Whether the slabs meet under the criteria of a class's parameter row: the
// engine could choose both for one vehicle of the class. A criterion judged
// only for the vehicles of one code of another list (a stage carriage's
// service type) keeps the slabs apart only for those vehicles: they meet
// where both lists take the code and the criterion meets, or where both
// take a vehicle of another value, which the criterion does not judge (an
// express stage carriage's slab never meets an ordinary one, whatever other
// permit types either names, unless both take one of those types).
bool meetUnder(const Values &a, const Values &b, const QList<tax::SlabCriterion> &criteria)
{
    const auto judges = [&criteria](const QString &column) {
        return std::any_of(criteria.cbegin(), criteria.cend(), [&column](const tax::SlabCriterion &c) {
            return c.onlyWhenColumn.isEmpty() && !c.oneCode && !c.isRange() && c.column == column;
        });
    };
    for (const tax::SlabCriterion &criterion : criteria) {
        if (criterion.onlyWhenColumn.isEmpty()) {
            if (!criterionMeets(a, b, criterion))
                return false;
            continue;
        }
        // A list the class is not judged by takes every vehicle.
        const bool judged = judges(criterion.onlyWhenColumn);
        const QVariant listA = judged ? a.value(criterion.onlyWhenColumn) : QVariant();
        const QVariant listB = judged ? b.value(criterion.onlyWhenColumn) : QVariant();
        const QString code = tax::criterionCode(QString::number(criterion.onlyWhenCode));
        const bool ofTheCode =
            listTakes(listA, code) && listTakes(listB, code) && criterionMeets(a, b, criterion);
        if (!ofTheCode && !listsMeetBeside(listA, listB, code))
            return false;
    }
    return true;
}

struct Period
{
    QDate from;
    QDate to;
};

// The days both slabs are in force; none when a slab lacks a date (it is
// never chosen) or the periods do not meet.
std::optional<Period> sharedPeriod(const Values &a, const Values &b)
{
    const auto fromA = dateOf(a.value("DATE_FROM")), toA = dateOf(a.value("DATE_TO"));
    const auto fromB = dateOf(b.value("DATE_FROM")), toB = dateOf(b.value("DATE_TO"));
    if (!fromA || !toA || !fromB || !toB || *fromA > *toB || *fromB > *toA)
        return std::nullopt;
    return Period{std::max(*fromA, *fromB), std::min(*toA, *toB)};
}

// The vehicle classes both slabs are for.
QList<qint64> sharedClasses(const Values &a, const Values &b)
{
    const auto left = codesOf(a.value("TAX_ON_VCH")), right = codesOf(b.value("TAX_ON_VCH"));
    QSet<QString> shared;
    if (left && right)
        shared = QSet<QString>(*left).intersect(*right);
    else if (left || right)
        shared = left ? *left : *right;
    else
        for (db::Recordset rs =
                 gCnn.query(QStringLiteral("SELECT DISTINCT VCH_CLASS FROM TAX_SLAB_VCH_PARM"));
             !rs.eof(); rs.moveNext())
            shared.insert(rs.text(QStringLiteral("VCH_CLASS")).trimmed());
    QList<qint64> classes;
    for (const QString &code : std::as_const(shared))
        if (bool ok = false; code.toLongLong(&ok), ok)
            classes << code.toLongLong();
    std::sort(classes.begin(), classes.end());
    return classes;
}

// Whether the slabs meet: for a class both are for (the class given, when
// one is), on a day both are in force (within the days given, when they are).
bool slabsMeet(const Values &a, const Values &b, std::optional<qint64> onlyClass = std::nullopt,
               std::optional<Period> within = std::nullopt)
{
    const QString newOldA = a.text("NEW_OLD").toUpper();
    const QString newOldB = b.text("NEW_OLD").toUpper();
    const auto either = [](const QString &v) { return v.isEmpty() || v == QLatin1String("A"); };
    if (newOldA != newOldB && !either(newOldA) && !either(newOldB))
        return false;
    std::optional<Period> period = sharedPeriod(a, b);
    if (period && within) {
        period->from = std::max(period->from, within->from);
        period->to = std::min(period->to, within->to);
    }
    if (!period || period->from > period->to)
        return false;
    QList<qint64> classes;
    if (!onlyClass)
        classes = sharedClasses(a, b);
    else if (const QString code = tax::criterionCode(QString::number(*onlyClass)).toUpper();
             listTakes(a.value("TAX_ON_VCH"), code) && listTakes(b.value("TAX_ON_VCH"), code))
        classes << *onlyClass;
    // Each class both are for, by the criteria it is judged by on the days
    // both are in force: a class without parameters then is charged by no slab.
    for (const qint64 vchClass : std::as_const(classes))
        for (db::Recordset parm = tax::classParametersOver(vchClass, period->from, period->to); !parm.eof();
             parm.moveNext())
            if (meetUnder(a, b, tax::slabCriteria(parm)))
                return true;
    return false;
}

// Whether every vehicle the slab `inner` could be chosen for by the
// criterion, the slab `outer` could be chosen for too.
bool containedBy(const Values &inner, const Values &outer, const tax::SlabCriterion &criterion)
{
    // Judged only for the vehicles of one code, and inner is for none of them.
    if (!criterion.onlyWhenColumn.isEmpty())
        if (const auto codes = codesOf(inner.value(criterion.onlyWhenColumn));
            codes && !codes->contains(tax::criterionCode(QString::number(criterion.onlyWhenCode))))
            return true;
    if (criterion.oneCode)
        return inner.value(criterion.column).toLongLong() == outer.value(criterion.column).toLongLong();
    if (criterion.isRange()) {
        const QVariant lowI = inner.value(criterion.column), highI = inner.value(criterion.high);
        const QVariant lowO = outer.value(criterion.column), highO = outer.value(criterion.high);
        if (!lowO.isNull() && (lowI.isNull() || lowI.toDouble() < lowO.toDouble()))
            return false;
        return highO.isNull() || (!highI.isNull() && highI.toDouble() <= highO.toDouble());
    }
    const auto codesI = codesOf(inner.value(criterion.column)),
               codesO = codesOf(outer.value(criterion.column));
    return !codesO || (codesI && codesO->contains(*codesI));
}

// Whether every vehicle and day the slab `inner` could be chosen for, the
// slab `outer` could be chosen for too: its days, its new/old choice, its
// classes, and for each class the criteria it is judged by on those days
// (the same reading of the class's switches as slabsMeet), and no others.
bool within(const Values &inner, const Values &outer)
{
    const auto fromI = dateOf(inner.value("DATE_FROM")), toI = dateOf(inner.value("DATE_TO"));
    const auto fromO = dateOf(outer.value("DATE_FROM")), toO = dateOf(outer.value("DATE_TO"));
    if (!fromI || !toI)
        return true; // a slab without both dates is chosen for nothing
    if (!fromO || !toO || *fromI < *fromO || *toI > *toO)
        return false;
    const QString newOldO = outer.text("NEW_OLD").toUpper();
    if (!newOldO.isEmpty() && newOldO != QLatin1String("A") && inner.text("NEW_OLD").toUpper() != newOldO)
        return false;
    const auto classesI = codesOf(inner.value("TAX_ON_VCH")), classesO = codesOf(outer.value("TAX_ON_VCH"));
    if (classesO && (!classesI || !classesO->contains(*classesI)))
        return false;
    for (const qint64 vchClass : sharedClasses(inner, inner))
        for (db::Recordset parm = tax::classParametersOver(vchClass, *fromI, *toI); !parm.eof();
             parm.moveNext())
            for (const tax::SlabCriterion &criterion : tax::slabCriteria(parm))
                if (!containedBy(inner, outer, criterion))
                    return false;
    return true;
}

QString slabName(const Values &stored)
{
    QString name = QStringLiteral("slab %1").arg(stored.text("SLAB_CODE"));
    if (!stored.text("ITEM_NO").isEmpty())
        name += QStringLiteral(" (item %1)").arg(stored.text("ITEM_NO"));
    return name;
}

// The refusal's words, the slab editor's and the parameters' alike: what
// meets what, and why that is refused.
QString meetsText(const QString &meets)
{
    return QStringLiteral("Can't Save...!!! ") + meets +
           QStringLiteral(" of the same vehicle class, tax type and tax mode: their periods, ranges and "
                          "criteria meet, so a vehicle could fall under either.");
}

} // namespace

Verdict judge(const TaxSlabRecord &slab, int ownCode)
{
    const Values mine(slab);
    // The slab as stored, when it is: what it met already, it may go on meeting.
    std::optional<Values> before;
    if (ownCode != 0)
        if (const db::Recordset rs =
                gCnn.query(QStringLiteral("SELECT * FROM TAX_SLAB WHERE VCH_TYPE = ? AND SLAB_CODE = ?"),
                           {slab.strVchType, ownCode});
            !rs.eof())
            before.emplace(rs);
    QStringList met, widened, kept;
    for (db::Recordset rs =
             gCnn.query(QStringLiteral("SELECT * FROM TAX_SLAB WHERE VCH_TYPE = ? AND TAX_TYPE = ? "
                                       "AND TRIM(TAX_MODE) = ? AND SLAB_CODE <> ? ORDER BY SLAB_CODE"),
                        {slab.strVchType, slab.intTax_Type, slab.strTax_Mode.trimmed(), ownCode});
         !rs.eof(); rs.moveNext()) {
        const Values stored(rs);
        if (!slabsMeet(mine, stored))
            continue;
        if (!before || !slabsMeet(*before, stored))
            met << slabName(stored);
        else if (!within(mine, *before))
            widened << slabName(stored);
        else
            kept << slabName(stored);
    }
    Verdict verdict;
    if (!met.isEmpty())
        verdict.refusal =
            meetsText(QStringLiteral("This slab meets ") + met.join(QStringLiteral(", "))) +
            QStringLiteral(" Narrow its ranges, classes, criteria or dates. Nothing was saved.");
    else if (!widened.isEmpty())
        verdict.refusal =
            QStringLiteral(
                "Can't Save...!!! This slab meets %1 as stored already, and the change would widen "
                "what they share: a vehicle could fall under either. Narrow the slab, or keep its "
                "ranges, classes, criteria and dates. Nothing was saved.")
                .arg(widened.join(QStringLiteral(", ")));
    else if (!kept.isEmpty())
        verdict.note =
            QStringLiteral("The slab still meets %1, as it did before the change; it was stored as "
                           "before. A vehicle could fall under either: narrow one of them.")
                .arg(kept.join(QStringLiteral(", ")));
    return verdict;
}

QString refusal(const TaxSlabRecord &slab, int ownCode)
{
    return judge(slab, ownCode).refusal;
}

QStringList meetingFor(qint64 vchClass, const QDate &from, const QDate &to)
{
    // The stored slabs a vehicle of the class could fall under, by their
    // category, tax type and tax mode, in code order.
    const QString code = tax::criterionCode(QString::number(vchClass)).toUpper();
    QMap<QString, QList<Values>> kinds;
    for (db::Recordset rs = gCnn.query(QStringLiteral("SELECT * FROM TAX_SLAB ORDER BY SLAB_CODE"));
         !rs.eof(); rs.moveNext()) {
        const Values stored(rs);
        if (listTakes(stored.value("TAX_ON_VCH"), code))
            kinds[stored.text("VCH_TYPE") + QLatin1Char('|') + stored.text("TAX_TYPE") + QLatin1Char('|') +
                  stored.text("TAX_MODE")]
                .append(stored);
    }
    QStringList meeting;
    for (const QList<Values> &slabs : std::as_const(kinds))
        for (qsizetype i = 0; i < slabs.size(); ++i)
            for (qsizetype j = i + 1; j < slabs.size(); ++j)
                if (slabsMeet(slabs[i], slabs[j], vchClass, Period{from, to}))
                    meeting << slabName(slabs[i]) + QStringLiteral(" meets ") + slabName(slabs[j]);
    return meeting;
}

QString parametersRefusal(const QStringList &meeting)
{
    if (meeting.isEmpty())
        return {};
    return meetsText(QStringLiteral("Under these parameters ") + meeting.join(QStringLiteral("; "))) +
           QStringLiteral(" Tick the criteria that keep them apart, or narrow the slabs under Settings > "
                          "Masters > Tax Slab. Nothing was saved.");
}

QString runOnRefusal(const QStringList &meeting, const QDate &periodFrom, const QDate &from, const QDate &to,
                     const QDate &newFrom)
{
    if (meeting.isEmpty())
        return {};
    return meetsText(QStringLiteral("A new period from %1 runs the period from %2 on from %3 to %4, and "
                                    "under its parameters %5")
                         .arg(rt::formatDate(newFrom), rt::formatDate(periodFrom), rt::formatDate(from),
                              rt::formatDate(to), meeting.join(QStringLiteral("; ")))) +
           QStringLiteral(" Start the new period on %1, tick the criteria that keep them apart in the period "
                          "from %2, or narrow the slabs under Settings > Masters > Tax Slab. Nothing was "
                          "saved.")
               .arg(rt::formatDate(from), rt::formatDate(periodFrom));
}

bool coversOn(const db::Recordset &outer, const db::Recordset &inner, qint64 vchClass, const QDate &day)
{
    const Values wider(outer), narrower(inner);
    for (db::Recordset parm = tax::classParametersOn(vchClass, day); !parm.eof(); parm.moveNext())
        for (const tax::SlabCriterion &criterion : tax::slabCriteria(parm))
            if (!containedBy(narrower, wider, criterion))
                return false;
    return true;
}

} // namespace SlabOverlap
