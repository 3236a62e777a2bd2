/*
 * Tests the fee-paid transactions on a permit, from the entry of a receipt's values to the
 * officer's decision. With the switch on "Y", a replacement, a variation or a renewal marked for
 * approval parks its values in TEMP_APROVE as one text joined by semicolons; the approval applies
 * them and keeps the former state in a history table. With the switch off, or for a renewal not so
 * marked, the entry itself changes the permit. The fee line has to exist before the entry, and the
 * entry before its approval.
 */
#include "Permit1Fixture.h"

#include <functional>
#include <vector>

TEST_F(Permit1Test, ARenewalMarkedForApprovalWaitsAndIsAppliedOnce)
{
    setSwitch("Y");
    addPermit("SC/12", "KA01F4321");
    addFeeLine("R7", "KA01F4321", 902, "REN");
    // The last argument is the status 1, which marks this renewal as waiting for approval; with 0
    // the same renewal is applied at entry, as the next test shows.
    addTransStatus("KA01F4321", "R7", 902, 1);
    clsPermit1::PmtTrans t = transaction(902, "R7");
    // The new validity comes first, then the former one.
    t.strRen = {"01-Apr-2029", "31-Mar-2034", "01-Apr-2024", "31-Mar-2029"};
    EXPECT_EQ(permit1.updatePmtTrans(t), "commit");
    const QString desp = text("SELECT DESP FROM TEMP_APROVE WHERE RECP_NO = 'R7' AND PUR_CD = 902");
    EXPECT_EQ(desp, "01-Apr-2029;31-Mar-2034;01-Apr-2024;31-Mar-2029");
    EXPECT_EQ(text("SELECT VAL_TO FROM PERMIT"), "2029-03-31");
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = 'R7' AND PUR_CD = 902"), 1);
    // The helper returns the number the query yields, so this reads the status itself, moved on
    // from 1 to 2, and not a number of rows; the next line reads USED the same way and shows that
    // the fee is spent at entry, before the decision.
    EXPECT_EQ(count("SELECT STATUS FROM TRANS_STATUS"), 2);
    EXPECT_EQ(count("SELECT USED FROM PMTFEE"), 1);

    clsPermit1::Approval a = approval(902, "R7", 101);
    // Splitting the parked text gives back the four values in the order of strRen, so the approval
    // carries exactly what was entered.
    a.strRen = permits::splitPendingText(desp);
    a.strOldPmtNo = "SC/12";
    a.strRegnNo = "KA01F4321";
    EXPECT_EQ(approve(a), "commit");
    EXPECT_EQ(text("SELECT VAL_TO FROM PERMIT"), "2034-03-31");
    // The history row holds the end of the former validity, not of the new one.
    EXPECT_EQ(text("SELECT VAL_TO FROM PERMIT_RENEW WHERE RECP_NO = 'R7'"), "2029-03-31");
    EXPECT_EQ(count("SELECT COUNT(*) FROM TEMP_APROVE"), 0);
    EXPECT_EQ(text("SELECT VERIFIED_FLAG FROM VERIFY_DTLS"), "Y");
    // A second approval is refused, and the receipt keeps one history row.
    EXPECT_TRUE(approve(a).startsWith("Error: Receipt R7 is already decided (approved by OFFICER1"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM PERMIT_RENEW"), 1);
}

// A transaction its entry applied or recorded at once (a renewal not marked
// for approval, a new number) is approved on what the entry stored: the
// officer's values must be those, else the decision is refused, naming the
// change, and nothing is written.
TEST_F(Permit1Test, AnApprovalOfATransactionRecordedAtEntryTakesWhatWasRecorded)
{
    setSwitch("Y");
    addPermit("SC/12", "KA01F4321");
    // SC/5 belongs to the same vehicle, so an approval that names it by mistake cannot be told
    // apart by the vehicle alone.
    addPermit("SC/5", "KA01F4321");
    // Each case enters a transaction, builds an approval that agrees with it (shown), and alters
    // one value in a copy (other); change is the part of the refusal that sets the recorded value
    // against the offered one.
    struct Case
    {
        const char *what;
        int purCd;
        QString receipt;
        std::function<void(clsPermit1::PmtTrans &)> entry;
        std::function<void(clsPermit1::Approval &)> shown;
        std::function<void(clsPermit1::Approval &)> other;
        QString change;
    };
    const QStringList renewal = {"01-Apr-2029", "31-Mar-2034", "01-Apr-2024", "31-Mar-2029"};
    // The order matters: the new number is given to the permit that the first case renewed. For
    // the renewal the record says 2034-03-31 and the altered approval 31-Mar-2039; the refusal
    // shows both in the database's date form.
    const std::vector<Case> cases = {
        {"a renewal applied at entry", 902, "R7", [&](clsPermit1::PmtTrans &t) { t.strRen = renewal; },
         [&](clsPermit1::Approval &a) { a.strRen = renewal; },
         [](clsPermit1::Approval &a) { a.strRen[1] = "31-Mar-2039"; }, "\"2034-03-31\" where \"2039-03-31\""},
        {"a new number", 909, "R8", [](clsPermit1::PmtTrans &t) { t.strRep = {"15-Jun-2024"}; },
         [](clsPermit1::Approval &) {}, [](clsPermit1::Approval &a) { a.strOldPmtNo = "SC/5"; },
         "\"SC/12\" where \"SC/5\""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        addFeeLine(c.receipt, "KA01F4321", c.purCd);
        addTransStatus("KA01F4321", c.receipt, c.purCd, 0);
        clsPermit1::PmtTrans t = transaction(c.purCd, c.receipt);
        c.entry(t);
        ASSERT_EQ(permit1.updatePmtTrans(t), "commit");
        clsPermit1::Approval a = approval(c.purCd, c.receipt, 101);
        a.intPmtcatg = 1;
        a.strOldPmtNo = "SC/12";
        a.strRegnNo = "KA01F4321";
        c.shown(a);
        clsPermit1::Approval changed = a;
        c.other(changed);
        // The snapshot is taken after the entry has been committed, so a difference afterwards can
        // come only from the refused approval.
        const QString before = TestDatabase::everyRow();
        const QString refused = approve(changed);
        EXPECT_TRUE(refused.contains(c.change) && refused.contains("open the case again"))
            << refused.toStdString();
        EXPECT_TRUE(TestDatabase::everyRow() == before);
        // The unaltered approval still goes through: a refusal does not count as a decision.
        EXPECT_EQ(approve(a), "commit");
    }
    // Renewed, then numbered anew; the vehicle's other permit is as it was.
    EXPECT_EQ(text("SELECT VAL_TO FROM PERMIT WHERE PMT_NO = 'SC/13'"), "2034-03-31");
    EXPECT_EQ(text("SELECT VAL_TO FROM PERMIT WHERE PMT_NO = 'SC/5'"), "2029-03-31");
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE VERIFIED_FLAG = 'Y'"), 2);
}

TEST_F(Permit1Test, TransferAndDuplicateRecordsArePerReceiptAndWaitForApproval)
{
    setSwitch("Y");
    addFeeLine("R8", "KA01F4321", 903);
    clsPermit1::PmtTrans t = transaction(903, "R8");
    t.strTrfs = {"10-Jun-2024"};
    EXPECT_EQ(permit1.updatePmtTrans(t), "commit");
    // Entering the same receipt again replaces its record: one PERMIT_TFR row remains, dated the
    // 12th instead of the 10th, and still one row to verify.
    t.strTrfs = {"12-Jun-2024"};
    EXPECT_EQ(permit1.updatePmtTrans(t), "commit");
    EXPECT_EQ(count("SELECT COUNT(*) FROM PERMIT_TFR"), 1);
    EXPECT_EQ(text("SELECT TFR_DATE FROM PERMIT_TFR"), "2024-06-12");
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = 'R8'"), 1);
    EXPECT_EQ(approve(approval(903, "R8", 101)), "commit");

    addFeeLine("R9", "KA01F4321", 904);
    t = transaction(904, "R9");
    // Five empty values are accepted as complete. REASON is stored as an empty string while
    // REASON_DESP and FIR_DT become null, so a reader of the row must expect both forms.
    t.strDup = {"", "", "", "", ""};
    EXPECT_EQ(permit1.updatePmtTrans(t), "commit");
    db::Recordset dup = permit1.getDupDetails("R9");
    EXPECT_EQ(dup.value("REASON"), QVariant(QString("")));
    EXPECT_TRUE(dup.field("REASON_DESP").isNull());
    EXPECT_TRUE(dup.field("FIR_DT").isNull());
    EXPECT_EQ(dup.text("DEAL_CD"), "CLERK1");
    EXPECT_EQ(approve(approval(904, "R9", 101)), "commit");
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE VERIFIED_FLAG = 'Y'"), 2);
}

TEST_F(Permit1Test, AReplacementWaitsThenMovesThePermitToTheNewVehicleOnce)
{
    addPermit("SC/12", "KA01F4321");
    clsPermit1::PmtSurrender s;
    // The lower-case code works as C. Here the surrender takes the permit out of PERMIT and keeps
    // it in PERMIT_REPLACE with the status SUR until a new vehicle is approved.
    s.strSurrCode = "c";
    s.strPmtNo = "SC/12";
    s.strVeh_No = "KA01F4321";
    s.strSurnd_Dt = "10-Jun-2024";
    s.strEntry_Dt = "15-Jun-2024";
    ASSERT_EQ(permit1.updtPmtSurrender(s), "Surendered");
    EXPECT_EQ(text("SELECT PMT_STATUS FROM PERMIT_REPLACE"), "SUR");
    EXPECT_EQ(count("SELECT COUNT(*) FROM PERMIT"), 0);

    setSwitch("Y");
    // Parking the replacement leaves the receipt's values of other purposes alone.
    database->exec("INSERT INTO TEMP_APROVE (RECP_NO, PUR_CD, DESP) VALUES ('R9', 902, 'kept')");
    addFeeLine("R9", "KA01F4321", 905);
    // No permit number is given: the vehicle's open surrender leads to the permit.
    clsPermit1::PmtTrans t = transaction(905, "R9", "");
    t.strRep = {"KA01F9999", "20-Jun-2024"};
    EXPECT_EQ(permit1.updatePmtTrans(t), "commit");
    EXPECT_EQ(text("SELECT DESP FROM TEMP_APROVE WHERE PUR_CD = 902"), "kept");
    EXPECT_EQ(text("SELECT DESP FROM TEMP_APROVE WHERE PUR_CD = 905"), "KA01F9999;20-Jun-2024");
    EXPECT_EQ(count("SELECT COUNT(*) FROM PERMIT"), 0);

    clsPermit1::Approval a = approval(905, "R9", 101);
    a.strRep = {"KA01F9999", "20-Jun-2024"};
    a.strRegnNo = "KA01F4321";
    EXPECT_EQ(approve(a), "commit");
    db::Recordset moved = gCnn.query("SELECT * FROM PERMIT");
    ASSERT_EQ(moved.recordCount(), 1);
    EXPECT_EQ(moved.text("P_REG_NO"), "KA01F9999");
    // On its new vehicle the permit is in force, and its surrender is closed.
    EXPECT_TRUE(moved.field("PMT_STATUS").isNull());
    EXPECT_EQ(count("SELECT COUNT(*) FROM PERMIT_REPLACE"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PMT_SURND_DETAIL WHERE RESTOR_DT IS NULL"), 0);
    EXPECT_EQ(text("SELECT NEW_VEH_NO FROM PMT_SURND_DETAIL"), "KA01F9999");
    EXPECT_EQ(text("SELECT NEW_REGN_NO FROM PERMIT_REP WHERE PMT_NO = 'SC/12'"), "KA01F9999");
    EXPECT_EQ(permit1.getNewRegnNo("KA01F4321", "R9"), "KA01F9999");

    // The surrender cannot move the permit a second time.
    EXPECT_TRUE(approve(a).startsWith("Error: Receipt R9 is already decided (approved by OFFICER1"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM PERMIT_REP"), 1);
}

TEST_F(Permit1Test, AVariationWaitsThenChangesTheDomainKeepingTheFormerOne)
{
    setSwitch("Y");
    addPermit("CC/7", "KA01C2222", 102, "2029-03-31", {}, 2);
    // The former values 1 and 2 differ from the new ones, 3 and 1, so the history row cannot pass
    // the checks below by holding the new ones.
    database->exec("UPDATE PERMIT SET DOMAIN_CODE = 1, START_POINT = 2");
    TestDatabase::holdCodes("DOMAIN", {1, 3});
    TestDatabase::holdCodes("START_POINT_MAST", {1, 2});
    addFeeLine("R5", "KA01C2222", 907);
    clsPermit1::PmtTrans t = transaction(907, "R5", "CC/7", "KA01C2222", 102);
    // Date, domain, start point. The meaning of the places depends on the kind of permit: the next
    // test fills the same list differently for a route and for a goods permit.
    t.strVar = {"14-Jun-2024", "3", "1"};
    EXPECT_EQ(permit1.updatePmtTrans(t), "commit");
    EXPECT_EQ(count("SELECT DOMAIN_CODE FROM PERMIT"), 1);
    const QString desp = text("SELECT DESP FROM TEMP_APROVE WHERE RECP_NO = 'R5' AND PUR_CD = 907");
    EXPECT_EQ(desp, "14-Jun-2024;3;1");

    clsPermit1::Approval a = approval(907, "R5", 102);
    a.strVar = permits::splitPendingText(desp);
    a.strOldPmtNo = "CC/7";
    a.strRegnNo = "KA01C2222";
    EXPECT_EQ(approve(a), "commit");
    EXPECT_EQ(count("SELECT DOMAIN_CODE FROM PERMIT"), 3);
    EXPECT_EQ(count("SELECT START_POINT FROM PERMIT"), 1);
    db::Recordset var = gCnn.query("SELECT * FROM PERMIT_VAR");
    EXPECT_EQ(var.field("DOMAIN_CODE").toInt(), 1);
    EXPECT_EQ(var.field("START_POINT").toInt(), 2);
    EXPECT_EQ(var.field("VAR_DATE").toDate(), QDate(2024, 6, 14));
    // The change is recorded under the officer who applied it, not under the clerk who entered it.
    EXPECT_EQ(var.text("DEAL_CD"), "OFFICER1");
    EXPECT_EQ(count("SELECT COUNT(*) FROM TEMP_APROVE"), 0);
}

TEST_F(Permit1Test, TransactionsTakeEffectAtOnceWhileTheSwitchIsOff)
{
    // A replacement: the caller learns which permit moved.
    addPermit("SC/3", "KA01F1000");
    // Puts the permit by hand into the state a surrender for replacement leaves. SELECT * works
    // only while PERMIT_REPLACE has the columns of PERMIT in the same order.
    database->exec("INSERT INTO PERMIT_REPLACE SELECT * FROM PERMIT");
    database->exec("DELETE FROM PERMIT");
    database->exec("INSERT INTO PMT_SURND_DETAIL (VEH_NO, PMT_NO, PURPOS_CD, SURND_DT) VALUES "
                   "('KA01F1000', 'SC/3', 'C', '2024-06-01')");
    addFeeLine("R1", "KA01F1000", 905);
    // The permit number goes in empty. The call takes the transaction by reference and fills the
    // number in, which the check of strPmtNo below relies on.
    clsPermit1::PmtTrans t = transaction(905, "R1", "", "KA01F1000");
    t.strRep = {"KA01F2000", "14-Jun-2024"};
    EXPECT_EQ(permit1.updatePmtTrans(t), "commit");
    EXPECT_EQ(t.strPmtNo, "SC/3");
    EXPECT_EQ(text("SELECT P_REG_NO FROM PERMIT WHERE PMT_NO = 'SC/3'"), "KA01F2000");

    // A route variation keeps the former values.
    addPermit("SC/12", "KA01F4321");
    addFeeLine("R2", "KA01F4321", 907);
    t = transaction(907, "R2");
    TestDatabase::holdCodes("ROUTE_MASTER", {"9"});
    TestDatabase::holdCodes("SERVICE_TYPE", {"X"});
    // For this permit the date is followed by the route, and the fourth value, 8, is the number of
    // trips. The former route 7 goes to PERMIT_VAR while the permit takes route 9.
    t.strVar = {"14-Jun-2024", "9", "60", "8", "E", "X"};
    EXPECT_EQ(permit1.updatePmtTrans(t), "commit");
    db::Recordset var = gCnn.query("SELECT * FROM PERMIT_VAR");
    EXPECT_EQ(var.text("ROUT_CODE"), "7");
    EXPECT_TRUE(var.field("ROUT_LENGTH").isNull());
    EXPECT_EQ(text("SELECT ROUT_CODE FROM PERMIT WHERE PMT_NO = 'SC/12'"), "9");
    EXPECT_EQ(count("SELECT NUMBER_OF_TRIPS FROM PERMIT WHERE PMT_NO = 'SC/12'"), 8);

    // Type 110 is a goods permit here as everywhere.
    addGoodsPermit("TT/1", "KA01T2222", 110);
    addFeeLine("R3", "KA01T2222", 907);
    t = transaction(907, "R3", "TT/1", "KA01T2222", 110);
    TestDatabase::holdCodes("GD_PMT_REGION", {3});
    // For a goods permit the second value is the region and the third the goods: the former region
    // 2 goes to PERMIT_VAR, and SAND is written to the permit in GOODS_PERMIT.
    t.strVar = {"14-Jun-2024", "3", "SAND"};
    EXPECT_EQ(permit1.updatePmtTrans(t), "commit");
    EXPECT_EQ(count("SELECT REGION_CODE FROM PERMIT_VAR WHERE PMT_NO = 'TT/1'"), 2);
    EXPECT_EQ(text("SELECT GOODS_TO_CARRY FROM GOODS_PERMIT"), "SAND");

    // A renewal of the authorisation keeps the earlier one in its history.
    database->exec("INSERT INTO P_AUTH (PMT_NO, AUTH_NO, AUTH_TO, STATE_CODE) VALUES ('SC/12', 'A1', "
                   "'2024-06-30', 'HS')");
    addFeeLine("R4", "KA01F4321", 913);
    t = transaction(913, "R4");
    // The earlier authorisation A1 goes to P_AUTH_HIST, and the one that takes its place gets the
    // permit's own number, SC/12, as AUTH_NO.
    t.strHSA = {"01-Jul-2024", "30-Jun-2025"};
    EXPECT_EQ(permit1.updatePmtTrans(t), "commit");
    EXPECT_EQ(text("SELECT AUTH_NO FROM P_AUTH_HIST"), "A1");
    db::Recordset own = gCnn.query("SELECT * FROM P_AUTH");
    EXPECT_EQ(own.text("AUTH_NO"), "SC/12");
    EXPECT_EQ(own.field("AUTH_TO").toDate(), QDate(2025, 6, 30));
    // With the switch off, none of the transactions above leaves anything for an officer to
    // verify.
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS"), 0);
}

TEST_F(Permit1Test, AFailedTransactionLeavesNoTrace)
{
    addTransStatus("KA01F4321", "R7", 902, 0);
    // Both purposes have an unused fee line, so the refusals below come from the transactions' own
    // checks and not from a missing fee. No permit is added, which is what makes the first case
    // fail.
    addFeeLine("R7", "KA01F4321", 902, "REN");
    addFeeLine("R7", "KA01F4321", 905, "REP");
    struct Case
    {
        const char *what;
        clsPermit1::PmtTrans trans;
        QString expected;
    };
    clsPermit1::PmtTrans notHeld = transaction(902, "R7");
    notHeld.strRen = {"01-Apr-2029", "31-Mar-2034", "", ""};
    clsPermit1::PmtTrans missingValue = transaction(902, "R7");
    // Only the start is given; the end, expected in the second place, is missing.
    missingValue.strRen = {"01-Apr-2029"};
    clsPermit1::PmtTrans noSurrender = transaction(905, "R7");
    noSurrender.strRep = {"KA01F9999", "20-Jun-2024"};
    const QList<Case> cases = {
        {"a renewal of a permit the vehicle does not hold", notHeld,
         "Error Vehicle KA01F4321 holds no permit SC/12 to renew."},
        {"a missing value", missingValue, "Error The new validity is missing."},
        {"a replacement without its surrender", noSurrender,
         "Error Vehicle KA01F4321 has no permit surrendered for a replacement vehicle."},
    };
    // Copied rather than bound as a const reference, because updatePmtTrans may write to its
    // argument.
    for (Case c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(permit1.updatePmtTrans(c.trans), c.expected);
        // The fee stays unused after the refusal, so the receipt can still pay for a corrected
        // entry.
        EXPECT_TRUE(database->scalar("SELECT USED FROM PMTFEE").isNull());
        EXPECT_EQ(count("SELECT STATUS FROM TRANS_STATUS"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM PERMIT_RENEW"), 0);
    }

    // A value holding the separator of the waiting values is refused at entry.
    setSwitch("Y");
    clsPermit1::PmtTrans parked = transaction(905, "R7");
    // Parked as KA01;F9999;20-Jun-2024 this would split into three values instead of two, and
    // F9999 would be taken for the date.
    parked.strRep = {"KA01;F9999", "20-Jun-2024"};
    EXPECT_TRUE(
        permit1.updatePmtTrans(parked).startsWith("Error The value \"KA01;F9999\" holds the separator"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM TEMP_APROVE"), 0);
}

// Each writer of a transaction on a permit uses the fee of its receipt,
// purpose and vehicle inside its transaction: a receipt that holds no such
// line, one holding another vehicle's fee, and one whose fee was used by
// another service are each refused by name, and not a row of any table
// changes. With the switch on and off alike.
TEST_F(Permit1Test, EveryTransactionWriterRefusesAFeeItCannotUse)
{
    // Both permits exist, so the fee is the one thing wrong in the calls below.
    addPermit("SC/12", "KA01F4321");
    addGoodsPermit("GC/1", "KA01G5555");
    struct Case
    {
        const char *writer;
        QString vehicle;
        int purCd;
        std::function<QString(const QString &receipt)> write;
    };
    const std::vector<Case> cases = {
        {"transfer", "KA01F4321", 903,
         [&](const QString &r) {
             clsPermit1::PmtTrans t = transaction(903, r);
             t.strTrfs = {"10-Jun-2024"};
             return permit1.updatePmtTrans(t);
         }},
        {"duplicate (transaction)", "KA01F4321", 904,
         [&](const QString &r) {
             clsPermit1::PmtTrans t = transaction(904, r);
             t.strDup = {"LOST", "", "", "", ""};
             return permit1.updatePmtTrans(t);
         }},
        {"duplicate or replacement permit", "KA01F4321", 904,
         [&](const QString &r) {
             return permit1.updtDupRep({"KA01F4321", "SC/12", "LOST", "OWNER", "", "", "", r});
         }},
        {"home-state authorisation of a national permit", "KA01G5555", 913,
         [&](const QString &r) {
             // This writer is given a permit number and no vehicle, yet its refusal must name
             // KA01G5555, so it has to find the vehicle through GC/1.
             return permit1.updtNatPmtHSA("GC/1", "15-Jun-2024", "14-Jun-2025", "A/1", r);
         }},
    };
    for (const char *switchValue : {"N", "Y"}) {
        setSwitch(switchValue);
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const Case &c = cases[i];
            SCOPED_TRACE(std::string(c.writer) + ", switch " + switchValue);
            // Each round gets receipts of its own: the third writer with the switch on "Y" uses
            // O2Y and U2Y. A fee line left by an earlier round can then never answer for this one.
            const QString othersFee = QStringLiteral("O%1%2").arg(i).arg(switchValue);
            const QString usedFee = QStringLiteral("U%1%2").arg(i).arg(switchValue);
            addFeeLine(othersFee, "KA01X0000", c.purCd);
            addFeeLine(usedFee, c.vehicle, c.purCd);
            // Spends the fee in advance. If this did not succeed, the third receipt would still be
            // unused and the writer would rightly accept it.
            ASSERT_EQ(permit.useAFee(c.purCd, usedFee, c.vehicle), "success");
            for (const QString &receipt : {QStringLiteral("NOSUCH01"), othersFee, usedFee}) {
                SCOPED_TRACE(receipt.toStdString());
                const QString before = TestDatabase::everyRow();
                const QString answer = c.write(receipt);
                EXPECT_TRUE(
                    answer.contains(QStringLiteral("Receipt %1 holds no unused fee for ").arg(receipt)))
                    << answer.toStdString();
                EXPECT_TRUE(answer.contains(QStringLiteral(" of ") + c.vehicle)) << answer.toStdString();
                EXPECT_TRUE(TestDatabase::everyRow() == before);
            }
        }
    }
}
