// A new office starts with every rule and parameter row the demo office
// holds that no screen enters; what it lacks of the demo's rows is either
// the demo's own data or entered through a screen, named here.
#include "OfficeDatabase.h"
#include "TestDatabase.h"
#include "common/OfficeSchema.h"
#include "common/StartingRowsUpgrade.h"
#include "common/globals.h"
#include "sqltexts.h"

#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/DbError.h"
#include "platform/runtime/Clock.h"

#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

// Every row of each table of the office in the file, as sorted texts.
std::map<QString, QStringList> officeRowsByTable(const QString &path)
{
    db::Connection connection;
    connection.open(db::sqliteConnectionString(path), {}, {});
    std::map<QString, QStringList> tables;
    for (db::Recordset t = connection.query(QStringLiteral(
             "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'"));
         !t.eof(); t.moveNext()) {
        const QString table = t.text(QStringLiteral("name"));
        QStringList rows;
        for (db::Recordset rs = connection.query(QStringLiteral("SELECT * FROM %1").arg(table)); !rs.eof();
             rs.moveNext()) {
            QStringList values;
            for (int i = 0; i < rs.fieldCount(); ++i)
                values << rs.field(i).toString();
            rows << values.join(QLatin1Char('|'));
        }
        rows.sort();
        if (!rows.isEmpty())
            tables[table] = rows;
    }
    return tables;
}

// The demo office as its scripts make it, before its vehicles and money are
// entered through the program's writers.
void makeDemoFromItsOwnScripts(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.close();
    db::Connection connection;
    connection.open(db::sqliteConnectionString(path), {}, {});
    db::Transaction transaction(connection);
    OfficeSchema::runScript(connection, QString::fromUtf8(dbtexts::schemaSql()));
    OfficeSchema::recordBuiltVersion(connection);
    OfficeSchema::runScript(connection, QString::fromUtf8(dbtexts::officeSql()));
    OfficeSchema::runScript(connection, QString::fromUtf8(dbtexts::demoSql()));
    StartingRowsUpgrade::give(connection);
    transaction.commit();
}

// Tables whose demo rows a new office does not hold, and why.
const std::map<QString, const char *> kTablesNotAlike = {
    // The office itself.
    {"PRINT_HEAD", "its headings (quorvel-initdb, \"Parameters\") and the program's version"},
    {"ARTO", "the \"Report RTO\" list: the office itself and OTHERS"},
    {"USERS", "its administrator (\"Manage Users\" adds the others)"},
    {"USR_PERMISSIONS", "its administrator's rights (\"Manage Users\")"},
    // Built by its administrator through the screens.
    {"TAX_SLAB_VCH_PARM", "\"Parameters\""},
    {"BD_TYPE_MAP", "\"Parameters\" (the body types of a class)"},
    {"TAX_SLAB", "\"Tax Slab\""},
    {"TAX_SLAB_ADD", "\"Tax Slab\" (additional slabs)"},
    {"TAX_SLAB_AGE", "\"Tax Slab\" (age slabs)"},
    {"MAKER", "\"Manufacturers & Models\""},
    {"MODELS", "\"Manufacturers & Models\""},
    {"DEALER", "\"Manage Dealer\""},
    {"FIT_OFFICER", "\"Manage Fitness Officer\""},
    {"BLOCK_VEH", "\"Block Vehicle Number / Series\""},
    {"VEH_BLACK_LIST", "\"Black List\""},
    {"UP_MAST", "quorvel-initdb --add-series, renewed under \"Manage Vehicle Series\""},
    {"RCPTNO_MAST", "\"Manage receipt book\""},
    // The demo's own vehicles, permits and records.
    {"FANCY_REGISTER", "the demo's choice numbers"},
    {"THEFT_REPORT", "the demo's stolen car"},
    {"ZEB_ARREAR_TAX_COLLECTION", "the demo's arrears"},
    {"REPORTS", "the demo's report catalogue, which no screen reads"},
    {"PERMIT", "the demo's permits"},
    {"GOODS_PERMIT", "the demo's permits"},
    {"AUTH", "the demo's permits"},
    {"P_AUTH", "the demo's permits"},
    {"PMTFEE", "the demo's permit fees"},
    // The masters and numbers behind permits, which no screen issues
    // ("Fee - Permit" opens no screen).
    {"GD_PMT_REGION", "permits"},
    {"START_POINT_MAST", "permits"},
    {"ROUTE_MAST", "permits"},
    {"ROUTE_STAGE", "permits"},
    {"PMTNO_MAST", "permits"},
    {"PMTNO_TRANS_MAST", "permits"},
    // Numbers no screen draws (temporary registrations, trade certificates).
    {"TEMP_MAST", "temporary numbers"},
    {"TRADE_CERT_MAST", "trade certificates"},
    {"RUNNING_NO_MAST", "the record request's temporary numbers"},
};

