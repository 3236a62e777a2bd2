// What the counters say of a fee they refuse or take and of a key pressed:
// each refusal names the road that lifts it, and the road is walked to its
// end on the demo office; each question and text says what is true.
#include "CounterFees.h"
#include "FitnessDesks.h"

#include "common/forms/MenuState.h"
#include "fees/forms/frmFee1.h"
#include "fees/forms/frmFee2.h"
#include "register/clsRegistration.h"
#include "roadtax/forms/frmRoadTax.h"

namespace {

using CounterRoadsTest = FitnessDesks;

const QString kTaxCounter = QStringLiteral("Tax > \"Road Tax - Collection\"");

// KA01TX2005, whose new registration's road tax is not collected yet, pays
// its fitness fee: the cashier is told that its test is entered but decided
// only once the tax is collected; the officer's list holds the test naming
// the road tax counter; the cashier collects the tax there against the
// registration's receipt N2005, and the officer then approves the test.
TEST_F(CounterRoadsTest, AFitnessTestWaitingForTheRoadTaxIsDecidedOnceTheCounterTakesIt)
{
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    messages.clear();
    messages.answer(ui::Answer::Yes); // Take the fee now all the same?
    messages.answer(ui::Answer::Yes); // You have to pay Rs. ..., continue?
    messages.answer(ui::Answer::Yes); // Click Yes if paper is set for printing
    QString receipt;
    choose(QStringLiteral("mnuFee2"), [&](QWidget *screen) {
        auto *fee = qobject_cast<frmFee2 *>(screen);
        ASSERT_NE(fee, nullptr);
        pickFitnessFee(fee, QStringLiteral("KA01TX"), QStringLiteral("2005"));
        ASSERT_FALSE(fee->cboFee1[0]->currentText().isEmpty()) << shown().toStdString();
        click(screen, "cmdSave");
        receipt = fee->lblPmtNo->text().section(QLatin1Char(' '), -1);
    });
    ASSERT_FALSE(receipt.isEmpty()) << shown().toStdString();
    const QString question = messages.texts().value(0);
    EXPECT_TRUE(question.startsWith(QStringLiteral("Vehicle KA01TX2005: Tax is not clear: ")) &&
                question.contains(kTaxCounter) &&
                question.contains(QStringLiteral(
                    "FITNESS FEE: its test is entered at Fitness/Inspection > \"Transport - Fitness Data "
                    "Entry\" all the same, but the officer decides it at Approval > \"Registration/Tax/"
                    "Fitness\" only once the road tax is collected, and no fitness certificate")))
        << question.toStdString();
    logOff();

    enterTest(receipt, true);
    ASSERT_EQ(number("SELECT COUNT(*) FROM TEMP_APROVE_FITNESS WHERE FEE_RCPT_NO = ?", {receipt}), 1)
        << shown().toStdString();

    // The officer's list holds it, naming the counter that takes the tax.
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    messages.clear();
    const QStringList opened =
        work(QStringLiteral("mnuGrntAprov"), [&receipt](QWidget *list) { type(list, "txtRcptNo", receipt); });
    EXPECT_EQ(opened, QStringList{"frmAprovPending"});
    ASSERT_EQ(messages.texts().size(), 1) << shown().toStdString();
    const QString held = messages.texts().first();
    EXPECT_TRUE(
        held.startsWith(QStringLiteral("Receipt %1 cannot be decided yet: the road tax of KA01TX2005 is "
                                       "not collected. ")
                            .arg(receipt)) &&
        held.contains(kTaxCounter))
        << held.toStdString();
    logOff();

    // The road: the counter collects the tax against the registration's receipt.
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    messages.clear();
    messages.answer(ui::Answer::Yes); // the collection
    messages.answer(ui::Answer::Yes); // the paper is set
    choose(QStringLiteral("mnuTaxCalc"), [](QWidget *screen) {
        type(screen, "txtReceiptNo", "N2005");
        click(screen, "btnSave");
    });
    ASSERT_GT(number("SELECT COUNT(*) FROM RD_TAX WHERE R_REG_NO = 'KA01TX2005'"), 0)
        << shown().toStdString();
    logOff();

    approveTest(receipt);
    EXPECT_EQ(value("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = 11", {receipt})
                  .toString(),
              "Y")
        << shown().toStdString();
}

// A vehicle that left the office with its NOC is told so at the fee counter
// and wherever else it is looked up by its number, with what lifts it
// (nothing here), not as a number that does not exist.
TEST_F(CounterRoadsTest, AVehicleGoneWithItsNocIsToldSoNotAsAWrongNumber)
{
    openTheOffice();
    const QString today = rt::formatDate(made);
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    // A change of address paid for before the NOC, never entered.
    const QString address = payServiceFee(QStringLiteral("KA01MA1001"), 54, 100, made);
    ASSERT_FALSE(address.startsWith(QLatin1String("Error"))) << address.toStdString();
    const QString receipt = payServiceFee(QStringLiteral("KA01MA1001"), 1, 100, made);
    ASSERT_FALSE(receipt.startsWith(QLatin1String("Error"))) << receipt.toStdString();
    logOff();
    // As the clerk's panel takes it: its tax paid for life.
    const QStringList noc{"RTO CHENNAI", "31-Dec-9999", "", "NCRB1", "DSP7", today, "", "TN"};
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    ASSERT_EQ(clsRegistration().updateNOC(receipt, "KA01MA1001", noc, gstrUserId, today, false, {}, {}, true),
              "success");
    logOff();
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    approve(receipt);
    logOff();
    ASSERT_EQ(number("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = 'KA01MA1001'"), 0);

    const QString left = QStringLiteral(
        "Further Transaction Not Allowed\r\nFor Vehicle : KA01MA1001\r\nDue To Following Reason(s):\r\n\r\n\t"
        " Has a NOC issued: its register left this office with the NOC, for the state it moves to, and no "
        "transaction of it is taken here (no screen of this program cancels a NOC)\r\n\t");
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    messages.clear();
    choose(QStringLiteral("mnuFee2"), [](QWidget *screen) {
        type(screen, "txtVehNo", "KA01MA");
        type(screen, "txtVehNONum", "1001");
    });
    EXPECT_EQ(messages.texts(), QStringList{left});
    logOff();
    // The insurance desk says the same.
    ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
    messages.clear();
    choose(QStringLiteral("mnuInsuranceUpdt"), [](QWidget *screen) {
        type(screen, "txtRegNoPrefix", "KA01MA");
        type(screen, "txtRegNo", "1001");
    });
    EXPECT_TRUE(messages.texts().contains(left)) << shown().toStdString();
    // So do the assessment, whose backlog road would refuse the number, and
    // the certificates' print screen.
    messages.clear();
    choose(QStringLiteral("mnuTaxAcess"), [&](QWidget *screen) {
        auto *tax = qobject_cast<frmRoadTax *>(screen);
        ASSERT_NE(tax, nullptr);
        pick(tax->cboMainLabel, QStringLiteral("Registration No"));
        type(screen, "txtRegNoPrefix", "KA01MA");
        type(screen, "txtRegNo", "1001");
    });
    EXPECT_TRUE(messages.texts().contains(left)) << shown().toStdString();
    EXPECT_FALSE(shown().contains(QStringLiteral("is not registered"))) << shown().toStdString();
    messages.clear();
    choose(QStringLiteral("mnuPrintNewRC"), [&](QWidget *screen) { type(screen, "txtRegNo", "KA01MA1001"); });
    EXPECT_FALSE(shown().contains(QStringLiteral("Wrong Receipt/Registration No."))) << shown().toStdString();
    EXPECT_TRUE(shown().contains(QStringLiteral("Has a NOC issued"))) << shown().toStdString();
    logOff();
    // And the clerk, given the fee paid before the NOC.
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    messages.clear();
    work(QStringLiteral("mnuOwnDetails"), [&](QWidget *screen) { typeIn(screen, "cboRcptNo", address); });
    EXPECT_TRUE(messages.texts().contains(left)) << shown().toStdString();
    EXPECT_FALSE(shown().contains(QStringLiteral("Owner Detail entry not found."))) << shown().toStdString();
}

// "Fee - New Vehicle": a chassis with no inspection is refused naming the
// inspection screens, and once inspected there its fees are taken; a line
// of CHOICE NUMBER, which no screen sells, is refused aloud and let go, and
// a head chosen on a second line is refused as the other fee screens refuse
// it; the receipt then takes each head once.
TEST_F(CounterRoadsTest, TheNewVehicleCounterRefusesAloudAndNamesTheInspection)
{
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    messages.clear();
    choose(QStringLiteral("mnuNewReg"), [](QWidget *screen) { type(screen, "txtChasisNo", "MA3CAB009901"); });
    // (its whole text is the demo road's)
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.lastText().startsWith("No Fitness Inspection against Chassis No. entered: ") &&
                messages.lastText().contains("Fitness/Inspection > \"Transport - Fitness Data Entry\""))
        << shown().toStdString();
    logOff();
    // The road named: the inspector passes it, and the cashier takes its fees.
    inspectNewTaxi(QStringLiteral("MA3CAB009901"));
    const FeeTaken taken = takeNewVehicleFees(QStringLiteral("MA3CAB009901"), false);
    EXPECT_FALSE(taken.receipt.isEmpty()) << taken.told.join('|').toStdString();

    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    messages.clear();
    QString receipt;
    choose(QStringLiteral("mnuNewReg"), [&](QWidget *screen) {
        auto *fee = qobject_cast<frmFee1 *>(screen);
        ASSERT_NE(fee, nullptr);
        type(screen, "txtChasisNo", "MA3DEMO4101");
        type(screen, "txtOName", "RAVI KUMAR");
        typeDate(screen, "txtDtPurchase", made.addDays(-1));
        // The first two lines free for the cashier's choice.
        std::vector<std::size_t> free;
        for (std::size_t i = 1; i < fee->cboFee1.size() && free.size() < 2; ++i)
            if (fee->cboFee1[i]->isEnabled() && fee->cboFee1[i]->currentText().isEmpty())
                free.push_back(i);
        ASSERT_EQ(free.size(), 2U);
        const auto chooseAndLeave = [&](std::size_t line, const QString &head) {
            messages.clear();
            ASSERT_TRUE(pick(fee->cboFee1[line], head)) << shown().toStdString();
            QTest::keyClick(fee->cboFee1[line], Qt::Key_Tab);
        };
        chooseAndLeave(free[0], QStringLiteral("CHOICE NUMBER"));
        EXPECT_EQ(
            messages.texts(),
            QStringList{"CHOICE NUMBER is not taken at \"Fee - New Vehicle\": no screen of this program "
                        "sells a choice number, so its fee would buy none. The vehicle is numbered when "
                        "its registration is approved."});
        EXPECT_TRUE(fee->cboFee1[free[0]]->currentText().isEmpty());
        EXPECT_EQ(fee->txtFeeAmt1[free[0]]->text(), "00");
        chooseAndLeave(free[0], QStringLiteral("HYPOTHECATION ADDITION"));
        EXPECT_TRUE(messages.texts().isEmpty()) << shown().toStdString();
        chooseAndLeave(free[1], QStringLiteral("HYPOTHECATION ADDITION"));
        EXPECT_EQ(messages.texts(), QStringList{"This Transaction you have already selected."});
        EXPECT_TRUE(fee->cboFee1[free[1]]->currentText().isEmpty());
        EXPECT_EQ(fee->txtFeeAmt1[free[1]]->text(), "00");
        messages.clear();
        messages.answer(ui::Answer::Yes); // The total amount to be paid is ... Do you want to save?
        messages.answer(ui::Answer::Yes); // Click Yes if paper is set for printing
        click(screen, "cmdSave");
        receipt = fee->lblRcptNo->text().section(QLatin1Char(' '), -1);
    });
    ASSERT_FALSE(receipt.isEmpty()) << shown().toStdString();
    EXPECT_EQ(value("SELECT GROUP_CONCAT(PUR_CD) FROM (SELECT PUR_CD FROM ACCOUNT WHERE RECP_NO = ? ORDER BY "
                    "PUR_CD)",
                    {receipt})
                  .toString()
                  .count(QStringLiteral("50")),
              1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ACCOUNT WHERE RECP_NO = ? AND PUR_CD = 60", {receipt}), 0);
}

// A function key of a screen the program does not have ("Tax Installment -
// Collection", F9) closes nothing, on the fee counter with a priced line or
// on the road tax counter with a vehicle looked up: the cashier is told. A
// key that leaves the screen (F8 to the road tax counter) asks before the
// typed work is lost: No keeps the screen and its line, Yes goes.
TEST_F(CounterRoadsTest, AFunctionKeyClosesNothingForAScreenTheProgramLacksAndAsksBeforeTypedWorkIsLost)
{
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
    const QString notHere = QStringLiteral("\"Tax Installment - Collection\" is not part of this program.");
    // The road tax counter the key opens is told here, not opened.
    bool taxCounterOpened = false;
    MenuState::setScreenOpener(QStringLiteral("frmRoadTax"), [&] { taxCounterOpened = true; });
    messages.clear();
    bool closedByTheKey = false;
    atTheFeeCounter(QStringLiteral("KA01MA"), QStringLiteral("1001"), [&](frmFee2 *fee) {
        ASSERT_TRUE(pick(fee->cboFee1[0], QStringLiteral("CHANGE OF ADDRESS"))) << shown().toStdString();
        const QString line = fee->cboFee1[0]->currentText();
        QTest::keyClick(fee->cboFee1[0], Qt::Key_F9);
        QApplication::processEvents();
        EXPECT_TRUE(fee->isVisible());
        EXPECT_EQ(fee->cboFee1[0]->currentText(), line);
        EXPECT_EQ(messages.texts(), QStringList{notHere});
        // F8 asks first: No keeps the screen and its line.
        messages.clear();
        messages.answer(ui::Answer::No);
        QTest::keyClick(fee->cboFee1[0], Qt::Key_F8);
        QApplication::processEvents();
        EXPECT_TRUE(fee->isVisible());
        EXPECT_EQ(fee->cboFee1[0]->currentText(), line);
        EXPECT_EQ(messages.texts(),
                  QStringList{"The values typed are not saved. Close the screen and lose them?"});
        // Yes leaves for the road tax counter.
        messages.answer(ui::Answer::Yes);
        QTest::keyClick(fee->cboFee1[0], Qt::Key_F8);
        closedByTheKey = !fee->isVisible();
    });
    EXPECT_TRUE(closedByTheKey);
    for (int i = 0; i < 100 && !taxCounterOpened; ++i)
        QTest::qWait(5);
    EXPECT_TRUE(taxCounterOpened);

    // The road tax counter with a vehicle looked up: F9 leaves it as it is.
    atTheTaxCounter(QStringLiteral("KA01TX"), QStringLiteral("2002"), [&](frmRoadTax *tax) {
        ASSERT_EQ(tax->regnNo(), "KA01TX2002") << shown().toStdString();
        messages.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        QApplication::processEvents();
        EXPECT_TRUE(tax->isVisible());
        EXPECT_EQ(tax->regnNo(), "KA01TX2002");
        EXPECT_EQ(messages.texts(), QStringList{notHere});
    });
}

} // namespace
