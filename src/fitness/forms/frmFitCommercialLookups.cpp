// The inspection screen's look-ups: a new vehicle by chassis number, a
// pending test by its fee receipt (with the late-fitness penalty), a
// registered vehicle by number (backlog), and the display of a stored test.
#include "common/CodeRules.h"
#include "fitness/forms/frmFitCommercial.h"

#include "common/CodedItems.h"
#include "common/Main.h"
#include "common/forms/ScreenUtilities.h"
#include "common/globals.h"
#include "fitness/FitnessColumns.h"
#include "register/clsRegistration.h"
#include "register/fees/FitnessFees.h"
#include "register/queue/ApprovalQueue.h"
#include "register/vehicle/TransactionAllowed.h"
#include "register/vehicle/clsCheck.h"

#include "platform/db/RegisterSql.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace {

const QString kMismatch = QStringLiteral(
    "If any mismatch in Technical Parameters, ask owner to pay Alteration Fee & MVI approve the "
    "Alteration of Vehicle first.");

// Puts a column's text into a box only when the column holds something.
void setIfFilled(QLineEdit *box, const db::Recordset &row, const QString &column)
{
    if (const QString value = row.text(column); !value.isEmpty())
        box->setText(value);
}

QString dateText(const db::Recordset &row, const QString &column)
{
    const QDate date = row.field(column).toDate();
    return date.isValid() ? rt::formatDate(date) : QString();
}

bool isYes(const db::Recordset &row, const QString &column)
{
    return row.text(column) == QLatin1String("Y");
}

} // namespace

Print::PenaltyQuestion frmFitCommercial::askPenalty;

// ---------------------------------------------------------------- list choices

void frmFitCommercial::selectClass(int code)
{
    for (int i = 0; i < cboVhClass->count(); ++i)
        if (Main::lastCode(cboVhClass->itemText(i)) == code) {
            cboVhClass->setCurrentIndex(i);
            return;
        }
}

void frmFitCommercial::selectOfficer(int code)
{
    if (code == 0)
        return;
    for (int i = 0; i < cboOfficer->count(); ++i)
        if (int(rt::val(Main::frontCode(cboOfficer->itemText(i)))) == code)
            cboOfficer->setCurrentIndex(i);
}

void frmFitCommercial::selectBodyType(const QString &code)
{
    if (code.isEmpty())
        return;
    for (int i = 0; i < cboBodyType->count(); ++i)
        if (Main::frontCode(cboBodyType->itemText(i)) == code.trimmed()) {
            cboBodyType->setCurrentIndex(i);
            return;
        }
}

void frmFitCommercial::selectFuel(int code)
{
    for (int i = 0; i < cboFuel->count(); ++i)
        if (Main::lastCode(cboFuel->itemText(i)) == code) {
            cboFuel->setCurrentIndex(i);
            return;
        }
}

void frmFitCommercial::selectNorms(int code)
{
    for (int i = 0; i < cboNorms->count(); ++i)
        if (Main::lastCode(cboNorms->itemText(i)) == code) {
            cboNorms->setCurrentIndex(i);
            return;
        }
}

void frmFitCommercial::setFitDate(const QDate &date)
{
    if (date.isValid())
        txtFitDate->setText(rt::formatDate(date));
}

// ---------------------------------------------------------------- chassis

