// The database layer on real embedded databases: writer transactions that
// take the write lock at once, transactions the database rolls back by
// itself, the row-by-row reader, and failures that carry and log the
// database's own error.
#include "TestDatabase.h"
#include "common/Main.h"
#include "common/globals.h"

#include "platform/db/Connection.h"

#include <QFile>
#include <functional>

namespace {

class DatabaseLayerTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        database->exec("CREATE TABLE SCRATCH (K INTEGER PRIMARY KEY, V TEXT)");
    }
    void TearDown() override
    {
        gstrUserId.clear();
        DatabaseTest::TearDown();
    }
    qint64 scratchRows() { return database->scalar("SELECT COUNT(*) FROM SCRATCH").toLongLong(); }
    static QString logText()
    {
        QFile log(Main::logFilePath());
        return log.open(QIODevice::ReadOnly) ? QString::fromLatin1(log.readAll()) : QString();
    }
};

const QString kEndless =
    "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N) SELECT I, 'ROW' || I AS NAME FROM N";

} // namespace

// Two workstations raising a MAX+1 code: the second cannot even begin its
// writer while the first holds its read. A deferred BEGIN would let both read
// the same highest code and write it twice.
TEST_F(DatabaseLayerTest, AWritersTransactionTakesTheWriteLockBeforeItsFirstRead)
{
    db::Connection other;
    other.open(database->connectionString(), {}, {});
    other.execute("PRAGMA busy_timeout = 100");
    {
        db::Transaction first(gCnn);
        const qint64 highest = gCnn.query("SELECT COALESCE(MAX(K), 0) FROM SCRATCH").field(0).toLongLong();
        EXPECT_THROW(db::Transaction second(other), db::DbError);
        EXPECT_FALSE(other.inTransaction());
        gCnn.execute("INSERT INTO SCRATCH (K, V) VALUES (?, 'first')", {highest + 1});
        first.commit();
    }
    db::Transaction second(other);
    const qint64 highest = other.query("SELECT MAX(K) FROM SCRATCH").field(0).toLongLong();
    EXPECT_EQ(highest, 1);
    other.execute("INSERT INTO SCRATCH (K, V) VALUES (?, 'second')", {highest + 1});
    second.commit();
    EXPECT_EQ(scratchRows(), 2);
}

