#include "register/vehicle/TaxPaidUpTo.h"

#include "common/globals.h"

#include "platform/db/Connection.h"
#include "platform/runtime/Dates.h"

namespace TaxPaidUpTo {

QDate lifeTime()
{
    return {9999, 12, 31};
}

Vehicle registered(const QString &regnExpr)
{
    const auto column = [&regnExpr](const char *name) {
        return QStringLiteral("COALESCE((SELECT o.%1 FROM OWNER o WHERE o.REGN_NO = %2), "
                              "(SELECT x.%1 FROM TAX_OWNER x WHERE x.REGN_NO = %2))")
            .arg(QLatin1String(name), regnExpr);
    };
    return {column("VH_CLASS"), column("TAX_OPT")};
}

QString rowEnd(const QString &modeColumn, const QString &fromColumn, const QString &toColumn,
               const Vehicle &vehicle)
{
    const db::SqlDialect &sql = gCnn.dialect();
    // The years of the class's one-time tax, from the class parameters in
    // force on the day the payment started.
    const QString years =
        QStringLiteral("(SELECT MAX(p.ONETIMETAXYR) FROM TAX_SLAB_VCH_PARM p WHERE p.VCH_CLASS = %1 AND "
                       "p.EFF_FM <= %2 AND (p.EFF_UPTO IS NULL OR p.EFF_UPTO >= %2))")
            .arg(vehicle.classExpr, fromColumn);
    return QStringLiteral(
               "(CASE WHEN %1 = 'L' AND %2 = 'L' THEN %3 WHEN %1 = 'O' AND %4 > 0 AND %5 IS NOT NULL "
               "THEN %6 ELSE %7 END)")
        .arg(modeColumn, vehicle.optionExpr, sql.dateLiteral(lifeTime()), years, fromColumn,
             sql.lastDayOfYears(fromColumn, years), toColumn);
}

QString clearanceEnd(const Vehicle &vehicle)
{
    return rowEnd(QStringLiteral("c.TAX_OPT"), QStringLiteral("c.CLEAR_FR"), QStringLiteral("c.CLEAR_TO"),
                  vehicle);
}

QString taxLineEnd(const Vehicle &vehicle)
{
    return rowEnd(QStringLiteral("t.TAX_MODE"), QStringLiteral("t.TAX_FROM"), QStringLiteral("t.TAX_UPTO"),
                  vehicle);
}

QString latestClearance(const QString &regnExpr, const Vehicle &vehicle, bool below)
{
    const QString end = clearanceEnd(vehicle);
    return QStringLiteral("(SELECT MAX(%1) FROM TAX_CLEAR c WHERE c.REGN_NO = %2%3)")
        .arg(end, regnExpr, below ? QStringLiteral(" AND %1 < ?").arg(end) : QString());
}

QString latestTaxLine(const QString &regnExpr, const Vehicle &vehicle)
{
    return QStringLiteral("(SELECT MAX(%1) FROM RD_TAX t WHERE t.R_REG_NO = %2)")
        .arg(taxLineEnd(vehicle), regnExpr);
}

namespace {

QDate dayOf(const QString &sql, const QVariantList &params)
{
    const db::Recordset rs = gCnn.query(sql, params);
    return rs.eof() ? QDate() : rs.field(0).toDate();
}

} // namespace

QDate of(const QString &regnNo)
{
    return dayOf(QStringLiteral("SELECT MAX(%1) FROM TAX_CLEAR c WHERE c.REGN_NO = ?")
                     .arg(clearanceEnd(registered(QStringLiteral("c.REGN_NO")))),
                 {regnNo});
}

QDate ofPurpose(const QString &clearTable, const QString &regnNo, int purCd)
{
    return dayOf(QStringLiteral("SELECT MAX(%1) FROM %2 c WHERE c.REGN_NO = ? AND c.PUR_CD = ?")
                     .arg(clearanceEnd(registered(QStringLiteral("c.REGN_NO"))), clearTable),
                 {regnNo, purCd});
}

QString alreadyPaidRefusal(const QString &clearTable, const QString &regnNo, int purCd, const QDate &from)
{
    const QDate paidUpTo = ofPurpose(clearTable, regnNo, purCd);
    if (!paidUpTo.isValid() || from > paidUpTo)
        return {};
    if (paidUpTo == lifeTime())
        return QStringLiteral("Vehicle ") + regnNo + QStringLiteral(" has already paid Life Time Tax.");
    return QStringLiteral("Vehicle ") + regnNo + QStringLiteral(" has already paid tax up to ") +
           rt::formatDate(paidUpTo) + QStringLiteral(".");
}

QDate ofTaxLines(const QString &regnNo)
{
    return dayOf(QStringLiteral("SELECT MAX(%1) FROM RD_TAX t WHERE t.R_REG_NO = ?")
                     .arg(taxLineEnd(registered(QStringLiteral("t.R_REG_NO")))),
                 {regnNo});
}

QDate ofReceipt(const QString &rcptNo)
{
    return dayOf(QStringLiteral("SELECT MAX(%1) FROM RD_TAX t WHERE t.RECP_NO = ? AND t.PUR_CD = 58")
                     .arg(taxLineEnd(registered(QStringLiteral("t.R_REG_NO")))),
                 {rcptNo});
}

bool exemptedOn(const QString &regnNo, const QDate &day)
{
    const db::Recordset rs = gCnn.query(
        QStringLiteral("SELECT COUNT(*) FROM TAX_EXEM WHERE REGN_NO = ? AND EXEM_FR <= ? AND "
                       "(COALESCE(EXEM_TO, CLEAR_DT) IS NULL OR COALESCE(EXEM_TO, CLEAR_DT) >= ?)"),
        {regnNo, day, day});
    return !rs.eof() && rs.field(0).toLongLong() > 0;
}

QString shown(const QDate &day)
{
    if (!day.isValid())
        return {};
    return day == lifeTime() ? QStringLiteral("Life Time") : rt::formatDate(day);
}

} // namespace TaxPaidUpTo
