// qv_permit_worker DBFILE COUNT USER: issues COUNT contract carriage permits
// as clerk USER, one transaction each, as another workstation would, and
// prints their numbers.
#include "Worker.h"
#include "permits/clsPermit.h"

int main(int argc, char *argv[])
{
    return runWorker(argc, argv, 3, [](const QStringList &args, QTextStream &out) {
        gstrUserId = args[3];
        const clsPermit permit;
        clsPermit::PassengerPermit p;
        p.strValFr = QStringLiteral("15-Jun-2024");
        p.strValTo = QStringLiteral("14-Jun-2029");
        p.intPmtType = 102;
        p.strAction = QStringLiteral("NEW");
        const int count = args[2].toInt();
        for (int i = 0; i < count; ++i) {
            p.strVehNo = QStringLiteral("%1-%2").arg(args[3]).arg(i);
            p.strRcptNo = p.strVehNo;
            const QString result = permit.updatePermitPasngr(p);
            if (result.startsWith(QLatin1String("Error")))
                return result;
            out << result << '\n';
        }
        return QString();
    });
}
