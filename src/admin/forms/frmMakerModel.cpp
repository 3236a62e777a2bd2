/*
 * Runs the screen that adds a maker, adds a model under a maker, or modifies an existing model.
 * The mode options decide which controls show; validating the maker list loads that maker's
 * models, and validating a model name or a listed model opens the details. The button then checks
 * the values, packs them into a ModelValues and passes them to m_master. Three baselines are kept
 * apart: m_details for the question on changing mode, m_snapshot for "no change" on a modify, and
 * m_typedAtRest for the question on Escape. They must be taken again when the boxes are refilled
 * or emptied by code, or the screen would mistake its own changes for typing.
 */
#include "admin/forms/frmMakerModel.h"
#include "admin/forms/AdminLists.h"
#include "common/CodedItems.h"
#include "common/forms/FieldChecks.h"
#include "common/forms/KeyFilters.h"
#include "common/forms/ScreenUtilities.h"
#include "common/globals.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/BoxCaption.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"
#include "register/clsRegistration.h"
#include "register/forms/MasterLists.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

using ui::named;

// The number a box holds, 0 when its text is not a number.
double numberOf(const QLineEdit *box)
{
    bool ok = false;
    const double value = box->text().trimmed().toDouble(&ok);
    return ok ? value : 0;
}

// The cast drops any fraction, so 4.9 becomes 4.
int typedWholeOf(const QLineEdit *box)
{
    return int(rt::val(box->text()));
}

} // namespace

