#include "register/vehicle/TaxHeads.h"

#include "register/RegisterServices.h"

#include "common/globals.h"
#include "register/clsRegistration.h"
#include "register/vehicle/TaxPaidUpTo.h"

#include "platform/db/Connection.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

#include <QHash>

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

namespace {

// The particulars as a row's columns give them, each read by name.
template <typename Column> Particulars particularsFrom(const Column &column)
{
    const auto text = [&column](const char *name) { return column(name).toString().trimmed(); };
    Particulars p;
    p.found = true;
    p.vhClass = int(rt::cLng(rt::val(text("VH_CLASS"))));
    p.registered = column("REGN_DT").toDate();
    p.taxOpt = text("TAX_OPT");
    p.ataxOpt = text("ATAX_OPT");
    p.acFitted = text("AC_FITTED");
    return p;
}

} // namespace

Particulars particularsOf(const QVariantMap &ownerRow)
{
    if (ownerRow.isEmpty())
        return {};
    Particulars p =
        particularsFrom([&ownerRow](const char *name) { return ownerRow.value(QLatin1String(name)); });
    p.row = ownerRow;
    p.transport = clsRegistration().isTransportVehicle(p.vhClass);
    return p;
}

QStringList columnsRead()
{
    QStringList read;
    particularsFrom([&read](const char *name) {
        read << QLatin1String(name);
        return QVariant();
    });
    return read;
}

namespace {

// How the counter charges a head of the vehicle from `from`: not at all
// (empty), in a mode of its slab, or "?" while a list the counter has the
// cashier choose (a criterion the register leaves unsaid) is unchosen.
QString taxHeadsChargedAs(const Particulars &vehicle, int purCd, const QDate &from, const QDate &to)
{
    if (!vehicle.found || vehicle.taxOpt == QLatin1String("E"))
        return {};
    if (purCd == kRoadTax)
        return QStringLiteral("R");
    const QString mode =
        counterMode(vehicle.vhClass, vehicle.transport, vehicle.registered, from, vehicle.taxOpt);
    if (purCd == kAdditionalTax) {
        if (!additionalTaxOption(vehicle.ataxOpt) || !chargesAdditionalTax(mode))
            return {};
    } else if (purCd == kSpecialTax) {
        if (!specialTaxFitted(vehicle.acFitted))
            return {};
    } else {
        return {};
    }
    const QStringList modes = slabModesFor(mode);
    if (modes.isEmpty() || !from.isValid())
        return {};
    // The engine's own slab selection, for the vehicle as its row stands:
    // the counter asks the head from `from`, and the engine charges nothing
    // of a range whose first day no slab of the head covers (its class's
    // parameters, its criteria, the slab's dates), nor from a slab of a mode
    // it charges nothing for the counter's mode.
    const QString slabMode = RegisterServices::headSlabMode(vehicle.row, vehicle.vhClass, vehicle.transport,
                                                            purCd, mode, from, to);
    // A slab found that the counter cannot read: it does not ask 0.
    if (slabMode == QLatin1String("?"))
        return slabMode;
    return !slabMode.isEmpty() && modes.contains(slabMode) ? slabMode : QString();
}

} // namespace

bool chargedFor(const Particulars &vehicle, int purCd, const QDate &from, const QDate &to)
{
    return !taxHeadsChargedAs(vehicle, purCd, from, to).isEmpty();
}

bool chargedUntilChosen(const QString &regnNo, int purCd, const QDate &from, const QDate &to)
{
    const Particulars vehicle = particularsOf(regnNo);
    if (!vehicle.found || (purCd != kRoadTax && TaxPaidUpTo::of(regnNo) == TaxPaidUpTo::lifeTime()))
        return false;
    // Only the fuel and the ownership type are kept by the register.
    const auto unsaid = [&vehicle](const char *column) {
        const QString code = vehicle.row.value(QLatin1String(column)).toString().trimmed();
        return code.isEmpty() || code == QLatin1String("0");
    };
    if (!unsaid("FUEL") && !unsaid("OWNER_CD"))
        return false;
    return taxHeadsChargedAs(vehicle, purCd, from, to) == QLatin1String("?");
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

bool takenAtTaxCounter(int purCd)
{
    return kCounterHeads.contains(purCd);
}

QString feeCounterRefusal(int purCd, const QString &head)
{
    if (!takenAtTaxCounter(purCd))
        return {};
    return QStringLiteral(
               "%1 is taken at the road tax counter, Tax > \"Road Tax - Collection\": it asks the "
               "vehicle each period of the tax it owes, at the tax's price and with its fine, and "
               "clears it, and asks none where the vehicle owes none. Nothing is taken for it here.")
        .arg(head.trimmed());
}

QString modeName(const QString &mode)
{
    static const QHash<QString, QString> names{{QStringLiteral("L"), QStringLiteral("Life Time")},
                                               {QStringLiteral("O"), QStringLiteral("One Time")},
                                               {QStringLiteral("Y"), QStringLiteral("Yearly")},
                                               {QStringLiteral("H"), QStringLiteral("Half Yearly")},
                                               {QStringLiteral("Q"), QStringLiteral("Quarterly")},
                                               {QStringLiteral("M"), QStringLiteral("Monthly")},
                                               {QStringLiteral("E"), QStringLiteral("Exempted")}};
    return names.value(mode, mode);
}

QString headTitle(int purCd)
{
    QString title = TaxPaidUpTo::periodHead(purCd);
    if (!title.isEmpty())
        title[0] = title[0].toUpper();
    return title;
}

} // namespace TaxHeads
