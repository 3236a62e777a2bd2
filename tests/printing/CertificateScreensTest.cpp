#include "PrintingFixture.h"
#include "ScreenTest.h"
#include "common/Main.h"
#include "platform/runtime/Separators.h"
#include "printing/CertificateItems.h"
#include "printing/forms/frmPrintRC.h"
#include "printing/forms/frmRCReprint.h"
#include "register/fees/clsRegistrationFees.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

namespace {

using rt::kCrLf;

// The print screens on the demo office (see CertificateTest), the
// administrator logged in.
class CertificateScreenTest : public PrintingTest
{
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        database.reset();
        database = std::make_unique<TestDatabase>(true);
        // The administrator takes the fees at counters opened for the day.
        TestDatabase::openCounters(QStringLiteral("ADMIN"), {QStringLiteral("mnuFee2")});
    }
    void TearDown() override
    {
        gstrPrintRcptNo.clear();
        PrintingTest::TearDown();
    }
    // A receipt of the administrator's book paying these purposes for the vehicle, in cash.
    QString payFees(const QString &vehicle, const QList<int> &purposes)
    {
        clsRegistrationFees::AccountPosting posting;
        posting.strVehNo = vehicle;
        posting.strRcptDt = Main::getServerDate();
        posting.strUserName = gstrUserId;
        for (int i = 0; i < purposes.size(); ++i) {
            posting.lines.intFeeCodes[size_t(i)] = purposes.at(i);
            posting.lines.dblFees[size_t(i)] = 100;
        }
        const QString receipt = clsRegistrationFees().updateAccount(posting);
        EXPECT_FALSE(receipt.startsWith("Error")) << receipt.toStdString();
        return receipt;
    }
    // Types a number into the box and leaves it, as the operator does.
    void enter(QLineEdit *box, const QString &number)
    {
        box->setFocus();
        box->setText(number);
        QTest::keyClick(box, Qt::Key_Tab);
    }
};

TEST_F(CertificateScreenTest, PrintsTheItemsOfTheApprovedReceipt)
{
    gstrPrintRcptNo = QStringLiteral("C4501");
    frmPrintRC screen;
    ASSERT_TRUE(showActive(&screen));
    EXPECT_EQ(screen.txtRegNo->text(), "C4501"); // handed over by the approval
    EXPECT_EQ(screen.cboTransaction->count(), 2) << "offered at opening, before the box is left";
    enter(screen.txtRegNo, "C4501");
    ASSERT_EQ(screen.cboTransaction->count(), 2);
    EXPECT_FALSE(screen.txtNo->isVisible());

    // The change of address endorsed on slips, dated the day they are printed.
    screen.cboTransaction->setCurrentIndex(1);
    EXPECT_TRUE(screen.txtNo->isVisible());
    screen.txtNo->setText("1");
    QTest::mouseClick(screen.cmdPrint, Qt::LeftButton);
    ASSERT_EQ(jobs().size(), 1) << messages.texts().join('|').toStdString();
    EXPECT_EQ(lastPrintout().rows().value(0, "Slip_Line1").toString().toStdString(),
              (QStringLiteral("PAID FEE : Rs.200 VIDE CH.No C4501 DATED ") + paidOn("C4501") + "." + kCrLf +
               "ADDRESS CHANGED TO 21 NEW ADDRESS ROAD, DEMO NAGAR, BENGALURU WITH EFFECT FROM " +
               Main::getServerDate() + QStringLiteral("."))
                  .toStdString());
    EXPECT_EQ(screen.cboTransaction->count(), 0);
    EXPECT_TRUE(screen.txtRegNo->text().isEmpty());

    // The certificate of the new registration, recorded once printed.
    enter(screen.txtRegNo, "N4501");
    ASSERT_EQ(screen.cboTransaction->count(), 1);
    QTest::mouseClick(screen.cmdPrint, Qt::LeftButton);
    ASSERT_EQ(jobs().size(), 2) << messages.texts().join('|').toStdString();
    EXPECT_EQ(lastPrintout().name(), "rptRCPrint");
    EXPECT_TRUE(lastPdfText().contains("LATHA MENON"));
    // Saved under the printout's kind, the vehicle and the receipt.
    EXPECT_EQ(QFileInfo(jobs().constLast().pdfPath).fileName(),
              "Registration Certificate KA01MA4501 N4501.pdf");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM RC_PRINT WHERE RECP_NO = 'N4501' AND PUR_CD = 19").toInt(), 1);

    // A registered number typed instead of a receipt prints its Form-24.
    enter(screen.txtRegNo, "KA01MA4501");
    ASSERT_EQ(screen.cboTransaction->count(), 1);
    QTest::mouseClick(screen.cmdPrint, Qt::LeftButton);
    ASSERT_EQ(jobs().size(), 3) << messages.texts().join('|').toStdString();
    EXPECT_EQ(lastPrintout().name(), "rptForm24Print");
    EXPECT_EQ(QFileInfo(jobs().constLast().pdfPath).fileName(), "Form - 24 (B - Register) KA01MA4501.pdf");
}

