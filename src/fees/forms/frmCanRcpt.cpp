#include "fees/forms/frmCanRcpt.h"

#include "common/CodedItems.h"
#include "common/Main.h"
#include "common/OtherOfficeReceipt.h"
#include "common/ReceiptNumber.h"
#include "common/forms/FieldChecks.h"
#include "common/forms/KeyFilters.h"
#include "common/forms/ScreenUtilities.h"
#include "common/globals.h"
#include "postreg/forms/PostregControls.h"
#include "register/vehicle/TaxPaidUpTo.h"
#include "taxengine/ClsTaxSlab.h"

#include "platform/db/Connection.h"
#include "platform/db/Rehearsal.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>

using namespace PostregControls;

namespace {

// A line of the question: its head, as the receipt prints it, with its
// period where it is a tax line.
struct QuestionLine
{
    QString head;
    QString fineLabel = QStringLiteral("FINE");
};

QuestionLine questionLine(const clsRegistrationFees &fees, const db::Recordset &line)
{
    QuestionLine shown;
    const int purCd = line.field(QStringLiteral("PUR_CD")).toInt();
    // The heads of the tax receipt, named as its paper names them; a fee
    // line by its description, else by the paper's name of the fees the
    // tax counter takes with the tax.
    const bool taxLine = !line.field(QStringLiteral("TAX_MODE")).isNull();
    const QString paper = purCd == 58   ? QStringLiteral("Road Tax")
                          : purCd == 59 ? QStringLiteral("Additional Tax")
                          : purCd == 97 ? QStringLiteral("Special Tax")
                          : purCd == 98 ? QStringLiteral("Dealer Tax")
                          : purCd == 83 ? QStringLiteral("Special Fee")
                          : purCd == 99 ? QStringLiteral("Service Charge")
                                        : QString();
    if (taxLine && !paper.isEmpty())
        shown.head = paper;
    else
        shown.head = Main::textBeside(fees.getFeeDesp(purCd, line.text(QStringLiteral("AC_TYPE")), 0),
                                      QStringLiteral("F"));
    if (shown.head.isEmpty())
        shown.head = paper;
    if (!taxLine)
        return shown;
    shown.fineLabel = QStringLiteral("Penalty");
    // The period the line pays, its end as the papers print it (a one-time
    // or life-time tax to the end of its term).
    const QDate from = line.field(QStringLiteral("TAX_FROM")).toDate();
    if (!from.isValid())
        return shown;
    const QDate term = line.field(QStringLiteral("TERM_END")).toDate();
    const QDate upto = term.isValid() ? term : line.field(QStringLiteral("TAX_UPTO")).toDate();
    shown.head += QStringLiteral(" (") + rt::formatDate(from) + QStringLiteral(" - ") +
                  (upto == TaxPaidUpTo::lifeTime() ? QStringLiteral("Life Time")
                   : upto.isValid()                ? rt::formatDate(upto)
                                                   : QString()) +
                  QStringLiteral(")");
    // A balance or arrear the counter collected is marked as its paper marks it.
    if (line.text(QStringLiteral("TAX_MODE")).trimmed() == QLatin1String("B"))
        shown.head += QStringLiteral(" (Balance/Arrear Tax)");
    return shown;
}

} // namespace

