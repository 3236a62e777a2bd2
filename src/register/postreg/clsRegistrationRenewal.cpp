// clsRegistration: renewal of registration (purpose 20).
#include "common/PurposeCodes.h"
#include "register/clsRegistration.h"

#include "common/Main.h"
#include "common/globals.h"
#include "platform/db/ColumnValues.h"
#include "platform/db/RegisterSql.h"
#include "register/postreg/ServiceTexts.h"
#include "register/postreg/ServiceWriter.h"
#include "register/vehicle/TaxPaidUpTo.h"

#include "platform/runtime/Dates.h"

#include <algorithm>

using RegisterSql::dateValue;

namespace {
// Begins with a space because it is appended to a finished sentence, both at the entry and in
// renewalValidity.
const QLatin1String
    kDisposeRenewal(" A renewal fee taken for it is disposed of at \"Dispose/Reject Receipt\".");
} // namespace

// Serves both steps of a renewal. Without blnForVerification it hands the typed values to the
// entry; with it, the decision runs the function below, which works out the new validity and
// writes PVT_RE_REGN, the fitness tables and OWNER. A transport vehicle is refused at both steps,
// at the approval through renewalValidity, since its class may have changed after the entry.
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
    // Values beyond the expected count are dropped; a list that is too short has already been
    // answered above.
    const QStringList values = strRenewalOfRegistrationDtl.mid(0, ServiceTexts::kRenewalFields);
    if (!blnForVerification) {
        if (const QString refusal = renewalOfTransportRefusal(strRegNo); !refusal.isEmpty())
            return QStringLiteral("Error: ") + refusal + kDisposeRenewal;
        return ServiceWriter::enter(strRecpNo, strRegNo, kRenewal, values, strUsrName, strOpDt,
                                    blnFirstEntry);
    }

    // The decision is taken on what the clerk typed (who inspected the
    // vehicle and when); the new validity is the approval's own.
    return ServiceWriter::decide(
        strRecpNo, strRegNo, kRenewal, values, strVerifyFlag, strVerifyComments, strUsrName, strOpDt,
        [&](const QString &clerk) -> QString {
            // Worked out at the approval, not taken from the entry, so tax paid or a validity
            // changed in between counts. The refusal is tested before the first write, because the
            // day may be filled in even when there is one.
            const RenewalValidity validity = renewalValidity(strRegNo);
            if (!validity.refusal.isEmpty())
                return validity.refusal;
            // DEAL_CD takes the clerk handed over by the decision, whereas FITNESS_INFO below
            // takes strUsrName, the user of this call. The typed old validity is used only where
            // the register holds no valid date.
            ColumnValues()
                .add(QStringLiteral("STATE_CD"), gstrStateCd)
                .add(QStringLiteral("RTO_CD"), gintRtoCd)
                .add(QStringLiteral("REGN_NO"), strRegNo)
                // The validity renewed is the register's, as the approval read it.
                .add(QStringLiteral("OLD_FIT_DT"),
                     validity.renews.isValid() ? QVariant(validity.renews) : dateValue(strOldFitnessValidity))
                .add(QStringLiteral("NEW_FIT_DT"), validity.day)
                .add(QStringLiteral("INSPECTED_BY"),
                     ServiceTexts::valueOf(kRenewal, values, "PVT_RE_REGN", "INSPECTED_BY"))
                .add(QStringLiteral("INSPECTED_DT"),
                     dateValue(ServiceTexts::valueOf(kRenewal, values, "PVT_RE_REGN", "INSPECTED_DT")))
                .add(QStringLiteral("RECP_NO"), strRecpNo)
                .add(QStringLiteral("DEAL_CD"), clerk)
                .add(QStringLiteral("OP_DT"), dateValue(strOpDt))
                .insertInto(QStringLiteral("PVT_RE_REGN"));
            // Must run before the update of FITNESS_INFO below, or the history would receive the
            // new validity instead of the old. The bare column list requires FITNESS_PAST to have
            // the same columns in the same order. A vehicle without a fitness row copies nothing
            // and is not refused.
            gCnn.execute(QStringLiteral("INSERT INTO FITNESS_PAST SELECT FITNESS_INFO.* FROM FITNESS_INFO "
                                        "WHERE F_REG_NO = ?"),
                         {strRegNo});
            const bool queued = RegisterSql::anyRow(
                QStringLiteral("SELECT OWNER.REGN_NO, OWNER.FIT_DT FROM VERIFY_DTLS, OWNER "
                               "WHERE VERIFY_DTLS.RCPT_NO = ? AND VERIFY_DTLS.PUR_CD = 20 "
                               "AND OWNER.REGN_NO = VERIFY_DTLS.REGN_NO AND NOT ") +
                    ApprovalQueue::otherOfficeRowSql(QStringLiteral("VERIFY_DTLS")),
                {strRecpNo});
            // No row changed means that OWNER does not hold this number, and the renewal is then
            // answered with a refusal instead of the empty text returned at the end.
            if (gCnn.execute(QStringLiteral("UPDATE OWNER SET FIT_DT = ? WHERE REGN_NO = ?"),
                             {validity.day, strRegNo}) < 1)
                return ServiceWriter::notRegistered(strRegNo);
            // OWNER receives the new day in any case; the fitness row follows only when the
            // receipt's renewal was found in this office's queue.
            if (queued)
                gCnn.execute(QStringLiteral("UPDATE FITNESS_INFO SET FIT_VALID_TO = ?, FEE_RCPT_NO = ?, "
                                            "DEAL_CD = ?, OP_DT = ? WHERE F_REG_NO = ?"),
                             {validity.day, strRecpNo, strUsrName, dateValue(strOpDt), strRegNo});
            return {};
        },
        {0});
}

