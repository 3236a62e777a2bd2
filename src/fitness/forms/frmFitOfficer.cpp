/*
 * Edits the fitness officers in a list on the screen and writes them back in one save. fillList
 * loads them into both m_read and the list; adding, renaming and switching the active flag change
 * the list alone, and saveClicked passes both to FitOfficers::save. m_shownOfficer tells the two
 * uses of the boxes apart: empty while a new officer is typed, otherwise the code of the officer
 * clicked. The boxes are checked by typedOfficerTaken before takeTypedOfficer or a save uses them,
 * since the later steps convert the code without testing it again.
 */
#include "fitness/forms/frmFitOfficer.h"

#include "common/Main.h"
#include "common/forms/KeyFilters.h"
#include "common/forms/ScreenUtilities.h"
#include "common/globals.h"

#include "platform/db/DbError.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// The order is that of the texts in addItem, and of the header labels and widths set in the
// constructor.
enum Column { NumberColumn, CodeColumn, NameColumn, ActiveColumn };

} // namespace

frmFitOfficer::frmFitOfficer(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmFitOfficer"));
    setWindowTitle(QStringLiteral("Manage Fitness Officer"));

    auto *layout = new QGridLayout(this);
    // Returns the widget with its own type, so that creating, naming and storing it fit in one
    // statement.
    auto named = [this](auto *widget, const char *name) {
        widget->setObjectName(QLatin1String(name));
        return widget;
    };
    lblCode = named(new QLabel(QStringLiteral("Officer Code :"), this), "lblCode");
    txtCode = named(new QLineEdit(this), "txtCode");
    lblOfficer = named(new QLabel(QStringLiteral("Officer Name :"), this), "lblOfficer");
    txtOfficer = named(new QLineEdit(this), "txtOfficer");
    lblCode->setBuddy(txtCode);
    lblOfficer->setBuddy(txtOfficer);
    // The lists show an officer's code in three digits; the name as stored.
    txtCode->setMaxLength(3);
    txtOfficer->setMaxLength(50);
    lstFitOfficer = named(new QTreeWidget(this), "lstFitOfficer");
    cmdAddUpdate = named(new QPushButton(QStringLiteral("Add"), this), "cmdAddUpdate");
    cmdActDeact = named(new QPushButton(QStringLiteral("Deactive"), this), "cmdActDeact");
    cmdSave = named(new QPushButton(QStringLiteral("&Save"), this), "cmdSave");
    cmdExit = named(new QPushButton(QStringLiteral("E&xit"), this), "cmdExit");
    ui::setCausesValidation(cmdExit, false);
    setCancelButton(cmdExit);

    layout->addWidget(lblCode, 0, 0);
    layout->addWidget(txtCode, 0, 1);
    layout->addWidget(lblOfficer, 1, 0);
    layout->addWidget(txtOfficer, 1, 1);
    layout->addWidget(lstFitOfficer, 2, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {cmdAddUpdate, cmdActDeact, cmdSave, cmdExit})
        buttons->addWidget(button);
    layout->addLayout(buttons, 3, 0, 1, 2);

    // The list view in report mode: one row per officer, its columns in twips.
    lstFitOfficer->setRootIsDecorated(false);
    lstFitOfficer->setHeaderLabels({QStringLiteral("S. No."), QStringLiteral("Officer Code"),
                                    QStringLiteral("Fitness Officers"), QStringLiteral("Active")});
    // Indexed by column, in the order of the Column enum.
    const int widths[] = {2000, 2000, 6000, 1000};
    for (int column = 0; column < 4; ++column)
        lstFitOfficer->setColumnWidth(column, ui::twipsToPixels(widths[column]));

    setKeyFilter(txtCode, [](int &key) { Main::keyNumeric(key, false); });
    // An officer's name is held to the rule of every master's name.
    setKeyFilter(txtOfficer, [](int &key) { Main::keyMasterName(key); });
    connect(lstFitOfficer, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { itemClicked(item); });
    onClick(cmdAddUpdate, [this] { addUpdateClicked(); });
    onClick(cmdActDeact, [this] { actDeactClicked(); });
    onClick(cmdSave, [this] { saveClicked(); });
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
    setEscapeGuard([this] { return mayCloseOnEscape(); });

    Main::placeForm(this, true, false);
    fillList();
}

// Runs when the screen opens and again after a save. It resets the numbering along with the rows,
// but leaves the boxes to backToAdd.
void frmFitOfficer::fillList()
{
    lstFitOfficer->clear();
    m_nextNumber = 1;
    try {
        m_read = FitOfficers::read();
    } catch (const db::DbError &error) {
        // After a failed read both the list and m_read are empty, so the two still agree and
        // mayCloseOnEscape sees no change in the list.
        m_read.clear();
        ui::critical(error.description());
    }
    for (const FitOfficers::Officer &officer : m_read)
        addItem(QString::number(officer.code), officer.name, officer.active);
}

