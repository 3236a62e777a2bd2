#include "register/vehicle/RegisterGate.h"

#include "common/Main.h"
#include "common/PurposeCodes.h"
#include "common/globals.h"
#include "register/RegisterServices.h"
#include "register/clsRegistration.h"
#include "register/postreg/ServiceTexts.h"
#include "register/postreg/TaxStartsAfresh.h"

#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

#include <QHash>

namespace RegisterGate {

namespace {

// The columns of the gate that are tax modes: each is corrected by its own
// rules, never judged as a particular.
constexpr const char *kTaxMode = "TAX_OPT";
constexpr const char *kAdditionalTaxMode = "ATAX_OPT";

bool isMode(const QString &column)
{
    return column == QLatin1String(kTaxMode) || column == QLatin1String(kAdditionalTaxMode);
}

QVariantMap registerRow(const QString &number)
{
    QVariantMap row;
    const db::Recordset rs = gCnn.query(QStringLiteral("SELECT * FROM OWNER WHERE REGN_NO = ?"), {number});
    if (!rs.eof())
        for (const QString &name : rs.fieldNames())
            row.insert(name.toUpper(), rs.value(name));
    return row;
}

// A value as the register may hold it, for telling a change: zeros and
// blanks as nothing (an entry stores a zero as NULL), numbers by value,
// texts without blanks or case.
QString comparable(const QVariant &value)
{
    if (value.isNull())
        return {};
    const QString text = value.toString().trimmed();
    bool number = false;
    const double n = text.toDouble(&number);
    if (number)
        return n == 0 ? QString() : QString::number(n);
    return text.toUpper();
}

// The particulars as the screens name their boxes.
QString caption(const QString &column)
{
    static const QHash<QString, QString> captions{
        {QStringLiteral("VH_CLASS"), QStringLiteral("Vehicle Class")},
        {QStringLiteral("OWNER_CD"), QStringLiteral("Ownership Type")},
        {QStringLiteral("SEAT_CAP"), QStringLiteral("Seating Capacity")},
        {QStringLiteral("STAND_CAP"), QStringLiteral("Standing Capacity")},
        {QStringLiteral("UNLD_WT"), QStringLiteral("Unladen Weight")},
        {QStringLiteral("LD_WT"), QStringLiteral("RLW")},
        {QStringLiteral("HP"), QStringLiteral("Horse Power")},
        {QStringLiteral("FUEL"), QStringLiteral("Fuel")},
        {QStringLiteral("CUBIC_CAP"), QStringLiteral("Cubic Capacity")},
        {QStringLiteral("SALE_AMT"), QStringLiteral("Sale Amount")},
        {QStringLiteral("FLOOR_AREA"), QStringLiteral("Floor Area")},
        {QStringLiteral("AC_FITTED"), QStringLiteral("AC Fitted")}};
    return captions.value(column, column);
}

QString transferRoad()
{
    return QStringLiteral("the fee TRANSFER OF OWNERSHIP at \"Fee - Registered Vehicles\", then its entry at "
                          "\"Transaction Data Entry(New)\" and its approval at \"Approval\" > "
                          "\"Registration/Tax/Fitness\"");
}

// The service whose approval writes a column of the register, read from the
// places each service's approval stores its values (ServiceTexts): the
// alteration first, then the conversion, then the transfer.
struct Service
{
    int purCd;
    const char *named;
    QString (*road)();
};
const Service kServices[] = {
    {ServiceTexts::kAlterationPurpose, "an alteration", &clsRegistration::alterationRoadText},
    {kConversion, "a conversion", &clsRegistration::conversionRoadText},
    {kTransfer, "a transfer", &transferRoad}};

const Service *serviceWriting(const QString &column)
{
    for (const Service &service : kServices)
        for (const ServiceTexts::Field &f : ServiceTexts::fieldsOf(service.purCd))
            if (QLatin1String(f.table) == QLatin1String("OWNER") && column == QLatin1String(f.column))
                return &service;
    return nullptr;
}

QString notA(Road road)
{
    switch (road) {
    case Road::Correction:
        return QStringLiteral("a correction");
    case Road::Backlog:
        return QStringLiteral("a backlog registration");
    case Road::NewRegistration:
        return QStringLiteral("the entry of its registration");
    case Road::Test:
        return QStringLiteral("a fitness test");
    case Road::Transfer:
        return QStringLiteral("a transfer");
    }
    return {};
}

// Where the road's screen chooses the Tax Mode, completing "choose its Tax
// Mode among those ...".
QString chooseAt(Road road)
{
    switch (road) {
    case Road::Correction:
        return QStringLiteral("in the Tax Mode list of \"Change Registration Data\"");
    case Road::Backlog:
        return QStringLiteral("in the Tax Mode list of Backlog > \"Registration\"");
    default:
        return QStringLiteral("in the Tax Mode list of \"Transaction Data Entry(New)\"");
    }
}

// What a road that takes back the change does next, after the refusal.
QString afterwards(Road road)
{
    switch (road) {
    case Road::Test:
        return QStringLiteral(
            " Enter the test with the register's values, or enter it again once the alteration is approved.");
    case Road::Backlog:
    case Road::NewRegistration:
        return QStringLiteral(" The vehicle is registered with the particulars its tax was taken on, then "
                              "changed by that road.");
    default:
        return QStringLiteral(" Take those changes back to save the others.");
    }
}

// The refusal of a change of particulars that an approval of `service`
// makes, for what it would change.
QString changeRefusal(const QString &number, const QString &what, Road road, const Service &service)
{
    const bool restarts = service.purCd != kTransfer;
    if (road == Road::Test)
        return QStringLiteral(
                   "Error: The register holds vehicle %1 with other particulars its road tax is judged "
                   "by (%2) than the test's: a change of them is %3, not a fitness test, whose "
                   "approval leaves the register's values standing.%4 Its road: %5.%6")
            .arg(number.trimmed(), what, QLatin1String(service.named),
                 restarts ? QStringLiteral(" The approval of %1 starts the tax afresh from its day, once any "
                                           "arrears are collected.")
                                .arg(QLatin1String(service.named))
                          : QString(),
                 service.road(), afterwards(road));
    return QStringLiteral("Error: Vehicle %1 would change what its road tax is judged by (%2): that is %3, "
                          "not %4.%5 Its road: %6%7.%8")
        .arg(number.trimmed(), what, QLatin1String(service.named), notA(road),
             restarts
                 ? QStringLiteral(" Its approval starts the tax afresh from its day, once any arrears are "
                                  "collected; %1 would leave the tax paid under the old particulars "
                                  "standing.")
                       .arg(notA(road))
                 : QString(),
             service.road(),
             restarts ? QStringLiteral(
                            "; its approval leaves the vehicle in the Tax Mode its new class is taxed in")
                      : QString(),
             afterwards(road));
}

// The class of a register row (OWNER columns by name); 0 for none.
int classOf(const QVariantMap &row)
{
    return int(rt::val(row.value(QStringLiteral("VH_CLASS")).toString()));
}

QString className(int code)
{
    const QString name = clsRegistration().getVhClass(code);
    return name.left(name.lastIndexOf(QLatin1Char(':'))).trimmed();
}

} // namespace

QStringList columns()
{
    QStringList read = RegisterServices::taxedColumns();
    read.removeAll(QStringLiteral("REGN_DT"));
    return read;
}

bool gated(const QString &column)
{
    return columns().contains(column.toUpper());
}

QString modeRefusal(const QString &number, const QStringList &columns, const QVariantList &values,
                    const QString &mode, const QString &chooseAt)
{
    const QString picked = mode.trimmed().left(1).toUpper();
    if (picked.isEmpty())
        return {};
    QVariantMap after = registerRow(number);
    const QString present = after.value(QLatin1String(kTaxMode)).toString().trimmed().left(1).toUpper();
    for (qsizetype i = 0; i < columns.size() && i < values.size(); ++i)
        after.insert(columns.at(i).toUpper(), values.at(i));
    after.insert(QStringLiteral("REGN_NO"), number);
    if (classOf(after) <= 0)
        return {};
    return TaxStartsAfresh::modeAfterRow(number, present, after, Main::serverDate(), picked,
                                         QStringLiteral("registration"), chooseAt)
        .refusal;
}

QString refusal(const QString &number, const QStringList &columns, const QVariantList &values, Road road)
{
    const QVariantMap before = registerRow(number);
    const QStringList guarded = RegisterGate::columns();
    QStringList judged;
    QVariantList to;
    QStringList modes;
    QVariantList modeValues;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const QString column = columns.at(i).toUpper();
        if (!guarded.contains(column) ||
            (!before.isEmpty() && comparable(before.value(column)) == comparable(values.value(i))))
            continue;
        if (isMode(column)) {
            modes << column;
            modeValues << values.value(i);
        } else {
            judged << column;
            to << values.value(i);
        }
    }
    // A Tax Mode written is one the class, as the road leaves it, is taxed
    // in; a new vehicle's whether or not it changes the one its fee stored.
    QString mode;
    if (const qsizetype at = modes.indexOf(QLatin1String(kTaxMode)); at >= 0)
        mode = modeValues.at(at).toString();
    else if (road == Road::NewRegistration || before.isEmpty())
        if (const qsizetype written = columns.indexOf(QLatin1String(kTaxMode)); written >= 0)
            mode = values.value(written).toString();
    if (const QString refused = modeRefusal(number, columns, values, mode, chooseAt(road));
        !refused.isEmpty())
        return refused;
    if (before.isEmpty())
        return {};
    // A new vehicle's own particulars are its first until its tax is taken;
    // the transfer writes the new owner's ownership type.
    if (road == Road::NewRegistration && !taxTaken(number))
        judged.clear();
    // A test of a vehicle neither registered with its owner nor taxed yet
    // gives it its first particulars (writeTestParticulars).
    if (road == Road::Test && !registeredWithOwner(number) && !taxTaken(number))
        judged.clear();
    if (road == Road::Transfer)
        judged.removeAll(QStringLiteral("OWNER_CD"));
    // A sale amount the register holds none of is recorded by the
    // administrator's correction, not changed: no tax was judged by it, and
    // the clearance of days it alone prices names this road.
    if (const qsizetype at = judged.indexOf(QStringLiteral("SALE_AMT"));
        road == Road::Correction && at >= 0 &&
        rt::val(before.value(QStringLiteral("SALE_AMT")).toString()) == 0) {
        judged.removeAt(at);
        to.removeAt(at);
    }
    if (!judged.isEmpty()) {
        const QDate today = Main::serverDate();
        // A class of the other kind is the conversion's to give: its
        // validity and its tax follow another rule.
        if (const qsizetype at = judged.indexOf(QStringLiteral("VH_CLASS")); at >= 0)
            if (const QString refused = clsRegistration::changeOfKindRefusal(
                    number, int(rt::val(to.at(at).toString())), notA(road));
                !refused.isEmpty())
                return refused;
        if (!TaxStartsAfresh::alterationHeads(number, judged, to, today).isEmpty()) {
            // What it would change: the class, or each particular that alone
            // changes the tax, under the service that changes it.
            const Service *service = nullptr;
            QString what;
            const int held = classOf(before);
            if (const qsizetype at = judged.indexOf(QStringLiteral("VH_CLASS"));
                at >= 0 && held > 0 && int(rt::val(to.at(at).toString())) != held) {
                what = QStringLiteral("its class, from %1 to %2")
                           .arg(className(held), className(int(rt::val(to.at(at).toString()))));
                service = serviceWriting(QStringLiteral("VH_CLASS"));
            } else {
                QStringList named;
                for (qsizetype i = 0; i < judged.size(); ++i)
                    if (!TaxStartsAfresh::alterationHeads(number, {judged.at(i)}, {to.at(i)}, today)
                             .isEmpty()) {
                        named << caption(judged.at(i));
                        if (service == nullptr)
                            service = serviceWriting(judged.at(i));
                    }
                what = named.isEmpty() ? QStringLiteral("its particulars") : named.join(QStringLiteral(", "));
            }
            return changeRefusal(number, what, road, service != nullptr ? *service : kServices[0]);
        }
    }
    // The administrator's correction leaves no head the vehicle owes unasked
    // (its modes, as the whole correction leaves the row), and reads no
    // life-time or one-time payment as paid only to its stored end.
    if (road == Road::Correction) {
        if (const QString refused = clsRegistration::modeArrearsRefusal(number, columns, values);
            !refused.isEmpty())
            return refused;
        if (!mode.isEmpty())
            if (const QString refused = clsRegistration::paidTermModeRefusal(number, mode);
                !refused.isEmpty())
                return refused;
    }
    return {};
}

