/*
 * Drives three printing screens by simulated keys and clicks, then reads back the messages shown,
 * the jobs captured and the state the screen is left in. Each fixture builds its screen after the
 * base set-up, so the database, the capture and the scripted messages are in place before the
 * first click. The certificate and fitness screens are judged by their printouts and refusals, the
 * penalty dialog by the three strings it holds once closed. Tests that close the shared connection
 * gCnn to provoke or rule out a read open it again afterwards.
 */
#include "PrintingFixture.h"
#include "ScreenTest.h"
#include "platform/runtime/Separators.h"
#include "printing/forms/frmFitYesNo.h"
#include "printing/forms/frmPrintFitness.h"
#include "printing/forms/frmPrintNoc.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using rt::kCrLf;

class PrintNocTest : public PrintingTest
{
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        // The second vehicle has a row with nothing in it, so it is found and printed; a number
        // without a row is refused instead.
        exec("INSERT INTO NOC (REGN_NO, RTO_TO, NOC_NO, NOC_DAT, STAT_TO) VALUES "
             "('KA01AB1234', 'PUNE', 'N/2024/7', '2024-06-01', 'MH'), "
             "('KA01AB5678', '', '', NULL, '')");
        screen = std::make_unique<frmPrintNoc>();
        // A fatal failure here keeps the test body from running against a screen that never became
        // active.
        ASSERT_TRUE(showActive(screen.get()));
    }
    // The click is delivered before mouseClick returns, so jobs and messages can be read straight
    // after the call.
    void printFor(const QString &number)
    {
        screen->txtRegNo->setText(number);
        QTest::mouseClick(screen->cmdPrint, Qt::LeftButton);
    }
    std::unique_ptr<frmPrintNoc> screen;
};

TEST_F(PrintNocTest, TwoSlipsStatingTheCertificate)
{
    EXPECT_EQ(screen->windowTitle(), "PRINT NOC - SLIP");
    printFor("KA01AB1234");
    ASSERT_EQ(jobs().size(), 1);
    EXPECT_TRUE(jobs().at(0).pdfPath.endsWith("/NOC Slip KA01AB1234.pdf"));
    const report::RowSource &rows = lastPrintout().rows();
    ASSERT_EQ(rows.count(), 2);
    // The stored state code MH comes out as the full name and 2024-06-01 as 01-Jun-2024, while the
    // office name is printed as stored.
    const QString block =
        "KA01AB1234 - ISSUE OF NOC" + kCrLf + kCrLf + "REFERENCE NO: N/2024/7" + kCrLf +
        "NO OBJECTION CERTIFICATE IS HEREBY ISSUED TO RTO PUNE REGION MAHARASHTRA STATE AS ON "
        "01-Jun-2024.";
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(rows.value(i, "Slip_Line1"), block);
        EXPECT_EQ(rows.value(i, "Slip_Line2"), "Registering Authority");
    }
    // Only a print that succeeded empties the field; the refusals tested below leave the number
    // for correction.
    EXPECT_TRUE(screen->txtRegNo->text().isEmpty());
    // Counting in the PDF text shows that both rows reached the paper, not just the row source.
    EXPECT_EQ(lastPdfText().count("Registering Authority"), 2);
    for (const char *label : {"lblDate", "lblRcptNo", "lblDuplicate"})
        EXPECT_EQ(caption(label), "") << label;
}

TEST_F(PrintNocTest, AnEmptyFieldPrintsEmptyNotThePreviousVehiclesValue)
{
    // The full certificate goes first on the same screen, so any value held over would show up in
    // the second slip.
    printFor("KA01AB1234");
    printFor("KA01AB5678");
    ASSERT_EQ(jobs().size(), 2);
    const QString block = lastPrintout().rows().value(0, "Slip_Line1").toString();
    // The fixed words stay when their values are empty, hence the two spaces after RTO and after
    // REGION.
    EXPECT_TRUE(block.endsWith("REFERENCE NO: " + kCrLf +
                               "NO OBJECTION CERTIFICATE IS HEREBY ISSUED TO RTO  REGION  STATE AS ON ."))
        << block.toStdString();
}

