#include "FeeRecordsFixture.h"

#include <QSet>

// The books are issued and reset by the administrator, logged in; the
// cashiers of the workstations post at open counters.
class ReceiptBookTest : public FeeRecordsTest
{
protected:
    void SetUp() override
    {
        FeeRecordsTest::SetUp();
        TestDatabase::grant("ADMIN", "mnuResetRcpt");
        TestDatabase::actAs("ADMIN", "mnuManRcpt");
    }
};

TEST_F(ReceiptBookTest, OwnBookIsUsedUpBeforeALaterAllBook)
{
    addBook("A", 1, 1, 2, "CASH1", "2024-03-01");
    addBook("B", 100, 100, 199, "-All-", "2024-03-05");
    addBook("C", 500, 500, 599, "CASH2", "2024-02-01");
    EXPECT_EQ(fees.getNewMloRcpt("CASH1"), "A1");
    EXPECT_EQ(fees.getNewMloRcpt("CASH1"), "A2");
    EXPECT_EQ(fees.getNewMloRcpt("CASH1"), "B100");
    EXPECT_EQ(fees.getNewMloRcpt("CASH3"), "B101");
    // Only the book that gave a number moved; another cashier's book did not.
    EXPECT_EQ(count("SELECT CURRENT_NO FROM RCPTNO_MAST WHERE USER_ID = 'CASH2'"), 500);
    EXPECT_EQ(count("SELECT CURRENT_NO FROM RCPTNO_MAST WHERE USER_ID = '-All-'"), 102);
}

TEST_F(ReceiptBookTest, LastNumberIsIssuedThenThereIsNoBook)
{
    addBook({}, 1, 5, 5, "CASH1", "2024-03-01");
    addBook({}, 10, 10, 20, "CASH1", "2024-03-02", "Y");
    EXPECT_TRUE(fees.ChkRcptBook("CASH1"));
    EXPECT_EQ(fees.getNewMloRcpt("CASH1"), "5");
    EXPECT_FALSE(fees.ChkRcptBook("CASH1"));
    EXPECT_EQ(fees.getNewMloRcpt("CASH1"), "Error: NoBook");
    EXPECT_EQ(count("SELECT CURRENT_NO FROM RCPTNO_MAST WHERE NUMBER_NO = 1"), 6);
}

TEST_F(ReceiptBookTest, PrefixIsTrimmedAndABlankPrefixGivesTheBareNumber)
{
    const QList<QPair<QVariant, QString>> cases = {{QVariant(), "7"},
                                                   {QString(""), "7"},
                                                   {QString("   "), "7"},
                                                   {QString(" K "), "K7"},
                                                   {QString("AB"), "AB7"}};
    for (const auto &[prefix, expected] : cases) {
        database->exec("DELETE FROM RCPTNO_MAST");
        addBook(prefix, 1, 7, 9, "CASH1", "2024-03-01");
        EXPECT_EQ(fees.getNewMloRcpt("CASH1"), expected);
        EXPECT_EQ(count("SELECT CURRENT_NO FROM RCPTNO_MAST"), 8);
    }
}

TEST_F(ReceiptBookTest, WorkstationsPostingOnOneAllBookGetDistinctConsecutiveNumbers)
{
    constexpr int kWorkers = 4;
    constexpr int kEach = 25;
    addBook("R", 1000, 1000, 9999, "-All-", "2024-03-01");
    for (int i = 0; i < kWorkers; ++i)
        TestDatabase::openCounters(QStringLiteral("CASH%1").arg(i), {"mnuFee2"});
    gCnn.close(); // the workers are the only users of the file
    QList<QStringList> arguments;
    for (int i = 0; i < kWorkers; ++i)
        arguments << QStringList{database->path(), QString::number(kEach), QStringLiteral("CASH%1").arg(i)};
    const QStringList numbers = runWorkers("qv_receipt_worker", arguments);
    const int total = int(numbers.size());
    const QSet<QString> seen(numbers.begin(), numbers.end());
    EXPECT_EQ(total, kWorkers * kEach);
    QSet<QString> expected;
    for (int n = 1000; n < 1000 + kWorkers * kEach; ++n)
        expected.insert(QStringLiteral("R%1").arg(n));
    EXPECT_EQ(seen, expected);
    gCnn.open(database->connectionString(), {}, {});
    EXPECT_EQ(count("SELECT CURRENT_NO FROM RCPTNO_MAST"), 1000 + kWorkers * kEach);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT"), kWorkers * kEach);
}

// Administrators at three workstations issue the same ranges at once: each
// range goes into one book only, the overlap being checked again inside the
// transaction that inserts the book.
TEST_F(ReceiptBookTest, WorkstationsIssuingTheSameRangesAtOnceGetOneBookEach)
{
    constexpr int kWorkers = 3;
    constexpr int kBooks = 15;
    QList<QStringList> arguments;
    for (int i = 0; i < kWorkers; ++i) {
        // Books go to users of the office.
        TestDatabase::grant(QStringLiteral("CASH%1").arg(i), "mnuFee2");
        arguments << QStringList{database->path(), "A", QStringLiteral("CASH%1").arg(i),
                                 QString::number(kBooks)};
    }
    gCnn.close(); // the workers are the only users of the file
    const QStringList answers = runWorkers("qv_book_worker", arguments);
    gCnn.open(database->connectionString(), {}, {});
    ASSERT_EQ(answers.size(), kWorkers * kBooks);
    EXPECT_EQ(answers.count("success"), kBooks);
    for (const QString &answer : answers)
        EXPECT_TRUE(answer == "success" || answer.startsWith("taken ") ||
                    answer == clsRegistrationFees::seriesAllotedText())
            << answer.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM RCPTNO_MAST"), kBooks);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT NUMBER_NO) FROM RCPTNO_MAST"), kBooks);
}

