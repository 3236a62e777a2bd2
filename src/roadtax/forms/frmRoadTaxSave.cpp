// The road tax counter: saving a collection and printing its receipts.
#include "roadtax/WaitingEntries.h"
#include "roadtax/forms/TaxScreenParts.h"
#include "roadtax/forms/frmRoadTax.h"

#include "common/CodedItems.h"
#include "common/Main.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "printing/Printouts.h"
#include "printing/TaxReceipt.h"
#include "taxengine/TaxColumns.h"
#include "taxengine/TaxLedgerRecords.h"
#include "taxengine/TaxLedgerSql.h"

#include "platform/db/Connection.h"
#include "platform/db/Rehearsal.h"

#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

void frmRoadTax::btnSave_Click()
{
    if (blnAcess || !actsOnShownKeys())
        return;
    // A vehicle whose tax changed since its look-up (another workstation's
    // receipt, an exemption ended, an approval) is refused as changed before
    // anything else: nothing, not even that nothing is due, is answered from
    // the old look-up.
    if (refuseChangedTax())
        return;
    // Another office's receipt typed since the assessment (its date not
    // left): the tax is assessed by the day it bears before anything is
    // judged or asked.
    assessByPaymentDate();
    // The whole amount due decides, so that an open balance (held in the
    // earlier difference and the penalty) can be collected too; vehicles
    // waiting for the same instruments can be saved on their own.
    const double net = rt::val(txtNetTotal->text());
    if (net <= 0 && m_pending.isEmpty()) {
        // A fuel or ownership type the register leaves unsaid, chosen here,
        // that leaves nothing to collect is recorded in the register: the
        // counter, the judge of the heads it charges and every approval then
        // read it.
        if (const auto [fuel, ownership] = unsaidChoices(); fuel > 0 || ownership > 0) {
            const QString refused = mclsTaxSlab.recordUnsaidCriteria(mstrRegnNo, fuel, ownership, m_taxState);
            if (!refused.isEmpty()) {
                ui::information(refused);
                if (tax::ledger::isStaleRefusal(refused))
                    lookUpAgain();
                return;
            }
            QStringList chosen;
            if (fuel > 0)
                chosen << QStringLiteral("its fuel ") + cboFuel->currentText().trimmed();
            if (ownership > 0)
                chosen << QStringLiteral("its ownership type ") + CboOwnership->currentText().trimmed();
            ui::information(QStringLiteral("Nothing is due from Registration No ") + mstrRegnNo.trimmed() +
                            QStringLiteral(": ") + chosen.join(QStringLiteral(" and ")) +
                            QStringLiteral(" is recorded in the register. No tax was collected."));
            clearScreen(true);
            closingChecks();
            return;
        }
        // Nothing is booked: a vehicle whose exemption takes off its whole
        // tax, or whose days no rule prices, is told why.
        const QString unpriced =
            roadtax::unpricedNote(m_assessment, mstrRegnNo, vehicleClass(), cboVchClass->currentText());
        ui::information(!unpriced.isEmpty() ? unpriced
                        : mblnVehicleFound && m_assessment.exempted()
                            ? QStringLiteral("Nothing is due from Registration No ") + mstrRegnNo.trimmed() +
                                  QStringLiteral(": its exemption takes off the whole tax from ") +
                                  txtDateFm->text() + QStringLiteral(" to ") + txtDateTo->text() +
                                  QStringLiteral(". Nothing was saved.")
                            : QStringLiteral("Road Tax Must Not Be Zero"));
        closingChecks();
        return;
    }
    // The counter the collection's writer asks for is asked before the
    // question; what was typed stays.
    if (const QString refused = WriterGuard::cashierRefusal(
            {QStringLiteral("mnuTaxCalc"), QStringLiteral("mnuTaxAcess")}, WriterGuard::Counter::Tax);
        !refused.isEmpty()) {
        ui::information(refused);
        return;
    }
    Collection c;
    if (!prepareCollection(c))
        return;
    // Whatever the collection's writers would refuse now (another office's
    // amount below the tax, a period already paid, a waiting vehicle whose
    // tax changed, the receipt book) is said before any question: the
    // collection is stored and taken back at once, and the screen stays as
    // it is.
    if (const Stored tried = db::rehearse(gCnn, [&] { return storeCollection(c); });
        !tried.refusal.isEmpty()) {
        tellRefused(tried);
        return;
    }

    // Another office's receipt dated long before the tax it pays.
    if (!otherOfficeAdvanceAgreed())
        return;
    // Another office's receipt of a number recorded here already.
    if (!c.otherOfficeQuestion.isEmpty() && !ui::askYesNo(c.otherOfficeQuestion, false)) {
        ui::information(c.otherOfficeRefusal);
        return;
    }
    if (c.onScreen) {
        const QString first = txtReceiptNo->isVisible()
                                  ? QStringLiteral("For Chassis No : ") + txtChassisNo->text()
                                  : QStringLiteral("For Registration No : ") + mstrRegnNo;
        // Days no rule prices are named again: the receipt pays none of them.
        const QString unpriced =
            roadtax::unpricedNote(m_assessment, mstrRegnNo, vehicleClass(), cboVchClass->currentText());
        if (!ui::askYesNo(first + QStringLiteral("\r\n\r\nTotal Road Tax is to be paid = Rs.") +
                              txtNetTotal->text().trimmed() +
                              (unpriced.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + unpriced) +
                              QStringLiteral("\r\n\r\nDo you want to save?"),
                          false))
            return;
    }
    // Instruments without an amount leave the whole amount to cash, as the
    // payment section said.
    if (c.toCash)
        CboDraftCash->setCurrentIndex(0);
    if (c.remaining > 0 && !ui::askYesNo(QStringLiteral(
                               "There is left some Excess Amount, Adjust the amount for this vehicle."))) {
        // The vehicle waits in the buffer for the next one paid by the same instruments.
        if (!c.own.isEmpty() && bufferVehicle(c.own, c.drafts)) {
            clearScreen(true);
            closingChecks();
        }
        return;
    }
    if (!c.placed) {
        ui::information(QStringLiteral("The Excess Amount (") + TaxScreenParts::amountText(c.remaining) +
                        QStringLiteral("/-) cannot be adjusted: no vehicle of this instrument pays tax."));
        return;
    }
    const Stored stored = storeCollection(c);
    if (!stored.refusal.isEmpty()) {
        tellRefused(stored);
        return;
    }
    QStringList regNos;
    for (const QList<tax::CollectionLine> &vehicle : c.vehicles)
        regNos << vehicle.first().regNo.trimmed();
    QStringList receipts = tax::parseReceiptList(stored.receipts);
    // Another office's receipt was printed there; only what this counter
    // took (its fees, in cash) has a receipt of its own to print.
    QString remark;
    if (c.kind == QLatin1String("O"))
        receipts = tellPaidElsewhere(c.vehicles, receipts, c.otherOffice, regNos, remark);
    emptyBuffer();
    resetPayment();
    clearScreen(true);
    if (!receipts.isEmpty()) {
        lblRcptNo->setText(QStringLiteral("Last Receipt No : ") + receipts.first() +
                           (receipts.size() > 1 ? QStringLiteral(" to ") + receipts.last() : QString()));
        printReceipts(receipts, regNos, remark);
    }
    closingChecks();
}

