#include "UsersFixture.h"
#include "common/OfficeSchema.h"
#include "common/UserId.h"
#include "platform/db/DbError.h"
#include "users/PasswordDigest.h"
#include "users/clsCheckUser.h"
#include "users/forms/frmUserMgt.h"

#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

QString keyOf(const QTreeWidgetItem *item)
{
    return item->data(0, Qt::UserRole).toString();
}

QTreeWidgetItem *findKey(QTreeWidget *tree, const QString &key)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (keyOf(*it) == key)
            return *it;
    return nullptr;
}

// The keys of a tree, each followed by its children in the order shown, as
// "Roles(Admin(mnuManUsers) Clerk)".
QString shape(const QTreeWidgetItem *item)
{
    QString text = keyOf(item);
    if (item->childCount() == 0)
        return text;
    QStringList children;
    for (int i = 0; i < item->childCount(); ++i)
        children.append(shape(item->child(i)));
    return text + "(" + children.join(' ') + ")";
}
QString shape(QTreeWidget *tree)
{
    return tree->topLevelItemCount() ? shape(tree->topLevelItem(0)) : QString();
}

class UserMgtTest : public UsersTest
{
protected:
    void SetUp() override
    {
        UsersTest::SetUp();
        gstrUserId = "ADMIN";
    }
    void TearDown() override
    {
        gstrUserId.clear();
        UsersTest::TearDown();
    }

    // A user with the earlier MD5 digest of "pw" (quick to set up) and the given grants.
    void addUser(const QString &id, const QString &grants, const QString &comments = "Some User")
    {
        database->exec("INSERT INTO USERS (USER_ID, PASSWORD, COMMENTS, APPROVE, FOLDED_ID) VALUES (?, ?, ?, "
                       "'N', ?)",
                       {id, PasswordDigest::legacyMd5("pw"), comments, clsCheckUser::foldedId(id)});
        const QStringList items = grants.isEmpty() ? QStringList() : grants.split('#');
        for (const QString &item : items) {
            const QStringList parts = item.split('&');
            database->exec("INSERT INTO USR_PERMISSIONS (USER_ID, INTERNAL_NAME, PUR_CD) VALUES (?, ?, ?)",
                           {id, parts[0], parts.value(1)});
        }
    }

    std::unique_ptr<frmUserMgt> open()
    {
        auto form = std::make_unique<frmUserMgt>();
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return form;
    }
    template <typename T> static T *child(frmUserMgt &form, const char *name)
    {
        T *widget = form.findChild<T *>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    static void choose(frmUserMgt &form, const QString &entry)
    {
        auto *list = child<QComboBox>(form, "cboUsers");
        list->setCurrentIndex(list->findText(entry));
    }
    static void doubleClick(QTreeWidget *tree, const QString &key)
    {
        tree->expandAll();
        QTreeWidgetItem *item = findKey(tree, key);
        ASSERT_NE(item, nullptr) << key.toStdString();
        tree->setCurrentItem(item);
        // A tree in a disabled frame takes no double click.
        if (tree->isEnabled())
            emit tree->itemDoubleClicked(item, 0);
    }
};

const char *const kFullLeft = "Roles(Admin(mnuDealerMaster mnuManUsers) Backlog(mnuRegBacklog) "
                              "Cashier(mnuCashClose mnuNewReg) "
                              "Clerk(mnuDupRC(mnuDupRC00029 mnuDupRC00072) "
                              "mnuOwnDetails(mnuOwnDetails00049 mnuOwnDetails00020 mnuOwnDetails00039)))";

} // namespace

