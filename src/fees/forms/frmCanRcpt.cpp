#include "fees/forms/frmCanRcpt.h"

#include "common/Main.h"
#include "common/OtherOfficeReceipt.h"
#include "common/ReceiptNumber.h"
#include "common/forms/FieldChecks.h"
#include "common/forms/ScreenUtilities.h"
#include "common/globals.h"
#include "postreg/forms/PostregControls.h"
#include "taxengine/ClsTaxSlab.h"

#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cmath>

using namespace PostregControls;

frmCanRcpt::frmCanRcpt(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmCanRcpt"));
    setWindowTitle(QStringLiteral("Receipt Cancellation"));
    auto *layout = new QFormLayout(this);
    // Another office's number is typed as that office gave it ("MYS/55").
    txtRcptNo = textBox(this, "txtRcptNo", 17, ReceiptNumber::tag(QStringLiteral("Receipt No")));
    txtReason = textArea(this, "txtReason", 100, QStringLiteral("Reason For Cancellation;S;N"));
    layout->addRow(QStringLiteral("Receipt No."), txtRcptNo);
    layout->addRow(QStringLiteral("Mention WHY the receipt was cancelled:"), txtReason);
    cmdCancel = button(this, "cmdCancel", QStringLiteral("&Cancel"));
    cmdExit = button(this, "cmdExit", QStringLiteral("E&xit"));
    ui::setCausesValidation(cmdExit, false);
    setCancelButton(cmdExit);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdExit);
    layout->addRow(buttons);

    onClick(cmdCancel, [this] { cancelClicked(); });
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
    Main::placeForm(this, false, true);
}

void frmCanRcpt::keyPress(int &keyAscii)
{
    Main::validateKey(keyAscii);
}

QString frmCanRcpt::amountText(double amount)
{
    // A number's text with its sign's place: a blank before a positive amount.
    return (amount < 0 ? QStringLiteral("-") : QStringLiteral(" ")) +
           QString::number(std::abs(amount), 'g', 15);
}

QString frmCanRcpt::usedRefusal(const QString &rcptNo, bool &focusNumber) const
{
    return clsRegistrationFees::usedRefusal(rcptNo, &focusNumber);
}

QString frmCanRcpt::receiptToCancel(const QString &typed, QString &named) const
{
    const QString number = typed.trimmed();
    named = number;
    // The number another office gave the tax paid there (as people mean it:
    // "MYS55" finds "MYS/55") names that payment as it is recorded here (its
    // key), kept apart from this office's receipt of an equal number and
    // from another office's of the same.
    QList<OtherOfficeReceipt::Recorded> elsewhere;
    for (const OtherOfficeReceipt::Recorded &r : OtherOfficeReceipt::allByNumber(number))
        if (!r.isOwnNumber())
            elsewhere << r;
    if (elsewhere.isEmpty()) {
        // A key the status screen named is the payment recorded under it.
        named = OtherOfficeReceipt::shown(number);
        return number;
    }
    db::Recordset own = objCheck.checkAllFee(number);
    const bool ownToo = own.isOpen() && !own.eof();
    for (qsizetype i = 0; i < elsewhere.size(); ++i) {
        const OtherOfficeReceipt::Recorded &r = elsewhere[i];
        const QString office = r.shown();
        const bool lastChoice = i == elsewhere.size() - 1 && !ownToo;
        if (!lastChoice) {
            const QString other = i + 1 < elsewhere.size() ? QStringLiteral("another receipt of that number")
                                                           : QStringLiteral("the receipt of this office");
            const QString question =
                ownToo && elsewhere.size() == 1
                    ? QStringLiteral("Receipt No ") + number +
                          QStringLiteral(" is a receipt of this office (Registration No ") +
                          own.text(QStringLiteral("REGN_NO")).trimmed() +
                          QStringLiteral("), and Receipt No ") + office +
                          QStringLiteral(" is recorded here for the tax of Registration No ") + r.vehicle +
                          QStringLiteral(" paid there.\n\nClick Yes to cancel Receipt No ") + office +
                          QStringLiteral(", No to cancel the receipt of this office.")
                    : QStringLiteral("Receipt No ") + office +
                          QStringLiteral(" is recorded here for the tax of Registration No ") + r.vehicle +
                          QStringLiteral(" paid there.\n\nClick Yes to cancel Receipt No ") + office +
                          QStringLiteral(", No for ") + other + QStringLiteral(".");
            if (!ui::askYesNo(question))
                continue;
        }
        named = office;
        return r.key;
    }
    return number;
}

