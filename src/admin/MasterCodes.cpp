#include "admin/MasterCodes.h"

#include "common/CodeRules.h"
#include "common/MasterTables.h"
#include "register/queue/EntryColumns.h"
#include "taxengine/TaxColumns.h"
#include "taxengine/TaxTexts.h"
#include "taxengine/WaitingCollection.h"

#include "platform/db/Connection.h"

#include <QHash>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlField>
#include <QSqlRecord>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace MasterCodes {

namespace {

using MasterTables::Master;

// What a row of a table is, counted: one, and more than one. A table not
// named here counts its rows as rows of it.
struct Noun
{
    const char *table;
    const char *one;
    const char *many;
};
const Noun kNouns[] = {
    {"OWNER", "vehicle", "vehicles"},
    {"MODELS", "model", "models"},
    {"OWNER_NOC", "vehicle gone with a no-objection certificate",
     "vehicles gone with a no-objection certificate"},
    {"VERIFY_OWNER", "registration awaiting approval", "registrations awaiting approval"},
    {"TEMP_APROVE", "entry awaiting approval", "entries awaiting approval"},
    {"RD_TAX_TMP", "collection waiting for its instrument", "collections waiting for their instrument"},
    {"OWNER_ADMIN", "earlier record of a corrected vehicle", "earlier records of corrected vehicles"},
    {"REC_REQ_OWNER", "record requested from another office", "records requested from other offices"},
    {"VEH_ALTER_HIST", "record of an alteration", "records of alterations"},
    {"FITNESS_INFO", "fitness record", "fitness records"},
    {"FITNESS_PAST", "earlier fitness record", "earlier fitness records"},
    {"TEMP_APROVE_FITNESS", "fitness entry awaiting approval", "fitness entries awaiting approval"},
    {"VERIFY_FITNESS_INFO", "fitness entry being verified", "fitness entries being verified"},
    {"TAX_OWNER", "vehicle known for its tax", "vehicles known for their tax"},
    {"TAX_SLAB", "tax slab", "tax slabs"},
    {"RD_TAXPAID", "road tax payment", "road tax payments"},
    {"ARD_TAXPAID", "payment of another tax", "payments of other taxes"},
    {"TAX_EXEM_PAID", "exempted period of a tax payment", "exempted periods of tax payments"},
    {"TAX_PARA_MAST", "tax parameter", "tax parameters"},
    {"BD_TYPE_MAP", "vehicle class allowing it", "vehicle classes allowing it"},
    {"RC_BE_TO_BO", "smart card record", "smart card records"},
    {"SIDE_TRAILER", "side trailer", "side trailers"},
    {"TRAILER", "trailer", "trailers"},
    {"TEMP_APROVE_TRAILER", "trailer awaiting approval", "trailers awaiting approval"},
    {"P_OWNER", "earlier owner", "earlier owners"},
    {"COMVEH", "owner of a commercial vehicle", "owners of commercial vehicles"},
    {"DL_TEMP", "driving licence entry", "driving licence entries"},
    {"LLICENSE", "learner's licence", "learner's licences"},
    {"DDLICENSE", "driving licence", "driving licences"},
    {"CLICENCE", "conductor's licence", "conductor's licences"},
    {"VEHINS", "insurance cover", "insurance covers"},
    {"VEHINS_HIST", "earlier insurance cover", "earlier insurance covers"},
    {"VEH_BLACK_LIST", "complaint", "complaints"},
    {"PERMIT", "permit", "permits"},
};

int nounRank(const QString &table)
{
    for (int i = 0; i < int(std::size(kNouns)); ++i)
        if (table.compare(QLatin1String(kNouns[i].table), Qt::CaseInsensitive) == 0)
            return i;
    return int(std::size(kNouns));
}

QString nounOf(const QString &table, qint64 count)
{
    const int rank = nounRank(table);
    if (rank < int(std::size(kNouns)))
        return QLatin1String(count == 1 ? kNouns[rank].one : kNouns[rank].many);
    return (count == 1 ? QStringLiteral("row of %1") : QStringLiteral("rows of %1")).arg(table.toUpper());
}

// Whether the office has the table with the columns (an office brought
// forward from an older schema may lack either), its columns read once. Only
// names the office itself holds reach the SQL built from them.
bool hasColumns(db::Connection &connection, const QString &table, const QStringList &columns)
{
    if (!connection.tableExists(table))
        return false;
    const QStringList held =
        connection.query(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table)).fieldNames();
    return std::all_of(columns.cbegin(), columns.cend(),
                       [&](const QString &column) { return held.contains(column, Qt::CaseInsensitive); });
}

