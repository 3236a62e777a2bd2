#pragma once

#include <QString>

// The certificate printouts of a vehicle, each filled from the register and
// shown in a modal preview (Print::preview) from which the operator prints.
namespace Print {

// The registration certificate ("RC", "Duplicate RC"), the vehicle
// particulars ("Particular", under purpose 53, 73 or 93) and the Form-24
// register extract ("Form-24") of strRegnNo for the fee receipt strRcptNo.
// A certificate and the particulars print once per receipt and purpose: the
// first preview from which the printout was produced (printed, or saved as
// a PDF) records the print in RC_PRINT when it closes; a preview only looked
// at, or whose output failed, records nothing. The same day may print
// again, a later day is refused until an administrator allows a reprint.
// The certificate and Form-24 need the vehicle's tax cleared unless it is
// exempted. strPurpose is printed in brackets on the certificate. "Tax Card"
// only checks the vehicle: the tax card is printed as a duplicate tax
// receipt. Every refusal and failure is told to the operator.
void printRC(const QString &strRegnNo, const QString &strRcptNo, int intPurCd, const QString &strKind,
             const QString &strPurpose);

// The provisional certificate of a vehicle on its provisional number, with
// the fees of the receipt (purpose 15) and the tax paid on it (17). It keeps
// no print record and prints as often as it is asked for.
void printTempRC(const QString &strTmpRegnNo, const QString &strRcptNo);

// The agreement kind printed for a financier row's HP_TYPE.
QString agreementKind(const QString &hpType);

} // namespace Print
