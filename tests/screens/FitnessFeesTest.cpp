// A fitness fee reaches the test that uses it, on the demo office, through
// the screens of its desks: each fitness head the two fee counters offer, for
// a new transport vehicle, a registered taxi due, one lapsed and one after a
// failed test, priced against hand figures, then its test entered and
// approved and the vehicle's next fee; a test left waiting past its
// receipt's 90 days; a backlog test to its certificate.
#include "FitnessDesks.h"

#include "register/fees/FitnessFees.h"
#include "register/vehicle/clsCheck.h"
#include "reports/DateWiseReport.h"

namespace {

// The registered taxi KA01MC2101 (motor cab, LMV: fee 400, certificate 200;
// its fitness valid up to 20 days after the demo's day; a late fitness test
// pays 50 and half the fee).
struct TaxiCase
{
    const char *what;
    bool failedBefore; // its test failed under a first fee taken on the demo's day
    int day;           // the day of the fee, in days after the demo's day
    bool retest;       // the fee is refused: the first fee's receipt takes the retest
    const char *fee, *fine;
    qint64 total;
    int validUpto; // the validity the approval gives, in days after the demo's day
    const char *nextFee, *nextFine;
    qint64 nextTotal;
};

void PrintTo(const TaxiCase &c, std::ostream *os)
{
    *os << c.what;
}

} // namespace

class FitnessFeesTest : public FitnessDesks
{
protected:
    QDate validity() const { return value("SELECT FIT_DT FROM OWNER WHERE REGN_NO = 'KA01MC2101'").toDate(); }
    static qint64 flag(const QString &receipt)
    {
        return number("SELECT COUNT(*) FROM FITNESS_FEE WHERE RECP_NO = ? AND FLAG = 1", {receipt});
    }
};

class TaxiFitnessFeeTest : public FitnessFeesTest, public ::testing::WithParamInterface<TaxiCase>
{
};

// "Fee - Registered Vehicles" offers the fitness fee (FITNESS FEE, 000) alone:
// the fitness purpose (FITNESS, 011) the demo's fee list names for it too is
// a new vehicle's fee, which no test of a registered vehicle uses.
TEST_P(TaxiFitnessFeeTest, TheFeeIsPricedUsedByItsTestAndTheNextFeeFollows)
{
    const TaxiCase &c = GetParam();
    openTheOffice();
    QString first;
    if (c.failedBefore) {
        const FeeTaken failed = takeFitnessFee("KA01MC", "2101");
        first = failed.receipt;
        ASSERT_FALSE(first.isEmpty()) << failed.told.join('|').toStdString();
        EXPECT_TRUE(
            enterTest(first, false).contains(QStringLiteral("Fitness test results have been stored.")));
        EXPECT_EQ(flag(first), 1);
    }
    if (c.day > 0)
        openTheOfficeOn(made.addDays(c.day));

    const FeeTaken fee = takeFitnessFee("KA01MC", "2101");
    EXPECT_EQ(fee.heads, QStringList{"000"});
    QString receipt = fee.receipt;
    if (c.retest) {
        // Nothing is taken: the cashier is told which receipt takes the retest.
        EXPECT_TRUE(receipt.isEmpty());
        EXPECT_TRUE(fee.told.contains(
            QStringLiteral(
                "The fitness test of KA01MC2101 under receipt %1 failed on %2: receipt %1 takes its "
                "retest up to %3. Enter the retest against receipt %1 at \"Fitness/Inspection\" > "
                "\"Transport - Fitness Data Entry\"; no new fitness fee is taken.")
                .arg(first, rt::formatDate(made), rt::formatDate(made.addDays(89)))))
            << fee.told.join('|').toStdString();
        receipt = first;
    } else {
        ASSERT_FALSE(receipt.isEmpty()) << fee.told.join('|').toStdString();
        EXPECT_EQ(fee.fee, QLatin1String(c.fee));
        EXPECT_EQ(fee.fine, QLatin1String(c.fine));
        EXPECT_EQ(fee.total, c.total);
        EXPECT_EQ(number("SELECT SUM(FEES + FINE) FROM FITNESS_FEE WHERE RECP_NO = ?", {receipt}) +
                      number("SELECT SUM(FEES + FINE) FROM ACCOUNT WHERE RECP_NO = ?", {receipt}),
                  c.total);
    }

    // The clerk enters its test against the receipt, the officer approves it.
    EXPECT_TRUE(enterTest(receipt, true).contains(QStringLiteral("Fitness test results have been stored.")));
    EXPECT_EQ(flag(receipt), 1);
    const QStringList approval = approveTest(receipt);
    EXPECT_TRUE(approval.contains(QStringLiteral("Fitness test results have been verified.")))
        << approval.join('|').toStdString();
    EXPECT_EQ(validity(), made.addDays(c.validUpto));
    EXPECT_EQ(clsCheck().chkPendingTransactionForRegn(QStringLiteral("KA01MC2101")), QString());

    // Its next fee, the same day.
    const FeeTaken next = takeFitnessFee("KA01MC", "2101");
    ASSERT_FALSE(next.receipt.isEmpty()) << next.told.join('|').toStdString();
    EXPECT_EQ(next.fee, QLatin1String(c.nextFee));
    EXPECT_EQ(next.fine, QLatin1String(c.nextFine));
    EXPECT_EQ(next.total, c.nextTotal);
}

