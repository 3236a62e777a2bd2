/*
 * Works out the penalty on a late tax payment and maintains the rules and bands it is reckoned
 * from. CalculatePenalty picks one rule of PENALTY_SLAB_PARAM, lets tax::penaltyLateness turn the
 * dates into a count, and prices that count with the PENALTY_SLAB band whose periods hold it. The
 * four writers each open a transaction on gCnn, check the user's right and the values before
 * changing a row, and turn a db::DbError into false. The other methods are lookups that list
 * rules, bands, vehicle classes and permits for their callers.
 */
#include "taxengine/clsPenalty.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxArithmetic.h"
#include "taxengine/TaxColumns.h"

#include "common/Main.h"
#include "common/WriterGuard.h"
#include "common/globals.h"

#include "platform/db/ColumnValues.h"
#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

namespace {

using tax::Num;

using RegisterSql::dateValue;

using tax::num;

// The day and month of a window boundary ("15-Dec"), from a date text or a day and month.
QVariant dayMonth(const QString &text)
{
    // A day and month alone is tried again with the year 2000 added; as a leap year it lets
    // "29-Feb" through as well. The first six characters of the formatted date are the day and
    // month, so the year is dropped again. A text that is no date either way gives an invalid
    // QVariant instead of an error.
    auto date = rt::parseDate(text);
    if (!date)
        date = rt::parseDate(text.trimmed() + QStringLiteral("-2000"));
    return date ? QVariant(rt::formatDate(*date).left(6)) : QVariant();
}

tax::PenaltyRule readRule(const db::Recordset &rs)
{
    tax::PenaltyRule rule;
    // Reads the row the recordset stands on, so the caller checks eof() first. The limits are kept
    // as Num, which can tell a NULL limit from an allowance of 0 days.
    rule.penaltyCode = rs.field(QStringLiteral("PENALTY_CODE")).toInt();
    rule.monthLimit = num(rs, QStringLiteral("MONTH_LIMIT_PAY"));
    rule.quarterLimit = num(rs, QStringLiteral("QUARTER_LIMIT_PAY"));
    rule.halfYearLimit = num(rs, QStringLiteral("HALFYR_LIMIT_PAY"));
    rule.yearLimit = num(rs, QStringLiteral("YEAR_LIMIT_PAY"));
    rule.oneTimeLimit = num(rs, QStringLiteral("ONETIME_LIMIT_PAY"));
    rule.exemptionFrom = rs.text(QStringLiteral("EXEMPTION_FROM"));
    rule.exemptionTo = rs.text(QStringLiteral("EXEMPTION_TO"));
    rule.penaltyFrom = rs.text(QStringLiteral("PENALTY_FROM"));
    rule.rateMode = rs.text(QStringLiteral("RATE_MODE"));
    return rule;
}

// The rule's settings, added to row.
ColumnValues withRule(ColumnValues row, const PenaltyParamRecord &r)
{
    // Holds only the settings that an update may change. The code, tax mode, new/old flag and
    // dates in force are left out: InsertPenaltyParam adds them itself, and UpdatePenaltyParam
    // leaves them as stored. A column added here reaches both writers.
    row.add(QStringLiteral("RATE_MODE"), r.rateMode)
        .add(QStringLiteral("MONTH_LIMIT_PAY"), r.monthLimitPay)
        .add(QStringLiteral("QUARTER_LIMIT_PAY"), r.quarterLimitPay)
        .add(QStringLiteral("HALFYR_LIMIT_PAY"), r.halfYrLimitPay)
        .add(QStringLiteral("YEAR_LIMIT_PAY"), r.yrLimitPay)
        .add(QStringLiteral("ONETIME_LIMIT_PAY"), r.oneTimeLimitPay)
        .add(QStringLiteral("EXEMPTION_FROM"), dayMonth(r.exemptionFrom))
        .add(QStringLiteral("EXEMPTION_TO"), dayMonth(r.exemptionTo))
        .add(QStringLiteral("PENALTY_FROM"), r.penaltyFrom)
        .add(QStringLiteral("VH_CLASS"), r.vhClass)
        .add(QStringLiteral("PERMIT_TYPE"), r.permitType);
    return row;
}

// A band as a writer stores it: its periods and unit whole and not
// negative, its rates and ceilings finite and not negative.
void requireBand(int periodFrom, int periodTo, double percentRate, double flatRate, double percentCeil,
                 double flatCeil, int unitValue)
{
    WriterGuard::requireWhole(periodFrom, QStringLiteral("first period of the band"));
    WriterGuard::requireWhole(periodTo, QStringLiteral("last period of the band"));
    WriterGuard::requireWhole(unitValue, QStringLiteral("unit of the band"));
    WriterGuard::requireQuantity(percentRate, QStringLiteral("percentage of the band"));
    WriterGuard::requireQuantity(flatRate, QStringLiteral("flat rate of the band"));
    WriterGuard::requireQuantity(percentCeil, QStringLiteral("ceiling of the band's percentage"));
    WriterGuard::requireQuantity(flatCeil, QStringLiteral("ceiling of the band's flat rate"));
}

// A rule's allowed days are whole and not negative.
void requireRule(const PenaltyParamRecord &r)
{
    for (const auto &[days, what] : {std::pair{r.monthLimitPay, "allowed days of a month's tax"},
                                     std::pair{r.quarterLimitPay, "allowed days of a quarter's tax"},
                                     std::pair{r.halfYrLimitPay, "allowed days of a half year's tax"},
                                     std::pair{r.yrLimitPay, "allowed days of a year's tax"},
                                     std::pair{r.oneTimeLimitPay, "allowed days of a one-time tax"}})
        WriterGuard::requireWhole(days, QLatin1String(what));
}

} // namespace

