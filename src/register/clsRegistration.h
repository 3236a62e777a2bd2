#pragma once

#include "register/fees/clsRegistrationFees.h"
#include "register/queue/ApprovalQueue.h"
#include "register/vehicle/TaxPaidUpTo.h"

#include "platform/db/Recordset.h"
#include "platform/db/RowReader.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>

namespace TaxStartsAfresh {
struct ModeAfter;
}

// The data-access class of the vehicle register: masters, owners and vehicles,
// the small registers around them (withheld numbers, black list, choice
// numbers, print log, application numbers) and the checks a new vehicle needs
// before its fee. The operations are declared in the interface's fixed order;
// the writers of the later services join them at their places. The receipt
// books and fee records are its fee-record part, inherited from
// clsRegistrationFees, and the approval queue's members come from ApprovalQueue.
//
// Every reader answers a record set of its own. A reader asked for a case it
// has no statement for answers an empty record set. Values are always bound.
class clsRegistration : public clsRegistrationFees, public ApprovalQueue
{
public:
    // Public variables, in their declared order. 2 to 14 describe a trailer's
    // earlier registration and financier for the trailer registration.
    QString OstrTrlONewRegNo;
    QString OstrTrlOOldRegNo;
    QString OstrTrlOVehEntryDt;
    QString OstrTrlOOldRegnAuth;
    QString OstrTrlOOldStateCode;
    QString OstrTrlONOCNo;
    QString OstrTrlONOCIssDt;
    QString OstrTrlONCRBNo;
    QString OstrTrlONCRBNoConfirm;
    QString OstrTrlHypthFncrName;
    QString OstrTrlHypthAdd1;
    QString OstrTrlHypthAdd2;
    QString OstrTrlHypthAdd3;
    QString OstrTrlHypthDt;
    int vchClass = 0;
    QDate toDateFit;

    // Masters by index 1..27 (see the table in the implementation); intManuCode
    // is the maker of index 13 and the vehicle class of index 20.
    db::Recordset SelectFromMasters(int intMasType, int intManuCode = 0) const;
    // Rows by key word ("DLR", "OSDLR", ... "GTVEHAXL_Temp"), compared exactly.
    db::Recordset getSingleDetails(const QString &strCase, int intParam1, const QString &strParam1,
                                   const QString &strParam2) const;
    db::Recordset getOneDealerDetail(int intDealerCode) const;
    db::Recordset getOsDealerDetail(const QString &strRegnNo) const;
    db::Recordset getImDealerDetail(const QString &strRegnNo) const;
    // "005: NAME", or "Wrong Code".
    QString getMaker(int intMaker) const;
    db::Recordset getAllPrevAddress(const QString &strRegnNo) const;
    db::Recordset getAllPrevOwnerDetails(const QString &strRegnNo, const QString &strRcptNo) const;
    db::Recordset getAllVehicle(const QString &strDealCd, const QString &strDate) const;
    // "DESCRIPTION: 007", or "XXXXXX".
    QString getVhClass(int intVhClass) const;
    QString getShortDescVhClass(int intVhClass) const;
    db::Recordset getVhClassDesc(int intVhClass) const;
    bool isTransportVehicle(int intVhClass) const;
    // The refusal of a vehicle category that the class does not list, in the
    // registration screen's own words for the field named caption (empty when
    // the class lists it). A class that lists no category leaves any category
    // to the caller, unless one is required: an empty category is then refused.
    static QString categoryRefusal(int intVhClass, const QString &strCatg, const QString &caption,
                                   bool required);
    // The class a change leaves the vehicle: the class entered, or where the
    // entry left it empty (0), the register's own, which it keeps.
    static int classAfter(int intEnteredClass, const QString &strRegNo);
    // The same for an owner record's class and category ("Vehicle Category").
    struct OwnerDetails;
    static QString categoryRefusal(const OwnerDetails &d);
    // The register's gate (RegisterGate::refusal) of the owner details as
    // their save writes them in its mode: the administrator's correction
    // (the columns it changed), the entry of a new registration, a backlog
    // registration; empty when it passes.
    static QString particularsRefusal(const OwnerDetails &d);
    // "3: DESCRIPTION", or "Wrong Code".
    QString getOwnerCode(int intCode) const;
    QString getRegnType(const QString &strRegCode) const;
    // The fee-time row of a vehicle whose owner is not entered yet, with its codes joined to their texts.
    db::Recordset getOwnerDetail(const QString &strRegNo) const;

    // The owner-details save, by the argument names of the registration screen.
    struct OwnerDetails
    {
        QString strRegnNo; // the provisional number for "New Owner"
        QString strRegnDt;
        QString strRcptNo;
        QStringList strOwnerDtl;        // 65 elements
        QStringList strRetrofittingDtl; // 10
        QString strDealCd;
        QString strOpDt;
        QStringList strExArmyData;      // 3
        QStringList strImpVehData;      // 5
        QStringList strRplData;         // 5
        QStringList strTmpRgnData;      // 12
        QStringList strOtherStateData;  // 16
        QStringList strAxleTyre;        // 4
        QStringList strAxleWt;          // 4
        QStringList colTrlr;            // "><"-joined, 12 parts each
        QStringList strComVehOtherData; // 6
        QStringList strInsData;         // 5
        QStringList colHP;              // "><"-joined, 7 parts each
        QString strFound;               // "|blnFoundOwner|" ...; the save reads the facts again
        QString strFromForm;            // "New Owner", "Owner Admin" or "Owner Backlog"
        QString strRtoOth;
        QString strAdminReason;
        QString strChangedData;
        // "Owner Admin": the register columns ("TABLE.COLUMN", or "HYPTH" and
        // "TRAILER" for their rows) the confirmed correction changed; the
        // correction writes these and nothing else.
        QStringList strChangedColumns;
        // "Owner Admin": the register's row as the screen showed it when it
        // looked the vehicle up (RegisterSeen::take of its shownColumns): the
        // correction acts on that record only.
        QString strShownRegister;

