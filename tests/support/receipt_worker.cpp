// qv_receipt_worker DBFILE COUNT USER: posts COUNT fee receipts as cashier USER,
// one transaction each, as another workstation would, and prints the numbers.
#include "clsRegistrationFees.h"
#include "globals.h"

#include "db/ConnectionString.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    QTextStream out(stdout);
    try {
        gCnn.open(db::sqliteConnectionString(args[1]), {}, {});
        gintDbType = db::KindSqlite;
        gstrStateCd = QStringLiteral("KA");
        gintRtoCd = 1;
        clsRegistrationFees fees;
        clsRegistrationFees::AccountPosting posting;
        posting.strVehNo = QStringLiteral("KA01AB1234");
        posting.strRcptDt = QStringLiteral("15-Jun-2024");
        posting.strUserName = args[3];
        posting.lines.intFeeCodes[0] = 39;
        posting.lines.dblFees[0] = 300;
        const int count = args[2].toInt();
        for (int i = 0; i < count; ++i) {
            const QString result = fees.updateAccount(posting);
            if (result.startsWith(QLatin1String("Error"))) {
                QTextStream(stderr) << result << '\n';
                return 1;
            }
            out << result << '\n';
        }
    } catch (const db::DbError &error) {
        QTextStream(stderr) << error.description() << '\n';
        return 1;
    }
    return 0;
}
