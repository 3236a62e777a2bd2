/*
 * Puts a waiting entry back into the controls of the owner details screen, or fills in starting
 * values for some purposes when no entry waits. The loadPending functions call readPendingEntry
 * with a purpose code, which splits the stored DESP text into a PendingFields. They then copy
 * fields to boxes, lists and check marks by position, so the order of fields in the text is a
 * contract with whatever stores it. Loading stops at the first required field that is missing, and
 * controls filled before that keep their values. The database row passes through the shared member
 * rsWork, which readPendingEntry and loadNocDetails both overwrite.
 */
#include "regentry/forms/frmOwnDet.h"
#include "register/queue/ApprovalQueue.h"
#include "register/queue/PendingText.h"
#include "register/queue/RegisterSeen.h"

#include "common/CodedItems.h"
#include "common/Main.h"
#include "common/globals.h"
#include "regentry/forms/OwnDetReads.h"
#include "register/fees/TransferSaleDate.h"
#include "register/postreg/ConversionCriteria.h"
#include "register/postreg/ServiceTexts.h"

#include "platform/db/DbError.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

namespace {

// Text that does not parse as a date comes back unchanged, so the user still sees what was stored
// instead of an empty box.
QString asDate(const QString &text)
{
    const std::optional<QDate> date = rt::parseDate(text);
    return date ? rt::formatDate(*date) : text;
}

// Gives the day following the date in text. When text holds no date, otherwise is returned exactly
// as passed, without a day added.
QString dayAfter(const QString &text, const QString &otherwise)
{
    const std::optional<QDate> date = rt::parseDate(text);
    return date ? rt::formatDate(date->addDays(1)) : otherwise;
}

// Selects the first item that matches; leaves the list as it was otherwise.
void chooseFirst(QComboBox *list, const std::function<bool(const QString &)> &matches)
{
    for (int i = 0; i < list->count(); ++i)
        if (matches(list->itemText(i))) {
            list->setCurrentIndex(i);
            return;
        }
}

} // namespace

// The stored fields of the receipt's entry of one purpose, read one by one:
// a field missing from the text (an entry of an earlier layout) ends the
// reload, and in approval mode keeps the approval list from showing it.
class frmOwnDet::PendingFields
{
public:
    PendingFields(frmOwnDet &screen, QStringList fields) : m_screen(screen), m_fields(std::move(fields)) {}

    // Tests for a field that must be there, and records the failure when it is not. In approval
    // mode the first miss sets gstrScreenMode to "Fail" and shows the message; m_failed keeps
    // later misses from showing it again. Outside approval mode a miss only returns false. Use
    // size() instead to test for a field that may rightly be absent.
    bool has(qsizetype position)
    {
        if (position < m_fields.size())
            return true;
        if (!m_failed && gblnApprovalMode) {
            gstrScreenMode = QStringLiteral("Fail");
            ui::information(
                QStringLiteral("Data Entry has done with previous version. Please Re-Enter in the "
                               "Transaction Data Entry Module."));
        }
        m_failed = true;
        return false;
    }
    // QStringList::value gives an empty string for a position outside the list, so this neither
    // crashes nor records a failure. Call has() first where absence matters.
    QString at(qsizetype position) const { return m_fields.value(position); }
    qsizetype size() const { return m_fields.size(); }
    // Leaves the box untouched and returns false when the field is missing, so callers can chain
    // these calls with || and stop at the first gap.
    bool text(qsizetype position, const QString &control)
    {
        if (!has(position))
            return false;
        m_screen.box(control)->setText(at(position));
        return true;
    }
    bool date(qsizetype position, const QString &control)
    {
        if (!has(position))
            return false;
        m_screen.box(control)->setText(asDate(at(position)));
        return true;
    }
    // Boxes name(first) to name(last) from the fields from position on.
    bool texts(qsizetype position, const char *name, int first, int last)
    {
        // The field position moves in step with the box number. With position 22, first 15 and
        // last 32, field 22 goes to box 15 and field 39 to box 32. Boxes filled before a missing
        // field keep their new text.
        for (int i = first; i <= last; ++i)
            if (!text(position + i - first, QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i)))
                return false;
        return true;
    }

private:
    frmOwnDet &m_screen;
    QStringList m_fields;
    bool m_failed = false;
};

