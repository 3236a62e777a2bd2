/*
 * Runs the permit writers against a small seeded database and reads back both the rows they wrote
 * and the rows they had to leave alone. An issue touches three things that must move together: a
 * number series in PMTNO_MAST, a fee line marked USED, and the permit row with its authorisations.
 * Most tests therefore pair a successful write with a refused one and check that the refusal moved
 * neither the series nor the fee. Fee lines are added inside each test, while the series and the
 * clerk's rights come from SetUp, so expected numbers such as SC/13 follow from the seed there.
 */
#include "PermitsFixture.h"

class WritersTest : public PermitTest
{
protected:
    void SetUp() override
    {
        PermitTest::SetUp();
        // PNO is the last number issued, not the next one: a series seeded at 12 gives SC/13
        // first. The mix of rows matters to the tests: 101 has series only under categories, 102
        // has one with and one without, and 105, 107 and 110 have none. Changing a PNO here shifts
        // the numbers expected throughout.
        database->exec("INSERT INTO PMTNO_MAST (TYPE, PCAT, PNO, PREFIX, SUFFIX) VALUES "
                       "(101, 1, 12, 'SC/', NULL), (101, 3, 40, 'SCX/', '/K'), (102, 3, 70, 'CC3/', NULL), "
                       "(102, NULL, 7, 'CC/', NULL), (106, NULL, 41, 'AR/', NULL), (111, 2, 9, 'GC/', NULL), "
                       "(112, NULL, 5, 'NP/', NULL)");
        // The clerk of the permit counter, who also prints permits and keeps
        // the routes and the pollution certificates.
        for (const char *item : {"mnuPrintNewRC", "mnuMastTab", "mnuPUCC"})
            TestDatabase::grant("CLERK1", item);
        TestDatabase::grant("CLERK1", "mnuOwnDetails", "901,902,903,904");
        // The route and the further category the permits below name.
        TestDatabase::holdCodes(QStringLiteral("ROUTE_MASTER"), {"7"});
        TestDatabase::holdCodes(QStringLiteral("PMT_CATEGORY"), {3});
    }

    // Fills in route, length, domain and category whatever the type, so that a column left NULL in
    // PERMIT shows the writer's choice by type and not a gap in the input. A category of 0 stands
    // for none. Vehicle and receipt must match a line from addFeeLine, or the issue is refused.
    static clsPermit::PassengerPermit passenger(int type, int category = 1)
    {
        clsPermit::PassengerPermit p;
        p.strVehNo = "KA01F4321";
        p.strValFr = "15-Jun-2024";
        p.strValTo = "14-Jun-2029";
        p.intPmtType = type;
        p.strAction = "NEW";
        p.strRcptNo = "R1";
        p.intPmtcatg = category;
        p.strStartPt = "2";
        p.intDomainCode = 3;
        p.strRoutCode = "7";
        p.intRoutLen = 45;
        p.intNoOfTrips = 6;
        p.strServType = "O";
        p.strParking = "CITY BUS STAND";
        return p;
    }
    // The values are positional. The fourth is the amount as text, which must read as a number to
    // be stored, and the eighth ends up in AUTH_TO. Empty texts are there to be stored as NULL, as
    // is an empty draftNo.
    static permits::Authorisation authorisation(const QString &state, const QString &draftNo)
    {
        return {state, draftNo, "14-Jun-2024", "5000", "SBI", "", "15-Jun-2024", "14-Jun-2025", ""};
    }
    static clsPermit::GoodsPermit goods(int type)
    {
        clsPermit::GoodsPermit g;
        g.strVehNo = "KA01G5555";
        g.strValFr = "15-Jun-2024";
        g.strValTo = "14-Jun-2029";
        g.strRecptNo = "R3";
        g.intPmtType = type;
        // The blanks are part of the test: the row is expected to hold NEW without them, so the
        // writer has to trim the action.
        g.strAction = " NEW ";
        g.strReplacementDt = "";
        return g;
    }
    // Joins the numbers of the whole table into one text, so comparing it before and after a call
    // notices a change in any series, not just the one the call was aimed at.
    QString seriesNumberText() { return text("SELECT GROUP_CONCAT(PNO) FROM PMTNO_MAST"); }
    // SQL's = never matches NULL, hence the separate IS NULL query. Pass QVariant() for the series
    // without a category; 0 would look for a PCAT of 0 and miss it.
    qint64 seriesNumber(int type, const QVariant &category)
    {
        return category.isNull()
                   ? count("SELECT PNO FROM PMTNO_MAST WHERE TYPE = ? AND PCAT IS NULL", {type})
                   : count("SELECT PNO FROM PMTNO_MAST WHERE TYPE = ? AND PCAT = ?", {type, category});
    }
};

