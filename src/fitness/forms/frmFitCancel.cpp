/*
 * Runs the dialog that cancels a vehicle's fitness inspection. The constructor builds the boxes
 * and hangs a check on each one the operator fills; leaving the chassis box starts a look-up that
 * fills the disabled number and validity boxes and remembers the vehicle class. Save then sends
 * those values with the typed order to the fitness class, so it depends on a look-up having
 * succeeded first. After a successful save the event is logged and the form is emptied for the
 * next vehicle.
 */
#include "fitness/forms/frmFitCancel.h"

#include "common/Main.h"
#include "common/forms/FieldChecks.h"
#include "common/forms/KeyFilters.h"
#include "common/forms/ScreenUtilities.h"
#include "common/globals.h"
#include "register/vehicle/TransactionAllowed.h"
#include "register/vehicle/clsCheck.h"

#include "platform/runtime/Dates.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmFitCancel::frmFitCancel(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmFitCancel"));
    setWindowTitle(QStringLiteral("Fitness Cancellation"));
    // The layout must exist before the first addField call, which casts layout() to a QFormLayout
    // and adds its row there.
    new QFormLayout(this);

    txtChasisNo = addField("txtChasisNo", QStringLiteral("Enter Chasis No."), 35);
    txtRegNo = addField("txtRegNo", QStringLiteral("Registration No."), 10);
    txtPreFitValidDt = addField("txtPreFitValidDt", QStringLiteral("Present Fitness Validity:"), 11);
    txtCancelAuth = addField("txtCancelAuth", QStringLiteral("Cancelling Authority:"), 35);
    txtRefNo = addField("txtRefNo", QStringLiteral("Reference No:"), 15);
    txtRefDt = addField("txtRefDt", QStringLiteral("Reference Date:"), 11);
    txtCancelDt = addField("txtCancelDt", QStringLiteral("Date of Cancellation:"), 11);
    txtReason = addField("txtReason", QStringLiteral("Reason:"), 50);
    // The number and the present validity come only from the look-up, so the operator cannot type
    // into them.
    txtRegNo->setEnabled(false);
    txtPreFitValidDt->setEnabled(false);

    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    ui::setCausesValidation(cmdExit, false);
    setCancelButton(cmdExit);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdExit);
    static_cast<QFormLayout *>(layout())->addRow(buttons);

    setKeyFilter(txtChasisNo, [](int &key) { Main::keyUpperAlphaNum(key); });
    for (QLineEdit *box : {txtRegNo, txtCancelAuth, txtRefNo})
        setKeyFilter(box, [](int &key) { Main::keyText(key); });
    setKeyFilter(txtReason, [](int &key) { Main::keyAlpha(key); });

    // The cancellation acts only on the vehicle the chassis box names.
    setValidateHandler(txtChasisNo, keyLookUp(Main::addKeyBox(this, txtChasisNo, QStringLiteral("chassis")),
                                              [this] { return chassisValidate(); }));
    // The returned check holds its box and message by copy, as it is called long after this
    // constructor has ended.
    auto required = [](QLineEdit *box, const QString &message) {
        return [box, message] {
            if (!box->text().isEmpty())
                return true;
            ui::information(message);
            return false;
        };
    };
    setValidateHandler(txtCancelAuth,
                       required(txtCancelAuth, QStringLiteral("Cancelling Auhtority cannot be blank.")));
    setValidateHandler(txtRefNo, required(txtRefNo, QStringLiteral("Reference number cannot be blank.")));
    setValidateHandler(txtReason,
                       required(txtReason, QStringLiteral("Reason for cancellation cannot be left blank")));
    setValidateHandler(txtRefDt, [this] { return Main::chkDate(txtRefDt); });
    setValidateHandler(txtCancelDt, [this] {
        if (!Main::chkDate(txtCancelDt))
            return false;
        // The difference counts from today to the typed date: yesterday gives -1 and is refused,
        // today gives 0 and passes. The date check stands first because the parsed value is
        // dereferenced directly.
        if (rt::daysBetween(Main::serverDate(), *rt::parseDate(txtCancelDt->text())) < 0) {
            ui::information(QStringLiteral("Fitness cancellation date cannot be less than today's date."));
            return false;
        }
        return true;
    });

    onClick(cmdSave, [this] { saveClicked(); });
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);

    Main::placeForm(this, true, false);
    txtCancelDt->setText(Main::getServerDate());
}

// Rows appear in the order of the calls. The form is the parent of the box and so deletes it.
QLineEdit *frmFitCancel::addField(const char *name, const QString &label, int maxLength)
{
    auto *box = new QLineEdit(this);
    box->setObjectName(QLatin1String(name));
    box->setMaxLength(maxLength);
    static_cast<QFormLayout *>(layout())->addRow(label, box);
    return box;
}

