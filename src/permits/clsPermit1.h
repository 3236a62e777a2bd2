#pragma once

#include "permits/PermitFees.h"
#include "permits/PermitRecords.h"
#include "platform/db/ColumnValues.h"

#include "platform/db/Recordset.h"

#include <QList>
#include <QString>
#include <QStringList>

// The fuller permit data class: permit fees, surrender and restoration, the
// permit look-ups and running numbers, the approval of permit transactions,
// the issue of passenger, goods and temporary permits, backlog entries and
// their check list, authorisations, the permit masters, the permit service
// transactions (renewal, transfer, duplicate, replacement of the vehicle,
// variation, new number, renewal of the authorisation) and the print records.
//
// Conventions, as in clsPermit: every reader answers a record set of its own
// (a failed read: the closed record set, which throws on first use); a reader
// asked for a case it has no statement for answers an empty record set.
// Readers of one value throw db::DbError when their query fails. Writers
// answer their status texts and undo everything they did when they fail. Each
// writer first checks, inside its transaction, that the logged-in user still
// holds the item of the screen that writes (permits/PermitRights.h): the fee
// counters' (with the counters open) for fees, the approval list's with the
// purpose for a decision, the office parameters' for the heading and the
// switch, the masters' for routes and lists, the backlog's for permits
// entered afterwards, the printing item for the print log, and the
// transaction data entry item for the rest, with the purpose the writer
// serves or is given (901 an issue, 904 a duplicate, 913 the home-state
// authorisation); a refusal is answered as a failure, with nothing written
// and no number taken. The operator stored on a row is the logged-in user.
// The dates a writer is handed are refused by name when impossible, empty
// where required or reversed, and the day of an issue, entry or print is the
// server's (permits/PermitDates.h). Values are always bound. Members that do
// what a clsPermit member or a shared permit routine does call it. Members
// are declared in the order of the class's interface.
//
// Permit approval switch: while the office's "PER" setting is "Y" (any
// letter case) new permits and permit transactions wait in the approval queue
// until updateApproval applies them; otherwise they take effect at once.
class clsPermit1
{
public:
    // ---- Frame, fees and fee posting ---------------------------------------

    // The schedule rows of the type (and category, unless 0) for the class and
    // purpose; failing those, the rows of the class and purpose alone.
    db::Recordset calcPmtFee(int intPcode, int intVhClass, int intPmtcatg, int intPur_Cd) const;
    // The type's validity; -100 when the type has none. Throws db::DbError.
    int getPermitValidity(int intPmtCode) const;

    // The receipt number, the number maker's text ("Error: NoBook"), or "Error: " + the description.
    QString updatePmtFee(const permits::FeePosting &posting) const;
    // True when the bank's draft is already recorded with an authorisation. Throws db::DbError.
    bool chkDraftNo(const QString &strBankCd, const QString &strDraftNo) const;

    // ---- Look-ups ------------------------------------------------------------

    db::Recordset GetPermitDetails(bool blnPassenger, const QString &strVehNo,
                                   const QString &strPmtNo = {}) const;

    // ---- Surrender and restoration --------------------------------------------

    // One column SurrenderCode, "code: description", by code.
    db::Recordset getPmtSurrenderPurpose() const;

    using PmtSurrender = permits::Surrender;
    // "Surendered", or "error-" + the description.
    QString updtPmtSurrender(const PmtSurrender &surrender) const;
    // The replacing vehicle's number (of the receipt, when given); "" when none. Throws db::DbError.
    QString getNewRegnNo(const QString &strVehNo, const QString &strRecpNo = {}) const;

    using PmtRestoration = permits::Restoration;
    // "Restored", or "error " + the description (also when the permit is no
    // longer in the live table, so that nothing was restored).
    QString updtPmtRes(const PmtRestoration &restoration) const;

    // ---- Look-ups ------------------------------------------------------------

