#pragma once

#include "permits/PermitRecords.h"
#include "register/fees/clsRegistrationFees.h"

#include "platform/db/Recordset.h"

#include <QList>
#include <QString>
#include <array>

// The permit data class the counters use: permit fees and their posting,
// surrender and restoration, the permit, owner and type look-ups, the look-ups
// of the fee and tax counters, and the permit record writers. The fee
// computation, getPermitDetailsPassenger, chkDraftNo, getGoodsPermitDetails,
// getAction and getBankFullName serve the counters; the rest is the permit
// counter's own.
//
// Every reader answers a record set of its own (a failed read: the closed
// record set, which throws on first use); a reader asked for a case it has no
// statement for answers an empty record set. Readers of one value throw
// db::DbError when their query fails. Writers answer their status texts and
// undo everything they did when they fail. Each writer first checks, inside
// its transaction, that the logged-in user still holds the item of the screen
// that writes (permits/PermitRights.h): the fee counters' (with the counters
// open) for fee lines, the masters' for routes, the printing item for the
// print log, the pollution data item for pollution certificates and the
// transaction data entry item for the rest, with the fee purpose useAFee is
// given; a refusal is answered as a failure, with nothing written and no
// number taken. A writer that uses a permit fee uses the receipt's unused
// lines of its vehicle (FeeUse::usePermitFee) or is refused by name: the
// issues those of their action (passenger) or the whole receipt (goods),
// the renewal and the authorisations the whole receipt, useAFee the lines of
// its purpose. The operator stored on a row is the logged-in user. The dates
// a writer is handed are refused by name when impossible, empty where
// required or reversed, and the day of an entry or print is the server's
// (permits/PermitDates.h). Values are always bound. Members are declared in
// the order of the class's interface.
class clsPermit
{
public:
    // ---- Surrender and restoration ----------------------------------------

    // The permit, in force (no status) and valid on the date, with its type,
    // category and sub-type descriptions (passenger) or its type description (goods).
    db::Recordset getPermitDetailsSurr(const QString &strPermitNo, const QString &strDate,
                                       bool blnPassenger) const;
    db::Recordset getFromToLocation(int intPmtcatg, int intCode) const;
    // One column SurrenderCode, "code: description", by code.
    db::Recordset getPmtSurrenderPurpose() const;

    using PmtSurrender = permits::Surrender;
    // "success" or the database's description.
    QString updtPmtSurrender(const PmtSurrender &surrender) const;
    // The permit, surrendered or suspended and still valid on the date.
    db::Recordset getPermitDetailsRes(const QString &strPermitNo, const QString &strDate,
                                      bool blnPassenger) const;
    // The permit's open surrenders: PurposDesc, REMARK, SURND_DT.
    db::Recordset getSurrenderDetailsRes(const QString &strPmtNo) const;
    // The number the vehicle was given after conversion; "" when none. Throws db::DbError.
    QString getNewRegnNo(const QString &strVehNo) const;

    using PmtRestoration = permits::Restoration;
    // "success" or the database's description.
    QString updtPmtRes(const PmtRestoration &restoration) const;

    // ---- Permit, owner and type look-ups -----------------------------------

    db::Recordset getOwnerDetails(const QString &strVehNo, bool blnAllDetail = false) const;
    // One column PCodeDesc: 1 the permit types of the class, 2 and 3 the other
    // fee codes without 604, 611 (2) or 605, 606 (3); another kind: empty.
    db::Recordset getPCodeAndDetails(int intVhClass = 0, int intVehType = 0, int intQryType = 0) const;
    db::Recordset getCancelledRcpt(const QString &strCanDate, bool blnGoodsVeh) const;
    // "code: description", or "wrong code". Throws db::DbError.
    QString getPermitType(int intPmtType) const;
    db::Recordset getSubTypes(int intPmtCode) const;
    // "sub-type: description", or "wrong code". Throws db::DbError.
    QString getSubType(int intPmtCode, int intPmtSubType) const;

