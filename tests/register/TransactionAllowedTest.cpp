/*
 * Pins down, word for word, the refusals of the transaction gate, the audio and video fee check
 * and the closed-counter check. SetUp stores one vehicle with every reason against it and one with
 * none; the tests then vary the flags, the number or a single row. Answers pass through refusal(),
 * which turns an allowed one into an empty string, so comparing with "" means the transaction may
 * proceed. The expected texts are put together from the constants below in the order the gate
 * lists its reasons.
 */
#include "register/vehicle/TransactionAllowed.h"
#include "RegisterFixture.h"
#include "register/vehicle/clsCheck.h"

namespace {

// The head ends in a tab and each reason is followed by a line break and a tab, so every reason
// stands indented on its own line.
const QString kHead =
    "Further Transaction Not Allowed\r\nFor Vehicle : %1\r\nDue To Following Reason(s):\r\n\r\n\t";

class TransactionAllowedTest : public RegisterTest
{
protected:
    // GoogleTest calls only this override, so the base SetUp has to be called here, before the
    // rows are added. The dates of 14 June 2024 lie one day before the 15 June that these tests
    // take as today, so fitness and insurance have just run out.
    void SetUp() override
    {
        RegisterTest::SetUp();
        // Every reason at once: NOC out, tax due, fitness expired, surrendered, cancelled, uninsured,
        // black-listed.
        addOwner("KA01MA0001", {{"TAX_OPT", "Y"}, {"FIT_DT", "2024-06-14"}});
        insertRow("NOC", {{"REGN_NO", "KA01MA0001"}});
        insertRow("RC_SURR", {{"REGN_NO", "KA01MA0001"}});
        insertRow("RC_CANCEL", {{"REGN_NO", "KA01MA0001"}});
        insertRow("VEHINS", {{"REGN_NO", "KA01MA0001"}, {"INS_TO", "2024-06-14"}});
        insertRow("VEH_BLACK_LIST", {{"REGN_NO", "KA01MA0001"}, {"COMPLAIN", "THEFT"}});
        // A clean vehicle.
        addOwner("KA01MA0002", {{"TAX_OPT", "L"}, {"FIT_DT", "2030-01-01"}});
        // This row is what clears the tax. KA01MA0001 gets none, hence "not cleared for any
        // period" in its refusal.
        insertRow("TAX_CLEAR", {{"REGN_NO", "KA01MA0002"}, {"TAX_OPT", "L"}});
    }
    clsCheck check;
};

// A refusal and its message.
QString refusal(const GateAnswer &answer)
{
    // Checks on every call that an answer has a message exactly when it refuses; an allowed answer
    // with a message fails here, although the returned string is empty.
    EXPECT_EQ(answer.allowed, answer.message.isEmpty());
    return answer.allowed ? QString() : answer.message;
}

// Each reason names the screen road that lifts it, or says that none does.
const QString kNoc =
    " Has a NOC issued: its register left this office with the NOC, for the state it moves to, "
    "and no transaction of it is taken here (no screen of this program cancels a NOC)";
const QString kTaxNotClear =
    " Tax is not clear: its road tax is not cleared for any period, and the day it is owed from cannot be "
    "told: collect its tax at the road tax counter, which asks the day it is pending from, and the "
    "transaction then goes on";
// The wording for an owner row stored without a vehicle class: the registration is renewed. A
// transport class gets the wording about a test instead.
const QString kUnfit =
    " Is not fit (Either Renewal the Registration or Fitness First): its registration ran out "
    "on 14-Jun-2024; its renewal fee is taken at Fee > \"Fee - Registered Vehicles\", the "
    "renewal entered at Registration > \"Transaction Data Entry(New)\" and approved at "
    "Approval > \"Registration/Tax/Fitness\", and the transaction then goes on";
const QString kSurrendered =
    " Is Surrendered: once the fee of its release is taken at Fee > \"Fee - Registered Vehicles\" and its "
    "certificate released at Registration > \"Cancellation of RC\" (Release RC), the transaction goes on";
const QString kCancelled =
    " RC Cancelled: its certificate is cancelled for good, and no transaction of it is taken";
const QString kUninsured =
    " Insurance expired: its cover ended on 14-Jun-2024; once the new cover is recorded at "
    "Registration > Administration > \"Update Insurance\", the transaction goes on";
// Brings its own line breaks before and after, so no separator is added to it; THEFT is the
// COMPLAIN text stored by SetUp.
const QString kBlackListed =
    "\r\n\t The Vehicle is Black Listed Due To: \r\n\t THEFT\r\n\t Once the action taken on each complaint "
    "is "
    "recorded at Registration > Administration > \"Black Listed Vehicles\", the transaction goes on\r\n\t";

TEST_F(TransactionAllowedTest, EveryReasonInItsOrderThenTheBlackList)
{
    // The number as the caller gave it in the head; the trimmed number for NOC, tax and fitness.
    EXPECT_EQ(
        refusal(Main::chkTransactionAllowed(" KA01MA0001", check, true, true, false, true, true, true, true)),
        kHead.arg(" KA01MA0001") + kNoc + "\r\n\t" + kTaxNotClear + "\r\n\t" + kUnfit + "\r\n\t");

    // Without the leading space all seven reasons appear, the black list last.
    EXPECT_EQ(
        refusal(Main::chkTransactionAllowed("KA01MA0001", check, true, true, false, true, true, true, true)),
        kHead.arg("KA01MA0001") + kNoc + "\r\n\t" + kTaxNotClear + "\r\n\t" + kUnfit + "\r\n\t" +
            kSurrendered + "\r\n\t" + kCancelled + "\r\n\t" + kUninsured + "\r\n\t" + kBlackListed);
}

// A transport vehicle's fitness is renewed by its test.
TEST_F(TransactionAllowedTest, AnUnfitTransportVehicleIsSentToItsTest)
{
    // The class row with type 1 makes class 51 a transport class, which leads to the fitness test
    // instead of the renewal.
    insertRow("VHCLASS_CD", {{"CLASS_CD", 51}, {"CLASS_TYPE", 1}});
    addOwner("KA01TX0003", {{"VH_CLASS", 51}, {"TAX_OPT", "L"}, {"FIT_DT", "2024-06-01"}});
    EXPECT_EQ(
        Main::gateReason(Main::Gate::Fitness, check, "KA01TX0003", "15-Jun-2024"),
        " Is not fit (Either Renewal the Registration or Fitness First): its fitness ran out on "
        "01-Jun-2024; its fitness fee is taken at Fee > \"Fee - Registered Vehicles\", its test entered "
        "at Fitness/Inspection > \"Transport - Fitness Data Entry\" and approved at Approval > "
        "\"Registration/Tax/Fitness\", and the transaction then goes on");
    // The last day still counts as fit: fitness to 1 June passes when asked for 1 June and is
    // refused for 15 June.
    EXPECT_EQ(Main::gateReason(Main::Gate::Fitness, check, "KA01TX0003", "01-Jun-2024"), "");
}

TEST_F(TransactionAllowedTest, TheBlackListRefusesAlone)
{
    // All seven flags are off and the refusal still comes, so no flag switches the black list off.
    EXPECT_EQ(refusal(Main::chkTransactionAllowed("KA01MA0001", check, false, false, false, false, false,
                                                  false, false)),
              kHead.arg("KA01MA0001") + kBlackListed);
}

TEST_F(TransactionAllowedTest, ACleanVehicleProceedsWithoutAMessageWhateverTheFifthFlag)
{
    // The value that varies is the fifth argument, the third of the seven flags.
    for (bool fifth : {false, true})
        EXPECT_EQ(refusal(Main::chkTransactionAllowed("KA01MA0002", check, true, true, fifth, true, true,
                                                      true, true)),
                  "");
}

TEST_F(TransactionAllowedTest, OneReasonWhenOnlyTheSurrenderApplies)
{
    // The vehicle passes with all other flags on until this row is added, so the surrender is the
    // one reason to expect.
    insertRow("RC_SURR", {{"REGN_NO", "KA01MA0002"}});
    for (bool fifth : {false, true})
        EXPECT_EQ(refusal(Main::chkTransactionAllowed("KA01MA0002", check, false, false, fifth, false, true,
                                                      false, true)),
                  kHead.arg("KA01MA0002") + kSurrendered + "\r\n\t");
}

TEST_F(TransactionAllowedTest, AudioAndVideoFees)
{
    addOwner("AV", {{"AUDIO_FITTED", "Y"}, {"VIDEO_FITTED", "Y"}});
    // Only code 82 has a period, ended yesterday, so one call shows both kinds of message: audio
    // never paid, video expired.
    insertRow("ACCOUNT_FEE_PERIOD",
              {{"RECP_NO", "R1"}, {"PUR_CD", 82}, {"REGN_NO", "AV"}, {"TO_DATE", "2024-06-14"}});
    const QString audioUnpaid =
        "- Audio Attached but Audio Fee has not been paid yet. You have to select Audio Fee Also.\r\n";
    const QString videoExpired = "- Video Fee Validity Expired on 14-Jun-2024\r\n";

    EXPECT_EQ(refusal(Main::chkAudioVideoFee("AV", 0)), audioUnpaid + videoExpired);
    EXPECT_EQ(refusal(Main::chkAudioVideoFee("AV", 81)), audioUnpaid);

    // A fee paid up to today is valid.
    insertRow("ACCOUNT_FEE_PERIOD",
              {{"RECP_NO", "R2"}, {"PUR_CD", 82}, {"REGN_NO", "AV"}, {"TO_DATE", "2024-06-15"}});
    // The expired R1 row stays beside the new ones, so a later period has to outweigh an older one
    // of the same code.
    insertRow("ACCOUNT_FEE_PERIOD",
              {{"RECP_NO", "R2"}, {"PUR_CD", 81}, {"REGN_NO", "AV"}, {"TO_DATE", "2024-06-15"}});
    EXPECT_EQ(refusal(Main::chkAudioVideoFee("AV", 0)), "");
    EXPECT_EQ(refusal(Main::chkAudioVideoFee("NOSUCH", 0)), "");
}

TEST_F(TransactionAllowedTest, AnEmptyNumberOwesNothing)
{
    // Whatever the register's first vehicle owes, an empty number names no vehicle.
    database->exec("DELETE FROM OWNER");
    // AV is now the sole owner, with both devices fitted and no fee paid; if an empty number fell
    // through to the first row, the check would refuse.
    addOwner("AV", {{"AUDIO_FITTED", "Y"}, {"VIDEO_FITTED", "Y"}});
    EXPECT_EQ(refusal(Main::chkAudioVideoFee("", 0)), "");
}

TEST_F(TransactionAllowedTest, ClosedCashCounter)
{
    EXPECT_EQ(refusal(Main::chkCashClosed("CASHIER")), "");
    // The same cashier gets both answers; only this global flag changes between the calls.
    gblnCashClosed = true;
    EXPECT_EQ(refusal(Main::chkCashClosed("CASHIER")),
              "Your Cash Counter is Closed, You Cannot Do Any Transaction.");
}

} // namespace
