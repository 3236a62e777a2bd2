/*
 * Makes the form available under its name "frmUserMgt", as a modal screen.
 */
#include "users/forms/UsersScreens.h"

#include "common/forms/ScreenCatalog.h"
#include "users/forms/frmUserMgt.h"

void registerUsersScreens()
{
    ScreenCatalog::add(QStringLiteral("frmUserMgt"), ScreenCatalog::modal<frmUserMgt>());
}
