/*
 * Finds stored codes that were cut short or kept a trailing colon, and either restores the full
 * code or writes a line about them. For each master it goes through the text columns tied to that
 * master, sorts unknown values with shapeOf(), and updates those for which certain() finds one
 * code that fits. Backlog entries waiting for approval get the same treatment afterwards, through
 * the function given to installBacklogRewrite(), which has to be set beforehand. The lines are
 * returned to the caller, and an empty list means there is nothing new to tell. No transaction is
 * opened here, so whether the updates stand or fall together rests with the caller.
 */
#include "common/CodeShapesUpgrade.h"

#include "common/MasterTables.h"
#include "common/OfficeNotes.h"
#include "common/OfficeSchema.h"

#include "platform/db/Connection.h"

#include <QSqlDatabase>
#include <QSqlField>
#include <QSqlRecord>

#include <QHash>

#include <algorithm>
#include <optional>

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
    // Without a text code column and a name column there is nothing to compare, and the empty list
    // makes both callers pass over the master.
    if (index < 0 || record.field(index).metaType().id() != QMetaType::QString ||
        record.indexOf(QLatin1String(m.name)) < 0)
        return {};
    QList<Code> codes;
    // Blank codes are dropped; otherwise a stored ":" on its own, which is blank once its colon is
    // taken off, would match one.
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

// Ignores case because the SQL comparison that collects the values may not, so a code stored in
// another case is recognised here and left alone.
bool holds(const QList<Code> &codes, const QString &value)
{
    return std::any_of(codes.cbegin(), codes.cend(),
                       [&value](const Code &c) { return c.code.compare(value, Qt::CaseInsensitive) == 0; });
}

// The codes of the master a value its master does not hold may be, by the
// shape a fixed-width read leaves: the value less its colon, or the codes
// that begin with it; none for a value of no such shape (found false), a
// list of codes, or a code held in another case or with blanks.
struct Shape
{
    // Kept apart from the list because a value can have the shape and still match no code; such a
    // value is reported, not skipped.
    bool found = false;
    QList<Code> meant;
};
Shape shapeOf(const QString &stored, const QList<Code> &codes)
{
    const QString value = stored.trimmed();
    if (value.isEmpty() || value.contains(QLatin1Char(',')) || holds(codes, value))
        return {};
    // With the codes 11, 12 and 20: "11:" means 11, "2" can only be 20, "1" may be 11 or 12, and
    // "7" has no shape and goes unreported.
    Shape shape;
    // A colon settles the shape even when no code matches. The beginning of a code is not tried
    // then, so "1:" with codes 11 and 12 means neither.
    if (value.endsWith(QLatin1Char(':'))) {
        const QString before = value.chopped(1).trimmed();
        for (const Code &c : codes)
            if (c.code.compare(before, Qt::CaseInsensitive) == 0)
                shape.meant.append(c);
        shape.found = true;
        return shape;
    }
    for (const Code &c : codes)
        if (c.code.size() > value.size() && c.code.startsWith(value, Qt::CaseInsensitive))
            shape.meant.append(c);
    shape.found = !shape.meant.isEmpty();
    return shape;
}

// The code a value is mended to: the one it may be, where it fits the column.
std::optional<Code> certain(const Shape &shape, int width)
{
    // A width of 0 or less sets no limit. A code longer than its column is not written, since
    // cutting it would bring back the very damage being mended.
    if (shape.meant.size() == 1 && (width <= 0 || shape.meant.first().code.size() <= width))
        return shape.meant.first();
    return std::nullopt;
}

// The note of a value left as it is ("... names no code of BD_TYPE: left as it is.").
QString leftLine(const QString &place, const QString &master, const Shape &shape)
{
    if (shape.meant.isEmpty())
        return QStringLiteral("%1 names no code of %2: left as it is.").arg(place, master);
    QStringList options;
    for (const Code &c : shape.meant)
        options << described(c);
    // Called only after certain() has declined, so a single candidate at this point can only have
    // failed on the width, which is what the added words say.
    return QStringLiteral(
               "%1 names no code of %2; it may be %3%4: left as it is, for the screen that stores it "
               "to choose the code again.")
        .arg(place, master, options.join(QStringLiteral(" or ")),
             shape.meant.size() == 1 ? QStringLiteral(", which the column cannot hold") : QString());
}

