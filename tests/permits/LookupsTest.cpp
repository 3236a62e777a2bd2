/*
 * Tests the look-ups of clsPermit that read permits, masters, fee lines, routes and prints. Each
 * test inserts the few rows it needs, including near misses such as another vehicle, bank or
 * cashier, and then checks what the look-up returns. Look-ups that return a record set answer a
 * miss with an empty set, while those that return one value answer with a text or number of their
 * own. A read that fails is different from a miss and throws.
 */
#include "PermitsFixture.h"

class LookupsTest : public PermitTest
{
protected:
    // Collects one column from the current record to the end. The tests compare the list whole, so
    // they check the order of the rows as well as their content; an empty set gives an empty list.
    QStringList column(db::Recordset rs, const QString &name)
    {
        QStringList out;
        for (; !rs.eof(); rs.moveNext())
            out << rs.text(name);
        return out;
    }
};

TEST_F(LookupsTest, TheDraftCheckFindsADraftUsedForAnAuthorisationOrAsAnInstrument)
{
    // Draft 1003 of SBI is entered here and again as an instrument below, so one case matches in
    // both tables. The others match in one table or in neither.
    database->exec(
        "INSERT INTO AUTH (PERM_NO, BNK_CD, DR_NO) VALUES ('NP/1', 'SBI', '1001'), ('NP/1', 'SBI', "
        "'1003')");
    database->exec("INSERT INTO TAX_DRAFT (DRAFT_CD, BANK_CODE, DRAFT_NUM) VALUES (1, 'CNB', '2002'), "
                   "(2, 'SBI', '1003')");
    struct Case
    {
        QString bank, draft;
        bool used;
    };
    // Bank and number must match as a pair, without trimming or folding of case. The last case
    // holds quotes and must be compared as plain text: if it became part of the statement, its
    // condition would be true for any row.
    const QList<Case> cases = {
        {"SBI", "1001", true},  // authorisation only
        {"CNB", "2002", true},  // instrument only
        {"SBI", "1003", true},  // both
        {"SBI", "2002", false}, // the number with another bank is free
        {"CNB", "9999", false},
        // Codes and numbers are compared as each caller passes them: the fee
        // screens send the first three characters of the bank choice, the
        // road-tax counter the last three.
        {"SBI ", "1001", false},
        {"sbi", "1001", false},
        {"SBI", " 1001", false},
        {"SBI", "1001' OR '1'='1", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.bank + "/" + c.draft).toStdString());
        EXPECT_EQ(permit.chkDraftNo(c.bank, c.draft), c.used);
    }
}

TEST_F(LookupsTest, PermitsOfAVehicleByPermitNumberFirstAndNothingWithoutAKey)
{
    // SC/2 is inserted before SC/1, so the expected list shows sorting by permit number and not by
    // order of entry. SC/1 is listed although it was added with "SUR".
    addPermit("SC/2", "KA01F4321");
    addPermit("SC/1", "KA01F4321", 101, "2029-03-31", "SUR");
    addPermit("SC/3", "KA01F9999");
    EXPECT_EQ(column(permit.getPermitDetailsPassenger("KA01F4321", true), "PMT_NO"),
              (QStringList{"SC/1", "SC/2"}));
    // The permit number wins over the vehicle.
    EXPECT_EQ(column(permit.getPermitDetailsPassenger("KA01F4321", true, "SC/3"), "PMT_NO"),
              QStringList{"SC/3"});
    // Without a key: an empty answer, never the rows of the look-up before.
    db::Recordset none = permit.getPermitDetailsPassenger("KA01F4321");
    // The vehicle number alone is not a key here: without the true that the calls above pass, it
    // is ignored. The caller still gets an open set and can test eof() without a special case.
    EXPECT_TRUE(none.isOpen());
    EXPECT_TRUE(none.eof());
    EXPECT_TRUE(permit.getPermitDetailsPassenger("KA01X0000", true).eof());
    // The first argument picks the kind of permit: true reads the passenger permits, and false,
    // further down, the goods permits.
    EXPECT_EQ(permit.GetPermitDetails(true, "KA01F4321").recordCount(), 2);

    addGoodsPermit("GC/1", "KA01G5555", 111, "2029-03-31", "sur");
    addGoodsPermit("GC/2", "KA01G7777");
    EXPECT_EQ(column(permit.getGoodsPermitDetails("KA01G5555"), "PMT_STATUS"), QStringList{"sur"});
    // GC/2 belongs to KA01G7777, yet it is found while KA01G5555 is passed, so the permit number
    // overrides the vehicle here as well.
    EXPECT_EQ(column(permit.getGoodsPermitDetails("KA01G5555", "GC/2"), "PMT_NO"), QStringList{"GC/2"});
    EXPECT_TRUE(permit.getGoodsPermitDetails().eof());
    EXPECT_EQ(permit.GetPermitDetails(false, "KA01G7777").text("PMT_NO"), "GC/2");

    // A goods permit counts with its fee only when its receipt is a goods fee line of the vehicle.
    addFeeLine("G1", "KA01G5555", 901, "NEW", {}, "GOODS_PMTFEE");
    // The same receipt also has a line for a second vehicle. If the fee were matched by receipt
    // number alone, GC/1 would come back twice and the count of 1 below would fail.
    addFeeLine("G1", "KA01G7777", 901, "NEW", {}, "GOODS_PMTFEE");
    db::Recordset goods = permit.getPermitDetailsGoods("KA01G5555");
    ASSERT_EQ(goods.recordCount(), 1);
    EXPECT_EQ(goods.fieldNames(), (QStringList{"TYPE", "REGION_CODE", "PMT_VAL", "VAL_TO"}));
    // No fee line carries G9, so the permit drops out of the answer although its own row is still
    // there.
    database->exec("UPDATE GOODS_PERMIT SET RECT_NO = 'G9' WHERE PMT_NO = 'GC/1'");
    EXPECT_TRUE(permit.getPermitDetailsGoods("KA01G5555").eof());
}

