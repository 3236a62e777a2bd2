#pragma once

#include "platform/db/ColumnValues.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace db {
class Connection;
}

// The master tables of the office (fuels, body types, ownership types,
// classes, permit types, ...) and the columns of the office that name their
// codes, described once: the administration asks here which rows use a code
// (admin/MasterCodes), and every writer that stores a code asks here, inside
// its own transaction, that its master holds it.
namespace MasterTables {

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

const QList<Master> &all();
// The master table of that name; none for a table that is no master.
const Master *of(const QString &table);
// The master whose codes the column of the table holds; none for a column
// that names no master (the master's own columns included).
const Master *namedBy(const QString &table, const QString &column);

// The codes a stored value names: itself, or each code of a list of codes
// (",1,2,", "1,2"); none for an empty value or "ANY".
QStringList codesOf(const QVariant &value);

// The refusal of a code that its master does not hold, for a value stored in
// the column of the table; "" when every code the value names is held (or it
// names none: a column of no master, an empty value, 0 where the master has
// no code 0). The code is looked up by the master's key, a text bound to it.
QString missingRefusal(db::Connection &connection, const QString &table, const QString &column,
                       const QVariant &value);
// The same for every column of a row.
QString rowRefusal(db::Connection &connection, const QString &table, const ColumnValues &row);

// The throwing forms on the shared connection (db::DbError with the refusal),
// for the writers' transactions; requireRowCodes serves as a
// ColumnValues::Check.
void requireCode(const QString &table, const QString &column, const QVariant &value);
void requireRowCodes(const QString &table, const ColumnValues &row);

} // namespace MasterTables
