// Read-only look-ups over the tax ledger.
#include "common/EntryOrder.h"
#include "common/Main.h"
#include "common/globals.h"
#include "register/vehicle/TaxPaidUpTo.h"
#include "taxengine/ClsTaxSlab.h"

#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"

namespace {

// The columns GetPaymentAfter lists of both tax tables.
const QString kPaymentColumns = QStringLiteral(
    "R_REG_NO, TAX_MODE, DRAFT_CASH, TAX_AMT, FINE, RECP_NO, RECP_DT, TAX_FROM, TAX_UPTO, PUR_CD");

} // namespace

db::Recordset ClsTaxSlab::GetPaymentAfter(const QString &strRegNo, const QString &strFromDate,
                                          int intTax_Type)
{
    QString condition = QStringLiteral("R_REG_NO = ?");
    QVariantList one{strRegNo};
    if (intTax_Type > 0) {
        condition += QStringLiteral(" AND PUR_CD = ?");
        one << intTax_Type;
    }
    const QVariant from = RegisterSql::dateValue(strFromDate);
    if (!from.isNull()) {
        condition += QStringLiteral(" AND (TAX_FROM >= ? OR RECP_DT >= ?)");
        one << from << from;
    }
    // Each line with the end of the term it paid for (TERM_END), in the
    // order the receipts were taken.
    const auto term = [](const char *table) { return TaxPaidUpTo::termEnd(QLatin1String(table)); };
    return Main::openRecordset(
        QStringLiteral("SELECT * FROM (SELECT %1, %3 AS TERM_END FROM RD_TAX WHERE %2 UNION SELECT %1, "
                       "%4 FROM ARD_TAX WHERE %2) p ORDER BY %5, p.PUR_CD")
            .arg(kPaymentColumns, condition, term("RD_TAX"), term("ARD_TAX"),
                 EntryOrder::receiptOrder(QStringLiteral("p.RECP_DT"), QStringLiteral("p.RECP_NO"))),
        one + one);
}

db::Recordset ClsTaxSlab::GetLastFromRD_Tax(const QString &strRegNo, int intTax_Type,
                                            const QString &strFromDate)
{
    return Main::openRecordset(
        QStringLiteral("SELECT t.* FROM RD_TAX t WHERE t.R_REG_NO = ? AND t.PUR_CD = ? AND "
                       "t.TAX_FROM >= ? AND t.TAX_MODE IN ('O', 'Y', 'H', 'Q', 'M') "
                       "ORDER BY %1")
            .arg(EntryOrder::receiptOrder(QStringLiteral("t.RECP_DT"), QStringLiteral("t.RECP_NO"))),
        {strRegNo, intTax_Type, RegisterSql::dateValue(strFromDate)});
}

db::Recordset ClsTaxSlab::GetLastFromRD_TaxPaid(const QString &strRcptNo, int intTax_Type)
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM RD_TAXPAID WHERE RECP_NO = ? AND PUR_CD = ?"),
                               {strRcptNo, intTax_Type});
}

db::Recordset ClsTaxSlab::GetTaxPaidDtl(const QString &strRegNo, int intTax_Type)
{
    return Main::openRecordset(
        QStringLiteral("SELECT RD_TAX.*, RD_TAXPAID.* FROM RD_TAX, RD_TAXPAID WHERE "
                       "RD_TAX.RECP_NO = RD_TAXPAID.RECP_NO AND RD_TAX.PUR_CD = RD_TAXPAID.PUR_CD AND "
                       "RD_TAX.R_REG_NO = ? AND RD_TAX.PUR_CD = ? ORDER BY RD_TAX.RECP_DT"),
        {strRegNo, intTax_Type});
}

