/*
 * Lets an administrator tick pending transactions of one receipt and dispose of them with a
 * reason. The opener sets the number and strRegnNo and calls addTransaction for each line, which
 * keeps the purpose code and any other office's payment in a hidden column. rejectClicked reads
 * those back, checks the user's right and which lines must go together, then runs the same writing
 * step twice: first as a rehearsal, then for real after the question. strResult holds the answer
 * for the opener, and the dialog hides itself once that is "success".
 */
#include "fees/forms/frmADM_DisposeReceipt.h"

#include "common/Main.h"
#include "common/OtherOfficeReceipt.h"
#include "common/ReceiptNumber.h"
#include "common/WriterGuard.h"
#include "common/forms/FieldChecks.h"
#include "common/forms/ScreenUtilities.h"
#include "common/globals.h"
#include "postreg/forms/PostregControls.h"

#include "platform/db/Connection.h"
#include "platform/db/Rehearsal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace PostregControls;

namespace {

// The sixth, hidden column: its text is the purpose code, and the two roles below sit on the same
// cell, so writer and readers must agree on it.
constexpr int kPurposeColumn = 5;
// Another office's payment, kept with its line: its number as recorded
// here, and its vehicle.
constexpr int kOtherOfficeRole = Qt::UserRole;
constexpr int kVehicleRole = Qt::UserRole + 1;

QTreeWidget *transactionList(QWidget *parent, const char *name)
{
    auto *list = new QTreeWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setColumnCount(6);
    list->setHeaderLabels({QStringLiteral("Sl. No"), QStringLiteral("Transaction"), QStringLiteral("FEES"),
                           QStringLiteral("FINE"), QStringLiteral("STATUS"), QString()});
    list->setColumnHidden(kPurposeColumn, true);
    list->setRootIsDecorated(false);
    return list;
}

// Text that is no number gives 0, which rejectClicked counts as a fitness fee, so the column must
// hold the number addTransaction wrote.
int purposeOf(const QTreeWidgetItem *item)
{
    return item->text(kPurposeColumn).toInt();
}

const QString kSelectAll =
    QStringLiteral("You must have to select ALL OTHER Transactions also to Dispose/Reject...");

} // namespace

