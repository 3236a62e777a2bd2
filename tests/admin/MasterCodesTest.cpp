// Every master table of the office, every place the program reads its codes
// (the rows of the office, lists of codes, the entries waiting for approval
// of every purpose, field by field, and the program's own rules): a code in
// use is not renumbered (the refusal names the rows or the rule), a code no
// row uses is, and a name another row goes by is refused naming that row.
// Every writer that stores a code stores one its master holds, and a
// renumbering and an entry naming the code at two workstations exclude each
// other.
#include "admin/MasterCodes.h"
#include "../register/PostRegFixture.h"
#include "admin/TaxSlabAdmin.h"
#include "admin/clsMaster.h"
#include "common/CodeRules.h"
#include "common/MasterTables.h"
#include "common/globals.h"
#include "fitness/clsFitness.h"
#include "register/postreg/ServiceTexts.h"
#include "register/queue/ApprovalQueue.h"
#include "register/queue/BacklogText.h"
#include "register/queue/EntryColumns.h"
#include "register/queue/PendingText.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxLedgerRecords.h"
#include "taxengine/WaitingCollection.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <QSqlDatabase>
#include <QSqlField>
#include <QSqlRecord>

#include <functional>

namespace {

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

    // A code of the column's kind that none of the program's rules names: a
    // number for a number column, else a text of digits.
    QVariant codeFor(const QString &table, const QString &column, int which) const
    {
        const QString type =
            database
                ->scalar(QStringLiteral("SELECT type FROM pragma_table_info(?) WHERE name = ?"),
                         {table, column})
                .toString()
                .toUpper();
        const bool number = type.contains(QLatin1String("INT")) || type.contains(QLatin1String("NUM")) ||
                            type.contains(QLatin1String("DEC"));
        // Digits, so that a number column of the places can hold it too (a report office's "01" as 1).
        for (int candidate = number ? 170 : 7;; ++candidate) {
            const QString code = QString::number(candidate + 3 * which);
            if (CodeRules::namingRules(table, code).isEmpty())
                return number ? QVariant(candidate + 3 * which) : QVariant(code);
        }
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
            // A slab's criteria hold lists of codes; a right's purposes a
            // list not framed by commas ("19,39").
            QVariantList held{place.table == QLatin1String("TAX_SLAB")
                                  ? QVariant(QStringLiteral(",%1,").arg(used.toString()))
                                  : used};
            if (place.table == QLatin1String("USR_PERMISSIONS"))
                held << QStringLiteral("%1,99").arg(used.toString());
            for (const QVariant &value : held) {
                const qint64 row = rowHolding(place.table, place.column, value);
                const QString refusal = MasterCodes::changeRefusal(gCnn, master, used, free);
                EXPECT_TRUE(
                    refusal.startsWith(QStringLiteral("%1 code %2 (NEW  ROAD) is used by 1 ")
                                           .arg(master, used.toString())) &&
                    refusal.endsWith(QStringLiteral("a code in use is not renumbered (to %1). Nothing was "
                                                    "saved.")
                                         .arg(free.toString())))
                    << place.table.toStdString() << "." << place.column.toStdString() << " holding "
                    << value.toString().toStdString() << ": " << refusal.toStdString();
                database->exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(place.table), {row});
            }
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
    EXPECT_FALSE(has("BD_TYPE", "TAX_SLAB", "BODY"));     // bought as complete body (B) or chassis (C)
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

// Where a waiting entry of a purpose keeps a code of a master: its text as
// the purpose's own builder makes it, holding the code at that place and a
// placeholder everywhere else.
struct EntrySlot
{
    int purpose;
    QString place; // TABLE.COLUMN the approval stores it in
    const MasterTables::Master *master;
    std::function<QString(const QString &code)> text;
};

QList<EntrySlot> entrySlots()
{
    const QString x = QStringLiteral("X");
    QList<EntrySlot> found;
    const auto add = [&found](int purpose, const char *table, const char *column,
                              std::function<QString(const QString &)> text) {
        if (const MasterTables::Master *m =
                MasterTables::namedBy(QLatin1String(table), QLatin1String(column)))
            found.append({purpose, QStringLiteral("%1.%2").arg(QLatin1String(table), QLatin1String(column)),
                          m, std::move(text)});
    };
    for (const int purpose : ServiceTexts::fixedFieldPurposes()) {
        int size = 0;
        for (const ServiceTexts::Field &f : ServiceTexts::fieldsOf(purpose))
            size = std::max(size, f.field + 1);
        for (const ServiceTexts::Field &f : ServiceTexts::fieldsOf(purpose))
            add(purpose, f.table, f.column, [size, f, x](const QString &code) {
                QStringList values(size, x);
                values[f.field] = code;
                return *PendingText::join(values);
            });
    }
    // A permit's variation, its values joined by ";" as the permit
    // transactions keep them: each column a value may go to.
    const QString permitSeparator(PendingText::kPermitSeparator);
    for (const EntryColumns::Value &v :
         EntryColumns::valuesOf(907, QStringList(6, x).join(permitSeparator))) {
        const QByteArray column = v.column.toLatin1();
        const int field = EntryColumns::variationField(column.constData());
        add(907, qPrintable(v.table), column.constData(), [field, x, permitSeparator](const QString &code) {
            QStringList values(6, x);
            values[field] = code;
            return values.join(permitSeparator);
        });
    }
    // A backlog entry: its owner values, its blocks and its items.
    using Record = BacklogText::Record;
    const auto record = [x] {
        Record r;
        r.strOwnerDtl = QStringList(65, x);
        r.strRegnDt = QStringLiteral("15-Jun-2014");
        for (const BacklogText::Block &block : BacklogText::blocks())
            r.*block.member = QStringList(block.size, x);
        r.colHP = {QStringList(7, x).join("><")};
        r.colTrlr = {QStringList(12, x).join("><")};
        return r;
    };
    for (const BacklogText::Column &c : BacklogText::ownerColumns())
        add(999, c.table, c.column, [record, c](const QString &code) {
            Record r = record();
            r.strOwnerDtl[c.element] = code;
            return *BacklogText::build(r);
        });
    for (const BacklogText::Block &block : BacklogText::blocks())
        for (const BacklogText::Column &c : block.columns)
            add(999, c.table, c.column, [record, c, member = block.member](const QString &code) {
                Record r = record();
                (r.*member)[c.element] = code;
                return *BacklogText::build(r);
            });
    for (const BacklogText::Column &c : BacklogText::trailerColumns())
        add(999, c.table, c.column, [record, c, x](const QString &code) {
            Record r = record();
            QStringList parts(12, x);
            parts[c.element] = code;
            r.colTrlr = {parts.join("><")};
            return *BacklogText::build(r);
        });
    return found;
}

// Every purpose whose entries wait, every place of its text that holds a
// code of a master: the code is in use while the entry waits (the fuel of a
// waiting alteration, the ownership of a transfer, the state of a NOC, a
// backlog entry's insurer), and free once it is gone.
TEST_F(MasterCodesTest, AWaitingEntryOfEveryPurposeKeepsEveryCodeItNames)
{
    QSet<int> purposesWithCodes;
    QSet<QString> fuelPlaces;
    for (const EntrySlot &slot : entrySlots()) {
        const QString master = QLatin1String(slot.master->table);
        const QString codeColumn = QLatin1String(slot.master->code);
        const QVariant code = codeFor(master, codeColumn, 0), free = codeFor(master, codeColumn, 2);
        SCOPED_TRACE(
            QStringLiteral("purpose %1, %2 (%3)").arg(slot.purpose).arg(slot.place, master).toStdString());
        ApprovalQueue::keepEntry(QStringLiteral("E1"), slot.purpose, slot.text(code.toString()),
                                 QStringLiteral("CLERK"), QDate(2024, 6, 15));
        const QString refusal = MasterCodes::changeRefusal(gCnn, master, code, free);
        EXPECT_TRUE(
            refusal.contains(QLatin1String(" is used by 1 entry awaiting approval: a code in use is not "
                                           "renumbered")))
            << refusal.toStdString();
        EXPECT_TRUE(MasterCodes::changeRefusal(gCnn, master, code, QVariant())
                        .contains(QLatin1String("a code in use is not deleted")));
        database->exec("DELETE FROM TEMP_APROVE");
        EXPECT_EQ(MasterCodes::changeRefusal(gCnn, master, code, free), QString());
        purposesWithCodes << slot.purpose;
        if (master == QLatin1String("FUEL"))
            fuelPlaces << QStringLiteral("%1 %2").arg(slot.purpose).arg(slot.place);
    }
    // The purposes whose entries name codes: the no-objection certificate,
    // the transfers, the conversion, the alteration, a permit's variation, a
    // backlog registration; the fuel of an alteration and of a backlog entry.
    EXPECT_EQ(purposesWithCodes, (QSet<int>{1, 39, 49, 55, 74, 907, 999}));
    EXPECT_EQ(fuelPlaces, (QSet<QString>{"55 OWNER.FUEL", "999 OWNER.FUEL"}));
    // Every purpose that keeps an entry is read: no other purpose's entries wait.
    for (const int purpose : EntryColumns::purposes())
        EXPECT_TRUE((purposesWithCodes.contains(purpose) ||
                     QList<int>{20, 29, 50, 51, 54, 72, 902, 905}.contains(purpose)))
            << purpose;
}

// The criteria a tax was charged by, kept with its paid lines, and a
// collection waiting in a cashier's buffer for its instrument (the class and
// criteria its vehicle was assessed with, its lines' criteria) name codes of
// the office's masters, letters or digits: such a code is in use while a
// paid line or a waiting collection names it, and free once none does.
TEST_F(MasterCodesTest, PaidAndWaitingCollectionsKeepTheCodesTheirCriteriaName)
{
    struct Case
    {
        const char *master;
        QVariant code;
        QVariant free;
        const char *criteria; // as the paid lines keep them
        std::function<void(tax::VehicleTaxData &)> vehicle;
    };
    const Case cases[] = {
        {"SERVICE_TYPE", "E", "X", ",P=101,S=E", [](tax::VehicleTaxData &v) { v.serviceType = "E"; }},
        {"OWCATG", "SC", "XX", ",G=SC", [](tax::VehicleTaxData &v) { v.owCatg = "SC"; }},
        {"OWCODE", 12, 13, ",W=12", [](tax::VehicleTaxData &v) { v.owner = "12"; }},
        {"FUEL", 14, 15, ",F=14", [](tax::VehicleTaxData &v) { v.fuel = "14"; }},
        {"DOMAIN", 6, 7, ",P=102,D=6", [](tax::VehicleTaxData &v) { v.domain = "6"; }},
        {"PMT_MAST", 121, 122, ",P=121", [](tax::VehicleTaxData &v) { v.permitType = "121"; }},
        {"VHCLASS_CD", 171, 172, "", [](tax::VehicleTaxData &v) { v.vchCode = 171; }},
    };
    TestDatabase::holdCodes(QStringLiteral("VHCLASS_CD"), {60});
    TestDatabase::holdCodes(QStringLiteral("PMT_MAST"), {101, 102});
    TestDatabase::actAs(QStringLiteral("CASHIER"), QStringLiteral("mnuTaxCalc"));
    ClsTaxSlab buffer;
    for (const Case &c : cases) {
        const QString master = QLatin1String(c.master);
        SCOPED_TRACE(c.master);
        TestDatabase::holdCodes(master, {c.code});
        const auto refusal = [&] { return MasterCodes::changeRefusal(gCnn, master, c.code, c.free); };
        const auto usedBy = [&](const char *what) {
            const QString answer = refusal();
            EXPECT_TRUE(answer.contains(
                QStringLiteral(" is used by 1 %1: a code in use is not renumbered").arg(QLatin1String(what))))
                << answer.toStdString();
        };
        if (*c.criteria) {
            for (const char *paid : {"RD_TAXPAID", "ARD_TAXPAID"}) {
                database->exec(
                    QStringLiteral("INSERT INTO %1 (RECP_NO, PUR_CD, OTHER_CRITERIA) VALUES ('R1', "
                                   "58, ?)")
                        .arg(QLatin1String(paid)),
                    {QLatin1String(c.criteria)});
                usedBy(qstrcmp(paid, "RD_TAXPAID") == 0 ? "road tax payment" : "payment of another tax");
                database->exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(paid)));
            }
        }
        // Waiting, by its lines' criteria or by its assessment's vehicle.
        for (const bool byLines : {true, false}) {
            if (byLines && !*c.criteria)
                continue;
            tax::CollectionLine line;
            line.regNo = QStringLiteral("KA01TX0001");
            line.purCd = 58;
            line.taxMode = QStringLiteral("Q");
            line.fromDate = QStringLiteral("01-Apr-2024");
            line.uptoDate = QStringLiteral("30-Jun-2024");
            line.tax = 1000;
            line.otherCriteria = byLines ? QLatin1String(c.criteria) : QString();
            tax::VehicleTaxData vehicle;
            vehicle.vchCode = 60;
            if (!byLines)
                c.vehicle(vehicle);
            QJsonObject assessment;
            tax::waiting::writeVehicle(assessment, vehicle);
            QString why;
            ASSERT_EQ(buffer.UpdateTmpRoadTax(
                          1, tax::formatBufferedEntry({line}), {}, {}, {}, "CASHIER", line.regNo,
                          QString::fromUtf8(QJsonDocument(assessment).toJson()), {}, &why),
                      1)
                << why.toStdString();
            usedBy("collection waiting for its instrument");
            ASSERT_EQ(buffer.DeleteTmpRoadTax(1, "CASHIER", line.regNo), 1);
        }
        EXPECT_EQ(refusal(), QString()) << "free once nothing names it";
    }
}

