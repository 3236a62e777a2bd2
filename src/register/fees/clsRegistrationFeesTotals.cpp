// Collection totals of a cashier's day.
#include "common/Main.h"
#include "common/TaxLinesStanding.h"
#include "common/globals.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Separators.h"
#include "register/fees/clsRegistrationFees.h"

#include "platform/db/RegisterSql.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

namespace {

using rt::kCrLf;
const QString kTab2 = QStringLiteral("\t\t");

// The first column of a sum query as a whole number; no row summed gives 0.
qint64 sumOf(const QString &sql, const QVariantList &params)
{
    db::Recordset rs = gCnn.query(sql, params);
    if (rs.eof() || rs.field(0).isNull())
        return 0;
    return rt::roundHalfEven(rs.field(0).toDouble());
}

// A sum of one cashier's day, or of every cashier's day when the cashier is empty.
qint64 daySum(const QString &select, const QString &cashierColumn, const QVariant &day, const QString &user)
{
    if (user.isEmpty())
        return sumOf(select + QStringLiteral(" WHERE RECP_DT = ?"), {day});
    return sumOf(select + QStringLiteral(" WHERE RECP_DT = ? AND %1 = ?").arg(cashierColumn), {day, user});
}

// The tax lines (TAX_AMT + FINE) of a ledger table of one cashier's day, or
// of every cashier's, as they stood at the day's end.
qint64 taxDaySum(const QString &table, const QVariant &day, const QString &user)
{
    QVariantList params;
    const QString sql = QStringLiteral("SELECT SUM(TAX_AMT + FINE) FROM ") +
                        TaxLinesStanding::source(table, day, params) + QStringLiteral(" T WHERE RECP_DT = ?");
    params << day;
    if (user.isEmpty())
        return sumOf(sql, params);
    return sumOf(sql + QStringLiteral(" AND DEAL_CD = ?"), params << user);
}

} // namespace

qint64 clsRegistrationFees::otherThanCash(const QString &user, const QVariant &from, const QVariant &upto,
                                          const QString &kind) const
{
    QVariantList params{from, upto};
    const QString cashier = user.isEmpty() ? QString() : QStringLiteral(" AND DEAL_CD = ?");
    if (kind == QLatin1String("O")) {
        // Paid at another office: the tax the ledger booked as such, on the
        // day and at the counter that took it (the other office's receipt
        // date may be a day whose figures are closed), as it stood at the
        // end of the days asked.
        if (!user.isEmpty())
            params << user;
        const QString tail =
            QStringLiteral(" T WHERE RECP_DT BETWEEN ? AND ? AND DRAFT_CASH = 'O'") + cashier;
        qint64 sum = 0;
        for (const QString &table : {QStringLiteral("RD_TAX"), QStringLiteral("ARD_TAX")}) {
            QVariantList standing;
            const QString lines = TaxLinesStanding::source(table, upto, standing);
            sum +=
                sumOf(QStringLiteral("SELECT SUM(TAX_AMT + FINE) FROM ") + lines + tail, standing + params);
        }
        return sum;
    }
    params << kind;
    if (!user.isEmpty())
        params << user;
    return sumOf(
        QStringLiteral("SELECT SUM(AMOUNT) FROM TAX_DRAFT WHERE RECEIVED_DT BETWEEN ? AND ? AND FLAG = ?") +
            cashier,
        params);
}

