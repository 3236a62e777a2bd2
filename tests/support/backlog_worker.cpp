// qv_backlog_worker DBFILE VEHNO REMARK: as an inspector of another
// workstation, enters the passed backlog fitness test of VEHNO with the remark
// and prints the writer's answer.
#include "Worker.h"
#include "fitness/clsFitness.h"

int main(int argc, char *argv[])
{
    return runWorker(argc, argv, 3, [](const QStringList &args, QTextStream &out) {
        FitnessInspection f;
        f.strVehNo = args[2];
        f.strChasisNo = QStringLiteral("CH-") + args[2];
        f.strFitChkDt = QStringLiteral("15-Jun-2024");
        f.strFitResult = QStringLiteral("P");
        f.strFitValidity = QStringLiteral("14-Jul-2024");
        f.strRemarks = args[3];
        f.intVhClass = 7;
        f.strAxleTyre = QStringList(4);
        f.strAxleWt = QStringList(4);
        f.strRetrofittingDtl = QStringList(10);
        f.strFromForm = QStringLiteral("Fitness Backlog");
        f.blnOldvehicle = true;
        out << clsFitness().updateFitnessInfo_Temp(f) << '\n';
        return QString();
    });
}
