#pragma once

#include "sqltexts.h"

#include <QString>
#include <QStringList>
#include <span>

namespace db {
class Connection;
}

// The version of an office database's tables. The program is built for the
// version of the newest script in db/migrations; the office database records
// its own in SCHEMA_VERSION (the highest row), or has no such table when it
// was created before versions were recorded (version 1), and the scripts it
// holds, by name, in SCHEMA_SCRIPTS. An office whose record is not kept true
// (no record, or one written by an earlier program, which counted every
// script up to its version as held) is given every script, each running only
// where the office lacks what it makes: what an office holds is told by what
// it holds, never by its version. An older office database is brought
// forward by running, in order and in one transaction with the new version,
// every script it does not hold; a newer one is never used.
namespace OfficeSchema {

// The version the program was built for.
int builtVersion();

struct Standing
{
    int stored = 0; // the office database's version
    int built = 0;  // the program's
    // The program's scripts the office database does not record, in the
    // order they run: every script where its record is not kept true (each
    // then runs only where the office lacks what it makes); on a server,
    // those numbered above its version.
    QStringList missing;
    // Whether the office keeps a record of the scripts it holds (by name),
    // and whether that record is kept true; the scripts the record does not
    // name (every script where there is no record).
    bool recorded = false;
    bool recordTrue = false;
    QStringList unrecorded = {};
    bool older() const { return stored < built || !missing.isEmpty(); }
    bool newer() const { return stored > built; }
};

// What an upgrade did.
struct Upgraded
{
    Standing before; // read under the upgrade's write lock
    // The scripts that made something the office lacked, in the order they
    // ran; the others found what they make in place (or were passed over as
    // held).
    QStringList ran;
    // The lines its steps leave for the office's log (the twin user ids it
    // kept).
    QStringList notes;
    // What it did, in the user's words; empty when there was nothing to do.
    QString told;
};

// Reads the office database's version. Throws db::DbError when the database
// holds no office (neither SCHEMA_VERSION nor PRINT_HEAD).
Standing standing(db::Connection &connection);

// Brings an older office database forward to the built version, running
// the scripts it does not hold, in one transaction with the notes the user
// must read (OfficeNotes: what it did, and the twin user ids it kept), so
// that an upgrade is never kept without them. Refuses (throws db::DbError) a
// newer database and any database other than the embedded engine's. A step
// that fails leaves the database as it was: the error then names the step
// and says whether the office was found unchanged (see upgradeFailure).
// Nothing is done when another workstation brought it forward in the
// meantime.
Upgraded bringForward(db::Connection &connection);
// The same over the scripts given, for the tests.
Upgraded bringForward(db::Connection &connection, std::span<const dbtexts::Migration> scripts);
// bringForward, answering the version the office was at; the lines its steps
// leave for the office's log go to notes when given.
int upgrade(db::Connection &connection, QStringList *notes = nullptr);
int upgrade(db::Connection &connection, std::span<const dbtexts::Migration> scripts,
            QStringList *notes = nullptr);

// Records the built version and every script in an office database just
// created from db/schema.sql (inside the creator's transaction).
void recordBuiltVersion(db::Connection &connection);

// The messages of the start-up and of quorvel-initdb.
QString newerRefusal(const Standing &s);
QString upgradeQuestion(const Standing &s);
QString serverUpgradeRefusal(const Standing &s);
// Empty when the office database holds the functions the program's
// statements call besides the database's own (a server's administrator makes
// them from db/server; the embedded database is given them by the program);
// else the start-up's refusal, naming the script that makes each one missing
// or answering wrong.
QString serverFunctionsRefusal(db::Connection &connection);
// What an upgrade did: from which version to which, naming the scripts that
// made what the office lacked.
QString upgraded(const Standing &s, const QStringList &ran);
// Why an upgrade failed: the step that failed (a script, the record of the
// new version, or writing the upgrade into the file) and the database's
// reason, then whether the office was found unchanged afterwards.
QString upgradeFailure(const QString &step, const QString &reason, const QString &afterwards);
// What a failure told of an office that failed before anything was written
// to it (opened or read only).
QString untouched();

// The declared width of a text column: characters, 0 when the column has no
// limit, -1 when the column is not found. Read from the declared type on the
// embedded database and from the catalogue on the servers.
int declaredWidth(db::Connection &connection, const QString &table, const QString &column);
// Why USERS.PASSWORD cannot hold a password digest of the given width, or an
// empty text when it can.
QString passwordWidthRefusal(db::Connection &connection, int digestWidth);

// The statements of a script, split at the semicolons that end them (not
// those inside quotes, comments or a trigger's body).
QStringList splitStatements(const QString &script);
// Runs the statements of a script on an open connection, in the caller's
// transaction (or a transaction of its own).
void runScript(db::Connection &connection, const QString &script);
// Runs a migration script as an upgrade does (in the caller's transaction or
// one of its own), with the program's steps that follow it; answers the
// lines those leave for the log. A script runs again unharmed on an office
// that holds what it makes: its statements are written so (CREATE ... IF NOT
// EXISTS, data moves that find nothing left to move), a column it adds that
// the table has is passed over, and a script that cannot be written so names
// on a line "-- Held where: FACT; FACT ..." what an office holding it has
// (see OfficeSchema.cpp), and is passed over on such an office. A failure
// names the script.
QStringList runMigration(db::Connection &connection, const dbtexts::Migration &script);

} // namespace OfficeSchema
