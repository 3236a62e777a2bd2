// The inspection screen's field rules, the class, fuel and body-type choices,
// and the check items.
#include "common/CodeRules.h"
#include "fitness/forms/frmFitCommercial.h"

#include "common/CodedItems.h"
#include "common/Main.h"
#include "common/forms/KeyFilters.h"
#include "common/globals.h"
#include "register/clsRegistration.h"
#include "register/fees/FitnessFees.h"
#include "register/forms/MasterLists.h"

#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <algorithm>

namespace {

// A failed test has no validity: its box shows none.
const QString kNoValidity;

// Takes the number from the last `width` characters of the chosen entry, so an entry ending in
// "012" read with width 3 gives 12. With nothing chosen the result is 0, which callers pass on to
// their code lists like any other code.
int codeAtEnd(const QComboBox *list, int width)
{
    return list->currentIndex() < 0 ? 0 : int(rt::val(list->currentText().right(width)));
}

} // namespace

// Whatever is not PASS counts as a fail, an empty box included. Callers that must tell "nothing
// chosen yet" from a fail test currentIndex() first.
bool frmFitCommercial::resultIsFail() const
{
    return cboResult->currentText().trimmed().toUpper() != QLatin1String("PASS");
}

// A chosen fail empties the box. Otherwise the validity is worked out from the test date, and if
// that date does not parse, or testValidity gives no value, the box keeps what it showed.
void frmFitCommercial::setFitnessValidity()
{
    // A failed test has no validity, whatever box was left last.
    if (cboResult->currentIndex() >= 0 && resultIsFail()) {
        txtFitnessValidUpto->setText(kNoValidity);
        return;
    }
    // Always the validity the writers store for the test day on the screen
    // (the receipt's own test shown again included: a corrected day gives
    // its validity afresh), so a pass never keeps the empty validity of a
    // fail, the first entry's, or one that ignores the last validity.
    const std::optional<QDate> tested = rt::parseDate(txtFitDate->text());
    if (!tested)
        return;
    // On the Fitness Backlog screen the vehicle number stands in for the receipt number.
    // showLastFitness makes the same choice, and the two must stay alike so that both ask about
    // the same test.
    const QString receipt =
        gstrFitnessScreen == QLatin1String("Fitness Backlog") ? mstrVehNo : txtRcptNo->text();
    if (const auto validity = clsFitness::testValidity(mstrVehNo, receipt, *tested))
        txtFitnessValidUpto->setText(rt::formatDate(*validity));
}

void frmFitCommercial::showLastFitness()
{
    const QString receipt =
        gstrFitnessScreen == QLatin1String("Fitness Backlog") ? mstrVehNo : txtRcptNo->text();
    // A blank vehicle number asks for no earlier validity. The default QDate is invalid, so the
    // box below is then emptied instead of keeping another vehicle's date.
    const QDate previous =
        mstrVehNo.trimmed().isEmpty() ? QDate() : FitnessFees::previousValidity(mstrVehNo, receipt);
    txtLastFitness->setText(previous.isValid() ? rt::formatDate(previous) : QString());
}

bool frmFitCommercial::fitDateValidate()
{
    // A date typed in any form a date box takes is shown as the screen shows
    // dates; what is no date is refused here, naming the box, and kept.
    if (!Main::chkDateOrEmpty(txtFitDate))
        return false;
    // Runs only after the date was accepted, because the validity is derived from this box. An
    // accepted date that does not parse leaves a pass's validity as it stood.
    setFitnessValidity();
    return true;
}

bool frmFitCommercial::testDateValidate()
{
    if (!Main::chkDate(txtFitnessTestDt))
        return false;
    bool accepted = true;
    const auto tested = rt::parseDate(txtFitnessTestDt->text());
    // The test may fall on the receipt's own day: with a receipt of the 10th, a test on the 10th
    // passes and one on the 9th is refused. When mstrRcptDt does not parse, there is nothing to
    // compare with and the check is skipped.
    if (const auto receipt = rt::parseDate(mstrRcptDt); receipt && tested && *tested < *receipt) {
        ui::information(QStringLiteral("Fitness test date cannot be less than RECEIPT date."));
        accepted = false;
    }
    setFitnessValidity();
    return accepted;
}