TEST_F(WritersTest, APermitNumberRaisesExactlyOneSeries)
{
    struct Case
    {
        int type, category;
        QString expected;
    };
    // The cases share one database and run in order, so each sees the numbers taken before it:
    // category 3 of type 101 goes from 40 to 41 and then 42. Reordering or repeating a case
    // changes what is expected.
    const QList<Case> cases = {
        {101, 3, "SCX/41/K"},
        {101, 3, "SCX/42/K"},
        // Without a category: the type's series kept without one.
        {102, 0, "CC/8"},
        // ... or, when the type keeps none, its first series.
        {101, 0, "SC/13"},
        {111, 0, "GC/10"},
        {102, 4, "Error: NoPmtNumber"},
        {110, 0, "Error: NoPmtNumber"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.category));
        EXPECT_EQ(permit.getNewPmtNo(c.type, c.category), c.expected);
    }
    // Still at its seed, although type 102 was asked twice: without a category it raised the NULL
    // series from 7 to 8, and the unknown category 4 was refused instead of falling back on
    // another series.
    EXPECT_EQ(seriesNumber(102, 3), 70);
    EXPECT_EQ(seriesNumber(101, 1), 13);
    EXPECT_EQ(seriesNumber(101, 3), 42);

    // A missing series is an answer, not a failure of the caller's transaction.
    db::Transaction transaction(gCnn);
    // Asked inside an open transaction, the missing series must leave it usable: the next call
    // still raises 112 from 5 to 6, and the commit has to keep that.
    EXPECT_EQ(permit.getNewPmtNo(110, 0), "Error: NoPmtNumber");
    EXPECT_EQ(permit.getNewPmtNo(112, 0), "NP/6");
    EXPECT_NO_THROW(transaction.commit());
    EXPECT_EQ(seriesNumber(112, QVariant()), 6);
}

