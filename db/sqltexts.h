#pragma once

// The office database's schema and demo data as shipped in db/*.sql.
namespace dbtexts {
const char *schemaSql();
const char *demoSql();
} // namespace dbtexts