frmCanRcpt::frmCanRcpt(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmCanRcpt"));
    setWindowTitle(QStringLiteral("Receipt Cancellation"));
    auto *layout = new QFormLayout(this);
    // Another office's number is typed as that office gave it ("MYS/55"),
    // or by the key it stands under here, of any length the program gives
    // and with any sign an earlier program kept in it.
    txtRcptNo = textBox(this, "txtRcptNo", std::max(17, OtherOfficeReceipt::longestKey()),
                        ReceiptNumber::lookUpTag(QStringLiteral("Receipt No")));
    setKeyFilter(txtRcptNo, [](int &key) { Main::keyStoredReceipt(key); });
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

QList<frmCanRcpt::Candidate> frmCanRcpt::candidates(const QString &typed) const
{
    const QString number = typed.trimmed();
    // The number another office gave the tax paid there (as people mean it:
    // "MYS55" finds "MYS/55") names that payment as it is recorded here (its
    // key), kept apart from this office's receipt of an equal number and
    // from another office's of the same.
    QList<Candidate> found;
    for (const OtherOfficeReceipt::Recorded &r : OtherOfficeReceipt::allByNumber(number))
        if (!r.isOwnNumber()) {
            Candidate c;
            c.rcptNo = r.key;
            c.named = r.shown();
            c.vehicle = r.vehicle;
            found << c;
        }
    // Fees paid there under the number, recorded here for a vehicle.
    for (const OtherOfficeFeeCancel::Recorded &r : OtherOfficeFeeCancel::recordedUnder(number)) {
        Candidate c;
        c.rcptNo = r.number;
        c.named = r.shown();
        c.vehicle = r.vehicle;
        c.feesElsewhere = r;
        found << c;
    }
    Candidate own;
    own.own = true;
    own.rcptNo = number;
    if (found.isEmpty()) {
        // A key the status screen named is the payment recorded under it.
        own.named = OtherOfficeReceipt::shown(number);
        return {own};
    }
    if (db::Recordset lines = objCheck.checkAllFee(number); lines.isOpen() && !lines.eof()) {
        own.named = number;
        own.vehicle = lines.text(QStringLiteral("REGN_NO")).trimmed();
        found << own;
    }
    return found;
}

void frmCanRcpt::judge(Candidate &c, const QString &reason) const
{
    const QString today = Main::getServerDate();
    if (c.feesElsewhere) {
        // What holds them, then the cancellation's writer itself, rehearsed.
        c.refusal = OtherOfficeFeeCancel::refusal(*c.feesElsewhere);
        if (c.refusal.isEmpty()) {
            const QString answer = db::rehearse(
                gCnn, [&] { return OtherOfficeFeeCancel::cancel(*c.feesElsewhere, reason, gstrUserId); });
            if (answer != QLatin1String("success"))
                c.refusal = answer;
        }
        return;
    }
    c.refusal = clsRegistrationFees::usedRefusal(c.rcptNo, &c.focusNumber);
    if (c.refusal.startsWith(QLatin1Char('!'))) {
        c.critical = true;
        c.refusal = c.refusal.mid(1);
    }
    if (!c.refusal.isEmpty())
        return;
    db::Recordset lines = objCheck.checkAllFee(c.rcptNo);
    if (!lines.isOpen() || lines.eof()) {
        // The number is typed again over the one refused; the reason stays.
        c.refusal = QStringLiteral("***Wrong Receipt No...!!!*");
        c.focusNumber = c.selectNumber = true;
        return;
    }
    if (lines.field(QStringLiteral("RECP_DT")).toDate() < Main::serverDate() &&
        !OtherOfficeReceipt::cancelledOnAnyDay(c.rcptNo)) {
        c.refusal = QStringLiteral("Receipt of Previous Date, You can not Cancel this Receipt.");
        return;
    }
    // The receipts paid with the same instruments go with it: all are named
    // before the question, and the cancellation takes exactly those.
    c.with = ClsTaxSlab().receiptsCancelledWith(c.rcptNo, today, gstrUserId, reason);
    if (!c.with.refused.isEmpty()) {
        c.refusal = c.with.refused;
        return;
    }
    // Tax paid at another office takes the fees taken here for it along.
    const QStringList paidElsewhere = QStringList{c.rcptNo} + c.with.receipts;
    c.fees = clsRegistrationFees::feeReceiptsFor(paidElsewhere, Main::serverDate());
    for (const QString &fee : clsRegistrationFees::feeReceiptsFor(paidElsewhere, QDate()))
        if (!c.fees.contains(fee))
            c.feesStaying << fee;
    // What the cancellation's writer would refuse now (the user's right and
    // counter, the counters of the cashiers who issued the receipts, the
    // reason, and whatever else it finds) is said before the question, and
    // the values typed stay.
    c.refusal = clsRegistrationFees::cancellationRefusal(QStringList{c.rcptNo} + c.with.receipts + c.fees,
                                                         gstrUserId, today, reason);
    if (!c.refusal.isEmpty())
        return;
    const QString regnNo = lines.text(QStringLiteral("REGN_NO"));
    const QString answer = db::rehearse(gCnn, [&] {
        return objReg.cancelReceipt(c.rcptNo, regnNo, reason, false, false, today, gstrUserId,
                                    c.with.receipts + c.fees);
    });
    if (answer != QLatin1String("success"))
        c.refusal = answer;
}

void frmCanRcpt::tellRefused(const QList<Candidate> &refused, bool others)
{
    QStringList texts;
    bool focusNumber = false;
    bool selectNumber = false;
    for (const Candidate &c : refused) {
        if (!texts.contains(c.refusal))
            texts << c.refusal;
        focusNumber = focusNumber || c.focusNumber;
        selectNumber = selectNumber || c.selectNumber;
    }
    // A refusal of every payment the number names is said once, as it
    // stands; refusals that differ, or of some payments only, name them.
    if (texts.size() == 1 && !others) {
        if (refused.first().critical)
            ui::critical(texts.first());
        else
            ui::information(texts.first());
    } else {
        QStringList named;
        for (const Candidate &c : refused)
            named << QStringLiteral("Receipt No ") + c.named + QStringLiteral(": ") + c.refusal;
        ui::information(named.join(QStringLiteral("\n\n")));
    }
    if (focusNumber)
        txtRcptNo->setFocus();
    if (selectNumber)
        ui::selectWholeText(txtRcptNo);
}

frmCanRcpt::Candidate frmCanRcpt::choose(const QList<Candidate> &open) const
{
    // Each but the last is offered in turn; No passes to the next.
    const bool ownAndOne = open.size() == 2 && open.last().own;
    for (qsizetype i = 0; i + 1 < open.size(); ++i) {
        const Candidate &c = open[i];
        const QString recorded =
            QStringLiteral("Receipt No ") + c.named +
            (c.feesElsewhere ? QStringLiteral(" is recorded here for the fees of Registration No ")
                             : QStringLiteral(" is recorded here for the tax of Registration No ")) +
            c.vehicle + QStringLiteral(" paid there.\n\nClick Yes to cancel Receipt No ") + c.named;
        const QString question =
            ownAndOne ? QStringLiteral("Receipt No ") + open.last().rcptNo +
                            QStringLiteral(" is a receipt of this office (Registration No ") +
                            open.last().vehicle + QStringLiteral("), and ") + recorded +
                            QStringLiteral(", No to cancel the receipt of this office.")
                      : recorded + QStringLiteral(", No for ") +
                            (open[i + 1].own ? QStringLiteral("the receipt of this office")
                                             : QStringLiteral("another receipt of that number")) +
                            QStringLiteral(".");
        if (ui::askYesNo(question))
            return c;
    }
    return open.last();
}

void frmCanRcpt::cancelClicked()
{
    if (!Main::validateForm(this))
        return;
    const QString reason = txtReason->toPlainText().trimmed();
    // Every payment the number names is judged before any question: a
    // refusal of them all is said alone; one that cannot be cancelled is
    // named before the officer is asked which of the others he means.
    QList<Candidate> open;
    QList<Candidate> refused;
    for (Candidate &c : candidates(txtRcptNo->text())) {
        judge(c, reason);
        (c.refusal.isEmpty() ? open : refused) << c;
    }
    if (!refused.isEmpty())
        tellRefused(refused, !open.isEmpty());
    if (open.isEmpty())
        return;
    const Candidate chosen = choose(open);
    if (chosen.feesElsewhere) {
        cancelFeesElsewhere(chosen, reason);
        return;
    }
    const QString &rcptNo = chosen.rcptNo;
    const QString &named = chosen.named;
    const ClsTaxSlab::CancelledWith &with = chosen.with;
    const QStringList &fees = chosen.fees;
    const QStringList &feesStaying = chosen.feesStaying;
    if (!with.message.isEmpty())
        ui::information(with.message);
    db::Recordset lines = objCheck.checkAllFee(rcptNo);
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
        const QuestionLine shown = questionLine(objReg, lines);
        question += QStringLiteral("\n") + shown.head + QStringLiteral(" : ") +
                    amountText(lines.field(QStringLiteral("FEES")).toDouble()) + QStringLiteral("/-  ") +
                    shown.fineLabel + QStringLiteral(" :") +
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
    if (!feesStaying.isEmpty())
        along << QStringLiteral("Receipt No ") + feesStaying.join(QStringLiteral(", ")) +
                     QStringLiteral(
                         " of the fees taken here for it on an earlier day stays booked on that day.");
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

void frmCanRcpt::cancelFeesElsewhere(const Candidate &chosen, const QString &reason)
{
    const OtherOfficeFeeCancel::Recorded &fees = *chosen.feesElsewhere;
    const QString question = QStringLiteral("You have chosen to Cancel the fees paid under Receipt No ") +
                             chosen.named + QStringLiteral(", recorded here for Registration No ") +
                             fees.vehicle + QStringLiteral(":\n\n") + fees.fees.join(QStringLiteral("\n")) +
                             QStringLiteral("\n\nClick Yes if you want to Cancel this Receipt?");
    if (!ui::askYesNo(question))
        return;
    const QString answer = OtherOfficeFeeCancel::cancel(fees, reason, gstrUserId);
    if (answer != QLatin1String("success")) {
        // Nothing was cancelled: the receipt and the reason stay to be tried again.
        ui::information(answer);
        return;
    }
    ui::information(QStringLiteral("Receipt number ") + chosen.named +
                    QStringLiteral(" has been cancelled."));
    Main::writeLog(QStringLiteral("Cancel receipt. -") + chosen.named + QStringLiteral(" - fees of ") +
                       fees.vehicle + QStringLiteral(" - ") + answer,
                   QString(), gstrUserId, QString());
    startAgain();
}

void frmCanRcpt::startAgain()
{
    Main::clearControls(this);
    txtReason->clear();
    txtRcptNo->setFocus();
}
