// qv_codes_worker DBFILE USER GOFILE ROLE VEHICLE COUNT: a workstation that,
// COUNT times, prints "ready", waits for the file GOFILE followed by the
// round's number (0, 1, ...) and then, as USER, either renumbers ownership
// type 10 + round to 50 + round through the two-column master writer (ROLE
// "renumber"), or saves the transfer of VEHICLE against receipt T<round>
// naming ownership type 10 + round, as a clerk's screen filled before the
// renumbering would (ROLE "enter"); it prints the writer's answer on a line
// of its own. The entry waits round % 4 milliseconds after the signal, so
// that over the rounds either comes first.
#include "RegisterRecords.h"
#include "Worker.h"
#include "admin/clsMaster.h"
#include "register/clsRegistration.h"

int main(int argc, char *argv[])
{
    return runWorker(argc, argv, 6, [](const QStringList &args, QTextStream &out) {
        gstrUserId = args[2];
        const QString &role = args[4];
        const QString &vehicle = args[5];
        const int rounds = args[6].toInt();
        if (role != QLatin1String("renumber") && role != QLatin1String("enter"))
            return QStringLiteral("no role ") + role;
        for (int round = 0; round < rounds; ++round) {
            if (!readyThenWait(out, args[3] + QString::number(round)))
                return QStringLiteral("no signal for round %1").arg(round);
            const QString name = QStringLiteral("OWNERSHIP %1").arg(round);
            if (role == QLatin1String("renumber")) {
                out << clsMaster().update2(QStringLiteral("OWCODE"), QStringLiteral("CODE"),
                                           QStringLiteral("ODESC"), 50 + round, false, name, 10 + round, name,
                                           false);
            } else {
                QThread::msleep(static_cast<unsigned long>(round % 4));
                out << clsRegistration().UpdateTransfer(QStringLiteral("T%1").arg(round), vehicle, 39,
                                                        transferTo(QString::number(10 + round)), gstrUserId,
                                                        QStringLiteral("15-Jun-2024"), false, {}, {}, true);
            }
            out << '\n';
            out.flush();
        }
        return QString();
    });
}
