// The "Parameters" screen: its tabs and the slab parameters of a class.
#include "admin/forms/frmTaxSlabParm.h"

#include "admin/TaxSlabAdmin.h"
#include "admin/forms/AdminLists.h"
#include "common/CodedItems.h"
#include "common/Main.h"
#include "common/forms/FieldChecks.h"
#include "common/forms/KeyFilters.h"
#include "common/forms/ScreenUtilities.h"
#include "common/globals.h"
#include "register/clsRegistration.h"
#include "register/forms/MasterLists.h"
#include "taxengine/ClsTaxSlab.h"

#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/BusyGuard.h"
#include "platform/ui/ColumnFit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The 23 parameter items: caption and column, in list order.
const std::pair<const char *, const char *> kItems[] = {
    {"Calculate Quarters as Calendar Quarter", "ChkCalendarQtr"},
    {"OwnerShip", "ChkOwnership"},
    {"Owner Category", "ChkOwnerCategory"},
    {"Fuel", "ChkFuel"},
    {"Seating Capacity", "ChkSeat"},
    {"Standing Capacity", "ChkStanding"},
    {"Unladen Weight", "ChkUnladenWt"},
    {"Laden Weight", "ChkLadenWt"},
    {"Horse Power", "ChkHP"},
    {"Cubic Capacity", "ChkCC"},
    {"Sale Amount", "ChkSaleAmt"},
    {"Vehicle Age From the Date of Registration", "ChkVchAge"},
    {"Purchased as complete Body or Chassis", "ChkBodyChassis"},
    {"Permit Type", "ChkPermitType"},
    {"Domain Area", "ChkDomain"},
    {"Route Type", "ChkRouteClass"},
    {"Distance (No of Trip * Route Length) Covered in a Day", "ChkDistanceDay"},
    {"OneWay Trip Length", "ChkRouteOneWay"},
    {"Floor Area", "ChkFloorArea"},
    {"Other Criteria", "ChkOtherCriteria"},
    {"Additional Road Tax", "ChkSRT"},
    {"Fitness/Inspection is Required", "Fitness"},
    {"Permit is Required", "Permit"},
};

// The series category a series item carries after its colon ("KA01MB ... :B"):
// one or two letters, as the class's parameters store it.
QString seriesCategory(const QString &item)
{
    return Main::strFind_Code(item, QStringLiteral("R"));
}

// The column name travels inside the item's own text, behind the colon classChosen puts there: the
// "Fuel" item ends in ":ChkFuel" and gives ChkFuel. Both filling the ticks and saving them depend
// on that layout.
QString columnOf(const QListWidgetItem *item)
{
    return Main::strFind_Code(item->text(), QStringLiteral("R"));
}

// Chooses the series of the category stored; none for an empty or unknown one.
void chooseSeries(QComboBox *combo, const QString &series)
{
    // The selection is dropped first, so a category that matches nothing leaves the list without a
    // choice instead of showing the series of the period seen before.
    combo->setCurrentIndex(-1);
    if (series.isEmpty())
        return;
    // The match is exact and the first one wins: when several series share a category, the topmost
    // is chosen.
    for (int i = 0; i < combo->count(); ++i)
        if (seriesCategory(combo->itemText(i)) == series) {
            combo->setCurrentIndex(i);
            return;
        }
}

} // namespace

