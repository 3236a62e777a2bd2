/*
 * Lets an administrator register a user or change an existing one: name, description, password and
 * assigned roles. The constructor builds the controls, then Form_Load fills them. A choice in
 * cboUsers goes through cboUsers_Click to loadSelectedUser, which puts the form into adding or
 * updating; the caption of cmdAddAppUser holds that mode, and cmdAddAppUser_Click reads it back.
 * The roles sit in two RoleTree objects, and the assigned ones become a permission text when the
 * user is stored through m_users. m_loadedUser and m_shownUser guard typed work when another user
 * is chosen.
 */
#include "users/forms/frmUserMgt.h"

#include "common/ConnectionSettings.h"
#include "common/Main.h"
#include "common/UserId.h"
#include "common/forms/FieldChecks.h"
#include "common/forms/KeyFilters.h"
#include "common/forms/ScreenUtilities.h"
#include "common/globals.h"
#include "users/PasswordDigest.h"
#include "users/forms/UserLists.h"

#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kAddNewUser = QStringLiteral("Add New User");
// More than a caption: cmdAddAppUser_Click compares the button's text with this constant to decide
// between adding and updating, so the button must be set from it and not from a literal of its
// own.
const QString kAddCaption = QStringLiteral("&Add");
const QString kUpdateCaption = QStringLiteral("&Update");

// Returns the widget with its own type, so a control can be made, named and assigned in one
// expression.
template <typename T> T *named(T *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

QLabel *label(const QString &name, const QString &text)
{
    return named(new QLabel(text), name);
}

QLineEdit *textBox(const QString &name, int maxLength, bool password = false)
{
    auto *box = named(new QLineEdit, name);
    box->setMaxLength(maxLength);
    if (password)
        box->setEchoMode(QLineEdit::Password);
    return box;
}

QPushButton *button(const QString &name, const QString &caption, const QString &tip = {})
{
    auto *b = named(new QPushButton(caption), name);
    b->setToolTip(tip);
    return b;
}

} // namespace

frmUserMgt::frmUserMgt(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmUserMgt"));
    setWindowTitle(QStringLiteral("User Management"));
    // CustomizeWindowHint turns off the default title bar buttons; the hints after it bring back
    // just the title and the close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Slot 0 is left empty so that a role's number is its index: 5 is "Officer", shown as
    // "Officers". The order must stay as it is, since the numbers 1 to 6 are also the picture
    // numbers of the role nodes.
    m_roles = {{{},
                {QStringLiteral("Cashier"), QStringLiteral("Cashiers")},
                {QStringLiteral("Clerk"), QStringLiteral("Entry Cleark")},
                {QStringLiteral("Backlog"), QStringLiteral("Backlog Operators")},
                {QStringLiteral("Printer"), QStringLiteral("Print Operators")},
                {QStringLiteral("Officer"), QStringLiteral("Officers")},
                {QStringLiteral("Admin"), QStringLiteral("Administrators")}}};
    // Form_Load uses the controls and both role trees, so they have to exist first.
    buildControls();
    Form_Load();
}

frmUserMgt::~frmUserMgt() = default;

