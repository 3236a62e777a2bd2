/*
 * Looks up a registered vehicle by its number, shows its owner data and stored insurance, and
 * saves the cover entered in its place. Leaving the sequence box runs vehicleValidate(), which
 * sets m_regnNo, the number that the duplicate check and the save then work on. Values reach the
 * boxes both from code and from the user. m_filling, m_shownCompany and m_coverNote keep the two
 * apart, so that companyChosen() asks only about a cover note the user typed. A save needs a
 * completed look-up first, then passes the field checks and datesHold() before the update is
 * called.
 */
#include "postreg/forms/frmInsuranceUpdate.h"

#include "common/CodedItems.h"
#include "common/Main.h"
#include "common/forms/FieldChecks.h"
#include "common/forms/KeyFilters.h"
#include "common/forms/ScreenUtilities.h"
#include "common/globals.h"
#include "postreg/forms/PostregControls.h"
#include "register/forms/MasterLists.h"
#include "register/vehicle/TransactionAllowed.h"

#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

using namespace PostregControls;

// Handlers are connected before the lists are filled, so companyChosen() may already run while the
// companies are being added. It asks nothing then, because the cover note box still holds what
// m_coverNote took.
frmInsuranceUpdate::frmInsuranceUpdate(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmInsuranceUpdate"));
    setWindowTitle(QStringLiteral("Update Insurance Form"));
    auto *layout = new QVBoxLayout(this);

    QGroupBox *vehicle = frame(this, "fmVehicle", QStringLiteral("Vehicle Details"));
    txtRegNoPrefix = textBox(vehicle, "txtRegNoPrefix", 6, QStringLiteral("Registration No Series;X;N"));
    txtRegNo = textBox(vehicle, "txtRegNo", 4, QStringLiteral("Registration No Sequence;N;N"));
    auto *number = new QHBoxLayout;
    number->addWidget(txtRegNoPrefix);
    number->addWidget(txtRegNo);
    rowsOf(vehicle)->addRow(QStringLiteral("Enter the Regn No."), number);
    txtRegDt = textBox(vehicle, "txtRegDt", 11);
    addRow(vehicle, QStringLiteral("Regn Date:"), txtRegDt);
    txtOName = textBox(vehicle, "txtOName");
    addRow(vehicle, QStringLiteral("Owner's Name:"), txtOName);
    txtVhClass = textBox(vehicle, "txtVhClass");
    addRow(vehicle, QStringLiteral("Vehicle Class:"), txtVhClass);
    // Owner data is for reading only: vehicleValidate() fills these boxes and none of them is
    // passed to the save, though datesHold() reads the registration date back from its box.
    for (QLineEdit *display : {txtRegDt, txtOName, txtVhClass})
        display->setEnabled(false);
    layout->addWidget(vehicle);

    QGroupBox *insurance = frame(this, "fmInsurance", QStringLiteral("Insurance Details "));
    cboInsuranceCmpny = listBox(insurance, "cboInsuranceCmpny", QStringLiteral("Insurance Company;C;N"));
    addRow(insurance, QStringLiteral("Company Name:"), cboInsuranceCmpny);
    cboInsuranceType = listBox(insurance, "cboInsuranceType", QStringLiteral("Insurance Type;C;N"));
    addRow(insurance, QStringLiteral("Insurance Type:"), cboInsuranceType);
    txtInsuranceFrom = textBox(insurance, "txtInsuranceFrom", 11, QStringLiteral("Insurance From Date;D;N"));
    addRow(insurance, QStringLiteral("Insurance From:"), txtInsuranceFrom);
    txtInsuranceUpto = textBox(insurance, "txtInsuranceUpto", 11, QStringLiteral("Insurance upto Date;D;N"));
    addRow(insurance, QStringLiteral("Upto:"), txtInsuranceUpto);
    txtCovernoteNo =
        textBox(insurance, "txtCovernoteNo", 25, QStringLiteral("Insurance Cover Note No;X /;N"));
    addRow(insurance, QStringLiteral("Covernote No.:"), txtCovernoteNo);
    layout->addWidget(insurance);

    cmdSave = button(this, "cmdSave", QStringLiteral("&Save"));
    cmdExit = button(this, "cmdExit", QStringLiteral("E&xit"));
    // Leaving a box for Exit does not run that box's check, so a user with a wrong number or a
    // duplicate cover note can still close the form.
    ui::setCausesValidation(cmdExit, false);
    setCancelButton(cmdExit);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdExit);
    layout->addLayout(buttons);

    txtRegNoPrefix->setToolTip(QStringLiteral("Enter Vehicle No."));
    txtRegNo->setToolTip(QStringLiteral("Enter Vehicle No."));
    txtRegDt->setToolTip(QStringLiteral("Registration date"));
    txtOName->setToolTip(QStringLiteral("Owner's Name"));
    txtVhClass->setToolTip(QStringLiteral("Vehicle Class"));
    cboInsuranceCmpny->setToolTip(QStringLiteral("Insurance company"));
    cboInsuranceType->setToolTip(QStringLiteral("Type  of insurance"));
    txtInsuranceFrom->setToolTip(QStringLiteral("Insurance start date"));
    txtInsuranceUpto->setToolTip(QStringLiteral("Insurance valid upto date"));
    txtCovernoteNo->setToolTip(QStringLiteral("Covernote number"));
    cmdSave->setToolTip(QStringLiteral("Save the transaction"));
    cmdExit->setToolTip(QStringLiteral("Exit this form."));

    // The save acts only on the vehicle the number boxes name.
    const int vehicleKeys = Main::addVehicleKeys(this, txtRegNoPrefix, txtRegNo);
    setValidateHandler(txtRegNo, keyLookUp(vehicleKeys, [this] { return vehicleValidate(); }));
    // The handler accepts the box whatever it holds, so an unreadable date does not keep the user
    // there; datesHold() refuses it at the save.
    setValidateHandler(txtInsuranceFrom, [this] {
        fromDateValidate();
        return true;
    });
    setValidateHandler(txtCovernoteNo, [this] { return coverNoteValidate(); });
    m_coverNote = ui::ShownValues{txtCovernoteNo};
    on(cboInsuranceCmpny, &QComboBox::currentIndexChanged, [this] { companyChosen(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { saveClicked(); });
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);

    Main::placeForm(this, false, true);
    db::Recordset rs;
    Main::fillInsuranceCompany(rs, cboInsuranceCmpny, m_registration);
    Main::fillInsuranceType(rs, cboInsuranceType, m_registration);
    // Takes the selection the filling left as the starting point, so that a No in companyChosen()
    // returns to the item that was really shown.
    m_shownCompany = cboInsuranceCmpny->currentIndex();
}

