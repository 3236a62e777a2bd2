/*
 * Records whether a non-transport vehicle passed its inspection, starting from a receipt number.
 * receiptValidate finds the vehicle behind the receipt, turns away one that has already passed or
 * is of the wrong class, and fills the boxes from an earlier failed inspection and then from the
 * owner record. It leaves the registration number in m_regnNo, under which saveClicked stores the
 * result, so a look-up has to come before a save. Pass, Fail and the chosen reason decide through
 * their handlers which of the reason controls are visible.
 */
#include "fitness/forms/frmPvtMVIChk.h"

#include "common/Main.h"
#include "common/forms/FieldChecks.h"
#include "common/forms/ScreenUtilities.h"
#include "common/globals.h"
#include "register/clsRegistration.h"
#include "register/postreg/clsHypth.h"
#include "taxengine/ClsTaxSlab.h"

#include "platform/runtime/Dates.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Both an entry of the reason list and the mark that the reason is typed in txtReason. The list's
// handler, the look-up and the save compare with it, so they must share one text.
const QString kOther = QStringLiteral("OTHER");

// The tag is optional: a box made without one, such as txtRegNo, gets none set.
QLineEdit *textBox(QWidget *parent, const char *name, int maxLength, const QString &tag = {})
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setMaxLength(maxLength);
    if (!tag.isEmpty())
        ui::setTag(box, tag);
    return box;
}

// Returns the control with its own type, so it can be named while it is being stored or added to a
// layout.
template <typename Control> Control *named(Control *control, const char *name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}
} // namespace

frmPvtMVIChk::frmPvtMVIChk(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmPvtMVIChk"));
    setWindowTitle(QStringLiteral("MVI Check for Non-transport vehicles."));
    auto *layout = new QVBoxLayout(this);
    auto *top = new QFormLayout;
    txtRecpNo = textBox(this, "txtRecpNo", 10, QStringLiteral("Receipt No;X;N"));
    top->addRow(named(new QLabel(QStringLiteral("Receipt No."), this), "Label2"), txtRecpNo);
    layout->addLayout(top);

    Frame1 = named(new QGroupBox(QStringLiteral("Inspection Details"), this), "Frame1");
    auto *rows = new QFormLayout(Frame1);
    txtRegNo = textBox(Frame1, "txtRegNo", 10);
    auto *label1 = named(new QLabel(QStringLiteral("Registration No."), Frame1), "Label1");
    rows->addRow(label1, txtRegNo);
    // The box is kept but not shown. The look-up fills it when it is empty, while the save takes
    // the number from m_regnNo.
    txtRegNo->setVisible(false);
    txtRegNo->setEnabled(false);
    label1->setVisible(false);
    txtChasisNo = textBox(Frame1, "txtChasisNo", 20, QStringLiteral("Chassis Number;XC;N"));
    rows->addRow(named(new QLabel(QStringLiteral("Chassis No."), Frame1), "Label4"), txtChasisNo);
    txtEngNo = textBox(Frame1, "txtEngNo", 30, QStringLiteral("Engine Number;X;N"));
    rows->addRow(named(new QLabel(QStringLiteral("Engine No."), Frame1), "Label3"), txtEngNo);
    auto *fittings = new QHBoxLayout;
    chkAC = named(new QCheckBox(QStringLiteral("AC"), Frame1), "chkAC");
    chkAudio = named(new QCheckBox(QStringLiteral("Audio"), Frame1), "chkAudio");
    chkVideo = named(new QCheckBox(QStringLiteral("Video"), Frame1), "chkVideo");
    fittings->addWidget(chkAC);
    fittings->addWidget(chkAudio);
    fittings->addWidget(chkVideo);
    rows->addRow(fittings);
    auto *results = new QHBoxLayout;
    optPass = named(new QRadioButton(QStringLiteral("Pass inspection"), Frame1), "optPass");
    optFail = named(new QRadioButton(QStringLiteral("Fail inspection"), Frame1), "optFail");
    // Two choices that may both be off (after a look-up): kept apart by the handlers.
    optPass->setAutoExclusive(false);
    optFail->setAutoExclusive(false);
    results->addWidget(optPass);
    results->addWidget(optFail);
    rows->addRow(results);
    lblReason = named(new QLabel(QStringLiteral("Reason:"), Frame1), "lblReason");
    cboReason = named(new QComboBox(Frame1), "cboReason");
    ui::setTag(cboReason, QStringLiteral("Reason For Failed in Inspection;X;N"));
    rows->addRow(lblReason, cboReason);
    txtReason = textBox(Frame1, "txtReason", 100, QStringLiteral("Reason For Failed in Inspection;S;N"));
    rows->addRow(txtReason);
    layout->addWidget(Frame1);

    auto *buttons = new QHBoxLayout;
    cmdSave = named(new QPushButton(QStringLiteral("&Save"), this), "cmdSave");
    cmdExit = named(new QPushButton(QStringLiteral("E&xit"), this), "cmdExit");
    ui::setCausesValidation(cmdExit, false);
    setCancelButton(cmdExit);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdExit);
    layout->addLayout(buttons);

    cboReason->clear();
    cboReason->addItems(
        {QStringLiteral("WRONG CHASSIS IMPRESSION"), QStringLiteral("ENGINE NUMBER WRONGLY ENTERED"),
         QStringLiteral("CHASSIS NUMBER NOT VISIBLE"), QStringLiteral("ENGINE NUMBER NOT VISIBLE"),
         QStringLiteral("VEHICLE IN BAD CONDITION"), kOther});
    // The list, the first result and the visibility are set before the handlers are connected.
    // None of them runs for these calls, which is why the reason controls are hidden by hand here.
    cboReason->setCurrentIndex(-1);
    optPass->setChecked(true);
    showReason(false);
    txtReason->setVisible(false);

    // One result at a time: choosing one clears the other.
    on(optPass, &QRadioButton::toggled, [this] {
        // The signal also comes when the button is switched off. Ignoring that keeps the two
        // handlers from answering each other and lets receiptValidate switch both off.
        if (!optPass->isChecked())
            return;
        optFail->setChecked(false);
        showReason(false);
        txtReason->setVisible(false);
    });
    on(optFail, &QRadioButton::toggled, [this] {
        // Switching off is ignored here too. When Fail is switched on, Pass goes off and the
        // reason list appears; the text box waits for the list's own handler.
        if (!optFail->isChecked())
            return;
        optPass->setChecked(false);
        showReason(true);
    });
    on(cboReason, &QComboBox::currentIndexChanged,
       [this] { txtReason->setVisible(cboReason->currentText() == kOther); });
    // The result is noted only for the receipt the box names.
    setValidateHandler(txtRecpNo, keyLookUp(Main::addKeyBox(this, txtRecpNo, QStringLiteral("receipt")),
                                            [this] { return receiptValidate(); }));
    setValidateHandler(txtChasisNo, [this] {
        // Counts characters: "AB" is refused and "ABC" passes.
        if (txtChasisNo->text().size() >= 3)
            return true;
        ui::information(QStringLiteral("Chassis no. should be minimum of 3 digit.."));
        return false;
    });
    onClick(cmdSave, [this] { saveClicked(); });
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
    Main::placeForm(this, false, true);
}

