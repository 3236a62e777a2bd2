// The fee counter's roads: the cashier takes the fitness fee of a registered
// taxi whose fitness falls due within the month, the transfer fee of a car
// this office registered, and the registration fees of a new car whose
// inspection passed.
#include "DemoRoad.h"

#include "PdfText.h"

#include "fees/forms/frmFee1.h"
#include "fees/forms/frmFee2.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "register/vehicle/TaxHeads.h"
#include "roadtax/forms/frmRoadTax.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <functional>

namespace {

// The fee counter's roads share the base's look-up and save.
class FeeCounterRoad : public DemoRoad
{
};

} // namespace

TEST_F(FeeCounterRoad, TheFeeCounterTakesARegisteredTaxisFitnessFeeWithItsLateFee)
{
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    const QString fitDt = value("SELECT FIT_DT FROM OWNER WHERE REGN_NO = 'KA01MC2101'").toString();
    const qint64 receiptsBefore = value("SELECT COUNT(*) FROM ACCOUNT").toLongLong();

    qint64 shownTotal = 0;
    const QString receipt = payForVehicle(
        QStringLiteral("KA01MC"), QStringLiteral("2101"),
        [&](frmFee2 &fee) {
            EXPECT_EQ(fee.txtOName->text(), "MEENA CABS") << shown().toStdString();
            EXPECT_EQ(fee.txtFitnessValidity->text(), rt::formatDate(QDate::fromString(fitDt, Qt::ISODate)));
            ASSERT_TRUE(pick(fee.cboFee1[0], QStringLiteral("FITNESS FEE "))) << shown().toStdString();
            // Due within the month: the late fee of 50.
            EXPECT_EQ(fee.txtFine1[0]->text(), "50");
            EXPECT_EQ(fee.txtGrTot->text().toInt(),
                      fee.txtFeeAmt1[0]->text().toInt() + 50 + fee.txtServiceFee->text().toInt());
        },
        shownTotal);
    ASSERT_FALSE(receipt.isEmpty()) << shown().toStdString();
    // What the cashier was asked: the amount, then the paper.
    ASSERT_GE(messages.texts().size(), 2) << shown().toStdString();
    EXPECT_EQ(messages.texts()[0], QStringLiteral("You have to pay Rs. %1, continue?").arg(shownTotal));
    EXPECT_EQ(messages.texts()[1],
              QStringLiteral("Click Yes if paper is set for printing Receipt No ") + receipt);

    // The receipt comes from the book all cashiers share, which has moved past it.
    const QString prefix = value("SELECT PREFIX FROM RCPTNO_MAST WHERE USER_ID = '-All-' AND EXPIRED IS NULL")
                               .toString()
                               .trimmed();
    EXPECT_TRUE(receipt.startsWith(prefix)) << receipt.toStdString();
    EXPECT_GT(value("SELECT CURRENT_NO FROM RCPTNO_MAST WHERE USER_ID = '-All-' AND PREFIX = ?", {prefix})
                  .toLongLong(),
              receipt.mid(prefix.size()).toLongLong());

    // The stored rows: the fitness fee with its late fee in the fitness
    // fees, the service fee in the account; nothing else was posted.
    EXPECT_EQ(value("SELECT COUNT(*) FROM ACCOUNT").toLongLong(), receiptsBefore + 1);
    EXPECT_EQ(
        value("SELECT COUNT(*) FROM ACCOUNT WHERE RECP_NO = ? AND A_REG_NO = 'KA01MC2101' AND PUR_CD = 99 "
              "AND DEAL_CD = 'CASHIER' AND RECP_DT = ?",
              {receipt, made})
            .toInt(),
        1);
    // No passed test on record: the certificate is charged with the test.
    EXPECT_EQ(
        value("SELECT COUNT(*) FROM FITNESS_FEE WHERE RECP_NO = ? AND F_REG_NO = 'KA01MC2101' AND FINE = 50 "
              "AND CATG = 'LMV' AND VH_CLASS = 52 AND DEAL_CD = 'CASHIER' AND RECP_DT = ? AND FEES = "
              "(SELECT FEE + CERTIFICATE_FEE FROM FITFEE_MAST WHERE CATG = 'LMV')",
              {receipt, made})
            .toInt(),
        1);
    const qint64 paid =
        value(
            "SELECT (SELECT SUM(FEES + FINE) FROM ACCOUNT WHERE RECP_NO = ?) + (SELECT SUM(FEES + FINE) FROM "
            "FITNESS_FEE WHERE RECP_NO = ?)",
            {receipt, receipt})
            .toLongLong();
    EXPECT_EQ(paid, shownTotal);

    // The printout: the receipt with its number, the vehicle and the amount paid.
    ASSERT_EQ(capture->jobs().size(), 1);
    const QString text = pdfText(capture->jobs().first().pdfPath);
    EXPECT_TRUE(text.contains(receipt)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("KA01MC2101"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::number(paid))) << text.toStdString();
}

