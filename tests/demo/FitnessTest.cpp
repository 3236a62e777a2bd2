// "Fitness": the clerk enters a backlog inspection of KA01  2001, which
// waits under its number in "Approval" > "Registration Backlog" until the
// officer decides it; the test of receipt FT2002, made ten days after the
// fitness ran out, is approved once the cashier has taken the late penalty
// the officer's penalty dialog asked;
// the taxi KA01MC2101 pays its fitness fee, its test is entered against the
// receipt, approved, and its certificate printed.
#include "FitnessDesks.h"

#include "fees/forms/frmFee2.h"
#include "fitness/clsFitness.h"
#include "register/fees/FitnessFees.h"
#include "register/queue/ApprovalQueue.h"
#include "register/vehicle/TransactionAllowed.h"
#include "register/vehicle/clsCheck.h"

#include <QLabel>

namespace {

// The two hands on the inspection screen.
struct Inspection : DemoRoad
{
    // The inspector's: who tested the vehicle and when, passed, and saved.
    static void passAndSave(QWidget *screen, const char *time)
    {
        pick(screen, "cboOfficer", "001: S KUMAR");
        type(screen, "txtFitnessTestTime", QLatin1String(time));
        pick(screen, "cboResult", "PASS");
        click(screen, "cmdSave");
    }
    // The officer's: approved, and saved.
    static void approve(QWidget *screen)
    {
        click(screen, "optVerified");
        click(screen, "cmdSave");
    }
};

using FitnessRoad = FitnessDesks;

} // namespace

TEST_F(DemoRoad, ABacklogInspectionIsEnteredByTheClerkAndDecidedByTheOfficer)
{
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    messages.answer(ui::Answer::Yes);
    EXPECT_EQ(work(QStringLiteral("mnuFitBacklog"),
                   [this](QWidget *screen) {
                       type(screen, "txtRegNoPrefix", "KA01");
                       type(screen, "txtRegNo", "2001");
                       // A transport vehicle's test is dated by the fitness
                       // date, which the screen offers as today (shown as every date);
                       // the backlog asks the day of the test besides.
                       EXPECT_EQ(child<QLineEdit>(screen, "txtFitDate")->text(), rt::formatDate(made));
                       type(screen, "txtFitnessTestDt", rt::formatDate(made));
                       Inspection::passAndSave(screen, "10:00 AM");
                   }),
              QStringList{"frmFitCommercial"});
    EXPECT_TRUE(shown().contains(QStringLiteral("Fitness test results have been stored.")))
        << shown().toStdString();
    EXPECT_EQ(value("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = 'KA01  2001' AND VERIFIED_FLAG IS NULL")
                  .toInt(),
              1);
    logOff();

    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    messages.clear();
    messages.answer(ui::Answer::Yes);
    EXPECT_EQ(work(QStringLiteral("mnuGrntAprovBacklog"),
                   {[](QWidget *list) {
                        click(list, "cmdRefresh");
                        auto *cases = child<QTreeWidget>(list, "lstPendingcases");
                        EXPECT_TRUE(clickRow(cases, 4, "BACKLOG FITNESS DATA ENTRY"));
                        EXPECT_EQ(cases->currentItem()->text(2), "KA01  2001");
                        clickRow(cases, 4, "BACKLOG FITNESS DATA ENTRY", true);
                    },
                    Inspection::approve}),
              (QStringList{"frmAprovPending", "frmFitCommercial"}));
    EXPECT_TRUE(shown().contains(QStringLiteral("Fitness test results have been verified.")))
        << shown().toStdString();
    EXPECT_EQ(
        value("SELECT VERIFIED_FLAG || ' ' || VERIFIED_BY FROM VERIFY_DTLS WHERE RCPT_NO = 'KA01  2001'")
            .toString(),
        "Y OFFICER");
    EXPECT_EQ(value("SELECT FIT_CHK_DT FROM FITNESS_INFO WHERE F_REG_NO = 'KA01  2001'").toDate(), made);
    EXPECT_EQ(value("SELECT FIT_DT FROM OWNER WHERE REGN_NO = 'KA01  2001'").toDate(),
              value("SELECT FIT_VALID_TO FROM FITNESS_INFO WHERE F_REG_NO = 'KA01  2001'").toDate());

    // Its certificate prints under its number at once: tested five days
    // after its fitness ran out, with no fee any counter took, it was
    // approved without a penalty, and none is asked or recorded now.
    messages.clear();
    messages.answer(ui::Answer::Yes); // Click Yes if paper is set for printing ... Fitness Certificate
    EXPECT_EQ(work(QStringLiteral("mnuPrintFitCert"),
                   [](QWidget *screen) {
                       type(screen, "txtRcptNo", "KA01  2001");
                       click(screen, "cmdPrint");
                   }),
              QStringList{"frmPrintFitness"});
    EXPECT_EQ(messages.texts().value(0),
              QStringLiteral("Click Yes if paper is set for printing  Fitness Certificate KA01  2001"));
    EXPECT_FALSE(shown().contains(QStringLiteral("Penalty"))) << shown().toStdString();
    EXPECT_TRUE(printed(QStringLiteral("rptSlipPrint")).simplified().contains(QStringLiteral("KA01 2001")))
        << printedReports().join(',').toStdString();
    EXPECT_TRUE(value("SELECT PENALTY_REMARK FROM VERIFY_DTLS WHERE RCPT_NO = 'KA01  2001'").isNull());
}