TEST_F(LookupsTest, ValueLookUpsAnswerTheirOwnTextWhenNothingMatches)
{
    addPermitMasters();
    database->exec(
        "INSERT OR REPLACE INTO PACTION (PUR_CD, PDESC, CODE) VALUES (902, 'PERMIT RENEWAL', 'REN')");
    // OR REPLACE lets the insert succeed if the master already holds the code, and makes sure the
    // text is the one expected below.
    database->exec("INSERT OR REPLACE INTO BANK (BNK_CD, BNK_DSCP) VALUES ('SBI', 'STATE BANK OF INDIA')");
    database->exec("INSERT OR REPLACE INTO GD_PMT_REGION (CODE, REGION) VALUES (3, 'ALL INDIA')");
    database->exec("INSERT INTO MAKER (M_CODE, M_NAME) VALUES (5, 'ASHOK LEYLAND')");
    database->exec(
        "INSERT INTO ROUTE_MAST (PCAT, PMT_TYPE, FLOC, TLOC, CODE) VALUES (1, 101, 'MYSURU', 'MANDYA', "
        "7)");
    struct Case
    {
        const char *name;
        // Holds the call back until the loop runs it, so a failure is reported under the name of
        // its case. Numeric answers are turned into text to share one table with the others.
        std::function<QString()> read;
        QString expected;
    };
    // Most look-ups appear with a hit and a miss, because their answers to a miss differ and
    // callers have to test for the right one. Two misses can look alike: -100 stands both for type
    // 102, which exists, and for type 109, which does not. Routes are found by category and code
    // together, so code 7 is found in category 1 but not in category 2.
    const QList<Case> cases = {
        {"action", [&] { return permit.getAction(902); }, "PERMIT RENEWAL"},
        {"no action", [&] { return permit.getAction(999); }, ""},
        {"action purpose", [&] { return QString::number(permit.getActionPurCd("REN")); }, "902"},
        {"no action purpose", [&] { return QString::number(permit.getActionPurCd("ren")); }, "-1"},
        {"bank", [&] { return permit.getBankFullName("SBI"); }, "STATE BANK OF INDIA"},
        {"no bank", [&] { return permit.getBankFullName("SB"); }, ""},
        {"type", [&] { return permit.getPermitType(101); }, "101: STAGE CARRIAGE"},
        {"no type", [&] { return permit.getPermitType(109); }, "wrong code"},
        {"type desc", [&] { return permit.getPermitDesc(102); }, "102: CONTRACT CARRIAGE"},
        {"no type desc", [&] { return permit.getPermitDesc(109); }, ""},
        {"validity", [&] { return QString::number(permit.getPermitValidity(101)); }, "60"},
        {"no validity", [&] { return QString::number(permit.getPermitValidity(102)); }, "-100"},
        {"no type validity", [&] { return QString::number(permit.getPermitValidity(109)); }, "-100"},
        {"sub-type", [&] { return permit.getSubType(102, 2); }, "2: DOMAIN"},
        {"no sub-type", [&] { return permit.getSubType(101, 2); }, "wrong code"},
        {"permit sub-type", [&] { return permit.getPermitSubtype(101, 1); }, "1: ROUTE"},
        {"no permit sub-type", [&] { return permit.getPermitSubtype(101, 2); }, ""},
        {"region", [&] { return permit.getRegionDetails(3); }, "3: ALL INDIA"},
        {"no region", [&] { return permit.getRegionDetails(4); }, "No Region"},
        {"goods region", [&] { return permit.getGoodsRegion(3); }, "3: ALL INDIA"},
        {"no goods region", [&] { return permit.getGoodsRegion(4); }, ""},
        {"category", [&] { return permit.getCategory(1); }, "1: ORDINARY"},
        {"no category", [&] { return permit.getCategory(2); }, ""},
        {"maker", [&] { return permit.getMaker(5); }, "5: ASHOK LEYLAND"},
        {"no maker", [&] { return permit.getMaker(6); }, "-No Maker-"},
        {"from", [&] { return permit.getFromLocation(1, 7); }, "MYSURU"},
        {"to", [&] { return permit.getToLocation(1, 7); }, "MANDYA"},
        {"no route", [&] { return permit.getToLocation(2, 7); }, "-No Location-"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.read(), c.expected);
    }
    // A value look-up that cannot read tells its caller.
    database->exec("DROP TABLE PACTION");
    // With the table gone the look-up throws. An empty text would be the same answer as for a
    // purpose without a row.
    EXPECT_THROW(permit.getAction(902), db::DbError);
}