void frmPvtMVIChk::keyPress(int &keyAscii)
{
    Main::validateKey(keyAscii);
}

// Moves the label and the list together. txtReason is handled apart, because it also depends on
// the entry chosen in the list.
void frmPvtMVIChk::showReason(bool shown)
{
    lblReason->setVisible(shown);
    cboReason->setVisible(shown);
}

// Returns true only when the receipt leads to a vehicle that may be inspected here. The earlier
// result and reason are cleared before anything is looked up, so they are not carried over to
// another receipt.
bool frmPvtMVIChk::receiptValidate()
{
    m_regnNo.clear();
    keyCleared();
    cboReason->setCurrentIndex(-1);
    txtChasisNo->clear();
    txtEngNo->clear();
    txtReason->clear();
    showReason(false);
    txtReason->setVisible(false);
    // Neither result is assumed for the vehicle looked up. Unless an earlier failure sets Fail
    // below, the user has to choose, and saveClicked insists on it.
    optPass->setChecked(false);
    optFail->setChecked(false);

    const QString receipt = txtRecpNo->text();
    const clsHypth hypth;
    // Two searches are tried for the receipt, differing in the last argument. The first gives the
    // vehicle number in A_REG_NO; the second, made only if the first finds nothing, gives it in
    // VEH_NO.
    db::Recordset fee = hypth.getAccount(receipt, 19, false, false);
    if (!fee.eof()) {
        m_regnNo = fee.text(QStringLiteral("A_REG_NO"));
    } else {
        fee = hypth.getAccount(receipt, 19, false, true);
        if (!fee.eof())
            m_regnNo = fee.text(QStringLiteral("VEH_NO"));
    }
    // Covers both a receipt that neither search finds and one whose row has no vehicle number.
    if (m_regnNo.isEmpty()) {
        ui::information(QStringLiteral("Invalid receipt number."));
        return false;
    }

    // An earlier pass ends the look-up. An earlier result other than a pass is shown again, so
    // that the user starts from what was noted then.
    db::Recordset earlier = objFitness.getPvtMVIChk(m_regnNo);
    if (!earlier.eof()) {
        if (earlier.text(QStringLiteral("PASSED")) == QLatin1String("Y")) {
            ui::information(QStringLiteral("Vehicle already passed MVI test."));
            return false;
        }
        // Set before the owner record is read. fillEmpty skips boxes that hold text, so the
        // numbers noted at the earlier inspection win over the registered ones.
        if (!earlier.text(QStringLiteral("CHASI_NO")).isEmpty())
            txtChasisNo->setText(earlier.text(QStringLiteral("CHASI_NO")));
        if (!earlier.text(QStringLiteral("ENG_NO")).isEmpty())
            txtEngNo->setText(earlier.text(QStringLiteral("ENG_NO")));
        // Runs the handler of optFail, which brings up the reason list before the reason is filled
        // in.
        optFail->setChecked(true);
        const QString reason = earlier.text(QStringLiteral("REASON"));
        if (reason.isEmpty()) {
            txtReason->setVisible(false);
        } else {
            // The search ignores case. A stored reason that is one of the listed ones is selected
            // directly; anything else, say "BRAKES WORN", is shown as OTHER with the text in
            // txtReason. A stored "OTHER" takes that second way too.
            const int listed = cboReason->findText(reason, Qt::MatchFixedString);
            if (listed >= 0 && cboReason->itemText(listed) != kOther) {
                cboReason->setCurrentIndex(listed);
            } else {
                cboReason->setCurrentIndex(cboReason->findText(kOther));
                txtReason->setVisible(true);
                txtReason->setText(reason);
            }
        }
    }

    // The owner record supplies the vehicle class tested next, and the values for boxes that are
    // still empty.
    const clsRegistration registration;
    db::Recordset owner = registration.getAllOwnerDetails(m_regnNo, QString(), false);
    if (owner.eof()) {
        ui::exclamation(QStringLiteral("Missing owner record !!\nContact administrator."));
        return false;
    }
    // The class alone does not say whether it is a transport one; that comes from its tax
    // parameters, asked for with the server's date and not the workstation's.
    db::Recordset parameters =
        ClsTaxSlab().GetVchTaxParameter(owner.field(QStringLiteral("VH_CLASS")).toInt(),
                                        rt::formatDate(Main::serverDate()), QStringLiteral("B"));
    if (parameters.eof()) {
        ui::information(
            QStringLiteral("Please Check Vehicle Class is Not Specified that it is a Transport or "
                           "Non-Transport Vehicle."));
        return false;
    }
    // Class type 1 is turned away, as this inspection is for private vehicles only.
    if (parameters.field(QStringLiteral("CLASS_TYPE")).toInt() == 1) {
        ui::information(QStringLiteral("This is required only for private vehicles."));
        return false;
    }
    // Writes only into an empty box and only a value that is not empty, so what the earlier
    // inspection supplied stays.
    const auto fillEmpty = [&owner](QLineEdit *box, const char *column) {
        const QString value = owner.text(QLatin1String(column));
        if (box->text().isEmpty() && !value.isEmpty())
            box->setText(value);
    };
    fillEmpty(txtRegNo, "REGN_NO");
    fillEmpty(txtChasisNo, "CHASI_NO");
    fillEmpty(txtEngNo, "ENG_NO");
    const auto tick = [&owner](QCheckBox *box, const char *column) {
        if (owner.text(QLatin1String(column)) == QLatin1String("Y"))
            box->setChecked(true);
    };
    tick(chkAC, "AC_FITTED");
    tick(chkAudio, "AUDIO_FITTED");
    tick(chkVideo, "VIDEO_FITTED");
    return true;
}

