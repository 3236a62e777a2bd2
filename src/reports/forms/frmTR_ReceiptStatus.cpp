#include "reports/forms/frmTR_ReceiptStatus.h"

#include "register/vehicle/TaxPaidUpTo.h"

#include "common/Main.h"
#include "common/OtherOfficeReceipt.h"
#include "common/ReceiptNumber.h"
#include "common/forms/FieldChecks.h"
#include "common/forms/KeyFilters.h"
#include "common/forms/ScreenUtilities.h"
#include "common/globals.h"
#include "fees/forms/frmADM_DisposeReceipt.h"
#include "permits/clsPermit.h"
#include "register/fees/clsRegistrationFees.h"
#include "register/queue/ApprovalQueue.h"
#include "reports/ReceiptStatusReads.h"
#include "taxengine/ClsTaxSlab.h"
#include "users/clsCheckUser.h"

#include "platform/runtime/Dates.h"
#include "platform/ui/BusyGuard.h"
#include "platform/ui/ColumnFit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
// Purposes whose data entry and approval the status follows.
const QList<int> kEntryPurposes{0, 1, 11, 19, 20, 29, 39, 49, 50, 51, 54, 55, 74};
// An approved line of these purposes leads to a smart card.
const QList<int> kCardPurposes{19, 20, 29, 39, 49, 50, 51, 54, 55, 74};

enum Column { SlNo, Transaction, Fees, Fine, Status };
// The instruments' column that wraps: a bank's full name can be long.
constexpr int kBankName = 2;

const QString kOrange = QStringLiteral("color: #FF8000");

// A total as the counter staff know it: a blank (or the minus sign), no
// thousands separators and only the decimals it needs.
QString totalText(double value)
{
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) +
           QString::number(std::fabs(value), 'g', 15);
}

QString dateOrText(const db::Field &field)
{
    const QDate day = field.toDate();
    return day.isValid() ? rt::formatDate(day) : field.toString();
}

bool hasText(const db::Field &field)
{
    return !field.isNull() && !field.toString().isEmpty();
}

QTreeWidget *listView(QWidget *parent, const char *name, const QStringList &columns)
{
    auto *list = new QTreeWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setHeaderLabels(columns);
    list->setRootIsDecorated(false);
    return list;
}

// "- Cancelled by OFFICER on 15-Jun-2024, Reason: WRONG VEHICLE", each part
// only where the cancellation recorded it.
QString cancelledText(const db::Recordset &line)
{
    QString text = QStringLiteral("- Cancelled");
    if (hasText(line.field(QStringLiteral("CANCEL_CD"))))
        text += QStringLiteral(" by ") + line.text(QStringLiteral("CANCEL_CD")).trimmed();
    if (hasText(line.field(QStringLiteral("CANCEL_DT"))))
        text += QStringLiteral(" on ") + dateOrText(line.field(QStringLiteral("CANCEL_DT")));
    if (hasText(line.field(QStringLiteral("REASON"))))
        text += QStringLiteral(", Reason: ") + line.text(QStringLiteral("REASON")).trimmed();
    return text;
}

// "- Moved from KA01TX4201 to KA01TX4202 by CASH1 on 16-Jun-2024, Reason:
// WRONG VEHICLE", each part only where the correction recorded it; the
// vehicle the reason names again is left out of it.
QString movedText(const db::Recordset &move)
{
    const QString to = move.text(QStringLiteral("MOVED_TO")).trimmed();
    QString text = QStringLiteral("- Moved from ") + move.text(QStringLiteral("R_REG_NO")).trimmed() +
                   QStringLiteral(" to ") + to;
    if (hasText(move.field(QStringLiteral("CANCEL_CD"))))
        text += QStringLiteral(" by ") + move.text(QStringLiteral("CANCEL_CD")).trimmed();
    if (hasText(move.field(QStringLiteral("CANCEL_DT"))))
        text += QStringLiteral(" on ") + dateOrText(move.field(QStringLiteral("CANCEL_DT")));
    QString reason = move.text(QStringLiteral("REASON")).trimmed();
    const QString named = QStringLiteral(" (Reg.No Change ") + to + QLatin1Char(')');
    if (reason.endsWith(named))
        reason.chop(named.size());
    if (!reason.trimmed().isEmpty())
        text += QStringLiteral(", Reason: ") + reason.trimmed();
    return text;
}

