/*
 * Runs the screen that adds a dealer under the next code or edits one picked from a list. Both
 * modes share the same detail boxes: choosing a mode empties them, and in modify mode the list's
 * look-up fills them from the DEALER table. Saving checks the boxes, asks for confirmation and
 * hands the values to m_master, then puts the screen back in add mode. m_mode names the mode the
 * boxes were filled in, and m_nextCode holds the code last fetched for a new dealer.
 */
#include "admin/forms/frmDealer.h"

#include "common/CodedItems.h"
#include "common/Main.h"
#include "common/forms/FieldChecks.h"
#include "common/forms/KeyFilters.h"
#include "common/forms/ScreenUtilities.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/BoxCaption.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using ui::named;

} // namespace

frmDealer::frmDealer(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmDealer"));
    setWindowTitle(QStringLiteral("Dealer Detail"));
    auto *layout = new QVBoxLayout(this);
    auto *modes = new QGroupBox(this);
    auto *modeRow = new QHBoxLayout(modes);
    optNew = named(new QRadioButton(QStringLiteral("Add new dealer"), modes), "optNew");
    optModify = named(new QRadioButton(QStringLiteral("Modify Existing dealer"), modes), "optModify");
    modeRow->addWidget(optNew);
    modeRow->addWidget(optModify);
    layout->addWidget(modes);

    auto *frame = new QGroupBox(QStringLiteral("Dealer Detail"), this);
    auto *fields = new QFormLayout(frame);
    auto *codeRow = new QHBoxLayout;
    txtDealerCD = named(new QLineEdit(frame), "txtDealerCD");
    txtDealerCD->setMaxLength(7);
    // The user never types a new dealer's code: it comes from nextDealerCode(), so the box is
    // locked and only shows it.
    ui::setLocked(txtDealerCD, true);
    cmbDealer = named(new QComboBox(frame), "cmbDealer");
    codeRow->addWidget(txtDealerCD);
    codeRow->addWidget(cmbDealer);
    fields->addRow(QStringLiteral("Dealer Code:"), codeRow);
    auto box = [&](const char *name, const QString &label, int maxLength) {
        auto *edit = named(new QLineEdit(frame), name);
        edit->setMaxLength(maxLength);
        fields->addRow(label, edit);
        return edit;
    };
    txtDealerRegno = box("txtDealerRegno", QStringLiteral("Dealer Registration No. :"), 20);
    txtDealerName = box("txtDealerName", QStringLiteral("Dealer Name :"), 30);
    txtDealerAdd1 = box("txtDealerAdd1", QStringLiteral("Address :"), 30);
    txtDealerAdd2 = box("txtDealerAdd2", QString(), 30);
    // The address's second line stands under its first, without a caption of its own.
    txtDealerAdd2->setAccessibleName(QStringLiteral("Address Line 2"));
    txtValidto = box("txtValidto", QStringLiteral("Valid to :"), 11);
    ui::setTag(txtValidto, QStringLiteral("Valid to;D;Y"));
    layout->addWidget(frame);

    auto *buttons = new QHBoxLayout;
    cmdSave = named(new QPushButton(QStringLiteral("&Save"), this), "cmdSave");
    cmdSave->setToolTip(QStringLiteral("Save the transaction"));
    cmdExit = named(new QPushButton(QStringLiteral("E&xit"), this), "cmdExit");
    cmdExit->setToolTip(QStringLiteral("Exit this form."));
    ui::setCausesValidation(cmdExit, false);
    setCancelButton(cmdExit);
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdExit);
    layout->addLayout(buttons);

    // Only a to z are shifted: 'a' (97) becomes 97 - 97 + 65 = 65, which is 'A'. Digits,
    // punctuation and letters outside that range pass unchanged.
    for (QLineEdit *upper : {txtDealerRegno, txtDealerAdd1, txtDealerAdd2})
        setKeyFilter(upper, [](int &key) {
            if (key >= 'a' && key <= 'z')
                key = key - 'a' + 'A';
        });
    // The dealer's name is held to the rule of every master's name.
    setKeyFilter(txtDealerName, [](int &key) { Main::keyMasterName(key); });
    setKeyFilter(txtDealerCD, [](int &key) { Main::keyNumeric(key, false); });
    // Each mode empties the boxes: what was typed for the dealer shown is
    // lost only when the user agrees (No keeps it, and the mode it was typed in).
    onClick(optNew, [this] {
        if (mayChooseMode(m_mode, optNew, shownDealer()))
            newMode();
    });
    onClick(optModify, [this] {
        if (mayChooseMode(m_mode, optModify, shownDealer()))
            modifyMode();
    });
    // The boxes show the dealer the list names: he is looked up only when the
    // list names another one (what was typed for him stays when the list is
    // left as it was), and the save acts only on the dealer the list names.
    const int dealerKeys = addKeyGroup(
        {cmbDealer}, [this] { return cmbDealer->currentIndex() < 0 ? QString() : cmbDealer->currentText(); },
        cmbDealer);
    setValidateHandler(cmbDealer, keyLookUp(dealerKeys, [this] { return dealerValidate(); }));
    // The mode chosen is no typed work a look-up would lose.
    for (QWidget *mode : {optNew, optModify})
        setKeyBox(mode);
    // m_mode is null until here. The mode handlers and shownDealer() read it, so it has to name
    // the opening mode before the user can click anything.
    m_mode = optNew;
    onClick(cmdSave, [this] { saveClicked(); });
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);

    Main::placeForm(this, false, true);
    // This is the state newMode() sets up, without its emptying and focus steps, because the boxes
    // are still empty.
    optNew->setChecked(true);
    cmbDealer->hide();
    nextDealerCode();
    txtDealerCD->setText(QString::number(m_nextCode));
}

