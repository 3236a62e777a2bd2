#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

// A printed day never changes: the tax lines a statement of days up to a day
// reads are those that stood at that day's end. A receipt of this office is
// cancelled on its own day, so its cancelled lines never stood at the end of
// any day; another office's payment recorded here may be cancelled on any
// later day, and until that day it stood; a correction on a later day moves
// a payment to another vehicle, and until that day it stood under the one
// before. Every statement and day total that reads the tax ledger (RD_TAX,
// ARD_TAX) reads it through source(), and lists a cancellation on the day it
// was made through cancelledOn().
namespace TaxLinesStanding {

// A derived table of the ledger table's columns (RD_TAX or ARD_TAX, whose
// columns RD_TAX_CANCEL begins with) as they stood at the end of `asAt`: of
// a payment corrected or cancelled after that day, the copies of its key the
// first such step wrote (by day, then by the steps' order), else the table's
// lines, and every other line of the table.
// Its bound values are appended to params; the text goes where the table
// would: "FROM " + source(...) + " T".
QString source(const QString &table, const QVariant &asAt, QVariantList &params);

// The condition on RD_TAX_CANCEL (aliased `alias`, empty for none) of the
// cancellations made on the days from..to: another office's payment on the
// day it was cancelled, a receipt of this office on its own day. A
// correction's copy is none: the payment it moved still stands. Its bound
// values are appended to params.
QString cancelledOn(const QString &alias, const QVariant &from, const QVariant &to, QVariantList &params);

// The condition on RD_TAX_CANCEL (aliased `alias`, empty for none) of a
// cancelled line: a copy a cancellation kept, never the copy a correction
// kept of the lines as they stood before it moved them to another vehicle
// (MOVED_TO names that vehicle; step 0129 named it in an earlier release's
// copies). Every reader that lists or counts cancelled lines asks it.
QString cancelledLine(const QString &alias);

// The number (CANCEL_SEQ) every row one correction or cancellation writes to
// RD_TAX_CANCEL carries: higher than every earlier step's, so that the
// copies of one key and day are read in the order they were made. Read
// inside the writer's transaction.
QVariant nextStep();

} // namespace TaxLinesStanding