TEST_F(UserMgtTest, OpensInNewUserModeWithEveryUserListed)
{
    addUser("ZED", "mnuNewReg");
    addUser("KIRVO", "");
    auto form = open();
    auto *list = child<QComboBox>(*form, "cboUsers");
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries.append(list->itemText(i));
    EXPECT_EQ(entries, QStringList({"Add New User", "ADMIN", "KIRVO", "ZED"}));
    EXPECT_EQ(list->currentText(), "Add New User");
    EXPECT_EQ(child<QPushButton>(*form, "cmdAddAppUser")->text(), "&Add");
    EXPECT_FALSE(child<QWidget>(*form, "Frame6")->isEnabled());
    EXPECT_TRUE(child<QLineEdit>(*form, "txtAppUserName")->isEnabled());
    EXPECT_EQ(child<QLabel>(*form, "lblDb")->text(), "Database Type - SQLite");
    // Menus outside the six roles, and menus whose purposes match nothing, are not offered.
    EXPECT_EQ(shape(child<QTreeWidget>(*form, "tvAvailableRoles")), kFullLeft);
    EXPECT_EQ(shape(child<QTreeWidget>(*form, "tvAssignRoles")), "Roles");
    EXPECT_EQ(child<QTreeWidget>(*form, "tvAssignRoles")->topLevelItem(0)->text(0), "Assign Roles");
    EXPECT_EQ(form->permissionsOfAssignedRoles().text, "");
    EXPECT_EQ(form->permissionsOfAssignedRoles().count, 0);
}

TEST_F(UserMgtTest, RegisteredUserShowsItsGrantsButNeverItsDigest)
{
    addUser("CLERK1", "mnuDupRC&29,72,x,99#mnuOdd#mnuManUsers", "Head Clerk");
    auto form = open();
    choose(*form, "CLERK1");
    EXPECT_EQ(child<QPushButton>(*form, "cmdAddAppUser")->text(), "&Update");
    EXPECT_FALSE(child<QLineEdit>(*form, "txtAppUserName")->isEnabled());
    EXPECT_EQ(child<QLineEdit>(*form, "txtAppUserName")->text(), "CLERK1");
    EXPECT_EQ(child<QLineEdit>(*form, "txtComments")->text(), "Head Clerk");
    EXPECT_EQ(child<QLineEdit>(*form, "txtAppPassword")->text(), "");
    EXPECT_EQ(child<QLineEdit>(*form, "txtAppConPassword")->text(), "");
    EXPECT_TRUE(child<QWidget>(*form, "Frame6")->isEnabled());
    // Purposes that are no number or unknown give no node; a menu outside the roles is not shown.
    EXPECT_EQ(shape(child<QTreeWidget>(*form, "tvAssignRoles")),
              "Roles(Admin(mnuManUsers) Clerk(mnuDupRC(mnuDupRC00029 mnuDupRC00072)))");
    EXPECT_EQ(shape(child<QTreeWidget>(*form, "tvAvailableRoles")),
              "Roles(Admin(mnuDealerMaster) Backlog(mnuRegBacklog) Cashier(mnuCashClose mnuNewReg) "
              "Clerk(mnuOwnDetails(mnuOwnDetails00049 mnuOwnDetails00020 mnuOwnDetails00039)))");
    const frmUserMgt::Permissions permissions = form->permissionsOfAssignedRoles();
    EXPECT_EQ(permissions.count, 2);
    EXPECT_TRUE(permissions.text == "mnuDupRC&29,72#mnuManUsers" ||
                permissions.text == "mnuManUsers#mnuDupRC&29,72")
        << permissions.text.toStdString();

    // Choosing "Add New User" empties the boxes and the right tree.
    choose(*form, "Add New User");
    EXPECT_EQ(child<QLineEdit>(*form, "txtComments")->text(), "");
    EXPECT_EQ(shape(child<QTreeWidget>(*form, "tvAssignRoles")), "Roles");
    EXPECT_FALSE(child<QWidget>(*form, "Frame6")->isEnabled());

    // Reset does the same from a registered user.
    choose(*form, "CLERK1");
    QTest::mouseClick(child<QPushButton>(*form, "cmdResetAppFm"), Qt::LeftButton);
    EXPECT_EQ(child<QComboBox>(*form, "cboUsers")->currentText(), "Add New User");
    EXPECT_EQ(child<QLineEdit>(*form, "txtAppUserName")->text(), "");
    EXPECT_TRUE(child<QLineEdit>(*form, "txtAppUserName")->isEnabled());
    EXPECT_EQ(child<QPushButton>(*form, "cmdAddAppUser")->text(), "&Add");
    EXPECT_EQ(shape(child<QTreeWidget>(*form, "tvAssignRoles")), "Roles");
    EXPECT_EQ(shape(child<QTreeWidget>(*form, "tvAvailableRoles")), kFullLeft);
}

