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

// A key an earlier program gave again: it counted only the payments held,
// so the key of a cancelled payment went to the next office's payment of
// the same number, and the cancelled lines of the first stood under the
// second's key. Where a payment is held under the key, the cancelled lines
// of every other vehicle are another payment's: each vehicle's move to a
// fresh key of the number (one no line ever stood under), recorded as a
// cancelled payment under it (its office where a cancelled payment row
// kept it, else unknown). Where none is held and the cancelled lines name
// several vehicles, the rows cannot tell which payment held the key: they
// are named only. Answers the lines of a note naming each; a key named in
// an earlier note is not named again, and a key brought apart has nothing
// left to bring apart.
QStringList separateReusedKeys(db::Connection &connection);

} // namespace OtherOfficeUpgrade
