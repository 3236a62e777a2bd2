/*
 * Lets a user list a cashier's receipts for a day or a range of days on screen, then preview them
 * as a daily or a consolidated report, or preview a statement of drafts or cheques. The
 * constructor builds the controls, fills the cashier list and settles whether the entry for every
 * cashier may stay. Printing runs fillAcStmt first, which reads the receipts through a temporary
 * run into m_statement and fills the lists; the reports are then made from that same m_statement.
 * The draft and cheque statement goes its own way and reads nothing from m_statement. A separate
 * group of methods draws straight onto the default printer in twips, sharing one printer and one
 * painter that the destructor ends.
 */
#include "statements/forms/frmPrintAccStmt.h"

#include "common/Main.h"
#include "common/forms/KeyFilters.h"
#include "common/forms/ScreenUtilities.h"
#include "common/globals.h"
#include "printing/Printouts.h"
#include "printing/forms/ReportViewer.h"
#include "register/clsRegistration.h"
#include "register/forms/MasterLists.h"
#include "register/queue/ApprovalQueue.h"
#include "register/vehicle/clsCheck.h"
#include "users/clsCheckUser.h"
#include "users/forms/UserLists.h"

#include "platform/db/RegisterSql.h"
#include "platform/report/PrinterDefaults.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/BoxCaption.h"
#include "platform/ui/BusyGuard.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ProgressWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using AccountStatement::kAllCashiers;

namespace {

QTreeWidget *listView(QWidget *parent, const char *name, const QStringList &columns)
{
    auto *list = new QTreeWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setRootIsDecorated(false);
    list->setHeaderLabels(columns);
    return list;
}

// Every column of the list stays in sight: the short ones take what their
// contents need and the given text columns share the rest, eliding a long
// name rather than pushing the amounts past the right edge.
void keepColumnsInSight(QTreeWidget *list, const QList<int> &sharing)
{
    QHeaderView *header = list->header();
    // Stretching the last section would override the mode chosen for that column, so it is
    // switched off before the modes are set.
    header->setStretchLastSection(false);
    for (int column = 0; column < list->columnCount(); ++column)
        header->setSectionResizeMode(column, sharing.contains(column) ? QHeaderView::Stretch
                                                                      : QHeaderView::ResizeToContents);
}

QCheckBox *checkBox(QWidget *parent, const char *name, const char *caption, bool ticked)
{
    auto *box = new QCheckBox(QLatin1String(caption), parent);
    box->setObjectName(QLatin1String(name));
    box->setChecked(ticked);
    return box;
}

// What names a statement's file: its day (or days) and its cashier,
// "15-Jun-2024 CASH1" or "01-Jun-2024 to 15-Jun-2024 ALL CASHIERS".
QString statementIdentity(const QString &from, const QString &to, const QString &cashier)
{
    // The days are compared as trimmed text, so one day appears once even if one box holds a stray
    // space.
    const QString days = from.trimmed() == to.trimmed()
                             ? from.trimmed()
                             : from.trimmed() + QStringLiteral(" to ") + to.trimmed();
    return days + QLatin1Char(' ') + cashier.trimmed();
}

// Turns "15-Jun-2024" into "15-06-2024" for messages; a text that is not a date comes back as it
// was typed.
QString dayText(const QString &date)
{
    const auto d = rt::parseDate(date);
    return d ? d->toString(QStringLiteral("dd-MM-yyyy")) : date;
}

} // namespace

