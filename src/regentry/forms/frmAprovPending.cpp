#include "regentry/forms/frmAprovPending.h"

#include "common/CodedItems.h"
#include "common/Main.h"
#include "common/ReceiptNumber.h"
#include "common/forms/FieldChecks.h"
#include "common/forms/KeyFilters.h"
#include "common/forms/ScreenUtilities.h"
#include "common/globals.h"
#include "fitness/FitnessColumns.h"
#include "fitness/forms/frmFitCommercial.h"
#include "postreg/forms/frmDupRC.h"
#include "regentry/forms/frmOwnDet.h"
#include "register/queue/ApprovalList.h"
#include "register/queue/ApprovalQueue.h"
#include "register/queue/BacklogText.h"
#include "register/vehicle/TransactionAllowed.h"

#include "platform/runtime/Numbers.h"
#include "platform/ui/BusyGuard.h"
#include "platform/ui/ColumnFit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

QString frmAprovPending::strDisaproveReason;
std::function<void(QDialog &)> frmAprovPending::showScreen = [](QDialog &screen) { screen.exec(); };

namespace {

const QString kRegistration = QStringLiteral("REGISTRATION/TAX/FITNESS");
const QString kBacklogSection = QStringLiteral("BACKLOG REGISTRATION");
const QString kBacklogEntry = QStringLiteral("BACKLOG REGISTRATION DATA ENTRY");
const QString kBacklogFitness = QStringLiteral("BACKLOG FITNESS DATA ENTRY");
const QString kPadding = QString(100, QLatin1Char(' '));

// Purposes listed only through a typed receipt number.
const QStringList kTypedOnly{QStringLiteral("001"), QStringLiteral("011"), QStringLiteral("029"),
                             QStringLiteral("039"), QStringLiteral("049"), QStringLiteral("051"),
                             QStringLiteral("054"), QStringLiteral("055"), QStringLiteral("072"),
                             QStringLiteral("074"), QStringLiteral("088")};
constexpr int kOwnerColumn = 3;
constexpr int kRemarksColumn = 5;
constexpr int kStatusColumn = 7;
// What a row holds beside its texts: the purpose of a backlog row, and why a
// case cannot be decided yet (empty when it can).
constexpr int kPurposeRole = Qt::UserRole;
constexpr int kHeldRole = Qt::UserRole + 1;
// A case held for its vehicle's road tax, whose reason names the road.
constexpr int kTaxHeldRole = Qt::UserRole + 2;
const QString kAllCaption = QStringLiteral("&Refresh For All Pending Cases");

QString code(int purCd)
{
    return QStringLiteral("%1").arg(purCd, 3, 10, QLatin1Char('0'));
}

// The officer's purposes of a list among some, framed by commas ("" for none).
QString framedAmong(const QString &allowed, std::initializer_list<int> purposes)
{
    QString list;
    for (int purpose : purposes)
        if (ApprovalQueue::hasPurpose(allowed, purpose))
            list += QLatin1Char(',') + QString::number(purpose);
    return list.isEmpty() ? QString() : list + QLatin1Char(',');
}

} // namespace