// Controls are made without a parent and adopted by the form when their layout is attached, so Qt
// deletes them with it and nothing here is freed by hand.
void frmUserMgt::buildControls()
{
    auto *top = new QVBoxLayout(this);

    auto *Frame1 = named(new QFrame, QStringLiteral("Frame1"));
    auto *band = new QHBoxLayout(Frame1);
    lblDb = label(QStringLiteral("lblDb"), QStringLiteral("Database Type - "));
    QFont bandFont(QStringLiteral("Arial"));
    bandFont.setPointSizeF(14.25);
    lblDb->setFont(bandFont);
    band->addStretch();
    band->addWidget(lblDb);
    band->addStretch();
    top->addWidget(Frame1);

    auto *fmAppUsers =
        named(new QGroupBox(QStringLiteral("Application Users")), QStringLiteral("fmAppUsers"));
    auto *Frame5 = named(new QGroupBox(QStringLiteral("Register New / Modify Existing Users")),
                         QStringLiteral("Frame5"));
    (new QVBoxLayout(fmAppUsers))->addWidget(Frame5);
    top->addWidget(fmAppUsers);
    // Four columns: caption, box, caption, box. The user list, the role trees and the buttons each
    // span all four.
    auto *form = new QGridLayout(Frame5);

    auto *userRow = new QHBoxLayout;
    userRow->addStretch();
    userRow->addWidget(label(QStringLiteral("Label2"), QStringLiteral("Registered Users:")));
    cboUsers = named(new QComboBox, QStringLiteral("cboUsers"));
    cboUsers->setMinimumWidth(260);
    userRow->addWidget(cboUsers);
    userRow->addStretch();
    form->addLayout(userRow, 0, 0, 1, 4);

    txtAppUserName = textBox(QStringLiteral("txtAppUserName"), 8);
    setKeyFilter(txtAppUserName, [this](int &key) { txtAppUserName_KeyPress(key); });
    // Answers true whatever was typed; an empty name is refused only when the user is saved.
    setValidateHandler(txtAppUserName, [this] {
        txtAppUserName_Validate();
        return true;
    });
    txtComments = textBox(QStringLiteral("txtComments"), 100);
    txtAppPassword = textBox(QStringLiteral("txtAppPassword"), PasswordDigest::kMaxLength, true);
    txtAppPassword->setToolTip(QStringLiteral("Enter the desired password here"));
    txtAppConPassword = textBox(QStringLiteral("txtAppConPassword"), PasswordDigest::kMaxLength, true);
    txtAppConPassword->setToolTip(QStringLiteral("Confirm the password entered above"));
    QLabel *userNameLabel = label(QStringLiteral("Label6"), QStringLiteral("User Name:"));
    userNameLabel->setBuddy(txtAppUserName); // the box's name in what is said of it
    form->addWidget(userNameLabel, 1, 0);
    form->addWidget(txtAppUserName, 1, 1);
    // Each box's caption names it, also when it refuses what is typed.
    const auto captionOf = [](QLabel *caption, QWidget *box) {
        caption->setBuddy(box);
        return caption;
    };
    form->addWidget(captionOf(label(QStringLiteral("Label7"), QStringLiteral("Full User Name/Designation:")),
                              txtComments),
                    1, 2);
    form->addWidget(txtComments, 1, 3);
    form->addWidget(captionOf(label(QStringLiteral("Label5"), QStringLiteral("Password:")), txtAppPassword),
                    2, 0);
    form->addWidget(txtAppPassword, 2, 1);
    form->addWidget(
        captionOf(label(QStringLiteral("Label1"), QStringLiteral("Confirm Password:")), txtAppConPassword), 2,
        2);
    form->addWidget(txtAppConPassword, 2, 3);

    Frame6 = named(new QFrame, QStringLiteral("Frame6"));
    Frame6->setToolTip(QStringLiteral("Adds, changes, or deletes data from all user tables in the database"));
    // Disabling the frame disables both role trees inside it. They open up once a registered user
    // is loaded or a name has been typed for a new one.
    Frame6->setEnabled(false);
    auto *trees = new QGridLayout(Frame6);
    auto *Label3 =
        label(QStringLiteral("Label3"), QStringLiteral("Available Roles (Double Click To GRANT):"));
    auto *Label4 =
        label(QStringLiteral("Label4"), QStringLiteral("Assigned Roles (Double Click To REVOKE):"));
    for (QLabel *caption : {Label3, Label4})
        caption->setStyleSheet(QStringLiteral("color: blue"));
    tvAvailableRoles = named(new QTreeWidget, QStringLiteral("tvAvailableRoles"));
    tvAvailableRoles->setToolTip(QStringLiteral("To GRANT the Role Please Double Click on that Role Node"));
    tvAssignRoles = named(new QTreeWidget, QStringLiteral("tvAssignRoles"));
    tvAssignRoles->setToolTip(QStringLiteral("To REVOKE the Role Please Double Click on that Role Node"));
    for (QTreeWidget *tree : {tvAvailableRoles, tvAssignRoles})
        tree->setMinimumSize(340, 240);
    // RoleTree keeps a plain pointer to its widget and sets it up at once, so the two tree widgets
    // must have been created above.
    m_available = std::make_unique<RoleTree>(tvAvailableRoles);
    m_assigned = std::make_unique<RoleTree>(tvAssignRoles);
    optOperator = named(new QRadioButton(QStringLiteral("Operator")), QStringLiteral("optOperator"));
    optOperator->setToolTip(QStringLiteral("Choose this if the user is only an operator."));
    // Both radio buttons are hidden, so one is checked beforehand: saving is refused when neither
    // is.
    optOperator->setChecked(true);
    optOperator->setVisible(false);
    optAprover = named(new QRadioButton(QStringLiteral("Approver")), QStringLiteral("optAprover"));
    optAprover->setToolTip(QStringLiteral("Choose this if the user is an approver only."));
    optAprover->setVisible(false);
    trees->addWidget(Label3, 0, 0);
    trees->addWidget(Label4, 0, 1);
    trees->addWidget(tvAvailableRoles, 1, 0);
    trees->addWidget(tvAssignRoles, 1, 1);
    trees->addWidget(optOperator, 2, 0);
    trees->addWidget(optAprover, 2, 1);
    form->addWidget(Frame6, 3, 0, 1, 4);

    cmdAddAppUser =
        button(QStringLiteral("cmdAddAppUser"), kAddCaption, QStringLiteral("Add the user to the database"));
    QFont bold(QStringLiteral("Arial"));
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    cmdAddAppUser->setFont(bold);
    cmdResetAppFm =
        button(QStringLiteral("cmdResetAppFm"), QStringLiteral("&Reset"), QStringLiteral("Reset the form"));
    cmdExitApp = button(QStringLiteral("cmdExitApp"), QStringLiteral("E&xit"));
    cmdDelAppUser = button(QStringLiteral("cmdDelAppUser"), QStringLiteral("Delete Selected User"),
                           QStringLiteral("Remove the selected users from the database"));
    // Deleting a user is not offered on this screen.
    cmdDelAppUser->setVisible(false);
    cmdDelAppUser->setEnabled(false);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {cmdAddAppUser, cmdResetAppFm, cmdExitApp, cmdDelAppUser})
        buttons->addWidget(b);
    buttons->addStretch();
    form->addLayout(buttons, 4, 0, 1, 4);

    // The list names the user the screen shows: choosing in it is no typed work.
    setKeyBox(cboUsers);
    // The controls whose contents count as work that could be lost. The available roles are left
    // out, because a grant or revoke shows in the assigned tree.
    m_loadedUser =
        ui::ShownValues{txtAppUserName, txtComments, txtAppPassword, txtAppConPassword, tvAssignRoles};
    on(cboUsers, &QComboBox::currentIndexChanged, [this] { cboUsers_Click(); });
    onClick(cmdAddAppUser, [this] { cmdAddAppUser_Click(); });
    onClick(cmdResetAppFm, [this] { cmdResetAppFm_Click(); });
    connect(cmdExitApp, &QPushButton::clicked, this, &QDialog::reject);
    setCancelButton(cmdExitApp);
    on(tvAvailableRoles, &QTreeWidget::itemDoubleClicked, [this] { tvAvailableRoles_DblClick(); });
    on(tvAssignRoles, &QTreeWidget::itemDoubleClicked, [this] { tvAssignRoles_DblClick(); });
}

