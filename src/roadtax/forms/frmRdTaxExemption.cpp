/*
 * Records a tax exemption for one registered vehicle. Leaving the number box looks the vehicle up:
 * the check keeps its number and a snapshot of its tax, and opens the details frame and Save only
 * if nothing speaks against an exemption. Each date field checks and rewrites itself, and the save
 * runs those checks again before it hands the texts and the snapshot to the tax engine's writer. A
 * refused look-up and a finished save both end in clearScreen, which drops the number and the
 * snapshot together, so that neither outlives the vehicle it belongs to.
 */
#include "roadtax/forms/frmRdTaxExemption.h"

#include "common/Main.h"
#include "common/forms/KeyFilters.h"
#include "common/forms/ScreenUtilities.h"
#include "common/globals.h"
#include "register/vehicle/TransactionAllowed.h"
#include "roadtax/forms/TaxScreenParts.h"
#include "taxengine/TaxLedgerSql.h"

#include "platform/runtime/Dates.h"
#include "platform/ui/BoxCaption.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using TaxScreenParts::isBlank;

namespace {

// A date field's check: blank or no date is refused; a date is rewritten.
bool dateField(QLineEdit *box)
{
    const auto date = rt::parseDate(box->text().trimmed());
    if (isBlank(box->text()) || !date) {
        ui::information(QStringLiteral("Date is not valid"));
        return false;
    }
    // A real date can still lie outside the range the office accepts; that refusal is shown with
    // the name of the box, since several date boxes share this check.
    if (const QString refusal = Main::dateRangeRefusal(*date); !refusal.isEmpty()) {
        ui::information(ui::namedRefusal(box, refusal));
        return false;
    }
    box->setText(rt::formatDate(*date));
    return true;
}

} // namespace

frmRdTaxExemption::frmRdTaxExemption(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmRdTaxExemption"));
    setWindowTitle(QStringLiteral("Tax Exemption"));
    auto *main = new QVBoxLayout(this);
    auto *numberRow = new QHBoxLayout;
    numberRow->addWidget(new QLabel(QStringLiteral("Vehicle No:"), this));
    txtRegNoPrefix = new QLineEdit(this);
    txtRegNoPrefix->setObjectName(QStringLiteral("txtRegNoPrefix"));
    txtRegNoPrefix->setMaxLength(6);
    txtRegNoPrefix->setToolTip(QStringLiteral("Enter Vehicle No."));
    txtRegNo = new QLineEdit(this);
    txtRegNo->setObjectName(QStringLiteral("txtRegNo"));
    txtRegNo->setMaxLength(4);
    numberRow->addWidget(txtRegNoPrefix);
    numberRow->addWidget(txtRegNo);
    main->addLayout(numberRow);

    frameDetails = new QGroupBox(QStringLiteral("Tax Exemption Details"), this);
    frameDetails->setObjectName(QStringLiteral("frameDetails"));
    auto *form = new QFormLayout(frameDetails);
    txtDateFm = TaxScreenParts::addBox(frameDetails, form, "txtDateFm", QStringLiteral("Date From:"), 11);
    txtDateTo = TaxScreenParts::addBox(frameDetails, form, "txtDateTo", QStringLiteral("To:"), 11);
    txtAutho = TaxScreenParts::addBox(frameDetails, form, "txtAutho", QStringLiteral("Authorized by:"), 15);
    txtPerDate =
        TaxScreenParts::addBox(frameDetails, form, "txtPerDate", QStringLiteral("Permission Date:"), 11);
    txtPerNo = TaxScreenParts::addBox(frameDetails, form, "txtPerNo", QStringLiteral("Permission No:"), 10);
    txtPurpose = TaxScreenParts::addBox(frameDetails, form, "txtPurpose", QStringLiteral("Purpose:"), 30);
    txtDateExemp =
        TaxScreenParts::addBox(frameDetails, form, "txtDateExemp", QStringLiteral("Exemption on:"), 11);
    // The exemption date is not for the operator: the box and its label stay hidden, and the
    // constructor fills it with the server's date. clearScreen leaves it out of the boxes it
    // empties, because each save passes its text to the writer.
    txtDateExemp->setVisible(false);
    form->labelForField(txtDateExemp)->setVisible(false);
    txtDateExemp->setEnabled(false);
    txtDateExemp->setReadOnly(true);
    main->addWidget(frameDetails);

    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdExit = new QPushButton(QStringLiteral("&Exit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    ui::setCausesValidation(cmdExit, false);
    // Going back to the series (after a refusal or a save) never checks the number box.
    ui::setCausesValidation(txtRegNoPrefix, false);
    setCancelButton(cmdExit);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdExit);
    main->addLayout(buttons);

    TaxScreenParts::vehicleNumberKeys(*this, txtRegNoPrefix, txtRegNo);
    setKeyFilter(txtPerNo, [](int &key) { Main::keyText(key); });
    for (QLineEdit *box : {txtAutho, txtPurpose})
        setKeyFilter(box, [](int &key) { Main::keyAlpha(key); });
    // Enter moves on from a date box; other keys pass through untouched, and the text is judged
    // only when the box is left or Save is pressed.
    for (QLineEdit *box : {txtDateFm, txtDateTo, txtPerDate})
        setKeyFilter(box, [this](int &key) {
            if (key == ui::kKeyReturn)
                sendTab();
        });

    // The save acts only on the vehicle the number boxes name.
    setValidateHandler(txtRegNo, keyLookUp(Main::addVehicleKeys(this, txtRegNoPrefix, txtRegNo),
                                           [this] { return txtRegNo_Validate(); }));
    setValidateHandler(txtDateFm, [this] { return txtDateFm_Validate(); });
    setValidateHandler(txtDateTo, [this] { return txtDateTo_Validate(); });
    setValidateHandler(txtPerDate, [this] { return txtPerDate_Validate(); });
    // Tab skips disabled widgets in Qt, so the details are opened as soon as the number box has
    // the focus, before the look-up has run. The signal covers the whole application; naming this
    // form as the context ends the connection with the form.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now == txtRegNo)
            enableDetails(true);
    });
    onClick(cmdSave, [this] { cmdSave_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);

    Main::placeForm(this, false, true);
    // The date is set once, when the screen opens, and the details stay shut until the number box
    // is entered.
    txtDateExemp->setText(Main::getServerDate());
    enableDetails(false);
}

