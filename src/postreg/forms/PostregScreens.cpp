/*
 * Enters four post-registration forms in the screen catalogue as modal screens, each under its
 * class name; the names are plain strings, so renaming a class does not change the key it is found
 * under.
 */
#include "postreg/forms/PostregScreens.h"

#include "common/forms/ScreenCatalog.h"
#include "postreg/forms/frmDupRC.h"
#include "postreg/forms/frmInsuranceUpdate.h"
#include "postreg/forms/frmRCSurrCancel.h"
#include "postreg/forms/frmReAssign.h"

void registerPostregScreens()
{
    ScreenCatalog::add(QStringLiteral("frmDupRC"), ScreenCatalog::modal<frmDupRC>());
    ScreenCatalog::add(QStringLiteral("frmInsuranceUpdate"), ScreenCatalog::modal<frmInsuranceUpdate>());
    ScreenCatalog::add(QStringLiteral("frmReAssign"), ScreenCatalog::modal<frmReAssign>());
    ScreenCatalog::add(QStringLiteral("frmRCSurrCancel"), ScreenCatalog::modal<frmRCSurrCancel>());
}
