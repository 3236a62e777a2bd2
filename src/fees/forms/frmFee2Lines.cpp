// The registered-vehicle fee screen: fee lines, their rules and the totals.
#include "common/CodeRules.h"
#include "fees/forms/TypedFine.h"
#include "fees/forms/frmFee2.h"

#include "common/Main.h"
#include "common/Paise.h"
#include "common/PurposeCodes.h"
#include "common/forms/FieldChecks.h"
#include "common/forms/KeyFilters.h"
#include "common/globals.h"
#include "register/fees/FitnessFees.h"
#include "register/vehicle/ProvisionalNumber.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/BoxCaption.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <algorithm>
#include <optional>

namespace {

// Days from the date in the box to the server's today; none when the box holds no date.
std::optional<qint64> daysSince(const QLineEdit *box)
{
    const std::optional<QDate> date = rt::parseDate(box->text());
    if (!date)
        return std::nullopt;
    return rt::daysBetween(*date, Main::serverDate());
}

} // namespace

QString frmFee2::amountText(double value)
{
    return QString::number(value, 'g', 15);
}

int frmFee2::linePurpose(int line) const
{
    return purposeOf(cboFee1[size_t(line)]->currentText());
}

bool frmFee2::anyLineHolds(int purCd) const
{
    for (int i = 0; i < kLines; ++i)
        if (!cboFee1[size_t(i)]->currentText().isEmpty() && linePurpose(i) == purCd)
            return true;
    return false;
}

void frmFee2::setLineEmpty(int line)
{
    const auto i = size_t(line);
    txtFeeAmt1[i]->setEnabled(false);
    txtFeeAmt1[i]->setText(QStringLiteral("00"));
    txtFine1[i]->setText(QStringLiteral("00"));
    txtTot1[i]->setText(QStringLiteral("00"));
    txtFine1[i]->setEnabled(false);
    txtPeriod[i]->setText(QStringLiteral("00"));
    txtPeriod[i]->setVisible(false);
    lblPeriod[i]->setVisible(false);
    strFeeFromDt[i].clear();
    strFeeUptoDt[i].clear();
    m_fineDate[i].reset();
    m_penaltyLine[i] = false;
    m_fitnessPriced[i].reset();
}

void frmFee2::lineShown(int line)
{
    m_shownHead[size_t(line)] = cboFee1[size_t(line)]->currentIndex();
    m_lineValues[size_t(line)].take();
}

std::optional<frmFee2::HeadRefusal> frmFee2::headRefusal(int line) const
{
    const QComboBox *list = cboFee1[size_t(line)];
    if (list->currentText().isEmpty() || list->currentIndex() < 0)
        return std::nullopt;
    const int p = linePurpose(line);
    const QString regnNo = strVehNo.trimmed();
    const auto told = [](const QString &text) { return std::optional<HeadRefusal>({text, false}); };
    if (p == 20) {
        if (const QString refusal = clsRegistration::renewalOfTransportRefusal(regnNo); !refusal.isEmpty())
            return told(refusal);
        if (clsRegistrationFees::renewalsCounted(regnNo) > 1)
            return told(QStringLiteral("Renewal allowed for 2 times only."));
        if (!renewalAllowedForBody())
            return told(QStringLiteral("Renewal is applicable with Bare Chassis body type only"));
        if (const std::optional<qint64> days = daysSince(txtFitnessValidity); days && *days < -30)
            return told(QStringLiteral("Vehicle's Registration is Valid Upto ") + txtFitnessValidity->text() +
                        QStringLiteral(", Vehicle is not due for Renewal of Registration."));
    }
    // While the vehicle's waiting test owes the late penalty its approval
    // asked, its fitness fee line takes that penalty: no other rule refuses it.
    if (p == FitnessFees::kFitnessFee && !FitnessFees::askedPenalty(strVehNo, Main::serverDate())) {
        if (FitnessFees::feesCounted(regnNo, Main::serverDate()) > 2)
            return told(list->currentText() + QStringLiteral(" allowed for 2 times only."));
        if (cboCatg->currentIndex() >= 0) {
            // The message names the validity it judged: the one the screen shows.
            if (const QString notDue = FitnessFees::notDueRefusal(
                    rt::parseDate(txtFitnessValidity->text()).value_or(QDate()), Main::serverDate());
                !notDue.isEmpty())
                return told(notDue);
            // A failed test's receipt takes the retest while its days run:
            // the owner pays nothing more for it.
            if (const std::optional<FitnessFees::FeeReceipt> retest =
                    FitnessFees::retestReceipt(regnNo, Main::serverDate())) {
                const FitnessFees::LastTest last = *FitnessFees::lastTest(regnNo);
                return told(FitnessFees::retestText(regnNo, *retest, last.tested, last.disapproved));
            }
        }
    }
    // A surrender or release fee is taken only where its entry can use it.
    if (p == kSurrender || p == kRelease)
        if (const QString refusal = clsRegistrationFees::surrenderFeeRefusal(regnNo, p); !refusal.isEmpty())
            return told(refusal);
    if (!chkHypothecated->isChecked() && (p == 51 || p == 52 || p == 74))
        return HeadRefusal{QStringLiteral("Vehicle: ") + strVehNo + QStringLiteral(" is not hypothecated."),
                           true};
    if (p == 88) {
        if (!objReg.getFeeDetail(strVehNo, 88).eof())
            return told(QStringLiteral("Fee already paid for conversion of Paper RC to Smart Card fee."));
        const db::Recordset card = objReg.getSmartCardDetail(strVehNo);
        if (card.isOpen() && !card.eof())
            return told(
                QStringLiteral("Vehicle details already sent for conversion of Paper RC to Smart Card."));
    }
    return std::nullopt;
}