frmPrintAccStmt::frmPrintAccStmt(QWidget *parent, bool allCashiers) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmPrintAccStmt"));
    setWindowTitle(QStringLiteral("Daily Account Statement / Consolidated Account Statement").toUpper());
    // A fixed tool window, out of the task bar.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // The focus display is off while the statements are asked for: the boxes
    // keep their own tool tips after the focus has been in them.
    setFocusDisplay(false);
    // The controls must exist before the rest of the constructor, which fills and selects in them.
    buildControls();
    // The list of every cashier shows every cashier's money: it needs the right, not only the menu item.
    blnStmtForAllCashiers = allCashiers && ApprovalQueue::userHolds(QStringLiteral("mnuAllAccStmt"));

    const QString today = rt::formatDate(rt::parseDate(Main::getServerDate()).value_or(QDate()));
    txtFromDate->setText(today);
    txtToDate->setText(today);
    clsCheckUser users;
    db::Recordset rs;
    Main::fillUsers(rs, cboCashier, users);
    // This entry is added without user data. allCashiersChosen relies on that to tell it from a
    // real user whose name might read the same.
    cboCashier->addItem(kAllCashiers);
    // Without the right to see everyone, only the signed-in user's own entry stays; the entry for
    // every cashier goes too, as its empty data does not match the user id. The loop runs
    // backwards because removing an item shifts the ones after it, and a forward loop would skip
    // entries.
    if (!blnStmtForAllCashiers)
        for (int i = cboCashier->count() - 1; i >= 0; --i)
            if (cboCashier->itemData(i).toString() != gstrUserId)
                cboCashier->removeItem(i);
    cboCashier->setCurrentIndex(Main::findUser(cboCashier, gstrUserId));
    // Qt emits activated only for a choice made by the user, so the selection set in code must run
    // the handler itself to load the cashier's name and set the tick boxes.
    cboCashier_Click();
    // The two spaces after DRAFT matter: CmdDraftStatement_Click takes the first seven characters
    // for its message, which gives "DRAFT" and "CHEQUE" once trimmed. With a single space it would
    // read "DRAFT S". The word CHEQUE at the start also decides which kind is queried.
    CboDraftStatement->addItems({QStringLiteral("DRAFT  STATEMENT"), QStringLiteral("CHEQUE STATEMENT")});
    CboDraftStatement->setCurrentIndex(0);
    const db::Recordset heads = clsRegistration().getPrintHeads(QStringLiteral("RCP"));
    if (RegisterSql::hasRow(heads))
        strOfficeHead = heads.text(QStringLiteral("HEAD2"));
    // Switched off for the life of the screen; the destructor switches it on again, so the two
    // calls must stay paired.
    Print::switchFocusTimer(false);
    // Below the main window's menu bar, as the other work screens.
    Main::placeForm(this, false, true);
    // Qt sets this attribute once a widget has been given an explicit size. Only then is the size
    // frozen; otherwise the layout still decides it.
    if (testAttribute(Qt::WA_Resized))
        setFixedSize(size());
}

// The painter is ended here, in the body, while the printer it draws on is certain to exist,
// rather than leaving it to the order in which the members are destroyed.
frmPrintAccStmt::~frmPrintAccStmt()
{
    // What was drawn on the printer goes to it now.
    if (m_painter && m_painter->isActive())
        m_painter->end();
    Print::switchFocusTimer(true);
}

// The printer is created on first use, so opening the screen does not touch it. The default
// printer of that moment is then kept for as long as the screen lives.
QPrinter &frmPrintAccStmt::printer()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    return *m_printer;
}

// Starts the print job on first use and returns the same painter afterwards, so successive calls
// draw into one document. The defaults are applied before begin because Qt refuses to change
// several printer settings, the resolution among them, while a painter is active.
QPainter &frmPrintAccStmt::painter()
{
    if (!m_painter)
        m_painter = std::make_unique<QPainter>();
    if (!m_painter->isActive()) {
        report::applyPrinterDefaults(printer());
        m_painter->begin(&printer());
    }
    return *m_painter;
}

int frmPrintAccStmt::getsize(int intFirst, int intSecond, bool blnRc)
{
    return paperThatFits(printer(), QPrinterInfo(printer()).supportedPageSizes(), intFirst, intSecond, blnRc);
}

