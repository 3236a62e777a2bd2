#include "fees/forms/frmCanRcpt.h"

#include "common/Main.h"
#include "common/forms/FieldChecks.h"
#include "common/forms/ScreenUtilities.h"
#include "common/globals.h"
#include "postreg/forms/PostregControls.h"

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
    txtRcptNo = textBox(this, "txtRcptNo", 17, QStringLiteral("Receipt No;X;N"));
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

void frmCanRcpt::cancelClicked()
{
    if (!Main::validateForm(this))
        return;
    const QString typed = txtRcptNo->text();
    // One trimmed number for every read, the checks and the cancellation.
    const QString rcptNo = typed.trimmed();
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
        ui::information(QStringLiteral("***Wrong Receipt No...!!!*"));
        startAgain();
        return;
    }
    if (lines.field(QStringLiteral("RECP_DT")).toDate() < Main::serverDate()) {
        ui::information(QStringLiteral("Receipt of Previous Date, You can not Cancel this Receipt."));
        return;
    }
    const QString regnNo = lines.text(QStringLiteral("REGN_NO"));
    QString vehicle = regnNo;
    bool blnNewRegnRcpt = false;
    bool blnFancyRegnNo = false;
    QString question = QStringLiteral("You have chosen to Cancel ") + QString::number(lines.recordCount()) +
                       QStringLiteral(" Transactions\n\nRelated to the Receipt No ") + typed +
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
    // Tax paid at another office takes the fees taken here for it along.
    const QStringList fees = clsRegistrationFees::feeReceiptsFor({rcptNo});
    const QString feesGo = fees.isEmpty() ? QString()
                                          : QStringLiteral("Receipt No ") + fees.join(QStringLiteral(", ")) +
                                                QStringLiteral(" of the fees taken here for it is cancelled "
                                                               "with it.");
    if (!feesGo.isEmpty())
        question += QStringLiteral("\n\n") + feesGo;
    question += QStringLiteral("\n\nClick Yes if you want to Cancel this Receipt?");
    if (!ui::askYesNo(question))
        return;
    const QString answer =
        objReg.cancelReceipt(rcptNo, regnNo, txtReason->toPlainText().trimmed(), blnNewRegnRcpt,
                             blnFancyRegnNo, Main::getServerDate(), gstrUserId);
    if (answer == QLatin1String("success")) {
        ui::information(QStringLiteral("Receipt number ") + typed + QStringLiteral(" has been cancelled.") +
                        (feesGo.isEmpty() ? QString() : QStringLiteral("\n") + feesGo));
        Main::writeLog(QStringLiteral("Cancel receipt. -") + typed + QStringLiteral(" - ") + answer,
                       QString(), gstrUserId, QString());
    } else {
        ui::information(answer);
    }
    startAgain();
}

void frmCanRcpt::startAgain()
{
    Main::clearControls(this);
    txtReason->clear();
    txtRcptNo->setFocus();
}
