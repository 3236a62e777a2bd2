#include "UsersFixture.h"
#include "common/globals.h"
#include "users/PasswordDigest.h"
#include "users/clsCheckUser.h"

#include "platform/runtime/Clock.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>

namespace {
QStringList column(db::Recordset rs, const QString &name)
{
    QStringList values;
    for (; !rs.eof(); rs.moveNext())
        values.append(rs.text(name));
    return values;
}
} // namespace

TEST_F(UsersTest, CreatedUserReadsBackWithItsMenusAndPurposes)
{
    clsCheckUser users;
    const QString text = clsCheckUser::permissionText({{"mnuDupRC", {29, 72}}, {"mnuManUsers", {}}});
    EXPECT_EQ(text, "mnuDupRC&29,72#mnuManUsers");
    ASSERT_EQ(users.addAppUser("CLERK1", "pa'ss", text, 2, "ADMIN", false, "O'Brien, Head Clerk", true),
              "success");

    EXPECT_EQ(userValue("CLERK1", "COMMENTS").toString(), "O'Brien, Head Clerk");
    EXPECT_EQ(userValue("CLERK1", "DEAL_CD").toString(), "ADMIN");
    EXPECT_EQ(userValue("CLERK1", "OP_DT").toString(), "2024-06-15");
    EXPECT_EQ(userValue("CLERK1", "APPROVE").toString(), "N");
    EXPECT_EQ(userValue("CLERK1", "STATE_CD").toString(), "KA");
    const QString digest = userValue("CLERK1", "PASSWORD").toString();
    EXPECT_TRUE(digest.startsWith("pbkdf2-sha256$"));
    EXPECT_TRUE(PasswordDigest::verify("pa'ss", digest));
    EXPECT_EQ(permissionsOf("CLERK1"), "mnuDupRC=29,72 mnuManUsers=");
    EXPECT_EQ(database->scalar("SELECT DEAL_CD FROM USR_PERMISSIONS WHERE INTERNAL_NAME = 'mnuDupRC'"),
              "ADMIN");

    // The user form answers one row per granted item with its role.
    db::Recordset rows = users.getRolesOfUser("CLERK1");
    EXPECT_EQ(rows.recordCount(), 2);
    rows.setFilter("ROLES = 6");
    EXPECT_EQ(rows.text("MENU_NAME"), "Users - Create and Manage");
    EXPECT_EQ(rows.text("COMMENTS"), "O'Brien, Head Clerk");
}

TEST_F(UsersTest, PermissionTextEdgeCases)
{
    clsCheckUser users;
    const struct
    {
        const char *text;
        int count;
        const char *stored; // "FAIL": the save is refused and nothing changes
    } cases[] = {
        {"mnuNewReg#mnuCashClose", 2, "mnuCashClose= mnuNewReg="},
        {"mnuDupRC&29&72", 1, "mnuDupRC=29"},                // a third part is ignored
        {"mnuDupRC&29,72#mnuManUsers", 1, "mnuDupRC=29,72"}, // items past the count are not stored
        {"", 0, ""},
        {"mnuNewReg", 2, "FAIL"},
        {"mnuNewReg#mnuNewReg", 2, "FAIL"}, // the same item twice
    };
    ASSERT_EQ(users.addAppUser("U1", "first", "mnuRegBacklog", 1, "ADMIN", false, "", true), "success");
    for (const auto &c : cases) {
        const QString result = users.addAppUser("U1", "", c.text, c.count, "ADMIN", true, "Changed", false);
        if (QString(c.stored) == "FAIL") {
            EXPECT_NE(result, "success") << c.text;
            EXPECT_FALSE(result.isEmpty());
            EXPECT_EQ(permissionsOf("U1"), "mnuRegBacklog=") << c.text;
            EXPECT_EQ(userValue("U1", "APPROVE").toString(), "N");
            EXPECT_TRUE(userValue("U1", "COMMENTS").isNull());
        } else {
            EXPECT_EQ(result, "success") << c.text;
            EXPECT_EQ(permissionsOf("U1"), c.stored) << c.text;
            // Restore the starting state for the next case.
            ASSERT_EQ(users.addAppUser("U1", "", "mnuRegBacklog", 1, "ADMIN", false, "", false), "success");
        }
    }
    // Saving a user that has no row stores no grants for it.
    EXPECT_EQ(users.addAppUser("GHOST", "", "mnuNewReg", 1, "ADMIN", false, "", false),
              "Error: no user GHOST.");
    EXPECT_EQ(permissionsOf("GHOST"), "");
    // A count beyond the items on a new user leaves no user behind.
    EXPECT_NE(users.addAppUser("U2", "pw", "mnuNewReg", 3, "ADMIN", false, "", true), "success");
    EXPECT_FALSE(userValue("U2", "USER_ID").isValid());
}

