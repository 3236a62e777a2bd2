#include "statements/AccountStatement.h"
#include "StatementFixture.h"
#include "register/vehicle/clsCheck.h"
#include "statements/clsTaxStatement.h"
#include "users/clsCheckUser.h"

#include "platform/db/ConnectionString.h"
#include "platform/runtime/Clock.h"
#include "printing/forms/ReportViewer.h"

namespace {

struct Built
{
    QString run;
    AccountStatement::Statement statement;
};

Built buildStatement(const QString &cashier, bool keepRun = false,
                     const QString &day = QStringLiteral("15-Jun-2024"))
{
    clsCheck check;
    Built b{clsCheck::newStatementRun(), {}};
    EXPECT_EQ(check.setAcctStmt(b.run, cashier, day, day, true, true, true, true, true),
              QStringLiteral("success"));
    b.statement.cashierId = cashier;
    AccountStatement::readLines(b.statement, b.run, check.getAcctStmt(b.run));
    AccountStatement::readHeads(b.statement, b.run, cashier.isEmpty());
    if (!keepRun)
        check.DropTmpTable(b.run);
    return b;
}

// The daily statement of CASHIER's 15-Jun-2024, previewed (and so written to PDF).
void previewTheDay(const AccountStatement::Statement &s)
{
    ReportViewer::preview(
        AccountStatement::dailyReport(s, {QStringLiteral("RTO DEMO"), QStringLiteral("Rama"),
                                          QStringLiteral("CASHIER"), QStringLiteral("15-Jun-2024"),
                                          QStringLiteral("15-Jun-2024")}),
        nullptr);
}

QStringList headLines(const QList<AccountStatement::HeadLine> &heads)
{
    QStringList lines;
    for (const auto &l : heads)
        lines << l.text + QLatin1Char('|') + l.amount + QLatin1Char('|') + l.level;
    return lines;
}

} // namespace

TEST_F(StatementTest, TheWorkTableHoldsEveryLineWithItsInstrumentsAndTheCancelledLines)
{
    clsCheck check;
    const QString run = clsCheck::newStatementRun();
    ASSERT_EQ(check.setAcctStmt(run, QStringLiteral("CASHIER"), QStringLiteral("15-Jun-2024"),
                                QStringLiteral("15-Jun-2024"), true, true, true, true, true),
              QStringLiteral("success"));
    const auto text = [&](const QString &select, const QString &where) {
        return scalar(QStringLiteral("SELECT ") + select +
                          QStringLiteral(" FROM PRNACCT WHERE RUN_ID = ? AND ") + where,
                      {run})
            .toString();
    };
    // 4 fee lines, 1 fitness fee, 9 tax lines, 3 further instruments, 2 cancelled lines.
    EXPECT_EQ(text("COUNT(*)", "1 = 1"), QStringLiteral("19"));
    EXPECT_EQ(text("COUNT(*)", "rcptno IN ('S1', 'R14')"), QStringLiteral("0"))
        << "another cashier's receipt, another day's";
    EXPECT_EQ(text("GROUP_CONCAT(rcptno)", "oname = 'Cancelled' AND dd_det = 'Cancelled'"),
              QStringLiteral("R12,R13"));
    // The ledger's TAX_AMT holds the surcharge: the line's fee and surcharge add up to it.
    EXPECT_EQ(text("fee || '|' || surcharge || '|' || pur_cd || '|' || transname || '|' || vhclass",
                   "rcptno = 'R5' AND transname LIKE 'ROAD%'"),
              QStringLiteral("5000|250|58|ROAD TAX 01-04-24 To 31-03-25|MOTOR CAR"));
    EXPECT_EQ(text("COUNT(*)", "surcharge <> 0"), QStringLiteral("1"));
    // Additional tax keeps its own purpose, so that its own head counts it.
    EXPECT_EQ(text("pur_cd || '|' || transname", "rcptno = 'R5' AND fee = 100"),
              QStringLiteral("59|ADDITIONAL TAX 01-04-24 To 31-03-25"));
    // A line paid by two drafts: the line with the first, one row with the second.
    EXPECT_EQ(text("dd_det", "rcptno = 'R7' AND slno IS NOT NULL"),
              QStringLiteral("Draft:- 333-10-Jun-2024-SBI/MAIN/ Rs. 2000"));
    EXPECT_EQ(text("dd_det", "rcptno = 'R7' AND slno IS NULL"),
              QStringLiteral("Draft:- 334-10-Jun-2024-SBI/MAIN/ Rs. 1100"));
    EXPECT_EQ(text("fee", "rcptno = 'R9' AND slno IS NOT NULL"), QStringLiteral("900")) << "with its excess";
    // Tax paid at another office keeps its kind and names the office.
    EXPECT_EQ(text("draft_cash || '|' || dd_det || '|' || fee", "rcptno = 'MYS77/O'"),
              QStringLiteral("O|Other Office:- MYSORE RTO|900"));
    // A vehicle the register lacks is named from the tax owners.
    EXPECT_EQ(text("oname", "rcptno = 'R6'"), QStringLiteral("B KUMAR"));
    EXPECT_EQ(text("transname || '|' || pur_cd", "rcptno = 'R4'"), QStringLiteral("Fitness Fee|0"));

    check.DropTmpTable(run);
    EXPECT_EQ(text("COUNT(*)", "1 = 1"), QStringLiteral("0"));
}