// Runs once, from the constructor. The database kind is appended to the label's present text, so a
// second run would show it twice.
void frmUserMgt::Form_Load()
{
    // 12000 by 8200 twips, below the main window's top.
    resize(ui::twipsToPixels(12000), ui::twipsToPixels(8200));
    Main::placeForm(this, false, true);
    // The kind of the office's database this workstation is connected to, as
    // its settings name it ("SQLite", "Oracle", "SQLServer").
    lblDb->setText(lblDb->text() + Main::dbKindText(gintDbType));
    fillUserList();
    loadAvailableRoles();
    loadSelectedUser();
}

void frmUserMgt::keyPress(int &keyAscii)
{
    keyAscii = Main::enterToTab(keyAscii);
}

void frmUserMgt::txtAppUserName_KeyPress(int &keyAscii)
{
    // A user name takes no blank and none of - ; + ` & ' # : < = > ? @.
    Main::keyUserId(keyAscii);
}

void frmUserMgt::txtAppUserName_Validate()
{
    // A new user's roles can be granted once a name has been typed.
    if (!txtAppUserName->text().isEmpty())
        Frame6->setEnabled(true);
}

void frmUserMgt::fillUserList()
{
    // Called without an id, this asks for all users. If the query fails, the loop is skipped and
    // the list holds just "Add New User".
    db::Recordset rs = m_users.getAllAppUsers();
    {
        // clear() and the first addItem() change the current index; unblocked, each change would
        // run cboUsers_Click on a half-filled list.
        const QSignalBlocker blocker(cboUsers);
        cboUsers->clear();
        // Added without item data, unlike the users. loadSelectedUser knows this entry by that and
        // not by its text, so its wording can change freely.
        cboUsers->addItem(kAddNewUser);
        // Every user is listed, also twins kept from before ids were told
        // apart (by letter case, by blanks at their ends), each shown so that
        // it is told apart and opened by its stored id.
        for (; rs.isOpen() && !rs.eof(); rs.moveNext())
            Main::addUser(cboUsers, rs.text(QStringLiteral("USER_ID")));
        cboUsers->setCurrentIndex(0);
    }
    m_shownUser = -1; // the entries are new: nothing of them is shown yet
    // The signals were blocked while filling, so the handler is called by hand to bring the form
    // in line with the first entry.
    cboUsers_Click();
}

