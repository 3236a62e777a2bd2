// The fitness fee at the counter's writer, on the demo office: taken only
// where a test will use it, counted where it is stored, and left behind by
// nothing once its receipt's days have passed.
#include "register/fees/FitnessFees.h"
#include "CounterFees.h"
#include "DecisionRace.h"
#include "DemoOfficeFixture.h"
#include "DemoOfficeVehicles.h"
#include "FitnessEntries.h"
#include "common/FeeUse.h"
#include "fitness/FitnessPenalty.h"
#include "fitness/clsFitness.h"
#include "register/vehicle/clsCheck.h"

#include "platform/runtime/Clock.h"

namespace {

// The demo office's taxi: a motor cab, its fitness valid up to 05-Jul-2024.
using demovehicles::kTaxi;

class FitnessFeesTest : public DemoOfficeTest
{
protected:
    void SetUp() override
    {
        DemoOfficeTest::SetUp();
        dueWithinTheMonth();
    }
    void dueWithinTheMonth() { fitnessDueWithinTheMonth({kTaxi, QStringLiteral("KA01TX2003")}); }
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
    // The officer's approval of the test he was shown, on the clock's day.
    static QString approveTest(const QString &vehicle, const QString &receipt)
    {
        return decideTest(vehicle, receipt, true);
    }
    // His disapproval of it for a retest.
    static QString disapproveTest(const QString &vehicle, const QString &receipt)
    {
        return decideTest(vehicle, receipt, false, QStringLiteral("BRAKES: RETEST"));
    }
    static QString decideTest(const QString &vehicle, const QString &receipt, bool pass,
                              const QString &reason = {})
    {
        TestDatabase::actAs(QStringLiteral("OFFICER"), QStringLiteral("mnuGrntAprov"));
        TestDatabase::grant(QStringLiteral("OFFICER"), QStringLiteral("mnuGrntAprov"),
                            QStringLiteral(",11,"));
        ApprovalQueue::noteShownCase(receipt, 11);
        FitnessInspection shown = clsFitness::pendingParticulars(vehicle, receipt);
        shown.blnOldvehicle = true;
        return clsFitness().updateFitnessInfoVerify_Temp(vehicle, receipt, pass, reason, gstrUserId, shown,
                                                         rt::formatDate(rt::Clock::today()));
    }
    // The taxi's test under its first fee (600, taken on the first day)
    // made on that receipt's last day, its late penalty asked and taken at
    // the counter, then disapproved; the clock on the next day, when the
    // receipt's days have run out and the counter prices a new fee as the
    // retest that closes it. Answers the first fee's receipt.
    static QString disapprovedOnTheReceiptsLastDay()
    {
        const QString fee = takeFee(kTaxi, day0());
        EXPECT_FALSE(fee.startsWith(QLatin1String("Error"))) << fee.toStdString();
        rt::Clock::setFixed(QDateTime(day0().addDays(89), QTime(12, 0)));
        EXPECT_EQ(enterTest(kTaxi, fee, true), "success");
        EXPECT_EQ(askPenalty(kTaxi, fee), "success");
        EXPECT_FALSE(payPenalty(kTaxi, double(FitnessFees::latePenalty(kTaxi, fee)->owed()))
                         .startsWith(QLatin1String("Error")));
        EXPECT_EQ(disapproveTest(kTaxi, fee), "Verified");
        rt::Clock::setFixed(QDateTime(day0().addDays(90), QTime(12, 0)));
        TestDatabase::openCounters(QStringLiteral("CASHIER"));
        return fee;
    }
    // The officer opens the late test: the penalty it owes is asked and
    // recorded as not paid, as the approval screen records it.
    static QString askPenalty(const QString &vehicle, const QString &receipt)
    {
        TestDatabase::actAs(QStringLiteral("OFFICER"), QStringLiteral("mnuComVehFitDtl"));
        const std::optional<FitnessFees::LatePenalty> penalty = FitnessFees::latePenalty(vehicle, receipt);
        return clsFitness().updateFitnessPenalty(FitnessFees::notPaidRemark(penalty ? penalty->owed() : 0),
                                                 receipt);
    }
    // The cashier takes a line of the vehicle's fitness fee of no fee and
    // the fine given, as the counter takes the penalty: the receipt or the error.
    static QString payPenalty(const QString &vehicle, double fine)
    {
        clsRegistrationFees::AccountPosting fee;
        fee.strVehNo = vehicle;
        fee.strRcptDt = rt::formatDate(rt::Clock::today());
        fee.strUserName = QStringLiteral("CASHIER");
        fee.lines.dblFines[0] = fine;
        TestDatabase::openCounters(fee.strUserName);
        return clsRegistrationFees().updateAccount(fee);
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
        dueWithinTheMonth();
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
    // Made long after the fitness ran out, it is approved once its penalty
    // (50 and half the fee, 350) is paid.
    rt::Clock::setFixed(QDateTime(day0().addDays(290), QTime(12, 0)));
    ASSERT_EQ(enterTest(kTaxi, last, true), "success");
    ASSERT_EQ(askPenalty(kTaxi, last), "success");
    ASSERT_FALSE(payPenalty(kTaxi, 350).startsWith(QLatin1String("Error")));
    ASSERT_EQ(approveTest(kTaxi, last), "Verified");
    EXPECT_EQ(FitnessFees::feesCounted(kTaxi, day0().addDays(290)), 0);
    EXPECT_TRUE(FitnessFees::certificateDue(kTaxi));
}

// A test waiting under its receipt past the receipt's 90th day that was not
// entered within those days (recorded later, as an earlier version of the
// office stored it), nor an unused fee past its days, holds the vehicle back:
// its pending receipts no longer name them, its next fee is taken, and the
// test entered against that fee closes the old test, undecided till then, as
// the program's closure (no user named), its fee staying booked. A test
// entered in time is no such test: it waits for the officer's decision
// whatever its receipt's age, and no new fee is taken until he decides it.
TEST_F(FitnessFeesTest, AReceiptPastItsTestDaysLeavesNothingWaiting)
{
    const QString waiting = takeFee(kTaxi, day0());
    ASSERT_EQ(enterTest(kTaxi, waiting, true), "success");
    database->exec("UPDATE TEMP_APROVE_FITNESS SET FIT_CHK_DT = ? WHERE FEE_RCPT_NO = ?",
                   {day0().addDays(FitnessFees::kTestDays), waiting});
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
                "SELECT VERIFIED_FLAG || '|' || COALESCE(VERIFIED_BY, '') || '|' || VERIFIED_ON || '|' || "
                "REASON_VERIFY FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = 11",
                {waiting})
            .toString(),
        QStringLiteral("R||2024-09-13|Receipt 90 days old, not decided: closed by the program when the test "
                       "under receipt %1 was entered")
            .arg(next));
    EXPECT_EQ(count("SELECT COUNT(*) FROM FITNESS_FEE WHERE RECP_NO = ? AND FLAG = 1", {waiting}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TEMP_APROVE_FITNESS WHERE F_REG_NO = ? AND FEE_RCPT_NO = ?",
                    {kTaxi, next}),
              1);
    EXPECT_EQ(check.chkPendingTransactionForRegn(kTaxi, {11}), next);