bool frmFitCommercial::chassisValidate()
{
    if (txtChasisNo->text().size() < 3) {
        ui::information(QStringLiteral("Chassis no. should be minimum of 3 digit.."));
        return false;
    }
    // One form of the chassis everywhere: the trimmed text is what is tested,
    // looked up and stored, so " AB" can never stand beside "AB".
    const QString chassis = txtChasisNo->text().trimmed();
    txtChasisNo->setText(chassis);
    const QString duplicate =
        QStringLiteral("Either chasis number already exists or fees already collected.");
    const bool transportRules = gintFitnessMode == 1;

    if (transportRules) {
        if (!clsRegistration().CheckDuplicateChassis(mstrVehNo, chassis).eof()) {
            ui::message(duplicate, ui::Icon::None);
            return false;
        }
        const db::Recordset pending = Main::openRecordset(
            QStringLiteral("SELECT * FROM TEMP_APROVE_FITNESS WHERE F_CHASI_NO = ?"), {chassis});
        if (pending.eof())
            return true;
        if (!Main::openRecordset(QStringLiteral("SELECT RECP_NO FROM ACCOUNT WHERE RECP_NO = ?"),
                                 {pending.text(QStringLiteral("FEE_RCPT_NO"))})
                 .eof()) {
            ui::message(QStringLiteral("Fee already collected."), ui::Icon::None);
            return false;
        }
        loadPendingInspection(pending);
        return true;
    }

    if (!Main::openRecordset(QStringLiteral("SELECT OWNER.REGN_NO FROM OWNER, ACCOUNT WHERE OWNER.RCPT_NO = "
                                            "ACCOUNT.RECP_NO AND OWNER.CHASI_NO = ?"),
                             {chassis})
             .eof() ||
        !Main::openRecordset(QStringLiteral("SELECT F_REG_NO FROM TEMP_APROVE_FITNESS WHERE F_CHASI_NO = ?"),
                             {chassis})
             .eof()) {
        ui::message(duplicate, ui::Icon::None);
        return false;
    }
    enableTechnicalParameters(true);
    const db::Recordset earlier = Main::openRecordset(
        QStringLiteral(
            "SELECT OWNER.*, PVT_MVI_CHK.PASSED, PVT_MVI_CHK.REASON, PVT_MVI_CHK.OFF1_CD, "
            "PVT_MVI_CHK.OP_DT FROM OWNER, PVT_MVI_CHK WHERE OWNER.CHASI_NO = PVT_MVI_CHK.CHASI_NO "
            "AND OWNER.CHASI_NO = ?"),
        {chassis});
    if (!earlier.eof())
        loadNonTransportInspection(earlier);
    return true;
}

// The fittings the register holds, each ticked or not.
void frmFitCommercial::showRegisterFittings(const db::Recordset &owner)
{
    chkAC->setChecked(isYes(owner, QStringLiteral("AC_FITTED")));
    chkAudio->setChecked(isYes(owner, QStringLiteral("AUDIO_FITTED")));
    chkVideo->setChecked(isYes(owner, QStringLiteral("VIDEO_FITTED")));
}

// The fittings ticked on a stored inspection (pending test or earlier form alike).
void frmFitCommercial::showStoredFittings(const db::Recordset &row)
{
    if (isYes(row, QStringLiteral("AC_FITTED")))
        chkAC->setChecked(true);
    if (isYes(row, QStringLiteral("AUDIO_FITTED")))
        chkAudio->setChecked(true);
    if (isYes(row, QStringLiteral("VIDEO_FITTED")))
        chkVideo->setChecked(true);
}

// The class, officer, body type and fuel of a stored inspection, chosen in their lists.
void frmFitCommercial::selectStoredCodes(const db::Recordset &row)
{
    if (!row.text(QStringLiteral("VH_CLASS")).isEmpty())
        selectClass(row.field(QStringLiteral("VH_CLASS")).toInt());
    selectOfficer(row.field(QStringLiteral("OFF1_CD")).toInt());
    if (const QString body = row.text(QStringLiteral("BODY_TP")); !body.isEmpty()) {
        mstrBodyType = body;
        selectBodyType(body);
    }
    if (!row.text(QStringLiteral("FUEL")).isEmpty()) {
        mintFuel = row.field(QStringLiteral("FUEL")).toInt();
        selectFuel(mintFuel);
    }
}

void frmFitCommercial::loadPendingInspection(const db::Recordset &row)
{
    blnFoundFitness = true;
    txtEngNo->setText(row.text(QStringLiteral("ENG_NO")));
    setFitDate(row.field(QStringLiteral("FIT_CHK_DT")).toDate());
    if (const QString remark = row.text(QStringLiteral("REMARK")); !remark.isEmpty())
        txtRemarks->setPlainText(remark);
    txtFitnessTestTime->setText(row.text(QStringLiteral("FIT_CHK_TM")));
    const QList<QPair<const char *, QLineEdit *>> values = {
        {"NOCYLS", txtNoCyl},       {"HP", txtHorsePower},
        {"SEAT_CAP", txtSeatCap},   {"STAND_CAP", txtStandCap},
        {"UNLD_WT", txtUnladenWt},  {"LD_WT", txtLadenWt},
        {"MANU_MON", txtManuMonth}, {"MANU_YR", txtManufYr},
        {"CUBIC_CAP", txtCC},       {"WHEELBASE", txtWheelbase},
        {"FOHANG", txtFrontOHang},  {"ROHANG", txtRearOHang},
        {"COLOUR", txtColor},       {"FLOOR_AREA", txtFloor_Area},
        {"HEIGHT", txtHeight},      {"LENGTH", txtLength},
        {"WIDTH", txtWidth}};
    for (const auto &[column, box] : values)
        setIfFilled(box, row, QLatin1String(column));
    showStoredFittings(row);
    txtRcptNo->setText(row.text(QStringLiteral("FEE_RCPT_NO")));
    m_receiptShown = txtRcptNo->text();
    keyLoaded(m_receiptKeys);
    txtFitnessValidUpto->setText(dateText(row, QStringLiteral("FIT_VALID_TO")));
    selectStoredCodes(row);
    if (const QString result = row.text(QStringLiteral("FIT_RESULT")); !result.isEmpty())
        cboResult->setCurrentIndex(result.toUpper() == QLatin1String("F") ? 1 : 0);
    if (!row.text(QStringLiteral("NORMS")).isEmpty())
        selectNorms(row.field(QStringLiteral("NORMS")).toInt());
    mstrVehNo = row.text(QStringLiteral("F_REG_NO"));
    loadAxleDetails();
    loadTrailerDetails();
    loadRetrofittingDetails();
    ui::setLocked(txtChasisNo, true);
}

