// Receipt cancellation and the disposal of a receipt's transactions.
#include "common/FeeUse.h"
#include "common/Main.h"
#include "common/OtherOfficeReceipt.h"
#include "common/ReceiptNumber.h"
#include "common/UserId.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "register/RegisterServices.h"
#include "register/fees/FitnessFees.h"
#include "register/fees/TransferSaleDate.h"
#include "register/fees/clsRegistrationFees.h"
#include "register/postreg/OlderEntries.h"
#include "register/postreg/TaxStartsAfresh.h"
#include "register/queue/ApprovalQueue.h"
#include "register/vehicle/TaxModeChanges.h"

#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Dates.h"

using RegisterSql::placeholders;

namespace {

// The approved inspection's columns in the pending table's order; the
// vehicle's number stands in for the fee receipt, so the pending inspection
// waits under the vehicle again.
const QString kFitnessToPending = QStringLiteral(
    "STATE_CD, RTO_CD, F_REG_NO, F_CHASI_NO, FIT_CHK_DT, FIT_RESULT, FIT_VALID_TO, OFF1_CD, REMARK, "
    "F_REG_NO, BRAKE, "
    "STEER, SUSP, ENGIN, TYRE, HORN, LAMP, EMBO, SPEED, PAINT, WIPER, DIMEN, BODY, FARE, ELEC, FINIS, ROAD, "
    "POLL, "
    "TRANSM, GLAS, EMIS, REAR, OTHERS, FARE_MTR_NO, FIT_CHK_TM, PUCC_NO, PUCC_VAL, VH_CLASS, NOCYLS, HP, "
    "SEAT_CAP, "
    "STAND_CAP, UNLD_WT, LD_WT, FUEL, ENG_NO, BODY_TP, COLOUR, MANU_MON, MANU_YR, WHEELBASE, CUBIC_CAP, "
    "FLOOR_AREA, "
    "HEIGHT, LENGTH, WIDTH, FOHANG, ROHANG, AC_FITTED, AUDIO_FITTED, VIDEO_FITTED, DEAL_CD, OP_DT, NORMS");

// The vehicles whose fitness fee the receipt took: a test entered against
// the receipt is one of theirs (one bound value, the receipt).
const QString kFitnessFeeVehicles =
    QStringLiteral("F_REG_NO IN (SELECT F_REG_NO FROM FITNESS_FEE WHERE RECP_NO = ?)");

// The one rule of what a receipt's cancellation judges and deletes: a queue
// row, test or entry is the receipt's when one of its own lines pays its
// purpose for its vehicle (OtherOfficeReceipt::ownLineSql). Another office's
// payment queued under the same number for a purpose none of its lines pays,
// or its test that used its own fitness fee of the vehicle beside this
// receipt's unused one, is another's. The vehicle, purpose and receipt are
// SQL expressions (no bound values); an empty vehicle matches a line of any
// vehicle.
QString cancelReceiptOwnLineSql(const QString &vehicle, const QString &purpose, const QString &receipt)
{
    return OtherOfficeReceipt::ownLineSql(vehicle, receipt, purpose,
                                          vehicle.isEmpty() ? OtherOfficeReceipt::LineFor::AnyVehicle
                                                            : OtherOfficeReceipt::LineFor::TheVehicle);
}

// The receipt's own queue rows, of the table or alias given.
QString cancelReceiptOwnRowSql(const QString &row)
{
    return cancelReceiptOwnLineSql(row + QStringLiteral(".REGN_NO"), row + QStringLiteral(".PUR_CD"),
                                   row + QStringLiteral(".RCPT_NO"));
}

// Another office's fitness test queued under the number for the vehicle
// whose fitness fee the receipt took, beside it unused (ownLineSql): not
// the receipt's row, of the table or alias given.
QString anotherOfficesTestRowSql(const QString &row)
{
    return QStringLiteral(
               "(%1.PUR_CD = %2 AND EXISTS (SELECT 1 FROM FITNESS_FEE BESIDE WHERE BESIDE.RECP_NO = "
               "%1.RCPT_NO AND RTRIM(LTRIM(BESIDE.F_REG_NO)) = RTRIM(LTRIM(%1.REGN_NO))) AND NOT %3)")
        .arg(row)
        .arg(FitnessFees::kFitness)
        .arg(cancelReceiptOwnRowSql(row));
}

// An entry stored against the receipt (TEMP_APROVE keeps no vehicle) is
// judged by its queue row, which does: where the number and purpose hold an
// undecided row (the entry's own, one waits at a time), the entry is the
// receipt's when that row's vehicle and purpose are paid by its own lines,
// so another office's waiting entry of another vehicle under the same
// number is not this receipt's. With no such row, it is the receipt's when
// one of its lines pays the entry's purpose, or when the queue holds that
// purpose under the number for none but the receipt's own rows.
QString cancelReceiptOwnEntrySql(const QString &table)
{
    const QString waiting =
        QStringLiteral("SELECT Q.RCPT_NO FROM VERIFY_DTLS Q WHERE Q.RCPT_NO = %1.RECP_NO AND Q.PUR_CD = "
                       "%1.PUR_CD AND (Q.VERIFIED_FLAG IS NULL OR Q.VERIFIED_FLAG = 'N')")
            .arg(table);
    return QStringLiteral("(EXISTS (%1 AND %2) OR (NOT EXISTS (%1) AND (%3 OR NOT EXISTS (SELECT Q.RCPT_NO "
                          "FROM VERIFY_DTLS Q WHERE Q.RCPT_NO = %4.RECP_NO AND Q.PUR_CD = %4.PUR_CD AND NOT "
                          "%2))))")
        .arg(waiting, cancelReceiptOwnRowSql(QStringLiteral("Q")),
             cancelReceiptOwnLineSql(QString(), table + QStringLiteral(".PUR_CD"),
                                     table + QStringLiteral(".RECP_NO")),
             table);
}

// The tables of a receipt's lines with their cashier's column.
struct LineTable
{
    const char *table, *cashier;
};
constexpr LineTable kReceiptLines[] = {{"ACCOUNT", "DEAL_CD"},
                                       {"FITNESS_FEE", "DEAL_CD"},
                                       {"PMTFEE", "DL_CD"},
                                       {"RD_TAX", "DEAL_CD"},
                                       {"ARD_TAX", "DEAL_CD"}};

} // namespace

QString clsRegistrationFees::cancellationRefusal(const QStringList &receipts, const QString &user,
                                                 const QString &date, const QString &reason)
{
    if (!ApprovalQueue::userHolds(QStringLiteral("mnuRcptCancel")))
        return QStringLiteral("Error: You are not authorised to cancel receipts.");
    if (!WriterGuard::bookedUserRefusal(user).isEmpty())
        return QStringLiteral("Error: A receipt is cancelled under the logged-in user only.");
    const QDate today = Main::serverDate();
    if (const QString refusal =
            WriterGuard::todayRefusal(date, QStringLiteral("date of cancellation"), today);
        !refusal.isEmpty())
        return QStringLiteral("Error: ") + refusal;
    if (const QString refusal =
            WriterGuard::textRefusal(QStringLiteral("ACCOUNT_CANCEL"),
                                     {QStringLiteral("REASON"), reason, QStringLiteral("reason"), true});
        !refusal.isEmpty())
        return QStringLiteral("Error: ") + refusal;
    if (WriterGuard::cashClosed(gstrUserId, today))
        return WriterGuard::cashClosedText();
    for (const QString &rcptNo : receipts) {
        if (const QString refusal = previousDateRefusal(rcptNo, today); !refusal.isEmpty())
            return refusal;
        if (const QString cashier = closedCounterOf({rcptNo}, today); !cashier.isEmpty())
            return closedCounterRefusal(cashier);
    }
    return {};
}

QString clsRegistrationFees::closedCounterRefusal(const QString &cashier)
{
    return QStringLiteral("Error: The cash counter of %1 is closed; the receipt can be cancelled once the "
                          "counter is opened again.")
        .arg(cashier);
}

QString clsRegistrationFees::closedCounterOf(const QStringList &receipts, const QDate &today)
{
    for (const QString &rcptNo : receipts)
        for (const LineTable &lines : kReceiptLines) {
            const QString table = QLatin1String(lines.table);
            // The cashier a ledger row names, in whatever form it was written there.
            for (db::Recordset issuers =
                     gCnn.query(QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE RECP_NO = ?")
                                    .arg(QLatin1String(lines.cashier), table),
                                {rcptNo});
                 !issuers.eof(); issuers.moveNext()) {
                const QString cashier = issuers.text(QLatin1String(lines.cashier));
                if (!cashier.trimmed().isEmpty() && WriterGuard::cashClosed(UserId::stored(cashier), today))
                    return UserId::shown(cashier);
            }
        }
    return {};
}

