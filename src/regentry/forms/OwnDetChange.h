#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The record of an administrative correction: a snapshot of the registration
// screen as a fixed, ordered list of labelled values ("C_City:'BENGALURU"),
// with the financiers and the trailers as nested lists of entries, and the
// change text that compares the snapshot taken at load with the one taken at
// save. The owner writer stores the change text in OWNER_ADMIN.
namespace OwnDetChange {

// One item of a snapshot: a labelled value or a marker ("Hypth:", "Trlr:"),
// or the nested list of entries that follows a marker.
struct Item
{
    QString text;
    bool nested = false;
    QList<QStringList> entries; // each entry: its labelled values
    // The register columns ("TABLE.COLUMN") the value is saved into, or the
    // table whose rows a nested list replaces ("HYPTH", "TRAILER").
    QStringList columns = {};
};
using Snapshot = QList<Item>;

// The labels of a financier entry and of a trailer entry, in their order.
const QStringList &hypothecationLabels();
const QStringList &trailerLabels();
// An entry of those labels with no values.
QStringList emptyEntry(const QStringList &labels);

// The change text: "[label old to new]" per changed value, and per changed
// financier or trailer entry a group "[Hypth Added:" / "[Hypth Deleted:" /
// "[Hypth:" (or the trailer's) of "{label old to new}" parts closed by "]",
// in snapshot order; empty when nothing differs. A value counts up to its
// first apostrophe, so the text never holds one.
QString compareChange(const Snapshot &oldData, const Snapshot &newData);

// The register columns of the items that differ, in snapshot order, each
// once: what a correction confirmed by the change text writes, and nothing
// else. A nested list counts when the change text has a group for it.
QStringList changedColumns(const Snapshot &oldData, const Snapshot &newData);

// The change text as the confirmation shows it: each change on its own line,
// the changed values of one entry on lines of their own, then a blank line.
QString displayText(const QString &changeText);

} // namespace OwnDetChange
