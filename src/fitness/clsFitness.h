#pragma once

#include "fitness/FitnessInspection.h"
#include "fitness/PvtInspection.h"

#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace TaxStartsAfresh {
struct ModeAfter;
}

class ColumnValues;

// The fitness data class: every record of a vehicle's fitness. An inspection
// is one 64-column row (pending in TEMP_APROVE_FITNESS, live in FITNESS_INFO,
// superseded in FITNESS_PAST, kept under a decision in VERIFY_FITNESS_INFO)
// with axle, trailer and gas-kit rows in pending, live and history twins.
// Readers answer record sets; writers answer their status texts and run in one
// transaction each (joining the caller's where one is open).
class clsFitness
{
public:
    // The menu items whose screen enters an inspection.
    static QStringList entryItems();
    // What every inspection entry stamps and dates: the logged-in user, a
    // test day that has come, a result P (passed) or F (failed), a pass valid
    // up to the day its test day gives (testValidity), a failed test valid for no day,
    // a test time that is a time of day (isTestTime) and a PUCC validity that
    // is a date or empty. Answers the entry with its
    // dates written as the tables take them (a failed test's validity empty,
    // whatever text stood for none). Throws db::DbError naming the fault.
    static FitnessInspection requireInspectionEntry(const FitnessInspection &entered);
    // Whether a text (blanks around it aside) is the time of day of a test:
    // hours and minutes, on the twelve-hour clock with AM or PM as the
    // server gives it ("02:35 PM") or on the twenty-four-hour clock ("14:35").
    static bool isTestTime(const QString &text);
    // The validity a passed test gets, as the inspection screen proposes it
    // (its box takes no typing): the last validity + 29 days when tested
    // before it ran out, else the test date + 29 days. No value when the
    // test date is no date.
    static std::optional<QDate> passValidity(const std::optional<QDate> &testDate,
                                             const std::optional<QDate> &lastValidity);
    // The validity a pass tested on `tested` gives the vehicle strRegNo under
    // the receipt strRcptNo (a backlog test's: the vehicle's number): its
    // passValidity with the validity the test follows, read from the tables
    // (FitnessFees::previousValidity). Every writer of a test's day or
    // validity stores this one (an entry, its correction, the approval), and
    // the inspection screen shows it.
    static std::optional<QDate> testValidity(const QString &strRegNo, const QString &strRcptNo,
                                             const QDate &tested);
    // How testValidity reached the date, for the refusal of another one.
    static QString testValidityGround(const QString &strRegNo, const QString &strRcptNo, const QDate &tested);
    // A pass is approved only when the test it approves (the row of the
    // table, by vehicle and receipt) is a pass with its validity, which the
    // approval gives the vehicle. Throws db::DbError naming the fault.
    static void requireApprovableTest(const QString &table, const QString &strRegNo,
                                      const QString &strRcptNo);
    // The check items of the inspection screen, 1 passed and 0 failed, and the
    // fitted flags "Y"/"N": set by the caller before a write.
    int chkBrake = 0;
    int chkSteering = 0;
    int chkSuspension = 0;
    int chkEngine = 0;
    int chkTyre = 0;
    int chkHorn = 0;
    int chkLamp = 0;
    int chkEmbossing = 0;
    int chkSpeedometer = 0;
    int chkPaint = 0;
    int chkWiper = 0;
    int chkDimension = 0;
    int chkBody = 0;
    int chkFaremeter = 0;
    int chkElectrical = 0;
    int chkFinishing = 0;
    int chkRoadWorthiness = 0;
    int chkPollution = 0;
    int chkTransmission = 0;
    int chkGlass = 0;
    int chkEmission = 0;
    int chkRear = 0;
    int chkOthers = 0;
    QString chkACFitted;
    QString chkAudioFitted;
    QString chkVideoFitted;

    // Fitness officers.
    db::Recordset getAllOfficers() const;
    db::Recordset getAllActiveOfficers() const;
    // "7: NAME", or "Wrong Code".
    QString getOfficerFullName(int intOfficerCd) const;

