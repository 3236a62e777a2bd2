// The road tax counter: the tax mode and period, the heads computed by the
// engine, and the grid's totals.
#include "roadtax/forms/TaxScreenParts.h"
#include "roadtax/forms/frmRoadTax.h"

#include "common/CodedItems.h"
#include "common/Main.h"
#include "common/forms/KeyFilters.h"
#include "common/globals.h"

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
#include <QPushButton>

namespace {

using TaxScreenParts::amountText;

const QStringList kModes{QStringLiteral("Y"), QStringLiteral("Q"), QStringLiteral("M"), QStringLiteral("O"),
                         QStringLiteral("L")};

} // namespace

QString frmRoadTax::modeLetter() const
{
    const QString mode = cboTaxMode->currentText().trimmed().left(1).toUpper();
    return mode;
}

int frmRoadTax::vehicleClass() const
{
    return Main::find_Code(cboVchClass->currentText(), QStringLiteral("R"));
}

tax::VehicleTaxData frmRoadTax::vehicleData() const
{
    tax::VehicleTaxData v;
    v.regNo = mblnVehicleFound ? mstrRegnNo : QString();
    if (const auto regDate = rt::parseDate(txtRegDate->text()))
        v.regDate = *regDate;
    v.pvtComm = mblnTransportVehicle ? QStringLiteral(" 1") : QStringLiteral(" 2");
    v.vchCode = vehicleClass();
    v.attachedTrailers = gcolTrailerInfo;
    // The criteria as the cashier sees them: the lists' codes as the office
    // stores them (letters or digits), the permit's figures.
    const auto code = [](const QComboBox *list) { return TaxScreenParts::listCode(list->currentText()); };
    v.owner = code(CboOwnership);
    v.body = bodyCode();
    const auto whole = [](QLineEdit *box) { return rt::cLng(rt::val(box->text())); };
    v.seat = int(whole(txtSeatCap));
    v.standing = int(whole(txtStandCap));
    v.unladenWt = whole(txtUnladenWt);
    v.ladenWt = whole(txtLadenWt);
    v.hp = rt::val(txtHP->text());
    v.cc = rt::val(txtCC->text());
    v.saleAmt = whole(txtSaleAmt);
    v.floorArea = rt::val(txtFloorArea->text());
    v.otherCriteria = Main::find_Code(CboOther->currentText(), QStringLiteral("R"));
    v.permitType = code(CboPermitType);
    v.serviceType = code(CboServiceType);
    v.routeClass = code(CboRouteClass);
    v.routeOneWay = whole(txtRouteLength);
    v.noOfTrips = whole(txtNoTrip);
    v.domain = code(CboArea);
    v.fuel = code(cboFuel);
    v.owCatg = code(CboOwCatg);
    v.firstTimeComming = blCheckDate;
    return v;
}

