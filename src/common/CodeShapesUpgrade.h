#pragma once

#include <QStringList>

namespace db {
class Connection;
}

// Earlier releases read the code of a list item by a fixed count of its
// characters ("T2: TANKER" read as "T2:", "NIA01: NEW INDIA ASSURANCE" as
// "NI", a fitness category "LMVT" as "LMV") and stored what they read. Such a
// value names no code of its master, though a code of the master begins with
// it. After the script 0144 the program looks, on every office whatever
// version it reached, in every text column that holds the codes of a master
// whose codes are texts (MasterTables), for a stored value that its master
// does not hold and that has that shape: one ending in a colon, or one that
// a code of the master begins with. It mends a value where the code meant is
// certain (the value less its colon is a code the master holds, or one code
// alone begins with it, and it fits the column), and names every other in
// the office's notes with its rows and the codes it may be, once (a value an
// earlier note named is not named again). Answers the note's lines; none
// when it found nothing.
namespace CodeShapesUpgrade {

QStringList fixedWidthCodesMended(db::Connection &connection);

} // namespace CodeShapesUpgrade
