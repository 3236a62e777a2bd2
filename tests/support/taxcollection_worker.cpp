// qv_taxcollection_worker DBFILE COUNT USER: saves COUNT tax collections of two
// vehicles each as cashier USER, as another workstation would, and prints the
// receipt numbers they drew.
#include "Worker.h"
#include "taxengine/ClsTaxSlab.h"

int main(int argc, char *argv[])
{
    return runWorker(argc, argv, 3, [](const QStringList &args, QTextStream &out) {
        gstrUserId = args[3]; // the cashier logged in at that workstation
        ClsTaxSlab slab;
        const int count = args[2].toInt();
        for (int i = 0; i < count; ++i) {
            QStringList lines;
            for (const QString &vehicle : {QStringLiteral("A"), QStringLiteral("B")}) {
                tax::CollectionLine line;
                line.regNo = args[3] + vehicle + QString::number(i);
                line.purCd = 58;
                line.taxMode = QStringLiteral("Q");
                line.fromDate = QStringLiteral("01-Apr-2024");
                line.uptoDate = QStringLiteral("30-Jun-2024");
                line.tax = 500;
                lines << tax::formatCollectionLine(line);
            }
            QString day = QStringLiteral("15-Jun-2024");
            const QString result = slab.UpdateRoadTax(lines, day, args[3], QStringLiteral("C"), {}, {});
            if (result.startsWith(QLatin1String("Error")))
                return result;
            for (const QString &receipt : tax::parseReceiptList(result))
                out << receipt << '\n';
        }
        return QString();
    });
}
