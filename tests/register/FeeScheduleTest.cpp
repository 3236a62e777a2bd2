/*
 * Exercises the look-ups that price a fee, its monthly share and its late fine, together with the
 * writers that use up a paid fee and store print headings. Each test inserts its own rows through
 * the fixture's database, then calls the fixture's fees object and compares the answer or the
 * stored rows. The look-ups share one pattern: several rows can match, the more specific one wins,
 * and no match gives 0 or an empty text. The writers also depend on the acting user and the screen
 * item held, so those are set before each group of calls.
 */
#include "FeeRecordsFixture.h"

using FeeScheduleTest = FeeRecordsTest;

TEST_F(FeeScheduleTest, ClassRowBeatsTheGeneralRowAndDescriptionsNeedTheClass)
{
    database->exec(
        "INSERT INTO ACTION (A_CODE, A_DESC, A_FEES, A_VHCD, SHOW_IN) VALUES "
        "(39, 'TRANSFER OF OWNERSHIP', 300, NULL, ',R1,'), (39, 'TRANSFER (CLASS 7)', 500, 7, ',R,')");
    database->exec("INSERT INTO PACTION (PUR_CD, PDESC) VALUES (5, 'PERMIT RENEWAL')");
    // Class 7 matches both rows and takes its own 500; class 8 has no row of its own and falls
    // back to the 300 of the row without a class.
    EXPECT_EQ(fees.getOneFee(7, 39), 500);
    EXPECT_EQ(fees.getOneFee(8, 39), 300);
    EXPECT_EQ(fees.getOneFee(8, 40), 0);
    EXPECT_EQ(fees.getFeeDesp(39, "R", 7), "039: TRANSFER (CLASS 7)");
    // Unlike the price, the description does not fall back: class 8 gets a single blank although
    // the general row exists.
    EXPECT_EQ(fees.getFeeDesp(39, "R", 8), " ");
    EXPECT_EQ(fees.getFeeDesp(5, "P", 0), "005: PERMIT RENEWAL");
    EXPECT_EQ(fees.getFeeDesp(5, "X", 0), "");

    // ,R1, offers the fee to category 1 only; ,R, to every category of the screen.
    EXPECT_EQ(fees.getAllFeeCodes(8, "R", 1).recordCount(), 1);
    EXPECT_EQ(fees.getAllFeeCodes(8, "R", 2).recordCount(), 0);
    EXPECT_EQ(fees.getAllFeeCodes(7, "R", 2).recordCount(), 1);
    // The general row is offered beside the class row, not replaced by it, so class 7 sees two
    // entries of purpose 39 in category 1.
    EXPECT_EQ(fees.getAllFeeCodes(7, "R", 1).recordCount(), 2);
    EXPECT_EQ(fees.getAllFeeCodes(8, "R", 3).recordCount(), 0);
}

TEST_F(FeeScheduleTest, PeriodicFeeIsAMonthsShareRoundedHalfToEven)
{
    // The expected text is a period mark and an amount: M with one month's share, or a blank with
    // the fee unchanged.
    struct Case
    {
        QVariant payMode;
        double fees;
        QString expected;
    };
    // A quarter is divided by 3 (1000 gives 333), a half year by 6 (166.67 gives 167) and a year
    // by 12. The yearly 30 gives 2.5, which goes to the even 2; rounding half up would give 3.
    const QList<Case> cases = {{"Q", 1000, "M,333"}, {"H", 1000, "M,167"}, {"Y", 30, "M,2"},
                               {"Y", 1200, "M,100"}, {"M", 75, "M,75"},    {QVariant(), 350, " ,350"},
                               {"YH", 1200, "M,0"},  {"Z", 90, " ,90"}};
    for (const Case &c : cases) {
        // Every case uses the same purpose and category, so a row left from the case before would
        // compete with the new one.
        database->exec("DELETE FROM ACTION_VCH_CATG");
        database->exec(
            "INSERT INTO ACTION_VCH_CATG (PUR_CD, VCH_CATG, VH_CLASS, PAY_MODE, FEES) VALUES (88, 'LMV', "
            "NULL, ?, ?)",
            {c.payMode, c.fees});
        EXPECT_EQ(fees.getVchCatgFee(88, "LMV", 7), c.expected) << c.payMode.toString().toStdString();
    }
    // The class row first, then the category row, then the catch-all category.
    database->exec(
        "INSERT INTO ACTION_VCH_CATG VALUES (88, 'LMV', 7, NULL, 10), (88, 'OTH', NULL, NULL, 20)");
    // The last case's LMV row without a class, at 90, is still stored, so the 10 shows that the
    // class row beats it.
    EXPECT_EQ(fees.getVchCatgFee(88, "LMV", 7), " ,10");
    EXPECT_EQ(fees.getVchCatgFee(88, "HGV", 7), " ,20");
    EXPECT_EQ(fees.getVchCatgFee(89, "LMV", 7), "");
}

