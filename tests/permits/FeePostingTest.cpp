/*
 * Tests the two ways a permit fee reaches PMTFEE: updatePmtFee, which draws the receipt number
 * from the cashier's book, and updtPmtFeePassenger, which writes lines under a number its caller
 * brings. A test builds a posting, posts it and reads the tables back with SQL. Both methods
 * answer with text, a receipt number or "success" when they post and a message when they do not,
 * so failures are checked through that text and through the rows and counters left behind. The
 * set-up gives CLERK1 a book and a counter, because the lines are booked to that user.
 */
#include "PermitsFixture.h"

#include <functional>

class FeePostingTest : public PermitTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the statements below run on its database.
        PermitTest::SetUp();
        // CLERK1's own book, and a later one for every cashier.
        database->exec(
            "INSERT INTO RCPTNO_MAST (STATE_CD, RTO_CD, PREFIX, NUMBER_NO, CURRENT_NO, U_NO, USER_ID, "
            "ISSUE_DT) VALUES ('KA', 1, 'P', 1, 41, 500, 'CLERK1', '2024-03-01')");
        // CLERK1 takes the permit fees at the counter opened for the day.
        TestDatabase::openCounters("CLERK1", {"mnuPmtFee"});
    }

    // A valid two-line posting that tests copy and then change. Purposes, fees and fines are
    // matched by position: 901 costs 5000 with a fine of 100, and 912 costs 15000. The 99 stands
    // beside purpose 0, so a line written for it would raise the row count of 2 that the receipt
    // test expects.
    static clsPermit::PmtFeePosting posting(const QString &vehNo = "KA01C2222")
    {
        clsPermit::PmtFeePosting p;
        p.strVehNo = vehNo;
        p.intPmtType = 101;
        p.intCategory = 2;
        p.intPmtValidity = 60;
        p.intPur_Cd = {901, 0, 912, 0};
        p.dblFees = {5000, 99, 15000, 0};
        p.dblFines = {100, 0, 0, 0};
        return p;
    }
    // Reads without a user or office filter, so it relies on the table holding a single book.
    qint64 bookNumber() { return count("SELECT CURRENT_NO FROM RCPTNO_MAST"); }
    qint64 draftCounter() { return count("SELECT DRAFT_CD FROM TPT_SEQUENCE"); }
};

TEST_F(FeePostingTest, AReceiptWritesALineForEachPurposeUnderTheCashiersNextNumber)
{
    // The number is the book's prefix and its current number, P and 41. The book then moves on to
    // 42 for the next receipt.
    EXPECT_EQ(permit.updatePmtFee(posting()), "P41");
    EXPECT_EQ(bookNumber(), 42);
    db::Recordset rs = gCnn.query("SELECT * FROM PMTFEE ORDER BY FEE_PUR");
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.text("RECP_NO"), "P41");
    // The posting names no date, so the receipt must take the working day of the test office.
    EXPECT_EQ(rs.field("RECP_DT").toDate(), QDate(2024, 6, 15));
    EXPECT_EQ(rs.text("DL_CD"), "CLERK1");
    EXPECT_EQ(rs.field("AMOUNT").toLongLong(), 5000);
    EXPECT_EQ(rs.field("FINE").toLongLong(), 100);
    // The posting's category 2 is stored in RCODE. A category of 0 is stored as null, as the
    // temporary permit test shows.
    EXPECT_EQ(rs.field("RCODE").toInt(), 2);
    EXPECT_EQ(rs.field("PMT_VAL").toInt(), 60);
    EXPECT_TRUE(rs.field("USED").isNull());
    rs.moveNext();
    EXPECT_EQ(rs.field("FEE_PUR").toInt(), 912);
    EXPECT_EQ(rs.field("AMOUNT").toLongLong(), 15000);
    // Cash only: no instrument is recorded.
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_DRAFT"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM REG_DRAFT"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PMTFEE_ADV"), 0);
}

TEST_F(FeePostingTest, ATemporaryPermitsLineIsBookedToType105WithItsOwnValidity)
{
    clsPermit::PmtFeePosting p = posting();
    p.intCategory = 0;
    p.intPur_Cd = {915, 901, 0, 0};
    p.intTmpVal = 4;
    ASSERT_EQ(permit.updatePmtFee(p), "P41");
    // Descending order puts the temporary line, 915, before 901. It takes type 105 and the 4 of
    // intTmpVal, while 901 on the same receipt keeps type 101 and validity 60.
    db::Recordset rs = gCnn.query("SELECT PCODE, PMT_VAL, RCODE FROM PMTFEE ORDER BY FEE_PUR DESC");
    EXPECT_EQ(rs.field("PCODE").toInt(), 105);
    EXPECT_EQ(rs.field("PMT_VAL").toInt(), 4);
    EXPECT_TRUE(rs.field("RCODE").isNull());
    rs.moveNext();
    EXPECT_EQ(rs.field("PCODE").toInt(), 101);
    EXPECT_EQ(rs.field("PMT_VAL").toInt(), 60);
}

