/*
 * Turns the criteria an operator enters about registered vehicles into a previewed report, either
 * the detail list or the class wise one. Both buttons take the same path: passesChecks stores the
 * criteria text in strQueryValue and asks DynamicQuery::check, the rows are read under a progress
 * window, and the filled report goes to ReportViewer. criteria() is where the boxes become a
 * DynamicQuery::Criteria, for the check as well as for the read. The choice of a vehicle class
 * narrows the body types, and the choice of a maker loads the models.
 */
#include "reports/forms/frmDynamicRep.h"

#include "common/Main.h"
#include "common/forms/KeyFilters.h"
#include "common/globals.h"
#include "printing/Printouts.h"
#include "printing/forms/ReportViewer.h"
#include "register/clsRegistration.h"
#include "register/forms/MasterLists.h"

#include "platform/db/Connection.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/BusyGuard.h"
#include "platform/ui/ColumnFit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ProgressWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>
#include <optional>

namespace {

// A list read again from the database every time it drops down.
class RefilledCombo : public QComboBox
{
public:
    using QComboBox::QComboBox;
    // Left unset, the list opens with the items it already has, as the model list does. Arrow keys
    // can change the choice without a drop-down, and then this does not run.
    std::function<void()> beforePopup;
    void showPopup() override
    {
        // The refill comes before the base call, so that the popup is built and sized from the new
        // items.
        if (beforePopup)
            beforePopup();
        QComboBox::showPopup();
    }
};

QComboBox *combo(QWidget *parent, const char *name, bool editable = false)
{
    // The box is always a RefilledCombo, although the return type does not say so; the
    // constructor's refill helper depends on it.
    auto *box = new RefilledCombo(parent);
    box->setObjectName(QLatin1String(name));
    box->setEditable(editable);
    return box;
}

// A criterion's box takes what the register's column holds.
QLineEdit *field(QWidget *parent, const char *name, int length)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setMaxLength(length);
    return box;
}

} // namespace

