// The "Parameters" screen: office headings and field colours, and the
// fitness categories and body types of a vehicle class.
#include "admin/forms/frmTaxSlabParm.h"

#include "admin/TaxSlabAdmin.h"
#include "common/CodedItems.h"
#include "common/forms/FieldChecks.h"
#include "common/globals.h"
#include "fitness/clsFitness.h"
#include "register/clsRegistration.h"
#include "register/fees/PrintHeads.h"

#include "platform/runtime/Numbers.h"
#include "platform/ui/BusyGuard.h"
#include "platform/ui/ColumnFit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <tuple>

namespace {

constexpr long kDefaultFocusColor = 12648384; // &HC0FFC0
constexpr long kDefaultErrorColor = 12632319; // &HC0C0FF

// Moves the selected item of one list to the other (nothing without one).
void moveSelected(QListWidget *from, QListWidget *to)
{
    // Qt can keep a current item that is not selected, so both are tested before anything moves.
    QListWidgetItem *item = from->currentItem();
    if (!item || !item->isSelected())
        return;
    // The text is copied into a new item before the old one is deleted; the pointer must not be
    // used after the next line. takeItem hands the item over to the caller, so without the delete
    // it would leak.
    to->addItem(item->text());
    delete from->takeItem(from->row(item));
    to->sortItems();
}

// The first item whose code (Main::frontCode) is the code goes to the other list.
void moveCode(QListWidget *from, QListWidget *to, const QString &code)
{
    // Looks for the first match only. A code that no item carries moves nothing and leaves both
    // lists as they are.
    for (int i = 0; i < from->count(); ++i)
        if (Main::frontCode(from->item(i)->text()) == code.trimmed()) {
            to->addItem(from->item(i)->text());
            delete from->takeItem(i);
            to->sortItems();
            // Leaving at once keeps the loop from going on with an index into a list that has just
            // become shorter.
            return;
        }
}

// Returns the codes in the order shown. An empty list gives an empty result, which
// saveCategoriesClicked refuses.
QStringList codesOf(const QListWidget *list)
{
    QStringList codes;
    for (int i = 0; i < list->count(); ++i)
        codes.append(Main::frontCode(list->item(i)->text()));
    return codes;
}

} // namespace

// Builds the second page, index 1 in FrameTab. The constructor fills in the stored headings and
// the colours afterwards, once the other lists are ready.
void frmTaxSlabParm::buildCommonTab()
{
    auto *page = new QWidget(SSTab1);
    page->setObjectName(QStringLiteral("FrameTab(1)"));
    FrameTab.append(page);
    auto *grid = new QGridLayout(page);
    auto box = [page](const char *name, const QString &tag) {
        auto *edit = new QLineEdit(page);
        edit->setObjectName(QLatin1String(name));
        edit->setMaxLength(100);
        // The two colour boxes pass an empty tag, as nothing is typed into them.
        if (!tag.isEmpty())
            ui::setTag(edit, tag);
        return edit;
    };
    auto button = [page](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, page);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    txtDepartment = box("txtDepartment", QStringLiteral("Name of Department;S;N"));
    txtRto = box("txtRto", QStringLiteral("RTO Name;S;N"));
    txtState = box("txtState", QStringLiteral("State Name;S;N"));
    // Stands only until the constructor puts gstrPrintDesc in its place.
    txtState->setText(QStringLiteral("INDIA"));
    txtCurrentActiveBackColor = box("txtCurrentActiveBackColor", QString());
    // The box shows a colour and takes no typing. Its back colour is the value itself: pickColour
    // starts from it and saveCommonClicked stores it, so it must be changed through ui::showColour
    // and not just by its text.
    txtCurrentActiveBackColor->setEnabled(false);
    cmdCurrentActiveBackColor = button("cmdCurrentActiveBackColor", QStringLiteral(">>"));
    txtFailedinValidationBackColor = box("txtFailedinValidationBackColor", QString());
    txtFailedinValidationBackColor->setEnabled(false);
    cmdFailedinValidationBackColor = button("cmdFailedinValidationBackColor", QStringLiteral(">>"));
    cmdDefaultColorScheme = button("cmdDefaultColorScheme", QStringLiteral("Default Color Scheme"));
    cmdSaveCommonParm = button("cmdSaveCommonParm", QStringLiteral("&Save"));
    int r = 0;
    // The third member is the button beside the field, or null where the row has none. The five
    // rows take 0 to 4, which leaves row 5 for the two buttons below.
    const std::tuple<QString, QWidget *, QWidget *> rows[] = {
        {QStringLiteral("Department:"), txtDepartment, nullptr},
        {QStringLiteral("RTO Name:"), txtRto, nullptr},
        {QStringLiteral("State:"), txtState, nullptr},
        {QStringLiteral("Current Active Field Back Color:"), txtCurrentActiveBackColor,
         cmdCurrentActiveBackColor},
        {QStringLiteral("Failed in Validation Field Back Color:"), txtFailedinValidationBackColor,
         cmdFailedinValidationBackColor},
    };
    for (const auto &[caption, control, extra] : rows) {
        grid->addWidget(new QLabel(caption, page), r, 0);
        grid->addWidget(control, r, 1);
        if (extra)
            grid->addWidget(extra, r, 2);
        ++r;
    }
    grid->addWidget(cmdDefaultColorScheme, r, 0);
    grid->addWidget(cmdSaveCommonParm, r, 1);
    SSTab1->addTab(page, QStringLiteral("Common Parameters"));

    // The address of the global goes along so that one method can serve both colours; each button
    // names its own box, global and title.
    onClick(cmdCurrentActiveBackColor, [this] {
        pickColour(txtCurrentActiveBackColor, &glngFocusColor,
                   QStringLiteral("Current Active Fields Back Color"));
    });
    onClick(cmdFailedinValidationBackColor, [this] {
        pickColour(txtFailedinValidationBackColor, &glngErrorColor,
                   QStringLiteral("Failed In Validation Fields Back Color"));
    });
    onClick(cmdDefaultColorScheme, [this] { defaultColorScheme(); });
    onClick(cmdSaveCommonParm, [this] { saveCommonClicked(); });
}

