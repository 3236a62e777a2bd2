#include "GroupFolder.h"
#include "ShellFixture.h"
#include "common/ConnectionSettings.h"
#include "common/Main.h"
#include "common/OfficeNotes.h"
#include "common/OfficeSchema.h"
#include "common/UserId.h"
#include "common/clsDBConnect.h"
#include "shell/forms/frmADM_Main.h"
#include "users/PasswordDigest.h"

#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/OfficeFile.h"
#include "platform/ui/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <functional>
#include <map>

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
        c.execute("CREATE TABLE SCHEMA_SCRIPTS (NAME VARCHAR(80), APPLIED_ON VARCHAR(19))");
        for (const dbtexts::Migration &script : dbtexts::migrations())
            c.execute("INSERT INTO SCHEMA_SCRIPTS VALUES (?, '2024-01-01 00:00:00')", {QString(script.name)});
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
         {OfficeSchema::upgradeQuestion(old),
          QString(
              "The office database was brought forward from schema version 1 to %1 by the steps it lacked: "
              "0002_")
              .arg(built)},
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
            // Each message as given, or beginning so.
            const QStringList shown = messages.texts();
            ASSERT_GE(shown.size(), c.messages.size()) << shown.join('\n').toStdString();
            for (qsizetype i = 0; i < c.messages.size(); ++i)
                EXPECT_TRUE(shown[i].startsWith(c.messages[i])) << shown[i].toStdString();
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
    const QString twinNote = QString::fromUtf8(
        "Twin user ids kept under the key \"klerk\": \"KLERK\" logs in by \"KLERK\"; \"\u212ALERK\" cannot "
        "be "
        "typed at the login (it is written with letters in a form a keyboard does not type). An "
        "administrator "
        "gives each user that cannot be typed at the login a new user id of its own (Settings > Masters > "
        "Manage Users) with the rights it holds; the rows that name it keep its id.");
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

