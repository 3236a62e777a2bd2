// The slab amount of a range: the walk over the range at slab boundaries,
// the slab query that the class's switches shape, the choice of the slab row
// and the reads of its sub-slabs, age band and one-time rules.
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxArithmetic.h"
#include "taxengine/TaxColumns.h"
#include "taxengine/TaxTexts.h"

#include "common/globals.h"

#include "platform/db/DbError.h"

namespace {

using tax::Num;

using tax::num;

double required(const db::Recordset &rs, const QString &column)
{
    const Num value = num(rs, column);
    if (!value)
        throw tax::TaxError(QStringLiteral("The tax slab has no value in %1.").arg(column));
    return *value;
}

QString requiredText(const db::Recordset &rs, const QString &column)
{
    if (rs.field(column).isNull())
        throw tax::TaxError(QStringLiteral("The tax slab has no value in %1.").arg(column));
    return rs.text(column).trimmed();
}

tax::TaxSlabRow readSlab(const db::Recordset &rs)
{
    tax::TaxSlabRow slab;
    slab.taxMode = requiredText(rs, QStringLiteral("TAX_MODE"));
    slab.slabCode = int(required(rs, QStringLiteral("SLAB_CODE")));
    slab.maxTax = required(rs, QStringLiteral("MAX_TAX"));
    slab.minTax = required(rs, QStringLiteral("MIN_TAX"));
    slab.rebate = required(rs, QStringLiteral("REBATE"));
    slab.surcharge1 = required(rs, QStringLiteral("SURCHARGE1"));
    slab.surcharge2 = required(rs, QStringLiteral("SURCHARGE2"));
    slab.surType1 = requiredText(rs, QStringLiteral("SUR_TYPE1"));
    slab.surType2 = requiredText(rs, QStringLiteral("SUR_TYPE2"));
    const QDate dateTo = rs.field(QStringLiteral("DATE_TO")).toDate();
    if (dateTo.isValid())
        slab.dateTo = dateTo;
    slab.seatDeduct = num(rs, QStringLiteral("SEAT_DEDUCT"));
    slab.flatRate = num(rs, QStringLiteral("FLAT_RATE"));
    slab.unitNo = num(rs, QStringLiteral("UNIT_NO"));
    slab.unitOn = num(rs, QStringLiteral("UNIT_ON"));
    slab.percentUpto = num(rs, QStringLiteral("PERCENT_UPTO"));
    slab.salePercent = num(rs, QStringLiteral("SALE_PERCENT"));
    return slab;
}

// The slab query: the fixed conditions, then one per switch of the class.
struct SlabQuery
{
    QString sql;
    QVariantList params;

