// Payment instruments and the fee postings.
#include "common/FeeUse.h"
#include "common/Main.h"
#include "common/MasterTables.h"
#include "common/OtherOfficeReceipt.h"
#include "common/Paise.h"
#include "common/PrintPmt.h"
#include "common/PurposeCodes.h"
#include "common/ReceiptNumber.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "platform/db/ColumnValues.h"
#include "platform/db/RegisterSql.h"
#include "register/clsRegistration.h"
#include "register/fees/FitnessFees.h"
#include "register/fees/TransferSaleDate.h"
#include "register/fees/clsRegistrationFees.h"
#include "register/queue/ApprovalQueue.h"
#include "register/vehicle/TaxHeads.h"
#include "register/vehicle/clsCheck.h"

#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

#include <algorithm>

using RegisterSql::dateValue;

namespace {

// Where a counter receipt's fee line is written: purposes 1 and 93 are
// recorded even at amount 0, a paid line without a purpose is the fitness fee,
// and any other line is left out.
enum class LineGoesTo { Nowhere, Account, FitnessFee };

LineGoesTo lineGoesTo(int code, double fee, double fine)
{
    const bool paid = fee > 0 || fine > 0;
    if (code != 0 && (paid || code == 1 || code == 93))
        return LineGoesTo::Account;
    if (code == 0 && paid)
        return LineGoesTo::FitnessFee;
    return LineGoesTo::Nowhere;
}

void requireEveryLineAmount(const clsRegistrationFees::FeeLines &lines,
                            const MoneyColumn &feeColumn = money::kAccountFees,
                            const MoneyColumn &fineColumn = money::kAccountFine)
{
    for (std::size_t i = 0; i < lines.dblFees.size(); ++i)
        clsRegistrationFees::requireLineAmounts(lines.intFeeCodes[i], lines.dblFees[i], lines.dblFines[i],
                                                feeColumn, fineColumn);
}

// A receipt takes each head once, as the fee screens let a head be chosen
// on one line only ("This Transaction you have already selected."): two
// lines of one head would take one service twice (two fitness fees for one
// test, two fees of one transfer). Given the heads of the lines the receipt
// records, in order.
void requireEachHeadOnce(const QList<int> &recordedHeads)
{
    for (qsizetype i = 1; i < recordedHeads.size(); ++i)
        if (const int code = recordedHeads[i]; recordedHeads.first(i).contains(code))
            throw db::DbError(QStringLiteral("This Transaction you have already selected: %1 (purpose %2) "
                                             "stands on two lines of the receipt, which takes each fee "
                                             "once. Nothing was saved.")
                                  .arg(FeeUse::purposeName(code))
                                  .arg(code));
}

// A counter receipt is the logged-in cashier's, dated the server's day, and
// the cash beside an instrument is an amount too (the instrument's own is
// checked where it is recorded). Answers the day.
QDate requireCounterReceipt(const QString &user, const QString &rcptDt, double cashAmt)
{
    WriterGuard::requireBookedUser(user);
    const QDate today = WriterGuard::requireToday(rcptDt, QStringLiteral("receipt date"));
    WriterGuard::requireAmount(cashAmt, QStringLiteral("The cash part"), money::kReceiptCash);
    return today;
}

// A renewal fee is taken as the counter offers it, checked again here from
// the register, since two workstations could each take one for the same
// vehicle: only once the registration falls due within the month, not while
// another renewal of the vehicle waits, and twice in the vehicle's life.
void requireRenewalDue(const clsRegistrationFees::AccountPosting &p, const QDate &today)
{
    if (std::ranges::find(p.lines.intFeeCodes, 20) == p.lines.intFeeCodes.end())
        return;
    const QString vehicle = p.strVehNo.trimmed();
    if (const QString refusal = clsRegistration::renewalOfTransportRefusal(vehicle); !refusal.isEmpty())
        throw db::DbError(refusal);
    if (clsRegistrationFees::renewalsCounted(vehicle) > 1)
        throw db::DbError(QStringLiteral("Renewal allowed for 2 times only."));
    if (const QString waiting = clsCheck().chkPendingTransactionForRegn(vehicle, {20}); !waiting.isEmpty())
        throw db::DbError(QStringLiteral("Some of the Receipt(s) ") + waiting +
                          QStringLiteral("  is Pending For Either Data Entry or Approval"));
    const db::Recordset owner =
        gCnn.query(QStringLiteral("SELECT FIT_DT FROM OWNER WHERE REGN_NO = ?"), {vehicle});
    const QDate validUpto = RegisterSql::hasRow(owner) ? owner.field(0).toDate() : QDate();
    if (validUpto.isValid() && today.daysTo(validUpto) > clsRegistration::kRenewalDueDays)
        throw db::DbError(QStringLiteral("Vehicle's Registration is Valid Upto ") +
                          rt::formatDate(validUpto) +
                          QStringLiteral(", Vehicle is not due for Renewal of Registration."));
}

// A fitness fee is taken as the counter offers it, checked again here, since
// the counter's look-up may be older than another workstation's fee or test:
// a registered vehicle's fitness fee goes to the fitness fees, where its test
// uses it, and only as the fee screen offers it (counted, due, no retest, no
// test or fee of it waiting). A line of the fitness purpose itself would be a
// fee no test ever uses. While the vehicle's waiting test owes the late
// penalty its approval asked, the fitness fee line takes that penalty alone:
// the penalty answered, the one the line pays.
std::optional<FitnessFees::LatePenalty>
requireFitnessFeeDue(const QString &vehNo, const clsRegistrationFees::FeeLines &lines, const QDate &today)
{
    qint64 fitnessLines = 0;
    double fee = 0, fine = 0;
    for (std::size_t i = 0; i < lines.intFeeCodes.size(); ++i) {
        const int code = lines.intFeeCodes[i];
        const LineGoesTo goesTo = lineGoesTo(code, lines.dblFees[i], lines.dblFines[i]);
        if (code == FitnessFees::kFitness && goesTo != LineGoesTo::Nowhere)
            throw db::DbError(
                QStringLiteral(
                    "The fitness fee of a registered vehicle is taken under %1 (purpose %2), where "
                    "its test uses it; a line of purpose %3 is used by no test. Nothing was "
                    "saved.")
                    .arg(FeeUse::purposeName(FitnessFees::kFitnessFee))
                    .arg(FitnessFees::kFitnessFee)
                    .arg(FitnessFees::kFitness));
        if (goesTo == LineGoesTo::FitnessFee) {
            ++fitnessLines;
            fee = lines.dblFees[i];
            fine = lines.dblFines[i];
        }
    }
    if (fitnessLines == 0)
        return std::nullopt;
    if (std::optional<FitnessFees::LatePenalty> penalty = FitnessFees::askedPenalty(vehNo, today)) {
        FitnessFees::requirePenaltyLine(*penalty, fitnessLines, fee, fine);
        return penalty;
    }
    FitnessFees::requireFeeDue(vehNo, today);
    return std::nullopt;
}

// A registered vehicle's fitness fee line is taken at the price the fee
// screen gave it only while that is still the price, derived again here from
// the register and the fitness records by the screen's rule
// (FitnessFees::feePrice): another workstation may have approved a test, taken
// a fee or a penalty of the delay, or renewed the validity since the screen
// priced it, and the line would then book a price no reader asks again. Its
// fee is that price's fee (the screen gives the cashier no fee to type); a
// line of no fee takes only the late penalty an approval asked, which the
// caller checked before (requireFitnessFeeDue), so none is owed now.
void requireFitnessPrice(const clsRegistrationFees::AccountPosting &p, const QDate &today)
{
    bool anyLine = false;
    for (int i = 0; i < clsRegistrationFees::kFeeLines; ++i) {
        if (lineGoesTo(p.lines.intFeeCodes[i], p.lines.dblFees[i], p.lines.dblFines[i]) !=
            LineGoesTo::FitnessFee)
            continue;
        anyLine = true;
        if (p.lines.dblFees[i] == 0)
            throw db::DbError(
                QStringLiteral("No fitness test of %1 owes a late penalty its approval asked now, "
                               "and a FITNESS FEE line of no fee takes nothing else. Nothing was "
                               "saved: the screen prices the line again.")
                    .arg(p.strVehNo.trimmed()));
    }
    if (!anyLine || !p.fitnessPriced)
        return;
    const std::optional<FitnessFees::FeePrice> now = FitnessFees::feePrice(p.strVehNo, today);
    if (!now)
        return;
    if (const QString refusal = FitnessFees::repricedRefusal(p.strVehNo, *p.fitnessPriced, *now);
        !refusal.isEmpty())
        throw db::DbError(refusal);
    for (int i = 0; i < clsRegistrationFees::kFeeLines; ++i)
        if (lineGoesTo(p.lines.intFeeCodes[i], p.lines.dblFees[i], p.lines.dblFines[i]) ==
                LineGoesTo::FitnessFee &&
            p.lines.dblFees[i] != double(now->fee))
            throw db::DbError(
                QStringLiteral("The FITNESS FEE of %1 is Rs %2/-, not Rs %3/-. Nothing was saved.")
                    .arg(p.strVehNo.trimmed(), QString::number(now->fee),
                         paise::text(paise::of(p.lines.dblFees[i]))));
}

// A vehicle whose certificate is surrendered is served for the fee of its
// release alone, read here from the register since the counter's look-up may
// be older than a surrender saved meanwhile; and a surrender or release fee
// is taken only where the register lets its entry use it.
void requireReleaseAloneWhenSurrendered(const clsRegistrationFees::AccountPosting &p)
{
    const QString vehicle = p.strVehNo.trimmed();
    for (int i = 0; i < clsRegistrationFees::kFeeLines; ++i)
        if (const int code = p.lines.intFeeCodes[i];
            (code == kSurrender || code == kRelease) &&
            lineGoesTo(code, p.lines.dblFees[i], p.lines.dblFines[i]) != LineGoesTo::Nowhere)
            if (const QString refusal = clsRegistrationFees::surrenderFeeRefusal(vehicle, code);
                !refusal.isEmpty())
                throw db::DbError(refusal + QStringLiteral(" Nothing was saved."));
    if (!RegisterSql::anyRow(QStringLiteral("SELECT REGN_NO FROM RC_SURR WHERE REGN_NO = ?"), {vehicle}))
        return;
    for (int i = 0; i < clsRegistrationFees::kFeeLines; ++i)
        if (const int code = p.lines.intFeeCodes[i];
            lineGoesTo(code, p.lines.dblFees[i], p.lines.dblFines[i]) != LineGoesTo::Nowhere &&
            code != kRelease && code != clsRegistrationFees::kServiceFee)
            throw db::DbError(
                QStringLiteral("The certificate of vehicle %1 is surrendered: only the fee of its "
                               "release is taken; nothing was saved.")
                    .arg(vehicle));
}

// A transfer's late fee is priced on its sale date, which the line carries
// (the counter always sends it; a line without one is judged at its entry by
// the late fee it paid, as a fee taken before the date was kept): a date
// between the registration and today, and for a new transfer one the entry
// takes (not before the sale approved last). While a transfer of the vehicle waits
// for its entry or approval no second transfer fee is taken: a transfer line
// without a fee takes only the rest of that transfer's late fee, on a sale
// date no later than that transfer, and no more of it than is still owed.
// Read here, inside the receipt's transaction, since the counter's look-up
// may be older than another counter's receipt. Answers that transfer (none
// when the lines are transfer fees).
std::optional<TransferSaleDate::PricedTransfer>
requireTransferLines(const clsRegistrationFees::AccountPosting &p, const QDate &today)
{
    std::optional<TransferSaleDate::PricedTransfer> waiting;
    bool waitingRead = false;
    qint64 restTakenPaise = 0;
    int feesTaken = 0;
    for (int i = 0; i < clsRegistrationFees::kFeeLines; ++i) {
        if (p.lines.intFeeCodes[i] != TransferSaleDate::kTransfer)
            continue;
        const QString text = p.strLateFeeFrom[i].trimmed();
        const std::optional<QDate> sold = rt::parseDate(text);
        const bool rest = p.lines.dblFees[i] == 0;
        // A late fee is priced on its sale date: none is taken without one.
        if ((!text.isEmpty() || rest || p.lines.dblFines[i] != 0) && !sold)
            throw db::DbError(QStringLiteral("The Sale/Auction Date of the transfer is missing or is no "
                                             "date: its late fee is priced on it. Nothing was saved."));
        // A new transfer is made today: its sale date is one the entry takes.
        if (sold && !rest)
            if (const QString refusal = TransferSaleDate::newSaleRefusal(p.strVehNo, *sold, today);
                !refusal.isEmpty())
                throw db::DbError(refusal);
        if (sold && rest) {
            const std::optional<QDate> registered = TransferSaleDate::registeredOn(p.strVehNo);
            if (*sold > today || (registered && *sold < *registered))
                throw db::DbError(QStringLiteral(
                    "Sale/Auction Date should be between Registration date and Current Date."));
        }
        if (!waitingRead) {
            waiting = TransferSaleDate::waiting(p.strVehNo);
            waitingRead = true;
        }
        if (!rest) {
            if (waiting)
                throw db::DbError(TransferSaleDate::secondFeeRefusal(*waiting));
            if (++feesTaken > 1)
                throw db::DbError(QStringLiteral("A receipt takes one transfer fee of a vehicle. Nothing was "
                                                 "saved."));
            continue;
        }
        if (!waiting)
            throw db::DbError(
                QStringLiteral("No transfer fee of vehicle %1 waits for its entry or approval: the "
                               "late fee of a transfer is taken with its fee. Nothing was saved.")
                    .arg(p.strVehNo.trimmed()));
        // The rest goes to the transfer the cashier chose and the screen
        // priced it for, while it still waits.
        if (p.strRestFor && !p.strRestFor->isEmpty() && *p.strRestFor != waiting->named()) {
            waiting = TransferSaleDate::waitingNamed(p.strVehNo, *p.strRestFor);
            if (!waiting)
                throw db::DbError(
                    QStringLiteral(
                        "The rest of the late fee was priced for the transfer of receipt %1, which "
                        "no longer waits for its entry or approval: look the vehicle up again at "
                        "\"Fee - Registered Vehicles\". Nothing was saved.")
                        .arg(*p.strRestFor));
        }
        if (*sold > waiting->paidOn)
            throw db::DbError(
                QStringLiteral("The Sale/Auction Date %1 is after the day of the transfer of "
                               "receipt %2, %3. Nothing was saved.")
                    .arg(rt::formatDate(*sold), waiting->named(), rt::formatDate(waiting->paidOn)));
        // A sale made before the one approved last can no longer be
        // recorded: no rest of its late fee is taken for it.
        if (const QString late = TransferSaleDate::supersededRefusal(waiting->receipt, p.strVehNo, *sold,
                                                                     waiting->paidOn, waiting->named());
            !late.isEmpty())
            throw db::DbError(late + QStringLiteral(" Nothing was saved."));
        const qint64 finePaise = paise::of(p.lines.dblFines[i]);
        if (const QString refusal =
                TransferSaleDate::takingRefusal(*waiting, *sold, finePaise, restTakenPaise);
            !refusal.isEmpty())
            throw db::DbError(refusal);
        restTakenPaise += finePaise;
    }
    return waiting;
}

} // namespace

