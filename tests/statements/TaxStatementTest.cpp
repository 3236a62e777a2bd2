/*
 * Checks the tax statements against small sets of rows written straight into the test database:
 * the months in which tax falls due, the periods around a month, the drafts and cheques awaiting
 * the bank, a vehicle's payments and the monthly demand register. The fixture signs in ACCOUNTS
 * and stores two banks and four instruments, which the instrument and vehicle tests share; each
 * test adds the receipts or vehicles it needs. Expected results are mostly whole lines with fields
 * parted by bars, so a change in field order, date format or row order fails a test.
 */
#include "TaxFixture.h"
#include "TestDatabase.h"
#include "common/globals.h"
#include "platform/runtime/Error.h"
#include "register/vehicle/clsCheck.h"
#include "statements/clsTaxStatement.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

class TaxStatementTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The accounts officer also keeps the tax masters of these tests.
        TestDatabase::actAsTaxOfficer(QStringLiteral("ACCOUNTS"));
        exec("INSERT INTO BANK (BNK_CD, BNK_DSCP) VALUES ('SBI', 'STATE BANK'), ('CNB', 'CANARA BANK')");
        // Only 100 and 200 can be pending: 120 has status Y, and 130 has flag L. Code 12 also
        // holds both digits of the list ',1,2,' used by the vehicle statement, so a loose match on
        // codes would bring it in wrongly.
        exec("INSERT INTO TAX_DRAFT (DRAFT_CD, FLAG, DRAFT_NUM, DATED, AMOUNT, BANK_CODE, BRANCH_NAME, "
             "RECEIVED_DT, "
             "STATUS) VALUES (1, 'D', '100', '2024-06-01', 500, 'SBI', 'MG ROAD', '2024-06-15', 'N'), "
             "(2, 'Q', '200', '2024-06-02', 700.5, 'CNB', 'FORT', '2024-06-15', 'N'), "
             "(12, 'D', '120', '2024-06-03', 300, 'SBI', 'MG ROAD', '2024-06-15', 'Y'), "
             "(13, 'L', '130', '2024-06-03', 300, 'SBI', 'MG ROAD', '2024-06-15', 'N')");
    }
    void TearDown() override
    {
        // The user id is a global that outlives the fixture, so it is emptied lest the next test
        // start as this one's user.
        gstrUserId.clear();
        DatabaseTest::TearDown();
    }
    void exec(const QString &sql) { database->exec(sql); }
    QVariant scalar(const QString &sql) { return database->scalar(sql); }
};

TEST_F(TaxStatementTest, TheDueMonthsByModeAndCalendarFlag)
{
    // With flag N the months count from the registration month: August by half-years gives 8 and
    // then 14, which is February. With flag Y they are fixed, such as April and October, whatever
    // the registration month. Mode M is due monthly even with an empty flag, while Q with an empty
    // flag, L and the lower-case y are never due.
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
        // Each month is asked separately, so a month wrongly due shows up as well as one missed.
        for (int m = 1; m <= 12; ++m)
            if (clsTaxStatement::isDueInMonth(QLatin1String(c.mode), QLatin1String(c.registered), m,
                                              QLatin1String(c.flag)))
                due << m;
        EXPECT_EQ(due, c.due) << c.mode << " " << c.flag;
    }
}

TEST_F(TaxStatementTest, ThePeriodsAroundAMonth)
{
    // Joins four dates: the start of the previous period, its last day (the day before the month
    // starts), the start of the month and the end of the current period.
    const auto text = [](const clsTaxStatement::Periods &p) {
        return rt::formatDate(p.previousFrom) + QLatin1Char(' ') + rt::formatDate(p.monthStart.addDays(-1)) +
               QLatin1Char(' ') + rt::formatDate(p.monthStart) + QLatin1Char(' ') +
               rt::formatDate(p.currentTo);
    };
    // A registration long before the tested periods, so that it does not shorten them.
    const QDate old(2000, 1, 1);
    // Three months back from 1 March 2008 is 1 December 2007, and the day before March is the 29th
    // in a leap year.
    EXPECT_EQ(text(clsTaxStatement::periodsAround("Q", 3, 2008, old)),
              QStringLiteral("01-Dec-2007 29-Feb-2008 01-Mar-2008 31-May-2008"));
    EXPECT_EQ(text(clsTaxStatement::periodsAround("Y", 3, 2008, old)),
              QStringLiteral("01-Mar-2007 29-Feb-2008 01-Mar-2008 28-Feb-2009"));
    EXPECT_EQ(text(clsTaxStatement::periodsAround("M", 3, 2008, old)),
              QStringLiteral("01-Feb-2008 29-Feb-2008 01-Mar-2008 31-Mar-2008"));
    // The vehicle was registered on 10 December, after the quarter's start on the 1st, so its
    // previous period begins at registration; the current one is unchanged.
    EXPECT_EQ(text(clsTaxStatement::periodsAround("Q", 3, 2008, QDate(2007, 12, 10))),
              QStringLiteral("10-Dec-2007 29-Feb-2008 01-Mar-2008 31-May-2008"));
}

