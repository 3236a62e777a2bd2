#include "reports/ReceiptStatusReads.h"

#include "common/globals.h"

#include <QStringList>

ReceiptStatusReads::ReceiptStatusReads(const QString &receipt, const QList<int> &purposes)
{
    // The purposes' rows of each master, each read once for all of them (a
    // read of several masters joined into one costs far more on the engine).
    const auto read = [](const char *sql, const QList<int> &codes, const auto &take) {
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
    db::Recordset queue = gCnn.query(
        QStringLiteral(
            "SELECT PUR_CD, VERIFIED_FLAG, VERIFIED_BY, VERIFIED_ON FROM VERIFY_DTLS WHERE RCPT_NO = ?"),
        {receipt});
    for (; !queue.eof(); queue.moveNext())
        m_decisions.try_emplace(queue.field(QStringLiteral("PUR_CD")).toInt(),
                                Decision{queue.text(QStringLiteral("VERIFIED_FLAG")),
                                         queue.field(QStringLiteral("VERIFIED_BY")),
                                         queue.field(QStringLiteral("VERIFIED_ON"))});
}

QString ReceiptStatusReads::description(int purCd) const
{
    const auto fee = m_feeDescriptions.constFind(purCd);
    return fee != m_feeDescriptions.cend() ? *fee : m_permitDescriptions.value(purCd);
}

const ReceiptStatusReads::Decision *ReceiptStatusReads::decision(int purCd) const
{
    const auto found = m_decisions.find(purCd);
    return found == m_decisions.end() ? nullptr : &found->second;
}