// Builds the controls, connects their handlers, fills the lists and only then records the
// baselines. No mode is chosen at the start, so the maker row, the choice and the details are all
// hidden.
frmMakerModel::frmMakerModel(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmMakerModel"));
    setWindowTitle(QStringLiteral("Maker - Model Master"));
    auto *layout = new QVBoxLayout(this);
    auto *title = admin::screenTitle(QStringLiteral("Maker-Model Master"), this);
    layout->addWidget(title);

    auto *options = new QHBoxLayout;
    optNewMaker = named(new QRadioButton(QStringLiteral("Add new manufacturer"), this), "optNewMaker");
    optNew = named(new QRadioButton(QStringLiteral("Add new model"), this), "optNew");
    optModify = named(new QRadioButton(QStringLiteral("Modify Existing model"), this), "optModify");
    for (QRadioButton *option : {optNewMaker, optNew, optModify})
        options->addWidget(option);
    layout->addLayout(options);

    auto *makerRow = new QHBoxLayout;
    lblNewMaker = named(new QLabel(QStringLiteral("Enter new maker:"), this), "lblNewMaker");
    txtNewMaker = named(new QLineEdit(this), "txtNewMaker");
    txtNewMaker->setMaxLength(30);
    txtNewMaker->setAccessibleName(QStringLiteral("New Maker"));
    makerRow->addWidget(lblNewMaker);
    makerRow->addWidget(txtNewMaker);
    layout->addLayout(makerRow);

    fmExists = named(new QGroupBox(QStringLiteral("Modify Existing"), this), "fmExists");
    auto *exists = new QGridLayout(fmExists);
    cboMaker = named(new QComboBox(fmExists), "cboMaker");
    lblMod = named(new QLabel(QStringLiteral("Choose Model:"), fmExists), "lblMod");
    cboModels = named(new QComboBox(fmExists), "cboModels");
    txtModel = named(new QLineEdit(fmExists), "txtModel");
    txtModel->setMaxLength(35);
    txtModel->setAccessibleName(QStringLiteral("Model"));
    exists->addWidget(new QLabel(QStringLiteral("Choose Maker:"), fmExists), 0, 0);
    exists->addWidget(cboMaker, 0, 1);
    exists->addWidget(lblMod, 1, 0);
    exists->addWidget(cboModels, 1, 1);
    exists->addWidget(txtModel, 1, 2);
    layout->addWidget(fmExists);

    fmDtls = named(new QGroupBox(QStringLiteral("Maker-Model Details"), this), "fmDtls");
    auto *details = new QGridLayout(fmDtls);
    // Counts the captioned boxes placed so far. Three caption and box pairs share a row, so the
    // fifth pair (cell 4) goes to row 4 / 3 = 1, with its caption in column (4 % 3) * 2 = 2 and
    // its box in column 3.
    int cell = 0;
    auto place = [&](const QString &label, QWidget *box) {
        auto *caption = new QLabel(label, fmDtls);
        caption->setBuddy(box); // the box's name in what is said of it
        details->addWidget(caption, cell / 3, (cell % 3) * 2);
        details->addWidget(box, cell / 3, (cell % 3) * 2 + 1);
        ++cell;
    };
    // The boxes in their screen's order: label, name, length, first text, key filter.
    enum Filter { Digits, Decimal, Free };
    auto edit = [&](const char *name, int maxLength, const QString &initial, Filter filter) {
        auto *box = named(new QLineEdit(initial, fmDtls), name);
        box->setMaxLength(maxLength);
        // The opening text is remembered for every box made here, because emptyDetails() and
        // modelsValidate() put it back. A detail box created any other way would be reset to empty
        // text.
        m_openingText.insert(box, initial);
        if (filter != Free)
            setKeyFilter(box, [filter](int &key) { Main::keyNumeric(key, filter == Decimal); });
        return box;
    };
    auto box = [&](const char *name, const QString &label, int maxLength, const QString &initial,
                   Filter filter) {
        QLineEdit *created = edit(name, maxLength, initial, filter);
        place(label, created);
        return created;
    };
    cboBodyType = named(new QComboBox(fmDtls), "cboBodyType");
    place(QStringLiteral("Body Type:"), cboBodyType);
    txtSaleAmt = box("txtSaleAmt", QStringLiteral("Sale Amt:"), 7, QStringLiteral("0"), Decimal);
    Main::markMoneyBox(txtSaleAmt);
    txtSeatCap = box("txtSeatCap", QStringLiteral("Capacity - Seating:"), 3, {}, Digits);
    txtStandCap = box("txtStandCap", QStringLiteral("Standing:"), 2, QStringLiteral("0"), Digits);
    txtUnladenWt = box("txtUnladenWt", QStringLiteral("Weight - Unladen (Kgs):"), 5, {}, Digits);
    txtLadenWt = box("txtLadenWt", QStringLiteral("Laden (Kgs):"), 5, QStringLiteral("0"), Digits);
    txtHorsePower = box("txtHorsePower", QStringLiteral("Horse Power:"), 7, {}, Decimal);
    txtNoCyl = box("txtNoCyl", QStringLiteral("No. of Cylinders:"), 1, {}, Free);
    txtCubicCap = box("txtCubicCap", QStringLiteral("Cubic Capacity:"), 10, QStringLiteral("0"), Digits);
    txtWheelbase = box("txtWheelbase", QStringLiteral("Wheel base:"), 10, QStringLiteral("0"), Digits);
    txtHeight = box("txtHeight", QStringLiteral("Height:"), 10, QStringLiteral("0"), Decimal);
    txtLength = box("txtLength", QStringLiteral("Length:"), 10, QStringLiteral("0"), Decimal);
    cboFuel = named(new QComboBox(fmDtls), "cboFuel");
    place(QStringLiteral("Fuel:"), cboFuel);
    txtWidth = box("txtWidth", QStringLiteral("Width:"), 10, QStringLiteral("0"), Decimal);
    txtFloorArea = box("txtFloorArea", QStringLiteral("Floor Area:"), 10, QStringLiteral("0"), Decimal);
    // The tyres and the axle weights, each group under its caption: the four
    // axles in a row, every box followed by "Axles", each axle's caption, box
    // and "Axles" kept together and apart from the next axle's.
    auto *axles = new QGridLayout;
    // Rounds up to the first free row: 15 pairs are placed by now, (15 + 2) / 3 = 5, and rows 0 to
    // 4 are taken. The axle grid spans all six columns. A pair placed after this line could land
    // in the same row.
    details->addLayout(axles, (cell + 2) / 3, 0, 1, 6);
    const int gap = std::max(6, fmDtls->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
    axles->setHorizontalSpacing(4 * gap);
    const QString axleNames[] = {QStringLiteral("Front:"), QStringLiteral("Rear"), QStringLiteral("Other:"),
                                 QStringLiteral("Tandem")};
    // Uses two grid rows, the caption in row and the four axles in row + 1, so the next group has
    // to start two rows further down. The boxes come back in the order of axleNames: front, rear,
    // other, tandem. The assignments that follow depend on that order.
    auto axleGroup = [&](int row, const QString &caption, const QString &boxName,
                         const std::array<const char *, 4> &names, int maxLength, Filter filter) {
        axles->addWidget(new QLabel(caption, fmDtls), row, 0, 1, 4);
        std::array<QLineEdit *, 4> boxes{};
        for (int i = 0; i < 4; ++i) {
            // Made with edit() and not box(), since these boxes sit in the axle grid and not in
            // the three-pair layout. Their opening text is still recorded.
            boxes[i] = edit(names[i], maxLength, {}, filter);
            // "Front Axle Tyres", "Rear Axle Weight": the axle and what its box holds.
            boxes[i]->setAccessibleName(QString(axleNames[i]).remove(QLatin1Char(':')) +
                                        QStringLiteral(" Axle ") + boxName);
            auto *axle = new QHBoxLayout;
            axle->setSpacing(gap);
            axle->addWidget(new QLabel(axleNames[i], fmDtls));
            axle->addWidget(boxes[i], 1);
            axle->addWidget(new QLabel(QStringLiteral("Axles"), fmDtls));
            axles->addLayout(axle, row + 1, i);
        }
        return boxes;
    };
    const auto tyres =
        axleGroup(0, QStringLiteral("Number description and size of tyres:"), QStringLiteral("Tyres"),
                  {"txtFrontAxleTyre", "txtRearAxleTyre", "txtOtherAxleTyre", "txtTandemAxleTyre"}, 15, Free);
    txtFrontAxleTyre = tyres[0];
    txtRearAxleTyre = tyres[1];
    txtOtherAxleTyre = tyres[2];
    txtTandemAxleTyre = tyres[3];
    const auto weights =
        axleGroup(2, QStringLiteral("Weight of the axles  in Kilograms:"), QStringLiteral("Weight"),
                  {"txtFrontWt", "txtRearWt", "txtOtherWt", "txtTandemWt"}, 9, Decimal);
    txtFrontWt = weights[0];
    txtRearWt = weights[1];
    txtOtherWt = weights[2];
    txtTandemWt = weights[3];
    layout->addWidget(fmDtls);
    // The modes, the choice and the details stand together under the title,
    // whichever of them is shown; the room left stays below them.
    layout->addStretch(1);

    auto *buttons = new QHBoxLayout;
    cmdAdd = named(new QPushButton(QStringLiteral("Add"), this), "cmdAdd");
    cmdAdd->setDefault(true);
    cmdExit = named(new QPushButton(QStringLiteral("Exit"), this), "cmdExit");
    // Leaving through Exit must not run the validation of the box being left, or an empty maker or
    // model name would hold the user on the screen.
    ui::setCausesValidation(cmdExit, false);
    setCancelButton(cmdExit);
    setEscapeGuard([this] { return mayCloseOnEscape(); });
    buttons->addStretch();
    buttons->addWidget(cmdAdd);
    buttons->addWidget(cmdExit);
    layout->addLayout(buttons);

    // A maker's and a model's name are held to the rule of every master's name.
    for (QLineEdit *name : {txtNewMaker, txtModel})
        setKeyFilter(name, [](int &key) { Main::keyMasterName(key); });
    onClick(optNewMaker, [this] { modeClicked(optNewMaker, Mode::NewMaker); });
    onClick(optNew, [this] { modeClicked(optNew, Mode::NewModel); });
    onClick(optModify, [this] { modeClicked(optModify, Mode::Modify); });
    // The details show the model the lists name: the maker's models are
    // listed, and a model is looked up, only when the lists name another one
    // (what was typed for the model shown stays when they are left as they
    // were), and the button acts only on the maker and model they name.
    const auto chosen = [](const QComboBox *list) {
        return list->currentIndex() < 0 ? QString() : list->currentText();
    };
    m_makerKeys = addKeyGroup(
        {cboMaker}, [this, chosen] { return chosen(cboMaker); }, cboMaker);
    // The key joins maker and model, so a model of the same name under another maker counts as a
    // different one and is looked up. With no model chosen the key is empty, whatever the maker.
    m_modelKeys = addKeyGroup(
        {cboModels},
        [this, chosen] {
            const QString model = chosen(cboModels);
            return model.isEmpty() ? model : chosen(cboMaker) + QStringLiteral(", model ") + model;
        },
        cboModels);
    // The mode chosen is no typed work a look-up would lose.
    for (QWidget *mode : {optNewMaker, optNew, optModify})
        setKeyBox(mode);
    setValidateHandler(cboMaker, keyLookUp(m_makerKeys, [this] { return makerValidate(); }));
    setValidateHandler(txtNewMaker, [this] { return newMakerValidate(); });
    setValidateHandler(txtModel, [this] { return modelValidate(); });
    setValidateHandler(cboModels, keyLookUp(m_modelKeys, [this] { return modelsValidate(); }));
    onClick(cmdAdd, [this] { addClicked(); });
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);

    Main::placeForm(this, false, true);
    clsRegistration reg;
    db::Recordset rs;
    Main::fillMaker(rs, cboMaker, reg);
    Main::fillBodyType(rs, cboBodyType, reg, false, 0);
    Main::fillFuel(rs, cboFuel, reg);
    // Filling a combo box selects its first item. The choices are cleared so that a maker, body
    // type or fuel counts as chosen only when the user picks it.
    cboMaker->setCurrentIndex(-1);
    cboBodyType->setCurrentIndex(-1);
    cboFuel->setCurrentIndex(-1);
    fmExists->hide();
    fmDtls->hide();
    lblNewMaker->hide();
    txtNewMaker->hide();
    // The two lists are added by hand because detailBoxes() holds only the line edits.
    QList<QWidget *> modelValues{cboBodyType, cboFuel};
    for (QLineEdit *detail : detailBoxes())
        modelValues << detail;
    // Both baselines are taken last, after the lists are filled and their choices cleared. Taken
    // earlier, they would differ from the untouched screen and raise a question about values
    // nobody typed.
    m_details = ui::ShownValues(modelValues);
    m_typedAtRest = Main::getFormSnapshot(this);
}

