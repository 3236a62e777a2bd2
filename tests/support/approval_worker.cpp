// qv_approval_worker DBFILE FIRST COUNT: approves the new registrations of the
// provisional numbers PFIRST .. P(FIRST+COUNT-1) (receipt R + the same digits),
// one transaction each, as another officer's workstation would, and prints the
// numbers allotted.
#include "Worker.h"
#include "register/clsRegistration.h"

int main(int argc, char *argv[])
{
    return runWorker(argc, argv, 3, [](const QStringList &args, QTextStream &out) {
        clsRegistration registration;
        gstrUserId = QStringLiteral("OFFICER");
        const int first = args[2].toInt();
        const int count = args[3].toInt();
        for (int i = first; i < first + count; ++i) {
            const QString digits = QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
            // The officer opens each case from his list before he approves it.
            ApprovalQueue::noteShownCase(QStringLiteral("R") + digits, 19);
            const QString result = registration.updateOwnerDetVerify(
                QStringLiteral("P") + digits, QStringLiteral("R") + digits, true, QString(),
                QStringLiteral("OFFICER"), QStringLiteral("15-Jun-2024"));
            if (!result.startsWith(QLatin1String("VerifySuccess-")))
                return result;
            out << result.mid(14) << '\n';
        }
        return QString();
    });
}
