/*
 * Drives the cancelling of a whole receipt and the disposal of chosen purposes of a receipt
 * against a test database, and checks what each leaves behind. A test seeds fee lines, queue rows
 * and vehicle rows by SQL or through the writers, calls cancelReceipt or
 * RejectReceiptTransactions, then reads the tables again. The outcome comes back as text:
 * "success", or a refusal whose wording the tests pin down. The logged-in user in gstrUserId, the
 * rights granted to him and the clock are shared state that decides whether a call is accepted, so
 * they are set before it. The seeded receipts are dated 15 June 2024, and the refusal tests also
 * check that the rows they seeded are still there.
 */
#include "FeeRecordsFixture.h"
#include "RegisterWritersFixture.h"
#include "common/FeeUse.h"
#include "common/ReceiptNumber.h"
#include "register/queue/ApprovalQueue.h"
#include "users/clsCheckUser.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

#include <functional>

namespace {
const QString kVeh = QStringLiteral("KA01TP0001");
const QString kRcpt = QStringLiteral("R1");
} // namespace

// Seeds rows by direct SQL rather than through the writers, so a test can set up one exact state,
// such as an approved queue row with no service behind it. The helpers default to the vehicle
// kVeh, and the receipt number is what ties the rows of the different tables together.
class CancellationTest : public FeeRecordsTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first: the lines below already use database, which this
        // class does not create itself.
        FeeRecordsTest::SetUp();
        // The user logged in here must be the one the tests pass to cancelReceipt, because a
        // cancellation under any other name is refused.
        database->actAs("ADMIN", "mnuRcptCancel");
        // The class type separates the two kinds of vehicle: class 51 (type 1) is treated as
        // transport and class 7 (type 2) as non-transport. The new-vehicle tests pick between them
        // by class number alone.
        database->exec("INSERT INTO VHCLASS_CD (CLASS_CD, CL_DESC, CLASS_TYPE) VALUES (7, 'MOTOR CAR', 2), "
                       "(51, 'GOODS CARRIER', 1)");
    }

    // Adds one fee line, so a receipt with two purposes takes two calls with the same number. The
    // date is fixed at 15 June 2024, because a receipt of an earlier day than today can not be
    // cancelled.
    void addLine(const QString &rcpt, int purpose, double fee, const QString &veh = kVeh)
    {
        database->exec(
            "INSERT INTO ACCOUNT (STATE_CD, RTO_CD, A_REG_NO, FEES, FINE, RECP_NO, RECP_DT, PUR_CD, "
            "DEAL_CD) VALUES ('KA', 1, ?, ?, 0, ?, '2024-06-15', ?, 'CASH1')",
            {veh, fee, rcpt, purpose});
    }
    // Adds the approval state of one purpose. An empty QVariant is stored as NULL and means the
    // transaction still waits, "Y" means approved and "N" disapproved; a disposal writes "R".
    void addQueue(const QString &rcpt, int purpose, const QVariant &flag, const QString &veh = kVeh)
    {
        database->exec(
            "INSERT INTO VERIFY_DTLS (STATE_CD, RTO_CD, RCPT_NO, REGN_NO, PUR_CD, VERIFIED_FLAG) VALUES "
            "('KA', 1, ?, ?, ?, ?)",
            {rcpt, veh, purpose, flag});
    }
    // A new vehicle of the class, fee paid with kRcpt, its inspection approved with that receipt.
    void addNewVehicle(int vhClass)
    {
        database->exec(
            "INSERT INTO OWNER (STATE_CD, RTO_CD, REGN_NO, O_NAME, VH_CLASS, CHASI_NO, RCPT_NO) VALUES "
            "('KA', 1, ?, 'RAVI', ?, 'CH1', ?)",
            {kVeh, vhClass, kRcpt});
        // The receipt itself pays only for purpose 19, so the queue row of purpose 11 below has no
        // fee line of its own in ACCOUNT.
        addLine(kRcpt, 19, 600);
        addQueue(kRcpt, 19, {});
        addQueue(kRcpt, 11, "Y");
        addQueue("OLD", 11, "Y"); // an earlier inspection of the vehicle, paid elsewhere
        // FEE_RCPT_NO ties the inspection to this receipt. BRAKE is a marker: finding '1' again in
        // TEMP_APROVE_FITNESS shows that the details of the inspection were carried over and not
        // just its key.
        database->exec(
            "INSERT INTO FITNESS_INFO (STATE_CD, RTO_CD, F_REG_NO, F_CHASI_NO, FIT_RESULT, FEE_RCPT_NO, "
            "VH_CLASS, BRAKE) VALUES ('KA', 1, ?, 'CH1', 'P', ?, ?, '1')",
            {kVeh, kRcpt, vhClass});
        // One row in each table, so that a later count of 1 or 0 tells whether the row was moved.
        for (const char *table : {"AXLE", "TRAILER", "RETROFITTING_DTL"})
            database->exec(
                QStringLiteral("INSERT INTO %1 (STATE_CD, RTO_CD, REGN_NO) VALUES ('KA', 1, ?)").arg(table),
                {kVeh});
        // The registration fee recorded under the receipt as paid elsewhere.
        database->exec(
            "INSERT INTO OTH_OFF_PAYMENT (VEH_NO, OFF_RCPT_NO, PUR_CD, OFF_RCPT_FOLDED) VALUES (?, ?, "
            "19, ?)",
            {kVeh, kRcpt, ReceiptNumber::folded(kRcpt)});
        database->exec("INSERT INTO OTHER_STAT_VEH (NEW_REGN_NO) VALUES (?)", {kVeh});
    }
    // The table and condition are pasted into the SQL text, so they must be literals of the test;
    // values go through params. Without a condition, "1 = 1" counts the whole table.
    qint64 rows(const QString &table, const QString &where = "1 = 1", const QVariantList &params = {})
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where), params);
    }
};

