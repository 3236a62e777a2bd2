// This office's fitness fee of a car, allotted the receipt number under which
// another office's fitness test of the same car was recorded here earlier: the
// fee counter and the disposal take the number's test as the test of the
// payment it used, so that this office's fee is disposed of as its own and the
// other office's test stays that office's.
#include "FitnessDesks.h"

#include "register/fees/FitnessFees.h"
#include "register/fees/clsRegistrationFees.h"
#include "reports/ReceiptStatusReads.h"
#include "users/clsCheckUser.h"

namespace own_test_beside_hassans {

constexpr const char *kCar = "KA01MC2101";

class OwnTestBesideHassans : public FitnessDesks
{
protected:
    // HASSAN's fee recorded and his test entered under A1 (passed and
    // approved, or failed); this office's fitness fee of the car taken on the
    // day it may pay one again, and allotted A1. Answers that day.
    QDate hassansTestThenOwnFee(bool approved)
    {
        openTheOffice();
        recordFitnessFeeOf(QLatin1String(kCar), QStringLiteral("RTO HASSAN"), QStringLiteral("A1"));
        const QStringList entered = enterTest(QStringLiteral("A1"), approved);
        EXPECT_EQ(number("SELECT COUNT(*) FROM OTH_OFF_PAYMENT WHERE OFF_RCPT_NO = 'A1' AND FLAG = 1"), 1)
            << entered.join(" | ").toStdString();
        QDate later = made.addDays(FitnessFees::kTestDays + 10);
        if (approved) {
            const QStringList told = approveTest(QStringLiteral("A1"));
            EXPECT_EQ(hassansRow(), "Y/OFFICER") << told.join(" | ").toStdString();
            later = fitnessUpTo().addDays(-15);
        }
        openTheOfficeOn(later);
        const FeeTaken fee = takeFitnessFee(QStringLiteral("KA01MC"), QStringLiteral("2101"));
        EXPECT_EQ(fee.receipt, "A1") << fee.told.join(" | ").toStdString();
        return later;
    }
    static QDate fitnessUpTo()
    {
        return value("SELECT FIT_DT FROM OWNER WHERE REGN_NO = 'KA01MC2101'").toDate();
    }
    // HASSAN's queue row under A1 (decided on the day of his test): state and decider.
    QString hassansRow() const
    {
        return value(
                   "SELECT COALESCE(VERIFIED_FLAG, 'W') || '/' || COALESCE(VERIFIED_BY, '-') FROM "
                   "VERIFY_DTLS "
                   "WHERE RCPT_NO = 'A1' AND REGN_NO = 'KA01MC2101' AND PUR_CD = 11 AND (VERIFIED_ON IS NULL "
                   "OR VERIFIED_ON < ?)",
                   {made.addDays(1)})
            .toString();
    }
};

// HASSAN's test failed; this office's fee A1, taken after his receipt's days,
// disposed of at Dispose/Reject Receipt. HASSAN's failed test is no retest
// due under A1: the counter takes the car's next fitness fee that day, and its
// test is entered and approved.
TEST_F(OwnTestBesideHassans, DisposingOwnFeeBesideHassansFailedTestLeavesTheCounterOpen)
{
    const QDate later = hassansTestThenOwnFee(false);
    // The counter names no retest of A1 while this office's A1 waits for its
    // own test: the car's pending fee is A1 itself.
    const FeeTaken second = takeFitnessFee(QStringLiteral("KA01MC"), QStringLiteral("2101"));
    EXPECT_FALSE(second.told.join(" | ").contains(QStringLiteral("takes its retest")))
        << second.told.join(" | ").toStdString();

    const Disposal d = disposeOf(QStringLiteral("A1"), QStringLiteral("PAID IN ERROR"));
    ASSERT_TRUE(d.told.join(" | ").contains(QStringLiteral("Successfully Disposed Off")))
        << d.told.join(" | ").toStdString();
    EXPECT_EQ(value("SELECT FIT_RESULT FROM TEMP_APROVE_FITNESS WHERE F_REG_NO = ? AND FEE_RCPT_NO = 'A1'",
                    {QLatin1String(kCar)})
                  .toString(),
              "F");

    const FeeTaken next = takeFitnessFee(QStringLiteral("KA01MC"), QStringLiteral("2101"));
    ASSERT_FALSE(next.receipt.isEmpty()) << next.told.join(" | ").toStdString();
    EXPECT_NE(next.receipt, "A1");
    const QStringList entered = enterTest(next.receipt, true);
    EXPECT_EQ(value("SELECT FIT_CHK_DT FROM TEMP_APROVE_FITNESS WHERE F_REG_NO = ? AND FEE_RCPT_NO = ?",
                    {QLatin1String(kCar), next.receipt})
                  .toDate(),
              later)
        << entered.join(" | ").toStdString();
    const QStringList approved = approveTest(next.receipt);
    EXPECT_GT(fitnessUpTo(), later) << approved.join(" | ").toStdString();
}

// This office's fee A1 disposed of beside HASSAN's test, approved or failed:
// the readers of A1's transaction (receipt status, who entered and who
// approved it) name A1's disposal alone, never HASSAN's
// test or his officer's decision, made before A1 was paid.
class DisposedBesideHassans : public OwnTestBesideHassans, public ::testing::WithParamInterface<bool>
{
};

TEST_P(DisposedBesideHassans, ReadersOfTheDisposedOwnFeeLeaveHassansDecisionOut)
{
    hassansTestThenOwnFee(GetParam());
    const Disposal d = disposeOf(QStringLiteral("A1"), QStringLiteral("PAID IN ERROR"));
    ASSERT_TRUE(d.told.join(" | ").contains(QStringLiteral("Successfully Disposed Off")))
        << d.told.join(" | ").toStdString();
    ReceiptStatusReads reads(QStringLiteral("A1"), {11});
    ASSERT_NE(reads.decision(11), nullptr);
    EXPECT_EQ(reads.decision(11)->flag, "R");
    EXPECT_EQ(clsCheckUser().getDealCdForTransaction("A1", 11, "A").section(' ', 0, 0), "ADMIN");
    EXPECT_EQ(clsCheckUser().getDealCdForTransaction("A1", 11, "E"), "");
}

INSTANTIATE_TEST_SUITE_P(HassansTest, DisposedBesideHassans, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool> &param) {
                             return param.param ? "Approved" : "Failed";
                         });

} // namespace own_test_beside_hassans
