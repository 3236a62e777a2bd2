// The road tax counter: how the amount is paid, in cash, with up to three
// instruments (drafts, cheques, challans) or by another office's receipt.
#include "roadtax/forms/TaxScreenParts.h"
#include "roadtax/forms/frmRoadTax.h"

#include "common/CodedItems.h"
#include "common/Main.h"
#include "common/OtherOfficeReceipt.h"
#include "common/ReceiptNumber.h"
#include "common/forms/KeyFilters.h"
#include "register/vehicle/TaxPaidUpTo.h"

#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using TaxScreenParts::amountText;

namespace {

QLineEdit *field(QWidget *owner, const QString &name, int maxLength, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto *edit = new QLineEdit(owner);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    edit->setAlignment(alignment);
    return edit;
}

QLineEdit *figure(QWidget *owner, const QString &name)
{
    QLineEdit *edit = field(owner, name, 12, Qt::AlignRight);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setText(QStringLiteral("0"));
    return edit;
}

// What the counter takes in cash beside another office's receipt, which
// pays the tax only: "the Service Fee (Rs.50/-)".
QString otherOfficeFeesMessage(double specialFee, double serviceFee)
{
    QStringList fees;
    if (specialFee > 0)
        fees << QStringLiteral("the Special Fee (Rs.") + amountText(specialFee) + QStringLiteral("/-)");
    if (serviceFee > 0)
        fees << QStringLiteral("the Service Fee (Rs.") + amountText(serviceFee) + QStringLiteral("/-)");
    return QStringLiteral("The other office's receipt pays the tax only: ") +
           fees.join(QStringLiteral(" and ")) +
           (fees.size() > 1 ? QStringLiteral(" are") : QStringLiteral(" is")) +
           QStringLiteral(" taken here in CASH.");
}

struct KindCaptions
{
    const char *kind;
    const char *word;
};
// The captions of the totals line name the instrument kind.
constexpr KindCaptions kKindWords[]{{"D", "Draft"}, {"L", "Challan"}, {"Q", "Cheque"}, {"O", "Paid"}};

} // namespace