TEST_F(FeeScheduleTest, PenaltyByDaysClassAndKind)
{
    database->exec(
        "INSERT INTO PENALTY (PUR_CD, DAY_FROM, DAY_UPTO, VCH_CLASS, FLAT_PERCENT, FINE_AMT) VALUES "
        "(20, 1, 30, ',5,6,', '%', 10), (20, 1, 30, 'ALL', NULL, 50), (20, 31, 60, '5,6', NULL, 70)");
    // Class 5 fits both the framed list and ALL on day 10. The listed row wins, and its % makes
    // the 10 a rate: 255 * 10 / 100 = 25.5.
    EXPECT_DOUBLE_EQ(fees.getPenaltyAmt(20, 5, 10, 255), 25.5);
    EXPECT_DOUBLE_EQ(fees.getPenaltyAmt(20, 5, 30, 100000), 10000); // no 16-bit limit on the fee
    // Class 7 is in no list and gets the ALL row, whose null FLAT_PERCENT makes 50 the fine
    // itself, whatever the fee. Day 30 still counts, as the upper bound is inclusive.
    EXPECT_DOUBLE_EQ(fees.getPenaltyAmt(20, 7, 30, 255), 50);
    EXPECT_DOUBLE_EQ(fees.getPenaltyAmt(20, 5, 45, 255), 0); // a list without framing commas matches nothing
    EXPECT_DOUBLE_EQ(fees.getPenaltyAmt(19, 5, 10, 255), 0);
}

TEST_F(FeeScheduleTest, FeePaidUptoIsTheLatestPeriodAndUsingAFeeFlagsIt)
{
    EXPECT_EQ(fees.getFeePaidUpto("KA01AB1234", 88), "");
    database->exec("INSERT INTO ACCOUNT_FEE_PERIOD VALUES ('KA', 1, '1', 88, '2024-01-01', '2024-03-31', "
                   "'KA01AB1234'), ('KA', 1, '2', 88, '2024-04-01', '2024-06-30', 'KA01AB1234')");
    EXPECT_EQ(fees.getFeePaidUpto("KA01AB1234", 88), "30-Jun-2024");
    EXPECT_EQ(fees.getFeePaidForPeriod("1", 88).recordCount(), 1);

    database->exec("INSERT INTO ACCOUNT (STATE_CD, RTO_CD, A_REG_NO, FEES, FINE, RECP_NO, PUR_CD) VALUES "
                   "('KA', 1, 'KA01AB1234', 300, 0, '7', 39), ('KA', 1, 'KA01AB1234', 100, 0, '7', 99)");
    // Only a user who enters the service may use its fee.
    TestDatabase::actAs("CASH1", "mnuFee2");
    EXPECT_TRUE(fees.useAFee("7", 39, "KA01AB1234").contains("purpose 39"));
    EXPECT_TRUE(database->scalar("SELECT FLAG FROM ACCOUNT WHERE PUR_CD = 39").isNull());
    // Purposes 20 and 99 are granted too, so the refusals in the loop below come from the fee
    // lines and not from a missing right.
    TestDatabase::grant("CASH1", "mnuOwnDetails", "20,39,99");
    EXPECT_EQ(fees.useAFee("7", 39, "KA01AB1234"), "success");
    EXPECT_EQ(count("SELECT FLAG FROM ACCOUNT WHERE PUR_CD = 39"), 1);
    EXPECT_TRUE(database->scalar("SELECT FLAG FROM ACCOUNT WHERE PUR_CD = 99").isNull());
    // A purpose the receipt does not hold, another vehicle's receipt, no
    // vehicle or a fee used already uses nothing.
    for (const auto &[purpose, vehicle] :
         {std::pair{20, "KA01AB1234"}, {99, "KA01ZZ0001"}, {99, ""}, {39, "KA01AB1234"}})
        EXPECT_TRUE(fees.useAFee("7", purpose, vehicle).startsWith("Receipt 7 holds no unused fee for"));
    EXPECT_TRUE(database->scalar("SELECT FLAG FROM ACCOUNT WHERE PUR_CD = 99").isNull());
}

