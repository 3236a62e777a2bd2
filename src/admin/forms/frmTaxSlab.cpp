// The tax slab editor: its controls, the fixed lists and the opening.
#include "admin/forms/frmTaxSlab.h"

#include "admin/SlabText.h"
#include "admin/TaxSlabAdmin.h"
#include "admin/forms/AdminLists.h"
#include "common/Main.h"
#include "common/forms/KeyFilters.h"
#include "common/forms/ScreenUtilities.h"
#include "common/globals.h"
#include "register/clsRegistration.h"
#include "register/forms/MasterLists.h"
#include "taxengine/ClsTaxSlab.h"

#include "platform/runtime/Numbers.h"
#include "platform/ui/ColumnFit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The range kind of a vehicle's sale amount: its bounds are rupees.
constexpr int kSaleAmountKind = 5;

// Qt makes the first item current when items enter an empty combo box. The choice is cleared
// again, so a caller that wants a default has to set it afterwards.
void addItems(QComboBox *combo, const QStringList &items)
{
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(-1);
}

// A list whose items carry their code after a run of blanks ("Vehicle Age",
// 100 blanks, ":9") would be as wide as that run: it is sized by a number of
// characters instead, so that the editor fits the monitor; the blanks still
// keep the code out of sight.
void sizeByCharacters(QComboBox *combo, int characters)
{
    // This policy makes the width follow the minimum contents length and not the longest item, so
    // the two calls work only together.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(characters);
}

// Works on the items present at the time of the call, so a list has to be filled first. Setting a
// tick emits itemChanged, which is why the fixed lists are ticked before their handlers are
// connected.
void makeCheckable(QListWidget *list, bool ticked)
{
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem *item = list->item(i);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
}

} // namespace

// Gives the control its object name along with its parent. The names are used for lookups, as with
// the tips of the range boxes, and the parent deletes the control.
template <typename T> T *frmTaxSlab::make(const char *name, QWidget *parent)
{
    auto *control = new T(parent);
    control->setObjectName(QLatin1String(name));
    return control;
}

// Builds the controls, fills the fixed lists, connects the handlers and only then loads a slab.
// Each step uses what the one before has made: the lists need their widgets, and the category
// chosen at the end needs both its items and its handler.
frmTaxSlab::frmTaxSlab(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmTaxSlab"));
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    Main::placeForm(this, true, false);

    blnSlabMade = false;
    // While this is false, the handlers that test it do not describe the slab, so a half-loaded
    // one is not put into words during opening.
    blnReady = false;
    blnShowAllClasses = true;
    // The run of 120 blanks sets the user and the date well apart from the screen's name in the
    // title bar.
    setWindowTitle(QStringLiteral("Tax Slab") + QString(120, QLatin1Char(' ')) + QStringLiteral("[User: ") +
                   gstrUserId + QStringLiteral(" logged in on Date: ") + Main::getServerDate() +
                   QStringLiteral(" Administrator]"));

    auto *layout = new QVBoxLayout(this);
    buildHeader();
    SSTab1 = make<QTabWidget>("SSTab1", this);
    // The page builders use SSTab1 as parent, so it has to exist by now. Their order is the order
    // of the tabs, and with it the meaning of the tab index set further down.
    buildCriteriaTab();
    buildRangeTab();
    buildAdditionalTab();
    buildVehicleTab();
    buildAgeTab();
    buildSlabFrame();
    // The builders return nothing, so the header and the slab frame are found again by object
    // name. A name changed in a builder has to be changed here as well.
    layout->addWidget(findChild<QWidget *>(QStringLiteral("fraHeader")));
    layout->addWidget(SSTab1, 1);
    layout->addWidget(findChild<QWidget *>(QStringLiteral("fraSlab")));

    for (QComboBox *padded : {CboOther, CboTaxOn, CboUnitTax, CboAddUnit})
        sizeByCharacters(padded, 24);
    // Filled before the handlers are connected, so that ticking items and setting defaults does
    // not set off a handler for each one.
    fillFixedLists();
    connectHandlers();
    connectAgeTab();

    // The category's lowest slab (or a new one), the vehicle tab in front.
    CboVhCategory->setCurrentIndex(0);
    fillVehicleClasses();
    loadSlabCodes();
    loadSlab();
    // Index 3 is the vehicle page: criteria, range and additional slabs take 0 to 2.
    SSTab1->setCurrentIndex(3);
    tabLock();
    tabSwitched();
    // From here on a choice made by the user refreshes the description of the slab.
    blnReady = true;
}

// Defined here, where the headers of both held classes are included, because the pointers need the
// full types to delete their objects.
frmTaxSlab::~frmTaxSlab() = default;

// The object is made at the first call and then kept, so the pointer is null until somebody comes
// this way. Code in this class should ask here instead of using objTaxSlab directly.
ClsTaxSlab &frmTaxSlab::taxSlab()
{
    if (!objTaxSlab)
        objTaxSlab = std::make_unique<ClsTaxSlab>();
    return *objTaxSlab;
}

// Made on first use like the tax slab object, and then shared by the calls that fill the owner,
// fuel and service lists.
clsRegistration &frmTaxSlab::registration()
{
    if (!objRegistration)
        objRegistration = std::make_unique<clsRegistration>();
    return *objRegistration;
}

QString frmTaxSlab::UnitValue(int intAtPosition, int intPurpose)
{
    return slab::UnitValue(intAtPosition, intPurpose);
}

int frmTaxSlab::Add_Range(int intMainListindex, qint64 longFrom, qint64 longTo)
{
    return slab::Add_Range(intMainListindex, longFrom, longTo);
}

