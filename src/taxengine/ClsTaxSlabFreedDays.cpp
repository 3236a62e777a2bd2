// The tax of days an approval read exempted that the clearance of an
// exemption to an earlier end made owed (the freed days): priced as the
// vehicle was taxed before the approval, and reckoned anew, with its fine,
// on the day it is collected or an exemption changes.
#include "common/EntryOrder.h"
#include "common/Main.h"
#include "common/MoneyColumns.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "register/postreg/ConversionCriteria.h"
#include "register/postreg/TaxStartsAfresh.h"
#include "register/vehicle/TaxHeads.h"
#include "register/vehicle/TaxPaidUpTo.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxArithmetic.h"
#include "taxengine/TaxColumns.h"
#include "taxengine/TaxLedgerSql.h"

#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Dates.h"

#include <algorithm>
#include <set>

namespace {

// One recorded change of the vehicle's register row: a conversion
// (VEH_CONV) or an alteration (VEH_ALTER_HIST), the row it left behind, by
// its place in the order of entry (its day for a row written before the
// office kept the order) and its fee receipt.
struct RecordedChange
{
    EntryOrder::Entered entered;
    QString receipt;
    QVariantMap before; // the columns it changed, as they stood before it
    // An alteration an earlier release recorded without the Tax Mode: the
    // mode is told only while the class stands as it left it (an alteration
    // within its class keeps the mode); across classes it is untold.
    bool modeUntoldAcrossClasses = false;
};

// The columns of an alteration's history row that are not the vehicle's
// particulars.
bool particular(const QString &column)
{
    static const QStringList kept{QStringLiteral("REGN_NO"),  QStringLiteral("STATE_CD"),
                                  QStringLiteral("RTO_CD"),   QStringLiteral("RCPT_NO"),
                                  QStringLiteral("DEAL_CD"),  QStringLiteral("OP_DT"),
                                  QStringLiteral("ENTRY_SEQ")};
    return !kept.contains(column);
}

// Every change of the vehicle's row a conversion or an alteration recorded,
// oldest first. A conversion recorded before it kept the tax option leaves
// TAX_OPT out (untold).
std::vector<RecordedChange> recordedChanges(const QString &regNo)
{
    std::vector<RecordedChange> changes;
    for (db::Recordset rs = gCnn.query(QStringLiteral("SELECT RCPT_NO, OP_DT, OLD_VH_CLASS, OLD_VCH_CATG, "
                                                      "OLD_REGN_TYPE, OLD_TAX_OPT, OLD_ATAX_OPT, "
                                                      "ENTRY_SEQ FROM VEH_CONV WHERE NEW_REGN_NO = ?"),
                                       {regNo});
         !rs.eof(); rs.moveNext()) {
        RecordedChange change{
            {rs.field(QStringLiteral("ENTRY_SEQ")).toLongLong(), rs.field(QStringLiteral("OP_DT")).toDate()},
            rs.text(QStringLiteral("RCPT_NO")).trimmed(),
            {}};
        if (const int oldClass = int(rs.field(QStringLiteral("OLD_VH_CLASS")).toLongLong()); oldClass > 0) {
            change.before.insert(QStringLiteral("VH_CLASS"), oldClass);
            change.before.insert(QStringLiteral("PVT_COM"), ConversionCriteria::classMark(oldClass));
        }
        for (const auto &[column, stored] :
             {std::pair{"VCH_CATG", "OLD_VCH_CATG"}, std::pair{"REGN_TYPE", "OLD_REGN_TYPE"},
              std::pair{"TAX_OPT", "OLD_TAX_OPT"}})
            if (!rs.text(QLatin1String(stored)).trimmed().isEmpty())
                change.before.insert(QLatin1String(column), rs.value(QLatin1String(stored)));
        // The additional tax mode it had (null: an earlier release kept none,
        // and no conversion changes it).
        if (!rs.field(QStringLiteral("OLD_ATAX_OPT")).isNull())
            change.before.insert(QStringLiteral("ATAX_OPT"), rs.value(QStringLiteral("OLD_ATAX_OPT")));
        if (!change.before.contains(QStringLiteral("TAX_OPT")))
            change.before.insert(QStringLiteral("TAX_OPT"), QVariant()); // untold
        changes.push_back(std::move(change));
    }
    for (db::Recordset rs =
             gCnn.query(QStringLiteral("SELECT * FROM VEH_ALTER_HIST WHERE REGN_NO = ?"), {regNo});
         !rs.eof(); rs.moveNext()) {
        RecordedChange change{
            {rs.field(QStringLiteral("ENTRY_SEQ")).toLongLong(), rs.field(QStringLiteral("OP_DT")).toDate()},
            rs.text(QStringLiteral("RCPT_NO")).trimmed(),
            {}};
        for (const QString &name : rs.fieldNames())
            if (particular(name.toUpper()))
                change.before.insert(name.toUpper(), rs.value(name));
        // Modes an earlier release did not keep: the additional tax mode,
        // which no alteration changes, stands as it is; the Tax Mode is told
        // while the class stays.
        if (change.before.value(QStringLiteral("ATAX_OPT")).isNull())
            change.before.remove(QStringLiteral("ATAX_OPT"));
        if (change.before.value(QStringLiteral("TAX_OPT")).isNull()) {
            change.before.remove(QStringLiteral("TAX_OPT"));
            change.modeUntoldAcrossClasses = true;
        }
        changes.push_back(std::move(change));
    }
    // Rows that carry no place in the order came first, by their days.
    const auto order = [](const RecordedChange &c) {
        const bool numbered = c.entered.seq > 0;
        return std::tuple{numbered, c.entered.seq, numbered ? QDate() : c.entered.day};
    };
    std::stable_sort(
        changes.begin(), changes.end(),
        [&order](const RecordedChange &a, const RecordedChange &b) { return order(a) < order(b); });
    return changes;
}

// The vehicle's register row (OWNER columns by name, upper case) as it stood
// before the approval of the service paid under receipt (entered as
// approval): the row as it stands, each change recorded after it (by the
// order of entry, EntryOrder: a change approved later the same day too)
// undone, newest first,
// then the approval's own (a conversion's class, category, registration
// type and tax option, with the commercial mark of that class; an
// alteration's particulars). TAX_OPT is null where a conversion recorded
// before conversions kept it left the option untold. Empty where the
// register holds no row.
QVariantMap rowBefore(const QString &regNo, const QString &receipt, const EntryOrder::Entered &approval)
{
    QVariantMap row;
    const db::Recordset owner = gCnn.query(QStringLiteral("SELECT * FROM OWNER WHERE REGN_NO = ?"), {regNo});
    if (!RegisterSql::hasRow(owner))
        return row;
    for (const QString &name : owner.fieldNames())
        row.insert(name.toUpper(), owner.value(name));
    const std::vector<RecordedChange> changes = recordedChanges(regNo);
    const auto undo = [&row](const RecordedChange &change) {
        if (change.modeUntoldAcrossClasses && change.before.value(QStringLiteral("VH_CLASS")).toLongLong() !=
                                                  row.value(QStringLiteral("VH_CLASS")).toLongLong())
            row.insert(QStringLiteral("TAX_OPT"), QVariant()); // untold
        for (auto it = change.before.cbegin(); it != change.before.cend(); ++it)
            if (row.contains(it.key()) || it.key() == QLatin1String("TAX_OPT"))
                row.insert(it.key(), it.value());
    };
    for (auto it = changes.rbegin(); it != changes.rend(); ++it)
        if (it->receipt != receipt.trimmed() && EntryOrder::before(approval, it->entered, false))
            undo(*it);
    for (const RecordedChange &change : changes)
        if (change.receipt == receipt.trimmed())
            undo(change);
    return row;
}

// The head's payment the freed days from `from` were reckoned after: the
// last line of the head that pays a period, paid no later than the
// approval, whose period starts on or before that day (the receipt that
// reckoned them exempted, or the one before them). Its mode is the one the
// vehicle paid the head in, its criteria those the cashier chose.
struct PaidBefore
{
    QDate from, upto;
    QString mode;
    std::optional<tax::OtherCriteria> criteria;
};

std::optional<PaidBefore> paidBefore(const QString &regNo, int purCd, const QDate &from,
                                     const QDate &approved)
{
    const QString table = purCd == 58 ? QStringLiteral("RD_TAX") : QStringLiteral("ARD_TAX");
    const db::Recordset line = gCnn.query(
        QStringLiteral(
            "SELECT t.RECP_NO, t.TAX_FROM, t.TAX_UPTO, t.TAX_MODE FROM %1 t WHERE t.R_REG_NO = ? AND "
            "t.PUR_CD = ? AND %2 AND t.RECP_DT <= ? AND t.TAX_FROM <= ? ORDER BY t.TAX_UPTO DESC, "
            "t.RECP_DT DESC")
            .arg(table, TaxPaidUpTo::paysAPeriod(QStringLiteral("t"))),
        {regNo, purCd, approved, from});
    if (!RegisterSql::hasRow(line))
        return std::nullopt;
    PaidBefore paid{line.field(QStringLiteral("TAX_FROM")).toDate(),
                    line.field(QStringLiteral("TAX_UPTO")).toDate(),
                    line.text(QStringLiteral("TAX_MODE")).trimmed(), std::nullopt};
    // The criteria the road tax of that receipt was charged by.
    for (db::Recordset criteria =
             gCnn.query(QStringLiteral("SELECT OTHER_CRITERIA FROM RD_TAXPAID WHERE RECP_NO = ? "
                                       "AND PUR_CD = 58"),
                        {line.field(QStringLiteral("RECP_NO")).value()});
         !criteria.eof(); criteria.moveNext())
        if (const QString text = criteria.text(QStringLiteral("OTHER_CRITERIA")); !text.trimmed().isEmpty()) {
            paid.criteria = tax::parseOtherCriteria(text);
            break;
        }
    return paid;
}

// The latest start of the head (or of the road tax, which starts every
// head) that an approval other than the one of `receipt`, entered before it
// (by the order of entry; an earlier release's on the same day or before),
// wrote for days before `from`: the vehicle's tax ran afresh from the day
// after it settles. None where no such approval came.
std::optional<TaxStartsAfresh::Start> startBefore(const QString &regNo, int purCd, const QString &receipt,
                                                  const EntryOrder::Entered &approval, const QDate &from)
{
    std::optional<TaxStartsAfresh::Start> latest;
    std::vector<TaxStartsAfresh::Start> starts = TaxStartsAfresh::startsOf(regNo, purCd);
    if (purCd != TaxHeads::kRoadTax)
        for (const TaxStartsAfresh::Start &road : TaxStartsAfresh::startsOf(regNo, TaxHeads::kRoadTax))
            starts.push_back(road);
    for (const TaxStartsAfresh::Start &start : starts)
        if (start.receipt.trimmed() != receipt.trimmed() &&
            EntryOrder::before({start.seq, start.approved}, approval, true) && start.settled.isValid() &&
            start.settled < from && (!latest || latest->settled < start.settled))
            latest = start;
    return latest;
}

// The approval whose fee receipt a freed-days balance names: the start it
// wrote of the road tax or the additional tax.
std::optional<TaxStartsAfresh::Start> approvalOf(const QString &regNo, const QString &receipt)
{
    for (const int head : {TaxHeads::kRoadTax, TaxHeads::kAdditionalTax})
        for (const TaxStartsAfresh::Start &start : TaxStartsAfresh::startsOf(regNo, head))
            if (start.receipt.trimmed() == receipt.trimmed())
                return start;
    return std::nullopt;
}

} // namespace

