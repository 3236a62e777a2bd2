/*
 * Carries clearances between their standing tables and TAX_CLEAR_HIST, copying rows by one shared
 * column list and then deleting them under the same condition. One direction stamps the rows with
 * the step that moved them, the other drops the stamp. A failure between copy and delete would
 * leave rows in both places, hence the caller's transaction.
 */
#include "register/vehicle/TaxClearHistory.h"

#include "common/globals.h"

#include "platform/db/Connection.h"

namespace TaxClearHistory {

namespace {

// The columns a clearance keeps wherever it stands, MOVED_BY aside.
const QString kColumns = QStringLiteral("STATE_CD, RTO_CD, REGN_NO, CLEAR_FR, CLEAR_TO, TCR_NO, ISS_DT, "
                                        "TAX_OPT, OP_DT, DEAL_CD, PUR_CD, USED, ISS_AUTH, REMARK, "
                                        "ENTRY_SEQ");

constexpr int kRoadTax = 58;

} // namespace

void move(const QString &clearTable, const QString &condition, const QVariantList &values,
          const QString &movedBy)
{
    // movedBy is bound first, its placeholder standing in the select list ahead of the
    // condition's.
    gCnn.execute(QStringLiteral("INSERT INTO TAX_CLEAR_HIST (%1, MOVED_BY) SELECT %1, ? FROM %2 WHERE %3")
                     .arg(kColumns, clearTable, condition),
                 QVariantList{movedBy.trimmed()} + values);
    gCnn.execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(clearTable, condition), values);
}

qint64 restoreLine(const QString &rcptNo, const QString &lineRegnNo, int purCd, const QVariant &from,
                   const QVariant &upto, const QString &regnNo)
{
    // The line's own clearance: its receipt, vehicle, head (a road-tax
    // clearance of an earlier release may name none) and period.
    const QString line =
        QStringLiteral(
            "TCR_NO = ? AND REGN_NO = ? AND COALESCE(PUR_CD, %1) = ? AND (CLEAR_FR = ? OR (CLEAR_FR IS NULL "
            "AND ? IS NULL)) AND (CLEAR_TO = ? OR (CLEAR_TO IS NULL AND ? IS NULL))")
            .arg(kRoadTax);
    // Each day is bound twice, for the equality and for the IS NULL test, since an equality never
    // matches a null day.
    const QVariantList values{rcptNo.trimmed(), lineRegnNo, purCd, from, from, upto, upto};
    QString columns = kColumns;
    // The vehicle becomes a bound value, so the row returns under regnNo even where the history
    // holds it under lineRegnNo.
    columns.replace(QStringLiteral("REGN_NO"), QStringLiteral("?"));
    const qint64 restored =
        gCnn.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM TAX_CLEAR_HIST WHERE %4")
                         .arg(purCd == kRoadTax ? QStringLiteral("TAX_CLEAR") : QStringLiteral("ATAX_CLEAR"),
                              kColumns, columns, line),
                     QVariantList{regnNo} + values);
    gCnn.execute(QStringLiteral("DELETE FROM TAX_CLEAR_HIST WHERE %1").arg(line), values);
    return restored;
}

} // namespace TaxClearHistory
