#pragma once

#include "common/MoneyColumns.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "register/fees/FitnessFees.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace db {
class Connection;
}

// The fee-record operations of the registration data class: receipt books and
// receipt numbers, the fee schedule, payment instruments, fee postings, receipt
// cancellation and disposal, print headings and the receipt look-ups.
//
// Readers answer a record set of their own; writers answer their status texts
// ("success", a receipt number, "Error: ..." or the database's description)
// and roll back everything they did when they fail. Values are always bound.
class clsRegistrationFees
{
public:
    virtual ~clsRegistrationFees() = default;

    // ---- Receipt books and receipt numbers ------------------------------

    // The next receipt number of the cashier's current book (own or "-All-",
    // earliest issue day first): the trimmed prefix followed by the running
    // number. Raises that book alone, inside the caller's transaction (or one
    // of its own). "Error: NoBook" when no book is open. Throws db::DbError.
    QString getNewMloRcpt(const QString &strUser) const;
    // True when the cashier has a current book.
    bool ChkRcptBook(const QString &strUser) const;
    // PREFIX, NUMBER_NO, CURRENT_NO, U_NO, USER_ID of the current book(s).
    db::Recordset getRcptBook(const QString &strUser) const;
    // Expires the books named by the two arrays (blnToExpire), or issues a new
    // book; a book for "-All-" first expires every book. A new book that meets
    // a book of its prefix is refused with seriesAllotedText().
    QString updateReceiptMaster(const QStringList &strBooksExp, const QStringList &strUsersExp,
                                const QString &strBookNo, double dblNumber, const QString &strUser,
                                double dblEndNo, bool blnToExpire, double dblCurrNo) const;
    // Book maintenance: "DELETE", "EXPIRE", "RESTORE", "UPDATE" (last number)
    // and "RESET" (running number; every skipped number is recorded). A book
    // that issued a number is never deleted, nor ended below the last number
    // it issued: checked against the stored running number, not the caller's.
    QString updateBook(const QString &strTransType, const QString &strBookNo, double dblFromBook,
                       double dblToBook, const QString &strUser, double dblNewToBook) const;
    // The cashier's skip of one running number: the book named by its key
    // (prefix, first and last number, its USER_ID, which may be "-All-") moves
    // from the number the screen showed to newNo, and the number below newNo
    // is recorded as skipped by strUser. Refused, with nothing changed, when a
    // receipt was issued from the book since it was shown.
    QString skipRunningNo(const QString &strBookNo, double dblFromBook, double dblToBook,
                          const QString &strBookUser, qint64 shownCurrent, qint64 newNo,
                          const QString &strUser) const;
    // Running books (false) or expired and used-up books (true).
    db::Recordset getBookNo(bool blnExpired) const;
    // True when a book of that prefix overlaps the range.
    bool getDuplicateBookNo(const QString &strBookNo, double dblFromBook, double dblToBook) const;
    // The refusal of a book whose range meets a book of its prefix.
    static QString seriesAllotedText();

    // ---- Fee schedule and fee look-ups -----------------------------------

