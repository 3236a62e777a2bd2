#include "common/CodeShapesUpgrade.h"

#include "common/MasterTables.h"
#include "common/OfficeNotes.h"
#include "common/OfficeSchema.h"

#include "platform/db/Connection.h"

#include <QSqlDatabase>
#include <QSqlField>
#include <QSqlRecord>

#include <algorithm>

namespace CodeShapesUpgrade {

namespace {

struct Code
{
    QString code;
    QString name;
};

// The codes a master holds, with their names; none where its code column is
// no text (a fixed-width read of a number reads another number, which no
// shape tells apart).
QList<Code> textCodesOf(db::Connection &connection, const QSqlDatabase &db, const MasterTables::Master &m)
{
    const QString table = QLatin1String(m.table);
    if (!connection.tableExists(table))
        return {};
    const QSqlRecord record = db.record(table);
    const int index = record.indexOf(QLatin1String(m.code));
    if (index < 0 || record.field(index).metaType().id() != QMetaType::QString ||
        record.indexOf(QLatin1String(m.name)) < 0)
        return {};
    QList<Code> codes;
    for (db::Recordset rs = connection.query(QStringLiteral("SELECT %1 AS CODE, %2 AS NAME FROM %3")
                                                 .arg(QLatin1String(m.code), QLatin1String(m.name), table));
         !rs.eof(); rs.moveNext())
        if (const QString code = rs.text(QStringLiteral("CODE")).trimmed(); !code.isEmpty())
            codes.append({code, rs.text(QStringLiteral("NAME")).trimmed()});
    return codes;
}

QString described(const Code &c)
{
    return c.name.isEmpty() ? c.code : QStringLiteral("%1 (%2)").arg(c.code, c.name);
}

QString rowsText(qint64 rows)
{
    return rows == 1 ? QStringLiteral("1 row") : QStringLiteral("%1 rows").arg(rows);
}

} // namespace

QStringList fixedWidthCodesMended(db::Connection &connection)
{
    const QSqlDatabase db = QSqlDatabase::database(connection.sqlConnectionName(), false);
    QStringList tables = db.tables();
    tables.sort(Qt::CaseInsensitive);
    const QString named = OfficeNotes::named(connection);
    QStringList lines;
    for (const MasterTables::Master &m : MasterTables::all()) {
        const QList<Code> codes = textCodesOf(connection, db, m);
        if (codes.isEmpty())
            continue;
        const auto held = [&codes](const QString &value) {
            return std::any_of(codes.cbegin(), codes.cend(), [&value](const Code &c) {
                return c.code.compare(value, Qt::CaseInsensitive) == 0;
            });
        };
        for (const QString &table : std::as_const(tables)) {
            const QSqlRecord record = db.record(table);
            for (int i = 0; i < record.count(); ++i) {
                const QString column = record.fieldName(i);
                if (record.field(i).metaType().id() != QMetaType::QString ||
                    MasterTables::namedBy(table, column) != &m)
                    continue;
                QStringList values;
                for (db::Recordset rs = connection.query(
                         QStringLiteral(
                             "SELECT DISTINCT %1 AS VALUE FROM %2 WHERE %1 IS NOT NULL AND %1 NOT IN "
                             "(SELECT %3 FROM %4 WHERE %3 IS NOT NULL)")
                             .arg(column, table, QLatin1String(m.code), QLatin1String(m.table)));
                     !rs.eof(); rs.moveNext())
                    values << rs.text(QStringLiteral("VALUE"));
                for (const QString &stored : std::as_const(values)) {
                    const QString value = stored.trimmed();
                    // A list of codes, or a code held in another case or with blanks, is no such shape.
                    if (value.isEmpty() || value.contains(QLatin1Char(',')) || held(value))
                        continue;
                    QList<Code> meant;
                    if (value.endsWith(QLatin1Char(':'))) {
                        const QString before = value.chopped(1).trimmed();
                        for (const Code &c : codes)
                            if (c.code.compare(before, Qt::CaseInsensitive) == 0)
                                meant.append(c);
                    } else {
                        for (const Code &c : codes)
                            if (c.code.size() > value.size() && c.code.startsWith(value, Qt::CaseInsensitive))
                                meant.append(c);
                        if (meant.isEmpty())
                            continue; // a code no master holds, of no shape a fixed-width read leaves
                    }
                    const qint64 rows =
                        connection
                            .query(QStringLiteral("SELECT COUNT(*) AS ROWS_HELD FROM %1 WHERE %2 = ?")
                                       .arg(table, column),
                                   {stored})
                            .field(QStringLiteral("ROWS_HELD"))
                            .toLongLong();
                    const QString place = QStringLiteral("%1.%2: \"%3\" (%4)")
                                              .arg(table.toUpper(), column.toUpper(), stored, rowsText(rows));
                    const int width = OfficeSchema::declaredWidth(connection, table, column);
                    if (meant.size() == 1 && (width <= 0 || meant.first().code.size() <= width)) {
                        connection.execute(
                            QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(table, column),
                            {meant.first().code, stored});
                        lines << QStringLiteral("%1 is now %2 of %3.")
                                     .arg(place, described(meant.first()), QLatin1String(m.table));
                        continue;
                    }
                    QString line;
                    if (meant.isEmpty()) {
                        line = QStringLiteral("%1 names no code of %2: left as it is.")
                                   .arg(place, QLatin1String(m.table));
                    } else {
                        QStringList options;
                        for (const Code &c : std::as_const(meant))
                            options << described(c);
                        line =
                            QStringLiteral("%1 names no code of %2; it may be %3%4: left as it is, for the "
                                           "screen that stores it to choose the code again.")
                                .arg(place, QLatin1String(m.table), options.join(QStringLiteral(" or ")),
                                     meant.size() == 1 ? QStringLiteral(", which the column cannot hold")
                                                       : QString());
                    }
                    if (!named.contains(line))
                        lines << line;
                }
            }
        }
    }
    if (lines.isEmpty())
        return {};
    lines.prepend(
        QStringLiteral("Codes an earlier release stored as it read them from a list by a fixed count "
                       "of characters (a value its master does not hold, ending in a colon or the "
                       "beginning of a code the master holds):"));
    return lines;
}

} // namespace CodeShapesUpgrade