    // The passed test entered on its receipt's day, undecided on its 90th:
    // it still waits, the fee is refused naming the screen that decides it,
    // and the officer's approval leaves nothing waiting.
    forgetFitnessFees();
    const QString inTime = takeFee(kTaxi, day0());
    ASSERT_EQ(enterTest(kTaxi, inTime, true), "success");
    rt::Clock::setFixed(QDateTime(day0().addDays(90), QTime(12, 0)));
    EXPECT_EQ(check.chkPendingTransactionForRegn(kTaxi), inTime);
    EXPECT_EQ(check.chkPendingTransactionForRegn(kTaxi, {11}), inTime);
    EXPECT_EQ(takeFee(kTaxi, day0().addDays(90)).toStdString(),
              QStringLiteral("Error: The fitness test of KA01MC2101 under receipt %1 was entered in time and "
                             "waits for its decision at \"Approval\" > \"Registration/Tax/Fitness\": no new "
                             "fitness fee is taken while it waits.")
                  .arg(inTime)
                  .toStdString());
    EXPECT_EQ(count("SELECT COUNT(*) FROM FITNESS_FEE WHERE F_REG_NO = ?", {kTaxi}), 1);
    ASSERT_EQ(approveTest(kTaxi, inTime), "Verified");
    EXPECT_EQ(check.chkPendingTransactionForRegn(kTaxi, {11}), QString());
}

// Another office's fitness fee is judged by its number as people mean it,
// however the test entered under it typed it: a test entered after the
// receipt's days holds nothing back once they have passed.
TEST_F(FitnessFeesTest, AnotherOfficesFeeIsJudgedUnderTheSpellingItsTestTyped)
{
    ASSERT_EQ(recordFitnessFeePaidElsewhere(kTaxi, QStringLiteral("MYS/55")), "MYS/55");
    ASSERT_EQ(enterTest(kTaxi, QStringLiteral("mys 55"), true), "success");
    const QDate lastDayGone = QDate(2024, 6, 10).addDays(FitnessFees::kTestDays);
    database->exec("UPDATE TEMP_APROVE_FITNESS SET FIT_CHK_DT = ? WHERE F_REG_NO = ?", {lastDayGone, kTaxi});
    rt::Clock::setFixed(QDateTime(lastDayGone, QTime(12, 0)));
    EXPECT_EQ(clsCheck().chkPendingTransactionForRegn(kTaxi, {11}), QString());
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

    // Entered on its 89th day, the test is corrected after the receipt's
    // days keeping a test day within them (one dated after them is refused,
    // nothing written) and, its penalty paid, approved after.
    forgetFitnessFees();
    const QString receipt = takeFee(kTaxi, day0());
    rt::Clock::setFixed(QDateTime(day0().addDays(89), QTime(12, 0)));
    ASSERT_EQ(enterTest(kTaxi, receipt, true), "success");
    FitnessInspection corrected = passedTest(kTaxi, receipt);
    rt::Clock::setFixed(QDateTime(day0().addDays(95), QTime(12, 0)));
    const QString everyRow = TestDatabase::everyRow();
    EXPECT_EQ(
        enterTest(kTaxi, receipt, true),
        QStringLiteral("Receipt %1 of 15-Jun-2024 took its fitness test up to 12-Sep-2024: the test waiting "
                       "under it is not entered again with a test on 18-Sep-2024. The officer decides the "
                       "test as it was entered, at \"Approval\" > \"Registration/Tax/Fitness\"; a new "
                       "test is entered against a new fitness fee taken at \"Fee - Registered Vehicles\". "
                       "Nothing was saved.")
            .arg(receipt));
    EXPECT_TRUE(TestDatabase::everyRow() == everyRow);
    corrected.strFitChkTim = QStringLiteral("11:30 AM");
    EXPECT_EQ(clsFitness().updateFitnessInfo_Temp(corrected), "success");
    ASSERT_EQ(askPenalty(kTaxi, receipt), "success");
    ASSERT_FALSE(payPenalty(kTaxi, 350).startsWith(QLatin1String("Error")));
    EXPECT_EQ(approveTest(kTaxi, receipt), "Verified");
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM FITNESS_INFO WHERE F_REG_NO = ? AND FEE_RCPT_NO = ?", {kTaxi, receipt}),
        1);
}

