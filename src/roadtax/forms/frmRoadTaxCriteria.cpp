// The road tax counter: the particulars and the criteria the slabs of the
// vehicle's class are chosen by, the permit frame, the hint box and the
// attached trailers button.
#include "common/CodeRules.h"
#include "roadtax/forms/TaxScreenParts.h"
#include "roadtax/forms/frmRoadTax.h"

#include "common/CodedItems.h"
#include "common/Main.h"
#include "common/PrintTexts.h"
#include "common/forms/FieldChecks.h"
#include "common/forms/KeyFilters.h"
#include "register/forms/MasterLists.h"
#include "taxengine/TaxColumns.h"
#include "taxengine/TaxTexts.h"

#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The fixed particulars take the first rows of the frame's grid.
constexpr int kFixedRows = 2;

// The text fields take four places in a row, the lists two: a list's place
// spans two text places.
int gridColumn(int column, bool list)
{
    // The result is the caption's column, and the field follows in the next one. Text place 3
    // gives column 6 with the field in 7; list place 1 gives column 4 with the field from 5 to 7.
    return list ? column * 4 : column * 2;
}

} // namespace

// Lays out the tab and connects its handlers. The tab must already have a QVBoxLayout, as the cast
// does not check it, and the fields not created here, such as txtRegDate and cboVchClass, must
// exist with their object names set.
void frmRoadTax::buildCriteriaFields(QWidget *tab)
{
    auto *layout = static_cast<QVBoxLayout *>(tab->layout());
    // The caption is named after its field, with the first three characters replaced: txtHP gets
    // lblHP. Recording it in m_captions lets arrangeCriteriaFields and showPermitField hide or
    // move the two together.
    const auto label = [this](QWidget *owner, const QString &caption, QWidget *field) {
        auto *caption_ = new QLabel(caption, owner);
        caption_->setObjectName(QStringLiteral("lbl") + field->objectName().mid(3));
        caption_->setBuddy(field);
        m_captions.insert(field, caption_);
        return caption_;
    };
    const auto list = [](QWidget *owner, const char *name, const QString &tag) {
        auto *combo = new QComboBox(owner);
        combo->setObjectName(QLatin1String(name));
        ui::setTag(combo, tag);
        return combo;
    };

    // The particulars: the fixed fields, then the criteria as the class wants them.
    auto *grid = new QGridLayout(frameVchDetails);
    // Kept because arrangeCriteriaFields places the criteria in this grid anew whenever the class
    // changes.
    m_particulars = grid;
    // The odd columns hold the fields and share the spare width; the even ones hold captions and
    // stay as narrow as their text.
    for (int column = 1; column < 8; column += 2)
        grid->setColumnStretch(column, 1);
    grid->addWidget(label(frameVchDetails, QStringLiteral("Regstration Date:"), txtRegDate), 0, 0);
    grid->addWidget(txtRegDate, 0, 1);
    grid->addWidget(label(frameVchDetails, QStringLiteral("Purchase Date:"), txtPurchaseDt), 0, 2);
    grid->addWidget(txtPurchaseDt, 0, 3);
    grid->addWidget(label(frameVchDetails, QStringLiteral("Owner's Name:"), txtOwnerName), 0, 4);
    grid->addWidget(txtOwnerName, 0, 5, 1, 3);
    grid->addWidget(label(frameVchDetails, QStringLiteral("Vehicle Class:"), cboVchClass), 1, 0);
    grid->addWidget(cboVchClass, 1, 1, 1, 3);
    grid->addWidget(label(frameVchDetails, QStringLiteral("Purpose:"), CboVhCategory), 1, 4);
    grid->addWidget(CboVhCategory, 1, 5);
    grid->addWidget(lblTmpRegn, 1, 6);
    grid->addWidget(txtTmpRegnValidity, 1, 7);
    lblTmpRegn->setVisible(false);
    txtTmpRegnValidity->setVisible(false);
    // The category follows the class; the cashier never sees it.
    CboVhCategory->setVisible(false);
    m_captions.value(CboVhCategory)->setVisible(false);
    txtRegDate->setToolTip(QStringLiteral("(dd-mmm-yyyy)"));
    txtPurchaseDt->setToolTip(QStringLiteral("(dd-mmm-yyyy)"));
    txtOwnerName->setToolTip(QStringLiteral("Enter Owner Name"));
    cboVchClass->setToolTip(QStringLiteral("Select Vehicle"));
    ui::setTag(txtRegDate, QStringLiteral("Registration Date;D;N"));
    ui::setTag(txtPurchaseDt, QStringLiteral("Purchase Date;D;N"));
    ui::setTag(txtOwnerName, QStringLiteral("Owner Name;CB;N"));
    ui::setTag(cboVchClass, QStringLiteral("Vehicle Class;X;N"));

    const struct
    {
        QLineEdit *edit;
        const char *caption;
        const char *tag;
        int length;
    } texts[]{{txtSeatCap, "Seating Capacity: (Driver+Conductor)",
               "Seating Capacity (Including Driver & Conductor);N;N", 3},
              {txtStandCap, "Standing Cap.", "Standing Capacity;N;N", 2},
              {txtUnladenWt, "Unladen Wt.(kg):", "Unladen Weight;N;N", 7},
              {txtLadenWt, "RLW (kg):", "Registered Gross Vehicle Weight (RLW);N;N", 7},
              {txtHP, "HP/Battery Power:", "Horse Power;F;N", 10},
              {txtSaleAmt, "Sale Amt. (Rs.):", "Sale Amount;N;N", 7},
              {txtCC, "Cubic Capacity:", "Cubic Capacity;F;N", 10},
              {txtFloorArea, "Floor Area(m2):", "Floor Area;F;N", 5}};
    // The captions are created here but not placed; arrangeCriteriaFields puts each one in the
    // grid beside its field.
    for (const auto &t : texts) {
        label(frameVchDetails, QLatin1String(t.caption), t.edit);
        t.edit->setMaxLength(t.length);
        t.edit->setAlignment(Qt::AlignRight);
        ui::setTag(t.edit, QLatin1String(t.tag));
    }
    // cboFuel_Click rewords this caption when the fuel changes.
    lblCC = m_captions.value(txtCC);
    CboOwnership = list(frameVchDetails, "CboOwnership", QStringLiteral("Ownership Type;X;N"));
    cboFuel = list(frameVchDetails, "cboFuel", QStringLiteral("Fuel Type;X;N"));
    CboOwCatg = list(frameVchDetails, "CboOwCatg", QStringLiteral("Owner Category;X;N"));
    CboBody = list(frameVchDetails, "CboBody", QStringLiteral("Vehicle Purchase as Body/Chassis;X;N"));
    label(frameVchDetails, QStringLiteral("Ownership:"), CboOwnership);
    label(frameVchDetails, QStringLiteral("Fuel:"), cboFuel);
    label(frameVchDetails, QStringLiteral("Owner Categ.:"), CboOwCatg);
    label(frameVchDetails, QStringLiteral("Purchased as:"), CboBody);
    // Until a class is chosen every criterion stands in its place.
    arrangeCriteriaFields();

    // The permit frame: two rows of fixed places, fields only shown or hidden.
    framePermitDetails = new QGroupBox(tab);
    framePermitDetails->setObjectName(QStringLiteral("framePermitDetails"));
    auto *permit = new QGridLayout(framePermitDetails);
    for (int column = 1; column < 8; column += 2)
        permit->setColumnStretch(column, 1);
    CboPermitType = list(framePermitDetails, "CboPermitType", QStringLiteral("Permit Type;X;N"));
    CboArea = list(framePermitDetails, "CboArea", QStringLiteral("Domain Area;X;N"));
    CboRouteClass = list(framePermitDetails, "CboRouteClass", QStringLiteral("Route Class;X;N"));
    CboServiceType = list(framePermitDetails, "CboServiceType", QStringLiteral("Service Type;X;N"));
    txtRouteLength = new QLineEdit(framePermitDetails);
    txtRouteLength->setObjectName(QStringLiteral("txtRouteLength"));
    txtRouteLength->setMaxLength(5);
    ui::setTag(txtRouteLength, QStringLiteral("Route Length;N;N"));
    txtNoTrip = new QLineEdit(framePermitDetails);
    txtNoTrip->setObjectName(QStringLiteral("txtNoTrip"));
    txtNoTrip->setMaxLength(2);
    ui::setTag(txtNoTrip, QStringLiteral("No of Trips/Day;N;N"));
    for (QLineEdit *edit : {txtRouteLength, txtNoTrip})
        edit->setAlignment(Qt::AlignRight);
    permit->addWidget(label(framePermitDetails, QStringLiteral("Permit Type:"), CboPermitType), 0, 0);
    permit->addWidget(CboPermitType, 0, 1, 1, 3);
    permit->addWidget(label(framePermitDetails, QStringLiteral("Domain Area:"), CboArea), 0, 4);
    permit->addWidget(CboArea, 0, 5, 1, 3);
    permit->addWidget(label(framePermitDetails, QStringLiteral("Route Class:"), CboRouteClass), 1, 0);
    permit->addWidget(CboRouteClass, 1, 1);
    lblServiceType = label(framePermitDetails, QStringLiteral("Serivce:"), CboServiceType);
    permit->addWidget(lblServiceType, 1, 2);
    permit->addWidget(CboServiceType, 1, 3);
    permit->addWidget(label(framePermitDetails, QStringLiteral("Route Len.(km):"), txtRouteLength), 1, 4);
    permit->addWidget(txtRouteLength, 1, 5);
    permit->addWidget(label(framePermitDetails, QStringLiteral("No of Trips/Day:"), txtNoTrip), 1, 6);
    permit->addWidget(txtNoTrip, 1, 7);
    // Both stay hidden until CboPermitType_Click finds a stage carriage permit chosen.
    lblServiceType->setVisible(false);
    CboServiceType->setVisible(false);
    layout->addWidget(framePermitDetails);

    // The line below the frames.
    auto *line = new QHBoxLayout;
    CboOther = list(tab, "CboOther", QStringLiteral("Other Criteria;X;Y"));
    lblOther = label(tab, QStringLiteral("Other Criteria:"), CboOther);
    // Only the class and the vehicle's last payment set the other criteria.
    CboOther->setEnabled(false);
    cmdTrailer = new QPushButton(QStringLiteral("&Attached Trailers"), tab);
    cmdTrailer->setObjectName(QStringLiteral("cmdTrailer"));
    line->addWidget(lblOther);
    line->addWidget(CboOther, 2);
    line->addWidget(chkAC);
    line->addStretch(1);
    line->addWidget(cmdTrailer);
    layout->addLayout(line);
    layout->addStretch(1);

    // The hint box, shown under a field on top of the others.
    StrRs = new QLabel(tab);
    StrRs->setObjectName(QStringLiteral("StrRs"));
    StrRs->setAutoFillBackground(true);
    StrRs->setBackgroundRole(QPalette::ToolTipBase);
    StrRs->setForegroundRole(QPalette::ToolTipText);
    StrRs->setFrameShape(QFrame::Box);
    StrRs->setVisible(false);

    // The cursor runs through the particulars, then the permit, then the line below.
    const QList<QWidget *> order{
        txtRegDate,    txtPurchaseDt, txtTmpRegnValidity, txtOwnerName,   cboVchClass,    txtSeatCap,
        txtStandCap,   txtUnladenWt,  txtLadenWt,         CboVhCategory,  txtHP,          txtSaleAmt,
        txtCC,         txtFloorArea,  CboOwnership,       cboFuel,        CboOwCatg,      CboBody,
        CboPermitType, CboArea,       CboRouteClass,      CboServiceType, txtRouteLength, txtNoTrip,
        CboOther,      chkAC,         cmdTrailer};
    // Each call links a widget to the one before it. The pairs have to run from the front, because
    // a later call moves its second widget behind the first and would otherwise tear a finished
    // pair apart.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    // A criterion changed recomputes the tax: a list at once, a text field
    // once it is left (not at every key), where an empty text becomes "0".
    for (QComboBox *combo :
         {CboOwnership, CboOwCatg, CboBody, CboOther, CboArea, CboRouteClass, CboServiceType, CboVhCategory})
        on(combo, &QComboBox::currentIndexChanged, [this] { recalculateTax(); });
    // The permit type and the fuel have handlers of their own, which adjust the screen first and
    // end in recalculateTax as well.
    on(CboPermitType, &QComboBox::currentIndexChanged, [this] { CboPermitType_Click(); });
    on(cboFuel, &QComboBox::currentIndexChanged, [this] { cboFuel_Click(); });
    for (QLineEdit *edit : {txtRouteLength, txtNoTrip}) {
        setKeyFilter(edit, [](int &key) { Main::keyNumeric(key, false); });
        setValidateHandler(edit, [this, edit] {
            if (edit->text().isEmpty())
                edit->setText(QStringLiteral("0"));
            recalculateTax();
            return true;
        });
    }
    onClick(cmdTrailer, [this] { cmdTrailer_Click(); });
    setValidateHandler(txtOwnerName, [this] {
        if (!txtOwnerName->text().isEmpty())
            return true;
        ui::information(QStringLiteral("Blank owner name not allowed"));
        return false;
    });
    setValidateHandler(txtRegDate, [this] { return Main::chkDate(txtRegDate); });
    // The signal reports focus changes of the whole application, hence the comparison with the two
    // fields. Entering the registration date is tested first: coming there from the sale amount
    // replaces the hint's text instead of hiding the box.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *before, QWidget *now) {
        if (now == txtRegDate)
            showFieldHint(txtRegDate, QStringLiteral("Enter Registration Date...(dd-mmm-yyyy)"));
        else if (before == txtRegDate || before == txtSaleAmt)
            StrRs->setVisible(false);
    });
    // textEdited is raised by the user's typing and not by setText, so an amount filled in by the
    // program brings up no hint.
    connect(txtSaleAmt, &QLineEdit::textEdited, this, [this] { showFieldHint(txtSaleAmt, QString()); });
}