qint64 update(const QString &number, const ColumnValues &row, Road road, ColumnValues::Check check,
              const QString &andWhere, const QVariantList &andParams)
{
    if (const QString refused = refusal(number, row.columns(), row.values(), road); !refused.isEmpty())
        throw db::DbError(refused);
    if (row.columns().isEmpty())
        return 0;
    const QString where = andWhere.isEmpty() ? QStringLiteral("REGN_NO = ?")
                                             : QStringLiteral("REGN_NO = ? AND (%1)").arg(andWhere);
    const QVariantList params = QVariantList{number} + andParams;
    if (check != nullptr)
        return row.update(QStringLiteral("OWNER"), where, params, check);
    return row.update(QStringLiteral("OWNER"), where, params);
}

void insert(const QString &number, const ColumnValues &row, Road road, ColumnValues::Check check)
{
    if (const QString refused = refusal(number, row.columns(), row.values(), road); !refused.isEmpty())
        throw db::DbError(refused);
    if (check != nullptr)
        row.insertInto(QStringLiteral("OWNER"), check);
    else
        row.insertInto(QStringLiteral("OWNER"));
}

bool registeredWithOwner(const QString &number)
{
    return RegisterSql::anyRow(
        QStringLiteral("SELECT REGN_NO FROM OWNER WHERE REGN_NO = ? AND ADD1 IS NOT NULL AND "
                       "ADD1 <> '' AND CITY IS NOT NULL AND CITY <> ''"),
        {number});
}

