/*
 * Looks up arrear receipts that are not cancelled, by registration number or receipt number, and
 * lists them in a flat table. The checked option decides which box is seen and which column the
 * query tests. The registration number is not read from its boxes when the search runs: leaving
 * the number box pads both parts and stores the joined text in m_regnNo, which showClicked() then
 * binds. The stored text must therefore be composed before a search by registration.
 */
#include "reports/forms/frmMISCRcptChk.h"

#include "common/Main.h"
#include "common/globals.h"

#include "platform/runtime/Dates.h"
#include "platform/ui/MessageBox.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The order is that of the header labels set in the constructor. showClicked() fills the cells by
// position, so a column added or moved here must be added or moved there too.
const char *const kColumns[] = {
    "arrear_regn_no", "arrear_dt", "arrear_rcpt_no", "remarks", "arrear_amount", "head", "frd", "tod",
    "ARREAR_USER_CD"};

// Blank-pads a series of one to five characters on the right, so "DL1C" becomes "DL1C" and two
// blanks. An empty series stays empty, and one of six or more characters passes unchanged.
QString padSeries(const QString &series)
{
    return series.size() >= 1 && series.size() <= 5 ? series.leftJustified(6, QLatin1Char(' ')) : series;
}

// Zero-pads one to three characters on the left: "7" becomes "0007". Empty text stays empty
// instead of turning into "0000".
QString padNumber(const QString &number)
{
    return number.size() >= 1 && number.size() <= 3 ? number.rightJustified(4, QLatin1Char('0')) : number;
}
} // namespace

// "DL1C" and "7" give "DL1C", two blanks and "0007", ten characters in all. An empty part adds
// nothing, so the result is then shorter than ten.
QString frmMISCRcptChk::composeRegnNo(const QString &series, const QString &number)
{
    return padSeries(series) + padNumber(number);
}