TEST_F(ReceiptBookTest, ResetRecordsTheSkipInOneRowHoweverFarTheNumberMoves)
{
    addBook("K", 1, 101, 5000, "CASH1", "2024-03-01");
    EXPECT_EQ(fees.updateBook("reset", " K ", 1, 5000, "CASH1", 4000), "success");
    EXPECT_EQ(count("SELECT CURRENT_NO FROM RCPTNO_MAST"), 4000);
    db::Recordset rs = gCnn.query("SELECT * FROM ACCOUNT_CANCEL");
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.text("RECP_NO"), "K3999");
    EXPECT_EQ(rs.text("A_REG_NO"), "SKIPPED");
    EXPECT_EQ(rs.text("REASON"), "SKIPPED");
    EXPECT_EQ(rs.field("PUR_CD").toInt(), 0);
    EXPECT_EQ(rs.text("DEAL_CD"), "ADMIN"); // the administrator who skipped the numbers
    EXPECT_EQ(rs.field("CAN_DT").toDate(), QDate(2024, 6, 15));

    // "Book Over" moves one past the last number and leaves the book used up.
    EXPECT_EQ(fees.updateBook("RESET", "K", 1, 5000, "CASH1", 5001), "success");
    EXPECT_FALSE(fees.ChkRcptBook("CASH1"));
    EXPECT_EQ(database->scalar("SELECT MAX(RECP_NO) FROM ACCOUNT_CANCEL").toString(), "K5000");

    // A book that does not match, a move back, a move past the book's end, or
    // a move to where the number stands records nothing.
    database->exec("UPDATE RCPTNO_MAST SET CURRENT_NO = 105");
    EXPECT_EQ(fees.updateBook("RESET", "Z", 1, 5000, "CASH1", 110), "Error: NoBook");
    EXPECT_NE(fees.updateBook("RESET", "K", 1, 5000, "CASH1", 103), "success");
    EXPECT_NE(fees.updateBook("RESET", "K", 1, 5000, "CASH1", 5002), "success");
    EXPECT_EQ(count("SELECT CURRENT_NO FROM RCPTNO_MAST"), 105);
    EXPECT_EQ(fees.updateBook("RESET", "K", 1, 5000, "CASH1", 105), "success");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT_CANCEL"), 2);
}

TEST_F(ReceiptBookTest, MaintenanceActionsNameOneBook)
{
    addBook({}, 1, 1, 50, "CASH1", "2024-03-01");
    EXPECT_EQ(fees.updateBook("EXPIRE", "", 1, 50, "CASH1", 0), "success");
    EXPECT_FALSE(fees.ChkRcptBook("CASH1"));
    EXPECT_EQ(fees.updateBook("RESTORE", "", 1, 50, "CASH1", 0), "success");
    EXPECT_TRUE(fees.ChkRcptBook("CASH1"));
    EXPECT_EQ(fees.updateBook("UPDATE", "", 1, 50, "CASH1", 80), "success");
    EXPECT_EQ(count("SELECT U_NO FROM RCPTNO_MAST"), 80);
    // A last number below the first number is refused, not reported as saved.
    const QString before = TestDatabase::everyRow();
    EXPECT_EQ(fees.updateBook("UPDATE", "", 1, 80, "CASH1", 0),
              "Error: The new last number 0 of the book is below its first number 1; nothing was changed.");
    EXPECT_TRUE(TestDatabase::everyRow() == before);
    EXPECT_EQ(fees.updateBook("DELETE", "", 1, 80, "CASH2", 0), "Error: NoBook");
    EXPECT_EQ(fees.updateBook("DELETE", "", 1, 80, "CASH1", 0), "success");
    EXPECT_EQ(count("SELECT COUNT(*) FROM RCPTNO_MAST"), 0);
}

TEST_F(ReceiptBookTest, BookForAllExpiresEveryBookAndOverlapsAreFoundPerPrefix)
{
    addBook("A", 1, 1, 100, "CASH1", "2024-03-01");
    addBook("B", 1, 101, 100, "CASH2", "2024-03-01");
    EXPECT_EQ(fees.updateReceiptMaster({}, {}, "C", 1, "-All-", 500, false, 1), "success");
    EXPECT_EQ(count("SELECT COUNT(*) FROM RCPTNO_MAST WHERE EXPIRED = 'Y'"), 2);
    EXPECT_EQ(database->scalar("SELECT ISSUE_DT FROM RCPTNO_MAST WHERE PREFIX = 'C'").toString(),
              "2024-06-15");
    EXPECT_EQ(fees.getNewMloRcpt("CASH1"), "C1");

    EXPECT_TRUE(fees.getDuplicateBookNo("B", 50, 60));   // a used-up book still counts
    EXPECT_TRUE(fees.getDuplicateBookNo(" A", 90, 300)); // an expired one too
    EXPECT_FALSE(fees.getDuplicateBookNo("D", 1, 100));
    EXPECT_FALSE(fees.getDuplicateBookNo("C", 501, 600));
    EXPECT_EQ(fees.getBookNo(true).recordCount(), 2);
    EXPECT_EQ(fees.getBookNo(false).recordCount(), 1);
}