TEST_F(LookupsTest, TypeAndFeeCodeListsByKindOfList)
{
    addPermitMasters();
    database->exec(
        "INSERT INTO PERMIT_OTHER_FEE (PCODE, PDESC) VALUES (601, 'REPLACEMENT'), (604, 'COUNTER'), "
        "(605, 'TFR DOMAIN'), (606, 'TFR ROUTE'), (611, 'VARIATION'), (901, 'NEW'), (903, 'TRANSFER')");
    // The first argument is a vehicle class and the last the kind of list. Kind 1 lists permit
    // types by class: 60 gives 101 and 102, while 101 gives 111.
    const QStringList types = column(permit.getPCodeAndDetails(60, 0, 1), "PCodeDesc");
    EXPECT_EQ(types, (QStringList{"101: STAGE CARRIAGE", "102: CONTRACT CARRIAGE"}));
    EXPECT_EQ(column(permit.getPCodeAndDetails(101, 0, 1), "PCodeDesc"), QStringList{"111: GOODS CARRIAGE"});
    // Kinds 2 and 3 each pick their own codes from the same fee table. 601 is in both, 604 and 611
    // only in kind 3, and 901 and 903 in neither.
    EXPECT_EQ(column(permit.getPCodeAndDetails(0, 0, 2), "PCodeDesc"),
              (QStringList{"601: REPLACEMENT", "605: TFR DOMAIN", "606: TFR ROUTE"}));
    EXPECT_EQ(column(permit.getPCodeAndDetails(0, 0, 3), "PCodeDesc"),
              (QStringList{"601: REPLACEMENT", "604: COUNTER", "611: VARIATION"}));
    // An unknown kind of list gives an empty set, not an error.
    EXPECT_TRUE(permit.getPCodeAndDetails(60, 0, 4).eof());
    EXPECT_EQ(column(permit.getSubTypes(102), "subtpdsc"), QStringList{"2: DOMAIN"});
}

