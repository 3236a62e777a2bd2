// qv_permitissue_worker DBFILE RCPTNO: as a clerk of another workstation,
// issues a goods permit (type 111) against the fee of receipt RCPTNO and
// prints the writer's answer.
#include "Worker.h"
#include "permits/clsPermit1.h"

int main(int argc, char *argv[])
{
    return runWorker(argc, argv, 2, [](const QStringList &args, QTextStream &out) {
        gstrUserId = QStringLiteral("CLERK2");
        clsPermit1::GoodsPermit g;
        g.strVehNo = QStringLiteral("KA01G5555");
        g.strRecptNo = args[2];
        g.strValFr = QStringLiteral("15-Jun-2024");
        g.strValTo = QStringLiteral("14-Jun-2029");
        g.intPmtType = 111;
        g.strDate = g.strValFr;
        out << clsPermit1().updateGoodsPmtDetails(g) << '\n';
        return QString();
    });
}