bool taxTaken(const QString &number)
{
    return RegisterSql::anyRow(
        QStringLiteral(
            "SELECT REGN_NO FROM TAX_CLEAR WHERE REGN_NO = ? UNION ALL SELECT REGN_NO FROM "
            "ATAX_CLEAR WHERE REGN_NO = ? UNION ALL SELECT R_REG_NO FROM RD_TAX WHERE R_REG_NO = ?"),
        {number, number, number});
}

void writeTestParticulars(const QString &number, const ColumnValues &row)
{
    if (registeredWithOwner(number))
        return;
    const QStringList guarded = taxTaken(number) ? columns() : QStringList();
    ColumnValues written;
    for (qsizetype i = 0; i < row.columns().size(); ++i)
        if (!guarded.contains(row.columns().at(i).toUpper()))
            written.add(row.columns().at(i), row.values().at(i));
    if (!written.columns().isEmpty())
        written.update(QStringLiteral("OWNER"), QStringLiteral("REGN_NO = ?"), {number});
}

QString startService(const QString &number, const QString &receipt, const QDate &day, const QString &what,
                     int purCd, QString *notice, const QList<int> &heads)
{
    return TaxStartsAfresh::apply(number, receipt, day, what, purCd, notice, heads);
}

qint64 writeService(const QString &number, const ColumnValues &row, const QString &mode,
                    ColumnValues::Check check)
{
    ColumnValues written = row;
    if (!mode.isEmpty() && !row.columns().contains(QLatin1String(kTaxMode)))
        written.add(QLatin1String(kTaxMode), mode);
    if (written.columns().isEmpty())
        return 0;
    if (check != nullptr)
        return written.update(QStringLiteral("OWNER"), QStringLiteral("REGN_NO = ?"), {number}, check);
    return written.update(QStringLiteral("OWNER"), QStringLiteral("REGN_NO = ?"), {number});
}

qint64 recordUnsaid(const QString &number, const QString &column, const QVariant &code,
                    const QString &unsaidCondition)
{
    // Only a criterion the counter asks the cashier to choose.
    if (column != QLatin1String("FUEL") && column != QLatin1String("OWNER_CD"))
        throw db::DbError(QStringLiteral("The road tax counter records no %1 in the register.").arg(column));
    return gCnn.execute(
        QStringLiteral("UPDATE OWNER SET %1 = ? WHERE REGN_NO = ? AND %2").arg(column, unsaidCondition),
        {code, number});
}

} // namespace RegisterGate
