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
// second's key. Where a payment is held under the key (or lines stand
// under it), every payment cancelled under it was another's, the same
// vehicle's too (a payment is cancelled whole; a correction's record of
// lines it moved is no cancellation): each cancellation of a vehicle's
// payment moves to a fresh key of the number (one no line ever stood
// under), recorded as a cancelled payment under it (its office where a
// cancelled payment row kept it, else unknown, and the note names the
// offices that number is recorded from for that vehicle). Where none is
// held and the cancelled lines are of several payments, the rows cannot
// tell which payment held the key: they are named only. Answers the lines
// of a note naming each; a key named in an earlier note is not named
// again, and a key brought apart has nothing left to bring apart.
QStringList separateReusedKeys(db::Connection &connection);

// Another office's receipt number compared by its groups of letters and of
// digits (ReceiptNumber::folded): writes the folded number of every
// payment, held or cancelled, that holds none, and answers the lines of a
// note naming, among the payments of the numbers so folded, those the
// earlier rules kept apart that are one receipt now: one office's tax
// payments of one number (however it was typed and the office's name
// spelled: an earlier program compared both as they stood), and fees of one
// number typed otherwise recorded for several vehicles or for one purpose
// twice. The rows cannot tell which was recorded wrongly. Run again, it
// writes nothing more and names nothing an earlier note named.
QStringList numbersByTheirGroups(db::Connection &connection);
// The same for the rows whose folded number is not the fold of their number
// (corrected by other means before the office's triggers cleared such a
// folded number): written once, by the upgrade's step that makes the
// triggers, and named as numbersByTheirGroups names them. Every row is read.
QStringList correctedNumbersFolded(db::Connection &connection);
// Whether a payment's row holds no folded number: written by other means
// than this program (scripts run by hand, a row inserted in the shell), or
// its number changed by other means, whose folded number the office's
// triggers then cleared. The start-up then writes them with
// numbersByTheirGroups. Only such rows are read, along the folded number's
// index: every start pays for them alone.
bool numbersUnfolded(db::Connection &connection);

// The shapes of rows the steps above mend, looked for on an office whatever
// version its last upgrade reached (an office brought forward before a step
// learnt a shape holds it still): the keys given again (separateReusedKeys)
// brought apart, and the payments of every number that are one receipt now
// named (numbersByTheirGroups). What an earlier note, or an earlier step of
// the same upgrade, named is not named again.
QStringList shapesMended(db::Connection &connection);

} // namespace OtherOfficeUpgrade