TEST_F(WritersTest, PassengerPermitsAreWrittenWithTheColumnsOfTheirType)
{
    // seriesCategory is what the permit is handed, category what PMT_CATG should then hold. They
    // differ for type 106, where 0 goes in and NULL is expected; QVariant() stands for NULL in the
    // other columns too.
    struct Case
    {
        int type, seriesCategory;
        QString receipt, number;
        QVariant category, domain, routeLength, routeCode;
    };
    const QList<Case> cases = {
        {101, 1, "R1", "SC/13", 1, QVariant(), 45, "7"},
        {102, 3, "R2", "CC3/71", 3, 3, 45, QVariant()},
        // Types 106 and 107 are issued without a category.
        {106, 0, "R3", "AR/42", QVariant(), 3, QVariant(), QVariant()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.type));
        // Each permit against the fee of its own receipt.
        addFeeLine(c.receipt, "KA01F4321", 901, "NEW");
        clsPermit::PassengerPermit p = passenger(c.type, c.seriesCategory);
        p.strRcptNo = c.receipt;
        const QString number = permit.updatePermitPasngr(p);
        // Asserted and not just expected, because the row below is looked up by this number.
        ASSERT_EQ(number, c.number);
        db::Recordset row = gCnn.query("SELECT * FROM PERMIT WHERE PMT_NO = ?", {number});
        // Compared as text so that 45 matches whichever numeric type the driver returns; a NULL
        // column and QVariant() both turn into an empty text.
        EXPECT_EQ(row.field("PMT_CATG").value().toString(), c.category.toString());
        EXPECT_EQ(row.field("DOMAIN_CODE").value().toString(), c.domain.toString());
        EXPECT_EQ(row.field("ROUT_LENGTH").value().toString(), c.routeLength.toString());
        EXPECT_EQ(row.field("ROUT_CODE").value().toString(), c.routeCode.toString());
        EXPECT_EQ(row.field("VAL_TO").toDate(), QDate(2029, 6, 14));
        EXPECT_EQ(row.field("START_POINT").toInt(), 2);
        EXPECT_EQ(row.text("PARKING"), "CITY BUS STAND");
        // Empty optional texts are stored as NULL.
        EXPECT_TRUE(row.field("GOODS_TO_CARRY").isNull());
        EXPECT_TRUE(row.field("REPLACE_DATE").isNull());
        EXPECT_TRUE(row.field("PMT_STATUS").isNull());
        EXPECT_EQ(row.text("DEAL_CODE"), "CLERK1");
        EXPECT_EQ(row.field("OP_DATE").toDate(), QDate(2024, 6, 15));
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM PMTFEE WHERE USED = 1"), 3);
    // A fee pays for one permit: the receipt's fee, once used, issues no second.
    const QString before = seriesNumberText();
    // passenger() names receipt R1 by default, which the first case of the loop has already used
    // up.
    const QString refused = permit.updatePermitPasngr(passenger(101));
    EXPECT_TRUE(refused.startsWith("Error: Receipt R1 holds no unused fee for ")) << refused.toStdString();
    EXPECT_TRUE(refused.endsWith(" of KA01F4321.")) << refused.toStdString();
    EXPECT_EQ(seriesNumberText(), before);
}

TEST_F(WritersTest, APermitTypeWithoutAPermitRowIsRefusedWithoutTakingANumberOrTheFee)
{
    addFeeLine("R1", "KA01F4321", 901, "NEW");
    // Gives type 105 a series of its own, so the refusal cannot be put down to a missing number
    // and the unchanged 3 means something.
    database->exec("INSERT INTO PMTNO_MAST (TYPE, PCAT, PNO, PREFIX) VALUES (105, 1, 3, 'TP/')");
    const QString result = permit.updatePermitPasngr(passenger(105));
    EXPECT_TRUE(result.startsWith("Error")) << result.toStdString();
    EXPECT_EQ(seriesNumber(105, 1), 3);
    EXPECT_TRUE(database->scalar("SELECT USED FROM PMTFEE").isNull());
    EXPECT_EQ(count("SELECT COUNT(*) FROM PERMIT"), 0);

    // A missing series is refused the same way, the fee left unused.
    EXPECT_EQ(permit.updatePermitPasngr(passenger(107)), "Error: NoPmtNumber");
    // No fee line exists for this vehicle, yet the answer is about the number: for goods permits a
    // missing series is reported ahead of a missing fee.
    EXPECT_EQ(permit.updateGoodsPmtDetails(goods(110)), "Error: NoPmtNumber");
    EXPECT_TRUE(database->scalar("SELECT USED FROM PMTFEE").isNull());
}

TEST_F(WritersTest, AnIssueThatFailsAfterItsNumberLeavesTheSeriesAndTheFeeAsTheyWere)
{
    addFeeLine("R1", "KA01F4321", 901, "NEW");
    // The trigger lets the number be taken and then fails the insert into PERMIT. SQLite's ABORT
    // undoes only the failing statement, so the series returns to 12 only if the writer rolls back
    // its whole transaction. The trigger's own text comes back after "Error: ".
    database->exec(
        "CREATE TRIGGER REFUSE_PERMIT BEFORE INSERT ON PERMIT BEGIN SELECT RAISE(ABORT, 'no'); END");
    EXPECT_EQ(permit.updatePermitPasngr(passenger(101)), "Error: no");
    EXPECT_EQ(seriesNumber(101, 1), 12);
    EXPECT_TRUE(database->scalar("SELECT USED FROM PMTFEE").isNull());
}