// A class is named whole on the statement's fee and tax lines, its name
// beginning with a digit or not (the first four characters of such a name
// had been cut as though they were a code).
TEST_F(StatementTest, AClassIsNamedWholeWhateverItsNameBeginsWith)
{
    for (const QString &name : {QStringLiteral("MOTOR CAR"), QStringLiteral("4 WHEELER CAR")}) {
        SCOPED_TRACE(name.toStdString());
        exec(QStringLiteral("UPDATE VHCLASS_CD SET CL_DESC = '%1' WHERE CLASS_CD = 7").arg(name));
        const AccountStatement::Statement s = buildStatement(QStringLiteral("CASHIER")).statement;
        QStringList classes;
        for (const auto &line : s.lines)
            if (line.rcptno == QLatin1String("R1") || line.rcptno == QLatin1String("R5"))
                classes << line.rcptno + QLatin1Char('=') + line.vhclass;
        EXPECT_EQ(classes, (QStringList{"R1=" + name, "R5=" + name}));
    }
}

TEST_F(StatementTest, TheDailyStatementListsTheReceiptsInOrderWithTheirInstruments)
{
    const AccountStatement::Statement s = buildStatement(QStringLiteral("CASHIER")).statement;
    EXPECT_EQ(s.cancelledCount, 2);
    EXPECT_EQ(s.cancelledRcpts, QStringLiteral("R12, R13"));

    // Receipts in receipt-number order, numbered 1, 2, ...
    QStringList serials;
    QMap<QString, qsizetype> first;
    for (qsizetype i = 0; i < s.lines.size(); ++i)
        if (!s.lines[i].slno.isEmpty()) {
            serials << s.lines[i].rcptno + QLatin1Char('=') + s.lines[i].slno;
            first.insert(s.lines[i].rcptno, i);
        }
    EXPECT_EQ(serials, (QStringList{"MYS77=1", "R1=2", "R2=3", "R3=4", "R4=5", "R5=6", "R6=7", "R7=8", "R8=9",
                                    "R9=10", "R10=11", "R11=12"}));
    // R1: a first line with the receipt's total and a further line.
    const qsizetype r1 = first.value("R1");
    EXPECT_EQ(s.lines[r1].total, QStringLiteral("850"));
    EXPECT_EQ(s.lines[r1].vhclass, QStringLiteral("MOTOR CAR"));
    EXPECT_TRUE(s.lines[r1 + 1].slno.isEmpty());
    EXPECT_TRUE(s.lines[r1 + 1].rcptno.isEmpty());
    // R2 carries its draft, numbered; R7 its two drafts.
    EXPECT_EQ(s.lines[first.value("R2")].dd_det,
              QStringLiteral("1. Draft:- 111-10-Jun-2024-SBI/MG ROAD/ Rs. 600"));
    EXPECT_EQ(s.lines[first.value("R7") + 1].dd_det,
              QStringLiteral("Draft:- 334-10-Jun-2024-SBI/MAIN/ Rs. 1100"));
    EXPECT_EQ(s.lines[first.value("R5")].total, QStringLiteral("5350"));

    previewTheDay(s);
    const QString pdf = lastPdfText();
    for (const char *text :
         {"RTO DEMO - DAYWISE RECEIPT OF FEE AND TAX ACCOUNT STATEMENT", "For Rama (CASHIER)",
          "Date : 15-Jun-2024", "By Challan:", "700/-", "Other Office:", "900/-", "7560/-", "13260/-",
          "Cancelled Challans : 2 (R12, R13)", "ROAD TAX 01-04-24 TO",
          "Handed over Cash/Drafts/Cheques of Rs. 12360/-"})
        EXPECT_TRUE(pdf.contains(QLatin1String(text))) << text << "\n" << pdf.toStdString();
}

TEST_F(StatementTest, TheConsolidatedStatementTotalsByHeadWithSubtotals)
{
    const AccountStatement::Statement one = buildStatement(QStringLiteral("CASHIER")).statement;
    // The surcharge stands under its own head, the rest of the tax under the road tax's.
    // The additional tax is under its own head, in the road tax's subtotal.
    // The office lists no head of the tax penalties: they stand last, under
    // the head of money under no listed head.
    EXPECT_EQ(
        headLines(one.heads),
        (QStringList{"Registration Fees (Rs. 1800/-)||0", "     -New Registration (REG)|800/-|1",
                     "     -Transfer (TRF)|1000/-|1", "Road Tax (TAX) (Rs. 11050/-)|10700/-|0",
                     "     -Tax Surcharge|250/-|1", "     -Additional Tax (ATX)|100/-|1", "Fines|50/-|0",
                     "Fitness (FIT)|200/-|0", "Money Under No Listed Head (Purpose 58)|160/-|0"}));
    const auto closing = AccountStatement::closingLines(one);
    ASSERT_EQ(closing.size(), 3);
    EXPECT_EQ(closing[1].amount, QStringLiteral(" 13260/-"));

    const AccountStatement::Statement all = buildStatement(QString()).statement;
    EXPECT_EQ(headLines(all.heads.mid(0, 7)),
              (QStringList{"Registration Fees (Rs. 2600/-)||0", "     -New Registration (REG) (Rs. 800/-)||1",
                           "          -CASHIER|800/-|2", "     -Transfer (TRF) (Rs. 1800/-)||1",
                           "          -CASHIER|1000/-|2", "          -OTHER|800/-|2",
                           "Road Tax (TAX) (Rs. 11050/-)||0"}));
    EXPECT_EQ(all.grandTotal(), 14060);

    const AccountStatement::TaxReceiptCounts taxes =
        AccountStatement::taxReceiptCounts({}, "15-Jun-2024", "15-Jun-2024");
    ReportViewer::preview(AccountStatement::consolidatedReport(
                              all,
                              {QStringLiteral("RTO DEMO"), QString(), QStringLiteral("ALL CASHIERS"),
                               QStringLiteral("14-Jun-2024"), QStringLiteral("15-Jun-2024")},
                              AccountStatement::feeReceiptCount({}, "15-Jun-2024", "15-Jun-2024"), taxes.own,
                              taxes.elsewhere),
                          nullptr);
    const QString pdf = lastPdfText();
    for (const char *text : {"CONSOLIDATED ACCOUNT STATEMENT", "(ALL CASHIERS)",
                             "From 14-Jun-2024 To 15-Jun-2024", "14060/-", "Registration Fees (Rs. 2600/-)",
                             "By Challan:", "Other Office:", "No. of Fees Receipt:", "No.of Tax Receipt :"})
        EXPECT_TRUE(pdf.contains(QLatin1String(text))) << text << "\n" << pdf.toStdString();
    // Each signature whole on its line, none broken over two.
    for (const char *signature :
         {"Signature of CASHIER", "Signature of ACCOUNTANT", "Signature of SUPERINTENDENT",
          "Signature of P.A TO RTO", "Signature of RTO"})
        EXPECT_TRUE(pdf.contains(QLatin1String(signature))) << signature << "\n" << pdf.toStdString();
    const auto &r = capture->jobs().constLast().report;
    EXPECT_EQ(r.caption(QStringLiteral("lblFees")), QStringLiteral("5")) << "R1 to R4 and S1";
    // One of the day's eight tax lines' receipts was paid at another office:
    // it is no receipt of the cashiers', and is counted apart.
    EXPECT_EQ(r.caption(QStringLiteral("lblTax")), QStringLiteral("7")) << "the tax receipts of the day";
    EXPECT_EQ(r.caption(QStringLiteral("lblOthOffRcpt")), QStringLiteral("1"));
    EXPECT_TRUE(pdf.contains(QLatin1String("No. paid at Other Office :"))) << pdf.toStdString();
}

