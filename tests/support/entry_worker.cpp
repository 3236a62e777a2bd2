// qv_entry_worker DBFILE USER GOFILE SERVICE RECEIPT NUMBER: as clerk USER of
// another workstation, saves a service of vehicle NUMBER against the fee of
// receipt RECEIPT and prints the writer's answer. SERVICE "address" enters
// the change of address as the first entry of the case that the screen
// believes it to be; "reassign" re-assigns the number at once, from the
// series of category AL; "conversion" enters the conversion to an auto
// rickshaw (class 51) on quarterly tax, of the first category its class
// lists, fit to the day the panel proposes. It prints "ready" first and saves
// the moment the file GOFILE appears, so that several workers save at once.
#include "RegisterRecords.h"
#include "Worker.h"
#include "register/clsRegistration.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

int main(int argc, char *argv[])
{
    return runWorker(argc, argv, 6, [](const QStringList &args, QTextStream &out) {
        gstrUserId = args[2];
        const QString &service = args[4];
        const QString &receipt = args[5];
        const QString &number = args[6];
        if (service != QLatin1String("address") && service != QLatin1String("reassign") &&
            service != QLatin1String("conversion"))
            return QStringLiteral("no service ") + service;
        if (!readyThenWait(out, args[3]))
            return QStringLiteral("no signal to enter");
        const QString today = rt::formatDate(rt::Clock::today());
        if (service == QLatin1String("conversion")) {
            const db::Recordset category =
                gCnn.query(QStringLiteral("SELECT VH_CATG FROM VEHMAP_TAB WHERE VH_CLASS = 51"));
            out << clsRegistration().UpdateConversion(
                receipt, number, gstrUserId, today, 51,
                category.eof() ? QString() : category.field(0).toString(),
                rt::formatDate(
                    clsRegistration::conversionValidity(number, 51, rt::Clock::today()).proposed()),
                QStringLiteral("Q"), false, QString(), QString(), true);
        } else if (service == QLatin1String("reassign"))
            out << clsRegistration().reAssignNumber(number, QStringLiteral("AL"), receipt, gstrUserId, today,
                                                    QStringLiteral("LOST"), QString());
        else
            out << clsRegistration().UpdateChangeOfAddress(
                receipt, number, addressChangedTo(QStringLiteral("9 LAKE ROAD")), gstrUserId, today, false,
                QString(), QString(), true);
        out << '\n';
        return QString();
    });
}