// Blank and unreadable times get separate messages. The text is trimmed first, so spaces alone
// count as blank, and the box itself is not altered.
bool frmFitCommercial::testTimeValidate()
{
    const QString time = txtFitnessTestTime->text().trimmed();
    if (time.isEmpty()) {
        ui::information(QStringLiteral("Cannot leave Fitness Test time blank"));
        return false;
    }
    // What was typed into it by mistake is no time the test can be stored with.
    if (!clsFitness::isTestTime(time)) {
        ui::information(QStringLiteral("\"%1\" is not a time. Enter the Fitness Test time as HH:MM, for "
                                       "example 02:35 PM or 14:35.")
                            .arg(time));
        return false;
    }
    return true;
}

// The engine number must be in neither the register nor the pending tests. The second table is
// asked only when the first has no match.
bool frmFitCommercial::engineValidate()
{
    // An inspection already found may have its engine number stored, which the queries below would
    // report as a duplicate of itself.
    if (blnFoundFitness)
        return true;
    const QString engine = txtEngNo->text().trimmed();
    bool found =
        !Main::openRecordset(QStringLiteral("SELECT REGN_NO FROM OWNER WHERE ENG_NO = ?"), {engine}).eof();
    if (!found)
        found = !Main::openRecordset(
                     QStringLiteral("SELECT F_REG_NO FROM TEMP_APROVE_FITNESS WHERE ENG_NO = ?"), {engine})
                     .eof();
    if (found) {
        ui::message(QStringLiteral("This engine number already exists."), ui::Icon::None);
        return false;
    }
    return true;
}

// The weights are checked only while the axle tab is shown, which classChosen does for transport
// classes. Equal weights pass; an unladen 5000 with a laden 4800 is refused. Both comparisons run
// before returning, so one entry can bring up two messages.
bool frmFitCommercial::ladenValidate()
{
    if (!tabShown(kAxle))
        return true;
    if (!Main::chkNumber(txtLadenWt))
        return false;
    bool accepted = true;
    const double laden = rt::val(txtLadenWt->text());
    if (rt::val(txtUnladenWt->text()) > laden) {
        ui::information(QStringLiteral("Laden weight cannot be less than unladen weight."));
        accepted = false;
    }
    if (laden < 0) {
        ui::information(QStringLiteral("Laden weight cannot be less than zero."));
        accepted = false;
    }
    return accepted;
}

// Measured against the server's date, not the workstation's. If today is in June 2024, the year
// 2025 is refused, while 2024 with month 8 is accepted but loses its month.
bool frmFitCommercial::manufYearValidate()
{
    const QDate today = Main::serverDate();
    const int year = int(rt::val(txtManufYr->text()));
    if (year > today.year()) {
        ui::exclamation(QStringLiteral("Manufacturing Year Should Not Be Greater Then Current Year."));
        return false;
    }
    // Here the month is at fault, not the year, so the month box is emptied and the year still
    // passes.
    if (year == today.year() && rt::val(txtManuMonth->text()) > today.month()) {
        txtManuMonth->clear();
        ui::exclamation(QStringLiteral("Manufacturing Month Should Be Less Than Or Equal To Current Month."));
    }
    return true;
}

// Month 12 passes and 13 is refused. Whether the month lies ahead of today is left to
// manufYearValidate, which knows the year.
bool frmFitCommercial::manuMonthValidate()
{
    if (rt::val(txtManuMonth->text()) > 12) {
        ui::information(QStringLiteral("Wrong Month."));
        return false;
    }
    return true;
}

