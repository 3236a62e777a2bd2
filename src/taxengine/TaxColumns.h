#pragma once

#include "taxengine/TaxTypes.h"

#include "platform/db/Recordset.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace db {
class Connection;
}

// Reading the rule rows and columns of the engine's tables.
namespace tax {

// The class's parameter row in force on the day (none when the class has no
// row for it); a failing query throws db::DbError.
db::Recordset classParametersOn(qint64 vchClass, const QDate &day);
db::Recordset classParametersOn(db::Connection &connection, qint64 vchClass, const QDate &day);

// The class's parameter rows in force on some day from `from` to `to`.
db::Recordset classParametersOver(qint64 vchClass, const QDate &from, const QDate &to);

// A criterion's code as the slab lists hold it and the slab selection, the
// overlap check and the counters match it: the office's code as it stands
// (letters or digits), trimmed, a code of digits as its number ("07" is 7);
// "" for none (an empty text, or a number 0 or below). Only a list that
// names the code (or "ANY", or no list) takes a vehicle with the code, and
// only a list naming no code takes a vehicle without one.
QString criterionCode(const QString &code);
QString criterionCode(const QVariant &code);

// Whether a register's criterion column leaves the criterion unsaid: the
// stored value names no code (criterionCode gives ""; NULL, blank, or a
// number 0 or below, as older data holds -1). criterionUnsaidSql is the same
// rule as an SQL condition on a code column of the register, for a writer
// that records a code only while it is still unsaid.
bool criterionUnsaid(const QVariant &stored);
QString criterionUnsaidSql(const QString &column);

// A criterion a class's slabs are chosen by: a list of codes in a column
// (",1,2,", "ANY" or empty for every code), a range between two columns, or
// one code in a column (the other criterion: 0 or none for the vehicles
// without one).
struct SlabCriterion
{
    QString column; // the list, the range's low end, or the code
    QString high;   // the range's high end; "" for a list or a code
    // Judged only for a vehicle whose value of this list is this code
    // (the service type of a stage carriage, the horse power of a vehicle
    // of fuel 9 when the class is not judged by horse power); "" always.
    QString onlyWhenColumn;
    qint64 onlyWhenCode = 0;
    bool oneCode = false; // the column holds one code, not a list
    bool isRange() const { return !high.isEmpty(); }
};

// The criteria a class's parameter row (the current row) judges its slabs
// by, as the slab selection reads its switches. The other criterion
// (OTHER_CRITERIA) is one of them only for a class whose switch names it
// (exactly "Y", as the counter shows it): a class not judged by it is
// charged by its slabs whatever their other criterion.
QList<SlabCriterion> slabCriteria(const db::Recordset &parm);

// The vehicle's value of a criterion's column (SlabCriterion::column or
// onlyWhenColumn): present or not, and the value the slab selection matches
// (a list's code as criterionCode gives it).
struct CriterionValue
{
    bool present = false;
    QVariant value;
};
CriterionValue criterionValue(const VehicleTaxData &v, const QString &column);

// The vehicle's data as its register row (OWNER columns by name, upper case)
// gives it: its class, registration, ownership, capacities, weights, power,
// engine size (the power for fuel 9), sale amount, floor area and fuel. What
// the counter takes from elsewhere (the permit, the body bought, the owner's
// category) stays empty.
VehicleTaxData registeredVehicle(const QVariantMap &owner);

// The register's columns (OWNER, by name) the engine reads a vehicle's tax
// from, as registeredVehicle and the heads' particulars
// (TaxHeads::particularsOf) read them, recorded while they read a row: its
// class, particulars, ownership type, fuel, sale amount, registration day,
// tax modes and air conditioning. The register's gate
// (RegisterGate::columns) guards them.
QStringList registerColumnsRead();

// Whether two register rows of a vehicle have their road tax judged alike
// on the day: the same class, and the same value of every criterion the
// class's parameters in force that day judge its slabs by (slabCriteria), as
// the slab selection matches it. Throws db::DbError.
bool judgedAlike(const QVariantMap &before, const QVariantMap &after, const QDate &day);
// The same, the class's parameters read over connection (an upgrade's).
bool judgedAlike(db::Connection &connection, const QVariantMap &before, const QVariantMap &after,
                 const QDate &day);

// A number column of the current row; NULL or blank gives no value.
Num numberOf(const db::Recordset &rs, const QString &column);
inline Num num(const db::Recordset &rs, const QString &column)
{
    return numberOf(rs, column);
}

} // namespace tax