void frmUserMgt::cboUsers_Click()
{
    if (cboUsers->count() == 0)
        return;
    // Another user replaces the one shown only once the administrator agrees
    // to lose what he typed or granted for it; No shows that one chosen again.
    if (!m_loadedUser.mayChooseAnother(cboUsers, m_shownUser))
        return;
    loadSelectedUser();
    loadAvailableRoles();
    // Must follow the loading: it takes the freshly loaded values as the starting point, so that
    // only later changes count as the administrator's own work.
    m_loadedUser.take();
}

void frmUserMgt::loadSelectedUser()
{
    // Tree and boxes are emptied before the kind of entry is known, so nothing of the user shown
    // before is left over, whichever branch follows.
    m_assigned->reset(QStringLiteral("Assign Roles"));
    for (QLineEdit *box : {txtAppUserName, txtComments, txtAppPassword, txtAppConPassword})
        box->clear();
    const int chosen = cboUsers->currentIndex();
    // No choice, or the "Add New User" entry: the form goes into adding. The name can be typed,
    // and the roles stay closed until txtAppUserName_Validate sees one.
    if (chosen < 0 || !cboUsers->currentData().isValid()) {
        txtAppUserName->setEnabled(true);
        cmdAddAppUser->setText(kAddCaption);
        Frame6->setEnabled(false);
        return;
    }
    // The stored id, not the entry's text: the text has its blanks made visible and would not find
    // the user.
    const QString userId = Main::chosenUser(cboUsers);
    db::Recordset rs = m_users.getAllAppUsers(userId);
    if (rs.isOpen() && !rs.eof()) {
        cmdAddAppUser->setText(kUpdateCaption);
        cmdAddAppUser->setToolTip(QStringLiteral("Click to make changes to user information shown above."));
        txtAppUserName->setText(rs.text(QStringLiteral("USER_ID")));
        // The password boxes stay empty: a stored digest is never shown, and
        // empty boxes keep the stored password.
        txtComments->setText(rs.text(QStringLiteral("COMMENTS")));
    }
    loadAssignedRoles(userId);
    // The id says which user is updated, so it cannot be edited once a registered user is loaded.
    txtAppUserName->setEnabled(false);
    Frame6->setEnabled(true);
    m_assigned->root()->setExpanded(true);
}