frmAprovPending::frmAprovPending(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmAprovPending"));
    setWindowTitle(QStringLiteral("Pending Approval Cases."));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto *layout = new QVBoxLayout(this);
    lblCap = new QLabel(QStringLiteral("Pending Approval Cases"), this);
    lblCap->setObjectName(QStringLiteral("lblCap"));
    lblCap->setAlignment(Qt::AlignCenter);
    QFont capFont = lblCap->font();
    capFont.setBold(true);
    capFont.setPointSize(capFont.pointSize() + 4);
    lblCap->setFont(capFont);
    layout->addWidget(lblCap);

    auto *frame = new QGroupBox(QStringLiteral("Choose type of case"), this);
    auto *row = new QHBoxLayout(frame);
    row->addWidget(new QLabel(QStringLiteral("Section:"), frame));
    cboSection = new QComboBox(frame);
    cboSection->setObjectName(QStringLiteral("cboSection"));
    cboSection->setToolTip(QStringLiteral("Choose the section for which you want to give approval."));
    cboSection->setEnabled(false);
    row->addWidget(cboSection);
    cboTrans = new QComboBox(frame);
    cboTrans->setObjectName(QStringLiteral("cboTrans"));
    cboTrans->setToolTip(QStringLiteral("Choose the trasaction you want to see."));
    // Its items carry their code after a hundred blanks: sized by them the
    // list would push the receipt box off the display.
    cboTrans->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ui::showCodesAtRight(cboTrans);
    cboTrans->setMinimumContentsLength(24);
    row->addWidget(cboTrans, 1);
    lblRcptNo = new QLabel(QStringLiteral("Rcpt No / Regn No:"), frame);
    lblRcptNo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(lblRcptNo);
    txtRcptNo = new QLineEdit(frame);
    txtRcptNo->setObjectName(QStringLiteral("txtRcptNo"));
    ui::setTag(txtRcptNo, QStringLiteral("Receipt No / Registration No (For Backlog);XB;Y"));
    // What the queue holds a receipt (or a backlog's registration number) in.
    txtRcptNo->setMaxLength(17);
    txtRcptNo->setMinimumWidth(txtRcptNo->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 12);
    row->addWidget(txtRcptNo);
    layout->addWidget(frame);

    cmdRefresh = new QPushButton(kAllCaption, this);
    cmdRefresh->setObjectName(QStringLiteral("cmdRefresh"));
    cmdRefresh->setToolTip(QStringLiteral("Refresh this list."));
    layout->addWidget(cmdRefresh);
    lblHint = new QLabel(QStringLiteral("Hint"), this);
    lblHint->setObjectName(QStringLiteral("lblHint"));
    lblHint->setFont(QFont(QStringLiteral("Book Antiqua")));
    layout->addWidget(lblHint);
    lstPendingcases = new QTreeWidget(this);
    lstPendingcases->setObjectName(QStringLiteral("lstPendingcases"));
    lstPendingcases->setRootIsDecorated(false);
    lstPendingcases->setHeaderLabels({QStringLiteral("Sl. No"), QStringLiteral("Receipt No."),
                                      QStringLiteral("Vehicle/Inward No."), QStringLiteral("Owner Name"),
                                      QStringLiteral("Transaction"), QStringLiteral("Previous Remarks"),
                                      QStringLiteral("Purpose"), QStringLiteral("Status")});
    layout->addWidget(lstPendingcases, 1);
    // The empty list's columns as wide as their headings, so that it does
    // not scroll across before anything is listed.
    fitColumns();
    cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    layout->addWidget(cmdExit, 0, Qt::AlignRight);
    for (QPushButton *button : {cmdRefresh, cmdExit})
        ui::setCausesValidation(button, false);
    setCancelButton(cmdExit);

    // Enter in the receipt box moves on to the list, which checks the box and
    // so looks the receipt up; the refresh button, next on the screen, would not.
    setTabOrder(txtRcptNo, lstPendingcases);
    setValidateHandler(txtRcptNo, [this] { return txtRcptNo_Validate(); });
    setValidateHandler(cboSection, [this] { return Main::chkChosen(cboSection); });
    on(cboSection, &QComboBox::activated, [this] { cboSection_Click(); });
    on(cboTrans, &QComboBox::currentIndexChanged, [this] { cboTrans_Click(); });
    onClick(cmdRefresh, [this] { callRefresh(); });
    onClick(cmdExit, [this] { reject(); });
    on(lstPendingcases, &QTreeWidget::itemDoubleClicked, [this] { lstPendingcases_DblClick(); });

    Main::placeForm(this, false, true);
    if (gstrApproveMode == QLatin1String("B")) {
        lblCap->setText(QStringLiteral("Pending Backlog Registration Data Entries For Approval"));
        cboSection->addItem(kBacklogSection);
    } else if (gstrApproveMode == QLatin1String("R")) {
        cboSection->addItem(kRegistration);
        // No permission row, or one naming no purpose, grants nothing.
        const db::Recordset permission =
            objRegistration.getPurCdForTransaction(QStringLiteral("mnuGrntAprov"), gstrUserId);
        if (!permission.eof() && !permission.text(QStringLiteral("PUR_CD")).trimmed().isEmpty())
            strAllowedPurCds =
                QLatin1Char(',') + permission.text(QStringLiteral("PUR_CD")).trimmed() + QLatin1Char(',');
    }
    cboSection->setCurrentIndex(cboSection->count() > 0 ? 0 : -1);
    cboSection_Click();
}

