#include "admin/MasterCodes.h"

#include "platform/db/Connection.h"
#include "register/queue/PendingText.h"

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

// A master table: its code column, the column that names a row, and the
// columns of the office that hold its codes. A column holds a master's code
// when its name is one the master's codes go by, in any table of the office
// (tables added later included), or when it is one of the master's further
// places; a comma-framed list of codes (",1,2,") names each code it lists.
// Columns of those names that hold something else are listed as not codes.
struct Master
{
    const char *table;
    const char *code;
    const char *name;
    QStringList columnNames;
    QStringList furtherPlaces; // "TABLE.COLUMN"
    QStringList notCodes;      // "TABLE.COLUMN"
};

// The values an entry waiting for approval keeps of a master's code: the
// field at its position of the entry's text, for the purposes that keep it.
struct EntryField
{
    const char *master;
    QList<int> purposes;
    int field;
};

const QList<Master> &masters()
{
    static const QList<Master> all = {
        {"FUEL", "CODE", "DESCP", {"FUEL"}, {}, {}},
        {"BD_TYPE", "CODE", "BDESC", {"BODY_TP", "BD_TYPE", "BD_CODE", "BODYTYPE"}, {"TAX_SLAB.BODY"}, {}},
        {"OWCODE", "CODE", "ODESC", {"OWNER_CD", "OWNERSHIP"}, {}, {}},
        {"OWCATG", "CCODE", "CDESC", {"OWNER_CTG", "OWNERCATEGORY"}, {}, {}},
        {"QUAL_MAST", "QCODE", "QDESC", {"QUALF", "QUAL_CD", "LLQUALI", "DLQUALI", "CLQUALI"}, {}, {}},
        {"INSTYP", "CODE", "TDESC", {"INS_TY"}, {}, {}},
        {"BLACK_LIST_CD", "COMPLAIN_TYPE", "COMPLAIN_DESC", {"COMPLAIN_TYPE"}, {}, {}},
        {"VEH_NORMS", "CODE", "DESCRIPTION", {"NORMS"}, {}, {}},
        {"REGN_TYPE", "CODE", "REGDESC", {"REGN_TYPE", "OLD_REGN_TYPE"}, {}, {}},
        {"COUNTRY", "CODE", "COUNTRY", {"CONTRY_CODE"}, {}, {}},
        {"BANK", "BNK_CD", "BNK_DSCP", {"BANK_CODE", "BNK_CD"}, {}, {}},
        {"DOMAIN", "CODE", "DOMAIN", {"DOMAIN_CODE", "DOMAIN"}, {}, {}},
        {"SERVICE_TYPE", "SCODE", "SDESC", {"SERVICE_TYPE"}, {}, {}},
        {"DOC_CD", "CODE", "DSC", {"DOC_NO"}, {}, {}},
        {"COURT_MASTER", "COURT_CD", "COURT_NAME", {"COURT_CD"}, {}, {}},
        {"CHALLAN_OFFICER", "CODE", "ODESC", {"CH_OFF"}, {}, {}},
        {"FIT_OFFICER", "CODE", "ODESC", {"OFF1_CD"}, {}, {}},
        {"GD_PMT_REGION", "CODE", "REGION", {"REGION_CODE"}, {}, {}},
        {"PMT_MAST",
         "PCODE",
         "PDESC",
         {"PCODE", "PERMIT_TYPE", "PMT_TYPE", "TYPE"},
         {},
         {"PERMIT_OTHER_FEE.PCODE"}},
        {"PMT_CATEGORY", "CODE", "CDESC", {"PMT_CATG", "PCATG", "PCAT"}, {}, {}},
        {"PMTSUR_PURPOS", "CODE", "PDESC", {"PURPOS_CD"}, {}, {}},
        {"START_POINT_MAST", "CODE", "DESCP", {"START_POINT"}, {}, {}},
        {"DLACTION", "ACTION_CD", "ACTION_DESC", {"L_ACTION"}, {}, {}},
        {"DL_VHCLASS_MAST", "CL_CODE", "CL_DESC", {"CL_CODE", "DVCLCD", "LLVECLCD"}, {}, {}},
        {"TRANS", "TRCD", "TRABBRV", {"TR_CD"}, {}, {}},
        {"VHCLASS_CD",
         "CLASS_CD",
         "CL_DESC",
         {"VH_CLASS", "VCH_CLASS", "CLASS_CD", "A_VHCD", "OLD_VH_CLASS", "TAX_ON_VCH"},
         {},
         {}},
        {"STATE_CD", "CODE", "STATE", {"STATE_CD", "A_STATE", "STATE_CODE", "OLD_STATE", "STCODE"}, {}, {}},
        {"ARTO", "CODE", "ARTO", {"ARTO"}, {}, {}},
        {"OFFENCES", "OFFENCE_CD", "DSC", {"OFFENCE_CD"}, {}, {}},
        {"ROUTE_MASTER", "CODE", "FLOC", {"ROUT_CODE"}, {}, {}},
        {"ROLE_MASTER", "ROLE_ID", "ROLE_NAME", {"ROLES"}, {}, {}},
        {"FITFEE_MAST", "CATG", "CATG_DESC", {"VH_CATG", "CATG"}, {}, {"RUNNING_NO_MAST.CATG"}},
        {"TRANSACTION_MAST", "PUR_CD", "A_DESC", {"PUR_CD"}, {}, {}},
        {"PACTION", "CODE", "PDESC", {"PACTION", "PMT_ACTION"}, {}, {}},
        {"MAKER", "M_CODE", "M_NAME", {"MAKER"}, {"MODELS.CODE"}, {}},
        {"DEALER", "DEALER_CD", "DEALER", {"DEALER_CD"}, {}, {}},
        {"VIA_MASTER", "CODE", "VIA", {}, {}, {}},
    };
    return all;
}