// Reloading drops the chosen maker, so this suits only the path after a maker was added, where no
// maker stays chosen.
void frmMakerModel::refreshMakers()
{
    clsRegistration reg;
    db::Recordset rs;
    Main::fillMaker(rs, cboMaker, reg);
    cboMaker->setCurrentIndex(-1);
}

// Compares the whole form with m_typedAtRest, which is taken when the screen opens and after a
// successful save. An unchanged form closes without a question.
bool frmMakerModel::mayCloseOnEscape()
{
    if (Main::getFormSnapshot(this) == m_typedAtRest)
        return true;
    return ui::askYesNo(QStringLiteral("The values typed are not saved. Close the screen and lose them?"),
                        false);
}

void frmMakerModel::keyPress(int &keyAscii)
{
    keyAscii = Main::enterToTab(keyAscii);
}

// The question is asked only when the details pass from one model mode to the other. Adding a
// maker merely hides them, and m_detailsOf keeps their owner: new model, new maker, new model asks
// nothing, while new model, new maker, modify does ask. On a refusal the method returns before
// m_mode or m_detailsOf changes.
void frmMakerModel::modeClicked(QAbstractButton *option, Mode mode)
{
    const bool ofModel = mode == Mode::NewModel || mode == Mode::Modify;
    if (ofModel && m_detailsOf != Mode::None && m_detailsOf != mode) {
        if (!mayChooseMode(m_modeShown, option, detailsName(), &m_details))
            return;
        // What he agreed to lose is not kept out of sight (unchanged, the
        // details stay as they stood).
        if (m_details.changed())
            emptyDetails();
    } else {
        m_modeShown = option;
    }
    if (ofModel)
        m_detailsOf = mode;
    chooseMode(mode);
}

