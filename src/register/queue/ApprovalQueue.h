#pragma once

#include "platform/db/Recordset.h"
#include "platform/db/SqlDialect.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

// The approval queue: VERIFY_DTLS (one row per transaction with its decision
// state: NULL waiting, "N" disapproved, "Y" approved, "R" disposed of) and
// TEMP_APROVE (the entered values until the approval applies them). The
// registration data class inherits these members; the queue's own helpers
// stay usable on their own by the writers of every two-stage transaction.
class ApprovalQueue
{
public:
    // The purpose under which a backlog registration waits in the queue.
    static constexpr int kBacklogPurpose = 999;

    // Queries. A failed query answers a closed record set.

    // The queue rows of one transaction, in any state.
    db::Recordset getPendingTransaction(const QString &strRcptNo, int intPur_Cd) const;
    // Undecided rows: every purpose of the vehicle when strRegnNo is given,
    // otherwise every row of the purpose.
    db::Recordset PendingTransaction(const QString &strRegnNo, int intPurCd) const;
    // The rows of a new registration (purpose 19).
    db::Recordset getNewOwnerVeriFyDtls(const QString &strRcptNo, const QString &strVehNo) const;
    // The entered values of one transaction; of the vehicle when given: an
    // entry kept under the number and purpose while another vehicle's queue
    // row of them waits (another office's payment recorded under the same
    // number) is that vehicle's, not this one's.
    db::Recordset getTempAproveDtl(const QString &strRcptNo, int intPurCd,
                                   const QString &strRegnNo = QString()) const;
    // The approval list: waiting and disapproved transactions whose purpose's
    // section is in strSubCodeType (",0,1,2,") and, when strPurCd is given,
    // whose purpose is in that comma-framed list; of one receipt when given.
    db::Recordset ListTransactions(const QString &strSubCodeType, const QString &strPurCd,
                                   const QString &strRcptNo) const;
    // The approval list's statement on a kind of database: with a receipt
    // clause and a purpose-list clause when asked; its parameters are the
    // receipt, the purpose list and the section list, in this order.
    static QString listTransactionsSql(const db::SqlDialect &dialect, bool withReceipt, bool withPurposes);
    // The user's permission row (PUR_CD) of one menu item the menu master holds.
    db::Recordset getPurCdForTransaction(const QString &strMenuInternalName, const QString &strUserID) const;
    // The alteration history of a vehicle, of one receipt when given.
    db::Recordset getPrevAlterDet(const QString &strRegnNo, const QString &strRcptNo) const;

    // Writers: "success", or the failure's description.

    // Stores a backlog entry: replaces its TEMP_APROVE row and its queue row,
    // which waits afresh.
    QString updateTempAprove(const QString &strRecpNo, int intPurCd, const QString &strDesp,
                             const QString &strUsrName, const QString &strOpDt);
    // Records a decision alone.
    QString updtTransVerifyDet(const QString &strRcptNo, const QString &strRegnNo, const QString &intPurCd,
                               const QString &strVerifiedBy, const QString &strVerifiedOn,
                               const QString &strVerifyFlag, const QString &strVerifyComments);

