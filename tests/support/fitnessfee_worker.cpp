// qv_fitnessfee_worker DBFILE USER GOFILE ROLE VEHICLE ARG1 ARG2: a fitness
// fee's two desks at two workstations, each saving the moment the file
// GOFILE appears and printing its writer's answer:
//   fee VEHICLE FEE FINE  cashier USER, whose "Fee - Registered Vehicles"
//                         showed VEHICLE's FITNESS FEE line priced FEE and
//                         FINE, saves it (the receipt number, or the error)
//   approve VEHICLE RECEIPT -
//                         officer USER approves the fitness test of VEHICLE
//                         under RECEIPT as his screen showed it
#include "Worker.h"
#include "fitness/clsFitness.h"
#include "register/fees/clsRegistrationFees.h"
#include "register/queue/ApprovalQueue.h"

#include "platform/runtime/Dates.h"

int main(int argc, char *argv[])
{
    return runWorker(argc, argv, 7, [](const QStringList &args, QTextStream &out) {
        gstrUserId = args[2];
        const QString &role = args[4];
        const QString &vehicle = args[5];
        const QString today = rt::formatDate(rt::Clock::today());
        std::function<QString()> save;
        if (role == QLatin1String("fee")) {
            clsRegistrationFees::AccountPosting posting;
            posting.strVehNo = vehicle;
            posting.strRcptDt = today;
            posting.strUserName = gstrUserId;
            posting.strPayMode = QStringLiteral("C");
            posting.lines.dblFees[0] = args[6].toDouble();
            posting.lines.dblFines[0] = args[7].toDouble();
            posting.dblCashAmt = posting.lines.dblFees[0] + posting.lines.dblFines[0];
            save = [posting] { return clsRegistrationFees().updateAccount(posting); };
        } else if (role == QLatin1String("approve")) {
            const QString &receipt = args[6];
            FitnessInspection shown = clsFitness::pendingParticulars(vehicle, receipt);
            shown.blnOldvehicle = true;
            ApprovalQueue::noteShownCase(receipt, 11);
            save = [=] {
                return clsFitness().updateFitnessInfoVerify_Temp(vehicle, receipt, true, QString(),
                                                                 gstrUserId, shown, today);
            };
        } else {
            return QStringLiteral("unknown role ") + role;
        }
        if (!readyThenWait(out, args[3]))
            return QStringLiteral("no signal to save");
        out << save() << '\n';
        return QString();
    });
}