void frmFee2::feeChosen(int line)
{
    const auto i = size_t(line);
    QComboBox *list = cboFee1[i];
    // A head the vehicle may not take here is refused before anything else:
    // the line keeps the head it held and what was typed for it.
    if (const std::optional<HeadRefusal> refusal = headRefusal(line)) {
        {
            const QSignalBlocker quiet(list);
            list->setCurrentIndex(m_shownHead[i] < list->count() ? m_shownHead[i] : -1);
        }
        if (refusal->exclamation)
            ui::exclamation(refusal->text);
        else
            ui::information(refusal->text);
        return;
    }
    // A period, amount or fine the cashier typed for the line's head goes
    // with another head only once he agrees (No shows that head again).
    if (!m_lineValues[i].mayChooseAnother(list, m_shownHead[i], {}, ui::ShownValues::kChoose))
        return;
    // Every choice starts the line again: amount closed, fine and period cleared.
    setLineEmpty(line);
    m_lineValues[i].take();
    // What the line shows when the choice is done is no typed work.
    const auto shown = qScopeGuard([this, i] { m_lineValues[i].take(); });
    const int p = linePurpose(line);
    const bool holds = !list->currentText().isEmpty() && list->currentIndex() >= 0;
    const auto refuse = [list](int index) { list->setCurrentIndex(index); };
    if (holds) {
        const QString regnNo = strVehNo.trimmed();
        // While the vehicle's waiting test owes the late penalty its approval
        // asked, its fitness fee line takes that penalty and no fee.
        std::optional<FitnessFees::LatePenalty> penalty;
        if (p == FitnessFees::kFitnessFee)
            penalty = FitnessFees::askedPenalty(strVehNo, Main::serverDate());
        const int schedulePurpose = p == 9 ? 19 : p;
        double amount = objReg.getOneFee(intVhClass, schedulePurpose);
        double fine = 0;
        txtFeeAmt1[i]->setText(amountText(amount));
        calcCategoryFee(schedulePurpose, line);
        amount = rt::val(txtFeeAmt1[i]->text());
        std::optional<qint64> days;
        if (p == 20)
            days = daysSince(txtFitnessValidity);
        if (penalty) {
            ui::information(FitnessFees::penaltyLineText(*penalty));
            m_penaltyLine[i] = true;
            amount = 0;
            fine = double(penalty->owed());
        } else if (p == FitnessFees::kFitnessFee && cboCatg->currentIndex() >= 0) {
            // The message names the validity it judged: the one the screen shows.
            // (headRefusal judged it due and no retest's.)
            days = daysSince(txtFitnessValidity);
            // Priced by the rule the writer derives it by again: the
            // certificate is paid once (a test failed under a fee receipt
            // has paid it, and none was issued), and the late fee is less by
            // what was taken for the same delay.
            m_fitnessPriced[i] = FitnessFees::feePrice(regnNo, Main::serverDate());
            if (m_fitnessPriced[i]) {
                amount = double(m_fitnessPriced[i]->fee);
            } else {
                amount = double(objFitness.getFitFee(cboCatg->currentText().toUpper(),
                                                     FitnessFees::certificateDue(regnNo)));
            }
        }
        if (p == 39 && chkHypothecated->isChecked())
            ui::exclamation(QStringLiteral("Vehicle: ") + strVehNo +
                            (offers(52)
                                 ? QStringLiteral(" is hypothecated, deposit continuation or termination fee")
                                 : QStringLiteral(" is hypothecated. ") + loanKeptRoad()));
        txtFeeAmt1[i]->setEnabled(p == 48 || p == 62 || p == 63 || p == 64);
        if (p == TransferSaleDate::kTransfer && m_waitingTransfer) {
            // No second transfer fee while one waits for its entry or approval: the line
            // takes the rest of that transfer's late fee on the sale date typed.
            if (!chooseWaitingTransfer()) {
                refuse(-1);
                return;
            }
            amount = 0;
            ui::information(TransferSaleDate::waitingText(
                *m_waitingTransfer,
                QStringLiteral("This line takes only the rest of its late fee owed on the Sale/Auction Date "
                               "typed (late fee paid Rs. %1).")
                    .arg(paise::text(m_waitingTransfer->finePaidPaise))));
        } else if (p == TransferSaleDate::kTransfer) {
            const std::optional<QDate> regnDt = rt::parseDate(txtRegnDt->text());
            // Older once the fifth anniversary of the registration lies before today.
            const bool older = regnDt && regnDt->addYears(5) < rt::Clock::today();
            amount +=
                clsRegistrationFees::transferAddOn(blnTransport, cboCatg->currentText(), intVhClass, older);
        }
        if (days && !m_fitnessPriced[i])
            fine = objReg.lateFine(p, intVhClass, *days, rt::cLng(amount), blnFineExempt);
        // A late penalty taken for a test of the delay this fee's test ends
        // pays the same days: the late fee is less by it.
        if (const std::optional<FitnessFees::FeePrice> &priced = m_fitnessPriced[i]) {
            if (priced->lateFee > 0 && priced->passing > 0)
                ui::information(FitnessFees::penaltyPassingText(regnNo, rt::cLng(priced->lateFee)));
            fine = priced->fine();
        }
        txtFeeAmt1[i]->setText(amountText(amount));
        txtFine1[i]->setText(amountText(fine));
    }
    // The penalty is what the approval asked: its fine is not typed over.
    txtFine1[i]->setEnabled(holds && !m_penaltyLine[i]);
    // A transfer or a change of address chosen while its date box shows a
    // date owes the late fee of that date.
    if (holds && p == 39)
        fineFollowsDate(txtSaleDt, p, line);
    else if (holds && p == 54)
        fineFollowsDate(txtEntryDt, p, line);
    calcTotals();
    const bool sale = anyLineHolds(39);
    lblSaleDt->setVisible(sale);
    txtSaleDt->setVisible(sale);
    const bool entry = anyLineHolds(54);
    lblEntryDt->setVisible(entry);
    txtEntryDt->setVisible(entry);
    if (holds && p == 88) {
        // No other fee goes beside it: every other line that holds a head is cleared.
        bool cleared = false;
        for (int other = 0; other < kLines; ++other) {
            if (other != line && !cboFee1[size_t(other)]->currentText().isEmpty()) {
                cboFee1[size_t(other)]->setCurrentIndex(-1);
                cleared = true;
            }
        }
        if (cleared) {
            ui::information(
                QStringLiteral("Cannot select any other fee with the conversion of Paper RC to Smart "
                               "Card fee."));
            return;
        }
    }
    txtCRRNo->setEnabled(!anyLineHolds(93));
}

