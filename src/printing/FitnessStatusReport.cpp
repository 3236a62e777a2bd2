/*
 * Lists vehicle inspections and waiting fitness tests in one report. The criteria become a single
 * UNION statement with bound values, which is run on the program's connection; the rows it answers
 * are then set into a layout whose header states the same criteria in words. The caller passes
 * rows and criteria to the last step separately, so both must come from the same selection for the
 * header to be true. Dates are checked strictly when the statement is built but leniently when the
 * header is worded.
 */
#include "printing/FitnessStatusReport.h"

#include "common/globals.h"
#include "printing/Printouts.h"

#include "platform/db/DbError.h"
#include "platform/runtime/Dates.h"

namespace FitnessStatus {

namespace {

// The columns both halves of the union answer, in order; empty amounts read
// 0 and an empty colour "NA" (the text columns take the text '0').
QString columns(const QString &chassis, const QString &cylinders, const QString &colour,
                const QString &result, const QString &date, const QString &particulars)
{
    // The alias of the table that holds the vehicle's particulars: B, the register row, for
    // inspections and A, the test itself, for tests. The aliases C to G must mean the same lookup
    // tables in both halves.
    const QString p = particulars;
    // Each arg call applies only to the literal right before it, so the numbering of the
    // placeholders starts again in each piece. For tests, %1.%2 in the second piece becomes
    // A.NOCYLS.
    return chassis +
           QStringLiteral(" CHASI_NO, A.ENG_NO, C.CL_DESC, D.ODESC, E.DESCRIPTION, F.BDESC, G.DESCP, ") +
           QStringLiteral("COALESCE(%1.SEAT_CAP, 0) SEAT_CAP, COALESCE(%1.STAND_CAP, 0) STAND_CAP, "
                          "COALESCE(%1.LD_WT, 0) LD_WT, COALESCE(%1.UNLD_WT, 0) UNLD_WT, ")
               .arg(p) +
           QStringLiteral("COALESCE(%1.%2, 0) NO_CYL, COALESCE(%1.CUBIC_CAP, '0') CUBIC_CAP, "
                          "COALESCE(%1.WHEELBASE, '0') WHEELBASE, COALESCE(%1.%3, 'NA') COLOR, ")
               .arg(p, cylinders, colour) +
           result + QStringLiteral(" PASSED, ") + date + QStringLiteral(" OP_DT");
}

QVariant dateValue(const QString &text, const char *which)
{
    // A blank text becomes a null of date type. In SQL a comparison with null is never true, so a
    // range with a null end matches no row.
    if (text.trimmed().isEmpty())
        return QVariant(QMetaType(QMetaType::QDate));
    const auto date = rt::parseDate(text.trimmed());
    // This holds for the to date as well: a text there that is not blank and cannot be read as a
    // date also throws.
    if (!date)
        throw db::DbError(
            QStringLiteral("The %1 date \"%2\" is not a date.").arg(QLatin1String(which), text));
    return *date;
}

} // namespace

Query buildQuery(const Criteria &c)
{
    // The two halves are built side by side and must stay in step: a condition added to one needs
    // its counterpart in the other, with its values in that half's own list. The joins are inner,
    // so a row whose code is absent from a lookup table drops out.
    Query q;
    QString inspections =
        QStringLiteral("SELECT ") +
        columns(QStringLiteral("A.CHASI_NO"), QStringLiteral("NO_CYL"), QStringLiteral("COLOR"),
                QStringLiteral("A.PASSED"), QStringLiteral("A.OP_DT"), QStringLiteral("B")) +
        QStringLiteral(" FROM PVT_MVI_CHK A, OWNER B, VHCLASS_CD C, FIT_OFFICER D, VEH_NORMS E, "
                       "BD_TYPE F, FUEL G WHERE A.REGN_NO = B.REGN_NO AND B.VH_CLASS = C.CLASS_CD "
                       "AND A.OFF1_CD = D.CODE AND B.NORMS = E.CODE AND B.BODY_TP = F.CODE AND "
                       "B.FUEL = G.CODE");
    QString tests =
        QStringLiteral("SELECT ") +
        columns(QStringLiteral("A.F_CHASI_NO"), QStringLiteral("NOCYLS"), QStringLiteral("COLOUR"),
                QStringLiteral("A.FIT_RESULT"), QStringLiteral("A.FIT_CHK_DT"), QStringLiteral("A")) +
        QStringLiteral(" FROM TEMP_APROVE_FITNESS A, VHCLASS_CD C, FIT_OFFICER D, VEH_NORMS E, BD_TYPE F, "
                       "FUEL G WHERE A.VH_CLASS = C.CLASS_CD AND A.OFF1_CD = D.CODE AND A.NORMS = E.CODE "
                       "AND A.BODY_TP = F.CODE AND A.FUEL = G.CODE");
    QVariantList inspectionValues, testValues;
    // With neither a number nor a from date no condition is added, and both halves answer all
    // their joined rows.
    if (!c.number.trimmed().isEmpty()) {
        inspections +=
            c.byEngine ? QStringLiteral(" AND A.ENG_NO = ?") : QStringLiteral(" AND A.CHASI_NO = ?");
        tests += c.byEngine ? QStringLiteral(" AND A.ENG_NO = ?") : QStringLiteral(" AND A.F_CHASI_NO = ?");
        // The number as typed, blanks and all.
        inspectionValues << c.number;
        testValues << c.number;
    }
    if (!c.fromDate.trimmed().isEmpty()) {
        // Both dates are converted before either statement is extended; a to date without a from
        // date is not even parsed.
        const QVariant from = dateValue(c.fromDate, "from");
        const QVariant to = dateValue(c.toDate, "to");
        inspections += QStringLiteral(" AND A.OP_DT >= ? AND A.OP_DT <= ?");
        tests += QStringLiteral(" AND A.FIT_CHK_DT >= ? AND A.FIT_CHK_DT <= ?");
        inspectionValues << from << to;
        testValues << from << to;
    }
    // UNION drops rows that are equal in every column, and the ordering applies to the combined
    // result through the alias CHASI_NO.
    q.sql = inspections + QStringLiteral(" UNION ") + tests + QStringLiteral(" ORDER BY CHASI_NO");
    // The placeholders bind by position, so the inspections' values come first. A number with a
    // range binds six: number, from, to, then the same three again.
    q.values = inspectionValues + testValues;
    return q;
}

db::Recordset run(const Criteria &criteria)
{
    const Query q = buildQuery(criteria);
    return gCnn.query(q.sql, q.values);
}

QString selectionText(const Criteria &c)
{
    QString text;
    if (!c.number.trimmed().isEmpty())
        text = (c.byEngine ? QStringLiteral("Engine No. ") : QStringLiteral("Chassis No. ")) + c.number +
               QStringLiteral("\r\n");
    if (!c.fromDate.trimmed().isEmpty()) {
        // An unreadable or blank date gives an empty text here instead of an error, so a missing
        // to date leaves nothing after "To :". A from date of 05/01/2024 reads 05-Jan-2024.
        const auto format = [](const QString &date) {
            const auto parsed = rt::parseDate(date.trimmed());
            return parsed ? rt::formatDate(*parsed) : QString();
        };
        text += QStringLiteral(" Fit. Date From :") + format(c.fromDate) + QStringLiteral(" :  To :") +
                format(c.toDate);
    }
    return text;
}

report::Report fill(const Criteria &criteria, const db::Recordset &rows, const QString &reportDate,
                    const QString &reportTime)
{
    report::Report status = Print::loadLayout(QStringLiteral("drptFitnessStatus"));
    // The labels are looked up within this section of the layout, so renaming the section or
    // moving a label out of it breaks the lookup.
    const QString header = QStringLiteral("section2");
    status.control(header, QStringLiteral("lblQueryValue")).caption = selectionText(criteria);
    status.control(header, QStringLiteral("lblRptDate")).caption = reportDate;
    status.control(header, QStringLiteral("lblRptTime")).caption = reportTime;
    status.control(header, QStringLiteral("lblRTOName")).caption = gstrHead1;
    status.setRows(report::RowSource::fromRecordset(rows));
    return status;
}

} // namespace FitnessStatus
