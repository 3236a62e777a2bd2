#include "regentry/forms/frmOwnDet.h"

#include <QSet>

#include "common/Main.h"
#include "common/forms/FieldChecks.h"
#include "common/forms/ScreenUtilities.h"
#include "common/globals.h"
#include "regentry/forms/OwnDetReads.h"
#include "register/fees/TransferSaleDate.h"
#include "register/forms/MasterLists.h"
#include "register/queue/ApprovalQueue.h"
#include "register/vehicle/TaxPaidUpTo.h"
#include "register/vehicle/TransactionAllowed.h"

#include "platform/db/DbError.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/MessageBox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVariantMap>

using ownDet::checked;

namespace {

QString transactionItem(const QString &description, int purCd)
{
    return description + QString(100, QLatin1Char(' ')) + QLatin1Char(':') +
           QStringLiteral("%1").arg(purCd, 3, 10, QLatin1Char('0'));
}

// The purpose that ends an item, whatever its number of digits (an office
// numbers its own purposes past 999).
int itemPurCd(const QString &item)
{
    return ownDet::codeAtEnd(item, 3);
}

// A count of fees paid: the line's amount over the one-fee amount, halves to
// even; a line of no amount pays for one. A schedule without an amount cannot
// divide the line, which then counts once.
qint64 paidCount(double fees, double oneFee)
{
    if (fees == 0 || oneFee <= 0)
        return 1;
    return rt::roundHalfEven(fees / oneFee);
}

} // namespace

int frmOwnDet::currentPurCd() const
{
    return cboTransaction->currentIndex() < 0 ? 0 : itemPurCd(cboTransaction->currentText());
}

void frmOwnDet::getMultipleOwners(const QStringList &names, const QStringList &add1, const QStringList &add2,
                                  const QStringList &city, const QStringList &pins, int count)
{
    arrJointOwners = {names, add1, add2, city, pins};
    intJointOwners = count;
}

// ---- Receipt look-up -----------------------------------------------------------

QString frmOwnDet::typedReceipt() const
{
    // A number is taken whole: another office writes its numbers with "-"
    // ("HSN-7"). Only a text that names no receipt whole, and whose part
    // before its first "-" is a receipt of this office (whose numbers hold
    // no "-"), is that receipt with a note after it.
    // Another office's payment whose entry waits is found under the
    // spelling its entry names, whatever spelling is typed.
    const QString typed = ApprovalQueue::enteredSpelling(cboRcptNo->currentText());
    if (typed != cboRcptNo->currentText().trimmed() || !typed.contains(QLatin1Char('-')))
        return typed;
    const QString head = typed.section(QLatin1Char('-'), 0, 0).trimmed();
    if (head.isEmpty() || !checked(objRegistration.getReceiptDetail(typed, 0)).eof())
        return typed;
    for (db::Recordset line = checked(objRegistration.getReceiptDetail(head, 0)); !line.eof();
         line.moveNext())
        if (line.text(QStringLiteral("OtherOffice")) == QLatin1String("N"))
            return head;
    return typed;
}

