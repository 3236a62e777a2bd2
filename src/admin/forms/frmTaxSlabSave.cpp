// The tax slab editor: saving and deleting slabs and additional slabs, the
// moves between slabs and the field checks.
#include "admin/forms/frmTaxSlab.h"

#include "admin/SlabCover.h"
#include "admin/SlabText.h"
#include "admin/TaxSlabAdmin.h"
#include "common/CodedItems.h"
#include "common/forms/KeyFilters.h"
#include "common/globals.h"
#include "taxengine/ClsTaxSlab.h"

#include "platform/db/Rehearsal.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/BusyGuard.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>

namespace {

// The number the box's text holds. It does not tell whether the whole text is a number, so the
// field checks below ask isNumber as well before they accept a box.
double valueOf(const QLineEdit *box)
{
    return rt::val(box->text());
}

// For the fields stored as whole numbers. A half goes to the even neighbour, so 2.5 gives 2 and
// 3.5 gives 4.
qint64 wholeOf(const QLineEdit *box)
{
    return rt::roundHalfEven(valueOf(box));
}

// The number after the last colon of a combo's text (Main::strFind_Code), or 0.
int numberAfterColon(const QString &text)
{
    return int(rt::val(Main::strFind_Code(text, QStringLiteral("R"))));
}

// The whole text is a number (a leading sign or blanks make it none).
bool isNumber(const QString &text)
{
    bool ok = false;
    text.toDouble(&ok);
    return ok && !text.isEmpty() && !text.contains(QLatin1Char(' '));
}

// Keeps a unit count within what a signed 16-bit field can hold, without negatives: 40000 becomes
// 32767 and -3 becomes 0.
int clamp16(qint64 value)
{
    return int(std::clamp<qint64>(value, 0, 32767));
}

} // namespace

void frmTaxSlab::newSlabClicked()
{
    // A new slab abandons the changes of the slab shown only when the user agrees.
    if (!maySwitchSlab()) {
        jumpToVehicleTab();
        return;
    }
    // blnReady is down while code, not the user, moves the combo and fills the boxes. A path that
    // lowers it must raise it again before it ends.
    blnReady = false;
    // The last entry of the combo is "New"; the stored slabs come before it.
    CboSlabNo->setCurrentIndex(CboSlabNo->count() - 1);
    loadSlab();
    setSlabButtons();
    blnReady = true;
    jumpToVehicleTab();
}

// Moves by step entries in the slab combo. A step past either end leaves the index alone but still
// loads the slab again: from index 0 a step of -1 gives -1, which the bounds test turns away.
void frmTaxSlab::moveSlab(int step)
{
    ui::BusyGuard busy(this);
    // No keeps the slab in hand and its changes; the vehicle tab comes to
    // the front all the same.
    if (maySwitchSlab()) {
        blnReady = false;
        const int index = CboSlabNo->currentIndex() + step;
        if (index >= 0 && index < CboSlabNo->count())
            CboSlabNo->setCurrentIndex(index);
        loadSlab();
        setSlabButtons();
        blnReady = true;
    }
    jumpToVehicleTab();
}

// The zero timer fires once control is back in the event loop, so a tab or focus change made by
// the handler itself cannot override this one. Having the form as context drops the call if the
// form is destroyed first.
void frmTaxSlab::jumpToVehicleTab()
{
    // Once the handler has returned, as the tab's access key would.
    QTimer::singleShot(0, this, [this] { SSTab1->setCurrentIndex(3); });
}

void frmTaxSlab::saveSlabClicked()
{
    saveSlab(false);
}