TEST_F(WritersTest, APassengerRenewalChangesOnlyValidityActionAndReceiptAfterAHistoryCopy)
{
    addPermit("SC/5", "KA01F4321");
    addPermit("SC/6", "KA01F4321");
    addFeeLine("R9", "KA01F4321", 902, "REN");
    clsPermit::PassengerPermit p = passenger(101);
    // This flag turns the call from an issue into a renewal of the permit named in strCurrPmtNo. A
    // renewal takes no number, and its success is an empty text where an issue returns the new
    // number.
    p.blnUpdtPmt = true;
    p.strCurrPmtNo = "SC/5";
    p.strRcptNo = "R9";
    p.strAction = "REN";
    // A start date the renewal must ignore: VAL_FR is expected to stay at 1 April 2024 while
    // VAL_TO moves to 14 June 2029.
    p.strValFr = "01-Jan-2030";
    EXPECT_EQ(permit.updatePermitPasngr(p), "");
    db::Recordset row = gCnn.query("SELECT * FROM PERMIT WHERE PMT_NO = 'SC/5'");
    EXPECT_EQ(row.text("PMT_ACTION"), "REN");
    EXPECT_EQ(row.text("RECT_NO"), "R9");
    EXPECT_EQ(row.field("VAL_TO").toDate(), QDate(2029, 6, 14));
    EXPECT_EQ(row.field("VAL_FR").toDate(), QDate(2024, 4, 1));
    EXPECT_EQ(row.text("DEAL_CODE"), "OLDCLERK");
    // SC/6 belongs to the same vehicle, so this shows that the renewal goes by permit number and
    // not by vehicle.
    EXPECT_EQ(text("SELECT RECT_NO FROM PERMIT WHERE PMT_NO = 'SC/6'"), "R1");
    db::Recordset hist = gCnn.query("SELECT * FROM PERMIT_HIST");
    ASSERT_EQ(hist.recordCount(), 1);
    EXPECT_EQ(hist.text("RECT_NO"), "R1");
    EXPECT_EQ(hist.field("VAL_TO").toDate(), QDate(2029, 3, 31));
    EXPECT_EQ(seriesNumber(101, 1), 12);
    EXPECT_EQ(count("SELECT USED FROM PMTFEE"), 1);

    // A permit the vehicle does not hold is not renewed, and its fee stays unused.
    database->exec("UPDATE PMTFEE SET USED = NULL");
    // The fee has just been made unused again, so the refusal must come from the unknown permit
    // and not from a spent receipt. The history count staying at 1 shows that no copy was left
    // behind.
    p.strCurrPmtNo = "SC/7";
    EXPECT_TRUE(permit.updatePermitPasngr(p).startsWith("Error"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM PERMIT_HIST"), 1);
    EXPECT_TRUE(database->scalar("SELECT USED FROM PMTFEE").isNull());
}

TEST_F(WritersTest, ANationalGoodsPermitIsWrittenWithItsAuthorisations)
{
    addFeeLine("R3", "KA01G5555", 901);
    // A permit of type 112 with authorisations uses two fee lines of one receipt, 901 and 912; the
    // count of used lines below expects both.
    addFeeLine("R3", "KA01G5555", 912);
    clsPermit::GoodsPermit g = goods(112);
    g.authorisations = {authorisation("MH", "1001"), authorisation("TN", "")};
    EXPECT_EQ(permit.updateGoodsPmtDetails(g), "NP/6");
    db::Recordset row = gCnn.query("SELECT * FROM GOODS_PERMIT");
    EXPECT_EQ(row.text("PMT_ACTION"), "NEW");
    EXPECT_EQ(row.text("GOODS_TO_CARRY"), "");
    // Unlike the passenger permit's column of the same name, this one holds an empty text and not
    // NULL, which the text comparison alone might not tell apart.
    EXPECT_FALSE(row.field("GOODS_TO_CARRY").isNull());
    EXPECT_TRUE(row.field("VEH_REPLACE_ON").isNull());
    EXPECT_TRUE(row.field("ISS_DT").isNull());
    EXPECT_EQ(row.field("VAL_FR").toDate(), QDate(2024, 6, 15));
    EXPECT_EQ(row.text("DEAL_CODE"), "CLERK1");
    EXPECT_EQ(count("SELECT COUNT(*) FROM PMTFEE WHERE USED = 1"), 2);
    db::Recordset auth = gCnn.query("SELECT * FROM AUTH ORDER BY A_STATE");
    ASSERT_EQ(auth.recordCount(), 2);
    EXPECT_EQ(auth.text("PERM_NO"), "NP/6");
    EXPECT_EQ(auth.field("AMONT").toLongLong(), 5000);
    EXPECT_EQ(auth.field("AUTH_TO").toDate(), QDate(2025, 6, 14));
    EXPECT_TRUE(auth.field("BNK_STN").isNull());
    EXPECT_EQ(auth.text("AUTH_DLCD"), "CLERK1");
    // Ordered by state, MH comes first and TN second; TN is the one handed an empty draft number.
    auth.moveNext();
    EXPECT_TRUE(auth.field("DR_NO").isNull());

    // Another type writes no authorisation, whatever it is handed.
    addFeeLine("R4", "KA01G5555", 901);
    g = goods(111);
    g.strRecptNo = "R4";
    g.authorisations = {authorisation("MH", "1002")};
    EXPECT_EQ(permit.updateGoodsPmtDetails(g), "GC/10");
    EXPECT_EQ(count("SELECT COUNT(*) FROM AUTH"), 2);

    // An amount that is no number fails the whole issue, its fee unused.
    addFeeLine("R5", "KA01G5555", 901);
    g = goods(112);
    g.strRecptNo = "R5";
    g.authorisations = {authorisation("MH", "1003"), authorisation("KL", "1004")};
    // Only the second authorisation is bad. AUTH staying at 2 rows shows that the good one before
    // it was not kept, and the series staying at 6 that the number was given back.
    g.authorisations[1].strAmount = "";
    const QString failed = permit.updateGoodsPmtDetails(g);
    EXPECT_TRUE(failed.startsWith("Error: ")) << failed.toStdString();
    EXPECT_FALSE(failed.contains("holds no unused fee")) << failed.toStdString();
    EXPECT_EQ(seriesNumber(112, QVariant()), 6);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AUTH"), 2);
    EXPECT_TRUE(database->scalar("SELECT USED FROM PMTFEE WHERE RECP_NO = 'R5'").isNull());
    // The national permit's receipt, used, issues no second permit.
    g.authorisations = {};
    EXPECT_TRUE(permit.updateGoodsPmtDetails(goods(112)).startsWith("Error: Receipt R3 holds no unused fee"));
}

TEST_F(WritersTest, GoodsRenewalAndAuthorisationsKeepTheirOldRowsInHistory)
{
    addGoodsPermit("GC/1", "KA01G5555");
    addGoodsPermit("GC/2", "KA01G5555");
    addFeeLine("R7", "KA01G5555", 902, "REN");
    // Goods renewal goes by vehicle, so one call and one fee renew both GC/1 and GC/2, each with
    // its own history copy. The passenger renewal touches only the permit it names.
    EXPECT_EQ(permit.updtRenewal("KA01G5555", "01-Apr-2029", "31-Mar-2034", "R7", "REN", "15-Jun-2024"),
              "success");
    EXPECT_EQ(count("SELECT COUNT(*) FROM GOODS_PERMIT_HIST"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GOODS_PERMIT WHERE VAL_TO = '2034-03-31' AND RECT_NO = 'R7' AND "
                    "DEAL_CODE = 'CLERK1'"),
              2);
    EXPECT_EQ(count("SELECT USED FROM PMTFEE"), 1);
    // R7 is spent by now, but the message is about the vehicle: holding no goods permit is
    // reported ahead of the fee.
    EXPECT_TRUE(permit.updtRenewal("KA01X0000", "01-Apr-2029", "31-Mar-2034", "R7", "REN", "15-Jun-2024")
                    .startsWith("Error: Vehicle KA01X0000 holds no goods permit."));

    addGoodsPermit("NP/5", "KA01G5555", 112);
    database->exec(
        "INSERT INTO AUTH (PERM_NO, A_STATE, AMONT) VALUES ('NP/5', 'MH', 4000), ('NP/6', 'MH', 4000)");
    addFeeLine("R8", "KA01G5555", 913);
    // The list replaces what the permit had: MH moves to AUTH_HIST and TN and KL take its place,
    // giving 2 rows and not 3. The MH row of NP/6 must survive, so the replacement has to be
    // limited to the one permit.
    EXPECT_EQ(permit.updateAuth("NP/5", {authorisation("TN", "2001"), authorisation("KL", "2002")}, "R8"),
              "success");
    EXPECT_EQ(text("SELECT A_STATE FROM AUTH_HIST"), "MH");
    EXPECT_EQ(count("SELECT COUNT(*) FROM AUTH WHERE PERM_NO = 'NP/5'"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AUTH WHERE PERM_NO = 'NP/6'"), 1);
    EXPECT_EQ(count("SELECT USED FROM PMTFEE WHERE RECP_NO = 'R8'"), 1);
}

TEST_F(WritersTest, AFeeLineIsUsedByItsReceiptNumberAsTextForItsVehicleOnce)
{
    addFeeLine("K1001", "KA01F4321", 904);
    // Differs from K1001 only by the letter, so a comparison by the digits alone would use or
    // refuse the wrong line.
    addFeeLine("1001", "KA01F4321", 904);
    addFeeLine("G1", "KA01G5555", 903, "REN", {}, "GOODS_PMTFEE");
    EXPECT_EQ(permit.useAFee(904, "K1001", "KA01F4321"), "success");
    EXPECT_EQ(count("SELECT COUNT(*) FROM PMTFEE WHERE USED = 1"), 1);
    // Another vehicle's, another purpose's, no vehicle's and a used fee are refused by name.
    for (const auto &[purpose, receipt, vehicle] : {std::tuple{904, "1001", "KA01F9999"},
                                                    {901, "K1001", "KA01F4321"},
                                                    {904, "1001", ""},
                                                    {904, "K1001", "KA01F4321"}})
        EXPECT_TRUE(permit.useAFee(purpose, receipt, vehicle)
                        .contains(QStringLiteral("Receipt %1 holds no unused fee for ").arg(receipt)));
    // This receipt was refused twice above, for another vehicle and for none. That it still pays
    // here shows a refusal leaves the line unused.
    EXPECT_EQ(permit.useAFee(904, "1001", "KA01F4321"), "success");
    // The last argument sends the search to GOODS_PMTFEE, where G1 was added, instead of PMTFEE.
    EXPECT_EQ(permit.useAFee(903, "G1", "KA01G5555", true), "success");
}

TEST_F(WritersTest, PrintLogRoutesAndPollutionCertificatesCarryTheLoggedInUser)
{
    // No user is passed in to these writers; CLERK1 in DEAL_CD has to come from the login.
    EXPECT_EQ(permit.updtPmtPrntDtls("KA01F4321", 101, "15-Jun-2024", "SC/5", "R1"), "success");
    db::Recordset print = gCnn.query("SELECT * FROM PMT_PRINT");
    EXPECT_EQ(print.text("DEAL_CD"), "CLERK1");
    EXPECT_EQ(print.field("PRN_DATE").toDate(), QDate(2024, 6, 15));

    EXPECT_EQ(
        permit.updatePUCC("KA01F4321", "PUC/77", "14-Dec-2024", "MYSURU EMISSION CENTRE", "15-Jun-2024"),
        "success");
    EXPECT_EQ(text("SELECT DEAL_CD FROM PUCC_VEH"), "CLERK1");

    // One object serves for adding, changing and deleting, and the three flags choose which. Each
    // step clears the flag of the step before, so that only one is set per call.
    clsPermit::RouteUpdate route;
    route.strRCode = "17";
    route.strFrom = "MYSURU";
    route.strTo = "MANDYA";
    route.intLength = 45;
    route.strClass = "O";
    route.blnRouteNew = true;
    route.vias = {{"SRIRANGAPATNA", 15, 30}, {"PANDAVAPURA", 30, 55}};
    EXPECT_EQ(permit.updtRouteDetails(route), "success");
    EXPECT_EQ(permit.getRouteViaDetails("17").recordCount(), 2);
    // A modification replaces the via points.
    route.blnRouteNew = false;
    route.blnModify = true;
    route.vias = {{"SRIRANGAPATNA", 15, 30}};
    EXPECT_EQ(permit.updtRouteDetails(route), "success");
    EXPECT_EQ(count("SELECT COUNT(*) FROM VIA_MASTER"), 1);
    // Kept as it was: deleting the route alone leaves its via points.
    route.blnModify = false;
    route.blnRouteDel = true;
    EXPECT_EQ(permit.updtRouteDetails(route), "success");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ROUTE_MASTER WHERE CODE = '17'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VIA_MASTER"), 1);
}

TEST_F(WritersTest, PermitNumbersStayUniqueUnderConcurrentWorkstations)
{
    constexpr int kWorkers = 3;
    constexpr int kEach = 15;
    for (int i = 0; i < kWorkers; ++i) {
        TestDatabase::grant(QStringLiteral("CLERK%1").arg(i), "mnuOwnDetails");
        // Each permit against its own vehicle's fee, its receipt named after the vehicle.
        for (int j = 0; j < kEach; ++j) {
            // The vehicle number doubles as the receipt number. The workers are handed only the
            // path, the count and the clerk's name, so this pattern has to agree with the vehicles
            // they issue for.
            const QString vehicle = QStringLiteral("CLERK%1-%2").arg(i).arg(j);
            addFeeLine(vehicle, vehicle, 901, "NEW");
        }
    }
    gCnn.close(); // the workers are the only users of the file
    QList<QStringList> arguments;
    for (int i = 0; i < kWorkers; ++i)
        arguments << QStringList{database->path(), QString::number(kEach), QStringLiteral("CLERK%1").arg(i)};
    const QStringList numbers = runWorkers("qv_permit_worker", arguments);
    EXPECT_EQ(numbers.size(), kWorkers * kEach);
    QSet<QString> expected;
    // The series without a category starts at 7, so 3 workers with 15 permits each should produce
    // CC/8 to CC/52. The size check and the set comparison together rule out both a number given
    // twice and a gap.
    for (int n = 8; n < 8 + kWorkers * kEach; ++n)
        expected.insert(QStringLiteral("CC/%1").arg(n));
    EXPECT_EQ(QSet<QString>(numbers.begin(), numbers.end()), expected);
    gCnn.open(database->connectionString(), {}, {});
    // 7 + 45 = 52: each issue raised the stored number exactly once, with no update lost between
    // workers, and the category 3 series of the same type stayed where it was.
    EXPECT_EQ(seriesNumber(102, QVariant()), 7 + kWorkers * kEach);
    EXPECT_EQ(seriesNumber(102, 3), 70);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT PMT_NO) FROM PERMIT"), kWorkers * kEach);
}
