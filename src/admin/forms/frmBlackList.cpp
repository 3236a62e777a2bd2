/*
 * Lists the complaints against one registration number and records a new complaint or the action
 * taken on a listed one. A search sets m_searchKey and refills the list; from there the add button
 * opens an empty complaint panel, and a click on a row opens the same panel read-only together
 * with the action panel. updateClicked() serves both cases and tells them apart by whether
 * frameComplain is enabled. Saving, cancelling and a new search all go through browse(), which
 * closes the panels and puts the searched number back in its boxes.
 */
#include "admin/forms/frmBlackList.h"

#include "admin/clsMaster.h"
#include "common/CodedItems.h"
#include "common/Main.h"
#include "common/forms/FieldChecks.h"
#include "common/forms/KeyFilters.h"
#include "common/forms/ScreenUtilities.h"
#include "common/globals.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"
#include "register/clsRegistration.h"
#include "register/forms/MasterLists.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

using ui::named;

// The values are positions in the header labels and in the string list showComplaints() builds for
// each row, so a column added or moved has to change in all three places.
enum Column {
    NumberColumn,
    RegnColumn,
    ChassisColumn,
    TypeColumn,
    TypeCodeColumn,
    ComplainColumn,
    DateColumn,
    ByColumn
};

// The text is read as a number and any fraction dropped before padding, so "7" and "007" both give
// "0007" and compare equal as keys.
QString fourDigits(const QString &text)
{
    return rt::zeroPad(qint64(rt::val(text)), 4);
}

// A listed complaint, by the columns that tell it from the others.
QString complaintKey(const QTreeWidgetItem *row)
{
    // The serial number is left out because it is only the row's place in one reading of the list.
    // The line break keeps neighbouring columns apart, so that "AB" followed by "C" does not equal
    // "A" followed by "BC". Rows alike in all four columns count as one complaint.
    return QStringList{row->text(RegnColumn), row->text(TypeCodeColumn), row->text(ComplainColumn),
                       row->text(DateColumn)}
        .join(QLatin1Char('\n'));
}

} // namespace

QString frmBlackList::regnNumber(const QString &series, const QString &number)
{
    // The fixed width lets the number be cut apart again by position: "DL1C" and "45" give "DL1C
    // 0045", whose first 6 characters are the padded series and last 4 the number. leftJustified()
    // does not shorten a longer series, so it must fit; the series boxes allow 6 characters.
    return series.trimmed().leftJustified(6, QLatin1Char(' ')) + fourDigits(number);
}