const Master *masterOf(const QString &table)
{
    return MasterTables::of(table);
}

QString codeText(const QVariant &code)
{
    return code.toString().trimmed();
}

// "13 vehicles and 3 models".
QString usesText(const QList<Use> &uses)
{
    QStringList parts;
    for (const Use &use : uses)
        parts << QStringLiteral("%1 %2").arg(use.count).arg(use.what);
    if (parts.size() < 2)
        return parts.join(QString());
    const QString last = parts.takeLast();
    return parts.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

// "FUEL code 1 (PETROL)".
QString codeName(db::Connection &connection, const Master &m, const QVariant &code)
{
    QString name = QStringLiteral("%1 code %2").arg(QLatin1String(m.table), codeText(code));
    if (!hasColumns(connection, QLatin1String(m.table), {QLatin1String(m.name)}))
        return name;
    const db::Recordset rs =
        connection.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                             .arg(QLatin1String(m.name), QLatin1String(m.table), QLatin1String(m.code)),
                         {code});
    if (!rs.eof() && !rs.text(QLatin1String(m.name)).trimmed().isEmpty())
        name += QStringLiteral(" (%1)").arg(rs.text(QLatin1String(m.name)).trimmed());
    return name;
}

// The office's tables and their columns, as the database names them.
QList<Place> readOfficeColumns(db::Connection &connection);

// The places of the office that hold the master's codes, given its columns.
QList<Place> placesAmong(const Master &m, const QList<Place> &columns);

// The columns of the office that hold the criteria a tax was charged by
// (",P=101,S=E,G=SC", RD_TAXPAID.OTHER_CRITERIA and its twins): text
// columns of that name.
const QString kCriteriaTexts = QStringLiteral("OTHER_CRITERIA");

QList<Place> criteriaTextsAmong(const QList<Place> &columns)
{
    QList<Place> places;
    for (const Place &c : columns)
        if (c.text && c.column.compare(kCriteriaTexts, Qt::CaseInsensitive) == 0)
            places.append(c);
    return places;
}

// The places of every master, the office's columns read once: on the
// embedded database read again only when its schema changed since they were
// read last on the connection. The criteria texts are kept under their
// column's name.
QHash<QString, QList<Place>> readPlaces(db::Connection &connection)
{
    const QList<Place> columns = readOfficeColumns(connection);
    QHash<QString, QList<Place>> places;
    for (const Master &m : MasterTables::all())
        places.insert(QLatin1String(m.table), placesAmong(m, columns));
    places.insert(kCriteriaTexts, criteriaTextsAmong(columns));
    return places;
}

// The places of the master (or the criteria texts, by kCriteriaTexts).
QList<Place> placesNamed(db::Connection &connection, const QString &name)
{
    if (connection.kind() != 4) {
        const QList<Place> columns = readOfficeColumns(connection);
        if (name == kCriteriaTexts)
            return criteriaTextsAmong(columns);
        return placesAmong(*MasterTables::of(name), columns);
    }
    static QHash<QString, std::pair<qint64, QHash<QString, QList<Place>>>> known;
    const db::Recordset rs = connection.query(QStringLiteral("PRAGMA schema_version"));
    const qint64 version = rs.eof() ? -1 : rs.field(0).toLongLong();
    const QString office = connection.sqlConnectionName() + QLatin1Char('|') +
                           QSqlDatabase::database(connection.sqlConnectionName(), false).databaseName();
    auto it = known.find(office);
    if (it == known.end() || it->first != version)
        it = known.insert(office, {version, readPlaces(connection)});
    return it->second.value(name);
}

