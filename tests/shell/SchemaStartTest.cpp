#include "ShellFixture.h"
#include "common/ConnectionSettings.h"
#include "common/Main.h"
#include "common/OfficeSchema.h"
#include "common/UserId.h"
#include "shell/forms/frmADM_Main.h"

#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/OfficeFile.h"
#include "platform/ui/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

// The start-up's check of the office database's schema version and password column.
TEST_F(ShellTest, StartChecksTheSchemaVersionAndAsksBeforeBringingItForward)
{
    const int built = OfficeSchema::builtVersion();
    const QString office = "INSERT INTO PRINT_HEAD (STATE_CD, RTO_CD, PNT_CASE, HEAD1, HEAD2, PRINT_DESC) "
                           "VALUES ('KA', 1, 'RCP', 'RTO', 'OLD NAGAR', 'RECEIPT')";
    // An office of the first version, a newer one, one whose password column is too narrow.
    const auto firstVersion = [&](db::Connection &c) {
        OfficeSchema::runScript(c, QString::fromUtf8(dbtexts::migrations().front().sql));
        c.execute(office);
    };
    const auto newer = [&](db::Connection &c) {
        firstVersion(c);
        OfficeSchema::upgrade(c);
        c.execute("INSERT INTO SCHEMA_VERSION (VERSION, APPLIED_ON) VALUES (?, '2030-01-01 00:00:00')",
                  {built + 2});
    };
    const auto narrowPassword = [&](db::Connection &c) {
        c.execute("CREATE TABLE PRINT_HEAD (STATE_CD VARCHAR(2), RTO_CD INTEGER, PNT_CASE VARCHAR(10), HEAD1 "
                  "VARCHAR(100), HEAD2 VARCHAR(100), PRINT_DESC VARCHAR(200))");
        c.execute("CREATE TABLE SCHEMA_VERSION (VERSION INTEGER, APPLIED_ON VARCHAR(19))");
        c.execute("INSERT INTO SCHEMA_VERSION VALUES (?, '2024-01-01 00:00:00')", {built});
        c.execute("CREATE TABLE USERS (USER_ID VARCHAR(20), PASSWORD VARCHAR(32))");
        c.execute(office);
    };
    const OfficeSchema::Standing old{1, built, {}};
    struct Case
    {
        const char *name;
        std::function<void(db::Connection &)> make;
        ui::Answer answer;
        QStringList messages;
        int versionAfter;
    } cases[] = {
        {"declined", firstVersion, ui::Answer::No, {OfficeSchema::upgradeQuestion(old)}, 1},
        {"accepted",
         firstVersion,
         ui::Answer::Yes,
         {OfficeSchema::upgradeQuestion(old), OfficeSchema::upgraded(old)},
         built},
        {"newer", newer, ui::Answer::Yes, {OfficeSchema::newerRefusal({built + 2, built, {}})}, built + 2},
        {"narrow",
         narrowPassword,
         ui::Answer::Yes,
         {"The column USERS.PASSWORD holds 32 characters, too few for a password digest (100).\r\nAsk the "
          "database administrator to widen it to VARCHAR(200); the program ends."},
         built},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = database->folder() + "/" + c.name + ".db";
        QFile(path).open(QIODevice::WriteOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        {
            db::Connection connection;
            connection.open(db::sqliteConnectionString(path), {}, {});
            c.make(connection);
        }
        Main::saveConnectionSettings({db::sqliteConnectionString(path), 4, {}, {}});
        ui::ScriptedMessages messages;
        messages.answer(c.answer);
        {
            frmADM_Main main;
            const bool started = main.load();
            EXPECT_EQ(started, c.answer == ui::Answer::Yes && c.messages.size() == 2);
            EXPECT_EQ(messages.texts().mid(0, c.messages.size()), c.messages);
            if (started)
                main.tmLogin->stop();
        }
        db::Connection check;
        check.open(db::sqliteConnectionString(path), {}, {});
        EXPECT_EQ(OfficeSchema::standing(check).stored, c.versionAfter);
    }
}

// An office whose upgrade scripts were run by hand keeps the keys the
// scripts wrote (each id upper-cased) while the program looks its users up
// by its own key: "admin" finds nobody, and "KLERK" beside a "KLERK" written
// with the Kelvin sign are two users of one id. The start refuses such an
// office, naming the fix, or writes the keys when the user agrees, keeping
// both users apart and logging the twin it kept.
TEST_F(ShellTest, StartWritesTheStoredUserKeysOnlyWhenTheUserAgrees)
{
    const QString kelvin = QString::fromUtf8("\u212ALERK");
    exec("DROP INDEX USERS_FOLDED_ID");
    for (const QString &id : {QStringLiteral("KLERK"), kelvin})
        exec("INSERT INTO USERS (USER_ID, COMMENTS, FOLDED_ID) VALUES (?, 'Clerk', ?)", {id, id});
    exec("UPDATE USERS SET FOLDED_ID = UPPER(USER_ID)");
    exec("CREATE UNIQUE INDEX USERS_FOLDED_ID ON USERS (FOLDED_ID) WHERE CASE_TWIN IS NULL");
    EXPECT_EQ(clsCheckUser::loginId("admin"), QString());
    const QStringList stale = UserId::staleKeys(gCnn);
    EXPECT_EQ(stale, (QStringList{"ADMIN", "CASHIER", "CLERK", "KLERK", "OFFICER", kelvin}));
    Main::saveConnectionSettings({database->connectionString(), 4, {}, {}});

    const QString before = TestDatabase::everyRow();
    {
        ui::ScriptedMessages messages;
        messages.answer(ui::Answer::No);
        frmADM_Main main;
        EXPECT_FALSE(main.load());
        EXPECT_EQ(messages.texts(),
                  (QStringList{UserId::staleKeysQuestion(stale), UserId::staleKeysRefusal()}));
    }
    EXPECT_TRUE(TestDatabase::everyRow() == before);

    QFile::remove(Main::logFilePath());
    const QString twinNote =
        QString::fromUtf8("Twin user ids kept: \"KLERK\" keeps the key \"klerk\", \"\u212ALERK\" "
                          "stay users of their own, each logging in by its id exactly as "
                          "stored.");
    {
        ui::ScriptedMessages messages;
        messages.answer(ui::Answer::Yes);
        frmADM_Main main;
        EXPECT_TRUE(main.load());
        main.tmLogin->stop();
        EXPECT_EQ(messages.texts().mid(0, 2), (QStringList{UserId::staleKeysQuestion(stale), twinNote}));
    }
    EXPECT_TRUE(UserId::staleKeys(gCnn).isEmpty());
    EXPECT_EQ(scalar("SELECT GROUP_CONCAT(USER_ID, ',') FROM USERS WHERE CASE_TWIN = 'Y'").toString(),
              kelvin);
    EXPECT_EQ(clsCheckUser::loginId("admin"), QStringLiteral("ADMIN"));
    EXPECT_EQ(clsCheckUser::loginId(" klerk"), QStringLiteral("KLERK"));
    EXPECT_EQ(clsCheckUser::loginId(kelvin), kelvin);
    QFile log(Main::logFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(twinNote));
    // The keys written, the next start asks nothing.
    ui::ScriptedMessages messages;
    frmADM_Main main;
    EXPECT_TRUE(main.load());
    main.tmLogin->stop();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

// An office file of an earlier program and the workstation log, both left
// readable by every user of the computer: the start makes them and the
// journal's side files their owner's only, says so once and logs each file;
// the next start has nothing to say of them.
TEST_F(ShellTest, StartMakesTheOfficeFileAndTheLogTheirOwnersOnly)
{
    constexpr QFileDevice::Permissions readableByAll =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    constexpr QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                QFileDevice::WriteOther | QFileDevice::ExeOther;
    const QString path = database->folder() + "/earlier.db";
    QFile(path).open(QIODevice::WriteOnly);
    {
        db::Connection earlier;
        earlier.open(db::sqliteConnectionString(path), {}, {});
        OfficeSchema::runScript(earlier, QString::fromUtf8(dbtexts::migrations().front().sql));
        earlier.execute(
            "INSERT INTO PRINT_HEAD (STATE_CD, RTO_CD, PNT_CASE, HEAD1, HEAD2, PRINT_DESC) VALUES "
            "('KA', 1, 'RCP', 'RTO', 'OLD NAGAR', 'RECEIPT')");
    }
    ASSERT_TRUE(QFile::setPermissions(path, readableByAll));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Main::logFilePath()).path()));
    {
        QFile log(Main::logFilePath());
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        log.write("User logged in ;;CLERK;14-Jun-2024;\r\n");
    }
    ASSERT_TRUE(QFile::setPermissions(Main::logFilePath(), readableByAll));
    Main::saveConnectionSettings({db::sqliteConnectionString(path), 4, {}, {}});

    const QStringList files = db::officeFileAndJournal(path) << Main::logFilePath();
    const OfficeSchema::Standing earlier{1, OfficeSchema::builtVersion(), {}};
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "first start" : "next start");
        ui::ScriptedMessages messages;
        if (first)
            messages.answer(ui::Answer::Ok); // the note on the files
        messages.answer(ui::Answer::Yes);
        frmADM_Main main;
        ASSERT_TRUE(main.load());
        main.tmLogin->stop();
        if (first)
            EXPECT_EQ(messages.texts().mid(0, 3),
                      (QStringList{db::closedToOthersNote(files), OfficeSchema::upgradeQuestion(earlier),
                                   OfficeSchema::upgraded(earlier)}));
        else
            EXPECT_FALSE(messages.texts().join('\n').contains("Other users"))
                << messages.texts().join('\n').toStdString();
        // The journal's side files are there while the office is open.
        for (const QString &file : files) {
            EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
            EXPECT_EQ(QFile::permissions(file) & others, QFileDevice::Permissions()) << file.toStdString();
        }
    }
    QFile log(Main::logFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(logged.startsWith("User logged in ;;CLERK;14-Jun-2024;")) << logged.toStdString();
    for (const QString &file : files)
        EXPECT_EQ(logged.count("Owner only access;" + file + ";"), 1) << file.toStdString();
}