bool frmRoadTax::refuseChangedTax()
{
    if (mstrRegnNo.trimmed().isEmpty() || m_taxState.isEmpty())
        return false;
    const QString now = tax::ledger::taxState(mstrRegnNo);
    if (now == m_taxState)
        return false;
    ui::information(tax::ledger::staleRefusal(mstrRegnNo, m_taxState, now, false));
    lookUpAgain();
    return true;
}

bool frmRoadTax::prepareCollection(Collection &c)
{
    const double net = rt::val(txtNetTotal->text());
    c.onScreen = net > 0;
    // Another office's receipt is judged before any question: one recorded
    // here already is refused, or asked about first.
    if (!gatherOtherOffice(c.otherOffice, c.otherOfficeQuestion, c.otherOfficeRefusal))
        return false;
    // Instruments without an amount leave the whole amount to cash; what
    // was paid at another office never becomes cash of this counter (its
    // details are required above).
    const QString typed = paymentKind();
    c.toCash = rt::val(txtTotalDraftAmt->text()) == 0 && CboDraftCash->currentIndex() != 0 &&
               typed != QLatin1String("O");
    c.kind = c.toCash ? QStringLiteral("C") : typed;
    // The vehicle's lines are built afresh at every press, so a vehicle can
    // never stand twice among the lines of one collection.
    if (!c.toCash && !gatherInstruments(c.drafts))
        return false;
    const bool instruments = c.kind != QLatin1String("C") && c.kind != QLatin1String("O");
    c.remaining = instruments ? rt::val(txtDraftRemainingAmt->text()) : 0;

    roadtax::CollectionRequest request = ownRequest();
    // Paid at another office, the tax takes no cash here: the cash due is
    // the fees this counter takes, booked on their own receipt. Taken in
    // cash for want of an instrument's amount, the whole amount is cash.
    request.cash = c.kind == QLatin1String("O") ? 0 : c.toCash ? net : rt::val(txtCashAmt->text());
    if (c.onScreen)
        c.own = roadtax::collectionLines(request);
    // What the instruments pay above the dues goes to this vehicle, or to
    // the last waiting one when only waiting vehicles are saved: on its first
    // tax line, since a fee row has no place for it.
    for (const Waiting &entry : m_pending)
        c.vehicles << entry.lines;
    if (!c.own.isEmpty())
        c.vehicles << c.own;
    c.placed = c.remaining <= 0;
    for (auto vehicle = c.vehicles.rbegin(); vehicle != c.vehicles.rend() && !c.placed; ++vehicle)
        c.placed = roadtax::placeExcess(*vehicle, c.remaining);
    return true;
}

