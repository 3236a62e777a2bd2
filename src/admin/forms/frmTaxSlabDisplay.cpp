// The tax slab editor: showing, clearing and describing a slab, its lists,
// the change snapshot and the reactions of its choices and lists.
#include "admin/forms/frmTaxSlab.h"

#include "admin/SlabText.h"
#include "admin/TaxSlabAdmin.h"
#include "common/CodedItems.h"
#include "common/PrintTexts.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxColumns.h"

#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/BusyGuard.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>

namespace {

// Copies text and tick in list order, so that the slab functions work without widgets. A partly
// checked item counts as not ticked.
QList<slab::ListItem> itemsOf(const QListWidget *list)
{
    QList<slab::ListItem> items;
    for (int i = 0; i < list->count(); ++i)
        items.append({list->item(i)->text(), list->item(i)->checkState() == Qt::Checked});
    return items;
}

// The code of an item after its last colon (Main::strFind_Code), as the
// slab lists hold it (letters as they stand, digits as their number); ""
// when the item has no colon. A name of any text (one beginning with a
// colon too) is read past, as the save reads it.
QString itemCode(const QString &text)
{
    return tax::criterionCode(Main::strFind_Code(text, QStringLiteral("R")));
}

// The class code in front of a class item (Main::frontCode; "" when none).
QString classCode(const QString &text)
{
    bool numeric = false;
    // The code passes through a number so that one class has one spelling: "012" and "12" both
    // give "12". Text that is no number gives "", which the callers skip.
    const double value = Main::frontCode(text).toDouble(&numeric);
    return numeric ? QString::number(value, 'g', 15) : QString();
}

// The number after the last colon of a combo's text, or fallback.
int numberAfterColon(const QString &text, int fallback)
{
    // A combo with nothing chosen has an empty text, hence no colon, and gives the fallback too.
    return text.contains(QLatin1Char(':')) ? int(rt::val(Main::strFind_Code(text, QStringLiteral("R"))))
                                           : fallback;
}

void tick(QListWidget *list, int row, bool on)
{
    list->item(row)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

// Chooses the first item for which the test holds; keeps the choice otherwise.
template <typename Test> void chooseFirst(QComboBox *combo, Test test)
{
    for (int i = 0; i < combo->count(); ++i)
        if (test(combo->itemText(i))) {
            combo->setCurrentIndex(i);
            return;
        }
}

QString text(const db::Recordset &rs, const char *column)
{
    return rs.text(QLatin1String(column)).trimmed();
}

QString dateText(const db::Recordset &rs, const char *column)
{
    // A text that is no date shows as an empty box.
    const auto date = rt::parseDate(rs.text(QLatin1String(column)));
    return date ? rt::formatDate(*date) : QString();
}

// A stored number as the text a box shows (20, 2.5).
QString numberText(const db::Recordset &rs, const char *column)
{
    return QString::number(rt::val(rs.text(QLatin1String(column))), 'g', 15);
}

} // namespace

QString frmTaxSlab::categoryCode() const
{
    return CboVhCategory->currentText().left(2);
}

int frmTaxSlab::slabCode() const
{
    // "New" carries no code, so loadSlab, describeAddSlabs and loadAddSlabCodes ask isNewSlab
    // before they use this.
    return int(rt::val(CboSlabNo->currentText()));
}

bool frmTaxSlab::isNewSlab() const
{
    return CboSlabNo->currentText() == QLatin1String("New");
}

QString frmTaxSlab::getSelectedCodes(const QListWidget *list) const
{
    return slab::selectedCodes(itemsOf(list));
}

// Ticks every item and returns "ANY" in place of the single codes. The caller must store the
// result in the list's member, or ticks and member disagree.
QString frmTaxSlab::selectListCodes(QListWidget *list)
{
    for (int i = 0; i < list->count(); ++i)
        tick(list, i, true);
    list->setCurrentRow(-1);
    return QStringLiteral("ANY");
}

// Gathers what the screen holds now into a plain value for slab::describeSlab; nothing is read
// from the database here.
slab::SlabView frmTaxSlab::currentView() const
{
    slab::SlabView view;
    // The lists enter the view without names, so their position alone tells them apart. A list
    // added or moved here changes the meaning of those after it.
    for (const QListWidget *list : {ListOwner, ListOwCatg, ListBody, ListRouteType, ListPermitType, ListArea,
                                    ListFuel, ListServiceType})
        view.lists.append(itemsOf(list));
    // Index 0 is the blank entry that categoryChosen puts first, so it leaves the criterion unset.
    if (CboOther->currentIndex() > 0)
        view.otherCriterion = CboOther->currentText();
    for (int i = 0; i < lowBoxes.size(); ++i) {
        view.low.append(lowBoxes[i]->text());
        view.up.append(upBoxes[i]->text());
    }
    view.taxRate = txtTaxRate->text();
    view.rateKind = CboTax->currentIndex();
    view.taxUpto = txtTaxUpto->text();
    view.unitNo = txtUnitNo->text();
    view.unitKind = numberAfterColon(CboUnitTax->currentText(), 0);
    view.rebate = txtRebate->text();
    view.minTax = txtMinTax->text();
    view.maxTax = txtMaxTax->text();
    view.surcharge1 = txtSurcharge1->text();
    view.surchargeKind1 = CboAddOnTax1->currentText();
    view.surcharge2 = txtSurcharge2->text();
    view.surchargeKind2 = CboAddOnTax2->currentText();
    view.taxType = CboTaxType->currentText();
    view.taxMode = cboTaxMode->currentText();
    view.purpose = CboPvtComm->currentText();
    // This text is not worked out here: it is what describeAddSlabs last left, so that method has
    // to run first when the additional slabs change.
    view.addSlabText = strAddSlabText;
    return view;
}

// Writes the sentence afresh from the whole screen and marks the slab as made; clearSlab takes the
// mark away again.
void frmTaxSlab::describeSlab()
{
    blnSlabMade = true;
    txtSlab->setPlainText(slab::describeSlab(currentView()));
}

void frmTaxSlab::describeAddSlabs()
{
    // Emptied before the test for "New", so that a new slab does not carry the text of the slab
    // shown before.
    strAddSlabText.clear();
    if (isNewSlab())
        return;
    QList<TaxSlabAddRecord> rows;
    // The code 0 is passed where all additional slabs of the slab are walked; showAddSlab passes
    // the code of a single one.
    for (db::Recordset rs = taxSlab().getAddTaxSlab(categoryCode(), slabCode(), 0); rs.isOpen() && !rs.eof();
         rs.moveNext()) {
        TaxSlabAddRecord row;
        row.intAdd_Code = rs.field(QStringLiteral("ADD_CODE")).toInt();
        row.intTax_On = rs.field(QStringLiteral("TAX_ON")).toInt();
        row.dblL_Range = rt::val(rs.text(QStringLiteral("L_RANGE")));
        row.dblU_Range = rt::val(rs.text(QStringLiteral("U_RANGE")));
        row.intNo_of_Unit = rs.field(QStringLiteral("NO_OF_UNIT")).toInt();
        row.dblSale_Percent = rt::val(rs.text(QStringLiteral("SALE_PERCENT")));
        row.dblFLAT_RATE = rt::val(rs.text(QStringLiteral("FLAT_RATE")));
        row.intUnitOn = rs.field(QStringLiteral("UNIT_ON")).toInt();
        row.intUnitNo = rs.field(QStringLiteral("UNIT_NO")).toInt();
        row.longMin_Tax = rs.field(QStringLiteral("MIN_TAX")).toLongLong();
        row.longMax_Tax = rs.field(QStringLiteral("MAX_TAX")).toLongLong();
        rows.append(row);
    }
    strAddSlabText = slab::describeAddSlabs(rows);
}

// Stored codes come first and "New" last. The button rules rest on this order, and a category
// without slabs opens on "New" because it is then item 0.
void frmTaxSlab::loadSlabCodes()
{
    CboSlabNo->clear();
    for (db::Recordset rs = taxSlab().GetAllSlabNo(categoryCode()); rs.isOpen() && !rs.eof(); rs.moveNext())
        CboSlabNo->addItem(rs.text(QStringLiteral("SLAB_CODE")).trimmed());
    CboSlabNo->addItem(QStringLiteral("New"));
    CboSlabNo->setCurrentIndex(0);
    setSlabButtons();
}

void frmTaxSlab::loadAddSlabCodes()
{
    // clear() and the first addItem() each move the current index; unblocked, they would show an
    // additional slab from a half-filled list.
    CboAddNo->blockSignals(true);
    CboAddNo->clear();
    if (!isNewSlab())
        for (db::Recordset rs = taxSlab().getAddTaxSlab(categoryCode(), slabCode(), 0);
             rs.isOpen() && !rs.eof(); rs.moveNext())
            CboAddNo->addItem(rs.text(QStringLiteral("ADD_CODE")).trimmed());
    CboAddNo->addItem(QStringLiteral("New"));
    CboAddNo->blockSignals(false);
    m_shownAddSlab = -1; // the slab's additional slabs are new: none of them is shown yet
    // The first item added has already become current, and a combo signals only a change of index.
    // Going through -1 makes the step to 0 a change.
    CboAddNo->setCurrentIndex(-1);
    CboAddNo->setCurrentIndex(0); // shows it, as a choice does
    setAddSlabButtons();
}

// The last item is "New": there is nothing after it and nothing stored to delete. With three
// stored codes the count is 4, so at index 3 Next and Delete are off and Previous is on; at index
// 0 Previous is off.
void frmTaxSlab::setSlabButtons()
{
    const int index = CboSlabNo->currentIndex();
    PrvCmd->setEnabled(index > 0);
    NextCmd->setEnabled(index < CboSlabNo->count() - 1);
    DelCmd->setEnabled(index < CboSlabNo->count() - 1);
}

// Follows the rule of setSlabButtons, with "New" last in CboAddNo as well.
void frmTaxSlab::setAddSlabButtons()
{
    const int index = CboAddNo->currentIndex();
    PrvAddCmd->setEnabled(index > 0);
    NextAddCmd->setEnabled(index < CboAddNo->count() - 1);
    DelAddCmd->setEnabled(index < CboAddNo->count() - 1);
}

// Records the state that isSlabUnchanged compares with. Both lists need the same values in the
// same order, so a value added to one must be added to the other. Call it last, when the sentence
// and the members are settled.
void frmTaxSlab::takeSlabSnapshot()
{
    // The seats to be deducted take no part in the sentence, so they are
    // recorded here: a change of them alone is a change of the slab.
    slabSnapshot = {txtSlab->toPlainText(),
                    strOwnership,
                    strBody,
                    strTaxOnVch,
                    strDomain,
                    strPermitType,
                    strFuel,
                    strOwnerCategory,
                    txtEffFrom->text(),
                    txtEffUpTo->text(),
                    txtItemNo->text() + cboVchType->currentText(),
                    txtSeatDeduct->text()};
}

// The user is asked only when the slab or the values of its additional slab have changed;
// otherwise the switch is allowed without a word.
bool frmTaxSlab::maySwitchSlab() const
{
    return (isSlabUnchanged() && !m_addSlabValues.changed()) ||
           ui::askYesNo(
               QStringLiteral("There is a change in the slab...!!! Do you want to abandon the chages?"));
}

// Compares values, not edits: a box changed and then set back to its old text counts as unchanged.
bool frmTaxSlab::isSlabUnchanged() const
{
    const QStringList now = {txtSlab->toPlainText(),
                             strOwnership,
                             strBody,
                             strTaxOnVch,
                             strDomain,
                             strPermitType,
                             strFuel,
                             strOwnerCategory,
                             txtEffFrom->text(),
                             txtEffUpTo->text(),
                             txtItemNo->text() + cboVchType->currentText(),
                             txtSeatDeduct->text()};
    return now == slabSnapshot;
}

void frmTaxSlab::fillVehicleClasses()
{
    // The old state is put back at the end rather than true, because callers such as
    // showClassesToggled have already switched blnReady off and still need it off.
    const bool ready = blnReady;
    blnReady = false;
    ListVchClass->clear();
    for (db::Recordset rs = taxSlab().GetVchCodes(categoryCode()); rs.isOpen() && !rs.eof(); rs.moveNext()) {
        const QString entry = rs.text(QStringLiteral("VehicleClass"));
        const QString code = classCode(entry);
        if (entry.isEmpty() || code.isEmpty())
            continue;
        // The ticks come from strTaxOnVch, so it must hold the slab's classes before this method
        // runs. With ",3,7," the classes 3 and 7 are ticked.
        const bool chosen = slab::codeListHas(strTaxOnVch, code);
        // In the short view only the chosen classes are listed; in the full view the others stand
        // there unticked.
        if (!blnShowAllClasses && !chosen)
            continue;
        // Given the list as parent, the item is appended to it and owned by it.
        auto *item = new QListWidgetItem(entry, ListVchClass);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(chosen ? Qt::Checked : Qt::Unchecked);
    }
    ListVchClass->setCurrentRow(-1);
    blnReady = ready;
}

// Rebuilds the permit list for the category, with all items ticked. Only the category at index 1
// has permit types here; for another one both the list and strPermitType end up empty.
void frmTaxSlab::fillPermitTypes()
{
    const bool ready = blnReady;
    blnReady = false;
    strPermitType.clear();
    ListPermitType->clear();
    if (CboVhCategory->currentIndex() == 1) {
        for (db::Recordset rs = taxSlab().getPermit(categoryCode()); rs.isOpen() && !rs.eof();
             rs.moveNext()) {
            const QString code = rs.text(QStringLiteral("PCODE")).trimmed();
            // The code goes behind the last colon, where itemCode looks for it when a stored slab
            // is shown.
            auto *item = new QListWidgetItem(
                rs.text(QStringLiteral("PDESC")).trimmed() + QLatin1Char(':') + code, ListPermitType);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Checked);
            // Each code gets a comma in front and the whole one more at the end, so A and B give
            // ",A,B," and every code stands between commas. No codes give an empty text, not a
            // lone comma.
            strPermitType += QLatin1Char(',') + code;
        }
        if (!strPermitType.isEmpty())
            strPermitType += QLatin1Char(',');
    }
    ListPermitType->setCurrentRow(-1);
    blnReady = ready;
}

