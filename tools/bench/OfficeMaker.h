#pragma once

#include <QString>
#include <QTextStream>

// The synthetic office: a new database file from db/schema.sql with the demo
// office's masters, rule base and books, then a register of N vehicles and M
// fee and tax lines with everything around them (receipts from the cashiers'
// books, instruments, clearances, the approval queue, inspections, earlier
// owners and financiers, cancellations) spread over eight years up to today.
namespace bench {

struct OfficeSize
{
    qint64 vehicles = 1000000;
    qint64 receiptLines = 5000000;
    qint64 receiptsPerBook = 20000;
    // New registrations waiting for approval; below zero: one for every 500
    // vehicles, at least 300.
    qint64 waiting = -1;
};

// The cashiers of the synthetic office: C01 ... C08. The odd ones hold books
// of their own; the even ones draw from the book every cashier shares.
inline constexpr int kCashiers = 8;
QString cashierId(int index); // index 0 .. kCashiers - 1
bool cashierHasOwnBook(int index);
// The officer who approves.
inline const QString kOfficer = QStringLiteral("OFF1");

// Builds the office in a new file; refuses an existing file, and, before it
// writes any history, an office that would meet the one it starts from (a
// vehicle number, a receipt prefix or an instrument code both would use).
// Throws BenchError or db::DbError.
void makeOffice(const QString &path, const OfficeSize &size, QTextStream &out);
// Begins today and opens both counters in the office, as its administrator
// does each working morning: an office made on an earlier day is timed and
// loaded as on the day it is run.
void openTodayIn(const QString &path);

} // namespace bench