TEST_F(FeeCounterRoad, ACarRegisteredThroughTheEntryPaysItsTransferFee)
{
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    // The car was entered and approved here (receipt N4501): it carries a
    // body type, no bare chassis's, and its financier is to be paid off.
    ASSERT_EQ(value("SELECT BODY_TP || ' ' || HYPO_CD FROM OWNER WHERE REGN_NO = 'KA01MA4501'").toString(),
              "HAT Y");
    ASSERT_EQ(
        value("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE RCPT_NO = 'N4501' AND PUR_CD = 19").toString(),
        "Y");
    const QString owner = value("SELECT O_NAME FROM OWNER WHERE REGN_NO = 'KA01MA4501'").toString();

    qint64 shownTotal = 0;
    messages.answer(ui::Answer::Ok);                      // hypothecated: pay continuation or termination
    messages.answerInput(QStringLiteral("LEELA PRASAD")); // the transferee
    const QString receipt = payForVehicle(
        QStringLiteral("KA01MA"), QStringLiteral("4501"),
        [&](frmFee2 &fee) {
            ASSERT_EQ(fee.txtOName->text(), owner) << shown().toStdString();
            ASSERT_TRUE(fee.cmdSave->isEnabled());
            ASSERT_TRUE(pick(fee.cboFee1[0], QStringLiteral("TRANSFER OF OWNERSHIP")))
                << shown().toStdString();
            ASSERT_TRUE(pick(fee.cboFee1[1], QStringLiteral("HYPOTHECATION TERMINATION")))
                << shown().toStdString();
            ASSERT_TRUE(fee.txtSaleDt->isVisible());
            typeDate(fee.txtSaleDt, made);
            EXPECT_EQ(fee.txtGrTot->text().toLongLong(), fee.txtTot1[0]->text().toLongLong() +
                                                             fee.txtTot1[1]->text().toLongLong() +
                                                             fee.txtServiceFee->text().toLongLong());
        },
        shownTotal);
    ASSERT_FALSE(receipt.isEmpty()) << shown().toStdString();
    EXPECT_TRUE(
        messages.texts().contains(QStringLiteral("You have to pay Rs. %1, continue?").arg(shownTotal)))
        << shown().toStdString();

    // The transfer, the termination and the service fee under the cashier's
    // receipt, adding up to what she was asked.
    EXPECT_EQ(value("SELECT GROUP_CONCAT(PUR_CD) FROM (SELECT PUR_CD FROM ACCOUNT WHERE RECP_NO = ? AND "
                    "A_REG_NO = 'KA01MA4501' AND DEAL_CD = 'CASHIER' AND RECP_DT = ? ORDER BY PUR_CD)",
                    {receipt, made})
                  .toString(),
              "39,51,99");
    EXPECT_EQ(number("SELECT SUM(FEES + FINE) FROM ACCOUNT WHERE RECP_NO = ?", {receipt}), shownTotal);

    // The receipt prints, made out to the transferee.
    ASSERT_EQ(capture->jobs().size(), 1);
    const QString text = pdfText(capture->jobs().first().pdfPath);
    EXPECT_TRUE(text.contains(receipt) && text.contains(QStringLiteral("KA01MA4501")) &&
                text.contains(QStringLiteral("LEELA PRASAD")) && text.contains(QString::number(shownTotal)))
        << text.toStdString();
}

