#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace db {
class Connection;
}

// What an entry waiting for approval (TEMP_APROVE.DESP) names, value by
// value: each value with the column of the office its approval stores it
// in, read by the layout its own writer and approval use (the services'
// fields, the owner record of a backlog entry, the hypothecations' items,
// the permits' values). The codes of the masters an entry names are read
// here: by the administration, which keeps a code a waiting entry names,
// and by the entry writers, which refuse a code its master does not hold.
namespace EntryColumns {

struct Value
{
    QString table;
    QString column;
    QString value;
    // A value whose column depends on what the entry is for (a permit's
    // variation: a goods permit's region, a stage carriage's route, a
    // contract carriage's domain): each column it may go to is named, with
    // alternative set.
    bool alternative = false;
};

// Every purpose whose entries wait in TEMP_APROVE.
const QList<int> &purposes();

// The values of a stored entry of the purpose, each with its column; none
// for a text its purpose does not read (another purpose's, a backlog text
// whose counts do not hold).
QList<Value> valuesOf(int purpose, const QString &desp);

// The kinds of permit a variation (purpose 907) applies to, each with its own
// columns: a goods permit's region and goods, a route permit's route,
// length, trips, route category and service type, a domain permit's domain
// and start point.
enum class VariationKind { Goods, Route, Domain };

// The kind of variation a permit takes, by its family (goods or passenger)
// and its sub-type (1 a route, 2 a domain); none for a passenger permit of
// another sub-type, which has nothing to vary.
std::optional<VariationKind> variationKind(bool goods, const QVariant &subType);

// The values of a waiting entry (the receipt's, of the purpose) as its
// approval will store them: a permit variation's by the columns of the kind
// of permit its vehicle holds, read from the office (a route permit's route
// 7 names no domain 7); where the queue does not name the vehicle, by every
// column a variation may go to, as valuesOf. Other purposes as valuesOf.
QList<Value> storedValuesOf(db::Connection &connection, int purpose, const QString &receipt,
                            const QString &desp);

// The refusal of an entry of the purpose that names a code its master does
// not hold (MasterTables::missingRefusal; a value with alternatives needs its
// code in one of their masters); "" when every code is held.
QString codeRefusal(db::Connection &connection, int purpose, const QString &desp);

// The position in a permit variation's values (purpose 907) of the value
// stored in the column of the permit (REGION_CODE, ROUT_CODE, ...).
int variationField(const char *column);

} // namespace EntryColumns