    // Fee receipts and live inspections.
    db::Recordset chkFitnessVerify(const QString &strRecpNo, int intPurCd) const;
    db::Recordset getFitnessFee(const QString &strRecpNo, bool blnOtherOffice = false) const;
    db::Recordset getFitnessDetails(const QString &strRegnNo = {}, const QString &strChasiNo = {}) const;
    db::Recordset chkFitnessInfo(const QString &strChasisNo, const QString &strVehNo) const;
    db::Recordset getCancelledRcpt(const QString &strCanDate) const;
    // FIT_DT of the register row as text, "nodate" or "notfound".
    QString chkOwner(const QString &strChasisNo, const QString &strVehNo) const;
    db::Recordset PrintFitnessDetails(const QString &strRcptNo) const;
    db::Recordset PrintAccStmt(const QString &strDealCd, const QString &strRecpDt) const;

    // Fitness categories and fees.
    db::Recordset getVehCatgAll(int intVhClass) const;
    // The first category of the class, or "notfound".
    QString getVehCatg(int intVhClass) const;
    // The fee of a category (with the certificate fee when asked), 0 when unknown.
    qint64 getFitFee(const QString &strCatg, bool blnFitnessCertificateFeeAlso) const;
    // Posts a fitness fee under the user's next receipt number: the number, the
    // receipt book's error text, or "Error:" and the database's description.
    QString updateFitnessFee(const QString &strVehNo, const QString &strChasisNo, int intVhClass,
                             qint64 intFeeAmt, qint64 intFine, bool blnUpdateOwnr, const QString &strRcptDt,
                             const QString &strFeeValidity, const QString &strUserName,
                             const QString &strApplName, const QString &strFitCatg);

    // Validity look-ups; dates as dd-mmm-yyyy, "" when there is none.
    db::Recordset getRetrofittingDtl(const QString &strRegnNo) const;
    QString getPastFitDate(const QString &strRegnNo, const QString &strChasiNo) const;
    QString getCurrFitnessValidity(const QString &strRegnNo) const;
    bool chkForNewVehicle(const QString &strRcptNo) const;