void frmRoadTax::buildInstruments()
{
    FrameDrafts = new QGroupBox(FrameMain);
    FrameDrafts->setObjectName(QStringLiteral("FrameDrafts"));
    auto *grid = new QGridLayout(FrameDrafts);
    const QStringList headings{QStringLiteral("Number"), QStringLiteral("Dated"), QStringLiteral("Amount"),
                               QStringLiteral("Bank Name"), QStringLiteral("Branch Name")};
    for (int c = 0; c < headings.size(); ++c)
        grid->addWidget(new QLabel(headings[c], FrameDrafts), 0, c + 1);
    for (int i = 0; i < 3; ++i) {
        const QString index = QStringLiteral("(%1)").arg(i);
        // Row 1 must be filled; rows 2 and 3 may stay empty.
        const QString optional = i == 0 ? QStringLiteral(";N") : QStringLiteral(";Y");
        txtDraftNo[i] = field(FrameDrafts, QStringLiteral("txtDraftNo") + index, 10, Qt::AlignRight);
        ui::setTag(txtDraftNo[i], QStringLiteral("Instrument Number;N") + optional);
        txtDraftDate[i] = field(FrameDrafts, QStringLiteral("txtDraftDate") + index, 11);
        ui::setTag(txtDraftDate[i], QStringLiteral("Instrument Dated;D") + optional);
        txtDraftAmt[i] = field(FrameDrafts, QStringLiteral("txtDraftAmt") + index, 6, Qt::AlignRight);
        ui::setTag(txtDraftAmt[i], QStringLiteral("Instrument Amount;N") + optional);
        txtDraftAmt[i]->setText(QStringLiteral("0"));
        Main::markMoneyBox(txtDraftAmt[i]);
        CboBank[i] = new QComboBox(FrameDrafts);
        CboBank[i]->setObjectName(QStringLiteral("CboBank") + index);
        ui::setTag(CboBank[i], QStringLiteral("Bank Name;X") + optional);
        txtBranchName[i] = field(FrameDrafts, QStringLiteral("txtBranchName") + index, 30);
        ui::setTag(txtBranchName[i], QStringLiteral("Instrument Branch Name;S") + optional);
        // Each box shows its number, date or amount whole, however narrow the screen.
        for (QLineEdit *box : {txtDraftNo[i], txtDraftDate[i], txtDraftAmt[i]})
            ui::fitToLength(box);
        ui::fitToLength(txtBranchName[i], 20);
        grid->addWidget(new QLabel(QStringLiteral("%1.").arg(i + 1), FrameDrafts), i + 1, 0);
        int c = 1;
        for (QWidget *w : std::initializer_list<QWidget *>{txtDraftNo[i], txtDraftDate[i], txtDraftAmt[i],
                                                           CboBank[i], txtBranchName[i]})
            grid->addWidget(w, i + 1, c++);
        setKeyFilter(txtDraftNo[i], [](int &key) { Main::keyNumeric(key, false); });
        setKeyFilter(txtDraftAmt[i], [](int &key) { Main::keyNumeric(key, true); });
        setKeyFilter(txtBranchName[i], [](int &key) { Main::keyText(key); });
        setValidateHandler(txtDraftDate[i], [this, i] { return txtDraftDate_Validate(i); });
        // An emptied amount counts as 0, so the total always follows the rows.
        setValidateHandler(txtDraftAmt[i], [this] {
            setTotalDraftAmt(rt::val(txtDraftAmt[0]->text()) + rt::val(txtDraftAmt[1]->text()) +
                             rt::val(txtDraftAmt[2]->text()));
            return true;
        });
    }
    FrameMain->layout()->addWidget(FrameDrafts);

    auto *totals = new QHBoxLayout;
    lblDraftTotal = new QLabel(QStringLiteral("Total Draft Amount:"), FrameMain);
    lblDraftUtilize = new QLabel(QStringLiteral("Utilize Draft Amount:"), FrameMain);
    lblDraftRemaining = new QLabel(QStringLiteral("Remaining Draft Amount:"), FrameMain);
    txtTotalDraftAmt = figure(FrameMain, QStringLiteral("txtTotalDraftAmt"));
    txtDraftUtilizeAmt = figure(FrameMain, QStringLiteral("txtDraftUtilizeAmt"));
    txtDraftRemainingAmt = figure(FrameMain, QStringLiteral("txtDraftRemainingAmt"));
    txtPrvUtilizeAmt = figure(FrameMain, QStringLiteral("txtPrvUtilizeAmt"));
    txtPrvUtilizeAmt->setVisible(false);
    totals->addWidget(lblDraftTotal);
    totals->addWidget(txtTotalDraftAmt);
    totals->addWidget(lblDraftUtilize);
    totals->addWidget(txtDraftUtilizeAmt);
    totals->addWidget(lblDraftRemaining);
    totals->addWidget(txtDraftRemainingAmt);
    totals->addWidget(txtPrvUtilizeAmt);
    static_cast<QVBoxLayout *>(FrameMain->layout())->addLayout(totals);
    // Only the net total and the instruments' total are watched.
    on(txtTotalDraftAmt, &QLineEdit::textChanged, [this] { paymentBalance(); });
    on(txtNetTotal, &QLineEdit::textChanged, [this] { paymentBalance(); });
}