        // Every particulars list the save reads, at its length and empty: a
        // new owner with no retrofitting, no earlier history and no cover.
        void emptyDetailLists()
        {
            strRetrofittingDtl = QStringList(10);
            strExArmyData = QStringList(3);
            strImpVehData = QStringList(5);
            strRplData = QStringList(5);
            strTmpRgnData = QStringList(12);
            strOtherStateData = QStringList(16);
            strAxleTyre = QStringList(4);
            strAxleWt = QStringList(4);
            strComVehOtherData = QStringList(6);
            strInsData = QStringList(5);
        }
    };
    // "success" or the failure's description; nothing is kept of a failed save.
    // The logged-in user's right is checked for the mode inside the save:
    // "Owner Admin" the Change Registration Data item, "New Owner" the entry
    // item with purpose 19 (whose first save uses the receipt's registration
    // fee of the vehicle, FeeUse::useFee), "Owner Backlog" the backlog
    // approval; any other mode is refused.
    QString updateOwnerDet(const OwnerDetails &details) const;
    // What the administrator's correction of the register may change while a
    // transaction of the vehicle waits for approval (or for the correction of
    // its disapproval): nothing, but the day that tells where the tax of a
    // vehicle never cleared is owed from (dayOpenWhileWaiting; an approval
    // may wait for it). changedColumns as in
    // OwnerDetails; none asks what the screen may open for. The refusal,
    // or the empty text when the correction may go on. Throws db::DbError.
    static QString waitingCaseRefusal(const QString &regnNo,
                                      const std::optional<QStringList> &changedColumns);
    // Where a case of the vehicle waits, the day of the register the
    // correction may record or correct meanwhile, alone: the one that tells
    // where the tax of a vehicle never cleared starts (its purchase, or the
    // day it came into this state); none where the correction waits for
    // the decision, or no case waits.
    static std::optional<TaxPaidUpTo::TellingDay> dayOpenWhileWaiting(const QString &regnNo);
    // The characters of ARTOOTH, which holds the reporting office as "RA-"
    // and its name; a longer strRtoOth is refused by the save, never cut.
    static constexpr int kOtherOfficeLength = 50;
    // Decides a new registration: "VerifySuccess-" + the allotted number,
    // "VerifySuccess-" after a disapproval, "Error: ..." or the database's description.
    QString updateOwnerDetVerify(const QString &strRegNo, const QString &strRcptNo, bool blnPass,
                                 const QString &strVerifyReason, const QString &strUserName,
                                 const QString &strDate) const;
    db::Recordset getAllOwnerDetails(const QString &strRegNo, const QString &strChasiNo,
                                     bool blnNOCIssuedRecord) const;
    db::Recordset getOwnerMoreThanOne(const QStringList &strRegNos) const;
    db::Recordset CheckDuplicateChassis(const QString &strRegNo, const QString &strChasiNo) const;
    db::Recordset getTempOwnerDetails(const QString &strRegNo, const QString &strChasiNo, bool blnRc) const;
    db::Recordset getTempOwnerFeeDetails(const QString &strRegNo, const QString &strChasiNo) const;
    // True when the chassis is already registered or its registration fee is on record (or, for a
    // vehicle not new, has a fitness fee).
    bool chkOwnerFitness(const QString &strChasisNo, bool blnNewVehicle) const;
    db::Recordset getNewComVehRec(const QString &strChasisNo, bool blnChkVerify, bool blnOtherOff,
                                  bool blnChkOnlyFitFee) const;
    bool chkOtherState(const QString &strVehNo) const;
    bool chkReplacement(const QString &strVehNo) const;
    // The next free number of a series category, never above 9999; "" when
    // the category has none. Raises the series past the numbers it finds
    // taken, inside the caller's transaction (or one of its own).
    QString getVehicleNumber(const QString &strCategory) const;

    // The new-vehicle save at fee time, by its 48 argument names in order.
    struct NewVehicle
    {
        QString strVehNo;
        QString strHP;
        QString strRcptDt;
        QString strChasiNo;
        QString strRegnType;
        QString strRegDate;
        QString strFitnessValid;
        QString strFitCatg;
        double dblSaleAmt = 0;
        int intOwCode = 0;
        int intVhClass = 0;
        QString strOName;
        int intSeatCap = 0;
        int intStandCap = 0;
        double dblLdWt = 0;
        double dblUnLdWt = 0;
        QString strHypoCd;
        QString strTaxOpt; // not used: strTaxMode is
        QString strUserName;
        QList<double> dblFees; // -999999999: a line charged at zero
        QList<int> intFeeCodes;
        QString strPvtCommercial;
        QList<double> dblFine;
        QStringList strFeeFromDt;
        QStringList strFeeUptoDt;
        bool blnOtherState = false;
        QString strPurchaseDt;
        double dblFloorArea = 0;
        QStringList colTrailerInfo; // unladen weight ">?<" laden weight ">?<" 0
        DraftDtls strDraftDtls;
        QString strPayMode;
        double dblTotAmt = 0;                   // not used
        std::array<QString, 4> strOtherOffDtls; // office, amount, receipt date, receipt number
        bool blnVeryOldVeh = false;
        bool blnReplacement = false;
        double dblCupicCap = 0;
        std::array<double, 11> dblRoadTaxVals{};
        QString strOldVehNo;
        QString strRdTaxFrom;
        QString strRdTaxUpto;
        QString strTaxMode;
        QString strFancyNo;
        QString strApprovAuth;
        QString strFileNo;
        QString strAppDt;
        int intPmtType = 0;
        int intDomain = 0; // not used
        int intPmtcatg = 0;
    };
    // The receipt number, or a text beginning "Error".
    QString updateNewVehicle(const NewVehicle &vehicle) const;
    // Why a line of the choice number's fee (the head as named) is not
    // taken with a new vehicle's fees: no screen sells a choice number, and
    // the save books one only with the choice number it sells.
    static QString choiceNumberRefusal(const QString &head);
    // The fitness validity a new transport vehicle's fee gives it where no
    // passed test waits for the fee: four weeks from the day of the fee, the
    // fee day + 29 days (passLimit).
    static QDate newVehicleFitnessValidity(const QDate &feeDay);