    // Pending inspections and their approval. A backlog inspection (a
    // registered vehicle's test entered without a fee receipt) waits under
    // the vehicle's own number, which stands in for the receipt.
    QString updateFitnessInfo_Temp(const FitnessInspection &inspection);
    // Whether the queue row of receipt strRcptNo and vehicle strRegnNo is a
    // backlog inspection: keyed by the number of a registered vehicle.
    bool isBacklogTest(const QString &strRcptNo, const QString &strRegnNo) const;
    // The vehicle's fitness tests that wait for a decision.
    db::Recordset getWaitingFitnessTest(const QString &strRegnNo) const;
    static QString waitingTestRefusal(const QString &strRegnNo);
    db::Recordset getFitnessDetails_Temp(const QString &strRegnNo, const QString &strChasiNo) const;
    db::Recordset getRetrofittingDtl_Temp(const QString &strRegnNo) const;
    // The particulars of the pending inspection of the vehicle under the
    // receipt, read back as the entry stored them (a pass; only the vehicle
    // and the receipt without a pending row).
    static FitnessInspection pendingParticulars(const QString &strRegNo, const QString &strRcptNo);
    // An officer's decision on the pending inspection of strRegNo under
    // receipt strRcptNo, taken on the particulars he was shown (values): a
    // value that differs from what the approval leaves in the register
    // refuses it, naming the change (requireShownParticulars); on approval
    // writes into the register the particulars the inspector stored, and
    // only those (an empty one keeps the register's value). "Verified", or
    // the refusal or failure.
    QString updateFitnessInfoVerify_Temp(const QString &strRegNo, const QString &strRcptNo, bool blnPass,
                                         const QString &strVerifyReason, const QString &strUserName,
                                         const FitnessInspection &values, const QString &strDate);
    // Installs the move of a new vehicle's pending inspection that the
    // register's new-vehicle save runs, and the approval of a test from the
    // officer's list that the register's bulk approval runs (once, at
    // start-up).
    static void installNewVehicleMove();
    // An officer's approval of the test of strRegNo under receipt strRcptNo
    // from his list, without the inspection screen: the queue row is decided
    // (ApprovalQueue::claimDecision) and the test applied as the screen's
    // approval applies it: the pending test by applyApprovedTest (a vehicle
    // in the register with its owner's address keeps its axle, trailer and
    // kit rows), a test stored live under the receipt by its decision alone.
    // "Verified", or the refusal or failure, nothing of it written.
    static QString approveFromList(const QString &strRegNo, const QString &strRcptNo,
                                   const QString &strUserName, const QString &strDate);
    // Applies an approved pending test (pending: its row, read in the
    // decision's transaction): the vehicle's earlier fitness goes to
    // FITNESS_PAST, the test becomes its fitness, the particulars the
    // inspector stored and the validity go into the register, and a new
    // vehicle's (not oldVehicle) axle, trailer and kit rows become live.
    // Throws db::DbError when the test is no pass with its validity or no
    // test is pending.
    static void applyApprovedTest(const QString &strRegNo, const QString &strRcptNo,
                                  const db::Recordset &pending, bool oldVehicle);
    // An officer's approval's check, made before it claims the queue row:
    // a disapproved test whose retest's fee was taken since is decided
    // through that retest (FitnessFees::retestFeeRefusal), else db::DbError.
    static void requireNoRetestFee(const QString &strRegNo, const QString &strRcptNo);
    // A vehicle in the register with its owner's address (an old vehicle to
    // the inspection screen).
    static bool isRegisteredVehicle(const QString &strRegNo);
    // The refusal (empty if none) of the entry of a test whose particulars
    // (and class) differ from the register's in what the vehicle's road tax
    // is judged by: the register's gate names the alteration (or the
    // conversion) that changes them (RegisterGate::Road::Test). Its writers
    // refuse so, and its screen before the question.
    QString particularsRefusal(const FitnessInspection &f) const;
    QString updateFitnessPenalty(const QString &strPaidPenalty, const QString &strRcptNo);

    // Inspections written straight into the live tables.
    QString updateFitnessInfo(const FitnessInspection &inspection);
    QString updateFitnessInfoVerify(const QString &strRegNo, const QString &strRcptNo, bool blnPass,
                                    const QString &strVerifyReason, const QString &strUserName,
                                    const QString &strDate);
    // The earlier one-operation writer: entry ("success"), decision
    // ("Verified") or correction ("Corrected").
    QString updateFitnessInfoOld(bool blnNewVehicle, const FitnessInspection &inspection, bool blnFitnessInfo,
                                 bool blnForVerification, bool blnVerified, const QString &strVerifyReason);
    QString updateFitnessBacklog(const FitnessInspection &inspection);

    // Non-transport inspection of a new vehicle.
    QString updatePvtMVICheck(const PvtInspection &inspection);
    db::Recordset getPvtMVIChk(const QString &strVehNo) const;
    // The result of the earlier non-transport form: writes its inspection
    // row only (pass "Y" or fail "N", the reason, the logged-in user and
    // today), never the register row. "success" or the failure text.
    QString updatePvtMVIResult(const QString &strRegNo, const QString &strChasisNo, const QString &strEngNo,
                               bool blnPassed, const QString &strReason);