void frmFitCommercial::loadNonTransportInspection(const db::Recordset &row)
{
    blnFoundFitness = true;
    txtEngNo->setText(row.text(QStringLiteral("ENG_NO")));
    setFitDate(row.field(QStringLiteral("OP_DT")).toDate());
    if (const QString reason = row.text(QStringLiteral("REASON")); !reason.isEmpty())
        txtRemarks->setPlainText(reason);
    const QList<QPair<const char *, QLineEdit *>> values = {
        {"NO_CYL", txtNoCyl},        {"HP", txtHorsePower},     {"SEAT_CAP", txtSeatCap},
        {"STAND_CAP", txtStandCap},  {"UNLD_WT", txtUnladenWt}, {"LD_WT", txtLadenWt},
        {"MANU_MON", txtManuMonth},  {"MANU_YR", txtManufYr},   {"CUBIC_CAP", txtCC},
        {"WHEELBASE", txtWheelbase}, {"COLOR", txtColor},       {"FLOOR_AREA", txtFloor_Area},
        {"HEIGHT", txtHeight},       {"LENGTH", txtLength},     {"WIDTH", txtWidth}};
    for (const auto &[column, box] : values)
        setIfFilled(box, row, QLatin1String(column));
    showStoredFittings(row);
    txtRcptNo->setText(row.text(QStringLiteral("RCPT_NO")));
    ui::setLocked(txtFitnessValidUpto, false);
    txtFitnessValidUpto->setText(dateText(row, QStringLiteral("FIT_DT")));
    selectStoredCodes(row);
    if (const QString passed = row.text(QStringLiteral("PASSED")); !passed.isEmpty())
        cboResult->setCurrentIndex(passed.toUpper() == QLatin1String("N") ? 1 : 0);
    if (!row.text(QStringLiteral("NORMS")).isEmpty())
        selectNorms(row.field(QStringLiteral("NORMS")).toInt());
    mstrVehNo = row.text(QStringLiteral("REGN_NO"));
    loadRetrofittingDetails();
    ui::setLocked(txtChasisNo, true);
    mblnUpdt = true;
    // Taken up again, only the result is stored: the register row keeps the
    // particulars, which are shown and cannot be changed here.
    enableTechnicalParameters(false, false);
}

// ---------------------------------------------------------------- receipt

bool frmFitCommercial::RecpNoValidate()
{
    return validateControl(txtRcptNo);
}