void frmTaxSlab::buildHeader()
{
    auto *frame = new QWidget(this);
    // The constructor looks this frame up by its name to place it above the tabs.
    frame->setObjectName(QStringLiteral("fraHeader"));
    auto *row = new QHBoxLayout(frame);
    CboVhCategory = make<QComboBox>("CboVhCategory", frame);
    CboTaxType = make<QComboBox>("CboTaxType", frame);
    CboSlabNo = make<QComboBox>("CboSlabNo", frame);
    // Hidden, but still in use: it holds the current slab number, and a change of its choice
    // rewrites lblSlab, which is what the user sees.
    CboSlabNo->setVisible(false);
    lblSlab = make<QLabel>("lblSlab", frame);
    lblSlab->setText(QStringLiteral("New Slab"));
    row->addWidget(new QLabel(QStringLiteral("Category:"), frame));
    row->addWidget(CboVhCategory, 1);
    row->addWidget(new QLabel(QStringLiteral("Tax Type:"), frame));
    row->addWidget(CboTaxType, 1);
    row->addWidget(CboSlabNo);
    row->addWidget(lblSlab);
}

void frmTaxSlab::buildCriteriaTab()
{
    auto *page = new QWidget(SSTab1);
    page->setObjectName(QStringLiteral("Frame1(0)"));
    // Frame1 and the tabs are filled in step, so one index means the same page in both.
    Frame1.append(page);
    auto *grid = new QGridLayout(page);
    // Each row holds the address of a member pointer, because the members point to nothing yet and
    // the loop below has to assign them.
    const std::pair<QListWidget **, std::pair<const char *, const char *>> lists[] = {
        {&ListOwner, {"ListOwner", "Ownership:"}},
        {&ListBody, {"ListBody", "Purchased as:"}},
        {&ListPermitType, {"ListPermitType", "Permit Type:"}},
        {&ListArea, {"ListArea", "Permit Area:"}},
        {&ListFuel, {"ListFuel", "Fuel:"}},
        {&ListOwCatg, {"ListOwCatg", "Owner Category:"}},
        {&ListRouteType, {"ListRouteType", "Route Type:"}},
        {&ListServiceType, {"ListServiceType", "Service Type:"}},
    };
    int index = 0;
    for (const auto &[member, names] : lists) {
        *member = make<QListWidget>(names.first, page);
        ui::fitWidthToItems(*member);
        // Four lists go side by side, each label one row above its list. Index 5, the owner
        // category, gets its label in row 2 and its list in row 3, both in column 1.
        grid->addWidget(new QLabel(QLatin1String(names.second), page), (index / 4) * 2, index % 4);
        grid->addWidget(*member, (index / 4) * 2 + 1, index % 4);
        ++index;
    }
    SSTab1->addTab(page, QStringLiteral("Slab &Criteria"));
}

