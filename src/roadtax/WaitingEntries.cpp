#include "roadtax/WaitingEntries.h"

#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxLedgerSql.h"
#include "taxengine/WaitingCollection.h"

#include "common/globals.h"

#include "platform/db/RegisterSql.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace roadtax {

namespace {

// One list of the request's fields serves writing and reading, so that the
// two can never disagree: io(key, field) for each. The vehicle's fields are
// the waiting collection's own (tax::waiting), in the same object.
template <typename Io> void visitFields(Io &io, AssessmentRequest &r)
{
    io("regNo", r.regNo);
    io("mode", r.mode);
    io("from", r.from);
    io("calendar", r.calendarPeriods);
    io("periods", r.periods);
    io("transport", r.transport);
    io("roadTax", r.roadTax);
    io("addlTax", r.addlTax);
    io("specialTax", r.specialTax);
    io("dealerTax", r.dealerTax);
    io("rebateType", r.rebateType);
    io("rebateAmount", r.rebateAmount);
}

struct JsonWriter
{
    QJsonObject object;
    void operator()(const char *key, const QString &value) { object[QLatin1String(key)] = value; }
    void operator()(const char *key, bool value) { object[QLatin1String(key)] = value; }
    void operator()(const char *key, int value) { object[QLatin1String(key)] = value; }
    void operator()(const char *key, double value) { object[QLatin1String(key)] = value; }
    void operator()(const char *key, const QDate &value)
    {
        object[QLatin1String(key)] = value.isValid() ? value.toString(Qt::ISODate) : QString();
    }
};

struct JsonReader
{
    const QJsonObject &object;
    QJsonValue at(const char *key) const { return object.value(QLatin1String(key)); }
    void operator()(const char *key, QString &value) const { value = at(key).toString(); }
    // A key an earlier release did not write keeps the request's default.
    void operator()(const char *key, bool &value) const { value = at(key).toBool(value); }
    void operator()(const char *key, int &value) const { value = at(key).toInt(); }
    void operator()(const char *key, double &value) const { value = at(key).toDouble(); }
    void operator()(const char *key, QDate &value) const
    {
        value = QDate::fromString(at(key).toString(), Qt::ISODate);
    }
};

// Two lines ask the same money for the same period (the cash and the
// instruments' excess put on them at the save aside).
bool sameDues(const tax::CollectionLine &a, const tax::CollectionLine &b)
{
    return a.purCd == b.purCd && a.taxMode == b.taxMode && a.fromDate == b.fromDate &&
           a.uptoDate == b.uptoDate && a.adjustment == b.adjustment && a.tax == b.tax &&
           a.exempted == b.exempted && a.rebate == b.rebate && a.surcharge == b.surcharge &&
           a.fine == b.fine && a.excessSetOff == b.excessSetOff;
}

} // namespace

QString formatAssessmentRequest(const AssessmentRequest &request)
{
    JsonWriter writer;
    AssessmentRequest copy = request;
    visitFields(writer, copy);
    tax::waiting::writeVehicle(writer.object, request.vehicle);
    return QString::fromUtf8(QJsonDocument(writer.object).toJson(QJsonDocument::Compact));
}

std::optional<AssessmentRequest> parseAssessmentRequest(const QString &text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const JsonReader reader{object};
    AssessmentRequest request;
    visitFields(reader, request);
    request.vehicle = tax::waiting::readVehicle(object);
    if (request.mode.isEmpty() || !request.from.isValid())
        return std::nullopt;
    return request;
}

std::optional<QList<tax::CollectionLine>> duesNow(ClsTaxSlab &engine, const QString &vehicle,
                                                  const QString &pricedBy, const QDate &day,
                                                  double serviceFee, const QString &otherCriteria)
{
    const QString regNo = vehicle.trimmed();
    CollectionRequest expected;
    expected.regNo = vehicle;
    expected.serviceFee = serviceFee;
    expected.otherCriteria = otherCriteria;
    Assessment &a = expected.assessment;
    try {
        // An open balance now comes first, and the period starts where the
        // vehicle's last clearance now ends.
        if (!engine.GetTaxBalance(regNo, 0).eof())
            return std::nullopt;
        std::optional<AssessmentRequest> request = parseAssessmentRequest(pricedBy);
        if (!request)
            return std::nullopt;
        const QDate clearedTo = clearedUpTo(regNo);
        if (clearedTo.isValid() ? request->from != clearedTo.addDays(1) : !request->vehicle.firstTimeComming)
            return std::nullopt;
        request->payment = day;
        a = assess(engine, *request);
        // The excess is set off on the road tax, when it is collected.
        const double excess = request->roadTax ? openExcess(engine, regNo) : 0;
        a.rows[0].adjustment = -excess;
        expected.excessSetOff = excess > 0;
        // The tax on the sale amount sets off no excess: it stays open.
        const db::Recordset owner =
            gCnn.query(QStringLiteral("SELECT VH_CLASS, SALE_AMT FROM OWNER WHERE REGN_NO = ?"), {regNo});
        const int vhClass = owner.eof() ? 0 : owner.field(QStringLiteral("VH_CLASS")).toInt();
        const qint64 sale = owner.eof() ? 0 : rt::cLng(owner.field(QStringLiteral("SALE_AMT")).toDouble());
        if (request->roadTax &&
            applySaleAmountTax(a, vhClass, sale, countsPeriods(request->mode) ? a.periods : 1))
            expected.excessSetOff = false;
        expected.mode = request->mode;
    } catch (const tax::TaxError &) {
        return std::nullopt;
    }
    return collectionLines(expected);
}

