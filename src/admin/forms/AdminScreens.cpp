/*
 * Registers the administration screens in the screen catalogue, each under its form name and with
 * the opener that runs it. Most take the catalogue's own modal opener; the two tax slab screens
 * get one that checks the user's right at each opening and shows a refusal text when it is
 * missing.
 */
#include "admin/forms/AdminScreens.h"

#include "admin/TaxSlabAdmin.h"
#include "admin/forms/frmBlackList.h"
#include "admin/forms/frmBlockVehNo.h"
#include "admin/forms/frmDealer.h"
#include "admin/forms/frmMakerModel.h"
#include "admin/forms/frmMasters.h"
#include "admin/forms/frmReceiptMaster.h"
#include "admin/forms/frmTaxSlab.h"
#include "admin/forms/frmTaxSlabParm.h"
#include "admin/forms/frmVehSeries.h"
#include "common/forms/ScreenCatalog.h"

#include "platform/ui/MessageBox.h"

namespace {

// Every opening path asks for the user's right, not only the menu.
template <typename Screen> ScreenCatalog::Opener guardedBy(const QString &menuItem)
{
    // The menu name is captured by value, because the opener is run after guardedBy has returned
    // and its reference parameter is gone.
    return [menuItem](QWidget *parent, const QString &chosen) {
        ui::guarded(chosen, [parent, menuItem] {
            if (!TaxSlabAdmin::mayUse(menuItem)) {
                ui::information(TaxSlabAdmin::refusalText());
                return;
            }
            // The screen is built only once the right is confirmed, so its constructor does no
            // work for a refused user. It lives on the stack and is destroyed when exec() returns.
            Screen screen(parent);
            screen.exec();
        });
    };
}

} // namespace

void registerAdminScreens()
{
    ScreenCatalog::add(QStringLiteral("frmMakerModel"), ScreenCatalog::modal<frmMakerModel>());
    ScreenCatalog::add(QStringLiteral("frmDealer"), ScreenCatalog::modal<frmDealer>());
    ScreenCatalog::add(QStringLiteral("frmMasters"), ScreenCatalog::modal<frmMasters>());
    ScreenCatalog::add(QStringLiteral("frmBlackList"), ScreenCatalog::modal<frmBlackList>());
    ScreenCatalog::add(QStringLiteral("frmBlockVehNo"), ScreenCatalog::modal<frmBlockVehNo>());
    ScreenCatalog::add(QStringLiteral("frmTaxSlabParm"),
                       guardedBy<frmTaxSlabParm>(TaxSlabAdmin::kParameterMenu));
    ScreenCatalog::add(QStringLiteral("frmTaxSlab"), guardedBy<frmTaxSlab>(TaxSlabAdmin::kSlabMenu));
    ScreenCatalog::add(QStringLiteral("frmReceiptMaster"), ScreenCatalog::modal<frmReceiptMaster>());
    ScreenCatalog::add(QStringLiteral("frmVehSeries"), ScreenCatalog::modal<frmVehSeries>());
}
