#pragma once

#include <QStringList>

#include <functional>
#include <optional>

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
//
// The backlog entries waiting for approval (TEMP_APROVE of purpose 999)
// hold the same values in their text: each is judged by the column its
// approval will fill, mended inside the text where certain and named
// otherwise, as the rows are. The text is read by the register's layout,
// installed by the program's wiring; without it the entries are not looked
// into.
namespace CodeShapesUpgrade {

QStringList fixedWidthCodesMended(db::Connection &connection);

// A backlog entry's text with each value passed through mend (given the
// table and column the value fills, and the value; answering the value to
// keep); none for a text the layout does not read or could not write back.
using ValueMend = std::function<QString(const QString &table, const QString &column, const QString &value)>;
using BacklogRewrite = std::optional<QString> (*)(const QString &text, const ValueMend &mend);
void installBacklogRewrite(BacklogRewrite rewrite);

} // namespace CodeShapesUpgrade
