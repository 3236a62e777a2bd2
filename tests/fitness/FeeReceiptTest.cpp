// A fitness fee receipt and the test entered against it: a cancellation of
// the receipt is refused while its test stands, and a disposal of the test
// leaves no pending test under the receipt.
#include "FitnessFixture.h"
#include "register/fees/clsRegistrationFees.h"
#include "register/queue/ApprovalQueue.h"

#include <functional>

namespace {

class FeeReceiptTest : public FitnessTest
{
protected:
    // A goods carrier of its own (a copy of the fixture's vehicle under
    // another number) with a fitness fee paid at the counter: its receipt.
    QString carrierWithFee(const QString &number)
    {
        addCarrier(number, QStringLiteral("CH") + number.right(4));
        return payFitnessFee(number);
    }
    // The test of the vehicle against its receipt, entered by the inspector.
    FitnessInspection test(const QString &number, const QString &receipt, const QString &result)
    {
        FitnessInspection f = inspection();
        f.strVehNo = number;
        f.strChasisNo = QStringLiteral("CH") + number.right(4);
        f.strRecpNo = receipt;
        f.strFitResult = result;
        return f;
    }
    QString cancel(const QString &receipt, const QString &number)
    {
        return clsRegistrationFees().cancelReceipt(receipt, number, QStringLiteral("WRONG VEHICLE"), false,
                                                   false, QStringLiteral("15-Jun-2024"), gstrUserId);
    }
};

// The fee is refunded only while no test uses it: a failed test that waits
// for its retest, a passed one that waits for the officer and one he has
// approved all keep the receipt, and the refusal names the test. Nothing is
// written; a receipt whose test is not entered yet is cancelled.
TEST_F(FeeReceiptTest, AReceiptWhoseTestIsEnteredIsNotCancelled)
{
    TestDatabase::grant(gstrUserId, QStringLiteral("mnuRcptCancel"));
    const struct
    {
        const char *vehicle;
        const char *result;
        bool approved;
        const char *refusal;
    } cases[] = {
        {"KA01AB2001", "F", false,
         "Fitness test of KA01AB2001 (FAIL on 15-Jun-2024) is already entered against this receipt, You can "
         "not "
         "Cancel this Receipt."},
        {"KA01AB2002", "P", false,
         "Fitness test of KA01AB2002 (PASS on 15-Jun-2024) is already entered against this receipt, You can "
         "not Cancel this Receipt. While it waits for the officer's decision, the administrator disposes of it "
         "at Registration > Administration > \"Dispose/Reject Receipt\" (its fee stays taken)."},
        {"KA01AB2003", "P", true,
         "Fitness test of KA01AB2003 (PASS on 15-Jun-2024) is already entered against this receipt, You can "
         "not "
         "Cancel this Receipt."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.vehicle);
        const QString number = QLatin1String(c.vehicle);
        const QString receipt = carrierWithFee(number);
        const FitnessInspection f = test(number, receipt, QLatin1String(c.result));
        ASSERT_EQ(fitness.updateFitnessInfo_Temp(f), "success");
        if (c.approved) {
            ApprovalQueue::noteShownCase(receipt, 11);
            ASSERT_EQ(fitness.updateFitnessInfoVerify_Temp(number, receipt, true, {}, gstrUserId, f,
                                                           QStringLiteral("15-Jun-2024")),
                      "Verified");
        }
        const QString before = TestDatabase::everyRow();
        EXPECT_EQ(cancel(receipt, number), QLatin1String(c.refusal));
        EXPECT_TRUE(TestDatabase::everyRow() == before);
    }
    const QString untested = carrierWithFee(QStringLiteral("KA01AB2004"));
    EXPECT_EQ(cancel(untested, QStringLiteral("KA01AB2004")), "success");
    EXPECT_EQ(rows(QStringLiteral("FITNESS_FEE_CANCEL"), QStringLiteral("RECP_NO = ?"), {untested}), 1);
}

// Disposing of the test of a receipt drops the test entered against it with
// its axle, trailer and kit rows: none waits under the disposed receipt, and
// the vehicle's next fee takes a fresh test.
TEST_F(FeeReceiptTest, ADisposedTestLeavesNoPendingTestUnderItsReceipt)
{
    TestDatabase::grant(gstrUserId, QStringLiteral("mnuDisposeRcpt"));
    const QString number = QStringLiteral("KA01AB2005");
    const QString receipt = carrierWithFee(number);
    ASSERT_EQ(fitness.updateFitnessInfo_Temp(test(number, receipt, QStringLiteral("F"))), "success");
    ASSERT_EQ(rows(QStringLiteral("TEMP_APROVE_AXLE")), 1);

    EXPECT_EQ(clsRegistrationFees().RejectReceiptTransactions(receipt, number, QStringLiteral("11"),
                                                              QStringLiteral("APPLICANT WITHDREW"),
                                                              gstrUserId, false),
              "success");
    for (const char *table :
         {"TEMP_APROVE_FITNESS", "TEMP_APROVE_AXLE", "TEMP_APROVE_TRAILER", "TEMP_APROVE_RETROFITTING_DTL"})
        EXPECT_EQ(rows(QLatin1String(table)), 0) << table;
    EXPECT_EQ(
        rows(QStringLiteral("VERIFY_DTLS"), QStringLiteral("RCPT_NO = ? AND VERIFIED_FLAG = 'R'"), {receipt}),
        1);
    EXPECT_EQ(rows(QStringLiteral("FITNESS_FEE"), QStringLiteral("RECP_NO = ? AND FLAG = 1"), {receipt}), 1);

    const QString next = payFitnessFee(number);
    EXPECT_EQ(fitness.updateFitnessInfo_Temp(test(number, next, QStringLiteral("P"))), "success");
    EXPECT_EQ(rows(QStringLiteral("TEMP_APROVE_FITNESS"), QStringLiteral("FEE_RCPT_NO = ?"), {next}), 1);
}

} // namespace
