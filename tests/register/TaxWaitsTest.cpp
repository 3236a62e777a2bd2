/*
 * Carries one fitness case of a demo-office vehicle through the fee counter, the clerk's entry and
 * the officer's approval while the tax gate still refuses the vehicle. The receipt number the
 * counter returns links the steps: the entry, the noted case and the approval take it in turn. The
 * acting user is switched between entry and approval, and the stored fitness date is read before
 * and after to see the approval take effect.
 */
#include "CounterFees.h"
#include "DemoOfficeFixture.h"
#include "FitnessEntries.h"
#include "common/Main.h"
#include "fitness/clsFitness.h"
#include "register/fees/FitnessFees.h"
#include "register/fees/clsRegistrationFees.h"
#include "register/queue/ApprovalQueue.h"
#include "register/vehicle/TransactionAllowed.h"
#include "register/vehicle/clsCheck.h"

#include "platform/runtime/Clock.h"

#include <gtest/gtest.h>

namespace {

class TaxWaitsTest : public DemoOfficeTest
{
};

} // namespace

// What the fee counter tells of a fitness fee of a vehicle behind with its
// tax is what its roads do: the carrier's test, ten days before its fitness
// runs out, is entered and approved while its tax is not clear; only its
// certificate waits for the tax (FitnessCertificateTest shows that refusal).
TEST_F(TaxWaitsTest, AFitnessTestOfAVehicleBehindWithItsTaxIsEnteredAndApproved)
{
    const QString carrier = QStringLiteral("KA01TX2002");
    const QDate fit = database->scalar("SELECT FIT_DT FROM OWNER WHERE REGN_NO = ?", {carrier}).toDate();
    ASSERT_TRUE(fit.isValid());
    const QDate today = fit.addDays(-10);
    rt::Clock::setFixed(QDateTime(today, QTime(12, 0)));
    // The tax gate has to refuse first: with clear tax, the steps below would pass and prove
    // nothing.
    ASSERT_FALSE(Main::gateReason(Main::Gate::Tax, clsCheck(), carrier, rt::formatDate(today)).isEmpty());
    const Main::TaxWaits waits = Main::taxWaits(FitnessFees::kFitnessFee);
    EXPECT_FALSE(waits.entry);
    EXPECT_FALSE(waits.approval);
    EXPECT_FALSE(waits.certificate.isEmpty());

    const std::optional<FitnessFees::FeePrice> price = FitnessFees::feePrice(carrier, today);
    ASSERT_TRUE(price.has_value());
    clsRegistrationFees::AccountPosting fee;
    fee.strVehNo = carrier;
    fee.strRcptDt = rt::formatDate(today);
    fee.strUserName = QStringLiteral("CASHIER");
    fee.lines.intFeeCodes[0] = FitnessFees::kFitnessFee;
    fee.lines.dblFees[0] = double(price->fee);
    fee.lines.dblFines[0] = price->fine();
    fee.fitnessPriced = price;
    TestDatabase::openCounters(fee.strUserName);
    const QString receipt = clsRegistrationFees().updateAccount(fee);
    ASSERT_FALSE(receipt.startsWith(QLatin1String("Error"))) << receipt.toStdString();

    TestDatabase::actAs(QStringLiteral("CLERK"), QStringLiteral("mnuComVehFitDtl"));
    EXPECT_EQ(clsFitness().updateFitnessInfo_Temp(passedTest(carrier, receipt)), "success");
    TestDatabase::actAs(QStringLiteral("OFFICER"), QStringLiteral("mnuGrntAprov"));
    TestDatabase::grant(QStringLiteral("OFFICER"), QStringLiteral("mnuGrntAprov"), QStringLiteral(",11,"));
    ApprovalQueue::noteShownCase(receipt, FitnessFees::kFitness);
    // The officer's particulars are read back from the entry waiting under this receipt, then
    // handed to the approval.
    FitnessInspection shown = clsFitness::pendingParticulars(carrier, receipt);
    shown.blnOldvehicle = true;
    EXPECT_EQ(clsFitness().updateFitnessInfoVerify_Temp(carrier, receipt, true, {}, gstrUserId, shown,
                                                        rt::formatDate(today)),
              "Verified");
    // "Verified" is only the answer; the later date in OWNER shows that the approval was written.
    EXPECT_GT(database->scalar("SELECT FIT_DT FROM OWNER WHERE REGN_NO = ?", {carrier}).toDate(), fit);
}