ClsTaxSlab::FreedDaysTax ClsTaxSlab::freedDaysTax(const QString &regNo, const QString &receipt,
                                                  const QDate &approved, int purCd, const QDate &from,
                                                  const QDate &upto, const QDate &fineDay)
{
    FreedDaysTax owed;
    // The approval's place in the order of entry, by its start row.
    const std::optional<TaxStartsAfresh::Start> start = approvalOf(regNo, receipt);
    const EntryOrder::Entered approval{start ? start->seq : 0, approved};
    QVariantMap row = rowBefore(regNo, receipt, approval);
    if (row.isEmpty())
        throw tax::TaxError(QStringLiteral("Vehicle %1 is not in the register.").arg(regNo.trimmed()));
    std::optional<PaidBefore> paid = paidBefore(regNo, purCd, from, approved);
    // An earlier approval that started the tax afresh before those days (a
    // conversion before the alteration that read them exempted): from the
    // day of that approval the vehicle was taxed in its new mode, its
    // periods running from that day, whatever it paid before it.
    const std::optional<TaxStartsAfresh::Start> restarted =
        startBefore(regNo, purCd, receipt, approval, from);
    if (restarted && paid && paid->from <= restarted->settled)
        paid.reset();
    tax::TaxAmtRequest request;
    // The vehicle's periods run on from its payment before those days (or
    // from the day its tax started afresh); a vehicle never cleared counts
    // them from its first tax day.
    request.frDate = from;
    if (paid)
        request.frDate = paid->upto < from ? paid->upto.addDays(1) : paid->from;
    else if (restarted)
        request.frDate = restarted->settled.addDays(1);
    else if (const QDate first = TaxPaidUpTo::firstTaxDay(regNo); first.isValid() && first < from)
        request.frDate = first;
    request.toDate = upto;
    request.chargedFrom = from;
    request.chargedUpto = upto;
    request.paymentDate = fineDay;
    const bool optionTold = !row.value(QStringLiteral("TAX_OPT")).isNull();
    TaxHeads::Particulars was = TaxHeads::particularsOf(row);
    request.vehicle = counterVehicle(row, paid ? paid->criteria : std::nullopt);
    request.vehicle.taxType = purCd;
    request.vehicle.pvtComm = was.transport ? QStringLiteral(" 1") : QStringLiteral(" 2");
    for (db::Recordset trailers = GetAttachedTrailerDetail(regNo); !trailers.eof(); trailers.moveNext())
        request.vehicle.attachedTrailers
            << QStringLiteral(" %1>?< %2>?<0")
                   .arg(trailers.text(QStringLiteral("UL_WT")), trailers.text(QStringLiteral("LD_WT")));
    // A head the vehicle's options did not name is owed nothing, whatever its mode.
    if ((purCd == TaxHeads::kAdditionalTax && !TaxHeads::additionalTaxOption(was.ataxOpt)) ||
        (purCd == TaxHeads::kSpecialTax && !TaxHeads::specialTaxFitted(was.acFitted))) {
        owed.charged = false;
        return owed;
    }
    // The mode: the one the head was paid in before those days; else the
    // option the vehicle was taxed by then (as the counter collects it);
    // else, for a conversion recorded before conversions kept it, the one
    // mode the old class's slabs price the vehicle in on the first day.
    if (paid && !paid->mode.isEmpty()) {
        request.taxMode = paid->mode;
        // The payment tells the option an earlier release's conversion left untold.
        if (!optionTold) {
            row.insert(QStringLiteral("TAX_OPT"), paid->mode);
            was = TaxHeads::particularsOf(row);
        }
    } else if (optionTold) {
        request.taxMode = TaxHeads::counterMode(was.vhClass, was.transport, was.registered, from, was.taxOpt);
    } else {
        std::set<QString> modes;
        for (const char *mode : {"Y", "H", "Q", "M", "O", "L"}) {
            tax::SlabAmtRequest slab{QLatin1String(mode), from, from, newOldOf(regNo), request.vehicle};
            slab.vehicle.taxType = TaxHeads::kRoadTax;
            if (const std::optional<tax::TaxSlabRow> found = slabOn(slab, from))
                modes.insert(found->taxMode.trimmed());
        }
        if (modes.size() != 1) {
            owed.untold =
                QStringLiteral("the tax option the vehicle was taxed by before the approval is not on "
                               "record, no payment before those days tells it, and the old class's "
                               "slabs price it in %1")
                    .arg(modes.empty() ? QStringLiteral("no mode") : QStringLiteral("more than one mode"));
            return owed;
        }
        row.insert(QStringLiteral("TAX_OPT"), *modes.begin());
        was = TaxHeads::particularsOf(row);
        request.taxMode = TaxHeads::counterMode(was.vhClass, was.transport, was.registered, from, was.taxOpt);
    }
    // A head the counter did not charge the vehicle as it then was is owed nothing.
    if (purCd != TaxHeads::kRoadTax &&
        (was.taxOpt == QLatin1String("E") || !TaxHeads::chargedFor(was, purCd, from, upto))) {
        owed.charged = false;
        return owed;
    }
    // Days are priced as the road tax counter's engine prices them, and what
    // it cannot price them without is named, never priced at nothing.
    // No rule prices the days from `day`: the slab editor (and the class's
    // parameters, where none stand that day) records what prices them.
    const auto unpricedFrom = [&](const QDate &day) {
        const db::Recordset parm = tax::classParametersOn(was.vhClass, day);
        const bool noParameters = parm.eof();
        // The class's slabs judge the vehicle by a sale amount it lacks, and
        // one in force that day is for sale amounts above nothing: it may
        // price the days once the sale amount is recorded.
        if (!noParameters && request.vehicle.saleAmt <= 0 &&
            parm.text(QStringLiteral("CHKSALEAMT"))
                    .trimmed()
                    .compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0 &&
            RegisterSql::anyRow(
                QStringLiteral("SELECT SLAB_CODE FROM TAX_SLAB WHERE VCH_TYPE = ? AND TAX_TYPE = ? "
                               "AND TAX_ON_VCH LIKE ? AND DATE_FROM <= ? AND (DATE_TO IS NULL OR "
                               "DATE_TO >= ?) AND L_SALE_AMT > 0"),
                {request.vehicle.pvtComm, purCd, QStringLiteral("%,%1,%").arg(was.vhClass), day, day})) {
            owed.untold = QStringLiteral("no tax slab of its class %1 prices its %2 in the mode \"%3\" on %4 "
                                         "without the vehicle's sale amount, by which those slabs judge its "
                                         "tax, and none is recorded")
                              .arg(was.vhClass)
                              .arg(TaxPaidUpTo::periodHead(purCd), TaxHeads::modeName(request.taxMode),
                                   rt::formatDate(day));
            owed.road = QStringLiteral("record it at Registration > Administration > \"Change Registration "
                                       "Data\" (Sale Amount)");
            return owed;
        }
        owed.untold = QStringLiteral("%1 of its class %2 prices its %3 in the mode \"%4\" on %5")
                          .arg(noParameters ? QStringLiteral("neither a tax slab nor the class's parameters")
                                            : QStringLiteral("no tax slab"))
                          .arg(was.vhClass)
                          .arg(TaxPaidUpTo::periodHead(purCd), TaxHeads::modeName(request.taxMode),
                               rt::formatDate(day));
        owed.road = noParameters ? QStringLiteral("record them at Settings > Masters > Parameters and "
                                                  "Settings > Masters > \"Tax Slab\"")
                                 : QStringLiteral("record one at Settings > Masters > \"Tax Slab\"");
        return owed;
    };
    // Every slab the days run through prices the head in the vehicle's mode
    // (a periodic mode by a slab of any periodic mode): where the mode's slab
    // ends within them and only another mode's stands after it, the engine
    // would charge the days up to that end alone.
    const auto periodic = [](const QString &mode) { return tax::isPeriodicMode(mode); };
    for (QDate day = from; day.isValid() && day <= upto;) {
        const tax::SlabAmtRequest slab{request.taxMode, day, day, newOldOf(regNo), request.vehicle};
        const QStringList modes = modesOn(slab, day);
        if (!modes.contains(request.taxMode) &&
            !(periodic(request.taxMode) && std::any_of(modes.begin(), modes.end(), periodic)))
            return unpricedFrom(day);
        const std::optional<tax::TaxSlabRow> found = slabOn(slab, day);
        if (!found || !found->dateTo || *found->dateTo < day)
            break;
        day = found->dateTo->addDays(1);
    }
    const tax::TaxAmount answer = computeTaxAmount(request);
    // The engine stops charging at the first day no rule prices (a slab
    // ended within the days, or before them within their period): priced in
    // part, the days would read paid beyond what was asked.
    if (answer.unpricedFrom.isValid() && answer.unpricedFrom <= upto)
        return unpricedFrom(answer.unpricedFrom);
    owed.tax = std::max<qint64>(0, answer.tax - answer.exempted - answer.rebate + answer.surcharge);
    owed.fine = owed.tax > 0 ? answer.penalty : 0;
    owed.roundsToNothing = owed.tax == 0 && answer.tax > 0;
    owed.unpricedFrom =
        answer.unpricedFrom.isValid() && answer.unpricedFrom <= upto ? answer.unpricedFrom : QDate();
    return owed;
}