bool frmAprovPending::backlogSection() const
{
    return cboSection->currentText() == kBacklogSection;
}

void frmAprovPending::keyPress(int &keyAscii)
{
    Main::validateKey(keyAscii);
}

void frmAprovPending::cboSection_Click()
{
    const QSignalBlocker quiet(cboTrans);
    cboTrans->clear();
    if (backlogSection()) {
        lblRcptNo->setText(QStringLiteral("Registration No:"));
        ui::setTag(txtRcptNo, QStringLiteral("Registration No;XB;Y"));
    } else if (cboSection->currentText() == kRegistration) {
        lblRcptNo->setText(QStringLiteral("Receipt No:"));
        ui::setTag(txtRcptNo, ReceiptNumber::tag(QStringLiteral("Receipt No"), true));
        for (db::Recordset rs = objRegistration.SelectFromMasters(17); !rs.eof(); rs.moveNext()) {
            const QString purCd = rs.text(QStringLiteral("PUR_CD")).trimmed();
            // Only the officer's own purposes; a row without a purpose grants nothing.
            if (purCd.isEmpty() || !strAllowedPurCds.contains(QLatin1Char(',') + purCd + QLatin1Char(',')))
                continue;
            cboTrans->addItem(rs.text(QStringLiteral("A_DESC")) + kPadding + QLatin1Char(':') +
                              code(int(rt::val(purCd))));
        }
        for (int i = cboTrans->count() - 1; i >= 0; --i)
            if (kTypedOnly.contains(code(Main::lastCode(cboTrans->itemText(i)))))
                cboTrans->removeItem(i);
    }
    cboTrans->setCurrentIndex(-1);
    // Hidden, the list of transactions keeps its room: the cases' columns
    // have the same width in every section.
    QSizePolicy keep = cboTrans->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    cboTrans->setSizePolicy(keep);
    cboTrans->setVisible(cboTrans->count() > 0 && !backlogSection());
}

void frmAprovPending::cboTrans_Click()
{
    // With no transaction chosen, Refresh lists every pending case.
    if (cboTrans->currentIndex() < 0) {
        cmdRefresh->setText(kAllCaption);
        return;
    }
    const QString item = cboTrans->currentText();
    cmdRefresh->setText(QStringLiteral("Refresh For Pending ") + Main::textBeside(item, QStringLiteral("R")) +
                        QStringLiteral(" Cases."));
}

void frmAprovPending::callRefresh()
{
    txtRcptNo->clear();
    listPending();
}

QString frmAprovPending::previousRemarks(const db::Recordset &row)
{
    // A disapproval names its officer: the case may have been refused by a
    // colleague.
    const QString reason = row.text(QStringLiteral("REASON_VERIFY"));
    const QString by = row.text(QStringLiteral("VERIFIED_BY"));
    const QString flag = row.text(QStringLiteral("VERIFIED_FLAG"));
    if (reason.trimmed().isEmpty() || by.trimmed().isEmpty() ||
        (!flag.isEmpty() && flag != QLatin1String("N")))
        return reason;
    return reason + QStringLiteral(" (") +
           ApprovalQueue::describeDecision(QStringLiteral("N"), by,
                                           row.field(QStringLiteral("VERIFIED_ON")).value()) +
           QLatin1Char(')');
}