// Checks the form, builds the record and hands it to TaxSlabAdmin. The result is 1 when the slab
// was stored and 0 when there was nothing to save, a check or the writer refused, or the user said
// No. The silent flag drops only the message for a new slab; refusals are still shown, and
// saveAddSlabClicked relies on the result to undo its marker.
int frmTaxSlab::saveSlab(bool silent)
{
    // A new slab skips this test, as it has no stored values to be unchanged from.
    if (!isNewSlab() && isSlabUnchanged()) {
        ui::information(QStringLiteral("There is no change in the slab...!!!"));
        return 0;
    }
    if (strTaxOnVch.isEmpty()) {
        ui::information(QStringLiteral("Can't Save...!!! Vehicle is not selected...!!! Please check...!!!"));
        return 0;
    }
    // Both conditions count: a description must be there and blnSlabMade must be up.
    // saveAddSlabClicked sets the two by hand to get past this point.
    if (txtSlab->toPlainText().isEmpty() || !blnSlabMade) {
        ui::information(
            QStringLiteral("Can't Save...!!! Slab is not properly made...!!! Please check...!!!"));
        return 0;
    }
    // A slab without both dates (or with them reversed) is never chosen by
    // the engine: it is refused here rather than stored as a success.
    if (const QString refusal = slabValidityRefusal(txtEffFrom->text(), txtEffUpTo->text());
        !refusal.isEmpty()) {
        ui::information(refusal);
        SSTab1->setCurrentIndex(3);
        // The focus goes to Up To only when From is a date and Up To is not. With From unreadable,
        // or with two good dates in the wrong order, it goes to From.
        const bool fromIsDate = rt::parseDate(txtEffFrom->text().trimmed()).has_value();
        const bool upToIsDate = rt::parseDate(txtEffUpTo->text().trimmed()).has_value();
        (fromIsDate && !upToIsDate ? txtEffUpTo : txtEffFrom)->setFocus();
        return 0;
    }
    // A list left empty (its tab changed before the list was left, or a
    // stored slab shown with it empty) would make a slab that never matches a
    // vehicle: the save refuses it as leaving the list does.
    for (const RequiredCriterion &criterion : requiredCriteria())
        if (!criterionChosen(criterion)) {
            // The first criterion without a choice ends the save, so the user is told of one list
            // at a time.
            ui::information(criterion.message);
            SSTab1->setCurrentIndex(0);
            criterion.list->setFocus();
            return 0;
        }

    TaxSlabRecord slab;
    slab.strVchType = categoryCode();
    // A new slab goes in with code 0. insertSlab puts the real code into this same record, and the
    // search of the combo after the save reads it from there.
    slab.intSlab_Code = isNewSlab() ? 0 : slabCode();
    // The code is the number in the first two characters of the entry, so the entries of this
    // combo must go on starting with it.
    slab.intTax_Type = int(rt::val(CboTaxType->currentText().left(2)));
    slab.strRouteClass = strRouteClass;
    slab.strPermit_Type = strPermitType;
    slab.strService_Type = strServiceType;
    slab.strDomain = strDomain;
    slab.strTax_Mode = cboTaxMode->currentText().left(1);
    slab.strOwnership = strOwnership;
    slab.strOwnerCatg = strOwnerCategory;
    slab.strBody = strBody;
    slab.strFuel = strFuel;
    slab.strPvtComm = CboPvtComm->currentText().left(2);
    slab.intOtherCriteria = numberAfterColon(CboOther->currentText());
    // The index into lowBoxes and upBoxes names the criterion: 0 seats, 1 unladen weight, 2 laden
    // weight, 3 horse power, 4 cubic capacity, 5 sale amount, 6 route, 7 one-way route, 8 age, 9
    // floor area. kMessages and slab::rangeCriteria() are read with the same index, so the orders
    // must stay alike. Power, capacity, age and floor area keep their fractions; the others are
    // rounded.
    slab.intL_Seat = int(wholeOf(lowBoxes[0]));
    slab.intU_Seat = int(wholeOf(upBoxes[0]));
    slab.intSeatDeduct = int(wholeOf(txtSeatDeduct));
    slab.longL_Unldn_wt = wholeOf(lowBoxes[1]);
    slab.longU_Unldn_wt = wholeOf(upBoxes[1]);
    slab.longL_Ldn_wt = wholeOf(lowBoxes[2]);
    slab.longU_Ldn_wt = wholeOf(upBoxes[2]);
    slab.dblL_HP = valueOf(lowBoxes[3]);
    slab.dblU_HP = valueOf(upBoxes[3]);
    slab.dblL_CC = valueOf(lowBoxes[4]);
    slab.dblU_CC = valueOf(upBoxes[4]);
    slab.longL_Sale_Amt = wholeOf(lowBoxes[5]);
    slab.longU_Sale_Amt = wholeOf(upBoxes[5]);
    slab.longL_Route = wholeOf(lowBoxes[6]);
    slab.longU_Route = wholeOf(upBoxes[6]);
    slab.longL_RouteOneWay = wholeOf(lowBoxes[7]);
    slab.longU_RouteOneWay = wholeOf(upBoxes[7]);
    slab.dblL_VchAge = valueOf(lowBoxes[8]);
    slab.dblU_VchAge = valueOf(upBoxes[8]);
    slab.dblL_FloorArea = valueOf(lowBoxes[9]);
    slab.dblU_FloorArea = valueOf(upBoxes[9]);
    // All five rate fields start at 0, so a value left in a box that does not belong to the chosen
    // kind of tax is not stored.
    slab.dblSale_Percent = 0;
    slab.longPercent_Upto = 0;
    slab.dblFLAT_RATE = 0;
    slab.intUnitNo = 0;
    slab.intUnitBasis = 0;
    // The kind follows from the place in the combo: 0 is a percentage, 1 a percentage up to an
    // amount, 2 a flat rate, 3 a flat rate by units. With kind 3, a rate of 50 and a unit number
    // of 10, the record gets dblFLAT_RATE 50 and intUnitNo 10, while dblSale_Percent stays 0.
    // Reordering the entries would change what is stored.
    switch (CboTax->currentIndex()) {
    case 0:
        slab.dblSale_Percent = valueOf(txtTaxRate);
        break;
    case 1:
        slab.dblSale_Percent = valueOf(txtTaxRate);
        slab.longPercent_Upto = wholeOf(txtTaxUpto);
        break;
    case 2:
        slab.dblFLAT_RATE = valueOf(txtTaxRate);
        break;
    case 3:
        slab.dblFLAT_RATE = valueOf(txtTaxRate);
        slab.intUnitNo = clamp16(wholeOf(txtUnitNo));
        slab.intUnitBasis = numberAfterColon(CboUnitTax->currentText());
        break;
    default:
        break;
    }
    slab.longMin_Tax = wholeOf(txtMinTax);
    slab.longMax_Tax = wholeOf(txtMaxTax);
    slab.dblSurcharge1 = valueOf(txtSurcharge1);
    slab.strSurType1 = CboAddOnTax1->currentText().left(3).trimmed();
    slab.dblSurcharge2 = valueOf(txtSurcharge2);
    slab.strSurType2 = CboAddOnTax2->currentText().left(3).trimmed();
    slab.dblRebate = valueOf(txtRebate);
    slab.strTax_on_Vch = strTaxOnVch;
    slab.strItem_No = txtItemNo->text();
    slab.strDateFrom = txtEffFrom->text();
    slab.strDateTo = txtEffUpTo->text();
    slab.strNew_Old = cboVchType->currentText().left(1);

    // Taken once, so that the cover question, the choice of writer and the closing message all go
    // by the same answer.
    const bool isNew = isNewSlab();
    // Tells why the writer stored nothing; false when it stored the slab.
    const auto refused = [](TaxSlabAdmin::Outcome outcome, const QString &refusal) {
        switch (outcome) {
        case TaxSlabAdmin::Outcome::Refused:
            ui::information(refusal);
            return true;
        case TaxSlabAdmin::Outcome::NotAllowed:
            ui::information(TaxSlabAdmin::refusalText());
            return true;
        case TaxSlabAdmin::Outcome::Stale:
            ui::information(TaxSlabAdmin::staleText());
            return true;
        case TaxSlabAdmin::Outcome::Failed:
            ui::information(
                QStringLiteral("Can't Save...!!! Some error occured during the save process...!!!"));
            return true;
        case TaxSlabAdmin::Outcome::Done:
            break;
        }
        return false;
    };
    // Serves both ways: it holds the reason when the writer refuses, and after a successful update
    // it may hold a note, which is added to the success message.
    QString refusal;
    // A stored slab whose change leaves classes in use priced by no slab
    // from a day (its validity cut, a class dropped) is stored only once
    // the administrator agrees, asked after whatever the writer would refuse.
    if (!isNew) {
        if (const QString unpriced = SlabCover::unpricedNote(slab.strVchType, slab.intSlab_Code, slab);
            !unpriced.isEmpty()) {
            // The rehearsal works on a copy of the image, so m_loadedImage reaches the real update
            // just as it was loaded, whatever the trial did to its own.
            QStringList image = m_loadedImage;
            if (refused(db::rehearse(
                            gCnn, [&] { return TaxSlabAdmin::updateSlab(taxSlab(), slab, image, &refusal); }),
                        refusal))
                return 0;
            if (!ui::askYesNo(unpriced + QStringLiteral("\n\nSave the slab all the same?"), false))
                return 0;
        }
    }
    // Only the update is given m_loadedImage, the slab as it was read; an insert has no earlier
    // state to hold against the database.
    const TaxSlabAdmin::Outcome outcome =
        isNew ? TaxSlabAdmin::insertSlab(taxSlab(), slab, &refusal)
              : TaxSlabAdmin::updateSlab(taxSlab(), slab, m_loadedImage, &refusal);
    if (refused(outcome, refusal))
        return 0;
    // Reached only when the writer has stored the slab. Each refusal above returns before the
    // snapshot is taken anew.
    takeSlabSnapshot();
    if (!isNew) {
        ui::information(refusal.isEmpty()
                            ? QStringLiteral("Tax Slab is Successfully Modified...!!!")
                            : QStringLiteral("Tax Slab is Successfully Modified...!!!\n\n") + refusal);
        return 1;
    }
    // The "~" is the marker saveAddSlabClicked sets while it stores the parent slab; that insert
    // is a step of another save and is not announced.
    if (!silent && txtSlab->toPlainText() != QLatin1String("~"))
        ui::information(QStringLiteral("New Tax Slab is Successfully Inserted...!!!"));
    blnReady = false;
    loadSlabCodes();
    // The writer raised the code; choose it (the highest, just before "New").
    const int index = CboSlabNo->findText(QString::number(slab.intSlab_Code));
    // Should the code not be found, the entry before "New" is taken: with 5 entries that is index
    // 3. The max keeps the index at 0 when "New" stands alone.
    CboSlabNo->setCurrentIndex(index >= 0 ? index : std::max(0, CboSlabNo->count() - 2));
    setSlabButtons();
    // The slab was new until now and had no image of its own stored row. saveAddSlabClicked hands
    // m_loadedImage to the writer straight after this save, so it has to be read here.
    reloadImage();
    blnReady = true;
    return 1;
}