    // The counter's own fee on every receipt, which a fee screen adds itself.
    static constexpr int kServiceFee = 99;
    // The heads the fee schedule offers on a fee screen ("N", "R", "T") for
    // the class (1 transport, 2 other: the heads limited to it too), as
    // every fee screen's lists offer them: never a head no fee line takes,
    // a head of tax (the road tax counter's, TaxHeads::takenAtTaxCounter)
    // or the service fee, whatever screens the office's schedule names them
    // for.
    db::Recordset getAllFeeCodes(int intVhClass, const QString &strFeeScreen, int intVchCatg) const;
    double getOneFee(int intVhClass, int intCode) const;
    // What a transfer of ownership costs beyond the schedule's fee, by the
    // vehicle's class (transport or not), category and age (registered more
    // than five years ago, or not).
    // The vehicle's renewal fees that count towards its two renewals: every
    // one taken, but for those whose renewal was disposed of (their fee
    // stays booked, but the vehicle was never renewed by them).
    static qint64 renewalsCounted(const QString &strRegNo);
    // Why the fee of a certificate's surrender (65) or release (66) is not
    // taken for the vehicle now, with the road that takes it further; empty
    // when it is taken. A surrender fee is taken for a certificate not
    // surrendered, a release fee for one surrendered, and neither while a
    // fee of the same kind stands unused on another receipt (the clerk's
    // entry takes that one). Read as the register stands: the counter asks
    // it as the line is chosen, its writer again inside the receipt's
    // transaction.
    static QString surrenderFeeRefusal(const QString &strRegNo, int purCd);
    static double transferAddOn(bool transport, const QString &category, int vhClass, bool olderThanFive);
    // "M,100" (charged by the month) or " ,350"; empty when no row applies.
    QString getVchCatgFee(int intPurCode, const QString &strVchCatg, int intVchClass) const;
    // The latest date up to which a purpose's fee is paid, dd-mmm-yyyy; empty when none.
    QString getFeePaidUpto(const QString &strRegnNo, int intPurCd) const;
    db::Recordset getFeePaidForPeriod(const QString &strRcptNo, int intPurCd) const;
    // "039: TRANSFER OF OWNERSHIP"; " " when not found.
    QString getFeeDesp(int intFeeCode, const QString &strFeeCode, int intVhClass) const;
    double getPenaltyAmt(int intPurCd, int intVhClass, qint64 intDelayDays, qint64 intFeeAmt) const;
    // The fine of a fitness test (purpose 0) or a renewal (20) whose validity
    // ran out daysLate days before (negative: runs out that many days on): a
    // fitness running out within the month pays the late fee of 50, and a
    // validity run out pays the penalty of its days on the fee, unless the
    // vehicle is exempt from fines.
    double lateFine(int purCd, int vhClass, qint64 daysLate, qint64 fee, bool fineExempt) const;
    // The same, read over a connection (an office being brought forward).
    static double lateFine(db::Connection &connection, int purCd, int vhClass, qint64 daysLate, qint64 fee,
                           bool fineExempt);
    // The fee and the late fee of a line of purpose code are amounts a
    // counter can take, kept as exactly as the columns they are booked in
    // (the fee ledger's, unless named) keep them, and a line that takes
    // money is of no head of tax (TaxHeads::feeCounterRefusal): every fee
    // writer asks it of every line. Throws db::DbError.
    static void requireLineAmounts(int code, double fee, double fine);
    static void requireLineAmounts(int code, double fee, double fine, const MoneyColumn &feeColumn,
                                   const MoneyColumn &fineColumn);
    // Uses the receipt's unused fee line of a purpose and vehicle (FeeUse::useFee): "success", or
    // the refusal (a vehicle must be named) or the database's description.
    QString useAFee(const QString &strRecpNo, int intPurCd, const QString &strVehNo) const;

    // ---- Payment instruments ----------------------------------------------

