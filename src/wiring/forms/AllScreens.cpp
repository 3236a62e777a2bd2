/*
 * Makes the screens known by calling one registration per screens library, then connects two pairs
 * of screens through function members, so that neither calling screen has to include the screen it
 * opens.
 */
#include "wiring/forms/AllScreens.h"

#include "fees/forms/FeesScreens.h"
#include "admin/forms/AdminScreens.h"
#include "fitness/forms/FitnessScreens.h"
#include "fitness/forms/frmFitCommercial.h"
#include "platform/ui/Controls.h"
#include "postreg/forms/PostregScreens.h"
#include "regentry/forms/RegentryScreens.h"
#include "printing/forms/PrintingScreens.h"
#include "reports/forms/ReportsScreens.h"
#include "statements/forms/StatementScreens.h"
#include "roadtax/forms/RoadTaxScreens.h"
#include "printing/forms/frmFitYesNo.h"
#include "users/forms/UsersScreens.h"
#include "regentry/forms/frmOwnDet.h"
#include "reports/forms/frmREGN_Search.h"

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
    // The question is placed over the screen active when it is asked, which is not known yet at
    // registration.
    frmFitCommercial::askPenalty = [](const QString &message, const QString &pendingAmount) {
        return frmFitYesNo::ask(ui::activeScreen(), message, pendingAmount);
    };
    // The search shows a vehicle on the owner screen, read-only.
    frmREGN_Search::showOwner = [](QWidget *parent, const QString &regnNo) {
        // The vehicle is loaded before exec, which holds the caller until the owner screen closes;
        // the screen then ends with this function.
        frmOwnDet owner(parent);
        owner.VerifyRegnNo(regnNo);
        owner.exec();
    };
}

} // namespace Wiring
