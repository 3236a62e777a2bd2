#include "SchemaDescription.h"
#include "TestDatabase.h"
#include "common/OfficeSchema.h"
#include "common/UserId.h"
#include "common/globals.h"

#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/runtime/Clock.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>

namespace {

// An office as an earlier program made it: the scripts its program held (by
// their numbers today; 0058 and 0059 were numbered 56 and 50 then), the
// schema version it recorded (none before the version table), and what the
// scripts of that time made beyond today's texts of them (the permit script
// made the permit fees' day index, the post-registration script another
// index of hypothecations and not yet the new number's). Some were brought
// forward later by a program that counted every script up to the office's
// version as held: the scripts that program ran, and the version it
// recorded. Each is every state the scripts stood at on the main line, the
// releases among them, and the two branches that were at version 50.
struct EarlierOffice
{
    const char *name;
    int version;
    const char *scripts;
    const char *madeBeyond = "";
    const char *laterScripts = "";
    int laterVersion = 0;
};

constexpr const char *kEarlyPermits = "CREATE INDEX PMTFEE_DAY ON PMTFEE (RECP_DT, DL_CD);";
constexpr const char *kEarlyPostreg = "CREATE INDEX PMTFEE_DAY ON PMTFEE (RECP_DT, DL_CD);"
                                      "CREATE INDEX HYPTH_RCPT_NO ON HYPTH (RCPT_NO);"
                                      "DROP INDEX VEH_CONV_NEW_REGN_NO;";
constexpr const char *kPrintouts = "CREATE INDEX PMTFEE_DAY ON PMTFEE (RECP_DT, DL_CD);"
                                   "CREATE INDEX HYPTH_RCPT_NO ON HYPTH (RCPT_NO);";
// The scripts to 0030, then to 0038, 0046 and 0049 as the main line held them.
#define QV_TO30 "1 2 3 14 15 17 18 19 22 23 26 28 29 30"
#define QV_TO38 QV_TO30 " 35 36 37 38"
#define QV_TO46 QV_TO38 " 40 41 43 46"
#define QV_TO49 QV_TO46 " 47 48 49"

const EarlierOffice kEarlierOffices[] = {
    {"FirstVersion", 0, "1"},
    {"Permits", 0, "1 17", kEarlyPermits},
    {"BeforeTheVersionTable", 0, "1 17 19", kEarlyPostreg},
    {"UniqueKeys", 0, "1 2 17 19", kEarlyPostreg},
    {"VehicleNumbers", 0, "1 2 3 17 19", kEarlyPostreg},
    {"Printouts", 0, "1 2 3 17 19", kPrintouts},
    {"LargeOffice", 0, "1 2 3 15 17 19"},
    {"Version19", 19, "1 2 3 14 15 17 19"},
    {"PermitTransactions", 19, "1 2 3 14 15 17 18 19"},
    {"Auxiliary", 30, "1 2 3 14 15 17 18 19 30"},
    {"MasterData", 30, "1 2 3 14 15 17 18 19 26 30"},
    {"Reports", 30, "1 2 3 14 15 17 18 19 26 29 30"},
    {"RegistrationEntry", 30, "1 2 3 14 15 17 18 19 23 26 29 30"},
    {"Statements", 30, "1 2 3 14 15 17 18 19 23 26 28 29 30"},
    {"TaxLedgerKey", 30, QV_TO30},
    {"EarlierTaxMasters", 38, QV_TO30 " 38"},
    {"CertificateReprint", 38, QV_TO30 " 35 38"},
    {"LicenceTransactions", 38, QV_TO30 " 35 36 38"},
    {"ReceiptStatus", 38, QV_TO38},
    {"MoneyOnceWithoutStatementRuns", 41, QV_TO38 " 41"},
    {"At46WithoutStatementRunsAndChallanBooks", 46, QV_TO38 " 41 46"},
    {"At46WithoutChallanBooks", 46, QV_TO38 " 40 41 46"},
    {"ChallanBooks", 46, QV_TO46},
    {"PrintTime", 47, QV_TO46 " 47"},
    {"UserIdEveryLetter", 49, QV_TO49},
    {"BranchAt50OneWaitingQueueRow", 50, QV_TO49 " 59"},
    {"BranchAt50FoldedColumn", 50, QV_TO49 " 50"},
    {"At55WithoutEitherFormer50", 55, QV_TO49 " 55"},
    {"At55WithoutTheFoldedColumn", 55, QV_TO49 " 55 59"},
    {"At55", 55, QV_TO49 " 50 55 59"},
    {"FullFold", 56, QV_TO49 " 50 55 56 58 59"},
    {"DuplicatesInTheirSections", 57, QV_TO49 " 50 55 56 57 58 59"},
    {"RecordedScripts", 61, QV_TO49 " 50 55 56 57 58 59 60 61"},
    // Made without 0040 and 0043, then told by each later program that it held them.
    {"At46BroughtTo57WithoutStatementRunsAndChallanBooks", 46, QV_TO38 " 41 46", "",
     "47 48 49 50 55 56 57 58 59", 57},
    {"At46BroughtTo61RecordingStatementRunsAndChallanBooks", 46, QV_TO38 " 41 46", "",
     "47 48 49 50 55 56 57 58 59 60 61", 61},
};

void PrintTo(const EarlierOffice &office, std::ostream *out)
{
    *out << office.name;
}

#undef QV_TO30
#undef QV_TO38
#undef QV_TO46
#undef QV_TO49

// The shipped scripts whose numbers are listed, in their order.
std::vector<dbtexts::Migration> scriptsNumbered(const char *numbers)
{
    std::vector<dbtexts::Migration> scripts;
    const QStringList listed = QString::fromLatin1(numbers).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const dbtexts::Migration &script : dbtexts::migrations())
        if (listed.contains(QString::number(script.version)))
            scripts.push_back(script);
    EXPECT_EQ(scripts.size(), size_t(listed.size())) << numbers;
    return scripts;
}

