// qv_permit1_worker DBFILE COUNT USER: as officer USER of another
// workstation, enters COUNT national permits for approval and approves each
// at once, one transaction each, and prints the permit numbers the approvals gave.
#include "Worker.h"
#include "permits/clsPermit1.h"
#include "register/queue/ApprovalQueue.h"

int main(int argc, char *argv[])
{
    return runWorker(argc, argv, 3, [](const QStringList &args, QTextStream &out) {
        gstrUserId = args[3];
        const clsPermit1 permit;
        const int count = args[2].toInt();
        for (int i = 0; i < count; ++i) {
            clsPermit1::GoodsPermit g;
            g.strVehNo = QStringLiteral("%1-V%2").arg(args[3]).arg(i);
            g.strRecptNo = QStringLiteral("%1-R%2").arg(args[3]).arg(i);
            g.strValFr = QStringLiteral("15-Jun-2024");
            g.strValTo = QStringLiteral("14-Jun-2029");
            g.intPmtType = 112;
            g.strDate = g.strValFr;
            g.strAuthTo = QStringLiteral("14-Jun-2025");
            const QString entered = permit.updateGoodsPmtDetails(g);
            if (entered != g.strRecptNo)
                return entered;
            clsPermit1::Approval a;
            a.intPmtType = 112;
            a.strRcptNo = g.strRecptNo;
            a.intPurCd = 901;
            a.strAuthTo = g.strAuthTo;
            ApprovalQueue::noteShownCase(a.strRcptNo, a.intPurCd);
            const QString number = permit.updateApproval(a);
            if (number.startsWith(QLatin1String("Error")))
                return number;
            out << number << '\n';
        }
        return QString();
    });
}