// Returns a reference so that installBacklogRewrite() can assign through it; the value is null
// until then.
CodeShapesUpgrade::BacklogRewrite &backlogRewrite()
{
    static CodeShapesUpgrade::BacklogRewrite rewrite = nullptr;
    return rewrite;
}

// The values of the backlog entries waiting for approval (TEMP_APROVE of
// purpose 999), read by the register's layout: mended and named as the
// columns they will fill are.
void mendWaitingBacklogEntries(db::Connection &connection, const QSqlDatabase &db, const QString &named,
                               QStringList &lines)
{
    // With no function installed, the waiting entries are neither read nor mentioned.
    const CodeShapesUpgrade::BacklogRewrite rewrite = backlogRewrite();
    if (!rewrite || !connection.tableExists(QStringLiteral("TEMP_APROVE")))
        return;
    // Keeps each master's codes after the first use, empty lists included, so the table is not
    // read again for every value.
    QHash<const MasterTables::Master *, QList<Code>> codesOf;
    struct Entry
    {
        QString receipt;
        QString text;
    };
    // All entries are read before the first UPDATE, so no row changes under the open recordset.
    QList<Entry> entries;
    for (db::Recordset rs =
             connection.query(QStringLiteral("SELECT RECP_NO, DESP FROM TEMP_APROVE WHERE PUR_CD = 999 AND "
                                             "DESP IS NOT NULL ORDER BY RECP_NO"));
         !rs.eof(); rs.moveNext())
        entries.append({rs.text(QStringLiteral("RECP_NO")), rs.text(QStringLiteral("DESP"))});
    for (const Entry &entry : std::as_const(entries)) {
        bool changed = false;
        // The function calls back with each value and takes what is returned in its place;
        // returning the value itself leaves it as it was.
        const std::optional<QString> text = rewrite(
            entry.text, [&](const QString &table, const QString &column, const QString &value) -> QString {
                const MasterTables::Master *m = MasterTables::namedBy(table, column);
                if (!m)
                    return value;
                if (!codesOf.contains(m))
                    codesOf.insert(m, textCodesOf(connection, db, *m));
                const QList<Code> &codes = codesOf[m];
                // A master without usable codes must yield no shape, or any value ending in a
                // colon would be reported against it.
                const Shape shape = codes.isEmpty() ? Shape() : shapeOf(value, codes);
                if (!shape.found)
                    return value;
                const QString place =
                    QStringLiteral("The backlog entry of %1 waiting for approval, its %2.%3: "
                                   "\"%4\"")
                        .arg(entry.receipt.trimmed(), table.toUpper(), column.toUpper(), value);
                if (const std::optional<Code> code =
                        certain(shape, OfficeSchema::declaredWidth(connection, table, column))) {
                    lines << QStringLiteral("%1 is now %2 of %3.")
                                 .arg(place, described(*code), QLatin1String(m->table));
                    changed = true;
                    return code->code;
                }
                if (const QString line = leftLine(place, QLatin1String(m->table), shape);
                    !named.contains(line))
                    lines << line;
                return value;
            });
        // The old text in the WHERE clause restricts the update to rows that still hold what was
        // read. The receipt is bound untrimmed so that it matches as stored; only the note shows
        // it trimmed.
        if (changed && text)
            connection.execute(
                QStringLiteral(
                    "UPDATE TEMP_APROVE SET DESP = ? WHERE RECP_NO = ? AND PUR_CD = 999 AND DESP = ?"),
                {*text, entry.receipt, entry.text});
    }
}

} // namespace