// Builds the tabs, fills the lists and then starts the first display, in an order that matters:
// the fields exist before the lists are filled, the ShownValues get their fields before a handler
// asks them, and the handlers are connected before the index changes at the end that set them off.
frmTaxSlabParm::frmTaxSlabParm(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmTaxSlabParm"));
    setWindowTitle(QStringLiteral("Parameters"));
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(QStringLiteral("Parameters"), this);
    QFont big = title->font();
    big.setPointSize(16);
    big.setBold(true);
    title->setFont(big);
    layout->addWidget(title);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    layout->addWidget(SSTab1, 1);
    // Each builder appends its page to FrameTab and adds the same page to SSTab1, so position i in
    // FrameTab is tab i. tabChanged relies on this, so a new tab has to do both at the same place
    // in the order.
    buildParametersTab();
    buildCommonTab();
    buildCategoryTab();
    auto *fees = new QWidget(SSTab1);
    fees->setObjectName(QStringLiteral("FrameTab(3)"));
    FrameTab.append(fees);
    SSTab1->addTab(fees, QStringLiteral("Fitness Related Fee"));
    cmdExit = new QPushButton(QStringLiteral("&Exit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    // Leaving must stay possible while a field holds something its check refuses, such as a new
    // date that checkNewDate turns down.
    ui::setCausesValidation(cmdExit, false);
    setCancelButton(cmdExit);
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(cmdExit, 0, Qt::AlignRight);

    Main::placeForm(this, true, true);
    ui::BusyGuard busy;
    // The colour boxes start from the colours now in use; saveCommonClicked later reads the back
    // colours of these boxes, not the globals.
    ui::showColour(txtCurrentActiveBackColor, ui::colorFromLong(glngFocusColor));
    ui::showColour(txtFailedinValidationBackColor, ui::colorFromLong(glngErrorColor));
    // The leading digit is the class type itself: showStoredValues and saveClicked read only the
    // first character, so "2 : Non-Transport Vehicle" stands for 2. An entry has to keep its
    // one-digit number in front.
    cboClass->addItems(
        {QStringLiteral("1 : Transport Vehicle"), QStringLiteral("2 : Non-Transport Vehicle")});
    cboClass->setCurrentIndex(-1);
    db::Recordset rs;
    Main::fillVehClass(rs, CboVhCategory, registration(), QStringLiteral("ALL"));
    Main::fillVehClass(rs, cboVchClass, registration(), QStringLiteral("ALL"));
    Main::fillSeriesList(rs, cboSeries, registration());
    Main::fillSeriesList(rs, cboTempSeries, registration());
    // The two class lists and the periods name what the tabs show: choosing
    // in them is no typed work. A new period's date is typed for the period
    // shown: another class or period chosen asks before it is lost, and
    // takes it away (periodChosen).
    for (QComboBox *list : {CboVhCategory, CboEff_fm, cboVchClass})
        setKeyBox(list);
    // These are the fields whose changes count as unsaved work on a period. They are set before
    // the connections below, since classChosen and periodChosen ask this object before they do
    // anything else.
    m_periodValues = ui::ShownValues{txtOneTime, txtNewEffDt, cboClass, cboSeries, cboTempSeries, ListParm};
    m_classLists = ui::ShownValues{lstVchCategory, lstBodyType};
    connect(CboVhCategory, &QComboBox::currentIndexChanged, this, [this] { classChosen(); });
    connect(CboEff_fm, &QComboBox::currentIndexChanged, this, [this] { periodChosen(); });
    connect(cboVchClass, &QComboBox::currentIndexChanged, this, [this] { vchClassChosen(); });
    // Going through -1 makes sure that choosing 0 is a change. Qt selects the first item added to
    // an empty combo box by itself, and setting 0 again would then emit nothing and leave the tab
    // unfilled.
    CboVhCategory->setCurrentIndex(-1);
    CboVhCategory->setCurrentIndex(0);
    // The same detour through -1 makes vchClassChosen run for the first class.
    cboVchClass->setCurrentIndex(-1);
    cboVchClass->setCurrentIndex(0);
    txtDepartment->setText(gstrHead1);
    txtRto->setText(gstrHead2);
    txtState->setText(gstrPrintDesc);
    SSTab1->setCurrentIndex(0);
    // Connected only after the first tab is set, and setting the tab already current emits no
    // signal anyway, so the call below brings the pages into their first state.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] { tabChanged(); });
    tabChanged();
}

// Defined here and not in the header because the unique_ptr members need the complete ClsTaxSlab
// and clsRegistration to delete them; the header only declares those classes.
frmTaxSlabParm::~frmTaxSlabParm() = default;

void frmTaxSlabParm::keyPress(int &keyAscii)
{
    // Every key passes the field's rule first: no apostrophe reaches a field,
    // and Enter in a field that passes moves on as Tab.
    Main::validateKey(keyAscii);
}

// Creates the object at the first call and returns the same one afterwards. The form owns it, so
// the reference must not outlive the form.
ClsTaxSlab &frmTaxSlabParm::taxSlab()
{
    if (!m_taxSlab)
        m_taxSlab = std::make_unique<ClsTaxSlab>();
    return *m_taxSlab;
}

// Works as taxSlab does, but the constructor already needs it to fill the class and series lists.
// The common and category tabs use the same object.
clsRegistration &frmTaxSlabParm::registration()
{
    if (!m_registration)
        m_registration = std::make_unique<clsRegistration>();
    return *m_registration;
}

// The code comes from the chosen item's text and not from its position, so the order of the
// classes in the list may change freely. It serves the class lists of both tabs.
int frmTaxSlabParm::classCode(const QComboBox *combo) const
{
    return Main::lastCode(combo->currentText());
}

void frmTaxSlabParm::buildParametersTab()
{
    auto *page = new QWidget(SSTab1);
    page->setObjectName(QStringLiteral("FrameTab(0)"));
    FrameTab.append(page);
    auto *grid = new QGridLayout(page);
    // Sets name and parent and returns the pointer with its own type, so that each control can be
    // created and assigned in one line. The page as parent also takes over deleting it.
    auto named = [page](auto *control, const char *name) {
        control->setObjectName(QLatin1String(name));
        control->setParent(page);
        return control;
    };
    CboVhCategory = named(new QComboBox, "CboVhCategory");
    CboEff_fm = named(new QComboBox, "CboEff_fm");
    txtOneTime = named(new QLineEdit, "txtOneTime");
    // Two characters together with the numeric key filter below keep the years between 0 and 99.
    txtOneTime->setMaxLength(2);
    txtOneTime->setAlignment(Qt::AlignCenter);
    txtOneTime->setText(QStringLiteral("0"));
    ui::setTag(txtOneTime, QStringLiteral("Number of Years for One Time Tax;N;Y"));
    lblNewEffDt = named(new QLabel(QStringLiteral("New Effective Dt:")), "lblNewEffDt");
    txtNewEffDt = named(new QLineEdit, "txtNewEffDt");
    // Eleven characters is also the length that left(11) takes from a period's text when it is
    // read back from the list.
    txtNewEffDt->setMaxLength(11);
    txtNewEffDt->setAlignment(Qt::AlignCenter);
    ui::setTag(txtNewEffDt, QStringLiteral("New Effective Date;D;N"));
    cboClass = named(new QComboBox, "cboClass");
    // Locked from the start; showPeriodParameters opens it for a new period only.
    ui::setLocked(cboClass, true);
    ui::setTag(cboClass, QStringLiteral("Whether Vehicle Category is Non-Transport/Transport;X;N"));
    cboSeries = named(new QComboBox, "cboSeries");
    ui::setTag(
        cboSeries,
        QStringLiteral("Allotment of PARMANENT REGISTRATION MARK For New Vehicle From The Series;X;N"));
    cboTempSeries = named(new QComboBox, "cboTempSeries");
    ui::setTag(
        cboTempSeries,
        QStringLiteral("Allotment of TEMPORARY REGISTRATION MARK For New Vehicle From The Series;X;N"));
    ListParm = named(new QListWidget, "ListParm");
    admin::highlightWhileFocused(ListParm);
    // Every parameter and every choice reads whole, without scrolling: the
    // window has the room.
    ui::fitWidthToItems(ListParm);
    ui::fitHeightToItems(ListParm);
    for (QComboBox *choice : {CboVhCategory, CboEff_fm, cboClass, cboSeries, cboTempSeries})
        ui::fitWidthToItems(choice);
    cmdSave = named(new QPushButton(QStringLiteral("&Save")), "cmdSave");
    cmdAdd = named(new QPushButton(QStringLiteral("&Add New")), "cmdAdd");
    // The row counter is shared with the place lambda, which moves it on by one. After the seven
    // calls it stands at 7, so the parameter list covers rows 1 to 7 beside the fields and the
    // buttons go to row 8.
    int r = 0;
    const auto place = [&](const QString &caption, QWidget *control) {
        // An empty caption stands for the label made earlier: lblNewEffDt is a member because
        // periodChosen shows and hides it together with its field.
        QLabel *label = caption.isEmpty() ? lblNewEffDt : new QLabel(caption, page);
        // The label names its control, for a reader of the screen as for its messages.
        label->setBuddy(control);
        grid->addWidget(label, r, 0);
        grid->addWidget(control, r, 1);
        ++r;
    };
    place(QStringLiteral("Vehicle Class:"), CboVhCategory);
    place(QStringLiteral("Effective From:"), CboEff_fm);
    place(QStringLiteral("No of Years For One Time Tax:"), txtOneTime);
    place(QString(), txtNewEffDt);
    place(QStringLiteral("Whether Vehicle Category is Non-Transport/Transport:"), cboClass);
    place(
        QStringLiteral("Allotment of PARMANENT REGISTRATION MARK For New Vehicle From The Available Series:"),
        cboSeries);
    place(
        QStringLiteral("Allotment of TEMPORARY REGISTRATION MARK For New Vehicle From The Available Series:"),
        cboTempSeries);
    grid->addWidget(new QLabel(QStringLiteral("Tick To Select Tax Slab Parameter:"), page), 0, 2);
    grid->addWidget(ListParm, 1, 2, r, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdAdd);
    grid->addLayout(buttons, r + 1, 0, 1, 3);
    SSTab1->addTab(page, QStringLiteral("Tax Parameters"));

    setKeyFilter(txtOneTime, [](int &key) { Main::keyNumeric(key, false); });
    setValidateHandler(txtNewEffDt, [this] { return checkNewDate(); });
    // "New" is the last entry of the period list, so choosing the last index starts a new period
    // through periodChosen. If it is already chosen, nothing changes and the typed values stay.
    onClick(cmdAdd, [this] { CboEff_fm->setCurrentIndex(CboEff_fm->count() - 1); });
    onClick(cmdSave, [this] { saveClicked(); });
}

// Enables the page in front and disables the others, which disables the controls on them too.
void frmTaxSlabParm::tabChanged()
{
    for (int i = 0; i < FrameTab.size(); ++i)
        FrameTab[i]->setEnabled(i == SSTab1->currentIndex());
}

// Serves only the wording of the question before typed values are lost; the code used for reading
// and storing comes from classCode.
QString frmTaxSlabParm::className(const QComboBox *list, int index) const
{
    return ui::shownText(list->itemText(index)).trimmed();
}

// Builds, for instance, "Bus from 01-Apr-2010", or "Bus (a new period)" for the "New" entry. It
// takes the class from the current choice, which fits because the period list holds only that
// class's periods.
QString frmTaxSlabParm::periodName(int index) const
{
    const QString period = CboEff_fm->itemText(index);
    return className(CboVhCategory, CboVhCategory->currentIndex()) + QLatin1Char(' ') +
           (period == QLatin1String("New") ? QStringLiteral("(a new period)")
                                           : QStringLiteral("from ") + period);
}

// Asks first if typed values would be lost and does nothing more when the answer keeps the old
// class. Otherwise it rebuilds the parameter items and refills the periods, whose last step runs
// periodChosen and so fills the rest of the tab.
void frmTaxSlabParm::classChosen()
{
    if (!m_periodValues.mayChooseAnother(CboVhCategory, m_shownClass,
                                         [this](int i) { return className(CboVhCategory, i); }))
        return;
    ui::BusyGuard busy(this);
    ListParm->clear();
    // The blanks push the column name far to the right of the caption, while it stays in the
    // item's text for columnOf to find.
    const QString blanks(200, QLatin1Char(' '));
    for (const auto &[caption, column] : kItems) {
        auto *item = new QListWidgetItem(
            QLatin1String(caption) + blanks + QLatin1Char(':') + QLatin1String(column), ListParm);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Qt draws a check box only for an item that has a check state, so the flag alone would
        // not be enough.
        item->setCheckState(Qt::Unchecked);
    }
    fillEffectiveDates();
}

// Lists the stored periods of the chosen class followed by "New". Signals stay blocked while the
// list is rebuilt, since periodChosen would otherwise run for the half-filled list.
void frmTaxSlabParm::fillEffectiveDates()
{
    CboEff_fm->blockSignals(true);
    CboEff_fm->clear();
    // Periods are added in the order GetSlabDate returns them, and a date that cannot be parsed is
    // left out. Other methods take the entry just before "New" as the latest period, so the rows
    // have to come with the latest date last.
    for (db::Recordset rs = taxSlab().GetSlabDate(classCode(CboVhCategory)); rs.isOpen() && !rs.eof();
         rs.moveNext())
        if (const auto date = rt::parseDate(rs.text(QStringLiteral("EFF_FM"))))
            CboEff_fm->addItem(rt::formatDate(*date));
    CboEff_fm->addItem(QStringLiteral("New"));
    // Adding the first item has selected it already. Going back to -1 while signals are still
    // blocked lets the choice below count as a change, even when it is index 0.
    CboEff_fm->setCurrentIndex(-1);
    CboEff_fm->blockSignals(false);
    m_shownPeriod = -1; // the class's periods are new: none of them is shown yet
    // Shows the latest stored period: with two dates and "New" the count is 3 and index 1 is the
    // second date. With "New" alone the count is 1 and index 0 starts a new period. The change
    // runs periodChosen.
    CboEff_fm->setCurrentIndex(CboEff_fm->count() > 1 ? CboEff_fm->count() - 2 : 0);
}

// Runs for a choice by the user as well as for the one fillEffectiveDates makes. If the user keeps
// his typed values, it returns before any field is touched.
void frmTaxSlabParm::periodChosen()
{
    if (!m_periodValues.mayChooseAnother(CboEff_fm, m_shownPeriod, [this](int i) { return periodName(i); }))
        return;
    ui::BusyGuard busy(this);
    // A date typed for a new period is that period's: the user agreed to
    // lose it, or there was none. The next new period, of this class or
    // another, starts with an empty date to type.
    txtNewEffDt->clear();
    showPeriodParameters();
    const bool isNew = CboEff_fm->currentText() == QLatin1String("New");
    // The date field belongs to a new period only; saveClicked takes a stored period's date from
    // the period list instead.
    txtNewEffDt->setVisible(isNew);
    lblNewEffDt->setVisible(isNew);
    // This has to come last: it records the values just filled in as the starting point. Taken
    // earlier, the form's own filling would look like typed work and bring up the question.
    m_periodValues.take();
}

// Fills the fields for the chosen period in one of two ways: a new period starts from the latest
// stored one, and a stored period shows its own row, including the lock.
void frmTaxSlabParm::showPeriodParameters()
{
    // Undoes what a locked period shown before may have left behind; the caption matters as well,
    // since saveClicked tests it.
    cmdSave->setText(QStringLiteral("&Save"));
    cmdSave->setEnabled(true);
    ListParm->setEnabled(true);
    const bool isNew = CboEff_fm->currentText() == QLatin1String("New");
    // The class type of a new period: the latest period's, which the
    // administrator may change; chosen by hand for a class without periods.
    ui::setLocked(cboClass, !isNew);
    if (isNew) {
        // A class's new period keeps what its latest period holds (the
        // years, the class type and the series the approval numbers from),
        // whatever period was shown before; a class without periods shows
        // nothing of another class's: its years start at 0, and its type
        // and both series are chosen for it (the save asks for each).
        const bool hasPeriods = CboEff_fm->count() >= 2;
        // The entry before "New" is the latest period: with three entries that is index 1. A class
        // without periods gets a recordset that is not open, which the check below passes over.
        const db::Recordset latest =
            hasPeriods ? taxSlab().GetVchTaxParameter(classCode(CboVhCategory),
                                                      CboEff_fm->itemText(CboEff_fm->count() - 2).left(11),
                                                      QStringLiteral("E"))
                       : db::Recordset();
        if (latest.isOpen() && !latest.eof()) {
            showStoredValues(latest);
        } else if (!hasPeriods) {
            cboClass->setCurrentIndex(-1);
            cboTempSeries->setCurrentIndex(-1);
            txtOneTime->setText(QStringLiteral("0"));
        }
        // The permanent series and the ticks are not carried over from the latest period; they are
        // set anew for each new one.
        cboSeries->setCurrentIndex(-1);
        for (int i = 0; i < ListParm->count(); ++i)
            ListParm->item(i)->setCheckState(Qt::Unchecked);
        ListParm->setCurrentRow(-1);
        return;
    }
    const db::Recordset rs = taxSlab().GetVchTaxParameter(
        classCode(CboVhCategory), CboEff_fm->currentText().left(11), QStringLiteral("E"));
    if (!rs.isOpen() || rs.eof()) {
        ListParm->setCurrentRow(-1);
        return;
    }
    showStoredValues(rs);
    chooseSeries(cboSeries, rs.text(QStringLiteral("VCH_SERIES")).trimmed());
    // A locked period can be looked at but not stored: the button and the parameter list are
    // disabled, and the caption "Locked" makes saveClicked return even when it is called directly.
    if (rs.text(QStringLiteral("SLABLOCKED")).trimmed() == QLatin1String("Y")) {
        cmdSave->setText(QStringLiteral("Locked"));
        cmdSave->setEnabled(false);
        ListParm->setEnabled(false);
    }
    for (int i = 0; i < ListParm->count(); ++i) {
        QListWidgetItem *item = ListParm->item(i);
        if (!item->text().contains(QLatin1Char(':')))
            continue;
        // Only an exact "Y" ticks the item; an empty or other value takes the tick away, so
        // nothing remains of the period shown before.
        item->setCheckState(rs.text(columnOf(item)) == QLatin1String("Y") ? Qt::Checked : Qt::Unchecked);
    }
    ListParm->setCurrentRow(-1);
}

// Holds what a new period shares with the latest stored one. The permanent series is left out on
// purpose of both callers: only the stored period sets it, right after this call.
void frmTaxSlabParm::showStoredValues(const db::Recordset &rs)
{
    if (!rs.text(QStringLiteral("ONETIMETAXYR")).trimmed().isEmpty())
        txtOneTime->setText(rs.text(QStringLiteral("ONETIMETAXYR")).trimmed());
    cboClass->setCurrentIndex(-1);
    const QString classType = rs.text(QStringLiteral("CLASS_TYPE")).trimmed();
    // The first character of each entry is compared with the stored type as a number, so a stored
    // 1 selects "1 : Transport Vehicle". A type that matches no entry leaves the list without a
    // choice.
    if (!classType.isEmpty())
        for (int i = 0; i < cboClass->count(); ++i)
            if (rt::val(cboClass->itemText(i).left(1)) == rt::val(classType)) {
                cboClass->setCurrentIndex(i);
                break;
            }
    chooseSeries(cboTempSeries, rs.text(QStringLiteral("TEMP_VCH_SERIES")).trimmed());
}

// Returns true when the date may stand. A new period must begin after the latest stored one: with
// a latest date of 01-Apr-2010, the same day is refused and 02-Apr-2010 passes.
bool frmTaxSlabParm::checkNewDate()
{
    if (!Main::chkDate(txtNewEffDt))
        return false;
    // Only "New" is in the list, so there is no earlier period to compare with.
    if (CboEff_fm->count() < 2)
        return true;
    const QString last = CboEff_fm->itemText(CboEff_fm->count() - 2).left(11);
    const auto lastDate = rt::parseDate(last);
    const auto newDate = rt::parseDate(txtNewEffDt->text());
    // The comparison needs both dates. A field still empty is not compared here; saveClicked asks
    // for the date.
    if (lastDate && newDate && *lastDate >= *newDate) {
        ui::information(QStringLiteral("New effective date should not be less than or equal to last inserted "
                                       "effective date ") +
                        last + QLatin1Char('.'));
        return false;
    }
    return true;
}

// Checks the fields, the lock, the new date and the user's right, in that order, before anything
// is written. Then it collects the values once and either updates the chosen period or inserts a
// new one.
void frmTaxSlabParm::saveClicked()
{
    if (!Main::validateForm(this))
        return;
    // The disabled button already stops a click, but the method is public and can be called
    // without it.
    if (cmdSave->text() == QLatin1String("Locked"))
        return;
    const bool isNew = CboEff_fm->currentText() == QLatin1String("New");
    if (isNew && txtNewEffDt->text().trimmed().isEmpty()) {
        ui::information(QStringLiteral("New effective date should not be left blank...!!!"));
        return;
    }
    if (!TaxSlabAdmin::mayUse(TaxSlabAdmin::kParameterMenu)) {
        ui::information(TaxSlabAdmin::refusalText());
        return;
    }
    const int vchClass = classCode(CboVhCategory);
    VchTaxParameters parameters;
    // An empty field stores no years rather than an incomplete row.
    parameters.oneTimeTaxYr = int(rt::val(txtOneTime->text()));
    // Without a choice the text is empty and the type becomes 0.
    parameters.classType = int(rt::val(cboClass->currentText().left(1)));
    parameters.vchSeries = seriesCategory(cboSeries->currentText());
    parameters.tempVchSeries = seriesCategory(cboTempSeries->currentText());
    // Every item passes its flag, ticked or not, so taking a tick away clears a parameter that was
    // stored before.
    for (int i = 0; i < ListParm->count(); ++i)
        parameters.setFlag(columnOf(ListParm->item(i)), ListParm->item(i)->checkState() == Qt::Checked);
    if (!isNew) {
        const auto date = rt::parseDate(CboEff_fm->currentText().left(11));
        const QString status = TaxSlabAdmin::updateParameters(
            taxSlab(), date ? rt::formatDate(*date) : CboEff_fm->currentText().left(11), vchClass,
            parameters);
        if (status == QLatin1String("success")) {
            m_periodValues.take(); // what the screen shows is what is stored now
            ui::information(QStringLiteral("Slab's parameters is successfully updated."));
        } else
            ui::information(status);
    } else {
        const auto newDate = rt::parseDate(txtNewEffDt->text());
        if (!newDate)
            return;
        // The latest stored period goes along with the insert; it is an empty string for the
        // class's first period.
        const QString last = CboEff_fm->count() >= 2
                                 ? CboEff_fm->itemText(CboEff_fm->count() - 2).left(11).trimmed()
                                 : QString();
        // The second date lies 600 months, that is 50 years, after the first: a start on
        // 01-Apr-2020 gives 01-Apr-2070.
        const QString status = TaxSlabAdmin::insertParameters(
            taxSlab(), rt::formatDate(*newDate), rt::formatDate(newDate->addMonths(600)), parameters,
            vchClass, txtNewEffDt->text(), last);
        if (status == QLatin1String("success")) {
            // Saved: the class is shown again with the new period (its date
            // stored with it, the box emptied for the next new period).
            m_periodValues.take();
            // Reloads the periods so that the new one is in the list. The values were taken just
            // before; otherwise this call would ask about losing what has just been stored.
            classChosen();
            ui::information(QStringLiteral("New slab's parameters is successfully inserted."));
        } else {
            // A failed insert returns with the typed date and values still in place, so the user
            // can correct them and save again.
            ui::information(status);
            return;
        }
    }
    CboVhCategory->setFocus();
}
