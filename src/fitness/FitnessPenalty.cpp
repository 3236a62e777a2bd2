#include "fitness/FitnessPenalty.h"

#include "common/FitnessPenaltyUpgrade.h"
#include "fitness/FitnessColumns.h"
#include "register/fees/FitnessFees.h"

#include "platform/db/Connection.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

namespace FitnessPenalty {

namespace {

// Whether the office holds what the rule of one delay paid once reads: the
// penalty lines counters took for a test, and other offices' numbers as one
// receipt reads them. An office brought forward from a program before them
// is read at this step by its receipt's fine alone, as that program read it.
bool delayRuleReadable(db::Connection &c)
{
    return c.tableExists(QStringLiteral("FITNESS_PENALTY")) &&
           !c.query(c.dialect().columnWidthQuery(),
                    {QStringLiteral("OTH_OFF_PAYMENT"), QStringLiteral("OFF_RCPT_FOLDED")})
                .eof();
}

} // namespace

std::optional<Assessment> assess(db::Connection &c, const Test &test)
{
    // The validity the test follows, as every reader of it reads it.
    const QDate previous = FitnessFees::previousValidity(c, test.vehicle, test.receipt);
    if (!previous.isValid() || !test.inspected.isValid())
        return std::nullopt;
    Assessment a;
    a.previous = rt::formatDate(previous);
    const db::Recordset fee =
        c.query(QStringLiteral("SELECT RECP_DT, FINE, FEES FROM FITNESS_FEE WHERE RECP_NO = ? AND "
                               "RTRIM(LTRIM(F_REG_NO)) = ?"),
                {test.receipt, test.vehicle});
    // Reckoned on the fee the receipt charged, as the approval reckons it.
    qint64 charged = 0;
    if (!fee.eof()) {
        if (const QDate paid = fee.field(0).toDate(); paid.isValid())
            a.feeDate = rt::formatDate(paid);
        a.finePaid = FitnessFees::wholeFine(fee.field(1).value());
        charged = rt::roundHalfEven(fee.field(2).toDouble());
    }
    a.delay = rt::daysBetween(previous, test.inspected);
    a.due = FitnessFees::penaltyDue(c, test.vehicle, test.vhClass, a.delay, charged);
    // Paid once for the delay: the fine and every late fee and penalty
    // counters took for a test of the same delay, by the approval's rule.
    FitnessFees::LatePenalty paid;
    paid.finePaid = a.finePaid;
    if (delayRuleReadable(c)) {
        for (const FitnessFees::PenaltyLine &line :
             FitnessFees::finesOfTheDelay(c, test.vehicle, test.receipt))
            paid.takenPaise += line.paise;
    }
    a.paid = paid.paid();
    return a;
}

QList<Waiting> waiting(db::Connection &c)
{
    QList<Waiting> found;
    // Undecided or disapproved (still pending) under a fitness fee receipt
    // of this office for the test's own vehicle: a backlog test carries no
    // fee, nor a penalty, and another office's payment recorded under the
    // same number is not paid by this office's fee.
    for (db::Recordset rs =
             c.query(QStringLiteral(
                         "SELECT V.RCPT_NO, V.REGN_NO, V.PENALTY_REMARK, F.VH_CLASS FROM VERIFY_DTLS V, "
                         "FITNESS_FEE F WHERE V.PUR_CD = ? AND COALESCE(V.VERIFIED_FLAG, '') IN ('', 'N') "
                         "AND F.RECP_NO = V.RCPT_NO AND RTRIM(LTRIM(F.F_REG_NO)) = RTRIM(LTRIM(V.REGN_NO)) "
                         "ORDER BY V.RCPT_NO"),
                     {FitnessColumns::kPurpose});
         !rs.eof(); rs.moveNext()) {
        Waiting w;
        w.test.receipt = rs.field(0).toString().trimmed();
        w.test.vehicle = rs.field(1).toString().trimmed();
        w.remark = rs.field(2).toString().trimmed();
        w.test.vhClass = rs.field(3).toInt();
        // The inspection as the approval shows it: the live one of its
        // receipt, else the one waiting for the vehicle.
        db::Recordset inspection = c.query(
            QStringLiteral(
                "SELECT FIT_CHK_DT, VH_CLASS FROM FITNESS_INFO WHERE F_REG_NO = ? AND FEE_RCPT_NO = ?"),
            {w.test.vehicle, w.test.receipt});
        w.test.live = !inspection.eof();
        if (!w.test.live)
            inspection = c.query(
                QStringLiteral("SELECT FIT_CHK_DT, VH_CLASS FROM TEMP_APROVE_FITNESS WHERE F_REG_NO = ?"),
                {w.test.vehicle});
        if (!inspection.eof()) {
            w.test.inspected = inspection.field(0).toDate();
            if (!inspection.field(1).isNull())
                w.test.vhClass = inspection.field(1).toInt();
        }
        w.assessment = assess(c, w.test);
        found << w;
    }
    return found;
}

void installUpgradeReading()
{
    FitnessPenaltyUpgrade::installWaitingTests([](db::Connection &c) {
        QList<FitnessPenaltyUpgrade::Waiting> tests;
        for (const Waiting &w : waiting(c)) {
            FitnessPenaltyUpgrade::Waiting t;
            t.receipt = w.test.receipt;
            t.vehicle = w.test.vehicle;
            t.read = w.assessment.has_value();
            if (w.assessment) {
                t.due = w.assessment->due;
                t.finePaid = w.assessment->finePaid;
                t.paid = w.assessment->paid;
                t.delay = w.assessment->delay;
            }
            t.answered = w.remark;
            tests << t;
        }
        return tests;
    });
}

} // namespace FitnessPenalty
