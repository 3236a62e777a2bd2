#pragma once

#include "statements/AccountStatement.h"

#include "platform/ui/Form.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// The cashier account statements: the daily statement of one cashier, the
// consolidated statement of one or all cashiers, and the draft or cheque
// statement of a range of days, each previewed before it prints.
class frmPrintAccStmt : public ui::Form
{
public:
    // allCashiers: opened as "Account Statement (All Cashiers)". The list of
    // every cashier needs that right; without it the screen shows only the
    // logged-in user's own money.
    explicit frmPrintAccStmt(QWidget *parent = nullptr, bool allCashiers = false);
    ~frmPrintAccStmt() override;

    bool blnStmtForAllCashiers = false;

    // Builds the statement of the choices on the screen into its lists and
    // the statement the printouts read; false when it stops at a check, a
    // failed build or an empty range (after its message).
    bool fillAcStmt();
    const AccountStatement::Statement &statement() const { return m_statement; }

    QGroupBox *fmStmt = nullptr;
    QCheckBox *chkReg = nullptr;
    QCheckBox *chkTax = nullptr;
    QCheckBox *chkPmt = nullptr;
    QCheckBox *chkFit = nullptr;
    QCheckBox *chkLic = nullptr;
    QLabel *Label2 = nullptr;
    QComboBox *cboCashier = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *txtFromDate = nullptr;
    QLabel *Label5 = nullptr;
    QLineEdit *txtToDate = nullptr;
    QComboBox *CboDraftStatement = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdExit = nullptr;
    QPushButton *CmdDraftStatement = nullptr;
    QCheckBox *chkAcStmt = nullptr;
    QTreeWidget *ListViewAC_Stmt = nullptr;
    QCheckBox *chkTotAcStmt = nullptr;
    QTreeWidget *ListViewConsolidated = nullptr;
    // The statement's total by how it was paid: cash, drafts, cheques,
    // challans and tax paid at another office.
    QLabel *lblPayments = nullptr;

private:
    void buildControls();
    void cboCashier_Click();
    void cmdPrint_Click();
    void CmdDraftStatement_Click();
    bool dateValidate(QLineEdit *box);
    bool allCashiersChosen() const;
    AccountStatement::Heading heading() const;
    void placeStatementLists(bool oneDay);

    QString strCashierId;
    QString strCashierName;
    QString strOfficeHead;
    AccountStatement::Statement m_statement;
    bool m_focusTimerWasOn = false;
};
