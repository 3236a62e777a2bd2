// qv_fitnessfee_worker DBFILE USER GOFILE ROLE VEHICLE ARG1 ARG2 DAY: a
// fitness fee's two desks at two workstations on DAY (yyyy-MM-dd), each
// saving the moment the file GOFILE appears and printing its writer's answer:
//   fee VEHICLE FEE FINE  cashier USER, whose "Fee - Registered Vehicles"
//                         priced VEHICLE's FITNESS FEE line before the signal
//                         (FitnessFees::feePrice), saves it with the fee FEE
//                         and the fine FINE, or as priced where FEE is
//                         "priced" (the receipt number, or the error)
//   approve VEHICLE RECEIPT -
//                         officer USER approves the fitness test of VEHICLE
//                         under RECEIPT as his screen showed it
//   approvelist VEHICLE RECEIPT -
//                         officer USER approves it from his approval list
#include "Worker.h"
#include "fitness/clsFitness.h"
#include "register/fees/FitnessFees.h"
#include "register/fees/clsRegistrationFees.h"
#include "register/queue/ApprovalQueue.h"

#include "platform/runtime/Dates.h"

int main(int argc, char *argv[])
{
    return runWorker(argc, argv, 8, [](const QStringList &args, QTextStream &out) {
        rt::Clock::setFixed(QDateTime(QDate::fromString(args[8], Qt::ISODate), QTime(12, 0)));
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
            posting.fitnessPriced = FitnessFees::feePrice(vehicle, rt::Clock::today());
            const bool asPriced = args[6] == QLatin1String("priced") && posting.fitnessPriced;
            posting.lines.dblFees[0] = asPriced ? double(posting.fitnessPriced->fee) : args[6].toDouble();
            posting.lines.dblFines[0] = asPriced ? posting.fitnessPriced->fine() : args[7].toDouble();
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
        } else if (role == QLatin1String("approvelist")) {
            const QString &receipt = args[6];
            ApprovalQueue::noteShownCase(receipt, 11);
            save = [=] { return clsFitness::approveFromList(vehicle, receipt, gstrUserId, today); };
        } else {
            return QStringLiteral("unknown role ") + role;
        }
        if (!readyThenWait(out, args[3]))
            return QStringLiteral("no signal to save");
        out << save() << '\n';
        return QString();
    });
}
