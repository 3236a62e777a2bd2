#include "printing/FitnessCertificate.h"
#include "common/ReceiptNumber.h"

#include "common/Main.h"
#include "common/globals.h"
#include "fitness/clsFitness.h"
#include "printing/Printouts.h"
#include "printing/Slips.h"
#include "register/clsRegistration.h"
#include "register/fees/FitnessFees.h"
#include "register/queue/ApprovalQueue.h"
#include "register/vehicle/TransactionAllowed.h"
#include "register/vehicle/clsCheck.h"

#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/MessageBox.h"

#include <optional>

namespace Print {

namespace {

constexpr int kFitnessPurpose = 11;
constexpr int kDuplicatePurpose = 12;
const QString kBreak = QStringLiteral("\r\n");

QString dateText(const db::Recordset &row, const char *column)
{
    return rt::formatDate(row.field(QLatin1String(column)).toDate());
}

// The vehicle of a duplicate-certificate fee: the receipt's own fee line of
// purpose 12, used or not, or else another office's payment of it.
QString duplicateFeeVehicle(const QString &strRcptNo, bool &found)
{
    db::Recordset line =
        gCnn.query(QStringLiteral("SELECT A_REG_NO FROM ACCOUNT WHERE RECP_NO = ? AND PUR_CD = ?"),
                   {strRcptNo, kDuplicatePurpose});
    if (line.eof()) {
        const ReceiptNumber::Match number = ReceiptNumber::matching(strRcptNo);
        line = gCnn.query(
            QStringLiteral("SELECT VEH_NO AS A_REG_NO FROM OTH_OFF_PAYMENT WHERE %1 AND PUR_CD = ?")
                .arg(number.condition),
            {number.value, kDuplicatePurpose});
    }
    found = !line.eof();
    return found ? line.text(QStringLiteral("A_REG_NO")) : QString();
}

// The queue row of the fitness test of the vehicle under the receipt (its
// decision and the penalty its approval recorded): another office's test
// under the same number is another vehicle's row.
db::Recordset fitnessCertQueueRow(const QString &strRcptNo, const QString &vehicle)
{
    return Main::openRecordset(
        QStringLiteral(
            "SELECT VERIFIED_FLAG, PENALTY_REMARK FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = ? "
            "AND RTRIM(LTRIM(REGN_NO)) = ? ORDER BY VERIFIED_FLAG DESC"),
        {strRcptNo, kFitnessPurpose, vehicle.trimmed()});
}

// The decision of the fitness test of the vehicle under the receipt.
QString fitnessCertDecision(const QString &strRcptNo, const QString &vehicle)
{
    const db::Recordset queue = fitnessCertQueueRow(strRcptNo, vehicle);
    return queue.eof() ? QString() : queue.text(QStringLiteral("VERIFIED_FLAG")).trimmed();
}

// The vehicle whose certificate the receipt prints. Another office's payment
// recorded under the same number may name a passed test of another vehicle:
// this office's (its fitness fee's vehicle) comes first, and where both are
// approved the operator is asked which to print.
QString fitnessCertVehicle(const QString &strRcptNo, db::Recordset &passed)
{
    QStringList tested;
    QStringList approved;
    for (; !passed.eof(); passed.moveNext()) {
        const QString vehicle = passed.text(QStringLiteral("F_REG_NO")).trimmed();
        if (tested.contains(vehicle))
            continue;
        tested << vehicle;
        if (fitnessCertDecision(strRcptNo, vehicle) == QLatin1String("Y"))
            approved << vehicle;
    }
    if (approved.isEmpty())
        return tested.value(0);
    for (qsizetype i = 0; i + 1 < approved.size(); ++i)
        if (ui::askYesNo(QStringLiteral("Receipt No %1 names the approved fitness tests of %2. Print the "
                                        "certificate of %3? (No: the certificate of %4)")
                             .arg(strRcptNo.trimmed(), approved.join(QStringLiteral(", ")), approved.at(i),
                                  approved.at(i + 1))))
            return approved.at(i);
    return approved.constLast();
}

// What the certificate prints, gathered and checked before anything is printed.
struct Certificate
{
    QString regnText;
    QString validity;
    QString testDate;
    QString rcptNo; // the certificate's receipt number
    QString duplicateRcptNo;
    bool duplicate = false;
    std::optional<db::Recordset> fitness; // the fitness record, unless served from the register
};

// Steps 1 to 5: no value when the certificate may not be printed (the
// operator has been told why).
std::optional<Certificate> prepare(const QString &strRcptNo, const PenaltyQuestion &askPenalty)
{
    clsFitness fitness;
    clsRegistration registration;
    Certificate cert;

    db::Recordset passed = fitness.PrintFitnessDetails(strRcptNo);
    if (!passed.eof()) {
        const QString vehicle = fitnessCertVehicle(strRcptNo, passed);
        passed = Main::openRecordset(QStringLiteral("SELECT * FROM FITNESS_INFO WHERE FEE_RCPT_NO = ? AND "
                                                    "FIT_RESULT = 'P' AND RTRIM(LTRIM(F_REG_NO)) = ?"),
                                     {strRcptNo, vehicle});
        cert.regnText = passed.text(QStringLiteral("F_REG_NO"));
        cert.rcptNo = strRcptNo;
        cert.fitness = passed;
    } else {
        bool found = false;
        cert.regnText = duplicateFeeVehicle(strRcptNo, found);
        if (!found) {
            ui::information(
                QStringLiteral("Either Wrong Receipt Number or Fitness Transaction Data Entry not done."));
            return std::nullopt;
        }
        cert.duplicate = true;
        cert.duplicateRcptNo = strRcptNo;
        db::Recordset record = fitness.getFitnessDetails(cert.regnText, QString());
        if (!record.eof()) {
            cert.rcptNo = record.text(QStringLiteral("FEE_RCPT_NO"));
            cert.fitness = record;
        } else {
            const db::Recordset owner = registration.getAllOwnerDetails(cert.regnText, QString(), false);
            if (owner.eof()) {
                ui::information(QStringLiteral("Registration No Does Not Exist."));
                return std::nullopt;
            }
            const QDate fitDate = owner.field(QStringLiteral("FIT_DT")).toDate();
            if (!fitDate.isValid()) {
                ui::information(QStringLiteral("Fitness Date is not entered correctly."));
                return std::nullopt;
            }
            cert.validity = rt::formatDate(fitDate);
        }
    }

    // Only the black list can refuse here.
    const GateAnswer gate = Main::chkTransactionAllowed(cert.regnText, clsCheck(), false, false, false, false,
                                                        false, false, false);
    if (!gate.allowed) {
        ui::information(gate.message);
        return std::nullopt;
    }

    if (!cert.duplicate) {
        if (fitnessCertDecision(strRcptNo, cert.regnText) != QLatin1String("Y")) {
            ui::information(QStringLiteral("Fitness Certificate Transaction is not Verify."));
            return std::nullopt;
        }
        const db::Recordset owner = registration.getAllOwnerDetails(cert.regnText, QString(), false);
        if (!owner.eof() && owner.text(QStringLiteral("TAX_OPT")) != QLatin1String("E") &&
            !Main::taxWaits(FitnessFees::kFitnessFee).certificate.isEmpty() &&
            !clsCheck().chkTaxClear(cert.regnText, Main::getServerDate())) {
            ui::exclamation(QStringLiteral("The vehicle has not paid tax as yet") +
                            Main::taxRoad(cert.regnText, Main::getServerDate()) + QLatin1Char('.'));
            return std::nullopt;
        }
    }

    if (!cert.fitness)
        return cert; // a duplicate served from the register owes no penalty check

    const db::Recordset &record = *cert.fitness;
    if (const QString regn = record.text(QStringLiteral("F_REG_NO")); !regn.isEmpty())
        cert.regnText = regn;
    if (!record.field(QStringLiteral("FIT_VALID_TO")).isNull())
        cert.validity = dateText(record, "FIT_VALID_TO");
    cert.testDate = dateText(record, "FIT_CHK_DT");

    // The late-fitness penalty is the one the test's approval asked: a test
    // under a fitness fee receipt is assessed at its approval, a backlog
    // test, which no counter took a fee for, never. Settled there (paid, or
    // covered by the late fee the counter took, when nothing was asked), it
    // is not asked again; only a penalty the approval recorded as not paid is.
    if (!FitnessFees::feeReceipt(cert.rcptNo, cert.regnText))
        return cert;
    const db::Recordset decided = fitnessCertQueueRow(cert.rcptNo, cert.regnText);
    const QString asked =
        decided.eof() ? QString()
                      : ApprovalQueue::penaltyRemarkOf(decided.text(QStringLiteral("PENALTY_REMARK")));
    if (!asked.startsWith(QLatin1String("Pending Penalty")))
        return cert;

    // The late-fitness penalty: days from the previous validity to the test,
    // less what the fee's fine and the counters' penalty lines paid.
    if (!rt::parseDate(cert.testDate)) {
        ui::information(QStringLiteral("Fitness Date is not entered correctly."));
        return std::nullopt;
    }
    const std::optional<FitnessFees::LatePenalty> penalty =
        FitnessFees::latePenalty(cert.regnText, cert.rcptNo);
    if (!penalty || penalty->owed() == 0)
        return cert;
    const PenaltyAnswer answer = askPenalty(FitnessFees::penaltyAccount(*penalty, QStringLiteral("\n")),
                                            QString::number(penalty->owed()));
    if (answer.strResult != QLatin1String("Yes"))
        return std::nullopt;
    // The certificate prints on the answer, as it always has; the penalty is
    // recorded paid only by the counter that takes it, so nothing is stored.
    return cert;
}

} // namespace

void printFitnessCert(const QString &strRcptNo, const PenaltyQuestion &askPenalty)
{
    std::optional<Certificate> cert;
    QString today;
    try {
        cert = prepare(strRcptNo, askPenalty);
        if (!cert)
            return;
        today = Main::getServerDate();
    } catch (const std::exception &error) {
        ui::exclamation(describeError(error));
        return;
    }

    const QString line1 = cert->regnText + kBreak.repeated(5) + cert->validity;
    const QString question = QStringLiteral("Click Yes if paper is set for printing ") +
                             (cert->duplicate ? QStringLiteral("Duplicate") : QString()) +
                             QStringLiteral(" Fitness Certificate ") + cert->rcptNo;
    // No leaves it unprinted: the screen prints it again whenever asked.
    if (!paperIsSet(
            question,
            (cert->duplicate
                 ? QStringLiteral("The Duplicate Fitness Certificate of Receipt No ") + cert->duplicateRcptNo
                 : QStringLiteral("The Fitness Certificate of Receipt No ") + cert->rcptNo) +
                QStringLiteral(" was not printed.")))
        return;
    const Certificate c = *cert;
    printSlip(
        1, line1, today,
        [&c, &today](report::Report &slip) {
            slip.setTitle(QStringLiteral("Fitness Certificate"));
            slip.setCaption(QStringLiteral("lblDuplicate"),
                            c.duplicate ? QStringLiteral("DUPLICATE (FEE PAID VIDE CH.NO:") +
                                              c.duplicateRcptNo + QLatin1Char(')')
                                        : QString());
            slip.setCaption(QStringLiteral("lblRcptNo"), c.rcptNo);
            slip.setCaption(QStringLiteral("lblDate"), today);
            report::Control &line1Box = slip.control(QStringLiteral("txtLine1"));
            line1Box.alignment = report::Alignment::Center;
            line1Box.height -= 72;
            report::Control &line2Box = slip.control(QStringLiteral("txtLine2"));
            line2Box.top -= 72;
            line2Box.canGrow = true;
        },
        c.duplicate ? c.duplicateRcptNo : c.rcptNo);
}

} // namespace Print
