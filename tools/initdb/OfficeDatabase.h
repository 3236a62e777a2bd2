#pragma once

#include "common/OfficeSchema.h"

#include "platform/db/OfficeFile.h"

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

// What an upgrade found and did.
struct Upgrade
{
    OfficeSchema::Standing before;
    QStringList notes;              // the lines it leaves for the log (the twin user ids it kept)
    QList<db::AccessChange> access; // what it did to the files' access (see db::closeOfficeToOthers)
};

// Brings the office database in the file forward to the built schema
// version, and closes the file and its journal to users outside the file's
// group. Throws
// db::DbError (and changes nothing) when the file is missing, holds no
// office, is of a newer version or a script fails.
Upgrade upgrade(const QString &filePath);

} // namespace OfficeDatabase