void frmRoadTax::cboTaxMode_Click()
{
    lblManual->clear();
    m_noTaxReason.clear();
    if (mblnBalanceLoaded) {
        showAssessment();
        return;
    }
    const QString mode = modeLetter();
    // The road tax unticked, the heads behind it are computed alone (the
    // look-up frees its box only then).
    if (!kModes.contains(mode) || (!chkTax[0]->isChecked() && !chkTax[0]->isEnabledTo(FrameMain))) {
        showAssessment();
        return;
    }
    // The screen comes back enabled on every way out, an engine error included.
    const ui::BusyGuard busy(FrameMain);
    // The road tax runs from where the look-up found it due, whatever period
    // of another head the boxes show.
    auto from = mblnVehicleFound ? rt::parseDate(mstrDueFromDate) : std::nullopt;
    if (!from)
        from = rt::parseDate(txtDateFm->text());
    if (!from && mode != QLatin1String("L") && mode != QLatin1String("O")) {
        const QString lowest = mclsTaxSlab.GetLowestTaxSlabDate(vehicleClass());
        while (!from) {
            // Today is proposed: what the counter took before it asked.
            const auto answer = ui::inputBox(
                QStringLiteral("Enter the Date from which the Road Tax is Pending for Vehicle No '") +
                    mstrRegnNo + QStringLiteral("' (Enter date as dd-mmm-yyyy) :"),
                QStringLiteral("Road Tax Pending From"), rt::formatDate(Main::serverDate()));
            txtDateFm->setText(answer.value_or(QString()));
            if (!Main::chkDate(txtDateFm))
                continue;
            from = rt::parseDate(txtDateFm->text());
            const auto lowestDate = rt::parseDate(lowest);
            if (lowestDate && *lowestDate > *from) {
                ui::information(QStringLiteral("Tax Slab is available from ") + lowest +
                                QStringLiteral(" only? So date should be greater than this date."));
                from.reset();
            }
        }
        // The day typed is where the vehicle's tax is pending from at every
        // computation that follows.
        if (mblnVehicleFound)
            mstrDueFromDate = rt::formatDate(*from);
    }
    if (!from) {
        showAssessment();
        return;
    }
    roadtax::AssessmentRequest request;
    request.vehicle = vehicleData();
    request.regNo = mstrRegnNo;
    request.mode = mode;
    request.from = *from;
    request.payment = paymentDate();
    request.transport = mblnTransportVehicle;
    request.roadTax = chkTax[0]->isChecked();
    request.addlTax = mblnAddlTaxApplies && chkTax[1]->isChecked();
    request.specialTax = chkTax[2]->isChecked();
    request.dealerTax = chkTax[3]->isChecked();
    const db::Recordset parameters = roadtax::applyOfficeParameters(mclsTaxSlab, request);
    try {
        m_assessment = roadtax::assess(mclsTaxSlab, request);
        m_request = request;
    } catch (const qv::Error &error) {
        m_assessment = roadtax::Assessment();
        m_request.reset();
        ui::information(error.description());
    }
    // The open excess is set off on the road tax, when it is collected.
    m_assessment.rows[0].adjustment = request.roadTax ? m_excessSetOff : 0;
    // A class that pays on its sale amount pays it on every assessment.
    if (m_request)
        applySaleAmountTax();
    m_noTaxReason =
        m_assessment.rows[0].amount > 0 || !request.roadTax ? QString() : whyNoRoadTax(parameters, *from);
    // Days no rule prices are named, and not collected.
    if (m_noTaxReason.isEmpty())
        m_noTaxReason =
            roadtax::unpricedNote(m_assessment, mstrRegnNo, vehicleClass(), cboVchClass->currentText());
    // The lists of the particulars the class is judged by that hold no
    // choice: the look-up opens them for the cashier.
    m_unsaidLists.clear();
    const auto unchosenList = [](const QComboBox *list) {
        return TaxScreenParts::listCode(list->currentText()).isEmpty();
    };
    const std::pair<const char *, QComboBox *> frameLists[]{
        {"ChkOwnership", CboOwnership}, {"ChkFuel", cboFuel}, {"ChkOwnerCategory", CboOwCatg}};
    if (parameters.isOpen() && !parameters.eof()) {
        for (const auto &[flag, list] : frameLists)
            if (parameters.text(QLatin1String(flag)).trimmed() == QLatin1String("Y") && unchosenList(list))
                m_unsaidLists << list;
        if (parameters.text(QStringLiteral("ChkBodyChassis")).trimmed() == QLatin1String("Y") &&
            bodyCode().isEmpty())
            m_unsaidLists << CboBody;
    }
    for (QWidget *list : std::as_const(m_unsaidLists))
        if (!m_choiceLists.contains(list))
            m_choiceLists << list;
    const QString ordered = roadtax::manualOrderCaption(m_assessment.remark, m_assessment.addlRemark);
    lblManual->setText(ordered.isEmpty() ? m_noTaxReason : ordered);
    showAssessment();
}