    // The vehicle's OWNER row; without blnAllDetail an empty result.
    db::Recordset getOwnerDetails(const QString &strVehNo, bool blnAllDetail) const;
    // "code: description"; "" when none. Throws db::DbError.
    QString getPermitType(int intPmtType) const;
    // Column subtpdsc, "sub-type: description", of the type's sub-types.
    db::Recordset getSubTypes(int intPmtCode) const;
    // The sub-type's description; "" when none. Throws db::DbError.
    QString getSubType(int intPmtSubType) const;
    // True when the vehicle holds a passenger permit other than a temporary
    // one (type 105). Throws db::DbError.
    bool chkPermitIssued(const QString &strVehNo) const;
    // True when the vehicle holds a goods permit other than a type-115 one. Throws db::DbError.
    bool chkPermitIssuedGoods(const QString &strVehNo) const;
    // By permit number (without type 105 when blnOthTmp); else by receipt;
    // else, with blnChkPermit, by vehicle (without type 105 when blnOthTmp); else empty.
    db::Recordset getPermitDetailsPassenger(const QString &strVehNo, bool blnChkPermit,
                                            const QString &strPmtNo, bool blnOthTmp,
                                            const QString &strRcptNo) const;
    // strPmtCase "P" the passenger, "G" the goods permits of the vehicle set
    // aside for a replacement vehicle; another case or no vehicle: empty.
    db::Recordset getPermitReplacedDet(const QString &strPmtCase, const QString &strVehNo,
                                       const QString &strPmtNo = {}) const;
    // "code: region"; "" when none. Throws db::DbError.
    QString getRegionDetails(int intRegionCode) const;
    db::Recordset getAllRegions(int intPmtType = 0) const;
    // "code: maker"; "" when none. Throws db::DbError.
    QString getMaker(int intMakerCode) const;
    // By permit number (only type 115 when blnNatPmt); else by vehicle (types
    // other than 115 when blnNatPmt) unless a receipt is given, which selects.
    db::Recordset getGoodsPermitDetails(const QString &strVehNo, const QString &strPmtNo, bool blnNatPmt,
                                        const QString &strRcptNo) const;
    // Open surrenders: with strOption, the vehicle's of that purpose (any
    // letter case), the latest first; without, the permit's (or, without a
    // permit number, the vehicle's) with their purpose's columns; else empty.
    db::Recordset getSurrenderDetail(const QString &strPmtNo, const QString &strRegnNo,
                                     const QString &strOption) const;
    // With a purpose above 0 its action's description; otherwise "code:
    // description" of the action code. "" when none. Throws db::DbError.
    QString getAction(const QString &strActionCd, int intPurCd) const;
    // "code: description"; "" when none. Throws db::DbError.
    QString getPermitDesc(int intPmtCode) const;
    db::Recordset getHypothecationDetails(const QString &strVehNo) const;

    // ---- Fees ----------------------------------------------------------------

    // The receipt's permit-fee lines (only the used ones with blnUsed).
    db::Recordset chkFeePaidPas(const QString &strRcptNo, bool blnUsed) const;

    // ---- Look-ups ------------------------------------------------------------

    // One column CatgDesc, "code: description".
    db::Recordset getAllCategories() const;
    // "code: description"; "" when none. Throws db::DbError.
    QString getCategory(int intCtgCode) const;
    db::Recordset getAllDomains() const;
    // Routes by the first rule whose keys are given (a text not empty, a
    // number above 0): office, category, type and route category; category
    // and type; office and route code; route category and office; office;
    // otherwise every route.
    db::Recordset getRoutes(int intCatgCode, int intPmtType, int intRoutecode, const QString &intARTO,
                            const QString &strRouteCat) const;
    db::Recordset getRouteDet(int intCatgCode, int intRoutecode, int intPmtType,
                              const QString &intARTO) const;
    db::Recordset getRouteStages(int intRoutecode, int intPcode, int intPmtCat, const QString &intARTO) const;
    // The domain's name; "" when none or empty. Throws db::DbError.
    QString getOneDomainDesc(int intCode) const;
    // The route's from (to) place; "" when none. Throws db::DbError.
    QString getFromLocation(int intCatgCode, int intRoutecode) const;
    QString getToLocation(int intCatgCode, int intRoutecode) const;
    // The next number of the type's series (the category's; with 0 or less
    // the series without category), inside the caller's transaction; "" when
    // the series does not exist. Throws db::DbError.
    QString getNewPermitNo(int intPmtType, int intPmtcatg) const;

    // ---- Approval --------------------------------------------------------------

