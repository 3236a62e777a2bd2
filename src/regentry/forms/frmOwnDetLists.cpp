/*
 * Edits the hypothecation and trailer lists of the owner form, each through a frame of boxes that
 * stands for one row. Adding appends a blank row and opens the frame, clicking a row loads it,
 * updating copies the boxes back, and cancelling drops a row that was never filled. m_hpRow and
 * m_trailerRow hold the row in the frame, or -1 for none, and m_hpValues and m_trailerValues let
 * mayEditAnotherRow ask before typed text is replaced. The tree columns are the sole link between
 * a row and its boxes, so the add, click and update methods must agree on them.
 */
#include "regentry/forms/frmOwnDet.h"

#include "common/CodedItems.h"
#include "common/forms/FieldChecks.h"
#include "common/globals.h"

#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// In these two modes the transaction type and the number of paid hypothecations do not limit
// adding, and existing rows are open for editing.
bool isBacklogOrAdmin()
{
    return gstrScreenMode == QLatin1String("Owner Backlog") || gstrScreenMode == QLatin1String("Owner Admin");
}

// The check of an edit frame: the rules of the frame's own boxes.
bool validateFrame(QWidget *frame)
{
    return Main::validateForm(frame);
}

} // namespace

// Decides whether a clicked row may be loaded into the frame, and moves shownRow when it may.
// False means the caller must leave the boxes alone.
bool frmOwnDet::mayEditAnotherRow(QTreeWidget *list, QWidget *frame, int &shownRow,
                                  const ui::ShownValues &values, QTreeWidgetItem *clicked,
                                  const QString &noun)
{
    const int row = list->indexOfTopLevelItem(clicked);
    // With the frame closed, or a remembered index that no longer fits the list, there is nothing
    // to lose and the clicked row is taken at once.
    if (!frame->isVisible() || shownRow < 0 || shownRow >= list->topLevelItemCount()) {
        shownRow = row;
        return true;
    }
    // Loading the same row again would overwrite what has been typed but not yet updated.
    if (row == shownRow)
        return false;
    QTreeWidgetItem *shown = list->topLevelItem(shownRow);
    if (!values.mayReplace(noun + shown->text(0).trimmed(), noun + clicked->text(0).trimmed())) {
        // The selection returns to the row still in the frame. Signals are blocked so that the
        // list does not report this as a new choice by the user.
        const QSignalBlocker quiet(list);
        list->setCurrentItem(shown);
        return false;
    }
    shownRow = row;
    return true;
}

// ---- Hypothecation ---------------------------------------------------------------

void frmOwnDet::cmdAddHP_Click()
{
    if (gblnApprovalMode)
        return;
    const int purCd = currentPurCd();
    if (!isBacklogOrAdmin()) {
        if (purCd != 50 && purCd != 19) {
            ui::information(QStringLiteral("Please select the transaction type ADD HYPOTHECATION"));
            return;
        }
        // Outside those modes a row may be added while fewer were added than paid for, or when the
        // list is empty and not locked. With 2 paid and 2 added, a third is refused.
        const bool allowed = blnFirstEntry && (intHypthAdded < intHypthAddPaid ||
                                               (ListViewHP->topLevelItemCount() == 0 && !blnHypthLocked));
        if (!allowed) {
            ui::information(QStringLiteral("You can not add more than this hypothecations."));
            ListViewHP->setFocus();
            return;
        }
    }
    ++intHypthAdded;
    // Ten cells in all: the serial number, six blanks for the type and txtHP(0) to txtHP(4), the
    // current receipt number in column 7, and two blanks for txtHP(5) and txtHP(6).
    QStringList cells{QString::number(ListViewHP->topLevelItemCount() + 1)};
    for (int column = 1; column <= 6; ++column)
        cells << QString();
    cells << cboRcptNo->currentText() << QString() << QString();
    auto *item = new QTreeWidgetItem(ListViewHP, cells);
    combo(QStringLiteral("cboHPType"))->setEnabled(true);
    for (int i = 0; i <= 4; ++i)
        box(QStringLiteral("txtHP(%1)").arg(i))->setEnabled(true);
    ListViewHP->setFocus();
    ListViewHP->setCurrentItem(item);
    lblHP7->setText(cells[0] + QLatin1Char('.'));
    FrameOwner(19)->setVisible(true);
    // Hidden until closeHpFrame shows it again, so that a second blank row cannot be started from
    // the button while this one is open.
    cmdAddHP->setVisible(false);
    m_hpRow = ListViewHP->indexOfTopLevelItem(item);
    m_hpValues.take();
}

