#pragma once

#include <QStringList>

namespace db {
class Connection;
}

// Everything a migration must reproduce, one line per fact: tables with their
// columns (order, type, default, not-null, key), indexes with their columns,
// foreign keys, the statements of indexes, triggers and views, and the rows
// of every table but the version's (the rows the schema itself inserts, or
// an office's).
QStringList describe(db::Connection &connection);

// The lines of describe that tell the schema alone, rows aside: its first.
QStringList schemaOf(db::Connection &connection);