// Writes the full range of a kind into the two boxes. When rangeKind finds nothing for the kind,
// the defaults of the kind before stay and are written again.
void frmTaxSlab::setAddRangeDefaults(int kind)
{
    if (const slab::RangeKind *range = slab::rangeKind(kind)) {
        lngAddFromDefault = 0;
        lngAddToDefault = range->maximum;
    }
    txtAddFrom->setText(QString::number(lngAddFromDefault));
    txtAddTo->setText(QString::number(lngAddToDefault));
}

void frmTaxSlab::showAmountInWords(QLineEdit *box, const QString &caption)
{
    StrRs->setText((caption.isEmpty() ? QStringLiteral("Rs. ") : caption) +
                   Main::amountInWords(rt::val(box->text())) + QStringLiteral(" only "));
    // The label must take its new size first, since its width decides the position below.
    StrRs->adjustSize();
    // Just under the box; moved left only as far as keeps it on the tab.
    QWidget *page = StrRs->parentWidget();
    QPoint under = box->mapTo(page, QPoint(0, box->height()));
    // On a page 400 wide, a label 150 wide under a box at 300 moves to 250. A label wider than the
    // page would get a negative place and is held at 0, so that its beginning can be read.
    under.setX(std::max(0, std::min(under.x(), page->width() - StrRs->width())));
    StrRs->move(under);
    // The label is placed by hand, outside the layout, and has to lie above the widgets it covers.
    StrRs->raise();
    StrRs->setVisible(true);
}