// Deletes the slab shown after one question. For a new slab nothing is stored, so only the move to
// the vehicle tab remains.
void frmTaxSlab::deleteSlabClicked()
{
    if (!isNewSlab()) {
        ui::BusyGuard busy(this);
        // The classes in use the slab alone prices from a day are named in the question.
        const QString unpriced = SlabCover::unpricedNote(categoryCode(), slabCode(), std::nullopt);
        // A single question covers both the deletion and the classes left unpriced. The nullopt
        // above stands where saveSlab passes the changed slab: here nothing takes the old one's
        // place.
        if (ui::askYesNo(QStringLiteral("Are you sure to Delete this Tax Slab...!!! ") +
                         (unpriced.isEmpty() ? QString() : QStringLiteral("\n\n") + unpriced))) {
            switch (TaxSlabAdmin::deleteSlab(taxSlab(), categoryCode(), slabCode(), m_loadedImage)) {
            case TaxSlabAdmin::Outcome::NotAllowed:
                ui::information(TaxSlabAdmin::refusalText());
                break;
            case TaxSlabAdmin::Outcome::Stale:
                ui::information(TaxSlabAdmin::staleText());
                break;
            case TaxSlabAdmin::Outcome::Failed:
            // deleteSlab gives back no text of its own, so a refusal and a failure share one
            // message.
            case TaxSlabAdmin::Outcome::Refused:
                ui::information(
                    QStringLiteral("Can't Delete...!!! Some error occured during the delete process...!!!"));
                break;
            case TaxSlabAdmin::Outcome::Done:
                blnReady = false;
                loadSlabCodes();
                // The last stored slab is shown next: 4 entries left give index 2. When "New" is
                // the only one left, index 0 is that entry. Unlike after an insert, the boxes
                // still show the deleted slab, so loadSlab must follow.
                CboSlabNo->setCurrentIndex(CboSlabNo->count() > 1 ? CboSlabNo->count() - 2 : 0);
                loadSlab();
                setSlabButtons();
                blnReady = true;
                break;
            }
        }
    }
    jumpToVehicleTab();
}

