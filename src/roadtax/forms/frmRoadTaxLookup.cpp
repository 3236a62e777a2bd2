// The road tax counter: the look-ups of a vehicle, by its new registration's
// fee receipt or by its registration number, and the pre-fill of the tax tab.
#include "common/CodeRules.h"
#include "roadtax/TemporaryRegistration.h"
#include "roadtax/forms/TaxScreenParts.h"
#include "roadtax/forms/frmRoadTax.h"

#include "common/CodedItems.h"
#include "common/Main.h"
#include "common/WriterGuard.h"
#include "common/forms/ScreenUtilities.h"
#include "common/globals.h"
#include "register/postreg/TaxStartsAfresh.h"
#include "register/vehicle/TaxPaidUpTo.h"
#include "register/vehicle/TransactionAllowed.h"
#include "register/vehicle/clsCheck.h"
#include "taxengine/TaxColumns.h"
#include "taxengine/TaxLedgerSql.h"

#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/BusyGuard.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace {

// A column of OWNER or TAX_OWNER; TAX_OWNER lacks some of OWNER's columns,
// which then read as empty.
QVariant column(const db::Recordset &row, const char *name)
{
    const QString wanted = QLatin1String(name);
    if (!row.fieldNames().contains(wanted, Qt::CaseInsensitive))
        return {};
    const db::Field field = row.field(wanted);
    return field.isNull() ? QVariant() : QVariant(field.toString());
}

QString text(const db::Recordset &row, const char *name)
{
    return column(row, name).toString().trimmed();
}

QString dateText(const db::Recordset &row, const char *name)
{
    const QString column_ = QLatin1String(name);
    if (!row.fieldNames().contains(column_, Qt::CaseInsensitive) || row.field(column_).isNull())
        return {};
    const QDate date = row.field(column_).toDate();
    return date.isValid() ? rt::formatDate(date) : QString();
}

// The first entry of a coded list whose code after the colon is code; none
// when no entry has it.
void selectCode(QComboBox *list, const QString &code)
{
    list->setCurrentIndex(-1);
    TaxScreenParts::selectByCode(list, code);
}

} // namespace

bool frmRoadTax::refuse(const QString &message)
{
    if (!message.isEmpty())
        ui::information(message);
    mblnRegnAccepted = false;
    return false;
}

void frmRoadTax::refuseAndClear(const QString &message)
{
    ui::information(message);
    clearScreen(true);
    txtReceiptNo->clear();
}

bool frmRoadTax::txtReceiptNo_Validate()
{
    // An empty box is no receipt: it never reaches a query.
    const QString receipt = txtReceiptNo->text().trimmed();
    const db::Recordset fee =
        receipt.isEmpty() ? db::Recordset() : mclsRegistration.getReceiptDetail(receipt, 19);
    if (receipt.isEmpty() || !fee.isOpen() || fee.eof()) {
        ui::information(QStringLiteral("Wrong Receipt No For New Registration."));
        return false;
    }
    const QString provisional = fee.text(QStringLiteral("A_REG_NO"));
    txtRegNoPrefix->setText(provisional.left(6).trimmed());
    txtRegNo->setText(provisional.right(4));
    mblnRegnAccepted = true;
    txtRegNo_Validate();
    if (!mblnRegnAccepted)
        return false;
    // A look-up refused with the screen cleared has no vehicle left to tax.
    if (!mblnVehicleFound && txtReceiptNo->text().isEmpty())
        return true;
    GetVehClass();
    getNewTax();
    return true;
}

bool frmRoadTax::vehicleChecks()
{
    // Paying again on a temporary registration is for a bare chassis only,
    // three times at most; every other vehicle pays as its tax falls due.
    const QString refusal = roadtax::temporaryRegistrationRefusal(roadtax::temporaryRegistration(mstrRegnNo));
    if (refusal.isEmpty())
        return true;
    refuseAndClear(refusal);
    return false;
}

