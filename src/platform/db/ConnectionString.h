#pragma once

#include <QString>

namespace db {

// What a stored connection string asks for, in the terms Qt's drivers take.
// The strings are those the settings screen builds: "DSN=name;",
// "Provider=SQLOLEDB.1;Data Source=server;Initial Catalog=db;",
// "Provider=MSDAORA.1;Data Source=db;", "Provider=OraOLEDB.Oracle.1;Data Source=db;",
// and for the embedded database "Provider=SQLite;Data Source=/path/office.db;".
struct ConnectionTarget
{
    enum Driver { Invalid, Sqlite, Odbc };
    Driver driver = Invalid;
    int kind = 0;         // database kind the provider implies, 0 when the string does not say (DSN)
    QString databaseName; // file path for SQLite, ODBC connection text for ODBC
};

// Value of one "Name=value" part of a connection string (name case-insensitive).
QString connectionStringPart(const QString &connectionString, const QString &name);
ConnectionTarget parseConnectionString(const QString &connectionString);
// The connection string of an embedded database file.
QString sqliteConnectionString(const QString &filePath);

} // namespace db