    // One rule of a vehicle's validity (OWNER.FIT_DT), by the class it is
    // left in, stored by every writer of the column and proposed by the
    // screens; a writer refuses any other date aloud, inside its transaction.
    // A class that is no transport class runs with the registration: to what
    // the vehicle's latest renewal gave, else from its registration date
    // (registrationValidity). A transport class runs with the vehicle's
    // fitness: the validity its passed test gave (testedValidity), or where
    // no test of it is recorded here, the validity it holds. A private
    // vehicle made a transport vehicle takes the date the inspection of its
    // conversion gave, no later than a test passed that day gives.
    struct Validity
    {
        QDate day;      // the one date the rule gives
        QDate latest;   // or, with no day: any date up to this one
        QString ground; // how the rule gives it, as a refusal names it
        bool transport = false;
        // Whether the rule takes date (a rule that gives nothing takes any).
        bool holds(const QDate &date) const;
        // The date a screen proposes: the day, else the latest.
        QDate proposed() const;
        // Empty when the rule takes date; else the refusal of date for
        // vehicle number, naming what the rule gives and where (the road
        // that proposes it).
        QString refusal(const QString &number, const QDate &date, const QString &where) const;
    };
    // The registration validity of a vehicle that is no transport vehicle,
    // from its registration date: fifteen years less one day; an ex-army
    // vehicle (type A) five years less one day, or one year less one day
    // for a class above 50.
    static QDate registrationValidity(const QDate &registered, const QString &regnType, int vhClass);
    // The last day a test passed on tested makes a vehicle fit: 29 days on.
    static QDate passLimit(const QDate &tested);
    // The validity the vehicle's latest approved renewal gave, if any.
    static std::optional<QDate> renewedValidity(const QString &number);
    // The validity of the vehicle's live fitness record (a test not failed),
    // when it holds one.
    static std::optional<QDate> testedValidity(const QString &number);
    // The validity a private vehicle holds beyond the term of its
    // registration as the register holds it (a renewal of registration its
    // papers showed, at another office); invalid when it holds none. Every
    // later writer of its validity keeps it.
    static QDate heldRenewal(const QString &number);
    // The rule for vehicle number left registered on `registered` as
    // regnType, in class vhClass; kept: the validity the register holds, a
    // transport vehicle's (taken where no test of it is recorded), or a
    // private vehicle's heldRenewal (taken where it runs beyond the term of
    // `registered`).
    static Validity validityRule(const QString &number, const QDate &registered, const QString &regnType,
                                 int vhClass, const QDate &kept);
    // The rule for the vehicle as the register holds it, left in class
    // vhClass (0: its own) and registered on `registered` (invalid: its own
    // registration date); no date for a number the register does not hold.
    // held: a writer's heldRenewal read before it wrote (default: the one
    // the register holds now).
    static Validity validityOf(const QString &number, int vhClass = 0, const QDate &registered = {},
                               const std::optional<QDate> &held = std::nullopt);
    // Empty when vehicle number, left in class vhClass, stays of its kind
    // (transport or not); else the refusal of a writer that is no conversion
    // (`notA`: "an alteration", "a correction"): such a change moves the
    // vehicle's validity and road tax to another rule, which the conversion
    // decides, and the refusal names its road.
    static QString changeOfKindRefusal(const QString &number, int vhClass, const QString &notA);
    // The screens' road of a conversion, as refusals name it.
    static QString conversionRoadText();
    // The screens' road of an alteration, as refusals name it.
    static QString alterationRoadText();
    // Empty unless a correction of vehicle number's tax mode to `mode` leaves
    // a life-time or one-time mode whose payment still stands (a road-tax
    // line no conversion or alteration voided); else its refusal, naming the
    // roads that settle its tax anew. Such a payment pays for a term, never
    // for days: read under another mode it would pay only to its stored end.
    // A mode never paid is corrected freely. Throws db::DbError.
    static QString paidTermModeRefusal(const QString &number, const QString &mode);
    // Empty unless the entry of a new registration (vehicle number stored
    // by its fee) is made in another class vhClass than the one its fees and
    // road tax were taken for (the class its inspection gave); else its
    // refusal, naming the road: the vehicle registered in its fee's class,
    // then altered (a class of its kind) or converted (of the other kind).
    static QString entryClassRefusal(const QString &number, int vhClass);
    // Empty unless a correction writing these register columns (OWNER, by
    // name, with the values it writes) of vehicle number changes what
    // decides whether the road tax counter charges a head (the Tax Mode, the
    // Additional Tax Mode, any column of the row its slabs are found by) so
    // that days before today the vehicle owes of a head would no longer be
    // owed (TaxHeads, the row as corrected): a mode of "Exempted" while road tax is
    // owed, an additional tax made not applicable (or its road tax moved to
    // a mode that carries none) while it is owed. Else its refusal, naming
    // the counter that collects them first and the exemption's own screen.
    // A correction that adds a head, or changes a mode while nothing is
    // owed, is not refused. Throws db::DbError.
    static QString modeArrearsRefusal(const QString &number, const QStringList &columns,
                                      const QVariantList &values);
    // The rule for the vehicle converted into class vhClass on day: the rule
    // of that class, or, a private vehicle made a transport vehicle, any date
    // up to passLimit(day).
    static Validity conversionValidity(const QString &number, int vhClass, const QDate &day);
    // The rule for a vehicle entered from its papers on `today`: a private
    // vehicle's registration may run shorter than the rule's (a temporary
    // registration still on its validity), and, once its validity fell due
    // by today, as long as a renewal of registration made on or before
    // today (at another office) could give; a transport vehicle's is rule.
    static Validity paperValidity(Validity rule, const QDate &today);
    // Throws db::DbError (Validity::refusal) unless the register's validity
    // of number, as the writer leaves it, is what rule takes.
    static void requireValidity(const QString &number, const Validity &rule, const QString &where);
    // The validity a new vehicle's fee stores (strFitnessValid): a car's
    // registration validity from its registration date; a transport
    // vehicle's the validity of the passed test that waits for the fee
    // under its number or chassis (the fee approves it), else
    // newVehicleFitnessValidity.
    QDate newVehicleValidity(const QDate &feeDay, const QDate &registered, const QString &regnType,
                             int vhClass, const QString &number = {}, const QString &chassis = {}) const;
    db::Recordset getHeadAcct(int intPur_Cd) const;
    db::Recordset getOldStatVehNo(const QString &strNewVehNo) const;
    db::Recordset getVehReplDtl(const QString &strNewVehNo) const;
    double calcP1Tax(int intVhClass) const;
    db::Recordset calcPStax(int intSeat) const;
    db::Recordset calcGDtax() const;
    db::Recordset getBodyTypeRecord(int intVhClass) const;
    QString getBdType(const QString &strBdType) const;
    QString getShortDescBdType(const QString &strBdType) const;
    QString getFuel(int intFuel) const;
    QString getShortDescFuel(int intFuel) const;
    QString getShortDescPurpose(int intPurCd) const;
    db::Recordset chkTmpRegn(const QString &strChasiNo) const;
    // Entry of a provisional registration ("success", "Error : ...") or, with
    // blnForVerification, its decision ("VerifySuccess").
    QString updateQuorveln(const QString &strTmpVehNO, const QString &strRcptNo, const QString &strOName,
                           int intVhClass, const QString &strAdd1, const QString &strAdd2,
                           const QString &strAdd3, int intMaker, const QString &strModel, int intDealCd,
                           const QString &strChasiNo, const QString &strEngNo, const QString &strStateCd,
                           const QString &strRtoTo, const QString &strPurpose, int intManuYr, int intManuMon,
                           const QString &strPurDt, const QString &strValidUpto, const QStringList &colHP,
                           const QString &strUserName, const QString &strOpDate, bool blnForVerification,
                           const QString &strVerifyFlag, const QString &strVerifyComments) const;
    // The next temporary number from RUNNING_NO_MAST 'T' (blnRRQ) or TEMP_MAST; "Error: NoNum".
    QString getTempVehNo(bool blnRRQ) const;
    db::Recordset getTaxDetails(const QString &strVehNo) const;
    db::Recordset getAllTrailerDetails(const QString &strChasiNo, const QString &strRegnNo) const;

