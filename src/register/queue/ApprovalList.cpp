/*
 * Lists the cases waiting for approval together with what the register knows of their vehicles.
 * pendingCases turns the filter texts into bound values, and pendingCasesSql builds the statement
 * around the queue's own list with one placeholder per purpose. The two share no state but must
 * agree on the number and order of the parameters.
 */
#include "register/queue/ApprovalList.h"

#include "common/Main.h"
#include "common/globals.h"
#include "register/postreg/OlderEntries.h"
#include "register/queue/ApprovalQueue.h"

#include "platform/db/RegisterSql.h"

#include <QStringList>
#include <QVariantList>

namespace ApprovalList {

QString pendingCasesSql(const db::SqlDialect &dialect, bool withReceipt, qsizetype purposes)
{
    // The queue's own list, its purposes matched by the index rather than by
    // a pattern; the receipt's vehicle is found by the receipt's index once,
    // in the derived table, and both register rows are then read by their key.
    QString list = ApprovalQueue::listTransactionsSql(dialect, withReceipt, false);
    // Zero purposes means no filter. The condition goes at the end of the list, so its
    // placeholders follow those of the receipt and the sections.
    if (purposes > 0)
        list += QStringLiteral(" AND VERIFY_DTLS.PUR_CD IN (%1)").arg(RegisterSql::placeholders(purposes));
    // MIN picks a single register row per receipt, so a receipt found on several vehicles does not
    // repeat its case. TAX_PAID is 1 if the tax stands for either the case's own vehicle or the
    // receipt's.
    return QStringLiteral(
               "SELECT C.RCPT_NO, C.REGN_NO, C.PUR_CD, C.A_DESC, C.VERIFIED_FLAG, C.REASON_VERIFY, "
               "C.VERIFIED_BY, C.VERIFIED_ON, "
               "N.REGN_NO OWNER_REGN_NO, N.O_NAME OWNER_NAME, N.VH_CLASS OWNER_CLASS, "
               "R.REGN_NO RCPT_OWNER_NO, R.VH_CLASS RCPT_OWNER_CLASS, R.TAX_OPT RCPT_OWNER_TAX_OPT, "
               "CASE WHEN %1 OR %2 THEN 1 ELSE 0 END TAX_PAID, "
               "CASE WHEN EXISTS (SELECT 1 FROM TEMP_APROVE E WHERE E.RECP_NO = C.RCPT_NO AND E.PUR_CD = "
               "C.PUR_CD) OR %3 THEN 1 ELSE 0 END ENTRY_STORED "
               "FROM (SELECT L.*, (SELECT MIN(O.REGN_NO) FROM OWNER O WHERE O.RCPT_NO = L.RCPT_NO) "
               "RCPT_OWNER FROM (")
               .arg(ApprovalQueue::taxStandsSql(QStringLiteral("C.REGN_NO")),
                    ApprovalQueue::taxStandsSql(QStringLiteral("R.REGN_NO")),
                    OlderEntries::storedSql(QStringLiteral("C.RCPT_NO"), QStringLiteral("C.PUR_CD"),
                                            QStringLiteral("C.REGN_NO"))) +
           list +
           QStringLiteral(
               ") L) C LEFT JOIN OWNER N ON N.REGN_NO = C.REGN_NO LEFT JOIN OWNER R ON R.REGN_NO = "
               "C.RCPT_OWNER");
}

db::Recordset pendingCases(const QString &sections, const QString &purposes, const QString &receipt)
{
    QVariantList codes;
    // Parts that are not whole numbers are skipped: "20, x,39" gives 20 and 39.
    for (const QString &part : purposes.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool number = false;
        const int purCd = part.trimmed().toInt(&number);
        if (number)
            codes.append(purCd);
    }
    // Without this return, a filter holding no usable number would count as no filter and list
    // every purpose.
    if (!purposes.isEmpty() && codes.isEmpty())
        return db::Recordset(QStringList(), {});
    // Values are bound by position: the receipt if given, then the sections, then the purposes.
    QVariantList params;
    if (!receipt.isEmpty())
        params.append(receipt);
    params.append(sections);
    params += codes;
    return Main::openRecordset(pendingCasesSql(gCnn.dialect(), !receipt.isEmpty(), codes.size()), params);
}

} // namespace ApprovalList
