#pragma once

#include "taxengine/TaxTypes.h"

#include <QJsonObject>
#include <QList>
#include <QString>

namespace db {
class Connection;
}

// What a collection waiting in a cashier's buffer (RD_TAX_TMP) keeps of its
// vehicle, and the codes of the masters it names: its class and the
// criteria its tax was assessed by (ASSESS_STRING), and the criteria its
// lines would be booked with (TAX_STRING). A code such an entry names is in
// use while it waits (admin/MasterCodes), and the buffer refuses an entry
// naming a code its master no longer holds.
namespace tax::waiting {

// The vehicle's data as the assessment kept with the entry holds it, in the
// one JSON object of the assessment's request (its own keys beside the
// request's). A code an earlier release kept as a number is read as its code.
void writeVehicle(QJsonObject &object, const VehicleTaxData &vehicle);
VehicleTaxData readVehicle(const QJsonObject &object);

// A master's code a waiting entry names, with the column of the tax slab
// that lists such codes (TAX_ON_VCH the class, OWNERSHIP, FUEL,
// OWNERCATEGORY, PERMIT_TYPE, SERVICE_TYPE, DOMAIN), which names its master.
struct NamedCode
{
    QString column;
    QString code;
};

// The codes a vehicle's data names (its class and its criteria).
QList<NamedCode> codesOf(const VehicleTaxData &vehicle);
// The codes an entry of the buffer names: of its lines' criteria and of the
// vehicle its assessment was asked for. A text that cannot be read names none.
QList<NamedCode> codesOf(const QString &taxString, const QString &assessString);

// The refusal of an entry naming a code its master does not hold
// (MasterTables::missingRefusal, as the buffer's RD_TAX_TMP); "" when every
// code is held.
QString codeRefusal(db::Connection &connection, const QString &taxString, const QString &assessString);

} // namespace tax::waiting
