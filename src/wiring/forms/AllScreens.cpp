#include "wiring/forms/AllScreens.h"

#include "fitness/forms/FitnessScreens.h"
#include "postreg/forms/PostregScreens.h"
#include "regentry/forms/RegentryScreens.h"
#include "printing/forms/PrintingScreens.h"
#include "users/forms/UsersScreens.h"

namespace Wiring {

void registerScreens()
{
    registerUsersScreens();
    registerFitnessScreens();
    registerPostregScreens();
    registerRegentryScreens();
    registerPrintingScreens();
}

} // namespace Wiring
