// A writer that several screens call checks the item of the screen the user
// works in: a user who holds another of its screens' items (or none) saves
// nothing from this one, whatever else the writer would accept.
#include "FeeRecordsFixture.h"
#include "common/WriterGuard.h"
#include "fitness/clsFitness.h"
#include "register/clsRegistration.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxLedgerRecords.h"
#include "users/clsCheckUser.h"

#include <functional>

namespace {

class ScreenRightsTest : public FeeRecordsTest
{
protected:
    void SetUp() override
    {
        FeeRecordsTest::SetUp();
        for (const char *cashier : {"CASH1", "CASH2"})
            addBook(cashier == QLatin1String("CASH1") ? QVariant() : QVariant("B"), 1, 1, 100, cashier,
                    "2024-04-01");
    }

    // A cash receipt of the transfer fee (purpose 39), by the logged-in user.
    QString postAddressFee()
    {
        clsRegistrationFees::AccountPosting p = cashPosting("KA01AB1234", gstrUserId);
        p.lines.intFeeCodes[0] = 54;
        p.lines.dblFees[0] = 300;
        return fees.updateAccount(p);
    }
};

TEST_F(ScreenRightsTest, AWriterOfSeveralScreensChecksTheItemOfTheScreenThatCallsIt)
{
    clsRegistrationFees::ManualPosting elsewhere;
    elsewhere.strVehNo = "KA01AB1234";
    elsewhere.strOthOffRcptNo = "OTH1";
    elsewhere.strOthOffRcptDt = "01-Jun-2024";
    elsewhere.strOthOffname = "RTO MYSURU";
    elsewhere.strOpDate = "15-Jun-2024";
    elsewhere.lines.intFeeCodes[0] = 39;
    elsewhere.lines.dblFees[0] = 300;
    const tax::CollectionLine tax = taxLine("KA01AB1234", 500);
    struct Case
    {
        const char *screen;
        QStringList held; // the user's items (with purposes after "&")
        std::function<QString()> write;
    };
    const std::vector<Case> cases = {
        {"mnuFee2", {"mnuFeeTaxRelated"}, [&] { return postAddressFee(); }},
        {"mnuFeeTaxRelated", {"mnuFee2"}, [&] { return postAddressFee(); }},
        {"mnuFee2", {}, [&] { return postAddressFee(); }},
        {"mnuFeeTaxRelated",
         {"mnuFee2"},
         [&] {
             elsewhere.strUserName = gstrUserId;
             return fees.updateManualAccount(elsewhere);
         }},
        {"mnuTaxAcess",
         {"mnuTaxCalc"},
         [&] {
             return ClsTaxSlab().UpdateRoadTax({tax::formatCollectionLine(tax)}, "15-Jun-2024", gstrUserId,
                                               "C", {}, {}, {});
         }},
        {"mnuDupRC",
         {"mnuOwnDetails&29"},
         [] {
             return clsRegistration().updateDuplicateCertificate("KA01AB1234", "R9", {"LOST", "", "", "", ""},
                                                                 29, gstrUserId, "15-Jun-2024", false, false,
                                                                 "", true);
         }},
        {"mnuPrintFitCert",
         {"mnuComVehFitDtl"},
         [] { return clsFitness().updateFitnessPenalty("100", "R9"); }},
        {"mnuTaxSlabParm",
         {"mnuMastTab"},
         [] {
             return clsRegistrationFees().UpdateCommonParameters({"DEPT", "OFFICE", "STATE"},
                                                                 {"255", "65535", ""});
         }},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 holding %2").arg(c.screen, c.held.join(',')).toStdString());
        // A user of its own, holding exactly the items given, at open counters.
        const QString user = QStringLiteral("USER%1").arg(++n);
        TestDatabase::openCounters(user);
        for (const QString &held : c.held)
            TestDatabase::grant(user, held.section('&', 0, 0), held.section('&', 1));
        const WriterGuard::CallingScreen screen(c.screen);
        const QString before = TestDatabase::everyRow();
        const QString answer = c.write();
        EXPECT_TRUE(answer.contains("not allowed to use")) << answer.toStdString();
        EXPECT_TRUE(answer.contains(c.screen)) << answer.toStdString();
        EXPECT_TRUE(TestDatabase::everyRow() == before);
    }
}

// The administrator withdraws "Fee - Registered Vehicles" from a logged-in
// cashier who keeps "Fee - Tax Related": her next save on the first screen is
// refused, while the second still takes her fees.
TEST_F(ScreenRightsTest, AWithdrawnScreenStopsItsSavesWhileTheOtherScreenGoesOn)
{
    TestDatabase::openCounters("CASH2", {"mnuFee2", "mnuFeeTaxRelated"});
    {
        const WriterGuard::CallingScreen screen("mnuFee2");
        ASSERT_EQ(postAddressFee(), "B1");
    }
    TestDatabase::actAs("ADMIN", "mnuManUsers");
    ASSERT_EQ(clsCheckUser().addAppUser("CASH2", "", "mnuFeeTaxRelated", 1, "ADMIN", false, "", false),
              "success");
    gstrUserId = "CASH2";
    {
        const WriterGuard::CallingScreen screen("mnuFee2");
        const QString before = TestDatabase::everyRow();
        EXPECT_TRUE(postAddressFee().contains("not allowed to use"));
        EXPECT_TRUE(TestDatabase::everyRow() == before);
    }
    const WriterGuard::CallingScreen screen("mnuFeeTaxRelated");
    EXPECT_EQ(postAddressFee(), "B2");
}

} // namespace