// The list given as parent takes the new item and owns it. Officers added by hand carry on the
// numbering that fillList began.
void frmFitOfficer::addItem(const QString &code, const QString &name, const QString &active)
{
    new QTreeWidgetItem(lstFitOfficer, {QString::number(m_nextNumber++), code, name, active});
}

// Compares text, which works because fillList and takeTypedOfficer both write codes through
// QString::number: a typed "08" stands in the list as "8".
QTreeWidgetItem *frmFitOfficer::itemOf(const QString &code) const
{
    for (int i = 0; i < lstFitOfficer->topLevelItemCount(); ++i)
        if (lstFitOfficer->topLevelItem(i)->text(CodeColumn) == code)
            return lstFitOfficer->topLevelItem(i);
    return nullptr;
}

// Puts the clicked officer into the boxes for an update. The question about typed text comes
// before any box changes, so a No leaves them as they were.
void frmFitOfficer::itemClicked(QTreeWidgetItem *item)
{
    if (!item)
        return;
    // The officer on the screen clicked again keeps the name typed for him;
    // another one replaces what was typed only once the user agrees. No
    // makes the officer on the screen the current one again, whom Update
    // acts on.
    const QString code = item->text(CodeColumn);
    if (!m_shownOfficer.isEmpty() && code == m_shownOfficer)
        return;
    const auto officer = [](const QString &number) { return QStringLiteral("officer ") + number; };
    if (!mayLookUpInstead(m_shownOfficer.isEmpty() ? QStringLiteral("the new officer")
                                                   : officer(m_shownOfficer),
                          officer(code))) {
        // The click has already moved the selection, so it is moved back, with the list's signals
        // held while that happens. For a new officer there is no row to return to and the
        // selection is emptied.
        const QSignalBlocker quiet(lstFitOfficer);
        lstFitOfficer->setCurrentItem(m_shownOfficer.isEmpty() ? nullptr : itemOf(m_shownOfficer));
        return;
    }
    discardTypedEdits();
    m_shownOfficer = code;
    cmdAddUpdate->setText(QStringLiteral("Update"));
    txtCode->setText(item->text(CodeColumn));
    txtOfficer->setText(item->text(NameColumn));
    // The code identifies the row that Update changes, so only the name can be edited until
    // backToAdd unlocks the box.
    txtCode->setEnabled(false);
    // The caption names what a click will do: "Y" offers to deactivate, and any other value counts
    // as inactive. actDeactClicked applies the same test.
    cmdActDeact->setText(item->text(ActiveColumn) == QLatin1String("Y") ? QStringLiteral("Deactive")
                                                                        : QStringLiteral("Active"));
}

// Returns the boxes to typing a new officer. Clearing m_shownOfficer is what switches the mode;
// the other methods look at it and not at the button's caption.
void frmFitOfficer::backToAdd()
{
    m_shownOfficer.clear();
    txtCode->clear();
    txtOfficer->clear();
    txtCode->setEnabled(true);
    cmdAddUpdate->setText(QStringLiteral("Add"));
    // No officer is shown: none stays chosen in the list for a later button.
    const QSignalBlocker quiet(lstFitOfficer);
    lstFitOfficer->setCurrentItem(nullptr);
}

// The list is searched first, since it also holds officers added but not yet saved.
bool frmFitOfficer::codeExists(qint64 code) const
{
    // A code is a number: "08" is officer 8.
    for (int i = 0; i < lstFitOfficer->topLevelItemCount(); ++i)
        if (lstFitOfficer->topLevelItem(i)->text(CodeColumn).toLongLong() == code)
            return true;
    // The table is asked as well, because it may have gained an officer after the list was read.
    db::Recordset rs =
        Main::openRecordset(QStringLiteral("SELECT CODE FROM FIT_OFFICER WHERE CODE = ?"), {code});
    return rs.isOpen() && !rs.eof();
}

void frmFitOfficer::addUpdateClicked()
{
    if (typedOfficerTaken())
        takeTypedOfficer();
}

// True means that the officer may be taken, not that he has been. For a shown officer only the
// name is checked; for a new one the code must be present, numeric and unused, and the name filled
// in.
bool frmFitOfficer::typedOfficerTaken()
{
    // Returns false itself, so that each check can show its message, set the focus and leave in
    // one statement.
    const auto refuse = [](const QString &message, QLineEdit *box) {
        ui::information(message);
        box->setFocus();
        return false;
    };
    const QString blankName = QStringLiteral("Officer Name should not be blank.");
    // The save refuses an officer without a name: an update says so too.
    if (!m_shownOfficer.isEmpty())
        return txtOfficer->text().trimmed().isEmpty() ? refuse(blankName, txtOfficer) : true;
    const QString code = txtCode->text().trimmed();
    if (code.isEmpty())
        return refuse(QStringLiteral("Officer Code should not be blank."), txtCode);
    if (txtOfficer->text().trimmed().isEmpty())
        return refuse(blankName, txtOfficer);
    // A failed conversion gives 0, so the flag is needed to tell "abc" from a typed 0.
    bool isNumber = false;
    const qint64 number = code.toLongLong(&isNumber);
    if (!isNumber)
        return refuse(QStringLiteral("The officer code \"%1\" is not a number.").arg(code), txtCode);
    if (codeExists(number))
        return refuse(QStringLiteral("Fitness Officer [") + txtCode->text() +
                          QStringLiteral("] already exist"),
                      txtCode);
    return true;
}

