// The office file needs nothing the program installs on its connections: the
// standard SQLite tools (the shell's integrity check, REINDEX, VACUUM) read,
// check and repair it as the program does. The key on user ids stands on a
// stored folded id that the program writes.
#include "UsersFixture.h"
#include "common/OfficeSchema.h"
#include "common/UserId.h"
#include "users/PasswordDigest.h"
#include "users/clsCheckUser.h"

#include "platform/db/DbError.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// What a plain SQLite client, without the program's functions, answers to one
// statement on the office file (the first column of each row).
QStringList plainClient(const QString &path, const QString &sql)
{
    QStringList rows;
    {
        QSqlDatabase plain = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plain"));
        plain.setDatabaseName(path);
        EXPECT_TRUE(plain.open()) << plain.lastError().text().toStdString();
        QSqlQuery query(plain);
        if (!query.exec(sql))
            rows << QStringLiteral("failed: ") + query.lastError().text();
        while (query.next())
            rows << query.value(0).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("plain"));
    return rows;
}

const QString kIntegrity = QStringLiteral("PRAGMA integrity_check");

QString usersAndTwins()
{
    QStringList rows;
    for (db::Recordset rs = gCnn.query("SELECT USER_ID, FOLDED_ID, CASE_TWIN FROM USERS ORDER BY USER_ID");
         !rs.eof(); rs.moveNext())
        rows << rs.text("USER_ID") + "/" + rs.text("FOLDED_ID") + (rs.text("CASE_TWIN") == "Y" ? "*" : "");
    return rows.join(' ');
}

} // namespace

TEST_F(UsersTest, AnOfficeWithNonAsciiUserIdsChecksOkWithoutTheProgramsFunctions)
{
    clsCheckUser users;
    for (const char *id : {"é1", "Ünal"})
        ASSERT_EQ(users.addAppUser(QString::fromUtf8(id), "pw", "mnuNewReg", 1, "ADMIN", false, "", true),
                  "success");
    EXPECT_EQ(plainClient(database->path(), kIntegrity), QStringList{"ok"});

    // Rebuilt by a plain client, the key still refuses the id in another case.
    EXPECT_EQ(plainClient(database->path(), "REINDEX"), QStringList{});
    EXPECT_EQ(plainClient(database->path(), kIntegrity), QStringList{"ok"});
    EXPECT_EQ(users.addAppUser(QString::fromUtf8("É1"), "pw", "mnuNewReg", 1, "ADMIN", false, "", true),
              clsCheckUser::userIdTakenText());
    EXPECT_THROW(database->exec("INSERT INTO USERS (USER_ID, FOLDED_ID) VALUES (?, ?)",
                                {QString::fromUtf8("ÜNAL"), QString::fromUtf8("ünal")}),
                 db::DbError);
    EXPECT_EQ(clsCheckUser::loginId(QString::fromUtf8("üNAL")), QString::fromUtf8("Ünal"));

    // Nothing else in the file calls a function that only the program installs.
    static const QRegularExpression programFunction(R"(\b(upper|sysdate|getdate)\s*\()",
                                                    QRegularExpression::CaseInsensitiveOption);
    for (db::Recordset rs = gCnn.query("SELECT name, sql FROM sqlite_master WHERE sql IS NOT NULL");
         !rs.eof(); rs.moveNext())
        EXPECT_FALSE(programFunction.match(rs.text("sql")).hasMatch()) << rs.text("name").toStdString();
}

