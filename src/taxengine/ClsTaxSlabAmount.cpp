// The tax amount over a period: the cutting into sub-periods of the tax
// mode, manual orders, the slab amount and penalty of each sub-period and
// tax parameter 1; with the look-ups of the latest paid and cleared dates.
#include "common/EntryOrder.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxArithmetic.h"
#include "taxengine/TaxColumns.h"
#include "taxengine/TaxTexts.h"
#include "taxengine/clsPenalty.h"

#include "common/Main.h"
#include "common/globals.h"
#include "register/vehicle/TaxPaidUpTo.h"

#include "platform/db/DbError.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

#include <algorithm>
#include <vector>

namespace {

const QString kNoPaidDate = QStringLiteral("           ,Q,           ");
const QString kNoDate = QString(11, QLatin1Char(' '));

// The class's parameter row in force on the day ("N" for every switch when none).
QString classSwitch(int vchClass, const QDate &day, const char *column)
{
    const db::Recordset rs = tax::classParametersOn(vchClass, day);
    return rs.eof() ? QStringLiteral("N") : rs.text(QLatin1String(column));
}

// An active manual tax order of the vehicle on the payment date.
struct ManualOrder
{
    double amount = 0;
    QString remark;
};

std::optional<ManualOrder> manualOrder(const tax::VehicleTaxData &v, const QDate &paymentDate)
{
    if (v.taxType != 58 && v.taxType != 59)
        return std::nullopt;
    // The latest order decides when several apply.
    const db::Recordset rs = gCnn.query(
        QStringLiteral(
            "SELECT M_TAX58_AMT, M_TAX59_AMT, DEAL_CD, OP_DT FROM TAX_MANUAL WHERE REGN_NO = ? AND "
            "((M_TAX_FROM <= ? AND STOP_DATE IS NULL) OR (? BETWEEN M_TAX_FROM AND STOP_DATE AND "
            "STOP_DATE IS NOT NULL)) ORDER BY M_TAX_FROM DESC, OP_DT DESC"),
        {v.regNo, paymentDate, paymentDate});
    if (rs.eof())
        return std::nullopt;
    ManualOrder order;
    order.amount =
        rs.field(v.taxType == 58 ? QStringLiteral("M_TAX58_AMT") : QStringLiteral("M_TAX59_AMT")).toDouble();
    if (order.amount > 0)
        order.remark = rs.text(QStringLiteral("DEAL_CD")) + QStringLiteral(" dated ") +
                       rt::formatDate(rs.field(QStringLiteral("OP_DT")).toDate());
    return order;
}

// What a vehicle's exemptions take off the tax of one sub-period: the
// exempted amount, the share of the sub-period's slab rebate and surcharge
// that goes with it (they follow the tax they are reckoned on), and the day
// the rest of the tax falls due, from which alone it can be late.
struct ExemptedPart
{
    double amount = 0;
    double share = 0; // 0 to 1
    QDate due;        // invalid: nothing of the sub-period falls due
};

// A periodic tax gives up the exempted days' share: the tax x the exempted
// days / the days of the sub-period, rounded up to a whole rupee as the tax
// itself is rounded, never more than the tax. The rest falls due on the
// sub-period's first day that no exemption covers.
ExemptedPart exemptedDaysShare(const std::vector<TaxPaidUpTo::Exemption> &exemptions, const QDate &first,
                               const QDate &last, double amount)
{
    ExemptedPart part{0, 0, first};
    const qint64 days = TaxPaidUpTo::exemptedDays(exemptions, first, last);
    if (days == 0)
        return part;
    const qint64 all = first.daysTo(last) + 1;
    part.due = TaxPaidUpTo::firstDayOwed(exemptions, first, last);
    if (days >= all) {
        part.amount = amount;
        part.share = 1;
        return part;
    }
    part.share = double(days) / double(all);
    part.amount = std::min(amount, double(tax::ceiling(amount * double(days) / double(all))));
    return part;
}

// A one-time or life-time tax is one sum for the whole term it buys, never
// shared out by days: it falls due whole on the first day from the start of
// its period that no exemption covers, and is late only from that day. While
// the exemptions cover every day from that start up to the day the payment
// is judged on (an open exemption, or one that ends later), nothing of it is
// due yet: the whole tax is exempted. That day is the day the payment is
// recorded here, as for a payment in cash: a payment made at another office
// on a day an exemption covered, recorded once that exemption has ended,
// pays the whole tax in advance of the day it fell due (its penalty is
// judged on the day it was made), never nothing. Whatever the end of the
// period the engine is asked for, the answer is the same.
ExemptedPart exemptedWholeTax(const std::vector<TaxPaidUpTo::Exemption> &exemptions, const QDate &first,
                              const QDate &judgedOn, double amount)
{
    const QDate due = TaxPaidUpTo::firstDayOwed(exemptions, first, TaxPaidUpTo::lifeTime());
    if (due.isValid() && due <= std::max(first, judgedOn))
        return {0, 0, due};
    return {amount, 1, QDate()};
}

} // namespace

