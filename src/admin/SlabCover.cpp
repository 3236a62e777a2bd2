#include "admin/SlabCover.h"

#include "admin/SlabOverlap.h"

#include "common/globals.h"
#include "register/vehicle/TaxPaidUpTo.h"
#include "taxengine/TaxColumns.h"

#include "platform/db/Connection.h"
#include "platform/runtime/Dates.h"

#include <QDate>
#include <QMap>
#include <QStringList>
#include <QVariant>

#include <algorithm>

namespace SlabCover {

namespace {

const QStringList &periodicModes()
{
    static const QStringList modes{QStringLiteral("Y"), QStringLiteral("H"), QStringLiteral("Q"),
                                   QStringLiteral("M")};
    return modes;
}

// Modes the engine charges alike for one payment: the periodic modes are
// converted into one another; a one-time or life-time slab prices its own
// mode only.
bool sameFamily(const QString &a, const QString &b)
{
    return a == b || (periodicModes().contains(a) && periodicModes().contains(b));
}

// Whether a slab taking the vehicles `wider` (NEW_OLD: "N", "O", "A" or
// none) takes every vehicle `narrower` takes.
bool takesAll(const QString &wider, const QString &narrower)
{
    const auto any = [](const QString &v) { return v.isEmpty() || v == QLatin1String("A"); };
    return any(wider) || wider == narrower;
}

QList<qint64> classesOf(const QString &list)
{
    QList<qint64> classes;
    for (const QString &code : list.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (bool ok = false; code.trimmed().toLongLong(&ok), ok)
            classes << code.trimmed().toLongLong();
    std::sort(classes.begin(), classes.end());
    return classes;
}

struct Span
{
    QDate from;
    QDate to;
};

// The days of `whole` outside `kept` (none kept: all of them).
QList<Span> without(const Span &whole, const std::optional<Span> &kept)
{
    if (!kept || kept->to < whole.from || kept->from > whole.to)
        return {whole};
    QList<Span> left;
    if (kept->from > whole.from)
        left << Span{whole.from, kept->from.addDays(-1)};
    if (kept->to < whole.to)
        left << Span{kept->to.addDays(1), whole.to};
    return left;
}

// The first day from span.from to span.to on which no other slab prices the
// vehicles of the class the stored slab `old` priced; invalid when every
// day is priced (or the class has no parameters, and so no tax, that day).
QDate firstUnpriced(const db::Recordset &old, int ownCode, qint64 vchClass, const Span &span)
{
    const QString mode = old.text(QStringLiteral("TAX_MODE")).trimmed().toUpper();
    const QString newOld = old.text(QStringLiteral("NEW_OLD")).trimmed().toUpper();
    QDate day = span.from;
    while (day.isValid() && day <= span.to) {
        if (tax::classParametersOn(vchClass, day).eof()) {
            // No parameters: the stored slab charged nothing that day either.
            const db::Recordset next =
                gCnn.query(QStringLiteral("SELECT MIN(EFF_FM) FROM TAX_SLAB_VCH_PARM WHERE VCH_CLASS = ? AND "
                                          "EFF_FM > ?"),
                           {vchClass, day});
            day = next.eof() ? QDate() : next.field(0).toDate();
            continue;
        }
        QDate coveredTo;
        for (db::Recordset other = gCnn.query(
                 QStringLiteral(
                     "SELECT * FROM TAX_SLAB WHERE VCH_TYPE = ? AND TAX_TYPE = ? AND SLAB_CODE <> ? "
                     "AND TAX_ON_VCH LIKE ? AND ? BETWEEN DATE_FROM AND DATE_TO ORDER BY SLAB_CODE"),
                 {old.field(QStringLiteral("VCH_TYPE")).value(),
                  old.field(QStringLiteral("TAX_TYPE")).value(), ownCode,
                  QStringLiteral("%,%1,%").arg(vchClass), day});
             !other.eof(); other.moveNext()) {
            if (!sameFamily(other.text(QStringLiteral("TAX_MODE")).trimmed().toUpper(), mode) ||
                !takesAll(other.text(QStringLiteral("NEW_OLD")).trimmed().toUpper(), newOld) ||
                !SlabOverlap::coversOn(other, old, vchClass, day))
                continue;
            coveredTo = std::max(coveredTo, other.field(QStringLiteral("DATE_TO")).toDate());
        }
        if (!coveredTo.isValid())
            return day;
        day = coveredTo.addDays(1);
    }
    return {};
}

// The tax the slab prices, as the counter's messages name it.
QString taxName(int taxType)
{
    const QString head = TaxPaidUpTo::periodHead(taxType);
    return head.isEmpty() ? QStringLiteral("tax of purpose %1").arg(taxType) : head;
}

} // namespace

QString unpricedNote(const QString &vchType, int ownCode, const std::optional<TaxSlabRecord> &slab)
{
    const db::Recordset old = gCnn.query(
        QStringLiteral("SELECT * FROM TAX_SLAB WHERE VCH_TYPE = ? AND SLAB_CODE = ?"), {vchType, ownCode});
    if (old.eof())
        return {};
    const QDate oldFrom = old.field(QStringLiteral("DATE_FROM")).toDate();
    const QDate oldTo = old.field(QStringLiteral("DATE_TO")).toDate();
    if (!oldFrom.isValid() || !oldTo.isValid() || oldFrom > oldTo)
        return {}; // never chosen: it prices nothing
    const int taxType = old.field(QStringLiteral("TAX_TYPE")).toInt();
    const QString mode = old.text(QStringLiteral("TAX_MODE")).trimmed().toUpper();
    // The days the slab as typed keeps pricing for a class it keeps, as the
    // stored slab priced it.
    std::optional<Span> kept;
    QList<qint64> keptClasses;
    if (slab && slab->intTax_Type == taxType && sameFamily(slab->strTax_Mode.trimmed().toUpper(), mode) &&
        takesAll(slab->strNew_Old.trimmed().toUpper(),
                 old.text(QStringLiteral("NEW_OLD")).trimmed().toUpper()))
        if (const auto from = rt::parseDate(slab->strDateFrom), to = rt::parseDate(slab->strDateTo);
            from && to && *from <= *to) {
            kept = Span{*from, *to};
            keptClasses = classesOf(slab->strTax_on_Vch);
        }
    // The first day no slab would price each class the stored slab is for.
    QMap<qint64, QDate> lost;
    for (const qint64 vchClass : classesOf(old.text(QStringLiteral("TAX_ON_VCH")))) {
        const std::optional<Span> keeps = keptClasses.contains(vchClass) ? kept : std::nullopt;
        for (const Span &days : without(Span{oldFrom, oldTo}, keeps))
            if (const QDate first = firstUnpriced(old, ownCode, vchClass, days); first.isValid()) {
                lost.insert(vchClass, first);
                break;
            }
    }
    if (lost.isEmpty())
        return {};
    // Those in use, by that day: one read for all of them of every vehicle
    // the road tax counter taxes, the register's and those it keeps of its
    // own (TAX_OWNER, read where the register has no row of the number).
    QStringList marks;
    QVariantList codes;
    for (auto it = lost.cbegin(); it != lost.cend(); ++it) {
        marks << QStringLiteral("?");
        codes << it.key();
    }
    const QString in = marks.join(QStringLiteral(", "));
    QMap<QDate, QStringList> byDay;
    for (db::Recordset used = gCnn.query(
             QStringLiteral(
                 "SELECT v.VH_CLASS, COUNT(*), (SELECT MAX(c.CL_DESC) FROM VHCLASS_CD c WHERE "
                 "c.CLASS_CD = v.VH_CLASS) FROM (SELECT o.VH_CLASS FROM OWNER o WHERE o.VH_CLASS IN (%1) "
                 "UNION ALL SELECT t.VH_CLASS FROM TAX_OWNER t WHERE t.VH_CLASS IN (%1) AND NOT EXISTS "
                 "(SELECT 1 FROM OWNER r WHERE r.REGN_NO = t.REGN_NO)) v GROUP BY v.VH_CLASS "
                 "ORDER BY v.VH_CLASS")
                 .arg(in),
             codes + codes);
         !used.eof(); used.moveNext()) {
        const qint64 vehicles = used.field(1).toLongLong();
        const QString name = used.field(2).value().toString().trimmed();
        byDay[lost.value(used.field(0).toLongLong())]
            << QStringLiteral("%1 (%2%3 %4)")
                   .arg(used.field(0).toLongLong())
                   .arg(name.isEmpty() ? QString() : name + QStringLiteral(": "))
                   .arg(vehicles)
                   .arg(vehicles == 1 ? QStringLiteral("vehicle") : QStringLiteral("vehicles"));
    }
    if (byDay.isEmpty())
        return {};
    QStringList parts;
    for (auto it = byDay.cbegin(); it != byDay.cend(); ++it)
        parts << QStringLiteral("class ") + it.value().join(QStringLiteral(", class ")) +
                     QStringLiteral(" from ") + rt::formatDate(it.key());
    return QStringLiteral("No tax slab would price the %1 of the vehicles of ").arg(taxName(taxType)) +
           parts.join(QStringLiteral("; ")) +
           QStringLiteral(". The road tax counter collects none of it for those days until a tax slab prices "
                          "them, and clears none of them as paid.");
}

} // namespace SlabCover