void frmOwnDet::ListViewHP_ItemClick(QTreeWidgetItem *item)
{
    if (gblnApprovalMode || ListViewHP->topLevelItemCount() == 0 || item == nullptr ||
        !mayEditAnotherRow(ListViewHP, FrameOwner(19), m_hpRow, m_hpValues, item,
                           QStringLiteral("hypothecation ")))
        return;
    FrameOwner(19)->setVisible(true);
    QComboBox *type = combo(QStringLiteral("cboHPType"));
    if (!item->text(0).isEmpty()) {
        lblHP7->setText(item->text(0).trimmed() + QLatin1Char('.'));
        // Clearing first makes the next call a real change of index even when both rows have the
        // same type. A type not found in the list leaves the combo empty.
        type->setCurrentIndex(-1);
        type->setCurrentIndex(type->findText(item->text(1)));
        for (int i = 0; i <= 4; ++i)
            box(QStringLiteral("txtHP(%1)").arg(i))->setText(item->text(i + 2));
        box(QStringLiteral("txtHP(5)"))->setText(item->text(8));
        box(QStringLiteral("txtHP(6)"))->setText(item->text(9));
    }
    const int purCd = currentPurCd();
    // Under transaction 50 a row can be changed when it carries the receipt now selected; rows
    // from other receipts are shown but locked.
    const bool editable =
        purCd == 19 || isBacklogOrAdmin() || (purCd == 50 && item->text(7) == cboRcptNo->currentText());
    type->setEnabled(editable);
    for (int i = 0; i <= 4; ++i)
        box(QStringLiteral("txtHP(%1)").arg(i))->setEnabled(editable);
    for (int i : {5, 6})
        box(QStringLiteral("txtHP(%1)").arg(i))->setVisible(purCd == 51);
    m_hpValues.take();
}

void frmOwnDet::cmdHP_Click()
{
    QTreeWidgetItem *item = ListViewHP->currentItem();
    if (item == nullptr || !validateFrame(FrameOwner(19)))
        return;
    QComboBox *type = combo(QStringLiteral("cboHPType"));
    // Locked boxes are not written back. Under transaction 51 a locked row therefore keeps its
    // type and columns 2 to 6, while the two boxes shown for that transaction still reach columns
    // 8 and 9.
    if (type->isEnabled())
        item->setText(1, type->currentText());
    for (int i = 0; i <= 4; ++i) {
        QLineEdit *field = box(QStringLiteral("txtHP(%1)").arg(i));
        if (field->isEnabled())
            item->setText(i + 2, field->text());
    }
    if (!box(QStringLiteral("txtHP(5)"))->isHidden())
        item->setText(8, box(QStringLiteral("txtHP(5)"))->text());
    if (!box(QStringLiteral("txtHP(6)"))->isHidden())
        item->setText(9, box(QStringLiteral("txtHP(6)"))->text());
    closeHpFrame();
}

void frmOwnDet::cmdCancelHP_Click()
{
    // The row in the frame goes when it was added and never updated: that row,
    // not whichever row happens to be last.
    QTreeWidgetItem *item = ListViewHP->currentItem();
    // Column 2 takes txtHP(0), and a blank there marks a row that was never updated. Deleting the
    // item also takes it out of the list, the count is given back, and the rows are renumbered:
    // after row 2 of 3 goes, the old 3 becomes 2.
    if (item != nullptr && item->text(2).trimmed().isEmpty()) {
        delete item;
        --intHypthAdded;
        for (int i = 0; i < ListViewHP->topLevelItemCount(); ++i)
            ListViewHP->topLevelItem(i)->setText(0, QString::number(i + 1));
    }
    closeHpFrame();
}