    void add(const QString &condition, const QVariant &value)
    {
        sql += condition;
        params << value;
    }
    // A criterion list: "ANY" or no list takes every vehicle; a list of
    // codes the vehicles whose code it names between commas; an empty list
    // the vehicles without the criterion. A code no list names matches no
    // slab, nor does a vehicle without the code a list that names some.
    void list(const QString &column, bool present, const QString &value)
    {
        sql += QStringLiteral(" AND (%1 LIKE ? OR %1 = 'ANY' OR %1 IS NULL)").arg(column);
        params << (present ? QStringLiteral("%,%1,%").arg(value) : QStringLiteral(""));
    }
    void range(const QVariant &value, const QString &low, const QString &high)
    {
        add(QStringLiteral(" AND ? BETWEEN %1 AND %2").arg(low, high), value);
    }
};

// Whether the vehicle is judged by the criterion: one judged only for a
// code of another list (the stage carriage's service) is not otherwise.
bool slabCriterionApplies(const tax::SlabCriterion &criterion, const tax::VehicleTaxData &v)
{
    if (criterion.onlyWhenColumn.isEmpty())
        return true;
    const tax::CriterionValue when = tax::criterionValue(v, criterion.onlyWhenColumn);
    return when.value.toString() == tax::criterionCode(QString::number(criterion.onlyWhenCode));
}

SlabQuery slabQuery(const tax::SlabAmtRequest &request, const QDate &start, const db::Recordset &parm)
{
    const tax::VehicleTaxData &v = request.vehicle;

    SlabQuery q;
    q.sql = QStringLiteral(
        "SELECT * FROM TAX_SLAB WHERE VCH_TYPE = ? AND (NEW_OLD = ? OR NEW_OLD = 'A' OR NEW_OLD "
        "IS NULL) AND ? BETWEEN DATE_FROM AND DATE_TO AND TAX_TYPE = ?");
    q.params = {v.pvtComm, request.newOldVch, start, v.taxType};
    q.add(QStringLiteral(" AND TAX_ON_VCH LIKE ?"), QStringLiteral("%,%1,%").arg(v.vchCode));
    // The criteria the class is judged by, as the slab overlap check reads them too.
    for (const tax::SlabCriterion &criterion : tax::slabCriteria(parm)) {
        if (!slabCriterionApplies(criterion, v))
            continue;
        const tax::CriterionValue value = tax::criterionValue(v, criterion.column);
        // The other criterion: the vehicle's own (none is 0), never a slab of another one.
        if (criterion.oneCode)
            q.add(QStringLiteral(" AND COALESCE(%1, 0) = ?").arg(criterion.column),
                  value.present ? value.value.toLongLong() : qint64(0));
        else if (criterion.isRange())
            q.range(value.value, criterion.column, criterion.high);
        else
            q.list(criterion.column, value.present, value.value.toString());
    }
    // The slab code decides between slabs that match alike.
    q.sql += QStringLiteral(" ORDER BY SLAB_CODE");
    return q;
}

// Positions the record set on the slab to use: the payment's own mode, else
// the first of Y, H, Q, M, else the first row.
void chooseSlab(db::Recordset &rs, const QString &taxMode)
{
    const QStringList preference = {taxMode, QStringLiteral("Y"), QStringLiteral("H"), QStringLiteral("Q"),
                                    QStringLiteral("M")};
    for (const QString &mode : preference) {
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            if (rs.text(QStringLiteral("TAX_MODE")) == mode)
                return;
    }
    rs.moveFirst();
}

QList<tax::TaxSlabAddRow> additionalRows(const QString &vchType, int slabCode)
{
    db::Recordset rs = gCnn.query(
        QStringLiteral("SELECT * FROM TAX_SLAB_ADD WHERE VCH_TYPE = ? AND SLAB_CODE = ? ORDER BY ADD_CODE"),
        {vchType, slabCode});
    QList<tax::TaxSlabAddRow> rows;
    for (; !rs.eof(); rs.moveNext())
        rows.append({num(rs, QStringLiteral("TAX_ON")), num(rs, QStringLiteral("L_RANGE")),
                     num(rs, QStringLiteral("U_RANGE")), num(rs, QStringLiteral("NO_OF_UNIT")),
                     num(rs, QStringLiteral("SALE_PERCENT")), num(rs, QStringLiteral("FLAT_RATE")),
                     num(rs, QStringLiteral("UNIT_ON")), num(rs, QStringLiteral("UNIT_NO")),
                     num(rs, QStringLiteral("MIN_TAX")), num(rs, QStringLiteral("MAX_TAX"))});
    return rows;
}

std::optional<tax::TaxSlabAgeRow> ageRow(const QString &vchType, int slabCode, double age)
{
    const db::Recordset rs =
        gCnn.query(QStringLiteral("SELECT * FROM TAX_SLAB_AGE WHERE VCH_TYPE = ? AND SLAB_CODE = ? "
                                  "AND ? BETWEEN AGE_FROM AND AGE_TO ORDER BY AGE_FROM"),
                   {vchType, slabCode, age});
    if (rs.eof())
        return std::nullopt;
    return tax::TaxSlabAgeRow{
        rs.text(QStringLiteral("AMT_TYPE")).trimmed(), num(rs, QStringLiteral("AMOUNT")),
        rs.text(QStringLiteral("TR_AMT_TYPE")).trimmed(), num(rs, QStringLiteral("TR_AMOUNT"))};
}

} // namespace

std::optional<tax::TaxSlabRow> ClsTaxSlab::slabOn(const tax::SlabAmtRequest &request, const QDate &day)
{
    const db::Recordset parm = tax::classParametersOn(request.vehicle.vchCode, day);
    if (parm.eof())
        return std::nullopt; // a gap in the class parameters: no charge from the day
    const SlabQuery query = slabQuery(request, day, parm);
    db::Recordset slabs = gCnn.query(query.sql, query.params);
    if (slabs.eof())
        return std::nullopt; // a gap in the rule base: no charge from the day
    chooseSlab(slabs, request.taxMode);
    return readSlab(slabs);
}

