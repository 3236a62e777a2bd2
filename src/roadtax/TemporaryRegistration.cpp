#include "roadtax/TemporaryRegistration.h"
#include "common/CodeRules.h"
#include "common/PurposeCodes.h"

#include "common/Main.h"

#include "platform/db/RegisterSql.h"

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
    // The register tells it: the receipt its row names as the one that
    // registered it (RCPT_NO) is the fee of a new registration here (a fee
    // of this office, one paid elsewhere, or the registration's queue row
    // under that receipt), and no approval of a new registration stands
    // under the vehicle's number (the approval renames its queue row with
    // the vehicle). A row entered from the backlog names no such receipt
    // ("BACKLOG"): a fee of its first registration on record beside it does
    // not make it provisional.
    vehicle.provisional = RegisterSql::anyRow(
        QStringLiteral(
            "SELECT o.REGN_NO FROM OWNER o WHERE o.REGN_NO = ? AND (EXISTS (SELECT 1 FROM ACCOUNT a WHERE "
            "a.A_REG_NO = o.REGN_NO AND a.PUR_CD = ? AND a.RECP_NO = o.RCPT_NO) OR EXISTS (SELECT 1 FROM "
            "OTH_OFF_PAYMENT p WHERE p.VEH_NO = o.REGN_NO AND p.PUR_CD = ? AND p.OFF_RCPT_NO = o.RCPT_NO) OR "
            "EXISTS (SELECT 1 FROM VERIFY_DTLS q WHERE q.RCPT_NO = o.RCPT_NO AND q.PUR_CD = ?)) AND NOT "
            "EXISTS (SELECT 1 FROM VERIFY_DTLS v WHERE v.REGN_NO = o.REGN_NO AND v.PUR_CD = ? AND "
            "v.VERIFIED_FLAG = 'Y')"),
        {regNo, kNewRegistration, kNewRegistration, kNewRegistration, kNewRegistration});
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
