/*
 * Checks the fee lookups against a handful of rows whose counts can be worked out by hand. The
 * set-up stores three fee lines of vehicle V1 and two receipts of other offices, and the tests
 * read them back by vehicle, by receipt number, by pending state and by day. The expected counts
 * rest on exactly these rows, so a row added to the set-up shifts several tests at once.
 */
#include "FeeRecordsFixture.h"

class FeeLookupTest : public FeeRecordsTest
{
protected:
    void SetUp() override
    {
        FeeRecordsTest::SetUp();
        database->exec(
            "INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SHORT_DESC) VALUES (20, 'RENEWAL', 'REN'), "
            "(39, 'TRANSFER', 'TO'), (58, 'ROAD TAX', 'TAX')");
        // Only the purpose 20 line carries a FLAG; the two left NULL are the ones the pending
        // lookups count.
        database->exec(
            "INSERT INTO ACCOUNT (A_REG_NO, FEES, FINE, RECP_NO, RECP_DT, PUR_CD, FLAG) VALUES "
            "('V1', 300, 0, '77', '2024-06-10', 39, NULL), ('V1', 400, 10, '77', '2024-06-10', 20, 1), "
            "('V1', 1200, 0, '78', '2024-06-12', 58, NULL)");
        // V2 shares the number 77 with V1's receipt on purpose, so a lookup by number has to
        // search both tables.
        database->exec(
            "INSERT INTO OTH_OFF_PAYMENT (VEH_NO, OFF_NAME, OFF_RCPT_NO, OFF_RCPT_DT, OFF_RCPT_AMT, PUR_CD, "
            "OFF_RCPT_FOLDED) VALUES ('V2', 'RTO MYSORE', '77', '2024-05-01', 250, 39, '77'), "
            "('V3', 'Transaction Without Fee', 'W1', '2024-05-01', 0, 20, 'W 1')");
    }
};

TEST_F(FeeLookupTest, FeesOfAVehicleAndOfAReceipt)
{
    db::Recordset all = fees.getFeeDetail("V1");
    QList<int> purposes;
    for (; !all.eof(); all.moveNext())
        purposes << all.field("PUR_CD").toInt();
    // The rows went in as 39, 20, 58, so this order comes from the lookup, not from the inserts.
    EXPECT_EQ(purposes, QList<int>({20, 39, 58}));
    EXPECT_EQ(fees.getFeeDetail("V1", 39).recordCount(), 1);

    // The number is both this office's receipt and another office's.
    db::Recordset receipt = fees.getReceiptDetail("77");
    // Two lines of V1 and one of V2.
    EXPECT_EQ(receipt.recordCount(), 3);
    receipt.setFilter("OtherOffice = 'Y'");
    EXPECT_EQ(receipt.text("A_REG_NO"), "V2");
    EXPECT_EQ(receipt.field("FEES").toDouble(), 250);
    EXPECT_EQ(fees.getReceiptDetail("77", 20).recordCount(), 1);
    EXPECT_EQ(fees.getReceiptDetail("77", 20).field("FLAG").toInt(), 1);
    // Tax another office took under that number, as the tax collection
    // records it: its lines stand under the key 77/O, no fee of receipt 77.
    database->exec("INSERT INTO OTH_OFF_PAYMENT (VEH_NO, RECP_NO, OFF_NAME, OFF_RCPT_NO, OFF_RCPT_DT, "
                   "OFF_RCPT_AMT, PUR_CD, OFF_RCPT_FOLDED) VALUES ('V4', '77/O', 'RTO HASSAN', '77', "
                   "'2024-06-12', 900, 58, '77')");
    EXPECT_EQ(fees.getReceiptDetail("77").recordCount(), 3);
}

TEST_F(FeeLookupTest, PendingLinesByKindOfReceipt)
{
    EXPECT_EQ(fees.getPendingReceipts().recordCount(), 4);
    // V1's line for purpose 20 is flagged, which leaves V3's.
    EXPECT_EQ(fees.getPendingReceipts(20).recordCount(), 1);
    const QList<std::tuple<bool, bool, bool, int>> cases = {
        {true, false, false, 2}, {false, true, false, 1}, {false, false, true, 1}, {true, true, false, 3},
        {true, false, true, 3},  {false, true, true, 2},  {true, true, true, 4},   {false, false, false, 0}};
    for (const auto &[computer, manual, withoutFee, expected] : cases)
        EXPECT_EQ(fees.getAllPendingReceipts(computer, manual, withoutFee).recordCount(), expected)
            << computer << manual << withoutFee;
}

TEST_F(FeeLookupTest, EveryPaymentOfAVehicleInDateOrderAndCancelledLinesOfADay)
{
    database->exec("INSERT INTO FITNESS_FEE (F_REG_NO, FEES, FINE, RECP_NO, RECP_DT) VALUES "
                   "('V1', 200, 0, '70', '2024-01-05')");
    database->exec(
        "INSERT INTO FANCY_REGISTER (REGN_NO, RECP_NO, RECP_DT, AMOUNT) VALUES ('V1', '71', '2024-02-01', "
        "5000)");
    db::Recordset rs = fees.getAllFeeDetail("V1");
    // Three ACCOUNT lines and the two rows added above, which name no purpose yet read back as 11
    // and 60.
    ASSERT_EQ(rs.recordCount(), 5);
    EXPECT_EQ(rs.field("PUR_CD").toInt(), 11);
    rs.moveNext();
    EXPECT_EQ(rs.field("PUR_CD").toInt(), 60);
    EXPECT_EQ(rs.field("FEES").toDouble(), 5000);

    EXPECT_TRUE(fees.getFeeDraft("77").eof());
    database->exec("INSERT INTO ACCOUNT_CANCEL (RECP_NO, PUR_CD, CAN_DT) VALUES ('9', 39, '2024-06-15')");
    // The day is passed as dd-MMM-yyyy though the row holds an ISO date.
    EXPECT_EQ(fees.getCancelledRcpt("15-Jun-2024").recordCount(), 1);
    EXPECT_EQ(fees.getCancelledRcpt("14-Jun-2024").recordCount(), 0);
}
