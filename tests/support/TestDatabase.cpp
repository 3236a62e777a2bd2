/*
 * Gives each test its own office database and empties the program's globals afterwards. The
 * constructor copies a template, built once per program build, into a temporary folder, fixes the
 * clock and opens gCnn on the copy; the destructor closes the connections and clears the session.
 * In between, the helpers write rows through gCnn or the program's own writers, and switch the
 * acting user by setting gstrUserId. The last functions run the worker programs and the initdb
 * tool as separate processes.
 */
#include "TestDatabase.h"

#include "common/MasterTables.h"

#include "OfficeDatabase.h"
#include "common/UserId.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "register/queue/ApprovalQueue.h"
#include "taxengine/ClsTaxSlab.h"
#include "users/clsCheckUser.h"

#include "platform/db/ConnectionString.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>

namespace {

// The office database every test of this program starts from: built once
// from db/schema.sql (and db/demo.sql) into a file beside the test program,
// then copied for each test. CTest runs each test in a process of its own, so
// the file outlives the process; it is named by the program's build, so a
// rebuilt program (a changed schema) builds a new one.
QString templateFile(bool withDemo)
{
    // One path for each variant, plain and demo, is remembered once its file is ready, so later
    // tests of the same process skip the lock and the file check.
    static QString known[2];
    QString &path = known[withDemo ? 1 : 0];
    if (!path.isEmpty())
        return path;
    const QFileInfo program(QCoreApplication::applicationFilePath());
    const QString base =
        program.completeBaseName() + (withDemo ? QStringLiteral("-demo-") : QStringLiteral("-"));
    const QString build =
        QStringLiteral("%1-%2").arg(program.lastModified().toMSecsSinceEpoch()).arg(program.size());
    QDir dir(program.absolutePath() + QStringLiteral("/db-templates"));
    dir.mkpath(QStringLiteral("."));
    const QString file = dir.filePath(base + build + QStringLiteral(".db"));
    // Tests of one program run side by side: one builds, the others wait for it.
    QLockFile lock(file + QStringLiteral(".lock"));
    // With zero the lock does not go stale by age, so a waiting process cannot take it over during
    // a slow build. The wait itself ends after 300000 ms, five minutes.
    lock.setStaleLockTime(0);
    if (!lock.tryLock(300000))
        throw std::runtime_error("the template database is locked");
    if (!QFileInfo::exists(file)) {
        // Templates of earlier builds are deleted. The plain variant's pattern also matches the
        // demo files, whose names start the same way; the check for the build text spares those of
        // the current build.
        for (const QString &old : dir.entryList({base + QStringLiteral("*.db")}, QDir::Files))
            if (!old.contains(build))
                dir.remove(old);
        // The database is built under another name and renamed when complete, so a file found
        // under the final name is a finished one. What an interrupted build left behind is removed
        // first.
        const QString building = file + QStringLiteral(".building");
        QFile::remove(building);
        OfficeDatabase::create(building, withDemo);
        if (!QFile::rename(building, file))
            throw std::runtime_error("the template database cannot be stored");
    }
    path = file;
    return path;
}

} // namespace

QDateTime TestDatabase::defaultNow()
{
    return QDateTime(QDate(2024, 6, 15), QTime(12, 0, 0));
}

TestDatabase::TestDatabase(bool withDemo)
{
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder");
    // Both folders are set before the template is built or the connection opened, so code run by
    // either step already finds the test's own folders.
    rt::setDataFolder(m_dir.filePath(QStringLiteral("data")));
    rt::setConfigFolder(m_dir.filePath(QStringLiteral("config")));
    m_path = m_dir.filePath(QStringLiteral("office.db"));
    // The demo office is made on the day it is built; the test's clock is
    // fixed once it is copied.
    if (!QFile::copy(templateFile(withDemo), m_path))
        throw std::runtime_error("the template database cannot be copied");
    rt::Clock::setFixed(defaultNow());
    gCnn.open(connectionString(), {}, {});
    gintDbType = db::KindSqlite;
    gstrCnnString = connectionString();
}

