#include "SchemaDescription.h"

#include "platform/db/Connection.h"

#include <QRegularExpression>

namespace {

// The rows a query answers, each as its values joined by "|".
QStringList rowsOf(db::Connection &connection, const QString &sql)
{
    QStringList rows;
    for (db::Recordset rs = connection.query(sql); !rs.eof(); rs.moveNext()) {
        QStringList values;
        // A null is spelled out to keep it apart from an empty text: 5, null, 'A' gives
        // "5|NULL|A".
        for (int i = 0; i < rs.fieldCount(); ++i)
            values << (rs.field(i).isNull() ? QStringLiteral("NULL") : rs.field(i).toString());
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

const char *const kTables = "FROM sqlite_master m JOIN %1(m.name) p WHERE m.type = 'table' AND m.name NOT "
                            "LIKE 'sqlite_%' ";

} // namespace

QStringList schemaOf(db::Connection &connection)
{
    // One query for each kind of fact over every table.
    QStringList lines;
    lines << rowsOf(connection,
                    QStringLiteral("SELECT m.name || ' column', p.cid, p.name, p.type, p.\"notnull\", "
                                   "p.dflt_value, p.pk ") +
                        QString::fromLatin1(kTables).arg(QLatin1String("pragma_table_info")) +
                        QStringLiteral("ORDER BY m.name, p.cid"));
    // The inner ORDER BY seqno hands GROUP_CONCAT the columns in index order, so indexes on (A,B)
    // and (B,A) differ.
    lines << rowsOf(connection,
                    QStringLiteral("SELECT m.name || ' index', p.name, p.\"unique\", p.origin, p.partial, "
                                   "(SELECT GROUP_CONCAT(name, ',') FROM (SELECT name FROM "
                                   "pragma_index_info(p.name) ORDER BY seqno)) ") +
                        QString::fromLatin1(kTables).arg(QLatin1String("pragma_index_list")) +
                        QStringLiteral("ORDER BY m.name, p.name"));
    lines << rowsOf(connection,
                    QStringLiteral("SELECT m.name || ' foreign key', p.id, p.seq, p.\"table\", p.\"from\", "
                                   "p.\"to\", p.on_update, p.on_delete ") +
                        QString::fromLatin1(kTables).arg(QLatin1String("pragma_foreign_key_list")) +
                        QStringLiteral("ORDER BY m.name, p.id, p.seq"));
    // Runs of blanks and line breaks become one blank, so a statement merely wrapped differently
    // compares equal.
    static const QRegularExpression space(QStringLiteral("\\s+"));
    // Indexes that SQLite makes itself for keys have a null sql; only the index query above lists
    // them.
    for (const QString &other : rowsOf(
             connection, QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE type IN ('index', "
                                        "'trigger', 'view') AND sql IS NOT NULL ORDER BY type, name")))
        lines << QString(other).replace(space, QStringLiteral(" "));
    return lines;
}

QStringList describe(db::Connection &connection)
{
    QStringList lines = schemaOf(connection);
    for (const QString &table :
         rowsOf(connection, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT "
                                           "LIKE 'sqlite_%' AND name <> 'SCHEMA_VERSION' ORDER BY name"))) {
        QStringList rows = rowsOf(connection, QStringLiteral("SELECT * FROM \"%1\"").arg(table));
        // The SELECT has no order of its own; sorting makes the order of insertion irrelevant,
        // while duplicate rows still count.
        rows.sort();
        for (const QString &row : rows)
            lines << table + QStringLiteral(" row ") + row;
    }
    return lines;
}