QString clsRegistrationFees::previousDateRefusal(const QString &rcptNo, const QDate &today)
{
    // Another office's payment moved no money of this office's day.
    if (OtherOfficeReceipt::cancelledOnAnyDay(rcptNo))
        return {};
    for (const LineTable &lines : kReceiptLines)
        if (RegisterSql::anyRow(QStringLiteral("SELECT RECP_NO FROM %1 WHERE RECP_NO = ? AND RECP_DT < ?")
                                    .arg(QLatin1String(lines.table)),
                                {rcptNo, today}))
            return QStringLiteral("Receipt of Previous Date, You can not Cancel this Receipt.");
    return {};
}

namespace {

// What a cancellation of a fee receipt needs besides: no line of it is used
// yet (the refusal the screen made before its question, made again now).
QString feeCancellationRefusal(const QString &rcptNo, const QString &user, const QString &date,
                               const QString &reason)
{
    if (const QString refusal = clsRegistrationFees::cancellationRefusal({rcptNo}, user, date, reason);
        !refusal.isEmpty())
        return refusal;
    if (const QString used = clsRegistrationFees::usedRefusal(rcptNo); !used.isEmpty())
        return used.startsWith(QLatin1Char('!')) ? used.mid(1) : used;
    return {};
}

// The vehicles a receipt's own lines name (fee, fitness-fee, permit-fee and
// tax lines), each once as stored, and those of its new registration (19)
// and choice number (60) fee lines: what a cancellation undoes is read from
// the receipt, never taken from its caller.
struct ReceiptVehicles
{
    QStringList all;
    QStringList newRegistrations;
    QStringList choiceNumbers;

    bool holds(const QString &vehicle) const
    {
        for (const QString &held : all)
            if (held.trimmed() == vehicle.trimmed())
                return true;
        return false;
    }
};

ReceiptVehicles vehiclesOf(const QString &rcptNo)
{
    ReceiptVehicles vehicles;
    for (db::Recordset lines = gCnn.query(
             // Only a fee line (ACCOUNT) registers a vehicle or books its number.
             QStringLiteral("SELECT A_REG_NO AS VEH, PUR_CD FROM ACCOUNT WHERE RECP_NO = ? UNION "
                            "SELECT F_REG_NO, 0 FROM FITNESS_FEE WHERE RECP_NO = ? UNION "
                            "SELECT VEH_NO, 0 FROM PMTFEE WHERE RECP_NO = ? UNION "
                            "SELECT R_REG_NO, 0 FROM RD_TAX WHERE RECP_NO = ? UNION "
                            "SELECT R_REG_NO, 0 FROM ARD_TAX WHERE RECP_NO = ?"),
             {rcptNo, rcptNo, rcptNo, rcptNo, rcptNo});
         !lines.eof(); lines.moveNext()) {
        const QString vehicle = lines.text(QStringLiteral("VEH"));
        const qint64 purCd = lines.field(QStringLiteral("PUR_CD")).toLongLong();
        if (!vehicles.all.contains(vehicle))
            vehicles.all << vehicle;
        if (purCd == 19 && !vehicles.newRegistrations.contains(vehicle))
            vehicles.newRegistrations << vehicle;
        if (purCd == 60 && !vehicles.choiceNumbers.contains(vehicle))
            vehicles.choiceNumbers << vehicle;
    }
    return vehicles;
}

} // namespace

namespace {

// The receipts a cancellation takes along must be those the officer was
// shown: another workstation may have changed them since.
QString shownRefusal(const QString &named, const QString &rcptNo, const QStringList &along,
                     const QStringList &shownWith)
{
    QStringList shown;
    for (const QString &receipt : shownWith)
        if (!receipt.trimmed().isEmpty() && receipt.trimmed() != rcptNo.trimmed() &&
            !shown.contains(receipt.trimmed()))
            shown << receipt.trimmed();
    QStringList going = along;
    shown.sort();
    going.sort();
    if (shown == going)
        return {};
    const auto receipts = [](const QStringList &numbers) {
        return numbers.isEmpty() ? QStringLiteral("no other receipt")
                                 : QStringLiteral("Receipt No ") + numbers.join(QStringLiteral(", "));
    };
    return QStringLiteral("Error: Cancelling Receipt number %1 now takes %2 with it, where %3 was shown; "
                          "nothing was cancelled. Please enter the receipt number again.")
        .arg(named, receipts(along), receipts(shown));
}

} // namespace

QStringList clsRegistrationFees::feeReceiptsFor(const QStringList &otherOfficeReceipts, const QDate &day)
{
    QStringList receipts;
    if (otherOfficeReceipts.isEmpty())
        return receipts;
    const QVariant on = day.isValid() ? QVariant(day) : QVariant();
    for (db::Recordset rs = gCnn.query(QStringLiteral("SELECT F.RECP_NO FROM OTH_OFF_TAX_FEE F WHERE "
                                                      "F.OFF_RCPT_NO IN (%1) AND (? IS NULL OR NOT EXISTS "
                                                      "(SELECT 1 FROM ACCOUNT A WHERE A.RECP_NO = F.RECP_NO "
                                                      "AND A.RECP_DT < ?)) ORDER BY F.RECP_NO")
                                           .arg(placeholders(otherOfficeReceipts.size())),
                                       RegisterSql::values(otherOfficeReceipts) + QVariantList{on, on});
         !rs.eof(); rs.moveNext())
        receipts << rs.text(QStringLiteral("RECP_NO"));
    return receipts;
}

QString clsRegistrationFees::otherOfficeReceiptOf(const QString &feeReceipt)
{
    const db::Recordset rs = gCnn.query(
        QStringLiteral("SELECT OFF_RCPT_NO FROM OTH_OFF_TAX_FEE WHERE RECP_NO = ?"), {feeReceipt.trimmed()});
    return rs.eof() ? QString() : rs.text(QStringLiteral("OFF_RCPT_NO"));
}

