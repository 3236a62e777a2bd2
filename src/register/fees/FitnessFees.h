#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

namespace db {
class Connection;
}

// A vehicle's fitness fee, from the counter to the test that uses it: the
// heads a counter takes it under, how long a fee receipt takes its test, the
// vehicle's last test and the retest an earlier receipt takes, the fees that
// count towards "allowed 2 times only", and what the counter's writer checks
// before it takes one. The counters, their writers, the inspection screen,
// the approval list and the pending check read these rules here, each once.
namespace FitnessFees {

// The fitness fee of a registered vehicle, stored in FITNESS_FEE.
constexpr int kFitnessFee = 0;
// The fitness purpose: a test's queue row, and the fitness fee a new
// vehicle pays with its registration (an ACCOUNT line its inspection uses).
constexpr int kFitness = 11;
// A fitness fee receipt takes its test within this many days of its date.
constexpr int kTestDays = 90;

// Where a new vehicle is inspected before its fee is taken at "Fee - New
// Vehicle", as every refusal of a chassis without its inspection names it.
QString inspectionRoad();

// True for the purposes a counter takes a fitness fee under.
bool isFitnessHead(int purCd);

// The last day a fee paid on `paid` takes its test (its 90th day), and
// whether that day has passed by `today`.
QDate lastTestDay(const QDate &paid);
bool receiptExpired(const QDate &paid, const QDate &today);

// A fitness fee receipt of the vehicle: its number, day and vehicle, as
// stored here or, where this office holds none of that number for the
// vehicle, as recorded from another office. Another vehicle's receipt of the
// same number is not the vehicle's.
struct FeeReceipt
{
    QString number;
    QDate paid;
    QString vehicle;
};
std::optional<FeeReceipt> feeReceipt(const QString &receipt, const QString &regnNo);
// A writer's check before a new test is entered against the vehicle's fee
// receipt: a receipt past its test days takes none (db::DbError with
// expiredReceiptText).
void requireReceiptInTime(const QString &receipt, const QString &regnNo, const QDate &today);
// Whether the receipt, as typed where a test was entered under it, is a
// fitness fee of the vehicle (feeReceipt: another office's matched by its
// number as people mean it) whose last test day has passed by today.
bool receiptPastItsDays(const QString &receipt, const QString &regnNo, const QDate &today);
// The refusal of a test entered again under the receipt while its first
// entry waits for the officer's decision (a correction), dated after the
// receipt's last test day: the test entered in time is decided as entered,
// and a later test takes a new fee. Empty when the test day is within the
// receipt's days (or the receipt is no fitness fee of the vehicle).
QString lateCorrectionRefusal(const QString &receipt, const QString &regnNo, const QDate &tested);
// The refusal of a test dated before the day of the fee receipt it stands
// under ("Fitness test date cannot be less than RECEIPT date.", naming the
// receipt's day): a fee pays a test made on or after it, whether this
// office took it or another office's payment was recorded. Empty for a test
// on or after that day, for a receipt that is no fitness fee of the vehicle
// (a backlog test's), and for the receipt that registered a new vehicle,
// which is tested before it.
QString testBeforeReceiptRefusal(const QString &receipt, const QString &regnNo, const QDate &tested);
// The refusal of the approval of the vehicle's test under the receipt (the
// one waiting, else the live one) stored dated before that receipt, as an
// earlier release let it be corrected: approved, it would give a validity
// run out before the fee was paid and drop its late penalty. It names the
// correction that lifts it. Empty otherwise.
QString testBeforeReceiptApprovalRefusal(const QString &regnNo, const QString &testReceipt);
// Whether the vehicle's test under the receipt, not failed, was entered
// within the receipt's test days: such a test waits for its decision
// whatever the receipt's age, and no new fitness fee is taken while it
// waits. A failed test's receipt takes its retest within its days only, and
// so does the receipt of a test an officer disapproved, which waits for its
// correction or its retest, not for a decision: once its receipt's days
// have run out its retest takes a new fee, whose entry closes it.
bool waitsForDecision(const QString &receipt, const QString &regnNo);
// Whether the officer disapproved the vehicle's test under the receipt (its
// queue row "N"), and it has not been entered again since.
bool isDisapproved(const QString &receipt, const QString &regnNo);
// The fitness fee a counter took for the retest of the vehicle's test under
// the receipt, which the officer disapproved, once its receipt's days ran
// out: priced on that retest closing it (no certificate, the late fee less
// by the penalty taken for the same days), so the disapproved test is
// neither approved nor corrected after it; the refusal names the retest's
// road, as an approval's refusal or as a correction's. Nothing, and empty,
// otherwise.
std::optional<FeeReceipt> retestFeeTaken(const QString &receipt, const QString &regnNo);
QString retestFeeRefusal(const QString &receipt, const QString &regnNo, bool approval);
// The refusal of a new fitness fee while a test of the vehicle entered in
// time waits for the officer's decision past its receipt's days, naming the
// screen that decides it; empty when none waits so (within the days the
// pending receipts name it).
QString testWaitingRefusal(const QString &regnNo, const QDate &today);

// An SQL condition: the test result the column holds is not a failure (a
// test stored without a result has not failed).
QString notFailedSql(const QString &resultColumn);

// The validity the vehicle's test under the receipt follows (its "last
// fitness"): once the test is live under the receipt, the latest one kept in
// the vehicle's fitness history that the vehicle held (not a failed test's,
// nor that of a pass never approved); while it waits, the register's, unless the
// register row is the one this receipt's new registration made (a new
// vehicle's own test follows no validity). Invalid when there is none. Read
// over the connection given (an upgrade's), else the office's.
QDate previousValidity(const QString &regnNo, const QString &testReceipt);
QDate previousValidity(db::Connection &connection, const QString &regnNo, const QString &testReceipt);

// The vehicle's last fitness test: the one waiting for its decision (a
// failed test stays there), else its live test. A test an officer
// disapproved waits for its correction, or for a retest.
struct LastTest
{
    bool failed = false;
    bool disapproved = false;
    QString receipt;
    QDate tested;
    std::optional<FeeReceipt> fee; // the fee receipt the test stands under, if it is one
};
std::optional<LastTest> lastTest(const QString &regnNo);

// The receipt that takes the vehicle's retest today: the fee receipt of its
// last test, which failed or was disapproved, while its test days run.
// Nothing otherwise.
std::optional<FeeReceipt> retestReceipt(const QString &regnNo, const QDate &today);
// "The fitness test of KA01MC2101 under receipt A1 failed on 15-Dec-2026: ..."
// ("was disapproved" for a test the officer disapproved).
QString retestText(const QString &regnNo, const FeeReceipt &receipt, const QDate &failedOn,
                   bool disapproved = false);
// The certificate is charged with a fitness fee unless the vehicle's last
// test failed, or was disapproved, under a fee receipt, or a fee of the
// delay still open (finesOfTheDelay) was used by a test: that fee paid the
// certificate, which was never issued.
bool certificateDue(const QString &regnNo);

// The fitness fees that count towards "allowed 2 times only": those the
// vehicle paid on or after the day of its last passed test (every one when
// it has none) whose test was not decided for good (approved, or closed as
// disposed of) and whose receipt still takes a test on the day (within its
// kTestDays), wherever they are stored (FITNESS_FEE, another office's
// payment, and fitness lines of ACCOUNT): the fees of one fitness that has
// not been passed yet and can still be. A fee whose days ran out counts no
// more, so a vehicle is never refused its fitness fee for good.
qint64 feesCounted(const QString &regnNo, const QDate &today);

// The message of a fee receipt past its test days, on the entry of a new
// test against it: it says what the office does next. A test entered in
// time stays decidable after.
QString expiredReceiptText(const FeeReceipt &receipt);

// "Vehicle have Fitness upto 05-Jul-2025, Vehicle is not due for Fitness.":
// a fitness fee is taken once the fitness it is judged by ends within
// kTestDays of today. Names the validity judged; empty while the vehicle is
// due, or when no validity is known.
QString notDueRefusal(const QDate &validUpto, const QDate &today);
// The validity a registered vehicle's fitness fee is judged by: its
// register's (OWNER.FIT_DT), or, for a vehicle not yet in the register, the
// one its applicant's fee recorded (TEMP_OWNER_FEE.FIT_VAL).
QDate feeValidity(const QString &regnNo);

// The fitness fee of the category (FITFEE_MAST), with its certificate's fee
// when that is charged; 0 for a category the master does not price.
qint64 categoryFee(const QString &category, bool withCertificate);

// The price the counter gives a registered vehicle's fitness fee today, and
// what it is worked out from: the vehicle's class, category, ownership and
// validity as the register holds them (the applicant's fee's, for a vehicle
// not in the register yet); the certificate's fee unless certificateDue says
// it was paid; the late fee of the days since the validity (the fixed 50
// within 30 days of its end and the late fee of purpose 0 once it has run
// out, none for a government vehicle), less what counters took for the delay
// still open (penaltyPassingOn). The fee screen prices its FITNESS FEE line
// by it, and the counter's writer derives it again inside its transaction:
// a line priced otherwise is refused (repricedRefusal).
struct FeePrice
{
    QString category;
    QDate validity;          // the validity judged (feeValidity); invalid when none is known
    bool certificate = true; // the certificate's fee charged with it
    qint64 fee = 0;          // the fee of the category, with the certificate's when charged
    double lateFee = 0;      // the late fee of the days since the validity
    qint64 passing = 0;      // late fee and penalty taken for the delay still open
    // The late fee the line takes: less by what was taken for the same delay.
    double fine() const;
    bool operator==(const FeePrice &) const = default;
};
// Nothing for a vehicle neither registered nor recorded by an applicant's fee.
std::optional<FeePrice> feePrice(const QString &regnNo, const QDate &today);
// The refusal of a FITNESS FEE line priced as `priced` whose price is `now`
// (another workstation approved a test, took a fee or a penalty of the
// delay, or renewed the validity since the screen priced it): names what
// changed, both prices, and that the screen prices the line again. Empty
// when the fee and the late fee are the same.
QString repricedRefusal(const QString &regnNo, const FeePrice &priced, const FeePrice &now);

// The counter writers' checks of a fitness fee for the vehicle, inside their
// transaction, each as the fee screen makes it: the fee is not taken beyond
// its count, the vehicle is due (notDueRefusal of its validity), no earlier
// receipt takes its retest, and no fitness test or fee of the vehicle waits.
// Throws db::DbError with the screen's refusal.
void requireFeeDue(const QString &regnNo, const QDate &today);

// ---- The late-fitness penalty of a test entered against a fee receipt ----

// A test done after the vehicle's previous fitness ran out owes 50 and the
// late fee of purpose 0 for its days of delay, reckoned on the fee the
// receipt charged the class (a fine typed at the counter changes nothing of
// it). The fine the fee receipt took, and the penalty lines counters took
// under the test since, pay it.
struct LatePenalty
{
    QString regnNo;
    QString testReceipt; // the fee receipt the test stands under
    QDate previous;      // the validity that ran out
    QDate tested;        // the test's day (the fee's day while it has none)
    QDate feePaid;       // the fee receipt's day, when this office took it
    int vhClass = 0;
    qint64 fee = 0;      // the fee the receipt charged
    qint64 delay = 0;    // days from the previous validity to the test
    qint64 due = 0;      // the whole penalty (penaltyDue), whole rupees
    qint64 finePaid = 0; // the fine the fee receipt took (wholeFine), whole rupees
    // What counters took besides for the test's delay (finesOfTheDelay:
    // its penalty lines, the fines of the fees of its failed or closed
    // tests), added up in paise: a counter takes whole rupees, a line of an
    // earlier release may hold paise.
    qint64 takenPaise = 0;
    // What the fine and the lines paid, read as a whole number of rupees
    // (halves to the even number) as the fine is.
    qint64 paid() const;
    qint64 taken() const { return paid() - finePaid; }
    qint64 owed() const { return due > paid() ? due - paid() : 0; }
};
// One delay of a vehicle's fitness is paid once, whichever test and receipt
// carry it: the delay runs from the validity that ran out to the test that
// passes and is approved, and every late fee and penalty a counter took for
// a test of it (one that failed, was disapproved, was closed by the program,
// or still waits) pays it: a fee's fine pays the delay of the test under
// that fee, a penalty line's the delay of the test it was taken for. A
// test's delay is ended by its own approval, or by the first test approved
// under a fee taken after its own; the delay no approval has ended is the
// one still open. A receipt disposed of pays nothing.
struct PenaltyLine
{
    QString receipt; // the receipt that took it
    QString test;    // the fee receipt of the test it was taken for
    qint64 paise = 0;
};
// The fines of the delay the vehicle's test under the receipt belongs to,
// but for the fine of that receipt itself (told apart as the fine its fee
// took); for an empty receipt, those of the delay still open (what a new
// fitness fee's test ends). Read over the program's connection, or over the
// one given (an upgrade's step reading an office it brings forward).
QList<PenaltyLine> finesOfTheDelay(const QString &regnNo, const QString &testReceipt);
QList<PenaltyLine> finesOfTheDelay(db::Connection &connection, const QString &regnNo,
                                   const QString &testReceipt);
// The approved test that ended the delay of the vehicle's test under the
// receipt (the test itself once approved); empty while it is still open.
QString delayEndedByApproval(const QString &regnNo, const QString &testReceipt);
// The penalty's rule in whole rupees, for every reader of it: the penalty of
// a delay (50 and the late fee of purpose 0 for the class, reckoned on the
// fee charged; the fixed 50 alone for a vehicle whose ownership the counters
// charge no late fine, lateFineExempt), taken to the nearest whole number,
// halves to the even one, 0 for no delay; and the fine a fee receipt took
// (its FINE) as a whole number.
qint64 penaltyDue(db::Connection &connection, const QString &regnNo, int vhClass, qint64 delay, qint64 fee);
// Whether the register holds the vehicle under an ownership the fee counters
// charge no late fine (a government vehicle): its fitness fee, and the
// penalty of its delay at the approval, take the fixed 50 alone.
bool lateFineExempt(db::Connection &connection, const QString &regnNo);
qint64 wholeFine(const QVariant &fine);
// The penalty of the vehicle's test under the fee receipt (waiting, or live
// under it): nothing when the receipt is no fitness fee of the vehicle, or no
// previous validity or test day is known. The previous validity is the
// register's while the test waits, and the latest one kept in the vehicle's
// fitness history once the test is live.
std::optional<LatePenalty> latePenalty(const QString &regnNo, const QString &testReceipt);
// The dialog's account of the penalty, its lines joined by `lineBreak`:
// "Previous Fitness Validity: ...", "Inspected on: ...", "Fee Paid on: ...",
// "You Have to pay the Penalty Amount Rs .../- for ... delay days.", "But
// you paid Rs..../- only.".
QString penaltyAccount(const LatePenalty &penalty, const QString &lineBreak);
// The remarks the approval queue keeps of a penalty (PENALTY_REMARK), in
// whole rupees: "Pending Penalty of Rs 300/- Not Paid  " as the approval
// asked it, and "Paid Penalty Rs 300/- " once counters took it.
QString notPaidRemark(qint64 amount);
QString paidRemark(qint64 amount);
bool isPaidRemark(const QString &remark);

// The penalty the vehicle owes on its test that waits (undecided, or
// disapproved and waiting for its correction), which the approval asked and
// recorded not paid: what the counter's fitness fee line takes, whatever the
// age of the test's receipt. A disapproved test whose receipt's days have
// run out by today is retested under a new fee: its retest is asked the
// penalty of its own day. Nothing when none is owed.
std::optional<LatePenalty> askedPenalty(const QString &regnNo, const QDate &today);
// Whether the counter's FITNESS FEE line takes the penalty of the vehicle's
// test under the receipt today (askedPenalty): not once the test was
// disapproved and its receipt's days have run out.
bool penaltyTakenAtCounter(const QString &regnNo, const QString &testReceipt, const QDate &today);
// How the penalty of a test the counter takes no penalty for is settled,
// for the officer's refusal and his screen: its retest against a new
// fitness fee, which closes it, or its correction by the clerk, after which
// it waits for its decision and the counter takes its penalty. Empty while
// the counter takes it.
QString penaltyRoad(const QString &regnNo, const QString &testReceipt, const QDate &today);
// What the cashier is told when the fitness fee line takes that penalty.
QString penaltyLineText(const LatePenalty &penalty);
// Inside the writer that changed the test under the receipt (its day
// corrected): the penalty remark its queue row keeps, once the approval
// asked the penalty, tells the penalty as it stands now (owed: not paid;
// paid by counters: paid; neither: no remark), so that neither the counter
// nor the certificate reads a penalty the test no longer owes.
void restatePenaltyRemark(const QString &regnNo, const QString &testReceipt);
// Inside the counter writer's transaction: the receipt's fitness fee line
// pays the penalty in full (no fee, a fine of the penalty owed, the only
// fitness line of the receipt), else db::DbError. Then, once the line is
// stored, takePenalty names the test it paid and records it paid.
void requirePenaltyLine(const LatePenalty &penalty, qint64 fitnessLines, double fee, double fine);
void takePenalty(const QString &rcptNo, const LatePenalty &penalty);
// The test whose penalty the receipt paid, or nothing when it paid none.
std::optional<QString> penaltyPaidOn(const QString &rcptNo);
// A receipt that paid a penalty is cancelled only while the delay it paid
// is open: the refusal (without its ending) once a test of that delay was
// approved (delayEndedByApproval), else empty. cancelPenalty, inside the
// cancellation's transaction once the receipt's fee lines are gone, lets
// the receipt go from the test, and every
// test of the vehicle still open owes again what it paid, as its remark says.
QString penaltyReliedOnRefusal(const QString &rcptNo);
void cancelPenalty(const QString &rcptNo);
// A decision's check of a test it would approve, inside its transaction:
// db::DbError when the test owes a late penalty not paid. The refusal's text
// (empty when nothing is owed), for the screen to tell before its question.
void requirePenaltyPaid(const QString &regnNo, const QString &testReceipt);
QString penaltyUnpaidRefusal(const QString &regnNo, const QString &testReceipt);
// The vehicle's tests that the entry of its next test, under a fee receipt
// other than `nextReceipt`, closes: left undecided or disapproved under a
// fee receipt whose days have run out by today, and waiting for no
// decision (one disapproved is retested under the new fee).
QStringList testsClosedByNextTest(const QString &regnNo, const QString &nextReceipt, const QDate &today);
// The late fee of a new fitness fee is less by what counters took as late
// fee and penalty of the delay it pays (finesOfTheDelay of the delay still
// open, whole rupees); penaltyPassingText tells the cashier so, naming
// where each was taken and for which test.
qint64 penaltyPassingOn(const QString &regnNo);
QString penaltyPassingText(const QString &regnNo, qint64 lateFee);
// The refusal of a receipt that paid a penalty, where a test is entered
// against a fee receipt; empty for any other receipt.
QString penaltyReceiptRefusal(const QString &rcptNo);

} // namespace FitnessFees
