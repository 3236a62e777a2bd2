#pragma once

#include <QString>

// The shared routines of the program's printing module that the data
// classes use: SQL date literals and the running sequence numbers.
namespace PrintPmt {

// The SQL literal of a date text for the configured database kind: '31-Dec-2024'
// (SQL Server), TO_DATE('31-Dec-2024', 'DD-MON-YYYY') (Oracle), DATE('31.12.2024')
// (kind 3), '2024-12-31' (the embedded database); "NULL" for a text that is no
// date or an unknown kind. For display and statement texts only: values in
// statements are bound, never spliced in.
QString sqlDate(const QString &dateText);

// Raises the counter "OWNER", "FITNESS", "DRAFT" or "ENTRY" (the order of
// entry, EntryOrder) of TPT_SEQUENCE and answers
// its new value, inside the caller's transaction (or one of its own); any
// other text (the comparison is exact) answers 0 and touches nothing. Throws
// db::DbError when the counter cannot be raised or read.
qint64 getNextSequence(const QString &kind);

} // namespace PrintPmt
