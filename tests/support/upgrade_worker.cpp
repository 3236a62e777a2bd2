// qv_upgrade_worker DBFILE: a workstation that brings the office in DBFILE
// forward as the program's start does, after its user answered Yes, and is
// ended (killed by the test) right after the upgrade's commit, before it
// could show anything. It opens the file as found, brings it forward, prints
// "committed" and waits to be killed; "failed: REASON" and exit code 1 when
// the upgrade failed.
#include "common/OfficeSchema.h"

#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/DbError.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QThread>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (app.arguments().size() != 2)
        return 2;
    QTextStream out(stdout);
    db::Connection office;
    try {
        office.open(db::sqliteConnectionString(app.arguments().at(1)), {}, {}, 0, db::Journal::AsFound);
        OfficeSchema::bringForward(office);
    } catch (const db::DbError &error) {
        out << "failed: " << error.description() << '\n';
        return 1;
    }
    out << "committed\n";
    out.flush();
    // The test ends it here; it never gets as far as telling anything.
    QThread::sleep(60);
    return 3;
}
