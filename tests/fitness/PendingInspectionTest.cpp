#include "DecisionRace.h"
#include "FitnessFixture.h"
#include "WriterInputs.h"

namespace {

class PendingInspectionTest : public FitnessTest
{
protected:
    // A new transport vehicle inspected under its provisional number, which is
    // also its receipt until the fees are collected.
    FitnessInspection newVehicle()
    {
        FitnessInspection f = inspection();
        f.strVehNo = QStringLiteral("P0000123");
        f.strRecpNo = QStringLiteral("P0000123");
        f.strChasisNo = QStringLiteral("NEWCH1");
        return f;
    }
    QString approve(const FitnessInspection &f, bool pass = true, const QString &reason = {})
    {
        ApprovalQueue::noteShownCase(f.strRecpNo, 11);
        return fitness.updateFitnessInfoVerify_Temp(f.strVehNo, f.strRecpNo, pass, reason,
                                                    QStringLiteral("OFFICER"), f,
                                                    QStringLiteral("15-Jun-2024"));
    }
};

TEST_F(PendingInspectionTest, InspectionLifeFromPendingWriteToApproval)
{
    FitnessInspection f = inspection();
    fitness.chkBrake = 1;
    fitness.chkACFitted = QStringLiteral("N");
    ASSERT_EQ(fitness.updateFitnessInfo_Temp(f), QStringLiteral("success"));

    EXPECT_EQ(value(QStringLiteral("SELECT FLAG FROM FITNESS_FEE WHERE RECP_NO = 'F001'")).toInt(), 1);
    EXPECT_EQ(rows(QStringLiteral("VERIFY_DTLS"),
                   QStringLiteral("RCPT_NO = 'F001' AND REGN_NO = 'KA01AB1234' AND PUR_CD = 11 AND "
                                  "VERIFIED_FLAG IS NULL")),
              1);
    db::Recordset pending = fitness.getFitnessDetails_Temp(QStringLiteral("KA01AB1234"), {});
    ASSERT_EQ(pending.recordCount(), 1);
    EXPECT_EQ(pending.text(QStringLiteral("BRAKE")), QStringLiteral("1"));
    EXPECT_EQ(pending.text(QStringLiteral("STEER")), QStringLiteral("0"));
    EXPECT_EQ(pending.field(QStringLiteral("FIT_VALID_TO")).toDate(), QDate(2024, 7, 14));
    EXPECT_EQ(pending.field(QStringLiteral("NORMS")).toInt(), 4);
    EXPECT_EQ(rows(QStringLiteral("TEMP_APROVE_AXLE")), 1);
    EXPECT_EQ(fitness.getRetrofittingDtl_Temp(QStringLiteral("KA01AB1234")).text(QStringLiteral("LIC_NO")),
              QStringLiteral("LIC3"));
    EXPECT_EQ(value(QStringLiteral("SELECT WEIGHT_TAXLE FROM TEMP_APROVE_TRAILER")).toInt(), 400);

    // Particulars that are not the inspector's entry are no approval of it:
    // refused, naming the change, and nothing is written.
    f.intSeatCap = 3;
    EXPECT_EQ(approve(f), QStringLiteral("Error: The entry of receipt F001 was changed after this case was "
                                         "opened: it now holds \"2\" where \"3\" was shown. Nothing was "
                                         "decided; open the case again."));
    f.intSeatCap = 2;
    fitness.chkACFitted = QStringLiteral("Y");
    EXPECT_TRUE(approve(f).contains(QLatin1String("it now holds \"N\" where \"Y\" was shown")));
    EXPECT_EQ(rows(QStringLiteral("VERIFY_DTLS"), QStringLiteral("VERIFIED_FLAG IS NULL")), 1);

    // The approval keeps the register's earlier fitness and moves everything live.
    fitness.chkACFitted = QStringLiteral("N");
    ASSERT_EQ(approve(f), QStringLiteral("Verified"));

    EXPECT_EQ(rows(QStringLiteral("TEMP_APROVE_FITNESS")), 0);
    EXPECT_EQ(rows(QStringLiteral("FITNESS_INFO"),
                   QStringLiteral("F_REG_NO = 'KA01AB1234' AND FEE_RCPT_NO = 'F001'")),
              1);
    EXPECT_EQ(value(QStringLiteral("SELECT FIT_VALID_TO FROM FITNESS_PAST")).toString(),
              QStringLiteral("2024-03-01"));
    EXPECT_EQ(fitness.getPastFitDate(QStringLiteral("KA01AB1234"), {}), QStringLiteral("01-Mar-2024"));
    EXPECT_EQ(fitness.getCurrFitnessValidity(QStringLiteral("KA01AB1234")), QStringLiteral("14-Jul-2024"));
    // The registered vehicle keeps its own particulars: none is written.
    EXPECT_EQ(value(QStringLiteral("SELECT SEAT_CAP FROM OWNER WHERE REGN_NO = 'KA01AB1234'")).toInt(), 2);
    EXPECT_EQ(value(QStringLiteral("SELECT STAND_CAP FROM OWNER WHERE REGN_NO = 'KA01AB1234'")).toInt(), 0);
    EXPECT_TRUE(value(QStringLiteral("SELECT AC_FITTED FROM OWNER WHERE REGN_NO = 'KA01AB1234'")).isNull());
    EXPECT_EQ(rows(QStringLiteral("AXLE")), 1);
    EXPECT_EQ(rows(QStringLiteral("TRAILER")), 1);
    EXPECT_EQ(rows(QStringLiteral("RETROFITTING_DTL")), 1);
    EXPECT_EQ(rows(QStringLiteral("TEMP_APROVE_AXLE")) + rows(QStringLiteral("TEMP_APROVE_TRAILER")) +
                  rows(QStringLiteral("TEMP_APROVE_RETROFITTING_DTL")) + rows(QStringLiteral("AXLE_HIST")),
              0);
    db::Recordset queue = gCnn.query(QStringLiteral("SELECT * FROM VERIFY_DTLS WHERE RCPT_NO = 'F001'"));
    EXPECT_EQ(queue.text(QStringLiteral("VERIFIED_FLAG")), QStringLiteral("Y"));
    EXPECT_EQ(queue.text(QStringLiteral("VERIFIED_BY")), QStringLiteral("OFFICER"));
    EXPECT_EQ(queue.field(QStringLiteral("VERIFIED_ON")).toDate(), QDate(2024, 6, 15));
    EXPECT_TRUE(queue.field(QStringLiteral("REASON_VERIFY")).isNull());
}

TEST_F(PendingInspectionTest, ApprovalReplacesTheLiveInspectionAndKeepsItWhole)
{
    FitnessInspection f = inspection();
    ASSERT_EQ(fitness.updateFitnessInfo_Temp(f), QStringLiteral("success"));
    ASSERT_EQ(approve(f), QStringLiteral("Verified"));
    // The next year's test, approved over the live one.
    database->exec(
        QStringLiteral("INSERT INTO FITNESS_FEE (F_REG_NO, RECP_NO) VALUES ('KA01AB1234', 'F002')"));
    f.strRecpNo = QStringLiteral("F002");
    f.strFitValidity = QStringLiteral("12-Aug-2024"); // tested before 14-Jul-2024 ran out
    f.strFound = QStringLiteral("|blnFoundAxle|");
    f.strAxleTyre = {QStringLiteral("NEWTYRE"), {}, {}, {}};
    ASSERT_EQ(fitness.updateFitnessInfo_Temp(f), QStringLiteral("success"));
    ASSERT_EQ(approve(f), QStringLiteral("Verified"));

    EXPECT_EQ(
        rows(QStringLiteral("FITNESS_PAST"), QStringLiteral("FEE_RCPT_NO = 'F001' AND REMARK = 'GOOD'")), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT FEE_RCPT_NO FROM FITNESS_INFO")).toString(),
              QStringLiteral("F002"));
    EXPECT_EQ(fitness.getPastFitDate(QStringLiteral("KA01AB1234"), {}), QStringLiteral("14-Jul-2024"));
    EXPECT_EQ(value(QStringLiteral("SELECT ATYRE_FAXLE FROM AXLE")).toString(), QStringLiteral("NEWTYRE"));
    EXPECT_EQ(value(QStringLiteral("SELECT ATYRE_FAXLE FROM AXLE_HIST")).toString(),
              QStringLiteral("2X10.00-20"));
}

TEST_F(PendingInspectionTest, ApprovalWithoutAPendingInspectionIsRefusedAndChangesNothing)
{
    FitnessInspection f = inspection();
    ASSERT_EQ(fitness.updateFitnessInfo_Temp(f), QStringLiteral("success"));
    ASSERT_EQ(approve(f), QStringLiteral("Verified"));
    database->exec(QStringLiteral("INSERT INTO VERIFY_DTLS (RCPT_NO, REGN_NO, PUR_CD) VALUES "
                                  "('F009', 'KA01AB1234', 11)"));

    f.strRecpNo = QStringLiteral("F009");
    const QString status = approve(f);
    EXPECT_TRUE(status.startsWith(QStringLiteral("Error"))) << status.toStdString();
    EXPECT_EQ(rows(QStringLiteral("FITNESS_INFO"), QStringLiteral("FEE_RCPT_NO = 'F001'")), 1);
    EXPECT_EQ(rows(QStringLiteral("FITNESS_PAST")), 1);
    EXPECT_TRUE(
        value(QStringLiteral("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE RCPT_NO = 'F009'")).isNull());
}

TEST_F(PendingInspectionTest, ApprovalJoinsTheCallersTransaction)
{
    FitnessInspection f = newVehicle();
    ASSERT_EQ(fitness.updateFitnessInfo_Temp(f), QStringLiteral("success"));
    {
        db::Transaction feeSave(gCnn);
        ASSERT_EQ(approve(f), QStringLiteral("Verified"));
        EXPECT_EQ(rows(QStringLiteral("FITNESS_INFO")), 1);
        feeSave.rollback();
    }
    EXPECT_EQ(rows(QStringLiteral("FITNESS_INFO")), 0);
    EXPECT_EQ(rows(QStringLiteral("TEMP_APROVE_FITNESS")), 1);
    // A vehicle without a complete register row has no earlier fitness to keep.
    ASSERT_EQ(approve(f), QStringLiteral("Verified"));
    EXPECT_EQ(rows(QStringLiteral("FITNESS_PAST")), 0);
}

TEST_F(PendingInspectionTest, DisapprovalKeepsThePendingInspection)
{
    FitnessInspection f = newVehicle();
    ASSERT_EQ(fitness.updateFitnessInfo_Temp(f), QStringLiteral("success"));
    ASSERT_EQ(approve(f, false, QStringLiteral("BRAKES WEAK")), QStringLiteral("Verified"));
    EXPECT_EQ(rows(QStringLiteral("TEMP_APROVE_FITNESS")), 1);
    EXPECT_EQ(rows(QStringLiteral("TEMP_APROVE_AXLE")), 1);
    EXPECT_EQ(rows(QStringLiteral("FITNESS_INFO")), 0);
    EXPECT_EQ(
        value(QStringLiteral("SELECT REASON_VERIFY FROM VERIFY_DTLS WHERE VERIFIED_FLAG = 'N'")).toString(),
        QStringLiteral("BRAKES WEAK"));
    // A disapproval with nothing queued records nothing and says so.
    f.strRecpNo = QStringLiteral("OTHER");
    EXPECT_TRUE(approve(f, false).startsWith(QStringLiteral("Error")));
}

TEST_F(PendingInspectionTest, QueueRowFollowsPassAndFailAcrossEntries)
{
    FitnessInspection f = newVehicle();
    f.strFitResult = QStringLiteral("F");
    f.strFitValidity.clear();
    ASSERT_EQ(fitness.updateFitnessInfo_Temp(f), QStringLiteral("success"));
    EXPECT_EQ(rows(QStringLiteral("VERIFY_DTLS")), 0);

    f.strFitResult = QStringLiteral("P");
    f.strFitValidity = QStringLiteral("14-Jul-2024");
    f.strFound = QStringLiteral("|blnFoundFitness||blnFoundAxle||blnFoundRetrofitting||blnFoundTrlr|");
    ASSERT_EQ(fitness.updateFitnessInfo_Temp(f), QStringLiteral("success"));
    EXPECT_EQ(rows(QStringLiteral("VERIFY_DTLS")), 1);
    EXPECT_EQ(rows(QStringLiteral("TEMP_APROVE_FITNESS")), 1);
    EXPECT_EQ(rows(QStringLiteral("TEMP_APROVE_TRAILER")), 1);

    // Disapproved, it may be decided again as it stands (here refused once
    // more); entered again as passed, the correction waits again for a
    // decision, the refusal still shown with it.
    ASSERT_EQ(approve(f, false, QStringLiteral("BRAKES")), QStringLiteral("Verified"));
    ASSERT_EQ(approve(f, false, QStringLiteral("RECHECK")), QStringLiteral("Verified"));
    ASSERT_EQ(fitness.updateFitnessInfo_Temp(f), QStringLiteral("success"));
    EXPECT_TRUE(value(QStringLiteral("SELECT VERIFIED_FLAG FROM VERIFY_DTLS")).isNull());
    EXPECT_EQ(value(QStringLiteral("SELECT REASON_VERIFY FROM VERIFY_DTLS")).toString(),
              QStringLiteral("RECHECK"));

    // Entered again as failed: the transaction leaves the queue.
    f.strFitResult = QStringLiteral("F");
    ASSERT_EQ(fitness.updateFitnessInfo_Temp(f), QStringLiteral("success"));
    EXPECT_EQ(rows(QStringLiteral("VERIFY_DTLS")), 0);
}

TEST_F(PendingInspectionTest, ReEntryAfterADecisionKeepsTheLiveInspectionOncePerDecisionDate)
{
    FitnessInspection f = inspection();
    ASSERT_EQ(fitness.updateFitnessInfo_Temp(f), QStringLiteral("success"));
    // The vehicle's earlier test stands live.
    database->exec(
        QStringLiteral("INSERT INTO FITNESS_INFO (STATE_CD, RTO_CD, F_REG_NO, F_CHASI_NO, "
                       "FEE_RCPT_NO, FIT_VALID_TO) VALUES ('KA', 1, 'KA01AB1234', 'CH1234', 'F000', "
                       "'2024-03-01')"));
    ASSERT_EQ(approve(f, false, QStringLiteral("PAID")), QStringLiteral("Verified"));

    f.strFound = QStringLiteral("|blnFoundFitness|");
    ASSERT_EQ(fitness.updateFitnessInfo_Temp(f), QStringLiteral("success"));
    ASSERT_EQ(fitness.updateFitnessInfo_Temp(f), QStringLiteral("success"));
    db::Recordset kept = gCnn.query(QStringLiteral("SELECT * FROM VERIFY_FITNESS_INFO"));
    ASSERT_EQ(kept.recordCount(), 1);
    EXPECT_EQ(kept.field(QStringLiteral("PUR_CD")).toInt(), 11);
    EXPECT_EQ(kept.text(QStringLiteral("VERIFIED_BY")), QStringLiteral("OFFICER"));
    EXPECT_EQ(kept.field(QStringLiteral("VERIFIED_ON")).toDate(), QDate(2024, 6, 15));
    EXPECT_EQ(kept.text(QStringLiteral("REASON_VERIFY")), QStringLiteral("PAID"));
    EXPECT_EQ(kept.text(QStringLiteral("FEE_RCPT_NO")), QStringLiteral("F000"));

    // Approved, the test is live: an entry saved on a screen opened before
    // the approval is refused, and no pending test is left that nobody can decide.
    ASSERT_EQ(approve(f), QStringLiteral("Verified"));
    EXPECT_EQ(
        fitness.updateFitnessInfo_Temp(f),
        QStringLiteral("Error: Receipt F001 is already decided (approved by OFFICER on 15-Jun-2024); this "
                       "entry was not saved."));
    f.strFound.clear();
    EXPECT_TRUE(fitness.updateFitnessInfo_Temp(f).startsWith(QStringLiteral("Error: Receipt F001")));
    EXPECT_EQ(rows(QStringLiteral("TEMP_APROVE_FITNESS")), 0);
    EXPECT_EQ(rows(QStringLiteral("VERIFY_FITNESS_INFO")), 1);
}

TEST_F(PendingInspectionTest, AnInspectionStoredSinceTheScreenLookedIsUpdatedNotAddedTwice)
{
    // Two inspectors saved the same vehicle, both screens having found nothing.
    FitnessInspection f = newVehicle();
    ASSERT_EQ(fitness.updateFitnessInfo_Temp(f), QStringLiteral("success"));
    f.strRemarks = QStringLiteral("SECOND LOOK");
    f.strAxleTyre = {QStringLiteral("NEWTYRE"), {}, {}, {}};
    ASSERT_EQ(fitness.updateFitnessInfo_Temp(f), QStringLiteral("success"));
    EXPECT_EQ(rows(QStringLiteral("TEMP_APROVE_FITNESS")), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT REMARK FROM TEMP_APROVE_FITNESS")).toString(),
              QStringLiteral("SECOND LOOK"));
    for (const char *table : {"TEMP_APROVE_AXLE", "TEMP_APROVE_RETROFITTING_DTL", "TEMP_APROVE_TRAILER"})
        EXPECT_EQ(rows(QLatin1String(table)), 1) << table;
    EXPECT_EQ(value(QStringLiteral("SELECT ATYRE_FAXLE FROM TEMP_APROVE_AXLE")).toString(),
              QStringLiteral("NEWTYRE"));
}

TEST_F(PendingInspectionTest, ABacklogTestWaitsUnderTheVehiclesNumberUntilDecided)
{
    FitnessInspection f = inspection();
    f.strFromForm = QStringLiteral("Fitness Backlog");
    f.strRecpNo.clear(); // a backlog entry has no fee receipt
    ASSERT_EQ(fitness.updateFitnessInfo_Temp(f), QStringLiteral("success"));
    EXPECT_TRUE(value(QStringLiteral("SELECT FLAG FROM FITNESS_FEE")).isNull());
    EXPECT_EQ(value(QStringLiteral("SELECT FEE_RCPT_NO FROM TEMP_APROVE_FITNESS")).toString(),
              QStringLiteral("KA01AB1234"));
    const QString waiting =
        QStringLiteral("RCPT_NO = 'KA01AB1234' AND REGN_NO = 'KA01AB1234' AND PUR_CD = 11 "
                       "AND VERIFIED_FLAG IS NULL");
    EXPECT_EQ(rows(QStringLiteral("VERIFY_DTLS"), waiting), 1);
    EXPECT_TRUE(fitness.isBacklogTest(QStringLiteral("KA01AB1234"), QStringLiteral("KA01AB1234")));

    // A second entry while the first waits is refused whole.
    f.strRemarks = QStringLiteral("ENTERED AGAIN");
    EXPECT_EQ(fitness.updateFitnessInfo_Temp(f),
              QStringLiteral("A fitness test of Registration No KA01AB1234 waits for approval."));
    EXPECT_EQ(value(QStringLiteral("SELECT REMARK FROM TEMP_APROVE_FITNESS")).toString(),
              QStringLiteral("GOOD"));

    // Refused by the officer, it is entered again and waits again, once.
    ApprovalQueue::noteShownCase(f.strVehNo, 11);
    ASSERT_EQ(fitness.updateFitnessInfoVerify_Temp(f.strVehNo, f.strVehNo, false,
                                                   QStringLiteral("WRONG DATE"), QStringLiteral("OFFICER"), f,
                                                   QStringLiteral("15-Jun-2024")),
              QStringLiteral("Verified"));
    ASSERT_EQ(fitness.updateFitnessInfo_Temp(f), QStringLiteral("success"));
    EXPECT_EQ(value(QStringLiteral("SELECT REMARK FROM TEMP_APROVE_FITNESS")).toString(),
              QStringLiteral("ENTERED AGAIN"));
    EXPECT_EQ(rows(QStringLiteral("VERIFY_DTLS")), 1);
    EXPECT_EQ(rows(QStringLiteral("VERIFY_DTLS"), waiting), 1);

    // Approved, it stands live; the vehicle has its fitness record and takes no backlog entry.
    ApprovalQueue::noteShownCase(f.strVehNo, 11);
    ASSERT_EQ(fitness.updateFitnessInfoVerify_Temp(f.strVehNo, f.strVehNo, true, {},
                                                   QStringLiteral("OFFICER"), f,
                                                   QStringLiteral("15-Jun-2024")),
              QStringLiteral("Verified"));
    EXPECT_EQ(rows(QStringLiteral("FITNESS_INFO")), 1);
    EXPECT_EQ(rows(QStringLiteral("TEMP_APROVE_FITNESS")), 0);
    EXPECT_EQ(fitness.updateFitnessInfo_Temp(f),
              QStringLiteral("Fitness Detail is already there for Registration No KA01AB1234"));
    EXPECT_EQ(rows(QStringLiteral("TEMP_APROVE_FITNESS")), 0);
}

TEST_F(PendingInspectionTest, ABacklogEntryNeverOverwritesATestWaitingUnderItsFeeReceipt)
{
    ASSERT_EQ(fitness.updateFitnessInfo_Temp(inspection()), QStringLiteral("success"));
    FitnessInspection backlog = inspection();
    backlog.strFromForm = QStringLiteral("Fitness Backlog");
    backlog.strRemarks = QStringLiteral("BACKLOG");
    EXPECT_EQ(fitness.updateFitnessInfo_Temp(backlog),
              QStringLiteral("A fitness test of Registration No KA01AB1234 waits for approval."));
    EXPECT_EQ(
        value(QStringLiteral("SELECT FEE_RCPT_NO || '/' || REMARK FROM TEMP_APROVE_FITNESS")).toString(),
        QStringLiteral("F001/GOOD"));
    // A new vehicle's test under one key for both is no backlog test: it has no register row.
    EXPECT_FALSE(fitness.isBacklogTest(QStringLiteral("P0000123"), QStringLiteral("P0000123")));
    EXPECT_FALSE(fitness.isBacklogTest(QStringLiteral("F001"), QStringLiteral("KA01AB1234")));
}

TEST_F(PendingInspectionTest, TwoWorkstationsEnteringOneVehiclesBacklogStoreOneTest)
{
    gCnn.close(); // the workers are the only users of the file
    const QStringList answers =
        runWorkers(QStringLiteral("qv_backlog_worker"),
                   {{database->path(), QStringLiteral("KA01AB1234"), QStringLiteral("FIRST"), QString()},
                    {database->path(), QStringLiteral("KA01AB1234"), QStringLiteral("SECOND"), QString()}});
    gCnn.open(database->connectionString(), {}, {});
    EXPECT_EQ(answers.count(QStringLiteral("success")), 1) << answers.join('|').toStdString();
    EXPECT_EQ(
        answers.count(QStringLiteral("A fitness test of Registration No KA01AB1234 waits for approval.")), 1)
        << answers.join('|').toStdString();
    EXPECT_EQ(rows(QStringLiteral("TEMP_APROVE_FITNESS")), 1);
    EXPECT_EQ(rows(QStringLiteral("VERIFY_DTLS")), 1);
}

TEST_F(PendingInspectionTest, OnlyThisReceiptsOtherOfficeFeeIsUsed)
{
    // With the folded numbers the writers give them.
    database->exec(
        QStringLiteral("INSERT INTO OTH_OFF_PAYMENT (VEH_NO, OFF_RCPT_NO, PUR_CD, OFF_RCPT_FOLDED) VALUES "
                       "('KA01AB1234', 'OTH1', 0, 'OTH 1'), ('KA01AB1234', 'MYS77', 0, 'MYS 77')"));
    FitnessInspection f = inspection();
    f.strRecpNo = QStringLiteral("OTH1");
    ASSERT_EQ(fitness.updateFitnessInfo_Temp(f), QStringLiteral("success"));
    EXPECT_EQ(value(QStringLiteral("SELECT FLAG FROM OTH_OFF_PAYMENT WHERE OFF_RCPT_NO = 'OTH1'")).toInt(),
              1);
    EXPECT_TRUE(
        value(QStringLiteral("SELECT FLAG FROM OTH_OFF_PAYMENT WHERE OFF_RCPT_NO = 'MYS77'")).isNull());
    EXPECT_TRUE(value(QStringLiteral("SELECT FLAG FROM FITNESS_FEE WHERE RECP_NO = 'F001'")).isNull());
}

TEST_F(PendingInspectionTest, AnEntryAgainstAFeeReceiptNeedsTheRightAndAnUnusedFeeOfItsVehicle)
{
    // The vehicle's fees are the counter's own here: the counter takes none
    // beside an unused one.
    database->exec(QStringLiteral("DELETE FROM FITNESS_FEE WHERE RECP_NO = 'F001'"));
    const QString paid = payFitnessFee(QStringLiteral("KA01AB1234"));
    const QString othersFee = payFitnessFee(QStringLiteral("KA01AB9999"));
    ASSERT_EQ(paid, QStringLiteral("FT1"));
    FitnessInspection f = inspection();
    f.strRecpNo = paid;

    // Refused whole: nothing stored, the fee still unused. The clerk is a
    // user of the office, without the items of the screens that enter tests.
    TestDatabase::grant(QStringLiteral("CLERK"), QStringLiteral("mnuOwnDetails"));
    const QString noFee = QStringLiteral("Receipt %1 holds no unused fee for a fitness test of KA01AB1234.");
    const struct
    {
        const char *user;
        QString receipt;
        QString refusal;
    } refused[] = {
        {"CLERK", paid,
         QStringLiteral("You are not allowed to use \"mnuComVehFitDtl\" or \"mnuPvtFitChk\" or "
                        "\"mnuFitBacklog\"; nothing was saved.")},
        {"OFFICER", othersFee, noFee.arg(othersFee)},
        {"OFFICER", QStringLiteral("FT404"), noFee.arg(QStringLiteral("FT404"))},
    };
    const QString before = TestDatabase::everyRow();
    for (const auto &c : refused) {
        gstrUserId = QLatin1String(c.user);
        f.strRecpNo = c.receipt;
        EXPECT_EQ(fitness.updateFitnessInfo_Temp(f), c.refusal) << c.user;
        EXPECT_EQ(fitness.updateFitnessInfo(f), c.refusal) << c.user;
        // The earlier protocol's entry uses the fee of the receipt and vehicle alike.
        EXPECT_EQ(fitness.updateFitnessInfoOld(true, f, true, false, false, {}), c.refusal) << c.user;
    }
    EXPECT_TRUE(TestDatabase::everyRow() == before);
    gstrUserId = QStringLiteral("OFFICER");
    EXPECT_EQ(rows(QStringLiteral("TEMP_APROVE_FITNESS")) + rows(QStringLiteral("FITNESS_INFO")) +
                  rows(QStringLiteral("VERIFY_DTLS")) +
                  rows(QStringLiteral("FITNESS_FEE"), QStringLiteral("FLAG = 1")),
              0);

    // Failed, the test is taken again under its own fee and then waits.
    f.strRecpNo = paid;
    f.strFitResult = QStringLiteral("F");
    ASSERT_EQ(fitness.updateFitnessInfo_Temp(f), QStringLiteral("success"));
    EXPECT_EQ(rows(QStringLiteral("VERIFY_DTLS")), 0);
    f.strFitResult = QStringLiteral("P");
    f.strFound = QStringLiteral("|blnFoundFitness|");
    ASSERT_EQ(fitness.updateFitnessInfo_Temp(f), QStringLiteral("success"));
    EXPECT_EQ(
        rows(QStringLiteral("VERIFY_DTLS"), QStringLiteral("RCPT_NO = ? AND VERIFIED_FLAG IS NULL"), {paid}),
        1);

    // The counter takes no second fee while the test waits, nor records
    // one paid at another office; one an earlier program recorded meanwhile
    // waits its turn: the vehicle's pending test stays the first one's.
    EXPECT_TRUE(payFitnessFee(QStringLiteral("KA01AB1234"))
                    .startsWith(QStringLiteral("Error: Some of the Receipt(s) ") + paid))
        << payFitnessFee(QStringLiteral("KA01AB1234")).toStdString();
    const QString second = QStringLiteral("MYS/1");
    EXPECT_TRUE(recordFitnessFeePaidElsewhere(QStringLiteral("KA01AB1234"), second)
                    .startsWith(QStringLiteral("Error: Some of the Receipt(s) ") + paid));
    database->exec(
        QStringLiteral(
            "INSERT INTO OTH_OFF_PAYMENT (STATE_CD, RTO_CD, VEH_NO, OFF_NAME, OFF_RCPT_NO, "
            "OFF_RCPT_DT, DEAL_CD, OP_DT, OFF_RCPT_AMT, OFF_RCPT_FINE, PUR_CD, OFF_RCPT_FOLDED) VALUES "
            "('KA', 1, 'KA01AB1234', 'RTO MYSURU', ?, '2024-06-10', 'CASH1', '2024-06-15', 600, 150, 0, "
            "'MYS 1')"),
        {second});
    f.strRecpNo = second;
    EXPECT_EQ(fitness.updateFitnessInfo_Temp(f),
              QStringLiteral("A fitness test of Registration No KA01AB1234 waits for approval."));
    EXPECT_EQ(value(QStringLiteral("SELECT FEE_RCPT_NO FROM TEMP_APROVE_FITNESS")).toString(), paid);

    // Failed again, the first test leaves the queue; the second fee's failed
    // test takes its place, and the first fee, used, takes no further test.
    f.strRecpNo = paid;
    f.strFitResult = QStringLiteral("F");
    ASSERT_EQ(fitness.updateFitnessInfo_Temp(f), QStringLiteral("success"));
    f.strRecpNo = second;
    ASSERT_EQ(fitness.updateFitnessInfo_Temp(f), QStringLiteral("success"));
    f.strRecpNo = paid;
    f.strFitResult = QStringLiteral("P");
    EXPECT_EQ(fitness.updateFitnessInfo_Temp(f), noFee.arg(paid));
    EXPECT_EQ(fitness.updateFitnessInfoOld(true, f, true, false, false, {}), noFee.arg(paid));
    EXPECT_EQ(value(QStringLiteral("SELECT FEE_RCPT_NO || FIT_RESULT FROM TEMP_APROVE_FITNESS")).toString(),
              second + QStringLiteral("F"));
    EXPECT_EQ(rows(QStringLiteral("VERIFY_DTLS")), 0);
    EXPECT_TRUE(
        value(QStringLiteral("SELECT FLAG FROM FITNESS_FEE WHERE RECP_NO = ?"), {othersFee}).isNull());
}

// A test the officer disapproved waits for its correction: a second fee's
// test of the vehicle, or a backlog entry, is refused beside it, while the
// correction under its own receipt is entered.
TEST_F(PendingInspectionTest, ADisapprovedTestKeepsASecondTestOfItsVehicleOut)
{
    database->exec(QStringLiteral("DELETE FROM FITNESS_FEE WHERE RECP_NO = 'F001'"));
    const QString paid = payFitnessFee(QStringLiteral("KA01AB1234"));
    FitnessInspection f = inspection();
    f.strRecpNo = paid;
    ASSERT_EQ(fitness.updateFitnessInfo_Temp(f), QStringLiteral("success"));
    ApprovalQueue::noteShownCase(paid, 11);
    ASSERT_EQ(fitness.updateFitnessInfoVerify_Temp(f.strVehNo, paid, false, QStringLiteral("WRONG DATE"),
                                                   QStringLiteral("OFFICER"), f,
                                                   QStringLiteral("15-Jun-2024")),
              QStringLiteral("Verified"));

    // A fee paid at another office meanwhile: the counter here takes none
    // while the disapproved test waits.
    const QString second =
        recordFitnessFeePaidElsewhere(QStringLiteral("KA01AB1234"), QStringLiteral("MYS/2"));
    FitnessInspection backlog = inspection();
    backlog.strFromForm = QStringLiteral("Fitness Backlog");
    f.strRecpNo = second;
    const QString refusal =
        QStringLiteral("The fitness test of Registration No KA01AB1234 under receipt %1 was disapproved and "
                       "waits for its correction: its retest is entered against receipt %1 (up to "
                       "12-Sep-2024) at \"Transport - Fitness Data Entry\"; this entry was not saved.")
            .arg(paid);
    EXPECT_EQ(fitness.updateFitnessInfo_Temp(f), refusal);
    EXPECT_EQ(fitness.updateFitnessInfo_Temp(backlog), refusal);
    EXPECT_EQ(value(QStringLiteral("SELECT FEE_RCPT_NO FROM TEMP_APROVE_FITNESS")).toString(), paid);
    EXPECT_TRUE(
        value(QStringLiteral("SELECT FLAG FROM OTH_OFF_PAYMENT WHERE OFF_RCPT_NO = ?"), {second}).isNull());

    f.strRecpNo = paid;
    f.strRemarks = QStringLiteral("DATE CORRECTED");
    EXPECT_EQ(fitness.updateFitnessInfo_Temp(f), QStringLiteral("success"));
    EXPECT_EQ(
        rows(QStringLiteral("VERIFY_DTLS"), QStringLiteral("RCPT_NO = ? AND VERIFIED_FLAG IS NULL"), {paid}),
        1);
}

TEST_F(PendingInspectionTest, TwoWorkstationsEnteringOneFeeReceiptStoreOneTestAndQueueItOnce)
{
    database->exec(QStringLiteral("DELETE FROM FITNESS_FEE WHERE RECP_NO = 'F001'"));
    const QString paid = payFitnessFee(QStringLiteral("KA01AB1234"));
    gCnn.close(); // the workers are the only users of the file
    const QStringList answers =
        runWorkers(QStringLiteral("qv_backlog_worker"),
                   {{database->path(), QStringLiteral("KA01AB1234"), QStringLiteral("FIRST"), paid},
                    {database->path(), QStringLiteral("KA01AB1234"), QStringLiteral("SECOND"), paid}});
    gCnn.open(database->connectionString(), {}, {});
    // The later one corrects the earlier: one test, one queue row, one use of the fee.
    EXPECT_EQ(answers, (QStringList{QStringLiteral("success"), QStringLiteral("success")}));
    EXPECT_EQ(rows(QStringLiteral("TEMP_APROVE_FITNESS"), QStringLiteral("FEE_RCPT_NO = ?"), {paid}), 1);
    EXPECT_EQ(rows(QStringLiteral("VERIFY_DTLS"), QStringLiteral("RCPT_NO = ? AND PUR_CD = 11"), {paid}), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT FLAG FROM FITNESS_FEE WHERE RECP_NO = ?"), {paid}).toInt(), 1);
}

TEST_F(PendingInspectionTest, ZeroNumbersAreStoredAsNullButNormsAndQuotedValuesKeepTheirZero)
{
    FitnessInspection f = newVehicle();
    f.intSeatCap = 0;
    f.intStandCap = 0;
    f.intHeight = 0;
    f.intLength = 0;
    f.intWidth = 0;
    f.dblWheelBase = 0;
    f.IntNorms = 0;
    ASSERT_EQ(fitness.updateFitnessInfo_Temp(f), QStringLiteral("success"));
    db::Recordset rs = fitness.getFitnessDetails_Temp({}, QStringLiteral("NEWCH1"));
    for (const char *column : {"SEAT_CAP", "STAND_CAP", "HEIGHT", "LENGTH", "WIDTH"})
        EXPECT_TRUE(rs.field(QString::fromLatin1(column)).isNull()) << column;
    EXPECT_EQ(rs.field(QStringLiteral("NORMS")).value(), QVariant(0));
    EXPECT_EQ(rs.text(QStringLiteral("WHEELBASE")), QStringLiteral("0"));
    EXPECT_EQ(rs.text(QStringLiteral("TYRE")), QStringLiteral("0"));
}

TEST_F(PendingInspectionTest, SatellitesFollowTheFoundFlagsAndTheFilledTexts)
{
    FitnessInspection f = newVehicle();
    ASSERT_EQ(fitness.updateFitnessInfo_Temp(f), QStringLiteral("success"));
    // Empty axle texts, only the licence number and norms of the kit, no trailer:
    // nothing new is written, and old rows go only where they were found.
    f.strFound = QStringLiteral("|blnFoundFitness||blnFoundAxle|");
    f.strAxleTyre = {{}, {}, {}, {}};
    f.strAxleWt = {{}, {}, {}, {}};
    f.strRetrofittingDtl = {{}, {}, {}, {}, {}, {}, {}, {}, QStringLiteral("LIC"), QStringLiteral("BS6")};
    f.colTrlr.clear();
    ASSERT_EQ(fitness.updateFitnessInfo_Temp(f), QStringLiteral("success"));
    EXPECT_EQ(rows(QStringLiteral("TEMP_APROVE_AXLE")), 0);
    EXPECT_EQ(rows(QStringLiteral("TEMP_APROVE_RETROFITTING_DTL")), 1);
    EXPECT_EQ(rows(QStringLiteral("TEMP_APROVE_TRAILER")), 1);

    // A registered vehicle's satellites are never touched.
    f.strFound = QStringLiteral("|blnFoundFitness||blnFoundRetrofitting||blnFoundTrlr|");
    f.blnOldvehicle = true;
    ASSERT_EQ(fitness.updateFitnessInfo_Temp(f), QStringLiteral("success"));
    EXPECT_EQ(rows(QStringLiteral("TEMP_APROVE_RETROFITTING_DTL")) +
                  rows(QStringLiteral("TEMP_APROVE_TRAILER")),
              2);
}

TEST_F(PendingInspectionTest, AShortTrailerItemRollsTheWholeWriteBack)
{
    FitnessInspection f = newVehicle();
    f.colTrlr = {QStringLiteral("2000><8000><TRL")};
    EXPECT_EQ(fitness.updateFitnessInfo_Temp(f), QStringLiteral("Subscript out of range"));
    EXPECT_EQ(rows(QStringLiteral("TEMP_APROVE_FITNESS")) + rows(QStringLiteral("VERIFY_DTLS")) +
                  rows(QStringLiteral("TEMP_APROVE_AXLE")),
              0);
}

TEST_F(PendingInspectionTest, PenaltyRemarkIsKeptApartFromTheReasonOfEachDecision)
{
    ASSERT_EQ(fitness.updateFitnessInfo_Temp(inspection()), QStringLiteral("success"));
    const auto stored = [this] {
        return value(
                   QStringLiteral("SELECT COALESCE(VERIFIED_FLAG, '') || '|' || COALESCE(REASON_VERIFY, '') "
                                  "|| '|' || COALESCE(PENALTY_REMARK, '') FROM VERIFY_DTLS"))
            .toString();
    };
    // A user holding neither the inspection items nor the certificate's
    // printing records no penalty.
    TestDatabase::actAs(QStringLiteral("CLERK"), QStringLiteral("mnuOwnDetails"));
    EXPECT_TRUE(fitness.updateFitnessPenalty(QStringLiteral("Paid Penalty Rs 500/- "), QStringLiteral("F001"))
                    .contains(QStringLiteral("nothing was saved")));
    EXPECT_EQ(stored(), QStringLiteral("||"));
    gstrUserId = QStringLiteral("OFFICER");
    ASSERT_EQ(fitness.updateFitnessPenalty(QStringLiteral("Pending Penalty of Rs 500/- Not Paid  "),
                                           QStringLiteral("F001")),
              QStringLiteral("success"));
    EXPECT_EQ(stored(), QStringLiteral("||Pending Penalty of Rs 500/- Not Paid  "));
    EXPECT_TRUE(fitness.updateFitnessPenalty(QStringLiteral("X"), QStringLiteral("NONE"))
                    .startsWith(QStringLiteral("Error")));
    // The remark fits its column.
    writerinputs::expectEachRefusesTextsBeyondTheirColumn(
        {{"a penalty remark", [&](const QString &t) { return fitness.updateFitnessPenalty(t, "F001"); },
          200}});
    // "Paid" is recorded by the counter that takes the penalty, never on an
    // answer: the remark stays as it was.
    ASSERT_EQ(fitness.updateFitnessPenalty(QStringLiteral("Pending Penalty of Rs 500/- Not Paid  "),
                                           QStringLiteral("F001")),
              QStringLiteral("success"));
    EXPECT_TRUE(
        fitness.updateFitnessPenalty(QStringLiteral("Paid Penalty Rs 500/- "), QStringLiteral("F001"))
            .startsWith(QStringLiteral("Error: A late penalty is recorded as paid by the fee counter")));
    EXPECT_EQ(stored(), QStringLiteral("||Pending Penalty of Rs 500/- Not Paid  "));

    // The penalty stays on record through the decisions, apart from their
    // reasons: a refusal stores the officer's reason alone (not the remark
    // its box may still show in front), the penalty answered again takes the
    // place of the one before and leaves that reason as given, and the
    // approval stores no reason of its own nor the refusal the screen showed
    // again.
    FitnessInspection f = inspection();
    ASSERT_EQ(approve(f, false, QStringLiteral("Pending Penalty of Rs 500/- Not Paid  WRONG PLATE")),
              QStringLiteral("Verified"));
    EXPECT_EQ(stored(), QStringLiteral("N|WRONG PLATE|Pending Penalty of Rs 500/- Not Paid  "));
    ASSERT_EQ(fitness.updateFitnessPenalty(QStringLiteral("Pending Penalty of Rs 450/- Not Paid  "),
                                           QStringLiteral("F001")),
              QStringLiteral("success"));
    EXPECT_EQ(stored(), QStringLiteral("N|WRONG PLATE|Pending Penalty of Rs 450/- Not Paid  "));
    // Corrected, the test tells its penalty as it stands: tested in time, it
    // owes none, and an approved row keeps no penalty it never owed.
    ASSERT_EQ(fitness.updateFitnessInfo_Temp(f), QStringLiteral("success"));
    ASSERT_EQ(approve(f, true, QStringLiteral("WRONG PLATE")), QStringLiteral("Verified"));
    EXPECT_EQ(stored(), QStringLiteral("Y||"));
}

TEST_F(PendingInspectionTest, TwoOfficersApprovingOneTestAtOnceMoveItOnce)
{
    ASSERT_EQ(fitness.updateFitnessInfo_Temp(inspection()), QStringLiteral("success"));
    grant(QStringLiteral("OFFICER2"), QStringLiteral("11"));
    gCnn.close(); // the workers are the only users of the file
    const QStringList answers = decideAtOnce(database->path(), QStringLiteral("fitness"),
                                             QStringLiteral("F001"), QStringLiteral("KA01AB1234"));
    gCnn.open(database->connectionString(), {}, {});
    const RaceOutcome outcome = outcomeOf(answers, QStringLiteral("Verified"));
    EXPECT_EQ(outcome.decided, 1) << answers.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(outcome.told, 1) << answers.join(QStringLiteral(" | ")).toStdString();
    // A second move would have put the approved test into the past and left none live.
    EXPECT_EQ(rows(QStringLiteral("FITNESS_INFO"), QStringLiteral("FEE_RCPT_NO = 'F001'")), 1);
    EXPECT_EQ(rows(QStringLiteral("FITNESS_PAST"), QStringLiteral("FEE_RCPT_NO = 'F001'")), 0);
    EXPECT_EQ(rows(QStringLiteral("VERIFY_DTLS"), QStringLiteral("VERIFIED_FLAG = 'Y'")), 1);
}

} // namespace
