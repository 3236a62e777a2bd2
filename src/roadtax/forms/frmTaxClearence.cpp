/*
 * Ends a vehicle's open tax exemption from one dialog. Leaving the number box looks the exemption
 * up and fills the upper group; the end date can then be changed, the permission date and clearer
 * are entered, and the save hands them to ClsTaxSlab. mstrRegnNo carries the number from the
 * lookup to the save and is emptied together with the boxes. Both typed dates are measured against
 * the start date that the lookup puts in txtExempFrom, so the lookup has to come first for that
 * comparison to take place.
 */
#include "roadtax/forms/frmTaxClearence.h"

#include "common/Main.h"
#include "common/forms/KeyFilters.h"
#include "common/forms/ScreenUtilities.h"
#include "common/globals.h"
#include "roadtax/forms/TaxScreenParts.h"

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

// A stored date as the screen shows it; an empty column stays empty.
QString shownDate(const db::Field &value)
{
    return value.isNull() ? QString() : rt::formatDate(value.toDate());
}

} // namespace

// The boxes are created before the key filters and validation handlers, which capture their
// pointers. The clearance group is closed as the last step, so the dialog opens with Save
// disabled.
frmTaxClearence::frmTaxClearence(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmTaxClearence"));
    setWindowTitle(QStringLiteral("Tax Exemption Clearance"));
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

    frameExemption = new QGroupBox(QStringLiteral("Tax Exemption"), this);
    auto *exemption = new QFormLayout(frameExemption);
    // Makes a box that only displays what the lookup found. It is read-only as well as disabled,
    // so enabling it would still not let anyone type in it.
    const auto shown = [this, exemption](const char *name, const QString &caption, int length) {
        QLineEdit *box = TaxScreenParts::addBox(frameExemption, exemption, name, caption, length);
        box->setEnabled(false);
        box->setReadOnly(true);
        return box;
    };
    txtExempFrom = shown("txtExempFrom", QStringLiteral("Exemption From:"), 11);
    txtExempTo = TaxScreenParts::addBox(frameExemption, exemption, "txtExempTo", QStringLiteral("To:"), 11);
    // Built without the helper above because it must not be read-only: txtRegNo_Validate enables
    // it so that a new end date can be typed.
    txtExempTo->setEnabled(false);
    txtAuthoBy = shown("txtAuthoBy", QStringLiteral("Authorized by:"), 15);
    txtPermDate = shown("txtPermDate", QStringLiteral("Permission Date:"), 11);
    txtPermNo = shown("txtPermNo", QStringLiteral("Permission No:"), 10);
    txtExempDate = shown("txtExempDate", QStringLiteral("Exempted on:"), 11);
    txtReason = TaxScreenParts::addBox(frameExemption, exemption, "txtReason", QStringLiteral("Reason:"), 30);
    txtReason->setEnabled(false);
    main->addWidget(frameExemption);

    frameClearance = new QGroupBox(QStringLiteral("Tax Exemption Clearence"), this);
    auto *clearance = new QFormLayout(frameClearance);
    txtPermDate1 = TaxScreenParts::addBox(frameClearance, clearance, "txtPermDate1",
                                          QStringLiteral("Permission Date:"), 0);
    // The box starts with 18 spaces instead of empty. laterDate trims the text before parsing, so
    // spaces left around a typed date do not matter.
    txtPermDate1->setText(QString(18, QLatin1Char(' ')));
    txtClearedBy =
        TaxScreenParts::addBox(frameClearance, clearance, "txtClearedBy", QStringLiteral("Cleared by:"), 15);
    txtClearDate = TaxScreenParts::addBox(frameClearance, clearance, "txtClearDate",
                                          QStringLiteral("Clearence Date:"), 0);
    // Stays disabled even when its group is enabled, since Qt does not re-enable a child that was
    // disabled explicitly. The date is therefore the server's, never a typed one.
    txtClearDate->setEnabled(false);
    main->addWidget(frameClearance);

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
    setKeyFilter(txtClearedBy, [](int &key) { Main::keyAlpha(key); });
    // Return acts as Tab in these two boxes, and leaving them that way leads into their date
    // checks. Other keys pass unchanged.
    for (QLineEdit *box : {txtExempTo, txtPermDate1})
        setKeyFilter(box, [this](int &key) {
            if (key == ui::kKeyReturn)
                sendTab();
        });
    // The save acts only on the vehicle the number boxes name.
    setValidateHandler(txtRegNo, keyLookUp(Main::addVehicleKeys(this, txtRegNoPrefix, txtRegNo),
                                           [this] { return txtRegNo_Validate(); }));
    // Both handlers compare with the exemption's first day. The last argument only decides whether
    // that message carries the information icon.
    setValidateHandler(txtExempTo, [this] {
        return laterDate(txtExempTo, QStringLiteral("Date should be greater then exemption from date"),
                         false);
    });
    setValidateHandler(txtPermDate1, [this] {
        return laterDate(txtPermDate1,
                         QStringLiteral("Permission date should be greater then exemption date"), true);
    });
    // The clearance group and Save open when the number box gets the focus, not when a lookup
    // succeeds. A lookup that finds nothing closes them again through clearScreen. Passing this as
    // context ends the connection together with the dialog.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now == txtRegNo)
            enableClearance(true);
    });
    onClick(cmdSave, [this] { cmdSave_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);

    Main::placeForm(this, false, true);
    txtClearDate->setText(Main::getServerDate());
    enableClearance(false);
}

