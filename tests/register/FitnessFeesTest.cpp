// The fitness fee at the counter's writer, on the demo office: taken only
// where a test will use it, counted where it is stored, and left behind by
// nothing once its receipt's days have passed.
#include "register/fees/FitnessFees.h"
#include "CounterFees.h"
#include "DemoOfficeFixture.h"
#include "DemoOfficeVehicles.h"
#include "FitnessEntries.h"
#include "fitness/clsFitness.h"
#include "register/vehicle/clsCheck.h"

#include "platform/runtime/Clock.h"

namespace {

// The demo office's taxi: a motor cab, its fitness valid up to 05-Jul-2024.
using demovehicles::kTaxi;

class FitnessFeesTest : public DemoOfficeTest
{
protected:
    // The fitness fee (or a line of another purpose) taken for the vehicle
    // on the day, as the counter posts it: the receipt, or the writer's error.
    static QString takeFee(const QString &vehicle, const QDate &day, int purCd = FitnessFees::kFitnessFee)
    {
        rt::Clock::setFixed(QDateTime(day, QTime(12, 0)));
        return payServiceFee(vehicle, purCd, 600, day);
    }
    // The clerk's test of the vehicle against the receipt, on the clock's day.
    static QString enterTest(const QString &vehicle, const QString &receipt, bool passed)
    {
        TestDatabase::actAs(QStringLiteral("CLERK"), QStringLiteral("mnuComVehFitDtl"));
        FitnessInspection f = passedTest(vehicle, receipt);
        if (!passed) {
            f.strFitResult = QStringLiteral("F");
            f.strFitValidity.clear();
        }
        return clsFitness().updateFitnessInfo_Temp(f);
    }
    // The officer's approval of the test he was shown.
    static QString approveTest(const QString &vehicle, const QString &receipt)
    {
        TestDatabase::actAs(QStringLiteral("OFFICER"), QStringLiteral("mnuGrntAprov"));
        TestDatabase::grant(QStringLiteral("OFFICER"), QStringLiteral("mnuGrntAprov"),
                            QStringLiteral(",11,"));
        ApprovalQueue::noteShownCase(receipt, 11);
        FitnessInspection shown = clsFitness::pendingParticulars(vehicle, receipt);
        shown.blnOldvehicle = true;
        return clsFitness().updateFitnessInfoVerify_Temp(vehicle, receipt, true, QString(), gstrUserId, shown,
                                                         rt::formatDate(rt::Clock::today()));
    }
    static QDate day0() { return TestDatabase::defaultNow().date(); }
    // The taxi back as the demo office has it, without a fitness fee or a
    // test since, for the next case of a table.
    void forgetFitnessFees()
    {
        for (const char *sql : {"DELETE FROM VERIFY_DTLS WHERE PUR_CD = 11 AND REGN_NO = ?",
                                "DELETE FROM TEMP_APROVE_FITNESS WHERE F_REG_NO = ?",
                                "DELETE FROM FITNESS_FEE WHERE F_REG_NO = ?",
                                "DELETE FROM OTH_OFF_PAYMENT WHERE OFF_NAME = 'RTO MYSURU' AND PUR_CD = 0"})
            database->exec(sql, QString(sql).contains('?') ? QVariantList{kTaxi} : QVariantList{});
        rt::Clock::setFixed(TestDatabase::defaultNow());
    }
};

} // namespace