QString clsRegistrationFees::surrenderFeeRefusal(const QString &strRegNo, int purCd)
{
    const QString vehicle = strRegNo.trimmed();
    const QString entry = QStringLiteral("Registration > \"Cancellation of RC\"");
    const db::Recordset surrendered =
        gCnn.query(QStringLiteral("SELECT SURR_DT FROM RC_SURR WHERE REGN_NO = ?"), {vehicle});
    const bool isSurrendered = RegisterSql::hasRow(surrendered);
    // A fee of the same kind taken already and not yet used by its entry.
    const db::Recordset unused =
        gCnn.query(QStringLiteral("SELECT RECP_NO FROM ACCOUNT WHERE A_REG_NO = ? AND PUR_CD = ? AND "
                                  "(FLAG IS NULL OR FLAG <> 1) ORDER BY RECP_DT, RECP_NO"),
                   {vehicle, purCd});
    const QString waiting =
        RegisterSql::hasRow(unused) ? unused.text(QStringLiteral("RECP_NO")).trimmed() : QString();
    if (purCd == kSurrender) {
        if (isSurrendered)
            return QStringLiteral(
                       "The certificate of vehicle %1 is already surrendered (on %2): no second "
                       "surrender fee is taken. Its release fee (RELEASE OF RC) is taken here, and "
                       "the release recorded at %3 (Release RC).")
                .arg(vehicle, rt::formatDate(surrendered.field(QStringLiteral("SURR_DT")).toDate()), entry);
        if (!waiting.isEmpty())
            return QStringLiteral("The surrender fee of vehicle %1 is paid already under receipt %2, not yet "
                                  "used: the clerk records the surrender against that receipt at %3 "
                                  "(Surrender); no second surrender fee is taken.")
                .arg(vehicle, waiting, entry);
    } else if (purCd == kRelease) {
        if (!isSurrendered) {
            // The surrender fee that waits for its entry, if one does.
            const db::Recordset surrenderFee =
                gCnn.query(QStringLiteral("SELECT RECP_NO FROM ACCOUNT WHERE A_REG_NO = ? AND PUR_CD = ? AND "
                                          "(FLAG IS NULL OR FLAG <> 1) ORDER BY RECP_DT, RECP_NO"),
                           {vehicle, kSurrender});
            const QString paid = RegisterSql::hasRow(surrenderFee)
                                     ? QStringLiteral(" against its surrender fee's receipt %1")
                                           .arg(surrenderFee.text(QStringLiteral("RECP_NO")).trimmed())
                                     : QStringLiteral(" against its surrender fee, taken here first");
            return QStringLiteral("The certificate of vehicle %1 is not surrendered: its release fee is "
                                  "taken once the surrender is recorded at %2 (Surrender)%3.")
                .arg(vehicle, entry, paid);
        }
        if (!waiting.isEmpty())
            return QStringLiteral("The release fee of vehicle %1 is paid already under receipt %2, not yet "
                                  "used: the clerk records the release against that receipt at %3 "
                                  "(Release RC); no second release fee is taken.")
                .arg(vehicle, waiting, entry);
    }
    return {};
}

