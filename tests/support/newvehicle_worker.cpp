// qv_newvehicle_worker DBFILE USER: takes, as cashier USER, the registration fee
// of the car whose inspection row is R7 (chassis CHR7), as another counter
// would, and prints the answer: the receipt number or the refusal.
#include "Worker.h"
#include "register/clsRegistration.h"

#include "platform/runtime/Dates.h"

int main(int argc, char *argv[])
{
    return runWorker(argc, argv, 2, [](const QStringList &args, QTextStream &out) {
        gstrUserId = args[2]; // the cashier logged in at that workstation
        clsRegistration::NewVehicle v;
        v.strVehNo = QStringLiteral("R7");
        v.strRcptDt = QStringLiteral("15-Jun-2024");
        v.strChasiNo = QStringLiteral("CHR7");
        v.strRegnType = QStringLiteral("N");
        v.strRegDate = QStringLiteral("15-Jun-2024");
        v.intVhClass = 7;
        // The validity the fee screen proposes: the car's registration's.
        v.strFitnessValid = rt::formatDate(clsRegistration().newVehicleValidity(
            rt::Clock::today(), QDate(2024, 6, 15), v.strRegnType, v.intVhClass, v.strVehNo, v.strChasiNo));
        v.strOName = QStringLiteral("SUNIL");
        v.strUserName = args[2];
        v.intFeeCodes = {19};
        v.dblFees = {600};
        v.dblFine = {0};
        v.strFeeFromDt = {QString()};
        v.strFeeUptoDt = {QString()};
        v.strPayMode = QStringLiteral("C");
        out << clsRegistration().updateNewVehicle(v) << '\n';
        return QString();
    });
}