// Rows of other offices' payments written by other means than this program
// (an office's scripts run by hand, a repair in the sqlite3 shell) hold no
// folded number, so the counter would not find them: the start writes it,
// and names in the office's notes, shown at once, the payments of one office
// that are one receipt by the groups of their numbers; the next start has
// nothing to write or say.
TEST_F(ShellTest, StartFoldsTheNumbersOfOtherOfficesPaymentsWrittenWithoutIt)
{
    for (const auto &[key, number, vehicle] :
         {std::tuple{"MYS/055/O", "MYS/055", "KA01TX4203"}, std::tuple{"MYS/55/O", "MYS/55", "KA01TX2002"}})
        exec("INSERT INTO OTH_OFF_PAYMENT (VEH_NO, RECP_NO, OFF_NAME, OFF_RCPT_NO, OFF_RCPT_AMT, PUR_CD) "
             "VALUES "
             "(?, ?, 'RTO MYSORE', ?, 4350, 58)",
             {QLatin1String(vehicle), QLatin1String(key), QLatin1String(number)});
    Main::saveConnectionSettings({database->connectionString(), 4, {}, {}});
    {
        ui::ScriptedMessages messages;
        frmADM_Main main;
        EXPECT_TRUE(main.load());
        main.tmLogin->stop();
        EXPECT_TRUE(messages.texts().join('\n').contains(
            "- Receipt No MYS/055 of RTO MYSORE, tax: MYS/055 for Registration No KA01TX4203 (Rs.4350/-), "
            "recorded as MYS/055/O; MYS/55 for Registration No KA01TX2002 (Rs.4350/-), recorded as "
            "MYS/55/O."))
            << messages.texts().join('\n').toStdString();
    }
    EXPECT_EQ(scalar("SELECT GROUP_CONCAT(OFF_RCPT_FOLDED, ',') FROM OTH_OFF_PAYMENT").toString(),
              "MYS 55,MYS 55");
    ui::ScriptedMessages messages;
    frmADM_Main main;
    EXPECT_TRUE(main.load());
    main.tmLogin->stop();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

// A number corrected in the sqlite3 shell, its folded form left as it was,
// loses that folded form in the office itself, and a row inserted there
// holds none: the next start, which reads only the rows that hold none,
// folds both.
TEST_F(ShellTest, StartFoldsANumberCorrectedOrInsertedInTheShell)
{
    exec("INSERT INTO OTH_OFF_PAYMENT (VEH_NO, OFF_NAME, OFF_RCPT_NO, OFF_RCPT_AMT, PUR_CD, OFF_RCPT_FOLDED) "
         "VALUES ('KA01TX4203', 'RTO MYSORE', 'MYS/8', 300, 9, 'MYS 8')");
    QProcess shell;
    shell.start("sqlite3", {database->path(), "UPDATE OTH_OFF_PAYMENT SET OFF_RCPT_NO = 'MYS/0009' WHERE "
                                              "OFF_RCPT_NO = 'MYS/8'; INSERT INTO OTH_OFF_PAYMENT (VEH_NO, "
                                              "OFF_NAME, OFF_RCPT_NO, OFF_RCPT_AMT, PUR_CD) VALUES "
                                              "('KA01TX2002', 'RTO HASSAN', 'hsn-12', 200, 9);"});
    ASSERT_TRUE(shell.waitForFinished());
    ASSERT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OTH_OFF_PAYMENT WHERE OFF_RCPT_FOLDED IS NULL").toInt(), 2);

    Main::saveConnectionSettings({database->connectionString(), 4, {}, {}});
    ui::ScriptedMessages messages;
    frmADM_Main main;
    EXPECT_TRUE(main.load());
    main.tmLogin->stop();
    EXPECT_EQ(scalar("SELECT GROUP_CONCAT(OFF_RCPT_NO || '=' || OFF_RCPT_FOLDED, ',') FROM (SELECT * FROM "
                     "OTH_OFF_PAYMENT WHERE OFF_RCPT_NO IN ('MYS/0009', 'hsn-12') ORDER BY OFF_RCPT_NO)")
                  .toString(),
              "MYS/0009=MYS 9,hsn-12=HSN 12");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OTH_OFF_PAYMENT WHERE OFF_RCPT_FOLDED IS NULL").toInt(), 0);
}

// An office of an earlier program shared by the users of one group (a group
// folder), left readable by every user of the computer (664), its journal's
// side files left its owner's only by an earlier start while another
// workstation holds them open, and the workstation log readable by all. Answering No to
// bringing the office forward leaves every file as it was and says nothing
// of them. Yes: the office file and the log are closed to users outside the
// group, the group keeping its access, the side files take the office's
// group access (so that the group's workstations open it), each file told
// from which mode to which and who could and can use it, and logged; the
// next start has nothing to say of them.
TEST_F(ShellTest, StartClosesTheOfficeToOtherUsersKeepingItsGroupOnceAnUpgradeIsAgreed)
{
    // The folders above the group's let everybody pass: the group's keeps
    // out the users outside it.
    ASSERT_TRUE(setMode(database->folder(), 0711));
    const GroupFolder folder(database->folder() + "/office");
    ASSERT_TRUE(folder.made);
    const QString path = folder.filePath("earlier.db");
    QFile(path).open(QIODevice::WriteOnly);
    {
        db::Connection earlier;
        earlier.open(db::sqliteConnectionString(path), {}, {});
        OfficeSchema::runScript(earlier, QString::fromUtf8(dbtexts::migrations().front().sql));
    }
    ASSERT_TRUE(setMode(path, 0664));
    // Another workstation holds the office open, its office row written into
    // the journal.
    db::Connection workstation;
    workstation.open(db::sqliteConnectionString(path), {}, {});
    workstation.execute(
        "INSERT INTO PRINT_HEAD (STATE_CD, RTO_CD, PNT_CASE, HEAD1, HEAD2, PRINT_DESC) VALUES "
        "('KA', 1, 'RCP', 'RTO', 'OLD NAGAR', 'RECEIPT')");
    for (const QString &side : db::officeFileAndJournal(path).mid(1))
        ASSERT_TRUE(setMode(side, 0600));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Main::logFilePath()).path()));
    {
        QFile log(Main::logFilePath());
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        log.write("User logged in ;;CLERK;14-Jun-2024;\r\n");
    }
    ASSERT_TRUE(setMode(Main::logFilePath(), 0644));
    Main::saveConnectionSettings({db::sqliteConnectionString(path), 4, {}, {}});
    const OfficeSchema::Standing earlier{1, OfficeSchema::builtVersion(), {}};
    const QStringList files = db::officeFileAndJournal(path) << Main::logFilePath();
    {
        SCOPED_TRACE("No");
        ui::ScriptedMessages messages;
        messages.answer(ui::Answer::No);
        frmADM_Main main;
        EXPECT_FALSE(main.load());
        EXPECT_EQ(messages.texts(), QStringList{OfficeSchema::upgradeQuestion(earlier)});
        EXPECT_EQ(modeOf(path), 0664u);
        EXPECT_EQ(modeOf(path + "-wal"), 0600u);
        EXPECT_EQ(modeOf(path + "-shm"), 0600u);
        EXPECT_EQ(modeOf(Main::logFilePath()), 0644u);
        clsDBConnect().killCnn();
    }
    const QString office = ownerOf(path);
    const QString group = groupOf(path);
    const QString logOwner = ownerOf(Main::logFilePath());
    const QString logGroup = groupOf(Main::logFilePath());
    const QString note =
        QString(
            "The program changed who may use these files on this computer:\n"
            "%1, from mode 664 to 660: before, its owner %2 and the group %3 could read and write it, and "
            "no other user could reach it (the folder %7 on the way to it keeps them out); now its owner %2 "
            "and the group %3 can read and write it, and no other user can.\n"
            "%1-wal, from mode 600 to 660: before, only its owner %2 could read and write it; now its owner "
            "%2 "
            "and the group %3 can read and write it, and no other user can.\n"
            "%1-shm, from mode 600 to 660: before, only its owner %2 could read and write it; now its owner "
            "%2 "
            "and the group %3 can read and write it, and no other user can.\n"
            "%4, from mode 644 to 640: before, %8; now its owner %5 can read and write it, the group %6 can "
            "read it, and no other user can.")
            .arg(path, office, group, Main::logFilePath(), logOwner, logGroup, folder.path,
                 db::whoMayUse(0644, logOwner, logGroup, true, db::reachOf(Main::logFilePath())));
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "Yes" : "the next start");
        ui::ScriptedMessages messages;
        messages.answer(ui::Answer::Yes);
        frmADM_Main main;
        ASSERT_TRUE(main.load());
        main.tmLogin->stop();
        if (first) {
            const QStringList shown = messages.texts();
            ASSERT_GE(shown.size(), 3);
            EXPECT_EQ(shown[0], OfficeSchema::upgradeQuestion(earlier));
            EXPECT_TRUE(shown[1].startsWith("The office database was brought forward from schema version 1"))
                << shown[1].toStdString();
            // After the notes of the upgrade's steps (an earlier office
            // also lacks the penalty rules a new one starts with).
            EXPECT_TRUE(shown.mid(2).contains(note)) << shown.join("\n---\n").toStdString();
        } else
            EXPECT_FALSE(messages.texts().join('\n').contains("who may use"))
                << messages.texts().join('\n').toStdString();
        // The journal's side files are there while the office is open.
        EXPECT_EQ(modeOf(path), 0660u);
        EXPECT_EQ(modeOf(path + "-wal"), 0660u);
        EXPECT_EQ(modeOf(path + "-shm"), 0660u);
        EXPECT_EQ(modeOf(Main::logFilePath()), 0640u);
    }
    QFile log(Main::logFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(logged.startsWith("User logged in ;;CLERK;14-Jun-2024;")) << logged.toStdString();
    const QStringList changes{"664 to 660", "600 to 660", "600 to 660", "644 to 640"};
    for (int i = 0; i < files.size(); ++i)
        EXPECT_EQ(logged.count("File access;" + files[i] + ";;15-Jun-2024;" + changes[i] + "\r\n"), 1)
            << files[i].toStdString();
}