TEST_F(UserMgtTest, SavingARegisteredUser)
{
    addUser("CLERK1", "mnuDupRC&29#mnuOdd", "Head Clerk");
    const QString digest = userValue("CLERK1", "PASSWORD").toString();
    ui::ScriptedMessages messages;
    auto form = open();
    auto save = [&] { QTest::mouseClick(child<QPushButton>(*form, "cmdAddAppUser"), Qt::LeftButton); };

    // Refusals keep the screen as it is.
    choose(*form, "CLERK1");
    child<QLineEdit>(*form, "txtComments")->clear();
    save();
    EXPECT_EQ(messages.lastText(), "Some of the required fields are missing.");
    child<QLineEdit>(*form, "txtComments")->setText("Chief Clerk");
    child<QLineEdit>(*form, "txtAppPassword")->setText("new pw");
    save();
    EXPECT_EQ(messages.lastText(), "Entered passwords do not match.");
    EXPECT_EQ(child<QPushButton>(*form, "cmdAddAppUser")->text(), "&Update");

    // Untouched password boxes keep the stored password; the grants are replaced
    // by the right tree (the menu outside the roles is dropped).
    child<QLineEdit>(*form, "txtAppPassword")->clear();
    save();
    EXPECT_EQ(messages.lastText(), "One user updated successfully.");
    EXPECT_EQ(userValue("CLERK1", "PASSWORD").toString(), digest);
    EXPECT_EQ(userValue("CLERK1", "COMMENTS").toString(), "Chief Clerk");
    EXPECT_EQ(permissionsOf("CLERK1"), "mnuDupRC=29");
    EXPECT_EQ(child<QPushButton>(*form, "cmdAddAppUser")->text(), "&Add");
    EXPECT_EQ(child<QComboBox>(*form, "cboUsers")->currentText(), "Add New User");

    // A new password typed twice replaces it; with only the root on the right
    // every grant goes.
    choose(*form, "CLERK1");
    doubleClick(child<QTreeWidget>(*form, "tvAssignRoles"), "mnuDupRC00029");
    child<QLineEdit>(*form, "txtAppPassword")->setText("new pw");
    child<QLineEdit>(*form, "txtAppConPassword")->setText("new pw");
    save();
    EXPECT_EQ(messages.lastText(), "One user updated successfully.");
    EXPECT_TRUE(PasswordDigest::verify("new pw", userValue("CLERK1", "PASSWORD").toString()));
    EXPECT_EQ(permissionsOf("CLERK1"), "");
    EXPECT_EQ(userValue("CLERK1", "APPROVE").toString(), "N");
}

