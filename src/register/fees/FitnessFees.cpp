/*
 * Applies the rules of a vehicle's fitness fee to the register's tables: how long a receipt
 * carries a test, when a new fee is refused, what the fee costs and what late penalty a test still
 * owes. Many functions answer with a refusal text that is empty when nothing stands in the way,
 * and the require functions throw such a text as db::DbError. Receipt lookups go through
 * paymentOf, and the expiry rules build on the day it returns. Penalties rest on one delay being
 * paid once: delayEndedBy ties tests to the approval that closes their delay, finesOfTheDelay
 * gathers what was paid for it, and latePenalty sets that against what is due. The writes are in
 * takePenalty, cancelPenalty and restatePenaltyRemark, which keep FITNESS_PENALTY and the remark
 * in VERIFY_DTLS in step and begin no transaction themselves.
 */
#include "register/fees/FitnessFees.h"
#include "common/EntryOrder.h"
#include "common/OtherOfficeReceipt.h"
#include "common/ReceiptNumber.h"
#include "register/queue/ApprovalQueue.h"

#include "common/CodeRules.h"
#include "common/FeeUse.h"
#include "common/Main.h"
#include "common/Paise.h"
#include "common/globals.h"
#include "register/fees/clsRegistrationFees.h"
#include "register/vehicle/clsCheck.h"

#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

#include <algorithm>