TEST_F(DemoRoad, ALateFitnessTestIsApprovedWithItsPenalty)
{
    const QDate ranOut = value("SELECT FIT_DT FROM OWNER WHERE REGN_NO = 'KA01  2002'").toDate();
    openTheOffice();

    // The officer opens the test: its penalty is asked, and "paid" on his
    // word is no receipt: it is recorded not paid; the test opens, and his
    // approval is refused before its question, naming the counter.
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    QString asked, pending;
    EXPECT_EQ(work(QStringLiteral("mnuGrntAprov"),
                   {[](QWidget *list) { type(list, "txtRcptNo", "FT2002"); },
                    [&asked, &pending](QWidget *penalty) {
                        asked = child<QLabel>(penalty, "Label2")->text();
                        pending = child<QLineEdit>(penalty, "txtPenaltyPending")->text();
                        tick(penalty, "chkYes");
                        click(penalty, "cmdOk");
                    },
                    Inspection::approve}),
              (QStringList{"frmAprovPending", "frmFitYesNo", "frmFitCommercial"}));
    EXPECT_TRUE(asked.contains(QStringLiteral("for 10 delay days."))) << asked.toStdString();
    EXPECT_EQ(pending, "150"); // 50, and the goods carrier's late fee of 100
    EXPECT_TRUE(shown().contains(QStringLiteral("Nothing was decided."))) << shown().toStdString();
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral(
        "owes a late penalty of Rs 150/- not paid (Rs 150/- due, Rs 0/- paid). The officer opens it by its "
        "receipt at \"Approval\" > \"Registration/Tax/Fitness\", which asks the penalty; the cashier takes "
        "it at "
        "\"Fee - Registered Vehicles\" (the line FITNESS FEE)")))
        << shown().toStdString();
    EXPECT_FALSE(shown().contains(QStringLiteral("Do you want to Save"))) << shown().toStdString();
    EXPECT_EQ(value("SELECT COALESCE(VERIFIED_FLAG, '') || '|' || PENALTY_REMARK FROM VERIFY_DTLS WHERE "
                    "RCPT_NO = 'FT2002'")
                  .toString(),
              "|Pending Penalty of Rs 150/- Not Paid  ");
    logOff();

    // The cashier takes it on the vehicle's FITNESS FEE line.
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    QString fee, fine;
    qint64 total = 0;
    const QString receipt = payForVehicle(
        QStringLiteral("KA01"), QStringLiteral("2002"),
        [&fee, &fine](frmFee2 &screen) {
            ASSERT_TRUE(pick(screen.cboFee1[0], QStringLiteral("FITNESS FEE ")));
            fee = screen.txtFeeAmt1[0]->text();
            fine = screen.txtFine1[0]->text();
        },
        total);
    ASSERT_FALSE(receipt.isEmpty()) << shown().toStdString();
    EXPECT_EQ(fee, "0");
    EXPECT_EQ(fine, "150");
    EXPECT_EQ(total, 150 + 50);
    logOff();

    // Paid, the test opens without a question and is approved.
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    QString lastValidity;
    messages.clear();
    messages.answer(ui::Answer::Yes);
    EXPECT_EQ(work(QStringLiteral("mnuGrntAprov"),
                   {[](QWidget *list) { type(list, "txtRcptNo", "FT2002"); },
                    [&lastValidity](QWidget *screen) {
                        lastValidity = child<QLineEdit>(screen, "txtLastFitness")->text();
                        Inspection::approve(screen);
                    }}),
              (QStringList{"frmAprovPending", "frmFitCommercial"}));
    // The officer is shown the validity that ran out.
    EXPECT_EQ(lastValidity, rt::formatDate(ranOut));
    EXPECT_TRUE(shown().contains(QStringLiteral("Fitness test results have been verified.")))
        << shown().toStdString();
    EXPECT_EQ(value("SELECT VERIFIED_FLAG || ' ' || VERIFIED_BY FROM VERIFY_DTLS WHERE RCPT_NO = 'FT2002'")
                  .toString(),
              "Y OFFICER");
    // The penalty remark stays with the case, apart from the reason (an approval gives none).
    EXPECT_EQ(
        value("SELECT COALESCE(REASON_VERIFY, '') || '|' || PENALTY_REMARK FROM VERIFY_DTLS WHERE RCPT_NO "
              "= 'FT2002'")
            .toString(),
        "|Paid Penalty Rs 150/- ");
    EXPECT_EQ(value("SELECT FIT_CHK_DT FROM FITNESS_INFO WHERE FEE_RCPT_NO = 'FT2002'").toDate(),
              ranOut.addDays(10));
    EXPECT_EQ(value("SELECT FIT_DT FROM OWNER WHERE REGN_NO = 'KA01  2002'").toDate(), made.addDays(27));
}

TEST_F(DemoRoad, ARegisteredTaxisFitnessTestIsEnteredAgainstItsFeeReceiptApprovedAndPrinted)
{
    openTheOffice();
    const QDate validity = value("SELECT FIT_DT FROM OWNER WHERE REGN_NO = 'KA01MC2101'").toDate();

    // The cashier takes the fitness fee.
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    QString receipt;
    messages.answer(ui::Answer::Yes); // You have to pay Rs. ..., continue?
    messages.answer(ui::Answer::Yes); // Click Yes if paper is set for printing
    work(QStringLiteral("mnuFee2"), [&receipt](QWidget *screen) {
        auto *fee = qobject_cast<frmFee2 *>(screen);
        ASSERT_NE(fee, nullptr);
        type(screen, "txtVehNo", "KA01MC");
        type(screen, "txtVehNONum", "2101");
        ASSERT_TRUE(pick(fee->cboFee1[0], QStringLiteral("FITNESS FEE ")));
        click(screen, "cmdSave");
        receipt = fee->lblPmtNo->text().section(QLatin1Char(' '), -1);
    });
    ASSERT_FALSE(receipt.isEmpty()) << shown().toStdString();
    logOff();

    // The clerk enters the test against the receipt: the taxi comes with it,
    // its particulars as the register holds them.
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    messages.clear();
    messages.answer(ui::Answer::Yes); // Please Confirm. Do you want to Save the data.
    EXPECT_EQ(
        work(QStringLiteral("mnuComVehFitDtl"),
             [&](QWidget *screen) {
                 type(screen, "txtRcptNo", receipt);
                 ASSERT_TRUE(messages.texts().isEmpty()) << shown().toStdString();
                 auto *chassis = child<QLineEdit>(screen, "txtChasisNo");
                 EXPECT_EQ(chassis->text(), "MA3DEMO2101");
                 EXPECT_FALSE(chassis->isEnabled());
                 EXPECT_EQ(child<QLineEdit>(screen, "txtRegNoPrefix")->text() +
                               child<QLineEdit>(screen, "txtRegNo")->text(),
                           "KA01MC2101");
                 EXPECT_EQ(child<QLineEdit>(screen, "txtLastFitness")->text(), rt::formatDate(validity));
                 EXPECT_TRUE(child<QComboBox>(screen, "cboVhClass")->currentText().startsWith("MOTOR CAB"));
                 pick(screen, "cboNorms", "BHARAT STAGE III");
                 Inspection::passAndSave(screen, "11:00 AM");
             }),
        QStringList{"frmFitCommercial"});
    EXPECT_TRUE(shown().contains(QStringLiteral("Fitness test results have been stored.")))
        << shown().toStdString();
    EXPECT_EQ(value("SELECT FLAG FROM FITNESS_FEE WHERE RECP_NO = ?", {receipt}).toInt(), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = ? AND REGN_NO = 'KA01MC2101' AND "
                     "PUR_CD = 11 AND VERIFIED_FLAG IS NULL",
                     {receipt}),
              1);
    logOff();

    // The officer approves it from the approval list, by its receipt.
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    messages.clear();
    messages.answer(ui::Answer::Yes);
    EXPECT_EQ(work(QStringLiteral("mnuGrntAprov"),
                   {[&receipt](QWidget *list) { type(list, "txtRcptNo", receipt); }, Inspection::approve}),
              (QStringList{"frmAprovPending", "frmFitCommercial"}));
    EXPECT_TRUE(shown().contains(QStringLiteral("Fitness test results have been verified.")))
        << shown().toStdString();
    // Tested within its validity: the new one runs on from the old.
    const QDate renewed = validity.addDays(29);
    EXPECT_EQ(value("SELECT FIT_DT FROM OWNER WHERE REGN_NO = 'KA01MC2101'").toDate(), renewed);
    EXPECT_EQ(value("SELECT FIT_VALID_TO FROM FITNESS_INFO WHERE FEE_RCPT_NO = ?", {receipt}).toDate(),
              renewed);
    EXPECT_EQ(value("SELECT FIT_VALID_TO FROM FITNESS_PAST WHERE F_REG_NO = 'KA01MC2101'").toDate(),
              validity);

    // Its fitness certificate prints.
    messages.clear();
    messages.answer(ui::Answer::Yes); // Click Yes if paper is set for printing ... Fitness Certificate
    work(QStringLiteral("mnuPrintFitCert"), [&receipt](QWidget *screen) {
        type(screen, "txtRcptNo", receipt);
        click(screen, "cmdPrint");
    });
    EXPECT_EQ(messages.texts().value(0),
              QStringLiteral("Click Yes if paper is set for printing  Fitness Certificate ") + receipt);
    const QString certificate = printed(QStringLiteral("rptSlipPrint"));
    EXPECT_TRUE(certificate.contains(QStringLiteral("KA01MC2101")))
        << printedReports().join(',').toStdString();
    EXPECT_TRUE(certificate.contains(rt::formatDate(renewed))) << certificate.toStdString();
    EXPECT_TRUE(certificate.contains(receipt)) << certificate.toStdString();
}