TEST_F(CancellationTest, CashReceiptMovesItsLinesWithAReasonContainingAnApostrophe)
{
    addLine("R5", 39, 300);
    addLine("R5", 99, 20);
    addQueue("R5", 39, {});
    database->exec("INSERT INTO ACCOUNT_FEE_PERIOD (RECP_NO, PUR_CD, REGN_NO) VALUES ('R5', 39, ?)", {kVeh});
    database->exec("INSERT INTO PMTFEE (VEH_NO, RECP_NO, AMOUNT, USED) VALUES (?, 'R5', 100, NULL)", {kVeh});
    // R6 is a second receipt of the same vehicle with the same purpose. It must survive, which
    // shows that the rows are picked by receipt number and not by vehicle.
    addLine("R6", 39, 300);

    EXPECT_EQ(fees.cancelReceipt("R5", kVeh, "Owner's request", false, false, "15-Jun-2024", "ADMIN"),
              "success");
    db::Recordset cancelled = gCnn.query("SELECT * FROM ACCOUNT_CANCEL ORDER BY PUR_CD");
    // Both lines are moved. Ordered by purpose, the first row is 39 with its fee of 300, not 99
    // with 20, and the field checks below read that first row.
    ASSERT_EQ(cancelled.recordCount(), 2);
    EXPECT_EQ(cancelled.text("REASON"), "Owner's request");
    // The cancellation date is the one passed in: "15-Jun-2024" has to arrive as the date
    // 2024-06-15.
    EXPECT_EQ(cancelled.field("CAN_DT").toDate(), QDate(2024, 6, 15));
    EXPECT_EQ(cancelled.field("FEES").toDouble(), 300);
    // Counts can not be negative, so a sum of 0 proves that each of the three tables is empty of
    // the receipt.
    EXPECT_EQ(rows("ACCOUNT", "RECP_NO = 'R5'") + rows("VERIFY_DTLS") + rows("ACCOUNT_FEE_PERIOD"), 0);
    EXPECT_EQ(rows("ACCOUNT", "RECP_NO = 'R6'"), 1);
    // The doubled apostrophe is only SQL quoting; the stored reason has a single one, as typed.
    EXPECT_EQ(rows("PMTFEE_CANCEL", "AMOUNT = 100 AND REASON = 'Owner''s request'"), 1);
    EXPECT_EQ(rows("PMTFEE"), 0);

    // A receipt number with no lines gives an error text, not a silent success.
    EXPECT_TRUE(
        fees.cancelReceipt("NOSUCH", kVeh, "x", false, false, "15-Jun-2024", "ADMIN").startsWith("Error"));
}

TEST_F(CancellationTest, InstrumentsOfTheListAloneAreCancelledAndASharedOneIsRefused)
{
    // The codes are chosen to catch loose matching: 12 is contained in 112, so a plain text search
    // for 12 would also hit the instrument of R6. Code 13 is the one that two receipts share.
    database->exec(
        "INSERT INTO TAX_DRAFT (STATE_CD, RTO_CD, DRAFT_CD, FLAG, DRAFT_NUM, DATED, AMOUNT, BANK_CODE, "
        "STATUS) VALUES ('KA', 1, 12, 'D', '00A7', '2024-06-10', 700, 'SBI', 'N'), "
        "('KA', 1, 112, 'D', '555', '2024-06-10', 900, 'SBI', 'N'), "
        "('KA', 1, 13, 'Q', '777', '2024-06-10', 900, 'SBI', 'N')");
    // Each receipt gets its list both as text in REG_DRAFT and as links from linkDrafts. R7 and R8
    // both list 13, at different places in the list.
    for (const auto &[rcpt, list] : {std::pair{"R5", ",12,"}, std::pair{"R6", ",112,"},
                                     std::pair{"R7", ",13,"}, std::pair{"R8", ",14,13,"}}) {
        database->exec("INSERT INTO REG_DRAFT (RCPT_NO, DRAFT_CD) VALUES (?, ?)", {rcpt, list});
        clsRegistrationFees::linkDrafts("REG_DRAFT", rcpt, list);
    }
    for (const char *rcpt : {"R5", "R6", "R7", "R8"})
        addLine(rcpt, 39, 300);

    // Cancelling R5 with the list ",12," moves instrument 12 alone; 112 must still be in TAX_DRAFT
    // afterwards.
    EXPECT_EQ(fees.cancelReceipt("R5", kVeh, "wrong", false, false, "15-Jun-2024", "ADMIN"), "success");
    db::Recordset draft = gCnn.query("SELECT * FROM TAX_DRAFT_CANCEL");
    ASSERT_EQ(draft.recordCount(), 1);
    EXPECT_EQ(draft.field("DRAFT_CD").toInt(), 12);
    EXPECT_EQ(draft.text("DRAFT_NUM"), "00A7"); // kept as typed
    EXPECT_EQ(draft.field("DATED").toDate(), QDate(2024, 6, 10));
    EXPECT_EQ(draft.text("CANCEL_CD"), "ADMIN");
    EXPECT_EQ(draft.field("CANCEL_DT").toDate(), QDate(2024, 6, 15));
    EXPECT_EQ(rows("TAX_DRAFT", "DRAFT_CD = 112"), 1);

    // Instrument 13 also appears in the list ",14,13," of R8, so cancelling R7 would take away the
    // payment of another receipt. The message gives the instrument's number 777, not its code 13.
    const QString refused = fees.cancelReceipt("R7", kVeh, "wrong", false, false, "15-Jun-2024", "ADMIN");
    EXPECT_TRUE(refused.startsWith("Error: Instrument 777 also paid receipt R8")) << refused.toStdString();
    // The refusal covers the whole receipt: its line stays in ACCOUNT, none is copied to
    // ACCOUNT_CANCEL, and the instrument is kept.
    EXPECT_EQ(rows("ACCOUNT", "RECP_NO = 'R7'"), 1);
    EXPECT_EQ(rows("ACCOUNT_CANCEL", "RECP_NO = 'R7'"), 0);
    EXPECT_EQ(rows("TAX_DRAFT", "DRAFT_CD = 13"), 1);
}

