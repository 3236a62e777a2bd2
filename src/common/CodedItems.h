#pragma once

#include <QString>

// The lists of the counters show a code beside each item's text, joined by a
// colon ("MOTOR CAR   : 007", "B:Complete Body"); the screens keep no table
// of codes and read the code back from the item's text. One reader serves
// every screen (the road tax counter, the fee screens, the slab editor).
namespace Main {

// The part before ("F") or after (any other text) the first colon, trimmed;
// an empty text when the item has no colon.
QString strFind_Code(const QString &MyString, const QString &FrontRear);
// The same part as a number, rounded half to even; 0 when it is empty or no
// number.
int find_Code(const QString &MyString, const QString &FrontRear);
// The code that ends an item ("CITY MOTORS :1234", "BAJAJ: 007"), whatever
// its number of digits, read after the item's last colon, so that a colon in
// the item's own text (a dealer's name) does not hide it; 0 as above.
int lastCode(const QString &item);

} // namespace Main