frmMISCRcptChk::frmMISCRcptChk(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmMISCRcptChk"));
    setWindowTitle(QStringLiteral("RECEIPT  CHECKING  FOR  MISC.  COLLECTION"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    setStyleSheet(QStringLiteral("QDialog { background-color: #6AA69A; }"));
    resize(466, 249);
    const QFont bold(QStringLiteral("MS Sans Serif"), 9, QFont::Bold);
    auto *layout = new QVBoxLayout(this);
    auto *options = new QHBoxLayout;
    optReg = new QRadioButton(QStringLiteral("Registration No."), this);
    optReg->setObjectName(QStringLiteral("optReg"));
    optRecpt = new QRadioButton(QStringLiteral("Receipt No."), this);
    optRecpt->setObjectName(QStringLiteral("optRecpt"));
    options->addWidget(optReg);
    options->addWidget(optRecpt);
    layout->addLayout(options);

    // The two frames share one place: only the chosen option's is seen.
    auto *frames = new QStackedWidget(this);
    frameRegNo = new QGroupBox(QStringLiteral("ENTER  REGN.  NO.  ::"), frames);
    frameRegNo->setObjectName(QStringLiteral("frameRegNo"));
    frameRegNo->setStyleSheet(QStringLiteral("QGroupBox::title { color: #FFFF80; }"));
    auto *regRow = new QHBoxLayout(frameRegNo);
    txtregs = new QLineEdit(frameRegNo);
    txtregs->setObjectName(QStringLiteral("txtregs"));
    txtNo = new QLineEdit(frameRegNo);
    txtNo->setObjectName(QStringLiteral("txtNo"));
    for (QLineEdit *box : {txtregs, txtNo}) {
        box->setFont(bold);
        box->setStyleSheet(QStringLiteral("background-color: #C0FFFF"));
        regRow->addWidget(box);
    }
    frameRcpt = new QGroupBox(QStringLiteral("Enter Receipt No."), frames);
    frameRcpt->setObjectName(QStringLiteral("frameRcpt"));
    auto *rcptRow = new QHBoxLayout(frameRcpt);
    txtRecptNo = new QLineEdit(frameRcpt);
    txtRecptNo->setObjectName(QStringLiteral("txtRecptNo"));
    rcptRow->addWidget(txtRecptNo);
    frames->addWidget(frameRegNo);
    frames->addWidget(frameRcpt);
    auto *middle = new QHBoxLayout;
    middle->addWidget(frames);
    cmdShow = new QPushButton(QStringLiteral("&SHOW"), this);
    cmdShow->setObjectName(QStringLiteral("cmdShow"));
    cmdShow->setStyleSheet(QStringLiteral("background-color: #00C0C0"));
    cmdExit = new QPushButton(QStringLiteral("E&XIT"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setStyleSheet(QStringLiteral("background-color: #FFC0C0"));
    middle->addWidget(cmdShow);
    middle->addWidget(cmdExit);
    layout->addLayout(middle);
    for (QWidget *control :
         std::initializer_list<QWidget *>{optReg, optRecpt, frameRegNo, frameRcpt, cmdShow, cmdExit})
        control->setFont(bold);
    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setHeaderLabels(
        {QStringLiteral("REGN.NO."), QStringLiteral("ARR_DATE"), QStringLiteral("RCPT_NO"),
         QStringLiteral("REMARKS"), QStringLiteral("TOTAL_AMT"), QStringLiteral("HEAD"),
         QStringLiteral("FROM_DT"), QStringLiteral("TO_DATE"), QStringLiteral("Cashier Code")});
    layout->addWidget(ListView1);
    setTabOrder(txtregs, txtNo);
    setTabOrder(txtNo, cmdShow);
    setTabOrder(cmdShow, cmdExit);
    // The stack shows its first page, frameRegNo, from the start, so this option has to be the one
    // checked first for the two to agree.
    optReg->setChecked(true);

    // clicked comes from the operator's action and not from setChecked(), so checking the option
    // above moves neither the page nor the focus.
    on(optReg, &QRadioButton::clicked, [this, frames] {
        frames->setCurrentWidget(frameRegNo);
        txtregs->setFocus();
    });
    on(optRecpt, &QRadioButton::clicked, [this, frames] {
        frames->setCurrentWidget(frameRcpt);
        txtRecptNo->setFocus();
    });
    // Lower-case letters are changed as they are typed: 'a' is 97 and 'A' is 65, hence the 32.
    // Other keys pass unchanged.
    setKeyFilter(txtregs, [](int &key) {
        if (key >= 'a' && key <= 'z')
            key -= 32;
    });
    // Once the typed number changes, the listed receipts no longer belong to it, so the list is
    // emptied.
    on(txtregs, &QLineEdit::textChanged, [this] { ListView1->clear(); });
    on(txtNo, &QLineEdit::textChanged, [this] { ListView1->clear(); });
    setLostFocusHandler(txtNo, [this] { composeNumber(); });
    // Needed for eventFilter() below to see the focus arriving in this box.
    txtRecptNo->installEventFilter(this);
    onClick(cmdShow, [this] { showClicked(); });
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
    setCancelButton(cmdExit);
    txtregs->setFocus();
}

// The event is passed on in both cases, so the box still handles its own focus change.
bool frmMISCRcptChk::eventFilter(QObject *watched, QEvent *event)
{
    // Entering the receipt box selects what it holds, from its first
    // character over the length of the trimmed number (once the box has the
    // focus: a click would place the caret first).
    if (watched == txtRecptNo && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtRecptNo,
                           [this] { txtRecptNo->setSelection(0, int(txtRecptNo->text().trimmed().size())); });
    return ui::Form::eventFilter(watched, event);
}

// Runs when the number box loses the focus. Both boxes are rewritten in padded form and then
// joined. Running it again on padded parts changes nothing, because six and four characters are
// left as they are.
void frmMISCRcptChk::composeNumber()
{
    // setText() below would otherwise emit textChanged, and merely leaving the number box would
    // then empty the list of receipts.
    const QSignalBlocker series(txtregs);
    const QSignalBlocker number(txtNo);
    txtNo->setText(padNumber(txtNo->text()));
    txtregs->setText(padSeries(txtregs->text()));
    m_regnNo = txtregs->text() + txtNo->text();
}

// Builds a query with one bound value, chosen by the checked option, and replaces the list only
// once at least one receipt has been found.
void frmMISCRcptChk::showClicked()
{
    const bool byRegn = optReg->isChecked();
    QString sql = QStringLiteral("SELECT * FROM ZEB_ARREAR_TAX_COLLECTION WHERE ");
    QString value;
    if (byRegn) {
        // The number composed when the number box was last left: a series
        // changed afterwards counts once the number box is left again.
        sql += QStringLiteral("arrear_regn_no = ?");
        value = m_regnNo;
    } else {
        sql += QStringLiteral("arrear_rcpt_no = ?");
        value = txtRecptNo->text().trimmed();
    }
    // The condition on cancel is added to both searches, so a receipt with any value in that
    // column counts as not found.
    db::Recordset rs = gCnn.query(sql + QStringLiteral(" AND cancel IS NULL"), {value});
    // Nothing found keeps the list of the earlier search (a change of the
    // number boxes clears it), under the message that this one found nothing.
    if (rs.eof()) {
        ui::information(byRegn ? QStringLiteral("REGN.NO. does not exist ...")
                               : QStringLiteral("RECEIPT NO. does not exist ..."));
        return;
    }
    ListView1->clear();
    for (; !rs.eof(); rs.moveNext()) {
        QStringList cells;
        for (const char *column : kColumns) {
            // The dates as every screen shows them.
            const db::Field field = rs.field(QLatin1String(column));
            // arrear_dt is recognised by its ending, frd and tod by their full names. A date
            // column without a valid date falls back to the field's own text.
            const bool date = QByteArray(column).endsWith("_dt") || qstrcmp(column, "frd") == 0 ||
                              qstrcmp(column, "tod") == 0;
            cells << (date && field.toDate().isValid() ? rt::formatDate(field.toDate()) : field.toString());
        }
        // Constructing the item with the tree as parent appends it and hands it over to the tree.
        new QTreeWidgetItem(ListView1, cells);
    }
}
