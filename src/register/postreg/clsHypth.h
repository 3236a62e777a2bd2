#pragma once

#include "platform/db/Recordset.h"

#include <QString>
#include <QStringList>

// The hypothecation agreements of a vehicle (HYPTH current, HYPTH_PAST
// terminated, HYPTH_CONT continuations), their addition (purpose 50) and
// termination (51) through the approval queue or the earlier one-step
// protocol, and the fee lines of a receipt. Operations in the interface's
// fixed order. Readers answer a record set of their own; writers answer their
// status texts and leave nothing of a call that fails.
//
// A financier item is one text of parts joined by "><": kind (HT, HP, LA),
// name, three address lines, from date, receipt; a termination item adds the
// date up to which it held, the termination date, and who entered the
// addition and when (11 parts).
class clsHypth
{
public:
    db::Recordset getOwner(const QString &strRegNo) const;
    bool chkHypth(const QString &strRegNo) const;
    // The vehicle's agreements, or (without a number) those added against the receipt.
    db::Recordset getFinancer(const QString &strRegNo, const QString &strRcptNo) const;
    db::Recordset getHypthContDtls(const QString &strRegNo, const QString &strRcptNo) const;

    // Two-stage addition: "success" after the entry, "VerifySuccess" after a decision.
    QString AddMultipleHypth(const QString &strRcptNo, const QString &strVehNo, const QStringList &colHP,
                             const QString &strUsrName, const QString &strOpDt, bool blnVerified,
                             bool blnForVerification, const QString &strVerifyReason,
                             bool blnFirstEntry) const;
    // One-step addition: writes the agreements at entry; "" when there is none.
    // Checked as every entry (ApprovalQueue::storeEntry): the entry item with
    // purpose 50 and the receipt's fee; the queue, not blnFirstTime, tells the
    // first entry, which marks the vehicle hypothecated and queues it.
    QString AddMultipleHypthWithOldVersion(const QString &strRcptNo, const QString &strRegNo,
                                           const QStringList &colHP, const QString &strUsrName,
                                           const QString &strOpDt, bool blnFirstTime) const;
    // The decision on a one-step addition: an approval records it alone; a
    // disapproval takes the agreements back (OlderEntries::undo), keeping
    // them as the entry to correct.
    QString AddMultipleHypthVerify(const QString &strRcptNo, const QString &strRegNo,
                                   const QString &strUsrName, const QString &strOpDt,
                                   const QString &strVerifyFlag, const QString &strVerifyReason) const;
    db::Recordset chkHypthVerify(const QString &strRecpNo, const QString &strRegnNo, int intPurCd) const;

    // Two-stage termination: the approval moves each agreement given to
    // HYPTH_PAST and removes exactly one current agreement for it.
    QString RemoveMultipleHypth(const QString &strRcptNo, const QString &strVehNo,
                                const QStringList &colHPCancel, const QString &strUsrName,
                                const QString &strOpDt, bool blnVerified, bool blnForVerification,
                                const QString &strVerifyReason, bool blnFirstEntry) const;
    // One-step termination: writes the HYPTH_PAST rows at entry, HYPTH is
    // left until the approval; "" when nothing is terminated. Checked as the
    // addition is, with purpose 51.
    QString RemoveMultipleHypthWithOldVersion(const QString &strRcptNo, const QString &strRegNo,
                                              const QStringList &colHPCancel, const QStringList &colHPExist,
                                              const QString &strUsrName, const QString &strOpDt,
                                              bool blnFirstTime) const;
    // The decision on a one-step termination: an approval removes the agreements
    // the entry terminated ("Problem in cancellation of Hypothecation!!!" when
    // one is no longer current); a disapproval removes the terminated rows
    // written at entry, keeping them as the entry to correct.
    QString RemoveMultipleHypthVerify(const QString &strRcptNo, const QString &strRegNo,
                                      const QString &strUsrName, const QString &strOpDt,
                                      const QString &strVerifyFlag, const QString &strVerifyReason) const;
    // Terminated agreements of the receipt, or (without one) of the vehicle.
    db::Recordset getHypthDelDtls(const QString &strRegNo, const QString &strRcptNo) const;
    // The receipt's fee lines of a purpose (only those not yet used unless
    // blnPntRcpt): own-office lines, else other-office ones with A_REG_NO and
    // OTH_OFF; with blnOtherOff the bare other-office lines.
    db::Recordset getAccount(const QString &strRecpNo, int intPurCd, bool blnPntRcpt, bool blnOtherOff) const;

    // The refusal of financier items whose loan would run from a day after
    // today (the from date of an item), naming it; "" when none does. A loan
    // added to a registered vehicle runs from when it was taken, after the
    // purchase too: only the days to come are refused.
    static QString loanDateRefusal(const QStringList &items);
};