TEST_F(StatementTest, TwoStatementsBuiltAtOnceKeepTheirOwnRows)
{
    // A cashier's statement and the statement of all cashiers, built and read in turn.
    const Built mine = buildStatement(QStringLiteral("CASHIER"), true);
    const Built all = buildStatement(QString(), true);
    const Built mineAgain = buildStatement(QStringLiteral("CASHIER"), true);
    clsCheck check;
    check.DropTmpTable(mineAgain.run);
    AccountStatement::Statement reread;
    AccountStatement::readLines(reread, mine.run, check.getAcctStmt(mine.run));
    EXPECT_EQ(reread.grandTotal(), 13260);
    AccountStatement::Statement rereadAll;
    AccountStatement::readLines(rereadAll, all.run, check.getAcctStmt(all.run));
    EXPECT_EQ(rereadAll.grandTotal(), 14060);
}

TEST_F(StatementTest, TheBuildAnswersItsErrorAndKeepsNothing)
{
    // A text where the work table wants a number ends the build; none of its rows stay.
    exec("UPDATE ACCOUNT SET FEES = 'abc' WHERE RECP_NO = 'S1'");
    exec("DROP TABLE ACTION");
    clsCheck check;
    const QString run = clsCheck::newStatementRun();
    const QString result = check.setAcctStmt(run, QString(), QStringLiteral("15-Jun-2024"),
                                             QStringLiteral("15-Jun-2024"), true, true, true, true, true);
    EXPECT_TRUE(result.startsWith(QStringLiteral("Error : "))) << result.toStdString();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PRNACCT").toInt(), 0);
}