    // True for a purpose whose transaction somebody enters against its paid
    // fee: every purpose but the few lines that are complete once they are
    // paid (the fitness fee, which the inspection uses, the taxes and the
    // special fee the road-tax counter books, the choice number and the
    // service fee the counter adds). A purpose the office numbers itself is
    // entered like any other.
    static bool isEnteredPurpose(int purCd);
    // True when purpose purCd is in a comma list of purpose codes (a
    // USR_PERMISSIONS.PUR_CD, framed or not).
    static bool hasPurpose(const QString &purCdList, int purCd);
    // Whether the road tax of a case's vehicle (its receipt, or its number)
    // is collected, exempted (by the owner's tax option or an exemption
    // standing today), or waived for its class: a case is offered for
    // approval, and approved, only then.
    // It passes every vehicle the entry's tax-clear check passes (a clearance
    // row, the exempted option, an exemption standing today), so a case
    // accepted at entry is never refused for its tax here; a vehicle holding
    // an open balance (TaxPaidUpTo::openBalance) owes it whatever its class
    // or option, as every judge reads it.
    // Judged up to the day given (today when none): the day before today for
    // a case whose approval starts the vehicle's road tax afresh, which ends
    // the tax owed from today.
    static bool taxCollected(const QString &strRcptNo, const QString &strRegnNo, const QDate &day = {});
    // Whether the officer's list holds a case of the vehicle strRegnNo, paid
    // under a receipt that registered no vehicle, for its road tax: no
    // road-tax row stands under the number and taxCollected says no.
    static bool heldForTax(const QString &strRegnNo);
    // Whether road tax stands for the vehicle whose number the SQL expression
    // regnExpr gives: a road-tax line (RD_TAX) or a clearance (TAX_CLEAR) of
    // that number, as an SQL condition (indexed look-ups).
    static QString taxStandsSql(const QString &regnExpr);
    // Vehicle classes that need no road-tax row to be listed or approved.
    static bool taxWaived(int vhClass);
    // Throws the refusal when the logged-in user may not enter data of
    // purpose intPurCd (the backlog's purpose included).
    static void requireEntryRight(int intPurCd);

    // The steps every two-stage purpose writer takes, inside its own transaction.

    // Whose fee an entry uses: the receipt's registration fee line, or a fee
    // its writer has used already (a permit's fee line).
    enum class EntryFee { Registration, UsedByWriter };