frmADM_DisposeReceipt::frmADM_DisposeReceipt(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmADM_DisposeReceipt"));
    setWindowTitle(QStringLiteral("Dispose / Reject Transaction of Receipt"));
    auto *layout = new QVBoxLayout(this);
    auto *numberRow = new QHBoxLayout;
    auto *lblVehRcp = new QLabel(QStringLiteral("Receipt No/Challan No:"), this);
    lblVehRcp->setObjectName(QStringLiteral("lblVehRcp"));
    // The number receipt status was asked for, whole: a key of any length
    // and sign the program gives.
    txtRcptNo = textBox(this, "txtRcptNo", std::max(17, OtherOfficeReceipt::longestKey()),
                        ReceiptNumber::lookUpTag(QStringLiteral("Receipt No")));
    txtRcptNo->setEnabled(false);
    numberRow->addWidget(lblVehRcp);
    numberRow->addWidget(txtRcptNo);
    layout->addLayout(numberRow);
    // For display only: the vehicle sent to the writer comes from strRegnNo, so the opener has to
    // set both.
    lblRegnNo = new QLabel(this);
    lblRegnNo->setObjectName(QStringLiteral("lblRegnNo"));
    layout->addWidget(lblRegnNo);

    auto *label1 = new QLabel(QStringLiteral("You can't Reject / Dispose off These Transactions..."), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setStyleSheet(QStringLiteral("color: red"));
    lstRcptNotReject = transactionList(this, "lstRcptNotReject");
    auto *label2 = new QLabel(QStringLiteral("Please Select Transactions to Reject / Dispose off..."), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setStyleSheet(QStringLiteral("color: green"));
    lstRcptReject = transactionList(this, "lstRcptReject");
    layout->addWidget(label1);
    layout->addWidget(lstRcptNotReject);
    layout->addWidget(label2);
    layout->addWidget(lstRcptReject);

    auto *FrameOwner = frame(this, "FrameOwner", QString());
    txtRejectReason =
        textArea(FrameOwner, "txtRejectReason", 100, QStringLiteral("Reason for Disposed off/Reject;S;N"));
    addRow(FrameOwner, QStringLiteral("Reason WHY the Transaction(s) of Receipt is Disposed off / Rejected:"),
           txtRejectReason, "lblAdminReason");
    layout->addWidget(FrameOwner);

    cmdReject = button(this, "cmdReject", QStringLiteral("&Reject / Disposed Off"));
    cmdBack = button(this, "cmdBack", QStringLiteral("&Back"));
    // rejectClicked checks the whole form itself, and Back has to work while the reason is still
    // empty.
    ui::setCausesValidation(cmdReject, false);
    ui::setCausesValidation(cmdBack, false);
    setCancelButton(cmdBack);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdReject);
    buttons->addWidget(cmdBack);
    layout->addLayout(buttons);

    onClick(cmdReject, [this] { rejectClicked(); });
    // Hiding keeps the object, so strResult can still be read; after a refused attempt it holds
    // that refusal.
    connect(cmdBack, &QPushButton::clicked, this, &QWidget::hide);
    Main::placeForm(this, false, true);
}

void frmADM_DisposeReceipt::keyPress(int &keyAscii)
{
    Main::validateKey(keyAscii);
}

void frmADM_DisposeReceipt::addTransaction(bool selectable, const QString &serial, const QString &description,
                                           const QString &fees, const QString &fine, const QString &status,
                                           int purCd, const QString &otherOfficeNo, const QString &vehicle)
{
    QTreeWidget *list = selectable ? lstRcptReject : lstRcptNotReject;
    auto *item = new QTreeWidgetItem(list, {serial, description, fees, fine, status, QString::number(purCd)});
    item->setData(kPurposeColumn, kOtherOfficeRole, otherOfficeNo);
    item->setData(kPurposeColumn, kVehicleRole, vehicle);
    // Qt draws a tick box only on an item that has a check state, so lines of the other list get
    // none.
    if (selectable)
        item->setCheckState(0, Qt::Unchecked);
}

bool frmADM_DisposeReceipt::userMayDispose(const QString &user)
{
    return !gCnn.query(WriterGuard::heldRightSql(), {user, QStringLiteral("mnuDisposeRcpt")}).eof();
}

void frmADM_DisposeReceipt::rejectClicked()
{
    // Cleared first, so that a click stopped by one of the checks below does not leave an earlier
    // attempt's answer behind.
    strResult.clear();
    if (!Main::validateForm(this))
        return;
    // The dialog checks the right itself rather than trusting whoever opened it.
    if (!userMayDispose(gstrUserId)) {
        ui::information(
            QStringLiteral("Only an administrator can Dispose off / Reject the Transactions of a Receipt."));
        return;
    }
    bool newRegn = false;
    bool fancy = false;
    bool fitnessFee = false;
    // These flags describe the whole receipt, ticked or not, so they need a full pass over both
    // lists before any tick is judged: a fancy mark fee in the locked list still blocks purpose
    // 19. Another office's lines are left out, as its codes say nothing about this receipt.
    for (QTreeWidget *list : {lstRcptNotReject, lstRcptReject}) {
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            if (!list->topLevelItem(i)->data(kPurposeColumn, kOtherOfficeRole).toString().isEmpty())
                continue;
            const int purCd = purposeOf(list->topLevelItem(i));
            newRegn = newRegn || purCd == 19;
            fancy = fancy || purCd == 60;
            fitnessFee = fitnessFee || purCd == 0 || purCd == 11;
        }
    }
    QStringList codes;
    // Another office's payments ticked, by their number and vehicle: each
    // line goes to the writer with its own vehicle.
    QList<QPair<QString, QString>> elsewhere;
    QHash<QPair<QString, QString>, QStringList> elsewhereCodes;
    for (int i = 0; i < lstRcptReject->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = lstRcptReject->topLevelItem(i);
        const int purCd = purposeOf(item);
        const bool ticked = item->checkState(0) == Qt::Checked;
        // Another office's line is settled before the rules on purpose 19, so it may be ticked or
        // left alone freely.
        if (const QString other = item->data(kPurposeColumn, kOtherOfficeRole).toString(); !other.isEmpty()) {
            if (!ticked)
                continue;
            const QPair<QString, QString> key{other, item->data(kPurposeColumn, kVehicleRole).toString()};
            // The list keeps the order in which payments first appear, which the hash does not.
            // Two ticked lines with the same number and vehicle, codes 58 and 59, become one call
            // with "58,59"; the same number with another vehicle becomes a second call.
            if (!elsewhere.contains(key))
                elsewhere << key;
            elsewhereCodes[key] << QString::number(purCd);
            continue;
        }
        if (ticked && purCd == 19 && fancy) {
            ui::information(QStringLiteral(
                "FANCY REGISTRATION MARK Fee Paid...\nYou can not Dispose off / Reject NEW "
                "REGISTRATION FEE...\nYou can only Dispose off / Reject HPA Fee, if there..."));
            return;
        }
        if (ticked) {
            codes << QString::number(purCd);
        } else if (purCd != 19 && newRegn) {
            ui::information(QStringLiteral("You had selected to Dispose/Reject NEW REGISTRATION FEE...\n") +
                            kSelectAll);
            return;
        } else if (purCd == 19 && newRegn && fitnessFee) {
            ui::information(QStringLiteral("This is NEW REGISTRATION Case With FITNESS FEE...\n") +
                            kSelectAll);
            return;
        }
    }
    if (codes.isEmpty() && elsewhere.isEmpty()) {
        ui::information(QStringLiteral("Please select atleast one Transaction."));
        return;
    }
    // Every ticked line is disposed of in one transaction, or none is.
    const auto dispose = [&] {
        db::Transaction transaction(gCnn);
        // Starts as success because the receipt's own call is skipped when only another office's
        // payments are ticked.
        QString answer = QStringLiteral("success");
        if (!codes.isEmpty())
            answer = objReg.RejectReceiptTransactions(txtRcptNo->text().trimmed(), strRegnNo,
                                                      codes.join(QLatin1Char(',')),
                                                      txtRejectReason->toPlainText(), gstrUserId, newRegn);
        for (const QPair<QString, QString> &key : std::as_const(elsewhere)) {
            // The first refusal ends the loop, and its text is the one returned.
            if (answer != QLatin1String("success"))
                break;
            answer = objReg.RejectOtherOfficePayment(key.first, key.second,
                                                     elsewhereCodes.value(key).join(QLatin1Char(',')),
                                                     txtRejectReason->toPlainText(), gstrUserId);
        }
        // Leaving without the commit drops what the earlier calls wrote, so a refusal of the last
        // payment also undoes the receipt's own lines.
        if (answer != QLatin1String("success"))
            return answer;
        transaction.commit();
        return answer;
    };
    // What the writer would refuse now (a transaction decided meanwhile, the
    // reason, the receipt's lines) is said before the question; the choices
    // and the reason stay.
    if (const QString refused = db::rehearse(gCnn, dispose); refused != QLatin1String("success")) {
        // The opener can read the refusal too, while the dialog stays open for another try.
        strResult = refused;
        ui::information(refused);
        return;
    }
    // No is the default answer; choosing it leaves strResult empty and the ticks and reason as
    // they were.
    if (ui::message(
            QStringLiteral("Are you sure to Disposed off / Reject the selected Transactions.\n\nAfter "
                           "Rejection you can not use this Receipt For These Transactions."),
            ui::Icon::Information, ui::Buttons::YesNo, ui::Answer::No) != ui::Answer::Yes)
        return;
    // The rehearsal does not settle the result: the data may change while the question is open, so
    // the answer of the real run is tested again.
    strResult = dispose();
    if (strResult == QLatin1String("success")) {
        ui::information(QStringLiteral("Successfully Disposed Off / Rejected the Selected Transactions"));
        hide();
        return;
    }
    ui::information(strResult);
}