TEST_F(CancellationTest, NewTransportVehicleLeavesTheRegisterAndItsInspectionWaitsAgain)
{
    addNewVehicle(51);
    EXPECT_EQ(fees.cancelReceipt(kRcpt, kVeh, "Clerk's slip", true, false, "15-Jun-2024", "ADMIN"),
              "success");
    // The vehicle's row is written to OWNER_ADMIN with reason, user and date before it is gone
    // from OWNER, so a trace of the removed registration remains.
    db::Recordset audit = gCnn.query("SELECT * FROM OWNER_ADMIN");
    ASSERT_EQ(audit.recordCount(), 1);
    EXPECT_EQ(audit.text("REGN_NO"), kVeh);
    EXPECT_EQ(audit.text("ADMIN_REASON"), "Receipt Cancel");
    EXPECT_EQ(audit.text("ADMIN_BY"), "ADMIN");
    EXPECT_EQ(audit.field("ADMIN_DT").toDate(), QDate(2024, 6, 15));
    EXPECT_EQ(rows("OWNER"), 0);

    // The inspection paid with the receipt waits again under the vehicle; the earlier one stays approved.
    EXPECT_EQ(rows("FITNESS_INFO"), 0);
    // The cancelled receipt can no longer stand for the inspection, so its FEE_RCPT_NO changes
    // from R1 to the vehicle's own number KA01TP0001. The vehicle is therefore bound twice in the
    // condition.
    EXPECT_EQ(rows("TEMP_APROVE_FITNESS", "F_REG_NO = ? AND FEE_RCPT_NO = ? AND BRAKE = '1'", {kVeh, kVeh}),
              1);
    EXPECT_EQ(rows("VERIFY_DTLS", "RCPT_NO = ? AND PUR_CD = 11 AND VERIFIED_FLAG IS NULL", {kVeh}), 1);
    // The receipt's queue rows wait under the vehicle's number; the earlier
    // inspection's row keeps its own receipt.
    EXPECT_EQ(rows("VERIFY_DTLS", "RCPT_NO = 'OLD' AND PUR_CD = 11 AND VERIFIED_FLAG = 'Y'"), 1);
    EXPECT_EQ(rows("VERIFY_DTLS", "RCPT_NO = ? AND PUR_CD = 19", {kVeh}), 1);
    EXPECT_EQ(rows("VERIFY_DTLS", "RCPT_NO = ?", {kRcpt}), 0);
    // The three vehicle details go back to their waiting tables, and for axle and retrofitting a
    // history row is expected as well.
    for (const char *table : {"TEMP_APROVE_AXLE", "AXLE_HIST", "TEMP_APROVE_TRAILER",
                              "TEMP_APROVE_RETROFITTING_DTL", "RETROFITTING_DTL_HIST"})
        EXPECT_EQ(rows(table), 1) << table;
    EXPECT_EQ(rows("AXLE") + rows("TRAILER") + rows("RETROFITTING_DTL"), 0);
    EXPECT_EQ(rows("OTH_OFF_PAYMENT") + rows("OTHER_STAT_VEH") + rows("ACCOUNT"), 0);
    EXPECT_EQ(rows("ACCOUNT_CANCEL", "PUR_CD = 19 AND REASON = 'Clerk''s slip'"), 1);
}