    // The instrument record the fee screens hand over (amount, number, bank
    // code, date, branch, kind letter); an empty amount means cash.
    using DraftDtls = std::array<QString, 6>;
    // The codes of a comma-framed instrument list: a code belongs to the list
    // when "," + code + "," occurs in it (",12," names 12, never 112).
    static QList<qint64> draftCodes(const QString &list);
    // The list text of the given codes: ",12,13,".
    static QString draftList(const QList<qint64> &codes);
    // Every writer of a stored list (REG_DRAFT, RD_TAXPAID and ARD_TAXPAID keep
    // one in DRAFT_CD) records its codes in DRAFT_RECEIPT beside it, in the same
    // transaction; deleting the lists deletes their links.
    static void linkDrafts(const QString &table, const QString &rcptNo, const QString &list);
    static void unlinkDrafts(const QString &table, const QStringList &rcptNos);
    // The condition that a row of the table (its receipt in receiptColumn, its
    // list in DRAFT_CD) names the code: found through DRAFT_RECEIPT's index, and
    // still read from the stored list. Appends its values to params.
    static QString namesDraft(const QString &table, const QString &receiptColumn, qint64 code,
                              QVariantList &params);
    // An instrument (bank and number) already recorded: it pays once.
    class InstrumentUsed : public db::DbError
    {
    public:
        explicit InstrumentUsed(const QString &number);
    };
    // Records one instrument in TAX_DRAFT inside the caller's transaction and
    // answers its code, raised from TPT_SEQUENCE (never read back as the
    // table's highest code). An instrument whose bank and number are already
    // recorded is refused (InstrumentUsed), here and by the instruments' key
    // should two workstations record it at once. Throws db::DbError.
    static qint64 insertDraft(const QString &flag, const QString &number, const QVariant &dated,
                              const QVariant &amount, const QString &bankCode, const QString &branch,
                              const QVariant &receivedDt, const QString &user);
    // True for the answers of getNewMloRcpt that are not a receipt number.
    static bool isNumberMarker(const QString &rcptNo);
    // Records an instrument received on rcptDt and the receipt's code list in
    // REG_DRAFT, inside the posting's transaction. Throws db::DbError.
    static void recordDraft(const DraftDtls &draft, const QString &rcptNo, const QString &rcptDt,
                            const QString &user, const QString &vehNo, double cashAmt);
    // Names recorded instruments (a code list) as paying a fee receipt's
    // lines, in REG_DRAFT beside the part paid in cash, where the receipt's
    // status, the cashier's statement and a cancellation look for them.
    static void nameReceiptDrafts(const QString &list, const QString &payMode, const QString &rcptNo,
                                  const QString &vehNo, double cashAmt);

    // ---- Fee postings -------------------------------------------------------

    static constexpr int kFeeLines = 6;
    struct FeeLines
    {
        std::array<double, kFeeLines> dblFees{};
        std::array<int, kFeeLines> intFeeCodes{};
        std::array<double, kFeeLines> dblFines{};
    };

    // The applicant of a fee for a vehicle not in the register (intVhClass > 0),
    // kept in TEMP_OWNER_FEE.
    struct ApplicantDtls
    {
        QString strFitCatg;
        QString strFitValidity;
        QString strOName;
        int intVhClass = 0;
        QString strHypoCode;
        QString strOthStateVch;
    };

    // The arguments of the counter posting for a registered vehicle, in order.
    struct AccountPosting
    {
        QString strVehNo;
        QString strRcptDt;
        QString strRegnDt;
        QString strUserName;
        FeeLines lines;
        std::array<QString, kFeeLines> strFeeFromDt;
        std::array<QString, kFeeLines> strFeeUptoDt;
        // The day each line's late fee was worked from, dd-mmm-yyyy: a
        // transfer's sale date (required), a change of address's date of
        // entry into the state; empty for every other line.
        std::array<QString, kFeeLines> strLateFeeFrom;
        DraftDtls strDraftDtls;
        QString strPayMode; // accepted, not used: the kind travels in strDraftDtls[5]
        double dblCashAmt = 0;
        ApplicantDtls applicant;
        QString strCRRNo;
        // The transfer the cashier chose and the screen priced a late fee's
        // rest for, as people are told of it (PricedTransfer::named()): the
        // rest lines go to it, and are refused once it no longer waits. Not
        // given (or empty), they go to the one the counter offers first
        // (TransferSaleDate::waiting).
        std::optional<QString> strRestFor;
        // The price the screen gave its FITNESS FEE line (FitnessFees::feePrice
        // when the line was chosen): the line is taken only while it is still
        // the price, its fee that price's fee; the fine stays as the cashier
        // left it. Not given, the line's amounts are taken as they come.
        std::optional<FitnessFees::FeePrice> fitnessPriced;
    };
    // The receipt number, "Error: NoBook", or "Error: " + the database's description.
    QString updateAccount(const AccountPosting &posting) const;

    struct ManualPosting
    {
        QString strVehNo;
        QString strRegnDt;
        QString strOthOffRcptNo;
        QString strOthOffRcptDt;
        QString strOthOffname;
        QString strUserName;
        QString strOpDate;
        FeeLines lines;
        ApplicantDtls applicant;
    };
    // Fees paid at another office: "success" or "Error: " + the description.
    QString updateManualAccount(const ManualPosting &posting) const;