// Every fitness fee writer (the counter's, the fee paid elsewhere, the
// fitness fee receipt) repeats, inside its transaction, each refusal the fee
// screen makes when the line is chosen or saved, and writes nothing: the
// count of fees of one fitness, a vehicle not due (its fitness ending more
// than 90 days ahead), a failed test's receipt that takes the retest, and a
// test that waits; and a receipt of the counter's writers holding the fee on
// two lines (the screen lets a head be chosen once).
TEST_F(FitnessFeesTest, EveryFitnessFeeWriterRepeatsEveryRefusalOfTheFeeScreen)
{
    // A writer, given the fee on one line or on two: its answer, or nothing
    // where it takes no lines (one fee by itself).
    using Writer = std::function<std::optional<QString>(bool twoLines)>;
    const QList<std::pair<const char *, Writer>> writers = {
        {"counter",
         [](bool twoLines) -> std::optional<QString> {
             if (!twoLines)
                 return takeFee(kTaxi, day0()).remove(QStringLiteral("Error: "));
             clsRegistrationFees::AccountPosting fee;
             fee.strVehNo = kTaxi;
             fee.strRcptDt = rt::formatDate(day0());
             fee.strUserName = QStringLiteral("CASHIER");
             const std::optional<FitnessFees::FeePrice> price = FitnessFees::feePrice(kTaxi, day0());
             for (const size_t line : {size_t(0), size_t(1)}) {
                 fee.lines.dblFees[line] = double(price->fee);
                 fee.lines.dblFines[line] = price->fine();
             }
             fee.fitnessPriced = price;
             TestDatabase::openCounters(fee.strUserName);
             return clsRegistrationFees().updateAccount(fee).remove(QStringLiteral("Error: "));
         }},
        {"paid elsewhere",
         [](bool twoLines) -> std::optional<QString> {
             if (!twoLines)
                 return recordFitnessFeePaidElsewhere(kTaxi, QStringLiteral("MYS/77")).remove("Error: ");
             clsRegistrationFees::ManualPosting posting;
             posting.strVehNo = kTaxi;
             posting.strOthOffRcptNo = QStringLiteral("MYS/77");
             posting.strOthOffRcptDt = rt::formatDate(day0().addDays(-5));
             posting.strOthOffname = QStringLiteral("RTO MYSURU");
             posting.strUserName = QStringLiteral("CASH1");
             posting.strOpDate = rt::formatDate(day0());
             posting.lines.dblFees[0] = posting.lines.dblFees[1] = 600;
             TestDatabase::openCounters(QStringLiteral("CASH1"), {QStringLiteral("mnuFee2")});
             return clsRegistrationFees().updateManualAccount(posting).remove("Error: ");
         }},
        {"fitness fee receipt", [](bool twoLines) -> std::optional<QString> {
             if (twoLines)
                 return std::nullopt;
             TestDatabase::openCounters(QStringLiteral("CASHIER"));
             return clsFitness()
                 .updateFitnessFee(kTaxi, QStringLiteral("MA3DEMO2101"), 52, 600, 50, false,
                                   rt::formatDate(day0()), rt::formatDate(day0().addMonths(6)),
                                   QStringLiteral("CASHIER"), QStringLiteral("RAVI"), QStringLiteral("LMV"))
                 .remove(QStringLiteral("Error:"));
         }}};
    const struct
    {
        const char *what;
        std::function<QString(TestDatabase &)> make; // the state; the refusal it makes
        bool twoLines = false;
    } cases[] = {
        {"three fees of one fitness, stored as an earlier program stored them",
         [](TestDatabase &office) {
             for (const int days : {30, 20, 10})
                 office.exec("INSERT INTO FITNESS_FEE (STATE_CD, RTO_CD, F_REG_NO, FEES, FINE, RECP_NO, "
                             "RECP_DT, DEAL_CD, FLAG) VALUES ('KA', 1, ?, 600, 0, ?, ?, 'CASHIER', 1)",
                             {kTaxi, QStringLiteral("OLD%1").arg(days), day0().addDays(-days)});
             return QStringLiteral("FITNESS FEE allowed 2 times only.");
         }},
        {"fit beyond the counter's days by the test approved",
         [](TestDatabase &office) {
             // Tested before its fitness of 03-Sep-2024 ran out: fit 29 days beyond it.
             office.exec("UPDATE OWNER SET FIT_DT = ? WHERE REGN_NO = ?", {day0().addDays(80), kTaxi});
             const QString receipt = takeFee(kTaxi, day0());
             EXPECT_EQ(enterTest(kTaxi, receipt, true), "success");
             EXPECT_EQ(approveTest(kTaxi, receipt), "Verified");
             return QStringLiteral("Vehicle have Fitness upto 02-Oct-2024, Vehicle is not due for Fitness.");
         }},
        {"a failed test's receipt takes the retest",
         [](TestDatabase &) {
             const QString receipt = takeFee(kTaxi, day0());
             EXPECT_EQ(enterTest(kTaxi, receipt, false), "success");
             return FitnessFees::retestText(kTaxi, *FitnessFees::feeReceipt(receipt, kTaxi), day0());
         }},
        {"a test waits",
         [](TestDatabase &) {
             const QString receipt = takeFee(kTaxi, day0());
             EXPECT_EQ(enterTest(kTaxi, receipt, true), "success");
             return QStringLiteral("Some of the Receipt(s) %1  is Pending For Either Data Entry or Approval\n"
                                   "First Complete those Receipt(s).")
                 .arg(receipt);
         }},
        {"the fee on two lines of one receipt",
         [](TestDatabase &) {
             return QStringLiteral("This Transaction you have already selected: %1 (purpose 0) stands on "
                                   "two lines of the receipt, which takes each fee once. Nothing was saved.")
                 .arg(FeeUse::purposeName(FitnessFees::kFitnessFee));
         },
         true},
    };
    for (const auto &c : cases) {
        for (const auto &[name, write] : writers) {
            SCOPED_TRACE(QStringLiteral("%1, %2").arg(c.what, name).toStdString());
            forgetFitnessFees();
            database->exec("DELETE FROM FITNESS_FEE WHERE RECP_NO LIKE 'OLD%'");
            dueWithinTheMonth();
            const QString refusal = c.make(*database);
            // What a fee writes: its lines wherever it keeps them, and the
            // number it takes from the cashier's book.
            const auto written = [this] {
                return database
                    ->scalar(
                        "SELECT (SELECT COUNT(*) FROM FITNESS_FEE) || '|' || (SELECT COUNT(*) FROM "
                        "OTH_OFF_PAYMENT) || '|' || (SELECT COUNT(*) FROM ACCOUNT) || '|' || (SELECT "
                        "COUNT(*) FROM TEMP_OWNER_FEE) || '|' || (SELECT SUM(CURRENT_NO) FROM RCPTNO_MAST)")
                    .toString();
            };
            const QString before = written();
            const std::optional<QString> answer = write(c.twoLines);
            if (!answer) {
                continue;
            }
            EXPECT_EQ(*answer, refusal);
            EXPECT_EQ(written(), before);
        }
    }
}