tax::TaxAmount ClsTaxSlab::computeTaxAmount(const tax::TaxAmtRequest &request)
{
    const tax::VehicleTaxData &v = request.vehicle;
    if (!request.frDate.isValid() || !request.toDate.isValid())
        throw tax::TaxError(QStringLiteral("The tax period is not a pair of dates."));

    // New or old vehicle: one with a road-tax clearance is old. A backlog
    // vehicle of another state with a clearance but no paid tax is priced as
    // new while its penalty is reckoned as old.
    const QString regNo = v.regNo.trimmed();
    const QString newOldPenalty =
        GetLastClearFromDate(58, regNo).trimmed().isEmpty() ? QStringLiteral("N") : QStringLiteral("O");
    const QString newOldSlab = newOldOf(v.regNo);

    tax::TaxAmount result;
    if (request.frDate > request.toDate)
        return result;
    if (!request.paymentDate.isValid())
        throw tax::TaxError(QStringLiteral("The payment date is not a date."));

    QDate start = request.frDate;
    if (classSwitch(v.vchCode, request.frDate, "CHKCALENDARMONTH") == QLatin1String("Y"))
        start = tax::dateOfInterval(start, QStringLiteral("M"), QStringLiteral("F"));

    const std::optional<ManualOrder> order = manualOrder(v, request.paymentDate);
    // A vehicle exempted from its tax pays none for the days its exemptions
    // cover, of its road tax and of its additional tax alike: they are read
    // once for every sub-period.
    std::vector<TaxPaidUpTo::Exemption> exemptions =
        regNo.isEmpty() ? std::vector<TaxPaidUpTo::Exemption>{} : TaxPaidUpTo::exemptionsOf(regNo, v.taxType);
    // Days the request does not charge are taken off as exempted days are.
    if (request.chargedFrom.isValid() && request.chargedFrom > start)
        exemptions.push_back({start, request.chargedFrom.addDays(-1)});
    if (request.chargedUpto.isValid())
        exemptions.push_back({request.chargedUpto.addDays(1), QDate()});
    const bool periodic = tax::isPeriodicMode(request.taxMode);
    tax::SlabAmounts totals;
    double totalPenalty = 0;
    QDate lastEnd;
    QDate pricedTo; // the end of the last sub-period whose every day a rule priced
    while (true) {
        const bool calendarQtr = tax::isPeriodicMode(request.taxMode) &&
                                 classSwitch(v.vchCode, start, "CHKCALENDARQTR") == QLatin1String("Y");
        const tax::SubPeriod period = tax::nextSubPeriod(start, request.taxMode, request.toDate, calendarQtr);

        tax::SlabAmounts amounts;
        // The last day the sub-period's tax covers: its end, or the day
        // before the first day no rule prices.
        QDate pricedEnd = period.end;
        if (order) {
            amounts.tax = order->amount;
            if (order->amount > 0)
                result.remark = order->remark;
        }
        if (amounts.tax == 0) {
            const tax::SlabAmtRequest slabRequest{period.mode, period.start, period.end, newOldSlab, v};
            const tax::SlabAmounts slabs = computeSlabAmounts(slabRequest);
            // The first day no rule prices, and the periods wholly priced before it.
            if (slabs.unpricedFrom.isValid() && !result.unpricedFrom.isValid()) {
                result.unpricedFrom = slabs.unpricedFrom;
                result.pricedTo = pricedTo;
            }
            if (slabs.unpricedFrom.isValid() && slabs.unpricedFrom <= period.end)
                pricedEnd = slabs.unpricedFrom.addDays(-1);
            // The amounts as the slab amount text carries them (to the cent).
            amounts = tax::parseSlabAmountText(tax::formatSlabAmountText(slabs));
        }
        if (!result.unpricedFrom.isValid())
            pricedTo = period.end;
        // What the exemptions take off the sub-period's tax, and the day the
        // rest falls due: the rest of a period whose start was exempted is due
        // from the day the exemption ends, and late only from then.
        ExemptedPart exempted{0, 0, period.start};
        if (!exemptions.empty() && amounts.tax > 0) {
            exempted = periodic
                           ? exemptedDaysShare(exemptions, period.start, pricedEnd, amounts.tax)
                           : exemptedWholeTax(exemptions, period.start,
                                              std::max(request.paymentDate, Main::serverDate()), amounts.tax);
            amounts.exempted = exempted.amount;
            amounts.rebate *= 1 - exempted.share;
            amounts.surcharge *= 1 - exempted.share;
        }

        const double net = amounts.tax - amounts.exempted - amounts.rebate + amounts.surcharge;
        if (net > 0) {
            const double base = amounts.penaltyBase != 0 ? amounts.penaltyBase : net;
            totalPenalty += penalty().CalculatePenalty(
                period.mode, base, request.paymentDate, exempted.due.isValid() ? exempted.due : period.start,
                v.vchCode, v.permitType.toInt(), request.taxMode, newOldPenalty);
        }
        totals.tax += amounts.tax;
        totals.exempted += amounts.exempted;
        totals.rebate += amounts.rebate;
        totals.surcharge += amounts.surcharge;

        lastEnd = period.end;
        if (request.toDate > period.end)
            start = period.end.addDays(1);
        else
            break;
    }

    const double net = totals.tax - totals.exempted;
    if (net > 0) {
        const db::Recordset extra = GetTaxParameter(1);
        // A parameter that cannot be read is a failure, never "no extra".
        if (!extra.isOpen())
            throw db::DbError(QStringLiteral("Tax parameter 1 cannot be read."));
        if (!extra.eof()) {
            const double amount = extra.field(QStringLiteral("AMOUNT")).toDouble();
            if (extra.text(QStringLiteral("AMT_TYPE")).trimmed() == QLatin1String("%"))
                totals.surcharge += net * amount / 100;
            else
                totals.surcharge += amount;
        }
    }

    result.tax = Ceiling(totals.tax);
    result.exempted = Ceiling(totals.exempted);
    result.penalty = rt::roundHalfEven(totalPenalty);
    result.rebate = rt::roundHalfEven(totals.rebate);
    result.surcharge = rt::roundHalfEven(totals.surcharge);
    result.endDate = lastEnd;
    return result;
}

