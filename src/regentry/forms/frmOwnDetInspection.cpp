/*
 * Takes a vehicle's particulars from its inspection record into the owner form, decides which
 * fields stay open for editing, and offers the new insurance frame once the old insurance has run
 * out. loadInspectionDetails looks the vehicle up by the chassis number on the form, fills the
 * controls and then locks them through enableVehicleDetails. That method also applies the
 * exceptions that depend on the transaction type and on blnOtherOffice, so it must run after the
 * fields have their values.
 */
#include "regentry/forms/frmOwnDet.h"

#include "common/Main.h"
#include "common/globals.h"
#include "regentry/forms/OwnDetReads.h"

#include "platform/runtime/Dates.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The vehicle particulars that are enabled or locked as one group.
const char *const kParticulars[]{
    "txtNoCyl",     "txtHorsePower", "txtSeatCap",    "txtStandCap", "txtUnladenWt", "txtLadenWt",
    "cboFuel",      "txtEngNo",      "cboBodyType",   "txtColor",    "txtManuMonth", "txtManufYr",
    "txtWheelbase", "txtCC",         "txtFloor_Area", "txtHeight",   "txtLength",    "txtWidth",
    "chkAC",        "chkAudio",      "chkVideo",      "cboNorms"};

} // namespace

// Returns false in two different situations. Without a record the form is left untouched; when the
// later check fails, the fields have already been filled and locked.
bool frmOwnDet::loadInspectionDetails()
{
    const QString chassis = box(QStringLiteral("txtChasisNo"))->text();
    rsWork =
        ownDet::checked(objRegistration.getNewComVehRec(chassis, !blnOtherOffice, blnOtherOffice, false));
    if (rsWork.eof()) {
        ui::exclamation(
            QStringLiteral("Vehicle Fitness/Inspection Test Data Entry or Approval is Pending !!!"));
        return false;
    }
    // A reference to rsWork, not a separate record: everything needed from it must be read before
    // rsWork is assigned again further down.
    const db::Recordset &row = rsWork;
    const auto has = [&row](const char *column) { return !row.text(QLatin1String(column)).isEmpty(); };
    // An empty column leaves the box as it was, so a value already typed or loaded survives.
    const auto put = [this, &row, &has](const char *column, const char *control) {
        if (has(column))
            box(QLatin1String(control))->setText(row.text(QLatin1String(column)));
    };
    // Ticks a box for "Y" and does nothing for other values; it does not clear a box that is
    // already ticked.
    const auto tick = [this, &row](const char *column, const char *control) {
        if (row.text(QLatin1String(column)) == QLatin1String("Y"))
            findChild<QCheckBox *>(QLatin1String(control))->setChecked(true);
    };
    put("NOCYLS", "txtNoCyl");
    put("HP", "txtHorsePower");
    put("SEAT_CAP", "txtSeatCap");
    put("STAND_CAP", "txtStandCap");
    put("UNLD_WT", "txtUnladenWt");
    put("LD_WT", "txtLadenWt");
    if (has("FUEL"))
        selectListItemByCode(combo(QStringLiteral("cboFuel")), QStringLiteral("R"), 2,
                             row.text(QStringLiteral("FUEL")), QStringLiteral("N"));
    put("ENG_NO", "txtEngNo");
    if (has("BODY_TP"))
        selectListItemByCode(combo(QStringLiteral("cboBodyType")), QStringLiteral("F"), 0,
                             row.text(QStringLiteral("BODY_TP")), QStringLiteral("C"));
    put("MANU_MON", "txtManuMonth");
    put("MANU_YR", "txtManufYr");
    put("WHEELBASE", "txtWheelbase");
    put("CUBIC_CAP", "txtCC");
    put("FLOOR_AREA", "txtFloor_Area");
    put("HEIGHT", "txtHeight");
    put("LENGTH", "txtLength");
    put("WIDTH", "txtWidth");
    tick("AC_FITTED", "chkAC");
    tick("AUDIO_FITTED", "chkAudio");
    tick("VIDEO_FITTED", "chkVideo");
    put("COLOUR", "txtColor");
    if (has("FIT_VALID_TO"))
        box(QStringLiteral("txtFitnessvalidity"))
            ->setText(ownDet::dateText(row, QStringLiteral("FIT_VALID_TO")));

    bool result = true;
    if (!blnOtherOffice) {
        rsWork = ownDet::checked(objRegistration.getNewComVehRec(chassis, true, false, false));
        if (rsWork.eof()) {
            ui::exclamation(QStringLiteral("Fitness test result yet to be verified !!"));
            result = false;
        }
    }
    enableVehicleDetails(false);
    box(QStringLiteral("txtFitnessvalidity"))->setEnabled(false);
    return result;
}