// A user id pasted longer than its box is refused aloud, never cut to the
// box's length and stored so; one that fits is taken as typing takes it.
TEST_F(UserMgtTest, APastedIdLongerThanTheBoxIsRefusedNotCut)
{
    ui::ScriptedMessages messages;
    auto form = open();
    auto *name = child<QLineEdit>(*form, "txtAppUserName");
    name->setFocus();
    QApplication::clipboard()->setText("newuser12345");
    QTest::keySequence(name, QKeySequence::Paste);
    EXPECT_EQ(name->text(), "");
    EXPECT_EQ(messages.texts(),
              QStringList{"The text pasted is too long: User Name takes at most 8 characters, "
                          "and 12 were pasted. Nothing was pasted."});
    // A blank is no part of an id: the paste is refused whole, never joined.
    messages.clear();
    QApplication::clipboard()->setText("new user9");
    QTest::keySequence(name, QKeySequence::Paste);
    EXPECT_EQ(name->text(), "");
    EXPECT_EQ(messages.texts(),
              QStringList{"User Name takes no blank, nor the hyphen and the signs # & ' + ` : ; "
                          "< = > ? @: the text pasted holds the blank. Nothing was pasted."});
    messages.clear();
    QApplication::clipboard()->setText("newuser9");
    QTest::keySequence(name, QKeySequence::Paste);
    EXPECT_EQ(name->text(), "newuser9");
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(UserMgtTest, AddingANewUser)
{
    addUser("ZED", "");
    gstrUserId = "BOSS";
    TestDatabase::grant("BOSS", "mnuManUsers");
    ui::ScriptedMessages messages;
    auto form = open();
    auto *name = child<QLineEdit>(*form, "txtAppUserName");
    name->setFocus();
    // No blank, no apostrophe or hash, 8 characters at most: each is told,
    // and what follows it in the same run is not joined to the id.
    const std::pair<const char *, const char *> runs[]{
        {"ne w", "User Name takes no blank, nor the hyphen and the signs # & ' + ` : ; < = > ? @: the blank "
                 "was not taken."},
        {"w'x", "User Name takes no blank, nor the hyphen and the signs # & ' + ` : ; < = > ? @: the "
                "apostrophe was not taken."},
        {"user#1", "User Name takes no blank, nor the hyphen and the signs # & ' + ` : ; < = > ? @: the sign "
                   "\"#\" was not taken."},
        {"12345", "User Name takes at most 8 characters: the digit \"2\" was not taken."},
    };
    for (const auto &[typed, told] : runs) {
        messages.clear();
        QTest::keyClicks(name, QLatin1String(typed));
        QTest::keyClick(name, Qt::Key_End); // ends the run
        EXPECT_EQ(messages.texts(), QStringList{QLatin1String(told)}) << typed;
    }
    EXPECT_EQ(name->text(), "newuser1");
    messages.clear();
    EXPECT_FALSE(child<QWidget>(*form, "Frame6")->isEnabled());
    child<QLineEdit>(*form, "txtComments")->setFocus(); // leaving the box enables the trees
    EXPECT_TRUE(child<QWidget>(*form, "Frame6")->isEnabled());

    auto *left = child<QTreeWidget>(*form, "tvAvailableRoles");
    messages.answer(ui::Answer::Yes);
    doubleClick(left, "mnuDupRC");
    EXPECT_EQ(messages.lastText(), "Are you sure you want to\r\n\r\nGRANT\r\n\r\nall the Available Role of "
                                   "DUPLICATE CERTIFICATES (RC/TAX CARD).");
    doubleClick(left, "mnuManUsers");
    EXPECT_EQ(form->permissionsOfAssignedRoles().text, "mnuDupRC&29,72#mnuManUsers");
    EXPECT_EQ(form->permissionsOfAssignedRoles().count, 2);

    child<QLineEdit>(*form, "txtComments")->setText("New User, Clerk");
    child<QLineEdit>(*form, "txtAppPassword")->setText("a;b'c d");
    child<QLineEdit>(*form, "txtAppConPassword")->setText("a;b'c d");
    QTest::mouseClick(child<QPushButton>(*form, "cmdAddAppUser"), Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), "One new user added successfully.");
    EXPECT_EQ(permissionsOf("newuser1"), "mnuDupRC=29,72 mnuManUsers=");
    EXPECT_EQ(userValue("newuser1", "DEAL_CD").toString(), "BOSS");
    EXPECT_TRUE(clsCheckUser().checkPassword("newuser1", "a;b'c d"));
    // Back in new-user mode, with the list refilled.
    auto *list = child<QComboBox>(*form, "cboUsers");
    EXPECT_GE(list->findText("newuser1"), 0);
    EXPECT_EQ(list->currentText(), "Add New User");
    EXPECT_EQ(name->text(), "");
    EXPECT_EQ(shape(child<QTreeWidget>(*form, "tvAssignRoles")), "Roles");
    EXPECT_EQ(shape(left), kFullLeft);

    // A registered id cannot be added again, and nothing is changed.
    name->setText("ZED");
    child<QLineEdit>(*form, "txtComments")->setText("Again");
    child<QLineEdit>(*form, "txtAppPassword")->setText("pw2");
    child<QLineEdit>(*form, "txtAppConPassword")->setText("pw2");
    QTest::mouseClick(child<QPushButton>(*form, "cmdAddAppUser"), Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), "Entered User ID already exists.");
    EXPECT_TRUE(PasswordDigest::isLegacy(userValue("ZED", "PASSWORD").toString()));
}