// Text that fits a column of the declared type, another for each row: the
// rows differ in every column, so that no key refuses them and no data move
// of a script takes two for one.
QVariant valueFor(const QString &column, const QString &type, int row)
{
    const QString upper = type.toUpper();
    if (upper.contains(QLatin1String("INT")))
        return 90000 + row;
    if (upper.contains(QLatin1String("DEC")) || upper.contains(QLatin1String("DOUBLE")) ||
        upper.contains(QLatin1String("NUM")) || upper.contains(QLatin1String("REAL")))
        return 90000 + row + 0.5;
    if (upper.startsWith(QLatin1String("DATE")))
        return QStringLiteral("2024-05-0%1").arg(row);
    if (upper.startsWith(QLatin1String("TIMESTAMP")))
        return QStringLiteral("2024-05-0%1 10:30:00").arg(row);
    static const QRegularExpression width(QStringLiteral(R"(\((\d+)\))"));
    const QRegularExpressionMatch m = width.match(type);
    const QString text = QString::number(row) + column;
    return m.hasMatch() ? text.left(m.captured(1).toInt()) : text;
}

// Two more rows in every table of the office (its records of versions and
// scripts aside), through bound values.
QStringList tablesOf(db::Connection &office)
{
    QStringList tables;
    for (db::Recordset rs = office.query(QStringLiteral(
             "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' AND name NOT "
             "IN ('SCHEMA_VERSION', 'SCHEMA_SCRIPTS') ORDER BY name"));
         !rs.eof(); rs.moveNext())
        tables << rs.text(QStringLiteral("name"));
    return tables;
}

void fillEveryTable(db::Connection &office)
{
    for (const QString &table : tablesOf(office)) {
        QStringList columns;
        QStringList types;
        for (db::Recordset rs = office.query(
                 QStringLiteral("SELECT name, type FROM pragma_table_info(?) ORDER BY cid"), {table});
             !rs.eof(); rs.moveNext()) {
            columns << rs.text(QStringLiteral("name"));
            types << rs.text(QStringLiteral("type"));
        }
        const QString sql =
            QStringLiteral("INSERT INTO \"%1\" (\"%2\") VALUES (%3)")
                .arg(table, columns.join(QStringLiteral("\", \"")),
                     QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
        for (int row = 1; row <= 2; ++row) {
            QVariantList values;
            for (qsizetype i = 0; i < columns.size(); ++i)
                values << valueFor(columns.at(i), types.at(i), row);
            office.execute(sql, values);
        }
    }
}

QStringList columnsOf(db::Connection &office, const QString &table)
{
    QStringList columns;
    for (db::Recordset rs =
             office.query(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), {table});
         !rs.eof(); rs.moveNext())
        columns << rs.text(QStringLiteral("name"));
    return columns;
}

// The rows of a table in the columns given, sorted.
QStringList rowsOf(db::Connection &office, const QString &table, const QStringList &columns)
{
    QStringList rows;
    for (db::Recordset rs = office.query(
             QStringLiteral("SELECT \"%1\" FROM \"%2\"").arg(columns.join(QStringLiteral("\", \"")), table));
         !rs.eof(); rs.moveNext()) {
        QStringList values;
        for (int i = 0; i < rs.fieldCount(); ++i)
            values << (rs.field(i).isNull() ? QStringLiteral("NULL") : rs.field(i).toString());
        rows << values.join(QLatin1Char('|'));
    }
    rows.sort();
    return rows;
}

// Every table of the office with its columns and rows.
struct TableRows
{
    QStringList columns;
    QStringList rows;
};

// A user's key (USERS.FOLDED_ID) is left out: the program writes its own.
std::map<QString, TableRows> everyTable(db::Connection &office)
{
    std::map<QString, TableRows> tables;
    for (const QString &table : tablesOf(office)) {
        QStringList columns = columnsOf(office, table);
        if (table == QLatin1String("USERS"))
            columns.removeOne(QStringLiteral("FOLDED_ID"));
        tables[table] = {columns, rowsOf(office, table, columns)};
    }
    return tables;
}

class EarlierOfficeTest : public ::testing::TestWithParam<EarlierOffice>
{
protected:
    void SetUp() override { rt::Clock::setFixed(TestDatabase::defaultNow()); }
    void TearDown() override { rt::Clock::reset(); }
    QTemporaryDir dir;
};

} // namespace