namespace {

// The users an office of version 55 keeps whose ids the full key makes
// twins, with blanks at their ends, in another letter case or with the
// Kelvin sign, and an id with a sign the login refuses; each with the text
// it logs in by at the login (nullptr: it cannot be typed there).
struct KeptUser
{
    QString id;
    const char *loginBy;
};

const QString kKelvin = QString::fromUtf8("\u212ALERK");

class TwinIdsTest : public ShellTest
{
protected:
    const QList<KeptUser> kept{{"CASHIER", "CASHIER"}, {" CASHIER", nullptr}, {"CASHIER ", nullptr},
                               {"Cashier", "Cashier"}, {"ADMIN", "ADMIN"},    {"ADMIN ", nullptr},
                               {" GUARD", "GUARD"},    {"GUARD ", nullptr},   {"KLERK", "KLERK"},
                               {kKelvin, nullptr},     {"CLERK-2", nullptr}};

    // The office as version 55 left it: keys upper-cased letter by letter,
    // the twins of that key marked, no record of the scripts.
    void makeVersion55()
    {
        exec("DROP INDEX USERS_FOLDED_ID");
        exec("DELETE FROM SCHEMA_VERSION");
        exec("INSERT INTO SCHEMA_VERSION (VERSION, APPLIED_ON) VALUES (55, '2024-01-01 00:00:00')");
        exec("DROP TABLE SCHEMA_SCRIPTS");
        exec("DROP TABLE OFFICE_NOTES");
        for (const KeptUser &user : kept) {
            if (scalar("SELECT COUNT(*) FROM USERS WHERE USER_ID = ?", {user.id}).toInt() == 0) {
                exec("INSERT INTO USERS (USER_ID, COMMENTS, FOLDED_ID) VALUES (?, 'Kept', ?)",
                     {user.id, user.id});
                exec("INSERT INTO USR_PERMISSIONS (USER_ID, INTERNAL_NAME, PUR_CD) VALUES (?, 'mnuNewReg', "
                     "'')",
                     {user.id});
            }
            exec("UPDATE USERS SET PASSWORD = ? WHERE USER_ID = ?",
                 {PasswordDigest::legacyMd5("pw " + user.id), user.id});
        }
        exec("UPDATE USERS SET FOLDED_ID = UPPER(USER_ID)");
        exec("UPDATE USERS SET CASE_TWIN = 'Y' WHERE USER_ID = 'Cashier'");
        exec("CREATE UNIQUE INDEX USERS_FOLDED_ID ON USERS (FOLDED_ID) WHERE CASE_TWIN IS NULL");
        Main::saveConnectionSettings({database->connectionString(), 4, {}, {}});
    }
};

} // namespace