// A new taxi's fitness fee, paid with its registration, is used by the
// inspection its fee save approves: nothing of it waits, and once the taxi is
// registered its next fitness fee is taken at "Fee - Registered Vehicles".
TEST_F(FitnessRoad, ANewTaxisFitnessFeePaidWithItsRegistrationIsUsedAndItsNextFeeIsTaken)
{
    openTheOffice();
    const QString chassis = QStringLiteral("MA3CAB005201");
    inspectNewTaxi(chassis);
    const QString inspected =
        value("SELECT F_REG_NO FROM TEMP_APROVE_FITNESS WHERE F_CHASI_NO = ?", {chassis}).toString();
    ASSERT_FALSE(inspected.isEmpty()) << shown().toStdString();

    // The cashier takes its registration fee with its fitness fee: the
    // category's fee with the certificate (LMV: 400 + 200), beside the
    // registration (600), the showroom inspection (150) and the service fee (50).
    const FeeTaken fees = takeNewVehicleFees(chassis, true);
    ASSERT_FALSE(fees.receipt.isEmpty()) << fees.told.join('|').toStdString();
    EXPECT_EQ(fees.heads, QStringList{"011"});
    EXPECT_EQ(fees.fee, "600");
    EXPECT_EQ(fees.total, 600 + 150 + 600 + 50);
    // Its inspection is approved with the fees and has used the fitness fee.
    EXPECT_EQ(value("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = 11", {fees.receipt})
                  .toString(),
              "Y");
    EXPECT_EQ(
        number("SELECT COUNT(*) FROM ACCOUNT WHERE RECP_NO = ? AND PUR_CD = 11 AND FLAG = 1", {fees.receipt}),
        1);

    // The clerk enters its registration, the cashier collects its road tax,
    // the officer approves it: its number is allotted.
    enterNewTaxiAndCollectItsTax(fees.receipt, inspected);
    const QString allotted = approveNewTaxi(fees.receipt, chassis, inspected);
    ASSERT_FALSE(allotted.isEmpty()) << shown().toStdString();
    // Its first receipt holds nothing more to dispose of: the fitness fee is
    // used and its test approved.
    EXPECT_FALSE(disposeOf(fees.receipt).disposable.contains(11));

    // Registered, the taxi pays its next fitness fee within the month its
    // fitness runs: the fee with the certificate, the late fee of 50 and the
    // service fee; nothing of the first receipt is pending.
    const FeeTaken next = takeFitnessFee(allotted.left(6).trimmed(), allotted.right(4));
    EXPECT_EQ(next.heads, QStringList{"000"});
    ASSERT_FALSE(next.receipt.isEmpty()) << next.told.join('|').toStdString();
    EXPECT_EQ(next.fee, "600");
    EXPECT_EQ(next.fine, "50");
    EXPECT_EQ(next.total, 700);
    EXPECT_EQ(number("SELECT COUNT(*) FROM FITNESS_FEE WHERE RECP_NO = ? AND F_REG_NO = ? AND FEES = 600 AND "
                     "FINE = 50",
                     {next.receipt, allotted}),
              1);
}

// A new cab approved ten days after its test keeps the validity its passed
// test gave (the test's day + 29 days), in the register as in its fitness
// record, not the approval's day + 29: the transaction gate finds it unfit
// from the day after, the counter's fitness fee asks its late fee (50 and
// half the fee of 600: 350), and its next test is proposed from it.
TEST_F(FitnessRoad, ANewCabApprovedDaysAfterItsTestKeepsTheValidityItsTestGave)
{
    openTheOffice();
    const QString chassis = QStringLiteral("MA3CAB005301");
    inspectNewTaxi(chassis);
    const QString inspected =
        value("SELECT F_REG_NO FROM TEMP_APROVE_FITNESS WHERE F_CHASI_NO = ?", {chassis}).toString();
    ASSERT_FALSE(inspected.isEmpty()) << shown().toStdString();
    const FeeTaken fees = takeNewVehicleFees(chassis, true);
    ASSERT_FALSE(fees.receipt.isEmpty()) << fees.told.join('|').toStdString();
    const QDate validUpto = made.addDays(29);
    const auto registerAndRecord = [](const QString &number) {
        return rt::formatDate(value("SELECT FIT_DT FROM OWNER WHERE REGN_NO = ?", {number}).toDate()) + " " +
               rt::formatDate(
                   value("SELECT FIT_VALID_TO FROM FITNESS_INFO WHERE F_REG_NO = ?", {number}).toDate());
    };
    const QString both = rt::formatDate(validUpto) + " " + rt::formatDate(validUpto);
    EXPECT_EQ(registerAndRecord(inspected), both);
    enterNewTaxiAndCollectItsTax(fees.receipt, inspected);

    openTheOfficeOn(made.addDays(10));
    const QString allotted = approveNewTaxi(fees.receipt, chassis, inspected);
    ASSERT_FALSE(allotted.isEmpty()) << shown().toStdString();
    EXPECT_EQ(registerAndRecord(allotted), both);

    const QDate later = made.addDays(35);
    openTheOfficeOn(later);
    EXPECT_TRUE(
        Main::chkTransactionAllowed(allotted, clsCheck(), true, false, false, false, false, false, false)
            .message.contains(QStringLiteral("Is not fit")));
    const FeeTaken next = takeFitnessFee(allotted.left(6).trimmed(), allotted.right(4));
    ASSERT_FALSE(next.receipt.isEmpty()) << next.told.join('|').toStdString();
    EXPECT_EQ(next.fee, "600");
    EXPECT_EQ(next.fine, "350");
    EXPECT_EQ(next.total, 600 + 350 + 50);

    // Tested after its validity ran out, the next test runs from its day.
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    messages.clear();
    QString lastFitness, proposed;
    work(QStringLiteral("mnuComVehFitDtl"), [&](QWidget *screen) {
        type(screen, "txtRcptNo", next.receipt);
        lastFitness = child<QLineEdit>(screen, "txtLastFitness")->text();
        pick(screen, "cboResult", "PASS");
        proposed = child<QLineEdit>(screen, "txtFitnessValidUpto")->text();
    });
    logOff();
    EXPECT_EQ(lastFitness, rt::formatDate(validUpto)) << shown().toStdString();
    EXPECT_EQ(proposed, rt::formatDate(later.addDays(29))) << shown().toStdString();
}

// The taxi KA01MC2101 pays its fitness fee (600) with the fine the counter
// proposes or one the cashier types, and is tested ten days after its
// fitness ran out: the late penalty (50 and the office's rate of the fee,
// rounded to whole rupees, halves to the even one) less the fine paid is
// asked at the approval, recorded not paid, taken at the counter's FITNESS
// FEE line, and the test is approved then.
struct LateFitnessFine
{
    const char *typed;  // the fine typed at the fee's line; empty: as proposed (50)
    double rate;        // the office's late fee, per cent of the fee (the demo's: 50)
    qint64 due;         // the whole penalty
    const char *asked;  // the penalty the approval asks, which the counter's line takes
    qint64 total;       // the penalty receipt's total (the line and the service fee)
    const char *remark; // the penalty remark once the counter took it
};

class LateFitnessFineRoad : public FitnessDesks, public ::testing::WithParamInterface<LateFitnessFine>
{
protected:
    void setLateFitnessRate(double rate)
    {
        database->exec(
            QStringLiteral("UPDATE PENALTY SET FINE_AMT = ? WHERE PUR_CD = 0 AND FLAT_PERCENT = '%'"),
            {rate});
    }
};