db::Recordset ClsTaxSlab::GetTaxRcptDtl(const QString &strRcptNo)
{
    // A break-up row names no line of its own (no period, and the collection
    // leaves its vehicle empty), so a receipt's lines meet their break-ups
    // purpose by purpose: one row per purpose, its lines added up and its
    // break-ups added up, each stored row counted once. Joined line by line
    // on the receipt and purpose, a receipt of two lines of one purpose (an
    // open balance and the year's tax) gave four rows and twice its money.
    const QString purposes = QStringLiteral(
        "SELECT L.*, P.TAX, P.PRV_ADJUSTMENT, P.EXEMPTED, P.REBATE, P.SURCHARGE, P.PENALTY, P.EXCESS_AMT, "
        "P.CASH_AMT, P.DRAFT_CD, P.BREAK_UPS FROM (SELECT RECP_NO, PUR_CD, MIN(R_REG_NO) AS R_REG_NO, "
        "MIN(RECP_DT) AS RECP_DT, MIN(DEAL_CD) AS DEAL_CD, MIN(DRAFT_CASH) AS DRAFT_CASH, CASE WHEN "
        "MAX(CASE WHEN TAX_MODE = 'L' THEN 1 ELSE 0 END) = 1 THEN 'L' WHEN MAX(CASE WHEN TAX_MODE = 'B' "
        "THEN 1 ELSE 0 END) = 1 THEN 'B' ELSE MIN(TAX_MODE) END AS TAX_MODE, MIN(TAX_FROM) AS TAX_FROM, "
        "MAX(TAX_UPTO) AS TAX_UPTO, SUM(TAX_AMT) AS TAX_AMT, SUM(FINE) AS FINE, COUNT(*) AS LINES FROM %1 "
        "WHERE RECP_NO = ? GROUP BY RECP_NO, PUR_CD) L LEFT JOIN (SELECT PUR_CD AS PAID_PUR_CD, SUM(TAX) AS "
        "TAX, SUM(PRV_ADJUSTMENT) AS PRV_ADJUSTMENT, SUM(EXEMPTED) AS EXEMPTED, SUM(REBATE) AS REBATE, "
        "SUM(SURCHARGE) AS SURCHARGE, SUM(PENALTY) AS PENALTY, SUM(EXCESS_AMT) AS EXCESS_AMT, "
        "SUM(CASH_AMT) AS CASH_AMT, MAX(DRAFT_CD) AS DRAFT_CD, COUNT(*) AS BREAK_UPS FROM %2 WHERE "
        "RECP_NO = ? GROUP BY PUR_CD) P ON P.PAID_PUR_CD = L.PUR_CD");
    return Main::openRecordset(purposes.arg(QStringLiteral("RD_TAX"), QStringLiteral("RD_TAXPAID")) +
                                   QStringLiteral(" UNION ALL ") +
                                   purposes.arg(QStringLiteral("ARD_TAX"), QStringLiteral("ARD_TAXPAID")) +
                                   QStringLiteral(" ORDER BY PUR_CD"),
                               {strRcptNo, strRcptNo, strRcptNo, strRcptNo});
}

db::Recordset ClsTaxSlab::GetActionFee(const QString &strRcptNo, int intPurCd)
{
    return Main::openRecordset(QStringLiteral("SELECT ACTION.*, ACCOUNT.* FROM ACTION, ACCOUNT WHERE "
                                              "ACTION.A_CODE = ACCOUNT.PUR_CD AND ACTION.A_CODE = ? AND "
                                              "ACCOUNT.RECP_NO = ?"),
                               {intPurCd, strRcptNo});
}

db::Recordset ClsTaxSlab::GetMaxFromRD_TaxPaid(const QString &strRegNo, int intTax_Type)
{
    try {
        // The break-ups of the receipt taken last (its day that of its lines).
        const db::Recordset latest = gCnn.query(
            QStringLiteral(
                "SELECT p.RECP_NO FROM RD_TAXPAID p WHERE p.REGN_NO = ? AND p.PUR_CD = ? ORDER BY %1")
                .arg(EntryOrder::receiptOrder(
                    QStringLiteral("(SELECT MIN(t.RECP_DT) FROM RD_TAX t WHERE t.RECP_NO = p.RECP_NO)"),
                    QStringLiteral("p.RECP_NO"), true)),
            {strRegNo, intTax_Type});
        return Main::openRecordset(QStringLiteral("SELECT * FROM RD_TAXPAID WHERE RECP_NO = ?"),
                                   {latest.eof() ? QString() : latest.text(QStringLiteral("RECP_NO"))});
    } catch (const db::DbError &error) {
        return db::Recordset::failed(error);
    }
}

db::Recordset ClsTaxSlab::getTaxFee(const QString &strRcptNo)
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM RD_TAXPAID WHERE RECP_NO = ?"), {strRcptNo});
}

db::Recordset ClsTaxSlab::getTaxDate(const QString &strRcptNo)
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM RD_TAX WHERE RECP_NO = ?"), {strRcptNo});
}
