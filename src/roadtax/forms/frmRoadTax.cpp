// The road tax counter: set-up, entry kinds, keys and clearing.
#include "roadtax/forms/frmRoadTax.h"

#include "common/CodedItems.h"
#include "common/Main.h"
#include "common/ReceiptNumber.h"
#include "common/forms/FieldChecks.h"
#include "common/forms/KeyFilters.h"
#include "common/forms/ScreenUtilities.h"
#include "common/globals.h"

#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/ColumnFit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace {

// A length of 0 leaves Qt's own limit in place; the amount boxes and the vehicle's particulars use
// that.
QLineEdit *box(QWidget *owner, const QString &name, int maxLength = 0)
{
    auto *edit = new QLineEdit(owner);
    edit->setObjectName(name);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return edit;
}

// A read-only amount box of the grid: "0", right-aligned, not a tab stop.
QLineEdit *amountBox(QWidget *owner, const QString &name)
{
    QLineEdit *edit = box(owner, name);
    edit->setAlignment(Qt::AlignRight);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setText(QStringLiteral("0"));
    return edit;
}

} // namespace

frmRoadTax::frmRoadTax(QWidget *parent, bool assessment) : ui::Form(parent), blnAcess(assessment)
{
    setObjectName(QStringLiteral("frmRoadTax"));
    setWindowTitle(QStringLiteral("ROAD TAX - COLLECTION"));
    auto *main = new QVBoxLayout(this);
    // The order of building matters. buildHeader adds its row to the layout made just above, the
    // tabs need SSTab1, and buildPayment puts its group into FrameMain's layout, so each container
    // has to exist before the call that fills it.
    buildHeader();
    FrameMain = new QGroupBox(this);
    FrameMain->setObjectName(QStringLiteral("FrameMain"));
    auto *frameLayout = new QVBoxLayout(FrameMain);
    SSTab1 = new QTabWidget(FrameMain);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    frameLayout->addWidget(SSTab1);
    // The order in which tabs are added fixes their indexes: the vehicle tab is 0 and the tax tab
    // is 1, the index that the constructor and clearScreen select.
    buildVehicleTab();
    buildTaxTab();
    buildBufferTab();
    buildPayment();
    main->addWidget(FrameMain);

    btnClear = new QPushButton(QStringLiteral("&Clear"), this);
    btnClear->setObjectName(QStringLiteral("btnClear"));
    btnExit = new QPushButton(QStringLiteral("&Exit"), this);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    lblRcptNo = new QLabel(QStringLiteral("Receipt No :"), this);
    lblRcptNo->setObjectName(QStringLiteral("lblRcptNo"));
    btnSave = new QPushButton(QStringLiteral("&Save"), this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    for (QPushButton *button : {btnClear, btnExit})
        ui::setCausesValidation(button, false);
    setCancelButton(btnExit);
    // Tab from the last box of the payment goes on to Save, whose press
    // checks what was typed there, before Clear and Exit, which check nothing.
    QWidget::setTabOrder(btnSave, btnClear);
    QWidget::setTabOrder(btnClear, btnExit);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnClear);
    buttons->addWidget(btnExit);
    buttons->addWidget(lblRcptNo, 1);
    buttons->addWidget(btnSave);
    main->addLayout(buttons);

    // Lists are filled only after all widgets are built, because the handlers are connected by
    // then and a changed selection can reach boxes of the other tabs.
    fillLists();
    onClick(btnClear, [this] {
        // A fresh screen: the next receipt is typed into an empty box, not after the last one.
        txtReceiptNo->clear();
        clearScreen(true);
        // Clear empties the payment too: the next vehicle is never priced by
        // a receipt typed for this one.
        forgetPayment(true);
    });
    connect(btnExit, &QPushButton::clicked, this, &QDialog::reject);
    onClick(btnSave, [this] { btnSave_Click(); });
    setValidateHandler(txtRegNo, [this] {
        // Passing through the number of the vehicle on the screen keeps what
        // was chosen and typed for its tax; another number replaces it only
        // when the cashier agrees to lose that.
        if (Main::keepsVehicleInHand(this, txtRegNoPrefix, txtRegNo, m_numberInHand))
            return true;
        // Another vehicle replaces the one in hand: what the cashier agreed
        // to lose of it includes the other office's receipt typed for it.
        if (!m_numberInHand.isEmpty() && rt::val(txtRegNo->text()) != 0)
            forgetPayment(false);
        // The number counts as in hand only when the check passed and a vehicle was found. After a
        // look-up that found none it is empty, so the next number typed has no vehicle to replace
        // and the payment is left alone.
        const bool looked = txtRegNo_Validate();
        m_numberInHand = looked && mblnVehicleFound ? mstrRegnNo : QString();
        // The keys are marked as loaded after a passed check only; a failed one leaves them as
        // they were, and the boxes do not count as naming a vehicle that was looked up.
        if (looked)
            keyLoaded(m_vehicleKeys);
        return looked;
    });
    // The first receipt finds no loaded key, so a payment typed before it is kept; from the second
    // one on, the payment belonged to the earlier receipt's vehicle and is forgotten before the
    // new look-up.
    setValidateHandler(txtReceiptNo, keyLookUp(m_receiptKeys, [this] {
                           // Another receipt's vehicle replaces the one looked up, as above.
                           if (!loadedKey(m_receiptKeys).isEmpty())
                               forgetPayment(false);
                           return txtReceiptNo_Validate();
                       }));
    setValidateHandler(txtRegNoPrefix, [this] {
        if (!txtRegNoPrefix->text().trimmed().isEmpty())
            return true;
        ui::information(QStringLiteral("Wrong Registration No..."));
        return false;
    });
    // Entering a number box opens the frame below it; typing a series closes it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now == txtRegNo || now == txtReceiptNo)
            FrameMain->setEnabled(true);
        else if (now == txtRegNoPrefix)
            FrameMain->setEnabled(false);
    });

    Main::placeForm(this, true, false);
    // The frame starts shut and is opened by the focus handler above once a number or receipt box
    // is entered. Save starts disabled in both kinds of screen; the assessment screen hides it as
    // well.
    FrameMain->setEnabled(false);
    btnSave->setEnabled(false);
    if (blnAcess) {
        btnSave->setVisible(false);
        btnSave->setEnabled(false);
    }
    // Index 1 is entry by receipt. Filling the list left it on 0, so this is a change and runs
    // cboMainLabel_Click, which shows the receipt box, hides the two registration boxes and clears
    // the screen.
    cboMainLabel->setCurrentIndex(1);
    SSTab1->setCurrentIndex(1);
    // Called directly because fillLists already left the payment on cash (index 0): setting the
    // same index again would send no signal, and the payment boxes have to match that choice from
    // the start.
    CboDraftCash_Click();
    // Comes after the change of entry kind above, whose clearing would otherwise run over a screen
    // that already holds the restored buffer.
    restoreBuffer();
}

