#pragma once

#include "platform/db/Recordset.h"

#include <QString>
#include <QStringList>
#include <array>

// Offence challans issued against vehicles: a challan with its offences, the
// documents and the vehicle impounded with it and its compounding fee, its
// disposal into the history tables, and the masters such an entry reads.
// A challan and its child rows are found by vehicle, challan number, the
// accused's category and the challan's book: two books may hold the same
// number for one vehicle and category, and each keeps its own rows. (The
// readers of a challan's offences, documents and vehicle take no book and
// list every book's rows of that number, vehicle and category.)
// Writers answer "success" or the error's description.
class clsChallan
{
public:
    // One impounded document: its code (a CODE of DOC_CD), validity and issuing authority.
    struct ImpoundedDocument
    {
        QString strDocNo;
        QString strValidity;
        QString strIssAuth;
    };

    // Everything one challan records. The entering user is the logged-in one.
    struct Challan
    {
        int intZoneCode = 0;
        QString strChalBookNo;
        double dblChalNo = 0;
        QString strVehNo;
        int intVhClass = 0;
        QString strStateCode;
        QString strCFee;
        QString strAccuName;
        QString strAccuCatg;
        QString strChallanDt;
        QString strChalTime;
        QString strChalPlace;
        QString strDocImpd;
        // Read up to the first document without a code; at most 20 are written.
        QList<ImpoundedDocument> strDocList;
        QString strVehImpd;
        // Read up to the first empty entry; at most 21 are written.
        QStringList strOffences;
        int intChallanOff = 0;
        QString strCmpCase;
        QString strDate;
        QString strHearingDt;
        int intCourtCode = 0;
        QString strImpndPlace;
        QString strContactOff;
        QString strVehImpdDate;
        double dblSFine = 0;
        QString strSRcptDate;
        QString strSRcptNo;
        double dblSRoadTax = 0;
        double dblSsplRoadTax = 0;
        double dblSTotalAmt = 0;
    };

    // The disposal of one challan. The disposing user is the logged-in one.
    struct Disposal
    {
        QString strVehNo;
        double dblChallanNo = 0;
        QString strDisposedOn;
        bool blnDocImpnd = false;
        bool blnVehImpnd = false;
        QString strChalBookNo;
        QString strAccusedCatg;
        QString strCourtDecision;
        QString strDecisionDt;
        bool blnContTrans = false;
        bool blnRelDocs = false;
        bool blnRelVehicle = false;
    };

    static constexpr int kMaxOffences = 21;
    static constexpr int kMaxDocuments = 20;

    // "CODE: STATE", "CODE: ODESC", "COURT_CD: COURT_NAME: MAGISTRATE", or
    // "Wrong Code" when the code has no row. A failed read raises its error.
    QString getStateFullName(const QString &strStateCode) const;
    QString getOfficerFullName(int intOfficerCode) const;
    QString getCourtFullName(int intCourtCode) const;

    db::Recordset getChallanOfficers() const;
    db::Recordset getCourtNames() const;
    db::Recordset getOffenceCodes() const;
    db::Recordset getRecomendedCodes(const QString &strOffenceCode) const;
    db::Recordset getDocuments() const;

    // "success", or the reason nothing was recorded (a user without the black
    // list item is refused by name). DisposeChallan answers the same way.
    QString updateChallan(const Challan &challan) const;

    db::Recordset getChallans(const QString &strVehNo, double dblChallanNo, const QString &strAccusedCatg,
                              const QString &strBookNo) const;
    // The compounding fees received on a date.
    db::Recordset getFineAmt(const QString &strRecpDt) const;
    // Code and description of each offence of the challan and category; a
    // booked code matches an offence by itself or followed by its sub-code.
    db::Recordset getOffences(const QString &strVehNo, double dblChallanNo, const QString &strAccuCtg) const;
    db::Recordset getDocImpnd(const QString &strVehNo, double dblChallanNo,
                              const QString &strAccusedCatg) const;
    db::Recordset getVehImpnd(const QString &strVehNo, double dblChallanNo) const;
    // "issuing authority,dd-mmm-yyyy"; empty when the document is not found,
    // and an empty validity where it holds no date.
    QString getDocOtherDetails(const QString &strVehNo, double dblChallanNo, int intDocNo) const;

    QString DisposeChallan(const Disposal &disposal) const;

    // Every challan of the vehicle that has both a court and an officer row.
    db::Recordset getAllChallans(const QString &strVehNo) const;
    // How many challans bear the number, over all books, vehicles and
    // categories; 0 for a number never used or one that is no number.
    int chkChallanNo(const QString &strChallanNo) const;
};