TEST_F(PrintNocTest, RefusalsKeepTheNumber)
{
    gCnn.close(); // a short number never reaches the database
    // Nine characters, one below the minimum.
    printFor("KA01AB123");
    EXPECT_EQ(messages.lastText(), "Minimum length of registration number is 10.");
    EXPECT_EQ(screen->txtRegNo->text(), "KA01AB123");
    gCnn.open(database->connectionString(), {}, {});

    // Long enough to pass the length check, so the refusal comes from the missing NOC row.
    printFor("KA01AB9999");
    EXPECT_EQ(messages.lastText(), "NOC is not issued to Vehicle.");
    EXPECT_EQ(screen->txtRegNo->text(), "KA01AB9999");

    // This vehicle has a certificate and printed in the tests above, so the black list alone stops
    // it.
    exec("INSERT INTO VEH_BLACK_LIST (REGN_NO, COMPLAIN) VALUES ('KA01AB1234', 'STOLEN')");
    messages.clear();
    printFor("KA01AB1234");
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_TRUE(messages.lastText().startsWith("Further Transaction Not Allowed"));
    EXPECT_TRUE(jobs().isEmpty());
}

TEST_F(PrintNocTest, TheNumberIsTypedInCapitalsWithoutSigns)
{
    screen->txtRegNo->setFocus();
    QTest::keyClicks(screen->txtRegNo, "ka-01");
    // The 01 typed after the sign does not arrive either: the field stays at KA and one message is
    // shown.
    EXPECT_EQ(screen->txtRegNo->text(), "KA");
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.lastText().endsWith(": the sign \"-\" was not taken."))
        << messages.lastText().toStdString();
    // End drops any selection and puts the cursor last, so the next keys append to KA.
    QTest::keyClick(screen->txtRegNo, Qt::Key_End);
    QTest::keyClicks(screen->txtRegNo, "01ab");
    EXPECT_EQ(screen->txtRegNo->text(), "KA01AB");
}

class PenaltyDialogTest : public PrintingTest
{
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        dialog = std::make_unique<frmFitYesNo>();
        dialog->txtPenaltyPending->setText("125");
        ASSERT_TRUE(showActive(dialog.get()));
    }
    // A check box takes clicks on its box and caption only: click near its left edge.
    void click(QAbstractButton *button)
    {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    }
    std::unique_ptr<frmFitYesNo> dialog;
};

// The boxes exclude each other, yet unlike radio buttons both may be off, which OK must then
// refuse.
TEST_F(PenaltyDialogTest, AtMostOneBoxTicked)
{
    click(dialog->chkNo);
    click(dialog->chkYes);
    EXPECT_TRUE(dialog->chkYes->isChecked());
    EXPECT_FALSE(dialog->chkNo->isChecked());
    click(dialog->chkYes);
    EXPECT_FALSE(dialog->chkYes->isChecked());
    EXPECT_FALSE(dialog->chkNo->isChecked());

    click(dialog->cmdOk);
    EXPECT_EQ(messages.lastText(), "Please tick whether penalty paid or not!!!");
    EXPECT_TRUE(dialog->isVisible());
    // An empty strCancel means the dialog has not been answered yet; OK sets it to "False" and
    // Cancel to "Cancel".
    EXPECT_TRUE(dialog->strCancel.isEmpty());
}

