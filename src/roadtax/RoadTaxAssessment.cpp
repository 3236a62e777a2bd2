/*
 * Works out what a vehicle owes at the tax counter and turns it into the lines a collection books.
 * applyOfficeParameters writes the calendar and rebate settings into the request, so it must run
 * before assess for them to count. assess then asks the tax engine head by head, road tax first,
 * and returns the rows with their periods, remarks and unpriced days. loadOpenBalance fills the
 * same Assessment from an open balance instead, and collectionLines accepts either kind. Nothing
 * is kept between calls: the request and the Assessment carry the figures, while paid-up days are
 * read from the ledger when needed.
 */
#include "roadtax/RoadTaxAssessment.h"

#include "common/Main.h"
#include "common/globals.h"
#include "register/vehicle/TaxHeads.h"
#include "register/vehicle/TaxPaidUpTo.h"

#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxArithmetic.h"
#include "taxengine/TaxColumns.h"
#include "taxengine/TaxLedgerSql.h"

#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

#include <QStringList>
#include <algorithm>
#include <optional>
#include <vector>

namespace roadtax {

namespace {

// Zero doubles as the mark of a mode that is not collected by periods. The match is exact, so a
// padded or lower-case letter also gives zero.
int monthsOf(const QString &mode)
{
    if (mode == QLatin1String("Y"))
        return 12;
    if (mode == QLatin1String("Q"))
        return 3;
    if (mode == QLatin1String("M"))
        return 1;
    return 0;
}

bool periodic(const QString &mode)
{
    return monthsOf(mode) > 0;
}

} // namespace

// Steps forward from the first day until a step reaches the last day, which is inclusive. Yearly
// from 1 Apr 2023 to 31 Mar 2025 steps to 1 Apr 2024, then 1 Apr 2025, and gives 2.
int countPeriods(const QDate &from, const QDate &to, const QString &mode)
{
    if (!periodic(mode) || !from.isValid() || !to.isValid())
        return 0;
    int count = 0;
    QDate d = from;
    // The step comes before the test, so valid dates give at least one period, even when the last
    // day is not after the first.
    do {
        if (mode == QLatin1String("Y"))
            d = rt::addMonths(d, 12);
        else if (mode == QLatin1String("Q"))
            d = rt::addMonths(d, 3);
        else
            d = d.addDays(30);
        ++count;
    } while (d < to);
    return count;
}

// Takes the periods asked for, then adds more until the last one reaches the payment date.
// Quarterly without calendar periods, from 1 Apr and paid on 15 Aug with start 1: the first end,
// 30 Jun, is too early, so a second period to 30 Sep is added.
PeriodsDue periodsDue(const QDate &from, const QDate &payment, const QString &mode, bool calendar, int start)
{
    PeriodsDue due;
    const int months = monthsOf(mode);
    if (months == 0 || !from.isValid())
        return due;
    // Calendar periods end where dateOfInterval puts the end of the running day's interval.
    // Otherwise a period ends the day before the same day some months on: a quarter from 10 Apr
    // ends on 9 Jul.
    const auto nextEnd = [&](const QDate &running) {
        return calendar ? tax::dateOfInterval(running, mode, QStringLiteral("L"))
                        : rt::addMonths(running, months).addDays(-1);
    };
    // With calendar periods the payment date is moved by the same function that yields the period
    // ends, so the loop below compares like with like.
    const QDate limit = calendar ? tax::dateOfInterval(payment, mode, QStringLiteral("L")) : payment;
    QDate running = from;
    // A start of zero or less still gives one period. These periods are charged even when they run
    // past the payment date, which is how tax is paid ahead.
    due.periods = std::max(start, 1);
    for (int i = 0; i < due.periods; ++i) {
        due.lastEnd = nextEnd(running);
        running = due.lastEnd.addDays(1);
    }
    while (due.lastEnd < limit) {
        due.lastEnd = nextEnd(running);
        running = due.lastEnd.addDays(1);
        ++due.periods;
    }
    return due;
}

// Gives each flagged field a grid cell and leaves no gap for the others. With three text fields
// and three lists flagged, the texts take row 0, columns 0 to 2, and the lists take (1,0), (1,1)
// and (2,0).
std::array<FieldPlace, kCriterionTextFields + kCriterionListFields>
placeCriterionFields(const std::array<bool, kCriterionTextFields + kCriterionListFields> &flags)
{
    std::array<FieldPlace, kCriterionTextFields + kCriterionListFields> places{};
    int row = 0;
    int column = 0;
    const auto place = [&](std::size_t i, int perRow) {
        if (!flags[i])
            return;
        places[i] = {true, row, column};
        if (++column == perRow) {
            column = 0;
            ++row;
        }
    };
    for (std::size_t i = 0; i < kCriterionTextFields; ++i)
        place(i, 4);
    // Closes a partly filled text row so that the lists start on a fresh one. A full row has
    // already moved on by itself, and with no text field flagged the lists start at row 0.
    if (column > 0) {
        column = 0;
        ++row;
    }
    for (std::size_t i = kCriterionTextFields; i < places.size(); ++i)
        place(i, 2);
    return places;
}

bool flagSet(const QString &flag, bool exact)
{
    return exact ? flag == QLatin1String("Y") : flag.trimmed().toUpper() == QLatin1String("Y");
}

// Only a percentage type earns the rebate, and any fine on the row forfeits it. On an amount of
// 1000 with 200 exempted, a rate of 5 gives 800 * 5 / 100 = 40, as a whole number.
double fullYearRebate(const TaxRow &row, const QString &type, double amount)
{
    if (amount <= 0 || row.fine != 0 || type != QLatin1String("%"))
        return 0;
    const double rebate = double(rt::cLng((row.amount - row.exempted) * amount / 100));
    return rebate < 0 ? 0 : rebate;
}

QString defaultMode(int vhClass, bool transport, const QDate &registered, const QDate &from,
                    const QString &taxOpt)
{
    return TaxHeads::counterMode(vhClass, transport, registered, from, taxOpt);
}

// Reads the vehicle code, from date and transport flag, so these must already be set in the
// request. The parameter rows are handed back for the caller's own use.
db::Recordset applyOfficeParameters(ClsTaxSlab &engine, AssessmentRequest &request)
{
    db::Recordset parameters =
        engine.GetVchTaxParameter(request.vehicle.vchCode, rt::formatDate(request.from), "B");
    request.calendarPeriods =
        !parameters.eof() &&
        parameters.text(QStringLiteral("ChkCalendarQtr")).trimmed() == QLatin1String("Y");
    // Cleared first so that a request used again does not keep an earlier rebate. An empty type
    // makes fullYearRebate give nothing.
    request.rebateType.clear();
    request.rebateAmount = 0;
    if (request.transport) {
        const db::Recordset rebate = engine.GetTaxParameter(4);
        if (!rebate.eof()) {
            request.rebateType = rebate.text(QStringLiteral("AMT_TYPE")).trimmed();
            request.rebateAmount = rebate.field(QStringLiteral("AMOUNT")).toDouble();
        }
    }
    return parameters;
}

// The order of the questions matters: the engine's end date for the road tax replaces toDate, and
// the heads after it are asked up to that day. The request itself is not changed.
Assessment assess(ClsTaxSlab &engine, const AssessmentRequest &request)
{
    Assessment a;
    a.from = request.from;
    // A one-time or life-time tax is one period, which the engine is asked
    // for as a span of thirty days from the from date; the engine itself
    // decides what the one period covers.
    QDate toDate = request.from.addDays(30 * a.periods - 1);
    if (periodic(request.mode)) {
        const PeriodsDue due =
            periodsDue(request.from, request.payment, request.mode, request.calendarPeriods, request.periods);
        a.periods = due.periods;
        toDate = due.lastEnd;
    }
    // Puts one question to the engine on a copy of the request's vehicle. Only the road tax is
    // asked with the vehicle as found; the other heads get the request's number and are not
    // treated as a first coming.
    const auto askEngine = [&](int purCd, const QString &mode, bool asVehicleFound, const QDate &from,
                               const QDate &to) {
        tax::TaxAmtRequest r;
        r.taxMode = mode;
        r.paymentDate = request.payment;
        r.frDate = from;
        r.toDate = to;
        r.vehicle = request.vehicle;
        r.vehicle.taxType = purCd;
        if (!asVehicleFound) {
            r.vehicle.regNo = request.regNo;
            r.vehicle.firstTimeComming = false;
        }
        // Age in years to one decimal, on the payment date: 30 months give 2.5. Without a
        // registration date the field keeps its default.
        if (r.vehicle.regDate.isValid())
            r.vchAge = rt::roundHalfEven(rt::monthsBetween(r.vehicle.regDate, request.payment) / 12.0, 1);
        return engine.computeTaxAmount(r);
    };
    // A head of periods is charged only for days a rule prices: where none
    // prices a day of its period, it is charged the whole periods before
    // that day and no more, and the days from it are named (UnpricedDays).
    // A head other than the road tax that no rule prices on any day of the
    // span is one the counter does not charge the vehicle
    // (TaxHeads::chargedFor); one whose first days no rule prices and a
    // later day does is charged nothing now, as any head whose first period
    // no rule prices whole. The special fee clears no days.
    const auto askTo = [&](int purCd, const QString &mode, bool asVehicleFound, const QDate &from,
                           const QDate &to) {
        const tax::TaxAmount answer = askEngine(purCd, mode, asVehicleFound, from, to);
        if (!answer.unpricedFrom.isValid() || !periodic(mode) || purCd == kSpecialFee)
            return answer;
        // The road tax does not leave here: its unpriced days must be noted even when no day is
        // priced, because the code below bounds the whole visit by them.
        if (purCd != 58 && answer.unpricedFrom <= from && answer.tax <= 0)
            return answer;
        a.unpriced.append({purCd, answer.unpricedFrom, std::max(to, answer.endDate)});
        // A second question, cut off at the last priced day, so that tax, fine and exemption all
        // belong to the shorter span instead of being scaled down here.
        if (answer.pricedTo.isValid() && answer.pricedTo >= from)
            return askEngine(purCd, mode, asVehicleFound, from, answer.pricedTo);
        // The blank answer has no end date, which the road tax branch below reads as nothing to
        // charge.
        return tax::TaxAmount{};
    };
    // toDate is captured by reference, so a call made after the road tax sees the end date the
    // engine settled on.
    const auto ask = [&](int purCd, const QString &mode, bool asVehicleFound, const QDate &from) {
        return askTo(purCd, mode, asVehicleFound, from, toDate);
    };
    const auto copy = [&](TaxRow &row, const tax::TaxAmount &answer, bool full) {
        row.amount = double(answer.tax);
        if (!full)
            return;
        row.exempted = double(answer.exempted);
        row.fine = double(answer.penalty);
        row.rebate = double(answer.rebate);
        row.surcharge = double(answer.surcharge);
    };
    // Four quarters or twelve months count as a year, but only exactly that many; a yearly mode
    // qualifies with any number of periods.
    const bool fullYear = request.transport && (request.mode == QLatin1String("Y") ||
                                                (request.mode == QLatin1String("Q") && a.periods == 4) ||
                                                (request.mode == QLatin1String("M") && a.periods == 12));
    // Adds to the rebate the engine may already have given. A remark, which manualOrderCaption
    // shows as an officer's manual order, rules the office rebate out.
    const auto rebate = [&](TaxRow &row, bool remarkFree) {
        if (fullYear && remarkFree)
            row.rebate += fullYearRebate(row, request.rebateType, request.rebateAmount);
    };

    if (!request.roadTax) {
        // The heads behind the road tax, each alone over its own periods: its
        // first day owed to the end of the period that holds the payment
        // date. A head in step with the road tax goes with it; the special
        // fee and the dealer's tax are asked with the road tax only.
        a.rows[0].clearAmounts();
        // The request's own period does not apply here. Dates and count are built up again from
        // the heads that are charged, and stay blank if there are none.
        a.from = {};
        a.upto = {};
        a.periods = 0;
        if (!periodic(request.mode))
            return a;
        const QList<HeadBehind> behind = headsBehind(request.regNo, request.from);
        for (std::size_t i : {std::size_t(1), std::size_t(2)}) {
            TaxRow &row = a.rows[i];
            const bool ticked = row.purCd == 59 ? request.addlTax : request.specialTax;
            const auto own =
                std::ranges::find_if(behind, [&](const HeadBehind &h) { return h.purCd == row.purCd; });
            if (!ticked || own == behind.end())
                continue;
            // From the day after its own paid-up day: the fine of its late
            // periods runs from there, as the engine fines it.
            const QDate from = tax::ledger::paidUpTo(request.regNo.trimmed(), row.purCd).addDays(1);
            const PeriodsDue due =
                periodsDue(from, request.payment, request.mode, request.calendarPeriods, 1);
            const tax::TaxAmount answer = askTo(row.purCd, request.mode, false, from, due.lastEnd);
            copy(row, answer, true);
            row.from = from;
            row.upto = answer.endDate.isValid() ? answer.endDate : due.lastEnd;
            if (row.purCd == 59)
                a.addlRemark = answer.remark.trimmed();
            // Judged on this head's own period count, since each head here may be behind by a
            // different span.
            const bool ownYear =
                request.transport && (request.mode == QLatin1String("Y") ||
                                      (request.mode == QLatin1String("Q") && due.periods == 4) ||
                                      (request.mode == QLatin1String("M") && due.periods == 12));
            if (ownYear && (row.purCd != 59 || a.addlRemark.isEmpty()))
                row.rebate += fullYearRebate(row, request.rebateType, request.rebateAmount);
            // The visit spans from the earliest start to the latest end, and the count is that of
            // the head ending last. Quarterly, with one head from 1 Jan to 30 Jun and the other
            // from 1 Apr to 30 Sep, it runs 1 Jan to 30 Sep with 2 periods.
            if (!a.from.isValid() || row.from < a.from)
                a.from = row.from;
            if (!a.upto.isValid() || row.upto > a.upto) {
                a.upto = row.upto;
                a.periods = countPeriods(row.from, row.upto, request.mode);
            }
        }
        return a;
    }
    const tax::TaxAmount road = ask(58, request.mode, true, request.from);
    copy(a.rows[0], road, true);
    rebate(a.rows[0], road.remark.trimmed().isEmpty());
    a.remark = road.remark.trimmed();
    a.upto = toDate;
    // Only the road tax has been asked so far, so an entry in this list can only be its own.
    if (!a.unpriced.isEmpty()) {
        // The road tax's days that a rule prices bound the visit: its whole
        // periods before the first day none prices, or nothing at all.
        if (!road.endDate.isValid()) {
            a.rows[0].clearAmounts();
            a.periods = 0;
            a.upto = {};
            return a;
        }
        a.periods = countPeriods(request.from, road.endDate, request.mode);
    }
    if (road.endDate.isValid()) {
        // The period charged is the engine's: the heads that follow are asked
        // for the same period, and the ledger stores it.
        a.upto = road.endDate;
        toDate = road.endDate;
        // The engine may end later than the periods reckoned beforehand; the count is raised to
        // match but not lowered here.
        if (periodic(request.mode))
            a.periods = std::max(a.periods, countPeriods(request.from, road.endDate, request.mode));
    }
    // A head runs from the day after its own paid-up day. Where its own
    // payment reaches into the period (its road tax left uncollected, or
    // settled by an order), it runs from the day after; a head paid for the
    // whole period is left out. A head collected period by period whose own
    // payment stops short of the road tax's (its box left unticked at an
    // earlier visit) is asked back to its first day owed, fined as the engine
    // fines it: no day of it is left that the counter never asks. The dealer's
    // tax is one payment, asked with the road tax.
    const auto headFrom = [&](TaxRow &row, bool ownPeriods) {
        const QString regNo = request.regNo.trimmed();
        const QDate paid = regNo.isEmpty() ? QDate() : tax::ledger::paidUpTo(regNo, row.purCd);
        if (!paid.isValid())
            return true;
        if (paid < request.from) {
            if (ownPeriods && paid.addDays(1) < request.from)
                row.from = paid.addDays(1);
            return true;
        }
        if (paid >= toDate)
            return false;
        row.from = paid.addDays(1);
        return true;
    };
    const auto from = [&](const TaxRow &row) { return row.from.isValid() ? row.from : request.from; };
    // A head priced for fewer days than the road tax ends where it is priced.
    const auto endsPriced = [&](TaxRow &row, const tax::TaxAmount &answer) {
        if (answer.endDate.isValid() && answer.endDate < toDate)
            row.upto = answer.endDate;
    };
    // headFrom stands last in the condition because it reads the ledger and may change the row,
    // which must not happen for a head that is not asked.
    if (request.addlTax && chargesAdditionalTax(request.mode) && headFrom(a.rows[1], true)) {
        const tax::TaxAmount addl = ask(59, request.mode, false, from(a.rows[1]));
        copy(a.rows[1], addl, true);
        endsPriced(a.rows[1], addl);
        a.addlRemark = addl.remark.trimmed();
        rebate(a.rows[1], a.addlRemark.isEmpty());
    }
    if (request.specialTax && headFrom(a.rows[2], true)) {
        const tax::TaxAmount special = ask(97, request.mode, false, from(a.rows[2]));
        copy(a.rows[2], special, true);
        endsPriced(a.rows[2], special);
        rebate(a.rows[2], true);
    }
    // The mode is fixed and not periodic, so askTo hands the engine's answer back uncut, and only
    // the tax figure is copied.
    if (request.dealerTax && headFrom(a.rows[3], false))
        copy(a.rows[3], ask(98, QStringLiteral("L"), false, from(a.rows[3])), false);
    a.specialFee = double(ask(kSpecialFee, request.mode, false, request.from).tax);
    return a;
}

// Builds one message for all the unpriced spans, empty when there are none. The first span names
// the vehicle and its class; later ones are joined on with "nor its".
QString unpricedNote(const Assessment &a, const QString &regNo, int vhClass, const QString &classText)
{
    if (a.unpriced.isEmpty())
        return {};
    QStringList days;
    bool noParameters = false;
    for (const UnpricedDays &u : a.unpriced) {
        // One span without class parameters is enough to switch the wording, and the advice on
        // what to record, for the whole note.
        noParameters = noParameters || tax::classParametersOn(vhClass, u.from).eof();
        QString head = (days.isEmpty() ? QStringLiteral("the ") : QStringLiteral("its ")) +
                       TaxPaidUpTo::periodHead(u.purCd);
        if (days.isEmpty())
            head += QStringLiteral(" of Registration No ") + regNo.trimmed() +
                    (classText.trimmed().isEmpty()
                         ? QString()
                         : QStringLiteral(" (class ") + classText.trimmed() + QLatin1Char(')'));
        days << head + QStringLiteral(" from ") + rt::formatDate(u.from) +
                    (u.to.isValid() ? QStringLiteral(" to ") + rt::formatDate(u.to) : QString());
    }
    QString note =
        (noParameters ? QStringLiteral("Neither a tax slab nor its class's parameters price ")
                      : QStringLiteral("No tax slab prices ")) +
        days.join(QStringLiteral(", nor ")) +
        QStringLiteral(". Those days are not collected now: they are asked once ") +
        (noParameters ? QStringLiteral("the class's parameters and a tax slab price them (Settings > "
                                       "Masters > Parameters, Settings > Masters > Tax Slab).")
                      : QStringLiteral("a tax slab prices them (Settings > Masters > Tax Slab)."));
    // Looks at the tax rows alone, so a special fee by itself still reads as nothing collected.
    const bool charged =
        std::ranges::any_of(a.rows, [](const TaxRow &row) { return row.amount > 0; }) && a.upto.isValid();
    note += charged
                ? QStringLiteral(" The tax is collected up to ") + rt::formatDate(a.upto) + QLatin1Char('.')
                : QStringLiteral(" Nothing is collected now.");
    return note;
}

bool chargesAdditionalTax(const QString &mode)
{
    return TaxHeads::chargesAdditionalTax(mode);
}

// Lists the heads whose payment stops short of the road tax's first day, each with the first day
// it owes. A head with no paid-up day at all is not listed.
QList<HeadBehind> headsBehind(const QString &regNo, const QDate &roadFrom)
{
    QList<HeadBehind> behind;
    const QString vehicle = regNo.trimmed();
    if (vehicle.isEmpty() || !roadFrom.isValid())
        return behind;
    for (const int head : TaxHeads::kOtherHeads) {
        const QDate paid = tax::ledger::paidUpTo(vehicle, head);
        // Paid to the day before the road tax begins is in step: with a road tax from 1 Apr, 31
        // Mar is skipped and 30 Mar goes on to the next test.
        if (!paid.isValid() || paid.addDays(1) >= roadFrom)
            continue;
        // The gap can be covered by exemptions, so it is searched for a day really owed. No such
        // day, or a head not charged over those days, means the head is not behind.
        const QDate owed = TaxPaidUpTo::firstDayOwed(TaxPaidUpTo::exemptionsOf(vehicle, head),
                                                     paid.addDays(1), roadFrom.addDays(-1));
        if (owed.isValid() && TaxHeads::charged(vehicle, head, owed, roadFrom.addDays(-1)))
            behind << HeadBehind{head, owed};
    }
    return behind;
}

QString manualOrderCaption(const QString &roadRemark, const QString &addlRemark)
{
    const QString by = QStringLiteral(" Manually Calculated and Entered By Taxation Officer ");
    QString caption;
    if (!roadRemark.isEmpty())
        caption = QStringLiteral("(Road Tax #") + by + roadRemark + QStringLiteral(".)");
    if (!addlRemark.isEmpty()) {
        // Both ordered: the road tax's caption names both taxes, with its own remark.
        if (caption.isEmpty())
            caption = QStringLiteral("(Additional Tax") + by + addlRemark + QStringLiteral(".)");
        else
            caption.replace(QLatin1Char('#'), QStringLiteral("and Additional Tax"));
    }
    return caption;
}

// Discards whatever the Assessment held. True means that at least one balance row matched a head;
// on false the dates may already be filled in, so the result must be tested before use.
bool loadOpenBalance(ClsTaxSlab &engine, const QString &regNo, Assessment &a, const QDate &day)
{
    a = Assessment();
    a.balance = true;
    a.periods = 0;
    db::Recordset rows = engine.GetTaxBalance(regNo, 0);
    if (rows.eof())
        return false;
    // The rows come oldest period first; the balance keeps its own period.
    a.from = rows.field(QStringLiteral("TAX_FROM")).toDate();
    a.upto = rows.field(QStringLiteral("TAX_UPTO")).toDate();
    bool loaded = false;
    // Only rows of the first row's exact period are taken, since an Assessment holds one period.
    // The others are passed over, not merged.
    for (; !rows.eof(); rows.moveNext()) {
        if (rows.field(QStringLiteral("TAX_FROM")).toDate() != a.from ||
            rows.field(QStringLiteral("TAX_UPTO")).toDate() != a.upto)
            continue;
        // A balance of freed days is asked as arrears are, its tax and fine
        // reckoned to the day it is paid, as the collection books it.
        const ClsTaxSlab::FreedDaysTax due = engine.freedBalanceDue(rows, day);
        // Keeps the first reason found, so later rows do not overwrite it.
        if (a.balanceUnpriced.isEmpty())
            a.balanceUnpriced = freedDaysUnpriced(engine, rows, day);
        for (TaxRow &row : a.rows)
            if (row.purCd == rows.field(QStringLiteral("PUR_CD")).toInt()) {
                // Tax goes in as an adjustment, not as an amount, and is added up, so several rows
                // for one head make one sum.
                row.adjustment += double(due.tax);
                row.fine += double(due.fine);
                loaded = true;
                break;
            }
    }
    return loaded;
}

// Returns the reason a balance of freed days cannot be collected, or an empty text when it can or
// when the balance does not come from freed days.
QString freedDaysUnpriced(ClsTaxSlab &engine, const db::Recordset &balance, const QDate &day)
{
    const QString freedBy = balance.text(QStringLiteral("FREED_BY")).trimmed();
    if (freedBy.isEmpty())
        return {};
    const QString regNo = balance.text(QStringLiteral("REGN_NO")).trimmed();
    const int purCd = int(balance.field(QStringLiteral("PUR_CD")).toLongLong());
    const QDate from = balance.field(QStringLiteral("TAX_FROM")).toDate();
    const QDate upto = balance.field(QStringLiteral("TAX_UPTO")).toDate();
    ClsTaxSlab::FreedDaysTax due;
    try {
        due = engine.freedBalanceDue(regNo, freedBy, purCd, from, upto, day);
    } catch (const tax::TaxError &) {
        return {}; // its approval gone: the figure last reckoned stands
    }
    QString why;
    // Unpriced days are reported ahead of the other reason, and only one of the two is given.
    if (due.unpricedFrom.isValid())
        why = QStringLiteral("no tax slab prices them from ") + rt::formatDate(due.unpricedFrom) +
              QStringLiteral(": record one at Settings > Masters > \"Tax Slab\"");
    else if (!due.untold.isEmpty() && !due.road.isEmpty())
        why = due.untold + QStringLiteral(": ") + due.road;
    if (why.isEmpty())
        return {};
    return QStringLiteral("The balance of the %1 of Registration No %2 for %3 to %4, days freed from its "
                          "exemption, is collected only when the tax slabs in force price all of its days; "
                          "%5. Nothing is collected of it now.")
        .arg(TaxPaidUpTo::periodHead(purCd), regNo, rt::formatDate(from), rt::formatDate(upto), why);
}

double openExcess(ClsTaxSlab &engine, const QString &regNo)
{
    double excess = 0;
    for (db::Recordset rows = engine.GetTaxExcess(regNo, 58); !rows.eof(); rows.moveNext())
        excess += rows.field(QStringLiteral("EXCESS_AMT")).toDouble();
    return excess;
}

QDate clearedUpTo(const QString &regNo)
{
    return tax::ledger::paidUpTo(regNo.trimmed(), 58);
}

bool paysOnSaleAmount(int vhClass)
{
    static const QList<int> classes{1, 2, 3, 4, 5, 6, 15, 16, 17, 18, 19, 31, 57, 58, 72};
    return classes.contains(vhClass);
}

// Replaces the engine's tax with one based on the sale amount. For 52000 and 13 periods: 52000 *
// 1.2 * 5 / 100 = 3120, divided by 52 is 60, times 13 is 780. False means nothing was changed.
bool applySaleAmountTax(Assessment &a, int vhClass, qint64 saleAmount, double periods)
{
    if (!paysOnSaleAmount(vhClass) || saleAmount == 0)
        return false;
    // Saved before the rows are cleared, because the engine's fine on the road tax still applies
    // to the new figure.
    const double penalty = a.rows[0].fine;
    for (TaxRow &row : a.rows) {
        row.clearAmounts();
        row.adjustment = 0;
    }
    a.rows[0].amount = double(rt::cLng(double(saleAmount) * 1.2 * 5 / 100 / 52 * periods));
    a.rows[0].fine = penalty;
    a.specialFee = 0;
    return true;
}

double netTotal(const std::array<TaxRow, 4> &rows, double specialFee, double serviceFee)
{
    double total = specialFee + serviceFee;
    for (const TaxRow &row : rows)
        total += row.total();
    return total;
}

// Builds the tax lines, then the fee lines, and only then spreads the cash, which needs the
// finished totals. Throws TaxError when there is an excess but no tax line to carry it.
QList<tax::CollectionLine> collectionLines(const CollectionRequest &request)
{
    QList<tax::CollectionLine> lines;
    const Assessment &a = request.assessment;
    const QString from = a.from.isValid() ? rt::formatDate(a.from) : QString();
    const QString upto = a.upto.isValid() ? rt::formatDate(a.upto) : QString();
    for (const TaxRow &row : a.rows) {
        // A row whose net comes to zero or less is not booked at all.
        if (row.total() <= 0)
            continue;
        tax::CollectionLine line;
        line.regNo = request.regNo;
        line.purCd = row.purCd;
        const bool dealer = row.purCd == 98;
        // A balance is booked under its own mode for all heads, the dealer's tax included.
        line.taxMode = a.balance ? QStringLiteral("B") : dealer ? QStringLiteral("L") : request.mode;
        line.fromDate = row.from.isValid() ? rt::formatDate(row.from) : from;
        // A dealer's life-time tax has no end.
        line.uptoDate = dealer && !a.balance ? QString()
                        : row.upto.isValid() ? rt::formatDate(row.upto)
                                             : upto;
        line.adjustment = row.adjustment;
        line.tax = row.amount;
        line.exempted = row.exempted;
        line.rebate = row.rebate;
        line.surcharge = row.surcharge;
        line.fine = row.fine;
        line.excessSetOff = row.purCd == 58 && request.excessSetOff;
        line.otherCriteria = row.purCd == 58 ? request.otherCriteria : QString();
        lines << line;
    }
    // The fees are charged for the visit, not for a span of days, so their lines carry no dates.
    for (const auto &[purCd, fee] :
         {std::pair{kSpecialFee, a.specialFee}, std::pair{kServiceFee, request.serviceFee}}) {
        if (fee <= 0)
            continue;
        tax::CollectionLine line;
        line.regNo = request.regNo;
        line.purCd = purCd;
        line.taxMode = a.balance ? QStringLiteral("B") : request.mode;
        line.tax = fee;
        lines << line;
    }
    double cash = request.cash;
    // Fills the lines in order until the cash runs out: 500 against lines of 300 and 400 gives 300
    // and 200. Once it is used up, the remaining lines get zero.
    for (tax::CollectionLine &line : lines) {
        const double share = std::min(cash, tax::lineTotal(line));
        line.cashAmt = share > 0 ? share : 0;
        cash -= line.cashAmt;
    }
    if (request.excess > 0 && !placeExcess(lines, request.excess))
        throw tax::TaxError(QStringLiteral("The excess of Rs.%1 has no tax line of %2 to be booked on.")
                                .arg(request.excess)
                                .arg(request.regNo.trimmed()));
    return lines;
}

// The whole excess goes on the first line that is a tax, since a fee cannot carry it. On false the
// lines are unchanged.
bool placeExcess(QList<tax::CollectionLine> &lines, double excess)
{
    for (tax::CollectionLine &line : lines)
        if (line.purCd != kSpecialFee && line.purCd != kServiceFee) {
            line.excessAmt = excess;
            return true;
        }
    return false;
}

PaymentFigures paymentBalance(const QString &kind, double net, double total, double earlier, double fees)
{
    PaymentFigures figures;
    if (kind == QLatin1String("C")) {
        figures.cash = net;
        return figures;
    }
    // Here the fees are taken in cash and only the tax is set against the instrument. With net
    // 1100, fees 100, earlier 500 and total 1200, the tax is 1500: 1200 is utilised and 300 is a
    // shortfall, which is reported and not moved to cash.
    if (kind == QLatin1String("O")) {
        const double tax = earlier + net - fees;
        figures.cash = fees;
        figures.utilised = std::min(tax, total);
        figures.remaining = std::max(0.0, total - tax);
        figures.shortfall = std::max(0.0, tax - total);
        return figures;
    }
    // For the other kinds, what the instrument cannot cover is paid in cash: earlier 300 and net
    // 900 against a total of 1000 use it up and leave 200 in cash.
    const double used = earlier + net;
    if (used <= total) {
        figures.utilised = used;
        figures.remaining = total - used;
    } else {
        figures.utilised = total;
        figures.cash = used - total;
    }
    return figures;
}

// Counts changes of calendar month and ignores the day: 31 Jan to 1 Feb is 1, while 1 Jan to 31
// Jan is 0. A date in a later month than today gives a negative number.
int instrumentAgeMonths(const QDate &dated, const QDate &today)
{
    return (today.year() * 12 + today.month()) - (dated.year() * 12 + dated.month());
}

// Only head 97 is kept apart; all other lines, fees included, add to the road figures. The
// registration number is the first line's, so the list should hold one vehicle.
BufferedSummary summarise(const QList<tax::CollectionLine> &lines)
{
    BufferedSummary summary;
    if (!lines.isEmpty())
        summary.regNo = lines.first().regNo.trimmed();
    for (const tax::CollectionLine &line : lines) {
        const bool special = line.purCd == 97;
        (special ? summary.specialTotal : summary.roadTotal) += tax::lineTotal(line);
        (special ? summary.specialFine : summary.roadFine) += line.fine;
    }
    return summary;
}

} // namespace roadtax