bool frmAprovPending::taxStands(const db::Recordset &row)
{
    // The class of this row's own vehicle decides its waiver: the vehicle its
    // receipt registered, else the one of its number.
    const bool byReceipt = !row.field(QStringLiteral("RCPT_OWNER_NO")).isNull();
    const bool registered = byReceipt || !row.field(QStringLiteral("OWNER_REGN_NO")).isNull();
    const int vhClass =
        row.field(byReceipt ? QStringLiteral("RCPT_OWNER_CLASS") : QStringLiteral("OWNER_CLASS")).toInt();
    if (registered && ApprovalQueue::taxWaived(vhClass))
        return true;
    if (row.text(QStringLiteral("RCPT_OWNER_TAX_OPT")) == QLatin1String("E") ||
        row.field(QStringLiteral("TAX_PAID")).toInt() == 1)
        return true;
    // A vehicle that owes no tax, exempted by its own tax option or by an
    // exemption standing today, is listed too: a registered vehicle's service
    // is paid under a receipt of its own, not the one that registered it. The
    // approval's own rule decides the few rows paid nowhere.
    const QString receipt = row.text(QStringLiteral("RCPT_NO"));
    const QString regnNo = row.text(QStringLiteral("REGN_NO"));
    return ApprovalQueue::taxCollected(
        receipt, regnNo,
        frmOwnDet::taxGateDay(receipt, regnNo, row.field(QStringLiteral("PUR_CD")).toInt(), true));
}

void frmAprovPending::listPending()
{
    lstPendingcases->clear();
    const QString typed = txtRcptNo->text().trimmed();
    QList<QTreeWidgetItem *> rows;
    if (backlogSection()) {
        // The backlog right is the officer's own: without it nothing is listed.
        if (!ApprovalQueue::userHolds(QStringLiteral("mnuGrntAprovBacklog")))
            return;
        const ui::BusyGuard busy(this);
        // The backlog entries, and the backlog fitness tests, which wait under
        // the vehicle's number as theirs do.
        QList<db::Recordset> sources{
            objRegistration.PendingTransaction(typed, ApprovalQueue::kBacklogPurpose)};
        if (typed.isEmpty())
            sources.append(objRegistration.PendingTransaction(QString(), FitnessColumns::kPurpose));
        const clsFitness fitness;
        for (db::Recordset rs : sources)
            for (; !rs.eof(); rs.moveNext()) {
                const int purCd = rs.field(QStringLiteral("PUR_CD")).toInt();
                const QString receipt = rs.text(QStringLiteral("RCPT_NO"));
                const QString regnNo = rs.text(QStringLiteral("REGN_NO"));
                // A typed number lists its backlog entries only, not its other waiting services.
                const bool fitnessTest =
                    purCd == FitnessColumns::kPurpose && fitness.isBacklogTest(receipt, regnNo);
                if (purCd != ApprovalQueue::kBacklogPurpose && !fitnessTest)
                    continue;
                auto *item = new QTreeWidgetItem(
                    {QStringLiteral("."), receipt, regnNo,
                     fitnessTest ? objCheck.getOName(regnNo, QString(), QString()) : backlogOwnerName(regnNo),
                     fitnessTest ? kBacklogFitness : kBacklogEntry, previousRemarks(rs), QString(),
                     QString()});
                item->setData(0, kPurposeRole, purCd);
                rows.append(item);
            }
        showRows(rows);
        return;
    }
    // Without an approval purpose the officer has nothing to list.
    if (strAllowedPurCds.isEmpty())
        return;
    const ui::BusyGuard busy(this);
    const QString sections = QStringLiteral(",0,1,2,");
    db::Recordset rs;
    // With neither a receipt nor a transaction: every case of his purposes.
    const bool all = typed.isEmpty() && cboTrans->currentIndex() < 0;
    if (all) {
        rs = ApprovalList::pendingCases(sections, strAllowedPurCds, QString());
        lblHint->setText(QStringLiteral("Cases Listed Below Are For All Pending ") +
                         cboSection->currentText() + QStringLiteral(" Transactions"));
    } else if (typed.isEmpty()) {
        const QString item = cboTrans->currentText();
        rs = ApprovalList::pendingCases(
            sections, QLatin1Char(',') + QString::number(Main::lastCode(item)) + QLatin1Char(','), QString());
        lblHint->setText(QStringLiteral("Cases Listed Below Are Pending Transactions For:\r\n") +
                         Main::textBeside(item, QStringLiteral("R")));
    } else {
        if (const QString refusal = ApprovalQueue::spellingRefusal(typed); !refusal.isEmpty()) {
            ui::information(refusal);
            return;
        }
        // Another office's payment is listed under the spelling its entry names.
        rs = ApprovalList::pendingCases(sections, strAllowedPurCds, ApprovalQueue::enteredSpelling(typed));
        lblHint->setText(QStringLiteral("Cases Listed Below Are For All Pending ") +
                         cboSection->currentText() + QStringLiteral(" Transactions For Receipt No ") + typed);
    }
    for (; !rs.eof(); rs.moveNext()) {
        const int purCd = rs.field(QStringLiteral("PUR_CD")).toInt();
        if (!ApprovalQueue::hasPurpose(strAllowedPurCds, purCd))
            continue;
        const QString receipt = rs.text(QStringLiteral("RCPT_NO"));
        const QString regnNo = rs.text(QStringLiteral("REGN_NO"));
        // A backlog fitness test, waiting under the registered vehicle's
        // number, is the backlog section's case.
        if (all && purCd == FitnessColumns::kPurpose && receipt == regnNo &&
            !rs.field(QStringLiteral("OWNER_REGN_NO")).isNull())
            continue;
        // A number the register does not hold is named from the other owner tables.
        const QString owner = rs.field(QStringLiteral("OWNER_REGN_NO")).isNull()
                                  ? objCheck.getOName(regnNo, QString(), QString())
                                  : rs.text(QStringLiteral("OWNER_NAME"));
        auto *row = new QTreeWidgetItem({QStringLiteral("."), receipt, regnNo, owner,
                                         rs.text(QStringLiteral("A_DESC")) + QLatin1Char(':') + code(purCd),
                                         previousRemarks(rs), QString(), QString()});
        // A case that waits for someone else is shown with that reason and
        // offers no decision: a service paid for and not yet entered waits
        // for the clerk, one whose road tax does not stand for the cashier.
        if (ApprovalQueue::decidedOnStoredEntry(purCd) &&
            rs.field(QStringLiteral("ENTRY_STORED")).toInt() != 1)
            hold(row, QStringLiteral("Entry not made"),
                 QStringLiteral("Receipt %1 cannot be decided yet: the %2 of %3 is not entered.")
                     .arg(receipt, rs.text(QStringLiteral("A_DESC")).trimmed(), regnNo.trimmed()));
        else if (!taxStands(rs)) {
            // Its road is read when the officer opens the case, not for every row listed.
            hold(row, QStringLiteral("Road tax not collected"), QString());
            row->setData(0, kTaxHeldRole, true);
        } else if (purCd == FitnessColumns::kPurpose)
            holdFitnessTest(row, receipt, regnNo, rs.field(QStringLiteral("OWNER_REGN_NO")).isNull());
        rows.append(row);
    }
    showRows(rows);
}