    // A side trailer registered on its own, by the argument names of its writer.
    struct NewTrailer
    {
        bool blnOtherState = false;
        bool blnOwnHypth = false;
        QString strVehNo;
        QString strLinkRegNo;
        int intManuYr = 0;
        int intManuMon = 0;
        QString strRcptDt;
        QString strChasiNo;
        QString strRegnType;
        QString strFitnessValid;
        int intVhClass = 0;
        int intSeatCap = 0; // not stored
        double dblLdWt = 0;
        double dblUnLdWt = 0;
        QString strHypoCd;
        QString strUserName;
        std::array<qint64, 5> intFees{}; // whole rupees
        std::array<int, 5> intFeeCodes{};
        std::array<qint64, 5> intFines{};
        QString strPvtCommercial;
        QString strBodyTp;
        QString strOldVehNo; // not stored
        int intMakerCode = 0;
    };
    // "success", the receipt book's refusal, or "Error:" + the description.
    QString updateNewTrailer(const NewTrailer &trailer) const;
    db::Recordset PrintVehReg(const QString &strFromDt, const QString &strToDt, const QString &strVhClass,
                              const QString &strRegnType, const QString &strBodyType, const QString &strFuel,
                              const QString &strOwnCd, const QString &strMaker) const;
    bool chkFilledOwnerDetails(const QString &strRegNo) const;
    db::Recordset getNocDetails(const QString &strRegNo) const;
    db::Recordset getTrAxle(const QString &strRegnNo) const;
    db::Recordset getVehAxle(const QString &strRegnNo) const;
    // "success" when the number is no choice number, else the number found.
    QString chkFancy(const QString &strRegnNo) const;
    db::Recordset findFancy(const QString &strRecpNo, const QString &strRegnNo) const;
    db::Recordset getRCPrntDtls(const QString &strVehNo, const QString &strRecpNo, int intPurCd,
                                const QString &strDate) const;
    QString updtRCPrntDtls(const QString &strVehNo, int intPurCd, const QString &strDate,
                           const QString &strUser, const QString &strRecpNo) const;
    void CompareTaxToFitToDate() const {}
    // Moves a vehicle from strOldRegNo to strNewRegNo in every table that
    // carries its number, inside the caller's transaction; with a date also
    // stamps the registration date and the validity it gives (a transport
    // vehicle's fitness date of today + 29, any other vehicle's registration
    // validity from that date). Throws db::DbError.
    void ChangeRegNo(const QString &strNewRegNo, const QString &strOldRegNo, const QString &strRegnDt) const;
    // Every table and column the renumbering matches a number or a receipt in.
    static QList<std::pair<QString, QString>> renumberedColumns();
    // The next trade-certificate number, or "No Number".
    QString getNewTradeCertNo() const;
    QString updateTradeCert(const QString &strCertFor, const QString &strIssueDate,
                            const QString &strCertValidity, const QString &strCertNo, int intVhClass,
                            const QString &strDealerName, const QString &strUser, const QString &strOpDate,
                            const QString &strAdd1, const QString &strAdd2, const QString &strCity,
                            int intNumOfVeh, const QString &strPincode, double dblFee, double dblFine,
                            const QString &strRcptNo) const;
    QString updateTradeCertRenewal(const QString &strNewIssueDt, const QString &strNewValidUpto,
                                   const QString &strCertNo, const QString &strUserName,
                                   const QString &strOpDate, const QString &strRcptNo, const QString &strFee,
                                   const QString &strFine) const;
    db::Recordset getTradeDetail(const QString &strTrdNo) const;
    db::Recordset getSeriesDetails(const QString &strSeries) const;
    // All withheld numbers when strRegnNos is empty; otherwise the rows of those numbers
    // (blnVehSeries) or of the first one alone.
    db::Recordset getBlockVehDetl(const QStringList &strRegnNos, bool blnVehSeries) const;
    db::Recordset getAllBlockVeh() const;
    // Withholds strRegNo (intNoToBlock <= 0) or strRegnSeries[0..intNoToBlock].
    QString updateBlockVeh(const QString &strRegNo, const QString &strBlockBy, const QString &strBlockDt,
                           int intNoToBlock, const QStringList &strRegnSeries) const;

