#pragma once

#include "BenchDb.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace bench {

// Where the office stood when the load began: each receipt book's running
// number, and the last row of the tables the workstations write.
struct LoadStart
{
    QMap<qint64, qint64> bookCurrent; // RCPTNO_MAST rowid -> CURRENT_NO
    qint64 accountRow = 0;
    qint64 taxRow = 0;
    static LoadStart of(RawDb &db);
};

// What the workstations reported as done: receipt numbers and allotted registration numbers.
struct Reported
{
    QStringList receipts;
    QStringList allotted;
};

// Checks the office after a load: no receipt number issued twice, no gap in
// a book except numbers recorded as skipped, no fee or tax line without its
// receipt and no receipt half-written, no registration number allotted twice,
// PRAGMA integrity_check ok. Prints each check; answers true when all hold.
bool checkInvariants(RawDb &db, const LoadStart &start, const Reported &reported, QTextStream &out);

} // namespace bench
