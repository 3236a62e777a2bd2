#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

// Tax paid at another office is recorded here under a receipt key of its own:
// that office's receipt number followed by "/O". A receipt number of this
// office (a book's prefix and its running number) always ends in a digit, so
// no receipt of this office's books is ever such a key: the tax lines, their
// break-ups, clearances and settled balances of a payment taken elsewhere
// never share a receipt number with a receipt of this office, whatever
// number the other office gave it, and every reader and writer that keys on
// a receipt number keeps the two apart. OTH_OFF_PAYMENT holds both: that
// office's number in OFF_RCPT_NO, the key in RECP_NO (purpose 58); a
// cancelled payment moves to OTH_OFF_PAYMENT_CANCEL with its key.
//
// Other offices may give one number (as people mean it: ReceiptNumber): the
// first recorded stands under "/O", each further one under "/OB", "/OC" ...
// "/OZ" (a letter, so a key still never ends in a digit). A key under which
// any line was ever stored, cancelled or not, is never given again: every
// payment, cancelled ones too, stays apart under its own key. A number as
// typed is always read as the number that office gave, whatever it ends in;
// the keys are the program's own.
//
// Payments recorded before keys were given keep their number where this
// office's own tax lines stand under the same number and the upgrades could
// not tell the two apart (each such payment is named in the office's notes):
// their key is that number.
namespace OtherOfficeReceipt {

// The key of the other office's receipt number (trimmed): the first office's
// (ordinal 1), or a further office's of the same number (ordinal 2 to 26).
QString key(const QString &officeReceiptNo, int ordinal = 1);
// Every key the number can stand under, the first office's first.
QStringList keysOf(const QString &officeReceiptNo);
// True when the receipt ends in the mark of a key.
bool isKey(const QString &receipt);
// The ordinal of a key (1 for "/O", 2 for "/OB" ...), 0 for no key.
int ordinalOf(const QString &key);
// The number a key was made of (the receipt itself when it is no key).
QString numberOf(const QString &receipt);
// The most characters of a key the office's columns hold: the narrowest of
// the columns a key is written to (20 on an office of the shipped schema).
int longestKey();
// The most characters of another office's receipt number whose every key,
// to "/OZ", fits those columns (17 on an office of the shipped schema): the
// counter's box takes no more, and every box that finds a key takes
// longestKey().
int longestNumber();

// What is recorded here of another office's receipt.
struct Recorded
{
    QString key;              // the receipt under which its tax stands here
    QString officeRcptNo;     // that office's number, as recorded
    QString office;           // that office's name
    QString vehicle;          // the vehicle it was recorded for
    double amount = 0;        // what that office's receipt states
    QDate paidOn;             // the day that office's receipt bears
    bool cancelled = false;   // cancelled here (its lines in RD_TAX_CANCEL)
    bool isOwnNumber() const; // recorded before keys, under a number of this office's too
    QString shown() const;    // as named to the user: "MYS/55 of RTO MYSORE"
    // With its vehicle and amount: "MYS/55 of RTO MYSORE for Registration
    // No KA01TX4201 (Rs.4350/-)".
    QString described() const;
};
// The payments recorded of the number as people mean it, still held, in the
// order of their keys; the first of them.
QList<Recorded> allByNumber(const QString &officeReceiptNo);
Recorded byNumber(const QString &officeReceiptNo);
// The same, held and cancelled (of the office a connection holds).
QList<Recorded> everyByNumber(const QString &officeReceiptNo);
QList<Recorded> everyByNumber(db::Connection &connection, const QString &officeReceiptNo);
// The payment recorded under a key, held (or, with cancelledToo, also a
// cancelled one); empty when none is.
Recorded byKey(const QString &key, bool cancelledToo = false);

// Whether the number may be recorded from the office, the payments of the
// number held here as they stand: the same office's receipt again (its name
// as people mean it) is refused as used; another's is recorded beside them
// only when the cashier, shown them, answered that it is another office's
// receipt (`answered`: the keys of the payments shown). "" when it may be
// recorded.
QString recordingRefusal(const QString &officeReceiptNo, const QString &office, const QList<Recorded> &held,
                         const QStringList &answered, const QStringList &recordingFor = {});
// Whether fees paid at another office under the number may be recorded for
// the vehicle and purposes, by the same rule: the fees of the number (as
// people mean it) recorded here for another vehicle, or for one of these
// purposes, stand as payments held of it (the fee counters ask no question,
// so none is answered), and the same office's tax paid by it for another
// vehicle refuses it (otherSideRefusal). "" when they may be recorded. Read
// on the shared connection, inside the writer's transaction.
QString feeRecordingRefusal(const QString &officeReceiptNo, const QString &office, const QString &vehicle,
                            const QList<int> &purposes);
// The side of another office's receipt a writer records: the tax paid
// there (the collection) or fees paid there (the fee counters).
enum class Side { Tax, Fees };
// One receipt of one office pays one vehicle, whichever side records it
// first: what the number (as people mean it) of the office (its name as
// people mean it) pays on the other side for a vehicle not among `vehicles`
// (those the receipt pays on the side recording it) refuses it, naming that
// vehicle, what the receipt pays it, and the road that lifts the refusal;
// "" when nothing does. The same office's receipt paying the tax and fees of
// one vehicle is recorded on both sides. Read on the shared connection,
// inside the writer's transaction (and by a screen's check, for its message).
QString otherSideRefusal(const QString &officeReceiptNo, const QString &office, const QStringList &vehicles,
                         Side recording);
// The refusal of a number already used by one of the payments; a tax
// payment recorded for another vehicle than those recorded for
// (`recordingFor`) names its cancellation as the road that lifts it where
// the cancellation would take it, and else what holds it.
QString usedRefusal(const QList<Recorded> &held, const QStringList &recordingFor = {});
// What holds the cancellation of another office's tax payment recorded
// here under its key on a later day: the refusal where the cancellation
// screen cannot take it now, else the receipts it takes first (those that
// pay later periods of the same tax, the latest first, as stored); both
// empty when it would be taken at once. The rule of the receipt
// cancellation, installed once at start-up.
struct CancellationHold
{
    QString refusal;
    QStringList first;
    // The cancellation takes it only from the next day (a receipt of this
    // office it would name first is not cancelled today).
    bool nextDay = false;
};
using CancellationRefusal = CancellationHold (*)(const QString &key);
void installCancellationRefusal(CancellationRefusal refusal);
// What holds the cancellation of the fees paid at another office under a
// number (as recorded) of an office, recorded here for a vehicle: the
// refusal where the cancellation screen does not take them even after the
// receipts of this office it names to cancel first (today's), else "", and
// those receipts. The rule of the receipt cancellation, installed once at
// start-up; a refusal by such fees of another vehicle names that road.
using FeeCancellationRefusal = CancellationHold (*)(const QString &officeRcptNo, const QString &office,
                                                    const QString &vehicle);
void installFeeCancellationRefusal(FeeCancellationRefusal refusal);
// Whether a receipt is another office's tax payment recorded here (its key,
// held): no money of this office moved with it, so its cancellation is not
// held to the day it was recorded, as a receipt of this office's cash book
// is (its cascade guards and rights stay). Read on the shared connection.
bool cancelledOnAnyDay(const QString &receipt);
// The question the counter asks before it records the number from the
// office beside the payments held of it.
QString anotherOfficeQuestion(const QString &officeReceiptNo, const QString &office,
                              const QList<Recorded> &held);

// The first key of the number under which no payment was ever recorded and
// no line ever stood (held or cancelled, of the number however spelled);
// empty when every key is taken.
QString freeKey(db::Connection &connection, const QString &officeReceiptNo);

// How a receipt is named to the user: another office's receipt as
// "MYS/55 of RTO MYSORE", any other receipt as it is.
QString shown(const QString &receipt);

// Which vehicle's lines ownLineSql asks for: the vehicle given, another
// vehicle than it, or any vehicle (the vehicle given is then not read).
enum class LineFor { TheVehicle, AnotherVehicle, AnyVehicle };
// The one rule of whether a queue row, a test or an entry (its vehicle,
// receipt number and purpose given as SQL expressions) is this office's
// receipt's own: one of the receipt's own lines pays that purpose for the
// vehicle. A fee line of the purpose; for a fitness test (11) or fee (0)
// the use of a fitness line (0 or 11, of the fee or the fitness fee table),
// or for a test the inspection of the new vehicle a registration line (19)
// pays for; for a permit's purpose its permit fee lines, every one for a new
// permit (901). The vehicle's unused fitness line does not pay the test the
// vehicle's fitness fee paid at another office under the same number (as
// people mean it) was used by: that test is the other office's. Nor, when
// the day the row was made is given (`madeOn`, an SQL expression: a test's
// entry day, a decision's day; NULL for a row still waiting), does the used
// line pay a row made before the line was paid: that office's test or
// decision came first. With AnotherVehicle or AnyVehicle, whether the
// receipt holds such a line, whatever its use.
QString ownLineSql(const QString &vehicle, const QString &receipt, const QString &purpose,
                   LineFor lineFor = LineFor::TheVehicle, const QString &madeOn = {});
// The condition that this office's receipt (an SQL expression) holds any
// line of its own (fee, fitness fee, permit fee or tax).
QString ownLinesHeldSql(const QString &receipt);

// The condition that a queue row (its vehicle, receipt number and purpose
// given as SQL expressions) is another office's payment recorded under a
// number that is also this office's receipt: this office's receipt of the
// number holds a line of the row's purpose (for another vehicle, or the
// row's own vehicle's fitness line beside its test paid elsewhere) and none
// paying the row (ownLineSql, with the row's day `madeOn` when given), and
// the row's vehicle paid that purpose at another office under that number
// as people mean it. Every reader of the queue, the tests and the entries by
// receipt number leaves such rows out.
QString queueRowSql(const QString &vehicle, const QString &receipt, const QString &purpose,
                    const QString &madeOn = {});

} // namespace OtherOfficeReceipt