frmBlackList::frmBlackList(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmBlackList"));
    setWindowTitle(QStringLiteral("Black Listed Vehicles"));
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(QStringLiteral("Black Listed Vehicles"), this);
    QFont big = title->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    title->setFont(big);
    layout->addWidget(title);

    // Tab numbers run in one sequence over the screen: 0 and 1 for the search boxes, 4 to 11 for
    // the fields of the two panels. updateClicked() passes 4 and 11 to the form check, so
    // renumbering a panel field affects that call too.
    auto box = [this](QWidget *owner, const char *name, int maxLength, const QString &tag, int tab) {
        auto *edit = named(new QLineEdit(owner), name);
        edit->setMaxLength(maxLength);
        ui::setTag(edit, tag);
        ui::setTabIndex(edit, tab);
        // A number, a chassis number or a date shows whole; the long
        // descriptions take the room their row leaves.
        if (maxLength <= 30)
            ui::fitToLength(edit);
        return edit;
    };
    auto *search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Search on Registration Number:"), this));
    txtSearchRegNo = box(this, "txtSearchRegNo", 6, QStringLiteral("Registration No Series;X;N"), 0);
    txtSearchRegSr = box(this, "txtSearchRegSr", 4, QStringLiteral("Registration No Sequence;N;N"), 1);
    search->addWidget(txtSearchRegNo);
    search->addWidget(txtSearchRegSr);
    layout->addLayout(search);

    lstBlackListVch = named(new QTreeWidget(this), "lstBlackListVch");
    ui::setTabIndex(lstBlackListVch, 2);
    lstBlackListVch->setRootIsDecorated(false);
    lstBlackListVch->setHeaderLabels({QStringLiteral("S.No"), QStringLiteral("Regn No"),
                                      QStringLiteral("Chassis No"), QStringLiteral("Complain Type"),
                                      QStringLiteral("Complain Type Code"), QStringLiteral("Complain"),
                                      QStringLiteral("Complain Date"), QStringLiteral("Entered By")});
    lstBlackListVch->setToolTip(QStringLiteral("Click on Item to Update the Action Taken on Complain or "
                                               "Click on Column Header To Sort The Entries by "
                                               "that Column."));
    // Hidden but needed: complaintKey() compares the code, and itemClicked() uses it to find the
    // matching entry in the type box.
    lstBlackListVch->setColumnHidden(TypeCodeColumn, true);
    // Sorted by the text of the chosen column, as the list always sorted.
    lstBlackListVch->setSortingEnabled(true);
    lstBlackListVch->sortByColumn(NumberColumn, Qt::AscendingOrder);
    layout->addWidget(lstBlackListVch, 1);

    cmdAddComplain = named(new QPushButton(QStringLiteral("&Add New Complain"), this), "cmdAddComplain");
    ui::setTabIndex(cmdAddComplain, 3);
    ui::setCausesValidation(cmdAddComplain, false);
    layout->addWidget(cmdAddComplain, 0, Qt::AlignLeft);

    frameComplain = named(new QGroupBox(this), "frameComplain");
    auto *complain = new QGridLayout(frameComplain);
    txtRegNo = box(frameComplain, "txtRegNo", 6, QStringLiteral("Registration No Series;X;N"), 4);
    txtRegSr = box(frameComplain, "txtRegSr", 4, QStringLiteral("Registration No Sequence;N;N"), 5);
    txtChasisNo = box(frameComplain, "txtChasisNo", 30, QStringLiteral("Chassis Number;XC;Y"), 6);
    cboComplainType = named(new QComboBox(frameComplain), "cboComplainType");
    ui::setTag(cboComplainType, QStringLiteral("Complain Type;X;N"));
    ui::setTabIndex(cboComplainType, 7);
    txtComplain = box(frameComplain, "txtComplain", 300, QStringLiteral("Complain Description;S;N"), 8);
    txtComplainDt = box(frameComplain, "txtComplainDt", 11, QStringLiteral("Complain Date;D;N"), 9);
    txtComplainDt->setEnabled(false);
    complain->addWidget(new QLabel(QStringLiteral("Registration Number:"), frameComplain), 0, 0);
    complain->addWidget(txtRegNo, 0, 1);
    complain->addWidget(txtRegSr, 0, 2);
    complain->addWidget(new QLabel(QStringLiteral("Chassis No."), frameComplain), 0, 3);
    complain->addWidget(txtChasisNo, 0, 4);
    complain->addWidget(new QLabel(QStringLiteral("Complain Type:"), frameComplain), 1, 0);
    complain->addWidget(cboComplainType, 1, 1, 1, 2);
    complain->addWidget(new QLabel(QStringLiteral("Complain Date:"), frameComplain), 1, 3);
    complain->addWidget(txtComplainDt, 1, 4);
    complain->addWidget(new QLabel(QStringLiteral("Complain Description:"), frameComplain), 2, 0);
    complain->addWidget(txtComplain, 2, 1, 1, 4);
    layout->addWidget(frameComplain);

    frameAction = named(new QGroupBox(this), "frameAction");
    auto *action = new QGridLayout(frameAction);
    txtActionTaken = box(frameAction, "txtActionTaken", 100, QStringLiteral("Action Taken;S;N"), 10);
    txtActionDt = box(frameAction, "txtActionDt", 11, QStringLiteral("Action Date;D;N"), 11);
    txtActionDt->setEnabled(false);
    action->addWidget(new QLabel(QStringLiteral("Action Taken:"), frameAction), 0, 0);
    action->addWidget(txtActionTaken, 0, 1);
    action->addWidget(new QLabel(QStringLiteral("Action Date:"), frameAction), 0, 2);
    action->addWidget(txtActionDt, 0, 3);
    layout->addWidget(frameAction);

    auto *buttons = new QHBoxLayout;
    cmdUpdate = named(new QPushButton(QStringLiteral("&Update New Complain"), this), "cmdUpdate");
    ui::setTabIndex(cmdUpdate, 12);
    cmdCancel = named(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
    ui::setTabIndex(cmdCancel, 13);
    ui::setCausesValidation(cmdCancel, false);
    buttons->addStretch();
    buttons->addWidget(cmdUpdate);
    buttons->addWidget(cmdCancel);
    cmdExit = Main::exitButton(this);
    buttons->addWidget(cmdExit);
    layout->addLayout(buttons);

    // The list shows the complaints of the number the search boxes name: it
    // is read again only when they name another one, so a complaint being
    // typed stays when the boxes are left as they were (and is lost only
    // when the user agrees).
    // Empty boxes name nothing, as before any search: a complaint typed
    // then is saved without one.
    m_searchKeys = addKeyGroup(
        {txtSearchRegNo, txtSearchRegSr},
        [this] {
            if (txtSearchRegNo->text().trimmed().isEmpty() && rt::val(txtSearchRegSr->text()) == 0)
                return QString();
            return regnNumber(txtSearchRegNo->text(), txtSearchRegSr->text());
        },
        txtSearchRegSr);
    setValidateHandler(txtSearchRegSr, keyLookUp(m_searchKeys, [this] { return searchValidate(); }));
    setValidateHandler(txtRegSr, [this] { return regSrValidate(); });
    onClick(cmdAddComplain, [this] { addComplainClicked(); });
    connect(lstBlackListVch, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { itemClicked(item); });
    onClick(cmdCancel, [this] { cancelClicked(); });
    onClick(cmdUpdate, [this] { updateClicked(); });

    Main::placeForm(this, false, true);
    clsRegistration reg;
    db::Recordset rs;
    Main::fillComplainTypes(rs, cboComplainType, reg);
    cboComplainType->setCurrentIndex(-1);
    frameComplain->hide();
    frameAction->hide();
    cmdUpdate->hide();
    cmdCancel->hide();
}

void frmBlackList::keyPress(int &keyAscii)
{
    Main::validateKey(keyAscii);
}

void frmBlackList::clearFields()
{
    Main::clearControls(this);
    // Done after clearControls(), so that the boxes still name the number the list shows. "DL1C
    // 0045" goes back as "DL1C" and "0045"; before any search the key is empty and so are both
    // boxes.
    txtSearchRegNo->setText(m_searchKey.left(6).trimmed());
    txtSearchRegSr->setText(m_searchKey.right(4));
}

void frmBlackList::showComplaints(const QString &regnNo)
{
    // With sorting on, Qt would place each row as it is added; with it off the rows go in as read
    // and are sorted once at the end. clear() deletes the old rows, so no row pointer may be kept
    // across this call.
    lstBlackListVch->setSortingEnabled(false);
    lstBlackListVch->clear();
    const db::Recordset rs = clsRegistration().getBlackListedVch(true, regnNo);
    int row = 0;
    // The loop steps a copy, since rs is const. A recordset that is not open leaves the list
    // empty.
    for (db::Recordset r = rs; r.isOpen() && !r.eof(); r.moveNext()) {
        const db::Field date = r.field(QStringLiteral("COMPLAIN_DT"));
        new QTreeWidgetItem(lstBlackListVch,
                            {QString::number(++row) + QLatin1Char('.'), r.text(QStringLiteral("REGN_NO")),
                             r.text(QStringLiteral("CHASI_NO")), r.text(QStringLiteral("COMPLAIN_DESC")),
                             r.text(QStringLiteral("COMPLAIN_TYPE")), r.text(QStringLiteral("COMPLAIN")),
                             date.isNull() ? QString() : rt::formatDate(date.toDate()),
                             r.text(QStringLiteral("DEAL_CD"))});
    }
    lstBlackListVch->setSortingEnabled(true);
}

QString frmBlackList::panelName() const
{
    // The action panel is shown only for a listed complaint, so its visibility tells which of the
    // two jobs is open. With no panel open the answer is also the new complaint.
    return frameAction->isVisible() ? m_shownComplaintName : QStringLiteral("the new complaint");
}

void frmBlackList::reselectShownComplaint()
{
    const QSignalBlocker quiet(lstBlackListVch);
    // Qt has already selected the clicked row by the time the user says No. The selection is
    // dropped first, so that no row stays selected when nothing matches, as while a new complaint
    // is typed.
    lstBlackListVch->clearSelection();
    for (int i = 0; i < lstBlackListVch->topLevelItemCount(); ++i)
        if (QTreeWidgetItem *row = lstBlackListVch->topLevelItem(i);
            !m_shownComplaint.isEmpty() && complaintKey(row) == m_shownComplaint) {
            lstBlackListVch->setCurrentItem(row);
            return;
        }
}

void frmBlackList::browse()
{
    // The remembered complaint goes with the panel: if it stayed, clicking its row again would
    // look like a click on the complaint already open and do nothing.
    m_shownComplaint.clear();
    m_shownComplaintName.clear();
    frameComplain->hide();
    frameAction->hide();
    cmdUpdate->hide();
    cmdCancel->hide();
    cmdAddComplain->show();
    clearFields();
}

// Returns true on each path: when the user says No, the old number is put back instead of the box
// being refused.
bool frmBlackList::searchValidate()
{
    // Boxes that name nothing, before any search, have nothing to look up.
    if (m_searchKey.isEmpty() && shownKey(m_searchKeys).isEmpty())
        return true;
    // A complaint or an action typed before any search is lost with the
    // panel only when the user agrees (after a search the look-up asked);
    // No keeps it, and the boxes name what the list shows again.
    if (loadedKey(m_searchKeys).isEmpty() &&
        !mayLookUpInstead(panelName(), regnNumber(txtSearchRegNo->text(), txtSearchRegSr->text()))) {
        txtSearchRegNo->setText(m_searchKey.left(6).trimmed());
        txtSearchRegSr->setText(m_searchKey.right(4));
        return true;
    }
    txtSearchRegNo->setText(txtSearchRegNo->text().trimmed());
    txtSearchRegSr->setText(fourDigits(txtSearchRegSr->text()));
    // The key must be set before browse(), which refills the search boxes from it; the other way
    // round the previous number would come back.
    m_searchKey = regnNumber(txtSearchRegNo->text(), txtSearchRegSr->text());
    browse();
    showComplaints(m_searchKey);
    return true;
}

bool frmBlackList::regSrValidate()
{
    if (rt::val(txtRegSr->text()) == 0) {
        ui::critical(QStringLiteral("Wrong Vehicle No."));
        return false;
    }
    txtRegSr->setText(fourDigits(txtRegSr->text()));
    return true;
}

void frmBlackList::cancelClicked()
{
    browse();
}

void frmBlackList::addComplainClicked()
{
    m_shownComplaint.clear();
    m_shownComplaintName.clear();
    clearFields();
    frameComplain->show();
    // This is more than looks: updateClicked() reads the enabled state as the sign of a new
    // complaint. It has to be set each time, since itemClicked() turns it off.
    frameComplain->setEnabled(true);
    frameAction->hide();
    txtComplainDt->setText(rt::formatDate(rt::Clock::today()));
    cmdUpdate->setText(QStringLiteral("&Update New Complain"));
    cmdUpdate->show();
    cmdCancel->show();
    cmdAddComplain->hide();
}

void frmBlackList::itemClicked(QTreeWidgetItem *item)
{
    if (!item || lstBlackListVch->topLevelItemCount() == 0)
        return;
    // The complaint on the screen clicked again keeps the action typed for
    // it; another one replaces what was typed only when the user agrees.
    const QString complaint = complaintKey(item);
    if (complaint == m_shownComplaint)
        return;
    const QString name = QStringLiteral("complaint ") + item->text(NumberColumn).remove(QLatin1Char('.'));
    if (!mayLookUpInstead(panelName(), name)) {
        reselectShownComplaint();
        return;
    }
    discardTypedEdits();
    m_shownComplaint = complaint;
    m_shownComplaintName = name;
    clearFields();
    frameComplain->show();
    // Read-only here, since only the action is entered; this also makes updateClicked() take the
    // action path.
    frameComplain->setEnabled(false);
    frameAction->show();
    frameAction->setEnabled(true);
    txtActionDt->setText(rt::formatDate(rt::Clock::today()));
    cmdUpdate->setText(QStringLiteral("&Update Action"));
    cmdUpdate->show();
    cmdCancel->show();
    cmdAddComplain->hide();
    const QString regn = item->text(RegnColumn);
    // Cut by position, as regnNumber() lays it out: "DL1C  0045" gives "DL1C  " and "0045". The
    // padding blanks are trimmed off in updateClicked().
    txtRegNo->setText(regn.left(6));
    txtRegSr->setText(regn.mid(6, 4));
    txtChasisNo->setText(item->text(ChassisColumn));
    // Cleared first, so that a code matching no entry shows no type instead of an earlier one.
    cboComplainType->setCurrentIndex(-1);
    const int code = int(rt::val(item->text(TypeCodeColumn)));
    for (int i = 0; i < cboComplainType->count(); ++i)
        if (Main::lastCode(cboComplainType->itemText(i)) == code) {
            cboComplainType->setCurrentIndex(i);
            break;
        }
    txtComplain->setText(item->text(ComplainColumn));
    txtComplainDt->setText(item->text(DateColumn));
}

void frmBlackList::updateClicked()
{
    // The complaint is recorded beside the list the search boxes name.
    if (!actsOnShownKeys())
        return;
    if (!Main::validateForm(this, 4, 11))
        return;
    txtRegNo->setText(txtRegNo->text().trimmed());
    txtRegSr->setText(fourDigits(txtRegSr->text()));
    const QString regn = regnNumber(txtRegNo->text(), txtRegSr->text());
    // An enabled panel was opened by addComplainClicked(), a disabled one by itemClicked(). The
    // value is read once and decides the checks, the action arguments and the closing message.
    const bool isNew = frameComplain->isEnabled();
    clsRegistration reg;
    if (isNew) {
        // A chassis another registered vehicle holds is refused before any question.
        if (const QString refusal = reg.complaintChassisRefusal(regn, txtChasisNo->text());
            !refusal.isEmpty()) {
            ui::critical(refusal);
            txtChasisNo->setFocus();
            return;
        }
        // An unknown registration number is no bar: with no owner found, or no open recordset, the
        // user may still go on after a warning. The action path skips these checks, because its
        // complaint is already listed.
        const db::Recordset rs = reg.getAllOwnerDetails(regn, QString(), false);
        if ((!rs.isOpen() || rs.eof()) &&
            !ui::askYesNo(QStringLiteral("This Registration No does not Exist in your Office.") +
                              QStringLiteral("\r\nAre You Sure to Register a Complain Against This."),
                          false))
            return;
    }
    if (!ui::askYesNo(QStringLiteral("Please Confirm. Do you want to Save the data.")))
        return;
    // The writer records an administration decision: the right is asked here,
    // at the write, not only by the menu.
    if (!admin::userMayUse(QStringLiteral("mnuBlackList"))) {
        ui::critical(admin::notAllowedText());
        return;
    }
    // For an action the disabled fields still supply the complaint's chassis, type, text and date,
    // so the call carries the whole complaint. For a new complaint the action text and date are
    // empty.
    const QString status = reg.updateComplain(
        regn, txtChasisNo->text(), Main::lastCode(cboComplainType->currentText()), txtComplain->text(),
        txtComplainDt->text(), gstrUserId, isNew ? QString() : txtActionTaken->text(),
        isNew ? QString() : txtActionDt->text());
    // Only the exact text "success" counts. Any other status is shown as it came, and the return
    // leaves the panel and its input in place for another try.
    if (status != QLatin1String("success")) {
        ui::critical(status);
        return;
    }
    ui::information(isNew ? QStringLiteral("New Complain is Recorded Successfully.")
                          : QStringLiteral("Action is Recorded Successfully Against Complain."));
    browse();
    // The list is read again for the searched number, which need not be the one just saved: a new
    // complaint can name another vehicle in its own boxes.
    showComplaints(m_searchKey);
}