TEST_P(LateFitnessFineRoad, ThePenaltyLeftIsAskedInWholeRupeesTakenAndTheTestApproved)
{
    const LateFitnessFine c = GetParam();
    setLateFitnessRate(c.rate);
    openTheOffice();
    const FeeTaken paid =
        takeFitnessFee(QStringLiteral("KA01MC"), QStringLiteral("2101"), QLatin1String(c.typed));
    const QString receipt = paid.receipt;
    ASSERT_FALSE(receipt.isEmpty()) << paid.told.join('|').toStdString();
    EXPECT_EQ(paid.fee + "+" + paid.fine, "600+50");

    const QDate tested = value("SELECT FIT_DT FROM OWNER WHERE REGN_NO = 'KA01MC2101'").toDate().addDays(10);
    openTheOfficeOn(tested);
    ASSERT_TRUE(enterTest(receipt, true, {}, nullptr, tested).join('|').contains("stored"))
        << shown().toStdString();

    // The officer opens it: the penalty left is asked and recorded not paid.
    PenaltyAsked asked;
    const QString told = approveTest(receipt, false, &asked).join('|');
    EXPECT_EQ(asked.pending, c.asked) << told.toStdString();
    EXPECT_TRUE(asked.account.contains(QStringLiteral("Rs %1/- for 10 delay days.").arg(c.due)))
        << asked.account.toStdString();
    EXPECT_EQ(value("SELECT COALESCE(VERIFIED_FLAG, '-') || '|' || PENALTY_REMARK FROM VERIFY_DTLS WHERE "
                    "RCPT_NO = ? AND PUR_CD = 11",
                    {receipt})
                  .toString(),
              QStringLiteral("-|Pending Penalty of Rs %1/- Not Paid  ").arg(QLatin1String(c.asked)));

    // The cashier's FITNESS FEE line takes it, no fee and the penalty left,
    // and the receipt adds up in whole rupees.
    const FeeTaken penalty = takeFitnessFee(QStringLiteral("KA01MC"), QStringLiteral("2101"));
    ASSERT_FALSE(penalty.receipt.isEmpty()) << penalty.told.join('|').toStdString();
    EXPECT_EQ(penalty.fee + "+" + penalty.fine, QStringLiteral("0+") + c.asked);
    EXPECT_EQ(penalty.total, c.total);
    // The fee's fine and the penalty's line pay the whole penalty.
    EXPECT_EQ(number("SELECT SUM(FINE) FROM FITNESS_FEE WHERE F_REG_NO = 'KA01MC2101'"), c.due);

    // Paid, the test is approved.
    approveTest(receipt, true);
    EXPECT_EQ(value("SELECT VERIFIED_FLAG || '|' || PENALTY_REMARK FROM VERIFY_DTLS WHERE RCPT_NO = ? AND "
                    "PUR_CD = 11",
                    {receipt})
                  .toString(),
              QStringLiteral("Y|") + c.remark)
        << shown().toStdString();
    EXPECT_EQ(value("SELECT FIT_CHK_DT FROM FITNESS_INFO WHERE FEE_RCPT_NO = ?", {receipt}).toDate(), tested);
}

INSTANTIATE_TEST_SUITE_P(
    Fines, LateFitnessFineRoad,
    ::testing::Values(LateFitnessFine{"", 50, 350, "300", 350, "Paid Penalty Rs 300/- "},
                      LateFitnessFine{"0", 50, 350, "350", 400, "Paid Penalty Rs 350/- "},
                      LateFitnessFine{"100", 50, 350, "250", 300, "Paid Penalty Rs 250/- "},
                      // 50 and 2.75% of 600 (16.50): 66.50, rounded to 66.
                      LateFitnessFine{"", 2.75, 66, "16", 66, "Paid Penalty Rs 16/- "}));

// On the same office, a test whose penalty an earlier release took in full
// (66 less the fee's fine of 50: a line of 16, and the case told so) before
// the office took this one: nothing more is asked, and the test is approved.
TEST_F(LateFitnessFineRoad, APenaltyTakenInWholeRupeesByTheEarlierReleaseStaysPaid)
{
    setLateFitnessRate(2.75);
    openTheOffice();
    const FeeTaken paid = takeFitnessFee(QStringLiteral("KA01MC"), QStringLiteral("2101"));
    ASSERT_FALSE(paid.receipt.isEmpty()) << paid.told.join('|').toStdString();
    const QDate tested = value("SELECT FIT_DT FROM OWNER WHERE REGN_NO = 'KA01MC2101'").toDate().addDays(10);
    openTheOfficeOn(tested);
    ASSERT_TRUE(enterTest(paid.receipt, true, {}, nullptr, tested).join('|').contains("stored"))
        << shown().toStdString();
    // The rows the earlier counter left: its penalty line, and the remark.
    database->exec(
        QStringLiteral(
            "INSERT INTO FITNESS_FEE (STATE_CD, RTO_CD, F_REG_NO, CHASI_NO, VH_CLASS, FEES, FINE, "
            "RECP_NO, RECP_DT, DEAL_CD, FLAG, APPL_NAME, CATG) SELECT STATE_CD, RTO_CD, F_REG_NO, "
            "CHASI_NO, VH_CLASS, 0, 16, 'E1', RECP_DT, DEAL_CD, 1, APPL_NAME, CATG FROM FITNESS_FEE "
            "WHERE RECP_NO = ?"),
        {paid.receipt});
    database->exec(QStringLiteral("INSERT INTO FITNESS_PENALTY (RECP_NO, TEST_RCPT_NO) VALUES ('E1', ?)"),
                   {paid.receipt});
    database->exec(QStringLiteral("UPDATE VERIFY_DTLS SET PENALTY_REMARK = 'Paid Penalty Rs 16/- ' WHERE "
                                  "RCPT_NO = ? AND PUR_CD = 11"),
                   {paid.receipt});

    PenaltyAsked asked;
    const QString told = approveTest(paid.receipt, true, &asked).join('|');
    EXPECT_TRUE(asked.account.isEmpty()) << asked.account.toStdString();
    EXPECT_EQ(value("SELECT VERIFIED_FLAG || '|' || PENALTY_REMARK FROM VERIFY_DTLS WHERE RCPT_NO = ? AND "
                    "PUR_CD = 11",
                    {paid.receipt})
                  .toString(),
              QStringLiteral("Y|Paid Penalty Rs 16/- "))
        << told.toStdString();
}

// A test waiting for its approval is entered again under its receipt with
// another day: the validity follows the day corrected, on the screen, in
// the fitness record and the register its approval writes, and the next
// fitness fee is reckoned on it. The taxi KA01MC2101 (fit up to the office's
// day + 20) pays its fee on the office's day; by hand, a test first entered
// on day 65 and corrected to day 55 is valid to day 84 (day 94 was kept);
// one of day 41 moved to day 50, to day 79 (day 70 was kept); either way
// the fee of day 74 is 600 + 50 + 50 = 700 (on day 70's validity, 600 + 350
// + 50 = 1000).
struct CorrectedDay
{
    const char *what;
    int first, corrected, validTo; // days after the office's day
};

class CorrectedTestDayRoad : public FitnessDesks, public ::testing::WithParamInterface<CorrectedDay>
{
};