TEST_F(FeeScheduleTest, PrintHeadingsRoundTrip)
{
    database->addOfficeRow();
    TestDatabase::actAs("ADMIN", "mnuTaxSlabParm");
    // The case is given in lower case here and read back as SET, so the writer must store it in
    // upper case.
    EXPECT_EQ(fees.UpdateCommonParameters("set", "16777215", "255", ""), "success");
    db::Recordset set = fees.getPrintHeads("SET");
    ASSERT_FALSE(set.eof());
    EXPECT_EQ(set.text("STATE_CD"), "KA");
    EXPECT_EQ(set.text("HEAD1"), "16777215");
    EXPECT_EQ(fees.UpdateCommonParameters("RCP", "Road Transport Department", "Demo Nagar", "Karnataka"),
              "success");
    EXPECT_EQ(fees.UpdateCommonParameters("SET", "65535", "128", ""), "success");
    // The second SET save replaced its row: one row each for SET and RCP.
    EXPECT_EQ(count("SELECT COUNT(*) FROM PRINT_HEAD"), 2);
    db::Recordset rcp = fees.getPrintHeads("RCP");
    EXPECT_EQ(rcp.text("HEAD1"), "ROAD TRANSPORT DEPARTMENT");
    EXPECT_EQ(rcp.text("PRINT_DESC"), "KARNATAKA");
    EXPECT_EQ(fees.getPrintHeads("SET").text("HEAD1"), "65535");
    EXPECT_TRUE(fees.getPrintHeads("XYZ").eof());

    TestDatabase::actAs("ADMIN", "mnuMastTab");
    EXPECT_EQ(fees.UpdatePrintHeads("RCP", "Head's one", "two", "three"), "success");
    rcp = fees.getPrintHeads("RCP");
    // This writer keeps the letter case, unlike UpdateCommonParameters, and HEAD1 comes back with
    // a trailing blank. The apostrophe must survive the save.
    EXPECT_EQ(rcp.text("HEAD1"), "Head's one ");
    EXPECT_EQ(rcp.text("HEAD3"), "three");
    EXPECT_NE(fees.UpdatePrintHeads("PER", "a", "b", "c"), "success");
}

// The Parameters screen's headings and colours are saved together or not at
// all, by a holder of its item; the version row of the start-up needs nobody.
TEST_F(FeeScheduleTest, TheHeadingsAndColoursAreSavedTogetherByTheParametersItem)
{
    database->addOfficeRow();
    const clsRegistrationFees::CommonParameters headings{"New Dept", "New Office", "New State"};
    const clsRegistrationFees::CommonParameters colours{"255", "65535", ""};
    TestDatabase::actAs("ADMIN", "mnuTaxSlabParm");
    // Only the insert of the SET row fails, so headings written in the same call must be rolled
    // back with it.
    database->exec("CREATE TRIGGER NO_COLOURS BEFORE INSERT ON PRINT_HEAD WHEN NEW.PNT_CASE = 'SET' "
                   "BEGIN SELECT RAISE(ABORT, 'colours refused'); END");
    const QString before = TestDatabase::everyRow();
    EXPECT_TRUE(fees.UpdateCommonParameters(headings, colours).contains("colours refused"));
    EXPECT_TRUE(TestDatabase::everyRow() == before);
    database->exec("DROP TRIGGER NO_COLOURS");
    // The identical call now succeeds, so the trigger alone caused the refusal above.
    EXPECT_EQ(fees.UpdateCommonParameters(headings, colours), "success");
    EXPECT_EQ(fees.getPrintHeads("RCP").text("HEAD1"), "NEW DEPT");
    EXPECT_EQ(fees.getPrintHeads("SET").text("HEAD2"), "65535");

    gstrUserId.clear();
    EXPECT_EQ(fees.UpdateCommonParameters("VER", "1.2.3", "", ""), "success");
    EXPECT_NE(fees.UpdateCommonParameters("RCP", "Other Dept", "", ""), "success");
    EXPECT_EQ(fees.getPrintHeads("RCP").text("HEAD1"), "NEW DEPT");
}