// The purposes whose waiting entry keeps a whole owner record (a backlog
// entry), a transfer's new owner, a conversion's new class.
constexpr int kBacklog = 999;
const QList<EntryField> &entryFields()
{
    static const QList<EntryField> all = {
        // A backlog entry: the owner record's values, then the blocks after it
        // (import 79.., temporary registration 89.., other state 101..,
        // insurance 131..).
        {"OWCODE", {kBacklog}, 10},
        {"REGN_TYPE", {kBacklog}, 12},
        {"VHCLASS_CD", {kBacklog}, 13},
        {"MAKER", {kBacklog}, 14},
        {"FUEL", {kBacklog}, 22},
        {"BD_TYPE", {kBacklog}, 25},
        {"DEALER", {kBacklog}, 30},
        {"ARTO", {kBacklog}, 38},
        {"VEH_NORMS", {kBacklog}, 51},
        {"COUNTRY", {kBacklog}, 79},
        {"STATE_CD", {kBacklog}, 93},
        {"STATE_CD", {kBacklog}, 104},
        {"INSTYP", {kBacklog}, 132},
        // A transfer's new ownership, a conversion's new class, the state a
        // no-objection certificate is for.
        {"OWCODE", {39, 74}, 18},
        {"VHCLASS_CD", {49}, 0},
        {"STATE_CD", {1}, 7},
    };
    return all;
}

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
    {"OWNER_ADMIN", "earlier record of a corrected vehicle", "earlier records of corrected vehicles"},
    {"REC_REQ_OWNER", "record requested from another office", "records requested from other offices"},
    {"VEH_ALTER_HIST", "record of an alteration", "records of alterations"},
    {"FITNESS_INFO", "fitness record", "fitness records"},
    {"FITNESS_PAST", "earlier fitness record", "earlier fitness records"},
    {"TEMP_APROVE_FITNESS", "fitness entry awaiting approval", "fitness entries awaiting approval"},
    {"VERIFY_FITNESS_INFO", "fitness entry being verified", "fitness entries being verified"},
    {"TAX_OWNER", "vehicle known for its tax", "vehicles known for their tax"},
    {"TAX_SLAB", "tax slab", "tax slabs"},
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
    for (const Master &m : masters())
        if (table.compare(QLatin1String(m.table), Qt::CaseInsensitive) == 0)
            return &m;
    return nullptr;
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

