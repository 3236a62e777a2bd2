/*
 * Drives the clsFitness writers that put an inspection straight into the live FITNESS_INFO table,
 * then reads the surrounding tables back to see what each one left. A test enters an inspection
 * against receipt F001, may then decide or correct it, and checks the live row, the queue in
 * VERIFY_DTLS, the copies in FITNESS_PAST and VERIFY_FITNESS_INFO, and the receipt's FLAG. Each
 * decision is preceded by ApprovalQueue::noteShownCase for the same receipt and purpose 11. The
 * vehicle, its validity of 01-Mar-2024 and the receipt come from the fixture's SetUp, so the
 * expected values depend on those rows.
 */
#include "FitnessFixture.h"
#include "register/queue/ApprovalQueue.h"

namespace {

class DirectInspectionTest : public FitnessTest
{
protected:
    // The registered vehicle's test against F001, written straight into the live tables.
    FitnessInspection registeredVehicle()
    {
        FitnessInspection f = inspection();
        f.blnOldvehicle = true;
        return f;
    }
};

TEST_F(DirectInspectionTest, FirstEntryOfARegisteredVehicleKeepsItsEarlierFitness)
{
    // Planted before the entry so that an overwrite would show: the inspection carries front axle
    // tyre 2X10.00-20, and the check on AXLE below still expects OLD.
    database->exec(QStringLiteral("INSERT INTO AXLE (REGN_NO, ATYRE_FAXLE) VALUES ('KA01AB1234', 'OLD')"));
    ASSERT_EQ(fitness.updateFitnessInfo(registeredVehicle()), QStringLiteral("success"));

    // The fixture inserts the receipt without a FLAG, so the 1 can only come from this entry; it
    // marks the receipt as used by a test.
    EXPECT_EQ(value(QStringLiteral("SELECT FLAG FROM FITNESS_FEE")).toInt(), 1);
    // A null VERIFIED_FLAG means the queued test is still undecided.
    EXPECT_EQ(rows(QStringLiteral("VERIFY_DTLS"), QStringLiteral("PUR_CD = 11 AND VERIFIED_FLAG IS NULL")),
              1);
    // This is the FIT_DT the fixture gave the owner, kept here because the entry replaces it as
    // the current validity.
    EXPECT_EQ(value(QStringLiteral("SELECT FIT_VALID_TO FROM FITNESS_PAST WHERE F_REG_NO = 'KA01AB1234'"))
                  .toString(),
              QStringLiteral("2024-03-01"));
    db::Recordset live = fitness.getFitnessDetails(QStringLiteral("KA01AB1234"));
    ASSERT_EQ(live.recordCount(), 1);
    EXPECT_EQ(live.text(QStringLiteral("STATE_CD")), QStringLiteral("KA"));
    // The inspection carries norms 4 and standing capacity 0, yet this writer leaves both columns
    // null for a registered vehicle.
    EXPECT_TRUE(live.field(QStringLiteral("NORMS")).isNull());
    EXPECT_TRUE(live.field(QStringLiteral("STAND_CAP")).isNull());
    // The new validity counts at once, while the queue row is still undecided.
    EXPECT_EQ(fitness.getCurrFitnessValidity(QStringLiteral("KA01AB1234")), QStringLiteral("14-Jul-2024"));
    // The registered vehicle keeps its own particulars.
    EXPECT_TRUE(value(QStringLiteral("SELECT STAND_CAP FROM OWNER WHERE REGN_NO = 'KA01AB1234'")).isNull());
    EXPECT_EQ(value(QStringLiteral("SELECT ATYRE_FAXLE FROM AXLE")).toString(), QStringLiteral("OLD"));
    // The inspection has a trailer and a gas kit, but neither is written here. Row counts cannot
    // be negative, so a sum of 0 proves both tables empty.
    EXPECT_EQ(rows(QStringLiteral("TRAILER")) + rows(QStringLiteral("RETROFITTING_DTL")), 0);
}

// A fail takes a shorter path than a pass: the receipt is used up, but nothing is queued for
// approval and the owner's validity of 01-Mar-2024 is not replaced.
TEST_F(DirectInspectionTest, AFailedReTestKeepsTheEarlierValidity)
{
    FitnessInspection f = registeredVehicle();
    f.strFitResult = QStringLiteral("F");
    // A failed test grants no validity; the cleared text must reach FIT_VALID_TO as null, not as a
    // blank date.
    f.strFitValidity.clear();
    ASSERT_EQ(fitness.updateFitnessInfo(f), QStringLiteral("success"));

    EXPECT_EQ(rows(QStringLiteral("VERIFY_DTLS")), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT FLAG FROM FITNESS_FEE")).toInt(), 1);
    EXPECT_TRUE(value(QStringLiteral("SELECT FIT_VALID_TO FROM FITNESS_INFO")).isNull());
    EXPECT_EQ(fitness.getCurrFitnessValidity(QStringLiteral("KA01AB1234")), QStringLiteral("01-Mar-2024"));
}

// Enters F001 twice with a disapproval in between. The second entry has to change the one live
// row, save its former state together with the officer's reason, and take the case off the queue
// because the result is now a fail.
TEST_F(DirectInspectionTest, ReEntryUpdatesTheLiveRowAndAFailLeavesTheQueue)
{
    FitnessInspection f = registeredVehicle();
    ASSERT_EQ(fitness.updateFitnessInfo(f), QStringLiteral("success"));
    ApprovalQueue::noteShownCase(f.strRecpNo, 11);
    // The false makes this a disapproval with a reason; the answer is "Verified" for either
    // decision.
    ASSERT_EQ(fitness.updateFitnessInfoVerify(f.strVehNo, f.strRecpNo, false, QStringLiteral("PHOTO MISSING"),
                                              QStringLiteral("OFFICER"), QStringLiteral("15-Jun-2024")),
              QStringLiteral("Verified"));

    // Marks the fitness row as already found, which goes with the second entry updating it; the
    // count below stays at 1 instead of growing to 2.
    f.strFound = QStringLiteral("|blnFoundFitness|");
    f.strRemarks = QStringLiteral("RECHECKED");
    f.strFitResult = QStringLiteral("F");
    ASSERT_EQ(fitness.updateFitnessInfo(f), QStringLiteral("success"));
    EXPECT_EQ(rows(QStringLiteral("FITNESS_INFO")), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT REMARK FROM FITNESS_INFO")).toString(),
              QStringLiteral("RECHECKED"));
    EXPECT_EQ(rows(QStringLiteral("VERIFY_DTLS")), 0);
    // The live row as it stood under the disapproval, once.
    EXPECT_EQ(rows(QStringLiteral("VERIFY_FITNESS_INFO"), QStringLiteral("REMARK = 'GOOD' AND "
                                                                         "REASON_VERIFY = 'PHOTO MISSING'")),
              1);
    // Only the first entry keeps the earlier fitness.
    EXPECT_EQ(rows(QStringLiteral("FITNESS_PAST")), 1);
}

// Approves a queued receipt, then tries the same call on a number that was never entered, which
// must give an error instead of a silent success that changed no row.
TEST_F(DirectInspectionTest, DecisionNeedsTheQueueRow)
{
    ASSERT_EQ(fitness.updateFitnessInfo(registeredVehicle()), QStringLiteral("success"));
    ApprovalQueue::noteShownCase(QStringLiteral("F001"), 11);
    // An approval is given without a reason, and REASON_VERIFY is then expected to be null.
    ASSERT_EQ(fitness.updateFitnessInfoVerify(QStringLiteral("KA01AB1234"), QStringLiteral("F001"), true, {},
                                              QStringLiteral("OFFICER"), QStringLiteral("15-Jun-2024")),
              QStringLiteral("Verified"));
    db::Recordset queue = gCnn.query(QStringLiteral("SELECT * FROM VERIFY_DTLS"));
    EXPECT_EQ(queue.text(QStringLiteral("VERIFIED_FLAG")), QStringLiteral("Y"));
    EXPECT_TRUE(queue.field(QStringLiteral("REASON_VERIFY")).isNull());

    // F404 is noted as shown just as F001 was, so a missing note cannot be what causes the error;
    // there is simply no queue row to decide.
    ApprovalQueue::noteShownCase(QStringLiteral("F404"), 11);
    const QString status =
        fitness.updateFitnessInfoVerify(QStringLiteral("KA01AB1234"), QStringLiteral("F404"), true, {},
                                        QStringLiteral("OFFICER"), QStringLiteral("15-Jun-2024"));
    EXPECT_TRUE(status.startsWith(QStringLiteral("Error"))) << status.toStdString();
}

// The form name alone switches updateFitnessInfo to this mode. The inspection and its axle row are
// stored, but the receipt stays unused, nothing is queued or moved to the past, and the owner's
// validity stays at 01-Mar-2024.
TEST_F(DirectInspectionTest, BacklogModeWritesOnlyTheInspection)
{
    FitnessInspection f = inspection();
    f.strFromForm = QStringLiteral("Fitness Backlog");
    ASSERT_EQ(fitness.updateFitnessInfo(f), QStringLiteral("success"));
    EXPECT_EQ(rows(QStringLiteral("FITNESS_INFO")), 1);
    EXPECT_EQ(rows(QStringLiteral("AXLE")), 1);
    EXPECT_EQ(rows(QStringLiteral("VERIFY_DTLS")) + rows(QStringLiteral("FITNESS_PAST")), 0);
    EXPECT_TRUE(value(QStringLiteral("SELECT FLAG FROM FITNESS_FEE")).isNull());
    EXPECT_EQ(fitness.getCurrFitnessValidity(QStringLiteral("KA01AB1234")), QStringLiteral("01-Mar-2024"));
}

// Takes updateFitnessInfoOld through its three uses, which its flags select: true, then true,
// false, false enters a test; false, then false, true, true approves it; false with the other
// three false corrects it.
TEST_F(DirectInspectionTest, EarlierWriterEntryDecisionAndCorrection)
{
    FitnessInspection f = inspection();
    f.strPUCCNo.clear();
    ASSERT_EQ(fitness.updateFitnessInfoOld(true, f, true, false, false, {}), QStringLiteral("success"));
    db::Recordset live = fitness.getFitnessDetails({}, QStringLiteral("CH1234"));
    EXPECT_TRUE(live.field(QStringLiteral("PUCC_NO")).isNull());
    // Unlike updateFitnessInfo, which stores KA here, this writer leaves the state empty; it also
    // keeps a standing capacity of 0 as 0 where the other leaves null.
    EXPECT_TRUE(live.field(QStringLiteral("STATE_CD")).isNull());
    EXPECT_EQ(live.field(QStringLiteral("STAND_CAP")).value(), QVariant(0));
    EXPECT_EQ(value(QStringLiteral("SELECT FLAG FROM FITNESS_FEE")).toInt(), 1);
    EXPECT_EQ(rows(QStringLiteral("VERIFY_DTLS")), 1);

    f.strUser = QStringLiteral("OFFICER");
    ApprovalQueue::noteShownCase(QStringLiteral("F001"), 11);
    ASSERT_EQ(fitness.updateFitnessInfoOld(false, f, false, true, true, QStringLiteral("OK")),
              QStringLiteral("Verified"));
    EXPECT_EQ(value(QStringLiteral("SELECT VERIFIED_FLAG FROM VERIFY_DTLS")).toString(), QStringLiteral("Y"));

    // A correction of an inspection whose queue row is gone is kept under the marker decision.
    database->exec(QStringLiteral("DELETE FROM VERIFY_DTLS"));
    f.strColor = QStringLiteral("RED");
    ASSERT_EQ(fitness.updateFitnessInfoOld(false, f, false, false, false, {}), QStringLiteral("Corrected"));
    // The kept copy holds the row as it was before the correction, so its colour is BLUE while the
    // live row is already RED. With no queue row to supply the decision, fixed marker values fill
    // those columns.
    db::Recordset kept = gCnn.query(QStringLiteral("SELECT * FROM VERIFY_FITNESS_INFO"));
    EXPECT_EQ(kept.text(QStringLiteral("VERIFIED_BY")), QStringLiteral("Verify by error"));
    EXPECT_EQ(kept.field(QStringLiteral("VERIFIED_ON")).toDate(), QDate(1954, 1, 1));
    EXPECT_EQ(kept.text(QStringLiteral("REASON_VERIFY")), QStringLiteral("Record tampered"));
    EXPECT_EQ(kept.text(QStringLiteral("COLOUR")), QStringLiteral("BLUE"));
    EXPECT_EQ(value(QStringLiteral("SELECT COLOUR FROM FITNESS_INFO")).toString(), QStringLiteral("RED"));
}

// Another office's payment recorded here under F001 as well: RTO HASSAN's
// failed test of its own vehicle stands under the same number, first. The
// earlier writer decides and keeps this office's test alone.
TEST_F(DirectInspectionTest, EarlierWriterDecidesAndKeepsItsOwnTestBesideAnotherOfficesUnderTheNumber)
{
    database->exec(QStringLiteral(
        "INSERT INTO OTH_OFF_PAYMENT (VEH_NO, OFF_NAME, OFF_RCPT_NO, OFF_RCPT_DT, OFF_RCPT_AMT, PUR_CD, "
        "FLAG) VALUES ('KA13HS0009', 'RTO HASSAN', 'F001', '2024-06-10', 600, 0, 1)"));
    // Inserted before this office's test, so a lookup by FEE_RCPT_NO alone could meet this failed
    // row first and refuse the approval or copy the wrong vehicle.
    database->exec(QStringLiteral(
        "INSERT INTO FITNESS_INFO (F_REG_NO, F_CHASI_NO, FEE_RCPT_NO, FIT_CHK_DT, FIT_RESULT, REMARK) "
        "VALUES ('KA13HS0009', 'CHHSN9', 'F001', '2024-06-12', 'F', 'HASSAN BRAKES')"));
    FitnessInspection f = inspection();
    ASSERT_EQ(fitness.updateFitnessInfoOld(true, f, true, false, false, {}), QStringLiteral("success"));

    ApprovalQueue::noteShownCase(QStringLiteral("F001"), 11);
    ASSERT_EQ(fitness.updateFitnessInfoOld(false, f, false, true, true, QStringLiteral("OK")),
              QStringLiteral("Verified"));
    // The approval must go through although a failed test stands under the same number, since that
    // one belongs to another vehicle.
    EXPECT_EQ(value(QStringLiteral("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE REGN_NO = 'KA01AB1234'"))
                  .toString(),
              QStringLiteral("Y"));

    f.strColor = QStringLiteral("RED");
    ASSERT_EQ(fitness.updateFitnessInfoOld(false, f, false, false, false, {}), QStringLiteral("Corrected"));
    // The total shows that no second row was copied, and the next check shows that the one kept is
    // this office's. Here the queue row still exists, so VERIFIED_BY is the real officer and not
    // the marker.
    EXPECT_EQ(rows(QStringLiteral("VERIFY_FITNESS_INFO")), 1);
    EXPECT_EQ(rows(QStringLiteral("VERIFY_FITNESS_INFO"), QStringLiteral("F_REG_NO = 'KA01AB1234' AND "
                                                                         "COLOUR = 'BLUE' AND VERIFIED_BY = "
                                                                         "'OFFICER'")),
              1);
    EXPECT_EQ(rows(QStringLiteral("FITNESS_INFO"), QStringLiteral("F_REG_NO = 'KA13HS0009' AND FIT_RESULT = "
                                                                  "'F' AND REMARK = 'HASSAN BRAKES'")),
              1);
}

// A failed test under F001 is never approved by the earlier writer, however
// the vehicle is spelled around it, and a vehicle with no test under the
// number approves nothing (the queue row is found by the receipt alone).
struct EarlierDecisionSpelling
{
    // The vehicle number handed to the decision; the entry and the correction before it use
    // KA01AB1234.
    const char *asked;
    // When true, the number in FITNESS_INFO gets a trailing blank before the decision, so that the
    // stored side differs instead of the asked one.
    bool storedPadded;
};

class EarlierWriterDecisionTest : public DirectInspectionTest,
                                  public ::testing::WithParamInterface<EarlierDecisionSpelling>
{
};

// Enters a pass, corrects it to a fail and then asks for approval under the spelling of the case.
// An error must come back and no decision may be recorded.
TEST_P(EarlierWriterDecisionTest, RefusesAFailedOrMissingTest)
{
    FitnessInspection f = inspection();
    ASSERT_EQ(fitness.updateFitnessInfoOld(true, f, true, false, false, {}), QStringLiteral("success"));
    // The test goes in as a pass so that it is queued, and only then becomes a fail; the decision
    // therefore has to look at the result and not just at the queue row.
    f.strFitResult = QStringLiteral("F");
    f.strFitValidity.clear();
    ASSERT_EQ(fitness.updateFitnessInfoOld(false, f, false, false, false, {}), QStringLiteral("Corrected"));
    if (GetParam().storedPadded)
        database->exec(QStringLiteral("UPDATE FITNESS_INFO SET F_REG_NO = F_REG_NO || ' '"));
    f.strVehNo = QLatin1String(GetParam().asked);
    f.strUser = QStringLiteral("OFFICER");
    ApprovalQueue::noteShownCase(QStringLiteral("F001"), 11);
    const QString status = fitness.updateFitnessInfoOld(false, f, false, true, true, QStringLiteral("OK"));
    EXPECT_TRUE(status.startsWith(QStringLiteral("Error"))) << status.toStdString();
    EXPECT_TRUE(value(QStringLiteral("SELECT VERIFIED_FLAG FROM VERIFY_DTLS")).isNull());
}

// The first two cases must still find the failed test despite a trailing blank on one side; the
// third names a vehicle with no test, although the receipt itself is queued.
INSTANTIATE_TEST_SUITE_P(Spellings, EarlierWriterDecisionTest,
                         ::testing::Values(EarlierDecisionSpelling{"KA01AB1234 ", false},
                                           EarlierDecisionSpelling{"KA01AB1234", true},
                                           EarlierDecisionSpelling{"KA01AB9999", false}));

// In contrast to the backlog mode of updateFitnessInfo, this writer adds a row to FITNESS_PAST and
// moves the current validity on to 14-Jul-2024. The cleared fare meter number must be stored as
// null.
TEST_F(DirectInspectionTest, BacklogWriterKeepsEveryInspectionOfTheChassisInThePast)
{
    FitnessInspection f = inspection();
    f.strFareNo.clear();
    ASSERT_EQ(fitness.updateFitnessBacklog(f), QStringLiteral("success"));
    EXPECT_EQ(rows(QStringLiteral("FITNESS_INFO"), QStringLiteral("STATE_CD = 'KA' AND FARE_MTR_NO IS NULL")),
              1);
    EXPECT_EQ(rows(QStringLiteral("FITNESS_PAST"), QStringLiteral("F_CHASI_NO = 'CH1234'")), 1);
    EXPECT_EQ(fitness.getCurrFitnessValidity(QStringLiteral("KA01AB1234")), QStringLiteral("14-Jul-2024"));
}

} // namespace