    struct Approval
    {
        int intPmtType = 0;
        int intPmtcatg = 0;
        QString strRcptNo;
        int intPurCd = 0;
        QString strReason;
        QString strApprove;  // exactly "N": a disapproval, which needs its reason
        QStringList strRep;  // 0 new registration number, 1 replacement date
        QStringList strVar;  // 0 variation date, then the new values by kind
        QStringList strRen;  // 0, 1 new validity; 2, 3 the validity the history records
        QString strOldPmtNo; // the permit renewed, varied or renumbered
        QString strRegnNo;   // the vehicle that holds it
        QString strAuthTo;   // end of a new national permit's home-state authorisation
    };
    // Records the logged-in officer's decision on a queued permit transaction
    // and applies an approval: the new permit number after approving 901, 915
    // or 916; "commit" after any other decision; "Error " + the reason of a
    // refusal or failure, or the approval queue's own refusal ("Error: ...")
    // as it stands (nothing changed). An approval of a transaction whose
    // entry waits in TEMP_APROVE is refused unless the values given are that
    // entry (a correction saved after the officer opened the case).
    QString updateApproval(const Approval &approval) const;

    // ---- Issue ---------------------------------------------------------------

    // What a passenger permit's issue and its backlog entry both hand over.
    struct PassengerPermitFields
    {
        QString strVehNo;
        QString strValFr;
        QString strValTo;
        int intPmtType = 0;
        int intPmtSubType = 0; // 1 route, 2 domain
        QString strRoutCtg;
        int intPmtcatg = 0;
        QString strStartPt;
        int intDomainCode = 0;
        int intRoutCode = 0;
        int intRoutLen = 0;
        int intNoOfTrips = 0;
        QString strServType;
        QString strGoodsTocarry;
        QString strJrneyPurpos;
        QString strParking;
        QString strOtherRegion;
        QString strOtherRgnRout;
        QString strApplNo;
        QString strReplaceDt;
        QString strOpDate;
        QString strAuthNo; // of a type-103 permit's authorisation
        QString strAuthFr;
        QString strAuthTo;
    };
    struct PassengerPermit : PassengerPermitFields
    {
        QString strRcptNo;
        QString strAction;
        QString intARTO;
        // strStartPt: its leading number, none when 0; strOpDate is also the
        // issue date; strAuthNo becomes the receipt number while the permit waits.
    };
    // The permit number (the receipt number while the approval switch is on),
    // or "Error " + the description.
    QString updatePermitPasngr(PassengerPermit &permit) const;

    // ---- Temporary and backlog permits -------------------------------------------

    struct TempPermit
    {
        QString strVehNo;
        QString strValFr;
        QString strValTo;
        int intPmtType = 0;
        QString strRcptNo;
        QString strPurJor;
        QString strRouteFr;
        QString strRouteTo;
        QString strOpDate;
        int intFeePur = 0; // the fee line it uses, and the purpose of its queue row
    };
    // The temporary permit's number (the receipt number while the approval
    // switch is on), or "Error " + the description.
    QString updateTempPmt(const TempPermit &permit) const;
    // The vehicle's temporary permits of the receipt valid today or later.
    db::Recordset getTempPmtDetails(const QString &strVehNo, const QString &strRecpNo) const;

    struct BackPassengerPermit : PassengerPermitFields
    {
        QString strPmtNo; // takes the new number with blnGenPmtNo
        QString strIssDt;
        QString strArto;          // stored when its leading number is above 0
        bool blnIsAdmin = false;  // corrects the vehicle's live permit of strPmtNo
        QString strReason;        // of the correction
        bool blnGenPmtNo = false; // live at once with a new number
        // strStartPt: a start point code, none when empty.
    };
    // A permit entered afterwards: waiting for the check list, live with a
    // new number, or as a correction of the vehicle's permit of that number
    // (its earlier state kept in PERMIT_ADMIN; with blnGenPmtNo the corrected
    // permit takes a new number). "commit" or "Error " + the description.
    QString updateBackPermitPasngr(BackPassengerPermit &permit) const;

    // ---- Print details and look-ups ------------------------------------------------

    db::Recordset getStates() const;
    // "code: state"; "" when none. Throws db::DbError.
    QString getStateFullName(const QString &strStateCode) const;
    // The state's amount; "" when none or empty. Throws db::DbError.
    QString getStateAmount(const QString &strStateCode) const;
    // One column BankDesc, "code: name".
    db::Recordset getBanks() const;
    // The bank's name; "" when none. Throws db::DbError.
    QString getBankFullName(const QString &strBankCd) const;

