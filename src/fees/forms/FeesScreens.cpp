/*
 * Registers the fee counter's four modal screens with the catalog under their class names, so
 * registerFeesScreens must run before any of these names is looked up there.
 */
#include "fees/forms/FeesScreens.h"

#include "common/forms/ScreenCatalog.h"
#include "fees/forms/frmCanRcpt.h"
#include "fees/forms/frmFee1.h"
#include "fees/forms/frmFee2.h"
#include "fees/forms/frmResetRcpt.h"

void registerFeesScreens()
{
    ScreenCatalog::add(QStringLiteral("frmCanRcpt"), ScreenCatalog::modal<frmCanRcpt>());
    ScreenCatalog::add(QStringLiteral("frmFee1"), ScreenCatalog::modal<frmFee1>());
    ScreenCatalog::add(QStringLiteral("frmFee2"), ScreenCatalog::modal<frmFee2>());
    ScreenCatalog::add(QStringLiteral("frmResetRcpt"), ScreenCatalog::modal<frmResetRcpt>());
}
