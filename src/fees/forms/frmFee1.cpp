// The new-vehicle fee screen: controls, opening, clearing, the vehicle type,
// the road-tax row and the totals.
#include "fees/forms/frmFee1.h"

#include "common/Main.h"
#include "common/forms/FieldChecks.h"
#include "common/forms/KeyFilters.h"
#include "common/forms/ScreenUtilities.h"
#include "postreg/forms/PostregControls.h"
#include "register/forms/MasterLists.h"
#include "register/postreg/ConversionCriteria.h"
#include "taxengine/ClsTaxSlab.h"

#include "platform/runtime/Numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace PostregControls;

namespace {

// The parent widget owns the box and deletes it with itself, so callers keep plain pointers. The
// object name lets Qt find the box by name.
QCheckBox *tickBox(QWidget *parent, const char *name, const QString &caption)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// setText emits textChanged when the text really changes, so filling the criteria boxes through
// this helper also runs resetTax for them once buildControls has connected them.
void setAll(std::initializer_list<QLineEdit *> boxes, const QString &text)
{
    for (QLineEdit *box : boxes)
        box->setText(text);
}

} // namespace

// The order matters. buildControls must come first because the rest works on the widgets it
// creates, and the lists must be filled before clearFeeForm picks entries from them.
frmFee1::frmFee1(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmFee1"));
    setWindowTitle(QStringLiteral("New Vehicle Registration - Fee"));
    buildControls();
    Main::placeForm(this, true, false);

    db::Recordset rsWork;
    {
        // Filling the list and dropping entries would otherwise fire currentIndexChanged and run
        // regnTypeChosen on a half-built list. The loop counts down because removing an item
        // shifts those behind it.
        const QSignalBlocker quiet(cboRegnType);
        Main::fillRegnType(rsWork, cboRegnType, objReg);
        // Another state's vehicle is not registered at this counter.
        for (int i = cboRegnType->count() - 1; i >= 0; --i)
            if (cboRegnType->itemText(i).startsWith(QLatin1Char('O')))
                cboRegnType->removeItem(i);
        // Qt selects the first item added to an empty combo box, so the choice is taken back here.
        // clearFeeForm later selects the type starting with N and runs its handling.
        cboRegnType->setCurrentIndex(-1);
    }
    Main::fillOwnerType(rsWork, cboOwnerCode, objReg);
    cboTaxOpt->addItems({QStringLiteral("O : One Time"), QStringLiteral("Y : Yearly"),
                         QStringLiteral("Q : Quaterly"), QStringLiteral("M : Monthly"),
                         QStringLiteral("E : Exempted")});
    cboTaxOpt->setCurrentIndex(-1);
    cboMode->addItems({QStringLiteral("C: Cash"), QStringLiteral("D: Draft"), QStringLiteral("Q: Cheque")});
    cboMode->setCurrentIndex(0);
    {
        // Non-transport stands first, so index 0 means type 2. The lists that depend on the type
        // are filled by the explicit applyVehType call that follows, not by a signal.
        const QSignalBlocker quiet(cboVehType);
        cboVehType->addItems({QStringLiteral("2 - NON-TRANSPORT"), QStringLiteral("1 - TRANSPORT")});
        cboVehType->setCurrentIndex(0);
    }
    applyVehType();

    // The fee-only option, the only one this counter offers.
    Main::clearControls(this);
    // Comes after clearControls so that the defaults set here, such as "0", "00" and registration
    // type N, are the ones left standing. It calls applyVehType again, so the class and criteria
    // lists are filled twice while the form opens.
    clearFeeForm();
    cboTaxOpt->setVisible(false);
    txtNo->setVisible(false);
    cboMode->setEnabled(false);
    // Disabled boxes still count: calcTotals reads their text, so they must hold valid amounts,
    // which resetTax provides by setting them to "00".
    for (QLineEdit *box : {txtDiffTax, txtSurCharge, txtRdFine, txtRebate})
        box->setEnabled(false);
}

