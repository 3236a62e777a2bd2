#include "register/vehicle/TransactionAllowed.h"

#include "common/Main.h"
#include "common/globals.h"
#include "register/clsRegistration.h"
#include "register/vehicle/TaxPaidUpTo.h"
#include "register/vehicle/clsCheck.h"

#include "platform/runtime/Dates.h"

namespace Main {

namespace {
const QString kBreak = QStringLiteral("\r\n");
} // namespace

GateAnswer chkTransactionAllowed(const QString &strRegnNo, const clsCheck &objCheck, bool blnFitness,
                                 bool blnNOC, bool, bool blnInsurance, bool blnSurrender, bool blnCancel,
                                 bool blnTax)
{
    const QString trimmed = strRegnNo.trimmed();
    QString reasons;
    auto add = [&reasons](const QString &reason) { reasons += reason + kBreak + QLatin1Char('\t'); };

    // One look at the server's clock serves both date checks.
    const QString today = blnTax || blnFitness ? getServerDate() : QString();
    if (blnNOC && objCheck.chkNOC(trimmed))
        add(QStringLiteral(" Has a NOC issued"));
    if (const QString tax = blnTax ? taxNotClearReason(objCheck, trimmed, today) : QString(); !tax.isEmpty())
        add(tax);
    if (blnFitness && objCheck.chkFitnessValidity(trimmed, today))
        add(QStringLiteral(" Is not fit (Either Renewal the Registration or Fitness First)"));
    if (blnSurrender && objCheck.chkRCSurrendered(strRegnNo))
        add(QStringLiteral(" Is Surrendered"));
    if (blnCancel && objCheck.chkRCCancelled(strRegnNo))
        add(QStringLiteral(" RC Cancelled"));
    if (blnInsurance && objCheck.chkVehicleInsurance(strRegnNo))
        add(QStringLiteral(" Insurance expired "));
    const QString blackList = objCheck.chkBlackList(strRegnNo);
    if (!blackList.isEmpty())
        reasons += kBreak + QLatin1Char('\t') + QStringLiteral(" The Vehicle is Black Listed Due To: ") +
                   kBreak + QLatin1Char('\t') + blackList + kBreak + QLatin1Char('\t');

    if (reasons.isEmpty())
        return {};
    return GateAnswer::refused(QStringLiteral("Further Transaction Not Allowed") + kBreak +
                               QStringLiteral("For Vehicle : ") + strRegnNo + kBreak +
                               QStringLiteral("Due To Following Reason(s):") + kBreak + kBreak +
                               QLatin1Char('\t') + reasons);
}

QString taxNotClearReason(const clsCheck &objCheck, const QString &strRegnNo, const QString &strDate)
{
    if (objCheck.chkTaxClear(strRegnNo.trimmed(), strDate))
        return {};
    const std::optional<QDate> day = rt::parseDate(strDate);
    const QString road = day ? TaxPaidUpTo::owedRoad(strRegnNo.trimmed(), *day) : QString();
    return QStringLiteral(" Tax is not clear") + (road.isEmpty() ? QString() : QStringLiteral(": ") + road);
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
        if ((intPurCd != set.purpose && intPurCd != 0) ||
            owner.text(QLatin1String(set.column)) != QLatin1String("Y"))
            continue;
        const auto paidUpto = rt::parseDate(registration.getFeePaidUpto(strRegnNo, set.purpose));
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

GateAnswer chkCashClosed(const QString &)
{
    if (!gblnCashClosed)
        return {};
    return GateAnswer::refused(QStringLiteral("Your Cash Counter is Closed, You Cannot Do Any Transaction."));
}

} // namespace Main
