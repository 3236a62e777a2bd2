/*
 * Counts a purpose's verification rows per user with a single grouped statement and numbers the
 * lines as they are read. The two texts are checked in turn before the database is touched, so a
 * bad date throws without a query.
 */
#include "reports/DateWiseReport.h"

#include "common/globals.h"
#include "reports/DynamicQuery.h"

#include "platform/db/Connection.h"
#include "platform/db/RowReader.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Error.h"

namespace DateWiseReport {

QList<Line> run(int purposeCode, const QString &startDate, const QString &endDate)
{
    QList<Line> lines;
    // Blank texts are tested first: with one box blank the list is empty even if the other holds
    // no date.
    if (startDate.trimmed().isEmpty() || endDate.trimmed().isEmpty())
        return lines;
    const auto start = rt::parseDate(startDate);
    if (!start)
        throw qv::Error(QStringLiteral("The starting date \"%1\" is not a date.").arg(startDate.trimmed()));
    const auto end = rt::parseDate(endDate);
    if (!end)
        throw qv::Error(QStringLiteral("The end date \"%1\" is not a date.").arg(endDate.trimmed()));
    // "< the day after" keeps the decisions made during the end date.
    const QString sql = QStringLiteral(
        "SELECT d.VERIFIED_BY, u.COMMENTS NAME2, d.TOTAL FROM (SELECT VERIFIED_BY, COUNT(REGN_NO) TOTAL "
        "FROM (SELECT DISTINCT REGN_NO, VERIFIED_BY FROM VERIFY_DTLS WHERE PUR_CD = ? AND VERIFIED_ON >= ? "
        "AND VERIFIED_ON < ?) a GROUP BY VERIFIED_BY) d INNER JOIN USERS u ON d.VERIFIED_BY = u.USER_ID "
        "ORDER BY d.VERIFIED_BY");
    // The serial is taken from the list's size before the append, so the lines number from 1
    // without gaps.
    for (db::RowReader r = gCnn.readRows(sql, {purposeCode, *start, end->addDays(1)}); r.next();)
        lines.append({int(lines.size()) + 1, r.text(QStringLiteral("VERIFIED_BY")),
                      r.text(QStringLiteral("NAME2")), r.field(QStringLiteral("TOTAL")).toLongLong()});
    return lines;
}

} // namespace DateWiseReport