// Creates the widgets first and attaches the handlers last, so that no handler runs while a widget
// it uses is still missing.
void frmFee1::buildControls()
{
    auto *layout = new QVBoxLayout(this);
    QGroupBox *Frame1 = frame(this, "Frame1", QString());
    txtChasisNo = textBox(Frame1, "txtChasisNo", 30, QStringLiteral("Chassis Number;XC;N"));
    txtOName = textBox(Frame1, "txtOName", 35, QStringLiteral("Owner Name;XB&;N"));
    cboVehType = listBox(Frame1, "cboVehType");
    cboVehType->setEnabled(false);
    ui::setLocked(cboVehType, true);
    cboVhClass = listBox(Frame1, "cboVhClass", QStringLiteral("Vehicle Class;X;N"));
    ui::setLocked(cboVhClass, true);
    cboCatg = listBox(Frame1, "cboCatg", QStringLiteral("Vehicle Category;X;N"));
    cboRegnType = listBox(Frame1, "cboRegnType", QStringLiteral("Registration Type;X;N"));
    ui::setLocked(cboRegnType, true);
    txtRegDt = textBox(Frame1, "txtRegDt", 11, QStringLiteral("Registration Date;D;N"));
    txtDtPurchase = textBox(Frame1, "txtDtPurchase", 11, QStringLiteral("Purchase Date;D;N"));
    cboOwnerCode = listBox(Frame1, "cboOwnerCode", QStringLiteral("Ownership;X;N"));
    txtFitnessValidity = textBox(Frame1, "txtFitnessValidity", 11, QStringLiteral("Fitness Validity;D;N"));
    ui::setLocked(txtFitnessValidity, true);
    addRow(Frame1, QStringLiteral("Chassis No:"), txtChasisNo);
    addRow(Frame1, QStringLiteral("Owner's Name:"), txtOName);
    addRow(Frame1, QStringLiteral("Vehicle Type:"), cboVehType);
    addRow(Frame1, QStringLiteral("Vehicle Class:"), cboVhClass);
    addRow(Frame1, QStringLiteral("Category:"), cboCatg);
    addRow(Frame1, QStringLiteral("Regn. Type:"), cboRegnType);
    // addRow hands back the label of the row. Label and box are separate widgets, so both have to
    // be hidden; hiding one would leave the other on the screen.
    addRow(Frame1, QStringLiteral("Regn. Date:"), txtRegDt)->setVisible(false);
    txtRegDt->setVisible(false);
    lblPurchase = addRow(Frame1, QStringLiteral("Purchase Dt"), txtDtPurchase, "lblPurchase");
    addRow(Frame1, QStringLiteral("Ownership Code:"), cboOwnerCode);
    addRow(Frame1, QStringLiteral("Fitness validity:"), txtFitnessValidity, "lblFitness")->setVisible(false);
    txtFitnessValidity->setVisible(false);
    layout->addWidget(Frame1);

    auto *ticks = new QGridLayout;
    chkHypothecated = tickBox(this, "chkHypothecated", QStringLiteral("Hypothecated"));
    chkAudio = tickBox(this, "chkAudio", QStringLiteral("Audio Fee"));
    chkVideo = tickBox(this, "chkVideo", QStringLiteral("Video Fee"));
    chkShowroomInspection = tickBox(this, "chkShowroomInspection", QStringLiteral("Showroom Inspection Fee"));
    chkFitFee = tickBox(this, "chkFitFee", QStringLiteral("Accept fitness fee"));
    chkPmtFee = tickBox(this, "chkPmtFee", QStringLiteral("Accept Permit Fee"));
    chkTrailers =
        tickBox(this, "chkTrailers", QStringLiteral("Has attached trailers of same registration number"));
    // The inspection decides these three; the cashier does not.
    for (QCheckBox *box : {chkAudio, chkVideo, chkShowroomInspection, chkFitFee})
        box->setEnabled(false);
    chkPmtFee->setVisible(false);
    ticks->addWidget(chkHypothecated, 0, 0);
    ticks->addWidget(chkAudio, 0, 1);
    ticks->addWidget(chkVideo, 0, 2);
    ticks->addWidget(chkShowroomInspection, 1, 0);
    ticks->addWidget(chkFitFee, 1, 1);
    ticks->addWidget(chkPmtFee, 1, 2);
    ticks->addWidget(chkTrailers, 2, 0, 1, 3);
    layout->addLayout(ticks);

    // The road-tax part lies in frames that are never shown.
    QGroupBox *fraCriteria = frame(this, "fraCriteria", QString());
    txtSeatCap = textBox(fraCriteria, "txtSeatCap", 3, QStringLiteral("Seating Capacity;N;N"));
    txtStandCap = textBox(fraCriteria, "txtStandCap", 2, QStringLiteral("Standing Capacity;N;Y"));
    txtSaleAmt = textBox(fraCriteria, "txtSaleAmt", 7, QStringLiteral("Sale Amount;N;N"));
    Main::markMoneyBox(txtSaleAmt);
    txtLdWt = textBox(fraCriteria, "txtLdWt", 7, QStringLiteral("Laden Weight;N;N"));
    txtUnLdWt = textBox(fraCriteria, "txtUnLdWt", 7, QStringLiteral("Unladen Weight;N;N"));
    txtCC = textBox(fraCriteria, "txtCC", 7, QStringLiteral("Cubic Capacity;F;N"));
    txtFlor = textBox(fraCriteria, "txtFlor", 7, QStringLiteral("Floor Area;F;N"));
    txtRouteLength = textBox(fraCriteria, "txtRouteLength", 5, QStringLiteral("Route Length;N;N"));
    txtTrip = textBox(fraCriteria, "txtTrip", 2, QStringLiteral("No of Trips per day;N;N"));
    cboTaxOpt = listBox(fraCriteria, "cboTaxOpt");
    txtNo = textBox(fraCriteria, "txtNo", 1);
    CboOther = listBox(fraCriteria, "CboOther");
    txtTaxAmt = textBox(fraCriteria, "txtTaxAmt", 8);
    txtDiffTax = textBox(fraCriteria, "txtDiffTax", 8);
    txtRebate = textBox(fraCriteria, "txtRebate", 6);
    txtSurCharge = textBox(fraCriteria, "txtSurCharge", 6);
    txtRdFine = textBox(fraCriteria, "txtRdFine", 6);
    txtRdtaxAmt = textBox(fraCriteria, "txtRdtaxAmt");
    txtRdTaxFrom = textBox(fraCriteria, "txtRdTaxFrom");
    txtRdTaxUpto = textBox(fraCriteria, "txtRdTaxUpto");
    // Hiding the frame hides its boxes but does not take them out of use: loadTaxCriteria and
    // calcTotals go on reading them, so they serve as the storage of the tax row and must not be
    // removed as unused.
    fraCriteria->setVisible(false);
    layout->addWidget(fraCriteria);

    Frame2 = new QGroupBox(QStringLiteral("Fee"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    // clearFeeForm and calcTotals index the fee, fine and total boxes of each line without
    // checking them, so the lines must be built before either runs.
    buildFeeLines(Frame2);
    layout->addWidget(Frame2);

    auto *payment = new QHBoxLayout;
    cboMode = listBox(this, "cboMode");
    payment->addWidget(new QLabel(QStringLiteral("Payment Mode:"), this));
    payment->addWidget(cboMode);
    lblRcptNo = new QLabel(QStringLiteral("Last Receipt Printed:"), this);
    lblRcptNo->setObjectName(QStringLiteral("lblRcptNo"));
    lblRcptNo->setVisible(false);
    payment->addWidget(lblRcptNo);
    payment->addStretch();
    cmdSave = button(this, "cmdSave", QStringLiteral("&Save"));
    cmdExit = button(this, "cmdExit", QStringLiteral("E&xit"));
    cmdClear = button(this, "cmdClear", QStringLiteral("&Clear"));
    // Exit and Clear are exempt from validation, so the cashier can leave or start over without
    // first correcting a box whose handler would refuse the entry.
    ui::setCausesValidation(cmdExit, false);
    ui::setCausesValidation(cmdClear, false);
    setCancelButton(cmdExit);
    // The chassis names the vehicle: typing it is no entry Esc should ask
    // about, the save acts only on the vehicle it names, and it is looked up
    // only when it is not the one on the screen (its box left again keeps
    // the lines entered since).
    const int chassisKeys = Main::addKeyBox(this, txtChasisNo, QStringLiteral("chassis"));
    payment->addWidget(cmdSave);
    payment->addWidget(cmdExit);
    payment->addWidget(cmdClear);
    layout->addLayout(payment);

    setKeyFilter(txtChasisNo, [](int &keyAscii) { Main::keyUpperAlphaNum(keyAscii); });
    setValidateHandler(txtChasisNo, keyLookUp(chassisKeys, [this] { return lookUpChassis(); }));
    on(cboRegnType, &QComboBox::currentIndexChanged, [this] { regnTypeChosen(); });
    // Returning false refuses to let the focus go while no type is chosen. An accepted choice
    // clears the tax row, because its amounts may belong to another type.
    setValidateHandler(cboRegnType, [this] {
        if (!Main::chkChosen(cboRegnType))
            return false;
        resetTax();
        return true;
    });
    setValidateHandler(cboVhClass, [this] { return classLeft(); });
    on(cboCatg, &QComboBox::currentIndexChanged, [this] { categoryChosen(); });
    setValidateHandler(cboOwnerCode, [this] { return ownerCodeLeft(); });
    setValidateHandler(txtDtPurchase, [this] { return purchaseDateLeft(); });
    on(CboOther, &QComboBox::currentIndexChanged, [this] { resetTax(); });
    // Tax already worked out rests on these values, so a change to one of them discards it.
    // Changes made by code count as well, since textChanged, unlike textEdited, also fires for
    // setText.
    for (QLineEdit *box :
         {txtSeatCap, txtStandCap, txtSaleAmt, txtLdWt, txtUnLdWt, txtCC, txtFlor, txtRouteLength, txtTrip})
        on(box, &QLineEdit::textChanged, [this] { resetTax(); });
    // toggled fires for setChecked as well as for a click, so code that ticks one of these boxes
    // also reaches toggleFee. Ticking Audio, for example, calls toggleFee(true, 81). Code that
    // must leave the fee lines alone has to block the box's signals, as clearClicked does.
    on(chkAudio, &QCheckBox::toggled, [this] { toggleFee(chkAudio->isChecked(), 81); });
    on(chkVideo, &QCheckBox::toggled, [this] { toggleFee(chkVideo->isChecked(), 82); });
    on(chkShowroomInspection, &QCheckBox::toggled,
       [this] { toggleFee(chkShowroomInspection->isChecked(), 84); });
    on(chkHypothecated, &QCheckBox::toggled, [this] { toggleFee(chkHypothecated->isChecked(), 50); });
    onClick(cmdSave, [this] { saveClicked(); });
    onClick(cmdClear, [this] { clearClicked(); });
    // The button closes through reject, the same way QDialog handles Esc, so both leave the form
    // by one path.
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
}

// The key code is passed by reference, so validateKey can change what the focused box receives.
void frmFee1::keyPress(int &keyAscii)
{
    Main::validateKey(keyAscii);
}

void frmFee1::keyUp(int key, Qt::KeyboardModifiers)
{
    Main::handleFunctionKey(this, key);
}

// Puts the form back to its opening state, both when it opens and on Clear. The chassis box, the
// period boxes and the tick boxes with fee lines are left to the caller.
void frmFee1::clearFeeForm()
{
    strAdvNo.clear();
    strFancyNo.clear();
    strApprovAuth.clear();
    strFileNo.clear();
    strAppDt.clear();
    blnVeryOldVeh = false;
    blnTestWaits = false;
    txtOName->clear();
    setAll({txtSeatCap, txtStandCap, txtUnLdWt, txtLdWt}, QStringLiteral("0"));
    for (QLineEdit *box : {txtOName, txtSeatCap, txtStandCap, txtUnLdWt, txtLdWt})
        box->setEnabled(true);
    txtFitnessValidity->setVisible(false);
    cboVehType->setEnabled(false);
    cboVhClass->setEnabled(true);
    {
        const QSignalBlocker quiet(cboVhClass);
        cboVhClass->setCurrentIndex(-1);
    }
    for (int i = 0; i < kLines; ++i) {
        // The totals do not keep "00": applyVehType further down ends in calcTotals, which
        // rewrites them from the emptied lines as "0".
        setAll({txtFeeAmt1[size_t(i)], txtFine1[size_t(i)], txtTot1[size_t(i)]}, QStringLiteral("00"));
        cboFee1[size_t(i)]->setEnabled(true);
    }
    txtGrTot->setText(QStringLiteral("00"));
    setAll({txtTaxAmt, txtSurCharge, txtRebate, txtRdFine, txtRdtaxAmt, txtDiffTax}, QStringLiteral("00"));
    // Signals are not blocked here, so dropping a choice runs categoryChosen with nothing
    // selected; that handler must cope with an index of -1.
    cboCatg->setCurrentIndex(-1);
    cboCatg->clear();
    {
        const QSignalBlocker quiet(chkFitFee);
        chkFitFee->setChecked(false);
    }
    chkFitFee->setVisible(true);
    cboMode->setCurrentIndex(0);
    // Reset before applyVehType, because the recalculation it ends in passes this class to the
    // service fee lookup whenever the total is above zero.
    intVhClass = 0;
    cboTaxOpt->setCurrentIndex(-1);
    {
        const QSignalBlocker quiet(cboVehType);
        cboVehType->setCurrentIndex(0);
    }
    applyVehType();
    if (cboOwnerCode->count() > 0)
        cboOwnerCode->setCurrentIndex(0);
    {
        // The loop does not stop at the first match, so with several entries starting with N the
        // last one is chosen. If none does, the earlier choice stays.
        const QSignalBlocker quiet(cboRegnType);
        for (int i = 0; i < cboRegnType->count(); ++i)
            if (cboRegnType->itemText(i).startsWith(QLatin1Char('N')))
                cboRegnType->setCurrentIndex(i);
    }
    // Its handling runs once, also when the type was already chosen.
    regnTypeChosen();
    // Runs after regnTypeChosen so that the zeros stand whatever that handling put in the boxes.
    // It also covers floor area, cubic capacity and sale amount, which the first reset above
    // leaves out.
    setAll({txtSeatCap, txtStandCap, txtUnLdWt, txtLdWt, txtFlor, txtCC, txtSaleAmt}, QStringLiteral("0"));
}

void frmFee1::clearClicked()
{
    {
        const QSignalBlocker quiet(chkPmtFee);
        chkPmtFee->setChecked(false);
    }
    for (int i = 0; i < kLines; ++i) {
        txtPeriod[size_t(i)]->setVisible(false);
        lblPeriod[size_t(i)]->setVisible(false);
    }
    // The tick boxes' fee lines go with the lines themselves.
    for (QCheckBox *box : {chkAudio, chkVideo, chkShowroomInspection, chkHypothecated}) {
        // With signals blocked, unticking does not call toggleFee, which would otherwise work on
        // lines that clearFeeForm is about to empty anyway.
        const QSignalBlocker quiet(box);
        box->setChecked(false);
    }
    Main::clearControls(this);
    clearFeeForm();
    // The vehicle has gone from the screen, so its chassis must no longer count as the one already
    // shown; otherwise typing the same number again would not look it up.
    keyCleared();
    ui::setLocked(txtChasisNo, false);
    // Enabled before setFocus, because a disabled widget cannot take the focus.
    txtChasisNo->setEnabled(true);
    txtChasisNo->setFocus();
}

// Rebuilds what depends on the vehicle type, which is read from the first character of the chosen
// entry: "2 - NON-TRANSPORT" gives "2". With any other first character it tells the user and
// returns, leaving the class, category and criteria lists as they were.
void frmFee1::applyVehType()
{
    {
        const QSignalBlocker quiet(chkPmtFee);
        chkPmtFee->setChecked(false);
    }
    chkFitFee->setVisible(true);
    const QString type = cboVehType->currentText().left(1);
    if (type != QLatin1String("1") && type != QLatin1String("2")) {
        ui::information(QStringLiteral("Select only 1:Transport or 2:Non-Transport"));
        return;
    }
    chkTrailers->setVisible(false);
    if (type == QLatin1String("2"))
        chkPmtFee->setVisible(false);
    db::Recordset rsWork;
    {
        const QSignalBlocker quiet(cboVhClass);
        Main::fillVehClass(rsWork, cboVhClass, objReg, type);
        cboVhClass->setCurrentIndex(-1);
    }
    cboCatg->clear();
    {
        const QSignalBlocker quiet(CboOther);
        CboOther->clear();
        // The code is pushed far to the right behind blanks, out of sight, and follows the colon.
        // A criterion "ABC" with code 5 becomes "ABC", 100 blanks and ":5". This first entry has a
        // blank description and code 0, and is the only one if the query returns no rows.
        CboOther->addItem(QString(300, QLatin1Char(' ')) + QStringLiteral(":0"));
        for (db::Recordset rs = ClsTaxSlab().GetOtherCriteria(type); rs.isOpen() && !rs.eof(); rs.moveNext())
            CboOther->addItem(rs.text(QStringLiteral("CRITERIA_DESC")) + QString(100, QLatin1Char(' ')) +
                              QStringLiteral(":") + rs.text(QStringLiteral("CRITERIA_CD")).trimmed());
        CboOther->setCurrentIndex(0);
    }
    // CboOther was filled with its signals blocked, so its own resetTax did not run; one call here
    // covers the whole change.
    resetTax();
}

// Discards the tax worked out so far and brings the totals into line. The boxes written here are
// not among those buildControls ties to this method, so it does not call itself again; keep it so
// when adding a box to either list.
void frmFee1::resetTax()
{
    {
        const QSignalBlocker quiet(cboTaxOpt);
        cboTaxOpt->setCurrentIndex(-1);
    }
    txtNo->setEnabled(true);
    txtNo->setText(QStringLiteral("1"));
    setAll({txtDiffTax, txtTaxAmt, txtRebate, txtSurCharge, txtRdFine}, QStringLiteral("00"));
    calcTotals();
}

// Copies the boxes into members, which do not follow later edits, so call it again before using
// them. Seats and standing places become whole numbers, with halves going to the even neighbour:
// 2.5 gives 2 and 3.5 gives 4.
void frmFee1::loadTaxCriteria()
{
    dblCC = rt::val(txtCC->text());
    dblSaleAmt = rt::val(txtSaleAmt->text());
    intSeatCap = int(rt::roundHalfEven(rt::val(txtSeatCap->text())));
    intStandCap = int(rt::roundHalfEven(rt::val(txtStandCap->text())));
    dblFloorArea = rt::val(txtFlor->text());
    dblUnLdWt = rt::val(txtUnLdWt->text());
    dblLdWt = rt::val(txtLdWt->text());
}

// Fifteen significant digits hide binary rounding noise, and the 'g' format drops trailing zeros:
// 0.1 + 0.2 shows as "0.3", 150.0 as "150" and zero as "0".
QString frmFee1::amountText(double value)
{
    return QString::number(value, 'g', 15);
}

// Works everything out afresh from the texts of the boxes, so it can be called at any time and as
// often as needed. Tax 100, surcharge 10 and rebate 5 give 105; a fee line of 200 with a fine of
// 50 gives 250, so the total before the service fee is 355.
void frmFee1::calcTotals()
{
    const double tax = rt::val(txtTaxAmt->text()) + rt::val(txtDiffTax->text()) +
                       rt::val(txtSurCharge->text()) - rt::val(txtRebate->text()) +
                       rt::val(txtRdFine->text());
    txtRdtaxAmt->setText(amountText(tax));
    double total = tax;
    for (int i = 0; i < kLines; ++i) {
        const double line = rt::val(txtFeeAmt1[size_t(i)]->text()) + rt::val(txtFine1[size_t(i)]->text());
        txtTot1[size_t(i)]->setText(amountText(line));
        total += line;
    }
    // Only the sum is rounded, halves to the even neighbour: 354.5 gives 354 and 355.5 gives 356.
    // The test below uses the rounded value, so a total of 0.5 becomes 0 and brings no service
    // fee.
    double grand = double(rt::roundHalfEven(total));
    if (grand > 0) {
        // The fee depends on the vehicle class, so intVhClass must be set before the totals are
        // worked out. It is added after the rounding: 355 with a service fee of 20 makes 375.
        const double service = objReg.getOneFee(intVhClass, 99);
        txtServiceFee->setText(amountText(service));
        grand += service;
    } else {
        txtServiceFee->setText(QStringLiteral("00"));
    }
    txtGrTot->setText(amountText(grand));
}

QString frmFee1::classGroup(int vhClass)
{
    return ConversionCriteria::classMark(vhClass);
}