bool frmFitCommercial::receiptValidate()
{
    const QString receipt = txtRcptNo->text();
    if (!gblnApprovalMode) {
        // On the entry screen the box is passed on the way to a new vehicle's
        // chassis: only a receipt typed anew is looked up, and one taken out
        // leaves an empty screen.
        if (receipt == m_receiptShown)
            return true;
        if (receipt.trimmed().isEmpty()) {
            clearInspection();
            mstrVehNo.clear();
            return true;
        }
    }
    if (receipt.isEmpty()) {
        ui::information(QStringLiteral("Receipt number cannot be blank"));
        return false;
    }
    clearInspection();
    txtRcptNo->setText(receipt);
    // The vehicle comes from this receipt alone, never from the one looked up before.
    mstrVehNo.clear();

    clsRegistration registration;
    const db::Recordset queue = registration.getPendingTransaction(receipt, FitnessColumns::kPurpose);
    bool backlog = false;
    if (!queue.eof()) {
        const QString flag = queue.text(QStringLiteral("VERIFIED_FLAG"));
        if (flag == QLatin1String("Y") || flag == QLatin1String("R")) {
            ui::information(QStringLiteral("Transaction has already been verified."));
            return false;
        }
        showStoredReason(queue);
        if (!queue.text(QStringLiteral("REASON_VERIFY")).isEmpty())
            lblDisapprovedBy->setText(ApprovalQueue::disapprovalOf(receipt, FitnessColumns::kPurpose));
        if (!txtReason->toPlainText().trimmed().isEmpty() && !gblnApprovalMode)
            fmVerify->show();
        // A backlog test is corrected on its own screen, by the vehicle's number.
        backlog = gblnApprovalMode && m_fitness.isBacklogTest(receipt, queue.text(QStringLiteral("REGN_NO")));
    }
    if (backlog) {
        // A backlog inspection has no fee: it waits under the vehicle's own number.
        showVehicleNumber(receipt);
        const db::Recordset pending = m_fitness.getFitnessDetails_Temp(receipt, QString());
        if (!pending.text(QStringLiteral("VH_CLASS")).isEmpty())
            selectClass(pending.field(QStringLiteral("VH_CLASS")).toInt());
    } else if (!getFitnessFeeDtls()) {
        return false;
    }
    // Every step below reads the register by this number; without one the
    // register read would answer every vehicle.
    if (mstrVehNo.trimmed().isEmpty()) {
        ui::information(QStringLiteral("The fee of receipt %1 names no vehicle.").arg(receipt));
        return false;
    }

    SSTab1->setCurrentIndex(kVehicle);
    enableTechnicalParameters(true);
    // A fitting the test left empty keeps the register's when it is approved:
    // the officer is shown the register's, and the test's own over them.
    const db::Recordset registered =
        gblnApprovalMode ? registration.getAllOwnerDetails(mstrVehNo, QString(), false) : db::Recordset();
    if (gblnApprovalMode && RegisterSql::hasRow(registered))
        showRegisterFittings(registered);
    showFitnessDetails();
    // Only a fee receipt carries a late fee; a backlog inspection has none.
    if (gblnApprovalMode && !backlog)
        assessPenalty();
    // The officer decides the test as it is shown from here on, with the
    // penalty remark he has just recorded.
    if (gblnApprovalMode)
        ApprovalQueue::noteShownCase(receipt, FitnessColumns::kPurpose);

    if (gblnApprovalMode) {
        mblnOldVehicle = RegisterSql::hasRow(registered) &&
                         !registered.text(QStringLiteral("ADD1")).isEmpty() &&
                         !registered.text(QStringLiteral("CITY")).isEmpty();
    } else {
        getOwnerDtls();
    }
    // The validity the test follows, as its validity and penalty read it.
    showLastFitness();
    loadAxleDetails();
    loadTrailerDetails();
    if (mblnOldVehicle) {
        enableFrame(kAxle, false);
        enableFrame(kKit, false);
    }
    if (gblnApprovalMode) {
        // A backlog test has no receipt: the number it waits under is the
        // vehicle's own, shown once, as the registration number.
        lblCaseRcptNo->setText(backlog ? QString() : receipt);
        lblCaseRcptNo->setVisible(!backlog);
        lblCaseRegnNo->setText(mstrVehNo.trimmed());
    }
    // The validity shown is the one the test's day gives now, the one its
    // entry or its approval stores (an approval applies it to a pass alone).
    if (!gblnApprovalMode || (cboResult->currentIndex() >= 0 && !resultIsFail()))
        setFitnessValidity();
    mstrSnapshot = Main::getFormSnapshot(this);
    m_receiptShown = receipt;
    keyLoaded(m_chassisKeys);
    return true;
}

void frmFitCommercial::showVehicleNumber(const QString &regnNo)
{
    mstrVehNo = regnNo;
    txtRegNoPrefix->setText(regnNo.left(6));
    txtRegNo->setText(regnNo.mid(6, 4));
}