TEST_P(CorrectedTestDayRoad, TheValidityFollowsTheDayCorrectedIntoTheApprovalAndTheNextFee)
{
    const CorrectedDay c = GetParam();
    openTheOffice();
    ASSERT_EQ(value("SELECT FIT_DT FROM OWNER WHERE REGN_NO = 'KA01MC2101'").toDate(), made.addDays(20));
    const FeeTaken paid = takeFitnessFee(QStringLiteral("KA01MC"), QStringLiteral("2101"));
    ASSERT_FALSE(paid.receipt.isEmpty()) << paid.told.join('|').toStdString();

    openTheOfficeOn(made.addDays(c.first));
    ASSERT_TRUE(
        enterTest(paid.receipt, true, {}, nullptr, made.addDays(c.first)).join('|').contains("stored"))
        << shown().toStdString();
    if (c.corrected > c.first)
        openTheOfficeOn(made.addDays(c.corrected));

    // The clerk opens the receipt again and types the day the test was made.
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    messages.clear();
    messages.answer(ui::Answer::Yes); // Please Confirm. Do you want to Save the data.
    QString shownValidity;
    work(QStringLiteral("mnuComVehFitDtl"), [&](QWidget *screen) {
        type(screen, "txtRcptNo", paid.receipt);
        typeDate(screen, "txtFitDate", made.addDays(c.corrected));
        shownValidity = child<QLineEdit>(screen, "txtFitnessValidUpto")->text();
        click(screen, "cmdSave");
    });
    EXPECT_EQ(shownValidity, rt::formatDate(made.addDays(c.validTo)));
    EXPECT_TRUE(shown().contains(QStringLiteral("Fitness test results have been stored.")))
        << shown().toStdString();
    logOff();

    // Late, the test is approved once the counter took its penalty.
    approveTest(paid.receipt, false);
    ASSERT_FALSE(takeFitnessFee(QStringLiteral("KA01MC"), QStringLiteral("2101")).receipt.isEmpty());
    approveTest(paid.receipt, true);
    EXPECT_EQ(value("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = 11", {paid.receipt})
                  .toString(),
              "Y")
        << shown().toStdString();
    const QString stored = rt::formatDate(made.addDays(c.validTo));
    EXPECT_EQ(
        rt::formatDate(
            value("SELECT FIT_CHK_DT FROM FITNESS_INFO WHERE FEE_RCPT_NO = ?", {paid.receipt}).toDate()) +
            " " +
            rt::formatDate(
                value("SELECT FIT_VALID_TO FROM FITNESS_INFO WHERE FEE_RCPT_NO = ?", {paid.receipt})
                    .toDate()) +
            " " + rt::formatDate(value("SELECT FIT_DT FROM OWNER WHERE REGN_NO = 'KA01MC2101'").toDate()),
        rt::formatDate(made.addDays(c.corrected)) + " " + stored + " " + stored);

    // Its next fee, on day 74, while that validity runs.
    openTheOfficeOn(made.addDays(74));
    const FeeTaken next = takeFitnessFee(QStringLiteral("KA01MC"), QStringLiteral("2101"));
    ASSERT_FALSE(next.receipt.isEmpty()) << next.told.join('|').toStdString();
    EXPECT_EQ(next.fee + "+" + next.fine, "600+50");
    EXPECT_EQ(next.total, 700);
}

INSTANTIATE_TEST_SUITE_P(Days, CorrectedTestDayRoad,
                         ::testing::Values(CorrectedDay{"corrected earlier", 65, 55, 84},
                                           CorrectedDay{"moved later", 41, 50, 79}),
                         [](const ::testing::TestParamInfo<CorrectedDay> &c) {
                             return QString::fromLatin1(c.param.what).replace(' ', '_').toStdString();
                         });

// A test entered late on its receipt's last day (69 days after the taxi
// KA01MC2101's fitness ran out: 50 and half of its 600 fee, less the fee's
// fine of 50, Rs 300/- asked) and disapproved for a retest is finished
// through the screens, its penalty left unpaid or taken at the counter
// before or after the disapproval: the officer opens it though its penalty
// is unpaid, his approval refused naming the counter, and disapproves it;
// the next day the entry refuses the retest under the old receipt, naming
// the counter's new fee; the counter takes it (the fee without the
// certificate the first fee paid, never issued, 400) with the late fee of
// its 70 days (50 and half of 400: 250), less what the first fee's fine
// and the penalty took for the same days; the retest entered against it
// closes the disapproved test, which stays in the history, and is approved
// without a penalty asked. By hand one delay is paid once: the fines come to
// 50 + 200 = 250 unpaid (the 50 had been taken twice), and 50 + 300 + 0 =
// 350 with the penalty taken.
struct DisapprovedRetest
{
    const char *what;
    bool paidBefore, paidAfter; // the penalty taken before or after the disapproval
    const char *newFee;         // the retest's fee and fine
    qint64 fines;               // every fitness fine of the taxi
};

// The desks of a late test decided for a retest.
class RetestDesks : public FitnessDesks
{
protected:
    // The officer opens the test (a penalty asked answered not paid) and
    // disapproves it for a retest; before, when `approval` is given, he
    // tries to approve it and keeps what he was told.
    void disapprove(const QString &receipt, QString *approval = nullptr)
    {
        ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
        messages.clear();
        messages.answer(ui::Answer::Yes); // Please Confirm. Do you want to Save the data.
        const auto decide = [&](QWidget *screen) {
            if (approval) {
                click(screen, "optVerified");
                click(screen, "cmdSave");
                *approval = messages.lastText();
            }
            click(screen, "optNotVerified");
            auto *why = child<QPlainTextEdit>(screen, "txtReason");
            QTest::mouseClick(why->viewport(), Qt::LeftButton);
            QTest::keyClicks(why, QStringLiteral("BRAKES: RETEST"));
            click(screen, "cmdSave");
        };
        work(QStringLiteral("mnuGrntAprov"), {[&receipt](QWidget *list) { type(list, "txtRcptNo", receipt); },
                                              [&](QWidget *w) {
                                                  if (w->objectName() != QLatin1String("frmFitYesNo"))
                                                      return decide(w);
                                                  tick(w, "chkNo");
                                                  click(w, "cmdOk");
                                              },
                                              decide});
        logOff();
    }
    // The taxi's fitness fee taken on the office's day, and its test passed
    // on the receipt's last day, 69 days after its fitness ran out.
    FeeTaken testedOnItsReceiptsLastDay()
    {
        openTheOffice();
        const FeeTaken paid = takeFitnessFee(QStringLiteral("KA01MC"), QStringLiteral("2101"));
        EXPECT_FALSE(paid.receipt.isEmpty()) << paid.told.join('|').toStdString();
        const QDate lastDay = made.addDays(89);
        openTheOfficeOn(lastDay);
        EXPECT_TRUE(enterTest(paid.receipt, true, {}, nullptr, lastDay).join('|').contains("stored"))
            << shown().toStdString();
        return paid;
    }
    FeeTaken takePenalty()
    {
        const FeeTaken penalty = takeFitnessFee(QStringLiteral("KA01MC"), QStringLiteral("2101"));
        EXPECT_EQ(penalty.fee + "+" + penalty.fine, "0+300") << penalty.told.join('|').toStdString();
        return penalty;
    }
    // The taxi's test on its receipt's last day, whose penalty of Rs 300/-
    // the officer asked (not paid) and, when `taken`, the cashier took, is
    // disapproved: the receipts of the fee and of the penalty.
    std::pair<FeeTaken, FeeTaken> disapprovedOnItsReceiptsLastDay(bool taken)
    {
        const FeeTaken paid = testedOnItsReceiptsLastDay();
        FeeTaken penalty;
        if (taken) {
            approveTest(paid.receipt, false);
            penalty = takePenalty();
        }
        disapprove(paid.receipt);
        return {paid, penalty};
    }
    // What the counter tells of the late fee and penalty the delay's
    // receipts took: the first fee's 50, and the penalty's 300 when taken;
    // `lateFee` is the line's late fee and what is left of it ("250+0").
    static QString delayPaidText(const QString &fee, const QString &penalty, const char *lateFee)
    {
        return QStringLiteral(
                   "Rs %1/- of late fee and penalty was taken for the fitness of KA01MC2101 (Rs 50/- "
                   "under receipt %2%3), and no test of it has been approved since: it paid for the "
                   "same days of delay as the test this fee pays. The late fee of Rs %4/- is less "
                   "by it: Rs %5/-.")
            .arg(penalty.isEmpty() ? QStringLiteral("50") : QStringLiteral("350"), fee,
                 penalty.isEmpty()
                     ? QString()
                     : QStringLiteral("; Rs 300/- under receipt %1, for the test under receipt %2")
                           .arg(penalty, fee),
                 QString::fromLatin1(lateFee).section('+', 0, 0),
                 QString::fromLatin1(lateFee).section('+', 1, 1));
    }
    qint64 fines() { return number("SELECT SUM(FINE) FROM FITNESS_FEE WHERE F_REG_NO = 'KA01MC2101'"); }
};