TEST_F(CancellationTest, NewNonTransportVehicleStaysAsItsInspectionRow)
{
    // Class 7 takes the other branch: the vehicle keeps its OWNER row, and the receipt number in
    // it is replaced by the vehicle's own number.
    addNewVehicle(7);
    EXPECT_EQ(fees.cancelReceipt(kRcpt, kVeh, "wrong", true, false, "15-Jun-2024", "ADMIN"), "success");
    EXPECT_EQ(database->scalar("SELECT RCPT_NO FROM OWNER WHERE REGN_NO = ?", {kVeh}).toString(), kVeh);
    EXPECT_EQ(rows("OWNER_ADMIN", "ADMIN_REASON = 'Receipt Cancel'"), 1);
    // The retrofitting details go back to waiting here too, while the axle row checked below stays
    // where it is.
    EXPECT_EQ(rows("TEMP_APROVE_RETROFITTING_DTL"), 1);
    EXPECT_EQ(rows("RETROFITTING_DTL"), 0);
    // A non-transport inspection is not taken back.
    EXPECT_EQ(rows("FITNESS_INFO"), 1);
    EXPECT_EQ(rows("AXLE"), 1);
}

// A choice number booked with a receipt goes with it, whatever its caller
// believed of the receipt; one booked with another receipt stays.
TEST_F(CancellationTest, ChoiceNumberRowGoesWithItsReceipt)
{
    addLine(kRcpt, 60, 5000);
    database->exec("INSERT INTO FANCY_REGISTER (REGN_NO, RECP_NO, AMOUNT) VALUES (?, ?, 5000), (?, 'R2', "
                   "5000)",
                   {kVeh, kRcpt, kVeh});
    addLine("R2", 60, 5000);
    EXPECT_EQ(fees.cancelReceipt(kRcpt, kVeh, "x", false, false, "15-Jun-2024", "ADMIN"), "success");
    // Two rows were booked for the same vehicle. A total of 1 together with the check on R2 shows
    // that only the row of the cancelled receipt went.
    EXPECT_EQ(rows("FANCY_REGISTER"), 1);
    EXPECT_EQ(rows("FANCY_REGISTER", "RECP_NO = 'R2'"), 1);
}

// The administrator, who holds the disposal right, disposes.
class DisposalTest : public CancellationTest
{
protected:
    void SetUp() override
    {
        CancellationTest::SetUp();
        database->actAs("ADMIN", "mnuDisposeRcpt");
    }
    void TearDown() override
    {
        // gstrUserId is global and the tests below overwrite it, so it is emptied here to keep a
        // user from leaking into the next test.
        gstrUserId.clear();
        CancellationTest::TearDown();
    }
};

TEST_F(DisposalTest, ChosenPurposeIsClosedAndTheOthersStay)
{
    // Purpose 39 is approved and 50 still waits. Only 50 is disposed of, so every table below
    // should show a change for 50 and none for 39.
    addLine(kRcpt, 39, 300);
    addLine(kRcpt, 50, 200);
    addQueue(kRcpt, 39, "Y");
    addQueue(kRcpt, 50, {});
    database->exec("INSERT INTO TEMP_APROVE (RECP_NO, PUR_CD, DESP) VALUES (?, 50, 'x'), (?, 39, 'y')",
                   {kRcpt, kRcpt});
    database->exec("INSERT INTO FITNESS_FEE (F_REG_NO, RECP_NO, FEES) VALUES (?, ?, 200)", {kVeh, kRcpt});
    // The vehicle's earlier financier: not this receipt's, whatever the caller says of it.
    database->exec("INSERT INTO OWNER (REGN_NO, HYPO_CD) VALUES (?, 'Y')", {kVeh});
    database->exec("INSERT INTO HYPTH (H_REG_NO, FNCR_NM) VALUES (?, 'CANARA BANK')", {kVeh});

    // The last argument is true although this is no new registration. The financier in HYPTH must
    // survive that, since it was not entered with this receipt.
    EXPECT_EQ(fees.RejectReceiptTransactions(kRcpt, kVeh, "50", "Applicant's withdrawal", "ADMIN", true),
              "success");
    EXPECT_EQ(rows("HYPTH"), 1);
    EXPECT_EQ(database->scalar("SELECT HYPO_CD FROM OWNER").toString(), "Y");
    // The query selects FLAG itself, so the expected 1 is the value of the flag that closes the
    // line, not a number of rows.
    EXPECT_EQ(count("SELECT FLAG FROM ACCOUNT WHERE PUR_CD = 50"), 1);
    EXPECT_TRUE(database->scalar("SELECT FLAG FROM ACCOUNT WHERE PUR_CD = 39").isNull());
    EXPECT_EQ(rows("TEMP_APROVE"), 1);
    db::Recordset queue = gCnn.query("SELECT * FROM VERIFY_DTLS WHERE PUR_CD = 50");
    ASSERT_EQ(queue.recordCount(), 1);
    EXPECT_EQ(queue.text("VERIFIED_FLAG"), "R");
    EXPECT_EQ(queue.text("REASON_VERIFY"), "Applicant's withdrawal");
    EXPECT_EQ(queue.text("VERIFIED_BY"), "ADMIN");
    EXPECT_EQ(queue.field("VERIFIED_ON").toDate(), QDate(2024, 6, 15));
    EXPECT_EQ(rows("VERIFY_DTLS", "PUR_CD = 39 AND VERIFIED_FLAG = 'Y'"), 1);
    // The fitness fee was not chosen: it stays, unused.
    EXPECT_EQ(rows("FITNESS_FEE", "FLAG IS NULL"), 1);
}