// An office of every earlier state of the scripts, holding rows in every
// table, is brought forward to the schema of a new office with every row it
// held, its file checks ok, and a second upgrade finds nothing to do. The
// office at 46 without 0040 and 0043 reached 61 lacking the statement's
// payment kind and the challan's book while recording both; the office
// before the version table could not be brought forward at all (its permit
// script had made the index of the large office's script).
TEST_P(EarlierOfficeTest, IsBroughtForwardToANewOfficesSchemaKeepingEveryRow)
{
    const EarlierOffice &earlier = GetParam();
    const QString path = dir.filePath(QStringLiteral("earlier.db"));
    ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly));
    db::Connection office;
    office.open(db::sqliteConnectionString(path), {}, {});
    for (const dbtexts::Migration &script : scriptsNumbered(earlier.scripts))
        OfficeSchema::runScript(office, QString::fromUtf8(script.sql));
    OfficeSchema::runScript(office, QString::fromLatin1(earlier.madeBeyond));
    if (earlier.version > 0)
        office.execute(QStringLiteral("INSERT INTO SCHEMA_VERSION (VERSION, APPLIED_ON) VALUES (?, "
                                      "'2024-01-01 00:00:00')"),
                       {earlier.version});
    const QStringList filled = tablesOf(office);
    fillEveryTable(office);
    bool heldStatementRuns = false;
    for (const dbtexts::Migration &script : scriptsNumbered(earlier.scripts))
        heldStatementRuns = heldStatementRuns || script.version == 40;
    for (const dbtexts::Migration &script : scriptsNumbered(earlier.laterScripts))
        OfficeSchema::runMigration(office, script);
    if (earlier.laterVersion > 0)
        office.execute(QStringLiteral("INSERT INTO SCHEMA_VERSION (VERSION, APPLIED_ON) VALUES (?, "
                                      "'2024-06-01 00:00:00')"),
                       {earlier.laterVersion});
    // The programs that kept the record wrote every script they held.
    if (office.tableExists(QStringLiteral("SCHEMA_SCRIPTS")))
        for (const dbtexts::Migration &script : dbtexts::migrations())
            if (script.version <= 61)
                office.execute(QStringLiteral("INSERT INTO SCHEMA_SCRIPTS (NAME, APPLIED_ON) VALUES (?, "
                                              "'2024-06-01 00:00:00')"),
                               {QLatin1String(script.name)});
    const std::map<QString, TableRows> before = everyTable(office);

    const int stored = std::max({1, earlier.version, earlier.laterVersion});
    ASSERT_TRUE(OfficeSchema::standing(office).older());
    ASSERT_EQ(OfficeSchema::upgrade(office), stored);

    const TestDatabase fresh; // a new office, as the shared connection
    const QStringList expected = schemaOf(gCnn);
    const QStringList upgraded = schemaOf(office);
    for (const QString &line : expected)
        EXPECT_TRUE(upgraded.contains(line)) << "missing after the upgrade: " << line.toStdString();
    for (const QString &line : upgraded)
        EXPECT_TRUE(expected.contains(line)) << "not in a new office: " << line.toStdString();

    // Every row kept, in the columns it had. The statement's work rows of
    // runs before the payment kind are removed once, as their script says;
    // a user's key becomes the program's.
    for (const auto &[table, held] : before) {
        SCOPED_TRACE(table.toStdString());
        ASSERT_TRUE(office.tableExists(table));
        if (table == QLatin1String("PRNACCT") && !heldStatementRuns) {
            EXPECT_TRUE(rowsOf(office, table, held.columns).isEmpty());
            continue;
        }
        EXPECT_EQ(rowsOf(office, table, held.columns), held.rows);
        EXPECT_TRUE(held.rows.size() >= 2 || !filled.contains(table));
    }
    EXPECT_TRUE(UserId::staleKeys(office).isEmpty());
    EXPECT_EQ(office.query(QStringLiteral("PRAGMA integrity_check")).field(0).toString(),
              QStringLiteral("ok"));
    EXPECT_TRUE(office.query(QStringLiteral("PRAGMA foreign_key_check")).eof());
    const OfficeSchema::Standing standing = OfficeSchema::standing(office);
    EXPECT_EQ(standing.stored, OfficeSchema::builtVersion());
    EXPECT_FALSE(standing.older()) << standing.missing.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(office.query(QStringLiteral("SELECT COUNT(*) FROM SCHEMA_SCRIPTS")).field(0).toInt(),
              int(dbtexts::migrations().size()));

    const QStringList once = describe(office);
    EXPECT_EQ(OfficeSchema::upgrade(office), OfficeSchema::builtVersion());
    EXPECT_EQ(describe(office), once);
}

INSTANTIATE_TEST_SUITE_P(EveryState, EarlierOfficeTest, ::testing::ValuesIn(kEarlierOffices),
                         [](const ::testing::TestParamInfo<EarlierOffice> &office) {
                             return std::string(office.param.name);
                         });
