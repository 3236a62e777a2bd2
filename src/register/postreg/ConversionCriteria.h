#pragma once

#include <QString>
#include <QStringList>

// The particulars a vehicle class's tax slabs are chosen by, as its slab
// parameters name them: a vehicle converted to a class whose tax reads one it
// has not got (a cab bought without its sale amount, converted to a class on
// life-time tax) gets it with its conversion, so that the tax of its new
// class can be computed and collected at once.
namespace ConversionCriteria {

struct Criterion
{
    const char *flag;    // the slab parameter that switches it on
    const char *caption; // as the screens name it
    const char *column;  // where the register keeps it (OWNER)
};

// In the order of the conversion's pending text, after its four fields.
const QList<Criterion> &all();

// The criteria the class's tax reads, by their position in all(), from its
// slab parameters valid on the server's day; none when it has none.
QList<int> readBy(int vhClass);

// The register's value of each criterion of the vehicle, in the order of
// all(); empty texts where it keeps none (or 0).
QStringList ofVehicle(const QString &regNo);

// The refusal of a conversion to the class that leaves a criterion its tax
// reads without a value: neither entered (entered, in the order of all()) nor
// kept by the register. "" when none is missing.
QString missingRefusal(int vhClass, const QString &regNo, const QStringList &entered);

// The commercial mark (OWNER.PVT_COM) a vehicle of the class carries, as the
// new-vehicle counter stores it: "PV" private, "PS" passenger, "GD" goods,
// "SP" special.
QString classMark(int vhClass);

} // namespace ConversionCriteria
