#include "wiring/forms/AllScreens.h"

#include "fitness/forms/FitnessScreens.h"
#include "fitness/forms/frmFitCommercial.h"
#include "platform/ui/Controls.h"
#include "postreg/forms/PostregScreens.h"
#include "printing/forms/PrintingScreens.h"
#include "printing/forms/frmFitYesNo.h"
#include "users/forms/UsersScreens.h"

namespace Wiring {

void registerScreens()
{
    registerUsersScreens();
    registerFitnessScreens();
    registerPostregScreens();
    registerPrintingScreens();
    frmFitCommercial::askPenalty = [](const QString &message, const QString &pendingAmount) {
        return frmFitYesNo::ask(ui::activeScreen(), message, pendingAmount);
    };
}

} // namespace Wiring