// Names what would be lost, for the question in modeClicked(). It goes by m_detailsOf and not
// m_mode, because the details may belong to a mode chosen before the present one.
QString frmMakerModel::detailsName() const
{
    if (m_detailsOf == Mode::NewModel) {
        const QString model = txtModel->text().trimmed();
        return model.isEmpty() ? QStringLiteral("the new model") : QStringLiteral("the new model ") + model;
    }
    const QString model = cboModels->currentIndex() < 0 ? QString() : cboModels->currentText().trimmed();
    return model.isEmpty() ? QStringLiteral("the model") : QStringLiteral("model ") + model;
}

// Puts the details back as the screen opened them and hides them. txtModel is not touched, so a
// caller that wants the typed name gone must clear it, as addClicked() does.
void frmMakerModel::emptyDetails()
{
    for (QLineEdit *box : detailBoxes())
        box->setText(m_openingText.value(box));
    cboFuel->setCurrentIndex(-1);
    cboBodyType->setCurrentIndex(-1);
    // No model is chosen any more: choosing one again looks it up.
    {
        // The change of index is made by the code and not by the user, so the list's signals are
        // held back for it. The inner scope ends the block at once.
        const QSignalBlocker quiet(cboModels);
        cboModels->setCurrentIndex(-1);
    }
    keyCleared(m_modelKeys);
    fmDtls->hide();
    // Taken after all the resets, so the emptied details count as unchanged.
    m_details.take();
}