TEST_F(DemoRoad, TheFeeCounterTakesANewCarsRegistrationFeesAndRefusesOnesPaidAlready)
{
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    QString receipt;
    qint64 shownTotal = 0;
    QStringList heads;
    QStringList asked;
    messages.answer(ui::Answer::Yes); // The total amount to be paid is ... Do you want to save?
    messages.answer(ui::Answer::Yes); // Click Yes if paper is set for printing
    EXPECT_EQ(choose(QStringLiteral("mnuNewReg"),
                     [&](QWidget *screen) {
                         auto *fee = qobject_cast<frmFee1 *>(screen);
                         ASSERT_NE(fee, nullptr);
                         // The inspection (receipt N4101) gives the class and
                         // the fees of its showroom inspection and audio set.
                         type(screen, "txtChasisNo", "MA3DEMO4101");
                         type(screen, "txtOName", "KAVYA MURTHY");
                         typeDate(screen, "txtDtPurchase", made.addDays(-2));
                         ASSERT_TRUE(messages.texts().isEmpty()) << shown().toStdString();
                         for (const QComboBox *line : fee->cboFee1)
                             if (!line->currentText().isEmpty())
                                 heads << line->currentText().right(3);
                         shownTotal = fee->txtGrTot->text().toLongLong();
                         click(screen, "cmdSave");
                         receipt = fee->lblRcptNo->text().section(QLatin1Char(' '), -1);
                         asked = messages.texts();

                         // A chassis whose registration fee is paid (N1001) is refused.
                         messages.clear();
                         type(screen, "txtChasisNo", "MA3DEMO2001");
                         EXPECT_EQ(
                             messages.texts(),
                             QStringList{"Duplicate chassis number !!\n\nIf This Chassi No has not paid TAX "
                                         "then select TAX ONLY option."});
                         EXPECT_EQ(QApplication::focusWidget(), fee->txtChasisNo);
                         EXPECT_FALSE(fee->cmdSave->isEnabled() && fee->txtGrTot->text().toInt() > 0);
                     }),
              QStringList{"frmFee1"});
    // A chassis not inspected is refused naming where it is inspected.
    messages.clear();
    choose(QStringLiteral("mnuNewReg"), [](QWidget *screen) { type(screen, "txtChasisNo", "MA3DEMO9999"); });
    EXPECT_EQ(
        messages.texts(),
        QStringList{"No Fitness Inspection against Chassis No. entered: a new vehicle is inspected by its "
                    "chassis before its fee is taken: a transport vehicle at Fitness/Inspection > "
                    "\"Transport - Fitness Data Entry\", any other at Fitness/Inspection > \"Non Transport "
                    "- Inspection Data Entry\"; its fees are then taken at Fee > \"Fee - New Vehicle\"."});
    EXPECT_EQ(heads, (QStringList{"019", "084", "081"}));
    ASSERT_FALSE(receipt.isEmpty()) << shown().toStdString();
    EXPECT_EQ(
        asked.value(0),
        QStringLiteral("The total amount to be paid is = Rs.%1\n\n Do you want to save?").arg(shownTotal));
    EXPECT_EQ(asked.value(1), QStringLiteral("Click Yes if paper is set for printing receipt no ") + receipt);

    // The fees stored under the receipt add up to what the screen asked, and
    // the vehicle under its inspection's number carries them.
    EXPECT_EQ(value("SELECT SUM(FEES + FINE) FROM ACCOUNT WHERE RECP_NO = ? AND A_REG_NO = 'N4101' AND "
                    "DEAL_CD = 'CASHIER' AND RECP_DT = ?",
                    {receipt, made})
                  .toLongLong(),
              shownTotal);
    EXPECT_EQ(value("SELECT GROUP_CONCAT(PUR_CD) FROM (SELECT PUR_CD FROM ACCOUNT WHERE RECP_NO = ? ORDER BY "
                    "PUR_CD)",
                    {receipt})
                  .toString(),
              "19,81,84,99");
    EXPECT_EQ(value("SELECT COUNT(*) FROM ACCOUNT WHERE RECP_NO = 'N1001' AND PUR_CD = 19").toInt(), 1)
        << "the refused chassis keeps its one fee";
    EXPECT_EQ(value("SELECT COUNT(*) FROM OWNER WHERE CHASI_NO = 'MA3DEMO4101' AND REGN_NO = 'N4101' AND "
                    "O_NAME = 'KAVYA MURTHY' AND VCH_CATG = 'LMV' AND PURCHASE_DT = ?",
                    {made.addDays(-2)})
                  .toInt(),
              1);
    ASSERT_EQ(capture->jobs().size(), 1);
    const QString text = pdfText(capture->jobs().first().pdfPath);
    EXPECT_TRUE(text.contains(receipt) && text.contains(QStringLiteral("MA3DEMO4101")) &&
                text.contains(QString::number(shownTotal)))
        << text.toStdString();
}

