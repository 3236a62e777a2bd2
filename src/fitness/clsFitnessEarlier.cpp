// The earlier one-operation fitness writer and the backlog writer. Both write
// the inspection's test and particulars without the zero-to-NULL rule and
// without axle, gas-kit or trailer rows.
#include "common/MasterTables.h"
#include "fitness/clsFitness.h"

#include "common/FeeUse.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "fitness/FitnessColumns.h"
#include "platform/db/ColumnValues.h"
#include "register/queue/ApprovalQueue.h"

#include "platform/db/ColumnValues.h"
#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

namespace {

// The test's own columns.
void addTest(ColumnValues &row, const FitnessInspection &f, const QStringList &checks)
{
    // The dates pass through RegisterSql::dateValue while the time and result go in as given, so
    // the caller must have put them through requireInspectionEntry first; both writers do so
    // before they store a test.
    row.add(QStringLiteral("FIT_CHK_DT"), RegisterSql::dateValue(f.strFitChkDt))
        .add(QStringLiteral("FIT_CHK_TM"), f.strFitChkTim)
        .add(QStringLiteral("FIT_RESULT"), f.strFitResult)
        .add(QStringLiteral("FIT_VALID_TO"), RegisterSql::dateValue(f.strFitValidity))
        .add(QStringLiteral("OFF1_CD"), f.intOffCode1)
        .add(QStringLiteral("REMARK"), f.strRemarks)
        .add(QStringLiteral("FEE_RCPT_NO"), f.strRecpNo)
        .add(QStringLiteral("PUCC_NO"), ColumnValues::emptyAsNull(f.strPUCCNo));
    // Names and values are paired by index alone, so checks must hold a value for every entry of
    // kCheckItems in the same order. checkItems() supplies the 23 of them in column order; a
    // column added to one list needs its place in the other.
    for (int i = 0; i < FitnessColumns::kCheckItems.size(); ++i)
        row.add(FitnessColumns::kCheckItems[i], checks[i]);
    // OP_DT is the day of writing by the application's clock, not the test day, which is in
    // FIT_CHK_DT. A test of the 3rd entered on the 5th carries both.
    row.add(QStringLiteral("DEAL_CD"), f.strUser).add(QStringLiteral("OP_DT"), QVariant(rt::Clock::today()));
}

// The test with the vehicle's particulars: the 52 columns these writers set,
// after the office's columns for a new row.
ColumnValues testAndParticulars(const FitnessInspection &f, const QStringList &checks, bool withOffice)
{
    ColumnValues row;
    // The office comes from the session's globals, not from the inspection. Updates pass false,
    // which leaves the office already stored in the row untouched.
    if (withOffice)
        row.add(QStringLiteral("STATE_CD"), gstrStateCd).add(QStringLiteral("RTO_CD"), gintRtoCd);
    row.add(QStringLiteral("F_REG_NO"), f.strVehNo)
        .add(QStringLiteral("F_CHASI_NO"), f.strChasisNo)
        .add(QStringLiteral("VH_CLASS"), f.intVhClass)
        .add(QStringLiteral("SEAT_CAP"), f.intSeatCap)
        .add(QStringLiteral("STAND_CAP"), f.intStandCap)
        .add(QStringLiteral("UNLD_WT"), f.dblUnLdWt)
        .add(QStringLiteral("LD_WT"), f.dblLdWt)
        .add(QStringLiteral("BODY_TP"), f.strBdType)
        .add(QStringLiteral("FARE_MTR_NO"), ColumnValues::emptyAsNull(f.strFareNo))
        .add(QStringLiteral("COLOUR"), f.strColor)
        .add(QStringLiteral("MANU_YR"), f.intManuYr)
        .add(QStringLiteral("ENG_NO"), f.strEngNo)
        .add(QStringLiteral("FUEL"), f.intFuel)
        .add(QStringLiteral("NOCYLS"), f.intNoCyls)
        .add(QStringLiteral("FOHANG"), ColumnValues::emptyAsNull(f.strFrontOHang))
        .add(QStringLiteral("ROHANG"), ColumnValues::emptyAsNull(f.strRearOHang))
        .add(QStringLiteral("WHEELBASE"), rt::numberText(f.dblWheelBase))
        .add(QStringLiteral("FLOOR_AREA"), f.dblFlrArea)
        .add(QStringLiteral("PUCC_VAL"), RegisterSql::dateValue(f.strPUCCVal));
    addTest(row, f, checks);
    return row;
}

// The answer when an update by chassis number touches no row. It is returned, not thrown, so the
// caller leaves before its commit.
QString noInspection(const QString &chassis)
{
    return QStringLiteral("Error: no inspection of chassis %1 was found in FITNESS_INFO.").arg(chassis);
}

} // namespace

