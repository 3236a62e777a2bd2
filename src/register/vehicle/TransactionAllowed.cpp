/*
 * Judges whether a transaction on a vehicle may go on and, where it may not, composes the message
 * that says why. Each gate asks one check and turns a hit into a reason with the screen that lifts
 * it; the reasons are gathered in a list and wrapped into one refusal, and an empty list means
 * allowed. Tax reasons take their way out from TaxPaidUpTo, so the text follows the same reading
 * of tax paid as the rest of the program. A separate table keyed by purpose code tells which steps
 * of a service wait for the tax, and the fitted-set fees and the closed cash counter are judged on
 * their own, outside the list.
 */
#include "register/vehicle/TransactionAllowed.h"

#include "common/Main.h"
#include "common/globals.h"
#include "register/clsRegistration.h"
#include "register/queue/ApprovalQueue.h"
#include "register/vehicle/TaxPaidUpTo.h"
#include "register/vehicle/clsCheck.h"

#include "platform/runtime/Dates.h"

#include <utility>

namespace Main {

namespace {
const QString kBreak = QStringLiteral("\r\n");
} // namespace

// Failing gates do not stop the run: each adds its reason, so the user learns of every obstacle in
// one message.
GateAnswer chkTransactionAllowed(const QString &strRegnNo, const clsCheck &objCheck, bool blnFitness,
                                 bool blnNOC, bool, bool blnInsurance, bool blnSurrender, bool blnCancel,
                                 bool blnTax)
{
    // One look at the server's clock serves every dated gate.
    const QString today = getServerDate();
    QStringList reasons;
    // The order of these pairs, not that of the parameters, is the order the reasons appear in. A
    // gate whose flag is off is never asked, so its check does not run.
    for (const auto &[on, gate] :
         {std::pair{blnNOC, Gate::Noc}, std::pair{blnTax, Gate::Tax}, std::pair{blnFitness, Gate::Fitness},
          std::pair{blnSurrender, Gate::Surrender}, std::pair{blnCancel, Gate::Cancel},
          std::pair{blnInsurance, Gate::Insurance}})
        if (const QString reason = on ? gateReason(gate, objCheck, strRegnNo, today) : QString();
            !reason.isEmpty())
            reasons << reason;
    // The black list has no flag and no Gate value, so it is asked here for every vehicle and its
    // reason comes last. Its text opens with its own break and tab because it spans several lines.
    const QString blackList = objCheck.chkBlackList(strRegnNo);
    if (!blackList.isEmpty())
        reasons << QString() + kBreak + QLatin1Char('\t') +
                       QStringLiteral(" The Vehicle is Black Listed Due To: ") + kBreak + QLatin1Char('\t') +
                       blackList + kBreak + QLatin1Char('\t') +
                       QStringLiteral(
                           " Once the action taken on each complaint is recorded at Registration > "
                           "Administration > \"Black Listed Vehicles\", the transaction goes on");
    return refusedFor(strRegnNo, reasons);
}

// The one place the refusal's frame is built, shared by the full run of gates and by callers that
// hold a single reason.
GateAnswer refusedFor(const QString &strRegnNo, const QStringList &reasons)
{
    if (reasons.isEmpty())
        return {};
    QString lines;
    // The break and tab after each reason indent the next one; the first gets its tab from the
    // frame below. Reasons A and B give tab A, break, tab B, break, tab, so the message ends with
    // an empty indented line.
    for (const QString &reason : reasons)
        lines += reason + kBreak + QLatin1Char('\t');
    return GateAnswer::refused(QStringLiteral("Further Transaction Not Allowed") + kBreak +
                               QStringLiteral("For Vehicle : ") + strRegnNo + kBreak +
                               QStringLiteral("Due To Following Reason(s):") + kBreak + kBreak +
                               QLatin1Char('\t') + lines);
}

namespace {

// The day the vehicle's registration or fitness ran out and the road that
// renews it: a transport vehicle's test, another vehicle's renewal.
QString unfitRoad(const QString &regnNo)
{
    const db::Recordset owner =
        gCnn.query(QStringLiteral("SELECT VH_CLASS, FIT_DT FROM OWNER WHERE REGN_NO = ?"), {regnNo});
    // Without a register row there is no date and no class to choose a road by, so only the gate's
    // own words are told.
    if (owner.isEmpty())
        return {};
    // FIT_DT serves both kinds of vehicle: it is told as the end of the fitness for a transport
    // vehicle and as the end of the registration for any other.
    const QString ended = rt::formatDate(owner.field(QStringLiteral("FIT_DT")).toDate());
    if (clsRegistration().isTransportVehicle(owner.field(QStringLiteral("VH_CLASS")).toInt()))
        return QStringLiteral(
                   "its fitness ran out on %1; its fitness fee is taken at Fee > \"Fee - Registered "
                   "Vehicles\", its test entered at Fitness/Inspection > \"Transport - Fitness Data "
                   "Entry\" and approved at Approval > \"Registration/Tax/Fitness\", and the "
                   "transaction then goes on")
            .arg(ended);
    return QStringLiteral(
               "its registration ran out on %1; its renewal fee is taken at Fee > \"Fee - Registered "
               "Vehicles\", the renewal entered at Registration > \"Transaction Data Entry(New)\" "
               "and approved at Approval > \"Registration/Tax/Fitness\", and the transaction then "
               "goes on")
        .arg(ended);
}

QString insuredUpto(const QString &regnNo)
{
    // A vehicle may have several covers, and the latest end is the one told. MAX without grouping
    // yields a row even when nothing matches, so a vehicle with no cover gives a NULL date, not an
    // empty result.
    const db::Recordset rs =
        gCnn.query(QStringLiteral("SELECT MAX(INS_TO) FROM VEHINS WHERE REGN_NO = ?"), {regnNo});
    return rs.isEmpty() ? QString() : rt::formatDate(rs.field(0).toDate());
}

} // namespace

// Mind the sense of the checks: those for the NOC, fitness, surrender, cancellation and insurance
// answer true when the vehicle is stopped, while chkTaxClear, asked through taxNotClearReason,
// answers true when it may pass. The date matters to the tax and fitness gates alone.
QString gateReason(Gate gate, const clsCheck &objCheck, const QString &strRegnNo, const QString &strDate)
{
    // The number trimmed for the NOC, the tax and the fitness, as given for the others.
    const QString trimmed = strRegnNo.trimmed();
    switch (gate) {
    case Gate::Noc:
        if (!objCheck.chkNOC(trimmed))
            return {};
        return QStringLiteral(" Has a NOC issued: its register left this office with the NOC, for the state "
                              "it moves to, and no transaction of it is taken here (no screen of this "
                              "program cancels a NOC)");
    case Gate::Tax:
        return taxNotClearReason(objCheck, trimmed, strDate);
    case Gate::Fitness:
        if (!objCheck.chkFitnessValidity(trimmed, strDate))
            return {};
        return QStringLiteral(" Is not fit (Either Renewal the Registration or Fitness First): ") +
               unfitRoad(trimmed);
    case Gate::Surrender:
        if (!objCheck.chkRCSurrendered(strRegnNo))
            return {};
        return QStringLiteral(" Is Surrendered: once the fee of its release is taken at Fee > \"Fee - "
                              "Registered Vehicles\" and its certificate released at Registration > "
                              "\"Cancellation of RC\" (Release RC), the transaction goes on");
    case Gate::Cancel:
        if (!objCheck.chkRCCancelled(strRegnNo))
            return {};
        return QStringLiteral(
            " RC Cancelled: its certificate is cancelled for good, and no transaction of it "
            "is taken");
    case Gate::Insurance:
        if (!objCheck.chkVehicleInsurance(strRegnNo))
            return {};
        return QStringLiteral(" Insurance expired: its cover ended on %1; once the new cover is recorded at "
                              "Registration > Administration > \"Update Insurance\", the transaction goes on")
            .arg(insuredUpto(strRegnNo));
    }
    return {};
}

QString leftWithNocRefusal(const QString &strRegnNo)
{
    // An empty date will do, since the NOC gate reads none. Passing another gate here would need a
    // real day.
    const QString reason = gateReason(Gate::Noc, clsCheck(), strRegnNo, {});
    return reason.isEmpty() ? QString() : refusedFor(strRegnNo.trimmed(), {reason}).message;
}

// The braces fill TaxWaits by position: screen, entry refused, approval refused, what goes on,
// certificate. The two flags are both bool, so swapping them would compile and tell the user the
// wrong step.
TaxWaits taxWaits(int purCd, const QString &strRegnNo)
{
    const QString entry = QStringLiteral("Registration > \"Transaction Data Entry(New)\"");
    const QString duplicate = QStringLiteral("Registration > \"Duplicate Certificates (RC/Tax Card)\"");
    const QString rc =
        QStringLiteral("certificate of registration (Print > \"Certificates\" > \"R.C. /Tax Card\")");
    switch (purCd) {
    case 19: // a new registration: only its approval waits
        return {entry, false, true, {}, rc};
    case 20: // renewal
    case 39: // transfer of ownership
    case 49: // conversion
    case 50: // hypothecation added
    case 51: // hypothecation ended
    case 54: // change of address
    case 55: // alteration
    case 74: // transfer to a financier
    case 88: // a paper certificate made a smart card
        return {entry, true, true, {}, rc};
    case 1: // NOC: its own certificate is printed without the gate
        return {entry, true, true, {}, {}};
    case 29: // duplicate certificate of registration
        return {duplicate, true, true, {}, rc};
    case 72: // duplicate tax card
        return {duplicate,
                true,
                true,
                {},
                QStringLiteral("tax card (Print > \"Certificates\" > \"R.C. /Tax Card\")")};
    // Surrender and release wait at their entry alone: no approval and no certificate is named for
    // them.
    case 65: // surrender
    case 66: // release
        return {QStringLiteral("Registration > \"Cancellation of RC\""), true, false, {}, {}};
    case 0: { // fitness: the test is entered and decided, its certificate waits
        // The officer's list holds the test of a vehicle whose road tax was
        // never collected, not that of one merely behind with it.
        const bool held = !strRegnNo.trimmed().isEmpty() && ApprovalQueue::heldForTax(strRegnNo.trimmed());
        const QString entered =
            QStringLiteral("its test is entered at Fitness/Inspection > \"Transport - Fitness "
                           "Data Entry\"");
        return {QStringLiteral("Fitness/Inspection > \"Transport - Fitness Data Entry\""), false, held,
                held
                    ? entered +
                          QStringLiteral(" all the same, but the officer decides it at Approval > "
                                         "\"Registration/Tax/Fitness\" only once the road tax is collected")
                    : entered + QStringLiteral(" and decided by the officer at Approval > \"Registration/Tax/"
                                               "Fitness\" all the same"),
                QStringLiteral("fitness certificate (Print > \"Certificates\" > \"Fitness Ceritficate\")")};
    }
    // A purpose not listed gets an empty answer, whose any() is false, and taxWaitText then leaves
    // its head out.
    default:
        return {};
    }
}

QString taxWaitText(const QList<std::pair<int, QString>> &heads, const QString &strRegnNo)
{
    QStringList told;
    for (const auto &[purCd, head] : heads) {
        const TaxWaits waits = taxWaits(purCd, strRegnNo);
        if (!waits.any())
            continue;
        // A service's own wording wins over the flags; the sentences below are built only when it
        // has none. Purpose 65, with entry alone, reads "it is refused at" its screen; purpose 19,
        // with approval alone, "it is entered at" its screen, "and its approval refused".
        QString what = waits.goesOn;
        if (what.isEmpty() && waits.entry && waits.approval)
            what = QStringLiteral("its entry at %1 and the approval of it are refused").arg(waits.screen);
        else if (what.isEmpty() && waits.entry)
            what = QStringLiteral("it is refused at %1").arg(waits.screen);
        else if (what.isEmpty() && waits.approval)
            what = QStringLiteral("it is entered at %1, and its approval refused").arg(waits.screen);
        // The joining word follows from what came before: "and" continues a refusal, "but" sets
        // the certificate against a service that otherwise goes on, as for a fitness test the
        // officer may decide.
        if (!waits.certificate.isEmpty())
            what += (waits.entry || waits.approval ? QStringLiteral(", and no %1 is printed")
                                                   : QStringLiteral(", but no %1 is printed"))
                        .arg(waits.certificate);
        // Both texts go in with one call, so a percent sign in a head's name is not taken for a
        // placeholder.
        told << QStringLiteral("%1: %2.").arg(head.trimmed(), what);
    }
    return told.join(QLatin1Char(' '));
}

QString taxNotClearReason(const clsCheck &objCheck, const QString &strRegnNo, const QString &strDate)
{
    if (objCheck.chkTaxClear(strRegnNo.trimmed(), strDate))
        return {};
    // The refusal rests on the check alone. When no road can be told, the reason still stands as
    // the bare words.
    return QStringLiteral(" Tax is not clear") + taxRoad(strRegnNo, strDate);
}

QString taxRoad(const QString &strRegnNo, const QString &strDate)
{
    // A date text that cannot be parsed gives no road instead of one reckoned from a wrong day.
    const std::optional<QDate> day = rt::parseDate(strDate);
    const QString road = day ? TaxPaidUpTo::owedRoad(strRegnNo.trimmed(), *day) : QString();
    // The colon is added only with a road, so a caller can append the result to its sentence
    // unconditionally.
    return road.isEmpty() ? QString() : QStringLiteral(": ") + road;
}

GateAnswer chkAudioVideoFee(const QString &strRegnNo, int intPurCd)
{
    // No number names no vehicle, so nothing is owed. Asked for an empty
    // number, the owner reader answers the whole register, and the check
    // would judge the first vehicle it happened to hold.
    if (strRegnNo.isEmpty())
        return {};
    const clsRegistration registration;
    const db::Recordset owner = registration.getAllOwnerDetails(strRegnNo, QString(), false);
    if (owner.isEmpty())
        return {};

    struct FittedSet
    {
        int purpose;
        const char *column;
        const char *expired;
        const char *unpaid;
    };
    static constexpr FittedSet sets[] = {
        {81, "AUDIO_FITTED", "- Audio Fee Validity Expired on ",
         "- Audio Attached but Audio Fee has not been paid yet. You have to select Audio Fee Also."},
        {82, "VIDEO_FITTED", "- Video Fee Validity Expired on ",
         "- Video Attached but Video Fee has not been paid yet. You have to select Video Fee Also."},
    };
    QString lines;
    for (const FittedSet &set : sets) {
        // Purpose 81 judges the audio set alone, 82 the video set alone and 0 both; any other
        // purpose skips both and is allowed. A set counts as fitted only when its column holds
        // exactly "Y".
        if ((intPurCd != set.purpose && intPurCd != 0) ||
            owner.text(QLatin1String(set.column)) != QLatin1String("Y"))
            continue;
        // A paid-up text that does not parse as a date counts as never paid and picks the unpaid
        // message below.
        const auto paidUpto = rt::parseDate(registration.getFeePaidUpto(strRegnNo, set.purpose));
        // The last paid day still counts: a fee paid up to 31 March passes on 31 March and is
        // refused from 1 April.
        if (paidUpto && serverDate() <= *paidUpto)
            continue;
        lines += paidUpto ? QLatin1String(set.expired) + rt::formatDate(*paidUpto)
                          : QString::fromLatin1(set.unpaid);
        lines += kBreak;
    }
    if (lines.isEmpty())
        return {};
    return GateAnswer::refused(lines);
}

// The answer comes from the program-wide flag alone; the user id passed in has no part in it.
GateAnswer chkCashClosed(const QString &)
{
    if (!gblnCashClosed)
        return {};
    return GateAnswer::refused(QStringLiteral("Your Cash Counter is Closed, You Cannot Do Any Transaction."));
}

} // namespace Main
