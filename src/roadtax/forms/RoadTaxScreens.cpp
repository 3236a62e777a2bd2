#include "roadtax/forms/RoadTaxScreens.h"

#include "common/forms/ScreenCatalog.h"
#include "roadtax/forms/frmRdTaxExemption.h"
#include "roadtax/forms/frmRoadTax.h"
#include "roadtax/forms/frmTaxClearence.h"

void registerRoadTaxScreens()
{
    // "Tax Acessment" opens the counter that cannot save; "Road Tax -
    // Collection" and F8 open it for collection, through the item's gates.
    ScreenCatalog::add(QStringLiteral("frmRoadTax"), [](QWidget *parent, const QString &menuItem) {
        ui::guarded(menuItem, [parent, &menuItem] {
            frmRoadTax screen(parent, menuItem == QLatin1String("mnuTaxAcess"));
            screen.exec();
        });
    });
    ScreenCatalog::add(QStringLiteral("frmRdTaxExemption"), ScreenCatalog::modal<frmRdTaxExemption>());
    ScreenCatalog::add(QStringLiteral("frmTaxClearence"), ScreenCatalog::modal<frmTaxClearence>());
}