TEST_F(DisposalTest, DecidedTransactionOrNoChoiceIsRefusedWithNothingChanged)
{
    addLine(kRcpt, 39, 300);
    addLine(kRcpt, 50, 200);
    addQueue(kRcpt, 39, "Y");
    database->exec("INSERT INTO TEMP_APROVE (RECP_NO, PUR_CD, DESP) VALUES (?, 50, 'x')", {kRcpt});
    // Purpose 50 alone could be disposed of, but 39 is already approved, and one decided purpose
    // refuses the whole list.
    EXPECT_EQ(
        fees.RejectReceiptTransactions(kRcpt, kVeh, "39,50", "r", "ADMIN", false),
        "Error: Some of The Transaction(s) have been Verified by some other user!!! Please Re-enter the "
        "Receipt No.");
    // A list must hold at least one purpose, and each element that is not empty must be a number:
    // "50,x" is refused as a whole although 50 is valid.
    for (const QString &p : {QString(""), QString(" , "), QString("50,x")})
        EXPECT_TRUE(fees.RejectReceiptTransactions(kRcpt, kVeh, p, "r", "ADMIN", false).startsWith("Error"));
    EXPECT_EQ(fees.RejectReceiptTransactions("NOSUCH", kVeh, "50", "r", "ADMIN", false),
              "Error: Receipt number NOSUCH not found.");
    // Only a user holding the right disposes, and only in his own name.
    EXPECT_EQ(fees.RejectReceiptTransactions(kRcpt, kVeh, "50", "r", "CLERK", false),
              "Error: A disposal is recorded under the logged-in user only.");
    // With CLERK logged in, the name and the user agree, so the call gets past the check above and
    // is stopped by the missing right instead.
    gstrUserId = "CLERK";
    EXPECT_EQ(fees.RejectReceiptTransactions(kRcpt, kVeh, "50", "r", "CLERK", false),
              "Error: You are not authorised to dispose of the transactions of a receipt.");
    EXPECT_EQ(rows("ACCOUNT", "FLAG IS NULL"), 2);
    EXPECT_EQ(rows("TEMP_APROVE"), 1);
    EXPECT_EQ(rows("VERIFY_DTLS"), 1);

    // A disapproved transaction still waits: it is disposed of.
    gstrUserId = "ADMIN";
    database->exec("UPDATE VERIFY_DTLS SET VERIFIED_FLAG = 'N'");
    EXPECT_EQ(fees.RejectReceiptTransactions(kRcpt, kVeh, "39,50", "r", "ADMIN", false), "success");
    // Only purpose 39 had a queue row. The second "R" row is the one for 50, which the disposal
    // adds when none exists.
    EXPECT_EQ(rows("VERIFY_DTLS", "VERIFIED_FLAG = 'R'"), 2);
}

TEST_F(DisposalTest, NewVehicleDisposedWithAnEmptyElementInTheList)
{
    addNewVehicle(51);
    // Takes away both inspection rows, that of the receipt and the "OLD" one, so purpose 11 is
    // disposed of without any queue row to start from.
    database->exec("DELETE FROM VERIFY_DTLS WHERE PUR_CD = 11");
    database->exec("INSERT INTO FITNESS_FEE (F_REG_NO, RECP_NO, FEES) VALUES (?, ?, 200)", {kVeh, kRcpt});
    // The empty element between the commas is skipped, leaving 19 and 11. This differs from a list
    // with no number in it at all, which is refused.
    EXPECT_EQ(fees.RejectReceiptTransactions(kRcpt, kVeh, "19,,11", "Rejected", "ADMIN", true), "success");
    EXPECT_EQ(rows("OWNER_ADMIN", "ADMIN_REASON = 'Receipt Disposed/Rejected'"), 1);
    EXPECT_EQ(rows("OWNER"), 0);
    EXPECT_EQ(rows("VERIFY_DTLS", "RCPT_NO = ? AND VERIFIED_FLAG = 'R'", {kRcpt}), 2);
    // The disposed registration leaves no waiting row under the vehicle's number.
    EXPECT_EQ(rows("VERIFY_DTLS", "RCPT_NO = ? AND PUR_CD = 19", {kVeh}), 0);
    // Choosing purpose 11 also marks the fitness fee as used. In the test above that chose only
    // 50, the same kind of fee stayed unmarked.
    EXPECT_EQ(rows("FITNESS_FEE", "FLAG = 1"), 1);
    // A disposal keeps the fee line in ACCOUNT and only flags it; a cancellation moves it to
    // ACCOUNT_CANCEL.
    EXPECT_EQ(rows("ACCOUNT", "PUR_CD = 19 AND FLAG = 1"), 1);
}