TEST_F(UserMgtTest, GrantAndRevokeCases)
{
    const struct
    {
        const char *grants; // the chosen user's grants before the double click
        const char *tree;   // "L" grant from the left tree, "R" revoke on the right
        const char *node;
        ui::Answer answer; // to the question, when one is asked
        const char *message;
        const char *left;
        const char *right;
    } cases[] = {
        // A double click on either root changes nothing.
        {"", "L", "Roles", ui::Answer::Yes, "", kFullLeft, "Roles"},
        // A purpose brings its role and menu along.
        {"", "L", "mnuDupRC00029", ui::Answer::Yes, "",
         "Roles(Admin(mnuDealerMaster mnuManUsers) Backlog(mnuRegBacklog) Cashier(mnuCashClose mnuNewReg) "
         "Clerk(mnuDupRC(mnuDupRC00072) mnuOwnDetails(mnuOwnDetails00049 mnuOwnDetails00020 "
         "mnuOwnDetails00039)))",
         "Roles(Clerk(mnuDupRC(mnuDupRC00029)))"},
        // The last purpose of a menu takes the menu out of the left tree.
        {"mnuDupRC&29", "L", "mnuDupRC00072", ui::Answer::Yes, "",
         "Roles(Admin(mnuDealerMaster mnuManUsers) Backlog(mnuRegBacklog) Cashier(mnuCashClose mnuNewReg) "
         "Clerk(mnuOwnDetails(mnuOwnDetails00049 mnuOwnDetails00020 mnuOwnDetails00039)))",
         "Roles(Clerk(mnuDupRC(mnuDupRC00029 mnuDupRC00072)))"},
        // A partly granted menu adds its remaining purposes under the menu already granted.
        {"mnuDupRC&29", "L", "mnuDupRC", ui::Answer::Yes,
         "Are you sure you want to\r\n\r\nGRANT\r\n\r\nall the Available Role of DUPLICATE CERTIFICATES "
         "(RC/TAX "
         "CARD).",
         "Roles(Admin(mnuDealerMaster mnuManUsers) Backlog(mnuRegBacklog) Cashier(mnuCashClose mnuNewReg) "
         "Clerk(mnuOwnDetails(mnuOwnDetails00049 mnuOwnDetails00020 mnuOwnDetails00039)))",
         "Roles(Clerk(mnuDupRC(mnuDupRC00029 mnuDupRC00072)))"},
        // One level only: the role of the removed menu stays, without children.
        {"mnuDupRC&29,72#mnuOwnDetails&20,39", "L", "mnuOwnDetails00049", ui::Answer::Yes, "",
         "Roles(Admin(mnuDealerMaster mnuManUsers) Backlog(mnuRegBacklog) Cashier(mnuCashClose mnuNewReg) "
         "Clerk)",
         "Roles(Clerk(mnuDupRC(mnuDupRC00029 mnuDupRC00072) "
         "mnuOwnDetails(mnuOwnDetails00049 mnuOwnDetails00020 mnuOwnDetails00039)))"},
        // A whole role, after the question.
        {"", "L", "Cashier", ui::Answer::Yes,
         "Are you sure you want to\r\n\r\nGRANT\r\n\r\nall the Available Role of "
         "CASHIERS.",
         "Roles(Admin(mnuDealerMaster mnuManUsers) Backlog(mnuRegBacklog) "
         "Clerk(mnuDupRC(mnuDupRC00029 mnuDupRC00072) mnuOwnDetails(mnuOwnDetails00049 mnuOwnDetails00020 "
         "mnuOwnDetails00039)))",
         "Roles(Cashier(mnuCashClose mnuNewReg))"},
        {"", "L", "Cashier", ui::Answer::No,
         "Are you sure you want to\r\n\r\nGRANT\r\n\r\nall the Available Role of CASHIERS.", kFullLeft,
         "Roles"},
        // The only menu left under a role takes the role out.
        {"mnuNewReg", "L", "mnuCashClose", ui::Answer::Yes, "",
         "Roles(Admin(mnuDealerMaster mnuManUsers) Backlog(mnuRegBacklog) "
         "Clerk(mnuDupRC(mnuDupRC00029 mnuDupRC00072) mnuOwnDetails(mnuOwnDetails00049 mnuOwnDetails00020 "
         "mnuOwnDetails00039)))",
         "Roles(Cashier(mnuCashClose mnuNewReg))"},
        // The administrators are revoked one item at a time.
        {"mnuManUsers", "R", "Admin", ui::Answer::Yes,
         "You Can Not Revoke Total Administrators. You Have To Revoke One By One. ", nullptr,
         "Roles(Admin(mnuManUsers))"},
        {"mnuManUsers#mnuDealerMaster", "R", "mnuManUsers", ui::Answer::Yes, "",
         "Roles(Admin(mnuManUsers) Backlog(mnuRegBacklog) Cashier(mnuCashClose mnuNewReg) "
         "Clerk(mnuDupRC(mnuDupRC00029 mnuDupRC00072) mnuOwnDetails(mnuOwnDetails00049 mnuOwnDetails00020 "
         "mnuOwnDetails00039)))",
         "Roles(Admin(mnuDealerMaster))"},
        // The last menu of a role takes the role out; the left tree offers it again.
        {"mnuManUsers", "R", "mnuManUsers", ui::Answer::Yes, "", kFullLeft, "Roles"},
        // The last purpose of a role's only menu leaves the role without children.
        {"mnuDupRC&29", "R", "mnuDupRC00029", ui::Answer::Yes, "", kFullLeft, "Roles(Clerk)"},
        {"mnuDupRC&29,72", "R", "mnuDupRC", ui::Answer::No,
         "Are you sure you want to\r\n\r\nREVOKE\r\n\r\nall the Available Role of DUPLICATE CERTIFICATES "
         "(RC/TAX "
         "CARD).",
         nullptr, "Roles(Clerk(mnuDupRC(mnuDupRC00029 mnuDupRC00072)))"},
        {"mnuDupRC&29,72#mnuNewReg", "R", "mnuDupRC", ui::Answer::Yes,
         "Are you sure you want to\r\n\r\nREVOKE\r\n\r\nall the Available Role of DUPLICATE CERTIFICATES "
         "(RC/TAX "
         "CARD).",
         nullptr, "Roles(Cashier(mnuNewReg))"},
        {"mnuNewReg", "R", "Roles", ui::Answer::Yes, "", nullptr, "Roles(Cashier(mnuNewReg))"},
    };
    int n = 0;
    for (const auto &c : cases) {
        const QString user = QString("U%1").arg(++n);
        addUser(user, c.grants);
        ui::ScriptedMessages messages;
        messages.answer(c.answer);
        auto form = open();
        choose(*form, user);
        auto *left = child<QTreeWidget>(*form, "tvAvailableRoles");
        auto *right = child<QTreeWidget>(*form, "tvAssignRoles");
        doubleClick(QString(c.tree) == "L" ? left : right, c.node);
        SCOPED_TRACE(std::string(c.tree) + " " + c.node + " with " + c.grants);
        EXPECT_EQ(messages.lastText(), c.message);
        if (c.left) {
            EXPECT_EQ(shape(left), c.left);
        }
        EXPECT_EQ(shape(right), c.right);
        EXPECT_TRUE(left->topLevelItem(0)->isExpanded());
    }
}

