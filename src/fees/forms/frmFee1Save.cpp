// The new-vehicle fee screen: the save, the receipt and the closing checks.
#include "fees/forms/frmFee1.h"

#include "common/CodedItems.h"
#include "common/Main.h"
#include "common/WriterGuard.h"
#include "common/forms/FieldChecks.h"
#include "common/forms/frmRegnNo.h"
#include "common/globals.h"
#include "fees/forms/frmFee2.h"
#include "printing/FeeReceipt.h"
#include "printing/Printouts.h"

#include "platform/db/Connection.h"
#include "platform/db/Rehearsal.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// The amount handed over for a chosen fee that an exempt vehicle does not pay. Unused entries hold
// 0, so this value keeps a chosen line apart from an empty one.
constexpr double kZeroCharge = -999999999;

} // namespace

// Compares the purchase date with the year and month of manufacture in the first row of the query,
// which must take the chassis number as its one parameter. No row or no readable purchase date
// lets the save go on, since there is nothing to compare.
bool frmFee1::manufactureAllows(const QString &sql)
{
    const db::Recordset rs = Main::openRecordset(sql, {txtChasisNo->text()});
    const std::optional<QDate> purchased = rt::parseDate(txtDtPurchase->text());
    if (!rs.isOpen() || rs.eof() || !purchased)
        return true;
    const qint64 year = rs.field(QStringLiteral("MANU_YR")).toLongLong();
    const qint64 month = rs.field(QStringLiteral("MANU_MON")).toLongLong();
    if (purchased->year() < year) {
        ui::message(QStringLiteral("Purchase year should not be less than manufacture year"), ui::Icon::None);
        return false;
    }
    // The month counts only within the same year: for a vehicle made in August, a July purchase
    // that year is refused and an August one passes. The queries turn a missing month into 0,
    // which no purchase month is below.
    if (purchased->year() == year && purchased->month() < month) {
        ui::message(QStringLiteral("Purchase year & month should not be less than manufacture year & month"),
                    ui::Icon::None);
        return false;
    }
    return true;
}