// Expects typedOfficerTaken to have passed. listedOfficers builds the same result without touching
// the list, so a change to how names or codes are taken belongs in both.
void frmFitOfficer::takeTypedOfficer()
{
    if (!m_shownOfficer.isEmpty()) {
        if (QTreeWidgetItem *item = itemOf(m_shownOfficer))
            item->setText(NameColumn, txtOfficer->text());
        // Comes after the row is updated, because it clears the code by which the row is found.
        backToAdd();
        return;
    }
    // The code goes through a number, which drops leading zeros, and a new officer starts as
    // active.
    addItem(QString::number(txtCode->text().trimmed().toLongLong()), txtOfficer->text().trimmed(),
            QStringLiteral("Y"));
    txtCode->clear();
    txtOfficer->clear();
}

// Spaces alone do not count as typed.
bool frmFitOfficer::officerTyped() const
{
    return !m_shownOfficer.isEmpty() || !txtCode->text().trimmed().isEmpty() ||
           !txtOfficer->text().trimmed().isEmpty();
}

// Works on a copy of the rows, so a save or a closing of the screen can be judged by its outcome
// while the list and boxes stay unchanged.
QList<FitOfficers::Officer> frmFitOfficer::listedOfficers(bool withTyped) const
{
    QList<FitOfficers::Officer> officers;
    for (int i = 0; i < lstFitOfficer->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = lstFitOfficer->topLevelItem(i);
        officers.append(
            {item->text(CodeColumn).toLongLong(), item->text(NameColumn), item->text(ActiveColumn)});
    }
    if (!withTyped || !officerTyped())
        return officers;
    if (m_shownOfficer.isEmpty()) {
        officers.append(
            {txtCode->text().trimmed().toLongLong(), txtOfficer->text().trimmed(), QStringLiteral("Y")});
        return officers;
    }
    // The shown officer is already among the rows, so his name is replaced there and no second
    // entry is added.
    for (FitOfficers::Officer &officer : officers)
        if (QString::number(officer.code) == m_shownOfficer)
            officer.name = txtOfficer->text();
    return officers;
}

void frmFitOfficer::actDeactClicked()
{
    // The button acts on the officer the boxes show, and on nothing else:
    // what is typed for a new officer stays.
    QTreeWidgetItem *item = m_shownOfficer.isEmpty() ? nullptr : itemOf(m_shownOfficer);
    if (!item) {
        ui::information(QStringLiteral("Click the officer in the list first: %1 acts on the officer the "
                                       "boxes show, and they show none.")
                            .arg(cmdActDeact->text()));
        return;
    }
    // A name typed for him is taken with the flag, as Update takes it.
    if (!typedOfficerTaken())
        return;
    // Changes the list only; the new flag reaches the database with the next save. "Y" becomes
    // "N", and anything else becomes "Y".
    item->setText(NameColumn, txtOfficer->text());
    item->setText(ActiveColumn,
                  item->text(ActiveColumn) == QLatin1String("Y") ? QStringLiteral("N") : QStringLiteral("Y"));
    backToAdd();
}

// Compares the outcome with the officers as read, not a record of clicks: one switched from "Y" to
// "N" and back causes no question. A half-typed new officer does, because listedOfficers appends
// him even without a code.
bool frmFitOfficer::mayCloseOnEscape()
{
    if (listedOfficers(true) == m_read && !hasTypedEdits())
        return true;
    return ui::askYesNo(QStringLiteral("The officers changed are not saved. Close the screen and lose them?"),
                        false);
}

void frmFitOfficer::saveClicked()
{
    // The officer the boxes show is saved with the list, as Add or Update
    // would take him; Add's refusals come before the question, and nothing
    // on the screen changes until the save is done: No, or a refusal, keeps
    // the list and the boxes as they were.
    const bool typed = officerTyped();
    if (typed && !typedOfficerTaken())
        return;
    if (!ui::askYesNo(QStringLiteral("Please Confirm. Do you want to save the fitness officer data?")))
        return;
    // The officers as read go along so that the save can tell what changed.
    const QString answer = FitOfficers::save(m_read, listedOfficers(typed));
    // Any other answer is shown as the error text. The list, the boxes and m_read stay, so the
    // user can correct the entry and save again.
    if (answer != QLatin1String("success")) {
        ui::critical(answer);
        return;
    }
    backToAdd();
    ui::information(QStringLiteral("Fitness Officer Updated."));
    // Reads the officers again, so that the next save is compared with what is now stored and not
    // with the earlier state.
    fillList();
}