// The cashier's screen was filled with the taxi's fitness fee while its test
// waited; the officer approves the test (made before its fitness of
// 03-Sep-2024 ran out: valid to 02-Oct-2024, beyond the counter's 90 days)
// as she saves. Run as
// two workstations, round after round, and in sequence: the fee is refused
// either way (the test waits, or the taxi is not due), and the approval
// stands.
TEST_F(FitnessFeesTest, AFeeScreenFilledBeforeTheTestWasApprovedTakesNoSecondFee)
{
    const auto setUpRound = [this] {
        database.reset();
        database = std::make_unique<TestDatabase>(true);
        TestDatabase::openCounters(QStringLiteral("ADMIN"));
        database->exec("UPDATE OWNER SET FIT_DT = ? WHERE REGN_NO = ?", {day0().addDays(80), kTaxi});
        const QString receipt = takeFee(kTaxi, day0());
        EXPECT_EQ(enterTest(kTaxi, receipt, true), "success");
        TestDatabase::openCounters(QStringLiteral("CASHIER"));
        TestDatabase::grant(QStringLiteral("OFFICER"), QStringLiteral("mnuGrntAprov"),
                            QStringLiteral(",11,"));
        return receipt;
    };
    const QString notDue =
        QStringLiteral("Error: Vehicle have Fitness upto 02-Oct-2024, Vehicle is not due for Fitness.");
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        const QString receipt = setUpRound();
        gCnn.close(); // the workers are the only users of the file
        const QStringList answers = saveAtOnce(
            QStringLiteral("qv_fitnessfee_worker"), database->path(),
            {{QStringLiteral("CASHIER"), {QStringLiteral("fee"), kTaxi, "600", "50", "2024-06-15"}},
             {QStringLiteral("OFFICER"), {QStringLiteral("approve"), kTaxi, receipt, "-", "2024-06-15"}}});
        gCnn.open(database->connectionString(), {}, {});
        ASSERT_EQ(answers.size(), 2);
        EXPECT_EQ(answers[1], "Verified");
        EXPECT_TRUE(answers[0] == notDue ||
                    answers[0].startsWith(QLatin1String("Error: Some of the Receipt(s) ")))
            << answers[0].toStdString();
        EXPECT_EQ(count("SELECT COUNT(*) FROM FITNESS_FEE WHERE F_REG_NO = ?", {kTaxi}), 1);
    }
    // In sequence: approved first, the fee saved after.
    const QString receipt = setUpRound();
    EXPECT_EQ(approveTest(kTaxi, receipt), "Verified");
    EXPECT_EQ(takeFee(kTaxi, day0()), notDue);
    EXPECT_EQ(count("SELECT COUNT(*) FROM FITNESS_FEE WHERE F_REG_NO = ?", {kTaxi}), 1);
}