qint64 clsRegistrationFees::renewalsCounted(const QString &strRegNo)
{
    // A disposal leaves the fee line and records the receipt's purpose as
    // rejected ('R'): two renewals disposed of must not stop the vehicle from
    // ever renewing.
    return gCnn
        .query(QStringLiteral("SELECT COUNT(*) FROM ACCOUNT A WHERE A.A_REG_NO = ? AND A.PUR_CD = 20 AND NOT "
                              "EXISTS (SELECT V.RCPT_NO FROM VERIFY_DTLS V WHERE V.RCPT_NO = A.RECP_NO AND "
                              "V.PUR_CD = 20 AND V.VERIFIED_FLAG = 'R' AND NOT ") +
                   ApprovalQueue::otherOfficeRowSql(QStringLiteral("V")) + QLatin1Char(')'),
               {strRegNo.trimmed()})
        .field(0)
        .toLongLong();
}

void clsRegistrationFees::requireLineAmounts(int code, double fee, double fine)
{
    requireLineAmounts(code, fee, fine, money::kAccountFees, money::kAccountFine);
}

void clsRegistrationFees::requireLineAmounts(int code, double fee, double fine, const MoneyColumn &feeColumn,
                                             const MoneyColumn &fineColumn)
{
    const QString purpose = QString::number(code);
    WriterGuard::requireAmount(fee, QStringLiteral("The fee of purpose %1").arg(purpose), feeColumn);
    WriterGuard::requireAmount(fine, QStringLiteral("The late fee of purpose %1").arg(purpose), fineColumn);
    // A head of tax is the road tax counter's: a fee line of it would book
    // money no judge of tax paid reads, at a price that counter does not charge.
    if (fee != 0 || fine != 0)
        if (const QString refusal = TaxHeads::feeCounterRefusal(code, FeeUse::purposeName(code));
            !refusal.isEmpty())
            throw db::DbError(refusal);
}

