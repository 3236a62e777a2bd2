#pragma once

#include "register/fees/clsRegistrationFees.h"

#include "platform/db/Recordset.h"

#include <QList>
#include <QString>

// The permit fee schedule and the posting of a permit fee receipt, shared by
// the permit data classes.
namespace permits {

// The schedule rows of a permit type (and category, unless 0) for the vehicle
// class and fee purpose, both class bounds included; when none applies, the
// rows of the class and purpose alone, whatever their type and category. A
// failed read answers the closed record set.
db::Recordset feeSchedule(int intPcode, int intVhClass, int intPmtcatg, int intPur_Cd);

// One fee line of a permit fee receipt; a purpose of 0 or less carries no line.
struct FeeLine
{
    int intPur_Cd = 0;
    double dblFee = 0;
    double dblFine = 0;
};

// A permit fee receipt as the permit classes post it.
struct FeePosting
{
    QString strVehNo; // "A/F": an application fee paid before the vehicle exists
    int intPmtType = 0;
    int intCategory = 0; // 0: none (RCODE NULL)
    QList<FeeLine> lines;
    clsRegistrationFees::DraftDtls strDraftDtls; // element 0 empty: no instrument
    double dblCashAmt = 0;
    int intPmtValidity = 0;
    int intVhClass = 0;
    QString strApplName;
    int intTmpVal = 0; // validity of a temporary permit's line (purpose 915)
};

// Posts the receipt in one transaction, the logged-in user being the cashier:
// a receipt number from the cashier's book, the applicant of an "A/F" fee, the
// instrument (its code from TPT_SEQUENCE) and the fee lines. Answers the
// receipt number, the number maker's own text when it gives none (nothing
// written), or "Error: " + the refusal of requirePermitCashier or the
// database's description (everything undone, the book's number included).
QString postFee(const FeePosting &posting);

} // namespace permits
