#pragma once

#include <QDate>

// The order things were entered in, where their days alone cannot tell it
// (an exemption entered after a conversion approved the same day, an
// alteration approved after it): each exemption entered (TAX_EXEM), each
// start an approval writes (TAX_CLEAR, ATAX_CLEAR, kept in TAX_CLEAR_HIST)
// and each conversion or alteration it records (VEH_CONV, VEH_ALTER_HIST)
// carries ENTRY_SEQ, raised from one counter of the office.
namespace EntryOrder {

// The number of a row the caller enters now, raised inside its transaction.
// Throws db::DbError.
qint64 next();

// One thing entered: its number (0 where its row carries none: written
// before the office kept the order) and its day.
struct Entered
{
    qint64 seq = 0;
    QDate day;
};

// Whether a was entered before b. Rows that carry no number came before
// every row that carries one; two that carry none are told by their days,
// and on one day a is taken to come first where sameDayFirst says so (the
// rule an earlier release kept).
bool before(const Entered &a, const Entered &b, bool sameDayFirst);

// Receipts in the order they were taken. Each number a receipt book gives
// and each key another office's payment is recorded under is entered in
// RECEIPT_ENTRY with its number from the same counter, in the transaction
// that takes it; receipts of an earlier release carry none. The latest
// payment, receipt or clearance a paper or a counter names is the last in
// this order: its day, then its number, then (receipts that carry none,
// which came before every receipt that carries one on their day) the
// running number of its book, a longer number after a shorter ("A10" after
// "A9"). A receipt number is never compared as text alone: "DT1001" of one
// book and "A2" of another, or another office's "MYS/77", were taken in the
// order their numbers say nothing of.

// Enters the receipt as taken now, inside the caller's transaction (a
// number taken again takes its new place). Throws db::DbError.
void receiptTaken(const QString &receipt);

// The ORDER BY terms that put rows of receipts in the order they were
// taken (the latest first where asked): dayExpr and receiptExpr are the
// row's day and receipt as SQL expressions, its columns named by the
// table's alias ("t.RECP_NO": a bare RECP_NO would name the entries' own
// column in the look-up of its place); seqExpr, where given, an entry
// number the row carries itself (a clearance an order wrote), read before
// its receipt's.
QString receiptOrder(const QString &dayExpr, const QString &receiptExpr, bool latestFirst = false,
                     const QString &seqExpr = {});

} // namespace EntryOrder