QString frmAprovPending::backlogOwnerName(const QString &regnNo) const
{
    // The owner the entry names, which its approval writes into the
    // register; the register's own where the entry cannot be read.
    const db::Recordset entry = objRegistration.getTempAproveDtl(regnNo, ApprovalQueue::kBacklogPurpose);
    if (!entry.eof())
        if (const std::optional<clsRegistration::OwnerDetails> record =
                BacklogText::parse(entry.text(QStringLiteral("DESP")));
            record && !record->strOwnerDtl.value(0).trimmed().isEmpty())
            return record->strOwnerDtl.value(0).trimmed();
    return objCheck.getOName(regnNo, QString(), QString());
}

void frmAprovPending::holdFitnessTest(QTreeWidgetItem *row, const QString &receipt, const QString &regnNo,
                                      bool unregistered) const
{
    // A new vehicle's inspection waits under its own number for its fees,
    // whose save approves it. A test entered against a fee receipt within
    // the receipt's days is decided here whatever its age.
    if (unregistered && receipt == regnNo)
        hold(row, QStringLiteral("Fee not paid"),
             QStringLiteral("Receipt %1 cannot be decided here: the inspection of a new vehicle is approved "
                            "when its fees are taken at \"Fee - New Vehicle\".")
                 .arg(receipt));
}