bool frmRoadTax::txtRegNo_Validate()
{
    mstrRegnNo = Main::makeRegnNoFromBox(txtRegNoPrefix->text().trimmed(), txtRegNo);
    if (!vehicleChecks())
        return true;
    if (!receiptEntry() && rt::val(txtRegNo->text()) == 0)
        return refuse(QStringLiteral("Invalid Registration No!!!"));
    clearScreen(false);
    txtRegNoPrefix->setText(txtRegNoPrefix->text().trimmed());
    mstrRegnNo = txtRegNoPrefix->text().leftJustified(6, QLatin1Char(' ')) + txtRegNo->text();
    // Read before anything the screen shows of its tax: a change made after
    // it, however soon, refuses the save.
    m_taxState = tax::ledger::taxState(mstrRegnNo);

    db::Recordset owner = mclsTaxSlab.getOwnerDetail(mstrRegnNo);
    // In receipt entry a vehicle numbered otherwise is found by its receipt;
    // an empty receipt box never looks for one.
    if (owner.eof() && receiptEntry() && !txtReceiptNo->text().trimmed().isEmpty()) {
        const db::Recordset byReceipt = Main::openRecordset(
            QStringLiteral("SELECT REGN_NO FROM OWNER WHERE RCPT_NO = ?"), {txtReceiptNo->text().trimmed()});
        if (!byReceipt.eof()) {
            mstrRegnNo = byReceipt.text(QStringLiteral("REGN_NO"));
            m_taxState = tax::ledger::taxState(mstrRegnNo);
            owner = mclsTaxSlab.getOwnerDetail(mstrRegnNo);
        }
    }
    // A surrendered vehicle pays here the tax it owes, which its release
    // waits for: refused here, its certificate could never be released.
    if (!blnAcess && !Main::passOrTell(Main::chkTransactionAllowed(mstrRegnNo, clsCheck(), false, true, false,
                                                                   true, false, true, false)))
        return refuse({});
    // A vehicle waiting for the same instruments is paid once only, and a
    // vehicle waits once in the whole office: checked on the number the
    // vehicle is found under, the one its receipt gave included.
    if (pendingVehicles().contains(mstrRegnNo.trimmed())) {
        SSTab1->setCurrentIndex(2);
        return refuse(QStringLiteral(
            "You already used this Registration No!!!...Please Check in Utilize Amount Tab...!!!"));
    }
    if (const QString elsewhere = blnAcess ? QString() : waitingElsewhere(mstrRegnNo); !elsewhere.isEmpty())
        return refuse(elsewhere);
    // At the counter, a counter closed meanwhile (the cash closed, the day
    // ended) is told before any question of the look-up, as the save would
    // refuse it; an assessment saves nothing.
    if (!blnAcess)
        if (const QString closed = WriterGuard::counterRefusal(WriterGuard::Counter::Tax); !closed.isEmpty())
            return refuse(closed);

    if (owner.eof()) {
        owner = mclsTaxSlab.getTaxOwnerDetail(mstrRegnNo);
        mblnFromTaxOwner = !owner.eof();
    }
    // A vehicle that left with its NOC is told so, at the assessment as at
    // the counter: the backlog road the text below names refuses it.
    if (owner.eof())
        if (const QString left = Main::leftWithNocRefusal(mstrRegnNo); !left.isEmpty())
            return refuse(left);
    if (owner.eof()) {
        FrameMain->setEnabled(false);
        ui::information(QStringLiteral("Vehicle no '") + mstrRegnNo + QStringLiteral("' is not registered.") +
                        QLatin1Char('\n') +
                        QStringLiteral("Ask administrator to furnish the Backlog Details."));
        txtDateFm->setText(QStringLiteral("~"));
        blCheckDate = true;
        GetVehClassRegnWise();
        getNewTaxRegnWise();
        return true;
    }
    const ui::BusyGuard busy(FrameMain);
    mblnVehicleFound = true;
    for (db::Recordset trailers = mclsTaxSlab.GetAttachedTrailerDetail(mstrRegnNo); !trailers.eof();
         trailers.moveNext()) {
        const auto weight = [&trailers](const char *name) {
            const QString value = text(trailers, name);
            return value.isEmpty() ? QString() : QStringLiteral(" ") + rt::numberText(rt::val(value));
        };
        gcolTrailerInfo << weight("UL_WT") + QStringLiteral(">?<") + weight("LD_WT") + QStringLiteral(">?<0");
    }
    showParticulars(owner);
    mstrTaxOpt = text(owner, "TAX_OPT");
    const QString ataxOpt = text(owner, "ATAX_OPT");
    mblnAddlTaxApplies = ataxOpt != QLatin1String("E") && ataxOpt != QLatin1String("N");
    mblnTransportVehicle = mclsRegistration.isTransportVehicle(vehicleClass());

    if (!mclsTaxSlab.GetTaxBalance(mstrRegnNo, 0).eof()) {
        // The balance completes the vehicle's last payment: its line names
        // the criteria that payment was charged by.
        restoreCriteria();
        loadBalance();
    } else {
        if (mstrTaxOpt == QLatin1String("E"))
            return refuse(QStringLiteral("Vehicle ") + mstrRegnNo +
                          QStringLiteral(" has been Exempted from Payment of Tax."));
        // Every open excess row is set off together, so none is left behind
        // when the collection settles them.
        if (const double excess = roadtax::openExcess(mclsTaxSlab, mstrRegnNo); excess > 0) {
            m_assessment.rows[0].adjustment = -excess;
            m_excessSetOff = -excess;
            mblnExcessAdjusted = true;
        }
        // The period runs on from where the collection will take it: a
        // one-time tax is cleared for its term, a life-time tax of a vehicle
        // still on life-time tax for good. A vehicle put on life-time tax
        // after paying by the period (or cleared by an order) pays its
        // life-time tax from the day after.
        const QDate clearedTo = roadtax::clearedUpTo(mstrRegnNo);
        QDate from;
        bool askedForAdvance = false;
        // The additional or special tax owed from a day before the road
        // tax's next period (paid short of it at an earlier visit) may be
        // collected alone: while the road tax is not yet due, it is left
        // unticked, and no question of taking it in advance is asked.
        QList<roadtax::HeadBehind> behind;
        bool roadNotDue = false;
        if (clearedTo.isValid()) {
            if (clearedTo == TaxPaidUpTo::lifeTime())
                return refuse(QStringLiteral("Vehicle ") + mstrRegnNo +
                              QStringLiteral(" has already paid Life Time Tax."));
            behind = roadtax::headsBehind(mstrRegnNo, clearedTo.addDays(1));
            roadNotDue = !behind.isEmpty() && clearedTo >= Main::serverDate();
            askedForAdvance = !roadNotDue && rt::daysBetween(Main::serverDate(), clearedTo) > 60;
            if (askedForAdvance &&
                !ui::askYesNo(QStringLiteral("There is no dues for Vehicle ") + mstrRegnNo +
                                  QLatin1Char('\n') + QStringLiteral("And Tax is Cleared Upto ") +
                                  rt::formatDate(clearedTo) + QLatin1Char('\n') +
                                  QStringLiteral("Are you sure to take Advance Tax?"),
                              false))
                return refuse({});
            // A conversion or an alteration started the tax afresh: the
            // cashier is told what it ended of the tax paid before.
            if (const QString ended = TaxStartsAfresh::endedNotice(mstrRegnNo); !ended.isEmpty())
                ui::information(ended);
            chkTax[3]->setChecked(false);
            chkTax[3]->setEnabled(false);
            from = clearedTo.addDays(1);
            blCheckDate = false;
            restoreCriteria();
        } else {
            chkTax[3]->setChecked(true);
            chkTax[3]->setEnabled(true);
            from = neverClearedFrom(owner);
            blCheckDate = true;
        }
        // A vehicle that paid today may pay its next period at once (a vehicle
        // registered late in a quarter pays that quarter and the next one at
        // the same visit), but never by mistake: the cashier is asked first,
        // unless he has just said Yes to taking tax in advance. A vehicle
        // still behind (an earlier period recorded today as paid at another
        // office) owes its next period already: nothing is asked.
        if (!askedForAdvance && !roadNotDue && clearedTo.isValid() && clearedTo >= Main::serverDate()) {
            // Only a payment that still stands: one a conversion voided
            // today pays for nothing the vehicle owes now.
            const db::Recordset paidToday = Main::openRecordset(
                QStringLiteral("SELECT COUNT(*) AS LINES, MAX(%1) AS TAX_UPTO FROM RD_TAX t WHERE "
                               "t.R_REG_NO = ? AND t.PUR_CD = 58 AND t.RECP_DT = ? AND %2")
                    .arg(TaxPaidUpTo::termEnd(QStringLiteral("t")), TaxPaidUpTo::lineStands()),
                {mstrRegnNo, Main::serverDate()});
            if (!paidToday.eof() && paidToday.field(QStringLiteral("LINES")).toLongLong() > 0 &&
                !ui::askYesNo(QStringLiteral("This Vehicle has already paid tax today up to ") +
                                  dateText(paidToday, "TAX_UPTO") + QStringLiteral(",") + QLatin1Char('\n') +
                                  QStringLiteral("Are you sure to take the tax of its next period today?"),
                              false))
                return refuse({});
        }
        // Each head behind the road tax may be collected alone: its box and
        // the road tax's are the cashier's to tick.
        chkTax[0]->setChecked(!roadNotDue);
        chkTax[0]->setEnabled(!behind.isEmpty());
        for (const roadtax::HeadBehind &head : behind)
            chkTax[head.purCd == roadtax::kRowPurposes[1] ? 1 : 2]->setEnabled(true);
        // A vehicle never cleared whose first tax day cannot be told (no
        // purchase date, or known only for its tax) is asked the day its tax
        // is pending from when its mode counts periods; its payment fixes
        // where its tax starts. A one-time or life-time tax runs from today.
        const QString mode = defaultMode(mstrTaxOpt);
        if (!from.isValid() && !roadtax::countsPeriods(mode))
            from = Main::serverDate();
        txtDateFm->setText(from.isValid() ? rt::formatDate(from) : QString());
        mstrDueFromDate = txtDateFm->text();
        loadPermitDetails();
        for (int i = 0; i < cboTaxMode->count(); ++i)
            if (!mode.isEmpty() && cboTaxMode->itemText(i).startsWith(mode)) {
                const QSignalBlocker block(cboTaxMode);
                cboTaxMode->setCurrentIndex(i);
                break;
            }
        cboTaxMode_Click();
        // A tax that cannot be computed leaves Save dead: the cashier is told why.
        if (!m_noTaxReason.isEmpty())
            ui::information(m_noTaxReason);
        // Where the office allows it (TAX_PARAMETER 10000 "Y"), the particulars
        // of a vehicle never taxed here may be corrected before it pays.
        const db::Recordset editing = mclsTaxSlab.GetTaxParameter(10000);
        if (editing.eof())
            frameVchDetails->setEnabled(false);
        else if (editing.text(QStringLiteral("AMT_TYPE")).trimmed() == QLatin1String("Y"))
            frameVchDetails->setEnabled(!clearedTo.isValid());
        openUnsaidLists();
    }
    // The registration date gives the vehicle's age in its tax, and the
    // chassis number is what the vehicle was found by: where the particulars
    // may be corrected, these two may not.
    ui::setLocked(txtRegDate, true);
    ui::setLocked(txtChassisNo, true);
    // The road-tax row keeps the tax of the whole periods charged, and the
    // period boxes the end of the last of them. Nothing computes the row
    // again before the save, so a row re-expressed per month (the amount
    // divided by the months of the mode, the period cut to thirty days each)
    // would collect one month's tax for a year, a quarter or a one-time tax.
    GetVehClassRegnWise();
    getNewTaxRegnWise();
    return true;
}

