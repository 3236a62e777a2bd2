// qv_decision_worker DBFILE USER GOFILE KIND RECEIPT NUMBER: as officer USER of
// another workstation, approves the case of receipt RECEIPT (vehicle NUMBER)
// through the decision writer of KIND, or disapproves it ("NO PROOF") when
// KIND ends in ":N", and prints the writer's answer. It opens the case as a
// screen does (what it shows, the case's queue state noted) before the
// officer decides, prints "ready", and decides the moment the file GOFILE
// appears, so that several workers decide at once.
#include "Worker.h"
#include "fitness/clsFitness.h"
#include "permits/clsPermit1.h"
#include "register/clsRegistration.h"
#include "register/postreg/ServiceTexts.h"
#include "register/postreg/clsHypth.h"
#include "register/queue/ApprovalQueue.h"
#include "register/queue/BacklogText.h"
#include "register/queue/PendingText.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

namespace {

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
        const QString kind = args[4].section(QLatin1Char(':'), 0, 0);
        const bool approve = args[4].section(QLatin1Char(':'), 1) != QLatin1String("N");
        const QString flag = approve ? QStringLiteral("Y") : QStringLiteral("N");
        const QString reason = approve ? QString() : QStringLiteral("NO PROOF");
        const QString &receipt = args[5];
        const QString &number = args[6];
        const QString &user = gstrUserId;
        // The day of the decision: the worker's day.
        const QString kToday = rt::formatDate(rt::Clock::today());

        std::function<QString()> decide;
        int purCd = 0;
        if (kind == QLatin1String("transfer") || kind == QLatin1String("address")) {
            purCd = kind == QLatin1String("transfer") ? 74 : 54;
            const QStringList shown = shownEntry(receipt, purCd);
            decide = [=] {
                if (purCd == 54)
                    return clsRegistration().UpdateChangeOfAddress(receipt, number, shown, user, kToday, true,
                                                                   flag, reason, false);
                return clsRegistration().UpdateTransfer(receipt, number, 74, shown, user, kToday, true, flag,
                                                        reason, false);
            };
        } else if (kind == QLatin1String("conversion")) {
            purCd = 49;
            // The conversion panel shows the entry: the class, category,
            // validity and mode, then the particulars entered.
            const QStringList shown = shownEntry(receipt, 49);
            decide = [=] {
                return clsRegistration().UpdateConversion(
                    receipt, number, user, kToday, int(rt::val(shown.value(0))), shown.value(1),
                    shown.value(2), shown.value(3), true, flag, reason, false, shown.mid(4));
            };
        } else if (kind == QLatin1String("alteration")) {
            purCd = 55;
            // By the positions of its 40 fields, a chassis left empty too.
            const db::Recordset entry = clsRegistration().getTempAproveDtl(receipt, 55);
            const QStringList shown =
                ServiceTexts::fieldsOfText(55, entry.eof() ? QString() : entry.text(QStringLiteral("DESP")));
            decide = [=] {
                return clsFitness().UpdateAlteration(receipt, number, shown.mid(0, 22), shown.mid(22, 4),
                                                     shown.mid(26, 4), shown.mid(30, 10), user, kToday, true,
                                                     flag, reason, false);
            };
        } else if (kind == QLatin1String("termination")) {
            // The termination recorded at its entry (the one-step writers).
            purCd = 51;
            decide = [=] {
                return clsHypth().RemoveMultipleHypthVerify(receipt, number, user, kToday, flag, reason);
            };
        } else if (kind == QLatin1String("duplicate")) {
            purCd = 29;
            const QStringList shown = shownEntry(receipt, 29);
            decide = [=] {
                return clsRegistration().updateDuplicateCertificate(number, receipt, shown, 29, user, kToday,
                                                                    approve, true, reason, false);
            };
        } else if (kind == QLatin1String("smartcard")) {
            purCd = 88;
            decide = [=] {
                return clsRegistration().updateConvPaperRCToSC(flag, reason, user, kToday, receipt, number);
            };
        } else if (kind == QLatin1String("registration")) {
            purCd = 19;
            decide = [=] {
                return clsRegistration().updateOwnerDetVerify(number, receipt, approve, reason, user, kToday);
            };
        } else if (kind == QLatin1String("backlog")) {
            purCd = 999;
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
            decide = [=] {
                if (!approve)
                    return clsRegistration().updtTransVerifyDet(number, number, QStringLiteral("999"), user,
                                                                kToday, flag, reason);
                return clsRegistration().updateOwnerDet(*record);
            };
        } else if (kind == QLatin1String("fitness")) {
            purCd = 11;
            decide = [=] {
                // The officer's screen shows the pending inspection.
                FitnessInspection values = clsFitness::pendingParticulars(number, receipt);
                values.blnOldvehicle = true;
                return clsFitness().updateFitnessInfoVerify_Temp(number, receipt, approve, reason, user,
                                                                 values, kToday);
            };
        } else if (kind == QLatin1String("permit")) {
            purCd = 901;
            decide = [=] {
                clsPermit1::Approval a;
                a.intPmtType = 112;
                a.strRcptNo = receipt;
                a.intPurCd = 901;
                a.strAuthTo = QStringLiteral("14-Jun-2025");
                a.strApprove = flag;
                a.strReason = reason;
                return clsPermit1().updateApproval(a);
            };
        } else {
            return QStringLiteral("no decision writer of kind ") + kind;
        }
        ApprovalQueue::noteShownCase(purCd == 999 ? number : receipt, purCd);
        if (!readyThenWait(out, goFile))
            return QStringLiteral("no signal to decide");
        out << decide() << '\n';
        return QString();
    });
}