// The payment date decides the rule in force as well as the lateness, and dblAmount is the sum the
// band is applied to. The vehicle class and permit type are unnamed, so they have no effect on the
// result. A result of 0 means that no rule, no lateness or no band applied, or that the band
// itself came to 0; holidays that cannot be read throw instead.
double clsPenalty::CalculatePenalty(const QString &strPayMode, double dblAmount, const QDate &strPaymentDate,
                                    const QDate &strPaymentDueDate, int /*intVhClass*/, int /*intPermitType*/,
                                    const QString &strTaxMode, const QString &strNewOldVehicle)
{
    // The holidays the day begin recorded (the days this office was shut
    // before today) lengthen the allowed days of a payment made today. A
    // payment judged on another day (another office's receipt, on the day it
    // bears) takes the allowed days alone: today's holidays are not that
    // day's, and another office's are not known here.
    qint64 graceDays = 0;
    if (strPaymentDate == Main::serverDate()) {
        ClsTaxSlab slab;
        const db::Recordset holidays = slab.GetTaxParameter(9999);
        // Grace days that cannot be read are a failure, never "no grace".
        if (!holidays.isOpen())
            throw db::DbError(QStringLiteral("The holidays of the day begin cannot be read."));
        // No row, or a blank amount, means no holidays were recorded and leaves the grace at 0.
        // That differs from a recordset that is not open, which has already thrown above.
        if (!holidays.eof()) {
            const QString amount = holidays.text(QStringLiteral("AMOUNT")).trimmed();
            if (!amount.isEmpty()) {
                bool ok = false;
                const double days = amount.toDouble(&ok);
                if (!ok)
                    throw tax::TaxError(QStringLiteral("The holidays of the day begin are not a number."));
                // Half a day goes to the even neighbour: 2.5 gives 2 days and 3.5 gives 4.
                graceDays = rt::roundHalfEven(days);
            }
        }
    }

    // The rule of the tax mode, else the rule for every other mode ('R'); the
    // lowest code decides between rules in force alike.
    auto ruleOf = [&](const QString &mode) {
        // BETWEEN includes both ends, so a rule still holds on its last day. InsertPenaltyParam
        // therefore ends the earlier rule the day before a new one starts: if both held on that
        // day, the lower code, which is the older rule, would win here.
        return gCnn.query(
            QStringLiteral("SELECT * FROM PENALTY_SLAB_PARAM WHERE TAX_MODE = ? AND NEW_OLD = ? AND ? "
                           "BETWEEN SLAB_FROM_DATE AND SLAB_TO_DATE ORDER BY PENALTY_CODE"),
            {mode, strNewOldVehicle, strPaymentDate});
    };
    // The 'R' rule is asked for only when the mode has no rule of its own on that day. A rule of
    // the mode shuts 'R' out even if it then leads to no penalty.
    db::Recordset rules = ruleOf(strTaxMode);
    if (rules.eof())
        rules = ruleOf(QStringLiteral("R"));
    if (rules.eof())
        return 0;
    const tax::PenaltyRule rule = readRule(rules);

    // An empty count, not a count of 0, means that nothing is charged: a count of 0 would still be
    // looked up among the bands.
    const std::optional<qint64> count =
        tax::penaltyLateness(rule, strPayMode, strPaymentDate, strPaymentDueDate, graceDays);
    if (!count)
        return 0;

    // With a count of 3, a band from 2 to 4 is taken and one from 4 to 6 is not. Where bands
    // overlap, the lowest sub code decides, since only the first row is read.
    const db::Recordset bands =
        gCnn.query(QStringLiteral("SELECT * FROM PENALTY_SLAB WHERE PENALTY_CODE = ? AND ? "
                                  "BETWEEN PERIOD_FROM AND PERIOD_TO ORDER BY PENALTY_SUB_CODE"),
                   {rule.penaltyCode, *count});
    if (bands.eof())
        return 0;
    // The values are matched by position, so their order must stay that of the fields of
    // PenaltyBand; they share one type, and a swap would compile unnoticed.
    const tax::PenaltyBand band{
        num(bands, QStringLiteral("PERCENT_RATE")), num(bands, QStringLiteral("FLAT_RATE")),
        num(bands, QStringLiteral("PERCENT_CEIL")), num(bands, QStringLiteral("FLAT_CEIL")),
        num(bands, QStringLiteral("UNIT_VALUE"))};
    return tax::penaltyOfBand(band, *count, dblAmount);
}

