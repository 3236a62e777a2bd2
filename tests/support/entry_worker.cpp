// qv_entry_worker DBFILE USER GOFILE SERVICE RECEIPT NUMBER: as clerk USER of
// another workstation, saves a service of vehicle NUMBER against the fee of
// receipt RECEIPT and prints the writer's answer. SERVICE "address" enters
// the change of address as the first entry of the case that the screen
// believes it to be; "reassign" re-assigns the number at once, from the
// series of category AL. It prints "ready" first and saves the moment the file
// GOFILE appears, so that several workers save at once.
#include "RegisterRecords.h"
#include "Worker.h"
#include "register/clsRegistration.h"

int main(int argc, char *argv[])
{
    return runWorker(argc, argv, 6, [](const QStringList &args, QTextStream &out) {
        gstrUserId = args[2];
        const QString &service = args[4];
        const QString &receipt = args[5];
        const QString &number = args[6];
        if (service != QLatin1String("address") && service != QLatin1String("reassign"))
            return QStringLiteral("no service ") + service;
        if (!readyThenWait(out, args[3]))
            return QStringLiteral("no signal to enter");
        if (service == QLatin1String("reassign"))
            out << clsRegistration().reAssignNumber(number, QStringLiteral("AL"), receipt, gstrUserId,
                                                    QStringLiteral("15-Jun-2024"), QStringLiteral("LOST"),
                                                    QString());
        else
            out << clsRegistration().UpdateChangeOfAddress(
                receipt, number, addressChangedTo(QStringLiteral("9 LAKE ROAD")), gstrUserId,
                QStringLiteral("15-Jun-2024"), false, QString(), QString(), true);
        out << '\n';
        return QString();
    });
}
