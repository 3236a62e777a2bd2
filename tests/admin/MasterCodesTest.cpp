// Every master table of the office, every place that holds its codes: a code
// some row uses is not renumbered (the refusal names the rows), a code no row
// uses is, and a name another row goes by is refused naming that row.
#include "admin/MasterCodes.h"
#include "TestDatabase.h"
#include "common/globals.h"

#include <QSqlDatabase>
#include <QSqlField>
#include <QSqlRecord>

namespace {

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

class MasterCodesTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The rows below stand alone: a draft's receipt needs no draft here.
        database->exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    }
    QSqlRecord columnsOf(const QString &table) const
    {
        return QSqlDatabase::database(gCnn.sqlConnectionName(), false).record(table);
    }

    // A code of the column's kind: a number for a number column, else a text of digits.
    QVariant codeFor(const QString &table, const QString &column, int which) const
    {
        const QString type =
            database
                ->scalar(QStringLiteral("SELECT type FROM pragma_table_info(?) WHERE name = ?"),
                         {table, column})
                .toString()
                .toUpper();
        if (type.contains(QLatin1String("INT")) || type.contains(QLatin1String("NUM")) ||
            type.contains(QLatin1String("DEC")))
            return 70 + which;
        // Digits, so that a number column of the places can hold it too (a report office's "01" as 1).
        return QString::number(7 + which);
    }

    // A row of the table holding value in column, every other column that
    // must hold something given a value of its kind; answers its rowid.
    qint64 rowHolding(const QString &table, const QString &column, const QVariant &value)
    {
        QStringList columns{column};
        QVariantList values{value};
        for (db::Recordset rs = gCnn.query(
                 QStringLiteral("SELECT name, type, \"notnull\" AS nn FROM pragma_table_info(?)"), {table});
             !rs.eof(); rs.moveNext()) {
            const QString name = rs.text(QStringLiteral("name"));
            if (rs.field(QStringLiteral("nn")).toInt() == 0 || name.compare(column, Qt::CaseInsensitive) == 0)
                continue;
            const QString type = rs.text(QStringLiteral("type")).toUpper();
            columns << name;
            // Each row its own value, so that no key of the table is met twice.
            ++m_filled;
            values << (type.contains(QLatin1String("DATE"))   ? QVariant(QStringLiteral("2024-04-01"))
                       : type.contains(QLatin1String("CHAR")) ? QVariant(QStringLiteral("X%1").arg(m_filled))
                                                              : QVariant(1000 + m_filled));
        }
        database->exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(table, columns.join(QLatin1Char(',')),
                                QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(','))),
                       values);
        return database->scalar(QStringLiteral("SELECT MAX(rowid) FROM %1").arg(table)).toLongLong();
    }
    int m_filled = 0;
};

TEST_F(MasterCodesTest, ACodeInUseAnywhereIsKeptAFreeCodeIsRenumberedAndANameIsGivenOnce)
{
    int masters = 0;
    for (const QString &master : MasterCodes::masterTables()) {
        if (!gCnn.tableExists(master))
            continue;
        ++masters;
        const QString code = MasterCodes::codeColumn(master);
        const QString name = MasterCodes::nameColumn(master);
        const QVariant used = codeFor(master, code, 0), other = codeFor(master, code, 1),
                       free = codeFor(master, code, 2);
        const qint64 usedRow = rowHolding(master, code, used);
        database->exec(QStringLiteral("UPDATE %1 SET %2 = 'NEW  ROAD' WHERE rowid = ?").arg(master, name),
                       {usedRow});
        rowHolding(master, code, other);

        // Nobody uses it yet: renumbered freely (and back).
        EXPECT_EQ(MasterCodes::changeRefusal(gCnn, master, used, free), QString()) << master.toStdString();

        const QList<MasterCodes::Place> places = MasterCodes::placesOf(gCnn, master);
        for (const MasterCodes::Place &place : places) {
            // A slab's criteria hold lists of codes.
            const QVariant held = place.table == QLatin1String("TAX_SLAB")
                                      ? QVariant(QStringLiteral(",%1,").arg(used.toString()))
                                      : used;
            const qint64 row = rowHolding(place.table, place.column, held);
            const QString refusal = MasterCodes::changeRefusal(gCnn, master, used, free);
            EXPECT_TRUE(
                refusal.startsWith(
                    QStringLiteral("%1 code %2 (NEW  ROAD) is used by 1 ").arg(master, used.toString())) &&
                refusal.endsWith(QStringLiteral("a code in use is not renumbered (to %1). Nothing was "
                                                "saved.")
                                     .arg(free.toString())))
                << place.table.toStdString() << "." << place.column.toStdString() << ": "
                << refusal.toStdString();
            database->exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(place.table), {row});
        }
        // The other code stays free all along.
        EXPECT_EQ(MasterCodes::changeRefusal(gCnn, master, other, free), QString()) << master.toStdString();
        EXPECT_EQ(MasterCodes::nameRefusal(gCnn, master, other, QStringLiteral(" new road ")),
                  QStringLiteral("%1 NEW  ROAD (code %2) exists already: \" new road \" is the same name. "
                                 "Nothing was saved.")
                      .arg(master, used.toString()));
        EXPECT_EQ(MasterCodes::nameRefusal(gCnn, master, used, QStringLiteral("new road")), QString());
    }
    EXPECT_GT(masters, 30);
}

