// qv_backlog_worker DBFILE VEHNO REMARK RECEIPT: as an inspector of another
// workstation, enters the passed fitness test of VEHNO with the remark and
// prints the writer's answer: a backlog test when RECEIPT is empty, else the
// test against that fitness fee receipt.
#include "Worker.h"
#include "fitness/clsFitness.h"

int main(int argc, char *argv[])
{
    return runWorker(argc, argv, 4, [](const QStringList &args, QTextStream &out) {
        gstrUserId = QStringLiteral("OFFICER");
        FitnessInspection f;
        f.strVehNo = args[2];
        f.strChasisNo = QStringLiteral("CH-") + args[2];
        f.strFitChkDt = QStringLiteral("15-Jun-2024");
        f.strFitChkTim = QStringLiteral("11:00 AM");
        f.strFitResult = QStringLiteral("P");
        f.strFitValidity = QStringLiteral("14-Jul-2024");
        f.strRemarks = args[3];
        f.strRecpNo = args[4];
        f.intVhClass = 7;
        f.strAxleTyre = QStringList(4);
        f.strAxleWt = QStringList(4);
        f.strRetrofittingDtl = QStringList(10);
        f.strUser = gstrUserId;
        f.strFromForm = args[4].isEmpty() ? QStringLiteral("Fitness Backlog") : QStringLiteral("New Fitness");
        f.blnOldvehicle = true;
        out << clsFitness().updateFitnessInfo_Temp(f) << '\n';
        return QString();
    });
}