// Fills the lists whose entries do not depend on the vehicle class; the permit types and the other
// criteria come from cboVchClass_Click. It adds to what is there, so a second call would double
// the entries. The lists must have been created by buildCriteriaFields.
void frmRoadTax::fillCriteriaLists()
{
    db::Recordset rs;
    // Here the code stands before the colon, whereas the lists built below have it after; that is
    // why bodyCode reads the first character.
    CboBody->addItems({QStringLiteral("B:Complete Body"), QStringLiteral("C:Only Chassis")});
    CboBody->setCurrentIndex(0);
    CboRouteClass->addItems({QString(), QStringLiteral("A Class : 1"), QStringLiteral("B Class : 2"),
                             QStringLiteral("C Class : 3")});
    CboRouteClass->setCurrentIndex(0);
    for (db::Recordset domains = mclsTaxSlab.GetDomain(); !domains.eof(); domains.moveNext())
        CboArea->addItem(domains.text(QStringLiteral("DOMAIN")) + QLatin1Char(':') +
                         domains.text(QStringLiteral("CODE")).trimmed());
    // This entry looks blank to the cashier: 300 spaces push its code 0 out of the visible width.
    // It stands last, so the selection below falls on the first domain, if there is one.
    CboArea->addItem(QString(300, QLatin1Char(' ')) + QStringLiteral(":0"));
    CboArea->setCurrentIndex(0);
    Main::fillServiceType(rs, CboServiceType, mclsRegistration);
    CboServiceType->setCurrentIndex(-1);
    Main::fillOwnerType(rs, CboOwnership, mclsRegistration);
    Main::fillFuel(rs, cboFuel, mclsRegistration);
    for (db::Recordset categories = mclsTaxSlab.getOwnerCatgegories(); !categories.eof();
         categories.moveNext())
        CboOwCatg->addItem(categories.text(QStringLiteral("CDESC")) + QLatin1Char(':') +
                           categories.text(QStringLiteral("CCODE")).trimmed());
    // The first entry is preselected, and an empty list is left without a selection.
    for (QComboBox *combo : {CboOwnership, cboFuel, CboOwCatg})
        combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

// Brings the screen in line with the chosen class: first the fields, then the lists that depend on
// the class, then the category. The direct call of CboPermitType_Click at the end is needed
// because the permit list was refilled with its signals blocked.
void frmRoadTax::cboVchClass_Click()
{
    // Without a class there are no permit types to offer; the criteria fields stay arranged as
    // they were.
    if (cboVchClass->currentIndex() < 0) {
        CboPermitType->clear();
        recalculateTax();
        return;
    }
    arrangeCriteriaFields();
    const int vhClass = vehicleClass();
    {
        // The lists are refilled as a whole; the tax is recomputed once, at the end.
        const QSignalBlocker blockPermit(CboPermitType);
        const QSignalBlocker blockOther(CboOther);
        db::Recordset rs;
        Main::fillPermitType(rs, CboPermitType, mclsRegistration, vhClass);
        CboPermitType->setCurrentIndex(-1);
        CboOther->clear();
        // The first entry stands for no other criterion. It reads as blank and carries the code 0,
        // and it is the one selected after the refill.
        CboOther->addItem(QString(300, QLatin1Char(' ')) + QStringLiteral(":0"));
        for (db::Recordset criteria = mclsTaxSlab.GetOtherCriteria(mclsTaxSlab.find_Vch_Category(vhClass));
             !criteria.eof(); criteria.moveNext())
            CboOther->addItem(criteria.text(QStringLiteral("CRITERIA_DESC")) +
                              QString(100, QLatin1Char(' ')) + QLatin1Char(':') +
                              criteria.text(QStringLiteral("CRITERIA_CD")).trimmed());
        CboOther->setCurrentIndex(0);
    }
    {
        const QSignalBlocker block(CboVhCategory);
        // Classes up to 50 take the second category and those above it the first: 50 gives index
        // 1, 51 gives index 0. The signal is blocked because the tax is recomputed at the end
        // anyway.
        CboVhCategory->setCurrentIndex(vhClass <= 50 ? 1 : 0);
    }
    CboVhCategory->setEnabled(vhClass > 50);
    // The permit type's handler shows or hides the service and recomputes the tax.
    CboPermitType_Click();
}

void frmRoadTax::arrangeCriteriaFields()
{
    // Before a class is chosen (set-up) every criterion shows; afterwards the
    // class's rule base in force today names the particulars its slabs are
    // chosen by, and without such a row the fields stay as they are.
    db::Recordset parm;
    const bool any = cboVchClass->currentIndex() >= 0;
    if (any) {
        // The rule is looked up by today's date, not by the vehicle's registration or purchase
        // date.
        parm = mclsTaxSlab.GetVchTaxParameter(vehicleClass(), rt::formatDate(QDate::currentDate()), "B");
        if (!parm.isOpen() || parm.eof())
            return;
    }
    // With no class chosen the answer is true before parm is touched, which matters because parm
    // has not been opened then.
    const auto flag = [&](const char *name, bool exact = false) {
        return !any || roadtax::flagSet(parm.text(QLatin1String(name)), exact);
    };
    // The two arrays run in parallel, so a criterion added to one needs its partner at the same
    // index in the other. The eight text fields come first and the four lists after them, which is
    // the split that isList relies on below.
    QWidget *const fields[]{txtSeatCap, txtStandCap,  txtUnladenWt, txtLadenWt, txtHP,     txtSaleAmt,
                            txtCC,      txtFloorArea, CboOwnership, cboFuel,    CboOwCatg, CboBody};
    const char *const flags[]{"CHKSEAT",          "CHKSTANDING",   "CHKUNLADENWT", "CHKLADENWT",   "CHKHP",
                              "CHKSALEAMT",       "CHKCC",         "CHKFLOORAREA", "CHKOWNERSHIP", "CHKFUEL",
                              "CHKOWNERCATEGORY", "CHKBODYCHASSIS"};
    std::array<bool, roadtax::kCriterionTextFields + roadtax::kCriterionListFields> shown{};
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i] = flag(flags[i]);
    // Rows and columns are worked out from the whole set of shown criteria, so one flag changed
    // can move the other fields too.
    const auto places = roadtax::placeCriterionFields(shown);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        QWidget *field = fields[i];
        QLabel *caption = m_captions.value(field);
        // Field and caption leave the grid before it is known whether they return, so a hidden
        // criterion does not hold on to its old cell. The widgets themselves stay alive as
        // children of the frame.
        m_particulars->removeWidget(field);
        m_particulars->removeWidget(caption);
        // A hidden criterion keeps its value and takes no place.
        field->setVisible(places[i].shown);
        caption->setVisible(places[i].shown);
        if (!places[i].shown)
            continue;
        // A text field at row 0, place 1 has its caption in grid row 2, column 2, and its edit in
        // column 3. A list at row 1, place 1 has its caption in row 3, column 4, and spans columns
        // 5 to 7.
        const bool isList = i >= std::size_t(roadtax::kCriterionTextFields);
        const int column = gridColumn(places[i].column, isList);
        m_particulars->addWidget(caption, kFixedRows + places[i].row, column);
        m_particulars->addWidget(field, kFixedRows + places[i].row, column + 1, 1, isList ? 3 : 1);
    }
    // The flags below are meant for a chosen class. During set-up the widgets they switch do not
    // exist yet.
    if (!any)
        return;
    const bool other = flag("CHKOTHERCRITERIA", true);
    lblOther->setVisible(other);
    CboOther->setVisible(other);
    if (flag("CHKPERMITTYPE")) {
        framePermitDetails->setVisible(true);
        showPermitField(flag("CHKDOMAIN"), CboArea, -1);
        showPermitField(flag("CHKROUTECLASS"), CboRouteClass, -1);
        // One flag governs both the route length and the trips per day, so the two appear and
        // disappear together.
        showPermitField(flag("CHKDISTANCEDAY"), txtRouteLength, 1);
        showPermitField(flag("CHKDISTANCEDAY"), txtNoTrip, 1);
    } else {
        framePermitDetails->setVisible(false);
        // Clearing the lists must not start a computation from here; cboVchClass_Click recomputes
        // once everything is arranged.
        const QSignalBlocker blockPermit(CboPermitType);
        const QSignalBlocker blockArea(CboArea);
        CboPermitType->setCurrentIndex(-1);
        CboArea->setCurrentIndex(-1);
        txtRouteLength->setText(QStringLiteral("0"));
    }
}