QList<Place> placesOfMaster(db::Connection &connection, const Master &m)
{
    return placesNamed(connection, QLatin1String(m.table));
}

QList<Place> readOfficeColumns(db::Connection &connection)
{
    QList<Place> columns;
    const QSqlDatabase db = QSqlDatabase::database(connection.sqlConnectionName(), false);
    QStringList tables = db.tables();
    tables.sort(Qt::CaseInsensitive);
    for (const QString &table : std::as_const(tables)) {
        const QSqlRecord record = db.record(table);
        for (int i = 0; i < record.count(); ++i)
            columns.append(
                {table, record.fieldName(i), record.field(i).metaType().id() == QMetaType::QString});
    }
    return columns;
}

// The places of the office that hold the master's codes, given its columns.
QList<Place> placesAmong(const Master &m, const QList<Place> &columns)
{
    QList<Place> places;
    for (const Place &c : columns)
        if (MasterTables::namedBy(c.table, c.column) == &m)
            places.append(c);
    std::stable_sort(places.begin(), places.end(),
                     [](const Place &a, const Place &b) { return nounRank(a.table) < nounRank(b.table); });
    return places;
}

// Whether a value names the code: one of its codes is the code (numbers as numbers).
bool names(const QString &value, const QString &code)
{
    bool codeIsNumber = false;
    const double number = code.toDouble(&codeIsNumber);
    for (const QString &named : MasterTables::codesOf(value)) {
        bool isNumber = false;
        const double namedNumber = named.toDouble(&isNumber);
        if (codeIsNumber && isNumber ? namedNumber == number : named.compare(code, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The entries waiting for approval that name the code in one of their
// values, each read by its purpose's own layout.
qint64 waitingEntries(db::Connection &connection, const Master &m, const QVariant &code)
{
    if (!hasColumns(connection, QStringLiteral("TEMP_APROVE"),
                    {QStringLiteral("PUR_CD"), QStringLiteral("DESP")}))
        return 0;
    qint64 count = 0;
    for (db::Recordset rs = connection.query(QStringLiteral("SELECT PUR_CD, DESP FROM TEMP_APROVE"));
         !rs.eof(); rs.moveNext()) {
        const QList<EntryColumns::Value> values = EntryColumns::valuesOf(
            rs.field(QStringLiteral("PUR_CD")).toInt(), rs.text(QStringLiteral("DESP")));
        if (std::any_of(values.cbegin(), values.cend(), [&](const EntryColumns::Value &v) {
                return MasterTables::namedBy(v.table, v.column) == &m && names(v.value, codeText(code));
            }))
            ++count;
    }
    return count;
}

// The collections waiting in the cashiers' buffers for their instrument
// that name the code: their vehicle's class and criteria, the criteria
// their lines would be booked with.
qint64 waitingCollections(db::Connection &connection, const Master &m, const QVariant &code)
{
    if (!hasColumns(connection, QStringLiteral("RD_TAX_TMP"),
                    {QStringLiteral("TAX_STRING"), QStringLiteral("ASSESS_STRING")}))
        return 0;
    qint64 count = 0;
    for (db::Recordset rs =
             connection.query(QStringLiteral("SELECT TAX_STRING, ASSESS_STRING FROM RD_TAX_TMP"));
         !rs.eof(); rs.moveNext()) {
        const QList<tax::waiting::NamedCode> named = tax::waiting::codesOf(
            rs.text(QStringLiteral("TAX_STRING")), rs.text(QStringLiteral("ASSESS_STRING")));
        if (std::any_of(named.cbegin(), named.cend(), [&](const tax::waiting::NamedCode &n) {
                return MasterTables::namedBy(QStringLiteral("RD_TAX_TMP"), n.column) == &m &&
                       names(n.code, codeText(code));
            }))
            ++count;
    }
    return count;
}

// The rows of a criteria text column that name the code among the criteria
// a tax was charged by ("S=E" for the service type E).
qint64 criteriaTextUses(db::Connection &connection, const Place &p, const Master &m, const QVariant &code)
{
    qint64 count = 0;
    for (const QString &column : tax::criteriaColumns()) {
        if (MasterTables::namedBy(QStringLiteral("TAX_SLAB"), column) != &m)
            continue;
        const QString item = tax::criteriaItem(column, tax::criterionCode(codeText(code)));
        if (item.isEmpty())
            continue;
        const db::Recordset rs = connection.query(
            QStringLiteral("SELECT COUNT(*) AS USES FROM %1 WHERE %2 LIKE ?")
                .arg(p.table,
                     connection.dialect().concat({QStringLiteral("','"), p.column, QStringLiteral("','")})),
            {QStringLiteral("%,%1,%").arg(item)});
        count += rs.eof() ? 0 : rs.field(QStringLiteral("USES")).toLongLong();
    }
    return count;
}

} // namespace

QString codeColumn(const QString &table)
{
    const Master *m = masterOf(table);
    return m ? QLatin1String(m->code) : QString();
}

QString nameColumn(const QString &table)
{
    const Master *m = masterOf(table);
    return m ? QLatin1String(m->name) : QString();
}

QStringList masterTables()
{
    QStringList tables;
    for (const Master &m : MasterTables::all())
        tables << QLatin1String(m.table);
    return tables;
}

QList<Place> placesOf(db::Connection &connection, const QString &table)
{
    const Master *m = masterOf(table);
    return m ? placesOfMaster(connection, *m) : QList<Place>();
}

QStringList columnNamesOf(const QString &table)
{
    const Master *m = masterOf(table);
    return m ? m->columnNames : QStringList();
}

QStringList notCodesOf(const QString &table)
{
    const Master *m = masterOf(table);
    return m ? m->notCodes : QStringList();
}

QList<Use> usesOf(db::Connection &connection, const QString &table, const QVariant &code)
{
    QList<Use> uses;
    const Master *m = masterOf(table);
    if (!m)
        return uses;
    // A code stands alone in its column, or in a list of codes, framed by
    // commas (",1,2,") or not ("1,2", a right's purposes).
    const QString framed = QStringLiteral("%,%1,%").arg(codeText(code));
    QHash<QString, qint64> counts;
    QStringList order;
    const auto add = [&](const QString &where, qint64 count) {
        if (count == 0)
            return;
        if (!counts.contains(where))
            order << where;
        counts[where] += count;
    };
    // A number column is asked for a number only, a text column for the code's text: no
    // server converts a column's values to compare them.
    bool isNumber = false;
    const qint64 number = codeText(code).toLongLong(&isNumber);
    for (const Place &p : placesOfMaster(connection, *m)) {
        if (!p.text && !isNumber)
            continue;
        const db::Recordset rs =
            p.text
                // A code of letters in either case (the writers take it so).
                ? connection.query(
                      QStringLiteral("SELECT COUNT(*) AS USES FROM %1 WHERE UPPER(%2) = UPPER(?) OR "
                                     "UPPER(%3) LIKE UPPER(?)")
                          .arg(p.table, p.column,
                               connection.dialect().concat(
                                   {QStringLiteral("','"), p.column, QStringLiteral("','")})),
                      {codeText(code), framed})
                : connection.query(
                      QStringLiteral("SELECT COUNT(*) AS USES FROM %1 WHERE %2 = ?").arg(p.table, p.column),
                      {number});
        add(p.table.toUpper(), rs.eof() ? 0 : rs.field(QStringLiteral("USES")).toLongLong());
    }
    for (const Place &p : placesNamed(connection, kCriteriaTexts))
        add(p.table.toUpper(), criteriaTextUses(connection, p, *m, code));
    add(QStringLiteral("TEMP_APROVE"), waitingEntries(connection, *m, code));
    add(QStringLiteral("RD_TAX_TMP"), waitingCollections(connection, *m, code));
    for (const QString &where : std::as_const(order))
        uses.append({nounOf(where, counts.value(where)), counts.value(where)});
    return uses;
}

namespace {

// The lists show a code beside its row's name joined by a colon, and read
// the code back from the item (Main::strFind_Code): a code holding a colon
// would be read as another.
QString colonRefusal(const QString &table, const QVariant &newCode)
{
    if (!codeText(newCode).contains(QLatin1Char(':')))
        return {};
    return QStringLiteral("The code \"%1\" of %2 holds a colon: the lists show a code beside its name "
                          "joined by a colon and would read another code. Type the code without. Nothing "
                          "was saved.")
        .arg(codeText(newCode), table.toUpper());
}

} // namespace

QString changeRefusal(db::Connection &connection, const QString &table, const QVariant &code,
                      const QVariant &newCode)
{
    const Master *m = masterOf(table);
    const bool renumbering = newCode.isValid();
    if (renumbering && codeText(newCode) == codeText(code))
        return {};
    if (renumbering)
        if (QString refusal = colonRefusal(table, newCode); !refusal.isEmpty())
            return refusal;
    if (!m)
        return QStringLiteral(
                   "%1 is not a master table whose codes the office knows the places of: its code %2 "
                   "is not %3 here. Nothing was saved.")
            .arg(table.toUpper(), codeText(code),
                 renumbering ? QStringLiteral("changed") : QStringLiteral("deleted"));
    if (const QList<Use> uses = usesOf(connection, table, code); !uses.isEmpty())
        return QStringLiteral("%1 is used by %2: a code in use is not %3. Nothing was saved.")
            .arg(codeName(connection, *m, code), usesText(uses),
                 renumbering ? QStringLiteral("renumbered (to %1)").arg(codeText(newCode))
                             : QStringLiteral("deleted"));
    // A code another row has already is refused as given to two rows (duplicateRefusal).
    if (renumbering && !connection
                            .query(QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?")
                                       .arg(QLatin1String(m->code), QLatin1String(m->table)),
                                   {codeText(newCode)})
                            .eof())
        return {};
    // A code the program's own rules name keeps its meaning.
    return CodeRules::changeRefusal(table, codeText(code), codeText(newCode), !renumbering,
                                    codeName(connection, *m, code));
}

QString duplicateRefusal(db::Connection &connection, const QString &table, const QString &column,
                         const QVariant &newCode)
{
    if (QString refusal = colonRefusal(table, newCode); !refusal.isEmpty())
        return refusal;
    if (!hasColumns(connection, table, {column}))
        return QStringLiteral("%1 has no column %2. Nothing was saved.").arg(table.toUpper(), column);
    const db::Recordset rs = connection.query(
        QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(table.toUpper(), column), {newCode});
    if (rs.eof())
        return {};
    const Master *m = masterOf(table);
    QString held =
        QStringLiteral("%1 %2 %3 is already in the table").arg(table.toUpper(), column, codeText(newCode));
    if (m && !rs.text(QLatin1String(m->name)).trimmed().isEmpty())
        held = QStringLiteral("%1 code %2 is already %3")
                   .arg(table.toUpper(), codeText(newCode), rs.text(QLatin1String(m->name)).trimmed());
    return held + QStringLiteral(": a code is given to one row only. Nothing was saved.");
}

QString nameRefusal(db::Connection &connection, const QString &table, const QVariant &code,
                    const QString &newName)
{
    const Master *m = masterOf(table);
    const QString typed = newName.simplified().toUpper();
    if (!m || typed.isEmpty() ||
        !hasColumns(connection, table, {QLatin1String(m->name), QLatin1String(m->code)}))
        return {};
    for (db::Recordset rs = connection.query(QStringLiteral("SELECT %1, %2 FROM %3")
                                                 .arg(QLatin1String(m->code), QLatin1String(m->name), table));
         !rs.eof(); rs.moveNext()) {
        const QString other = rs.text(QLatin1String(m->code)).trimmed();
        if (other == codeText(code) || rs.text(QLatin1String(m->name)).simplified().toUpper() != typed)
            continue;
        return QStringLiteral("%1 %2 (code %3) exists already: \"%4\" is the same name. Nothing was saved.")
            .arg(table.toUpper(), rs.text(QLatin1String(m->name)).trimmed(), other, newName);
    }
    return {};
}

} // namespace MasterCodes