QString clsRegistrationFees::getDayTotal(const QString &strRcptDt, const QString &strUserName) const
{
    const QVariant day = RegisterSql::dateValue(strRcptDt);
    const QString &u = strUserName;
    qint64 collected =
        daySum(QStringLiteral("SELECT SUM(FEES + FINE) FROM ACCOUNT"), "DEAL_CD", day, u) +
        daySum(QStringLiteral("SELECT SUM(FEES + FINE) FROM FITNESS_FEE"), "DEAL_CD", day, u) +
        daySum(QStringLiteral("SELECT SUM(AMOUNT + FINE) FROM PMTFEE"), "DL_CD", day, u) +
        daySum(QStringLiteral("SELECT SUM(AMOUNT + FINE) FROM DL_FEE_DATA"), "DEAL_CD", day, u);
    // The instruments below pay additional tax too: it is part of what they
    // are taken from, or the cash comes out short by it.
    const qint64 tax =
        taxDaySum(QStringLiteral("RD_TAX"), day, u) + taxDaySum(QStringLiteral("ARD_TAX"), day, u);
    const qint64 drafts = otherThanCash(u, day, day, QStringLiteral("D"));
    const qint64 cheques = otherThanCash(u, day, day, QStringLiteral("Q"));
    const qint64 otherOffice = otherThanCash(u, day, day, QStringLiteral("O"));
    const qint64 challans = otherThanCash(u, day, day, QStringLiteral("L"));
    const qint64 cancelled =
        daySum(QStringLiteral("SELECT SUM(FEES + FINE) FROM ACCOUNT_CANCEL"), "DEAL_CD", day, u);
    const qint64 cash = collected + tax - drafts - cheques - otherOffice - challans;

    const QString user = u.trimmed();
    return QStringLiteral("TODAY (") + rt::formatDate(day.toDate()) +
           QStringLiteral(") COLLECTION / CANCELLED AMOUNT BY USER : ") + user.toUpper() + kCrLf +
           QString(49 + user.size(), QLatin1Char('=')) + kCrLf + kCrLf + QStringLiteral("Cash") + kTab2 +
           QStringLiteral("Draft") + kTab2 + QStringLiteral("Cheque") + kTab2 + QStringLiteral("Cancelled") +
           kCrLf + QStringLiteral("===") + kTab2 + QStringLiteral("===") + kTab2 + QStringLiteral("=====") +
           kTab2 + QStringLiteral("======") + kCrLf + kCrLf + QString::number(cash) + QStringLiteral("/-") +
           kTab2 + QString::number(drafts) + QStringLiteral("/-") + kTab2 + QString::number(cheques) +
           QStringLiteral("/-") + kTab2 + QString::number(cancelled) + QStringLiteral("/-") + kCrLf + kCrLf;
}

QString clsRegistrationFees::getTotalAccount(const QString &strRcptDt, const QString &strUserName) const
{
    const QVariant day = RegisterSql::dateValue(strRcptDt);
    const QString &u = strUserName;
    const qint64 registration =
        daySum(QStringLiteral("SELECT SUM(FEES + FINE) FROM ACCOUNT"), "DEAL_CD", day, u);
    // The road tax with its other heads (additional, special and dealer
    // tax), which the same receipts and instruments pay: without them the
    // instruments are taken from less than they paid and the cash comes out
    // short. Of it, what was paid at another office and by challan never
    // passed through this drawer.
    const qint64 tax =
        taxDaySum(QStringLiteral("RD_TAX"), day, u) + taxDaySum(QStringLiteral("ARD_TAX"), day, u);
    const qint64 drafts = otherThanCash(u, day, day, QStringLiteral("D"));
    const qint64 cheques = otherThanCash(u, day, day, QStringLiteral("Q"));
    const qint64 challans = otherThanCash(u, day, day, QStringLiteral("L"));
    const qint64 elsewhere = otherThanCash(u, day, day, QStringLiteral("O"));
    const qint64 fitness =
        daySum(QStringLiteral("SELECT SUM(FEES + FINE) FROM FITNESS_FEE"), "DEAL_CD", day, u);
    const qint64 goods =
        daySum(QStringLiteral("SELECT SUM(AMOUNT + FINE) FROM GOODS_PMTFEE"), "DL_CD", day, u);
    const qint64 passenger = daySum(QStringLiteral("SELECT SUM(AMOUNT + FINE) FROM PMTFEE"), "DL_CD", day, u);
    const qint64 licence =
        daySum(QStringLiteral("SELECT SUM(AMOUNT + FINE) FROM DL_FEE_DATA"), "DEAL_CD", day, u);
    const qint64 cancelled =
        daySum(QStringLiteral("SELECT SUM(FEES + FINE) FROM ACCOUNT_CANCEL"), "DEAL_CD", day, u);

    const auto line = [](const char *label, qint64 amount) {
        return QString::fromLatin1(label) + QString::number(amount) + kCrLf + kCrLf;
    };
    return line("Total revenue collected against REGISTRATION:       Rs. ", registration) +
           QStringLiteral("Total revenue collected against ROAD TAX:           Rs. ") + QString::number(tax) +
           kCrLf + kTab2 + QStringLiteral("By Cash  :   Rs.") +
           QString::number(tax - drafts - cheques - challans - elsewhere) + kCrLf + kTab2 +
           QStringLiteral("By Draft :   Rs.") + QString::number(drafts) + kCrLf + kTab2 +
           QStringLiteral("By Cheque:   Rs.") + QString::number(cheques) + kCrLf + kTab2 +
           QStringLiteral("By Challan:  Rs.") + QString::number(challans) + kCrLf + kTab2 +
           QStringLiteral("Paid at Other Office:   Rs.") + QString::number(elsewhere) + kCrLf + kCrLf +
           line("Total revenue collected against FITNESS:            Rs. ", fitness) +
           line("Total revenue collected against GOODS PERMIT:       Rs. ", goods) +
           line("Total revenue collected against PASSENGER PERMIT:   Rs. ", passenger) +
           line("Total revenue collected against DRIVING LICENSE:    Rs. ", licence) +
           line("Total cash receipts cancelled (Registration):       Rs. ", cancelled) +
           QStringLiteral("Total revenue collected:   Rs. ") +
           QString::number(registration + fitness + goods + passenger + licence + tax);
}