bool clsPenalty::UpdatePenaltySlab(int intPENALTY_CODE, int intPENALTY_SUB_CODE, int intPERIOD_FROM,
                                   int intPERIOD_TO, double dblPERCENT_RATE, double dblFLAT_RATE,
                                   double dblPERCENT_CEIL, double dblFLAT_CEIL, int intUnitValue)
{
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuPenaltySlab")});
        requireBand(intPERIOD_FROM, intPERIOD_TO, dblPERCENT_RATE, dblFLAT_RATE, dblPERCENT_CEIL,
                    dblFLAT_CEIL, intUnitValue);
        // No row changed means that the rule has no band of this sub code; the method then leaves
        // without a commit and answers false.
        if (gCnn.execute(
                QStringLiteral("UPDATE PENALTY_SLAB SET PERIOD_FROM = ?, PERIOD_TO = ?, PERCENT_RATE = ?, "
                               "FLAT_RATE = ?, PERCENT_CEIL = ?, FLAT_CEIL = ?, UNIT_VALUE = ? WHERE "
                               "PENALTY_CODE = ? AND PENALTY_SUB_CODE = ?"),
                {intPERIOD_FROM, intPERIOD_TO, dblPERCENT_RATE, dblFLAT_RATE, dblPERCENT_CEIL, dblFLAT_CEIL,
                 intUnitValue, intPENALTY_CODE, intPENALTY_SUB_CODE}) < 1)
            return false;
        transaction.commit();
        return true;
    } catch (const db::DbError &) {
        return false;
    }
}