bool frmFee2::renewalAllowedForBody() const
{
    // A temporary registration is renewed for a bare chassis alone, whose
    // body is still to be built; every other vehicle on one is registered
    // for good instead. The register tells whether the vehicle stands on
    // it, as it tells the road tax counter: a vehicle registered for good
    // (the backlog's included, whatever its validity) renews whatever its
    // body, and one whose row holds no body type is not judged by it.
    if (strBodyType.isEmpty() || CodeRules::kBareChassis.names(strBodyType))
        return true;
    return !ProvisionalNumber::standsOn(strVehNo.trimmed());
}

void frmFee2::calcCategoryFee(int purCd, int line)
{
    const auto i = size_t(line);
    strFeeFromDt[i].clear();
    strFeeUptoDt[i].clear();
    if (rt::val(txtFeeAmt1[i]->text()) == 0) {
        const QString fee = objReg.getVchCatgFee(purCd, cboCatg->currentText(), intVhClass);
        const double rate = rt::val(fee.mid(2));
        const QString mode = fee.left(1);
        if (rate <= 0) {
            txtFeeAmt1[i]->setText(QStringLiteral("00"));
        } else if (!mode.trimmed().isEmpty() &&
                   QStringLiteral(",Y,H,Q,M,").contains(QLatin1Char(',') + mode + QLatin1Char(','))) {
            std::optional<QDate> start = rt::parseDate(objReg.getFeePaidUpto(strVehNo, purCd));
            if (start) {
                start = start->addDays(1);
            } else {
                const QString head = headOf(cboFee1[i]->currentText()).trimmed();
                const std::optional<QString> answer =
                    ui::inputBox(QStringLiteral("Enter the Date from which the ") + head +
                                     QStringLiteral(" is Pending for Vehicle No '") + strVehNo +
                                     QStringLiteral("' (Enter date as dd-mmm-yyyy) :"),
                                 ui::kAppTitle, strFeeFromDt[i]);
                start = answer ? rt::parseDate(*answer) : std::nullopt;
                if (!start) {
                    txtFeeAmt1[i]->setText(QStringLiteral("00"));
                    strFeeFromDt[i].clear();
                    return;
                }
            }
            strFeeFromDt[i] = rt::formatDate(*start);
            if (rt::val(txtPeriod[i]->text()) == 0)
                txtPeriod[i]->setText(QStringLiteral("1"));
            txtPeriod[i]->setVisible(true);
            lblPeriod[i]->setVisible(true);
            int months = 1;
            QString unit = QStringLiteral("Month");
            if (mode == QLatin1String("Y")) {
                months = 12;
                unit = QStringLiteral("Year(s)");
            } else if (mode == QLatin1String("H")) {
                months = 6;
                unit = QStringLiteral("Half Year(s)");
            } else if (mode == QLatin1String("Q")) {
                months = 3;
                unit = QStringLiteral("Quarter(s)");
            }
            lblPeriod[i]->setText(unit);
            const int periods = int(rt::val(txtPeriod[i]->text()));
            QDate end = *start;
            for (int n = 0; n < periods; ++n)
                end = rt::addMonths(end, months);
            strFeeUptoDt[i] = rt::formatDate(end.addDays(-1));
            txtFeeAmt1[i]->setText(amountText(rate * periods));
        } else {
            txtFeeAmt1[i]->setText(amountText(rate));
        }
    }
    calcTotals();
}