db::Recordset clsRegistrationFees::getTotalComp(const QString &strOpt, int intPurCd, const QString &strUser,
                                                const QString &strDt) const
{
    const bool byUser = !strUser.isEmpty();
    const bool byDay = !strDt.isEmpty();
    const QVariant day = RegisterSql::dateValue(strDt);
    // The cashier and day conditions, joined to a base that already has a WHERE
    // (joiner " AND ") or not (joiner " WHERE ").
    const auto filtered = [&](QString sql, QVariantList params, const QString &joiner,
                              const QString &cashierColumn, const QString &dayColumn) {
        QStringList conditions;
        if (byUser) {
            conditions << cashierColumn + QStringLiteral(" = ?");
            params << strUser;
        }
        if (byDay) {
            conditions << dayColumn + QStringLiteral(" = ?");
            params << day;
        }
        if (!conditions.isEmpty())
            sql += joiner + conditions.join(QStringLiteral(" AND "));
        return Main::openRecordset(sql, params);
    };
    const QString where = QStringLiteral(" WHERE ");
    const QString andAlso = QStringLiteral(" AND ");
    if (strOpt == QLatin1String("R") && (intPurCd == 69 || intPurCd == 70))
        return filtered(
            QStringLiteral("SELECT SUM(FEES) AS GTOT, SUM(FINE) AS GFINE FROM ACCOUNT WHERE PUR_CD = ?"),
            {intPurCd}, andAlso, "DEAL_CD", "RECP_DT");
    if (strOpt == QLatin1String("R"))
        return filtered(
            QStringLiteral("SELECT SUM(FEES) AS RATOT, SUM(FINE) AS RFTOT FROM ACCOUNT WHERE PUR_CD NOT "
                           "IN (69, 70)"),
            {}, andAlso, "DEAL_CD", "RECP_DT");
    if (strOpt == QLatin1String("F"))
        return filtered(QStringLiteral("SELECT SUM(FEES) AS FATOT, SUM(FINE) AS FFTOT FROM FITNESS_FEE"), {},
                        where, "DEAL_CD", "RECP_DT");
    if (strOpt == QLatin1String("P"))
        return filtered(QStringLiteral("SELECT SUM(AMOUNT) AS PATOT, SUM(FINE) AS PFTOT FROM PMTFEE"), {},
                        where, "DL_CD", "RECP_DT");
    if (strOpt == QLatin1String("CMP"))
        return byDay
                   ? Main::openRecordset(QStringLiteral("SELECT * FROM CAMP_COLL WHERE CAMP_DATE = ?"), {day})
                   : Main::openRecordset(QStringLiteral("SELECT * FROM CAMP_COLL ORDER BY CAMP_DATE"));
    // The tax and licence sums are only ever asked for a cashier or a day.
    if (!byUser && !byDay)
        return RegisterSql::emptyResult();
    // Each break-up once, of a road-tax line of the cashier or day: a break-up
    // row names no line of its own, and joined line by line on the receipt
    // and purpose, a receipt of two lines of one purpose counted its
    // break-ups twice over.
    static const QString taxBreakUps = QStringLiteral(
        " FROM RD_TAXPAID WHERE EXISTS (SELECT 1 FROM RD_TAX WHERE RD_TAX.RECP_NO = RD_TAXPAID.RECP_NO AND "
        "RD_TAX.PUR_CD = RD_TAXPAID.PUR_CD");
    const auto ofTheirLines = [&](const QString &sums) {
        QString sql = sums + taxBreakUps;
        QVariantList params;
        if (byUser) {
            sql += QStringLiteral(" AND RD_TAX.DEAL_CD = ?");
            params << strUser;
        }
        if (byDay) {
            sql += QStringLiteral(" AND RD_TAX.RECP_DT = ?");
            params << day;
        }
        return Main::openRecordset(sql + QLatin1Char(')'), params);
    };
    if (strOpt == QLatin1String("T"))
        return ofTheirLines(
            QStringLiteral("SELECT SUM(TAX_TOTAL) - SUM(RD_TAXPAID.FINE) - "
                           "SUM(RD_TAXPAID.SURCHARGE) AS TATOT, SUM(RD_TAXPAID.FINE) AS TFTOT"));
    if (strOpt == QLatin1String("CS"))
        return ofTheirLines(QStringLiteral("SELECT SUM(RD_TAXPAID.SURCHARGE) AS CSATOT"));
    if (strOpt == QLatin1String("DL"))
        return filtered(QStringLiteral("SELECT SUM(AMOUNT) AS DLATOT, SUM(FINE) AS DLFTOT FROM DL_FEE_DATA"),
                        {}, where, "DEAL_CD", "RECP_DT");
    return RegisterSql::emptyResult();
}

