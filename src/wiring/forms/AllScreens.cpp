#include "wiring/forms/AllScreens.h"

#include "fitness/forms/FitnessScreens.h"
#include "postreg/forms/PostregScreens.h"
#include "printing/forms/PrintingScreens.h"
#include "statements/forms/StatementScreens.h"
#include "users/forms/UsersScreens.h"

namespace Wiring {

void registerScreens()
{
    registerUsersScreens();
    registerFitnessScreens();
    registerPostregScreens();
    registerPrintingScreens();
    registerStatementScreens();
}

} // namespace Wiring
