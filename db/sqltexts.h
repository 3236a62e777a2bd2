#pragma once

#include <span>

// The office database's schema, the rows every office starts with (its roles
// and menu items), demo data and migration scripts as shipped in db/*.sql and
// db/migrations/*.sql.
namespace dbtexts {
const char *schemaSql();
const char *officeSql();
const char *demoSql();

// A migration script of db/migrations: NNNN_<topic>.sql brings an office
// database forward to version NNNN.
struct Migration
{
    int version;
    const char *name;
    const char *sql;
};
// Every script, in order of version, then of name.
std::span<const Migration> migrations();
// The version the program is built for: the highest of the scripts.
int schemaVersion();
} // namespace dbtexts