// The penalty its approval recorded not paid is taken at the counter under
// the vehicle's waiting test, and nothing else is: only a line of no fee and
// the penalty in full, the fitness fee refused while it is unpaid. Taken, it
// is recorded paid, the test is approved, and the receipt, which no test
// uses, counts as no fitness fee; cancelled while the test waits, the
// penalty is owed again; once the approval relied on it, it stays.
TEST_F(FitnessFeesTest, ThePenaltyRecordedNotPaidIsTakenAtTheCounterAndTheTestDecided)
{
    const QString receipt = takeFee(kTaxi, day0());
    rt::Clock::setFixed(QDateTime(day0().addDays(60), QTime(12, 0)));
    ASSERT_EQ(enterTest(kTaxi, receipt, true), "success");
    // 40 days late: 50 and half the fee of 600 the receipt charged; its
    // fine (0, as typed) paid nothing of it.
    const std::optional<FitnessFees::LatePenalty> penalty = FitnessFees::latePenalty(kTaxi, receipt);
    ASSERT_TRUE(penalty.has_value());
    EXPECT_EQ(penalty->delay, 40);
    EXPECT_EQ(penalty->due, 350);
    EXPECT_EQ(penalty->owed(), 350);
    // Not asked yet: the fee line is a fitness fee, refused while the test waits.
    EXPECT_TRUE(payPenalty(kTaxi, 350).startsWith(QLatin1String("Error: Some of the Receipt(s) ")));
    // Nor approved before it is paid, on any road.
    const QString owed =
        QStringLiteral("Error: The fitness test of KA01MC2101 under receipt %1 was made 40 days "
                       "after its fitness ran out and owes a late penalty of Rs 350/- not paid")
            .arg(receipt);
    EXPECT_TRUE(approveTest(kTaxi, receipt).startsWith(owed));
    EXPECT_TRUE(clsFitness::approveFromList(kTaxi, receipt, QStringLiteral("OFFICER"),
                                            rt::formatDate(rt::Clock::today()))
                    .startsWith(owed));
    // "Paid" is no answer a writer records: the counter records it.
    TestDatabase::actAs(QStringLiteral("OFFICER"), QStringLiteral("mnuComVehFitDtl"));
    EXPECT_TRUE(
        clsFitness().updateFitnessPenalty(FitnessFees::paidRemark(350), receipt).startsWith("Error: "));
    ASSERT_EQ(askPenalty(kTaxi, receipt), "success");
    ASSERT_TRUE(FitnessFees::askedPenalty(kTaxi, rt::Clock::today()).has_value());

    const auto wrongLine = [](double fee, double fine) {
        clsRegistrationFees::AccountPosting p;
        p.strVehNo = kTaxi;
        p.strRcptDt = rt::formatDate(rt::Clock::today());
        p.strUserName = QStringLiteral("CASHIER");
        p.lines.dblFees[0] = fee;
        p.lines.dblFines[0] = fine;
        TestDatabase::openCounters(p.strUserName);
        return clsRegistrationFees().updateAccount(p);
    };
    const QString takesPenalty =
        QStringLiteral(
            "Error: The fitness test of KA01MC2101 under receipt %1 waits for its late penalty of Rs "
            "350/-, which its approval recorded as not paid: the receipt's one FITNESS FEE line takes "
            "that penalty (no fee, a fine of Rs 350/-), and no fitness fee is taken while it is unpaid. "
            "Nothing was saved.")
            .arg(receipt);
    for (const auto &[fee, fine] : {std::pair{600.0, 350.0}, {0.0, 50.0}, {0.0, 400.0}}) {
        const QString everyRow = TestDatabase::everyRow();
        EXPECT_EQ(wrongLine(fee, fine), takesPenalty) << fee << " " << fine;
        EXPECT_TRUE(TestDatabase::everyRow() == everyRow);
    }

    // Taken, then cancelled while the test waits: owed again.
    const QString first = payPenalty(kTaxi, 350);
    ASSERT_FALSE(first.startsWith(QLatin1String("Error"))) << first.toStdString();
    EXPECT_FALSE(FitnessFees::askedPenalty(kTaxi, rt::Clock::today()).has_value());
    EXPECT_EQ(FitnessFees::latePenalty(kTaxi, receipt)->owed(), 0);
    EXPECT_EQ(
        database->scalar("SELECT PENALTY_REMARK FROM VERIFY_DTLS WHERE RCPT_NO = ?", {receipt}).toString(),
        "Paid Penalty Rs 350/- ");
    // The officer's answer on the screen he opened before the counter took
    // it records nothing: the penalty stays paid, the test can be decided.
    TestDatabase::actAs(QStringLiteral("OFFICER"), QStringLiteral("mnuComVehFitDtl"));
    EXPECT_TRUE(
        clsFitness()
            .updateFitnessPenalty(FitnessFees::notPaidRemark(350), receipt)
            .startsWith(QStringLiteral("Error: The late penalty of the fitness test under receipt %1 has "
                                       "been paid at the counter meanwhile")
                            .arg(receipt)));
    EXPECT_EQ(
        database->scalar("SELECT PENALTY_REMARK FROM VERIFY_DTLS WHERE RCPT_NO = ?", {receipt}).toString(),
        "Paid Penalty Rs 350/- ");
    TestDatabase::actAs(QStringLiteral("CASHIER"), QStringLiteral("mnuRcptCancel"));
    ASSERT_EQ(clsRegistrationFees().cancelReceipt(first, kTaxi, QStringLiteral("WRONG COUNTER"), false, false,
                                                  rt::formatDate(rt::Clock::today()),
                                                  QStringLiteral("CASHIER"), {first}),
              "success");
    EXPECT_EQ(
        database->scalar("SELECT PENALTY_REMARK FROM VERIFY_DTLS WHERE RCPT_NO = ?", {receipt}).toString(),
        "Pending Penalty of Rs 350/- Not Paid  ");
    EXPECT_EQ(FitnessFees::askedPenalty(kTaxi, rt::Clock::today())->owed(), 350);

    const QString paid = payPenalty(kTaxi, 350);
    ASSERT_FALSE(paid.startsWith(QLatin1String("Error"))) << paid.toStdString();
    // The penalty's receipt takes no test and counts as no fitness fee.
    EXPECT_EQ(FitnessFees::feesCounted(kTaxi, rt::Clock::today()), 1);
    EXPECT_EQ(clsCheck().chkPendingTransactionForRegn(kTaxi, {11}), receipt);
    TestDatabase::actAs(QStringLiteral("CLERK"), QStringLiteral("mnuComVehFitDtl"));
    EXPECT_EQ(
        clsFitness().updateFitnessInfo_Temp(passedTest(kTaxi, paid)),
        QStringLiteral("Receipt %1 paid the late penalty of the fitness test under receipt %2: it takes no "
                       "test. A test is entered against its fitness fee receipt.")
            .arg(paid, receipt));
    EXPECT_EQ(approveTest(kTaxi, receipt), "Verified");
    TestDatabase::actAs(QStringLiteral("CASHIER"), QStringLiteral("mnuRcptCancel"));
    EXPECT_EQ(clsRegistrationFees().cancelReceipt(paid, kTaxi, QStringLiteral("WRONG COUNTER"), false, false,
                                                  rt::formatDate(rt::Clock::today()),
                                                  QStringLiteral("CASHIER"), {paid}),
              QStringLiteral(
                  "The fitness test of KA01MC2101 under receipt %1 was approved on the late penalty this "
                  "receipt took, You can not Cancel this Receipt.")
                  .arg(receipt));
    EXPECT_EQ(count("SELECT SUM(FINE) FROM FITNESS_FEE WHERE F_REG_NO = ?", {kTaxi}), 350);
}

