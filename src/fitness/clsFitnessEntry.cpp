// The inspection writers: the pending write and its approval, and the direct
// write into the live tables with its decision.
#include "fitness/clsFitness.h"

#include "common/FeeUse.h"
#include "common/Main.h"
#include "common/MasterTables.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "fitness/FitnessColumns.h"
#include "fitness/FitnessSatellites.h"
#include "platform/db/ColumnValues.h"
#include "register/RegisterServices.h"
#include "register/fees/FitnessFees.h"
#include "register/queue/ApprovalQueue.h"
#include "register/vehicle/RegisterGate.h"

#include "platform/db/ColumnValues.h"
#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

#include <QRegularExpression>

namespace {

const QString kNewFitness = QStringLiteral("New Fitness");
const QString kFitnessBacklog = QStringLiteral("Fitness Backlog");
const QString kFoundFitness = QStringLiteral("|blnFoundFitness|");

QVariant today()
{
    return QVariant(rt::Clock::today());
}

qint64 count(const QString &sql, const QVariantList &params)
{
    db::Recordset rs = gCnn.query(sql, params);
    return rs.eof() ? 0 : rs.field(0).toLongLong();
}

// Keeps the live inspection as it stood under a decision, once per decision date.
void keepDecidedInspection(const QString &vehNo, const db::Recordset &queueRow)
{
    const QString decidedBy = queueRow.text(QStringLiteral("VERIFIED_BY"));
    if (decidedBy.isEmpty())
        return;
    const QVariant decidedOn = queueRow.field(QStringLiteral("VERIFIED_ON")).toDate();
    if (count(
            QStringLiteral("SELECT COUNT(*) FROM VERIFY_FITNESS_INFO WHERE F_REG_NO = ? AND VERIFIED_ON = ?"),
            {vehNo, decidedOn}) > 0)
        return;
    gCnn.execute(
        QStringLiteral("INSERT INTO VERIFY_FITNESS_INFO SELECT FITNESS_INFO.*, ?, ?, ?, ? FROM FITNESS_INFO "
                       "WHERE F_REG_NO = ?"),
        {FitnessColumns::kPurpose, decidedBy, decidedOn, queueRow.text(QStringLiteral("REASON_VERIFY")),
         vehNo});
}

// Whether the vehicle's inspection row stands in the table. The screen's
// found-flag is read again inside the writer's transaction: an inspection
// another workstation stored since the screen looked is updated, never
// inserted a second time. A flag set for a row that has gone since still
// leads to the update, which then finds nothing and refuses.
bool inspectionStored(const FitnessInspection &f, const QString &table)
{
    return f.strFound.contains(kFoundFitness) ||
           RegisterSql::anyRow(QStringLiteral("SELECT F_REG_NO FROM %1 WHERE F_REG_NO = ?").arg(table),
                               {f.strVehNo});
}

QString noInspectionToUpdate(const QString &table, const QString &vehNo)
{
    return QStringLiteral("Error: no inspection of vehicle %1 was found in %2 to update.").arg(vehNo, table);
}

// The particulars a decision on a pending inspection carries into the
// register: the inspection's column and the register's.
struct Particular
{
    const char *entry;
    const char *reg;
};
constexpr Particular kParticulars[] = {{"F_CHASI_NO", "CHASI_NO"},
                                       {"SEAT_CAP", "SEAT_CAP"},
                                       {"STAND_CAP", "STAND_CAP"},
                                       {"UNLD_WT", "UNLD_WT"},
                                       {"LD_WT", "LD_WT"},
                                       {"BODY_TP", "BODY_TP"},
                                       {"COLOUR", "COLOR"},
                                       {"MANU_YR", "MANU_YR"},
                                       {"ENG_NO", "ENG_NO"},
                                       {"FUEL", "FUEL"},
                                       {"NOCYLS", "NO_CYL"},
                                       {"WHEELBASE", "WHEELBASE"},
                                       {"FLOOR_AREA", "FLOOR_AREA"},
                                       {"FIT_VALID_TO", "FIT_DT"},
                                       {"HP", "HP"},
                                       {"MANU_MON", "MANU_MON"},
                                       {"CUBIC_CAP", "CUBIC_CAP"},
                                       {"HEIGHT", "HEIGHT"},
                                       {"LENGTH", "LENGTH"},
                                       {"WIDTH", "WIDTH"},
                                       {"AC_FITTED", "AC_FITTED"},
                                       {"AUDIO_FITTED", "AUDIO_FITTED"},
                                       {"VIDEO_FITTED", "VIDEO_FITTED"},
                                       {"NORMS", "NORMS"}};

// A particular as the tables may hold it, for comparing: zeros and blanks as
// empty (the entry stores a zero as NULL), dates as days, numbers whatever
// their text.
QString comparable(const QVariant &value)
{
    if (value.isNull())
        return QString();
    if (value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime)
        return value.toDate().toString(Qt::ISODate);
    const QString text = value.toString().trimmed();
    bool number = false;
    const double n = text.toDouble(&number);
    if (number)
        return n == 0 ? QString() : QString::number(n);
    static const QRegularExpression isoDay(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}"));
    return isoDay.match(text).hasMatch() ? text.left(10) : text;
}

// The pending inspection of the vehicle under the receipt.
db::Recordset pendingRow(const QString &regNo, const QString &rcptNo)
{
    return gCnn.query(
        QStringLiteral("SELECT * FROM TEMP_APROVE_FITNESS WHERE F_REG_NO = ? AND FEE_RCPT_NO = ?"),
        {regNo, rcptNo});
}

// A pass is decided with the validity the rule gives its test day as the
// tables stand at the decision (clsFitness::testValidity): a test whose day
// was corrected under a release that kept its first entry's validity is
// given its own. A live test's register row follows it. A pass stored
// without a validity is left to the decision's own refusal.
void applyValidityRule(const QString &table, const QString &regNo, const QString &rcptNo)
{
    const db::Recordset test = gCnn.query(
        QStringLiteral("SELECT FIT_CHK_DT, FIT_VALID_TO FROM %1 WHERE F_REG_NO = ? AND FEE_RCPT_NO = ? AND "
                       "FIT_RESULT = 'P' AND FIT_VALID_TO IS NOT NULL")
            .arg(table),
        {regNo, rcptNo});
    if (!RegisterSql::hasRow(test))
        return;
    const std::optional<QDate> validity =
        clsFitness::testValidity(regNo, rcptNo, test.field(QStringLiteral("FIT_CHK_DT")).toDate());
    if (!validity || *validity == test.field(QStringLiteral("FIT_VALID_TO")).toDate())
        return;
    gCnn.execute(
        QStringLiteral("UPDATE %1 SET FIT_VALID_TO = ? WHERE F_REG_NO = ? AND FEE_RCPT_NO = ?").arg(table),
        {*validity, regNo, rcptNo});
    if (table == QLatin1String("FITNESS_INFO"))
        FitnessColumns::setFitDate(regNo, rt::formatDate(*validity));
}

// The particulars the inspector stored, as register columns: a particular
// his entry left empty (or zero, which it stores as NULL) is none.
ColumnValues storedParticulars(const db::Recordset &stored)
{
    ColumnValues row;
    for (const Particular &p : kParticulars) {
        // The validity goes as every fitness writer sets it.
        if (QLatin1String(p.reg) == QLatin1String("FIT_DT"))
            continue;
        const QVariant value = stored.field(QLatin1String(p.entry)).value();
        row.addEntered(QLatin1String(p.reg), comparable(value), value);
    }
    return row;
}

// Writes into the register what the approved test gives it: its validity,
// and the particulars the inspector stored where the register's gate lets a
// test write them (RegisterGate::writeTestParticulars: a registered
// vehicle's stand as the register holds them, whatever the order in which
// the test and an alteration were entered and approved).
void applyStoredParticulars(const QString &regNo, const db::Recordset &stored)
{
    RegisterGate::writeTestParticulars(regNo, storedParticulars(stored));
    if (const QDate validity = stored.field(QStringLiteral("FIT_VALID_TO")).toDate(); validity.isValid())
        FitnessColumns::setFitDate(regNo, rt::formatDate(validity));
}

} // namespace

