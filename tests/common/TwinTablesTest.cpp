#include "TestDatabase.h"
#include "common/globals.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>

namespace {

// Tables that take whole rows of another by "INSERT INTO twin SELECT source.*"
// and are named after it; the names that do not follow the rule; and the
// tables whose name looks like a twin's but whose layout is their own.
const QStringList kTwinSuffixes = {"_HIST", "_CANCEL", "_PAST"};
const QStringList kTwinPrefixes = {"TEMP_APROVE_", "VERIFY_", "A"};
const QMap<QString, QString> kNamedTwins = {{"FITNESS_PAST", "FITNESS_INFO"},
                                            {"TEMP_APROVE_FITNESS", "FITNESS_INFO"},
                                            {"OWNER_ADMIN", "OWNER"},
                                            {"OWNER_NOC", "OWNER"}};
const QMap<QString, QString> kNotTwins = {
    {"HYPTH_PAST", "an ended agreement with the dates that ended it"},
    {"NOC_CANCEL", "the order that cancelled a NOC"},
    {"RC_SURR_HIST", "a released surrender, its columns named one by one"},
    {"CHALLAN_HIST", "a closed challan, its columns named one by one and how it was disposed of"},
};

// A column as a copy must find it: its name and its declared type, written
// one way (NUMERIC and DECIMAL are one type on every kind of database).
QStringList columnsOf(const QString &table)
{
    QStringList columns;
    for (db::Recordset rs = gCnn.query(QStringLiteral("PRAGMA table_info(%1)").arg(table)); !rs.eof();
         rs.moveNext()) {
        QString type = rs.text("type").toUpper().remove(' ');
        type.replace(QRegularExpression("^NUMERIC"), "DECIMAL");
        columns << rs.text("name").toUpper() + ' ' + type;
    }
    return columns;
}

using TwinTablesTest = DatabaseTest;

TEST_F(TwinTablesTest, EveryTwinBeginsWithItsSourcesColumnsInOrder)
{
    QSet<QString> tables;
    for (db::Recordset rs = gCnn.query("SELECT name FROM sqlite_master WHERE type = 'table'"); !rs.eof();
         rs.moveNext())
        tables << rs.text("name").toUpper();

    QMap<QString, QString> twins = kNamedTwins;
    for (const QString &table : std::as_const(tables)) {
        if (kNotTwins.contains(table))
            continue;
        for (const QString &suffix : kTwinSuffixes)
            if (table.endsWith(suffix) && tables.contains(table.chopped(suffix.size())))
                twins.insert(table, table.chopped(suffix.size()));
        for (const QString &prefix : kTwinPrefixes)
            if (table.startsWith(prefix) && tables.contains(table.mid(prefix.size())))
                twins.insert(table, table.mid(prefix.size()));
    }
    for (const QMap<QString, QString> &listed : {kNamedTwins, kNotTwins})
        for (const QString &table : listed.keys())
            EXPECT_TRUE(tables.contains(table)) << "no table " << table.toStdString();
    ASSERT_TRUE(twins.contains("ACCOUNT_CANCEL"));
    ASSERT_TRUE(twins.contains("ARD_TAX"));

    for (auto it = twins.cbegin(); it != twins.cend(); ++it) {
        const QStringList source = columnsOf(it.value());
        const QStringList twin = columnsOf(it.key());
        EXPECT_EQ(twin.mid(0, source.size()), source)
            << it.key().toStdString() << " of " << it.value().toStdString();
    }
}

} // namespace
