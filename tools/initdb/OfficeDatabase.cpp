#include "OfficeDatabase.h"

#include "sqltexts.h"

#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace OfficeDatabase {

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
    db::Transaction transaction(connection);
    for (const QString &statement : splitStatements(script))
        connection.execute(statement);
    transaction.commit();
}

void create(const QString &filePath, bool demo)
{
    if (QFileInfo::exists(filePath))
        throw db::DbError(
            QStringLiteral("%1 exists already; an office database is never overwritten.").arg(filePath));
    {
        QFile file(filePath);
        if (!file.open(QIODevice::WriteOnly))
            throw db::DbError(QStringLiteral("Cannot create %1: %2").arg(filePath, file.errorString()));
    }
    try {
        db::Connection connection;
        connection.open(db::sqliteConnectionString(filePath), {}, {});
        runScript(connection, QString::fromUtf8(dbtexts::schemaSql()));
        if (demo)
            runScript(connection, QString::fromUtf8(dbtexts::demoSql()));
    } catch (...) {
        QFile::remove(filePath);
        throw;
    }
}

} // namespace OfficeDatabase
