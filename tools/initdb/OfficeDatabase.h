#pragma once

#include "common/OfficeSchema.h"

#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

// Creating an office database on the embedded engine.
namespace OfficeDatabase {

using OfficeSchema::runScript;
using OfficeSchema::splitStatements;

// Creates a new office database file with the schema, recording the schema
// version the program was built for (and the demo office when demo is true).
// Refuses an existing file. Throws db::DbError.
void create(const QString &filePath, bool demo);

// Brings the office database in the file forward to the built schema
// version; answers the version it was at. Throws db::DbError (and changes
// nothing) when the file is missing, holds no office, is of a newer version
// or a script fails. The lines the upgrade leaves for the log (the twin
// user ids it kept) go to notes when given.
int upgrade(const QString &filePath, QStringList *notes = nullptr);

} // namespace OfficeDatabase