// Sets m_mode, which decides what the button saves, and shows the controls that belong to it. It
// neither asks nor empties anything: modeClicked() has done that before calling it.
void frmMakerModel::chooseMode(Mode mode)
{
    m_mode = mode;
    const bool newMaker = mode == Mode::NewMaker;
    lblNewMaker->setVisible(newMaker);
    txtNewMaker->setVisible(newMaker);
    switch (mode) {
    case Mode::NewMaker:
        fmExists->hide();
        fmDtls->hide();
        cmdAdd->setText(QStringLiteral("Add Maker"));
        break;
    case Mode::NewModel:
        fmExists->show();
        // A new model's details stay hidden until modelValidate() has accepted its name.
        fmDtls->hide();
        txtModel->show();
        cboModels->hide();
        lblMod->setText(QStringLiteral("New Model:"));
        cmdAdd->setText(QStringLiteral("Add Model"));
        break;
    case Mode::Modify:
        fmExists->show();
        txtModel->hide();
        cboModels->show();
        lblMod->setText(QStringLiteral("Choose Model:"));
        cmdAdd->setText(QStringLiteral("Modify Model"));
        break;
    case Mode::None:
        break;
    }
}

// The codes the chosen items end with, however many digits they have; 0
// when nothing is chosen.
int frmMakerModel::makerCode() const
{
    return cboMaker->currentIndex() < 0 ? 0 : Main::lastCode(cboMaker->currentText());
}

int frmMakerModel::fuelCode() const
{
    return cboFuel->currentIndex() < 0 ? 0 : Main::lastCode(cboFuel->currentText());
}

// Here the code stands at the front of the item, unlike the maker and fuel items, which end with
// theirs.
QString frmMakerModel::bodyType() const
{
    return Main::frontCode(cboBodyType->currentText());
}

// Runs through keyLookUp(), so the models are loaded again only when the list names another maker.
// The first model must not count as chosen after the load, and the model key is forgotten so that
// the next choice is looked up.
bool frmMakerModel::makerValidate()
{
    if (!Main::chkChosen(cboMaker))
        return false;
    clsRegistration reg;
    db::Recordset rs;
    Main::fillModel(makerCode(), rs, cboModels, reg);
    cboModels->setCurrentIndex(-1);
    keyCleared(m_modelKeys);
    return true;
}

bool frmMakerModel::newMakerValidate()
{
    if (txtNewMaker->text().isEmpty()) {
        ui::information(QStringLiteral("cannot leave manufacturer blank."));
        return false;
    }
    // sameMaker() gives back the name already stored, or an empty string when there is none. The
    // message can therefore show which entry the typed name clashes with.
    if (const QString same = m_master.sameMaker(txtNewMaker->text()); !same.isEmpty()) {
        ui::exclamation(QStringLiteral("This maker exists already.\n\nIt is ") + same + QLatin1Char('.'));
        return false;
    }
    return true;
}

bool frmMakerModel::modelValidate()
{
    // An empty model box lets the user choose another mode (the box waits
    // empty after a model is added, for the next one).
    if (txtModel->text().isEmpty() &&
        (focusTarget() == optNewMaker || focusTarget() == optNew || focusTarget() == optModify))
        return true;
    if (txtModel->text().isEmpty()) {
        ui::information(QStringLiteral("Cannot leave model blank."));
        return false;
    }
    // The name is compared only within the chosen maker, so two makers may each have a model of
    // the same name.
    if (const QString same = m_master.sameModel(makerCode(), txtModel->text()); !same.isEmpty()) {
        ui::information(QStringLiteral("This model exists.\n\nIt is ") + same + QLatin1Char('.'));
        return false;
    }
    // The details open only once the name has passed both checks.
    fmDtls->show();
    return true;
}

