// The registered-vehicle fee screen: payment, save, receipt and the closing checks.
#include "fees/forms/TypedFine.h"
#include "fees/forms/frmFee2.h"

#include "common/Main.h"
#include "common/WriterGuard.h"
#include "common/forms/FieldChecks.h"
#include "common/forms/ScreenUtilities.h"
#include "common/globals.h"
#include "printing/FeeReceipt.h"
#include "printing/Printouts.h"
#include "register/fees/FitnessFees.h"
#include "register/vehicle/TransactionAllowed.h"

#include "platform/db/Connection.h"
#include "platform/db/Rehearsal.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

namespace {

// The list must begin and end with a comma, because the code is searched for with a comma on both
// sides. In ",1,19,29," code 9 looks for ",9," and is not found, although two entries end in that
// digit.
bool inList(const QString &list, int code)
{
    return list.contains(QLatin1Char(',') + QString::number(code) + QLatin1Char(','));
}

} // namespace

// An item without the separator is returned whole, and an empty one stays empty. saveClicked uses
// the one result for both the duplicate draft check and the posting, so the two name the bank
// alike.
QString frmFee2::bankCode(const QString &item)
{
    // The code is what stands before ": ", whatever its length.
    const qsizetype colon = item.indexOf(QStringLiteral(": "));
    return (colon < 0 ? item : item.left(colon)).trimmed();
}

// m_shownPayment holds the last mode accepted here, which is what a refused change goes back to.
// Agreeing to cash hides and empties the instrument's boxes; choosing another mode only shows
// them.
void frmFee2::paymentChosen()
{
    // Cash empties the instrument's boxes: what the cashier typed there goes
    // only once he agrees (No shows the mode chosen before again).
    const int chosen = cboPaymentMode->currentIndex();
    // saveClicked tells cash by the same first letter, so a new payment mode has to suit both
    // tests.
    const bool cash = cboPaymentMode->currentText().startsWith(QLatin1Char('C'));
    if (cash && m_shownPayment >= 0 && chosen != m_shownPayment &&
        !m_instrument.mayReplace(cboPaymentMode->itemText(m_shownPayment), cboPaymentMode->currentText(),
                                 ui::ShownValues::kChoose)) {
        // Putting the old index back would send the list's change signal again, so signals are
        // held for the moment. The early return leaves m_shownPayment and the instrument's boxes
        // as they were.
        const QSignalBlocker quiet(cboPaymentMode);
        cboPaymentMode->setCurrentIndex(m_shownPayment);
        return;
    }
    // Index -1 is recorded too. The next choice then has no earlier mode to go back to, and cash
    // is taken without the question.
    m_shownPayment = chosen;
    if (cash) {
        fmDrafts->setVisible(false);
        for (QLineEdit *box : {txtDraftNo, txtDraftDate, txtBranchName, txtDraftAmt})
            box->clear();
        CboBank->setCurrentIndex(-1);
        m_instrument.take();
    } else if (cboPaymentMode->currentIndex() >= 0) {
        // A draft or a cheque; a list left without a choice (while the screen
        // is being cleared) shows no instrument.
        fmDrafts->setVisible(true);
    }
}

// Goes by the head's text, so an item with the right code but a blank head counts as not offered.
bool frmFee2::offers(int code) const
{
    return !offeredHead(code).isEmpty();
}

// Searches the lists in line order and returns the first match. Item 0 of each list is passed
// over, and an empty string means that no list holds the code.
QString frmFee2::offeredHead(int code) const
{
    for (const QComboBox *list : cboFee1)
        for (int item = 1; item < list->count(); ++item)
            if (purposeOf(list->itemText(item)) == code)
                return headOf(list->itemText(item)).trimmed();
    return {};
}

// Builds the advice that saveChecksPass shows for a transfer under a loan when the lists offer no
// code 52. The heads are worded as the lists show them, so that the cashier can find them; the
// fixed wording stands in for a head that is not offered.
QString frmFee2::loanKeptRoad() const
{
    const auto head = [this](int code, const char *otherwise) {
        const QString offered = offeredHead(code);
        return offered.isEmpty() ? QLatin1String(otherwise) : offered;
    };
    const QString transfer = head(39, "TRANSFER OF OWNERSHIP");
    const QString termination = head(51, "HYPOTHECATION TERMINATION");
    const QString addition = head(50, "HYPOTHECATION ADDITION");
    // All three heads go into one arg call, which fills the places in a single pass. With chained
    // calls, a head that itself held "%2" would be filled in again.
    return QStringLiteral(
               "With its %1 choose %2, which ends the loan; where the new owner keeps the loan, choose %3 as "
               "well, which adds it again. The clerk enters the termination, the transfer and the addition "
               "at Registration > \"Transaction Data Entry(New)\", and the officer approves at Approval > "
               "\"Registration/Tax/Fitness\" the termination, then the addition, then the transfer. No fee "
               "of the loan's continuation is offered here.")
        .arg(transfer, termination, addition);
}