TEST_F(StatementTest, HeadTotalsOfTheSpecialNames)
{
    const Built b = buildStatement(QStringLiteral("CASHIER"), true);
    clsCheck check;
    const struct
    {
        const char *user, *head;
        double total;
    } cases[] = {
        {"CASHIER", "r_fine", 50},
        {"CASHIER", "R_FINE ", 0},
        {"CASHIER", "T_FINE", 160},
        {"CASHIER", "T_CESS", 250},
        {"CASHIER", " TAX ", 10700},
        {"CASHIER", "ATX", 100},
        {"", "REG", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(check.getHeadTotalAmt(b.run, QLatin1String(c.user), QLatin1String(c.head)), c.total)
            << c.head;
    check.DropTmpTable(b.run);
}

// The fines of the fitness fees stand with the fitness fees where the office
// lists a head of their own, else with the fines on fees: never under both.
TEST_F(StatementTest, TheFitnessFinesStandWithTheFitnessFeesWhereTheirHeadIsListed)
{
    postFees(QStringLiteral("KA03C3"), {{0, 300, 40}});
    const struct
    {
        bool ownHead;
        QStringList lines;
    } cases[] = {
        {false, {"Fines|90/-|0", "Fitness (FIT)|500/-|0", "Money Under No Listed Head (Purpose 58)|160/-|0"}},
        {true,
         {"Fines|50/-|0", "Fitness (FIT) (Rs. 540/-)|500/-|0", "     -Fines on Fitness Fees|40/-|1",
          "Money Under No Listed Head (Purpose 58)|160/-|0"}},
    };
    for (const auto &c : cases) {
        if (c.ownHead)
            exec(
                "INSERT INTO ACTION_HEAD_DESC (HEAD_CODE, HEAD_LAVEL, HEAD_DESC, A_HEAD, SEARCH_CODE) VALUES "
                "(9, 1, 'Fines on Fitness Fees', NULL, 'F_FINE')");
        const AccountStatement::Statement s = buildStatement(QStringLiteral("CASHIER")).statement;
        const QStringList lines = headLines(s.heads);
        EXPECT_EQ(lines.mid(lines.indexOf(c.lines.first())), c.lines) << lines.join('\n').toStdString();
        EXPECT_EQ(s.grandTotal(), 13260 + 340);
    }
}

TEST_F(StatementTest, TheBuildReadsWithoutHoldingTheWriteLockAndCanBeStopped)
{
    // A second workstation saves while the statement is built: it never waits.
    db::Connection counter;
    counter.open(db::sqliteConnectionString(database->path()), {}, {});
    counter.query(QStringLiteral("PRAGMA busy_timeout = 0"));
    int saves = 0;
    const auto save = [&](qint64) {
        counter.beginTrans();
        counter.execute(QStringLiteral("UPDATE USERS SET COMMENTS = COMMENTS WHERE USER_ID = 'OTHER'"));
        counter.commitTrans();
        ++saves;
        return true;
    };
    clsCheck check;
    const QString run = clsCheck::newStatementRun();
    EXPECT_EQ(check.setAcctStmt(run, QString(), QStringLiteral("15-Jun-2024"), QStringLiteral("15-Jun-2024"),
                                true, true, true, true, true, save),
              QStringLiteral("success"));
    EXPECT_GE(saves, 1);
    check.DropTmpTable(run);

    // A build stopped while it reads writes nothing.
    const QString stopped = clsCheck::newStatementRun();
    EXPECT_EQ(check.setAcctStmt(stopped, QString(), QStringLiteral("15-Jun-2024"),
                                QStringLiteral("15-Jun-2024"), true, true, true, true, true,
                                [](qint64) { return false; }),
              QStringLiteral("Error : The statement was stopped."));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PRNACCT").toInt(), 0);
}

TEST_F(StatementTest, TheBuildWritesItsLinesWhileAnotherWorkstationHoldsTheWriteLock)
{
    // The lines go to the workstation's own work table: a counter in the
    // middle of its save does not hold the statement up, nor does it see them.
    db::Connection counter;
    counter.open(db::sqliteConnectionString(database->path()), {}, {});
    counter.beginTrans();
    counter.execute(QStringLiteral("UPDATE USERS SET COMMENTS = COMMENTS WHERE USER_ID = 'OTHER'"));
    gCnn.query(QStringLiteral("PRAGMA busy_timeout = 0"));
    const Built b = buildStatement(QString(), true);
    EXPECT_EQ(b.statement.grandTotal(), 14060);
    EXPECT_EQ(counter.query(QStringLiteral("SELECT COUNT(*) FROM PRNACCT")).field(0).toInt(), 0);
    counter.rollbackTrans();
    clsCheck().DropTmpTable(b.run);
}

TEST_F(StatementTest, TheRowsOfARunThatWasKilledAreRemovedByALaterBuild)
{
    // A run whose program was killed between building and reading keeps its rows...
    const Built killed = buildStatement(QStringLiteral("CASHIER"), true);
    rt::Clock::setFixed(TestDatabase::defaultNow().addSecs(30 * 60));
    const Built recent = buildStatement(QStringLiteral("CASHIER"), true);
    const auto rowsOf = [&](const Built &b) {
        return scalar("SELECT COUNT(*) FROM PRNACCT WHERE RUN_ID = ?", {b.run}).toInt();
    };
    ASSERT_GT(rowsOf(killed), 0);
    // ...until a build more than an hour later; a run of the last hour may still be read.
    rt::Clock::setFixed(TestDatabase::defaultNow().addSecs(61 * 60));
    buildStatement(QStringLiteral("CASHIER"));
    EXPECT_EQ(rowsOf(killed), 0);
    EXPECT_GT(rowsOf(recent), 0);
}

// The fee screen's totals of the cashier's day (cash, drafts, cheques,
// cancelled) agree with the rows the writers stored, additional tax included.
TEST_F(StatementTest, TheDayTotalsAgreeWithTheStoredRows)
{
    const QString day = QStringLiteral(" WHERE RECP_DT = '2024-06-15' AND DEAL_CD = 'CASHIER'");
    const auto sum = [&](const QString &sql) { return qint64(database->scalar(sql).toDouble()); };
    const auto taxLines = [&](const QString &columns, const QString &where) {
        return sum("SELECT TOTAL(A) FROM (SELECT " + columns + " AS A FROM RD_TAX" + day + where +
                   " UNION ALL SELECT " + columns + " AS A FROM ARD_TAX" + day + where + ")");
    };
    ASSERT_GT(sum("SELECT TOTAL(TAX_AMT) FROM ARD_TAX" + day), 0) << "additional tax is in the day";
    const auto instruments = [&](const char *kind) {
        return sum(QStringLiteral("SELECT TOTAL(AMOUNT) FROM TAX_DRAFT WHERE RECEIVED_DT = '2024-06-15' AND "
                                  "DEAL_CD = 'CASHIER' AND FLAG = '") +
                   QLatin1String(kind) + QLatin1Char('\''));
    };
    const QString noInstrument = QStringLiteral(" AND RECP_NO NOT IN (SELECT RCPT_NO FROM REG_DRAFT)");
    const qint64 cash =
        sum("SELECT TOTAL(FEES + FINE) FROM ACCOUNT" + day + noInstrument) +
        sum("SELECT TOTAL(FEES + FINE) FROM FITNESS_FEE" + day + noInstrument) +
        sum("SELECT TOTAL(CASH_AMT) FROM REG_DRAFT WHERE RCPT_NO IN (SELECT RECP_NO FROM ACCOUNT" + day +
            ")") +
        taxLines("TAX_AMT + FINE", " AND DRAFT_CASH = 'C'");
    const qint64 cancelled = sum("SELECT TOTAL(FEES + FINE) FROM ACCOUNT_CANCEL" + day);
    const QStringList figures = clsRegistrationFees()
                                    .getDayTotal(QStringLiteral("15-Jun-2024"), QStringLiteral("CASHIER"))
                                    .split("\r\n");
    ASSERT_GE(figures.size(), 7);
    EXPECT_EQ(figures[6].toStdString(), QStringLiteral("%1/-\t\t%2/-\t\t%3/-\t\t%4/-")
                                            .arg(cash)
                                            .arg(instruments("D"))
                                            .arg(instruments("Q"))
                                            .arg(cancelled)
                                            .toStdString());
}

// A collection paid at another office, after this counter has closed its
// day and printed its statement: it is not taken at the closed counter, and
// stores nothing there. Entered the next day, at the counter opened that
// morning, the closed day's figures stay as printed; the collection counts on
// the day it was entered, as paid elsewhere, and only the service fee taken
// here as cash.
TEST_F(StatementTest, TaxPaidElsewhereCountsOnTheDayItIsEnteredNotOnTheClosedDayOfItsReceipt)
{
    const auto figures = [](const QString &day) {
        const AccountStatement::Statement s = buildStatement(QStringLiteral("CASHIER"), false, day).statement;
        return QStringList{QString::number(s.grandTotal()), QString::number(s.cash()),
                           QString::number(s.paidElsewhere), QString::number(s.lines.size()),
                           clsRegistrationFees().getDayTotal(day, QStringLiteral("CASHIER"))};
    };
    const auto stored = [this] {
        QStringList counts;
        for (const char *table : {"RD_TAX", "RD_TAXPAID", "ACCOUNT", "OTH_OFF_PAYMENT", "RCPTNO_MAST"})
            counts << QLatin1String(table) + QLatin1Char('=') +
                          scalar(QStringLiteral("SELECT COUNT(*) || '/' || COALESCE(MAX(rowid), 0) FROM ") +
                                 QLatin1String(table))
                              .toString();
        counts << scalar(QStringLiteral("SELECT CURRENT_NO FROM RCPTNO_MAST WHERE USER_ID = 'CASHIER'"))
                      .toString();
        return counts;
    };
    const QStringList printed = figures(QStringLiteral("15-Jun-2024"));
    ASSERT_EQ(clsCheckUser().UpdateCashClose(QStringLiteral("CASHIER"), QString(), QStringLiteral("Y"),
                                             QString(), QString()),
              QStringLiteral("success"));

    tax::CollectionLine fee = taxLine(QStringLiteral("KA03C3"), 99, 50);
    const QString office = tax::formatOtherOfficePayment(
        {QStringLiteral("MYSORE RTO"), QStringLiteral("MYS78"), QStringLiteral("15-Jun-2024"), 1500});
    const auto enter = [&](const QString &day) {
        return ClsTaxSlab().UpdateRoadTax(
            {tax::formatCollectionLine(taxLine(QStringLiteral("KA03C3"), 58, 1500, 0, QStringLiteral("L"))),
             tax::formatCollectionLine(fee)},
            day, QStringLiteral("CASHIER"), QStringLiteral("O"), {}, office);
    };

    // At the closed counter: refused, and nothing of it is stored.
    const QStringList before = stored();
    EXPECT_EQ(
        enter(QStringLiteral("15-Jun-2024")),
        tax::formatRefusal(QStringLiteral("Your Cash Counter is Closed, You Cannot Do Any Transaction.")));
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(figures(QStringLiteral("15-Jun-2024")), printed);

    // The next morning the day is begun and the cashier's counter opened again.
    rt::Clock::setFixed(QDateTime(QDate(2024, 6, 16), QTime(10, 0)));
    TestDatabase::openCounters(QStringLiteral("CASHIER"), {QStringLiteral("mnuTaxCalc")});
    const QString result = enter(QStringLiteral("16-Jun-2024"));
    const QStringList receipts = tax::parseReceiptList(result);
    ASSERT_EQ(receipts.size(), 2) << result.toStdString();
    EXPECT_EQ(receipts.first(), QStringLiteral("MYS78"));

    EXPECT_EQ(figures(QStringLiteral("15-Jun-2024")), printed);
    const AccountStatement::Statement next =
        buildStatement(QStringLiteral("CASHIER"), false, QStringLiteral("16-Jun-2024")).statement;
    EXPECT_EQ(next.paidElsewhere, 1500);
    EXPECT_EQ(next.cash(), 50);
    EXPECT_EQ(next.grandTotal(), 1550);
    QStringList listed;
    for (const AccountStatement::Line &line : next.lines)
        if (!line.slno.isEmpty())
            listed << line.rcptno + QLatin1Char('=') + line.total;
    EXPECT_EQ(listed, (QStringList{QStringLiteral("MYS78=1500"), receipts.last() + QStringLiteral("=50")}));
    EXPECT_EQ(clsRegistrationFees()
                  .getDayTotal(QStringLiteral("16-Jun-2024"), QStringLiteral("CASHIER"))
                  .split(QStringLiteral("\r\n"))
                  .value(6),
              QStringLiteral("50/-\t\t0/-\t\t0/-\t\t0/-"));
}

// A day whose late fees carry paise (258.58, 717.81 and 123.61 on three
// receipts, which add up to 1099.9999999999998 as binary fractions, and
// 0.25 on a fourth): every total the statements print is the sum of the rows
// it counts, to the paisa.
TEST_F(StatementOffice, FinesWithPaiseAddUpInEveryTotalTheStatementsPrint)
{
    postFees(QStringLiteral("KA01A1"), {{1, 500, 258.58}});
    postFees(QStringLiteral("KA01A1"), {{1, 100, 717.81}});
    postFees(QStringLiteral("KA01A1"), {{1, 100, 123.61}});
    postFees(QStringLiteral("KA03C3"), {{20, 300, 0.25}});
    const AccountStatement::Statement s = buildStatement(QStringLiteral("CASHIER")).statement;

    QStringList totals;
    for (const AccountStatement::Line &line : s.lines)
        if (!line.slno.isEmpty())
            totals << line.total;
    EXPECT_EQ(totals, (QStringList{"758.58", "817.81", "223.61", "300.25"}));
    // The heads that hold money, and their subtotals.
    EXPECT_EQ(headLines(s.heads).filter(QStringLiteral("/-")),
              (QStringList{"Registration Fees (Rs. 1000/-)||0", "     -New Registration (REG)|1000/-|1",
                           "Fines|1100.25/-|0"}));
    EXPECT_EQ(AccountStatement::closingLines(s).value(1).amount, QStringLiteral(" 2100.25/-"));
    EXPECT_EQ(
        AccountStatement::paymentsLine(s),
        QStringLiteral("Cash: 2100.25/-   Draft: 0/-   Cheque: 0/-   Challan: 0/-   Other Office: 0/-   "
                       "Total: 2100.25/-"));
    const report::Report daily = AccountStatement::dailyReport(
        s, {QStringLiteral("RTO DEMO"), QStringLiteral("Rama"), QStringLiteral("CASHIER"),
            QStringLiteral("15-Jun-2024"), QStringLiteral("15-Jun-2024")});
    EXPECT_EQ(daily.caption(QStringLiteral("lblFeeTot")), QStringLiteral("1000/-"));
    EXPECT_EQ(daily.caption(QStringLiteral("lblFinTot")), QStringLiteral("1100.25/-"));
    EXPECT_EQ(daily.caption(QStringLiteral("lblGrTot")), QStringLiteral("2100.25/-"));
}

// Receipts with paise paid whole by a draft (758.58) and by a cheque
// (223.61), and one in cash (100.25): each instrument is told to the paisa,
// and the cash is what was received less them, never below nothing.
TEST_F(StatementOffice, InstrumentsWithPaiseAreToldToThePaisaAndTheCashIsTheRest)
{
    postFees(QStringLiteral("KA01A1"), {{1, 500, 258.58}}, QStringLiteral("D"), QStringLiteral("F9"));
    postFees(QStringLiteral("KA01A1"), {{1, 100, 123.61}}, QStringLiteral("Q"), QStringLiteral("C7"));
    postFees(QStringLiteral("KA01A1"), {{1, 100, 0.25}});
    const AccountStatement::Statement s = buildStatement(QStringLiteral("CASHIER")).statement;

    EXPECT_EQ(AccountStatement::paymentsLine(s),
              QStringLiteral("Cash: 100.25/-   Draft: 758.58/-   Cheque: 223.61/-   Challan: 0/-   "
                             "Other Office: 0/-   Total: 1082.44/-"));
    const report::Report daily = AccountStatement::dailyReport(
        s, {QStringLiteral("RTO DEMO"), QStringLiteral("Rama"), QStringLiteral("CASHIER"),
            QStringLiteral("15-Jun-2024"), QStringLiteral("15-Jun-2024")});
    QStringList footer;
    for (const char *caption : {"lblcash", "lbldft", "lblchq", "lblchallan", "lblGrTot"})
        footer << daily.caption(QLatin1String(caption));
    EXPECT_EQ(footer, (QStringList{"100.25/-", "758.58/-", "223.61/-", "0/-", "1082.44/-"}));
}

// The register's row comes with each line; a vehicle missing from it (a new
// one known by its fee's applicant) is named from the other registers, and
// each line of a vehicle carries the same name and chassis.
TEST_F(StatementTest, ALineOfAVehicleMissingFromTheRegisterIsNamedFromItsApplicant)
{
    exec("INSERT INTO TEMP_OWNER_FEE (RCPT_NO, REGN_NO, APPL_NAME, CHASI_NO, VH_CLASS) VALUES ('N77', "
         "'KA09NEW', 'NEW APPLICANT', 'CHNEW', 7)");
    postFees(QStringLiteral("KA09NEW"), {{1, 500, 0}});
    postFees(QStringLiteral("KA09NEW"), {{39, 200, 0}});
    const Built b = buildStatement(QStringLiteral("CASHIER"));
    QStringList seen;
    for (const AccountStatement::Line &line : b.statement.lines)
        if (line.regnno == QLatin1String("KA09NEW") || line.regnno == QLatin1String("KA01A1"))
            seen << line.regnno + QLatin1Char('|') + line.oname + QLatin1Char('|') + line.chasino;
    EXPECT_EQ(seen.count(QStringLiteral("KA09NEW|NEW APPLICANT|CHNEW")), 2) << seen.join(' ').toStdString();
    EXPECT_EQ(seen.count(QStringLiteral("KA01A1|ASHA RAO|CHA1")), seen.size() - 2)
        << seen.join(' ').toStdString();
}

// Every permit fee the cashier took stands in his statement once, as it
// stands in his day's total: a fee paid before the vehicle has a permit
// (named by the register) and an application's fee paid before the vehicle
// has a number ("A/F", named by its applicant), each with its amount.
TEST_F(StatementTest, EveryPermitFeeTakenStandsInTheStatementOnce)
{
    const QString ownFee = postPermitFee(QStringLiteral("KA01A1"), 5000, 100);
    const QString application = postPermitFee(QStringLiteral("A/F"), 3000, 0);

    clsCheck check;
    const QString run = clsCheck::newStatementRun();
    ASSERT_EQ(check
                  .setAcctStmt(run, QStringLiteral("CASHIER"), QStringLiteral("15-Jun-2024"),
                               QStringLiteral("15-Jun-2024"), false, false, true, false, false)
                  .toStdString(),
              "success");
    const auto listed = [&](const QString &receipt) {
        return scalar(
                   QStringLiteral(
                       "SELECT COUNT(*) || '|' || MIN(oname) || '|' || SUM(fee + fine) FROM PRNACCT "
                       "WHERE RUN_ID = ? AND rcptno = ? AND slno IS NOT NULL AND vhclass LIKE 'MOTOR CAR%'"),
                   {run, receipt})
            .toString()
            .toStdString();
    };
    EXPECT_EQ(listed(ownFee), "1|ASHA RAO|5100");
    EXPECT_EQ(listed(application), "1|MEERA DAS|3000");
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT SUM(fee + fine) FROM PRNACCT WHERE RUN_ID = ? AND slno IS NOT NULL"),
               {run})
            .toLongLong(),
        scalar(QStringLiteral("SELECT SUM(AMOUNT + FINE) FROM PMTFEE WHERE DL_CD = 'CASHIER'")).toLongLong());
    check.DropTmpTable(run);
}