// Stores the additional slab in the boxes. A new parent slab is inserted first, then the row is
// written under its code, then both descriptions are made again, and last the parent is saved with
// its new description. The order matters: the row needs the parent's code, and the parent's text
// depends on the stored rows.
void frmTaxSlab::saveAddSlabClicked()
{
    // Tested before anything is written, so a row without a rate cannot leave behind a parent slab
    // inserted just for it.
    if (valueOf(txtRate) <= 0) {
        ui::information(QStringLiteral("Can't Save...!!! Tax Rate or Amount should not be null...!!!"));
        CboAddNo->setFocus();
        return;
    }
    if (isNewSlab()) {
        // The slab is stored first, silently, so that its additional slab has
        // a slab to hang under. A refused save gives the description back, so
        // that the marker is never saved as the slab's own text.
        const QString description = txtSlab->toPlainText();
        const bool made = blnSlabMade;
        txtSlab->setPlainText(QStringLiteral("~"));
        // saveSlab refuses an empty description or a slab not made; the marker and this flag
        // together satisfy it for the one call.
        blnSlabMade = true;
        if (saveSlab(true) != 1) {
            txtSlab->setPlainText(description);
            blnSlabMade = made;
        }
    }
    const int taxOn = numberAfterColon(CboTaxOn->currentText());
    // Still new means that the insert above was refused. The user has been told by saveSlab, and
    // there is no slab code to store the row under.
    if (isNewSlab()) {
        CboAddNo->setFocus();
        return;
    }
    TaxSlabAddRecord row;
    row.strVchType = categoryCode();
    row.intSlab_Code = slabCode();
    row.intTax_On = taxOn;
    row.dblL_Range = valueOf(txtAddFrom);
    row.dblU_Range = valueOf(txtAddTo);
    row.intNo_of_Unit = clamp16(wholeOf(txtNoUnit));
    const int kind = CboRate->currentIndex();
    const double rate = valueOf(txtRate);
    // The kind is told by the pair of percentage and flat rate. A rate of 5 is stored as 5 and 0
    // for kind 0, 5 and -1 for kind 1, 0 and 5 for kinds 2 and 3, and 5 and -3 for kind 4. The
    // negative values are marks that keep kinds 1 and 4 apart from kind 0, not amounts.
    row.dblSale_Percent = kind == 0 || kind == 1 || kind == 4 ? rate : 0;
    row.dblFLAT_RATE = kind == 2 || kind == 3 ? rate : kind == 1 ? -1 : kind == 4 ? -3 : 0;
    // Units belong to kind 3 alone, which is what tells it from kind 2; the other kinds store 0 in
    // both unit fields.
    row.intUnitOn = kind == 3 ? numberAfterColon(CboAddUnit->currentText()) : 0;
    row.intUnitNo = kind == 3 ? clamp16(wholeOf(txtAddUnit)) : 0;
    // Only the two percentage kinds show the limits: a hidden limit is never stored.
    const bool limits = kind == 0 || kind == 1;
    row.longMin_Tax = limits ? wholeOf(txtAddMinTax) : 0;
    row.longMax_Tax = limits ? wholeOf(txtAddMaxTax) : 0;
    const bool isNew = CboAddNo->currentText() == QLatin1String("New");
    if (!isNew)
        row.intAdd_Code = int(rt::val(CboAddNo->currentText()));
    // The writer answers "success" or the text to show the user, so the comparison has to be with
    // that exact word.
    const QString status = TaxSlabAdmin::saveAddSlab(taxSlab(), row, isNew, m_loadedImage);
    if (status != QLatin1String("success")) {
        ui::information(status);
        CboAddNo->setFocus();
        return;
    }
    m_addSlabValues.take(); // what the boxes show is stored now
    describeAddSlabs();
    describeSlab();
    if (isNew) {
        blnReady = false;
        loadAddSlabCodes();
        // The row just added is the last one before "New", hence count - 2; with 3 entries that is
        // index 1.
        CboAddNo->setCurrentIndex(std::max(0, CboAddNo->count() - 2));
        setAddSlabButtons();
        blnReady = true;
    }
    // The row is already stored; this second save brings the parent in line with the description
    // made by describeSlab. It runs with silent off, so its messages are shown.
    saveSlab(false);
    CboAddNo->setFocus();
}