void frmRoadTax::showParticulars(const db::Recordset &row)
{
    selectCode(cboVchClass, text(row, "VH_CLASS"));
    txtChassisNo->setText(text(row, "CHASI_NO"));
    txtOwnerName->setText(text(row, "O_NAME"));
    txtSeatCap->setText(text(row, "SEAT_CAP"));
    txtStandCap->setText(text(row, "STAND_CAP"));
    txtUnladenWt->setText(text(row, "UNLD_WT"));
    txtLadenWt->setText(text(row, "LD_WT"));
    txtRegDate->setText(dateText(row, "REGN_DT"));
    txtPurchaseDt->setText(dateText(row, "PURCHASE_DT"));
    txtHP->setText(text(row, "HP"));
    txtCC->setText(text(row, "CUBIC_CAP"));
    txtSaleAmt->setText(text(row, "SALE_AMT"));
    txtFloorArea->setText(text(row, "FLOOR_AREA"));
    CboVhCategory->setCurrentIndex(text(row, "PVT_COM") == QLatin1String("PV") ? 1 : 0);
    selectCode(CboOwnership, text(row, "OWNER_CD"));
    const QString fuel = text(row, "FUEL");
    selectCode(cboFuel, fuel);
    if (CodeRules::kBatteryFuel.names(fuel))
        txtCC->setText(txtHP->text());
    const QString ac = text(row, "AC_FITTED");
    if (ac == QLatin1String("Y")) {
        chkAC->setChecked(true);
        chkTax[2]->setChecked(true);
    } else {
        if (!ac.isEmpty())
            chkAC->setChecked(false);
        chkTax[2]->setChecked(false);
    }
}

