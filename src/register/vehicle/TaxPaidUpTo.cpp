#include "register/vehicle/TaxPaidUpTo.h"

#include "common/globals.h"

#include "platform/db/Connection.h"
#include "platform/runtime/Dates.h"

namespace TaxPaidUpTo {

QDate lifeTime()
{
    return {9999, 12, 31};
}

QString rowEnd(const QString &modeColumn, const QString &fromColumn, const QString &toColumn,
               const QString &classExpr)
{
    const db::SqlDialect &sql = gCnn.dialect();
    // The years of the class's one-time tax, from the class parameters in
    // force on the day the payment started.
    const QString years =
        QStringLiteral("(SELECT MAX(p.ONETIMETAXYR) FROM TAX_SLAB_VCH_PARM p WHERE p.VCH_CLASS = %1 AND "
                       "p.EFF_FM <= %2 AND (p.EFF_UPTO IS NULL OR p.EFF_UPTO >= %2))")
            .arg(classExpr, fromColumn);
    return QStringLiteral("(CASE WHEN %1 = 'L' THEN %2 WHEN %1 = 'O' AND %3 > 0 AND %4 IS NOT NULL THEN %5 "
                          "ELSE %6 END)")
        .arg(modeColumn, sql.dateLiteral(lifeTime()), years, fromColumn,
             sql.lastDayOfYears(fromColumn, years), toColumn);
}

QString registeredClass(const QString &regnExpr)
{
    return QStringLiteral("(SELECT o.VH_CLASS FROM OWNER o WHERE o.REGN_NO = %1)").arg(regnExpr);
}

QString latestClearance(const QString &regnExpr, const QString &classExpr, bool below)
{
    const QString end = rowEnd(QStringLiteral("c.TAX_OPT"), QStringLiteral("c.CLEAR_FR"),
                               QStringLiteral("c.CLEAR_TO"), classExpr);
    return QStringLiteral("(SELECT MAX(%1) FROM TAX_CLEAR c WHERE c.REGN_NO = %2%3)")
        .arg(end, regnExpr, below ? QStringLiteral(" AND %1 < ?").arg(end) : QString());
}

QDate of(const QString &regnNo)
{
    const db::Recordset rs = gCnn.query(
        QStringLiteral("SELECT MAX(%1) FROM TAX_CLEAR c WHERE c.REGN_NO = ?")
            .arg(rowEnd(QStringLiteral("c.TAX_OPT"), QStringLiteral("c.CLEAR_FR"),
                        QStringLiteral("c.CLEAR_TO"), registeredClass(QStringLiteral("c.REGN_NO")))),
        {regnNo});
    return rs.eof() ? QDate() : rs.field(0).toDate();
}

QString shown(const QDate &day)
{
    if (!day.isValid())
        return {};
    return day == lifeTime() ? QStringLiteral("Life Time") : rt::formatDate(day);
}

} // namespace TaxPaidUpTo