// Tries the papers in the order given and returns the Windows paper number of the first that fits,
// or 0 when none does. With blnRc, intFirst is a height in twips and the paper must be taller by
// less than 500; without it, intFirst is a height in rounded inches that must match exactly.
// intSecond is the least width in rounded inches in both cases.
int frmPrintAccStmt::paperThatFits(QPrinter &printer, const QList<QPageSize> &papers, int intFirst,
                                   int intSecond, bool blnRc)
{
    // Twips become whole centimetres (567 to one), then inches at 2.5 centimetres each, rounded
    // again. An upright A4 sheet is about 16834 twips high: 29.7 gives 30, and 30 / 2.5 gives 12.
    // Its width gives 21, then 8.4, so 8. A4 therefore answers to a height of 12, not to the 11.69
    // inches it measures.
    const auto inches = [](double twips) {
        return rt::roundHalfEven(double(rt::roundHalfEven(twips / 567)) / 2.5);
    };
    for (const QPageSize &paper : papers) {
        // The size is set on the printer itself so that its layout, orientation included, gives
        // the measurements. The printer is thus left on the matching paper, or on the last one
        // tried when none fits.
        printer.setPageSize(paper);
        const QRectF page = printer.pageLayout().fullRect(QPageLayout::Inch);
        const double width = page.width() * 1440, height = page.height() * 1440;
        const bool high = blnRc ? intFirst < height && height < intFirst + 500 : inches(height) == intFirst;
        if (high && inches(width) >= intSecond)
            return paper.windowsId();
    }
    return 0;
}

// Starts a new page once the position has passed 17000 twips; exactly 17000 still prints on the
// current page. It closes the old page with a rule across it and moves the caller's dblPosY back
// to 1500, so callers must pass their running position and go on with the changed value.
void frmPrintAccStmt::chkHght(double &dblPosY)
{
    if (dblPosY <= 17000)
        return;
    // painter() has to come before newPage(), as Qt can start a new page only while a painter is
    // active on the printer.
    QPainter &p = painter();
    const double perTwip = printer().resolution() / 1440.0;
    p.drawLine(QPointF(500 * perTwip, dblPosY * perTwip), QPointF(18500 * perTwip, dblPosY * perTwip));
    printer().newPage();
    dblPrintX = 500;
    dblPosY = 1500;
}

// Places are given in twips, 1440 to the inch, and scaled to the printer's resolution: at 600 dots
// per inch, x = 720 lands on dot 300. drawText takes the baseline, hence the added ascent.
void frmPrintAccStmt::printAt(double x, double y, const QString &text)
{
    QPainter &p = painter();
    const double perTwip = printer().resolution() / 1440.0;
    // The text stands below the place, as the printer's current position puts it.
    p.drawText(QPointF(x * perTwip, y * perTwip + p.fontMetrics().ascent()), text);
}

// Includes the hidden licence box, because cmdPrint_Click refuses to print while any of the five
// is unticked.
void frmPrintAccStmt::tickAllHeads()
{
    for (QCheckBox *box : {chkReg, chkTax, chkPmt, chkFit, chkLic})
        box->setChecked(true);
}

// Hiding the frame leaves the ticks as they are, and fillAcStmt still passes them on.
void frmPrintAccStmt::hideHeadFrame()
{
    fmStmt->setVisible(false);
}