// The counter's writer takes a registered vehicle's fitness fee only where
// its test will use it: never as a line of the fitness purpose; not beside a
// fee or test of the vehicle that waits; not while a failed test's receipt
// takes the retest; and not a fourth time for one fitness that was never
// passed. A refused fee writes nothing.
TEST_F(FitnessFeesTest, TheCounterTakesAFitnessFeeOnlyWhereItsTestWillUseIt)
{
    // The vehicle's fee lines, wherever a fee of it is stored.
    const auto feeLines = [this] {
        return count("SELECT (SELECT COUNT(*) FROM ACCOUNT WHERE A_REG_NO = ?) + (SELECT COUNT(*) FROM "
                     "FITNESS_FEE WHERE F_REG_NO = ?)",
                     {kTaxi, kTaxi});
    };
    const auto refused = [&feeLines](const QDate &day, int purCd, const QString &refusal) {
        const qint64 before = feeLines();
        EXPECT_EQ(takeFee(kTaxi, day, purCd), QStringLiteral("Error: ") + refusal);
        EXPECT_EQ(feeLines(), before);
    };
    refused(
        day0(), FitnessFees::kFitness,
        "The fitness fee of a registered vehicle is taken under FITNESS FEE (purpose 0), where its test uses "
        "it; a line of purpose 11 is used by no test. Nothing was saved.");

    const QString first = takeFee(kTaxi, day0());
    ASSERT_FALSE(first.startsWith(QLatin1String("Error"))) << first.toStdString();
    EXPECT_EQ(FitnessFees::feesCounted(kTaxi, day0()), 1);
    refused(day0(), FitnessFees::kFitnessFee,
            QStringLiteral(
                "Some of the Receipt(s) %1  is Pending For Either Data Entry or Approval\nFirst Complete "
                "those Receipt(s).")
                .arg(first));

    // Failed: the receipt takes the retest up to its 90th day, and the next
    // fee pays no certificate again.
    ASSERT_EQ(enterTest(kTaxi, first, false), "success");
    EXPECT_FALSE(FitnessFees::certificateDue(kTaxi));
    const QString retest =
        QStringLiteral("The fitness test of KA01MC2101 under receipt %1 failed on 15-Jun-2024: "
                       "receipt %1 takes its retest up to 12-Sep-2024. Enter the retest against "
                       "receipt %1 at \"Fitness/Inspection\" > \"Transport - Fitness Data "
                       "Entry\"; no new fitness fee is taken.")
            .arg(first);
    refused(day0().addDays(89), FitnessFees::kFitnessFee, retest);

    // Fitness fees of one fitness never passed, each test failed: only a fee
    // whose receipt still takes a test counts, so a vehicle whose earlier
    // fees ran out is never refused the next one for good.
    QString last = first;
    for (int i = 1; i <= 3; ++i) {
        last = takeFee(kTaxi, day0().addDays(90 * i));
        ASSERT_FALSE(last.startsWith(QLatin1String("Error"))) << i << last.toStdString();
        ASSERT_EQ(enterTest(kTaxi, last, false), "success");
        EXPECT_EQ(FitnessFees::feesCounted(kTaxi, day0().addDays(90 * i)), 1);
    }

    // A passed test approved ends that fitness: its fees count no more.
    rt::Clock::setFixed(QDateTime(day0().addDays(290), QTime(12, 0)));
    ASSERT_EQ(enterTest(kTaxi, last, true), "success");
    ASSERT_EQ(approveTest(kTaxi, last), "Verified");
    EXPECT_EQ(FitnessFees::feesCounted(kTaxi, day0().addDays(290)), 0);
    EXPECT_TRUE(FitnessFees::certificateDue(kTaxi));
}

// A test left waiting under its receipt past the receipt's 90th day can no
// longer be decided, nor can an unused fee past its days take a test: the
// vehicle's pending receipts no longer name them, its next fee is taken,
// and the test entered against that fee closes the old test, its fee
// staying booked.
TEST_F(FitnessFeesTest, AReceiptPastItsTestDaysLeavesNothingWaiting)
{
    const QString waiting = takeFee(kTaxi, day0());
    ASSERT_EQ(enterTest(kTaxi, waiting, true), "success");
    const QString unused = takeFee(QStringLiteral("KA01TX2003"), day0());
    ASSERT_FALSE(unused.startsWith(QLatin1String("Error"))) << unused.toStdString();

    const clsCheck check;
    rt::Clock::setFixed(QDateTime(day0().addDays(89), QTime(12, 0)));
    EXPECT_EQ(check.chkPendingTransactionForRegn(kTaxi), waiting);
    EXPECT_EQ(check.chkPendingTransactionForRegn(QStringLiteral("KA01TX2003"), {11}), unused);

    rt::Clock::setFixed(QDateTime(day0().addDays(90), QTime(12, 0)));
    EXPECT_EQ(check.chkPendingTransactionForRegn(kTaxi), QString());
    EXPECT_EQ(check.chkPendingTransactionForRegn(kTaxi, {11}), QString());
    EXPECT_EQ(check.chkPendingTransactionForRegn(QStringLiteral("KA01TX2003"), {11}), QString());
    EXPECT_FALSE(
        takeFee(QStringLiteral("KA01TX2003"), day0().addDays(90)).startsWith(QLatin1String("Error")));

    const QString next = takeFee(kTaxi, day0().addDays(90));
    ASSERT_FALSE(next.startsWith(QLatin1String("Error"))) << next.toStdString();
    ASSERT_EQ(enterTest(kTaxi, next, true), "success");
    EXPECT_EQ(
        database
            ->scalar(
                "SELECT VERIFIED_FLAG || '|' || VERIFIED_BY || '|' || VERIFIED_ON || '|' || REASON_VERIFY "
                "FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = 11",
                {waiting})
            .toString(),
        QStringLiteral("R|CLERK|2024-09-13|Receipt 90 days old, not decided: tested again under receipt ") +
            next);
    EXPECT_EQ(count("SELECT COUNT(*) FROM FITNESS_FEE WHERE RECP_NO = ? AND FLAG = 1", {waiting}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TEMP_APROVE_FITNESS WHERE F_REG_NO = ? AND FEE_RCPT_NO = ?",
                    {kTaxi, next}),
              1);
    EXPECT_EQ(check.chkPendingTransactionForRegn(kTaxi, {11}), next);
}