namespace FitnessFees {

namespace {

// Where the counter's fee is to be paid and the test entered, as the menus name them.
const QString kFeeCounter = QStringLiteral("\"Fee - Registered Vehicles\"");
const QString kTestEntry = QStringLiteral("\"Fitness/Inspection\" > \"Transport - Fitness Data Entry\"");

QString day(const QDate &date)
{
    return rt::formatDate(date);
}

// An SQL condition: the vehicle's fitness fee receipt in the column was
// disposed of (its fitness queue row rejected by a user; a test the program
// closed names no one). Takes the vehicle as its one parameter.
QString disposedSql(const QString &receiptColumn)
{
    // The two purpose codes are written into the text as numbers, so one question mark is left. A
    // caller must bind the vehicle, already trimmed, at the position where this condition stands
    // in its statement.
    return QStringLiteral(
               "EXISTS (SELECT V.RCPT_NO FROM VERIFY_DTLS V WHERE V.RCPT_NO = %1 AND "
               "RTRIM(LTRIM(V.REGN_NO)) = ? AND V.PUR_CD IN (%2, %3) AND V.VERIFIED_FLAG = 'R' AND "
               "V.VERIFIED_BY IS NOT NULL)")
        .arg(receiptColumn)
        .arg(kFitnessFee)
        .arg(kFitness);
}

// The vehicle's fitness fee receipts of this office not disposed of, in the
// order taken: each with the test whose delay it pays (a fee's own, a
// penalty line's the one it was taken for) and its fine in paise. A
// receipt disposed of pays nothing (a test closed by the program names no
// decider).
struct DelayReceipt
{
    QString receipt, test;
    // Held as whole paise, so the sums and the comparison with zero in finesOfTheDelay are exact.
    qint64 finePaise = 0;
    bool penalty = false;
};
// Expects a vehicle number already trimmed: the statement trims the column but not the parameter.
QList<DelayReceipt> delayReceipts(db::Connection &c, const QString &vehicle)
{
    QList<DelayReceipt> fees;
    // The vehicle is bound twice, first for the fee line and then for the condition of
    // disposedSql. The LEFT JOIN keeps ordinary fees, which have no row in FITNESS_PENALTY.
    for (db::Recordset rs =
             c.query(QStringLiteral(
                         "SELECT F.RECP_NO, P.TEST_RCPT_NO, F.FINE FROM FITNESS_FEE F LEFT JOIN "
                         "FITNESS_PENALTY P ON P.RECP_NO = F.RECP_NO WHERE RTRIM(LTRIM(F.F_REG_NO)) = ? AND "
                         "NOT %1 ORDER BY F.RECP_DT, F.RECP_NO")
                         .arg(disposedSql(QStringLiteral("F.RECP_NO"))),
                     {vehicle, vehicle});
         RegisterSql::hasRow(rs); rs.moveNext()) {
        DelayReceipt fee;
        fee.receipt = rs.text(QStringLiteral("RECP_NO"));
        // A null here means the join found no penalty row, so the line is a fitness fee that pays
        // its own test.
        fee.penalty = !rs.field(QStringLiteral("TEST_RCPT_NO")).isNull();
        fee.test = fee.penalty ? rs.text(QStringLiteral("TEST_RCPT_NO")) : fee.receipt;
        fee.finePaise = paise::of(rs.field(QStringLiteral("FINE")).value());
        fees << fee;
    }
    return fees;
}

} // namespace

QString inspectionRoad()
{
    return QStringLiteral(
        "a new vehicle is inspected by its chassis before its fee is taken: a transport vehicle at "
        "Fitness/Inspection > \"Transport - Fitness Data Entry\", any other at Fitness/Inspection > \"Non "
        "Transport - Inspection Data Entry\"; its fees are then taken at Fee > \"Fee - New Vehicle\"");
}

// Both codes belong to fitness: kFitnessFee is the one the late fine is priced under, kFitness the
// one by which this code finds a test's row in VERIFY_DTLS.
bool isFitnessHead(int purCd)
{
    return purCd == kFitnessFee || purCd == kFitness;
}

// The day of payment counts as the first of the kTestDays days, hence the minus one. With 90 days,
// a receipt of 1 January in a common year takes tests up to 31 March (1 January plus 89 days).
QDate lastTestDay(const QDate &paid)
{
    return paid.addDays(kTestDays - 1);
}

// Turns true on the day after lastTestDay: with 90 days, a receipt of 1 January is in time on 31
// March (89 days on) and expired on 1 April (90 days on). The two functions must keep the same
// edge. A receipt without a valid day does not count as expired.
bool receiptExpired(const QDate &paid, const QDate &today)
{
    return paid.isValid() && rt::daysBetween(paid, today) >= kTestDays;
}

namespace {

// The fitness fee of the vehicle under the number: this office's line first,
// else the payment recorded from another office; or the other way round,
// for a test that other office's payment paid.
std::optional<FeeReceipt> paymentOf(db::Connection &c, const QString &receipt, const QString &regnNo,
                                    bool elsewhereFirst)
{
    // The number is compared trimmed on both sides, and the trimmed form is what the returned
    // FeeReceipt carries as its vehicle.
    const QString vehicle = regnNo.trimmed();
    if (receipt.trimmed().isEmpty() || vehicle.isEmpty())
        return std::nullopt;
    // Another office's number is looked up by the condition and value ReceiptNumber supplies, not
    // by plain equality as this office's own receipts are.
    const ReceiptNumber::Match number = ReceiptNumber::matching(receipt);
    // Both statements take the receipt's value first and the vehicle second, which lets the loop
    // below bind them alike. A change to the placeholders of one has to keep that order.
    std::pair<QString, QVariant> lookUps[] = {
        {QStringLiteral("SELECT RECP_DT FROM FITNESS_FEE WHERE RECP_NO = ? AND RTRIM(LTRIM(F_REG_NO)) = ?"),
         QVariant(receipt)},
        {QStringLiteral("SELECT OFF_RCPT_DT FROM OTH_OFF_PAYMENT WHERE %1 AND PUR_CD = 0 AND "
                        "RTRIM(LTRIM(VEH_NO)) = ?")
             .arg(number.condition),
         number.value}};
    // One receipt number can stand both in this office's lines and among another office's
    // payments, so the order of the two lookups decides whose payment day is returned.
    if (elsewhereFirst)
        std::swap(lookUps[0], lookUps[1]);
    for (const auto &[lookUp, value] : lookUps) {
        const db::Recordset rs = c.query(lookUp, {value, vehicle});
        // The first row found wins. The number returned is the caller's own spelling, not the
        // stored one, and the day is invalid if the column is empty, which is why several callers
        // test paid.isValid().
        if (RegisterSql::hasRow(rs))
            return FeeReceipt{receipt, rs.field(0).toDate(), vehicle};
    }
    return std::nullopt;
}

} // namespace

// Prefers this office's line. lastTest calls paymentOf directly instead, because it knows from the
// test's row which office's payment was used.
std::optional<FeeReceipt> feeReceipt(const QString &receipt, const QString &regnNo)
{
    return paymentOf(gCnn, receipt, regnNo, false);
}

// False means either in time or not found, so a caller that needs the receipt to exist has to
// check that separately with feeReceipt.
bool receiptPastItsDays(const QString &receipt, const QString &regnNo, const QDate &today)
{
    const std::optional<FeeReceipt> fee = feeReceipt(receipt, regnNo);
    return fee && receiptExpired(fee->paid, today);
}

// Throws for a receipt that is found and expired; one that is not found passes without complaint.
void requireReceiptInTime(const QString &receipt, const QString &regnNo, const QDate &today)
{
    if (const std::optional<FeeReceipt> fee = feeReceipt(receipt, regnNo);
        fee && receiptExpired(fee->paid, today))
        throw db::DbError(expiredReceiptText(*fee));
}

// Measures the receipt against the day of the test, not against today: a correction made late is
// accepted as long as the corrected test day lies within the receipt's days. A missing receipt or
// an invalid test day gives no refusal.
QString lateCorrectionRefusal(const QString &receipt, const QString &regnNo, const QDate &tested)
{
    const std::optional<FeeReceipt> fee = feeReceipt(receipt, regnNo);
    if (!fee || !tested.isValid() || !receiptExpired(fee->paid, tested))
        return {};
    // The way out differs by case. A disapproved test can be retested under a new fee or corrected
    // on its own day, while a test still waiting is left for the officer to decide as entered.
    if (isDisapproved(receipt, regnNo))
        return QStringLiteral(
                   "Receipt %1 of %2 took its fitness test up to %3: the test disapproved under it is not "
                   "retested under it on %4. Its retest is entered here against a new fitness fee taken "
                   "at %5 (the line FITNESS FEE), which closes the disapproved test; or the test is "
                   "corrected as made on its own day, within the receipt's days, and decided again. "
                   "Nothing was saved.")
            .arg(fee->number.trimmed(), day(fee->paid), day(lastTestDay(fee->paid)), day(tested),
                 kFeeCounter);
    return QStringLiteral(
               "Receipt %1 of %2 took its fitness test up to %3: the test waiting under it is not entered "
               "again with a test on %4. The officer decides the test as it was entered, at \"Approval\" "
               "> \"Registration/Tax/Fitness\"; a new test is entered against a new fitness fee taken at "
               "%5. Nothing was saved.")
        .arg(fee->number.trimmed(), day(fee->paid), day(lastTestDay(fee->paid)), day(tested), kFeeCounter);
}

// A test on the very day of the receipt is accepted. With a receipt of 10 May, a test of 10 May
// passes and one of 9 May is refused, unless the vehicle's OWNER row was made by this same
// receipt. Where either day is missing there is nothing to compare and no refusal is given.
QString testBeforeReceiptRefusal(const QString &receipt, const QString &regnNo, const QDate &tested)
{
    const std::optional<FeeReceipt> fee = feeReceipt(receipt, regnNo);
    if (!fee || !fee->paid.isValid() || !tested.isValid() || tested >= fee->paid)
        return {};
    // A new vehicle is tested before the receipt that pays its registration
    // with its test, which made its register row.
    if (RegisterSql::anyRow(QStringLiteral("SELECT REGN_NO FROM OWNER WHERE REGN_NO = ? AND RCPT_NO = ?"),
                            {fee->vehicle, receipt}))
        return {};
    return QStringLiteral(
               "Fitness test date cannot be less than RECEIPT date.\n\nReceipt %1 of %2 was taken on "
               "%3: the test it pays is made on or after that day, not on %4. The Fitness Date "
               "is the day the test was made.")
        .arg(fee->number.trimmed(), fee->vehicle, day(fee->paid), day(tested));
}

// Repeats the rule of testBeforeReceiptRefusal at the time of approval, on the test day as stored.
// That function only decides whether to refuse; the text is built here, because the officer is
// told that the clerk must correct the date.
QString testBeforeReceiptApprovalRefusal(const QString &regnNo, const QString &testReceipt)
{
    const QString vehicle = regnNo.trimmed();
    QDate tested;
    // The waiting test is looked up before the live one, so where both tables hold a test under
    // this receipt the waiting one is judged.
    for (const char *table : {"TEMP_APROVE_FITNESS", "FITNESS_INFO"}) {
        const db::Recordset test = gCnn.query(
            QStringLiteral("SELECT FIT_CHK_DT FROM %1 WHERE RTRIM(LTRIM(F_REG_NO)) = ? AND FEE_RCPT_NO = ?")
                .arg(QLatin1String(table)),
            {vehicle, testReceipt});
        // The search ends at the first table with a row, even if its date is empty. The date is
        // then invalid and testBeforeReceiptRefusal raises no objection.
        if (RegisterSql::hasRow(test)) {
            tested = test.field(0).toDate();
            break;
        }
    }
    if (testBeforeReceiptRefusal(testReceipt, vehicle, tested).isEmpty())
        return {};
    // The optional can be read without a check: a refusal is given only when feeReceipt found the
    // receipt with a valid day.
    const QDate paid = feeReceipt(testReceipt, vehicle)->paid;
    // Passing the values in one arg() call fills the places in a single pass, so a percent sign
    // inside a receipt number is not taken for a place, and %4 is filled both times it occurs.
    return QStringLiteral(
               "Error: The fitness test of %1 under receipt %2 is dated %3, before the receipt was "
               "taken on %4; it cannot be approved: the clerk corrects its Fitness Date at %5 (on "
               "or after %4). Nothing was decided.")
        .arg(vehicle, testReceipt.trimmed(), day(tested), day(paid), kTestEntry);
}

// True for a test that was entered with a day within its receipt's days, did not fail and was not
// disapproved. Today plays no part, so a test made in time goes on waiting after its receipt has
// run out. testWaitingRefusal and testsClosedByNextTest depend on this.
bool waitsForDecision(const QString &receipt, const QString &regnNo)
{
    const std::optional<FeeReceipt> fee = feeReceipt(receipt, regnNo);
    if (!fee)
        return false;
    // Tests without a day are left out and the earliest day comes first, so with several rows the
    // earliest test is the one measured against the receipt.
    const db::Recordset test = gCnn.query(
        QStringLiteral("SELECT FIT_CHK_DT FROM TEMP_APROVE_FITNESS WHERE FEE_RCPT_NO = ? AND "
                       "RTRIM(LTRIM(F_REG_NO)) = ? AND FIT_CHK_DT IS NOT NULL AND %1 ORDER BY FIT_CHK_DT")
            .arg(notFailedSql(QStringLiteral("FIT_RESULT"))),
        {receipt, regnNo.trimmed()});
    // No row gives an invalid date, which makes the result below false.
    const QDate tested = RegisterSql::hasRow(test) ? test.field(0).toDate() : QDate();
    return tested.isValid() && !receiptExpired(fee->paid, tested) && !isDisapproved(receipt, regnNo);
}

// Flag N on the test's own row, the one with code kFitness, is what disapproved means here. The
// receipt must be given as VERIFY_DTLS stores it, since only the vehicle number is trimmed.
bool isDisapproved(const QString &receipt, const QString &regnNo)
{
    return RegisterSql::anyRow(
        QStringLiteral("SELECT RCPT_NO FROM VERIFY_DTLS WHERE RCPT_NO = ? AND "
                       "RTRIM(LTRIM(REGN_NO)) = ? AND PUR_CD = ? AND VERIFIED_FLAG = 'N'"),
        {receipt, regnNo.trimmed(), kFitness});
}

// Finds the fee already paid for repeating a disapproved test. The result is empty if the test is
// not disapproved, if its own receipt has no known day, or if no later fee was taken. The day must
// be strictly later than that of the first receipt, so the first receipt cannot be found as its
// own retest fee.
std::optional<FeeReceipt> retestFeeTaken(const QString &receipt, const QString &regnNo)
{
    const QString vehicle = regnNo.trimmed();
    if (!isDisapproved(receipt, vehicle))
        return std::nullopt;
    const std::optional<FeeReceipt> fee = feeReceipt(receipt, vehicle);
    if (!fee || !fee->paid.isValid())
        return std::nullopt;
    // The latest fee this office took (a receipt that paid a penalty pays
    // no test) and did not dispose of.
    const db::Recordset later = gCnn.query(
        QStringLiteral(
            "SELECT F.RECP_NO, F.RECP_DT FROM FITNESS_FEE F WHERE RTRIM(LTRIM(F.F_REG_NO)) = ? AND "
            "F.RECP_DT > ? AND NOT EXISTS (SELECT P.RECP_NO FROM FITNESS_PENALTY P WHERE "
            "P.RECP_NO = F.RECP_NO) AND NOT %1 ORDER BY %2")
            .arg(disposedSql(QStringLiteral("F.RECP_NO")),
                 EntryOrder::receiptOrder(QStringLiteral("F.RECP_DT"), QStringLiteral("F.RECP_NO"), true)),
        {vehicle, fee->paid, vehicle});
    // Only the first row is read, so receiptOrder has to put the latest receipt first.
    if (!RegisterSql::hasRow(later))
        return std::nullopt;
    return FeeReceipt{later.text(QStringLiteral("RECP_NO")), later.field(QStringLiteral("RECP_DT")).toDate(),
                      vehicle};
}

// Serves both the officer's approval and the clerk's correction. The flag changes the opening word
// and the last sentence; the condition, a retest fee found by retestFeeTaken, is the same for
// both.
QString retestFeeRefusal(const QString &receipt, const QString &regnNo, bool approval)
{
    const std::optional<FeeReceipt> retest = retestFeeTaken(receipt, regnNo);
    if (!retest)
        return {};
    return QStringLiteral(
               "The fitness test of %1 under receipt %2 was disapproved, and the fitness fee of its retest "
               "was taken since under receipt %3 on %4, priced on that retest closing it: the test is "
               "neither approved nor corrected now. Its retest is entered against receipt %3 at %5, "
               "which closes it, and is decided then.%6")
        .arg(retest->vehicle, receipt.trimmed(), retest->number.trimmed(), day(retest->paid), kTestEntry,
             approval ? QStringLiteral(" Nothing was decided.") : QStringLiteral(" Nothing was saved."))
        .prepend(approval ? QStringLiteral("Error: ") : QString());
}

// Refuses a new fee for one case: the receipt has run out, yet its test was entered in time and
// still waits. A test whose receipt is still within its days is not stopped here; requireFeeDue
// goes on to ask clsCheck about pending receipts.
QString testWaitingRefusal(const QString &regnNo, const QDate &today)
{
    const QString vehicle = regnNo.trimmed();
    // The null test is needed because NOT IN is not true for a null flag, so undecided rows would
    // drop out. Rows with flag N do come through and are set aside by waitsForDecision.
    for (db::Recordset rs = gCnn.query(
             QStringLiteral("SELECT RCPT_NO FROM VERIFY_DTLS WHERE REGN_NO = ? AND PUR_CD = ? AND "
                            "(VERIFIED_FLAG IS NULL OR VERIFIED_FLAG NOT IN ('Y', 'R')) ORDER BY RCPT_NO"),
             {vehicle, kFitness});
         RegisterSql::hasRow(rs); rs.moveNext()) {
        const QString receipt = rs.text(QStringLiteral("RCPT_NO"));
        const std::optional<FeeReceipt> fee = feeReceipt(receipt, vehicle);
        // The cheap test on dates comes first, so the further queries of waitsForDecision run only
        // for receipts that have expired.
        if (fee && receiptExpired(fee->paid, today) && waitsForDecision(receipt, vehicle))
            return QStringLiteral("The fitness test of %1 under receipt %2 was entered in time and waits for "
                                  "its decision at \"Approval\" > \"Registration/Tax/Fitness\": no new "
                                  "fitness fee is taken while it waits.")
                .arg(vehicle, receipt.trimmed());
    }
    return {};
}

// The explicit null test keeps tests without a result: in SQL a null compared with F is neither
// true nor false, and the row would be lost. The column name is filled in at both places.
QString notFailedSql(const QString &resultColumn)
{
    return QStringLiteral("(%1 IS NULL OR %1 <> 'F')").arg(resultColumn);
}

// Returns the vehicle's current test: the waiting one if there is one, else the live one. The fee
// in it can be empty when no payment is found under the receipt, and callers check for that.
std::optional<LastTest> lastTest(const QString &regnNo)
{
    for (const char *table : {"TEMP_APROVE_FITNESS", "FITNESS_INFO"}) {
        // The fee the test used: this office's line of the number when it
        // pays the test, else another office's payment recorded under it.
        const QString row = QLatin1String(table);
        // The column OWN is 1 when this office's line of the number pays the test and 0 when it
        // does not. It is used below to choose which payment paymentOf looks up first.
        const db::Recordset rs = gCnn.query(
            QStringLiteral(
                "SELECT FIT_RESULT, FEE_RCPT_NO, FIT_CHK_DT, CASE WHEN %2 THEN 1 ELSE 0 END AS OWN "
                "FROM %1 WHERE F_REG_NO = ?")
                .arg(row, OtherOfficeReceipt::ownLineSql(
                              row + QStringLiteral(".F_REG_NO"), row + QStringLiteral(".FEE_RCPT_NO"),
                              QString::number(kFitness), OtherOfficeReceipt::LineFor::TheVehicle,
                              row + QStringLiteral(".OP_DT"))),
            {regnNo});
        if (!RegisterSql::hasRow(rs))
            continue;
        LastTest test;
        test.failed = rs.text(QStringLiteral("FIT_RESULT")).trimmed().toUpper() == QLatin1String("F");
        test.receipt = rs.text(QStringLiteral("FEE_RCPT_NO"));
        // Disapproval is asked only for a waiting test that did not fail, so failed and
        // disapproved are not both set. A live test is reported as not disapproved without a
        // query.
        test.disapproved = !test.failed && row == QLatin1String("TEMP_APROVE_FITNESS") &&
                           isDisapproved(test.receipt, regnNo);
        test.tested = rs.field(QStringLiteral("FIT_CHK_DT")).toDate();
        // OWN equal to 0 makes the lookup begin with the other office's payments. Without this, a
        // local receipt with the same number could lend the test the wrong payment day.
        test.fee = paymentOf(gCnn, test.receipt, regnNo, rs.field(QStringLiteral("OWN")).toInt() == 0);
        return test;
    }
    return std::nullopt;
}

// Gives the receipt under which the last test may be repeated without a new fee: the test failed
// or was disapproved, its payment is known and the receipt's days have not run out today.
// Otherwise the result is empty.
std::optional<FeeReceipt> retestReceipt(const QString &regnNo, const QDate &today)
{
    const std::optional<LastTest> last = lastTest(regnNo);
    if (!last || !(last->failed || last->disapproved) || !last->fee || receiptExpired(last->fee->paid, today))
        return std::nullopt;
    return last->fee;
}

// The two cases read differently. A failed test gives "failed on" and the day; a disapproved one
// gives "made on" the day "was disapproved". If the day is unknown, the words "on" and the day are
// left out.
QString retestText(const QString &regnNo, const FeeReceipt &receipt, const QDate &failedOn, bool disapproved)
{
    return QStringLiteral("The fitness test of %1 under receipt %2 %3%4: receipt %2 takes its retest up "
                          "to %5. Enter the retest against receipt %2 at %6; no new fitness fee is taken.")
        .arg(regnNo.trimmed(), receipt.number.trimmed(),
             disapproved ? QStringLiteral("made") : QStringLiteral("failed"),
             (failedOn.isValid() ? QStringLiteral(" on ") + day(failedOn) : QString()) +
                 (disapproved ? QStringLiteral(" was disapproved") : QString()),
             day(lastTestDay(receipt.paid)), kTestEntry);
}

// Decides whether the next fee includes the certificate's charge. It is left out when a fee of the
// same unfinished delay has already paid for a certificate that was not issued.
bool certificateDue(const QString &regnNo)
{
    const std::optional<LastTest> last = lastTest(regnNo);
    // A failed or disapproved last test issued no certificate, so its fee still covers one. Unlike
    // retestReceipt, this does not ask whether the receipt has expired: the certificate stays paid
    // even when a new fee is needed.
    if (last && (last->failed || last->disapproved) && last->fee)
        return false;
    // A fee of the delay still open whose test was entered paid the
    // certificate, which no approval issued since: a retest's fee disposed
    // of gives back the disapproved test its entry had closed.
    const QString vehicle = regnNo.trimmed();
    // Penalty lines are skipped because they paid a fine and no certificate. A fee counts if a
    // test was entered against it and no approval has ended its delay. The approval is asked last
    // because it takes several queries.
    for (const DelayReceipt &fee : delayReceipts(gCnn, vehicle))
        if (!fee.penalty && FeeUse::isFitnessFeeUsed(fee.receipt, vehicle) &&
            delayEndedByApproval(vehicle, fee.receipt).isEmpty())
            return false;
    return true;
}

// Counts the fitness fees that still weigh against a new one: taken since the last passed test,
// within the last kTestDays days, and with a test not yet approved or disposed of. A disapproved
// test's fee still counts, as only the flags Y and R take one out.
qint64 feesCounted(const QString &regnNo, const QDate &today)
{
    const db::Recordset pass = gCnn.query(
        QStringLiteral("SELECT FIT_CHK_DT FROM FITNESS_INFO WHERE F_REG_NO = ? AND FIT_RESULT = 'P'"),
        {regnNo});
    // Without a passed test this stays null, and the first half of the window's condition then
    // lets fees of any age through to the second half.
    const QVariant since = RegisterSql::hasRow(pass) ? QVariant(pass.field(0).toDate()) : QVariant();
    // A fee whose test was decided counts no more: this office's receipt by
    // its number, another office's by its number as people mean it (its
    // test names it as the clerk typed it).
    const QString inWindow = QStringLiteral("(? IS NULL OR %1 >= ?) AND %1 > ?");
    // The values follow the three question marks of inWindow: the last pass twice, then the
    // cut-off day. With 90 days, a fee dated exactly 90 days ago falls outside, the same edge at
    // which receiptExpired turns true.
    const QVariantList window{since, since, today.addDays(-kTestDays)};
    // The lists are joined in the order of the question marks: the vehicle for each half of the
    // union, the window, then the code and vehicle of the decided test. Penalty receipts are left
    // out because they pay for no test.
    const db::Recordset own = gCnn.query(
        QStringLiteral("SELECT COUNT(*) FROM (SELECT RECP_NO AS R, RECP_DT AS D FROM FITNESS_FEE WHERE "
                       "F_REG_NO = ? UNION ALL SELECT RECP_NO, RECP_DT FROM ACCOUNT WHERE A_REG_NO = ? AND "
                       "PUR_CD IN (0, 11)) F WHERE %1 AND NOT EXISTS (SELECT P.RECP_NO FROM FITNESS_PENALTY "
                       "P WHERE P.RECP_NO = F.R) AND NOT EXISTS (SELECT V.RCPT_NO FROM VERIFY_DTLS V WHERE "
                       "V.RCPT_NO = F.R AND V.PUR_CD = ? AND RTRIM(LTRIM(V.REGN_NO)) = ? AND "
                       "V.VERIFIED_FLAG IN ('Y', 'R'))")
            .arg(inWindow.arg(QStringLiteral("F.D"))),
        QVariantList{regnNo, regnNo} + window + QVariantList{kFitness, regnNo.trimmed()});
    qint64 counted = RegisterSql::hasRow(own) ? own.field(0).toLongLong() : 0;
    // Payments from other offices are judged one by one in code, since the test may name the
    // number in another spelling and plain equality in SQL would miss its decision.
    for (db::Recordset elsewhere = gCnn.query(
             QStringLiteral("SELECT OFF_RCPT_NO FROM OTH_OFF_PAYMENT WHERE VEH_NO = ? AND PUR_CD = 0 AND %1")
                 .arg(inWindow.arg(QStringLiteral("OFF_RCPT_DT"))),
             QVariantList{regnNo} + window);
         RegisterSql::hasRow(elsewhere); elsewhere.moveNext()) {
        const QStringList states =
            ApprovalQueue::otherOfficeStates(regnNo, kFitness, elsewhere.field(0).toString(), false);
        // One approved or disposed state among those found is enough to stop the payment from
        // counting.
        if (!states.contains(QStringLiteral("Y")) && !states.contains(QStringLiteral("R")))
            ++counted;
    }
    return counted;
}

// The 90 in the first line is fixed text, while the last day comes from kTestDays through
// lastTestDay. If the constant changes, the wording has to change with it.
QString expiredReceiptText(const FeeReceipt &receipt)
{
    return QStringLiteral(
               "Receipt is 90 days old - cannot proceed\n\nReceipt %1 of %2 took its fitness test up "
               "to %3. The vehicle pays a new fitness fee at %4 and its test is entered against that "
               "receipt.")
        .arg(receipt.number.trimmed(), day(receipt.paid), day(lastTestDay(receipt.paid)), kFeeCounter);
}

// A new test may be paid for once the fitness has kTestDays days or fewer to run. With 90 days, a
// validity 91 days ahead is refused and one 90 days ahead is accepted. A validity already past
// gives a negative count and passes, as does an unknown one.
QString notDueRefusal(const QDate &validUpto, const QDate &today)
{
    if (!validUpto.isValid() || today.daysTo(validUpto) <= kTestDays)
        return {};
    return QStringLiteral("Vehicle have Fitness upto ") + day(validUpto) +
           QStringLiteral(", Vehicle is not due for Fitness.");
}

// A row in OWNER settles the answer even when its date is empty; the applicant's row in
// TEMP_OWNER_FEE is read only for a vehicle not in OWNER. An invalid date means no validity is
// known, and notDueRefusal then raises no objection.
QDate feeValidity(const QString &regnNo)
{
    const QString vehicle = regnNo.trimmed();
    const db::Recordset owner =
        gCnn.query(QStringLiteral("SELECT FIT_DT FROM OWNER WHERE REGN_NO = ?"), {vehicle});
    if (RegisterSql::hasRow(owner))
        return owner.field(0).toDate();
    const db::Recordset applicant =
        gCnn.query(QStringLiteral("SELECT FIT_VAL FROM TEMP_OWNER_FEE WHERE REGN_NO = ?"), {vehicle});
    return RegisterSql::hasRow(applicant) ? applicant.field(0).toDate() : QDate();
}

// Runs the checks in turn and throws at the first that objects, so the order decides which message
// the user sees when several apply. Returning normally means the fee can be taken.
void requireFeeDue(const QString &regnNo, const QDate &today)
{
    // In the order the fee screen tells them: at the line's choice the
    // count, the validity and the retest, at the save what waits.
    const QString vehicle = regnNo.trimmed();
    if (feesCounted(vehicle, today) > 2)
        throw db::DbError(FeeUse::purposeName(kFitnessFee) + QStringLiteral(" allowed 2 times only."));
    if (const QString notDue = notDueRefusal(feeValidity(vehicle), today); !notDue.isEmpty())
        throw db::DbError(notDue);
    if (const std::optional<FeeReceipt> retest = retestReceipt(vehicle, today)) {
        // lastTest is read again for the day and the kind of result. It can be read without a
        // check because retestReceipt answers only when lastTest found a test.
        const LastTest last = *lastTest(vehicle);
        throw db::DbError(retestText(vehicle, *retest, last.tested, last.disapproved));
    }
    // Comes before the general check on pending receipts, so that a test waiting under an expired
    // receipt gets the message that names the screen where it is decided.
    if (const QString waiting = testWaitingRefusal(vehicle, today); !waiting.isEmpty())
        throw db::DbError(waiting);
    if (const QString waiting = clsCheck().chkPendingTransactionForRegn(vehicle, {kFitness});
        !waiting.isEmpty())
        throw db::DbError(
            QStringLiteral("Some of the Receipt(s) ") + waiting +
            QStringLiteral("  is Pending For Either Data Entry or Approval\nFirst Complete those "
                           "Receipt(s)."));
}

// An unknown category costs 0 rather than raising an error. With a fee of 400 and a certificate
// fee of 100, the result is 500 with the certificate and 400 without it.
qint64 categoryFee(const QString &category, bool withCertificate)
{
    const db::Recordset rs =
        gCnn.query(QStringLiteral("SELECT FEE, CERTIFICATE_FEE FROM FITFEE_MAST WHERE CATG = ?"), {category});
    if (!RegisterSql::hasRow(rs))
        return 0;
    // Amounts are whole rupees; an empty amount counts as nothing.
    qint64 fee = rs.field(QStringLiteral("FEE")).toLongLong();
    if (withCertificate)
        fee += rs.field(QStringLiteral("CERTIFICATE_FEE")).toLongLong();
    return fee;
}

// The late fee less what was already paid for the same delay, not below zero: a late fee of 500
// with 300 passed on leaves 200, and with 700 passed on leaves 0.
double FeePrice::fine() const
{
    return lateFee > 0 ? std::max(lateFee - double(passing), 0.0) : 0;
}

// Prices the fee as of the given day. Empty means that neither OWNER nor TEMP_OWNER_FEE has the
// vehicle. Both statements name the validity VALID, so the rest reads either row alike.
std::optional<FeePrice> feePrice(const QString &regnNo, const QDate &today)
{
    const QString vehicle = regnNo.trimmed();
    db::Recordset row = gCnn.query(
        QStringLiteral("SELECT VH_CLASS, VCH_CATG, FIT_DT AS VALID FROM OWNER WHERE REGN_NO = ?"), {vehicle});
    if (!RegisterSql::hasRow(row))
        row = gCnn.query(QStringLiteral("SELECT VH_CLASS, VCH_CATG, FIT_VAL AS VALID FROM "
                                        "TEMP_OWNER_FEE WHERE REGN_NO = ?"),
                         {vehicle});
    if (!RegisterSql::hasRow(row))
        return std::nullopt;
    FeePrice price;
    price.category = row.text(QStringLiteral("VCH_CATG")).trimmed().toUpper();
    price.validity = row.field(QStringLiteral("VALID")).toDate();
    // Has to be known before the fee is priced, because it decides whether the certificate's
    // amount goes into it; the late fine is in turn worked out with that fee.
    price.certificate = certificateDue(vehicle);
    price.fee = categoryFee(price.category, price.certificate);
    // Without a known validity there is no day to count the delay from, so no late fee is worked
    // out.
    if (price.validity.isValid()) {
        price.lateFee = clsRegistrationFees::lateFine(
            gCnn, kFitnessFee, row.field(QStringLiteral("VH_CLASS")).toInt(),
            rt::daysBetween(price.validity, today), price.fee, lateFineExempt(gCnn, vehicle));
    }
    // What was already paid is looked up only when there is a late fee to lessen, as it costs
    // several queries and could change nothing otherwise.
    if (price.lateFee > 0)
        price.passing = penaltyPassingOn(vehicle);
    return price;
}

// Compares the price shown earlier with the price now. Only the amounts decide: if the fee and the
// fine to pay are the same, a changed validity, category or sum passed on gives no refusal. The
// reasons collected below merely explain the difference.
QString repricedRefusal(const QString &regnNo, const FeePrice &priced, const FeePrice &now)
{
    // The fines are floating-point numbers, so they are compared after conversion to paise; a
    // difference too small to show in paise does not count as a change.
    if (priced.fee == now.fee && paise::of(priced.fine()) == paise::of(now.fine()))
        return {};
    const auto rupees = [](double amount) {
        return QStringLiteral("Rs %1/-").arg(paise::text(paise::of(amount)));
    };
    QStringList changed;
    if (priced.validity != now.validity)
        changed << QStringLiteral("the fitness it is judged by runs to %1 now, not to %2")
                       .arg(day(now.validity), day(priced.validity));
    if (priced.certificate != now.certificate)
        changed << (now.certificate ? QStringLiteral("the certificate's fee is charged with it now, as no "
                                                     "fee of the delay still open paid it")
                                    : QStringLiteral("the certificate's fee is no longer charged with it: a "
                                                     "fee of the delay still open paid it"));
    // The fee's own change is given as a reason only when category and certificate are unchanged,
    // since a change in either already accounts for a different fee.
    if (priced.category != now.category)
        changed
            << QStringLiteral("its fitness category is %1 now, not %2").arg(now.category, priced.category);
    else if (priced.certificate == now.certificate && priced.fee != now.fee)
        changed << QStringLiteral("the fee of its category %1 is %2 now, not %3")
                       .arg(now.category, rupees(double(now.fee)), rupees(double(priced.fee)));
    if (priced.passing != now.passing)
        changed << QStringLiteral("the late fee and penalty taken for the same delay count %1 now, not %2")
                       .arg(rupees(double(now.passing)), rupees(double(priced.passing)));
    // Reached when validity, certificate, category, fee and the sum passed on all agree. The late
    // fee is then the one part left that can have moved the fine.
    if (changed.isEmpty())
        changed << QStringLiteral("its late fee is %1 now, not %2")
                       .arg(rupees(now.lateFee), rupees(priced.lateFee));
    return QStringLiteral("The FITNESS FEE of %1 has changed since it was priced: %2. It was priced %3 and a "
                          "late fee of %4; it is %5 and a late fee of %6 now. Nothing was saved: the screen "
                          "prices the line again.")
        .arg(regnNo.trimmed(), changed.join(QStringLiteral("; ")), rupees(double(priced.fee)),
             rupees(priced.fine()), rupees(double(now.fee)), rupees(now.fine()));
}

// ---------------------------------------------------------------- late penalty

namespace {

// Built from kFeeCounter, which has to stay defined above it: within one source file such
// constants are initialized in the order in which they are written.
const QString kPenaltyCounter = kFeeCounter + QStringLiteral(" (the line FITNESS FEE)");
const QString kApprovalScreen = QStringLiteral("\"Approval\" > \"Registration/Tax/Fitness\"");

// Null counts as nothing. Halves go to the even rupee: 12.50 becomes 12 and 13.50 becomes 14.
qint64 whole(const QVariant &amount)
{
    return amount.isNull() ? 0 : rt::roundHalfEven(amount.toDouble());
}

// A fitness test of the vehicle, by the day of the fee receipt it stands
// under (invalid where the receipt is no fitness fee of the vehicle).
QDate testFeeDay(db::Connection &c, const QString &vehicle, const QString &testReceipt)
{
    const std::optional<FeeReceipt> fee = paymentOf(c, testReceipt, vehicle, false);
    return fee ? fee->paid : QDate();
}

// The vehicle's approved fitness tests, each with its fee's day (a test
// under no fee, as a backlog test under the vehicle's number, with the day
// it was approved: every fee before it is of an earlier fitness).
QList<std::pair<QString, QDate>> approvedTests(db::Connection &c, const QString &vehicle)
{
    QList<std::pair<QString, QDate>> approved;
    for (db::Recordset rs =
             c.query(QStringLiteral(
                         "SELECT RCPT_NO, VERIFIED_ON FROM VERIFY_DTLS WHERE RTRIM(LTRIM(REGN_NO)) = ? AND "
                         "PUR_CD = ? AND VERIFIED_FLAG = 'Y'"),
                     {vehicle, kFitness});
         RegisterSql::hasRow(rs); rs.moveNext()) {
        const QString receipt = rs.text(QStringLiteral("RCPT_NO"));
        // The fee's day is preferred over the day of approval, because delayEndedBy compares fee
        // days with each other. The local name hides the helper function day() inside this loop.
        QDate day = testFeeDay(c, vehicle, receipt);
        if (!day.isValid())
            day = rs.field(QStringLiteral("VERIFIED_ON")).toDate();
        // A test with neither a fee day nor an approval day cannot be placed in time and is left
        // out.
        if (day.isValid())
            approved.append({receipt, day});
    }
    return approved;
}

// The test whose approval ends the delay a test belongs to: the test itself
// once approved, else the first approved under a fee taken after its own;
// empty while that delay is still open. A fee follows the approval of every
// test under a fee taken before it (a new fee is taken only once the tests
// before it were decided or their receipts' days ran out).
QString delayEndedBy(const QList<std::pair<QString, QDate>> &approved, const QString &testReceipt,
                     const QDate &testDay)
{
    // Example: tests were approved under fees of 1 March (A) and 1 September (B). An unapproved
    // test with a fee of 1 February belongs to A, one of 1 June to B, and one of 1 October to
    // none, so the result is empty.
    std::optional<std::pair<QString, QDate>> first;
    for (const auto &test : approved) {
        // An approved test ends its own delay whatever the dates say. The match is on the exact
        // text of the number, which is why finesOfTheDelay first looks for the approved spelling
        // of another office's receipt.
        if (test.first == testReceipt)
            return testReceipt;
        // Keeps the earliest fee strictly after the test's own, so the list need not be sorted. A
        // test whose fee day is unknown can match only by its number.
        if (testDay.isValid() && test.second > testDay && (!first || test.second < first->second))
            first = test;
    }
    return first ? first->first : QString();
}

} // namespace

QList<PenaltyLine> finesOfTheDelay(const QString &regnNo, const QString &testReceipt)
{
    return finesOfTheDelay(gCnn, regnNo, testReceipt);
}

// Collects what other receipts paid for the same delay as the given test, leaving out that test's
// own fine. Two receipts share a delay when delayEndedBy names the same approval for both.
// Example: a failed test paid a fine of 200 and a penalty of 100; with nothing approved since,
// both lines count for the next test. Had that first test been approved, neither would.
QList<PenaltyLine> finesOfTheDelay(db::Connection &c, const QString &regnNo, const QString &testReceipt)
{
    const QString vehicle = regnNo.trimmed();
    const QList<std::pair<QString, QDate>> approved = approvedTests(c, vehicle);
    // An empty receipt stands for the next fee, not yet taken. Its ending is empty, so it gathers
    // the payments of the delay that is still open.
    const QString ending = testReceipt.isEmpty()
                               ? QString()
                               : delayEndedBy(approved, testReceipt, testFeeDay(c, vehicle, testReceipt));
    QList<PenaltyLine> lines;
    for (const DelayReceipt &fee : delayReceipts(c, vehicle)) {
        if (fee.finePaise == 0 || fee.receipt == testReceipt)
            continue; // the test's own fee: its fine is told apart
        // A penalty taken for this very test counts at once; other lines count if their delay ends
        // with the same approval, or if both are still open.
        if (fee.test == testReceipt ||
            delayEndedBy(approved, fee.test, testFeeDay(c, vehicle, fee.test)) == ending)
            lines.append({fee.receipt, fee.test, fee.finePaise});
    }
    // A fitness fee paid at another office with its late fee paid the days
    // of its test's delay there as a fee's fine does here: one delay is paid
    // once, wherever. Its number is matched as people mean it (the test
    // names it as the clerk typed it); one disposed of here pays nothing.
    QStringList disposed;
    // Numbers disposed of are gathered in folded form, so the comparison below does not depend on
    // how the clerk typed them.
    for (db::Recordset rs = c.query(QStringLiteral("SELECT RCPT_NO FROM VERIFY_DTLS WHERE "
                                                   "RTRIM(LTRIM(REGN_NO)) = ? AND PUR_CD IN (?, ?) AND "
                                                   "VERIFIED_FLAG = 'R' AND VERIFIED_BY IS NOT NULL"),
                                    {vehicle, kFitnessFee, kFitness});
         RegisterSql::hasRow(rs); rs.moveNext())
        disposed << ReceiptNumber::folded(rs.text(QStringLiteral("RCPT_NO")));
    const QString own = ReceiptNumber::folded(testReceipt);
    for (db::Recordset rs =
             c.query(QStringLiteral("SELECT OFF_RCPT_NO, OFF_RCPT_FINE FROM OTH_OFF_PAYMENT WHERE "
                                    "RTRIM(LTRIM(VEH_NO)) = ? AND PUR_CD = ? AND OFF_RCPT_FINE > 0 "
                                    "ORDER BY OFF_RCPT_DT, OFF_RCPT_NO"),
                     {vehicle, kFitnessFee});
         RegisterSql::hasRow(rs); rs.moveNext()) {
        const QString receipt = rs.text(QStringLiteral("OFF_RCPT_NO"));
        const QString folded = ReceiptNumber::folded(receipt);
        if (folded.isEmpty() || folded == own || disposed.contains(folded))
            continue; // the test's own fee (its fine told apart), or disposed of
        // Its test, approved, is named as the clerk typed the number.
        QString test = receipt;
        // Takes over the spelling under which the test was approved. Without it delayEndedBy would
        // not recognize the test as approved and could assign the payment to another delay.
        for (const auto &approvedTest : approved)
            if (ReceiptNumber::folded(approvedTest.first) == folded)
                test = approvedTest.first;
        if (delayEndedBy(approved, test, testFeeDay(c, vehicle, receipt)) == ending)
            lines.append({receipt, test, paise::of(rs.field(QStringLiteral("OFF_RCPT_FINE")).value())});
    }
    return lines;
}

// Empty means the delay is still open. certificateDue relies on that to find a certificate already
// paid, and penaltyReliedOnRefusal to let a penalty be cancelled.
QString delayEndedByApproval(const QString &regnNo, const QString &testReceipt)
{
    const QString vehicle = regnNo.trimmed();
    return delayEndedBy(approvedTests(gCnn, vehicle), testReceipt, testFeeDay(gCnn, vehicle, testReceipt));
}

namespace {

// What the lines paid, in paise.
qint64 paiseOf(const QList<PenaltyLine> &lines)
{
    qint64 taken = 0;
    for (const PenaltyLine &line : lines)
        taken += line.paise;
    return taken;
}

} // namespace

QDate previousValidity(const QString &regnNo, const QString &testReceipt)
{
    return previousValidity(gCnn, regnNo, testReceipt);
}

// Finds the day the vehicle's fitness ran to before the test under this receipt, from which the
// delay is counted. Once the test is live, that day is sought in the history; before that, OWNER
// still holds it.
QDate previousValidity(db::Connection &connection, const QString &regnNo, const QString &testReceipt)
{
    // Live under the receipt, the test replaced the validity it followed,
    // which went into the vehicle's fitness history. Of that history only a
    // validity the vehicle held counts: not a failed test's, nor a pass
    // never approved (closed by the program, disposed of) that its next
    // test moved there.
    if (!connection
             .query(
                 QStringLiteral("SELECT F_REG_NO FROM FITNESS_INFO WHERE F_REG_NO = ? AND FEE_RCPT_NO = ?"),
                 {regnNo, testReceipt})
             .eof()) {
        // The latest validity counts, not the latest row. A history row with no entry in
        // VERIFY_DTLS is accepted; one whose entry is anything but approved is left out.
        const db::Recordset past = connection.query(
            QStringLiteral(
                "SELECT MAX(P.FIT_VALID_TO) FROM FITNESS_PAST P WHERE P.F_REG_NO = ? AND %1 AND NOT "
                "EXISTS (SELECT V.RCPT_NO FROM VERIFY_DTLS V WHERE V.RCPT_NO = P.FEE_RCPT_NO AND "
                "RTRIM(LTRIM(V.REGN_NO)) = RTRIM(LTRIM(P.F_REG_NO)) AND V.PUR_CD = ? AND "
                "(V.VERIFIED_FLAG IS NULL OR V.VERIFIED_FLAG <> 'Y'))")
                .arg(notFailedSql(QStringLiteral("P.FIT_RESULT"))),
            {regnNo, kFitness});
        // MAX gives a row even when no history qualifies. Its null becomes an invalid date, and
        // latePenalty then finds no delay to charge.
        return RegisterSql::hasRow(past) ? past.field(0).toDate() : QDate();
    }
    // A new vehicle's register row is made by the receipt that pays its
    // registration with its test: the validity it holds is that test's own.
    const db::Recordset owner = connection.query(
        QStringLiteral("SELECT FIT_DT FROM OWNER WHERE REGN_NO = ? AND (RCPT_NO IS NULL OR RCPT_NO <> ?)"),
        {regnNo, testReceipt});
    return RegisterSql::hasRow(owner) ? owner.field(0).toDate() : QDate();
}

// Works out from the tables, at each call, what the test's delay costs and what has been paid for
// it. Empty means that the receipt is not found or that no earlier validity is known, so there is
// nothing to judge; it does not mean a debt of zero.
std::optional<LatePenalty> latePenalty(const QString &regnNo, const QString &testReceipt)
{
    const std::optional<FeeReceipt> receipt = feeReceipt(testReceipt, regnNo);
    if (!receipt)
        return std::nullopt;
    LatePenalty p;
    p.regnNo = regnNo.trimmed();
    p.testReceipt = testReceipt;
    // The fee the receipt charged, and the fine it took: this office's line,
    // else the payment recorded from another office, whose fine paid the
    // delay there as a fine taken here does (one delay is paid once,
    // wherever).
    const db::Recordset own = gCnn.query(
        QStringLiteral("SELECT FEES, FINE, RECP_DT, VH_CLASS FROM FITNESS_FEE WHERE RECP_NO = ? AND "
                       "RTRIM(LTRIM(F_REG_NO)) = ?"),
        {testReceipt, p.regnNo});
    // This office's line also gives the day of the fee and the vehicle class. For a payment from
    // another office neither is set here, and the class comes from the test or from OWNER further
    // down.
    if (RegisterSql::hasRow(own)) {
        p.fee = whole(own.value(QStringLiteral("FEES")));
        p.finePaid = wholeFine(own.value(QStringLiteral("FINE")));
        p.feePaid = own.field(QStringLiteral("RECP_DT")).toDate();
        p.vhClass = own.field(QStringLiteral("VH_CLASS")).toInt();
    } else {
        const ReceiptNumber::Match number = ReceiptNumber::matching(testReceipt);
        const db::Recordset other =
            gCnn.query(QStringLiteral("SELECT OFF_RCPT_AMT, OFF_RCPT_FINE FROM OTH_OFF_PAYMENT WHERE %1 AND "
                                      "PUR_CD = 0 AND RTRIM(LTRIM(VEH_NO)) = ?")
                           .arg(number.condition),
                       {number.value, p.regnNo});
        if (RegisterSql::hasRow(other)) {
            p.fee = whole(other.value(QStringLiteral("OFF_RCPT_AMT")));
            p.finePaid = wholeFine(other.value(QStringLiteral("OFF_RCPT_FINE")));
        }
    }
    // The test under the receipt: waiting, else live.
    db::Recordset test =
        gCnn.query(QStringLiteral("SELECT FIT_CHK_DT, VH_CLASS FROM TEMP_APROVE_FITNESS WHERE "
                                  "F_REG_NO = ? AND FEE_RCPT_NO = ?"),
                   {regnNo, testReceipt});
    // The live test is looked up only when none waits under this receipt.
    if (!RegisterSql::hasRow(test)) {
        test = gCnn.query(QStringLiteral("SELECT FIT_CHK_DT, VH_CLASS FROM FITNESS_INFO WHERE F_REG_NO = ? "
                                         "AND FEE_RCPT_NO = ?"),
                          {regnNo, testReceipt});
    }
    if (RegisterSql::hasRow(test)) {
        p.tested = test.field(QStringLiteral("FIT_CHK_DT")).toDate();
        // The class recorded with the test replaces that of the fee line, but only when it is a
        // positive number.
        if (const int vhClass = test.field(QStringLiteral("VH_CLASS")).toInt(); vhClass > 0)
            p.vhClass = vhClass;
    }
    // While no test day is stored, the day of the fee stands in for it, so the delay can already
    // be worked out.
    if (!p.tested.isValid())
        p.tested = receipt->paid;
    p.previous = previousValidity(regnNo, testReceipt);
    // The register's class is the last resort, used when neither the fee line nor the test gave
    // one.
    if (p.vhClass <= 0) {
        const db::Recordset owner =
            gCnn.query(QStringLiteral("SELECT VH_CLASS FROM OWNER WHERE REGN_NO = ?"), {regnNo});
        p.vhClass = RegisterSql::hasRow(owner) ? owner.field(0).toInt() : 0;
    }
    if (!p.previous.isValid() || !p.tested.isValid())
        return std::nullopt;
    // Negative or zero when the test was made before the old validity ran out; penaltyDue turns
    // that into a charge of 0.
    p.delay = rt::daysBetween(p.previous, p.tested);
    p.due = penaltyDue(gCnn, p.regnNo, p.vhClass, p.delay, p.fee);
    // The fine on this test's own receipt is already in finePaid. finesOfTheDelay leaves that
    // receipt out, so nothing is counted twice.
    p.takenPaise = paiseOf(finesOfTheDelay(p.regnNo, testReceipt));
    return p;
}

// Uses the same fine rule as feePrice, lateFine with the code kFitnessFee, but for the delay up to
// the test and rounded to whole rupees. Without a delay the result is 0 and no query is made.
qint64 penaltyDue(db::Connection &connection, const QString &regnNo, int vhClass, qint64 delay, qint64 fee)
{
    return delay <= 0
               ? 0
               : rt::roundHalfEven(clsRegistrationFees::lateFine(connection, kFitnessFee, vhClass, delay, fee,
                                                                 lateFineExempt(connection, regnNo)));
}

// A missing row or an empty owner code means not exempt, so the fine applies when in doubt.
bool lateFineExempt(db::Connection &connection, const QString &regnNo)
{
    // A vehicle not in the register yet (an applicant's fee) is no government
    // vehicle of the register's.
    const db::Recordset owner =
        connection.query(QStringLiteral("SELECT OWNER_CD FROM OWNER WHERE REGN_NO = ?"), {regnNo.trimmed()});
    return RegisterSql::hasRow(owner) && !owner.field(0).isNull() &&
           CodeRules::kFineExemptOwner.names(owner.field(0).toLongLong());
}

qint64 wholeFine(const QVariant &fine)
{
    return whole(fine);
}

// The fine of the test's own receipt is in whole rupees and the rest in paise, so both are brought
// to paise before adding and are rounded once. A fine of 200 and 10050 paise make 30050 paise, or
// 300.50, which rounds to 300.
qint64 LatePenalty::paid() const
{
    return rt::roundHalfEven(paise::rupees(finePaid * 100 + takenPaise));
}

// The caller chooses the line break to suit where the text is shown. The day of payment stays
// blank when the fee was paid at another office, because latePenalty sets it only from this
// office's line.
QString penaltyAccount(const LatePenalty &penalty, const QString &lineBreak)
{
    return QStringLiteral("Previous Fitness Validity: ") + day(penalty.previous) + lineBreak +
           QStringLiteral("Inspected on: ") + day(penalty.tested) + lineBreak +
           QStringLiteral("Fee Paid on: ") + (penalty.feePaid.isValid() ? day(penalty.feePaid) : QString()) +
           lineBreak + QStringLiteral("You Have to pay the Penalty Amount Rs ") +
           QString::number(penalty.due) + QStringLiteral("/- for ") + QString::number(penalty.delay) +
           QStringLiteral(" delay days.") + lineBreak + QStringLiteral("But you paid Rs.") +
           QString::number(penalty.paid()) + QStringLiteral("/- only.");
}

// The opening words are a search key: askedPenalty finds the tests whose penalty was asked by
// remarks that begin with "Pending Penalty". A change of wording has to be made in both places.
QString notPaidRemark(qint64 amount)
{
    return QStringLiteral("Pending Penalty of Rs %1/- Not Paid  ").arg(amount);
}

// isPaidRemark recognizes this text by its first two words, so they must stay the same here and
// there.
QString paidRemark(qint64 amount)
{
    return QStringLiteral("Paid Penalty Rs %1/- ").arg(amount);
}

bool isPaidRemark(const QString &remark)
{
    return remark.trimmed().startsWith(QLatin1String("Paid Penalty"), Qt::CaseInsensitive);
}

// Finds the first undecided or disapproved test, by receipt number, whose penalty an approval
// asked for and which still owes money. The amount is worked out anew by latePenalty; the figure
// in the remark is not read.
std::optional<LatePenalty> askedPenalty(const QString &regnNo, const QDate &today)
{
    for (db::Recordset asked = gCnn.query(
             QStringLiteral(
                 "SELECT RCPT_NO, VERIFIED_FLAG FROM VERIFY_DTLS WHERE REGN_NO = ? AND PUR_CD = ? AND "
                 "(VERIFIED_FLAG IS NULL OR VERIFIED_FLAG IN ('', 'N')) AND PENALTY_REMARK LIKE "
                 "'Pending Penalty%' ORDER BY RCPT_NO"),
             {regnNo.trimmed(), kFitness});
         RegisterSql::hasRow(asked); asked.moveNext()) {
        const QString receipt = asked.text(QStringLiteral("RCPT_NO"));
        // A disapproved test whose receipt has run out is passed over, since the counter no longer
        // takes its penalty and the search goes on to the next one.
        if (asked.text(QStringLiteral("VERIFIED_FLAG")) == QLatin1String("N") &&
            !penaltyTakenAtCounter(regnNo, receipt, today))
            continue;
        if (const std::optional<LatePenalty> penalty = latePenalty(regnNo, receipt);
            penalty && penalty->owed() > 0)
            return penalty;
    }
    return std::nullopt;
}

// False only when both hold: the test is disapproved and its receipt's days are over. A waiting
// test can still be paid for after its receipt has expired, and a disapproved one while its
// receipt still runs.
bool penaltyTakenAtCounter(const QString &regnNo, const QString &testReceipt, const QDate &today)
{
    return !(isDisapproved(testReceipt, regnNo) && receiptPastItsDays(testReceipt, regnNo, today));
}

// Tells what to do when the counter does not take the penalty; empty when it does. If the retest's
// fee has been taken already, the text points to that receipt, otherwise to a new fee or a
// correction.
QString penaltyRoad(const QString &regnNo, const QString &testReceipt, const QDate &today)
{
    if (penaltyTakenAtCounter(regnNo, testReceipt, today))
        return {};
    if (const std::optional<FeeReceipt> retest = retestFeeTaken(testReceipt, regnNo))
        return QStringLiteral("The test was disapproved and its retest's fitness fee was taken under receipt "
                              "%1 on %2: the counter takes no penalty for it now. Its retest is entered "
                              "against receipt %1 at %3, which closes it.")
            .arg(retest->number.trimmed(), day(retest->paid), kTestEntry);
    const std::optional<FeeReceipt> fee = feeReceipt(testReceipt, regnNo);
    return QStringLiteral(
               "The test was disapproved and receipt %1 took its tests up to %2: the counter takes no "
               "penalty for it now. Its retest is entered at %3 against a new fitness fee taken at %4 "
               "(the line FITNESS FEE), which closes it; or, where its entry was at fault, the clerk "
               "corrects it there (its day within the receipt's days), it waits for its decision again, "
               "the cashier takes its penalty at that line, and it is approved then.")
        .arg(testReceipt.trimmed(), fee ? day(lastTestDay(fee->paid)) : QString(), kTestEntry, kFeeCounter);
}

QString penaltyLineText(const LatePenalty &penalty)
{
    return QStringLiteral(
               "The fitness test of %1 under receipt %2 waits for its late penalty of Rs %3/- (Rs %4/- "
               "for %5 delay days, Rs %6/- paid), which its approval recorded as not paid. This line "
               "takes that penalty, and no fitness fee is taken while it is unpaid; the officer decides "
               "the test once it is paid.")
        .arg(penalty.regnNo, penalty.testReceipt.trimmed())
        .arg(penalty.owed())
        .arg(penalty.due)
        .arg(penalty.delay)
        .arg(penalty.paid());
}

// Accepts exactly one fitness line, with no fee and a fine equal to the debt. For a debt of Rs
// 200, a fine of 200.00 passes as 20000 paise, while 200.50 is refused as 20050.
void requirePenaltyLine(const LatePenalty &penalty, qint64 fitnessLines, double fee, double fine)
{
    // Whole rupees, compared to the paisa: a fine with paise is not the penalty.
    if (fitnessLines == 1 && paise::of(fee) == 0 && paise::of(fine) == penalty.owed() * 100)
        return;
    throw db::DbError(
        QStringLiteral("The fitness test of %1 under receipt %2 waits for its late penalty of Rs %3/-, which "
                       "its approval recorded as not paid: the receipt's one FITNESS FEE line takes that "
                       "penalty (no fee, a fine of Rs %3/-), and no fitness fee is taken while it is unpaid. "
                       "Nothing was saved.")
            .arg(penalty.regnNo, penalty.testReceipt.trimmed())
            .arg(penalty.owed()));
}

// Records which test the receipt paid for. The row in FITNESS_PENALTY is what later marks the
// receipt as a penalty and keeps it from being counted as a fitness fee.
void takePenalty(const QString &rcptNo, const LatePenalty &penalty)
{
    gCnn.execute(QStringLiteral("INSERT INTO FITNESS_PENALTY (RECP_NO, TEST_RCPT_NO) VALUES (?, ?)"),
                 {rcptNo, penalty.testReceipt});
    // The approval asked it; a counter took it: the case says so.
    gCnn.execute(
        QStringLiteral("UPDATE VERIFY_DTLS SET PENALTY_REMARK = ? WHERE RCPT_NO = ? AND REGN_NO = ? "
                       "AND PUR_CD = ?"),
        {paidRemark(penalty.taken() + penalty.owed()), penalty.testReceipt, penalty.regnNo, kFitness});
}

// An answer means that the receipt paid a penalty and names the test; empty means that it is no
// penalty receipt.
std::optional<QString> penaltyPaidOn(const QString &rcptNo)
{
    const db::Recordset paid =
        gCnn.query(QStringLiteral("SELECT TEST_RCPT_NO FROM FITNESS_PENALTY WHERE RECP_NO = ?"), {rcptNo});
    if (!RegisterSql::hasRow(paid))
        return std::nullopt;
    return paid.text(QStringLiteral("TEST_RCPT_NO"));
}

namespace {

// The test a penalty receipt paid on, with its vehicle, as stored (the
// receipt's fee line, or the copy its cancellation keeps).
struct PenaltyTest
{
    QString receipt, vehicle;
};
// Looks for the vehicle among the cancelled fee lines as well, so the test is still found once the
// receipt's line has been moved there. It does need the FITNESS_PENALTY row, which cancelPenalty
// deletes.
std::optional<PenaltyTest> penaltyTest(const QString &rcptNo)
{
    const db::Recordset paid = gCnn.query(
        QStringLiteral("SELECT P.TEST_RCPT_NO, F.F_REG_NO FROM FITNESS_PENALTY P, (SELECT RECP_NO, F_REG_NO "
                       "FROM FITNESS_FEE UNION ALL SELECT RECP_NO, F_REG_NO FROM FITNESS_FEE_CANCEL) F WHERE "
                       "P.RECP_NO = ? AND F.RECP_NO = P.RECP_NO"),
        {rcptNo});
    if (!RegisterSql::hasRow(paid))
        return std::nullopt;
    return PenaltyTest{paid.text(QStringLiteral("TEST_RCPT_NO")), paid.text(QStringLiteral("F_REG_NO"))};
}

} // namespace

// Gives the reason a penalty receipt cannot be cancelled: the approval that ended its delay
// counted on the money. While the delay is open, or for a receipt that paid no penalty, the result
// is empty.
QString penaltyReliedOnRefusal(const QString &rcptNo)
{
    // The penalty paid for the days of delay up to the test that passed and
    // was approved, whichever test of that delay it was taken for.
    const std::optional<PenaltyTest> test = penaltyTest(rcptNo);
    if (!test)
        return {};
    const QString approved = delayEndedByApproval(test->vehicle, test->receipt);
    if (approved.isEmpty())
        return {};
    return QStringLiteral("The fitness test of %1 under receipt %2 was approved on the late penalty this "
                          "receipt took")
        .arg(test->vehicle.trimmed(), approved.trimmed());
}

// Does nothing for a receipt that paid no penalty. The receipt's line must already be out of
// FITNESS_FEE when this runs: without its penalty row, delayReceipts would read a line left there
// as an ordinary fee and go on counting its fine.
void cancelPenalty(const QString &rcptNo)
{
    // Read before the delete below, which removes the row that links the receipt to its test.
    const std::optional<PenaltyTest> test = penaltyTest(rcptNo);
    if (!test)
        return;
    gCnn.execute(QStringLiteral("DELETE FROM FITNESS_PENALTY WHERE RECP_NO = ?"), {rcptNo});
    // Every test of the vehicle still open owes again what the receipt paid
    // for its delay, as its remark says.
    QStringList open{test->receipt};
    // The penalty may have counted for other open tests of the vehicle too, since they share the
    // delay. Their remarks are restated along with that of the test it was taken for, which is
    // already in the list.
    for (db::Recordset rs =
             gCnn.query(QStringLiteral("SELECT RCPT_NO FROM VERIFY_DTLS WHERE RTRIM(LTRIM(REGN_NO)) = "
                                       "? AND PUR_CD = ? AND (VERIFIED_FLAG IS NULL OR "
                                       "VERIFIED_FLAG IN ('', 'N'))"),
                        {test->vehicle.trimmed(), kFitness});
         RegisterSql::hasRow(rs); rs.moveNext())
        if (const QString receipt = rs.text(QStringLiteral("RCPT_NO")); !open.contains(receipt))
            open << receipt;
    for (const QString &receipt : open)
        restatePenaltyRemark(test->vehicle, receipt);
}

// Brings an existing remark into line with what the tables say now, so it has to run after the
// payment rows have changed. A blank remark means that no penalty was asked, and it is left blank.
void restatePenaltyRemark(const QString &regnNo, const QString &testReceipt)
{
    const QString vehicle = regnNo.trimmed();
    const QVariantList keys{testReceipt, vehicle, kFitness};
    const QString row = QStringLiteral("RCPT_NO = ? AND RTRIM(LTRIM(REGN_NO)) = ? AND PUR_CD = ?");
    const db::Recordset asked =
        gCnn.query(QStringLiteral("SELECT PENALTY_REMARK FROM VERIFY_DTLS WHERE ") + row, keys);
    if (!RegisterSql::hasRow(asked) || asked.text(QStringLiteral("PENALTY_REMARK")).trimmed().isEmpty())
        return;
    const std::optional<LatePenalty> penalty = latePenalty(vehicle, testReceipt);
    // Without figures there is nothing to restate, and the old remark stays.
    if (!penalty)
        return;
    // Left unset, the value is stored as null and clears the remark.
    QVariant remark; // nothing owed and nothing taken: nothing to tell
    if (penalty->owed() > 0)
        remark = notPaidRemark(penalty->owed());
    else if (penalty->taken() > 0)
        remark = paidRemark(penalty->taken());
    // The new remark comes before the keys, matching the question marks: first the one in SET,
    // then the three in the condition.
    gCnn.execute(QStringLiteral("UPDATE VERIFY_DTLS SET PENALTY_REMARK = ? WHERE ") + row,
                 QVariantList{remark} + keys);
}

void requirePenaltyPaid(const QString &regnNo, const QString &testReceipt)
{
    if (const QString refusal = penaltyUnpaidRefusal(regnNo, testReceipt); !refusal.isEmpty())
        throw db::DbError(refusal);
}

// Empty when latePenalty has nothing to judge or when nothing is owed. Otherwise the figures are
// followed by the way to settle them.
QString penaltyUnpaidRefusal(const QString &regnNo, const QString &testReceipt)
{
    const std::optional<LatePenalty> penalty = latePenalty(regnNo, testReceipt);
    if (!penalty || penalty->owed() == 0)
        return {};
    const QString owed =
        QStringLiteral("Error: The fitness test of %1 under receipt %2 was made %3 days after "
                       "its fitness ran out and owes a late penalty of Rs %4/- not paid (Rs "
                       "%5/- due, Rs %6/- paid). ")
            .arg(penalty->regnNo, testReceipt.trimmed())
            .arg(penalty->delay)
            .arg(penalty->owed())
            .arg(penalty->due)
            .arg(penalty->paid());
    // If penaltyRoad has a text, the counter no longer takes this penalty, and that advice
    // replaces the usual one of having the cashier take it.
    if (const QString road = penaltyRoad(regnNo, testReceipt, Main::serverDate()); !road.isEmpty())
        return owed + road + QStringLiteral(" Nothing was decided.");
    return owed + QStringLiteral("The officer opens it by its receipt at %1, which asks the penalty; the "
                                 "cashier takes it at %2, and the test is approved then; it may be "
                                 "disapproved meanwhile. Nothing was decided.")
                      .arg(kApprovalScreen, kPenaltyCounter);
}

// Lists the tests that entering the next one closes; it changes nothing itself. A test is listed
// if its receipt has run out and it is not waiting for a decision on an entry made in time. With
// 90 days and a receipt of 1 January, a disapproved test is listed on 10 April, while one made on
// 20 March and still waiting is not.
QStringList testsClosedByNextTest(const QString &regnNo, const QString &nextReceipt, const QDate &today)
{
    QStringList closed;
    for (db::Recordset stale = gCnn.query(
             QStringLiteral(
                 "SELECT RCPT_NO FROM VERIFY_DTLS WHERE REGN_NO = ? AND PUR_CD = ? AND (VERIFIED_FLAG "
                 "IS NULL OR VERIFIED_FLAG IN ('', 'N')) ORDER BY RCPT_NO"),
             {regnNo, kFitness});
         RegisterSql::hasRow(stale); stale.moveNext()) {
        // The receipt as its test typed it: another office's by its number
        // as people mean it.
        const QString receipt = stale.text(QStringLiteral("RCPT_NO"));
        // The next test's own receipt is left out first, so a test is not closed by its own entry.
        if (receipt != nextReceipt && receiptPastItsDays(receipt, regnNo, today) &&
            !waitsForDecision(receipt, regnNo))
            closed << receipt;
    }
    return closed;
}

// The empty receipt asks finesOfTheDelay for the open delay, which is the one the next fee will
// pay for. The paise are summed first and rounded once to whole rupees.
qint64 penaltyPassingOn(const QString &regnNo)
{
    return rt::roundHalfEven(paise::rupees(paiseOf(finesOfTheDelay(regnNo, QString()))));
}

// Explains the reduction that FeePrice::fine makes. The single amounts are shown to the paisa and
// the total in whole rupees, so the two can differ by the rounding.
QString penaltyPassingText(const QString &regnNo, qint64 lateFee)
{
    const qint64 passing = penaltyPassingOn(regnNo);
    QStringList taken;
    // The test is named only where it differs from the receipt, that is, where the line is a
    // penalty or the test was approved under another spelling of the number.
    for (const PenaltyLine &line : finesOfTheDelay(regnNo, QString()))
        taken << QStringLiteral("Rs %1/- under receipt %2")
                         .arg(paise::text(line.paise), line.receipt.trimmed()) +
                     (line.test == line.receipt
                          ? QString()
                          : QStringLiteral(", for the test under receipt %1").arg(line.test.trimmed()));
    return QStringLiteral(
               "Rs %1/- of late fee and penalty was taken for the fitness of %2 (%3), and no test of it has "
               "been approved since: it paid for the same days of delay as the test this fee pays. The late "
               "fee of Rs %4/- is less by it: Rs %5/-.")
        .arg(passing)
        .arg(regnNo.trimmed(), taken.join(QStringLiteral("; ")))
        .arg(lateFee)
        .arg(std::max<qint64>(lateFee - passing, 0));
}

// Stops a test from being entered against a receipt that paid only a penalty. Such receipts also
// stand in FITNESS_FEE, so finding a line there is not enough to tell them apart.
QString penaltyReceiptRefusal(const QString &rcptNo)
{
    const std::optional<QString> test = penaltyPaidOn(rcptNo);
    if (!test)
        return {};
    return QStringLiteral(
               "Receipt %1 paid the late penalty of the fitness test under receipt %2: it takes no "
               "test. A test is entered against its fitness fee receipt.")
        .arg(rcptNo.trimmed(), test->trimmed());
}

} // namespace FitnessFees