void frmPrintAccStmt::buildControls()
{
    QFont bold = font();
    bold.setBold(true);
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    layout->addLayout(top);

    fmStmt = new QGroupBox(QStringLiteral("Transaction Head"), this);
    fmStmt->setObjectName(QStringLiteral("fmStmt"));
    QFont frameFont = bold;
    frameFont.setUnderline(true);
    fmStmt->setFont(frameFont);
    auto *heads = new QVBoxLayout(fmStmt);
    chkReg = checkBox(fmStmt, "chkReg", "Registration Related Fees", true);
    chkTax = checkBox(fmStmt, "chkTax", "Tax Collected", true);
    chkPmt = checkBox(fmStmt, "chkPmt", "Permit Fees", true);
    chkFit = checkBox(fmStmt, "chkFit", "Fitness Fees", true);
    chkLic = checkBox(fmStmt, "chkLic", "Licence Related Fees", true);
    // Hidden but left ticked: the licence head still goes to the statement query, and the test for
    // all heads in cmdPrint_Click can be met although the user cannot reach this box.
    chkLic->setVisible(false);
    for (QCheckBox *box : {chkReg, chkTax, chkPmt, chkFit, chkLic}) {
        // Without its own font each box would inherit the frame's bold underlined one.
        box->setFont(font());
        heads->addWidget(box);
    }
    top->addWidget(fmStmt);

    auto *choices = new QGridLayout;
    top->addLayout(choices, 1);
    Label2 = new QLabel(QStringLiteral("User Name:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    cboCashier = new QComboBox(this);
    cboCashier->setObjectName(QStringLiteral("cboCashier"));
    cboCashier->setToolTip(QStringLiteral("Choose the user to whom this book has been assigned."));
    Label3 = new QLabel(QStringLiteral("From Date:"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    txtFromDate = new QLineEdit(this);
    txtFromDate->setObjectName(QStringLiteral("txtFromDate"));
    // Eleven characters are exactly a date such as "15-Jun-2024".
    txtFromDate->setMaxLength(11);
    Label5 = new QLabel(QStringLiteral("To:"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    txtToDate = new QLineEdit(this);
    txtToDate->setObjectName(QStringLiteral("txtToDate"));
    txtToDate->setMaxLength(11);
    for (QLineEdit *box : {txtFromDate, txtToDate})
        box->setToolTip(QStringLiteral("Registration number"));
    Label3->setBuddy(txtFromDate);
    // "To:" alone would name no date.
    txtToDate->setAccessibleName(QStringLiteral("To Date"));
    CboDraftStatement = new QComboBox(this);
    CboDraftStatement->setObjectName(QStringLiteral("CboDraftStatement"));
    CboDraftStatement->setToolTip(QStringLiteral("Choose the user to whom this book has been assigned."));
    for (QLabel *label : {Label2, Label3, Label5})
        label->setFont(bold);
    choices->addWidget(Label2, 0, 0);
    choices->addWidget(cboCashier, 0, 1, 1, 3);
    choices->addWidget(Label3, 1, 0);
    choices->addWidget(txtFromDate, 1, 1);
    choices->addWidget(Label5, 1, 2);
    choices->addWidget(txtToDate, 1, 3);
    choices->addWidget(CboDraftStatement, 1, 4);

    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdExit = new QPushButton(QStringLiteral("&Exit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    CmdDraftStatement = new QPushButton(QStringLiteral("&Generate"), this);
    CmdDraftStatement->setObjectName(QStringLiteral("CmdDraftStatement"));
    for (QPushButton *button : {cmdPrint, cmdExit, CmdDraftStatement}) {
        button->setFont(bold);
        button->setToolTip(QStringLiteral("Click to print"));
    }
    ui::setCausesValidation(cmdExit, false);
    setCancelButton(cmdExit);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdExit);
    buttons->addStretch();
    buttons->addWidget(CmdDraftStatement);
    choices->addLayout(buttons, 2, 0, 1, 5);

    chkAcStmt = checkBox(this, "chkAcStmt", "Daily Account Statement", false);
    ListViewAC_Stmt = listView(this, "ListViewAC_Stmt",
                               {QStringLiteral("Sl. No."), QStringLiteral("Name"), QStringLiteral("Regn No"),
                                QStringLiteral("Transaction"), QStringLiteral("Receipt No"),
                                QStringLiteral("Fee/Tax"), QStringLiteral("Fine/Penalty")});
    // Name and Transaction hold the long texts, so they share the width that is left over.
    keepColumnsInSight(ListViewAC_Stmt, {1, 3});
    chkTotAcStmt = checkBox(this, "chkTotAcStmt", "Consolidated Account Statement", true);
    ListViewConsolidated =
        listView(this, "ListViewConsolidated",
                 {QStringLiteral("Particulars"), QStringLiteral("Amount"), QStringLiteral("Lavel")});
    for (QCheckBox *box : {chkAcStmt, chkTotAcStmt})
        box->setFont(bold);
    layout->addWidget(chkAcStmt);
    layout->addWidget(ListViewAC_Stmt, 1);
    layout->addWidget(chkTotAcStmt);
    layout->addWidget(ListViewConsolidated, 1);
    lblPayments = new QLabel(this);
    lblPayments->setObjectName(QStringLiteral("lblPayments"));
    lblPayments->setFont(bold);
    layout->addWidget(lblPayments);

    // Runs after all the controls are made, since findChildren sees only those that already exist;
    // a control added below this loop would miss the key filter.
    for (QWidget *control : findChildren<QWidget *>())
        if (control->focusPolicy() != Qt::NoFocus)
            setKeyFilter(control, [](int &key) { key = Main::enterToTab(key); });
    setValidateHandler(txtFromDate, [this] { return dateValidate(txtFromDate); });
    setValidateHandler(txtToDate, [this] { return dateValidate(txtToDate); });
    on(cboCashier, &QComboBox::activated, [this] { cboCashier_Click(); });
    // The two statement boxes exclude each other, but unticking one does not tick the other, so
    // both can be off. The handlers hang on clicked, which setChecked does not emit, so code that
    // sets the ticks must set both boxes itself.
    on(chkAcStmt, &QCheckBox::clicked, [this] {
        if (chkAcStmt->isChecked())
            chkTotAcStmt->setChecked(false);
    });
    on(chkTotAcStmt, &QCheckBox::clicked, [this] {
        if (chkTotAcStmt->isChecked())
            chkAcStmt->setChecked(false);
    });
    onClick(cmdPrint, [this] { cmdPrint_Click(); });
    onClick(CmdDraftStatement, [this] { CmdDraftStatement_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmPrintAccStmt::dateValidate(QLineEdit *box)
{
    return Main::chkDate(box);
}

// The text is tested as well because an empty selection has no data either.
bool frmPrintAccStmt::allCashiersChosen() const
{
    // The entry for every cashier is the one that stands for no user.
    return !cboCashier->currentData().isValid() && cboCashier->currentText() == kAllCashiers;
}

void frmPrintAccStmt::cboCashier_Click()
{
    // Cleared first, so that a user who is not found does not leave the previous cashier's name in
    // the report heading.
    strCashierName.clear();
    if (allCashiersChosen()) {
        chkAcStmt->setChecked(false);
        chkTotAcStmt->setChecked(true);
        chkAcStmt->setEnabled(false);
    } else {
        chkAcStmt->setEnabled(true);
    }
    if (cboCashier->currentIndex() < 0)
        return;
    const db::Recordset user = clsCheckUser().checkUser(Main::chosenUser(cboCashier));
    if (RegisterSql::hasRow(user))
        strCashierName = user.text(QStringLiteral("COMMENTS"));
}

// Going back to a single day shows the daily box and list again but leaves the ticks as they
// stand, so the consolidated statement stays chosen until the user changes it.
void frmPrintAccStmt::placeStatementLists(bool oneDay)
{
    // A range of days has no daily list: the consolidated pair takes its place.
    if (!oneDay) {
        chkAcStmt->setChecked(false);
        chkTotAcStmt->setChecked(true);
    }
    chkAcStmt->setVisible(oneDay);
    ListViewAC_Stmt->setVisible(oneDay);
}

// Returns true only when a complete statement has been read into m_statement and shown. The lists
// and totals are emptied before any check, so a refused or stopped request does not leave old rows
// on screen.
bool frmPrintAccStmt::fillAcStmt()
{
    ListViewAC_Stmt->clear();
    ListViewConsolidated->clear();
    lblPayments->clear();
    m_statement.feeTotal = m_statement.fineTotal = m_statement.cancelledCount = m_statement.paidElsewhere = 0;
    m_statement.cancelledRcpts.clear();
    if (cboCashier->currentIndex() < 0) {
        ui::information(QStringLiteral("Please select the user."));
        return false;
    }
    const auto from = rt::parseDate(txtFromDate->text());
    const auto to = rt::parseDate(txtToDate->text());
    if (!from || !to) {
        ui::information(
            ui::namedRefusal(from ? txtToDate : txtFromDate, QStringLiteral("Invalid date entered.")));
        return false;
    }
    if (*from > *to) {
        ui::information(QStringLiteral("To date must be greater than From Date."));
        return false;
    }
    placeStatementLists(*from == *to);
    // An empty id stands for every cashier. It is kept in the member because cmdPrint_Click counts
    // the receipts for the same cashier afterwards.
    strCashierId = allCashiersChosen() ? QString() : Main::chosenUser(cboCashier);

    clsCheck check;
    const QString run = clsCheck::newStatementRun();
    // The screen stays responsive while the statement is read; Cancel stops it.
    ui::ProgressWindow progress(this, QStringLiteral("Reading the receipts..."),
                                QStringLiteral("dlgStatementProgress"));
    // The same callback serves both long steps, building the run and reading its lines, so the row
    // count and Cancel work through either.
    const auto tell = [&progress](qint64 rowsRead) { return progress.tell(rowsRead); };
    const QString built = check.setAcctStmt(run, strCashierId, txtFromDate->text(), txtToDate->text(),
                                            chkReg->isChecked(), chkTax->isChecked(), chkPmt->isChecked(),
                                            chkFit->isChecked(), chkLic->isChecked(), tell);
    // The run's rows go once the statement is read, whatever happens meanwhile.
    struct DropRun
    {
        clsCheck &check;
        const QString &run;
        ~DropRun()
        {
            try {
                check.DropTmpTable(run);
            } catch (...) {
                qv::logError(QStringLiteral("frmPrintAccStmt"), qv::describeCurrentException());
            }
        }
    } drop{check, run};
    // setAcctStmt reports failure through its text: whatever begins with "Error", in upper or
    // lower case, ends the statement here.
    if (built.left(5).compare(QStringLiteral("Error"), Qt::CaseInsensitive) == 0) {
        // A statement the user stopped needs no message.
        if (!progress.cancelled())
            ui::information(QStringLiteral("Following error occured ") + built);
        return false;
    }
    // Filled as a local and copied to m_statement only at the end, so a read that is stopped
    // midway never leaves half its lines there.
    AccountStatement::Statement statement;
    statement.cashierId = strCashierId;
    db::Recordset rows = check.getAcctStmt(run, txtFromDate->text());
    if (rows.isEmpty()) {
        if (txtFromDate->text() == txtToDate->text())
            ui::information(QStringLiteral("No Transaction as on ") + dayText(txtFromDate->text()) +
                            QStringLiteral(" of above selected Transaction Head."));
        else
            ui::information(QStringLiteral("No Transaction Between ") + dayText(txtFromDate->text()) +
                            QStringLiteral(" And ") + dayText(txtToDate->text()) +
                            QStringLiteral(" of above selected Transaction Head."));
        // The empty statement replaces the earlier one, so no lines or heads of a previous request
        // remain.
        m_statement = statement;
        return false;
    }
    if (!AccountStatement::readLines(statement, run, rows, tell))
        return false;
    progress.close();
    AccountStatement::readHeads(statement, run, allCashiersChosen());
    m_statement = statement;

    if (txtFromDate->text() == txtToDate->text() && !allCashiersChosen()) {
        for (const AccountStatement::Line &line : m_statement.lines) {
            // An empty row separates the numbered entries. Entry 1 needs none above it, and a line
            // without a number converts to 0 and so stays directly under the line before it.
            if (line.slno.toInt() > 1)
                ListViewAC_Stmt->addTopLevelItem(new QTreeWidgetItem(QStringList()));
            // A missing amount shows as blank rather than 0; others take their shortest form, so
            // 150.50 shows as 150.5.
            const auto number = [](const QVariant &v) {
                return v.isNull() ? QString()
                                  : QString::number(v.toDouble(), 'f', QLocale::FloatingPointShortest);
            };
            ListViewAC_Stmt->addTopLevelItem(
                new QTreeWidgetItem({line.slno, line.oname, line.regnno, line.transname, line.rcptno,
                                     number(line.fee), number(line.fine)}));
        }
    }
    Main::autoSizeColumns(ListViewAC_Stmt);
    for (const auto &line : m_statement.heads + AccountStatement::closingLines(m_statement))
        ListViewConsolidated->addTopLevelItem(new QTreeWidgetItem({line.text, line.amount, line.level}));
    Main::autoSizeColumns(ListViewConsolidated);
    lblPayments->setText(AccountStatement::paymentsLine(m_statement));
    return true;
}

// Cashier and dates are read from the controls at the moment of the call, while the name is the
// one cboCashier_Click last loaded. The values are matched by position, so their order must follow
// the fields of Heading.
AccountStatement::Heading frmPrintAccStmt::heading() const
{
    return {strOfficeHead, strCashierName, cboCashier->currentText(), txtFromDate->text(), txtToDate->text()};
}

void frmPrintAccStmt::cmdPrint_Click()
{
    bool built = false;
    {
        // The inner block ends the busy state before the refusals and the preview below, which
        // wait for the user.
        ui::BusyGuard busy(this);
        built = fillAcStmt();
    }
    if (!built)
        return;
    // The counter of a day still open may not be printed: a range reaching today needs it closed.
    const auto to = rt::parseDate(txtToDate->text());
    const auto today = rt::parseDate(Main::getServerDate());
    // With today at 15-Jun-2024, a range ending on the 14th prints without this check, while one
    // ending on the 15th needs CLOSE_CASH to be "Y". The statement for every cashier is not held
    // to it.
    if (!allCashiersChosen() && to && today && *to >= *today) {
        const db::Recordset user = clsCheckUser().checkUser(Main::chosenUser(cboCashier));
        if (!RegisterSql::hasRow(user) || user.text(QStringLiteral("CLOSE_CASH")) != QLatin1String("Y")) {
            // The refusal names the cashier whose counter is still open.
            ui::message(QStringLiteral("Account is not closed for user ") + cboCashier->currentText() +
                            QStringLiteral("...You cannot Print the Statement."),
                        ui::Icon::None);
            return;
        }
    }
    // By now the lists are already filled, so a selection of heads can be looked at on screen but
    // not printed.
    for (QCheckBox *box : {chkReg, chkTax, chkPmt, chkFit, chkLic})
        if (!box->isChecked()) {
            ui::information(QStringLiteral("For Printing you have to tick all the Transaction Head."));
            return;
        }
    if (chkAcStmt->isChecked()) {
        if (allCashiersChosen()) {
            ui::information(QStringLiteral("You can see only consolidated statement for all cashiers."));
            return;
        }
        ReportViewer::preview(
            AccountStatement::dailyReport(m_statement, heading()), this, {},
            statementIdentity(txtFromDate->text(), txtToDate->text(), cboCashier->currentText()));
    }
    // With neither statement box ticked, both blocks are passed over and the button only refreshes
    // the lists.
    if (chkTotAcStmt->isChecked()) {
        const QVariant fees =
            AccountStatement::feeReceiptCount(strCashierId, txtFromDate->text(), txtToDate->text());
        const AccountStatement::TaxReceiptCounts taxes =
            AccountStatement::taxReceiptCounts(strCashierId, txtFromDate->text(), txtToDate->text());
        ReportViewer::preview(
            AccountStatement::consolidatedReport(m_statement, heading(), fees, taxes.own, taxes.elsewhere),
            this, {}, statementIdentity(txtFromDate->text(), txtToDate->text(), cboCashier->currentText()));
    }
}

// Works from the controls alone, without fillAcStmt, so neither the transaction heads nor the
// closed-counter rule applies to it. An empty result from draftReport means there is nothing to
// preview, and the user is told so.
void frmPrintAccStmt::CmdDraftStatement_Click()
{
    const QString kindText = CboDraftStatement->currentText();
    const QString kind =
        kindText.startsWith(QStringLiteral("CHEQUE")) ? QStringLiteral("Q") : QStringLiteral("D");
    // The cashier now chosen, not the one of the last statement printed.
    const QString cashier = allCashiersChosen() ? QString() : Main::chosenUser(cboCashier);
    std::optional<report::Report> statement;
    {
        ui::BusyGuard busy(this);
        statement = AccountStatement::draftReport(kind, kindText, heading(), cashier);
    }
    if (!statement) {
        ui::information(QStringLiteral("No ") + kindText.left(7).trimmed() +
                        QStringLiteral(" were collected between ") + txtFromDate->text() +
                        QStringLiteral(" and ") + txtToDate->text());
        return;
    }
    ReportViewer::preview(
        *statement, this, {},
        statementIdentity(txtFromDate->text(), txtToDate->text(), cboCashier->currentText()));
}