// When the database ends the transaction by itself (disk full, I/O error, a
// ROLLBACK conflict clause), a writer that swallowed the failing step must not
// go on in autocommit mode: every statement is refused until it rolls back.
TEST_F(DatabaseLayerTest, ATransactionTheDatabaseRolledBackRefusesEveryStatementUntilRolledBack)
{
    const qint64 pages = database->scalar("PRAGMA page_count").toLongLong();
    struct Case
    {
        const char *name;
        std::function<void()> failingStep;
        bool lost;
    };
    const Case cases[] = {
        {"a ROLLBACK conflict clause",
         [] { gCnn.execute("INSERT OR ROLLBACK INTO SCRATCH (K, V) VALUES (1, 'twice')"); }, true},
        {"a full database",
         [pages] {
             gCnn.query("PRAGMA max_page_count = " + QString::number(pages + 2));
             for (int i = 0; i < 100; ++i)
                 gCnn.execute("INSERT INTO SCRATCH (V) VALUES (?)", {QString(4000, 'x')});
         },
         true},
        {"a plain constraint failure", [] { gCnn.execute("INSERT INTO SCRATCH (K, V) VALUES (1, 'twice')"); },
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        {
            db::Transaction transaction(gCnn);
            gCnn.execute("INSERT INTO SCRATCH (K, V) VALUES (1, 'first')");
            EXPECT_THROW(c.failingStep(), db::DbError); // the writer swallows this step's failure
            EXPECT_EQ(gCnn.transactionLost(), c.lost);
            if (c.lost) {
                // Without the refusal this row would commit on its own.
                EXPECT_THROW(gCnn.execute("INSERT INTO SCRATCH (K, V) VALUES (2, 'after')"), db::DbError);
                EXPECT_THROW(gCnn.query("SELECT COUNT(*) FROM SCRATCH"), db::DbError);
                EXPECT_THROW(gCnn.readRows("SELECT * FROM SCRATCH"), db::DbError);
                EXPECT_THROW(transaction.commit(), db::DbError);
            }
        }
        gCnn.query("PRAGMA max_page_count = 1073741823");
        EXPECT_FALSE(gCnn.transactionLost());
        EXPECT_FALSE(gCnn.inTransaction());
        EXPECT_EQ(scratchRows(), 0);
        // Rolled back, the connection works again.
        db::Transaction next(gCnn);
        gCnn.execute("INSERT INTO SCRATCH (K, V) VALUES (3, 'next')");
        next.commit();
        database->exec("DELETE FROM SCRATCH");
    }
}

TEST_F(DatabaseLayerTest, TheRowReaderFetchesRowsAsItMovesOn)
{
    // An endless result: a reader that held the whole result would never come back.
    db::RowReader endless = gCnn.readRows(kEndless);
    EXPECT_EQ(endless.fieldNames(), QStringList({"I", "NAME"}));
    EXPECT_THROW((void)endless.field("I"), db::DbError); // before the first row
    for (qint64 expected = 1; expected <= 5000; ++expected) {
        ASSERT_TRUE(endless.next());
        ASSERT_EQ(endless.field("i").toLongLong(), expected);
    }
    EXPECT_EQ(endless.text("NAME"), "ROW5000");
    EXPECT_EQ(endless.field(1).toString(), "ROW5000");
    EXPECT_THROW((void)endless.field("NOPE"), db::DbError);
}

TEST_F(DatabaseLayerTest, TheRowReaderEndsFailsAndLetsGoOfItsQuery)
{
    for (int k = 1; k <= 3; ++k)
        database->exec("INSERT INTO SCRATCH (K, V) VALUES (?, ?)", {k, QString::number(k * 10)});
    qint64 total = 0;
    db::RowReader rows = gCnn.readRows("SELECT V FROM SCRATCH WHERE K >= ? ORDER BY K", {2});
    while (rows.next())
        total += rows.field("V").toLongLong();
    EXPECT_EQ(total, 50);
    EXPECT_FALSE(rows.next());
    EXPECT_THROW((void)rows.field("V"), db::DbError);
    // Used up, the reader holds no statement open: the table can be dropped.
    EXPECT_NO_THROW(gCnn.execute("DROP TABLE SCRATCH"));

    EXPECT_FALSE(gCnn.readRows("SELECT * FROM PRINT_HEAD").next());
    EXPECT_THROW(gCnn.readRows("SELECT * FROM NO_SUCH_TABLE"), db::DbError);
    // A row that fails half-way raises there.
    db::RowReader failing =
        gCnn.readRows("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 5) "
                      "SELECT CASE WHEN I < 3 THEN I ELSE abs(-9223372036854775807 - 1) END AS I FROM N");
    EXPECT_TRUE(failing.next());
    EXPECT_TRUE(failing.next());
    EXPECT_THROW(failing.next(), db::DbError);
}

TEST_F(DatabaseLayerTest, AFailedReadCarriesTheDatabasesErrorAndIsLoggedWithoutItsValues)
{
    gstrUserId = "CLERK1";
    const QString sql = "SELECT * FROM NO_SUCH_TABLE WHERE REGN_NO = ?";
    const db::Recordset rs = Main::openRecordset(sql, {"SECRET-VALUE"});
    try {
        (void)rs.eof();
        ADD_FAILURE() << "a failed read was used without an error";
    } catch (const db::DbError &error) {
        EXPECT_EQ(error.description(), "no such table: NO_SUCH_TABLE");
        EXPECT_EQ(error.statement(), sql);
    }
    EXPECT_TRUE(
        logText().contains("DB ERROR;1;CLERK1;15-Jun-2024;" + sql + " | no such table: NO_SUCH_TABLE"))
        << logText().toStdString();
    EXPECT_FALSE(logText().contains("SECRET-VALUE"));

    // A statement that must carry a secret is raised and logged in its masked form only.
    try {
        gCnn.executeSecret("CREATE USER CLERK2 IDENTIFIED BY \"pa55word\"",
                           "CREATE USER CLERK2 IDENTIFIED BY \"***\"");
        ADD_FAILURE();
    } catch (const db::DbError &error) {
        EXPECT_EQ(error.statement(), "CREATE USER CLERK2 IDENTIFIED BY \"***\"");
    }
    EXPECT_TRUE(logText().contains("CREATE USER CLERK2 IDENTIFIED BY \"***\""));
    EXPECT_FALSE(logText().contains("pa55word"));
}