// Returns nothing when another vehicle's entry waits or when no row is found, and callers take
// both as "no entry". A row with empty text still gives a PendingFields, but one without fields,
// so the first has() on it fails. The order matters: the other vehicle's entry is ruled out before
// anything is read.
std::optional<frmOwnDet::PendingFields> frmOwnDet::readPendingEntry(int purCd)
{
    // The values kept under the number and purpose are another vehicle's
    // while that vehicle's entry waits: this vehicle's item opens empty.
    if (!ApprovalQueue::otherVehicleWaitingRefusal(cboRcptNo->currentText(), strRegnNo, purCd).isEmpty())
        return std::nullopt;
    rsWork = ownDet::checked(objRegistration.getTempAproveDtl(cboRcptNo->currentText(), purCd, strRegnNo));
    if (rsWork.eof())
        return std::nullopt;
    const QString stored = rsWork.text(QStringLiteral("DESP"));
    // Splitting an empty string would give a list with one empty field, which has(0) would accept;
    // the explicit empty list avoids that.
    QStringList fields = stored.isEmpty() ? QStringList{} : stored.split(PendingText::kFieldSeparator);
    // The clerk enters the case again on the register as it now stands: a
    // value he left as the register held it then shows the register's now.
    // The officer is shown the entry as it is stored.
    if (!gblnApprovalMode) {
        QStringList afresh;
        // A database error here is shown to the clerk, and the reload then goes on rather than
        // being abandoned.
        try {
            fields = RegisterSeen::readAfresh(cboRcptNo->currentText(), purCd, strRegnNo, fields, &afresh);
        } catch (const db::DbError &error) {
            ui::information(error.description());
        }
        if (!afresh.isEmpty())
            ui::information(
                QStringLiteral("The register of vehicle %1 changed after this entry was made: its "
                               "%2 now show%3 as the register holds it. The values you typed "
                               "stay; check them and save the entry again.")
                    .arg(strRegnNo.trimmed(), afresh.join(QStringLiteral(", ")),
                         afresh.size() == 1 ? QStringLiteral("s") : QString()));
    }
    return PendingFields(*this, fields);
}

// Unlike chooseFirst, this never leaves the list on an unrelated item: without a match, stored is
// appended and selected. Each item added this way is noted in m_storedOnly together with its list,
// which tells it apart from the choices the list itself offers.
void frmOwnDet::chooseOrShowStored(QComboBox *list, const std::function<bool(const QString &)> &matches,
                                   const QString &stored)
{
    for (int i = 0; i < list->count(); ++i)
        if (matches(list->itemText(i))) {
            list->setCurrentIndex(i);
            return;
        }
    list->addItem(stored);
    m_storedOnly.append({list, stored});
    list->setCurrentIndex(list->count() - 1);
}

void frmOwnDet::showRegisterChanges(int purCd)
{
    // The officer sees what the register changed since the entry (its
    // approval is refused until the clerk enters it again), and so does the
    // clerk who opens it again.
    QString changed;
    // A failed comparison puts the error text in the caution label, so it cannot be mistaken for
    // "nothing changed". When nothing changed, the label keeps its present text.
    try {
        changed = RegisterSeen::changedCaptions(cboRcptNo->currentText(), strRegnNo, purCd);
    } catch (const db::DbError &error) {
        changed = error.description();
    }
    if (!changed.isEmpty())
        lblCaution->setText(QStringLiteral("Changed in the register since the entry: ") + changed);
}

void frmOwnDet::loadPendingNoc()
{
    std::optional<PendingFields> f = readPendingEntry(1);
    if (!f)
        return;
    // The order matters for box 1: texts() first writes field 1 as stored, then date() writes it
    // again in the display format. Reversed, the raw text would win. Field 7, the state, has to
    // exist but may be empty.
    if (!f->texts(0, "txtNOC", 0, 4) || !f->date(1, QStringLiteral("txtNOC(1)")) ||
        !f->date(5, QStringLiteral("txtNOC(5)")) || !f->text(6, QStringLiteral("txtNOC(6)")) || !f->has(7))
        return;
    const QString state = f->at(7);
    if (!state.isEmpty())
        chooseFirst(combo(QStringLiteral("cboNOCStateTo")),
                    [&state](const QString &item) { return Main::frontCode(item) == state.trimmed(); });
}

void frmOwnDet::loadPendingRenewal()
{
    // Fields 0 and 1 are required. The third is tested with size() rather than has(), because an
    // entry without it is still valid and must not set the "Fail" mode during approval.
    std::optional<PendingFields> f = readPendingEntry(20);
    // The inspection date comes back too, when the entry holds one: the
    // officer decides on the inspection as it was typed.
    if (f && f->texts(0, "txtRenewal", 0, 1) && f->size() > 2)
        box(QStringLiteral("txtRenewal(2)"))->setText(asDate(f->at(2)));
}