// Fits the screen to the chosen class: tabs first, then the field tags and engine boxes that
// depend on them, and last the body types. The tabs left showing also decide which axle and
// trailer details gatherInspection collects.
void frmFitCommercial::classChosen()
{
    // Set before anything else, since the transport test, the trailer-class test and the body-type
    // list below all use it, and gatherInspection later saves it.
    mintVhClass = codeAtEnd(cboVhClass, 3);
    enableFrame(kAxle, false);
    const bool transport = clsRegistration().isTransportVehicle(mintVhClass);
    const QList<QWidget *> transportOnly = {txtFrontOHang,
                                            txtRearOHang,
                                            txtFitnessTestTime,
                                            findChild<QLabel *>(QStringLiteral("lblFit(4)")),
                                            findChild<QLabel *>(QStringLiteral("lblFit(5)")),
                                            findChild<QLabel *>(QStringLiteral("lblFit(6)"))};
    if (transport) {
        showTab(kAxle, true);
        enableFrame(kAxle, !gblnApprovalMode);
        for (QWidget *w : transportOnly)
            w->show();
    } else {
        showTab(kAxle, false);
        showTab(kTrailer, false);
        for (QWidget *w : transportOnly)
            w->hide();
        txtFitnessTestDt->hide(); // its caption goes with it
    }

    const QList<QWidget *> engineParts = {txtEngNo, cboFuel,      txtStandCap,  txtNoCyl,
                                          txtCC,    txtWheelbase, txtHorsePower};
    // These positions follow the order of checkItems, which putCheckBoxes spells out: 0 is the
    // brake, 3 the engine, 20 the emission. Reordering checkItems would disable the wrong boxes
    // here.
    const QList<QCheckBox *> engineChecks = {checkItems[0],  checkItems[1],  checkItems[3],  checkItems[5],
                                             checkItems[8],  checkItems[10], checkItems[19], checkItems[17],
                                             checkItems[18], checkItems[20]};
    // The tab was shown or hidden just above, so this separates transport classes from the rest. A
    // tag ending in Y lets its box stay empty; one ending in N requires it.
    if (!tabShown(kAxle)) {
        ui::setTag(txtLadenWt, QStringLiteral("RLW;N;Y"));
        ui::setTag(txtWheelbase, QStringLiteral("Wheelbase;N;Y"));
    } else {
        ui::setTag(txtLadenWt, QStringLiteral("RLW;N;N"));
        ui::setTag(txtWheelbase, QStringLiteral("Wheelbase;N;N"));
        if (CodeRules::kSideTrailerClasses.names(mintVhClass)) {
            // Trailers and the like: no engine, so its particulars go.
            for (QWidget *w : engineParts) {
                // The fuel list is among these widgets but is no QLineEdit, so the cast skips it
                // and its choice is reset after the loop.
                if (auto *box = qobject_cast<QLineEdit *>(w))
                    box->clear();
                w->setEnabled(false);
            }
            cboFuel->setCurrentIndex(-1);
            ui::setTag(txtSeatCap, QStringLiteral("Seating Capacity;N;Y"));
            for (QCheckBox *box : engineChecks)
                box->setEnabled(false);
            showTab(kTrailer, false);
        } else {
            for (QWidget *w : engineParts)
                w->setEnabled(true);
            for (QCheckBox *box : engineChecks)
                box->setEnabled(true);
            ui::setTag(txtSeatCap, QStringLiteral("Seating Capacity;N;N"));
            showTab(kTrailer, true);
        }
    }
    db::Recordset rs;
    Main::fillBodyType(rs, cboBodyType, clsRegistration(), false, mintVhClass);
    // Leaves the refilled list without a choice, so its first entry is not saved unless someone
    // picks it.
    cboBodyType->setCurrentIndex(-1);
    // A class the office has given no body types leaves nothing to choose:
    // its test is saved without one (the register keeps the vehicle's own).
    ui::setTag(cboBodyType,
               cboBodyType->count() == 0 ? QStringLiteral("Body Type;C;Y") : QStringLiteral("Body Type;C;N"));
}

// Hides the kit tab, then shows it again unless the fuel is listed as having no kit. Since setText
// resets a box's modified flag, only typing counts as typed. Text left in a hidden kit tab is not
// gathered on save.
void frmFitCommercial::fuelChosen()
{
    // Kit particulars typed since the screen filled them stay when another
    // fuel with a kit is chosen: the stored ones fill the boxes only while
    // nothing was typed there.
    const bool kitTyped = std::any_of(txtRetroDtl.cbegin(), txtRetroDtl.cend(),
                                      [](const QLineEdit *box) { return box->isModified(); });
    showTab(kKit, false);
    enableFrame(kKit, false);
    const int fuel = codeAtEnd(cboFuel, 2);
    if (!CodeRules::kFuelsWithoutKitOnFitness.names(fuel)) {
        if (!kitTyped)
            loadRetrofittingDetails();
        showTab(kKit, true);
        enableFrame(kKit, !gblnApprovalMode);
    }
    lblHP->setText(CodeRules::kBatteryPowerFuels.names(fuel) ? QStringLiteral("BP:")
                                                             : QStringLiteral("H.P.:"));
}

