#include "register/postreg/TaxStartsAfresh.h"

#include "common/EntryOrder.h"
#include "common/PurposeCodes.h"
#include "common/globals.h"
#include "register/RegisterServices.h"

#include "platform/db/Connection.h"
#include "platform/runtime/Dates.h"
#include "register/queue/ApprovalQueue.h"
#include "register/vehicle/TaxClearHistory.h"
#include "register/vehicle/TaxHeads.h"
#include "register/vehicle/TaxPaidUpTo.h"

#include "register/clsRegistration.h"
#include <QVariantMap>
#include <algorithm>

namespace TaxStartsAfresh {

namespace {

constexpr int kRoadTax = TaxHeads::kRoadTax;
const QString kOtherClear = QStringLiteral("ATAX_CLEAR");

// The heads of TaxHeads::kOtherHeads that a new start of these heads takes
// in: every one with a new start of the road tax, else those named.
QList<int> otherHeadsOf(const Heads &heads)
{
    QList<int> others;
    for (const int head : TaxHeads::kOtherHeads)
        if (heads.contains(kRoadTax) || heads.contains(head))
            others << head;
    return others;
}

// The heads of others of which a clearance of the vehicle stands (its own
// start row included), in that order.
QList<int> headsCleared(const QString &regnNo, const QList<int> &others)
{
    QList<int> heads;
    for (const int head : others)
        if (!gCnn.query(QStringLiteral("SELECT 1 FROM ATAX_CLEAR WHERE REGN_NO = ? AND PUR_CD = ? LIMIT 1"),
                        {regnNo, head})
                 .eof())
            heads << head;
    return heads;
}

const QString kRemarkStart = QStringLiteral("Road tax starts afresh: ");

// The tables a new-start row stands in: its head's clearances, or history
// once a later start moved it aside.
QStringList startTables()
{
    return {QStringLiteral("TAX_CLEAR"), QStringLiteral("ATAX_CLEAR"), QStringLiteral("TAX_CLEAR_HIST")};
}

// The service a start row's remark names ("conversion", "alteration").
QString serviceOf(const QString &remark)
{
    const QString what = remark.mid(kRemarkStart.size()).section(QLatin1Char(','), 0, 0);
    return what.isEmpty() ? QStringLiteral("service") : what;
}

// Why the approval must wait on the day, as apply() answers it; empty when it may go on.
QString arrearsRefusal(const QString &regnNo, const QDate &day, const QString &what, const Heads &heads)
{
    const QDate before = day.addDays(-1);
    // An open balance is collected first, whatever heads start afresh.
    if (QString refusal = TaxPaidUpTo::openBalanceRefusal(regnNo, day, what); !refusal.isEmpty())
        return refusal;
    if (!heads.contains(kRoadTax) || !TaxPaidUpTo::owesOn(regnNo, before)) {
        // An additional or special tax started afresh with it is collected
        // first as well, for a day before the approval that no exemption
        // of the head covers, while the counter charges it: a head the counter does not
        // ask (a life-time or one-time tax, the option "E" or "N", no slab
        // of it for the class, no air conditioning) is owed nothing,
        // whatever clearance or start row of it stands. A head charged only
        // until the counter's list is chosen: a choice that leaves nothing
        // owed is recorded in the register by the counter's Save.
        const auto withChoice = [&](QString refusal, int head, const QDate &owed) {
            if (TaxHeads::chargedUntilChosen(regnNo, head, owed, before))
                refusal +=
                    QStringLiteral(" Its fuel or ownership type is not recorded in the register: choose "
                                   "it there; where the choice leaves nothing to collect, Save records "
                                   "it in the register and the %1 is approved.")
                        .arg(what);
            return refusal;
        };
        const QList<int> cleared = headsCleared(regnNo, otherHeadsOf(heads));
        for (const int head : cleared) {
            const QDate paid = TaxPaidUpTo::ofPurpose(kOtherClear, regnNo, head);
            if (!paid.isValid() || paid >= before)
                continue;
            const QDate owed =
                TaxPaidUpTo::firstDayOwed(TaxPaidUpTo::exemptionsOf(regnNo, head), paid.addDays(1), before);
            if (!owed.isValid() || !TaxHeads::charged(regnNo, head, owed, before))
                continue;
            return withChoice(
                QStringLiteral("Error: The %1 of vehicle %2 is owed from %3: collect its tax at "
                               "the road tax counter before the %4 is approved.")
                    .arg(TaxPaidUpTo::periodHead(head), regnNo.trimmed(), rt::formatDate(owed), what),
                head, owed);
        }
        // A head never collected is asked by the counter from the day it
        // asks the road tax from (the day after its paid-up day, or the
        // vehicle's first tax day): owed from then while the counter
        // charges it, or, where that day cannot be told, until a payment
        // fixes it.
        for (const int head : otherHeadsOf(heads)) {
            if (cleared.contains(head))
                continue;
            const QDate start = TaxPaidUpTo::startOwed(regnNo);
            if (!start.isValid()) {
                if (!TaxHeads::charged(regnNo, head, before, before))
                    continue;
                return QStringLiteral("Error: The %1 of vehicle %2 is not cleared for any period, and the "
                                      "day it is owed from cannot be told: %3 before the %4 is approved.")
                    .arg(TaxPaidUpTo::periodHead(head), regnNo.trimmed(), TaxPaidUpTo::untoldRoads(regnNo),
                         what);
            }
            if (start > before)
                continue;
            const QDate owed =
                TaxPaidUpTo::firstDayOwed(TaxPaidUpTo::exemptionsOf(regnNo, head), start, before);
            if (!owed.isValid() || !TaxHeads::charged(regnNo, head, owed, before))
                continue;
            return withChoice(
                QStringLiteral("Error: The %1 of vehicle %2 is not cleared for any period and is "
                               "owed from %3: collect its tax at the road tax counter before the "
                               "%4 is approved.")
                    .arg(TaxPaidUpTo::periodHead(head), regnNo.trimmed(), rt::formatDate(owed), what),
                head, owed);
        }
        return {};
    }
    const QDate paidUpto = TaxPaidUpTo::of(regnNo);
    if (!paidUpto.isValid() && !TaxPaidUpTo::firstTaxDay(regnNo).isValid())
        return QStringLiteral("Error: The road tax of vehicle %1 is not cleared for any period, and the day "
                              "it is owed from cannot be told: %2 before the %3 is approved.")
            .arg(regnNo.trimmed(), TaxPaidUpTo::untoldRoads(regnNo), what);
    if (!paidUpto.isValid())
        return QStringLiteral("Error: The road tax of vehicle %1 is not cleared for any period: collect its "
                              "tax before the %2 is approved.")
            .arg(regnNo.trimmed(), what);
    return QStringLiteral("Error: The road tax of vehicle %1 is cleared only up to %2: collect its tax "
                          "before the %3 is approved.")
        .arg(regnNo.trimmed(), rt::formatDate(paidUpto), what);
}

// The register row of the vehicle by column name; empty when it has none.
QVariantMap registerRow(const QString &regnNo)
{
    QVariantMap row;
    const db::Recordset rs = gCnn.query(QStringLiteral("SELECT * FROM OWNER WHERE REGN_NO = ?"), {regnNo});
    if (!rs.eof())
        for (const QString &name : rs.fieldNames())
            row.insert(name.toUpper(), rs.value(name));
    return row;
}

// The tax paid beyond the day before an approval, told as the officer and
// the cashier read it.
QString paidBeyond(const QDate &paidUpto)
{
    return paidUpto == TaxPaidUpTo::lifeTime()
               ? QStringLiteral("The life-time tax paid under the old class")
               : QStringLiteral("Tax paid up to %1 under the old class").arg(rt::formatDate(paidUpto));
}

// The head a clearance of a table keeps, as the approval names it: every
// clearance of TAX_CLEAR is the road tax's, whatever purpose an earlier
// release wrote on it.
int headOf(const ApprovalQueue::Clearance &c)
{
    return c.table == kOtherClear ? c.purCd : kRoadTax;
}

// What the officer is told of the clearances given since his screen opened
// the case, which the approval moves with the others (of the heads moved).
QString movedNotice(const QList<ApprovalQueue::Clearance> &given, const QList<int> &moved, const QDate &day,
                    const QString &what)
{
    QStringList lines;
    for (const ApprovalQueue::Clearance &c : given) {
        const int head = headOf(c);
        if (!moved.contains(head))
            continue;
        const QString name = TaxPaidUpTo::periodHead(head);
        lines << QStringLiteral("The %6 clearance of receipt %1 (%2 to %3), given after this case was "
                                "opened, is moved to history by this %4: the %6 starts afresh on %5.")
                     .arg(c.receipt, c.from.isValid() ? rt::formatDate(c.from) : QStringLiteral("-"),
                          c.to.isValid() ? rt::formatDate(c.to) : QStringLiteral("-"), what,
                          rt::formatDate(day), name);
    }
    return lines.join(QLatin1Char('\n'));
}

const QString kApproved = QStringLiteral("VerifySuccess");

} // namespace

QString remark(const QString &what, const QString &receipt)
{
    return kRemarkStart + QStringLiteral("%1, receipt %2").arg(what, receipt.trimmed());
}

QString apply(const QString &regnNo, const QString &receipt, const QDate &day, const QString &what, int purCd,
              QString *notice, const Heads &heads)
{
    if (QString refusal = arrearsRefusal(regnNo, day, what, heads); !refusal.isEmpty())
        return refusal;
    const bool road = heads.contains(kRoadTax);
    const QDate settled = day.addDays(-1);
    // The other heads whose clearances move, and of those the ones that
    // stand on a start of their own: with the road tax, a head the counter
    // charged the vehicle up to the approval (whose arrears were judged);
    // a head started afresh alone (its air conditioning fitted or taken
    // out), that head, charged before or after. A head the counter did not
    // charge ends with its clearances and is asked with the road tax again,
    // should the vehicle be charged it later. Read before anything moves.
    const QList<int> others = headsCleared(regnNo, otherHeadsOf(heads));
    QList<int> started;
    for (const int head : otherHeadsOf(heads))
        if (road ? others.contains(head) && TaxHeads::charged(regnNo, head, settled, settled) : true)
            started << head;
    if (notice) {
        QList<int> moved = others;
        if (road)
            moved << kRoadTax;
        *notice =
            movedNotice(ApprovalQueue::clearancesGivenSinceShown(receipt, purCd, regnNo), moved, day, what);
    }
    // The head's clearances are kept in history (PUR_CD tells the heads
    // apart there), each moved row naming this approval (the payments it
    // judged), and its start row stands in their place.
    const auto moveAside = [&](const QString &clearTable, int head) {
        TaxClearHistory::move(clearTable, QStringLiteral("REGN_NO = ? AND PUR_CD = ?"), {regnNo, head},
                              receipt);
    };
    // Every start row of the approval carries its place in the order of
    // entry: an exemption entered, or a change approved, later the same day
    // is told apart from one before it.
    const qint64 entered = EntryOrder::next();
    const auto startAfresh = [&](const QString &clearTable, int head) {
        gCnn.execute(
            QStringLiteral("INSERT INTO %1 (STATE_CD, RTO_CD, REGN_NO, CLEAR_FR, CLEAR_TO, TCR_NO, "
                           "ISS_DT, TAX_OPT, OP_DT, DEAL_CD, PUR_CD, USED, ISS_AUTH, REMARK, ENTRY_SEQ) "
                           "VALUES (?, ?, ?, ?, ?, ?, NULL, NULL, ?, ?, ?, NULL, NULL, ?, ?)")
                .arg(clearTable),
            {gstrStateCd, gintRtoCd, regnNo, settled, settled, receipt.trimmed(), day, gstrUserId, head,
             remark(what, receipt), entered});
    };
    if (road) {
        // Every road-tax clearance moves, whatever purpose an earlier release wrote on it.
        TaxClearHistory::move(QStringLiteral("TAX_CLEAR"), QStringLiteral("REGN_NO = ?"), {regnNo}, receipt);
        startAfresh(QStringLiteral("TAX_CLEAR"), kRoadTax);
    }
    for (const int head : others)
        moveAside(kOtherClear, head);
    for (const int head : started)
        startAfresh(kOtherClear, head);
    return {};
}

QString withNotice(const QString &answer, const QString &notice)
{
    return notice.isEmpty() ? answer : answer + QLatin1Char('\n') + notice;
}

QString noticeOf(const QString &answer)
{
    return answer.startsWith(kApproved + QLatin1Char('\n')) ? answer.mid(kApproved.size() + 1) : QString();
}

Heads alterationHeads(const QString &regnNo, const QStringList &columns, const QVariantList &values,
                      const QDate &day)
{
    const QVariantMap before = registerRow(regnNo);
    if (before.isEmpty())
        return {};
    QVariantMap after = before;
    for (qsizetype i = 0; i < columns.size() && i < values.size(); ++i)
        after.insert(columns[i].toUpper(), values[i]);
    if (!RegisterServices::taxJudgedAlike(before, after, day))
        return {kRoadTax};
    // What decides whether the counter charges another head at all.
    const TaxHeads::Particulars was = TaxHeads::particularsOf(before);
    const TaxHeads::Particulars is = TaxHeads::particularsOf(after);
    Heads heads;
    if (TaxHeads::additionalTaxOption(was.ataxOpt) != TaxHeads::additionalTaxOption(is.ataxOpt))
        heads << TaxHeads::kAdditionalTax;
    if (TaxHeads::specialTaxFitted(was.acFitted) != TaxHeads::specialTaxFitted(is.acFitted))
        heads << TaxHeads::kSpecialTax;
    return heads;
}

ModeAfter modeAfter(const QString &regnNo, const QStringList &columns, const QVariantList &values,
                    const QDate &day, const QString &chosen, const QString &what)
{
    const QVariantMap before = registerRow(regnNo);
    const QString picked = chosen.trimmed().left(1).toUpper();
    if (before.isEmpty())
        return {picked, {}};
    const QString present = before.value(QStringLiteral("TAX_OPT")).toString().trimmed().left(1).toUpper();
    QVariantMap after = before;
    for (qsizetype i = 0; i < columns.size() && i < values.size(); ++i)
        after.insert(columns[i].toUpper(), values[i]);
    return modeAfterRow(regnNo, present, after, day, chosen, what,
                        QStringLiteral("in the conversion's panel"));
}

ModeAfter modeAfterRow(const QString &regnNo, const QString &present, const QVariantMap &after,
                       const QDate &day, const QString &chosen, const QString &what, const QString &chooseAt)
{
    const QString picked = chosen.trimmed().left(1).toUpper();
    const QString exempted = QStringLiteral("E");
    if (picked == exempted || (picked.isEmpty() && present == exempted))
        return {exempted, {}};
    const TaxHeads::Particulars vehicle = TaxHeads::particularsOf(after);
    const QStringList modes = RegisterServices::classTaxModes(after, vehicle.vhClass, vehicle.transport, day);
    if (modes.isEmpty())
        return {picked.isEmpty() ? present : picked, {}};
    const QStringList periodic{QStringLiteral("Y"), QStringLiteral("H"), QStringLiteral("Q"),
                               QStringLiteral("M")};
    const bool periodicSlab = std::any_of(modes.cbegin(), modes.cend(),
                                          [&](const QString &mode) { return periodic.contains(mode); });
    const auto named = [&](const QString &mode) {
        return !mode.isEmpty() && (modes.contains(mode) || (periodic.contains(mode) && periodicSlab));
    };
    if (!picked.isEmpty() && named(picked))
        return {picked, {}};
    if (picked.isEmpty() && named(present))
        return {present, {}};
    if (picked.isEmpty() && modes.size() == 1)
        return {modes.first(), {}};
    QStringList names;
    for (const QString &mode : modes)
        names << TaxHeads::modeName(mode);
    const QString className = clsRegistration().getVhClass(vehicle.vhClass);
    const QString taxedIn =
        QStringLiteral("Vehicle %1 as %2 is taxed %3 on %4")
            .arg(regnNo.trimmed(), className.left(className.lastIndexOf(QLatin1Char(':'))).trimmed(),
                 names.join(QStringLiteral(" or ")), rt::formatDate(day));
    if (!picked.isEmpty() || what == QLatin1String("conversion"))
        return {{},
                QStringLiteral("Error: %1, not %2: choose its Tax Mode among those %3.")
                    .arg(taxedIn, TaxHeads::modeName(picked.isEmpty() ? present : picked), chooseAt)};
    return {{},
            QStringLiteral("Error: %1, and its Tax Mode %2 is none of them: the %3 cannot choose among them. "
                           "Its road: a conversion to that class, whose panel chooses the Tax Mode: %4.")
                .arg(taxedIn, present.isEmpty() ? QStringLiteral("(none)") : TaxHeads::modeName(present),
                     what, clsRegistration::conversionRoadText())};
}

QString endedByApproval(const QString &regnNo, const QDate &day, const Heads &heads)
{
    QStringList ended;
    const bool road = heads.contains(kRoadTax);
    if (const QDate paidUpto = TaxPaidUpTo::of(regnNo); road && paidUpto.isValid() && paidUpto >= day)
        ended << paidBeyond(paidUpto) + QStringLiteral(" ends with this approval; it is not credited.");
    // Every other head's clearance moves with it, charged or not.
    for (const int head : headsCleared(regnNo, otherHeadsOf(heads)))
        if (const QDate paidUpto = TaxPaidUpTo::ofPurpose(kOtherClear, regnNo, head);
            paidUpto.isValid() && paidUpto >= day)
            ended << QStringLiteral("%1 paid up to %2%3 ends with this approval; it is not credited.")
                         .arg(TaxHeads::headTitle(head), rt::formatDate(paidUpto),
                              road ? QStringLiteral(" under the old class") : QString());
    return ended.join(QLatin1Char('\n'));
}

namespace {

// The class the vehicle of a moved clearance (TAX_CLEAR_HIST aliased h) had
// before the service whose fee receipt is bound (twice): the one the
// service's own record keeps, or the vehicle's class now.
QString classLeft()
{
    return QStringLiteral("COALESCE((SELECT MAX(v.OLD_VH_CLASS) FROM VEH_CONV v WHERE v.RCPT_NO = ? AND "
                          "v.NEW_REGN_NO = h.REGN_NO), (SELECT MAX(a.VH_CLASS) FROM VEH_ALTER_HIST a WHERE "
                          "a.RCPT_NO = ? AND a.REGN_NO = h.REGN_NO), (SELECT o.VH_CLASS FROM OWNER o WHERE "
                          "o.REGN_NO = h.REGN_NO))");
}

// The last day a moved clearance (h, with that class as OLD_CLASS) paid
// for, by its own term: a life-time clearance for life.
QString movedEnd()
{
    return TaxPaidUpTo::rowEnd(QStringLiteral("h.TAX_OPT"), QStringLiteral("h.CLEAR_FR"),
                               QStringLiteral("h.CLEAR_TO"),
                               {QStringLiteral("h.OLD_CLASS"), QStringLiteral("h.TAX_OPT")});
}

// The moved clearances (h) of a head: the road tax's history holds every
// purpose but the other heads' (an earlier release wrote others).
QString movedOfHead(int head)
{
    return head == kRoadTax ? QStringLiteral("COALESCE(h.PUR_CD, 58) NOT IN (59, 97)")
                            : QStringLiteral("h.PUR_CD = %1").arg(head);
}

} // namespace

QString Start::named() const
{
    return QStringLiteral("the %1 approved on %2 (receipt %3)").arg(what, rt::formatDate(approved), receipt);
}

std::vector<Start> startsOf(const QString &regnNo, int head)
{
    QStringList found;
    QVariantList values;
    for (const QString &table : startTables()) {
        found << QStringLiteral("SELECT s.OP_DT, s.CLEAR_TO, s.TCR_NO, s.REMARK, s.ENTRY_SEQ FROM %1 s WHERE "
                                "s.REGN_NO = ? "
                                "AND s.PUR_CD = ? AND s.ISS_DT IS NULL AND s.REMARK LIKE ?")
                     .arg(table);
        values << regnNo << head << kRemarkStart + QLatin1Char('%');
    }
    std::vector<Start> starts;
    for (db::Recordset rs = gCnn.query(
             found.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 1, 5, 2"), values);
         !rs.eof(); rs.moveNext())
        starts.push_back({serviceOf(rs.text(QStringLiteral("REMARK"))),
                          rs.field(QStringLiteral("OP_DT")).toDate(),
                          rs.text(QStringLiteral("TCR_NO")).trimmed(),
                          head,
                          rs.field(QStringLiteral("CLEAR_TO")).toDate(),
                          {},
                          rs.field(QStringLiteral("ENTRY_SEQ")).toLongLong()});
    // What each had judged paid: the clearances it moved (its own start row,
    // standing in history once a later start moved it, is none of them). A
    // row an earlier release moved names no start: it went with the first
    // start of its head approved on or after the day it was paid.
    for (std::size_t i = 0; i < starts.size(); ++i) {
        Start &start = starts[i];
        const QVariant before = i == 0 ? QVariant() : QVariant(starts[i - 1].approved);
        const db::Recordset paid = gCnn.query(
            QStringLiteral(
                "SELECT MAX(%1) FROM (SELECT h.*, %2 AS OLD_CLASS FROM TAX_CLEAR_HIST h WHERE h.REGN_NO = ? "
                "AND %3 AND NOT (h.ISS_DT IS NULL AND h.REMARK LIKE ? AND RTRIM(h.TCR_NO) = ?) AND "
                "(RTRIM(h.MOVED_BY) = ? OR (h.MOVED_BY IS NULL AND h.OP_DT <= ? AND (? IS NULL OR h.OP_DT > "
                "?)))) h")
                .arg(movedEnd(), classLeft(), movedOfHead(head)),
            {start.receipt, start.receipt, regnNo, kRemarkStart + QLatin1Char('%'), start.receipt,
             start.receipt, start.approved, before, before});
        start.paidBefore = paid.eof() ? QDate() : paid.field(0).toDate();
    }
    return starts;
}

std::optional<Start> startThatMoved(const QString &regnNo, const QString &receipt, int head,
                                    const QDate &taxFrom, const QDate &paidOn)
{
    // The line's own clearance in history, as lineStands() finds it (a row
    // of an earlier release that names no head stands for every head of its
    // receipt); its period's row where the receipt cleared several.
    const db::Recordset moved = gCnn.query(
        QStringLiteral(
            "SELECT h.MOVED_BY FROM TAX_CLEAR_HIST h WHERE h.REGN_NO = ? AND h.TCR_NO = ? AND "
            "(h.PUR_CD IS NULL OR h.PUR_CD = ?) ORDER BY CASE WHEN h.CLEAR_FR = ? THEN 0 ELSE 1 END"),
        {regnNo, receipt, head, taxFrom});
    if (moved.eof())
        return std::nullopt;
    const QString by = moved.text(QStringLiteral("MOVED_BY")).trimmed();
    for (const Start &start : startsOf(regnNo, head))
        if (by.isEmpty() ? start.approved >= paidOn : start.receipt == by)
            return start;
    return std::nullopt;
}

namespace {

// What the counter tells the cashier of one head whose tax stands on a new
// start (its paid-up day is the day before the approval): what it ended of
// the head's tax paid beyond that day; empty when nothing was, or the
// vehicle has paid the head since.
QString endedOfHead(const QString &regnNo, int head)
{
    const bool road = head == kRoadTax;
    const db::Recordset start = gCnn.query(
        QStringLiteral("SELECT CLEAR_TO, OP_DT, TCR_NO, REMARK FROM %1 WHERE REGN_NO = ? AND PUR_CD = ? "
                       "AND ISS_DT IS NULL AND REMARK LIKE ? ORDER BY CLEAR_TO DESC")
            .arg(road ? QStringLiteral("TAX_CLEAR") : kOtherClear),
        {regnNo, head, kRemarkStart + QLatin1Char('%')});
    if (start.eof())
        return {};
    const QDate settled = start.field(QStringLiteral("CLEAR_TO")).toDate();
    if (!settled.isValid() ||
        (road ? TaxPaidUpTo::of(regnNo) : TaxPaidUpTo::ofPurpose(kOtherClear, regnNo, head)) != settled)
        return {};
    // What the moved clearances paid for, each by the class the vehicle had
    // then (the one the service's own record keeps) and its own term: a
    // life-time clearance for life. Only those this approval moved: a
    // clearance an earlier new start had ended (one reaching no further than
    // an earlier start row of the head in history) ended with that start,
    // under the class the vehicle had then. The road tax's history holds
    // every purpose but the other heads' (an earlier release wrote others).
    const QString receipt = start.text(QStringLiteral("TCR_NO")).trimmed();
    const db::Recordset paid = gCnn.query(
        QStringLiteral(
            "SELECT MAX(%1) FROM (SELECT h.*, %2 AS OLD_CLASS FROM TAX_CLEAR_HIST h WHERE h.REGN_NO "
            "= ? AND %3 AND NOT EXISTS (SELECT 1 FROM TAX_CLEAR_HIST p "
            "WHERE p.REGN_NO = h.REGN_NO AND p.PUR_CD = ? "
            "AND p.ISS_DT IS NULL AND p.REMARK LIKE ? AND p.CLEAR_TO >= h.CLEAR_FR)) h")
            .arg(movedEnd(), classLeft(), movedOfHead(head)),
        {receipt, receipt, regnNo, head, kRemarkStart + QLatin1Char('%')});
    const QDate paidUpto = paid.eof() ? QDate() : paid.field(0).toDate();
    if (!paidUpto.isValid() || paidUpto <= settled)
        return {};
    const QString what = serviceOf(start.text(QStringLiteral("REMARK")));
    const QString approved = rt::formatDate(start.field(QStringLiteral("OP_DT")).toDate());
    if (road)
        return paidBeyond(paidUpto) +
               QStringLiteral(
                   " ended with the %1 approved on %2 (receipt %3); it is not credited: the tax of "
                   "the vehicle as it is now is due from %2.")
                   .arg(what, approved, receipt);
    // A head the counter no longer charges is owed nothing from the approval.
    const QString due = TaxHeads::charged(regnNo, head, settled.addDays(1), settled.addDays(1))
                            ? QStringLiteral(": the %1 of the vehicle as it is now is due from %2.")
                                  .arg(TaxPaidUpTo::periodHead(head), approved)
                            : QStringLiteral(".");
    return QStringLiteral(
               "%1 paid up to %2 ended with the %3 approved on %4 (receipt %5); it is not credited")
               .arg(TaxHeads::headTitle(head), TaxPaidUpTo::shown(paidUpto), what, approved, receipt) +
           due;
}

} // namespace

QString endedNotice(const QString &regnNo)
{
    QStringList ended;
    for (const int head : QList<int>{kRoadTax} + TaxHeads::kOtherHeads)
        if (const QString line = endedOfHead(regnNo, head); !line.isEmpty())
            ended << line;
    return ended.join(QLatin1Char('\n'));
}

QString reliedOnRefusal(const QString &rcptNo)
{
    // The receipt's lines that pay a period (road, additional or special
    // tax), each with its own clearance that a new start moved to history:
    // the approval that moved it came after the payment and judged the
    // vehicle's arrears on it, for the days before the approval's day its
    // period covers. A moved row names the approval that moved it (MOVED_BY,
    // the start row's receipt). A row an earlier release moved names none
    // and holds only its day, which cannot tell the order of two events of
    // one day: it is read as judged by every start of its head approved on
    // or after the day it was paid. A balance line, a clearance still
    // standing (a payment taken after the approval) and a period from the
    // approval's day on were judged by none.
    QStringList starts;
    QVariantList values;
    for (const char *lines : {"RD_TAX", "ARD_TAX"})
        for (const QString &table : startTables()) {
            starts << QStringLiteral(
                          "SELECT s.OP_DT, s.TCR_NO, s.REMARK, t.PUR_CD FROM %2 t, TAX_CLEAR_HIST h, %1 s "
                          "WHERE t.RECP_NO = ? AND t.PUR_CD IN (?, ?, ?) AND %3 AND h.TCR_NO = t.RECP_NO AND "
                          "h.REGN_NO = t.R_REG_NO AND COALESCE(h.PUR_CD, ?) = t.PUR_CD AND h.CLEAR_FR = "
                          "t.TAX_FROM AND s.REGN_NO = h.REGN_NO AND s.PUR_CD = t.PUR_CD AND s.ISS_DT IS NULL "
                          "AND s.REMARK LIKE ? AND h.CLEAR_FR < s.OP_DT AND (h.MOVED_BY = s.TCR_NO OR "
                          "(h.MOVED_BY IS NULL AND s.OP_DT >= t.RECP_DT))")
                          .arg(table, QLatin1String(lines), TaxPaidUpTo::paysAPeriod(QStringLiteral("t")));
            values << rcptNo.trimmed() << kRoadTax << TaxHeads::kAdditionalTax << TaxHeads::kSpecialTax
                   << kRoadTax << kRemarkStart + QLatin1Char('%');
        }
    const db::Recordset relied =
        gCnn.query(starts.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 1"), values);
    if (relied.eof())
        return {};
    return QStringLiteral("The %1 approved on %2 (receipt %3) relied on the %5 of Receipt No %4, You can "
                          "not Cancel this Receipt.")
        .arg(serviceOf(relied.text(QStringLiteral("REMARK"))),
             rt::formatDate(relied.field(QStringLiteral("OP_DT")).toDate()),
             relied.text(QStringLiteral("TCR_NO")).trimmed(), rcptNo.trimmed(),
             TaxPaidUpTo::periodHead(relied.field(QStringLiteral("PUR_CD")).toInt()));
}

QString voidedNotice(const QString &rcptNo, int purCd, const QDate &taxFrom)
{
    // The receipt's lines whose own clearance a later step moved to
    // history, with the step: a new start names itself (MOVED_BY), an
    // officer's clearance order its number; a row an earlier release moved
    // is taken for the first new start of its head approved on or after the
    // day it was paid.
    QStringList moved;
    QVariantList values;
    for (const char *lines : {"RD_TAX", "ARD_TAX"}) {
        moved << QStringLiteral(
                     "SELECT h.MOVED_BY, h.REGN_NO, t.PUR_CD, t.RECP_DT, t.TAX_FROM, %2 AS PAID_UNDER "
                     "FROM %1 t, TAX_CLEAR_HIST h WHERE t.RECP_NO = ? AND %3 AND h.TCR_NO = "
                     "t.RECP_NO AND h.REGN_NO = t.R_REG_NO AND COALESCE(h.PUR_CD, ?) = t.PUR_CD AND "
                     "h.CLEAR_FR = t.TAX_FROM AND (? = 0 OR t.PUR_CD = ?) AND (? IS NULL OR t.TAX_FROM = ?)")
                     .arg(QLatin1String(lines), TaxPaidUpTo::paidUnderClass(QStringLiteral("t")),
                          TaxPaidUpTo::paysAPeriod(QStringLiteral("t")));
        const QVariant from = taxFrom.isValid() ? QVariant(taxFrom) : QVariant();
        values << rcptNo.trimmed() << kRoadTax << purCd << purCd << from << from;
    }
    const db::Recordset row =
        gCnn.query(moved.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 3, 5"), values);
    if (row.eof())
        return {};
    // The whole receipt asked of and some head of it still paying: the
    // notice names the heads voided, not the receipt's tax.
    QString voidedTax = QStringLiteral("this tax");
    if (purCd == 0) {
        QList<int> voidedHeads;
        db::Recordset each = gCnn.query(moved.join(QStringLiteral(" UNION ALL ")), values);
        for (; !each.eof(); each.moveNext())
            if (const int head = each.field(QStringLiteral("PUR_CD")).toInt(); !voidedHeads.contains(head))
                voidedHeads << head;
        QStringList paying;
        QVariantList payingValues;
        for (const char *lines : {"RD_TAX", "ARD_TAX"}) {
            paying << QStringLiteral("SELECT t.PUR_CD FROM %1 t WHERE t.RECP_NO = ? AND %2")
                          .arg(QLatin1String(lines), TaxPaidUpTo::paysAPeriod(QStringLiteral("t")));
            payingValues << rcptNo.trimmed();
        }
        bool allVoided = true;
        for (db::Recordset rs = gCnn.query(paying.join(QStringLiteral(" UNION ")), payingValues); !rs.eof();
             rs.moveNext())
            allVoided = allVoided && voidedHeads.contains(rs.field(QStringLiteral("PUR_CD")).toInt());
        if (!allVoided) {
            std::sort(voidedHeads.begin(), voidedHeads.end());
            QStringList names;
            for (const int head : voidedHeads)
                names << TaxPaidUpTo::periodHead(head);
            voidedTax = QStringLiteral("its ") + names.join(QStringLiteral(" and "));
        }
    }
    const QString movedBy = row.text(QStringLiteral("MOVED_BY")).trimmed();
    const QString regnNo = row.text(QStringLiteral("REGN_NO"));
    const QVariant head = row.value(QStringLiteral("PUR_CD"));
    // The start row of the step, standing or moved aside since.
    QStringList found;
    QVariantList startValues;
    for (const QString &table : startTables()) {
        found << QStringLiteral(
                     "SELECT s.OP_DT, s.TCR_NO, s.REMARK FROM %1 s WHERE s.REGN_NO = ? AND s.PUR_CD "
                     "= ? AND s.ISS_DT IS NULL AND s.REMARK LIKE ? AND %2")
                     .arg(table, movedBy.isEmpty() ? QStringLiteral("s.OP_DT >= ?")
                                                   : QStringLiteral("s.TCR_NO = ?"));
        startValues << regnNo << head << kRemarkStart + QLatin1Char('%')
                    << (movedBy.isEmpty() ? row.value(QStringLiteral("RECP_DT")) : QVariant(movedBy));
    }
    const db::Recordset start =
        gCnn.query(found.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 1"), startValues);
    QString ended;
    if (!start.eof()) {
        const QString day = rt::formatDate(start.field(QStringLiteral("OP_DT")).toDate());
        ended = QStringLiteral("the %1 approved on %2 (receipt %3) ended %4; it is not credited from %2")
                    .arg(serviceOf(start.text(QStringLiteral("REMARK"))), day,
                         start.text(QStringLiteral("TCR_NO")).trimmed(), voidedTax);
    } else if (!movedBy.isEmpty()) {
        ended = QStringLiteral("the clearance order No %1 replaced %2").arg(movedBy, voidedTax);
    } else {
        ended = QStringLiteral("a later step ended %1").arg(voidedTax);
    }
    QString paidUnder;
    if (const QVariant cls = row.value(QStringLiteral("PAID_UNDER")); !cls.isNull()) {
        const db::Recordset name =
            gCnn.query(QStringLiteral("SELECT CL_DESC FROM VHCLASS_CD WHERE CLASS_CD = ?"), {cls});
        paidUnder = QStringLiteral(" (paid under class %1%2)")
                        .arg(cls.toString(), name.eof() ? QString()
                                                        : QStringLiteral(" ") +
                                                              name.text(QStringLiteral("CL_DESC")).trimmed());
    }
    return QStringLiteral("VOID: ") + ended + paidUnder + QLatin1Char('.');
}

} // namespace TaxStartsAfresh