bool frmRoadTax::eventFilter(QObject *watched, QEvent *event)
{
    // The base form's filter goes first, and an event it has consumed goes no further. The press
    // on the series box below is not consumed: the method answers false, so the box still receives
    // it.
    if (ui::Form::eventFilter(watched, event))
        return true;
    // The series is typed once and the clerk goes on with the number: a press
    // on a series box that holds one puts the focus into the number box
    // (through the series' own check). An empty series keeps the focus,
    // without a message, so that it can be typed.
    if (watched == txtRegNoPrefix && event->type() == QEvent::MouseButtonPress &&
        !txtRegNoPrefix->text().trimmed().isEmpty() && txtRegNo->isVisible() && txtRegNo->isEnabled())
        txtRegNo->setFocus(Qt::MouseFocusReason);
    return false;
}

void frmRoadTax::buildHeader()
{
    auto *header = new QHBoxLayout;
    cboMainLabel = new QComboBox(this);
    cboMainLabel->setObjectName(QStringLiteral("cboMainLabel"));
    ui::setTag(cboMainLabel, QStringLiteral("Registration / Chassis No;X;N"));
    txtRegNoPrefix = box(this, QStringLiteral("txtRegNoPrefix"), 6);
    ui::setTag(txtRegNoPrefix, QStringLiteral("Registration No Prefix;X;N"));
    txtRegNo = box(this, QStringLiteral("txtRegNo"), 4);
    ui::setTag(txtRegNo, QStringLiteral("Registration No Series;N;N"));
    txtReceiptNo = box(this, QStringLiteral("txtReceiptNo"), 17);
    ui::setTag(txtReceiptNo, ReceiptNumber::tag(QStringLiteral("Receipt No For New Regisration")));
    // The chassis box is created hidden and is not added to the header row; clearScreen empties it
    // with the other particulars.
    txtChassisNo = box(this, QStringLiteral("txtChassisNo"), 20);
    txtChassisNo->setVisible(false);
    for (QLineEdit *edit : {txtRegNoPrefix, txtRegNo, txtReceiptNo})
        edit->setToolTip(QStringLiteral("Enter Vehicle No."));
    // What names the vehicle is no entry that Esc should ask about, and the
    // save acts only on the vehicle or the receipt the boxes name.
    setKeyBox(cboMainLabel);
    // The registration number and the receipt are two separate sets of keys, each with its own
    // loaded state, since only one of them names the vehicle at a time. clearScreen resets both.
    m_vehicleKeys = Main::addVehicleKeys(this, txtRegNoPrefix, txtRegNo);
    m_receiptKeys = Main::addKeyBox(this, txtReceiptNo, QStringLiteral("receipt"));
    header->addWidget(cboMainLabel);
    header->addWidget(txtRegNoPrefix);
    header->addWidget(txtRegNo);
    header->addWidget(txtReceiptNo);
    header->addStretch(1);
    // The cast relies on the constructor having given the form a QVBoxLayout before this method is
    // called.
    static_cast<QVBoxLayout *>(layout())->addLayout(header);
    // Going to the list or back to the series does not run the check of the box being left, so a
    // half-typed number cannot trap the clerk there.
    ui::setCausesValidation(cboMainLabel, false);
    ui::setCausesValidation(txtRegNoPrefix, false);
    on(cboMainLabel, &QComboBox::currentIndexChanged, [this] { cboMainLabel_Click(); });
    setKeyFilter(txtRegNo, [](int &key) { Main::keyNumeric(key, false); });
    setKeyFilter(txtRegNoPrefix, [](int &key) { Main::keyUpperAlphaNum(key); });
}