void frmOwnDet::loadPendingTransfer()
{
    // Fields 0 to 17 go to the boxes of the same number, and field 18 holds the ownership code.
    // The purpose comes from currentPurCd() because this loader serves more than one; only
    // kTransfer gets the sale date when no entry waits.
    std::optional<PendingFields> f = readPendingEntry(currentPurCd());
    // The new owner's serial and the day the outgoing owner held the vehicle
    // from, as the register stands: a waiting entry's own were worked out
    // before an earlier sale approved since passed the vehicle on, and its
    // approval records the register's.
    const auto showOwners = [this] {
        const clsRegistration::NextOwnership next = objRegistration.nextOwnership(strRegnNo);
        box(QStringLiteral("txtTransfer(11)"))->setText(next.serial);
        box(QStringLiteral("txtTransfer(16)"))->setText(next.ownFrom);
    };
    if (!f) {
        showOwners();
        // The sale date the counter priced the transfer's late fee on.
        if (currentPurCd() == TransferSaleDate::kTransfer)
            box(QStringLiteral("txtTransfer(13)"))->setText(m_transferSoldOn);
        return;
    }
    if (!f->texts(0, "txtTransfer", 0, 17))
        return;
    // Has to follow texts(), which has just filled boxes 11 and 16 with the entry's own serial and
    // date; the register's values replace them here.
    showOwners();
    showSameAddress(true);
    // Box 15 was filled from field 15 just above, so this is the stored purpose. It must equal an
    // item's whole text to be selected.
    const QString purpose = box(QStringLiteral("txtTransfer(15)"))->text();
    chooseFirst(combo(QStringLiteral("cboTransfer(1)")),
                [&purpose](const QString &item) { return item == purpose; });
    if (!f->has(18))
        return;
    const double ownership = rt::val(f->at(18));
    chooseFirst(combo(QStringLiteral("cboTransfer(0)")),
                [ownership](const QString &item) { return ownDet::codeAtEnd(item, 2) == ownership; });
}

// Stored fields are 0 class, 1 category, 2 date and 3 mode, with the tax particulars from
// kConversionFields on. The particulars are tested against size(), so an entry lacking them loads
// without failing. Box 0 holds the date, which is why particular i goes to box i + 1: the first
// one lands in txtConversion(1).
void frmOwnDet::loadPendingConversion()
{
    QComboBox *category = combo(QStringLiteral("cboConversion(0)"));
    // The only choice is the opposite of the vehicle's present kind. It is set up before the entry
    // is read, so it is there whether or not an entry waits.
    category->clear();
    category->addItem(blnTransportVehicle ? QStringLiteral("2: NON TRANSPORT VEHICLE")
                                          : QStringLiteral("1: TRANSPORT VEHICLE"));
    category->setCurrentIndex(0);
    std::optional<PendingFields> f = readPendingEntry(49);
    if (!f || !f->has(0))
        return;
    // Zero means no class was stored, and the list is then left alone while the other fields still
    // load. A class the list lacks is shown by the text from getVhClass, not by its number.
    const double vhClass = rt::val(f->at(0));
    if (vhClass > 0)
        chooseOrShowStored(
            combo(QStringLiteral("cboConversion(1)")),
            [vhClass](const QString &item) { return ownDet::codeAtEnd(item, 3) == vhClass; },
            objRegistration.getVhClass(int(vhClass)));
    if (!f->has(1))
        return;
    const QString catg = f->at(1);
    if (!catg.isEmpty())
        chooseOrShowStored(
            combo(QStringLiteral("cboConversion(2)")), [&catg](const QString &item) { return item == catg; },
            catg);
    if (!f->date(2, QStringLiteral("txtConversion(0)")) || !f->has(3))
        return;
    const QString mode = f->at(3);
    if (!mode.isEmpty())
        chooseOrShowStored(
            combo(QStringLiteral("cboConversion(3)")),
            [&mode](const QString &item) { return item.left(1) == mode; }, mode);
    // The particulars entered for the new class's tax, after the four fields.
    for (qsizetype i = 0; i < ConversionCriteria::all().size(); ++i)
        if (const qsizetype at = ServiceTexts::kConversionFields + i; at < f->size())
            box(QStringLiteral("txtConversion(%1)").arg(i + 1))->setText(f->at(at));
}

// Without an entry, box 5 starts on the day after the date chkAddHist returns, or shows the
// registration date when that is not a date, and box 4 gets the server's date. With an entry,
// fields 0 to 7 fill the boxes of the same number.
void frmOwnDet::loadPendingAddressChange()
{
    std::optional<PendingFields> f = readPendingEntry(54);
    if (!f) {
        box(QStringLiteral("txtChgAdd(5)"))
            ->setText(
                dayAfter(objRegistration.chkAddHist(strRegnNo), box(QStringLiteral("txtRegDt"))->text()));
        box(QStringLiteral("txtChgAdd(4)"))->setText(asDate(Main::getServerDate()));
        return;
    }
    f->texts(0, "txtChgAdd", 0, 7);
}