db::Recordset clsRegistrationFees::PrintAccStmt1(const QString &strDealCd, const QString &strRecpDt) const
{
    return Main::openRecordset(
        QStringLiteral("SELECT DISTINCT A_REG_NO, RECP_NO FROM ACCOUNT WHERE DEAL_CD = ? AND RECP_DT = ?"),
        {strDealCd, RegisterSql::dateValue(strRecpDt)});
}

db::Recordset clsRegistrationFees::PrintAccStmt2(const QString &strDealCd, const QString &strRecpDt) const
{
    if (strDealCd.isEmpty())
        return Main::openRecordset(QStringLiteral("SELECT * FROM ACCOUNT WHERE RECP_DT = ?"),
                                   {RegisterSql::dateValue(strRecpDt)});
    return Main::openRecordset(
        QStringLiteral("SELECT * FROM ACCOUNT WHERE DEAL_CD = ? AND RECP_DT = ? ORDER BY A_REG_NO"),
        {strDealCd, RegisterSql::dateValue(strRecpDt)});
}

db::Recordset clsRegistrationFees::PrintAccStmtTax(const QString &strDealCd, const QString &strRecpDt) const
{
    if (strDealCd.isEmpty())
        return Main::openRecordset(QStringLiteral("SELECT * FROM RD_TAX WHERE RECP_DT = ?"),
                                   {RegisterSql::dateValue(strRecpDt)});
    return Main::openRecordset(QStringLiteral("SELECT * FROM RD_TAX WHERE DEAL_CD = ? AND RECP_DT = ?"),
                               {strDealCd, RegisterSql::dateValue(strRecpDt)});
}
