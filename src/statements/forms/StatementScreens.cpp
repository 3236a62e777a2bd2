#include "statements/forms/StatementScreens.h"

#include "common/forms/ScreenCatalog.h"
#include "statements/forms/frmPrintAccStmt.h"

void registerStatementScreens()
{
    // One screen for both menu items: the item says whether it lists every cashier.
    ScreenCatalog::add(QStringLiteral("frmPrintAccStmt"), [](QWidget *parent, const QString &menuItem) {
        ui::guarded(menuItem, [parent, &menuItem] {
            frmPrintAccStmt screen(parent, menuItem == QLatin1String("mnuAllAccStmt"));
            screen.exec();
        });
    });
}