// An office of version 55 holding ids that the full key makes twins, with
// blanks at their ends, in another letter case or with the Kelvin sign, and
// an id with a sign the login refuses. Brought forward at the start, it is
// told how each kept user logs in, and that is so: every user the note says
// logs in by a text does so when that text is typed into the login's User
// Name box, and a user the note says cannot be typed is not reached by
// typing its id as a keyboard sends it.
TEST_F(TwinIdsTest, EveryUserTheUpgradeKeepsLogsInAsItsNoteSays)
{
    makeVersion55();

    ui::ScriptedMessages messages;
    messages.answer(ui::Answer::Yes);
    frmADM_Main main;
    ASSERT_TRUE(main.load());
    main.tmLogin->stop();
    QString note;
    for (const QString &text : messages.texts())
        if (text.contains("Twin user ids kept"))
            note = text;
    ASSERT_FALSE(note.isEmpty()) << messages.texts().join('\n').toStdString();

    // What the note says of each user, by the id as it shows it.
    static const QRegularExpression logsIn("\"([^\"]+)\" logs in by \"([^\"]+)\"");
    static const QRegularExpression untyped("\"([^\"]+)\" cannot be typed at the login \\(");
    std::map<QString, QString> said; // shown id -> text, or "" when it cannot be typed
    for (auto m = logsIn.globalMatch(note); m.hasNext();) {
        const QRegularExpressionMatch match = m.next();
        said[match.captured(1)] = match.captured(2);
    }
    for (auto m = untyped.globalMatch(note); m.hasNext();)
        said[m.next().captured(1)] = QString();
    std::map<QString, QString> expected;
    for (const KeptUser &user : kept)
        expected[UserId::shown(user.id)] = QString::fromLatin1(user.loginBy);
    EXPECT_EQ(said, expected) << note.toStdString();
    EXPECT_TRUE(note.contains("An administrator gives each user that cannot be typed at the login a new user "
                              "id of its own (Settings > Masters > Manage Users) with the rights it holds"))
        << note.toStdString();

    // Typed as a keyboard sends it, into the User Name box, with the user's password.
    const auto loggedInAs = [&main](const QString &typed, const QString &password) {
        ui::ScriptedMessages refusals;
        frmLogin login(&main);
        EXPECT_TRUE(showActive(&login));
        login.txtUserName->setFocus();
        QTest::keyClicks(login.txtUserName, typed.normalized(QString::NormalizationForm_KC));
        login.txtPassword->setText(password);
        QTest::mouseClick(login.cmdOK, Qt::LeftButton);
        const QString user = login.result() == QDialog::Accepted ? gstrUserId : QString();
        gstrUserId.clear();
        return user;
    };
    for (const KeptUser &user : kept) {
        SCOPED_TRACE(UserId::shown(user.id).toStdString());
        if (user.loginBy)
            EXPECT_EQ(loggedInAs(QString::fromLatin1(user.loginBy), "pw " + user.id), user.id);
        else
            EXPECT_EQ(loggedInAs(user.id, "pw " + user.id), QString());
    }
}

