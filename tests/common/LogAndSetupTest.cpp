/*
 * Exercises the activity log, the scrambling of stored settings, the creation of an office file,
 * the splitting of an SQL script and the printer orientation. The log tests write through Main and
 * compare the file's bytes, as logText returns them, with lines dated 15-Jun-2024. The connection,
 * the user id, the settings folder and the printer name are process-wide, so tests that change
 * them set them back or clear them before they end.
 */
#include "OfficeDatabase.h"
#include "TestDatabase.h"
#include "common/ConnectionSettings.h"
#include "common/Main.h"
#include "common/clsDBConnect.h"
#include "common/forms/PrinterSetup.h"
#include "common/globals.h"

#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/runtime/Paths.h"
#include "platform/settings/Registry.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

using LogTest = DatabaseTest;

namespace {
// Gives an empty array when the file cannot be opened, so a missing log and an empty one look
// alike here. Without the Text flag the \r\n line ends arrive unchanged.
QByteArray logText()
{
    QFile file(Main::logFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

TEST_F(LogTest, FirstLineCreatesFolderAndFile)
{
    // The log names users and vehicles: its owner's only, whatever the
    // process's file mask would give a new file.
    const mode_t mask = ::umask(0);
    EXPECT_TRUE(Main::writeLog("User logged in ", "", "ADMIN", ""));
    ::umask(mask);
    // Qt also reports what the current user may do, in the User flags; they are masked out so that
    // the owner, group and other bits alone are compared.
    EXPECT_EQ(QFile::permissions(Main::logFilePath()) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(logText(), "User logged in ;;ADMIN;15-Jun-2024;\r\n");
    // A semicolon inside a field is written as it is, so this line splits into six parts instead
    // of five.
    EXPECT_TRUE(Main::writeLog("Receipt", "R1;x", "ADMIN", "500"));
    EXPECT_EQ(logText(), "User logged in ;;ADMIN;15-Jun-2024;\r\nReceipt;R1;x;ADMIN;15-Jun-2024;500\r\n");
}

TEST_F(LogTest, EmptyEventWritesNothingButMakesTheFolder)
{
    // An empty event counts as success although no line is written, whatever the other fields
    // hold.
    EXPECT_TRUE(Main::writeLog("", "d", "U", "e"));
    EXPECT_TRUE(QDir(QFileInfo(Main::logFilePath()).absolutePath()).exists());
    EXPECT_FALSE(QFile::exists(Main::logFilePath()));
}

TEST_F(LogTest, RestartsOnlyPast2500Bytes)
{
    // The test creates the log itself before writeLog has had a chance to make the folder.
    QDir().mkpath(QFileInfo(Main::logFilePath()).absolutePath());
    for (int size : {2500, 2501}) {
        QFile file(Main::logFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(size, 'x'));
        file.close();
        ASSERT_TRUE(Main::writeLog("E", "", "U", ""));
        const QByteArray text = logText();
        // The size is checked before the new line is added: 2500 bytes grow by 19 to 2519, while
        // 2501 bytes are discarded and the new line stands alone.
        if (size == 2500)
            EXPECT_EQ(text.size(), 2500 + QByteArray("E;;U;15-Jun-2024;\r\n").size());
        else
            EXPECT_EQ(text, "E;;U;15-Jun-2024;\r\n");
    }
}

TEST_F(LogTest, FailureIsHarmless)
{
    gCnn.close(); // no server date
    EXPECT_FALSE(Main::writeLog("E", "", "U", ""));
    // Reconnects, so that the next failure can come only from the blocked folder.
    gCnn.open(database->connectionString(), {}, {});
    // The log folder's place is taken by a file: nothing can be written.
    QDir().mkpath(rt::dataFolder());
    QFile blocker(QFileInfo(Main::logFilePath()).absolutePath());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(Main::writeLog("E", "", "U", ""));
}

TEST_F(LogTest, ErrorsThatReachAGuardAreLoggedEvenWithoutTheServer)
{
    gstrUserId = "CLERK";
    ui::ScriptedMessages messages;
    // The message on screen keeps its line break, but the log puts a blank in its place, since
    // each record must stay on one line. The name given to the guard becomes the last field.
    EXPECT_FALSE(ui::guarded("frmFee1.cmdSave click", [] { throw db::DbError("disk I/O error\r\nretry"); }));
    EXPECT_EQ(messages.texts(), QStringList{"disk I/O error\r\nretry"});
    gCnn.close(); // the error may be that the server cannot be reached
    // Unlike writeLog, which returns false with the connection closed, logError must still produce
    // a complete, dated line.
    Main::logError("mnuFee2", "unable to open database file");
    gCnn.open(database->connectionString(), {}, {});
    EXPECT_EQ(logText(), "Error;disk I/O error retry;CLERK;15-Jun-2024;frmFee1.cmdSave click\r\n"
                         "Error;unable to open database file;CLERK;15-Jun-2024;mnuFee2\r\n");
    gstrUserId.clear();
}

TEST_F(LogTest, NoMessageWaitsForTheUserWhileAWriterHoldsTheLock)
{
    ui::ScriptedMessages messages;
    // When askYesNo throws, commit is never reached and the transaction's destructor rolls the
    // insert back while the exception is on its way to the guard.
    const auto save = [](const QString &head, bool askInside) {
        db::Transaction transaction(gCnn);
        gCnn.execute("INSERT INTO PRINT_HEAD (PNT_CASE, HEAD1) VALUES ('X', ?)", {head});
        if (askInside)
            ui::askYesNo("Save?");
        transaction.commit();
    };
    const auto saved = [this] { return database->scalar("SELECT COUNT(*) FROM PRINT_HEAD").toInt(); };
    // The question fails the writer, which rolls back and lets go of the
    // lock; only then does the guard show the failure.
    EXPECT_FALSE(ui::guarded("save", [&] { save("asked", true); }));
    EXPECT_FALSE(gCnn.inTransaction());
    EXPECT_EQ(saved(), 0);
    // The one message shown is the guard's report, which ends with the text of the refused
    // question; the question itself was never put to the user.
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_TRUE(messages.lastText().endsWith("Save?"));
    EXPECT_TRUE(ui::guarded("save", [&] { save("quiet", false); }));
    EXPECT_EQ(saved(), 1);
}

TEST(Scrambling, RoundTripsKeepingCase)
{
    for (const QString &text :
         {QString("abc"), QString(""), QString("a.b"),
          QString("Provider=SQLite;Data Source=/home/Clerk/Office.db;"), QString("pässwörd")}) {
        // Even an empty text is stored with a closing dot, so its stored form is never empty.
        const QString stored = Main::encodeSetting(text);
        EXPECT_TRUE(stored.endsWith('.'));
        EXPECT_EQ(Main::decodeSetting(stored), text) << text.toStdString();
    }
    EXPECT_EQ(Main::decodeSetting(""), "");
    // Nothing stands between the first and last groups, so the text is empty. In the two ABC cases
    // below only the outer groups differ; the middle ones, 674.660.658, carry the letters.
    EXPECT_EQ(Main::decodeSetting("417..256."), "");
    // Stored by the earlier, upper-casing version: reads back in capitals.
    EXPECT_EQ(Main::decodeSetting("512.674.660.658.093."), "ABC");
    // Random groups of any length.
    EXPECT_EQ(Main::decodeSetting("5.674.660.658.0."), "ABC");
}

TEST(InitDb, RefusesToOverwriteAndDemoConnects)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("office.db");
    ASSERT_EQ(runInitdb(dir, {path, "--demo"}), 0);
    // The office file and its journal files are readable by their owner only.
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_TRUE(QFile::permissions(path).testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    {
        // SQLite keeps the -wal and -shm files only while a connection is open, so they are
        // examined inside this block. Leaving it closes the connection before the size is taken.
        db::Connection connection;
        connection.open(db::sqliteConnectionString(path), {}, {});
        for (const QString &file : {path, path + "-wal", path + "-shm"}) {
            ASSERT_TRUE(QFile::exists(file)) << qPrintable(file);
            EXPECT_EQ(QFile::permissions(file) & others, 0) << qPrintable(file);
        }
    }
    const qint64 size = QFileInfo(path).size();
    // An ordinary creation on the same path must end with exit code 1 and leave the size as it
    // was; the direct call below must throw instead.
    EXPECT_EQ(runInitdb(dir,
                        {path, "--state-code", "KA", "--office-code", "1", "--department", "D",
                         "--office-name", "O", "--state-name", "S", "--admin-password-stdin"},
                        nullptr, "pw\n"),
              1);
    EXPECT_EQ(QFileInfo(path).size(), size);
    EXPECT_THROW(OfficeDatabase::create(path, false), db::DbError);

    clsDBConnect connector;
    connector.setConnectionString(db::sqliteConnectionString(path));
    connector.setDatabaseType(db::KindSqlite);
    // Connecting also fills the state and office codes from the office's own data, which is why
    // the globals are cleared afterwards.
    EXPECT_EQ(connector.dbConnect(), 1);
    EXPECT_EQ(gstrStateCd, "KA");
    EXPECT_GT(gintRtoCd, 0);
    connector.killCnn();
    gstrCnnString.clear();
    gstrStateCd.clear();
    gintRtoCd = 0;
    gintDbType = 0;
}

TEST(InitDb, DemoStoresSettingsOnlyWhenNoneAreStored)
{
    QTemporaryDir dir;
    // Keeps the settings under the temporary folder, so the first run finds none stored and the
    // machine's own are left alone.
    rt::setConfigFolder(dir.filePath("config/Quorvel"));
    auto run = [&](const QString &file) { return runInitdb(dir, {dir.filePath(file), "--demo"}); };
    ASSERT_EQ(run("first.db"), 0);
    const ConnectionSettings stored = Main::readConnectionSettings();
    EXPECT_EQ(stored.connectionString, db::sqliteConnectionString(dir.filePath("first.db")));
    EXPECT_EQ(stored.kind, db::KindSqlite);
    // The second run succeeds too, but the stored connection must go on naming first.db.
    ASSERT_EQ(run("second.db"), 0);
    EXPECT_EQ(Main::readConnectionSettings().connectionString, stored.connectionString);
    rt::setConfigFolder({});
}

TEST(SplitStatements, KeepsQuotedSemicolonsAndTriggerBodies)
{
    // Three semicolons must not split: the one in the comment, the one in quotes and the one
    // before the trigger's END. The separators themselves are dropped.
    const QStringList statements = OfficeDatabase::splitStatements(
        "-- a comment; with a semicolon\nCREATE TABLE A (X TEXT);\nINSERT INTO A VALUES ('a;b');\n"
        "CREATE TRIGGER T AFTER INSERT ON A BEGIN UPDATE A SET X = 'c'; END;\n");
    ASSERT_EQ(statements.size(), 3);
    EXPECT_EQ(statements[1], "INSERT INTO A VALUES ('a;b')");
    EXPECT_TRUE(statements[2].endsWith("END"));
}

TEST(PrinterSetup, NoCurrentPrinterChangesNothing)
{
    PrintPmt::setCurrentPrinterName("");
    // With no name set, the machine's default printer may still be returned, and the case cannot
    // be tested there.
    if (!PrintPmt::currentPrinterName().isEmpty())
        GTEST_SKIP() << "this machine has a default printer";
    PrintPmt::setPrinterOrientation(nullptr, PrintPmt::kLandscape);
    // The global orientation follows the request even without a printer; only the stored printer
    // defaults stay at 0.
    EXPECT_EQ(gintPrnOrientation, PrintPmt::kLandscape);
    EXPECT_EQ(PrintPmt::printerDefaults("").orientation, 0);
}

TEST(PrinterSetup, LandscapeThenPortraitLeavesPortraitSimplex)
{
    PrintPmt::setCurrentPrinterName("Counter Printer");
    PrintPmt::setPrinterOrientation(nullptr, PrintPmt::kLandscape);
    EXPECT_EQ(PrintPmt::printerDefaults("Counter Printer").orientation, PrintPmt::kLandscape);
    PrintPmt::setPrinterOrientation(nullptr, PrintPmt::kPortrait);
    // Going back to portrait must also leave duplex at simplex, not just undo the orientation.
    const auto defaults = PrintPmt::printerDefaults("Counter Printer");
    EXPECT_EQ(defaults.orientation, PrintPmt::kPortrait);
    EXPECT_EQ(defaults.duplex, PrintPmt::kSimplex);
    EXPECT_EQ(gintPrnOrientation, PrintPmt::kPortrait);
    PrintPmt::setCurrentPrinterName("");
}