// Hand figures: fee 400, certificate 200, service 50; the late fee 50 once the
// fitness ends within 30 days, and 50 more plus half the fee once it has ended.
INSTANTIATE_TEST_SUITE_P(
    BothCountersEveryHead, TaxiFitnessFeeTest,
    ::testing::Values(
        TaxiCase{"due within the month", false, 0, false, "600", "50", 700, 20 + 29, "600", "0", 650},
        TaxiCase{"lapsed forty days", false, 60, false, "600", "350", 1000, 60 + 29, "600", "50", 700},
        TaxiCase{"after a failed test, whose receipt takes the retest", true, 0, true, "", "", 0, 20 + 29,
                 "600", "0", 650},
        // The late fee of 250 less the 50 the first fee took for the same delay.
        TaxiCase{"after a failed test whose receipt is past its 90 days: no certificate again", true, 90,
                 false, "400", "200", 650, 90 + 29, "600", "50", 700}));

// "Fee - New Vehicle" offers its fitness head (FITNESS, 011) to a new transport
// vehicle whose passed test waits for it, priced as the fitness fee of its
// category with the certificate; the test is approved with the fees and uses
// the fee, so nothing of it waits for an entry or a decision. A registered
// taxi's chassis is refused there, so none of its fitness heads is offered.
TEST_F(FitnessFeesTest, TheNewVehicleCounterTakesAFitnessFeeItsInspectionUses)
{
    openTheOffice();
    inspectNewTaxi(QStringLiteral("MA3CAB005201"));
    const FeeTaken fees = takeNewVehicleFees(QStringLiteral("MA3CAB005201"), true);
    ASSERT_FALSE(fees.receipt.isEmpty()) << fees.told.join('|').toStdString();
    EXPECT_EQ(fees.heads, QStringList{"011"});
    EXPECT_EQ(fees.fee, "600");
    EXPECT_EQ(fees.fine, "00");
    EXPECT_EQ(fees.total, 600 + 150 + 600 + 50); // registration, showroom inspection, fitness, service
    const QString vehicle =
        value("SELECT A_REG_NO FROM ACCOUNT WHERE RECP_NO = ? AND PUR_CD = 11", {fees.receipt}).toString();
    EXPECT_EQ(
        number("SELECT COUNT(*) FROM ACCOUNT WHERE RECP_NO = ? AND PUR_CD = 11 AND FLAG = 1", {fees.receipt}),
        1);
    EXPECT_EQ(clsCheck().chkPendingTransactionForRegn(vehicle, {11}), QString());
    // No entry waits for the clerk, no decision for the officer.
    EXPECT_TRUE(
        enterTest(fees.receipt, true).contains(QStringLiteral("Transaction has already been verified.")));
    EXPECT_TRUE(approveTest(fees.receipt).join('|').contains(QStringLiteral("already decided")));

    // Disposed of before the registration is approved, the fitness fee goes
    // with the registration; the inspection waits again for the taxi's fees.
    const Disposal disposal = disposeOf(fees.receipt, QStringLiteral("APPLICANT WITHDREW"));
    EXPECT_EQ(disposal.disposable, (QList<int>{11, 19}));
    EXPECT_TRUE(disposal.told.contains(
        QStringLiteral("Successfully Disposed Off / Rejected the Selected Transactions")))
        << disposal.told.join('|').toStdString();
    EXPECT_EQ(
        number("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = ? AND VERIFIED_FLAG = 'R' AND PUR_CD IN "
               "(11, 19)",
               {fees.receipt}),
        2);
    EXPECT_EQ(number("SELECT COUNT(*) FROM TEMP_APROVE_FITNESS WHERE F_CHASI_NO = 'MA3CAB005201' AND "
                     "FEE_RCPT_NO = F_REG_NO"),
              1);

    const FeeTaken registered = takeNewVehicleFees(QStringLiteral("MA3DEMO2101"), false);
    EXPECT_TRUE(registered.heads.isEmpty());
    EXPECT_TRUE(registered.told.value(0).startsWith(QStringLiteral("Duplicate chassis number !!")))
        << registered.told.join('|').toStdString();
}

