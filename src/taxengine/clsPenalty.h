#pragma once

#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>
#include <QStringList>

// A penalty rule as its maintenance writes it: the mode and new/old flag it
// is picked by, the allowed days by kind of period, a yearly window without
// penalty ("15-Dec" to "15-Jan"; a full date text keeps its day and month),
// where lateness counts from and its unit, and the dates it is in force.
struct PenaltyParamRecord
{
    QString taxMode;  // "L", "O", "Y", "H", "Q", "M" or "R" for every other mode
    QString newOld;   // "N" / "O"
    QString rateMode; // "M" months, "D" days
    int monthLimitPay = 0;
    int quarterLimitPay = 0;
    int halfYrLimitPay = 0;
    int yrLimitPay = 0;
    int oneTimeLimitPay = 0;
    QString exemptionFrom;
    QString exemptionTo;
    QString slabFromDate;
    QString slabToDate;
    QString penaltyFrom; // "D": from the due date; else from the day after the allowed period
    QString vhClass;
    QString permitType;
};

// The late-payment penalty of one tax period, and the maintenance of the
// penalty rules and their rate bands.
class clsPenalty
{
public:
    // Effective date of the additional tax information of a category and class
    // range on or after the date: "FALSE" when there is none.
    QString getVhClassEffDate(const QString &strVhcat, int intLVhClass, int intUVhClass,
                              const QString &strEffDate);
    // Classes of a category ("PV", "PS", "GD", "PG" 151 only, "OT" 152-500,
    // "ALL" 1-500; the text is upper-cased in place), codes as three digits:
    // one column CLASS_CD "code:description", or CLASS_CD and CL_DESC.
    db::Recordset getVehicleClasses(QString &strVhcat, bool boolCodeFirst);
    // The writers answer true after commit, false after a failure or when no row matched.
    bool UpdatePenaltySlab(int intPENALTY_CODE, int intPENALTY_SUB_CODE, int intPERIOD_FROM, int intPERIOD_TO,
                           double dblPERCENT_RATE, double dblFLAT_RATE, double dblPERCENT_CEIL,
                           double dblFLAT_CEIL, int intUnitValue);
    bool InsertPenaltySlab(int intPENALTY_CODE, int intPERIOD_FROM, int intPERIOD_TO, double dblPERCENT_RATE,
                           double dblFLAT_RATE, double dblPERCENT_CEIL, double dblFLAT_CEIL,
                           int intUnitValue);
    bool UpdatePenaltyParam(int intPENALTY_CODE, const PenaltyParamRecord &rule);
    // A new rule with the next code; the rule of the same mode and new/old flag
    // in force before it ends the day before the new one starts.
    bool InsertPenaltyParam(const PenaltyParamRecord &rule);
    // Bands of a rule (every band when the sub-code is 0), rules (all when 0).
    db::Recordset GetPenaltySlab(int intPenaltyCode, int intPenaltySubCode);
    db::Recordset GetPenaltyParam(int intPenaltyCode);

    // The penalty (unrounded) of one tax period paid on paymentDate whose first
    // day is dueDate. Throws tax::TaxError or db::DbError when a rule in use
    // cannot be read.
    double CalculatePenalty(const QString &strPayMode, double dblAmount, const QDate &strPaymentDate,
                            const QDate &strPaymentDueDate, int intVhClass, int intPermitType,
                            const QString &strTaxMode, const QString &strNewOldVehicle);

    // First or last day of the period holding the date, as the engine's own.
    QString find_DateOfInterval(const QDate &dtDate, const QString &strInterval,
                                const QString &strFirstorLast) const;
    // Permit types of a category as "description:code"; "NORECORDS" for none.
    QStringList getPermit(const QString &strVhcat);
    // Every class as "description:code" with the code in three digits.
    QStringList GetVehicleClass();
};