frmDynamicRep::frmDynamicRep(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmDynamicRep"));
    setWindowTitle(QStringLiteral("Dynamic Query"));
    auto *layout = new QVBoxLayout(this);
    Frame1 = new QGroupBox(QStringLiteral("Registration Date"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *dates = new QFormLayout(Frame1);
    // Eleven characters hold a date such as 13-Dec-2026.
    mskFromDate = field(Frame1, "mskFromDate", 11);
    mskTodate = field(Frame1, "mskTodate", 11);
    dates->addRow(QStringLiteral("&From"), mskFromDate);
    dates->addRow(QStringLiteral("&To"), mskTodate);
    layout->addWidget(Frame1);

    auto *boxes = new QHBoxLayout;
    chkAudio = new QCheckBox(QStringLiteral("A&udio"), this);
    chkAudio->setObjectName(QStringLiteral("chkAudio"));
    chkAC = new QCheckBox(QStringLiteral("A&C"), this);
    chkAC->setObjectName(QStringLiteral("chkAC"));
    chkVideo = new QCheckBox(QStringLiteral("&Video"), this);
    chkVideo->setObjectName(QStringLiteral("chkVideo"));
    boxes->addWidget(chkAudio);
    boxes->addWidget(chkAC);
    boxes->addWidget(chkVideo);
    layout->addLayout(boxes);

    auto *form = new QFormLayout;
    cboVehicleClass = combo(this, "cboVehicleClass");
    cboBodyType = combo(this, "cboBodyType");
    cboFuel = combo(this, "cboFuel");
    cboNorms = combo(this, "cboNorms");
    txtUnladenWt = field(this, "txtUnladenWt", 7);
    txtLadenWt = field(this, "txtLadenWt", 7);
    txtSeatCap = field(this, "txtSeatCap", 3);
    txtCC = field(this, "txtCC", 10);
    cboOShipCode = combo(this, "cboOShipCode");
    cboDealer = combo(this, "cboDealer");
    cboManufac = combo(this, "cboManufac");
    cboModel = combo(this, "cboModel", true);
    cboModel->setToolTip(QStringLiteral("choose the maker/model"));
    // lineEdit() is null for a list that is not editable, so this line needs the true passed when
    // cboModel is built.
    cboModel->lineEdit()->setMaxLength(50);
    form->addRow(QStringLiteral("Ve&hicle Class"), cboVehicleClass);
    form->addRow(QStringLiteral("&Body Type"), cboBodyType);
    form->addRow(QStringLiteral("Fu&el"), cboFuel);
    form->addRow(QStringLiteral("&Norms"), cboNorms);
    form->addRow(QStringLiteral("&Unladen wt.(Kg.)>="), txtUnladenWt);
    form->addRow(QStringLiteral("&Laden wt.(Kg.)>="), txtLadenWt);
    form->addRow(QStringLiteral("Seating Capacity>="), txtSeatCap);
    form->addRow(QStringLiteral("&Cubic Capacity>="), txtCC);
    form->addRow(QStringLiteral("&Ownership Code"), cboOShipCode);
    form->addRow(QStringLiteral("Dealer"), cboDealer);
    form->addRow(QStringLiteral("Manufacturer"), cboManufac);
    form->addRow(QStringLiteral("Make / Model"), cboModel);
    layout->addLayout(form);

    // The hidden criteria: built, never shown.
    auto *hidden = new QWidget(this);
    // criteria() reads these boxes and DynamicQuery::check may name one by its object name, so
    // they must exist even though the operator cannot fill them in.
    hidden->setObjectName(QStringLiteral("fraHidden"));
    auto *hiddenForm = new QFormLayout(hidden);
    mskTaxvalidupto = field(hidden, "mskTaxvalidupto", 11);
    mskFitnessvalidupto = field(hidden, "mskFitnessvalidupto", 11);
    cboTaxMode = combo(hidden, "cboTaxMode");
    cboOperator1 = combo(hidden, "cboOperator1");
    cboRegnType = combo(hidden, "cboRegnType");
    txtStandCap = field(hidden, "txtStandCap", 3);
    txtWheelBase = field(hidden, "txtWheelBase", 10);
    txtCyn = field(hidden, "txtCyn", 2);
    txtHP = field(hidden, "txtHP", 10);
    hiddenForm->addRow(QStringLiteral("T&ax defaulter on"), mskTaxvalidupto);
    hiddenForm->addRow(QStringLiteral("F&itness defaulter on"), mskFitnessvalidupto);
    hiddenForm->addRow(QStringLiteral("&Tax Mode"), cboTaxMode);
    hiddenForm->addRow(QString(), cboOperator1);
    hiddenForm->addRow(QStringLiteral("&Regn. Type"), cboRegnType);
    hiddenForm->addRow(QStringLiteral("Standing Capacity>="), txtStandCap);
    hiddenForm->addRow(QStringLiteral("Wheelbase>="), txtWheelBase);
    hiddenForm->addRow(QStringLiteral("No. of Cylinders>="), txtCyn);
    hiddenForm->addRow(QStringLiteral("Horse Power>="), txtHP);
    // An explicit hide() keeps the panel hidden when the form itself is shown; without it the
    // panel would appear along with its parent.
    hidden->hide();

    Label22 = new QLabel(
        QStringLiteral("Please Try To Connect A Printer When Take This Report And Set Paper Size To "
                       "Landscape For View Detail Report"),
        this);
    Label22->setObjectName(QStringLiteral("Label22"));
    Label22->setWordWrap(true);
    layout->addWidget(Label22);
    lblRowLimit = new QLabel(this);
    lblRowLimit->setObjectName(QStringLiteral("lblRowLimit"));
    layout->addWidget(lblRowLimit);
    // This writes into lblRowLimit, so it has to come after the label is built.
    setDetailRowLimit(DynamicQuery::kDetailRowLimit);
    cmdOK = new QPushButton(QStringLiteral("&View Detail Report"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdClasswise = new QPushButton(QStringLiteral("&Class Wise"), this);
    cmdClasswise->setObjectName(QStringLiteral("cmdClasswise"));
    cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    // Leaving for Exit runs no check, so a wrong From date, which otherwise holds the focus,
    // cannot keep the operator in the form.
    ui::setCausesValidation(cmdExit, false);
    setCancelButton(cmdExit);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdClasswise);
    buttons->addWidget(cmdExit);
    layout->addLayout(buttons);

    // Keys: Enter moves on in the lists (but the model list), boxes and dates;
    // the numeric fields take digits (and one full stop for cubic capacity and
    // horse power), pasted text included.
    for (QWidget *control :
         {static_cast<QWidget *>(mskFromDate), static_cast<QWidget *>(mskTodate),
          static_cast<QWidget *>(mskTaxvalidupto), static_cast<QWidget *>(mskFitnessvalidupto),
          static_cast<QWidget *>(chkAudio), static_cast<QWidget *>(chkAC), static_cast<QWidget *>(chkVideo),
          static_cast<QWidget *>(cboVehicleClass), static_cast<QWidget *>(cboBodyType),
          static_cast<QWidget *>(cboFuel), static_cast<QWidget *>(cboNorms),
          static_cast<QWidget *>(cboOShipCode), static_cast<QWidget *>(cboDealer),
          static_cast<QWidget *>(cboManufac), static_cast<QWidget *>(cboTaxMode),
          static_cast<QWidget *>(cboOperator1), static_cast<QWidget *>(cboRegnType)})
        setKeyFilter(control, [](int &key) { key = Main::enterToTab(key); });
    const auto numeric = [this](QLineEdit *box, bool decimal) {
        setKeyFilter(box, [decimal](int &key) { Main::keyNumeric(key, decimal); });
    };
    numeric(txtUnladenWt, false);
    numeric(txtLadenWt, false);
    numeric(txtSeatCap, false);
    numeric(txtCC, true);
    numeric(txtStandCap, false);
    numeric(txtWheelBase, false);
    numeric(txtCyn, false);
    numeric(txtHP, true);
    // The From date is the one box that holds the focus until its date is right or it is empty;
    // the three dates below are checked but let the operator go on.
    setValidateHandler(mskFromDate, [this] { return dateValidate(mskFromDate, true); });
    for (QLineEdit *box : {mskTodate, mskTaxvalidupto, mskFitnessvalidupto})
        setValidateHandler(box, [this, box] { return dateValidate(box, false); });

    // The lists, read afresh on every drop-down.
    const auto refill = [](QComboBox *list, std::function<void()> fill) {
        // The cast is right only for lists made by combo(). A list built in another way must not
        // be passed here.
        static_cast<RefilledCombo *>(list)->beforePopup = std::move(fill);
    };
    refill(cboManufac, [this] {
        fillList(cboManufac, QStringLiteral("select m_name from maker order by m_name"), QString(), {});
    });
    refill(cboDealer, [this] {
        fillList(cboDealer, QStringLiteral("select dealer from dealer order by dealer"), QString(), {});
    });
    refill(cboOShipCode, [this] {
        fillList(cboOShipCode, QStringLiteral("select odesc from owcode order by odesc"), QString(), {});
    });
    refill(cboRegnType, [this] {
        fillList(cboRegnType, QStringLiteral("select code, regdesc from regn_type order by code"), QString(),
                 {});
    });
    refill(cboFuel, [this] {
        // The first entry here is one space, not an empty text as in the lists above, so code that
        // asks whether a choice was made has to trim it first. The norms and the vehicle classes
        // do the same.
        fillList(cboFuel, QStringLiteral("Select DESCP from Fuel order by DESCP"), QStringLiteral(" "),
                 QStringLiteral("ERROR : "));
    });
    refill(cboNorms, [this] {
        fillList(cboNorms, QStringLiteral("Select DESCRIPTION from veh_norms order by DESCRIPTION"),
                 QStringLiteral(" "), QStringLiteral("ERROR: "));
    });
    const auto fillClasses = [this] {
        fillList(cboVehicleClass, QStringLiteral("Select CL_DESC from vhclass_cd order by CL_DESC"),
                 QStringLiteral(" "), QStringLiteral("ERROR: "));
    };
    refill(cboVehicleClass, fillClasses);
    // The class list is as wide as its longest class from the start, so
    // that a class chosen reads whole in the box.
    ui::fitWidthToItems(cboVehicleClass);
    fillClasses();
    // Qt makes the first item current when an empty list is filled. Clearing that leaves the form
    // with no class chosen at the start.
    cboVehicleClass->setCurrentIndex(-1);
    // The class is read when the list drops down, not when this handler is set, so the body types
    // follow the class chosen at that moment.
    refill(cboBodyType, [this] { fillBodyTypeList(cboVehicleClass->currentText()); });
    refill(cboTaxMode, [this] {
        cboTaxMode->clear();
        cboTaxMode->addItems({QString(), QStringLiteral("Life Time"), QStringLiteral("One Time"),
                              QStringLiteral("Yearly"), QStringLiteral("Quaterly"), QStringLiteral("Monthly"),
                              QStringLiteral("Exempted")});
    });
    refill(cboOperator1, [this] {
        cboOperator1->clear();
        cboOperator1->addItems({QString(), QStringLiteral("IS"), QStringLiteral("IS NOT")});
    });
    // activated is sent when the operator picks an item, not when code changes the list, so the
    // fills above do not set off these handlers.
    on(cboVehicleClass, &QComboBox::activated, [this] { vehicleClassClicked(); });
    on(cboManufac, &QComboBox::activated, [this] { makerClicked(); });
    onClick(cmdOK, [this] { cmdOK_Click(); });
    onClick(cmdClasswise, [this] { cmdClasswise_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
}

// Replaces the items of a list with a first entry and then one entry for each row of the
// statement. When the read fails, the first entry and the rows read so far stay in the list, and
// the operator is told; no exception reaches the caller.
void frmDynamicRep::fillList(QComboBox *list, const QString &sql, const QString &first,
                             const QString &errorPrefix)
{
    list->clear();
    try {
        list->addItem(first);
        for (db::Recordset rs = gCnn.query(sql); !rs.eof(); rs.moveNext()) {
            QString item = rs.field(0).toString();
            // A statement of two columns gives "code:text": code N with the text New reads
            // "N:New". criteria() passes on that whole text, the code included.
            if (rs.fieldCount() > 1)
                item += QLatin1Char(':') + rs.field(1).toString();
            list->addItem(item);
        }
    } catch (const std::exception &error) {
        // errorPrefix also picks the kind of message: an empty one gives a critical box, while
        // "ERROR: " gives an information box that starts with it.
        const QString text = errorPrefix + Print::describeError(error);
        if (errorPrefix.isEmpty())
            ui::critical(text);
        else
            ui::information(text);
    }
}

// Lists the body types as "code:description" after an empty entry. Without a class it reads the
// whole table; with one it keeps the types that bd_type_map joins to the class of that
// description. A class with no mapped type leaves just the empty entry, with no message.
void frmDynamicRep::fillBodyTypeList(const QString &vehicleClass)
{
    cboBodyType->clear();
    cboBodyType->addItem(QString());
    try {
        db::Recordset rs =
            vehicleClass.trimmed().isEmpty()
                ? gCnn.query(QStringLiteral("select code, bdesc from bd_type"))
                : gCnn.query(
                      QStringLiteral("select a.code, a.bdesc from bd_type a, bd_type_map b, vhclass_cd c "
                                     "where a.code=b.bd_code and b.vh_class=c.class_cd and c.CL_DESC=?"),
                      {vehicleClass.trimmed()});
        for (; !rs.eof(); rs.moveNext())
            cboBodyType->addItem(rs.field(0).toString() + QLatin1Char(':') + rs.field(1).toString());
    } catch (const std::exception &error) {
        ui::critical(Print::describeError(error));
    }
}

void frmDynamicRep::vehicleClassClicked()
{
    // The blank entry of the class list is a space, so the text is trimmed before the test.
    const bool noClass = cboVehicleClass->currentText().trimmed().isEmpty();
    // The class wise report is offered only while no single class is chosen. Going back to the
    // blank entry enables the button again.
    cmdClasswise->setEnabled(noClass);
    fillBodyTypeList(noClass ? QString() : cboVehicleClass->currentText());
}

void frmDynamicRep::makerClicked()
{
    // A model typed or chosen earlier belongs to the maker before, so it is cleared even when the
    // blank maker is picked.
    cboModel->setEditText(QString());
    const QString maker = cboManufac->currentText();
    if (maker.isEmpty())
        return;
    db::Recordset found =
        gCnn.query(QStringLiteral("select m_code, m_name from maker where m_name = ?"), {maker});
    // The maker may have been removed or renamed since its list was filled; the models then stay
    // as they were.
    if (found.eof())
        return;
    cboModel->clear();
    db::Recordset models;
    clsRegistration reg;
    // The maker list holds names alone, so the code that the models are looked up by comes from
    // the row just read.
    Main::fillModel(found.field(QStringLiteral("M_CODE")).toInt(), models, cboModel, reg);
    // Filling the emptied list makes its first model current and writes it into the edit box.
    // Without this second clearing that model would become a criterion nobody chose.
    cboModel->setEditText(QString());
}

bool frmDynamicRep::dateValidate(QLineEdit *box, bool keepFocus)
{
    // The date check stands first so that it runs for every box; the other way round, || would
    // skip it for the boxes that do not hold the focus. A wrong From date gives false || false and
    // holds the focus, a wrong To date gives false || true and lets it go.
    return Main::chkDateOrEmpty(box) || !keepFocus;
}

// Copies the boxes as they stand at the moment of the call, with numbers and dates still as text.
// A criterion added to the form has no effect until it is copied here too.
DynamicQuery::Criteria frmDynamicRep::criteria() const
{
    DynamicQuery::Criteria c;
    c.fromDate = mskFromDate->text();
    c.toDate = mskTodate->text();
    c.taxDefaulterOn = mskTaxvalidupto->text();
    c.fitnessDefaulterOn = mskFitnessvalidupto->text();
    c.audio = chkAudio->isChecked();
    c.ac = chkAC->isChecked();
    c.video = chkVideo->isChecked();
    c.vehicleClass = cboVehicleClass->currentText();
    c.bodyType = cboBodyType->currentText();
    c.fuel = cboFuel->currentText();
    c.norms = cboNorms->currentText();
    c.unladenWt = txtUnladenWt->text();
    c.ladenWt = txtLadenWt->text();
    c.seatCap = txtSeatCap->text();
    c.standCap = txtStandCap->text();
    c.cubicCap = txtCC->text();
    c.wheelBase = txtWheelBase->text();
    c.cylinders = txtCyn->text();
    c.hp = txtHP->text();
    c.taxMode = cboTaxMode->currentText();
    c.taxOperator = cboOperator1->currentText();
    c.regnType = cboRegnType->currentText();
    c.ownership = cboOShipCode->currentText();
    c.dealer = cboDealer->currentText();
    c.manufacturer = cboManufac->currentText();
    c.model = cboModel->currentText();
    return c;
}

bool frmDynamicRep::buildCriteriaText()
{
    // The text is kept in the member because the button handlers need it later, when they fill the
    // report.
    strQueryValue = DynamicQuery::criteriaText(criteria(), Main::getServerDate());
    return !strQueryValue.isEmpty();
}

// Must run before a report is filled, as it is what brings strQueryValue up to date with the
// boxes. A refusal shows its message, moves the focus to the box concerned and returns false, on
// which both button handlers stop.
bool frmDynamicRep::passesChecks(DynamicQuery::Kind kind)
{
    buildCriteriaText();
    const auto refusal = DynamicQuery::check(criteria(), kind, Main::serverDate());
    if (!refusal)
        return true;
    ui::information(refusal->message);
    // The refusal names the box by its object name, so renaming a control in the constructor would
    // lose the focus move without any error; the message would still appear.
    if (QWidget *control = findChild<QWidget *>(refusal->focus))
        control->setFocus();
    return false;
}

// Keeps the limit and the sentence on the form in step. cmdOK_Click passes the same number to the
// read and quotes it in its message, so the limit should be changed through here.
void frmDynamicRep::setDetailRowLimit(int limit)
{
    m_detailRowLimit = limit;
    lblRowLimit->setText(QStringLiteral("The detail report lists at most %1 vehicles.").arg(limit));
}

DynamicQuery::Progress frmDynamicRep::progressCallback(ui::ProgressWindow &progress)
{
    // The window is captured by reference, so the callback must not outlive it. Both callers use
    // it within the block that owns the window. The answer of tell goes back to the read
    // unchanged.
    return [&progress](int rowsRead) { return progress.tell(rowsRead); };
}

void frmDynamicRep::cmdOK_Click()
{
    if (!passesChecks(DynamicQuery::Kind::Detail))
        return;
    // The timer is switched off after the checks, so that the early return above cannot leave it
    // off.
    Print::switchFocusTimer(false);
    try {
        // Declared outside the block below, as the rows are needed after the hourglass and the
        // progress window are gone.
        DynamicQuery::DetailRows read;
        {
            // The inner block closes both before a message box or the preview opens; otherwise the
            // hourglass would stay on over them.
            ui::BusyGuard hourglass;
            ui::ProgressWindow progress(this, QStringLiteral("Reading the vehicles..."),
                                        QStringLiteral("ReadProgress"));
            read = DynamicQuery::detailRows(criteria(), Main::serverDate(), progressCallback(progress),
                                            m_detailRowLimit);
        }
        // Three endings are answered: too many vehicles, none, and a complete list to preview. A
        // read that ends in another way, neither OverLimit nor Complete, shows nothing and just
        // returns to the form.
        if (read.end == DynamicQuery::ReadEnd::OverLimit) {
            ui::information(QStringLiteral("More than %1 vehicles match these criteria; the detail report "
                                           "lists at most %1. Please give more specific criteria.")
                                .arg(m_detailRowLimit));
        } else if (read.end == DynamicQuery::ReadEnd::Complete && read.rows.count() == 0) {
            ui::information(QStringLiteral("No Record Found."));
        } else if (read.end == DynamicQuery::ReadEnd::Complete) {
            // Landscape for this job only: the layout says so.
            const report::Report detail = DynamicQuery::fillDetail(
                strQueryValue, std::move(read.rows), Main::getServerDate(), Main::getServerTime());
            ReportViewer::preview(detail, this, QStringLiteral("Dynamic Query on Vehicles"),
                                  Main::getServerDate());
        }
    } catch (const std::exception &error) {
        // The exception stops here, so the timer below is switched on again after a failure too.
        ui::critical(QStringLiteral("ERROR: ") + Print::describeError(error));
    }
    Print::switchFocusTimer(true);
}

// Follows the same steps as cmdOK_Click, but without a row limit, so there is no message about too
// many vehicles.
void frmDynamicRep::cmdClasswise_Click()
{
    if (!passesChecks(DynamicQuery::Kind::ClassWise))
        return;
    Print::switchFocusTimer(false);
    try {
        // An optional tells two cases apart: no value means the read gave no result, and the click
        // ends without a message; a value with no rows means that nothing matched, and the
        // operator is told so.
        std::optional<report::RowSource> rows;
        {
            ui::BusyGuard hourglass;
            ui::ProgressWindow progress(this, QStringLiteral("Reading the vehicles..."),
                                        QStringLiteral("ReadProgress"));
            rows = DynamicQuery::classWiseRows(criteria(), Main::serverDate(), progressCallback(progress));
        }
        if (rows && rows->count() == 0) {
            ui::information(QStringLiteral("No record found."));
        } else if (rows) {
            // The rows are moved into the report, so they must not be used after this; their count
            // was tested above.
            const report::Report counts = DynamicQuery::fillClassWise(strQueryValue, std::move(*rows));
            ReportViewer::preview(counts, this, QStringLiteral("Dynamic Report (Class Wise)"),
                                  Main::getServerDate());
        }
    } catch (const std::exception &error) {
        ui::critical(QStringLiteral("ERROR : ") + Print::describeError(error));
    }
    Print::switchFocusTimer(true);
}