// Lets the user choose a colour and puts it both in the box and in the global behind the pointer.
// It takes effect in memory at once, but is stored only by saveCommonClicked.
void frmTaxSlabParm::pickColour(QLineEdit *box, long *colour, const QString &title)
{
    // Created at the first use and kept as a child of the form, which deletes it. Both colours
    // share the one dialog, so the starting colour and the title have to be set on every call.
    if (!dlgCommon) {
        dlgCommon = new QColorDialog(this);
        dlgCommon->setObjectName(QStringLiteral("dlgCommon"));
        dlgCommon->setOption(QColorDialog::DontUseNativeDialog);
    }
    dlgCommon->setCurrentColor(ui::backColor(box));
    dlgCommon->setWindowTitle(title);
    if (dlgCommon->exec() != QDialog::Accepted)
        return; // cancelled: the colour stays
    const QColor chosen = dlgCommon->currentColor();
    ui::showColour(box, chosen);
    *colour = ui::longFromColor(chosen);
}

// Puts both default colours into the globals and then paints the boxes from them, so the two
// agree. As with a picked colour, nothing is stored until the user saves.
void frmTaxSlabParm::defaultColorScheme()
{
    glngFocusColor = kDefaultFocusColor;
    glngErrorColor = kDefaultErrorColor;
    ui::showColour(txtCurrentActiveBackColor, ui::colorFromLong(glngFocusColor));
    ui::showColour(txtFailedinValidationBackColor, ui::colorFromLong(glngErrorColor));
}

// Stores the headings and colours, and only then carries the headings over to the globals and the
// main window.
void frmTaxSlabParm::saveCommonClicked()
{
    if (!Main::validateForm(this))
        return;
    // The right is checked after the fields and just before the write, so a refusal leaves what
    // was typed on the screen.
    if (!TaxSlabAdmin::mayUse(TaxSlabAdmin::kParameterMenu)) {
        ui::information(TaxSlabAdmin::refusalText());
        return;
    }
    // The headings and the colours are saved together or not at all.
    const QString status = registration().UpdateCommonParameters(
        {txtDepartment->text(), txtRto->text(), txtState->text()},
        {QString::number(ui::longFromColor(ui::backColor(txtCurrentActiveBackColor))),
         QString::number(ui::longFromColor(ui::backColor(txtFailedinValidationBackColor))), QString()});
    // The heading globals change only after a successful save; after a failure they keep their
    // earlier values while the fields keep the typed ones.
    if (status == QLatin1String("success")) {
        gstrHead1 = txtDepartment->text();
        gstrHead2 = txtRto->text();
        gstrPrintDesc = txtState->text();
        // The main window shows the new headings at once.
        for (QWidget *window : QApplication::topLevelWidgets()) {
            // The form holds no pointer to the main window and finds it by its object name among
            // the top-level windows. If none has that name, the loop changes nothing.
            if (window->objectName() != QLatin1String("frmADM_Main"))
                continue;
            // A window without this label still gets its new caption, since the condition covers
            // the label's text alone. The three headings are joined by commas, as in "Department,
            // Office, State".
            if (auto *state = window->findChild<QLabel *>(QStringLiteral("lblState")))
                state->setText(gstrHead1 + QStringLiteral(", ") + gstrHead2 + QStringLiteral(", ") +
                               gstrPrintDesc);
            // The caption shows the headings as the office stores them, as
            // it will at the next start.
            window->setWindowTitle(Main::storedMainWindowCaption());
        }
        ui::information(QStringLiteral("Successfully saved the common parameters."));
        return;
    }
    // Reached only when the save did not succeed; the status is then the message to show.
    ui::message(status, ui::Icon::None);
}