// The road-tax counter's vehicles at the fee counter: each is looked up with
// the category its class lists, so its fees are priced and nothing is
// refused as wrongly entered.
// The chassis found is locked: a click on it leaves the focus, shown, in
// the box the cashier was in, and what is typed goes there; Tab and Enter
// pass over it.
TEST_F(FeeCounterRoad, TheLockedChassisTakesNoFocusAndTheKeysGoToTheBoxShowingIt)
{
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    EXPECT_EQ(choose(QStringLiteral("mnuNewReg"),
                     [&](QWidget *screen) {
                         auto *fee = qobject_cast<frmFee1 *>(screen);
                         ASSERT_NE(fee, nullptr);
                         type(screen, "txtChasisNo", "MA3DEMO4101");
                         ASSERT_TRUE(ui::isLocked(fee->txtChasisNo)) << shown().toStdString();
                         ASSERT_EQ(QApplication::focusWidget(), fee->txtOName);
                         QTest::mouseClick(fee->txtChasisNo, Qt::LeftButton);
                         EXPECT_EQ(QApplication::focusWidget(), fee->txtOName);
                         EXPECT_EQ(ui::backColor(fee->txtOName), ui::focusColor());
                         EXPECT_EQ(ui::backColor(fee->txtChasisNo), ui::closedBackground());
                         QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
                         EXPECT_EQ(fee->txtOName->text().toUpper(), "ABC");
                         EXPECT_EQ(fee->txtChasisNo->text(), "MA3DEMO4101");
                         // Shift+Tab from the owner passes over the chassis.
                         QTest::keyClick(fee->txtOName, Qt::Key_Backtab, Qt::ShiftModifier);
                         EXPECT_NE(QApplication::focusWidget(), fee->txtChasisNo);
                         EXPECT_EQ(ui::backColor(fee->txtChasisNo), ui::closedBackground());
                         EXPECT_TRUE(messages.texts().isEmpty()) << shown().toStdString();
                     }),
              QStringList{"frmFee1"});
}

TEST_F(FeeCounterRoad, TheTaxCountersVehiclesAreLookedUpWithTheirCategories)
{
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    EXPECT_EQ(choose(QStringLiteral("mnuFee2"),
                     [&](QWidget *screen) {
                         auto *fee = qobject_cast<frmFee2 *>(screen);
                         ASSERT_NE(fee, nullptr);
                         for (const char *number : {"2001", "2003", "2004"}) {
                             messages.clear();
                             // The fee chosen for the vehicle before is let go.
                             if (QLatin1String(number) != QLatin1String("2001"))
                                 messages.answer(ui::Answer::Yes);
                             type(screen, "txtVehNo", QStringLiteral("KA01TX"));
                             type(screen, "txtVehNONum", QLatin1String(number));
                             const QString vehicle = QStringLiteral("KA01TX") + QLatin1String(number);
                             EXPECT_FALSE(shown().contains(QStringLiteral("Wrongly Entered")))
                                 << number << ": " << shown().toStdString();
                             EXPECT_EQ(
                                 fee->cboCatg->currentText(),
                                 value("SELECT VCH_CATG FROM OWNER WHERE REGN_NO = ?", {vehicle}).toString())
                                 << number;
                             EXPECT_TRUE(pick(fee->cboFee1[0], QStringLiteral("DUPLICATE")))
                                 << number << ": " << shown().toStdString();
                             EXPECT_GT(fee->txtGrTot->text().toLongLong(), 0) << number;
                         }
                     }),
              QStringList{"frmFee2"});
}

