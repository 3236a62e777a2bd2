/*
 * Gathers what is needed to show the state of a receipt. The constructor reads the purposes'
 * descriptions and the receipt's decisions once, and description() and decision() then answer from
 * memory, so they show the state at construction. instruments() keeps nothing and queries the
 * database at each call.
 */
#include "reports/ReceiptStatusReads.h"
#include "register/queue/ApprovalQueue.h"

#include "common/globals.h"
#include "register/fees/clsRegistrationFees.h"

#include "platform/db/RegisterSql.h"

#include <QStringList>

ReceiptStatusReads::ReceiptStatusReads(const QString &receipt, const QList<int> &purposes)
{
    // The purposes' rows of each master, each read once for all of them (a
    // read of several masters joined into one costs far more on the engine).
    const auto read = [](const char *sql, const QList<int> &codes, const auto &take) {
        // IN needs at least one mark, so an empty list makes no read. Two codes give "IN (?, ?)"
        // with two values.
        if (codes.isEmpty())
            return;
        QStringList marks;
        QVariantList values;
        for (const int code : codes) {
            marks << QStringLiteral("?");
            values << code;
        }
        db::Recordset rows = gCnn.query(QLatin1String(sql).arg(marks.join(QStringLiteral(", "))), values);
        for (; !rows.eof(); rows.moveNext())
            take(rows.field(0).toInt(), rows.text(QStringLiteral("DESCR")).trimmed());
    };
    // The first row of a purpose describes it, as a look-up of the one purpose finds it.
    read("SELECT A_CODE, A_DESC AS DESCR FROM ACTION WHERE A_CODE IN (%1)", purposes,
         [this](int code, const QString &text) {
             if (!m_feeDescriptions.contains(code))
                 m_feeDescriptions.insert(code, text);
         });
    // Must follow the first read: only purposes without an ACTION row are looked up in PACTION.
    // One whose ACTION text is blank counts as described and is not looked up.
    QList<int> undescribed;
    for (const int purpose : purposes)
        if (!m_feeDescriptions.contains(purpose))
            undescribed << purpose;
    read("SELECT PUR_CD, PDESC AS DESCR FROM PACTION WHERE PUR_CD IN (%1)", undescribed,
         [this](int code, const QString &text) {
             if (!m_permitDescriptions.contains(code))
                 m_permitDescriptions.insert(code, text);
         });
    read("SELECT PUR_CD, A_DESC AS DESCR FROM TRANSACTION_MAST WHERE PUR_CD IN (%1)", purposes,
         [this](int code, const QString &) { m_followed.insert(code); });
    db::Recordset queue = gCnn.query(QStringLiteral("SELECT PUR_CD, VERIFIED_FLAG, VERIFIED_BY, VERIFIED_ON "
                                                    "FROM VERIFY_DTLS WHERE RCPT_NO = ? AND NOT ") +
                                         ApprovalQueue::otherOfficeRowSql(QStringLiteral("VERIFY_DTLS")),
                                     {receipt});
    // try_emplace keeps the first row read for a purpose and ignores later ones.
    for (; !queue.eof(); queue.moveNext())
        m_decisions.try_emplace(queue.field(QStringLiteral("PUR_CD")).toInt(),
                                Decision{queue.text(QStringLiteral("VERIFIED_FLAG")),
                                         queue.field(QStringLiteral("VERIFIED_BY")),
                                         queue.field(QStringLiteral("VERIFIED_ON"))});
}

QString ReceiptStatusReads::description(int purCd) const
{
    // A purpose found in neither master gives an empty string.
    const auto fee = m_feeDescriptions.constFind(purCd);
    return fee != m_feeDescriptions.cend() ? *fee : m_permitDescriptions.value(purCd);
}

// The pointer leads into this object's own map, so it must not be used after the object is gone.
// It is null when the receipt has no decision row for the purpose.
const ReceiptStatusReads::Decision *ReceiptStatusReads::decision(int purCd) const
{
    const auto found = m_decisions.find(purCd);
    return found == m_decisions.end() ? nullptr : &found->second;
}

db::Recordset ReceiptStatusReads::instruments(const QString &receipt)
{
    // Every list that names the receipt's instruments: the fee receipt's
    // payment rows and the break-ups of its tax lines (each names them all).
    QList<qint64> codes;
    // One DRAFT_CD text can name several codes, and the lists repeat each other: 7 and 8 from the
    // payment rows and again from a tax line leave 7 and 8 once each, in the order first met.
    for (db::Recordset lists = gCnn.query(
             QStringLiteral("SELECT DRAFT_CD FROM REG_DRAFT WHERE RCPT_NO = ? UNION ALL SELECT DRAFT_CD FROM "
                            "RD_TAXPAID WHERE RECP_NO = ? UNION ALL SELECT DRAFT_CD FROM ARD_TAXPAID WHERE "
                            "RECP_NO = ?"),
             {receipt, receipt, receipt});
         !lists.eof(); lists.moveNext())
        for (const qint64 code :
             clsRegistrationFees::draftCodes(lists.text(QStringLiteral("DRAFT_CD")).trimmed()))
            if (!codes.contains(code))
                codes << code;
    if (codes.isEmpty())
        return RegisterSql::emptyResult();
    const QString in = RegisterSql::placeholders(codes.size());
    const QVariantList values = RegisterSql::values(codes);
    // arg() fills all three places with the same marks, so the values are bound three times: two
    // codes make six values. The NOT IN keeps an instrument that stands in both tables from being
    // listed twice; its TAX_DRAFT row wins, with CANCELLED 0.
    return gCnn.query(
        QStringLiteral(
            "SELECT DRAFT_CD, DRAFT_NUM, BANK_CODE, BRANCH_NAME, AMOUNT, STATUS, 0 AS CANCELLED FROM "
            "TAX_DRAFT WHERE DRAFT_CD IN (%1) UNION ALL SELECT DRAFT_CD, DRAFT_NUM, BANK_CODE, "
            "BRANCH_NAME, AMOUNT, STATUS, 1 FROM TAX_DRAFT_CANCEL WHERE DRAFT_CD IN (%1) AND DRAFT_CD "
            "NOT IN (SELECT DRAFT_CD FROM TAX_DRAFT WHERE DRAFT_CD IN (%1)) ORDER BY DRAFT_CD")
            .arg(in),
        values + values + values);
}