    // ---- Fee computation -----------------------------------------------------

    // The fee of a temporary goods permit for the days and laden weight; 0 when
    // no band applies or its first-week fee is below 1. Throws db::DbError.
    double calcTempGoodFee(int intNoOfDays, double dblLdWt) const;

    // ---- Permit look-ups -------------------------------------------------------

    db::Recordset GetPermitDetails(bool blnPassenger, const QString &strVehNo = {},
                                   const QString &strPmtNo = {}) const;
    // By permit number; else, with blnChkPermit, by vehicle; else empty.
    db::Recordset getPermitDetailsPassenger(const QString &strVehNo = {}, bool blnChkPermit = false,
                                            const QString &strPmtNo = {}) const;
    // TYPE, REGION_CODE, PMT_VAL, VAL_TO of goods permits paid by a goods fee line of the vehicle.
    db::Recordset getPermitDetailsGoods(const QString &strVehNo) const;
    // "code: region", or "No Region". Throws db::DbError.
    QString getRegionDetails(int intRegionCode) const;

    // ---- Fee computation -----------------------------------------------------

    // By strQryType (exact): "" the other fee intPmtOtherFeeCode, "REN", "DUP",
    // "REP", "TFR" (types 101, and 102 with sub-type 1 or 2); another: empty.
    db::Recordset calcPmtPassengerFeeNotNew(int intVhClass = 0, int intPmtType = 0,
                                            const QString &strQryType = {}, int intSubType = 0,
                                            int intPmtOtherFeeCode = 0) const;
    // "REN": the band of weight and age; anything else: the other fee.
    db::Recordset calcPmtGoodsFeeNotNew(const QString &strQryType = {}, double dblLdnWt = 0, int intAge = 0,
                                        int intPmtType = 0, int intPmtOtherFeeCode = 0) const;
    db::Recordset calcPmtPassengerFeeNew(int intPmtType, int intVhClass) const;
    db::Recordset calcPmtGoodsFeeNew(int intPcode) const;
    // The schedule rows of the type (and category, unless 0) for the class and
    // purpose; failing those, the rows of the class and purpose alone.
    db::Recordset calcPmtFee(int intPcode, int intVhClass, int intPmtcatg, int intPur_Cd) const;

    // ---- Fee posting -------------------------------------------------------------

    struct PassengerFeeLines
    {
        QString strVehNo;
        QString strRcptDt;
        QString strRcptNo;
        int intPmtType = 0;
        int intPmtSubType = 0; // no column keeps it
        int intVhClass = 0;    // no column keeps it
        qint64 intFeeAmt1 = 0;
        qint64 intFine1 = 0;
        QString strAction;
        int intFeeCode1 = 0;
        int intPmtValidity = 0;
        int intFeeCode2 = 0;
        int intFeeCode3 = 0;
        qint64 intFeeAmt2 = 0;
        qint64 intFeeAmt3 = 0;
        qint64 intFine2 = 0;
        qint64 intFine3 = 0;
    };
    // Up to three lines under the caller's receipt, taken at the counter as
    // postFee takes them: "success", the refusal or the database's description.
    QString updtPmtFeePassenger(const PassengerFeeLines &lines) const;

    static constexpr int kFeeLines = 4;
    struct PmtFeePosting
    {
        QString strVehNo; // or "A/F"
        int intPmtType = 0;
        int intCategory = 0;
        std::array<double, kFeeLines> dblFees{};
        std::array<double, kFeeLines> dblFines{};
        std::array<int, kFeeLines> intPur_Cd{};
        clsRegistrationFees::DraftDtls strDraftDtls;
        QString strPayMode; // accepted, not used
        double dblCashAmt = 0;
        int intPmtValidity = 0;
        int intVhClass = 0;
        QString strApplName;
        int intTmpVal = 0;
    };
    // The receipt number, the number maker's text ("Error: NoBook"), or "Error: " + the description.
    QString updatePmtFee(const PmtFeePosting &posting) const;