// Shows its own message for what it refuses and returns false at the first refusal, so the order
// of the checks decides which one the cashier sees. It stores nothing. The flags come from
// saveClicked because fitness depends on a line's amount as well as its code.
bool frmFee2::saveChecksPass(bool hasFitness, bool hasRenewal)
{
    // A line of the rest of a waiting transfer's late fee is no transfer of
    // its own: it pays for the one its receipt waits with.
    QList<int> codes;
    // A code chosen on two lines is listed twice, so codes.size() counts lines and not different
    // fees. Two lines of 88 are therefore refused just as 88 with 39 is.
    for (int i = 0; i < kLines; ++i)
        if (!cboFee1[size_t(i)]->currentText().isEmpty() && !isLateFeeRest(i))
            codes << linePurpose(i);
    const auto has = [&codes](int code) { return codes.contains(code); };

    // One line with a listed code is enough to ask for pending receipts of every kind. Codes 12
    // and 20 are not in the list, so a receipt of those alone meets only the narrower question
    // further down.
    bool pendingKind = false;
    for (int code : codes)
        pendingKind = pendingKind || inList(QStringLiteral(",1,19,29,39,49,50,51,54,55,74,"), code);
    if (pendingKind) {
        const QString pending = objCheck.chkPendingTransactionForRegn(strVehNo);
        if (!pending.isEmpty()) {
            ui::information(
                QStringLiteral("Some of the Receipt(s) ") + pending +
                QStringLiteral(" is Pending For Either Data Entry or Approval\nFirst Complete those "
                               "Receipt(s).\n\nYou can take only Renewal of Registration/Fitness Fee, "
                               "if required."));
            return false;
        }
    }
    // A test entered in time waits for the officer's decision: no new fitness
    // fee meanwhile, whatever its receipt's age.
    if (hasFitness)
        if (const QString waiting = FitnessFees::testWaitingRefusal(strVehNo, Main::serverDate());
            !waiting.isEmpty()) {
            ui::information(waiting);
            return false;
        }
    // Here the question is limited to one code: 11 whenever there is a fitness fee, and 20 for a
    // renewal without one.
    if (hasFitness || hasRenewal) {
        const QString pending = objCheck.chkPendingTransactionForRegn(strVehNo, {hasFitness ? 11 : 20});
        if (!pending.isEmpty()) {
            ui::information(
                QStringLiteral("Some of the Receipt(s) ") + pending +
                QStringLiteral("  is Pending For Either Data Entry or Approval\nFirst Complete those "
                               "Receipt(s)."));
            return false;
        }
    }
    // Only codes above 1 count as another fee: 1 with 39 is refused, while 1 alone goes on.
    if (has(1) && std::any_of(codes.begin(), codes.end(), [](int code) { return code > 1; })) {
        ui::information(QStringLiteral("You can not choose any other fee with NOC Fee"));
        return false;
    }
    // The card conversion goes alone on its receipt, whatever the lines went through.
    if (has(88) && codes.size() > 1) {
        ui::information(
            QStringLiteral("Cannot select any other fee with the conversion of Paper RC to Smart Card fee."));
        return false;
    }
    // Permits that are not surrendered are only pointed out. Neither message returns false, so the
    // transfer can still be saved.
    if (has(39)) {
        const db::Recordset goods = objPermit.getGoodsPermitDetails(strVehNo, QString());
        if (goods.isOpen() && !goods.eof() &&
            goods.text(QStringLiteral("PMT_STATUS")).trimmed().toUpper() != QLatin1String("SUR"))
            ui::information(
                QStringLiteral("Vehicle: ") + strVehNo + QStringLiteral(" has a goods permit\nnumber: ") +
                goods.text(QStringLiteral("PMT_NO")) + QStringLiteral("\nPlease surrender this permit."));
        const db::Recordset passenger = objPermit.getPermitDetailsPassenger(strVehNo, true, QString());
        if (passenger.isOpen() && !passenger.eof() &&
            passenger.text(QStringLiteral("PMT_STATUS")).trimmed().toUpper() != QLatin1String("SUR"))
            ui::information(
                QStringLiteral("Vehicle: ") + strVehNo + QStringLiteral(" has a passenger permit\nnumber: ") +
                passenger.text(QStringLiteral("PMT_NO")) + QStringLiteral("\nPlease surrender this permit."));
    }
    // Pairs each set's flag on the vehicle with its fee code. The text is for the opposite case, a
    // fee chosen for a set the vehicle does not have.
    const struct
    {
        bool fitted;
        int purCd;
        const char *refusal;
    } sets[] = {
        {blnAudioFitted, 81, "Can't take AUDIO FEE as there is no Audio Attached with this vehicle!!!"},
        {blnVideoFitted, 82, "Can't take VIDEO FEE as there is no Video Attached with this vehicle!!!"},
    };
    for (const auto &set : sets) {
        // A surrendered vehicle is off the road: its release alone is taken,
        // without the fees of the sets fitted to it.
        if (set.fitted && !blnSurrendered && !has(set.purCd) &&
            !Main::passOrTell(Main::chkAudioVideoFee(strVehNo, set.purCd)))
            return false;
        // Unlike the check above, this one does not look at blnSurrendered: a fee without its set
        // is refused either way.
        if (!set.fitted && has(set.purCd)) {
            ui::information(QLatin1String(set.refusal));
            return false;
        }
    }
    // With a transfer (39), the loan must be continued or ended: 52 alone passes, so does 51, and
    // so do 51 and 50 together. 50 without 51 is refused, and so is 52 beside either of them.
    // Without a transfer, only 50 lacking 51 is refused. None of this applies while the box is
    // unticked.
    if (chkHypothecated->isChecked()) {
        const QString hypothecated = QStringLiteral("Vehicle is HYPOTHECATED \n\n");
        if (has(39)) {
            // Where the fee lists offer no continuation of the loan, the road
            // that keeps it is named: ended with the transfer and added again.
            if (!has(52) && !has(51) && !offers(52)) {
                // This has to come before the next check, whose message names the continuation
                // fee. That message is then reached only where a list offers code 52.
                ui::information(hypothecated + loanKeptRoad());
                return false;
            }
            if (!has(52) && !has(50) && !has(51)) {
                ui::information(hypothecated +
                                QStringLiteral("You have to choose either HYPOTHECATION COUNTINUATION "
                                               "FEE or\n\nADDITION/CANCELLATION HYPOTHECATION FEE."));
                return false;
            }
            if (!has(52) && has(50) && !has(51)) {
                ui::information(hypothecated +
                                QStringLiteral("You have to choose CANCELLATION HYPOTHECATION FEE "
                                               "with \n\nTRANSFER OF VEHICLE FEE."));
                return false;
            }
            if (has(52) && (has(50) || has(51))) {
                ui::information(
                    QStringLiteral("You have choosen HYPOTHECATION COUNTINUATION FEE \n\nyou cannot "
                                   "choose the ADDITION/CANCELLATION HYPOTHECATION FEE with this."));
                return false;
            }
        } else if (has(50) && !has(51)) {
            ui::information(hypothecated +
                            QStringLiteral("You can not choose simply ADDITION OF HYPOTHECATION FEE "
                                           "without \n\nchoosing CANCELLATION OF HYPOTHECATION FEE."));
            return false;
        }
    }
    return true;
}

