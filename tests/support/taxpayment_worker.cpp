// qv_taxpayment_worker DBFILE USER KIND: one road-tax collection saved as
// cashier USER, as another workstation's counter would, paid the way KIND
// says; prints "booked" or "refused: " and the ledger's message.
//   draft    vehicle <USER>V, its quarter paid by draft DDRACE of the State Bank
//   office   vehicle <USER>V, its quarter paid by the other office's receipt MYS/RACE
//   spelled  the same, that receipt written "mys race" of "RTO, MYSORE"
//   waiting  vehicle W (waiting in USER's buffer), its quarter paid by draft DD<USER>
//   cash     vehicle W, its quarter paid in cash
#include "Worker.h"
#include "taxengine/ClsTaxSlab.h"

int main(int argc, char *argv[])
{
    return runWorker(argc, argv, 3, [](const QStringList &args, QTextStream &out) {
        gstrUserId = args[2]; // the cashier logged in at that workstation
        const QString user = args[2];
        const QString kind = args[3];
        const bool waiting = kind == QLatin1String("waiting") || kind == QLatin1String("cash");
        tax::CollectionLine line;
        line.regNo = waiting ? QStringLiteral("W") : user + QStringLiteral("V");
        line.purCd = 58;
        line.taxMode = QStringLiteral("Q");
        line.fromDate = QStringLiteral("01-Apr-2024");
        line.uptoDate = QStringLiteral("30-Jun-2024");
        line.tax = 500;
        QString payment = QStringLiteral("C");
        QStringList drafts;
        QString office;
        if (kind == QLatin1String("draft") || kind == QLatin1String("waiting")) {
            payment = QStringLiteral("D");
            drafts << tax::formatDraftItem(
                {QStringLiteral("D"),
                 kind == QLatin1String("draft") ? QStringLiteral("DDRACE") : QStringLiteral("DD") + user,
                 QStringLiteral("10-Jun-2024"), 500, QStringLiteral("SBI"), QStringLiteral("MAIN")});
        } else if (kind == QLatin1String("office") || kind == QLatin1String("spelled")) {
            const bool spelled = kind == QLatin1String("spelled");
            payment = QStringLiteral("O");
            office = tax::formatOtherOfficePayment(
                {spelled ? QStringLiteral("RTO, MYSORE") : QStringLiteral("RTO MYSORE"),
                 spelled ? QStringLiteral("mys race") : QStringLiteral("MYS/RACE"),
                 QStringLiteral("02-Jun-2024"), 500});
        } else if (kind != QLatin1String("cash")) {
            return QStringLiteral("unknown kind ") + kind;
        }
        QString day = QStringLiteral("15-Jun-2024");
        const QString result = ClsTaxSlab().UpdateRoadTax(
            {tax::formatCollectionLine(line)}, day, user, payment, drafts, office,
            kind == QLatin1String("waiting") ? QStringList{line.regNo} : QStringList{});
        const QString refusal = tax::refusalMessage(result);
        if (!refusal.isEmpty())
            out << "refused: " << refusal << '\n';
        else if (result.startsWith(QLatin1String("Error")))
            return result;
        else
            out << "booked\n";
        return QString();
    });
}
