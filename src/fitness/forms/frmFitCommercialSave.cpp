// The inspection screen's save: its checks, the keys of a brand-new chassis,
// the values gathered for the writers, and the writer chosen.
#include "fitness/forms/frmFitCommercial.h"

#include "common/CodedItems.h"
#include "common/Main.h"
#include "common/forms/FieldChecks.h"
#include "common/forms/KeyFilters.h"
#include "common/forms/ScreenUtilities.h"
#include "common/globals.h"
#include "fitness/FitnessColumns.h"
#include "register/clsRegistration.h"
#include "register/fees/FitnessFees.h"
#include "register/queue/ApprovalQueue.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

int whole(const QString &text)
{
    return int(rt::roundHalfEven(rt::val(text)));
}

// True when a key is already taken by a pending test, a register row or a queue row.
bool keyTaken(const QString &key)
{
    for (const char *sql :
         {"SELECT 1 FROM TEMP_APROVE_FITNESS WHERE F_REG_NO = ?", "SELECT 1 FROM OWNER WHERE REGN_NO = ?",
          "SELECT 1 FROM VERIFY_DTLS WHERE RCPT_NO = ?"})
        if (!Main::openRecordset(QLatin1String(sql), {key}).eof())
            return true;
    return false;
}

// A new non-transport vehicle's inspection as its writer takes it.
PvtInspection pvtInspection(const FitnessInspection &f, const clsFitness &fitness, const QString &vehKey,
                            const QString &rcptKey, bool passed)
{
    PvtInspection p;
    p.strUser = gstrUserId;
    p.strChasisNo = f.strChasisNo.trimmed();
    p.strEngineNo = f.strEngNo.trimmed();
    p.strACFitted = fitness.chkACFitted;
    p.strAudioFitted = fitness.chkAudioFitted;
    p.strVideoFitted = fitness.chkVideoFitted;
    p.strReason = f.strRemarks.trimmed();
    p.strVehNo = vehKey;
    p.blnUpdt = false;
    p.strRcptNo = rcptKey;
    p.StrFitnessTestDt = f.strFitChkDt;
    p.intVhClass = f.intVhClass;
    p.intNoCyl = f.intNoCyls;
    p.strHorsePower = f.strHP;
    p.intSeatCap = f.intSeatCap;
    p.intStandCap = f.intStandCap;
    p.dblUnladenWt = f.dblUnLdWt;
    p.dblLadenWt = f.dblLdWt;
    p.intFuel = f.intFuel;
    p.strBodyType = f.strBdType;
    p.strColor = f.strColor;
    p.intManuMonth = f.intManuMon;
    p.intManufYr = f.intManuYr;
    p.dblWheelBase = f.dblWheelBase;
    p.strCc = f.strCubic_Cap;
    p.dblFloor_Area = f.dblFlrArea;
    p.intHeight = f.intHeight;
    p.intLength = f.intLength;
    p.intWidth = f.intWidth;
    p.strOfficer = QString::number(f.intOffCode1);
    p.StrPassFail = passed ? QStringLiteral("Y") : QStringLiteral("N");
    p.strRetrofittingDtl = f.strRetrofittingDtl;
    p.IntNorms = f.IntNorms;
    return p;
}

} // namespace

QString frmFitCommercial::provisionalKey(const QDateTime &moment)
{
    const QString stamp = moment.toString(QStringLiteral("ddMMyyhhmmss"));
    const QString key = QString::number(stamp.left(6).toLongLong(), 16).toUpper() +
                        QString::number(stamp.mid(6).toLongLong(), 16).toUpper();
    return key.left(10);
}

QString frmFitCommercial::newVehicleKey() const
{
    // The clock alone gives two saves in one second the same key; take the
    // next free second instead.
    QDateTime moment = rt::Clock::now();
    QString key = provisionalKey(moment);
    for (int tries = 0; keyTaken(key) && tries < 3600; ++tries) {
        moment = moment.addSecs(1);
        key = provisionalKey(moment);
    }
    return key;
}

QString frmFitCommercial::foundFlags() const
{
    QString flags;
    if (blnFoundFitness)
        flags += QStringLiteral("|blnFoundFitness|");
    if (blnFoundAxle)
        flags += QStringLiteral("|blnFoundAxle|");
    if (blnFoundRetrofitting)
        flags += QStringLiteral("|blnFoundRetrofitting|");
    if (blnFoundTrlr)
        flags += QStringLiteral("|blnFoundTrlr|");
    return flags;
}

