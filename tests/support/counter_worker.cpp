// qv_counter_worker DBFILE USER ACTION: at another workstation, USER (logged
// in there) closes a counter through its writer, and prints the answer:
//   cash  USER closes his own cash counter for the day
//   fee   USER closes the office's fee counter
//   tax   USER closes the office's tax counter
#include "Worker.h"
#include "taxengine/ClsTaxSlab.h"
#include "users/clsCheckUser.h"

int main(int argc, char *argv[])
{
    return runWorker(argc, argv, 3, [](const QStringList &args, QTextStream &out) {
        gstrUserId = args[2];
        const QString action = args[3];
        QString answer;
        if (action == QLatin1String("cash"))
            answer = clsCheckUser().UpdateCashClose(gstrUserId, {}, QStringLiteral("Y"), {}, {});
        else if (action == QLatin1String("fee") || action == QLatin1String("tax"))
            answer = ClsTaxSlab().UpdateTaxParameter(action == QLatin1String("fee") ? 8888 : 7777,
                                                     QStringLiteral("N"), 0);
        else
            return QStringLiteral("unknown action ") + action;
        out << answer << '\n';
        return QString();
    });
}