QStringList clsFitness::checkItems() const
{
    const int items[] = {chkBrake,     chkSteering,       chkSuspension, chkEngine,       chkTyre,
                         chkHorn,      chkLamp,           chkEmbossing,  chkSpeedometer,  chkPaint,
                         chkWiper,     chkDimension,      chkBody,       chkFaremeter,    chkElectrical,
                         chkFinishing, chkRoadWorthiness, chkPollution,  chkTransmission, chkGlass,
                         chkEmission,  chkRear,           chkOthers};
    QStringList texts;
    for (int item : items)
        texts.append(QString::number(item));
    return texts;
}

ColumnValues clsFitness::inspectionColumns(const FitnessInspection &f, bool withOffice, bool withNorms) const
{
    ColumnValues row;
    if (withOffice)
        row.add(QStringLiteral("STATE_CD"), gstrStateCd).add(QStringLiteral("RTO_CD"), gintRtoCd);
    // A zero in a number column is stored as NULL, as the stored inspections
    // have it; the norms code keeps its 0.
    row.add(QStringLiteral("F_REG_NO"), f.strVehNo)
        .add(QStringLiteral("F_CHASI_NO"), f.strChasisNo)
        .add(QStringLiteral("VH_CLASS"), ColumnValues::zeroAsNull(f.intVhClass))
        .add(QStringLiteral("SEAT_CAP"), ColumnValues::zeroAsNull(f.intSeatCap))
        .add(QStringLiteral("STAND_CAP"), ColumnValues::zeroAsNull(f.intStandCap))
        .add(QStringLiteral("UNLD_WT"), ColumnValues::zeroAsNull(f.dblUnLdWt))
        .add(QStringLiteral("LD_WT"), ColumnValues::zeroAsNull(f.dblLdWt))
        .add(QStringLiteral("BODY_TP"), f.strBdType)
        .add(QStringLiteral("FARE_MTR_NO"), f.strFareNo)
        .add(QStringLiteral("COLOUR"), f.strColor)
        .add(QStringLiteral("MANU_YR"), ColumnValues::zeroAsNull(f.intManuYr))
        .add(QStringLiteral("ENG_NO"), f.strEngNo)
        .add(QStringLiteral("FUEL"), ColumnValues::zeroAsNull(f.intFuel))
        .add(QStringLiteral("NOCYLS"), ColumnValues::zeroAsNull(f.intNoCyls))
        .add(QStringLiteral("FOHANG"), f.strFrontOHang)
        .add(QStringLiteral("ROHANG"), f.strRearOHang)
        .add(QStringLiteral("WHEELBASE"), rt::numberText(f.dblWheelBase))
        .add(QStringLiteral("FLOOR_AREA"), ColumnValues::zeroAsNull(f.dblFlrArea))
        .add(QStringLiteral("FIT_CHK_DT"), RegisterSql::dateValue(f.strFitChkDt))
        .add(QStringLiteral("FIT_CHK_TM"), f.strFitChkTim)
        .add(QStringLiteral("FIT_RESULT"), f.strFitResult)
        .add(QStringLiteral("FIT_VALID_TO"), RegisterSql::dateValue(f.strFitValidity))
        .add(QStringLiteral("OFF1_CD"), ColumnValues::zeroAsNull(f.intOffCode1))
        .add(QStringLiteral("REMARK"), f.strRemarks)
        .add(QStringLiteral("FEE_RCPT_NO"), f.strRecpNo)
        .add(QStringLiteral("PUCC_NO"), f.strPUCCNo)
        .add(QStringLiteral("PUCC_VAL"), RegisterSql::dateValue(f.strPUCCVal));
    const QStringList checks = checkItems();
    for (int i = 0; i < FitnessColumns::kCheckItems.size(); ++i)
        row.add(FitnessColumns::kCheckItems[i], checks[i]);
    row.add(QStringLiteral("DEAL_CD"), f.strUser)
        .add(QStringLiteral("OP_DT"), today())
        .add(QStringLiteral("HP"), f.strHP)
        .add(QStringLiteral("MANU_MON"), ColumnValues::zeroAsNull(f.intManuMon))
        .add(QStringLiteral("CUBIC_CAP"), f.strCubic_Cap)
        .add(QStringLiteral("HEIGHT"), ColumnValues::zeroAsNull(f.intHeight))
        .add(QStringLiteral("LENGTH"), ColumnValues::zeroAsNull(f.intLength))
        .add(QStringLiteral("WIDTH"), ColumnValues::zeroAsNull(f.intWidth))
        .add(QStringLiteral("AC_FITTED"), chkACFitted)
        .add(QStringLiteral("AUDIO_FITTED"), chkAudioFitted)
        .add(QStringLiteral("VIDEO_FITTED"), chkVideoFitted);
    if (withNorms)
        row.add(QStringLiteral("NORMS"), f.IntNorms);
    return row;
}