// Here each field is one whole item, split again by kItemSeparator into at least seven parts, and
// each item becomes a new row in ListViewHP. An entry with no fields adds no rows and is not
// treated as a failure.
void frmOwnDet::loadPendingHypthAddition()
{
    // Reset before the read, so the count is zero when no entry waits and otherwise equals the
    // rows added from this entry.
    intHypthAdded = 0;
    std::optional<PendingFields> f = readPendingEntry(50);
    if (!f)
        return;
    const QComboBox *hpTypes = combo(QStringLiteral("cboHPType"));
    for (qsizetype i = 0; i < f->size(); ++i) {
        const QStringList parts = f->at(i).split(PendingText::kItemSeparator);
        // Rows added from earlier items stay in the list. Position size() is always out of range,
        // so the has() call below is a deliberate way to report the failure.
        if (parts.size() < 7) {
            f->has(f->size()); // an item of an earlier layout
            return;
        }
        ++intHypthAdded;
        // Shows the full list text whose first two characters equal the stored code, or the bare
        // code when none does. An empty code skips the search, so it cannot match a blank item.
        QString type = parts[0];
        for (int k = 0; !type.isEmpty() && k < hpTypes->count(); ++k)
            if (hpTypes->itemText(k).left(2) == parts[0]) {
                type = hpTypes->itemText(k);
                break;
            }
        // The row belongs to ListViewHP through its constructor, so no pointer is kept. Columns 8
        // to 11 start empty; they are the ones loadPendingHypthTermination fills.
        new QTreeWidgetItem(ListViewHP, {QString::number(ListViewHP->topLevelItemCount() + 1), type, parts[1],
                                         parts[2], parts[3], parts[4], asDate(parts[5]), parts[6], QString(),
                                         QString(), QString(), QString()});
    }
}

// Adds no rows: it writes the termination values into rows already in ListViewHP, so the list must
// be filled first. Parts 0 to 5 identify the row and parts 7 to 10 go to columns 8 to 11, hence
// the minimum of eleven parts. An item that matches no row changes nothing.
void frmOwnDet::loadPendingHypthTermination()
{
    intHypthAdded = 0;
    std::optional<PendingFields> f = readPendingEntry(51);
    if (!f)
        return;
    for (qsizetype i = 0; i < f->size(); ++i) {
        const QStringList parts = f->at(i).split(PendingText::kItemSeparator);
        if (parts.size() < 11) {
            f->has(f->size());
            return;
        }
        // Dates are compared as parsed values, so a difference in formatting does not prevent a
        // match. If either date does not parse, the row is not matched.
        const std::optional<QDate> from = rt::parseDate(parts[5]);
        for (int r = 0; r < ListViewHP->topLevelItemCount(); ++r) {
            QTreeWidgetItem *row = ListViewHP->topLevelItem(r);
            const std::optional<QDate> rowFrom = rt::parseDate(row->text(6));
            const bool matches = row->text(1).left(2) == parts[0] && row->text(2) == parts[1] &&
                                 row->text(3) == parts[2] && row->text(4) == parts[3] &&
                                 row->text(5) == parts[4] && from && rowFrom && *from == *rowFrom;
            if (!matches)
                continue;
            for (int c = 8; c <= 11; ++c)
                row->setText(c, parts[c - 1]);
        }
    }
}