class DisapprovedRetestRoad : public RetestDesks, public ::testing::WithParamInterface<DisapprovedRetest>
{
};

TEST_P(DisapprovedRetestRoad, ATestDisapprovedOnItsReceiptsLastDayIsRetestedUnderANewFee)
{
    const DisapprovedRetest c = GetParam();
    const FeeTaken paid = testedOnItsReceiptsLastDay();
    ASSERT_FALSE(paid.receipt.isEmpty());
    const QDate lastDay = made.addDays(89);

    QString approval;
    FeeTaken penalty;
    if (c.paidBefore) {
        // Refused, the officer leaves the test; the cashier takes the penalty.
        approval = approveTest(paid.receipt, false).join('|');
        penalty = takePenalty();
        disapprove(paid.receipt);
    } else {
        disapprove(paid.receipt, &approval);
    }
    EXPECT_TRUE(approval.contains(QStringLiteral("owes a late penalty of Rs 300/- not paid")) &&
                approval.contains(QStringLiteral("\"Fee - Registered Vehicles\" (the line FITNESS FEE)")))
        << approval.toStdString();
    EXPECT_EQ(value("SELECT VERIFIED_FLAG || '|' || REASON_VERIFY FROM VERIFY_DTLS WHERE RCPT_NO = ? AND "
                    "PUR_CD = 11",
                    {paid.receipt})
                  .toString(),
              "N|BRAKES: RETEST")
        << shown().toStdString();
    // Within its receipt's days the counter takes the penalty of the test disapproved.
    if (c.paidAfter)
        penalty = takePenalty();

    const QDate retested = lastDay.addDays(1);
    openTheOfficeOn(retested);
    const QString refused = enterTest(paid.receipt, true, {}, nullptr, retested).join('|');
    EXPECT_TRUE(refused.contains(
        QStringLiteral(
            "the test disapproved under it is not retested under it on %1. Its retest is entered here "
            "against a "
            "new fitness fee taken at \"Fee - Registered Vehicles\" (the line FITNESS FEE), which closes the "
            "disapproved test")
            .arg(rt::formatDate(retested))))
        << refused.toStdString();
    EXPECT_FALSE(refused.contains(QStringLiteral("Do you want to Save"))) << refused.toStdString();
    EXPECT_EQ(value("SELECT FIT_CHK_DT FROM TEMP_APROVE_FITNESS WHERE F_REG_NO = 'KA01MC2101'").toDate(),
              lastDay);

    const FeeTaken retestFee = takeFitnessFee(QStringLiteral("KA01MC"), QStringLiteral("2101"));
    ASSERT_FALSE(retestFee.receipt.isEmpty()) << retestFee.told.join('|').toStdString();
    EXPECT_EQ(retestFee.fee + "+" + retestFee.fine, QLatin1String(c.newFee));
    EXPECT_TRUE(retestFee.told.join('|').contains(
        delayPaidText(paid.receipt, penalty.receipt, penalty.receipt.isEmpty() ? "250+200" : "250+0")))
        << retestFee.told.join('|').toStdString();

    ASSERT_TRUE(enterTest(retestFee.receipt, true, {}, nullptr, retested).join('|').contains("stored"))
        << shown().toStdString();
    // Closed, the disapproved test tells no penalty: what was taken for it pays its retest's.
    EXPECT_EQ(
        value("SELECT VERIFIED_FLAG || '|' || REASON_VERIFY || '|' || COALESCE(PENALTY_REMARK, '') FROM "
              "VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = 11",
              {paid.receipt})
            .toString(),
        QStringLiteral("R|Disapproved, receipt 90 days old: closed by the program when its retest under "
                       "receipt %1 was entered|")
            .arg(retestFee.receipt));
    EXPECT_EQ(number("SELECT COUNT(*) FROM FITNESS_PAST WHERE FEE_RCPT_NO = ? AND FIT_CHK_DT = ?",
                     {paid.receipt, lastDay}),
              1);
    if (!penalty.receipt.isEmpty()) {
        EXPECT_EQ(
            value("SELECT TEST_RCPT_NO FROM FITNESS_PENALTY WHERE RECP_NO = ?", {penalty.receipt}).toString(),
            paid.receipt);
    }

    PenaltyAsked asked;
    approveTest(retestFee.receipt, true, &asked);
    EXPECT_TRUE(asked.account.isEmpty()) << asked.account.toStdString();
    EXPECT_EQ(
        value("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = 11", {retestFee.receipt})
            .toString(),
        "Y")
        << shown().toStdString();
    EXPECT_EQ(value("SELECT FIT_DT FROM OWNER WHERE REGN_NO = 'KA01MC2101'").toDate(), retested.addDays(29));
    EXPECT_EQ(number("SELECT SUM(FINE) FROM FITNESS_FEE WHERE F_REG_NO = 'KA01MC2101'"), c.fines);
}

INSTANTIATE_TEST_SUITE_P(
    Penalties, DisapprovedRetestRoad,
    ::testing::Values(DisapprovedRetest{"penalty unpaid", false, false, "400+200", 250},
                      DisapprovedRetest{"penalty taken before", true, false, "400+0", 350},
                      DisapprovedRetest{"penalty taken after", false, true, "400+0", 350}),
    [](const ::testing::TestParamInfo<DisapprovedRetest> &c) {
        return QString::fromLatin1(c.param.what).replace(' ', '_').toStdString();
    });