void frmRoadTax::buildOtherOffice()
{
    FrameOtherOffice = new QGroupBox(FrameMain);
    FrameOtherOffice->setObjectName(QStringLiteral("FrameOtherOffice"));
    auto *row = new QHBoxLayout(FrameOtherOffice);
    txtOffName = field(FrameOtherOffice, QStringLiteral("txtOffName"), 35);
    // Its receipt's tax stands here under the number's key, which the ledger's columns hold whole.
    txtOffRcptNo =
        field(FrameOtherOffice, QStringLiteral("txtOffRcptNo"), OtherOfficeReceipt::longestNumber());
    txtOffRcptDt = field(FrameOtherOffice, QStringLiteral("txtOffRcptDt"), 11, Qt::AlignCenter);
    // Empty until the amount paid there is typed: a "0" standing in the box
    // would take the digits typed after it.
    txtOffRcptAmt = field(FrameOtherOffice, QStringLiteral("txtOffRcptAmt"), 6, Qt::AlignRight);
    Main::markMoneyBox(txtOffRcptAmt);
    const std::pair<const char *, QLineEdit *> boxes[]{{"Office Name:", txtOffName},
                                                       {"Rcpt.No:", txtOffRcptNo},
                                                       {"Dated:", txtOffRcptDt},
                                                       {"Amount:", txtOffRcptAmt}};
    for (const auto &[caption, edit] : boxes) {
        row->addWidget(new QLabel(QLatin1String(caption), FrameOtherOffice));
        row->addWidget(edit);
    }
    FrameMain->layout()->addWidget(FrameOtherOffice);
    // The office's name goes into a ">?<" record: its separator is kept out.
    // Its receipt number takes what every receipt number takes, typed as
    // that office gave it, whatever it ends in.
    setKeyFilter(txtOffName, [](int &key) { Main::keyText(key); });
    ui::setTag(txtOffRcptNo, ReceiptNumber::tag(QStringLiteral("Other Office Receipt No"), true));
    setKeyFilter(txtOffRcptAmt, [](int &key) { Main::keyNumeric(key, true); });
    setValidateHandler(txtOffRcptAmt, [this] {
        if (!txtOffRcptAmt->text().isEmpty())
            setTotalDraftAmt(rt::val(txtOffRcptAmt->text()));
        return true;
    });
    setValidateHandler(txtOffRcptDt, [this] { return txtOffRcptDt_Validate(); });
}

QDate frmRoadTax::paymentDate() const
{
    const QDate today = Main::serverDate();
    if (paymentKind() != QLatin1String("O"))
        return today;
    const auto dated = rt::parseDate(txtOffRcptDt->text().trimmed());
    return dated && *dated <= today ? *dated : today;
}

void frmRoadTax::assessByPaymentDate()
{
    if (mblnBalanceLoaded && m_balanceDay != paymentDate())
        loadBalance();
    else if (m_request && m_request->payment != paymentDate())
        cboTaxMode_Click();
}

bool frmRoadTax::txtOffRcptDt_Validate()
{
    if (!Main::chkDate(txtOffRcptDt))
        return false;
    tax::OtherOfficePayment typed;
    typed.receiptNo = txtOffRcptNo->text();
    typed.receiptDate = txtOffRcptDt->text();
    if (const QString refusal = otherOfficeDateRefusal(typed); !refusal.isEmpty()) {
        ui::information(refusal);
        return false;
    }
    // The tax is judged by the day it was paid there: its penalty is that
    // day's, never the penalty of the day it is recorded here.
    assessByPaymentDate();
    return otherOfficeAdvanceAgreed();
}

QStringList frmRoadTax::collectionVehicles() const
{
    QStringList vehicles;
    for (const Waiting &entry : m_pending)
        if (!entry.lines.isEmpty())
            vehicles << entry.lines.first().regNo;
    if (!mstrRegnNo.trimmed().isEmpty())
        vehicles << mstrRegnNo.trimmed();
    return vehicles;
}

QString frmRoadTax::otherOfficeDateRefusal(const tax::OtherOfficePayment &payment) const
{
    if (const QString refusal = tax::otherOfficeDateRefusal(payment, Main::serverDate()); !refusal.isEmpty())
        return refusal;
    for (const QString &regNo : collectionVehicles())
        if (const QString refusal =
                tax::otherOfficeBeforeVehicleRefusal(payment, regNo, TaxPaidUpTo::boughtOrRegistered(regNo));
            !refusal.isEmpty())
            return refusal;
    return {};
}