QString rejectedText(const ReceiptStatusReads::Decision &decision)
{
    QString text = QStringLiteral("- Rejected / Disposed Off");
    if (hasText(decision.by))
        text += QStringLiteral(" by ") + decision.by.toString();
    if (hasText(decision.on))
        text += QStringLiteral(" on ") + dateOrText(decision.on);
    return text;
}
} // namespace

struct frmTR_ReceiptStatus::FeeLine
{
    QTreeWidgetItem *item = nullptr;
    QString recpNo;
    int purCd = 0;
    QString flag;
    bool flagNull = true;
};

frmTR_ReceiptStatus::frmTR_ReceiptStatus(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmTR_ReceiptStatus"));
    setWindowTitle(QStringLiteral("Receipt Status"));
    resize(792, 499);
    auto *layout = new QVBoxLayout(this);
    auto *numberRow = new QHBoxLayout;
    lblVehRcp = new QLabel(QStringLiteral("Enter Receipt No/Challan No:"), this);
    lblVehRcp->setObjectName(QStringLiteral("lblVehRcp"));
    lblVehRcp->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblVehRcp->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    txtRcptNo = new QLineEdit(this);
    txtRcptNo->setObjectName(QStringLiteral("txtRcptNo"));
    // Another office's receipt is typed as that office gave it ("MYS/55"),
    // or by the key it is recorded under here ("MYS/55/OB"), of any length
    // the program gives, with any sign an earlier program kept in it.
    txtRcptNo->setMaxLength(std::max(17, OtherOfficeReceipt::longestKey()));
    ui::setTag(txtRcptNo, ReceiptNumber::lookUpTag(QStringLiteral("Receipt/Registration No")));
    setKeyFilter(txtRcptNo, [](int &key) { Main::keyStoredReceipt(key); });
    numberRow->addWidget(lblVehRcp);
    numberRow->addWidget(txtRcptNo);
    layout->addLayout(numberRow);
    lblRegnNo = new QLabel(this);
    lblRegnNo->setObjectName(QStringLiteral("lblRegnNo"));
    lblRegnNo->setStyleSheet(kOrange);
    lblRegnNo->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    // A long header (a receipt paid elsewhere, or cancelled) wraps within
    // the screen rather than widening it.
    lblRegnNo->setWordWrap(true);
    layout->addWidget(lblRegnNo);
    lstRcptStatus = listView(this, "lstRcptStatus",
                             {QStringLiteral("Sl. No"), QStringLiteral("Transaction"), QStringLiteral("FEES"),
                              QStringLiteral("FINE"), QStringLiteral("STATUS")});
    layout->addWidget(lstRcptStatus, 3);
    lstChallanStatus =
        listView(this, "lstChallanStatus",
                 {QStringLiteral("Sl. No."), QStringLiteral("Challan No."), QStringLiteral("Bank Name"),
                  QStringLiteral("Branch Name"), QStringLiteral("Amount"), QStringLiteral("STATUS")});
    layout->addWidget(lstChallanStatus, 1);
    lblSmartCard = new QLabel(this);
    lblSmartCard->setObjectName(QStringLiteral("lblSmartCard"));
    lblSmartCard->setStyleSheet(kOrange);
    lblSmartCard->setFont(QFont(QStringLiteral("MS Sans Serif"), 12, QFont::Bold));
    lblSmartCard->setMinimumHeight(60);
    lblSmartCard->setWordWrap(true);
    layout->addWidget(lblSmartCard);
    auto *buttons = new QHBoxLayout;
    const QFont buttonFont(QStringLiteral("Arial"), 9, QFont::Bold);
    cmdReject = new QPushButton(QStringLiteral("Dispose / Reject Transactions"), this);
    cmdReject->setObjectName(QStringLiteral("cmdReject"));
    cmdReject->setFont(buttonFont);
    cmdReject->setVisible(false);
    cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setFont(buttonFont);
    ui::setCausesValidation(cmdExit, false);
    setCancelButton(cmdExit);
    buttons->addStretch();
    buttons->addWidget(cmdReject);
    buttons->addWidget(cmdExit);
    layout->addLayout(buttons);

    // The transactions disposed of are those of the receipt the box names.
    // The screen holds nothing typed: leaving the box reads the receipt's
    // status again, as it stands now, also for the receipt shown.
    const int receipt = Main::addKeyBox(this, txtRcptNo, QStringLiteral("receipt"));
    setValidateHandler(txtRcptNo, [this, receipt] {
        if (txtRcptNo->text().isEmpty()) {
            keyCleared(receipt);
            ui::information(QStringLiteral("Receipt number cannot be blank"));
            return false;
        }
        showReceipt();
        keyLoaded(receipt);
        return true;
    });
    onClick(cmdReject, [this] { rejectClicked(); });
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
    Main::placeForm(this, false, true);
}

