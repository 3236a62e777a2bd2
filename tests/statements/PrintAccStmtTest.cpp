#include "ScreenTest.h"
#include "StatementFixture.h"
#include "statements/forms/frmPrintAccStmt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

class PrintAccStmtTest : public StatementTest
{
protected:
    void grantAllCashiers()
    {
        exec("INSERT INTO USR_PERMISSIONS (USER_ID, INTERNAL_NAME, PUR_CD) VALUES ('CASHIER', "
             "'mnuAllAccStmt', '')");
    }
    static QStringList items(const QComboBox *list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    }
    static void setRange(frmPrintAccStmt &screen, const char *from, const char *to)
    {
        screen.txtFromDate->setText(QLatin1String(from));
        screen.txtToDate->setText(QLatin1String(to));
    }
};

TEST_F(PrintAccStmtTest, TheCashierListFollowsTheRight)
{
    {
        frmPrintAccStmt individual(nullptr, false);
        EXPECT_EQ(items(individual.cboCashier), QStringList{"CASHIER"});
        EXPECT_EQ(individual.txtFromDate->text(), QStringLiteral("15-Jun-2024"));
    }
    {
        // The all-cashiers item without its right shows only the user's own money.
        frmPrintAccStmt withoutRight(nullptr, true);
        EXPECT_EQ(items(withoutRight.cboCashier), QStringList{"CASHIER"});
    }
    grantAllCashiers();
    frmPrintAccStmt all(nullptr, true);
    EXPECT_EQ(items(all.cboCashier), (QStringList{"CASHIER", "OTHER", "ALL CASHIERS"}));
    EXPECT_EQ(all.cboCashier->currentText(), QStringLiteral("CASHIER"));
    all.cboCashier->setCurrentIndex(2);
    emit all.cboCashier->activated(2);
    EXPECT_FALSE(all.chkAcStmt->isEnabled());
    EXPECT_TRUE(all.chkTotAcStmt->isChecked());
}

TEST_F(PrintAccStmtTest, TheStatementIsListedAndTheCashGateCoversARangeReachingToday)
{
    frmPrintAccStmt screen(nullptr, false);
    screen.chkAcStmt->setChecked(true);
    screen.chkTotAcStmt->setChecked(false);
    screen.cmdPrint->click();
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("Account is not closed for user ...You cannot Print the Statement."));
    EXPECT_TRUE(capture->jobs().isEmpty());
    // The list keeps the statement: five receipts, a blank line before each but the first.
    EXPECT_EQ(screen.ListViewAC_Stmt->topLevelItemCount(), 8 + 4)
        << "eight lines, a blank one before each receipt but the first";
    EXPECT_EQ(screen.statement().grandTotal(), 2770);

    // A range that began yesterday still reaches today's takings.
    setRange(screen, "14-Jun-2024", "15-Jun-2024");
    messages.clear();
    screen.cmdPrint->click();
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("Account is not closed for user ...You cannot Print the Statement."));
    EXPECT_FALSE(screen.ListViewAC_Stmt->isVisibleTo(&screen));

    exec("UPDATE USERS SET CLOSE_CASH = 'Y' WHERE USER_ID = 'CASHIER'");
    messages.clear();
    screen.cmdPrint->click();
    ASSERT_EQ(capture->jobs().size(), 1) << messages.texts().join(QLatin1Char('\n')).toStdString();
    const QString pdf = lastPdfText();
    EXPECT_TRUE(pdf.contains(QStringLiteral("From 14-Jun-2024 To 15-Jun-2024"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("3769/-"))) << "with yesterday's 999";
}

TEST_F(PrintAccStmtTest, TheChecksBeforeAStatement)
{
    frmPrintAccStmt screen(nullptr, false);
    setRange(screen, "16-Jun-2024", "15-Jun-2024");
    screen.cmdPrint->click();
    EXPECT_EQ(messages.lastText(), QStringLiteral("To date must be greater than From Date."));
    setRange(screen, "01-Jun-2024", "05-Jun-2024");
    screen.cmdPrint->click();
    EXPECT_EQ(messages.lastText(),
              QStringLiteral(
                  "No Transaction Between 01-06-2024 And 05-06-2024 of above selected Transaction Head."));
    setRange(screen, "14-Jun-2024", "14-Jun-2024");
    screen.chkReg->setChecked(false);
    screen.cmdPrint->click();
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("No Transaction as on 14-06-2024 of above selected Transaction Head."));
    screen.chkReg->setChecked(true);
    screen.chkTax->setChecked(false);
    screen.cmdPrint->click();
    EXPECT_EQ(messages.lastText(), QStringLiteral("For Printing you have to tick all the Transaction Head."));
    EXPECT_TRUE(capture->jobs().isEmpty());
}

TEST_F(PrintAccStmtTest, TheDraftStatementIsOfTheCashierNowChosen)
{
    grantAllCashiers();
    exec("INSERT INTO TAX_DRAFT (DRAFT_CD, FLAG, DRAFT_NUM, DATED, AMOUNT, BANK_CODE, BRANCH_NAME, "
         "RECEIVED_DT, "
         "DEAL_CD) VALUES (4, 'D', '444', '2024-06-12', 100.5, 'SBI', 'FORT', '2024-06-15', 'OTHER')");
    frmPrintAccStmt screen(nullptr, true);
    screen.cmdPrint->click(); // a statement of CASHIER (refused at the cash gate)
    screen.cboCashier->setCurrentIndex(1);
    emit screen.cboCashier->activated(1);
    screen.CmdDraftStatement->click();
    ASSERT_EQ(capture->jobs().size(), 1);
    const auto &r = capture->jobs().constLast().report;
    EXPECT_EQ(r.rows().count(), 1) << "OTHER's draft alone";
    EXPECT_EQ(r.caption(QStringLiteral("lblFullTot")), QStringLiteral("100"))
        << "a half goes to the even number";
    EXPECT_TRUE(lastPdfText().contains(QStringLiteral("For Sita (OTHER)")));

    screen.CboDraftStatement->setCurrentIndex(1);
    screen.CmdDraftStatement->click();
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("No CHEQUE were collected between 15-Jun-2024 and 15-Jun-2024"));
}
