#include "regentry/forms/RegentryScreens.h"

#include "common/forms/ScreenCatalog.h"
#include "regentry/forms/frmAprovPending.h"
#include "regentry/forms/frmOwnDet.h"

void registerRegentryScreens()
{
    // One screen serves entry, correction, backlog and the view: the menu
    // command has set the mode values before it opens.
    ScreenCatalog::add(QStringLiteral("frmOwnDet"), ScreenCatalog::modal<frmOwnDet>());
    // The approval list of both approval menu items; the command has set the list's mode.
    ScreenCatalog::add(QStringLiteral("frmAprovPending"), ScreenCatalog::modal<frmAprovPending>());
}