void frmCanRcpt::cancelClicked()
{
    if (!Main::validateForm(this))
        return;
    // One trimmed number for every read, the checks and the cancellation:
    // this office's receipt, or the one another office gave, as recorded here.
    QString named;
    const QString rcptNo = receiptToCancel(txtRcptNo->text(), named);
    const QString reason = txtReason->toPlainText().trimmed();
    bool focusNumber = false;
    const QString refusal = usedRefusal(rcptNo, focusNumber);
    if (!refusal.isEmpty()) {
        if (refusal.startsWith(QLatin1Char('!')))
            ui::critical(refusal.mid(1));
        else
            ui::information(refusal);
        if (focusNumber)
            txtRcptNo->setFocus();
        return;
    }
    db::Recordset lines = objCheck.checkAllFee(rcptNo);
    if (!lines.isOpen() || lines.eof()) {
        // The number is typed again over the one refused; the reason stays.
        ui::information(QStringLiteral("***Wrong Receipt No...!!!*"));
        txtRcptNo->setFocus();
        ui::selectWholeText(txtRcptNo);
        return;
    }
    if (lines.field(QStringLiteral("RECP_DT")).toDate() < Main::serverDate()) {
        ui::information(QStringLiteral("Receipt of Previous Date, You can not Cancel this Receipt."));
        return;
    }
    // The receipts paid with the same instruments go with it: all are named
    // before the question, and the cancellation takes exactly those.
    const ClsTaxSlab::CancelledWith with =
        ClsTaxSlab().receiptsCancelledWith(rcptNo, Main::getServerDate(), gstrUserId, reason);
    if (!with.refused.isEmpty()) {
        ui::information(with.refused);
        return;
    }
    // Tax paid at another office takes the fees taken here for it along.
    const QStringList fees = clsRegistrationFees::feeReceiptsFor(QStringList{rcptNo} + with.receipts);
    // What the cancellation's writer would refuse now (the user's right and
    // counter, the counters of the cashiers who issued the receipts, the
    // reason) is said before the question, and the values typed stay.
    if (const QString refused = clsRegistrationFees::cancellationRefusal(
            QStringList{rcptNo} + with.receipts + fees, gstrUserId, Main::getServerDate(), reason);
        !refused.isEmpty()) {
        ui::information(refused);
        return;
    }
    if (!with.message.isEmpty())
        ui::information(with.message);
    const QString regnNo = lines.text(QStringLiteral("REGN_NO"));
    QString vehicle = regnNo;
    bool blnNewRegnRcpt = false;
    bool blnFancyRegnNo = false;
    QString question = QStringLiteral("You have chosen to Cancel ") + QString::number(lines.recordCount()) +
                       QStringLiteral(" Transactions\n\nRelated to the Receipt No ") + named +
                       QStringLiteral(".\n\nGiven for VEHICLE.\n\n");
    for (; !lines.eof(); lines.moveNext()) {
        const int purCd = lines.field(QStringLiteral("PUR_CD")).toInt();
        if (purCd == 19) {
            blnNewRegnRcpt = true;
            vehicle = QStringLiteral("NEW REGISTERED VEHICLE");
        } else if (purCd == 60) {
            blnFancyRegnNo = true;
        }
        const QString head =
            objReg.getFeeDesp(purCd, lines.text(QStringLiteral("AC_TYPE")), 0).mid(5).trimmed();
        question += QStringLiteral("\n") + head + QStringLiteral(" : ") +
                    amountText(lines.field(QStringLiteral("FEES")).toDouble()) +
                    QStringLiteral("/-  FINE :") +
                    amountText(lines.field(QStringLiteral("FINE")).toDouble()) + QStringLiteral("/-");
    }
    question.replace(QStringLiteral("VEHICLE"), vehicle, Qt::CaseSensitive);
    QStringList along;
    if (!with.receipts.isEmpty())
        along << QStringLiteral("Receipt No ") + with.receipts.join(QStringLiteral(", ")) +
                     QStringLiteral(" paid with the same Draft/Cheque ") +
                     (with.receipts.size() == 1 ? QStringLiteral("is") : QStringLiteral("are")) +
                     QStringLiteral(" cancelled with it.");
    if (!fees.isEmpty())
        along << QStringLiteral("Receipt No ") + fees.join(QStringLiteral(", ")) +
                     QStringLiteral(" of the fees taken here for it is cancelled with it.");
    const QString goAlong = along.join(QStringLiteral("\n"));
    if (!goAlong.isEmpty())
        question += QStringLiteral("\n\n") + goAlong;
    question += QStringLiteral("\n\nClick Yes if you want to Cancel this Receipt?");
    if (!ui::askYesNo(question))
        return;
    const QString answer = objReg.cancelReceipt(rcptNo, regnNo, reason, blnNewRegnRcpt, blnFancyRegnNo,
                                                Main::getServerDate(), gstrUserId, with.receipts + fees);
    if (answer == QLatin1String("success")) {
        ui::information(QStringLiteral("Receipt number ") + named + QStringLiteral(" has been cancelled.") +
                        (goAlong.isEmpty() ? QString() : QStringLiteral("\n") + goAlong));
        Main::writeLog(QStringLiteral("Cancel receipt. -") + named + QStringLiteral(" - ") + answer,
                       QString(), gstrUserId, QString());
        for (const QString &receipt : with.receipts + fees)
            Main::writeLog(QStringLiteral("Cancel receipt. -") + receipt + QStringLiteral(" - with ") + named,
                           QString(), gstrUserId, QString());
        startAgain();
    } else {
        // Nothing was cancelled: the receipt and the reason stay to be tried again.
        ui::information(answer);
    }
}

void frmCanRcpt::startAgain()
{
    Main::clearControls(this);
    txtReason->clear();
    txtRcptNo->setFocus();
}