// --- Reactions of the choices and lists --------------------------------------

void frmTaxSlab::categoryChosen()
{
    // Another category shows its own slab: the changes of the slab shown are
    // abandoned only when the user agrees (No shows its category chosen again).
    const int chosen = CboVhCategory->currentIndex();
    // Nothing is asked while the screen is loading, before a first category has been shown, or
    // when the same category is chosen again.
    if (blnReady && m_shownCategory >= 0 && chosen != m_shownCategory && !maySwitchSlab()) {
        // Without the blocker, setting the old category back would start this reaction once more.
        const QSignalBlocker quiet(CboVhCategory);
        CboVhCategory->setCurrentIndex(m_shownCategory);
        return;
    }
    m_shownCategory = chosen;
    // The permit list has to be filled before loadSlab, which ticks its items from the slab.
    fillPermitTypes();
    CboOther->blockSignals(true);
    CboOther->clear();
    // The blanks push ":0" out of sight, while numberAfterColon still reads 0 from the entry,
    // meaning no other criterion.
    CboOther->addItem(QString(300, QLatin1Char(' ')) + QStringLiteral(":0"));
    for (db::Recordset rs = taxSlab().GetOtherCriteria(categoryCode()); rs.isOpen() && !rs.eof();
         rs.moveNext())
        CboOther->addItem(rs.text(QStringLiteral("CRITERIA_DESC")) + kBlanks100 + QLatin1Char(':') +
                          rs.text(QStringLiteral("CRITERIA_CD")).trimmed());
    CboOther->setCurrentIndex(0);
    CboOther->blockSignals(false);
    // One item is the blank entry alone, so the choice appears only when the category has criteria
    // of its own.
    lblOther->setVisible(CboOther->count() > 1);
    CboOther->setVisible(CboOther->count() > 1);
    if (blnReady) {
        ui::BusyGuard busy(this);
        // Set here because clearSlab leaves the tax type alone; showSlab then chooses the stored
        // one.
        CboTaxType->setCurrentIndex(0);
        // While blnReady is off, the reactions to the values being loaded do not describe a
        // half-shown slab.
        blnReady = false;
        loadSlabCodes();
        loadSlab();
        blnReady = true;
    }
    SSTab1->setCurrentIndex(3);
}

