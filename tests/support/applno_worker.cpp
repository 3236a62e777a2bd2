// qv_applno_worker DBFILE CATEGORY COUNT: takes COUNT application numbers of a
// category, one transaction each, as a second workstation would, and prints them.
#include "clsRegistration.h"
#include "globals.h"

#include "db/ConnectionString.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    QTextStream out(stdout);
    try {
        gCnn.open(db::sqliteConnectionString(args[1]), {}, {});
        gintDbType = db::KindSqlite;
        const clsRegistration registration;
        const int count = args[3].toInt();
        for (int i = 0; i < count; ++i) {
            db::Transaction transaction(gCnn);
            out << registration.getNewApplNo(args[2]) << '\n';
            transaction.commit();
        }
    } catch (const db::DbError &error) {
        QTextStream(stderr) << error.description() << '\n';
        return 1;
    }
    return 0;
}