bool clsPenalty::InsertPenaltySlab(int intPENALTY_CODE, int intPERIOD_FROM, int intPERIOD_TO,
                                   double dblPERCENT_RATE, double dblFLAT_RATE, double dblPERCENT_CEIL,
                                   double dblFLAT_CEIL, int intUnitValue)
{
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuPenaltySlab")});
        requireBand(intPERIOD_FROM, intPERIOD_TO, dblPERCENT_RATE, dblFLAT_RATE, dblPERCENT_CEIL,
                    dblFLAT_CEIL, intUnitValue);
        // MAX over a rule without bands still gives one row, holding NULL, which toLongLong reads
        // as 0. The first band is thus numbered 1, and a rule whose highest band is 3 gets 4 next.
        // Numbering from 1 also keeps 0 free for GetPenaltySlab, where it asks for every band.
        const db::Recordset last = gCnn.query(
            QStringLiteral("SELECT MAX(PENALTY_SUB_CODE) FROM PENALTY_SLAB WHERE PENALTY_CODE = ?"),
            {intPENALTY_CODE});
        const qint64 subCode = (last.eof() ? 0 : last.field(0).toLongLong()) + 1;
        gCnn.execute(QStringLiteral(
                         "INSERT INTO PENALTY_SLAB (PENALTY_CODE, PENALTY_SUB_CODE, PERIOD_FROM, PERIOD_TO, "
                         "PERCENT_RATE, FLAT_RATE, PERCENT_CEIL, FLAT_CEIL, UNIT_VALUE) VALUES (?, ?, ?, ?, "
                         "?, ?, ?, ?, ?)"),
                     {intPENALTY_CODE, subCode, intPERIOD_FROM, intPERIOD_TO, dblPERCENT_RATE, dblFLAT_RATE,
                      dblPERCENT_CEIL, dblFLAT_CEIL, intUnitValue});
        transaction.commit();
        return true;
    } catch (const db::DbError &) {
        return false;
    }
}

bool clsPenalty::UpdatePenaltyParam(int intPENALTY_CODE, const PenaltyParamRecord &rule)
{
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuPenaltySlab")});
        requireRule(rule);
        // The record's tax mode, new/old flag and dates are ignored here, as withRule does not
        // write them. Putting a rule in force for another period takes InsertPenaltyParam, which
        // also ends the one before it. An unknown code changes no row and gives false.
        if (withRule(ColumnValues(), rule)
                .update(QStringLiteral("PENALTY_SLAB_PARAM"), QStringLiteral("PENALTY_CODE = ?"),
                        {intPENALTY_CODE}, WriterGuard::requireRowTexts) < 1)
            return false;
        transaction.commit();
        return true;
    } catch (const db::DbError &) {
        return false;
    }
}

bool clsPenalty::InsertPenaltyParam(const PenaltyParamRecord &rule)
{
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuPenaltySlab")});
        requireRule(rule);
        const WriterGuard::Period inForce = WriterGuard::requirePeriod(
            rule.slabFromDate, rule.slabToDate, QStringLiteral("penalty rule"), WriterGuard::OpenEnds::End);
        // The earlier rule is closed by this checked start, and the new row is stored from the
        // same period, so the two rules meet without a gap or a shared day.
        const QDate from = inForce.from;
        const db::Recordset last =
            gCnn.query(QStringLiteral("SELECT MAX(PENALTY_CODE) FROM PENALTY_SLAB_PARAM"));
        // Numbered as the bands are: an empty table gives 1, otherwise one above the highest code.
        // A later rule therefore has a higher code than those present, which the ORDER BY in
        // CalculatePenalty relies on when it breaks ties.
        const qint64 code = (last.eof() ? 0 : last.field(0).toLongLong()) + 1;
        // The rule of the same mode and flag still in force on the new start ends the day before.
        gCnn.execute(QStringLiteral(
                         "UPDATE PENALTY_SLAB_PARAM SET SLAB_TO_DATE = ? WHERE TAX_MODE = ? AND NEW_OLD = ? "
                         "AND SLAB_FROM_DATE < ? AND (SLAB_TO_DATE IS NULL OR SLAB_TO_DATE >= ?)"),
                     {from.addDays(-1), rule.taxMode, rule.newOld, from, from});
        ColumnValues row;
        row.add(QStringLiteral("PENALTY_CODE"), code)
            .add(QStringLiteral("TAX_MODE"), rule.taxMode)
            .add(QStringLiteral("NEW_OLD"), rule.newOld)
            .add(QStringLiteral("SLAB_FROM_DATE"), inForce.fromValue())
            .add(QStringLiteral("SLAB_TO_DATE"), inForce.toValue());
        withRule(row, rule).insertInto(QStringLiteral("PENALTY_SLAB_PARAM"), WriterGuard::requireRowTexts);
        // The shortened rule and the new row are committed together; the first without the second
        // would leave the days from the new start with no rule.
        transaction.commit();
        return true;
    } catch (const db::DbError &) {
        return false;
    }
}