TEST_F(TaxStatementTest, PendingInstrumentsAndTheBanksResponse)
{
    clsTaxStatement statement;
    // A blank first argument and an empty flag set no limit. Row order is part of the result: 200
    // comes first although it was stored second.
    EXPECT_EQ(statement.GetPendingInstruments(" ", "ALL", ""),
              (QStringList{"200|Q|02-Jun-2024|700.5|CNB|CANARA BANK|FORT|15-Jun-2024",
                           "100|D|01-Jun-2024|500|SBI|STATE BANK|MG ROAD|15-Jun-2024"}));
    EXPECT_EQ(statement.GetPendingInstruments("", "all", "").size(), 0) << "a bank code, not every bank";
    EXPECT_EQ(statement.GetPendingInstruments("", "SBI", "L").size(), 0) << "bank challans are never listed";

    // The bank's answer is recorded by the keepers of the instrument statements only.
    EXPECT_FALSE(
        statement.UpdateInstruments("100", "01-Jun-2024", "SBI", "CLEARED", "C", "14-Jun-2024", "someone"));
    EXPECT_EQ(scalar("SELECT STATUS FROM TAX_DRAFT WHERE DRAFT_CD = 1").toString(), QStringLiteral("N"));
    TestDatabase::actAs("ACCOUNTS", "mnuAllAccStmt");
    EXPECT_TRUE(
        statement.UpdateInstruments("100", "01-Jun-2024", "SBI", "CLEARED", "C", "14-Jun-2024", "someone"));
    // The four columns are joined into one text: C, CLEARED, 2024-06-14 and ACCOUNTS. The last
    // shows that the signed-in user is recorded, not the name "someone" passed in.
    EXPECT_EQ(
        scalar("SELECT STATUS || REMARKS || BANK_RESPONSE_DT || STATUS_CD FROM TAX_DRAFT WHERE DRAFT_CD = 1")
            .toString(),
        QStringLiteral("CCLEARED2024-06-14ACCOUNTS"));
    // Instrument 100 now has status C and has left the list, so only 200 remains.
    EXPECT_EQ(statement.GetPendingInstruments("", "ALL", "").size(), 1);
    // No such instrument, or a date that is none: nothing recorded, and said so.
    EXPECT_FALSE(statement.UpdateInstruments("999", "01-Jun-2024", "SBI", "X", "C", "20-Jun-2024", ""));
    EXPECT_FALSE(statement.UpdateInstruments("200", "not a date", "CNB", "X", "C", "20-Jun-2024", ""));
    EXPECT_EQ(scalar("SELECT STATUS FROM TAX_DRAFT WHERE DRAFT_CD = 2").toString(), QStringLiteral("N"));
    // A state no reader knows, an answer dated after today or no date, remarks
    // beyond their column: nothing recorded.
    const QString tomorrow = rt::formatDate(rt::Clock::today().addDays(1));
    const struct
    {
        QString status, responded, remarks;
    } refused[] = {{"X", "20-Jun-2024", "BOUNCED"},
                   {"C", tomorrow, "CLEARED"},
                   {"C", "31-Feb-2024", "CLEARED"},
                   {"C", "20-Jun-2024", QString(201, 'W')}};
    // The whole database is compared before and after, so a partial write in another table would
    // be noticed too.
    const QString before = TestDatabase::everyRow();
    for (const auto &r : refused)
        EXPECT_FALSE(
            statement.UpdateInstruments("200", "02-Jun-2024", "CNB", r.remarks, r.status, r.responded, ""))
            << r.status.toStdString() << " " << r.responded.toStdString();
    EXPECT_TRUE(TestDatabase::everyRow() == before);
    // The accepted limits: 200 characters of remarks, where 201 were refused, and an answer dated
    // today, where tomorrow was refused. It also proves that 200 could still be updated after the
    // refusals.
    EXPECT_TRUE(statement.UpdateInstruments("200", "02-Jun-2024", "CNB", QString(200, 'W'), "C",
                                            rt::formatDate(rt::Clock::today()), ""));
}