void clsFitness::useTestFee(const FitnessInspection &f, bool firstEntry) const
{
    requireNoOtherTest(f);
    // A fee pays for one test: its first entry uses it, or this receipt's own
    // test failed and is taken again under the fee it used; an entry that
    // waits already is corrected under that fee.
    const QVariantList keys{f.strRecpNo, f.strVehNo};
    const auto anyOf = [&keys](const char *table) {
        return count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE FEE_RCPT_NO = ? AND F_REG_NO = ?")
                         .arg(QLatin1String(table)),
                     keys) > 0;
    };
    const bool ownTest = !firstEntry || anyOf("TEMP_APROVE_FITNESS") || anyOf("FITNESS_INFO");
    if (ownTest && FeeUse::isFitnessFeeUsed(f.strRecpNo, f.strVehNo))
        return;
    FeeUse::useFitnessFee(f.strRecpNo, f.strVehNo);
}

void clsFitness::requireNoOtherTest(const FitnessInspection &f) const
{
    // A test left waiting under another fee receipt past its test days, and
    // not decided by then, is closed when the vehicle's next test is entered
    // under a new fee: the program closes it, not the user entering the next
    // test, so the queue names no decider. Its fee stays booked. A test
    // entered within its receipt's days waits for its decision whatever the
    // receipt's age: it is never closed so, and refuses the next test below.
    const QDate today = Main::serverDate();
    for (const QString &receipt : FitnessFees::testsClosedByNextTest(f.strVehNo, f.strRecpNo, today)) {
        // A disapproved test whose receipt took its tests no more is
        // retested under the new fee: its entry closes it. Its penalty is
        // asked no more, nor told: what counters took for it pays the
        // delay this test ends (FitnessFees::finesOfTheDelay).
        const QString reason =
            FitnessFees::isDisapproved(receipt, f.strVehNo)
                ? QStringLiteral("Disapproved, receipt %1 days old: closed by the program when its retest "
                                 "under receipt %2 was entered")
                : QStringLiteral("Receipt %1 days old, not decided: closed by the program when the test "
                                 "under receipt %2 was entered");
        gCnn.execute(
            QStringLiteral(
                "UPDATE VERIFY_DTLS SET VERIFIED_FLAG = 'R', REASON_VERIFY = ?, VERIFIED_BY = NULL, "
                "VERIFIED_ON = ?, PENALTY_REMARK = NULL WHERE REGN_NO = ? AND PUR_CD = ? AND RCPT_NO = ? "
                "AND (VERIFIED_FLAG IS NULL OR VERIFIED_FLAG IN ('', 'N'))"),
            {reason.arg(FitnessFees::kTestDays).arg(f.strRecpNo.trimmed()), today, f.strVehNo,
             FitnessColumns::kPurpose, receipt});
    }
    // One test of a vehicle is open at a time, the pending row being the
    // vehicle's: a test waiting for its decision, or one disapproved, which
    // waits for its correction, under another receipt refuses a second.
    const db::Recordset other = gCnn.query(
        QStringLiteral("SELECT RCPT_NO, VERIFIED_FLAG FROM VERIFY_DTLS WHERE REGN_NO = ? AND PUR_CD = ? AND "
                       "RCPT_NO <> ? AND (VERIFIED_FLAG IS NULL OR VERIFIED_FLAG IN ('', 'N')) "
                       "ORDER BY VERIFIED_FLAG"),
        {f.strVehNo, FitnessColumns::kPurpose, f.strRecpNo});
    if (other.eof())
        return;
    if (other.text(QStringLiteral("VERIFIED_FLAG")) != QLatin1String("N"))
        throw db::DbError(waitingTestRefusal(f.strVehNo));
    const QString receipt = other.text(QStringLiteral("RCPT_NO"));
    const std::optional<FitnessFees::FeeReceipt> fee = FitnessFees::feeReceipt(receipt, f.strVehNo);
    throw db::DbError(
        QStringLiteral("The fitness test of Registration No %1 under receipt %2 was disapproved "
                       "and waits for its correction%3; this entry was not saved.")
            .arg(f.strVehNo, receipt.trimmed(),
                 fee ? QStringLiteral(": its retest is entered against receipt %1 (up to %2) at "
                                      "\"Transport - Fitness Data Entry\"")
                           .arg(receipt.trimmed(), rt::formatDate(FitnessFees::lastTestDay(fee->paid)))
                     : QString()));
}

QStringList clsFitness::entryItems()
{
    return {QStringLiteral("mnuComVehFitDtl"), QStringLiteral("mnuPvtFitChk"),
            QStringLiteral("mnuFitBacklog")};
}

FitnessInspection clsFitness::requireInspectionEntry(const FitnessInspection &entered)
{
    FitnessInspection f = entered;
    WriterGuard::requireBookedUser(f.strUser, WriterGuard::Recorded::Act);
    const QDate tested = WriterGuard::requirePastDate(f.strFitChkDt, QStringLiteral("date of the test"));
    // A fee pays a test made on or after its day, entered first or corrected.
    if (const QString refusal = FitnessFees::testBeforeReceiptRefusal(f.strRecpNo, f.strVehNo, tested);
        !refusal.isEmpty())
        throw db::DbError(refusal + QStringLiteral(" Nothing was saved."));
    f.strFitChkDt = rt::formatDate(tested);
    if (f.strFitResult == QLatin1String("P")) {
        // A pass makes the vehicle fit up to its validity: a day, after the
        // test, the one its test day gives, whether entered first or
        // corrected (its day changed, the validity follows it).
        const QDate validTo =
            WriterGuard::requireDate(f.strFitValidity, QStringLiteral("validity of the pass"));
        if (validTo <= tested)
            throw db::DbError(
                QStringLiteral("The validity of the pass %1 is not after its test day %2; nothing "
                               "was saved.")
                    .arg(rt::formatDate(validTo), rt::formatDate(tested)));
        if (const std::optional<QDate> rule = testValidity(f.strVehNo, f.strRecpNo, tested);
            rule && *rule != validTo)
            throw db::DbError(
                QStringLiteral("Error: A pass of %1 tested on %2 is valid up to %3 (%4), not %5: the "
                               "inspection screen shows it once the Fitness Date is left. Nothing was "
                               "saved.")
                    .arg(f.strVehNo.trimmed(), rt::formatDate(tested), rt::formatDate(*rule),
                         testValidityGround(f.strVehNo, f.strRecpNo, tested), rt::formatDate(validTo)));
        f.strFitValidity = rt::formatDate(validTo);
    } else if (f.strFitResult == QLatin1String("F")) {
        // A failed test makes the vehicle fit for no day: the register keeps
        // the validity it had.
        f.strFitValidity.clear();
    } else {
        throw db::DbError(
            QStringLiteral("The result of the test \"%1\" is neither P (passed) nor F (failed); "
                           "nothing was saved.")
                .arg(f.strFitResult));
    }
    if (!isTestTime(f.strFitChkTim))
        throw db::DbError(
            QStringLiteral("The time of the test \"%1\" is not a time of day (HH:MM, as 02:35 PM "
                           "or 14:35); nothing was saved.")
                .arg(f.strFitChkTim));
    const QVariant pucc = WriterGuard::optionalDate(f.strPUCCVal, QStringLiteral("validity of the PUCC"));
    f.strPUCCVal = pucc.isNull() ? QString() : rt::formatDate(pucc.toDate());
    return f;
}