// Index 1 opens the two limit boxes. Any other index, -1 included, hides them and writes 0 and the
// criterion's maximum, the pair that showSlab recognises as no limit.
void frmTaxSlab::rangeChoiceChosen(int criterion)
{
    const bool range = rangeChoices[criterion]->currentIndex() == 1;
    lowBoxes[criterion]->setVisible(range);
    upBoxes[criterion]->setVisible(range);
    if (!range) {
        lowBoxes[criterion]->setText(QStringLiteral("0"));
        upBoxes[criterion]->setText(QString::number(slab::rangeCriteria().at(criterion).maximum));
    }
    if (blnReady)
        describeSlab();
}

// Kind 0 is a percentage, 1 a percentage with an upper amount, 2 a flat rate and 3 a rate per
// unit. An index of -1 has none of the extra boxes and clears them all, so code that loads a slab
// must set the kind first and the amounts afterwards.
void frmTaxSlab::rateKindChosen()
{
    const int kind = CboTax->currentIndex();
    const bool upto = kind == 1;
    const bool limits = kind == 0 || kind == 1;
    const bool unit = kind == 3;
    LblTax->setText(kind == 1   ? QStringLiteral("% Upto")
                    : kind >= 2 ? QStringLiteral("Rs.")
                                : QStringLiteral("%"));
    // What a rate kind does not show is not kept: it would be stored unseen.
    txtTaxUpto->setVisible(upto);
    if (!upto)
        txtTaxUpto->setText(QStringLiteral("0"));
    LblTax1->setVisible(upto);
    // Only the percentage kinds have a minimum and maximum; choosing kind 2 or 3 sets both to 0.
    if (!limits) {
        txtMinTax->setText(QStringLiteral("0"));
        txtMaxTax->setText(QStringLiteral("0"));
    }
    for (QWidget *control : QList<QWidget *>{txtMinTax, txtMaxTax, Label12, Label16, Label34, Label35})
        control->setVisible(limits);
    for (QWidget *control : QList<QWidget *>{lblUnitTax, lblUnitTax1, txtUnitNo, CboUnitTax})
        control->setVisible(unit);
    // Each run for kind 3 starts again at one unit, which is why showSlab writes the stored number
    // after choosing the kind.
    txtUnitNo->setText(unit ? QStringLiteral("1") : QStringLiteral("0"));
    // A unit already chosen is kept for kind 3; the first is taken only when there is none.
    // showSlab relies on this when it picks the unit before the kind.
    if (!unit)
        CboUnitTax->setCurrentIndex(-1);
    else if (CboUnitTax->currentIndex() < 0)
        CboUnitTax->setCurrentIndex(0);
    if (blnReady)
        describeSlab();
}

// Only shows and hides: unlike rateKindChosen it leaves the values in the hidden boxes. Kinds 0
// and 1 have limits, 2 and 3 are in rupees, 3 has a unit, and 4 is a percentage without limits.
void frmTaxSlab::addRateKindChosen()
{
    const int kind = CboRate->currentIndex();
    LblRate->setText(kind == 2 || kind == 3 ? QStringLiteral("Rs.") : QStringLiteral("%"));
    const bool limits = kind == 0 || kind == 1;
    txtAddMinTax->setVisible(limits);
    txtAddMaxTax->setVisible(limits);
    txtAddUnit->setVisible(kind == 3);
    CboAddUnit->setVisible(kind == 3);
}