void frmFee2::calcTotals()
{
    double total = 0;
    for (int i = 0; i < kLines; ++i) {
        const double lineTotal =
            rt::val(txtFeeAmt1[size_t(i)]->text()) + rt::val(txtFine1[size_t(i)]->text());
        txtTot1[size_t(i)]->setText(amountText(lineTotal));
        total += lineTotal;
    }
    if (total > 0) {
        const double service = objReg.getOneFee(intVhClass, 99);
        txtServiceFee->setText(amountText(service));
        total += service;
    } else {
        txtServiceFee->setText(QStringLiteral("00"));
    }
    txtGrTot->setText(amountText(total));
}

bool frmFee2::feeLeft(int line)
{
    QComboBox *list = cboFee1[size_t(line)];
    if (list->currentText().isEmpty())
        return true;
    for (int other = 0; other < kLines; ++other) {
        if (other != line && cboFee1[size_t(other)]->currentIndex() >= 0 &&
            !cboFee1[size_t(other)]->currentText().isEmpty() && linePurpose(other) == linePurpose(line)) {
            ui::message(QStringLiteral("This Transaction you have already selected."), ui::Icon::None);
            list->setCurrentIndex(0);
            return true;
        }
    }
    // The CRR box is closed while an exempted line stands, so the number is asked here.
    if (linePurpose(line) == 93 && txtCRRNo->text().isEmpty() && !askCRRNo())
        list->setCurrentIndex(0);
    return true;
}