frmRoadTax::Stored frmRoadTax::storeCollection(const Collection &c)
{
    Stored stored;
    QStringList lines;
    for (const QList<tax::CollectionLine> &vehicle : c.vehicles)
        for (const tax::CollectionLine &line : vehicle)
            lines << tax::formatCollectionLine(line);
    // The particulars and the collection are stored together or not at all.
    // The collection's writer judges every vehicle's dues, waiting or on the
    // screen, by the rules in force inside the same transaction.
    db::Transaction transaction(gCnn);
    if (c.onScreen && !saveParticulars()) {
        stored.refusal = QStringLiteral("The particulars of Registration No '") + mstrRegnNo.trimmed() +
                         QStringLiteral("' could not be saved.");
        return stored;
    }
    QString rcptDt = rt::formatDate(Main::serverDate());
    // The vehicle on the screen is saved only while its tax is what its
    // look-up read, and its lines what the rules in force ask of it now.
    QHash<QString, tax::ledger::Seen> shown;
    if (c.onScreen)
        shown.insert(mstrRegnNo.trimmed(), shownAs());
    const QString result = mclsTaxSlab.UpdateRoadTax(lines, rcptDt, gstrUserId, c.kind, c.drafts,
                                                     c.otherOffice, pendingVehicles(), shown);
    if (result.startsWith(QLatin1String("Error"))) {
        stored.writerAnswer = result;
        stored.refusal = tax::refusalMessage(result);
        stored.stale = tax::ledger::isStaleRefusal(stored.refusal);
        if (stored.refusal.isEmpty())
            stored.refusal =
                result == QLatin1String("Error: NoBook")
                    ? QStringLiteral("Receipt Book Over...!!!")
                    : QStringLiteral("Error occured in saving..!!!..Please call your administrator..!!!");
        return stored;
    }
    transaction.commit();
    stored.receipts = result;
    return stored;
}

void frmRoadTax::tellRefused(const Stored &stored)
{
    ui::information(stored.refusal);
    if (!stored.writerAnswer.isEmpty())
        Main::logError(QStringLiteral("frmRoadTax::btnSave_Click"), stored.writerAnswer);
    closingChecks();
    if (stored.stale)
        lookUpAgain();
}

tax::ledger::Seen frmRoadTax::shownAs() const
{
    return {m_taxState,
            m_request && !m_assessment.balance ? roadtax::formatAssessmentRequest(*m_request) : QString()};
}

bool frmRoadTax::shownIsStale()
{
    if (mstrRegnNo.trimmed().isEmpty() || m_taxState.isEmpty())
        return false;
    if (tax::ledger::taxState(mstrRegnNo) != m_taxState)
        return true;
    // The rules in force no longer ask what the screen shows.
    if (!m_assessment.balance && !m_request)
        return false;
    const QList<tax::CollectionLine> own = roadtax::collectionLines(ownRequest());
    return !own.isEmpty() &&
           !tax::ledger::duesRefusal(own, shownAs().pricedBy, paymentDate(), false).isEmpty();
}

roadtax::CollectionRequest frmRoadTax::ownRequest() const
{
    roadtax::CollectionRequest request;
    request.regNo = mstrRegnNo;
    request.mode = m_assessment.balance ? QStringLiteral("B") : modeLetter();
    request.assessment = m_assessment;
    request.serviceFee = rt::val(txtServiceFee->text());
    request.excessSetOff = mblnExcessAdjusted;
    request.otherCriteria = otherCriteriaText();
    return request;
}

