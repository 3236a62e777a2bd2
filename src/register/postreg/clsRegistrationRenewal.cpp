// clsRegistration: renewal of registration (purpose 20).
#include "register/clsRegistration.h"

#include "common/Main.h"
#include "common/globals.h"
#include "platform/db/ColumnValues.h"
#include "platform/db/RegisterSql.h"
#include "register/postreg/ServiceTexts.h"
#include "register/postreg/ServiceWriter.h"

using RegisterSql::dateValue;

namespace {
constexpr int kRenewal = 20;
} // namespace

QString clsRegistration::UpdateRenewalOfRegistration(const QString &strRecpNo, const QString &strRegNo,
                                                     const QStringList &strRenewalOfRegistrationDtl,
                                                     const QString &strOldFitnessValidity,
                                                     const QString &strUsrName, const QString &strOpDt,
                                                     bool blnForVerification, const QString &strVerifyFlag,
                                                     const QString &strVerifyComments,
                                                     bool blnFirstEntry) const
{
    if (const QString missing =
            ServiceTexts::tooFew(strRenewalOfRegistrationDtl, ServiceTexts::kRenewalFields);
        !missing.isEmpty())
        return missing;
    const QStringList values = strRenewalOfRegistrationDtl.mid(0, ServiceTexts::kRenewalFields);
    if (!blnForVerification)
        return ServiceWriter::enter(strRecpNo, strRegNo, kRenewal, values, strUsrName, strOpDt,
                                    blnFirstEntry);

    // The approval sets the new fitness validity itself, thirty days from the
    // server's day; the decision is taken on what the clerk typed (who
    // inspected the vehicle and when).
    const QDate newValidity = Main::serverDate().addDays(30);
    return ServiceWriter::decide(
        strRecpNo, strRegNo, kRenewal, values, strVerifyFlag, strVerifyComments, strUsrName, strOpDt,
        [&](const QString &clerk) -> QString {
            ColumnValues()
                .add(QStringLiteral("STATE_CD"), gstrStateCd)
                .add(QStringLiteral("RTO_CD"), gintRtoCd)
                .add(QStringLiteral("REGN_NO"), strRegNo)
                .add(QStringLiteral("OLD_FIT_DT"), dateValue(strOldFitnessValidity))
                .add(QStringLiteral("NEW_FIT_DT"), newValidity)
                .add(QStringLiteral("INSPECTED_BY"), values[1])
                .add(QStringLiteral("INSPECTED_DT"), dateValue(values[2]))
                .add(QStringLiteral("RECP_NO"), strRecpNo)
                .add(QStringLiteral("DEAL_CD"), clerk)
                .add(QStringLiteral("OP_DT"), dateValue(strOpDt))
                .insertInto(QStringLiteral("PVT_RE_REGN"));
            gCnn.execute(QStringLiteral("INSERT INTO FITNESS_PAST SELECT FITNESS_INFO.* FROM FITNESS_INFO "
                                        "WHERE F_REG_NO = ?"),
                         {strRegNo});
            // The register takes the date up to which the tax is cleared; a
            // vehicle without any clearance cannot be renewed.
            const db::Recordset clearance = gCnn.query(
                QStringLiteral("SELECT MAX(CLEAR_TO) AS CLTO FROM TAX_CLEAR WHERE REGN_NO = ?"), {strRegNo});
            const QDate validity = RegisterSql::hasRow(clearance) ? clearance.field(0).toDate() : QDate();
            if (!validity.isValid())
                return QStringLiteral("Error: The tax of vehicle %1 is not cleared for any period.")
                    .arg(strRegNo.trimmed());
            const bool queued = RegisterSql::anyRow(
                QStringLiteral("SELECT OWNER.REGN_NO, OWNER.FIT_DT FROM VERIFY_DTLS, OWNER "
                               "WHERE VERIFY_DTLS.RCPT_NO = ? AND VERIFY_DTLS.PUR_CD = 20 "
                               "AND OWNER.REGN_NO = VERIFY_DTLS.REGN_NO"),
                {strRecpNo});
            if (gCnn.execute(QStringLiteral("UPDATE OWNER SET FIT_DT = ? WHERE REGN_NO = ?"),
                             {validity, strRegNo}) < 1)
                return ServiceWriter::notRegistered(strRegNo);
            if (queued)
                gCnn.execute(QStringLiteral("UPDATE FITNESS_INFO SET FIT_VALID_TO = ?, FEE_RCPT_NO = ?, "
                                            "DEAL_CD = ?, OP_DT = ? WHERE F_REG_NO = ?"),
                             {validity, strRecpNo, strUsrName, dateValue(strOpDt), strRegNo});
            return {};
        },
        {0});
}

db::Recordset clsRegistration::getReRegnDtls(const QString &strRegnNo, const QString &strRcptNo) const
{
    if (!strRegnNo.isEmpty())
        return Main::openRecordset(
            QStringLiteral("SELECT * FROM PVT_RE_REGN WHERE REGN_NO = ? ORDER BY OLD_FIT_DT"), {strRegnNo});
    return Main::openRecordset(QStringLiteral("SELECT * FROM PVT_RE_REGN WHERE RECP_NO = ?"), {strRcptNo});
}

db::Recordset clsRegistration::chkReRegnVerify(const QString &strRecpNo, const QString &strRegnNo,
                                               int intPurCd) const
{
    if (!strRegnNo.isEmpty())
        return Main::openRecordset(
            QStringLiteral(
                "SELECT PVT_RE_REGN.*, VERIFY_DTLS.* FROM PVT_RE_REGN LEFT OUTER JOIN VERIFY_DTLS "
                "ON PVT_RE_REGN.REGN_NO = VERIFY_DTLS.REGN_NO "
                "AND PVT_RE_REGN.RECP_NO = VERIFY_DTLS.RCPT_NO "
                "WHERE PVT_RE_REGN.RECP_NO = ? AND PVT_RE_REGN.REGN_NO = ? AND VERIFY_DTLS.PUR_CD = ?"),
            {strRecpNo, strRegnNo, intPurCd});
    return Main::openRecordset(QStringLiteral("SELECT * FROM VERIFY_DTLS WHERE (VERIFIED_FLAG = 'N' OR "
                                              "VERIFIED_FLAG IS NULL) AND RCPT_NO = ? AND PUR_CD = 20 "
                                              "AND PUR_CD = ?"),
                               {strRecpNo, intPurCd});
}
