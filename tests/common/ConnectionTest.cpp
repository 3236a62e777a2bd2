/*
 * Exercises the office database connection against real SQLite files: the codes dbConnect answers,
 * the globals it fills, and the reads, dates, transactions and sequence numbers that run over it.
 * The fixture's database object sends its statements through the shared connection gCnn, so they
 * join whatever transaction is open there. For that reason a test that closes gCnn opens it again
 * before it uses the database object. Connection, office codes and database kind are globals, so a
 * test that depends on a clean value sets or clears it first.
 */
#include "OfficeDatabase.h"
#include "TestDatabase.h"
#include "common/ConnectionSettings.h"
#include "common/Main.h"
#include "common/PrintPmt.h"
#include "common/clsDBConnect.h"
#include "common/globals.h"

#include "ReadOnlyFile.h"
#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/OfficeFile.h"
#include "platform/runtime/Clock.h"

#include <QFile>
#include <QTemporaryDir>

using ConnectTest = DatabaseTest;

namespace {
// Answers dbConnect's own code. As the tests below pin them: 1 is connected, -1 no string and no
// kind, -2 a general failure, -3 a file out of reach, -4 open but without valid office codes, -5 a
// read-only file.
int connectTo(const QString &connectionString, int kind = db::KindSqlite)
{
    clsDBConnect connector;
    // The fixture has already opened gCnn. Closing it first makes the answer, and the state of
    // gCnn afterwards, the result of this attempt alone.
    connector.killCnn();
    connector.setConnectionString(connectionString);
    connector.setDatabaseType(kind);
    return connector.dbConnect();
}
} // namespace

TEST_F(ConnectTest, ConnectsAndReadsTheOfficeCodes)
{
    // Stored in lower case on purpose: the state code must arrive in the global as "KA".
    database->addOfficeRow("ka", 7);
    EXPECT_EQ(connectTo(database->connectionString()), 1);
    EXPECT_TRUE(gCnn.isOpen());
    EXPECT_EQ(gstrStateCd, "KA");
    EXPECT_EQ(gintRtoCd, 7);
}

TEST_F(ConnectTest, InvalidOfficeRowAnswersMinusFourAndStaysOpen)
{
    // Each row spoils one thing: no row at all, a state of three letters, an office number of 0,
    // and one that is NULL.
    struct Case
    {
        const char *state;
        QVariant rto;
    } cases[] = {{nullptr, 1}, {"KAR", 1}, {"KA", 0}, {"KA", QVariant()}};
    // No 'RCP' row at all.
    EXPECT_EQ(connectTo(database->connectionString()), -4);
    EXPECT_TRUE(gCnn.isOpen());
    EXPECT_EQ(gstrStateCd, "");
    EXPECT_EQ(gintRtoCd, 0);
    for (const auto &c : cases) {
        // This works after a failed connect only because -4 leaves gCnn open. It also makes the
        // case's row the only one in the table.
        database->exec("DELETE FROM PRINT_HEAD");
        if (c.state)
            database->addOfficeRow(c.state, c.rto);
        // Codes already in the globals count as valid, as the end of this test shows, so a
        // leftover could turn an expected -4 into 1.
        gstrStateCd.clear();
        gintRtoCd = 0;
        EXPECT_EQ(connectTo(database->connectionString()), -4) << (c.state ? c.state : "no row");
    }
    // Codes an earlier call set still count.
    gstrStateCd = "KA";
    // The table still holds the last case's row, "KA" with a NULL number, so the 3 can only come
    // from the global.
    gintRtoCd = 3;
    EXPECT_EQ(connectTo(database->connectionString()), 1);
    EXPECT_EQ(gintRtoCd, 3);
}

TEST_F(ConnectTest, EmptyStringComposesOrRefuses)
{
    EXPECT_EQ(connectTo("", 2), -2);
    EXPECT_FALSE(gCnn.isOpen());
    // Cleared so that no string held in the global can stand in for the empty one passed next.
    gstrCnnString.clear();
    EXPECT_EQ(connectTo("", 0), -1);
}

TEST_F(ConnectTest, FailedOpensAnswerMinusThreeOrMinusTwo)
{
    // A database that cannot be reached (no such file) keeps its settings: -3.
    EXPECT_EQ(connectTo(db::sqliteConnectionString(database->folder() + "/missing.db")), -3);
    // A file that is no database, a string that names no database, a database
    // without PRINT_HEAD: any other failure, -2.
    const QString junk = database->folder() + "/junk.db";
    // The file exists, so it is not out of reach, but 4096 bytes of 'x' carry no SQLite header:
    // the answer is -2 and not -3.
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    EXPECT_EQ(connectTo(db::sqliteConnectionString(junk)), -2);
    EXPECT_EQ(connectTo("Provider=Nothing;"), -2);
    // The failed attempts above left gCnn closed, and the table can only be dropped through an
    // open connection.
    gCnn.open(database->connectionString(), {}, {});
    database->exec("DROP TABLE PRINT_HEAD");
    EXPECT_EQ(connectTo(database->connectionString()), -2);
}