void frmRoadTax::lookUpAgain()
{
    // A vehicle waiting in the buffer is taken out by the cashier; the one on
    // the screen, when its tax changed, is named by its boxes still but no
    // longer loaded: leaving its box, or the next press of Save, looks it up.
    if (isHidden() || !shownIsStale())
        return;
    m_numberInHand.clear();
    keyCleared(m_vehicleKeys);
    keyCleared(m_receiptKeys);
    QLineEdit *key = receiptEntry() ? txtReceiptNo : txtRegNo;
    if (key->isVisible() && key->isEnabled())
        key->setFocus();
}

std::pair<int, int> frmRoadTax::unsaidChoices() const
{
    if (!mblnVehicleFound || mblnFromTaxOwner || mstrRegnNo.trimmed().isEmpty() ||
        (!m_choiceLists.contains(cboFuel) && !m_choiceLists.contains(CboOwnership)))
        return {0, 0};
    const db::Recordset row = gCnn.query(QStringLiteral("SELECT FUEL, OWNER_CD FROM OWNER WHERE REGN_NO = ?"),
                                         {mstrRegnNo.trimmed()});
    if (row.eof())
        return {0, 0};
    const auto chosen = [this, &row](const char *column, QComboBox *list) {
        if (!m_choiceLists.contains(list) || !tax::criterionUnsaid(row.value(QLatin1String(column))))
            return 0;
        const QString code = TaxScreenParts::listCode(list->currentText());
        return code.isEmpty() ? 0 : int(rt::cLng(rt::val(code)));
    };
    return {chosen("FUEL", cboFuel), chosen("OWNER_CD", CboOwnership)};
}

bool frmRoadTax::saveParticulars()
{
    const bool insert = !mblnVehicleFound;
    if (!insert && !(frameVchDetails->isEnabledTo(FrameMain) && mblnFromTaxOwner))
        return true;
    TaxOwnerDetail d;
    d.strVehNo = mstrRegnNo;
    d.strChasiNo = txtChassisNo->text().trimmed();
    d.strRegDate = txtRegDate->text().trimmed();
    d.strOName = txtOwnerName->text();
    d.longVhClass = vehicleClass();
    d.strPvtComm = CboVhCategory->currentText().left(2);
    d.strHP = txtHP->text().trimmed();
    d.strCc = txtCC->text().trimmed();
    d.intSeatCap = qRound64(rt::val(txtSeatCap->text()));
    d.intStandCap = qRound64(rt::val(txtStandCap->text()));
    d.longUnLdWt = qRound64(rt::val(txtUnladenWt->text()));
    d.longLdWt = qRound64(rt::val(txtLadenWt->text()));
    d.longSaleAmt = qRound64(rt::val(txtSaleAmt->text()));
    d.dblFloorArea = rt::val(txtFloorArea->text());
    d.intOwnerCd = Main::find_Code(CboOwnership->currentText(), QStringLiteral("R"));
    d.intFuel = Main::find_Code(cboFuel->currentText(), QStringLiteral("R"));
    d.strTaxMode = m_assessment.balance ? QStringLiteral("B") : modeLetter();
    return (insert ? mclsTaxSlab.InsertTaxOwnerDetail(d) : mclsTaxSlab.UpdateTaxOwnerDetail(d)) == 1;
}