bool frmOwnDet::cboRcptNo_Validate()
{
    if (gblnApprovalMode)
        blnRcptApprovable = true;
    blnTransAccepted = true;
    if (const QString refusal = ApprovalQueue::spellingRefusal(cboRcptNo->currentText());
        !refusal.isEmpty()) {
        ui::information(refusal);
        return false;
    }
    const QString receipt = typedReceipt();
    clearForm();
    cboRcptNo->setEditText(receipt);
    if (receipt.isEmpty()) {
        ui::information(QStringLiteral("Cannot leave receipt number blank."));
        return false;
    }
    GetMobileEmail();
    {
        const QSignalBlocker quiet(cboTransaction);
        cboTransaction->clear();
        m_shownTransaction = -1;
    }
    m_transferPaidOn.clear();
    m_transferSoldOn.clear();
    rsReceipt = checked(objRegistration.getReceiptDetail(receipt, 0));

    const auto pending = [this, &receipt](int purCd) {
        const db::Recordset queue = checked(objRegistration.getPendingTransaction(receipt, purCd));
        if (queue.eof())
            return true;
        const QString flag = queue.text(QStringLiteral("VERIFIED_FLAG"));
        return flag != QLatin1String("Y") && flag != QLatin1String("R");
    };
    // An item of the list: its text, purpose and, where the number holds
    // lines of the purpose for several vehicles, the vehicle it opens.
    struct ReceiptItem
    {
        QString text;
        int purCd = 0;
        QString vehicle;
        QString description;
    };
    QList<ReceiptItem> items;
    QHash<QString, std::pair<QString, QString>> transferDates; // vehicle: paid on, sold on
    QString refused;
    bool transfer = false;
    bool newRegistration = false;
    // This office's line of the rest of a transfer's late fee: no transfer
    // of its own; the transfer it completes, else empty. Another office's
    // payment recorded under the same number is a transfer like any other.
    // Read once for each purpose (the receipt holds one line of it here).
    QHash<int, QString> completed;
    const auto completedTransfer = [&receipt, &completed](const db::Recordset &line) {
        const int purCd = line.field(QStringLiteral("PUR_CD")).toInt();
        if ((purCd != 39 && purCd != 74) || line.text(QStringLiteral("OtherOffice")) != QLatin1String("N"))
            return QString();
        if (const auto known = completed.constFind(purCd); known != completed.cend())
            return *known;
        return *completed.insert(purCd, TransferSaleDate::completes(receipt, purCd));
    };
    if (!rsReceipt.eof()) {
        if (rsReceipt.text(QStringLiteral("OtherOffice")) == QLatin1String("Y"))
            lblCaution->setText(QStringLiteral("Fee Paid in Other Office or Manually"));
        for (db::Recordset line = rsReceipt; !line.eof(); line.moveNext()) {
            const int purCd = line.field(QStringLiteral("PUR_CD")).toInt();
            const double fees = line.field(QStringLiteral("FEES")).toDouble();
            if (!completedTransfer(line).isEmpty()) {
                // A line of the rest of a transfer's late fee is entered under
                // the transfer's own receipt.
                continue;
            }
            if (purCd == 39 || purCd == 74) {
                m_transferPaidOn = rt::formatDate(line.field(QStringLiteral("RECP_DT")).toDate());
                box(QStringLiteral("txtTransfer(12)"))->setText(m_transferPaidOn);
                // The sale date the counter priced its late fee on (the last
                // one, when the rest of it was paid on another date).
                const QString vehicle = line.text(QStringLiteral("A_REG_NO")).trimmed();
                if (const auto priced = TransferSaleDate::ofEntry(
                        receipt, vehicle,
                        gblnApprovalMode ? TransferSaleDate::Step::Approval : TransferSaleDate::Step::Entry);
                    priced && !priced->priced.isEmpty())
                    m_transferSoldOn = rt::formatDate(priced->priced.last());
                // Each vehicle's transfer opens with its own dates.
                transferDates.insert(vehicle, {m_transferPaidOn, m_transferSoldOn});
                transfer = true;
            } else if (purCd == 50) {
                intHypthAddPaid = paidCount(fees, objRegistration.getOneFee(0, 50));
            } else if (purCd == 51) {
                intHypthTermPaid = paidCount(fees, objRegistration.getOneFee(0, 51));
            } else if (purCd == 19) {
                newRegistration = true;
            }
        }
        // Every line is listed only when the user's purposes grant it; a new
        // registration too, and then it stands alone on its receipt. A line
        // that nobody enters (the service fee the counter adds to every
        // receipt, a tax) is neither listed nor refused; a purpose the office
        // numbered itself is listed like any other. Where the number holds
        // lines of one purpose for several vehicles (another office's
        // payment recorded under a number of this office too), each item
        // names its vehicle, and the office where it is another's, and is
        // listed while that vehicle's transaction is not decided for good.
        QHash<int, QStringList> vehiclesOf;
        QList<int> namedPurposes;
        // A purpose whose line of this office pays a rest beside another
        // office's payment of the number names the payment's vehicle too.
        QSet<int> besideRest;
        for (db::Recordset line = rsReceipt; !line.eof(); line.moveNext()) {
            const int purCd = line.field(QStringLiteral("PUR_CD")).toInt();
            if (!completedTransfer(line).isEmpty()) {
                besideRest << purCd;
                continue;
            }
            QStringList &vehicles = vehiclesOf[purCd];
            if (const QString vehicle = line.text(QStringLiteral("A_REG_NO")).trimmed();
                !vehicles.contains(vehicle))
                vehicles << vehicle;
        }
        const auto vehiclePending = [&receipt](const QString &vehicle, int purCd) {
            const QStringList states = ApprovalQueue::otherOfficeStates(vehicle, purCd, receipt);
            return !states.contains(QStringLiteral("Y")) && !states.contains(QStringLiteral("R"));
        };
        for (db::Recordset line = rsReceipt; !line.eof(); line.moveNext()) {
            const int purCd = line.field(QStringLiteral("PUR_CD")).toInt();
            if ((newRegistration && purCd != 19) || !ApprovalQueue::isEnteredPurpose(purCd))
                continue;
            if (const QString transferReceipt = completedTransfer(line); !transferReceipt.isEmpty()) {
                refused += (refused.isEmpty() ? QString() : QStringLiteral(", ")) +
                           QStringLiteral("Receipt %1 pays the rest of the late fee of the transfer of "
                                          "receipt %2: the transfer is entered under receipt %2")
                               .arg(receipt, transferReceipt);
                continue;
            }
            const QString description = line.text(QStringLiteral("A_DESC"));
            if (gstrPurCdList.contains(QLatin1Char(',') + QString::number(purCd) + QLatin1Char(','))) {
                if (vehiclesOf.value(purCd).size() > 1 || besideRest.contains(purCd)) {
                    // Listed once for the purpose: this office's lines first,
                    // then the other offices' payments, the one the number
                    // typed names first.
                    if (namedPurposes.contains(purCd))
                        continue;
                    namedPurposes << purCd;
                    QList<std::pair<QString, QString>> named; // vehicle, its office where another's
                    for (db::Recordset own = rsReceipt; !own.eof(); own.moveNext())
                        if (own.field(QStringLiteral("PUR_CD")).toInt() == purCd &&
                            own.text(QStringLiteral("OtherOffice")) == QLatin1String("N") &&
                            completedTransfer(own).isEmpty())
                            named.append({own.text(QStringLiteral("A_REG_NO")).trimmed(), QString()});
                    for (db::Recordset paid = checked(objHypth.getAccount(receipt, purCd, true, true));
                         !paid.eof(); paid.moveNext())
                        named.append(
                            {paid.text(QStringLiteral("VEH_NO")).trimmed(),
                             QStringLiteral(" of ") + paid.text(QStringLiteral("OFF_NAME")).trimmed()});
                    QStringList listed;
                    for (const auto &[vehicle, office] : std::as_const(named)) {
                        if (listed.contains(vehicle) || !vehiclePending(vehicle, purCd))
                            continue;
                        listed << vehicle;
                        items.append({description + QStringLiteral(" - ") + vehicle + office, purCd, vehicle,
                                      description});
                    }
                } else if (pending(purCd)) {
                    items.append({description, purCd, QString(), description});
                }
            } else {
                refused += (refused.isEmpty() ? QStringLiteral("You are not Authorized for transaction ")
                                              : QStringLiteral(", ")) +
                           description;
            }
        }
    }
    {
        // Filled without a choice, so that choosing a line below opens it.
        const QSignalBlocker quiet(cboTransaction);
        for (const ReceiptItem &item : std::as_const(items)) {
            QVariantMap opens;
            if (!item.vehicle.isEmpty()) {
                opens.insert(QStringLiteral("vehicle"), item.vehicle);
                opens.insert(QStringLiteral("description"), item.description);
                if (const auto dates = transferDates.constFind(item.vehicle); dates != transferDates.cend()) {
                    opens.insert(QStringLiteral("paidOn"), dates->first);
                    opens.insert(QStringLiteral("soldOn"), dates->second);
                }
            }
            cboTransaction->addItem(transactionItem(item.text, item.purCd), opens);
        }
        cboTransaction->setCurrentIndex(-1);
    }
    if (cboTransaction->count() == 0) {
        blnRcptApprovable = false;
        if (refused.isEmpty()) {
            refused = QStringLiteral("No Transaction Pending Against This Receipt No.");
            for (const char *name : {"txtMobileNo", "txtTelephno", "txtEmail"})
                box(QLatin1String(name))->clear();
        }
        ui::information(refused);
        return false;
    }
    if (gblnApprovalMode && intVerifyPurCd > 0) {
        // The item of the purpose; where the number holds it for several
        // vehicles, the one whose vehicle's entry waits for the decision.
        int decided = -1;
        for (int i = 0; i < cboTransaction->count(); ++i) {
            if (itemPurCd(cboTransaction->itemText(i)) != intVerifyPurCd)
                continue;
            if (decided < 0)
                decided = i;
            const QString vehicle =
                cboTransaction->itemData(i).toMap().value(QStringLiteral("vehicle")).toString();
            if (vehicle.isEmpty())
                break;
            const QStringList states = ApprovalQueue::otherOfficeStates(vehicle, intVerifyPurCd, receipt);
            if (states.contains(QString()) || states.contains(QStringLiteral("N"))) {
                decided = i;
                break;
            }
        }
        if (decided >= 0)
            cboTransaction->setCurrentIndex(decided);
        const int chosen = currentPurCd();
        if (transfer && chosen != 50 && chosen != 51 && chosen != 20) {
            for (int i = 0; i < cboTransaction->count(); ++i) {
                const int purCd = itemPurCd(cboTransaction->itemText(i));
                if (purCd != 50 && purCd != 51)
                    continue;
                blnRcptApprovable = false;
                ui::information(purCd == 50
                                    ? QStringLiteral("First Approve The Addition of Hypothecation Before "
                                                     "Approval of Transfer of Ownership.")
                                    : QStringLiteral("First Approve The Cancellation of Hypothecation "
                                                     "Before Approval of Transfer of Ownership."));
                return false;
            }
        }
    }
    if (cboTransaction->currentIndex() < 0)
        cboTransaction->setCurrentIndex(0);
    keyLoaded(m_receiptKeys);
    return blnTransAccepted;
}