    // A request for a new registration, by the argument names of the request screen.
    struct RecReqNewRegn
    {
        QString strVehNo;
        int intManuYr = 0;
        int intManuMon = 0;
        QString strBdTyp;
        QString strHP;
        QString strRcptDt;
        QString strChasiNo;
        QString strRegnType;
        QString strRegDate;
        QString strFitnessValid;
        double dblSaleAmt = 0;
        int intOwCode = 0;
        int intVhClass = 0;
        QString strOName;
        int intSeatCap = 0;
        int intStandCap = 0;
        double dblLdWt = 0;
        double dblUnLdWt = 0;
        QString strHypoCd;
        QString strTaxOpt;
        QString strUserName;
        QString strPvtCom;
        QString strPurchaseDt;
        int intMaker = 0;
        QString strModel;
        int intFuel = 0;
        QString strTaxMode;
        QString strAppCatg;
    };
    // The application number, "" when the category has no row, or "Error:" + the error.
    QString updateRecReqNewRegn(const RecReqNewRegn &request) const;
    // The next number of a category (its prefix and running number), raised inside the
    // caller's transaction; "" when the category has no row. Throws db::DbError.
    QString getNewApplNo(const QString &strCatg) const;
    db::Recordset getModelDetails(int intModel, const QString &strModelName) const;
    // True when the series "AL" still has a number.
    bool getVchNo() const;
    // The next number of the class's own series (VCH_SERIES), or "".
    QString getLastRunningNo(int intVhClass) const;
    // Books a choice number in advance: "success" + the receipt number (taken
    // from the book when strRecpNo arrives empty, then handed back with its
    // date; a receipt handed in must hold this number's unused fee of
    // purpose 60, which the booking uses). A number that is no registration
    // number, that a vehicle holds or that a booking not disposed of holds is
    // refused, with nothing written.
    QString UpdateAdvNoFee(const QString &strRegNo, const QString &strAppAuth, const QString &strDtOfApp,
                           const QString &strFileNo, QString &strRecpNo, QString &strRecpDt,
                           const QString &strName, double dblAmount, const QString &strUserName,
                           const QString &strOpDt) const;
    db::Recordset getQualifications() const;
    db::Recordset getOwnerCatgegories() const;
    // Approved new registrations that wait for their smart-card export record.
    db::Recordset getRecordForSmartCard() const;
    // Writes one export record from elements 1 to 56 of strRegnDtls, with the
    // receipt of the vehicle's approved registration, by which the checks find it.
    QString UpdateSmartCard_RC_BE_TO_BO(const QStringList &strRegnDtls) const;
    // Rewrites the fitness categories and body types of a vehicle class. The fee
    // arguments are accepted and not used.
    QString UpdateVchAllRegFee(int intVchClass, const QStringList &colVchCatg, const QStringList &colBodyType,
                               int intRegFee = 0, int intDupRCFee = 0, int intTransferFee = 0,
                               int intRenewalFee = 0, int intShowroomFee = 0) const;
    db::Recordset getBlackListedVch(bool blnPending, const QString &strRegnNo) const;
    db::Recordset getComplainTypes() const;
    // Why a complaint against strRegnNo may not name this chassis ("" when
    // it may): a vehicle registered here under another number holds it.
    QString complaintChassisRefusal(const QString &strRegnNo, const QString &strChasiNo) const;
    QString updateComplain(const QString &strRegnNo, const QString &strChasiNo, int intComplainType,
                           const QString &strComplain, const QString &strComplainDt, const QString &strDealCd,
                           const QString &strActionTaken, const QString &strActionDt) const;

