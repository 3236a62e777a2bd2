// qv_taxrace_worker DBFILE USER FOLDER ROLE VEHICLES: one of two workstations
// racing over the vehicles named (comma-separated), round by round. ROLE
// "collect": the cashier USER, whose screen looked the vehicle up, saves its
// next quarter (01-Jul-2024 to 30-Sep-2024, 500 in cash) as the screen
// showed it. ROLE "exempt": the officer USER, whose exemption screen looked
// the vehicle up, saves its exemption from 01-Jul-2024 (no end) as the
// screen holds it ("saved" or why it was refused). ROLE "approve" (an entry
// of quarterly tax) or "approve-L" (of life-time tax): the officer USER,
// whose screen opened the vehicle's conversion case (the fee receipt of
// purpose 49 of the vehicle; to class 51, "MMV"), approves it as it was
// entered. ROLE "cancel": USER cancels the vehicle's latest road-tax
// receipt, as the cancellation screen showed it. ROLE "clear-A" or
// "clear-B": the officer USER, whose clearance screen showed the vehicle's
// exemption from the day the item names after "=" (VEHICLE=dd-mmm-yyyy)
// open, clears it to end on that day ("cleared" or why it was refused);
// ROLE "correct": each item
// is "VEHICLE=RECEIPT", and USER moves that tax receipt onto the vehicle
// (the tax receipt correction). In each round both workstations look first,
// then meet (each leaves the file ROLE.N in FOLDER and waits for the
// other's), then act at once, each after a pause of up to two milliseconds
// so that either may come first. Prints "N<TAB>answer" per round, the
// answer's line breaks as " | ".
#include "TaxOrders.h"
#include "Worker.h"
#include "platform/runtime/Dates.h"
#include "register/clsRegistration.h"
#include "register/fees/clsRegistrationFees.h"
#include "register/queue/ApprovalQueue.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxLedgerSql.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <functional>

namespace {

const QString kToday = QStringLiteral("15-Jun-2024");

// Leaves this workstation's mark of round n and waits for the other's: its
// role is its mark.
bool meet(const QDir &folder, const QString &role, int n)
{
    QFile mine(folder.filePath(QStringLiteral("%1.%2").arg(role).arg(n)));
    if (!mine.open(QIODevice::WriteOnly))
        return false;
    mine.close();
    for (QDeadlineTimer deadline(60000);
         folder.entryList({QStringLiteral("*.%1").arg(n)}, QDir::Files).size() < 2;) {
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
                         QStringLiteral("approve-L"), QStringLiteral("cancel"), QStringLiteral("correct"),
                         QStringLiteral("clear-A"), QStringLiteral("clear-B")}
                 .contains(role))
            return QStringLiteral("no role ") + role;
        const QString mode = role == QLatin1String("approve-L") ? QStringLiteral("L") : QStringLiteral("Q");
        const QStringList vehicles = args[5].split(QLatin1Char(','));
        for (int n = 0; n < vehicles.size(); ++n) {
            const QString vehicle = vehicles[n].section(QLatin1Char('='), 0, 0);
            std::function<QString()> act;
            if (role == QLatin1String("cancel")) {
                // The cancellation screen shows the vehicle's latest road-tax receipt.
                const db::Recordset paid = gCnn.query(
                    QStringLiteral("SELECT RECP_NO FROM RD_TAX WHERE R_REG_NO = ? AND PUR_CD = 58 ORDER BY "
                                   "TAX_FROM DESC"),
                    {vehicle});
                if (paid.eof())
                    return QStringLiteral("no quarter paid by ") + vehicle;
                const QString receipt = paid.text(QStringLiteral("RECP_NO"));
                act = [vehicle, receipt] {
                    return clsRegistrationFees().cancelReceipt(receipt, vehicle, QStringLiteral("RACE"),
                                                               false, false, kToday, gstrUserId);
                };
            } else if (role == QLatin1String("correct")) {
                const QString receipt = vehicles[n].section(QLatin1Char('='), 1);
                act = [vehicle, receipt] {
                    return ClsTaxSlab().CorrectTaxReceipt(receipt, vehicle, QStringLiteral("RACE"), kToday,
                                                          gstrUserId);
                };
            } else if (role.startsWith(QLatin1String("clear-"))) {
                const db::Recordset open = ClsTaxSlab().GetExemNotClrd(vehicle);
                if (open.eof())
                    return QStringLiteral("no open exemption of ") + vehicle;
                const QString from = rt::formatDate(open.field(QStringLiteral("EXEM_FR")).toDate());
                const QString end = vehicles[n].section(QLatin1Char('='), 1);
                act = [vehicle, from, end] {
                    QString refusal;
                    return ClsTaxSlab().updateTaxExemp(vehicle, from, end, kToday, QStringLiteral("RTO"),
                                                       kToday, gstrUserId, &refusal) == 1
                               ? QStringLiteral("cleared")
                               : refusal;
                };
            } else if (role == QLatin1String("collect")) {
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
                        rt::formatDate(
                            clsRegistration::conversionValidity(vehicle, 51, *rt::parseDate(kToday))
                                .proposed()),
                        mode, true, QStringLiteral("Y"), {}, false);
                };
            }
            if (!meet(folder, role, n))
                return QStringLiteral("the other workstation did not come to round %1").arg(n);
            QThread::usleep(QRandomGenerator::global()->bounded(2000));
            out << n << '\t' << act().replace(QLatin1Char('\n'), QStringLiteral(" | ")) << '\n';
            out.flush();
        }
        return QString();
    });
}