void frmDealer::keyPress(int &keyAscii)
{
    Main::validateKey(keyAscii);
}

// Leaves the dealer code and the list alone; callers that need those changed do it themselves.
// Focus ends on the registration number in both modes.
void frmDealer::clearFields()
{
    for (QLineEdit *box : {txtDealerRegno, txtDealerName, txtDealerAdd1, txtDealerAdd2, txtValidto})
        box->clear();
    txtDealerRegno->setFocus();
}

// Only stores the code. The caller still has to copy m_nextCode into txtDealerCD, as the
// constructor and newMode() do.
void frmDealer::nextDealerCode()
{
    m_nextCode = clsMaster::nextDealerCode();
}

// An item is the name, then " :" and the code padded to three digits, so code 7 gives "NAME :007".
// chosenCode() reads the code back from the end of that text, so it must stay last. A query that
// did not open leaves the list empty.
void frmDealer::fillDealerList()
{
    cmbDealer->clear();
    const db::Recordset rs =
        Main::openRecordset(QStringLiteral("select dealer_cd, dealer from dealer order by dealer"));
    for (db::Recordset row = rs; row.isOpen() && !row.eof(); row.moveNext())
        cmbDealer->addItem(row.text(QStringLiteral("dealer")) + QStringLiteral(" :") +
                           rt::zeroPad(row.field(QStringLiteral("dealer_cd")).toLongLong(), 3));
    // A combo box selects its first item when one is added to an empty list. Without this reset
    // the first dealer would count as chosen before the user picked one.
    cmbDealer->setCurrentIndex(-1);
}

QString frmDealer::shownDealer() const
{
    if (m_mode == optNew)
        return QStringLiteral("the new dealer");
    return cmbDealer->currentIndex() < 0 ? QStringLiteral("the dealer")
                                         : QStringLiteral("dealer ") + cmbDealer->currentText();
}

// Reached from the option and also after a save, which is why it checks the option and sets m_mode
// itself. The code is fetched again each time, since a save may just have used the one shown.
void frmDealer::newMode()
{
    optNew->setChecked(true);
    m_mode = optNew;
    txtDealerCD->show();
    cmbDealer->hide();
    nextDealerCode();
    txtDealerCD->setText(QString::number(m_nextCode));
    clearFields();
    keyCleared();
}