QString frmRoadTax::whyNoRoadTax(const db::Recordset &parameters, const QDate &from) const
{
    const QString vehicle = QStringLiteral("The Road Tax of Registration No ") + mstrRegnNo.trimmed();
    if (parameters.eof())
        return vehicle + QStringLiteral(" cannot be computed: no Tax Slab is defined for its class (") +
               cboVchClass->currentText().trimmed() + QStringLiteral(") on ") + rt::formatDate(from) +
               QStringLiteral(".");
    // The particulars the class's slabs are chosen by, as the parameters name
    // them: one left empty (or 0) matches no slab.
    struct Criterion
    {
        const char *flag;
        const char *name;
        const QLineEdit *box;
    };
    const Criterion criteria[]{{"ChkSeat", "Seating Capacity", txtSeatCap},
                               {"ChkStanding", "Standing Capacity", txtStandCap},
                               {"ChkUnladenWt", "Unladen Weight", txtUnladenWt},
                               {"ChkLadenWt", "Laden Weight", txtLadenWt},
                               {"ChkHP", "HP", txtHP},
                               {"ChkCC", "Cubic Capacity", txtCC},
                               {"ChkSaleAmt", "Sale Amount", txtSaleAmt},
                               {"ChkFloorArea", "Floor Area", txtFloorArea}};
    QStringList missing;
    for (const Criterion &c : criteria)
        if (parameters.text(QLatin1String(c.flag)).trimmed() == QLatin1String("Y") &&
            rt::val(c.box->text()) <= 0)
            missing << QLatin1String(c.name);
    // The lists it is judged by: a slab naming codes takes only a vehicle
    // whose code it names, so one left without a code matches none of them.
    const auto judged = [&parameters](const char *flag) {
        return parameters.text(QLatin1String(flag)).trimmed() == QLatin1String("Y");
    };
    const auto chosen = [](const QComboBox *list) {
        return !TaxScreenParts::listCode(list->currentText()).isEmpty();
    };
    struct ListCriterion
    {
        bool judged;
        const char *name;
        bool chosen;
    };
    const bool permits = judged("ChkPermitType");
    const ListCriterion lists[]{
        {judged("ChkOwnership"), "Ownership", chosen(CboOwnership)},
        {judged("ChkFuel"), "Fuel", chosen(cboFuel)},
        {judged("ChkOwnerCategory"), "Owner Category", chosen(CboOwCatg)},
        {judged("ChkBodyChassis"), "Purchased as", !bodyCode().isEmpty()},
        {permits, "Permit Type", chosen(CboPermitType)},
        {permits && ui::isLogicallyVisible(CboServiceType), "Service", chosen(CboServiceType)},
        {permits && judged("ChkDomain"), "Domain Area", chosen(CboArea)},
        {permits && judged("ChkRouteClass"), "Route Class", chosen(CboRouteClass)}};
    QStringList unchosen;
    for (const ListCriterion &c : lists)
        if (c.judged && !c.chosen)
            unchosen << QLatin1String(c.name);
    const auto are = [](const QStringList &names) {
        return names.size() > 1 ? QStringLiteral(" are") : QStringLiteral(" is");
    };
    QStringList reasons;
    if (!missing.isEmpty())
        reasons << QStringLiteral("its ") + missing.join(QStringLiteral(", ")) + are(missing) +
                       QStringLiteral(" not entered");
    if (!unchosen.isEmpty())
        reasons << QStringLiteral("its ") + unchosen.join(QStringLiteral(", ")) + are(unchosen) +
                       QStringLiteral(" not chosen");
    if (reasons.isEmpty())
        return {};
    return vehicle + QStringLiteral(" cannot be computed: ") + reasons.join(QStringLiteral("; ")) +
           QLatin1Char('.');
}

void frmRoadTax::showPeriodCaption()
{
    // "No of Year(s)", "No of Quarter(s)", "No of Month(s)": the item's text
    // without its last two letters; the one-time and life-time taxes and a
    // balance count no periods.
    const QString mode = modeLetter();
    const bool periodic = roadtax::countsPeriods(mode);
    lblMode->setText(periodic ? QStringLiteral("No of ") + cboTaxMode->currentText().trimmed().chopped(2) +
                                    QStringLiteral("(s)")
                              : QString());
    txtPeriod->setVisible(periodic);
    txtDateTo->setVisible(mode != QLatin1String("L"));
}

void frmRoadTax::showAssessment()
{
    showPeriodCaption();
    const roadtax::Assessment &a = m_assessment;
    for (int i = 0; i < 4; ++i) {
        const roadtax::TaxRow &row = a.rows[i];
        txtAdjustment[i]->setText(amountText(row.adjustment));
        txtAmount[i]->setText(amountText(row.amount));
        txtExempted[i]->setText(amountText(row.exempted));
        txtRebate[i]->setText(amountText(row.rebate));
        txtSurcharge[i]->setText(amountText(row.surcharge));
        txtFine[i]->setText(amountText(row.fine));
    }
    txtSpecialFee->setText(amountText(a.specialFee));
    if (a.from.isValid() && (mblnVehicleFound || a.balance)) {
        txtDateFm->setText(rt::formatDate(a.from));
        txtDateTo->setText(a.upto.isValid() ? rt::formatDate(a.upto) : QStringLiteral("~"));
        txtPeriod->setText(a.balance ? QString()
                                     : QString::number(roadtax::countsPeriods(modeLetter()) ? a.periods : 1));
    }
    computeTotals();
}

void frmRoadTax::computeTotals()
{
    double net = m_assessment.specialFee;
    for (int i = 0; i < 4; ++i) {
        txtTotal[i]->setText(amountText(m_assessment.rows[i].total()));
        net += m_assessment.rows[i].total();
    }
    double serviceFee = 0;
    if (net > 0) {
        serviceFee = mclsRegistration.getOneFee(0, roadtax::kServiceFee);
        txtServiceFee->setText(amountText(serviceFee));
    } else {
        // No fee is due: the box shows the zero every amount box of the screen shows.
        txtServiceFee->setText(amountText(0));
    }
    // The total is written once, so the payment balance runs once.
    txtNetTotal->setText(amountText(net + serviceFee));
    // Vehicles waiting for the same instruments can be saved on their own; a
    // vehicle whose exemption takes off its whole tax is told so at Save.
    if (!blnAcess)
        btnSave->setEnabled(net > 0 || !m_pending.isEmpty() ||
                            (mblnVehicleFound && m_assessment.exempted()) ||
                            unsaidChoices() != std::pair{0, 0});
}