bool frmRoadTax::loadBalance()
{
    {
        const QSignalBlocker block(cboTaxMode);
        if (cboTaxMode->itemText(0) != QLatin1String("Balance/Diff. Tax"))
            cboTaxMode->insertItem(0, QStringLiteral("Balance/Diff. Tax"));
        cboTaxMode->setCurrentIndex(0);
    }
    cboTaxMode->setEnabled(false);
    // The oldest open period only, as it was owed; a later period waits for
    // the next collection.
    // Reckoned to the day it is paid: today, or the day another office's
    // receipt bears.
    m_balanceDay = paymentDate();
    mblnBalanceLoaded = roadtax::loadOpenBalance(mclsTaxSlab, mstrRegnNo, m_assessment, m_balanceDay);
    m_request.reset();
    txtDateFm->setText(rt::formatDate(m_assessment.from));
    txtDateTo->setText(rt::formatDate(m_assessment.upto));
    showAssessment();
    framePermitDetails->setEnabled(false);
    // Freed days the slabs in force price in part are not collected: the
    // collection's writer refuses them, and the cashier is told now.
    if (!m_assessment.balanceUnpriced.isEmpty())
        ui::information(m_assessment.balanceUnpriced);
    return true;
}

QDate frmRoadTax::neverClearedFrom(const db::Recordset &row)
{
    // A vehicle registered here after a temporary registration elsewhere owes
    // its tax from the day after that registration ran out, or from its
    // registration here when that came first; the cashier sees the validity.
    txtTmpRegnValidity->clear();
    if (text(row, "REGN_TYPE") == QLatin1String("T")) {
        const db::Recordset tmp =
            mclsRegistration.getSingleDetails(QStringLiteral("OSDLR"), 0, mstrRegnNo, {});
        if (!tmp.eof()) {
            lblTmpRegn->setVisible(true);
            txtTmpRegnValidity->setVisible(true);
            txtTmpRegnValidity->setText(dateText(tmp, "TMP_REGN_VALID"));
        }
    }
    // A vehicle bought before it was registered pays the dealer's tax too.
    // The frame is held disabled while the vehicle is looked up: the row's own state decides.
    if (!rt::parseDate(txtTmpRegnValidity->text()) && rt::parseDate(txtPurchaseDt->text()) &&
        rt::parseDate(txtRegDate->text()) && chkTax[3]->isEnabledTo(FrameMain)) {
        chkTax[3]->setChecked(true);
        chkTax[3]->setEnabled(false);
    }
    // The first tax day as every judge of tax paid reads it (invalid where it
    // cannot be told: the tax then runs from today).
    return TaxPaidUpTo::firstTaxDay(mstrRegnNo);
}