// Builds the third page as two pairs of lists: on the left what the class has, on the right what
// is still available. A double click moves an entry to the other list of its pair, and nothing is
// stored before the save.
void frmTaxSlabParm::buildCategoryTab()
{
    auto *page = new QWidget(SSTab1);
    page->setObjectName(QStringLiteral("FrameTab(2)"));
    FrameTab.append(page);
    auto *grid = new QGridLayout(page);
    cboVchClass = new QComboBox(page);
    cboVchClass->setObjectName(QStringLiteral("cboVchClass"));
    ui::fitWidthToItems(cboVchClass); // the class's code stays out of sight
    auto list = [page](const char *name) {
        auto *l = new QListWidget(page);
        l->setObjectName(QLatin1String(name));
        // With sorting on, an entry lands in its place by its text and not at the end. Since the
        // text begins with the code, "10: ..." comes before "2: ...".
        l->setSortingEnabled(true);
        return l;
    };
    lstVchCategory = list("lstVchCategory");
    lstAvlVchCatg = list("lstAvlVchCatg");
    lstBodyType = list("lstBodyType");
    lstAvlBodyType = list("lstAvlBodyType");
    cmdSaveRegFee = new QPushButton(QStringLiteral("&Save"), page);
    cmdSaveRegFee->setObjectName(QStringLiteral("cmdSaveRegFee"));
    grid->addWidget(new QLabel(QStringLiteral("Vehicle Class:"), page), 0, 0);
    grid->addWidget(cboVchClass, 0, 1);
    grid->addWidget(
        new QLabel(QStringLiteral("Vehicle Category For This Vehicle Class (Double Click to Revoke):"), page),
        1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Available Vehicle Category (Double Click To Add):"), page), 1,
                    1);
    grid->addWidget(lstVchCategory, 2, 0);
    grid->addWidget(lstAvlVchCatg, 2, 1);
    grid->addWidget(
        new QLabel(QStringLiteral("Body Type For This Vehicle Class (Double Click to Revoke):"), page), 3, 0);
    grid->addWidget(new QLabel(QStringLiteral("Available Body Type (Double Click to Add):"), page), 3, 1);
    grid->addWidget(lstBodyType, 4, 0);
    grid->addWidget(lstAvlBodyType, 4, 1);
    grid->addWidget(cmdSaveRegFee, 5, 1);
    // The table holds the addresses of the member pointers, because the members are still null
    // here: the loop creates each field and writes it into its member. The hidden fields carry the
    // fees from vchClassChosen to saveCategoriesClicked.
    const std::pair<QLineEdit **, const char *> fees[] = {{&txtRegFee, "txtRegFee"},
                                                          {&txtDupRCFee, "txtDupRCFee"},
                                                          {&txtTransferFee, "txtTransferFee"},
                                                          {&txtRenewRegFee, "txtRenewRegFee"},
                                                          {&txtShowroomFee, "txtShowroomFee"}};
    for (const auto &[box, name] : fees) {
        *box = new QLineEdit(page);
        (*box)->setObjectName(QLatin1String(name));
        (*box)->setMaxLength(3);
        (*box)->hide();
    }
    SSTab1->addTab(page, QStringLiteral("Vehicle Category/Body Type"));

    // Each of the four connections names the list clicked first and its partner second. The double
    // click has already made the entry current and selected, which is what moveSelected looks for.
    connect(lstAvlVchCatg, &QListWidget::itemDoubleClicked, this,
            [this] { moveSelected(lstAvlVchCatg, lstVchCategory); });
    connect(lstVchCategory, &QListWidget::itemDoubleClicked, this,
            [this] { moveSelected(lstVchCategory, lstAvlVchCatg); });
    connect(lstAvlBodyType, &QListWidget::itemDoubleClicked, this,
            [this] { moveSelected(lstAvlBodyType, lstBodyType); });
    connect(lstBodyType, &QListWidget::itemDoubleClicked, this,
            [this] { moveSelected(lstBodyType, lstAvlBodyType); });
    onClick(cmdSaveRegFee, [this] { saveCategoriesClicked(); });
}