// The codes the program's own rules name keep their meaning: such a code is
// neither renumbered nor deleted, naming the rule, and no code is renumbered
// into a rule the program keeps for another.
TEST_F(MasterCodesTest, ACodeTheProgramsRulesNameIsNeitherRenumberedNorDeleted)
{
    database->exec("INSERT INTO OWCODE (CODE, ODESC) VALUES (5, 'CENTRAL GOVERNMENT'), (10, 'TRUST')");
    database->exec("INSERT INTO FUEL (CODE, DESCP) VALUES (9, 'BATTERY'), (5, 'ELECTRIC')");
    EXPECT_EQ(
        MasterCodes::changeRefusal(gCnn, "OWCODE", 5, 6),
        "OWCODE code 5 (CENTRAL GOVERNMENT) is named by the program's own rules, and 6 is not: a vehicle "
        "of this ownership is a government vehicle: both fee counters charge it no late fine. A code a "
        "rule names is not renumbered (to 6). Nothing was saved.");
    EXPECT_EQ(MasterCodes::changeRefusal(gCnn, "OWCODE", 5, QVariant()),
              "OWCODE code 5 (CENTRAL GOVERNMENT) is named by the program's own rules: a vehicle of this "
              "ownership is a government vehicle: both fee counters charge it no late fine. A code a rule "
              "names is not deleted. Nothing was saved.");
    EXPECT_TRUE(MasterCodes::changeRefusal(gCnn, "FUEL", 9, 15)
                    .startsWith("FUEL code 9 (BATTERY) is named by the program's own rules, and 15 is not: a "
                                "vehicle of this fuel runs on a battery"));
    // Renumbered into a code a rule names (one the master holds is refused as given to two rows).
    EXPECT_EQ(MasterCodes::changeRefusal(gCnn, "FUEL", 5, 9), QString());
    database->exec("DELETE FROM FUEL WHERE CODE = 9");
    EXPECT_TRUE(MasterCodes::changeRefusal(gCnn, "FUEL", 5, 9)
                    .startsWith("Code 9 of FUEL is named by the program's own rules, and FUEL code 5 "
                                "(ELECTRIC) is not: a vehicle of this fuel runs on a battery"));
    EXPECT_EQ(MasterCodes::changeRefusal(gCnn, "OWCODE", 10, 11), QString());

    // Every rule, each master it names codes of: a code it names is kept
    // (by a renumbering out of it, and into it from outside).
    for (const CodeRules::Rule *rule : CodeRules::all()) {
        const QString master = QLatin1String(rule->master);
        SCOPED_TRACE(master.toStdString() + ": " + rule->what);
        const QString named = rule->listsCodes() ? rule->codes.first() : QString::number(rule->low);
        QString outside;
        for (int candidate = 170;; ++candidate)
            if (!rule->names(QString::number(candidate))) {
                outside = QString::number(candidate);
                break;
            }
        // (Where several rules name the code, the refusal names the first.)
        const QString out = MasterCodes::changeRefusal(gCnn, master, named, outside);
        EXPECT_TRUE(
            out.contains(QLatin1String(" is named by the program's own rules, and %1 is not: ").arg(outside)))
            << out.toStdString();
        const QString codeColumn = QLatin1String(MasterTables::of(master)->code);
        if (database
                ->scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(master, codeColumn),
                         {named})
                .toInt() == 0) {
            const QString in = MasterCodes::changeRefusal(gCnn, master, outside, named);
            EXPECT_TRUE(in.startsWith(
                QStringLiteral("Code %1 of %2 is named by the program's own rules").arg(named, master)))
                << in.toStdString();
        }
        if (!rule->listsCodes())
            continue;
        EXPECT_TRUE(MasterCodes::changeRefusal(gCnn, master, named, QVariant())
                        .contains(QLatin1String("A code a rule names is not deleted")));
    }
}

