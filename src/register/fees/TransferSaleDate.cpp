#include "register/fees/TransferSaleDate.h"
#include "common/ReceiptNumber.h"

#include "common/CodeRules.h"
#include "common/Paise.h"
#include "common/globals.h"
#include "register/fees/clsRegistrationFees.h"
#include "register/postreg/ServiceTexts.h"
#include "register/queue/ApprovalQueue.h"

#include "platform/db/RegisterSql.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

#include <QStringList>

#include <algorithm>
#include <utility>

namespace TransferSaleDate {

namespace {

QString datesText(const QList<QDate> &dates)
{
    QStringList texts;
    for (const QDate &date : dates)
        texts << rt::formatDate(date);
    return texts.join(QStringLiteral(", "));
}

// Whose transfer payment the line of the rest of a late fee paid: the one
// that waited on the line's vehicle under its number when the line was
// taken (see the header).
struct RestCandidate
{
    QDate on;
    bool own = false;
    QString office;
};

// The vehicle another office's transfer payment (its number and office as
// people mean them) stands recorded for now, the line's own vehicle first;
// empty where it stands for none.
QString restStandsFor(const QString &folded, const QString &office, const QString &lineVehicle)
{
    QString first;
    for (db::Recordset rs = gCnn.query(QStringLiteral("SELECT OFF_NAME, VEH_NO FROM OTH_OFF_PAYMENT WHERE "
                                                      "OFF_RCPT_FOLDED = ? AND PUR_CD = ? ORDER BY VEH_NO"),
                                       {folded, kTransfer});
         RegisterSql::hasRow(rs); rs.moveNext()) {
        if (ReceiptNumber::foldedName(rs.text(QStringLiteral("OFF_NAME"))) != office)
            continue;
        const QString vehicle = rs.text(QStringLiteral("VEH_NO")).trimmed();
        if (vehicle == lineVehicle)
            return vehicle;
        if (first.isEmpty())
            first = vehicle;
    }
    return first;
}

// The last day `office`'s payment of the number (as people mean them) was
// cancelled, on whichever vehicle; none where it never was.
QDate lastCancelled(const QString &folded, const QString &office)
{
    QDate cancelled;
    for (db::Recordset rs =
             gCnn.query(QStringLiteral("SELECT OFF_NAME, CANCEL_DT FROM OTH_OFF_PAYMENT_CANCEL "
                                       "WHERE OFF_RCPT_FOLDED = ? AND PUR_CD = ?"),
                        {folded, kTransfer});
         RegisterSql::hasRow(rs); rs.moveNext()) {
        const QDate on = rs.field(QStringLiteral("CANCEL_DT")).toDate();
        if (ReceiptNumber::foldedName(rs.text(QStringLiteral("OFF_NAME"))) == office && on.isValid() &&
            (!cancelled.isValid() || on > cancelled))
            cancelled = on;
    }
    return cancelled;
}

// Where the rest taken for `office`'s payment of the number goes once that
// payment stands recorded for no vehicle, cancelled as recorded under a
// wrong office's name: to the payment of the number recorded for the line's
// vehicle on or after that cancellation by another office (the same payment
// under the name of the office it was paid at), the first so recorded (one
// since cancelled before another recorded the same day); and on with that
// payment, the chain of recordings, as a line taken for it directly would
// go: to the vehicle it stands recorded for now (moved to its right car),
// else, cancelled in turn, to the next office's recording for the line's
// vehicle. The money is credited once, to the payment that holds it now.
// The office (as people mean it) and the vehicle; none where no payment was
// recorded again, or where two offices' recordings of one day that cannot
// be told apart leave one of them holding it.
std::optional<std::pair<QString, QString>> restRecordedAgain(const QString &folded, const QString &office,
                                                             const QString &lineVehicle)
{
    struct Recording
    {
        QString office;
        QDate on;
        bool held = false;
        QDate cancelledOn; // of a recording since cancelled
    };
    QList<Recording> recordings;
    for (db::Recordset rs =
             gCnn.query(QStringLiteral("SELECT OFF_NAME, OP_DT, 1 AS HELD, NULL AS CANCEL_DT FROM "
                                       "OTH_OFF_PAYMENT WHERE OFF_RCPT_FOLDED = ? AND PUR_CD = ? AND "
                                       "RTRIM(LTRIM(VEH_NO)) = ? UNION ALL SELECT OFF_NAME, "
                                       "OP_DT, 0, CANCEL_DT FROM OTH_OFF_PAYMENT_CANCEL WHERE "
                                       "OFF_RCPT_FOLDED = ? AND PUR_CD = ? AND "
                                       "RTRIM(LTRIM(VEH_NO)) = ?"),
                        {folded, kTransfer, lineVehicle, folded, kTransfer, lineVehicle});
         RegisterSql::hasRow(rs); rs.moveNext())
        if (const QDate on = rs.field(QStringLiteral("OP_DT")).toDate(); on.isValid())
            recordings << Recording{ReceiptNumber::foldedName(rs.text(QStringLiteral("OFF_NAME"))), on,
                                    rs.field(QStringLiteral("HELD")).toInt() == 1,
                                    rs.field(QStringLiteral("CANCEL_DT")).toDate()};
    // A recording of the day since cancelled came before the one held, and
    // of two cancelled, the one cancelled first: the counter holds one
    // recording of a number at a time.
    const auto earlier = [](const Recording &a, const Recording &b) {
        if (a.on != b.on)
            return a.on < b.on;
        if (a.held != b.held)
            return !a.held;
        return !a.held && a.cancelledOn.isValid() && b.cancelledOn.isValid() && a.cancelledOn < b.cancelledOn;
    };
    QStringList passed{office};
    for (QDate cancelled = lastCancelled(folded, office); cancelled.isValid();) {
        // The first recordings since, one an office.
        QList<Recording> first;
        for (const Recording &recording : recordings) {
            if (recording.on < cancelled || passed.contains(recording.office))
                continue;
            if (first.isEmpty() || earlier(recording, first.front()))
                first = {recording};
            else if (!earlier(first.front(), recording) &&
                     std::none_of(first.cbegin(), first.cend(),
                                  [&](const Recording &r) { return r.office == recording.office; }))
                first << recording;
        }
        if (first.isEmpty())
            return std::nullopt;
        // The rest goes to the one of them that holds the payment now, or
        // past them all (cancelled) where none does; two offices' recordings
        // of one day that both hold it cannot be told apart.
        std::optional<std::pair<QString, QString>> holder;
        QDate last;
        for (const Recording &recording : std::as_const(first)) {
            if (const QString stands = restStandsFor(folded, recording.office, lineVehicle);
                !stands.isEmpty()) {
                if (holder)
                    return std::nullopt;
                holder = std::pair{recording.office, stands};
            }
            passed << recording.office;
            last = std::max(last, lastCancelled(folded, recording.office));
        }
        if (holder)
            return holder;
        cancelled = last;
    }
    return std::nullopt;
}

void addRestPaid(PricedTransfer &transfer)
{
    const QString vehicle = transfer.vehicle.trimmed();
    for (const RestLine &line : restLines(transfer.receipt)) {
        if (!line.owner || line.owner->vehicle != vehicle)
            continue;
        const bool paysThis =
            transfer.office.isEmpty()
                ? line.owner->own && line.owner->number.trimmed() == transfer.receipt.trimmed()
                : !line.owner->own &&
                      line.owner->office == ReceiptNumber::foldedName(transfer.recordedOffice);
        if (!paysThis)
            continue;
        transfer.finePaidPaise += line.finePaise;
        if (line.from.isValid() && !transfer.priced.contains(line.from))
            transfer.priced << line.from;
    }
}

std::optional<PricedTransfer> fromRow(const db::Recordset &rs)
{
    if (!RegisterSql::hasRow(rs))
        return std::nullopt;
    PricedTransfer transfer;
    transfer.receipt = rs.text(QStringLiteral("RECEIPT"));
    transfer.vehicle = rs.text(QStringLiteral("VEHICLE"));
    transfer.paidOn = rs.field(QStringLiteral("PAID_ON")).toDate();
    transfer.fee = rs.field(QStringLiteral("FEE")).toDouble();
    transfer.finePaidPaise = paise::of(rs.field(QStringLiteral("FINE")).value());
    transfer.entered = !rs.field(QStringLiteral("FLAG")).isNull();
    if (rs.field(QStringLiteral("ELSEWHERE")).toInt() == 1) {
        transfer.office = rs.text(QStringLiteral("OFFICE")).trimmed();
        transfer.recordedOffice = transfer.office;
        if (transfer.office.isEmpty())
            transfer.office = QStringLiteral("another office");
    }
    if (const QDate from = rs.field(QStringLiteral("LATE_FROM")).toDate(); from.isValid())
        transfer.priced << from;
    addRestPaid(transfer);
    return transfer;
}

// A transfer fee line: this office's, with the date it was priced on, or
// another office's payment recorded here. The lines that pay the rest of a
// late fee are no transfer fee of their own.
const QString kTransferLines = QStringLiteral(
    "SELECT A.RECP_NO AS RECEIPT, A.A_REG_NO AS VEHICLE, A.RECP_DT AS PAID_ON, A.FEES AS FEE, A.FINE AS "
    "FINE, L.LATE_FROM AS LATE_FROM, A.FLAG AS FLAG, 0 AS ELSEWHERE, NULL AS OFFICE FROM ACCOUNT A LEFT JOIN "
    "ACCOUNT_LATE_FEE L ON L.RECP_NO = A.RECP_NO AND L.PUR_CD = A.PUR_CD WHERE A.PUR_CD = ? AND "
    "L.OF_RCPT_NO IS NULL AND %1 "
    "UNION ALL SELECT O.OFF_RCPT_NO, O.VEH_NO, O.OFF_RCPT_DT, O.OFF_RCPT_AMT, O.OFF_RCPT_FINE, NULL, O.FLAG, "
    "1, O.OFF_NAME FROM OTH_OFF_PAYMENT O WHERE O.PUR_CD = ? AND %2 ");

} // namespace

std::optional<RestOwner> restOwner(const QString &recpNo, int purCd)
{
    const db::Recordset line = gCnn.query(
        QStringLiteral(
            "SELECT L.OF_RCPT_NO, L.OF_ELSEWHERE, L.OF_OFF_NAME, A.A_REG_NO, A.RECP_DT FROM "
            "ACCOUNT_LATE_FEE L, ACCOUNT A WHERE L.RECP_NO = ? AND L.PUR_CD = ? AND L.OF_RCPT_NO IS NOT "
            "NULL AND A.RECP_NO = L.RECP_NO AND A.PUR_CD = L.PUR_CD"),
        {recpNo.trimmed(), purCd});
    if (!RegisterSql::hasRow(line))
        return std::nullopt;
    const QString number = line.text(QStringLiteral("OF_RCPT_NO"));
    const QString vehicle = line.text(QStringLiteral("A_REG_NO")).trimmed();
    const QDate taken = line.field(QStringLiteral("RECP_DT")).toDate();
    const QString folded = ReceiptNumber::folded(number);
    // The payment the counter priced the line for, as the writer recorded it.
    if (const QVariant elsewhere = line.field(QStringLiteral("OF_ELSEWHERE")).value(); !elsewhere.isNull()) {
        if (elsewhere.toInt() == 0)
            return RestOwner{true, number, {}, vehicle};
        const QString office = ReceiptNumber::foldedName(line.text(QStringLiteral("OF_OFF_NAME")));
        if (const QString stands = restStandsFor(folded, office, vehicle); !stands.isEmpty())
            return RestOwner{false, number, office, stands};
        // That office's payment cancelled (recorded under a wrong office's
        // name): the payment of the number recorded again for the line's
        // vehicle since then, by the office the payment was truly made at,
        // wherever it stands now.
        if (const auto right = restRecordedAgain(folded, office, vehicle))
            return RestOwner{false, number, right->first, right->second};
        return RestOwner{false, number, office, {}};
    }
    // A line of an earlier release records none: judged as it was.
    // The payments that waited on the vehicle under the number that day:
    // this office's transfer receipt of the number as stored, paid by then;
    // another office's payment of the number as people mean it, recorded
    // here by then and not cancelled before.
    QList<RestCandidate> candidates;
    for (db::Recordset own =
             gCnn.query(QStringLiteral("SELECT RECP_DT FROM ACCOUNT WHERE RECP_NO = ? AND PUR_CD = ? AND "
                                       "RTRIM(LTRIM(A_REG_NO)) = ?"),
                        {number, kTransfer, vehicle});
         RegisterSql::hasRow(own); own.moveNext()) {
        const QDate on = own.field(QStringLiteral("RECP_DT")).toDate();
        if (!on.isValid() || !taken.isValid() || on <= taken)
            candidates << RestCandidate{on, true, {}};
    }
    for (db::Recordset other = gCnn.query(
             QStringLiteral(
                 "SELECT OFF_NAME, OP_DT, NULL AS CANCEL_DT FROM OTH_OFF_PAYMENT WHERE "
                 "OFF_RCPT_FOLDED = ? AND PUR_CD = ? AND RTRIM(LTRIM(VEH_NO)) = ? UNION ALL SELECT "
                 "OFF_NAME, OP_DT, CANCEL_DT FROM OTH_OFF_PAYMENT_CANCEL WHERE OFF_RCPT_FOLDED = ? "
                 "AND PUR_CD = ? AND RTRIM(LTRIM(VEH_NO)) = ?"),
             {folded, kTransfer, vehicle, folded, kTransfer, vehicle});
         RegisterSql::hasRow(other); other.moveNext()) {
        const QDate on = other.field(QStringLiteral("OP_DT")).toDate();
        const QDate cancelled = other.field(QStringLiteral("CANCEL_DT")).toDate();
        if (taken.isValid() && ((on.isValid() && on > taken) || (cancelled.isValid() && cancelled < taken)))
            continue;
        candidates << RestCandidate{on, false,
                                    ReceiptNumber::foldedName(other.text(QStringLiteral("OFF_NAME")))};
    }
    // The latest of them; this office's receipt before another office's of
    // the same day (the counter offers it first); two other offices of the
    // same day cannot be told apart, and the line is credited to neither.
    const auto later = [](const RestCandidate &a, const RestCandidate &b) {
        if (a.on != b.on)
            return !b.on.isValid() || (a.on.isValid() && a.on > b.on);
        return a.own && !b.own;
    };
    std::optional<RestCandidate> best;
    bool twoOffices = false;
    for (const RestCandidate &candidate : candidates) {
        if (!best || later(candidate, *best)) {
            best = candidate;
            twoOffices = false;
        } else if (!later(*best, candidate) && !candidate.own && candidate.office != best->office)
            twoOffices = true;
    }
    if (!best || twoOffices)
        return std::nullopt;
    RestOwner owner{best->own, number, best->office, vehicle};
    if (!owner.own) {
        owner.vehicle = restStandsFor(folded, owner.office, vehicle);
        if (owner.vehicle.isEmpty())
            if (const auto right = restRecordedAgain(folded, owner.office, vehicle))
                owner = RestOwner{false, number, right->first, right->second};
    }
    return owner;
}

QList<RestLine> restLines(const QString &number, const QString &vehicle, const QDate &takenOn)
{
    QList<RestLine> lines;
    const QString folded = ReceiptNumber::folded(number);
    if (folded.isEmpty())
        return lines;
    QString sql = QStringLiteral("SELECT L.RECP_NO, L.PUR_CD, L.LATE_FROM, A.FINE, A.RECP_DT FROM "
                                 "ACCOUNT_LATE_FEE L, ACCOUNT A WHERE %1 = ? AND A.RECP_NO = "
                                 "L.RECP_NO AND A.PUR_CD = L.PUR_CD")
                      .arg(ReceiptNumber::foldedCall(QStringLiteral("L.OF_RCPT_NO")));
    QVariantList values{folded};
    if (!vehicle.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND RTRIM(LTRIM(A.A_REG_NO)) = ?");
        values << vehicle.trimmed();
    }
    if (takenOn.isValid()) {
        sql += QStringLiteral(" AND A.RECP_DT = ?");
        values << takenOn;
    }
    for (db::Recordset rs = gCnn.query(sql + QStringLiteral(" ORDER BY A.RECP_DT, A.RECP_NO"), values);
         RegisterSql::hasRow(rs); rs.moveNext()) {
        RestLine line;
        line.receipt = rs.text(QStringLiteral("RECP_NO"));
        line.purCd = rs.field(QStringLiteral("PUR_CD")).toInt();
        line.takenOn = rs.field(QStringLiteral("RECP_DT")).toDate();
        line.finePaise = paise::of(rs.field(QStringLiteral("FINE")).value());
        line.from = rs.field(QStringLiteral("LATE_FROM")).toDate();
        line.owner = restOwner(line.receipt, line.purCd);
        lines << line;
    }
    return lines;
}

QString PricedTransfer::named() const
{
    return office.isEmpty() ? receipt : receipt + QStringLiteral(" of ") + office;
}

std::optional<PricedTransfer> ofReceipt(const QString &receipt, const QString &regnNo)
{
    // This office's line of the number first: another office's payment of
    // the same number is no receipt of this office.
    const ReceiptNumber::Match number = ReceiptNumber::matching(receipt, QStringLiteral("O"));
    return fromRow(gCnn.query(
        kTransferLines.arg(QStringLiteral("A.RECP_NO = ? AND A.A_REG_NO = ?"),
                           number.condition + QStringLiteral(" AND O.VEH_NO = ?")) +
            QStringLiteral("ORDER BY ELSEWHERE"),
        {kTransfer, receipt.trimmed(), regnNo.trimmed(), kTransfer, number.value, regnNo.trimmed()}));
}

std::optional<PricedTransfer> ofLine(const QString &recpNo, int purCd)
{
    const std::optional<RestOwner> owner = restOwner(recpNo, purCd);
    if (!owner) {
        // Credited to no payment that can be told: the number on the line's
        // vehicle, as a line of an earlier release was judged.
        const db::Recordset line = gCnn.query(
            QStringLiteral("SELECT L.OF_RCPT_NO, A.A_REG_NO FROM ACCOUNT_LATE_FEE L, ACCOUNT A WHERE "
                           "L.RECP_NO = ? AND L.PUR_CD = ? AND L.OF_RCPT_NO IS NOT NULL AND A.RECP_NO = "
                           "L.RECP_NO AND A.PUR_CD = L.PUR_CD"),
            {recpNo.trimmed(), purCd});
        if (!RegisterSql::hasRow(line))
            return std::nullopt;
        return ofReceipt(line.text(QStringLiteral("OF_RCPT_NO")), line.text(QStringLiteral("A_REG_NO")));
    }
    if (owner->vehicle.isEmpty())
        return std::nullopt;
    if (owner->own)
        return fromRow(gCnn.query(
            kTransferLines.arg(QStringLiteral("A.RECP_NO = ? AND A.A_REG_NO = ?"), QStringLiteral("1 = 0")),
            {kTransfer, owner->number.trimmed(), owner->vehicle, kTransfer}));
    // Another office's payment: its number and office as people mean them.
    for (db::Recordset rs = gCnn.query(
             kTransferLines.arg(QStringLiteral("1 = 0"),
                                QStringLiteral("O.OFF_RCPT_FOLDED = ? AND RTRIM(LTRIM(O.VEH_NO)) = ?")),
             {kTransfer, kTransfer, ReceiptNumber::folded(owner->number), owner->vehicle});
         RegisterSql::hasRow(rs); rs.moveNext())
        if (ReceiptNumber::foldedName(rs.text(QStringLiteral("OFFICE"))) == owner->office)
            return fromRow(rs);
    return std::nullopt;
}

namespace {

// The day a transfer's entry or record passed the vehicle on: its sale (or
// succession, or auction) date, else its transfer date.
std::optional<QDate> passedOn(const QString &saleText, const QString &transferText)
{
    if (const std::optional<QDate> sold = rt::parseDate(saleText.trimmed()))
        return sold;
    return rt::parseDate(transferText.trimmed());
}

// A sale of the vehicle entered and still to be decided (waiting, or
// disapproved for its correction): its receipt as the entry names it, its
// purpose, the day it passed the vehicle on, its transfer date, whether
// that day is its sale date (else its transfer date), and whether it was
// disapproved (its correction awaited).
struct EnteredSale
{
    QString receipt;
    int purCd = 0;
    QDate day;
    std::optional<QDate> transferred;
    bool saleDated = true;
    bool disapproved = false;
};
QList<EnteredSale> enteredSales(const QString &regnNo)
{
    QList<EnteredSale> sales;
    for (db::Recordset rs = gCnn.query(
             QStringLiteral(
                 "SELECT V.RCPT_NO, V.PUR_CD, V.VERIFIED_FLAG, T.DESP FROM VERIFY_DTLS V JOIN TEMP_APROVE "
                 "T ON T.RECP_NO = V.RCPT_NO AND T.PUR_CD = V.PUR_CD WHERE V.REGN_NO = ? AND V.PUR_CD IN "
                 "(?, ?) AND (V.VERIFIED_FLAG IS NULL OR V.VERIFIED_FLAG = 'N')"),
             {regnNo.trimmed(), kTransfer, kTransferToFinancier});
         RegisterSql::hasRow(rs); rs.moveNext()) {
        const int purCd = rs.field(QStringLiteral("PUR_CD")).toInt();
        const QStringList values = ServiceTexts::fieldsOfText(purCd, rs.text(QStringLiteral("DESP")));
        const QString transferText = ServiceTexts::valueOf(purCd, values, "P_OWNER", "TRNSF_DT");
        const QString saleText = ServiceTexts::valueOf(purCd, values, "P_OWNER", "SALE_DT");
        if (const std::optional<QDate> day = passedOn(saleText, transferText))
            sales << EnteredSale{rs.text(QStringLiteral("RCPT_NO")).trimmed(),
                                 purCd,
                                 *day,
                                 rt::parseDate(transferText.trimmed()),
                                 rt::parseDate(saleText.trimmed()).has_value(),
                                 rs.text(QStringLiteral("VERIFIED_FLAG")) == QLatin1String("N")};
    }
    return sales;
}

// The earliest of the sales made before the day (of one day, transferred
// before), other than the one entered under the receipt for the purpose;
// none when none is.
std::optional<EnteredSale> earlierSale(const QList<EnteredSale> &sales, const QString &receipt, int purCd,
                                       const QDate &day, const std::optional<QDate> &transferred)
{
    const auto before = [](const EnteredSale &a, const QDate &d, const std::optional<QDate> &t) {
        return a.day < d || (a.day == d && a.transferred && t && *a.transferred < *t);
    };
    std::optional<EnteredSale> earliest;
    for (const EnteredSale &sale : sales) {
        if (sale.receipt == receipt.trimmed() && sale.purCd == purCd)
            continue;
        if (before(sale, day, transferred) &&
            (!earliest || before(sale, earliest->day, earliest->transferred)))
            earliest = sale;
    }
    return earliest;
}

// Sales of one vehicle are approved in the order they were made: the
// approval of one passes the vehicle to its buyer, so an earlier sale still
// waiting, approved after it, would hand the vehicle back to an earlier
// buyer. Sales of one day are ordered by their transfer dates.
QString orderRefusal(const QString &receipt, const QString &regnNo, int purCd, const QDate &day,
                     const std::optional<QDate> &transferred)
{
    const std::optional<EnteredSale> earlier =
        earlierSale(enteredSales(regnNo), receipt, purCd, day, transferred);
    if (!earlier)
        return {};
    const QString transferText =
        earlier->day == day && earlier->transferred && transferred
            ? QStringLiteral(" and was transferred on %1, before this transfer's %2")
                  .arg(rt::formatDate(*earlier->transferred), rt::formatDate(*transferred))
            : QString();
    // The road of the earlier one as it stands: disapproved, its correction first.
    const QString road = earlier->disapproved
                             ? QStringLiteral("disapproved: receipt %1 is corrected at \"Transaction Data "
                                              "Entry(New)\" and approved at \"Approval - "
                                              "Registration/Tax/Fitness\" first")
                             : QStringLiteral("receipt %1 is approved first at \"Approval - "
                                              "Registration/Tax/Fitness\"");
    return QStringLiteral(
               "The transfer of Registration No %1 entered under receipt %2 %6 it on %3%5, before "
               "this transfer's sale of %4: %7 (or, where that sale is not to be recorded, disposed "
               "of at \"Dispose/Reject Receipt\"), then this one.")
        .arg(regnNo.trimmed(), earlier->receipt, rt::formatDate(earlier->day), rt::formatDate(day),
             transferText, earlier->saleDated ? QStringLiteral("sold") : QStringLiteral("transferred"),
             road.arg(earlier->receipt));
}

// The vehicle's transfer fees that wait for their entry or approval, in the
// order the counter offers them (the latest paid first, this office's first
// on the same day), those that `wanted` takes (the first alone where
// firstOnly): it is asked the fee's number, whether it is another office's
// payment, and whether an entry has used it.
template <typename Wanted>
QList<PricedTransfer> waitingOnes(const QString &regnNo, Wanted wanted, bool firstOnly)
{
    QList<PricedTransfer> found;
    // A transfer waits until it is decided: its fee not yet used by an
    // entry, or used by an entry the officer has not yet approved (nor
    // rejected). The entry's correction to an earlier sale date sends the
    // cashier the rest of the late fee of such a transfer too. This office's
    // lines are judged here; another office's payment below, since its
    // entry names it as the clerk typed it.
    const QString ownOpen =
        QStringLiteral("(A.FLAG IS NULL OR (EXISTS (SELECT 1 FROM VERIFY_DTLS V WHERE V.RCPT_NO = A.RECP_NO "
                       "AND V.PUR_CD = A.PUR_CD AND V.REGN_NO = A.A_REG_NO) AND NOT EXISTS (SELECT 1 FROM "
                       "VERIFY_DTLS V WHERE V.RCPT_NO = A.RECP_NO AND V.PUR_CD = A.PUR_CD AND "
                       "V.VERIFIED_FLAG IN ('Y', 'R') AND NOT %1)))")
            .arg(ApprovalQueue::otherOfficeRowSql(QStringLiteral("V")));
    const QString vehicle = regnNo.trimmed();
    for (db::Recordset rs = gCnn.query(kTransferLines.arg(QStringLiteral("A.A_REG_NO = ? AND ") + ownOpen,
                                                          QStringLiteral("O.VEH_NO = ?")) +
                                           QStringLiteral("ORDER BY PAID_ON DESC, ELSEWHERE"),
                                       {kTransfer, vehicle, kTransfer, vehicle});
         RegisterSql::hasRow(rs); rs.moveNext()) {
        const QString receipt = rs.text(QStringLiteral("RECEIPT"));
        const bool elsewhere = rs.field(QStringLiteral("ELSEWHERE")).toInt() == 1;
        if (!wanted(receipt, elsewhere, !rs.field(QStringLiteral("FLAG")).isNull()))
            continue;
        bool waits = !elsewhere || rs.field(QStringLiteral("FLAG")).isNull();
        if (!waits) {
            const QStringList states = ApprovalQueue::otherOfficeStates(vehicle, kTransfer, receipt, false);
            waits = !states.isEmpty() && !states.contains(QStringLiteral("Y")) &&
                    !states.contains(QStringLiteral("R"));
        }
        if (!waits)
            continue;
        if (const std::optional<PricedTransfer> transfer = fromRow(rs)) {
            found << *transfer;
            if (firstOnly)
                break;
        }
    }
    return found;
}

template <typename Wanted> std::optional<PricedTransfer> firstWaiting(const QString &regnNo, Wanted wanted)
{
    const QList<PricedTransfer> first = waitingOnes(regnNo, wanted, true);
    return first.isEmpty() ? std::nullopt : std::optional<PricedTransfer>(first.first());
}

} // namespace

std::optional<ApprovedSale> approvedLast(const QString &regnNo)
{
    std::optional<ApprovedSale> latest;
    for (db::Recordset rs =
             gCnn.query(QStringLiteral("SELECT SALE_DT, TRNSF_DT, RCPT_NO FROM P_OWNER WHERE REGN_NO = ?"),
                        {regnNo.trimmed()});
         RegisterSql::hasRow(rs); rs.moveNext()) {
        const QDate moved = rs.field(QStringLiteral("TRNSF_DT")).toDate();
        // A transfer recorded without its sale (a financier's, one of an
        // earlier release) tells no day the vehicle passed on: its transfer
        // day is only the latest it can have been. A sale is never after its
        // transfer: a sale date an earlier release kept past it is read as
        // the transfer's day.
        QDate sold = rs.field(QStringLiteral("SALE_DT")).toDate();
        if (!sold.isValid())
            continue;
        if (moved.isValid() && sold > moved)
            sold = moved;
        // A day still to come is no sale the register can have approved.
        if (sold > rt::Clock::today())
            continue;
        if (!latest || sold > latest->sold ||
            (sold == latest->sold && moved.isValid() &&
             (!latest->transferred.isValid() || moved > latest->transferred)))
            latest = ApprovedSale{sold, moved, rs.text(QStringLiteral("RCPT_NO")).trimmed()};
    }
    return latest;
}

bool ApprovedSale::after(const QDate &day, const std::optional<QDate> &transferredOn) const
{
    return day < sold ||
           (day == sold && transferredOn && transferred.isValid() && *transferredOn < transferred);
}

QString ApprovedSale::named() const
{
    return receipt.isEmpty()
               ? QStringLiteral("a sale of %1").arg(rt::formatDate(sold))
               : QStringLiteral("the sale of %1 (receipt %2)").arg(rt::formatDate(sold), receipt);
}

namespace {

// "Registration No KA01HS4301 has passed to its present owner HEMA
// SRINIVAS by the sale of ..., approved already": the sale that stands
// before a later one.
QString passedBy(const QString &regnNo, const ApprovedSale &approved)
{
    const db::Recordset present =
        gCnn.query(QStringLiteral("SELECT O_NAME FROM OWNER WHERE REGN_NO = ?"), {regnNo.trimmed()});
    const QString owner =
        RegisterSql::hasRow(present) ? present.text(QStringLiteral("O_NAME")).trimmed() : QString();
    return QStringLiteral("Registration No %1 has passed to its present owner%2 by %3, approved already")
        .arg(regnNo.trimmed(), owner.isEmpty() ? QString() : QStringLiteral(" %1").arg(owner),
             approved.named());
}

// ", transferred on 01-Oct-2026 before its 02-Oct-2026": a sale of the
// approved sale's day told apart by the day of its transfer.
QString sameDayText(const ApprovedSale &approved, const QDate &day, const std::optional<QDate> &transferredOn)
{
    if (day != approved.sold || !transferredOn || !approved.transferred.isValid() ||
        *transferredOn >= approved.transferred)
        return {};
    return QStringLiteral(", transferred on %1 before its %2")
        .arg(rt::formatDate(*transferredOn), rt::formatDate(approved.transferred));
}

} // namespace

QString supersededRefusal(const QString &receipt, const QString &regnNo, const QDate &day,
                          const std::optional<QDate> &transferred, const QString &shownAs)
{
    const std::optional<ApprovedSale> latest = approvedLast(regnNo);
    // The sale approved last is this one: it hands nothing back (whether it
    // still waits is told by other checks).
    if (!latest || latest->receipt == receipt.trimmed() || !latest->after(day, transferred))
        return {};
    return QStringLiteral("%1: this transfer's sale of %2%3 was made before it and cannot be recorded after "
                          "it. The administrator, or a user given Registration > Administration > "
                          "\"Dispose/Reject Receipt\", disposes of receipt %4 there.")
        .arg(passedBy(regnNo, *latest), rt::formatDate(day), sameDayText(*latest, day, transferred),
             shownAs.isEmpty() ? receipt.trimmed() : shownAs);
}

std::optional<QDate> registeredOn(const QString &regnNo)
{
    const db::Recordset owner =
        gCnn.query(QStringLiteral("SELECT REGN_DT FROM OWNER WHERE REGN_NO = ?"), {regnNo.trimmed()});
    const QDate registered = RegisterSql::hasRow(owner) ? owner.field(0).toDate() : QDate();
    return registered.isValid() ? std::optional<QDate>(registered) : std::nullopt;
}

QString newSaleRefusal(const QString &regnNo, const QDate &sold, const QDate &transferredOn)
{
    const std::optional<QDate> registered = registeredOn(regnNo);
    if (sold > transferredOn || (registered && sold < *registered))
        return QStringLiteral("Sale/Auction Date should be between Registration date and Current Date.");
    const std::optional<ApprovedSale> latest = approvedLast(regnNo);
    if (!latest || !latest->after(sold, transferredOn))
        return {};
    // The earliest day the entry takes: the approved sale's, for a transfer
    // made after that one's.
    QDate earliest = latest->sold;
    if (latest->transferred.isValid() && transferredOn < latest->transferred)
        earliest = earliest.addDays(1);
    if (registered && *registered > earliest)
        earliest = *registered;
    const QString taken =
        earliest > transferredOn
            ? QStringLiteral("no Sale/Auction Date of a transfer made on %1 can be entered after it")
                  .arg(rt::formatDate(transferredOn))
            : QStringLiteral("the transfer is entered with a Sale/Auction Date from %1 to %2: type the day "
                             "the vehicle was sold")
                  .arg(rt::formatDate(earliest), rt::formatDate(transferredOn));
    return QStringLiteral("%1: a sale of %2%3 was made before it and cannot be recorded after it, so no "
                          "transfer fee is taken for it. %4.")
        .arg(passedBy(regnNo, *latest), rt::formatDate(sold), sameDayText(*latest, sold, transferredOn),
             taken[0].toUpper() + taken.mid(1));
}

std::optional<PricedTransfer> waiting(const QString &regnNo)
{
    std::optional<PricedTransfer> first =
        firstWaiting(regnNo, [](const QString &, bool, bool) { return true; });
    // Another office's payment recorded for the vehicle under the number of
    // this office's transfer of it that waits too: the entry of that number
    // is this office's (ofEntry), and so is the rest the counter takes.
    if (first && !first->office.isEmpty())
        if (std::optional<PricedTransfer> own =
                firstWaiting(regnNo, [folded = ReceiptNumber::folded(first->receipt)](const QString &number,
                                                                                      bool elsewhere, bool) {
                    return !elsewhere && ReceiptNumber::folded(number) == folded;
                }))
            return own;
    return first;
}

QList<PricedTransfer> allWaiting(const QString &regnNo)
{
    QList<PricedTransfer> offered = waitingOnes(
        regnNo, [](const QString &, bool, bool) { return true; }, false);
    // The one waiting() offers first.
    if (const std::optional<PricedTransfer> first = waiting(regnNo))
        for (qsizetype i = 0; i < offered.size(); ++i)
            if (offered[i].named() == first->named()) {
                offered.move(i, 0);
                break;
            }
    return offered;
}

std::optional<PricedTransfer> waitingNamed(const QString &regnNo, const QString &named)
{
    for (const PricedTransfer &t : allWaiting(regnNo))
        if (t.named() == named)
            return t;
    return std::nullopt;
}

std::optional<PricedTransfer> ofEntry(const QString &receipt, const QString &regnNo, Step step)
{
    // The number as the entry names it: this office's receipt as stored,
    // another office's payment as people mean its number.
    const QString typed = receipt.trimmed();
    const QString folded = ReceiptNumber::folded(typed);
    const auto named = [&](const QString &number, bool elsewhere) {
        return elsewhere ? !folded.isEmpty() && ReceiptNumber::folded(number) == folded
                         : number.trimmed() == typed;
    };
    // The approval decides the entry waiting in the queue: the transfer
    // whose fee that entry used, this office's first.
    if (step == Step::Approval)
        for (const bool elsewhere : {false, true})
            if (std::optional<PricedTransfer> entered =
                    firstWaiting(regnNo, [&](const QString &number, bool other, bool used) {
                        return used && other == elsewhere && named(number, other);
                    }))
                return entered;
    // This office's own transfer of the vehicle under the number while it
    // waits; another office's payment of the number once it does not.
    for (const bool elsewhere : {false, true})
        if (std::optional<PricedTransfer> open =
                firstWaiting(regnNo, [&](const QString &number, bool other, bool) {
                    return other == elsewhere && named(number, other);
                }))
            return open;
    return ofReceipt(receipt, regnNo);
}

QString takingRefusal(const PricedTransfer &transfer, const QDate &sold, qint64 finePaise,
                      qint64 takenBeforePaise)
{
    if (finePaise <= 0)
        return {};
    const qint64 owedNow = std::max<qint64>(0, owedPaise(transfer, sold) - takenBeforePaise);
    if (finePaise <= owedNow)
        return {};
    const QString paid =
        QStringLiteral("late fee paid Rs. %1").arg(paise::text(transfer.finePaidPaise + takenBeforePaise));
    if (owedNow <= 0)
        return QStringLiteral("Nothing more is owed of the late fee of the transfer of receipt %1 for the "
                              "Sale/Auction Date %2 (%3): the clerk enters the transfer under receipt %1 "
                              "with that date. Nothing was saved.")
            .arg(transfer.named(), rt::formatDate(sold), paid);
    return QStringLiteral("Only Rs. %1 is still owed of the late fee of the transfer of receipt %2 for the "
                          "Sale/Auction Date %3 (%4), not Rs. %5: look the vehicle up again at \"Fee - "
                          "Registered Vehicles\" and take what it shows. Nothing was saved.")
        .arg(paise::text(owedNow), transfer.named(), rt::formatDate(sold), paid, paise::text(finePaise));
}

namespace {

// How a waiting transfer stands and the screens' road that ends its wait:
// entered and disapproved (corrected and approved), entered (approved), or
// not yet entered (entered and approved).
struct WaitingRoad
{
    QString state;
    QString road;
};
WaitingRoad waitingRoad(const PricedTransfer &transfer)
{
    // A disapproved transfer still waits: its entry corrected and approved,
    // or its receipt disposed of, lifts it.
    const QStringList states = ApprovalQueue::otherOfficeStates(transfer.vehicle, kTransfer, transfer.receipt,
                                                                transfer.office.isEmpty());
    const bool disapproved =
        transfer.entered && states.contains(QStringLiteral("N")) && !states.contains(QString());
    if (disapproved)
        return {QStringLiteral("entered and disapproved"),
                QStringLiteral("is corrected at \"Transaction Data Entry(New)\" and approved at \"Approval - "
                               "Registration/Tax/Fitness\"")};
    if (transfer.entered)
        return {QStringLiteral("entered, not yet approved"),
                QStringLiteral("is approved at \"Approval - Registration/Tax/Fitness\"")};
    return {QStringLiteral("not yet entered"),
            QStringLiteral("is entered at \"Transaction Data Entry(New)\" and approved at \"Approval - "
                           "Registration/Tax/Fitness\"")};
}

} // namespace

QString waitingText(const PricedTransfer &transfer, const QString &line)
{
    const WaitingRoad waits = waitingRoad(transfer);
    const QString paid = transfer.office.isEmpty() ? QStringLiteral("Receipt %1 of %2")
                                                   : QStringLiteral("Receipt %1, paid on %2,");
    return (paid + QStringLiteral(
                       " holds the transfer fee of vehicle %3, %4: no second transfer fee "
                       "is taken while it waits. %5 A new transfer fee is taken once the transfer of "
                       "receipt %1 %6, or once receipt %1 is disposed of at Registration > Administration > "
                       "\"Dispose/Reject Receipt\"."))
        .arg(transfer.named(), rt::formatDate(transfer.paidOn), transfer.vehicle.trimmed(), waits.state, line,
             waits.road);
}

QString secondFeeRefusal(const PricedTransfer &transfer)
{
    return waitingText(transfer, QStringLiteral("Look the vehicle up again at \"Fee - Registered Vehicles\": "
                                                "its Transfer of Ownership line then takes only the rest of "
                                                "that transfer's late fee.")) +
           QStringLiteral(" Nothing was saved.");
}

QString completes(const QString &receipt, int purCd)
{
    const db::Recordset rs =
        gCnn.query(QStringLiteral("SELECT OF_RCPT_NO FROM ACCOUNT_LATE_FEE WHERE RECP_NO = ? AND PUR_CD = ?"),
                   {receipt.trimmed(), purCd});
    return RegisterSql::hasRow(rs) ? rs.text(QStringLiteral("OF_RCPT_NO")) : QString();
}

qint64 lateFeePaise(const QString &regnNo, double fee, const QDate &sold, const QDate &paidOn)
{
    const qint64 days = sold.daysTo(paidOn);
    if (days <= 0)
        return 0;
    const db::Recordset owner = gCnn.query(
        QStringLiteral("SELECT VH_CLASS, OWNER_CD FROM OWNER WHERE REGN_NO = ?"), {regnNo.trimmed()});
    if (!RegisterSql::hasRow(owner))
        return 0;
    if (CodeRules::kFineExemptOwner.names(owner.field(QStringLiteral("OWNER_CD")).toLongLong()))
        return 0;
    // In paise, as the counter shows and stores it: a rate's share
    // reckoned in binary fractions (7% of 2200) is the 154 the counter took,
    // not a hair above it.
    return paise::of(clsRegistrationFees().getPenaltyAmt(
        kTransfer, owner.field(QStringLiteral("VH_CLASS")).toInt(), days, rt::cLng(fee)));
}

qint64 owedPaise(const PricedTransfer &transfer, const QDate &sold)
{
    return std::max<qint64>(0, lateFeePaise(transfer.vehicle, transfer.fee, sold, transfer.paidOn) -
                                   transfer.finePaidPaise);
}

double owed(const PricedTransfer &transfer, const QDate &sold)
{
    return paise::rupees(owedPaise(transfer, sold));
}

namespace {

// Why the entry or approval may not record the sale date `sold`, which owes
// the late fee `due` (no more than was paid), for a transfer whose fee this
// office took: the sale recorded is one the counter priced the late fee on,
// that late fee the one paid, so that no late fee stands for a sale that
// owed less. A fee that kept no date is judged by the late fee it paid.
// Another office's payment, priced there, is judged by what it paid.
QString pricedRefusal(const PricedTransfer &transfer, const QDate &sold, qint64 due, Step step)
{
    if (!transfer.office.isEmpty())
        return {};
    if (due == transfer.finePaidPaise && (transfer.priced.isEmpty() || transfer.priced.contains(sold)))
        return {};
    // The dates whose late fee is the one paid: the sale the fee was priced for.
    QList<QDate> paidFor;
    for (const QDate &date : transfer.priced)
        if (lateFeePaise(transfer.vehicle, transfer.fee, date, transfer.paidOn) == transfer.finePaidPaise)
            paidFor << date;
    const QString took =
        transfer.priced.isEmpty()
            ? QStringLiteral("Receipt %1 took a late fee of Rs. %2 on no sale date kept")
                  .arg(transfer.named(), paise::text(transfer.finePaidPaise))
            : QStringLiteral("Receipt %1 priced the transfer's late fee of Rs. %2 on the sale date %3")
                  .arg(transfer.named(), paise::text(transfer.finePaidPaise),
                       datesText(paidFor.isEmpty() ? transfer.priced : paidFor));
    // The fee taken again on the day the vehicle was sold: the receipt
    // cancelled on its own day while nothing was done with it, else disposed of.
    const QString again = QStringLiteral(" and the transfer fee taken again at \"Fee - Registered Vehicles\" "
                                         "with the Sale/Auction Date %1")
                              .arg(rt::formatDate(sold));
    const QString road =
        !transfer.entered && transfer.paidOn == rt::Clock::today()
            ? QStringLiteral("receipt %1 is cancelled today at \"Cancellations\" > \"Fee-Receipt\"")
                  .arg(transfer.named())
            : QStringLiteral("the administrator, or a user given Registration > Administration > "
                             "\"Dispose/Reject Receipt\", disposes of receipt %1 there")
                  .arg(transfer.named());
    QString keep;
    if (!paidFor.isEmpty())
        keep =
            step == Step::Approval
                ? QStringLiteral("The officer disapproves the entry and the clerk corrects its sale date to "
                                 "%1 at \"Transaction Data Entry(New)\"; or, where")
                      .arg(datesText(paidFor))
                : QStringLiteral("Enter the sale date %1; or, where").arg(datesText(paidFor));
    return QStringLiteral(
               "%1, and the sale date %2 owes a late fee of Rs. %3: a transfer is recorded with the "
               "sale its late fee was priced on. %4 the vehicle was sold on %2, %5%6.")
        .arg(took, rt::formatDate(sold), paise::text(due), keep.isEmpty() ? QStringLiteral("Where") : keep,
             road, again);
}

} // namespace

QString refusal(const QString &receipt, const QString &regnNo, int purCd, const QString &saleText,
                const QString &transferText, Step step)
{
    if (purCd != kTransfer && purCd != kTransferToFinancier)
        return {};
    // The road that lifts a refusal of the date: typed again at the entry,
    // or at the approval the entry disapproved and corrected by the clerk.
    const QString typeAgain =
        step == Step::Approval
            ? QStringLiteral(
                  "The officer disapproves the entry, the clerk corrects its date at \"Transaction "
                  "Data Entry(New)\" and the officer approves it at \"Approval - "
                  "Registration/Tax/Fitness\".")
            : QStringLiteral("Enter the day the vehicle was sold.");
    const std::optional<QDate> sold = rt::parseDate(saleText.trimmed());
    // A transfer of ownership is sold, succeeded to or auctioned on a day:
    // its late fee is priced on it and the register keeps it.
    if (!sold && purCd == kTransfer)
        return QStringLiteral(
                   "The Sale/Auction Date of the transfer is empty or is no date: the transfer's late "
                   "fee is priced on it and the register keeps it. %1")
            .arg(typeAgain);
    const std::optional<PricedTransfer> transfer = ofEntry(receipt, regnNo, step);
    if (const std::optional<QDate> day = passedOn(saleText, transferText)) {
        const std::optional<QDate> transferred = rt::parseDate(transferText.trimmed());
        if (const QString late = supersededRefusal(receipt, regnNo, *day, transferred,
                                                   transfer ? transfer->named() : QString());
            !late.isEmpty())
            return late;
        if (step == Step::Approval)
            if (const QString order = orderRefusal(receipt, regnNo, purCd, *day, transferred);
                !order.isEmpty())
                return order;
    }
    if (!sold)
        return {};
    // The transfer is made on the day its fee is paid: the sale comes first.
    std::optional<QDate> transferred = rt::parseDate(transferText.trimmed());
    if (transfer && transfer->paidOn.isValid() && (!transferred || transfer->paidOn < *transferred))
        transferred = transfer->paidOn;
    if (transferred && *sold > *transferred)
        return QStringLiteral("The date the vehicle was sold, %1, is after the date of its transfer, %2: a "
                              "vehicle is transferred on or after the day it is sold. %3")
            .arg(rt::formatDate(*sold), rt::formatDate(*transferred), typeAgain);
    // Nor is a vehicle sold before it was registered.
    if (const std::optional<QDate> registered = registeredOn(regnNo); registered && *sold < *registered)
        return QStringLiteral(
                   "The date the vehicle was sold, %1, is before its registration, %2: a vehicle is "
                   "sold on or after the day it is registered. %3")
            .arg(rt::formatDate(*sold), rt::formatDate(*registered), typeAgain);
    // A sale date is taken once the late fee due for it is paid in full, by
    // the fee's own line and the lines that paid its rest, whatever fine the
    // counter's lines were typed down to: the date they were priced on
    // counts as any other.
    if (purCd != kTransfer || !transfer)
        return {};
    const qint64 due = lateFeePaise(transfer->vehicle, transfer->fee, *sold, transfer->paidOn);
    if (due <= transfer->finePaidPaise)
        return pricedRefusal(*transfer, *sold, due, step);
    QList<QDate> paidFor;
    for (const QDate &date : transfer->priced)
        if (date != *sold && owedPaise(*transfer, date) == 0)
            paidFor << date;
    const QString priced =
        transfer->priced.isEmpty()
            ? QStringLiteral("Receipt %1 holds no sale date its late fee was priced on")
                  .arg(transfer->named())
            : QStringLiteral("Receipt %1 priced the transfer's late fee on the sale date %2")
                  .arg(transfer->named(), datesText(transfer->priced));
    // Where the date is given: at the transfer's first entry, at the
    // correction of its entry (the transfer already entered), or at its
    // approval; each names the road it offers there.
    QString then;
    QString other;
    const QString paidDates = datesText(paidFor);
    if (step == Step::Approval) {
        then = QStringLiteral("and the officer then approves the transfer with that date");
        other = paidFor.isEmpty()
                    ? QStringLiteral("; or the officer disapproves the entry and the clerk corrects its sale "
                                     "date at \"Transaction Data Entry(New)\"")
                    : QStringLiteral("; or the officer disapproves the entry and the clerk corrects it at "
                                     "\"Transaction Data Entry(New)\" to the sale date %1, whose late fee is "
                                     "paid")
                          .arg(paidDates);
    } else {
        const bool correction = transfer->entered;
        then = correction ? QStringLiteral("before the transfer's entry is corrected to that date")
                          : QStringLiteral("before the transfer is entered with that date");
        if (!paidFor.isEmpty())
            other = QStringLiteral(", or %1 with the sale date %2, whose late fee is paid")
                        .arg(correction ? QStringLiteral("the entry is corrected")
                                        : QStringLiteral("the transfer is entered"),
                             paidDates);
    }
    // Where other transfers of the vehicle wait too, the cashier chooses this one there.
    const QString line = allWaiting(transfer->vehicle).size() > 1
                             ? QStringLiteral("Transfer of Ownership for receipt %1").arg(transfer->named())
                             : QStringLiteral("Transfer of Ownership");
    return QStringLiteral("%1 (late fee paid Rs. %2). The sale date %3 owes a late fee of Rs. %4: the "
                          "cashier takes the Rs. %5 still owed at \"Fee - Registered Vehicles\" (%8, with "
                          "the Sale/Auction Date %3) %6%7.")
        .arg(priced, paise::text(transfer->finePaidPaise), rt::formatDate(*sold), paise::text(due),
             paise::text(due - transfer->finePaidPaise), then, other, line);
}

void recordPriced(const QString &receipt, int purCd, const QDate &from, const PricedTransfer *restOf)
{
    const bool elsewhere = restOf && !restOf->office.isEmpty();
    gCnn.execute(
        QStringLiteral("INSERT INTO ACCOUNT_LATE_FEE (STATE_CD, RTO_CD, RECP_NO, PUR_CD, LATE_FROM, "
                       "OF_RCPT_NO, OF_ELSEWHERE, OF_OFF_NAME) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        {gstrStateCd, gintRtoCd, receipt, purCd, from, restOf ? QVariant(restOf->receipt) : QVariant(),
         restOf ? QVariant(elsewhere ? 1 : 0) : QVariant(),
         elsewhere && !restOf->recordedOffice.isEmpty() ? QVariant(restOf->recordedOffice) : QVariant()});
}

} // namespace TransferSaleDate