// The taxi's fee of the demo's day (600 and the late fee 50 of a fitness
// ending within the month); its test entered on the receipt's last day, 69
// days after its fitness ran out, is decided the next day from the officer's
// screen. Its late penalty (50 and half the fee: 350, of which the fee's
// late fee paid 50) is asked there and recorded not paid, whatever the
// officer answers; the cashier takes it on the taxi's FITNESS FEE line
// (nothing else while it is unpaid), and the officer then approves the test.
TEST_F(FitnessFeesTest, ATestEnteredOnItsReceiptsLastDayIsDecidedOnceItsPenaltyIsPaid)
{
    openTheOffice();
    const FeeTaken fee = takeFitnessFee("KA01MC", "2101");
    ASSERT_FALSE(fee.receipt.isEmpty()) << fee.told.join('|').toStdString();
    ASSERT_EQ(fee.total, 700);
    openTheOfficeOn(made.addDays(89));
    ASSERT_TRUE(enterTest(fee.receipt, true, {}, nullptr, made.addDays(89))
                    .contains(QStringLiteral("Fitness test results have been stored.")));

    openTheOfficeOn(made.addDays(90));
    const QString notPaid = QStringLiteral("Pending Penalty of Rs 300/- Not Paid  ");
    for (const bool answerPaid : {true, false}) {
        SCOPED_TRACE(answerPaid ? "answered paid" : "answered not paid");
        PenaltyAsked asked;
        const QStringList told = approveTest(fee.receipt, answerPaid, &asked);
        EXPECT_EQ(asked.pending, "300");
        EXPECT_EQ(
            asked.account,
            QStringLiteral("Previous Fitness Validity: %1\r\nInspected on: %2\r\nFee Paid on: %3\r\nYou "
                           "Have to pay the Penalty Amount Rs 350/- for 69 delay days.\r\nBut you paid "
                           "Rs.50/- only.")
                .arg(rt::formatDate(made.addDays(20)), rt::formatDate(made.addDays(89)),
                     rt::formatDate(made)));
        EXPECT_TRUE(
            told.join('|').contains(QStringLiteral("Nothing was decided. The cashier takes it at "
                                                   "\"Fee - Registered Vehicles\" (the line FITNESS FEE "
                                                   "of KA01MC2101)")))
            << told.join('|').toStdString();
        EXPECT_EQ(value("SELECT COALESCE(VERIFIED_FLAG, '') || '|' || PENALTY_REMARK FROM VERIFY_DTLS WHERE "
                        "RCPT_NO = ? AND PUR_CD = 11",
                        {fee.receipt})
                      .toString(),
                  "|" + notPaid);
    }

    // The taxi's fitness fee line takes the penalty alone.
    const FeeTaken penalty = takeFitnessFee("KA01MC", "2101");
    ASSERT_FALSE(penalty.receipt.isEmpty()) << penalty.told.join('|').toStdString();
    EXPECT_EQ(penalty.fee, "0");
    EXPECT_EQ(penalty.fine, "300");
    EXPECT_EQ(penalty.total, 300 + 50);
    EXPECT_TRUE(penalty.told.contains(
        QStringLiteral(
            "The fitness test of KA01MC2101 under receipt %1 waits for its late penalty of Rs 300/- (Rs "
            "350/- for 69 "
            "delay days, Rs 50/- paid), which its approval recorded as not paid. This line takes that "
            "penalty, and "
            "no fitness fee is taken while it is unpaid; the officer decides the test once it is paid.")
            .arg(fee.receipt)))
        << penalty.told.join('|').toStdString();
    EXPECT_EQ(value("SELECT FEES || '|' || FINE || '|' || FLAG FROM FITNESS_FEE WHERE RECP_NO = ?",
                    {penalty.receipt})
                  .toString(),
              "0|300|1");
    EXPECT_EQ(value("SELECT PENALTY_REMARK FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = 11", {fee.receipt})
                  .toString(),
              "Paid Penalty Rs 300/- ");

    // Paid: no question; the test is decided.
    PenaltyAsked asked;
    const QStringList approval = approveTest(fee.receipt, true, &asked);
    EXPECT_TRUE(asked.pending.isEmpty());
    EXPECT_TRUE(approval.contains(QStringLiteral("Fitness test results have been verified.")))
        << approval.join('|').toStdString();
    EXPECT_EQ(
        value("SELECT VERIFIED_FLAG || ' ' || VERIFIED_BY FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = "
              "11",
              {fee.receipt})
            .toString(),
        "Y OFFICER");
    EXPECT_EQ(number("SELECT COUNT(*) FROM FITNESS_INFO WHERE FEE_RCPT_NO = ?", {fee.receipt}), 1);
    // The day's money holds the penalty once, with the fees it came with.
    EXPECT_EQ(number("SELECT SUM(FEES + FINE) FROM FITNESS_FEE WHERE F_REG_NO = 'KA01MC2101'"),
              600 + 50 + 300);
}