void frmRoadTax::buildVehicleTab()
{
    auto *tab = new QWidget(SSTab1);
    tab->setObjectName(QStringLiteral("FrameTab(0)"));
    auto *layout = new QVBoxLayout(tab);
    frameVchDetails = new QGroupBox(tab);
    frameVchDetails->setObjectName(QStringLiteral("frameVchDetails"));
    cboVchClass = new QComboBox(frameVchDetails);
    cboVchClass->setObjectName(QStringLiteral("cboVchClass"));
    ui::showCodesAtRight(cboVchClass);
    txtOwnerName = box(frameVchDetails, QStringLiteral("txtOwnerName"), 35);
    txtRegDate = box(frameVchDetails, QStringLiteral("txtRegDate"), 11);
    txtPurchaseDt = box(frameVchDetails, QStringLiteral("txtPurchaseDt"), 11);
    lblTmpRegn = new QLabel(QStringLiteral("Temp. Regn. Valid Upto:"), frameVchDetails);
    lblTmpRegn->setObjectName(QStringLiteral("lblTmpRegn"));
    txtTmpRegnValidity = box(frameVchDetails, QStringLiteral("txtTmpRegnValidity"), 11);
    lblTmpRegn->setBuddy(txtTmpRegnValidity);
    // The three dates are centred alike, but only the temporary validity is locked below.
    for (QLineEdit *date : {txtRegDate, txtPurchaseDt, txtTmpRegnValidity})
        date->setAlignment(Qt::AlignCenter);
    // The validity comes from the register; nothing on this screen stores it.
    ui::setLocked(txtTmpRegnValidity, true);
    txtSeatCap = box(frameVchDetails, QStringLiteral("txtSeatCap"));
    txtStandCap = box(frameVchDetails, QStringLiteral("txtStandCap"));
    txtUnladenWt = box(frameVchDetails, QStringLiteral("txtUnladenWt"));
    txtLadenWt = box(frameVchDetails, QStringLiteral("txtLadenWt"));
    txtHP = box(frameVchDetails, QStringLiteral("txtHP"));
    txtSaleAmt = box(frameVchDetails, QStringLiteral("txtSaleAmt"));
    Main::markMoneyBox(txtSaleAmt);
    txtCC = box(frameVchDetails, QStringLiteral("txtCC"));
    txtFloorArea = box(frameVchDetails, QStringLiteral("txtFloorArea"));
    CboVhCategory = new QComboBox(frameVchDetails);
    CboVhCategory->setObjectName(QStringLiteral("CboVhCategory"));
    layout->addWidget(frameVchDetails);
    // The AC box is a child of the tab and not of frameVchDetails, so shutting that frame does not
    // reach it; it has to be disabled by itself.
    chkAC = new QCheckBox(QStringLiteral("AC Fitted"), tab);
    chkAC->setObjectName(QStringLiteral("chkAC"));
    chkAC->setEnabled(false);
    buildCriteriaFields(tab);
    frameVchDetails->setEnabled(false);
    SSTab1->addTab(tab, QStringLiteral("&Vehicle Details"));
    // Corrected particulars count once the field is left, not at every key;
    // a field left empty holds 0.
    for (QLineEdit *edit :
         {txtSeatCap, txtStandCap, txtUnladenWt, txtLadenWt, txtSaleAmt, txtHP, txtCC, txtFloorArea}) {
        // Horse power, cubic capacity and floor area may carry a decimal point; seats, standing
        // places, weights and the sale amount are typed as whole numbers.
        const bool decimals = edit == txtHP || edit == txtCC || edit == txtFloorArea;
        setKeyFilter(edit, [decimals](int &key) { Main::keyNumeric(key, decimals); });
        setValidateHandler(edit, [this, edit] {
            if (edit->text().isEmpty())
                edit->setText(QStringLiteral("0"));
            return particulars_Validate();
        });
    }
    setKeyFilter(txtOwnerName, [](int &key) { Main::keyText(key); });
    on(cboVchClass, &QComboBox::currentIndexChanged, [this] { cboVchClass_Click(); });
}