ClsTaxSlab::FreedDaysTax ClsTaxSlab::freedBalanceDue(const QString &regNo, const QString &freedBy, int purCd,
                                                     const QDate &from, const QDate &upto, const QDate &day)
{
    const std::optional<TaxStartsAfresh::Start> approval = approvalOf(regNo, freedBy);
    if (!approval)
        throw tax::TaxError(QStringLiteral("The approval of receipt %1 that read the days of vehicle %2 "
                                           "exempted is no longer on record.")
                                .arg(freedBy.trimmed(), regNo.trimmed()));
    return freedDaysTax(regNo, approval->receipt, approval->approved, purCd, from, upto, day);
}

ClsTaxSlab::FreedDaysTax ClsTaxSlab::freedBalanceDue(const db::Recordset &balance, const QDate &day)
{
    FreedDaysTax stored;
    stored.tax = balance.field(QStringLiteral("BAL_TAX")).toLongLong();
    stored.fine = balance.field(QStringLiteral("BAL_FINE")).toLongLong();
    const QString freedBy = balance.text(QStringLiteral("FREED_BY")).trimmed();
    if (freedBy.isEmpty())
        return stored;
    // Where the days can no longer be priced (their slab withdrawn, the
    // approval gone), the figure last reckoned stands.
    try {
        FreedDaysTax due = freedBalanceDue(balance.text(QStringLiteral("REGN_NO")).trimmed(), freedBy,
                                           int(balance.field(QStringLiteral("PUR_CD")).toLongLong()),
                                           balance.field(QStringLiteral("TAX_FROM")).toDate(),
                                           balance.field(QStringLiteral("TAX_UPTO")).toDate(), day);
        return due.untold.isEmpty() ? due : stored;
    } catch (const tax::TaxError &) {
        return stored;
    }
}

