#pragma once

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>
#include <gtest/gtest.h>

// A fresh office database for one test: a copy of a file built once from
// db/schema.sql (and db/demo.sql), opened as the shared connection (kind 4), with the clock fixed and the
// workstation's own folders (settings, log) inside a temporary folder.
class TestDatabase
{
public:
    // Noon of 15-Jun-2024 unless a test fixes another moment.
    static QDateTime defaultNow();

    explicit TestDatabase(bool withDemo = false);
    ~TestDatabase();

    const QString &path() const { return m_path; }
    QString connectionString() const;
    QString folder() const { return m_dir.path(); }

    // Runs a statement on the shared connection (fixture rows).
    void exec(const QString &sql, const QVariantList &params = {});
    // The first column of the first row of a query.
    QVariant scalar(const QString &sql, const QVariantList &params = {});

    // Every row of every table of the shared connection, as one text: a
    // refusal compares it before and after, so that nothing at all is seen
    // written.
    static QString everyRow();

    // The office row every office database has: state 'KA', RTO 1.
    void addOfficeRow(const QString &state = QStringLiteral("KA"), const QVariant &rto = 1);

    // A user of the office (a row of USERS, made when missing) holding the
    // menu item, with the purposes given. A right rests on the office's menu
    // master: an office without the item's row (a bare test office) gets one
    // naming the item alone.
    static void grant(const QString &user, const QString &menuItem, const QVariant &purposes = {});

    // Codes of a master table the office holds (made when missing, named
    // "CODE <code>"): the writers store only codes their masters hold.
    static void holdCodes(const QString &master, const QVariantList &codes);

    // The user logged in (gstrUserId), holding the menu item whose writer
    // checks the right itself.
    // The user is a user of the office (a row of USERS) from then on.
    static void actAs(const QString &user, const QString &menuItem);

    // A user's password set as he sets his own (through the change of
    // password writer); the logged-in user is the same afterwards. Answers
    // the writer's answer.
    static QString setOwnPassword(const QString &user, const QString &password);

    // The user logged in holding every item of the tax masters and orders
    // (slabs, parameters, penalties, exemptions, clearances, corrections).
    static void actAsTaxOfficer(const QString &user);

    // The office opened for money as it opens every morning: the day begun
    // and the fee and tax counters started through the day-begin writer by the
    // administrator ADMIN, and the cashier's cash counter opened as his first log-in
    // of the day opens it. The cashier is then the logged-in user, holding the
    // items given.
    static void openCounters(const QString &cashier, const QStringList &menuItems = {});

    // A cashier taking money at his counter on a day (today when none is
    // given), as the writers require: the clock stands on that day, the day
    // is begun and both counters are opened (openCounters), the cashier is
    // logged in holding the items. Once it ends, the clock, the day's and
    // counters' parameters, the cashier's cash counter and the logged-in user
    // are as they were.
    class AtCounter
    {
    public:
        AtCounter(const QString &cashier, const QStringList &menuItems, const QDate &day = {});
        ~AtCounter();
        AtCounter(const AtCounter &) = delete;
        AtCounter &operator=(const AtCounter &) = delete;

    private:
        QString m_user;
        QDateTime m_now;
        QList<QPair<qint64, QString>> m_parameters;
        QString m_cashier;
        QString m_closeCash; // the cashier's cash counter as it was: its flag and day
        QDate m_closeCashDay;
    };

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// Fixture base: one TestDatabase per test.
class DatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    std::unique_ptr<TestDatabase> database;
};

// The folder of the test programs (helper executables live there).
QString testBinaryDir();

// Runs a helper program of the test folder once per argument list, all at
// once as several workstations would, and answers every non-empty line they
// printed. A worker that times out or fails is a test failure.
QStringList runWorkers(const QString &program, const QList<QStringList> &argumentLists);

// Runs quorvel-initdb with its configuration folder inside dir, so that no
// test touches the settings of the user running the tests, and the input
// given as its standard input. Answers its exit code (-1 when it did not
// finish) and, when asked, what it printed and what it printed as errors.
int runInitdb(const QTemporaryDir &dir, const QStringList &args, QString *output = nullptr,
              const QByteArray &input = {}, QString *errors = nullptr);
