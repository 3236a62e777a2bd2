#include "OfficeDatabase.h"
#include "SchemaDescription.h"
#include "TestDatabase.h"
#include "common/OfficeNotes.h"
#include "common/OfficeSchema.h"
#include "common/globals.h"

#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/OfficeFile.h"
#include "platform/db/SqlDialect.h"
#include "platform/runtime/Clock.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <map>
#include <sys/resource.h>
#include <vector>

namespace {

// The users outside the file's group.
constexpr QFileDevice::Permissions kOthers =
    QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
// Mode 644.
constexpr QFileDevice::Permissions kReadableByAll =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;

// An office database file at version 1: the first version's script alone.
void createFirstVersion(const QString &path)
{
    QFile(path).open(QIODevice::WriteOnly);
    db::Connection connection;
    connection.open(db::sqliteConnectionString(path), {}, {});
    ASSERT_EQ(dbtexts::migrations().front().version, 1);
    OfficeSchema::runScript(connection, QString::fromUtf8(dbtexts::migrations().front().sql));
    connection.execute("INSERT INTO PRINT_HEAD (STATE_CD, RTO_CD, PNT_CASE, HEAD1) VALUES ('KA', 1, 'RCP', "
                       "'OLD OFFICE')");
}

class SchemaVersionTest : public ::testing::Test
{
protected:
    void SetUp() override { rt::Clock::setFixed(TestDatabase::defaultNow()); }
    void TearDown() override { rt::Clock::reset(); }
    QString path(const QString &name) const { return dir.filePath(name); }
    void open(db::Connection &connection, const QString &name)
    {
        connection.open(db::sqliteConnectionString(path(name)), {}, {});
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(SchemaVersionTest, TheBuiltVersionIsTheNewestScriptAndAFreshOfficeRecordsIt)
{
    int newest = 0;
    for (const dbtexts::Migration &script : dbtexts::migrations()) {
        EXPECT_GE(script.version, newest) << script.name;
        newest = script.version;
    }
    EXPECT_EQ(OfficeSchema::builtVersion(), newest);
    OfficeDatabase::create(path("fresh.db"), false);
    db::Connection fresh;
    open(fresh, "fresh.db");
    const OfficeSchema::Standing standing = OfficeSchema::standing(fresh);
    EXPECT_EQ(standing.stored, newest);
    EXPECT_FALSE(standing.older() || standing.newer());
}

// An office records the version of its newest script; a second script of
// that number (or below it) joining the program later would be passed over
// by an office that knows no script by name.
TEST_F(SchemaVersionTest, EveryMigrationScriptHasANumberOfItsOwn)
{
    std::map<int, QStringList> byNumber;
    for (const dbtexts::Migration &script : dbtexts::migrations())
        byNumber[script.version] << QLatin1String(script.name);
    QStringList shared;
    for (const auto &[number, names] : byNumber)
        if (names.size() > 1)
            shared << names.join(QStringLiteral(" and "));
    EXPECT_EQ(shared, QStringList()) << "scripts that share a number";
}

// Every script runs again on an office that holds what it makes (the demo
// office, made from the schema, with its rows from the writers) and changes
// nothing: neither a table, column or index nor a row. An office whose record
// of scripts an earlier program wrote is given every script again, as
// harmlessly.
TEST(MigrationScripts, EveryScriptRunsAgainUnharmedOnAnOfficeThatHoldsIt)
{
    TestDatabase demo(true);
    const QStringList before = describe(gCnn);
    ASSERT_GT(before.filter(" row ").size(), 1000);
    for (const dbtexts::Migration &script : dbtexts::migrations()) {
        SCOPED_TRACE(script.name);
        EXPECT_EQ(OfficeSchema::runMigration(gCnn, script), QStringList());
        EXPECT_EQ(describe(gCnn), before);
    }
    gCnn.execute("DELETE FROM SCHEMA_SCRIPTS WHERE NAME LIKE '0063%'");
    const OfficeSchema::Standing standing = OfficeSchema::standing(gCnn);
    EXPECT_EQ(standing.missing.size(), qsizetype(dbtexts::migrations().size()));
    QStringList notes;
    EXPECT_EQ(OfficeSchema::upgrade(gCnn, &notes), OfficeSchema::builtVersion());
    EXPECT_EQ(notes, QStringList());
    // Beside its record of the scripts, only the note of what it did.
    const QRegularExpression records("^(?!SCHEMA_SCRIPTS |OFFICE_NOTES )");
    EXPECT_EQ(describe(gCnn).filter(records), before.filter(records));
    EXPECT_FALSE(OfficeSchema::standing(gCnn).older());
}

TEST_F(SchemaVersionTest, MigratingTheFirstVersionForwardGivesExactlyTheFreshSchema)
{
    OfficeDatabase::create(path("fresh.db"), false);
    createFirstVersion(path("old.db"));
    db::Connection fresh;
    open(fresh, "fresh.db");
    db::Connection old;
    open(old, "old.db");
    old.execute("DELETE FROM PRINT_HEAD");
    EXPECT_EQ(OfficeSchema::upgrade(old), 1);
    // The note of what the upgrade did (in as many parts as its text takes)
    // is the office's own row.
    EXPECT_EQ(old.query("SELECT COUNT(DISTINCT NOTE_NO) FROM OFFICE_NOTES").field(0).toInt(), 1);
    old.execute("DELETE FROM OFFICE_NOTES");

    const QStringList expected = describe(fresh);
    const QStringList migrated = describe(old);
    ASSERT_GT(expected.size(), 1000);
    for (const QString &line : expected)
        EXPECT_TRUE(migrated.contains(line)) << "missing after the migration: " << line.toStdString();
    for (const QString &line : migrated)
        EXPECT_TRUE(expected.contains(line)) << "not in the fresh schema: " << line.toStdString();
    EXPECT_EQ(migrated, expected);
    EXPECT_EQ(OfficeSchema::standing(old).stored, OfficeSchema::builtVersion());
}

TEST_F(SchemaVersionTest, AnOlderOfficeIsBroughtForwardOnceKeepingItsRows)
{
    createFirstVersion(path("old.db"));
    {
        db::Connection old;
        open(old, "old.db");
        const OfficeSchema::Standing standing = OfficeSchema::standing(old);
        EXPECT_EQ(standing.stored, 1);
        EXPECT_TRUE(standing.older());
    }
    // An earlier program left the file as the system's defaults made it.
    ASSERT_TRUE(QFile::setPermissions(path("old.db"), kReadableByAll));
    // Its notes, of which it has none yet: said so.
    QString output;
    ASSERT_EQ(runInitdb(dir, {"--notes", path("old.db")}, &output), 0);
    EXPECT_EQ(output, QString("%1 keeps no notes for its users.\n").arg(path("old.db")));
    // quorvel-initdb --upgrade, then once more with nothing left to do.
    ASSERT_EQ(runInitdb(dir, {"--upgrade", path("old.db")}, &output), 0);
    EXPECT_TRUE(output.startsWith(QString("Upgraded %1.\nThe office database was brought forward from schema "
                                          "version 1 to %2 by the steps it lacked: 0002_")
                                      .arg(path("old.db"))
                                      .arg(OfficeSchema::builtVersion())))
        << output.toStdString();
    EXPECT_TRUE(
        output.contains(QString("\nThe program changed who may use these files on this computer:\n%1, "
                                "from mode 644 to 640: ")
                            .arg(path("old.db"))))
        << output.toStdString();
    EXPECT_EQ(QFile::permissions(path("old.db")) & kOthers, QFileDevice::Permissions());
    EXPECT_TRUE(QFile::permissions(path("old.db")) & QFileDevice::ReadGroup);
    ASSERT_EQ(runInitdb(dir, {"--upgrade", path("old.db")}, &output), 0);
    EXPECT_EQ(output, QString("%1 is at schema version %2 already.\n")
                          .arg(path("old.db"))
                          .arg(OfficeSchema::builtVersion()));
    // Now the notes tell what the upgrade did, shown by the upgrade itself.
    ASSERT_EQ(runInitdb(dir, {"--notes", path("old.db")}, &output), 0);
    EXPECT_TRUE(output.contains(QRegularExpression(
        "Upgrade \\(shown [^)]+\\):\nThe office database was brought forward from schema version 1 to ")))
        << output.toStdString();

    db::Connection upgraded;
    open(upgraded, "old.db");
    EXPECT_EQ(OfficeSchema::standing(upgraded).stored, OfficeSchema::builtVersion());
    EXPECT_EQ(upgraded.query("SELECT HEAD1 FROM PRINT_HEAD WHERE PNT_CASE = 'RCP'").text("HEAD1"),
              "OLD OFFICE");
    EXPECT_EQ(upgraded.query("SELECT COUNT(*) FROM SCHEMA_VERSION").field(0).toInt(), 1);
    EXPECT_EQ(OfficeSchema::upgrade(upgraded), OfficeSchema::builtVersion());
}

TEST_F(SchemaVersionTest, ScriptsRunInOrderAsOneStepAndAFailureLeavesTheDatabaseAsItWas)
{
    const int built = OfficeSchema::builtVersion();
    const std::vector<dbtexts::Migration> shipped(dbtexts::migrations().begin(), dbtexts::migrations().end());
    // Versions need not follow one another.
    std::vector<dbtexts::Migration> scripts = shipped;
    scripts.push_back({built + 3, "a_create.sql", "CREATE TABLE EXTRA (X INTEGER);"});
    scripts.push_back({built + 4, "b_alter.sql", "ALTER TABLE EXTRA ADD COLUMN Y VARCHAR(5) DEFAULT 'y';"});
    scripts.push_back({built + 10, "c_fill.sql", "INSERT INTO EXTRA (X) VALUES (1);"});
    std::vector<dbtexts::Migration> failing = shipped;
    failing.push_back({built + 3, "a_create.sql", "CREATE TABLE EXTRA (X INTEGER);"});
    failing.push_back({built + 4, "d_broken.sql", "ALTER TABLE NO_SUCH_TABLE ADD COLUMN Z INTEGER;"});
    // Rows whose INSERT was lost in a hand merge: a bare VALUES list reads and writes nothing.
    std::vector<dbtexts::Migration> orphaned = shipped;
    orphaned.push_back(
        {built + 3, "e_orphan.sql", "CREATE TABLE EXTRA (X INTEGER);\n-- rows\n  VALUES (1), (2);"});

    createFirstVersion(path("old.db"));
    db::Connection old;
    open(old, "old.db");
    try {
        OfficeSchema::upgrade(old, failing);
        ADD_FAILURE() << "a broken script was accepted";
    } catch (const db::DbError &error) {
        EXPECT_EQ(error.description(),
                  OfficeSchema::upgradeFailure("the step d_broken.sql", "no such table: NO_SUCH_TABLE",
                                               "The office database is unchanged: it is still at schema "
                                               "version 1, as before the upgrade."));
    }
    EXPECT_EQ(OfficeSchema::standing(old).stored, 1);
    EXPECT_TRUE(old.query(old.dialect().tableExistsQuery(), {"EXTRA"}).eof());
    EXPECT_TRUE(old.query(old.dialect().tableExistsQuery(), {"SCHEMA_VERSION"}).eof());
    EXPECT_FALSE(old.inTransaction());
    EXPECT_THROW(OfficeSchema::upgrade(old, orphaned), db::DbError);
    EXPECT_TRUE(old.query(old.dialect().tableExistsQuery(), {"EXTRA"}).eof());

    EXPECT_EQ(OfficeSchema::upgrade(old, scripts), 1);
    EXPECT_EQ(OfficeSchema::standing(old).stored, built + 10);
    EXPECT_EQ(old.query("SELECT X || Y FROM EXTRA").field(0).toString(), "1y");

    // A script that joins below the office's version (its branch was merged
    // after a newer script) is run all the same, once.
    std::vector<dbtexts::Migration> late = scripts;
    late.insert(late.end() - 1, {built + 5, "b_late.sql", "INSERT INTO EXTRA (X) VALUES (2);"});
    EXPECT_EQ(OfficeSchema::upgrade(old, late), built + 10);
    EXPECT_EQ(OfficeSchema::upgrade(old, late), built + 10);
    EXPECT_EQ(
        old.query("SELECT GROUP_CONCAT(X, ',') FROM (SELECT X FROM EXTRA ORDER BY X)").field(0).toString(),
        "1,2");
    EXPECT_EQ(
        old.query("SELECT COUNT(*) FROM SCHEMA_VERSION WHERE VERSION = ?", {built + 10}).field(0).toInt(), 1);
}

// Offices the earlier program brought forward, which record no scripts by
// name: one at version 57, and two at version 55 as the program left them
// while its newest script was 0055, each without one of the scripts then
// numbered 0050 (the one without the users' folded column could not be
// brought forward at all: "no such column: FOLDED_ID"). Each comes to the
// built version with the fresh schema and every row it held.
TEST_F(SchemaVersionTest, OfficesOfTheEarlierNumberingAreBroughtForwardKeepingEveryRow)
{
    // The scripts as the earlier program numbered them, in its order.
    const auto earlierScripts = [](int upTo, const char *without) {
        const std::map<QString, int> renumbered{{"0058_user_id_full_fold_twins.sql", 56},
                                                {"0059_one_waiting_queue_row.sql", 50}};
        std::vector<dbtexts::Migration> scripts;
        for (dbtexts::Migration script : dbtexts::migrations()) {
            if (const auto it = renumbered.find(QLatin1String(script.name)); it != renumbered.end())
                script.version = it->second;
            if (script.version <= upTo && qstrcmp(script.name, without) != 0)
                scripts.push_back(script);
        }
        std::stable_sort(scripts.begin(), scripts.end(),
                         [](const auto &a, const auto &b) { return a.version < b.version; });
        return scripts;
    };
    const struct
    {
        const char *office;
        int version;
        const char *without;
    } cases[] = {{"at57.db", 57, ""},
                 {"at55-no-folded-id.db", 55, "0050_user_id_folded_column.sql"},
                 {"at55-no-waiting-key.db", 55, "0059_one_waiting_queue_row.sql"}};

    OfficeDatabase::create(path("fresh.db"), false);
    db::Connection fresh;
    open(fresh, "fresh.db");
    const QStringList freshSchema = schemaOf(fresh);
    const auto rowsOf = [](db::Connection &connection) {
        QStringList rows;
        for (const char *sql :
             {"SELECT HEAD1 FROM PRINT_HEAD", "SELECT USER_ID || '/' || PASSWORD FROM USERS ORDER BY USER_ID",
              "SELECT RCPT_NO || '/' || PUR_CD || '/' || IFNULL(VERIFIED_FLAG, '-') FROM VERIFY_DTLS ORDER "
              "BY "
              "RCPT_NO",
              "SELECT INTERNAL_NAME || '=' || MENU_NAME FROM MENU_MASTER ORDER BY INTERNAL_NAME"})
            for (db::Recordset rs = connection.query(QLatin1String(sql)); !rs.eof(); rs.moveNext())
                rows << rs.field(0).toString();
        return rows;
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.office);
        createFirstVersion(path(c.office));
        db::Connection office;
        open(office, c.office);
        OfficeSchema::runScript(
            office, "INSERT INTO USERS (USER_ID, PASSWORD) VALUES ('CLERK1', 'd1'), ('josé', 'd2');"
                    "INSERT INTO VERIFY_DTLS (RCPT_NO, REGN_NO, PUR_CD, VERIFIED_FLAG) VALUES "
                    "('N1', 'KA01A1', 19, 'N'), ('N2', 'KA01A2', 19, 'Y');"
                    "INSERT INTO MENU_MASTER (MENU_NAME, INTERNAL_NAME, ROLES) VALUES ('Fee - "
                    "Quorvel', 'mnuTmpRegFee', 1), ('Our own name', 'mnuNewReg', 1);");
        ASSERT_EQ(OfficeSchema::upgrade(office, earlierScripts(c.version, c.without)), 1);
        ASSERT_EQ(OfficeSchema::standing(office).stored, c.version);
        ASSERT_FALSE(office.tableExists("SCHEMA_SCRIPTS"));
        QStringList rows = rowsOf(office);

        const OfficeSchema::Standing before = OfficeSchema::standing(office);
        EXPECT_TRUE(before.older());
        if (*c.without) {
            EXPECT_TRUE(before.missing.contains(c.without)) << before.missing.join(' ').toStdString();
        }
        EXPECT_EQ(OfficeSchema::upgrade(office), c.version);
        EXPECT_EQ(schemaOf(office), freshSchema);
        rows.replaceInStrings("mnuTmpRegFee=Fee - Quorvel", "mnuTmpRegFee=Fee - Temporary Registration");
        EXPECT_EQ(rowsOf(office), rows);
        const OfficeSchema::Standing after = OfficeSchema::standing(office);
        EXPECT_EQ(after.stored, OfficeSchema::builtVersion());
        EXPECT_FALSE(after.older()) << after.missing.join(' ').toStdString();
        EXPECT_EQ(office.query("SELECT COUNT(*) FROM SCHEMA_SCRIPTS").field(0).toInt(),
                  int(dbtexts::migrations().size()));
        // The users' keys are the program's own.
        EXPECT_EQ(office
                      .query("SELECT GROUP_CONCAT(FOLDED_ID, ',') FROM (SELECT FOLDED_ID FROM USERS ORDER "
                             "BY USER_ID)")
                      .field(0)
                      .toString(),
                  QString::fromUtf8("clerk1,josé"));
    }
}

TEST_F(SchemaVersionTest, ANewerOfficeOrNoOfficeIsRefused)
{
    const int built = OfficeSchema::builtVersion();
    OfficeDatabase::create(path("newer.db"), false);
    {
        db::Connection newer;
        open(newer, "newer.db");
        newer.execute("INSERT INTO SCHEMA_VERSION (VERSION, APPLIED_ON) VALUES (?, '2030-01-01 00:00:00')",
                      {built + 1});
        const OfficeSchema::Standing standing = OfficeSchema::standing(newer);
        EXPECT_TRUE(standing.newer());
        EXPECT_EQ(OfficeSchema::newerRefusal(standing),
                  QString("The office database is at schema version %1, newer than version %2 that this "
                          "program was built for.\r\nInstall the newer program; this one does not use the "
                          "database.")
                      .arg(built + 1)
                      .arg(built));
        try {
            OfficeSchema::upgrade(newer);
            ADD_FAILURE() << "a newer database was taken";
        } catch (const db::DbError &error) {
            EXPECT_EQ(error.description(), OfficeSchema::newerRefusal(standing));
        }
    }
    EXPECT_EQ(runInitdb(dir, {"--upgrade", path("newer.db")}), 1);
    EXPECT_EQ(runInitdb(dir, {"--upgrade", path("missing.db")}), 1);
    EXPECT_FALSE(QFile::exists(path("missing.db")));

    QFile(path("empty.db")).open(QIODevice::WriteOnly);
    db::Connection empty;
    open(empty, "empty.db");
    EXPECT_THROW(OfficeSchema::standing(empty), db::DbError);
    EXPECT_THROW(OfficeSchema::upgrade(empty), db::DbError);
}

// An office whose duplicates stood in a section of their own, which the
// approval list never reads, has them in the sections it reads once brought
// forward; the duplicate screen's menu item offers them there. Masters that
// already follow the sections stay as they are.
TEST_F(SchemaVersionTest, DuplicatesOfASectionOfTheirOwnMoveToTheSectionsTheApprovalListReads)
{
    const auto officeAt56 = [this](const QString &name, const QString &masters) {
        OfficeDatabase::create(path(name), false);
        db::Connection office;
        open(office, name);
        office.execute("DELETE FROM SCHEMA_VERSION");
        office.execute("INSERT INTO SCHEMA_VERSION (VERSION, APPLIED_ON) VALUES (56, '2024-06-01 00:00:00')");
        office.execute("DROP TABLE SCHEMA_SCRIPTS"); // an earlier program's office records none
        OfficeSchema::runScript(office, masters);
    };
    officeAt56("own.db",
               "INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE) VALUES (29, 'DUPLICATE RC', "
               "3), (72, 'DUPLICATE TAX CARD', 3), (9, 'RE-ASSIGNMENT', 4), (54, 'COA', 0);"
               "INSERT INTO MENU_MASTER (MENU_NAME, INTERNAL_NAME, ROLES, SUB_TRANSACTION) VALUES "
               "('Duplicates', 'mnuDupRC', 2, '3'), ('Entry', 'mnuOwnDetails', 2, '0');");
    officeAt56("sections.db",
               "INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE) VALUES (29, 'DUPLICATE "
               "RC', 0), (72, 'DUPLICATE TAX CARD', 2), (9, 'RE-ASSIGNMENT', 4);"
               "INSERT INTO MENU_MASTER (MENU_NAME, INTERNAL_NAME, ROLES, SUB_TRANSACTION) "
               "VALUES ('Duplicates', 'mnuDupRC', 2, '0,2');");
    const struct
    {
        const char *office;
        const char *sections; // of 9, 29, 54 and 72
        const char *menus;
    } cases[] = {{"own.db", "9:4 29:0 54:0 72:1", "mnuDupRC:0,1 mnuOwnDetails:0"},
                 {"sections.db", "9:4 29:0 72:2", "mnuDupRC:0,2"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.office);
        db::Connection office;
        open(office, QLatin1String(c.office));
        EXPECT_EQ(OfficeSchema::upgrade(office), 56);
        const auto rows = [&office](const char *sql) {
            QStringList texts;
            for (db::Recordset rs = office.query(QLatin1String(sql)); !rs.eof(); rs.moveNext())
                texts << rs.field(0).toString() + QLatin1Char(':') + rs.field(1).toString();
            return texts.join(QLatin1Char(' '));
        };
        EXPECT_EQ(rows("SELECT PUR_CD, SUB_CODE FROM TRANSACTION_MAST ORDER BY PUR_CD"), c.sections);
        EXPECT_EQ(rows("SELECT INTERNAL_NAME, SUB_TRANSACTION FROM MENU_MASTER ORDER BY INTERNAL_NAME"),
                  c.menus);
    }
}

TEST_F(SchemaVersionTest, ThePasswordColumnMustHoldADigest)
{
    struct Case
    {
        QString declaration; // of USERS, empty for no USERS table
        int width;
        QString refusal;
    } cases[] = {
        {"USER_ID VARCHAR(20), PASSWORD VARCHAR(200)", 200, ""},
        {"USER_ID VARCHAR(20), PASSWORD TEXT", 0, ""},
        {"USER_ID VARCHAR(20), PASSWORD varchar( 32 )", 32,
         "The column USERS.PASSWORD holds 32 characters, too few for a password digest (100).\r\nAsk the "
         "database administrator to widen it to VARCHAR(200); the program ends."},
        {"", -1, "The office database has no column USERS.PASSWORD."},
    };
    int n = 0;
    for (const Case &c : cases) {
        const QString name = QString("users%1.db").arg(++n);
        QFile(path(name)).open(QIODevice::WriteOnly);
        db::Connection connection;
        open(connection, name);
        if (!c.declaration.isEmpty())
            connection.execute("CREATE TABLE USERS (" + c.declaration + ")");
        EXPECT_EQ(OfficeSchema::declaredWidth(connection, "USERS", "PASSWORD"), c.width)
            << c.declaration.toStdString();
        EXPECT_EQ(OfficeSchema::passwordWidthRefusal(connection, 100), c.refusal);
    }
    // The servers read their catalogues.
    EXPECT_EQ(db::SqlDialect::forKind(db::KindSqlServer).columnWidthQuery(),
              "SELECT CHARACTER_MAXIMUM_LENGTH FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = ? AND "
              "COLUMN_NAME = ?");
    EXPECT_EQ(db::SqlDialect::forKind(db::KindOracle).columnWidthQuery(),
              "SELECT MIN(CHAR_LENGTH) FROM ALL_TAB_COLUMNS WHERE TABLE_NAME = ? AND COLUMN_NAME = ? HAVING "
              "COUNT(*) > 0");
}

// An office whose record lacks one script is asked about that script and
// told that the upgrade ran it, not every script: one lacking the script
// from which the record is kept true is given every script again, and each
// that found what it makes in place is not named. What it was told stays in
// the office's notes until a workstation shows it.
TEST_F(SchemaVersionTest, AnUpgradeNamesTheStepsItRan)
{
    const int built = OfficeSchema::builtVersion();
    const QString recordKeeper = "0063_scripts_held_by_what_they_made.sql";
    const QString notes = "0067_office_notes.sql";
    const struct
    {
        QString lacking;
        QString question;
        QString told;
    } cases[] = {
        {notes,
         QString("The office database is at schema version %1 but lacks steps of it: %2.")
             .arg(built)
             .arg(notes),
         QString("The office database was given the steps of schema version %1 it lacked: %2.")
             .arg(built)
             .arg(notes)},
        {recordKeeper,
         QString(
             "The office database is at schema version %1, but its record of the steps it holds, kept by an "
             "earlier program, does not name %2: every step is checked against what the office holds, and "
             "only what it lacks is made.")
             .arg(built)
             .arg(recordKeeper),
         QString(
             "The office database was given the steps of schema version %1 it lacked: %2. Every other step "
             "found what it makes in place.")
             .arg(built)
             .arg(recordKeeper)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lacking.toStdString());
        const QString name = c.lacking.left(4) + ".db";
        OfficeDatabase::create(path(name), false);
        db::Connection office;
        open(office, name);
        office.execute("DELETE FROM SCHEMA_SCRIPTS WHERE NAME = ?", {c.lacking});
        const OfficeSchema::Standing standing = OfficeSchema::standing(office);
        EXPECT_TRUE(OfficeSchema::upgradeQuestion(standing).startsWith(c.question + "\r\n"))
            << OfficeSchema::upgradeQuestion(standing).toStdString();
        const OfficeSchema::Upgraded done = OfficeSchema::bringForward(office);
        EXPECT_EQ(done.ran, QStringList{c.lacking}) << done.ran.join(' ').toStdString();
        EXPECT_EQ(done.told.toStdString(), c.told.toStdString());
        const QList<OfficeNotes::Note> kept = OfficeNotes::unshown(office);
        ASSERT_EQ(kept.size(), 1);
        EXPECT_EQ(kept[0].text.toStdString(), c.told.toStdString());
        EXPECT_EQ(kept[0].event, "Upgrade");
        EXPECT_FALSE(OfficeSchema::standing(office).older());
    }
}

// An upgrade that fails (the disk full, as a limit on the file's pages or
// on the size of the files a process writes makes it) names the step that
// failed and says that the office is unchanged, which it is, byte for byte,
// in its journal mode too: in the program's code and through quorvel-initdb.
TEST_F(SchemaVersionTest, AFailedUpgradeNamesItsStepAndLeavesTheOfficeAsItWas)
{
    createFirstVersion(path("old.db"));
    {
        db::Connection rollback;
        rollback.open(db::sqliteConnectionString(path("old.db")), {}, {}, 0, db::Journal::AsFound);
        ASSERT_EQ(rollback.query("PRAGMA journal_mode = DELETE").field(0).toString(), "delete");
    }
    const auto bytes = [this] {
        QFile f(path("old.db"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = bytes();
    static const QRegularExpression told(
        "^The office database was not brought forward: (the step (\\S+)|writing the upgrade into the office "
        "database) failed \\(([^)]+)\\)\\.\r?\nThe office database is unchanged: it is still at schema "
        "version 1, "
        "as before the upgrade\\.$");
    QStringList scripts;
    for (const dbtexts::Migration &script : dbtexts::migrations())
        scripts << QLatin1String(script.name);
    {
        db::Connection old;
        old.open(db::sqliteConnectionString(path("old.db")), {}, {}, 0, db::Journal::AsFound);
        const qint64 pages = old.query("PRAGMA page_count").field(0).toLongLong();
        old.query("PRAGMA max_page_count = " + QString::number(pages + 2));
        try {
            OfficeSchema::bringForward(old);
            ADD_FAILURE() << "the upgrade went beyond the pages the file may have";
        } catch (const db::DbError &error) {
            const QRegularExpressionMatch m = told.match(error.description());
            ASSERT_TRUE(m.hasMatch()) << error.description().toStdString();
            EXPECT_TRUE(scripts.contains(m.captured(2))) << error.description().toStdString();
            EXPECT_EQ(m.captured(3), "database or disk is full");
        }
        EXPECT_EQ(OfficeSchema::standing(old).stored, 1);
    }
    EXPECT_TRUE(bytes() == before);

    // quorvel-initdb on a disk that takes no more than the file holds now.
    QProcess initdb;
    initdb.setChildProcessModifier([size = before.size()] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{rlim_t(size), rlim_t(size)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    initdb.start(testBinaryDir() + "/../tools/initdb/quorvel-initdb", {"--upgrade", path("old.db")});
    ASSERT_TRUE(initdb.waitForFinished(240000));
    EXPECT_EQ(initdb.exitCode(), 1);
    const QString error = QString::fromUtf8(initdb.readAllStandardError());
    ASSERT_TRUE(error.startsWith("quorvel-initdb: ")) << error.toStdString();
    const QRegularExpressionMatch m = told.match(error.mid(16).chopped(1));
    EXPECT_TRUE(m.hasMatch()) << error.toStdString();
    EXPECT_TRUE(bytes() == before);
    for (const char *side : {"-wal", "-shm", "-journal"})
        EXPECT_FALSE(QFileInfo::exists(path("old.db") + side)) << side;
}

// An office in WAL mode, as this program keeps it, on a disk with 28 KiB
// left (a limit on the size of the files quorvel-initdb writes makes it):
// the upgrade cannot make even the index of its journal, and tells so as
// any failed step does, naming it and saying that the office is unchanged,
// which it is; no side file is left that was not there before.
TEST_F(SchemaVersionTest, AnUpgradeWithNoRoomForItsJournalIsToldAsAFailedStepAndLeavesNoSideFiles)
{
    createFirstVersion(path("old.db"));
    {
        db::Connection shared;
        shared.open(db::sqliteConnectionString(path("old.db")), {}, {}, 0, db::Journal::Shared);
        ASSERT_EQ(shared.query("PRAGMA journal_mode").field(0).toString(), "wal");
    }
    const QStringList sides{path("old.db-wal"), path("old.db-shm"), path("old.db-journal")};
    const auto sidesLeft = [&sides] {
        QStringList left;
        for (const QString &side : sides)
            if (QFileInfo::exists(side))
                left << side;
        return left;
    };
    ASSERT_EQ(sidesLeft(), QStringList());
    const auto bytes = [this] {
        QFile f(path("old.db"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = bytes();

    QProcess initdb;
    initdb.setChildProcessModifier([] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{rlim_t(28 * 1024), rlim_t(28 * 1024)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    initdb.start(testBinaryDir() + "/../tools/initdb/quorvel-initdb", {"--upgrade", path("old.db")});
    ASSERT_TRUE(initdb.waitForFinished(240000));
    EXPECT_EQ(initdb.exitCode(), 1);
    const QString error = QString::fromUtf8(initdb.readAllStandardError());
    static const QRegularExpression told(
        "^quorvel-initdb: The office database was not brought forward: (opening the office database|reading "
        "the office database's schema version|the step \\S+) failed \\(([^)]+)\\)\\.\nThe office database "
        "is unchanged: (nothing was written to it|it is still at schema version 1, as before the "
        "upgrade)\\.\n$");
    EXPECT_TRUE(told.match(error).hasMatch()) << error.toStdString();
    EXPECT_TRUE(bytes() == before);
    EXPECT_EQ(sidesLeft(), QStringList());
}

// A late fitness test's penalty remark that an earlier program stored in
// front of the reason moves to its own column, the officer's reason staying
// alone; other purposes' reasons and reasons without a remark stay as they
// were, and the step run again finds nothing more to move.
TEST_F(SchemaVersionTest, APenaltyRemarkStoredInFrontOfAReasonMovesToItsOwnColumn)
{
    OfficeDatabase::create(path("remarks.db"), false);
    db::Connection office;
    open(office, "remarks.db");
    const struct
    {
        const char *receipt;
        int purpose;
        const char *stored;
        const char *after; // reason|remark
    } cases[] = {
        {"F1", 11, "Paid Penalty Rs 50/- WRONG PLATE", "WRONG PLATE|Paid Penalty Rs 50/- "},
        {"F2", 11, "Paid Penalty Rs 50/- ", "|Paid Penalty Rs 50/- "},
        {"F3", 11, "Pending Penalty of Rs 120/- Not Paid  ", "|Pending Penalty of Rs 120/- Not Paid  "},
        {"F4", 11, "Pending Penalty of Rs 50/- Not Paid BRAKE TEST NOT DONE",
         "BRAKE TEST NOT DONE|Pending Penalty of Rs 50/- Not Paid  "},
        {"F5", 11, "WRONG PLATE", "WRONG PLATE|"},
        {"E1", 54, "Paid Penalty Rs 50/- NOT A FITNESS TEST", "Paid Penalty Rs 50/- NOT A FITNESS TEST|"},
    };
    // Rows as the earlier program left them: no writer of this one stores them so.
    for (const auto &c : cases)
        office.execute(
            "INSERT INTO VERIFY_DTLS (RCPT_NO, PUR_CD, VERIFIED_FLAG, REASON_VERIFY) VALUES (?, ?, "
            "'N', ?)",
            {QLatin1String(c.receipt), c.purpose, QLatin1String(c.stored)});
    const auto script = std::find_if(
        dbtexts::migrations().begin(), dbtexts::migrations().end(), [](const dbtexts::Migration &m) {
            return QLatin1String(m.name) == QLatin1String("0081_penalty_remark.sql");
        });
    ASSERT_NE(script, dbtexts::migrations().end());
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        OfficeSchema::runMigration(office, *script);
        for (const auto &c : cases)
            EXPECT_EQ(
                office
                    .query("SELECT COALESCE(REASON_VERIFY, '') || '|' || COALESCE(PENALTY_REMARK, '') FROM "
                           "VERIFY_DTLS WHERE RCPT_NO = ?",
                           {QLatin1String(c.receipt)})
                    .field(0)
                    .toString(),
                QLatin1String(c.after))
                << c.receipt;
    }
}

// An office's late-fitness penalties stand where the counter, the approval
// and the certificate read them (purpose 0): rows an earlier program's demo
// office held under the fitness purpose (11) move there when the office
// holds none of 0; an office that holds rows of 0 keeps every row. A new
// vehicle's fitness fee line that its approved inspection used is marked
// used; an unused line of any other kind stays. Run again, each step finds
// nothing more to change.
TEST_F(SchemaVersionTest, FitnessPenaltiesAndNewVehiclesFitnessFeesStandWhereTheyAreRead)
{
    const auto script = [](const char *name) {
        const auto found = std::find_if(
            dbtexts::migrations().begin(), dbtexts::migrations().end(),
            [name](const dbtexts::Migration &m) { return QLatin1String(m.name) == QLatin1String(name); });
        EXPECT_NE(found, dbtexts::migrations().end()) << name;
        return found;
    };
    const auto penalties = [](db::Connection &office) {
        return office
            .query(
                "SELECT GROUP_CONCAT(PUR_CD || ':' || VCH_CLASS, ' ') FROM (SELECT * FROM PENALTY ORDER BY "
                "PUR_CD, VCH_CLASS)")
            .field(0)
            .toString();
    };
    // Rows as the earlier programs left them: no writer of this one stores them so.
    const struct
    {
        const char *office;
        QStringList rows; // purpose:classes
        const char *after;
    } offices[] = {
        {"demo.db", {"11:,52,", "11:ALL", "20:ALL"}, "0:,52, 0:ALL 20:ALL"},
        {"own.db", {"0:ALL", "11:ALL"}, "0:ALL 11:ALL"},
    };
    for (const auto &o : offices) {
        SCOPED_TRACE(o.office);
        OfficeDatabase::create(path(o.office), false);
        db::Connection office;
        open(office, o.office);
        for (const QString &row : o.rows)
            office.execute(
                "INSERT INTO PENALTY (PUR_CD, DAY_FROM, DAY_UPTO, VCH_CLASS, FINE_AMT) VALUES (?, 1, "
                "9999, ?, 100)",
                {row.section(':', 0, 0).toInt(), row.section(':', 1)});
        for (int run = 1; run <= 2; ++run) {
            OfficeSchema::runMigration(office, *script("0089_fitness_penalties_under_the_fitness_fee.sql"));
            EXPECT_EQ(penalties(office), QLatin1String(o.after)) << run;
        }
    }

    OfficeDatabase::create(path("fees.db"), false);
    db::Connection office;
    open(office, "fees.db");
    const struct
    {
        const char *receipt;
        const char *vehicle;
        int purpose;
        const char *decided; // the queue row of the receipt's fitness test, if any
        bool used;           // once the step has run
    } lines[] = {
        {"N1", "KA01A 0002", 19, nullptr, false}, // its registration's line waits for nothing here
        {"N1", "KA01A 0002", 11, "Y", true},      // the new vehicle's fitness fee its inspection used
        {"N2", "P0000002", 19, nullptr, false},
        {"N2", "P0000002", 11, "N", false},   // its inspection refused: still to be decided
        {"F3", "KA01MC2101", 11, "Y", false}, // a registered vehicle's line: no new registration
    };
    for (const auto &l : lines) {
        office.execute("INSERT INTO ACCOUNT (A_REG_NO, RECP_NO, PUR_CD, FEES) VALUES (?, ?, ?, 200)",
                       {QLatin1String(l.vehicle), QLatin1String(l.receipt), l.purpose});
        if (l.decided)
            office.execute(
                "INSERT INTO VERIFY_DTLS (RCPT_NO, REGN_NO, PUR_CD, VERIFIED_FLAG) VALUES (?, ?, 11, ?)",
                {QLatin1String(l.receipt), QLatin1String(l.vehicle), QLatin1String(l.decided)});
    }
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        OfficeSchema::runMigration(office, *script("0090_new_vehicles_fitness_fee_used.sql"));
        for (const auto &l : lines)
            EXPECT_EQ(office
                          .query("SELECT COUNT(*) FROM ACCOUNT WHERE RECP_NO = ? AND PUR_CD = ? AND FLAG = 1",
                                 {QLatin1String(l.receipt), l.purpose})
                          .field(0)
                          .toInt(),
                      l.used ? 1 : 0)
                << l.receipt << " " << l.purpose;
    }
}

// An office of 88 brought forward with a late fitness test waiting for its
// approval, its penalty rows under the fitness purpose, and the vehicle's
// earlier test approved under a number that is no fee of this office (a
// backlog test): the step that moves the rows reads the waiting test as
// that office holds it (no penalty lines of counters, no other offices'
// numbers as one receipt yet), names it with both amounts, and the office
// comes to the built version.
TEST_F(SchemaVersionTest, AnOfficeOf88BroughtForwardNamesItsWaitingLateTest)
{
    createFirstVersion(path("at88.db"));
    db::Connection office;
    open(office, "at88.db");
    std::vector<dbtexts::Migration> to88;
    for (const dbtexts::Migration &script : dbtexts::migrations())
        if (script.version > 1 && script.version <= 88)
            to88.push_back(script);
    ASSERT_EQ(OfficeSchema::upgrade(office, to88), 1);
    ASSERT_EQ(OfficeSchema::standing(office).stored, 88);
    const QDate today = rt::Clock::now().date();
    OfficeSchema::runScript(
        office,
        QStringLiteral(
            "INSERT INTO PENALTY (PUR_CD, DAY_FROM, DAY_UPTO, VCH_CLASS, FINE_AMT) VALUES (11, 1, 9999, "
            "'ALL', 100);"
            "INSERT INTO OWNER (STATE_CD, RTO_CD, REGN_NO, VH_CLASS, FIT_DT) VALUES ('KA', 1, "
            "'KA01X1', 4, '%1');"
            "INSERT INTO FITNESS_FEE (STATE_CD, RTO_CD, RECP_NO, RECP_DT, F_REG_NO, VH_CLASS, FEES, "
            "FINE) VALUES ('KA', 1, 'F9', '%2', 'KA01X1', 4, 600, 0);"
            "INSERT INTO TEMP_APROVE_FITNESS (STATE_CD, RTO_CD, F_REG_NO, FEE_RCPT_NO, FIT_CHK_DT, "
            "FIT_RESULT, VH_CLASS) VALUES ('KA', 1, 'KA01X1', 'F9', '%2', 'P', 4);"
            "INSERT INTO VERIFY_DTLS (STATE_CD, RTO_CD, RCPT_NO, REGN_NO, PUR_CD, VERIFIED_FLAG, "
            "VERIFIED_ON) VALUES ('KA', 1, 'F9', 'KA01X1', 11, NULL, NULL), ('KA', 1, 'KA01X1', "
            "'KA01X1', 11, 'Y', '%3');")
            .arg(today.addDays(-20).toString(Qt::ISODate), today.addDays(-10).toString(Qt::ISODate),
                 today.addYears(-1).toString(Qt::ISODate)));

    QStringList notes;
    ASSERT_EQ(OfficeSchema::upgrade(office, &notes), 88);
    EXPECT_EQ(OfficeSchema::standing(office).stored, OfficeSchema::builtVersion());
    EXPECT_TRUE(notes.contains(
        "- Receipt No F9, Registration No KA01X1, tested 10 days after its fitness ran out: its approval "
        "asked a penalty of Rs.50 and asks Rs.150 now (Rs.50 and Rs.150, less the late fee of Rs.0 its "
        "receipt took)."))
        << notes.join('\n').toStdString();
}
