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
               const QString &classExpr, LifeTime lifeTime)
{
    const db::SqlDialect &sql = gCnn.dialect();
    // The years of the class's one-time tax, from the class parameters in
    // force on the day the payment started.
    const QString years =
        QStringLiteral("(SELECT MAX(p.ONETIMETAXYR) FROM TAX_SLAB_VCH_PARM p WHERE p.VCH_CLASS = %1 AND "
                       "p.EFF_FM <= %2 AND (p.EFF_UPTO IS NULL OR p.EFF_UPTO >= %2))")
            .arg(classExpr, fromColumn);
    const QString forLife = lifeTime == LifeTime::ForLife
                                ? QStringLiteral("WHEN %1 = 'L' THEN %2 ")
                                      .arg(modeColumn, sql.dateLiteral(TaxPaidUpTo::lifeTime()))
                                : QString();
    return QStringLiteral("(CASE %1WHEN %2 = 'O' AND %3 > 0 AND %4 IS NOT NULL THEN %5 ELSE %6 END)")
        .arg(forLife, modeColumn, years, fromColumn, sql.lastDayOfYears(fromColumn, years), toColumn);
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

QString latestTaxLine(const QString &regnExpr, const QString &classExpr)
{
    return QStringLiteral("(SELECT MAX(%1) FROM RD_TAX t WHERE t.R_REG_NO = %2)")
        .arg(rowEnd(QStringLiteral("t.TAX_MODE"), QStringLiteral("t.TAX_FROM"), QStringLiteral("t.TAX_UPTO"),
                    classExpr),
             regnExpr);
}

namespace {

QDate dayOf(const QString &sql, const QString &regnNo)
{
    const db::Recordset rs = gCnn.query(sql, {regnNo});
    return rs.eof() ? QDate() : rs.field(0).toDate();
}

} // namespace

QDate of(const QString &regnNo, LifeTime lifeTime)
{
    return dayOf(QStringLiteral("SELECT MAX(%1) FROM TAX_CLEAR c WHERE c.REGN_NO = ?")
                     .arg(rowEnd(QStringLiteral("c.TAX_OPT"), QStringLiteral("c.CLEAR_FR"),
                                 QStringLiteral("c.CLEAR_TO"), registeredClass(QStringLiteral("c.REGN_NO")),
                                 lifeTime)),
                 regnNo);
}

QDate ofTaxLines(const QString &regnNo)
{
    return dayOf(QStringLiteral("SELECT %1")
                     .arg(latestTaxLine(QStringLiteral("?"), registeredClass(QStringLiteral("t.R_REG_NO")))),
                 regnNo);
}

QString shown(const QDate &day)
{
    if (!day.isValid())
        return {};
    return day == lifeTime() ? QStringLiteral("Life Time") : rt::formatDate(day);
}

} // namespace TaxPaidUpTo
