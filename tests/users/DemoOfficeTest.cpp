#include "users/PasswordDigest.h"
#include "TestDatabase.h"
#include "users/clsCheckUser.h"
#include "common/globals.h"

#include "platform/db/ConnectionString.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace {
// Opens a created office as the shared connection for the checks.
struct OpenOffice
{
    explicit OpenOffice(const QString &path)
    {
        gCnn.open(db::sqliteConnectionString(path), {}, {});
        gintDbType = db::KindSqlite;
    }
    ~OpenOffice()
    {
        gCnn.close();
        gintDbType = 0;
    }
};
} // namespace

TEST(DemoOffice, AdministratorGetsARandomPasswordShownOnce)
{
    QTemporaryDir dir;
    QString printed;
    ASSERT_EQ(runInitdb(dir, {dir.filePath("a.db"), "--demo"}, &printed), 0);
    const QRegularExpressionMatch match =
        QRegularExpression("Administrator: ADMIN  password: (\\S+) ").match(printed);
    ASSERT_TRUE(match.hasMatch()) << printed.toStdString();
    const QString password = match.captured(1);
    EXPECT_EQ(password.size(), 12);

    QString second;
    ASSERT_EQ(runInitdb(dir, {dir.filePath("b.db"), "--demo"}, &second), 0);
    EXPECT_FALSE(second.contains(password)); // no built-in password

    OpenOffice office(dir.filePath("a.db"));
    clsCheckUser users;
    // The program stores its digests at the full cost.
    EXPECT_TRUE(gCnn.query("SELECT PASSWORD FROM USERS WHERE USER_ID = 'ADMIN'")
                    .text("PASSWORD")
                    .startsWith("pbkdf2-sha256$600000$"));
    EXPECT_TRUE(users.checkPassword("ADMIN", password));
    // The administrator holds every menu item of the main window, with the
    // purposes that can be granted on it, and logs in with them.
    const int menus = gCnn.query("SELECT COUNT(*) FROM MENU_MASTER").field(0).toInt();
    EXPECT_EQ(menus, 61);
    EXPECT_EQ(users.authenticateUser("ADMIN", password).recordCount(), menus);
    EXPECT_EQ(
        gCnn.query("SELECT PUR_CD FROM USR_PERMISSIONS WHERE INTERNAL_NAME = 'mnuDupRC'").field(0).toString(),
        "29,72");
    EXPECT_EQ(gCnn.query("SELECT COUNT(*) FROM MENU_MASTER WHERE ROLES NOT BETWEEN 1 AND 6").field(0).toInt(),
              0);
}

TEST(DemoOffice, AdministratorPasswordCanBeGiven)
{
    QTemporaryDir dir;
    QString printed;
    EXPECT_EQ(runInitdb(dir, {dir.filePath("x.db"), "--admin-password", "pw"}), 2); // only with --demo
    EXPECT_EQ(runInitdb(dir, {dir.filePath("x.db"), "--demo", "--admin-password", QString(33, 'p')}), 2);
    ASSERT_EQ(runInitdb(dir, {dir.filePath("c.db"), "--demo", "--admin-password", "Given pw#1"}, &printed),
              0);
    EXPECT_FALSE(printed.contains("Given pw#1"));
    OpenOffice office(dir.filePath("c.db"));
    EXPECT_TRUE(clsCheckUser().checkPassword("ADMIN", "Given pw#1"));
}