// A fee receipt is the vehicle's own: a payment recorded from another office
// under the same number, for another vehicle or for this one beside its own
// receipt of that number, never makes the vehicle's fresh receipt read past
// its days. The test waiting under it still waits, the next fee is refused
// and the test stays open.
TEST_F(FitnessFeesTest, AReceiptIsJudgedAsTheVehiclesOwn)
{
    for (const QString &paidBy : {QStringLiteral("KA01TX2003"), kTaxi}) {
        SCOPED_TRACE(paidBy.toStdString());
        forgetFitnessFees();
        const QString receipt = takeFee(kTaxi, day0());
        ASSERT_FALSE(receipt.startsWith(QLatin1String("Error"))) << receipt.toStdString();
        ASSERT_EQ(enterTest(kTaxi, receipt, true), "success");
        // A row as an earlier program recorded it: a fitness fee paid at
        // another office under the same number, 100 days before.
        database->exec(
            "INSERT INTO OTH_OFF_PAYMENT (STATE_CD, RTO_CD, VEH_NO, OFF_NAME, OFF_RCPT_NO, "
            "OFF_RCPT_DT, DEAL_CD, OP_DT, OFF_RCPT_AMT, OFF_RCPT_FINE, PUR_CD) VALUES ('KA', 1, ?, "
            "'RTO MYSURU', ?, ?, 'CASHIER', ?, 600, 0, 0)",
            {paidBy, receipt, day0().addDays(-100), day0().addDays(-99)});

        const std::optional<FitnessFees::FeeReceipt> fee = FitnessFees::feeReceipt(receipt, kTaxi);
        ASSERT_TRUE(fee.has_value());
        EXPECT_EQ(fee->paid, day0());
        EXPECT_FALSE(FitnessFees::receiptExpired(fee->paid, day0()));
        EXPECT_EQ(clsCheck().chkPendingTransactionForRegn(kTaxi, {11}), receipt);
        EXPECT_EQ(FitnessFees::feesCounted(kTaxi, day0()), 1);
        EXPECT_TRUE(
            takeFee(kTaxi, day0()).startsWith(QLatin1String("Error: Some of the Receipt(s) ") + receipt));
        EXPECT_EQ(
            database
                ->scalar("SELECT COALESCE(VERIFIED_FLAG, 'waiting') FROM VERIFY_DTLS WHERE RCPT_NO = ? AND "
                         "PUR_CD = 11",
                         {receipt})
                .toString(),
            "waiting");
    }
}

// The writers keep a receipt's 90 days for a new test as the screens do: a
// test entered in time is taken, and stays to be corrected and decided after
// the days; a new test of a receipt past them is refused by every entry
// writer, nothing written.
TEST_F(FitnessFeesTest, TheEntryWritersTakeANewTestWithinTheReceiptsDays)
{
    const struct
    {
        int day;
        bool taken;
    } days[] = {{89, true}, {90, false}, {95, false}};
    for (const bool live : {false, true}) {
        for (const auto &d : days) {
            SCOPED_TRACE(
                QStringLiteral("%1 on day %2").arg(live ? "live" : "pending").arg(d.day).toStdString());
            forgetFitnessFees();
            const QString receipt = takeFee(kTaxi, day0());
            ASSERT_FALSE(receipt.startsWith(QLatin1String("Error"))) << receipt.toStdString();
            rt::Clock::setFixed(QDateTime(day0().addDays(d.day), QTime(12, 0)));
            TestDatabase::actAs(QStringLiteral("CLERK"), QStringLiteral("mnuComVehFitDtl"));
            const FitnessInspection f = passedTest(kTaxi, receipt);
            const QString everyRow = TestDatabase::everyRow();
            const QString answer =
                live ? clsFitness().updateFitnessInfo(f) : clsFitness().updateFitnessInfo_Temp(f);
            if (d.taken) {
                EXPECT_EQ(answer, "success");
                continue;
            }
            EXPECT_EQ(answer,
                      QStringLiteral("Receipt is 90 days old - cannot proceed\n\nReceipt %1 of 15-Jun-2024 "
                                     "took its fitness test up to 12-Sep-2024. The vehicle pays a new "
                                     "fitness fee at \"Fee - Registered Vehicles\" and its test is "
                                     "entered against that receipt.")
                          .arg(receipt));
            EXPECT_TRUE(TestDatabase::everyRow() == everyRow);
        }
    }

    // Entered on its 89th day, the test is corrected and approved after.
    forgetFitnessFees();
    const QString receipt = takeFee(kTaxi, day0());
    rt::Clock::setFixed(QDateTime(day0().addDays(89), QTime(12, 0)));
    ASSERT_EQ(enterTest(kTaxi, receipt, true), "success");
    rt::Clock::setFixed(QDateTime(day0().addDays(95), QTime(12, 0)));
    EXPECT_EQ(enterTest(kTaxi, receipt, true), "success");
    EXPECT_EQ(approveTest(kTaxi, receipt), "Verified");
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM FITNESS_INFO WHERE F_REG_NO = ? AND FEE_RCPT_NO = ?", {kTaxi, receipt}),
        1);
}
