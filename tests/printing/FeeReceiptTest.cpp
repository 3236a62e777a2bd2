/*
 * Prints fee receipts through PrintPmt::printFeeRcpt and checks what came out. receiptWith builds
 * a receipt from pairs of line number and fee; each successful print adds a job to the fixture's
 * list, and captions, label visibility and PDF text are read from the latest one. Tests therefore
 * assert the number of jobs first, as they would otherwise read an earlier printout. The failure
 * test closes the shared connection and expects an error box instead of a job.
 */
#include "printing/FeeReceipt.h"
#include "PrintingFixture.h"
#include "platform/runtime/Separators.h"

namespace {

using rt::kCrLf;

// A receipt whose charged lines (1 to 8) carry the given fees; the
// particulars are "Head 1" ... "Head 8", other lines empty.
PrintPmt::FeeReceipt receiptWith(const QList<std::pair<int, QString>> &fees)
{
    PrintPmt::FeeReceipt r;
    r.strRcptNo = QStringLiteral("R0012");
    r.strOwnerName = QStringLiteral("KRISHNA");
    r.strRegnNo = QStringLiteral("KA01AB1234");
    r.strChasisNo = QStringLiteral("CH77");
    for (const auto &[line, fee] : fees) {
        r.lines[std::size_t(line - 1)].particular = QStringLiteral("HEAD %1").arg(line);
        r.lines[std::size_t(line - 1)].fee = fee;
    }
    return r;
}

class FeeReceiptTest : public PrintingTest
{
};

TEST_F(FeeReceiptTest, ChargedLinesFillTheFirstColumnAndThenTheSecond)
{
    const struct
    {
        const char *name;
        QList<std::pair<int, QString>> fees;
        const char *detail, *fee, *detail1, *fee1;
        // Expected visibility of the second column's labels together; it is true even when nothing
        // is charged and the captions are empty.
        bool secondShown;
        const char *total;
    } cases[] = {
        {"one line",
         {{1, "100"}},
         "Particulars\r\n1. Head 1",
         "Amount\r\n100",
         "",
         "",
         false,
         "100/-(in words)  One Hundred Only"},
        {"lines 1, 3 and 8",
         {{1, "10"}, {3, "20"}, {8, "30"}},
         "Particulars\r\n1. Head 1\r\n2. Head 3\r\n3. Head 8",
         "Amount\r\n10\r\n20\r\n30",
         "Particular",
         "Amount",
         true,
         "60/-(in words) Sixty Only"},
        {"lines 1 to 5",
         {{1, "1"}, {2, "1"}, {3, "1"}, {4, "1"}, {5, "1"}},
         "Particulars\r\n1. Head 1\r\n2. Head 2\r\n3. Head 3\r\n4. Head 4",
         "Amount\r\n1\r\n1\r\n1\r\n1",
         "Particular\r\n5. Head 5",
         "Amount\r\n1",
         true,
         "5/-(in words)  Five Only"},
        {"lines 1 to 4",
         {{1, "1"}, {2, "1"}, {3, "1"}, {4, "1"}},
         "Particulars\r\n1. Head 1\r\n2. Head 2\r\n3. Head 3\r\n4. Head 4",
         "Amount\r\n1\r\n1\r\n1\r\n1",
         "",
         "",
         false,
         "4/-(in words)  Four Only"},
        {"halves to even",
         {{1, "12.5"}, {2, "13.5"}},
         "Particulars\r\n1. Head 1\r\n2. Head 2",
         "Amount\r\n12.5\r\n13.5",
         "",
         "",
         false,
         "26/-(in words) Twenty Six Only"},
        {"half a rupee rounds to nothing",
         {{1, "0.00"}, {2, "0.50"}},
         "Particulars\r\n1. Head 2",
         "Amount\r\n0.50",
         "",
         "",
         false,
         "0/-(in words) Zero Only"},
        {"nothing charged", {{1, "0"}, {5, ""}, {8, "00"}}, "", "", "", "", true, "0/-(in words) Zero Only"},
    };
    for (const auto &c : cases) {
        PrintPmt::printFeeRcpt(receiptWith(c.fees));
        // Jobs pile up over the loop, so the case at index 2 expects 3. The index comes from the
        // address of c, which must therefore stay a reference into cases.
        ASSERT_EQ(jobs().size(), qsizetype(&c - cases) + 1)
            << c.name << messages.texts().join("|").toStdString();
        EXPECT_EQ(caption("lblDetail"), QLatin1String(c.detail)) << c.name;
        EXPECT_EQ(caption("lblFee"), QLatin1String(c.fee)) << c.name;
        EXPECT_EQ(caption("lblDetail1"), QLatin1String(c.detail1)) << c.name;
        EXPECT_EQ(caption("lblFee1"), QLatin1String(c.fee1)) << c.name;
        for (const char *label : {"lblDetail1", "lblFee1", "lblFine1"})
            EXPECT_EQ(lastPrintout().isVisible(QLatin1String(label)), c.secondShown) << c.name << label;
        // Both sides are simplified because the expected texts differ in the blanks after "(in
        // words)"; the amount and its words are compared, the width of the gaps is not.
        EXPECT_EQ(caption("lblTotAmt").simplified(), QString::fromLatin1(c.total).simplified()) << c.name;
        EXPECT_EQ(lastPrintout().rows().count(), 1);
    }
}

TEST_F(FeeReceiptTest, HeaderLabelsAndThePaperAsPrinted)
{
    PrintPmt::FeeReceipt r = receiptWith({{1, "600"}});
    r.strChasisNo.clear();
    // The cut to 25 characters counts the two leading blanks, so it ends at "NE"; dropping the
    // blanks first would have kept the whole of "NEW".
    r.lines[0].particular = QStringLiteral("  REGISTRATION FEE FOR NEW VEHICLE");
    r.lines[0].fine = QStringLiteral("50");
    PrintPmt::printFeeRcpt(r);
    ASSERT_EQ(jobs().size(), 1);
    EXPECT_EQ(caption("lblChallanNo"), "R0012");
    EXPECT_EQ(caption("lblChallanDt"), "15-Jun-2024"); // the server's date
    EXPECT_EQ(caption("lblCashier"), "RAMA");
    EXPECT_EQ(caption("lblRegnNo"), QString(20, ' ') + "KA01AB1234");
    EXPECT_EQ(caption("lblChasisNo"), QString(20, ' '));
    EXPECT_EQ(caption("lblOwnerName"), "KRISHNA");
    // The first 25 characters, leading blanks dropped, in sentence case.
    EXPECT_EQ(caption("lblDetail"), "Particulars" + kCrLf + "1. Registration fee for ne");
    EXPECT_EQ(caption("lblFine"), "Fine" + kCrLf + "50");
    EXPECT_EQ(timerSwitches, (QList<bool>{false, true}));

    // On paper, in the fixed-pitch font: the amounts under their heads.
    const QString paper = lastPdfText(true);
    EXPECT_TRUE(paper.contains(QRegularExpression("1\\. Registration fee for ne +600 +50")))
        << paper.toStdString();
    // The total includes the fine: 600 + 50 = 650.
    EXPECT_TRUE(paper.contains("650/-(in words) Six Hundred Fifty Only")) << paper.toStdString();
    EXPECT_TRUE(paper.contains(QRegularExpression(" {20}KA01AB1234"))) << paper.toStdString();
    // No printer: the operator is told where the receipt went.
    EXPECT_TRUE(
        messages.lastText().startsWith("This workstation has no printer. The printout was saved as:"));
    EXPECT_TRUE(messages.lastText().endsWith("Fee Receipt R0012.pdf"));
}

TEST_F(FeeReceiptTest, EachReceiptStartsFromTheDesignedLayout)
{
    // The first hides the second column; the second needs it.
    PrintPmt::printFeeRcpt(receiptWith({{1, "10"}}));
    PrintPmt::printFeeRcpt(receiptWith({{1, "1"}, {2, "1"}, {3, "1"}, {4, "1"}, {6, "1"}}));
    ASSERT_EQ(jobs().size(), 2);
    // Each job keeps its own report, so the first receipt's hidden column can still be read after
    // the second print.
    EXPECT_FALSE(jobs().at(0).report.isVisible(QStringLiteral("lblDetail1")));
    EXPECT_TRUE(lastPrintout().isVisible(QStringLiteral("lblDetail1")));
    EXPECT_EQ(caption("lblDetail1"), "Particular" + kCrLf + "5. Head 6");
    EXPECT_TRUE(lastPdfText().contains("5. Head 6"));
}

TEST_F(FeeReceiptTest, AFailureShowsTheErrorBoxAndTurnsTheTimerBackOn)
{
    gCnn.close(); // the server's date cannot be read
    PrintPmt::printFeeRcpt(receiptWith({{1, "10"}}));
    EXPECT_TRUE(jobs().isEmpty());
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().at(0).icon, ui::Icon::Exclamation);
    EXPECT_EQ(messages.lastText(), "Operation is not allowed when the object is closed.");
    // The same pair as after a good print: a failure must not leave the timer off.
    EXPECT_EQ(timerSwitches, (QList<bool>{false, true}));
}

} // namespace
