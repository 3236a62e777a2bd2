#include "statements/AccountStatement.h"
#include "StatementFixture.h"
#include "register/vehicle/clsCheck.h"

#include "printing/forms/ReportViewer.h"

#include <QSet>

namespace {

struct Built
{
    QString run;
    AccountStatement::Statement statement;
};

Built buildStatement(const QString &cashier, bool keepRun = false)
{
    clsCheck check;
    Built b{clsCheck::newStatementRun(), {}};
    EXPECT_EQ(check.setAcctStmt(b.run, cashier, QStringLiteral("15-Jun-2024"), QStringLiteral("15-Jun-2024"),
                                true, true, true, true, true),
              QStringLiteral("success"));
    b.statement.cashierId = cashier;
    AccountStatement::readLines(b.statement, check.getAcctStmt(b.run));
    AccountStatement::readHeads(b.statement, b.run, cashier.isEmpty());
    if (!keepRun)
        check.DropTmpTable(b.run);
    return b;
}

} // namespace

TEST_F(StatementTest, TheWorkTableHoldsEveryLineWithItsInstrumentsAndTheCancelledLines)
{
    clsCheck check;
    const QString run = clsCheck::newStatementRun();
    ASSERT_EQ(check.setAcctStmt(run, QStringLiteral("CASHIER"), QStringLiteral("15-Jun-2024"),
                                QStringLiteral("15-Jun-2024"), true, true, true, true, true),
              QStringLiteral("success"));
    const auto row = [&](const QString &where) {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM PRNACCT WHERE RUN_ID = ? AND ") + where, {run})
            .toInt();
    };
    EXPECT_EQ(row(QStringLiteral("1 = 1")), 10); // 3 fee, 1 fitness, 3 tax, 1 further instrument, 2 cancelled
    EXPECT_EQ(row(QStringLiteral("rcptno = 'R5'")), 0) << "another cashier's receipt";
    EXPECT_EQ(row(QStringLiteral("rcptno = 'R9' AND oname = 'Cancelled' AND dd_det = 'Cancelled'")), 2);
    // The tax line paid by a cheque and a draft: the line with the first, one row with the second.
    EXPECT_EQ(scalar("SELECT dd_det FROM PRNACCT WHERE rcptno = 'T1' AND slno IS NOT NULL").toString(),
              QStringLiteral("Cheque:- 222-11-Jun-2024-SBI/MG ROAD/ Rs. 700"));
    EXPECT_EQ(scalar("SELECT dd_det FROM PRNACCT WHERE rcptno = 'T1' AND slno IS NULL").toString(),
              QStringLiteral("Draft:- 333-12-Jun-2024-SBI/MG ROAD/ Rs. 320"));
    // The line carries its surcharge, its period and the tax purpose.
    EXPECT_EQ(scalar("SELECT surcharge || '|' || pur_cd || '|' || transname || '|' || vhclass FROM PRNACCT "
                     "WHERE rcptno = 'T1' AND slno IS NOT NULL")
                  .toString(),
              QStringLiteral("20|58|ROAD TAX 01-04-24 To 31-03-25|MOTOR CAR"));
    // A line not in cash whose instruments are not found still carries its money.
    EXPECT_EQ(scalar("SELECT fee FROM PRNACCT WHERE rcptno = 'T3'").toInt(), 100);
    // A vehicle the register lacks is named from the tax owners.
    EXPECT_EQ(scalar("SELECT oname FROM PRNACCT WHERE rcptno = 'T2'").toString(), QStringLiteral("B KUMAR"));
    EXPECT_EQ(scalar("SELECT transname || '|' || pur_cd FROM PRNACCT WHERE rcptno = 'F1'").toString(),
              QStringLiteral("Fitness Fee|0"));

    check.DropTmpTable(run);
    EXPECT_EQ(row(QStringLiteral("1 = 1")), 0);
}

TEST_F(StatementTest, TheDailyStatementTotalsEqualTheReceiptsWithCashAndInstrumentsSplit)
{
    const AccountStatement::Statement s = buildStatement(QStringLiteral("CASHIER")).statement;
    EXPECT_EQ(s.feeTotal, 2720); // 1000 + 1020 + 400 + 100 + 200
    EXPECT_EQ(s.fineTotal, 50);
    EXPECT_EQ(s.cancelledCount, 1) << "two cancelled lines of one receipt";
    EXPECT_EQ(s.cancelledRcpts, QStringLiteral("R9"));
    EXPECT_EQ(s.instrumentTotal(QStringLiteral("D")), 920);
    EXPECT_EQ(s.instrumentTotal(QStringLiteral("Q")), 700);
    EXPECT_EQ(s.cash(), 1150);

    // Receipts in receipt-number order, numbered 1, 2, ...; R1: a first line
    // with the receipt's total, two further lines, its draft on the last.
    QStringList serials;
    qsizetype r1 = -1;
    for (qsizetype i = 0; i < s.lines.size(); ++i)
        if (!s.lines[i].slno.isEmpty()) {
            serials << s.lines[i].rcptno + QLatin1Char('=') + s.lines[i].slno;
            if (s.lines[i].rcptno == QLatin1String("R1"))
                r1 = i;
        }
    EXPECT_EQ(serials, (QStringList{"F1=1", "R1=2", "T1=3", "T2=4", "T3=5"}));
    ASSERT_GE(r1, 0);
    ASSERT_GE(s.lines.size(), r1 + 3);
    EXPECT_EQ(s.lines[r1].total, QStringLiteral("1050"));
    EXPECT_EQ(s.lines[r1].vhclass, QStringLiteral("MOTOR CAR"));
    EXPECT_TRUE(s.lines[r1 + 1].slno.isEmpty());
    EXPECT_TRUE(s.lines[r1 + 2].rcptno.isEmpty());
    EXPECT_EQ(s.lines[r1 + 2].dd_det, QStringLiteral("1. Draft:- 111-10-Jun-2024-SBI/MG ROAD/ Rs. 600"));

    ReportViewer::preview(
        AccountStatement::dailyReport(s, {QStringLiteral("RTO DEMO"), QStringLiteral("Rama"),
                                          QStringLiteral("CASHIER"), QStringLiteral("15-Jun-2024"),
                                          QStringLiteral("15-Jun-2024")}),
        nullptr);
    const QString pdf = lastPdfText();
    for (const char *text : {"RTO DEMO - DAYWISE RECEIPT OF FEE AND TAX ACCOUNT STATEMENT",
                             "For Rama (CASHIER)", "Date : 15-Jun-2024", "2720/-", "2770/-", "920/-", "700/-",
                             "1150/-", "Cancelled Challans : 1 (R9)", "ROAD TAX 01-04-24 TO"})
        EXPECT_TRUE(pdf.contains(QLatin1String(text))) << text << "\n" << pdf.toStdString();
}

