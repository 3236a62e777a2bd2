// qv_sequence_worker DBFILE COUNT: takes COUNT numbers of the DRAFT counter,
// one transaction each, as a second workstation would, and prints them.
#include "PrintPmt.h"
#include "globals.h"

#include "db/ConnectionString.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 2;
    QTextStream out(stdout);
    try {
        gCnn.open(db::sqliteConnectionString(args[1]), {}, {});
        gintDbType = db::KindSqlite;
        const int count = args[2].toInt();
        for (int i = 0; i < count; ++i)
            out << PrintPmt::getNextSequence(QStringLiteral("DRAFT")) << '\n';
    } catch (const db::DbError &error) {
        QTextStream(stderr) << error.description() << '\n';
        return 1;
    }
    return 0;
}