// Two TestDatabase objects must not overlap: the globals cleared here are the ones the other would
// be using, gCnn among them.
TestDatabase::~TestDatabase()
{
    gCnn.close();
    gCnnTest.close();
    gintDbType = 0;
    gstrCnnString.clear();
    gstrStateCd.clear();
    gintRtoCd = 0;
    gstrUserId.clear();
    // The tests of a suite share one process: what one test's session set
    // (the day's counters, the screen modes, the cases its officer opened)
    // is not the next test's.
    gstrOfficeCd.clear();
    gblnDayBegun = gblnFeeCounterOpen = gblnTaxCounterOpen = gblnCashClosed = gblnCashier = false;
    gblnTransVerified = gblnTaxRcptUnverified = false;
    gstrTaxRcptChasiNo.clear();
    gintHolidays = 0;
    CommandModes::reset();
    ApprovalQueue::forgetShownCases();
    rt::Clock::reset();
    rt::setDataFolder({});
    rt::setConfigFolder({});
}

QString TestDatabase::connectionString() const
{
    return db::sqliteConnectionString(m_path);
}

void TestDatabase::exec(const QString &sql, const QVariantList &params)
{
    gCnn.execute(sql, params);
}

// Reads the first field of the first row; a query without rows gives an invalid QVariant.
QVariant TestDatabase::scalar(const QString &sql, const QVariantList &params)
{
    db::Recordset rs = gCnn.query(sql, params);
    if (rs.eof())
        return {};
    return rs.field(0).value();
}

// The account itself is made the current user for the call, then the earlier user is put back. The
// writer's answer is returned unchecked, so the caller has to look at it.
QString TestDatabase::setOwnPassword(const QString &user, const QString &password)
{
    const QString atDesk = gstrUserId;
    gstrUserId = user;
    const QString answer = clsCheckUser().changePassword(user, password);
    gstrUserId = atDesk;
    return answer;
}

// Dumps the database as text, so that a test can compare it before and after an action. Tables go
// by name and rows by ROWID, which keeps the order repeatable; a table T holding one row of 1 and
// A gives T on one line and 1|A| on the next. A table declared WITHOUT ROWID would make the query
// fail.
QString TestDatabase::everyRow()
{
    QString all;
    for (db::Recordset tables =
             gCnn.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                       "ORDER BY name"));
         !tables.eof(); tables.moveNext()) {
        const QString table = tables.text(QStringLiteral("name"));
        all += table + QLatin1Char('\n');
        for (db::Recordset rows =
                 gCnn.query(QStringLiteral("SELECT * FROM \"%1\" ORDER BY ROWID").arg(table));
             !rows.eof(); rows.moveNext()) {
            for (int i = 0; i < rows.fieldCount(); ++i)
                all += rows.field(i).toString() + QLatin1Char('|');
            all += QLatin1Char('\n');
        }
    }
    return all;
}

void TestDatabase::addOfficeRow(const QString &state, const QVariant &rto)
{
    exec(QStringLiteral("INSERT INTO PRINT_HEAD (STATE_CD, RTO_CD, PNT_CASE, HEAD1, HEAD2, PRINT_DESC) "
                        "VALUES (?, ?, 'RCP', 'REGIONAL TRANSPORT OFFICE', 'TEST NAGAR', 'RECEIPT')"),
         {state, rto});
}

// Each of the three inserts is skipped when its row exists, so granting twice does no harm. For
// the same reason a permission already held keeps its old PUR_CD, even when other purposes are
// passed.
void TestDatabase::grant(const QString &user, const QString &menuItem, const QVariant &purposes)
{
    gCnn.execute(
        QStringLiteral("INSERT INTO USERS (USER_ID, COMMENTS, FOLDED_ID) SELECT ?, 'Test user', ? WHERE NOT "
                       "EXISTS (SELECT 1 FROM USERS WHERE USER_ID = ?)"),
        {user, UserId::key(user), user});
    gCnn.execute(QStringLiteral("INSERT INTO MENU_MASTER (INTERNAL_NAME) SELECT ? WHERE NOT EXISTS (SELECT 1 "
                                "FROM MENU_MASTER WHERE INTERNAL_NAME = ?)"),
                 {menuItem, menuItem});
    gCnn.execute(QStringLiteral("INSERT INTO USR_PERMISSIONS (USER_ID, INTERNAL_NAME, PUR_CD) SELECT ?, ?, ? "
                                "WHERE NOT EXISTS (SELECT 1 FROM USR_PERMISSIONS WHERE USER_ID = ? AND "
                                "INTERNAL_NAME = ?)"),
                 {user, menuItem, purposes, user, menuItem});
}

