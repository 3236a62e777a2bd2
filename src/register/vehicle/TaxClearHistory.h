#pragma once

#include <QString>
#include <QVariantList>

// The clearances a later step moved aside. A conversion or an alteration
// that starts the vehicle's tax afresh, and an officer's clearance order,
// move the vehicle's clearances (TAX_CLEAR, ATAX_CLEAR) to TAX_CLEAR_HIST,
// each row naming the step that moved it (MOVED_BY: the service's fee
// receipt, or the order's number). The payments so moved were taken before
// that step: the row records the order of events, which the days alone
// cannot tell. Rows an earlier release moved name no step (MOVED_BY NULL).
namespace TaxClearHistory {

// Inside the caller's transaction: moves the rows of clearTable (TAX_CLEAR
// or ATAX_CLEAR) that condition (over its columns, unqualified, its values
// bound in order) selects to TAX_CLEAR_HIST, naming movedBy as the step that
// moved them. Throws db::DbError.
void move(const QString &clearTable, const QString &condition, const QVariantList &values,
          const QString &movedBy);

// Inside the caller's transaction: puts the moved clearances of a receipt's
// tax line (its receipt, vehicle, purpose and period) back in place under
// the vehicle regnNo, the road tax (58) into TAX_CLEAR and any other head
// into ATAX_CLEAR, as standing clearances; answers how many it restored.
// Throws db::DbError.
qint64 restoreLine(const QString &rcptNo, const QString &lineRegnNo, int purCd, const QVariant &from,
                   const QVariant &upto, const QString &regnNo);

} // namespace TaxClearHistory
