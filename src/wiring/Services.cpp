/*
 * Fills the hooks through which lower libraries reach code they do not link to themselves, mostly
 * by passing a function for them to call later. installServices sets them, and missingServices
 * afterwards names those still empty among the ones it can ask about.
 */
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
#include "roadtax/WaitingEntries.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxLedgerSql.h"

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
    // The connection gCnn is read when a removal is judged, not when the rule is installed, so
    // installing needs no open connection.
    RegisterServices::installCodeRemovalRefusal([](const QString &table, const QVariant &code) {
        return MasterCodes::changeRefusal(gCnn, table, code, QVariant());
    });
    // The tax collection's writer judges every collection by the road tax
    // counter's own rule of the dues.
    tax::ledger::installDuesRule(&roadtax::duesRefusal);
}

QStringList missingServices()
{
    // Starts from the register's own list and adds the dues rule, which the register does not know
    // of.
    QStringList missing = RegisterServices::missing();
    if (!tax::ledger::duesRuleInstalled())
        missing << QStringLiteral("the road tax counter's rule of the dues");
    return missing;
}

} // namespace Wiring