// Lays out two halves side by side, each in a grid of its own, so the row counters row and r run
// independently of each other.
void frmTaxSlab::buildRangeTab()
{
    auto *page = new QWidget(SSTab1);
    page->setObjectName(QStringLiteral("Frame1(1)"));
    Frame1.append(page);
    auto *halves = new QHBoxLayout(page);

    // Left half: the range criteria under their column heads, the seats to be
    // deducted after the seating capacity.
    auto *ranges = new QGridLayout;
    halves->addLayout(ranges, 1);
    for (const auto &[column, head] : {std::pair{1, "Select"}, std::pair{2, "From"}, std::pair{3, "To"}}) {
        auto *label = new QLabel(QLatin1String(head), page);
        label->setAlignment(Qt::AlignCenter);
        ranges->addWidget(label, 0, column);
    }
    // Where a value of 1 (or all nines) has been typed for "no limit", the
    // boxes remind the administrator of it.
    static const std::pair<const char *, const char *> kTips[] = {
        {"txtLowCC", "Enter 1 when no limit is given"},
        {"txtLowHP", "Enter 1 when no limit is given"},
        {"txtLowWt", "Enter 1 when no limit is given. "},
        {"txtLowLdnWt", "Enter 1 when no limit is given. "},
        {"txtUpCC", "Enter 99999 when no limit is given"},
        {"txtUpHP", "Enter 99999 when no limit is given"},
        {"txtUpWt", "enter 999999 when no limit is given"},
        {"txtUpLdnWt", "enter 999999 when no limit is given"},
    };
    int row = 1;
    // The rows come from slab::rangeCriteria, so a criterion added there gets its choice, its two
    // boxes and its caption here without further code.
    for (const slab::RangeCriterion &criterion : slab::rangeCriteria()) {
        auto *choice = make<QComboBox>(criterion.choice, page);
        auto *low = make<QLineEdit>(criterion.low, page);
        auto *up = make<QLineEdit>(criterion.up, page);
        for (QLineEdit *box : {low, up}) {
            box->setMaxLength(criterion.length);
            box->setAlignment(Qt::AlignCenter);
            // Tips are matched by object name, and a box whose name is not in the table simply
            // gets none.
            for (const auto &[name, tip] : kTips)
                if (box->objectName() == QLatin1String(name))
                    box->setToolTip(QLatin1String(tip));
        }
        // The three lists grow together, one entry for each criterion. connectHandlers relies on
        // index i meaning the same criterion in all of them and in slab::rangeCriteria.
        rangeChoices.append(choice);
        lowBoxes.append(low);
        upBoxes.append(up);
        auto *caption = new QLabel(QLatin1String(criterion.caption), page);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ranges->addWidget(caption, row, 0);
        ranges->addWidget(choice, row, 1);
        ranges->addWidget(low, row, 2);
        ranges->addWidget(up, row, 3);
        // The criterion of kind 0 takes a second grid row, so row runs ahead of the number of
        // criteria. The extra box stays out of the three lists and leaves their indexes alone.
        if (criterion.kind == 0) {
            ++row;
            txtSeatDeduct = make<QLineEdit>("txtSeatDeduct", page);
            // One character allows at most 9 seats to be deducted.
            txtSeatDeduct->setMaxLength(1);
            auto *seats = new QLabel(QStringLiteral("Seats to be deducted:"), page);
            seats->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            ranges->addWidget(seats, row, 0);
            ranges->addWidget(txtSeatDeduct, row, 1);
            ranges->addWidget(new QLabel(QStringLiteral("(eg Driver, Conductor or both)"), page), row, 2, 1,
                              2);
        }
        ++row;
    }
    // After the loop, row is the first unused one. Giving it the stretch keeps the criteria
    // together at the top.
    ranges->setRowStretch(row, 1);

    // Right half: purpose, other criterion, tax mode, the rate and what goes
    // with its kind, the rebate, the limits and the surcharges.
    auto *rates = new QGridLayout;
    halves->addLayout(rates, 1);
    int r = 0;
    // Puts the label into the current row without moving on. The row advances only with the r++ of
    // the last control placed in it, so the caption has to be set before that control.
    const auto caption = [&](QLabel *label, const QString &text) {
        label->setText(text);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rates->addWidget(label, r, 0);
    };
    CboPvtComm = make<QComboBox>("CboPvtComm", page);
    caption(new QLabel(page), QStringLiteral("Purpose:"));
    rates->addWidget(CboPvtComm, r++, 1, 1, 2);
    lblOther = make<QLabel>("lblOther", page);
    CboOther = make<QComboBox>("CboOther", page);
    caption(lblOther, QStringLiteral("Other Criteria:"));
    rates->addWidget(CboOther, r++, 1, 1, 4);
    cboTaxMode = make<QComboBox>("cboTaxMode", page);
    caption(new QLabel(page), QStringLiteral("Tax Mode:"));
    rates->addWidget(cboTaxMode, r++, 1, 1, 2);
    CboTax = make<QComboBox>("CboTax", page);
    caption(new QLabel(page), QStringLiteral("Tax Rate:"));
    rates->addWidget(CboTax, r++, 1, 1, 3);
    txtTaxRate = make<QLineEdit>("txtTaxRate", page);
    txtTaxRate->setMaxLength(10);
    LblTax = make<QLabel>("LblTax", page);
    LblTax->setText(QStringLiteral("% Upto"));
    txtTaxUpto = make<QLineEdit>("txtTaxUpto", page);
    txtTaxUpto->setMaxLength(7);
    LblTax1 = make<QLabel>("LblTax1", page);
    LblTax1->setText(QStringLiteral("Rs."));
    // Four controls share this row, and only the last of them advances r. What the rate means, and
    // whether it counts as money, depends on the kind chosen in CboTax just above.
    rates->addWidget(txtTaxRate, r, 1);
    rates->addWidget(LblTax, r, 2);
    rates->addWidget(txtTaxUpto, r, 3);
    rates->addWidget(LblTax1, r++, 4);
    lblUnitTax = make<QLabel>("lblUnitTax", page);
    caption(lblUnitTax, QStringLiteral("No of Unit:"));
    txtUnitNo = make<QLineEdit>("txtUnitNo", page);
    txtUnitNo->setMaxLength(5);
    lblUnitTax1 = make<QLabel>("lblUnitTax1", page);
    lblUnitTax1->setText(QStringLiteral("on:"));
    lblUnitTax1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    CboUnitTax = make<QComboBox>("CboUnitTax", page);
    rates->addWidget(txtUnitNo, r, 1);
    rates->addWidget(lblUnitTax1, r, 2);
    rates->addWidget(CboUnitTax, r++, 3, 1, 2);
    txtRebate = make<QLineEdit>("txtRebate", page);
    txtRebate->setMaxLength(7);
    caption(new QLabel(page), QStringLiteral("Rebate:"));
    rates->addWidget(txtRebate, r, 1);
    rates->addWidget(new QLabel(QStringLiteral("% of Tax Calculated"), page), r++, 2, 1, 3);
    // The minimum and the maximum need the same label, box and note. The pointers are taken by
    // reference, so the lambda fills the class members themselves.
    const auto limit = [&](QLabel *&label, const char *labelName, const QString &text, QLineEdit *&box,
                           const char *boxName, QLabel *&note, const char *noteName,
                           const QString &noteText) {
        label = make<QLabel>(labelName, page);
        caption(label, text);
        box = make<QLineEdit>(boxName, page);
        box->setMaxLength(7);
        note = make<QLabel>(noteName, page);
        note->setText(noteText);
        rates->addWidget(box, r, 1);
        rates->addWidget(note, r++, 2, 1, 3);
    };
    limit(Label12, "Label12", QStringLiteral("Minimum Tax:"), txtMinTax, "txtMinTax", Label35, "Label35",
          QStringLiteral("Rs. (0 for no mimimum limit)"));
    limit(Label16, "Label16", QStringLiteral("Maximum Tax:"), txtMaxTax, "txtMaxTax", Label34, "Label34",
          QStringLiteral("Rs. (0 for no maximum limit)"));
    txtSurcharge1 = make<QLineEdit>("txtSurcharge1", page);
    txtSurcharge1->setMaxLength(7);
    CboAddOnTax1 = make<QComboBox>("CboAddOnTax1", page);
    caption(new QLabel(page), QStringLiteral("Surcharge-1:"));
    rates->addWidget(txtSurcharge1, r, 1);
    rates->addWidget(CboAddOnTax1, r++, 2, 1, 3);
    txtSurcharge2 = make<QLineEdit>("txtSurcharge2", page);
    txtSurcharge2->setMaxLength(7);
    CboAddOnTax2 = make<QComboBox>("CboAddOnTax2", page);
    caption(new QLabel(page), QStringLiteral("Surcharge-2:"));
    rates->addWidget(txtSurcharge2, r, 1);
    rates->addWidget(CboAddOnTax2, r++, 2, 1, 3);
    rates->setRowStretch(r, 1);
    rates->setColumnStretch(4, 1);

    // The amount in words, just under the money box that has the focus, in
    // the tooltip colours; placed by hand over whatever lies below.
    StrRs = make<QLabel>("StrRs", page);
    // A label paints no background of its own by default, and the controls it covers would show
    // through the words.
    StrRs->setAutoFillBackground(true);
    StrRs->setBackgroundRole(QPalette::ToolTipBase);
    StrRs->setForegroundRole(QPalette::ToolTipText);
    StrRs->setFrameShape(QFrame::Box);
    StrRs->setVisible(false);
    // The tab's labels and the amount in words: bold 8.25-point Arial, the
    // words in black on the tool tip colour.
    QFont labelFont(QStringLiteral("Arial"));
    labelFont.setPointSizeF(8.25);
    labelFont.setBold(true);
    // Runs once all labels of the page exist, StrRs included. One created after this loop would
    // keep the default font. Only direct children are taken, so labels inside other controls are
    // left alone.
    for (QLabel *label : page->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        label->setFont(labelFont);
    QPalette tip = StrRs->palette();
    tip.setColor(QPalette::ToolTipText, Qt::black);
    StrRs->setPalette(tip);
    SSTab1->addTab(page, QStringLiteral("Slab &Range"));
}

void frmTaxSlab::buildAdditionalTab()
{
    auto *page = new QWidget(SSTab1);
    page->setObjectName(QStringLiteral("Frame1(2)"));
    Frame1.append(page);
    auto *grid = new QGridLayout(page);
    int r = 0;
    // Places one row of caption, control and, where given, a note or second control, and then
    // moves on. The rows therefore appear in the order of the calls, and the buttons go below the
    // last one.
    auto place = [&](const QString &caption, QWidget *control, QWidget *extra = nullptr) {
        grid->addWidget(new QLabel(caption, page), r, 0);
        grid->addWidget(control, r, 1);
        if (extra)
            grid->addWidget(extra, r, 2);
        ++r;
    };
    CboAddNo = make<QComboBox>("CboAddNo", page);
    place(QStringLiteral("Serial No:"), CboAddNo);
    CboTaxOn = make<QComboBox>("CboTaxOn", page);
    place(QStringLiteral("Tax On:"), CboTaxOn);
    CboTaxRange = make<QComboBox>("CboTaxRange", page);
    place(QStringLiteral("Select:"), CboTaxRange);
    txtAddFrom = make<QLineEdit>("txtAddFrom", page);
    txtAddTo = make<QLineEdit>("txtAddTo", page);
    txtAddFrom->setMaxLength(7);
    txtAddTo->setMaxLength(7);
    place(QStringLiteral("Limit From:"), txtAddFrom, txtAddTo);
    txtNoUnit = make<QLineEdit>("txtNoUnit", page);
    txtNoUnit->setMaxLength(5);
    LblUnit = make<QLabel>("LblUnit", page);
    place(QStringLiteral("No of Unit:"), txtNoUnit, LblUnit);
    CboRate = make<QComboBox>("CboRate", page);
    place(QStringLiteral("Tax Rate:"), CboRate);
    txtRate = make<QLineEdit>("txtRate", page);
    txtRate->setMaxLength(10);
    LblRate = make<QLabel>("LblRate", page);
    // The caption is empty because this row continues the one above: the box holds the figure for
    // the kind of rate chosen there.
    place(QString(), txtRate, LblRate);
    txtAddUnit = make<QLineEdit>("txtAddUnit", page);
    txtAddUnit->setMaxLength(5);
    CboAddUnit = make<QComboBox>("CboAddUnit", page);
    place(QStringLiteral("No of Unit:"), txtAddUnit, CboAddUnit);
    txtAddMinTax = make<QLineEdit>("txtAddMinTax", page);
    txtAddMinTax->setMaxLength(7);
    place(QStringLiteral("Minimum Tax:"), txtAddMinTax,
          new QLabel(QStringLiteral("Rs. (Enter 0, if there is no Minimum)"), page));
    txtAddMaxTax = make<QLineEdit>("txtAddMaxTax", page);
    txtAddMaxTax->setMaxLength(7);
    place(QStringLiteral("Maximum Tax:"), txtAddMaxTax,
          new QLabel(QStringLiteral("Rs. (Enter 0, if there is no Maximum)"), page));
    auto *buttons = new QHBoxLayout;
    PrvAddCmd = make<QPushButton>("PrvAddCmd", page);
    PrvAddCmd->setText(QStringLiteral("Previo&us Additional"));
    NextAddCmd = make<QPushButton>("NextAddCmd", page);
    NextAddCmd->setText(QStringLiteral("Ne&xt Additional"));
    NewAddCmd = make<QPushButton>("NewAddCmd", page);
    NewAddCmd->setText(QStringLiteral("A&dd New Additional"));
    DelAddCmd = make<QPushButton>("DelAddCmd", page);
    DelAddCmd->setText(QStringLiteral("De&lete Additional"));
    AddCmdOk = make<QPushButton>("AddCmdOk", page);
    AddCmdOk->setText(QStringLiteral("Save Additi&onal"));
    for (QPushButton *button : {PrvAddCmd, NextAddCmd, NewAddCmd, DelAddCmd, AddCmdOk})
        buttons->addWidget(button);
    grid->addLayout(buttons, r, 0, 1, 3);
    // The starting values leave the slab unrestricted. The limits run from 0 to 9999999, the
    // largest whole number that fits the 7 characters of the box, one unit is counted, and 0 means
    // no minimum or maximum.
    txtAddFrom->setText(QStringLiteral("0"));
    txtAddTo->setText(QStringLiteral("9999999"));
    txtNoUnit->setText(QStringLiteral("1"));
    txtRate->setText(QStringLiteral("0"));
    txtAddUnit->setText(QStringLiteral("1"));
    txtAddMinTax->setText(QStringLiteral("0"));
    txtAddMaxTax->setText(QStringLiteral("0"));
    SSTab1->addTab(page, QStringLiteral("&Additional/Unit Tax Slab"));
}

void frmTaxSlab::buildVehicleTab()
{
    auto *page = new QWidget(SSTab1);
    page->setObjectName(QStringLiteral("Frame1(3)"));
    Frame1.append(page);
    auto *grid = new QGridLayout(page);
    grid->addWidget(new QLabel(QStringLiteral("Select The Vehicle/s For This Tax Slab:"), page), 0, 0, 1, 3);
    ListVchClass = make<QListWidget>("ListVchClass", page);
    ui::fitWidthToItems(ListVchClass);
    // The list covers rows 1 to 6 and columns 0 to 2. That leaves row 7 for its buttons and
    // columns 3 and 4 for the fields beside it.
    grid->addWidget(ListVchClass, 1, 0, 6, 3);
    CmdAll = make<QPushButton>("CmdAll", page);
    CmdAll->setText(QStringLiteral("Selec&t All"));
    CmdReset = make<QPushButton>("CmdReset", page);
    CmdReset->setText(QStringLiteral("Rese&t All"));
    CmdShowVch = make<QPushButton>("CmdShowVch", page);
    CmdShowVch->setText(QStringLiteral("Sho&w Selected"));
    grid->addWidget(CmdAll, 7, 0);
    grid->addWidget(CmdReset, 7, 1);
    grid->addWidget(CmdShowVch, 7, 2);
    grid->addWidget(new QLabel(QStringLiteral("Date should be in the Format of dd-mmm-yyyy"), page), 0, 3, 1,
                    2);
    txtEffFrom = make<QLineEdit>("txtEffFrom", page);
    txtEffUpTo = make<QLineEdit>("txtEffUpTo", page);
    for (QLineEdit *box : {txtEffFrom, txtEffUpTo}) {
        // The format dd-mmm-yyyy is exactly this long: 2, 3 and 4 characters and two hyphens make
        // 11.
        box->setMaxLength(11);
        box->setAlignment(Qt::AlignCenter);
    }
    Main::addCaptioned(grid, QStringLiteral("Slab Effective From:"), txtEffFrom, 1, 3);
    Main::addCaptioned(grid, QStringLiteral("Slab Effective UpTo:"), txtEffUpTo, 2, 3);
    cboVchType = make<QComboBox>("cboVchType", page);
    grid->addWidget(new QLabel(QStringLiteral("Vehicle Type:"), page), 3, 3);
    grid->addWidget(cboVchType, 3, 4);
    txtItemNo = make<QLineEdit>("txtItemNo", page);
    txtItemNo->setMaxLength(50);
    Main::addCaptioned(grid, QStringLiteral("Item No in Office Order or Remarks"), txtItemNo, 4, 3);
    SSTab1->addTab(page, QStringLiteral("&Vehicle's On This Slab"));
}

void frmTaxSlab::buildSlabFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("Tax Slab"), this);
    // The constructor finds this frame by its name and puts it below the tabs.
    frame->setObjectName(QStringLiteral("fraSlab"));
    auto *box = new QVBoxLayout(frame);
    txtSlab = make<QPlainTextEdit>("txtSlab", frame);
    txtSlab->setReadOnly(true);
    txtSlab->setMaximumHeight(110);
    box->addWidget(txtSlab);
    auto *buttons = new QHBoxLayout;
    PrvCmd = make<QPushButton>("PrvCmd", frame);
    PrvCmd->setText(QStringLiteral("&Previous Slab"));
    NextCmd = make<QPushButton>("NextCmd", frame);
    NextCmd->setText(QStringLiteral("&Next Slab"));
    NewCmd = make<QPushButton>("NewCmd", frame);
    NewCmd->setText(QStringLiteral("Add Ne&w Slab"));
    DelCmd = make<QPushButton>("DelCmd", frame);
    DelCmd->setText(QStringLiteral("&Delete Slab"));
    DelCmd->setEnabled(false);
    SaveCmd = make<QPushButton>("SaveCmd", frame);
    SaveCmd->setText(QStringLiteral("&Save Slab"));
    auto *exit = make<QPushButton>("cmdExit", frame);
    exit->setText(QStringLiteral("E&xit"));
    // Leaving must be possible from an unfinished slab. The check of the vehicle list, for
    // example, refuses as long as no class is selected.
    ui::setCausesValidation(exit, false);
    setCancelButton(exit);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    for (QPushButton *button : {PrvCmd, NextCmd, NewCmd, DelCmd, SaveCmd, exit})
        buttons->addWidget(button);
    box->addLayout(buttons);
}