void frmOwnDet::VerifyRcptNo(const QString &rcptNo, int intPurCd)
{
    cmdClear->setVisible(false);
    gblnTransVerified = false;
    setWindowTitle(
        QStringLiteral("V E R I F I C A T I O N     O F     R E G I S T R A T I O N     T R A N S A C T I O "
                       "N     D A T A "));
    cboRcptNo->setEditText(rcptNo);
    cboRcptNo->setEnabled(false);
    intVerifyPurCd = intPurCd;
    cboTransaction->setEnabled(false);
    cboRcptNo_Validate();
    if (!blnRcptApprovable)
        gstrScreenMode = QStringLiteral("Fail");
}

void frmOwnDet::VerifyRegnNo(const QString &regnNo)
{
    cmdClear->setVisible(false);
    gblnTransVerified = false;
    setWindowTitle(
        QStringLiteral("V E R I F I C A T I O N     O F     R E G I S T R A T I O N     B A C K L O G     "
                       "D A T A     E N T R Y "));
    txtRegNoPrefix->setText(regnNo.left(6));
    txtRegNo->setText(regnNo.right(4));
    FrameQuery1->setEnabled(false);
    txtRegNo_Validate();
}

// ---- Transaction selection -------------------------------------------------------

void frmOwnDet::cboTransaction_Click()
{
    if (cboTransaction->currentIndex() < 0)
        return;
    const int purCd = currentPurCd();
    const QString receipt = cboRcptNo->currentText();
    // An item that names its vehicle opens that vehicle's line, with the
    // dates of its own payment.
    const QVariantMap opens = cboTransaction->currentData().toMap();
    const QString itemVehicle = opens.value(QStringLiteral("vehicle")).toString();
    if (opens.contains(QStringLiteral("paidOn"))) {
        m_transferPaidOn = opens.value(QStringLiteral("paidOn")).toString();
        m_transferSoldOn = opens.value(QStringLiteral("soldOn")).toString();
    }
    emptyTransaction();
    // The officer decides the case as it is shown from here on.
    if (gblnApprovalMode)
        ApprovalQueue::noteShownCase(receipt, purCd);
    const db::Recordset queue = checked(objRegistration.getPendingTransaction(receipt, purCd));
    if (queue.eof() || queue.field(QStringLiteral("REASON_VERIFY")).isNull()) {
        blnFirstEntry = true;
    } else {
        const QString reason = queue.text(QStringLiteral("REASON_VERIFY"));
        if (!reason.isEmpty()) {
            txtReason->setText(reason);
            lblDisapprovedBy->setText(ApprovalQueue::disapprovalOf(receipt, purCd));
        }
        if (queue.text(QStringLiteral("VERIFIED_FLAG")) == QLatin1String("Y")) {
            ui::information(QStringLiteral("Transaction has already been verified."));
            if (cboRcptNo->isEnabled())
                cboRcptNo->setFocus();
            return;
        }
        blnFirstEntry = false;
    }

    blnOtherOffice = false;
    rsReceipt = checked(objHypth.getAccount(receipt, purCd, true, false));
    bool otherLine = false;
    if (!itemVehicle.isEmpty()) {
        while (!rsReceipt.eof() && rsReceipt.text(QStringLiteral("A_REG_NO")).trimmed() != itemVehicle)
            rsReceipt.moveNext();
        if (rsReceipt.eof()) {
            otherLine = true;
            rsReceipt = checked(objHypth.getAccount(receipt, purCd, true, true));
            // Another office's payment: its vehicle is its VEH_NO.
            while (!rsReceipt.eof() && rsReceipt.text(QStringLiteral("VEH_NO")).trimmed() != itemVehicle)
                rsReceipt.moveNext();
        }
    }
    if (rsReceipt.eof()) {
        strRegnNo.clear();
    } else {
        const QStringList names = rsReceipt.fieldNames();
        strRegnNo = names.contains(QStringLiteral("A_REG_NO"), Qt::CaseInsensitive)
                        ? rsReceipt.text(QStringLiteral("A_REG_NO"))
                        : rsReceipt.text(QStringLiteral("VEH_NO"));
        if (strRegnNo.isEmpty() && names.contains(QStringLiteral("VEH_NO"), Qt::CaseInsensitive))
            strRegnNo = rsReceipt.text(QStringLiteral("VEH_NO"));
        blnOtherOffice = otherLine || (names.contains(QStringLiteral("OTH_OFF"), Qt::CaseInsensitive) &&
                                       rsReceipt.text(QStringLiteral("OTH_OFF")) == QLatin1String("Y"));
    }
    if (strRegnNo.isEmpty()) {
        ui::information(QStringLiteral("Invalid receipt number."));
        if (cboRcptNo->isEnabled())
            cboRcptNo->setFocus();
        return;
    }
    fmVerify->setVisible(gblnApprovalMode || !txtReason->text().trimmed().isEmpty());
    if (purCd != 19) {
        txtRegNoPrefix->setText(strRegnNo.left(6).trimmed());
        txtRegNo->setText(strRegnNo.mid(6).trimmed());
        FrameQuery1->setVisible(true);
    } else {
        FrameQuery1->setVisible(false);
    }
    if (!loadOwnerDetails()) {
        // A fee paid before the vehicle left with its NOC finds no owner: the
        // clerk is told why rather than that no entry exists.
        const QString left = purCd != 19 ? Main::leftWithNocRefusal(strRegnNo) : QString();
        ui::information(left.isEmpty() ? QStringLiteral("Owner Detail entry not found.") : left);
        blnTransAccepted = false;
        if (cboRcptNo->isEnabled())
            cboRcptNo->setFocus();
        return;
    }
    if (purCd != 19 || gblnApprovalMode) {
        // The tax gate as the service's entry or approval passes it.
        const Main::TaxWaits waits = Main::taxWaits(purCd);
        const bool tax = !combo(QStringLiteral("cboTaxOpt"))->currentText().startsWith(QLatin1Char('E')) &&
                         (gblnApprovalMode ? waits.approval : waits.entry);
        gblnTransBlocked = false;
        // The tax is judged up to the day the case's approval leaves it owed from.
        const QDate taxDay = tax ? taxGateDay(receipt, strRegnNo, purCd, gblnApprovalMode) : QDate();
        GateAnswer gate = Main::chkTransactionAllowed(strRegnNo, objCheck, false, true, false, false, true,
                                                      true, tax && taxDay == Main::serverDate());
        if (gate.allowed && tax && taxDay != Main::serverDate())
            if (const QString owed = Main::taxNotClearReason(objCheck, strRegnNo, rt::formatDate(taxDay));
                !owed.isEmpty())
                gate = Main::refusedFor(strRegnNo, {owed});
        if (!Main::passOrTell(gate)) {
            if (cboRcptNo->isEnabled())
                cboRcptNo->setFocus();
            blnTransAccepted = false;
            gblnTransBlocked = true;
            return;
        }
    }
    box(QStringLiteral("txtRegDt"))->setEnabled(false);
    box(QStringLiteral("txtFitnessvalidity"))->setEnabled(false);
    if (purCd != 19) {
        dispatchPanel(purCd, gblnApprovalMode);
        showRegisterChanges(purCd);
    } else if (!newRegistrationBranch())
        return;
    FrameTAB(2)->setEnabled(true);
}