QStringList ClsTaxSlab::modesOn(const tax::SlabAmtRequest &request, const QDate &day)
{
    const db::Recordset parm = tax::classParametersOn(request.vehicle.vchCode, day);
    if (parm.eof())
        return {};
    const SlabQuery query = slabQuery(request, day, parm);
    QStringList modes;
    bool periodic = false;
    for (db::Recordset slabs = gCnn.query(query.sql, query.params); !slabs.eof(); slabs.moveNext()) {
        const QString mode = slabs.text(QStringLiteral("TAX_MODE")).trimmed().toUpper();
        if (mode.isEmpty())
            continue;
        periodic = periodic || QStringList{QStringLiteral("Y"), QStringLiteral("H"), QStringLiteral("Q"),
                                           QStringLiteral("M")}
                                   .contains(mode);
        if (!modes.contains(mode))
            modes << mode;
    }
    if (periodic && !modes.contains(QStringLiteral("O")) &&
        parm.field(QStringLiteral("ONETIMETAXYR")).toLongLong() > 0)
        modes << QStringLiteral("O");
    return modes;
}

bool ClsTaxSlab::awaitsChoice(const tax::SlabAmtRequest &request, const QDate &day)
{
    const db::Recordset parm = tax::classParametersOn(request.vehicle.vchCode, day);
    if (parm.eof())
        return false;
    for (const tax::SlabCriterion &criterion : tax::slabCriteria(parm))
        if (!criterion.oneCode && !criterion.isRange() && slabCriterionApplies(criterion, request.vehicle) &&
            !tax::criterionValue(request.vehicle, criterion.column).present)
            return true;
    return false;
}

tax::SlabAmounts ClsTaxSlab::computeSlabAmounts(const tax::SlabAmtRequest &request)
{
    const tax::VehicleTaxData &v = request.vehicle;
    if (!request.frDate.isValid() || !request.toDate.isValid())
        throw tax::TaxError(QStringLiteral("The tax period is not a pair of dates."));
    tax::QuantityContext context{v, tax::parseTrailers(v.attachedTrailers)};
    tax::SlabAmounts totals;
    QDate start = request.frDate;
    QDate lastEnd = request.frDate;
    while (request.toDate > lastEnd) {
        context.vehicleAge = tax::vehicleAge(v.regDate, start);
        const std::optional<tax::TaxSlabRow> found = slabOn(request, start);
        if (!found) {
            // A gap in the class parameters or the rule base stops the charge here.
            totals.unpricedFrom = start;
            break;
        }
        const tax::TaxSlabRow &slab = *found;

        const QDate end = slab.dateTo && *slab.dateTo < request.toDate ? *slab.dateTo : request.toDate;
        tax::SubPeriodInput input;
        input.taxMode = request.taxMode;
        input.months =
            start == request.frDate && end == request.toDate ? 0 : tax::subPeriodMonths(start, end);
        input.addRows = additionalRows(v.pvtComm, slab.slabCode);
        if (context.vehicleAge > 0)
            input.ageRow = ageRow(v.pvtComm, slab.slabCode, context.vehicleAge);
        if (request.taxMode == QLatin1String("O")) {
            const db::Recordset ott = GetOTT(v.vchCode);
            // Rules that cannot be read are a failure, never "no one-time rule".
            if (!ott.isOpen())
                throw db::DbError(QStringLiteral("The one-time rules of the class cannot be read."));
            if (!ott.eof())
                input.oneTimeRule = tax::OneTimeRule{ott.text(QStringLiteral("TAXMODE")).trimmed(),
                                                     num(ott, QStringLiteral("MINTAXMODEFORNEW")),
                                                     num(ott, QStringLiteral("MINTAXMODEFOROLD")),
                                                     num(ott, QStringLiteral("TAXMODEDEDUCTNEW")),
                                                     num(ott, QStringLiteral("MINTAXMODEFORPENALTY"))};
        }
        const tax::SubPeriodAmounts amounts = tax::subPeriodAmount(slab, input, context);
        totals.tax += amounts.amount;
        totals.rebate += amounts.rebate;
        totals.surcharge += amounts.surcharge;
        totals.penaltyBase = double(amounts.penaltyBase);

        lastEnd = end;
        start = end.addDays(1);
        const auto oneTimeOrLife = [](const QString &mode) {
            return mode == QLatin1String("O") || mode == QLatin1String("L");
        };
        if (oneTimeOrLife(request.taxMode) || oneTimeOrLife(slab.taxMode))
            break; // a one-time or life-time payment covers one sub-period
    }
    return totals;
}

QString ClsTaxSlab::GetTaxSlabAmt(const tax::SlabAmtRequest &request)
{
    try {
        return tax::formatSlabAmountText(computeSlabAmounts(request));
    } catch (const tax::TaxError &e) {
        return tax::slabAmountFailureText(e.description());
    } catch (const db::DbError &e) {
        return tax::slabAmountFailureText(e.description());
    }
}