// Fills the lists that do not change with the vehicle category. The items hold text and code in
// one string, with a colon between them, so a change to an item's wording must keep its code and
// colon in place.
void frmTaxSlab::fillFixedLists()
{
    db::Recordset rs;
    // Permit areas and owner categories, every item ticked.
    ListArea->clear();
    // A recordset that did not open ends the loop at once and leaves the list empty. The code is
    // trimmed so that no stored blanks follow it into the item.
    for (db::Recordset domains = taxSlab().GetDomain(); domains.isOpen() && !domains.eof();
         domains.moveNext())
        ListArea->addItem(domains.text(QStringLiteral("DOMAIN")) + QLatin1Char(':') +
                          domains.text(QStringLiteral("CODE")).trimmed());
    makeCheckable(ListArea, true);
    ListRouteType->clear();
    // The code is worked out before the item is added, when the list is still one shorter. A Class
    // therefore gets 1, B Class 2 and C Class 3.
    for (const char *name : {"A Class", "B Class", "C Class"})
        ListRouteType->addItem(QLatin1String(name) + kBlanks100 + QLatin1Char(':') +
                               QString::number(ListRouteType->count() + 1));
    makeCheckable(ListRouteType, false);
    ListOwCatg->clear();
    for (db::Recordset categories = taxSlab().getOwnerCatgegories(); categories.isOpen() && !categories.eof();
         categories.moveNext())
        ListOwCatg->addItem(categories.text(QStringLiteral("CDESC")) + QLatin1Char(':') +
                            categories.text(QStringLiteral("CCODE")).trimmed());
    makeCheckable(ListOwCatg, true);

    addItems(CboPvtComm, {QStringLiteral("PV:Private"), QStringLiteral("CM:Commercial")});
    // addItems leaves nothing chosen, so the default has to be set after it, as with the other
    // lists below that open on their first item.
    CboPvtComm->setCurrentIndex(0);
    addItems(cboVchType,
             {QStringLiteral("Any Type"), QStringLiteral("N:First Time Registration in ") + gstrStateCd,
              QStringLiteral("O:Registered Vehicle in ") + gstrStateCd});
    cboVchType->setCurrentIndex(0);
    for (QComboBox *combo : {CboAddOnTax1, CboAddOnTax2}) {
        addItems(combo, {QStringLiteral("%   of Tax Calculated"), QStringLiteral("Rs. Flat")});
        combo->setCurrentIndex(0);
    }
    // Here the code stands in front of the colon, while areas, owner categories and range kinds
    // carry it behind.
    addItems(CboTaxType, {QStringLiteral("58:Road Tax"), QStringLiteral("59:Additional Tax"),
                          QStringLiteral("97:Special Tax"), QStringLiteral("98:Dealer Tax"),
                          QStringLiteral("83:Special Fee")});
    CboTaxType->setCurrentIndex(0);
    // No default is set here: the constructor chooses the first category once the handlers are
    // connected, so that the change reaches categoryChosen.
    addItems(CboVhCategory,
             {QStringLiteral(" 2: Non-Transport Vehicles"), QStringLiteral(" 1: Transport Vehicles")});
    addItems(cboTaxMode, {QStringLiteral("Life Time"), QStringLiteral("One Time"), QStringLiteral("Yearly"),
                          QStringLiteral("Quarterly"), QStringLiteral("Monthly")});
    Main::fillOwnerType(rs, ListOwner, registration());
    makeCheckable(ListOwner, false);
    Main::fillFuel(rs, ListFuel, registration());
    makeCheckable(ListFuel, false);
    Main::fillServiceType(rs, ListServiceType, registration());
    makeCheckable(ListServiceType, false);
    for (QComboBox *choice : rangeChoices)
        addItems(choice, {QStringLiteral("All"), QStringLiteral("Range")});
    // The positions count, not only the words: connectHandlers takes index 2, the flat rate, as
    // the one kind whose figure is an amount of money.
    addItems(CboTax, {QStringLiteral("% of Sale Amount"), QStringLiteral("% of Fix Sale Amount (UpTo)"),
                      QStringLiteral("Flat Rate"), QStringLiteral("Unit Rate")});
    LblTax->setText(QStringLiteral("%"));
    ListBody->clear();
    ListBody->addItems({QStringLiteral("B : Complete Body"), QStringLiteral("C : Only Chassis")});
    makeCheckable(ListBody, true);
    addItems(CboTaxRange, {QStringLiteral("All"), QStringLiteral("Range")});
    addItems(CboRate, {QStringLiteral("% of Sale Amount of Vehicle"),
                       QStringLiteral("% of Sale Amount of Trailer"), QStringLiteral("Flat Rate"),
                       QStringLiteral("Unit Rate"), QStringLiteral("Rebate on Calculated Tax")});
    LblRate->setText(QStringLiteral("% (Enter 0 For Delete)"));
    CboTaxOn->clear();
    CboUnitTax->clear();
    CboAddUnit->clear();
    // CboTaxOn offers all kinds, while those with a negative code are left out of the two unit
    // lists. The forms of the code differ as well: code 5 ends as ":5" in CboUnitTax but as ":05"
    // in CboAddUnit, so a search for an item has to use the form of its own list.
    for (const slab::RangeKind &kind : slab::rangeKinds()) {
        const QString item = kind.caption + kBlanks100 + QLatin1Char(':');
        CboTaxOn->addItem(item + QString::number(kind.code));
        if (kind.code >= 0) {
            CboUnitTax->addItem(item + QString::number(kind.code));
            CboAddUnit->addItem(item + QStringLiteral("%1").arg(kind.code, 2, 10, QLatin1Char('0')));
        }
    }
    // Adding to an empty list made its first item current, so the choice is cleared once all three
    // are filled.
    CboTaxOn->setCurrentIndex(-1);
    CboUnitTax->setCurrentIndex(-1);
    CboAddUnit->setCurrentIndex(-1);
}