// Every statement's heads add up to its total, and the total to the rows the
// writers stored, whatever the office's masters list: money of a purpose
// with no account head (a permit fee, a fee of a purpose the masters lack),
// or whose fines no listed head counts (the tax penalties here), stands under
// one head that says so; once every purpose has its listed head that head is
// gone. A head listed twice counts its money once.
TEST_F(StatementTest, TheHeadsOfEveryStatementAddUpToItsTotal)
{
    postPermitFee(QStringLiteral("KA01A1"), 5000, 100);
    postFees(QStringLiteral("KA03C3"), {{55, 250, 25}});
    const auto stored = [&](const QString &cashier, const QString &from, const QString &to) {
        QString sql;
        QVariantList params;
        for (const char *source :
             {"ACCOUNT|FEES + FINE|DEAL_CD", "FITNESS_FEE|FEES + FINE|DEAL_CD", "PMTFEE|AMOUNT + FINE|DL_CD",
              "RD_TAX|TAX_AMT + FINE|DEAL_CD", "ARD_TAX|TAX_AMT + FINE|DEAL_CD"}) {
            const QStringList part = QString::fromLatin1(source).split(QLatin1Char('|'));
            sql +=
                (sql.isEmpty() ? QString() : QStringLiteral(" UNION ALL ")) +
                QStringLiteral("SELECT %1 AS A FROM %2 WHERE RECP_DT BETWEEN ? AND ? AND (? = '' OR %3 = ?)")
                    .arg(part[1], part[0], part[2]);
            params << rt::parseDate(from).value() << rt::parseDate(to).value() << cashier << cashier;
        }
        return scalar(QStringLiteral("SELECT TOTAL(A) FROM (") + sql + QLatin1Char(')'), params).toDouble();
    };
    const struct
    {
        const char *cashier, *from, *to;
    } statements[] = {
        {"CASHIER", "15-Jun-2024", "15-Jun-2024"},
        {"", "15-Jun-2024", "15-Jun-2024"},
        {"CASHIER", "14-Jun-2024", "15-Jun-2024"},
        {"", "14-Jun-2024", "15-Jun-2024"},
    };
    const auto check = [&](const QString &unlistedHead) {
        for (const auto &c : statements) {
            const QString what = QStringLiteral("%1 %2 to %3").arg(QLatin1String(c.cashier), c.from, c.to);
            Built b{clsCheck::newStatementRun(), {}};
            clsCheck run;
            ASSERT_EQ(run.setAcctStmt(b.run, QLatin1String(c.cashier), QLatin1String(c.from),
                                      QLatin1String(c.to), true, true, true, true, true),
                      QStringLiteral("success"));
            b.statement.cashierId = QLatin1String(c.cashier);
            AccountStatement::readLines(b.statement, b.run, run.getAcctStmt(b.run));
            AccountStatement::readHeads(b.statement, b.run, b.statement.cashierId.isEmpty());
            run.DropTmpTable(b.run);
            double heads = 0;
            QStringList unlisted;
            for (const AccountStatement::HeadLine &line : b.statement.heads) {
                if (!line.amount.isEmpty())
                    heads += line.amount.chopped(2).toDouble();
                if (line.text.startsWith(AccountStatement::kUnlistedHead))
                    unlisted << line.text.section(QStringLiteral(" (Rs. "), 0, 0);
            }
            EXPECT_EQ(b.statement.grandTotal(),
                      stored(QLatin1String(c.cashier), QLatin1String(c.from), QLatin1String(c.to)))
                << what.toStdString();
            EXPECT_EQ(heads, b.statement.grandTotal())
                << what.toStdString() << "\n"
                << headLines(b.statement.heads).join('\n').toStdString();
            EXPECT_EQ(unlisted, unlistedHead.isEmpty() ? QStringList() : QStringList{unlistedHead})
                << what.toStdString();
        }
    };
    check(QStringLiteral("Money Under No Listed Head (Purposes 55, 58, 901)"));

    exec("INSERT OR REPLACE INTO ACTION_HEAD (PUR_CD, ACCT_TYPE, A_HEAD) VALUES (55, 'R', 'TRF'), "
         "(901, 'P', 'PMT')");
    exec("INSERT INTO ACTION_HEAD_DESC (HEAD_CODE, HEAD_LAVEL, HEAD_DESC, A_HEAD, SEARCH_CODE) VALUES "
         "(9, 1, 'Penalty on Tax', NULL, 'T_FINE'), (10, 0, 'Permit Fees', 'PMT', NULL), "
         "(11, 0, 'Transfer Again', 'TRF', NULL)");
    check({});
}

