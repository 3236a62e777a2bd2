// qv_decision_worker DBFILE USER GOFILE KIND RECEIPT NUMBER: as officer USER of
// another workstation, approves the case of receipt RECEIPT (vehicle NUMBER)
// through the decision writer of KIND and prints the writer's answer. It reads
// what a screen shows before the officer decides, prints "ready", and decides
// the moment the file GOFILE appears, so that several workers decide at once.
#include "Worker.h"
#include "fitness/clsFitness.h"
#include "permits/clsPermit1.h"
#include "register/clsRegistration.h"
#include "register/postreg/clsHypth.h"
#include "register/queue/BacklogText.h"
#include "register/queue/PendingText.h"

namespace {

const QString kToday = QStringLiteral("15-Jun-2024");

// What the officer's screen shows of a case before the decision: the entry
// the clerk stored, by position.
QStringList shownEntry(const QString &receipt, int purCd)
{
    const db::Recordset entry = clsRegistration().getTempAproveDtl(receipt, purCd);
    return entry.eof() ? QStringList() : PendingText::split(entry.text(QStringLiteral("DESP")));
}

} // namespace

int main(int argc, char *argv[])
{
    return runWorker(argc, argv, 6, [](const QStringList &args, QTextStream &out) {
        gstrUserId = args[2];
        const QString goFile = args[3];
        const QString &kind = args[4];
        const QString &receipt = args[5];
        const QString &number = args[6];
        const QString &user = gstrUserId;

        std::function<QString()> decide;
        if (kind == QLatin1String("transfer")) {
            const QStringList shown = shownEntry(receipt, 74);
            decide = [=] {
                return clsRegistration().UpdateTransfer(receipt, number, 74, shown, user, kToday, true,
                                                        QStringLiteral("Y"), QString(), false);
            };
        } else if (kind == QLatin1String("termination")) {
            // The termination recorded at its entry (the one-step writers).
            decide = [=] {
                return clsHypth().RemoveMultipleHypthVerify(receipt, number, user, kToday,
                                                            QStringLiteral("Y"), QString());
            };
        } else if (kind == QLatin1String("duplicate")) {
            const QStringList shown = shownEntry(receipt, 29);
            decide = [=] {
                return clsRegistration().updateDuplicateCertificate(number, receipt, shown, 29, user, kToday,
                                                                    true, true, QString(), false);
            };
        } else if (kind == QLatin1String("smartcard")) {
            decide = [=] {
                return clsRegistration().updateConvPaperRCToSC(QStringLiteral("Y"), QString(), user, kToday,
                                                               receipt, number);
            };
        } else if (kind == QLatin1String("registration")) {
            decide = [=] {
                return clsRegistration().updateOwnerDetVerify(number, receipt, true, {}, user, kToday);
            };
        } else if (kind == QLatin1String("backlog")) {
            // The screen shows the entry before the officer approves it.
            const db::Recordset entry = clsRegistration().getTempAproveDtl(number, 999);
            std::optional<clsRegistration::OwnerDetails> record =
                BacklogText::parse(entry.eof() ? QString() : entry.text(QStringLiteral("DESP")));
            if (!record)
                return QStringLiteral("no backlog entry of ") + number;
            record->strRegnNo = number;
            record->strDealCd = user;
            record->strOpDt = kToday;
            record->strFromForm = QStringLiteral("Owner Backlog");
            decide = [=] { return clsRegistration().updateOwnerDet(*record); };
        } else if (kind == QLatin1String("fitness")) {
            decide = [=] {
                // The officer's screen shows the pending inspection.
                FitnessInspection values = clsFitness::pendingParticulars(number, receipt);
                values.blnOldvehicle = true;
                return clsFitness().updateFitnessInfoVerify_Temp(number, receipt, true, QString(), user,
                                                                 values, kToday);
            };
        } else if (kind == QLatin1String("permit")) {
            decide = [=] {
                clsPermit1::Approval a;
                a.intPmtType = 112;
                a.strRcptNo = receipt;
                a.intPurCd = 901;
                a.strAuthTo = QStringLiteral("14-Jun-2025");
                return clsPermit1().updateApproval(a);
            };
        } else {
            return QStringLiteral("no decision writer of kind ") + kind;
        }
        if (!readyThenWait(out, goFile))
            return QStringLiteral("no signal to decide");
        out << decide() << '\n';
        return QString();
    });
}
