/*
 * Runs the dialog in which a clerk enters the details of a duplicate certificate for a receipt,
 * and in which an officer approves or refuses them once VerifyRcptNo has switched the mode. The
 * receipt number fills the list of transactions, the chosen transaction is loaded from the queue,
 * the fee, the owner and the stored or waiting entry, and the save checks the boxes and hands them
 * to the registration object. The mode and its list of permitted purposes must be set before a
 * receipt is looked up, because they decide which transactions appear.
 */
#include "postreg/forms/frmDupRC.h"
#include "common/PurposeCodes.h"

#include "common/CodedItems.h"
#include "common/Main.h"
#include "common/ReceiptNumber.h"
#include "common/forms/FieldChecks.h"
#include "common/forms/KeyFilters.h"
#include "common/forms/ScreenUtilities.h"
#include "common/globals.h"
#include "postreg/forms/PostregControls.h"
#include "register/postreg/ServiceTexts.h"
#include "register/queue/PendingText.h"
#include "register/vehicle/TransactionAllowed.h"
#include "register/vehicle/clsCheck.h"

#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace PostregControls;

namespace {

// The comma-framed list of a user's permission row of a menu item ("" without
// a row or purposes): only what the row grants is ever allowed.
QString framedPurposes(const clsRegistration &registration, const QString &menuItem)
{
    const db::Recordset row = registration.getPurCdForTransaction(menuItem, gstrUserId);
    if (!row.isOpen() || row.eof())
        return {};
    const QString list = row.text(QStringLiteral("PUR_CD")).trimmed();
    // A list "2,5" becomes ",2,5,": a search for ",2," then finds 2 but would not hit 12 or 21.
    return list.isEmpty() ? QString() : QLatin1Char(',') + list + QLatin1Char(',');
}

} // namespace