// An office whose key still stood on the program's UPPER reads as damaged to
// a plain client; brought forward, it checks ok and keeps its twins.
TEST_F(UsersTest, TheUpgradeMovesTheKeyToTheStoredFoldedIdKeepingTheTwins)
{
    // The office as version 49 left it: the key on UPPER(USER_ID), one twin marked.
    database->exec("DROP INDEX USERS_FOLDED_ID");
    database->exec("ALTER TABLE USERS DROP COLUMN FOLDED_ID");
    database->exec("DROP TABLE OTH_OFF_TAX_FEE"); // a later version's
    database->exec("INSERT INTO USERS (USER_ID, PASSWORD) VALUES (?, ?), (?, ?)",
                   {QString::fromUtf8("é1"), PasswordDigest::legacyMd5("pw"), "clerk", ""});
    database->exec("INSERT INTO USERS (USER_ID, CASE_TWIN) VALUES (?, 'Y')", {QString::fromUtf8("É1")});
    database->exec("CREATE UNIQUE INDEX USERS_FOLDED_ID ON USERS (UPPER(USER_ID)) WHERE CASE_TWIN IS NULL");
    database->exec("DELETE FROM SCHEMA_VERSION");
    database->exec("INSERT INTO SCHEMA_VERSION (VERSION, APPLIED_ON) VALUES (49, '2024-01-01 00:00:00')");
    database->exec("DROP TABLE SCHEMA_SCRIPTS"); // an earlier program's office records none
    EXPECT_NE(plainClient(database->path(), kIntegrity), QStringList{"ok"});

    EXPECT_EQ(OfficeSchema::upgrade(gCnn), 49);
    EXPECT_EQ(plainClient(database->path(), kIntegrity), QStringList{"ok"});
    EXPECT_EQ(usersAndTwins(), QString::fromUtf8("ADMIN/admin clerk/clerk É1/é1* é1/é1"));
    EXPECT_TRUE(clsCheckUser().checkPassword(QString::fromUtf8("é1"), "pw"));
    EXPECT_EQ(clsCheckUser().addAppUser("CLERK", "pw", "mnuNewReg", 1, "ADMIN", false, "", true),
              clsCheckUser::userIdTakenText());
}

namespace {

QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// The forms a person reads as one id.
const QString kKelvinKlerk = u("\u212Alerk");
const QString kDecomposedJose = u("JOSE\u0301");
const QString kPrecomposedJose = u("JOS\u00C9");

} // namespace

// The key folds every form of an id alike, and no two ids a person reads apart.
TEST(UserIdKey, EveryFormOfAnIdFoldsToOneKey)
{
    const struct
    {
        QString id;
        QString key;
    } cases[] = {
        {"CLERK", "clerk"},
        {" Clerk ", "clerk"},
        {u("STRAẞE"), "strasse"},
        {u("straße"), "strasse"},
        {kKelvinKlerk, "klerk"},
        {kDecomposedJose, u("josé")},
        {kPrecomposedJose, u("josé")},
        {u("ＣＬＥＲＫ２"), "clerk2"},
        {u("\uFB01le"), "file"},
        {u("\u01C5or\u0111e"), u("d\u017Eor\u0111e")},
        {u("\u03A3\u038A\u03A3\u03A5\u03A6\u039F\u03A3"), u("\u03C3\u03AF\u03C3\u03C5\u03C6\u03BF\u03C3")},
        {u("\u0130stanbul"), u("i\u0307stanbul")},
        {u("\u0131lker"), u("\u0131lker")}, // a dotless i is a letter of its own
    };
    for (const auto &c : cases) {
        EXPECT_EQ(UserId::key(c.id), c.key) << c.id.toStdString();
        EXPECT_EQ(UserId::key(c.key), c.key) << c.id.toStdString();
    }
}

