// The road tax counter: vehicles that wait for the next one paid by the same
// instruments. A vehicle waits when the cashier keeps the instruments' excess
// for the next vehicle; it stays in the cashier's buffer (RD_TAX_TMP) across
// openings of the screen until the instruments' collection is saved or the
// cashier removes it.
#include "roadtax/WaitingEntries.h"
#include "roadtax/forms/TaxScreenParts.h"
#include "roadtax/forms/frmRoadTax.h"

#include "common/CodedItems.h"
#include "common/Main.h"
#include "common/globals.h"

#include "platform/db/Connection.h"
#include "platform/db/Rehearsal.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using TaxScreenParts::amountText;

namespace {

// Position of the buffer's tab within SSTab1, counted from 0. It holds as long as buildBufferTab
// runs when two tabs are already there, since addTab appends at the end.
constexpr int kBufferTab = 2;
// The order has to match the header labels set in buildBufferTab and the texts bufferRow passes,
// as all three go by position.
enum Column { SrNo, RegNo, TaxType, TaxAmount, Penalty, TotalAmount };

// The total already includes the fine, so the tax column shows the difference: a total of 1100
// with a fine of 100 gives 1000, 100 and 1100.
QTreeWidgetItem *bufferRow(const QString &srNo, const QString &regNo, const QString &type, double total,
                           double fine)
{
    auto *item = new QTreeWidgetItem(
        QStringList{srNo, regNo, type, amountText(total - fine), amountText(fine), amountText(total)});
    for (int c : {TaxAmount, Penalty, TotalAmount})
        item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

void frmRoadTax::buildBufferTab()
{
    auto *tab = new QWidget(SSTab1);
    tab->setObjectName(QStringLiteral("FrameTab(2)"));
    auto *layout = new QVBoxLayout(tab);
    BufferListView = new QTreeWidget(tab);
    BufferListView->setObjectName(QStringLiteral("BufferListView"));
    BufferListView->setRootIsDecorated(false);
    BufferListView->setHeaderLabels({QStringLiteral("Sr.No."), QStringLiteral("Registration No"),
                                     QStringLiteral("Tax Type"), QStringLiteral("Tax Amount"),
                                     QStringLiteral("Penalty"), QStringLiteral("Total Amount")});
    lblDblClick = new QLabel(QStringLiteral("Double Click to Delete the entered Registration No."), tab);
    lblDblClick->setObjectName(QStringLiteral("lblDblClick"));
    layout->addWidget(BufferListView);
    layout->addWidget(lblDblClick);
    SSTab1->addTab(tab, QStringLiteral("&Utilize Draft/Cheque Amount Details"));
    SSTab1->setTabVisible(kBufferTab, false);
    // The handler takes no item from the signal; it works on the list's current item instead.
    on(BufferListView, &QTreeWidget::itemDoubleClicked, [this] { BufferListView_DblClick(); });
}

QStringList frmRoadTax::pendingVehicles() const
{
    QStringList vehicles;
    for (const Waiting &entry : m_pending)
        vehicles << roadtax::summarise(entry.lines).regNo;
    return vehicles;
}

// Adds one row for the road tax and a second one when special road tax was charged. The second row
// carries no number and no registration; BufferListView_DblClick knows it by these two blanks as
// part of the entry above it.
void frmRoadTax::addBufferRows(double srNo, const QList<tax::CollectionLine> &lines)
{
    const roadtax::BufferedSummary s = roadtax::summarise(lines);
    // Every entry has its numbered row, so that each can be chosen for removal.
    BufferListView->addTopLevelItem(
        bufferRow(QString::number(srNo), s.regNo, QStringLiteral("Road Tax"), s.roadTotal, s.roadFine));
    if (s.specialTotal > 0)
        BufferListView->addTopLevelItem(bufferRow(QString(), QString(), QStringLiteral("Special Road Tax"),
                                                  s.specialTotal, s.specialFine));
    // The box itself holds the running sum of the waiting vehicles: 500 in it and an entry of 1200
    // make 1700. Whoever clears the list has to reset the box too, as emptyBuffer does.
    txtPrvUtilizeAmt->setText(amountText(rt::val(txtPrvUtilizeAmt->text()) + s.total()));
}

// The waiting vehicles share the instruments entered, so neither their kind nor their details may
// change meanwhile. The list's tab is shown and hidden together with the lock.
void frmRoadTax::lockInstruments(bool locked)
{
    CboDraftCash->setEnabled(!locked);
    FrameDrafts->setEnabled(!locked);
    SSTab1->setTabVisible(kBufferTab, locked);
}

// Rebuilds m_pending, the list and the instrument fields from the cashier's stored rows. It
// appends without clearing, so m_pending and the list must be empty beforehand or vehicles would
// appear twice. Without stored rows the screen stays untouched.
void frmRoadTax::restoreBuffer()
{
    db::Recordset rows = mclsTaxSlab.GetTmpTaxDetail(gstrUserId);
    if (rows.eof())
        return;
    double total = 0;
    bool first = true;
    for (; !rows.eof(); rows.moveNext()) {
        if (first) {
            // Every entry carries the instruments; the first one's are shown.
            first = false;
            for (size_t i = 0; i < 3; ++i) {
                const QString text = rows.text(QStringLiteral("DRAFT%1_STRING").arg(i + 1));
                // A blank slot is skipped but keeps its place: an instrument stored in
                // DRAFT3_STRING returns to the third set of fields even when DRAFT2_STRING is
                // empty.
                if (text.trimmed().isEmpty())
                    continue;
                const tax::DraftItem item = tax::parseDraftItem(text);
                for (int k = 0; k < CboDraftCash->count(); ++k)
                    if (CboDraftCash->itemText(k).startsWith(item.kind)) {
                        CboDraftCash->setCurrentIndex(k);
                        break;
                    }
                SSTab1->setTabText(kBufferTab, QStringLiteral("Utilize ") +
                                                   CboDraftCash->currentText().mid(14) +
                                                   QStringLiteral(" Amount Details"));
                txtDraftNo[i]->setText(item.number);
                txtDraftDate[i]->setText(item.dated);
                txtDraftAmt[i]->setText(amountText(item.amount));
                // Summed from the first entry alone: three vehicles waiting on one draft of 5000
                // still give 5000, not 15000.
                total += item.amount;
                // Cleared before the search, so that a bank code missing from the list leaves no
                // bank chosen instead of the one picked before.
                CboBank[i]->setCurrentIndex(-1);
                for (int k = 0; k < CboBank[i]->count(); ++k)
                    if (Main::strFind_Code(CboBank[i]->itemText(k), QStringLiteral("R")) == item.bankCode) {
                        CboBank[i]->setCurrentIndex(k);
                        break;
                    }
                txtBranchName[i]->setText(item.branch);
            }
        }
        const QList<tax::CollectionLine> lines =
            tax::parseBufferedEntry(rows.text(QStringLiteral("TAX_STRING")));
        // BufferListView_DblClick looks an entry up at its number less one, so the rows need to
        // come in the order of SRNO, counted from 1 without gaps.
        m_pending << Waiting{lines, rows.text(QStringLiteral("ASSESS_STRING"))};
        addBufferRows(rows.field(QStringLiteral("SRNO")).toDouble(), lines);
    }
    // The balance comes after the loop has filled txtPrvUtilizeAmt and the instruments' total is
    // set; the save button is judged after that, by the amount then in txtDraftUtilizeAmt.
    setTotalDraftAmt(total);
    paymentBalance();
    lockInstruments(true);
    btnSave->setEnabled(!blnAcess && rt::val(txtDraftUtilizeAmt->text()) > 0);
    SSTab1->setCurrentIndex(kBufferTab);
    ui::message(
        QStringLiteral("Some Previous Entry Left (One Instrument For Multiple Registration Number) ....?"));
}

// Stores the entry first and extends m_pending and the list once that has succeeded, so a false
// result leaves both as they were. The lines must not be empty, because the registration number is
// taken from the first of them.
bool frmRoadTax::bufferVehicle(const QList<tax::CollectionLine> &lines, const QStringList &drafts)
{
    // The number is the entry's place in m_pending plus one: with two vehicles waiting the next
    // gets 3 and lands at index 2.
    const double srNo = double(m_pending.size() + 1);
    const QString regNo = lines.first().regNo.trimmed();
    const QString assessment = m_request ? roadtax::formatAssessmentRequest(*m_request) : QString();
    QString refusal;
    // QStringList::value gives an empty string past the end, so fewer than three drafts need no
    // padding. Any result other than 1 counts as not stored.
    if (mclsTaxSlab.UpdateTmpRoadTax(srNo, tax::formatBufferedEntry(lines), drafts.value(0), drafts.value(1),
                                     drafts.value(2), gstrUserId, regNo, assessment, m_taxState,
                                     &refusal) != 1) {
        // The message names the other cashier if the vehicle waits there, else the reason
        // UpdateTmpRoadTax gave, else the general text.
        const QString elsewhere = waitingElsewhere(regNo);
        ui::information(!elsewhere.isEmpty() ? elsewhere
                        : !refusal.isEmpty()
                            ? refusal
                            : QStringLiteral("The entries of Registration No '") + regNo +
                                  QStringLiteral("' could not be kept for the next vehicle."));
        return false;
    }
    m_pending << Waiting{lines, assessment};
    addBufferRows(srNo, lines);
    SSTab1->setTabText(kBufferTab, QStringLiteral("Utilize ") + CboDraftCash->currentText().mid(14) +
                                       QStringLiteral(" Amount Details"));
    lockInstruments(true);
    return true;
}

void frmRoadTax::BufferListView_DblClick()
{
    QTreeWidgetItem *item = BufferListView->currentItem();
    if (BufferListView->topLevelItemCount() == 0 || item == nullptr)
        return;
    if (item->text(SrNo).isEmpty()) {
        ui::information(QStringLiteral("Please select the numbered item."));
        return;
    }
    const QString regNo = item->text(RegNo);
    const int srNo = item->text(SrNo).toInt();
    // The row goes first: the screen changes only once the buffer has. Only
    // this vehicle's entry goes, whatever another workstation of the same
    // cashier did to the numbers meanwhile. An entry that can no longer be
    // deleted (gone meanwhile, the right withdrawn) is said before the question.
    const auto notDeleted = [&regNo] {
        ui::information(QStringLiteral("The entries of Registration No '") + regNo +
                        QStringLiteral("' could not be deleted."));
    };
    if (db::rehearse(gCnn, [&] { return mclsTaxSlab.DeleteTmpRoadTax(srNo, gstrUserId, regNo); }) != 1)
        return notDeleted();
    if (!ui::askYesNo(QStringLiteral("Are you sure? You want to Delete the entries of Registration No '") +
                          regNo + QLatin1Char('\''),
                      false, QStringLiteral("Delete The Entries")))
        return;
    // The result is checked again, because the entry may have gone while the question stood open.
    if (mclsTaxSlab.DeleteTmpRoadTax(srNo, gstrUserId, regNo) != 1)
        return notDeleted();
    // Position and amount are read while the row still exists; the next line but one deletes the
    // item.
    int at = BufferListView->indexOfTopLevelItem(item);
    double prv = rt::val(txtPrvUtilizeAmt->text()) - rt::val(item->text(TotalAmount));
    delete BufferListView->takeTopLevelItem(at);
    QTreeWidgetItem *next = BufferListView->topLevelItem(at);
    // The row below has moved up to the same position. If it has neither number nor registration,
    // it is the special road tax of the removed vehicle and goes with it, its amount included.
    if (next != nullptr && next->text(SrNo).isEmpty() && next->text(RegNo).isEmpty()) {
        prv -= rt::val(next->text(TotalAmount));
        delete BufferListView->takeTopLevelItem(at);
    }
    // Closes the gap in the numbers: with 2 removed from 1, 2, 3, the old 3 becomes 2 and again
    // matches its place in m_pending. Unnumbered rows stay blank.
    for (; at < BufferListView->topLevelItemCount(); ++at) {
        QTreeWidgetItem *row = BufferListView->topLevelItem(at);
        if (!row->text(SrNo).isEmpty())
            row->setText(SrNo, QString::number(row->text(SrNo).toInt() - 1));
    }
    // srNo was read before the renumbering, so it still names the removed entry: number 2 is index
    // 1.
    m_pending.removeAt(srNo - 1);
    txtPrvUtilizeAmt->setText(amountText(prv));
    paymentBalance();
    // With the last vehicle gone nothing depends on the instruments any more, so they can be
    // edited again.
    if (m_pending.isEmpty()) {
        lockInstruments(false);
        txtRegNoPrefix->setFocus();
    }
    computeTotals();
}

QString frmRoadTax::waitingElsewhere(const QString &regNo)
{
    const QString holder = mclsTaxSlab.GetWaitingCashier(regNo);
    // A vehicle in this screen's own buffer does not count as waiting elsewhere, even though
    // GetWaitingCashier names a holder for it.
    if (holder.isEmpty() || pendingVehicles().contains(regNo.trimmed()))
        return {};
    return QStringLiteral("Registration No '") + regNo.trimmed() +
           QStringLiteral("' is already waiting for an instrument (One Instrument For Multiple Registration "
                          "Number) at the counter of ") +
           holder + QStringLiteral("...!!!");
}

// Clears the screen's copy alone; the stored rows are not deleted here, and restoreBuffer would
// bring back any that remain.
void frmRoadTax::emptyBuffer()
{
    m_pending.clear();
    BufferListView->clear();
    lockInstruments(false);
    txtPrvUtilizeAmt->setText(QStringLiteral("0"));
}