// Table and column names cannot be bound as parameters, so they come from the MasterTables entry.
// A code the table already holds keeps its row; a new code 58 gets the name CODE 58. An unknown
// master fails the test, but the assertion returns only from this function.
void TestDatabase::holdCodes(const QString &master, const QVariantList &codes)
{
    const MasterTables::Master *m = MasterTables::of(master);
    ASSERT_NE(m, nullptr) << master.toStdString();
    for (const QVariant &code : codes)
        gCnn.execute(QStringLiteral("INSERT OR IGNORE INTO %1 (%2, %3) VALUES (?, ?)")
                         .arg(QLatin1String(m->table), QLatin1String(m->code), QLatin1String(m->name)),
                     {code, QStringLiteral("CODE %1").arg(code.toString())});
}

// The user stays current after the call, and permissions add up over calls.
void TestDatabase::actAs(const QString &user, const QString &menuItem)
{
    gstrUserId = user;
    grant(user, menuItem);
}

void TestDatabase::actAsTaxOfficer(const QString &user)
{
    for (const char *item : {"mnuTaxSlab", "mnuTaxSlabParm", "mnuPenaltySlab", "mnuTaxExem",
                             "mnuTaxClearance", "mnuTaxClear", "mnuCorrectTax"})
        actAs(user, QLatin1String(item));
}

// ADMIN begins the day by storing today's date under 6666 and Y under 8888 and 7777; then the
// cashier gets the menu items and an open cash counter. An answer other than success throws. The
// caller is left acting as the cashier.
void TestDatabase::openCounters(const QString &cashier, const QStringList &menuItems)
{
    actAs(QStringLiteral("ADMIN"), QStringLiteral("mnuDayBegin"));
    const QString today = rt::formatDate(rt::Clock::today());
    ClsTaxSlab slab;
    for (const auto &[code, value] :
         {std::pair<qint64, QString>{6666, today}, {8888, QStringLiteral("Y")}, {7777, QStringLiteral("Y")}})
        if (const QString answer = slab.UpdateTaxParameter(code, value, 0);
            answer != QLatin1String("success"))
            throw std::runtime_error(answer.toStdString());
    // A cash counter closed today opens again only by another user's
    // reopening, with its reason, as the office reopens it.
    if (WriterGuard::cashClosed(cashier, rt::Clock::today())) {
        actAs(QStringLiteral("ADMIN"), QStringLiteral("mnuOpenCash"));
        if (const QString answer = clsCheckUser().UpdateCashClose(
                cashier, {}, QStringLiteral("N"), QStringLiteral("REOPENED FOR THE TEST"), {});
            answer != QLatin1String("success"))
            throw std::runtime_error(answer.toStdString());
    }
    for (const QString &item : menuItems)
        actAs(cashier, item);
    actAs(cashier, QStringLiteral("mnuCashClose"));
    if (const QString answer = clsCheckUser().UpdateCashClose(cashier, today, QStringLiteral("N"), {}, {});
        answer != QLatin1String("success"))
        throw std::runtime_error(answer.toStdString());
}

TestDatabase::AtCounter::AtCounter(const QString &cashier, const QStringList &menuItems, const QDate &day)
    : m_user(gstrUserId), m_now(rt::Clock::now()), m_cashier(cashier)
{
    // These are the codes openCounters overwrites; a code added there must be added here too, or
    // its old value is lost.
    for (const qint64 code : {6666, 8888, 7777})
        m_parameters.append(
            {code, gCnn.query(QStringLiteral("SELECT AMT_TYPE FROM TAX_PARAMETER WHERE PARAM_CD = ?"), {code})
                       .text(QStringLiteral("AMT_TYPE"))});
    const db::Recordset cash = gCnn.query(
        QStringLiteral("SELECT CLOSE_CASH, CLOSE_CASH_DT FROM USERS WHERE USER_ID = ?"), {cashier});
    // For a cashier without a USERS row m_closeCash stays empty, and the destructor then leaves
    // the cash columns alone.
    if (!cash.eof()) {
        m_closeCash = cash.text(QStringLiteral("CLOSE_CASH"));
        m_closeCashDay = cash.field(QStringLiteral("CLOSE_CASH_DT")).toDate();
    }
    // The clock moves before openCounters, which writes today's date. The time of day is kept:
    // from 15 June 12:00, a day of 1 July gives 1 July 12:00.
    if (day.isValid())
        rt::Clock::setFixed(QDateTime(day, m_now.time()));
    openCounters(cashier, menuItems);
}