// Removes the chosen additional slab, then makes the descriptions again and saves the parent,
// since its text was made with the row still there. On "New" it ends at once without a question.
void frmTaxSlab::deleteAddSlabClicked()
{
    if (CboAddNo->currentText() == QLatin1String("New"))
        return;
    ui::BusyGuard busy(this);
    if (!ui::askYesNo(QStringLiteral("Are you sure to Delete this Additional Tax Slab...!!! ")))
        return;
    const QString status = TaxSlabAdmin::deleteAddSlab(taxSlab(), categoryCode(), slabCode(),
                                                       int(rt::val(CboAddNo->currentText())), m_loadedImage);
    if (status != QLatin1String("success")) {
        ui::information(status);
        return;
    }
    describeAddSlabs();
    describeSlab();
    blnReady = false;
    loadAddSlabCodes();
    // Shows the last remaining row, or "New" when the deleted row was the only one.
    CboAddNo->setCurrentIndex(CboAddNo->count() > 1 ? CboAddNo->count() - 2 : 0);
    setAddSlabButtons();
    blnReady = true;
    saveSlab(false);
}

// --- Field checks ------------------------------------------------------------

namespace {

// The low text is a whole message. The upStart text is only a beginning: checkUpBox adds the low
// box's text, " and ", the maximum and a full stop.
struct RangeMessages
{
    const char *low;
    const char *upStart;
};

// One entry per criterion, in the order of lowBoxes and upBoxes. The low messages spell out the
// maximum, while the test takes it from slab::rangeCriteria(), so a limit changed there has to be
// changed in the text here too.
const RangeMessages kMessages[] = {
    {"Seats should be numeric and not to be left blank and value should be between 0 and 999.",
     "Seats should be numeric and not to be left blank and value should be between "},
    {"Unladen Weight should be in numeric and not to be left blank and value should be between 0 and "
     "9999999.",
     "Unladen Weight should be in numeric and not to be left blank and value should be between "},
    {"Laden Weight should be in numeric and not to be left blank and value should be between 0 and 9999999.",
     "Laden Weight should be in numeric and not to be left blank and value should be between "},
    {"Horse Power should be in numeric and not to be left blank and value should be between 0 and 9999999.",
     "Horse Power should be in numeric and not to be left blank and value should be between "},
    {"Cubic Capacity should be in numeric and not to be left blank and value should be between 0 and "
     "9999999.",
     "Cubic Capacity should be in numeric and not to be left blank and value should be between "},
    {"Sale Amount should be in numeric and not to be left blank and value should be between 0 and 9999999.",
     "Sale Amount should be in numeric and not to be left blank and value should be between "},
    {"Distance Covered in a Day should be numeric and not to be left blank and value should be between 0 and "
     "99999.",
     "Distance Covered in a Day should be numeric and not to be left blank and value should be between "},
    {"Oneway Route Length should be numeric and not to be left blank and value should be between 0 and "
     "99999.",
     "Oneway Route Length should be numeric and not to be left blank and value should be between "},
    {"Vehicle Age should be numeric and not to be left blank and value should be between 0 and 99.",
     "Vehicle Age should be numeric and not to be left blank and value should be between "},
    {"Floor Area should be in numeric and not to be left blank and value should be between 0 and 9999.",
     "Floor Area should be in numeric and not to be left blank and value should be between "},
};

} // namespace