// Collects the screen into one posting, checks it, rehearses the write, asks the cashier and only
// then stores it. Each return before the real updateAccount call leaves the lines on the screen
// for correction. Printing and the log follow the store and read the same boxes, so the screen is
// cleared after them.
void frmFee2::saveClicked()
{
    if (!actsOnShownKeys())
        return;
    // The late fees booked are those of the dates the boxes show, however
    // the cashier came to the button.
    if ((anyLineHolds(39) && !saleDateLeft()) || (anyLineHolds(54) && !entryDateLeft()))
        return;
    // The total is worked out again after the date checks and before txtGrTot is read, because the
    // cash part, the question to the cashier and the log all rely on that box.
    calcTotals();
    if (!Main::validateForm(this))
        return;
    // For "C" the whole instrument block is skipped, so strDraftDtls stays unset and cashPart
    // stays 0.
    const QString kind = cboPaymentMode->currentText().left(1);
    const double grandTotal = rt::val(txtGrTot->text());
    clsRegistrationFees::AccountPosting posting;
    double cashPart = 0;
    if (kind != QLatin1String("C")) {
        const QString bank = bankCode(CboBank->currentText());
        if (objPermit.chkDraftNo(bank, txtDraftNo->text())) {
            ui::information(QStringLiteral("Duplicate draft found !!"));
            return;
        }
        const double instrument = rt::val(txtDraftAmt->text());
        if (instrument < 0) {
            ui::information(QStringLiteral("Negative amount is not allowed."));
            return;
        }
        // The shortfall is taken in cash: a total of 1500 against a draft of 1200 gives a cashPart
        // of 300. An instrument that covers the total leaves it at 0.
        if (grandTotal > instrument) {
            cashPart = grandTotal - instrument;
            ui::message(QStringLiteral("Amount to be deposited in cash is Rs.") + amountText(cashPart) +
                            QStringLiteral("/-"),
                        ui::Icon::None);
        }
        // The values are known by position alone: amount, number, bank, date, branch, kind. All of
        // them are text, so a changed order would go unnoticed here.
        posting.strDraftDtls = {txtDraftAmt->text(),  txtDraftNo->text(),    bank,
                                txtDraftDate->text(), txtBranchName->text(), kind};
    }
    // Uses the same indexes as posting.lines, with slot 5 kept for the service fee. An empty entry
    // marks an unused line, and the road tax question relies on that.
    std::array<QString, 6> descriptions;
    bool hasFitness = false;
    bool hasRenewal = false;
    for (int i = 0; i < kLines; ++i) {
        const QString text = cboFee1[size_t(i)]->currentText();
        if (text.isEmpty())
            continue;
        const int purCd = purposeOf(text);
        const double fine = rt::val(txtFine1[size_t(i)]->text());
        const double amount = rt::val(txtFeeAmt1[size_t(i)]->text());
        // A line of purpose 0 counts as fitness only when it carries an amount; code 12 counts at
        // once.
        hasFitness = hasFitness || purCd == 12 || (purCd == 0 && amount > 0);
        hasRenewal = hasRenewal || purCd == 20;
        // The end date is added only where one can be read: "FITNESS FEE" with 31 March 2030
        // becomes "FITNESS FEE(Upto:31-03-30)".
        QString description = headOf(text);
        if (const std::optional<QDate> upto = rt::parseDate(strFeeUptoDt[size_t(i)]))
            description = description.trimmed() + QStringLiteral("(Upto:") +
                          upto->toString(QStringLiteral("dd-MM-yy")) + QStringLiteral(")");
        // What such a line pays is its fine, so the fine must be above zero while the amount may
        // be zero. The message reads m_waitingTransfer without testing it, so isLateFeeRest may
        // hold only while that is set.
        if (isLateFeeRest(i) && fine <= 0) {
            ui::information(QStringLiteral("Nothing more is owed of the late fee of the transfer of receipt "
                                           "%1 for the Sale/Auction Date %2: the clerk enters the transfer "
                                           "under receipt %1 with that date.")
                                .arg(m_waitingTransfer->named(), txtSaleDt->text()));
            return;
        }
        // Codes 93 and 1, the rest of a late fee and a penalty line may go with a zero amount.
        if (amount == 0 && purCd != 93 && purCd != 1 && !isLateFeeRest(i) && !m_penaltyLine[size_t(i)]) {
            ui::information(QStringLiteral("Fee for ") + description.trimmed() +
                            QStringLiteral(" Not Allowed of Zero Amount."));
            return;
        }
        // A negative amount or fine would lower the receipt's total.
        if (amount < 0 || fine < 0) {
            ui::information(QStringLiteral("Fee for ") + description.trimmed() +
                            QStringLiteral(" Not Allowed of Negative Amount."));
            return;
        }
        posting.lines.intFeeCodes[size_t(i)] = purCd;
        posting.lines.dblFees[size_t(i)] = amount;
        posting.lines.dblFines[size_t(i)] = fine;
        // The day the line's late fee was worked from goes with it.
        if (purCd == TransferSaleDate::kTransfer)
            posting.strLateFeeFrom[size_t(i)] = txtSaleDt->text();
        else if (purCd == 54)
            posting.strLateFeeFrom[size_t(i)] = txtEntryDt->text();
        descriptions[size_t(i)] = description;
    }
    const double service = rt::val(txtServiceFee->text());
    if (service > 0) {
        posting.lines.intFeeCodes[5] = 99;
        posting.lines.dblFees[5] = service;
        descriptions[5] = QStringLiteral("SERVICE FEE");
    }
    // Comes after the loop because the two flags are complete only once all lines have been read.
    if (!saveChecksPass(hasFitness, hasRenewal))
        return;
    // The counter the receipt's writer asks for is asked before any
    // question; the lines stay.
    if (const QString refused = WriterGuard::cashierRefusal(
            {QStringLiteral("mnuFee2"), QStringLiteral("mnuFeeTaxRelated")}, WriterGuard::Counter::Fee);
        !refused.isEmpty()) {
        ui::information(refused);
        return;
    }
    posting.strVehNo = strVehNo;
    posting.strRcptDt = Main::getServerDate();
    posting.strRegnDt = txtRegnDt->text();
    posting.strUserName = gstrUserId;
    posting.strFeeFromDt = strFeeFromDt;
    posting.strFeeUptoDt = strFeeUptoDt;
    posting.strPayMode = kind;
    posting.dblCashAmt = cashPart;
    posting.applicant.strFitCatg = cboCatg->currentText();
    posting.strCRRNo = txtCRRNo->text().trimmed();
    posting.strRestFor = m_waitingTransfer ? m_waitingTransfer->named() : QString();
    for (const std::optional<FitnessFees::FeePrice> &priced : m_fitnessPriced)
        if (priced && !posting.fitnessPriced)
            posting.fitnessPriced = priced;
    // And whatever else the writer would refuse now.
    if (const QString refused = db::rehearse(gCnn, [&] { return objReg.updateAccount(posting); });
        refused.startsWith(QLatin1String("Error"))) {
        // The rehearsal takes the same posting as the real call below, and both refusals are
        // handled alike: the text is shown first, then fitness lines whose price has changed are
        // worked out again for the next try.
        ui::information(QStringLiteral("Following error occured:\n") + refused);
        repriceChangedFitnessLines();
        return;
    }
    // A service of a vehicle whose road tax is not clear waits for it where
    // its roads pass the tax gate: the cashier hears what waits of each head,
    // with the road that clears the tax, before the money is taken, and may
    // take it first. A receipt of heads nothing waits for is asked nothing.
    if (blnInOwner) {
        // Only the screen's fee lines are gathered; the service fee in slot 5 is not asked about.
        QList<std::pair<int, QString>> heads;
        for (int i = 0; i < kLines; ++i)
            if (!descriptions[size_t(i)].isEmpty())
                heads.append({posting.lines.intFeeCodes[size_t(i)], descriptions[size_t(i)].trimmed()});
        // The tax gate is consulted only when some head would wait. The question needs both texts,
        // and No leaves the lines in place with nothing stored.
        if (const QString waits = Main::taxWaitText(heads, strVehNo); !waits.isEmpty())
            if (const QString tax = Main::gateReason(Main::Gate::Tax, objCheck, strVehNo, posting.strRcptDt);
                !tax.isEmpty() &&
                !ui::askYesNo(
                    QStringLiteral("Vehicle %1:%2. Until then, of what this receipt pays: %3 Take the "
                                   "fee now all the same?")
                        .arg(strVehNo.trimmed(), tax, waits),
                    false))
                return;
    }
    // The receipt is made out to the registered owner as the screen shows
    // him, or, for a transfer, to the person the cashier names.
    QString receiptName = txtOName->text();
    // A cancelled or empty answer falls back to the owner's name. A receipt tied to a waiting
    // transfer is not asked.
    if (anyLineHolds(39) && !m_waitingTransfer) {
        const std::optional<QString> answer = ui::inputBox(
            QStringLiteral("Enter the name of the person TRANSFERRED to,  if fee receipt is required in "
                           "name of transfree."),
            QStringLiteral("TO"), txtOName->text());
        receiptName = answer && !answer->isEmpty() ? *answer : txtOName->text();
    }
    if (ui::message(QStringLiteral("You have to pay Rs. ") + txtGrTot->text() + QStringLiteral(", continue?"),
                    ui::Icon::Question, ui::Buttons::YesNo) != ui::Answer::Yes)
        return;
    // Things may have changed while the questions stood open, so a refusal is still possible after
    // a good rehearsal. Any answer that does not begin with "Error" is used from here on as the
    // receipt number.
    const QString answer = objReg.updateAccount(posting);
    if (answer.startsWith(QLatin1String("Error"))) {
        // Nothing was stored: the lines stay for another try, and no log line
        // claims a receipt.
        ui::information(QStringLiteral("Following error occured:\n") + answer);
        repriceChangedFitnessLines();
        return;
    }
    lblPmtNo->setText(QStringLiteral("Last Receipt Printed: ") + answer);
    lblPmtNo->setVisible(true);
    // No to the paper's question leaves the receipt saved and unprinted.
    if (Print::paperIsSet(QStringLiteral("Click Yes if paper is set for printing Receipt No ") + answer,
                          QStringLiteral("Receipt No ") + answer +
                              QStringLiteral(" is saved; it was not printed."))) {
        // Amounts and fines are copied as the boxes show them, which is why printing must come
        // before clearClicked. Slot 5 is the service fee and slots 6 and 7 are filled with blank
        // lines.
        PrintPmt::FeeReceipt receipt;
        receipt.strRcptNo = answer;
        receipt.strOwnerName = receiptName;
        receipt.strRegnNo = strVehNo;
        for (int i = 0; i < kLines; ++i)
            receipt.lines[size_t(i)] = {descriptions[size_t(i)], txtFeeAmt1[size_t(i)]->text(),
                                        txtFine1[size_t(i)]->text()};
        receipt.lines[5] = {QStringLiteral("SERVICE FEE"), txtServiceFee->text(), QStringLiteral("00")};
        receipt.lines[6] = {QString(), QStringLiteral("00"), QStringLiteral("00")};
        receipt.lines[7] = {QString(), QStringLiteral("00"), QStringLiteral("00")};
        PrintPmt::printFeeRcpt(receipt);
    }
    Main::writeLog(QStringLiteral("Fee old Vehicle -vhclass=") + cboVhClass->currentText(), strVehNo,
                   gstrUserId, txtGrTot->text());
    clearClicked();
    // The receipt just taken stands. This check and the next only decide whether the screen stays
    // open for another.
    if (!objReg.ChkRcptBook(gstrUserId)) {
        ui::information(
            QStringLiteral("Your receipt book is over or not issued by administrator.\nPlease first issue "
                           "the receipt book."));
        reject();
    }
    if (!gblnFeeCounterOpen) {
        ui::information(QStringLiteral("Fee Counter is Closed, You cannot do any more Transactions."));
        reject();
    }
}

