#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

// A transfer's sale date is one fact, from the counter to the register. The
// counter prices the transfer's late fee on the sale (or succession, or
// auction) date the cashier types and stores that date with the fee line;
// the entry takes that date, and another that owes more only once the late
// fee due for it is paid in full, whatever fine the cashier typed: the
// cashier takes what is still owed of it, on a receipt of its own ("Fee -
// Registered Vehicles", the transfer's head again while the transfer waits
// for its entry or approval), a line that names the transfer's receipt and
// is priced on that date. Any other sale date is recorded only once the fee
// is taken again on it. A sale never follows the transfer. The counter, its
// writer, the entry screen, the entry and the approval read these rules
// here, each once.
namespace TransferSaleDate {

constexpr int kTransfer = 39;
constexpr int kTransferToFinancier = 74;

// A transfer's fee as the counter took it: its receipt and day (the day the
// transfer is made), the fee its late fee is a share of, every late fee paid
// for it (its own line's and those of the lines that paid the rest, each in
// its paise, added up in paise), and the sale dates the counter priced them
// on (none for a fee taken before the counter kept the date). The late fee
// is reckoned, added up and compared in whole paise (paise::of): a late fee
// paid in rupees and paise over several receipts is paid in full when its
// paise are.
struct PricedTransfer
{
    QString receipt;
    QString vehicle;
    QDate paidOn;
    double fee = 0;
    qint64 finePaidPaise = 0;
    QList<QDate> priced;
    bool entered = false;   // an entry has used the fee
    QString office;         // another office's name: its payment recorded here
    QString recordedOffice; // that name as stored (empty where none was)
    // The receipt as people are told of it: another office's as that
    // office's ("A1 of RTO HASSAN"), never to be read as this office's A1.
    QString named() const;
};

// The transfer fee of a receipt (this office's line, else another office's
// payment recorded here) of the vehicle; none when the receipt holds none.
std::optional<PricedTransfer> ofReceipt(const QString &receipt, const QString &regnNo);
// The vehicle's transfer fee still waiting for its entry or, entered, for its
// approval, the one the fee counter offers first to take the rest of a late
// fee for (the latest paid): this office's where another office's payment of
// the same number (as people mean it) waits beside it; none when no transfer
// fee of it waits.
std::optional<PricedTransfer> waiting(const QString &regnNo);
// Every transfer fee of the vehicle that waits for its entry or approval,
// waiting()'s first: where more than one waits, the cashier chooses whose
// late fee's rest the counter takes, and the line is credited to that one.
QList<PricedTransfer> allWaiting(const QString &regnNo);
// The transfer among allWaiting() as people are told of it
// (PricedTransfer::named()); none when it no longer waits.
std::optional<PricedTransfer> waitingNamed(const QString &regnNo, const QString &named);
// Where the sale date is given: the transfer's entry (its first entry or
// the correction of it) or its approval.
enum class Step { Entry, Approval };
// The transfer the entry of the receipt for the vehicle (its first entry or
// its correction) or its approval is for. At the entry: this office's own
// transfer of the vehicle under that number (its receipt as stored) while
// it waits; else another office's payment of the number (as people mean it)
// waiting for the vehicle; else the receipt's own (ofReceipt). At the
// approval: the transfer whose fee the waiting entry used (this office's
// first), else as at the entry. Where this office's waiting E1001 and RTO
// HASSAN's E1001 recorded by mistake stand for one car, the entry and the
// approval of this office's E1001 judge this office's fee, whichever the
// counter offers first; once this office's E1001 is approved, the entry and
// approval of HASSAN's judge HASSAN's fee. The entry screen, refusal() and
// the writers read this one look-up.
std::optional<PricedTransfer> ofEntry(const QString &receipt, const QString &regnNo, Step step = Step::Entry);
// Whose transfer payment the line of that receipt and purpose paid the rest
// of the late fee of (none for another line): the payment the counter
// priced it for when it took it (waiting(), the writer records it with the
// line). The line is credited once, to that payment alone: this office's
// receipt on the line's vehicle, or the other office's payment (its number
// and office as people mean them) for the vehicle it stands recorded for
// now, the line's own first. Where that office's payment stands recorded
// for no vehicle, cancelled as recorded under a wrong office's name, the
// line goes with the payment of the same number recorded again for its
// vehicle since that cancellation by another office (the right one), and
// follows that payment on as a line taken for it would: to the car it is
// moved to, or, cancelled in turn, to the next office's recording for the
// line's vehicle. The rest paid here is credited once, and the payment
// that holds it now is not asked it again; two offices' recordings of one
// day, both cancelled, are passed whichever came first, and where one of
// them holds it none can be told. A payment stored with no office name is
// that of no named office. A line of an earlier release, which records none, is
// judged as it was: the payment that waited on the line's vehicle under the
// number the line names when it was taken, this office's receipt of that
// number or another office's payment of it as people mean it (recorded here
// by then, not cancelled before), the latest of them, this office's first
// on the same day; two other offices' payments recorded the same day cannot
// be told apart: none.
struct RestOwner
{
    bool own = false; // this office's transfer receipt
    QString number;   // as the line names it
    QString office;   // another office's name as people mean it
    QString vehicle;  // credited to: the payment's vehicle now; empty: none
};
std::optional<RestOwner> restOwner(const QString &recpNo, int purCd);

// A line of this office that paid the rest of a transfer's late fee under a
// number: its receipt and purpose, the day it was taken, its late fee in
// paise, the sale date it was priced on, and the payment restOwner()
// credits it to (none where none can be told).
struct RestLine
{
    QString receipt;
    int purCd = 0;
    QDate takenOn;
    qint64 finePaise = 0;
    QDate from;
    std::optional<RestOwner> owner;
};
// The lines that paid the rest of a late fee under the number as people
// mean it, in the order they were taken; only those taken for `vehicle`
// where one is given, and on `takenOn` where it is valid. Every reader of
// the rest paid under a number reads it here.
QList<RestLine> restLines(const QString &number, const QString &vehicle = {}, const QDate &takenOn = {});

// The transfer the line of that receipt and purpose paid the rest of the
// late fee of: the payment restOwner() credits it to (this office's receipt
// or another office's payment, never the other of the same number); none
// for another line or a payment no longer recorded.
std::optional<PricedTransfer> ofLine(const QString &recpNo, int purCd);

// The transfer receipt whose late fee the line of that receipt and purpose
// pays the rest of; empty for every other line.
QString completes(const QString &receipt, int purCd);

// The late fee, in paise, of a transfer sold on `sold` and paid on `paidOn`
// for a fee of `fee`, as the counter prices it: the penalty of the days
// between, none for a vehicle whose owner pays no fines (reads its register
// row).
qint64 lateFeePaise(const QString &regnNo, double fee, const QDate &sold, const QDate &paidOn);
// What is still owed of the transfer's late fee on that sale date, in paise
// (0 when nothing is), and in rupees as the counter's line takes it.
qint64 owedPaise(const PricedTransfer &transfer, const QDate &sold);
double owed(const PricedTransfer &transfer, const QDate &sold);

// Why a counter receipt may not take the fine `finePaise` of the rest of the
// waiting transfer's late fee on the sale date `sold`, after
// `takenBeforePaise` taken by the receipt's earlier lines: more than is still
// owed (another counter took it meanwhile). Empty when it may. Names the
// road: look the vehicle up again, or, when nothing is owed, enter the
// transfer.
QString takingRefusal(const PricedTransfer &transfer, const QDate &sold, qint64 finePaise,
                      qint64 takenBeforePaise = 0);
// How the waiting transfer stands (not yet entered; entered, not yet
// approved; entered and disapproved, which still waits), that no second
// transfer fee is taken while it waits, what the counter's Transfer of
// Ownership line takes instead (`line`), and the roads that end the wait:
// its entry, correction or approval, or its receipt disposed of. The counter
// tells it when the line is chosen, the writer's refusal repeats it.
QString waitingText(const PricedTransfer &transfer, const QString &line);
// The writer's refusal of a second transfer fee while that one waits.
QString secondFeeRefusal(const PricedTransfer &transfer);

// The sale that passed the vehicle to its present owner, approved last:
// the latest sale the history rows hold (a transfer recorded without its
// sale date tells none; a sale date kept past its transfer is read as the
// transfer's day; a day still to come is none), its transfer day and its
// receipt. A sale made before it comes too late: recorded after it, it
// would hand the vehicle back to an earlier buyer. Sales of one day are
// ordered by their transfer dates.
struct ApprovedSale
{
    QDate sold;
    QDate transferred; // invalid where the history holds none
    QString receipt;
    // Whether a sale on `day`, transferred on `transferredOn`, was made
    // before this one.
    bool after(const QDate &day, const std::optional<QDate> &transferredOn) const;
    // "the sale of 01-Oct-2026 (receipt R1)".
    QString named() const;
};
std::optional<ApprovedSale> approvedLast(const QString &regnNo);
// The refusal of a sale made before the one approved last, at the entry or
// the approval of the transfer under the receipt (or at the counter that
// takes the rest of its late fee), naming the road that ends the earlier
// sale (its receipt disposed of), or the empty text; the receipt is named
// as shownAs where given (another office's with its office). Throws
// db::DbError.
QString supersededRefusal(const QString &receipt, const QString &regnNo, const QDate &day,
                          const std::optional<QDate> &transferred, const QString &shownAs = {});

// The vehicle's registration date as the register holds it; none where it
// holds none.
std::optional<QDate> registeredOn(const QString &regnNo);

// Why the counter may not price a new transfer fee of the vehicle, paid on
// `transferredOn` (the day the transfer is made), on the sale date `sold`:
// the entry would refuse that date. A sale lies between the registration
// and the transfer ("Sale/Auction Date should be between Registration date
// and Current Date."), and is not made before the sale approved last
// (approvedLast): the refusal names that sale and the Sale/Auction Dates the
// entry takes. Empty when it may. The counter's screen asks it when the date
// is typed and its writer inside the receipt's transaction, so that no late
// fee is priced, nor transfer fee taken, for a sale no screen can record.
QString newSaleRefusal(const QString &regnNo, const QDate &sold, const QDate &transferredOn);

// Why the transfer entered under the receipt may not hold that sale date
// and transfer date (the panel's texts); empty when it may. A transfer of
// ownership holds a sale date; one to a financier may not. A sale lies
// between the vehicle's registration and its transfer. Names the road
// that lifts it on the step it is given at. Sales of one vehicle pass in
// the order they were made: a sale is approved only once no earlier sale of
// the vehicle (of one day, transferred earlier) waits entered; its approval
// or its receipt's disposal lifts it. A sale date is taken once its late fee
// is paid in full; and of this office's fee, only a date its late fee was
// priced on whose late fee is the one paid (a fee that kept no date: one
// whose late fee is the one paid): another date is refused naming the date
// priced and the receipt's cancellation (or disposal) before the fee is
// taken again on the date of the sale. Reads only: the entry screen
// asks it before its question, the entry's and the approval's writers
// inside their transactions.
QString refusal(const QString &receipt, const QString &regnNo, int purCd, const QString &saleText,
                const QString &transferText, Step step = Step::Entry);

// Stores, inside the fee writer's transaction, the date the line's late fee
// was worked from, and, for a line of the rest of a late fee, the waiting
// transfer the counter priced it for (its receipt, and whose payment it is).
void recordPriced(const QString &receipt, int purCd, const QDate &from,
                  const PricedTransfer *restOf = nullptr);

} // namespace TransferSaleDate
