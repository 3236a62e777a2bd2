#pragma once

#include "common/GateAnswer.h"

#include <QString>
#include <QStringList>

#include <utility>

class clsCheck;

// The gates a screen passes before a transaction on a vehicle. Each answers
// whether the transaction may go on and, when not, the one message that
// gives every reason; the screen shows it (Main::passOrTell, an information
// box).
namespace Main {

// Runs the checks the flags switch on (the black list always): allowed when
// the vehicle may proceed; otherwise refused with every reason at once. The
// fifth flag switches nothing on.
GateAnswer chkTransactionAllowed(const QString &strRegnNo, const clsCheck &objCheck, bool blnFitness,
                                 bool blnNOC, bool blnFifth, bool blnInsurance, bool blnSurrender,
                                 bool blnCancel, bool blnTax);

// The gates a transaction on a vehicle passes, but the black list.
enum class Gate { Noc, Tax, Fitness, Surrender, Cancel, Insurance };

// The gate's reason of the vehicle on the day (the date's text), as the
// refusal gives it, with the screen road that lifts it (or that none does:
// a NOC issued, a certificate cancelled); empty when the vehicle passes that
// gate. Every screen that gates a transaction tells these reasons.
QString gateReason(Gate gate, const clsCheck &objCheck, const QString &strRegnNo, const QString &strDate);

// The refusal of a number the register no longer holds because its vehicle
// left this office with a NOC, with the NOC gate's reason; empty for any
// other number. Every look-up that finds no vehicle tells it before saying
// the number is not registered.
QString leftWithNocRefusal(const QString &strRegnNo);

// The refusal of the vehicle (its number as the caller gave it) for the
// reasons, each as gateReason() gives it; allowed when there is none.
GateAnswer refusedFor(const QString &strRegnNo, const QStringList &reasons);

// The gates' reason of a vehicle whose road tax is not clear on the day
// (clsCheck::chkTaxClear): " Tax is not clear" and the road that clears it
// (TaxPaidUpTo::owedRoad); empty when it is clear. Every gate that waits for
// the tax tells this one reason.
QString taxNotClearReason(const clsCheck &objCheck, const QString &strRegnNo, const QString &strDate);
// The road that clears the vehicle's road tax owed on the day, after ": "
// (TaxPaidUpTo::owedRoad); empty when it owes none. The reason above and
// every other refusal of a vehicle whose tax is not paid (the certificates)
// name it.
QString taxRoad(const QString &strRegnNo, const QString &strDate);

// What of a fee's service waits while the vehicle's road tax is not clear:
// the roads of that service that pass the tax gate. Every screen that gates
// a service on the tax reads here whether it does, and the fee counter's
// question before it takes such a fee tells it, head by head.
struct TaxWaits
{
    QString screen;        // where the service is entered and approved (empty: nowhere)
    bool entry = false;    // its entry there is refused
    bool approval = false; // the officer's approval of it is refused
    QString goesOn;        // what goes on and what waits, told in place of the flags (empty: by them)
    QString certificate;   // the certificate not printed, with its menu (empty: none)
    bool any() const { return entry || approval || !certificate.isEmpty(); }
};
// The roads of the purpose's service that wait for the tax; none for a
// purpose nothing of which waits. Given the vehicle, what waits of its own
// service (a fitness test's decision waits while no road tax of the vehicle
// was ever collected).
TaxWaits taxWaits(int purCd, const QString &strRegnNo = {});
// What waits for the tax of the heads a receipt pays (each its purpose and
// the head as the counter names it) for the vehicle, one sentence a head,
// the heads nothing waits for left out; empty when nothing waits.
QString taxWaitText(const QList<std::pair<int, QString>> &heads, const QString &strRegnNo = {});

// Allowed when the fees of the fitted audio (81) and video (82) sets are paid
// up to today; purpose 0 checks both.
GateAnswer chkAudioVideoFee(const QString &strRegnNo, int intPurCd);

// Refused when the logged-in user's cash counter is closed.
GateAnswer chkCashClosed(const QString &strUserId);

} // namespace Main