TEST_F(ConnectTest, KillCnnTwiceAnswersTrue)
{
    clsDBConnect connector;
    EXPECT_TRUE(connector.killCnn());
    EXPECT_TRUE(connector.killCnn());
    EXPECT_FALSE(gCnn.isOpen());
}

TEST_F(ConnectTest, TestConnectionOpensTheTestConnectionOnly)
{
    clsDBConnect connector;
    EXPECT_TRUE(connector.testConnection(database->connectionString(), "", ""));
    EXPECT_TRUE(gCnnTest.isOpen());
    // The failed attempt must also close the test connection that the successful one opened, or
    // the screen would go on with the earlier database.
    EXPECT_FALSE(connector.testConnection(db::sqliteConnectionString("/nonexistent/x.db"), "", ""));
    EXPECT_FALSE(gCnnTest.isOpen());
}

TEST_F(ConnectTest, FailedReadIsClosedAndEmptyReadIsOpenAtItsEnd)
{
    // openRecordset does not throw on a failed statement: it returns a closed recordset, and the
    // error is raised when that is used. Callers tell failure from "no rows" by isOpen, not by
    // eof.
    db::Recordset failed = Main::openRecordset("SELECT * FROM NO_SUCH_TABLE");
    EXPECT_FALSE(failed.isOpen());
    EXPECT_THROW((void)failed.eof(), db::DbError);

    db::Recordset empty = Main::openRecordset("SELECT * FROM PRINT_HEAD WHERE PNT_CASE = ?", {"XYZ"});
    EXPECT_TRUE(empty.isOpen());
    EXPECT_TRUE(empty.eof());

    gCnn.close();
    EXPECT_FALSE(Main::openRecordset("SELECT * FROM PRINT_HEAD").isOpen());
}

TEST_F(ConnectTest, ReadsAreDetachedFromLaterChanges)
{
    database->addOfficeRow();
    db::Recordset rs = Main::openRecordset("SELECT * FROM PRINT_HEAD");
    database->exec("DELETE FROM PRINT_HEAD");
    EXPECT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.text("STATE_CD"), "KA");
}

TEST_F(ConnectTest, ServerDateAndTimeFollowTheClock)
{
    rt::Clock::setFixed(QDateTime(QDate(2024, 12, 31), QTime(15, 25, 0)));
    EXPECT_EQ(Main::getServerDate(), "31-Dec-2024");
    EXPECT_EQ(Main::getServerTime(), "03:25 PM");
    rt::Clock::setFixed(QDateTime(QDate(2025, 1, 1), QTime(0, 5, 0)));
    EXPECT_EQ(Main::getServerTime(), "12:05 AM");
    EXPECT_EQ(clsDBConnect().getServerDate(), "01-Jan-2025");
    // In whole seconds, as the database's own clock gives it.
    rt::Clock::setFixed(QDateTime(QDate(2025, 1, 1), QTime(0, 5, 7, 450)));
    EXPECT_EQ(Main::serverDateTime(), QDateTime(QDate(2025, 1, 1), QTime(0, 5, 7)));
    // Even with a fixed clock the date needs an open connection; without one it throws instead of
    // falling back to the workstation's date.
    gCnn.close();
    EXPECT_THROW(Main::getServerDate(), db::DbError);
}

TEST_F(ConnectTest, ClosingTheOfficeDatabaseRefreshesThePlannersStatistics)
{
    database->exec("INSERT INTO OWNER (REGN_NO, CHASI_NO) VALUES ('KA01AB1234', 'CH1')");
    // A look-up the planner chose an index for, on a table never analysed.
    gCnn.query("SELECT * FROM OWNER WHERE CHASI_NO = ?", {"CH1"});
    // Closing is the step under test. The statistics are then read over a new connection, which
    // shows that they were stored in the file.
    gCnn.close();
    gCnn.open(database->connectionString(), {}, {});
    EXPECT_GT(gCnn.query("SELECT COUNT(*) FROM sqlite_stat1 WHERE tbl = 'OWNER'").field(0).toLongLong(), 0);
}