TestDatabase::AtCounter::~AtCounter()
{
    rt::Clock::setFixed(m_now);
    // The cashier's cash counter, the day and the counters go back as they
    // were found (the writers take only today's day and a counter's Y or N,
    // so the earlier state is put back as it stood).
    if (!m_closeCash.isEmpty())
        gCnn.execute(
            QStringLiteral("UPDATE USERS SET CLOSE_CASH = ?, CLOSE_CASH_DT = ? WHERE USER_ID = ?"),
            {m_closeCash, m_closeCashDay.isValid() ? QVariant(m_closeCashDay) : QVariant(), m_cashier});
    for (const auto &[code, value] : std::as_const(m_parameters))
        gCnn.execute(QStringLiteral("UPDATE TAX_PARAMETER SET AMT_TYPE = ? WHERE PARAM_CD = ?"),
                     {value, code});
    // Only the acting user goes back; the rows grant added for the cashier stay in the database.
    gstrUserId = m_user;
}

void DatabaseTest::SetUp()
{
    database = std::make_unique<TestDatabase>();
}

// The database ends here, so its destructor has cleared the globals before the next SetUp fills
// them.
void DatabaseTest::TearDown()
{
    database.reset();
}

QString testBinaryDir()
{
    // The worker programs are built beside the test programs, wherever a
    // test program is started from.
    return QCoreApplication::applicationDirPath();
}

// All workers are started before the first is waited for, so they run side by side. Their lines
// are returned in the order of the argument lists, not in the order they finish.
QStringList runWorkers(const QString &program, const QList<QStringList> &argumentLists)
{
    std::vector<std::unique_ptr<QProcess>> workers;
    for (const QStringList &arguments : argumentLists) {
        workers.push_back(std::make_unique<QProcess>());
        workers.back()->start(testBinaryDir() + QLatin1Char('/') + program, arguments);
    }
    QStringList lines;
    for (const auto &worker : workers) {
        // The two minutes count anew for each worker. One that times out or cannot start fails the
        // test and adds no lines, while one with a non-zero exit code fails it but still has its
        // lines collected.
        if (!worker->waitForFinished(120000)) {
            ADD_FAILURE() << program.toStdString() << " did not finish";
            worker->kill();
            worker->waitForFinished();
            continue;
        }
        EXPECT_EQ(worker->exitCode(), 0) << worker->readAllStandardError().toStdString();
        for (const QByteArray &line : worker->readAllStandardOutput().split('\n'))
            if (!line.trimmed().isEmpty())
                lines << QString::fromLatin1(line.trimmed());
    }
    return lines;
}

// Returns the tool's exit code, or -1 when it did not start or finish in time; output and errors
// may be null.
int runInitdb(const QTemporaryDir &dir, const QStringList &args, QString *output, const QByteArray &input,
              QString *errors)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    QProcess initdb;
    initdb.setProcessEnvironment(env);
    initdb.start(testBinaryDir() + "/../tools/initdb/quorvel-initdb", args);
    initdb.write(input);
    // Closing the channel gives the tool an end of input, so it does not wait for more than was
    // written.
    initdb.closeWriteChannel();
    // Each of the demo users' passwords is digested at the full cost.
    if (!initdb.waitForFinished(240000))
        return -1;
    if (output)
        *output = QString::fromUtf8(initdb.readAllStandardOutput());
    if (errors)
        *errors = QString::fromUtf8(initdb.readAllStandardError());
    return initdb.exitCode();
}