bool frmFitCommercial::getFitnessFeeDtls()
{
    const QString receipt = txtRcptNo->text();
    // The receipt's 90 days limit a new entry, as the entry's writer has it:
    // a test entered in time (its case queued) is corrected and decided
    // whatever its age.
    const bool newEntry =
        !gblnApprovalMode && clsRegistration().getPendingTransaction(receipt, FitnessColumns::kPurpose).eof();
    const QDate today = Main::serverDate();
    if (const QString refusal = FitnessFees::penaltyReceiptRefusal(receipt); !refusal.isEmpty()) {
        ui::information(refusal);
        return false;
    }
    // The decision opens the vehicle whose test waits under the number: this
    // office's fee of another vehicle is passed over for the other office's
    // payment of the vehicle the approval list names.
    db::Recordset other = m_fitness.getFitnessFee(receipt, true);
    const QString decided = gblnApprovalMode ? strDecidedVehicle.trimmed() : QString();
    if (!decided.isEmpty())
        while (!other.eof() && other.text(QStringLiteral("VEH_NO")).trimmed() != decided)
            other.moveNext();
    const db::Recordset own = m_fitness.getFitnessFee(receipt, false);
    if (!own.eof() &&
        (decided.isEmpty() || other.eof() || own.text(QStringLiteral("F_REG_NO")).trimmed() == decided)) {
        const QDate paid = own.field(QStringLiteral("RECP_DT")).toDate();
        setFitDate(paid);
        if (const QString regn = own.text(QStringLiteral("F_REG_NO")); !regn.isEmpty())
            showVehicleNumber(regn);
        setIfFilled(txtChasisNo, own, QStringLiteral("CHASI_NO"));
        if (paid.isValid()) {
            mstrRcptDt = rt::formatDate(paid);
            if (newEntry && FitnessFees::receiptExpired(paid, today)) {
                ui::information(
                    FitnessFees::expiredReceiptText({receipt, paid, own.text(QStringLiteral("F_REG_NO"))}));
                return false;
            }
        }
        setIfFilled(txtEngNo, own, QStringLiteral("ENG_NO"));
        if (!own.text(QStringLiteral("VH_CLASS")).isEmpty())
            selectClass(own.field(QStringLiteral("VH_CLASS")).toInt());
        return true;
    }
    if (other.eof()) {
        ui::information(QStringLiteral("No fee against receipt number entered."));
        return false;
    }
    const QString regn = other.text(QStringLiteral("VEH_NO"));
    if (regn.isEmpty())
        return true;
    showVehicleNumber(regn);
    const clsCheck::OwnerParticulars owner = clsCheck().getOwnerParticulars(regn);
    txtChasisNo->setText(owner.chassisNo);
    if (const int vhClass = int(rt::val(owner.vhClass)); vhClass > 0)
        selectClass(vhClass);
    const QDate paid = other.field(QStringLiteral("OFF_RCPT_DT")).toDate();
    if (newEntry && FitnessFees::receiptExpired(paid, today)) {
        ui::information(FitnessFees::expiredReceiptText({receipt, paid, regn}));
        return false;
    }
    return true;
}

void frmFitCommercial::assessPenalty()
{
    const QString receipt = txtRcptNo->text();
    const std::optional<FitnessFees::LatePenalty> penalty = FitnessFees::latePenalty(mstrVehNo, receipt);
    if (penalty && penalty->feePaid.isValid())
        mstrRcptDt = rt::formatDate(penalty->feePaid);
    // Paid in full (by the fee's fine, or by the penalty lines counters took
    // under the test since): nothing is asked.
    if (!penalty || penalty->owed() == 0)
        return;
    const qint64 pending = penalty->owed();
    const Print::PenaltyAnswer answer =
        askPenalty ? askPenalty(FitnessFees::penaltyAccount(*penalty, QStringLiteral("\r\n")),
                                QString::number(pending))
                   : Print::PenaltyAnswer{};
    // A penalty owed keeps the test from its approval until a counter takes
    // it; once the officer has answered, the test opens all the same, to be
    // disapproved (a retest, a correction) if he so decides. The question
    // left unanswered opens nothing.
    if (answer.strCancel.isEmpty() || answer.strCancel == QLatin1String("Cancel")) {
        gstrScreenMode = QStringLiteral("Fail");
        return;
    }
    // Only an approver records the penalty asked.
    if (!ApprovalQueue::userHolds(QStringLiteral("mnuGrntAprov"), FitnessColumns::kPurpose)) {
        gstrScreenMode = QStringLiteral("Fail");
        ui::information(QStringLiteral("You are not authorised to approve fitness tests; the penalty is not "
                                       "recorded."));
        return;
    }
    // Whatever the answer, the penalty stands as the receipts hold it: not
    // paid, for the amount owed (not a figure typed over it in the dialog).
    // "Paid" is recorded by the counter that takes it.
    const QString remark = FitnessFees::notPaidRemark(pending);
    const QString stored = m_fitness.updateFitnessPenalty(remark, receipt);
    if (stored != QLatin1String("success")) {
        gstrScreenMode = QStringLiteral("Fail");
        ui::exclamation(QStringLiteral("The answer on the penalty could not be recorded:\n") + stored);
        showStoredReason(clsRegistration().getPendingTransaction(receipt, FitnessColumns::kPurpose));
        return;
    }
    QString road = FitnessFees::penaltyRoad(mstrVehNo, receipt, Main::serverDate());
    if (road.isEmpty())
        road =
            QStringLiteral("The cashier takes it at \"Fee - Registered Vehicles\" (the line FITNESS FEE of "
                           "%1), and the fitness test can be approved then; it can be disapproved now.")
                .arg(mstrVehNo.trimmed());
    if (answer.strResult == QLatin1String("Yes"))
        ui::information(QStringLiteral("Receipt No %1: no receipt holds the penalty of Rs %2/-, so it is "
                                       "recorded as not paid (\"%3\"). Nothing was decided. ")
                            .arg(receipt, QString::number(pending), remark.trimmed()) +
                        road);
    else
        ui::information(QStringLiteral("Receipt No %1: the penalty of Rs %2/- is recorded as not paid "
                                       "(\"%3\"). Nothing was decided. ")
                            .arg(receipt, QString::number(pending), remark.trimmed()) +
                        road);
    // The screen shows what the case holds now: the penalty as just
    // answered, not the remark of an earlier answer.
    showStoredReason(clsRegistration().getPendingTransaction(receipt, FitnessColumns::kPurpose));
}

