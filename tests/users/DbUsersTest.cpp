/*
 * Tests the text of the statements that create, alter and drop database logins on Oracle and SQL
 * Server, then the clsCheckUser operations built around such logins. The first tests need no
 * database, because the builders only return statement lists, or no value when a name or password
 * is refused. The last test runs on the fixture's database and tells a refusal apart from a failed
 * connection by the answer text.
 */
#include "UsersFixture.h"
#include "users/DbUserStatements.h"
#include "users/clsCheckUser.h"

#include "platform/db/ConnectionString.h"

using namespace DbUserStatements;

TEST(DbUserStatementsTest, NamesAreCheckedAndPasswordsQuoted)
{
    // The last name has 30 characters, the longest accepted; the 31-character one in the next list
    // is refused. A name starts with a letter and goes on with letters, digits or underscores.
    for (const char *name : {"CLERK1", "a", "app_user_2", "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD"})
        EXPECT_TRUE(isValidName(name)) << name;
    for (const char *name :
         {"", "1abc", "_x", "a b", "x;drop", "x'--", "x\"", "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDE"})
        EXPECT_FALSE(isValidName(name)) << name;
    EXPECT_EQ(sqlServerLiteral("it's"), "'it''s'");
    // Inside Oracle's double quotes a single quote or semicolon is plain text, so nothing is
    // doubled. A double quote would end the password early, so it is refused.
    EXPECT_EQ(oracleQuotedPassword("p'w;x"), "\"p'w;x\"");
    EXPECT_FALSE(oracleQuotedPassword("p\"w"));
    EXPECT_FALSE(oracleQuotedPassword(""));
}

TEST(DbUserStatementsTest, OracleStatements)
{
    // The three flags stand for connect, resource and dba, and the chosen roles share one grant
    // statement.
    EXPECT_EQ(
        addOracle("CLERK1", "se'cret", "USERS", "TEMP", true, true, false),
        QStringList(
            {"create user CLERK1 identified by \"se'cret\" Default tablespace USERS Temporary tablespace "
             "TEMP",
             "grant connect, resource to CLERK1"}));
    // Roles without connect still give a well-formed grant; no role, no grant.
    EXPECT_EQ(addOracle("C", "pw", "USERS", "TEMP", true, false, true)->last(), "grant resource, dba to C");
    EXPECT_EQ(addOracle("C", "pw", "USERS", "TEMP", false, false, false)->size(), 1);
    EXPECT_FALSE(addOracle("C; drop user SYSTEM", "pw", "USERS", "TEMP", false, true, false));
    // Tablespace names go into the statement unquoted, so extra words in one are refused just as
    // in a user name.
    EXPECT_FALSE(addOracle("C", "pw", "USERS quota unlimited", "TEMP", false, true, false));
    EXPECT_FALSE(addOracle("C", "p\" account unlock", "USERS", "TEMP", false, true, false));

    // Unlike the add, an update issues a separate grant for each role.
    EXPECT_EQ(updateOracle("CLERK1", "new", true, true, true),
              QStringList({"Alter user CLERK1 identified by \"new\"", "Grant connect to CLERK1",
                           "Grant Resource to CLERK1", "Grant DBA to CLERK1"}));
    // An empty list is a valid answer with nothing to run; a refused name gives no value at all,
    // as the next check shows.
    EXPECT_EQ(updateOracle("CLERK1", "n", false, false, false),
              QStringList()); // a one-character password is no change
    EXPECT_FALSE(updateOracle("CLERK1 identified by x", "new", false, false, false));
    EXPECT_EQ(dropUser(db::KindOracle, "CLERK1"), "Drop user CLERK1 cascade");
}

TEST(DbUserStatementsTest, SqlServerStatements)
{
    EXPECT_EQ(addSqlServer("clerk1", "it's", "OFFICE", true, false, true),
              QStringList({"EXEC sp_addlogin 'clerk1', 'it''s', 'OFFICE'", "EXEC sp_grantdbaccess 'clerk1'",
                           "EXEC sp_addrolemember 'db_datareader', 'clerk1'",
                           "EXEC sp_addrolemember 'db_owner', 'clerk1'"}));
    // With no default database, sp_addlogin gets two arguments instead of an empty third one.
    EXPECT_EQ(addSqlServer("clerk1", "pw", "", false, true, false)->first(),
              "EXEC sp_addlogin 'clerk1', 'pw'");
    EXPECT_FALSE(addSqlServer("x'; drop table USERS--", "pw", "OFFICE", false, false, false));
    EXPECT_FALSE(addSqlServer("clerk1", "pw", "OFFICE'--", false, false, false));

    // sp_password takes the old password before the new one, while the builder takes the new one
    // first.
    EXPECT_EQ(updateSqlServer("clerk1", "n'ew", "old", false, true, false),
              QStringList({"EXEC sp_password 'old', 'n''ew', 'clerk1'",
                           "EXEC sp_addrolemember 'db_datawriter', 'clerk1'"}));
    // The password changes only when both passwords have two characters or more.
    EXPECT_EQ(updateSqlServer("clerk1", "new", "o", false, false, false), QStringList());
    EXPECT_EQ(dropUser(db::KindSqlServer, "clerk1"), "EXEC sp_dropuser 'clerk1'");
    EXPECT_FALSE(dropUser(db::KindSqlServer, "clerk1'--"));
}