TEST_F(UsersTest, UpdateKeepsOrReplacesThePasswordDigest)
{
    clsCheckUser users;
    ASSERT_EQ(users.addAppUser("U1", "first", "", 0, "ADMIN", false, "One", true), "success");
    const QString digest = userValue("U1", "PASSWORD").toString();
    // Another administrator's update: the creator stays.
    TestDatabase::actAs("BOSS", "mnuManUsers");
    ASSERT_EQ(users.addAppUser("U1", "", "", 0, "BOSS", false, "One", false), "success");
    EXPECT_EQ(userValue("U1", "PASSWORD").toString(), digest);
    EXPECT_EQ(userValue("U1", "DEAL_CD").toString(), "ADMIN"); // the creator stays
    // An update names the logged-in administrator, no other.
    EXPECT_EQ(users.addAppUser("U1", "", "", 0, "OTHER", false, "One", false),
              "This is recorded under the logged-in user BOSS, not under \"OTHER\"; nothing was saved.");
    gstrUserId = "ADMIN";
    ASSERT_EQ(users.addAppUser("U1", "second", "", 0, "ADMIN", false, "One", false), "success");
    EXPECT_TRUE(users.checkPassword("U1", "second"));
    EXPECT_FALSE(users.checkPassword("U1", "first"));
    // Passwords outside the one rule are refused by every writer.
    EXPECT_NE(users.addAppUser("U1", QString(33, 'x'), "", 0, "ADMIN", false, "One", false), "success");
    EXPECT_NE(users.addAppUser("U3", "", "", 0, "ADMIN", false, "One", true), "success");
    EXPECT_NE(users.changePassword("U1", ""), "success");
    EXPECT_TRUE(users.checkPassword("U1", "second"));
}

TEST_F(UsersTest, LoginAnswersRowsOnlyForTheRightPassword)
{
    clsCheckUser users;
    ASSERT_EQ(users.addAppUser("CASH1", "right pw", "mnuNewReg#mnuOdd", 2, "ADMIN", false, "Cashier", true),
              "success");
    // Granted an item the office then removes from its menu master.
    ASSERT_EQ(users.addAppUser("NOMENU", "right pw", "mnuDealerMaster", 1, "ADMIN", false, "", true),
              "success");
    database->exec("DELETE FROM MENU_MASTER WHERE INTERNAL_NAME = 'mnuDealerMaster'");

    db::Recordset rows = users.authenticateUser("CASH1", "right pw");
    EXPECT_EQ(rows.recordCount(), 2);
    EXPECT_EQ(rows.fieldName(0), "USER_ID");
    EXPECT_EQ(rows.fieldCount(), 14);
    EXPECT_EQ(rows.text("CLOSE_CASH"), "N");
    // An empty password is checked like any other, and never matches.
    for (const QString &wrong : {QString("Right pw"), QString("right pw "), QString(), QString(40, 'r')}) {
        db::Recordset refused = users.authenticateUser("CASH1", wrong);
        EXPECT_TRUE(refused.isOpen());
        EXPECT_TRUE(refused.eof()) << wrong.toStdString();
        EXPECT_FALSE(users.checkPassword("CASH1", wrong)) << wrong.toStdString();
    }
    // The roles of a user are read without any password.
    EXPECT_EQ(users.getRolesOfUser("CASH1").recordCount(), 2);
    // A user whose granted items are all missing from MENU_MASTER gets no row either.
    EXPECT_TRUE(users.authenticateUser("NOMENU", "right pw").eof());
    // A user id with quotes is only a value.
    EXPECT_TRUE(users.authenticateUser("x' OR '1'='1", "right pw").eof());
    // The fixture's administrator and the two users.
    EXPECT_EQ(database->scalar("SELECT COUNT(*) FROM USERS").toInt(), 3);
}

