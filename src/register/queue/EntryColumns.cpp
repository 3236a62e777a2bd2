#include "register/queue/EntryColumns.h"
#include "common/PurposeCodes.h"

#include "common/MasterTables.h"
#include "register/postreg/ServiceTexts.h"
#include "register/queue/ApprovalQueue.h"
#include "register/queue/BacklogText.h"
#include "register/queue/PendingText.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <QHash>

namespace EntryColumns {

namespace {

constexpr int kPermitRenewal = 902;
constexpr int kPermitReplacement = 905;
constexpr int kPermitVariation = 907;

// A permit's variation, as its writer reads it: the day it takes effect,
// then by the kind of permit a goods permit's region and goods, a route
// permit's route, length, trips, route category and service type, or a
// domain permit's domain and start point.
struct VariationField
{
    VariationKind kind;
    int field;
    const char *table;
    const char *column;
};
constexpr VariationField kVariation[] = {
    {VariationKind::Goods, 1, "GOODS_PERMIT", "REGION_CODE"},
    {VariationKind::Goods, 2, "GOODS_PERMIT", "GOODS_TO_CARRY"},
    {VariationKind::Route, 1, "PERMIT", "ROUT_CODE"},
    {VariationKind::Route, 2, "PERMIT", "ROUT_LENGTH"},
    {VariationKind::Route, 3, "PERMIT", "NUMBER_OF_TRIPS"},
    {VariationKind::Route, 4, "PERMIT", "ROUT_CTG"},
    {VariationKind::Route, 5, "PERMIT", "SERVICE_TYPE"},
    {VariationKind::Domain, 1, "PERMIT", "DOMAIN_CODE"},
    {VariationKind::Domain, 2, "PERMIT", "START_POINT"},
};

// The kinds of the permits a vehicle holds that a variation applies to.
QList<VariationKind> heldKinds(db::Connection &connection, const QString &regnNo)
{
    QList<VariationKind> kinds;
    const auto add = [&kinds](std::optional<VariationKind> kind) {
        if (kind && !kinds.contains(*kind))
            kinds.append(*kind);
    };
    for (db::Recordset rs =
             connection.query(QStringLiteral("SELECT SUBTYPE FROM PERMIT WHERE P_REG_NO = ?"), {regnNo});
         !rs.eof(); rs.moveNext())
        add(variationKind(false, rs.field(QStringLiteral("SUBTYPE")).value()));
    if (!connection.query(QStringLiteral("SELECT PMT_NO FROM GOODS_PERMIT WHERE P_REG_NO = ?"), {regnNo})
             .eof())
        add(VariationKind::Goods);
    return kinds;
}

void addItems(QList<Value> &values, const QStringList &items, const QList<BacklogText::Column> &parts)
{
    for (const QString &item : items) {
        const QStringList p = item.split(PendingText::kItemSeparator);
        for (const BacklogText::Column &c : parts)
            values.append({QLatin1String(c.table), QLatin1String(c.column), p.value(c.element)});
    }
}

} // namespace

const QList<int> &purposes()
{
    static const QList<int> all = [] {
        QList<int> list = ServiceTexts::fixedFieldPurposes();
        list << kAddition << kTermination << kPermitRenewal << kPermitReplacement << kPermitVariation
             << ApprovalQueue::kBacklogPurpose;
        return list;
    }();
    return all;
}

QList<Value> valuesOf(int purpose, const QString &desp)
{
    QList<Value> values;
    if (purpose == ApprovalQueue::kBacklogPurpose) {
        if (const std::optional<BacklogText::Record> record = BacklogText::parse(desp))
            for (const BacklogText::Value &v : BacklogText::valuesOf(*record))
                values.append({v.table, v.column, v.value});
        return values;
    }
    // Each purpose's values read with the separator its own writer joins them by.
    const QStringList fields =
        purpose == kPermitRenewal || purpose == kPermitReplacement || purpose == kPermitVariation
            ? PendingText::splitPermitValues(desp)
            : PendingText::split(desp);
    switch (purpose) {
    case kAddition:
    case kTermination:
        // The agreement's own parts (kind, financier, address, from date),
        // as the approval stores them; the termination's further parts
        // are dates and who added it.
        addItems(values, fields, BacklogText::financierColumns().mid(0, 6));
        return values;
    case kPermitVariation:
        for (const VariationField &f : kVariation)
            values.append({QLatin1String(f.table), QLatin1String(f.column), fields.value(f.field), true});
        return values;
    case kPermitRenewal:
    case kPermitReplacement:
        // Dates, and the replacing vehicle's number: no code of a master.
        return values;
    default: {
        const QStringList serviceFields = ServiceTexts::fieldsOfText(purpose, desp);
        for (const ServiceTexts::Field &f : ServiceTexts::fieldsOf(purpose))
            values.append({QLatin1String(f.table), QLatin1String(f.column), serviceFields.value(f.field)});
        return values;
    }
    }
}

std::optional<VariationKind> variationKind(bool goods, const QVariant &subType)
{
    if (goods)
        return VariationKind::Goods;
    if (subType.isNull())
        return std::nullopt;
    switch (subType.toInt()) {
    case 1:
        return VariationKind::Route;
    case 2:
        return VariationKind::Domain;
    default:
        return std::nullopt;
    }
}

QList<Value> storedValuesOf(db::Connection &connection, int purpose, const QString &receipt,
                            const QString &desp)
{
    if (purpose != kPermitVariation)
        return valuesOf(purpose, desp);
    const db::Recordset queued = connection.query(
        QStringLiteral(
            "SELECT REGN_NO FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = ? AND REGN_NO IS NOT NULL"),
        {receipt, purpose});
    if (queued.eof())
        return valuesOf(purpose, desp);
    const QList<VariationKind> kinds = heldKinds(connection, queued.text(QStringLiteral("REGN_NO")));
    const QStringList fields = PendingText::splitPermitValues(desp);
    QList<Value> values;
    for (const VariationField &f : kVariation)
        if (kinds.contains(f.kind))
            values.append({QLatin1String(f.table), QLatin1String(f.column), fields.value(f.field)});
    return values;
}

QString codeRefusal(db::Connection &connection, int purpose, const QString &desp)
{
    // A value that may go to one of several columns: its refusal stands only
    // when every one of them refuses it.
    QHash<QString, QString> alternatives; // value -> the first refusal
    QHash<QString, bool> held;            // value -> some column takes it
    for (const Value &v : valuesOf(purpose, desp)) {
        const QString refusal = MasterTables::missingRefusal(connection, v.table, v.column, v.value);
        if (!v.alternative) {
            if (!refusal.isEmpty())
                return refusal;
            continue;
        }
        // A column of no master takes whatever the value is.
        if (refusal.isEmpty())
            held[v.value] = true;
        else if (!alternatives.contains(v.value))
            alternatives.insert(v.value, refusal);
    }
    for (auto it = alternatives.cbegin(); it != alternatives.cend(); ++it)
        if (!held.value(it.key()))
            return it.value();
    return {};
}

int variationField(const char *column)
{
    for (const VariationField &f : kVariation)
        if (qstrcmp(f.column, column) == 0)
            return f.field;
    throw db::DbError(
        QStringLiteral("A permit's variation holds no value for %1.").arg(QLatin1String(column)));
}

} // namespace EntryColumns