void frmTaxClearence::enableClearance(bool enabled)
{
    frameClearance->setEnabled(enabled);
    cmdSave->setEnabled(enabled);
}

// Gives false only when the two boxes yield no number. A vehicle without an open exemption gives
// true, because clearScreen has by then emptied the boxes and sent the focus back to the series.
bool frmTaxClearence::txtRegNo_Validate()
{
    const QString number = TaxScreenParts::vehicleNumber(txtRegNoPrefix, txtRegNo);
    if (number.isEmpty())
        return false;
    mstrRegnNo = number;
    const db::Recordset open = mclsTaxSlab.GetExemNotClrd(mstrRegnNo);
    if (open.eof()) {
        ui::information(QStringLiteral("Vehicle not exempted for tax"));
        clearScreen();
        return true;
    }
    // An exemption stored without an end date leaves txtExempTo blank, and the save refuses until
    // one is entered.
    txtExempFrom->setText(shownDate(open.field(QStringLiteral("EXEM_FR"))));
    txtExempTo->setText(shownDate(open.field(QStringLiteral("EXEM_TO"))));
    txtPermDate->setText(shownDate(open.field(QStringLiteral("PERM_DT"))));
    txtExempDate->setText(shownDate(open.field(QStringLiteral("OP_DT"))));
    txtAuthoBy->setText(open.text(QStringLiteral("EXEM_BY")));
    txtPermNo->setText(open.text(QStringLiteral("PERM_NO")));
    txtReason->setText(open.text(QStringLiteral("REMARK")));
    txtExempTo->setEnabled(true);
    return true;
}

// Checks run from blank to unreadable to out of range to earlier than the start, and the first
// failure shows its message and returns false. With a start of 10 March, 9 March is refused and 10
// March passes.
bool frmTaxClearence::laterDate(QLineEdit *box, const QString &earlierMessage, bool plain)
{
    if (isBlank(box->text())) {
        ui::information(QStringLiteral("Blank entry not allowed"));
        return false;
    }
    const auto date = rt::parseDate(box->text().trimmed());
    if (!date) {
        ui::information(QStringLiteral("Date is not valid"));
        return false;
    }
    if (const QString refusal = Main::dateRangeRefusal(*date); !refusal.isEmpty()) {
        ui::information(ui::namedRefusal(box, refusal));
        return false;
    }
    // The text is rewritten in the standard form before the comparison, so a date refused as too
    // early is also left in that form.
    box->setText(rt::formatDate(*date));
    // If the start box is empty or unreadable there is nothing to compare with, and the date
    // passes.
    const auto from = rt::parseDate(txtExempFrom->text());
    if (from && *from > *date) {
        ui::message(earlierMessage, plain ? ui::Icon::None : ui::Icon::Information);
        return false;
    }
    return true;
}

// Every check returns before the write, so updateTaxExemp is reached only with matching keys,
// filled boxes and two accepted dates.
void frmTaxClearence::cmdSave_Click()
{
    if (!actsOnShownKeys())
        return;
    if (isBlank(txtExempTo->text()) || isBlank(txtClearedBy->text()) || isBlank(txtPermDate1->text())) {
        ui::information(QStringLiteral("Enter valid entries for clearence of exemption"));
        // The focus goes to the end date whichever of the three boxes was blank.
        txtExempTo->setFocus();
        return;
    }
    // Save clicked straight from a date field: its check runs here, so an end
    // date before the exemption's start is never stored.
    if (!validateControl(txtExempTo) || !validateControl(txtPermDate1))
        return;
    // The exemption shown, named by its first day, is the one cleared.
    QString refusal, owed;
    // Only a result of 1 counts as saved. The call also receives refusal and owed by pointer, and
    // their text decides the messages below.
    const int result =
        mclsTaxSlab.updateTaxExemp(mstrRegnNo, txtExempFrom->text(), txtExempTo->text(), txtPermDate1->text(),
                                   txtClearedBy->text(), txtClearDate->text(), gstrUserId, &refusal, &owed);
    if (result != 1) {
        // What was typed is kept; the writer's refusal says why.
        ui::information(refusal.isEmpty() ? QStringLiteral("Some error occured in saving.") : refusal);
        return;
    }
    // Days an approval had read exempted that the end frees are owed now:
    // the officer is told what the road tax counter asks.
    ui::information(owed.isEmpty() ? QStringLiteral("Tax exemption is cleared")
                                   : QStringLiteral("Tax exemption is cleared\n") + owed);
    clearScreen();
}

// Shared by a lookup that finds nothing and a finished save, and leaves the form ready for the
// next vehicle. txtClearDate is not in the list, so it keeps the server date read when the dialog
// was built.
void frmTaxClearence::clearScreen()
{
    // Nothing of the vehicle looked up stays behind the emptied boxes.
    mstrRegnNo.clear();
    keyCleared();
    for (QLineEdit *box : {txtRegNoPrefix, txtRegNo, txtExempFrom, txtExempTo, txtAuthoBy, txtPermDate,
                           txtPermNo, txtExempDate, txtReason, txtClearedBy, txtPermDate1})
        box->clear();
    // The end date stays closed until the next successful lookup opens it.
    txtExempTo->setEnabled(false);
    enableClearance(false);
    txtRegNoPrefix->setFocus();
}
