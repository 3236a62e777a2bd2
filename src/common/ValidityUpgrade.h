#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

// An earlier release stored a car's registration validity as a transport
// vehicle's fitness, four weeks from its registration date. The step 0110
// lists in its connection's temporary table CAR_VALIDITY each vehicle of a
// class that is no transport class, past its inspection and never renewed,
// whose validity is its registration date plus 29 days. Here each is given
// the validity of its registration by the register's one rule (installed by
// the program's wiring) and named in the upgrade's note. Answers the note's
// lines; none when the step found none (nor when no rule is installed).
namespace ValidityUpgrade {

using RegistrationValidity = QDate (*)(const QDate &registered, const QString &regnType, int vhClass);
void installRule(RegistrationValidity rule);

QStringList carsValidityRepaired(db::Connection &connection);

} // namespace ValidityUpgrade