void frmRoadTax::buildTaxTab()
{
    auto *tab = new QWidget(SSTab1);
    tab->setObjectName(QStringLiteral("FrameTab(1)"));
    auto *layout = new QVBoxLayout(tab);
    auto *modeRow = new QHBoxLayout;
    cboTaxMode = new QComboBox(tab);
    cboTaxMode->setObjectName(QStringLiteral("cboTaxMode"));
    cboTaxMode->setToolTip(QStringLiteral("Select Tax Mode (ie.. Monthly,Quartely,Half Yearly or Yearly"));
    // The mode stays shut while the screen is built, since there is no vehicle whose tax it could
    // apply to.
    cboTaxMode->setEnabled(false);
    // A balance's mode ("Balance/Diff. Tax"), put first once the look-up finds
    // one, is longer than the others and shows whole too.
    ui::fitWidthToItems(cboTaxMode);
    lblMode = new QLabel(QStringLiteral("No of  Year(s):"), tab);
    lblMode->setObjectName(QStringLiteral("lblMode"));
    txtPeriod = box(tab, QStringLiteral("txtPeriod"), 2);
    txtPeriod->setAlignment(Qt::AlignCenter);
    txtPeriod->setReadOnly(true);
    txtDateFm = box(tab, QStringLiteral("txtDateFm"), 11);
    txtDateTo = box(tab, QStringLiteral("txtDateTo"), 11);
    // The "~" stands for a period that is not known yet; clearScreen puts the same mark back, so
    // an empty period looks the same on a fresh screen and after clearing.
    for (QLineEdit *date : {txtDateFm, txtDateTo}) {
        date->setAlignment(Qt::AlignCenter);
        date->setEnabled(false);
        date->setText(QStringLiteral("~"));
    }
    modeRow->addWidget(new QLabel(QStringLiteral("Tax Mode:"), tab));
    modeRow->addWidget(cboTaxMode);
    modeRow->addWidget(lblMode);
    modeRow->addWidget(txtPeriod);
    modeRow->addWidget(new QLabel(QStringLiteral("Period From:"), tab));
    modeRow->addWidget(txtDateFm);
    auto *toLabel = new QLabel(QStringLiteral("To"), tab);
    ui::captionFollows(toLabel, txtDateTo);
    modeRow->addWidget(toLabel);
    modeRow->addWidget(txtDateTo);
    layout->addLayout(modeRow);
    // The period's caption names the mode in view, whatever chose it.
    on(cboTaxMode, &QComboBox::currentIndexChanged, [this] { showPeriodCaption(); });
    lblManual = new QLabel(tab);
    lblManual->setObjectName(QStringLiteral("lblManual"));
    lblManual->setStyleSheet(QStringLiteral("color: red"));
    // A long remark or reason wraps rather than widening the screen.
    lblManual->setWordWrap(true);
    layout->addWidget(lblManual);

    auto *grid = new QGridLayout;
    const QStringList headers{QStringLiteral("+Prv.Difference"),
                              QStringLiteral("+Amount"),
                              QStringLiteral("-Exempted"),
                              QStringLiteral("-Rebate"),
                              QStringLiteral("+Surcharge"),
                              QStringLiteral("+Penalty"),
                              QStringLiteral("Total")};
    // Columns 0 and 1 belong to the tick box and the name of the head, so the seven headings take
    // columns 2 to 8, and "Total" stands in column 8.
    for (int c = 0; c < headers.size(); ++c)
        grid->addWidget(new QLabel(headers[c], tab), 0, c + 2);
    const QStringList captions{QStringLiteral("058: Road Tax"), QStringLiteral("059: Additional Tax"),
                               QStringLiteral("097: Special Tax"), QStringLiteral("098: Dealer Tax")};
    // Row 0 holds the headings, so head i stands in row i + 1 and the four heads fill rows 1 to 4.
    // The two fees below therefore use rows 5 and 6, with their amounts in column 8 under "Total".
    for (int i = 0; i < 4; ++i) {
        const QString index = QStringLiteral("(%1)").arg(i);
        chkTax[i] = new QCheckBox(tab);
        chkTax[i]->setObjectName(QStringLiteral("chkTax") + index);
        chkTax[i]->setChecked(true);
        chkTax[i]->setEnabled(false);
        lblTax[i] = new QLabel(captions[i], tab);
        lblTax[i]->setObjectName(QStringLiteral("lblTax") + index);
        txtAdjustment[i] = amountBox(tab, QStringLiteral("txtAdjustment") + index);
        txtAmount[i] = amountBox(tab, QStringLiteral("txtAmount") + index);
        txtExempted[i] = amountBox(tab, QStringLiteral("txtExempted") + index);
        txtRebate[i] = amountBox(tab, QStringLiteral("txtRebate") + index);
        txtSurcharge[i] = amountBox(tab, QStringLiteral("txtSurcharge") + index);
        txtFine[i] = amountBox(tab, QStringLiteral("txtFine") + index);
        txtTotal[i] = amountBox(tab, QStringLiteral("txtTotal") + index);
        // A head ticked or unticked by the cashier is computed again.
        on(chkTax[i], &QCheckBox::clicked, [this] { cboTaxMode_Click(); });
        // The widgets are listed in the order of the headings; a new column has to be put at the
        // same place in both lists, or amounts would stand under the wrong heading.
        int c = 0;
        for (QWidget *w : std::initializer_list<QWidget *>{chkTax[i], lblTax[i], txtAdjustment[i],
                                                           txtAmount[i], txtExempted[i], txtRebate[i],
                                                           txtSurcharge[i], txtFine[i], txtTotal[i]})
            grid->addWidget(w, i + 1, c++);
    }
    txtSpecialFee = amountBox(tab, QStringLiteral("txtSpecialFee"));
    txtServiceFee = amountBox(tab, QStringLiteral("txtServiceFee"));
    grid->addWidget(new QLabel(QStringLiteral("083: Special Fee"), tab), 5, 1);
    grid->addWidget(txtSpecialFee, 5, 8);
    grid->addWidget(new QLabel(QStringLiteral("099: Service Fee"), tab), 6, 1);
    grid->addWidget(txtServiceFee, 6, 8);
    layout->addLayout(grid);
    SSTab1->addTab(tab, QStringLiteral("&Tax Details"));
}