QString clsRegistrationFees::usedRefusal(const QString &rcptNo, bool *focusNumber)
{
    if (focusNumber)
        *focusNumber = false;
    // The fees taken for recording tax paid at another office belong to that
    // entry: cancelled alone they would leave the tax recorded here without
    // them. (Taken on an earlier day, they stay booked on it whatever
    // becomes of that tax: the day's refusal follows.)
    if (const QString elsewhere = otherOfficeReceiptOf(rcptNo);
        !elsewhere.isEmpty() && feeReceiptsFor({elsewhere}, Main::serverDate()).contains(rcptNo.trimmed()))
        return QStringLiteral("Receipt No %1 holds the fees taken for the tax paid at another office under "
                              "Receipt No %2: cancel Receipt No %2, and this receipt is cancelled with it.")
            .arg(rcptNo.trimmed(), OtherOfficeReceipt::shown(elsewhere));
    // A tax receipt that a new registration (or renewal) relied on: the
    // vehicle's registration was approved on or after the day the tax was
    // taken, so its number stands on this tax. A tax receipt taken on a later
    // day than the approval is an ordinary collection and may be cancelled.
    if (RegisterSql::anyRow(
            QStringLiteral(
                "SELECT V.VERIFIED_FLAG FROM VERIFY_DTLS V, (SELECT R_REG_NO, RECP_DT FROM RD_TAX "
                "WHERE RECP_NO = ? UNION ALL SELECT R_REG_NO, RECP_DT FROM ARD_TAX WHERE RECP_NO = ?) "
                "T WHERE V.REGN_NO = T.R_REG_NO AND V.PUR_CD IN (19, 20) AND V.VERIFIED_FLAG = 'Y' "
                "AND V.VERIFIED_ON >= T.RECP_DT"),
            {rcptNo, rcptNo}))
        return QStringLiteral("!Number Already Generated!You Can't Cancel Receipt");
    // A tax receipt that a conversion or an alteration judged the vehicle's
    // arrears on, as its approval started the tax afresh.
    if (const QString relied = TaxStartsAfresh::reliedOnRefusal(rcptNo); !relied.isEmpty())
        return relied;
    // A tax receipt a correction of its vehicle's modes, entered after it,
    // relied on: its days would be asked by no counter.
    if (const QString relied = TaxModeChanges::reliedOnRefusal(rcptNo); !relied.isEmpty())
        return relied;
    if (const QString used = lineUseRefusal(rcptNo); !used.isEmpty())
        return used;
    // Per taxed vehicle of the receipt whose certificate is printed: how many
    // tax rows it has (a receipt may carry several tax rows).
    const db::Recordset printed = gCnn.query(
        QStringLiteral(
            "SELECT COUNT(*) AS CNT FROM RD_TAX T WHERE T.R_REG_NO IN (SELECT RD_TAX.R_REG_NO FROM "
            "RD_TAX, OWNER, RC_PRINT WHERE RD_TAX.RECP_NO = ? AND OWNER.REGN_NO = RD_TAX.R_REG_NO "
            "AND RC_PRINT.RECP_NO = OWNER.RCPT_NO) GROUP BY T.R_REG_NO ORDER BY 1"),
        {rcptNo});
    if (!printed.eof() && printed.field(QStringLiteral("CNT")).toLongLong() < 2) {
        if (focusNumber)
            *focusNumber = true;
        return QStringLiteral("RC already printed, You can not Cancel this Receipt.");
    }
    // Every approved transaction of the receipt's own vehicles, not only the
    // first found; a number holding no line here (another office's payment
    // of a new registration recorded under it) is judged by all its rows.
    const bool hasOwnLines = RegisterSql::anyRow(QStringLiteral("SELECT 1 WHERE ") +
                                                     OtherOfficeReceipt::ownLinesHeldSql(QStringLiteral("?")),
                                                 {rcptNo, rcptNo, rcptNo, rcptNo, rcptNo});
    QString approvedSql =
        QStringLiteral("SELECT A.PUR_CD, B.VH_CLASS FROM VERIFY_DTLS A LEFT JOIN OWNER B ON "
                       "A.REGN_NO = B.REGN_NO WHERE A.RCPT_NO = ? AND A.VERIFIED_FLAG = 'Y'");
    QVariantList approvedValues{rcptNo};
    if (hasOwnLines) {
        approvedSql += QStringLiteral(" AND ") + cancelReceiptOwnRowSql(QStringLiteral("A"));
    }
    for (db::Recordset approved = gCnn.query(approvedSql, approvedValues); !approved.eof();
         approved.moveNext()) {
        const qint64 purCd = approved.field(QStringLiteral("PUR_CD")).toLongLong();
        const QVariant vhClass = approved.value(QStringLiteral("VH_CLASS"));
        const bool registered = !vhClass.isNull();
        const bool transport =
            registered &&
            RegisterSql::anyRow(QStringLiteral("SELECT CLASS_CD FROM VHCLASS_CD WHERE CLASS_CD = "
                                               "? AND CLASS_TYPE = 1"),
                                {vhClass.toLongLong()});
        if (registered && purCd != 11 && !transport)
            return QStringLiteral(
                "Fitness for New Registration is Aproved, You can not Cancel this Receipt.");
        // What an approved service changed in the register stays there: only
        // an inspection and a transport vehicle's new registration are undone.
        if (purCd != 11 && purCd != 19)
            return QStringLiteral("Transaction %1 of this receipt is already approved, You can not Cancel "
                                  "this Receipt.")
                .arg(purCd);
    }
    return {};
}

namespace {

// Whether the receipt's transaction of the purpose waits in the queue for
// the officer's decision (disapproved ones too), as the disposal takes it.
bool waitsForDecision(const QString &rcptNo, int purCd)
{
    return RegisterSql::anyRow(
        QStringLiteral("SELECT RCPT_NO FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = ? "
                       "AND ") +
            ApprovalQueue::openForDecision(),
        {rcptNo, purCd});
}

} // namespace

bool clsRegistrationFees::isDisposable(int purCd)
{
    // Unfinished lines of these purposes may be disposed of.
    static const QList<int> disposable{1, 9, 11, 19, 20, 29, 39, 49, 50, 51, 54, 55, 74};
    return disposable.contains(purCd);
}

QString clsRegistrationFees::disposalRoad()
{
    return QStringLiteral(
        " While it waits for the officer's decision, the administrator disposes of it at "
        "Registration > Administration > \"Dispose/Reject Receipt\" (its fee stays taken).");
}