void frmFitCancel::keyPress(int &keyAscii)
{
    keyAscii = Main::enterToTab(keyAscii);
}

// Looks first in the register and only then among the pending transport tests, so a chassis found
// in both is shown from the register. The result is true only when showInspection accepts the row
// found.
bool frmFitCancel::chassisValidate()
{
    // The trimmed text goes back into the box, so that the look-up, the messages and the log use
    // the same chassis number.
    txtChasisNo->setText(txtChasisNo->text().trimmed());
    const QString chassis = txtChasisNo->text();
    if (chassis.isEmpty()) {
        ui::information(QStringLiteral("Chasis number cannot be blank."));
        return false;
    }
    // A non-transport inspection is the register row numbered by its own
    // receipt; a pending transport test is numbered by its provisional receipt.
    const db::Recordset owner = Main::openRecordset(
        QStringLiteral("SELECT * FROM OWNER WHERE CHASI_NO = ? AND REGN_NO = RCPT_NO"), {chassis});
    if (owner.isOpen() && !owner.eof())
        return showInspection(owner, QStringLiteral("FIT_DT"), QStringLiteral("REGN_NO"));
    const db::Recordset pending = Main::openRecordset(
        QStringLiteral("SELECT * FROM TEMP_APROVE_FITNESS WHERE F_CHASI_NO = ? AND F_REG_NO = FEE_RCPT_NO"),
        {chassis});
    if (pending.isOpen() && !pending.eof())
        return showInspection(pending, QStringLiteral("FIT_VALID_TO"), QStringLiteral("F_REG_NO"));
    ui::information(QStringLiteral("No record found for vehicle: ") + chassis);
    return false;
}

// Serves both tables, whose validity and number columns have different names. The boxes and the
// class are set only after the refusals, so a refused row leaves them as they were.
bool frmFitCancel::showInspection(const db::Recordset &row, const QString &validityColumn,
                                  const QString &numberColumn)
{
    const QDate validity = row.field(validityColumn).toDate();
    // A validity that ends today already counts as expired: on 10 March, 10 March is refused and
    // 11 March passes. A row without a valid date is not refused here.
    if (validity.isValid() && validity <= Main::serverDate()) {
        ui::information(QStringLiteral("Fitness is already expired on ") + rt::formatDate(validity) +
                        QStringLiteral("."));
        return false;
    }
    // The vehicle's own gates run on the number found (surrendered, cancelled,
    // black-listed), not on whatever the number box held before.
    const QString regNo = row.text(numberColumn);
    if (!Main::passOrTell(
            Main::chkTransactionAllowed(regNo, clsCheck(), false, false, false, false, true, true, false)))
        return false;
    // The class always comes from the row found, so the save deletes the
    // inspection of the kind that was found.
    txtPreFitValidDt->setText(rt::formatDate(validity));
    m_vhClass = row.field(QStringLiteral("VH_CLASS")).toInt();
    txtRegNo->setText(regNo);
    return true;
}

void frmFitCancel::saveClicked()
{
    if (!actsOnShownKeys())
        return;
    // Asked again at the save because a box's own check runs when the box is left, and the
    // operator may never have entered it.
    if (txtReason->text().isEmpty() || txtRefNo->text().isEmpty() || txtCancelAuth->text().isEmpty() ||
        !rt::isDate(txtCancelDt->text()) || !rt::isDate(txtRefDt->text())) {
        ui::message(QStringLiteral("Some of required fields are missing, please check."), ui::Icon::None);
        return;
    }
    // The update answers with the text "success" or with an error text, which is shown to the
    // operator as it stands.
    const QString status = m_fitness.UpdateFitCancel(
        txtRegNo->text(), gstrUserId, Main::getServerDate(), txtCancelAuth->text(), txtRefNo->text(),
        txtRefDt->text(), txtCancelDt->text(), txtPreFitValidDt->text(), txtReason->text(), m_vhClass);
    if (status != QLatin1String("success")) {
        // The entered order stays on the screen to be corrected and saved again.
        ui::information(QStringLiteral("Following error occured:\n") + status);
        return;
    }
    ui::information(QStringLiteral("Fitness cancellation for vehicle: ") + txtRegNo->text() +
                    QStringLiteral(" done."));
    // Logged before startAgain, which empties the reason and chassis boxes read here.
    Main::writeLog(QStringLiteral("Fitness Cancellation - ") + txtReason->text(), txtChasisNo->text(),
                   gstrUserId, QString());
    startAgain();
}

// Clearing comes first because it also empties the cancellation date, which is then set to the
// server's date again. The class goes back to 0 so that the last vehicle's class is not carried to
// the next one.
void frmFitCancel::startAgain()
{
    Main::clearControls(this);
    keyCleared();
    m_vhClass = 0;
    txtChasisNo->setEnabled(true);
    txtChasisNo->setFocus();
    txtCancelDt->setText(Main::getServerDate());
}
