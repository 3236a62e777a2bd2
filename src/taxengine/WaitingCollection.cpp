/*
 * Turns a vehicle's tax data into keys of a JSON object and back, and gathers the master codes
 * that a buffered entry names, so that an entry naming a code its master lacks can be refused.
 * Writing and reading both go through visitVehicle, which hands each key and field to a Writer or
 * a Reader, and the field's type picks the overload. The check takes the codes of the tax lines
 * first, then those of the vehicle that readVehicle restores from the assessment. No state is kept
 * between calls.
 */
#include "taxengine/WaitingCollection.h"

#include "taxengine/TaxColumns.h"
#include "taxengine/TaxLedgerRecords.h"
#include "taxengine/TaxTexts.h"

#include "common/MasterTables.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace tax::waiting {

namespace {

// A criterion's code: the office's code as criterionCode reads it.
struct Code
{
    // A reference, so that Reader can assign to the vehicle's field through a Code passed by
    // value. The wrapper picks the overload that runs criterionCode; a bare QString would be
    // stored as it stands.
    QString &value;
};

// One list of the vehicle's fields serves writing and reading, so that the
// two can never disagree: io(key, field) for each.
template <typename Io> void visitVehicle(Io &io, VehicleTaxData &v)
{
    // The keys are the stored format: under a renamed key, entries already waiting would read that
    // field as empty or zero. taxType is not listed, so readVehicle leaves it at its default of
    // 58.
    io("vehicle", v.regNo);
    io("regDate", v.regDate);
    io("pvtComm", v.pvtComm);
    io("vchCode", v.vchCode);
    io("trailers", v.attachedTrailers);
    io("owner", Code{v.owner});
    io("body", Code{v.body});
    io("seat", v.seat);
    io("standing", v.standing);
    io("unladenWt", v.unladenWt);
    io("ladenWt", v.ladenWt);
    io("hp", v.hp);
    io("cc", v.cc);
    io("saleAmt", v.saleAmt);
    io("floorArea", v.floorArea);
    io("otherCriteria", v.otherCriteria);
    io("permitType", Code{v.permitType});
    io("serviceType", Code{v.serviceType});
    io("routeClass", Code{v.routeClass});
    io("routeOneWay", v.routeOneWay);
    io("noOfTrips", v.noOfTrips);
    io("domain", Code{v.domain});
    io("fuel", Code{v.fuel});
    io("owCatg", Code{v.owCatg});
    io("firstTime", v.firstTimeComming);
}

struct Writer
{
    QJsonObject &object;
    void operator()(const char *key, const QString &value) { object[QLatin1String(key)] = value; }
    void operator()(const char *key, Code code) { object[QLatin1String(key)] = criterionCode(code.value); }
    void operator()(const char *key, bool value) { object[QLatin1String(key)] = value; }
    void operator()(const char *key, int value) { object[QLatin1String(key)] = value; }
    // The value goes through a double, which holds whole numbers exactly up to 2^53.
    void operator()(const char *key, qint64 value) { object[QLatin1String(key)] = double(value); }
    void operator()(const char *key, double value) { object[QLatin1String(key)] = value; }
    void operator()(const char *key, const QDate &value)
    {
        // An invalid date is kept as an empty text, which Reader turns back into an invalid QDate.
        object[QLatin1String(key)] = value.isValid() ? value.toString(Qt::ISODate) : QString();
    }
    void operator()(const char *key, const QStringList &value)
    {
        object[QLatin1String(key)] = QJsonArray::fromStringList(value);
    }
};

struct Reader
{
    const QJsonObject &object;
    // A missing key gives an undefined value, which the conversions below turn into an empty text,
    // 0, false or an empty list instead of failing.
    QJsonValue at(const char *key) const { return object.value(QLatin1String(key)); }
    void operator()(const char *key, QString &value) const { value = at(key).toString(); }
    void operator()(const char *key, Code code) const
    {
        // Kept as a number by an earlier release (0 for none), as a text since.
        const QJsonValue stored = at(key);
        // Fifteen significant digits write a stored 2.0 as "2", with no decimals that would make
        // it another code.
        code.value = criterionCode(stored.isDouble() ? QString::number(stored.toDouble(), 'g', 15)
                                                     : stored.toString());
    }
    void operator()(const char *key, bool &value) const { value = at(key).toBool(); }
    void operator()(const char *key, int &value) const { value = at(key).toInt(); }
    void operator()(const char *key, qint64 &value) const { value = qint64(at(key).toDouble()); }
    void operator()(const char *key, double &value) const { value = at(key).toDouble(); }
    void operator()(const char *key, QDate &value) const
    {
        value = QDate::fromString(at(key).toString(), Qt::ISODate);
    }
    void operator()(const char *key, QStringList &value) const
    {
        value.clear();
        for (const QJsonValue &item : at(key).toArray())
            value << item.toString();
    }
};

} // namespace

void writeVehicle(QJsonObject &object, const VehicleTaxData &vehicle)
{
    Writer writer{object};
    // visitVehicle needs fields it may assign to, for Reader's sake, so the const vehicle is
    // copied; Writer changes only the object.
    VehicleTaxData copy = vehicle;
    visitVehicle(writer, copy);
}

VehicleTaxData readVehicle(const QJsonObject &object)
{
    const Reader reader{object};
    VehicleTaxData vehicle;
    visitVehicle(reader, vehicle);
    return vehicle;
}

QList<NamedCode> codesOf(const VehicleTaxData &v)
{
    QList<NamedCode> codes;
    const auto add = [&codes](const char *column, const QString &code) {
        if (const QString held = criterionCode(code); !held.isEmpty())
            codes.append({QLatin1String(column), held});
    };
    add("TAX_ON_VCH", QString::number(v.vchCode));
    add("OWNERSHIP", v.owner);
    add("FUEL", v.fuel);
    add("OWNERCATEGORY", v.owCatg);
    add("PERMIT_TYPE", v.permitType);
    add("SERVICE_TYPE", v.serviceType);
    add("DOMAIN", v.domain);
    return codes;
}

QList<NamedCode> codesOf(const QString &taxString, const QString &assessString)
{
    QList<NamedCode> codes;
    try {
        // Codes appended before a line throws stay in the list, and the assessment below is read
        // in either case.
        for (const CollectionLine &line : parseBufferedEntry(taxString))
            for (const auto &[column, code] : criteriaCodes(parseOtherCriteria(line.otherCriteria)))
                codes.append({column, code});
    } catch (const TaxError &) {
        // A text no collection reads names nothing it would store.
    }
    // A text that is no JSON gives a null document, which is no object and so adds no codes.
    const QJsonDocument document = QJsonDocument::fromJson(assessString.toUtf8());
    if (document.isObject())
        codes << codesOf(readVehicle(document.object()));
    return codes;
}

QString codeRefusal(db::Connection &connection, const QString &taxString, const QString &assessString)
{
    // The first code refused ends the search, so a code of the tax lines is reported before one of
    // the assessment.
    for (const NamedCode &named : codesOf(taxString, assessString))
        if (QString refusal = MasterTables::missingRefusal(connection, QStringLiteral("RD_TAX_TMP"),
                                                           named.column, named.code);
            !refusal.isEmpty())
            return refusal;
    return {};
}

} // namespace tax::waiting
