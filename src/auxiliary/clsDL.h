#pragma once

#include "platform/db/Recordset.h"

#include <QString>
#include <array>

// Driving-licence fee collection: the fee schedule of licence transactions,
// the masters of licence classes and actions, a holder's particulars by
// licence number, the posting of a licence fee receipt (up to six fee lines
// and the holder) and a cashier's lines of a day.
class clsDL
{
public:
    static constexpr int kFeeLines = 6;

    // One licence fee receipt. The cashier, whose book gives the number, is
    // the logged-in user. Fees are whole amounts.
    struct FeeReceipt
    {
        std::array<int, kFeeLines> intTRCd{};
        std::array<int, kFeeLines> intVhClass{};
        std::array<qint64, kFeeLines> intAmount{};
        std::array<qint64, kFeeLines> intFine{};
        QString strRcptDt;
        QString strFName;
        QString strMName;
        QString strLName;
        QString strDOB;
        QString strLicNo;
        QString strLAction;
        QString strLType;
        QString strPincode;
        int intQualCd = 0;
        QString strValidFr;
        QString strValidTo;
    };

    db::Recordset getVhClass() const;
    db::Recordset getDLAction() const;
    // The schedule rows of a purpose whose class range holds the class; with
    // no class, those of a transaction group (1 to 6), and none for another group.
    db::Recordset getDLFee(const QString &strPurCd, int intVhClass, const QString &strTransCd) const;
    // One fee of the schedule; 0 when no row (or no fee) matches.
    qint64 getOneFee(int intTRCd, int intVhClass) const;
    // The receipt number, or "Failed" (nothing written, the book as it was)
    // when the cashier has no book, a read or write fails, no line has a fee,
    // or the cashier may not take fees now (no registered-vehicle fee item,
    // the day not begun, the fee counter or his cash counter closed).
    QString updateDLFeeData(const FeeReceipt &receipt) const;
    // fname, mname, lname, dob, pincode, validfr, validto, ... of a holder of
    // the licence type "LL", "DL", "CL" or "DS"; no rows for another type.
    db::Recordset getDLDetails(const QString &strLicNo, const QString &strLType) const;
    db::Recordset getDLVhClass(const QString &strLicNo) const;
    // A day's fee lines of the cashier (of every cashier for an empty one).
    db::Recordset PrintAccStmt(const QString &strRcptDt, const QString &strDealCd) const;
    // The same selection's receipt numbers, distinct and ascending.
    db::Recordset PrnAcStDis(const QString &strRcptDt, const QString &strDealCd) const;
};
