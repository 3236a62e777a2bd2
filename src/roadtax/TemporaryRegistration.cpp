/*
 * Reads a vehicle's standing from the database and turns it into the counter's refusal text. The
 * two steps meet only in the struct, so the judgement runs no query of its own.
 */
#include "roadtax/TemporaryRegistration.h"
#include "common/CodeRules.h"

#include "common/Main.h"
#include "register/vehicle/ProvisionalNumber.h"

namespace roadtax {

namespace {

constexpr qint64 kBareChassisPayments = 3;

} // namespace

TemporaryRegistration temporaryRegistration(const QString &regNo)
{
    TemporaryRegistration vehicle;
    // A receipt with several rows counts once. The aggregate yields one row even for a number
    // without payments, so field(0) is read without testing eof().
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
    // The register tells it, as it tells the fee counter.
    vehicle.provisional = ProvisionalNumber::standsOn(regNo);
    return vehicle;
}

QString temporaryRegistrationRefusal(const TemporaryRegistration &vehicle)
{
    if (!vehicle.provisional || vehicle.payments == 0)
        return {};
    if (!vehicle.bareChassis)
        return QStringLiteral("Tax is applicable with Bare Chassis body type only");
    // The count holds receipts already paid: at 2 a third payment still passes, at 3 the next is
    // refused.
    if (vehicle.payments >= kBareChassisPayments)
        return QStringLiteral("Max. 3 times are allowed.");
    return {};
}

} // namespace roadtax