namespace {

// A late test the officer disapproved is retested under its own receipt
// while the receipt's days run: the counter names that receipt and takes no
// fee. Once they have run out, the counter takes the retest's fee, and the
// retest entered against it closes the disapproved test; the penalty a
// counter took for the first test (its line still naming it) pays the
// retest's, which reckons the same days of delay again.
TEST_F(FitnessFeesTest, ADisapprovedTestIsRetestedUnderItsReceiptThenUnderANewFee)
{
    const QString first = takeFee(kTaxi, day0());
    ASSERT_FALSE(first.startsWith(QLatin1String("Error"))) << first.toStdString();
    const QDate tested = day0().addDays(30); // ten days after the fitness ran out
    rt::Clock::setFixed(QDateTime(tested, QTime(12, 0)));
    ASSERT_EQ(enterTest(kTaxi, first, true), "success");
    ASSERT_EQ(askPenalty(kTaxi, first), "success");
    const qint64 owed = FitnessFees::latePenalty(kTaxi, first)->owed();
    ASSERT_GT(owed, 0);
    const QString penalty = payPenalty(kTaxi, double(owed));
    ASSERT_FALSE(penalty.startsWith(QLatin1String("Error"))) << penalty.toStdString();
    ASSERT_EQ(disapproveTest(kTaxi, first), "Verified");

    EXPECT_EQ(
        takeFee(kTaxi, tested),
        QStringLiteral("Error: The fitness test of %1 under receipt %2 made on %3 was disapproved: receipt "
                       "%2 takes its retest up to %4. Enter the retest against receipt %2 at "
                       "\"Fitness/Inspection\" > \"Transport - Fitness Data Entry\"; no new fitness fee "
                       "is taken.")
            .arg(kTaxi, first, rt::formatDate(tested), rt::formatDate(day0().addDays(89))));

    const QDate retested = day0().addDays(95);
    const QString second = takeFee(kTaxi, retested);
    ASSERT_FALSE(second.startsWith(QLatin1String("Error"))) << second.toStdString();
    EXPECT_FALSE(FitnessFees::askedPenalty(kTaxi, retested).has_value());
    ASSERT_EQ(enterTest(kTaxi, second, true), "success");
    EXPECT_EQ(
        database->scalar("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = 11", {first})
            .toString(),
        "R");
    EXPECT_EQ(
        database->scalar("SELECT TEST_RCPT_NO FROM FITNESS_PENALTY WHERE RECP_NO = ?", {penalty}).toString(),
        first);
    // The first fee's fine and the penalty paid the same delay.
    EXPECT_EQ(FitnessFees::latePenalty(kTaxi, second)->taken(),
              owed + count("SELECT FINE FROM FITNESS_FEE WHERE RECP_NO = ?", {first}));
}

} // namespace

