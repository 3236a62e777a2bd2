/*
 * Judges a number in one read-only query over its register row, the receipts and the queue,
 * keeping no state between calls.
 */
#include "register/vehicle/ProvisionalNumber.h"

#include "common/PurposeCodes.h"

#include "platform/db/RegisterSql.h"

namespace ProvisionalNumber {

// False too when OWNER has no row for the number or its RCPT_NO is NULL, since no receipt
// comparison then matches.
bool standsOn(const QString &regNo)
{
    // Values bind by position: the number once, then the purpose code for each of the four
    // subqueries, so a subquery added or dropped changes this list too.
    return RegisterSql::anyRow(
        QStringLiteral(
            "SELECT o.REGN_NO FROM OWNER o WHERE o.REGN_NO = ? AND (EXISTS (SELECT 1 FROM ACCOUNT a WHERE "
            "a.A_REG_NO = o.REGN_NO AND a.PUR_CD = ? AND a.RECP_NO = o.RCPT_NO) OR EXISTS (SELECT 1 FROM "
            "OTH_OFF_PAYMENT p WHERE p.VEH_NO = o.REGN_NO AND p.PUR_CD = ? AND p.OFF_RCPT_NO = o.RCPT_NO) OR "
            "EXISTS (SELECT 1 FROM VERIFY_DTLS q WHERE q.RCPT_NO = o.RCPT_NO AND q.PUR_CD = ?)) AND NOT "
            "EXISTS (SELECT 1 FROM VERIFY_DTLS v WHERE v.REGN_NO = o.REGN_NO AND v.PUR_CD = ? AND "
            "v.VERIFIED_FLAG = 'Y')"),
        {regNo, kNewRegistration, kNewRegistration, kNewRegistration, kNewRegistration});
}

} // namespace ProvisionalNumber