TEST_F(UserMgtTest, LoggedInUserKeepsTheRightToManageUsers)
{
    // The logged-in administrator already manages users; he holds a master too.
    TestDatabase::grant("ADMIN", "mnuDealerMaster");
    addUser("OTHER", "mnuManUsers#mnuDealerMaster");
    ui::ScriptedMessages messages;
    auto form = open();
    choose(*form, "ADMIN");
    auto *right = child<QTreeWidget>(*form, "tvAssignRoles");
    doubleClick(right, "mnuManUsers");
    EXPECT_EQ(messages.lastText(), "This Role Can Not Be Withdrwan");
    EXPECT_EQ(messages.shown().last().icon, ui::Icon::Critical);
    EXPECT_EQ(shape(right), "Roles(Admin(mnuDealerMaster mnuManUsers))");
    messages.clear();
    choose(*form, "OTHER");
    doubleClick(right, "mnuManUsers");
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(shape(right), "Roles(Admin(mnuDealerMaster))");
}

// A user id is one user whatever its letter case: "CLERK1" beside "clerk1"
// is refused by the screen, by the writer and by the key under both.
TEST_F(UserMgtTest, AnIdDifferingOnlyInLetterCaseIsRefused)
{
    ui::ScriptedMessages messages;
    auto form = open();
    auto *name = child<QLineEdit>(*form, "txtAppUserName");
    const auto add = [&](const QString &id) {
        name->setText(id);
        child<QLineEdit>(*form, "txtComments")->setText("Clerk " + id);
        child<QLineEdit>(*form, "txtAppPassword")->setText("pw");
        child<QLineEdit>(*form, "txtAppConPassword")->setText("pw");
        QTest::mouseClick(child<QPushButton>(*form, "cmdAddAppUser"), Qt::LeftButton);
    };
    add("clerk1");
    EXPECT_EQ(messages.lastText(), "One new user added successfully.");
    add("CLERK1");
    EXPECT_EQ(messages.lastText(), "Entered User ID already exists.");
    EXPECT_EQ(database->scalar("SELECT COUNT(*) FROM USERS WHERE UPPER(USER_ID) = 'CLERK1'").toInt(), 1);
    auto *list = child<QComboBox>(*form, "cboUsers");
    EXPECT_GE(list->findText("clerk1"), 0);
    EXPECT_EQ(list->findText("CLERK1", Qt::MatchFixedString | Qt::MatchCaseSensitive), -1);

    // A twin that differs by a character nobody sees passes the screen's
    // look-up; the writer's refusal is what the screen shows.
    const QString hidden = QStringLiteral("clerk\u200B1");
    const QString before = TestDatabase::everyRow();
    add(hidden);
    EXPECT_EQ(messages.lastText(), UserId::newIdRefusal(hidden));
    EXPECT_TRUE(messages.lastText().contains("cannot be seen")) << messages.lastText().toStdString();
    EXPECT_TRUE(TestDatabase::everyRow() == before);

    // The writer refuses inside its transaction, and the key refuses a row
    // written past it.
    EXPECT_EQ(clsCheckUser().addAppUser("Clerk1", "pw", "", 0, "ADMIN", false, "X", true),
              clsCheckUser::userIdTakenText());
    EXPECT_THROW(database->exec("INSERT INTO USERS (USER_ID, FOLDED_ID) VALUES ('CLERK1', 'clerk1')"),
                 db::DbError);
}