QString clsRegistrationFees::lineUseRefusal(const QString &rcptNo)
{
    const QString cannot = QStringLiteral(", You can not Cancel this Receipt.");
    // A fee line its service used, named with what became of that service:
    // entered (waiting or decided), or disposed of with the receipt's other
    // transactions. A new vehicle's fitness fee, used by the inspection its
    // fee save approved, goes with the registration: the cancellation
    // returns that inspection to its pending state.
    if (const db::Recordset used = gCnn.query(
            QStringLiteral(
                "SELECT A.PUR_CD, (SELECT MAX(V.VERIFIED_FLAG) FROM VERIFY_DTLS V WHERE V.RCPT_NO = "
                "A.RECP_NO AND V.PUR_CD = A.PUR_CD AND RTRIM(LTRIM(V.REGN_NO)) = RTRIM(LTRIM(A.A_REG_NO)) "
                "AND V.VERIFIED_FLAG IN ('Y', 'R')) AS DECIDED "
                "FROM ACCOUNT A WHERE A.RECP_NO = ? AND A.FLAG = 1 AND NOT (A.PUR_CD = %1 AND EXISTS "
                "(SELECT N.RECP_NO FROM ACCOUNT N WHERE N.RECP_NO = A.RECP_NO AND N.PUR_CD = 19 AND "
                "RTRIM(LTRIM(N.A_REG_NO)) = RTRIM(LTRIM(A.A_REG_NO)))) AND NOT EXISTS (SELECT L.RECP_NO "
                "FROM ACCOUNT_LATE_FEE L WHERE L.RECP_NO = A.RECP_NO AND L.PUR_CD = A.PUR_CD AND "
                "L.OF_RCPT_NO IS NOT NULL) ORDER BY A.PUR_CD")
                .arg(FitnessFees::kFitness),
            {rcptNo});
        !used.eof()) {
        const QString service = FeeUse::purposeName(used.field(QStringLiteral("PUR_CD")).toInt());
        const QString decided = used.text(QStringLiteral("DECIDED"));
        if (decided == QLatin1String("R"))
            return QStringLiteral("%1 of this receipt is already disposed of or rejected").arg(service) +
                   cannot;
        const int purCd = used.field(QStringLiteral("PUR_CD")).toInt();
        return QStringLiteral("Data of %1 is already entered%2 against this receipt")
                   .arg(service,
                        decided == QLatin1String("Y") ? QStringLiteral(" and approved") : QString()) +
               cannot +
               (decided.isEmpty() && isDisposable(purCd) && waitsForDecision(rcptNo, purCd) ? disposalRoad()
                                                                                            : QString());
    }
    // A line that paid the rest of a transfer's late fee is used by that
    // transfer's entry: it stands while the entry relies on it, and goes
    // back with the transfer's receipt until then. And the transfer's own
    // receipt is not cancelled while such a receipt stands for it: that
    // receipt would stay booked for a transfer that no longer exists, so
    // the officer cancels it first, on its own reason and its own cashier's
    // counter.
    for (db::Recordset rest = gCnn.query(
             QStringLiteral("SELECT L.OF_RCPT_NO, L.PUR_CD FROM ACCOUNT A, ACCOUNT_LATE_FEE L WHERE "
                            "A.RECP_NO = ? AND L.RECP_NO = A.RECP_NO AND L.PUR_CD = A.PUR_CD AND "
                            "L.OF_RCPT_NO IS NOT NULL"),
             {rcptNo});
         RegisterSql::hasRow(rest); rest.moveNext()) {
        // Judged by the transfer the line is credited to, not by another
        // payment of the same number.
        const QString transfer = rest.text(QStringLiteral("OF_RCPT_NO")).trimmed();
        const std::optional<TransferSaleDate::PricedTransfer> fee =
            TransferSaleDate::ofLine(rcptNo, rest.field(QStringLiteral("PUR_CD")).toInt());
        if ((fee && fee->entered) ||
            (fee && fee->office.isEmpty() &&
             RegisterSql::anyRow(
                 QStringLiteral("SELECT RECP_NO FROM TEMP_APROVE WHERE RECP_NO = ? AND PUR_CD = ?"),
                 {fee->receipt, TransferSaleDate::kTransfer})))
            return QStringLiteral("Data of %1 is already entered against Receipt No %2, whose late fee this "
                                  "receipt pays the rest of")
                       .arg(FeeUse::purposeName(TransferSaleDate::kTransfer), fee->named()) +
                   cannot;
    }
    // A line of the number credited to another office's payment spelled
    // alike is that payment's, not this receipt's; one credited to no
    // payment that can be told holds this receipt as before.
    for (db::Recordset rest = gCnn.query(
             QStringLiteral(
                 "SELECT L.RECP_NO, L.PUR_CD FROM ACCOUNT_LATE_FEE L, ACCOUNT A WHERE L.OF_RCPT_NO = "
                 "? AND A.RECP_NO = L.RECP_NO AND A.PUR_CD = L.PUR_CD AND A.A_REG_NO IN (SELECT "
                 "T.A_REG_NO FROM ACCOUNT T WHERE T.RECP_NO = ? AND T.PUR_CD = ?) ORDER BY "
                 "A.RECP_DT, L.RECP_NO"),
             {rcptNo.trimmed(), rcptNo, TransferSaleDate::kTransfer});
         RegisterSql::hasRow(rest); rest.moveNext()) {
        const QString holder = rest.text(QStringLiteral("RECP_NO")).trimmed();
        if (const std::optional<TransferSaleDate::RestOwner> owner =
                TransferSaleDate::restOwner(holder, rest.field(QStringLiteral("PUR_CD")).toInt());
            owner && !owner->own)
            continue;
        return QStringLiteral("Receipt No %1 holds the rest of the late fee of the transfer of this receipt: "
                              "cancel Receipt No %1 first")
                   .arg(holder) +
               cannot;
    }
    // A service entered against the receipt whose fee line was not marked
    // (not another office's entry queued under the same number).
    if (const db::Recordset entered = gCnn.query(
            QStringLiteral("SELECT PUR_CD FROM TEMP_APROVE WHERE RECP_NO = ? AND %1 ORDER BY PUR_CD")
                .arg(cancelReceiptOwnEntrySql(QStringLiteral("TEMP_APROVE"))),
            {rcptNo});
        !entered.eof()) {
        const int purCd = entered.field(QStringLiteral("PUR_CD")).toInt();
        return QStringLiteral("Data of %1 is already entered against this receipt")
                   .arg(FeeUse::purposeName(purCd)) +
               cannot + (isDisposable(purCd) && waitsForDecision(rcptNo, purCd) ? disposalRoad() : QString());
    }
    // A fitness test entered against the receipt, waiting or approved, and
    // the fitness fee it used; not the inspection of a new vehicle the
    // receipt registers, which the cancellation returns to its pending state.
    const QString notRegistered = QStringLiteral(
        " AND NOT EXISTS (SELECT A.RECP_NO FROM ACCOUNT A WHERE A.RECP_NO = ? AND A.PUR_CD = 19 "
        "AND RTRIM(LTRIM(A.A_REG_NO)) = RTRIM(LTRIM(%1)))");
    if (const db::Recordset test = gCnn.query(
            QStringLiteral("SELECT F_REG_NO, FIT_RESULT, FIT_CHK_DT FROM TEMP_APROVE_FITNESS WHERE "
                           "FEE_RCPT_NO = ?%1 AND %2 UNION ALL SELECT F_REG_NO, FIT_RESULT, FIT_CHK_DT FROM "
                           "FITNESS_INFO WHERE FEE_RCPT_NO = ?%1 AND %3")
                .arg(notRegistered.arg(QStringLiteral("F_REG_NO")),
                     cancelReceiptOwnLineSql(QStringLiteral("TEMP_APROVE_FITNESS.F_REG_NO"),
                                             QString::number(FitnessFees::kFitness),
                                             QStringLiteral("TEMP_APROVE_FITNESS.FEE_RCPT_NO")),
                     cancelReceiptOwnLineSql(QStringLiteral("FITNESS_INFO.F_REG_NO"),
                                             QString::number(FitnessFees::kFitness),
                                             QStringLiteral("FITNESS_INFO.FEE_RCPT_NO"))),
            {rcptNo, rcptNo, rcptNo, rcptNo});
        !test.eof()) {
        const QString result = test.text(QStringLiteral("FIT_RESULT")).trimmed();
        const QDate tested = test.field(QStringLiteral("FIT_CHK_DT")).toDate();
        return QStringLiteral("Fitness test of %1 (%2%3) is already entered against this receipt")
                   .arg(test.text(QStringLiteral("F_REG_NO")).trimmed(),
                        result == QLatin1String("P")   ? QStringLiteral("PASS")
                        : result == QLatin1String("F") ? QStringLiteral("FAIL")
                                                       : result,
                        tested.isValid() ? QStringLiteral(" on ") + rt::formatDate(tested) : QString()) +
               cannot + (waitsForDecision(rcptNo, FitnessFees::kFitness) ? disposalRoad() : QString());
    }
    // A late penalty the receipt took stands once the test it was paid on
    // is approved; until then the penalty is owed again without it.
    if (const QString relied = FitnessFees::penaltyReliedOnRefusal(rcptNo); !relied.isEmpty())
        return relied + cannot;
    if (const db::Recordset fitnessFee = gCnn.query(
            QStringLiteral("SELECT F_REG_NO FROM FITNESS_FEE WHERE RECP_NO = ? AND FLAG = 1 AND NOT "
                           "EXISTS (SELECT P.RECP_NO FROM FITNESS_PENALTY P WHERE P.RECP_NO = "
                           "FITNESS_FEE.RECP_NO)%1")
                .arg(notRegistered.arg(QStringLiteral("F_REG_NO"))),
            {rcptNo, rcptNo});
        !fitnessFee.eof())
        return QStringLiteral("Fitness fee of %1 is already used")
                   .arg(fitnessFee.text(QStringLiteral("F_REG_NO")).trimmed()) +
               cannot;
    // A permit fee its permit used: the line would stay booked while the
    // rest of the receipt is refunded.
    for (const bool goods : {false, true}) {
        const db::Recordset permit = gCnn.query(
            QStringLiteral("SELECT VEH_NO, FEE_PUR, PACTION FROM %1 WHERE RECP_NO = ? AND USED = 1")
                .arg(goods ? QStringLiteral("GOODS_PMTFEE") : QStringLiteral("PMTFEE")),
            {rcptNo});
        if (permit.eof())
            continue;
        FeeUse::PermitFee fee(rcptNo, permit.text(QStringLiteral("VEH_NO")));
        if (const QVariant purpose = permit.value(QStringLiteral("FEE_PUR")); !purpose.isNull())
            fee.ofPurpose(purpose.toInt());
        else
            fee.ofAction(permit.text(QStringLiteral("PACTION")).trimmed());
        const QString what = fee.purCd || !fee.action.isEmpty()
                                 ? QStringLiteral(" for ") + FeeUse::permitFeeName(fee)
                                 : QString();
        return QStringLiteral("Permit fee%1 of %2 is already used by its permit")
                   .arg(what, fee.vehicle.trimmed()) +
               cannot;
    }
    return {};
}

bool clsRegistrationFees::isTransportClass(const QVariant &vhClass) const
{
    if (vhClass.isNull())
        throw db::DbError(QStringLiteral("The vehicle class is not recorded."));
    return !gCnn.query(
                    QStringLiteral("SELECT CLASS_CD FROM VHCLASS_CD WHERE CLASS_CD = ? AND CLASS_TYPE = 1"),
                    {vhClass.toLongLong()})
                .eof();
}

