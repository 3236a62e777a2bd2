/*
 * Adds the cancellation, inspection and officer forms to the screen catalogue, each under its
 * class name and each wrapped by the catalogue's modal factory.
 */
#include "fitness/forms/FitnessScreens.h"

#include "common/forms/ScreenCatalog.h"
#include "fitness/forms/frmFitCancel.h"
#include "fitness/forms/frmFitCommercial.h"
#include "fitness/forms/frmFitOfficer.h"

void registerFitnessScreens()
{
    ScreenCatalog::add(QStringLiteral("frmFitCancel"), ScreenCatalog::modal<frmFitCancel>());
    ScreenCatalog::add(QStringLiteral("frmFitCommercial"), ScreenCatalog::modal<frmFitCommercial>());
    ScreenCatalog::add(QStringLiteral("frmFitOfficer"), ScreenCatalog::modal<frmFitOfficer>());
}
