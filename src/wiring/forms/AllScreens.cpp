#include "wiring/forms/AllScreens.h"

#include "fitness/forms/FitnessScreens.h"
#include "users/forms/UsersScreens.h"

namespace Wiring {

void registerScreens()
{
    registerUsersScreens();
    registerFitnessScreens();
}

} // namespace Wiring
