/*
 * Runs the office-creating tool in a temporary directory and checks who can log in afterwards,
 * with which password and which rights. Both tests first look at the text the run printed, then
 * open the created database as the shared connection, and only then query it or ask the user class
 * about passwords. A password is known either from the printed text, when it was made up, or from
 * the command line, when it was given.
 */
#include "TestDatabase.h"
#include "common/globals.h"
#include "users/PasswordDigest.h"
#include "users/clsCheckUser.h"

#include "platform/db/ConnectionString.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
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
    // Both tests declare the directory before the office. Locals are destroyed in reverse order,
    // so the connection closes before the directory holding the database file is removed.
    ~OpenOffice()
    {
        gCnn.close();
        gintDbType = 0;
    }
};
} // namespace

TEST(DemoOffice, EachUserGetsARandomPasswordShownOnceAndTheRightsOfItsRole)
{
    QTemporaryDir dir;
    QString printed;
    ASSERT_EQ(runInitdb(dir, {dir.filePath("a.db"), "--demo"}, &printed), 0);
    QMap<QString, QString> passwords;
    for (const char *user : {"ADMIN", "CASHIER", "CLERK", "OFFICER"}) {
        // The blank that ends the pattern must follow the password in the printed line: \S+
        // captures the whole run of non-blank characters up to it.
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("User: %1 *password: (\\S+) ").arg(QLatin1String(user)))
                .match(printed);
        ASSERT_TRUE(match.hasMatch()) << user << printed.toStdString();
        passwords[QLatin1String(user)] = match.captured(1);
        EXPECT_EQ(match.captured(1).size(), 12);
    }
    // A set drops repeats, so 4 entries mean that no two users got the same password.
    EXPECT_EQ(QSet<QString>(passwords.begin(), passwords.end()).size(), 4);

    // No built-in password: each is made up afresh.
    OpenOffice office(dir.filePath("a.db"));
    clsCheckUser users;
    // The program stores its digests at the full cost.
    EXPECT_TRUE(gCnn.query("SELECT PASSWORD FROM USERS WHERE USER_ID = 'ADMIN'")
                    .text("PASSWORD")
                    .startsWith("pbkdf2-sha256$600000$"));
    for (auto it = passwords.cbegin(); it != passwords.cend(); ++it)
        EXPECT_TRUE(users.checkPassword(it.key(), it.value())) << it.key().toStdString();
    // The administrator holds every menu item of the main window, with the
    // purposes that can be granted on it, and logs in with them.
    const int menus = gCnn.query("SELECT COUNT(*) FROM MENU_MASTER").field(0).toInt();
    // A fixed count: adding or removing a menu item changes it. The administrator's login below
    // must return one row for each item.
    EXPECT_EQ(menus, 61);
    EXPECT_EQ(users.authenticateUser("ADMIN", passwords["ADMIN"]).recordCount(), menus);
    EXPECT_EQ(
        gCnn.query(
                "SELECT PUR_CD FROM USR_PERMISSIONS WHERE INTERNAL_NAME = 'mnuDupRC' AND USER_ID = 'ADMIN'")
            .field(0)
            .toString(),
        "29,72");
    EXPECT_EQ(gCnn.query("SELECT COUNT(*) FROM MENU_MASTER WHERE ROLES NOT BETWEEN 1 AND 6").field(0).toInt(),
              0);
    // The others hold the items of their roles only.
    const auto roles = [](const char *user) {
        QStringList found;
        // DISTINCT folds a user's items into role numbers and the ordering fixes the joined text:
        // items of roles 3, 2, 4 and 2 give "2,3,4".
        for (db::Recordset rs =
                 gCnn.query("SELECT DISTINCT M.ROLES FROM USR_PERMISSIONS P JOIN MENU_MASTER M ON "
                            "M.INTERNAL_NAME = P.INTERNAL_NAME WHERE P.USER_ID = ? ORDER BY 1",
                            {QLatin1String(user)});
             !rs.eof(); rs.moveNext())
            found << rs.field(0).toString();
        return found.join(',');
    };
    EXPECT_EQ(roles("CASHIER"), "1");
    EXPECT_EQ(roles("CLERK"), "2,3,4");
    // Role 4 is shared by the clerk and the officer; the cashier has no role in common with
    // either.
    EXPECT_EQ(roles("OFFICER"), "4,5");
}

TEST(DemoOffice, PasswordsCanBeGiven)
{
    QTemporaryDir dir;
    QString printed;
    EXPECT_EQ(runInitdb(dir, {dir.filePath("x.db"), "--cashier-password", "pw"}), 2); // only with --demo
    // 33 characters is one more than the longest password accepted, 32.
    EXPECT_EQ(runInitdb(dir, {dir.filePath("x.db"), "--demo", "--clerk-password", QString(33, 'p')}), 2);
    ASSERT_EQ(runInitdb(dir,
                        {dir.filePath("c.db"), "--demo", "--admin-password", "Given pw#1",
                         "--cashier-password", "c1"},
                        &printed),
              0);
    EXPECT_FALSE(printed.contains("Given pw#1"));
    EXPECT_FALSE(printed.contains("User: ADMIN")) << "a given password is not printed";
    // The missing line is what counts here: a text as short as "c1" could also turn up by chance
    // inside a random password.
    EXPECT_FALSE(printed.contains("User: CASHIER"));
    EXPECT_TRUE(printed.contains("User: CLERK")) << "the others are made up";
    EXPECT_TRUE(printed.contains("User: OFFICER"));
    OpenOffice office(dir.filePath("c.db"));
    EXPECT_TRUE(clsCheckUser().checkPassword("ADMIN", "Given pw#1"));
    EXPECT_TRUE(clsCheckUser().checkPassword("CASHIER", "c1"));
}
