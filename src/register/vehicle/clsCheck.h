#pragma once

#include "platform/db/Recordset.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

// The pre-condition checks a screen runs on a vehicle or a receipt before a
// transaction, and the owner-name and receipt-number look-ups. Operations are
// declared in the interface's fixed order; the cashier statements add theirs.
// A check whose query fails throws db::DbError; a record-set reader hands back
// a closed record set instead.
class clsCheck
{
public:
    // True when a NOC has been issued for the number.
    bool chkNOC(const QString &strVehNo) const;
    // True when a challan of the vehicle has an unpaid compounding fee and does not let transactions
    // continue.
    bool chkChallan(const QString &strVehNo) const;
    // True when the vehicle owes no road tax up to the date (TaxPaidUpTo::owesOn).
    bool chkTaxClear(const QString &strVehNo, const QString &strDate) const;
    bool chkAddTaxClear(const QString &strVehNo, const QString &strDate) const;
    // True when the fitness expired before the date.
    bool chkFitnessValidity(const QString &strVehNo, const QString &strDate) const;
    // Every fee, fitness, permit and tax line of a receipt; a tax line with
    // its TAX_FROM, TAX_UPTO and TAX_MODE, and TERM_END, the end of the term
    // it paid for (TaxPaidUpTo::termEnd) (NULL on the other lines).
    db::Recordset checkAllFee(const QString &strRcptNo) const;
    // Every cancelled line of a receipt in checkAllFee's columns (no flag),
    // with the REASON, the CANCEL_DT and who cancelled it (CANCEL_CD, NULL
    // where the cancellation did not record it).
    // A correction's copy of the tax lines it moved is no cancelled line.
    db::Recordset checkAllCancelled(const QString &strRcptNo) const;
    // Every correction that moved a receipt's tax lines to another vehicle,
    // one row per correction in the order they were made: the vehicle it
    // moved them from (R_REG_NO) and to (MOVED_TO), CANCEL_DT, CANCEL_CD and
    // the REASON it recorded.
    db::Recordset checkAllMoved(const QString &strRcptNo) const;
    // "success", or the description of the purpose of a fee of the receipt already used.
    QString reCheckAccount(const QString &strRecptNo) const;
    // Permit fee lines: strCode "P" passenger or "G" goods, strAction "DUP", "REN" or "NEW".
    db::Recordset checkPermitFee(const QString &strVehNo, const QString &strAction,
                                 const QString &strCode) const;
    bool chkRCSurrendered(const QString &strVehNo) const;
    // True when the latest insurance ended before today's server date.
    bool chkVehicleInsurance(const QString &strVehNo) const;
    // The open complaints against the number (or chassis), empty when none.
    QString chkBlackList(const QString &strVehNo) const;
    QString chkBlackListChassis(const QString &strChassisNo) const;
    bool chkRCCancelled(const QString &strVehNo) const;
    // The receipt's queue rows of a purpose that wait or were not approved.
    db::Recordset chkRcptDet(const QString &strRcptNo, int intPurCd) const;
    // True when an approved queue row of the purpose exists for the receipt (when
    // given) or else the registration number.
    bool chkApRegNo(const QString &strRegnNo, const QString &strRcptNo, int intPurCd) const;
    bool chkReAssignNo(const QString &strRegnNo, const QString &strRcptNo) const;
    bool chkReAssignNoRcpt(const QString &strRcptNo) const;
    // The sort key of a receipt number: its letter prefix, then its number in 20
    // digits. The argument is left trimmed.
    QString getFullRcptNo(QString &strTmpRcptNo) const;
    // The owner's (or applicant's) name, chassis number ("C") or class ("V") of
    // a number; with a receipt, the licence holder ("") or the chassis ("T").
    QString getOName(const QString &strRegnNo, const QString &strOpt, const QString &strRcptNo) const;
    // The name, chassis number and class of a number at once, from the first
    // of the register, the new vehicles' fees, the temporary registrations and
    // the vehicles gone with a NOC that holds it (empty texts when none does):
    // what getOName answers option by option.
    struct OwnerParticulars
    {
        QString name, chassisNo, vhClass;
    };
    OwnerParticulars getOwnerParticulars(const QString &strRegnNo) const;
    // OP_DT of the vehicle's latest tax clearance.
    db::Recordset getTaxOpDate(const QString &strVehNo) const;
    // A payment instrument by its number, or else by its code.
    db::Recordset getChallanDetail(const QString &strChallan, const QString &strDraftCD) const;
    db::Recordset chkRC_BE_TO_BO(const QString &strRcptNo) const;
    db::Recordset chkRC_IA_TO_BE(const QString &strRcptNo) const;
    db::Recordset chkSmart_Card(const QString &strRcptNo) const;
    // The receipts of the vehicle still waiting (queue rows neither approved nor
    // rejected, fees not yet used), joined by ","; empty purposes mean the usual
    // twelve. Naming purpose 11 also lists unused fitness fees. A fitness fee
    // receipt past its test days (FitnessFees) waits for nothing: neither its
    // unused fee nor the test entered against it is listed.
    QString chkPendingTransactionForRegn(const QString &strRegnNo, const QList<int> &strPurCds = {}) const;
    // The number to show for a vehicle: its registration number once its new
    // registration is approved, else its chassis number (empty when unknown).
    QString getRegnOrChassisNo(const QString &strRegnNo) const;