void frmTaxSlab::taxOnChosen()
{
    const QString entry = CboTaxOn->currentText();
    // The empty text of index -1 ends here, so clearing the choice changes neither label nor
    // range.
    if (!entry.contains(QLatin1Char(':')))
        return;
    const int kind = numberAfterColon(entry, -1);
    LblUnit->setText(slab::UnitValue(kind, 0) + QStringLiteral(" (Enter 0 if there is no Unit Rate)"));
    // The defaults are set by a call of their own, because a range choice already at 0 gives no
    // signal and would leave the limits of the former kind.
    CboTaxRange->setCurrentIndex(0);
    setAddRangeDefaults(kind);
}

// Choosing the full range discards typed limits and writes the defaults of the kind in CboTaxOn.
void frmTaxSlab::addRangeChosen()
{
    const bool range = CboTaxRange->currentIndex() == 1;
    txtAddFrom->setVisible(range);
    txtAddTo->setVisible(range);
    if (!range)
        setAddRangeDefaults(numberAfterColon(CboTaxOn->currentText(), -99));
}

void frmTaxSlab::listClicked(QListWidget *list)
{
    // Ticks set while a slab is loaded must not rebuild the members, which are then set from the
    // record.
    if (!blnReady)
        return;
    if (list == ListBody) {
        // Body types go by the first letter of the item, not by a code after a colon: B and C
        // ticked give ",B,C,", and none ticked gives an empty text.
        QString letters;
        for (int i = 0; i < ListBody->count(); ++i)
            if (ListBody->item(i)->checkState() == Qt::Checked)
                letters += QLatin1Char(',') + ListBody->item(i)->text().left(1);
        strBody = letters.isEmpty() ? QString() : letters + QLatin1Char(',');
    } else {
        // The member is built anew from all ticks of the list, so it follows both ticking and
        // unticking.
        const QString codes = getSelectedCodes(list);
        if (list == ListOwner)
            strOwnership = codes;
        else if (list == ListOwCatg)
            strOwnerCategory = codes;
        else if (list == ListPermitType)
            strPermitType = codes;
        else if (list == ListRouteType)
            strRouteClass = codes;
        else if (list == ListArea)
            strDomain = codes;
        else if (list == ListFuel)
            strFuel = codes;
        else if (list == ListServiceType)
            strServiceType = codes;
    }
    describeSlab();
}

// Builds strTaxOnVch again from the rows on show. The short view still lists every chosen class of
// the category, so the rebuild does not lose one. The tabs are checked even while loading, since
// tabLock reads only the member.
void frmTaxSlab::vehicleClassClicked()
{
    if (blnReady) {
        QString codes;
        for (int i = 0; i < ListVchClass->count(); ++i)
            if (ListVchClass->item(i)->checkState() == Qt::Checked) {
                const QString code = classCode(ListVchClass->item(i)->text());
                if (!code.isEmpty())
                    codes += QLatin1Char(',') + code;
            }
        strTaxOnVch = codes.isEmpty() ? QString() : codes + QLatin1Char(',');
    }
    tabLock();
}

// Works on the rows listed at the moment, so in the short view "all" means the classes shown
// there. Without "on" the member ends up empty.
void frmTaxSlab::selectAllClasses(bool on)
{
    ui::BusyGuard busy(this);
    // With blnReady off, a tick does not make vehicleClassClicked rebuild the codes in the middle
    // of the loop. It is set to true at the end whatever it was, so the call belongs to a screen
    // that is ready.
    blnReady = false;
    strTaxOnVch.clear();
    QString codes;
    for (int i = 0; i < ListVchClass->count(); ++i) {
        tick(ListVchClass, i, on);
        const QString code = classCode(ListVchClass->item(i)->text());
        if (on && !code.isEmpty())
            codes += QLatin1Char(',') + code;
    }
    strTaxOnVch = codes.isEmpty() ? QString() : codes + QLatin1Char(',');
    ListVchClass->setCurrentRow(-1);
    tabLock();
    blnReady = true;
}

void frmTaxSlab::showClassesToggled()
{
    ui::BusyGuard busy(this);
    blnReady = false;
    // The view is switched before the list is filled, as fillVehicleClasses reads this flag. The
    // button then names the other view: "Show Selected" while all classes are listed.
    blnShowAllClasses = !blnShowAllClasses;
    CmdShowVch->setText(blnShowAllClasses ? QStringLiteral("Sho&w Selected") : QStringLiteral("Show &All"));
    fillVehicleClasses();
    blnReady = true;
}

// Holds the user on tab 3 until at least one vehicle class is chosen; tab 3 itself stays enabled.
// On another tab nothing is locked.
void frmTaxSlab::tabLock()
{
    const bool locked = SSTab1->currentIndex() == 3 && strTaxOnVch.isEmpty();
    for (int i = 0; i < SSTab1->count(); ++i)
        SSTab1->setTabEnabled(i, !locked || i == 3);
}

void frmTaxSlab::tabSwitched()
{
    // Only the page on show is enabled. The pages in Frame1 must therefore stand in the order of
    // the tabs.
    for (int i = 0; i < Frame1.size(); ++i)
        Frame1[i]->setEnabled(i == SSTab1->currentIndex());
    SaveCmd->setVisible(SSTab1->currentIndex() != 2);
}

// --- Loading, clearing and showing ---------------------------------------------

void frmTaxSlab::loadSlab()
{
    // The record is read here only to learn whether it exists; showSlab reads it again for its
    // values. "New" and a code without a record both end in clearSlab.
    if (!isNewSlab()) {
        const db::Recordset rs = taxSlab().getTaxSlab(categoryCode(), slabCode());
        if (rs.isOpen() && !rs.eof()) {
            showSlab();
            return;
        }
    }
    clearSlab();
}