FitnessInspection frmFitCommercial::gatherInspection(const QString &vehKey, const QString &rcptKey,
                                                     bool withDetails) const
{
    FitnessInspection f;
    f.strVehNo = vehKey;
    f.strChasisNo = txtChasisNo->text();
    f.strFitChkDt = txtFitDate->text();
    f.strFitChkTim = txtFitnessTestTime->text();
    f.strFitResult = cboResult->currentText().left(1);
    f.strFitValidity = txtFitnessValidUpto->text();
    f.intOffCode1 = whole(Main::frontCode(cboOfficer->currentText()));
    f.strRemarks = txtRemarks->toPlainText();
    f.strRecpNo = rcptKey;
    f.strFareNo = txtFareNo->text();
    f.strPUCCNo = txtPUCCNo->text();
    f.strPUCCVal = txtPUCCVal->text();
    f.intVhClass = mintVhClass;
    f.intNoCyls = whole(txtNoCyl->text());
    f.strHP = txtHorsePower->text();
    f.intSeatCap = whole(txtSeatCap->text());
    f.intStandCap = whole(txtStandCap->text());
    f.dblUnLdWt = rt::val(txtUnladenWt->text());
    f.dblLdWt = rt::val(txtLadenWt->text());
    f.intFuel = Main::lastCode(cboFuel->currentText());
    f.strEngNo = txtEngNo->text();
    f.strBdType = Main::frontCode(cboBodyType->currentText());
    f.strColor = txtColor->text();
    f.intManuMon = whole(txtManuMonth->text());
    f.intManuYr = whole(txtManufYr->text());
    f.dblWheelBase = rt::val(txtWheelbase->text());
    f.strCubic_Cap = txtCC->text();
    f.dblFlrArea = rt::val(txtFloor_Area->text());
    f.intHeight = whole(txtHeight->text());
    f.intLength = whole(txtLength->text());
    f.intWidth = whole(txtWidth->text());
    f.strRearOHang = txtRearOHang->text();
    f.strFrontOHang = txtFrontOHang->text();
    f.strUser = gstrUserId;
    f.strAxleTyre = QStringList(4);
    f.strAxleWt = QStringList(4);
    f.strRetrofittingDtl = QStringList(10);
    if (withDetails) {
        if (tabShown(kAxle)) {
            f.strAxleTyre = {txtFrontAxleTyre->text(), txtRearAxleTyre->text(), txtOtherAxleTyre->text(),
                             txtTandemAxleTyre->text()};
            f.strAxleWt = {txtFrontWt->text(), txtRearWt->text(), txtOtherWt->text(), txtTandemWt->text()};
        }
        if (tabShown(kKit))
            for (int i = 0; i < 10; ++i)
                f.strRetrofittingDtl[i] = txtRetroDtl[i]->text();
        if (tabShown(kTrailer))
            for (int r = 0; r < TrailerListView->topLevelItemCount(); ++r) {
                const QTreeWidgetItem *item = TrailerListView->topLevelItem(r);
                if (rt::val(item->text(2)) <= 0)
                    continue;
                QStringList parts;
                for (int c = 1; c <= 12; ++c)
                    parts << item->text(c);
                f.colTrlr << parts.join(QStringLiteral("><"));
            }
    }
    f.strFromForm = gstrFitnessScreen;
    f.strFound = foundFlags();
    f.blnOldvehicle = mblnOldVehicle;
    f.IntNorms = Main::lastCode(cboNorms->currentText());
    return f;
}

