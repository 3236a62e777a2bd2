#include "common/OfficeSchema.h"

#include "common/UserId.h"

#include "platform/db/Connection.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

#include <QRegularExpression>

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
    {"0056_user_id_full_fold_twins.sql", &UserId::twinsReport},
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

} // namespace

int builtVersion()
{
    return dbtexts::schemaVersion();
}

Standing standing(db::Connection &connection)
{
    return {storedVersion(connection), builtVersion()};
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
        throw db::DbError(newerRefusal({from, target}));
    if (from == target)
        return from;
    QStringList log;
    for (const dbtexts::Migration &script : scripts) {
        if (script.version <= from)
            continue;
        try {
            runScript(connection, QString::fromUtf8(script.sql));
            log << runProgramSteps(connection, script.name);
        } catch (const db::DbError &error) {
            throw db::DbError(QStringLiteral("%1: %2").arg(QLatin1String(script.name), error.description()),
                              error.number(), error.statement());
        }
    }
    recordVersion(connection, target);
    transaction.commit();
    if (notes)
        *notes = log;
    return from;
}

void recordBuiltVersion(db::Connection &connection)
{
    recordVersion(connection, builtVersion());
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
