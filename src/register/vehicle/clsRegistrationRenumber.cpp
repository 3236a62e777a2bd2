// clsRegistration: renumbering a vehicle in every table that carries its number.
#include "register/clsRegistration.h"

#include "common/Main.h"
#include "common/globals.h"

#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Dates.h"

#include <QSet>

namespace {

struct NumberColumn
{
    const char *table;
    const char *column;
};

// The tables renamed one after the other, between the owner row with the
// approved receipt's fee lines and the second pass over the tax tables. Every
// column that holds the vehicle's own number follows it, so that nothing is
// left under a number the vehicle no longer bears: besides the register's
// own tables, the tax break-ups, balances and orders, the print log, the
// black list, the NOC and cancellation orders a check must still find, the
// histories, and the entries still waiting for approval, which the approval
// finds by the number that their queue row carries. A column that holds a
// receipt number is never renamed, even where a receipt number equals the
// vehicle's provisional one; nor is a re-assignment, which keeps both the
// number given up and the number given, so that a vehicle re-assigned twice
// keeps each step.
constexpr NumberColumn kFirstPass[] = {
    {"ACCOUNT_FEE_PERIOD", "REGN_NO"},
    {"HYPTH", "H_REG_NO"},
    {"HYPTH_PAST", "H_REG_NO"},
    {"HYPTH_CONT", "H_REG_NO"},
    {"OWNER_CONTACT", "REGN_NO"},
    {"FITNESS_INFO", "F_REG_NO"},
    {"FITNESS_PAST", "F_REG_NO"},
    {"COMVEH", "REGN_NO"},
    {"EX_ARMY_VEH", "REGN_NO"},
    {"AUDIT_RECOVERY", "REGN_NO"},
    {"AXLE", "REGN_NO"},
    {"TRAILER", "REGN_NO"},
    {"SIDE_TRAILER", "REGN_NO"},
    {"OTHER_STAT_VEH", "NEW_REGN_NO"},
    {"VEHINS", "REGN_NO"},
    {"VEHINS_HIST", "REGN_NO"},
    {"PUCC_VEH", "REGN_NO"},
    {"PVT_RE_REGN", "REGN_NO"},
    {"P_OWNER", "REGN_NO"},
    {"OWNER_ADMIN", "REGN_NO"},
    {"NOC_CANCEL", "REGN_NO"},
    {"IMPORT_VEH", "REGN_NO"},
    {"RD_TAX", "R_REG_NO"},
    {"ARD_TAX", "R_REG_NO"},
    {"TAX_CLEAR", "REGN_NO"},
    {"ATAX_CLEAR", "REGN_NO"},
    {"TMP_REGN_DTL", "REGN_NO"},
    {"TAX_EXEM", "REGN_NO"},
    {"TAX_EXEM_PAID", "REGN_NO"},
    {"FITNESS_FEE", "F_REG_NO"},
    {"PMTFEE", "VEH_NO"},
    {"OWNER_PERMIT", "REGN_NO"},
    {"VEH_CONVERSION", "NEW_REGN_NO"},
    {"VERIFY_OWNER", "REGN_NO"},
    {"VERIFY_DTLS", "REGN_NO"},
    {"VERIFY_FITNESS_INFO", "F_REG_NO"},
    {"REG_DRAFT", "VEH_NO"},
    {"OTH_OFF_PAYMENT", "VEH_NO"},
    {"PVT_MVI_CHK", "REGN_NO"},
    {"RETROFITTING_DTL", "REGN_NO"},
    {"RD_TAXPAID", "REGN_NO"},
    {"ARD_TAXPAID", "REGN_NO"},
    {"RC_PRINT", "REGN_NO"},
    {"VEH_BLACK_LIST", "REGN_NO"},
    {"OWNER_NOC", "REGN_NO"},
    {"NOC", "REGN_NO"},
    {"RC_CANCEL", "REGN_NO"},
    {"RC_SURR", "REGN_NO"},
    {"FIT_CANCEL", "REGN_NO"},
    {"TAX_BALANCE", "REGN_NO"},
    {"TAX_MANUAL", "REGN_NO"},
    {"TAX_OWNER", "REGN_NO"},
    {"TAX_WELFARE", "REGN_NO"},
    {"TAX_CLEAR_HIST", "REGN_NO"},
    {"ADD_HIST", "REGN_NO"},
    {"AXLE_HIST", "REGN_NO"},
    {"RETROFITTING_DTL_HIST", "REGN_NO"},
    {"VEH_ALTER_HIST", "REGN_NO"},
    {"TAX_OPT_CHANGE", "REGN_NO"},
    {"GOODS_PMTFEE", "VEH_NO"},
    {"CHALLAN", "VEH_NO"},
    {"VEH_CMPND_FEE", "VEH_NO"},
    {"SIDE_TRAILER", "LINK_REGN_NO"},
    {"TEMP_OWNER_FEE", "REGN_NO"},
    {"TEMP_APROVE_FITNESS", "F_REG_NO"},
    {"TEMP_APROVE_AXLE", "REGN_NO"},
    {"TEMP_APROVE_TRAILER", "REGN_NO"},
    {"TEMP_APROVE_RETROFITTING_DTL", "REGN_NO"},
    {"DUP_CERTIFICATE", "REGN_NO"},
    {"PMT_PRINT", "REGN_NO"},
    {"PMT_SURND_DETAIL", "VEH_NO"},
    {"RC_SURR_HIST", "REGN_NO"},
    {"VEH_CONV", "NEW_REGN_NO"},
    // A permit and its pending transactions stay with the vehicle they were issued to.
    {"PERMIT", "P_REG_NO"},
    {"PERMIT_HIST", "P_REG_NO"},
    {"PERMIT_REPLACE", "P_REG_NO"},
    {"PERMIT_BACK", "P_REG_NO"},
    {"PERMIT_ADMIN", "P_REG_NO"},
    {"GOODS_PERMIT", "P_REG_NO"},
    {"GOODS_PERMIT_HIST", "P_REG_NO"},
    {"GOODS_PERMIT_REPLACE", "P_REG_NO"},
    {"GOODS_PERMIT_BACK", "P_REG_NO"},
    {"GOODS_PERMIT_ADMIN", "P_REG_NO"},
    {"DUP_PMT", "REGN_NO"},
    {"PERMIT_DUP", "REGN_NO"},
    {"PERMIT_PER", "REGN_NO"},
    {"PERMIT_RENEW", "REGN_NO"},
    {"PERMIT_REP", "REGN_NO"},
    {"PERMIT_REP", "NEW_REGN_NO"},
    {"PERMIT_TEMP", "REGN_NO"},
    {"PERMIT_TFR", "REGN_NO"},
    {"PERMIT_VAR", "REGN_NO"},
    {"TRANS_STATUS", "REGN_NO"},
    // A challan's offences, impounded documents and vehicle, and their history.
    {"VEH_OFFENCE", "VEH_NO"},
    {"DOC_IMPND", "VEH_NO"},
    {"VEH_IMPND", "VEH_NO"},
    {"VEH_OFFENCE_HIST", "VEH_NO"},
    {"DOC_IMPND_HIST", "VEH_NO"},
    {"VEH_IMPND_HIST", "VEH_NO"},
    {"CHALLAN_HIST", "VEH_NO"},
    {"TAX_INSTALLMENT", "REGN_NO"},
    {"TAX_INSTALLMENT_BRKUP", "REGN_NO"},
    {"ENTRY_TAX_PAYMENT", "REGN_NO"},
    {"ZEB_RC_REPRINT", "REGN_NO"},
    {"THEFT_REPORT", "REGN_NO"},
    {"ZEB_ARREAR_TAX_COLLECTION", "arrear_regn_no"},
};

// The second pass: tax lines and clearances of the receipts whose fee lines
// still carry the old number (any number of receipts).
struct ReceiptPass
{
    const char *table;
    const char *column;
    const char *receipt;
};
constexpr ReceiptPass kSecondPass[] = {
    {"RD_TAX", "R_REG_NO", "RECP_NO"},
    {"TAX_CLEAR", "REGN_NO", "TCR_NO"},
    {"ARD_TAX", "R_REG_NO", "RECP_NO"},
    {"ATAX_CLEAR", "REGN_NO", "TCR_NO"},
};

QString columnName(const char *table, const char *column)
{
    return QLatin1String(table) + QLatin1Char('.') + QLatin1String(column);
}

// The columns of both passes that hold a number, found with one statement:
// an update of a column that does not hold it changes nothing, and the first
// pass alone is more than a hundred statements to prepare and run. Each
// column is looked at once, and UNION ALL keeps the engine from sorting out
// names it can never see twice.
QSet<QString> columnsHolding(const QString &number)
{
    static const QStringList parts = [] {
        QStringList looks;
        QSet<QString> named;
        const auto look = [&](const char *table, const char *column) {
            const QString name = columnName(table, column);
            if (named.contains(name))
                return;
            named.insert(name);
            looks << QStringLiteral("SELECT '%1' AS HOLDER FROM %2 WHERE %3 = ?")
                         .arg(name, QLatin1String(table), QLatin1String(column));
        };
        for (const NumberColumn &c : kFirstPass)
            look(c.table, c.column);
        for (const ReceiptPass &c : kSecondPass)
            look(c.table, c.column);
        return looks;
    }();
    static const QString sql = parts.join(QStringLiteral(" UNION ALL "));
    QSet<QString> holders;
    for (db::Recordset rs = gCnn.query(sql, QVariantList(parts.size(), number)); !rs.eof(); rs.moveNext())
        holders.insert(rs.text(QStringLiteral("HOLDER")));
    return holders;
}

} // namespace