TEST(DbUserStatementsTest, PasswordsAreMaskedWhereverAStatementIsShown)
{
    QStringList statements = *addOracle("CLERK1", "pa'ss;w0rd", "USERS", "TEMP", true, true, true);
    statements += *updateOracle("CLERK1", "pa'ss;w0rd", false, true, false);
    // A double quote is allowed here, since SQL Server passwords are single-quoted literals.
    statements += *addSqlServer("clerk1", "pa'ss\"w0rd", "OFFICE", true, false, false);
    statements += *updateSqlServer("clerk1", "pa'ss\"w0rd", "0ld'pw", false, true, false);
    for (const QString &statement : statements) {
        const QString shown = redacted(statement);
        EXPECT_FALSE(shown.contains("pa'ss") || shown.contains("pa''ss") || shown.contains("0ld"))
            << shown.toStdString();
        // Both spellings are needed: Oracle statements keep pa'ss as typed, SQL Server literals
        // double its quote to pa''ss.
        const bool secret =
            statement.contains("pa'ss") || statement.contains("pa''ss") || statement.contains("0ld");
        if (!secret) {
            EXPECT_EQ(shown, statement); // a statement without a password is shown as it is
        }
    }
    // A doubled quote belongs to the literal, so the mask must run past it; stopping at 'o' would
    // leave ld' on show. The login name stays readable.
    EXPECT_EQ(redacted("EXEC sp_password 'o''ld', 'n''ew', 'clerk1'"),
              "EXEC sp_password '***', '***', 'clerk1'");
    EXPECT_EQ(redacted("EXEC sp_addlogin 'clerk1', 'it''s', 'OFFICE'"),
              "EXEC sp_addlogin 'clerk1', '***', 'OFFICE'");
    EXPECT_EQ(redacted("Alter user CLERK1 identified by \"x'y\""), "Alter user CLERK1 identified by \"***\"");
}

TEST_F(UsersTest, DatabaseLoginOperationsRefuseBeforeConnecting)
{
    clsCheckUser users;
    // Points at none.db in the fixture's folder, a database the operations below are expected to
    // fail to open.
    const clsCheckUser::AdminLogin unreachable{"sa", "pw",
                                               db::sqliteConnectionString(database->folder() + "/none.db")};
    // X passes the name pattern, yet an update answers No User for it, without trying to connect.
    EXPECT_EQ(users.upDateUserOracle(unreachable, "X", "new", true, true, true), "No User");
    EXPECT_EQ(users.upDateUserSQL(unreachable, "", "new", "old", true, false, false), "no user");
    EXPECT_EQ(users.upDateUserOracle(unreachable, "X y", "new", true, true, true), "Update Error");
    EXPECT_EQ(users.addUserOracle(unreachable, "X'", "pw", "USERS", "TEMP", false, true, false),
              "Cannot Add");
    EXPECT_EQ(users.addUserSQL(unreachable, "X;", "pw", false, false, false), "Cannot Add");
    // Still closed, so each refusal above came before a connection was tried. The well-formed
    // names below get as far as connecting.
    EXPECT_FALSE(gCnnTest.isOpen());
    EXPECT_EQ(users.addUserOracle(unreachable, "CLERK", "pw", "USERS", "TEMP", false, true, false),
              "Connection Error");
    EXPECT_EQ(users.upDateUserSQL(unreachable, "CLERK", "new", "old", true, false, false),
              "Connection Error");
    EXPECT_EQ(users.getDbNameOracle(unreachable), "Error");
    EXPECT_FALSE(users.getUserNamesSQL(unreachable).isOpen());
    // Dropping a login: a name outside the pattern never reaches the database.
    EXPECT_TRUE(users.deleteDbUser("USERS; DROP TABLE USERS").startsWith("Error"));
    // The query would fail if the USERS table had been dropped, and a count of 0 shows that no
    // operation added an application user.
    EXPECT_EQ(database->scalar("SELECT COUNT(*) FROM USERS WHERE USER_ID <> 'ADMIN'").toInt(), 0);
}