// Every table of the demo office's scripts is held alike by a new office
// (its rules and parameters: the fee schedule, the penalty rules, the tax's
// one-time and least modes and its other criteria, the full-year rebate,
// ...), or is named above; the rows a new office lacks of a table named are
// not asked.
TEST(NewOfficeRules, ANewOfficeHoldsEveryRuleRowOfTheDemoThatNoScreenEnters)
{
    // Both made at one moment: their records of when they were made agree.
    rt::Clock::setFixed(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
    const auto back = qScopeGuard([] { rt::Clock::reset(); });
    QTemporaryDir dir;
    const QString demoPath = dir.filePath(QStringLiteral("demo.db"));
    const QString newPath = dir.filePath(QStringLiteral("new.db"));
    ASSERT_NO_THROW(makeDemoFromItsOwnScripts(demoPath));
    const OfficeDatabase::NewOffice office{QStringLiteral("MH"),          QStringLiteral("12"),
                                           QStringLiteral("TRANSPORT"),   QStringLiteral("RTO PUNE"),
                                           QStringLiteral("MAHARASHTRA"), QStringLiteral("First Admin#1")};
    try {
        OfficeDatabase::create(newPath, office);
    } catch (const db::DbError &error) {
        FAIL() << error.description().toStdString();
    }
    const std::map<QString, QStringList> demo = officeRowsByTable(demoPath);
    std::map<QString, QStringList> made = officeRowsByTable(newPath);
    QStringList unlike;
    for (const auto &[table, rows] : demo) {
        if (kTablesNotAlike.count(table))
            continue;
        if (made[table] != rows)
            unlike << table;
    }
    EXPECT_EQ(unlike.join(QStringLiteral(", ")).toStdString(), "");
    // Each table named holds demo rows a new office lacks.
    for (const auto &[table, why] : kTablesNotAlike)
        EXPECT_NE(made[table], demo.count(table) ? demo.at(table) : QStringList()) << table.toStdString();
    // The full-year rebate among them: 5 % of a whole year paid at once.
    EXPECT_TRUE(made[QStringLiteral("TAX_PARAMETER")].contains(QStringLiteral("4|%|5")))
        << made[QStringLiteral("TAX_PARAMETER")].join(' ').toStdString();
}

} // namespace

namespace {

// The rebate no screen sets is set by quorvel-initdb --full-year-rebate: a
// percentage from 0 to 100; what is no percentage is refused changing
// nothing (an office of another version is refused as --add-series refuses
// it).
TEST(NewOfficeRules, TheFullYearRebateIsSetByQuorvelInitdb)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("office.db"));
    try {
        OfficeDatabase::create(path, OfficeDatabase::NewOffice{"MH", "12", "TRANSPORT", "RTO PUNE",
                                                               "MAHARASHTRA", "First Admin#1"});
    } catch (const db::DbError &error) {
        FAIL() << error.description().toStdString();
    }
    const auto rebate = [&path] {
        return officeRowsByTable(path)[QStringLiteral("TAX_PARAMETER")].filter(QRegularExpression("^4\\|"));
    };
    QString printed, errors;
    ASSERT_EQ(runInitdb(dir, {"--full-year-rebate", path, "--percent", "7.5"}, &printed, {}, &errors), 0)
        << errors.toStdString();
    EXPECT_EQ(printed.toStdString(), "The full-year rebate of " + path.toStdString() +
                                         " is now 7.5 % (it was 5 %): the road tax counter takes it off a "
                                         "whole year of periodic tax paid at once.\n");
    EXPECT_EQ(rebate(), QStringList{"4|%|7.5"});

    const struct
    {
        QString percent;
        const char *told;
    } refused[] = {
        {"", "The rebate is missing (--percent, a percentage from 0 to 100)."},
        {"five", "The rebate \"five\" is not a percentage from 0 to 100 (at most two decimals)."},
        {"100.5", "The rebate \"100.5\" is not a percentage from 0 to 100 (at most two decimals)."},
        {"5.125", "The rebate \"5.125\" is not a percentage from 0 to 100 (at most two decimals)."},
    };
    for (const auto &r : refused) {
        errors.clear();
        EXPECT_EQ(runInitdb(dir, {"--full-year-rebate", path, "--percent", r.percent}, nullptr, {}, &errors),
                  2)
            << r.told;
        EXPECT_EQ(errors.toStdString(), std::string("quorvel-initdb: ") + r.told + "\n");
    }
    EXPECT_EQ(rebate(), QStringList{"4|%|7.5"});
}

} // namespace