TEST_F(ConnectTest, TransactionRollsBackUnlessCommitted)
{
    database->addOfficeRow();
    {
        // Leaving the block without commit is what rolls back, so the check has to stand after the
        // closing brace.
        db::Transaction t(gCnn);
        database->exec("UPDATE PRINT_HEAD SET HEAD1 = 'CHANGED'");
    }
    EXPECT_EQ(database->scalar("SELECT HEAD1 FROM PRINT_HEAD").toString(), "REGIONAL TRANSPORT OFFICE");
    // A joined step that fails spoils the caller's transaction.
    gCnn.beginTrans();
    {
        db::Transaction inner(gCnn);
        EXPECT_FALSE(inner.ownsTransaction());
        database->exec("UPDATE PRINT_HEAD SET HEAD1 = 'CHANGED'");
    }
    // The failing commit also ends the transaction, so the caller has nothing left to roll back
    // and the inner change is gone.
    EXPECT_THROW(gCnn.commitTrans(), db::DbError);
    EXPECT_FALSE(gCnn.inTransaction());
    EXPECT_EQ(database->scalar("SELECT HEAD1 FROM PRINT_HEAD").toString(), "REGIONAL TRANSPORT OFFICE");
}

TEST(SqlDate, LiteralPerKindAndNullForNoDate)
{
    // The kind selects the literal's dialect, and kind 0 gives NULL even for a good date. Input is
    // parsed and written anew, so "5-jan-2024" becomes 05-Jan-2024, while an impossible day such
    // as 30-Feb gives NULL.
    struct Case
    {
        int kind;
        const char *text;
        const char *expected;
    } cases[] = {
        {1, "31-Dec-2024", "'31-Dec-2024'"},
        {2, "31-Dec-2024", "TO_DATE('31-Dec-2024', 'DD-MON-YYYY')"},
        {3, "31-Dec-2024", "DATE('31.12.2024')"},
        {4, "31-Dec-2024", "'2024-12-31'"},
        {0, "31-Dec-2024", "NULL"},
        {1, "31.12.2024", "'31-Dec-2024'"},
        {2, "5-jan-2024", "TO_DATE('05-Jan-2024', 'DD-MON-YYYY')"},
        {1, "", "NULL"},
        {2, "not a date", "NULL"},
        {1, "30-Feb-2024", "NULL"},
    };
    for (const auto &c : cases) {
        gintDbType = c.kind;
        EXPECT_EQ(PrintPmt::sqlDate(c.text), c.expected) << c.kind << " " << c.text;
        EXPECT_EQ(clsDBConnect().getDate(c.text), c.expected);
    }
    // This test has no fixture to restore the global, so it puts the kind back itself.
    gintDbType = 0;
}

using SequenceTest = DatabaseTest;

TEST_F(SequenceTest, RaisesThenReadsBack)
{
    // The stored value is the last number given out: 41 answers 42, then 43. Names match exactly,
    // so "draft" and "DRAFT_CD" answer 0 and raise nothing, which leaves 43 in the table.
    database->exec("UPDATE TPT_SEQUENCE SET DRAFT_CD = 41, OWNER_ID = 7");
    EXPECT_EQ(PrintPmt::getNextSequence("DRAFT"), 42);
    EXPECT_EQ(PrintPmt::getNextSequence("DRAFT"), 43);
    EXPECT_EQ(PrintPmt::getNextSequence("OWNER"), 8);
    EXPECT_EQ(PrintPmt::getNextSequence("FITNESS"), 1);
    EXPECT_EQ(PrintPmt::getNextSequence("draft"), 0);
    EXPECT_EQ(PrintPmt::getNextSequence("DRAFT_CD"), 0);
    EXPECT_EQ(database->scalar("SELECT DRAFT_CD FROM TPT_SEQUENCE").toInt(), 43);
}

TEST_F(SequenceTest, JoinsTheCallersTransaction)
{
    gCnn.beginTrans();
    EXPECT_EQ(PrintPmt::getNextSequence("DRAFT"), 1);
    // The number 1 was taken inside the caller's transaction, so the rollback returns it and the
    // column is 0 again.
    gCnn.rollbackTrans();
    EXPECT_EQ(database->scalar("SELECT DRAFT_CD FROM TPT_SEQUENCE").toInt(), 0);
}

