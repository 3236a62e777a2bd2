/*
 * Gives a vehicle the next number of its class's series once a receipt with the re-assignment fee
 * has been checked. Leaving the receipt box runs receiptValidate, which takes the vehicle number
 * from the fee, refuses receipts already used, rejected or held up by a conversion, and enables
 * the assign button when the owner is found. The reason list feeds the reason box through
 * reasonClicked, so the save reads one box whatever was chosen. assignClicked then finds the
 * series, asks for confirmation and hands the work to clsRegistration::reAssignNumber. A failure
 * keeps the values on the screen, while a success empties it for the next receipt.
 */
#include "postreg/forms/frmReAssign.h"
#include "common/PurposeCodes.h"

#include "common/Main.h"
#include "common/ReceiptNumber.h"
#include "common/forms/FieldChecks.h"
#include "common/forms/KeyFilters.h"
#include "common/forms/ScreenUtilities.h"
#include "common/globals.h"
#include "postreg/forms/PostregControls.h"
#include "register/vehicle/TransactionAllowed.h"
#include "register/vehicle/clsCheck.h"
#include "taxengine/ClsTaxSlab.h"

#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace PostregControls;

namespace {
// Both the list entry and the comparison in reasonClicked use this text. If the two differed, the
// box for a typed reason would stay hidden.
const QString kOtherCase = QStringLiteral("OTHER CASE");
} // namespace

