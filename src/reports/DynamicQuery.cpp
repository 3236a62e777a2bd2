/*
 * Turns the operator's criteria into two statements on the register, reads their rows and fills
 * the printed reports. conditions() collects clauses with their bound values, clearedBelow() adds
 * the tax date, and detailQuery() or classWiseQuery() sets them behind the shared joins;
 * detailRows() and classWiseRows() run the result, and fillDetail() or fillClassWise() place it in
 * a layout. The marks are positional, so values must be appended in the order their marks stand in
 * the finished SQL. check() tests the registration dates beforehand; the builders themselves bind
 * a null date for a text that does not parse.
 */
#include "reports/DynamicQuery.h"

#include "common/CodedItems.h"
#include "common/globals.h"
#include "printing/Printouts.h"
#include "register/vehicle/TaxPaidUpTo.h"

#include "platform/db/Connection.h"
#include "platform/db/RowReader.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

namespace DynamicQuery {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");
constexpr int kProgressEvery = 250;

bool given(const QString &text)
{
    return !text.trimmed().isEmpty();
}

// conditions() and criteriaText() share this test, so a field holding "0" neither filters nor
// appears in the heading.
bool positive(const QString &text)
{
    return rt::val(text) > 0;
}

// The conditions on the register row (alias a), each a fixed column and a
// fixed comparison, the values bound in the same order.
struct Conditions
{
    QStringList clauses;
    QVariantList values;