    struct BackGoodsPermit
    {
        QString strPmtNo; // takes the new number with blnGenPmtNo
        QString strVehNo;
        QString strValFr;
        QString strValTo;
        QString strIssDt;
        int intPmtType = 0; // 112: with its authorisations for other states
        int intRCode = 0;
        QString strGoodsTocarry;
        QString strAction;
        QString strReplacementDt;
        QString strOpDate;
        QList<permits::Authorisation> authorisations;
        QString strArto;
        bool blnIsAdmin = false;
        QString strReason;
        QString strHSA; // end of the permit's own authorisation; none when empty
        bool blnGenPmtNo = false;
    };
    // As updateBackPermitPasngr, for a goods permit.
    QString updateBackGoodsPmtDetails(BackGoodsPermit &permit) const;

    struct GoodsPermit
    {
        QString strVehNo;
        QString strValFr;
        QString strValTo;
        QString strRecptNo;
        int intPmtType = 0; // 112: a national permit with its authorisations
        int intRCode = 0;
        QString strGoodsTocarry;
        QString strAction;
        QString strReplacementDt;
        QString strDate; // issue and entry date
        QList<permits::Authorisation> authorisations;
        QString strAuthTo; // end of the national permit's own authorisation
        QString strArto;
    };
    // As updatePermitPasngr, for a goods permit.
    QString updateGoodsPmtDetails(const GoodsPermit &permit) const;

    // The permit's authorisations for other states.
    db::Recordset getAuthorizationDtls(const QString &strPmtNo) const;
    // "" every permit type, "PS" those of passenger, "GD" those of goods
    // vehicles (exact); another text: empty.
    db::Recordset getPermitTypes(const QString &strVhType) const;
    db::Recordset getPmtPrntDtls(const QString &strVehNo, const QString &strRecpNo, int intPcode,
                                 const QString &strDate = {}) const;
    // Records a print of the permit and marks the transaction printed (status
    // 3), both or neither: "success" or "failed: " + the refusal or the description.
    QString updtPmtPrntDtls(const QString &strVehNo, int intPcode, const QString &strDate,
                            const QString &strPmtNo, const QString &strRecpNo, int intPurCd) const;
    db::Recordset getAllActions() const;

    // ---- Authorisations --------------------------------------------------------------

    // Adds the permit's authorisations for other states, then moves every
    // authorisation that ended today or earlier to AUTH_HIST: "commit" or
    // "Error " + the description.
    QString updtAuthDet(const QList<permits::Authorisation> &colAuth, const QString &strPmtNo,
                        const QString &strOpDate) const;

    // ---- Masters ---------------------------------------------------------------------

    // The mode and the fee of a temporary permit of the type; "" when none. Throws db::DbError.
    QString getTempFee(int intPmtType) const;

    // ---- Authorisations --------------------------------------------------------------

    // The end of the home-state authorisation that the vehicle's latest
    // authorisation fee buys: its receipt date plus the fee's validity in
    // months, less a day, "dd-mmm-yyyy"; "" when none. Throws db::DbError.
    QString getHSATo(const QString &strRegnNo) const;

    // ---- Masters ---------------------------------------------------------------------

    db::Recordset getAllStartPoint() const;
    // The start point's description; "" when none. Throws db::DbError.
    QString getStartPoint(int intCode) const;

    struct Route
    {
        int intPmtType = 0;
        int intPCat = 0;
        QString strRouteCat;
        int intCode = 0;
        QString strFrom;
        QString strTo;
        QStringList strFromStage; // the stages, in order
        int intNoStage = 0;
        int intLength = 0;
        QString strArto; // empty: the office itself
    };
    // Replaces the route of the office with its stages: "commit" or "Error " + the description.
    QString updateRoute(const Route &route) const;
    // Rewrite the start points, domains or goods regions from the first count
    // texts of the list; a text already listed keeps its code, so permits keep
    // pointing at what they named. "commit" or "error " + the description.
    QString updateStartPt(int intNoOfStPt, const QStringList &strStPt) const;
    QString updateDomain(int intNoOfDom, const QStringList &strDom) const;
    QString updateRegion(int intNoOfReg, const QStringList &strReg) const;
    // The office's permit heading and approval switch ("Y" on), stored by a
    // user who holds the office-parameters menu item: "Commit" or "error " +
    // the refusal or the reason.
    QString updateHeader(const QString &strHead, const QString &strAppr) const;

    // ---- Duplicates and verification checks ----------------------------------------------