// A test against a fee receipt not entered within the receipt's days (the
// waiting test recorded later, as an earlier version of the office stored
// it) and left undecided past the receipt's 90th day holds nothing back: the
// officer may still decide it, the taxi's next fee and its change of address
// are taken, and the test entered against the new receipt closes the old one.
// The program closes it, naming no decider, and the date-wise report counts
// no decision of the clerk who entered the new test; the old fee stays booked.
TEST_F(FitnessFeesTest, ATestLeftWaitingPastItsReceiptsDaysIsClosedByTheProgram)
{
    openTheOffice();
    const FeeTaken first = takeFitnessFee("KA01MC", "2101");
    ASSERT_FALSE(first.receipt.isEmpty()) << first.told.join('|').toStdString();
    EXPECT_TRUE(
        enterTest(first.receipt, true).contains(QStringLiteral("Fitness test results have been stored.")));
    gCnn.execute(QStringLiteral("UPDATE TEMP_APROVE_FITNESS SET FIT_CHK_DT = ? WHERE FEE_RCPT_NO = ?"),
                 {made.addDays(90), first.receipt});

    openTheOfficeOn(made.addDays(90));
    // Entered in time, it is corrected still; a new entry against it is not taken.
    const FeeTaken next = takeFitnessFee("KA01MC", "2101");
    ASSERT_FALSE(next.receipt.isEmpty()) << next.told.join('|').toStdString();
    qint64 shownTotal = 0;
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    const QString address = payForVehicle(
        QStringLiteral("KA01MC"), QStringLiteral("2101"),
        [](frmFee2 &fee) { ASSERT_TRUE(pick(fee.cboFee1[0], QStringLiteral("CHANGE OF ADDRESS"))); },
        shownTotal);
    EXPECT_FALSE(address.isEmpty()) << shown().toStdString();
    logOff();

    EXPECT_TRUE(
        enterTest(next.receipt, true).contains(QStringLiteral("Fitness test results have been stored.")));
    EXPECT_EQ(
        value("SELECT VERIFIED_FLAG || '|' || COALESCE(VERIFIED_BY, '') || '|' || VERIFIED_ON || '|' || "
              "REASON_VERIFY FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = 11",
              {first.receipt})
            .toString(),
        QStringLiteral("R||%1|Receipt 90 days old, not decided: closed by the program when the test under "
                       "receipt %2 was entered")
            .arg(made.addDays(90).toString(Qt::ISODate), next.receipt));
    EXPECT_EQ(number("SELECT COUNT(*) FROM FITNESS_FEE WHERE RECP_NO = ?", {first.receipt}), 1);
    for (const DateWiseReport::Line &line :
         DateWiseReport::run(11, rt::formatDate(made), rt::formatDate(made.addDays(90))))
        EXPECT_NE(line.userId, QStringLiteral("CLERK"));
    // Tested 70 days late, the new test's penalty was the late fee its fee took.
    EXPECT_TRUE(
        approveTest(next.receipt).contains(QStringLiteral("Fitness test results have been verified.")));
    EXPECT_EQ(validity(), made.addDays(90 + 29));
}

