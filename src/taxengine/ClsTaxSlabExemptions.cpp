// Tax exemptions: entry, clearance (with the open balances of days an
// approval read exempted that an earlier end frees) and the open exemption
// of a vehicle.
#include "common/EntryOrder.h"
#include "common/Main.h"
#include "common/MoneyColumns.h"
#include "common/OfficeNotes.h"
#include "common/OtherOfficeReceipt.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "register/fees/clsRegistrationFees.h"
#include "register/postreg/TaxStartsAfresh.h"
#include "register/vehicle/TaxHeads.h"
#include "register/vehicle/TaxPaidUpTo.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxArithmetic.h"
#include "taxengine/TaxLedgerSql.h"

#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Dates.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

namespace {

// The first day of the vehicle's road tax as it stands, where an approval
// started it afresh (the day after its latest start settles); null where
// none did.
QDate taxStartedAfresh(const QString &regNo)
{
    QDate first;
    for (const TaxStartsAfresh::Start &start : TaxStartsAfresh::startsOf(regNo, TaxHeads::kRoadTax))
        if (start.settled.isValid() && (!first.isValid() || first <= start.settled))
            first = start.settled.addDays(1);
    return first;
}

} // namespace

QString ClsTaxSlab::exemptionRefusal(const QString &strRegNo, const QDate &lastDay)
{
    // One open exemption at a time: the clearance closes the one it names,
    // and a second left open would be closed by nothing.
    if (RegisterSql::anyRow(
            QStringLiteral("SELECT REGN_NO FROM TAX_EXEM WHERE REGN_NO = ? AND CLEAR_DT IS NULL"),
            {strRegNo}))
        return QStringLiteral("Tax already exempted for this vehicle is not cleared so far");
    // A life-time or one-time tax is due whole on the first day no exemption
    // covers: an exemption of a vehicle on such a tax would leave it unpaid.
    // The vehicle as the road tax counter serves it (its register row, or
    // its particulars kept for its tax).
    const TaxPaidUpTo::Vehicle vehicle = TaxPaidUpTo::registered(QStringLiteral("?"));
    const db::Recordset option = gCnn.query(
        QStringLiteral("SELECT ") + vehicle.optionExpr + QStringLiteral(" AS TAX_OPT"), {strRegNo, strRegNo});
    const QString mode = option.eof() ? QString() : option.text(QStringLiteral("TAX_OPT")).trimmed();
    if (mode != QLatin1String("L") && mode != QLatin1String("O"))
        return {};
    const QString refused =
        mode == QLatin1String("L")
            ? QStringLiteral("Tax exemption is not allowed for Life Time Paid Tax Vehicle.")
            : QStringLiteral("Tax exemption is not allowed for One Time Paid Tax Vehicle.");
    // The days before an approval started that tax were taxed in the mode
    // the vehicle had then: an exemption of them alone is the old mode's
    // (the authority's exemption of days a clearance freed too early).
    const QDate started = taxStartedAfresh(strRegNo);
    if (!started.isValid())
        return refused;
    // The look-up (no last day) takes the vehicle, so that the end that
    // invitation names can be typed; the save judges the end typed.
    if (!lastDay.isValid() || lastDay < started)
        return {};
    return refused + QStringLiteral(" Its tax from %1 is paid whole; only days before %1, taxed as the "
                                    "vehicle was then, may be exempted (an exemption ending by %2).")
                         .arg(rt::formatDate(started), rt::formatDate(started.addDays(-1)));
}

int ClsTaxSlab::insertTaxExemp(const QString &strRegNo, const QString &strExemFr, const QString &strExemTo,
                               const QString &strExemBy, const QString &strPermNo, const QString &strPermDt,
                               const QString &strRemark, const QString &strUser,
                               const QString & /*strExemOn*/, QString *refusal, const QString &strTaxState)
{
    try {
        // An exemption is a period: it has a first day, and a last day (when
        // given) not before it. The tax computation leaves out its days.
        const WriterGuard::Period exemption = WriterGuard::requirePeriod(
            strExemFr, strExemTo, QStringLiteral("exemption"), WriterGuard::OpenEnds::End);
        const QVariant permitted =
            RegisterSql::optionalDate(strPermDt, QStringLiteral("date of the permission"));
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuTaxExem")});
        // Entered by the logged-in user, on the server's day (the day of
        // entry the screen set when it opened is not taken: it may be an
        // earlier day's).
        WriterGuard::requireBookedUser(strUser, WriterGuard::Recorded::Act);
        const QDate exemptedOn = Main::serverDate();
        // The vehicle's tax as the screen saw it when it looked the vehicle
        // up (the empty text claims nothing): a screen filled before a
        // receipt, an approval that started the tax afresh (a conversion to
        // life-time tax), an order or another exemption is refused, to be
        // looked up again.
        if (!strTaxState.isEmpty())
            if (const QString now = tax::ledger::taxState(strRegNo); now != strTaxState)
                throw db::DbError(tax::ledger::staleRefusal(strRegNo, strTaxState, now, false));
        // An exemption with no end runs on through every day to come: it
        // reaches a life-time or one-time tax's first day as one ending
        // after it does (the screen's look-up, with no end, asks only
        // whether any days may be exempted).
        const QDate lastDay = exemption.to.isValid() ? exemption.to : QDate(9999, 12, 31);
        if (const QString refused = exemptionRefusal(strRegNo, lastDay); !refused.isEmpty())
            throw db::DbError(refused);
        WriterGuard::requireTexts(
            QStringLiteral("TAX_EXEM"),
            {{QStringLiteral("REGN_NO"), strRegNo, QStringLiteral("registration number"), true},
             {QStringLiteral("EXEM_BY"), strExemBy, QStringLiteral("exempting authority")},
             {QStringLiteral("PERM_NO"), strPermNo, QStringLiteral("permission number")},
             {QStringLiteral("REMARK"), strRemark, QStringLiteral("purpose")}});
        gCnn.execute(
            QStringLiteral("INSERT INTO TAX_EXEM (STATE_CD, RTO_CD, REGN_NO, EXEM_FR, EXEM_TO, EXEM_BY, "
                           "PERM_NO, PERM_DT, REMARK, DEAL_CD, OP_DT, ENTRY_SEQ) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {gstrStateCd, gintRtoCd, strRegNo, exemption.fromValue(), exemption.toValue(), strExemBy,
             strPermNo, permitted, strRemark, gstrUserId, exemptedOn, EntryOrder::next()});
        // Days of a balance of freed days it covers are exempted again: the
        // balance is reckoned anew (owing nothing for them).
        repriceFreedBalances(strRegNo, exemptedOn);
        transaction.commit();
        return 1;
    } catch (const db::DbError &error) {
        if (refusal)
            *refusal = error.description();
        return -1;
    }
}

