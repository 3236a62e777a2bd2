#include "roadtax/TemporaryRegistration.h"
#include "common/CodeRules.h"
#include "common/PurposeCodes.h"

#include "common/Main.h"

namespace roadtax {

namespace {

constexpr qint64 kBareChassisPayments = 3;

} // namespace

TemporaryRegistration temporaryRegistration(const QString &regNo)
{
    TemporaryRegistration vehicle;
    vehicle.payments =
        Main::openRecordset(QStringLiteral("SELECT COUNT(DISTINCT RECP_NO) FROM RD_TAX WHERE R_REG_NO = ?"),
                            {regNo})
            .field(0)
            .toLongLong();
    // A vehicle that never paid is refused nothing: the rest is not read.
    if (vehicle.payments == 0)
        return vehicle;
    vehicle.bareChassis =
        !Main::openRecordset(QStringLiteral("SELECT BODY_TP FROM OWNER WHERE REGN_NO = ? AND BODY_TP = ?"),
                             {regNo, CodeRules::kBareChassis.codes.value(0)})
             .eof();
    // A new registration of this office: its fee, its payment at another
    // office or its queue row stands under the number. The approval renames
    // them all to the allotted number together with its approved queue row.
    const db::Recordset registration = Main::openRecordset(
        QStringLiteral("SELECT (SELECT COUNT(*) FROM VERIFY_DTLS WHERE REGN_NO = ? AND PUR_CD = ? AND "
                       "VERIFIED_FLAG = 'Y'), "
                       "(SELECT COUNT(*) FROM VERIFY_DTLS WHERE REGN_NO = ? AND PUR_CD = ?) + "
                       "(SELECT COUNT(*) FROM ACCOUNT WHERE A_REG_NO = ? AND PUR_CD = ?) + "
                       "(SELECT COUNT(*) FROM OTH_OFF_PAYMENT WHERE VEH_NO = ? AND PUR_CD = ?)"),
        {regNo, kNewRegistration, regNo, kNewRegistration, regNo, kNewRegistration, regNo, kNewRegistration});
    vehicle.provisional = registration.field(0).toLongLong() == 0 && registration.field(1).toLongLong() > 0;
    return vehicle;
}

QString temporaryRegistrationRefusal(const TemporaryRegistration &vehicle)
{
    if (!vehicle.provisional || vehicle.payments == 0)
        return {};
    if (!vehicle.bareChassis)
        return QStringLiteral("Tax is applicable with Bare Chassis body type only");
    if (vehicle.payments >= kBareChassisPayments)
        return QStringLiteral("Max. 3 times are allowed.");
    return {};
}

} // namespace roadtax