// ---- Trailers --------------------------------------------------------------------

void frmOwnDet::cmdAddNewTrlr_Click()
{
    // Thirteen cells: the serial number, txtTrlr(9) and txtTrlr(10) in columns 1 and 2, the body
    // type code in 3, and txtTrlr(0) to txtTrlr(8) in 4 to 12.
    QStringList cells{QString::number(TrailerListView->topLevelItemCount() + 1)};
    for (int column = 1; column <= 12; ++column)
        cells << QString();
    auto *item = new QTreeWidgetItem(TrailerListView, cells);
    TrailerListView->setFocus();
    TrailerListView->setCurrentItem(item);
    lblTrlr17->setText(cells[0] + QLatin1Char('.'));
    FrameOwner(16)->setVisible(true);
    cmdAddNewTrlr->setVisible(false);
    m_trailerRow = TrailerListView->indexOfTopLevelItem(item);
    m_trailerValues.take();
}

void frmOwnDet::TrailerListView_ItemClick(QTreeWidgetItem *item)
{
    if (TrailerListView->topLevelItemCount() == 0 || item == nullptr ||
        !mayEditAnotherRow(TrailerListView, FrameOwner(16), m_trailerRow, m_trailerValues, item,
                           QStringLiteral("trailer ")))
        return;
    FrameOwner(16)->setVisible(true);
    if (item->text(0).isEmpty())
        return;
    lblTrlr17->setText(item->text(0).trimmed() + QLatin1Char('.'));
    QComboBox *body = combo(QStringLiteral("cboTrlrBodyType"));
    body->setCurrentIndex(-1);
    // The row stores the code without its name, so the entry is found by its front code. A row
    // with no code, or one not in the list, leaves the combo empty.
    for (int i = 0; i < body->count(); ++i)
        if (!item->text(3).isEmpty() && Main::frontCode(body->itemText(i)) == item->text(3)) {
            body->setCurrentIndex(i);
            break;
        }
    for (int i = 0; i <= 8; ++i)
        box(QStringLiteral("txtTrlr(%1)").arg(i))->setText(item->text(i + 4));
    box(QStringLiteral("txtTrlr(9)"))->setText(item->text(1));
    box(QStringLiteral("txtTrlr(10)"))->setText(item->text(2));
    m_trailerValues.take();
}

void frmOwnDet::cmdUpdateTrlr_Click()
{
    QTreeWidgetItem *item = TrailerListView->currentItem();
    if (item == nullptr || !validateFrame(FrameOwner(16)))
        return;
    item->setText(1, box(QStringLiteral("txtTrlr(9)"))->text());
    item->setText(2, box(QStringLiteral("txtTrlr(10)"))->text());
    // Stores the code part alone, which is what TrailerListView_ItemClick compares when the row is
    // opened again.
    item->setText(3, Main::frontCode(combo(QStringLiteral("cboTrlrBodyType"))->currentText()));
    for (int i = 0; i <= 8; ++i)
        item->setText(i + 4, box(QStringLiteral("txtTrlr(%1)").arg(i))->text());
    closeTrailerFrame();
}

void frmOwnDet::cmdCancelTrailer_Click()
{
    QTreeWidgetItem *item = TrailerListView->currentItem();
    if (item != nullptr && item->text(2).trimmed().isEmpty())
        delete item;
    closeTrailerFrame();
}

// The list takes the focus before its edit frame is hidden: hiding the
// control that holds the focus would hand it to the first control of the
// screen, the receipt box, whose check would then run again on the next move.
void frmOwnDet::closeHpFrame()
{
    // With -1 the next click is accepted without a question. It also drops an index that may be
    // out of date after a cancelled row was deleted.
    m_hpRow = -1;
    ListViewHP->setFocus();
    FrameOwner(19)->setVisible(false);
    cmdAddHP->setVisible(true);
}

// Follows the same order as closeHpFrame, with the focus moved before the frame is hidden.
void frmOwnDet::closeTrailerFrame()
{
    m_trailerRow = -1;
    TrailerListView->setFocus();
    FrameOwner(16)->setVisible(false);
    cmdAddNewTrlr->setVisible(true);
}
