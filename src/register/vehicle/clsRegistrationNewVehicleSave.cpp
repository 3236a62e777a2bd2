// clsRegistration: the save of a new vehicle at fee time.
#include "common/CodeRules.h"
#include "common/MasterTables.h"
#include "common/PurposeCodes.h"
#include "register/clsRegistration.h"

#include "common/FeeUse.h"
#include "common/Main.h"
#include "common/OtherOfficeReceipt.h"
#include "common/ReceiptNumber.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "register/RegisterServices.h"
#include "register/fees/FitnessFees.h"
#include "register/vehicle/NumberHolders.h"
#include "register/vehicle/RegisterGate.h"
#include "register/vehicle/TaxPaidUpTo.h"

#include "platform/db/ColumnValues.h"
#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

#include <algorithm>

using RegisterSql::dateValue;
using RegisterSql::hasRow;

namespace {

constexpr double kZeroCharge = -999999999;

// The provisional number of a moment: hex(ddmmyy) then hex(hhmmss), blanks
// put in before the last four characters up to ten.
QString numberOfMoment(const QDateTime &moment)
{
    const QString digits = moment.toString(QStringLiteral("ddMMyyHHmmss"));
    QString number =
        (QString::number(digits.left(6).toLongLong(), 16) + QString::number(digits.mid(6).toLongLong(), 16))
            .toUpper()
            .left(10);
    if (number.size() < 10)
        number =
            number.left(number.size() - 4) + QString(10 - number.size(), QLatin1Char(' ')) + number.right(4);
    return number;
}

bool numberInUse(const QString &number)
{
    using RegisterSql::anyRow;
    return anyRow(QStringLiteral("SELECT REGN_NO FROM OWNER WHERE REGN_NO = ?"), {number}) ||
           anyRow(QStringLiteral("SELECT A_REG_NO FROM ACCOUNT WHERE A_REG_NO = ?"), {number}) ||
           anyRow(QStringLiteral("SELECT F_REG_NO FROM TEMP_APROVE_FITNESS WHERE F_REG_NO = ?"), {number});
}

// A number made from the clock. Two vehicles saved in the same second, or two
// moments whose texts happen to agree, would share it: a number already in
// use moves on to the next second's number until a free one is found.
QString provisionalFromClock()
{
    const QDateTime now = rt::Clock::now();
    for (int second = 0; second < 3600; ++second) {
        const QString number = numberOfMoment(now.addSecs(second));
        if (!numberInUse(number))
            return number;
    }
    return {};
}

// The money of a new vehicle's save: booked under the logged-in cashier on
// the server's day, every fee, fine and tax part an amount a counter can
// take, and a receipt of another office with its real date. Answers the day.
QDate requireNewVehicleMoney(const clsRegistration::NewVehicle &v, bool paidElsewhere)
{
    WriterGuard::requireBookedUser(v.strUserName);
    const QDate today = WriterGuard::requireToday(v.strRcptDt, QStringLiteral("receipt date"));
    // A fee line goes to the fee ledger, the fitness fees, the permit fees or
    // the choice numbers, each keeping paise.
    // A line charged nothing on purpose (kZeroCharge) books no fee.
    for (qsizetype i = 0; i < v.intFeeCodes.size(); ++i)
        clsRegistrationFees::requireLineAmounts(
            v.intFeeCodes[i], v.dblFees.value(i) == kZeroCharge ? 0 : v.dblFees.value(i), v.dblFine.value(i));
    // The tax's parts, each by the column of the tax ledger it is booked in;
    // 8 and 9 are the permit type and domain, no money.
    const std::pair<std::size_t, MoneyColumn> taxParts[] = {
        {0, money::kTaxCurrent},  {1, money::kTaxSurcharge},  {2, money::kTaxRebate},
        {3, money::kTaxLineFine}, {4, money::kTaxLineAmount}, {5, money::kTaxCash},
        {6, money::kTaxExcess},   {7, money::kTaxArrear},     {10, money::kTaxTotal}};
    for (const auto &[i, column] : taxParts)
        WriterGuard::requireAmount(v.dblRoadTaxVals[i], QStringLiteral("The road tax part %1").arg(i),
                                   column);
    if (paidElsewhere) {
        WriterGuard::requireAmount(rt::val(v.strOtherOffDtls[1]),
                                   QStringLiteral("The amount paid at the other office"),
                                   money::kOtherOfficeAmount);
        WriterGuard::requirePastDate(v.strOtherOffDtls[2],
                                     QStringLiteral("date of the other office's receipt"));
    }
    return today;
}

// The dates a new vehicle's save stores in the register and beside it, each
// a real date or, where the row may go without it, left empty: a text that
// is no date is refused, never stored as NULL.
struct RegisterDates
{
    QVariant registered;
    QVariant fitness;
    QVariant purchased;
    QVariant setAside; // a provisional registration's validity, or the day of entry into this state
};

RegisterDates requireRegisterDates(const clsRegistration::NewVehicle &v, const QString &purchaseDt,
                                   const QString &setAsideDt, bool otherState)
{
    using WriterGuard::optionalDate;
    RegisterDates d;
    if (v.blnVeryOldVeh)
        return d; // the register row is the vehicle's own, and stays as it is
    d.registered = optionalDate(v.strRegDate, QStringLiteral("registration date"));
    d.fitness = optionalDate(v.strFitnessValid, QStringLiteral("fitness validity"));
    d.purchased = optionalDate(purchaseDt, QStringLiteral("purchase date"));
    if (CodeRules::kTemporaryRegistration.names(v.strRegnType))
        d.setAside = optionalDate(setAsideDt, QStringLiteral("validity of the provisional registration"));
    else if (otherState)
        d.setAside = optionalDate(setAsideDt, QStringLiteral("date of entry into this state"));
    return d;
}

// The road tax a new vehicle's save books is booked as the tax counter books
// it: for a period with two real ends, in order, that the vehicle has not
// paid already and that leaves no day it owes unpaid before it (a vehicle
// already in the register pays only its tax here).
WriterGuard::Period requireRoadTaxPeriod(const clsRegistration::NewVehicle &v, const QString &number)
{
    const WriterGuard::Period period = WriterGuard::requirePeriod(
        v.strRdTaxFrom, v.strRdTaxUpto, QStringLiteral("road tax period of %1").arg(number.trimmed()));
    if (const QString refusal =
            TaxPaidUpTo::periodStartRefusal(QStringLiteral("TAX_CLEAR"), number, 58, period.from);
        !refusal.isEmpty())
        throw db::DbError(refusal + QStringLiteral(" Nothing was saved."));
    return period;
}

} // namespace