// A second user by any form of a user's id is refused, with nothing written;
// every form of the id logs in as the one user.
TEST_F(UsersTest, ATwinIdInAnyFormIsRefusedAndEveryFormLogsInAsTheOneUser)
{
    clsCheckUser users;
    for (const QString &id :
         {QString("CLERK"), QString("CASHIER"), u("straße"), QString("klerk"), kPrecomposedJose})
        ASSERT_EQ(users.addAppUser(id, "pw " + id, "mnuNewReg", 1, "ADMIN", false, "", true), "success")
            << id.toStdString();
    const struct
    {
        const char *form;
        QString twin;
        QString user; // who the form logs in as
        QString refusal;
    } cases[] = {
        {"a blank after", "CLERK ", "CLERK", "begins or ends with a blank"},
        {"a blank before", " CASHIER", "CASHIER", "begins or ends with a blank"},
        {"the capital sharp s", u("STRAẞE"), u("straße"), clsCheckUser::userIdTakenText()},
        {"the Kelvin sign", kKelvinKlerk, "klerk", clsCheckUser::userIdTakenText()},
        {"a decomposed letter", kDecomposedJose, kPrecomposedJose, clsCheckUser::userIdTakenText()},
        {"full-width letters", u("ｃｌｅｒｋ"), "CLERK", clsCheckUser::userIdTakenText()},
        {"another letter case", "Cashier", "CASHIER", clsCheckUser::userIdTakenText()},
        {"a blank that cannot be seen", u("CLERK\u200B"), QString(), "a character that cannot be seen"},
        {"a blank inside", "CASH IER", QString(), "holds a blank"},
        {"60 letters into a column of 20", QString(60, 'L'), QString(),
         "has 60 characters, more than the 20 its column holds"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form);
        const QString before = TestDatabase::everyRow();
        const QString answer = users.addAppUser(c.twin, "twin pw", "mnuNewReg", 1, "ADMIN", false, "", true);
        EXPECT_TRUE(answer.contains(c.refusal)) << answer.toStdString();
        EXPECT_TRUE(TestDatabase::everyRow() == before);
        if (c.user.isEmpty())
            continue;
        EXPECT_EQ(clsCheckUser::loginId(c.twin), c.user);
        EXPECT_EQ(users.authenticateUser(c.twin, "pw " + c.user).text("USER_ID"), c.user);
        EXPECT_TRUE(users.authenticateUser(c.twin, "twin pw").eof());
    }
    // An id of 20 letters whose key is twice as long fits both columns.
    EXPECT_EQ(users.addAppUser(QString(20, QChar(0xDF)), "pw", "mnuNewReg", 1, "ADMIN", false, "", true),
              "success");
    // A new id is stored in its normal form.
    EXPECT_EQ(users.addAppUser(u("ＯＦＦＩＣＥＲ"), "pw", "mnuNewReg", 1, "ADMIN", false, "", true),
              "success");
    EXPECT_EQ(userValue("OFFICER", "FOLDED_ID").toString(), "officer");
}

// Every place that names a user finds it by any form of its id: the
// administrators' screen and its writer, the change of password, the cash
// counters, the rights.
TEST_F(UsersTest, EveryPlaceThatNamesAUserFindsItByAnyFormOfItsId)
{
    clsCheckUser users;
    ASSERT_EQ(users.addAppUser("CASH1", "pw one", "mnuNewReg", 1, "ADMIN", false, "Rama", true), "success");
    EXPECT_EQ(users.getAllAppUsers(" cash1").text("USER_ID"), "CASH1");
    EXPECT_EQ(users.checkUser(u("ｃａｓｈ１")).text("USER_ID"), "CASH1");
    EXPECT_EQ(users.getRolesOfUser("Cash1 ").text("USER_ID"), "CASH1");
    // An update under another form changes the one user and its rights.
    EXPECT_EQ(users.addAppUser("cash1", "", "mnuCashClose", 1, "ADMIN", true, "Rama K", false), "success");
    EXPECT_EQ(userValue("CASH1", "COMMENTS").toString(), "Rama K");
    EXPECT_EQ(permissionsOf("CASH1"), "mnuCashClose=");
    EXPECT_EQ(database
                  ->scalar("SELECT COUNT(*) FROM USR_PERMISSIONS WHERE USER_ID <> 'CASH1' AND USER_ID <> "
                           "'ADMIN'")
                  .toInt(),
              0);
    // The user changes his own password, named in any form.
    gstrUserId = "CASH1";
    EXPECT_EQ(users.changePassword(" cash1", "pw two"), "success");
    EXPECT_TRUE(users.checkPassword("CASH1", "pw two"));
    // The counter: closed by its cashier and reopened by another user, named in any form.
    EXPECT_EQ(users.UpdateCashClose("cash1 ", "", "Y", "", ""), "success");
    EXPECT_EQ(userValue("CASH1", "CLOSE_CASH").toString(), "Y");
    gstrUserId = "ADMIN";
    TestDatabase::grant("ADMIN", "mnuOpenCash");
    EXPECT_EQ(users.UpdateCashClose(" Cash1", "", "N", "counted again", "ADMIN"), "success");
    EXPECT_EQ(userValue("CASH1", "CLOSE_CASH").toString(), "N");
    EXPECT_EQ(database->scalar("SELECT USER_ID FROM USER_REOPEN").toString(), "CASH1");
    EXPECT_EQ(users.deleteAppUser(u("ＣＡＳＨ１")), "success");
    EXPECT_TRUE(users.checkUser("CASH1").eof());
    EXPECT_EQ(permissionsOf("CASH1"), "");
}