    // One condition of the registration search: a column of the fixed list, an
    // operator of the fixed list and its value(s).
    struct SearchCondition
    {
        QString column;  // REGN_NO, REGN_DT, O_NAME, F_NAME, CHASI_NO, ENG_NO, VH_CLASS, MAKER, FUEL, ...
        QString op;      // =, <>, <, <=, >, >=, LIKE, BETWEEN
        QVariant value;  // a date text for date columns
        QVariant value2; // the upper bound of BETWEEN
        // Characters left out of the stored value before a LIKE compares it
        // (those the search box cannot take, left out of its text as well).
        QString ignored = {};
    };
    enum class SearchList { Register, NocIssued, TaxDefaulters };
    // The register (or the vehicles that left with a NOC, or the tax defaulters)
    // matching every condition, with class description, class type and contact
    // columns, ordered by class type, class and number. Vehicles without a
    // contact row are found too (their contact columns come empty).
    // An unknown column or operator answers an empty record set.
    db::Recordset SearchRegistrationDetails(SearchList list, const QList<SearchCondition> &conditions) const;
    // The same vehicles row by row, for a search over a large register: nothing
    // is read before the caller asks for it. Given the columns a list shows
    // (the register's, CL_DESC, CLASS_TYPE), only those are read, and no
    // contact columns. An unknown column or operator throws.
    db::RowReader SearchRegistrationRows(SearchList list, const QList<SearchCondition> &conditions,
                                         const QStringList &shown = {}) const;
    QString getCRR_Remarks(const QString &strRcptNo) const;
    // The message naming where a number is already used, or "" when it is free.
    QString IsRegnNoExist(const QString &strRegnNo) const;
    // The fee of a choice number from the FANCY_FEE bands; no value when the bands cannot be read.
    std::optional<double> getFancyFee(const QString &strFancyNo, int intVhClass,
                                      const QString &strLastRunningNo) const;
    db::Recordset getTrAxle_Temp(const QString &strRegnNo) const;

    // ---- Post-registration services --------------------------------------
    // The queued services share one calling shape: the entry
    // (blnForVerification false) keeps the values for approval ("success");
    // the decision ("VerifySuccess") is refused unless the logged-in user holds
    // the approval right of the purpose and the transaction waits for it, and
    // applies the change only on "Y". Every writer is one transaction and
    // answers the refusal or the failure's description otherwise.

    // Smart-card conversion (88). The entry holds no values: the entry item
    // with purpose 88 is checked, and its first entry uses the vehicle's
    // smart-card fee of the receipt (FeeUse::useFee) and queues the
    // conversion ("success", or the refusal). The decision records itself
    // and uses every smart-card fee of the vehicle ("VerifySuccess").
    QString enterConvPaperRCToSC(const QString &strRecpNo, const QString &strRegNo) const;
    QString updateConvPaperRCToSC(const QString &strVerifyFlag, const QString &strVerifyComments,
                                  const QString &strUsrName, const QString &strOpDt, const QString &strRecpNo,
                                  const QString &strRegNo) const;
    db::Recordset getSmartCardDetail(const QString &strRegnNo) const;
    // Approves many transactions at once (positions 1 to intNoOfRecpts of the
    // arrays, position 0 unused): "" when done, "Error: Not able to get
    // Vehicle No or Series Expired." when a new registration cannot be
    // numbered, else the refusal or failure. The fitness step (blnNewFc,
    // purpose 11) approves and applies each receipt's test as the officer's
    // approval on the inspection screen does, or approves none of them.
    QString ApproveManyTrans(bool blnNewRegn, bool blnNewPermit, bool blnNewFc, const QStringList &strRecpNos,
                             const QStringList &strRegnNos, const QList<int> &intPurCds,
                             const QString &strUserName, const QString &strOldCaseFlg, int intPurCd,
                             int intSubType, int intNoOfRecpts) const;

    // No-objection certificate (1). strNOCDtl: authority, tax paid upto, NOC
    // number, NCRB clearance, despatch number, issue date, financier's
    // reference, state code.
    QString updateNOC(const QString &strRecpNo, const QString &strRegNo, const QStringList &strNOCDtl,
                      const QString &strUsrName, const QString &strOpDt, bool blnForVerification,
                      const QString &strVerifyFlag, const QString &strVerifyComments,
                      bool blnFirstEntry) const;
    // Brings back a vehicle whose NOC is cancelled.
    QString UpdateNOCCancel(const QString &strRegNo, const QString &strNOCNo, const QString &strNOCIssueDt,
                            const QString &strCancelDt, const QString &strFileRefNo, const QString &strAppBy,
                            const QString &strReason, const QString &strCancelAuth, const QString &strUsrName,
                            const QString &strOpDt, const QString &strFinRefNo) const;
    db::Recordset chkNOCVerify(const QString &strRecpNo, const QString &strRegnNo, int intPurCd) const;

