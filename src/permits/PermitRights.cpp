/*
 * Ties the rights of permit writers to menu item names and leaves the judging to WriterGuard; only
 * the fee check goes through requireCashier, and only the entry check passes a purpose on.
 */
#include "permits/PermitRights.h"

#include "common/WriterGuard.h"

namespace permits {

void requirePermitCashier()
{
    WriterGuard::requireCashier({QStringLiteral("mnuPmtFee"), QStringLiteral("mnuPmtApplFee")},
                                WriterGuard::Counter::Fee);
}

void requireEntryRight(int purCd)
{
    WriterGuard::requireRight({QStringLiteral("mnuOwnDetails")}, purCd);
}

void requireMastersRight()
{
    WriterGuard::requireRight({QStringLiteral("mnuMastTab")});
}

void requireBacklogRight()
{
    WriterGuard::requireRight({QStringLiteral("mnuRegBacklog")});
}

void requirePrintRight()
{
    WriterGuard::requireRight({QStringLiteral("mnuPrintNewRC")});
}

} // namespace permits
