/*
 * Builds the ledger of a single receipt, T1, prints it through PrintPmt::printTaxRcpt and compares
 * the captions of the captured report. Purpose 58 goes to the RD_ tables and other tax purposes to
 * the ARD_ tables, while fees go to ACCOUNT under the same receipt number, so one print gathers
 * them all. The break-up rows carry fixed adjustments that net to +4, which is why a printed tax
 * is 4 above the amount a test passes in. Two globals replace the registration number by a chassis
 * number for the next print only.
 */
#include "printing/TaxReceipt.h"
#include "PrintingFixture.h"

namespace {

class TaxReceiptTest : public PrintingTest
{
protected:
    // A ledger line of receipt T1 (the road tax in RD_TAX, other purposes in
    // ARD_TAX) with one break-up row of its amounts.
    void line(int purpose, const char *mode, double tax, double penalty, double adjustments = 0)
    {
        const QString table = purpose == 58 ? QStringLiteral("RD_TAX") : QStringLiteral("ARD_TAX");
        // A table name cannot be bound as a parameter, so it is put into the text while the values
        // are bound.
        exec(QStringLiteral(
                 "INSERT INTO %1 (R_REG_NO, TAX_MODE, RECP_NO, RECP_DT, TAX_FROM, TAX_UPTO, PUR_CD) "
                 "VALUES ('KA01AB1234', ?, 'T1', '2024-06-10', '2024-04-01', '2024-06-30', ?)")
                 .arg(table),
             {QString::fromLatin1(mode), purpose});
        breakUp(purpose, tax, penalty, adjustments);
    }
    // Kept apart from line() so that a test can hang a second break-up row on an existing ledger
    // line.
    void breakUp(int purpose, double tax, double penalty, double adjustments = 0)
    {
        const QString table = purpose == 58 ? QStringLiteral("RD_TAXPAID") : QStringLiteral("ARD_TAXPAID");
        // Adjustments: + previous adjustment - exemption - rebate + surcharge + excess.
        exec(QStringLiteral(
                 "INSERT INTO %1 (RECP_NO, PUR_CD, TAX, PRV_ADJUSTMENT, EXEMPTED, REBATE, SURCHARGE, "
                 "PENALTY, EXCESS_AMT) VALUES ('T1', ?, ?, ?, 1, 2, 3, ?, 4)")
                 .arg(table),
             {purpose, tax, adjustments, penalty});
    }
    void fee(int purpose, double amount)
    {
        exec(QStringLiteral("INSERT INTO ACTION (A_CODE, A_DESC) VALUES (?, 'FEE')"), {purpose});
        exec(QStringLiteral(
                 "INSERT INTO ACCOUNT (A_REG_NO, FEES, RECP_NO, PUR_CD) VALUES ('KA01AB1234', ?, 'T1', ?)"),
             {amount, purpose});
    }
    // Captions are padded with a fixed number of leading spaces, and the tests compare that
    // padding exactly.
    QString blanks(int n) const { return QString(n, QLatin1Char(' ')); }
};

TEST_F(TaxReceiptTest, ARoadTaxReceiptWithItsFeesAndTotal)
{
    line(58, "Q", 1000, 50); // 1000 - 1 - 2 + 3 + 4 = 1004
    line(97, "Q", 196, 25);  // 200
    fee(99, 20);
    fee(83, 50);
    ASSERT_TRUE(PrintPmt::printTaxRcpt(QStringLiteral("T1"), QStringLiteral("PAID")));
    ASSERT_EQ(jobs().size(), 1);
    EXPECT_EQ(caption("lblChallanNo"), "T1");
    // The day the tax was taken, not the day of printing (15-Jun-2024).
    EXPECT_EQ(caption("lblChallanDt"), blanks(10) + "10-Jun-2024");
    EXPECT_EQ(caption("lblRegnNo"), blanks(10) + "KA01AB1234");
    EXPECT_EQ(caption("lblVehNo"), blanks(10) + "KA01AB1234");
    // The chassis label stays empty because this print uses the registration number.
    EXPECT_EQ(caption("LblChNo"), "");
    EXPECT_EQ(caption("lblExpire"), blanks(10) + "30-Jun-2024");
    EXPECT_EQ(caption("lblTokenNo"), blanks(10) + "T1\r\n Dtd.10-Jun-2024");
    EXPECT_EQ(caption("lblRemark"), "PAID");
    EXPECT_EQ(caption("lblRemark1"), blanks(10) + "PAID");
    EXPECT_EQ(caption("lblTaxPeriod"), blanks(30) + "01-Apr-2024" + blanks(20) + "30-Jun-2024\r\n");
    EXPECT_EQ(caption("lblTaxAmt"), "1004");
    EXPECT_EQ(caption("lblTaxPenalty"), "50");
    // A tax the receipt does not hold leaves its caption empty rather than showing 0.
    EXPECT_EQ(caption("lblAddlTax"), "");
    // Purpose 97 shares one caption between tax and penalty, whereas the road tax has a caption
    // for each.
    EXPECT_EQ(caption("lblSpecialTax"), "200, 25");
    EXPECT_EQ(caption("lblServiceCharge"), "20");
    EXPECT_EQ(caption("lblSpecialFee"), "50 (as Special Fee)");
    // 1004 + 50 + 200 + 25 + 20 + 50 = 1349.
    EXPECT_EQ(caption("lblTotAmt"),
              blanks(29) + "1349/-\r\n(in words) One Thousand Three Hundred Forty Nine Only");
    EXPECT_FALSE(lastPrintout().isVisible(QStringLiteral("lblOwnerName")));
    EXPECT_TRUE(lastPdfText().contains("(in words) One Thousand Three Hundred Forty Nine Only"));
}

TEST_F(TaxReceiptTest, ModeTextsOfLifeTimeAndBalance)
{
    line(58, "L", 5000, 0);
    ASSERT_TRUE(PrintPmt::printTaxRcpt(QStringLiteral("T1"), QString()));
    // The ledger row still ends on 2024-06-30; mode L puts the words in place of that date.
    EXPECT_EQ(caption("lblExpire"), blanks(10) + "Life Time Tax");
    EXPECT_TRUE(caption("lblTaxPeriod").contains(blanks(20) + "Life Time Tax\r\n"));
    EXPECT_EQ(caption("lblSpecialFee"), "");

    // Only the mode changes, so the end date of the same row comes back in lblExpire below, and
    // the mode's text is set before the caller's remark.
    exec(QStringLiteral("UPDATE RD_TAX SET TAX_MODE = 'B'"));
    ASSERT_TRUE(
        PrintPmt::printTaxRcpt(QStringLiteral("T1"), QStringLiteral("Duplicate(PAID FEE VIDE CH.No:R9)")));
    EXPECT_EQ(caption("lblRemark"), "(Balance/Arrear Tax) Duplicate(PAID FEE VIDE CH.No:R9)");
    EXPECT_EQ(caption("lblRemark1"), blanks(10) + "(Balance/Arrear Tax) Duplicate(PAID FEE VIDE CH.No:R9)");
    EXPECT_EQ(caption("lblExpire"), blanks(10) + "30-Jun-2024");
}

TEST_F(TaxReceiptTest, TheTotalEqualsWhatWasCollected)
{
    // Two break-up rows of the road tax and a dealer tax with a penalty: all
    // of it is printed and totalled.
    line(58, "Q", 1000, 10);
    breakUp(58, 200, 5);
    line(98, "Q", 296, 20);
    ASSERT_TRUE(PrintPmt::printTaxRcpt(QStringLiteral("T1"), QString()));
    // Each break-up row brings its own +4: 1004 + 204 = 1208, with penalties of 10 + 5 = 15.
    EXPECT_EQ(caption("lblTaxAmt"), "1208");
    EXPECT_EQ(caption("lblTaxPenalty"), "15");
    EXPECT_EQ(caption("lblDealerTax"), "300, 20");
    // Sums the stored amounts independently of the printing code. UNION ALL keeps rows that happen
    // to be equal, which UNION would merge. 1208 + 15 + 300 + 20 = 1543.
    const qint64 collected =
        scalar("SELECT SUM(TAX + PRV_ADJUSTMENT - EXEMPTED - REBATE + SURCHARGE + EXCESS_AMT + PENALTY) FROM "
               "(SELECT * FROM RD_TAXPAID UNION ALL SELECT * FROM ARD_TAXPAID)")
            .toLongLong();
    EXPECT_EQ(collected, 1543);
    EXPECT_TRUE(caption("lblTotAmt").startsWith(blanks(29) + "1543/-"));
}

// 1230.5 + 4 = 1234.5 goes down to 1234 and 1231.5 + 4 = 1235.5 goes up to 1236; rounding halves
// up would give 1235 for the first. Both halves are exact in a double, so the ties are real.
TEST_F(TaxReceiptTest, TotalsRoundHalvesToEven)
{
    const struct
    {
        double tax;
        const char *total;
    } cases[] = {{1230.5, "1234/-"}, {1231.5, "1236/-"}};
    for (const auto &c : cases) {
        // Both cases use receipt T1, so rows left from the first would be added to the second
        // total.
        exec(QStringLiteral("DELETE FROM RD_TAX"));
        exec(QStringLiteral("DELETE FROM RD_TAXPAID"));
        line(58, "Q", c.tax, 0); // + 4 of adjustments
        ASSERT_TRUE(PrintPmt::printTaxRcpt(QStringLiteral("T1"), QString()));
        // Skips the 29 leading spaces and takes the six characters of the amount with its "/-".
        EXPECT_EQ(caption("lblTotAmt").mid(29, 6), QLatin1String(c.total)) << c.tax;
    }
}

TEST_F(TaxReceiptTest, TheChassisNumberIsForOnePrintOnly)
{
    line(58, "Q", 100, 0);
    gblnTaxRcptUnverified = true;
    gstrTaxRcptChasiNo = QStringLiteral("CH77");
    ASSERT_TRUE(PrintPmt::printTaxRcpt(QStringLiteral("T1"), QString()));
    EXPECT_EQ(caption("lblRegnNo"), blanks(10) + "CH77");
    EXPECT_EQ(caption("lblVehNo"), blanks(10) + "CH77");
    EXPECT_EQ(caption("LblChNo"), "Ch. No.:-");
    // The print itself resets both globals; otherwise the next receipt would carry this vehicle's
    // chassis number.
    EXPECT_FALSE(gblnTaxRcptUnverified);
    EXPECT_TRUE(gstrTaxRcptChasiNo.isEmpty());

    ASSERT_TRUE(PrintPmt::printTaxRcpt(QStringLiteral("T1"), QString()));
    EXPECT_EQ(caption("lblRegnNo"), blanks(10) + "KA01AB1234");
    EXPECT_EQ(caption("LblChNo"), "");
}

TEST_F(TaxReceiptTest, NoLedgerLineOrAFailedPrintAnswersFalse)
{
    line(58, "Q", 100, 0);
    // Set beforehand to show that the flag is used up even when no ledger line is found.
    gblnTaxRcptUnverified = true;
    EXPECT_FALSE(PrintPmt::printTaxRcpt(QStringLiteral(" T1"), QString())); // looked up as given
    EXPECT_FALSE(gblnTaxRcptUnverified);
    EXPECT_TRUE(jobs().isEmpty());
    // A receipt that is not found is reported by the return value alone, so the caller has to tell
    // the operator.
    EXPECT_TRUE(messages.shown().isEmpty());

    // A printouts folder that cannot be made: the print fails.
    QFile blocker(printouts.filePath(QStringLiteral("blocked")));
    // An ordinary file now occupies the path, so no folder can be created there.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    capture.reset();
    capture.emplace(blocker.fileName());
    EXPECT_FALSE(PrintPmt::printTaxRcpt(QStringLiteral("T1"), QString()));
    // The failed lookup above showed nothing, so this single message belongs to the failed print.
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().at(0).icon, ui::Icon::Exclamation);
    EXPECT_TRUE(messages.lastText().startsWith("The folder of")) << messages.lastText().toStdString();
}

} // namespace