// The cashier's screen priced the taxi's fitness fee as the retest that
// closes its disapproved test: no certificate, the late fee less by the
// penalty taken for the same delay. The officer approves that test from
// his list as she saves: the taxi is then fit to the test's day + 29, and a
// fee is one of its next fitness, priced 600 + 50. Whichever is saved first
// stands and the other is refused, never both: the fee saved at the
// retest's price closes the test (its approval refused), the approval saved
// first leaves the line priced before it refused, naming what changed, and
// the fee taken afresh at its new price. Two workstations, round after
// round (the approval from the list and from the officer's screen in turn),
// and both orders in sequence.
TEST_F(FitnessFeesTest, AFeePricedAsARetestIsRefusedOnceTheDisapprovedTestIsApproved)
{
    const QDate next = day0().addDays(90);
    const auto setUpRound = [this] {
        database.reset();
        database = std::make_unique<TestDatabase>(true);
        TestDatabase::openCounters(QStringLiteral("ADMIN"));
        dueWithinTheMonth();
        return disapprovedOnTheReceiptsLastDay();
    };
    const auto flag = [this](const QString &receipt) {
        return database
            ->scalar("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = 11", {receipt})
            .toString();
    };
    const auto feesOfTheDay = [this, next] {
        return database
            ->scalar("SELECT GROUP_CONCAT(FEES || '+' || FINE) FROM FITNESS_FEE WHERE F_REG_NO = ? AND "
                     "RECP_DT = ?",
                     {kTaxi, next})
            .toString();
    };
    {
        const QString first = setUpRound();
        // By hand: 400 without the certificate; the late fee of 71 days
        // since 05-Jul-2024 on 400, 50 + 200 = 250, less the 350 of the
        // penalty taken for the same delay (50 + 300 on the 600 charged): 0.
        const std::optional<FitnessFees::FeePrice> priced = FitnessFees::feePrice(kTaxi, next);
        ASSERT_TRUE(priced.has_value());
        EXPECT_EQ(QStringLiteral("%1+%2|%3").arg(priced->fee).arg(priced->fine()).arg(priced->passing),
                  "400+0|350");
        TestDatabase::actAs(QStringLiteral("OFFICER"), QStringLiteral("mnuGrntAprov"));
        ApprovalQueue::noteShownCase(first, 11);
        ASSERT_EQ(clsFitness::approveFromList(kTaxi, first, QStringLiteral("OFFICER"), rt::formatDate(next)),
                  "Verified");
        TestDatabase::openCounters(QStringLiteral("CASHIER"));
        // Approved first: fit to 11-Oct-2024, the line priced before is refused.
        clsRegistrationFees::AccountPosting stale;
        stale.strVehNo = kTaxi;
        stale.strRcptDt = rt::formatDate(next);
        stale.strUserName = QStringLiteral("CASHIER");
        stale.lines.dblFees[0] = 400;
        stale.fitnessPriced = priced;
        EXPECT_EQ(
            clsRegistrationFees().updateAccount(stale),
            "Error: The FITNESS FEE of KA01MC2101 has changed since it was priced: the fitness it is "
            "judged by runs to 11-Oct-2024 now, not to 05-Jul-2024; the certificate's fee is charged "
            "with it now, as no fee of the delay still open paid it; the late fee and penalty taken for "
            "the same delay count Rs 0/- now, not Rs 350/-. It was priced Rs 400/- and a late fee of "
            "Rs 0/-; it is Rs 600/- and a late fee of Rs 50/- now. Nothing was saved: the screen "
            "prices the line again.");
        EXPECT_EQ(feesOfTheDay(), "");
        // Priced again, it is taken.
        clsRegistrationFees::AccountPosting fresh = stale;
        fresh.fitnessPriced = FitnessFees::feePrice(kTaxi, next);
        fresh.lines.dblFees[0] = double(fresh.fitnessPriced->fee);
        fresh.lines.dblFines[0] = fresh.fitnessPriced->fine();
        EXPECT_FALSE(clsRegistrationFees().updateAccount(fresh).startsWith(QLatin1String("Error")));
        EXPECT_EQ(feesOfTheDay(), "600+50");
    }
    {
        // The fee first: the test is closed by its retest, and approved on
        // neither road, from the list or from the officer's screen.
        const QString first = setUpRound();
        clsRegistrationFees::AccountPosting fee;
        fee.strVehNo = kTaxi;
        fee.strRcptDt = rt::formatDate(next);
        fee.strUserName = QStringLiteral("CASHIER");
        fee.fitnessPriced = FitnessFees::feePrice(kTaxi, next);
        fee.lines.dblFees[0] = 400;
        EXPECT_FALSE(clsRegistrationFees().updateAccount(fee).startsWith(QLatin1String("Error")));
        TestDatabase::actAs(QStringLiteral("OFFICER"), QStringLiteral("mnuGrntAprov"));
        ApprovalQueue::noteShownCase(first, 11);
        const QString closed =
            QStringLiteral("Error: The fitness test of KA01MC2101 under receipt %1 was disapproved, and the "
                           "fitness fee of its retest was taken since under receipt A3 on 13-Sep-2024")
                .arg(first);
        EXPECT_TRUE(clsFitness::approveFromList(kTaxi, first, QStringLiteral("OFFICER"), rt::formatDate(next))
                        .startsWith(closed));
        FitnessInspection shown = clsFitness::pendingParticulars(kTaxi, first);
        shown.blnOldvehicle = true;
        EXPECT_TRUE(clsFitness()
                        .updateFitnessInfoVerify_Temp(kTaxi, first, true, QString(),
                                                      QStringLiteral("OFFICER"), shown, rt::formatDate(next))
                        .startsWith(closed));
        EXPECT_EQ(flag(first), "N");
        EXPECT_EQ(feesOfTheDay(), "400+0");
    }
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        const QString first = setUpRound();
        const QString day = next.toString(Qt::ISODate);
        gCnn.close(); // the workers are the only users of the file
        const QStringList answers =
            saveAtOnce(QStringLiteral("qv_fitnessfee_worker"), database->path(),
                       {{QStringLiteral("CASHIER"), {QStringLiteral("fee"), kTaxi, "priced", "-", day}},
                        {QStringLiteral("OFFICER"),
                         {round % 2 ? QStringLiteral("approve") : QStringLiteral("approvelist"), kTaxi, first,
                          "-", day}}});
        gCnn.open(database->connectionString(), {}, {});
        ASSERT_EQ(answers.size(), 2);
        const bool feeTaken = !answers[0].startsWith(QLatin1String("Error"));
        const bool approved = answers[1] == QLatin1String("Verified");
        EXPECT_NE(feeTaken, approved) << answers.join(" | ").toStdString();
        if (approved) {
            EXPECT_TRUE(answers[0].contains(QLatin1String("has changed since it was priced")))
                << answers[0].toStdString();
            EXPECT_EQ(flag(first), "Y");
            EXPECT_EQ(feesOfTheDay(), "");
        } else {
            EXPECT_TRUE(answers[1].contains(QLatin1String("the fitness fee of its retest was taken since")))
                << answers[1].toStdString();
            EXPECT_EQ(flag(first), "N");
            EXPECT_EQ(feesOfTheDay(), "400+0");
        }
    }
}

