/*
 * Turns a receipt or registration number into a list of printable items and sends the chosen one
 * to the matching print routine. Leaving the number box, or opening the form with a number in
 * gstrPrintRcptNo, runs listPrintItems, and showItems fills the combo box and keeps the tax
 * receipt that came with the list. cmdPrint_Click reads the code and description back out of the
 * item's text, finds the vehicle through the fee or approval row, checks it, and prints. The list
 * and m_taxCardReceipt belong together: showItems sets both and clearScreen empties both.
 */
#include "printing/forms/frmPrintRC.h"
#include "common/PurposeCodes.h"
#include "platform/runtime/Separators.h"

#include "common/Main.h"
#include "common/ReceiptNumber.h"
#include "common/forms/FieldChecks.h"
#include "common/forms/KeyFilters.h"
#include "common/forms/ScreenUtilities.h"
#include "common/globals.h"
#include "printing/CertificateItems.h"
#include "printing/Certificates.h"
#include "printing/EndorsementSlips.h"
#include "printing/Slips.h"
#include "printing/TaxReceipt.h"
#include "register/clsRegistration.h"
#include "register/postreg/clsHypth.h"
#include "register/vehicle/TransactionAllowed.h"
#include "register/vehicle/clsCheck.h"

#include "platform/runtime/Dates.h"
#include "platform/ui/ColumnFit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using rt::kCrLf;

// The codes cmdPrint_Click prints without the transaction check and the audio-video fee check.
bool isParticulars(int code)
{
    return code == 53 || code == 73 || code == 93;
}

// "PAID FEE ..." of the fee line, the first line of a slip.
QString feeText(const db::Recordset &fee)
{
    // A fee paid at another office is quoted from the OFF_ columns, with that office's name;
    // otherwise the row's own amount, receipt number and date are used, as in "PAID FEE : Rs.200
    // VIDE CH.No 4711 DATED ...".
    if (fee.text(QStringLiteral("OTH_OFF")) == QLatin1String("Y"))
        return QStringLiteral("PAID FEE AT ") + fee.text(QStringLiteral("OFF_NAME")) +
               QStringLiteral(" OF Rs.") + fee.text(QStringLiteral("OFF_RCPT_AMT")) +
               QStringLiteral(" VIDE CH.No ") + fee.text(QStringLiteral("OFF_RCPT_NO")) +
               QStringLiteral(" DATED ") + rt::formatDate(fee.field(QStringLiteral("OFF_RCPT_DT")).toDate()) +
               QLatin1Char('.');
    return QStringLiteral("PAID FEE : Rs.") + fee.text(QStringLiteral("FEES")) +
           QStringLiteral(" VIDE CH.No ") + fee.text(QStringLiteral("RECP_NO")) + QStringLiteral(" DATED ") +
           rt::formatDate(fee.field(QStringLiteral("RECP_DT")).toDate()) + QLatin1Char('.');
}

} // namespace

