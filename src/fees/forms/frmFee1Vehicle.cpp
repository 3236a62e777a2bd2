// The new-vehicle fee screen: the chassis look-up and the vehicle particulars.
#include "common/CodeRules.h"
#include "fees/forms/frmFee1.h"

#include "common/CodedItems.h"
#include "common/Main.h"
#include "common/forms/KeyFilters.h"
#include "common/globals.h"
#include "fees/forms/TypedFine.h"
#include "fees/forms/frmFee2.h"
#include "fitness/forms/FitnessLists.h"
#include "register/fees/FitnessFees.h"

#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

// Takes a new vehicle from its chassis number to the late fine of the first fee line.
// lookUpChassis refuses or accepts the chassis, lets fillFromFitnessRecord copy a fitness record
// if there is one, and runs classLeft, which rebuilds the fee lists for the class. The handlers
// for registration type, category, ownership code and purchase date then re-price their part of
// the form and bring the totals up to date. They share intVhClass, strVehNo, blnFitnessFound and
// the two exemption flags, which must be set before showValidity, regnTypeChosen or lateFine reads
// them.
void frmFee1::showValidity()
{
    const QDate today = Main::serverDate();
    txtFitnessValidity->setText(
        rt::formatDate(objReg.newVehicleValidity(today, rt::parseDate(txtRegDt->text()).value_or(today),
                                                 regnType(), intVhClass, strVehNo, txtChasisNo->text())));
}

// The type is the first letter of the chosen text, in upper case. With nothing chosen it is empty,
// which regnTypeChosen passes over and lateFine treats as a type without the grace of N.
QString frmFee1::regnType() const
{
    return cboRegnType->currentIndex() < 0 ? QString() : cboRegnType->currentText().left(1).toUpper();
}