// Also run after a successful save. Reading the list again is what makes a user just added appear
// in it.
void frmUserMgt::cmdResetAppFm_Click()
{
    Main::clearControls(this);
    fillUserList();
    InitForm();
}

void frmUserMgt::InitForm()
{
    Main::clearControls(this);
    loadAvailableRoles();
    // Runs cboUsers_Click only if another entry was chosen; setting the index it already has sends
    // no signal. The lines after it therefore put the name box and the role frame into their
    // adding state themselves.
    cboUsers->setCurrentIndex(0);
    txtAppUserName->setEnabled(true);
    optAprover->setChecked(false);
    Frame6->setEnabled(false);
}

void frmUserMgt::cmdAddAppUser_Click()
{
    if (!optAprover->isChecked() && !optOperator->isChecked()) {
        ui::information(QStringLiteral("User should either be an Approver or Operator."));
        return;
    }
    const bool approver = optAprover->isChecked();
    // Read before anything resets the form, because InitForm and the reload can change the caption
    // while the messages below still depend on the mode.
    const bool adding = cmdAddAppUser->text() == kAddCaption;
    const QString userName = txtAppUserName->text();
    const QString password = txtAppPassword->text();
    const QString confirmation = txtAppConPassword->text();
    // A registered user's password boxes may stay empty: the stored password is kept.
    const bool passwordMissing = adding && (password.isEmpty() || confirmation.isEmpty());
    // An update with both password boxes empty passes here, and passes the comparison below since
    // two empty texts are equal. If just one box is filled, the update is stopped there as a
    // mismatch. The description is required in both modes.
    if (userName.isEmpty() || passwordMissing || txtComments->text().isEmpty()) {
        ui::information(QStringLiteral("Some of the required fields are missing."));
        return;
    }
    if (confirmation != password) {
        ui::information(QStringLiteral("Entered passwords do not match."));
        return;
    }
    const Permissions permissions = permissionsOfAssignedRoles();
    // Asked early so that the administrator keeps what he typed: this return, like those above,
    // leaves the form as it is. The id can still be taken before addAppUser runs, so its answer is
    // checked for the same text below.
    if (adding && m_users.userIdTaken(userName)) {
        ui::information(clsCheckUser::userIdTakenText());
        return;
    }
    // The permission text and its count come from one reading of the assigned roles and belong
    // together. The last argument tells whether a new user is added or an existing one updated.
    const QString result = m_users.addAppUser(userName, password, permissions.text, permissions.count,
                                              gstrUserId, approver, txtComments->text(), adding);
    // The outcome comes back as text, so each branch compares it with what the matching function
    // returns. A text none of them recognises ends in the general message.
    if (result == QLatin1String("success")) {
        ui::information(adding ? QStringLiteral("One new user added successfully.")
                               : QStringLiteral("One user updated successfully."));
        cmdResetAppFm_Click();
    } else if (result == clsCheckUser::userIdTakenText()) {
        ui::information(result); // added at another workstation meanwhile
    } else if (result == clsCheckUser::ownRightText()) {
        ui::critical(result);
    } else if (adding && result == UserId::newIdRefusal(userName)) {
        ui::information(result); // an id that cannot be told apart from another, or does not fit
    } else {
        ui::information(QStringLiteral("Some error has occured"));
    }
    // Reached after every answer of addAppUser, refusals included: the form goes back to adding,
    // unlike the early returns above.
    InitForm();
    // InitForm does not set the caption itself; without this line, a caption left at "&Update"
    // would make the next click an update.
    cmdAddAppUser->setText(kAddCaption);
}