    // The clauses are later joined with AND and get no brackets, so a clause with an OR of its own
    // must bring them. bound needs one value for each question mark, in the same order; a clause
    // without a mark leaves it empty.
    void add(const QString &clause, const QVariantList &bound = {})
    {
        clauses << clause;
        values << bound;
    }
    QString where() const
    {
        return clauses.isEmpty() ? QString()
                                 : QStringLiteral(" WHERE ") + clauses.join(QStringLiteral(" AND "));
    }
};

QString formatted(const QString &dateText)
{
    const auto date = rt::parseDate(dateText);
    return date ? rt::formatDate(*date) : dateText.trimmed();
}

// "Life Time" gives L and "One Time" gives O, the codes that the CASE in detailQuery() turns back
// into words. Trimming comes first, or a leading blank would be taken as the code.
QString taxModeCode(const QString &taxMode)
{
    return taxMode.trimmed().left(1).toUpper();
}

// The vehicle of the register row listed, as its tax is read.
TaxPaidUpTo::Vehicle listedVehicle()
{
    return {QStringLiteral("a.VH_CLASS"), QStringLiteral("a.TAX_OPT")};
}

// The latest tax clearance of each vehicle listed (below the tax defaulter
// date when one is given), looked up by its number for that vehicle alone:
// grouping the whole clearance table first would keep the first vehicle back
// until every clearance of the office had been read. A life-time or one-time
// payment ends with its term, not with the thirty days it is stored with.
QString latestClearance(const Criteria &c, QVariantList &values)
{
    const bool below = given(c.taxDefaulterOn);
    // The date is bound only when the expression is asked for with the limit. It goes into the
    // caller's list at once because the expression stands in the SELECT list, ahead of the marks
    // of the WHERE clause.
    if (below)
        values << rt::parseDate(c.taxDefaulterOn).value_or(QDate());
    return TaxPaidUpTo::latestClearance(QStringLiteral("a.REGN_NO"), listedVehicle(), below);
}

// With a tax defaulter date, only the vehicles with a clearance ending below it.
void clearedBelow(const Criteria &c, Conditions &w)
{
    // EXISTS tests for a clearance without joining the table, so a vehicle with several clearances
    // is not multiplied. Both callers add this clause after conditions(), which makes its date the
    // last value bound.
    if (given(c.taxDefaulterOn))
        w.add(QStringLiteral("EXISTS (SELECT 1 FROM TAX_CLEAR c WHERE c.REGN_NO = a.REGN_NO AND %1 < ?)")
                  .arg(TaxPaidUpTo::clearanceEnd(listedVehicle())),
              {rt::parseDate(c.taxDefaulterOn).value_or(QDate())});
}

// Outer joins keep a vehicle whose code is missing from a master; its description then comes back
// null. conditions() refers to these aliases, so a statement that uses its clauses has to include
// the joins even if it selects few of the columns.
const QString kJoins = QStringLiteral(" LEFT OUTER JOIN FUEL d ON a.FUEL = d.CODE"
                                      " LEFT OUTER JOIN VHCLASS_CD e ON a.VH_CLASS = e.CLASS_CD"
                                      " LEFT OUTER JOIN VEH_NORMS f ON a.NORMS = f.CODE"
                                      " LEFT OUTER JOIN OWCODE g ON a.OWNER_CD = g.CODE"
                                      " LEFT OUTER JOIN DEALER h ON a.DEALER_CD = h.DEALER_CD"
                                      " LEFT OUTER JOIN MAKER i ON a.MAKER = i.M_CODE"
                                      " LEFT OUTER JOIN BD_TYPE j ON a.BODY_TP = j.CODE"
                                      " LEFT OUTER JOIN REGN_TYPE k ON a.REGN_TYPE = k.CODE");

// The detail statement matches body and registration type by the master's description, the
// class-wise one by the code in the register row. The vehicle class filters the detail statement
// only.
Conditions conditions(const Criteria &c, Kind kind, const QDate &today)
{
    Conditions w;
    if (given(c.fromDate)) {
        // A registration stamped with a time on the To date still counts.
        const QDate to = given(c.toDate) ? rt::parseDate(c.toDate).value_or(QDate()) : today;
        // From 01/04 to 30/04 binds 1 April and 1 May, so 30 April at 16:20 is inside and 1 May is
        // not.
        w.add(QStringLiteral("a.REGN_DT >= ? AND a.REGN_DT < ?"),
              {rt::parseDate(c.fromDate).value_or(QDate()), to.addDays(1)});
    }
    // The comparison is strict: a fitness date equal to the given day does not count, and a
    // vehicle without a fitness date fails it and is not listed.
    if (given(c.fitnessDefaulterOn))
        w.add(QStringLiteral("a.FIT_DT < ?"), {rt::parseDate(c.fitnessDefaulterOn).value_or(QDate())});
    if (c.ac)
        w.add(QStringLiteral("a.AC_FITTED = 'Y'"));
    if (c.audio)
        w.add(QStringLiteral("a.AUDIO_FITTED = 'Y'"));
    if (c.video)
        w.add(QStringLiteral("a.VIDEO_FITTED = 'Y'"));
    // Lower bounds compare as numbers, the text columns (cubic capacity,
    // wheelbase, horse power) included: "95" is not above "150".
    const auto atLeast = [&w](const QString &field, const char *column, bool textColumn) {
        if (!positive(field))
            return;
        // The column name is a literal from the calls below, so it may be placed in the SQL, while
        // the typed number is bound. With "150" as cubic capacity the clause is CAST(a.CUBIC_CAP
        // AS REAL) >= ? and the value 150.
        const QString target = textColumn ? QStringLiteral("CAST(a.%1 AS REAL)").arg(QLatin1String(column))
                                          : QStringLiteral("a.%1").arg(QLatin1String(column));
        w.add(target + QStringLiteral(" >= ?"), {rt::val(field)});
    };
    atLeast(c.ladenWt, "LD_WT", false);
    if (kind == Kind::ClassWise && given(c.bodyType))
        w.add(QStringLiteral("a.BODY_TP = ?"), {Main::frontCode(c.bodyType)});
    atLeast(c.unladenWt, "UNLD_WT", false);
    atLeast(c.seatCap, "SEAT_CAP", false);
    atLeast(c.standCap, "STAND_CAP", false);
    atLeast(c.cubicCap, "CUBIC_CAP", true);
    atLeast(c.wheelBase, "WHEELBASE", true);
    atLeast(c.cylinders, "NO_CYL", false);
    atLeast(c.hp, "HP", true);
    if (kind == Kind::ClassWise && given(c.regnType))
        w.add(QStringLiteral("a.REGN_TYPE = ?"), {Main::frontCode(c.regnType)});
    if (given(c.taxMode)) {
        // Whatever is not exactly IS NOT, a blank included, compares for equality. IS NOT with
        // "Life Time" lists the vehicles whose code differs from L; a row with a null TAX_OPT
        // meets neither form.
        const bool isNot = c.taxOperator.trimmed() == QLatin1String("IS NOT");
        w.add(isNot ? QStringLiteral("a.TAX_OPT <> ?") : QStringLiteral("a.TAX_OPT = ?"),
              {taxModeCode(c.taxMode)});
    }
    // The descriptions chosen from the masters' lists.
    const auto described = [&w](const QString &value, const char *column) {
        // Both sides are trimmed, so blanks padding a master's description do not hide it. A
        // vehicle without a row in that master has null here and drops out once the criterion is
        // given, although the join is an outer one.
        if (given(value))
            w.add(QStringLiteral("TRIM(%1) = ?").arg(QLatin1String(column)), {value.trimmed()});
    };
    described(c.fuel, "d.DESCP");
    if (kind == Kind::Detail)
        described(c.vehicleClass, "e.CL_DESC");
    described(c.norms, "f.DESCRIPTION");
    described(c.ownership, "g.ODESC");
    described(c.dealer, "h.DEALER");
    described(c.manufacturer, "i.M_NAME");
    if (kind == Kind::Detail) {
        if (given(c.bodyType))
            described(Main::textBeside(c.bodyType, QStringLiteral("F")), "j.BDESC");
        if (given(c.regnType))
            described(Main::textBeside(c.regnType, QStringLiteral("F")), "k.REGDESC");
    }
    // The one bound value serves both tests, as the EXISTS compares with the vehicle's own column.
    // A model without a MODELS row finds no vehicle, even if register rows carry it.
    if (given(c.model))
        w.add(QStringLiteral("a.MAKER_MODEL = ? AND EXISTS (SELECT 1 FROM MODELS L WHERE L.MODEL_NAME = "
                             "a.MAKER_MODEL)"),
              {c.model.trimmed()});
    return w;
}

QString textOr(const QVariant &value, const QString &missing)
{
    const QString text = value.isNull() ? QString() : value.toString();
    return text.isEmpty() ? missing : text;
}

// A date column as the report shows it (show), or missing when empty.
QString dateOr(const QVariant &value, const QString &missing, QString (*show)(const QDate &) = rt::formatDate)
{
    if (value.isNull() || value.toString().isEmpty())
        return missing;
    const auto date = rt::parseDate(value.toString());
    return date ? show(*date) : value.toString();
}

} // namespace