// Builds the controls, connects them, and only then fills the reason list and sets the clerk's
// mode, since both of these last steps work on controls and handlers that must exist by then.
frmDupRC::frmDupRC(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmDupRC"));
    setWindowTitle(QStringLiteral("Duplicate Certificate"));
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(QStringLiteral("Duplicate Certificate"), this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    layout->addWidget(heading);

    auto *receipt = new QGroupBox(this);
    receipt->setObjectName(QStringLiteral("fmReceipt"));
    // This box is not made by frame(), so it needs its form layout here before addRow and rowsOf
    // can use it.
    new QFormLayout(receipt);
    txtRcptNo = textBox(receipt, "txtRcptNo", 17, ReceiptNumber::tag(QStringLiteral("Receipt No")));
    addRow(receipt, QStringLiteral("Receipt No."), txtRcptNo);
    cboTransaction = listBox(receipt, "cboTransaction", QStringLiteral("Transaction Type;X;N"));
    rowsOf(receipt)->addRow(cboTransaction);
    txtVehNo = textBox(receipt, "txtVehNo", 10);
    addRow(receipt, QStringLiteral("Vehicle No."), txtVehNo);
    txtRegnDt = textBox(receipt, "txtRegnDt");
    addRow(receipt, QStringLiteral("Registration Date:"), txtRegnDt);
    txtOName = textBox(receipt, "txtOName");
    addRow(receipt, QStringLiteral("Owner's Name:"), txtOName);
    // These three are filled by loading a transaction and are for display only.
    for (QLineEdit *display : {txtVehNo, txtRegnDt, txtOName})
        display->setEnabled(false);
    layout->addWidget(receipt);

    fmDet = frame(this, "fmDet", QString());
    cboReason = listBox(fmDet, "cboReason", QStringLiteral("Reason For Duplicate Certificate;X;N"));
    addRow(fmDet, QStringLiteral("Reason:"), cboReason);
    txtReason = textBox(fmDet, "txtReason", 25, QStringLiteral("Reason For Duplicate Certificate;S;N"));
    rowsOf(fmDet)->addRow(txtReason);
    // A police report's number is written with "/" and "-" ("FIR/2026/118"),
    // neither of which the pending text uses as a separator.
    txtFirNo = textBox(fmDet, "txtFirNo", 25, QStringLiteral("FIR/Police Diary No;XC/-;N"));
    lblFirNo = addRow(fmDet, QStringLiteral("FIR/Police Diary No."), txtFirNo, "lblFirNo");
    txtFirDt = textBox(fmDet, "txtFirDt", 11, QStringLiteral("FIR/Police Diary Date;D;N;;DATE"));
    lblFirDt = addRow(fmDet, QStringLiteral("FIR/Police Diary Date:"), txtFirDt, "lblFirDt");
    txtPoliceStn = textBox(fmDet, "txtPoliceStn", 35, QStringLiteral("Police Station Where FIR Lodge;S;N"));
    lblPoliceStn = addRow(fmDet, QStringLiteral("Police Station:"), txtPoliceStn, "lblPoliceStn");
    txtFinRefNo = textBox(fmDet, "txtFinRefNo", 50, QStringLiteral("Financer Reference No;S;N"));
    addRow(fmDet, QStringLiteral("Financer Reference No-Dated:"), txtFinRefNo);
    layout->addWidget(fmDet);

    fmVerify = frame(this, "fmVerify", QStringLiteral("Verification"));
    optVerified = new QRadioButton(QStringLiteral("Approved"), fmVerify);
    optVerified->setObjectName(QStringLiteral("optVerified"));
    optNotVerified = new QRadioButton(QStringLiteral("Not Approved"), fmVerify);
    optNotVerified->setObjectName(QStringLiteral("optNotVerified"));
    auto *options = new QHBoxLayout;
    options->addWidget(optVerified);
    options->addWidget(optNotVerified);
    rowsOf(fmVerify)->addRow(options);
    txtDisaproveReason =
        textArea(fmVerify, "txtDisaproveReason", 100, QStringLiteral("Disapprove Reason;S;N"));
    txtDisaproveReason->setEnabled(false);
    addRow(fmVerify, QStringLiteral("Disapprove Reason:"), txtDisaproveReason);
    lblDisapprovedBy = new QLabel(fmVerify);
    lblDisapprovedBy->setObjectName(QStringLiteral("lblDisapprovedBy"));
    // Beside the reason it names, whatever room the frame is given.
    lblDisapprovedBy->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    rowsOf(fmVerify)->addRow(lblDisapprovedBy);
    layout->addWidget(fmVerify);

    cmdSave = button(this, "cmdSave", QStringLiteral("&Save"));
    cmdClear = button(this, "cmdClear", QStringLiteral("&Clear"));
    cmdExit = button(this, "cmdExit", QStringLiteral("E&xit"));
    ui::setCausesValidation(cmdClear, false);
    ui::setCausesValidation(cmdExit, false);
    setCancelButton(cmdExit);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *push : {cmdSave, cmdClear, cmdExit})
        buttons->addWidget(push);
    layout->addLayout(buttons);

    // The save acts only on the receipt the box names.
    setValidateHandler(txtRcptNo, keyLookUp(Main::addKeyBox(this, txtRcptNo, QStringLiteral("receipt")),
                                            [this] { return receiptValidate(); }));
    // Another transaction of the receipt is shown with its own values, once
    // the user agrees to lose what he typed for the one on the screen.
    connect(cboTransaction, &QComboBox::currentIndexChanged, this, [this] {
        if (cboTransaction->currentIndex() >= 0 && mayShowAnotherItem(cboTransaction, m_shownTransaction))
            loadTransaction();
    });
    // These are the four boxes that a change of reason overwrites. The financier's reference is
    // left out because reasonClicked does not touch it.
    m_reasonBoxes = ui::ShownValues{txtFirNo, txtFirDt, txtPoliceStn, txtReason};
    connect(cboReason, &QComboBox::currentIndexChanged, this, [this] { reasonClicked(); });
    // The clicked signal is not sent when code sets or clears a button's state, so
    // emptyTransaction has to disable the reason box itself.
    connect(optNotVerified, &QRadioButton::clicked, this, [this] { txtDisaproveReason->setEnabled(true); });
    connect(optVerified, &QRadioButton::clicked, this, [this] { txtDisaproveReason->setEnabled(false); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { saveClicked(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { clearClicked(); });
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);

    Main::placeForm(this, false, true);
    // Adding to an empty list makes its first entry current, so reasonClicked runs once for LOST
    // and again when the choice is set to -1. The second run leaves the police boxes and the free
    // reason hidden and empty.
    cboReason->addItems({QStringLiteral("LOST"), QStringLiteral("TORN"), QStringLiteral("OTHER")});
    cboReason->setCurrentIndex(-1);
    setApprovalForm(false);
}

// Sets the mode together with everything that depends on it: which boxes can be used, which are
// seen, and which purposes receiptValidate lets into the transaction list.
void frmDupRC::setApprovalForm(bool approval)
{
    m_approvalMode = approval;
    fmDet->setEnabled(!approval);
    optVerified->setVisible(approval);
    optNotVerified->setVisible(approval);
    // A clerk can read an earlier disapproval but neither edit it nor reach it with the Tab key.
    ui::setLocked(txtDisaproveReason, !approval);
    txtDisaproveReason->setFocusPolicy(approval ? Qt::StrongFocus : Qt::NoFocus);
    // A clerk sees the verification frame only when there is a disapproval reason to read.
    fmVerify->setVisible(approval || !txtDisaproveReason->toPlainText().trimmed().isEmpty());
    // An officer decides only the duplicates his approval right names; a clerk
    // enters only those his own permission row names. No row: nothing.
    if (approval) {
        const QString granted = framedPurposes(m_registration, QStringLiteral("mnuGrntAprov"));
        m_purCdList.clear();
        // Keeps only those duplicate purposes that the approval right also grants. Each one adds a
        // comma and its number, and the closing comma follows the loop; with none granted the list
        // stays empty, without even a comma.
        for (int purpose : {kDuplicateRC, kDuplicateTaxCard})
            if (ApprovalQueue::hasPurpose(granted, purpose))
                m_purCdList += QLatin1Char(',') + QString::number(purpose);
        if (!m_purCdList.isEmpty())
            m_purCdList += QLatin1Char(',');
    } else {
        m_purCdList = framedPurposes(m_registration, QStringLiteral("mnuDupRC"));
        // The global copy is written only in the clerk's mode. The constructor passes through here
        // too, so opening the form for an approval sets it as well.
        gstrPurCdList = m_purCdList;
    }
}

void frmDupRC::keyPress(int &keyAscii)
{
    Main::validateKey(keyAscii);
}

// Reads the purpose back from the end of the item text, so it depends on receiptValidate closing
// each item with a colon and the code.
int frmDupRC::selectedPurpose() const
{
    return Main::lastCode(cboTransaction->currentText());
}

// Cuts the item at its last colon, so a colon within the description survives, and trims the
// padding: "Duplicate", 100 spaces and ":012" give "Duplicate".
QString frmDupRC::transactionName() const
{
    const QString item = cboTransaction->currentText();
    return item.left(item.lastIndexOf(QLatin1Char(':'))).trimmed();
}

// Opens one waiting case for an officer and returns whether it could be loaded. The mode and the
// wanted purpose are set before the look-up because receiptValidate reads both, and the receipt
// and the transaction are disabled so that the decision stays with the case asked for.
bool frmDupRC::VerifyRcptNo(const QString &receipt, int purpose)
{
    setApprovalForm(true);
    m_chosenPurpose = purpose;
    cmdClear->setVisible(false);
    setWindowTitle(QStringLiteral("V E R I F I C A T I O N     O F     D U P L I C A T E      R C "));
    txtRcptNo->setText(receipt);
    txtRcptNo->setEnabled(false);
    cboTransaction->setEnabled(false);
    return receiptValidate();
}

// Looks up the receipt in the box, fills the transaction list with those of its lines that are
// permitted and still open, and loads one of them. Returns true only when that load succeeded;
// otherwise the user has been told or the key box has the focus again where it can take it.
bool frmDupRC::receiptValidate()
{
    m_loadSuccess = true;
    // Kept aside because the whole form is cleared next, then put back.
    const QString receipt = txtRcptNo->text();
    Main::clearControls(this);
    keyCleared();
    txtRcptNo->setText(receipt);
    {
        // The list is emptied quietly and the remembered entry reset with it, so that the index of
        // an old receipt is not taken for one of the new list.
        const QSignalBlocker quiet(cboTransaction);
        cboTransaction->clear();
        m_shownTransaction = -1;
    }
    QString refusal;
    // Stays 0, the first entry, when no listed purpose equals m_chosenPurpose.
    int chosenIndex = 0;
    for (db::Recordset line = m_registration.getReceiptDetail(receipt, 0); line.isOpen() && !line.eof();
         line.moveNext()) {
        const int purpose = line.field(QStringLiteral("PUR_CD")).toInt();
        const QString description = line.text(QStringLiteral("A_DESC"));
        // The service fee the counter adds is no transaction to enter or to refuse.
        if (!ApprovalQueue::isEnteredPurpose(purpose))
            continue;
        if (!ApprovalQueue::hasPurpose(m_purCdList, purpose)) {
            // Refused transactions are gathered into one sentence, such as "You are not Authorized
            // for transaction A, B". It is shown only when the list ends up empty; one permitted
            // transaction is enough to go on without it.
            refusal += (refusal.isEmpty() ? QStringLiteral("You are not Authorized for transaction ")
                                          : QStringLiteral(", ")) +
                       description;
            continue;
        }
        const db::Recordset queued = m_registration.getPendingTransaction(receipt, purpose);
        const QString flag =
            queued.isOpen() && !queued.eof() ? queued.text(QStringLiteral("VERIFIED_FLAG")) : QString();
        // Lines whose queue row is flagged Y or R are left out. A line without a queue row has an
        // empty flag and stays, as does one with another flag.
        if (flag == QLatin1String("Y") || flag == QLatin1String("R"))
            continue;
        // The count before the item is added is the index the item is about to get.
        if (purpose == m_chosenPurpose)
            chosenIndex = cboTransaction->count();
        // The first item added to an empty list becomes current, which would load the transaction
        // before the list is complete.
        const QSignalBlocker quiet(cboTransaction);
        // The 100 spaces keep the code away from the description the user reads, while
        // selectedPurpose can still find it at the end; purpose 12 is written as ":012".
        cboTransaction->addItem(description + QString(100, QLatin1Char(' ')) + QLatin1Char(':') +
                                rt::zeroPad(purpose, 3));
    }
    if (cboTransaction->count() > 0) {
        {
            // Chosen quietly, so that the transaction is loaded once, by the call below, and not
            // also through the change handler with its question.
            const QSignalBlocker quiet(cboTransaction);
            cboTransaction->setCurrentIndex(chosenIndex);
        }
        m_shownTransaction = chosenIndex;
        loadTransaction();
        // m_loadSuccess was set to true at the top, and a failing loadTransaction sets it to
        // false. The key counts as loaded only after a complete load, so a failed one leaves it
        // cleared.
        if (m_loadSuccess)
            keyLoaded();
        return m_loadSuccess;
    }
    ui::information(refusal.isEmpty() ? QStringLiteral("No Transaction Pending Against This Receipt No.")
                                      : refusal);
    Main::selectAllText(txtRcptNo);
    return false;
}

// Shows the transaction chosen in the list. The steps build on each other: the queue row tells
// whether it was entered before, the fee gives the vehicle, and the vehicle is needed for the
// permission check, the owner and the entry. The first step that fails ends the load.
bool frmDupRC::loadTransaction()
{
    const auto fail = [this] {
        m_loadSuccess = false;
        // In an approval the receipt box is disabled and cannot take the focus.
        if (txtRcptNo->isEnabled())
            txtRcptNo->setFocus();
        return false;
    };
    // Emptied before anything is read, so that a load failing halfway leaves no details of the
    // former transaction.
    emptyTransaction();
    const int purpose = selectedPurpose();
    // The officer decides the case as it is shown from here on.
    if (m_approvalMode)
        ApprovalQueue::noteShownCase(txtRcptNo->text(), purpose);
    const db::Recordset queued = m_registration.getPendingTransaction(txtRcptNo->text(), purpose);
    if (!queued.isOpen() || queued.eof()) {
        // No queue row means that nothing was sent for this transaction yet; saveClicked passes
        // this on when it stores the entry.
        m_firstEntry = true;
    } else {
        // A reason in the queue row comes from an earlier decision, and is shown with the text
        // saying who made it.
        if (const QString reason = queued.text(QStringLiteral("REASON_VERIFY")); !reason.isEmpty()) {
            txtDisaproveReason->setPlainText(reason);
            lblDisapprovedBy->setText(ApprovalQueue::disapprovalOf(txtRcptNo->text(), purpose));
        }
        // receiptValidate already leaves out verified lines, but the case may have been verified
        // between the filling of the list and the choice of this entry.
        if (queued.text(QStringLiteral("VERIFIED_FLAG")) == QLatin1String("Y")) {
            ui::information(QStringLiteral("Transaction has already been verified."));
            return fail();
        }
        m_firstEntry = false;
    }
    const db::Recordset fee = m_hypth.getAccount(txtRcptNo->text(), purpose, true, false);
    txtVehNo->setText(fee.isOpen() && !fee.eof() ? fee.text(QStringLiteral("A_REG_NO")) : QString());
    // The decision opens the vehicle the approval list names: this office's
    // fee of another vehicle is passed over for the other office's payment
    // of that vehicle under the number.
    if (const QString decided = m_approvalMode ? strDecidedVehicle.trimmed() : QString();
        !decided.isEmpty() && txtVehNo->text().trimmed() != decided)
        for (db::Recordset other = m_hypth.getAccount(txtRcptNo->text(), purpose, true, true);
             other.isOpen() && !other.eof(); other.moveNext())
            if (other.text(QStringLiteral("VEH_NO")).trimmed() == decided) {
                txtVehNo->setText(decided);
                break;
            }
    // Without a fee row for the receipt and purpose there is no vehicle to go on with, and the
    // number is refused.
    if (txtVehNo->text().isEmpty()) {
        ui::information(QStringLiteral("Invalid receipt number."));
        return fail();
    }
    // The last argument depends on the mode, as a purpose has separate tax settings for its entry
    // and its approval.
    if (!Main::passOrTell(Main::chkTransactionAllowed(
            txtVehNo->text(), clsCheck(), true, true, false, true, false, true,
            m_approvalMode ? Main::taxWaits(purpose).approval : Main::taxWaits(purpose).entry)))
        return fail();
    if (!loadOwnerDetails(txtVehNo->text(), purpose))
        return fail();
    loadDuplicateDetails(purpose);
    // Decided again here because the reason may just have been filled or emptied: a clerk who
    // opens a refused entry now gets to see why.
    fmVerify->setVisible(m_approvalMode || !txtDisaproveReason->toPlainText().trimmed().isEmpty());
    // Taken after all boxes are filled, so that saveClicked compares with what was loaded and not
    // with a half-filled form.
    m_snapshot = Main::getFormSnapshot(this);
    return true;
}

// Fills the owner's name and the registration date, and decides whether the financier's reference
// can be typed. Without an owner row it returns false with no message of its own.
bool frmDupRC::loadOwnerDetails(const QString &regnNo, int purpose)
{
    const db::Recordset owner = m_registration.getAllOwnerDetails(regnNo, QString(), false);
    if (!owner.isOpen() || owner.eof())
        return false;
    // Only when both F_NAME and ADD1 are empty are the details taken as pending; one of them is
    // enough to go on.
    if (owner.text(QStringLiteral("F_NAME")).isEmpty() && owner.text(QStringLiteral("ADD1")).isEmpty()) {
        ui::information(QStringLiteral("Backlog details of this vehicle are pending."));
        return false;
    }
    if (!owner.text(QStringLiteral("O_NAME")).isEmpty())
        txtOName->setText(owner.text(QStringLiteral("O_NAME")));
    // A missing or unreadable date leaves the box empty.
    if (const QDate regnDt = owner.field(QStringLiteral("REGN_DT")).toDate(); regnDt.isValid())
        txtRegnDt->setText(rt::formatDate(regnDt));
    // The clerk gives the financier's reference; the officer decides the
    // entry as it was made, his decision judged by its writer.
    txtFinRefNo->setEnabled(!m_approvalMode && purpose == kDuplicateRC &&
                            owner.text(QStringLiteral("HYPO_CD")) == QLatin1String("Y"));
    return true;
}

void frmDupRC::emptyTransaction()
{
    // Nothing of the transaction shown before stays: a transaction never
    // entered shows empty boxes and no decision.
    txtDisaproveReason->clear();
    txtDisaproveReason->setEnabled(false);
    lblDisapprovedBy->clear();
    ui::clearChoice({optVerified, optNotVerified});
    for (QLineEdit *box : {txtVehNo, txtRegnDt, txtOName, txtFinRefNo})
        box->clear();
    cboReason->setCurrentIndex(-1);
    // Called directly because setting -1 sends no signal when the choice was -1 already. An empty
    // choice passes without a question, so the boxes are emptied in either case.
    reasonClicked();
    // A load that stops before the entry is read must not leave these true from the transaction
    // before.
    m_rowExists = false;
    m_entryStored = false;
}

// Shows the stored certificate row or, when there is none, the entry waiting for approval.
// m_rowExists later chooses the writer in saveClicked, while m_entryStored is true for either
// source and turns on the check for unchanged values.
void frmDupRC::loadDuplicateDetails(int purpose)
{
    const db::Recordset row =
        m_registration.getDuplicateCertificateDtl(txtRcptNo->text(), purpose, txtVehNo->text());
    m_rowExists = row.isOpen() && !row.eof();
    if (!m_rowExists) {
        m_entryStored = loadPendingEntry(purpose);
        return;
    }
    m_entryStored = true;
    if (const QString reason = row.text(QStringLiteral("REASON")); !reason.isEmpty()) {
        const int index = cboReason->findText(reason);
        // LOST and TORN are entries 0 and 1; everything else is shown as OTHER. A stored "BURNT"
        // is not found (-1), so entry 2 is chosen and the text goes into the free box.
        cboReason->setCurrentIndex(index == 0 || index == 1 ? index : 2);
        // Must follow the choice above, because choosing OTHER runs reasonClicked, which empties
        // this box. The police boxes come later for the same reason: a choice other than LOST
        // clears them.
        txtReason->setText(reason);
    }
    if (const QString firNo = row.text(QStringLiteral("FIR_NO")); !firNo.isEmpty())
        txtFirNo->setText(firNo);
    if (const QDate firDt = row.field(QStringLiteral("FIR_DT")).toDate(); firDt.isValid())
        txtFirDt->setText(rt::formatDate(firDt));
    if (const QString station = row.text(QStringLiteral("POLICE_STATION")); !station.isEmpty())
        txtPoliceStn->setText(station);
    if (const QString finRef = row.text(QStringLiteral("HYPTH_REF_NO")); !finRef.isEmpty())
        txtFinRefNo->setText(finRef);
    // The stored values are the new starting point, so a change of reason asks only about what the
    // user types after this.
    m_reasonBoxes.take();
}

// Fills the boxes from the packed text of a waiting entry and returns whether there was one. The
// fields come in the order in which saveClicked hands them over: reason, report number, report
// date, police station, financier's reference.
bool frmDupRC::loadPendingEntry(int purpose)
{
    // The entry of the vehicle shown, not another office's waiting under the same number.
    const db::Recordset pending =
        m_registration.getTempAproveDtl(txtRcptNo->text(), purpose, txtVehNo->text());
    if (!pending.isOpen() || pending.eof())
        return false;
    QStringList fields = PendingText::split(pending.text(QStringLiteral("DESP")));
    // A shorter text is filled up with empty fields, so that reading by position does not run past
    // the end.
    while (fields.size() < ServiceTexts::kDuplicateFields)
        fields.append(QString());
    const int index = cboReason->findText(fields[0]);
    // A reason that is not an entry of the list is shown as OTHER, with its text put into the free
    // box after the choice.
    cboReason->setCurrentIndex(index >= 0 ? index : 2);
    txtReason->setText(fields[0]);
    txtFirNo->setText(fields[1]);
    txtFirDt->setText(fields[2]);
    txtPoliceStn->setText(fields[3]);
    txtFinRefNo->setText(fields[4]);
    m_reasonBoxes.take();
    return true;
}

// Fits the boxes to the chosen reason. It runs for the user's choice as well as for choices made
// by code, so whoever fills the boxes must choose the reason first.
void frmDupRC::reasonClicked()
{
    // Another reason empties the police report's boxes or the reason typed:
    // what the user typed there goes only once he agrees (No shows the
    // reason chosen before again). Code empties the choice before it fills one.
    if (!m_reasonBoxes.mayChooseAnother(cboReason, m_shownReason, {}, ui::ShownValues::kChoose))
        return;
    const bool lost = cboReason->currentText() == QLatin1String("LOST");
    for (QWidget *fir :
         std::initializer_list<QWidget *>{txtFirNo, lblFirNo, txtFirDt, lblFirDt, txtPoliceStn, lblPoliceStn})
        fir->setVisible(lost);
    // Hidden boxes are emptied too, so that a report typed for a loss is not saved with another
    // reason.
    if (!lost) {
        txtFirNo->clear();
        txtFirDt->clear();
        txtPoliceStn->clear();
    }
    // Of the three entries only OTHER begins with O; an empty choice does not.
    const bool other = cboReason->currentText().startsWith(QLatin1Char('O'));
    txtReason->setVisible(other);
    // This box is what gets saved, even while it is hidden: LOST and TORN put their own text
    // there, and OTHER starts empty for the user to type.
    txtReason->setText(other ? QString() : cboReason->currentText());
    // What was set here is no typed work, so the next change of reason does not ask about it.
    m_reasonBoxes.take();
}

// Checks the decision, the boxes, whether anything changed and the refusals that can be known
// beforehand, then asks, writes and acts on the status text that comes back. Each check that fails
// tells the user and returns with the boxes as they are.
void frmDupRC::saveClicked()
{
    if (!actsOnShownKeys())
        return;
    // The decision is checked first: a disapproval without a reason is told
    // as such, not as an empty box among the others.
    if (m_approvalMode && !optVerified->isChecked() && !optNotVerified->isChecked()) {
        ui::information(QStringLiteral("Please Select Approve or Disapprove."));
        return;
    }
    // The refusal is worked out in both modes but counts only in an approval; a clerk has neither
    // button checked and would be judged as N.
    if (const QString refusal =
            ApprovalQueue::reasonRefusal(optVerified->isChecked() ? QStringLiteral("Y") : QStringLiteral("N"),
                                         txtDisaproveReason->toPlainText());
        m_approvalMode && !refusal.isEmpty()) {
        ui::information(refusal);
        txtDisaproveReason->setFocus();
        return;
    }
    if (!Main::validateForm(this))
        return;
    // Only an entry stored before can be saved again unchanged; the first
    // entry of a transaction is taken whatever it holds.
    if (!m_approvalMode && m_entryStored &&
        Main::getFormSnapshot(this).compare(m_snapshot, Qt::CaseInsensitive) == 0) {
        ui::information(QStringLiteral("Shown values and entered values are same. Nothing changed."));
        return;
    }
    // Another vehicle's entry waiting under the number is told before the
    // question, with what was typed kept; the writer refuses it as well.
    if (!m_approvalMode)
        if (const QString refusal = ApprovalQueue::otherVehicleWaitingRefusal(
                txtRcptNo->text(), txtVehNo->text(), selectedPurpose());
            !refusal.isEmpty()) {
            ui::information(refusal);
            return;
        }
    // A vehicle financed since its entry: the approval is refused before
    // the question, naming the road that records the financier's reference.
    if (m_approvalMode && optVerified->isChecked())
        if (const QString refusal = clsRegistration::financierReferenceRefusal(
                txtVehNo->text(), selectedPurpose(), txtFinRefNo->text(), true);
            !refusal.isEmpty()) {
            ui::information(refusal);
            return;
        }
    // Asked last, so that nobody confirms a save that one of the checks above would have refused.
    if (!ui::askYesNo(QStringLiteral("Please Confirm. Do you want to Save the data.")))
        return;
    const QString today = Main::getServerDate();
    const int purpose = selectedPurpose();
    const QString receipt = txtRcptNo->text();
    // A transaction with a certificate row goes to the writer that also deals with the old
    // version; one without goes to the other writer, with m_firstEntry telling whether the queue
    // has a row for it. That second call gets the report date rewritten by formatDate, or empty
    // when the text is no date.
    const QString status =
        m_rowExists ? m_registration.updateDuplicateCertificateWithOldVersion(
                          txtVehNo->text(), receipt, purpose, txtReason->text(), txtFirNo->text(),
                          txtFirDt->text(), txtPoliceStn->text(), gstrUserId, today, optVerified->isChecked(),
                          m_approvalMode, txtDisaproveReason->toPlainText(), txtFinRefNo->text())
                    : m_registration.updateDuplicateCertificate(
                          txtVehNo->text(), receipt,
                          {txtReason->text(), txtFirNo->text(),
                           rt::isDate(txtFirDt->text()) ? rt::formatDate(*rt::parseDate(txtFirDt->text()))
                                                        : QString(),
                           txtPoliceStn->text(), txtFinRefNo->text()},
                          purpose, gstrUserId, today, optVerified->isChecked(), m_approvalMode,
                          txtDisaproveReason->toPlainText().trimmed(), m_firstEntry);
    // "success" stands for a stored entry, after which the form is emptied for the next receipt.
    // "VerifySuccess" stands for a decision, approval or not, and closes the form. Any other
    // status is itself the message for the user.
    if (status == QLatin1String("success")) {
        ui::information(QStringLiteral("Receipt No ") + receipt +
                        QStringLiteral(" For Duplicate Certificate Details Data Entry Recorded."));
        clearClicked();
    } else if (status == QLatin1String("VerifySuccess")) {
        // The disapproval is told as what it is, with its reason.
        ui::information(optVerified->isChecked()
                            ? QStringLiteral("Verified Receipt No ") + receipt +
                                  QStringLiteral(" For Duplicate Certificate Details Data Entry.")
                            : ApprovalQueue::notApprovedNotice(
                                  QStringLiteral("Receipt No %1: %2").arg(receipt, transactionName()),
                                  txtDisaproveReason->toPlainText()));
        // Both results are set before accept() closes the dialog, so they are in place when the
        // caller goes on. The reason stays empty for an approval.
        gblnTransVerified = true;
        m_disapproveReason = optVerified->isChecked() ? QString() : txtDisaproveReason->toPlainText();
        accept();
    } else {
        ui::information(status);
        // A case decided or changed meanwhile is not saved again as it stood.
        if (m_approvalMode && ApprovalQueue::refusedAsChanged(status))
            reject();
    }
}

// Brings the form back to the state before a receipt was looked up; it is used by the Clear button
// and after a stored entry.
void frmDupRC::clearClicked()
{
    Main::clearControls(this);
    keyCleared();
    lblDisapprovedBy->clear();
    {
        // The remembered entry goes with the list it pointed into, as in receiptValidate.
        const QSignalBlocker quiet(cboTransaction);
        cboTransaction->clear();
        m_shownTransaction = -1;
    }
    // With no transaction shown there is nothing left to compare a save with.
    m_snapshot.clear();
    m_entryStored = false;
    txtRcptNo->setFocus();
}