// An id typed at login names the user the unique key folds it to, every
// letter folded; a twin kept from before still logs in as itself.
TEST_F(UsersTest, IdLogsInAsTheUniqueKeyFoldsIt)
{
    clsCheckUser users;
    EXPECT_EQ(database->scalar("SELECT UPPER('josé øre')").toString(), QString("JOSÉ ØRE"));
    EXPECT_TRUE(database->scalar("SELECT UPPER(NULL)").isNull());
    for (const char *id : {"CASH1", "JOSÉ"})
        ASSERT_EQ(users.addAppUser(id, "right pw", "mnuNewReg", 1, "ADMIN", false, "", true), "success")
            << id;
    struct Case
    {
        QString typed;
        QString loggedIn; // empty: refused
    } cases[] = {
        {"CASH1", "CASH1"}, {"cash1", "CASH1"}, {"Cash1", "CASH1"},  {"josé", "JOSÉ"},
        {"JoSÉ", "JOSÉ"},   {"JOSE", ""},       {"cash1 ", "CASH1"}, {"CASH", ""},
    };
    for (const Case &c : cases) {
        db::Recordset rows = users.authenticateUser(c.typed, "right pw");
        EXPECT_EQ(rows.eof() ? QString() : rows.text("USER_ID"), c.loggedIn) << qPrintable(c.typed);
        EXPECT_EQ(users.checkPassword(c.typed, "right pw"), !c.loggedIn.isEmpty()) << qPrintable(c.typed);
        EXPECT_EQ(clsCheckUser::loginId(c.typed), c.loggedIn) << qPrintable(c.typed);
    }
    // Two ids that differ only in letter case are one user, whatever letters they hold.
    EXPECT_TRUE(users.userIdTaken("josé"));
    EXPECT_EQ(users.addAppUser("josé", "pw", "", 0, "ADMIN", false, "", true),
              clsCheckUser::userIdTakenText());
    database->exec("INSERT INTO USERS (USER_ID, FOLDED_ID) VALUES ('Josè', 'josè')"); // another letter
    EXPECT_THROW(database->exec("INSERT INTO USERS (USER_ID, FOLDED_ID) VALUES ('josé', 'josé')"),
                 db::DbError);

    // A twin kept from before logs in as itself; any other case, as the keyed user.
    database->exec(
        "INSERT INTO USERS (USER_ID, PASSWORD, CASE_TWIN, FOLDED_ID) VALUES ('cash1', ?, 'Y', 'cash1')",
        {PasswordDigest::make("twin pw")});
    database->exec(
        "INSERT INTO USR_PERMISSIONS (USER_ID, INTERNAL_NAME, PUR_CD) VALUES ('cash1', 'mnuNewReg', '')");
    EXPECT_EQ(users.authenticateUser("cash1", "twin pw").text("USER_ID"), "cash1");
    EXPECT_TRUE(users.authenticateUser("cash1", "right pw").eof());
    EXPECT_EQ(users.authenticateUser("CASH1", "right pw").text("USER_ID"), "CASH1");
    EXPECT_EQ(users.authenticateUser("cASH1", "right pw").text("USER_ID"), "CASH1");
}

// A refusal costs one key derivation whatever the id names: a wrong
// password, no user at all, a user without a digest, or one still holding the
// earlier program's quick digest; so the time of a refusal tells no id apart.
TEST_F(UsersTest, EveryLoginPaysOneDerivationWhetherTheIdExistsOrNot)
{
    clsCheckUser users;
    ASSERT_EQ(users.addAppUser("CASH1", "right pw", "mnuNewReg", 1, "ADMIN", false, "", true), "success");
    database->exec("INSERT INTO USERS (USER_ID, PASSWORD, FOLDED_ID) VALUES ('OLDIE', ?, 'oldie')",
                   {PasswordDigest::legacyMd5("pw")});
    database->exec("INSERT INTO USERS (USER_ID, PASSWORD, FOLDED_ID) VALUES ('EMPTY', NULL, 'empty')");
    database->exec("INSERT INTO USERS (USER_ID, PASSWORD, FOLDED_ID) VALUES ('DAMAGED', "
                   "'pbkdf2-sha256$1000$$', 'damaged')");
    for (const char *id : {"CASH1", "NOBODY", "OLDIE", "EMPTY", "DAMAGED", "cash1"}) {
        const quint64 before = PasswordDigest::derivations();
        EXPECT_TRUE(users.authenticateUser(id, "wrong pw").eof()) << id;
        EXPECT_EQ(PasswordDigest::derivations() - before, 1u) << id;
    }
    const quint64 before = PasswordDigest::derivations();
    EXPECT_FALSE(users.authenticateUser("CASH1", "right pw").eof());
    EXPECT_EQ(PasswordDigest::derivations() - before, 1u);
}