TEST_F(FeePostingTest, OnlyTheExactApplicationMarkerKeepsTheApplicant)
{
    TestDatabase::holdCodes("VHCLASS_CD", {60});
    for (const QString &vehNo : {QStringLiteral("A/F"), QStringLiteral("a/f")}) {
        clsPermit::PmtFeePosting p = posting(vehNo);
        p.intVhClass = 60;
        p.strApplName = "MYSURU TRAVELS";
        const QString rcptNo = permit.updatePmtFee(p);
        // Each pass draws its own receipt number, so the count is tied to that number and the row
        // of the first pass cannot satisfy the second.
        EXPECT_EQ(count("SELECT COUNT(*) FROM PMTFEE_ADV WHERE RECP_NO = ?", {rcptNo}),
                  vehNo == "A/F" ? 1 : 0);
        // The lower-case marker loses only the applicant row; both fee lines are still written
        // under the text as given.
        EXPECT_EQ(count("SELECT COUNT(*) FROM PMTFEE WHERE VEH_NO = ? AND RECP_NO = ?", {vehNo, rcptNo}), 2);
    }
    EXPECT_EQ(text("SELECT APPL_NAME FROM PMTFEE_ADV WHERE VH_CLASS = 60"), "MYSURU TRAVELS");
}

TEST_F(FeePostingTest, TheInstrumentTakesItsCodeFromTheSequenceNotTheHighestCodeInTheTable)
{
    // An instrument of another office's import stands above the counter.
    database->exec("INSERT INTO TAX_DRAFT (DRAFT_CD, DRAFT_NUM, BANK_CODE) VALUES (900, 'OLD', 'SBI')");
    // With the counter at 7 the next code is 8. Taking the highest code in the table plus one
    // would give 901.
    database->exec("UPDATE TPT_SEQUENCE SET DRAFT_CD = 7");
    clsPermit::PmtFeePosting p = posting();
    p.strDraftDtls = {"20000", "311870", "CNB", "14-Jun-2024", "MYSURU", "D"};
    // Instrument and cash together make 20100, which is 5000 and 15000 in fees plus the fine of
    // 100. The 99 without a purpose is not part of it.
    p.dblCashAmt = 100;
    ASSERT_EQ(permit.updatePmtFee(p), "P41");
    db::Recordset draft = gCnn.query("SELECT * FROM TAX_DRAFT WHERE DRAFT_NUM = '311870'");
    EXPECT_EQ(draft.field("DRAFT_CD").toLongLong(), 8);
    EXPECT_EQ(draft.field("AMOUNT").toLongLong(), 20000);
    EXPECT_EQ(draft.field("DATED").toDate(), QDate(2024, 6, 14));
    EXPECT_EQ(draft.field("RECEIVED_DT").toDate(), QDate(2024, 6, 15));
    EXPECT_EQ(draft.text("FLAG"), "D");
    EXPECT_EQ(draft.text("STATUS"), "N");
    EXPECT_EQ(draft.text("DEAL_CD"), "CLERK1");
    db::Recordset paid = gCnn.query("SELECT * FROM REG_DRAFT WHERE RCPT_NO = 'P41'");
    // The code is stored as a list with a comma on both sides, so a reader must expect ",8," and
    // not a bare 8.
    EXPECT_EQ(paid.text("DRAFT_CD"), ",8,");
    EXPECT_EQ(paid.text("PAYMENT_MODE"), "D");
    EXPECT_EQ(paid.field("CASH_AMT").toLongLong(), 100);
}

TEST_F(FeePostingTest, WithoutABookNothingIsWrittenAndTheNumberMakersTextComesBack)
{
    // Handing the only book to CASH2 leaves CLERK1 without one. The posting also has an applicant
    // and an instrument, so the checks cover those tables as well.
    database->exec("UPDATE RCPTNO_MAST SET USER_ID = 'CASH2'");
    clsPermit::PmtFeePosting p = posting("A/F");
    p.strDraftDtls = {"20000", "311870", "CNB", "14-Jun-2024", "MYSURU", "D"};
    EXPECT_EQ(permit.updatePmtFee(p), "Error: NoBook");
    EXPECT_EQ(count("SELECT COUNT(*) FROM PMTFEE") + count("SELECT COUNT(*) FROM PMTFEE_ADV") +
                  count("SELECT COUNT(*) FROM TAX_DRAFT"),
              0);
    // The draft sequence must stay untouched too, or a refused posting would use up a code.
    EXPECT_EQ(draftCounter(), 0);
}