// Puts the screen into the state of a new slab. The members are set along with the ticks, the
// classes are emptied before their list is filled, and the snapshot comes after the sentence is
// cleared, so that an untouched new slab counts as unchanged.
void frmTaxSlab::clearSlab()
{
    blnSlabMade = false;
    m_loadedImage.clear();
    const bool transport = CboVhCategory->currentIndex() == 1;
    cboTaxMode->setCurrentIndex(transport ? 2 : 0);
    strOwnership = selectListCodes(ListOwner);
    // The body member holds its letters even when all are ticked, whereas the other lists hold
    // "ANY".
    strBody = QStringLiteral(",B,C,");
    for (int i = 0; i < ListBody->count(); ++i)
        tick(ListBody, i, true);
    ListBody->setCurrentRow(-1);
    strPermitType = selectListCodes(ListPermitType);
    strDomain = selectListCodes(ListArea);
    strFuel = selectListCodes(ListFuel);
    strServiceType = selectListCodes(ListServiceType);
    strOwnerCategory = selectListCodes(ListOwCatg);
    CboOther->setCurrentIndex(0);
    // Going through -1 makes index 0 a change even when it was chosen already, so that
    // rangeChoiceChosen writes the full limits again. CboTax is reset in the same way below.
    for (QComboBox *choice : rangeChoices) {
        choice->setCurrentIndex(-1);
        choice->setCurrentIndex(0);
    }
    txtSeatDeduct->setText(QStringLiteral("0"));
    cboVchType->setCurrentIndex(0);
    CboPvtComm->setCurrentIndex(transport ? 1 : 0);
    CboTax->setCurrentIndex(-1);
    CboTax->setCurrentIndex(0);
    for (QLineEdit *box :
         {txtTaxRate, txtTaxUpto, txtMinTax, txtMaxTax, txtSurcharge1, txtSurcharge2, txtRebate})
        box->setText(QStringLiteral("0"));
    CboAddOnTax1->setCurrentIndex(0);
    CboAddOnTax2->setCurrentIndex(0);
    txtItemNo->clear();
    // Nothing of the slab shown before stays with a new one: every route
    // type, as every other list, stands for "ANY" (a stored slab's empty list
    // shows so too), and no age lines, so that the new slab is never saved
    // with another slab's choices unnoticed. The effective dates stay: slabs
    // are mostly added for the period in hand, and a slab saved without dates
    // is refused.
    strRouteClass = selectListCodes(ListRouteType);
    lviewAge->clear();
    strTaxOnVch.clear();
    blnShowAllClasses = true;
    fillVehicleClasses();
    CmdShowVch->setText(QStringLiteral("Sho&w Selected"));
    loadAddSlabCodes();
    // Removes a sentence that the reactions above may have written, before the snapshot is taken.
    txtSlab->clear();
    takeSlabSnapshot();
    strAddSlabText.clear();
}