// The places the earlier list left out are places, and a column of a
// master's names that holds something else is listed as such.
TEST_F(MasterCodesTest, EveryColumnOfAMastersNamesIsAPlaceOrListedAsNone)
{
    const auto has = [this](const QString &master, const QString &table, const QString &column) {
        for (const MasterCodes::Place &p : MasterCodes::placesOf(gCnn, master))
            if (p.table.compare(table, Qt::CaseInsensitive) == 0 &&
                p.column.compare(column, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    EXPECT_TRUE(has("FUEL", "RC_BE_TO_BO", "Fuel"));
    EXPECT_TRUE(has("FUEL", "TAX_PARA_MAST", "FUEL"));
    EXPECT_TRUE(has("FUEL", "TAX_SLAB", "FUEL"));
    EXPECT_TRUE(has("BD_TYPE", "BD_TYPE_MAP", "BD_CODE"));
    EXPECT_TRUE(has("BD_TYPE", "TAX_SLAB", "BODY"));
    EXPECT_FALSE(has("BD_TYPE", "FITNESS_INFO", "BODY")); // the inspection's tick of the body
    EXPECT_TRUE(has("MAKER", "MODELS", "CODE"));

    const QSqlDatabase db = QSqlDatabase::database(gCnn.sqlConnectionName(), false);
    for (const QString &master : MasterCodes::masterTables()) {
        ASSERT_TRUE(gCnn.tableExists(master)) << master.toStdString();
        const QSqlRecord own = db.record(master);
        EXPECT_GE(own.indexOf(MasterCodes::codeColumn(master)), 0) << master.toStdString();
        EXPECT_GE(own.indexOf(MasterCodes::nameColumn(master)), 0) << master.toStdString();
        const QStringList names = MasterCodes::columnNamesOf(master);
        const QStringList notCodes = MasterCodes::notCodesOf(master);
        for (const QString &table : db.tables()) {
            if (table.compare(master, Qt::CaseInsensitive) == 0)
                continue;
            const QSqlRecord record = db.record(table);
            for (int i = 0; i < record.count(); ++i) {
                const QString column = record.fieldName(i);
                if (!names.contains(column, Qt::CaseInsensitive))
                    continue;
                const bool listed = notCodes.contains(table + QLatin1Char('.') + column, Qt::CaseInsensitive);
                EXPECT_NE(has(master, table, column), listed)
                    << master.toStdString() << ": " << table.toStdString() << "." << column.toStdString()
                    << " is neither a place of its codes nor listed as holding something else";
            }
        }
        // What is listed as not a code stands in the office.
        for (const QString &place : notCodes)
            EXPECT_GE(
                db.record(place.section(QLatin1Char('.'), 0, 0)).indexOf(place.section(QLatin1Char('.'), 1)),
                0)
                << place.toStdString();
    }
}

// An entry waiting for approval keeps a code in its text: a backlog entry's
// fuel and insurance type, a transfer's new ownership, the state a
// no-objection certificate is for.
TEST_F(MasterCodesTest, ACodeHeldOnlyByAWaitingEntryIsInUse)
{
    database->exec("INSERT INTO FUEL (CODE, DESCP) VALUES (4, 'ELECTRIC'), (5, 'HYDROGEN')");
    database->exec("INSERT INTO OWCODE (CODE, ODESC) VALUES (6, 'TRUST')");
    database->exec("INSERT INTO INSTYP (CODE, TDESC) VALUES (3, 'PACKAGE')");
    database->exec("INSERT INTO STATE_CD (CODE, STATE) VALUES ('MH', 'MAHARASHTRA')");
    QStringList backlog(136);
    backlog[22] = QStringLiteral("4");
    backlog[132] = QStringLiteral("3");
    QStringList noc(8);
    noc[7] = QStringLiteral("MH");
    database->exec("INSERT INTO TEMP_APROVE (STATE_CD, RTO_CD, RECP_NO, PUR_CD, DESP, DEAL_CD) VALUES "
                   "('KA', 1, 'R8', 1, ?, 'ADMIN')",
                   {noc.join(QStringLiteral("#@#"))});
    QStringList transfer(19);
    transfer[18] = QStringLiteral("6");
    database->exec("INSERT INTO TEMP_APROVE (STATE_CD, RTO_CD, RECP_NO, PUR_CD, DESP, DEAL_CD) VALUES "
                   "('KA', 1, 'KA01AB0001', 999, ?, 'ADMIN'), ('KA', 1, 'R7', 39, ?, 'ADMIN')",
                   {backlog.join(QStringLiteral("#@#")), transfer.join(QStringLiteral("#@#"))});
    EXPECT_EQ(MasterCodes::changeRefusal(gCnn, "FUEL", 4, 9),
              "FUEL code 4 (ELECTRIC) is used by 1 entry awaiting approval: a code in use is not renumbered "
              "(to 9). Nothing was saved.");
    EXPECT_EQ(MasterCodes::changeRefusal(gCnn, "FUEL", 5, 9), QString());
    EXPECT_EQ(MasterCodes::changeRefusal(gCnn, "INSTYP", 3, 9),
              "INSTYP code 3 (PACKAGE) is used by 1 entry awaiting approval: a code in use is not renumbered "
              "(to 9). Nothing was saved.");
    EXPECT_EQ(MasterCodes::changeRefusal(gCnn, "STATE_CD", "MH", "MX"),
              "STATE_CD code MH (MAHARASHTRA) is used by 1 entry awaiting approval: a code in use is not "
              "renumbered (to MX). Nothing was saved.");
    EXPECT_EQ(MasterCodes::changeRefusal(gCnn, "OWCODE", 6, QVariant()),
              "OWCODE code 6 (TRUST) is used by 1 entry awaiting approval: a code in use is not deleted. "
              "Nothing was saved.");
}

} // namespace
