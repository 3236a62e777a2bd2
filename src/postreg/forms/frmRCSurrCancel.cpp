/*
 * Records one of three events on a vehicle's registration certificate, its surrender, its
 * cancellation or its release, as the option buttons choose. Choosing an option runs setUpMode(),
 * which clears the screen, relabels it and ends in startAgain(). For a surrender or a release the
 * user enters a fee receipt, and receiptValidate() takes the vehicle number from it and runs
 * vehicleValidate(); for a cancellation the number is typed directly. saveClicked() repeats the
 * fee check, asks for confirmation, calls the update that belongs to the mode, logs it and starts
 * again. m_modeShown and m_modeValues hold the mode on the screen and the values code put there,
 * so that changing the mode can ask before typed values are lost.
 */
#include "postreg/forms/frmRCSurrCancel.h"
#include "common/PurposeCodes.h"
#include "platform/runtime/Separators.h"

#include "common/Main.h"
#include "common/ReceiptNumber.h"
#include "common/forms/FieldChecks.h"
#include "common/forms/KeyFilters.h"
#include "common/forms/ScreenUtilities.h"
#include "common/globals.h"
#include "postreg/forms/PostregControls.h"
#include "register/vehicle/TransactionAllowed.h"
#include "register/vehicle/clsCheck.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <tuple>
#include <utility>

using namespace PostregControls;

