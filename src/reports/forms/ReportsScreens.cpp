#include "reports/forms/ReportsScreens.h"

#include "common/forms/ScreenCatalog.h"
#include "reports/forms/frmDateWiseReportShow.h"
#include "reports/forms/frmDynamicRep.h"

void registerReportsScreens()
{
    ScreenCatalog::add(QStringLiteral("frmDynamicRep"), ScreenCatalog::modal<frmDynamicRep>());
    ScreenCatalog::add(QStringLiteral("frmDateWiseReportShow"),
                       ScreenCatalog::modal<frmDateWiseReportShow>());
}