TEST_F(PenaltyDialogTest, AnswersByTheWayItWasClosed)
{
    click(dialog->chkYes);
    click(dialog->cmdOk);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->strResult, "Yes");
    // The remark is compared to the last character, including one trailing space here and two in
    // the unpaid text.
    EXPECT_EQ(dialog->strPenaltyRemarks, "Paid Penalty Rs 125/- ");
    EXPECT_EQ(dialog->strCancel, "False");

    frmFitYesNo second; // a fresh dialog starts empty
    EXPECT_TRUE(second.strResult.isEmpty() && second.strCancel.isEmpty() &&
                second.strPenaltyRemarks.isEmpty());
    EXPECT_FALSE(second.chkYes->isChecked() || second.chkNo->isChecked());
    second.txtPenaltyPending->setText("150");
    ASSERT_TRUE(showActive(&second));
    second.txtPenaltyPending->setText("100"); // the operator's change counts
    click(second.chkNo);
    click(second.cmdOk);
    EXPECT_EQ(second.strResult, "No");
    EXPECT_EQ(second.strPenaltyRemarks, "Pending Penalty of Rs 100/- Not Paid  ");

    frmFitYesNo third;
    ASSERT_TRUE(showActive(&third));
    third.txtPenaltyPending->setText("90");
    // Yes is ticked before Cancel to show that a tick alone does not become an answer.
    click(third.chkYes);
    click(third.cmdCancel);
    EXPECT_TRUE(third.strResult.isEmpty());
    EXPECT_TRUE(third.strPenaltyRemarks.isEmpty());
    EXPECT_EQ(third.strCancel, "Cancel");
}

TEST_F(PenaltyDialogTest, AnEmptyAmountIsRefusedAndTheCloseBoxAnswersNothing)
{
    dialog->txtPenaltyPending->clear();
    click(dialog->chkYes);
    click(dialog->cmdOk);
    EXPECT_TRUE(messages.lastText().contains("Pending Penalty")) << messages.lastText().toStdString();
    EXPECT_TRUE(dialog->strResult.isEmpty());

    // ask blocks until its dialog closes, so the closing must be queued beforehand; it runs once
    // the dialog's own event loop is turning. Without it the test would hang.
    QTimer::singleShot(0, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    const Print::PenaltyAnswer answer = frmFitYesNo::ask(nullptr, "Reason", "150");
    EXPECT_TRUE(answer.strResult.isEmpty());
    // Closing by the window's box differs from Cancel, which would leave "Cancel" here.
    EXPECT_TRUE(answer.strCancel.isEmpty());
    EXPECT_TRUE(answer.strPenaltyRemarks.isEmpty());
}

class PrintFitnessTest : public PrintingTest
{
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        screen = std::make_unique<frmPrintFitness>();
        ASSERT_TRUE(showActive(screen.get()));
    }
    std::unique_ptr<frmPrintFitness> screen;
};

TEST_F(PrintFitnessTest, ABlankReceiptIsRefusedAndTheScreenIsUsableAfterAnyOutcome)
{
    QTest::mouseClick(screen->cmdPrint, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), "Cannot leave receipt number blank.");

    screen->txtRcptNo->setText(" X99 ");
    QTest::mouseClick(screen->cmdPrint, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), "Either Wrong Receipt Number or Fitness Transaction Data Entry not done.");
    // An unknown receipt is wiped from the field, unlike a refused number on the NOC screen.
    EXPECT_TRUE(screen->txtRcptNo->text().isEmpty());

    gCnn.close(); // a failed read: told, and the screen comes back enabled
    screen->txtRcptNo->setText("F001");
    QTest::mouseClick(screen->cmdPrint, Qt::LeftButton);
    // The two earlier refusals are still in the list, so the last message is the one to look at.
    EXPECT_EQ(messages.shown().last().icon, ui::Icon::Exclamation);
    // The casts give the list one element type; pointers to two different widget classes would not
    // compile here.
    for (QWidget *control :
         {static_cast<QWidget *>(screen->txtRcptNo), static_cast<QWidget *>(screen->cmdPrint)})
        EXPECT_TRUE(control->isEnabled());
    EXPECT_TRUE(screen->txtRcptNo->hasFocus());
    gCnn.open(database->connectionString(), {}, {});
}

} // namespace
