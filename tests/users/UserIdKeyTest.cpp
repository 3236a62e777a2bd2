// The office file needs nothing the program installs on its connections: the
// standard SQLite tools (the shell's integrity check, REINDEX, VACUUM) read,
// check and repair it as the program does. The key on user ids stands on a
// stored folded id that the program writes.
#include "UsersFixture.h"
#include "common/OfficeSchema.h"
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
                                {QString::fromUtf8("ÜNAL"), QString::fromUtf8("ÜNAL")}),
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
    EXPECT_NE(plainClient(database->path(), kIntegrity), QStringList{"ok"});

    EXPECT_EQ(OfficeSchema::upgrade(gCnn), 49);
    EXPECT_EQ(plainClient(database->path(), kIntegrity), QStringList{"ok"});
    EXPECT_EQ(usersAndTwins(), QString::fromUtf8("ADMIN/ADMIN clerk/CLERK É1/É1* é1/É1"));
    EXPECT_TRUE(clsCheckUser().checkPassword(QString::fromUtf8("é1"), "pw"));
    EXPECT_EQ(clsCheckUser().addAppUser("CLERK", "pw", "mnuNewReg", 1, "ADMIN", false, "", true),
              clsCheckUser::userIdTakenText());
}