TEST_F(TaxStatementTest, AVehiclesTaxStatementListsEachReceiptWithItsPayment)
{
    // T1 has no row in RD_TAXPAID and is still listed as Cash. T3 is under purpose 59 and T5
    // belongs to another vehicle, so neither may appear.
    exec("INSERT INTO RD_TAX (R_REG_NO, DRAFT_CASH, TAX_AMT, FINE, RECP_NO, RECP_DT, TAX_FROM, TAX_UPTO, "
         "PUR_CD, "
         "TAX_MODE) VALUES ('KA01', 'C', 400, 0, 'T1', '2024-04-01', '2024-04-01', '2024-06-30', 58, 'Q'), "
         "('KA01', 'D', 1000, 10, 'T2', '2024-06-15', '2024-07-01', '2024-09-30', 58, 'Q'), "
         "('KA01', 'D', 50, 0, 'T4', '2024-06-15', '2024-10-01', '2024-10-31', 58, 'M'), "
         "('KA01', 'C', 90, 0, 'T3', '2024-06-15', '2024-07-01', '2024-09-30', 59, 'Q'), "
         "('KA02', 'C', 90, 0, 'T5', '2024-06-15', '2024-07-01', '2024-09-30', 58, 'Q')");
    // T2 is paid by two instruments, held as a list of TAX_DRAFT codes with a comma at both ends.
    exec("INSERT INTO RD_TAXPAID (RECP_NO, PUR_CD, DRAFT_CD, CASH_AMT) VALUES ('T2', 58, ',1,2,', 0), "
         "('T4', 58, NULL, 0)");
    clsTaxStatement statement;
    // The second draft of T2 gets a line of its own, whose eight empty fields keep its number
    // under the first draft's.
    EXPECT_EQ(statement.getTaxStatement("KA01"),
              (QStringList{"01 Apr 2024|30 Jun 2024||400|0|T1|Cash",
                           "01 Jul 2024|30 Sep 2024||1000|10|T2|Draft|0|100|01 Jun 2024|500|SBI|MG ROAD",
                           "||||||||200|02 Jun 2024|700.5|CNB|FORT"}));
    // The number is matched as given: a leading blank is not trimmed, so nothing is found.
    EXPECT_TRUE(statement.getTaxStatement(" KA01").isEmpty());
}

