// clsRegistration: the validity a new registration gives a vehicle.
#include "register/clsRegistration.h"

#include "common/globals.h"

#include "platform/db/RegisterSql.h"
#include "platform/runtime/Dates.h"

QDate clsRegistration::registrationValidity(const QDate &registered, const QString &regnType, int vhClass)
{
    int months = 180;
    if (regnType.trimmed().toUpper() == QLatin1String("A"))
        months = vhClass < 51 ? 60 : 12;
    return rt::addMonths(registered, months).addDays(-1);
}

QDate clsRegistration::newVehicleValidity(const QDate &feeDay, const QDate &registered,
                                          const QString &regnType, int vhClass) const
{
    // A transport vehicle's validity is its fitness, tested by the month;
    // any other vehicle's runs with its registration.
    if (isTransportVehicle(vhClass))
        return newVehicleFitnessValidity(feeDay);
    return registrationValidity(registered, regnType, vhClass);
}

std::optional<QDate> clsRegistration::registrationValidityOf(const QString &number,
                                                             const QDate &registered) const
{
    const db::Recordset owner =
        gCnn.query(QStringLiteral("SELECT REGN_TYPE, VH_CLASS FROM OWNER WHERE REGN_NO = ?"), {number});
    if (!RegisterSql::hasRow(owner))
        return std::nullopt;
    const int vhClass = owner.field(QStringLiteral("VH_CLASS")).toInt();
    if (isTransportVehicle(vhClass))
        return std::nullopt;
    return registrationValidity(registered, owner.text(QStringLiteral("REGN_TYPE")), vhClass);
}
