#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>
#include <optional>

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

// True for the purposes a counter takes a fitness fee under.
bool isFitnessHead(int purCd);

// The last day a fee paid on `paid` takes its test (its 90th day), and
// whether that day has passed by `today`.
QDate lastTestDay(const QDate &paid);
bool receiptExpired(const QDate &paid, const QDate &today);
// An SQL condition: the receipt number the column holds is that of a
// fitness fee of the vehicle the other column holds (this office's, or,
// where this office holds none of it, one paid at another office) whose
// last test day has passed by today; its bound values are
// expiredParams(today).
QString expiredReceiptSql(const QString &receiptColumn, const QString &vehicleColumn);
QVariantList expiredParams(const QDate &today);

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

// An SQL condition: the test result the column holds is not a failure (a
// test stored without a result has not failed).
QString notFailedSql(const QString &resultColumn);

// The vehicle's last fitness test: the one waiting for its decision (a
// failed test stays there), else its live test.
struct LastTest
{
    bool failed = false;
    QString receipt;
    QDate tested;
    std::optional<FeeReceipt> fee; // the fee receipt the test stands under, if it is one
};
std::optional<LastTest> lastTest(const QString &regnNo);

// The receipt that takes the vehicle's retest today: the fee receipt of its
// last test, which failed, while its test days run. Nothing otherwise.
std::optional<FeeReceipt> retestReceipt(const QString &regnNo, const QDate &today);
// "The fitness test of KA01MC2101 under receipt A1 failed on 15-Dec-2026: ..."
QString retestText(const QString &regnNo, const FeeReceipt &receipt, const QDate &failedOn);
// The certificate is charged with a fitness fee unless the vehicle's last
// test failed under a fee receipt: that fee paid the certificate, which was
// never issued.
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

// The messages of a fee receipt past its test days: on the entry of a test,
// and on the approval of a test entered against it, which can no longer be
// decided. Both say what the office does next.
QString expiredReceiptText(const FeeReceipt &receipt);
QString undecidableTestText(const FeeReceipt &receipt, const QString &regnNo);

// The counter writer's checks of a fitness fee for the vehicle, inside its
// transaction: no fitness test or fee of the vehicle waits, the fee is not
// taken beyond its count, and no earlier receipt takes its retest. Throws
// db::DbError with the refusal.
void requireFeeDue(const QString &regnNo, const QDate &today);

} // namespace FitnessFees