TEST_F(LookupsTest, OwnerDetailsNeedTheClassMasterOnlyInTheirShortForm)
{
    // Only class 60 gets a master row. The second vehicle below has class 61, which makes the two
    // forms of the look-up differ.
    database->exec("INSERT INTO VHCLASS_CD (CLASS_CD, CL_DESC, CLASS_TYPE) VALUES (60, 'STAGE CARRIAGE', 1)");
    database->exec(
        "INSERT INTO OWNER (REGN_NO, O_NAME, F_NAME, VH_CLASS, SEAT_CAP) VALUES ('KA01F4321', 'RAVI', "
        "'RAMA', 60, 52), ('KA01F9999', 'SITA', '', 61, 7)");
    db::Recordset shortForm = permit.getOwnerDetails("KA01F4321");
    EXPECT_EQ(shortForm.fieldNames(),
              (QStringList{"O_NAME", "REGN_DT", "CHASI_NO", "SEAT_CAP", "PVT_COM", "classdesc"}));
    EXPECT_EQ(shortForm.text("classdesc"), "60: STAGE CARRIAGE");
    // The short form joins the class master for classdesc, so an owner whose class has no row
    // there is not found. The form asked for with true still finds the same vehicle.
    EXPECT_TRUE(permit.getOwnerDetails("KA01F9999").eof());
    EXPECT_EQ(permit.getOwnerDetails("KA01F9999", true).text("O_NAME"), "SITA");
    // Only the text of the statement is checked, so no SQL Server is needed. The CONVERT matters
    // there, because + between a number and a text means addition and the text would have to
    // convert to a number.
    EXPECT_TRUE(
        clsPermit::ownerDetailsSql(db::SqlDialect::forKind(db::KindSqlServer))
            .startsWith("SELECT O.O_NAME, O.REGN_DT, O.CHASI_NO, O.PVT_COM, CONVERT(VarChar, O.VH_CLASS) + "
                        "': ' + V.CL_DESC as 'classdesc', O.SEAT_CAP FROM"));

    EXPECT_TRUE(permit.chkFilledOwnerDetails("KA01F4321"));
    // This owner has a row, but with an empty F_NAME and a class without a master row. The next
    // vehicle has no row at all, and both answer false.
    EXPECT_FALSE(permit.chkFilledOwnerDetails("KA01F9999"));
    EXPECT_FALSE(permit.chkFilledOwnerDetails("KA01X0000"));
}

TEST_F(LookupsTest, FeeLinesOfAReceiptByUseAndOfACashiersDay)
{
    addFeeLine("R1", "KA01F4321", 902, "REN");
    addFeeLine("R1", "KA01F4321", 901, "NEW", 1);
    // Runs before R2 is entered, so it reaches only the two lines of R1.
    database->exec("UPDATE PMTFEE SET PCODE = 101");
    addFeeLine("R2", "KA01F4322", 902, "REN");
    // Gives R2 to another cashier, so that the day's list is 2 lines for CASH1 and 3 for all
    // cashiers.
    database->exec("UPDATE PMTFEE SET DL_CD = 'CASH2' WHERE RECP_NO = 'R2'");
    addFeeLine("G1", "KA01G5555", 903, "REN", {}, "GOODS_PMTFEE");
    EXPECT_EQ(permit.chkRenewal("R1", false).recordCount(), 1);
    EXPECT_EQ(permit.chkRenewal("G1", true).fieldNames(), (QStringList{"VEH_NO", "PMT_VAL"}));
    // The last argument chooses between used and unused lines. The 901 line was entered as used,
    // so it is found with true and missed without it.
    EXPECT_EQ(permit.chkPmtFee("R1", 901, true).recordCount(), 1);
    EXPECT_TRUE(permit.chkPmtFee("R1", 901).eof());
    // The action is matched without regard to case here, unlike in getActionPurCd, where "ren"
    // finds nothing.
    EXPECT_EQ(permit.chkFeePaidPas("R1", "ren").recordCount(), 1);
    // G1 was paid for a renewal, and the flag asks for that. Without it the same receipt does not
    // count.
    EXPECT_EQ(permit.chkFeePaidGoods("G1", true).recordCount(), 1);
    EXPECT_TRUE(permit.chkFeePaidGoods("G1").eof());

    // For the same cashier and day this statement has one row where the second one has two.
    EXPECT_EQ(permit.PrintAccStmtPas1("CASH1", "15-Jun-2024").recordCount(), 1);
    EXPECT_EQ(permit.PrintAccStmtPas2("CASH1", "15-Jun-2024").recordCount(), 2);
    // Without a cashier: every cashier's lines of the day.
    EXPECT_EQ(permit.PrintAccStmtPas2("", "15-Jun-2024").recordCount(), 3);
    EXPECT_TRUE(permit.PrintAccStmtPas2("CASH1", "14-Jun-2024").eof());
    EXPECT_EQ(permit.PrintAccStmtGd1("CASH1", "15-Jun-2024").recordCount(), 1);
    EXPECT_EQ(permit.PrintAccStmtGd2("", "15-Jun-2024").recordCount(), 1);
}

