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

} // namespace EntryOrder
