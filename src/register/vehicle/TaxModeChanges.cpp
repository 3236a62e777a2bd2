#include "register/vehicle/TaxModeChanges.h"

#include "common/EntryOrder.h"
#include "common/globals.h"
#include "register/vehicle/TaxHeads.h"
#include "register/vehicle/TaxPaidUpTo.h"
#include "register/vehicle/TransactionAllowed.h"

#include "platform/db/Connection.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Dates.h"

#include <QVariantMap>
#include <functional>
#include <optional>
#include <vector>

namespace TaxModeChanges {

namespace {

QString trimmedUpper(const QVariant &value)
{
    return value.toString().trimmed().toUpper();
}

// An additional tax mode as the correction's list names it.
QString additionalModeName(const QString &mode)
{
    if (mode == QLatin1String("N"))
        return QStringLiteral("Not Applicable");
    if (mode == QLatin1String("E"))
        return TaxHeads::modeName(mode);
    return QStringLiteral("Applicable");
}

// One correction of the modes, as TAX_OPT_CHANGE keeps it.
struct Change
{
    EntryOrder::Entered entered;
    Modes before, after;
};

// The receipt's place in the order of entry: the number its clearances were
// given (the highest, wherever they stand now), and its day.
EntryOrder::Entered receiptEntered(const QString &rcptNo, const QDate &day)
{
    const db::Recordset rs = gCnn.query(
        QStringLiteral(
            "SELECT MAX(ENTRY_SEQ) FROM (SELECT ENTRY_SEQ FROM TAX_CLEAR WHERE TCR_NO = ? UNION ALL "
            "SELECT ENTRY_SEQ FROM ATAX_CLEAR WHERE TCR_NO = ? UNION ALL SELECT ENTRY_SEQ FROM "
            "TAX_CLEAR_HIST WHERE TCR_NO = ?)"),
        {rcptNo, rcptNo, rcptNo});
    return {rs.eof() ? 0 : rs.field(0).toLongLong(), day};
}

// The approval of the vehicle, gated on its tax being clear, entered after
// the payment `paid` that read days of it paid (the line's days starting by
// the day of the approval): the officer approved it only because they were
// paid. The text naming it ("NOC (receipt A2) was approved by OFFICER on
// 15-Jun-2024"); empty when none did.
QString approvalReliedOn(const QString &vehicle, const QDate &from, const QDate &paidOn,
                         const std::function<EntryOrder::Entered()> &paidAt)
{
    for (db::Recordset rs = gCnn.query(
             QStringLiteral(
                 "SELECT V.RCPT_NO, V.PUR_CD, V.VERIFIED_BY, V.VERIFIED_ON, V.ENTRY_SEQ, T.A_DESC FROM "
                 "VERIFY_DTLS V LEFT JOIN TRANSACTION_MAST T ON T.PUR_CD = V.PUR_CD WHERE V.REGN_NO = "
                 "? AND V.VERIFIED_FLAG = 'Y' AND V.VERIFIED_ON >= ? AND V.VERIFIED_ON >= ? ORDER BY "
                 "V.VERIFIED_ON, V.ENTRY_SEQ"),
             {vehicle, from, paidOn});
         !rs.eof(); rs.moveNext()) {
        const int purCd = int(rs.field(QStringLiteral("PUR_CD")).toLongLong());
        if (!Main::taxWaits(purCd).approval)
            continue;
        const EntryOrder::Entered approved{rs.field(QStringLiteral("ENTRY_SEQ")).toLongLong(),
                                           rs.field(QStringLiteral("VERIFIED_ON")).toDate()};
        if (!EntryOrder::before(paidAt(), approved, true))
            continue;
        QString what = rs.text(QStringLiteral("A_DESC")).trimmed();
        if (what.isEmpty())
            what = QStringLiteral("purpose %1").arg(purCd);
        return QStringLiteral("%1 (receipt %2) was approved by %3 on %4")
            .arg(what, rs.text(QStringLiteral("RCPT_NO")).trimmed(),
                 rs.text(QStringLiteral("VERIFIED_BY")).trimmed(), rt::formatDate(approved.day));
    }
    return {};
}

} // namespace

Modes modesOf(const QString &regnNo)
{
    const db::Recordset rs = gCnn.query(
        QStringLiteral("SELECT TAX_OPT, ATAX_OPT FROM OWNER WHERE REGN_NO = ?"), {regnNo.trimmed()});
    if (!RegisterSql::hasRow(rs))
        return {};
    return {trimmedUpper(rs.value(QStringLiteral("TAX_OPT"))),
            trimmedUpper(rs.value(QStringLiteral("ATAX_OPT")))};
}

void record(const QString &regnNo, const Modes &before, const QVariant &day)
{
    const Modes after = modesOf(regnNo);
    if (after.taxOpt == before.taxOpt && after.ataxOpt == before.ataxOpt)
        return;
    gCnn.execute(
        QStringLiteral("INSERT INTO TAX_OPT_CHANGE (STATE_CD, RTO_CD, REGN_NO, OLD_TAX_OPT, "
                       "OLD_ATAX_OPT, TAX_OPT, ATAX_OPT, DEAL_CD, OP_DT, ENTRY_SEQ) VALUES (?, ?, ?, "
                       "?, ?, ?, ?, ?, ?, ?)"),
        {gstrStateCd, gintRtoCd, regnNo.trimmed(), before.taxOpt, before.ataxOpt, after.taxOpt, after.ataxOpt,
         gstrUserId, day, EntryOrder::next()});
}

QString reliedOnRefusal(const QString &rcptNo, bool moved)
{
    const QString receipt = rcptNo.trimmed();
    // The receipt's lines that pay a period, of every head, with their vehicle.
    QStringList lines;
    for (const char *table : {"RD_TAX", "ARD_TAX"})
        lines << QStringLiteral("SELECT t.R_REG_NO, t.PUR_CD, t.TAX_FROM, t.TAX_UPTO, t.RECP_DT FROM %1 t "
                                "WHERE t.RECP_NO = ? AND %2")
                     .arg(QLatin1String(table), TaxPaidUpTo::paysAPeriod(QStringLiteral("t")));
    for (db::Recordset line =
             gCnn.query(lines.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 1, 2, 3"),
                        {receipt, receipt});
         !line.eof(); line.moveNext()) {
        const QString vehicle = line.text(QStringLiteral("R_REG_NO")).trimmed();
        const int head = int(line.field(QStringLiteral("PUR_CD")).toLongLong());
        const QDate from = line.field(QStringLiteral("TAX_FROM")).toDate();
        const QDate upto = line.field(QStringLiteral("TAX_UPTO")).toDate();
        if (!from.isValid() || !upto.isValid())
            continue;
        // The receipt's place in the order of entry, read only where something
        // of the vehicle may have come after it.
        std::optional<EntryOrder::Entered> paid;
        const QDate paidOn = line.field(QStringLiteral("RECP_DT")).toDate();
        const auto paidAt = [&] {
            if (!paid)
                paid = receiptEntered(receipt, paidOn);
            return *paid;
        };
        // An approval the officer gives only while the road tax is clear,
        // entered after the payment, read its days paid.
        if (head == TaxHeads::kRoadTax)
            if (const QString approval = approvalReliedOn(vehicle, from, paidOn, paidAt); !approval.isEmpty())
                return QStringLiteral(
                           "Receipt No %1 paid the road tax of vehicle %2 from %3 to %4, and after it %5, "
                           "an approval given only while the vehicle's tax is clear, relying on that "
                           "payment: "
                           "%6, those days would be owed though the approval read them paid. A decided "
                           "approval is not undone, so the receipt is not %7 while it stands; the office "
                           "must "
                           "correct it by other means.")
                    .arg(receipt, vehicle, rt::formatDate(from), rt::formatDate(upto), approval,
                         moved ? QStringLiteral("moved to another vehicle") : QStringLiteral("cancelled"),
                         moved ? QStringLiteral("moved") : QStringLiteral("cancelled"));
        // The corrections of the vehicle's modes entered after the payment
        // (one of an earlier release on the payment's day taken to come after it).
        std::vector<Change> after;
        for (db::Recordset rs = gCnn.query(
                 QStringLiteral(
                     "SELECT OLD_TAX_OPT, OLD_ATAX_OPT, TAX_OPT, ATAX_OPT, OP_DT, ENTRY_SEQ FROM "
                     "TAX_OPT_CHANGE WHERE REGN_NO = ? ORDER BY CASE WHEN ENTRY_SEQ IS NULL THEN 0 "
                     "ELSE 1 END, ENTRY_SEQ, OP_DT, rowid"),
                 {vehicle});
             !rs.eof(); rs.moveNext()) {
            const Change change{{rs.field(QStringLiteral("ENTRY_SEQ")).toLongLong(),
                                 rs.field(QStringLiteral("OP_DT")).toDate()},
                                {trimmedUpper(rs.value(QStringLiteral("OLD_TAX_OPT"))),
                                 trimmedUpper(rs.value(QStringLiteral("OLD_ATAX_OPT")))},
                                {trimmedUpper(rs.value(QStringLiteral("TAX_OPT"))),
                                 trimmedUpper(rs.value(QStringLiteral("ATAX_OPT")))}};
            if (EntryOrder::before(paidAt(), change.entered, true))
                after.push_back(change);
        }
        if (after.empty())
            continue;
        // The head was charged by the modes the first of them found; the
        // counter charges it no more for those days.
        const TaxHeads::Particulars now = TaxHeads::particularsOf(vehicle);
        if (!now.found || TaxHeads::charged(vehicle, head, from, upto))
            continue;
        QVariantMap then = now.row;
        then.insert(QStringLiteral("TAX_OPT"), after.front().before.taxOpt);
        then.insert(QStringLiteral("ATAX_OPT"), after.front().before.ataxOpt);
        if (!TaxHeads::chargedFor(TaxHeads::particularsOf(then), head, from, upto))
            continue;
        // The correction named: the last of them, with what it changed.
        const Change &last = after.back();
        QStringList changed;
        if (last.before.taxOpt != last.after.taxOpt)
            changed << QStringLiteral("its Tax Mode from \"%1\" to \"%2\"")
                           .arg(TaxHeads::modeName(last.before.taxOpt),
                                TaxHeads::modeName(last.after.taxOpt));
        if (last.before.ataxOpt != last.after.ataxOpt)
            changed << QStringLiteral("its Additional Tax Mode from \"%1\" to \"%2\"")
                           .arg(additionalModeName(last.before.ataxOpt),
                                additionalModeName(last.after.ataxOpt));
        return QStringLiteral(
                   "Receipt No %1 paid the %2 of vehicle %3 from %4 to %5, and after it the vehicle was "
                   "corrected at Registration > Administration > \"Change Registration Data\" on %6 (%7), "
                   "relying on that payment: %8, those days would be owed and asked by no counter. Correct "
                   "the mode back there first; then the receipt may be %9.")
            .arg(receipt, TaxPaidUpTo::periodHead(head), vehicle, rt::formatDate(from), rt::formatDate(upto),
                 rt::formatDate(last.entered.day), changed.join(QStringLiteral(" and ")),
                 moved ? QStringLiteral("moved to another vehicle") : QStringLiteral("cancelled"),
                 moved ? QStringLiteral("moved") : QStringLiteral("cancelled"));
    }
    return {};
}

} // namespace TaxModeChanges