    struct QuorvelFeePosting
    {
        QString strVehNo; // the provisional number; empty: a temporary number of series "TM" is taken
        QString strRcptDt;
        QString strUserName;
        QList<double> dblFees;
        QList<int> intFeeCodes;
        QList<double> dblFines;
        DraftDtls strDraftDtls;
        QString strPayMode; // accepted, not used
        double dblCashAmt = 0;
        QString strChassisNo;
        QString strOName;
    };
    // Fee receipt of a vehicle on a provisional number: the receipt number,
    // "Error: NoBook", "Error: NoNumber" or "Error: " + the description. A
    // provisional number allotted here is handed back in posting.strVehNo
    // once the receipt is saved.
    QString UpdateQuorvelFee(QuorvelFeePosting &posting) const;

    // ---- Cancellation and disposal ----------------------------------------

    // Why a receipt can no longer be cancelled because what it paid for is
    // used: a number allotted on its tax, any of its fee lines used
    // (lineUseRefusal), its certificate printed, or its transaction approved
    // (the inspection and the approved new registration of a transport
    // vehicle registered by the receipt are undone by the cancellation;
    // nothing else approved is). Empty when nothing stands in the way. A
    // refusal the screen shows as critical starts with "!"; when focusNumber
    // is given it tells whether the receipt number is to be typed again.
    static QString usedRefusal(const QString &rcptNo, bool *focusNumber = nullptr);
    // Why a receipt's lines cannot be cancelled because one of them is used,
    // naming what used it: a fee line marked used, a service entered against
    // the receipt, a fitness test entered against its fitness fee, a permit
    // fee used by its permit. The inspection of a vehicle whose new
    // registration the receipt paid is that registration's own and goes
    // with it. Empty when no line is used.
    static QString lineUseRefusal(const QString &rcptNo);
    // The transactions whose lines the administrator disposes of or rejects
    // at "Dispose/Reject Receipt" while they wait for their decision, and the
    // road that names it for a receipt refused its cancellation.
    static bool isDisposable(int purCd);
    static QString disposalRoad();
    // Whether the logged-in user may cancel these receipts now, as every
    // cancellation of money asks it inside its transaction: he holds the
    // cancellation and cancels in his own name (user), on the server's day
    // (date), his cash counter is open and so is that of every cashier whose
    // line he takes back, every receipt is of today, and the reason fits its
    // column. Empty when the cancellation may go on.
    static QString cancellationRefusal(const QStringList &receipts, const QString &user, const QString &date,
                                       const QString &reason);
    // Why these receipts, cancelled together, cannot be cancelled while a
    // later period of tax of the same vehicle and head stands on another
    // receipt: cancelled first, the period they paid would be left unpaid
    // and never asked again. Names the receipts to cancel first, the latest
    // first (`namingRoad` false: without that last sentence). Empty when
    // none stands after them.
    static QString laterPeriodRefusal(const QStringList &receipts, bool namingRoad = true);
    // The receipts that refusal names, as stored, the latest first.
    static QStringList laterPeriodReceipts(const QStringList &receipts);
    // The vehicle whose later periods hold the receipt (empty where none do).
    static QString laterPeriodVehicleOf(const QString &receipt);
    // The vehicles besides `vehicle` whose tax lines stand under the receipt.
    static QStringList otherVehiclesOf(const QString &receipt, const QString &vehicle);
    // Why a receipt of this office's cash book cannot be cancelled on
    // `today`: it is of an earlier day. Another office's payment recorded
    // here is cancelled on any day. Empty when its day lets it go.
    static QString previousDateRefusal(const QString &rcptNo, const QDate &today);
    // The first cashier (as shown) whose cash counter is closed on `today`
    // and who issued a line of one of the receipts: a cancellation takes
    // none of his lines back until the counter is opened again. "" when none.
    static QString closedCounterOf(const QStringList &receipts, const QDate &today);
    // The refusal of a receipt one of whose lines that cashier issued.
    static QString closedCounterRefusal(const QString &cashier);
    // The receipts of this office's books that hold the fees taken for
    // recording tax paid at another office under the given receipts, and
    // are cancelled with that tax on `day`: those taken that day. The fees
    // taken on an earlier day stay booked on it (their money was that day's
    // drawer's), when the tax paid elsewhere is cancelled on a later day.
    // No day (an invalid date): every one, whatever its day.
    static QStringList feeReceiptsFor(const QStringList &otherOfficeReceipts, const QDate &day);
    // The other office's receipt whose tax the fees of this receipt were
    // taken for; empty when they were taken for nothing paid elsewhere.
    static QString otherOfficeReceiptOf(const QString &feeReceipt);
    // Cancels a whole receipt: "success" or the reason it was refused or
    // failed. Every refusal of the cancellation screen is made again inside
    // the cancellation's transaction. The vehicle must be one the receipt's
    // lines name; whether the receipt registered a new vehicle or booked a
    // choice number is read from its fee lines (the flags are what the
    // screen believed and are not relied on). The other receipts that go
    // with it (paid with the same instruments, or holding the fees of tax
    // paid elsewhere) must be exactly those the officer was shown
    // (shownWith); when they are not, nothing is cancelled and the refusal
    // names them.
    QString cancelReceipt(const QString &strRecptNo, const QString &strRegnNo, const QString &strReason,
                          bool blnNewRegnRcpt, bool blnFancyRegnNo, const QString &strDate,
                          const QString &strUser, const QStringList &shownWith = {}) const;
    // Disposes of the chosen purposes ("50,11") of a receipt: the logged-in
    // user's, who must hold the disposal right. Whether the receipt is a new
    // registration's is read from its fee lines (the flag is what the screen
    // believed and is not relied on).
    QString RejectReceiptTransactions(const QString &strRcptNo, const QString &strRegnNo,
                                      const QString &strPurCd, const QString &strReason,
                                      const QString &strUserCd, bool blnNewRegnRcpt) const;
    // Disposes of the chosen purposes of another office's payment recorded
    // here for the vehicle, under its number as people mean it, whatever
    // receipt of this office bears the same number: a transfer not yet
    // decided for good, a payment of any other purpose not yet entered.
    QString RejectOtherOfficePayment(const QString &strOffRcptNo, const QString &strRegnNo,
                                     const QString &strPurCd, const QString &strReason,
                                     const QString &strUserCd) const;