bool frmFee2::askCRRNo()
{
    const std::optional<QString> answer =
        ui::inputBox(QStringLiteral("Enter the CRR No / Remarks / File No of the exempted fee:"));
    if (!answer)
        return false;
    // The answer passes the box's own key rule, as though typed into it, and
    // is taken whole or not at all.
    const QString tag = ui::tag(txtCRRNo);
    const QString typed = answer->trimmed();
    QString number;
    for (const QChar c : typed) {
        const int key = c.unicode() < ui::kKeySpace ? 0 : Main::tagKeyFilter(tag, number, c.unicode());
        if (key <= 0) {
            ui::information(Main::tagTakes(tag, txtCRRNo) + QStringLiteral(": the answer holds ") +
                            ui::characterName(c) + QStringLiteral(". Nothing was taken."));
            return false;
        }
        number += QChar(key);
    }
    if (number.size() > txtCRRNo->maxLength()) {
        ui::information(
            QStringLiteral("%1 takes at most %2 characters, and the answer holds %3. Nothing was taken.")
                .arg(ui::boxCaption(txtCRRNo), QString::number(txtCRRNo->maxLength()),
                     QString::number(typed.size())));
        return false;
    }
    txtCRRNo->setText(number);
    return !txtCRRNo->text().isEmpty();
}

bool frmFee2::periodLeft(int line)
{
    txtFeeAmt1[size_t(line)]->setText(QStringLiteral("00"));
    calcCategoryFee(linePurpose(line), line);
    calcTotals();
    return true;
}

bool frmFee2::amountLeft(int line, QLineEdit *box)
{
    if (box == txtFine1[size_t(line)] && cboFee1[size_t(line)]->currentText().isEmpty()) {
        box->setText(QStringLiteral("00"));
        return true;
    }
    if (!Main::chkNumber(box))
        return false;
    // A negative amount would lower the receipt's total.
    if (rt::val(box->text()) < 0) {
        ui::information(QStringLiteral("Negative amount is not allowed."));
        return false;
    }
    calcTotals();
    return true;
}

bool frmFee2::saleDateLeft()
{
    return dateLeft(
        txtSaleDt, 39,
        QStringLiteral("Sale/Auction Date should be between Registration date and Current Date."));
}

bool frmFee2::entryDateLeft()
{
    return dateLeft(
        txtEntryDt, 54,
        QStringLiteral("Entry Date in this State should be between Registration date and Current Date."));
}

bool frmFee2::isLateFeeRest(int line) const
{
    return m_waitingTransfer && !cboFee1[size_t(line)]->currentText().isEmpty() &&
           linePurpose(line) == TransferSaleDate::kTransfer;
}