QStringList frmRoadTax::tellPaidElsewhere(const QList<QList<tax::CollectionLine>> &vehicles,
                                          const QStringList &receipts, const QString &otherOffice,
                                          QStringList &ownVehicles, QString &remark)
{
    const tax::OtherOfficePayment paid = tax::parseOtherOfficePayment(otherOffice);
    const auto day = rt::parseDate(paid.receiptDate);
    const QString dated = day ? rt::formatDate(*day) : paid.receiptDate;
    double elsewhere = 0;
    double here = 0;
    QStringList taxed;
    QStringList fees;
    QStringList own;
    ownVehicles.clear();
    // The ledger names, vehicle by vehicle, the other office's receipt where
    // the vehicle's tax stands and then this counter's own where its fees do.
    qsizetype next = 0;
    for (const QList<tax::CollectionLine> &lines : vehicles) {
        bool paysTax = false;
        bool paysFees = false;
        for (const tax::CollectionLine &line : lines) {
            const double total = tax::lineTotal(line);
            if (total <= 0)
                continue;
            if (line.purCd == roadtax::kServiceFee || line.purCd == roadtax::kSpecialFee) {
                here += total;
                paysFees = true;
                const QString name = line.purCd == roadtax::kServiceFee ? QStringLiteral("Service Fee")
                                                                        : QStringLiteral("Special Fee");
                if (!fees.contains(name))
                    fees << name;
            } else {
                elsewhere += total;
                paysTax = true;
            }
        }
        if (paysTax) {
            taxed << lines.first().regNo.trimmed();
            ++next;
        }
        if (paysFees && next < receipts.size()) {
            own << receipts[next++];
            ownVehicles << lines.first().regNo.trimmed();
        }
    }
    QString text = QStringLiteral("Tax of Rs.") + TaxScreenParts::amountText(elsewhere) +
                   QStringLiteral("/- for Registration No ") + taxed.join(QStringLiteral(", ")) +
                   QStringLiteral(" is stored as paid at ") + paid.office + QStringLiteral(" (Receipt No ") +
                   paid.receiptNo + QStringLiteral(" dated ") + dated + QStringLiteral(").");
    // What that office's receipt states above the tax stays with it.
    if (paid.amount > elsewhere)
        text += QStringLiteral("\r\nRs.") + TaxScreenParts::amountText(paid.amount - elsewhere) +
                QStringLiteral("/- paid there above the tax is recorded with that office's receipt (Rs.") +
                TaxScreenParts::amountText(paid.amount) +
                QStringLiteral("/-), neither refunded nor set off here.");
    if (!own.isEmpty())
        text += QStringLiteral("\r\n") + fees.join(QStringLiteral(" and ")) + QStringLiteral(" of Rs.") +
                TaxScreenParts::amountText(here) +
                QStringLiteral("/- is received in cash under Receipt No ") + own.join(QStringLiteral(", ")) +
                QStringLiteral(".");
    ui::information(text);
    remark = QStringLiteral("Tax Rs.") + TaxScreenParts::amountText(elsewhere) +
             QStringLiteral("/- paid at ") + paid.office + QStringLiteral(" vide Receipt No ") +
             paid.receiptNo + QStringLiteral(" dated ") + dated;
    return own;
}

void frmRoadTax::printReceipts(const QStringList &receipts, const QStringList &vehicles,
                               const QString &remark)
{
    for (qsizetype k = 0; k < receipts.size(); ++k) {
        const QString &number = receipts[k];
        // No leaves the receipt saved and unprinted.
        if (!Print::paperIsSet(QStringLiteral("Click YES if paper is set for Printing Receipt No ") + number +
                                   QStringLiteral("."),
                               QStringLiteral("Receipt No ") + number +
                                   QStringLiteral(" is saved; it was not printed.")))
            continue;
        // Each receipt's own vehicle decides whether it shows the chassis:
        // a new registration not yet approved has no number to show.
        gblnTaxRcptUnverified = false;
        gstrTaxRcptChasiNo.clear();
        const db::Recordset owner = Main::openRecordset(
            QStringLiteral("SELECT RCPT_NO, CHASI_NO FROM OWNER WHERE REGN_NO = ?"), {vehicles.value(k)});
        if (!owner.eof() && !owner.text(QStringLiteral("RCPT_NO")).trimmed().isEmpty()) {
            const db::Recordset pending =
                mclsRegistration.getPendingTransaction(owner.text(QStringLiteral("RCPT_NO")).trimmed(), 19);
            if (!pending.eof() &&
                pending.text(QStringLiteral("VERIFIED_FLAG")).trimmed() != QLatin1String("Y")) {
                gblnTaxRcptUnverified = true;
                gstrTaxRcptChasiNo = owner.text(QStringLiteral("CHASI_NO")).trimmed();
            }
        }
        if (!PrintPmt::printTaxRcpt(number, remark))
            ui::information(QStringLiteral("Receipt No ") + number +
                            QStringLiteral(" could not be printed."));
    }
}

void frmRoadTax::closingChecks()
{
    bool close = false;
    if (!mclsRegistration.ChkRcptBook(gstrUserId)) {
        ui::information(
            QStringLiteral("Your receipt book is over or not issued by administrator.\r\nPlease first "
                           "issue the receipt book."));
        close = true;
    }
    if (!gblnTaxCounterOpen) {
        ui::information(QStringLiteral("Tax Counter is Closed, You cannot do any more Transactions."));
        close = true;
    }
    if (close) {
        reject();
        return;
    }
    // Emptied for the next vehicle; a vehicle that stays on the screen (its
    // save refused) keeps its number in the boxes, since a save acts only
    // on the vehicle they show.
    if (loadedKey(m_vehicleKeys).isEmpty() && loadedKey(m_receiptKeys).isEmpty()) {
        txtRegNoPrefix->clear();
        txtRegNo->clear();
        txtReceiptNo->clear();
    }
}