QDate clsRegistration::newVehicleFitnessValidity(const QDate &feeDay)
{
    return feeDay.addDays(29);
}

QString clsRegistration::updateNewVehicle(const NewVehicle &v) const
{
    // A provisional registration's validity, or the day of entry into this
    // state, travels in the purchase date; the purchase date is then unknown.
    const bool dateIsElsewhere = CodeRules::kTemporaryRegistration.names(v.strRegnType) ||
                                 CodeRules::kOtherStateRegistration.names(v.strRegnType);
    const QString purchaseDt = dateIsElsewhere ? QString() : v.strPurchaseDt;
    const QString setAsideDt = dateIsElsewhere ? v.strPurchaseDt : QString();
    // One rule for "paid at another office": the fee lines, the payment row and
    // the receipt all follow it.
    const bool paidElsewhere = !v.strOtherOffDtls[0].isEmpty() || !v.strOtherOffDtls[1].isEmpty();
    // The fee counter's look-up refuses such a chassis; the refusal is repeated
    // here, under the save's own transaction, since two counters may both have
    // found the chassis free before either stored it.
    const QString duplicate =
        QStringLiteral("Error: Duplicate chassis number !! Chassis %1 is registered or its registration "
                       "fee is already paid.")
            .arg(v.strChasiNo);
    try {
        db::Transaction transaction(gCnn);
        // Money taken here needs the counter open; a receipt of another office or a
        // very old vehicle takes none.
        const bool takesMoney = !(paidElsewhere || v.blnVeryOldVeh) || v.dblRoadTaxVals[4] > 0;
        WriterGuard::requireRight({QStringLiteral("mnuNewReg")});
        if (takesMoney)
            WriterGuard::requireCounter(WriterGuard::Counter::Fee);
        const QDate today = requireNewVehicleMoney(v, paidElsewhere);
        // The codes the register takes are ones their masters hold now.
        if (!v.blnVeryOldVeh)
            for (const auto &[column, code] : {std::pair<const char *, QVariant>{"OWNER_CD", v.intOwCode},
                                               {"REGN_TYPE", v.strRegnType},
                                               {"VH_CLASS", v.intVhClass}})
                MasterTables::requireCode(QStringLiteral("OWNER"), QLatin1String(column), code);
        if (!v.blnVeryOldVeh && chkOwnerFitness(v.strChasiNo, true))
            return duplicate;
        QString number;
        if (!v.strFancyNo.trimmed().isEmpty())
            number = v.strFancyNo;
        else if (!v.strVehNo.trimmed().isEmpty())
            number = v.strVehNo;
        else
            number = provisionalFromClock();
        if (number.isEmpty())
            return QStringLiteral("Error: No vehicle number");
        // A choice number is one nobody else holds: sold with this fee (its
        // booking is written below), or booked earlier, whose booking stands.
        const bool choiceBooked =
            v.strAppDt.size() >= 2 && v.strFancyNo.size() >= 2 && v.strApprovAuth.size() >= 2;
        QDate dateOfApplication;
        if (!v.strFancyNo.trimmed().isEmpty()) {
            NumberHolders::requireFreeChoice(
                v.strFancyNo, choiceBooked ? NumberHolders::Choice::Sold : NumberHolders::Choice::Booked,
                QStringLiteral("given to a new vehicle as its choice number"));
            if (choiceBooked) {
                dateOfApplication =
                    WriterGuard::requirePastDate(v.strAppDt, QStringLiteral("date of the application"));
                WriterGuard::requireTexts(
                    QStringLiteral("FANCY_REGISTER"),
                    {{QStringLiteral("APP_AUTH"), v.strApprovAuth, QStringLiteral("approving authority")},
                     {QStringLiteral("FILE_NO"), v.strFileNo, QStringLiteral("file number")},
                     {QStringLiteral("NAME"), v.strOName, QStringLiteral("owner's name")}});
            }
        }
        // A choice number's fee buys the choice number sold with it: a line of
        // it without one would take money for no number.
        for (qsizetype i = 0; i < v.intFeeCodes.size(); ++i)
            if (v.intFeeCodes[i] == kChoiceNumber && v.dblFees.value(i) != 0 && !choiceBooked)
                return QStringLiteral("Error: ") + choiceNumberRefusal(FeeUse::purposeName(kChoiceNumber)) +
                       QStringLiteral(" Nothing was saved.");
        const RegisterDates dates = requireRegisterDates(v, purchaseDt, setAsideDt, v.blnOtherState);
        // The validity is the one rule's: a car's registration from its
        // registration date, a transport vehicle's the fitness its test gave.
        if (!v.blnVeryOldVeh) {
            Validity rule = validityRule(number, dates.registered.toDate(), v.strRegnType, v.intVhClass, {});
            if (rule.transport) {
                rule.day =
                    newVehicleValidity(today, {}, v.strRegnType, v.intVhClass, v.strVehNo, v.strChasiNo);
                rule.ground = QStringLiteral(
                    "a new transport vehicle, the validity its passed test gave (four weeks from its fee "
                    "where no test waits for it)");
            }
            if (const QString refusal = rule.refusal(number, dates.fitness.toDate(),
                                                     QStringLiteral("the fee screen proposes it"));
                !refusal.isEmpty())
                return refusal;
        }
        const WriterGuard::Period taxPeriod =
            v.dblRoadTaxVals[4] > 0 ? requireRoadTaxPeriod(v, number) : WriterGuard::Period{};

        auto line = [&v](qsizetype i) {
            const double fee = v.dblFees.value(i);
            return std::pair{v.intFeeCodes[i], fee == kZeroCharge ? 0.0 : fee};
        };
        auto present = [&v](qsizetype i) { return v.dblFees.value(i) != 0; };
        // The fitness fee paid with the registration under the fitness
        // purpose is a fee line its inspection uses: it is taken only for a
        // transport vehicle whose passed test waits for it under this number.
        bool fitnessLine = false;
        for (qsizetype i = 0; i < v.intFeeCodes.size(); ++i)
            fitnessLine = fitnessLine || (present(i) && v.intFeeCodes[i] == FitnessFees::kFitness);
        fitnessLine = fitnessLine && !paidElsewhere && !v.blnVeryOldVeh;
        if (fitnessLine &&
            !RegisterSql::anyRow(
                QStringLiteral("SELECT F_REG_NO FROM TEMP_APROVE_FITNESS WHERE F_REG_NO = ? AND "
                               "F_CHASI_NO = ? AND ") +
                    FitnessFees::notFailedSql(QStringLiteral("FIT_RESULT")),
                {number, v.strChasiNo}))
            return QStringLiteral("Error: No passed fitness test of chassis %1 waits under number %2 for the "
                                  "fitness fee: a fitness fee is taken with the registration of a transport "
                                  "vehicle whose inspection it pays for. Nothing was saved.")
                .arg(v.strChasiNo, number.trimmed());

        // The receipt: the other office's, or one number from the book for the
        // whole save. A refused book stops the save.
        bool fitnessHead = false;
        QString receipt;
        if (paidElsewhere || v.blnVeryOldVeh) {
            receipt = v.strOtherOffDtls[3];
            if (paidElsewhere && receipt.trimmed().isEmpty())
                return QStringLiteral("Error: The receipt number of the other office is missing.");
            if (const QString refusal =
                    ReceiptNumber::refusal(receipt, QStringLiteral("Other Office Receipt No"));
                paidElsewhere && !refusal.isEmpty())
                return QStringLiteral("Error: ") + refusal;
            if (const QString refusal =
                    OtherOfficeReceipt::feeRecordingRefusal(receipt, v.strOtherOffDtls[0], number, {19});
                paidElsewhere && !refusal.isEmpty())
                return QStringLiteral("Error: ") + refusal;
        } else {
            bool anyLine = false;
            for (qsizetype i = 0; i < v.intFeeCodes.size(); ++i) {
                if (!present(i))
                    continue;
                anyLine = true;
                const db::Recordset head = gCnn.query(
                    QStringLiteral("SELECT ACCT_TYPE FROM ACTION_HEAD WHERE PUR_CD = ?"), {v.intFeeCodes[i]});
                if (hasRow(head) && head.text(QStringLiteral("ACCT_TYPE")) == QLatin1String("F"))
                    fitnessHead = true;
            }
            // Every fee line stands under a receipt number, whatever its head.
            if (anyLine) {
                receipt = getNewMloRcpt(v.strUserName);
                if (isNumberMarker(receipt))
                    return receipt.isEmpty() ? QStringLiteral("Error: NoNumber") : receipt;
            }
        }
        // Road tax without a receipt of its own takes one from the book.
        if (receipt.trimmed().isEmpty() && v.dblRoadTaxVals[4] > 0) {
            receipt = getNewMloRcpt(v.strUserName);
            if (isNumberMarker(receipt))
                return receipt.isEmpty() ? QStringLiteral("Error: NoNumber") : receipt;
        }

        // The instrument, under the code the insert itself produced.
        QString draftList;
        if (!v.strDraftDtls[0].isEmpty()) {
            const DraftDtls &d = v.strDraftDtls;
            draftList = clsRegistrationFees::draftList({insertDraft(
                d[5], d[1], dateValue(d[3]), rt::val(d[0]), d[2], d[4], Main::serverDate(), v.strUserName)});
        }

        const QVariant rcptDt = today;
        const auto &t = v.dblRoadTaxVals;
        if (t[4] > 0) {
            gCnn.execute(
                QStringLiteral("INSERT INTO RD_TAX (STATE_CD, RTO_CD, R_REG_NO, ZNCD, TAX_MODE, DRAFT_CASH, "
                               "TAX_AMT, FINE, RECP_NO, RECP_DT, TAX_FROM, TAX_UPTO, DEAL_CD, PUR_CD, USED) "
                               "VALUES (?, ?, ?, NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, 58, NULL)"),
                {gstrStateCd, gintRtoCd, number, v.strTaxMode, v.strPayMode, t[4] - t[3] - t[10], t[3],
                 receipt, rcptDt, taxPeriod.fromValue(), taxPeriod.toValue(), v.strUserName});
            gCnn.execute(
                QStringLiteral(
                    "INSERT INTO RD_TAXPAID (STATE_CD, RTO_CD, REGN_NO, PUR_CD, RECP_NO, TAX_ARREAR, "
                    "TAX_CURRENT, EXMT_ARREAR, EXMT_CURRENT, FINE, REBATE, SURCHARGE, PRV_ADJUSTMENT, "
                    "EXCESS_AMT, TAX_TOTAL, DRAFT_CD, CASH_AMT, OTHER_CRITERIA, PERMIT_TYPE, "
                    "DOMAIN_CODE, ROUTE_LENGTH, NO_OF_TRIPS, ROUTE_CLASS) "
                    "VALUES (?, ?, ?, 58, ?, ?, ?, 0, 0, ?, ?, ?, 0, ?, ?, ?, ?, 0, ?, ?, 0, 0, 0)"),
                {gstrStateCd, gintRtoCd, number, receipt, t[7], t[0], t[3], t[2], t[1], t[6], t[4] - t[10],
                 draftList, t[5], t[8], t[9]});
            linkDrafts(QStringLiteral("RD_TAXPAID"), receipt, draftList);
            // The clearance names the receipt that paid it, as the tax
            // counter's do: cancelling the receipt takes it with the tax.
            gCnn.execute(
                QStringLiteral("INSERT INTO TAX_CLEAR (STATE_CD, RTO_CD, REGN_NO, CLEAR_FR, CLEAR_TO, "
                               "TCR_NO, TAX_OPT, OP_DT, DEAL_CD, PUR_CD, USED) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 58, NULL)"),
                {gstrStateCd, gintRtoCd, number, taxPeriod.fromValue(), taxPeriod.toValue(), receipt,
                 v.strTaxMode, rcptDt, v.strUserName});
        }

        if (paidElsewhere)
            gCnn.execute(QStringLiteral(
                             "INSERT INTO OTH_OFF_PAYMENT (STATE_CD, RTO_CD, VEH_NO, OFF_NAME, "
                             "OFF_RCPT_NO, OFF_RCPT_DT, OFF_RCPT_AMT, OFF_RCPT_FINE, PUR_CD, DEAL_CD, "
                             "OP_DT, FLAG, OFF_RCPT_FOLDED) VALUES (?, ?, ?, ?, ?, ?, ?, 0, 19, ?, ?, 1, ?)"),
                         {gstrStateCd, gintRtoCd, number, v.strOtherOffDtls[0], receipt,
                          dateValue(v.strOtherOffDtls[2]), rt::val(v.strOtherOffDtls[1]), v.strUserName,
                          rcptDt, ReceiptNumber::folded(receipt)});

        for (const QString &item : v.colTrailerInfo) {
            const QStringList parts = item.split(QStringLiteral(">?<"));
            gCnn.execute(QStringLiteral("INSERT INTO TRAILER (STATE_CD, RTO_CD, REGN_NO, LD_WT, UL_WT) "
                                        "VALUES (?, ?, ?, ?, ?)"),
                         {gstrStateCd, gintRtoCd, number, rt::val(parts.value(1)), rt::val(parts.value(0))});
        }

        if (choiceBooked) {
            double amount = 0;
            for (qsizetype i = 0; i < v.intFeeCodes.size(); ++i)
                if (v.intFeeCodes[i] == 60)
                    amount = v.dblFees.value(i);
            gCnn.execute(
                QStringLiteral("INSERT INTO FANCY_REGISTER (STATE_CD, RTO_CD, REGN_NO, APP_AUTH, DT_OF_APP, "
                               "FILE_NO, RECP_NO, RECP_DT, NAME, AMOUNT, USED, DEAL_CD, OP_DT) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?)"),
                {gstrStateCd, gintRtoCd, v.strFancyNo, v.strApprovAuth, dateOfApplication,
                 v.strFileNo.isEmpty() ? QVariant() : QVariant(v.strFileNo), receipt, rcptDt, v.strOName,
                 amount, v.strUserName, rcptDt});
        }

        const bool transport = isTransportVehicle(v.intVhClass);
        if (!v.blnVeryOldVeh) {
            if (transport) {
                const QStringList columns{
                    QStringLiteral("STATE_CD"),    QStringLiteral("RTO_CD"),     QStringLiteral("REGN_NO"),
                    QStringLiteral("REGN_DT"),     QStringLiteral("O_NAME"),     QStringLiteral("OWNER_CD"),
                    QStringLiteral("REGN_TYPE"),   QStringLiteral("VH_CLASS"),   QStringLiteral("HP"),
                    QStringLiteral("SEAT_CAP"),    QStringLiteral("STAND_CAP"),  QStringLiteral("UNLD_WT"),
                    QStringLiteral("LD_WT"),       QStringLiteral("CHASI_NO"),   QStringLiteral("FIT_DT"),
                    QStringLiteral("HYPO_CD"),     QStringLiteral("TAX_OPT"),    QStringLiteral("PVT_COM"),
                    QStringLiteral("PURCHASE_DT"), QStringLiteral("SALE_AMT"),   QStringLiteral("CUBIC_CAP"),
                    QStringLiteral("RCPT_NO"),     QStringLiteral("FLOOR_AREA"), QStringLiteral("VCH_CATG")};
                const QVariantList values =
                    RegisterSql::zeroAsNull({gstrStateCd,      gintRtoCd,      number,
                                             dates.registered, v.strOName,     v.intOwCode,
                                             v.strRegnType,    v.intVhClass,   v.strHP,
                                             v.intSeatCap,     v.intStandCap,  v.dblUnLdWt,
                                             v.dblLdWt,        v.strChasiNo,   dates.fitness,
                                             v.strHypoCd,      v.strTaxMode,   v.strPvtCommercial,
                                             dates.purchased,  v.dblSaleAmt,   rt::numberText(v.dblCupicCap),
                                             receipt,          v.dblFloorArea, v.strFitCatg});
                ColumnValues row;
                for (qsizetype i = 0; i < columns.size(); ++i)
                    row.add(columns.at(i), values.value(i));
                RegisterGate::insert(number, row, RegisterGate::Road::NewRegistration);
                gCnn.execute(
                    QStringLiteral("UPDATE TEMP_APROVE_FITNESS SET FEE_RCPT_NO = ? WHERE F_REG_NO = ?"),
                    {receipt, number});
                // The inspection waiting for its decision, or disapproved and
                // waiting for its correction, is paid by this receipt now.
                gCnn.execute(QStringLiteral("UPDATE VERIFY_DTLS SET RCPT_NO = ? WHERE REGN_NO = ? AND ") +
                                 ApprovalQueue::openForDecision(),
                             {receipt, number});
            } else {
                // The row the inspection created, found by its own number (a
                // registered vehicle may share the chassis number), and only
                // while it is still an inspection row without a fee receipt.
                const QString inspectionNo = v.strVehNo.trimmed().isEmpty() ? number : v.strVehNo;
                ColumnValues fee;
                fee.add(QStringLiteral("REGN_DT"), dates.registered)
                    .add(QStringLiteral("O_NAME"), v.strOName)
                    .add(QStringLiteral("OWNER_CD"), v.intOwCode)
                    .add(QStringLiteral("REGN_TYPE"), v.strRegnType)
                    .add(QStringLiteral("HYPO_CD"), v.strHypoCd)
                    .add(QStringLiteral("PVT_COM"), v.strPvtCommercial)
                    .add(QStringLiteral("PURCHASE_DT"), dates.purchased)
                    .add(QStringLiteral("VCH_CATG"), v.strFitCatg)
                    .add(QStringLiteral("TAX_OPT"), v.strTaxMode)
                    .add(QStringLiteral("RCPT_NO"), receipt)
                    .add(QStringLiteral("FIT_DT"), dates.fitness);
                if (RegisterGate::update(
                        inspectionNo, fee, RegisterGate::Road::NewRegistration, nullptr,
                        QStringLiteral("CHASI_NO = ? AND (RCPT_NO IS NULL OR RCPT_NO = REGN_NO)"),
                        {v.strChasiNo}) < 1)
                    return chkOwnerFitness(v.strChasiNo, true)
                               ? duplicate
                               : QStringLiteral("Error: No inspection of chassis %1 under number %2: %3.")
                                     .arg(v.strChasiNo, inspectionNo.trimmed(),
                                          FitnessFees::inspectionRoad());
                gCnn.execute(
                    QStringLiteral("INSERT INTO RETROFITTING_DTL SELECT * FROM TEMP_APROVE_RETROFITTING_DTL "
                                   "WHERE REGN_NO = ?"),
                    {inspectionNo});
                gCnn.execute(QStringLiteral("DELETE FROM TEMP_APROVE_RETROFITTING_DTL WHERE REGN_NO = ?"),
                             {inspectionNo});
            }
            if (fitnessHead)
                gCnn.execute(QStringLiteral("UPDATE FITNESS_INFO SET F_REG_NO = ? WHERE F_CHASI_NO = ?"),
                             {number, v.strChasiNo});
            if (CodeRules::kTemporaryRegistration.names(v.strRegnType))
                gCnn.execute(
                    QStringLiteral("INSERT INTO TMP_REGN_DTL (STATE_CD, RTO_CD, REGN_NO, TMP_REGN_VALID) "
                                   "VALUES (?, ?, ?, ?)"),
                    {gstrStateCd, gintRtoCd, number, dates.setAside});
            if (v.blnOtherState)
                gCnn.execute(
                    QStringLiteral("INSERT INTO OTHER_STAT_VEH (STATE_CD, RTO_CD, NEW_REGN_NO, OLD_REGN_NO, "
                                   "ENTRY_DT) VALUES (?, ?, ?, ?, ?)"),
                    {gstrStateCd, gintRtoCd, number, v.strOldVehNo, dates.setAside});
            if (v.blnReplacement)
                gCnn.execute(
                    QStringLiteral("INSERT INTO VEH_CONVERSION (STATE_CD, RTO_CD, NEW_REGN_NO, OLD_REGN_NO) "
                                   "VALUES (?, ?, ?, ?)"),
                    {gstrStateCd, gintRtoCd, number, v.strOldVehNo});
        }

        if (!paidElsewhere && !v.blnVeryOldVeh) {
            bool anyFee = false;
            double feesTotal = 0;
            for (qsizetype i = 0; i < v.intFeeCodes.size(); ++i) {
                const auto [code, amount] = line(i);
                const double fine = v.dblFine.value(i);
                if (code != 0 || present(i)) {
                    anyFee = true;
                    feesTotal += amount + fine;
                }
                if (code == 0) {
                    if (present(i))
                        gCnn.execute(
                            QStringLiteral("INSERT INTO FITNESS_FEE (STATE_CD, RTO_CD, F_REG_NO, CHASI_NO, "
                                           "VH_CLASS, FEES, FINE, RECP_NO, RECP_DT, DEAL_CD, FLAG, "
                                           "FEE_VALID_UPTO, ENG_NO, APPL_NAME, CATG) "
                                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, NULL, NULL, ?, ?)"),
                            {gstrStateCd, gintRtoCd, number, v.strChasiNo, v.intVhClass, amount, fine,
                             receipt, today, v.strUserName, v.strOName, v.strFitCatg});
                    continue;
                }
                const bool passenger = v.intVhClass >= 51 && v.intVhClass <= 100;
                const bool permitFee =
                    v.intPmtType != 0 && v.dblFees.value(i) > 0 &&
                    ((passenger && code == 901) || (v.intVhClass > 100 && (code == 901 || code == 912)));
                if (permitFee) {
                    gCnn.execute(QStringLiteral(
                                     "INSERT INTO PMTFEE (STATE_CD, RTO_CD, VEH_NO, RECP_DT, RECP_NO, DL_CD, "
                                     "PCODE, RCODE, AMOUNT, FINE, FEE_PUR, PMT_VAL) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                                 {gstrStateCd, gintRtoCd, number, today, receipt, v.strUserName, v.intPmtType,
                                  passenger ? QVariant(v.intPmtcatg) : QVariant(), amount, fine, code,
                                  code == 901 ? 60 : 12});
                    continue;
                }
                insertAccountLine(number, receipt, rcptDt, v.strUserName, amount, fine, code);
                if (!v.strFeeUptoDt.value(i).trimmed().isEmpty())
                    insertFeePeriod(receipt, code, v.strFeeFromDt.value(i), v.strFeeUptoDt.value(i), number);
            }
            // Fees paid by the instrument name it under their receipt, as at
            // the registered-vehicle counter: without it the receipt's status
            // shows no instrument, the cashier's statement counts the fees as
            // cash and a cancellation never frees the instrument.
            if (!draftList.isEmpty() && anyFee)
                nameReceiptDrafts(draftList, v.strDraftDtls[5], receipt, number,
                                  std::max(0.0, feesTotal - rt::val(v.strDraftDtls[0])));
        }

        // The inspection now stands under this receipt, approved with it (or
        // waiting for the officer who refused it): it has used the fee.
        if (fitnessLine)
            FeeUse::useFee(receipt, FitnessFees::kFitness, number);
        if (transport && !v.blnVeryOldVeh) {
            const QString moved = loadTempAproveDetails(number, v.strChasiNo);
            if (!moved.isEmpty() && moved != QLatin1String("Verified"))
                return QStringLiteral("Error:") + moved;
        }
        transaction.commit();
        return receipt;
    } catch (const db::DbError &error) {
        return QStringLiteral("Error:") + error.description();
    }
}

QString clsRegistration::loadTempAproveDetails(const QString &number, const QString &chassisNo) const
{
    const db::Recordset pending =
        gCnn.query(QStringLiteral("SELECT FEE_RCPT_NO, DEAL_CD FROM TEMP_APROVE_FITNESS WHERE F_CHASI_NO = ? "
                                  "AND F_REG_NO = ?"),
                   {chassisNo, number});
    if (!hasRow(pending))
        return {};
    // The inspector who passed the vehicle approves its inspection here,
    // unless an officer has disapproved it.
    return RegisterServices::moveInspection(number, pending.text(QStringLiteral("FEE_RCPT_NO")),
                                            pending.text(QStringLiteral("DEAL_CD")), Main::getServerDate());
}

QString clsRegistration::choiceNumberRefusal(const QString &head)
{
    return QStringLiteral(
               "%1 is not taken at \"Fee - New Vehicle\": no screen of this program sells a choice "
               "number, so its fee would buy none. The vehicle is numbered when its registration is "
               "approved.")
        .arg(head.trimmed());
}
