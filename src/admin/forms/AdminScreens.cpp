#include "admin/forms/AdminScreens.h"

#include "admin/forms/frmBlackList.h"
#include "admin/forms/frmBlockVehNo.h"
#include "admin/forms/frmDealer.h"
#include "admin/forms/frmMakerModel.h"
#include "admin/forms/frmMasters.h"
#include "common/forms/ScreenCatalog.h"

void registerAdminScreens()
{
    ScreenCatalog::add(QStringLiteral("frmMakerModel"), ScreenCatalog::modal<frmMakerModel>());
    ScreenCatalog::add(QStringLiteral("frmDealer"), ScreenCatalog::modal<frmDealer>());
    ScreenCatalog::add(QStringLiteral("frmMasters"), ScreenCatalog::modal<frmMasters>());
    ScreenCatalog::add(QStringLiteral("frmBlackList"), ScreenCatalog::modal<frmBlackList>());
    ScreenCatalog::add(QStringLiteral("frmBlockVehNo"), ScreenCatalog::modal<frmBlockVehNo>());
}