frmTR_ReceiptStatus::~frmTR_ReceiptStatus() = default;

void frmTR_ReceiptStatus::setDisposeMode()
{
    setWindowTitle(QStringLiteral("DISPOSE/REJECT RECEIPT"));
    cmdReject->setVisible(true);
}

void frmTR_ReceiptStatus::keyPress(int &keyAscii)
{
    Main::validateKey(keyAscii);
}

frmADM_DisposeReceipt *frmTR_ReceiptStatus::disposeForm()
{
    if (!m_dispose)
        m_dispose = new frmADM_DisposeReceipt(this);
    return m_dispose;
}

QString frmTR_ReceiptStatus::transactionText(const QString &desc, int purCd, const db::Recordset &line)
{
    if (purCd != 58 && purCd != 59)
        return desc;
    // The tax period of the line itself: a receipt may carry both taxes, and
    // two lines of one (an open balance and the year's tax).
    const db::Field from = line.field(QStringLiteral("TAX_FROM"));
    if (from.isNull())
        return desc;
    // A one-time or life-time tax shows the end of its term, not the thirty
    // days it is stored with.
    const QString upto = line.field(QStringLiteral("TERM_END")).toDate() == TaxPaidUpTo::lifeTime()
                             ? QStringLiteral("Life Time")
                             : dateOrText(line.field(QStringLiteral("TERM_END")));
    return desc + QStringLiteral(" (") + dateOrText(from) + QStringLiteral(" To ") + upto +
           QStringLiteral(")");
}

void frmTR_ReceiptStatus::appendSmartCard(const QString &text)
{
    QString label = lblSmartCard->text();
    if (!label.isEmpty())
        label += QStringLiteral("\r\n");
    lblSmartCard->setText(label + text);
}

void frmTR_ReceiptStatus::showReceipt()
{
    showReceiptStatus();
    showChallans();
}