TEST_F(DisposalTest, ApprovedInspectionStaysUnlessItsPurposeIsChosen)
{
    addNewVehicle(51);
    // Puts the approved inspection under the vehicle's number instead of R1. The condition on
    // RCPT_NO leaves the "OLD" row alone, so two approved rows of purpose 11 remain.
    database->exec("UPDATE VERIFY_DTLS SET RCPT_NO = REGN_NO WHERE PUR_CD = 11 AND RCPT_NO = ?", {kRcpt});
    addLine(kRcpt, 50, 200);
    EXPECT_EQ(fees.RejectReceiptTransactions(kRcpt, kVeh, "50", "r", "ADMIN", false), "success");
    EXPECT_EQ(rows("FITNESS_INFO"), 1);
    EXPECT_EQ(rows("VERIFY_DTLS", "PUR_CD = 11 AND VERIFIED_FLAG = 'Y'"), 2);
    EXPECT_EQ(rows("OWNER"), 1); // the new registration itself was not chosen: its vehicle stays

    // Now the inspection's own purpose is chosen, so it is taken back: it leaves FITNESS_INFO and
    // waits again under the vehicle's number, while "OLD" stays approved.
    EXPECT_EQ(fees.RejectReceiptTransactions(kRcpt, kVeh, "11", "r", "ADMIN", false), "success");
    EXPECT_EQ(rows("FITNESS_INFO"), 0);
    EXPECT_EQ(rows("TEMP_APROVE_FITNESS"), 1);
    EXPECT_EQ(rows("VERIFY_DTLS", "RCPT_NO = 'OLD' AND VERIFIED_FLAG = 'Y'"), 1);
    EXPECT_EQ(rows("VERIFY_DTLS", "RCPT_NO = ? AND PUR_CD = 11 AND VERIFIED_FLAG IS NULL", {kVeh}), 1);
}

// The test a fitness fee paid for is the fee's use: approved, it keeps the
// receipt, as an entered one does.
TEST_F(CancellationTest, InspectionApprovedWithItsFitnessFeeKeepsTheReceipt)
{
    // FLAG is left unset, so the fee is not marked as used. The refusal has to come from the
    // approved inspection that names this receipt.
    database->exec("INSERT INTO FITNESS_FEE (F_REG_NO, RECP_NO, FEES, VH_CLASS) VALUES (?, ?, 200, 51)",
                   {kVeh, kRcpt});
    addQueue(kRcpt, 11, "Y");
    database->exec(
        "INSERT INTO FITNESS_INFO (F_REG_NO, FEE_RCPT_NO, VH_CLASS, FIT_RESULT, FIT_CHK_DT) VALUES "
        "(?, ?, 51, 'P', '2024-06-14')",
        {kVeh, kRcpt});
    const QString before = TestDatabase::everyRow();
    // The text is built from the inspection row: FIT_RESULT 'P' is shown as PASS, and FIT_CHK_DT
    // 2024-06-14 as 14-Jun-2024.
    EXPECT_EQ(fees.cancelReceipt(kRcpt, kVeh, "x", false, false, "15-Jun-2024", "ADMIN"),
              "Fitness test of KA01TP0001 (PASS on 14-Jun-2024) is already entered against this receipt, You "
              "can not Cancel this Receipt.");
    EXPECT_TRUE(TestDatabase::everyRow() == before);
}

// A line of the receipt that a service used keeps the whole receipt, and the
// refusal names the use: a permit fee its permit used (which would stay
// booked while the rest is refunded), a service entered against the receipt,
// a fitness fee used by a test since removed. Nothing is written.
TEST_F(CancellationTest, AReceiptWithAUsedLineIsRefusedNamingItsUse)
{
    // The names the refusals show come from these two tables: 901 is looked up for the permit fee
    // and 54 for the service.
    database->exec("INSERT INTO PACTION (PUR_CD, PDESC) VALUES (901, 'PERMIT FEE')");
    database->exec("INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC) VALUES (54, 'CHANGE OF ADDRESS')");
    // Each statement takes the vehicle first and the receipt second, because the loop binds them
    // in that order. R2 carries no FEE_PUR, and its refusal accordingly names no purpose.
    const struct
    {
        const char *receipt;
        const char *line;
        const char *refusal;
    } cases[] = {
        {"R1", "INSERT INTO PMTFEE (VEH_NO, RECP_NO, AMOUNT, FEE_PUR, USED) VALUES (?, ?, 200, 901, 1)",
         "Permit fee for PERMIT FEE of KA01TP0001 is already used by its permit, You can not Cancel this "
         "Receipt."},
        {"R2", "INSERT INTO GOODS_PMTFEE (VEH_NO, RECP_NO, AMOUNT, USED) VALUES (?, ?, 200, 1)",
         "Permit fee of KA01TP0001 is already used by its permit, You can not Cancel this Receipt."},
        {"R3", "INSERT INTO TEMP_APROVE (DESP, RECP_NO, PUR_CD) VALUES (?, ?, 54)",
         "Data of CHANGE OF ADDRESS is already entered against this receipt, You can not Cancel this "
         "Receipt."},
        {"R4", "INSERT INTO FITNESS_FEE (F_REG_NO, RECP_NO, FEES, FLAG) VALUES (?, ?, 200, 1)",
         "Fitness fee of KA01TP0001 is already used, You can not Cancel this Receipt."},
    };
    for (const auto &c : cases) {
        addLine(QLatin1String(c.receipt), 99, 20);
        database->exec(QLatin1String(c.line), {kVeh, QLatin1String(c.receipt)});
        // Taken after the seeding, so a difference later can only come from the refused call.
        const QString before = TestDatabase::everyRow();
        EXPECT_EQ(
            fees.cancelReceipt(QLatin1String(c.receipt), kVeh, "x", false, false, "15-Jun-2024", "ADMIN"),
            QLatin1String(c.refusal));
        EXPECT_TRUE(TestDatabase::everyRow() == before) << c.receipt;
    }
}

