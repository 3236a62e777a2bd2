#include "register/fees/FitnessFees.h"

#include "common/FeeUse.h"
#include "common/globals.h"
#include "register/vehicle/clsCheck.h"

#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Dates.h"

namespace FitnessFees {

namespace {

// Where the counter's fee is to be paid and the test entered, as the menus name them.
const QString kFeeCounter = QStringLiteral("\"Fee - Registered Vehicles\"");
const QString kTestEntry = QStringLiteral("\"Fitness/Inspection\" > \"Transport - Fitness Data Entry\"");

QString day(const QDate &date)
{
    return rt::formatDate(date);
}

} // namespace

bool isFitnessHead(int purCd)
{
    return purCd == kFitnessFee || purCd == kFitness;
}

QDate lastTestDay(const QDate &paid)
{
    return paid.addDays(kTestDays - 1);
}

bool receiptExpired(const QDate &paid, const QDate &today)
{
    return paid.isValid() && rt::daysBetween(paid, today) >= kTestDays;
}

QString expiredReceiptSql(const QString &receiptColumn, const QString &vehicleColumn)
{
    // The vehicle's own receipt of the number, or else its payment recorded
    // from another office under that number: another vehicle's receipt of
    // the same number judges nothing.
    const QString own = QStringLiteral("SELECT XF.RECP_NO FROM FITNESS_FEE XF WHERE XF.RECP_NO = %1 AND "
                                       "RTRIM(LTRIM(XF.F_REG_NO)) = RTRIM(LTRIM(%2))")
                            .arg(receiptColumn, vehicleColumn);
    return QStringLiteral("(EXISTS (%1 AND XF.RECP_DT <= ?) OR (NOT EXISTS (%1) AND EXISTS (SELECT "
                          "XO.OFF_RCPT_NO FROM OTH_OFF_PAYMENT XO WHERE XO.OFF_RCPT_NO = %2 AND XO.PUR_CD = "
                          "0 AND RTRIM(LTRIM(XO.VEH_NO)) = RTRIM(LTRIM(%3)) AND XO.OFF_RCPT_DT <= ?)))")
        .arg(own, receiptColumn, vehicleColumn);
}

QVariantList expiredParams(const QDate &today)
{
    const QDate last = today.addDays(-kTestDays);
    return {last, last};
}

std::optional<FeeReceipt> feeReceipt(const QString &receipt, const QString &regnNo)
{
    const QString vehicle = regnNo.trimmed();
    if (receipt.trimmed().isEmpty() || vehicle.isEmpty())
        return std::nullopt;
    for (const auto &lookUp :
         {QStringLiteral("SELECT RECP_DT FROM FITNESS_FEE WHERE RECP_NO = ? AND RTRIM(LTRIM(F_REG_NO)) = ?"),
          QStringLiteral("SELECT OFF_RCPT_DT FROM OTH_OFF_PAYMENT WHERE OFF_RCPT_NO = ? AND PUR_CD = 0 AND "
                         "RTRIM(LTRIM(VEH_NO)) = ?")}) {
        const db::Recordset rs = gCnn.query(lookUp, {receipt, vehicle});
        if (RegisterSql::hasRow(rs))
            return FeeReceipt{receipt, rs.field(0).toDate(), vehicle};
    }
    return std::nullopt;
}

void requireReceiptInTime(const QString &receipt, const QString &regnNo, const QDate &today)
{
    if (const std::optional<FeeReceipt> fee = feeReceipt(receipt, regnNo);
        fee && receiptExpired(fee->paid, today))
        throw db::DbError(expiredReceiptText(*fee));
}

QString notFailedSql(const QString &resultColumn)
{
    return QStringLiteral("(%1 IS NULL OR %1 <> 'F')").arg(resultColumn);
}

std::optional<LastTest> lastTest(const QString &regnNo)
{
    for (const char *table : {"TEMP_APROVE_FITNESS", "FITNESS_INFO"}) {
        const db::Recordset rs =
            gCnn.query(QStringLiteral("SELECT FIT_RESULT, FEE_RCPT_NO, FIT_CHK_DT FROM %1 WHERE F_REG_NO = ?")
                           .arg(QLatin1String(table)),
                       {regnNo});
        if (!RegisterSql::hasRow(rs))
            continue;
        LastTest test;
        test.failed = rs.text(QStringLiteral("FIT_RESULT")).trimmed().toUpper() == QLatin1String("F");
        test.receipt = rs.text(QStringLiteral("FEE_RCPT_NO"));
        test.tested = rs.field(QStringLiteral("FIT_CHK_DT")).toDate();
        test.fee = feeReceipt(test.receipt, regnNo);
        return test;
    }
    return std::nullopt;
}

std::optional<FeeReceipt> retestReceipt(const QString &regnNo, const QDate &today)
{
    const std::optional<LastTest> last = lastTest(regnNo);
    if (!last || !last->failed || !last->fee || receiptExpired(last->fee->paid, today))
        return std::nullopt;
    return last->fee;
}

QString retestText(const QString &regnNo, const FeeReceipt &receipt, const QDate &failedOn)
{
    return QStringLiteral("The fitness test of %1 under receipt %2 failed%3: receipt %2 takes its retest up "
                          "to %4. Enter the retest against receipt %2 at %5; no new fitness fee is taken.")
        .arg(regnNo.trimmed(), receipt.number.trimmed(),
             failedOn.isValid() ? QStringLiteral(" on ") + day(failedOn) : QString(),
             day(lastTestDay(receipt.paid)), kTestEntry);
}

bool certificateDue(const QString &regnNo)
{
    const std::optional<LastTest> last = lastTest(regnNo);
    return !(last && last->failed && last->fee);
}

qint64 feesCounted(const QString &regnNo, const QDate &today)
{
    const db::Recordset pass = gCnn.query(
        QStringLiteral("SELECT FIT_CHK_DT FROM FITNESS_INFO WHERE F_REG_NO = ? AND FIT_RESULT = 'P'"),
        {regnNo});
    const QVariant since = RegisterSql::hasRow(pass) ? QVariant(pass.field(0).toDate()) : QVariant();
    const db::Recordset rs = gCnn.query(
        QStringLiteral("SELECT COUNT(*) FROM (SELECT RECP_NO AS R, RECP_DT AS D FROM FITNESS_FEE WHERE "
                       "F_REG_NO = ? UNION ALL SELECT OFF_RCPT_NO, OFF_RCPT_DT FROM OTH_OFF_PAYMENT WHERE "
                       "VEH_NO = ? AND PUR_CD = 0 UNION ALL SELECT RECP_NO, RECP_DT FROM ACCOUNT WHERE "
                       "A_REG_NO = ? AND PUR_CD IN (0, 11)) F WHERE (? IS NULL OR F.D >= ?) AND F.D > ? "
                       "AND NOT EXISTS (SELECT V.RCPT_NO FROM VERIFY_DTLS V WHERE V.RCPT_NO = F.R AND "
                       "V.PUR_CD = ? AND RTRIM(LTRIM(V.REGN_NO)) = ? AND V.VERIFIED_FLAG IN ('Y', 'R'))"),
        {regnNo, regnNo, regnNo, since, since, today.addDays(-kTestDays), kFitness, regnNo.trimmed()});
    return RegisterSql::hasRow(rs) ? rs.field(0).toLongLong() : 0;
}

QString expiredReceiptText(const FeeReceipt &receipt)
{
    return QStringLiteral(
               "Receipt is 90 days old - cannot proceed\n\nReceipt %1 of %2 took its fitness test up "
               "to %3. The vehicle pays a new fitness fee at %4 and its test is entered against that "
               "receipt.")
        .arg(receipt.number.trimmed(), day(receipt.paid), day(lastTestDay(receipt.paid)), kFeeCounter);
}

QString undecidableTestText(const FeeReceipt &receipt, const QString &regnNo)
{
    return QStringLiteral(
               "Receipt is 90 days old - cannot proceed\n\nThe fitness test of %1 entered against "
               "receipt %2 of %3 can no longer be decided: the receipt took its test up to %4. The "
               "vehicle pays a new fitness fee at %5 and its test is entered again against that "
               "receipt, which closes this one; the fee of receipt %2 stays booked.")
        .arg(regnNo.trimmed(), receipt.number.trimmed(), day(receipt.paid), day(lastTestDay(receipt.paid)),
             kFeeCounter);
}

void requireFeeDue(const QString &regnNo, const QDate &today)
{
    const QString vehicle = regnNo.trimmed();
    if (const QString waiting = clsCheck().chkPendingTransactionForRegn(vehicle, {kFitness});
        !waiting.isEmpty())
        throw db::DbError(
            QStringLiteral("Some of the Receipt(s) ") + waiting +
            QStringLiteral("  is Pending For Either Data Entry or Approval\nFirst Complete those "
                           "Receipt(s)."));
    if (feesCounted(vehicle, today) > 2)
        throw db::DbError(FeeUse::purposeName(kFitnessFee) + QStringLiteral(" allowed 2 times only."));
    if (const std::optional<FeeReceipt> retest = retestReceipt(vehicle, today))
        throw db::DbError(retestText(vehicle, *retest, lastTest(vehicle)->tested));
}

} // namespace FitnessFees