QString frmAprovPending::taxHeldReason(const QString &receipt, const QString &regnNo)
{
    // The road that collects it, as every gate that waits for the tax names
    // it; a vehicle the gates read clear all the same (the list judges the
    // case's own receipt too) is sent to the same counter.
    QString road = Main::taxRoad(regnNo, Main::getServerDate()).mid(2);
    if (road.isEmpty())
        road =
            QStringLiteral("it is collected at the road tax counter (Tax > \"Road Tax - Collection\"), and "
                           "the case is then decided here");
    road[0] = road.at(0).toUpper();
    return QStringLiteral("Receipt %1 cannot be decided yet: the road tax of %2 is not collected. %3.")
        .arg(receipt, regnNo.trimmed(), road);
}

void frmAprovPending::hold(QTreeWidgetItem *row, const QString &status, const QString &reason) const
{
    row->setText(kStatusColumn, status);
    row->setData(0, kHeldRole, reason);
    for (int column = 0; column < row->columnCount(); ++column)
        row->setForeground(column, palette().brush(QPalette::Disabled, QPalette::Text));
}

QString frmAprovPending::heldReason(const QTreeWidgetItem *row)
{
    if (row && row->data(0, kTaxHeldRole).toBool())
        return taxHeldReason(row->text(1), row->text(2));
    return row ? row->data(0, kHeldRole).toString() : QString();
}