// Gives the reason without the "Error: " prefix, which both callers add. An empty answer means
// either that the vehicle is not a transport vehicle or that OWNER has no such number, so it does
// not prove that the vehicle is registered.
QString clsRegistration::renewalOfTransportRefusal(const QString &strRegNo)
{
    const db::Recordset owner =
        gCnn.query(QStringLiteral("SELECT VH_CLASS FROM OWNER WHERE REGN_NO = ?"), {strRegNo.trimmed()});
    if (!RegisterSql::hasRow(owner) || !clsRegistration().isTransportVehicle(owner.field(0).toInt()))
        return {};
    return QStringLiteral("Vehicle %1 is a transport vehicle: its validity is its fitness, renewed by its "
                          "fitness test (its FITNESS FEE at \"Fee - Registered Vehicles\"), not by a renewal "
                          "of registration.")
        .arg(strRegNo.trimmed());
}

// Fills in the validity being renewed, the new last day and, where the renewal may not go ahead, a
// refusal. The tests run in order: transport class, open balance, life-time tax, tax paid ahead,
// exemption. The first that settles the matter returns, and a vehicle that passes none of the last
// three is refused for its tax.
clsRegistration::RenewalValidity clsRegistration::renewalValidity(const QString &strRegNo) const
{
    const QDate today = Main::serverDate();
    const db::Recordset owner =
        gCnn.query(QStringLiteral("SELECT FIT_DT, TAX_OPT FROM OWNER WHERE REGN_NO = ?"), {strRegNo});
    const bool registered = RegisterSql::hasRow(owner);
    RenewalValidity validity;
    // A renewal renews a registration that runs by itself: a transport
    // vehicle's runs with its fitness.
    if (const QString refusal = renewalOfTransportRefusal(strRegNo); !refusal.isEmpty()) {
        validity.refusal = QStringLiteral("Error: ") + refusal + kDisposeRenewal;
        return validity;
    }
    validity.renews = registered ? owner.field(QStringLiteral("FIT_DT")).toDate() : QDate();
    // A renewal grants its own term from the validity it renews, so that an
    // owner renewing ahead of time loses none of it; a validity run out
    // counts from the day of the renewal.
    const QDate from = validity.renews.isValid() && validity.renews > today ? validity.renews : today;
    // With a term of, say, 5 years, a validity with 30 days left gives a day 5 years after those
    // 30 days; one that ended last week, ends today or is missing gives 5 years from today.
    validity.day = from.addYears(kRenewalTermYears);
    // An open balance is owed whatever the vehicle paid since.
    if (const QString refusal = TaxPaidUpTo::openBalanceRefusal(strRegNo, today, QStringLiteral("renewal"));
        !refusal.isEmpty()) {
        validity.refusal = refusal;
        return validity;
    }
    const QDate paidUpto = TaxPaidUpTo::of(strRegNo);
    // Tested before the comparison below, so that the day standing for life-time tax never enters
    // the maximum and becomes the validity itself.
    if (paidUpto == TaxPaidUpTo::lifeTime())
        return validity;
    // An invalid day, meaning no period is cleared, sorts before every valid date in Qt and so
    // falls through to the exemption test.
    if (paidUpto > today) {
        // Tax paid beyond the term extends the validity: a term ending in 5 years with tax paid
        // for 6 gives 6 years, while tax paid for 2 leaves the 5.
        validity.day = std::max(validity.day, paidUpto);
        return validity;
    }
    // A vehicle exempted from road tax by its tax option owes none, whatever
    // it paid; one whose exemptions cover every day it owes since its tax
    // was paid (never cleared: since its first tax day) owes none today. One
    // paid up to today alone still waits for its tax.
    if (registered && (owner.text(QStringLiteral("TAX_OPT")) == QLatin1String("E") ||
                       (paidUpto != today && !TaxPaidUpTo::owesOn(strRegNo, today))))
        return validity;
    const QString vehicle = strRegNo.trimmed();
    // Reached also when the tax is paid up to today exactly, unless the tax option exempts the
    // vehicle; the first wording then names today.
    validity.refusal =
        paidUpto.isValid()
            ? QStringLiteral("Error: The road tax of vehicle %1 is cleared only up to %2: collect its tax "
                             "before the renewal is approved.")
                  .arg(vehicle, rt::formatDate(paidUpto))
            : QStringLiteral("Error: The road tax of vehicle %1 is not cleared for any period: collect its "
                             "tax before the renewal is approved.")
                  .arg(vehicle);
    return validity;
}