    // ---- Counter look-ups --------------------------------------------------------

    db::Recordset chkRenewal(const QString &strRcptNo, bool blnGoods) const;
    // "code: maker", or "-No Maker-". Throws db::DbError.
    QString getMaker(int intMakerCode) const;
    db::Recordset getGoodsPermitDetails(const QString &strVehNo = {}, const QString &strPmtNo = {}) const;
    // The description of a permit fee purpose; "" when none. Throws db::DbError.
    QString getAction(int intPur_Cd) const;
    // The purpose of an action code; -1 when none. Throws db::DbError.
    int getActionPurCd(const QString &strActionCd) const;
    // "code: description"; "" when none. Throws db::DbError.
    QString getPermitDesc(int intPmtCode) const;

    // ---- Record writers --------------------------------------------------------

    // Renews every goods permit of the vehicle: "success", or an "Error: "
    // text when the vehicle holds none, or the database's description.
    QString updtRenewal(const QString &strVehNo, const QString &strValFrom, const QString &strValidTo,
                        const QString &strRcptNo, const QString &strAction, const QString &strOpDate) const;

    // ---- Counter look-ups --------------------------------------------------------

    db::Recordset getHypothecationDetails(const QString &strVehNo) const;
    db::Recordset chkFeePaidPas(const QString &strRcptNo, const QString &strAction) const;
    db::Recordset chkFeePaidGoods(const QString &strRcptNo, bool blnTmpGoods = false) const;
    // The type's validity; -100 when the type has none. Throws db::DbError.
    int getPermitValidity(int intPmtCode) const;
    // "sub-type: description"; "" when none. Throws db::DbError.
    QString getPermitSubtype(int intPmtCode, int intSubType) const;
    // "code: region"; "" when none. Throws db::DbError.
    QString getGoodsRegion(int intRegionCode) const;
    // "code: description"; "" when none. Throws db::DbError.
    QString getCategory(int intCtgCode) const;
    db::Recordset getRoutes(int intCatgCode) const;
    // The route's from (to) location, or "-No Location-". Throws db::DbError.
    QString getFromLocation(int intCatgCode, int intRoutecode) const;
    QString getToLocation(int intCatgCode, int intRoutecode) const;

    // ---- Record writers --------------------------------------------------------

    // The next number of the type's series (the category's, or with 0 one
    // series of the type), inside the caller's transaction: the number,
    // "Error: NoPmtNumber" or "Error: " + the description.
    QString getNewPmtNo(int intPmtType, int intPmtcatg) const;

    struct PassengerPermit
    {
        QString strVehNo;
        QString strValFr;
        QString strValTo;
        int intPmtType = 0; // 101, 102, 106 or 107 for a new permit
        QString strAction;
        QString strRcptNo;
        int intPmtcatg = 0;
        QString strStartPt;
        int intDomainCode = 0;
        QString strRoutCode;
        int intRoutLen = 0;
        int intNoOfTrips = 0;
        QString strServType; // the service type's code as the office stores it ("O", "E")
        QString strGoodsTocarry;
        QString strJrneyPurpos;
        QString strParking;
        QString strOtherRegion;
        QString strOtherRgnRout;
        QString strApplNo;
        QString strReplaceDt;
        bool blnUpdtPmt = false; // a renewal of strCurrPmtNo
        QString strCurrPmtNo;
    };
    // The new permit number; "" after a renewal; "Error: NoPmtNumber", an
    // "Error: " text for a type it cannot issue or a renewal of a permit the
    // vehicle does not hold, or "Error: " + the description.
    QString updatePermitPasngr(const PassengerPermit &permit) const;

    // ---- Counter look-ups --------------------------------------------------------

    // The bank's name; "" when none. Throws db::DbError.
    QString getBankFullName(const QString &strBankCd) const;

    // ---- Record writers --------------------------------------------------------