TEST_F(FeePostingTest, APostingThatFailsHalfWayLeavesNoRowAndNoRaisedNumber)
{
    // The authorisation line (the second line written) is refused.
    database->exec("CREATE TRIGGER REFUSE_912 BEFORE INSERT ON PMTFEE WHEN NEW.FEE_PUR = 912 "
                   "BEGIN SELECT RAISE(ABORT, 'authorisation line refused'); END");
    clsPermit::PmtFeePosting p = posting("A/F");
    p.strDraftDtls = {"20000", "311870", "CNB", "14-Jun-2024", "MYSURU", "D"};
    const QString result = permit.updatePmtFee(p);
    EXPECT_TRUE(result.startsWith("Error: ")) << result.toStdString();
    EXPECT_TRUE(result.contains("authorisation line refused"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM PMTFEE"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PMTFEE_ADV"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_DRAFT") + count("SELECT COUNT(*) FROM REG_DRAFT"), 0);
    // Both numbers are raised inside the same unit of work as the rows, so they fall back with
    // them and no receipt number is skipped.
    EXPECT_EQ(bookNumber(), 41);
    EXPECT_EQ(draftCounter(), 0);
    // The next posting takes the same number.
    database->exec("DROP TRIGGER REFUSE_912");
    EXPECT_EQ(permit.updatePmtFee(p), "P41");
}

TEST_F(FeePostingTest, PassengerLinesUnderTheCallersReceiptCarryTheValidityOnTheFirstLineOnly)
{
    clsPermit::PassengerFeeLines lines;
    lines.strVehNo = "KA01F4321";
    lines.strRcptDt = "15-Jun-2024";
    lines.strRcptNo = "K1001";
    lines.intPmtType = 101;
    lines.strAction = "REN";
    lines.intFeeCode1 = 902;
    lines.intFeeAmt1 = 2500;
    lines.intFine1 = 100;
    lines.intPmtValidity = 60;
    lines.intFeeCode2 = 902;
    lines.intFeeAmt2 = 3000000000; // wider than 32 bits
    lines.intFeeCode3 = 611;       // no amount: no line
    EXPECT_EQ(permit.updtPmtFeePassenger(lines), "success");
    // Ordering by amount makes the 2500 line the first record and the 3000000000 line the second.
    db::Recordset rs = gCnn.query("SELECT * FROM PMTFEE ORDER BY AMOUNT");
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.field("PMT_VAL").toInt(), 60);
    EXPECT_EQ(rs.field("RECP_DT").toDate(), QDate(2024, 6, 15));
    EXPECT_EQ(rs.text("PACTION"), "REN");
    EXPECT_EQ(rs.text("DL_CD"), "CLERK1");
    rs.moveNext();
    EXPECT_EQ(rs.field("PMT_VAL").toInt(), 0);
    EXPECT_EQ(rs.field("AMOUNT").toLongLong(), 3000000000);

    // Lines are taken today, in amounts a counter takes: anything else is
    // refused by name, whichever line carries it, and nothing is written.
    database->exec("DELETE FROM PMTFEE");
    const struct
    {
        const char *what;
        // Spoils one field of a copy of the valid lines, so a refusal can be put down to that
        // field alone.
        std::function<void(clsPermit::PassengerFeeLines &)> change;
        QString named;
    } refused[] = {
        {"dated yesterday", [](auto &l) { l.strRcptDt = "14-Jun-2024"; },
         "The receipt date 14-Jun-2024 is not today's date 15-Jun-2024"},
        {"dated 31-Feb", [](auto &l) { l.strRcptDt = "31-Feb-2024"; },
         "The receipt date \"31-Feb-2024\" is not a date"},
        {"a negative fee", [](auto &l) { l.intFeeAmt1 = -2500; },
         "The fee of purpose 902 (-2500.00) is negative"},
        {"a negative fine on the second line", [](auto &l) { l.intFine2 = -1; },
         "The late fee of purpose 902 (-1.00) is negative"},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.what);
        clsPermit::PassengerFeeLines bad = lines;
        c.change(bad);
        // A snapshot of the rows before the call shows a stray write in other tables too, not just
        // in PMTFEE.
        const QString before = TestDatabase::everyRow();
        EXPECT_TRUE(permit.updtPmtFeePassenger(bad).contains(c.named));
        EXPECT_TRUE(TestDatabase::everyRow() == before);
    }

    // A line the database refuses undoes the lines before it.
    database->exec("CREATE TRIGGER REFUSE_LINE BEFORE INSERT ON PMTFEE WHEN NEW.AMOUNT > 2500 "
                   "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // The first line, at exactly 2500, passes the trigger and the second is refused. The answer is
    // the database's text without the "Error: " that updatePmtFee puts in front.
    EXPECT_EQ(permit.updtPmtFeePassenger(lines), "refused");
    EXPECT_EQ(count("SELECT COUNT(*) FROM PMTFEE"), 0);
}
