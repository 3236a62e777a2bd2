#pragma once

#include <QStringList>

namespace db {
class Connection;
}

// The vehicles whose road tax an upgrade step found in arrears when a
// conversion or an alteration started it afresh (0078, which gives a
// converted vehicle its new start, and 0085, which mends the start an earlier
// release gave where it settled arrears): each step's script lists them in
// its connection's temporary table TAX_RESTART_NOTES, and the program names
// each in the upgrade's note (the office's notes, quorvel-initdb --notes),
// with the day its tax is read as paid up to and the day it owes from, then
// drops the table. Answers the note's lines; none when the step found none.
namespace TaxRestartUpgrade {

QStringList arrearsNamed(db::Connection &connection);

} // namespace TaxRestartUpgrade