// Loads the chosen model in a fixed order: reset the boxes and lists, fill them from the row, then
// take the baselines. Even when no row is found, the reset and the baselines still happen, so
// nothing of the previous model remains.
bool frmMakerModel::modelsValidate()
{
    // A maker without models offers nothing to choose: the focus moves on
    // (to another maker or mode) as it does from any other maker.
    if (cboModels->count() == 0)
        return true;
    if (!Main::chkChosen(cboModels))
        return false;
    const db::Recordset rs = m_master.getModelDetails(makerCode(), cboModels->currentText());
    const bool found = rs.isOpen() && !rs.eof();
    // Nothing of the model shown before stays: a column the chosen model
    // leaves empty shows the box as the screen opened it ("0" where it opens
    // with 0, else empty) and no choice, never the earlier model's value,
    // which a save would otherwise write into this one. So a model stored
    // without a standing capacity, laden weight or floor area is modified
    // without those being typed, as a new model is added.
    for (QLineEdit *box : detailBoxes())
        box->setText(m_openingText.value(box));
    cboFuel->setCurrentIndex(-1);
    cboBodyType->setCurrentIndex(-1);
    if (found) {
        fmDtls->show();
        const std::pair<QLineEdit *, const char *> columns[] = {
            {txtSaleAmt, "SALE_AMT"},     {txtSeatCap, "SEAT_CAP"},     {txtStandCap, "STAND_CAP"},
            {txtUnladenWt, "UL_WT"},      {txtLadenWt, "LD_WT"},        {txtHorsePower, "HP"},
            {txtNoCyl, "NO_CYL"},         {txtCubicCap, "CUBIC_CAP"},   {txtWheelbase, "WHEELBASE"},
            {txtHeight, "HEIGHT"},        {txtLength, "LENGTH"},        {txtWidth, "WIDTH"},
            {txtFloorArea, "FLOOR_AREA"}, {txtFrontAxleTyre, "FAXLE"},  {txtRearAxleTyre, "RAXLE"},
            {txtOtherAxleTyre, "OAXLE"},  {txtTandemAxleTyre, "TAXLE"}, {txtFrontWt, "FAX_WT"},
            {txtRearWt, "RAX_WT"},        {txtOtherWt, "OAX_WT"},       {txtTandemWt, "TAX_WT"}};
        for (const auto &[box, column] : columns) {
            const db::Field field = rs.field(QLatin1String(column));
            // A null or empty column keeps the opening text set above: without a STAND_CAP the box
            // shows "0", without an HP it stays empty.
            if (!field.isNull() && !field.toString().isEmpty())
                box->setText(field.toString());
        }
    }
    cmdAdd->setText(QStringLiteral("Update"));
    const int fuel = found ? rs.field(QStringLiteral("FUEL")).toInt() : 0;
    // The list holds captions with the code at their end, so the stored fuel is found by comparing
    // codes. If none matches, the list stays without a choice, and modelValuesReadable() asks for
    // a fuel before a save.
    for (int i = 0; i < cboFuel->count(); ++i)
        if (Main::lastCode(cboFuel->itemText(i)) == fuel) {
            cboFuel->setCurrentIndex(i);
            break;
        }
    if (found) {
        const QString body = rs.text(QStringLiteral("BODY_TP"));
        for (int i = 0; i < cboBodyType->count(); ++i)
            if (Main::frontCode(cboBodyType->itemText(i)) == body.trimmed()) {
                cboBodyType->setCurrentIndex(i);
                break;
            }
    }
    // Has to follow the last change to the boxes and lists. Taken earlier, the fuel and body type
    // set by the loops would look like edits, and sameAsLoaded() would let an untouched model be
    // saved.
    m_snapshot = snapshotValues();
    m_details.take();
    return true;
}

// Gives 23 values: 21 boxes plus the fuel code and the body type. The order itself has no meaning,
// but it must be the same for the loaded and the present values, which holds because both come
// from this method.
QStringList frmMakerModel::snapshotValues() const
{
    QStringList values;
    for (const QLineEdit *box :
         {txtHorsePower, txtLadenWt, txtNoCyl, txtSaleAmt, txtSeatCap, txtStandCap, txtUnladenWt})
        values << box->text();
    values << QString::number(fuelCode()) << bodyType();
    for (const QLineEdit *box :
         {txtWheelbase, txtCubicCap, txtLength, txtWidth, txtHeight, txtFrontAxleTyre, txtRearAxleTyre,
          txtOtherAxleTyre, txtTandemAxleTyre, txtFrontWt, txtOtherWt, txtTandemWt, txtRearWt, txtFloorArea})
        values << box->text();
    return values;
}