bool frmRoadTax::otherOfficeAdvanceAgreed()
{
    if (paymentKind() != QLatin1String("O") || (!m_request && !mblnBalanceLoaded))
        return true;
    const auto dated = rt::parseDate(txtOffRcptDt->text().trimmed());
    // A period's first day, or an open balance's (the days freed by an
    // exemption's clearance, an order's days): paid long before it is asked.
    const QDate first = m_assessment.from;
    // Paid in advance by as many days as the look-up takes advance tax
    // without asking.
    constexpr int kDaysAhead = 60;
    if (!dated || !first.isValid() || rt::daysBetween(*dated, first.addDays(-1)) <= kDaysAhead ||
        m_advanceAgreed == std::pair{*dated, first})
        return true;
    if (!ui::askYesNo(QStringLiteral("Other Office Receipt No ") + txtOffRcptNo->text().trimmed() +
                          QStringLiteral(" is dated ") + rt::formatDate(*dated) + QStringLiteral(", ") +
                          QString::number(rt::daysBetween(*dated, first)) + QStringLiteral(" days before ") +
                          rt::formatDate(first) +
                          QStringLiteral(", the first day of the tax it is to pay for Vehicle ") +
                          mstrRegnNo.trimmed() + QStringLiteral(".") + QLatin1Char('\n') +
                          QStringLiteral("Are you sure it paid that tax in advance?"),
                      false))
        return false;
    m_advanceAgreed = {*dated, first};
    return true;
}

QString frmRoadTax::paymentKind() const
{
    return CboDraftCash->currentText().left(1);
}

void frmRoadTax::setTotalDraftAmt(double total)
{
    txtTotalDraftAmt->setText(amountText(total));
}

void frmRoadTax::CboDraftCash_Click()
{
    const QString kind = paymentKind();
    const bool cash = kind == QLatin1String("C");
    QWidget *const totals[]{lblDraftTotal,      txtTotalDraftAmt,  lblDraftUtilize,
                            txtDraftUtilizeAmt, lblDraftRemaining, txtDraftRemainingAmt};
    if (cash) {
        FrameDrafts->setVisible(false);
        FrameOtherOffice->setVisible(false);
        setTotalDraftAmt(0);
        paymentBalance();
        lblCash->setVisible(false);
        txtCashAmt->setVisible(false);
        for (QWidget *w : totals)
            w->setVisible(false);
        assessByPaymentDate();
        return;
    }
    for (const KindCaptions &k : kKindWords)
        if (kind == QLatin1String(k.kind)) {
            const QString word = QLatin1String(k.word);
            lblDraftTotal->setText(QStringLiteral("Total ") + word + QStringLiteral(" Amount:"));
            lblDraftUtilize->setText(QStringLiteral("Utilize ") + word + QStringLiteral(" Amount:"));
            lblDraftRemaining->setText(QStringLiteral("Remaining ") + word + QStringLiteral(" Amount:"));
        }
    const bool otherOffice = kind == QLatin1String("O");
    FrameDrafts->setVisible(!otherOffice);
    FrameOtherOffice->setVisible(otherOffice);
    setTotalDraftAmt(otherOffice ? rt::val(txtOffRcptAmt->text())
                                 : rt::val(txtDraftAmt[0]->text()) + rt::val(txtDraftAmt[1]->text()) +
                                       rt::val(txtDraftAmt[2]->text()));
    paymentBalance();
    for (QWidget *w : totals)
        w->setVisible(true);
    // Paid at another office on the day its receipt bears, or here today.
    assessByPaymentDate();
}

bool frmRoadTax::txtDraftDate_Validate(int row)
{
    QLineEdit *date = txtDraftDate[size_t(row)];
    if (date->text().trimmed().isEmpty())
        return true;
    if (!Main::chkDate(date))
        return false;
    const auto dated = rt::parseDate(date->text());
    if (dated && roadtax::instrumentAgeMonths(*dated, QDate::currentDate()) > roadtax::kInstrumentMonths) {
        ui::information(QStringLiteral("Draft cannot be less than six months old"));
        return false;
    }
    return true;
}

