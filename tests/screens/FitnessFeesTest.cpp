// A fitness fee reaches the test that uses it, on the demo office, through
// the screens of its desks: each fitness head the two fee counters offer, for
// a new transport vehicle, a registered taxi due, one lapsed and one after a
// failed test, priced against hand figures, then its test entered and
// approved and the vehicle's next fee; a test left waiting past its
// receipt's 90 days; a backlog test to its certificate.
#include "FitnessDesks.h"

#include "register/vehicle/clsCheck.h"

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
        TaxiCase{"after a failed test whose receipt is past its 90 days: no certificate again", true, 90,
                 false, "400", "250", 700, 90 + 29, "600", "50", 700}));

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

// A test entered against a fee receipt and left waiting past the receipt's
// 90th day can no longer be decided: the officer's list holds it and says
// what the office does next; the taxi's next fee and its change of address
// are taken; the test entered against the new receipt closes the old one,
// whose fee stays booked, and is approved.
TEST_F(FitnessFeesTest, ATestLeftWaitingPastItsReceiptsDaysBlocksNothing)
{
    openTheOffice();
    const FeeTaken first = takeFitnessFee("KA01MC", "2101");
    ASSERT_FALSE(first.receipt.isEmpty()) << first.told.join('|').toStdString();
    EXPECT_TRUE(
        enterTest(first.receipt, true).contains(QStringLiteral("Fitness test results have been stored.")));

    openTheOfficeOn(made.addDays(90));
    const QString undecidable =
        QStringLiteral(
            "Receipt is 90 days old - cannot proceed\n\nThe fitness test of KA01MC2101 entered against "
            "receipt %1 of %2 can no longer be decided: the receipt took its test up to %3. The vehicle "
            "pays a new fitness fee at \"Fee - Registered Vehicles\" and its test is entered again "
            "against that receipt, which closes this one; the fee of receipt %1 stays booked.")
            .arg(first.receipt, rt::formatDate(made), rt::formatDate(made.addDays(89)));
    EXPECT_TRUE(approveTest(first.receipt).contains(undecidable));
    // Nor is a test entered against it any more: the clerk is told what comes next.
    EXPECT_TRUE(
        enterTest(first.receipt, true)
            .contains(QStringLiteral("Receipt is 90 days old - cannot proceed\n\nReceipt %1 of %2 took its "
                                     "fitness test up to %3. The vehicle pays a new fitness fee at \"Fee - "
                                     "Registered Vehicles\" and its test is entered against that receipt.")
                          .arg(first.receipt, rt::formatDate(made), rt::formatDate(made.addDays(89)))));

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
        value("SELECT VERIFIED_FLAG || ' ' || VERIFIED_BY || ' ' || REASON_VERIFY FROM VERIFY_DTLS WHERE "
              "RCPT_NO = ? AND PUR_CD = 11",
              {first.receipt})
            .toString(),
        QStringLiteral("R CLERK Receipt 90 days old, not decided: tested again under receipt ") +
            next.receipt);
    EXPECT_EQ(number("SELECT COUNT(*) FROM FITNESS_FEE WHERE RECP_NO = ?", {first.receipt}), 1);
    EXPECT_TRUE(
        approveTest(next.receipt).contains(QStringLiteral("Fitness test results have been verified.")));
    EXPECT_EQ(validity(), made.addDays(90 + 29));
}