// The office's columns; on the embedded database read again only when its
// schema changed since they were read last on the connection.
QList<Place> officeColumns(db::Connection &connection)
{
    if (connection.kind() != 4)
        return readOfficeColumns(connection);
    static QHash<QString, std::pair<qint64, QList<Place>>> known;
    const db::Recordset rs = connection.query(QStringLiteral("PRAGMA schema_version"));
    const qint64 version = rs.eof() ? -1 : rs.field(0).toLongLong();
    const QString office = connection.sqlConnectionName() + QLatin1Char('|') +
                           QSqlDatabase::database(connection.sqlConnectionName(), false).databaseName();
    auto it = known.find(office);
    if (it == known.end() || it->first != version)
        it = known.insert(office, {version, readOfficeColumns(connection)});
    return it->second;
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

bool namedIn(const QStringList &places, const Place &place)
{
    for (const QString &p : places)
        if (p.compare(place.table + QLatin1Char('.') + place.column, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The places of the office that hold the master's codes, given its columns.
QList<Place> placesAmong(const Master &m, const QList<Place> &columns)
{
    QList<Place> places;
    for (const Place &c : columns) {
        if (c.table.compare(QLatin1String(m.table), Qt::CaseInsensitive) == 0 || namedIn(m.notCodes, c))
            continue;
        if (m.columnNames.contains(c.column, Qt::CaseInsensitive) || namedIn(m.furtherPlaces, c))
            places.append(c);
    }
    std::stable_sort(places.begin(), places.end(),
                     [](const Place &a, const Place &b) { return nounRank(a.table) < nounRank(b.table); });
    return places;
}

// The entries waiting for approval that keep the code in one of their fields.
qint64 waitingEntries(db::Connection &connection, const Master &m, const QVariant &code)
{
    if (!hasColumns(connection, QStringLiteral("TEMP_APROVE"), {QStringLiteral("DESP")}))
        return 0;
    // The fields of the master's codes, purpose by purpose.
    QMap<int, QList<int>> fields;
    for (const EntryField &f : entryFields())
        if (QLatin1String(f.master) == QLatin1String(m.table))
            for (const int purpose : f.purposes)
                fields[purpose] << f.field;
    qint64 count = 0;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        for (db::Recordset rs = connection.query(
                 QStringLiteral("SELECT DESP FROM TEMP_APROVE WHERE PUR_CD = ?"), {it.key()});
             !rs.eof(); rs.moveNext()) {
            const QStringList values = PendingText::split(rs.text(QStringLiteral("DESP")));
            if (std::any_of(it->cbegin(), it->cend(),
                            [&](int field) { return values.value(field).trimmed() == codeText(code); }))
                ++count;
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
    for (const Master &m : masters())
        tables << QLatin1String(m.table);
    return tables;
}

QList<Place> placesOf(db::Connection &connection, const QString &table)
{
    const Master *m = masterOf(table);
    return m ? placesAmong(*m, officeColumns(connection)) : QList<Place>();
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
    // A code stands alone in its column, or between commas in a list of codes.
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
    for (const Place &p : placesAmong(*m, officeColumns(connection))) {
        if (!p.text && !isNumber)
            continue;
        const db::Recordset rs =
            p.text
                ? connection.query(QStringLiteral("SELECT COUNT(*) AS USES FROM %1 WHERE %2 = ? OR %2 LIKE ?")
                                       .arg(p.table, p.column),
                                   {codeText(code), framed})
                : connection.query(
                      QStringLiteral("SELECT COUNT(*) AS USES FROM %1 WHERE %2 = ?").arg(p.table, p.column),
                      {number});
        add(p.table.toUpper(), rs.eof() ? 0 : rs.field(QStringLiteral("USES")).toLongLong());
    }
    add(QStringLiteral("TEMP_APROVE"), waitingEntries(connection, *m, code));
    for (const QString &where : std::as_const(order))
        uses.append({nounOf(where, counts.value(where)), counts.value(where)});
    return uses;
}

QString changeRefusal(db::Connection &connection, const QString &table, const QVariant &code,
                      const QVariant &newCode)
{
    const Master *m = masterOf(table);
    const bool renumbering = newCode.isValid();
    if (renumbering && codeText(newCode) == codeText(code))
        return {};
    if (!m)
        return QStringLiteral(
                   "%1 is not a master table whose codes the office knows the places of: its code %2 "
                   "is not %3 here. Nothing was saved.")
            .arg(table.toUpper(), codeText(code),
                 renumbering ? QStringLiteral("changed") : QStringLiteral("deleted"));
    const QList<Use> uses = usesOf(connection, table, code);
    if (uses.isEmpty())
        return {};
    return QStringLiteral("%1 is used by %2: a code in use is not %3. Nothing was saved.")
        .arg(codeName(connection, *m, code), usesText(uses),
             renumbering ? QStringLiteral("renumbered (to %1)").arg(codeText(newCode))
                         : QStringLiteral("deleted"));
}

QString duplicateRefusal(db::Connection &connection, const QString &table, const QString &column,
                         const QVariant &newCode)
{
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