void frmFitCommercial::showStoredReason(const db::Recordset &queue)
{
    const QString reason = queue.eof() ? QString() : queue.text(QStringLiteral("REASON_VERIFY"));
    txtReason->setPlainText(ApprovalQueue::reasonGiven(reason));
    lblPenalty->setText(queue.eof() ? QString() : queue.text(QStringLiteral("PENALTY_REMARK")).trimmed());
}

// ---------------------------------------------------------------- owner and backlog

void frmFitCommercial::getOwnerDtls()
{
    mblnExArmy = false;
    // Without a number the register read would answer every vehicle.
    if (mstrVehNo.trimmed().isEmpty())
        return;
    const db::Recordset owner = clsRegistration().getAllOwnerDetails(mstrVehNo, QString(), false);
    if (owner.eof())
        return;
    const bool newFitness = gstrFitnessScreen == QLatin1String("New Fitness");
    const auto lock = [&](bool parametersOpen) {
        mblnOldVehicle = true;
        if (newFitness) {
            FrameQuery1->show();
            FrameQuery1->setEnabled(false);
        }
        lblNotice->setText(kMismatch);
        enableTechnicalParameters(parametersOpen);
    };
    if (!owner.text(QStringLiteral("ADD1")).isEmpty() && !owner.text(QStringLiteral("CITY")).isEmpty()) {
        lock(gstrFitnessScreen == QLatin1String("Fitness Backlog"));
    } else {
        mblnOldVehicle = false;
        if (newFitness)
            FrameQuery1->hide();
        lblNotice->clear();
        enableTechnicalParameters(true);
        if (!m_fitness.chkForNewVehicle(txtRcptNo->text()))
            lock(false);
    }
    if (owner.text(QStringLiteral("REGN_TYPE")) == QLatin1String("A")) {
        ui::setTag(txtManufYr, QStringLiteral("Manufacture Year;N;Y"));
        mblnExArmy = true;
    } else {
        ui::setTag(txtManufYr, QStringLiteral("Manufacture Year;N;N"));
    }
    if (!mblnOldVehicle)
        return;
    const QList<QPair<const char *, QLineEdit *>> values = {
        {"NO_CYL", txtNoCyl},      {"HP", txtHorsePower},
        {"SEAT_CAP", txtSeatCap},  {"STAND_CAP", txtStandCap},
        {"UNLD_WT", txtUnladenWt}, {"LD_WT", txtLadenWt},
        {"CHASI_NO", txtChasisNo}, {"ENG_NO", txtEngNo},
        {"COLOR", txtColor},       {"MANU_MON", txtManuMonth},
        {"MANU_YR", txtManufYr},   {"WHEELBASE", txtWheelbase},
        {"CUBIC_CAP", txtCC},      {"FLOOR_AREA", txtFloor_Area},
        {"HEIGHT", txtHeight},     {"LENGTH", txtLength},
        {"WIDTH", txtWidth}};
    for (const auto &[column, box] : values)
        setIfFilled(box, owner, QLatin1String(column));
    if (!owner.text(QStringLiteral("FUEL")).isEmpty()) {
        mintFuel = owner.field(QStringLiteral("FUEL")).toInt();
        selectFuel(mintFuel);
    }
    if (const QString body = owner.text(QStringLiteral("BODY_TP")); !body.isEmpty())
        mstrBodyType = body;
    showLastFitness();
    showRegisterFittings(owner);
    if (!owner.text(QStringLiteral("NORMS")).isEmpty())
        selectNorms(owner.field(QStringLiteral("NORMS")).toInt());
    selectBodyType(mstrBodyType);
}