TEST_F(LookupsTest, AuthorisationsRoutesAndPrintsOfAPermit)
{
    database->exec(
        "INSERT OR REPLACE INTO STATE_CD (CODE, STATE) VALUES ('MH', 'MAHARASHTRA'), ('TN', 'TAMIL NADU')");
    database->exec("INSERT OR REPLACE INTO BANK (BNK_CD, BNK_DSCP) VALUES ('SBI', 'STATE BANK OF INDIA')");
    database->exec("INSERT INTO AUTH (PERM_NO, A_STATE, DR_NO, BNK_CD, BNK_STN) VALUES "
                   "('NP/1', 'MH', '1', 'SBI', 'MYSURU'), ('NP/1', 'TN', '2', 'XYZ', 'HUNSUR'), "
                   "('NP/1', 'GA', '3', 'SBI', 'MYSURU')");
    // Only the MH row has both its state and its bank in the masters. The TN row names bank XYZ
    // and the GA row a state not entered here, so neither appears.
    db::Recordset auth = permit.getAuthorizationDtls("NP/1");
    ASSERT_EQ(auth.recordCount(), 1);
    EXPECT_EQ(auth.text("STATE"), "MH: MAHARASHTRA");
    EXPECT_EQ(auth.text("BankName"), "SBI: STATE BANK OF INDIA");
    // SBI has two authorisations at MYSURU, but a branch is offered once.
    EXPECT_EQ(column(permit.fillBranch("SBI"), "BNK_STN"), QStringList{"MYSURU"});

    database->exec("INSERT INTO ROUTE_MASTER (CODE, CLASS, FLOC, TLOC, RLENGTH) VALUES ('R7', 'O', 'MYSURU', "
                   "'MANDYA', 45), ('R8', 'O', 'MYSURU', 'HUNSUR', 40)");
    database->exec(
        "INSERT INTO VIA_MASTER (CODE, VIA, DISTANCE, TIME) VALUES ('R7', 'SRIRANGAPATNA', 15, 30), "
        "('R7', 'PANDAVAPURA', 30, 55)");
    EXPECT_EQ(permit.getRouteViaDetails("R7").recordCount(), 2);
    // R8 is a known route without stops on the way, so an empty set does not mean that the route
    // is missing.
    EXPECT_TRUE(permit.getRouteViaDetails("R8").eof());
    EXPECT_EQ(column(permit.getAllRouteCodes(), "CODE"), (QStringList{"R7", "R8"}));
    EXPECT_EQ(permit.getRouteCodes("R8").text("TLOC"), "HUNSUR");
    database->exec("INSERT INTO ROUTE_MAST (PCAT, CODE) VALUES (1, 7), (1, 3), (2, 9)");
    // Code 9 belongs to category 2 and is left out, and 3 comes before 7 although it was inserted
    // after it.
    EXPECT_EQ(column(permit.getRoutes(1), "CODE"), (QStringList{"3", "7"}));

    database->exec("INSERT INTO PMT_PRINT (REGN_NO, PCODE, RECP_NO) VALUES ('KA01F4321', 101, 'R1'), "
                   "('KA01F4321', 101, 'R2'), ('KA01F4321', 102, 'R1')");
    // An empty receipt number means any receipt of the vehicle and type. The R1 print of type 102
    // stays out.
    EXPECT_EQ(permit.getPmtPrntDtls("KA01F4321", "", 101).recordCount(), 2);
    EXPECT_EQ(permit.getPmtPrntDtls("KA01F4321", "R2", 101).recordCount(), 1);

    database->exec("INSERT INTO HYPTH (H_REG_NO, FNCR_NM) VALUES ('KA01F4321', 'CANARA BANK')");
    EXPECT_EQ(permit.getHypothecationDetails("KA01F4321").text("FNCR_NM"), "CANARA BANK");
    database->exec("INSERT INTO PMTFEE_CANCEL (RECP_NO, CAN_DT) VALUES ('R5', '2024-06-14')");
    database->exec("INSERT INTO GOODS_PMTFEE_CANCEL (RECP_NO, CAN_DT) VALUES ('G5', '2024-06-14')");
    // The flag selects the table, false for passenger and true for goods receipts. R5 and G5 share
    // a date, so reading the wrong table would show.
    EXPECT_EQ(permit.getCancelledRcpt("14-Jun-2024", false).text("RECP_NO"), "R5");
    EXPECT_EQ(permit.getCancelledRcpt("14-Jun-2024", true).text("RECP_NO"), "G5");
}