QString ClsTaxSlab::GetTaxAmt(const tax::TaxAmtRequest &request)
{
    return tax::formatTaxAmountText(computeTaxAmount(request));
}

QString ClsTaxSlab::GetLastClearPaidDate(int intTax_Type, const QString &strRegNo)
{
    const db::Recordset latest =
        gCnn.query(QStringLiteral("SELECT MAX(TAX_UPTO) AS LastUpto FROM RD_TAX WHERE R_REG_NO = ? AND "
                                  "PUR_CD = ? AND RTRIM(TAX_MODE) "
                                  "IN ('O', 'Y', 'H', 'Q', 'M')"),
                   {strRegNo, intTax_Type});
    const QDate upto = latest.eof() ? QDate() : latest.field(0).toDate();
    if (!upto.isValid())
        return kNoPaidDate;
    // Of several lines ending that day, the one of the receipt taken last.
    const db::Recordset line = gCnn.query(
        QStringLiteral(
            "SELECT t.TAX_MODE, t.TAX_FROM FROM RD_TAX t WHERE t.R_REG_NO = ? AND t.PUR_CD = ? AND "
            "t.TAX_UPTO = ? ORDER BY %1")
            .arg(EntryOrder::receiptOrder(QStringLiteral("t.RECP_DT"), QStringLiteral("t.RECP_NO"), true)),
        {strRegNo, intTax_Type, upto});
    if (line.eof())
        return rt::formatDate(upto);
    return rt::formatDate(upto) + QLatin1Char(',') + line.text(QStringLiteral("TAX_MODE")).trimmed() +
           QLatin1Char(',') + rt::formatDate(line.field(QStringLiteral("TAX_FROM")).toDate());
}

QString ClsTaxSlab::GetLastClearFromDate(int intTax_Type, const QString &strRegNo)
{
    const db::Recordset rs = gCnn.query(
        QStringLiteral("SELECT MAX(CLEAR_TO) AS LastClear FROM TAX_CLEAR WHERE REGN_NO = ? AND PUR_CD = ?"),
        {strRegNo, intTax_Type});
    const QDate clearTo = rs.eof() ? QDate() : rs.field(0).toDate();
    return clearTo.isValid() ? rt::formatDate(clearTo) : kNoDate;
}

db::Recordset ClsTaxSlab::getOwnerDetail(const QString &strRegNo)
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM OWNER WHERE REGN_NO = ?"), {strRegNo});
}

double ClsTaxSlab::GetExmpTaxAmt(const QString &strRegNo, const QString &strEffDate,
                                 const QString &strUptoDate, double dblCalcTaxAmt, const QString &strTaxMode)
{
    const auto from = rt::parseDate(strEffDate);
    const auto upto = rt::parseDate(strUptoDate);
    // The amount is the tax of one period of the mode: a mode without periods has no share by the day.
    const int months = int(tax::rateAsOfMode(1, strTaxMode, QStringLiteral("M")));
    if (!from || !upto || months <= 0)
        return 0;
    try {
        const std::vector<TaxPaidUpTo::Exemption> exemptions = TaxPaidUpTo::exemptionsOf(strRegNo);
        // Each period of the mode from the range's start gives up the
        // exempted days' share of its tax, as the tax computation takes it off.
        double exempted = 0;
        for (QDate start = *from; start <= *upto;) {
            const QDate end = rt::addMonths(start, months).addDays(-1);
            exempted += dblCalcTaxAmt *
                        double(TaxPaidUpTo::exemptedDays(exemptions, start, std::min(end, *upto))) /
                        double(start.daysTo(end) + 1);
            start = end.addDays(1);
        }
        return double(Ceiling(exempted));
    } catch (const db::DbError &) {
        return 0;
    }
}
