#include "register/vehicle/TaxHeads.h"

#include "common/globals.h"
#include "register/clsRegistration.h"
#include "register/vehicle/TaxPaidUpTo.h"

#include "platform/db/Connection.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

namespace TaxHeads {

namespace {

bool periodic(const QString &mode)
{
    return mode == QLatin1String("Y") || mode == QLatin1String("H") || mode == QLatin1String("Q") ||
           mode == QLatin1String("M");
}

// The slab modes the engine charges a payment of the mode from: a periodic
// payment from a periodic slab, a life-time payment from a life-time slab
// only, a one-time payment from a one-time or a periodic slab (through the
// class's one-time rules). Empty for a mode the counter does not offer.
QStringList slabModesFor(const QString &mode)
{
    const QStringList periodicModes{QStringLiteral("Y"), QStringLiteral("H"), QStringLiteral("Q"),
                                    QStringLiteral("M")};
    if (periodic(mode))
        return periodicModes;
    if (mode == QLatin1String("L"))
        return {QStringLiteral("L")};
    if (mode == QLatin1String("O"))
        return periodicModes + QStringList{QStringLiteral("O")};
    return {};
}

} // namespace

QString counterMode(int vhClass, bool transport, const QDate &registered, const QDate &from,
                    const QString &taxOpt)
{
    if (vhClass >= 7 && !transport && registered.isValid() && from.isValid() &&
        rt::monthsBetween(registered, from) > 120)
        return QStringLiteral("Y");
    return taxOpt.left(1);
}

bool chargesAdditionalTax(const QString &mode)
{
    return mode != QLatin1String("L") && mode != QLatin1String("O");
}

bool additionalTaxOption(const QString &ataxOpt)
{
    const QString option = ataxOpt.trimmed();
    return option != QLatin1String("E") && option != QLatin1String("N");
}

bool specialTaxFitted(const QString &acFitted)
{
    return acFitted.trimmed() == QLatin1String("Y");
}

Particulars particularsOf(const QString &regnNo)
{
    for (const char *table : {"OWNER", "TAX_OWNER"}) {
        const db::Recordset row = gCnn.query(
            QStringLiteral("SELECT * FROM %1 WHERE REGN_NO = ?").arg(QLatin1String(table)), {regnNo});
        if (row.eof())
            continue;
        QVariantMap columns;
        for (const QString &name : row.fieldNames())
            columns.insert(name.toUpper(), row.value(name));
        return particularsOf(columns);
    }
    return {};
}

Particulars particularsOf(const QVariantMap &ownerRow)
{
    Particulars p;
    if (ownerRow.isEmpty())
        return p;
    const auto text = [&ownerRow](const char *name) {
        return ownerRow.value(QLatin1String(name)).toString().trimmed();
    };
    p.found = true;
    p.vhClass = int(rt::cLng(rt::val(text("VH_CLASS"))));
    p.registered = ownerRow.value(QStringLiteral("REGN_DT")).toDate();
    p.taxOpt = text("TAX_OPT");
    p.ataxOpt = text("ATAX_OPT");
    p.acFitted = text("AC_FITTED");
    p.transport = clsRegistration().isTransportVehicle(p.vhClass);
    return p;
}

bool chargedFor(const Particulars &vehicle, int purCd, const QDate &from, const QDate &to)
{
    if (!vehicle.found || vehicle.taxOpt == QLatin1String("E"))
        return false;
    if (purCd == kRoadTax)
        return true;
    const QString mode =
        counterMode(vehicle.vhClass, vehicle.transport, vehicle.registered, from, vehicle.taxOpt);
    if (purCd == kAdditionalTax) {
        if (!additionalTaxOption(vehicle.ataxOpt) || !chargesAdditionalTax(mode))
            return false;
    } else if (purCd == kSpecialTax) {
        if (!specialTaxFitted(vehicle.acFitted))
            return false;
    } else {
        return false;
    }
    const QStringList modes = slabModesFor(mode);
    if (modes.isEmpty() || !from.isValid())
        return false;
    const QDate last = to.isValid() && to >= from ? to : from;
    // The slab selection needs the class's parameters of the day and a slab
    // of the head naming the class: the counter's engine finds no tax without.
    QVariantList values{vehicle.vhClass,
                        last,
                        from,
                        vehicle.transport ? QStringLiteral(" 1") : QStringLiteral(" 2"),
                        purCd,
                        QStringLiteral("%,%1,%").arg(vehicle.vhClass),
                        last,
                        from};
    QStringList marks;
    for (const QString &m : modes) {
        marks << QStringLiteral("?");
        values << m;
    }
    return !gCnn.query(
                    QStringLiteral("SELECT 1 FROM TAX_SLAB s WHERE EXISTS (SELECT 1 FROM TAX_SLAB_VCH_PARM p "
                                   "WHERE p.VCH_CLASS = ? AND p.EFF_FM <= ? AND p.EFF_UPTO >= ?) AND "
                                   "s.VCH_TYPE = ? AND s.TAX_TYPE = ? AND s.TAX_ON_VCH LIKE ? AND "
                                   "s.DATE_FROM <= ? AND (s.DATE_TO IS NULL OR s.DATE_TO >= ?) AND "
                                   "s.TAX_MODE IN (%1) LIMIT 1")
                        .arg(marks.join(QStringLiteral(", "))),
                    values)
                .eof();
}

bool charged(const QString &regnNo, int purCd, const QDate &from, const QDate &to)
{
    const Particulars vehicle = particularsOf(regnNo);
    if (!vehicle.found || vehicle.taxOpt == QLatin1String("E"))
        return false;
    // A life-time tax paid: the counter takes nothing more of the vehicle.
    if (purCd != kRoadTax && TaxPaidUpTo::of(regnNo) == TaxPaidUpTo::lifeTime())
        return false;
    return chargedFor(vehicle, purCd, from, to);
}

QString headTitle(int purCd)
{
    QString title = TaxPaidUpTo::periodHead(purCd);
    if (!title.isEmpty())
        title[0] = title[0].toUpper();
    return title;
}

} // namespace TaxHeads
