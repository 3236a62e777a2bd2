/*
 * Names the report screens for the catalogue, with the code that opens each of them.
 */
#include "reports/forms/ReportsScreens.h"

#include "common/forms/ScreenCatalog.h"
#include "reports/forms/frmDateWiseReportShow.h"
#include "reports/forms/frmDynamicRep.h"
#include "reports/forms/frmREGN_Search.h"
#include "reports/forms/frmTR_ReceiptStatus.h"

// Each string is the key a screen is filed under, here the same as its class name.
void registerReportsScreens()
{
    ScreenCatalog::add(QStringLiteral("frmDynamicRep"), ScreenCatalog::modal<frmDynamicRep>());
    ScreenCatalog::add(QStringLiteral("frmDateWiseReportShow"),
                       ScreenCatalog::modal<frmDateWiseReportShow>());
    // One screen, two menu items: the dispose item opens it for disposal.
    ScreenCatalog::add(QStringLiteral("frmTR_ReceiptStatus"), [](QWidget *parent, const QString &menuItem) {
        ui::guarded(menuItem, [parent, &menuItem] {
            frmTR_ReceiptStatus screen(parent);
            // The mode is set before exec(), which returns only when the screen is closed.
            if (menuItem == QLatin1String("mnuDisposeRcpt"))
                screen.setDisposeMode();
            screen.exec();
        });
    });
    ScreenCatalog::add(QStringLiteral("frmREGN_Search"), ScreenCatalog::modal<frmREGN_Search>());
}