void frmInsuranceUpdate::keyPress(int &keyAscii)
{
    Main::validateKey(keyAscii);
}

// Works from the text on the screen, not from item data, so the list's items must keep their code
// in front.
QString frmInsuranceUpdate::itemCode(const QComboBox *list)
{
    return Main::frontCode(list->currentText());
}

// Refuses a bad number, settles which typed values may stay, then loads the owner and the stored
// cover. False means the number is refused; true also covers a vehicle with no stored insurance,
// whose cover is then typed by hand.
bool frmInsuranceUpdate::vehicleValidate()
{
    // The sequence must have a value above nothing: "0000" is filled in, yet counts as 0 and is
    // refused like an empty box.
    if (txtRegNoPrefix->text().trimmed().isEmpty() || txtRegNo->text().trimmed().isEmpty() ||
        rt::val(txtRegNo->text()) == 0) {
        ui::message(QStringLiteral("Wrong Vehicle No."), ui::Icon::None);
        return false;
    }
    // Clearing and filling below change the company list, which calls companyChosen(). The flag
    // keeps it from asking about a cover note meanwhile, and the rollback resets it on every
    // return of this method.
    const QScopedValueRollback filling(m_filling, true);
    // Built before the form is cleared, since the number boxes are part of the form; both are
    // written again from m_regnNo further down.
    m_regnNo = Main::makeRegnNo(txtRegNoPrefix->text(), txtRegNo->text());
    // A cover typed before any vehicle was looked up is the cover of the
    // vehicle named now: it stays (a refused number included), and the one
    // stored replaces it only when the user agrees. Otherwise the screen
    // was cleared for this vehicle (asked first when typed values went).
    const bool typedFirst = loadedKey().isEmpty() && hasTypedEdits();
    // Only the owner data is emptied here, as it could belong to a number refused earlier, while
    // the typed cover stays.
    if (typedFirst) {
        for (QLineEdit *display : {txtRegDt, txtOName, txtVhClass})
            display->clear();
    } else {
        Main::clearControls(this);
        m_coverNote.take();
    }
    keyCleared();
    // The number splits by position: of "AB01C 1234" the first six characters, trimmed, give
    // "AB01C" and the last four give "1234".
    txtRegNoPrefix->setText(m_regnNo.left(6).trimmed());
    txtRegNo->setText(m_regnNo.right(4));

    // A vehicle that left with its NOC is told so, not as one to fill in.
    if (const QString left = Main::leftWithNocRefusal(m_regnNo); !left.isEmpty()) {
        ui::information(left);
        return false;
    }
    if (!m_registration.chkFilledOwnerDetails(m_regnNo)) {
        ui::information(QStringLiteral("Please fill owner details first."));
        return false;
    }
    const db::Recordset owner = m_registration.getAllOwnerDetails(m_regnNo, QString(), false);
    if (!owner.isOpen() || owner.eof()) {
        ui::information(QStringLiteral("Vehicle is not registered"));
        return false;
    }
    if (!owner.text(QStringLiteral("O_NAME")).isEmpty())
        txtOName->setText(owner.text(QStringLiteral("O_NAME")));
    if (const QDate regnDt = owner.field(QStringLiteral("REGN_DT")).toDate(); regnDt.isValid())
        txtRegDt->setText(rt::formatDate(regnDt));
    if (!owner.field(QStringLiteral("VH_CLASS")).isNull())
        txtVhClass->setText(m_registration.getVhClass(owner.field(QStringLiteral("VH_CLASS")).toInt()));

    const db::Recordset cover = m_registration.getInsuranceDetails(m_regnNo);
    const bool stored = cover.isOpen() && !cover.eof();
    // The question comes up only when a cover is stored and values were typed before the look-up.
    // With no typed values the stored cover is shown at once; with none stored the typed values
    // stay unasked.
    const bool showStored =
        stored && (!typedFirst || mayDiscardTypedEdits(QStringLiteral("The values typed are not saved. Show "
                                                                      "the insurance stored for %1 instead "
                                                                      "and lose them?")
                                                           .arg(m_regnNo.simplified())));
    // The fill below skips columns that are empty, so typed values have to go first; otherwise a
    // stored cover without an end date would appear with the typed one. In the other case
    // clearControls() has already emptied the boxes.
    if (showStored && typedFirst) {
        discardTypedEdits();
        for (QLineEdit *box : {txtInsuranceFrom, txtInsuranceUpto, txtCovernoteNo})
            box->clear();
        for (QComboBox *list : {cboInsuranceCmpny, cboInsuranceType})
            list->setCurrentIndex(-1);
    }
    if (showStored) {
        const QString company = cover.text(QStringLiteral("InsCmpny"));
        // The match ignores case. A company that is not in the list gives -1, which leaves the
        // list without a selection, and the user has to choose one.
        if (!company.isEmpty())
            cboInsuranceCmpny->setCurrentIndex(cboInsuranceCmpny->findText(company, Qt::MatchFixedString));
        const QString type = cover.text(QStringLiteral("Instyp"));
        if (!type.isEmpty())
            cboInsuranceType->setCurrentIndex(cboInsuranceType->findText(type, Qt::MatchFixedString));
        if (const QDate from = cover.field(QStringLiteral("INS_FR")).toDate(); from.isValid())
            txtInsuranceFrom->setText(rt::formatDate(from));
        if (const QDate upto = cover.field(QStringLiteral("INS_TO")).toDate(); upto.isValid())
            txtInsuranceUpto->setText(rt::formatDate(upto));
        // Has to follow the company: selecting that runs companyChosen(), which empties this box.
        // The take() after it marks the stored note as filled by code, so choosing another company
        // later does not ask about it.
        txtCovernoteNo->setText(cover.text(QStringLiteral("CN_NO")));
        m_coverNote.take();
    }
    // Brings the remembered company in line with the list also where no change was signalled or
    // the typed company was kept.
    m_shownCompany = cboInsuranceCmpny->currentIndex();
    if (!showStored)
        return true;
    // A cover still running is only pointed out; the vehicle stays loaded and can be updated. A
    // cover that ends today gives no message, as the date must lie after the server's.
    if (const auto upto = rt::parseDate(txtInsuranceUpto->text()); upto && *upto > Main::serverDate()) {
        ui::information(QStringLiteral("Insurance is valid upto ") + rt::formatDate(*upto) +
                        QStringLiteral("."));
        // Queued so that it runs once the focus change now in progress is over; set directly, the
        // focus could be moved on again by that change.
        QMetaObject::invokeMethod(txtRegNoPrefix, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
    }
    return true;
}

// Proposes a cover of one year: From 1 April 2024 gives Upto 31 March 2025, twelve months on less
// a day. It replaces an Upto typed before, each time the From box is checked. An unreadable date
// changes neither box.
void frmInsuranceUpdate::fromDateValidate()
{
    if (const auto from = rt::parseDate(txtInsuranceFrom->text())) {
        txtInsuranceFrom->setText(rt::formatDate(*from));
        txtInsuranceUpto->setText(rt::formatDate(rt::addMonths(*from, 12).addDays(-1)));
    }
}

void frmInsuranceUpdate::companyChosen()
{
    // Another company's cover note is another policy: the box is emptied,
    // a cover note the user typed only once he agrees (No shows the company
    // chosen before again).
    const int chosen = cboInsuranceCmpny->currentIndex();
    // Asks only for a change made by the user, to a different company, with a typed cover note at
    // stake; otherwise the box is emptied without a question.
    if (!m_filling && chosen != m_shownCompany && m_coverNote.changed() &&
        !ui::askYesNo(
            QStringLiteral("The cover note typed, %1, is not saved: another company's cover note "
                           "is another policy. Choose %2 and empty it?")
                .arg(txtCovernoteNo->text().simplified(), cboInsuranceCmpny->currentText().simplified()),
            false)) {
        // Without the blocker, putting the old company back would call this method again. It would
        // find the company unchanged, skip the question and empty the very cover note the user
        // chose to keep.
        const QSignalBlocker quiet(cboInsuranceCmpny);
        cboInsuranceCmpny->setCurrentIndex(m_shownCompany);
        return;
    }
    txtCovernoteNo->clear();
    m_coverNote.take();
    m_shownCompany = chosen;
}

// Tests the note together with the chosen company. Choosing another company later empties the
// note, so a number tested for one company is not carried over to the next.
bool frmInsuranceUpdate::coverNoteValidate()
{
    // The vehicle's own current cover is no duplicate of itself.
    if (m_registration.CheckDuplicateInsurance(m_regnNo, txtCovernoteNo->text(),
                                               itemCode(cboInsuranceCmpny))) {
        ui::information(QStringLiteral("This cover note number already exists"));
        return false;
    }
    return true;
}

// Tells the user the first rule broken and returns false, true when all hold. The end date is
// compared where it can be read, and only afterwards required to be a proper date.
bool frmInsuranceUpdate::datesHold()
{
    if (!Main::chkDate(txtInsuranceFrom))
        return false;
    // The dereference rests on chkDate() having passed the box just above; the end date has no
    // such check yet and stays optional until further down.
    const QDate from = *rt::parseDate(txtInsuranceFrom->text());
    const QDate today = Main::serverDate();
    const auto upto = rt::parseDate(txtInsuranceUpto->text());
    const auto refuse = [](const QString &message) {
        ui::information(message);
        return false;
    };
    // A vehicle without a registration date has nothing to compare the cover with.
    if (const auto regnDt = rt::parseDate(txtRegDt->text()); regnDt && from < *regnDt)
        return refuse(QStringLiteral("Insurance from date cannot be less\nthan registration date."));
    if (upto && *upto < from)
        return refuse(QStringLiteral("Insurance Upto date cannot be less\nthan Insurance From date."));
    // A cover that ends today still passes.
    if (upto && *upto < today)
        return refuse(QStringLiteral("Insurance upto date cannot be less\nthan Today Date."));
    // With today 15 June 2024, a cover from 15 June 2023 passes and one from 14 June 2023 is
    // refused.
    if (from < rt::addMonths(today, -12))
        return refuse(QStringLiteral("Insurance from date cannot be less than one year old."));
    if (!Main::chkDate(txtInsuranceUpto))
        return false;
    const QDate uptoDate = *rt::parseDate(txtInsuranceUpto->text());
    // An end before the start was refused above, so what this adds is a cover that starts and ends
    // on the same day.
    if (uptoDate <= from)
        return refuse(QStringLiteral("Insurance upto date must be greater than insurance from date"));
    // The limit is one day wider than the proposed end: from 1 April 2024 a cover may run to 1
    // April 2025, but not to 2 April.
    if (uptoDate > rt::addMonths(from, 12))
        return refuse(QStringLiteral("Insurance cannot be more than one year."));
    return true;
}

void frmInsuranceUpdate::saveClicked()
{
    // The order matters: first that the number boxes still name the vehicle looked up, then the
    // fields, then the dates, which are the most specific messages.
    if (!actsOnShownKeys() || !Main::validateForm(this) || !datesHold())
        return;
    // The dates are passed on as text, so the end date is put in the standard form here;
    // fromDateValidate() does that for the start. datesHold() has made the parse certain to
    // succeed.
    txtInsuranceUpto->setText(rt::formatDate(*rt::parseDate(txtInsuranceUpto->text())));
    const QString status = m_registration.updateInsurance(
        m_regnNo, itemCode(cboInsuranceCmpny), int(rt::val(itemCode(cboInsuranceType))),
        txtInsuranceFrom->text(), txtInsuranceUpto->text(), txtCovernoteNo->text());
    // Any other status is itself the error text shown to the user.
    if (status != QLatin1String("success")) {
        // The entered cover stays on the screen to be corrected and saved again.
        ui::information(QStringLiteral("Following error occured:\n") + status);
        return;
    }
    ui::information(QStringLiteral("Insurance updated for vehicle:") + m_regnNo);
    // The clearing changes the company list as a look-up does, so companyChosen() must keep quiet
    // here too.
    const QScopedValueRollback filling(m_filling, true);
    Main::clearControls(this);
    m_coverNote.take();
    m_shownCompany = -1;
    m_regnNo.clear();
    // With no vehicle loaded, a cover typed next counts again as typed before the look-up, and
    // vehicleValidate() keeps it for the number that follows.
    keyCleared();
    txtRegNoPrefix->setFocus();
}
