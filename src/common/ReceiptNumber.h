#pragma once

#include <QString>
#include <QVariant>

// A receipt number as people write it and mean it.
//
// Every box and every writer that records a receipt number, this office's
// or another office's, takes the same signs: letters, digits, the blank, "/"
// and "-" (another office writes its numbers "MYS/55", "MYS-55" or "MYS 55").
// Nothing else: no sign a record, a list or a statement would misread. A box
// that only looks a stored receipt up takes every sign a key here may hold,
// those an earlier program stored included (lookUpTag).
//
// Two numbers are one as people mean them when their groups of letters and
// of digits agree in order: a number is split at every blank or sign and
// wherever letters and digits meet, letters are compared without their case
// and digits by their value. "MYS/055", "MYS 55" and "mys55" name one
// receipt; "MYS/1/23" and "MYS/12/3" two.
namespace ReceiptNumber {

// The type field of the validation tag of a receipt number's box: letters,
// digits, the blank, "/" and "-".
QString tagType();
// The validation tag of a receipt number's box: its caption, the type and
// whether it may stay empty.
QString tag(const QString &caption, bool mayBeEmpty = false);
// The validation tag of a box that looks a stored receipt up by its number
// or its key (receipt status, the cancellation): free text, so that a key
// an earlier program wrote ("BLG.7/OB") can be typed as the office's notes
// and receipt status name it; the box's key filter (Main::keyStoredReceipt)
// keeps out the signs no program stored. Such a box records nothing.
QString lookUpTag(const QString &caption, bool mayBeEmpty = false);
// A number given to a writer with a sign a receipt number does not hold,
// refused naming the sign and what a receipt number takes, or with no letter
// or digit at all (empty, "-", "/": it folds to nothing, so no look-up would
// find it and nothing would keep it from being taken again), refused naming
// what a number is told apart by; "" when the number may be taken. Every
// writer of another office's number and every screen that takes one call it. The caption names the number
// ("Other Office Receipt No").
QString refusal(const QString &number, const QString &caption);

// The number as people mean it: its groups in order, one blank between
// them, letters in capitals, digits without leading zeros ("mys/055":
// "MYS 55", "MYS/1/23": "MYS 1 23", "T-000": "T 0"). Two numbers are one
// receipt when these agree; empty for a number with no letter or digit.
QString folded(const QString &number);
// The column beside OFF_RCPT_NO (of OTH_OFF_PAYMENT and of its cancelled
// twin) holding that number's folded form: the program writes it with every
// row, and the look-ups compare it with the folded number given, along a
// plain index (a computed form no built-in function of the database gives).
QString foldedColumn();
// The name of `folded` as a function of the office database: registered by
// the program on every connection of the embedded database, made on a server
// by its administrator (db/server). A number stored as typed is compared
// with a folded column along its index.
const char *foldedFunction();
// The call of that function on the expression, as the office's kind of
// database calls it ("QV_RECEIPT_FOLDED(RCPT_NO)", on SQL Server
// "dbo.QV_RECEIPT_FOLDED(RCPT_NO)").
QString foldedCall(const QString &expr);
// Another office's receipt (a row of OTH_OFF_PAYMENT or of its cancelled
// twin) found by a number as typed, as people mean it: the condition on the
// folded column (of the table's alias, where one is given) and the value
// bound to its "?", the number folded. A number with no letter or digit
// finds nothing.
struct Match
{
    QString condition; // "O.OFF_RCPT_FOLDED = ?"
    QVariant value;
};
Match matching(const QString &typed, const QString &alias = {});

// An office's name as people mean it: its letters in capitals and its
// digits, every blank and sign left out ("RTO, MYSORE" and "R.T.O. Mysore":
// "RTOMYSORE").
QString foldedName(const QString &name);

} // namespace ReceiptNumber