frmReAssign::frmReAssign(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmReAssign"));
    setWindowTitle(QStringLiteral("Re-Assignment of Registration No"));
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(QStringLiteral("Re-assignment of Registration number"), this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    layout->addWidget(heading);

    auto *fields = new QGroupBox(this);
    fields->setObjectName(QStringLiteral("fmVehicle"));
    new QFormLayout(fields);
    txtRcptNo = textBox(fields, "txtRcptNo", 17, ReceiptNumber::tag(QStringLiteral("Receipt No")));
    txtRcptNo->setToolTip(QStringLiteral("Receipt No number"));
    addRow(fields, QStringLiteral("Receipt No:"), txtRcptNo);
    txtVehNo = textBox(fields, "txtVehNo", 10);
    // The number comes from the receipt's fee and is not typed, so the vehicle re-assigned is the
    // one the fee was paid for.
    txtVehNo->setEnabled(false);
    addRow(fields, QStringLiteral("Old Vehicle Number:"), txtVehNo);
    txtName = textBox(fields, "txtName");
    ui::setLocked(txtName, true);
    addRow(fields, QStringLiteral("Name:"), txtName);
    lblHypo = new QLabel(QStringLiteral("(Hypothecated)"), fields);
    lblHypo->setObjectName(QStringLiteral("lblHypo"));
    lblHypo->setStyleSheet(QStringLiteral("color: yellow; background-color: red;"));
    lblHypo->setVisible(false);
    rowsOf(fields)->addRow(lblHypo);
    layout->addWidget(fields);

    QGroupBox *options = frame(this, "fmOpts", QStringLiteral("Options"));
    optSeries = new QRadioButton(QStringLiteral("Assign new vehicle no from series."), options);
    optSeries->setObjectName(QStringLiteral("optSeries"));
    rowsOf(options)->addRow(optSeries);
    cboReason = listBox(options, "cboReason", QStringLiteral("Reason;S;N"));
    cboReason->setToolTip(QStringLiteral("Choose the reason of reassignment."));
    cboReason->addItems({QStringLiteral("GOVT. ORDER / NOTIFICATION"), QStringLiteral("OTHER STATE VEHICLE"),
                         QStringLiteral("DTO ORDER"), QStringLiteral("CONVERSION OF VEHICLE"), kOtherCase});
    // Qt selects the first entry when items are added to an empty list. Taking that back makes the
    // user choose a reason, and assignClicked tests for this -1. It happens before the signal is
    // connected, so reasonClicked does not run yet.
    cboReason->setCurrentIndex(-1);
    addRow(options, QStringLiteral("Reason:"), cboReason);
    txtReason = textBox(options, "txtReason", 30, QStringLiteral("Reason;S;N"));
    lblR = addRow(options, QStringLiteral("Reason (Other)"), txtReason, "lblR");
    txtReason->setVisible(false);
    lblR->setVisible(false);
    layout->addWidget(options);

    auto *finance = new QGroupBox(this);
    finance->setObjectName(QStringLiteral("fmFinance"));
    new QFormLayout(finance);
    txtFinRefNo = textBox(finance, "txtFinRefNo", 0, QStringLiteral("Financer Reference No;S;N"));
    txtFinRefNo->setEnabled(false);
    addRow(finance, QStringLiteral("Financer Reference No-Dated:"), txtFinRefNo);
    layout->addWidget(finance);

    cmdAssign = button(this, "cmdAssign", QStringLiteral("&Re-Assign"));
    // Stays disabled until receiptValidate has passed every check.
    cmdAssign->setEnabled(false);
    cmdExit = Main::exitButton(this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdAssign);
    buttons->addWidget(cmdExit);
    layout->addLayout(buttons);

    // The re-assignment acts only on the receipt the box names.
    setValidateHandler(txtRcptNo, keyLookUp(Main::addKeyBox(this, txtRcptNo, QStringLiteral("receipt")),
                                            [this] { return receiptValidate(); }));
    setValidateHandler(cboReason, [this] { return Main::chkChosen(cboReason); });
    // For the fixed reasons reasonClicked has already filled this box, so a blank here means OTHER
    // CASE without a typed text, or no choice at all.
    setValidateHandler(txtReason, [this] {
        if (!txtReason->text().isEmpty())
            return true;
        ui::exclamation(QStringLiteral("Cannot leave reason blank."));
        return false;
    });
    // Has to be set before the connection below, since reasonClicked asks m_reasonBox first
    // whether the choice may change.
    m_reasonBox = ui::ShownValues{txtReason};
    // Qt sends this signal for changes made by code as well as by the user, so resetting the list
    // also runs reasonClicked.
    connect(cboReason, &QComboBox::currentIndexChanged, this, [this] { reasonClicked(); });
    connect(cmdAssign, &QPushButton::clicked, this, [this] { assignClicked(); });

    Main::placeForm(this, false, true);
}

void frmReAssign::keyPress(int &keyAscii)
{
    Main::validateKey(keyAscii);
}

// The checks run from the receipt to the vehicle: fee, earlier use, rejection, pending
// conversions, the vehicle's standing, then its owner. The first one that fails tells the user and
// returns false.
bool frmReAssign::receiptValidate()
{
    const QString receipt = txtRcptNo->text();
    const db::Recordset fees = m_registration.getReceiptDetail(receipt, kReAssignment);
    if (!fees.isOpen() || fees.eof()) {
        ui::information(QStringLiteral("Wrong Receipt No."));
        return false;
    }
    // Filled before the remaining checks because they work on this vehicle number.
    txtVehNo->setText(fees.text(QStringLiteral("A_REG_NO")));
    const QString vehNo = txtVehNo->text();
    const clsCheck check;
    // One receipt pays for one re-assignment, so a receipt that has already given this vehicle a
    // number is refused.
    if (check.chkReAssignNo(vehNo, receipt)) {
        ui::information(
            QStringLiteral("Vehicle is already Re-Assigned the Registration Mark For Receipt No ") + receipt +
            QStringLiteral("."));
        return false;
    }
    // Only the flag R stops the receipt here. A receipt with no queued transaction, or with
    // another flag, goes on.
    const db::Recordset queued = m_registration.getPendingTransaction(receipt, kReAssignment);
    if (queued.isOpen() && !queued.eof() &&
        queued.text(QStringLiteral("VERIFIED_FLAG")) == QLatin1String("R")) {
        ui::information(QStringLiteral("Transaction is Disposed off / Rejected For Receipt No ") + receipt +
                        QStringLiteral("."));
        return false;
    }
    // Each conversion fee of the vehicle must be settled first, because the series is chosen by
    // vehicle class. With three conversion receipts flagged Y, R and blank, the first two pass and
    // the third is named in the message.
    for (db::Recordset conversion = m_registration.getFeeDetail(vehNo, kConversion);
         conversion.isOpen() && !conversion.eof(); conversion.moveNext()) {
        const QString conversionRcpt = conversion.text(QStringLiteral("RECP_NO"));
        const db::Recordset row = m_registration.getPendingTransaction(conversionRcpt, kConversion);
        const QString flag =
            row.isOpen() && !row.eof() ? row.text(QStringLiteral("VERIFIED_FLAG")) : QString();
        // A fee whose transaction was not entered has no row and gives an empty flag, so it counts
        // as pending just like an entry awaiting approval.
        if (flag != QLatin1String("Y") && flag != QLatin1String("R")) {
            ui::information(QStringLiteral("Fee is deposited for Conversion Also but\r\n"
                                           "Data Entry/Approval is Pending For Receipt No : ") +
                            conversionRcpt +
                            QStringLiteral(".\r\nFirst Approve The Transaction For This Receipt No."));
            return false;
        }
    }
    // A vehicle that left with a NOC, is surrendered, cancelled or black-listed
    // keeps its number.
    if (!Main::passOrTell(
            Main::chkTransactionAllowed(vehNo, check, false, true, false, false, true, true, false)))
        return false;
    // Clears what the vehicle looked up before may have left, since the code below turns these on
    // but not off.
    lblHypo->setVisible(false);
    txtFinRefNo->setEnabled(false);
    const db::Recordset owner = m_registration.getAllOwnerDetails(vehNo, QString(), false);
    if (!owner.isOpen() || owner.eof()) {
        ui::exclamation(QStringLiteral("No record for entered vehicle: ") + vehNo);
        cmdAssign->setEnabled(false);
        return false;
    }
    if (!owner.text(QStringLiteral("O_NAME")).isEmpty())
        txtName->setText(owner.text(QStringLiteral("O_NAME")));
    // A hypothecated vehicle shows the warning label and opens the financer reference, which
    // assignClicked passes on with the re-assignment.
    if (owner.text(QStringLiteral("HYPO_CD")) == QLatin1String("Y")) {
        lblHypo->setVisible(true);
        txtFinRefNo->setEnabled(true);
    }
    cmdAssign->setEnabled(true);
    return true;
}

// Keeps txtReason filled for either kind of choice. DTO ORDER puts that same text into the box and
// hides it; OTHER CASE empties the box and shows it for typing. With no choice the text is empty
// and the box hidden.
void frmReAssign::reasonClicked()
{
    // A reason typed goes with another choice only once the user agrees; No
    // shows the reason chosen before again.
    if (!m_reasonBox.mayChooseAnother(cboReason, m_shownReason, {}, ui::ShownValues::kChoose))
        return;
    const bool other = cboReason->currentText() == kOtherCase;
    txtReason->setText(other ? QString() : cboReason->currentText());
    txtReason->setVisible(other);
    lblR->setVisible(other);
    // Taken after the box is filled, so that the text set here counts as the code's own and a
    // later change of it as the user's.
    m_reasonBox.take();
}

// Goes from the vehicle to its owner record, from there to the class, and from the class to the
// parameters in force on the given day, whose VCH_SERIES is the result.
QString frmReAssign::seriesOfVehicle(const QString &today)
{
    const QString vehNo = txtVehNo->text().trimmed();
    const db::Recordset owner = m_registration.getAllOwnerDetails(vehNo, QString(), false);
    if (!owner.isOpen() || owner.eof()) {
        ui::exclamation(QStringLiteral("No record for entered vehicle: ") + vehNo);
        // The user has been told by now, so the caller stops on an empty result without a second
        // message.
        return {};
    }
    const int vhClass = owner.field(QStringLiteral("VH_CLASS")).toInt();
    const db::Recordset parameters = ClsTaxSlab().GetVchTaxParameter(vhClass, today, QStringLiteral("B"));
    // Trimmed so that a series holding nothing but blanks counts as missing and is refused below.
    const QString series = parameters.isOpen() && !parameters.eof()
                               ? parameters.text(QStringLiteral("VCH_SERIES")).trimmed()
                               : QString();
    if (series.isEmpty())
        ui::information(QStringLiteral("No number series is named for the vehicle class %1 on %2 "
                                       "(Settings > Masters > Parameters): the number of %3 cannot be "
                                       "re-assigned.")
                            .arg(m_registration.getVhClass(vhClass).trimmed(), today, vehNo));
    return series;
}

void frmReAssign::assignClicked()
{
    if (!actsOnShownKeys() || !Main::validateForm(this))
        return;
    // Refuses only when there is neither a choice nor a text; a blank text under OTHER CASE is the
    // concern of the box's own handler.
    if (cboReason->currentIndex() < 0 && txtReason->text().isEmpty()) {
        ui::exclamation(QStringLiteral("Please select the reason for re-assignment of vehicle no."));
        return;
    }
    // What the re-assignment rests on is known before the question: each
    // refusal comes first, says why, and keeps every value typed.
    if (!optSeries->isChecked()) {
        ui::exclamation(QStringLiteral("Please choose the option \"") + optSeries->text() +
                        QStringLiteral("\": the new number is the next of the series."));
        optSeries->setFocus();
        return;
    }
    // Read once and used for both the series and the saving, so the two rest on the same day even
    // if midnight passes while the question is open.
    const QString today = Main::getServerDate();
    const QString series = seriesOfVehicle(today);
    if (series.isEmpty())
        return;
    if (!ui::askYesNo(QStringLiteral("Please Confirm. Do you want to Re-Assign the Vehicle No.")))
        return;
    // The reason goes in as text, whether typed or copied from the list. The returned status
    // carries either the new number or the error.
    const QString status =
        m_registration.reAssignNumber(txtVehNo->text().trimmed(), series, txtRcptNo->text(), gstrUserId,
                                      today, txtReason->text(), txtFinRefNo->text());
    if (!status.startsWith(QLatin1String("success"))) {
        // Nothing was re-assigned: the values stay to be tried again.
        ui::information(QStringLiteral("Following error occured:\n") + status);
        return;
    }
    // The word success has seven characters, so mid(8) drops it together with the one character
    // after it, and the rest is shown as the new number.
    ui::information(QStringLiteral("New number reassigned is ") + status.mid(8));
    // Written before the controls are cleared, because the old number is read from its box.
    Main::writeLog(QStringLiteral("Reassign vehicle no -") + txtVehNo->text(), QString(), gstrUserId,
                   QString());
    Main::clearControls(this);
    keyCleared();
    // Puts label, reference box and button back as the constructor left them, so nothing can be
    // assigned until another receipt passes.
    lblHypo->setVisible(false);
    txtFinRefNo->setEnabled(false);
    cmdAssign->setEnabled(false);
    txtRcptNo->setFocus();
}