// Joins the controls to their handlers. It needs the controls built and the three range lists
// complete, because handlers and key filters are set by index, and it is called once, since a
// second call would connect each signal twice.
void frmTaxSlab::connectHandlers()
{
    using Combo = QComboBox;
    setKeyBox(CboVhCategory);
    on(CboVhCategory, &Combo::currentIndexChanged, [this] { categoryChosen(); });
    on(CboSlabNo, &Combo::currentIndexChanged,
       [this] { lblSlab->setText(QStringLiteral("Slab:") + CboSlabNo->currentText()); });
    // The index is captured by value, so each handler keeps the number of its own criterion.
    for (int i = 0; i < rangeChoices.size(); ++i)
        on(rangeChoices[i], &Combo::currentIndexChanged, [this, i] { rangeChoiceChosen(i); });
    on(CboTax, &Combo::currentIndexChanged, [this] { rateKindChosen(); });
    for (Combo *combo :
         {CboOther, CboTaxType, cboTaxMode, CboPvtComm, CboUnitTax, CboAddOnTax1, CboAddOnTax2})
        on(combo, &Combo::currentIndexChanged, [this] {
            // Choices set by code while the screen is opening arrive here too, and are passed over
            // until a slab has been loaded completely.
            if (blnReady)
                describeSlab();
        });
    // itemChanged reports ticks set by mouse, key or code alike. The list is passed along so that
    // one method can serve all eight.
    for (QListWidget *list : {ListOwner, ListOwCatg, ListPermitType, ListRouteType, ListArea, ListFuel,
                              ListServiceType, ListBody})
        connect(list, &QListWidget::itemChanged, this, [this, list] { listClicked(list); });
    connect(ListVchClass, &QListWidget::itemChanged, this, [this] { vehicleClassClicked(); });
    for (QListWidget *list : {ListOwner, ListOwCatg, ListPermitType, ListRouteType, ListArea, ListFuel,
                              ListServiceType, ListBody, ListVchClass})
        admin::highlightWhileFocused(list);
    onClick(CmdAll, [this] { selectAllClasses(true); });
    onClick(CmdReset, [this] { selectAllClasses(false); });
    onClick(CmdShowVch, [this] { showClassesToggled(); });
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] {
        tabSwitched();
        tabLock();
    });

    on(CboTaxOn, &Combo::currentIndexChanged, [this] { taxOnChosen(); });
    on(CboTaxRange, &Combo::currentIndexChanged, [this] { addRangeChosen(); });
    on(CboRate, &Combo::currentIndexChanged, [this] { addRateKindChosen(); });
    // Another additional slab replaces the values typed for the one shown
    // only once the user agrees (by its list or its buttons alike).
    m_addSlabValues = ui::ShownValues{CboTaxOn, CboTaxRange, txtAddFrom, txtAddTo,     txtNoUnit,   CboRate,
                                      txtRate,  txtAddUnit,  CboAddUnit, txtAddMinTax, txtAddMaxTax};
    setKeyBox(CboAddNo);
    on(CboAddNo, &Combo::currentIndexChanged, [this] {
        if (!m_addSlabValues.mayChooseAnother(CboAddNo, m_shownAddSlab, [this](int i) {
                return QStringLiteral("additional slab ") + CboAddNo->itemText(i);
            })) {
            // After a refusal the values shown stay as typed, and only the buttons are brought
            // into line with the list.
            setAddSlabButtons();
            return;
        }
        showAddSlab();
        setAddSlabButtons();
        // Taken after showAddSlab has filled the boxes, so that loaded values count as shown and
        // only later typing leads to a question.
        m_addSlabValues.take();
    });

    onClick(SaveCmd, [this] { saveSlabClicked(); });
    onClick(DelCmd, [this] { deleteSlabClicked(); });
    onClick(NewCmd, [this] { newSlabClicked(); });
    onClick(NextCmd, [this] { moveSlab(1); });
    onClick(PrvCmd, [this] { moveSlab(-1); });
    onClick(AddCmdOk, [this] { saveAddSlabClicked(); });
    onClick(DelAddCmd, [this] { deleteAddSlabClicked(); });
    onClick(NewAddCmd, [this] {
        // The last entry of the list stands for a new additional slab. Choosing it goes through
        // the same handler as any other entry, question about typed values included.
        CboAddNo->setCurrentIndex(CboAddNo->count() - 1);
        CboAddNo->setFocus();
    });
    onClick(NextAddCmd, [this] {
        // The change signal runs its handlers within setCurrentIndex, so those that test blnReady
        // stay quiet for the whole move. On the last entry nothing moves and the button only sets
        // the focus.
        blnReady = false;
        if (CboAddNo->currentIndex() < CboAddNo->count() - 1)
            CboAddNo->setCurrentIndex(CboAddNo->currentIndex() + 1);
        blnReady = true;
        CboAddNo->setFocus();
    });
    onClick(PrvAddCmd, [this] {
        blnReady = false;
        // At index 0 the choice stays where it is, so stepping back cannot end with no entry
        // chosen.
        if (CboAddNo->currentIndex() > 0)
            CboAddNo->setCurrentIndex(CboAddNo->currentIndex() - 1);
        blnReady = true;
        CboAddNo->setFocus();
    });

    // Key filters and the field checks of the range tab.
    for (int i = 0; i < lowBoxes.size(); ++i) {
        // The kind is looked up through position i and decides whether both bounds take a decimal
        // point. It goes by kind, so moving a criterion to another row does not change its filter.
        const bool decimal = QList<int>{3, 4, 9, 10}.contains(slab::rangeCriteria().at(i).kind);
        for (QLineEdit *box : {lowBoxes[i], upBoxes[i]}) {
            setKeyFilter(box, [decimal](int &key) { Main::keyNumeric(key, decimal); });
            // Among the range bounds, only those of the sale amount are rupees and get the marking
            // of a money box.
            if (slab::rangeCriteria().at(i).kind == kSaleAmountKind)
                Main::markMoneyBox(box);
        }
        setValidateHandler(lowBoxes[i], [this, i] { return checkLowBox(i); });
        setValidateHandler(upBoxes[i], [this, i] { return checkUpBox(i); });
    }
    // These figures may have a fraction. The boxes of the next loop are limited to whole numbers.
    for (QLineEdit *box :
         {txtTaxRate, txtRebate, txtSurcharge1, txtSurcharge2, txtAddFrom, txtAddTo, txtRate})
        setKeyFilter(box, [](int &key) { Main::keyNumeric(key, true); });
    for (QLineEdit *box : {txtTaxUpto, txtMinTax, txtMaxTax, txtUnitNo, txtSeatDeduct, txtNoUnit, txtAddUnit,
                           txtAddMinTax, txtAddMaxTax})
        setKeyFilter(box, [](int &key) { Main::keyNumeric(key, false); });
    for (QLineEdit *box : {txtTaxUpto, txtMinTax, txtMaxTax, txtAddMinTax, txtAddMaxTax})
        Main::markMoneyBox(box);
    // The rate boxes' names in what is said of them (their captions stand apart).
    for (const auto &[box, name] : {std::pair{txtTaxRate, "Tax Rate"},
                                    {txtTaxUpto, "Tax Upto"},
                                    {txtUnitNo, "No of Unit"},
                                    {txtRebate, "Rebate"},
                                    {txtMinTax, "Minimum Tax"},
                                    {txtMaxTax, "Maximum Tax"},
                                    {txtSurcharge1, "Surcharge-1"},
                                    {txtSurcharge2, "Surcharge-2"}})
        box->setAccessibleName(QLatin1String(name));
    // Nothing is refused here: the check made on leaving a box serves as the moment to bring the
    // description up to date with the new figure.
    for (QLineEdit *box :
         {txtTaxRate, txtUnitNo, txtRebate, txtMinTax, txtMaxTax, txtSurcharge1, txtSurcharge2})
        setValidateHandler(box, [this] {
            describeSlab();
            return true;
        });
    setValidateHandler(txtTaxUpto, [this] { return checkTaxUpto(); });
    setValidateHandler(txtSeatDeduct, [this] {
        // An empty box is taken as no seats to deduct and filled in, not refused.
        if (txtSeatDeduct->text().isEmpty())
            txtSeatDeduct->setText(QStringLiteral("0"));
        return true;
    });
    setValidateHandler(txtEffFrom, [this] { return checkDateBox(txtEffFrom, true); });
    setValidateHandler(txtEffUpTo, [this] { return checkDateBox(txtEffUpTo, false); });
    setValidateHandler(ListVchClass, [this] {
        // The test looks at the collected text and not at the ticks, so strTaxOnVch has to be kept
        // up to date whenever a tick changes.
        if (!strTaxOnVch.isEmpty())
            return true;
        ui::information(QStringLiteral("Atleast one Vehicle should be selected?"));
        return false;
    });
    // The criterion is copied into each handler because the returned list is gone after the loop.
    // The copy still points to the member string, so the check sees the codes as they are at that
    // moment.
    for (const RequiredCriterion &criterion : requiredCriteria())
        setValidateHandler(criterion.list, [this, criterion] {
            if (criterionChosen(criterion))
                return true;
            ui::information(criterion.message);
            return false;
        });
    setValidateHandler(txtAddFrom, [this] { return checkAddFrom(); });
    setValidateHandler(txtAddTo, [this] { return checkAddTo(); });
    setValidateHandler(txtAddUnit, [this] {
        // A count of 1 passes, while 0 is refused.
        if (rt::val(txtAddUnit->text()) > 0)
            return true;
        ui::information(QStringLiteral("Unit Valuse cannot be less then 1."));
        return false;
    });
    // The amount in words follows a money box from the moment it takes the
    // focus, through every change typed, until it loses it; the rate is
    // money only as a flat rate.
    const QList<QLineEdit *> amounts{lowBoxes[5], upBoxes[5], txtTaxUpto, txtMinTax, txtMaxTax, txtTaxRate};
    // The rate box is left out unless CboTax stands on the flat rate, since a percentage is no
    // amount to put into words. The index 5 used for the range boxes above is a position in
    // slab::rangeCriteria and not a kind, so reordering the criteria would bring in other boxes.
    const auto showWords = [this](QLineEdit *box) {
        if (box != txtTaxRate || CboTax->currentIndex() == 2)
            showAmountInWords(box, QString());
    };
    for (QLineEdit *box : amounts) {
        // textEdited is emitted for typing but not for setText, so loading a slab does not bring
        // up the words.
        connect(box, &QLineEdit::textEdited, this, [showWords, box] { showWords(box); });
        setLostFocusHandler(box, [this] { StrRs->setVisible(false); });
    }
    // This signal covers the whole application. Naming this screen as the context ends the
    // connection when the screen is destroyed, and the list and the lambda are copied because both
    // outlive this method.
    connect(qApp, &QApplication::focusChanged, this, [amounts, showWords](QWidget *, QWidget *now) {
        // A move the box left refused has already put the focus back.
        if (now == QApplication::focusWidget() && amounts.contains(now))
            showWords(static_cast<QLineEdit *>(now));
    });
}