void frmRoadTax::restoreCriteria()
{
    // The criteria of the vehicle's last payment are put back on screen, as
    // the engine reads them for every judge of what the counter charges.
    const std::optional<tax::OtherCriteria> paid = mclsTaxSlab.paidCriteria(mstrRegnNo);
    if (!paid)
        return;
    const tax::OtherCriteria &criteria = *paid;
    txtRouteLength->setText(QString::number(criteria.routeLength));
    txtNoTrip->setText(QString::number(criteria.trips));
    TaxScreenParts::selectByCode(CboPermitType, criteria.permitType);
    TaxScreenParts::selectByCode(CboServiceType, criteria.service);
    TaxScreenParts::selectByCode(CboArea, criteria.domain);
    TaxScreenParts::selectByCode(CboRouteClass, criteria.routeClass);
    TaxScreenParts::selectByCode(CboOther, QString::number(criteria.other));
    // How the vehicle was bought and its owner's category, which the register
    // does not keep, as the last payment named them.
    if (!criteria.body.isEmpty())
        for (int i = 0; i < CboBody->count(); ++i)
            if (tax::criterionCode(CboBody->itemText(i).left(1)) == criteria.body) {
                CboBody->setCurrentIndex(i);
                break;
            }
    TaxScreenParts::selectByCode(CboOwCatg, criteria.ownerCategory);
    // The fuel and the ownership type where the register leaves them unsaid.
    for (const auto &[list, code] :
         {std::pair{cboFuel, criteria.fuel}, std::pair{CboOwnership, criteria.ownership}})
        if (tax::criterionCode(TaxScreenParts::listCode(list->currentText())).isEmpty())
            TaxScreenParts::selectByCode(list, code);
}

