#include "wiring/forms/AllScreens.h"

#include "admin/forms/AdminScreens.h"
#include "fitness/forms/FitnessScreens.h"
#include "postreg/forms/PostregScreens.h"
#include "printing/forms/PrintingScreens.h"
#include "users/forms/UsersScreens.h"

namespace Wiring {

void registerScreens()
{
    registerUsersScreens();
    registerFitnessScreens();
    registerPostregScreens();
    registerPrintingScreens();
    registerAdminScreens();
}

} // namespace Wiring
