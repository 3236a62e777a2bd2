#pragma once

#include <QString>

// A receipt number as people write it and mean it.
//
// Every box and every writer that takes a receipt number, this office's or
// another office's, takes the same signs: letters, digits, the blank, "/" and
// "-" (another office writes its numbers "MYS/55", "MYS-55" or "MYS 55").
// Nothing else: no sign a record, a list or a statement would misread.
//
// Two numbers are one as people mean them when they agree once the letter
// case, the blanks and every other sign are left aside: "MYS/55", "mys 55"
// and "MYS55" name one receipt. An office's name is compared the same way
// ("RTO MYSORE" and "RTO, MYSORE" are one office).
namespace ReceiptNumber {

// The type field of the validation tag of a receipt number's box: letters,
// digits, the blank, "/" and "-".
QString tagType();
// The validation tag of a receipt number's box: its caption, the type and
// whether it may stay empty.
QString tag(const QString &caption, bool mayBeEmpty = false);
// A number given to a writer with a sign a receipt number does not hold,
// refused naming the sign and what a receipt number takes; "" when the
// number may be taken. The caption names the number ("Other Office Receipt
// No").
QString refusal(const QString &number, const QString &caption);

// The text as people mean it: its letters in capitals and its digits, every
// blank and sign left out (an office's name, "RTO, MYSORE": "RTOMYSORE").
QString folded(const QString &text);
// The same folding of a receipt number in SQL over an expression (a column,
// or "?"): its ASCII letters in small letters, and left out the blank and
// every sign a number recorded here can hold (those the boxes take now and
// took before). It is written with the database's built-in functions only
// (the program installs an UPPER of its own, never a LOWER), so that the
// index over it is the plain sqlite3 shell's too. Stored numbers are looked
// up by it, the number given folded by the same SQL, so that both sides
// agree.
QString foldedSql(const QString &expression);

} // namespace ReceiptNumber