namespace {

using rt::kCrLf;

// The updates take the ticks as text. "1" is also the value loadSurrenderDetails() looks for when
// it reads a stored surrender back.
QString tick(const QCheckBox *box)
{
    return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

// Builds the frames, connects the checks and opens the screen in cancellation mode. Setting up the
// mode comes last, because it needs the boxes, the key numbers and m_modeValues to be there.
frmRCSurrCancel::frmRCSurrCancel(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmRCSurrCancel"));
    setWindowTitle(QStringLiteral("RC Cancellation"));
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(QStringLiteral("RC Cancellation"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    layout->addWidget(title);

    frVehDetl = frame(this, "frVehDetl", QStringLiteral("Vehicle Details"));
    txtRecpNo = textBox(frVehDetl, "txtRecpNo", 11, ReceiptNumber::tag(QStringLiteral("Receipt No")));
    lblRcptNo = addRow(frVehDetl, QStringLiteral("Enter the Receipt No."), txtRecpNo, "lblRcptNo");
    txtVehNo = textBox(frVehDetl, "txtVehNo", 10, QStringLiteral("Vehicle No;XB;N"));
    addRow(frVehDetl, QStringLiteral("Enter Vehicle No."), txtVehNo);
    txtChasiNo = textBox(frVehDetl, "txtChasiNo", 20);
    addRow(frVehDetl, QStringLiteral("Chasis No."), txtChasiNo);
    txtOName = textBox(frVehDetl, "txtOName", 35);
    addRow(frVehDetl, QStringLiteral("Owner's Name:"), txtOName);
    txtAdd = textArea(frVehDetl, "txtAdd", 500);
    addRow(frVehDetl, QStringLiteral("Address:"), txtAdd);
    txtVhClass = textBox(frVehDetl, "txtVhClass");
    addRow(frVehDetl, QStringLiteral("Vehicle Class:"), txtVhClass);
    txtFitnessvalidity = textBox(frVehDetl, "txtFitnessvalidity", 11);
    addRow(frVehDetl, QStringLiteral("Fitness validity:"), txtFitnessvalidity);
    // Filled by showOwnerDetails() from the register; the user reads them and the save passes none
    // of them on.
    for (QWidget *display :
         std::initializer_list<QWidget *>{txtChasiNo, txtOName, txtAdd, txtVhClass, txtFitnessvalidity})
        display->setEnabled(false);

    frSurrDet = frame(this, "frSurrDet", QStringLiteral("Surrender Details"));
    txtDtSurrender = textBox(frSurrDet, "txtDtSurrender", 11, QStringLiteral("Date of Surrender;D;N"));
    lblDtSurr = addRow(frSurrDet, QStringLiteral("Date of Surrender:"), txtDtSurrender, "lblDtSurr");
    txtFileRefNo = textBox(frSurrDet, "txtFileRefNo", 11, QStringLiteral("File Reference No;XC;Y"));
    addRow(frSurrDet, QStringLiteral("File Reference No."), txtFileRefNo);
    txtReason = textArea(frSurrDet, "txtReason", 100, QStringLiteral("Reason;S;N"));
    lblReason = addRow(frSurrDet, QStringLiteral("Reason:"), txtReason, "lblReason");
    txtApprovedBy = textBox(frSurrDet, "txtApprovedBy", 11, QStringLiteral("Approved By;CB;N"));
    addRow(frSurrDet, QStringLiteral("Approved By:"), txtApprovedBy);
    txtCancelAuth = textBox(frSurrDet, "txtCancelAuth", 11, QStringLiteral("Cancelling Authority;XB;N"));
    lblCancelAuth =
        addRow(frSurrDet, QStringLiteral("Cancelling Authority:"), txtCancelAuth, "lblCancelAuth");
    txtCancelAuth->setVisible(false);
    lblCancelAuth->setVisible(false);
    cmdSurrDtls = button(frSurrDet, "cmdSurrDtls", QStringLiteral("Surrender Details"));
    // Comes into view only when loadSurrenderDetails() has found something to tell about the
    // earlier surrender.
    cmdSurrDtls->setVisible(false);
    cmdSurrDtls->setEnabled(false);
    rowsOf(frSurrDet)->addRow(cmdSurrDtls);

    frDocSurr = frame(this, "frDocSurr", QStringLiteral("Documents Surrendered"));
    // Puts a tick box and its serial number box in one row and returns the two, so that std::tie
    // can store them in their members in one step.
    const auto document = [this](const char *checkName, const QString &caption, const char *serialName) {
        auto *check = new QCheckBox(caption, frDocSurr);
        check->setObjectName(QLatin1String(checkName));
        QLineEdit *serial = textBox(frDocSurr, serialName, 10);
        rowsOf(frDocSurr)->addRow(check, serial);
        return std::pair{check, serial};
    };
    std::tie(chkRC, txtRCSNo) = document("chkRC", QStringLiteral("RC"), "txtRCSNo");
    std::tie(chkPermit, txtPermitNo) = document("chkPermit", QStringLiteral("Permit"), "txtPermitNo");
    std::tie(chkFC, txtFCSNo) = document("chkFC", QStringLiteral("Fitness Certificate"), "txtFCSNo");
    // Has no serial number and takes no part in the check that at least one document is
    // surrendered; its tick goes to the surrender's update.
    chkTaxExem = new QCheckBox(QStringLiteral("Applying for Tax Exemption"), frDocSurr);
    chkTaxExem->setObjectName(QStringLiteral("chkTaxExem"));
    rowsOf(frDocSurr)->addRow(chkTaxExem);
    frDocSurr->setVisible(false);

    frOption = frame(this, "frOption", QStringLiteral("Choose option"));
    optSurrender = new QRadioButton(QStringLiteral("Surrender"), frOption);
    optSurrender->setObjectName(QStringLiteral("optSurrender"));
    optCancel = new QRadioButton(QStringLiteral("Cancellation"), frOption);
    optCancel->setObjectName(QStringLiteral("optCancel"));
    optReleaseRC = new QRadioButton(QStringLiteral("Release RC"), frOption);
    optReleaseRC->setObjectName(QStringLiteral("optReleaseRC"));
    for (QRadioButton *option : {optSurrender, optCancel, optReleaseRC})
        rowsOf(frOption)->addRow(option);
    // The modes are the user's choice: a surrender and a release, whose fees
    // the counter takes, are recorded here too. It opens in cancellation mode.

    // The vehicle and what is recorded of it side by side, the mode and the
    // documents surrendered below them: every mode fits the counter's
    // monitor, its options in view.
    // The vehicle's frame keeps the room of its receipt's row, and the
    // documents frame and the surrender details' button theirs while hidden,
    // so that the options stay in place from mode to mode.
    frVehDetl->ensurePolished();
    // Measured while the receipt's row is still visible. After setUpMode() has hidden that row for
    // a cancellation, the height would come out too small to keep its room.
    frVehDetl->setMinimumHeight(frVehDetl->sizeHint().height());
    for (QWidget *comes : std::initializer_list<QWidget *>{frDocSurr, cmdSurrDtls}) {
        QSizePolicy policy = comes->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        comes->setSizePolicy(policy);
    }
    auto *frames = new QGridLayout;
    frames->addWidget(frVehDetl, 0, 0);
    frames->addWidget(frSurrDet, 0, 1);
    frames->addWidget(frOption, 1, 0, Qt::AlignTop);
    frames->addWidget(frDocSurr, 1, 1, Qt::AlignTop);
    frames->setColumnStretch(0, 1);
    frames->setColumnStretch(1, 1);
    layout->addLayout(frames);

    cmdSave = button(this, "cmdSave", QStringLiteral("&Save"));
    cmdExit = button(this, "cmdExit", QStringLiteral("E&xit"));
    // Exit has to work even when the box being left holds a number or date that its check would
    // refuse.
    ui::setCausesValidation(cmdExit, false);
    setCancelButton(cmdExit);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdExit);
    layout->addLayout(buttons);

    for (const auto &documentBoxes :
         {std::pair{chkRC, txtRCSNo}, std::pair{chkPermit, txtPermitNo}, std::pair{chkFC, txtFCSNo}}) {
        QCheckBox *check = documentBoxes.first;
        QLineEdit *serial = documentBoxes.second;
        // toggled also fires when code changes the tick, on clearing the screen or on loading a
        // stored surrender, so documentClicked() has to look at the mode itself.
        connect(check, &QCheckBox::toggled, this, [this, check, serial] { documentClicked(check, serial); });
        // A serial number is required only of a ticked document. The caption is copied into the
        // handler for the message, where the long one is shortened: an empty fitness serial gives
        // "FC S.No cannot be blank."
        setValidateHandler(serial, [check, serial, name = check->text()] {
            if (!check->isChecked() || !serial->text().isEmpty())
                return true;
            const QString shortName =
                name == QLatin1String("Fitness Certificate") ? QStringLiteral("FC") : name;
            ui::critical(shortName + QStringLiteral(" S.No cannot be blank."));
            return false;
        });
    }
    // Choosing a mode starts the screen again, once the user agrees to lose
    // what the boxes hold (No keeps every value and the mode they were
    // filled in): the box that was left for it is not checked, then or later.
    for (QRadioButton *option : {optSurrender, optCancel, optReleaseRC}) {
        ui::setCausesValidation(option, false);
        // clicked comes only from the user's choice, not from setChecked(), so an option set by
        // code neither asks a question nor clears the screen.
        connect(option, &QRadioButton::clicked, this, [this, option] {
            if (!mayChooseMode(m_modeShown, option, shownCase(), &m_modeValues))
                return;
            setUpMode();
            dropPendingCheck();
        });
    }
    // Lists the boxes the user fills, without the owner data shown from the register, which is not
    // lost work. startAgain() takes their values anew after each reset.
    m_modeValues = ui::ShownValues{txtRecpNo,     txtVehNo,      txtDtSurrender, txtFileRefNo, txtReason,
                                   txtApprovedBy, txtCancelAuth, chkRC,          txtRCSNo,     chkPermit,
                                   txtPermitNo,   chkFC,         txtFCSNo,       chkTaxExem};
    // The save acts only on the vehicle (and the receipt) the boxes name.
    m_vehicleKeys = Main::addKeyBox(this, txtVehNo);
    // The receipt is a key of its own beside the vehicle, so each can be looked up and forgotten
    // separately.
    m_receiptKeys = Main::addKeyBox(this, txtRecpNo, QStringLiteral("receipt"));
    setValidateHandler(txtVehNo, keyLookUp(m_vehicleKeys, [this] { return vehicleValidate(); }));
    // receiptValidate() fills in the vehicle number and checks it by calling vehicleValidate()
    // directly, not through that box's own handler. The vehicle therefore has to be marked as
    // loaded here, or the save would not know it as looked up.
    setValidateHandler(txtRecpNo, keyLookUp(m_receiptKeys, [this] {
                           const bool found = receiptValidate();
                           if (found)
                               keyLoaded(m_vehicleKeys);
                           return found;
                       }));
    // Today is the earliest date accepted. The date can be dereferenced because chkDate() has
    // passed it first.
    setValidateHandler(txtDtSurrender, [this] {
        if (!Main::chkDate(txtDtSurrender))
            return false;
        if (*rt::parseDate(txtDtSurrender->text()) < Main::serverDate()) {
            // Indexed by the value of the mode, so the words must stay in the order of the Mode
            // enumerators: a new or moved enumerator needs the same change here.
            static const char *const names[] = {"surrender", "cancellation", "release"};
            ui::critical(QStringLiteral("Date of %1 cannot be less than today's date")
                             .arg(QLatin1String(names[static_cast<int>(mode())])));
            return false;
        }
        return true;
    });
    // Reads m_surrenderText at the moment of the click, so it shows the vehicle loaded last.
    connect(cmdSurrDtls, &QPushButton::clicked, this, [this] { ui::information(m_surrenderText); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { saveClicked(); });
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);

    Main::placeForm(this, false, true);
    // A serial box opens only when its document is ticked; documentClicked() does that.
    for (QLineEdit *serial : {txtRCSNo, txtPermitNo, txtFCSNo})
        serial->setEnabled(false);
    // Setting the option by code sends no clicked signal, so the mode shown and the screen's
    // set-up have to be done by hand on the next lines.
    optCancel->setChecked(true);
    m_modeShown = optCancel;
    setUpMode();
}

void frmRCSurrCancel::keyPress(int &keyAscii)
{
    Main::validateKey(keyAscii);
}

// Gives the wording for the question on changing the mode, such as "the Cancellation of AB01C
// 1234", or "the Cancellation" with no vehicle entered. It reads m_modeShown and not mode(): at
// that moment the clicked option is already checked, and mode() would name the new mode in place
// of the one being left.
QString frmRCSurrCancel::shownCase() const
{
    const QString vehicle = txtVehNo->text().trimmed();
    return QStringLiteral("the ") + (m_modeShown ? m_modeShown->text() : QString()) +
           (vehicle.isEmpty() ? QString() : QStringLiteral(" of ") + vehicle);
}

// Cancellation is also the answer when no option is checked.
frmRCSurrCancel::Mode frmRCSurrCancel::mode() const
{
    if (optSurrender->isChecked())
        return Mode::Surrender;
    if (optReleaseRC->isChecked())
        return Mode::Release;
    return Mode::Cancellation;
}

// Called for the opening mode and after each change the user has agreed to; it clears without
// asking. The captions follow the mode, while the boxes beneath them are the same ones in each.
void frmRCSurrCancel::setUpMode()
{
    Main::clearControls(this);
    // Read after the clearing, which therefore has to leave the option buttons as they are.
    const Mode current = mode();
    frDocSurr->setVisible(current == Mode::Surrender);
    for (QWidget *shown :
         std::initializer_list<QWidget *>{lblCancelAuth, txtCancelAuth, lblReason, txtReason})
        shown->setVisible(true);
    switch (current) {
    case Mode::Surrender:
        lblDtSurr->setText(QStringLiteral("Date of Surrender"));
        frSurrDet->setTitle(QStringLiteral("Surrender Details"));
        break;
    case Mode::Cancellation:
        lblDtSurr->setText(QStringLiteral("Date of Cancellation"));
        frSurrDet->setTitle(QStringLiteral("Cancellation Details"));
        break;
    case Mode::Release:
        lblDtSurr->setText(QStringLiteral("Date of Release"));
        frSurrDet->setTitle(QStringLiteral("RC Release Details"));
        break;
    }
    // A cancellation is not recorded against a fee, so its vehicle number is typed and the
    // receipt's row goes out of view.
    lblRcptNo->setVisible(current != Mode::Cancellation);
    txtRecpNo->setVisible(current != Mode::Cancellation);
    // Comes last because it writes today's date into a box that clearControls() has emptied, and
    // then takes the values as the new starting point.
    startAgain();
}

// The reset shared by a change of mode and a completed save. Both callers clear the controls
// first; this puts back what clearing does not cover: the keys, the lock, the date and the
// surrender text.
void frmRCSurrCancel::startAgain()
{
    // Both keys are forgotten, so the next save needs a fresh look-up even if the same number is
    // typed again.
    keyCleared(m_vehicleKeys);
    keyCleared(m_receiptKeys);
    txtVehNo->setEnabled(true);
    // receiptValidate() locks the number to the receipt's vehicle; without the unlock the next
    // case could not be entered.
    ui::setLocked(txtVehNo, false);
    txtDtSurrender->setEnabled(false);
    // The box is disabled, so the event is recorded with the date put here.
    txtDtSurrender->setText(rt::formatDate(rt::Clock::today()));
    cmdSurrDtls->setVisible(false);
    cmdSurrDtls->setEnabled(false);
    // Goes together with hiding the button, so that an earlier vehicle's surrender is not shown
    // for the next one.
    m_surrenderText.clear();
    // Taken after the date is set. Taken before, today's date would look like a value typed by the
    // user, and changing the mode would ask about an untouched screen.
    m_modeValues.take();
}

// Opens the serial box of a ticked document and empties and closes it when the tick is removed.
// Outside a surrender it does nothing: in a release the ticks come from the stored record, and a
// reaction here would move the focus or empty a number just loaded.
void frmRCSurrCancel::documentClicked(QCheckBox *document, QLineEdit *serialNo)
{
    if (mode() != Mode::Surrender)
        return;
    if (document->isChecked()) {
        serialNo->setEnabled(true);
        serialNo->setFocus();
    } else {
        // A number left behind an unticked document would make surrenderChecks() refuse the save.
        serialNo->clear();
        serialNo->setEnabled(false);
    }
}

// Runs when the user leaves the number box and also from receiptValidate(), so the checks are the
// same for a typed number and for one taken from a receipt. They go from the number's form to the
// register and, for a release, to the stored surrender; the first refusal ends them.
bool frmRCSurrCancel::vehicleValidate()
{
    txtVehNo->setText(txtVehNo->text().trimmed());
    Main::chkNotBlank(txtVehNo);
    const QString regnNo = txtVehNo->text();
    // The blanks inside a number count: "AB01C 1234" has 10 characters and passes, "AB01C1234" has
    // 9 and is refused. Outer blanks were trimmed above, so they do not help a short number
    // through.
    if (regnNo.size() < 10) {
        ui::critical(QStringLiteral("Minimum length of vehicle number is 10"));
        return false;
    }
    if (!chkVehicleAllowed(regnNo) || !showOwnerDetails(regnNo))
        return false;
    // A release gives back what was surrendered, so it needs that record. The call also fills in
    // the documents and the details text.
    if (mode() == Mode::Release && !loadSurrenderDetails(regnNo)) {
        ui::exclamation(QStringLiteral("No record for surrender found!"));
        return false;
    }
    return true;
}

// Collects the reasons of all gates that apply and tells them together, so the user learns in one
// message everything that holds the vehicle back.
bool frmRCSurrCancel::chkVehicleAllowed(const QString &regnNo)
{
    const clsCheck check;
    const QString today = Main::getServerDate();
    QStringList reasons;
    // A surrendered vehicle is tested for its fitness once it is back on the
    // road: the fitness fee of a surrendered vehicle is not taken, so a
    // release that waited for its fitness would never come.
    // The tax gate as the release's or the surrender's road passes it (a
    // cancellation of the certificate passes the surrender's).
    const bool taxWaits = Main::taxWaits(mode() == Mode::Release ? 66 : 65).entry;
    // The cancellation gate applies in every mode. Fitness is left out for a release only, and tax
    // is asked only when the lookup above says it waits here: a release without a tax wait goes
    // through the cancellation gate alone.
    for (const Main::Gate gate : {Main::Gate::Tax, Main::Gate::Fitness, Main::Gate::Cancel})
        if ((gate != Main::Gate::Fitness || mode() != Mode::Release) && (gate != Main::Gate::Tax || taxWaits))
            if (const QString reason = Main::gateReason(gate, check, regnNo, today); !reason.isEmpty())
                reasons << reason;
    return Main::passOrTell(Main::refusedFor(regnNo, reasons));
}

// False only when the register has no such vehicle. Missing details do not refuse it, and an empty
// column leaves its box untouched.
bool frmRCSurrCancel::showOwnerDetails(const QString &regnNo)
{
    const db::Recordset owner = m_registration.getAllOwnerDetails(regnNo, QString(), false);
    if (!owner.isOpen() || owner.eof()) {
        // Only a vehicle of the register can be surrendered, released or cancelled.
        const QString left = Main::leftWithNocRefusal(regnNo);
        // An empty text means the vehicle is not known to have left with an NOC, so the plain
        // message is shown; otherwise the user is told where it went wrong for this number.
        if (left.isEmpty())
            ui::critical(QStringLiteral("No record found for this vehicle."));
        else
            ui::information(left);
        return false;
    }
    if (!owner.text(QStringLiteral("O_NAME")).isEmpty())
        txtOName->setText(owner.text(QStringLiteral("O_NAME")));
    if (!owner.text(QStringLiteral("CHASI_NO")).isEmpty())
        txtChasiNo->setText(owner.text(QStringLiteral("CHASI_NO")));
    if (const QDate fitDt = owner.field(QStringLiteral("FIT_DT")).toDate(); fitDt.isValid())
        txtFitnessvalidity->setText(rt::formatDate(fitDt));
    if (!owner.field(QStringLiteral("VH_CLASS")).isNull())
        txtVhClass->setText(m_registration.getVhClass(owner.field(QStringLiteral("VH_CLASS")).toInt()));
    QStringList address;
    // Empty parts are skipped so that no double blanks appear: "12 Main Road", "", "Delhi" and
    // "110001" become "12 Main Road Delhi 110001".
    for (const char *column : {"ADD1", "ADD2", "CITY", "PINCODE"})
        if (const QString part = owner.text(QLatin1String(column)); !part.isEmpty())
            address.append(part);
    txtAdd->setPlainText(address.join(QLatin1Char(' ')));
    // Only a warning: the vehicle is accepted without an address.
    if (address.isEmpty())
        ui::critical(QStringLiteral("Incomplete owner details."));
    return true;
}

// Loads the stored surrender for a release: a text for the details button, and the ticks and
// serial numbers of the documents. False means there is no record; a record with empty columns
// still counts as found.
bool frmRCSurrCancel::loadSurrenderDetails(const QString &regnNo)
{
    const db::Recordset surrender = m_registration.getRCSurrDetails(regnNo);
    if (!surrender.isOpen() || surrender.eof())
        return false;
    QString details;
    if (const QDate surrDt = surrender.field(QStringLiteral("SURR_DT")).toDate(); surrDt.isValid())
        details += QStringLiteral("Date: ") + rt::formatDate(surrDt);
    const std::pair<const char *, const char *> lines[] = {
        {"File: ", "FILE_REF_NO"}, {"Approved by: ", "APPROVED_BY"}, {"Reason: ", "REASON"}};
    // Each value brings its own line break and tab in front, so an empty column leaves no gap. A
    // record with a file and a reason but no approval gives the date, then "File: " and "Reason: "
    // on lines of their own.
    for (const auto &[caption, column] : lines)
        if (const QString value = surrender.text(QLatin1String(column)); !value.isEmpty())
            details += kCrLf + QLatin1Char('\t') + QLatin1String(caption) + value;
    // With nothing to show, the button stays hidden and the text empty.
    if (!details.isEmpty()) {
        m_surrenderText = QStringLiteral("Surrender details:") + kCrLf + QLatin1Char('\t') + details;
        cmdSurrDtls->setVisible(true);
        cmdSurrDtls->setEnabled(true);
    }
    // Ties each document's boxes to its two columns, the flag and the serial number. The columns'
    // names differ from the captions on the screen, so a new document needs its own row here.
    const std::tuple<QCheckBox *, const char *, QLineEdit *, const char *> documents[] = {
        {chkRC, "RC", txtRCSNo, "RC_SNO"},
        {chkPermit, "PERMIT", txtPermitNo, "PERMIT_SNO"},
        {chkFC, "FC", txtFCSNo, "FC_SNO"}};
    for (const auto &[check, flagColumn, serial, serialColumn] : documents) {
        if (const QString number = surrender.text(QLatin1String(serialColumn)); !number.isEmpty())
            serial->setText(number);
        // Changing the tick calls documentClicked(), which returns at once in release mode; the
        // serial number set just before is therefore kept.
        check->setChecked(surrender.text(QLatin1String(flagColumn)) == QLatin1String("1"));
    }
    return true;
}

// Finds the vehicle through the fee paid, for the modes that show the receipt's row. True means
// both the receipt and its vehicle have passed.
bool frmRCSurrCancel::receiptValidate()
{
    if (txtRecpNo->text().isEmpty()) {
        ui::critical(QStringLiteral("Receipt number cannot be blank."));
        return false;
    }
    // The fee must be of the same purpose as the event: a surrender's receipt finds no account in
    // release mode.
    const int purpose = mode() == Mode::Release ? kRelease : kSurrender;
    const db::Recordset fee = m_hypth.getAccount(txtRecpNo->text(), purpose, false, false);
    if (!fee.isOpen() || fee.eof()) {
        ui::critical(QStringLiteral("Please deposit the fees first."));
        return false;
    }
    // The receipt names the vehicle; the vehicle's own checks run on it, and
    // the number can no longer be changed to another vehicle's.
    txtVehNo->setText(fee.text(QStringLiteral("A_REG_NO")));
    if (!vehicleValidate())
        return false;
    // Locked only after the vehicle has passed; a refused one leaves the box as it was.
    ui::setLocked(txtVehNo, true);
    return true;
}

// Reads the account again at the save instead of relying on the look-up, so a receipt that no
// longer gives a fee, or gives another vehicle's, is refused before anything is written.
bool frmRCSurrCancel::feeOfThisVehicle()
{
    const int purpose = mode() == Mode::Release ? kRelease : kSurrender;
    const db::Recordset fee = m_hypth.getAccount(txtRecpNo->text(), purpose, false, false);
    // Both numbers are trimmed, so blanks around the stored one do not make the same vehicle look
    // different.
    if (fee.isOpen() && !fee.eof() &&
        fee.text(QStringLiteral("A_REG_NO")).trimmed() == txtVehNo->text().trimmed())
        return true;
    ui::critical(QStringLiteral("Receipt No ") + txtRecpNo->text() +
                 QStringLiteral(" holds no unused fee of vehicle ") + txtVehNo->text() + QStringLiteral("."));
    return false;
}

// The checks that concern a surrender alone. At least one document must be ticked, and a serial
// number may not stand beside an unticked one.
bool frmRCSurrCancel::surrenderChecks()
{
    if (!chkRC->isChecked() && !chkPermit->isChecked() && !chkFC->isChecked()) {
        ui::critical(QStringLiteral("Choose the documents to be surrendered."));
        return false;
    }
    for (auto [check, serial] :
         {std::pair{chkRC, txtRCSNo}, std::pair{chkPermit, txtPermitNo}, std::pair{chkFC, txtFCSNo}}) {
        if (!check->isChecked() && serial->text().size() > 1) {
            ui::critical(QStringLiteral("Choose the document for which serial number has been given."));
            return false;
        }
    }
    // Asked last, so the user confirms only a surrender that passed the checks. A No returns false
    // like a failed check, and the save ends without a further message.
    return ui::askYesNo(QStringLiteral("Are You Sure to Surrender the Vehicle?"));
}

// Runs the common checks, then the chosen mode's own checks, questions and update. Each case
// leaves the result in status, the log text in event and the closing message in done, which the
// shared end uses. Any return before that end keeps the screen as it is, to be corrected or saved
// again.
void frmRCSurrCancel::saveClicked()
{
    if (!actsOnShownKeys() || !Main::validateForm(this))
        return;
    const Mode current = mode();
    // A cancellation carries no receipt, so there is no fee to compare.
    if (current != Mode::Cancellation && !feeOfThisVehicle())
        return;
    const QString regnNo = txtVehNo->text();
    const QString reason = txtReason->toPlainText();
    // Passed with the user as the day of the entry, apart from the event's own date, which comes
    // from the box.
    const QString today = rt::formatDate(rt::Clock::today());
    QString status;
    QString event;
    QString done;
    switch (current) {
    case Mode::Surrender:
        if (!surrenderChecks())
            return;
        status = m_registration.UpdateRCSurr(
            regnNo, txtDtSurrender->text(), txtFileRefNo->text(), txtApprovedBy->text(), reason, tick(chkRC),
            txtRCSNo->text(), tick(chkPermit), txtPermitNo->text(), tick(chkFC), txtFCSNo->text(),
            tick(chkTaxExem), gstrUserId, today, txtRecpNo->text());
        event = QStringLiteral("RC Surrender - ") + txtFileRefNo->text() + QStringLiteral(" - ") + reason +
                QStringLiteral(" - ") + status;
        done = QStringLiteral("RC surrendered of vehicle:") + regnNo;
        break;
    case Mode::Cancellation:
        // Both are needed for a cancellation, since its update stores the reason and the
        // authority.
        if (reason.isEmpty() || txtCancelAuth->text().isEmpty()) {
            ui::critical(QStringLiteral("Some fields are left blank."));
            return;
        }
        // The questions are joined so that the first No ends the save and the later ones are not
        // asked. Nothing has been written up to this point.
        if (!ui::askYesNo(QStringLiteral("Are You Sure to Cancel [") + regnNo + QStringLiteral("]?")) ||
            !ui::askYesNo(QStringLiteral("Are You really to Cancel [") + regnNo + QStringLiteral("]?")) ||
            !ui::askYesNo(QStringLiteral("If you cancel it can never be revived.") + kCrLf +
                          QStringLiteral("Are you sure?")))
            return;
        // Takes the cancelling authority where the other two updates take the receipt number.
        status = m_registration.UpdateRCCancel(regnNo, txtDtSurrender->text(), txtFileRefNo->text(),
                                               txtApprovedBy->text(), reason, txtCancelAuth->text(),
                                               gstrUserId, today);
        event = QStringLiteral("RC Cancel - ") + txtCancelAuth->text() + QStringLiteral(" - ") + reason +
                QStringLiteral(" - ") + status;
        done = QStringLiteral("RC cancelled of vehicle:") + regnNo;
        break;
    case Mode::Release:
        if (!ui::askYesNo(QStringLiteral("Are You Sure to Release the Documents of Vehicle?")))
            return;
        // Passes neither a reason nor the documents: the ticks on the screen only show what the
        // surrender recorded.
        status = m_registration.UpdateReleaseRC(regnNo, txtDtSurrender->text(), txtFileRefNo->text(),
                                                txtApprovedBy->text(), gstrUserId, today, txtRecpNo->text());
        // The release stores its file reference, not a cancelling authority.
        event = QStringLiteral("RC Release - ") + txtFileRefNo->text() + QStringLiteral(" - ") + status;
        done = QStringLiteral("RC released of vehicle:") + regnNo;
        break;
    }
    // Any other status is the error text. Returning here means only completed events reach the log
    // and the values stay on the screen.
    if (status != QLatin1String("success")) {
        ui::critical(QStringLiteral("Following error occured:") + kCrLf + status);
        return;
    }
    Main::writeLog(event, regnNo, gstrUserId, QString());
    ui::information(done);
    // Clears for the next vehicle in the same mode. The clearing has to come before startAgain(),
    // which fills in the date and takes the emptied boxes as unchanged.
    Main::clearControls(this);
    startAgain();
    if (current != Mode::Cancellation)
        optSurrender->setFocus();
}