// Vehicles with an audio or video set at the fee counter: their sets' fees
// are charged by the month, the first month with the registration fees. The
// bus KA01MB2002, registered twenty days ago, pays a duplicate certificate;
// the car KA01MB2001, registered forty days ago, whose month of audio has run
// out, is refused it until the cashier adds the next month of its audio fee.
TEST_F(FeeCounterRoad, TheVehiclesWithAudioSetsPayTheirFeesWithTheMonthOfTheirSets)
{
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    const auto paidUpto = [this](const char *vehicle, int purCd) {
        return value("SELECT MAX(TO_DATE) FROM ACCOUNT_FEE_PERIOD WHERE REGN_NO = ? AND PUR_CD = ?",
                     {QLatin1String(vehicle), purCd})
            .toDate();
    };
    ASSERT_GE(paidUpto("KA01MB2002", 81), made);
    ASSERT_GE(paidUpto("KA01MB2002", 82), made);
    const QDate audioRanOut = paidUpto("KA01MB2001", 81);
    ASSERT_LT(audioRanOut, made);

    qint64 shownTotal = 0;
    const QString bus = payForVehicle(
        QStringLiteral("KA01MB"), QStringLiteral("2002"),
        [&](frmFee2 &fee) { ASSERT_TRUE(pick(fee.cboFee1[0], QStringLiteral("DUPLICATE RC"))); }, shownTotal);
    ASSERT_FALSE(bus.isEmpty()) << shown().toStdString();
    EXPECT_EQ(
        number("SELECT COUNT(*) FROM ACCOUNT WHERE RECP_NO = ? AND A_REG_NO = 'KA01MB2002' AND PUR_CD = 29",
               {bus}),
        1);

    messages.clear();
    QString car;
    EXPECT_EQ(choose(QStringLiteral("mnuFee2"),
                     [&](QWidget *screen) {
                         auto *fee = qobject_cast<frmFee2 *>(screen);
                         ASSERT_NE(fee, nullptr);
                         type(screen, "txtVehNo", QStringLiteral("KA01MB"));
                         type(screen, "txtVehNONum", QStringLiteral("2001"));
                         ASSERT_TRUE(pick(fee->cboFee1[0], QStringLiteral("DUPLICATE RC")));
                         click(screen, "cmdSave");
                         EXPECT_EQ(shown(), QStringLiteral("- Audio Fee Validity Expired on ") +
                                                rt::formatDate(audioRanOut) + QStringLiteral("\r\n"));
                         // The next month of its audio, from the day after the month paid.
                         ASSERT_TRUE(pick(fee->cboFee1[1], QStringLiteral("AUDIO FEE")));
                         EXPECT_EQ(fee->txtFeeAmt1[1]->text(), "100");
                         messages.answer(ui::Answer::Yes);
                         messages.answer(ui::Answer::Yes);
                         click(screen, "cmdSave");
                         car = fee->lblPmtNo->text().section(QLatin1Char(' '), -1);
                     }),
              QStringList{"frmFee2"});
    ASSERT_NE(car, bus) << shown().toStdString();
    EXPECT_EQ(
        value("SELECT FROM_DATE || ' ' || TO_DATE FROM ACCOUNT_FEE_PERIOD WHERE RECP_NO = ? AND PUR_CD = 81",
              {car})
            .toString(),
        audioRanOut.addDays(1).toString(Qt::ISODate) + QLatin1Char(' ') +
            rt::addMonths(audioRanOut.addDays(1), 1).addDays(-1).toString(Qt::ISODate));
    EXPECT_EQ(
        number("SELECT COUNT(*) FROM ACCOUNT WHERE RECP_NO = ? AND A_REG_NO = 'KA01MB2001' AND PUR_CD IN "
               "(29, 81)",
               {car}),
        2);
}