frmPrintRC::frmPrintRC(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmPrintRC"));
    const QString caption =
        QStringLiteral("Print RC/Duplicate RC/Form-24/Tax Card/Slips For Various Transaction").toUpper();
    setWindowTitle(caption);
    auto *layout = new QVBoxLayout(this);
    lblHeading = new QLabel(caption, this);
    lblHeading->setObjectName(QStringLiteral("lblHeading"));
    QFont heading(QStringLiteral("Arial"), 14);
    heading.setBold(true);
    heading.setUnderline(true);
    lblHeading->setFont(heading);
    lblHeading->setAlignment(Qt::AlignCenter);
    layout->addWidget(lblHeading);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(Frame1);
    lblVehRcp = new QLabel(QStringLiteral("Receipt No:"), Frame1);
    lblVehRcp->setObjectName(QStringLiteral("lblVehRcp"));
    txtRegNo = new QLineEdit(Frame1);
    txtRegNo->setObjectName(QStringLiteral("txtRegNo"));
    txtRegNo->setMaxLength(17);
    txtRegNo->setToolTip(QStringLiteral("Registration number"));
    Label1 = new QLabel(QStringLiteral("Print"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    cboTransaction = new QComboBox(Frame1);
    cboTransaction->setObjectName(QStringLiteral("cboTransaction"));
    cboTransaction->setToolTip(QStringLiteral("Choose the ownership code."));
    cboTransaction->setMinimumContentsLength(60);
    cboTransaction->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ui::showCodesAtRight(cboTransaction);
    // Two copies unless changed. clearScreen hides the box but leaves its text, so a count typed
    // once holds for later slips on this form.
    txtNo = new QLineEdit(QStringLiteral("2"), Frame1);
    txtNo->setObjectName(QStringLiteral("txtNo"));
    txtNo->setMaxLength(1);
    txtNo->setAlignment(Qt::AlignCenter);
    txtNo->setToolTip(QStringLiteral("No of Slips to Print"));
    txtNo->setMaximumWidth(40);
    txtNo->hide();
    lblVehRcp->setBuddy(txtRegNo);
    txtNo->setAccessibleName(QStringLiteral("No of Slips"));
    grid->addWidget(lblVehRcp, 0, 0);
    grid->addWidget(txtRegNo, 0, 1);
    grid->addWidget(Label1, 1, 0);
    grid->addWidget(cboTransaction, 1, 1);
    grid->addWidget(txtNo, 1, 2);
    layout->addWidget(Frame1);

    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setToolTip(QStringLiteral("Click to print"));
    cmdExit = new QPushButton(QStringLiteral("&Exit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setToolTip(QStringLiteral("Click to exit"));
    ui::setCausesValidation(cmdExit, false);
    setCancelButton(cmdExit);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdExit);
    layout->addLayout(buttons);
    layout->addStretch();

    // A number typed replaces the one standing in the box.
    Main::selectTextOnEntry(txtRegNo);
    // A receipt number (another office's as it wrote it) or a vehicle's.
    ui::setTag(txtRegNo, ReceiptNumber::lookUpTag(QStringLiteral("Receipt No"), true));
    // Order matters: validateKey may change the key, the receipt filter then sees what is left if
    // it is a character and not a control key, and enterToTab has the last word.
    setKeyFilter(txtRegNo, [](int &key) {
        Main::validateKey(key);
        if (key >= ui::kKeySpace)
            Main::keyStoredReceipt(key);
        key = Main::enterToTab(key);
    });
    setKeyFilter(txtNo, [](int &key) {
        Main::keyNumeric(key, false);
        key = Main::enterToTab(key);
    });
    // The printout is of the receipt or the number the box names.
    const int printed = Main::addKeyBox(this, txtRegNo);
    setValidateHandler(txtRegNo, keyLookUp(printed, [this] {
                           listPrintItems(txtRegNo->text());
                           return true;
                       }));
    setValidateHandler(txtNo, [this] { return txtNo_Validate(); });
    // Connected before the first list is loaded below, so the copy count box follows the item
    // chosen then as well.
    on(cboTransaction, &QComboBox::currentIndexChanged, [this] { cboTransaction_Click(); });
    onClick(cmdPrint, [this] { cmdPrint_Click(); });
    onClick(cmdExit, [this] { close(); });

    Main::placeForm(this, false, true);
    txtRegNo->setText(gstrPrintRcptNo);
    // A receipt handed over (the one just approved) offers its printouts at
    // once, without the box having to be left first.
    if (!txtRegNo->text().trimmed().isEmpty()) {
        listPrintItems(txtRegNo->text());
        keyLoaded(printed);
    }
}

// The old items and slip text go first, so nothing of the previous number stands while the new one
// is looked up. Emptying a filled combo box also hides txtNo, through cboTransaction_Click.
void frmPrintRC::listPrintItems(const QString &number)
{
    cboTransaction->clear();
    clearSlipText();
    showItems(Print::listPrintItems(number.trimmed()));
}

void frmPrintRC::listReceiptItems(const QString &receipt)
{
    cboTransaction->clear();
    clearSlipText();
    showItems(Print::listReceiptItems(receipt.trimmed()));
}

void frmPrintRC::showItems(const Print::PrintItems &list)
{
    m_taxCardReceipt = list.taxCardReceipt;
    cboTransaction->addItems(list.items);
    for (const QString &message : list.messages)
        ui::information(message);
    // A filled list has to have a current item, since cmdPrint_Click refuses an index below 0.
    if (cboTransaction->count() > 0 && cboTransaction->currentIndex() < 0)
        cboTransaction->setCurrentIndex(0);
}

void frmPrintRC::cboTransaction_Click()
{
    txtNo->setVisible(cboTransaction->currentText().startsWith(QLatin1String("Slip")));
}

// toInt gives 0 for an empty box or a text that is no number, so both are refused by the same test
// as 0 itself; 1 to 4 pass, 5 does not.
bool frmPrintRC::txtNo_Validate()
{
    const int count = txtNo->text().trimmed().toInt();
    if (count < 1 || count > 4) {
        ui::information(QStringLiteral("No of Slip Printing should be between 1 and 4."));
        return false;
    }
    return true;
}

// strSlipText is left alone, so slipText() still answers with the last slip built until a new list
// is loaded.
void frmPrintRC::clearScreen()
{
    txtNo->hide();
    cboTransaction->clear();
    m_taxCardReceipt.clear();
    txtRegNo->clear();
    keyCleared();
    txtRegNo->setFocus();
}

void frmPrintRC::cmdPrint_Click()
{
    if (!actsOnShownKeys())
        return;
    if (cboTransaction->currentIndex() < 0) {
        ui::information(QStringLiteral("Please select at least one Transaction."));
        return;
    }
    if (txtNo->isVisible() && !txtNo_Validate()) {
        txtNo->setFocus();
        return;
    }
    const QString item = cboTransaction->currentText();
    const int code = Print::itemCode(item);
    const QString receipt = txtRegNo->text().trimmed();
    const int copies = txtNo->text().trimmed().toInt();

    // The fee row is looked up by receipt and code together. It names the vehicle, and for a slip
    // it also supplies the first line.
    const db::Recordset fee = clsHypth().getAccount(receipt, code, true, false);
    QString regnNo;
    if (!fee.eof()) {
        regnNo = fee.text(QStringLiteral("A_REG_NO"));
    } else if (code == kFeeless) {
        // Form-24 (and an approved certificate) of a number that needs no fee:
        // the number typed is the vehicle's, or the approval row names it.
        const db::Recordset approval = clsRegistration().getPendingTransaction(receipt, kFeeless);
        regnNo = approval.eof() ? receipt : approval.text(QStringLiteral("REGN_NO"));
    } else {
        // No fee row and a code that needs one: there is no vehicle to print for, so the screen is
        // emptied.
        clearScreen();
        return;
    }
    // Evaluated left to right: particulars skip both checks, and the audio-video fee is looked at
    // after the transaction check has passed. A refusal leaves the number and the list standing.
    if (!isParticulars(code) && (!Main::passOrTell(Main::chkTransactionAllowed(
                                     regnNo, clsCheck(), false, false, false, false, false, false, false)) ||
                                 !Main::passOrTell(Main::chkAudioVideoFee(regnNo, 0))))
        return;

    strAuthority = QStringLiteral("Registering Authority");
    // The item's text is tested before its code, so a slip with code 15 or 72 is still printed as
    // a slip.
    if (item.startsWith(QLatin1String("Slip"))) {
        strSlipText = Print::buildSlip(code, regnNo, receipt);
        // Each slip of a receipt under a name of its own: what it endorses.
        const QString endorses = Print::itemDescription(item);
        Print::printSlip(
            copies, feeText(fee).trimmed() + kCrLf + strSlipText.trimmed(), strAuthority,
            [&endorses](report::Report &slip) { slip.setTitle(QStringLiteral("Slip ") + endorses); },
            receipt);
    } else if (code == 15) {
        Print::printTempRC(regnNo, receipt);
    } else if (code == 72) {
        // The receipt the list found (another office's payment by its key
        // here; the item names it as that office wrote it).
        const qsizetype open = item.indexOf(QLatin1Char('('));
        const qsizetype close = item.lastIndexOf(QLatin1Char(')'));
        // Takes what stands between the first "(" and the last ")": in "Tax (123/A)" they are at 4
        // and 10, so mid(5, 5) gives "123/A". Without a proper pair the name is empty.
        const QString named = open >= 0 && close > open ? item.mid(open + 1, close - open - 1) : QString();
        // The key kept with the list wins; the bracketed name stands in when the list gave none.
        const QString taxRcpt = m_taxCardReceipt.isEmpty() ? named : m_taxCardReceipt;
        if (!PrintPmt::printTaxRcpt(
                taxRcpt, QStringLiteral("Duplicate(PAID FEE VIDE CH.No:") + receipt + QLatin1Char(')'), true))
            ui::information(QStringLiteral("Wrong Tax Receipt No ") + named);
    } else {
        Print::printRC(regnNo, receipt, code, Print::itemKind(item), Print::itemDescription(item));
    }
    // Reached from each print branch, also after a wrong tax receipt was reported; a number has to
    // be entered again for the next printout.
    clearScreen();
}