// Compares as text and ignores case: "r16" against "R16" is no change, while "5" against "5.0" is
// one. Before any model has been loaded m_snapshot is empty, so the sizes differ (23 against 0)
// and the answer is false.
bool frmMakerModel::sameAsLoaded() const
{
    const QStringList now = snapshotValues();
    if (now.size() != m_snapshot.size())
        return false;
    for (qsizetype i = 0; i < now.size(); ++i)
        if (now.at(i).compare(m_snapshot.at(i), Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

// Packs the screen for updateMaker() in both model modes. It checks nothing itself: numberOf()
// turns unreadable text into 0, so addClicked() has to run requiredValuesGiven() and
// modelValuesReadable() first.
ModelValues frmMakerModel::currentValues() const
{
    ModelValues v;
    v.intMaker = makerCode();
    // When modifying, the name is the one chosen in the list, and it cannot be changed here; a new
    // model takes the typed one.
    v.strModel = m_mode == Mode::Modify ? cboModels->currentText() : txtModel->text();
    v.intSeat = typedWholeOf(txtSeatCap);
    v.intStand = typedWholeOf(txtStandCap);
    v.dblLdWt = rt::val(txtLadenWt->text());
    v.dblUlWt = rt::val(txtUnladenWt->text());
    v.dblSaleAmt = rt::val(txtSaleAmt->text());
    v.intNoCyl = typedWholeOf(txtNoCyl);
    v.intFuel = fuelCode();
    v.strBodyTp = bodyType();
    v.dblHrsePower = numberOf(txtHorsePower);
    v.dblWheelBase = rt::val(txtWheelbase->text());
    v.dblCubicCap = rt::val(txtCubicCap->text());
    v.dblHeight = numberOf(txtHeight);
    v.dblWidht = numberOf(txtWidth);
    v.dblLength = numberOf(txtLength);
    v.dblFWt = numberOf(txtFrontWt);
    v.dblRwt = numberOf(txtRearWt);
    v.dblOwt = numberOf(txtOtherWt);
    v.dblTwt = numberOf(txtTandemWt);
    v.strFTyre = txtFrontAxleTyre->text();
    v.strRTyre = txtRearAxleTyre->text();
    v.strOTyre = txtOtherAxleTyre->text();
    v.strTTyre = txtTandemAxleTyre->text();
    // The floor area is carried in dblOldSaleAmt, so a change to that field's use affects the
    // floor area and not the sale amount.
    v.dblOldSaleAmt = numberOf(txtFloorArea);
    return v;
}

// The reset, the load and the mode question all go by this list. A new detail box has to be added
// here, and also to the columns in modelsValidate(), to snapshotValues() and to currentValues(),
// or its value would be left out of one of those steps.
QList<QLineEdit *> frmMakerModel::detailBoxes() const
{
    return {txtSaleAmt,       txtSeatCap,        txtStandCap,  txtUnladenWt,     txtLadenWt,
            txtHorsePower,    txtNoCyl,          txtCubicCap,  txtWheelbase,     txtHeight,
            txtLength,        txtWidth,          txtFloorArea, txtFrontAxleTyre, txtRearAxleTyre,
            txtOtherAxleTyre, txtTandemAxleTyre, txtFrontWt,   txtRearWt,        txtOtherWt,
            txtTandemWt};
}

bool frmMakerModel::modelValuesReadable()
{
    // A model belongs to a maker and runs on a fuel, and the values stored as
    // numbers must be numbers: none of them is ever stored as 0 in place of
    // what was typed or left out.
    const auto refuse = [](const QString &text, QWidget *control) {
        // Always returns false, so a check can show its message, move the focus and fail in one
        // statement.
        ui::information(text);
        control->setFocus();
        return false;
    };
    if (makerCode() == 0)
        return refuse(QStringLiteral("Choose the maker of the model."), cboMaker);
    if (cboFuel->currentIndex() < 0)
        return refuse(QStringLiteral("Choose the fuel of the model."), cboFuel);
    // An empty box fails in both forms. As a whole number "4" passes, but "4.5" and "-1" do not;
    // otherwise "4.5" and "0" pass and a negative value is refused.
    const auto isNumber = [](const QLineEdit *box, bool whole) {
        bool ok = false;
        const QString text = box->text().trimmed();
        if (whole) {
            text.toUInt(&ok);
            return ok;
        }
        const double value = text.toDouble(&ok);
        return ok && value >= 0;
    };
    const struct
    {
        QLineEdit *box;
        bool whole;
        const char *text;
    } numbers[] = {
        {txtNoCyl, true, "The number of cylinders should be a whole number."},
        {txtSaleAmt, false, "The sale amount should be a number."},
        {txtWheelbase, false, "The wheel base should be a number."},
        {txtCubicCap, false, "The cubic capacity should be a number."},
    };
    // Stops at the first box that fails, so the order of the table decides which message the user
    // sees.
    for (const auto &n : numbers)
        if (!isNumber(n.box, n.whole))
            return refuse(QLatin1String(n.text), n.box);
    return true;
}

// Only emptiness is tested here; whether the text is a number is left to modelValuesReadable().
// For a new maker the name alone is required, because the details are hidden and take no part in
// that save.
bool frmMakerModel::requiredValuesGiven()
{
    QList<QWidget *> missing;
    if (m_mode == Mode::NewMaker) {
        if (txtNewMaker->text().isEmpty())
            missing << txtNewMaker;
    } else {
        if (cboBodyType->currentText().isEmpty())
            missing << cboBodyType;
        for (QLineEdit *box :
             {txtHorsePower, txtLadenWt, txtUnladenWt, txtSeatCap, txtStandCap, txtFloorArea})
            if (box->text().isEmpty())
                missing << box;
    }
    if (missing.isEmpty())
        return true;
    // Each value missing is named, as its box is captioned; the first takes the focus.
    QStringList names;
    // All the gaps are named in one message, so the user need not press the button once for each
    // of them.
    for (const QWidget *box : std::as_const(missing))
        names << ui::captionOf(box);
    ui::information(QStringLiteral("Some of the required values are missing: ") +
                    names.join(QStringLiteral(", ")) + QLatin1Char('.'));
    missing.first()->setFocus();
    return false;
}

// The checks go from cheap to specific: a mode chosen and the shown key still valid, required
// values given, numbers readable, and for a modify something changed. Only then is m_master
// called, and only a success resets the screen.
void frmMakerModel::addClicked()
{
    if (m_mode == Mode::None || !actsOnShownKeys())
        return;
    if (!requiredValuesGiven())
        return;
    if (m_mode != Mode::NewMaker && !modelValuesReadable())
        return;
    QString status;
    QString success;
    if (m_mode == Mode::NewMaker) {
        status = m_master.addMaker(txtNewMaker->text());
        success = QStringLiteral("Added a new manufacturer.");
    } else if (m_mode == Mode::Modify) {
        // Without a difference from the loaded values nothing is written, and the user is told so.
        if (sameAsLoaded()) {
            ui::exclamation(QStringLiteral("No change in values."));
            return;
        }
        // The first flag separates the two uses of updateMaker(): true changes an existing model,
        // false adds a new one.
        status = m_master.updateMaker(currentValues(), true, false, {});
        success =
            QStringLiteral("Modified an existing model of ") + cboMaker->currentText() + QStringLiteral(".");
    } else {
        status = m_master.updateMaker(currentValues(), false, false, {});
        success = QStringLiteral("Added a new model in ") + cboMaker->currentText() + QStringLiteral(".");
    }
    // Any status other than "success" is shown as the error. The method returns before the reset,
    // so what was typed stays for another try.
    if (status != QLatin1String("success")) {
        ui::critical(QStringLiteral("Error (") + status + QStringLiteral(") occured. Try later."));
        return;
    }
    ui::information(success);
    if (m_mode == Mode::NewMaker) {
        // The chosen maker and model go with the other contents, so both keys are forgotten. The
        // list is then loaded again to offer the maker just added.
        Main::clearControls(this);
        keyCleared(m_makerKeys);
        keyCleared(m_modelKeys);
        optNewMaker->setFocus();
        fmDtls->hide();
        fmExists->hide();
        refreshMakers();
    } else {
        // The next model of the maker is typed or chosen at once: the mode
        // and the maker stay (its models listed with the one added), the
        // model and its details start afresh.
        clsRegistration reg;
        db::Recordset rs;
        // The models are loaded before emptyDetails(), which then clears the list's choice and its
        // key. In the other order the freshly filled list would be left with its first model
        // selected.
        Main::fillModel(makerCode(), rs, cboModels, reg);
        txtModel->clear();
        emptyDetails();
        (m_mode == Mode::NewModel ? static_cast<QWidget *>(txtModel) : cboModels)->setFocus();
    }
    m_details.take();
    // The state after a save becomes the new resting state, with the mode and maker that remain
    // chosen. Escape then asks only about what is typed from here on.
    m_typedAtRest = Main::getFormSnapshot(this);
}