// The duplicate tax card of receipt D4401 prints the tax receipt T4401 as it
// was taken ten days before: its own day on both its dates, marked as the
// duplicate paid for by D4401, and saved under the duplicate's name.
TEST_F(CertificateScreenTest, TheDuplicateTaxCardCarriesTheDayItsTaxWasPaid)
{
    const QDate paidOn = scalar("SELECT MIN(RECP_DT) FROM RD_TAX WHERE RECP_NO = 'T4401'").toDate();
    const QString today = Main::getServerDate();
    ASSERT_TRUE(paidOn.isValid());
    ASSERT_NE(rt::formatDate(paidOn), today);
    frmPrintRC screen;
    ASSERT_TRUE(showActive(&screen));
    enter(screen.txtRegNo, "D4401");
    ASSERT_EQ(screen.cboTransaction->count(), 1);
    ASSERT_TRUE(screen.cboTransaction->currentText().startsWith("Duplicate Tax Card (T4401)"));
    QTest::mouseClick(screen.cmdPrint, Qt::LeftButton);
    ASSERT_EQ(jobs().size(), 1) << messages.texts().join('|').toStdString();
    const QString text = lastPdfText();
    EXPECT_EQ(caption("lblChallanDt").trimmed(), rt::formatDate(paidOn));
    EXPECT_TRUE(text.contains("Dtd." + rt::formatDate(paidOn))) << text.toStdString();
    EXPECT_FALSE(text.contains(today)) << text.toStdString();
    EXPECT_TRUE(text.contains("Duplicate(PAID FEE VIDE CH.No:D4401)")) << text.toStdString();
    EXPECT_EQ(QFileInfo(jobs().constLast().pdfPath).fileName(), "Duplicate Tax Card T4401.pdf");
}

// Each slip of a receipt is a PDF of its own: named by what it endorses,
// and a slip printed again beside the first, which stays.
TEST_F(CertificateScreenTest, EachSlipOfAReceiptIsAPdfOfItsOwn)
{
    // The end of the financed car's loan and its change of address, paid on
    // one receipt, both approved.
    const QString receipt = payFees("KA01MA4501", {51, 54});
    for (const int purCd : {51, 54})
        exec("INSERT INTO VERIFY_DTLS (RCPT_NO, REGN_NO, PUR_CD, VERIFIED_FLAG) VALUES (?, 'KA01MA4501', ?, "
             "'Y')",
             {receipt, purCd});
    frmPrintRC screen;
    ASSERT_TRUE(showActive(&screen));
    QStringList files, expected;
    for (const int slip : {0, 1, 1}) {
        enter(screen.txtRegNo, receipt);
        QStringList slips;
        for (int i = 0; i < screen.cboTransaction->count(); ++i)
            if (screen.cboTransaction->itemText(i).startsWith(QLatin1String("Slip")))
                slips << screen.cboTransaction->itemText(i);
        ASSERT_EQ(slips.size(), 2) << messages.texts().join('|').toStdString();
        screen.cboTransaction->setCurrentIndex(screen.cboTransaction->findText(slips.at(slip)));
        screen.txtNo->setText("1");
        QTest::mouseClick(screen.cmdPrint, Qt::LeftButton);
        ASSERT_EQ(jobs().size(), files.size() + 1) << messages.texts().join('|').toStdString();
        files << QFileInfo(jobs().constLast().pdfPath).fileName();
        expected << "Slip " + Print::itemDescription(slips.at(slip)) + " " + receipt +
                        (files.size() == 3 ? " (2)" : "") + ".pdf";
    }
    EXPECT_EQ(files, expected);
    EXPECT_EQ(QSet<QString>(files.begin(), files.end()).size(), 3);
    for (const report::OutputCapture::Job &job : jobs())
        EXPECT_TRUE(QFileInfo::exists(job.pdfPath)) << job.pdfPath.toStdString();
}

TEST_F(CertificateScreenTest, ABlackListedVehicleKeepsItsListForTheParticulars)
{
    exec("INSERT INTO VEH_BLACK_LIST (REGN_NO, COMPLAIN) VALUES ('KA01MA4501', 'STOLEN')");
    // The particulars and a duplicate tax card paid on one receipt.
    const QString receipt = payFees("KA01MA4501", {53, 72});
    frmPrintRC screen;
    ASSERT_TRUE(showActive(&screen));
    enter(screen.txtRegNo, receipt);
    ASSERT_EQ(screen.cboTransaction->count(), 2);
    screen.cboTransaction->setCurrentIndex(1); // the tax card checks the vehicle
    QTest::mouseClick(screen.cmdPrint, Qt::LeftButton);
    EXPECT_TRUE(messages.lastText().startsWith("Further Transaction Not Allowed"));
    EXPECT_TRUE(jobs().isEmpty());
    EXPECT_EQ(screen.cboTransaction->count(), 2);
    screen.cboTransaction->setCurrentIndex(0); // the particulars skip the vehicle checks
    QTest::mouseClick(screen.cmdPrint, Qt::LeftButton);
    ASSERT_EQ(jobs().size(), 1);
    EXPECT_EQ(lastPrintout().name(), "rptVehParticular");
}

