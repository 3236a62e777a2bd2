#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace db {
class Connection;
}

// The codes of the master tables (fuels, body types, ownership types,
// classes, permit types, ...) stand in the rows of the register, the models,
// the tax slabs, the entries waiting for approval and the other records, and
// some are named by the program's own rules. One description says which
// columns of the office name which master (common/MasterTables), the
// entries' own layouts which of their values go to which column
// (register/queue/EntryColumns), one table which codes the rules name
// (common/CodeRules); a code some row, entry or rule uses is neither
// renumbered nor deleted (those rows would name a code that no longer
// exists, the rule would apply to other vehicles), a code nothing uses is
// free, and no two rows of a master go by one name. Every writer of a master
// table (the master grid, the two-column master writer) asks here, inside
// its own transaction and on its own connection.
namespace MasterCodes {

// Rows of one kind that use a code.
struct Use
{
    QString what; // "vehicles", "models", ...
    qint64 count = 0;
};

// A column of the office.
struct Place
{
    QString table;
    QString column;
    bool text = true; // a text column (a code, or a list of codes), else a number
};

// The code column of a master table the office's rows refer to ("" for a
// table that is no master), and the column that names its rows.
QString codeColumn(const QString &table);
QString nameColumn(const QString &table);

// The master tables described, and of each: the places of the office that
// hold its codes, the column names its codes go by, and the columns of those
// names that hold something else.
QStringList masterTables();
QList<Place> placesOf(db::Connection &connection, const QString &table);
QStringList columnNamesOf(const QString &table);
QStringList notCodesOf(const QString &table);

// The rows that use the code of the master table, kind by kind (only kinds
// with at least one row); the entries waiting for approval count as
// "entries awaiting approval".
QList<Use> usesOf(db::Connection &connection, const QString &table, const QVariant &code);

// The refusal of renumbering (newCode valid) or deleting (newCode invalid)
// the code of a row of the master table; "" when nothing uses it. For a
// table that is no master, no code is renumbered or deleted.
QString changeRefusal(db::Connection &connection, const QString &table, const QVariant &code,
                      const QVariant &newCode);

// The refusal of a code that another row of the table has already
// ("FUEL code 2 is already DIESEL"); "" when it is free.
QString duplicateRefusal(db::Connection &connection, const QString &table, const QString &column,
                         const QVariant &newCode);

// The refusal of a name that another row of the master has already, whatever
// its blanks and case ("FUEL PETROL (code 1) exists already: ..."); "" when
// no other row (another code than the row's own) goes by it.
QString nameRefusal(db::Connection &connection, const QString &table, const QVariant &code,
                    const QString &newName);

} // namespace MasterCodes