    // Entry: refused (db::DbError with the refusal) when the user may not
    // enter the purpose, when the transaction was decided for good meanwhile
    // (openForEntry) or when its fee cannot be used (useEntryFee); replaces
    // the TEMP_APROVE row and queues the transaction when it has no queue row
    // yet. Whether this is the first entry is read from the queue, not taken
    // from the screen: blnFirstEntry decides nothing.
    static void storeEntry(const QString &strRecpNo, const QString &strRegNo, int intPurCd,
                           const QString &strDesp, const QString &strUsrName, const QString &strOpDt,
                           bool blnFirstEntry, EntryFee fee = EntryFee::Registration);
    // The fee of an entry, inside its transaction: a transaction entered
    // before (it stands in the queue, or its values wait in TEMP_APROVE) has
    // used its fee line at that entry, which it may find used; any other
    // entry uses the unused fee line of its receipt, purpose and vehicle now
    // (FeeUse::useFee), or is refused by name.
    static void useEntryFee(const QString &strRecpNo, const QString &strRegNo, int intPurCd);
    // What an entry needs, inside its transaction: the empty text when the
    // transaction is not queued yet or waits; a disapproved one (the entry is
    // its correction) then waits again for a decision. When the transaction
    // was approved or disposed of, nothing changes and the refusal names that
    // decision.
    static QString openForEntry(const QString &strRecpNo, int intPurCd);
    // The empty text when the vehicle has an open case of the purpose on the
    // receipt: the receipt holds the vehicle's fee line of the purpose (used
    // or not) and the transaction is not decided for good. Otherwise the
    // refusal, naming receipt, purpose and vehicle, or the decision. Reads
    // only; a writer that acts for such a case calls it inside its own
    // transaction.
    static QString openCaseRefusal(const QString &strRecpNo, const QString &strRegNo, int intPurCd);
    // Whether the Dispose/Reject screen disposes of another office's payment
    // of the purpose once it is entered here (the disposal's own rule).
    static bool disposedOfWhenEntered(int intPurCd);
    // The refusal of an entry of the vehicle's transaction of the purpose
    // under the number while the entry of another vehicle under the same
    // number and purpose waits (or was disapproved): the queue and the
    // entered values hold one undecided entry of a number and purpose, so
    // this one would be told saved with no queue row of its own and in the
    // place of the other's values. Names the waiting entry (its office, this
    // one's or the other office that took its payment, its number and
    // vehicle) and the road that lifts it: the officer approves it at the
    // approval screen, or (where that screen takes the line) the
    // administrator disposes of its line. Empty
    // otherwise. Every writer that stores an entry or queues a transaction
    // calls it inside its transaction, and the entry screen before any
    // question.
    static QString otherVehicleWaitingRefusal(const QString &strRecpNo, const QString &strRegNo,
                                              int intPurCd);
    // True when the transaction has a queue row in any state.
    static bool isQueued(const QString &strRecpNo, int intPurCd);
    // The condition (SQL, no bound values) that a queue row, of the table
    // or alias `row`, is the row of another office's payment recorded under
    // a number that is also a receipt of this office, where the two meet:
    // this office's receipt of that number holds the line of the row's
    // purpose for another vehicle (none for the row's own), and the row's
    // vehicle paid that purpose at another office under that number as
    // people mean it. Every reader and writer that finds a transaction by receipt
    // number and purpose without its vehicle leaves such rows out; one that
    // names the vehicle finds that vehicle's rows alone. Rows written before
    // keep their meaning: a number of this office alone, or of another
    // office alone, finds all its rows as before.
    static QString otherOfficeRowSql(const QString &row);
    // The same condition of a vehicle, a receipt number and a purpose given
    // as SQL expressions (a fitness test of FITNESS_INFO: its vehicle, its
    // fee receipt and 11).
    // The day the row was made (`madeOn`, an SQL expression) may be given.
    static QString otherOfficeSql(const QString &vehicle, const QString &receipt, const QString &purpose,
                                  const QString &madeOn = {});
    // The condition on the queue rows (of the table or alias `row`) of a
    // transaction, its receipt and purpose bound in this order: of the
    // vehicle when one is given (bound third), otherwise this office's
    // receipt's rows (otherOfficeRowSql left out).
    static QString transactionRowsSql(const QString &row, bool withVehicle);
    // The states ("" waiting, "N", "Y", "R") of the queue rows of the
    // vehicle's transaction of the purpose entered under another office's
    // receipt, found by its number as people mean it: the entry keeps the
    // number as the clerk typed it ("HSN 007" for the payment recorded as
    // "HSN/7"). None when no entry names that receipt. Without ownRowsToo,
    // this office's own row of a receipt whose number is the same as people
    // mean it ("E1001" beside another office's "E 1001") is left out
    // (ownRowsLeftOutSql).
    static QStringList otherOfficeStates(const QString &regnNo, int purCd, const QString &number,
                                         bool ownRowsToo = true);
    // The condition (" AND ...") on VERIFY_DTLS that leaves out this office's
    // own rows of a receipt spelled otherwise than the other office's number
    // bound to it (a row spelled as that number cannot be told apart).
    static QString ownRowsLeftOutSql();
    // The number typed for the entry, its correction or its approval, as
    // the waiting entry of another office's payment names it: a payment
    // recorded as "HSN/9" and entered as "HSN 9" is found under "HSN/9",
    // "hsn-09" or "HSN 9" alike. The number as typed when it is a receipt
    // of this office, or no waiting entry of another office's payment
    // names it under another spelling.
    // Where two waiting entries name it under two spellings, neither is
    // taken: the number as typed.
    static QString enteredSpelling(const QString &typed);
    // The refusal of a number typed for the entry, its correction or its
    // approval that two waiting entries of another office's payments name
    // under two spellings ("HSN 9" of one vehicle, "hsn-09" of another),
    // naming both: the number typed as one of them finds that one. Empty
    // otherwise.
    static QString spellingRefusal(const QString &typed);
    // Inside the caller's transaction: the transaction's entered values
    // (the pending text) kept in TEMP_APROVE, in place of any kept before,
    // under the clerk who entered them and the day he did. The writers check
    // who enters and when before they keep it.
    static void keepEntry(const QString &strRecpNo, int intPurCd, const QString &strDesp,
                          const QString &clerk, const QVariant &enteredOn);
    // True when the transaction's entered values wait in TEMP_APROVE.
    static bool hasEntry(const QString &strRecpNo, int intPurCd);
    // True for the services whose approval applies the values the clerk
    // stored for them (TEMP_APROVE): without that entry such a case waits
    // for the clerk, not for the officer.
    static bool decidedOnStoredEntry(int purCd);
    // True when the transaction was entered before (it stands in the queue,
    // or its values wait): the fee line it used then is its own.
    static bool enteredBefore(const QString &strRecpNo, int intPurCd);
    // Inserts a waiting queue row for a transaction; nothing when the
    // vehicle's row waits already. Refused (db::DbError, with
    // otherVehicleWaitingRefusal's text) when another vehicle's row of the
    // number and purpose waits: the caller never answers success without it.
    static void queueTransaction(const QString &strRcptNo, const QString &strRegNo, int intPurCd);
    // Approval: answers the entering clerk of the TEMP_APROVE row (empty when
    // there is none) and deletes the row.
    static QString takeEntry(const QString &strRecpNo, int intPurCd);
    // A decision is taken on the entry the officer was shown: inside the
    // decision's transaction the stored values (TEMP_APROVE.DESP) must be
    // those shown (as the entry stored them). A correction the clerk saved
    // after the officer opened the case refuses the decision, naming the
    // change (db::DbError); so does an approval of a transaction whose values
    // were never stored. A disapproval of such a transaction is recorded alone.
    // The fields named in setByApproval are the approval's own (filled when
    // the officer approves, set by the writer itself): they are compared as
    // the clerk stored them.
    static void requireShownEntry(const QString &strRecpNo, int intPurCd, const QString &shown, bool approval,
                                  const QList<int> &setByApproval = {});
    // The same refusal for an entry kept elsewhere than TEMP_APROVE: the
    // stored values (now) in a fixed order against those the officer was
    // shown (seen), naming the first that differs.
    static void requireShownValues(const QString &strRecpNo, const QStringList &now, const QStringList &seen);
    // The empty text when the logged-in user may record a decision of the
    // purpose: he holds its approval right (the approval list's permission
    // row names the purpose; for a backlog entry, 999, the backlog approval
    // list's row) and decides in his own name; otherwise the refusal's
    // "Error: " text.
    static QString decisionRefusal(int intPurCd, const QString &strUsrName);
    // True when the logged-in user holds the menu item: its permission row
    // exists and, when purCd is above 0, names that purpose.
    static bool userHolds(const QString &menuItem, int purCd = 0);
    // The condition of a queue row that may still be decided: waiting, or
    // disapproved ("N", which waits for a correction or a new decision).
    // Approved ("Y") and disposed of ("R") are final.
    static QString openForDecision();
    // A decision is taken on the case as the officer's screen showed it. The
    // screen that opens a case for a decision notes, for the logged-in user,
    // the state of the transaction's queue rows (flag, reason, decider and
    // date of each) at the moment it shows them. Every decision is refused,
    // inside its transaction, when the user has not opened the case, or when
    // its queue rows changed after he opened it (decided, disapproved,
    // reopened by a correction): the refusal names who did what.
    // It notes the clearances of every head of the case's vehicle as they
    // stand then too (clearancesGivenSinceShown).
    static void noteShownCase(const QString &strRcptNo, int intPurCd);
    // Forgets every case this workstation's users opened (a new session of
    // the program: another office file, another day).
    static void forgetShownCases();
    // A clearance of a head of tax as an approval names it: the receipt (or
    // order) that gave it, its purpose, its days and the table that keeps it
    // (TAX_CLEAR for the road tax, ATAX_CLEAR for the additional and special
    // tax).
    struct Clearance
    {
        QString receipt;
        int purCd = 0;
        QDate from;
        QDate to;
        QString table;
        bool operator==(const Clearance &) const = default;
    };
    // The vehicle's clearances given after the logged-in user's screen
    // opened the case (noteShownCase), as they stand now; none when his
    // screen did not open it. Reads only.
    static QList<Clearance> clearancesGivenSinceShown(const QString &strRcptNo, int intPurCd,
                                                      const QString &strRegnNo);
    // True when the logged-in user's screen showed the transaction
    // (noteShownCase) and its queue rows changed since. Reads only.
    static bool changedSinceShown(const QString &strRcptNo, int intPurCd);
    // True when a decision's answer refused it because the case changed after
    // the officer's screen showed it (decided, disapproved or corrected
    // meanwhile): the screen no longer shows the case as it stands.
    static bool refusedAsChanged(const QString &answer);
    // "approved by OFFICER on 15-Jun-2024": a decision ("Y", "N" or "R"), its
    // decider and its day.
    static QString describeDecision(const QString &flag, const QString &by, const QVariant &on);
    // What a screen tells the officer who has just disapproved a case:
    // "Receipt No D1001: Duplicate RC not approved. Reason: NO FIR COPY"
    // (the case named by `what`, the reason trimmed).
    static QString notApprovedNotice(const QString &what, const QString &reason);
    // "Disapproved by OFFICER on 15-Jun-2024" while the transaction stands
    // disapproved, or waits again after the clerk corrected it; else the
    // empty text: a reopened case names who refused it.
    static QString disapprovalOf(const QString &strRcptNo, int intPurCd);
    // What was decided for good of the receipt's transactions whose purposes
    // are in the comma list (every purpose when it is empty): "Change of
    // Address was approved by OFFICER on 15-Jun-2024", several joined by
    // "; "; the empty text when none was.
    static QString finalDecisions(const QString &strRcptNo, const QString &purposes);
    // The empty text when the logged-in user may decide the transaction on
    // what his screen showed (noteShownCase); otherwise the refusal. Reads only.
    static QString shownCaseRefusal(const QString &strRcptNo, int intPurCd);
    // Who takes a decision: an officer on a case his screen showed, or the
    // new-vehicle fee save, which approves the inspection its inspector
    // passed and which no screen opens.
    enum class Decider { OfficerOnShownCase, FeeSave };
    // Decision, inside the caller's transaction: sets flag, reason, user and
    // date on the transaction's queue rows (of the vehicle when strRegNo is
    // given) that are open for a decision (openForDecision), while no row of
    // the transaction is final, and, for an officer, while the rows are as
    // his screen showed them (shownCaseRefusal). Every such row is settled at
    // once; the update repeats the conditions, so that of two officers
    // deciding at once only the first decides. Answers the empty text when
    // recorded; otherwise nothing changes and the answer says why: the
    // decision or correction taken meanwhile, named, or that no such
    // transaction waits.
    // The reason stored is the decision's own: a disapproval needs a reason
    // given (reasonRefusal) and an approval stores none (decisionReason); a
    // late fitness test's penalty stays in its own column.
    static QString recordDecision(const QString &strRecpNo, const QString &strRegNo, int intPurCd,
                                  const QString &strVerifyFlag, const QString &strVerifyComments,
                                  const QString &strUsrName, const QString &strOpDt,
                                  Decider decider = Decider::OfficerOnShownCase);
    // An officer's decision: decisionRefusal, then recordDecision.
    static QString claimDecision(const QString &strRecpNo, const QString &strRegNo, int intPurCd,
                                 const QString &strVerifyFlag, const QString &strVerifyComments,
                                 const QString &strUsrName, const QString &strOpDt);
    // The reason a decision stores (see recordDecision): for a disapproval
    // the reason given, without a penalty remark the box may still show in
    // front of it. An approval stores no reason of its own: a reason box that
    // still holds a refusal shown again, or a reason typed for a disapproval
    // given up, is not one. A late fitness test's penalty remark is no part
    // of any decision's reason: it stays in PENALTY_REMARK.
    static QString decisionReason(const QString &strVerifyFlag, const QString &given);
    // A penalty remark ("Paid Penalty Rs 50/- ", "Pending Penalty of Rs 50/-
    // Not Paid") at the front of a text, or "".
    static QString penaltyRemarkOf(const QString &reason);
    // A stored or typed reason without the penalty remark in front, trimmed:
    // the reason an officer gave, which a reason box shows and takes.
    static QString reasonGiven(const QString &reason);
    // Every decision screen's and writer's rule: a disapproval ("N") needs a
    // reason the officer gave (a penalty remark is none); the message, or ""
    // when the decision may be taken.
    static QString reasonRefusal(const QString &strVerifyFlag, const QString &given);
};
