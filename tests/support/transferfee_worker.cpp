// qv_transferfee_worker DBFILE USER GOFILE VEHICLE FEE FINE SOLD DAY: cashier
// USER's "Fee - Registered Vehicles" at another workstation on DAY (ISO),
// whose screen priced VEHICLE's Transfer of Ownership line at FEE with the
// late fee FINE on the Sale/Auction Date SOLD, saves it the moment the file
// GOFILE appears and prints the writer's answer (the receipt number, or the
// error).
#include "Worker.h"
#include "register/fees/TransferSaleDate.h"
#include "register/fees/clsRegistrationFees.h"

#include "platform/runtime/Dates.h"

int main(int argc, char *argv[])
{
    return runWorker(argc, argv, 8, [](const QStringList &args, QTextStream &out) {
        rt::Clock::setFixed(QDateTime(QDate::fromString(args[8], Qt::ISODate), QTime(12, 0)));
        gstrUserId = args[2];
        clsRegistrationFees::AccountPosting posting;
        posting.strVehNo = args[4];
        posting.strRcptDt = rt::formatDate(rt::Clock::today());
        posting.strUserName = gstrUserId;
        posting.strPayMode = QStringLiteral("C");
        posting.lines.intFeeCodes[0] = TransferSaleDate::kTransfer;
        posting.lines.dblFees[0] = args[5].toDouble();
        posting.lines.dblFines[0] = args[6].toDouble();
        posting.strLateFeeFrom[0] = args[7];
        posting.dblCashAmt = posting.lines.dblFees[0] + posting.lines.dblFines[0];
        if (!readyThenWait(out, args[3]))
            return QStringLiteral("no signal to save");
        out << clsRegistrationFees().updateAccount(posting) << '\n';
        return QString();
    });
}
