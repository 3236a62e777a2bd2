#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace db {
class Connection;
}

// The codes of the simple master tables (fuels, body types, ownership
// types, ...) stand in the rows of the register, the models, the tax slabs
// and the other records. A code some row uses is neither renumbered nor
// deleted: those rows would name a code that no longer exists. Every writer
// of a master table (the master grid, the two-column master writer) asks
// here, inside its own transaction and on its own connection.
namespace MasterCodes {

// Rows of one kind that use a code.
struct Use
{
    QString what; // "vehicles", "models", ...
    qint64 count = 0;
};

// The code column of a master table the office's rows refer to ("" for a
// table whose uses are not known here).
QString codeColumn(const QString &table);

// The rows that use the code of the master table, kind by kind (only kinds
// with at least one row).
QList<Use> usesOf(db::Connection &connection, const QString &table, const QVariant &code);

// The refusal of renumbering (newCode valid) or deleting (newCode invalid)
// the code of a row of the master table; "" when nothing uses it. For a
// table whose uses are not known here, no code is renumbered or deleted.
QString changeRefusal(db::Connection &connection, const QString &table, const QVariant &code,
                      const QVariant &newCode);

// The refusal of a code that another row of the table has already
// ("FUEL code 2 is already DIESEL"); "" when it is free.
QString duplicateRefusal(db::Connection &connection, const QString &table, const QString &column,
                         const QVariant &newCode);

} // namespace MasterCodes
