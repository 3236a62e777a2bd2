#include "roadtax/WaitingEntries.h"

#include "taxengine/ClsTaxSlab.h"
#include "taxengine/WaitingCollection.h"

#include "platform/runtime/Dates.h"

#include <QJsonDocument>
#include <QJsonObject>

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

bool duesUnchanged(ClsTaxSlab &engine, const QList<tax::CollectionLine> &waiting, const QString &assessment,
                   const QDate &today, int vhClass, qint64 saleAmount)
{
    if (waiting.isEmpty())
        return false;
    const QString regNo = waiting.first().regNo.trimmed();
    bool balance = false;
    CollectionRequest expected;
    expected.regNo = waiting.first().regNo;
    for (const tax::CollectionLine &line : waiting) {
        balance = balance || line.taxMode == QLatin1String("B");
        if (line.purCd == kServiceFee)
            expected.serviceFee = line.tax;
        if (line.purCd == 58)
            expected.otherCriteria = line.otherCriteria;
    }
    Assessment &a = expected.assessment;
    try {
        if (balance) {
            // The look-up would collect the oldest open balance, as it stands now.
            if (!loadOpenBalance(engine, regNo, a, today))
                return false;
            expected.mode = QStringLiteral("B");
        } else {
            // An open balance now comes first, and the period starts where
            // the vehicle's last clearance now ends.
            if (!engine.GetTaxBalance(regNo, 0).eof())
                return false;
            std::optional<AssessmentRequest> request = parseAssessmentRequest(assessment);
            if (!request)
                return false;
            const QDate clearedTo = clearedUpTo(regNo);
            if (clearedTo.isValid() ? request->from != clearedTo.addDays(1)
                                    : !request->vehicle.firstTimeComming)
                return false;
            request->payment = today;
            a = assess(engine, *request);
            // The excess is set off on the road tax, when it is collected.
            const double excess = request->roadTax ? openExcess(engine, regNo) : 0;
            a.rows[0].adjustment = -excess;
            expected.excessSetOff = excess > 0;
            // The tax on the sale amount sets off no excess: it stays open.
            if (applySaleAmountTax(a, vhClass, saleAmount, countsPeriods(request->mode) ? a.periods : 1))
                expected.excessSetOff = false;
            expected.mode = request->mode;
        }
    } catch (const qv::Error &) {
        return false;
    }
    const QList<tax::CollectionLine> now = collectionLines(expected);
    if (now.size() != waiting.size())
        return false;
    for (qsizetype i = 0; i < now.size(); ++i)
        if (!sameDues(now[i], waiting[i]))
            return false;
    return true;
}

} // namespace roadtax