// An office of the previous release holding twins by blanks and by Unicode
// forms is brought forward keeping every user: the twins the earlier scripts
// marked stay marked, each new group keeps one user under the key (an id
// without blanks before a look-alike with them), every twin still logs in as
// itself and every other form as the user under the key.
TEST_F(UsersTest, AnOfficeHoldingTwinsIsBroughtForwardToTheFullKey)
{
    // The office as version 55 left it: keys upper-cased letter by letter.
    database->exec("DROP INDEX USERS_FOLDED_ID");
    database->exec("DELETE FROM SCHEMA_VERSION");
    database->exec("INSERT INTO SCHEMA_VERSION (VERSION, APPLIED_ON) VALUES (55, '2024-01-01 00:00:00')");
    database->exec("DROP TABLE SCHEMA_SCRIPTS"); // an earlier program's office records none
    const struct
    {
        QString id;
        const char *twin;
    } office[] = {{" CASHIER", nullptr},
                  {"CASHIER", nullptr},
                  {"CASHIER ", nullptr},
                  {u("STRAẞE"), nullptr},
                  {u("straße"), nullptr},
                  {"klerk", nullptr},
                  {kKelvinKlerk, nullptr},
                  {kDecomposedJose, nullptr},
                  {kPrecomposedJose, nullptr},
                  {"CLERK1", nullptr},
                  {"clerk1", "Y"}};
    for (const auto &user : office) {
        database->exec("INSERT INTO USERS (USER_ID, PASSWORD, CASE_TWIN, FOLDED_ID) VALUES (?, ?, ?, ?)",
                       {user.id, PasswordDigest::legacyMd5("pw " + user.id),
                        user.twin ? QVariant(user.twin) : QVariant(), user.id.toUpper()});
        database->exec(
            "INSERT INTO USR_PERMISSIONS (USER_ID, INTERNAL_NAME, PUR_CD) VALUES (?, 'mnuNewReg', '')",
            {user.id});
    }
    database->exec("CREATE UNIQUE INDEX USERS_FOLDED_ID ON USERS (FOLDED_ID) WHERE CASE_TWIN IS NULL");
    const qint64 users = database->scalar("SELECT COUNT(*) FROM USERS").toLongLong();

    EXPECT_EQ(OfficeSchema::upgrade(gCnn), 55);
    EXPECT_EQ(plainClient(database->path(), kIntegrity), QStringList{"ok"});
    EXPECT_EQ(database->scalar("SELECT COUNT(*) FROM USERS").toLongLong(), users);
    const auto keyHolder = [](const QString &key) {
        return gCnn.query("SELECT USER_ID FROM USERS WHERE FOLDED_ID = ? AND CASE_TWIN IS NULL", {key})
            .text("USER_ID");
    };
    EXPECT_EQ(keyHolder("cashier"), "CASHIER");
    EXPECT_EQ(keyHolder("strasse"), u("STRAẞE"));
    EXPECT_EQ(keyHolder("klerk"), "klerk");
    EXPECT_EQ(keyHolder(u("josé")), kDecomposedJose);
    EXPECT_EQ(keyHolder("clerk1"), "CLERK1");
    EXPECT_EQ(database->scalar("SELECT COUNT(*) FROM USERS WHERE CASE_TWIN = 'Y'").toInt(), 6);
    clsCheckUser check;
    for (const auto &user : office) {
        SCOPED_TRACE(user.id.toStdString());
        EXPECT_EQ(check.authenticateUser(user.id, "pw " + user.id).text("USER_ID"), user.id);
    }
    EXPECT_EQ(check.authenticateUser("cashier", "pw CASHIER").text("USER_ID"), "CASHIER");
    EXPECT_EQ(check.authenticateUser(u("ＳＴＲＡＳＳＥ"), u("pw STRAẞE")).text("USER_ID"), u("STRAẞE"));
    for (const QString &twin : {QString("Cashier"), u("Strasse"), kKelvinKlerk.toUpper()})
        EXPECT_EQ(check.addAppUser(twin, "pw", "", 0, "ADMIN", false, "X", true),
                  clsCheckUser::userIdTakenText())
            << twin.toStdString();
}