void clsRegistrationFees::undoNewVehicle(const QString &regnNo, const QString &rcptNo,
                                         const QString &auditReason, const QString &user,
                                         const QDate &date) const
{
    gCnn.execute(
        QStringLiteral("INSERT INTO OWNER_ADMIN SELECT OWNER.*, ?, ?, ?, NULL FROM OWNER WHERE REGN_NO = ?"),
        {auditReason, user, date, regnNo});
    db::Recordset owner = gCnn.query(
        QStringLiteral("SELECT VH_CLASS FROM OWNER WHERE REGN_NO = ? AND RCPT_NO = ?"), {regnNo, rcptNo});
    if (!owner.eof()) {
        if (isTransportClass(owner.value(QStringLiteral("VH_CLASS")))) {
            // The vehicle leaves the register; its pending inspection and the
            // queue rows of this receipt wait under its number. Rows of its
            // earlier receipts (one disposed of before it paid again) keep
            // their receipt, which their status is read by.
            gCnn.execute(QStringLiteral("DELETE FROM OWNER WHERE REGN_NO = ?"), {regnNo});
            gCnn.execute(QStringLiteral("UPDATE TEMP_APROVE_FITNESS SET FEE_RCPT_NO = ? WHERE F_REG_NO = ?"),
                         {regnNo, regnNo});
            gCnn.execute(
                QStringLiteral("UPDATE VERIFY_DTLS SET RCPT_NO = ? WHERE REGN_NO = ? AND RCPT_NO = ?"),
                {regnNo, regnNo, rcptNo});
            // The fee this receipt recorded as paid at another office goes
            // with it (the new registration's row, under the receipt), never
            // the vehicle's other payments: its tax paid elsewhere stays
            // booked, and that office's receipt stays used.
            const ReceiptNumber::Match number = ReceiptNumber::matching(rcptNo);
            gCnn.execute(QStringLiteral("DELETE FROM OTH_OFF_PAYMENT WHERE VEH_NO = ? AND %1 AND PUR_CD = 19")
                             .arg(number.condition),
                         {regnNo, number.value});
        } else {
            // The row becomes again the inspection row of a vehicle without a number.
            gCnn.execute(QStringLiteral("UPDATE OWNER SET RCPT_NO = ? WHERE REGN_NO = ?"), {regnNo, regnNo});
            gCnn.execute(
                QStringLiteral("INSERT INTO TEMP_APROVE_RETROFITTING_DTL SELECT * FROM RETROFITTING_DTL "
                               "WHERE REGN_NO = ?"),
                {regnNo});
            gCnn.execute(QStringLiteral("DELETE FROM RETROFITTING_DTL WHERE REGN_NO = ?"), {regnNo});
        }
    }
    gCnn.execute(QStringLiteral("DELETE FROM OTHER_STAT_VEH WHERE NEW_REGN_NO = ?"), {regnNo});
}

void clsRegistrationFees::dropPendingInspection(const QString &rcptNo) const
{
    // A vehicle has one pending test, and its axle, trailer and kit rows are
    // that test's; another office's test of the vehicle under the same number
    // is not this receipt's (read before the fee is marked used).
    for (db::Recordset pending = gCnn.query(
             QStringLiteral("SELECT F_REG_NO FROM TEMP_APROVE_FITNESS WHERE %1 AND FEE_RCPT_NO = ? AND %2")
                 .arg(kFitnessFeeVehicles,
                      cancelReceiptOwnLineSql(QStringLiteral("TEMP_APROVE_FITNESS.F_REG_NO"),
                                              QString::number(FitnessFees::kFitness),
                                              QStringLiteral("TEMP_APROVE_FITNESS.FEE_RCPT_NO"))),
             {rcptNo, rcptNo});
         !pending.eof(); pending.moveNext()) {
        const QString vehicle = pending.text(QStringLiteral("F_REG_NO"));
        for (const char *table : {"TEMP_APROVE_AXLE", "TEMP_APROVE_TRAILER", "TEMP_APROVE_RETROFITTING_DTL"})
            gCnn.execute(QStringLiteral("DELETE FROM %1 WHERE REGN_NO = ?").arg(QLatin1String(table)),
                         {vehicle});
        gCnn.execute(QStringLiteral("DELETE FROM TEMP_APROVE_FITNESS WHERE F_REG_NO = ? AND FEE_RCPT_NO = ?"),
                     {vehicle, rcptNo});
    }
}

void clsRegistrationFees::revertApprovedInspection(const QString &regnNo, const QString &rcptNo) const
{
    db::Recordset approved = gCnn.query(
        QStringLiteral(
            "SELECT A.RCPT_NO, B.VH_CLASS FROM VERIFY_DTLS A, FITNESS_INFO B WHERE A.REGN_NO = ? AND "
            "A.VERIFIED_FLAG = 'Y' AND A.REGN_NO = B.F_REG_NO AND A.PUR_CD = 11 AND B.FEE_RCPT_NO = ? AND "
            "(A.RCPT_NO = B.FEE_RCPT_NO OR A.RCPT_NO = A.REGN_NO) AND ") +
            // the inspection the receipt's own line paid, not another office's
            // test of the vehicle under the same number
            cancelReceiptOwnLineSql(QStringLiteral("A.REGN_NO"), QStringLiteral("A.PUR_CD"),
                                    QStringLiteral("B.FEE_RCPT_NO")),
        {regnNo, rcptNo});
    if (approved.eof() || !isTransportClass(approved.value(QStringLiteral("VH_CLASS"))))
        return;
    // Only the queue row of this inspection (under its receipt, or already under the
    // vehicle) waits again, not every fitness row of the vehicle.
    QVariantList queueRows;
    for (approved.moveFirst(); !approved.eof(); approved.moveNext())
        queueRows << approved.text(QStringLiteral("RCPT_NO"));
    gCnn.execute(
        QStringLiteral(
            "UPDATE VERIFY_DTLS SET VERIFIED_FLAG = NULL, REASON_VERIFY = NULL, VERIFIED_BY = NULL, "
            "VERIFIED_ON = NULL, ENTRY_SEQ = NULL, RCPT_NO = REGN_NO WHERE REGN_NO = ? AND PUR_CD = 11 AND "
            "VERIFIED_FLAG = 'Y' AND RCPT_NO IN (%1)")
            .arg(placeholders(queueRows.size())),
        QVariantList{regnNo} + queueRows);
    const QVariantList vehicle{regnNo};
    for (const char *statement : {
             "INSERT INTO TEMP_APROVE_RETROFITTING_DTL SELECT * FROM RETROFITTING_DTL WHERE REGN_NO = ?",
             "INSERT INTO RETROFITTING_DTL_HIST SELECT RETROFITTING_DTL.* FROM RETROFITTING_DTL WHERE "
             "REGN_NO = ?",
             "DELETE FROM RETROFITTING_DTL WHERE REGN_NO = ?",
             "INSERT INTO TEMP_APROVE_TRAILER SELECT TRAILER.* FROM TRAILER WHERE REGN_NO = ?",
             "DELETE FROM TRAILER WHERE REGN_NO = ?",
             "INSERT INTO TEMP_APROVE_AXLE SELECT AXLE.* FROM AXLE WHERE REGN_NO = ?",
             "INSERT INTO AXLE_HIST SELECT AXLE.* FROM AXLE WHERE REGN_NO = ?",
             "DELETE FROM AXLE WHERE REGN_NO = ?",
         })
        gCnn.execute(QString::fromLatin1(statement), vehicle);
    gCnn.execute(
        QStringLiteral("INSERT INTO TEMP_APROVE_FITNESS SELECT %1 FROM FITNESS_INFO WHERE F_REG_NO = ? AND "
                       "FEE_RCPT_NO = ?")
            .arg(kFitnessToPending),
        {regnNo, rcptNo});
    gCnn.execute(QStringLiteral("DELETE FROM FITNESS_INFO WHERE F_REG_NO = ? AND FEE_RCPT_NO = ?"),
                 {regnNo, rcptNo});
}

