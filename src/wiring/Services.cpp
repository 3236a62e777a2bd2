#include "wiring/Services.h"

#include "admin/MasterCodes.h"
#include "common/CodeShapesUpgrade.h"
#include "common/ValidityUpgrade.h"
#include "common/globals.h"
#include "fitness/FitnessPenalty.h"
#include "fitness/clsFitness.h"
#include "register/RegisterServices.h"
#include "register/clsRegistration.h"
#include "register/fees/OtherOfficeFeeCancel.h"
#include "register/queue/BacklogText.h"
#include "taxengine/ClsTaxSlab.h"

namespace Wiring {

void installServices()
{
    ClsTaxSlab::installReceiptCancellation();
    OtherOfficeFeeCancel::install();
    ClsTaxSlab::installClassParameters();
    ClsTaxSlab::installTaxJudgedAlike();
    clsFitness::installNewVehicleMove();
    FitnessPenalty::installUpgradeReading();
    ValidityUpgrade::installRule(&clsRegistration::registrationValidity);
    CodeShapesUpgrade::installBacklogRewrite(&BacklogText::mended);
    RegisterServices::installCodeRemovalRefusal([](const QString &table, const QVariant &code) {
        return MasterCodes::changeRefusal(gCnn, table, code, QVariant());
    });
}

QStringList missingServices()
{
    return RegisterServices::missing();
}

} // namespace Wiring
