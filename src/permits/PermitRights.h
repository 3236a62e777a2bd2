#pragma once

// The checks every permit writer makes for itself, inside its transaction and
// from the database as it stands, of the logged-in user's right to the screen
// that writes. No permit screen of their own exists yet: the items are those
// of the nearest screens of the office's menu. Each throws db::DbError with
// the refusal, so that the writer answers it as it answers any failure.
namespace permits {

// The permit fee counters' items, with the day begun, the fee counter open
// and the user's cash counter not closed for the day.
void requirePermitCashier();
// The transaction data entry item, which issues permits and records the
// transactions on them: with purCd among its purposes when purCd > 0.
void requireEntryRight(int purCd = 0);
// The masters screens' item: routes, start points, domains, goods regions.
void requireMastersRight();
// The backlog item: permits issued before the office kept them.
void requireBacklogRight();
// The printing item: the print log of permits.
void requirePrintRight();

} // namespace permits