void frmRoadTax::buildPayment()
{
    auto *payment = new QGroupBox(FrameMain);
    payment->setObjectName(QStringLiteral("frameButtons"));
    auto *row = new QHBoxLayout(payment);
    CboDraftCash = new QComboBox(payment);
    CboDraftCash->setObjectName(QStringLiteral("CboDraftCash"));
    txtCashAmt = amountBox(payment, QStringLiteral("txtCashAmt"));
    txtNetTotal = amountBox(payment, QStringLiteral("txtNetTotal"));
    lblCash = new QLabel(QStringLiteral("Cash Amount:"), payment);
    lblCash->setObjectName(QStringLiteral("lblCash"));
    row->addWidget(CboDraftCash);
    row->addWidget(lblCash);
    row->addWidget(txtCashAmt);
    row->addWidget(new QLabel(QStringLiteral("Total amount to be paid:"), payment));
    row->addWidget(txtNetTotal);
    FrameMain->layout()->addWidget(payment);
    // The instruments and the other office's receipt are built before the payment list is
    // connected, so that their boxes exist by the time a change of payment kind can reach
    // CboDraftCash_Click.
    buildInstruments();
    buildOtherOffice();
    on(CboDraftCash, &QComboBox::currentIndexChanged, [this] { CboDraftCash_Click(); });
}

