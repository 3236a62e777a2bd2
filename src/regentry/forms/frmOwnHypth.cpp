/*
 * Builds a small dialog for a vehicle's financier and checks its entries at two points. The
 * validate handlers judge single boxes, while Back tests the required fields together and hides
 * the dialog only when they are filled. Since hiding destroys nothing, the public widgets are the
 * result: the caller reads the values from them and must keep the dialog alive until then.
 */
#include "regentry/forms/frmOwnHypth.h"
#include "platform/ui/Controls.h"

#include "common/forms/KeyFilters.h"

#include "platform/runtime/Dates.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using ui::lineBox;

} // namespace

frmOwnHypth::frmOwnHypth(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmOwnHypth"));
    setWindowTitle(QStringLiteral("Hypothecation Details"));
    // CustomizeWindowHint drops the default title bar buttons and only the title is asked for
    // again, so Back is the visible way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    // Widgets get this or the frame as parent, so Qt deletes them with the dialog and the member
    // pointers own nothing.
    auto *outer = new QVBoxLayout(this);
    lblVehNo = new QLabel(QStringLiteral("Receipt No: "), this);
    lblVehNo->setObjectName(QStringLiteral("lblVehNo"));
    outer->addWidget(lblVehNo);
    auto *frame = new QGroupBox(QStringLiteral("Hypothecation Details"), this);
    auto *fields = new QFormLayout(frame);
    cboHPType = new QComboBox(frame);
    cboHPType->setObjectName(QStringLiteral("cboHPType"));
    cboHPType->addItems({QStringLiteral("HT: Hypothecation"), QStringLiteral("HP: Hire Purchase"),
                         QStringLiteral("LA: Lease Agreement")});
    // Adding items to an empty combo box selects the first one. Resetting to -1 makes the user
    // choose, and cmdBack_Click relies on it to tell that no type was picked.
    cboHPType->setCurrentIndex(-1);
    txtFncrName = lineBox(frame, "txtFncrName", 35);
    txtHypthAdd1 = lineBox(frame, "txtHypthAdd1", 30);
    txtHypthAdd2 = lineBox(frame, "txtHypthAdd2", 30);
    txtHypthAdd3 = lineBox(frame, "txtHypthAdd3", 6);
    txtHypthDt = lineBox(frame, "txtHypthDt", 11);
    fields->addRow(QStringLiteral("Hypothecation Type:"), cboHPType);
    fields->addRow(QStringLiteral("Financer's Name:"), txtFncrName);
    fields->addRow(QStringLiteral("Address Line 1:"), txtHypthAdd1);
    fields->addRow(QStringLiteral("City:"), txtHypthAdd2);
    fields->addRow(QStringLiteral("PinCode:"), txtHypthAdd3);
    fields->addRow(QStringLiteral("Hypothecation Date:"), txtHypthDt);
    outer->addWidget(frame);
    cmdBack = new QPushButton(QStringLiteral("Back"), this);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    outer->addWidget(cmdBack);

    // Key filters take the key by reference, so they can alter it while typing; the validate
    // handlers below judge the finished text. The city has a filter but no validate handler.
    setKeyFilter(txtFncrName, [](int &key) { Main::keyAlpha(key); });
    setKeyFilter(txtHypthAdd1, [](int &key) { Main::keyNoQuote(key); });
    setKeyFilter(txtHypthAdd2, [](int &key) { Main::keyNoQuote(key); });
    setKeyFilter(txtHypthAdd3, [](int &key) { Main::keyNumeric(key, false); });
    setValidateHandler(txtFncrName, [this] { return txtFncrName_Validate(); });
    setValidateHandler(txtHypthAdd1, [this] { return txtHypthAdd1_Validate(); });
    setValidateHandler(txtHypthAdd3, [this] { return txtHypthAdd3_Validate(); });
    setValidateHandler(txtHypthDt, [this] { return txtHypthDt_Validate(); });
    onClick(cmdBack, [this] { cmdBack_Click(); });
}

// The key is replaced through the reference by whatever enterToTab returns.
void frmOwnHypth::keyPress(int &keyAscii)
{
    keyAscii = Main::enterToTab(keyAscii);
}

bool frmOwnHypth::txtFncrName_Validate()
{
    if (!txtFncrName->text().isEmpty())
        return true;
    ui::information(QStringLiteral("Cannot leave financer name blank"));
    return false;
}

bool frmOwnHypth::txtHypthAdd1_Validate()
{
    if (!txtHypthAdd1->text().isEmpty())
        return true;
    ui::information(QStringLiteral("Cannot leave first address line blank"));
    return false;
}

// The PIN code is optional: length 0 passes, 1 to 5 is refused.
bool frmOwnHypth::txtHypthAdd3_Validate()
{
    const qsizetype length = txtHypthAdd3->text().size();
    if (length == 0 || length >= 6)
        return true;
    ui::message(QStringLiteral("PIN code should be of 6 digits."), ui::Icon::None);
    return false;
}

bool frmOwnHypth::txtHypthDt_Validate()
{
    if (!Main::chkDate(txtHypthDt))
        return false;
    const std::optional<QDate> date = rt::parseDate(txtHypthDt->text());
    // The limit is the workstation's date, and today itself passes.
    if (date && *date > QDate::currentDate()) {
        ui::information(QStringLiteral("Hypothecation date must be less than today's date"));
        return false;
    }
    return true;
}

// City and PIN code may stay blank. Only blanks are tested here; the contents are left to the
// validate handlers, which this method does not run.
void frmOwnHypth::cmdBack_Click()
{
    if (txtHypthDt->text().isEmpty() || txtHypthAdd1->text().isEmpty() || txtFncrName->text().isEmpty() ||
        cboHPType->currentIndex() < 0) {
        ui::information(QStringLiteral("Some of the required fields are blank."));
        return;
    }
    // The values stay with the hidden dialog for whoever reads them.
    hide();
}