TEST_F(UsersTest, EarlierMd5UserLogsInOnceAndIsUpgraded)
{
    clsCheckUser users;
    database->exec(
        "INSERT INTO USERS (USER_ID, PASSWORD, CLOSE_CASH, FOLDED_ID) VALUES ('OLDIE', ?, 'N', 'oldie')",
        {users.MD5String("old pass").toUpper()});
    database->exec(
        "INSERT INTO USR_PERMISSIONS (USER_ID, INTERNAL_NAME, PUR_CD) VALUES ('OLDIE', 'mnuNewReg', '')");

    EXPECT_TRUE(users.authenticateUser("OLDIE", "wrong").eof());
    EXPECT_TRUE(
        PasswordDigest::isLegacy(userValue("OLDIE", "PASSWORD").toString())); // a refusal changes nothing

    EXPECT_EQ(users.authenticateUser("OLDIE", "old pass").recordCount(), 1);
    const QString upgraded = userValue("OLDIE", "PASSWORD").toString();
    EXPECT_TRUE(upgraded.startsWith("pbkdf2-sha256$"));
    EXPECT_TRUE(PasswordDigest::verify("old pass", upgraded));
    // The next login goes through the new digest, which stays as it is.
    EXPECT_EQ(users.authenticateUser("OLDIE", "old pass").recordCount(), 1);
    EXPECT_EQ(userValue("OLDIE", "PASSWORD").toString(), upgraded);
}

TEST_F(UsersTest, DigestWithFewerIterationsIsReplacedAtLogin)
{
    clsCheckUser users;
    // A digest as an earlier version stored it, with fewer iterations.
    const QByteArray salt("0123456789abcdef");
    const int fewer = PasswordDigest::currentIterations() / 10;
    const QString weaker =
        QStringList{"pbkdf2-sha256", QString::number(fewer), QString::fromLatin1(salt.toBase64()),
                    QString::fromLatin1(QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256,
                                                                           "pass one", salt, fewer, 32)
                                            .toBase64())}
            .join('$');
    database->exec(
        "INSERT INTO USERS (USER_ID, PASSWORD, CLOSE_CASH, FOLDED_ID) VALUES ('WEAK', ?, 'N', 'weak')",
        {weaker});
    database->exec(
        "INSERT INTO USR_PERMISSIONS (USER_ID, INTERNAL_NAME, PUR_CD) VALUES ('WEAK', 'mnuNewReg', '')");
    EXPECT_TRUE(users.authenticateUser("WEAK", "pass two").eof());
    EXPECT_EQ(userValue("WEAK", "PASSWORD").toString(), weaker);

    db::Recordset rows = users.authenticateUser("WEAK", "pass one");
    ASSERT_EQ(rows.recordCount(), 1);
    const QString stored = userValue("WEAK", "PASSWORD").toString();
    EXPECT_TRUE(stored.startsWith(QString("pbkdf2-sha256$%1$").arg(PasswordDigest::currentIterations())))
        << stored.toStdString();
    EXPECT_EQ(rows.text("PASSWORD"), stored);
    EXPECT_TRUE(users.checkPassword("WEAK", "pass one"));
}

TEST_F(UsersTest, UserListsAndTheOldPasswordCheck)
{
    clsCheckUser users;
    for (const char *id : {"ZED", "KIRVO"})
        database->exec("INSERT INTO USERS (USER_ID, PASSWORD, FOLDED_ID) VALUES (?, ?, ?)",
                       {id, PasswordDigest::legacyMd5("pw"), QString(id).toLower()});
    // Nobody is left out of the administrators' list.
    EXPECT_EQ(column(users.getAllAppUsers(), "USER_ID"), QStringList({"ADMIN", "KIRVO", "ZED"}));
    EXPECT_EQ(column(users.getAllAppUsers("ZED"), "USER_ID"), QStringList({"ZED"}));
    EXPECT_TRUE(users.checkPassword("ZED", "pw"));
    EXPECT_FALSE(users.checkPassword("ZED", "pw2"));
    EXPECT_EQ(column(users.checkUser("KIRVO"), "USER_ID"), QStringList({"KIRVO"}));

    // Change of password stores a digest of the new one.
    EXPECT_EQ(users.changePassword("ZED", "new one"), "success");
    EXPECT_FALSE(users.checkPassword("ZED", "pw"));
    EXPECT_TRUE(users.checkPassword("ZED", "new one"));
    EXPECT_NE(users.changePassword("NOBODY", "new one"), "success");

    EXPECT_EQ(users.deleteAppUser("ZED"), "success");
    EXPECT_EQ(column(users.getAllAppUsers(), "USER_ID"), QStringList({"ADMIN", "KIRVO"}));
    // Removing a user who is not there removed nothing: no success.
    EXPECT_NE(users.deleteAppUser("ZED"), "success");
}