TEST_F(CertificateScreenTest, FromItsMenuTheScreenStartsEmptyAndANumberTypedReplacesTheOneInTheBox)
{
    {
        // The officer's approval command hands its receipt to the screen it opens.
        const CommandModes approval;
        gstrPrintRcptNo = QStringLiteral("C4501");
        frmPrintRC handedOver;
        EXPECT_EQ(handedOver.txtRegNo->text(), "C4501");
    }
    // Opened later from its own menu item, by whoever, the screen is empty.
    const CommandModes menu;
    frmPrintRC screen;
    ASSERT_TRUE(showActive(&screen));
    EXPECT_TRUE(screen.txtRegNo->text().isEmpty());
    // A number left in the box is replaced by the next one typed.
    enter(screen.txtRegNo, "C4501");
    ASSERT_EQ(screen.cboTransaction->count(), 2);
    QTest::mouseClick(screen.txtRegNo, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), screen.txtRegNo);
    QApplication::processEvents();
    QTest::keyClicks(screen.txtRegNo, "N4501");
    EXPECT_EQ(screen.txtRegNo->text(), "N4501");
    QTest::keyClick(screen.txtRegNo, Qt::Key_Tab);
    EXPECT_EQ(screen.cboTransaction->count(), 1) << messages.texts().join('|').toStdString();
}

TEST_F(CertificateScreenTest, ReprintPermission)
{
    exec("INSERT INTO RC_PRINT (REGN_NO, DEAL_CD, PRN_DATE, RECP_NO, PUR_CD) VALUES "
         "('KA01MA4501', 'CLERK', '2024-06-01', 'N4501', 19), ('KA01MA4501', 'CLERK', '2024-06-01', 'N4501', "
         "53)");
    frmRCReprint screen;
    ASSERT_TRUE(showActive(&screen));
    enter(screen.txtRegnNo, "KA01ZZ4599");
    EXPECT_EQ(messages.lastText(), "No Print History Found for the Registration No.");
    EXPECT_TRUE(screen.txtRecptNo->text().isEmpty());

    enter(screen.txtRegnNo, "KA01MA4501");
    EXPECT_EQ(screen.txtRecptNo->text(), "N4501");
    QTest::mouseClick(screen.cmdAllowReprint, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), "Remarks should not be blank.");
    screen.txtRemarks->setPlainText("OWNER'S COPY TORN");
    messages.answer(ui::Answer::Yes);
    QTest::mouseClick(screen.cmdAllowReprint, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(),
              "Reprint approved. Use Receipt Number 'N4501 ' in Quorvel for Printing RC Book");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM RC_PRINT").toInt(), 0);
    EXPECT_EQ(
        scalar(
            "SELECT COUNT(*) FROM ZEB_RC_REPRINT WHERE REMARKS = 'OWNER''S COPY TORN' AND DEAL_CD = 'CLERK'")
            .toInt(),
        2);
    EXPECT_TRUE(screen.txtRegnNo->text().isEmpty());
}

TEST_F(CertificateScreenTest, TheReprintFindsTheLatestOfTwoPrintsOfOneDay)
{
    // The vehicle's certificate printed at ten, its particulars at eleven.
    frmPrintRC screen;
    ASSERT_TRUE(showActive(&screen));
    for (const auto &[receipt, hour] : {std::pair{"N4501", 10}, std::pair{"P4501", 11}}) {
        rt::Clock::setFixed(QDateTime(QDate(2024, 6, 15), QTime(hour, 0)));
        enter(screen.txtRegNo, QLatin1String(receipt));
        QTest::mouseClick(screen.cmdPrint, Qt::LeftButton);
    }
    ASSERT_EQ(jobs().size(), 2) << messages.texts().join('|').toStdString();
    ASSERT_EQ(scalar("SELECT COUNT(DISTINCT PRN_DATE) || '/' || COUNT(*) FROM RC_PRINT WHERE REGN_NO = "
                     "'KA01MA4501'")
                  .toString(),
              "1/2");

    frmRCReprint reprint;
    ASSERT_TRUE(showActive(&reprint));
    enter(reprint.txtRegnNo, "KA01MA4501");
    EXPECT_EQ(reprint.txtRecptNo->text(), "P4501");
}

TEST_F(CertificateScreenTest, AUserWithoutTheRightCannotPermit)
{
    gstrUserId = QStringLiteral("CASHIER");
    frmRCReprint screen;
    EXPECT_FALSE(screen.txtRegnNo->isEnabled());
    EXPECT_FALSE(screen.cmdAllowReprint->isEnabled());
}

} // namespace
