#include "wiring/forms/AllScreens.h"

#include "fees/forms/FeesScreens.h"
#include "admin/forms/AdminScreens.h"
#include "fitness/forms/FitnessScreens.h"
#include "postreg/forms/PostregScreens.h"
#include "regentry/forms/RegentryScreens.h"
#include "printing/forms/PrintingScreens.h"
#include "reports/forms/ReportsScreens.h"
#include "statements/forms/StatementScreens.h"
#include "roadtax/forms/RoadTaxScreens.h"
#include "users/forms/UsersScreens.h"

namespace Wiring {

void registerScreens()
{
    registerUsersScreens();
    registerFitnessScreens();
    registerPostregScreens();
    registerRegentryScreens();
    registerPrintingScreens();
    registerFeesScreens();
    registerAdminScreens();
    registerReportsScreens();
    registerStatementScreens();
    registerRoadTaxScreens();
}

} // namespace Wiring