// The workstation that brought an office with twin user ids forward is
// killed right after the upgrade's commit, before it could show anything.
// The office keeps what the upgrade did and how each twin logs in, and the
// next start shows both, once; the office keeps them afterwards, marked
// shown, for the administrator to read again.
TEST_F(TwinIdsTest, TheNotesOfAnUpgradeKilledAfterItsCommitAreShownAtTheNextStart)
{
    makeVersion55();
    QProcess worker;
    worker.start(testBinaryDir() + "/qv_upgrade_worker", {database->path()});
    ASSERT_TRUE(worker.waitForReadyRead(120000)) << worker.readAllStandardError().toStdString();
    ASSERT_EQ(worker.readLine().trimmed(), "committed");
    worker.kill();
    ASSERT_TRUE(worker.waitForFinished());
    EXPECT_EQ(worker.exitStatus(), QProcess::CrashExit);
    EXPECT_FALSE(OfficeSchema::standing(gCnn).older());

    const QList<OfficeNotes::Note> notes = OfficeNotes::unshown(gCnn);
    ASSERT_EQ(notes.size(), 2);
    EXPECT_TRUE(notes[0].text.startsWith(
        QString(
            "The office database was brought forward from schema version 55 to %1 by the steps it lacked: ")
            .arg(OfficeSchema::builtVersion())))
        << notes[0].text.toStdString();
    EXPECT_TRUE(notes[1].text.startsWith("Twin user ids kept")) << notes[1].text.toStdString();
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "the next start" : "the start after it");
        ui::ScriptedMessages messages;
        frmADM_Main main;
        ASSERT_TRUE(main.load());
        main.tmLogin->stop();
        const QStringList told = messages.texts().filter("office database was brought forward") +
                                 messages.texts().filter("Twin user ids kept");
        EXPECT_EQ(told, (first ? QStringList{notes[0].text, notes[1].text} : QStringList()))
            << messages.texts().join('\n').toStdString();
    }
    const QList<OfficeNotes::Note> record = OfficeNotes::all(gCnn);
    ASSERT_EQ(record.size(), 2);
    for (const OfficeNotes::Note &note : record)
        EXPECT_FALSE(note.shownOn.isEmpty());
}