db::Recordset clsPenalty::GetPenaltySlab(int intPenaltyCode, int intPenaltySubCode)
{
    // A sub code of 0 lists the whole rule's bands in order; another value picks that single band.
    if (intPenaltySubCode != 0)
        return Main::openRecordset(
            QStringLiteral("SELECT * FROM PENALTY_SLAB WHERE PENALTY_CODE = ? AND "
                           "PENALTY_SUB_CODE = ? ORDER BY PENALTY_CODE, PENALTY_SUB_CODE"),
            {intPenaltyCode, intPenaltySubCode});
    return Main::openRecordset(
        QStringLiteral(
            "SELECT * FROM PENALTY_SLAB WHERE PENALTY_CODE = ? ORDER BY PENALTY_CODE, PENALTY_SUB_CODE"),
        {intPenaltyCode});
}

db::Recordset clsPenalty::GetPenaltyParam(int intPenaltyCode)
{
    // Code 0 lists the rules of every mode and period, not only those in force.
    if (intPenaltyCode != 0)
        return Main::openRecordset(
            QStringLiteral("SELECT * FROM PENALTY_SLAB_PARAM WHERE PENALTY_CODE = ? ORDER BY PENALTY_CODE"),
            {intPenaltyCode});
    return Main::openRecordset(QStringLiteral("SELECT * FROM PENALTY_SLAB_PARAM ORDER BY PENALTY_CODE"));
}

QString clsPenalty::getVhClassEffDate(const QString &strVhcat, int intLVhClass, int intUVhClass,
                                      const QString &strEffDate)
{
    // An entry matches when its class range holds either of the two classes given: for classes 40
    // and 60, a range of 1 to 50 matches through 40. Of the entries effective on or after the
    // given date, the latest is answered. The text "FALSE" stands for no entry, so callers must
    // compare with it before using the answer as a date.
    const db::Recordset rs = gCnn.query(
        QStringLiteral("SELECT * FROM TAX_ADDL_INFO WHERE VEHICLE_TYPE = ? AND INFO_EFF_DATE >= ? AND (? "
                       "BETWEEN LOWER_VEH_CLASS AND UPPER_VEH_CLASS OR ? BETWEEN LOWER_VEH_CLASS AND "
                       "UPPER_VEH_CLASS) ORDER BY INFO_EFF_DATE DESC"),
        {strVhcat, dateValue(strEffDate), intLVhClass, intUVhClass});
    if (rs.eof())
        return QStringLiteral("FALSE");
    return rt::formatDate(rs.field(QStringLiteral("INFO_EFF_DATE")).toDate());
}

