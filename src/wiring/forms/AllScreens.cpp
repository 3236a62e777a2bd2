#include "wiring/forms/AllScreens.h"

#include "fitness/forms/FitnessScreens.h"
#include "postreg/forms/PostregScreens.h"
#include "users/forms/UsersScreens.h"

namespace Wiring {

void registerScreens()
{
    registerUsersScreens();
    registerFitnessScreens();
    registerPostregScreens();
}

} // namespace Wiring