// A passed test entered in time and left undecided past its receipt's 90th
// day waits for the officer's decision: the counter takes no new fitness fee
// (the owner would pay again), naming the screen that decides the test; once
// the officer approves it, the fee of the taxi's next fitness is taken.
TEST_F(FitnessFeesTest, ATestEnteredInTimeWaitsForItsDecisionAndNoNewFeeIsTaken)
{
    openTheOffice();
    const FeeTaken first = takeFitnessFee("KA01MC", "2101");
    ASSERT_FALSE(first.receipt.isEmpty()) << first.told.join('|').toStdString();
    ASSERT_TRUE(
        enterTest(first.receipt, true).contains(QStringLiteral("Fitness test results have been stored.")));

    openTheOfficeOn(made.addDays(90));
    const FeeTaken again = takeFitnessFee("KA01MC", "2101");
    EXPECT_TRUE(again.told.contains(
        QStringLiteral(
            "The fitness test of KA01MC2101 under receipt %1 was entered in time and waits for its "
            "decision at \"Approval\" > \"Registration/Tax/Fitness\": no new fitness fee is taken "
            "while it waits.")
            .arg(first.receipt)))
        << again.told.join('|').toStdString();
    EXPECT_EQ(number("SELECT COUNT(*) FROM FITNESS_FEE WHERE F_REG_NO = 'KA01MC2101'"), 1);

    EXPECT_TRUE(
        approveTest(first.receipt).contains(QStringLiteral("Fitness test results have been verified.")));
    const FeeTaken afterApproval = takeFitnessFee("KA01MC", "2101");
    EXPECT_FALSE(afterApproval.told.join('|').contains(QStringLiteral("waits for its decision")))
        << afterApproval.told.join('|').toStdString();
    EXPECT_EQ(number("SELECT COUNT(*) FROM FITNESS_FEE WHERE F_REG_NO = 'KA01MC2101'"), 2);
}

// A passed test entered in time (ten days after its fee) and still waiting
// is not entered again under its receipt with a test day after the
// receipt's last test day: the refusal comes before the save's question,
// keeps the date typed and names the roads on (the officer decides the test
// as entered; a new test takes a new fee). The officer then decides it as
// entered.
TEST_F(FitnessFeesTest, AWaitingTestIsNotCorrectedToADayPastItsReceiptsDays)
{
    openTheOffice();
    const FeeTaken fee = takeFitnessFee("KA01MC", "2101");
    ASSERT_FALSE(fee.receipt.isEmpty()) << fee.told.join('|').toStdString();
    openTheOfficeOn(made.addDays(10));
    ASSERT_TRUE(enterTest(fee.receipt, true, {}, nullptr, made.addDays(10))
                    .contains(QStringLiteral("Fitness test results have been stored.")));

    const QDate late = made.addDays(FitnessFees::kTestDays);
    openTheOfficeOn(late);
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    messages.clear();
    QString kept;
    work(QStringLiteral("mnuComVehFitDtl"), [&](QWidget *screen) {
        type(screen, "txtRcptNo", fee.receipt);
        typeDate(screen, "txtFitDate", late);
        pick(screen, "cboOfficer", "001: S KUMAR");
        type(screen, "txtFitnessTestTime", "11:00 AM");
        pick(screen, "cboResult", "PASS");
        click(screen, "cmdSave");
        kept = child<QLineEdit>(screen, "txtFitDate")->text();
    });
    const QStringList told = messages.texts();
    logOff();
    EXPECT_EQ(
        told.join('|').toStdString(),
        QStringLiteral("Receipt %1 of %2 took its fitness test up to %3: the test waiting under it is not "
                       "entered again with a test on %4. The officer decides the test as it was entered, "
                       "at \"Approval\" > \"Registration/Tax/Fitness\"; a new test is entered against "
                       "a new fitness fee taken at \"Fee - Registered Vehicles\". Nothing was saved.")
            .arg(fee.receipt, rt::formatDate(made), rt::formatDate(late.addDays(-1)), rt::formatDate(late))
            .toStdString());
    EXPECT_EQ(kept, rt::formatDate(late));
    EXPECT_EQ(
        value("SELECT FIT_CHK_DT FROM TEMP_APROVE_FITNESS WHERE FEE_RCPT_NO = ?", {fee.receipt}).toDate(),
        made.addDays(10));

    EXPECT_TRUE(
        approveTest(fee.receipt).contains(QStringLiteral("Fitness test results have been verified.")));
    EXPECT_EQ(value("SELECT FIT_CHK_DT FROM FITNESS_INFO WHERE FEE_RCPT_NO = ?", {fee.receipt}).toDate(),
              made.addDays(10));
}

