#include "TestDatabase.h"
#include "common/globals.h"
#include "statements/clsTaxStatement.h"

#include "platform/runtime/Dates.h"

class TaxStatementTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        gstrUserId = QStringLiteral("ACCOUNTS");
        exec("INSERT INTO BANK (BNK_CD, BNK_DSCP) VALUES ('SBI', 'STATE BANK'), ('CNB', 'CANARA BANK')");
        exec("INSERT INTO TAX_DRAFT (DRAFT_CD, FLAG, DRAFT_NUM, DATED, AMOUNT, BANK_CODE, BRANCH_NAME, "
             "RECEIVED_DT, "
             "STATUS) VALUES (1, 'D', '100', '2024-06-01', 500, 'SBI', 'MG ROAD', '2024-06-15', 'N'), "
             "(2, 'Q', '200', '2024-06-02', 700.5, 'CNB', 'FORT', '2024-06-15', 'N'), "
             "(12, 'D', '120', '2024-06-03', 300, 'SBI', 'MG ROAD', '2024-06-15', 'Y'), "
             "(13, 'L', '130', '2024-06-03', 300, 'SBI', 'MG ROAD', '2024-06-15', 'N')");
    }
    void TearDown() override
    {
        gstrUserId.clear();
        DatabaseTest::TearDown();
    }
    void exec(const QString &sql) { database->exec(sql); }
    QVariant scalar(const QString &sql) { return database->scalar(sql); }
};

TEST_F(TaxStatementTest, TheDueMonthsByModeAndCalendarFlag)
{
    const struct
    {
        const char *mode, *registered, *flag;
        QList<int> due;
    } cases[] = {
        {"Y", "15-Nov-2005", "N", {11}},
        {"Y", "15-Nov-2005", "Y", {4}},
        {"H", "10-Aug-2005", "N", {2, 8}},
        {"H", "10-Aug-2005", "Y", {4, 10}},
        {"Q", "10-Nov-2005", "N", {2, 5, 8, 11}},
        {"Q", "10-Nov-2005", "Y", {1, 4, 7, 10}},
        {"M", "10-Nov-2005", "", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"L", "10-Nov-2005", "N", {}},
        {"y", "10-Nov-2005", "N", {}},
        {"Q", "10-Nov-2005", "", {}},
    };
    for (const auto &c : cases) {
        QList<int> due;
        for (int m = 1; m <= 12; ++m)
            if (clsTaxStatement::isDueInMonth(QLatin1String(c.mode), QLatin1String(c.registered), m,
                                              QLatin1String(c.flag)))
                due << m;
        EXPECT_EQ(due, c.due) << c.mode << " " << c.flag;
    }
}

TEST_F(TaxStatementTest, ThePeriodsAroundAMonth)
{
    const auto text = [](const clsTaxStatement::Periods &p) {
        return rt::formatDate(p.previousFrom) + QLatin1Char(' ') + rt::formatDate(p.monthStart.addDays(-1)) +
               QLatin1Char(' ') + rt::formatDate(p.monthStart) + QLatin1Char(' ') +
               rt::formatDate(p.currentTo);
    };
    const QDate old(2000, 1, 1);
    EXPECT_EQ(text(clsTaxStatement::periodsAround("Q", 3, 2008, old)),
              QStringLiteral("01-Dec-2007 29-Feb-2008 01-Mar-2008 31-May-2008"));
    EXPECT_EQ(text(clsTaxStatement::periodsAround("Y", 3, 2008, old)),
              QStringLiteral("01-Mar-2007 29-Feb-2008 01-Mar-2008 28-Feb-2009"));
    EXPECT_EQ(text(clsTaxStatement::periodsAround("M", 3, 2008, old)),
              QStringLiteral("01-Feb-2008 29-Feb-2008 01-Mar-2008 31-Mar-2008"));
    EXPECT_EQ(text(clsTaxStatement::periodsAround("Q", 3, 2008, QDate(2007, 12, 10))),
              QStringLiteral("10-Dec-2007 29-Feb-2008 01-Mar-2008 31-May-2008"));
}