// By vehicle, its renewals come in the order of the validities they replaced; by receipt, no order
// is set. The receipt is ignored when a vehicle number is given.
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
    // The condition on VERIFY_DTLS.PUR_CD drops renewals without a matching queue row, so the
    // outer join returns matched pairs only.
    if (!strRegnNo.isEmpty())
        return Main::openRecordset(
            QStringLiteral(
                "SELECT PVT_RE_REGN.*, VERIFY_DTLS.* FROM PVT_RE_REGN LEFT OUTER JOIN VERIFY_DTLS "
                "ON PVT_RE_REGN.REGN_NO = VERIFY_DTLS.REGN_NO "
                "AND PVT_RE_REGN.RECP_NO = VERIFY_DTLS.RCPT_NO "
                "WHERE PVT_RE_REGN.RECP_NO = ? AND PVT_RE_REGN.REGN_NO = ? AND VERIFY_DTLS.PUR_CD = ?"),
            {strRecpNo, strRegnNo, intPurCd});
    // Without a vehicle number, the undecided queue rows of the receipt are returned, a null flag
    // counting as undecided. Both purpose conditions must hold, so an intPurCd other than 20 finds
    // nothing.
    return Main::openRecordset(QStringLiteral("SELECT * FROM VERIFY_DTLS WHERE (VERIFIED_FLAG = 'N' OR "
                                              "VERIFIED_FLAG IS NULL) AND RCPT_NO = ? AND PUR_CD = 20 "
                                              "AND PUR_CD = ? AND NOT ") +
                                   ApprovalQueue::otherOfficeRowSql(QStringLiteral("VERIFY_DTLS")),
                               {strRecpNo, intPurCd});
}