// Shows or hides a permit field with its caption. A shown field keeps its value; a hidden one is
// reset, a list to no selection and a text field to 0. The kind has to fit the widget, -1 for a
// QComboBox and any other value for a QLineEdit, as the casts are unchecked.
void frmRoadTax::showPermitField(bool shown, QWidget *field, int kind)
{
    field->setVisible(shown);
    m_captions.value(field)->setVisible(shown);
    if (shown)
        return;
    // The reset is silent, so hiding several fields in a row does not recompute the tax for each.
    const QSignalBlocker block(field);
    if (kind == -1)
        static_cast<QComboBox *>(field)->setCurrentIndex(-1);
    else
        static_cast<QLineEdit *>(field)->setText(QStringLiteral("0"));
}

void frmRoadTax::CboPermitType_Click()
{
    // The service of a stage carriage (permit type 101) takes part in its slabs.
    const bool stage =
        CodeRules::kStageCarriage.names(TaxScreenParts::listCode(CboPermitType->currentText()));
    lblServiceType->setVisible(stage);
    if (!stage) {
        // A service left over from a stage carriage must not count for another permit type. Its
        // signal is blocked so that the call at the end remains the one recomputation.
        const QSignalBlocker block(CboServiceType);
        CboServiceType->setCurrentIndex(-1);
    }
    CboServiceType->setVisible(stage);
    recalculateTax();
}

