#include "regentry/forms/RegentryScreens.h"

#include "common/forms/ScreenCatalog.h"
#include "regentry/forms/frmOwnDet.h"

void registerRegentryScreens()
{
    // One screen serves entry, correction, backlog and the view: the menu
    // command has set the mode values before it opens.
    ScreenCatalog::add(QStringLiteral("frmOwnDet"), ScreenCatalog::modal<frmOwnDet>());
}
