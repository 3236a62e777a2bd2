#include "DecisionRace.h"
#include "Permit1Fixture.h"

#include <functional>

namespace {

clsPermit1::PassengerPermit touristPermit(const QString &rcptNo)
{
    clsPermit1::PassengerPermit p;
    p.strVehNo = "KA01T1111";
    p.strValFr = "15-Jun-2024";
    p.strValTo = "14-Jun-2029";
    p.intPmtType = 103;
    p.intPmtSubType = 2;
    p.strRcptNo = rcptNo;
    p.strStartPt = "2";
    p.intDomainCode = 3;
    p.strOpDate = "15-Jun-2024";
    p.strAction = "NEW";
    p.strAuthFr = "15-Jun-2024";
    p.strAuthTo = "14-Jun-2025";
    return p;
}

} // namespace

TEST_F(Permit1Test, APassengerPermitWaitsUnderItsReceiptUntilApproved)
{
    setSwitch("y");
    addFeeLine("R1", "KA01T1111", 901);
    addTransStatus("KA01T1111", "R1", 901, 0);
    clsPermit1::PassengerPermit p = touristPermit("R1");
    EXPECT_EQ(permit1.updatePermitPasngr(p), "R1");
    EXPECT_EQ(p.strAuthNo, "R1");
    // Entered again, it replaces what the receipt stored and is queued once.
    EXPECT_EQ(permit1.updatePermitPasngr(p), "R1");
    EXPECT_EQ(count("SELECT COUNT(*) FROM PERMIT WHERE PMT_NO = 'R1'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = 'R1' AND PUR_CD = 901 AND "
                    "VERIFIED_FLAG IS NULL"),
              1);
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM P_AUTH WHERE PMT_NO = 'R1' AND AUTH_NO = 'R1' AND STATE_CODE = 'AI'"), 1);
    EXPECT_EQ(count("SELECT USED FROM PMTFEE WHERE RECP_NO = 'R1'"), 1);
    EXPECT_EQ(count("SELECT STATUS FROM TRANS_STATUS WHERE RECP_NO = 'R1'"), 2);
    EXPECT_EQ(series(103), 0);
    db::Recordset row = gCnn.query("SELECT * FROM PERMIT WHERE PMT_NO = 'R1'");
    EXPECT_EQ(row.field("START_POINT").toInt(), 2);
    EXPECT_TRUE(row.field("PMT_CATG").isNull());
    EXPECT_TRUE(row.field("ROUT_CODE").isNull());
    EXPECT_EQ(row.field("ISS_DT").toDate(), QDate(2024, 6, 15));
    EXPECT_EQ(row.text("DEAL_CODE"), "CLERK1");

    EXPECT_EQ(approve(approval(901, "R1", 103)), "AITP/1");
    EXPECT_EQ(text("SELECT PMT_NO FROM PERMIT WHERE P_REG_NO = 'KA01T1111'"), "AITP/1");
    // The tourist permit's authorisation takes its own number at approval.
    EXPECT_EQ(text("SELECT AUTH_NO FROM P_AUTH WHERE PMT_NO = 'AITP/1'"), "1/AUTH/2024");
    db::Recordset queue = gCnn.query("SELECT * FROM VERIFY_DTLS WHERE RCPT_NO = 'R1'");
    EXPECT_EQ(queue.text("VERIFIED_FLAG"), "Y");
    EXPECT_EQ(queue.text("VERIFIED_BY"), "OFFICER1");

    // A second approval finds the permit decided and draws no number.
    EXPECT_EQ(
        approve(approval(901, "R1", 103)),
        "Error: Receipt R1 is already decided (approved by OFFICER1 on 15-Jun-2024); this decision was not "
        "saved.");
    EXPECT_EQ(series(103), 1);
    EXPECT_EQ(count("SELECT PNO FROM PMTNO_TRANS_MAST WHERE PUR = 912"), 1);
}

