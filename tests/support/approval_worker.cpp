// qv_approval_worker DBFILE FIRST COUNT: approves the new registrations of the
// provisional numbers PFIRST .. P(FIRST+COUNT-1) (receipt R + the same digits),
// one transaction each, as another officer's workstation would, and prints the
// numbers allotted.
#include "taxengine/ClsTaxSlab.h"
#include "register/clsRegistration.h"
#include "common/globals.h"

#include "platform/db/ConnectionString.h"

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
        ClsTaxSlab::installClassParameters();
        clsRegistration registration;
        const int first = args[2].toInt();
        const int count = args[3].toInt();
        for (int i = first; i < first + count; ++i) {
            const QString digits = QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
            const QString result = registration.updateOwnerDetVerify(
                QStringLiteral("P") + digits, QStringLiteral("R") + digits, true, QString(),
                QStringLiteral("OFFICER"), QStringLiteral("15-Jun-2024"));
            if (!result.startsWith(QLatin1String("VerifySuccess-"))) {
                QTextStream(stderr) << result << '\n';
                return 1;
            }
            out << result.mid(14) << '\n';
        }
    } catch (const db::DbError &error) {
        QTextStream(stderr) << error.description() << '\n';
        return 1;
    }
    return 0;
}