TEST_F(StatementTest, TheConsolidatedStatementTotalsByHeadWithSubtotals)
{
    const AccountStatement::Statement one = buildStatement(QStringLiteral("CASHIER")).statement;
    QStringList lines;
    for (const auto &l : one.heads)
        lines << l.text + QLatin1Char('|') + l.amount + QLatin1Char('|') + l.level;
    EXPECT_EQ(lines, (QStringList{"Registration Fees (Rs. 1000/-)||0", "     -New Registration (REG)|800/-|1",
                                  "     -Transfer (TRF)|200/-|1", "Road Tax (TAX) (Rs. 1520/-)|1500/-|0",
                                  "     -Tax Surcharge|20/-|1", "Fines|50/-|0", "Fitness (FIT)|200/-|0"}));
    const auto closing = AccountStatement::closingLines(one);
    ASSERT_EQ(closing.size(), 3);
    EXPECT_EQ(closing[1].amount, QStringLiteral(" 2770/-"));

    const AccountStatement::Statement all = buildStatement(QString()).statement;
    lines.clear();
    for (const auto &l : all.heads.mid(0, 5))
        lines << l.text + QLatin1Char('|') + l.amount + QLatin1Char('|') + l.level;
    EXPECT_EQ(lines, (QStringList{"Registration Fees (Rs. 1800/-)||0",
                                  "     -New Registration (REG) (Rs. 800/-)||1", "          -CASHIER|800/-|2",
                                  "     -Transfer (TRF) (Rs. 1000/-)||1", "          -CASHIER|200/-|2"}));
    EXPECT_EQ(all.heads[5].text, QStringLiteral("          -OTHER"));
    EXPECT_EQ(all.grandTotal(), 3570);

    ReportViewer::preview(AccountStatement::consolidatedReport(
                              all,
                              {QStringLiteral("RTO DEMO"), QString(), QStringLiteral("ALL CASHIERS"),
                               QStringLiteral("14-Jun-2024"), QStringLiteral("15-Jun-2024")},
                              AccountStatement::feeReceiptCount({}, "15-Jun-2024", "15-Jun-2024"),
                              AccountStatement::taxReceiptCount({}, "15-Jun-2024", "15-Jun-2024")),
                          nullptr);
    const QString pdf = lastPdfText();
    for (const char *text : {"CONSOLIDATED ACCOUNT STATEMENT", "(ALL CASHIERS)",
                             "From 14-Jun-2024 To 15-Jun-2024", "3570/-", "Registration Fees (Rs. 1800/-)"})
        EXPECT_TRUE(pdf.contains(QLatin1String(text))) << text << "\n" << pdf.toStdString();
    const auto &r = capture->jobs().constLast().report;
    EXPECT_EQ(r.caption(QStringLiteral("lblFees")), QStringLiteral("2"));
    EXPECT_EQ(r.caption(QStringLiteral("lblTax")), QStringLiteral("3"));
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
    AccountStatement::readLines(reread, check.getAcctStmt(mine.run));
    EXPECT_EQ(reread.grandTotal(), 2770);
    AccountStatement::Statement rereadAll;
    AccountStatement::readLines(rereadAll, check.getAcctStmt(all.run));
    EXPECT_EQ(rereadAll.grandTotal(), 3570);
}

TEST_F(StatementTest, TheBuildAnswersItsErrorAndKeepsNothing)
{
    // A text where the work table wants a number ends the build; none of its rows stay.
    exec("UPDATE ACCOUNT SET FEES = 'abc' WHERE RECP_NO = 'R5'");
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
        {"CASHIER", "r_fine", 50}, {"CASHIER", "R_FINE ", 0},  {"CASHIER", "T_FINE", 0},
        {"CASHIER", "T_CESS", 20}, {"CASHIER", " TAX ", 1500}, {"", "REG", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(check.getHeadTotalAmt(b.run, QLatin1String(c.user), QLatin1String(c.head)), c.total)
            << c.head;
    check.DropTmpTable(b.run);
}