// Every permit writer stores codes their masters hold: a permit of a
// region renumbered since the clerk's list was filled, and a variation
// waiting for approval that names a domain no master holds (its values
// read with the ";" they are kept with), are refused naming the code, and
// nothing is stored; with the codes held both are taken.
TEST_F(Permit1Test, APermitOrAVariationNamingACodeItsMasterNoLongerHoldsIsRefused)
{
    addFeeLine("R6", "KA01G5555", 901);
    clsPermit1::GoodsPermit g = nationalPermit("R6");
    g.intRCode = 4;
    QString before = TestDatabase::everyRow();
    const QString issued = permit1.updateGoodsPmtDetails(g);
    EXPECT_TRUE(issued.contains("GD_PMT_REGION holds no code 4 (the REGION_CODE of GOODS_PERMIT)"))
        << issued.toStdString();
    EXPECT_TRUE(TestDatabase::everyRow() == before);
    TestDatabase::holdCodes("GD_PMT_REGION", {4});
    EXPECT_EQ(permit1.updateGoodsPmtDetails(g), "NP/6");

    setSwitch("Y");
    addPermit("CC/2", "KA01C2222", 102, "2029-03-31", {}, 2);
    addFeeLine("R7", "KA01C2222", 907);
    clsPermit1::PmtTrans t = transaction(907, "R7", "CC/2", "KA01C2222", 102);
    t.strVar = {"14-Jun-2024", "19", "2"};
    before = TestDatabase::everyRow();
    const QString variation = permit1.updatePmtTrans(t);
    EXPECT_TRUE(variation.contains("holds no code 19")) << variation.toStdString();
    EXPECT_TRUE(TestDatabase::everyRow() == before);
    TestDatabase::holdCodes("DOMAIN", {19});
    EXPECT_EQ(permit1.updatePmtTrans(t), "commit");
    EXPECT_EQ(text("SELECT DESP FROM TEMP_APROVE WHERE RECP_NO = 'R7' AND PUR_CD = 907"), "14-Jun-2024;19;2");
}

TEST_F(Permit1Test, ANationalPermitIsNumberedWithItsAuthorisations)
{
    addFeeLine("R4", "KA01G5555", 901);
    addFeeLine("R5", "KA01G5555", 901);
    clsPermit1::GoodsPermit g = nationalPermit("R4");
    g.authorisations = {authorisation("MH", "704512"), authorisation("TN", "")};
    EXPECT_EQ(permit1.updateGoodsPmtDetails(g), "NP/6");
    EXPECT_EQ(count("SELECT COUNT(*) FROM AUTH WHERE PERM_NO = 'NP/6' AND ISS_DATE IS NULL"), 2);
    db::Recordset own = gCnn.query("SELECT * FROM P_AUTH WHERE PMT_NO = 'NP/6'");
    EXPECT_EQ(own.text("AUTH_NO"), "NP/6");
    EXPECT_EQ(own.field("AUTH_FR").toDate(), QDate(2024, 6, 15));
    EXPECT_EQ(own.field("AUTH_TO").toDate(), QDate(2025, 6, 14));
    db::Recordset row = gCnn.query("SELECT * FROM GOODS_PERMIT WHERE PMT_NO = 'NP/6'");
    EXPECT_TRUE(row.field("ARTO").isNull());
    EXPECT_TRUE(row.field("GOODS_TO_CARRY").isNull());
    EXPECT_EQ(row.text("RECT_NO"), "R4");

    // With the switch off a receipt issues one permit; a second issue is refused untouched.
    EXPECT_EQ(permit1.updateGoodsPmtDetails(g), "Error Receipt R4 has already issued permit NP/6.");
    EXPECT_EQ(series(112), 6);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AUTH"), 2);

    setSwitch("Y");
    g = nationalPermit("R5");
    g.authorisations = {authorisation("KL", "704520")};
    EXPECT_EQ(permit1.updateGoodsPmtDetails(g), "R5");
    EXPECT_EQ(count("SELECT COUNT(*) FROM AUTH WHERE PERM_NO = 'R5'"), 1);
    clsPermit1::Approval a = approval(901, "R5", 112);
    a.strAuthTo = "14-Jun-2025";
    EXPECT_EQ(approve(a), "NP/7");
    EXPECT_EQ(count("SELECT COUNT(*) FROM AUTH WHERE PERM_NO = 'NP/7'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM P_AUTH WHERE PMT_NO = 'NP/7'"), 2);
    db::Recordset home = gCnn.query("SELECT * FROM P_AUTH WHERE PMT_NO = 'NP/7' AND STATE_CODE = 'HS'");
    EXPECT_EQ(home.text("AUTH_NO"), "1/AUTH/2024");
    EXPECT_EQ(home.text("DEAL_CD"), "OFFICER1");
    EXPECT_EQ(count("SELECT COUNT(*) FROM GOODS_PERMIT WHERE PMT_NO = 'R5'"), 0);
}

