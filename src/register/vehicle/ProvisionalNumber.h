#pragma once

#include <QString>

// Whether a vehicle still stands on its provisional number, as the register
// tells it: its register row names the fee of a new registration here as
// the receipt that registered it (a fee of this office, one paid elsewhere,
// or the registration's queue row under that receipt), and no approval of
// a new registration stands under its number (the approval renames its
// queue row with the vehicle). A row entered from the backlog names no such
// receipt ("BACKLOG", or its own number): a fee of its first registration on
// record beside it, or a validity of a few months, does not make it
// provisional. The one judge of "on its temporary registration" the road tax
// counter and the fee counter ask.
namespace ProvisionalNumber {

bool standsOn(const QString &regNo);

} // namespace ProvisionalNumber