bool frmFee2::dateLeft(QLineEdit *box, int purCd, const QString &message)
{
    if (const std::optional<QDate> date = rt::parseDate(box->text())) {
        if (const QString refusal = Main::dateRangeRefusal(*date); !refusal.isEmpty()) {
            ui::information(ui::namedRefusal(box, refusal));
            return false;
        }
        const std::optional<QDate> regnDt = rt::parseDate(txtRegnDt->text());
        if ((regnDt && *regnDt > *date) || *date > Main::serverDate()) {
            ui::information(message);
            return false;
        }
        // A new transfer is priced only on a sale date its entry takes: none
        // made before the sale approved last.
        if (purCd == TransferSaleDate::kTransfer && !m_waitingTransfer)
            if (const QString refusal = TransferSaleDate::newSaleRefusal(strVehNo, *date, Main::serverDate());
                !refusal.isEmpty()) {
                ui::information(refusal);
                return false;
            }
        // The rest of a waiting transfer's late fee is owed on a sale made
        // no later than that transfer.
        if (purCd == TransferSaleDate::kTransfer && m_waitingTransfer && *date > m_waitingTransfer->paidOn) {
            ui::information(QStringLiteral("Sale/Auction Date should be between Registration date and %1, "
                                           "the day of the transfer of receipt %2.")
                                .arg(rt::formatDate(m_waitingTransfer->paidOn), m_waitingTransfer->named()));
            return false;
        }
        if (purCd == TransferSaleDate::kTransfer && m_waitingTransfer)
            if (const QString late = TransferSaleDate::supersededRefusal(m_waitingTransfer->receipt, strVehNo,
                                                                         *date, m_waitingTransfer->paidOn,
                                                                         m_waitingTransfer->named());
                !late.isEmpty()) {
                ui::information(late);
                return false;
            }
    }
    fineFollowsDate(box, purCd);
    // The totals shown are those the save will book.
    calcTotals();
    return true;
}

void frmFee2::fineFollowsDate(QLineEdit *box, int purCd, int line)
{
    const std::optional<QDate> date = rt::parseDate(box->text());
    // A text that is no date gives no fine either way: the save refuses it.
    if (!date && !box->text().trimmed().isEmpty())
        return;
    const qint64 days = date ? rt::daysBetween(*date, Main::serverDate()) : 0;
    for (int i = 0; i < kLines; ++i) {
        const auto n = size_t(i);
        if ((line >= 0 && i != line) || cboFee1[n]->currentText().isEmpty() || linePurpose(i) != purCd)
            continue;
        // The fine shown was worked from this date: what the cashier typed
        // since stays.
        if (m_fineDate[n] == date)
            continue;
        double penalty =
            days > 0 && !blnFineExempt
                ? objReg.getPenaltyAmt(purCd, intVhClass, days, rt::cLng(rt::val(txtFeeAmt1[n]->text())))
                : 0;
        // The rest of a waiting transfer's late fee: that of the date on the
        // transfer's fee, to the day of the transfer, less what was paid.
        if (isLateFeeRest(i))
            penalty = date ? TransferSaleDate::owed(*m_waitingTransfer, *date) : 0;
        // The penalty replaces a fine the cashier typed only with his word;
        // the rule's fine is no typed work that another head would lose.
        if (TypedFine::setByRule(txtFine1[n], amountText(penalty), headOf(cboFee1[n]->currentText()),
                                 date ? QStringLiteral("the %1 %2").arg(ui::boxCaption(box), box->text())
                                      : QStringLiteral("an empty %1").arg(ui::boxCaption(box))))
            m_lineValues[n].take();
        m_fineDate[n] = date;
    }
}

bool frmFee2::chooseWaitingTransfer()
{
    const QList<TransferSaleDate::PricedTransfer> waiting = TransferSaleDate::allWaiting(strVehNo);
    if (waiting.size() < 2)
        return true;
    QString list;
    for (qsizetype i = 0; i < waiting.size(); ++i)
        list += QStringLiteral("%1. Receipt %2, paid on %3\r\n")
                    .arg(i + 1)
                    .arg(waiting[i].named(), rt::formatDate(waiting[i].paidOn));
    // Nothing is proposed: the cashier names the transfer the entry's refusal named.
    const std::optional<QString> answer = ui::inputBox(
        QStringLiteral(
            "Transfers of vehicle %1 wait for their entry or approval:\r\n%2\r\nType the number of the "
            "transfer whose late fee's rest this line takes:")
            .arg(strVehNo.trimmed(), list),
        QStringLiteral("Transfer of Ownership"), QString());
    if (!answer)
        return false;
    bool ok = false;
    const int chosen = answer->trimmed().toInt(&ok);
    if (!ok || chosen < 1 || chosen > waiting.size()) {
        ui::information(
            QStringLiteral("Type a number from 1 to %1: choose the Transfer of Ownership line again.")
                .arg(waiting.size()));
        return false;
    }
    m_waitingTransfer = waiting[chosen - 1];
    return true;
}