namespace {

// One head of one receipt taken while an exemption stood: the periods its
// standing lines paid, its tax mode, and its break-up's tax and amount
// exempted (all its break-up rows of the head added up).
struct ExemClearancePaidHead
{
    QString receipt;
    QVariant storedReceipt; // the receipt number as its lines hold it
    int head = 0;
    QDate paidOn;
    QString mode;
    std::vector<std::pair<QDate, QDate>> periods;
    double tax = 0;
    double exempted = 0;
};

// The tax the engine charges for each sub-period of a head's paid periods,
// the vehicle described as the counter describes it (its register row, its
// last payment's criteria, its permit): the day rate of each sub-period is
// its tax over its days, so a rate that changes inside one payment weighs
// each day at its own rate. Empty where it cannot be told (no register row,
// no charge the engine can compute).
struct ExemClearanceSubPeriod
{
    QDate from, upto;
    double tax = 0;
};

std::vector<ExemClearanceSubPeriod> exemClearanceSubPeriods(const QString &regNo,
                                                            const ExemClearancePaidHead &paid)
{
    std::vector<ExemClearanceSubPeriod> cut;
    for (const auto &[from, upto] : paid.periods)
        for (QDate start = from; start.isValid() && start <= upto;) {
            const QDate end = std::min(tax::nextSubPeriod(start, paid.mode, upto, false).end, upto);
            if (!end.isValid() || end < start)
                return {};
            cut.push_back({start, end, 0});
            start = end.addDays(1);
        }
    const db::Recordset owner = gCnn.query(QStringLiteral("SELECT * FROM OWNER WHERE REGN_NO = ?"), {regNo});
    if (!RegisterSql::hasRow(owner))
        return {};
    QVariantMap row;
    for (const QString &name : owner.fieldNames())
        row.insert(name.toUpper(), owner.value(name));
    ClsTaxSlab engine;
    tax::SlabAmtRequest request;
    request.taxMode = paid.mode;
    request.vehicle = engine.counterVehicle(row);
    request.newOldVch = engine.newOldOf(regNo);
    request.vehicle.taxType = paid.head;
    const db::Recordset classRow = gCnn.query(
        QStringLiteral("SELECT CLASS_TYPE FROM VHCLASS_CD WHERE CLASS_CD = ?"), {request.vehicle.vchCode});
    const bool transport =
        RegisterSql::hasRow(classRow) && classRow.field(QStringLiteral("CLASS_TYPE")).toLongLong() == 1;
    request.vehicle.pvtComm = transport ? QStringLiteral(" 1") : QStringLiteral(" 2");
    double total = 0;
    try {
        for (ExemClearanceSubPeriod &sub : cut) {
            request.frDate = sub.from;
            request.toDate = sub.upto;
            sub.tax = std::max(0.0, engine.computeSlabAmounts(request).tax);
            total += sub.tax;
        }
    } catch (const tax::TaxError &) {
        return {};
    } catch (const db::DbError &) {
        return {};
    }
    if (total <= 0)
        return {};
    // Scaled to what the payment stored, should a slab have been edited since.
    for (ExemClearanceSubPeriod &sub : cut)
        sub.tax *= paid.tax / total;
    return cut;
}

// Whether the payment of a head reckoned the days of one exemption (as it
// stood: withIt holds it and the vehicle's other exemptions) exempted, told
// from its stored amount exempted: the judge of a payment that recorded no
// exempted days (TAX_EXEM_PAID; one taken by an earlier release). Each day is weighed at the rate the
// engine charged for its sub-period: the other exemptions explain the share
// their days make; a payment whose amount exempted reaches at least
// half-way from that share to the share with the exemption's days added
// reckoned them; one that stayed near the others' share (the exemption
// entered after it, the same day) did not. Where the difference the
// exemption's days make is within the rupee each sub-period's exempted
// share is rounded up by, it cannot be told, and it is not taken to have.
// Where the day rates cannot be told (no register row, no rate the engine
// finds now), nothing tells which exemption's days the amount exempted
// took off: the payment is taken to have reckoned this exemption's, as it
// would be by an even rate. A payment with an
// amount exempted and no other exemption's day reckoned it whatever the
// rates. A one-time or life-time tax is exempted whole or not at all: it
// reckoned the exemption when it was exempted whole and the others alone
// would have left a day owed up to its payment.
bool exemClearanceReckoned(const QString &regNo, const ExemClearancePaidHead &paid,
                           const std::vector<TaxPaidUpTo::Exemption> &others,
                           const std::vector<TaxPaidUpTo::Exemption> &withIt)
{
    if (paid.tax <= 0 || paid.exempted <= 0)
        return false;
    if (!tax::isPeriodicMode(paid.mode)) {
        for (const auto &[from, upto] : paid.periods) {
            const QDate last = std::max(from, paid.paidOn.isValid() ? paid.paidOn : from);
            if (TaxPaidUpTo::firstDayOwed(others, from, last).isValid() &&
                !TaxPaidUpTo::firstDayOwed(withIt, from, last).isValid())
                return true;
        }
        return false;
    }
    qint64 byOthers = 0, byAll = 0;
    for (const auto &[from, upto] : paid.periods) {
        byOthers += TaxPaidUpTo::exemptedDays(others, from, upto);
        byAll += TaxPaidUpTo::exemptedDays(withIt, from, upto);
    }
    if (byAll <= byOthers)
        return false;
    if (byOthers == 0)
        return true;
    const std::vector<ExemClearanceSubPeriod> cut = exemClearanceSubPeriods(regNo, paid);
    if (cut.empty())
        return true;
    double explained = 0, added = 0;
    for (const ExemClearanceSubPeriod &sub : cut) {
        const double perDay = sub.tax / double(sub.from.daysTo(sub.upto) + 1);
        const qint64 other = TaxPaidUpTo::exemptedDays(others, sub.from, sub.upto);
        explained += perDay * double(other);
        added += perDay * double(TaxPaidUpTo::exemptedDays(withIt, sub.from, sub.upto) - other);
    }
    if (added <= 2.0 * double(cut.size() + 1))
        return false;
    return paid.exempted - explained >= added / 2;
}

// A receipt as the office names it: another office's payment (under its
// key, or stored under the number itself by an earlier release) with its
// office.
QString namedReceipt(const QString &receipt)
{
    const OtherOfficeReceipt::Recorded elsewhere = OtherOfficeReceipt::byKey(receipt);
    return elsewhere.key.isEmpty() ? OtherOfficeReceipt::shown(receipt) : elsewhere.shown().trimmed();
}

// Why the exemption of the vehicle from the day given cannot be cleared: it
// is no longer open. Names who cleared it (another officer at another
// workstation, while this screen showed it open), to what end, on whose
// authority and the date his clearance bears (the day his screen showed,
// not when he saved), or that no such exemption is on record; and the
// screens that serve the vehicle now.
QString notOpenRefusal(const QString &regNo, const QDate &exemptedFrom)
{
    const QString exemption = QStringLiteral("The exemption of vehicle %1 from %2")
                                  .arg(regNo.trimmed(), rt::formatDate(exemptedFrom));
    const db::Recordset row = gCnn.query(
        QStringLiteral("SELECT EXEM_TO, CLEAR_BY, CLEAR_DT, C_DEAL_CD FROM TAX_EXEM WHERE REGN_NO = ? "
                       "AND EXEM_FR = ?"),
        {regNo, exemptedFrom});
    const QString again = QStringLiteral(
        "Nothing was saved. Look the vehicle up again at \"Tax\" > \"Tax Exemption Clearance\"; a new "
        "exemption is entered at \"Tax\" > \"Tax Exemption\".");
    if (row.eof())
        return exemption + QStringLiteral(" is not on record (the vehicle is not exempted from that day). ") +
               again;
    const QDate end = row.field(QStringLiteral("EXEM_TO")).toDate();
    return exemption +
           QStringLiteral(" was cleared meanwhile by user %1, to end on %2 (cleared by %3; the clearance is "
                          "dated %4). ")
               .arg(row.text(QStringLiteral("C_DEAL_CD")).trimmed(),
                    end.isValid() ? rt::formatDate(end) : QStringLiteral("the day of its clearance"),
                    row.text(QStringLiteral("CLEAR_BY")).trimmed(),
                    rt::formatDate(row.field(QStringLiteral("CLEAR_DT")).toDate())) +
           again;
}

// Days of an exemption that its clearance to an earlier end frees and that
// something relied on, of one head (58 or 59): the first of them no other
// exemption covers (owed), the first and the last; a receipt that reckoned
// them exempted (empty: the approval's own days), and the approval that
// settled them (none: the receipt's clearance stands).
struct FreedHold
{
    QDate owed, from, last;
    int purCd = 0;
    QString receipt;
    std::optional<TaxStartsAfresh::Start> start;
};

// An exemption as the holds of its days are judged: its first day, its end
// before the clearance (invalid: it runs on), and its place in the order of
// entry.
struct ExemptionJudged
{
    QDate from, oldEnd;
    EntryOrder::Entered entered;
};

std::vector<FreedHold> freedHoldsOf(const QString &strRegNo, const ExemptionJudged &judged,
                                    const QDate &newEnd);

std::vector<FreedHold> freedHolds(const QString &strRegNo, const QDate &exemptedFrom, const QDate &newEnd)
{
    const db::Recordset open =
        gCnn.query(QStringLiteral("SELECT EXEM_TO, OP_DT, ENTRY_SEQ FROM TAX_EXEM WHERE REGN_NO = ? "
                                  "AND EXEM_FR = ? AND CLEAR_DT IS NULL"),
                   {strRegNo, exemptedFrom});
    if (open.eof())
        return {};
    return freedHoldsOf(strRegNo,
                        {exemptedFrom,
                         open.field(QStringLiteral("EXEM_TO")).toDate(),
                         {open.field(QStringLiteral("ENTRY_SEQ")).toLongLong(),
                          open.field(QStringLiteral("OP_DT")).toDate()}},
                        newEnd);
}

std::vector<FreedHold> freedHoldsOf(const QString &strRegNo, const ExemptionJudged &judged,
                                    const QDate &newEnd)
{
    const QDate &exemptedFrom = judged.from;
    const QDate &oldEnd = judged.oldEnd; // invalid: it runs on
    if (oldEnd.isValid() && newEnd >= oldEnd)
        return {};
    const QDate firstFreed = newEnd.addDays(1);
    // The days the exemption no longer covers are judged against the
    // vehicle's other exemptions, which still cover theirs.
    std::vector<TaxPaidUpTo::Exemption> others;
    for (const TaxPaidUpTo::Exemption &exemption : TaxPaidUpTo::exemptionsOf(strRegNo))
        if (exemption.from != exemptedFrom)
            others.push_back(exemption);
    std::vector<TaxPaidUpTo::Exemption> withIt = others;
    withIt.push_back({exemptedFrom, oldEnd});
    // What relied on the days of this exemption that the clearance frees,
    // each with the first of them no other exemption covers and the last:
    // a receipt that reckoned them exempted, and an approval that started the
    // vehicle's tax afresh with them exempted (the receipts whose clearances
    // it moved included). A payment taken before the exemption was entered
    // paid those days in full; an exemption with no day entered bounds
    // nothing. An exemption covers the road and the additional tax alike.
    std::vector<FreedHold> holds;
    const auto hold = [&](const QDate &from, const QDate &to, FreedHold what) {
        const QDate first = std::max(from, firstFreed);
        const QDate last = oldEnd.isValid() && oldEnd < to ? oldEnd : to;
        if (first > last)
            return;
        what.owed = TaxPaidUpTo::firstDayOwed(others, first, last);
        if (!what.owed.isValid())
            return;
        what.from = first;
        what.last = last;
        holds.push_back(std::move(what));
    };
    // Each receipt taken while the exemption stood (on or after the day it
    // was entered), its lines of the covered heads that pay a period, each
    // with its clearance standing or moved by an approval. A line an
    // officer's clearance order replaced pays nothing the order did not
    // settle anew.
    QStringList lines;
    QVariantList values;
    const QVariant entered = judged.entered.day.isValid() ? QVariant(judged.entered.day) : QVariant();
    for (const auto &[table, breakUps] :
         {std::pair{"RD_TAX", "RD_TAXPAID"}, std::pair{"ARD_TAX", "ARD_TAXPAID"}}) {
        lines
            << QStringLiteral(
                   "SELECT t.RECP_NO, t.PUR_CD, t.TAX_FROM, t.TAX_UPTO, t.TAX_MODE, t.RECP_DT, (SELECT "
                   "SUM(p.TAX) FROM %3 p WHERE p.RECP_NO = t.RECP_NO AND p.PUR_CD = t.PUR_CD) AS PAID_TAX, "
                   "(SELECT SUM(p.EXEMPTED) FROM %3 p WHERE p.RECP_NO = t.RECP_NO AND p.PUR_CD = t.PUR_CD) "
                   "AS PAID_EXEMPTED, CASE WHEN %2 THEN 1 ELSE 0 END AS STANDS FROM %1 t WHERE t.R_REG_NO = "
                   "? AND t.PUR_CD IN (58, 59) AND %4 AND (? IS NULL OR t.RECP_DT >= ?)")
                   .arg(QLatin1String(table), TaxPaidUpTo::lineStands(), QLatin1String(breakUps),
                        TaxPaidUpTo::paysAPeriod(QStringLiteral("t")));
        values << strRegNo << entered << entered;
    }
    // A line's period and the approval that moved its clearance (none: it stands).
    struct PaidLine
    {
        QDate from, upto;
        std::optional<TaxStartsAfresh::Start> movedBy;
    };
    std::map<std::pair<QString, int>, ExemClearancePaidHead> heads;
    std::map<std::pair<QString, int>, std::vector<PaidLine>> paidLines;
    for (db::Recordset rs = gCnn.query(lines.join(QStringLiteral(" UNION ALL ")), values); !rs.eof();
         rs.moveNext()) {
        const QDate from = rs.field(QStringLiteral("TAX_FROM")).toDate();
        const QDate upto = rs.field(QStringLiteral("TAX_UPTO")).toDate();
        if (!from.isValid() || !upto.isValid() || from > upto)
            continue;
        const QString receipt = rs.text(QStringLiteral("RECP_NO")).trimmed();
        const int head = int(rs.field(QStringLiteral("PUR_CD")).toLongLong());
        const QDate paidOn = rs.field(QStringLiteral("RECP_DT")).toDate();
        std::optional<TaxStartsAfresh::Start> movedBy;
        if (rs.field(QStringLiteral("STANDS")).toLongLong() == 0) {
            movedBy = TaxStartsAfresh::startThatMoved(strRegNo, rs.text(QStringLiteral("RECP_NO")), head,
                                                      from, paidOn);
            if (!movedBy)
                continue;
        }
        ExemClearancePaidHead &paid = heads[{receipt, head}];
        paid.receipt = receipt;
        paid.storedReceipt = rs.field(QStringLiteral("RECP_NO")).value();
        paid.head = head;
        paid.paidOn = paidOn;
        paid.mode = rs.text(QStringLiteral("TAX_MODE")).trimmed();
        paid.tax = rs.field(QStringLiteral("PAID_TAX")).toDouble();
        paid.exempted = rs.field(QStringLiteral("PAID_EXEMPTED")).toDouble();
        paid.periods.emplace_back(from, upto);
        paidLines[{receipt, head}].push_back({from, upto, movedBy});
    }
    for (const auto &[key, paid] : heads) {
        // The days of this exemption the payment recorded it took off; a
        // payment that recorded none (an earlier release's) is judged by its
        // amount exempted.
        std::vector<std::pair<QDate, QDate>> held;
        db::Recordset stored = gCnn.query(
            QStringLiteral("SELECT EXEM_FR, DAYS_FR, DAYS_TO FROM TAX_EXEM_PAID WHERE RECP_NO = ? AND "
                           "PUR_CD = ? AND REGN_NO = ?"),
            {paid.storedReceipt, paid.head, strRegNo});
        if (!stored.eof()) {
            for (; !stored.eof(); stored.moveNext())
                if (stored.field(QStringLiteral("EXEM_FR")).toDate() == exemptedFrom)
                    held.emplace_back(stored.field(QStringLiteral("DAYS_FR")).toDate(),
                                      stored.field(QStringLiteral("DAYS_TO")).toDate());
        } else if (exemClearanceReckoned(strRegNo, paid, others, withIt)) {
            held = paid.periods;
        }
        // Each held day goes with its line: a standing line's receipt holds
        // it; one whose clearance an approval moved holds it through that
        // approval, up to the day before it (the days after are the new
        // tax's, which the counter asks).
        for (const auto &[heldFrom, heldTo] : held)
            for (const PaidLine &line : paidLines[key]) {
                const QDate from = std::max(heldFrom, line.from);
                QDate to = std::min(heldTo, line.upto);
                if (line.movedBy)
                    to = std::min(to, line.movedBy->settled);
                if (from <= to)
                    hold(from, to, {{}, {}, {}, paid.head, paid.receipt, line.movedBy});
            }
    }
    // Each approval that started a covered head afresh after the exemption
    // was entered (by the order of entry: an exemption entered later the
    // same day was read by no approval before it) judged the head's days from the day
    // after those the clearances it moved paid (for a vehicle never
    // cleared, from its first tax day) up to the day before it, and read
    // those the exemption covered exempted: its start settles them.
    const QDate firstTaxDay = TaxPaidUpTo::firstTaxDay(strRegNo);
    const EntryOrder::Entered &exemptionEntered = judged.entered;
    // A start of the road tax starts every head: an additional tax that
    // wrote no start of its own (never collected) was judged by it too.
    const std::vector<TaxStartsAfresh::Start> roadStarts = TaxStartsAfresh::startsOf(strRegNo, 58);
    for (const int head : {58, 59}) {
        std::vector<TaxStartsAfresh::Start> starts =
            head == 58 ? roadStarts : TaxStartsAfresh::startsOf(strRegNo, head);
        if (head != 58)
            for (const TaxStartsAfresh::Start &road : roadStarts)
                if (std::none_of(starts.begin(), starts.end(), [&road](const TaxStartsAfresh::Start &own) {
                        return own.receipt == road.receipt;
                    }))
                    starts.push_back(road);
        for (const TaxStartsAfresh::Start &start : starts) {
            // Approved before the exemption was entered, or on a life-time
            // tax paid: it read none of its days exempted. An exemption of
            // an earlier release that bears no day of entry was read.
            if ((exemptionEntered.day.isValid() &&
                 EntryOrder::before({start.seq, start.approved}, exemptionEntered, false)) ||
                start.paidBefore == TaxPaidUpTo::lifeTime())
                continue;
            QDate from = exemptedFrom;
            if (start.paidBefore.isValid())
                from = std::max(from, start.paidBefore.addDays(1));
            else if (firstTaxDay.isValid())
                from = std::max(from, firstTaxDay);
            hold(from, start.settled, {{}, {}, {}, head, {}, start});
        }
    }
    return holds;
}

} // namespace