TEST_F(Permit1Test, AReceiptIssuesOnePermitAndOnlyAgainstAnUnusedFee)
{
    setSwitch("Y");
    addFeeLine("R1", "KA01T1111", 901);
    clsPermit1::PassengerPermit p = touristPermit("R1");
    ASSERT_EQ(permit1.updatePermitPasngr(p), "R1");
    ASSERT_EQ(approve(approval(901, "R1", 103)), "AITP/1");
    // Entered again after its approval, the receipt would issue a second permit.
    p = touristPermit("R1");
    EXPECT_EQ(permit1.updatePermitPasngr(p), "Error Receipt R1 has already issued permit AITP/1.");
    setSwitch("N");
    EXPECT_EQ(permit1.updatePermitPasngr(p), "Error Receipt R1 has already issued permit AITP/1.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM PERMIT"), 1);
    EXPECT_EQ(series(103), 1);

    // A receipt without a permit fee, or with its fee used, issues nothing.
    addFeeLine("R3", "KA01G5555", 901, "NEW", 1);
    for (const bool waits : {true, false}) {
        setSwitch(waits ? "Y" : "N");
        SCOPED_TRACE(waits ? "switch on" : "switch off");
        p = touristPermit("R2");
        EXPECT_EQ(permit1.updatePermitPasngr(p),
                  "Error Receipt R2 holds no unused fee for a permit of KA01T1111.");
        EXPECT_EQ(permit1.updateGoodsPmtDetails(nationalPermit("R3")),
                  "Error Receipt R3 holds no unused fee for a permit of KA01G5555.");
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM PERMIT"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GOODS_PERMIT"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO <> 'R1'"), 0);
    EXPECT_EQ(series(112), 5);
}

TEST_F(Permit1Test, TwoWorkstationsIssuingAgainstOneReceiptIssueOnePermit)
{
    addFeeLine("R7", "KA01G5555", 901);
    grant("CLERK2", "mnuOwnDetails", "901");
    gCnn.close(); // the workers are the only users of the file
    const QStringList answers =
        runWorkers("qv_permitissue_worker", {{database->path(), "R7"}, {database->path(), "R7"}});
    gCnn.open(database->connectionString(), {}, {});
    EXPECT_EQ(answers.count("GC/10"), 1) << answers.join('|').toStdString();
    EXPECT_EQ(answers.count("Error Receipt R7 has already issued permit GC/10."), 1)
        << answers.join('|').toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM GOODS_PERMIT"), 1);
    EXPECT_EQ(count("SELECT PNO FROM PMTNO_MAST WHERE TYPE = 111"), 10);
}