void frmOwnDet::emptyTransaction()
{
    // Nothing of the transaction shown before stays on the screen: not its
    // decision, nor what its panel held (an entry, its defaults, a choice
    // made there), which may be the panel of this one too (a transfer and a
    // transfer to the financier, the hypothecation's addition and
    // termination). A transaction never entered starts from empty boxes and
    // the defaults its reloader gives.
    txtReason->clear();
    lblDisapprovedBy->clear();
    ui::clearChoice({optVerified, optNotVerified});
    txtReason->setEnabled(true);
    Main::clearControls(FrameTAB(10));
    Main::clearControls(FrameOwner(19));
    FrameOwner(19)->setVisible(false);
    cmdAddHP->setVisible(true);
    // The transfer's date is the day its fee was paid until an entry says otherwise.
    if (!m_transferPaidOn.isEmpty())
        box(QStringLiteral("txtTransfer(12)"))->setText(m_transferPaidOn);
}

void frmOwnDet::dispatchPanel(int purCd, bool approval)
{
    for (int tab = 0; tab < SSTab1->count(); ++tab) {
        if (tab == 2)
            continue;
        FrameTAB(tab)->setEnabled(false);
        if (tab != 0)
            SSTab1->setTabVisible(tab, false);
    }
    for (int frame = 21; frame <= 27; ++frame)
        FrameOwner(frame)->setVisible(false);
    const auto transactionTab = [this, approval](int frame) {
        SSTab1->setTabVisible(10, true);
        // The panel is named by its transaction, without the vehicle an
        // item names.
        const QString described =
            cboTransaction->currentData().toMap().value(QStringLiteral("description")).toString();
        SSTab1->setTabText(10, described.isEmpty() ? cboTransaction->currentText().section(
                                                         QString(100, QLatin1Char(' ')), 0, 0)
                                                   : described);
        FrameOwner(frame)->setVisible(true);
        SSTab1->setCurrentIndex(10);
        if (!approval)
            FrameTAB(10)->setEnabled(true);
    };
    const bool hypothecated =
        combo(QStringLiteral("CboHypothecated"))->currentText().startsWith(QLatin1Char('Y'));
    db::Recordset rs;
    switch (purCd) {
    case 1: {
        loadPendingNoc();
        transactionTab(27);
        // The day the certificate says the tax is paid up to: a one-time
        // payment's term, not the thirty days it is stored with; the box
        // takes a date, so a life-time payment shows the day that stands
        // for the vehicle's life.
        const QDate cleared = TaxPaidUpTo::of(strRegnNo.trimmed());
        if (cleared.isValid())
            box(QStringLiteral("txtNOC(1)"))->setText(rt::formatDate(cleared));
        box(QStringLiteral("txtNOC(6)"))->setEnabled(hypothecated);
        break;
    }
    case 20:
        // The inspection the renewal rests on is typed here, and the officer
        // sees what was typed.
        for (int i = 0; i <= 2; ++i)
            showWithLabel(box(QStringLiteral("txtRenewal(%1)").arg(i)), true);
        loadPendingRenewal();
        transactionTab(22);
        if (!approval)
            focusOn(box(QStringLiteral("txtRenewal(2)")));
        break;
    case 39:
    case 74: {
        Main::fillOwnerType(rs, combo(QStringLiteral("cboTransfer(0)")), objRegistration);
        QComboBox *purpose = combo(QStringLiteral("cboTransfer(1)"));
        purpose->clear();
        if (purCd == 39)
            purpose->addItems(
                {QStringLiteral("SUCCESSION"), QStringLiteral("SALE"), QStringLiteral("AUCTION")});
        else
            purpose->addItem(QStringLiteral("FINANCER"));
        purpose->setCurrentIndex(-1);
        loadPendingTransfer();
        transactionTab(24);
        break;
    }
    case 49: {
        QComboBox *mode = combo(QStringLiteral("cboConversion(3)"));
        mode->clear();
        mode->addItems({QStringLiteral("Life Time"), QStringLiteral("One Time"), QStringLiteral("Yearly"),
                        QStringLiteral("Quaterly"), QStringLiteral("Monthly"), QStringLiteral("Exempted")});
        // The vehicle's present mode, by its letter: the register's list
        // holds more modes, in another order.
        const QString present = combo(QStringLiteral("cboTaxOpt"))->currentText().left(1);
        mode->setCurrentIndex(
            present.isEmpty() ? -1 : mode->findText(present, Qt::MatchStartsWith | Qt::MatchCaseSensitive));
        showConversionCriteria(0);
        loadPendingConversion();
        transactionTab(23);
        break;
    }
    case 54:
        loadPendingAddressChange();
        transactionTab(21);
        if (!approval) {
            focusOn(box(QStringLiteral("txtChgAdd(0)")));
            box(QStringLiteral("txtChgAdd(7)"))->setEnabled(hypothecated);
        }
        break;
    case 50:
        fillHypothecationList();
        loadPendingHypthAddition();
        showTab(1, true);
        cmdAddHP->setVisible(!approval && blnFirstEntry);
        break;
    case 51:
        fillHypothecationList();
        loadPendingHypthTermination();
        showTab(1, true);
        if (approval) {
            cmdAddHP->setVisible(false);
            FrameOwner(19)->setVisible(false);
        }
        break;
    case 55:
        Main::fillVehClass(rs, combo(QStringLiteral("cboAlteration(0)")), objRegistration,
                           blnTransportVehicle ? QStringLiteral("1") : QStringLiteral("2"));
        Main::fillFuel(rs, combo(QStringLiteral("cboAlteration(2)")), objRegistration);
        loadPendingAlteration();
        transactionTab(26);
        if (!approval)
            focusOn(box(QStringLiteral("txtAlteration(0)")));
        break;
    default:
        break;
    }
}