void frmTR_ReceiptStatus::showReceiptStatus()
{
    const ui::BusyGuard busy(this);
    // Tax paid at another office is read under its key here, unless the
    // number is a receipt of this office (held or cancelled); the other
    // offices' receipts of the number as people mean it, held or cancelled,
    // each under a key of its own, are named below.
    QString number = txtRcptNo->text();
    db::Recordset lines = objCheck.checkAllFee(number);
    db::Recordset cancelled = objCheck.checkAllCancelled(number);
    QList<OtherOfficeReceipt::Recorded> others;
    for (const OtherOfficeReceipt::Recorded &r : OtherOfficeReceipt::everyByNumber(number))
        if (!r.isOwnNumber() && r.key != number.trimmed())
            others << r;
    if (lines.eof() && cancelled.eof() && !others.isEmpty()) {
        // The payment in force is shown (the first of them where several
        // are), the cancelled ones named beside it; with none in force, the
        // first cancelled one.
        const auto inForce = std::find_if(others.cbegin(), others.cend(),
                                          [](const OtherOfficeReceipt::Recorded &r) { return !r.cancelled; });
        number = others.takeAt(inForce == others.cend() ? 0 : inForce - others.cbegin()).key;
        lines = objCheck.checkAllFee(number);
        cancelled = objCheck.checkAllCancelled(number);
    }
    const OtherOfficeReceipt::Recorded elsewhere = OtherOfficeReceipt::byKey(number, true);
    m_regnNo.clear();
    m_newRegnFitness = false;
    lblRegnNo->clear();
    lblSmartCard->clear();
    lstRcptStatus->clear();
    frmADM_DisposeReceipt *dispose = disposeForm();
    dispose->txtRcptNo->setText(txtRcptNo->text());
    dispose->lblRegnNo->clear();
    dispose->lstRcptReject->clear();
    dispose->lstRcptNotReject->clear();

    // The receipt's cancelled lines stand below its lines, each saying when,
    // by whom and why it was cancelled.
    if (lines.eof() && cancelled.eof()) {
        showOtherOfficeFees(txtRcptNo->text(), false);
        return;
    }
    const db::Recordset &first = lines.eof() ? cancelled : lines;
    m_regnNo = first.text(QStringLiteral("REGN_NO"));
    QString header = QStringLiteral("Registration No: ") + m_regnNo;
    // Another office's payment was recorded here on the day of its lines;
    // that office's receipt bears its own date.
    const bool paidElsewhere = number == elsewhere.key && !elsewhere.office.isEmpty();
    if (hasText(first.field(QStringLiteral("RECP_DT"))))
        header +=
            (paidElsewhere ? QStringLiteral("       Recorded on:") : QStringLiteral("       Receipt Date:")) +
            dateOrText(first.field(QStringLiteral("RECP_DT")));
    if (hasText(first.field(QStringLiteral("DEAL_CD"))))
        header += QStringLiteral("       Cashier: ") + first.text(QStringLiteral("DEAL_CD"));
    if (paidElsewhere) {
        header += QStringLiteral("       Paid at: ") + elsewhere.office;
        const db::Recordset paidOn =
            gCnn.query(QStringLiteral("SELECT OFF_RCPT_DT FROM OTH_OFF_PAYMENT WHERE RECP_NO = ? UNION ALL "
                                      "SELECT OFF_RCPT_DT FROM OTH_OFF_PAYMENT_CANCEL WHERE RECP_NO = ?"),
                       {number, number});
        if (!paidOn.eof() && hasText(paidOn.field(QStringLiteral("OFF_RCPT_DT"))))
            header += QStringLiteral(" on ") + dateOrText(paidOn.field(QStringLiteral("OFF_RCPT_DT")));
    }
    if (lines.eof())
        header += QStringLiteral("       Receipt Cancelled");
    // Another receipt of the number typed, recorded for another office.
    for (const OtherOfficeReceipt::Recorded &other : std::as_const(others))
        header += QStringLiteral("\nReceipt No ") + other.officeRcptNo +
                  (other.office.isEmpty() ? QStringLiteral(" of another office")
                                          : QStringLiteral(" of ") + other.office) +
                  QStringLiteral(" is recorded here as ") + other.key +
                  (other.cancelled ? QStringLiteral(" (cancelled)") : QString()) + QStringLiteral(": type ") +
                  other.key + QStringLiteral(" to see it.");
    lblRegnNo->setText(header);
    dispose->lblRegnNo->setText(header);

    // What is shown beside the lines is read once for the whole receipt: the
    // purposes' descriptions, the queue's rows of the receipt, who entered
    // each entered line (a fitness line of the older code as itself).
    QList<int> purposes;
    QList<int> entered;
    for (lines.moveFirst(); !lines.eof(); lines.moveNext()) {
        const int purCd = lines.field(QStringLiteral("PUR_CD")).toInt();
        if (!purposes.contains(purCd))
            purposes << purCd;
        const db::Field flag = lines.field(QStringLiteral("FLAG"));
        if (kEntryPurposes.contains(purCd) && !flag.isNull() && flag.toString().size() == 1 &&
            !entered.contains(purCd))
            entered << purCd;
    }
    for (; !cancelled.eof(); cancelled.moveNext()) {
        const int purCd = cancelled.field(QStringLiteral("PUR_CD")).toInt();
        if (!purposes.contains(purCd))
            purposes << purCd;
    }
    const ReceiptStatusReads reads(number, purposes);
    clsCheckUser checkUser;
    const QHash<int, QString> enteredBy =
        entered.isEmpty() ? QHash<int, QString>() : checkUser.getDealCdsForTransactions(number, entered);

    // A numbered row of a line, its fees and fine added to the totals given.
    const auto addLine = [&](const db::Recordset &row, int serial, int purCd, double &fees, double &fines,
                             const QString &status) {
        const db::Field fee = row.field(QStringLiteral("FEES"));
        const db::Field fine = row.field(QStringLiteral("FINE"));
        if (hasText(fee))
            fees += fee.toDouble();
        if (hasText(fine))
            fines += fine.toDouble();
        return new QTreeWidgetItem(lstRcptStatus, {QString::number(serial) + QStringLiteral("."),
                                                   transactionText(reads.description(purCd), purCd, row),
                                                   fee.toString(), fine.toString(), status});
    };

    // First pass: one numbered row per fee line, and the totals.
    bool newRegn = false;
    bool fitnessFee = false;
    double feesTotal = 0;
    double fineTotal = 0;
    std::vector<FeeLine> feeLines;
    lines.moveFirst();
    for (int serial = 1; !lines.eof(); lines.moveNext(), ++serial) {
        FeeLine line;
        line.recpNo = lines.text(QStringLiteral("RECP_NO"));
        line.purCd = lines.field(QStringLiteral("PUR_CD")).toInt();
        const db::Field flag = lines.field(QStringLiteral("FLAG"));
        line.flagNull = flag.isNull();
        line.flag = flag.toString();
        newRegn = newRegn || line.purCd == 19;
        fitnessFee = fitnessFee || line.purCd == 11 || line.purCd == 0;
        line.item = addLine(lines, serial, line.purCd, feesTotal, fineTotal, QString());
        feeLines.push_back(line);
    }
    // The cancelled lines, numbered on, counted apart from what the receipt holds.
    double cancelledFees = 0;
    double cancelledFines = 0;
    cancelled.moveFirst();
    for (int serial = int(feeLines.size()) + 1; !cancelled.eof(); cancelled.moveNext(), ++serial)
        addLine(cancelled, serial, cancelled.field(QStringLiteral("PUR_CD")).toInt(), cancelledFees,
                cancelledFines, cancelledText(cancelled));
    // A correction moved the lines and cancelled nothing: each is told on a
    // row of its own, with no number and no amount.
    for (db::Recordset moved = objCheck.checkAllMoved(number); !moved.eof(); moved.moveNext())
        new QTreeWidgetItem(lstRcptStatus, {QString(), QString(), QString(), QString(), movedText(moved)});

    // Second pass: the status of every line, a status row directly below its
    // line. The lines for disposal are handed to the dispose form only once
    // the whole status is built: a read that fails on the way leaves its
    // lists empty, never a part of the receipt that its rules would count.
    struct Disposable
    {
        bool reject;
        QString transaction, fees, fine, status;
        int purCd;
    };
    std::vector<Disposable> disposable;
    bool cardDue = false;
    bool complete = true;
    const auto insertStatus = [this](QTreeWidgetItem *line, const QString &status) {
        auto *row = new QTreeWidgetItem({QString(), QString(), QString(), QString(), status});
        lstRcptStatus->insertTopLevelItem(lstRcptStatus->indexOfTopLevelItem(line) + 1, row);
        return row;
    };
    // The receipt's new registration not yet decided for good.
    const ReceiptStatusReads::Decision *registration = reads.decision(19);
    const bool newRegnOpen = newRegn && (!registration || (registration->flag != QLatin1String("Y") &&
                                                           registration->flag != QLatin1String("R")));
    for (const FeeLine &line : feeLines) {
        QTreeWidgetItem *latest = line.item;
        enum class Goes { Nowhere, Reject, NotReject } goes = Goes::Nowhere;
        if (kEntryPurposes.contains(line.purCd)) {
            if (!reads.followed(line.purCd))
                continue;
            if (line.flagNull || line.flag.size() != 1) {
                complete = false;
                const bool quiet = newRegn && line.purCd != 19 && line.purCd != 0 && line.purCd != 11;
                line.item->setText(Status, quiet ? QString() : QStringLiteral("- Pending for Data Entry"));
                goes = Goes::Reject;
            } else {
                // Fitness lines of the older code are queued as fitness (11).
                const int queued = line.purCd == 0 ? 11 : line.purCd;
                line.item->setText(Status,
                                   QStringLiteral("- Data Entered by ") + enteredBy.value(line.purCd));
                const ReceiptStatusReads::Decision *decision = reads.decision(queued);
                if (!decision) {
                    complete = false;
                    goes = Goes::Reject;
                } else if (decision->flag == QLatin1String("Y")) {
                    insertStatus(line.item, QStringLiteral("- Approved by ") +
                                                clsCheckUser::userOnDay(decision->by, decision->on));
                    cardDue = cardDue || kCardPurposes.contains(line.purCd);
                    if (newRegn && fitnessFee)
                        m_newRegnFitness = true;
                    // A new vehicle's inspection, approved with its fees, goes
                    // with its registration while that can be disposed of.
                    if (line.purCd == 11 && newRegnOpen)
                        goes = Goes::Reject;
                } else if (decision->flag == QLatin1String("R")) {
                    line.item->setText(Status, rejectedText(*decision));
                } else {
                    complete = false;
                    latest = insertStatus(line.item, QStringLiteral("- Pending For Approval"));
                    goes = Goes::Reject;
                }
            }
            // The older fitness code cannot be disposed of here.
            if (goes == Goes::Reject && !clsRegistrationFees::isDisposable(line.purCd))
                goes = Goes::NotReject;
        } else if (line.purCd == 9) {
            db::Recordset reassign = objReg.getReAssignNo(QString(), line.recpNo);
            if (!reassign.eof()) {
                QString status = QStringLiteral("- Re-Assigment by ") +
                                 reassign.text(QStringLiteral("DEAL_CD")).trimmed() + QStringLiteral(" ");
                if (hasText(reassign.field(QStringLiteral("OP_DT"))))
                    status += QStringLiteral("on ") + dateOrText(reassign.field(QStringLiteral("OP_DT")));
                line.item->setText(Status, status);
                cardDue = true;
                goes = Goes::NotReject;
            } else if (const ReceiptStatusReads::Decision *decision = reads.decision(9); !decision) {
                line.item->setText(Status, QStringLiteral("- Pending for Re-Assigment"));
                goes = Goes::Reject;
            } else {
                if (decision->flag == QLatin1String("R"))
                    line.item->setText(Status, rejectedText(*decision));
                goes = Goes::NotReject;
            }
        } else {
            goes = Goes::NotReject;
        }
        if (goes != Goes::Nowhere)
            disposable.push_back({goes == Goes::Reject, line.item->text(Transaction), line.item->text(Fees),
                                  line.item->text(Fine), latest->text(Status), line.purCd});
    }

    const QString rule = QStringLiteral("========");
    new QTreeWidgetItem(lstRcptStatus, {QString(), QString(), rule, rule, QString()});
    new QTreeWidgetItem(lstRcptStatus,
                        {QString(), QStringLiteral("    TOTAL"),
                         QStringLiteral("Rs.") + totalText(feesTotal) + QStringLiteral("/-"),
                         QStringLiteral("Rs.") + totalText(fineTotal) + QStringLiteral("/-"), QString()});
    new QTreeWidgetItem(lstRcptStatus, {QString(), QString(), rule, rule, QString()});
    new QTreeWidgetItem(lstRcptStatus, QStringList(5, QString()));
    new QTreeWidgetItem(lstRcptStatus,
                        {QString(), QStringLiteral("    GRAND TOTAL"),
                         QStringLiteral("Rs.") + totalText(feesTotal + fineTotal) + QStringLiteral("/-"),
                         QString(), QString()});
    if (!cancelled.isEmpty())
        new QTreeWidgetItem(lstRcptStatus,
                            {QString(), QStringLiteral("    CANCELLED"),
                             QStringLiteral("Rs.") + totalText(cancelledFees) + QStringLiteral("/-"),
                             QStringLiteral("Rs.") + totalText(cancelledFines) + QStringLiteral("/-"),
                             QString()});

    if (cardDue && complete) {
        db::Recordset card = objCheck.chkSmart_Card(number);
        if (card.eof()) {
            appendSmartCard(QStringLiteral("- Pending for Flat File to be Generated for Smart Card"));
        } else {
            QString text = QStringLiteral("- Flat File Generated");
            if (hasText(card.field(QStringLiteral("DEAL_CD"))))
                text += QStringLiteral(" by ") + card.text(QStringLiteral("DEAL_CD"));
            if (hasText(card.field(QStringLiteral("OP_DT"))))
                text += QStringLiteral(" on ") + dateOrText(card.field(QStringLiteral("OP_DT")));
            if (hasText(card.field(QStringLiteral("FLAT_FILE"))))
                text += QStringLiteral(" [") + card.text(QStringLiteral("FLAT_FILE")) + QStringLiteral("]");
            appendSmartCard(text);
            db::Recordset active = objCheck.chkRC_IA_TO_BE(number);
            if (active.eof()) {
                appendSmartCard(QStringLiteral("- Pending for Smart Card Activation"));
            } else {
                QString activated = QStringLiteral("- Smart Card Activated");
                if (hasText(active.field(QStringLiteral("RCISSUEDATE"))))
                    activated +=
                        QStringLiteral(" on ") + dateOrText(active.field(QStringLiteral("RCISSUEDATE")));
                if (hasText(active.field(QStringLiteral("DRTO1NAME"))))
                    activated += QStringLiteral(" by ") + active.text(QStringLiteral("DRTO1NAME")).trimmed();
                if (hasText(active.field(QStringLiteral("DRTO2NAME"))))
                    activated += QStringLiteral(" and ") + active.text(QStringLiteral("DRTO2NAME")).trimmed();
                if (hasText(active.field(QStringLiteral("RCCARDCHIPNO"))))
                    activated += QStringLiteral("\r\n   [RC Card Chip No:") +
                                 active.text(QStringLiteral("RCCARDCHIPNO")) + QStringLiteral("]");
                appendSmartCard(activated);
            }
        }
    }
    // Every column in view: the status (when, by whom and why) wraps within
    // the room the others leave.
    ui::fitColumnsWrapping(lstRcptStatus, Status);
    for (const Disposable &d : disposable)
        dispose->addTransaction(d.reject, QString(), d.transaction, d.fees, d.fine, d.status, d.purCd);
    // Another office's fees under the number typed (its tax shown above, or
    // this office's receipt of the same number) are listed beside, each
    // with its vehicle and office.
    showOtherOfficeFees(txtRcptNo->text(), true);
}