// An office that already holds such twins is brought forward without a
// stop: every twin stays and is listed, and no further one can be added.
TEST_F(UserMgtTest, AnOfficeHoldingTwinsIsBroughtForwardKeepingThem)
{
    // The office as it stood before the key: the earlier program let twins in.
    database->exec("DROP INDEX USERS_FOLDED_ID");
    for (const char *id : {"clerk1", "CLERK1", "Clerk1", "cashier"})
        addUser(id, "mnuNewReg", QStringLiteral("Person %1").arg(id));
    database->exec("ALTER TABLE USERS DROP COLUMN FOLDED_ID");
    database->exec("ALTER TABLE USERS DROP COLUMN CASE_TWIN");
    database->exec("ALTER TABLE RC_PRINT DROP COLUMN PRN_TIME"); // a later version's
    database->exec("DELETE FROM SCHEMA_VERSION");
    database->exec("INSERT INTO SCHEMA_VERSION (VERSION, APPLIED_ON) VALUES (45, '2024-01-01 00:00:00')");
    database->exec("DROP TABLE SCHEMA_SCRIPTS");      // an earlier program's office records none
    database->exec("DROP INDEX VEH_ALTER_HIST_RCPT"); // a later version's
    database->exec("DROP INDEX TAX_DRAFT_DRAFT_NUM");
    database->exec("DROP TABLE OTH_OFF_TAX_FEE"); // a later version's

    EXPECT_EQ(OfficeSchema::upgrade(gCnn), 45);
    EXPECT_EQ(database
                  ->scalar("SELECT GROUP_CONCAT(USER_ID || '=' || IFNULL(CASE_TWIN, '-'), ' ') FROM "
                           "(SELECT * FROM USERS ORDER BY USER_ID)")
                  .toString(),
              "ADMIN=- CLERK1=- Clerk1=Y cashier=- clerk1=Y"); // the administrator adding users is one too
    EXPECT_TRUE(clsCheckUser().checkPassword("clerk1", "pw"));
    EXPECT_EQ(clsCheckUser().addAppUser("cLERK1", "pw", "", 0, "ADMIN", false, "X", true),
              clsCheckUser::userIdTakenText());
    EXPECT_THROW(database->exec("INSERT INTO USERS (USER_ID, FOLDED_ID) VALUES ('cLERK1', 'clerk1')"),
                 db::DbError);
    EXPECT_EQ(clsCheckUser().addAppUser("clerk2", "pw", "", 0, "ADMIN", false, "X", true), "success");

    // Each twin is listed and opens as itself.
    auto form = open();
    auto *list = child<QComboBox>(*form, "cboUsers");
    EXPECT_EQ(list->count(), 7); // "Add New User", the administrator and five users
    choose(*form, "clerk1");
    EXPECT_EQ(child<QLineEdit>(*form, "txtComments")->text(), "Person clerk1");
    choose(*form, "CLERK1");
    EXPECT_EQ(child<QLineEdit>(*form, "txtComments")->text(), "Person CLERK1");
}

