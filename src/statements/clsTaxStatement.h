#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

class clsCheck;

// Road-tax statements that no screen of the program shows yet: the monthly
// demand-collection-balance register, a vehicle's tax statement, and the
// follow-up of drafts and cheques awaiting the bank. Lines are texts whose
// fields are joined by "|". The statements are plain SQL with bound values,
// so one form serves every kind of database.
class clsTaxStatement
{
public:
    // Records the bank's response on the instrument of that number, date and
    // bank (every row of it). False, with nothing changed, when no such
    // instrument exists, a date is not a date or the update fails.
    bool UpdateInstruments(const QString &strInstrumentNo, const QString &strInstrumentDt,
                           const QString &strBankCd, const QString &strRemarks, const QString &strStatus,
                           const QString &strResponseDate, const QString &strUpdatedBy);
    // Drafts and cheques still awaiting the bank (STATUS "N", bank challans
    // never), of one bank or of "ALL", of one number and kind when given;
    // by bank code, then number.
    QStringList GetPendingInstruments(const QString &strDraft, const QString &strBank,
                                      const QString &strType);
    // The register of a month: the demand lines of the vehicles due, the
    // TOTAL block, then the arrears collected in the month and their block.
    QStringList CreateDCB(int intMonth, const QString &strYear);
    // A vehicle's road-tax receipts, each with its payment.
    QStringList getTaxStatement(const QString &strRegn);
    // "Challan Pending", "NOC issued" or empty.
    QString PerformAllChecks(const QString &strVehNo, const clsCheck &oChecks) const;

    // Whether a periodic tax falls due in the month: "Y" yearly, "H"
    // half-yearly, "Q" quarterly, "M" monthly; flag "Y" fixed months of the
    // year, "N" months counted from the registration month.
    static bool isDueInMonth(const QString &strTaxMode, const QString &strRegnDate, int intMonth,
                             const QString &strCalendarFlag);
    // The periods around a register's month: the previous one from P to the
    // day before D (P never before the registration), the current one from
    // D, the month's first day, to E.
    struct Periods
    {
        QDate previousFrom, monthStart, currentTo;
    };
    static Periods periodsAround(const QString &strTaxMode, int intMonth, int intYear, const QDate &regnDate);
};