QList<std::pair<QString, QString>> clsRegistration::renumberedColumns()
{
    QList<std::pair<QString, QString>> columns = {{QStringLiteral("OWNER"), QStringLiteral("REGN_NO")},
                                                  {QStringLiteral("ACCOUNT"), QStringLiteral("A_REG_NO")},
                                                  {QStringLiteral("ACCOUNT"), QStringLiteral("RECP_NO")},
                                                  {QStringLiteral("VERIFY_DTLS"), QStringLiteral("RCPT_NO")}};
    for (const NumberColumn &c : kFirstPass)
        columns.append({QLatin1String(c.table), QLatin1String(c.column)});
    for (const ReceiptPass &c : kSecondPass)
        columns.append({QLatin1String(c.table), QLatin1String(c.receipt)});
    return columns;
}

void clsRegistration::ChangeRegNo(const QString &strNewRegNo, const QString &strOldRegNo,
                                  const QString &strRegnDt) const
{
    db::Transaction transaction(gCnn);
    const QVariantList numbers{strNewRegNo, strOldRegNo};
    if (const auto regnDt = rt::parseDate(strRegnDt.trimmed())) {
        // The validity follows the registration date by the rule of the
        // class: a car's registration runs from its new date; a transport
        // vehicle keeps the validity its passed test gave.
        if (const QDate validity = validityOf(strOldRegNo, 0, *regnDt).day; validity.isValid())
            gCnn.execute(
                QStringLiteral("UPDATE OWNER SET REGN_NO = ?, REGN_DT = ?, FIT_DT = ? WHERE REGN_NO = ?"),
                {strNewRegNo, *regnDt, validity, strOldRegNo});
        else
            gCnn.execute(QStringLiteral("UPDATE OWNER SET REGN_NO = ?, REGN_DT = ? WHERE REGN_NO = ?"),
                         {strNewRegNo, *regnDt, strOldRegNo});
    } else {
        gCnn.execute(QStringLiteral("UPDATE OWNER SET REGN_NO = ? WHERE REGN_NO = ?"), numbers);
    }
    // The fee lines of the approved receipts first (every one of them).
    gCnn.execute(QStringLiteral("UPDATE ACCOUNT SET A_REG_NO = ? WHERE A_REG_NO = ? AND RECP_NO IN ("
                                "SELECT a.RECP_NO FROM ACCOUNT a, VERIFY_DTLS b WHERE a.RECP_NO = b.RCPT_NO "
                                "AND a.A_REG_NO = ? AND b.VERIFIED_FLAG = 'Y')"),
                 {strNewRegNo, strOldRegNo, strOldRegNo});
    // Looked up inside the transaction, so that no other writer can bring the
    // number into a column between the look and the update.
    const QSet<QString> holders = columnsHolding(strOldRegNo);
    QSet<QString> renamedWhole;
    for (const NumberColumn &c : kFirstPass) {
        const QString column = columnName(c.table, c.column);
        if (!holders.contains(column))
            continue;
        gCnn.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?")
                         .arg(QLatin1String(c.table), QLatin1String(c.column)),
                     numbers);
        renamedWhole.insert(column);
    }
    // A column the first pass renamed holds no row of the old number any more:
    // the second pass would look and change nothing.
    for (const ReceiptPass &c : kSecondPass)
        if (const QString column = columnName(c.table, c.column);
            holders.contains(column) && !renamedWhole.contains(column))
            gCnn.execute(QStringLiteral(
                             "UPDATE %1 SET %2 = ? WHERE %2 = ? AND %3 IN (SELECT b.%3 FROM ACCOUNT a, %1 b "
                             "WHERE a.RECP_NO = b.%3 AND a.A_REG_NO = ?)")
                             .arg(QLatin1String(c.table), QLatin1String(c.column), QLatin1String(c.receipt)),
                         {strNewRegNo, strOldRegNo, strOldRegNo});
    gCnn.execute(QStringLiteral("UPDATE ACCOUNT SET A_REG_NO = ? WHERE A_REG_NO = ?"), numbers);
    transaction.commit();
}