TEST_F(Permit1Test, ATemporaryPermitIsIssuedOncePerReceipt)
{
    const auto temporary = [](const QString &rcptNo) {
        clsPermit1::TempPermit t;
        t.strVehNo = "KA01T1111";
        t.strValFr = "15-Jun-2024";
        t.strValTo = "21-Jun-2024";
        t.intPmtType = 105;
        t.strRcptNo = rcptNo;
        t.strPurJor = "PILGRIMAGE";
        t.strRouteFr = "MYSURU";
        t.strRouteTo = "TIRUPATI";
        t.strOpDate = "15-Jun-2024";
        t.intFeePur = 914;
        return t;
    };
    addFeeLine("T1", "KA01T1111", 914);
    addFeeLine("T1", "KA01T1111", 901);
    EXPECT_EQ(permit1.updateTempPmt(temporary("T1")), "TP/1");
    EXPECT_EQ(permit1.updateTempPmt(temporary("T1")), "Error Receipt T1 has already issued permit TP/1.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM PERMIT_TEMP"), 1);
    EXPECT_EQ(series(105), 1);
    // Only the temporary permit's own fee line is used.
    EXPECT_EQ(count("SELECT COUNT(*) FROM PMTFEE WHERE RECP_NO = 'T1' AND USED = 1"), 1);

    // Waiting for approval it stands under the receipt, replaced by a second entry, queued once.
    setSwitch("Y");
    addFeeLine("T2", "KA01T1111", 914);
    EXPECT_EQ(permit1.updateTempPmt(temporary("T2")), "T2");
    EXPECT_EQ(permit1.updateTempPmt(temporary("T2")), "T2");
    EXPECT_EQ(count("SELECT COUNT(*) FROM PERMIT_TEMP WHERE RECP_NO = 'T2'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = 'T2' AND PUR_CD = 914"), 1);
    // A receipt whose fee line is of another purpose issues none.
    EXPECT_EQ(permit1.updateTempPmt(temporary("R9")),
              "Error Receipt R9 holds no unused fee for purpose 914 of KA01T1111.");
    addFeeLine("T3", "KA01T1111", 901);
    EXPECT_EQ(permit1.updateTempPmt(temporary("T3")),
              "Error Receipt T3 holds no unused fee for purpose 914 of KA01T1111.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM PERMIT_TEMP"), 2);
}

