#pragma once

#include <QStringList>

namespace Wiring {

// Installs every service a lower library calls upward (the register's
// RegisterServices: the tax pass of a receipt cancellation, the inspection
// move of a new vehicle's fee save, a class's slab parameters; the tax
// collection's rule of the dues, tax::ledger::DuesRule). The program,
// quorvel-initdb, every test program and every worker process call it first.
void installServices();

// The services not installed, by name; the program does not start unless it
// is empty.
QStringList missingServices();

} // namespace Wiring