void frmTR_ReceiptStatus::showOtherOfficeFees(const QString &number, bool beside)
{
    // Fees paid at another office and recorded here, found by the number as
    // people mean it: each line with its vehicle, its office and where its
    // transaction stands. A transfer not yet decided for good, and a payment
    // of another purpose not yet entered, may be disposed of, each for its
    // own vehicle.
    const ReceiptNumber::Match match = ReceiptNumber::matching(number);
    db::Recordset paid = gCnn.query(
        QStringLiteral("SELECT OFF_RCPT_NO, OFF_NAME, VEH_NO, OFF_RCPT_DT, PUR_CD, OFF_RCPT_AMT AS FEES, "
                       "OFF_RCPT_FINE AS FINE, FLAG FROM OTH_OFF_PAYMENT WHERE %1 AND NOT (PUR_CD = 58 AND "
                       "RECP_NO IS NOT NULL) ORDER BY VEH_NO, PUR_CD")
            .arg(match.condition),
        {match.value});
    if (paid.eof())
        return;
    frmADM_DisposeReceipt *dispose = disposeForm();
    if (!beside) {
        m_regnNo = paid.text(QStringLiteral("VEH_NO")).trimmed();
        const QString header =
            QStringLiteral("Registration No: ") + m_regnNo + QStringLiteral("       Receipt Date:") +
            dateOrText(paid.field(QStringLiteral("OFF_RCPT_DT"))) + QStringLiteral("       Paid at: ") +
            paid.text(QStringLiteral("OFF_NAME")).trimmed();
        lblRegnNo->setText(header);
        dispose->lblRegnNo->setText(header);
    }
    if (beside && !m_regnNo.isEmpty()) {
        // This office's receipt (or that office's tax) and the other
        // payments of the number are told apart by vehicle and office.
        const QString told =
            lblRegnNo->text() +
            QStringLiteral("\nThe lines above the totals are those of vehicle %1; the lines below them were "
                           "paid at another office under the same number, each named with its vehicle "
                           "and office.")
                .arg(m_regnNo.trimmed());
        lblRegnNo->setText(told);
        dispose->lblRegnNo->setText(told);
    }
    QList<int> purposes;
    for (paid.moveFirst(); !paid.eof(); paid.moveNext())
        purposes << paid.field(QStringLiteral("PUR_CD")).toInt();
    const ReceiptStatusReads reads(number, purposes);
    int serial = 0;
    for (int i = 0; i < lstRcptStatus->topLevelItemCount(); ++i)
        serial += lstRcptStatus->topLevelItem(i)->text(SlNo).endsWith(QLatin1Char('.')) ? 1 : 0;
    for (paid.moveFirst(); !paid.eof(); paid.moveNext()) {
        const int purCd = paid.field(QStringLiteral("PUR_CD")).toInt();
        const QString vehicle = paid.text(QStringLiteral("VEH_NO")).trimmed();
        const QString recorded = paid.text(QStringLiteral("OFF_RCPT_NO")).trimmed();
        const QStringList states = ApprovalQueue::otherOfficeStates(vehicle, purCd, recorded, false);
        const bool unused = paid.field(QStringLiteral("FLAG")).isNull();
        const bool transfer = purCd == 39 || purCd == 74;
        QString status;
        bool open = false;
        if (states.contains(QStringLiteral("Y"))) {
            status = QStringLiteral("- Approved");
        } else if (states.contains(QStringLiteral("R"))) {
            status = QStringLiteral("- Rejected / Disposed Off");
        } else if (unused && states.isEmpty()) {
            status = QStringLiteral("- Pending for Data Entry");
            open = ApprovalQueue::isEnteredPurpose(purCd);
        } else if (!states.isEmpty()) {
            status = QStringLiteral("- Pending For Approval");
            open = transfer;
        }
        const QString fees = paid.field(QStringLiteral("FEES")).toString();
        const QString fine = paid.field(QStringLiteral("FINE")).toString();
        const QString office = paid.text(QStringLiteral("OFF_NAME")).trimmed();
        const QString description =
            reads.description(purCd) + QStringLiteral(" (") + vehicle + QStringLiteral(", receipt ") +
            recorded +
            (office.isEmpty() ? QStringLiteral(" of another office") : QStringLiteral(" of ") + office) +
            QStringLiteral(")");
        new QTreeWidgetItem(lstRcptStatus, {QString::number(++serial) + QStringLiteral("."), description,
                                            fees, fine, status});
        dispose->addTransaction(open, QString(), description, fees, fine, status, purCd, recorded, vehicle);
    }
    ui::fitColumnsWrapping(lstRcptStatus, Status);
}