// The cancellation guards itself, whichever screen calls it: its user's
// right and name, the open counters of its user and of the issuing cashier,
// a receipt of today not yet used.
TEST_F(CancellationTest, TheWriterChecksItsUserTheCountersAndTheReceipt)
{
    // A book of the numbers 1 to 100 with prefix AB for CASH1 makes the first posted receipt
    // "AB1", the number used by all the cases below.
    addBook("AB", 1, 1, 100, "CASH1", "2024-06-01");
    TestDatabase::openCounters("CASH1", {"mnuFee2"});
    ASSERT_EQ(post(kVeh, {{39, 300}}), "AB1");
    gstrUserId = "ADMIN";
    // A cashier's counter, opened by his log-in of the day, is closed by
    // him; the administrator reopens it with a reason.
    const auto closeCounter = [](const char *user) {
        // Returns a function instead of closing at once: the case table is built in one go, and
        // each counter may close only when its own case is reached.
        return [user] {
            TestDatabase::grant(user, "mnuCashClose");
            gstrUserId = QLatin1String(user);
            // Closing takes two calls, first "N" with the date and then "Y". An ASSERT that fails
            // here leaves only this lambda, not the test around it.
            ASSERT_EQ(clsCheckUser().UpdateCashClose(user, "15-Jun-2024", "N", {}, {}), "success");
            ASSERT_EQ(clsCheckUser().UpdateCashClose(user, "", "Y", {}, {}), "success");
            // Back to the administrator, since the cancellation under test passes ADMIN and must
            // not fail on a wrong login.
            gstrUserId = "ADMIN";
        };
    };
    const auto reopenCounter = [](const char *user) {
        return [user] {
            TestDatabase::grant("ADMIN", "mnuOpenCash");
            ASSERT_EQ(clsCheckUser().UpdateCashClose(user, "", "N", "REOPENED", "ADMIN"), "success");
        };
    };
    // Each case breaks one condition of an otherwise valid cancellation and then puts it right, so
    // the cases can share the one receipt AB1.
    const struct
    {
        const char *refusal;
        std::function<void()> arrange, undo;
        QString user = QStringLiteral("ADMIN");
    } cases[] = {
        {"Error: You are not authorised to cancel receipts.",
         [this] { database->exec("DELETE FROM USR_PERMISSIONS"); },
         [this] { database->actAs("ADMIN", "mnuRcptCancel"); }},
        {"Error: A receipt is cancelled under the logged-in user only.", [] {}, [] {}, "CASH1"},
        {"Your Cash Counter is Closed, You Cannot Do Any Transaction.", closeCounter("ADMIN"),
         reopenCounter("ADMIN")},
        {"Error: The cash counter of CASH1 is closed; the receipt can be cancelled once the counter is "
         "opened "
         "again.",
         closeCounter("CASH1"), reopenCounter("CASH1")},
        {"Data of purpose 39 is already entered against this receipt, You can not Cancel this Receipt.",
         [] { FeeUse::useFee("AB1", 39, kVeh); },
         [this] { database->exec("UPDATE ACCOUNT SET FLAG = NULL"); }},
        {"Receipt of Previous Date, You can not Cancel this Receipt.",
         [] { rt::Clock::setFixed(QDateTime(QDate(2024, 6, 16), QTime(9, 0))); },
         [] { rt::Clock::setFixed(TestDatabase::defaultNow()); }},
    };
    for (const auto &c : cases) {
        c.arrange();
        // Today is passed as the cancellation date. In the last case the clock stands at 16 June,
        // so the refusal comes from the receipt's own date, 15 June.
        EXPECT_EQ(
            fees.cancelReceipt("AB1", kVeh, "x", false, false, rt::formatDate(rt::Clock::today()), c.user),
            QString::fromLatin1(c.refusal));
        c.undo();
        EXPECT_EQ(rows("ACCOUNT", "RECP_NO = 'AB1'"), 1) << c.refusal;
    }
    // With every condition restored the same receipt is cancelled, which shows that the refusals
    // came from what each case arranged.
    EXPECT_EQ(fees.cancelReceipt("AB1", kVeh, "x", false, false, "15-Jun-2024", "ADMIN"), "success");
    // The cancelled line keeps the issuing cashier CASH1, although the administrator cancelled it.
    EXPECT_EQ(rows("ACCOUNT_CANCEL", "RECP_NO = 'AB1' AND DEAL_CD = 'CASH1'"), 1);
}