// Asks before unsaved moves are lost, then fills the available lists with all entries and moves
// the class's own across. Each entry loaded therefore stands in one list of its pair, never in
// both.
void frmTaxSlabParm::vchClassChosen()
{
    if (!m_classLists.mayChooseAnother(cboVchClass, m_shownVchClass,
                                       [this](int i) { return className(cboVchClass, i); }))
        return;
    ui::BusyGuard busy(this);
    // All four lists are emptied, as entries of the class shown before may be on either side.
    lstAvlVchCatg->clear();
    lstAvlBodyType->clear();
    lstVchCategory->clear();
    lstBodyType->clear();
    // The code goes in front of a colon, which is the form Main::frontCode reads back: "LMV: Light
    // Motor Vehicle" gives LMV. The body types below are built the same way.
    for (db::Recordset rs = TaxSlabAdmin::fitnessCategories(); rs.isOpen() && !rs.eof(); rs.moveNext())
        lstAvlVchCatg->addItem(rs.text(QStringLiteral("CATG")) + QStringLiteral(": ") +
                               rs.text(QStringLiteral("CATG_DESC")).trimmed());
    for (db::Recordset rs = registration().SelectFromMasters(10); rs.isOpen() && !rs.eof(); rs.moveNext())
        lstAvlBodyType->addItem(rs.text(QStringLiteral("CODE")) + QStringLiteral(": ") +
                                rs.text(QStringLiteral("BDESC")));
    const int vchClass = classCode(cboVchClass);
    // This can only follow the filling above, since moveCode takes its entries from the available
    // list.
    for (db::Recordset rs = clsFitness().getVehCatgAll(vchClass); rs.isOpen() && !rs.eof(); rs.moveNext())
        moveCode(lstAvlVchCatg, lstVchCategory, rs.text(QStringLiteral("VH_CATG")));
    for (db::Recordset rs = registration().getBodyTypeRecord(vchClass); rs.isOpen() && !rs.eof();
         rs.moveNext())
        moveCode(lstAvlBodyType, lstBodyType, rs.text(QStringLiteral("CODE")));
    // Pairs each hidden field with the code getOneFee is called with for this class. A wrong
    // pairing would show nowhere on the screen, yet the save would hand the amounts on in the
    // wrong places.
    const std::pair<QLineEdit *, int> fees[] = {
        {txtRegFee, 19}, {txtDupRCFee, 29}, {txtTransferFee, 39}, {txtRenewRegFee, 20}, {txtShowroomFee, 84}};
    for (const auto &[box, code] : fees)
        box->setText(QString::number(registration().getOneFee(vchClass, code)));
    // Comes last so that the lists as loaded are the starting point. Only moves made afterwards
    // then count as the user's changes when another class is chosen.
    m_classLists.take();
}

// Stores the class's categories, body types and fees in one call, after checking that there is at
// least one category and one body type and that the user has the right.
void frmTaxSlabParm::saveCategoriesClicked()
{
    if (!Main::validateForm(this))
        return;
    // The codes are read from the left lists, so they include the entries just added and leave out
    // the revoked ones.
    const QStringList categories = codesOf(lstVchCategory);
    const QStringList bodyTypes = codesOf(lstBodyType);
    if (categories.isEmpty()) {
        ui::information(QStringLiteral("Please select atleast one vehicle Category."));
        return;
    }
    if (bodyTypes.isEmpty()) {
        ui::information(QStringLiteral("Please select atleast one Body Type."));
        return;
    }
    if (!TaxSlabAdmin::mayUse(TaxSlabAdmin::kParameterMenu)) {
        ui::information(TaxSlabAdmin::refusalText());
        return;
    }
    // Turns a field's text into a whole number; an empty field counts as 0.
    const auto fee = [](const QLineEdit *box) { return int(rt::val(box->text())); };
    // The complete lists are passed, not just the changes, and the five fees go by position: a
    // swapped pair would compile without complaint.
    const QString status = registration().UpdateVchAllRegFee(
        classCode(cboVchClass), categories, bodyTypes, fee(txtRegFee), fee(txtDupRCFee), fee(txtTransferFee),
        fee(txtRenewRegFee), fee(txtShowroomFee));
    // Only a successful save makes the lists the new starting point. After a failure the moves
    // still count as unsaved, and choosing another class asks about them.
    if (status == QLatin1String("success")) {
        m_classLists.take(); // what the lists show is what is stored now
        ui::information(QStringLiteral("Successfully saved the Registration Related Fees."));
    } else
        ui::message(status, ui::Icon::None);
    // The focus returns to the class list after a failed save as well as after a successful one;
    // the early returns above leave it where it was.
    cboVchClass->setFocus();
}