    // Alteration of a vehicle (purpose 55), entry and decision. The decision
    // is refused unless the values given are the entry the clerk stored
    // (ApprovalQueue::requireShownEntry).
    QString UpdateAlteration(const QString &strRecpNo, const QString &strRegNo,
                             const QStringList &strAlterationDtl, const QStringList &strAxleTyre,
                             const QStringList &strAxleWt, const QStringList &strRetrofittingDtl,
                             const QString &strUsrName, const QString &strOpDt, bool blnForVerification,
                             const QString &strVerifyFlag, const QString &strVerifyComments,
                             bool blnFirstEntry);
    // Whether the approval of an alteration entry (UpdateAlteration's first
    // 22 fields) on the day starts the vehicle's road tax afresh: it changes
    // the vehicle's class or a value its class's tax is judged by.
    static bool alterationStartsTaxAfresh(const QString &strRegNo, const QStringList &strAlterationDtl,
                                          const QDate &day);
    // The Tax Mode its approval on the day leaves the vehicle in
    // (TaxStartsAfresh::modeAfter over the columns it writes), or why it
    // cannot: none (the mode stays) where it starts no road tax afresh.
    static TaxStartsAfresh::ModeAfter modeAfter(const QString &strRegNo, const QStringList &strAlterationDtl,
                                                const QDate &day);
    // The heads of tax its approval starts afresh (TaxStartsAfresh::alterationHeads):
    // {58} with the road tax, the special tax alone when it fits or takes
    // out the air conditioning, none otherwise.
    static QList<int> alterationTaxHeads(const QString &strRegNo, const QStringList &strAlterationDtl,
                                         const QDate &day);

    // Cancellation of a new vehicle's inspection by an office order.
    QString UpdateFitCancel(const QString &strRegNo, const QString &strUsrName, const QString &strOpDt,
                            const QString &strCancelAuth, const QString &strRefNo, const QString &strRefDt,
                            const QString &strCancelDt, const QString &strPrevFitDt, const QString &strReason,
                            int IntVhCls);

private:
    // The 23 check items as stored ("1"/"0"), in column order.
    QStringList checkItems() const;
    // The inspection columns both live and pending writers set; zeros of the
    // number columns go in as NULL.
    ColumnValues inspectionColumns(const FitnessInspection &f, bool withOffice, bool withNorms) const;
    // The queue steps of an entry in "New Fitness" mode; true at the first entry.
    bool enterQueue(const FitnessInspection &f) const;
    // The fee of an entry against a fitness fee receipt, inside its
    // transaction (throws db::DbError with the refusal): no other test of the
    // vehicle open (requireNoOtherTest), and the receipt's unused fitness fee
    // of this vehicle (here or at another office) used now
    // (FeeUse::useFitnessFee), unless this receipt's own test, entered
    // before, used it.
    void useTestFee(const FitnessInspection &f, bool firstEntry) const;
    // Refused while a test of the vehicle under another receipt waits for
    // its decision or, disapproved, for its correction.
    void requireNoOtherTest(const FitnessInspection &f) const;
    // The queue steps of a backlog entry: refused while the vehicle has a
    // fitness record, a test waiting or one disapproved under a receipt; a
    // pass waits for its decision.
    void enterBacklogQueue(const FitnessInspection &f) const;
    // Refused (db::DbError, the queue's refusal naming the change) unless
    // every particular the decision leaves in the register is what the
    // officer was shown: the inspector's stored value, or where his entry
    // left it empty, the register's own (which it keeps); a screen that
    // showed nothing there passes. A correction saved after the officer
    // opened the case, or values the inspector never stored, are not decided.
    // stored: the pending inspection as read in the decision's transaction.
    void requireShownParticulars(const QString &strRegNo, const QString &strRcptNo,
                                 const db::Recordset &stored, const FitnessInspection &shown) const;
    // The register row's particulars from an inspection its inspector
    // writes straight into the live tables.
    void updateRegister(const FitnessInspection &f) const;
    // The decision on a pending inspection: by an officer, who must hold the
    // right and find the queue row still waiting; or by the new-vehicle fee
    // save, which approves the inspection its inspector passed unless an
    // officer has disapproved it (that one stays pending, disapproved).
    QString decidePending(const QString &strRegNo, const QString &strRcptNo, bool blnPass,
                          const QString &strVerifyReason, const QString &strUserName,
                          const FitnessInspection &values, const QString &strDate, bool byOfficer);
};
