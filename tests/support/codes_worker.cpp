// qv_codes_worker DBFILE USER GOFILE ROLE VEHICLE COUNT: a workstation that,
// COUNT times, prints "ready", waits for the file GOFILE followed by the
// round's number (0, 1, ...) and then, as USER, either renumbers ownership
// type 10 + round to 50 + round through the two-column master writer (ROLE
// "renumber"), or saves the transfer of VEHICLE against receipt T<round>
// naming ownership type 10 + round, as a clerk's screen filled before the
// renumbering would (ROLE "enter"), or keeps the road tax of vehicle
// VEHICLE<round> waiting in the cashier's buffer for its instrument, its
// tax assessed and charged under ownership type 10 + round (ROLE "wait");
// it prints the writer's answer (for the buffer 1, or its refusal) on a line
// of its own. The entry waits round % 4 milliseconds after the signal, so
// that over the rounds either comes first.
#include "RegisterRecords.h"
#include "Worker.h"
#include "admin/clsMaster.h"
#include "register/clsRegistration.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxLedgerRecords.h"
#include "taxengine/WaitingCollection.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The buffer's answer: 1, or why it kept nothing.
QString keepWaiting(const QString &regNo, int round, const QString &ownership)
{
    tax::CollectionLine line;
    line.regNo = regNo;
    line.purCd = 58;
    line.taxMode = QStringLiteral("Q");
    line.fromDate = QStringLiteral("01-Apr-2024");
    line.uptoDate = QStringLiteral("30-Jun-2024");
    line.tax = 1000;
    line.otherCriteria = QStringLiteral(",W=") + ownership;
    tax::VehicleTaxData vehicle;
    vehicle.regNo = regNo;
    vehicle.vchCode = 7;
    vehicle.owner = ownership;
    QJsonObject assessment;
    tax::waiting::writeVehicle(assessment, vehicle);
    QString refusal;
    const int answer = ClsTaxSlab().UpdateTmpRoadTax(
        round + 1, tax::formatBufferedEntry({line}), {}, {}, {}, gstrUserId, regNo,
        QString::fromUtf8(QJsonDocument(assessment).toJson(QJsonDocument::Compact)), {}, &refusal);
    return answer == 1 ? QStringLiteral("1") : refusal;
}

} // namespace

int main(int argc, char *argv[])
{
    return runWorker(argc, argv, 6, [](const QStringList &args, QTextStream &out) {
        gstrUserId = args[2];
        const QString &role = args[4];
        const QString &vehicle = args[5];
        const int rounds = args[6].toInt();
        if (role != QLatin1String("renumber") && role != QLatin1String("enter") &&
            role != QLatin1String("wait"))
            return QStringLiteral("no role ") + role;
        for (int round = 0; round < rounds; ++round) {
            if (!readyThenWait(out, args[3] + QString::number(round)))
                return QStringLiteral("no signal for round %1").arg(round);
            const QString name = QStringLiteral("OWNERSHIP %1").arg(round);
            if (role == QLatin1String("renumber")) {
                out << clsMaster().update2(QStringLiteral("OWCODE"), QStringLiteral("CODE"),
                                           QStringLiteral("ODESC"), 50 + round, false, name, 10 + round, name,
                                           false);
            } else if (role == QLatin1String("wait")) {
                QThread::msleep(static_cast<unsigned long>(round % 4));
                out << keepWaiting(vehicle + QString::number(round), round, QString::number(10 + round));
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
