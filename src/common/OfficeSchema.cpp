#include "common/OfficeSchema.h"
#include "platform/runtime/Separators.h"

#include "common/CodeShapesUpgrade.h"
#include "common/FitnessPenaltyUpgrade.h"
#include "common/OfficeNotes.h"
#include "common/OtherOfficeUpgrade.h"
#include "common/ReceiptNumber.h"
#include "common/StartingRowsUpgrade.h"
#include "common/TaxRestartUpgrade.h"
#include "common/UserId.h"
#include "common/ValidityUpgrade.h"

#include "platform/db/Connection.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

#include <QRegularExpression>
#include <QSet>
#include <optional>

namespace OfficeSchema {

namespace {

using rt::kCrLf;

int storedVersion(db::Connection &connection)
{
    if (connection.tableExists(QStringLiteral("SCHEMA_VERSION"))) {
        const db::Recordset rs = connection.query(QStringLiteral("SELECT MAX(VERSION) FROM SCHEMA_VERSION"));
        if (!rs.eof() && !rs.field(0).isNull())
            return rs.field(0).toInt();
    }
    if (!connection.tableExists(QStringLiteral("PRINT_HEAD")))
        throw db::DbError(
            QStringLiteral("The database holds no office: it has none of the office's tables."));
    return 1;
}

QString olderLine(const OfficeSchema::Standing &s)
{
    const QString names = QStringLiteral(", ");
    if (s.stored < s.built)
        return QStringLiteral("The office database is at schema version %1; this program needs version %2.")
            .arg(s.stored)
            .arg(s.built);
    if (s.recordTrue)
        return QStringLiteral("The office database is at schema version %1 but lacks steps of it: %2.")
            .arg(s.stored)
            .arg(s.missing.join(names));
    // A record an earlier program kept (or none) does not tell what the
    // office holds: every step is checked, and only what it lacks is made.
    if (s.recorded)
        return QStringLiteral("The office database is at schema version %1, but its record of the steps it "
                              "holds, kept by an earlier program, does not name %2: every step is checked "
                              "against what the office holds, and only what it lacks is made.")
            .arg(s.stored)
            .arg(s.unrecorded.join(names));
    return QStringLiteral("The office database is at schema version %1 but keeps no record of the steps it "
                          "holds: every step is checked against what the office holds, and only what it "
                          "lacks is made.")
        .arg(s.stored);
}

// A step of an upgrade that only the program can take: a column whose value
// the program computes (a user's key) is written after the script that makes
// room for it and before the next script, which builds on it. The scripts
// themselves use the database's built-in functions only.
// A step answers the lines it leaves in the upgrade's log.
struct ProgramStep
{
    const char *afterScript;
    QStringList (*run)(db::Connection &connection);
};

// The keys the program gives the ids, written where the stored ones differ;
// the twins this finds are told once, after the script that marks them.
QStringList writeUserKeys(db::Connection &connection)
{
    UserId::writeStaleKeys(connection);
    return {};
}

// The clearances an earlier release's alteration moved where a later
// alteration moved its start aside, restored; then what those vehicles were
// charged twice, by the pairing script of 0106.
QStringList movedAlterationsRestored(db::Connection &connection)
{
    QString pairs;
    for (const dbtexts::Migration &m : dbtexts::migrations())
        if (qstrcmp(m.name, "0106_tax_charged_twice.sql") == 0)
            pairs = QString::fromUtf8(m.sql);
    return TaxRestartUpgrade::movedUntaxedAlterationsRestored(connection, pairs);
}

constexpr ProgramStep kProgramSteps[] = {
    {"0056_user_id_full_fold.sql", &writeUserKeys},
    // The twins the key found and the script kept, and the users whose ids
    // cannot be typed at the login: the office is told how each logs in.
    {"0058_user_id_full_fold_twins.sql", &UserId::keptUsersReport},
    // Tax paid at another office left under a number of this office's own
    // receipts: brought apart where it can be, and named.
    {"0072_other_office_payments_told_apart.sql", &OtherOfficeUpgrade::bringMergedPaymentsApart},
    // Vehicles whose road tax a conversion or an alteration started afresh
    // while it was in arrears: named, with the day their tax is read as paid
    // up to.
    {"0078_tax_start_after_conversion.sql", &TaxRestartUpgrade::arrearsNamed},
    {"0085_tax_start_in_arrears.sql", &TaxRestartUpgrade::arrearsNamed},
    {"0086_tax_start_of_untaxed_alterations.sql", &TaxRestartUpgrade::untaxedAlterationsRestored},
    {"0087_tax_start_after_two_conversions.sql", &TaxRestartUpgrade::arrearsNamed},
    // The late-fitness penalty rows moved where the approval reads them:
    // each waiting test whose penalty changes named with both amounts.
    {"0089_fitness_penalties_under_the_fitness_fee.sql", &FitnessPenaltyUpgrade::penaltiesMovedNamed},
    // Tax paid at another office that a cancellation of this office's
    // receipt of its number took with it: named, to be recorded again.
    {"0092_other_office_receipts_as_meant.sql", &OtherOfficeUpgrade::nameSweptPayments},
    // A cancelled payment's key that an earlier program gave again to the
    // next office's payment of the number: the cancelled lines moved apart.
    {"0093_other_office_keys_given_again.sql", &OtherOfficeUpgrade::separateReusedKeys},
    // The same restore where the vehicle was charged again since, and the
    // vehicles an earlier release charged twice for one tax: named.
    {"0105_tax_start_of_untaxed_alterations_paid_since.sql", &TaxRestartUpgrade::untaxedAlterationsRestored},
    {"0106_tax_charged_twice.sql", &TaxRestartUpgrade::chargedTwiceNamed},
    // Cars an earlier release stored as valid four weeks from their
    // registration: given their registration's validity, and named.
    {"0110_car_validity_of_four_weeks.sql", &ValidityUpgrade::carsValidityRepaired},
    // Another office's receipt number compared by its groups of letters and
    // digits: the folded number of every payment written, and the payments
    // the rule makes one receipt named.
    {"0125_other_office_numbers_by_their_groups.sql", &OtherOfficeUpgrade::numbersByTheirGroups},
    // The penalty rules of late road tax and the Report RTO list's offices
    // an office lacked: named, with the day the counters charge from.
    {"0126_penalty_rules_and_report_offices.sql", &StartingRowsUpgrade::addedNamed},
    // Numbers changed by other means before the office's triggers cleared
    // their folded form: folded once, and the payments made one named.
    {"0127_other_office_numbers_changed_by_other_means.sql", &OtherOfficeUpgrade::correctedNumbersFolded},
    // The same restore of an alteration whose start a later alteration moved
    // aside, and what the vehicle was charged twice: named.
    {"0132_tax_start_of_untaxed_alterations_moved_aside.sql", &movedAlterationsRestored},
    // Starts an earlier release wrote for vehicles never cleared, read again
    // by the day every judge reads their tax from: those in arrears named.
    {"0133_tax_start_of_vehicles_never_cleared_read_again.sql", &TaxRestartUpgrade::arrearsNamed},
    // The shapes of other offices' payments that 0093 and 0125 mend, looked
    // for again on an office brought forward before those steps learnt them:
    // keys given again brought apart, receipts made one named.
    {"0137_other_office_shapes_on_every_office.sql", &OtherOfficeUpgrade::shapesMended},
    // Heads of tax an earlier release took as fees at "Fee - Tax Related",
    // which cleared no period: named, with their receipts and periods.
    // Days an exemption's clearance freed that no balance asks: named,
    // with the road that records what they owe.
    {"0135_freed_days_left_unasked.sql", &TaxRestartUpgrade::freedDaysUnaskedNamed},
    {"0140_tax_taken_at_the_fee_counter.sql", &TaxRestartUpgrade::taxTakenAsFeeNamed},
    // Codes an earlier release stored as it read them by a fixed count of
    // characters ("T2:", "NI" of NIA01): mended where the code is certain,
    // the rest named.
    {"0144_codes_read_by_a_fixed_width.sql", &CodeShapesUpgrade::fixedWidthCodesMended},
    // Conversions and alterations of vehicles ever exempted whose history
    // tells no Tax Mode from before them: named.
    {"0155_tax_modes_kept_in_the_histories.sql", &TaxRestartUpgrade::taxModesUntoldNamed},
};

QStringList runProgramSteps(db::Connection &connection, const char *scriptName)
{
    QStringList notes;
    for (const ProgramStep &step : kProgramSteps)
        if (qstrcmp(step.afterScript, scriptName) == 0)
            notes << step.run(connection);
    return notes;
}

void recordVersion(db::Connection &connection, int version)
{
    connection.execute(QStringLiteral("INSERT INTO SCHEMA_VERSION (VERSION, APPLIED_ON) VALUES (?, ?)"),
                       {version, rt::isoDateTime(rt::Clock::now())});
}

const QString kScriptsTable = QStringLiteral("SCHEMA_SCRIPTS");

// The script from which an office's record of the scripts it holds is true.
// An earlier program recorded as held every script numbered up to the
// office's version, some of which the office never ran (scripts joined the
// program out of the order of their numbers), and an office of a program
// before the record holds whatever its program's scripts made: an office that
// does not record this script is given every script, each of which runs only
// where the office lacks what it makes.
const QLatin1String kRecordKeptTrue("0063_scripts_held_by_what_they_made.sql");

// The scripts the office records by name; none where it has no such table
// (an office of an earlier program) and on a server.
std::optional<QSet<QString>> recordedScripts(db::Connection &connection)
{
    if (connection.kind() != db::KindSqlite || !connection.tableExists(kScriptsTable))
        return std::nullopt;
    QSet<QString> names;
    for (db::Recordset rs = connection.query(QStringLiteral("SELECT NAME FROM SCHEMA_SCRIPTS")); !rs.eof();
         rs.moveNext())
        names.insert(rs.field(0).toString());
    return names;
}

// The office's version and the scripts an upgrade runs: those the office
// does not record, or every script where its record is not kept true. A
// server's office, brought forward by its administrator, lacks the scripts
// numbered above its version.
Standing readStanding(db::Connection &connection, std::span<const dbtexts::Migration> scripts)
{
    Standing s;
    s.stored = storedVersion(connection);
    for (const dbtexts::Migration &script : scripts)
        s.built = std::max(s.built, script.version);
    const std::optional<QSet<QString>> recorded = recordedScripts(connection);
    s.recorded = recorded.has_value();
    s.recordTrue = recorded && recorded->contains(kRecordKeptTrue);
    for (const dbtexts::Migration &script : scripts) {
        const QString name = QLatin1String(script.name);
        bool held = false;
        if (connection.kind() != db::KindSqlite)
            held = script.version <= s.stored;
        else if (s.recordTrue)
            held = recorded->contains(name);
        if (!held)
            s.missing << name;
        if (connection.kind() == db::KindSqlite ? !(recorded && recorded->contains(name)) : !held)
            s.unrecorded << name;
    }
    return s;
}

// Records every script given as held (they all are, once an upgrade or a
// creation has run), where the office has the table.
void recordScripts(db::Connection &connection, std::span<const dbtexts::Migration> scripts)
{
    const std::optional<QSet<QString>> recorded = recordedScripts(connection);
    if (!recorded)
        return;
    const QString now = rt::isoDateTime(rt::Clock::now());
    for (const dbtexts::Migration &script : scripts)
        if (!recorded->contains(QLatin1String(script.name)))
            connection.execute(QStringLiteral("INSERT INTO SCHEMA_SCRIPTS (NAME, APPLIED_ON) VALUES (?, ?)"),
                               {QLatin1String(script.name), now});
}

// What a script's "-- Held where:" line names, one fact at a time:
// "TABLE.COLUMN" (the column stands), "TABLE.COLUMN TYPE" (with that declared
// type), "TABLE.COLUMN key" (in the primary key), "index NAME" and
// "unique index NAME".
bool factHolds(db::Connection &connection, const QString &fact)
{
    static const QRegularExpression indexFact(QStringLiteral(R"(^(unique )?index (\w+)$)"));
    static const QRegularExpression columnFact(QStringLiteral(R"(^(\w+)\.(\w+)(?: (\S+))?$)"));
    if (const QRegularExpressionMatch m = indexFact.match(fact); m.hasMatch()) {
        const db::Recordset rs = connection.query(
            QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND name = ?"),
            {m.captured(2)});
        return !rs.eof() &&
               (m.captured(1).isEmpty() ||
                rs.field(0).toString().startsWith(QLatin1String("CREATE UNIQUE"), Qt::CaseInsensitive));
    }
    const QRegularExpressionMatch m = columnFact.match(fact);
    if (!m.hasMatch())
        throw db::DbError(QStringLiteral("A script's held line names what it cannot check: ") + fact);
    const db::Recordset rs = connection.query(
        QStringLiteral("SELECT type, pk FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE"),
        {m.captured(1), m.captured(2)});
    if (rs.eof())
        return false;
    const QString want = m.captured(3);
    if (want.isEmpty())
        return true;
    if (want == QLatin1String("key"))
        return rs.field(1).toInt() > 0;
    return rs.field(0).toString().compare(want, Qt::CaseInsensitive) == 0;
}

// Whether the office holds what a script makes so that it is not run again.
// Every office holds the first version's script (the office's tables begin
// there; it never changes). A script that cannot be written to run again
// unharmed (a table built anew, a key replaced by a later script's) names on
// its "Held where" line what an office holding it has.
bool held(db::Connection &connection, const dbtexts::Migration &script, const QString &text)
{
    if (script.version == 1)
        return connection.tableExists(QStringLiteral("PRINT_HEAD"));
    static const QRegularExpression heldLine(QStringLiteral(R"(^-- Held where: (.+)$)"),
                                             QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = heldLine.match(text);
    if (!m.hasMatch())
        return false;
    for (const QString &fact : m.captured(1).split(QLatin1Char(';')))
        if (!factHolds(connection, fact.trimmed()))
            return false;
    return true;
}

// SQLite adds a column with no "IF NOT EXISTS": the runner passes over a
// column the table has.
bool columnStands(db::Connection &connection, const QString &statement)
{
    static const QRegularExpression addColumn(
        QStringLiteral(R"(^\s*ALTER\s+TABLE\s+(\w+)\s+ADD\s+(?:COLUMN\s+)?(\w+))"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = addColumn.match(statement);
    return m.hasMatch() && !connection
                                .query(QStringLiteral("SELECT 1 FROM pragma_table_info(?) WHERE name = ? "
                                                      "COLLATE NOCASE"),
                                       {m.captured(1), m.captured(2)})
                                .eof();
}

// What an upgrade's steps leave in the office, as far as a step is
// concerned: its tables, columns, indexes, triggers and views as the
// database declares them, and the rows written on the connection. The
// planner's statistics (SQLite's own tables, which a script may refresh)
// are no part of it.
struct Footprint
{
    QString schema;
    qint64 changes = 0;
    bool operator==(const Footprint &) const = default;
};

Footprint footprint(db::Connection &connection)
{
    return {
        connection
            .query(QStringLiteral("SELECT GROUP_CONCAT(type || ' ' || name || ' ' || COALESCE(sql, ''), "
                                  "CHAR(10)) FROM (SELECT type, name, sql FROM sqlite_master WHERE name NOT "
                                  "LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY type, name)"))
            .field(0)
            .toString(),
        connection.query(QStringLiteral("SELECT total_changes()")).field(0).toLongLong()};
}

// What shows whether an upgrade that failed left the office as it found it:
// its version, its record of the scripts and its schema.
struct Found
{
    int version = 0;
    qint64 scripts = 0;
    QString schema;
    bool operator==(const Found &) const = default;
};

Found found(db::Connection &connection)
{
    Found f;
    f.version = storedVersion(connection);
    if (connection.tableExists(kScriptsTable))
        f.scripts =
            connection.query(QStringLiteral("SELECT COUNT(*) FROM SCHEMA_SCRIPTS")).field(0).toLongLong();
    f.schema = footprint(connection).schema;
    return f;
}

// What the office was found to be after a failed upgrade; before is empty
// when the upgrade failed before it wrote anything.
QString afterFailure(db::Connection &connection, const std::optional<Found> &before)
{
    if (!before)
        return untouched();
    try {
        if (found(connection) == *before)
            return QStringLiteral("The office database is unchanged: it is still at schema version %1, as "
                                  "before the upgrade.")
                .arg(before->version);
        return QStringLiteral("The office database does not read as it did before the upgrade: put back the "
                              "copy taken before it.");
    } catch (const db::DbError &error) {
        return QStringLiteral("Whether the office database is unchanged could not be checked (%1): put back "
                              "the copy taken before the upgrade.")
            .arg(error.description());
    }
}

// What one script of an upgrade did.
enum class Ran { PassedOver, FoundInPlace, Made };

// Runs one script as an upgrade does (see runMigration), without naming it
// in a failure.
QStringList runOne(db::Connection &connection, const dbtexts::Migration &script, Ran *ran);

} // namespace

int builtVersion()
{
    return dbtexts::schemaVersion();
}

Standing standing(db::Connection &connection)
{
    return readStanding(connection, dbtexts::migrations());
}

Upgraded bringForward(db::Connection &connection)
{
    return bringForward(connection, dbtexts::migrations());
}

int upgrade(db::Connection &connection, QStringList *notes)
{
    return upgrade(connection, dbtexts::migrations(), notes);
}

int upgrade(db::Connection &connection, std::span<const dbtexts::Migration> scripts, QStringList *notes)
{
    const Upgraded done = bringForward(connection, scripts);
    if (notes)
        *notes = done.notes;
    return done.before.stored;
}

Upgraded bringForward(db::Connection &connection, std::span<const dbtexts::Migration> scripts)
{
    if (connection.kind() != db::KindSqlite)
        throw db::DbError(serverUpgradeRefusal(standing(connection)));
    Upgraded done;
    // The step under way, for the message of a failure (a disk too full for
    // the journal fails the first of them); what the office was found to be
    // once it was read.
    QString step = QStringLiteral("reading the office database's schema version");
    std::optional<Found> before;
    try {
        // The write lock is held from here on, so the version read below is
        // the one the scripts change: two workstations never both bring it
        // forward.
        db::Transaction transaction(connection);
        done.before = readStanding(connection, scripts);
        if (done.before.newer()) {
            step.clear(); // no failure of the upgrade: it is refused
            throw db::DbError(newerRefusal(done.before));
        }
        if (done.before.missing.isEmpty())
            return done;
        before = found(connection);
        // What an earlier step of this upgrade named counts as named for the
        // later ones.
        const OfficeNotes::UpgradeLines named(done.notes);
        for (const dbtexts::Migration &script : scripts) {
            if (!done.before.missing.contains(QLatin1String(script.name)))
                continue;
            const QString name = QLatin1String(script.name);
            step = QStringLiteral("the step %1").arg(name);
            Ran ran = Ran::PassedOver;
            done.notes << runOne(connection, script, &ran);
            // Named as run: a script that made what the office lacked, or one
            // its record lacks that ran (not one passed over as held). A
            // script the record names, run again only because the record is
            // not kept true, that found what it makes in place is not.
            if (ran == Ran::Made ||
                (ran == Ran::FoundInPlace && done.before.recorded && done.before.unrecorded.contains(name)))
                done.ran << name;
        }
        step = QStringLiteral("recording the version and the steps the office now holds");
        if (done.before.built > done.before.stored)
            recordVersion(connection, done.before.built);
        recordScripts(connection, scripts);
        // What the user must read is kept with the upgrade, in its
        // transaction: a program ended before it was shown shows it at the
        // next start.
        done.told = upgraded(done.before, done.ran);
        OfficeNotes::keep(connection, QStringLiteral("Upgrade"), done.told);
        OfficeNotes::keep(connection, QStringLiteral("Upgrade"), done.notes.join(kCrLf));
        step = QStringLiteral("writing the upgrade into the office database");
        transaction.commit();
    } catch (const db::DbError &error) {
        // The transaction is rolled back by now.
        if (step.isEmpty())
            throw;
        throw db::DbError(upgradeFailure(step, error.description(), afterFailure(connection, before)),
                          error.number(), error.statement());
    }
    return done;
}

void recordBuiltVersion(db::Connection &connection)
{
    recordVersion(connection, builtVersion());
    recordScripts(connection, dbtexts::migrations());
}

QString newerRefusal(const Standing &s)
{
    return QStringLiteral("The office database is at schema version %1, newer than version %2 that this "
                          "program was built for.")
               .arg(s.stored)
               .arg(s.built) +
           kCrLf + QStringLiteral("Install the newer program; this one does not use the database.");
}

QString upgradeQuestion(const Standing &s)
{
    return olderLine(s) + kCrLf +
           QStringLiteral("Every workstation must be closed and a copy of the database file taken first.") +
           kCrLf + QStringLiteral("Bring the database forward now (Yes), or end the program (No)?");
}

QString serverUpgradeRefusal(const Standing &s)
{
    return olderLine(s) + kCrLf +
           QStringLiteral("A server's office database is brought forward by its administrator with the "
                          "scripts of db/migrations.");
}

QString serverFunctionsRefusal(db::Connection &connection)
{
    if (connection.kind() == db::KindSqlite)
        return {};
    // The fold of a receipt number, asked of a number whose every rule shows.
    const QString name = QLatin1String(ReceiptNumber::foldedFunction());
    const QString sample = QStringLiteral("mys/055-b7");
    QString answer;
    try {
        db::Recordset rs = connection.query(
            connection.dialect().valueQuery(connection.dialect().functionCall(name, QStringLiteral("?"))),
            {sample});
        if (!rs.eof())
            answer = rs.field(0).toString();
    } catch (const db::DbError &) {
        answer.clear();
    }
    if (answer == ReceiptNumber::folded(sample))
        return {};
    const QString script =
        connection.kind() == db::KindSqlServer ? QStringLiteral("sqlserver") : QStringLiteral("oracle");
    return QStringLiteral("The office database lacks the function %1, which compares receipt numbers as "
                          "people write them (\"%2\" answered \"%3\" where \"%4\" is due). Its administrator "
                          "creates it with db/server/%1.%5.sql; the program ends.")
        .arg(name, sample, answer, ReceiptNumber::folded(sample), script);
}

QString upgraded(const Standing &s, const QStringList &ran)
{
    const QString names = ran.join(QStringLiteral(", "));
    QString told;
    if (s.stored < s.built)
        told =
            ran.isEmpty()
                ? QStringLiteral("The office database was brought forward from schema version %1 to %2: it "
                                 "held what every step makes already.")
                      .arg(s.stored)
                      .arg(s.built)
                : QStringLiteral("The office database was brought forward from schema version %1 to %2 by "
                                 "the steps it lacked: %3.")
                      .arg(s.stored)
                      .arg(s.built)
                      .arg(names);
    else
        told = ran.isEmpty()
                   ? QStringLiteral("The office database held what every step of schema version %1 "
                                    "makes already; its record now names every step.")
                         .arg(s.stored)
                   : QStringLiteral("The office database was given the steps of schema version %1 it "
                                    "lacked: %2.")
                         .arg(s.stored)
                         .arg(names);
    // Steps that were checked and found what they make in place are not
    // named as run.
    if (!ran.isEmpty() && ran.size() < s.missing.size())
        told += QStringLiteral(" Every other step found what it makes in place.");
    return told;
}

QString untouched()
{
    return QStringLiteral("The office database is unchanged: nothing was written to it.");
}

QString upgradeFailure(const QString &step, const QString &reason, const QString &afterwards)
{
    return QStringLiteral("The office database was not brought forward: %1 failed (%2).").arg(step, reason) +
           kCrLf + afterwards;
}

int declaredWidth(db::Connection &connection, const QString &table, const QString &column)
{
    const db::Recordset rs = connection.query(connection.dialect().columnWidthQuery(), {table, column});
    if (rs.eof())
        return -1;
    // The servers answer the width; the embedded database the declared type,
    // whose width is the number in brackets ("VARCHAR(200)"), none meaning no limit.
    bool number = false;
    const qint64 width = rs.field(0).value().toLongLong(&number);
    if (number)
        return width > 0 ? int(width) : 0;
    static const QRegularExpression bracketed(QStringLiteral(R"(\(\s*(\d+))"));
    const QRegularExpressionMatch match = bracketed.match(rs.field(0).toString());
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QString passwordWidthRefusal(db::Connection &connection, int digestWidth)
{
    const int width = declaredWidth(connection, QStringLiteral("USERS"), QStringLiteral("PASSWORD"));
    if (width < 0)
        return QStringLiteral("The office database has no column USERS.PASSWORD.");
    if (width > 0 && width < digestWidth)
        return QStringLiteral("The column USERS.PASSWORD holds %1 characters, too few for a password digest "
                              "(%2).")
                   .arg(width)
                   .arg(digestWidth) +
               kCrLf +
               QStringLiteral(
                   "Ask the database administrator to widen it to VARCHAR(200); the program ends.");
    return {};
}

QStringList splitStatements(const QString &script)
{
    QStringList statements;
    QString current;
    bool inQuote = false;
    int depth = 0; // BEGIN ... END of a trigger body
    // The word of ASCII letters and underscores that begins at a position.
    const auto wordAt = [&script](qsizetype at) {
        qsizetype end = at;
        while (end < script.size() && ((script[end] >= QLatin1Char('A') && script[end] <= QLatin1Char('Z')) ||
                                       (script[end] >= QLatin1Char('a') && script[end] <= QLatin1Char('z')) ||
                                       script[end] == QLatin1Char('_')))
            ++end;
        return QStringView(script).mid(at, end - at);
    };
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar c = script[i];
        if (!inQuote && c == QLatin1Char('-') && i + 1 < script.size() && script[i + 1] == QLatin1Char('-')) {
            while (i < script.size() && script[i] != QLatin1Char('\n'))
                ++i;
            current += QLatin1Char('\n');
            continue;
        }
        if (c == QLatin1Char('\'')) {
            inQuote = !inQuote;
        } else if (!inQuote && c.isLetter() &&
                   (i == 0 || !(script[i - 1].isLetterOrNumber() || script[i - 1] == QLatin1Char('_')))) {
            const QStringView word = wordAt(i);
            if (word.compare(QLatin1String("BEGIN"), Qt::CaseInsensitive) == 0 &&
                current.trimmed().startsWith(QLatin1String("CREATE TRIGGER"), Qt::CaseInsensitive))
                ++depth;
            else if (word.compare(QLatin1String("END"), Qt::CaseInsensitive) == 0 && depth > 0)
                --depth;
        }
        if (!inQuote && depth == 0 && c == QLatin1Char(';')) {
            if (!current.trimmed().isEmpty())
                statements.append(current.trimmed());
            current.clear();
            continue;
        }
        current += c;
    }
    if (!current.trimmed().isEmpty())
        statements.append(current.trimmed());
    return statements;
}

namespace {

// Runs the statements of a script in a transaction (the caller's, or one of
// its own); a migration's ALTER TABLE ... ADD of a column the table has is
// passed over.
void runStatements(db::Connection &connection, const QString &script, bool migration)
{
    // A script only writes. A statement that reads (a bare VALUES list left
    // behind when two rows of inserts were joined by hand) would run without
    // error and insert nothing, so it is refused.
    static const QRegularExpression readsOnly(QStringLiteral("^(?:\\s|--[^\\n]*\\n)*(?:VALUES|SELECT)\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
    db::Transaction transaction(connection);
    for (const QString &statement : splitStatements(script)) {
        if (readsOnly.match(statement).hasMatch())
            throw db::DbError(QStringLiteral("A script statement reads instead of writing: ") +
                              statement.trimmed().left(120));
        if (!(migration && columnStands(connection, statement)))
            connection.execute(statement);
    }
    transaction.commit();
}

} // namespace

void runScript(db::Connection &connection, const QString &script)
{
    runStatements(connection, script, false);
}

namespace {

QStringList runOne(db::Connection &connection, const dbtexts::Migration &script, Ran *ran)
{
    const QString text = QString::fromUtf8(script.sql);
    db::Transaction transaction(connection);
    QStringList notes;
    Ran what = Ran::PassedOver;
    if (!held(connection, script, text)) {
        const Footprint before = footprint(connection);
        runStatements(connection, text, true);
        notes = runProgramSteps(connection, script.name);
        what = footprint(connection) == before ? Ran::FoundInPlace : Ran::Made;
    }
    transaction.commit();
    if (ran)
        *ran = what;
    return notes;
}

} // namespace

QStringList runMigration(db::Connection &connection, const dbtexts::Migration &script)
{
    try {
        return runOne(connection, script, nullptr);
    } catch (const db::DbError &error) {
        throw db::DbError(QStringLiteral("%1: %2").arg(QLatin1String(script.name), error.description()),
                          error.number(), error.statement());
    }
}

} // namespace OfficeSchema