    struct DupRep
    {
        QString strRegnNo;
        QString strPmtNo;
        QString strReason;
        QString strRepBy;
        QString strFirNo; // the police report is stored only with its number
        QString strFirDt;
        QString strPolSt;
        QString strRcptNo;
    };
    // Records a duplicate or replacement permit and spends its fee (purpose
    // 904): "commit" or "Error" + the description.
    QString updtDupRep(const DupRep &dupRep) const;
    // Stamps today as the issue date: "P" of the passenger, "G" of the goods
    // permit, "A" of its authorisations (type 112: those without one; 103:
    // all). Throws db::DbError, also for another kind.
    void updatePmtDet(const QString &strVehNo, const QString &strPmtNo, int intPmtType,
                      const QString &strPmtTp) const;
    // The receipt's queue rows: of the purpose when above 0, otherwise the
    // waiting and disapproved rows of every purpose.
    db::Recordset chkPermitVerify(const QString &strRcptNo, int intPurCd) const;
    // True while the transaction waits for approval (no queue row: with
    // blnForApp, while the approval switch is on). Throws db::DbError.
    bool chkPendingTrans(const QString &strRcptNo, int intPurCd, bool blnForApp) const;

    // ---- Permit transactions --------------------------------------------------------------

    struct PmtTrans
    {
        QString strRegnNo;
        QString strPmtNo; // a replacement applied at once names the permit it moved here
        int intPmtType = 0;
        int intPurCd = 0;
        QString strRcptNo;
        QStringList strRen;  // 902: 0, 1 new validity; 2, 3 the validity the history records
        QStringList strVar;  // 907: 0 date; route 1-5, domain 1-2, goods 1-2
        QStringList strTrfs; // 903, 906: 0 transfer date
        QStringList strRep;  // 905: 0 new vehicle, 1 date; 909: 0 date
        QStringList strDup;  // 904: 0 reason, 1 description, 2 FIR date, 3 FIR number, 4 police station
        QStringList strHSA;  // 913: 0, 1 the authorisation's period
    };
    // Records a transaction on a permit against its paid fee receipt; a
    // replacement or variation waits for approval while the switch is on, a
    // renewal whose status is 1 always. "commit" or "Error " + the description.
    QString updatePmtTrans(PmtTrans &trans) const;
    db::Recordset getRenewDetails(const QString &strRcptNo) const;
    // The receipt's entered values waiting for approval, every purpose.
    db::Recordset getVarDetails(const QString &strRcptNo) const;
    db::Recordset getRepDetails(const QString &strRcptNo) const;
    db::Recordset getTfrDetails(const QString &strRcptNo) const;
    // The vehicle's previous owners (addresses) of its latest change.
    db::Recordset getPrevOwnDetails(const QString &strRegnNo) const;
    db::Recordset getPrevAddress(const QString &strRegnNo) const;
    db::Recordset getDupDetails(const QString &strRcptNo) const;

    // ---- Look-ups, check list, numbers and status ----------------------------------------------

    db::Recordset getAllArto() const;
    // The office's name; "" when none or empty. Throws db::DbError.
    QString getArto(const QString &intCode) const;
    // Goods permits' authorisations with their state: of the state, between
    // the two operation dates (both needed) and of the vehicle, as given.
    db::Recordset getNPDraftDetails(const QString &strStateCd, const QString &strRcvdFr,
                                    const QString &strRcvdTo, const QString &strRegnNo) const;
    // The permit's current authorisations (those with its latest end).
    db::Recordset getAuthDet(const QString &strPmtNo) const;
    db::Recordset getStateAuthDet(const QString &strPmtNo) const;
    db::Recordset getStateAuthDraftDetails(const QString &strPmtNo) const;
    // Backlog permits waiting for the check list ("PS" passenger, "GD" goods,
    // exact): of the user and entry date; else of the user; else of the
    // vehicle; else empty.
    db::Recordset getAllVehiclesToCheck(const QString &strUser, const QString &strOpDt,
                                        const QString &strOption, const QString &strRegnNo) const;
    // Moves the first intNum vehicles' backlog permits into the live tables,
    // all or none; types 110 and above are goods permits.
    bool updateChecklist(const QStringList &strRegnNo, int intNum, const QList<int> &intPmtType) const;
    // The vehicle's tax clearances that reach furthest.
    db::Recordset getLastPaid(const QString &strVehNo) const;
    // The next transaction number of the purpose, "PNO/PREFIX" and the year,
    // inside the caller's transaction; "" when the purpose has no counter.
    // Throws db::DbError.
    QString getTransNo(int intPurCd) const;
    // Sets the status of a permit transaction, inside the caller's transaction. Throws db::DbError.
    void update_trans_status(const QString &strVehNo, int intStatus, const QString &strRcptNo,
                             int intPurCd) const;
    // The receipt's fee lines of the purpose, used or not yet used.
    db::Recordset chkPmtFee(const QString &strRcptNo, int intPur_Cd, bool blnUsed) const;
    db::Recordset getRenewDetailsTempAprove(const QString &strRcptNo) const;
    db::Recordset getTransStatus(const QString &strRcptNo) const;
    // As getPermitDetailsPassenger, among the permits set aside for a replacement vehicle.
    db::Recordset getPermitDetailsPassengerReplace(const QString &strVehNo, bool blnChkPermit,
                                                   const QString &strPmtNo, bool blnOthTmp,
                                                   const QString &strRcptNo) const;