// The key of an earlier version folded only A to Z, so "JOSÉ" and "josé" could
// both be in: the upgrade keeps both, marks the later one as a twin, and from
// then on the key refuses any further case of them.
TEST_F(UserMgtTest, TwinsThatDifferInOtherLettersAreKeptAtTheUpgrade)
{
    database->exec("DROP INDEX USERS_FOLDED_ID");
    database->exec("DROP INDEX VEH_ALTER_HIST_RCPT"); // a later version's
    database->exec("DROP INDEX TAX_DRAFT_DRAFT_NUM");
    database->exec("DROP TABLE OTH_OFF_TAX_FEE"); // a later version's
    database->exec("DELETE FROM SCHEMA_VERSION");
    database->exec("INSERT INTO SCHEMA_VERSION (VERSION, APPLIED_ON) VALUES (47, '2024-01-01 00:00:00')");
    database->exec("DROP TABLE SCHEMA_SCRIPTS"); // an earlier program's office records none
    for (const char *id : {"josé", "JOSÉ", "ÅSA"})
        addUser(QString::fromUtf8(id), "mnuNewReg", QStringLiteral("Person %1").arg(QString::fromUtf8(id)));
    database->exec("ALTER TABLE USERS DROP COLUMN FOLDED_ID");

    EXPECT_EQ(OfficeSchema::upgrade(gCnn), 47);
    EXPECT_EQ(database
                  ->scalar("SELECT GROUP_CONCAT(USER_ID || '=' || IFNULL(CASE_TWIN, '-'), ' ') FROM "
                           "(SELECT * FROM USERS ORDER BY USER_ID)")
                  .toString(),
              QString::fromUtf8("ADMIN=- JOSÉ=- josé=Y ÅSA=-"));
    EXPECT_TRUE(clsCheckUser().checkPassword(QString::fromUtf8("josé"), "pw"));
    EXPECT_EQ(clsCheckUser::loginId(QString::fromUtf8("José")), QString::fromUtf8("JOSÉ"));
    EXPECT_EQ(clsCheckUser::loginId(QString::fromUtf8("åsa")), QString::fromUtf8("ÅSA"));
    EXPECT_EQ(clsCheckUser().addAppUser(QString::fromUtf8("åsa"), "pw", "", 0, "ADMIN", false, "X", true),
              clsCheckUser::userIdTakenText());
    EXPECT_THROW(database->exec("INSERT INTO USERS (USER_ID, FOLDED_ID) VALUES (?, ?)",
                                {QString::fromUtf8("José"), QString::fromUtf8("josé")}),
                 db::DbError);
}
