#include "wiring/forms/AllScreens.h"

#include "fitness/forms/FitnessScreens.h"
#include "printing/forms/PrintingScreens.h"
#include "users/forms/UsersScreens.h"

namespace Wiring {

void registerScreens()
{
    registerUsersScreens();
    registerFitnessScreens();
    registerPrintingScreens();
}

} // namespace Wiring
