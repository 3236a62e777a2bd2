#pragma once

#include <QStringList>

namespace db {
class Connection;
}

// Tax paid at another office that an earlier program recorded under the
// other office's number itself, where this office's own receipt of the same
// number stands too (the upgrade that gave keys left such payments merged
// with the receipt): each is brought apart under its key where its rows can
// be told from the receipt's, by their vehicles and, for the break-ups that
// name no vehicle, by their purposes and amounts. Answers the lines the
// upgrade's note keeps: every payment brought apart, and every one that
// could not be, with what to check by hand.
namespace OtherOfficeUpgrade {

QStringList bringMergedPaymentsApart(db::Connection &connection);

// Tax paid at another office that an earlier program recorded under the
// other office's number itself, and that a cancellation of this office's
// receipt of the same number took with it (its lines stand cancelled under
// that receipt, paid elsewhere, beside the receipt's own): answers the lines
// of a note naming each, its vehicle, office, number, amount and period, so
// that the office records it again. A payment named in an earlier note, or
// recorded again since, is not named again.
QStringList nameSweptPayments(db::Connection &connection);

} // namespace OtherOfficeUpgrade
