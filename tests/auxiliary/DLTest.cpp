/*
 * Checks the licence fee lookups, the posting of a fee receipt with its holder, and the reading of
 * a holder's particulars through clsDL. SetUp gives CASH1 a receipt book and fills a small fee
 * table, which the lookup tests read by class, group or transaction. The posting tests start from
 * auxrecords::licenceFee and look at the rows written and at the book's current number.
 */
#include "AuxiliaryRecords.h"
#include "FeeRecordsFixture.h"

namespace {

class DLTest : public FeeRecordsTest
{
protected:
    // The book must belong to the user in gstrUserId, or no receipt can be numbered. Transaction
    // 99 has a NULL fee on purpose, to show that it is listed by group yet costs 0.
    void SetUp() override
    {
        FeeRecordsTest::SetUp();
        gstrUserId = "CASH1";
        addBook("DL", 1, 1, 100, "CASH1", "2024-06-01");
        for (const QVariantList &row : QList<QVariantList>{{5, "1", 1, 9, 150},
                                                            {12, "2", 1, 9, 40000},
                                                            {45, "2", 1, 9, 300},
                                                            {60, "3", 1, 9, 200},
                                                            {75, "3", 1, 9, 100},
                                                            {99, "9", 1, 9, QVariant()}})
            database->exec("INSERT INTO DL_FEE_MAST (TR_CD, PUR_CD, L_VHCLASS, U_VHCLASS, FEE) VALUES (?, ?, ?, ?, ?)",
                           row);
    }

    // Reads the recordset to its end and sorts the codes, so that the expected lists do not depend
    // on row order.
    QList<int> codes(db::Recordset rs)
    {
        QList<int> out;
        for (; !rs.eof(); rs.moveNext())
            out << rs.field("TR_CD").toInt();
        std::sort(out.begin(), out.end());
        return out;
    }

    clsDL cls;
};

TEST_F(DLTest, FeesOfAClassOrOfATransactionGroup)
{
    // Codes 12 and 45 have purpose "2" and a class range of 1 to 9, which holds class 3.
    EXPECT_EQ(codes(cls.getDLFee("2", 3, "")), QList<int>({12, 45}));
    // Transaction 99 belongs to each group from 1 to 6, while 75 belongs to none. Groups 7 and 0
    // are unknown and list nothing.
    const QList<std::pair<QString, QList<int>>> groups = {
        {"1", {5, 99}}, {"2", {12, 99}}, {"3", {60, 99}}, {"4", {45, 99}}, {"5", {12, 45, 99}}, {"6", {12, 45, 99}},
        {"7", {}},      {"0", {}}};
    for (const auto &[group, expected] : groups)
        EXPECT_EQ(codes(cls.getDLFee("", 0, group)), expected) << group.toStdString();
    // Fees beyond a 16-bit number, and none for a NULL fee or no row.
    EXPECT_EQ(cls.getOneFee(12, 3), 40000);
    // Class 0 lies outside the range 1 to 9 and still finds the fee, whereas class 20 finds none.
    EXPECT_EQ(cls.getOneFee(12, 0), 40000);
    EXPECT_EQ(cls.getOneFee(99, 3), 0);
    EXPECT_EQ(cls.getOneFee(12, 20), 0);
}

TEST_F(DLTest, AReceiptPostsItsFeeLinesAndTheHolder)
{
    ASSERT_EQ(cls.updateDLFeeData(auxrecords::licenceFee()), "DL1");
    // The line without a fee is left out, fine and all.
    EXPECT_EQ(count("SELECT COUNT(*) FROM DL_FEE_DATA WHERE RECP_NO = 'DL1' AND DEAL_CD = 'CASH1'"), 1);
    EXPECT_EQ(count("SELECT AMOUNT FROM DL_FEE_DATA WHERE TR_CD = 12"), 40000);
    // Empty names and dates of the holder are stored as NULL, and the action is compared with its
    // trailing blank, 'RNW '.
    EXPECT_EQ(count("SELECT COUNT(*) FROM DL_TEMP WHERE RECP_NO = 'DL1' AND NAMEMID IS NULL AND NAMELAST IS NULL "
                    "AND VALIDFROM IS NULL AND L_ACTION = 'RNW ' AND QUAL_CD = 2 AND DEAL_CD = 'CASH1'"),
              1);
    EXPECT_EQ(cls.PrintAccStmt("15-Jun-2024", "CASH1").recordCount(), 1);
    // An empty user does not restrict the statement, so it finds the receipt of CASH1 too.
    EXPECT_EQ(cls.PrintAccStmt("15-Jun-2024", "").recordCount(), 1);
    EXPECT_EQ(cls.PrnAcStDis("15-Jun-2024", "CASH2").recordCount(), 0);
}

TEST_F(DLTest, AFailedReceiptTakesNoNumber)
{
    clsDL::FeeReceipt nothing = auxrecords::licenceFee();
    // Without amounts there is no line to post, and a receipt of no lines is refused.
    nothing.intAmount = {};
    EXPECT_EQ(cls.updateDLFeeData(nothing), "Failed");
    clsDL::FeeReceipt badDate = auxrecords::licenceFee();
    // The fee lines are in order here and only the holder's birth date is impossible, so the lines
    // must not remain without the holder.
    badDate.strDOB = "31-Feb-1990";
    EXPECT_EQ(cls.updateDLFeeData(badDate), "Failed");
    TestDatabase::actAs("CASH2", "mnuFee2"); // a cashier without a book
    EXPECT_EQ(cls.updateDLFeeData(auxrecords::licenceFee()), "Failed");
    EXPECT_EQ(count("SELECT COUNT(*) FROM DL_FEE_DATA") + count("SELECT COUNT(*) FROM DL_TEMP"), 0);
    // The number is still 1, so the next good receipt would be DL1 and the book has no gap.
    EXPECT_EQ(count("SELECT CURRENT_NO FROM RCPTNO_MAST WHERE USER_ID = 'CASH1'"), 1);
}

TEST_F(DLTest, AHoldersParticularsByLicenceType)
{
    database->exec("INSERT INTO DDLICENSE (DLNO, DLNAME, DLDOB, DLPPINCD) VALUES ('KA01', 'Asha', '1990-02-01', "
                   "'560001')");
    const db::Recordset holder = cls.getDLDetails("KA01", "DL");
    ASSERT_FALSE(holder.eof());
    EXPECT_EQ(holder.text("FNAME"), "Asha");
    EXPECT_EQ(holder.text("PINCODE"), "560001");
    // The licence type is matched by case, so "dl" finds nothing even though the holder exists.
    EXPECT_TRUE(cls.getDLDetails("KA01", "dl").eof());
    EXPECT_TRUE(cls.getDLDetails("KA01", "LL").eof());
}

} // namespace