// Must run before fixedWidthCodesMended() if waiting entries are to be mended; a later call
// replaces the earlier function.
void installBacklogRewrite(BacklogRewrite rewrite)
{
    backlogRewrite() = rewrite;
}

QStringList fixedWidthCodesMended(db::Connection &connection)
{
    // The false keeps Qt from opening the connection itself, so it must already be open for the
    // tables to be listed.
    const QSqlDatabase db = QSqlDatabase::database(connection.sqlConnectionName(), false);
    QStringList tables = db.tables();
    tables.sort(Qt::CaseInsensitive);
    // Read once, before any line is made. Lines about values left alone are searched for in this
    // text, and the row count is part of the line, so a value noted with 3 rows is noted again
    // when it has 4.
    const QString named = OfficeNotes::named(connection);
    QStringList lines;
    for (const MasterTables::Master &m : MasterTables::all()) {
        const QList<Code> codes = textCodesOf(connection, db, m);
        if (codes.isEmpty())
            continue;
        for (const QString &table : std::as_const(tables)) {
            const QSqlRecord record = db.record(table);
            for (int i = 0; i < record.count(); ++i) {
                const QString column = record.fieldName(i);
                // Compares addresses, so namedBy() and all() must hand out the same Master
                // objects. It also means a column is handled under one master only.
                if (record.field(i).metaType().id() != QMetaType::QString ||
                    MasterTables::namedBy(table, column) != &m)
                    continue;
                QStringList values;
                // The inner IS NOT NULL is essential: a single null code in the master would make
                // NOT IN true for no row, and the damaged values would go unseen.
                for (db::Recordset rs = connection.query(
                         QStringLiteral(
                             "SELECT DISTINCT %1 AS VALUE FROM %2 WHERE %1 IS NOT NULL AND %1 NOT IN "
                             "(SELECT %3 FROM %4 WHERE %3 IS NOT NULL)")
                             .arg(column, table, QLatin1String(m.code), QLatin1String(m.table)));
                     !rs.eof(); rs.moveNext())
                    values << rs.text(QStringLiteral("VALUE"));
                for (const QString &stored : std::as_const(values)) {
                    const Shape shape = shapeOf(stored, codes);
                    if (!shape.found)
                        continue;
                    // Counted before the update, which leaves no row with the old value, and bound
                    // exactly as stored, blanks included.
                    const qint64 rows =
                        connection
                            .query(QStringLiteral("SELECT COUNT(*) AS ROWS_HELD FROM %1 WHERE %2 = ?")
                                       .arg(table, column),
                                   {stored})
                            .field(QStringLiteral("ROWS_HELD"))
                            .toLongLong();
                    const QString place = QStringLiteral("%1.%2: \"%3\" (%4)")
                                              .arg(table.toUpper(), column.toUpper(), stored, rowsText(rows));
                    if (const std::optional<Code> code =
                            certain(shape, OfficeSchema::declaredWidth(connection, table, column))) {
                        // One statement mends every row with this value. On a later run the new
                        // value is found in its master and is no longer collected.
                        connection.execute(
                            QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(table, column),
                            {code->code, stored});
                        lines << QStringLiteral("%1 is now %2 of %3.")
                                     .arg(place, described(*code), QLatin1String(m.table));
                        continue;
                    }
                    if (const QString line = leftLine(place, QLatin1String(m.table), shape);
                        !named.contains(line))
                        lines << line;
                }
            }
        }
    }
    // Runs even when the columns gave no lines, since a waiting entry can hold a damaged code that
    // no table has yet.
    mendWaitingBacklogEntries(connection, db, named, lines);
    if (lines.isEmpty())
        return {};
    lines.prepend(
        QStringLiteral("Codes an earlier release stored as it read them from a list by a fixed count "
                       "of characters (a value its master does not hold, ending in a colon or the "
                       "beginning of a code the master holds):"));
    return lines;
}

} // namespace CodeShapesUpgrade