// Runs after the writer has refused a posting. Fitness lines whose price still holds are left
// alone, the others are chosen anew, and a fine typed by the cashier is carried over.
void frmFee2::repriceChangedFitnessLines()
{
    const QDate today = Main::serverDate();
    for (int line = 0; line < kLines; ++line) {
        const auto i = size_t(line);
        if (cboFee1[i]->currentText().isEmpty() || linePurpose(line) != FitnessFees::kFitnessFee)
            continue;
        QLineEdit *fine = txtFine1[i];
        std::optional<QString> typed;
        if (m_penaltyLine[i]) {
            const std::optional<FitnessFees::LatePenalty> penalty =
                FitnessFees::askedPenalty(strVehNo, today);
            // A penalty line is left alone while the sum owed equals the fine shown: 500 against
            // 500 is skipped, 600 against 500 is worked out again. So is a line for which no
            // penalty is found any more.
            if (penalty && double(penalty->owed()) == rt::val(fine->text()))
                continue;
        } else if (const std::optional<FitnessFees::FeePrice> &priced = m_fitnessPriced[i]) {
            const std::optional<FitnessFees::FeePrice> now = FitnessFees::feePrice(strVehNo, today);
            if (now && FitnessFees::repricedRefusal(strVehNo, *priced, *now).isEmpty())
                continue;
            // A fine the cashier typed over the one priced is his.
            if (fine->isModified() && rt::val(fine->text()) != priced->fine())
                typed = fine->text();
        } else {
            // With neither a penalty nor a kept price there is nothing to compare, so the line
            // stays as it is.
            continue;
        }
        // The typed fine had to be read before this call, which fills the line anew. Both the
        // price and the box's state are looked at again afterwards, since the new choice may leave
        // no fine to type.
        feeChosen(line);
        if (typed && m_fitnessPriced[i] && fine->isEnabled()) {
            const QString rule = fine->text();
            fine->setText(*typed);
            // setText clears the modified mark, and without it the next repricing would not take
            // the fine for a typed one. Say 200 was priced, 150 typed and the price is now 300:
            // the box gets 150 back and rule holds "300".
            fine->setModified(true);
            TypedFine::setByRule(fine, rule, headOf(cboFee1[i]->currentText()),
                                 QStringLiteral("the fitness fee's price today"));
        }
    }
    calcTotals();
}