void frmFitCommercial::saveClicked()
{
    if (!actsOnShownKeys())
        return;
    const auto refocus = [this](QWidget *w) {
        if (w->isEnabled() && ui::isLogicallyVisible(w))
            w->setFocus();
    };
    // Refused in the words of every date box, which name it.
    if (!Main::chkDate(txtFitDate)) {
        refocus(txtFitDate);
        return;
    }
    const auto testDate = rt::parseDate(txtFitDate->text());
    // Years compare as numbers: "999" is no later than 2024.
    if (!txtManufYr->text().trimmed().isEmpty() && testDate->year() < rt::val(txtManufYr->text())) {
        ui::exclamation(
            QStringLiteral("Manufacturing Year Can Not Greater Than Fitness Date Year.Check Fitness "
                           "Date Year And Correct It"));
        refocus(txtFitDate);
        return;
    }
    if (testDate->year() < 1000) {
        ui::information(QStringLiteral("Enter Year In This Format Like Example : 2015 ."));
        refocus(txtFitDate);
        return;
    }
    if (*testDate > Main::serverDate()) {
        ui::information(QStringLiteral("Fitness Test Date Must Not Be Greater Than Current  Date"));
        refocus(txtFitDate);
        return;
    }
    // A fee pays a test made on or after its day, as its writer has it.
    if (!gblnApprovalMode && !mstrVehNo.isEmpty())
        if (const QString refusal =
                FitnessFees::testBeforeReceiptRefusal(txtRcptNo->text(), mstrVehNo, *testDate);
            !refusal.isEmpty()) {
            ui::information(refusal);
            refocus(txtFitDate);
            return;
        }
    // A waiting test corrected keeps its test day within its receipt's days;
    // a disapproved one is not corrected once its retest's fee was taken.
    if (!gblnApprovalMode && !mstrVehNo.isEmpty() &&
        !clsRegistration().getPendingTransaction(txtRcptNo->text(), FitnessColumns::kPurpose).eof()) {
        if (const QString refusal = FitnessFees::retestFeeRefusal(txtRcptNo->text(), mstrVehNo, false);
            !refusal.isEmpty()) {
            ui::information(refusal);
            return;
        }
        if (const QString refusal =
                FitnessFees::lateCorrectionRefusal(txtRcptNo->text(), mstrVehNo, *testDate);
            !refusal.isEmpty()) {
            ui::information(refusal);
            refocus(txtFitDate);
            return;
        }
    }
    if (!cboBodyType->currentText().isEmpty())
        bodyTypeChosen();
    // The validity always follows the result and the dates on the screen.
    if (!gblnApprovalMode)
        setFitnessValidity();
    // The decision is checked first: a disapproval without a reason is told
    // as such, not as an empty box among the others.
    if (gblnApprovalMode) {
        if (!optVerified->isChecked() && !optNotVerified->isChecked()) {
            ui::information(QStringLiteral("Please Select Approve or Disapprove."));
            return;
        }
        if (const QString refusal = ApprovalQueue::reasonRefusal(
                optVerified->isChecked() ? QStringLiteral("Y") : QStringLiteral("N"),
                txtReason->toPlainText());
            !refusal.isEmpty()) {
            ui::information(refusal);
            return;
        }
        if (!ApprovalQueue::userHolds(QStringLiteral("mnuGrntAprov"), FitnessColumns::kPurpose)) {
            ui::information(QStringLiteral("You are not authorised to approve fitness tests."));
            return;
        }
        // A test dated before its fee is not approved, and a late test once
        // its penalty is paid, as their writer has it: told here, before the
        // question, with the road that lifts it.
        if (optVerified->isChecked()) {
            for (const QString &refusal :
                 {FitnessFees::testBeforeReceiptApprovalRefusal(mstrVehNo, txtRcptNo->text()),
                  FitnessFees::penaltyUnpaidRefusal(mstrVehNo, txtRcptNo->text()),
                  FitnessFees::retestFeeRefusal(txtRcptNo->text(), mstrVehNo, true)})
                if (!refusal.isEmpty()) {
                    ui::information(refusal);
                    return;
                }
        }
    }
    if (!Main::validateForm(this, 0, 0))
        return;
    if (const auto validity = rt::parseDate(txtFitnessValidUpto->text()); validity && *testDate > *validity) {
        ui::information(QStringLiteral("Fitness Validity Date Should Not Be Less Than Fitness Test Date."));
        return;
    }
    if (!gblnApprovalMode && cboResult->currentText().left(1).toUpper() == QLatin1String("F")) {
        bool anyUnticked = !chkAC->isChecked() || !chkAudio->isChecked() || !chkVideo->isChecked();
        for (const QCheckBox *box : checkItems)
            anyUnticked = anyUnticked || !box->isChecked();
        if (!anyUnticked) {
            ui::information(QStringLiteral("Vehicle cannot fail when it has passed all tests"));
            return;
        }
    }
    if (!FrameTrailer->isHidden()) {
        ui::information(QStringLiteral("You have seleced the Addition of Trailer\n\nPlease press the UPDATE "
                                       "TRAILER BUTTON or CANCEL BUTTON."));
        SSTab1->setCurrentIndex(kTrailer);
        return;
    }
    if (!gblnApprovalMode && mblnSameRcpt &&
        Main::getFormSnapshot(this).compare(mstrSnapshot, Qt::CaseInsensitive) == 0) {
        ui::information(QStringLiteral("Shown values and entered values are same. Nothing changed."));
        return;
    }
    // Another vehicle's test waiting under the number is told before the
    // question, with what was typed kept; the writer refuses it as well.
    if (!gblnApprovalMode && !mstrVehNo.isEmpty())
        if (const QString refusal = ApprovalQueue::otherVehicleWaitingRefusal(txtRcptNo->text(), mstrVehNo,
                                                                              FitnessColumns::kPurpose);
            !refusal.isEmpty()) {
            ui::information(refusal);
            return;
        }
    // A registered vehicle's particulars found otherwise than its register
    // holds them are the alteration's to change, as the writer refuses
    // them: told before the question, what was typed kept.
    if (!gblnApprovalMode && !mstrVehNo.isEmpty()) {
        putCheckBoxes();
        if (QString refusal =
                m_fitness.particularsRefusal(gatherInspection(mstrVehNo, txtRcptNo->text(), false));
            !refusal.isEmpty()) {
            if (refusal.startsWith(QLatin1String("Error: ")))
                refusal.remove(0, 7);
            ui::information(refusal);
            return;
        }
    }
    if (!ui::askYesNo(QStringLiteral("Please Confirm. Do you want to Save the data.")))
        return;

    putCheckBoxes();
    SSTab1->setCurrentIndex(kVehicle);
    const QString vehKey = mstrVehNo.isEmpty() ? newVehicleKey() : mstrVehNo;
    const QString rcptKey = mstrVehNo.isEmpty() ? vehKey : txtRcptNo->text();
    const QString today = Main::getServerDate();
    const bool transport = clsRegistration().isTransportVehicle(mintVhClass);
    QString status;
    if (gblnApprovalMode) {
        const bool pass = optVerified->isChecked();
        const QString reason = txtReason->toPlainText().trimmed();
        if (mblnFitnessInfo)
            status = m_fitness.updateFitnessInfoVerify(mstrVehNo, txtRcptNo->text(), pass, reason, gstrUserId,
                                                       today);
        else
            status = m_fitness.updateFitnessInfoVerify_Temp(vehKey, rcptKey, pass, reason, gstrUserId,
                                                            gatherInspection(vehKey, rcptKey, false), today);
    } else if (mblnFitnessInfo) {
        if (transport)
            status = m_fitness.updateFitnessInfo(gatherInspection(mstrVehNo, txtRcptNo->text(), true));
    } else if (transport) {
        status = m_fitness.updateFitnessInfo_Temp(gatherInspection(vehKey, rcptKey, true));
    } else {
        if (cboResult->currentText().isEmpty()) {
            ui::information(QStringLiteral("Either Select Pass or Fail."));
            cboResult->setFocus();
            return;
        }
        const FitnessInspection f = gatherInspection(vehKey, rcptKey, true);
        const bool passed = cboResult->currentText().trimmed() == QLatin1String("PASS");
        if (mblnUpdt) {
            // An earlier inspection taken up again: only its result is stored, and
            // the register row it stands with keeps its owner and particulars.
            status = m_fitness.updatePvtMVIResult(vehKey, f.strChasisNo.trimmed(), f.strEngNo.trimmed(),
                                                  passed, f.strRemarks.trimmed());
        } else {
            status = m_fitness.updatePvtMVICheck(pvtInspection(f, m_fitness, vehKey, rcptKey, passed));
        }
    }

    if (status == QLatin1String("success")) {
        // Told once: a non-transport vehicle's inspection as noted, a fitness
        // test as stored.
        ui::information(transport ? QStringLiteral("Fitness test results have been stored.")
                                  : QStringLiteral("Inspection results noted."));
        Main::writeLog(QStringLiteral("Fitness test entry - chasis - ") + txtChasisNo->text() +
                           QStringLiteral(" - ") + status,
                       mstrVehNo, gstrUserId, QString());
        mstrVehNo.clear();
        clearInspection();
    } else if (status == QLatin1String("Verified")) {
        // A refusal is told as what it is, with its reason, naming the case
        // as the approval list does: a backlog test by the vehicle's number.
        const bool backlogTest = m_fitness.isBacklogTest(txtRcptNo->text(), mstrVehNo);
        ui::information(optVerified->isChecked()
                            ? QStringLiteral("Fitness test results have been verified.")
                            : ApprovalQueue::notApprovedNotice(
                                  (backlogTest ? QStringLiteral("Registration No %1: Backlog fitness test")
                                               : QStringLiteral("Receipt No %1: Fitness test"))
                                      .arg(txtRcptNo->text()),
                                  txtReason->toPlainText()));
        gblnTransVerified = true;
        strDisaproveReason = optVerified->isChecked() ? QString() : txtReason->toPlainText();
        accept();
        return;
    } else {
        ui::information(QStringLiteral("Following error occured:\n") + status);
        // A test decided or changed meanwhile is not saved again as it stood.
        if (gblnApprovalMode && ApprovalQueue::refusedAsChanged(status)) {
            reject();
            return;
        }
    }
    focusAfterSave();
}

void frmFitCommercial::focusAfterSave()
{
    ui::setLocked(txtChasisNo, false);
    if (FrameQuery1->isVisible() && FrameQuery1->isEnabled())
        txtRegNoPrefix->setFocus();
    else if (ui::isLogicallyVisible(txtRcptNo) && txtRcptNo->isEnabled())
        txtRcptNo->setFocus();
    else if (txtChasisNo->isEnabled() && ui::isLogicallyVisible(txtChasisNo))
        txtChasisNo->setFocus();
}