    // Renewal of registration (20). strRenewalOfRegistrationDtl: new fitness
    // date, inspector, inspection date.
    QString UpdateRenewalOfRegistration(const QString &strRecpNo, const QString &strRegNo,
                                        const QStringList &strRenewalOfRegistrationDtl,
                                        const QString &strOldFitnessValidity, const QString &strUsrName,
                                        const QString &strOpDt, bool blnForVerification,
                                        const QString &strVerifyFlag, const QString &strVerifyComments,
                                        bool blnFirstEntry) const;
    db::Recordset getReRegnDtls(const QString &strRegnNo, const QString &strRcptNo) const;
    // The validity a renewal approved today records, in the register, the
    // fitness record and the renewal's own row alike, and that the entry
    // proposes: the renewal's term of five years after the validity it
    // renews (after the server's day when that validity has passed), or the
    // day up to which the vehicle's road tax is paid, read as every reader of
    // tax reads it, where that is later. A vehicle whose tax is not paid
    // beyond today (neither for life nor exempted) waits: refusal says what
    // to collect first, and day still holds the term the renewal would grant.
    // renews is the validity the register holds now (invalid when none).
    static constexpr int kRenewalTermYears = 5;
    // A renewal of registration is taken from this many days before the
    // validity it renews ends.
    static constexpr int kRenewalDueDays = 30;
    struct RenewalValidity
    {
        QDate day;
        QString refusal;
        QDate renews;
    };
    RenewalValidity renewalValidity(const QString &strRegNo) const;
    // The refusal of a renewal of registration (its fee, entry or approval)
    // for a transport vehicle, whose validity is its fitness; "" for any
    // other vehicle.
    static QString renewalOfTransportRefusal(const QString &strRegNo);
    db::Recordset chkReRegnVerify(const QString &strRecpNo, const QString &strRegnNo, int intPurCd) const;

    // Conversion of a vehicle (49). strNewCriteria holds the particulars the
    // new class's tax reads (ConversionCriteria::all(), in its order; an
    // empty text keeps the register's): kept after the four fields of the
    // pending text, refused while one the new class reads has no value, and
    // written into the register on the approval.
    // The Tax Mode a conversion into class intNewVhClass (0: kept), with the
    // category and particulars given (in the order of ConversionCriteria::all,
    // empty where kept) and the mode chosen in its panel, leaves vehicle
    // strRegNo in on the day, or its refusal (TaxStartsAfresh::modeAfter):
    // the writer's rule, which its screen tells before the question.
    // Throws db::DbError.
    static TaxStartsAfresh::ModeAfter conversionModeAfter(const QString &strRegNo, int intNewVhClass,
                                                          const QString &strNewVhCatg,
                                                          const QStringList &strNewCriteria,
                                                          const QString &strNewTaxMode, const QDate &day);
    QString UpdateConversion(const QString &strRecpNo, const QString &strRegNo, const QString &strUsrName,
                             const QString &strOpDt, int intNewVhClass, const QString &strNewVhCatg,
                             const QString &strNewFitDt, const QString &strNewTaxMode,
                             bool blnForVerification, const QString &strVerifyFlag,
                             const QString &strVerifyComments, bool blnFirstEntry,
                             const QStringList &strNewCriteria = {}) const;
    db::Recordset getPrevConvDet(const QString &strOldRegnNo, const QString &strRcptNo) const;

    // Transfer of ownership (39 or 74); strTransferDtl holds the 19 values of the transfer panel.
    QString UpdateTransfer(const QString &strRecpNo, const QString &strRegNo, int intPurCd,
                           const QStringList &strTransferDtl, const QString &strUsrName,
                           const QString &strOpDt, bool blnForVerification, const QString &strVerifyFlag,
                           const QString &strVerifyComments, bool blnFirstEntry) const;
    // The last previous owner's end of ownership (dd-mmm-yyyy), or "no date".
    QString getFromDatePrevOwner(const QString &strVehNo) const;
    // What a transfer of the vehicle records of its owners as the register
    // stands: the new owner's serial (the one after the outgoing owner's)
    // and the day the outgoing owner held the vehicle from (the day after
    // the last ownership recorded ended, its registration for the first
    // owner), both as the transfer panel shows them, and the outgoing
    // owner's serial (the register's where it follows the owners before;
    // else the one after the last of them, counted where their rows hold no
    // serial); empty where the vehicle is not in the register.
    struct NextOwnership
    {
        QString serial;
        QString ownFrom;
        qint64 current = 0;
    };
    NextOwnership nextOwnership(const QString &strVehNo) const;
    // The fields of a transfer's entry that its approval sets from the
    // register (nextOwnership): the serial and the day held from.
    static const QList<int> &transferFieldsSetByApproval();

    // Change of address (54); strChgAddDtl holds the 8 values of the address panel.
    QString UpdateChangeOfAddress(const QString &strRecpNo, const QString &strRegNo,
                                  const QStringList &strChgAddDtl, const QString &strUsrName,
                                  const QString &strOpDt, bool blnForVerification,
                                  const QString &strVerifyFlag, const QString &strVerifyComments,
                                  bool blnFirstEntry) const;
    // The latest end of the vehicle's earlier addresses (dd-mmm-yyyy), or "No Hist".
    QString chkAddHist(const QString &strRegNo) const;
    db::Recordset getChangeAddress(const QString &strRcptNo, const QString &strRegnNo) const;