void frmRoadTax::fillLists()
{
    CboDraftCash->addItems({QStringLiteral("C: Payment by Cash"), QStringLiteral("D: Payment by Draft"),
                            QStringLiteral("Q: Payment by Cheque"),
                            QStringLiteral("O: Payment by Other Office")});
    CboDraftCash->setCurrentIndex(0); // cash
    // Each bank list gets the same entries, the name first and the code after the colon.
    for (db::Recordset banks = mclsTaxSlab.GetBankName(); !banks.eof(); banks.moveNext())
        for (QComboBox *bank : CboBank)
            bank->addItem(banks.text(QStringLiteral("BNK_DSCP")).trimmed() + QStringLiteral(" : ") +
                          banks.text(QStringLiteral("BNK_CD")).trimmed());
    // Qt selects the first entry added to an empty list. Setting -1 undoes that, so that no
    // instrument carries a bank nobody chose.
    for (QComboBox *bank : CboBank)
        bank->setCurrentIndex(-1);
    CboVhCategory->addItems({QStringLiteral("CM:Commercial"), QStringLiteral("PV:Private")});
    CboVhCategory->setCurrentIndex(0);
    // These are the five standing modes. A look-up that finds a balance puts a sixth in front, and
    // clearScreen recognises it by a count above 5; a mode added here means raising that number
    // too.
    cboTaxMode->addItems({QStringLiteral("Yearly"), QStringLiteral("Quarterly"), QStringLiteral("Monthly"),
                          QStringLiteral("One Time Tax"), QStringLiteral("Life Time Tax")});
    cboTaxMode->setCurrentIndex(-1);
    // The order is relied on elsewhere: receiptEntry reads index 1 as entry by receipt, and the
    // constructor selects that index.
    cboMainLabel->addItems(
        {QStringLiteral("Registration No"), QStringLiteral("Receipt No For New Registration")});
    fillCriteriaLists();
    // A hundred blanks push the code out of the way of the description, while it stays in the text
    // after the colon. The code is padded to three digits: class 7 ends in ": 007".
    for (db::Recordset rs = Main::openRecordset(
             QStringLiteral("SELECT CLASS_CD, CL_DESC FROM VHCLASS_CD ORDER BY CLASS_CD"));
         !rs.eof(); rs.moveNext())
        cboVchClass->addItem(rs.text(QStringLiteral("CL_DESC")).trimmed() + QString(100, QLatin1Char(' ')) +
                             QStringLiteral(": ") +
                             rt::zeroPad(rs.field(QStringLiteral("CLASS_CD")).toLongLong(), 3));
    cboVchClass->setCurrentIndex(-1);
}