namespace {

// A new registration paid with a hypothecation, entered with its financier by
// the clerk and approved by the officer, through the writers.
using NewRegistrationDisposalTest = RegisterWritersTest;

TEST_F(NewRegistrationDisposalTest, DisposingOfAnApprovedRegistrationsHypothecationTakesItOffTheVehicle)
{
    clsRegistration::NewVehicle paid = newCab("P0001", "CH1");
    paid.strHypoCd = "Y";
    // Codes and fees are matched by position: 600 for purpose 19 and 1500 for purpose 50.
    paid.intFeeCodes = {19, 50};
    paid.dblFees = {600, 1500};
    const QString receipt = reg.updateNewVehicle(withProposedValidity(paid));
    clsRegistration::OwnerDetails entry = shownOwnerDetails("P0001", "New Owner");
    entry.strRcptNo = receipt;
    entry.strFound = "|blnFoundOwner|";
    entry.strOwnerDtl[31] = "Y";
    // The fields of the financier are separated by "><", and the last one is the receipt, which
    // ties the hypothecation to the fee that paid for it.
    entry.colHP = {"HT><CANARA BANK><MG ROAD><BENGALURU><560001><10-Jun-2024><" + receipt};
    gstrUserId = "CLERK";
    ASSERT_EQ(reg.updateOwnerDet(entry), "success");
    collectTax("P0001", "Q", "01-Apr-2024", "30-Jun-2024", 900, "OFFICER", "15-Jun-2024");
    gstrUserId = "OFFICER";
    ApprovalQueue::noteShownCase(receipt, 19);
    ASSERT_EQ(reg.updateOwnerDetVerify("P0001", receipt, true, "", "OFFICER", "15-Jun-2024"),
              "VerifySuccess-KA01A 0001");
    // Approval replaces the temporary number P0001 with the one at the end of its answer, so the
    // lookups from here on use the new number.
    const QString allotted = "KA01A 0001";
    // Both checks are preconditions: only if the hypothecation is really on the vehicle do the "N"
    // and the empty HYPTH below prove that the disposal removed it.
    ASSERT_EQ(database->scalar("SELECT HYPO_CD FROM OWNER WHERE REGN_NO = ?", {allotted}).toString(), "Y");
    ASSERT_EQ(count("SELECT COUNT(*) FROM HYPTH WHERE H_REG_NO = ?", {allotted}), 1);

    // The administrator disposes of the hypothecation line, as the receipt
    // status hands it over: the vehicle's number, a new-registration receipt.
    database->actAs("ADMIN", "mnuDisposeRcpt");
    // The receipt status lists no approved line for disposal, so the screen
    // does not know the receipt as a new registration's.
    EXPECT_EQ(reg.RejectReceiptTransactions(receipt, allotted, "50", "NO LOAN", "ADMIN", false), "success");
    // Disposing of purpose 50 undoes only the hypothecation. The vehicle stays in the register,
    // and the row of purpose 19 stays approved.
    EXPECT_EQ(database->scalar("SELECT HYPO_CD FROM OWNER WHERE REGN_NO = ?", {allotted}).toString(), "N");
    EXPECT_EQ(count("SELECT COUNT(*) FROM HYPTH"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = ?", {allotted}), 1);
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = 19 AND VERIFIED_FLAG = 'Y'",
              {receipt}),
        1);
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = 50 AND VERIFIED_FLAG = 'R'",
              {receipt}),
        1);
}

} // namespace

// What an approved service changed stays in the register: the receipt that
// paid for it is not cancelled, whichever vehicle it served, and nothing of
// it is undone.
TEST_F(CancellationTest, AReceiptWhoseServiceIsApprovedStaysWhole)
{
    struct Case
    {
        int vhClass;
        const char *refusal;
    };
    // The same approved service is tried on a transport and a non-transport vehicle. Both are
    // refused, but the wording depends on the class.
    for (const Case &c :
         {Case{51, "Transaction 54 of this receipt is already approved, You can not Cancel this Receipt."},
          Case{7, "Fitness for New Registration is Aproved, You can not Cancel this Receipt."}}) {
        SCOPED_TRACE(c.vhClass);
        // Removes the vehicle of the previous round, because both rounds use the same registration
        // number.
        database->exec("DELETE FROM OWNER");
        database->exec("INSERT INTO OWNER (STATE_CD, RTO_CD, REGN_NO, O_NAME, VH_CLASS, ADD1) VALUES "
                       "('KA', 1, ?, 'RAVI', ?, 'NEW ADDRESS')",
                       {kVeh, c.vhClass});
        const QString rcpt = QStringLiteral("R%1").arg(c.vhClass);
        addLine(rcpt, 54, 200);
        addQueue(rcpt, 54, "Y");
        EXPECT_EQ(fees.cancelReceipt(rcpt, kVeh, "wrong", false, false, "15-Jun-2024", "ADMIN"), c.refusal);
        EXPECT_EQ(rows("ACCOUNT", "RECP_NO = ?", {rcpt}), 1);
        EXPECT_EQ(rows("VERIFY_DTLS", "RCPT_NO = ? AND VERIFIED_FLAG = 'Y'", {rcpt}), 1);
        // The address set by the approved service must still be on the vehicle, so the refusal has
        // not rolled the change back.
        EXPECT_EQ(rows("OWNER", "ADD1 = 'NEW ADDRESS'"), 1);
    }
    EXPECT_EQ(rows("ACCOUNT_CANCEL"), 0);
}