TEST_F(UsersTest, MenusAndTransactionLookups)
{
    clsCheckUser users;
    EXPECT_EQ(users.getMenus(0).recordCount(), 9);
    EXPECT_EQ(column(users.getMenus(6), "INTERNAL_NAME"), QStringList({"mnuDealerMaster", "mnuManUsers"}));
    const struct
    {
        const char *list;
        QStringList purposes;
    } cases[] = {
        {"0", {"49", "20", "39"}}, // by A_DESC
        {"3,0", {"49", "29", "72", "20", "39"}},
        {"1", {"58"}},
        {"", {}},
        {"0, 3", {"49", "20", "39"}}, // " 3" does not match
        {"8", {}},
        {"%", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(column(users.getTransactionMast(c.list), "PUR_CD"), c.purposes) << c.list;
    EXPECT_EQ(users.getTransactionDesc(29).text("A_DESC"), "Duplicate RC");
    EXPECT_TRUE(users.getTransactionDesc(30).eof());
    EXPECT_EQ(db::SqlDialect::forKind(db::KindSqlServer).codeInList("?", "TRANSACTION_MAST.SUB_CODE"),
              "? LIKE '%,' + CONVERT(VarChar, TRANSACTION_MAST.SUB_CODE) + ',%'");
    EXPECT_EQ(db::SqlDialect::forKind(db::KindOracle).codeInList("?", "TRANSACTION_MAST.SUB_CODE"),
              "? LIKE '%,' || TO_CHAR(TRANSACTION_MAST.SUB_CODE) || ',%'");
}

TEST_F(UsersTest, CashCounterCloseAndReopen)
{
    clsCheckUser users;
    ASSERT_EQ(users.addAppUser("CASH1", "pw", "mnuNewReg", 1, "ADMIN", false, "", true), "success");
    ASSERT_EQ(users.addAppUser("CLERK", "pw", "mnuOwnDetails", 1, "ADMIN", false, "", true), "success");
    EXPECT_EQ(column(users.getAllUsers(), "USER_ID"), QStringList({"CASH1"}));

    // Login on a new day: the cashier's own counter opens for that day.
    gstrUserId = "CASH1";
    EXPECT_EQ(users.UpdateCashClose("CASH1", "15-Jun-2024", "N", "", ""), "success");
    EXPECT_EQ(userValue("CASH1", "CLOSE_CASH_DT").toString(), "2024-06-15");
    // The cashier closes the own counter, holding the item that closes it: the day stays.
    TestDatabase::grant("CASH1", "mnuCashClose");
    gstrUserId = "CASH1";
    EXPECT_EQ(users.UpdateCashClose("CASH1", "", "Y", "", ""), "success");
    EXPECT_EQ(userValue("CASH1", "CLOSE_CASH").toString(), "Y");
    EXPECT_EQ(userValue("CASH1", "CLOSE_CASH_DT").toString(), "2024-06-15");
    EXPECT_EQ(database->scalar("SELECT COUNT(*) FROM USER_REOPEN").toInt(), 0);
    // A user without the right to reopen counters is refused.
    rt::Clock::setFixed(QDateTime(QDate(2024, 6, 16), QTime(9, 0)));
    gstrUserId = "CASH1";
    EXPECT_EQ(users.UpdateCashClose("CASH1", "", "N", "Mine", "CASH1"),
              "Error: You are not allowed to reopen a cash counter.");
    EXPECT_EQ(userValue("CASH1", "CLOSE_CASH").toString(), "Y");
    // Another user reopens it with a reason, recorded under the logged-in user.
    gstrUserId = "ADMIN";
    database->exec("INSERT INTO MENU_MASTER (MENU_NAME, INTERNAL_NAME, ROLES) VALUES ('Open Cash Counter', "
                   "'mnuOpenCash', 5)");
    ASSERT_EQ(users.addAppUser("OFFICER", "pw", "mnuOpenCash", 1, "ADMIN", false, "", true), "success");
    gstrUserId = "OFFICER";
    EXPECT_EQ(users.UpdateCashClose("CASH1", "not a date", "N", "Cashier's error", "CLERK"), "success");
    EXPECT_EQ(userValue("CASH1", "CLOSE_CASH").toString(), "N");
    EXPECT_EQ(userValue("CASH1", "CLOSE_CASH_DT").toString(), "2024-06-15");
    db::Recordset reopen = gCnn.query("SELECT * FROM USER_REOPEN");
    EXPECT_EQ(reopen.text("USER_ID"), "CASH1");
    EXPECT_EQ(reopen.text("REOPEN_DT"), "2024-06-16");
    EXPECT_EQ(reopen.text("REASON"), "Cashier's error");
    EXPECT_EQ(reopen.text("REOPEN_BY"), "OFFICER");
    // Open now: reopening it again is refused and records nothing.
    EXPECT_EQ(users.UpdateCashClose("CASH1", "", "N", "Again", "OFFICER"),
              clsCheckUser::notClosedText("CASH1"));
    // A user without a row is an error, and records no reopening.
    EXPECT_EQ(users.UpdateCashClose("NOBODY", "", "N", "Reason", "CLERK"), "Error: no user NOBODY.");
    EXPECT_EQ(database->scalar("SELECT COUNT(*) FROM USER_REOPEN").toInt(), 1);
    gstrUserId.clear();
}

TEST_F(UsersTest, OlderUserTableKeepsDigestsAndRoleFlags)
{
    clsCheckUser users;
    EXPECT_EQ(users.updateAppUser("OLD", "pw", "", {}), "No User");
    database->exec("INSERT INTO ALLUSERS (USERNAME, TAX, REPORTS) VALUES ('OLD', 'Y', 'Y')");
    clsCheckUser::LegacyRoles roles;
    roles.intTax = -1;
    roles.intRegn = 1;
    EXPECT_EQ(users.updateAppUser("OLD", "secret", "ignored", roles), "success");
    db::Recordset row = gCnn.query("SELECT * FROM ALLUSERS");
    EXPECT_EQ(row.text("TAX"), "N");
    EXPECT_EQ(row.text("REGISTRATION"), "Y");
    EXPECT_EQ(row.text("REPORTS"), "Y"); // 0 leaves it alone
    EXPECT_TRUE(row.field("CASH").isNull());
    EXPECT_NE(row.text("PASSWORD"), "secret");
    EXPECT_EQ(users.authenticateLegacyUser("OLD", "secret").recordCount(), 1);
    EXPECT_TRUE(users.authenticateLegacyUser("OLD", "Secret").eof());
    EXPECT_TRUE(users.authenticateLegacyUser("OLD", "").eof());

    // An operator gets every role from Operator on, whatever the flags say.
    roles = {};
    roles.intOperator = 1;
    roles.intTax = -1;
    EXPECT_EQ(users.updateAppUser("OLD", "", "", roles), "success");
    row = gCnn.query("SELECT * FROM ALLUSERS");
    EXPECT_TRUE(row.field("ADMINISTRATOR").isNull());
    for (const char *flag : {"OPERATOR", "REGISTRATION", "CASH", "BACKLOG", "TAX", "PERMIT", "FITNESS",
                             "CHALLAN", "CERTIFICATES", "STATEMENTS", "REPORTS"})
        EXPECT_EQ(row.text(flag), "Y") << flag;
}

// A user changes his own password; another user's only a holder of the users item.
TEST_F(UsersTest, APasswordIsChangedByItsOwnUserOrByTheUsersAdministrator)
{
    clsCheckUser users;
    for (const char *id : {"CLERK1", "CLERK2"})
        ASSERT_EQ(users.addAppUser(id, "old pw", "mnuNewReg", 1, "ADMIN", false, "", true), "success");
    gstrUserId = "CLERK1";
    const QString before = TestDatabase::everyRow();
    EXPECT_EQ(users.changePassword("CLERK2", "taken over"),
              "You may change only your own password; nothing was saved.");
    EXPECT_TRUE(TestDatabase::everyRow() == before);
    EXPECT_EQ(users.changePassword("CLERK1", "new pw"), "success");
    EXPECT_TRUE(users.checkPassword("CLERK1", "new pw"));

    gstrUserId = "ADMIN";
    EXPECT_EQ(users.changePassword("CLERK2", "reset pw"), "success");
    EXPECT_TRUE(users.checkPassword("CLERK2", "reset pw"));
}