QString ClsTaxSlab::exemptionEndRefusal(const QString &strRegNo, const QDate &exemptedFrom,
                                        const QDate &newEnd)
{
    // The days an approval settled are asked as an open balance once the
    // exemption is cleared (freedDaysBalances): only a standing receipt
    // that reckoned them exempted holds the clearance, until it is
    // cancelled.
    std::vector<FreedHold> holds = freedHolds(strRegNo, exemptedFrom, newEnd);
    std::erase_if(holds, [](const FreedHold &h) { return h.start.has_value(); });
    if (holds.empty())
        return {};
    // The hold of the earliest day freed is named; the end proposed passes them all.
    const FreedHold *first = &holds.front();
    QDate lastFreed;
    for (const FreedHold &h : holds) {
        if (h.from < first->from)
            first = &h;
        lastFreed = std::max(lastFreed, h.last);
    }
    const QString exemption =
        QStringLiteral("The exemption of vehicle %1 from %2 cannot end on %3: ")
            .arg(strRegNo.trimmed(), rt::formatDate(exemptedFrom), rt::formatDate(newEnd));
    const QString neither = QStringLiteral("which would then be neither exempted nor paid");
    // The receipt's cancellation is named only where the screen takes it now.
    const ReceiptCancellation cancel = receiptCancellation(first->receipt);
    const QString text =
        exemption + QStringLiteral("receipt %1 paid its %2 with the days from %3 exempted, %4. "
                                   "End the exemption on or after %5")
                        .arg(cancel.named, TaxPaidUpTo::periodHead(first->purCd), rt::formatDate(first->owed),
                             neither, rt::formatDate(lastFreed));
    if (cancel.road.isEmpty())
        return text + QStringLiteral(". ") + cancel.closedText();
    return text +
           QStringLiteral(", or first cancel receipt %1 %2; the counter then asks the tax of those days.")
               .arg(cancel.named, cancel.road);
}