// The same text field serves for cubic capacity and battery power; the fuel decides which caption
// it bears. No fuel chosen counts as not battery.
void frmRoadTax::cboFuel_Click()
{
    const QString fuel = TaxScreenParts::listCode(cboFuel->currentText());
    lblCC->setText(!fuel.isEmpty() && CodeRules::kBatteryFuel.names(fuel)
                       ? QStringLiteral("Battery Power:")
                       : QStringLiteral("Cubic Capacity:"));
    recalculateTax();
}

// The common end of the criteria's handlers. It repeats the computation of the chosen tax mode,
// and does nothing before a vehicle is found, while m_assessment.balance is set or without a tax
// mode. Handlers may therefore call it freely while the screen is being filled.
void frmRoadTax::recalculateTax()
{
    if (mblnVehicleFound && !m_assessment.balance && cboTaxMode->currentIndex() >= 0)
        cboTaxMode_Click();
}

// Fills the permit frame from the stored permit of mstrRegnNo. The class must have been chosen
// first, because that decides whether the frame is shown and which permit types the list offers. A
// value the permit lacks, 0 or an empty code, leaves the field as it is.
void frmRoadTax::loadPermitDetails()
{
    if (!ui::isLogicallyVisible(framePermitDetails))
        return;
    // The permit's criteria as the engine reads them for every judge of
    // what the counter charges.
    const tax::OtherCriteria permit = mclsTaxSlab.permitCriteria(mstrRegnNo);
    if (permit.routeLength > 0)
        txtRouteLength->setText(QString::number(permit.routeLength));
    if (permit.trips > 0)
        txtNoTrip->setText(QString::number(permit.trips));
    // The permit type goes before the service: its handler shows the service list for a stage
    // carriage and empties it for other types, so a service selected earlier could be lost.
    for (const auto &[list, code] :
         {std::pair{CboPermitType, permit.permitType}, std::pair{CboServiceType, permit.service},
          std::pair{CboArea, permit.domain}})
        if (!code.isEmpty())
            TaxScreenParts::selectByCode(list, code);
}