// Stores the result under the number found by the look-up. Each refusal returns before the form is
// cleared, so the entries stay for another try.
void frmPvtMVIChk::saveClicked()
{
    if (!actsOnShownKeys() || !Main::validateForm(this))
        return;
    // Both can be off, because a look-up clears them and the buttons are not exclusive by
    // themselves.
    if (!optPass->isChecked() && !optFail->isChecked()) {
        ui::information(QStringLiteral("Either Select Pass or Fail."));
        return;
    }
    // Stays empty for a pass. For a failure it is the listed text or, under OTHER, the typed text
    // without the word OTHER; receiptValidate splits it the same way when it is read back.
    QString reason;
    if (optFail->isChecked())
        reason = cboReason->currentText() == kOther ? txtReason->text() : cboReason->currentText();
    const QString status = objFitness.updatePvtMVIResult(
        m_regnNo, txtChasisNo->text().trimmed(), txtEngNo->text().trimmed(), optPass->isChecked(), reason);
    // Any answer other than "success" is the error text itself and is shown to the user.
    if (status != QLatin1String("success")) {
        ui::information(QStringLiteral("Following error occured:\n") + status);
        return;
    }
    ui::information(QStringLiteral("Inspection results noted."));
    // Written before the form is cleared, since the entry takes the reason and the receipt number
    // from the boxes.
    Main::writeLog(QStringLiteral("Pvt vehicle fitness - ") + txtReason->text() + QStringLiteral(" - ") +
                       cboReason->currentText() + QStringLiteral(" - ") + status,
                   txtRecpNo->text(), gstrUserId, QString());
    Main::clearControls(this);
    // The number must not outlive the boxes it belongs to; the next receipt's look-up sets it
    // anew.
    m_regnNo.clear();
    keyCleared();
    txtRecpNo->setFocus();
}
