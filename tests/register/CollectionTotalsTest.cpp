/*
 * Checks the day totals, revenue text and per-kind sums that the fee code builds from a small set
 * of receipts. SetUp stores the rows through the database, and each test then reads them back
 * through fees, filtered by cashier, day or both. One receipt is dated a day earlier, so a total
 * that ignores the date shows up as 999 too much.
 */
#include "FeeRecordsFixture.h"

class CollectionTotalsTest : public FeeRecordsTest
{
protected:
    void SetUp() override
    {
        FeeRecordsTest::SetUp();
        // abc: fees 500 and road tax 1200, of which a draft paid 1000. xyz: fees 300 and 70 (purpose 70).
        database->exec(
            "INSERT INTO ACCOUNT (A_REG_NO, FEES, FINE, RECP_NO, RECP_DT, PUR_CD, DEAL_CD) VALUES "
            "('V1', 500, 0, '1', '2024-06-15', 39, 'abc'), ('V2', 300, 10, '2', '2024-06-15', 39, 'xyz'), "
            "('V2', 70, 0, '2', '2024-06-15', 70, 'xyz'), ('V3', 999, 0, '3', '2024-06-14', 39, 'abc')");
        // Tax 1150 plus fine 50 gives the 1200 stored as TAX_TOTAL under the same receipt 4.
        database->exec(
            "INSERT INTO RD_TAX (R_REG_NO, TAX_AMT, FINE, RECP_NO, RECP_DT, DEAL_CD, PUR_CD) VALUES "
            "('V1', 1150, 50, '4', '2024-06-15', 'abc', 58)");
        database->exec("INSERT INTO RD_TAXPAID (RECP_NO, PUR_CD, SURCHARGE, FINE, TAX_TOTAL) VALUES "
                       "('4', 58, 25, 50, 1200)");
        // The draft row names no receipt; only its cashier and date tie it to the collection.
        database->exec("INSERT INTO TAX_DRAFT (DRAFT_CD, FLAG, AMOUNT, RECEIVED_DT, DEAL_CD) VALUES "
                       "(1, 'D', 1000, '2024-06-15', 'abc')");
        database->exec("INSERT INTO FITNESS_FEE (F_REG_NO, FEES, FINE, RECP_NO, RECP_DT, DEAL_CD) VALUES "
                       "('V2', 200, 0, '5', '2024-06-15', 'xyz')");
    }
};

TEST_F(CollectionTotalsTest, DayOfOneCashier)
{
    const QString text = fees.getDayTotal("15-Jun-2024", "abc");
    const QStringList lines = text.split("\r\n");
    // Stops the test here on a short text, since lines[6] is read below.
    ASSERT_GE(lines.size(), 7);
    EXPECT_EQ(lines[0], "TODAY (15-Jun-2024) COLLECTION / CANCELLED AMOUNT BY USER : ABC");
    EXPECT_EQ(lines[1], QString(52, '='));
    // A trailing blank in the cashier's name must not lengthen the rule.
    EXPECT_EQ(fees.getDayTotal("15-Jun-2024", "abc ").split("\r\n")[1], QString(52, '='));
    EXPECT_EQ(lines[3], "Cash\t\tDraft\t\tCheque\t\tCancelled");
    EXPECT_EQ(lines[4], "===\t\t===\t\t=====\t\t======");
    // Cash is what the draft left over: 500 + 1200 - 1000 = 700.
    EXPECT_EQ(lines[6], "700/-\t\t1000/-\t\t0/-\t\t0/-");
    EXPECT_TRUE(text.endsWith("0/-\r\n\r\n"));
}

TEST_F(CollectionTotalsTest, RevenueOfAllCashiers)
{
    const QString text = fees.getTotalAccount("15-Jun-2024", "");
    // 500 + (300 + 10) + 70 = 880, fines included.
    EXPECT_TRUE(text.startsWith("Total revenue collected against REGISTRATION:       Rs. 880\r\n\r\n"));
    EXPECT_TRUE(text.contains("\t\tBy Cash  :   Rs.200\r\n\t\tBy Draft :   Rs.1000\r\n"));
    EXPECT_TRUE(text.contains("Total revenue collected against FITNESS:            Rs. 200\r\n"));
    EXPECT_TRUE(text.endsWith("Total revenue collected:   Rs. 2280")); // 880 + 200 + 1200
    // 310 + 70 + 200 for fitness = 580.
    EXPECT_TRUE(fees.getTotalAccount("15-Jun-2024", "xyz").endsWith("Rs. 580"));
}

TEST_F(CollectionTotalsTest, SumsByKind)
{
    db::Recordset r70 = fees.getTotalComp("R", 70);
    EXPECT_EQ(r70.field("GTOT").toDouble(), 70);
    // Asked with 5, the sum covers the purpose 39 fees, 500 + 300, and leaves out the 70.
    db::Recordset others = fees.getTotalComp("R", 5, "", "15-Jun-2024");
    EXPECT_EQ(others.field("RATOT").toDouble(), 800);
    EXPECT_EQ(others.field("RFTOT").toDouble(), 10);
    // With no day given the earlier receipt counts too: 500 + 999.
    EXPECT_EQ(fees.getTotalComp("R", 5, "abc").field("RATOT").toDouble(), 1499);
    EXPECT_EQ(fees.getTotalComp("F", 0, "xyz", "15-Jun-2024").field("FATOT").toDouble(), 200);
    db::Recordset tax = fees.getTotalComp("T", 0, "abc");
    // The surcharge is taken out of the tax: 1150 - 25 = 1125.
    EXPECT_EQ(tax.field("TATOT").toDouble(), 1125);
    EXPECT_EQ(tax.field("TFTOT").toDouble(), 50);
    EXPECT_EQ(fees.getTotalComp("CS", 0, "", "15-Jun-2024").field("CSATOT").toDouble(), 25);
    // With neither cashier nor day these kinds give an empty recordset, unlike the purpose 70 sum
    // above.
    for (const char *kind : {"T", "CS", "DL", "Q"})
        EXPECT_TRUE(fees.getTotalComp(kind).isEmpty()) << kind;
    EXPECT_EQ(fees.PrintAccStmt2("", "15-Jun-2024").recordCount(), 3);
    EXPECT_EQ(fees.PrintAccStmt1("xyz", "15-Jun-2024").recordCount(), 1);
    EXPECT_EQ(fees.PrintAccStmtTax("abc", "15-Jun-2024").recordCount(), 1);
}