db::Recordset clsPenalty::getVehicleClasses(QString &strVhcat, bool boolCodeFirst)
{
    // The caller's own variable is changed to upper case, which is why the parameter is not const.
    strVhcat = strVhcat.toUpper();
    // A category not listed below keeps the range 0 to 0, so it can match no class other than one
    // coded 0. The five named ranges join without gaps from 1 to 500, which is the range of "ALL".
    int low = 0, high = 0;
    if (strVhcat == QLatin1String("PV"))
        low = 1, high = 50;
    else if (strVhcat == QLatin1String("PS"))
        low = 51, high = 100;
    else if (strVhcat == QLatin1String("GD"))
        low = 101, high = 150;
    else if (strVhcat == QLatin1String("PG"))
        low = 151, high = 151;
    else if (strVhcat == QLatin1String("OT"))
        low = 152, high = 500;
    else if (strVhcat == QLatin1String("ALL"))
        low = 1, high = 500;
    db::Recordset rs = gCnn.query(
        QStringLiteral("SELECT CLASS_CD, CL_DESC FROM VHCLASS_CD WHERE CLASS_CD BETWEEN ? AND ? ORDER BY "
                       "CLASS_CD"),
        {low, high});
    QList<QVariantList> rows;
    for (; !rs.eof(); rs.moveNext()) {
        // Codes are padded to three digits, so class 7 is listed as "007". The rows are rebuilt in
        // a recordset of their own because the padded text replaces the number in the table.
        const QString code = rt::zeroPad(rs.field(QStringLiteral("CLASS_CD")).toLongLong(), 3);
        const QString desc = rs.text(QStringLiteral("CL_DESC"));
        if (boolCodeFirst)
            rows.append({code + QLatin1Char(':') + desc});
        else
            rows.append({code, desc});
    }
    // With the code first there is a single column, still named CLASS_CD, holding "007:" and the
    // description. A caller that reads CL_DESC has to pass false.
    if (boolCodeFirst)
        return db::Recordset({QStringLiteral("CLASS_CD")}, rows);
    return db::Recordset({QStringLiteral("CLASS_CD"), QStringLiteral("CL_DESC")}, rows);
}

QString clsPenalty::find_DateOfInterval(const QDate &dtDate, const QString &strInterval,
                                        const QString &strFirstorLast) const
{
    return rt::formatDate(tax::dateOfInterval(dtDate, strInterval, strFirstorLast));
}

QStringList clsPenalty::getPermit(const QString &strVhcat)
{
    // One "NORECORDS" item stands for an empty answer, so callers must look for that text and not
    // for an empty list.
    const QStringList none = {QStringLiteral("NORECORDS")};
    QString where;
    QVariantList params;
    // The category is compared as given, without the change to upper case that getVehicleClasses
    // makes. "PV" is answered without a query.
    if (strVhcat == QLatin1String("PV"))
        return none;
    if (strVhcat == QLatin1String("SP")) {
        where = QStringLiteral(" WHERE LVH_CLASS >= 201 AND UVH_CLASS >= 201");
    } else if (const auto range = tax::categoryRange(strVhcat)) {
        where =
            QStringLiteral(" WHERE ? BETWEEN LVH_CLASS AND UVH_CLASS AND ? BETWEEN LVH_CLASS AND UVH_CLASS");
        // Both ends of the category must lie within the permit's classes: for a range of 101 to
        // 150, a permit for 101 to 200 is listed and one for 120 to 200 is not. A category without
        // a range adds no condition, so every permit is listed.
        params = {range->first, range->second};
    }
    db::Recordset rs = gCnn.query(QStringLiteral("SELECT PCODE, PDESC FROM PMT_MAST") + where, params);
    QStringList items;
    for (; !rs.eof(); rs.moveNext())
        items << rs.text(QStringLiteral("PDESC")) + QLatin1Char(':') +
                     rs.text(QStringLiteral("PCODE")).trimmed();
    return items.isEmpty() ? none : items;
}

QStringList clsPenalty::GetVehicleClass()
{
    // A named variable is needed because getVehicleClasses takes the category by reference and
    // writes to it. Passing false keeps code and description in separate columns, so that they can
    // be joined the other way round here, description first and then the padded code.
    QString all = QStringLiteral("ALL");
    db::Recordset rs = getVehicleClasses(all, false);
    QStringList items;
    for (; !rs.eof(); rs.moveNext())
        items << rs.text(QStringLiteral("CL_DESC")) + QLatin1Char(':') + rs.text(QStringLiteral("CLASS_CD"));
    return items;
}