bool frmRoadTax::receiptEntry() const
{
    return cboMainLabel->currentIndex() == 1;
}

void frmRoadTax::cboMainLabel_Click()
{
    // The other way of naming the vehicle empties the screen: what was typed
    // goes only once the user agrees (No shows the way chosen before again).
    if (!mayShowAnotherItem(cboMainLabel, m_shownMainLabel))
        return;
    // Only the boxes of the chosen way are shown. All three are emptied, so that nothing typed the
    // other way stays behind in a hidden box.
    const bool receipt = receiptEntry();
    txtRegNoPrefix->clear();
    txtRegNo->clear();
    txtReceiptNo->clear();
    txtReceiptNo->setVisible(receipt);
    txtRegNoPrefix->setVisible(!receipt);
    txtRegNo->setVisible(!receipt);
    // The numbers are already empty here. Passing false also leaves the focus on the list, where
    // the clerk has just made the choice.
    clearScreen(false);
}

bool frmRoadTax::particulars_Validate()
{
    // isEnabledTo looks at the details frame itself and leaves out FrameMain, which shuts whenever
    // the series has the focus. Tax is recomputed only while the particulars are open for
    // correction, and the answer is true either way, so a field is not held.
    if (frameVchDetails->isEnabledTo(FrameMain))
        recalculateTax();
    return true;
}

void frmRoadTax::keyPress(int &keyAscii)
{
    // Each field is checked and normalised by its tag when it is left with
    // Enter or Tab.
    Main::validateKey(keyAscii);
}

void frmRoadTax::keyUp(int key, Qt::KeyboardModifiers)
{
    Main::handleFunctionKey(this, key);
}