// The officer decides again a test he disapproved, once its receipt's days
// have run out, its penalty of Rs 300/- never taken: the counter takes no
// penalty for it then (its line offers the retest's new fee), and his
// approval is refused before its question saying so, naming the retest
// and the clerk's correction; the correction walked: saved again, the test
// waits for its decision, the counter's line takes its penalty, and it is
// approved, valid up to its day + 29 days.
TEST_F(DisapprovedRetestRoad, ADisapprovedTestDecidedAgainAfterItsReceiptsDaysIsCorrectedThenApproved)
{
    const FeeTaken paid = testedOnItsReceiptsLastDay();
    ASSERT_FALSE(paid.receipt.isEmpty());
    const QDate lastDay = made.addDays(89);
    disapprove(paid.receipt);

    openTheOfficeOn(lastDay.addDays(2));
    const QStringList told = approveTest(paid.receipt, false);
    const QString road =
        QStringLiteral(
            "The test was disapproved and receipt %1 took its tests up to %2: the counter takes no "
            "penalty for it now. Its retest is entered at \"Fitness/Inspection\" > \"Transport - "
            "Fitness Data Entry\" against a new fitness fee taken at \"Fee - Registered Vehicles\" "
            "(the line FITNESS FEE), which closes it; or, where its entry was at fault, the clerk "
            "corrects it there (its day within the receipt's days), it waits for its decision "
            "again, the cashier takes its penalty at that line, and it is approved then.")
            .arg(paid.receipt, rt::formatDate(lastDay));
    ASSERT_EQ(told.size(), 2) << told.join('|').toStdString();
    EXPECT_TRUE(told[0].endsWith(road)) << told[0].toStdString();
    EXPECT_TRUE(told[1].startsWith(QStringLiteral("Error: The fitness test of KA01MC2101 under receipt %1 "
                                                  "was made 69 days after its fitness ran out and owes a "
                                                  "late penalty of Rs 300/- not paid")
                                       .arg(paid.receipt)) &&
                told[1].contains(road))
        << told[1].toStdString();
    EXPECT_EQ(value("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = 11", {paid.receipt})
                  .toString(),
              "N");

    // The counter agrees: its line offers the retest's fee, not the penalty.
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    QString offered;
    choose(QStringLiteral("mnuFee2"), [&](QWidget *screen) {
        auto *fee = qobject_cast<frmFee2 *>(screen);
        ASSERT_NE(fee, nullptr);
        offered = pickFitnessFee(fee, QStringLiteral("KA01MC"), QStringLiteral("2101"));
    });
    logOff();
    EXPECT_EQ(offered, "400+200");

    // The clerk corrects it, as made on its day; it waits for its decision.
    ASSERT_TRUE(enterTest(paid.receipt, true, QStringLiteral("PUCC SHOWN"), nullptr, lastDay)
                    .join('|')
                    .contains("stored"))
        << shown().toStdString();
    const FeeTaken penalty = takeFitnessFee(QStringLiteral("KA01MC"), QStringLiteral("2101"));
    EXPECT_EQ(penalty.fee + "+" + penalty.fine, "0+300") << penalty.told.join('|').toStdString();
    approveTest(paid.receipt, true);
    EXPECT_EQ(value("SELECT VERIFIED_FLAG || '|' || PENALTY_REMARK FROM VERIFY_DTLS WHERE RCPT_NO = ? AND "
                    "PUR_CD = 11",
                    {paid.receipt})
                  .toString(),
              "Y|Paid Penalty Rs 300/- ")
        << shown().toStdString();
    EXPECT_EQ(value("SELECT FIT_DT FROM OWNER WHERE REGN_NO = 'KA01MC2101'").toDate(), lastDay.addDays(29));
}

// Once the counter took the retest's fee of a test the officer disapproved
// (its receipt's days run out), priced on the retest closing it (no
// certificate, the late fee less what the delay's receipts took), the
// disapproved test is decided through that retest: the officer's approval
// and the clerk's correction are refused before their questions, naming the
// retest under the new fee, which is then entered, closes it and is
// approved with nothing asked. By hand the fines stay those of one delay.
TEST_P(DisapprovedRetestRoad, TheDisapprovedTestIsDecidedThroughItsRetestOnceItsFeeWasTaken)
{
    const DisapprovedRetest c = GetParam();
    const auto [paid, penalty] = disapprovedOnItsReceiptsLastDay(c.paidBefore || c.paidAfter);
    ASSERT_FALSE(paid.receipt.isEmpty());
    const QDate lastDay = made.addDays(89);
    const QDate retested = lastDay.addDays(1);
    openTheOfficeOn(retested);
    const FeeTaken retestFee = takeFitnessFee(QStringLiteral("KA01MC"), QStringLiteral("2101"));
    ASSERT_EQ(retestFee.fee + "+" + retestFee.fine, QLatin1String(c.newFee));
    const QString road =
        QStringLiteral("Its retest is entered against receipt %1 at \"Fitness/Inspection\" > "
                       "\"Transport - Fitness Data Entry\", which closes it")
            .arg(retestFee.receipt);

    const QString approval = approveTest(paid.receipt, false).join('|');
    EXPECT_TRUE(approval.contains(road)) << approval.toStdString();
    EXPECT_FALSE(approval.contains(QStringLiteral("Do you want to Save"))) << approval.toStdString();
    const QString correction =
        enterTest(paid.receipt, true, QStringLiteral("PUCC SHOWN"), nullptr, lastDay).join('|');
    EXPECT_TRUE(correction.contains(road) && correction.contains(QStringLiteral("Nothing was saved.")))
        << correction.toStdString();
    EXPECT_FALSE(correction.contains(QStringLiteral("Do you want to Save"))) << correction.toStdString();
    EXPECT_EQ(value("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = 11", {paid.receipt})
                  .toString(),
              "N");

    ASSERT_TRUE(enterTest(retestFee.receipt, true, {}, nullptr, retested).join('|').contains("stored"))
        << shown().toStdString();
    PenaltyAsked asked;
    approveTest(retestFee.receipt, true, &asked);
    EXPECT_TRUE(asked.account.isEmpty()) << asked.account.toStdString();
    EXPECT_EQ(value("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = 11", {paid.receipt})
                  .toString(),
              "R");
    EXPECT_EQ(value("SELECT FIT_DT FROM OWNER WHERE REGN_NO = 'KA01MC2101'").toDate(), retested.addDays(29));
    EXPECT_EQ(fines(), c.fines);
}

// A late penalty taken for a test that then fails, its retest under its
// own receipt entered as failed after the officer disapproved it, or the
// test itself corrected to a fail: the delay is the same, so the retest's
// new fee the next day is 400 (the certificate the first fee paid) with its
// late fee of 250 less the 50 + 300 taken for it, 0, and its test is
// approved with nothing asked: fines by hand 50 + 300 = 350 (they had come
// to 600).
class FailedRetestRoad : public RetestDesks, public ::testing::WithParamInterface<bool>
{
};

TEST_P(FailedRetestRoad, ThePenaltyTakenForATestThatThenFailedPaysItsRetestsLateFee)
{
    const bool disapproved = GetParam();
    const FeeTaken paid = testedOnItsReceiptsLastDay();
    ASSERT_FALSE(paid.receipt.isEmpty());
    const QDate lastDay = made.addDays(89);
    approveTest(paid.receipt, false);
    const FeeTaken penalty = takePenalty();
    if (disapproved)
        disapprove(paid.receipt);
    ASSERT_TRUE(enterTest(paid.receipt, false, {}, nullptr, lastDay).join('|').contains("stored"))
        << shown().toStdString();

    openTheOfficeOn(lastDay.addDays(1));
    const FeeTaken retestFee = takeFitnessFee(QStringLiteral("KA01MC"), QStringLiteral("2101"));
    EXPECT_EQ(retestFee.fee + "+" + retestFee.fine, "400+0");
    EXPECT_TRUE(retestFee.told.join('|').contains(delayPaidText(paid.receipt, penalty.receipt, "250+0")))
        << retestFee.told.join('|').toStdString();
    ASSERT_TRUE(
        enterTest(retestFee.receipt, true, {}, nullptr, lastDay.addDays(1)).join('|').contains("stored"))
        << shown().toStdString();
    PenaltyAsked asked;
    approveTest(retestFee.receipt, true, &asked);
    EXPECT_TRUE(asked.account.isEmpty()) << asked.account.toStdString();
    EXPECT_EQ(
        value("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = 11", {retestFee.receipt})
            .toString(),
        "Y");
    EXPECT_EQ(fines(), 350);
}