// A master's code of digits stored in a number column as its number (a
// reporting office "01" as 1) is the code the master holds.
TEST_F(MasterCodesTest, ACodeOfDigitsKeptAsANumberIsHeldByItsMaster)
{
    database->exec("INSERT INTO ARTO (CODE, ARTO) VALUES ('01', 'RTO BENGALURU')");
    EXPECT_EQ(MasterTables::missingRefusal(gCnn, "OWNER", "ARTO", 1), QString());
    EXPECT_EQ(MasterTables::missingRefusal(gCnn, "OWNER", "ARTO", "01"), QString());
    EXPECT_TRUE(MasterTables::missingRefusal(gCnn, "OWNER", "ARTO", 2)
                    .startsWith("ARTO holds no code 2 (the ARTO "
                                "of OWNER)"));
    EXPECT_EQ(MasterTables::missingRefusal(gCnn, "OWNER", "ARTO", 0), QString()); // no office
}

} // namespace

// ---- The writers that store codes, and the renumbering beside them ---------

namespace {

// The post-registration fixture's car, its ownership types and fuels in the
// office's masters, and the master grid's right for the administrator.
class StoredCodesTest : public PostRegTest
{
protected:
    void SetUp() override
    {
        PostRegTest::SetUp();
        database->exec("INSERT INTO FUEL (CODE, DESCP) VALUES (5, 'ELECTRIC'), (6, 'HYDROGEN')");
        database->exec("INSERT INTO BD_TYPE (CODE, BDESC) VALUES ('SAL', 'SALOON')");
        database->exec("INSERT INTO MASTTAB_NAMES (TABNAME, TABLE_DESC, NUMOFROWS) VALUES ('OWCODE', "
                       "'Ownership types', 2), ('FUEL', 'Fuels', 2)");
        TestDatabase::grant(QStringLiteral("ADMIN"), QStringLiteral("mnuMastTab"));
        // The officer decides alterations too.
        database->exec("UPDATE USR_PERMISSIONS SET PUR_CD = PUR_CD || ',55' WHERE USER_ID = 'OFFICER' AND "
                       "INTERNAL_NAME = 'mnuGrntAprov'");
    }
    // The alteration of the car's fuel, as the registration screen hands it.
    static QStringList alteredFuel(const QString &fuel)
    {
        QStringList values(22, QString());
        values[0] = "CH1234";
        values[1] = "EN1234";
        values[15] = "7";
        values[16] = "SAL";
        values[17] = fuel;
        values[18] = "LMV";
        values[19] = values[20] = values[21] = "N";
        return values;
    }
    QString alter(const QString &fuel, bool decision = false)
    {
        return clsFitness().UpdateAlteration("A1", kVehicle, alteredFuel(fuel), QStringList(4),
                                             QStringList(4), QStringList(10), gstrUserId, kToday, decision,
                                             decision ? "Y" : "", {}, !decision);
    }
    QString renumber(const char *table, const QVariant &from, const QVariant &to, const QString &name)
    {
        gstrUserId = QStringLiteral("ADMIN");
        const QString answer = clsMaster().update2(
            QLatin1String(table), "CODE", QLatin1String(table) == QLatin1String("FUEL") ? "DESCP" : "ODESC",
            to, false, name, from, name, false);
        gstrUserId = QStringLiteral("OFFICER");
        return answer;
    }
    static QString refused(const char *master, const QString &code, const char *column, const char *table)
    {
        return QStringLiteral(
                   "%1 holds no code %2 (the %3 of %4): it was renumbered or deleted after the list it "
                   "was chosen from was filled. Reload the list (open the screen again) and choose "
                   "again. Nothing was saved.")
            .arg(QLatin1String(master), code, QLatin1String(column), QLatin1String(table));
    }
};

// The fuel of a waiting alteration is in use: the administrator's
// renumbering is refused, and the officer approves the entry as the clerk
// stored it. An entry naming a fuel renumbered since its list was filled is
// refused, telling the clerk to reload the list, and stores nothing.
TEST_F(StoredCodesTest, AWaitingAlterationKeepsItsFuelAndAStaleFuelIsRefused)
{
    addFee("A1", 55);
    gstrUserId = QStringLiteral("CLERK");
    ASSERT_EQ(alter("5").toStdString(), "success");
    // Another, its leading values left empty (its text then holds fewer fields).
    addFee("A3", 55);
    QStringList unchangedChassis = alteredFuel("5");
    unchangedChassis[0] = unchangedChassis[1] = QString();
    ASSERT_EQ(clsFitness()
                  .UpdateAlteration("A3", kVehicle, unchangedChassis, QStringList(4), QStringList(4),
                                    QStringList(10), "CLERK", kToday, false, {}, {}, true)
                  .toStdString(),
              "success");
    EXPECT_TRUE(renumber("FUEL", 5, 15, "ELECTRIC")
                    .startsWith("FUEL code 5 (ELECTRIC) is used by 2 entries awaiting approval"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM FUEL WHERE CODE = 5").toInt(), 1);
    gstrUserId = QStringLiteral("OFFICER");
    ApprovalQueue::noteShownCase("A1", 55);
    ASSERT_EQ(alter("5", true).toStdString(), "VerifySuccess");
    EXPECT_EQ(value("SELECT FUEL FROM OWNER WHERE REGN_NO = ?", {kVehicle}).toInt(), 5);

    // Once the register holds it, the code stays in use; a free one is renumbered.
    EXPECT_TRUE(renumber("FUEL", 5, 15, "ELECTRIC")
                    .startsWith("FUEL code 5 (ELECTRIC) is used by 1 vehicle and 1 entry awaiting approval"))
        << renumber("FUEL", 5, 15, "ELECTRIC").toStdString();
    EXPECT_EQ(renumber("FUEL", 6, 16, "HYDROGEN").toStdString(), "updated");
    addFee("A2", 55);
    gstrUserId = QStringLiteral("CLERK");
    const QString before = TestDatabase::everyRow();
    EXPECT_EQ(clsFitness()
                  .UpdateAlteration("A2", kVehicle, alteredFuel("6"), QStringList(4), QStringList(4),
                                    QStringList(10), "CLERK", kToday, false, {}, {}, true)
                  .toStdString(),
              refused("FUEL", "6", "FUEL", "OWNER").toStdString());
    EXPECT_TRUE(TestDatabase::everyRow() == before);
}

// Every entry writer and every approval that stores a code (the entries,
// the insurance, the tax slab editor's new and changed slabs): a code its
// master never held is refused inside the writer's transaction, naming it,
// and nothing is stored.
TEST_F(StoredCodesTest, EveryWriterOfACodeRefusesOneItsMasterDoesNotHold)
{
    addFee("R1", 39);
    addFee("A1", 55);
    addFee("R2", 39);
    TestDatabase::grant(QStringLiteral("CLERK"), QStringLiteral("mnuInsuranceUpdt"));
    TestDatabase::grant(QStringLiteral("CLERK"), QStringLiteral("mnuTaxSlab"));
    TestDatabase::holdCodes(QStringLiteral("ICCODE"), {"NI"});
    // A yearly slab of the car's class, of fuel 5 and ownership 1, stored
    // before; a list-valued column names each of its codes.
    const auto slab = [](const QString &fuel, const QString &ownership) {
        TaxSlabRecord s;
        s.strVchType = QStringLiteral("T");
        s.strTax_Mode = QStringLiteral("Y");
        s.strPvtComm = QStringLiteral("C");
        s.strTax_on_Vch = QStringLiteral(",7,");
        s.strFuel = fuel;
        s.strOwnership = ownership;
        s.dblFLAT_RATE = 1200;
        s.strDateFrom = QStringLiteral("01-Apr-2010");
        s.strDateTo = QStringLiteral("31-Mar-2040");
        return s;
    };
    ClsTaxSlab taxSlab;
    // A new slab (no stored one) or a change of the stored slab, as the editor saves it.
    const auto saveSlab = [&taxSlab](TaxSlabRecord s, QStringList *loadedImage) {
        QString refusal;
        const TaxSlabAdmin::Outcome outcome =
            loadedImage ? TaxSlabAdmin::updateSlab(taxSlab, s, *loadedImage, &refusal)
                        : TaxSlabAdmin::insertSlab(taxSlab, s, &refusal);
        return outcome == TaxSlabAdmin::Outcome::Refused ? refusal
                                                         : QStringLiteral("outcome %1").arg(int(outcome));
    };
    gstrUserId = QStringLiteral("CLERK");
    TaxSlabRecord stored = slab(",5,", ",1,");
    QString storedRefusal;
    ASSERT_EQ(TaxSlabAdmin::insertSlab(taxSlab, stored, &storedRefusal), TaxSlabAdmin::Outcome::Done)
        << storedRefusal.toStdString();
    QStringList loaded = TaxSlabAdmin::slabImage(stored.strVchType, stored.intSlab_Code);
    struct Writer
    {
        const char *what;
        std::function<QString()> write;
        QString refusal;
    };
    const QList<Writer> writers = {
        {"a transfer's entry",
         [&] {
             return reg.UpdateTransfer("R1", kVehicle, 39, transferTo("5"), "CLERK", kToday, false, {}, {},
                                       true);
         },
         refused("OWCODE", "5", "OWNER_CD", "OWNER")},
        {"an alteration's entry", [&] { return alter("9"); }, refused("FUEL", "9", "FUEL", "OWNER")},
        {"a backlog entry",
         [&] {
             clsRegistration::OwnerDetails d = ownerDetails("KA01BL0001", "Owner Backlog");
             d.strOwnerDtl[22] = "9";
             return ApprovalQueue().updateTempAprove("KA01BL0001", 999, *BacklogText::build(d), "CLERK",
                                                     kToday);
         },
         refused("FUEL", "9", "FUEL", "OWNER")},
        {"an insurance under an insurer no master holds",
         [&] { return reg.updateInsurance(kVehicle, "ZZ", 2, "01-Jun-2024", "31-May-2025", "CN777"); },
         refused("ICCODE", "ZZ", "CO_CD", "VEHINS")},
        {"an insurance of a type no master holds",
         [&] { return reg.updateInsurance(kVehicle, "NI", 77, "01-Jun-2024", "31-May-2025", "CN777"); },
         refused("INSTYP", "77", "INS_TY", "VEHINS")},
        {"a new slab naming a fuel no master holds among others",
         [&] { return saveSlab(slab(",5,77,", ",1,"), nullptr); }, refused("FUEL", "77", "FUEL", "TAX_SLAB")},
        {"a new slab naming an ownership no master holds",
         [&] { return saveSlab(slab(",5,", ",88,"), nullptr); },
         refused("OWCODE", "88", "OWNERSHIP", "TAX_SLAB")},
        {"a stored slab changed to an ownership no master holds",
         [&] {
             TaxSlabRecord s = stored;
             s.strOwnership = QStringLiteral(",1,88,");
             return saveSlab(s, &loaded);
         },
         refused("OWCODE", "88", "OWNERSHIP", "TAX_SLAB")},
    };
    // The road-tax counter's particulars of a vehicle, new and changed: a
    // class, an ownership type or a fuel no master holds is refused (the
    // writer answers -1); the same particulars with held codes are stored.
    const auto particulars = [](qint64 vhClass, int ownerCode, int fuel) {
        TaxOwnerDetail d;
        d.strVehNo = QStringLiteral("MH12AB1234");
        d.strChasiNo = QStringLiteral("CHX1");
        d.strRegDate = QStringLiteral("01-Jan-2020");
        d.strOName = QStringLiteral("A B");
        d.longVhClass = vhClass;
        d.intOwnerCd = ownerCode;
        d.intFuel = fuel;
        d.strTaxMode = QStringLiteral("Q");
        return d;
    };
    const struct
    {
        const char *what;
        qint64 vhClass;
        int ownerCode;
        int fuel;
    } particularCodes[] = {
        {"a class no master holds", 999, 1, 5},
        {"an ownership type no master holds", 7, 77, 5},
        {"a fuel no master holds", 7, 1, 55},
    };
    for (const bool update : {false, true}) {
        TestDatabase::actAs(QStringLiteral("CLERK"), QStringLiteral("mnuTaxCalc"));
        ClsTaxSlab ownerWriter;
        if (update) {
            ASSERT_EQ(ownerWriter.InsertTaxOwnerDetail(particulars(7, 1, 5)), 1);
        }
        for (const auto &c : particularCodes) {
            SCOPED_TRACE(std::string(update ? "changed particulars: " : "new particulars: ") + c.what);
            const QString before = TestDatabase::everyRow();
            const TaxOwnerDetail d = particulars(c.vhClass, c.ownerCode, c.fuel);
            EXPECT_EQ(update ? ownerWriter.UpdateTaxOwnerDetail(d) : ownerWriter.InsertTaxOwnerDetail(d), -1);
            EXPECT_TRUE(TestDatabase::everyRow() == before);
        }
        if (!update)
            database->exec("DELETE FROM TAX_OWNER");
    }
    EXPECT_EQ(value("SELECT VH_CLASS || '/' || OWNER_CD || '/' || FUEL FROM TAX_OWNER").toString(), "7/1/5");
    for (const Writer &w : writers) {
        SCOPED_TRACE(w.what);
        gstrUserId = QStringLiteral("CLERK");
        const QString before = TestDatabase::everyRow();
        EXPECT_EQ(w.write().toStdString(), w.refusal.toStdString());
        EXPECT_TRUE(TestDatabase::everyRow() == before);
    }

    // An entry an earlier release stored with a code no master holds: its
    // approval refuses to put it into the register.
    gstrUserId = QStringLiteral("CLERK");
    ASSERT_EQ(reg.UpdateTransfer("R2", kVehicle, 39, transferTo("3"), "CLERK", kToday, false, {}, {}, true),
              "success");
    database->exec("UPDATE TEMP_APROVE SET DESP = ? WHERE RECP_NO = 'R2'",
                   {*PendingText::join(transferTo("5"))});
    gstrUserId = QStringLiteral("OFFICER");
    ApprovalQueue::noteShownCase("R2", 39);
    EXPECT_EQ(reg.UpdateTransfer("R2", kVehicle, 39, transferTo("5"), "OFFICER", kToday, true, "Y", {}, false)
                  .toStdString(),
              refused("OWCODE", "5", "OWNER_CD", "OWNER").toStdString());
    EXPECT_EQ(value("SELECT OWNER_CD FROM OWNER WHERE REGN_NO = ?", {kVehicle}).toInt(), 1);
}

// An administrator renumbers an ownership type while a clerk, at another
// workstation, saves a transfer naming it from a list filled before: round
// after round, one of the two is saved and the other refused, never both;
// the entry never keeps a code its master does not hold.
TEST_F(StoredCodesTest, ARenumberingAndAnEntryNamingTheCodeAtOnceExcludeEachOther)
{
    constexpr int kRounds = 12;
    for (int round = 0; round < kRounds; ++round) {
        addFee(QStringLiteral("T%1").arg(round), 39);
        database->exec("INSERT INTO OWCODE (CODE, ODESC) VALUES (?, ?)",
                       {10 + round, QStringLiteral("OWNERSHIP %1").arg(round)});
    }
    gCnn.close(); // the workers are the only users of the file
    QTemporaryDir folder;
    const QString go = folder.filePath(QStringLiteral("go"));
    QProcess renumbering, entry;
    const auto start = [&](QProcess &worker, const char *user, const char *role) {
        worker.start(testBinaryDir() + QStringLiteral("/qv_codes_worker"),
                     {database->path(), QLatin1String(user), go, QLatin1String(role), kVehicle,
                      QString::number(kRounds)});
    };
    start(renumbering, "ADMIN", "renumber");
    start(entry, "CLERK", "enter");
    const auto line = [](QProcess &worker) {
        while (!worker.canReadLine() && worker.state() != QProcess::NotRunning)
            worker.waitForReadyRead(1000);
        return QString::fromUtf8(worker.readLine()).trimmed();
    };
    QStringList outcomes;
    for (int round = 0; round < kRounds; ++round) {
        ASSERT_EQ(line(renumbering), "ready") << renumbering.readAllStandardError().toStdString();
        ASSERT_EQ(line(entry), "ready") << entry.readAllStandardError().toStdString();
        QFile signal(go + QString::number(round));
        ASSERT_TRUE(signal.open(QIODevice::WriteOnly));
        signal.close();
        const QString renumbered = line(renumbering), entered = line(entry);
        const QString code = QString::number(10 + round);
        if (renumbered == QLatin1String("updated")) {
            EXPECT_EQ(entered, refused("OWCODE", code, "OWNER_CD", "OWNER")) << round;
            outcomes << QStringLiteral("renumbered");
        } else {
            EXPECT_EQ(entered, "success") << round;
            EXPECT_TRUE(
                renumbered.startsWith(QStringLiteral("OWCODE code %1 (OWNERSHIP %2) is used by 1 entry "
                                                     "awaiting approval")
                                          .arg(code)
                                          .arg(round)))
                << renumbered.toStdString();
            outcomes << QStringLiteral("entered");
        }
    }
    EXPECT_TRUE(renumbering.waitForFinished(60000) && entry.waitForFinished(60000));
    gCnn.open(database->connectionString(), {}, {});
    // What was stored agrees: every waiting entry names a code the master holds.
    for (db::Recordset rs = gCnn.query("SELECT RECP_NO, DESP FROM TEMP_APROVE"); !rs.eof(); rs.moveNext()) {
        const QString ownership = PendingText::split(rs.text("DESP")).value(18);
        EXPECT_EQ(value("SELECT COUNT(*) FROM OWCODE WHERE CODE = ?", {ownership}).toInt(), 1)
            << rs.text("RECP_NO").toStdString();
    }
    EXPECT_EQ(value("SELECT COUNT(*) FROM TEMP_APROVE").toInt() + value("SELECT COUNT(*) FROM OWCODE WHERE "
                                                                        "CODE >= 50")
                                                                      .toInt(),
              kRounds)
        << outcomes.join(' ').toStdString();
}

// An administrator renumbers an ownership type while a cashier, at another
// workstation, keeps a vehicle's road tax waiting for its instrument, its
// tax assessed and charged under that ownership from a list filled before:
// round after round, one of the two is saved and the other refused, never
// both; the buffer never keeps a code its master does not hold.
TEST_F(StoredCodesTest, ARenumberingAndACollectionWaitingUnderTheCodeAtOnceExcludeEachOther)
{
    constexpr int kRounds = 12;
    for (int round = 0; round < kRounds; ++round)
        database->exec("INSERT INTO OWCODE (CODE, ODESC) VALUES (?, ?)",
                       {10 + round, QStringLiteral("OWNERSHIP %1").arg(round)});
    TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuTaxCalc"));
    gCnn.close(); // the workers are the only users of the file
    QTemporaryDir folder;
    const QString go = folder.filePath(QStringLiteral("go"));
    QProcess renumbering, waiting;
    const auto start = [&](QProcess &worker, const char *user, const char *role) {
        worker.start(testBinaryDir() + QStringLiteral("/qv_codes_worker"),
                     {database->path(), QLatin1String(user), go, QLatin1String(role), QStringLiteral("KA09W"),
                      QString::number(kRounds)});
    };
    start(renumbering, "ADMIN", "renumber");
    start(waiting, "CASHIER", "wait");
    const auto line = [](QProcess &worker) {
        while (!worker.canReadLine() && worker.state() != QProcess::NotRunning)
            worker.waitForReadyRead(1000);
        return QString::fromUtf8(worker.readLine()).trimmed();
    };
    QStringList outcomes;
    for (int round = 0; round < kRounds; ++round) {
        ASSERT_EQ(line(renumbering), "ready") << renumbering.readAllStandardError().toStdString();
        ASSERT_EQ(line(waiting), "ready") << waiting.readAllStandardError().toStdString();
        QFile signal(go + QString::number(round));
        ASSERT_TRUE(signal.open(QIODevice::WriteOnly));
        signal.close();
        const QString renumbered = line(renumbering), kept = line(waiting);
        const QString code = QString::number(10 + round);
        if (renumbered == QLatin1String("updated")) {
            EXPECT_EQ(kept, refused("OWCODE", code, "OWNERSHIP", "RD_TAX_TMP")) << round;
            outcomes << QStringLiteral("renumbered");
        } else {
            EXPECT_EQ(kept, "1") << round;
            EXPECT_TRUE(
                renumbered.startsWith(QStringLiteral("OWCODE code %1 (OWNERSHIP %2) is used by 1 collection "
                                                     "waiting for its instrument")
                                          .arg(code)
                                          .arg(round)))
                << renumbered.toStdString();
            outcomes << QStringLiteral("kept");
        }
    }
    EXPECT_TRUE(renumbering.waitForFinished(60000) && waiting.waitForFinished(60000));
    gCnn.open(database->connectionString(), {}, {});
    // What was stored agrees: every waiting collection names codes the masters hold.
    for (db::Recordset rs = gCnn.query("SELECT REGN_NO, TAX_STRING, ASSESS_STRING FROM RD_TAX_TMP");
         !rs.eof(); rs.moveNext())
        EXPECT_EQ(tax::waiting::codeRefusal(gCnn, rs.text("TAX_STRING"), rs.text("ASSESS_STRING")), QString())
            << rs.text("REGN_NO").toStdString();
    EXPECT_EQ(value("SELECT COUNT(*) FROM RD_TAX_TMP").toInt() +
                  value("SELECT COUNT(*) FROM OWCODE WHERE CODE >= 50").toInt(),
              kRounds)
        << outcomes.join(' ').toStdString();
}

} // namespace