ClsTaxSlab::ReceiptCancellation ClsTaxSlab::receiptCancellation(const QString &receipt)
{
    ReceiptCancellation cancel;
    // Another office's payment (under its key, or stored under the number
    // itself by an earlier release) is named with its office.
    const OtherOfficeReceipt::Recorded elsewhere = OtherOfficeReceipt::byKey(receipt);
    cancel.otherOffice = !elsewhere.key.isEmpty();
    cancel.named = namedReceipt(receipt);
    // In the cancellation's own order: the day, then what it refuses on
    // every day.
    QString road;
    if (OtherOfficeReceipt::cancelledOnAnyDay(receipt))
        road = QStringLiteral("at \"Cancellations - Fee-Receipt\" (typed as %1, on any day)")
                   .arg(elsewhere.officeRcptNo.trimmed());
    else if (clsRegistrationFees::previousDateRefusal(receipt, Main::serverDate()).isEmpty()) {
        cancel.held = mergedNumberRefusal(receipt);
        if (cancel.held.isEmpty())
            road = QStringLiteral("at \"Cancellations - Fee-Receipt\" on the day it was taken");
    }
    if (road.isEmpty())
        return cancel;
    // Then what the screen refuses of it now, and what it asks first.
    const CancellationJudged judged = cancellationJudged(receipt);
    if (!judged.refusal.isEmpty()) {
        cancel.held = QStringLiteral("Receipt %1 cannot be cancelled at \"Cancellations - Fee-Receipt\": %2")
                          .arg(cancel.named, judged.refusal.trimmed());
        return cancel;
    }
    QStringList before;
    if (!judged.first.isEmpty()) {
        // Each typed as the screen takes it.
        QStringList typed;
        for (const QString &later : judged.first) {
            const OtherOfficeReceipt::Recorded other = OtherOfficeReceipt::byKey(later);
            typed << (other.key.isEmpty() ? later : other.officeRcptNo.trimmed());
        }
        // One vehicle's later periods go latest first; several vehicles'
        // in an order the screen names as it takes them (one cancelled may
        // take another's along).
        QStringList vehicles;
        for (const QString &later : judged.first)
            for (const QString &v : clsRegistrationFees::otherVehiclesOf(later, {}))
                if (!vehicles.contains(v))
                    vehicles << v;
        if (vehicles.size() <= 1)
            before << QStringLiteral(
                          "once Receipt No %1 of a later period of its tax %2 cancelled there first")
                          .arg(typed.join(QStringLiteral(", then ")),
                               typed.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"));
        else
            before << QStringLiteral("once the receipts of later periods of their tax, Receipt No %1, are "
                                     "cancelled there first, in the order the screen names them")
                          .arg(typed.join(QStringLiteral(", ")));
    }
    if (!judged.closedCounters.isEmpty())
        before << QStringLiteral("once the cash %1 of %2 %3 opened again at \"Application - Open Cash "
                                 "Counter\"")
                      .arg(judged.closedCounters.size() == 1 ? QStringLiteral("counter")
                                                             : QStringLiteral("counters"),
                           judged.closedCounters.join(QStringLiteral(", ")),
                           judged.closedCounters.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"));
    cancel.road =
        before.isEmpty() ? road : road + QStringLiteral(", ") + before.join(QStringLiteral(" and "));
    return cancel;
}

QString ClsTaxSlab::mergedNumberRefusal(const QString &receipt)
{
    const OtherOfficeReceipt::Recorded merged = OtherOfficeReceipt::byKey(receipt);
    if (!merged.isOwnNumber())
        return {};
    return QStringLiteral("Receipt No %1 holds, under the same number, the tax of Registration No %2 paid at "
                          "%3, which an earlier program recorded so; it is not cancelled until the two are "
                          "told apart (the office's notes name it).")
        .arg(receipt.trimmed(), merged.vehicle,
             merged.office.isEmpty() ? QStringLiteral("another office") : merged.office);
}

QString ClsTaxSlab::ReceiptCancellation::closedText(bool otherwise) const
{
    if (!held.isEmpty())
        return held + (held.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".")) +
               (otherwise ? QStringLiteral(" Otherwise the office must correct it by other means.")
                          : QStringLiteral(" The office must correct it by other means."));
    return QStringLiteral("Receipt %1 is of a previous day and cannot be cancelled at \"Cancellations - "
                          "Fee-Receipt\" now: %2the office must correct it by other means.")
        .arg(named, otherwise ? QStringLiteral("otherwise ") : QString());
}

namespace {

// The days an approval settled that the clearance of an exemption to an
// earlier end frees (holds of freedHolds with their approval), each head's
// days of one approval in runs that follow one another.
struct FreedRun
{
    TaxStartsAfresh::Start start;
    int purCd = 0;
    QDate from, upto;
};

std::vector<FreedRun> freedRuns(const std::vector<FreedHold> &holds)
{
    std::vector<FreedRun> runs;
    std::vector<const FreedHold *> byApproval;
    for (const FreedHold &h : holds)
        if (h.start)
            byApproval.push_back(&h);
    std::sort(byApproval.begin(), byApproval.end(), [](const FreedHold *a, const FreedHold *b) {
        return std::tie(a->start->approved, a->start->receipt, a->purCd, a->owed) <
               std::tie(b->start->approved, b->start->receipt, b->purCd, b->owed);
    });
    for (const FreedHold *h : byApproval) {
        FreedRun *last = runs.empty() ? nullptr : &runs.back();
        if (last && last->start.receipt == h->start->receipt && last->purCd == h->purCd &&
            h->owed <= last->upto.addDays(1)) {
            last->upto = std::max(last->upto, h->last);
            continue;
        }
        runs.push_back({*h->start, h->purCd, h->owed, h->last});
    }
    return runs;
}

// The runs priced by ClsTaxSlab::freedDaysTax as the vehicle was taxed
// before each approval, fined to the day: those owed (to be written as
// open balances), what is told of the others, and the runs that cannot be
// priced, each with what is missing and the road that records it.
struct PricedRuns
{
    std::vector<std::pair<FreedRun, ClsTaxSlab::FreedDaysTax>> owed;
    QStringList told;
    std::vector<std::pair<FreedRun, ClsTaxSlab::FreedDaysTax>> unpriced;
};

QString runText(const FreedRun &run)
{
    return QStringLiteral("%1 read the days from %2 to %3 exempted: their %4")
        .arg(run.start.named(), rt::formatDate(run.from), rt::formatDate(run.upto),
             TaxPaidUpTo::periodHead(run.purCd));
}

PricedRuns priceFreedRuns(ClsTaxSlab &engine, const QString &regNo, const std::vector<FreedRun> &runs,
                          const QDate &today)
{
    PricedRuns priced;
    for (const FreedRun &run : runs) {
        const QString days = runText(run);
        ClsTaxSlab::FreedDaysTax due;
        try {
            due = engine.freedDaysTax(regNo, run.start.receipt, run.start.approved, run.purCd, run.from,
                                      run.upto, today);
        } catch (const tax::TaxError &error) {
            throw db::DbError(
                QStringLiteral("The %1 of vehicle %2 from %3 to %4, which %5 read exempted, cannot "
                               "be worked out: %6 Nothing was saved.")
                    .arg(TaxPaidUpTo::periodHead(run.purCd), regNo.trimmed(), rt::formatDate(run.from),
                         rt::formatDate(run.upto), run.start.named(), error.description()));
        }
        if (!due.charged)
            continue;
        if (!due.untold.isEmpty()) {
            priced.unpriced.emplace_back(run, due);
            continue;
        }
        if (due.tax + due.fine <= 0 && due.roundsToNothing) {
            priced.told << days + QStringLiteral(" is owed now, but the tax of those days rounds to nothing "
                                                 "(their share of the period's tax is below a rupee), so no "
                                                 "balance is written.");
            continue;
        }
        if (due.tax + due.fine <= 0) {
            priced.told << days + QStringLiteral(" is owed now, but the slabs of the vehicle as it was then "
                                                 "price them at nothing, so no balance is written.");
            continue;
        }
        priced.owed.emplace_back(run, due);
        priced.told
            << days + QStringLiteral(" is owed now, Rs. %1 and its fine Rs. %2.").arg(due.tax).arg(due.fine);
    }
    return priced;
}

// Why a run cannot be priced: what is missing and the road that records it
// (otherwise where none does).
QString unpricedText(const FreedRun &run, const ClsTaxSlab::FreedDaysTax &due, const QString &otherwise)
{
    QString text = runText(run) + QStringLiteral(" cannot be priced: ") + due.untold + QStringLiteral("; ") +
                   (due.road.isEmpty() ? otherwise : due.road) + QLatin1Char('.');
    text[0] = text[0].toUpper();
    return text;
}

// Writes the runs owed as open balances naming the approval's receipt
// (FREED_BY: open rows, which the road tax counter asks before any period,
// reckoning their fine to the day it collects them, and every judge of tax
// paid reads as owed), inside the caller's transaction. What it tells the
// officer: the lines told, and the counter that asks them; empty where
// nothing is told.
QString writeFreedRuns(const QString &regNo, const PricedRuns &priced, const QDate &today)
{
    for (const auto &[run, due] : priced.owed) {
        WriterGuard::requireAmount(double(due.tax), QStringLiteral("The tax of the days freed"),
                                   money::kBalanceTax);
        WriterGuard::requireAmount(double(due.fine), QStringLiteral("The fine of the days freed"),
                                   money::kBalanceFine);
        gCnn.execute(
            QStringLiteral("INSERT INTO TAX_BALANCE (STATE_CD, RTO_CD, REGN_NO, PUR_CD, TAX_FROM, TAX_UPTO, "
                           "BAL_TAX, BAL_FINE, EXCESS_AMT, REFUND_AMT, ENTRY_DT, DEAL_CD, FREED_BY) VALUES "
                           "(?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?, ?, ?)"),
            {gstrStateCd, gintRtoCd, regNo, run.purCd, run.from, run.upto, due.tax, due.fine, today,
             gstrUserId, run.start.receipt.trimmed()});
    }
    if (priced.told.isEmpty())
        return {};
    QStringList told = priced.told;
    for (QString &line : told)
        line[0] = line[0].toUpper();
    if (priced.owed.empty())
        return told.join(QLatin1Char('\n'));
    return told.join(QLatin1Char('\n')) +
           QStringLiteral(
               "\nThe road tax counter (Tax > \"Road Tax - Collection\") asks it as an open balance, "
               "before any other period, with its fine reckoned to the day it is collected; until it is "
               "collected, the vehicle's tax is not clear.");
}

} // namespace

int ClsTaxSlab::updateTaxExemp(const QString &strRegNo, const QString &strExemFr, const QString &strExemTo,
                               const QString &strClearPermDate, const QString &strClearBy,
                               const QString &strClearDate, const QString &strCUser, QString *refusal,
                               QString *notice)
{
    try {
        // The exemption cleared is the one its first day names: another
        // exemption of the vehicle keeps its own end.
        const QDate exemptedFrom =
            WriterGuard::requireDate(strExemFr, QStringLiteral("start of the exemption"));
        const QVariant exemptedTo =
            WriterGuard::optionalDate(strExemTo, QStringLiteral("end of the exemption"));
        const QVariant permitted =
            WriterGuard::optionalDate(strClearPermDate, QStringLiteral("date of the clearance's permission"));
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuTaxClearance")});
        // Cleared by the logged-in user, on a day that has come.
        WriterGuard::requireBookedUser(strCUser, WriterGuard::Recorded::Act);
        const QDate clearedOn =
            WriterGuard::requirePastDate(strClearDate, QStringLiteral("date of the clearance"));
        WriterGuard::requireTexts(QStringLiteral("TAX_EXEM"), {{QStringLiteral("CLEAR_BY"), strClearBy,
                                                                QStringLiteral("clearing authority")}});
        // The exemption ends no earlier than it began: an end before its
        // first day would exempt no day, or days before it.
        if (!exemptedTo.isNull())
            WriterGuard::requireOrder(exemptedFrom, exemptedTo.toDate(),
                                      QStringLiteral("start of the exemption"),
                                      QStringLiteral("end of the exemption"));
        // An end that leaves days neither exempted nor paid before a period
        // already paid is refused: the payment was reckoned with those days
        // exempted. An exemption cleared without an end ends on the day of
        // its clearance.
        const QDate newEnd = exemptedTo.isNull() ? clearedOn : exemptedTo.toDate();
        if (const QString refused = exemptionEndRefusal(strRegNo, exemptedFrom, newEnd); !refused.isEmpty())
            throw db::DbError(refused);
        // The days an approval that started the tax afresh read exempted, read
        // before the exemption is given its end.
        const std::vector<FreedHold> freed = freedHolds(strRegNo, exemptedFrom, newEnd);
        const qint64 cleared = gCnn.execute(
            QStringLiteral("UPDATE TAX_EXEM SET EXEM_TO = ?, CL_PERM_DT = ?, CLEAR_BY = ?, CLEAR_DT = ?, "
                           "C_DEAL_CD = ? WHERE REGN_NO = ? AND EXEM_FR = ? AND CLEAR_DT IS NULL"),
            {exemptedTo, permitted, strClearBy, clearedOn, gstrUserId, strRegNo, exemptedFrom});
        // Clearing an exemption that is not open (cleared meanwhile at
        // another workstation, or none) is a failure, not a save: the
        // officer is told what became of it.
        if (cleared != 1)
            throw db::DbError(notOpenRefusal(strRegNo, exemptedFrom));
        // Balances of days freed earlier are reckoned by the exemptions as
        // they now stand; those days are owed now, and asked as open
        // balances: their tax as the vehicle was taxed then, fined to today.
        // Days that cannot be priced refuse the clearance, naming what is
        // missing and the screen that records it: they would be asked by
        // no counter.
        repriceFreedBalances(strRegNo, Main::serverDate());
        const PricedRuns priced = priceFreedRuns(*this, strRegNo, freedRuns(freed), Main::serverDate());
        if (!priced.unpriced.empty()) {
            // Where no screen records what is missing, the end the approval
            // read is the one left.
            QStringList lines;
            for (const auto &[run, due] : priced.unpriced)
                lines << unpricedText(run, due,
                                      QStringLiteral("no screen records it, so the exemption ends no earlier "
                                                     "than %1, the day before the approval, as the approval "
                                                     "read it")
                                          .arg(rt::formatDate(run.start.settled)));
            throw db::DbError(
                QStringLiteral("The exemption of vehicle %1 from %2 cannot end on %3: the days it frees "
                               "would be owed and asked by no counter.\n")
                    .arg(strRegNo.trimmed(), rt::formatDate(exemptedFrom), rt::formatDate(newEnd)) +
                lines.join(QLatin1Char('\n')) +
                QStringLiteral("\nNothing was saved; once those days can be priced, clear the exemption "
                               "again."));
        }
        const QString owed = writeFreedRuns(strRegNo, priced, Main::serverDate());
        transaction.commit();
        if (notice)
            *notice = owed;
        return 1;
    } catch (const db::DbError &error) {
        if (refusal)
            *refusal = error.description();
        return -1;
    }
}

db::Recordset ClsTaxSlab::GetExemNotClrd(const QString &strRegNo)
{
    return Main::openRecordset(
        QStringLiteral("SELECT * FROM TAX_EXEM WHERE REGN_NO = ? AND CLEAR_DT IS NULL ORDER BY EXEM_FR"),
        {strRegNo});
}

QString ClsTaxSlab::priceFreedDaysLeft(const QDate &today)
{
    // Exemptions cleared after an approval that started the tax afresh, to
    // an end before its start, entered no later than its day (one entered
    // after it was read by no approval): the shape an earlier release's
    // clearance left without a balance for the days it freed.
    struct Cleared
    {
        QString regNo;
        ExemptionJudged judged;
        QDate end;
    };
    std::vector<Cleared> cleared;
    for (db::Recordset rs = gCnn.query(QStringLiteral(
             "SELECT DISTINCT e.REGN_NO, e.EXEM_FR, e.EXEM_TO, e.OP_DT, e.ENTRY_SEQ FROM TAX_EXEM e JOIN "
             "(SELECT REGN_NO, CLEAR_TO, REMARK, OP_DT FROM TAX_CLEAR UNION ALL SELECT REGN_NO, CLEAR_TO, "
             "REMARK, OP_DT FROM ATAX_CLEAR UNION ALL SELECT REGN_NO, CLEAR_TO, REMARK, OP_DT FROM "
             "TAX_CLEAR_HIST) s ON s.REGN_NO = e.REGN_NO AND s.REMARK LIKE 'Road tax starts afresh: %' "
             "WHERE e.CLEAR_DT IS NOT NULL AND e.EXEM_TO IS NOT NULL AND s.CLEAR_TO IS NOT NULL AND "
             "date(e.EXEM_FR) <= date(s.CLEAR_TO) AND date(e.EXEM_TO) < date(s.CLEAR_TO) AND "
             "date(e.CLEAR_DT) > date(s.CLEAR_TO) AND (e.OP_DT IS NULL OR s.OP_DT IS NULL OR "
             "date(e.OP_DT) <= date(s.OP_DT)) ORDER BY e.REGN_NO, e.EXEM_FR"));
         !rs.eof(); rs.moveNext())
        cleared.push_back({rs.text(QStringLiteral("REGN_NO")),
                           {rs.field(QStringLiteral("EXEM_FR")).toDate(),
                            QDate(), // its end before the clearance is not kept: it ran on
                            {rs.field(QStringLiteral("ENTRY_SEQ")).toLongLong(),
                             rs.field(QStringLiteral("OP_DT")).toDate()}},
                           rs.field(QStringLiteral("EXEM_TO")).toDate()});
    QStringList written, unpriced;
    const QString named = OfficeNotes::named(gCnn);
    for (const Cleared &c : cleared) {
        std::vector<FreedHold> holds = freedHoldsOf(c.regNo, c.judged, c.end);
        std::erase_if(holds, [](const FreedHold &h) { return !h.start.has_value(); });
        std::vector<FreedRun> runs = freedRuns(holds);
        // Days a balance asks already (the clearance's, or an officer's
        // order of what they owe, of either head; open or collected) were
        // settled by it: the vehicle's days are not asked again.
        if (std::any_of(runs.begin(), runs.end(), [&c](const FreedRun &run) {
                return RegisterSql::anyRow(
                    QStringLiteral("SELECT REGN_NO FROM TAX_BALANCE WHERE REGN_NO = ? AND BAL_TAX + BAL_FINE "
                                   "> 0 AND TAX_FROM <= ? AND TAX_UPTO >= ?"),
                    {c.regNo, run.upto, run.from});
            }))
            continue;
        if (runs.empty())
            continue;
        const QString vehicle = QStringLiteral("Registration No %1: ").arg(c.regNo.trimmed());
        PricedRuns priced;
        try {
            priced = priceFreedRuns(*this, c.regNo, runs, today);
        } catch (const db::DbError &error) {
            if (const QString line = vehicle + error.description(); !named.contains(line))
                unpriced << line;
            continue;
        }
        // A vehicle's days are written whole or not at all: a balance of some
        // of them would settle the vehicle's days at the next opening, the
        // rest asked by no counter.
        if (!priced.unpriced.empty())
            priced.owed.clear();
        writeFreedRuns(c.regNo, priced, today);
        if (!priced.owed.empty())
            for (QString line : priced.told) {
                line[0] = line[0].toUpper();
                written << vehicle + line;
            }
        for (const auto &[run, due] : priced.unpriced)
            if (const QString line =
                    vehicle + unpricedText(run, due,
                                           QStringLiteral("no record of the office tells it, and no screen "
                                                          "records it"));
                !named.contains(line))
                unpriced << line;
    }
    QStringList note;
    if (!written.isEmpty())
        note << QStringLiteral(
                    "Days an earlier release freed by clearing an exemption to an earlier end, "
                    "priced now as each vehicle was taxed then and written as open balances: the "
                    "road tax counter (Tax > \"Road Tax - Collection\") asks each before any other "
                    "period, with its fine reckoned to the day it is collected, and until then "
                    "every judge of tax paid reads the vehicle owing:")
             << written;
    if (!unpriced.isEmpty())
        note << QStringLiteral(
                    "Days an earlier release freed by clearing an exemption to an earlier end that "
                    "cannot be priced yet (every judge of tax paid reads them paid until they are; "
                    "the program prices them when it next opens the office once what is missing "
                    "is recorded):")
             << unpriced;
    return note.join(QLatin1Char('\n'));
}