// Checks the lower end of a range when its box is left. True lets the user go on; false means that
// a message was shown and the box was reset.
bool frmTaxSlab::checkLowBox(int criterion)
{
    QLineEdit *low = lowBoxes[criterion];
    QLineEdit *up = upBoxes[criterion];
    const double maximum = double(slab::rangeCriteria().at(criterion).maximum);
    const double value = valueOf(low);
    if (!isNumber(low->text()) || value < 0 || value > maximum) {
        ui::information(QLatin1String(kMessages[criterion].low));
        // Floor area, criterion 9, falls back to 1, the other criteria to 0.
        low->setText(criterion == 9 ? QStringLiteral("1") : QStringLiteral("0"));
        return false;
    }
    // Seats are whole numbers: 12.5 becomes 12. This comes before the comparison below, so that
    // the upper box is given the rounded text.
    if (criterion == 0)
        low->setText(QString::number(rt::roundHalfEven(value)));
    // A lower end above the upper one pulls the upper one along instead of being refused: with 50
    // over 40, both become 50.
    if (valueOf(low) > valueOf(up))
        up->setText(low->text());
    describeSlab();
    return true;
}

// Checks the upper end against the low box and the criterion's maximum. With a low of 5, an upper
// value of 3 is refused and the box becomes 5, which leaves a range of one value.
bool frmTaxSlab::checkUpBox(int criterion)
{
    QLineEdit *low = lowBoxes[criterion];
    QLineEdit *up = upBoxes[criterion];
    const qint64 maximum = slab::rangeCriteria().at(criterion).maximum;
    const double value = valueOf(up);
    if (!isNumber(up->text()) || value < valueOf(low) || value > double(maximum)) {
        ui::information(QLatin1String(kMessages[criterion].upStart) + low->text() + QStringLiteral(" and ") +
                        QString::number(maximum) + QLatin1Char('.'));
        up->setText(low->text());
        return false;
    }
    // The maximum is a whole number, so rounding an accepted value cannot carry it past the limit.
    if (criterion == 0)
        up->setText(QString::number(rt::roundHalfEven(value)));
    describeSlab();
    return true;
}

