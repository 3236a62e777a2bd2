// qv_receipt_worker DBFILE COUNT USER: posts COUNT fee receipts as cashier USER,
// one transaction each, as another workstation would, and prints the numbers.
#include "Worker.h"
#include "register/fees/clsRegistrationFees.h"

int main(int argc, char *argv[])
{
    return runWorker(argc, argv, 3, [](const QStringList &args, QTextStream &out) {
        gstrUserId = args[3]; // the cashier logged in at that workstation
        clsRegistrationFees fees;
        clsRegistrationFees::AccountPosting posting;
        posting.strVehNo = QStringLiteral("KA01AB1234");
        posting.strRcptDt = QStringLiteral("15-Jun-2024");
        posting.strUserName = args[3];
        posting.lines.intFeeCodes[0] = 54; // a change of address: any number of them
        posting.lines.dblFees[0] = 300;
        const int count = args[2].toInt();
        for (int i = 0; i < count; ++i) {
            const QString result = fees.updateAccount(posting);
            if (result.startsWith(QLatin1String("Error")))
                return result;
            out << result << '\n';
        }
        return QString();
    });
}