void clsRegistrationFees::insertTempOwnerFee(const QString &rcptNo, const QString &vehNo,
                                             const QString &regnDt, const ApplicantDtls &a) const
{
    WriterGuard::requireTexts(QStringLiteral("TEMP_OWNER_FEE"), {{QStringLiteral("APPL_NAME"), a.strOName,
                                                                  QStringLiteral("applicant's name")}});
    // The class and the fitness category are codes their masters hold.
    ColumnValues()
        .add(QStringLiteral("RCPT_NO"), rcptNo)
        .add(QStringLiteral("REGN_NO"), vehNo)
        .add(QStringLiteral("REGN_DT"), dateValue(regnDt))
        .add(QStringLiteral("VH_CLASS"), a.intVhClass)
        .add(QStringLiteral("VCH_CATG"), a.strFitCatg)
        .add(QStringLiteral("APPL_NAME"), a.strOName)
        .add(QStringLiteral("HYPOTHECATED"), a.strHypoCode)
        .add(QStringLiteral("OTHER_STATE_VCH"), a.strOthStateVch)
        .add(QStringLiteral("FIT_VAL"), dateValue(a.strFitValidity))
        .insertInto(QStringLiteral("TEMP_OWNER_FEE"), MasterTables::requireRowCodes);
}

QList<qint64> clsRegistrationFees::draftCodes(const QString &list)
{
    // Only a code framed by commas on both sides belongs to the list, and only
    // in its plain decimal form (",012," does not name 12).
    const QStringList parts = list.split(QLatin1Char(','));
    QList<qint64> codes;
    for (qsizetype i = 1; i + 1 < parts.size(); ++i) {
        bool ok = false;
        const qint64 code = parts[i].toLongLong(&ok);
        if (ok && QString::number(code) == parts[i] && !codes.contains(code))
            codes << code;
    }
    return codes;
}