// The heading sentence is added last and only when some line came out, because check() takes the
// empty result to mean that no criterion was given. today goes into the text unchanged, so it must
// come already formatted.
QString criteriaText(const Criteria &c, const QString &today)
{
    QStringList lines;
    if (given(c.fromDate))
        lines << QStringLiteral("Reg. Date From :") + formatted(c.fromDate) + QStringLiteral(" :  To :") +
                     (given(c.toDate) ? formatted(c.toDate) : today);
    if (given(c.taxDefaulterOn))
        lines << QStringLiteral("Tax Valid Upto :") + formatted(c.taxDefaulterOn);
    if (given(c.fitnessDefaulterOn))
        lines << QStringLiteral("Fitness Valid Upto :") + formatted(c.fitnessDefaulterOn);
    QStringList fitted;
    if (c.audio)
        fitted << QStringLiteral("Audio fitted");
    if (c.ac)
        fitted << QStringLiteral("AC fitted");
    if (c.video)
        fitted << QStringLiteral("Video fitted");
    if (!fitted.isEmpty())
        lines << fitted.join(QStringLiteral(", "));
    const auto listLine = [&lines](const char *caption, const QString &value) {
        if (given(value))
            lines << QLatin1String(caption) + value;
    };
    const auto boundLine = [&lines](const char *caption, const QString &value) {
        if (positive(value))
            lines << QLatin1String(caption) + value.trimmed();
    };
    listLine("Veh. Class :", c.vehicleClass);
    listLine("Body Type :", c.bodyType);
    listLine("Fuel :", c.fuel);
    listLine("Norms :", c.norms);
    boundLine("Unladen wt.>= : ", c.unladenWt);
    boundLine("Laden wt.>= : ", c.ladenWt);
    boundLine("Seating Capacity>= : ", c.seatCap);
    boundLine("Standing Capacity>= : ", c.standCap);
    boundLine("Cubic Capacity>= : ", c.cubicCap);
    boundLine("Horse Power>= : ", c.hp);
    if (given(c.taxMode))
        lines << QStringLiteral("Tax mode ") + c.taxOperator + QLatin1Char(' ') + c.taxMode;
    listLine("Regn. Type :", c.regnType);
    listLine("Ownership Code :", c.ownership);
    listLine("Dealer :", c.dealer);
    listLine("Manufacturer :", c.manufacturer);
    listLine("MAKER/MODEL :", c.model);
    const QString text = lines.join(kLineBreak);
    if (text.trimmed().isEmpty())
        return text;
    return QStringLiteral("The given search criteria is as follows:") + kLineBreak + text;
}

