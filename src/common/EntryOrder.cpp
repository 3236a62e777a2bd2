/*
 * Places entries in one order by a shared counter. receiptTaken draws a number through next and
 * stores it for a receipt; before compares two entries in memory, by number first, while
 * receiptOrder sorts receipts in SQL by day first.
 */
#include "common/EntryOrder.h"

#include "common/PrintPmt.h"
#include "common/globals.h"

#include <QStringList>

namespace EntryOrder {

qint64 next()
{
    return PrintPmt::getNextSequence(QStringLiteral("ENTRY"));
}

bool before(const Entered &a, const Entered &b, bool sameDayFirst)
{
    if (a.seq > 0 && b.seq > 0)
        return a.seq < b.seq;
    // Just one carries a number here: with a.seq 0 and b.seq 5 the answer is true.
    if (a.seq > 0 || b.seq > 0)
        return b.seq > 0;
    if (a.day != b.day)
        return a.day < b.day;
    return sameDayFirst;
}

void receiptTaken(const QString &receipt)
{
    const QString number = receipt.trimmed();
    // A blank receipt leaves before next, so it draws no number.
    if (number.isEmpty())
        return;
    const qint64 seq = next();
    if (gCnn.execute(QStringLiteral("UPDATE RECEIPT_ENTRY SET ENTRY_SEQ = ? WHERE RECP_NO = ?"),
                     {seq, number}) < 1)
        gCnn.execute(QStringLiteral("INSERT INTO RECEIPT_ENTRY (RECP_NO, ENTRY_SEQ) VALUES (?, ?)"),
                     {number, seq});
}

QString receiptOrder(const QString &dayExpr, const QString &receiptExpr, bool latestFirst,
                     const QString &seqExpr)
{
    Q_ASSERT_X(receiptExpr.contains(QLatin1Char('.')), "EntryOrder::receiptOrder",
               "the receipt's column is named by its table's alias");
    const QString direction = latestFirst ? QStringLiteral(" DESC") : QString();
    const QString taken =
        QStringLiteral("(SELECT e.ENTRY_SEQ FROM RECEIPT_ENTRY e WHERE e.RECP_NO = %1)").arg(receiptExpr);
    // The closing 0 sorts unnumbered receipts below numbered ones instead of leaving a NULL, whose
    // place differs between databases.
    const QString place = seqExpr.isEmpty() ? QStringLiteral("COALESCE(%1, 0)").arg(taken)
                                            : QStringLiteral("COALESCE(%1, %2, 0)").arg(seqExpr, taken);
    // DESC binds to a single term, so each carries its own direction.
    return QStringList{dayExpr + direction, place + direction,
                       gCnn.dialect().textLength(receiptExpr) + direction, receiptExpr + direction}
        .join(QStringLiteral(", "));
}

} // namespace EntryOrder