QString frmRoadTax::otherCriteriaText() const
{
    // Only the criteria on show and filled are stored, each code as the
    // office stores it, so that what the tax was charged by can be read back.
    const auto shown = [](const QWidget *field, const QString &value) {
        return ui::isLogicallyVisible(field) ? value : QString();
    };
    const auto code = [&shown](const QComboBox *list) {
        return shown(list, TaxScreenParts::listCode(list->currentText()));
    };
    // A hidden or empty box counts as 0; otherwise the text is read as a number and made whole.
    const auto number = [&shown](const QLineEdit *box) {
        return shown(box, box->text()).isEmpty() ? qint64(0) : rt::cLng(rt::val(box->text()));
    };
    tax::OtherCriteria c;
    // A hidden list gives an empty code, which converts to 0, the same value the blank first entry
    // carries.
    c.other = int(code(CboOther).toLongLong());
    c.permitType = code(CboPermitType);
    c.service = code(CboServiceType);
    c.routeClass = code(CboRouteClass);
    c.routeLength = number(txtRouteLength);
    c.trips = number(txtNoTrip);
    c.domain = code(CboArea);
    c.ownership = code(CboOwnership);
    // The body has its code in front of the colon, so it goes through bodyCode and not through the
    // code lambda.
    c.body = shown(CboBody, bodyCode());
    c.ownerCategory = code(CboOwCatg);
    c.fuel = code(cboFuel);
    return tax::formatOtherCriteria(c);
}