TEST_F(TaxStatementTest, PendingInstrumentsAndTheBanksResponse)
{
    clsTaxStatement statement;
    EXPECT_EQ(statement.GetPendingInstruments(" ", "ALL", ""),
              (QStringList{"200|Q|02-Jun-2024|700.5|CNB|CANARA BANK|FORT|15-Jun-2024",
                           "100|D|01-Jun-2024|500|SBI|STATE BANK|MG ROAD|15-Jun-2024"}));
    EXPECT_EQ(statement.GetPendingInstruments("", "all", "").size(), 0) << "a bank code, not every bank";
    EXPECT_EQ(statement.GetPendingInstruments("", "SBI", "L").size(), 0) << "bank challans are never listed";

    EXPECT_TRUE(
        statement.UpdateInstruments("100", "01-Jun-2024", "SBI", "CLEARED", "C", "20-Jun-2024", "someone"));
    EXPECT_EQ(
        scalar("SELECT STATUS || REMARKS || BANK_RESPONSE_DT || STATUS_CD FROM TAX_DRAFT WHERE DRAFT_CD = 1")
            .toString(),
        QStringLiteral("CCLEARED2024-06-20ACCOUNTS"));
    EXPECT_EQ(statement.GetPendingInstruments("", "ALL", "").size(), 1);
    // No such instrument, or a date that is none: nothing recorded, and said so.
    EXPECT_FALSE(statement.UpdateInstruments("999", "01-Jun-2024", "SBI", "X", "C", "20-Jun-2024", ""));
    EXPECT_FALSE(statement.UpdateInstruments("200", "not a date", "CNB", "X", "C", "20-Jun-2024", ""));
    EXPECT_EQ(scalar("SELECT STATUS FROM TAX_DRAFT WHERE DRAFT_CD = 2").toString(), QStringLiteral("N"));
}

TEST_F(TaxStatementTest, AVehiclesTaxStatementListsEachReceiptWithItsPayment)
{
    exec("INSERT INTO RD_TAX (R_REG_NO, DRAFT_CASH, TAX_AMT, FINE, RECP_NO, RECP_DT, TAX_FROM, TAX_UPTO, "
         "PUR_CD, "
         "TAX_MODE) VALUES ('KA01', 'C', 400, 0, 'T1', '2024-04-01', '2024-04-01', '2024-06-30', 58, 'Q'), "
         "('KA01', 'D', 1000, 10, 'T2', '2024-06-15', '2024-07-01', '2024-09-30', 58, 'Q'), "
         "('KA01', 'D', 50, 0, 'T4', '2024-06-15', '2024-10-01', '2024-10-31', 58, 'M'), "
         "('KA01', 'C', 90, 0, 'T3', '2024-06-15', '2024-07-01', '2024-09-30', 59, 'Q'), "
         "('KA02', 'C', 90, 0, 'T5', '2024-06-15', '2024-07-01', '2024-09-30', 58, 'Q')");
    exec("INSERT INTO RD_TAXPAID (RECP_NO, PUR_CD, DRAFT_CD, CASH_AMT) VALUES ('T2', 58, ',1,2,', 0), "
         "('T4', 58, NULL, 0)");
    clsTaxStatement statement;
    EXPECT_EQ(statement.getTaxStatement("KA01"),
              (QStringList{"01 Apr 2024|30 Jun 2024||400|0|T1|Cash",
                           "01 Jul 2024|30 Sep 2024||1000|10|T2|Draft|0|100|01 Jun 2024|500|SBI|MG ROAD",
                           "||||||||200|02 Jun 2024|700.5|CNB|FORT"}));
    EXPECT_TRUE(statement.getTaxStatement(" KA01").isEmpty());
}