// The stored order differs from the box order: fields 0 to 14 are boxes 0 to 14, 15 to 18 the four
// lists, 19 to 21 the check marks, and 22 to 39 boxes 15 to 32. A complete entry therefore has at
// least 40 fields.
void frmOwnDet::loadPendingAlteration()
{
    std::optional<PendingFields> f = readPendingEntry(55);
    const auto alteration = [this](int i) { return box(QStringLiteral("txtAlteration(%1)").arg(i)); };
    const auto check = [this](int i) {
        return findChild<QCheckBox *>(QStringLiteral("chkAlteration(%1)").arg(i));
    };
    if (!f) {
        // The position in this array is the number of the txtAlteration box that receives the
        // value, so reordering it would put values in the wrong boxes. The ten retrofitting boxes
        // follow as 23 to 32.
        const char *present[]{"txtChasisNo",       "txtEngNo",        "txtSeatCap",
                              "txtStandCap",       "txtColor",        "txtUnladenWt",
                              "txtLadenWt",        "txtNoCyl",        "txtHorsePower",
                              "txtWheelbase",      "txtCC",           "txtFloor_Area",
                              "txtHeight",         "txtWidth",        "txtLength",
                              "txtFrontAxleTyre",  "txtRearAxleTyre", "txtOtherAxleTyre",
                              "txtTandemAxleTyre", "txtFrontWt",      "txtRearWt",
                              "txtOtherWt",        "txtTandemWt"};
        for (int i = 0; i < 23; ++i)
            alteration(i)->setText(box(QLatin1String(present[i]))->text());
        for (int i = 0; i < 10; ++i)
            alteration(23 + i)->setText(box(QStringLiteral("txtRetrofitting(%1)").arg(i))->text());
        check(0)->setChecked(chkAC->isChecked());
        check(1)->setChecked(chkAudio->isChecked());
        check(2)->setChecked(chkVideo->isChecked());
        const char *lists[]{"cboVhClass", "cboBodyType", "cboFuel", "cboCatg"};
        for (int i = 0; i < 4; ++i) {
            const QString current = combo(QLatin1String(lists[i]))->currentText();
            chooseFirst(combo(QStringLiteral("cboAlteration(%1)").arg(i)),
                        [&current](const QString &item) { return item == current; });
        }
        return;
    }
    if (!f->texts(0, "txtAlteration", 0, 14))
        return;
    for (int i = 0; i < 4; ++i) {
        if (!f->has(15 + i))
            return;
        // An empty value leaves that list's selection alone. The lists are matched differently: 0
        // and 2 by the number at the item's end, 1 by the code at its front, and 3 by the whole
        // text.
        const QString value = f->at(15 + i);
        if (value.isEmpty())
            continue;
        QComboBox *list = combo(QStringLiteral("cboAlteration(%1)").arg(i));
        // A stored value its list no longer offers (a class of the other
        // kind, the vehicle converted since) shows as stored.
        if (i == 0)
            chooseOrShowStored(
                list, [&value](const QString &item) { return ownDet::codeAtEnd(item, 3) == rt::val(value); },
                objRegistration.getVhClass(int(rt::val(value))));
        else if (i == 2)
            chooseOrShowStored(
                list, [&value](const QString &item) { return ownDet::codeAtEnd(item, 3) == rt::val(value); },
                value);
        else if (i == 1)
            chooseOrShowStored(
                list, [&value](const QString &item) { return Main::frontCode(item) == value.trimmed(); },
                value);
        else
            chooseOrShowStored(
                list, [&value](const QString &item) { return item == value; }, value);
    }
    // The check marks are set last, so a short entry leaves them as they were. Only an exact "Y"
    // checks a box; other text clears it.
    if (!f->texts(22, "txtAlteration", 15, 32) || !f->has(21))
        return;
    for (int i = 0; i < 3; ++i)
        check(i)->setChecked(f->at(19 + i) == QLatin1String("Y"));
}

// Shows the NOC details found for the vehicle, or hides their frame when there is no row. It reads
// through rsWork, so nothing may reload that member until the last column has been copied.
void frmOwnDet::loadNocDetails()
{
    rsWork = ownDet::checked(
        objRegistration.getSingleDetails(QStringLiteral("GTNOCDTL"), 0, strRegnNo, QString()));
    QGroupBox *frame = FrameOwner(34);
    if (rsWork.eof()) {
        frame->setVisible(false);
        return;
    }
    // An empty column leaves its box as it was rather than clearing it, so text from an earlier
    // load can remain.
    const auto put = [this](const char *column, const QString &control, bool isDate) {
        const QString value =
            isDate ? ownDet::dateText(rsWork, QLatin1String(column)) : rsWork.text(QLatin1String(column));
        if (!value.isEmpty())
            box(control)->setText(value);
    };
    put("RTO_TO", QStringLiteral("txtNOCIssue(0)"), false);
    put("TAX_PAID_UPTO", QStringLiteral("txtNOCIssue(1)"), true);
    const QString state = rsWork.text(QStringLiteral("STAT_TO"));
    if (!state.isEmpty())
        chooseFirst(combo(QStringLiteral("cboNOCStateIssue")),
                    [&state](const QString &item) { return Main::frontCode(item) == state.trimmed(); });
    put("NOC_NO", QStringLiteral("txtNOCIssue(2)"), false);
    put("NCBR_REF", QStringLiteral("txtNOCIssue(3)"), false);
    put("DSP_NO", QStringLiteral("txtNOCIssue(4)"), false);
    put("NOC_DAT", QStringLiteral("txtNOCIssue(5)"), true);
    // Needed because an earlier call that found no row may have hidden the frame.
    frame->setVisible(true);
}
