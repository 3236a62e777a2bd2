// The registered-vehicle fee screen: controls, clearing and the vehicle look-up.
#include "fees/forms/frmFee2.h"
#include "common/CodeRules.h"

#include "common/CodedItems.h"
#include "common/Main.h"
#include "common/forms/FieldChecks.h"
#include "common/forms/KeyFilters.h"
#include "common/forms/ScreenUtilities.h"
#include "common/globals.h"
#include "fitness/forms/FitnessLists.h"
#include "postreg/forms/PostregControls.h"
#include "register/fees/FitnessFees.h"
#include "register/forms/MasterLists.h"
#include "register/postreg/clsHypth.h"
#include "register/vehicle/TransactionAllowed.h"

#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/ColumnFit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <tuple>

using namespace PostregControls;

namespace {
// Builds the fee screen for registered vehicles and loads a vehicle into it by number. The
// constructor creates and connects the controls, fills the fixed lists and clears the form;
// leaving the number box then runs lookUpVehicle, which clears again, reads the owner or temporary
// record and sets the class. Setting the class triggers classChosen, which refills the category
// list and, through fill_combofee, the fee lines. Because of that chain, the surrendered flag and
// the enabled fee frame must be in place before the class is set, and the category only after it.
const char *const kOrdinals[] = {"1st", "2nd", "3rd", "4th", "5th"};

// Amounts stand to the right, each box wide enough for its longest figure.
void fitAmountBoxes(std::initializer_list<QLineEdit *> boxes, int digits)
{
    // A digits figure sets the width of the box, not how much may be typed into it.
    for (QLineEdit *box : boxes) {
        box->setAlignment(Qt::AlignRight);
        ui::fitToLength(box, digits);
    }
}
// Lays captioned fields out two to a row, in the order given.
void placePairs(QGridLayout *grid, QWidget *parent,
                std::initializer_list<std::pair<const char *, QWidget *>> fields)
{
    // Caption and field take two columns, so the third field (place 2) goes to row 1, columns 0
    // and 1, and the fourth (place 3) to row 1, columns 2 and 3. Only the field columns stretch.
    int place = 0;
    for (const auto &[caption, field] : fields) {
        grid->addWidget(new QLabel(QLatin1String(caption), parent), place / 2, (place % 2) * 2);
        grid->addWidget(field, place / 2, (place % 2) * 2 + 1);
        ++place;
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
}
} // namespace

// The controls come first because the lists are filled into them, and clearFeeForm comes after the
// filling because it chooses the first payment mode and takes the class back to none.
frmFee2::frmFee2(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmFee2"));
    setWindowTitle(QStringLiteral("Fee Collection"));
    buildControls();

    db::Recordset rsWork;
    Main::fillBank(rsWork, CboBank, objReg);
    Main::fillVehClass(rsWork, cboVhClass, objReg, QStringLiteral("ALL"));
    cboPaymentMode->clear();
    cboPaymentMode->addItems(
        {QStringLiteral("C: Cash"), QStringLiteral("D: Draft"), QStringLiteral("Q: Cheque")});
    clearFeeForm();
    Main::placeForm(this, false, true);
}

// Creates the controls from top to bottom, then connects them. The lists are still empty at that
// point; the constructor fills them, so signals sent by the filling already reach the handlers.
void frmFee2::buildControls()
{
    auto *layout = new QVBoxLayout(this);
    auto *Label14 = new QLabel(QStringLiteral("Fee Collection Form for Registered Vehicle"), this);
    Label14->setObjectName(QStringLiteral("Label14"));
    layout->addWidget(Label14);

    auto *numberRow = new QHBoxLayout;
    txtVehNo = textBox(this, "txtVehNo", 6, QStringLiteral("Vehicle No Prefix;X;N"));
    txtVehNONum = textBox(this, "txtVehNONum", 4, QStringLiteral("Vehicle No Series;N;N"));
    auto *Label1 = new QLabel(QStringLiteral("Enter Vehicle No:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    ui::fitToLength(txtVehNo);
    ui::fitToLength(txtVehNONum);
    numberRow->addWidget(Label1);
    numberRow->addWidget(txtVehNo);
    numberRow->addWidget(txtVehNONum);
    numberRow->addStretch();
    layout->addLayout(numberRow);

    // Two particulars to a row: the fee lines below keep the screen's height.
    auto *Frame1 = new QGroupBox(QStringLiteral("Vehicle Details"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *particulars = new QGridLayout(Frame1);
    cboVhClass = listBox(Frame1, "cboVhClass", QStringLiteral("Vehicle Class;X;N"));
    txtOName = textBox(Frame1, "txtOName", 35, QStringLiteral("Owner Name;CB;N"));
    chkOthState = new QCheckBox(Frame1);
    chkOthState->setObjectName(QStringLiteral("chkOthState"));
    cboCatg = listBox(Frame1, "cboCatg", QStringLiteral("Fitness Category;C;N"));
    txtRegnDt = textBox(Frame1, "txtRegnDt", 11, QStringLiteral("Registration Date;D;N;;D"));
    chkHypothecated = new QCheckBox(Frame1);
    chkHypothecated->setObjectName(QStringLiteral("chkHypothecated"));
    txtFitnessValidity =
        textBox(Frame1, "txtFitnessValidity", 11, QStringLiteral("Fitness Validity Date;D;N;;D"));
    // The classes carry their code far to the right: the list shows the
    // class's name and leaves the owner's name its room.
    cboVhClass->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboVhClass->setMinimumContentsLength(24);
    ui::fitToLength(txtOName, 26);
    placePairs(particulars, Frame1,
               {{"Vehicle Class:", cboVhClass},
                {"Owner Name:", txtOName},
                {"Other State Vehicle:", chkOthState},
                {"Vehicle Category:", cboCatg},
                {"Regn. Date:", txtRegnDt},
                {"Vehicle is Hypothecated:", chkHypothecated},
                {"Fitness Validity:", txtFitnessValidity}});
    layout->addWidget(Frame1);

    Frame2 = new QGroupBox(QStringLiteral("Fee Details"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto *grid = new QGridLayout(Frame2);
    // Row 0 holds the headings, rows 1 to kLines the fee lines, and the two rows after them the
    // dates on the left and the service fee and grand total on the right.
    int column = 0;
    for (const char *head : {"Description:", "", "", "Amount:", "Fine:", "Total:"})
        grid->addWidget(new QLabel(QLatin1String(head), Frame2), 0, column++);
    // The line number i ties the arrays together: index i of each array belongs to grid row i + 1.
    // kOrdinals has five entries, so kLines may not go beyond 5 without adding to it.
    for (int i = 0; i < kLines; ++i) {
        cboFee1[size_t(i)] = listBox(Frame2, "cboFee1", QStringLiteral("Fee Description;X;Y"));
        ui::showCodesAtRight(cboFee1[size_t(i)]);
        txtPeriod[size_t(i)] = textBox(Frame2, "txtPeriod", 2);
        // The period starts out locked; it is not a box the cashier fills on a line without a fee.
        ui::setLocked(txtPeriod[size_t(i)], true);
        lblPeriod[size_t(i)] = new QLabel(QStringLiteral("Month"), Frame2);
        lblPeriod[size_t(i)]->setObjectName(QStringLiteral("lblPeriod"));
        txtFeeAmt1[size_t(i)] =
            textBox(Frame2, "txtFeeAmt1", 6, QLatin1String(kOrdinals[i]) + QStringLiteral(" Fee Amount;N;Y"));
        txtFine1[size_t(i)] =
            textBox(Frame2, "txtFine1", 6, QLatin1String(kOrdinals[i]) + QStringLiteral(" Fine Amount;N;Y"));
        txtTot1[size_t(i)] = textBox(Frame2, "txtTot1");
        txtTot1[size_t(i)]->setReadOnly(true);
        fitAmountBoxes({txtFeeAmt1[size_t(i)], txtFine1[size_t(i)]}, 6);
        Main::markMoneyBox(txtFeeAmt1[size_t(i)]);
        Main::markMoneyBox(txtFine1[size_t(i)]);
        // Fee and fine have six digits each, so a line comes to at most 999999 + 999999 = 1999998,
        // which needs seven.
        fitAmountBoxes({txtTot1[size_t(i)]}, 7);
        grid->addWidget(cboFee1[size_t(i)], i + 1, 0);
        grid->addWidget(txtPeriod[size_t(i)], i + 1, 1);
        grid->addWidget(lblPeriod[size_t(i)], i + 1, 2);
        grid->addWidget(txtFeeAmt1[size_t(i)], i + 1, 3);
        grid->addWidget(txtFine1[size_t(i)], i + 1, 4);
        grid->addWidget(txtTot1[size_t(i)], i + 1, 5);
    }
    lblSaleDt = new QLabel(QStringLiteral("Sale/Auction Date:"), Frame2);
    txtSaleDt = textBox(Frame2, "txtSaleDt", 11, QStringLiteral("Sale/Auction Date;D;N;;D"));
    lblEntryDt = new QLabel(QStringLiteral("Entry Date:"), Frame2);
    txtEntryDt = textBox(Frame2, "txtEntryDt", 11, QStringLiteral("Entry Date;D;N;;D"));
    // A date shows whole, wider than the narrow columns of the lines above it.
    for (QLineEdit *date : {txtSaleDt, txtEntryDt})
        ui::fitToLength(date);
    txtServiceFee = textBox(Frame2, "txtServiceFee");
    txtGrTot = textBox(Frame2, "txtGrTot");
    txtServiceFee->setReadOnly(true);
    txtGrTot->setReadOnly(true);
    fitAmountBoxes({txtServiceFee}, 6);
    // Five lines of 1999998 make 9999990, and a six-digit service fee can carry that past seven
    // digits, hence eight.
    fitAmountBoxes({txtGrTot}, 8);
    // The dates a line asks for stand under the descriptions: shown, they
    // leave the columns of the amounts where they are.
    for (const auto &[row, caption, date] :
         {std::tuple<int, QLabel *, QLineEdit *>{kLines + 1, lblSaleDt, txtSaleDt},
          {kLines + 2, lblEntryDt, txtEntryDt}}) {
        auto *line = new QHBoxLayout;
        line->addWidget(caption);
        line->addWidget(date);
        line->addStretch();
        grid->addLayout(line, row, 0);
    }
    grid->addWidget(new QLabel(QStringLiteral("Service Fee:"), Frame2), kLines + 1, 4);
    grid->addWidget(txtServiceFee, kLines + 1, 5);
    grid->addWidget(new QLabel(QStringLiteral("Grand Total:"), Frame2), kLines + 2, 4);
    grid->addWidget(txtGrTot, kLines + 2, 5);
    // Caption and box are hidden together, so no caption stands alone while its date is not
    // wanted.
    for (QWidget *w : {static_cast<QWidget *>(lblSaleDt), static_cast<QWidget *>(txtSaleDt),
                       static_cast<QWidget *>(lblEntryDt), static_cast<QWidget *>(txtEntryDt)})
        w->setVisible(false);
    layout->addWidget(Frame2);

    // The payment and, beside it, the instrument: a draft or cheque adds no
    // height, so the screen keeps to the monitor whatever the payment.
    auto *paymentRow = new QHBoxLayout;
    auto *payment = new QFormLayout;
    cboPaymentMode = listBox(this, "cboPaymentMode", QStringLiteral("Payment Mode;C;N"));
    txtCRRNo = textBox(this, "txtCRRNo", 35, QStringLiteral("CRR No/Remarks;XC;Y"));
    payment->addRow(QStringLiteral("Payment Mode:"), cboPaymentMode);
    payment->addRow(QStringLiteral("CRR No / Remarks / File No, if any:"), txtCRRNo);
    paymentRow->addLayout(payment, 1);
    fmDrafts = new QGroupBox(QStringLiteral("Draft / Cheque/Challan details:"), this);
    fmDrafts->setObjectName(QStringLiteral("fmDrafts"));
    auto *instrument = new QGridLayout(fmDrafts);
    txtDraftNo = textBox(fmDrafts, "txtDraftNo", 10, QStringLiteral("Draft No;N;N"));
    CboBank = listBox(fmDrafts, "CboBank", QStringLiteral("Bank Name;C;N"));
    txtBranchName = textBox(fmDrafts, "txtBranchName", 30, QStringLiteral("Branch Name;S;N"));
    txtDraftDate = textBox(fmDrafts, "txtDraftDate", 11, QStringLiteral("Draft Date;D;N"));
    txtDraftAmt = textBox(fmDrafts, "txtDraftAmt", 6, QStringLiteral("Draft Amount;N;N"));
    Main::markMoneyBox(txtDraftAmt);
    for (QLineEdit *box : {txtDraftNo, txtDraftDate, txtDraftAmt})
        ui::fitToLength(box);
    ui::fitToLength(txtBranchName, 20);
    placePairs(instrument, fmDrafts,
               {{"Number", txtDraftNo},
                {"Bank Name", CboBank},
                {"Branch Name", txtBranchName},
                {"Dated", txtDraftDate},
                {"Amount", txtDraftAmt}});
    // Its place is kept while cash is chosen: a draft leaves the screen's width as it is.
    QSizePolicy keep = fmDrafts->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    fmDrafts->setSizePolicy(keep);
    paymentRow->addWidget(fmDrafts, 1);
    layout->addLayout(paymentRow);
    layout->addStretch();

    auto *buttons = new QHBoxLayout;
    cmdSave = button(this, "cmdSave", QStringLiteral("&Save"));
    cmdExit = button(this, "cmdExit", QStringLiteral("E&xit"));
    cmdClear = button(this, "cmdClear", QStringLiteral("&Clear"));
    // Exit and Clear must work while the box being left holds a wrong entry; with validation on,
    // its check would keep the cashier there.
    ui::setCausesValidation(cmdExit, false);
    ui::setCausesValidation(cmdClear, false);
    setCancelButton(cmdExit);
    // The number names the vehicle: typing it is no entry Esc should ask
    // about, and the save acts only on the vehicle it names.
    Main::addVehicleKeys(this, txtVehNo, txtVehNONum);
    lblPmtNo = new QLabel(QStringLiteral("Last Receipt Printed:"), this);
    lblPmtNo->setObjectName(QStringLiteral("lblPmtNo"));
    lblPmtNo->setVisible(false);
    buttons->addWidget(lblPmtNo);
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClear);
    buttons->addWidget(cmdExit);
    layout->addLayout(buttons);

    // Returning false is how a check refuses to let the focus leave; the message has to come from
    // the handler itself.
    setValidateHandler(txtVehNo, [this] {
        if (!txtVehNo->text().trimmed().isEmpty())
            return true;
        ui::message(QStringLiteral("Blank Vehicle No is not allowed."), ui::Icon::None);
        return false;
    });
    setValidateHandler(txtVehNONum, [this] {
        // Passing through the number of the vehicle on the screen keeps the
        // fees chosen for it; another number replaces them only when the
        // cashier agrees to lose them.
        if (Main::keepsVehicleInHand(this, txtVehNo, txtVehNONum, loadedKey()))
            return true;
        // The number is recorded as loaded only after a full look-up. lookUpVehicle clears the old
        // key through clearFeeForm, so after a refusal the same number is looked up again instead
        // of being taken for the vehicle in hand.
        const bool found = lookUpVehicle();
        if (found)
            keyLoaded();
        return found;
    });
    // This also fires when lookUpVehicle sets the class from the record, and that is how the fee
    // and category lists get filled for a vehicle.
    on(cboVhClass, &QComboBox::currentIndexChanged, [this] { classChosen(); });
    // The line number is captured by value, so each handler keeps its own i after the loop has
    // ended.
    for (int i = 0; i < kLines; ++i) {
        on(cboFee1[size_t(i)], &QComboBox::currentIndexChanged, [this, i] { feeChosen(i); });
        setValidateHandler(cboFee1[size_t(i)], [this, i] { return feeLeft(i); });
        setValidateHandler(txtFeeAmt1[size_t(i)], [this, i] { return amountLeft(i, txtFeeAmt1[size_t(i)]); });
        setValidateHandler(txtFine1[size_t(i)], [this, i] { return amountLeft(i, txtFine1[size_t(i)]); });
        setValidateHandler(txtPeriod[size_t(i)], [this, i] { return periodLeft(i); });
    }
    setValidateHandler(txtSaleDt, [this] { return saleDateLeft(); });
    setValidateHandler(txtEntryDt, [this] { return entryDateLeft(); });
    // A fine without a fee head sends the cashier back to the line's list.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        for (int i = 0; i < kLines; ++i)
            if (now == txtFine1[size_t(i)] && cboFee1[size_t(i)]->currentIndex() < 0)
                QMetaObject::invokeMethod(
                    this, [list = cboFee1[size_t(i)]] { list->setFocus(); }, Qt::QueuedConnection);
    });
    // A shown head of -1 stands for no head yet, the same value an empty list has as its index.
    for (int i = 0; i < kLines; ++i) {
        const auto n = size_t(i);
        m_lineValues[n] = ui::ShownValues{txtPeriod[n], txtFeeAmt1[n], txtFine1[n]};
        m_shownHead[n] = -1;
    }
    m_instrument = ui::ShownValues{txtDraftNo, txtDraftDate, CboBank, txtBranchName, txtDraftAmt};
    on(cboPaymentMode, &QComboBox::currentIndexChanged, [this] { paymentChosen(); });
    onClick(cmdSave, [this] { saveClicked(); });
    onClick(cmdClear, [this] { clearClicked(); });
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
}

void frmFee2::keyPress(int &keyAscii)
{
    Main::validateKey(keyAscii);
}

void frmFee2::keyUp(int key, Qt::KeyboardModifiers)
{
    Main::handleFunctionKey(this, key);
}

// Brings the screen back to its state without a vehicle, with fee frame and Save disabled until a
// look-up finds one. strVehNo is not reset in this method: lookUpVehicle sets it just before
// calling and goes on using it.
void frmFee2::clearFeeForm()
{
    keyCleared();
    Main::clearControls(this);
    // An index that is already -1 sends no signal, so each line is emptied and redrawn by direct
    // calls and does not depend on the list's handler.
    for (int i = 0; i < kLines; ++i) {
        cboFee1[size_t(i)]->setCurrentIndex(-1);
        setLineEmpty(i);
        lineShown(i);
    }
    strHypoCode.clear();
    strBodyType.clear();
    txtGrTot->setText(QStringLiteral("00"));
    txtServiceFee->setText(QStringLiteral("00"));
    // If cash is already chosen, setting index 0 changes nothing and sends no signal; the direct
    // call makes the instrument box follow in that case too.
    cboPaymentMode->setCurrentIndex(0);
    paymentChosen();
    {
        const QSignalBlocker quiet(cboVhClass);
        cboVhClass->setCurrentIndex(-1);
    }
    // The class comes from the vehicle's record, not from the cashier. The lock does not stop
    // lookUpVehicle from setting it in code.
    ui::setLocked(cboVhClass, true);
    for (QWidget *w : {static_cast<QWidget *>(cboCatg), static_cast<QWidget *>(txtOName),
                       static_cast<QWidget *>(txtRegnDt), static_cast<QWidget *>(txtFitnessValidity),
                       static_cast<QWidget *>(chkHypothecated), static_cast<QWidget *>(chkOthState)})
        w->setEnabled(false);
    chkHypothecated->setChecked(false);
    chkOthState->setChecked(false);
    // Zero means no class, and fill_combofee returns at once on it.
    intVhClass = 0;
    blnSurrendered = false;
    blnFineExempt = false;
    m_waitingTransfer.reset();
    blnAudioFitted = false;
    blnVideoFitted = false;
    strFeeFromDt.fill(QString());
    strFeeUptoDt.fill(QString());
    Frame2->setEnabled(false);
    cmdSave->setEnabled(false);
}

// Returns true only for a vehicle that can be charged here. A refusal returns false, and the
// number box's handler then does not mark the vehicle as loaded.
bool frmFee2::lookUpVehicle()
{
    // Blank, zero and text without a leading number all give 0 and are refused before the form is
    // cleared.
    if (rt::val(txtVehNONum->text()) == 0) {
        ui::message(QStringLiteral("Wrong Vehicle No."), ui::Icon::None);
        return false;
    }
    // The number is built from the boxes, and their texts are set aside, before the clearing
    // empties them; both are put back afterwards so the cashier still sees what was typed.
    strVehNo = Main::makeRegnNoFromBox(txtVehNo->text(), txtVehNONum);
    const QString series = txtVehNo->text();
    const QString number = txtVehNONum->text();
    clearFeeForm();
    txtVehNo->setText(series);
    txtVehNONum->setText(number);

    const QString regnNo = strVehNo.trimmed();
    // The owner record goes first and the temporary record is read only when there is none.
    // blnInOwner remembers which one rsWork holds, because the two name several columns
    // differently.
    db::Recordset rsWork = objReg.getAllOwnerDetails(regnNo, QString(), false);
    blnInOwner = rsWork.isOpen() && !rsWork.eof();
    if (!blnInOwner)
        rsWork = objReg.getTempOwnerFeeDetails(regnNo, QString());
    const bool found = rsWork.isOpen() && !rsWork.eof();
    // The body type decides one fee only (the renewal of a temporary
    // registration, see feeChosen); every vehicle is served here.
    strBodyType = found && rsWork.fieldNames().contains(QStringLiteral("BODY_TP"), Qt::CaseInsensitive)
                      ? rsWork.text(QStringLiteral("BODY_TP")).trimmed()
                      : QString();
    if (!found) {
        // A vehicle that left with its NOC is told so, not as a wrong number.
        const QString left = Main::leftWithNocRefusal(regnNo);
        ui::information(left.isEmpty() ? QStringLiteral("Registration No does not exist, Please check!!")
                                       : left);
        return false;
    }
    // The frame must be enabled before the class is set. In Qt a list inside a disabled frame
    // reports itself disabled, and fill_combofee adds heads only to lists that report enabled.
    Frame2->setEnabled(true);
    cmdSave->setEnabled(true);
    // A surrendered certificate is released against its fee, taken here: the
    // vehicle is served for that fee alone (the lines offer nothing else).
    blnSurrendered = blnInOwner && objCheck.chkRCSurrendered(strVehNo);
    if (!Main::passOrTell(Main::chkTransactionAllowed(strVehNo, objCheck, false, true, false, false,
                                                      !blnSurrendered, true, false)))
        return false;
    // An expired insurance is told, and the vehicle is still served.
    Main::passOrTell(Main::chkTransactionAllowed(strVehNo, objCheck, false, false, false, true,
                                                 !blnSurrendered, true, false));
    if (blnSurrendered)
        ui::information(QStringLiteral("The certificate of vehicle ") + regnNo +
                        QStringLiteral(" is surrendered: only the fee of its release (Release of RC) is "
                                       "taken."));

    blnFineExempt = false;
    if (blnInOwner) {
        if (!rsWork.text(QStringLiteral("O_NAME")).isEmpty())
            txtOName->setText(rsWork.text(QStringLiteral("O_NAME")));
        // An exempt owner code is looked for in the owner record only; a vehicle from the
        // temporary record keeps the false set above.
        if (CodeRules::kFineExemptOwner.names(rsWork.field(QStringLiteral("OWNER_CD")).toLongLong())) {
            blnFineExempt = true;
            ui::information(QStringLiteral("State Government Vehicle."));
        }
        m_waitingTransfer = TransferSaleDate::waiting(regnNo);
    } else if (!rsWork.text(QStringLiteral("APPL_NAME")).isEmpty()) {
        txtOName->setText(rsWork.text(QStringLiteral("APPL_NAME")));
    }
    if (!rsWork.text(QStringLiteral("VH_CLASS")).isEmpty()) {
        // Taken straight from the record, so the class number is known even if the list has no
        // item for it. In that case the list stays at -1 and the check for missing fields below
        // reports it.
        intVhClass = rsWork.field(QStringLiteral("VH_CLASS")).toInt();
        for (int i = 0; i < cboVhClass->count(); ++i) {
            if (purposeOf(cboVhClass->itemText(i)) == intVhClass) {
                // This sends the change signal, so classChosen runs here, fills the fee and
                // category lists and leaves the category unchosen.
                cboVhClass->setCurrentIndex(i);
                break;
            }
        }
    }
    const QString category = rsWork.text(QStringLiteral("VCH_CATG"));
    // This has to follow the choice of class, which refills the list and resets it to -1. A
    // category the list does not hold gives -1 again and is reported as missing below.
    if (!category.isEmpty())
        cboCatg->setCurrentIndex(cboCatg->findText(category, Qt::MatchExactly));
    const QDate regnDt = rsWork.field(QStringLiteral("REGN_DT")).toDate();
    if (regnDt.isValid())
        txtRegnDt->setText(rt::formatDate(regnDt));
    // The same facts stand under other column names in the two records, so the name is picked by
    // blnInOwner here and for the fitness date.
    strHypoCode =
        rsWork.text(blnInOwner ? QStringLiteral("HYPO_CD") : QStringLiteral("HYPOTHECATED")).toUpper();
    const QDate fitDt =
        rsWork.field(blnInOwner ? QStringLiteral("FIT_DT") : QStringLiteral("FIT_VAL")).toDate();
    txtFitnessValidity->setText(fitDt.isValid() ? rt::formatDate(fitDt) : QString());
    if (blnInOwner) {
        chkOthState->setChecked(rsWork.text(QStringLiteral("REGN_TYPE")) == QLatin1String("O"));
        blnAudioFitted = rsWork.text(QStringLiteral("AUDIO_FITTED")) == QLatin1String("Y");
        blnVideoFitted = rsWork.text(QStringLiteral("VIDEO_FITTED")) == QLatin1String("Y");
    } else {
        chkOthState->setChecked(rsWork.text(QStringLiteral("OTHER_STATE_VCH")) == QLatin1String("Y"));
    }
    // The code is in upper case by now, so a small y counts as well. Anything else, an empty
    // column included, becomes N, which leaves just two values for later use.
    if (strHypoCode != QLatin1String("Y"))
        strHypoCode = QStringLiteral("N");
    chkHypothecated->setChecked(strHypoCode == QLatin1String("Y"));
    fill_combofee();
    const db::Recordset financers = clsHypth().getFinancer(strVehNo, QString());
    // A query that did not open counts as no financer.
    intHypthCount = financers.isOpen() ? financers.recordCount() : 0;

    // The gaps are collected first and told in one message, so the cashier sees the whole list at
    // once. For example, a record without category and registration date gives two entries.
    QString missing;
    if (cboVhClass->currentIndex() < 0)
        missing += QStringLiteral("- Vehicle Class\n");
    if (cboCatg->currentIndex() < 0)
        missing += QStringLiteral("- Vehicle Category\n");
    if (!rt::isDate(txtRegnDt->text()))
        missing += QStringLiteral("- Registration Date\n");
    if (!rt::isDate(txtFitnessValidity->text()))
        missing += QStringLiteral("- Fitness Validity Date\n");
    if (!missing.isEmpty()) {
        ui::information(
            QStringLiteral("Please Check These Fields are Necessary for Calculation of Any Fee.\n\n") +
            missing + QStringLiteral("\nPlease Check These Fields is Blank or Wrongly Entered in Database."));
        return false;
    }
    // A screen whose lists offer the vehicle nothing says so, and where the
    // heads of tax are taken.
    if (cboFee1[0]->count() < 2)
        ui::information(
            QStringLiteral("No fee is offered for vehicle %1 at this screen: the office's fee schedule names "
                           "none here for its class. A head of tax (road tax, additional tax, special tax, "
                           "dealer's tax) is taken at the road tax counter, Tax > \"Road Tax - Collection\".")
                .arg(regnNo));
    return true;
}

// An index of -1 comes from clearing the list and is ignored. The transport flag must be set
// before fill_combofee, which uses it both to ask for the codes and to leave heads out.
void frmFee2::classChosen()
{
    if (cboVhClass->currentIndex() < 0)
        return;
    intVhClass = purposeOf(cboVhClass->currentText());
    blnTransport = objReg.isTransportVehicle(intVhClass);
    fill_combofee();
    Main::fillVehCategory(cboCatg, intVhClass);
    // The category is left open on purpose: lookUpVehicle sets it from the record afterwards, and
    // an index below 0 is how it recognises a missing one.
    cboCatg->setCurrentIndex(-1);
}

// Offers the same heads in each enabled line. The lists are changed with signals blocked, so no
// line is priced halfway; the lines are emptied and the totals redone at the end.
void frmFee2::fill_combofee()
{
    if (intVhClass == 0)
        return;
    // The lists are filled afresh, emptied where the schedule offers nothing.
    db::Recordset rsFeeCodes = objReg.getAllFeeCodes(intVhClass, gstrFeeMode, blnTransport ? 1 : 2);
    for (int i = 0; i < kLines; ++i) {
        QComboBox *list = cboFee1[size_t(i)];
        const QSignalBlocker quiet(list);
        list->clear();
        list->setEnabled(true);
        // The blank first item lets a line stand without a fee, and it is the item chosen once the
        // lists are full.
        list->addItem(QString());
    }
    // The count decides the enabled lines, rows left out below included; a
    // surrendered vehicle's one line is its release.
    const int count = rsFeeCodes.eof() ? 0 : blnSurrendered ? 1 : rsFeeCodes.recordCount();
    // With three rows in the schedule and one of them left out below, three lines are enabled and
    // each offers two heads. This has to precede the filling, which goes by the enabled state.
    for (int i = count; i < kLines; ++i)
        cboFee1[size_t(i)]->setEnabled(false);
    for (; !rsFeeCodes.eof(); rsFeeCodes.moveNext()) {
        const int code = rsFeeCodes.field(QStringLiteral("A_CODE")).toInt();
        // A registered vehicle's test uses the fitness fee (purpose 0) of a
        // transport vehicle; the fitness purpose itself is the fee a new
        // vehicle pays with its registration, which no test of a registered
        // vehicle uses, whatever screens the office's fee list names for it.
        if (code == FitnessFees::kFitness || (code == FitnessFees::kFitnessFee && !blnTransport))
            continue;
        if (blnSurrendered && code != kReleaseOfRC)
            continue;
        // The text is the description, 100 blanks and the code after a colon, so code 18 ends in
        // :018. The blanks push the code to the far right; purposeOf and headOf take the item
        // apart again.
        const QString item = rsFeeCodes.text(QStringLiteral("A_DESC")) + QString(100, QLatin1Char(' ')) +
                             QStringLiteral(":") + rt::zeroPad(code, 3);
        for (QComboBox *list : cboFee1)
            if (list->isEnabled()) {
                const QSignalBlocker quiet(list);
                list->addItem(item);
            }
    }
    for (int i = 0; i < kLines; ++i) {
        {
            const QSignalBlocker quiet(cboFee1[size_t(i)]);
            // Since the signal is blocked, feeChosen does not run for the blank item, and the two
            // calls after this block clear the line's boxes instead.
            cboFee1[size_t(i)]->setCurrentIndex(0);
        }
        setLineEmpty(i);
        lineShown(i);
    }
    calcTotals();
}

// Serves the class list as well as the fee lists, since the items of both end in their code.
int frmFee2::purposeOf(const QString &item)
{
    return Main::lastCode(item);
}

// Cuts at the last colon, so a colon inside the description survives: "A: B :018" gives "A: B ".
// The blanks before the code stay in the result, and an item without a colon comes back whole.
QString frmFee2::headOf(const QString &item)
{
    const qsizetype colon = item.lastIndexOf(QLatin1Char(':'));
    return colon < 0 ? item : item.left(colon);
}

void frmFee2::clearClicked()
{
    Main::clearControls(this);
    clearFeeForm();
    // Qt gives no focus to a disabled box, so it is enabled before setFocus is called.
    txtVehNo->setEnabled(true);
    // The number box left for Clear is empty now: its check does not hold the focus.
    dropPendingCheck();
    txtVehNo->setFocus();
}
