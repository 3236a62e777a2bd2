// qv_taxmode_worker DBFILE USER GOFILE ACTION VEHICLE RECEIPT: at another
// workstation USER, on the tests' day, either corrects the Tax Mode
// (ACTION "mode") or the Additional Tax Mode ("additional") of VEHICLE to
// "Exempted" / "Not Applicable" at "Change Registration Data", cancels
// RECEIPT at "Cancellations - Fee-Receipt" ("cancel"), or moves RECEIPT to
// VEHICLE ("move"); prints what the writer answered, on one line.
#include "RegisterRecords.h"
#include "Worker.h"
#include "register/clsRegistration.h"
#include "register/fees/clsRegistrationFees.h"
#include "taxengine/ClsTaxSlab.h"

int main(int argc, char *argv[])
{
    return runWorker(argc, argv, 6, [](const QStringList &args, QTextStream &out) {
        gstrUserId = args[2];
        const QString action = args[4], vehicle = args[5], receipt = args[6];
        const QString day = QStringLiteral("15-Jun-2024");
        // What the screen read before its Save.
        clsRegistration::OwnerDetails d = ownerDetails(vehicle, QStringLiteral("Owner Admin"));
        d.strFound = QStringLiteral("|blnFoundOwner|");
        d.strDealCd = gstrUserId;
        d.strOpDt = day;
        d.strAdminReason = QStringLiteral("AS ORDERED");
        if (action == QLatin1String("mode")) {
            d.strChangedColumns = {QStringLiteral("OWNER.TAX_OPT")};
            d.strOwnerDtl[32] = QStringLiteral("E");
        } else {
            d.strChangedColumns = {QStringLiteral("OWNER.ATAX_OPT")};
            d.strOwnerDtl[33] = QStringLiteral("N");
        }
        const db::Recordset line =
            gCnn.query(QStringLiteral("SELECT R_REG_NO FROM RD_TAX WHERE RECP_NO = ?"), {receipt});
        const QString paidFor = line.eof() ? QString() : line.text(QStringLiteral("R_REG_NO"));
        if (!readyThenWait(out, args[3]))
            return QStringLiteral("the signal to save never came");
        QString answer;
        if (action == QLatin1String("cancel"))
            answer = clsRegistrationFees().cancelReceipt(receipt, paidFor, QStringLiteral("RACE"), false,
                                                         false, day, gstrUserId, {});
        else if (action == QLatin1String("move"))
            answer = ClsTaxSlab().CorrectTaxReceipt(receipt, vehicle, QStringLiteral("WRONG VEHICLE"), day,
                                                    gstrUserId);
        else
            answer = clsRegistration().updateOwnerDet(d);
        out << answer.simplified() << '\n';
        return QString();
    });
}