void ClsTaxSlab::repriceFreedBalances(const QString &regNo, const QDate &day)
{
    db::Recordset rows = gCnn.query(
        QStringLiteral("SELECT * FROM TAX_BALANCE WHERE REGN_NO = ? AND FREED_BY IS NOT NULL AND FREED_BY <> "
                       "'' AND %1")
            .arg(tax::ledger::kOpenBalance),
        {regNo.trimmed()});
    struct Priced
    {
        QVariant purCd, from, upto, freedBy;
        FreedDaysTax due;
    };
    std::vector<Priced> priced;
    for (; !rows.eof(); rows.moveNext())
        priced.push_back({rows.field(QStringLiteral("PUR_CD")).value(),
                          rows.field(QStringLiteral("TAX_FROM")).value(),
                          rows.field(QStringLiteral("TAX_UPTO")).value(),
                          rows.field(QStringLiteral("FREED_BY")).value(), freedBalanceDue(rows, day)});
    for (const Priced &p : priced) {
        WriterGuard::requireAmount(double(p.due.tax), QStringLiteral("The tax of the days freed"),
                                   money::kBalanceTax);
        WriterGuard::requireAmount(double(p.due.fine), QStringLiteral("The fine of the days freed"),
                                   money::kBalanceFine);
        gCnn.execute(QStringLiteral("UPDATE TAX_BALANCE SET BAL_TAX = ?, BAL_FINE = ? WHERE REGN_NO = ? AND "
                                    "PUR_CD = ? AND TAX_FROM = ? AND TAX_UPTO = ? AND FREED_BY = ? AND %1")
                         .arg(tax::ledger::kOpenBalance),
                     {p.due.tax, p.due.fine, regNo.trimmed(), p.purCd, p.from, p.upto, p.freedBy});
    }
}