// "B:Complete Body" gives B to criterionCode and "C:Only Chassis" gives C; with nothing selected
// the text passed on is empty.
QString frmRoadTax::bodyCode() const
{
    return tax::criterionCode(CboBody->currentText().left(1));
}

// Shows the given hint under the field or, when the hint is empty, the field's amount in words. In
// the second case the field must be a QLineEdit, since the cast does not check it.
void frmRoadTax::showFieldHint(QWidget *field, const QString &hint)
{
    const QString text = !hint.isEmpty()
                             ? hint
                             : QStringLiteral("Rs. ") +
                                   Main::amountInWords(rt::val(static_cast<QLineEdit *>(field)->text())) +
                                   QStringLiteral(" only ");
    // The box becomes a sibling of the field, because x() and y() count from the field's parent.
    // Changing the parent hides a widget in Qt, so it has to be made visible again at the end.
    StrRs->setParent(field->parentWidget());
    StrRs->setText(text);
    StrRs->adjustSize();
    // Places the box at the field's lower edge: a field at y 40 with a height of 24 puts it at 64.
    // It covers what lies there, hence the raise that follows.
    StrRs->move(field->x(), field->y() + field->height());
    StrRs->raise();
    StrRs->setVisible(true);
}

void frmRoadTax::cmdTrailer_Click()
{
    // No window lists the attached trailers: the trailers the tax is computed
    // on are those the look-up found.
}