QString clsRegistrationFees::cancelDraft(const QString &strRecptNo, const QDate &date,
                                         const QString &strUser) const
{
    db::Recordset drafts = getFeeDraft(strRecptNo);
    for (; !drafts.eof(); drafts.moveNext()) {
        const QList<qint64> codes = draftCodes(drafts.text(QStringLiteral("DRAFT_CD")));
        if (codes.isEmpty())
            continue;
        // An instrument that also paid another receipt stays until that receipt is cancelled too.
        for (qint64 code : codes) {
            QVariantList params{strRecptNo};
            const QString names =
                namesDraft(QStringLiteral("REG_DRAFT"), QStringLiteral("RCPT_NO"), code, params);
            db::Recordset other = gCnn.query(
                QStringLiteral("SELECT RCPT_NO FROM REG_DRAFT WHERE RCPT_NO <> ? AND %1 ORDER BY RCPT_NO")
                    .arg(names),
                params);
            if (!other.eof()) {
                db::Recordset draft =
                    gCnn.query(QStringLiteral("SELECT DRAFT_NUM FROM TAX_DRAFT WHERE DRAFT_CD = ?"), {code});
                const QString number =
                    draft.eof() ? QString::number(code) : draft.text(QStringLiteral("DRAFT_NUM"));
                return QStringLiteral(
                           "Error: Instrument %1 also paid receipt %2; that receipt must be cancelled first.")
                    .arg(number, other.text(QStringLiteral("RCPT_NO")));
            }
        }
        const QString in = placeholders(codes.size());
        gCnn.execute(QStringLiteral(
                         "INSERT INTO TAX_DRAFT_CANCEL (STATE_CD, RTO_CD, DRAFT_CD, FLAG, DRAFT_NUM, DATED, "
                         "AMOUNT, BANK_CODE, BRANCH_NAME, RECEIVED_DT, DEAL_CD, CANCEL_DT, CANCEL_CD) "
                         "SELECT STATE_CD, RTO_CD, DRAFT_CD, FLAG, DRAFT_NUM, DATED, AMOUNT, BANK_CODE, "
                         "BRANCH_NAME, RECEIVED_DT, DEAL_CD, ?, ? FROM TAX_DRAFT WHERE DRAFT_CD IN (%1)")
                         .arg(in),
                     QVariantList{date, strUser} + RegisterSql::values(codes));
        gCnn.execute(QStringLiteral("DELETE FROM TAX_DRAFT WHERE DRAFT_CD IN (%1)").arg(in),
                     RegisterSql::values(codes));
    }
    return {};
}