namespace {

// What a collection asks: its total and the days of its tax.
QString askedOf(const QList<tax::CollectionLine> &lines)
{
    double total = 0;
    QDate from, upto;
    for (const tax::CollectionLine &line : lines) {
        total += tax::lineTotal(line);
        const auto first = rt::parseDate(line.fromDate), last = rt::parseDate(line.uptoDate);
        if (first && (!from.isValid() || *first < from))
            from = *first;
        if (last && (!upto.isValid() || *last > upto))
            upto = *last;
    }
    QString text = QStringLiteral("Rs.%1").arg(rt::cLng(total));
    if (from.isValid())
        text += QStringLiteral(" for ") + rt::formatDate(from) +
                (upto.isValid() ? QStringLiteral(" to ") + rt::formatDate(upto) : QString());
    return text;
}

// A balance line pays what the open rows of its purpose and period are due
// on the day (a balance of freed days reckoned anew, with its fine;
// ClsTaxSlab::freedBalanceDue), no more and no less. Rows no longer open
// are the collection's to refuse: nothing is judged of them here.
QString balanceRefusal(ClsTaxSlab &engine, const tax::CollectionLine &line, const QDate &day, bool kept)
{
    const QVariant from = RegisterSql::dateValue(line.fromDate), upto = RegisterSql::dateValue(line.uptoDate);
    const auto [condition, params] =
        tax::ledger::openBalanceRows(line.regNo.trimmed(), line.purCd, from, upto);
    qint64 due = 0, rows = 0;
    for (db::Recordset open =
             gCnn.query(QStringLiteral("SELECT * FROM TAX_BALANCE WHERE ") + condition, params);
         !open.eof(); open.moveNext(), ++rows) {
        // Never settled in part: days the rules in force leave unpriced
        // would read paid.
        if (const QString unpriced = freedDaysUnpriced(engine, open, day); !unpriced.isEmpty())
            return unpriced;
        const ClsTaxSlab::FreedDaysTax owed = engine.freedBalanceDue(open, day);
        due += owed.tax + owed.fine;
    }
    const qint64 paid = rt::cLng(line.adjustment) + rt::cLng(line.tax) - rt::cLng(line.exempted) -
                        rt::cLng(line.rebate) + rt::cLng(line.fine);
    if (rows == 0 || due == paid)
        return {};
    const QString days = QStringLiteral(" for its balance of ") + line.fromDate.trimmed() +
                         QStringLiteral(" to ") + line.uptoDate.trimmed();
    return tax::ledger::repricedRefusal(line.regNo, QStringLiteral("Rs.%1").arg(due) + days,
                                        QStringLiteral("Rs.%1").arg(paid), kept);
}

} // namespace

QString duesRefusal(const QList<tax::CollectionLine> &lines, const QString &pricedBy, const QDate &day,
                    bool kept)
{
    if (lines.isEmpty())
        return {};
    ClsTaxSlab engine;
    for (const tax::CollectionLine &line : lines)
        if (line.taxMode == QLatin1String("B") && line.purCd != kServiceFee && line.purCd != kSpecialFee)
            if (const QString refusal = balanceRefusal(engine, line, day, kept); !refusal.isEmpty())
                return refusal;
    if (pricedBy.isEmpty())
        return {};
    // The service fee is the one the lines carry, the criteria those of the road tax's line.
    double serviceFee = 0;
    QString criteria;
    for (const tax::CollectionLine &line : lines) {
        if (line.purCd == kServiceFee)
            serviceFee = line.tax;
        if (line.purCd == 58)
            criteria = line.otherCriteria;
    }
    const std::optional<QList<tax::CollectionLine>> now =
        duesNow(engine, lines.first().regNo, pricedBy, day, serviceFee, criteria);
    if (now && now->size() == lines.size() &&
        std::equal(now->cbegin(), now->cend(), lines.cbegin(), sameDues))
        return {};
    return tax::ledger::repricedRefusal(lines.first().regNo, now ? askedOf(*now) : QString(), askedOf(lines),
                                        kept);
}

} // namespace roadtax