// Puts the screen back to the state without a vehicle. With withNumbers the registration boxes are
// emptied too and the focus returns to the entry; without it both stay as they are. The receipt
// number and the payment are not touched here: callers such as Clear empty them themselves.
void frmRoadTax::clearScreen(bool withNumbers)
{
    // What was looked up is forgotten first: with no number in hand and no loaded key, the next
    // number typed counts as a new vehicle and not as a replacement.
    m_numberInHand.clear();
    m_taxState.clear();
    keyCleared(m_vehicleKeys);
    keyCleared(m_receiptKeys);
    if (withNumbers) {
        txtRegNoPrefix->clear();
        txtRegNo->clear();
    }
    for (QLineEdit *edit : {txtOwnerName, txtRegDate, txtPurchaseDt, txtSeatCap, txtStandCap, txtUnladenWt,
                            txtLadenWt, txtHP, txtCC, txtSaleAmt, txtFloorArea, txtChassisNo, txtPeriod})
        edit->clear();
    txtDateFm->setText(QStringLiteral("~"));
    txtDateTo->setText(QStringLiteral("~"));
    txtTmpRegnValidity->clear();
    lblTmpRegn->setVisible(false);
    txtTmpRegnValidity->setVisible(false);
    {
        // The blocker keeps the removal and the reset from running the handlers of cboTaxMode.
        // With a balance's mode in front the list holds six entries, and taking out index 0 brings
        // it back to the five of fillLists.
        const QSignalBlocker block(cboTaxMode);
        if (cboTaxMode->count() > 5)
            cboTaxMode->removeItem(0);
        cboTaxMode->setCurrentIndex(-1);
    }
    lblManual->clear();
    m_noTaxReason.clear();
    m_unsaidLists.clear();
    m_choiceLists.clear();
    // Fields shut for the last vehicle are opened again and the list is emptied, so that its
    // restrictions do not carry over to the next one. The details frame itself is shut just after.
    for (QWidget *field : std::as_const(m_heldShut))
        field->setEnabled(true);
    m_heldShut.clear();
    frameVchDetails->setEnabled(false);
    cboVchClass->setCurrentIndex(-1);
    // setChecked does not send clicked, the signal the tick boxes are connected to, so resetting
    // them starts no computation. Heads 0 to 2 end up ticked and head 3, the dealer tax, unticked.
    for (int i = 0; i < 4; ++i)
        chkTax[i]->setChecked(true);
    chkTax[3]->setChecked(false);
    // Only the look-up of a vehicle whose heads are out of step frees a box.
    for (int i = 0; i < 3; ++i)
        chkTax[i]->setEnabled(false);
    // The figures and the request of the last assessment go before showAssessment is called
    // further down, so that it runs on the emptied state.
    m_excessSetOff = 0;
    m_saleTaxClass = 0;
    m_saleAmount = 0;
    m_assessment = roadtax::Assessment();
    m_request.reset();
    gcolTrailerInfo.clear();
    mblnVehicleFound = false;
    mblnFromTaxOwner = false;
    mblnExcessAdjusted = false;
    mblnBalanceLoaded = false;
    // This flag goes back to true while the ones above go to false: additional tax is taken to
    // apply until something says otherwise.
    mblnAddlTaxApplies = true;
    mstrDueFromDate.clear();
    m_advanceAgreed = {};
    {
        // The criteria go back to no choice without recomputing anything.
        std::vector<std::unique_ptr<QSignalBlocker>> blocks;
        // Each list gets a blocker that is kept in the vector, so all of them stay silent until
        // the block ends and then send signals again. A blocker local to the loop body would
        // already be gone when the route and trip boxes are emptied.
        for (QComboBox *list : {CboOwnership, CboOwCatg, cboFuel, CboBody, CboPermitType, CboArea,
                                CboRouteClass, CboServiceType, CboOther}) {
            blocks.push_back(std::make_unique<QSignalBlocker>(list));
            list->setCurrentIndex(-1);
        }
        txtRouteLength->clear();
        txtNoTrip->clear();
    }
    framePermitDetails->setEnabled(true);
    StrRs->setVisible(false);
    mstrTaxOpt.clear();
    showAssessment();
    // The tax tab is brought to the front, the same one the constructor opens with.
    SSTab1->setCurrentIndex(1);
    // The focus goes to the box of the entry kind in use, since the other one is hidden. Through
    // the focus handler of the constructor this also sets FrameMain: the receipt box opens it, the
    // series box shuts it.
    if (withNumbers) {
        if (receiptEntry())
            txtReceiptNo->setFocus();
        else
            txtRegNoPrefix->setFocus();
    }
}