QString clsRegistrationFees::cancelReceipt(const QString &strRecptNo, const QString &strRegnNo,
                                           const QString &strReason, bool, bool, const QString &strDate,
                                           const QString &strUser, const QStringList &shownWith) const
{
    const auto date = rt::parseDate(strDate);
    if (!date)
        return QStringLiteral("Error: The cancellation date is not a date.");
    const QString &r = strRecptNo;
    try {
        db::Transaction transaction(gCnn);
        if (const QString refused = feeCancellationRefusal(r, strUser, strDate, strReason);
            !refused.isEmpty())
            return refused;
        // How the receipt is named, read before its rows go.
        const QString named = OtherOfficeReceipt::shown(r);
        // The vehicle, and whether the receipt registered it or booked its
        // choice number, come from the receipt's own lines: a caller naming
        // another vehicle is refused, and the flags it passes are not relied on.
        const ReceiptVehicles vehicles = vehiclesOf(r);
        if (vehicles.all.isEmpty())
            return QStringLiteral("Error: Receipt number %1 has no fee lines to cancel.").arg(r);
        if (!vehicles.holds(strRegnNo))
            return QStringLiteral("Error: Receipt number %1 holds no line of vehicle %2.")
                .arg(r.trimmed(), strRegnNo.trimmed());
        // The approved inspection is found while its queue row still carries the receipt.
        for (const QString &vehicle : vehicles.all)
            revertApprovedInspection(vehicle, r);
        for (const QString &vehicle : vehicles.newRegistrations)
            undoNewVehicle(vehicle, r, QStringLiteral("Receipt Cancel"), strUser, *date);
        for (const QString &vehicle : vehicles.choiceNumbers)
            gCnn.execute(QStringLiteral("DELETE FROM FANCY_REGISTER WHERE REGN_NO = ? AND RECP_NO = ?"),
                         {vehicle, r});

        // Only the queue rows whose vehicle and purpose this receipt's lines
        // pay go: another office's payment queued under the same number
        // (waiting, decided or disposed of), even of the same vehicle, keeps
        // its rows (read while this receipt's lines are still there).
        gCnn.execute(QStringLiteral("DELETE FROM VERIFY_DTLS WHERE RCPT_NO = ? AND ") +
                         cancelReceiptOwnRowSql(QStringLiteral("VERIFY_DTLS")),
                     {r});
        // Each cancelled line keeps the reason, the day and who cancelled it.
        const QVariantList copy{strReason, *date, strUser, r};
        qint64 lines = gCnn.execute(
            QStringLiteral("INSERT INTO PMTFEE_CANCEL SELECT PMTFEE.*, ?, ?, ? FROM PMTFEE WHERE "
                           "RECP_NO = ? AND USED IS NULL"),
            copy);
        gCnn.execute(QStringLiteral("DELETE FROM PMTFEE WHERE USED IS NULL AND RECP_NO = ?"), {r});
        lines +=
            gCnn.execute(QStringLiteral("INSERT INTO FITNESS_FEE_CANCEL SELECT FITNESS_FEE.*, ?, ?, ? FROM "
                                        "FITNESS_FEE WHERE RECP_NO = ?"),
                         copy);
        gCnn.execute(QStringLiteral("DELETE FROM FITNESS_FEE WHERE RECP_NO = ?"), {r});
        // Once the receipt's fines are gone from the fees.
        FitnessFees::cancelPenalty(r);
        lines += gCnn.execute(
            QStringLiteral(
                "INSERT INTO ACCOUNT_CANCEL SELECT ACCOUNT.*, ?, ?, ? FROM ACCOUNT WHERE RECP_NO = ?"),
            copy);
        gCnn.execute(QStringLiteral("DELETE FROM ACCOUNT WHERE RECP_NO = ?"), {r});
        gCnn.execute(QStringLiteral("DELETE FROM ACCOUNT_FEE_PERIOD WHERE RECP_NO = ?"), {r});
        const RegisterServices::TaxLinesCancelled taxLines =
            RegisterServices::cancelTaxLines(r, strReason, *date, strUser);
        if (!taxLines.refused.isEmpty())
            return taxLines.refused;
        // Nothing is cancelled that the officer was not shown.
        if (const QString refusal = shownRefusal(named, r, taxLines.receipts, shownWith); !refusal.isEmpty())
            return refusal;
        lines += taxLines.lines;
        if (lines == 0)
            return QStringLiteral("Error: Receipt number %1 has no fee lines to cancel.").arg(r);

        const QString refused = cancelDraft(r, *date, strUser);
        if (!refused.isEmpty())
            return refused;
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

namespace {

// Another office's payment recorded here for the vehicle (its number as
// people mean it) is disposed of as this office's receipt is: a transfer
// not yet decided for good, entered or not, and a payment of any other
// purpose while no entry of it was made (nothing applied yet). The payment
// is marked used, the entry waiting for the officer goes and the purpose is
// recorded rejected, under the number as that office gave it. With
// ownFirst, "" when the number is a receipt of this office (it is then
// judged as this office's); "" too when the number holds no payment of the
// vehicle; the refusal when a payment cannot be disposed of; "success".
QString disposeOfOtherOfficePayments(const QString &receipt, const QString &vehicle,
                                     const QList<qint64> &purposes, const QString &reason,
                                     const QString &user, const QDate &today, bool ownFirst)
{
    if (ownFirst && RegisterSql::anyRow(QStringLiteral("SELECT RECP_NO FROM ACCOUNT WHERE RECP_NO = ? UNION "
                                                       "SELECT RECP_NO FROM FITNESS_FEE WHERE RECP_NO = ?"),
                                        {receipt, receipt}))
        return {};
    const ReceiptNumber::Match number = ReceiptNumber::matching(receipt);
    const QString payment =
        QStringLiteral("%1 AND RTRIM(LTRIM(VEH_NO)) = ? AND NOT (PUR_CD = 58 AND RECP_NO IS NOT NULL)")
            .arg(number.condition);
    if (!RegisterSql::anyRow(QStringLiteral("SELECT VEH_NO FROM OTH_OFF_PAYMENT WHERE ") + payment,
                             {number.value, vehicle.trimmed()}))
        return {};
    for (const qint64 purpose : purposes) {
        const db::Recordset paid = gCnn.query(
            QStringLiteral("SELECT OFF_RCPT_NO, OFF_NAME, FLAG FROM OTH_OFF_PAYMENT WHERE %1 AND PUR_CD = ?")
                .arg(payment),
            {number.value, vehicle.trimmed(), purpose});
        if (!RegisterSql::hasRow(paid) || !ApprovalQueue::isEnteredPurpose(int(purpose)))
            return QStringLiteral(
                       "Error: Receipt number %1 of another office holds no transaction %2 of vehicle "
                       "%3 to dispose of.")
                .arg(receipt.trimmed())
                .arg(purpose)
                .arg(vehicle.trimmed());
        const QString recorded = paid.text(QStringLiteral("OFF_RCPT_NO")).trimmed();
        const QStringList states = ApprovalQueue::otherOfficeStates(vehicle, int(purpose), recorded, false);
        if (states.contains(QStringLiteral("Y")) || states.contains(QStringLiteral("R")))
            return QStringLiteral(
                "Error: Some of The Transaction(s) have been Verified by some other user!!! Please "
                "Re-enter the Receipt No.");
        if (!ApprovalQueue::disposedOfWhenEntered(int(purpose)) &&
            (!paid.field(QStringLiteral("FLAG")).isNull() || !states.isEmpty()))
            return QStringLiteral("Error: Receipt %1 of %2 paid transaction %3 of vehicle %4, which is "
                                  "already entered here: only a payment not yet entered is disposed of.")
                .arg(recorded, paid.text(QStringLiteral("OFF_NAME")).trimmed())
                .arg(purpose)
                .arg(vehicle.trimmed());
        gCnn.execute(
            QStringLiteral("UPDATE OTH_OFF_PAYMENT SET FLAG = 1 WHERE %1 AND PUR_CD = ?").arg(payment),
            {number.value, vehicle.trimmed(), purpose});
        // The entry names the payment as the clerk typed it; this office's
        // own entry of a receipt spelled alike stays.
        const QString folded = ReceiptNumber::folded(recorded);
        QStringList typed;
        for (db::Recordset rs = gCnn.query(
                 QStringLiteral("SELECT RCPT_NO FROM VERIFY_DTLS WHERE REGN_NO = ? AND PUR_CD = ?") +
                     ApprovalQueue::ownRowsLeftOutSql(),
                 {vehicle.trimmed(), purpose, recorded});
             RegisterSql::hasRow(rs); rs.moveNext())
            if (ReceiptNumber::folded(rs.text(QStringLiteral("RCPT_NO"))) == folded)
                typed << rs.text(QStringLiteral("RCPT_NO"));
        for (const QString &entered : std::as_const(typed)) {
            gCnn.execute(QStringLiteral("DELETE FROM TEMP_APROVE WHERE RECP_NO = ? AND PUR_CD = ?"),
                         {entered, purpose});
            gCnn.execute(
                QStringLiteral("DELETE FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = ? AND REGN_NO = ?"),
                {entered, purpose, vehicle.trimmed()});
        }
        gCnn.execute(
            QStringLiteral("INSERT INTO VERIFY_DTLS (STATE_CD, RTO_CD, RCPT_NO, REGN_NO, PUR_CD, "
                           "VERIFIED_FLAG, REASON_VERIFY, VERIFIED_BY, VERIFIED_ON) VALUES (?, ?, ?, "
                           "?, ?, 'R', ?, ?, ?)"),
            {gstrStateCd, gintRtoCd, recorded, vehicle.trimmed(), purpose, reason, user, today});
    }
    return QStringLiteral("success");
}

// The chosen purposes ("39,74") read: an empty text, else the refusal.
QString disposalPurposes(const QString &chosen, QList<qint64> &purposes)
{
    for (const QString &element : chosen.split(QLatin1Char(','))) {
        if (element.trimmed().isEmpty())
            continue;
        bool ok = false;
        const qint64 code = element.trimmed().toLongLong(&ok);
        if (!ok)
            return QStringLiteral("Error: \"%1\" is not a purpose code.").arg(element.trimmed());
        if (!purposes.contains(code))
            purposes << code;
    }
    if (purposes.isEmpty())
        return QStringLiteral("Error: No transaction was chosen.");
    return {};
}

// The disposal's right is the logged-in user's, and the disposal carries his name.
QString disposalRightRefusal(const QString &user)
{
    if (!ApprovalQueue::userHolds(QStringLiteral("mnuDisposeRcpt")))
        return QStringLiteral("Error: You are not authorised to dispose of the transactions of a receipt.");
    if (!WriterGuard::bookedUserRefusal(user, WriterGuard::Recorded::Act).isEmpty())
        return QStringLiteral("Error: A disposal is recorded under the logged-in user only.");
    return {};
}

} // namespace

QString clsRegistrationFees::disposeOfDecidedFitnessLine(const QString &rcptNo, const QString &regnNo,
                                                         bool &settled) const
{
    settled = false;
    const QVariantList keys{rcptNo, regnNo.trimmed(), FitnessFees::kFitness};
    // Final decisions first: approved, then closed; of the receipt's own
    // test, not of another office's test of the vehicle under the number.
    const db::Recordset decided = gCnn.query(
        QStringLiteral(
            "SELECT VERIFIED_FLAG, VERIFIED_BY, VERIFIED_ON FROM VERIFY_DTLS WHERE RCPT_NO = ? AND "
            "RTRIM(LTRIM(REGN_NO)) = ? AND PUR_CD = ? AND VERIFIED_FLAG IN ('Y', 'R') AND %1 ORDER BY "
            "VERIFIED_FLAG DESC")
            .arg(cancelReceiptOwnLineSql(QStringLiteral("VERIFY_DTLS.REGN_NO"),
                                         QStringLiteral("VERIFY_DTLS.PUR_CD"),
                                         QStringLiteral("VERIFY_DTLS.RCPT_NO"))),
        keys);
    if (decided.eof())
        return {};
    // The test under the receipt was decided for good and stays so: an
    // unused fitness line left beside it (an earlier program never marked
    // it) is disposed of alone, marked used, its money staying booked.
    if (gCnn.execute(
            QStringLiteral("UPDATE ACCOUNT SET FLAG = 1 WHERE RECP_NO = ? AND RTRIM(LTRIM(A_REG_NO)) = "
                           "? AND PUR_CD = ? AND (FLAG IS NULL OR FLAG <> 1)"),
            keys) > 0) {
        settled = true;
        return {};
    }
    return QStringLiteral("Error: The fitness test of %1 under receipt %2 was %3; the fitness fee it used is "
                          "not disposed of. Nothing was disposed of.")
        .arg(regnNo.trimmed(), rcptNo.trimmed(),
             ApprovalQueue::describeDecision(decided.text(QStringLiteral("VERIFIED_FLAG")),
                                             decided.text(QStringLiteral("VERIFIED_BY")),
                                             decided.field(QStringLiteral("VERIFIED_ON")).value()));
}

QString clsRegistrationFees::RejectReceiptTransactions(const QString &strRcptNo, const QString &strRegnNo,
                                                       const QString &strPurCd, const QString &strReason,
                                                       const QString &strUserCd, bool) const
{
    QList<qint64> purposes;
    if (const QString refused = disposalPurposes(strPurCd, purposes); !refused.isEmpty())
        return refused;
    const QString &r = strRcptNo;
    const QString &v = strRegnNo;
    QString in = placeholders(purposes.size());
    QVariantList receiptAndPurposes = QVariantList{r} + RegisterSql::values(purposes);
    try {
        db::Transaction transaction(gCnn);
        if (const QString refused = disposalRightRefusal(strUserCd); !refused.isEmpty())
            return refused;
        if (const QString elsewhere =
                disposeOfOtherOfficePayments(r, v, purposes, strReason, strUserCd, Main::serverDate(), true);
            !elsewhere.isEmpty()) {
            if (elsewhere != QLatin1String("success"))
                return elsewhere;
            WriterGuard::requireTexts(
                QStringLiteral("VERIFY_DTLS"),
                {{QStringLiteral("REASON_VERIFY"), strReason, QStringLiteral("reason"), true}});
            transaction.commit();
            return elsewhere;
        }
        if (gCnn.query(QStringLiteral(
                           "SELECT RECP_NO FROM ACCOUNT WHERE RECP_NO = ? UNION SELECT RECP_NO FROM "
                           "FITNESS_FEE WHERE RECP_NO = ? UNION SELECT RCPT_NO FROM VERIFY_DTLS WHERE "
                           "RCPT_NO = ?"),
                       {r, r, r})
                .eof())
            return QStringLiteral("Error: Receipt number %1 not found.").arg(r);
        // Only what the receipt paid for, of its own vehicle, is disposed of:
        // a purpose it never held would get a disposed queue row of nothing.
        const QString held = QStringLiteral(
            "SELECT RECP_NO FROM ACCOUNT WHERE RECP_NO = ? AND PUR_CD = ? AND RTRIM(A_REG_NO) = ? UNION "
            "SELECT RCPT_NO FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = ? AND RTRIM(REGN_NO) = ? UNION "
            "SELECT RECP_NO FROM FITNESS_FEE WHERE RECP_NO = ? AND ? IN (0, 11) AND RTRIM(F_REG_NO) = ? "
            "UNION "
            "SELECT FEE_RCPT_NO FROM FITNESS_INFO WHERE FEE_RCPT_NO = ? AND ? IN (0, 11) AND "
            "RTRIM(F_REG_NO) = ?");
        for (const qint64 purpose : purposes)
            if (!RegisterSql::anyRow(held, {r, purpose, v.trimmed(), r, purpose, v.trimmed(), r, purpose,
                                            v.trimmed(), r, purpose, v.trimmed()}))
                return QStringLiteral("Error: Receipt number %1 holds no transaction %2 of vehicle %3.")
                    .arg(r.trimmed())
                    .arg(purpose)
                    .arg(v.trimmed());
        WriterGuard::requireTexts(QStringLiteral("VERIFY_DTLS"), {{QStringLiteral("REASON_VERIFY"), strReason,
                                                                   QStringLiteral("reason"), true}});
        // Whether the receipt paid a new registration, and for which vehicle,
        // is read from its own fee line, whatever the caller believed: the
        // hypothecation disposed of with an approved new registration is that
        // of the vehicle under its allotted number, and on any other receipt
        // the vehicle's hypothecations are not this receipt's to remove.
        const db::Recordset newRegistration =
            gCnn.query(QStringLiteral("SELECT A_REG_NO FROM ACCOUNT WHERE RECP_NO = ? AND PUR_CD = 19"), {r});
        const bool newRegnRcpt = !newRegistration.eof();
        const QString newVehicle = newRegnRcpt ? newRegistration.text(QStringLiteral("A_REG_NO")) : QString();
        // The new vehicle is undone when its registration is disposed of; its
        // inspection, approved when the fees were taken, then waits again, so
        // that the vehicle can pay anew. That approval is the fee save's, not
        // a decision taken on this receipt since it was listed.
        const bool undoVehicle = newRegnRcpt && purposes.contains(19);
        if (!undoVehicle && purposes.contains(FitnessFees::kFitness)) {
            bool settled = false;
            if (const QString refusal = disposeOfDecidedFitnessLine(r, v, settled); !refusal.isEmpty())
                return refusal;
            if (settled) {
                purposes.removeAll(FitnessFees::kFitness);
                if (purposes.isEmpty()) {
                    transaction.commit();
                    return QStringLiteral("success");
                }
                in = placeholders(purposes.size());
                receiptAndPurposes = QVariantList{r} + RegisterSql::values(purposes);
            }
        }
        const QString approvedHere = QStringLiteral(
            "(PUR_CD = 11 AND VERIFIED_FLAG = 'Y' AND EXISTS (SELECT F.FEE_RCPT_NO FROM FITNESS_INFO F "
            "WHERE F.FEE_RCPT_NO = VERIFY_DTLS.RCPT_NO AND F.F_REG_NO = VERIFY_DTLS.REGN_NO))");
        // A transaction another user has approved or disposed of in the
        // meantime is not disposed of; a disapproved one still waits, and may be.
        // Another office's payment recorded under the same number is not this receipt's.
        const QString ownRows = QStringLiteral("RCPT_NO = ? AND PUR_CD IN (%1) AND NOT %2 AND NOT %3")
                                    .arg(in, ApprovalQueue::otherOfficeRowSql(QStringLiteral("VERIFY_DTLS")),
                                         anotherOfficesTestRowSql(QStringLiteral("VERIFY_DTLS")));
        if (!gCnn.query(QStringLiteral("SELECT RCPT_NO FROM VERIFY_DTLS WHERE %1 AND NOT %2%3")
                            .arg(ownRows, ApprovalQueue::openForDecision(),
                                 undoVehicle ? QStringLiteral(" AND NOT ") + approvedHere : QString()),
                        receiptAndPurposes)
                 .eof())
            return QStringLiteral(
                "Error: Some of The Transaction(s) have been Verified by some other user!!! Please "
                "Re-enter the Receipt No.");
        const QDate today = Main::serverDate();
        gCnn.execute(
            QStringLiteral("UPDATE ACCOUNT SET FLAG = 1 WHERE RECP_NO = ? AND PUR_CD IN (%1)").arg(in),
            receiptAndPurposes);
        gCnn.execute(QStringLiteral("DELETE FROM TEMP_APROVE WHERE RECP_NO = ? AND PUR_CD IN (%1)").arg(in),
                     receiptAndPurposes);
        // An entry its earlier writer applied at once is taken back, for the
        // vehicle its queue row names: the duplicate's row, the agreements
        // added, the terminations written beside the agreements that stay
        // current. A new registration's own agreements go with it below.
        for (const qint64 purpose : purposes) {
            const db::Recordset queued =
                gCnn.query(QStringLiteral("SELECT REGN_NO FROM VERIFY_DTLS WHERE ") +
                               ApprovalQueue::transactionRowsSql(QStringLiteral("VERIFY_DTLS"), false),
                           {r, purpose});
            if (RegisterSql::hasRow(queued) && !(newRegnRcpt && purpose == 50))
                OlderEntries::undo(r, int(purpose), queued.text(QStringLiteral("REGN_NO")), false);
        }
        // The fitness fee (purpose 11) counts as used like the other fee lines; its money stays booked.
        // The test entered against it, waiting or failed, is dropped with the other entries: no
        // pending test stays under a receipt whose test is disposed of.
        if (purposes.contains(11))
            dropPendingInspection(r);
        // The approved inspection is found while its queue row still carries
        // the receipt, and before the fee is marked used (another office's
        // test of the vehicle under the same number stays as it was); it
        // waits again under the vehicle's number.
        if (undoVehicle || purposes.contains(11))
            revertApprovedInspection(undoVehicle ? newVehicle : v, r);
        // The chosen transactions' waiting rows go before the vehicle's rows
        // are moved to its number: none of them is left waiting there. The
        // inspection's own row stays with the undone vehicle, waiting for it.
        gCnn.execute(QStringLiteral("DELETE FROM VERIFY_DTLS WHERE %1%2")
                         .arg(ownRows, undoVehicle ? QStringLiteral(" AND PUR_CD <> 11") : QString()),
                     receiptAndPurposes);
        if (purposes.contains(11))
            gCnn.execute(QStringLiteral("UPDATE FITNESS_FEE SET FLAG = 1 WHERE RECP_NO = ?"), {r});
        if (undoVehicle)
            undoNewVehicle(newVehicle, r, QStringLiteral("Receipt Disposed/Rejected"), strUserCd, today);
        // The new vehicle's agreements entered on this receipt go; one added
        // later on another receipt stays, and so does the vehicle's mark.
        if (newRegnRcpt && purposes.contains(50))
            OlderEntries::undo(r, 50, newVehicle, false);
        for (qint64 purpose : purposes)
            gCnn.execute(
                QStringLiteral("INSERT INTO VERIFY_DTLS (STATE_CD, RTO_CD, RCPT_NO, REGN_NO, PUR_CD, "
                               "VERIFIED_FLAG, REASON_VERIFY, VERIFIED_BY, VERIFIED_ON) VALUES (?, ?, "
                               "?, ?, ?, 'R', ?, ?, ?)"),
                {gstrStateCd, gintRtoCd, r, v, purpose, strReason, strUserCd, today});
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

QString clsRegistrationFees::RejectOtherOfficePayment(const QString &strOffRcptNo, const QString &strRegnNo,
                                                      const QString &strPurCd, const QString &strReason,
                                                      const QString &strUserCd) const
{
    QList<qint64> purposes;
    if (const QString refused = disposalPurposes(strPurCd, purposes); !refused.isEmpty())
        return refused;
    try {
        db::Transaction transaction(gCnn);
        if (const QString refused = disposalRightRefusal(strUserCd); !refused.isEmpty())
            return refused;
        const QString done = disposeOfOtherOfficePayments(strOffRcptNo, strRegnNo, purposes, strReason,
                                                          strUserCd, Main::serverDate(), false);
        if (done.isEmpty())
            return QStringLiteral(
                       "Error: Receipt number %1 of another office holds no payment of vehicle %2.")
                .arg(strOffRcptNo.trimmed(), strRegnNo.trimmed());
        if (done != QLatin1String("success"))
            return done;
        WriterGuard::requireTexts(QStringLiteral("VERIFY_DTLS"), {{QStringLiteral("REASON_VERIFY"), strReason,
                                                                   QStringLiteral("reason"), true}});
        transaction.commit();
        return done;
    } catch (const db::DbError &error) {
        return error.description();
    }
}