QString clsRegistrationFees::draftList(const QList<qint64> &codes)
{
    QString list = QStringLiteral(",");
    for (qint64 code : codes)
        list += QString::number(code) + QLatin1Char(',');
    return list;
}

void clsRegistrationFees::linkDrafts(const QString &table, const QString &rcptNo, const QString &list)
{
    // A receipt's further lines of the same table name the same list once.
    for (qint64 code : draftCodes(list.trimmed()))
        if (!RegisterSql::anyRow(QStringLiteral("SELECT DRAFT_CD FROM DRAFT_RECEIPT WHERE DRAFT_CD = ? AND "
                                                "SRC_TABLE = ? AND RECP_NO = ?"),
                                 {code, table, rcptNo}))
            gCnn.execute(
                QStringLiteral("INSERT INTO DRAFT_RECEIPT (DRAFT_CD, SRC_TABLE, RECP_NO) VALUES (?, ?, ?)"),
                {code, table, rcptNo});
}

void clsRegistrationFees::unlinkDrafts(const QString &table, const QStringList &rcptNos)
{
    if (rcptNos.isEmpty())
        return;
    gCnn.execute(QStringLiteral("DELETE FROM DRAFT_RECEIPT WHERE SRC_TABLE = ? AND RECP_NO IN (%1)")
                     .arg(RegisterSql::placeholders(rcptNos.size())),
                 QVariantList{table} + RegisterSql::values(rcptNos));
}

QString clsRegistrationFees::namesDraft(const QString &table, const QString &receiptColumn, qint64 code,
                                        QVariantList &params)
{
    params << code << table << QStringLiteral("%,") + QString::number(code) + QStringLiteral(",%");
    return QStringLiteral("%1 IN (SELECT RECP_NO FROM DRAFT_RECEIPT WHERE DRAFT_CD = ? AND SRC_TABLE = ?) "
                          "AND DRAFT_CD LIKE ?")
        .arg(receiptColumn);
}

bool clsRegistrationFees::isNumberMarker(const QString &rcptNo)
{
    return rcptNo.isEmpty() || rcptNo == QLatin1String("Error: NoNumber") ||
           rcptNo == QLatin1String("Error: NoBook") || rcptNo == QLatin1String("Error: NoBookForUser");
}

void clsRegistrationFees::insertAccountLine(const QString &vehNo, const QString &rcptNo,
                                            const QVariant &rcptDt, const QString &user, double fee,
                                            double fine, int purCd)
{
    gCnn.execute(
        QStringLiteral("INSERT INTO ACCOUNT (STATE_CD, RTO_CD, A_REG_NO, RECP_NO, RECP_DT, DEAL_CD, FLAG, "
                       "FEES, FINE, PUR_CD) VALUES (?, ?, ?, ?, ?, ?, NULL, ?, ?, ?)"),
        {gstrStateCd, gintRtoCd, vehNo, rcptNo, rcptDt, user, fee, fine, purCd});
}

