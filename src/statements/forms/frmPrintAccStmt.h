#pragma once

#include "statements/AccountStatement.h"

#include "platform/ui/Form.h"

#include <QList>
#include <QString>
#include <memory>

class QCheckBox;
class QPageSize;
class QPainter;
class QPrinter;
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

    // Printing straight onto the printer, text by text at places in twips:
    // the screen's own job on the workstation's default printer, begun by
    // the first thing drawn and sent when the screen closes. Nothing of the
    // statement prints this way (its printouts go through the report engine).
    //
    // The Windows paper code of the first paper the printer offers that fits
    // (0 when none fits); the printer keeps the last paper tried.
    int getsize(int intFirst, int intSecond, bool blnRc);
    // The same over a given list of papers, in its order. Measures in inches
    // are whole centimetres (twips / 567) over 2.5, both rounded half to
    // even. With blnRc a paper fits when its height in twips lies between
    // intFirst and intFirst + 500, otherwise when its height is intFirst
    // inches; and in both its width is at least intSecond inches.
    static int paperThatFits(QPrinter &printer, const QList<QPageSize> &papers, int intFirst, int intSecond,
                             bool blnRc);
    // Past 17000 twips down the page: a rule across it at that height, a new
    // page, and the position back at the new page's top (x 500, y 1500).
    void chkHght(double &dblPosY);
    void printAt(double x, double y, const QString &text);
    QPrinter &printer();
    double dblPrintX = 0;

    // Every transaction head ticked; the head frame hidden.
    void tickAllHeads();
    void hideHeadFrame();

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
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
    QPainter &painter();
};