// One rule prices a delay's penalty for the counter and the approval: a
// government vehicle (its ownership charged no late fine) pays the fixed 50
// alone, any other owner 50 and the late fee. The taxi's fitness ran out 10
// days before; the fee taken at the counter's price leaves nothing owed at
// the approval (by hand: 50 due and paid; 350 = 50 + 300 due and paid), nor
// as the upgrade's reading of waiting tests reckons it, and the test is
// approved.
TEST_F(FitnessFeesTest, TheCounterAndTheApprovalPriceTheDelayOfEveryOwnershipAlike)
{
    const struct
    {
        int ownerCd;
        double fine; // at the counter, and due at the approval
    } owners[] = {{5, 50}, {1, 350}};
    for (const auto &o : owners) {
        SCOPED_TRACE(o.ownerCd);
        forgetFitnessFees();
        database->exec("UPDATE OWNER SET OWNER_CD = ?, FIT_DT = ? WHERE REGN_NO = ?",
                       {o.ownerCd, day0().addDays(-10), kTaxi});
        const std::optional<FitnessFees::FeePrice> price = FitnessFees::feePrice(kTaxi, day0());
        ASSERT_TRUE(price);
        EXPECT_EQ(price->fee, 600);
        EXPECT_EQ(price->fine(), o.fine);
        clsRegistrationFees::AccountPosting fee;
        fee.strVehNo = kTaxi;
        fee.strRcptDt = rt::formatDate(day0());
        fee.strUserName = QStringLiteral("CASHIER");
        fee.lines.dblFees[0] = double(price->fee);
        fee.lines.dblFines[0] = price->fine();
        fee.fitnessPriced = price;
        TestDatabase::openCounters(fee.strUserName);
        const QString receipt = clsRegistrationFees().updateAccount(fee);
        ASSERT_FALSE(receipt.startsWith(QLatin1String("Error"))) << receipt.toStdString();
        ASSERT_EQ(enterTest(kTaxi, receipt, true), "success");
        const std::optional<FitnessFees::LatePenalty> penalty = FitnessFees::latePenalty(kTaxi, receipt);
        ASSERT_TRUE(penalty);
        EXPECT_EQ(penalty->delay, 10);
        EXPECT_EQ(penalty->due, qint64(o.fine));
        EXPECT_EQ(penalty->owed(), 0);
        bool read = false;
        for (const FitnessPenalty::Waiting &w : FitnessPenalty::waiting(gCnn)) {
            if (w.test.receipt == receipt && w.assessment) {
                read = true;
                EXPECT_EQ(w.assessment->due, qint64(o.fine));
                EXPECT_EQ(w.assessment->pending(), 0);
            }
        }
        EXPECT_TRUE(read);
        EXPECT_EQ(approveTest(kTaxi, receipt), "Verified");
    }
}

// A fitness fee paid late at another office with its late fee (10-Jun-2024,
// 600 and 350, the validity having run out on 31-May-2024), recorded here:
// its fine pays the delay of the test under it, as a fine taken here does
// (by hand: 15 days to the test of 15-Jun, 350 due, 350 paid, 0 owed). The
// same fee recorded without its fine owes the 350. Its test failed and its
// days run out, the fee taken here for the same delay is less by the 350.
TEST_F(FitnessFeesTest, TheLateFeePaidAtAnotherOfficePaysTheDelayOfItsTest)
{
    for (const bool failed : {false, true}) {
        for (const double fine : {350.0, 0.0}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(failed).arg(fine).toStdString());
            forgetFitnessFees();
            database->exec("UPDATE OWNER SET FIT_DT = ? WHERE REGN_NO = ?", {QDate(2024, 5, 31), kTaxi});
            clsRegistrationFees::ManualPosting posting;
            posting.strVehNo = kTaxi;
            posting.strOthOffRcptNo = QStringLiteral("MYS/77");
            posting.strOthOffRcptDt = QStringLiteral("10-Jun-2024");
            posting.strOthOffname = QStringLiteral("RTO MYSURU");
            posting.strUserName = QStringLiteral("CASH1");
            posting.strOpDate = rt::formatDate(day0());
            posting.lines.dblFees[0] = 600;
            posting.lines.dblFines[0] = fine;
            TestDatabase::openCounters(QStringLiteral("CASH1"), {QStringLiteral("mnuFee2")});
            ASSERT_EQ(clsRegistrationFees().updateManualAccount(posting), "success");
            ASSERT_EQ(enterTest(kTaxi, QStringLiteral("MYS 77"), !failed), "success");
            if (failed) {
                const std::optional<FitnessFees::FeePrice> price =
                    FitnessFees::feePrice(kTaxi, QDate(2024, 9, 15));
                ASSERT_TRUE(price);
                EXPECT_EQ(price->passing, qint64(fine));
                continue;
            }
            const std::optional<FitnessFees::LatePenalty> penalty =
                FitnessFees::latePenalty(kTaxi, QStringLiteral("MYS 77"));
            ASSERT_TRUE(penalty);
            EXPECT_EQ(penalty->delay, 15);
            EXPECT_EQ(penalty->due, 350);
            EXPECT_EQ(penalty->paid(), qint64(fine));
            EXPECT_EQ(penalty->owed(), 350 - qint64(fine));
        }
    }
}
