// qv_applno_worker DBFILE CATEGORY COUNT: takes COUNT application numbers of a
// category, one transaction each, as a second workstation would, and prints them.
#include "Worker.h"
#include "register/clsRegistration.h"

int main(int argc, char *argv[])
{
    return runWorker(argc, argv, 3, [](const QStringList &args, QTextStream &out) {
        const clsRegistration registration;
        const int count = args[3].toInt();
        for (int i = 0; i < count; ++i) {
            db::Transaction transaction(gCnn);
            out << registration.getNewApplNo(args[2]) << '\n';
            transaction.commit();
        }
        return QString();
    });
}