// A failed test stays in the vehicle's fitness history when a retest under
// the same receipt, or a test under a new receipt, takes its place; a new
// receipt's test starts empty of the old receipt's result, remarks, check
// items and officer.
TEST_F(FitnessFeesTest, AFailedTestStaysInTheHistoryAndANewReceiptsTestStartsEmpty)
{
    openTheOffice();
    const FeeTaken first = takeFitnessFee("KA01MC", "2101");
    ASSERT_FALSE(first.receipt.isEmpty()) << first.told.join('|').toStdString();
    ASSERT_TRUE(enterTest(first.receipt, false, QStringLiteral("HEADLAMP FAULT"))
                    .contains(QStringLiteral("Fitness test results have been stored.")));

    openTheOfficeOn(made.addDays(90));
    const FeeTaken second = takeFitnessFee("KA01MC", "2101");
    ASSERT_FALSE(second.receipt.isEmpty()) << second.told.join('|').toStdString();
    ShownTest shownFirst;
    ASSERT_TRUE(enterTest(second.receipt, false, QStringLiteral("BRAKE FAULT"), &shownFirst)
                    .contains(QStringLiteral("Fitness test results have been stored.")));
    EXPECT_EQ(shownFirst.result, QString());
    EXPECT_EQ(shownFirst.remarks, QString());
    EXPECT_EQ(shownFirst.officer, QString());
    EXPECT_EQ(shownFirst.ticked, 0);

    // The retest under the same receipt is shown the failure it follows.
    ShownTest retest;
    ASSERT_TRUE(enterTest(second.receipt, true, QStringLiteral("RETESTED"), &retest)
                    .contains(QStringLiteral("Fitness test results have been stored.")));
    EXPECT_EQ(retest.result, "FAIL");
    EXPECT_EQ(retest.remarks, "BRAKE FAULT");
    EXPECT_TRUE(
        approveTest(second.receipt).contains(QStringLiteral("Fitness test results have been verified.")));

    EXPECT_EQ(
        value("SELECT GROUP_CONCAT(FEE_RCPT_NO || ' ' || FIT_RESULT || ' ' || REMARK, '|') FROM (SELECT * "
              "FROM FITNESS_PAST WHERE F_REG_NO = 'KA01MC2101' AND FIT_RESULT = 'F' ORDER BY "
              "FIT_CHK_DT)")
            .toString(),
        QStringLiteral("%1 F HEADLAMP FAULT|%2 F BRAKE FAULT").arg(first.receipt, second.receipt));
    EXPECT_EQ(value("SELECT FIT_RESULT || ' ' || REMARK FROM FITNESS_INFO WHERE F_REG_NO = 'KA01MC2101'")
                  .toString(),
              "P RETESTED");
}

// A vehicle fit for more than 90 days more is not due: the counter names the
// validity it judged, the one its screen shows, also for a vehicle with no
// fitness record of this office (the goods carrier KA01TX2003, fit for a
// year), and takes nothing.
TEST_F(FitnessFeesTest, TheNotDueMessageNamesTheValidityItJudged)
{
    openTheOffice();
    ASSERT_EQ(number("SELECT COUNT(*) FROM FITNESS_INFO WHERE F_REG_NO = 'KA01TX2003'"), 0);
    const QDate validity = value("SELECT FIT_DT FROM OWNER WHERE REGN_NO = 'KA01TX2003'").toDate();
    ASSERT_GT(made.daysTo(validity), 90);
    const FeeTaken fee = takeFitnessFee("KA01TX", "2003");
    EXPECT_TRUE(fee.receipt.isEmpty());
    EXPECT_TRUE(
        fee.told.contains(QStringLiteral("Vehicle have Fitness upto %1, Vehicle is not due for Fitness.")
                              .arg(rt::formatDate(validity))))
        << fee.told.join('|').toStdString();
}
