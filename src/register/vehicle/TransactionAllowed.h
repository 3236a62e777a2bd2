#pragma once

#include <QString>

class clsCheck;

// The gates a screen passes before a transaction on a vehicle. Each shows its
// refusal in one information message.
namespace Main {

// Runs the checks the flags switch on (the black list always) and answers
// true when the vehicle may proceed; otherwise shows every reason at once.
// The fifth flag switches nothing on.
bool chkTransactionAllowed(const QString &strRegnNo, const clsCheck &objCheck, bool blnFitness, bool blnNOC,
                           bool blnFifth, bool blnInsurance, bool blnSurrender, bool blnCancel, bool blnTax);

// True when the fees of the fitted audio (81) and video (82) sets are paid up
// to today; purpose 0 checks both.
bool chkAudioVideoFee(const QString &strRegnNo, int intPurCd);

// True (after telling the user) when the logged-in user's cash counter is closed.
bool chkCashClosed(const QString &strUserId);

} // namespace Main
