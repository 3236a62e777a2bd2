// qv_cancel_worker DBFILE USER GOFILE RECEIPT SHOWN: the officer USER at
// another workstation cancels RECEIPT, as his cancellation screen does after
// showing him the other receipts SHOWN (comma-separated, or "-" for none)
// that go with it; prints what the cancellation answered.
#include "Worker.h"
#include "register/fees/clsRegistrationFees.h"

int main(int argc, char *argv[])
{
    return runWorker(argc, argv, 5, [](const QStringList &args, QTextStream &out) {
        gstrUserId = args[2]; // the officer logged in at that workstation
        const QString receipt = args[4];
        const QStringList shown =
            args[5] == QLatin1String("-") ? QStringList() : args[5].split(QLatin1Char(','));
        // The screen read the receipt's vehicle when it showed the receipt.
        const db::Recordset line =
            gCnn.query(QStringLiteral("SELECT R_REG_NO FROM RD_TAX WHERE RECP_NO = ?"), {receipt});
        const QString vehicle = line.eof() ? QString() : line.text(QStringLiteral("R_REG_NO"));
        if (!readyThenWait(out, args[3]))
            return QStringLiteral("the signal to cancel never came");
        out << clsRegistrationFees().cancelReceipt(receipt, vehicle, QStringLiteral("RACE"), false, false,
                                                   QStringLiteral("15-Jun-2024"), args[2], shown)
            << '\n';
        return QString();
    });
}