// The list is filled again on every switch, so a dealer added a moment ago can be chosen.
// keyCleared() comes last, once the boxes no longer show any dealer.
void frmDealer::modifyMode()
{
    cmbDealer->show();
    txtDealerCD->hide();
    fillDealerList();
    clearFields();
    keyCleared();
}

int frmDealer::chosenCode() const
{
    // The code the item ends with, however many digits it has.
    return cmbDealer->currentIndex() < 0 ? 0 : Main::lastCode(cmbDealer->currentText());
}

// Fills the boxes from the chosen dealer's row. Every path returns true, a failed query included:
// the error is shown, but the user is not held in the list.
bool frmDealer::dealerValidate()
{
    const db::Recordset rs =
        Main::openRecordset(QStringLiteral("select * from DEALER where DEALER_CD = ?"), {chosenCode()});
    if (!rs.isOpen()) {
        ui::critical(rs.failure() ? rs.failure()->description() : QString());
        return true;
    }
    if (rs.eof())
        return true;
    txtDealerRegno->setText(rs.text(QStringLiteral("DEALER_REGNO")));
    txtDealerName->setText(rs.text(QStringLiteral("DEALER")));
    txtDealerAdd1->setText(rs.text(QStringLiteral("ADD1")));
    txtDealerAdd2->setText(rs.text(QStringLiteral("ADD2")));
    const db::Field valid = rs.field(QStringLiteral("VALID_TO"));
    // A dealer without an end date shows an empty box, which saveClicked() turns back into a null
    // date.
    txtValidto->setText(valid.isNull() ? QString() : rt::formatDate(valid.toDate()));
    return true;
}

// The checks run from the shown key through the required boxes to the date, and the first refusal
// ends the save with the focus in the box at fault. Nothing is written before the user has
// answered Yes.
void frmDealer::saveClicked()
{
    if (!actsOnShownKeys())
        return;
    const auto refuse = [](const QString &text, QLineEdit *box) {
        ui::information(text);
        box->setFocus();
    };
    if (txtDealerCD->text().trimmed().isEmpty())
        return refuse(QStringLiteral("Please Enter Dealer Code."), txtDealerCD);
    if (txtDealerName->text().trimmed().isEmpty())
        return refuse(QStringLiteral("Please Enter Dealer Name."), txtDealerName);
    if (txtDealerAdd1->text().trimmed().isEmpty())
        return refuse(QStringLiteral("Please Enter Dealer Address."), txtDealerAdd1);
    const QString valid = txtValidto->text().trimmed();
    const std::optional<QDate> validTo = rt::parseDate(valid);
    // parseDate() gives no value for an empty box as well as for unreadable text. Only the second
    // is refused, because the date is optional.
    if (!valid.isEmpty() && !validTo)
        return refuse(QStringLiteral("Please Enter valid date."), txtValidto);
    if (validTo)
        if (const QString refusal = Main::dateRangeRefusal(*validTo); !refusal.isEmpty())
            return refuse(ui::namedRefusal(txtValidto, refusal), txtValidto);
    const bool isNew = optNew->isChecked();
    if (!ui::askYesNo(isNew ? QStringLiteral("Do you want to save this record? ")
                            : QStringLiteral("Do you want to edit this record? ")))
        return;
    // A new dealer takes the code from the locked box, an existing one the code at the end of the
    // chosen list item. A blank date travels as a null QDate.
    const QString status = m_master.saveDealer(
        isNew, isNew ? int(rt::val(txtDealerCD->text())) : chosenCode(), txtDealerRegno->text(),
        txtDealerName->text(), txtDealerAdd1->text(), txtDealerAdd2->text(), validTo.value_or(QDate()));
    // Any status other than "success" is the error text itself. The boxes keep their contents, so
    // the user can correct them and save again.
    if (status != QLatin1String("success")) {
        ui::critical(status);
        return;
    }
    // The message reads the name from its box, so it has to come before the boxes are emptied.
    ui::information(
        QStringLiteral("Dealer[") + txtDealerName->text() +
        (isNew ? QStringLiteral("] added successfully") : QStringLiteral("] updated successfully")));
    clearFields();
    newMode();
}
