#include "common/OfficeSchema.h"

#include "common/UserId.h"

#include "platform/db/Connection.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

#include <QRegularExpression>
#include <QSet>
#include <optional>

namespace OfficeSchema {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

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
    if (s.stored >= s.built)
        return QStringLiteral("The office database is at schema version %1 but lacks steps of it: %2.")
            .arg(s.stored)
            .arg(s.missing.join(QStringLiteral(", ")));
    return QStringLiteral("The office database is at schema version %1; this program needs version %2.")
        .arg(s.stored)
        .arg(s.built);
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

QStringList storeUserKeys(db::Connection &connection)
{
    UserId::storeKeys(connection);
    return {};
}

constexpr ProgramStep kProgramSteps[] = {
    {"0056_user_id_full_fold.sql", &storeUserKeys},
    // The twins the new key found and the script kept: the office is told
    // which ids now log in only as stored.
    {"0058_user_id_full_fold_twins.sql", &UserId::twinsReport},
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

// What an office of an earlier program tells of the scripts that do not
// stand where their number says. Two pairs of scripts once shared a number;
// one of each was given a number of its own above the others. And for
// a while the newest script was 0055 while the two 0050 scripts had not both
// joined: an office of version 50 to 55 may lack either, and is checked for
// what each made.
bool usersHaveFoldedId(db::Connection &connection)
{
    return declaredWidth(connection, QStringLiteral("USERS"), QStringLiteral("FOLDED_ID")) >= 0;
}

bool queueHasOneWaitingKey(db::Connection &connection)
{
    return !connection
                .query(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?"),
                       {QStringLiteral("VERIFY_DTLS_ONE_WAITING")})
                .eof();
}

struct EarlierNumbering
{
    const char *name;
    int version;                    // held from this version on
    bool (*made)(db::Connection &); // what it made, where the version does not tell
};

constexpr EarlierNumbering kEarlierNumbering[] = {
    {"0050_user_id_folded_column.sql", 50, &usersHaveFoldedId},
    {"0058_user_id_full_fold_twins.sql", 56, nullptr},
    {"0059_one_waiting_queue_row.sql", 50, &queueHasOneWaitingKey},
};

// The newest version of the program before scripts were recorded by name.
// An office without the record at a later version was brought forward by
// hand (a server's, the scripts run by its administrator): its version tells.
constexpr int kLastUnrecordedVersion = 57;

bool heldByEarlierProgram(db::Connection &connection, const dbtexts::Migration &script, int stored)
{
    if (stored > kLastUnrecordedVersion)
        return script.version <= stored;
    for (const EarlierNumbering &earlier : kEarlierNumbering)
        if (qstrcmp(earlier.name, script.name) == 0)
            return earlier.version <= stored &&
                   (!earlier.made || connection.kind() != db::KindSqlite || earlier.made(connection));
    return script.version <= stored;
}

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

QStringList missingScripts(db::Connection &connection, std::span<const dbtexts::Migration> scripts,
                           int stored)
{
    const std::optional<QSet<QString>> recorded = recordedScripts(connection);
    QStringList missing;
    for (const dbtexts::Migration &script : scripts) {
        const QString name = QLatin1String(script.name);
        if (recorded ? !recorded->contains(name) : !heldByEarlierProgram(connection, script, stored))
            missing << name;
    }
    return missing;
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

} // namespace

int builtVersion()
{
    return dbtexts::schemaVersion();
}

Standing standing(db::Connection &connection)
{
    const int stored = storedVersion(connection);
    return {stored, builtVersion(), missingScripts(connection, dbtexts::migrations(), stored)};
}

int upgrade(db::Connection &connection, QStringList *notes)
{
    return upgrade(connection, dbtexts::migrations(), notes);
}

int upgrade(db::Connection &connection, std::span<const dbtexts::Migration> scripts, QStringList *notes)
{
    if (connection.kind() != db::KindSqlite)
        throw db::DbError(serverUpgradeRefusal(standing(connection)));
    int target = 0;
    for (const dbtexts::Migration &script : scripts)
        target = std::max(target, script.version);
    // The write lock is held from here on, so the version read below is the
    // one the scripts change: two workstations never both bring it forward.
    db::Transaction transaction(connection);
    const int from = storedVersion(connection);
    if (from > target)
        throw db::DbError(newerRefusal({from, target, {}}));
    const QStringList missing = missingScripts(connection, scripts, from);
    if (missing.isEmpty())
        return from;
    QStringList log;
    for (const dbtexts::Migration &script : scripts) {
        if (!missing.contains(QLatin1String(script.name)))
            continue;
        try {
            runScript(connection, QString::fromUtf8(script.sql));
            log << runProgramSteps(connection, script.name);
        } catch (const db::DbError &error) {
            throw db::DbError(QStringLiteral("%1: %2").arg(QLatin1String(script.name), error.description()),
                              error.number(), error.statement());
        }
    }
    if (target > from)
        recordVersion(connection, target);
    recordScripts(connection, scripts);
    transaction.commit();
    if (notes)
        *notes = log;
    return from;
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

QString upgraded(const Standing &s)
{
    if (s.stored >= s.built)
        return QStringLiteral("The office database was given the steps of schema version %1 it lacked: %2.")
            .arg(s.stored)
            .arg(s.missing.join(QStringLiteral(", ")));
    return QStringLiteral("The office database was brought forward from schema version %1 to %2.")
        .arg(s.stored)
        .arg(s.built);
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
    static const QRegularExpression wordAt(QStringLiteral(R"(^[A-Za-z_]+)"));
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
            const QString word = wordAt.match(QStringView(script).mid(i)).captured(0).toUpper();
            if (word == QLatin1String("BEGIN") &&
                current.trimmed().toUpper().startsWith(QLatin1String("CREATE TRIGGER")))
                ++depth;
            else if (word == QLatin1String("END") && depth > 0)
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

void runScript(db::Connection &connection, const QString &script)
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
        connection.execute(statement);
    }
    transaction.commit();
}

} // namespace OfficeSchema
