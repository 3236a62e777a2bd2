#include "admin/MasterCodes.h"

#include "platform/db/Connection.h"

#include <QStringList>

namespace MasterCodes {

namespace {

// A place that holds a master's code: a column of one code, or a slab's
// list of codes (",1,2," or "ANY").
struct Place
{
    const char *table;
    const char *column;
    // The rows, counted: one, and more than one.
    const char *one;
    const char *many;
    bool codeList = false;
};

struct Master
{
    const char *table;
    const char *code;
    const char *description;
    QList<Place> places;
};

// The vehicle records that carry a vehicle's particulars, each with the
// column of the master named.
QList<Place> vehicleRecords(const char *column)
{
    return {{"OWNER", column, "vehicle", "vehicles"},
            {"OWNER_NOC", column, "vehicle gone with a no-objection certificate",
             "vehicles gone with a no-objection certificate"},
            {"VERIFY_OWNER", column, "registration awaiting approval", "registrations awaiting approval"},
            {"OWNER_ADMIN", column, "earlier record of a corrected vehicle",
             "earlier records of corrected vehicles"},
            {"REC_REQ_OWNER", column, "record requested from another office",
             "records requested from other offices"},
            {"VEH_ALTER_HIST", column, "record of an alteration", "records of alterations"}};
}

QList<Place> fitnessRecords(const char *column)
{
    return {
        {"FITNESS_INFO", column, "fitness record", "fitness records"},
        {"FITNESS_PAST", column, "earlier fitness record", "earlier fitness records"},
        {"TEMP_APROVE_FITNESS", column, "fitness entry awaiting approval",
         "fitness entries awaiting approval"},
        {"VERIFY_FITNESS_INFO", column, "fitness entry being verified", "fitness entries being verified"}};
}

const QList<Master> &masters()
{
    static const QList<Master> all = [] {
        QList<Master> list;
        list.append({"FUEL", "CODE", "DESCP",
                     vehicleRecords("FUEL") + fitnessRecords("FUEL") +
                         QList<Place>{{"TAX_OWNER", "FUEL", "vehicle known for its tax",
                                       "vehicles known for their tax"},
                                      {"MODELS", "FUEL", "model", "models"},
                                      {"TAX_SLAB", "FUEL", "tax slab", "tax slabs", true}}});
        list.append({"BD_TYPE", "CODE", "BDESC",
                     vehicleRecords("BODY_TP") + fitnessRecords("BODY_TP") +
                         QList<Place>{{"MODELS", "BODY_TP", "model", "models"},
                                      {"SIDE_TRAILER", "BODY_TP", "side trailer", "side trailers"},
                                      {"TRAILER", "BD_TYPE", "trailer", "trailers"},
                                      {"TEMP_APROVE_TRAILER", "BD_TYPE", "trailer awaiting approval",
                                       "trailers awaiting approval"}}});
        list.append({"OWCODE", "CODE", "ODESC",
                     vehicleRecords("OWNER_CD") +
                         QList<Place>{{"TAX_OWNER", "OWNER_CD", "vehicle known for its tax",
                                       "vehicles known for their tax"},
                                      {"P_OWNER", "OWNER_CD", "permit holder", "permit holders"},
                                      {"TAX_SLAB", "OWNERSHIP", "tax slab", "tax slabs", true}}});
        list.append({"QUAL_MAST",
                     "QCODE",
                     "QDESC",
                     {{"COMVEH", "QUALF", "owner of a commercial vehicle", "owners of commercial vehicles"},
                      {"DL_TEMP", "QUAL_CD", "driving licence entry", "driving licence entries"},
                      {"LLICENSE", "LLQUALI", "learner's licence", "learner's licences"},
                      {"DDLICENSE", "DLQUALI", "driving licence", "driving licences"},
                      {"CLICENCE", "CLQUALI", "conductor's licence", "conductor's licences"}}});
        list.append({"INSTYP",
                     "CODE",
                     "TDESC",
                     {{"VEHINS", "INS_TY", "insurance cover", "insurance covers"},
                      {"VEHINS_HIST", "INS_TY", "earlier insurance cover", "earlier insurance covers"}}});
        list.append({"BLACK_LIST_CD",
                     "COMPLAIN_TYPE",
                     "COMPLAIN_DESC",
                     {{"VEH_BLACK_LIST", "COMPLAIN_TYPE", "complaint", "complaints"}}});
        return list;
    }();
    return all;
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
    const db::Recordset rs = connection.query(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
            .arg(QLatin1String(m.description), QLatin1String(m.table), QLatin1String(m.code)),
        {code});
    if (!rs.eof() && !rs.text(QLatin1String(m.description)).trimmed().isEmpty())
        name += QStringLiteral(" (%1)").arg(rs.text(QLatin1String(m.description)).trimmed());
    return name;
}

// Whether the office has the table with the column (an office brought
// forward from an older schema may lack either). Only names the office
// itself holds reach the SQL built from them.
bool hasColumn(db::Connection &connection, const QString &table, const QString &column)
{
    return connection.tableExists(table) &&
           connection.query(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table))
               .fieldNames()
               .contains(column, Qt::CaseInsensitive);
}

} // namespace

QString codeColumn(const QString &table)
{
    const Master *m = masterOf(table);
    return m ? QLatin1String(m->code) : QString();
}

QList<Use> usesOf(db::Connection &connection, const QString &table, const QVariant &code)
{
    QList<Use> uses;
    const Master *m = masterOf(table);
    if (!m)
        return uses;
    for (const Place &p : m->places) {
        // An office brought forward from an older schema may lack a table or a column.
        if (!hasColumn(connection, QLatin1String(p.table), QLatin1String(p.column)))
            continue;
        const db::Recordset rs =
            p.codeList ? connection.query(QStringLiteral("SELECT COUNT(*) AS USES FROM %1 WHERE %2 LIKE ?")
                                              .arg(QLatin1String(p.table), QLatin1String(p.column)),
                                          {QStringLiteral("%,%1,%").arg(codeText(code))})
                       : connection.query(QStringLiteral("SELECT COUNT(*) AS USES FROM %1 WHERE %2 = ?")
                                              .arg(QLatin1String(p.table), QLatin1String(p.column)),
                                          {code});
        const qint64 count = rs.eof() ? 0 : rs.field(QStringLiteral("USES")).toLongLong();
        if (count == 0)
            continue;
        uses.append({QLatin1String(count == 1 ? p.one : p.many), count});
    }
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
        return QStringLiteral("The code %1 of %2 is not %3 here: rows elsewhere in the office may use it. "
                              "Nothing was saved.")
            .arg(codeText(code), table.toUpper(),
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
    if (!hasColumn(connection, table, column))
        return QStringLiteral("%1 has no column %2. Nothing was saved.").arg(table.toUpper(), column);
    const db::Recordset rs = connection.query(
        QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(table.toUpper(), column), {newCode});
    if (rs.eof())
        return {};
    const Master *m = masterOf(table);
    QString held =
        QStringLiteral("%1 %2 %3 is already in the table").arg(table.toUpper(), column, codeText(newCode));
    if (m && !rs.text(QLatin1String(m->description)).trimmed().isEmpty())
        held = QStringLiteral("%1 code %2 is already %3")
                   .arg(table.toUpper(), codeText(newCode), rs.text(QLatin1String(m->description)).trimmed());
    return held + QStringLiteral(": a code is given to one row only. Nothing was saved.");
}

} // namespace MasterCodes