std::optional<Refusal> check(const Criteria &c, Kind kind, const QDate &today)
{
    // The heading text doubles as the test. A To date alone prints no line without a From date, so
    // it ends here too, and no control is named for the focus.
    if (criteriaText(c, rt::formatDate(today)).isEmpty())
        return Refusal{QStringLiteral("Enter at list one criteria."), {}};
    std::optional<QDate> from;
    if (given(c.fromDate)) {
        from = rt::parseDate(c.fromDate);
        if (!from || *from > today)
            return Refusal{QStringLiteral("Invalid from date."), QStringLiteral("mskFromDate")};
    }
    // With From blank and another criterion filled in, a To date that is valid and not in the
    // future passes the first two tests and is then refused on the From control.
    if (given(c.toDate)) {
        const auto to = rt::parseDate(c.toDate);
        if (!to)
            return Refusal{QStringLiteral("Invalid To date."), QStringLiteral("mskTodate")};
        if (*to > today)
            return Refusal{kind == Kind::Detail ? QStringLiteral("To date is greater than current date.")
                                                : QStringLiteral("Invalid To date."),
                           QStringLiteral("mskTodate")};
        // A To date needs a From date to make a range.
        if (!from || *to < *from)
            return Refusal{QStringLiteral("Invalid From date."), QStringLiteral("mskFromDate")};
    }
    // The class-wise report lets a blank operator through, and conditions() then reads it as IS.
    if (kind == Kind::Detail && given(c.taxMode) && c.taxOperator.trimmed().isEmpty())
        return Refusal{QStringLiteral("Please select a value from dropdown list(except blank)."),
                       QStringLiteral("cboOperator1")};
    return std::nullopt;
}

Query detailQuery(const Criteria &criteria, const QDate &today)
{
    Query q;
    // This must run before the WHERE values are appended. With a tax date of 31/03 the list starts
    // with that date for the SELECT expression, the other criteria follow, and the same date comes
    // again at the end for clearedBelow().
    const QString clearance = latestClearance(criteria, q.values);
    Conditions w = conditions(criteria, Kind::Detail, today);
    clearedBelow(criteria, w);
    q.sql =
        QStringLiteral(
            "SELECT a.REGN_NO xregn_no, a.REGN_DT xREGN_DT, a.FIT_DT xfitnessUpto, e.CL_DESC xclassName, "
            "d.DESCP xFuelName, f.DESCRIPTION xvhNorms, a.LD_WT LD_WT, ") +
        clearance +
        QStringLiteral(
            " TaxClearupto, "
            "(CASE a.TAX_OPT WHEN 'L' THEN 'Life Time' WHEN 'O' THEN 'One Time' WHEN 'Y' THEN 'Yearly' "
            "WHEN 'Q' THEN 'Quaterly' WHEN 'M' THEN 'Monthly' WHEN 'E' THEN 'Exampted' ELSE '' END) Taxmode, "
            "a.O_NAME xOname, a.ADD1, a.ADD2, a.CITY, a.PINCODE, g.ODESC xodesc, h.DEALER xDealer, "
            "i.M_NAME xm_name, j.BDESC xbdesc, k.REGDESC xregdesc, a.UNLD_WT xUNLD_WT, a.SEAT_CAP xSEAT_CAP, "
            "a.STAND_CAP xSTAND_CAP, a.CUBIC_CAP xCUBIC_CAP, a.WHEELBASE xWHEELBASE, a.NO_CYL xNO_CYL, "
            "a.HP xHP, a.MAKER_MODEL MAKER_MODEL FROM OWNER a") +
        kJoins + w.where() + QStringLiteral(" ORDER BY COALESCE(e.CL_DESC, 'Unknown'), a.REGN_NO");
    q.values << w.values;
    return q;
}

