#pragma once

#include <QStringList>

namespace db {
class Connection;
}

// The rows an office starts with that no screen enters (the penalty rules of
// late road tax, the offices of the registration entry's "Report RTO" list),
// of which one script holds the one copy: a new office is given them once its
// headings are written, an office brought forward where it lacks them.
namespace StartingRowsUpgrade {

// The script's name.
extern const char *const kScript;

// Runs the script on an office just made (its headings written), in the
// caller's transaction.
void give(db::Connection &connection);

// After the script, in an upgrade: the lines of the office's note naming
// what it added (the rules with their bands and the day from which the
// counters charge them; the offices of the list). None when it added
// nothing.
QStringList addedNamed(db::Connection &connection);

} // namespace StartingRowsUpgrade
