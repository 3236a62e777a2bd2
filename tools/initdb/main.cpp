// quorvel-initdb FILE [--demo]: creates a new office database.
#include "OfficeDatabase.h"

#include "ConnectionSettings.h"
#include "db/ConnectionString.h"
#include "db/DbError.h"
#include "db/SqlDialect.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    QTextStream out(stdout);
    QStringList args = app.arguments().mid(1);
    const bool demo = args.removeAll(QStringLiteral("--demo")) > 0;
    if (args.size() != 1 || args.first().startsWith(QLatin1Char('-'))) {
        err << "usage: quorvel-initdb FILE [--demo]\n"
               "Creates a new office database in FILE (never over an existing file).\n"
               "With --demo it fills a demo office and, when no connection settings are\n"
               "stored for this user, stores settings that point at it.\n";
        return 2;
    }
    const QString path = QFileInfo(args.first()).absoluteFilePath();
    try {
        OfficeDatabase::create(path, demo);
    } catch (const db::DbError &error) {
        err << "quorvel-initdb: " << error.description() << "\n";
        return 1;
    }
    out << "Created " << path << (demo ? " with the demo office" : "") << "\n";
    if (demo && Main::readConnectionSettings().connectionString.isEmpty()) {
        Main::saveConnectionSettings({db::sqliteConnectionString(path), db::KindSqlite, {}, {}});
        out << "Stored the connection settings for this database.\n";
    }
    return 0;
}