TEST_F(Permit1Test, RefusedDecisionsChangeNothing)
{
    setSwitch("Y");
    addFeeLine("R1", "KA01T1111", 901);
    clsPermit1::PassengerPermit p = touristPermit("R1");
    ASSERT_EQ(permit1.updatePermitPasngr(p), "R1");
    grant("OFFICER2", "mnuGrntAprov", "902");
    struct Case
    {
        const char *what;
        QString officer;
        int purCd;
        QString decision;
        QString reason;
        QString expected;
    };
    const QList<Case> cases = {
        {"disapproval without its reason", "OFFICER1", 901, "N", "", "Error A disapproval needs its reason."},
        {"a reason of blanks", "OFFICER1", 901, "N", "  ", "Error A disapproval needs its reason."},
        {"no right at all", "CLERK1", 901, "Y", "",
         "Error You are not allowed to use \"mnuGrntAprov\" for purpose 901; nothing was saved."},
        {"a right for other purposes", "OFFICER2", 901, "Y", "",
         "Error You are not allowed to use \"mnuGrntAprov\" for purpose 901; nothing was saved."},
        {"nobody logged in", "", 901, "Y", "", "Error  is no longer a user of this office"},
        {"a transaction that is not queued", "OFFICER1", 902, "Y", "",
         "Error: No transaction of receipt R1 waits for a decision."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        clsPermit1::Approval a = approval(c.purCd, "R1", 103);
        a.strApprove = c.decision;
        a.strReason = c.reason;
        EXPECT_TRUE(approve(a, c.officer).startsWith(c.expected));
        EXPECT_TRUE(database->scalar("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE RCPT_NO = 'R1'").isNull());
        EXPECT_EQ(text("SELECT PMT_NO FROM PERMIT"), "R1");
        EXPECT_EQ(series(103), 0);
    }

    // The officer's screen naming another type than the permit entered draws
    // from no series: refused, naming the change.
    const QString before = TestDatabase::everyRow();
    EXPECT_TRUE(approve(approval(901, "R1", 101))
                    .contains("it now holds \"103\" where \"101\" was shown. Nothing was decided"));
    EXPECT_TRUE(TestDatabase::everyRow() == before);

    // Without its series the approval is undone whole, the authorisation number included.
    database->exec("DELETE FROM PMTNO_MAST WHERE TYPE = 103");
    EXPECT_EQ(approve(approval(901, "R1", 103)), "Error Permit type 103 has no number series.");
    EXPECT_EQ(text("SELECT PMT_NO FROM PERMIT"), "R1");
    EXPECT_EQ(count("SELECT PNO FROM PMTNO_TRANS_MAST WHERE PUR = 912"), 0);

    // A disapproval with its reason leaves the permit waiting under the receipt.
    clsPermit1::Approval no = approval(901, "R1", 103);
    no.strApprove = "N";
    no.strReason = "Route not surveyed";
    EXPECT_EQ(approve(no), "commit");
    db::Recordset queue = gCnn.query("SELECT * FROM VERIFY_DTLS WHERE RCPT_NO = 'R1'");
    EXPECT_EQ(queue.text("VERIFIED_FLAG"), "N");
    EXPECT_EQ(queue.text("REASON_VERIFY"), "Route not surveyed");
    EXPECT_EQ(text("SELECT PMT_NO FROM PERMIT"), "R1");
}

TEST_F(Permit1Test, ANewPermitDrawsFromTheSeriesItsPurposeAndTypeName)
{
    struct Case
    {
        int purCd, type, category;
        QString expected;
    };
    const QList<Case> cases = {
        {901, 112, 0, "NP/6"},   // the type's own series
        {915, 112, 0, "TP/1"},   // a temporary permit's series
        {901, 102, 3, "CC3/71"}, // the category's series
        {916, 102, 6, "CC/8"},   // category 6 draws without category
        {915, 110, 0, "TT/3"},   // a type with no other series keeps its own
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        const QString rcptNo = QStringLiteral("Q%1").arg(++n);
        const QString table = c.type >= 110 ? "GOODS_PERMIT" : "PERMIT";
        database->exec(
            QStringLiteral("INSERT INTO %1 (PMT_NO, P_REG_NO, TYPE, RECT_NO) VALUES (?, ?, ?, ?)").arg(table),
            {rcptNo, "KA01X" + rcptNo, c.type, rcptNo});
        database->exec("INSERT INTO VERIFY_DTLS (RCPT_NO, REGN_NO, PUR_CD) VALUES (?, ?, ?)",
                       {rcptNo, "KA01X" + rcptNo, c.purCd});
        clsPermit1::Approval a = approval(c.purCd, rcptNo, c.type);
        a.intPmtcatg = c.category;
        a.strAuthTo = "14-Jun-2025"; // a national permit's home-state authorisation
        EXPECT_EQ(approve(a), c.expected);
        EXPECT_EQ(text(QStringLiteral("SELECT PMT_NO FROM %1 WHERE RECT_NO = ?").arg(table), {rcptNo}),
                  c.expected);
    }
}

TEST_F(Permit1Test, TwoOfficersApprovingOnePermitAtOnceNumberItOnce)
{
    setSwitch("Y");
    grant("OFFICER2", "mnuGrntAprov", "901");
    addFeeLine("R5", "KA01G5555", 901);
    ASSERT_EQ(permit1.updateGoodsPmtDetails(nationalPermit("R5")), "R5");
    gCnn.close(); // the workers are the only users of the file
    const QStringList answers =
        decideAtOnce(database->path(), "permit", "R5", "KA01G5555", {"OFFICER1", "OFFICER2"});
    gCnn.open(database->connectionString(), {}, {});
    const RaceOutcome outcome = outcomeOf(answers, "NP/6");
    EXPECT_EQ(outcome.decided, 1) << answers.join(" | ").toStdString();
    EXPECT_EQ(outcome.told, 1) << answers.join(" | ").toStdString();
    // One number and one authorisation number drawn, for the one permit.
    EXPECT_EQ(series(112), 6);
    EXPECT_EQ(count("SELECT PNO FROM PMTNO_TRANS_MAST WHERE PUR = 912"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GOODS_PERMIT WHERE PMT_NO = 'NP/6'"), 1);
}

// A permit's approval is taken on the case as the officer's screen showed
// it: one a colleague disapproved after it was opened is refused by name and
// nothing is drawn; of an approval and a disapproval at once, one stands.
TEST_F(Permit1Test, AnApprovalOnAnOlderViewIsRefusedAndOfTwoDecisionsAtOnceOneStands)
{
    setSwitch("Y");
    grant("OFFICER2", "mnuGrntAprov", "901");
    addFeeLine("R5", "KA01G5555", 901);
    ASSERT_EQ(permit1.updateGoodsPmtDetails(nationalPermit("R5")), "R5");
    gstrUserId = "OFFICER1";
    ApprovalQueue::noteShownCase("R5", 901);
    clsPermit1::Approval refusal = approval(901, "R5", 112);
    refusal.strApprove = "N";
    refusal.strReason = "NO PAPERS";
    ASSERT_EQ(approve(refusal, "OFFICER2"), "commit");
    gstrUserId = "OFFICER1";
    const QString before = TestDatabase::everyRow();
    clsPermit1::Approval late = approval(901, "R5", 112);
    late.strAuthTo = "14-Jun-2025";
    EXPECT_TRUE(permit1.updateApproval(late).contains(
        "Receipt R5 was disapproved by OFFICER2 on 15-Jun-2024 (\"NO PAPERS\") after this case was opened; "
        "nothing was decided: open the case again."));
    EXPECT_TRUE(TestDatabase::everyRow() == before);
    EXPECT_EQ(series(112), 5);

    // Opened again by both, approved by one and disapproved by the other at once.
    gCnn.close(); // the workers are the only users of the file
    const QStringList answers =
        approveAndDisapproveAtOnce(database->path(), "permit", "R5", "KA01G5555", "OFFICER1", "OFFICER2");
    gCnn.open(database->connectionString(), {}, {});
    const RaceOutcome outcome = outcomeOf(answers, "NP/6");
    EXPECT_EQ(outcome.told, 1) << answers.join(" | ").toStdString();
    const bool approved = outcome.decided == 1;
    EXPECT_EQ(approved, !answers[1].startsWith("commit")) << answers.join(" | ").toStdString();
    EXPECT_EQ(text("SELECT VERIFIED_FLAG || VERIFIED_BY FROM VERIFY_DTLS WHERE RCPT_NO = 'R5'"),
              approved ? "YOFFICER1" : "NOFFICER2");
    // A number is drawn only for the approval that stood.
    EXPECT_EQ(series(112), approved ? 6 : 5);
}

TEST_F(Permit1Test, PermitNumbersStayUniqueUnderConcurrentOfficers)
{
    setSwitch("Y");
    grant("OFFICER2", "mnuGrntAprov", "901");
    // Each officer also enters the permits he approves.
    for (const char *officer : {"OFFICER1", "OFFICER2"})
        grant(officer, "mnuOwnDetails", "901");
    constexpr int kEach = 10;
    for (const char *officer : {"OFFICER1", "OFFICER2"})
        for (int i = 0; i < kEach; ++i)
            addFeeLine(QStringLiteral("%1-R%2").arg(QLatin1String(officer)).arg(i),
                       QStringLiteral("%1-V%2").arg(QLatin1String(officer)).arg(i), 901);
    gCnn.close(); // the workers are the only users of the file
    const QStringList numbers =
        runWorkers("qv_permit1_worker", {{database->path(), QString::number(kEach), "OFFICER1"},
                                         {database->path(), QString::number(kEach), "OFFICER2"}});
    gCnn.open(database->connectionString(), {}, {});
    QSet<QString> expected;
    for (int n = 6; n < 6 + 2 * kEach; ++n)
        expected.insert(QStringLiteral("NP/%1").arg(n));
    EXPECT_EQ(QSet<QString>(numbers.begin(), numbers.end()), expected);
    EXPECT_EQ(numbers.size(), 2 * kEach);
    EXPECT_EQ(series(112), 5 + 2 * kEach);
    // Every approval took an authorisation number of its own.
    EXPECT_EQ(count("SELECT COUNT(DISTINCT AUTH_NO) FROM P_AUTH WHERE STATE_CODE = 'HS'"), 2 * kEach);
    EXPECT_EQ(count("SELECT PNO FROM PMTNO_TRANS_MAST WHERE PUR = 912"), 2 * kEach);
}

// A permit entered again under its receipt replaces only the entry of that
// receipt and vehicle: another vehicle's permit that carries the receipt's
// number (a permit series and a receipt book meeting), and its authorisation,
// stay. Passenger, goods and temporary permits alike.
TEST_F(Permit1Test, AnEntryReplacedUnderItsReceiptLeavesAnotherVehiclesPermitOfThatNumber)
{
    struct Case
    {
        const char *kind;
        std::function<QString(const QString &vehicle, const QString &receipt)> enter;
        const char *table;
        const char *vehicleColumn;
        int purCd;
    };
    const auto passenger = [this](const QString &vehicle, const QString &receipt) {
        clsPermit1::PassengerPermit p = touristPermit(receipt);
        p.strVehNo = vehicle;
        p.strAuthNo = "AI/77";
        return permit1.updatePermitPasngr(p);
    };
    const auto temporary = [this](const QString &vehicle, const QString &receipt) {
        clsPermit1::TempPermit t;
        t.strVehNo = vehicle;
        t.strValFr = "15-Jun-2024";
        t.strValTo = "14-Jul-2024";
        t.intPmtType = 105;
        t.strRcptNo = receipt;
        t.strPurJor = "MARRIAGE PARTY";
        t.strOpDate = t.strValFr;
        t.intFeePur = 915;
        return permit1.updateTempPmt(t);
    };
    const auto goods = [this](const QString &vehicle, const QString &receipt) {
        clsPermit1::GoodsPermit g;
        g.strVehNo = vehicle;
        g.strValFr = "15-Jun-2024";
        g.strValTo = "14-Jun-2029";
        g.strRecptNo = receipt;
        g.intPmtType = 111;
        g.strAction = "NEW";
        g.strDate = g.strValFr;
        return permit1.updateGoodsPmtDetails(g);
    };
    const QList<Case> cases{{"passenger", passenger, "PERMIT", "P_REG_NO", 901},
                            {"goods", goods, "GOODS_PERMIT", "P_REG_NO", 901},
                            {"temporary", temporary, "PERMIT_TEMP", "REGN_NO", 915}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        // Numbered at once from its series.
        setSwitch("N");
        const QString paid = QStringLiteral("R9") + QString::fromLatin1(c.kind).left(1).toUpper();
        addFeeLine(paid, "KA01T1111", c.purCd);
        const QString number = c.enter("KA01T1111", paid);
        ASSERT_FALSE(number.startsWith("Error")) << number.toStdString();
        // Another vehicle's fee receipt of the same number; its permit waits under it.
        setSwitch("Y");
        addFeeLine(number, "KA01T2222", c.purCd);
        EXPECT_EQ(c.enter("KA01T2222", number), number);
        const QString holders = QStringLiteral("SELECT %1 FROM %2 WHERE PMT_NO = ? ORDER BY %1")
                                    .arg(QLatin1String(c.vehicleColumn), QLatin1String(c.table));
        const auto holding = [&] {
            QStringList vehicles;
            for (db::Recordset rs = gCnn.query(holders, {number}); !rs.eof(); rs.moveNext())
                vehicles << rs.field(0).toString();
            return vehicles;
        };
        ASSERT_EQ(holding(), (QStringList{"KA01T1111", "KA01T2222"}));
        // Entered again: its own entry is replaced, the other permit stays.
        EXPECT_EQ(c.enter("KA01T2222", number), number);
        EXPECT_EQ(holding(), (QStringList{"KA01T1111", "KA01T2222"}));
        // Each tourist permit keeps its own authorisation: the issued one's
        // typed number, the waiting one's numbered as its receipt.
        if (QLatin1String(c.table) == QLatin1String("PERMIT")) {
            for (const QString &authNo : {QStringLiteral("AI/77"), number})
                EXPECT_EQ(
                    count("SELECT COUNT(*) FROM P_AUTH WHERE PMT_NO = ? AND AUTH_NO = ?", {number, authNo}),
                    1)
                    << authNo.toStdString();
        }
    }
}