void frmRoadTax::paymentBalance()
{
    const QString kind = paymentKind();
    // Paid at another office, the fees on screen are taken here in cash.
    const double fees = rt::val(txtSpecialFee->text()) + rt::val(txtServiceFee->text());
    const roadtax::PaymentFigures figures =
        roadtax::paymentBalance(kind, rt::val(txtNetTotal->text()), rt::val(txtTotalDraftAmt->text()),
                                rt::val(txtPrvUtilizeAmt->text()), fees);
    txtDraftUtilizeAmt->setText(amountText(figures.utilised));
    txtDraftRemainingAmt->setText(amountText(figures.remaining));
    txtCashAmt->setText(amountText(figures.cash));
    if (kind == QLatin1String("C"))
        return;
    const bool due = figures.cash != 0;
    lblCash->setVisible(due);
    txtCashAmt->setVisible(due);
    // Until an instrument's amount is entered nothing is insufficient yet:
    // choosing the kind, or a vehicle looked up before its draft is typed,
    // must not send the cashier to take the amount in cash.
    const double total = rt::val(txtTotalDraftAmt->text());
    if (total <= 0)
        return;
    if (kind == QLatin1String("O")) {
        // With no vehicle on the screen (cleared, or not yet looked up) no
        // tax is due: nothing is recorded, so nothing is told.
        if (!mblnVehicleFound && rt::val(txtPrvUtilizeAmt->text()) <= 0)
            return;
        // Another office's amount below the tax: the save refuses it, and
        // says so in the same words; told here as a warning, a click on Save
        // that left the amount stops at it. Its receipt pays the tax only:
        // the fees are taken here in cash, and an amount above the tax is
        // told, and kept with that office's receipt as it states it.
        if (figures.shortfall > 0) {
            ui::exclamation(tax::otherOfficeShortMessage(total, total + figures.shortfall));
            return;
        }
        QStringList told;
        if (figures.remaining > 0)
            told << tax::otherOfficeAboveMessage(total, total - figures.remaining);
        if (figures.cash > 0)
            told << otherOfficeFeesMessage(rt::val(txtSpecialFee->text()), rt::val(txtServiceFee->text()));
        if (!told.isEmpty())
            ui::information(told.join(QStringLiteral("\r\n")));
        return;
    }
    if (due)
        ui::information(CboDraftCash->currentText().mid(13).trimmed() +
                        QStringLiteral(" Amount is not sufficient, rest amount (") + txtCashAmt->text() +
                        QStringLiteral("/-) user has to pay in CASH."));
}

void frmRoadTax::clearInstruments()
{
    for (size_t i = 0; i < 3; ++i) {
        txtDraftNo[i]->clear();
        txtDraftDate[i]->clear();
        txtBranchName[i]->clear();
        txtDraftAmt[i]->setText(QStringLiteral("0"));
        CboBank[i]->setCurrentIndex(-1);
    }
    setTotalDraftAmt(0);
}

void frmRoadTax::clearOtherOffice()
{
    for (QLineEdit *edit : {txtOffName, txtOffRcptNo, txtOffRcptDt, txtOffRcptAmt})
        edit->clear();
    setTotalDraftAmt(0);
}

void frmRoadTax::resetPayment()
{
    // The saved vehicle's assessment is done with: no kind chosen now
    // assesses it again.
    m_request.reset();
    m_advanceAgreed = {};
    lockInstruments(false);
    txtPrvUtilizeAmt->setText(QStringLiteral("0"));
    // Cash first: emptying the instruments of a saved collection is no entry
    // of a payment, and must not tell the cashier to take the saved vehicle's
    // amount in cash.
    if (CboDraftCash->currentIndex() != 0)
        CboDraftCash->setCurrentIndex(0);
    else
        CboDraftCash_Click();
    clearInstruments();
    clearOtherOffice();
}

void frmRoadTax::forgetPayment(bool instrumentsToo)
{
    if (!m_pending.isEmpty())
        return;
    // No kind left (the typed choice went with what the cashier agreed to
    // lose) is cash again too.
    if (instrumentsToo || paymentKind() == QLatin1String("O") || CboDraftCash->currentIndex() < 0)
        resetPayment();
}