void frmTaxSlab::keyPress(int &keyAscii)
{
    // Other keys pass through unchanged.
    if (keyAscii != ui::kKeyReturn)
        return;
    // The number boxes' own key filters send Tab themselves. The key is spent
    // here: passed on, a list or a choice would hand it up to the screen,
    // which would press its default button.
    QWidget *focus = QApplication::focusWidget();
    // The item view test covers all the tick lists at once. The number boxes are left out on
    // purpose: a second Tab after the one from their filter would skip a field. With no focus
    // widget the casts give null and nothing happens.
    if (qobject_cast<QComboBox *>(focus) || qobject_cast<QAbstractItemView *>(focus) ||
        qobject_cast<QTabBar *>(focus) || focus == txtEffFrom || focus == txtEffUpTo || focus == txtItemNo)
        keyAscii = Main::enterToTab(keyAscii);
}

// Pairs each list that needs at least one tick with the string of its chosen codes and the message
// for an empty one. Owner category, route type and service type are absent, so those may be left
// without a tick. The strings are given by address, so a check reads their present contents.
QList<frmTaxSlab::RequiredCriterion> frmTaxSlab::requiredCriteria() const
{
    return {
        {ListOwner, &strOwnership, QStringLiteral("Atleast one ownership should be selected?")},
        {ListBody, &strBody, QStringLiteral("Atleast one Body/Chassis type should be selected?")},
        {ListPermitType, &strPermitType, QStringLiteral("Atleast one Permit Type should be selected?")},
        {ListArea, &strDomain, QStringLiteral("Atleast one Domain should be selected?")},
        {ListFuel, &strFuel, QStringLiteral("Atleast one Fuel Type should be selected?")},
    };
}

// Decides by the collected codes. Without codes, an empty permit list passes, a permit list with
// items but no tick fails, and the other lists fail even when they have no items.
bool frmTaxSlab::criterionChosen(const RequiredCriterion &criterion) const
{
    // The permit types are listed for the transport category only; an empty
    // list asks for nothing.
    return !criterion.codes->isEmpty() || (criterion.list == ListPermitType && ListPermitType->count() == 0);
}