bool frmOwnDet::newRegistrationBranch()
{
    const auto refuse = [this] {
        if (cboRcptNo->isEnabled())
            cboRcptNo->setFocus();
        blnTransAccepted = false;
        return false;
    };
    rsWork = objTaxSlab.GetVchTaxParameter(intVhClass, Main::getServerDate(), QStringLiteral("B"));
    if (!rsWork.eof() && rsWork.text(QStringLiteral("FITNESS")).toUpper() == QLatin1String("Y")) {
        // The particulars come from the fitness test; it must have been approved.
        if (!loadInspectionDetails())
            return refuse();
    } else {
        const db::Recordset check = checked(objFitness.getPvtMVIChk(strRegnNo));
        const QString passed = check.eof() || check.text(QStringLiteral("PASSED")).isEmpty()
                                   ? QStringLiteral("N")
                                   : check.text(QStringLiteral("PASSED"));
        if (passed != QLatin1String("Y")) {
            ui::information(QStringLiteral("Non Transport Vehicle - MVI Inspection Pending."));
            return refuse();
        }
        enableVehicleDetails(false);
        for (const char *name : {"txtChasisNo", "txtEngNo"})
            box(QLatin1String(name))->setEnabled(false);
        for (QWidget *w : std::initializer_list<QWidget *>{chkAC, chkAudio, chkVideo})
            w->setEnabled(false);
    }
    for (int tab = 0; tab < SSTab1->count(); ++tab)
        if (gblnApprovalMode)
            FrameTAB(tab)->setEnabled(false);
        else if (SSTab1->isTabVisible(tab))
            FrameTAB(tab)->setEnabled(true);
    return true;
}