    struct GoodsPermit
    {
        QString strVehNo;
        QString strValFr;
        QString strValTo;
        QString strRecptNo;
        int intPmtType = 0; // 112: a national permit with its authorisations
        QString strGoodsTocarry;
        QString strAction;
        QString strReplacementDt;
        QList<permits::Authorisation> authorisations;
    };
    // The new permit number, "Error: NoPmtNumber", or "Error: " + the description.
    QString updateGoodsPmtDetails(const GoodsPermit &permit) const;

    // ---- Counter look-ups --------------------------------------------------------

    // True when the draft of that bank is already recorded with an
    // authorisation or as an instrument. Throws db::DbError.
    bool chkDraftNo(const QString &strBankCd, const QString &strDraftNo) const;
    // The permit's authorisations with the state and the bank joined to their names.
    db::Recordset getAuthorizationDtls(const QString &strPmtNo) const;
    // True when the vehicle's row has a father's (or husband's) name. Throws db::DbError.
    bool chkFilledOwnerDetails(const QString &strRegNo) const;
    db::Recordset PrintAccStmtPas1(const QString &strDealCd, const QString &strRecpDt) const;
    db::Recordset PrintAccStmtPas2(const QString &strDealCd = {}, const QString &strRecpDt = {}) const;
    db::Recordset PrintAccStmtGd1(const QString &strDealCd, const QString &strRecpDt) const;
    db::Recordset PrintAccStmtGd2(const QString &strDealCd = {}, const QString &strRecpDt = {}) const;

    // ---- Record writers --------------------------------------------------------

    // Uses the receipt's fee lines of the purpose and vehicle (a vehicle must
    // be named): "success", or the refusal or the database's description.
    QString useAFee(int intPcode, const QString &strRecpNo = {}, const QString &strVehNo = {},
                    bool blnUseGoods = false) const;

    // ---- Counter look-ups --------------------------------------------------------

    db::Recordset getPmtPrntDtls(const QString &strVehNo = {}, const QString &strRecpNo = {},
                                 int intPcode = 0, const QString &strDate = {}) const;

    // ---- Record writers --------------------------------------------------------

    // "success" or the database's description.
    QString updtPmtPrntDtls(const QString &strVehNo, int intPcode, const QString &strDate,
                            const QString &strPmtNo, const QString &strRecpNo) const;

    // ---- Counter look-ups --------------------------------------------------------

    db::Recordset getRouteCodes(const QString &strRCode) const;
    db::Recordset getAllRouteCodes() const;

    // ---- Record writers --------------------------------------------------------

    struct RouteVia
    {
        QString strVia;
        int intDistance = 0;
        int intTime = 0;
    };
    struct RouteUpdate
    {
        QString strRCode;
        QString strFrom;
        QString strTo;
        int intLength = 0;
        QString strClass;
        int intStartTime = 0;
        QList<RouteVia> vias;
        bool blnRouteDel = false;
        bool blnRouteNew = false;
        bool blnModify = false;
    };
    // "success" or the database's description.
    QString updtRouteDetails(const RouteUpdate &route) const;

    // ---- Counter look-ups --------------------------------------------------------

    db::Recordset getRouteViaDetails(const QString &strRCode) const;
    db::Recordset chkPmtFee(const QString &strRcptNo, int intPur_Cd, bool blnUsed = false) const;
    db::Recordset fillBranch(const QString &strBankCode) const;

    // ---- Record writers --------------------------------------------------------

    // Replaces the permit's authorisations (the old ones kept in AUTH_HIST):
    // "success" or the database's description.
    QString updateAuth(const QString &strPmtNo, const QList<permits::Authorisation> &authorisations,
                       const QString &strRecptNo) const;
    // "success" or the database's description.
    QString updatePUCC(const QString &strRegnNo, const QString &strCertNo, const QString &strValidUpto,
                       const QString &strTestDoneAt, const QString &strOpDt) const;

    // The statements whose text differs by kind, for the given dialect.
    static QString ownerDetailsSql(const db::SqlDialect &dialect);
    static QString permitDetailsResSql(const db::SqlDialect &dialect, bool blnPassenger);
};