bool frmFitCommercial::RegnNoValidate()
{
    return validateControl(txtRegNo);
}

bool frmFitCommercial::regNoValidate()
{
    const QString series = txtRegNoPrefix->text().trimmed();
    const QString number = txtRegNo->text().trimmed();
    if (series.isEmpty() || number.isEmpty() || rt::val(number) == 0)
        ui::message(QStringLiteral("Wrong Vehicle No."), ui::Icon::None);
    mstrVehNo = Main::makeRegnNo(txtRegNoPrefix->text(), txtRegNo->text());
    clearInspection();
    txtRegNoPrefix->setText(mstrVehNo.left(6).trimmed());
    txtRegNo->setText(mstrVehNo.right(4).trimmed());

    if (gstrFitnessScreen == QLatin1String("Fitness Backlog")) {
        if (!m_fitness.getFitnessDetails(mstrVehNo).eof()) {
            ui::information(QStringLiteral("Fitness Detail is already there for Registration No ") +
                            mstrVehNo);
            return false;
        }
        // A second entry would overwrite the test waiting for its decision.
        if (!m_fitness.getWaitingFitnessTest(mstrVehNo).eof()) {
            ui::information(clsFitness::waitingTestRefusal(mstrVehNo));
            return false;
        }
    }
    const db::Recordset owner = clsRegistration().getAllOwnerDetails(mstrVehNo, QString(), false);
    if (owner.eof()) {
        const QString left = Main::leftWithNocRefusal(mstrVehNo);
        ui::information(left.isEmpty() ? QStringLiteral("Registration record of vehicle - ") + mstrVehNo +
                                             QStringLiteral(" not found.")
                                       : left);
        return false;
    }
    // A row without a class is no non-transport vehicle: it is loaded, and
    // the class is chosen on the screen.
    if (!owner.text(QStringLiteral("VH_CLASS")).isEmpty() &&
        owner.field(QStringLiteral("VH_CLASS")).toInt() <= 50) {
        ui::information(QStringLiteral("Vehicle ") + mstrVehNo +
                        QStringLiteral(" is a Non-Transport vehicle."));
        return false;
    }
    setIfFilled(txtChasisNo, owner, QStringLiteral("CHASI_NO"));
    if (!owner.text(QStringLiteral("VH_CLASS")).isEmpty())
        selectClass(owner.field(QStringLiteral("VH_CLASS")).toInt());
    getOwnerDtls();
    loadAxleDetails();
    loadTrailerDetails();
    setFitnessValidity();
    mstrSnapshot = Main::getFormSnapshot(this);
    keyLoaded(m_chassisKeys);
    return true;
}

// ---------------------------------------------------------------- stored display

void frmFitCommercial::showFitnessDetails()
{
    mblnSameRcpt = false;
    const db::Recordset live = m_fitness.getFitnessDetails(mstrVehNo);
    if (!live.eof()) {
        const QString feeReceipt = live.text(QStringLiteral("FEE_RCPT_NO"));
        if (!feeReceipt.isEmpty() && feeReceipt == txtRcptNo->text())
            mblnFitnessInfo = true;
    }
    const db::Recordset row = mblnFitnessInfo ? m_fitness.getFitnessDetails(mstrVehNo)
                                              : m_fitness.getFitnessDetails_Temp(mstrVehNo, QString());
    if (row.eof()) {
        blnFoundFitness = false;
        return;
    }
    blnFoundFitness = true;
    applyStoredInspection(row);
}