void frmTR_ReceiptStatus::showChallans()
{
    lstChallanStatus->clear();
    const QString number = txtRcptNo->text();
    // Every instrument that paid the receipt, fee or tax, each once; a
    // number that names none is looked up as a challan's number.
    db::Recordset drafts = ReceiptStatusReads::instruments(number);
    if (!drafts.eof()) {
        fillChallanList(drafts, true);
        return;
    }
    db::Recordset challans = objCheck.getChallanDetail(number, QString());
    fillChallanList(challans, false);
}

void frmTR_ReceiptStatus::fillChallanList(db::Recordset &drafts, bool mayBeCancelled)
{
    if (drafts.eof())
        return;
    const ui::BusyGuard busy(this);
    clsPermit permit;
    for (; !drafts.eof(); drafts.moveNext()) {
        const int serial = lstChallanStatus->topLevelItemCount() + 1;
        new QTreeWidgetItem(
            lstChallanStatus,
            {QString::number(serial) + QStringLiteral("."), drafts.text(QStringLiteral("DRAFT_NUM")),
             permit.getBankFullName(drafts.text(QStringLiteral("BANK_CODE"))),
             drafts.text(QStringLiteral("BRANCH_NAME")), drafts.text(QStringLiteral("AMOUNT")),
             mayBeCancelled && drafts.field(QStringLiteral("CANCELLED")).toInt() == 1
                 ? QStringLiteral("CANCELLED")
             : drafts.text(QStringLiteral("STATUS")) == QLatin1String("C") ? QStringLiteral("CLEAR")
                                                                           : QStringLiteral("PENDING")});
    }
    ui::fitColumnsWrapping(lstChallanStatus, kBankName);
}