    // --- Cashier account statements (defined in the statements library) ---
    // A statement is gathered into the work table PRNACCT under the id of its
    // own run, so that statements built at once (of one cashier or of all, on
    // any workstation) never drop or replace each other's rows. The id begins
    // with the run's start time, so that the rows of a run that never removed
    // them (its program was killed) can be told by age and removed. On the
    // embedded database each connection has a PRNACCT of its own (a temporary
    // table found before the shared one), which no other workstation waits for.
    static QString newStatementRun();
    // Called while a statement is gathered, with the number of lines read so
    // far; answering false stops the build.
    using StatementProgress = std::function<bool(qint64 linesRead)>;
    // Gathers the fee, fitness, permit and tax lines, with their instruments
    // and the cancelled lines, of one cashier (strUser; every cashier when
    // empty) and a range of receipt dates into the run's rows. "success", or
    // "Error : " and what stopped it (nothing of the run is kept then).
    // Everything is read first, without a transaction; only then are the rows
    // written (into the shared table in short transactions), so that the
    // counters' saves never wait for a statement. Each build also removes the rows of runs older than an
    // hour, which no statement is still reading.
    QString setAcctStmt(const QString &strRunId, const QString &strUser, const QString &strFromDate,
                        const QString &strToDate, bool blnReg, bool blnTax, bool blnPermit, bool blnFitness,
                        bool blnLicence, const StatementProgress &progress = {}) const;
    // Removes the run's rows.
    void DropTmpTable(const QString &strRunId) const;
    // The name of an instrument kind ("D" Draft, ...), empty for another code.
    static QString getInstrumentType(const QString &strInstrumentCode);
    // The text of one TAX_DRAFT row: kind, number, date, bank, branch and amount.
    static QString instrumentText(const db::Recordset &instrument);
    // The cash paid beside a receipt's instruments: "Cash:- Rs. 1400". A
    // run's row of a receipt's cash part carries kCashPart as its draft_cash.
    static QString cashPartText(double amount);
    static inline const QString kCashPart = QStringLiteral("C");
    // The run's rows in receipt order.
    db::Recordset getAcctStmt(const QString &strRunId, const QString &strDate = {}) const;
    // The distinct cashiers (DEAL_CD) of the run's rows.
    db::Recordset getCashiers(const QString &strRunId) const;
    db::Recordset getHeadAcctStmtDesc() const;
    // The total of one account head (or "R_FINE", "L_FINE", "T_FINE",
    // "F_FINE", "T_CESS") of one cashier's rows of the run; 0 when none.
    double getHeadTotalAmt(const QString &strRunId, const QString &strUser, const QString &strAcHead) const;
    // The run's amounts summed by cashier, account head and account type,
    // read in one statement: the totals of every head of every cashier.
    class HeadTotals
    {
    public:
        // What getHeadTotalAmt answers for the cashier and the head.
        double total(const QString &strUser, const QString &strAcHead) const;
        // The head a name asks for: a special name whatever its letter case,
        // an account head trimmed. Heads of one key count the same money.
        static QString keyOf(const QString &strAcHead);
        // The cashier's money that none of the heads named counts: the fees,
        // fines and cess of purposes under no listed head. purposes, when
        // given, receives their codes in order.
        double unlisted(const QString &strUser, const QStringList &keys,
                        QList<int> *purposes = nullptr) const;

    private:
        friend class clsCheck;
        struct Sum
        {
            QVariant dealCd, purCd, aHead, acctType;
            double fee = 0, fine = 0, surcharge = 0;
        };
        // The parts of a sum a head counts.
        enum Parts { None = 0, Fee = 1, Fine = 2, Cess = 4 };
        Parts partsOf(const Sum &s, const QString &strAcHead) const;
        static double amountOf(const Sum &s, int parts);
        static bool isOf(const Sum &s, const QString &strUser);
        QList<Sum> m_sums;
        // The office lists a head of the fitness fines (F_FINE).
        bool m_fitnessFinesApart = false;
        // The office lists a head of the tax surcharges (T_CESS); where it
        // lists none, a surcharge counts with its tax.
        bool m_surchargeApart = false;
    };
    HeadTotals getHeadTotals(const QString &strRunId) const;
    // Chassis ("C"), class ("V") or name of a vehicle that pays tax here.
    QString getTaxOName(const QString &strRegnNo, const QString &strOpt) const;
    // The surcharge of a tax receipt: of all its RD_TAXPAID rows, 0 when none.
    double getTaxSurcharge(const QString &strRecpNo) const;
    // The abbreviation of a licence transaction code, "" when none.
    QString getDlFeeDesc(int intTRCd) const;
    // The abbreviation of a licence vehicle class, "" when none.
    QString getDlVhClDesc(int intClCd) const;
};