// A receipt paid partly by an instrument and partly in cash: the daily
// statement tells its instrument once, however many of its lines it paid,
// and its cash part after it: a tax receipt of two lines (road tax and
// additional tax, 4400, by draft A5 of 3000 and 1400 in cash) and a fee
// receipt of two lines (800, by draft F7 of 500 and 300 in cash).
TEST_F(StatementTest, AReceiptPaidPartlyByDraftTellsItsDraftOnceAndItsCashPart)
{
    exec("INSERT INTO OWNER (REGN_NO, O_NAME, CHASI_NO, VH_CLASS) VALUES ('KA08H8', 'H RAJ', 'CHH8', 7)");
    tax::CollectionLine road = taxLine(QStringLiteral("KA08H8"), 58, 2400);
    road.cashAmt = 1400;
    const QString taxReceipt =
        collect({road, taxLine(QStringLiteral("KA08H8"), 59, 2000)}, QStringLiteral("D"),
                {instrument(QStringLiteral("D"), QStringLiteral("A5"), 3000)})
            .value(0);
    const QString feeReceipt =
        postFees(QStringLiteral("KA04D1"), {{1, 500, 0}, {39, 300, 0}}, QStringLiteral("D"),
                 QStringLiteral("F7"), QStringLiteral("15-Jun-2024"), QStringLiteral("CASHIER"), 300);
    const AccountStatement::Statement s = buildStatement(QStringLiteral("CASHIER")).statement;
    const struct
    {
        QString receipt;
        QStringList lines; // transaction | instrument text
    } cases[] = {
        {taxReceipt,
         {"ROAD TAX 01-04-24 TO 31-03-25|",
          "ADDITIONAL TAX 01-04-24 TO 31-03-25|Draft:- A5-10-Jun-2024-SBI/MAIN/ Rs. 3000",
          "|Cash:- Rs. 1400"}},
        {feeReceipt,
         {"NEW REGISTRATION|", "TRANSFER|1. Draft:- F7-10-Jun-2024-SBI/MG ROAD/ Rs. 500", "|Cash:- Rs. 300"}},
    };
    for (const auto &c : cases) {
        QStringList lines;
        bool in = false;
        for (const AccountStatement::Line &line : s.lines) {
            if (!line.slno.isEmpty())
                in = line.rcptno == c.receipt;
            if (in)
                lines << line.transname + QLatin1Char('|') + line.dd_det;
        }
        EXPECT_EQ(lines, c.lines) << c.receipt.toStdString() << "\n" << lines.join('\n').toStdString();
    }
    // The drawer's figures are those of the stored rows: the cash parts in cash.
    EXPECT_EQ(s.cash(), 7560 + 1400 + 300);

    previewTheDay(s);
    const QString pdf = lastPdfText();
    EXPECT_EQ(pdf.count(QStringLiteral("A5-10-Jun-2024")), 1) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("Cash:- Rs. 1400"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("Cash:- Rs. 300"))) << pdf.toStdString();
}