void frmTR_ReceiptStatus::rejectClicked()
{
    if (!actsOnShownKeys())
        return;
    frmADM_DisposeReceipt *dispose = disposeForm();
    if (dispose->lstRcptReject->topLevelItemCount() == 0) {
        ui::information(QStringLiteral("There is no such Transaction, which you can Dispose / Reject."));
        return;
    }
    if (m_newRegnFitness) {
        db::Recordset approved = Main::openRecordset(
            QStringLiteral("SELECT A.*, B.VH_CLASS FROM VERIFY_DTLS A, OWNER B WHERE A.RCPT_NO = ? AND "
                           "A.VERIFIED_FLAG = 'Y' AND A.REGN_NO = B.REGN_NO AND NOT ") +
                ApprovalQueue::otherOfficeRowSql(QStringLiteral("A")),
            {txtRcptNo->text().trimmed()});
        if (!approved.eof() && approved.field(QStringLiteral("PUR_CD")).toInt() != 11 &&
            !objReg.isTransportVehicle(approved.field(QStringLiteral("VH_CLASS")).toInt())) {
            ui::information(QStringLiteral(
                "Fitness for New Registration is Aproved, You can not Dispose off / Reject the Receipt."));
            return;
        }
    }
    dispose->strRegnNo = m_regnNo;
    dispose->strResult.clear();
    dispose->exec();
    if (dispose->strResult == QLatin1String("success")) {
        delete m_dispose;
        txtRcptNo->setFocus();
    }
}
