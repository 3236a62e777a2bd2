#pragma once

#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

// Creating an office database on the embedded engine.
namespace OfficeDatabase {

// The statements of a script, split at the semicolons that end them (not
// those inside quotes, comments or a trigger's body).
QStringList splitStatements(const QString &script);

// Runs a script on an open connection, in one transaction.
void runScript(db::Connection &connection, const QString &script);

// Creates a new office database file with the schema (and the demo office
// when demo is true). Refuses an existing file. Throws db::DbError.
void create(const QString &filePath, bool demo);

} // namespace OfficeDatabase
