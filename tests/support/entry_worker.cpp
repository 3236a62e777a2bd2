// qv_entry_worker DBFILE USER GOFILE RECEIPT NUMBER: as clerk USER of another
// workstation, enters the change of address of vehicle NUMBER against the fee
// of receipt RECEIPT, as the first entry of the case that the screen believes
// it to be, and prints the writer's answer. It prints "ready" first and
// enters the moment the file GOFILE appears, so that several workers enter at
// once.
#include "RegisterRecords.h"
#include "Worker.h"
#include "register/clsRegistration.h"

int main(int argc, char *argv[])
{
    return runWorker(argc, argv, 5, [](const QStringList &args, QTextStream &out) {
        gstrUserId = args[2];
        const QString &receipt = args[4];
        const QString &number = args[5];
        if (!readyThenWait(out, args[3]))
            return QStringLiteral("no signal to enter");
        out << clsRegistration().UpdateChangeOfAddress(
                   receipt, number, addressChangedTo(QStringLiteral("9 LAKE ROAD")), gstrUserId,
                   QStringLiteral("15-Jun-2024"), false, QString(), QString(), true)
            << '\n';
        return QString();
    });
}
