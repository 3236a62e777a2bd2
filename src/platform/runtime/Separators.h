#pragma once

#include <QString>
#include <QStringList>

// Texts whose values are joined by a separator ("#@#", "><", "=>", ">?<") and
// read back by splitting at its first occurrence from the left. A value
// survives that only when no occurrence of the separator can begin inside
// it: it must not hold the separator, and where the separator overlaps
// itself ("#@#" starts with the "#" it ends with) it must not end with the
// start of an overlapping occurrence ("12 MAIN ROAD #@" followed by "#@#"
// gives "#@#@#", read as "12 MAIN ROAD " and "@#..."). Nor may it begin with
// the end of one ("@#" after a separator), so that a reader splitting from
// the right, or by searching for the separator's end, reads it back too. The
// builders of the pending texts check their values here, so the rule is the
// same for all of them.
namespace rt {

// The line break of messages and multi-line texts.
inline const QString kCrLf = QStringLiteral("\r\n");

// True when the value, joined beside others by the separator, would not be
// read back as it was.
bool breaksSeparator(const QString &value, const QString &separator);

// What a value must not begin or end with beside the separator (empty for a
// separator that cannot overlap itself): "@#" and "#@" for "#@#".
QStringList separatorOverlapBeginnings(const QString &separator);
QStringList separatorOverlapEndings(const QString &separator);

} // namespace rt