TEST_F(SequenceTest, TwoWorkstationsNeverGetTheSameNumber)
{
    constexpr int kWorkers = 4;
    constexpr int kEach = 40;
    gCnn.close(); // the workers are the only users of the file
    const QList<QStringList> arguments(kWorkers, QStringList{database->path(), QString::number(kEach)});
    const QStringList numbers = runWorkers("qv_sequence_worker", arguments);
    const int total = int(numbers.size());
    QSet<qint64> seen;
    for (const QString &number : numbers)
        seen.insert(number.toLongLong());
    // Four workers taking 40 each must give 160 numbers. The total shows that none failed, the set
    // that none repeats, and the stored 160 that none was skipped.
    EXPECT_EQ(total, kWorkers * kEach);
    EXPECT_EQ(seen.size(), kWorkers * kEach);
    gCnn.open(database->connectionString(), {}, {});
    EXPECT_EQ(database->scalar("SELECT DRAFT_CD FROM TPT_SEQUENCE").toInt(), kWorkers * kEach);
}

// An office file this user may not write is refused at the connection, in a
// clerk's words, instead of failing later at every save.
TEST_F(ConnectTest, ReadOnlyOfficeFileIsNamedAtTheConnection)
{
    database->addOfficeRow("KA", 1);
    gCnn.close();
    ReadOnlyFile readOnly(database->path());
    // Some accounts can write a file whatever its permissions say, and the refusal could not be
    // provoked there.
    if (!readOnly.made())
        GTEST_SKIP() << "this process cannot make a file read-only for itself";
    const QString refusal = db::readOnlyFileRefusal(database->path());
    EXPECT_TRUE(refusal.contains("is read-only for this user: nothing could be saved in it."));

    clsDBConnect connector;
    connector.setConnectionString(database->connectionString());
    connector.setDatabaseType(db::KindSqlite);
    EXPECT_EQ(connector.dbConnect(), -5);
    EXPECT_EQ(connector.fileRefusal(), refusal);
    EXPECT_FALSE(gCnn.isOpen());
    EXPECT_FALSE(connector.testConnection(database->connectionString(), {}, {}));
    EXPECT_EQ(connector.fileRefusal(), refusal);
    // Caught by hand because the error's number matters, not just that something was thrown.
    try {
        db::Connection connection;
        connection.open(database->connectionString(), {}, {});
        ADD_FAILURE() << "a read-only office file was opened";
    } catch (const db::DbError &error) {
        EXPECT_EQ(error.number(), db::DbError::kFileReadOnly);
    }
    // An office file not found is out of reach (-3), named with that reason
    // (the settings screen's test of a typed path keeps its own words); any
    // other failure leaves no file refusal behind.
    const QString missing = database->folder() + "/missing.db";
    const QString notFound =
        QString("The office database file %1 cannot be found: there is no such file on this "
                "computer now.\nIf it lies on a drive that is not connected, connect the "
                "drive and start the program again; if the file was moved or renamed, ask "
                "the administrator to set up the connection again.")
            .arg(missing);
    connector.setConnectionString(db::sqliteConnectionString(missing));
    EXPECT_EQ(connector.dbConnect(), -3);
    EXPECT_EQ(connector.fileRefusal(), notFound);
    // The same connector still holds the refusal from dbConnect, so this also shows that a later
    // attempt clears it.
    EXPECT_FALSE(connector.testConnection(db::sqliteConnectionString(missing), {}, {}));
    EXPECT_TRUE(connector.fileRefusal().isEmpty());
}

// The operating system's word for the file system decides: the network file
// systems by their statfs magic numbers, and the test's own folder is local.
TEST(OfficeFile, NetworkFileSystemsAreKnownByTheirType)
{
    struct Case
    {
        // Needs 64 bits: 0xFF534D42 is 4283649346, above the largest signed 32-bit value, and
        // would turn negative in a narrower type.
        qint64 type;
        const char *name; // empty: not a network file system
    } cases[] = {
        {0x6969, "NFS"},     {0xFF534D42, "CIFS"}, {0xFE534D42, "SMB2"}, {0x517B, "SMB"},
        {0x6B414653, "AFS"}, {0x00C36400, "Ceph"}, {0xEF53, ""},         {0x58465342, ""}, // ext4, XFS
        {0x01021994, ""},    {0x9123683E, ""},     {0x65735546, ""}, // tmpfs, Btrfs, FUSE
    };
    for (const Case &c : cases)
        EXPECT_EQ(db::networkFileSystemName(c.type), QString::fromLatin1(c.name)) << std::hex << c.type;
    QTemporaryDir dir;
    EXPECT_EQ(db::networkFileSystemOf(dir.path()), "");
    // A path that does not exist answers empty as well, the same as a local one.
    EXPECT_EQ(db::networkFileSystemOf(dir.filePath("missing")), "");

    const QString refusal = db::networkFileRefusal("/mnt/office/office.db", "NFS");
    for (const char *part : {"/mnt/office/office.db lies on a network drive (NFS)",
                             "shared only by the workstations of one computer", "database server"})
        EXPECT_TRUE(refusal.contains(QLatin1String(part))) << part;
}
