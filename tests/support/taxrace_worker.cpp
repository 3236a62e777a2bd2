// qv_taxrace_worker DBFILE USER FOLDER ROLE VEHICLES: one of two workstations
// racing over the vehicles named (comma-separated), each paid up to
// 30-Jun-2024 and waiting for the approval of its conversion (to class 51,
// "MMV", as entered), round by round. ROLE "collect": the cashier USER, whose screen
// looked the vehicle up, saves its next quarter (01-Jul-2024 to 30-Sep-2024,
// 500 in cash) as the screen showed it. ROLE "exempt": the officer USER,
// whose exemption screen looked the vehicle up, saves its exemption from
// 01-Jul-2024 (no end) as the screen holds it. ROLE "approve" (an entry of
// quarterly tax) or "approve-L" (of life-time tax): the officer USER, whose
// screen opened the vehicle's conversion case (the fee receipt of purpose 49
// of the vehicle), approves it as it was entered. In each round both workstations look first,
// then meet (each leaves the file "act.N" or "approve.N" in FOLDER and waits for the other's), then act at
// once, each after a pause of up to two milliseconds so that either may come first. Prints "N<TAB>answer" per
// round, the answer's line breaks as " | " (an exemption answers "saved" or
// why it was refused).
#include "TaxOrders.h"
#include "Worker.h"
#include "register/clsRegistration.h"
#include "register/queue/ApprovalQueue.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxLedgerSql.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <functional>

namespace {

const QString kToday = QStringLiteral("15-Jun-2024");

// Leaves this workstation's mark of round n and waits for the other's: the
// side ("act" or "approve") is its mark.
bool meet(const QDir &folder, const QString &side, int n)
{
    QFile mine(folder.filePath(QStringLiteral("%1.%2").arg(side).arg(n)));
    if (!mine.open(QIODevice::WriteOnly))
        return false;
    mine.close();
    const QString other = side == QLatin1String("act") ? QStringLiteral("approve") : QStringLiteral("act");
    for (QDeadlineTimer deadline(60000);
         !QFileInfo::exists(folder.filePath(QStringLiteral("%1.%2").arg(other).arg(n)));) {
        if (deadline.hasExpired())
            return false;
        QThread::usleep(200);
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    return runWorker(argc, argv, 5, [](const QStringList &args, QTextStream &out) {
        gstrUserId = args[2];
        const QDir folder(args[3]);
        const QString &role = args[4];
        if (!QStringList{QStringLiteral("collect"), QStringLiteral("exempt"), QStringLiteral("approve"),
                         QStringLiteral("approve-L")}
                 .contains(role))
            return QStringLiteral("no role ") + role;
        const bool approves = role.startsWith(QLatin1String("approve"));
        const QString side = approves ? QStringLiteral("approve") : QStringLiteral("act");
        const QString mode = role == QLatin1String("approve-L") ? QStringLiteral("L") : QStringLiteral("Q");
        const QStringList vehicles = args[5].split(QLatin1Char(','));
        for (int n = 0; n < vehicles.size(); ++n) {
            const QString &vehicle = vehicles[n];
            std::function<QString()> act;
            if (role == QLatin1String("collect")) {
                // The counter's look-up: what it read of the vehicle's tax.
                const QString seen = tax::ledger::taxState(vehicle);
                act = [vehicle, seen] {
                    tax::CollectionLine line = quarterLine(vehicle, 500);
                    line.fromDate = QStringLiteral("01-Jul-2024");
                    line.uptoDate = QStringLiteral("30-Sep-2024");
                    line.cashAmt = 500;
                    return ClsTaxSlab().UpdateRoadTax({tax::formatCollectionLine(line)}, kToday, gstrUserId,
                                                      QStringLiteral("C"), {}, {}, {}, {{vehicle, seen}});
                };
            } else if (role == QLatin1String("exempt")) {
                // The exemption screen's look-up: what it read of the vehicle's tax.
                const QString seen = tax::ledger::taxState(vehicle);
                act = [vehicle, seen] {
                    QString refusal;
                    return ClsTaxSlab().insertTaxExemp(vehicle, QStringLiteral("01-Jul-2024"), QString(),
                                                       QStringLiteral("COMMISSIONER"), QStringLiteral("E1"),
                                                       kToday, QString(), gstrUserId, kToday, &refusal,
                                                       seen) == 1
                               ? QStringLiteral("saved")
                               : refusal;
                };
            } else {
                // The officer's screen opens the conversion case of the vehicle's fee receipt.
                const db::Recordset fee = gCnn.query(
                    QStringLiteral("SELECT RECP_NO FROM ACCOUNT WHERE A_REG_NO = ? AND PUR_CD = 49"),
                    {vehicle});
                if (fee.eof())
                    return QStringLiteral("no conversion fee of ") + vehicle;
                const QString receipt = fee.text(QStringLiteral("RECP_NO"));
                ApprovalQueue::noteShownCase(receipt, 49);
                act = [vehicle, receipt, mode] {
                    return clsRegistration().UpdateConversion(
                        receipt, vehicle, gstrUserId, kToday, 51, QStringLiteral("MMV"),
                        QStringLiteral("14-Jun-2026"), mode, true, QStringLiteral("Y"), {}, false);
                };
            }
            if (!meet(folder, side, n))
                return QStringLiteral("the other workstation did not come to round %1").arg(n);
            QThread::usleep(QRandomGenerator::global()->bounded(2000));
            out << n << '\t' << act().replace(QLatin1Char('\n'), QStringLiteral(" | ")) << '\n';
            out.flush();
        }
        return QString();
    });
}
