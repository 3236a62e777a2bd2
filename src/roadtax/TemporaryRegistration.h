#pragma once

#include <QString>

// The road tax of a vehicle still on its temporary registration: a new
// registration of this office that is not yet approved, so that the vehicle
// stands under its provisional number. Such a vehicle pays its first tax as
// any other; it pays again only when it is a bare chassis (body type "BR1")
// whose body is still to be built, and a bare chassis three times at most.
// A vehicle given its number, or known to the register otherwise (a backlog
// entry, tax-only particulars), pays its tax as it falls due, whatever its
// body type and the decisions on its other cases.
namespace roadtax {

struct TemporaryRegistration
{
    bool provisional = false; // registered by a fee of a new registration, not approved
    bool bareChassis = false; // body type "BR1"
    qint64 payments = 0;      // road-tax receipts the vehicle has paid so far
};

// The vehicle's standing as the counter reads it: from the register alone
// whether it still stands on its provisional number
// (ProvisionalNumber::standsOn, the fee counter's judge too), and from the
// tax ledger what it has paid. Fee rows beside a registered vehicle (a
// backlog entry's fee of its first registration) do not make it
// provisional.
TemporaryRegistration temporaryRegistration(const QString &regNo);

// The counter's refusal of the vehicle, or the empty text when it may pay.
QString temporaryRegistrationRefusal(const TemporaryRegistration &vehicle);

} // namespace roadtax