    // ---- Print headings ----------------------------------------------------

    db::Recordset getPrintHeads(const QString &strPrintType) const;
    // One print case inserted or updated: "success" or the refusal. The
    // program's version ("VER") is recorded at start-up by whoever starts it;
    // every other case is the Parameters item's.
    QString UpdateCommonParameters(const QString &strParmType, const QString &strParm1,
                                   const QString &strParm2, const QString &strParm3) const;
    // The values of one print case: HEAD1, HEAD2, PRINT_DESC.
    struct CommonParameters
    {
        QString strParm1;
        QString strParm2;
        QString strParm3;
    };
    // The Parameters screen's common parameters, the receipt headings ("RCP")
    // and the screens' colours ("SET"), saved both or neither.
    QString UpdateCommonParameters(const CommonParameters &rcp, const CommonParameters &set) const;
    QString UpdatePrintHeads(const QString &strPrintType, const QString &strHead1, const QString &strHead2,
                             const QString &strHead3) const;

    // ---- Receipt and fee look-ups ------------------------------------------

    db::Recordset getFeeDetail(const QString &strRegNo, int intPur_Cd = 0) const;
    db::Recordset getReceiptDetail(const QString &strRcptNo, int intPur_Cd = 0) const;
    db::Recordset getPendingReceipts(int intPur_Cd = 0) const;
    // All three false answers an empty record set.
    db::Recordset getAllPendingReceipts(bool blnComputerRcpts, bool blnManualRcpts,
                                        bool blnTransactionWithoutFee) const;
    db::Recordset getAllFeeDetail(const QString &strRegNo) const;
    db::Recordset getFeeDraft(const QString &strRcptNo) const;
    db::Recordset getCancelledRcpt(const QString &strCanDate) const;