    // Duplicate certificate (29) or tax card (72). strDuplicateDtl: reason,
    // FIR number, FIR date, police station, financier's reference.
    QString updateDuplicateCertificate(const QString &strVehNo, const QString &strRcptNo,
                                       const QStringList &strDuplicateDtl, int intPurCd,
                                       const QString &strUserName, const QString &strOpDate, bool blnVerified,
                                       bool blnForVerification, const QString &strVerifyReason,
                                       bool blnFirstEntry) const;
    // The earlier one-step protocol, for a receipt whose row its entry already
    // wrote. Its entry is checked as every entry: the entry item with the
    // purpose and the receipt's fee (ApprovalQueue::useEntryFee).
    QString updateDuplicateCertificateWithOldVersion(const QString &strVehNo, const QString &strRcptNo,
                                                     int intPurCd, const QString &strReason,
                                                     const QString &strFirNo, const QString &strFirDt,
                                                     const QString &strPoliceStn, const QString &strUserName,
                                                     const QString &strOpDate, bool blnVerified,
                                                     bool blnForVerification, const QString &strVerifyReason,
                                                     const QString &strFinRefNo) const;
    db::Recordset getDuplicateCertificateDtl(const QString &strRcptNo, int intPurCd,
                                             const QString &strRegnNo) const;
    // Empty unless a duplicate certificate (29) of vehicle strVehNo, which
    // the register holds hypothecated, has no financier's reference
    // (strFinRefNo); else the refusal of its entry, or of its approval
    // (approval): the vehicle financed after the entry, the reference was
    // not asked of the clerk, and the refusal names the road that records it
    // (the officer's disapproval, then the clerk's entry again).
    static QString financierReferenceRefusal(const QString &strVehNo, int intPurCd,
                                             const QString &strFinRefNo, bool approval);

    // Insurance: the current cover and the replaced ones, with their labels
    // InsCmpny ("NI: NAME") and Instyp ("2: NAME").
    db::Recordset getInsuranceDetails(const QString &strRegNo) const;
    db::Recordset getPastInsuranceDetails(const QString &strRegNo) const;
    // The statement of a look-up on a kind of database (current or past covers).
    static QString insuranceSql(const db::SqlDialect &dialect, bool past);
    bool chkInsurance(const QString &strCoverNoteNo, const QString &strCmpnyCode) const;
    // True when another vehicle's current cover (any vehicle's, with an empty
    // number) has that company and cover note.
    bool CheckDuplicateInsurance(const QString &strRegnNo, const QString &strCoverNoteNo,
                                 const QString &strCmpnyCode) const;
    // Replaces the current cover, keeping the replaced one as history. The
    // insurance screen calls it, and the registration screen with the purpose
    // and receipt of the transaction being entered (intEntryPurCd,
    // strEntryRcptNo), whose entry right then serves as well while the
    // vehicle's case of that purpose stands open on the receipt
    // (openCaseRefusal).
    QString updateInsurance(const QString &strRegNo, const QString &strCmpnyCode, int intInsType,
                            const QString &strInsFromDt, const QString &strInsUptoDt,
                            const QString &strCoverNoteNo, int intEntryPurCd = 0,
                            const QString &strEntryRcptNo = QString()) const;

    // Re-assignment (9): the old number's fee of the receipt used
    // (FeeUse::useFee), the next free number of the series, the change
    // recorded and the vehicle renamed. "success-" + the new number.
    QString reAssignNumber(const QString &strOldVehNo, const QString &strVehNoGenString,
                           const QString &strRcptNo, const QString &strUser, const QString &strOpDate,
                           const QString &strReason, const QString &strFinRefNo) const;
    db::Recordset getReAssignNo(const QString &strRegnNo, const QString &strRcptNo) const;

    // Surrender (65), cancellation and release (66) of the certificate, saved
    // at once; a surrender and a release use the vehicle's fee of their
    // receipt (FeeUse::useFee).
    QString UpdateRCSurr(const QString &strRegNo, const QString &strSurrDt, const QString &strFileRefNo,
                         const QString &strAppBy, const QString &strReason, const QString &strRC,
                         const QString &strRCSNo, const QString &strPermit, const QString &strPermitSNo,
                         const QString &strFC, const QString &strFCSNo, const QString &strTaxExem,
                         const QString &strUsrName, const QString &strOpDt, const QString &strRcptNo) const;
    QString UpdateRCCancel(const QString &strRegNo, const QString &strCancelDt, const QString &strFileRefNo,
                           const QString &strAppBy, const QString &strReason, const QString &strCancelAuth,
                           const QString &strUsrName, const QString &strOpDt) const;
    db::Recordset getRCSurrDetails(const QString &strRegNo) const;
    db::Recordset getRCCancelDetails(const QString &strRegNo) const;
    QString UpdateReleaseRC(const QString &strRegNo, const QString &strReleaseDt, const QString &strFileRefNo,
                            const QString &strAppBy, const QString &strUsrName, const QString &strOpDt,
                            const QString &strRelRcptNo) const;

protected:
    QString temporaryNumber() const override;

private:
    struct SearchStatement
    {
        QString sql;
        QVariantList values;
    };
    static std::optional<SearchStatement>
    searchStatement(SearchList list, const QList<SearchCondition> &conditions, const QStringList &shown = {});
    // Hands a transport vehicle's pending inspection to the fitness records;
    // "" when nothing is pending, else "Verified" or the failure. Throws
    // db::DbError when the fitness records are not wired.
    QString loadTempAproveDetails(const QString &number, const QString &chassisNo) const;
};