INSTANTIATE_TEST_SUITE_P(Fails, FailedRetestRoad, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool> &c) {
                             return c.param ? std::string("RetestedAfterItsDisapproval")
                                            : std::string("CorrectedToAFail");
                         });

// The delay's late fee and penalty stay where they were taken, whatever
// test carries the delay on: a retest under the new fee disapproved in its
// turn, the next fee tells the receipts that took them (not the disapproved
// retest's, which took none), and its test, approved, reads the validity
// the taxi held before the delay (not the disapproved retest's, never
// approved); the retest's fee disposed of instead, the next fee gives back
// the disapproved test its entry had closed: the certificate paid and
// never issued, and the 350 taken for the delay (400 + 0 by hand; it had
// been 600 + 350).
class CarriedDelayRoad : public RetestDesks, public ::testing::WithParamInterface<bool>
{
};

TEST_P(CarriedDelayRoad, TheDelayStaysPaidThroughASecondDisapprovalOrADisposal)
{
    const bool disposed = GetParam();
    const auto [paid, penalty] = disapprovedOnItsReceiptsLastDay(true);
    const QDate retested = made.addDays(90);
    openTheOfficeOn(retested);
    const FeeTaken retestFee = takeFitnessFee(QStringLiteral("KA01MC"), QStringLiteral("2101"));
    ASSERT_EQ(retestFee.fee + "+" + retestFee.fine, "400+0");
    ASSERT_TRUE(enterTest(retestFee.receipt, true, {}, nullptr, retested).join('|').contains("stored"))
        << shown().toStdString();
    if (disposed) {
        disposeOf(retestFee.receipt, QStringLiteral("WRONG VEHICLE"));
        ASSERT_EQ(value("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = 11",
                        {retestFee.receipt})
                      .toString(),
                  "R");
    } else {
        disapprove(retestFee.receipt);
    }

    const QDate next = disposed ? retested.addDays(1) : made.addDays(180);
    openTheOfficeOn(next);
    const FeeTaken nextFee = takeFitnessFee(QStringLiteral("KA01MC"), QStringLiteral("2101"));
    EXPECT_EQ(nextFee.fee + "+" + nextFee.fine, "400+0");
    EXPECT_TRUE(nextFee.told.join('|').contains(delayPaidText(paid.receipt, penalty.receipt, "250+0")))
        << nextFee.told.join('|').toStdString();
    ASSERT_TRUE(enterTest(nextFee.receipt, true, {}, nullptr, next).join('|').contains("stored"))
        << shown().toStdString();
    PenaltyAsked asked;
    approveTest(nextFee.receipt, true, &asked);
    EXPECT_TRUE(asked.account.isEmpty()) << asked.account.toStdString();
    EXPECT_EQ(value("SELECT FIT_DT FROM OWNER WHERE REGN_NO = 'KA01MC2101'").toDate(), next.addDays(29));
    EXPECT_EQ(FitnessFees::previousValidity(QStringLiteral("KA01MC2101"), nextFee.receipt), made.addDays(20));
    EXPECT_EQ(fines(), 350);
}

INSTANTIATE_TEST_SUITE_P(Roads, CarriedDelayRoad, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &c) {
                             return c.param ? std::string("TheRetestsFeeDisposedOf")
                                            : std::string("TheRetestDisapproved");
                         });

// The cashier's screen priced the taxi's fitness fee as the retest that
// closes its test disapproved on its receipt's last day (400 + 0: no
// certificate, the late fee of 250 less the 350 taken for the same delay),
// and she typed a fine of her own over it; before she saves, the officer
// approves that test from his list at another workstation: fit to the
// test's day + 29, a fee is now one of the next fitness, by hand 600 + 50
// (the certificate due again, the fixed 50 within 30 days of the validity).
// The save is refused naming what changed, the line is priced again, the
// typed fine replaced only once she agrees, and the fee is taken at its new
// price.
TEST_F(RetestDesks, AFeeScreenPricedBeforeTheDisapprovedTestWasApprovedElsewhereIsPricedAgain)
{
    const auto [paid, penalty] = disapprovedOnItsReceiptsLastDay(true);
    ASSERT_FALSE(penalty.receipt.isEmpty());
    const QDate lastDay = made.addDays(89);
    const QDate next = lastDay.addDays(1);
    openTheOfficeOn(next);
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    messages.clear();
    QString priced, approval, repriced, receipt;
    QStringList refused;
    choose(QStringLiteral("mnuFee2"), [&](QWidget *screen) {
        auto *fee = qobject_cast<frmFee2 *>(screen);
        ASSERT_NE(fee, nullptr);
        priced = pickFitnessFee(fee, QStringLiteral("KA01MC"), QStringLiteral("2101"));
        type(fee->txtFine1[0], "10");
        // Another workstation: the officer approves the disapproved test.
        gstrUserId = QStringLiteral("OFFICER");
        ApprovalQueue::noteShownCase(paid.receipt, 11);
        approval = clsFitness::approveFromList(QStringLiteral("KA01MC2101"), paid.receipt,
                                               QStringLiteral("OFFICER"), rt::formatDate(next));
        gstrUserId = QStringLiteral("CASHIER");
        messages.clear();
        messages.answer(ui::Answer::Ok);  // Following error occured: ... changed since it was priced
        messages.answer(ui::Answer::Yes); // Replace the typed fine?
        click(screen, "cmdSave");
        refused = messages.texts();
        repriced = fee->txtFeeAmt1[0]->text() + "+" + fee->txtFine1[0]->text() + "=" + fee->txtGrTot->text();
        messages.answer(ui::Answer::Yes); // You have to pay Rs. ..., continue?
        messages.answer(ui::Answer::Yes); // paper set
        click(screen, "cmdSave");
        receipt = fee->lblPmtNo->text().section(QLatin1Char(' '), -1);
    });
    logOff();
    EXPECT_EQ(priced, "400+0");
    ASSERT_EQ(approval, "Verified");
    const QString told = refused.join('|');
    EXPECT_TRUE(told.contains(
        QStringLiteral(
            "The FITNESS FEE of KA01MC2101 has changed since it was priced: the fitness it is judged by runs "
            "to "
            "%1 now, not to %2; the certificate's fee is charged with it now, as no fee of the delay still "
            "open "
            "paid it; the late fee and penalty taken for the same delay count Rs 0/- now, not Rs 350/-. It "
            "was "
            "priced Rs 400/- and a late fee of Rs 0/-; it is Rs 600/- and a late fee of Rs 50/- now.")
            .arg(rt::formatDate(lastDay.addDays(29)), rt::formatDate(made.addDays(20)))))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("The fine of 10 typed for FITNESS FEE")) &&
                told.contains(QStringLiteral("Replace the typed fine with 50?")))
        << told.toStdString();
    // 600 + 50 and the service fee of 50.
    EXPECT_EQ(repriced, "600+50=700") << told.toStdString();
    EXPECT_EQ(value("SELECT FEES || '+' || FINE FROM FITNESS_FEE WHERE RECP_NO = ?", {receipt}).toString(),
              "600+50");
    EXPECT_EQ(value("SELECT FIT_DT FROM OWNER WHERE REGN_NO = 'KA01MC2101'").toDate(), lastDay.addDays(29));
}