void clsRegistrationFees::insertFeePeriod(const QString &rcptNo, int purCd, const QString &fromDt,
                                          const QString &uptoDt, const QString &regnNo)
{
    // A period paid for has two real ends, in order: one without its end
    // would be paid up to no day at all.
    const WriterGuard::Period period =
        WriterGuard::requirePeriod(fromDt, uptoDt, QStringLiteral("period paid by purpose %1").arg(purCd));
    gCnn.execute(
        QStringLiteral("INSERT INTO ACCOUNT_FEE_PERIOD (STATE_CD, RTO_CD, RECP_NO, PUR_CD, FROM_DATE, "
                       "TO_DATE, REGN_NO) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {gstrStateCd, gintRtoCd, rcptNo, purCd, period.from, period.to, regnNo});
}

qint64 clsRegistrationFees::insertDraft(const QString &flag, const QString &number, const QVariant &dated,
                                        const QVariant &amount, const QString &bankCode,
                                        const QString &branch, const QVariant &receivedDt,
                                        const QString &user)
{
    // An instrument has a real date and an amount a counter takes: one
    // without a date would stand in no statement of instruments.
    if (dated.isNull() || !dated.toDate().isValid())
        throw db::DbError(QStringLiteral("The date of the instrument No-%1 is not a date; nothing was saved.")
                              .arg(number.trimmed()));
    if (const QString refusal = RegisterSql::dateRangeRefusal(
            dated.toDate(), QStringLiteral("date of the instrument No-%1").arg(number.trimmed()));
        !refusal.isEmpty())
        throw db::DbError(refusal);
    WriterGuard::requireAmount(amount.toDouble(),
                               QStringLiteral("The amount of the instrument No-%1").arg(number.trimmed()),
                               money::kInstrumentAmount);
    // An instrument pays once. The check runs in the writer's transaction, so
    // two rows of one collection naming the same instrument are refused too;
    // an instrument without a bank or a number cannot be told apart.
    const bool identified = !bankCode.trimmed().isEmpty() && !number.trimmed().isEmpty();
    if (identified &&
        RegisterSql::anyRow(
            QStringLiteral("SELECT DRAFT_CD FROM TAX_DRAFT WHERE BANK_CODE = ? AND DRAFT_NUM = ?"),
            {bankCode, number}))
        throw InstrumentUsed(number);
    // The code is the counter's value raised inside this transaction, never
    // the table's highest code, which another workstation may have just added.
    const qint64 code = PrintPmt::getNextSequence(QStringLiteral("DRAFT"));
    gCnn.execute(
        QStringLiteral("INSERT INTO TAX_DRAFT (STATE_CD, RTO_CD, DRAFT_CD, FLAG, DRAFT_NUM, DATED, AMOUNT, "
                       "BANK_CODE, BRANCH_NAME, RECEIVED_DT, STATUS, DEAL_CD) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'N', ?)"),
        {gstrStateCd, gintRtoCd, code, flag, number, dated, amount, bankCode, branch, receivedDt, user});
    if (identified) {
        // The key refuses the second of two workstations recording it at once.
        try {
            gCnn.execute(
                QStringLiteral("INSERT INTO TAX_DRAFT_KEY (BANK_CODE, DRAFT_NUM, DRAFT_CD) VALUES (?, ?, ?)"),
                {bankCode, number, code});
        } catch (const db::DbError &) {
            // Only the key's own refusal is a used instrument; any other failure is what it is.
            if (RegisterSql::anyRow(
                    QStringLiteral(
                        "SELECT DRAFT_CD FROM TAX_DRAFT_KEY WHERE BANK_CODE = ? AND DRAFT_NUM = ?"),
                    {bankCode, number}))
                throw InstrumentUsed(number);
            throw;
        }
    }
    return code;
}

clsRegistrationFees::InstrumentUsed::InstrumentUsed(const QString &number)
    : db::DbError(QStringLiteral("Duplicate Draft (No-") + number.trimmed() +
                  QStringLiteral(") Found!!! Draft is already used"))
{
}

void clsRegistrationFees::recordDraft(const DraftDtls &draft, const QString &rcptNo, const QString &rcptDt,
                                      const QString &user, const QString &vehNo, double cashAmt)
{
    const qint64 code = insertDraft(draft[5], draft[1], dateValue(draft[3]), rt::val(draft[0]), draft[2],
                                    draft[4], dateValue(rcptDt), user);
    nameReceiptDrafts(draftList({code}), draft[5], rcptNo, vehNo, cashAmt);
}

void clsRegistrationFees::nameReceiptDrafts(const QString &list, const QString &payMode,
                                            const QString &rcptNo, const QString &vehNo, double cashAmt)
{
    gCnn.execute(
        QStringLiteral("INSERT INTO REG_DRAFT (STATE_CD, RTO_CD, VEH_NO, RCPT_NO, PAYMENT_MODE, DRAFT_CD, "
                       "CASH_AMT) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {gstrStateCd, gintRtoCd, vehNo, rcptNo, payMode, list, cashAmt});
    linkDrafts(QStringLiteral("REG_DRAFT"), rcptNo, list);
}

QString clsRegistrationFees::updateAccount(const AccountPosting &p) const
{
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireCashier({QStringLiteral("mnuFee2"), QStringLiteral("mnuFeeTaxRelated")},
                                    WriterGuard::Counter::Fee);
        const QDate today = requireCounterReceipt(p.strUserName, p.strRcptDt, p.dblCashAmt);
        requireEveryLineAmount(p.lines);
        QList<int> heads;
        for (int i = 0; i < kFeeLines; ++i)
            if (lineGoesTo(p.lines.intFeeCodes[i], p.lines.dblFees[i], p.lines.dblFines[i]) !=
                LineGoesTo::Nowhere)
                heads << p.lines.intFeeCodes[i];
        requireEachHeadOnce(heads);
        requireRenewalDue(p, today);
        const std::optional<FitnessFees::LatePenalty> penalty =
            requireFitnessFeeDue(p.strVehNo, p.lines, today);
        if (!penalty)
            requireFitnessPrice(p, today);
        const std::optional<TransferSaleDate::PricedTransfer> lateFeeOf = requireTransferLines(p, today);
        WriterGuard::requireTexts(QStringLiteral("CRR_REMARKS"),
                                  {{QStringLiteral("CRR_REMARK"), p.strCRRNo, QStringLiteral("CRR remark")}});
        // A receipt without a single line to record would use up a number for nothing.
        bool anyLine = false;
        for (int i = 0; i < kFeeLines; ++i)
            anyLine = anyLine || lineGoesTo(p.lines.intFeeCodes[i], p.lines.dblFees[i],
                                            p.lines.dblFines[i]) != LineGoesTo::Nowhere;
        if (!anyLine)
            return QStringLiteral("Error: The receipt has no fee to record.");
        requireReleaseAloneWhenSurrendered(p);
        const QString rcptNo = getNewMloRcpt(p.strUserName);
        if (isNumberMarker(rcptNo))
            return rcptNo;
        if (p.applicant.intVhClass > 0)
            insertTempOwnerFee(rcptNo, p.strVehNo, p.strRegnDt, p.applicant);
        if (!p.strCRRNo.isEmpty())
            gCnn.execute(
                QStringLiteral(
                    "INSERT INTO CRR_REMARKS (STATE_CD, RTO_CD, RECP_NO, CRR_REMARK) VALUES (?, ?, ?, ?)"),
                {gstrStateCd, gintRtoCd, rcptNo, p.strCRRNo});
        if (!p.strDraftDtls[0].isEmpty())
            recordDraft(p.strDraftDtls, rcptNo, p.strRcptDt, p.strUserName, p.strVehNo, p.dblCashAmt);

        const QVariant rcptDt = today;
        for (int i = 0; i < kFeeLines; ++i) {
            const double fee = p.lines.dblFees[i];
            const double fine = p.lines.dblFines[i];
            const int code = p.lines.intFeeCodes[i];
            const LineGoesTo goesTo = lineGoesTo(code, fee, fine);
            if (goesTo == LineGoesTo::Account) {
                insertAccountLine(p.strVehNo, rcptNo, rcptDt, p.strUserName, fee, fine, code);
                if (!p.strFeeUptoDt[i].trimmed().isEmpty())
                    insertFeePeriod(rcptNo, code, p.strFeeFromDt[i], p.strFeeUptoDt[i], p.strVehNo);
                // The day the line's late fee was worked from: a transfer's
                // line always has one, and a line of the rest of a waiting
                // transfer's late fee names that transfer and is used by it
                // (no transaction is entered under it).
                if (const std::optional<QDate> from = rt::parseDate(p.strLateFeeFrom[i].trimmed());
                    from && (code == TransferSaleDate::kTransfer || code == kChangeOfAddress)) {
                    const bool rest = code == TransferSaleDate::kTransfer && lateFeeOf;
                    TransferSaleDate::recordPriced(rcptNo, code, *from, rest ? &*lateFeeOf : nullptr);
                    if (rest)
                        gCnn.execute(
                            QStringLiteral("UPDATE ACCOUNT SET FLAG = 1 WHERE RECP_NO = ? AND PUR_CD = ?"),
                            {rcptNo, code});
                }
            } else if (goesTo == LineGoesTo::FitnessFee) {
                // Purpose 0 is the fitness fee, valid for six months.
                QString chassis;
                QVariant vhClass = p.applicant.intVhClass;
                QString name = p.applicant.strOName;
                if (p.applicant.intVhClass < 1) {
                    db::Recordset owner = gCnn.query(
                        QStringLiteral(
                            "SELECT CHASI_NO, VH_CLASS, O_NAME AS NAME FROM OWNER WHERE REGN_NO = ?"),
                        {p.strVehNo});
                    if (owner.eof())
                        owner = gCnn.query(QStringLiteral("SELECT CHASI_NO, VH_CLASS, APPL_NAME AS NAME FROM "
                                                          "TEMP_OWNER_FEE WHERE REGN_NO = ?"),
                                           {p.strVehNo});
                    if (!owner.eof()) {
                        chassis = owner.text(QStringLiteral("CHASI_NO"));
                        vhClass = owner.value(QStringLiteral("VH_CLASS"));
                        name = owner.text(QStringLiteral("NAME"));
                    }
                }
                // A penalty's line is no fee a test uses: it is used as it is taken.
                gCnn.execute(
                    QStringLiteral("INSERT INTO FITNESS_FEE (STATE_CD, RTO_CD, F_REG_NO, CHASI_NO, VH_CLASS, "
                                   "FEES, FINE, RECP_NO, RECP_DT, DEAL_CD, FLAG, FEE_VALID_UPTO, APPL_NAME, "
                                   "CATG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {gstrStateCd, gintRtoCd, p.strVehNo, chassis, vhClass, fee, fine, rcptNo, rcptDt,
                     p.strUserName, penalty ? QVariant(1) : QVariant(),
                     penalty ? QVariant() : QVariant(rt::addMonths(today, 6)), name, p.applicant.strFitCatg});
                if (penalty)
                    FitnessFees::takePenalty(rcptNo, *penalty);
            }
        }
        // A renewal waits for approval from the moment it is paid, in one
        // queue row of the receipt however many renewal lines it holds. Where
        // another vehicle's renewal entry waits under the same number (another
        // office's payment), the fee is taken all the same and the renewal is
        // queued at its own entry, once that one is decided.
        if (std::ranges::find(p.lines.intFeeCodes, 20) != p.lines.intFeeCodes.end() &&
            ApprovalQueue::otherVehicleWaitingRefusal(rcptNo, p.strVehNo, 20).isEmpty())
            ApprovalQueue::queueTransaction(rcptNo, p.strVehNo, 20);
        transaction.commit();
        return rcptNo;
    } catch (const db::DbError &error) {
        return QStringLiteral("Error: ") + error.description();
    }
}

QString clsRegistrationFees::updateManualAccount(const ManualPosting &p) const
{
    try {
        db::Transaction transaction(gCnn);
        // What was paid at another office is no money of this counter.
        WriterGuard::requireRight({QStringLiteral("mnuFee2"), QStringLiteral("mnuFeeTaxRelated")});
        // Recorded today by the logged-in user, under the other office's own
        // receipt date: a receipt without a real date would stand in no
        // day's records, and none is dated after today.
        WriterGuard::requireBookedUser(p.strUserName);
        const QDate today = WriterGuard::requireToday(p.strOpDate, QStringLiteral("date of entry"));
        const QDate paidOn = WriterGuard::requirePastDate(
            p.strOthOffRcptDt, QStringLiteral("date of the other office's receipt"));
        requireEveryLineAmount(p.lines, money::kOtherOfficeAmount, money::kOtherOfficeFine);
        // The lines recorded: the service fee (the last line) is this
        // office's and is not.
        QList<int> purposes;
        for (int i = 0; i < kFeeLines - 1; ++i)
            if (p.lines.dblFees[i] > 0 || p.lines.dblFines[i] > 0)
                purposes << p.lines.intFeeCodes[i];
        requireEachHeadOnce(purposes);
        if (const QString refusal =
                ReceiptNumber::refusal(p.strOthOffRcptNo, QStringLiteral("Other Office Receipt No"));
            !refusal.isEmpty())
            throw db::DbError(refusal);
        WriterGuard::requireTexts(
            QStringLiteral("OTH_OFF_PAYMENT"),
            {{QStringLiteral("OFF_NAME"), p.strOthOffname, QStringLiteral("other office's name")},
             {QStringLiteral("OFF_RCPT_NO"), p.strOthOffRcptNo,
              QStringLiteral("other office's receipt number")}});
        // Another office's fitness fee is one a test here uses: taken only as
        // this office's counter takes one (no penalty is recorded from there).
        if (requireFitnessFeeDue(p.strVehNo, p.lines, today))
            throw db::DbError(QStringLiteral("The late penalty of a fitness test is taken at this office's "
                                             "counter; nothing was saved."));
        // Another office's receipt pays once, its number as people mean it.
        if (const QString refusal = OtherOfficeReceipt::feeRecordingRefusal(
                p.strOthOffRcptNo, p.strOthOffname, p.strVehNo, purposes);
            !refusal.isEmpty())
            throw db::DbError(refusal);
        // The applicant's particulars are kept under the other office's receipt.
        if (p.applicant.intVhClass > 0)
            insertTempOwnerFee(p.strOthOffRcptNo, p.strVehNo, p.strRegnDt, p.applicant);
        // The service fee (the last line) is this office's and is not recorded.
        for (int i = 0; i < kFeeLines - 1; ++i) {
            const double fee = p.lines.dblFees[i];
            const double fine = p.lines.dblFines[i];
            if (fee > 0 || fine > 0)
                gCnn.execute(
                    QStringLiteral("INSERT INTO OTH_OFF_PAYMENT (STATE_CD, RTO_CD, VEH_NO, OFF_NAME, "
                                   "OFF_RCPT_NO, OFF_RCPT_DT, DEAL_CD, OP_DT, OFF_RCPT_AMT, OFF_RCPT_FINE, "
                                   "PUR_CD, OFF_RCPT_FOLDED) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {gstrStateCd, gintRtoCd, p.strVehNo.trimmed(), p.strOthOffname, p.strOthOffRcptNo, paidOn,
                     p.strUserName, today, fee, fine, p.lines.intFeeCodes[i],
                     ReceiptNumber::folded(p.strOthOffRcptNo)});
        }
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return QStringLiteral("Error: ") + error.description();
    }
}

QString clsRegistrationFees::UpdateQuorvelFee(QuorvelFeePosting &p) const
{
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireCashier({QStringLiteral("mnuTmpRegFee")}, WriterGuard::Counter::Fee);
        const QDate today = requireCounterReceipt(p.strUserName, p.strRcptDt, p.dblCashAmt);
        QList<int> heads;
        for (qsizetype i = 0; i < p.intFeeCodes.size(); ++i) {
            requireLineAmounts(p.intFeeCodes[i], p.dblFees.value(i), p.dblFines.value(i));
            if (p.intFeeCodes[i] != 0 && (p.dblFees.value(i) > 0 || p.dblFines.value(i) > 0))
                heads << p.intFeeCodes[i];
        }
        requireEachHeadOnce(heads);
        const QString rcptNo = getNewMloRcpt(p.strUserName);
        if (isNumberMarker(rcptNo))
            return rcptNo;
        QString vehNo = p.strVehNo;
        if (vehNo.trimmed().isEmpty()) {
            // A vehicle without a number gets the next temporary number; its
            // provisional-registration row starts here and the entry completes it.
            WriterGuard::requireTexts(
                QStringLiteral("TEMP_OWNER"),
                {{QStringLiteral("O_NAME"), p.strOName, QStringLiteral("owner's name")},
                 {QStringLiteral("CHASI_NO"), p.strChassisNo, QStringLiteral("chassis number")}});
            vehNo = temporaryNumber();
            if (vehNo.isEmpty())
                return QStringLiteral("Error: NoNumber");
            gCnn.execute(QStringLiteral("INSERT INTO TEMP_OWNER (TMP_REGN_NO, RCPT_NO, CHASI_NO, O_NAME) "
                                        "VALUES (?, ?, ?, ?)"),
                         {vehNo, rcptNo, p.strChassisNo, p.strOName});
        }
        if (!p.strDraftDtls[0].isEmpty())
            recordDraft(p.strDraftDtls, rcptNo, p.strRcptDt, p.strUserName, vehNo, p.dblCashAmt);
        const QVariant rcptDt = today;
        for (qsizetype i = 0; i < p.intFeeCodes.size(); ++i) {
            const double fee = p.dblFees.value(i);
            const double fine = p.dblFines.value(i);
            if (p.intFeeCodes[i] != 0 && (fee > 0 || fine > 0))
                insertAccountLine(vehNo, rcptNo, rcptDt, p.strUserName, fee, fine, p.intFeeCodes[i]);
        }
        transaction.commit();
        p.strVehNo = vehNo;
        return rcptNo;
    } catch (const db::DbError &error) {
        return QStringLiteral("Error: ") + error.description();
    }
}