void frmRoadTax::openUnsaidLists()
{
    if (m_unsaidLists.isEmpty() || frameVchDetails->isEnabledTo(FrameMain))
        return;
    // Only that list: every other particular stays as the register has it.
    for (QWidget *field : frameVchDetails->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!m_unsaidLists.contains(field) && !qobject_cast<QLabel *>(field) &&
            field->isEnabledTo(frameVchDetails)) {
            field->setEnabled(false);
            m_heldShut << field;
        }
    frameVchDetails->setEnabled(true);
}

QString frmRoadTax::defaultMode(const QString &taxOpt) const
{
    return roadtax::defaultMode(vehicleClass(), mblnTransportVehicle,
                                rt::parseDate(txtRegDate->text()).value_or(QDate()),
                                rt::parseDate(txtDateFm->text()).value_or(Main::serverDate()), taxOpt);
}

void frmRoadTax::GetVehClass()
{
    readVehClass("RCPT_NO", txtReceiptNo->text().trimmed());
}

void frmRoadTax::GetVehClassRegnWise()
{
    readVehClass("REGN_NO", mstrRegnNo);
}

void frmRoadTax::getNewTax()
{
    newRegistrationTax("RCPT_NO", txtReceiptNo->text().trimmed());
}

void frmRoadTax::getNewTaxRegnWise()
{
    newRegistrationTax("REGN_NO", mstrRegnNo);
}

void frmRoadTax::readVehClass(const char *column, const QString &key)
{
    const db::Recordset owner = Main::openRecordset(
        QStringLiteral("SELECT VH_CLASS FROM OWNER WHERE %1 = ?").arg(QLatin1String(column)), {key});
    if (!owner.eof())
        mstrVhClass = owner.text(QStringLiteral("VH_CLASS")).trimmed();
}

void frmRoadTax::newRegistrationTax(const char *column, const QString &key)
{
    // A balance is collected as it was owed: no new period is charged with
    // it, and its fines stay in full.
    if (m_assessment.balance)
        return;
    bool numeric = false;
    const int vhClass = mstrVhClass.toInt(&numeric);
    if (!numeric || !roadtax::paysOnSaleAmount(vhClass))
        return;
    const db::Recordset owner = Main::openRecordset(
        QStringLiteral("SELECT SALE_AMT FROM OWNER WHERE %1 = ?").arg(QLatin1String(column)), {key});
    if (owner.eof())
        return;
    const qint64 sale = rt::cLng(owner.field(QStringLiteral("SALE_AMT")).toDouble());
    m_saleTaxClass = vhClass;
    m_saleAmount = sale;
    if (sale == 0) {
        ui::information(QStringLiteral("Pending Data Entry"));
        return;
    }
    if (applySaleAmountTax())
        showAssessment();
}

bool frmRoadTax::applySaleAmountTax()
{
    // It is the road tax: with the road tax unticked (a head behind it
    // collected alone) it is not charged.
    if (m_assessment.balance || !chkTax[0]->isChecked() ||
        !roadtax::applySaleAmountTax(m_assessment, m_saleTaxClass, m_saleAmount,
                                     roadtax::countsPeriods(modeLetter()) ? m_assessment.periods : 1))
        return false;
    // The tax on the sale amount is the whole due: an open excess is not set
    // off against it and stays for a later collection.
    mblnExcessAdjusted = false;
    return true;
}