bool frmRoadTax::gatherInstruments(QStringList &drafts)
{
    drafts.clear();
    const QString kind = paymentKind();
    if (kind == QLatin1String("C") || kind == QLatin1String("O"))
        return true;
    for (size_t i = 0; i < 3; ++i) {
        if (txtDraftAmt[i]->text().trimmed().isEmpty() || rt::val(txtDraftAmt[i]->text()) <= 0)
            continue;
        const QString number = txtDraftNo[i]->text().trimmed();
        // The bank's code is what stands after the colon, whatever its length.
        const QString bank = CboBank[i]->currentIndex() < 0
                                 ? QString()
                                 : Main::strFind_Code(CboBank[i]->currentText(), QStringLiteral("R"));
        if (!bank.isEmpty() && !number.isEmpty() && mclsPermit.chkDraftNo(bank, number)) {
            ui::information(QStringLiteral("Duplicate Draft (No-") + number +
                            QStringLiteral(") Found!!! Draft is already used"));
            return false;
        }
        if (txtBranchName[i]->text().trimmed().isEmpty() || txtDraftDate[i]->text().trimmed().isEmpty() ||
            number.isEmpty() || bank.isEmpty()) {
            // Instruments restored for waiting vehicles are locked: an
            // incomplete row there is passed over.
            if (!FrameDrafts->isEnabledTo(FrameMain))
                continue;
            ui::information(
                QStringLiteral("Some Draft Details Entries Left Blank...First Fill Those Entries..!!!"));
            return false;
        }
        tax::DraftItem item;
        item.kind = kind;
        item.number = number;
        item.dated = txtDraftDate[i]->text().trimmed();
        item.amount = rt::val(txtDraftAmt[i]->text());
        item.bankCode = bank;
        item.branch = txtBranchName[i]->text().trimmed();
        drafts << tax::formatDraftItem(item);
    }
    return true;
}

bool frmRoadTax::gatherOtherOffice(QString &record, QString &question, QString &refusedOnNo)
{
    record.clear();
    question.clear();
    refusedOnNo.clear();
    if (paymentKind() != QLatin1String("O") || !FrameOtherOffice->isEnabledTo(FrameMain))
        return true;
    tax::OtherOfficePayment payment;
    payment.office = txtOffName->text().trimmed();
    payment.receiptNo = txtOffRcptNo->text().trimmed();
    payment.receiptDate = txtOffRcptDt->text().trimmed();
    payment.amount = rt::val(txtOffRcptAmt->text());
    if (payment.office.isEmpty() || payment.receiptNo.isEmpty() || payment.receiptDate.isEmpty() ||
        payment.amount <= 0) {
        ui::information(
            QStringLiteral("Some Other Office Details Entries Left Blank...First Fill Those Entries..!!!"));
        return false;
    }
    if (const QString refusal = otherOfficeDateRefusal(payment); !refusal.isEmpty()) {
        ui::information(refusal);
        return false;
    }
    // A number the writer refuses is told here, before any question; what
    // was typed stays to be corrected.
    if (const QString refusal =
            ReceiptNumber::refusal(payment.receiptNo, QStringLiteral("Other Office Receipt No"));
        !refusal.isEmpty()) {
        ui::information(refusal);
        return false;
    }
    // Its fees recorded here for a vehicle whose tax it does not pay: one
    // receipt of an office pays one vehicle.
    const QStringList vehicles = collectionVehicles();
    if (const QString refusal = OtherOfficeReceipt::otherSideRefusal(payment.receiptNo, payment.office,
                                                                     vehicles, OtherOfficeReceipt::Side::Tax);
        !refusal.isEmpty()) {
        ui::information(refusal);
        return false;
    }
    // The number recorded here already (as people mean it): the same
    // office's receipt again is refused; another office's is recorded beside
    // it only when the cashier, shown what is recorded, says so (the save
    // asks it, once nothing else refuses the collection).
    const QList<OtherOfficeReceipt::Recorded> held = OtherOfficeReceipt::allByNumber(payment.receiptNo);
    QStringList shown;
    for (const OtherOfficeReceipt::Recorded &r : held)
        shown << r.key;
    if (const QString used =
            OtherOfficeReceipt::recordingRefusal(payment.receiptNo, payment.office, held, shown, vehicles);
        !used.isEmpty()) {
        ui::information(used);
        return false;
    }
    if (!held.isEmpty()) {
        question = OtherOfficeReceipt::anotherOfficeQuestion(payment.receiptNo, payment.office, held);
        refusedOnNo = OtherOfficeReceipt::usedRefusal(held, vehicles);
        payment.answered = shown;
    }
    record = tax::formatOtherOfficePayment(payment);
    return true;
}