void frmFitCommercial::applyStoredInspection(const db::Recordset &row)
{
    // A column without a value leaves its box as it is: an empty engine
    // number keeps what the fee receipt gave, a missing result chooses nothing.
    setIfFilled(txtChasisNo, row, QStringLiteral("F_CHASI_NO"));
    mblnSameRcpt = row.text(QStringLiteral("FEE_RCPT_NO")) == txtRcptNo->text();
    // The test of another receipt (one that failed, or one left undecided
    // past its receipt's days) is only a starting point for the vehicle's
    // particulars: this receipt's test is dated from its own fee, the
    // validity it follows is the register's, which that test never changed,
    // and its result, remarks, check items, time and officer are its own,
    // still to be entered.
    if (mblnSameRcpt) {
        setFitDate(row.field(QStringLiteral("FIT_CHK_DT")).toDate());
        if (!row.text(QStringLiteral("FIT_VALID_TO")).isEmpty())
            txtFitnessValidUpto->setText(rt::formatDate(row.field(QStringLiteral("FIT_VALID_TO")).toDate()));
        if (const QString remark = row.text(QStringLiteral("REMARK")); !remark.isEmpty())
            txtRemarks->setPlainText(remark);
        for (int i = 0; i < checkItems.size(); ++i)
            if (!row.text(FitnessColumns::kCheckItems[i]).isEmpty())
                checkItems[i]->setChecked(row.field(FitnessColumns::kCheckItems[i]).toInt() == 1);
        setIfFilled(txtFitnessTestTime, row, QStringLiteral("FIT_CHK_TM"));
    }
    setIfFilled(txtFareNo, row, QStringLiteral("FARE_MTR_NO"));
    setIfFilled(txtPUCCNo, row, QStringLiteral("PUCC_NO"));
    if (const QString puccValidity = dateText(row, QStringLiteral("PUCC_VAL")); !puccValidity.isEmpty())
        txtPUCCVal->setText(puccValidity);
    const QList<QPair<const char *, QLineEdit *>> values = {
        {"NOCYLS", txtNoCyl},          {"HP", txtHorsePower},       {"SEAT_CAP", txtSeatCap},
        {"STAND_CAP", txtStandCap},    {"UNLD_WT", txtUnladenWt},   {"LD_WT", txtLadenWt},
        {"ENG_NO", txtEngNo},          {"COLOUR", txtColor},        {"MANU_MON", txtManuMonth},
        {"MANU_YR", txtManufYr},       {"WHEELBASE", txtWheelbase}, {"CUBIC_CAP", txtCC},
        {"FLOOR_AREA", txtFloor_Area}, {"HEIGHT", txtHeight},       {"LENGTH", txtLength},
        {"WIDTH", txtWidth},           {"FOHANG", txtFrontOHang},   {"ROHANG", txtRearOHang}};
    for (const auto &[column, box] : values)
        setIfFilled(box, row, QLatin1String(column));
    if (!row.text(QStringLiteral("FUEL")).isEmpty()) {
        mintFuel = row.field(QStringLiteral("FUEL")).toInt();
        selectFuel(mintFuel);
    }
    if (const QString body = row.text(QStringLiteral("BODY_TP")); !body.isEmpty()) {
        mstrBodyType = body;
        selectBodyType(body);
    }
    for (const auto &[column, box] :
         {std::pair{"AC_FITTED", chkAC}, {"AUDIO_FITTED", chkAudio}, {"VIDEO_FITTED", chkVideo}})
        if (!row.text(QLatin1String(column)).isEmpty())
            box->setChecked(isYes(row, QLatin1String(column)));
    if (!row.text(QStringLiteral("NORMS")).isEmpty())
        selectNorms(row.field(QStringLiteral("NORMS")).toInt());
    if (!mblnSameRcpt)
        return;
    selectOfficer(row.field(QStringLiteral("OFF1_CD")).toInt());
    if (const QString result = row.text(QStringLiteral("FIT_RESULT")); !result.isEmpty())
        cboResult->setCurrentIndex(result.toUpper() == QLatin1String("F") ? 1 : 0);
}

void frmFitCommercial::enableTechnicalParameters(bool enabled, bool withChassis)
{
    if (withChassis)
        txtChasisNo->setEnabled(enabled);
    for (QWidget *w :
         QList<QWidget *>{cboVhClass, cboBodyType, txtSeatCap, txtUnladenWt, txtLadenWt, txtManuMonth,
                          txtManufYr, txtWheelbase, txtFrontOHang, txtRearOHang, txtColor, txtFloor_Area,
                          txtHeight, txtLength, txtWidth, chkAC, chkAudio, chkVideo})
        w->setEnabled(enabled);
    if (CodeRules::kSideTrailerClasses.names(mintVhClass))
        return;
    for (QWidget *w : QList<QWidget *>{txtEngNo, cboFuel, txtStandCap, txtNoCyl, txtCC, txtHorsePower})
        w->setEnabled(enabled);
}
