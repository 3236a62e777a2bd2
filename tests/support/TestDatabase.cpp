#include "TestDatabase.h"

#include "OfficeDatabase.h"
#include "common/globals.h"

#include "platform/db/ConnectionString.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Paths.h"

#include <QDir>
#include <QProcess>

QDateTime TestDatabase::defaultNow()
{
    return QDateTime(QDate(2024, 6, 15), QTime(12, 0, 0));
}

TestDatabase::TestDatabase(bool withDemo)
{
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder");
    rt::setDataFolder(m_dir.filePath(QStringLiteral("data")));
    rt::setConfigFolder(m_dir.filePath(QStringLiteral("config")));
    rt::Clock::setFixed(defaultNow());
    m_path = m_dir.filePath(QStringLiteral("office.db"));
    OfficeDatabase::create(m_path, withDemo);
    gCnn.open(connectionString(), {}, {});
    gintDbType = db::KindSqlite;
    gstrCnnString = connectionString();
}

TestDatabase::~TestDatabase()
{
    gCnn.close();
    gCnnTest.close();
    gintDbType = 0;
    gstrCnnString.clear();
    gstrStateCd.clear();
    gintRtoCd = 0;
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

QVariant TestDatabase::scalar(const QString &sql, const QVariantList &params)
{
    db::Recordset rs = gCnn.query(sql, params);
    if (rs.eof())
        return {};
    return rs.field(0).value();
}

void TestDatabase::addOfficeRow(const QString &state, const QVariant &rto)
{
    exec(QStringLiteral("INSERT INTO PRINT_HEAD (STATE_CD, RTO_CD, PNT_CASE, HEAD1, HEAD2, PRINT_DESC) "
                        "VALUES (?, ?, 'RCP', 'REGIONAL TRANSPORT OFFICE', 'TEST NAGAR', 'RECEIPT')"),
         {state, rto});
}

void DatabaseTest::SetUp()
{
    database = std::make_unique<TestDatabase>();
}

void DatabaseTest::TearDown()
{
    database.reset();
}

QString testBinaryDir()
{
    const QString dir = qEnvironmentVariable("QV_TEST_BINARY_DIR");
    return dir.isEmpty() ? QDir::currentPath() : dir;
}

QStringList runWorkers(const QString &program, const QList<QStringList> &argumentLists)
{
    std::vector<std::unique_ptr<QProcess>> workers;
    for (const QStringList &arguments : argumentLists) {
        workers.push_back(std::make_unique<QProcess>());
        workers.back()->start(testBinaryDir() + QLatin1Char('/') + program, arguments);
    }
    QStringList lines;
    for (const auto &worker : workers) {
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

int runInitdb(const QTemporaryDir &dir, const QStringList &args, QString *output)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    QProcess initdb;
    initdb.setProcessEnvironment(env);
    initdb.start(testBinaryDir() + "/../tools/initdb/quorvel-initdb", args);
    if (!initdb.waitForFinished(60000))
        return -1;
    if (output)
        *output = QString::fromUtf8(initdb.readAllStandardOutput());
    return initdb.exitCode();
}