// Save opens and shuts together with the details, so it cannot be pressed while they are closed.
void frmRdTaxExemption::enableDetails(bool enabled)
{
    frameDetails->setEnabled(enabled);
    cmdSave->setEnabled(enabled);
}

// False, which holds the focus, is answered only for a number that cannot be read. A refused
// vehicle answers true, because clearScreen has then emptied the boxes and moved the focus to the
// series itself.
bool frmRdTaxExemption::txtRegNo_Validate()
{
    const QString number = TaxScreenParts::vehicleNumber(txtRegNoPrefix, txtRegNo);
    if (number.isEmpty())
        return false;
    mstrRegnNo = number;
    // Read before anything the screen judges of its tax: a change made after
    // it, however soon, refuses the save.
    m_taxState = tax::ledger::taxState(mstrRegnNo);
    // An open exemption, a life-time or one-time tax: as the writer refuses them.
    QString refusal = ClsTaxSlab::exemptionRefusal(mstrRegnNo);
    // The register is asked only when the tax itself gives no refusal. For a vehicle without an
    // owner record, the reason that it left with a clearance goes before the plain "not
    // registered", as it tells the operator more.
    if (refusal.isEmpty() && mclsTaxSlab.getOwnerDetail(mstrRegnNo).eof()) {
        refusal = Main::leftWithNocRefusal(mstrRegnNo);
        if (refusal.isEmpty())
            refusal = QStringLiteral("Vehicle not registered");
    }
    if (!refusal.isEmpty()) {
        ui::information(refusal);
        clearScreen();
        return true;
    }
    enableDetails(true);
    txtDateFm->setFocus();
    return true;
}

