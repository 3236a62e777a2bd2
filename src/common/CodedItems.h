#pragma once

#include <QString>

// The lists of the counters show a code beside each item's text, joined by a
// colon ("MOTOR CAR   : 007", "B:Complete Body"); the screens keep no table
// of codes and read the code back from the item's text. One reader serves
// every screen (the road tax counter, the fee screens, the slab editor).
namespace Main {

// The code of an item, trimmed: in front of it ("F", "B:Complete Body"),
// the part before the first colon; behind it (any other text, "MOTOR CAR
// : 007"), the part after the last colon, so that a colon in the item's own
// text (a master's name typed with one) never changes the code read; an
// empty text when the item has no colon.
QString strFind_Code(const QString &MyString, const QString &FrontRear);
// The same part as a number, rounded half to even; 0 when it is empty or no
// number.
int find_Code(const QString &MyString, const QString &FrontRear);
// The code that ends an item ("CITY MOTORS :1234", "BAJAJ: 007"), as
// find_Code with "R"; 0 as above.
int lastCode(const QString &item);
// The code in front of an item ("TR2: TRAILER TANKER", "T2: TANKER", "KA:
// KARNATAKA"), as strFind_Code with "F": whatever its width, never the
// colon or the name's first letters.
QString frontCode(const QString &item);
// The item's text beside its code (the code in front with "F", behind
// otherwise), trimmed: "Complete Body" of "B:Complete Body" with "F",
// "OWNER: STATE" of "OWNER: STATE: 06"; without a colon, the whole item for
// a code behind and "" for a code in front.
QString textBeside(const QString &item, const QString &FrontRear);

} // namespace Main
