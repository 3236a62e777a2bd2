// The register-side fitness writers: the non-transport inspection, the
// alteration of a vehicle, the cancellation of an inspection and the fee receipt.
#include "fitness/clsFitness.h"
#include "register/fees/FitnessFees.h"

#include "common/EntryOrder.h"
#include "common/Main.h"
#include "common/MasterTables.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "fitness/FitnessSatellites.h"
#include "platform/db/ColumnValues.h"
#include "platform/db/RegisterSql.h"
#include "register/clsRegistration.h"
#include "register/postreg/ServiceTexts.h"
#include "register/postreg/TaxStartsAfresh.h"
#include "register/queue/ApprovalQueue.h"
#include "register/queue/PendingText.h"
#include "register/queue/RegisterSeen.h"
#include "register/vehicle/RegisterGate.h"
#include "register/vehicle/TaxHeads.h"

#include "platform/db/ColumnValues.h"
#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

namespace {

using ServiceTexts::kAlterationPurpose;

// Positions of the alteration's gas-kit array, as the registration screen fills it.
constexpr FitnessSatellites::KitOrder kAlterationKitOrder = {0, 1, 2, 3, 5, 6, 8, 9, 4, 7};

// The alteration's particulars as OWNER columns: a particular the entry
// left empty keeps the register's value; a number entered as zero is stored
// as NULL.
ColumnValues alterationColumns(const QStringList &d)
{
    ColumnValues row;
    for (const ServiceTexts::Field &f : ServiceTexts::fieldsOf(kAlterationPurpose)) {
        if (QLatin1String(f.table) != QLatin1String("OWNER"))
            continue;
        const QString &entered = d[f.field];
        const QString column = QLatin1String(f.column);
        if (column == QLatin1String("VH_CLASS"))
            // No class is no alteration of it (clsRegistration::classAfter).
            row.addEntered(column, rt::val(entered) > 0 ? entered : QString(), rt::val(entered));
        else if (f.number)
            row.addEntered(column, entered, ColumnValues::zeroAsNull(rt::val(entered)));
        else
            row.addEntered(column, entered);
    }
    return row;
}

// Stores a non-transport inspection result, inserting the vehicle's row or
// replacing it; empty on success, else the failure text. The caller's flag
// is read again here: a result another workstation stored since the screen
// looked is replaced, never added beside.
QString storePvtResult(const QString &regnNo, bool known, ColumnValues result)
{
    const bool stored =
        known ||
        RegisterSql::anyRow(QStringLiteral("SELECT REGN_NO FROM PVT_MVI_CHK WHERE REGN_NO = ?"), {regnNo});
    if (!stored) {
        ColumnValues row;
        row.add(QStringLiteral("STATE_CD"), gstrStateCd)
            .add(QStringLiteral("RTO_CD"), gintRtoCd)
            .add(QStringLiteral("REGN_NO"), regnNo);
        for (qsizetype i = 0; i < result.columns().size(); ++i)
            row.add(result.columns().at(i), result.values().at(i));
        row.insertInto(QStringLiteral("PVT_MVI_CHK"));
        return {};
    }
    if (result.update(QStringLiteral("PVT_MVI_CHK"), QStringLiteral("REGN_NO = ?"), {regnNo}) < 1)
        return QStringLiteral("Error: no inspection result of vehicle %1 was found to replace.").arg(regnNo);
    return {};
}

} // namespace