Query classWiseQuery(const Criteria &criteria, const QDate &today)
{
    // Grouping is by description, not by code, so two class codes with the same description share
    // one count.
    Query q;
    Conditions w = conditions(criteria, Kind::ClassWise, today);
    clearedBelow(criteria, w);
    // Each vehicle once, however many rows the joins give it.
    q.sql =
        QStringLiteral("SELECT COUNT(DISTINCT a.REGN_NO) classwiseTot, COALESCE(e.CL_DESC, 'Unknown') "
                       "xclassName FROM OWNER a") +
        kJoins + w.where() +
        QStringLiteral(" GROUP BY COALESCE(e.CL_DESC, 'Unknown') ORDER BY COALESCE(e.CL_DESC, 'Unknown')");
    q.values << w.values;
    return q;
}

DetailRows detailRows(const Criteria &criteria, const QDate &today, const Progress &progress, int rowLimit)
{
    // The order here is the order in which addRow() below supplies the values, so a column added
    // or moved in one must be changed in the other. xFullAdd has no column in the statement; it
    // takes the joined address.
    static const QStringList fields = {
        QStringLiteral("xregn_no"),   QStringLiteral("xREGN_DT"),     QStringLiteral("xfitnessUpto"),
        QStringLiteral("xclassName"), QStringLiteral("xFuelName"),    QStringLiteral("xvhNorms"),
        QStringLiteral("LD_WT"),      QStringLiteral("TaxClearupto"), QStringLiteral("Taxmode"),
        QStringLiteral("xOname"),     QStringLiteral("xFullAdd"),     QStringLiteral("xodesc"),
        QStringLiteral("xDealer"),    QStringLiteral("xm_name"),      QStringLiteral("xbdesc"),
        QStringLiteral("xregdesc"),   QStringLiteral("xUNLD_WT"),     QStringLiteral("xSEAT_CAP"),
        QStringLiteral("xSTAND_CAP"), QStringLiteral("xCUBIC_CAP"),   QStringLiteral("xWHEELBASE"),
        QStringLiteral("xNO_CYL"),    QStringLiteral("xHP"),          QStringLiteral("MAKER_MODEL")};
    const Query q = detailQuery(criteria, today);
    DetailRows result{report::RowSource(fields), ReadEnd::Complete};
    report::RowSource &rows = result.rows;
    const QString unknown = QStringLiteral("Unknown");
    const QString notAvailable = QStringLiteral("NOT AVAILABLE");
    int count = 0;
    for (db::RowReader r = gCnn.readRows(q.sql, q.values); r.next();) {
        // Tested before the row is added: with a limit of 10000, exactly 10000 vehicles complete
        // the reading and the 10001st ends it.
        if (count == rowLimit) {
            // One vehicle too many: the rows read so far are let go at once.
            return {report::RowSource(fields), ReadEnd::OverLimit};
        }
        // A missing part leaves a blank in its place, and the hyphen appears only with a city. "5
        // Lake Road", no second line, Delhi and 110001 give "5 Lake Road", five blanks, "Delhi-",
        // two blanks and "110001".
        const QString city = r.text(QStringLiteral("CITY"));
        const QString address =
            textOr(r.value(QStringLiteral("ADD1")), QStringLiteral(" ")) + QStringLiteral("  ") +
            textOr(r.value(QStringLiteral("ADD2")), QStringLiteral(" ")) + QStringLiteral("  ") +
            (city.isEmpty() ? QStringLiteral(" ") : city + QLatin1Char('-')) + QStringLiteral("  ") +
            textOr(r.value(QStringLiteral("PINCODE")), QStringLiteral(" "));
        // The registration date goes into the row as a date value, unlike the fitness and tax
        // dates, which become text. If it cannot be read the value stays empty and no replacement
        // text is put in.
        const auto regnDate = rt::parseDate(r.text(QStringLiteral("xREGN_DT")));
        rows.addRow({r.value(QStringLiteral("xregn_no")), regnDate ? QVariant(*regnDate) : QVariant(),
                     dateOr(r.value(QStringLiteral("xfitnessUpto")), unknown),
                     textOr(r.value(QStringLiteral("xclassName")), unknown),
                     textOr(r.value(QStringLiteral("xFuelName")), unknown),
                     textOr(r.value(QStringLiteral("xvhNorms")), unknown), r.value(QStringLiteral("LD_WT")),
                     // "Life Time" for a life-time payment.
                     dateOr(r.value(QStringLiteral("TaxClearupto")), QStringLiteral("Not Available"),
                            TaxPaidUpTo::shown),
                     r.value(QStringLiteral("Taxmode")), r.value(QStringLiteral("xOname")), address,
                     textOr(r.value(QStringLiteral("xodesc")), notAvailable),
                     textOr(r.value(QStringLiteral("xDealer")), notAvailable),
                     textOr(r.value(QStringLiteral("xm_name")), notAvailable),
                     textOr(r.value(QStringLiteral("xbdesc")), notAvailable),
                     textOr(r.value(QStringLiteral("xregdesc")), notAvailable),
                     r.value(QStringLiteral("xUNLD_WT")), r.value(QStringLiteral("xSEAT_CAP")),
                     r.value(QStringLiteral("xSTAND_CAP")), r.value(QStringLiteral("xCUBIC_CAP")),
                     r.value(QStringLiteral("xWHEELBASE")), r.value(QStringLiteral("xNO_CYL")),
                     r.value(QStringLiteral("xHP")), r.value(QStringLiteral("MAKER_MODEL"))});
        // The count is raised first in the condition, so it advances without a callback too, as
        // the limit test above needs. The callback is asked at 250, 500, 750 and so on; a
        // cancelled reading hands back an empty row source, so a part list is not taken for a
        // whole one.
        if (++count % kProgressEvery == 0 && progress && !progress(count))
            return {report::RowSource(fields), ReadEnd::Cancelled};
    }
    return result;
}

