#pragma once

#include <QString>

// The endorsement texts of the services of a registered vehicle, printed on
// slips by the certificate print screen: what the service changed, read
// from the records the service left (never from the approval queue). Each
// answers the empty text when its main record is missing. Lines are joined
// by CR LF; dates are "dd-mmm-yyyy".
namespace Print {

// Alteration (55): the particulars changed, "label before to after, ...".
QString buildAlterationSlip(const QString &regnNo, const QString &rcptNo);
// Transfer of ownership (39), with the receipt's continuation or
// cancellation of hypothecation.
QString buildTransferSlip(const QString &regnNo, const QString &rcptNo);
// Renewal of registration (20), with the green tax (69) paid on the receipt.
QString buildRenewalSlip(const QString &rcptNo);
// Conversion of the vehicle's class (49).
QString buildConversionSlip(const QString &rcptNo);
// Change of address (54), dated the day the slip is composed.
QString buildAddressSlip(const QString &regnNo);
// Addition (50) or continuation (52) of hypothecation: one numbered line per financier.
QString buildHypthSlip(const QString &regnNo, const QString &rcptNo, int purCd);
// Cancellation of hypothecation (51).
QString buildHypthCancelSlip(const QString &rcptNo);

// The slip of a purpose of the lists above (empty for any other purpose).
QString buildSlip(int purCd, const QString &regnNo, const QString &rcptNo);
// Whether a purpose has an endorsement slip.
bool hasSlip(int purCd);

} // namespace Print
