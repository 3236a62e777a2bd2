#pragma once

#include <QString>

// The entries of the one-step protocol: the earlier writers of the duplicate
// certificate and tax card (29, 72) and of the addition (50) and termination
// (51) of hypothecation apply an entry at once, under its receipt, instead of
// keeping it in TEMP_APROVE until the approval: the DUP_CERTIFICATE row, the
// HYPTH rows (with HYPO_CD 'Y'), the HYPTH_PAST rows beside the still current
// agreements. Such an entry waits for its decision like any other, in offices
// whose earlier program stored it and from the writers of this one that take
// it up again. A disapproval or a disposal takes back what it applied.
namespace OlderEntries {

// True for the purposes whose earlier writer applies its entry at once.
bool appliesAtEntry(int purCd);

// The SQL condition that the case of the receipt, purpose and vehicle given
// as SQL expressions holds an entry its earlier writer applied (indexed
// look-ups by receipt).
QString storedSql(const QString &receipt, const QString &purpose, const QString &regnNo);

// Whether the case holds such an entry. Reads only.
bool holds(const QString &receipt, int purCd, const QString &regnNo);

// Inside the caller's transaction: takes back what the earlier writer
// applied for the case, leaving the register as it was before the entry
// (the agreements the vehicle had; HYPO_CD 'N' once none is left). With
// keepAsEntry, the entered values become the case's stored entry, kept in
// TEMP_APROVE under the clerk who entered them as the two-stage writer keeps
// them, so that a disapproved case is corrected and decided again as any
// other; a disposal keeps nothing. A case without such an entry is left as
// it is. Throws db::DbError as the statements do.
void undo(const QString &receipt, int purCd, const QString &regnNo, bool keepAsEntry);

} // namespace OlderEntries