std::optional<report::RowSource> classWiseRows(const Criteria &criteria, const QDate &today,
                                               const Progress &progress)
{
    const Query q = classWiseQuery(criteria, today);
    report::RowSource rows({QStringLiteral("classwiseTot"), QStringLiteral("xclassName")});
    int count = 0;
    for (db::RowReader r = gCnn.readRows(q.sql, q.values); r.next();) {
        rows.addRow(
            {r.field(QStringLiteral("classwiseTot")).toLongLong(), r.value(QStringLiteral("xclassName"))});
        // Each row is a whole class, so the callback is asked after every one. The count serves
        // only the callback and stays at 0 without it.
        if (progress && !progress(++count))
            return std::nullopt;
    }
    return rows;
}

namespace {
// Classes of 120, 45 and 7 vehicles give 172; no rows give 0.
qint64 total(const report::RowSource &rows)
{
    qint64 sum = 0;
    for (int i = 0; i < rows.count(); ++i)
        sum += rows.value(i, QStringLiteral("classwiseTot")).toLongLong();
    return sum;
}
} // namespace

report::Report fillDetail(const QString &criteriaText, report::RowSource rows, const QString &reportDate,
                          const QString &reportTime)
{
    report::Report detail = Print::loadLayout(QStringLiteral("drptFitnessReport"));
    const QString header = QStringLiteral("section2");
    detail.control(header, QStringLiteral("lblQueryValue")).caption = criteriaText;
    // Counted before setRows(), because the move leaves rows without dependable contents.
    detail.control(header, QStringLiteral("lblTotal")).caption = QString::number(rows.count());
    detail.control(header, QStringLiteral("lblRptDate")).caption = reportDate;
    detail.control(header, QStringLiteral("lblRptTime")).caption = reportTime;
    detail.control(header, QStringLiteral("lblRTOName")).caption = gstrHead1;
    detail.setRows(std::move(rows));
    return detail;
}

report::Report fillClassWise(const QString &criteriaText, report::RowSource rows)
{
    report::Report counts = Print::loadLayout(QStringLiteral("drptDynaClsWise"));
    const QString header = QStringLiteral("section2");
    counts.control(header, QStringLiteral("lblQueryValue")).caption = criteriaText;
    // The heading states vehicles; rows.count() would give the number of classes. The sum has to
    // be taken while rows still holds them, before the move below.
    counts.control(header, QStringLiteral("lblTotal")).caption = QString::number(total(rows));
    // The office's name (its bare code told the reader nothing), as the
    // statements and certificates name it.
    counts.control(header, QStringLiteral("lblRTOName")).caption = gstrHead2;
    // The workstation's date and time when the report is made.
    const QDateTime now = rt::Clock::now();
    // One reading of the clock serves both labels, so date and time cannot fall on different sides
    // of midnight. 14:05 prints as 02:05 PM.
    counts.control(header, QStringLiteral("lblRptDate")).caption = rt::formatDate(now.date());
    counts.control(header, QStringLiteral("lblRptTime")).caption =
        now.time().toString(QStringLiteral("hh:mm AP"));
    counts.setRows(std::move(rows));
    return counts;
}

} // namespace DynamicQuery