QString clsFitness::updatePvtMVIResult(const QString &strRegNo, const QString &strChasisNo,
                                       const QString &strEngNo, bool blnPassed, const QString &strReason)
{
    if (strRegNo.trimmed().isEmpty())
        return QStringLiteral("Error: no vehicle was found for the receipt.");
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight(entryItems());
        // Only the result: the register row keeps its owner and particulars.
        const QString status = storePvtResult(
            strRegNo, false,
            ColumnValues()
                .add(QStringLiteral("CHASI_NO"), strChasisNo)
                .add(QStringLiteral("ENG_NO"), strEngNo)
                .add(QStringLiteral("DEAL_CD"), gstrUserId)
                .add(QStringLiteral("OP_DT"), Main::serverDate())
                .add(QStringLiteral("PASSED"), blnPassed ? QStringLiteral("Y") : QStringLiteral("N"))
                .add(QStringLiteral("REASON"), ColumnValues::emptyAsNull(strReason)));
        if (!status.isEmpty())
            return status;
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

QString clsFitness::updatePvtMVICheck(const PvtInspection &p)
{
    const auto testDate = rt::parseDate(p.StrFitnessTestDt);
    if (!testDate)
        return QStringLiteral("Error: the fitness test date \"%1\" is not a date.").arg(p.StrFitnessTestDt);
    const QDate fitDate = testDate->addDays(29);
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight(entryItems());
        WriterGuard::requireBookedUser(p.strUser, WriterGuard::Recorded::Act);
        WriterGuard::requirePastDate(p.StrFitnessTestDt, QStringLiteral("fitness test date"));
        if (p.StrPassFail != QLatin1String("Y") && p.StrPassFail != QLatin1String("N"))
            throw db::DbError(
                QStringLiteral("The result of the inspection \"%1\" is neither Y (passed) nor N "
                               "(failed); nothing was saved.")
                    .arg(p.StrPassFail));
        const QDate serverDate = Main::serverDate();
        // The inspection's own register row is replaced (its number is its
        // receipt, no fee paid on it yet), never a registered vehicle's of
        // the same chassis.
        if (p.blnUpdt)
            gCnn.execute(QStringLiteral("DELETE FROM OWNER WHERE CHASI_NO = ? AND (RCPT_NO IS NULL OR "
                                        "RCPT_NO = REGN_NO)"),
                         {p.strChasisNo});
        ColumnValues inspected;
        inspected.add(QStringLiteral("STATE_CD"), gstrStateCd)
            .add(QStringLiteral("RTO_CD"), gintRtoCd)
            .add(QStringLiteral("REGN_NO"), p.strVehNo)
            .add(QStringLiteral("VH_CLASS"), p.intVhClass)
            .add(QStringLiteral("NO_CYL"), p.intNoCyl)
            .add(QStringLiteral("HP"), p.strHorsePower)
            .add(QStringLiteral("SEAT_CAP"), p.intSeatCap)
            .add(QStringLiteral("STAND_CAP"), p.intStandCap)
            .add(QStringLiteral("UNLD_WT"), p.dblUnladenWt)
            .add(QStringLiteral("LD_WT"), p.dblLadenWt)
            .add(QStringLiteral("FUEL"), p.intFuel)
            .add(QStringLiteral("CHASI_NO"), p.strChasisNo)
            .add(QStringLiteral("ENG_NO"), p.strEngineNo)
            .add(QStringLiteral("BODY_TP"), p.strBodyType)
            .add(QStringLiteral("COLOR"), p.strColor)
            .add(QStringLiteral("MANU_MON"), p.intManuMonth)
            .add(QStringLiteral("MANU_YR"), p.intManufYr)
            .add(QStringLiteral("WHEELBASE"), rt::numberText(p.dblWheelBase))
            .add(QStringLiteral("CUBIC_CAP"), p.strCc)
            .add(QStringLiteral("RCPT_NO"), p.strRcptNo)
            .add(QStringLiteral("FLOOR_AREA"), p.dblFloor_Area)
            .add(QStringLiteral("HEIGHT"), p.intHeight)
            .add(QStringLiteral("LENGTH"), p.intLength)
            .add(QStringLiteral("WIDTH"), p.intWidth)
            .add(QStringLiteral("AC_FITTED"), p.strACFitted)
            .add(QStringLiteral("AUDIO_FITTED"), p.strAudioFitted)
            .add(QStringLiteral("VIDEO_FITTED"), p.strVideoFitted)
            .add(QStringLiteral("DEAL_CD"), p.strUser)
            .add(QStringLiteral("REGN_DT"), serverDate)
            .add(QStringLiteral("FIT_DT"), fitDate)
            .add(QStringLiteral("NORMS"), p.IntNorms);
        RegisterGate::insert(p.strVehNo, inspected, RegisterGate::Road::NewRegistration,
                             MasterTables::requireRowCodes);
        gCnn.execute(QStringLiteral("DELETE FROM FIT_CANCEL WHERE REGN_NO = ?"), {p.strVehNo});
        if (FitnessSatellites::hasKit(p.strRetrofittingDtl)) {
            gCnn.execute(QStringLiteral("DELETE FROM TEMP_APROVE_RETROFITTING_DTL WHERE REGN_NO = ?"),
                         {p.strVehNo});
            FitnessSatellites::insertKit(FitnessSatellites::kPending.retrofitting, p.strVehNo,
                                         p.strRetrofittingDtl, FitnessSatellites::kInspectionKitOrder,
                                         p.strUser, rt::formatDate(rt::Clock::today()));
        }
        // With remarks the result is dated the day of entry, without them the day of the test.
        const bool withReason = !p.strReason.isEmpty();
        const QString status =
            storePvtResult(p.strVehNo, p.blnUpdt,
                           ColumnValues()
                               .add(QStringLiteral("CHASI_NO"), p.strChasisNo)
                               .add(QStringLiteral("ENG_NO"), p.strEngineNo)
                               .add(QStringLiteral("DEAL_CD"), p.strUser)
                               .add(QStringLiteral("OP_DT"), withReason ? serverDate : *testDate)
                               .add(QStringLiteral("PASSED"), p.StrPassFail)
                               .add(QStringLiteral("REASON"), ColumnValues::emptyAsNull(p.strReason))
                               .add(QStringLiteral("OFF1_CD"), p.strOfficer));
        if (!status.isEmpty())
            return status;
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

QString clsFitness::UpdateAlteration(const QString &strRecpNo, const QString &strRegNo,
                                     const QStringList &strAlterationDtl, const QStringList &strAxleTyre,
                                     const QStringList &strAxleWt, const QStringList &strRetrofittingDtl,
                                     const QString &strUsrName, const QString &strOpDt,
                                     bool blnForVerification, const QString &strVerifyFlag,
                                     const QString &strVerifyComments, bool blnFirstEntry)
{
    try {
        FitnessSatellites::requireSize(strAlterationDtl, 22);
        FitnessSatellites::requireSize(strAxleTyre, 4);
        FitnessSatellites::requireSize(strAxleWt, 4);
        FitnessSatellites::requireSize(strRetrofittingDtl, 10);
        // The register never takes a category the class the vehicle is left with does not list.
        const auto unlisted = [&] {
            return clsRegistration::categoryRefusal(
                clsRegistration::classAfter(int(rt::val(strAlterationDtl[15])), strRegNo),
                strAlterationDtl[18], QStringLiteral("New Vehicle Category"), true);
        };
        // A vehicle's validity follows its class (clsRegistration::validityRule):
        // a change between a transport class and one that is not changes
        // what it runs by, which a conversion decides (the alteration's
        // screen offers classes of the vehicle's kind alone).
        const auto converts = [&] {
            return clsRegistration::changeOfKindRefusal(strRegNo, int(rt::val(strAlterationDtl[15])),
                                                        QStringLiteral("an alteration"));
        };
        const auto desp = PendingText::join(strAlterationDtl.mid(0, 22) + strAxleTyre.mid(0, 4) +
                                            strAxleWt.mid(0, 4) + strRetrofittingDtl.mid(0, 10));
        if (!desp)
            return PendingText::separatorRefusal();
        if (!blnForVerification) {
            if (const QString refusal = unlisted(); !refusal.isEmpty())
                return refusal;
            if (const QString refusal = converts(); !refusal.isEmpty())
                return refusal;
            db::Transaction transaction(gCnn);
            if (const QString refusal = modeAfter(strRegNo, strAlterationDtl, Main::serverDate()).refusal;
                !refusal.isEmpty())
                return refusal;
            ApprovalQueue::storeEntry(strRecpNo, strRegNo, kAlterationPurpose, *desp, strUsrName, strOpDt,
                                      blnFirstEntry);
            transaction.commit();
            return QStringLiteral("success");
        }

        db::Transaction transaction(gCnn);
        // What the approval tells the officer besides (a clearance it moved
        // that was given after he opened the case).
        QString notice;
        // The queue row is decided first, by an officer who may: of two
        // deciding at once, the second finds it decided and writes nothing.
        if (const QString refusal =
                ApprovalQueue::claimDecision(strRecpNo, strRegNo, kAlterationPurpose, strVerifyFlag,
                                             strVerifyComments, strUsrName, strOpDt);
            !refusal.isEmpty())
            return refusal;
        // The values applied are those the clerk stored, as the officer saw them.
        ApprovalQueue::requireShownEntry(strRecpNo, kAlterationPurpose, *desp,
                                         strVerifyFlag == QLatin1String("Y"));
        if (strVerifyFlag == QLatin1String("Y")) {
            // On the register as it stands: the particulars entered on a
            // register another case changed since go back to the clerk.
            if (const QString refusal =
                    RegisterSeen::approvalRefusal(strRecpNo, strRegNo, kAlterationPurpose);
                !refusal.isEmpty())
                return refusal;
            if (const QString refusal = unlisted(); !refusal.isEmpty())
                return refusal;
            if (const QString refusal = converts(); !refusal.isEmpty())
                return refusal;
            const QString clerk = ApprovalQueue::takeEntry(strRecpNo, kAlterationPurpose);
            // The vehicle's road tax starts afresh, on the day of the
            // approval, when the alteration changes its class or what its
            // class's tax is judged by; an additional or special tax alone
            // when it changes whether the counter charges that head (the
            // air conditioning); any other leaves its tax as it was.
            const QDate today = Main::serverDate();
            // The Tax Mode the vehicle is left in: read here, from the
            // register as it stands and the slabs of the class it is left in.
            const TaxStartsAfresh::ModeAfter mode = modeAfter(strRegNo, strAlterationDtl, today);
            if (!mode.refusal.isEmpty())
                return mode.refusal;
            if (const TaxStartsAfresh::Heads heads = alterationTaxHeads(strRegNo, strAlterationDtl, today);
                !heads.isEmpty())
                if (const QString arrears =
                        RegisterGate::startService(strRegNo, strRecpNo, today, QStringLiteral("alteration"),
                                                   kAlterationPurpose, &notice, heads);
                    !arrears.isEmpty())
                    return arrears;
            // A private vehicle's validity follows the class it is left in
            // (an ex-army vehicle's term is its class's), and keeps a renewal
            // its papers showed: judged on the register before it changes.
            const clsRegistration::Validity rule =
                clsRegistration::validityOf(strRegNo, int(rt::val(strAlterationDtl[15])));
            const qint64 kept = gCnn.execute(
                QStringLiteral("INSERT INTO VEH_ALTER_HIST SELECT STATE_CD, RTO_CD, REGN_NO, VH_CLASS, "
                               "VCH_CATG, NO_CYL, HP, SEAT_CAP, STAND_CAP, UNLD_WT, LD_WT, FUEL, CHASI_NO, "
                               "ENG_NO, BODY_TP, COLOR, WHEELBASE, CUBIC_CAP, FLOOR_AREA, HEIGHT, LENGTH, "
                               "WIDTH, AC_FITTED, AUDIO_FITTED, VIDEO_FITTED, ?, ?, ?, ?, TAX_OPT, ATAX_OPT "
                               "FROM OWNER WHERE REGN_NO = ?"),
                {strRecpNo, clerk, RegisterSql::dateValue(strOpDt), EntryOrder::next(), strRegNo});
            // The history keeps the register row it copied: none, the vehicle is not registered.
            const ColumnValues altered = alterationColumns(strAlterationDtl);
            const bool registered =
                kept > 0 &&
                ((altered.columns().isEmpty() && mode.mode.isEmpty()) ||
                 RegisterGate::writeService(strRegNo, altered, mode.mode, MasterTables::requireRowCodes) > 0);
            if (!registered)
                return QStringLiteral("Error: vehicle %1 is not in the register.").arg(strRegNo);
            if (!rule.transport && rule.day.isValid())
                gCnn.execute(QStringLiteral("UPDATE OWNER SET FIT_DT = ? WHERE REGN_NO = ?"),
                             {rule.day, strRegNo});
            if (!strAxleTyre[0].isEmpty()) {
                FitnessSatellites::moveRows(FitnessSatellites::kLive.axle, QStringLiteral("AXLE_HIST"),
                                            strRegNo);
                FitnessSatellites::insertAxle(FitnessSatellites::kLive.axle, strRegNo, strAxleTyre,
                                              strAxleWt);
            }
            if (!strRetrofittingDtl[0].isEmpty()) {
                FitnessSatellites::moveRows(FitnessSatellites::kLive.retrofitting,
                                            QStringLiteral("RETROFITTING_DTL_HIST"), strRegNo);
                FitnessSatellites::insertKit(FitnessSatellites::kLive.retrofitting, strRegNo,
                                             strRetrofittingDtl, kAlterationKitOrder, clerk, strOpDt);
            }
        }
        transaction.commit();
        return TaxStartsAfresh::withNotice(QStringLiteral("VerifySuccess"), notice);
    } catch (const db::DbError &error) {
        return error.description();
    }
}

bool clsFitness::alterationStartsTaxAfresh(const QString &strRegNo, const QStringList &strAlterationDtl,
                                           const QDate &day)
{
    return alterationTaxHeads(strRegNo, strAlterationDtl, day).contains(TaxHeads::kRoadTax);
}

TaxStartsAfresh::ModeAfter clsFitness::modeAfter(const QString &strRegNo, const QStringList &strAlterationDtl,
                                                 const QDate &day)
{
    // An alteration that changes nothing the road tax is judged by leaves
    // its mode as it was.
    if (!alterationStartsTaxAfresh(strRegNo, strAlterationDtl, day))
        return {};
    const ColumnValues altered = alterationColumns(strAlterationDtl);
    return TaxStartsAfresh::modeAfter(strRegNo, altered.columns(), altered.values(), day, {},
                                      QStringLiteral("alteration"));
}

QList<int> clsFitness::alterationTaxHeads(const QString &strRegNo, const QStringList &strAlterationDtl,
                                          const QDate &day)
{
    if (strAlterationDtl.size() < 22)
        return {};
    const ColumnValues altered = alterationColumns(strAlterationDtl);
    return TaxStartsAfresh::alterationHeads(strRegNo, altered.columns(), altered.values(), day);
}

QString clsFitness::UpdateFitCancel(const QString &strRegNo, const QString &strUsrName,
                                    const QString &strOpDt, const QString &strCancelAuth,
                                    const QString &strRefNo, const QString &strRefDt,
                                    const QString &strCancelDt, const QString &strPrevFitDt,
                                    const QString &strReason, int IntVhCls)
{
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuFitCancel")});
        const QDate today = WriterGuard::requireEntry(strUsrName, strOpDt);
        const QDate cancelledOn =
            WriterGuard::requirePastDate(strCancelDt, QStringLiteral("date of cancellation"));
        ColumnValues()
            .add(QStringLiteral("STATE_CD"), gstrStateCd)
            .add(QStringLiteral("RTO_CD"), gintRtoCd)
            .add(QStringLiteral("REGN_NO"), strRegNo)
            .add(QStringLiteral("CANCEL_AUTH"), strCancelAuth)
            .add(QStringLiteral("REF_NO"), strRefNo)
            .add(QStringLiteral("REF_DT"),
                 WriterGuard::requireDate(strRefDt, QStringLiteral("reference date")))
            .add(QStringLiteral("CANCEL_DT"), cancelledOn)
            .add(QStringLiteral("DEAL_CD"), gstrUserId)
            .add(QStringLiteral("OP_DT"), today)
            .add(QStringLiteral("PREV_FIT_DT"),
                 WriterGuard::optionalDate(strPrevFitDt,
                                           QStringLiteral("fitness validity the inspection gave")))
            .add(QStringLiteral("REASON"), strReason)
            .insertInto(QStringLiteral("FIT_CANCEL"));
        qint64 cancelled = 0;
        if (clsRegistration().isTransportVehicle(IntVhCls)) {
            cancelled = gCnn.execute(QStringLiteral("DELETE FROM TEMP_APROVE_FITNESS WHERE F_REG_NO = ?"),
                                     {strRegNo});
            gCnn.execute(QStringLiteral("DELETE FROM VERIFY_FITNESS_INFO WHERE F_REG_NO = ?"), {strRegNo});
            gCnn.execute(QStringLiteral("DELETE FROM VERIFY_DTLS WHERE RCPT_NO = ? AND REGN_NO = ?"),
                         {strRegNo, strRegNo});
            gCnn.execute(QStringLiteral("DELETE FROM TEMP_APROVE_AXLE WHERE REGN_NO = ?"), {strRegNo});
            gCnn.execute(QStringLiteral("DELETE FROM TEMP_APROVE_RETROFITTING_DTL WHERE REGN_NO = ?"),
                         {strRegNo});
            gCnn.execute(QStringLiteral("DELETE FROM TEMP_APROVE_TRAILER WHERE REGN_NO = ?"), {strRegNo});
        } else {
            cancelled = gCnn.execute(QStringLiteral("DELETE FROM PVT_MVI_CHK WHERE REGN_NO = ?"), {strRegNo});
            // Only the inspection's own register row (its number is its receipt),
            // never a registered vehicle's.
            cancelled += gCnn.execute(
                QStringLiteral("DELETE FROM OWNER WHERE REGN_NO = ? AND RCPT_NO = REGN_NO"), {strRegNo});
            gCnn.execute(QStringLiteral("DELETE FROM TEMP_APROVE_RETROFITTING_DTL WHERE REGN_NO = ?"),
                         {strRegNo});
        }
        if (cancelled == 0)
            return QStringLiteral("Error: no inspection of vehicle %1 was found to cancel.").arg(strRegNo);
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

QString clsFitness::updateFitnessFee(const QString &strVehNo, const QString &strChasisNo, int intVhClass,
                                     qint64 intFeeAmt, qint64 intFine, bool blnUpdateOwnr,
                                     const QString &strRcptDt, const QString &strFeeValidity,
                                     const QString &strUserName, const QString &strApplName,
                                     const QString &strFitCatg)
{
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireCashier({QStringLiteral("mnuFee2")}, WriterGuard::Counter::Fee);
        WriterGuard::requireBookedUser(strUserName);
        const QDate today = WriterGuard::requireToday(strRcptDt, QStringLiteral("receipt date"));
        WriterGuard::requireAmount(double(intFeeAmt), QStringLiteral("The fitness fee"), money::kFitnessFees);
        WriterGuard::requireAmount(double(intFine), QStringLiteral("The late fee of the fitness fee"),
                                   money::kFitnessFine);
        const QVariant validUpto =
            RegisterSql::requiredDate(strFeeValidity, QStringLiteral("validity of the fitness fee"));
        // A fitness fee is taken as the counter's writer takes one.
        FitnessFees::requireFeeDue(strVehNo, today);
        // The receipt number is taken inside this transaction, so a failed
        // write gives the number back to the book.
        const QString rcptNo = clsRegistration().getNewMloRcpt(strUserName);
        if (clsRegistrationFees::isNumberMarker(rcptNo))
            return rcptNo;
        if (blnUpdateOwnr)
            ColumnValues()
                .add(QStringLiteral("RCPT_NO"), rcptNo)
                .add(QStringLiteral("REGN_NO"), strVehNo)
                .add(QStringLiteral("CHASI_NO"), strChasisNo)
                .add(QStringLiteral("VCH_CATG"), strFitCatg)
                .add(QStringLiteral("VH_CLASS"), intVhClass)
                .add(QStringLiteral("APPL_NAME"), strApplName)
                .insertInto(QStringLiteral("TEMP_OWNER_FEE"));
        ColumnValues()
            .add(QStringLiteral("STATE_CD"), gstrStateCd)
            .add(QStringLiteral("RTO_CD"), gintRtoCd)
            .add(QStringLiteral("F_REG_NO"), strVehNo)
            .add(QStringLiteral("CHASI_NO"), strChasisNo)
            .add(QStringLiteral("VH_CLASS"), intVhClass)
            .add(QStringLiteral("FEES"), intFeeAmt)
            .add(QStringLiteral("FINE"), intFine)
            .add(QStringLiteral("RECP_NO"), rcptNo)
            .add(QStringLiteral("RECP_DT"), today)
            .add(QStringLiteral("DEAL_CD"), strUserName)
            .add(QStringLiteral("FLAG"), QVariant())
            .add(QStringLiteral("FEE_VALID_UPTO"), validUpto)
            .add(QStringLiteral("APPL_NAME"), strApplName)
            .add(QStringLiteral("CATG"), strFitCatg)
            .insertInto(QStringLiteral("FITNESS_FEE"));
        transaction.commit();
        return rcptNo;
    } catch (const db::DbError &error) {
        return QStringLiteral("Error:") + error.description();
    }
}