    // ---- Backlog permits and history ---------------------------------------------------

    // The backlog entry or correction of a goods permit, without a new number or an own authorisation.
    QString updateBackGoodsPmtDetailsTN(const BackGoodsPermit &permit) const;
    // Moves every permit of the vehicle to history as "Validity Expired":
    // "commit" or "error :" + the description.
    QString MovePermitToHistTN(const QString &strRegnNo) const;
    // The backlog entry or correction of a passenger permit, without a new number.
    QString updateBackPermitPasngrTN(const BackPassengerPermit &permit) const;
    // One column CatgDesc of the type's categories (0: all).
    db::Recordset getAllCategoriesTN(int intPcode) const;
    // "PS" passenger, "GD" goods permits that ended before today; another option: empty.
    db::Recordset getAllExpiredPermit(const QString &strOption) const;
    db::Recordset getRtoName() const;
    // True when another vehicle (any vehicle, without strRegnNo) holds the
    // permit number. Throws db::DbError.
    bool CheckDuplicateGoodsPermitNo(const QString &strRegnNo, const QString &strPmtNo) const;
    bool CheckDuplicatePassengerPermitNo(const QString &strRegnNo, const QString &strPmtNo) const;
    // The receipt's used (Spl) and unused (SplNew) fee lines of the purpose.
    db::Recordset chkPmtFeeSpl(const QString &strRcptNo, int intPur_Cd) const;
    db::Recordset getAuthorizationDtlsNo(const QString &strPmtNo) const;
    db::Recordset chkPmtFeeSplNew(const QString &strRcptNo, int intPur_Cd) const;
    // The permit's own authorisations that end when its last authorisation for another state ends.
    db::Recordset getHSAValidity(const QString &strPmtNo) const;
    // The permit's authorisations for other states ending on the date.
    db::Recordset getAuthCntStat(const QString &strPmtNo, const QString &strAuthTo) const;
    // The end ("dd-mmm-yyyy") and the number of the permit's current own
    // authorisation; "" when none. Throw db::DbError.
    QString getHSATo2(const QString &strReceiptno) const;
    QString getHSATo3(const QString &strReceiptno) const;
    // Renews a national permit's home-state authorisation (the earlier ones
    // kept in P_AUTH_HIST) and spends its fee (purpose 913): "commit" or "Error " + the description.
    QString updtNatPmtHSA(const QString &strPmtNo, const QString &strAuthFr, const QString &strAuthTo,
                          const QString &strAuthNo, const QString &strRcptNo) const;

private:
    // The office's permit approval setting as stored; "" when none. Throws db::DbError.
    QString getPermitApprovalFlag() const;
    bool approvalSwitchOn() const;
    // The columns a passenger permit's issue and backlog entry store alike.
    static void addRouteAndConditions(ColumnValues &row, const PassengerPermitFields &p);
    // The passenger and goods backlog writers serve both of their forms.
    QString writeBackPassenger(BackPassengerPermit &permit) const;
    QString writeBackGoods(BackGoodsPermit &permit) const;
    QString rewriteList(const QString &table, const QString &textColumn, int count,
                        const QStringList &texts) const;
    // getNewPermitNo and getTransNo without the check of the entry item: the
    // writers that take a number inside their own transaction check their
    // own screens' items (the approval's, the backlog's) first.
    QString newPermitNo(int intPmtType, int intPmtcatg) const;
    QString takeTransNo(int intPurCd) const;
};