// Picks the first item whose trailing code equals the class. When no item matches, the choice
// stays as it was and false tells the caller not to lock the list.
bool frmFee1::selectClass(int vhClass)
{
    for (int i = 0; i < cboVhClass->count(); ++i) {
        if (Main::lastCode(cboVhClass->itemText(i)) == vhClass) {
            cboVhClass->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

// Each failed check tells the cashier and returns false, so strVehNo is taken over only after the
// last of them, the search for a cancelled entry, has passed.
bool frmFee1::lookUpChassis()
{
    const QString chassis = txtChasisNo->text().trimmed();
    txtChasisNo->setText(chassis);
    if (chassis.size() < 3) {
        ui::information(QStringLiteral("Chassis no. should be minimum of 3 digit.."));
        return false;
    }
    // The length is checked before anything is cleared, so a short entry leaves the form as it
    // was. The flag is dropped here because regnTypeChosen would otherwise treat this chassis as
    // one with a fitness record.
    blnFitnessFound = false;
    clearFeeForm();

    const QString complaints = objCheck.chkBlackListChassis(chassis);
    if (!complaints.isEmpty()) {
        ui::information(QStringLiteral("Chassis no. is Black Listed Due To..\n") + complaints);
        return false;
    }
    if (objReg.chkOwnerFitness(chassis, true)) {
        ui::exclamation(
            QStringLiteral("Duplicate chassis number !!\n\nIf This Chassi No has not paid TAX then "
                           "select TAX ONLY option."));
        return false;
    }
    // Only a result of F ends the look-up here. A chassis without such a record goes on, since the
    // inspection queries below may still find it.
    const db::Recordset fitness = objReg.getNewComVehRec(chassis, false, false, false);
    if (fitness.isOpen() && !fitness.eof()) {
        if (fitness.text(QStringLiteral("FIT_RESULT")) == QLatin1String("F")) {
            ui::information(QStringLiteral("Vehicle has failed fitness test."));
            return false;
        }
        fillFromFitnessRecord(fitness);
    }

    // The number comes from the first source that has a row: F_REG_NO of the waiting test, or
    // REGN_NO of an owner whose inspection is marked passed. rsInspection is left on that row, so
    // the code further down reads both sources alike.
    QString number;
    db::Recordset rsInspection =
        Main::openRecordset(QStringLiteral("SELECT * FROM TEMP_APROVE_FITNESS WHERE F_CHASI_NO = ? AND ") +
                                FitnessFees::notFailedSql(QStringLiteral("FIT_RESULT")),
                            {chassis});
    if (rsInspection.isOpen() && !rsInspection.eof()) {
        number = rsInspection.text(QStringLiteral("F_REG_NO"));
        blnTestWaits = true;
    } else {
        rsInspection = Main::openRecordset(
            QStringLiteral("SELECT a.*, b.PASSED, b.REASON FROM OWNER a, PVT_MVI_CHK b WHERE a.CHASI_NO = ? "
                           "AND a.CHASI_NO = b.CHASI_NO AND b.PASSED = 'Y'"),
            {chassis});
        if (!rsInspection.isOpen() || rsInspection.eof()) {
            ui::information(QStringLiteral("No Fitness Inspection against Chassis No. entered: ") +
                            FitnessFees::inspectionRoad() + QLatin1Char('.'));
            return false;
        }
        number = rsInspection.text(QStringLiteral("REGN_NO"));
    }
    // Cancellations are kept by registration number, not by chassis, so this has to wait until one
    // of the two sources has given the number.
    const db::Recordset rsFitCancel =
        Main::openRecordset(QStringLiteral("SELECT * FROM FIT_CANCEL WHERE REGN_NO = ?"), {number});
    if (rsFitCancel.isOpen() && !rsFitCancel.eof()) {
        ui::information(QStringLiteral("Fitness data entry canceled. Please re-enter fitness data."));
        return false;
    }

    strVehNo = number;
    const QString vhClass = rsInspection.text(QStringLiteral("VH_CLASS"));
    intVhClass = int(rt::val(vhClass));
    {
        // The list is changed silently and applyVehType called by hand. That way it runs once
        // whether or not the index changes; an unchanged index would send no signal.
        const QSignalBlocker quiet(cboVehType);
        cboVehType->setCurrentIndex(objReg.isTransportVehicle(intVhClass) ? 1 : 0);
    }
    applyVehType();
    if (!vhClass.isEmpty())
        selectClass(intVhClass);
    // The three boxes are ticked before classLeft runs, because it reads them to switch on heads
    // 84, 81 and 82 after it has refilled the lists.
    if (!rsInspection.text(QStringLiteral("BODY_TP")).isEmpty())
        chkShowroomInspection->setChecked(true);
    const auto fitted = [&rsInspection](const char *column) {
        return rsInspection.text(QLatin1String(column)).trimmed() == QLatin1String("Y");
    };
    // An empty column leaves the box as it stands; any other text than Y, blanks aside, unticks
    // it.
    if (!rsInspection.text(QStringLiteral("AUDIO_FITTED")).isEmpty())
        chkAudio->setChecked(fitted("AUDIO_FITTED"));
    if (!rsInspection.text(QStringLiteral("VIDEO_FITTED")).isEmpty())
        chkVideo->setChecked(fitted("VIDEO_FITTED"));
    // The class the inspection gave is locked, and no key reaches it: its
    // fees are taken here.
    if (cboVhClass->currentIndex() >= 0)
        classLeft();
    // From here the form holds data found under this chassis, so its number may no longer be
    // edited.
    ui::setLocked(txtChasisNo, true);
    return true;
}

void frmFee1::fillFromFitnessRecord(const db::Recordset &rs)
{
    const struct
    {
        const char *column;
        QLineEdit *box;
    } copies[] = {{"SEAT_CAP", txtSeatCap},
                  {"STAND_CAP", txtStandCap},
                  {"UNLD_WT", txtUnLdWt},
                  {"LD_WT", txtLdWt},
                  {"APPL_NAME", txtOName}};
    // An empty column is passed over, so it does not wipe what the box already shows.
    for (const auto &copy : copies)
        if (!rs.text(QLatin1String(copy.column)).isEmpty())
            copy.box->setText(rs.text(QLatin1String(copy.column)));
    const QDate checked = rs.field(QStringLiteral("FIT_CHK_DT")).toDate();
    if (checked.isValid())
        txtRegDt->setText(rt::formatDate(checked));
    const QDate validTo = rs.field(QStringLiteral("FIT_VALID_TO")).toDate();
    if (validTo.isValid())
        txtFitnessValidity->setText(rt::formatDate(validTo));

    const int vhClass = rs.field(QStringLiteral("VH_CLASS")).toInt();
    {
        const QSignalBlocker quiet(cboVehType);
        cboVehType->setCurrentIndex(objReg.isTransportVehicle(vhClass) ? 1 : 0);
    }
    applyVehType();
    cboVehType->setEnabled(false);
    // Class 1 is tested first and so is never selected here. For it, and for a class the list does
    // not hold, this step leaves the list open to the cashier.
    if (vhClass != 1 && selectClass(vhClass)) {
        classLeft();
        cboVhClass->setEnabled(false);
    }
    for (QLineEdit *box : {txtSeatCap, txtStandCap, txtUnLdWt, txtLdWt})
        if (!box->text().isEmpty())
            box->setEnabled(false);
    // regnTypeChosen reads this flag: with it set, a valid registration date is kept instead of
    // being replaced by today's.
    blnFitnessFound = true;
    {
        const QSignalBlocker quiet(chkFitFee);
        chkFitFee->setChecked(false);
    }
    chkFitFee->setVisible(false);
}

// Settles the registration date for the type, then what hangs on it: the validity, head 18 (on for
// I, off for other types) and the late fine.
void frmFee1::regnTypeChosen()
{
    lblPurchase->setText(QStringLiteral("Purchase Dt"));
    const QString type = regnType();
    if (!type.isEmpty()) {
        chkFitFee->setEnabled(false);
        const QDate today = Main::serverDate();
        blnReplacement = type == QLatin1String("R");
        if (blnReplacement && cboVhClass->isEnabled())
            txtRegDt->setText(rt::formatDate(today));
        if (type == QLatin1String("T"))
            lblPurchase->setText(QStringLiteral("Expiry Dt."));
        // Today's date goes in unless a fitness record was found and the box holds a valid date.
        // It must be settled before showValidity, which reads the box.
        if (!blnFitnessFound || !rt::isDate(txtRegDt->text()))
            txtRegDt->setText(rt::formatDate(today));
        showValidity();
        toggleFee(type == QLatin1String("I"), 18);
    }
    cboRegnType->setEnabled(true);
    ui::setLocked(cboRegnType, false);
    // The late fee of the purchase date shown follows the type it is judged
    // by (a new vehicle's grace of a week and the office's holidays).
    if (!cboFee1[0]->currentText().isEmpty())
        if (const std::optional<QString> fine = lateFine()) {
            setFirstFine(*fine, QStringLiteral("the %1 %2 with the Regn. Type %3")
                                    .arg(ui::boxCaption(txtDtPurchase), txtDtPurchase->text(),
                                         cboRegnType->currentText().trimmed()));
            calcTotals();
        }
}

// Rebuilds the fee lines for the chosen class. The lists are emptied first and the heads tied to
// tick boxes switched on last, since a refill would drop them.
bool frmFee1::classLeft()
{
    if (!Main::chkChosen(cboVhClass))
        return false;
    for (QComboBox *list : cboFee1) {
        const QSignalBlocker quiet(list);
        list->clear();
    }
    // Set before the calls below, as the category list and the validity are worked out from it.
    intVhClass = Main::lastCode(cboVhClass->currentText());
    fillFee();
    getNewFee();
    for (QLineEdit *box :
         {txtSeatCap, txtStandCap, txtFlor, txtUnLdWt, txtLdWt, txtCC, txtSaleAmt, txtTrip, txtRouteLength})
        box->setText(QStringLiteral("0"));
    {
        const QSignalBlocker quiet(chkFitFee);
        chkFitFee->setChecked(false);
    }
    {
        // The list is filled silently and left at -1, so the step to index 0 after this block is a
        // real change and sends its signal once, even when OTH is the only item.
        const QSignalBlocker quiet(cboCatg);
        Main::fillVehCategory(cboCatg, intVhClass);
        if (cboCatg->count() == 0)
            cboCatg->addItem(QStringLiteral("OTH"));
        cboCatg->setCurrentIndex(-1);
    }
    cboCatg->setCurrentIndex(0);
    if (rt::isDate(txtRegDt->text()))
        showValidity();
    {
        const QSignalBlocker quiet(chkPmtFee);
        chkPmtFee->setChecked(false);
    }
    resetTax();
    toggleFee(chkShowroomInspection->isChecked(), 84);
    toggleFee(chkAudio->isChecked(), 81);
    toggleFee(chkVideo->isChecked(), 82);
    return true;
}

// An index of -1 is only the list being refilled, so nothing is priced for it.
void frmFee1::categoryChosen()
{
    if (cboCatg->currentIndex() < 0)
        return;
    getNewFee();
    toggleFee(chkShowroomInspection->isChecked(), 84);
    // The fitness fee is the category's.
    for (int i = 0; i < kLines; ++i)
        if (!cboFee1[size_t(i)]->currentText().isEmpty() && FitnessFees::isFitnessHead(linePurpose(i)))
            priceFitnessLine(i);
    calcTotals();
}

// Re-prices the lines under the new ownership code. Both exemption flags must be set before
// lateFine is asked, as either of them makes the fine 00.
bool frmFee1::ownerCodeLeft()
{
    if (!Main::chkChosen(cboOwnerCode))
        return false;
    const int ownerCode = Main::lastCode(cboOwnerCode->currentText());
    blnFeeExempt = CodeRules::kFeeExemptOwner.names(ownerCode);
    for (int i = 0; i < kLines; ++i) {
        QComboBox *list = cboFee1[size_t(i)];
        if (list->currentText().isEmpty() || linePurpose(i) <= 0)
            continue;
        // A locked list is opened for the length of feeChosen and then put back, so a line the
        // cashier could not change stays that way.
        const bool enabled = list->isEnabled();
        list->setEnabled(true);
        feeChosen(i);
        list->setEnabled(enabled);
    }
    blnFineExempt = CodeRules::kFineExemptOwner.names(ownerCode);
    const QString owner = QStringLiteral("the Ownership Code ") + cboOwnerCode->currentText().trimmed();
    // The exemption sets 00 even without a purchase date; lateFine would return nothing then and
    // the old fine would stay.
    if (blnFineExempt) {
        setFirstFine(QStringLiteral("00"), owner);
    } else if (const std::optional<QString> fine = lateFine()) {
        // The fine follows the purchase date as it stands now, never one set
        // aside under an earlier choice.
        setFirstFine(*fine, owner);
    }
    calcTotals();
    return true;
}

// Only the first line's fine follows the purchase date. headOf cuts the code off the item, and
// source names the entry that brought the fine about.
void frmFee1::setFirstFine(const QString &fine, const QString &source)
{
    // A fine the cashier typed is replaced only with his word.
    TypedFine::setByRule(txtFine1[0], fine, frmFee2::headOf(cboFee1[0]->currentText()), source);
}

// No value means the purchase date cannot be read; 00 means a date is there but no fine is due.
// Callers depend on the difference.
std::optional<QString> frmFee1::lateFine() const
{
    const std::optional<QDate> purchased = rt::parseDate(txtDtPurchase->text());
    if (!purchased)
        return std::nullopt;
    qint64 days = rt::daysBetween(*purchased, Main::serverDate());
    // The grace is a limit, not a deduction. With gintHolidays at 2, a type N vehicle pays nothing
    // up to day 9, while on day 10 all 10 days are counted.
    if (regnType() == QLatin1String("N") && days <= qint64(gintHolidays) + 7)
        days = 0;
    // Days are negative for a date still to come, which type T may have, and such a date carries
    // no fine.
    if (days <= 0 || blnFineExempt || blnFeeExempt)
        return QStringLiteral("00");
    return amountText(
        objReg.getPenaltyAmt(linePurpose(0), intVhClass, days, rt::cLng(rt::val(txtFeeAmt1[0]->text()))));
}

bool frmFee1::purchaseDateLeft()
{
    if (!Main::chkDate(txtDtPurchase))
        return false;
    // The date is read without a further test, so this relies on chkDate having refused a text
    // that is no date. Today itself passes, and type T may lie ahead because its date is an
    // expiry.
    if (regnType() != QLatin1String("T") && *rt::parseDate(txtDtPurchase->text()) > Main::serverDate()) {
        ui::information(QStringLiteral("Purchase date must be less than today's date"));
        return false;
    }
    setFirstFine(lateFine().value_or(QStringLiteral("00")),
                 QStringLiteral("the %1 %2").arg(ui::boxCaption(txtDtPurchase), txtDtPurchase->text()));
    calcTotals();
    return true;
}
