#pragma once

#include "ApprovalQueue.h"
#include "clsRegistrationFees.h"

#include "db/Recordset.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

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
    // "3: DESCRIPTION", or "Wrong Code".
    QString getOwnerCode(int intCode) const;
    QString getRegnType(const QString &strRegCode) const;
    // The fee-time row of a vehicle whose owner is not entered yet, with its codes joined to their texts.
    db::Recordset getOwnerDetail(const QString &strRegNo) const;
    db::Recordset getAllOwnerDetails(const QString &strRegNo, const QString &strChasiNo,
                                     bool blnNOCIssuedRecord) const;
    db::Recordset getOwnerMoreThanOne(const QStringList &strRegNos) const;
    db::Recordset CheckDuplicateChassis(const QString &strRegNo, const QString &strChasiNo) const;
    db::Recordset getTempOwnerDetails(const QString &strRegNo, const QString &strChasiNo, bool blnRc) const;
    db::Recordset getTempOwnerFeeDetails(const QString &strRegNo, const QString &strChasiNo) const;
    // True when the chassis is already registered (or, for a vehicle not new, has a fitness fee).
    bool chkOwnerFitness(const QString &strChasisNo, bool blnNewVehicle) const;
    db::Recordset getNewComVehRec(const QString &strChasisNo, bool blnChkVerify, bool blnOtherOff,
                                  bool blnChkOnlyFitFee) const;
    bool chkOtherState(const QString &strVehNo) const;
    bool chkReplacement(const QString &strVehNo) const;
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
    // "success" when the number is no choice number, else the number found.
    QString chkFancy(const QString &strRegnNo) const;
    db::Recordset findFancy(const QString &strRecpNo, const QString &strRegnNo) const;
    db::Recordset getRCPrntDtls(const QString &strVehNo, const QString &strRecpNo, int intPurCd,
                                const QString &strDate) const;
    QString updtRCPrntDtls(const QString &strVehNo, int intPurCd, const QString &strDate,
                           const QString &strUser, const QString &strRecpNo) const;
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
    db::Recordset getQualifications() const;
    db::Recordset getOwnerCatgegories() const;
    // Rewrites the fitness categories and body types of a vehicle class. The fee
    // arguments are accepted and not used.
    QString UpdateVchAllRegFee(int intVchClass, const QStringList &colVchCatg, const QStringList &colBodyType,
                               int intRegFee = 0, int intDupRCFee = 0, int intTransferFee = 0,
                               int intRenewalFee = 0, int intShowroomFee = 0) const;
    db::Recordset getBlackListedVch(bool blnPending, const QString &strRegnNo) const;
    db::Recordset getComplainTypes() const;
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
    };
    enum class SearchList { Register, NocIssued, TaxDefaulters };
    // The register (or the vehicles that left with a NOC, or the tax defaulters)
    // matching every condition, with class description, class type and contact columns.
    // An unknown column or operator answers an empty record set.
    db::Recordset SearchRegistrationDetails(SearchList list, const QList<SearchCondition> &conditions) const;
    QString getCRR_Remarks(const QString &strRcptNo) const;
    // The message naming where a number is already used, or "" when it is free.
    QString IsRegnNoExist(const QString &strRegnNo) const;
    // The fee of a choice number from the FANCY_FEE bands; no value when the bands cannot be read.
    std::optional<double> getFancyFee(const QString &strFancyNo, int intVhClass,
                                      const QString &strLastRunningNo) const;
    db::Recordset getTrAxle_Temp(const QString &strRegnNo) const;
};