// Fills the screen from the stored slab: first the choices and lists, then the limits and the
// rate, then the classes and additional slabs, and last the sentence and snapshot built on them.
// Without a record it returns and leaves the screen as it was.
void frmTaxSlab::showSlab()
{
    const db::Recordset rs = taxSlab().getTaxSlab(categoryCode(), slabCode());
    if (!rs.isOpen() || rs.eof())
        return;
    blnSlabMade = true;
    txtEffFrom->setText(dateText(rs, "DATE_FROM"));
    txtEffUpTo->setText(dateText(rs, "DATE_TO"));
    const QString purpose = text(rs, "PVT_COMM");
    // chooseFirst keeps the present choice when no item fits, so a stored value unknown to the
    // combo leaves the earlier one standing.
    chooseFirst(CboPvtComm, [&](const QString &item) { return item.left(2) == purpose; });
    const QString newOld = text(rs, "NEW_OLD");
    chooseFirst(cboVchType, [&](const QString &item) { return item.left(1) == newOld; });
    const QString mode = text(rs, "TAX_MODE");
    chooseFirst(cboTaxMode, [&](const QString &item) { return item.left(1) == mode; });
    const int taxType = int(rt::val(text(rs, "TAX_TYPE")));
    // Compared as numbers, so an item beginning with "01" fits a stored 1.
    chooseFirst(CboTaxType, [&](const QString &item) { return int(rt::val(item.left(2))) == taxType; });
    const int other = int(rt::val(text(rs, "OTHER_CRITERIA")));
    if (other == 0)
        CboOther->setCurrentIndex(0);
    else
        chooseFirst(CboOther, [&](const QString &item) { return numberAfterColon(item, -1) == other; });

    // An empty column and "ANY" both tick everything and give the member "ANY". Otherwise the
    // member keeps the stored text as it is, even a code the list does not offer, and only the
    // items whose code occurs in it are ticked.
    const auto showCodes = [&](QListWidget *list, QString &member, const char *column) {
        const QString stored = text(rs, column);
        if (stored.isEmpty() || stored == QLatin1String("ANY")) {
            member = selectListCodes(list);
            return;
        }
        member = stored;
        for (int i = 0; i < list->count(); ++i) {
            const QString code = itemCode(list->item(i)->text());
            tick(list, i, !code.isEmpty() && slab::codeListHas(stored, code));
        }
        list->setCurrentRow(-1);
    };
    showCodes(ListFuel, strFuel, "FUEL");
    showCodes(ListPermitType, strPermitType, "PERMIT_TYPE");
    showCodes(ListServiceType, strServiceType, "SERVICE_TYPE");
    showCodes(ListOwner, strOwnership, "OWNERSHIP");
    showCodes(ListOwCatg, strOwnerCategory, "OWNERCATEGORY");
    showCodes(ListArea, strDomain, "DOMAIN");
    showCodes(ListRouteType, strRouteClass, "ROUTE_CLASS");
    // The body column is matched by first letter and knows no "ANY": an empty column is kept as an
    // empty member.
    strBody = text(rs, "BODY");
    for (int i = 0; i < ListBody->count(); ++i)
        tick(ListBody, i, slab::codeListHas(strBody, ListBody->item(i)->text().left(1)));
    ListBody->setCurrentRow(-1);

    // Row i belongs to rangeChoices[i], lowBoxes[i], upBoxes[i] and entry i of
    // slab::rangeCriteria(). All of them must keep one order, and a new criterion needs a row
    // here, or the loop below reads past the table.
    static const char *const kColumns[][2] = {
        {"L_SEAT", "U_SEAT"},
        {"L_WT", "U_WT"},
        {"L_LDN_WT", "U_LDN_WT"},
        {"L_HP", "U_HP"},
        {"L_CC", "U_CC"},
        {"L_SALE_AMT", "U_SALE_AMT"},
        {"L_DISTANCE_DAY", "U_DISTANCE_DAY"},
        {"L_ROUTE_ONEWAY", "U_ROUTE_ONEWAY"},
        {"L_VCH_AGE", "U_VCH_AGE"},
        {"L_FLOOR_AREA", "U_FLOOR_AREA"},
    };
    for (int i = 0; i < rangeChoices.size(); ++i) {
        const QString low = numberText(rs, kColumns[i][0]);
        const QString up = numberText(rs, kColumns[i][1]);
        // Stored limits of 0 and exactly the criterion's maximum count as no range; any other pair
        // opens the boxes.
        const bool all = rt::val(low) == 0 && rt::val(up) == double(slab::rangeCriteria().at(i).maximum);
        rangeChoices[i]->setCurrentIndex(-1);
        // The choice comes before the limits, because its reaction may overwrite both boxes with
        // the defaults.
        rangeChoices[i]->setCurrentIndex(all ? 0 : 1);
        lowBoxes[i]->setText(low);
        upBoxes[i]->setText(up);
        if (i == 0)
            txtSeatDeduct->setText(numberText(rs, "SEAT_DEDUCT"));
    }

    const double unitNo = rt::val(text(rs, "UNIT_NO"));
    const double flat = rt::val(text(rs, "FLAT_RATE"));
    const double upto = rt::val(text(rs, "PERCENT_UPTO"));
    const double percent = rt::val(text(rs, "SALE_PERCENT"));
    // The unit is tested first because a rate per unit is stored in FLAT_RATE as well. UNIT_NO 1
    // with FLAT_RATE 50 is kind 3 at 50, UNIT_NO 0 with the same rate is kind 2; without either,
    // PERCENT_UPTO above 0 gives kind 1 and the rest is kind 0.
    int kind = 0;
    if (unitNo > 0)
        kind = 3;
    else if (flat > 0)
        kind = 2;
    else if (upto > 0)
        kind = 1;
    // Index -1 clears the unit through rateKindChosen, so the stored unit is chosen after it and
    // before the kind, which then finds a unit and keeps it.
    CboTax->setCurrentIndex(-1);
    if (kind == 3) {
        const int unitOn = int(rt::val(text(rs, "UNIT_ON")));
        CboUnitTax->setCurrentIndex(-1);
        chooseFirst(CboUnitTax, [&](const QString &item) { return numberAfterColon(item, -1) == unitOn; });
    }
    CboTax->setCurrentIndex(kind);
    // Kinds 2 and 3 take their rate from FLAT_RATE, kinds 0 and 1 from SALE_PERCENT.
    txtTaxRate->setText(QString::number(kind >= 2 ? flat : percent, 'g', 15));
    txtTaxUpto->setText(kind == 1 ? numberText(rs, "PERCENT_UPTO") : QStringLiteral("0"));
    if (kind == 3)
        txtUnitNo->setText(numberText(rs, "UNIT_NO"));

    // Written after the kind, whose reaction sets both limits to 0 for flat and unit rates.
    txtMinTax->setText(numberText(rs, "MIN_TAX"));
    txtMaxTax->setText(numberText(rs, "MAX_TAX"));
    // Items are known by their first three characters without blanks, so one beginning "AB " fits
    // a stored "AB". The first item is chosen beforehand and stays when none fits.
    const auto surchargeKind = [&](QComboBox *combo, const char *column) {
        const QString stored = text(rs, column);
        combo->setCurrentIndex(0);
        chooseFirst(combo,
                    [&](const QString &item) { return item.left(3).remove(QLatin1Char(' ')) == stored; });
    };
    txtSurcharge1->setText(numberText(rs, "SURCHARGE1"));
    surchargeKind(CboAddOnTax1, "SUR_TYPE1");
    txtSurcharge2->setText(numberText(rs, "SURCHARGE2"));
    surchargeKind(CboAddOnTax2, "SUR_TYPE2");
    txtRebate->setText(numberText(rs, "REBATE"));
    txtItemNo->setText(text(rs, "ITEM_NO"));
    // Needed before fillVehicleClasses below, which lists and ticks by it.
    strTaxOnVch = text(rs, "TAX_ON_VCH");

    lviewAge->clear();
    // The columns follow the order used by saveAgeClicked: from, to, type, amount. addAgeClicked
    // reads the second one to begin the next band.
    for (db::Recordset age = taxSlab().GetTaxSlabAge(categoryCode(), slabCode()); age.isOpen() && !age.eof();
         age.moveNext())
        new QTreeWidgetItem(lviewAge,
                            {age.text(QStringLiteral("AGE_FROM")), age.text(QStringLiteral("AGE_TO")),
                             age.text(QStringLiteral("AMT_TYPE")), age.text(QStringLiteral("AMOUNT"))});

    // A stored slab opens with its own classes only; the button offers the rest.
    blnShowAllClasses = false;
    fillVehicleClasses();
    CmdShowVch->setText(QStringLiteral("Show &All"));
    loadAddSlabCodes();
    // The order matters: this text goes into the sentence, and the sentence goes into the
    // snapshot. Taken earlier, the snapshot would differ from the screen and report a change
    // nobody made.
    describeAddSlabs();
    describeSlab();
    takeSlabSnapshot();
    reloadImage();
}