TEST_F(TaxStatementTest, TheDemandCollectionBalanceRegisterOfASmallFleet)
{
    // Four monthly-tax cabs at a flat 500 a month; the register of April 2024.
    exec("INSERT INTO VHCLASS_CD (CLASS_CD, CL_DESC, CLASS_TYPE) VALUES (7, 'MAXI CAB', 1)");
    taxfixture::classParameters(7);
    taxfixture::insertSlab(taxfixture::flatSlab(1, 7, "M", 500));
    for (const char *regn : {"KA01AB4601", "KA01AB4602", "KA01AB4603", "KA01AB4604"})
        database->exec("INSERT INTO OWNER (REGN_NO, REGN_DT, TAX_OPT, VH_CLASS, PVT_COM, SEAT_CAP) "
                       "VALUES (?, '2020-01-01', 'M', 7, ' 1', 6)",
                       {QString::fromLatin1(regn)});
    // Receipt, vehicle, amount, receipt date and the period it pays.
    const auto receipt = [this](const char *recp, const char *regn, int amount, const char *on,
                                const char *from, const char *upto) {
        // Each receipt needs two rows, the tax with its period and the payment in cash, joined by
        // receipt number and purpose 58.
        database->exec("INSERT INTO RD_TAX (R_REG_NO, TAX_MODE, DRAFT_CASH, TAX_AMT, FINE, RECP_NO, RECP_DT, "
                       "TAX_FROM, TAX_UPTO, PUR_CD) VALUES (?, 'M', 'C', ?, 0, ?, ?, ?, ?, 58)",
                       {QString::fromLatin1(regn), amount, QString::fromLatin1(recp), QString::fromLatin1(on),
                        QString::fromLatin1(from), QString::fromLatin1(upto)});
        database->exec("INSERT INTO RD_TAXPAID (RECP_NO, PUR_CD, CASH_AMT) VALUES (?, 58, ?)",
                       {QString::fromLatin1(recp), amount});
    };
    // March paid by all but the last; April unpaid, paid in part, paid in advance.
    receipt("T4601", "KA01AB4601", 500, "2024-03-01", "2024-03-01", "2024-03-31");
    receipt("T4602", "KA01AB4602", 500, "2024-03-01", "2024-03-01", "2024-03-31");
    // 200 of the 500 due for April, so the vehicle stays in the register with its part payment and
    // the date paid up to.
    receipt("T4612", "KA01AB4602", 200, "2024-04-05", "2024-04-01", "2024-04-30");
    receipt("T4603", "KA01AB4603", 500, "2024-03-01", "2024-03-01", "2024-03-31");
    // Received in March for April, which leaves nothing to demand; this vehicle is missing from
    // the expected lines.
    receipt("T4613", "KA01AB4603", 500, "2024-03-28", "2024-04-01", "2024-04-30");
    // In arrears: February paid late, in April; March not paid.
    receipt("T4604", "KA01AB4604", 300, "2024-04-10", "2024-02-01", "2024-02-29");
    // Then put on life-time tax in May, stored with thirty days: paid for life.
    exec("INSERT INTO RD_TAX (R_REG_NO, TAX_MODE, DRAFT_CASH, TAX_AMT, FINE, RECP_NO, RECP_DT, TAX_FROM, "
         "TAX_UPTO, PUR_CD) VALUES ('KA01AB4604', 'L', 'C', 20000, 0, 'T4624', '2024-05-02', '2024-05-02', "
         "'2024-05-31', 58)");
    exec("UPDATE OWNER SET TAX_OPT = 'L' WHERE REGN_NO = 'KA01AB4604'");
    // An NOC adds a remark but does not lift the demand of 500.
    exec("INSERT INTO NOC (REGN_NO) VALUES ('KA01AB4601')");

    // The total of 1000 is the 500 of 4601 and the 500 of 4602, against 200 collected. The 300
    // that 4604 paid in April for February is collection without demand, so it is summed apart
    // under arrears. The blank before the year is accepted.
    EXPECT_EQ(clsTaxStatement().CreateDCB(4, " 2024"),
              (QStringList{"KA01AB4601|01-Jan-2020|500|0||NOC issued",
                           "KA01AB4602|01-Jan-2020|500|200|30-Apr-2024|", "=====||||||", "TOTAL||1000|200|||",
                           "=====||||||", "KA01AB4604|01-Jan-2020|0|300|Life Time|", "=======||||||",
                           "ARREARS||0|300|||", "=======||||||"}));
    // A month with nothing due and nothing paid gives an empty register.
    EXPECT_TRUE(clsTaxStatement().CreateDCB(4, "2019").isEmpty());
    // A month outside the calendar is an error, unlike a valid month without entries, which gives
    // an empty list.
    EXPECT_THROW(clsTaxStatement().CreateDCB(13, "2024"), qv::Error);
}

TEST_F(TaxStatementTest, LicenceTransactionAndClassAbbreviations)
{
    clsCheck checks;
    // The second row has no abbreviation: a stored NULL and an unknown code must both come back as
    // empty text.
    exec("INSERT INTO TRANS (TRCD, TRABBRV) VALUES (1, 'LL'), (2, NULL)");
    exec("INSERT INTO DL_VHCLASS_MAST (CL_CODE, CL_DESC, CL_ABBRV) VALUES (3, 'LIGHT MOTOR VEHICLE', 'LMV')");
    EXPECT_EQ(checks.getDlFeeDesc(1), "LL");
    EXPECT_EQ(checks.getDlFeeDesc(2), "");
    EXPECT_EQ(checks.getDlFeeDesc(9), "");
    EXPECT_EQ(checks.getDlVhClDesc(3), "LMV");
    EXPECT_EQ(checks.getDlVhClDesc(4), "");
}