// Runs in a fixed order: check the screen, gather the vehicle and its fee lines, rehearse the
// write, ask the cashier, store, print, log and clear. A refusal before the store returns with
// nothing written.
void frmFee1::saveClicked()
{
    if (!actsOnShownKeys())
        return;
    if (cboCatg->currentText().isEmpty()) {
        ui::information(QStringLiteral("Select Body Type Of Vehicle"));
        return;
    }
    // The first line must hold a head because that is where the registration fee goes, and the
    // save is refused further down without that fee.
    if (cboFee1[0]->currentText().isEmpty() || txtOName->text().isEmpty() ||
        !rt::isDate(txtDtPurchase->text()) || !rt::isDate(txtRegDt->text()) ||
        cboRegnType->currentIndex() < 0 || cboVhClass->currentIndex() < 0) {
        ui::information(QStringLiteral("Some of the required fields are missing."));
        return;
    }
    loadTaxCriteria();
    // No permit is taken at this counter: a permit line carries nothing.
    for (int i = 0; i < kLines; ++i)
        if (cboFee1[size_t(i)]->currentText().endsWith(QLatin1String("901")))
            for (QLineEdit *box : {txtFeeAmt1[size_t(i)], txtFine1[size_t(i)], txtTot1[size_t(i)]})
                box->setText(QStringLiteral("00"));
    // Worked out after the permit lines were emptied, so that the sum the cashier confirms is the
    // one stored from the same box.
    calcTotals();
    const QString confirmation = QStringLiteral("The total amount to be paid is = Rs.") + txtGrTot->text();
    const QString chassis = txtChasisNo->text();
    const QString type = cboRegnType->currentText().left(1);

    QString oldVehNo;
    // A replacement needs the number of the vehicle it replaces. Leaving the prompt empty gives up
    // the save without a message.
    if (type == QLatin1String("R")) {
        frmRegnNo prompt(this);
        prompt.lblRegnNo->setText(
            QStringLiteral("Enter the registration number of the vehicle against which user is REPLACING "
                           "the vehicle."));
        prompt.lblRegnNo1->setText(QStringLiteral("Replacement Registration No:"));
        prompt.exec();
        const QString number = prompt.strCommonRegnNo;
        if (number.isEmpty())
            return;
        if (number.size() > 10) {
            ui::information(QStringLiteral("The entered vehicle number length should be 10."));
            return;
        }
        // The number is looked up in capitals and stored in capitals, so the check and the record
        // use the same form.
        if (objReg.chkReplacement(number.toUpper())) {
            ui::information(QStringLiteral("The entered vehicle number ") + number +
                            QStringLiteral(" already used against replacement."));
            return;
        }
        oldVehNo = number.toUpper();
    }

    clsRegistration::NewVehicle v;
    // Entries 0 to 6 belong to the seven lines and entry 7 to the service fee. A line keeps its
    // own position even when lines before it are empty, and unused entries stay at zero.
    v.intFeeCodes = QList<int>(8, 0);
    v.dblFees = QList<double>(8, 0);
    v.dblFine = QList<double>(8, 0);
    std::array<QString, 8> descriptions;
    bool registrationFee = false;
    for (int i = 0; i < kLines; ++i) {
        const QComboBox *list = cboFee1[size_t(i)];
        const QString text = list->currentText();
        if (list->currentIndex() < 0 || text.isEmpty())
            continue;
        const int code = frmFee2::purposeOf(text);
        double fee = rt::val(txtFeeAmt1[size_t(i)]->text());
        QString description = frmFee2::headOf(text);
        // Only a line with a period gets an end date in its description; an end on 9 June 2024
        // adds "(Upto:09-06-24)".
        if (const std::optional<QDate> upto = rt::parseDate(strFeeUptoDt[size_t(i)]))
            description = description.trimmed() + QStringLiteral("(Upto:") +
                          upto->toString(QStringLiteral("dd-MM-yy")) + QStringLiteral(")");
        // A head at zero is refused, as it usually means its fee was not set up or typed; for an
        // exempt vehicle zero is right and goes on as the marker value.
        if (fee == 0) {
            if (!blnFeeExempt) {
                ui::information(QStringLiteral("Please Check ") + frmFee2::headOf(text).trimmed() +
                                QStringLiteral(" is selected but Amount is Zero."));
                return;
            }
            fee = kZeroCharge;
        }
        // An exempt vehicle's fee is by now the negative marker, so the test for a positive amount
        // alone would miss its registration fee.
        if (code == 19 && (fee > 0 || blnFeeExempt))
            registrationFee = true;
        v.intFeeCodes[i] = code;
        v.dblFees[i] = fee;
        v.dblFine[i] = rt::val(txtFine1[size_t(i)]->text());
        descriptions[size_t(i)] = description;
    }
    // The service fee has no line of its own on the screen, so it takes the eighth entry under
    // code 99, without a fine.
    const double service = rt::val(txtServiceFee->text());
    if (service > 0) {
        descriptions[7] = QStringLiteral("SERVICE FEE");
        v.intFeeCodes[7] = 99;
        v.dblFees[7] = service;
    }
    if (!registrationFee) {
        ui::information(QStringLiteral("Ask the Administrator to update the Registration Fee."));
        return;
    }
    // A fee line with code 50 marks the vehicle as hypothecated even when the box is not ticked.
    // Taking the first seven entries keeps the service fee's out of the search.
    const bool hypothecated = chkHypothecated->isChecked() || v.intFeeCodes.mid(0, kLines).contains(50);
    const std::optional<QDate> validity = rt::parseDate(txtFitnessValidity->text());
    const QDate today = Main::serverDate();
    // Applies to classes up to 50 whose validity ended before today; one ending today still
    // passes, and so does a validity that cannot be read as a date. A line with code 20 lifts the
    // refusal.
    if (validity && *validity < today && intVhClass <= 50 && !v.intFeeCodes.mid(0, kLines).contains(20)) {
        ui::information(QStringLiteral("Vehicle is unfit please choose re-registration fee."));
        return;
    }
    // Both records of the manufacture date must allow the purchase date. The second is asked only
    // when the first has no objection, so the cashier sees one message.
    if (!manufactureAllows(QStringLiteral("SELECT b.MANU_YR, COALESCE(b.MANU_MON, 0) AS MANU_MON FROM "
                                          "PVT_MVI_CHK a, OWNER b WHERE a.CHASI_NO = ? AND a.CHASI_NO = "
                                          "b.CHASI_NO")) ||
        !manufactureAllows(QStringLiteral("SELECT MANU_YR, COALESCE(MANU_MON, 0) AS MANU_MON FROM "
                                          "TEMP_APROVE_FITNESS WHERE F_CHASI_NO = ?")))
        return;
    // What the new vehicle's writer asks of the user and of the counter is
    // asked before the question; what was typed stays.
    QString refused = WriterGuard::rightRefusal({QStringLiteral("mnuNewReg")});
    // The counter is asked about only when the user's right is in order, and not at all for a very
    // old vehicle.
    if (refused.isEmpty() && !blnVeryOldVeh)
        refused = WriterGuard::counterRefusal(WriterGuard::Counter::Fee);
    if (!refused.isEmpty()) {
        ui::information(refused);
        return;
    }
    v.strVehNo = strVehNo;
    v.strHP = QStringLiteral("0");
    // The receipt is dated by the server, as on every other counter.
    v.strRcptDt = rt::formatDate(today);
    v.strChasiNo = chassis;
    v.strRegnType = type;
    v.strRegDate = txtRegDt->text();
    // The validity the screen shows is the one rule's (showValidity), worked
    // out again for what the screen holds now: a car's registration from its
    // registration date, a transport vehicle's the fitness its test gave.
    v.strFitnessValid = rt::formatDate(objReg.newVehicleValidity(
        today, rt::parseDate(txtRegDt->text()).value_or(today), type, intVhClass, strVehNo, chassis));
    v.strFitCatg = cboCatg->currentText().trimmed();
    v.dblSaleAmt = dblSaleAmt;
    v.intOwCode = Main::lastCode(cboOwnerCode->currentText());
    v.intVhClass = intVhClass;
    v.strOName = txtOName->text();
    v.intSeatCap = intSeatCap;
    v.intStandCap = intStandCap;
    v.dblLdWt = dblLdWt;
    v.dblUnLdWt = dblUnLdWt;
    v.strHypoCd = hypothecated ? QStringLiteral("Y") : QStringLiteral("N");
    v.strTaxOpt = cboTaxOpt->currentText().left(1);
    v.strUserName = gstrUserId;
    v.strPvtCommercial = classGroup(intVhClass);
    // Seven entries in line order, matching the fee entries by position; a line without a period
    // gives an empty text.
    v.strFeeFromDt = QStringList(strFeeFromDt.begin(), strFeeFromDt.end());
    v.strFeeUptoDt = QStringList(strFeeUptoDt.begin(), strFeeUptoDt.end());
    v.blnOtherState = blnOtherState;
    v.strPurchaseDt = txtDtPurchase->text();
    v.dblFloorArea = dblFloorArea;
    v.strPayMode = cboMode->currentText().left(1);
    v.dblTotAmt = rt::val(txtGrTot->text());
    v.blnVeryOldVeh = blnVeryOldVeh;
    v.blnReplacement = blnReplacement;
    v.dblCupicCap = dblCC;
    v.strOldVehNo = oldVehNo;
    v.strRdTaxFrom = txtRdTaxFrom->text();
    v.strRdTaxUpto = txtRdTaxUpto->text();
    v.strTaxMode = v.strTaxOpt;
    v.strFancyNo = strFancyNo;
    v.strApprovAuth = strApprovAuth;
    v.strFileNo = strFileNo;
    v.strAppDt = strAppDt;
    // What the writer would refuse now is said before the question; the
    // entries stay.
    if (const QString tried = db::rehearse(gCnn, [&] { return objReg.updateNewVehicle(v); });
        tried.startsWith(QLatin1String("Error"))) {
        ui::information(tried);
        return;
    }
    // Asked last, when the checks and the rehearsal have passed, so a Yes is not followed by a
    // refusal that could have been known before. Any other answer leaves the entries as they are.
    if (ui::message(confirmation + QStringLiteral("\n\n Do you want to save?"), ui::Icon::Question,
                    ui::Buttons::YesNo) != ui::Answer::Yes)
        return;
    // The same call as in the rehearsal, now made to store. Things can change while the question
    // is open, so the answer is tested for an error again; otherwise it is the receipt number.
    const QString answer = objReg.updateNewVehicle(v);
    if (answer.startsWith(QLatin1String("Error"))) {
        // Nothing was stored: the entries stay for another try.
        ui::information(answer);
        return;
    }

    lblRcptNo->setText(QStringLiteral("Last Receipt: ") + answer);
    lblRcptNo->setVisible(true);
    // No to the paper's question leaves the receipt saved and unprinted.
    if (!answer.isEmpty() &&
        Print::paperIsSet(QStringLiteral("Click Yes if paper is set for printing receipt no ") + answer,
                          QStringLiteral("Receipt No ") + answer +
                              QStringLiteral(" is saved; it was not printed."))) {
        PrintPmt::FeeReceipt receipt;
        receipt.strRcptNo = answer;
        receipt.strOwnerName = txtOName->text();
        receipt.strChasisNo = chassis;
        // The amounts come from the boxes, not from the vehicle's fee entries, so an exempt line
        // prints as 00 and not as the marker value. An unused line has an empty description.
        for (int i = 0; i < kLines; ++i)
            receipt.lines[size_t(i)] = {descriptions[size_t(i)], txtFeeAmt1[size_t(i)]->text(),
                                        txtFine1[size_t(i)]->text()};
        receipt.lines[7] = {descriptions[7], txtServiceFee->text(), QStringLiteral("00")};
        PrintPmt::printFeeRcpt(receipt);
    }
    Main::writeLog(QStringLiteral("Fee New Vehicle - tax=") + txtTaxAmt->text() +
                       QStringLiteral(" -vhclass=") + QString::number(intVhClass),
                   chassis, gstrUserId, txtGrTot->text());
    // The receipt and the log read the boxes, so the screen is cleared only after both.
    clearClicked();
    // Asked after the save, so the receipt just stored stands; the screen closes because the next
    // one would have no receipt book to draw on.
    if (!objReg.ChkRcptBook(gstrUserId)) {
        ui::information(
            QStringLiteral("Your receipt book is over or not issued by administrator.\nPlease first issue "
                           "the receipt book."));
        reject();
    }
    // A counter closed in the meantime does not undo this save, but it ends the screen before
    // another vehicle is begun.
    if (!gblnFeeCounterOpen) {
        ui::information(QStringLiteral("Fee Counter is Closed, You cannot do any more Transactions."));
        reject();
    }
}