bool frmRdTaxExemption::txtDateFm_Validate()
{
    if (!dateField(txtDateFm))
        return false;
    // A new start date after the end date already typed empties the end instead of refusing the
    // start. The start is dereferenced unchecked because dateField has just parsed and rewritten
    // it.
    const auto to = rt::parseDate(txtDateTo->text().trimmed());
    if (!isBlank(txtDateTo->text()) && to && *to < *rt::parseDate(txtDateFm->text()))
        txtDateTo->clear();
    return true;
}

bool frmRdTaxExemption::txtDateTo_Validate()
{
    // An empty end is accepted and leaves the exemption without a last day. Only an end before the
    // start is refused, so an exemption of a single day, with both dates equal, passes.
    if (isBlank(txtDateTo->text()))
        return true;
    const auto to = rt::parseDate(txtDateTo->text().trimmed());
    if (!to) {
        ui::information(QStringLiteral("Date is not valid"));
        return false;
    }
    const auto from = rt::parseDate(txtDateFm->text().trimmed());
    if (from && *from > *to) {
        ui::information(QStringLiteral("Date should be greater then exemption from date"));
        return false;
    }
    txtDateTo->setText(rt::formatDate(*to));
    return true;
}

bool frmRdTaxExemption::txtPerDate_Validate()
{
    return dateField(txtPerDate);
}

void frmRdTaxExemption::cmdSave_Click()
{
    if (!actsOnShownKeys())
        return;
    // The lambda returns nothing, so "return refuse(...)" below shows the message, puts the focus
    // into the field at fault and leaves the save in one statement.
    const auto refuse = [](const QString &text, QLineEdit *field) {
        ui::information(text);
        field->setFocus();
    };
    if (isBlank(mstrRegnNo))
        return refuse(QStringLiteral("Vehicle number is required"), txtRegNoPrefix);
    if (isBlank(txtDateFm->text()))
        return refuse(QStringLiteral("Exemption date is required"), txtDateFm);
    if (isBlank(txtAutho->text()))
        return refuse(QStringLiteral("Authority is required"), txtAutho);
    if (isBlank(txtPerDate->text()))
        return refuse(QStringLiteral("Permission date is required"), txtPerDate);
    // The fields' own checks may not have run (Save clicked straight from a
    // field): a date that is no date is refused here rather than stored.
    if (!txtDateFm_Validate() || !txtDateTo_Validate() || !txtPerDate_Validate())
        return;
    QString refusal;
    // Only 1 counts as saved. The writer puts its reason into refusal, and m_taxState lets it
    // compare the tax seen at the look-up with the tax at the moment of saving.
    const int result = mclsTaxSlab.insertTaxExemp(
        mstrRegnNo, txtDateFm->text(), txtDateTo->text(), txtAutho->text(), txtPerNo->text(),
        txtPerDate->text(), txtPurpose->text(), gstrUserId, txtDateExemp->text(), &refusal, m_taxState);
    if (result != 1) {
        // The writer's reason follows, so that the operator knows what to mend.
        ui::information(QStringLiteral("Some error occured in saving.") +
                        (refusal.isEmpty() ? QString() : QStringLiteral("\n") + refusal));
        // The vehicle's tax changed since its look-up: the values typed stay,
        // and the next press of Save (or leaving the number box) looks the
        // vehicle up again.
        if (tax::ledger::isStaleRefusal(refusal))
            keyCleared();
        return;
    }
    ui::message(QStringLiteral("Tax exempted for vehicle No. '") + mstrRegnNo + QStringLiteral("'"),
                ui::Icon::None);
    // Clearing comes after the message, which still needs mstrRegnNo.
    clearScreen();
}

void frmRdTaxExemption::clearScreen()
{
    // Nothing of the vehicle looked up stays behind the emptied boxes.
    mstrRegnNo.clear();
    m_taxState.clear();
    keyCleared();
    for (QLineEdit *box :
         {txtRegNoPrefix, txtRegNo, txtDateFm, txtDateTo, txtAutho, txtPerDate, txtPerNo, txtPurpose})
        box->clear();
    // The focus goes to the series and not to the number box, whose focus would open the details
    // again through the handler set in the constructor.
    enableDetails(false);
    txtRegNoPrefix->setFocus();
}