std::optional<QDate> clsFitness::passValidity(const std::optional<QDate> &testDate,
                                              const std::optional<QDate> &lastValidity)
{
    if (!testDate)
        return std::nullopt;
    if (lastValidity && *testDate < *lastValidity)
        return lastValidity->addDays(29);
    return testDate->addDays(29);
}

std::optional<QDate> clsFitness::testValidity(const QString &strRegNo, const QString &strRcptNo,
                                              const QDate &tested)
{
    if (!tested.isValid())
        return std::nullopt;
    const QDate previous =
        strRegNo.trimmed().isEmpty() ? QDate() : FitnessFees::previousValidity(strRegNo, strRcptNo);
    return passValidity(tested, previous.isValid() ? std::optional(previous) : std::nullopt);
}

QString clsFitness::testValidityGround(const QString &strRegNo, const QString &strRcptNo, const QDate &tested)
{
    const QDate previous =
        strRegNo.trimmed().isEmpty() ? QDate() : FitnessFees::previousValidity(strRegNo, strRcptNo);
    if (previous.isValid() && tested < previous)
        return QStringLiteral("tested before its fitness valid up to %1 ran out: that day + 29 days")
            .arg(rt::formatDate(previous));
    return QStringLiteral("its test day + 29 days");
}

bool clsFitness::isTestTime(const QString &text)
{
    static const QRegularExpression kTime(QStringLiteral("^([0-9]{1,2}):([0-9]{2}) *([AP]M)?$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch time = kTime.match(text.trimmed());
    if (!time.hasMatch())
        return false;
    const int hours = time.captured(1).toInt();
    const int minutes = time.captured(2).toInt();
    const bool twelveHour = !time.captured(3).isEmpty();
    return minutes <= 59 && (twelveHour ? hours >= 1 && hours <= 12 : hours <= 23);
}

void clsFitness::requireApprovableTest(const QString &table, const QString &strRegNo,
                                       const QString &strRcptNo)
{
    // The earlier writer decides a test by its receipt alone; a vehicle given
    // is compared as every writer stores it, trimmed, and a decision of a
    // vehicle with no test of it under the receipt decides nothing (another
    // office's test under the same number is not this one's).
    const QString vehicle = strRegNo.trimmed();
    const db::Recordset test =
        vehicle.isEmpty()
            ? gCnn.query(
                  QStringLiteral("SELECT FIT_RESULT, FIT_CHK_DT, FIT_VALID_TO FROM %1 WHERE FEE_RCPT_NO = ?")
                      .arg(table),
                  {strRcptNo})
            : gCnn.query(QStringLiteral("SELECT FIT_RESULT, FIT_CHK_DT, FIT_VALID_TO FROM %1 WHERE "
                                        "RTRIM(LTRIM(F_REG_NO)) = ? AND FEE_RCPT_NO = ?")
                             .arg(table),
                         {vehicle, strRcptNo});
    if (test.eof()) {
        if (vehicle.isEmpty())
            return; // no test to approve: the decision's own check refuses or records it
        throw db::DbError(
            QStringLiteral("Error: No fitness test of %1 is entered under receipt %2, so none can be "
                           "approved: enter the test at \"Transport - Fitness Data Entry\" first. Nothing "
                           "was decided.")
                .arg(vehicle, strRcptNo.trimmed()));
    }
    const QDate tested = test.field(QStringLiteral("FIT_CHK_DT")).toDate();
    const QDate validTo = test.field(QStringLiteral("FIT_VALID_TO")).toDate();
    // A test stored dated before its fee (by an earlier release) would give
    // a validity run out before it was paid for, and drop its late penalty.
    if (!vehicle.isEmpty())
        if (const QString refusal = FitnessFees::testBeforeReceiptApprovalRefusal(vehicle, strRcptNo);
            !refusal.isEmpty())
            throw db::DbError(refusal);
    // A disapproved test whose retest's fee was taken since, priced on that
    // retest closing it, is decided through its retest.
    if (!vehicle.isEmpty())
        if (const QString refusal = FitnessFees::retestFeeRefusal(strRcptNo, vehicle, true);
            !refusal.isEmpty())
            throw db::DbError(refusal);
    if (test.text(QStringLiteral("FIT_RESULT")).trimmed() == QLatin1String("P") && validTo.isValid() &&
        (!tested.isValid() || validTo > tested))
        return;
    throw db::DbError(
        QStringLiteral("Error: The fitness test of %1 under receipt %2 is not a pass with its validity "
                       "after the test day; it cannot be approved: enter the test again with its "
                       "result and validity. Nothing was decided.")
            .arg(strRegNo.isEmpty() ? QStringLiteral("the vehicle") : strRegNo.trimmed(),
                 strRcptNo.trimmed()));
}

bool clsFitness::enterQueue(const FitnessInspection &f) const
{
    // A new vehicle's test carries its own key as its receipt; any other
    // receipt is a fitness fee, against which only an inspector enters a test.
    const bool feeReceipt = f.strRecpNo != f.strVehNo;
    if (feeReceipt && !ApprovalQueue::userHolds(QStringLiteral("mnuComVehFitDtl")))
        throw db::DbError(QStringLiteral("Error: You are not authorised to enter fitness tests."));
    // A test approved meanwhile is live already: entering it again would
    // leave a pending inspection nobody can decide. A disapproved one waits
    // again for a decision once it is entered anew.
    if (const QString refusal = ApprovalQueue::openForEntry(f.strRecpNo, FitnessColumns::kPurpose);
        !refusal.isEmpty())
        throw db::DbError(refusal);
    const db::Recordset queueRow = gCnn.query(
        QStringLiteral("SELECT * FROM VERIFY_DTLS WHERE REGN_NO = ? AND RCPT_NO = ? AND PUR_CD = ?"),
        {f.strVehNo, f.strRecpNo, FitnessColumns::kPurpose});
    if (feeReceipt) {
        if (const QString refusal = FitnessFees::penaltyReceiptRefusal(f.strRecpNo); !refusal.isEmpty())
            throw db::DbError(refusal);
        // A receipt takes a new test within its test days; a test entered in
        // time is corrected and decided under it afterwards, its test day
        // still within them, unless it was disapproved and its retest's fee
        // taken since.
        if (queueRow.eof()) {
            FitnessFees::requireReceiptInTime(f.strRecpNo, f.strVehNo, Main::serverDate());
        } else {
            for (const QString &correction :
                 {FitnessFees::retestFeeRefusal(f.strRecpNo, f.strVehNo, false),
                  FitnessFees::lateCorrectionRefusal(f.strRecpNo, f.strVehNo,
                                                     rt::parseDate(f.strFitChkDt).value_or(QDate()))})
                if (!correction.isEmpty())
                    throw db::DbError(correction);
        }
        useTestFee(f, queueRow.eof());
    }
    const bool passed = f.strFitResult == QLatin1String("P");
    if (queueRow.eof()) {
        // The first entry uses the fee, passed or failed; only a pass waits for approval.
        if (passed)
            ApprovalQueue::queueTransaction(f.strRecpNo, f.strVehNo, FitnessColumns::kPurpose);
        return true;
    }
    if (!passed)
        gCnn.execute(
            QStringLiteral("DELETE FROM VERIFY_DTLS WHERE PUR_CD = ? AND RCPT_NO = ? AND REGN_NO = ?"),
            {FitnessColumns::kPurpose, f.strRecpNo, f.strVehNo});
    keepDecidedInspection(f.strVehNo, queueRow);
    return false;
}

bool clsFitness::isBacklogTest(const QString &strRcptNo, const QString &strRegnNo) const
{
    // A new vehicle's test may also carry one key for both, but such a
    // vehicle has no register row until its fee is paid, which decides it.
    return !strRcptNo.isEmpty() && strRcptNo == strRegnNo &&
           RegisterSql::anyRow(QStringLiteral("SELECT REGN_NO FROM OWNER WHERE REGN_NO = ?"), {strRegnNo});
}

db::Recordset clsFitness::getWaitingFitnessTest(const QString &strRegnNo) const
{
    return gCnn.query(QStringLiteral("SELECT * FROM VERIFY_DTLS WHERE REGN_NO = ? AND PUR_CD = ? AND "
                                     "(VERIFIED_FLAG IS NULL OR VERIFIED_FLAG = '')"),
                      {strRegnNo, FitnessColumns::kPurpose});
}

QString clsFitness::waitingTestRefusal(const QString &strRegnNo)
{
    return QStringLiteral("A fitness test of Registration No %1 waits for approval.").arg(strRegnNo);
}

void clsFitness::enterBacklogQueue(const FitnessInspection &f) const
{
    if (RegisterSql::anyRow(QStringLiteral("SELECT F_REG_NO FROM FITNESS_INFO WHERE F_REG_NO = ?"),
                            {f.strVehNo}))
        throw db::DbError(QStringLiteral("Fitness Detail is already there for Registration No ") +
                          f.strVehNo);
    if (!getWaitingFitnessTest(f.strVehNo).eof())
        throw db::DbError(waitingTestRefusal(f.strVehNo));
    requireNoOtherTest(f);
    // A disapproved entry is replaced and waits again; only a pass waits.
    gCnn.execute(QStringLiteral("DELETE FROM VERIFY_DTLS WHERE RCPT_NO = ? AND REGN_NO = ? AND PUR_CD = ?"),
                 {f.strRecpNo, f.strVehNo, FitnessColumns::kPurpose});
    if (f.strFitResult == QLatin1String("P"))
        ApprovalQueue::queueTransaction(f.strRecpNo, f.strVehNo, FitnessColumns::kPurpose);
}

void clsFitness::requireShownParticulars(const QString &strRegNo, const QString &strRcptNo,
                                         const db::Recordset &stored, const FitnessInspection &shown) const
{
    if (stored.eof())
        return;
    const db::Recordset owner =
        gCnn.query(QStringLiteral("SELECT * FROM OWNER WHERE REGN_NO = ?"), {strRegNo});
    const ColumnValues seen = inspectionColumns(shown, false, true);
    // Every particular of the test as the officer's screen shows it: the
    // inspector's value, or where his entry left it empty, the register's
    // own (which a registered vehicle keeps whatever the test holds,
    // RegisterGate::writeTestParticulars). A screen that showed nothing there
    // has shown nothing that contradicts it.
    QStringList now;
    QStringList was;
    for (const Particular &p : kParticulars) {
        const QString entered = comparable(stored.field(QLatin1String(p.entry)).value());
        const QString shownValue =
            comparable(seen.values().value(seen.columns().indexOf(QLatin1String(p.entry))));
        if (entered.isEmpty() && shownValue.isEmpty())
            continue;
        const QString kept =
            RegisterSql::hasRow(owner) ? comparable(owner.field(QLatin1String(p.reg)).value()) : QString();
        QString left = entered.isEmpty() ? kept : entered;
        // An unticked box shows a fitting that is not there, whether the
        // table says "N" or nothing.
        if (left.isEmpty() && shownValue == QLatin1String("N") &&
            QLatin1String(p.entry).endsWith(QLatin1String("_FITTED")))
            left = shownValue;
        now << left;
        was << shownValue;
    }
    ApprovalQueue::requireShownValues(strRcptNo, now, was);
}

void clsFitness::updateRegister(const FitnessInspection &f) const
{
    ColumnValues row;
    row.add(QStringLiteral("CHASI_NO"), f.strChasisNo)
        .add(QStringLiteral("SEAT_CAP"), f.intSeatCap)
        .add(QStringLiteral("STAND_CAP"), f.intStandCap)
        .add(QStringLiteral("UNLD_WT"), f.dblUnLdWt)
        .add(QStringLiteral("LD_WT"), f.dblLdWt)
        .add(QStringLiteral("COLOR"), f.strColor)
        .add(QStringLiteral("MANU_YR"), f.intManuYr)
        .add(QStringLiteral("ENG_NO"), f.strEngNo)
        .add(QStringLiteral("FUEL"), f.intFuel)
        .add(QStringLiteral("NO_CYL"), f.intNoCyls)
        .add(QStringLiteral("WHEELBASE"), rt::numberText(f.dblWheelBase))
        .add(QStringLiteral("FLOOR_AREA"), f.dblFlrArea)
        .add(QStringLiteral("HP"), f.strHP)
        .add(QStringLiteral("MANU_MON"), f.intManuMon)
        .add(QStringLiteral("CUBIC_CAP"), f.strCubic_Cap)
        .add(QStringLiteral("HEIGHT"), f.intHeight)
        .add(QStringLiteral("LENGTH"), f.intLength)
        .add(QStringLiteral("WIDTH"), f.intWidth)
        .add(QStringLiteral("AC_FITTED"), chkACFitted)
        .add(QStringLiteral("AUDIO_FITTED"), chkAudioFitted)
        .add(QStringLiteral("VIDEO_FITTED"), chkVideoFitted);
    // A test saved without a body type (its class offers none) leaves the
    // vehicle's own in the register.
    if (!f.strBdType.trimmed().isEmpty())
        row.add(QStringLiteral("BODY_TP"), f.strBdType);
    RegisterGate::writeTestParticulars(f.strVehNo, row);
    FitnessColumns::setFitDate(f.strVehNo, f.strFitValidity);
}

QString clsFitness::updateFitnessInfo_Temp(const FitnessInspection &inspection)
{
    // A backlog inspection has no fee receipt: the vehicle's number stands in
    // for it, in the queue and on the pending row.
    FitnessInspection f = inspection;
    if (f.strFromForm == kFitnessBacklog)
        f.strRecpNo = f.strVehNo;
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight(entryItems());
        f = requireInspectionEntry(f);
        // A registered vehicle's particulars are its register's: a test that
        // finds others is entered once they are altered.
        if (const QString refusal = particularsRefusal(f); !refusal.isEmpty())
            return refusal;
        if (f.strFromForm == kNewFitness)
            enterQueue(f);
        else if (f.strFromForm == kFitnessBacklog)
            enterBacklogQueue(f);
        const bool found = inspectionStored(f, QStringLiteral("TEMP_APROVE_FITNESS"));
        const ColumnValues row = inspectionColumns(f, !found, true);
        MasterTables::requireRowCodes(QStringLiteral("TEMP_APROVE_FITNESS"), row);
        if (found) {
            // The pending row is the vehicle's: a test of its own that this
            // entry replaces (one that failed, whose retest this is, or one
            // under another receipt) stays in the vehicle's fitness history;
            // a waiting pass under this receipt is only corrected.
            gCnn.execute(QStringLiteral("INSERT INTO FITNESS_PAST SELECT * FROM TEMP_APROVE_FITNESS WHERE "
                                        "F_REG_NO = ? AND (FEE_RCPT_NO <> ? OR FIT_RESULT = 'F')"),
                         {f.strVehNo, f.strRecpNo});
            if (row.update(QStringLiteral("TEMP_APROVE_FITNESS"), QStringLiteral("F_REG_NO = ?"),
                           {f.strVehNo}) < 1)
                return noInspectionToUpdate(QStringLiteral("TEMP_APROVE_FITNESS"), f.strVehNo);
        } else {
            row.insertInto(QStringLiteral("TEMP_APROVE_FITNESS"));
        }
        gCnn.execute(QStringLiteral("DELETE FROM FIT_CANCEL WHERE REGN_NO = ?"), {f.strVehNo});
        if (f.strFromForm == kNewFitness)
            FitnessFees::restatePenaltyRemark(f.strVehNo, f.strRecpNo);
        if (!f.blnOldvehicle)
            FitnessSatellites::write(FitnessSatellites::kPending, f);
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

QString clsFitness::updateFitnessInfoVerify_Temp(const QString &strRegNo, const QString &strRcptNo,
                                                 bool blnPass, const QString &strVerifyReason,
                                                 const QString &strUserName, const FitnessInspection &values,
                                                 const QString &strDate)
{
    return decidePending(strRegNo, strRcptNo, blnPass, strVerifyReason, strUserName, values, strDate, true);
}

QString clsFitness::decidePending(const QString &strRegNo, const QString &strRcptNo, bool blnPass,
                                  const QString &strVerifyReason, const QString &strUserName,
                                  const FitnessInspection &values, const QString &strDate, bool byOfficer)
{
    try {
        // In the caller's transaction when there is one (the fee save), so
        // that a refusal leaves the caller's own work to be rolled back.
        db::Transaction transaction(gCnn);
        const QString flag = blnPass ? QStringLiteral("Y") : QStringLiteral("N");
        if (byOfficer && blnPass)
            requireNoRetestFee(strRegNo, strRcptNo);
        if (byOfficer) {
            // The queue row is decided first: of two officers deciding at
            // once, the second finds it decided and writes nothing.
            if (const QString refusal =
                    ApprovalQueue::claimDecision(strRcptNo, strRegNo, FitnessColumns::kPurpose, flag,
                                                 strVerifyReason, strUserName, strDate);
                !refusal.isEmpty())
                return refusal;
        } else {
            // The fee save approves the inspection the inspector passed and
            // nobody has decided yet. One an officer refused stays refused:
            // paying does not overrule him. It waits, with its queue row,
            // under the paid receipt for the inspector's correction and a new
            // decision.
            if (count(QStringLiteral("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = ? AND REGN_NO = ? "
                                     "AND PUR_CD = ? AND VERIFIED_FLAG = 'N'"),
                      {strRcptNo, strRegNo, FitnessColumns::kPurpose}) > 0) {
                transaction.commit();
                return QStringLiteral("Verified");
            }
            // A decision the queue refuses (another day, a case decided
            // meanwhile) applies nothing to the register either.
            if (const QString refusal = ApprovalQueue::recordDecision(
                    strRcptNo, strRegNo, FitnessColumns::kPurpose, flag, strVerifyReason, strUserName,
                    strDate, ApprovalQueue::Decider::FeeSave);
                !refusal.isEmpty())
                return refusal;
        }
        if (blnPass)
            applyValidityRule(QStringLiteral("TEMP_APROVE_FITNESS"), strRegNo, strRcptNo);
        // The pending inspection, read once: the officer's decision is on what
        // he was shown, and an approval applies what the inspector stored.
        const db::Recordset pending = pendingRow(strRegNo, strRcptNo);
        if (byOfficer)
            requireShownParticulars(strRegNo, strRcptNo, pending, values);
        // A late test is approved once its penalty is paid.
        if (byOfficer && blnPass)
            FitnessFees::requirePenaltyPaid(strRegNo, strRcptNo);
        if (blnPass)
            applyApprovedTest(strRegNo, strRcptNo, pending, values.blnOldvehicle);
        transaction.commit();
        return QStringLiteral("Verified");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

void clsFitness::requireNoRetestFee(const QString &strRegNo, const QString &strRcptNo)
{
    // Read while the test still stands disapproved: the decision's claim
    // would make it approved before requireApprovableTest reads it, and a
    // retest's fee taken meanwhile by another workstation, priced on that
    // retest closing the test, would then stand beside its approval.
    if (const QString refusal = FitnessFees::retestFeeRefusal(strRcptNo, strRegNo.trimmed(), true);
        !refusal.isEmpty())
        throw db::DbError(refusal);
}

void clsFitness::applyApprovedTest(const QString &strRegNo, const QString &strRcptNo,
                                   const db::Recordset &pending, bool oldVehicle)
{
    // A pass approved gives the vehicle the validity its test stored.
    if (pending.eof())
        throw db::DbError(
            QStringLiteral("Error: no pending fitness inspection of vehicle %1 under receipt %2.")
                .arg(strRegNo, strRcptNo));
    requireApprovableTest(QStringLiteral("TEMP_APROVE_FITNESS"), strRegNo, strRcptNo);
    if (count(QStringLiteral("SELECT COUNT(*) FROM FITNESS_INFO WHERE F_REG_NO = ?"), {strRegNo}) == 0)
        gCnn.execute(QStringLiteral("INSERT INTO FITNESS_PAST (STATE_CD, RTO_CD, F_REG_NO, F_CHASI_NO, "
                                    "FIT_VALID_TO) SELECT STATE_CD, RTO_CD, REGN_NO, CHASI_NO, FIT_DT FROM "
                                    "OWNER WHERE REGN_NO = ? AND F_NAME IS NOT NULL"),
                     {strRegNo});
    else
        gCnn.execute(QStringLiteral("INSERT INTO FITNESS_PAST SELECT * FROM FITNESS_INFO WHERE F_REG_NO = ?"),
                     {strRegNo});
    gCnn.execute(QStringLiteral("DELETE FROM FITNESS_INFO WHERE F_REG_NO = ?"), {strRegNo});
    gCnn.execute(
        QStringLiteral("INSERT INTO FITNESS_INFO SELECT * FROM TEMP_APROVE_FITNESS WHERE F_REG_NO = ? "
                       "AND FEE_RCPT_NO = ?"),
        {strRegNo, strRcptNo});
    applyStoredParticulars(strRegNo, pending);
    gCnn.execute(QStringLiteral("DELETE FROM TEMP_APROVE_FITNESS WHERE F_REG_NO = ? AND FEE_RCPT_NO = ?"),
                 {strRegNo, strRcptNo});
    if (!oldVehicle)
        FitnessSatellites::approvePending(strRegNo);
    FeeUse::settleFitnessFee(strRcptNo, strRegNo);
}

bool clsFitness::isRegisteredVehicle(const QString &strRegNo)
{
    // As the inspection screen tells them apart: a register row with its
    // owner's address is an old vehicle, whose axle, trailer and kit rows
    // the test leaves alone.
    return RegisterGate::registeredWithOwner(strRegNo);
}

QString clsFitness::particularsRefusal(const FitnessInspection &f) const
{
    // The particulars of the test as register columns, the class with them:
    // a particular the entry left empty keeps the register's value.
    const ColumnValues entered = inspectionColumns(f, false, true);
    QStringList columns;
    QVariantList values;
    const auto take = [&](const QString &entry, const QString &reg) {
        const qsizetype at = entered.columns().indexOf(entry);
        if (at < 0 || comparable(entered.values().at(at)).isEmpty())
            return;
        columns << reg;
        values << entered.values().at(at);
    };
    take(QStringLiteral("VH_CLASS"), QStringLiteral("VH_CLASS"));
    for (const Particular &p : kParticulars)
        take(QLatin1String(p.entry), QLatin1String(p.reg));
    try {
        return RegisterGate::refusal(f.strVehNo, columns, values, RegisterGate::Road::Test);
    } catch (const db::DbError &error) {
        return error.description();
    }
}

QString clsFitness::approveFromList(const QString &strRegNo, const QString &strRcptNo,
                                    const QString &strUserName, const QString &strDate)
{
    try {
        db::Transaction transaction(gCnn);
        requireNoRetestFee(strRegNo, strRcptNo);
        if (const QString refusal =
                ApprovalQueue::claimDecision(strRcptNo, strRegNo, FitnessColumns::kPurpose,
                                             QStringLiteral("Y"), QString(), strUserName, strDate);
            !refusal.isEmpty())
            return refusal;
        FitnessFees::requirePenaltyPaid(strRegNo, strRcptNo);
        // The test the inspection screen would show for the receipt: one
        // stored live under it already (its approval is the decision alone),
        // or else the pending one.
        if (RegisterSql::anyRow(
                QStringLiteral("SELECT F_REG_NO FROM FITNESS_INFO WHERE F_REG_NO = ? AND FEE_RCPT_NO = ?"),
                {strRegNo, strRcptNo})) {
            applyValidityRule(QStringLiteral("FITNESS_INFO"), strRegNo, strRcptNo);
            requireApprovableTest(QStringLiteral("FITNESS_INFO"), strRegNo, strRcptNo);
            FeeUse::settleFitnessFee(strRcptNo, strRegNo);
        } else {
            applyValidityRule(QStringLiteral("TEMP_APROVE_FITNESS"), strRegNo, strRcptNo);
            applyApprovedTest(strRegNo, strRcptNo, pendingRow(strRegNo, strRcptNo),
                              isRegisteredVehicle(strRegNo));
        }
        transaction.commit();
        return QStringLiteral("Verified");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

FitnessInspection clsFitness::pendingParticulars(const QString &strRegNo, const QString &strRcptNo)
{
    const db::Recordset rs = pendingRow(strRegNo, strRcptNo);
    FitnessInspection f;
    f.strVehNo = strRegNo;
    f.strRecpNo = strRcptNo;
    if (rs.eof())
        return f;
    auto number = [&rs](const char *column) { return rs.field(QLatin1String(column)).toDouble(); };
    // Whole-number columns are read checked: a fraction or a value beyond
    // 32 bits fails the caller instead of being cut.
    auto whole = [&rs](const char *column) { return rs.field(QLatin1String(column)).toInt(); };
    auto text = [&rs](const char *column) { return rs.text(QLatin1String(column)); };
    f.strChasisNo = text("F_CHASI_NO");
    const QDate validTo = rs.field(QStringLiteral("FIT_VALID_TO")).toDate();
    f.strFitValidity = validTo.isValid() ? rt::formatDate(validTo) : QString();
    f.strFitResult = QStringLiteral("P");
    f.intNoCyls = whole("NOCYLS");
    f.strHP = text("HP").trimmed();
    f.intSeatCap = whole("SEAT_CAP");
    f.intStandCap = whole("STAND_CAP");
    f.dblUnLdWt = number("UNLD_WT");
    f.dblLdWt = number("LD_WT");
    f.intFuel = whole("FUEL");
    f.strEngNo = text("ENG_NO");
    f.strBdType = text("BODY_TP");
    f.strColor = text("COLOUR");
    f.intManuMon = whole("MANU_MON");
    f.intManuYr = whole("MANU_YR");
    f.dblWheelBase = number("WHEELBASE");
    f.strCubic_Cap = text("CUBIC_CAP");
    f.dblFlrArea = number("FLOOR_AREA");
    f.intHeight = whole("HEIGHT");
    f.intLength = whole("LENGTH");
    f.intWidth = whole("WIDTH");
    f.IntNorms = whole("NORMS");
    return f;
}

void clsFitness::installNewVehicleMove()
{
    RegisterServices::installInspectionMove(
        [](const QString &regNo, const QString &rcptNo, const QString &approver, const QString &date) {
            // The particulars the move writes into the register come from the pending row itself.
            FitnessInspection f = pendingParticulars(regNo, rcptNo);
            f.strFromForm = kNewFitness;
            f.blnOldvehicle = false;
            return clsFitness().decidePending(regNo, rcptNo, true, QString(), approver, f, date, false);
        });
    RegisterServices::installInspectionApproval(&clsFitness::approveFromList);
}

QString clsFitness::updateFitnessPenalty(const QString &strPaidPenalty, const QString &strRcptNo)
{
    try {
        db::Transaction transaction(gCnn);
        // The penalty is recorded from the inspection screens and from the
        // certificate's printing.
        WriterGuard::requireRight(entryItems() << QStringLiteral("mnuPrintFitCert"));
        WriterGuard::requireTexts(
            QStringLiteral("VERIFY_DTLS"),
            {{QStringLiteral("PENALTY_REMARK"), strPaidPenalty, QStringLiteral("penalty remark")}});
        // A penalty is recorded paid by the counter that takes it, never on
        // anyone's word.
        if (FitnessFees::isPaidRemark(strPaidPenalty))
            return QStringLiteral(
                "Error: A late penalty is recorded as paid by the fee counter that takes it "
                "(\"Fee - Registered Vehicles\", the line FITNESS FEE); nothing was "
                "recorded.");
        db::Recordset queued =
            gCnn.query(QStringLiteral("SELECT REGN_NO FROM VERIFY_DTLS WHERE ") +
                           ApprovalQueue::transactionRowsSql(QStringLiteral("VERIFY_DTLS"), false),
                       {strRcptNo, FitnessColumns::kPurpose});
        if (!RegisterSql::hasRow(queued))
            return QStringLiteral("Error: no fitness inspection is queued under receipt %1.").arg(strRcptNo);
        // The answer was given on the penalty the officer was shown: a
        // counter that took some or all of it meanwhile makes it another.
        const std::optional<FitnessFees::LatePenalty> penalty =
            FitnessFees::latePenalty(queued.text(QStringLiteral("REGN_NO")), strRcptNo);
        const qint64 owed = penalty ? penalty->owed() : 0;
        if (penalty && penalty->takenPaise > 0 &&
            strPaidPenalty.trimmed() != FitnessFees::notPaidRemark(owed).trimmed())
            return owed == 0 ? QStringLiteral(
                                   "Error: The late penalty of the fitness test under receipt %1 has been "
                                   "paid at the counter meanwhile; nothing was recorded. The test can be "
                                   "decided now.")
                                   .arg(strRcptNo)
                             : QStringLiteral(
                                   "Error: The late penalty of the fitness test under receipt %1 now stands "
                                   "at Rs %2/- not paid, not the amount answered; nothing was recorded. "
                                   "Open the test again to answer on it.")
                                   .arg(strRcptNo)
                                   .arg(owed);
        // The penalty is told once, as it stands now, in its own column: the
        // remark replaces the one written before, and the reason of a
        // decision (a refusal stays told until the case is decided again)
        // is left as the officer gave it.
        gCnn.execute(
            QStringLiteral("UPDATE VERIFY_DTLS SET PENALTY_REMARK = ? WHERE RCPT_NO = ? AND PUR_CD = ? AND "
                           "RTRIM(LTRIM(REGN_NO)) = ?"),
            {strPaidPenalty, strRcptNo, FitnessColumns::kPurpose,
             queued.text(QStringLiteral("REGN_NO")).trimmed()});
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

QString clsFitness::updateFitnessInfo(const FitnessInspection &inspection)
{
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight(entryItems());
        const FitnessInspection f = requireInspectionEntry(inspection);
        if (const QString refusal = particularsRefusal(f); !refusal.isEmpty())
            return refusal;
        const bool found = inspectionStored(f, QStringLiteral("FITNESS_INFO"));
        if (f.strFromForm == kNewFitness) {
            const bool firstEntry = enterQueue(f);
            if (firstEntry && f.blnOldvehicle) {
                // Keep the vehicle's previous fitness before it is replaced.
                if (found)
                    gCnn.execute(QStringLiteral("INSERT INTO FITNESS_PAST SELECT * FROM FITNESS_INFO WHERE "
                                                "F_CHASI_NO = ?"),
                                 {f.strChasisNo});
                else
                    gCnn.execute(
                        QStringLiteral("INSERT INTO FITNESS_PAST (STATE_CD, RTO_CD, F_REG_NO, F_CHASI_NO, "
                                       "FIT_VALID_TO) SELECT STATE_CD, RTO_CD, REGN_NO, CHASI_NO, FIT_DT "
                                       "FROM OWNER WHERE CHASI_NO = ?"),
                        {f.strChasisNo});
            }
            updateRegister(f);
        }
        const ColumnValues row = inspectionColumns(f, !found, false);
        MasterTables::requireRowCodes(QStringLiteral("FITNESS_INFO"), row);
        if (found) {
            if (row.update(QStringLiteral("FITNESS_INFO"), QStringLiteral("F_REG_NO = ?"), {f.strVehNo}) < 1)
                return noInspectionToUpdate(QStringLiteral("FITNESS_INFO"), f.strVehNo);
        } else {
            row.insertInto(QStringLiteral("FITNESS_INFO"));
        }
        if (f.strFromForm == kNewFitness)
            FitnessFees::restatePenaltyRemark(f.strVehNo, f.strRecpNo);
        if (!f.blnOldvehicle)
            FitnessSatellites::write(FitnessSatellites::kLive, f);
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

QString clsFitness::updateFitnessInfoVerify(const QString &strRegNo, const QString &strRcptNo, bool blnPass,
                                            const QString &strVerifyReason, const QString &strUserName,
                                            const QString &strDate)
{
    try {
        db::Transaction transaction(gCnn);
        if (blnPass) {
            applyValidityRule(QStringLiteral("FITNESS_INFO"), strRegNo, strRcptNo);
            requireApprovableTest(QStringLiteral("FITNESS_INFO"), strRegNo, strRcptNo);
            FitnessFees::requirePenaltyPaid(strRegNo, strRcptNo);
        }
        if (const QString refusal = ApprovalQueue::claimDecision(
                strRcptNo, strRegNo, FitnessColumns::kPurpose,
                blnPass ? QStringLiteral("Y") : QStringLiteral("N"), strVerifyReason, strUserName, strDate);
            !refusal.isEmpty())
            return refusal;
        if (blnPass)
            FeeUse::settleFitnessFee(strRcptNo, strRegNo);
        transaction.commit();
        return QStringLiteral("Verified");
    } catch (const db::DbError &error) {
        return error.description();
    }
}