void frmTaxSlab::showAddSlab()
{
    // The state of a new additional slab. It also serves when the record is not found or when its
    // TAX_ON is not among the items of CboTaxOn.
    const auto defaults = [this] {
        if (CboTaxOn->count() > 0) {
            CboTaxOn->setCurrentIndex(-1);
            CboTaxOn->setCurrentIndex(0);
        }
        CboTaxRange->setCurrentIndex(0);
        txtNoUnit->setText(QStringLiteral("1"));
        CboRate->setCurrentIndex(-1);
        CboRate->setCurrentIndex(0);
        txtRate->setText(QStringLiteral("0"));
        txtAddMinTax->setText(QStringLiteral("0"));
        txtAddMaxTax->setText(QStringLiteral("0"));
    };
    if (CboAddNo->currentText() == QLatin1String("New") || CboAddNo->currentIndex() < 0) {
        defaults();
        return;
    }
    const db::Recordset rs =
        taxSlab().getAddTaxSlab(categoryCode(), slabCode(), int(rt::val(CboAddNo->currentText())));
    if (!rs.isOpen() || rs.eof()) {
        defaults();
        return;
    }
    const int taxOn = rs.field(QStringLiteral("TAX_ON")).toInt();
    // The item is looked for before anything on the screen changes, since a kind that is not
    // offered must lead to the defaults and not to a mixture of old and stored values.
    int found = -1;
    for (int i = 0; i < CboTaxOn->count() && found < 0; ++i)
        if (numberAfterColon(CboTaxOn->itemText(i), -1) == taxOn)
            found = i;
    if (found < 0) {
        defaults();
        return;
    }
    CboTaxOn->setCurrentIndex(-1);
    // This choice resets the range and its limits through taxOnChosen, so the stored range has to
    // be set after it.
    CboTaxOn->setCurrentIndex(found);
    const QString from = numberText(rs, "L_RANGE");
    const QString to = numberText(rs, "U_RANGE");
    // Only the test for the range uses rounded limits, with halves going to the even number: 2.5
    // counts as 2 and 3.5 as 4. The boxes below get the stored values unrounded.
    CboTaxRange->setCurrentIndex(
        slab::Add_Range(taxOn, rt::roundHalfEven(rt::val(from)), rt::roundHalfEven(rt::val(to))));
    txtAddFrom->setText(from);
    txtAddTo->setText(to);
    txtNoUnit->setText(numberText(rs, "NO_OF_UNIT"));
    const double flat = rt::val(text(rs, "FLAT_RATE"));
    const double unitNo = rt::val(text(rs, "UNIT_NO"));
    CboRate->setCurrentIndex(-1);
    // A flat rate of 0 or less marks a percentage, and its value tells which kind: -1 gives index
    // 1, -3 gives index 4, anything else index 0. The rate itself is then in SALE_PERCENT, shown
    // with two decimals, 2.5 as "2.50".
    if (flat <= 0) {
        CboRate->setCurrentIndex(flat == -1 ? 1 : flat == -3 ? 4 : 0);
        txtRate->setText(QString::number(rt::val(text(rs, "SALE_PERCENT")), 'f', 2));
    } else if (unitNo > 0) {
        // A positive flat rate with units is index 3, a rate per unit; without units it is index 2
        // and the unit box gets 0.
        txtAddUnit->setText(numberText(rs, "UNIT_NO"));
        const int unitOn = int(rt::val(text(rs, "UNIT_ON")));
        chooseFirst(CboAddUnit, [&](const QString &item) { return numberAfterColon(item, -1) == unitOn; });
        CboRate->setCurrentIndex(3);
        txtRate->setText(QString::number(flat, 'f', 2));
    } else {
        txtAddUnit->setText(QStringLiteral("0"));
        CboRate->setCurrentIndex(2);
        txtRate->setText(QString::number(flat, 'f', 2));
    }
    txtAddMinTax->setText(numberText(rs, "MIN_TAX"));
    txtAddMaxTax->setText(numberText(rs, "MAX_TAX"));
}

// Takes the image by the category and slab chosen in the combos, so it must run while they still
// name the slab on show. clearSlab empties it for a new slab.
void frmTaxSlab::reloadImage()
{
    m_loadedImage = TaxSlabAdmin::slabImage(categoryCode(), slabCode());
}