// An office file found in rollback-journal mode (a restored copy, a file
// made by other tools). Answered No to bringing it forward, the start leaves
// it byte for byte as it was and makes no file beside it; so does a test of
// the connection settings on it. Brought forward after Yes, or found
// current, it is put in WAL mode, which the workstations share, and the
// workstation log notes it.
TEST_F(ShellTest, AnOfficeInRollbackModeIsUnchangedUntilItsUserAgrees)
{
    const struct
    {
        const char *name;
        bool current;
        ui::Answer answer;
    } cases[] = {{"older-no", false, ui::Answer::No},
                 {"older-yes", false, ui::Answer::Yes},
                 {"current", true, ui::Answer::Yes}};
    const auto bytes = [](const QString &file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const auto besideIt = [](const QString &file) {
        QStringList there;
        for (const char *side : {"-wal", "-shm", "-journal"})
            if (QFileInfo::exists(file + side))
                there << file + side;
        return there;
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = database->folder() + "/" + c.name + ".db";
        {
            QFile(path).open(QIODevice::WriteOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            db::Connection made;
            if (c.current) {
                made.open(database->connectionString(), {}, {});
                made.execute("VACUUM INTO ?", {path});
            } else {
                made.open(db::sqliteConnectionString(path), {}, {});
                OfficeSchema::runScript(made, QString::fromUtf8(dbtexts::migrations().front().sql));
                made.execute("INSERT INTO PRINT_HEAD (STATE_CD, RTO_CD, PNT_CASE, HEAD1, HEAD2, PRINT_DESC) "
                             "VALUES ('KA', 1, 'RCP', 'RTO', 'OLD NAGAR', 'RECEIPT')");
            }
            made.close();
            made.open(db::sqliteConnectionString(path), {}, {}, 0, db::Journal::AsFound);
            ASSERT_EQ(made.query("PRAGMA journal_mode = DELETE").field(0).toString(), "delete");
        }
        const QByteArray before = bytes(path);
        ASSERT_FALSE(before.isEmpty());
        ASSERT_EQ(besideIt(path), QStringList());
        clsDBConnect settings;
        settings.setDatabaseType(db::KindSqlite);
        EXPECT_TRUE(settings.testConnection(db::sqliteConnectionString(path), {}, {}));
        gCnnTest.close();
        EXPECT_TRUE(bytes(path) == before);

        Main::saveConnectionSettings({db::sqliteConnectionString(path), 4, {}, {}});
        QFile::remove(Main::logFilePath());
        ui::ScriptedMessages messages;
        messages.answer(c.answer);
        {
            frmADM_Main main;
            EXPECT_EQ(main.load(), c.answer == ui::Answer::Yes);
            EXPECT_EQ(messages.texts().filter("Bring the database forward now").size(), c.current ? 0 : 1);
            main.tmLogin->stop();
        }
        clsDBConnect().killCnn();
        if (c.answer == ui::Answer::No) {
            EXPECT_TRUE(bytes(path) == before);
            EXPECT_EQ(besideIt(path), QStringList());
            continue;
        }
        db::Connection after;
        after.open(db::sqliteConnectionString(path), {}, {}, 0, db::Journal::AsFound);
        EXPECT_EQ(after.query("PRAGMA journal_mode").field(0).toString(), "wal");
        EXPECT_FALSE(OfficeSchema::standing(after).older());
        QFile log(Main::logFilePath());
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        EXPECT_EQ(
            QString::fromUtf8(log.readAll()).count("Journal;" + path + ";;15-Jun-2024;delete to wal\r\n"), 1);
    }
}

// A start whose upgrade fails (here the office's record of its scripts takes
// no row, as a full disk would refuse it) names the step that failed and
// says that the office is unchanged, which it is, row for row.
TEST_F(ShellTest, AFailedUpgradeAtTheStartNamesItsStepAndLeavesTheOfficeAsItWas)
{
    exec("DELETE FROM SCHEMA_SCRIPTS WHERE NAME LIKE '0063%'");
    exec("CREATE TRIGGER NO_ROOM BEFORE INSERT ON SCHEMA_SCRIPTS BEGIN SELECT RAISE(ABORT, 'database or disk "
         "is full'); END");
    const QString question = OfficeSchema::upgradeQuestion(OfficeSchema::standing(gCnn));
    const QString before = TestDatabase::everyRow();
    Main::saveConnectionSettings({database->connectionString(), 4, {}, {}});
    ui::ScriptedMessages messages;
    messages.answer(ui::Answer::Yes);
    frmADM_Main main;
    EXPECT_FALSE(main.load());
    EXPECT_EQ(messages.texts(),
              (QStringList{question, OfficeSchema::upgradeFailure(
                                         "recording the version and the steps the office now holds",
                                         "database or disk is full",
                                         QString("The office database is unchanged: it is still at schema "
                                                 "version %1, as before the upgrade.")
                                             .arg(OfficeSchema::builtVersion())) +
                                         "\r\nThe program ends."}));
    EXPECT_TRUE(TestDatabase::everyRow() == before);
}
