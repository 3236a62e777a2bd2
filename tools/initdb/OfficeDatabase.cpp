#include "OfficeDatabase.h"

#include "sqltexts.h"

#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"

#include <QFile>
#include <QFileInfo>

namespace OfficeDatabase {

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
        db::Transaction transaction(connection);
        runScript(connection, QString::fromUtf8(dbtexts::schemaSql()));
        OfficeSchema::recordBuiltVersion(connection);
        transaction.commit();
        if (demo)
            runScript(connection, QString::fromUtf8(dbtexts::demoSql()));
    } catch (...) {
        QFile::remove(filePath);
        throw;
    }
}

int upgrade(const QString &filePath)
{
    if (!QFileInfo(filePath).isFile())
        throw db::DbError(QStringLiteral("%1 does not exist.").arg(filePath));
    db::Connection connection;
    connection.open(db::sqliteConnectionString(filePath), {}, {});
    return OfficeSchema::upgrade(connection);
}

} // namespace OfficeDatabase
