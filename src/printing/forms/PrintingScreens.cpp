#include "printing/forms/PrintingScreens.h"

#include "common/forms/ScreenCatalog.h"
#include "printing/forms/frmFitStatus.h"
#include "printing/forms/frmPrintFitness.h"
#include "printing/forms/frmPrintNoc.h"

void registerPrintingScreens()
{
    ScreenCatalog::add(QStringLiteral("frmPrintNoc"), ScreenCatalog::modal<frmPrintNoc>());
    ScreenCatalog::add(QStringLiteral("frmPrintFitness"), ScreenCatalog::modal<frmPrintFitness>());
    ScreenCatalog::add(QStringLiteral("frmFitStatus"), ScreenCatalog::modal<frmFitStatus>());
}