// ---- Typed registration number ----------------------------------------------------

bool frmOwnDet::txtRegNoPrefix_Validate()
{
    if (!txtRegNoPrefix->text().trimmed().isEmpty())
        return true;
    ui::message(QStringLiteral("Wrong Vehicle No."), ui::Icon::None);
    return false;
}

void frmOwnDet::goOnIntoForm()
{
    if (!isVisible())
        return;
    // The look-up disables the screen while it loads, which sends the focus
    // back to the series box: a field of the tabs or a button the user went
    // to gets it, anything else (the next box by Tab, the number boxes, a
    // check run by code) hands it to the first field of the form.
    QWidget *to = focusTarget();
    const QWidget *shownPage = FrameTAB(SSTab1->currentIndex());
    const bool field =
        to && (qobject_cast<QAbstractButton *>(to) || (shownPage && shownPage->isAncestorOf(to)));
    if (field && to->isVisible() && to->isEnabled()) {
        to->setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget *page = FrameTAB(0);
    if (!page || !page->isEnabled())
        return;
    SSTab1->setCurrentIndex(0);
    for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() &&
            w->isVisible() && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
}

bool frmOwnDet::txtRegNo_Validate()
{
    const QString series = txtRegNoPrefix->text().trimmed();
    const QString number = txtRegNo->text().trimmed();
    if (series.isEmpty() || number.isEmpty() || rt::val(number) == 0) {
        ui::message(QStringLiteral("Wrong Vehicle No."), ui::Icon::None);
        return false;
    }
    // The vehicle on the screen: passing through its number keeps what was
    // typed since; another number replaces it only when the user agrees to
    // lose what was typed.
    if (Main::keepsVehicleInHand(this, txtRegNoPrefix, txtRegNo, loadedKey(m_vehicleKeys))) {
        goOnIntoForm();
        return true;
    }
    strRegnNo = Main::makeRegnNo(txtRegNoPrefix->text(), txtRegNo->text());
    clearForm();
    txtRegNoPrefix->setText(strRegnNo.left(6).trimmed());
    txtRegNo->setText(strRegnNo.right(4));
    if (gstrScreenMode == QLatin1String("Owner Admin")) {
        if (!Main::passOrTell(Main::chkTransactionAllowed(strRegnNo, objCheck, false, true, false, false,
                                                          true, true, false)))
            return false;
        // While a transaction of the vehicle waits, the register is corrected
        // only where a day of it tells where its tax starts (its purchase, or
        // the day it came into this state): that day alone is recorded.
        QString waiting;
        QString openDay;
        try {
            waiting = clsRegistration::waitingCaseRefusal(strRegnNo, std::nullopt);
            if (waiting.isEmpty())
                if (const std::optional<TaxPaidUpTo::TellingDay> open =
                        clsRegistration::dayOpenWhileWaiting(strRegnNo))
                    openDay = open->caption;
        } catch (const db::DbError &error) {
            waiting = error.description();
        }
        if (!waiting.isEmpty()) {
            ui::message(waiting, ui::Icon::None);
            return false;
        }
        if (!openDay.isEmpty())
            ui::message(QStringLiteral("Some Transaction is Pending for Approval for Registration Number ") +
                            strRegnNo +
                            QStringLiteral("\r\n\r\nOnly its %1, which tells where its road tax starts, may "
                                           "be recorded until that transaction is decided.")
                                .arg(openDay),
                        ui::Icon::None);
    }
    const bool found = loadOwnerDetails();
    if (!found &&
        (gstrScreenMode == QLatin1String("Owner Screen") || gstrScreenMode == QLatin1String("Owner Admin"))) {
        const QString left = Main::leftWithNocRefusal(strRegnNo);
        ui::information(left.isEmpty() ? QStringLiteral("Registration number does not exist.") : left);
        return false;
    }
    if (gstrScreenMode == QLatin1String("Owner Backlog")) {
        const QString exists = objRegistration.IsRegnNoExist(strRegnNo);
        if (!exists.isEmpty()) {
            ui::message(exists, ui::Icon::None);
            return false;
        }
        if (found) {
            ui::information(QStringLiteral("Registration number already exist."));
            return false;
        }
        // A backlog entry waits under its number; the officer decides it as shown from here on.
        if (gblnApprovalMode)
            ApprovalQueue::noteShownCase(strRegnNo, ApprovalQueue::kBacklogPurpose);
        if (loadBacklogEntry())
            proposeValidity();
        SSTab1->setTabVisible(11, true);
        FrameTAB(11)->setEnabled(!gblnApprovalMode);
    } else {
        FrameTAB(2)->setEnabled(true);
    }
    keyLoaded(m_vehicleKeys);
    goOnIntoForm();
    return true;
}

int frmOwnDet::findReceiptPosition(const QString &strRcptNo) const
{
    QString receipt = strRcptNo;
    const QString key = objCheck.getFullRcptNo(receipt);
    for (int i = 0; i < cboRcptNo->count(); ++i) {
        QString item = cboRcptNo->itemText(i);
        if (objCheck.getFullRcptNo(item) > key)
            return i;
    }
    return cboRcptNo->count();
}
