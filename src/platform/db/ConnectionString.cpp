/*
 * Turns a stored string of "Name=value" parts into the driver, database kind and database name to
 * open, and writes such a string for an embedded file. parseConnectionString() looks up each part
 * through connectionStringPart(), and a string it does not recognise leaves the target Invalid.
 */
#include "platform/db/ConnectionString.h"

#include "platform/db/SqlDialect.h"

#include <QStringList>

namespace db {

QString connectionStringPart(const QString &connectionString, const QString &name)
{
    for (const QString &part : connectionString.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Only the first "=" divides name from value, so a value may itself hold one. When a name
        // comes twice, the first part wins.
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        if (part.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return part.mid(eq + 1).trimmed();
    }
    return {};
}

QString sqliteConnectionString(const QString &filePath)
{
    return QStringLiteral("Provider=SQLite;Data Source=%1;").arg(filePath);
}

ConnectionTarget parseConnectionString(const QString &connectionString)
{
    ConnectionTarget target;
    const QString provider = connectionStringPart(connectionString, QStringLiteral("Provider"));
    const QString source = connectionStringPart(connectionString, QStringLiteral("Data Source"));
    const QString dsn = connectionStringPart(connectionString, QStringLiteral("DSN"));

    // The order of the cases decides: a DSN goes before the OLE DB providers, and its kind stays
    // KindNone, since the string does not tell which server answers. SQLite without a source stays
    // Invalid.
    if (provider.compare(QLatin1String("SQLite"), Qt::CaseInsensitive) == 0) {
        if (!source.isEmpty())
            target = {ConnectionTarget::Sqlite, KindSqlite, source};
    } else if (!dsn.isEmpty()) {
        target = {ConnectionTarget::Odbc, KindNone, QStringLiteral("DSN=%1;").arg(dsn)};
    } else if (provider.startsWith(QLatin1String("SQLOLEDB"), Qt::CaseInsensitive)) {
        // The OLE DB provider's string, translated for the SQL Server ODBC driver.
        const QString catalog = connectionStringPart(connectionString, QStringLiteral("Initial Catalog"));
        target = {ConnectionTarget::Odbc, KindSqlServer,
                  QStringLiteral("Driver={ODBC Driver 18 for SQL Server};Server=%1;Database=%2;")
                      .arg(source, catalog)};
    } else if (provider.startsWith(QLatin1String("MSDAORA"), Qt::CaseInsensitive) ||
               provider.startsWith(QLatin1String("OraOLEDB"), Qt::CaseInsensitive)) {
        target = {ConnectionTarget::Odbc, KindOracle,
                  QStringLiteral("Driver={Oracle ODBC Driver};Dbq=%1;").arg(source)};
    }
    return target;
}

} // namespace db