// The flags pick one of three modes, and blnFitnessInfo wins: true is an entry whatever
// blnForVerification says; false with blnForVerification true is a decision; both false is a
// correction. blnVerified counts only in a decision, blnNewVehicle only in an entry.
QString clsFitness::updateFitnessInfoOld(bool blnNewVehicle, const FitnessInspection &inspection,
                                         bool blnFitnessInfo, bool blnForVerification, bool blnVerified,
                                         const QString &strVerifyReason)
{
    const QVariant preparedReason = ColumnValues::emptyAsNull(strVerifyReason);
    try {
        // Every refusal below returns or throws before commit(), so this method never commits a
        // fee use or queue row without the inspection that belongs to it.
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight(entryItems());
        // A decision records who decided on what the table holds; an entry and
        // a correction write the test given.
        const FitnessInspection f =
            blnFitnessInfo || !blnForVerification ? requireInspectionEntry(inspection) : inspection;
        // A decision skips requireInspectionEntry and with it the check of the user, so the name
        // it records is checked here.
        if (!blnFitnessInfo && blnForVerification)
            WriterGuard::requireBookedUser(f.strUser, WriterGuard::Recorded::Act);
        QString status;
        if (blnFitnessInfo) {
            FeeUse::useFitnessFee(f.strRecpNo, f.strVehNo);
            // Only a pass is queued for an officer's decision; a failed test is stored without a
            // queue row from this method.
            if (f.strFitResult == QLatin1String("P"))
                ApprovalQueue::queueTransaction(f.strRecpNo, f.strVehNo, FitnessColumns::kPurpose);
            if (blnNewVehicle) {
                testAndParticulars(f, checkItems(), false)
                    .insertInto(QStringLiteral("FITNESS_INFO"), MasterTables::requireRowCodes);
            } else {
                // The copy must come before the update below, which overwrites the earlier test in
                // place. SELECT * matches columns by position, so the two tables must keep the
                // same column layout.
                gCnn.execute(QStringLiteral(
                                 "INSERT INTO FITNESS_PAST SELECT * FROM FITNESS_INFO WHERE F_CHASI_NO = ?"),
                             {f.strChasisNo});
                // Only the test's columns are replaced. Particulars such as seats, weights and
                // colour stay as the live row has them, even if the inspection carries others.
                ColumnValues test;
                addTest(test, f, checkItems());
                if (test.update(QStringLiteral("FITNESS_INFO"), QStringLiteral("F_CHASI_NO = ?"),
                                {f.strChasisNo}) < 1)
                    return noInspection(f.strChasisNo);
            }
            if (f.blnOldvehicle)
                FitnessColumns::setFitDate(f.strVehNo, f.strFitValidity);
            status = QStringLiteral("success");
        } else if (blnForVerification) {
            // The vehicle's own test under the number: another office's
            // payment may be recorded under it too.
            if (blnVerified)
                requireApprovableTest(QStringLiteral("FITNESS_INFO"), f.strVehNo, f.strRecpNo);
            // An empty answer means the decision was claimed; any other text is the refusal,
            // handed to the caller as it is. The FITNESS_INFO row itself is not changed by a
            // decision.
            if (const QString refusal = ApprovalQueue::claimDecision(
                    f.strRecpNo, QString(), FitnessColumns::kPurpose,
                    blnVerified ? QStringLiteral("Y") : QStringLiteral("N"), strVerifyReason, f.strUser,
                    rt::formatDate(rt::Clock::today()));
                !refusal.isEmpty())
                return refusal;
            status = QStringLiteral("Verified");
        } else {
            // A correction keeps the inspection as it stood under its decision;
            // an inspection without a queue row is kept under a marker decision.
            const db::Recordset queueRow = gCnn.query(
                QStringLiteral("SELECT * FROM VERIFY_DTLS WHERE PUR_CD = ? AND RCPT_NO = ? AND REGN_NO = ?"),
                {FitnessColumns::kPurpose, f.strRecpNo, f.strVehNo});
            QVariant decidedBy = QStringLiteral("Verify by error");
            QVariant decidedOn = QDate(1954, 1, 1);
            QVariant reason = QStringLiteral("Record tampered");
            // A queue row replaces all three marker values, even where it has no decision date,
            // which is then stored as NULL. Its own reason comes first; the caller's
            // strVerifyReason is used only when that is empty.
            if (!queueRow.eof()) {
                decidedBy = queueRow.text(QStringLiteral("VERIFIED_BY"));
                const QDate on = queueRow.field(QStringLiteral("VERIFIED_ON")).toDate();
                decidedOn = on.isValid() ? QVariant(on) : QVariant();
                const QString stored = queueRow.text(QStringLiteral("REASON_VERIFY"));
                reason = stored.isEmpty() ? preparedReason : QVariant(stored);
            }
            // Taken before the update, while the row still holds the old values. The four
            // parameters after FITNESS_INFO.* fill the last columns by position: purpose, who
            // decided, when and why.
            gCnn.execute(
                QStringLiteral("INSERT INTO VERIFY_FITNESS_INFO SELECT FITNESS_INFO.*, ?, ?, ?, ? FROM "
                               "FITNESS_INFO WHERE FEE_RCPT_NO = ? AND RTRIM(LTRIM(F_REG_NO)) = ?"),
                {FitnessColumns::kPurpose, decidedBy, decidedOn, reason, f.strRecpNo, f.strVehNo.trimmed()});
            // Unlike the entry for a known vehicle, a correction rewrites the particulars too. The
            // chassis number is the key, so it cannot itself be corrected here.
            if (testAndParticulars(f, checkItems(), false)
                    .update(QStringLiteral("FITNESS_INFO"), QStringLiteral("F_CHASI_NO = ?"), {f.strChasisNo},
                            MasterTables::requireRowCodes) < 1)
                return noInspection(f.strChasisNo);
            status = QStringLiteral("Corrected");
        }
        transaction.commit();
        return status;
    } catch (const db::DbError &error) {
        // Failures come back as plain text in the same string as the status, so callers must
        // compare with the exact status texts to recognise success.
        return error.description();
    }
}

// Enters a test without using a fee or adding a queue row, so no officer's decision is requested
// here. It always inserts a live row and never updates one.
QString clsFitness::updateFitnessBacklog(const FitnessInspection &inspection)
{
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight(entryItems());
        const FitnessInspection f = requireInspectionEntry(inspection);
        testAndParticulars(f, checkItems(), true)
            .insertInto(QStringLiteral("FITNESS_INFO"), MasterTables::requireRowCodes);
        // Done for every backlog test, without the blnOldvehicle condition of
        // updateFitnessInfoOld. For a failed test the validity passed is empty, as
        // requireInspectionEntry leaves it.
        FitnessColumns::setFitDate(f.strVehNo, f.strFitValidity);
        gCnn.execute(
            QStringLiteral("INSERT INTO FITNESS_PAST SELECT * FROM FITNESS_INFO WHERE F_CHASI_NO = ?"),
            {f.strChasisNo});
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}