// Opens or locks the vehicle particulars together. The order counts: the group is switched first,
// then seven fields are locked whatever the state, and last the exceptions for transaction 19
// reopen some of them.
void frmOwnDet::enableVehicleDetails(bool state)
{
    // A name with no entry in m_controls is skipped here. The list of seven below has no such
    // test, so those names must be registered.
    for (const char *name : kParticulars)
        if (QWidget *control = m_controls.value(QLatin1String(name)))
            control->setEnabled(state);
    FrameOwner(5)->setEnabled(state);
    FrameOwner(32)->setEnabled(state);
    cmdAddNewTrlr->setVisible(state);
    cmdUpdateTrlr->setVisible(state);
    for (const char *name : {"txtChasisNo", "cboVhClass", "cboCatg", "txtRegDt", "txtPurchaseDt",
                             "cboRegnType", "txtFitnessvalidity"})
        m_controls.value(QLatin1String(name))->setEnabled(false);
    if (currentPurCd() != 19)
        return;
    QComboBox *ownership = combo(QStringLiteral("cboOwCode"));
    // An ownership code that is already chosen is locked together with the owner's name; with none
    // chosen, both are left as they are.
    if (ownership->currentIndex() >= 0) {
        ownership->setEnabled(false);
        box(QStringLiteral("txtOName"))->setEnabled(false);
    }
    const QString type = combo(QStringLiteral("cboRegnType"))->currentText();
    QLineEdit *purchase = box(QStringLiteral("txtPurchaseDt"));
    // Reopened for registration types starting with O or T, and also when the box holds no valid
    // date, since the user could not otherwise supply one. This applies even when state is false.
    purchase->setEnabled(type.startsWith(QLatin1Char('O')) || type.startsWith(QLatin1Char('T')) ||
                         !rt::isDate(purchase->text()));
    if (blnOtherOffice)
        combo(QStringLiteral("cboRegnType"))->setEnabled(true);
}

// Shows the frame but does not hide it again. If either date cannot be parsed, the frame stays as
// it was. An insurance ending on 31 March brings up the frame from 1 April, by the server's date
// and not the local clock.
void frmOwnDet::offerNewInsurance()
{
    QGroupBox *newInsurance = FrameOwner(30);
    const QString upto = box(QStringLiteral("txtInsuranceDtUpto(0)"))->text();
    if (currentPurCd() != 19 && gstrScreenMode != QLatin1String("Owner Screen") && rt::isDate(upto)) {
        // An insurance that ends today has not expired.
        const std::optional<QDate> end = rt::parseDate(upto);
        const std::optional<QDate> today = rt::parseDate(Main::getServerDate());
        if (end && today && *today > *end)
            newInsurance->setVisible(true);
    }
    // isHidden tells whether the frame itself was hidden. isVisible would also be false while its
    // tab is not in front, and the title would then be wrong.
    SSTab1->setTabText(2, !newInsurance->isHidden() ? QStringLiteral("History/New Insurance Detail")
                                                    : QStringLiteral("History"));
}