// A one-time or life-time tax is stored with thirty days from its start:
// every paper that prints its period prints its term, as the receipt does
// (the cashier's statement, the vehicle's tax statement), where the period
// of a tax paid by the period stands as stored.
class TermOnPaperTest : public StatementOffice
{
};

TEST_F(TermOnPaperTest, ALifeTimeOrOneTimeTaxPrintsItsTerm)
{
    // Class 7's one-time tax covers fifteen years.
    exec("INSERT INTO TAX_SLAB_VCH_PARM (EFF_FM, EFF_UPTO, VCH_CLASS, ONETIMETAXYR) VALUES ('2000-04-01', "
         "'2050-03-31', 7, 15)");
    const auto line = [](const char *vehicle, const char *mode, double amount) {
        tax::CollectionLine l;
        l.regNo = QLatin1String(vehicle);
        l.purCd = 58;
        l.taxMode = QLatin1String(mode);
        l.fromDate = QStringLiteral("15-Jun-2024");
        l.uptoDate = QStringLiteral("14-Jul-2024");
        l.tax = l.cashAmt = amount;
        return l;
    };
    ASSERT_EQ(collect({line("KA01A1", "L", 117000)}).size(), 1);
    ASSERT_EQ(collect({line("KA03C3", "O", 30000)}).size(), 1);
    ASSERT_EQ(collect({line("KA04D1", "M", 400)}).size(), 1);

    const Built built = buildStatement(QStringLiteral("CASHIER"), true);
    const auto period = [&](const char *receipt) {
        return scalar("SELECT transname FROM PRNACCT WHERE RUN_ID = ? AND rcptno = ? AND pur_cd = 58",
                      {built.run, QLatin1String(receipt)})
            .toString();
    };
    EXPECT_EQ(period("R1"), "ROAD TAX 15-06-24 To Life Time");
    EXPECT_EQ(period("R2"), "ROAD TAX 15-06-24 To 14-06-39");
    EXPECT_EQ(period("R3"), "ROAD TAX 15-06-24 To 14-07-24");
    clsCheck().DropTmpTable(built.run);

    EXPECT_TRUE(
        clsTaxStatement().getTaxStatement("KA01A1").value(0).startsWith("15 Jun 2024|Life Time||117000|"))
        << clsTaxStatement().getTaxStatement("KA01A1").join('\n').toStdString();
    EXPECT_TRUE(
        clsTaxStatement().getTaxStatement("KA03C3").value(0).startsWith("15 Jun 2024|14 Jun 2039||30000|"))
        << clsTaxStatement().getTaxStatement("KA03C3").join('\n').toStdString();
}