    // ---- Collection totals --------------------------------------------------

    // A cashier's day: cash, draft, cheque and cancelled amounts, as a text.
    QString getDayTotal(const QString &strRcptDt, const QString &strUserName) const;
    // The day's revenue by kind of collection, of one cashier or (empty) of all.
    QString getTotalAccount(const QString &strRcptDt, const QString &strUserName) const;
    // Sums by kind: "R" (with intPurCd 69 or 70 apart), "F", "P", "T", "CS", "DL",
    // "CMP". A kind without a statement (or "T", "CS", "DL" with neither cashier
    // nor day) answers an empty record set.
    db::Recordset getTotalComp(const QString &strOpt, int intPurCd = 0, const QString &strUser = {},
                               const QString &strDt = {}) const;
    db::Recordset PrintAccStmt1(const QString &strDealCd, const QString &strRecpDt) const;
    db::Recordset PrintAccStmt2(const QString &strDealCd = {}, const QString &strRecpDt = {}) const;
    db::Recordset PrintAccStmtTax(const QString &strDealCd = {}, const QString &strRecpDt = {}) const;

    // The day's (or period's) instruments of a kind, or with "O" the tax booked
    // as paid at other offices, of one operator or (empty) of all. Throws db::DbError.
    qint64 otherThanCash(const QString &user, const QVariant &from, const QVariant &upto,
                         const QString &kind) const;

protected:
    // One fee line (FLAG NULL: not yet used), and the period a periodic line pays for.
    static void insertAccountLine(const QString &vehNo, const QString &rcptNo, const QVariant &rcptDt,
                                  const QString &user, double fee, double fine, int purCd);
    static void insertFeePeriod(const QString &rcptNo, int purCd, const QString &fromDt,
                                const QString &uptoDt, const QString &regnNo);
    // The next temporary number of the provisional registrations; "" when the
    // series has none. The vehicle register supplies it.
    virtual QString temporaryNumber() const { return {}; }

private:
    // The current-book rows of a cashier, earliest issue day first.
    db::Recordset currentBooks(const QString &strUser) const;
    void insertTempOwnerFee(const QString &rcptNo, const QString &vehNo, const QString &regnDt,
                            const ApplicantDtls &applicant) const;
    // Moves the instruments of a receipt to TAX_DRAFT_CANCEL; an empty text
    // when done, else the reason it refuses (an instrument another receipt used).
    QString cancelDraft(const QString &strRecptNo, const QDate &date, const QString &strUser) const;
    // Undoes a new vehicle of a receipt (audit copy, register row, queue keys).
    void undoNewVehicle(const QString &regnNo, const QString &rcptNo, const QString &auditReason,
                        const QString &user, const QDate &date) const;
    // Drops the pending fitness tests entered against the receipt, with their
    // axle, trailer and kit rows.
    void dropPendingInspection(const QString &rcptNo) const;
    // Returns an approved inspection paid with the receipt to the pending tables.
    void revertApprovedInspection(const QString &regnNo, const QString &rcptNo) const;
    // A disposal of the fitness purpose of a receipt whose fitness test was
    // decided for good (approved, or closed): the unused fitness line left
    // beside it is marked used (settled), or the refusal names the
    // decision. Nothing to say when no such decision stands.
    QString disposeOfDecidedFitnessLine(const QString &rcptNo, const QString &regnNo, bool &settled) const;
    bool isTransportClass(const QVariant &vhClass) const;
    // Moves a book's running number to `to` inside the caller's transaction;
    // an empty text when done (changed: rows moved), else the refusal.
    // The refusal of a delete or a shorter book that would leave issued
    // numbers outside every book (or a longer one reaching into another book
    // of its prefix), read inside the caller's transaction; empty when allowed.
    QString checkIssuedNumbers(const QString &action, const QString &prefix, const QString &condition,
                               const QVariantList &params, double dblToBook, qint64 newEnd) const;
    QString resetRunningNo(const QString &prefix, const QString &condition, const QVariantList &params,
                           qint64 to, std::optional<qint64> shownCurrent, qint64 &changed) const;
};