void frmAprovPending::showRows(QList<QTreeWidgetItem *> rows)
{
    // By receipt, its digits compared as numbers; cases of one receipt keep
    // the order the queue gave them.
    QList<std::pair<QString, QTreeWidgetItem *>> keyed;
    keyed.reserve(rows.size());
    for (QTreeWidgetItem *row : rows) {
        QString receipt = row->text(1);
        keyed.append({objCheck.getFullRcptNo(receipt), row});
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    rows.clear();
    for (const auto &[key, row] : keyed)
        rows.append(row);
    lstPendingcases->addTopLevelItems(rows);
    renumberRows();
    fitColumns();
}

void frmAprovPending::fitColumns()
{
    // A long owner's name, a long remark (a disapproval names its officer
    // and day) and the reason a case is held wrap within the room the other
    // columns leave: the list never scrolls across.
    ui::fitColumnsWrapping(lstPendingcases, {kOwnerColumn, kRemarksColumn, kStatusColumn}, true);
}

void frmAprovPending::renumberRows()
{
    for (int i = 0; i < lstPendingcases->topLevelItemCount(); ++i)
        lstPendingcases->topLevelItem(i)->setText(0, QString::number(i + 1));
}

bool frmAprovPending::txtRcptNo_Validate()
{
    if (txtRcptNo->text().trimmed().isEmpty())
        return true;
    if (cboTrans->count() > 0)
        cboTrans->setCurrentIndex(-1);
    listPending();
    if (lstPendingcases->topLevelItemCount() == 0) {
        // A case decided since the officer last saw it is named as decided,
        // not as a wrong receipt.
        const QString typed = txtRcptNo->text().trimmed();
        const QString decided = ApprovalQueue::finalDecisions(
            typed,
            backlogSection() ? QStringLiteral(",%1,").arg(ApprovalQueue::kBacklogPurpose) : strAllowedPurCds);
        if (!decided.isEmpty() && (backlogSection() || !strAllowedPurCds.isEmpty()))
            ui::information(QStringLiteral("Receipt %1 is already decided: %2.").arg(typed, decided));
        else
            ui::information(
                QStringLiteral("Either Receipt/Registration No is Wrong or you are not authorised "
                               "to approve this transactions."));
        return false;
    }
    // The one case that can be decided opens at once; cases that wait for
    // something else say what.
    QList<QTreeWidgetItem *> decidable;
    QStringList held;
    for (int i = 0; i < lstPendingcases->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = lstPendingcases->topLevelItem(i);
        if (const QString reason = heldReason(row); reason.isEmpty())
            decidable.append(row);
        else
            held.append(reason);
    }
    if (decidable.isEmpty()) {
        held.removeDuplicates();
        ui::information(held.join(QLatin1Char('\n')));
        return false;
    }
    if (decidable.size() == 1) {
        lstPendingcases->setCurrentItem(decidable.first());
        lstPendingcases_DblClick();
    }
    return true;
}

void frmAprovPending::lstPendingcases_DblClick()
{
    strDisaproveReason.clear();
    QTreeWidgetItem *row = lstPendingcases->currentItem();
    if (row == nullptr)
        return;
    const QString receipt = row->text(1);
    const QString regnNo = row->text(2);
    if (const QString reason = heldReason(row); !reason.isEmpty()) {
        ui::information(reason);
        return;
    }
    const int purCd = backlogSection() ? row->data(0, kPurposeRole).toInt() : Main::lastCode(row->text(4));
    // A case decided elsewhere since it was listed is named as decided, and
    // leaves the list.
    if (const QString decided = ApprovalQueue::finalDecisions(receipt, QStringLiteral(",%1,").arg(purCd));
        !decided.isEmpty()) {
        ui::information(QStringLiteral("Receipt %1 is already decided: %2.").arg(receipt, decided));
        delete row;
        return;
    }
    gblnTransVerified = false;
    openCase(receipt, regnNo, purCd);
    if (gblnTransVerified) {
        // After a decision the list shows what still waits, a disapproved
        // case included, under a heading that says what it lists: the cases
        // of the chosen transaction, or all of them.
        txtRcptNo->clear();
        listPending();
    } else if (ApprovalQueue::changedSinceShown(receipt, purCd)) {
        // Decided or disapproved by a colleague while it was open: the list
        // shows the queue as it stands now.
        listPending();
    }
}

void frmAprovPending::openCase(const QString &receipt, const QString &regnNo, int purCd)
{
    switch (purCd) {
    case ApprovalQueue::kBacklogPurpose: {
        gstrScreenMode = QStringLiteral("Owner Backlog");
        frmOwnDet screen(this);
        screen.VerifyRegnNo(regnNo);
        if (gstrScreenMode != QLatin1String("Fail"))
            showScreen(screen);
        return;
    }
    case 1:
    case 19:
    case 20:
    case 39:
    case 49:
    case 50:
    case 51:
    case 54:
    case 55:
    case 74:
    case 88: {
        gstrScreenMode = QStringLiteral("New Owner");
        // The screen offers the officer's own purposes, never a fixed list.
        gstrPurCdList = strAllowedPurCds;
        frmOwnDet screen(this);
        screen.VerifyRcptNo(receipt, purCd);
        if (gblnTransBlocked) {
            txtRcptNo->clear();
            lstPendingcases->clear();
            lblHint->clear();
            return;
        }
        if (gstrScreenMode != QLatin1String("Fail"))
            showScreen(screen);
        return;
    }
    case 11: {
        gstrScreenMode = QStringLiteral("New Fitness");
        gstrFitnessScreen = QStringLiteral("New Fitness");
        frmFitCommercial screen(this);
        screen.strDecidedVehicle = regnNo.trimmed();
        screen.txtRcptNo->setText(receipt);
        screen.txtRcptNo->setEnabled(false);
        // A refused receipt has been told; its half-loaded screen is not shown.
        if (screen.RecpNoValidate() && gstrScreenMode != QLatin1String("Fail"))
            showScreen(screen);
        gstrScreenMode.clear();
        if (gblnTransVerified)
            strDisaproveReason = screen.strDisaproveReason;
        return;
    }
    case 15:
        // A provisional registration has no approval screen in this program.
        ui::information(QStringLiteral("Provisional registrations cannot be approved from this list."));
        return;
    case 29:
    case 72: {
        gstrPurCdList = framedAmong(strAllowedPurCds, {29, 72});
        frmDupRC screen(this);
        screen.strDecidedVehicle = regnNo.trimmed();
        // A refused receipt has been told; its empty screen is not shown.
        if (screen.VerifyRcptNo(receipt, purCd))
            showScreen(screen);
        if (gblnTransVerified)
            strDisaproveReason = screen.disapproveReason();
        return;
    }
    default:
        return;
    }
}