// "Fee - Tax Related" offers none of the heads of tax its fee master names
// there (ROAD TAX, ADDITIONAL TAX), nor the service fee, which every receipt
// takes by itself: the goods carrier KA01TX2002, which owes both heads, and
// the auto rickshaw KA01TX2001, which owes no additional tax, are told that
// nothing is offered there and that the road tax counter takes the tax;
// nothing is taken. The road tax counter then asks the carrier its
// additional tax at the tax's own price, 50 a quarter by hand (200 a year),
// from the day after its last paid quarter, and asks the rickshaw none.
TEST_F(FeeCounterRoad, AHeadOfTaxAtFeeTaxRelatedIsLeftToTheRoadTaxCounter)
{
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    const qint64 linesBefore = number("SELECT COUNT(*) FROM ACCOUNT");
    for (const char *digits : {"2002", "2001"}) {
        messages.clear();
        EXPECT_EQ(
            choose(QStringLiteral("mnuFeeTaxRelated"),
                   [&](QWidget *screen) {
                       auto *fee = qobject_cast<frmFee2 *>(screen);
                       ASSERT_NE(fee, nullptr);
                       type(screen, "txtVehNo", QStringLiteral("KA01TX"));
                       type(screen, "txtVehNONum", QLatin1String(digits));
                       EXPECT_EQ(
                           shown(),
                           QStringLiteral("No fee is offered for vehicle KA01TX%1 at this screen: the "
                                          "office's fee schedule names none here for its class. A head of "
                                          "tax (road tax, additional tax, special tax, dealer's tax) is "
                                          "taken at the road tax counter, Tax > \"Road Tax - Collection\".")
                               .arg(QLatin1String(digits)));
                       for (const char *head : {"ADDITIONAL TAX", "ROAD TAX", "SERVICE FEE"})
                           EXPECT_EQ(fee->cboFee1[0]->findText(QLatin1String(head), Qt::MatchStartsWith), -1)
                               << digits << head;
                       EXPECT_FALSE(fee->cboFee1[0]->isEnabled());
                       EXPECT_EQ(fee->txtGrTot->text().toLongLong(), 0);
                   }),
            QStringList{"frmFee2"});
    }
    EXPECT_EQ(number("SELECT COUNT(*) FROM ACCOUNT"), linesBefore);

    // The carrier's additional tax, by hand: 50 a quarter from the day after
    // its last paid quarter to the end of the last quarter the counter asks.
    const QDate paidUpTo =
        value("SELECT MAX(CLEAR_TO) FROM ATAX_CLEAR WHERE REGN_NO = 'KA01TX2002' AND PUR_CD = 59").toDate();
    messages.clear();
    atTheTaxCounter(QStringLiteral("KA01TX"), QStringLiteral("2002"), [&](frmRoadTax *tax) {
        const roadtax::Assessment &asked = tax->assessment();
        const QDate from = asked.rows[1].from.isValid() ? asked.rows[1].from : asked.from;
        const QDate upto = asked.rows[1].upto.isValid() ? asked.rows[1].upto : asked.upto;
        EXPECT_EQ(from, paidUpTo.addDays(1)) << shown().toStdString();
        const int quarters = (upto.year() * 12 + upto.month() - from.year() * 12 - from.month() + 1) / 3;
        ASSERT_GT(quarters, 0);
        EXPECT_EQ(qRound64(asked.rows[1].amount), 50 * quarters);
    });
    // The rickshaw's quarter is paid, and it owes no additional tax whatever
    // the day.
    EXPECT_FALSE(
        TaxHeads::charged(QStringLiteral("KA01TX2001"), TaxHeads::kAdditionalTax, made, made.addYears(1)));
    EXPECT_EQ(number("SELECT COUNT(*) FROM ATAX_CLEAR WHERE REGN_NO = 'KA01TX2001'"), 0);
}