// Checks the amount up to which the percentage applies. It may not be above the upper sale amount,
// box 5; when it is, the typed text stays for the user to mend.
bool frmTaxSlab::checkTaxUpto()
{
    if (txtTaxUpto->text().isEmpty() || valueOf(txtTaxUpto) == 0) {
        // No amount means no limit, so the kind goes back to the plain percentage, for which
        // saveSlab stores 0 in longPercent_Upto.
        CboTax->setCurrentIndex(0);
        return true;
    }
    if (isNumber(txtTaxUpto->text()) && valueOf(txtTaxUpto) <= valueOf(upBoxes[5])) {
        describeSlab();
        return true;
    }
    ui::information(QStringLiteral("Amount should be in numeric and value should be less than equal to ") +
                    upBoxes[5]->text());
    return false;
}

bool frmTaxSlab::checkDateBox(QLineEdit *box, bool from)
{
    if (!Main::chkDate(box))
        return false;
    // The pair is checked where both are known: leaving the Up To box, and
    // at the save. A From date past the old Up To date must not hold the
    // focus in From, or the Up To box that would mend it cannot be reached.
    if (from || datesInOrder())
        return true;
    ui::information(QStringLiteral("Effective Up To Date should not be less than From date."));
    return false;
}

// A date that cannot be read counts as in order, since there is no pair to compare; the save
// refuses such a slab through slabValidityRefusal. Equal dates are in order too: a slab may be
// valid for one day.
bool frmTaxSlab::datesInOrder() const
{
    const auto fromDate = rt::parseDate(txtEffFrom->text());
    const auto uptoDate = rt::parseDate(txtEffUpTo->text());
    return !fromDate || !uptoDate || *fromDate <= *uptoDate;
}

// Checks the start of the additional slab's range against the two default limits, which also
// appear in the message. A refused value goes back to the lower limit.
bool frmTaxSlab::checkAddFrom()
{
    const double value = valueOf(txtAddFrom);
    if (!isNumber(txtAddFrom->text()) || value < double(lngAddFromDefault) ||
        value > double(lngAddToDefault)) {
        ui::information(
            CboTaxOn->currentText() +
            QStringLiteral(" should be numeric and not to be left blank and value should be between ") +
            QString::number(lngAddFromDefault) + QStringLiteral(" and ") + QString::number(lngAddToDefault) +
            QLatin1Char('.'));
        txtAddFrom->setText(QString::number(lngAddFromDefault));
        return false;
    }
    // As in checkLowBox, the end follows the start: a From of 500 over a To of 300 makes both 500.
    if (value > valueOf(txtAddTo))
        txtAddTo->setText(txtAddFrom->text());
    return true;
}

// The lower bound here is the From box, not the default limit. With a From of 100, a To of 80 is
// refused and becomes 100.
bool frmTaxSlab::checkAddTo()
{
    const double value = valueOf(txtAddTo);
    if (!isNumber(txtAddTo->text()) || value < valueOf(txtAddFrom) || value > double(lngAddToDefault)) {
        ui::information(
            CboTaxOn->currentText() +
            QStringLiteral(" should be numeric and not to be left blank and value should be between ") +
            txtAddFrom->text().trimmed() + QStringLiteral(" and ") + QString::number(lngAddToDefault) +
            QLatin1Char('.'));
        txtAddTo->setText(txtAddFrom->text());
        return false;
    }
    return true;
}
