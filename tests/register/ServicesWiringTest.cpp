/*
 * Takes single services away by installing an empty one, and checks that the gap is named and that
 * a writer needing it refuses without leaving a trace. The wiring is shared by the whole process,
 * so each test has to put it back. The second test prepares one registration, one inspection and
 * one spare receipt, then runs three writers against them, each with its own service missing.
 */
#include "RegisterWritersFixture.h"
#include "register/fees/clsRegistrationFees.h"
#include "wiring/Services.h"

#include <functional>

// The services the register calls upward are wired once for the whole
// process; a writer that finds one missing refuses inside its transaction.
class ServicesWiringTest : public RegisterWritersTest
{
protected:
    // Restores the wiring even when a failed assertion ends a test early; otherwise later tests in
    // the process would run with a service missing.
    void TearDown() override
    {
        Wiring::installServices();
        RegisterWritersTest::TearDown();
    }
};

TEST_F(ServicesWiringTest, EveryServiceIsWiredAndAMissingOneIsNamed)
{
    EXPECT_EQ(Wiring::missingServices(), QStringList());
    RegisterServices::installTaxCancellation({});
    RegisterServices::installInspectionMove({});
    // The list keeps an order of its own, not that of removal: the tax pass went first yet stands
    // last, and the approval removed next appears between the two.
    EXPECT_EQ(Wiring::missingServices(),
              QStringList({"the inspection move of a new vehicle (fitness records)",
                           "the tax pass of a receipt cancellation (road tax engine)"}));
    RegisterServices::installInspectionApproval({});
    EXPECT_EQ(Wiring::missingServices(),
              QStringList({"the inspection move of a new vehicle (fitness records)",
                           "the approval of a fitness test from the approval list (fitness records)",
                           "the tax pass of a receipt cancellation (road tax engine)"}));
    Wiring::installServices();
    EXPECT_EQ(Wiring::missingServices(), QStringList());
}

TEST_F(ServicesWiringTest, AWriterNeedingAMissingServiceRefusesAndWritesNothing)
{
    addEnteredRegistration("PROV1", "11");
    addPendingInspection("INSP0001", "CH77");
    // A receipt of the vehicle not yet used, which the officer may cancel.
    grantRight(gstrUserId, QStringLiteral("mnuRcptCancel"));
    // Its number is known only from the answer, so the cancellation below takes it from there.
    clsRegistrationFees::AccountPosting spare;
    spare.strVehNo = QStringLiteral("PROV1");
    spare.strRcptDt = QStringLiteral("15-Jun-2024");
    spare.strUserName = QStringLiteral("OFFICER");
    spare.lines.intFeeCodes[0] = 39;
    spare.lines.dblFees[0] = 300;
    const QString unused = clsRegistrationFees().updateAccount(spare);
    ASSERT_FALSE(unused.startsWith("Error")) << unused.toStdString();
    // The expected figures are fixed totals and not differences, so anything a refused writer left
    // behind would also fail the cases after it.
    const auto unchanged = [this](const std::string &which) {
        SCOPED_TRACE(which);
        EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE RECP_NO = '11'"), 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT_CANCEL"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE VERIFIED_FLAG IS NULL"), 2);
        EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER"), 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = 'PROV1'"), 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM TEMP_APROVE_FITNESS"), 1);
        EXPECT_EQ(count("SELECT CURRENT_NO FROM RCPTNO_MAST"), 3)
            << "moved by the road tax of PROV1 and the receipt taken above only";
        // Reads a stored value instead of counting rows; a refused approval must not move it.
        EXPECT_EQ(count("SELECT NUM FROM UP_MAST WHERE CAT = 'C'"), 1);
    };
    // Pairs the removal of one service with a writer that needs it.
    struct Case
    {
        std::string service;
        std::function<void()> uninstall;
        std::function<QString()> write;
    };
    const Case cases[] = {
        {"tax pass", [] { RegisterServices::installTaxCancellation({}); },
         [&unused] {
             return clsRegistrationFees().cancelReceipt(unused, "PROV1", "wrong", false, false, "15-Jun-2024",
                                                        "OFFICER");
         }},
        {"class parameters", [] { RegisterServices::installClassParameters({}); },
         [this] {
             ApprovalQueue::noteShownCase("11", 19);
             return reg.updateOwnerDetVerify("PROV1", "11", true, "", "OFFICER", "15-Jun-2024");
         }},
        {"inspection move", [] { RegisterServices::installInspectionMove({}); },
         [this] { return reg.updateNewVehicle(withProposedValidity(cab("INSP0001", "CH77"))); }},
    };
    for (const Case &c : cases) {
        c.uninstall();
        const QString answer = c.write();
        EXPECT_TRUE(answer.contains("The program is not wired")) << c.service << ": " << answer.toStdString();
        unchanged(c.service);
        // Puts the service back before the next case, so that each refusal comes from one missing
        // service alone.
        Wiring::installServices();
    }
    // Wired again, the same writers go through.
    ApprovalQueue::noteShownCase("11", 19);
    // The approval refused in the second case now succeeds on the same receipt, so the refusal
    // left it open to be tried again.
    EXPECT_EQ(reg.updateOwnerDetVerify("PROV1", "11", true, "", "OFFICER", "15-Jun-2024"),
              "VerifySuccess-KA01A 0001");
}