// saveClicked calls this again before validateForm, so the colour's tag matches the body type at
// that moment. A bare chassis may go without a colour.
void frmFitCommercial::bodyTypeChosen()
{
    const QString text = cboBodyType->currentText();
    if (text.isEmpty())
        return;
    ui::setTag(txtColor, CodeRules::kBareChassis.names(Main::frontCode(text)) ? QStringLiteral("Color;S;Y")
                                                                              : QStringLiteral("Color;S;N"));
}

// The validity box is open only for a pass; no choice is handled like a fail. Outside approval
// mode, saveClicked works the validity out again.
void frmFitCommercial::resultChosen()
{
    if (cboResult->currentIndex() >= 0 && !resultIsFail()) {
        setFitnessValidity();
        txtFitnessValidUpto->setEnabled(true);
    } else {
        txtFitnessValidUpto->setText(kNoValidity);
        txtFitnessValidUpto->setEnabled(false);
    }
}

// The meter number is required only while the faremeter is ticked.
void frmFitCommercial::faremeterTicked()
{
    ui::setTag(txtFareNo, chkFaremeter->isChecked() ? QStringLiteral("Fare Meter No;X;N")
                                                    : QStringLiteral("Fare Meter No;X;Y"));
}

void frmFitCommercial::checkAll(bool tick)
{
    for (QWidget *control : ui::controls(this)) {
        auto *box = qobject_cast<QCheckBox *>(control);
        if (!box)
            continue;
        // The check items are recognised by tab index, 35 to 60 inclusive, so changing the form's
        // tab order changes which boxes are reached.
        const int position = ui::tabIndex(box);
        if (position < 35 || position > 60)
            continue;
        // Ticking passes over disabled or hidden boxes, such as the engine items of a trailer.
        // Unticking reaches them too, so no old tick stays behind.
        if (tick && !(box->isEnabled() && ui::isLogicallyVisible(box)))
            continue;
        box->setChecked(tick);
    }
}

// Copies the ticks into m_fitness, where the writers find them. saveClicked must call this before
// particularsRefusal and before pvtInspection, which reads the three Y/N values.
void frmFitCommercial::putCheckBoxes()
{
    // Entry i receives checkItems[i], so both lists must keep the same order, and checkItems may
    // not outgrow these 23 entries because its size bounds the loop.
    int *const values[] = {
        &m_fitness.chkBrake,        &m_fitness.chkSteering,       &m_fitness.chkSuspension,
        &m_fitness.chkEngine,       &m_fitness.chkTyre,           &m_fitness.chkHorn,
        &m_fitness.chkLamp,         &m_fitness.chkEmbossing,      &m_fitness.chkSpeedometer,
        &m_fitness.chkPaint,        &m_fitness.chkWiper,          &m_fitness.chkDimension,
        &m_fitness.chkBody,         &m_fitness.chkFaremeter,      &m_fitness.chkElectrical,
        &m_fitness.chkFinishing,    &m_fitness.chkRoadWorthiness, &m_fitness.chkPollution,
        &m_fitness.chkTransmission, &m_fitness.chkGlass,          &m_fitness.chkEmission,
        &m_fitness.chkRear,         &m_fitness.chkOthers};
    for (int i = 0; i < checkItems.size(); ++i)
        *values[i] = checkItems[i]->isChecked() ? 1 : 0;
    const auto yn = [](const QCheckBox *box) {
        return box->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    };
    m_fitness.chkACFitted = yn(chkAC);
    m_fitness.chkAudioFitted = yn(chkAudio);
    m_fitness.chkVideoFitted = yn(chkVideo);
}
