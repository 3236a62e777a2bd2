/*
 * Tests taking a permit out of force and bringing it back, through the permit writers and the
 * look-ups that go with them. A surrender marks the permit's row or, for a cancellation, moves it
 * to history, and records a row in PMT_SURND_DETAIL; a restoration fills in that same row and
 * clears the mark. The look-ups read the mark and the validity to tell which step a permit may
 * take next, so the tests query them between the steps. The passenger flag chooses between PERMIT
 * and GOODS_PERMIT.
 */
#include "PermitsFixture.h"

class SurrenderTest : public PermitTest
{
protected:
    // The base set-up runs first because the grant and the insert below work on the database it
    // prepares. INSERT OR REPLACE lets a purpose already held under the same code be overwritten
    // instead of failing the set-up. Code D is not among these, so the test that needs it adds it.
    void SetUp() override
    {
        PermitTest::SetUp();
        TestDatabase::grant("CLERK1", "mnuOwnDetails");
        addPermitMasters();
        database->exec("INSERT OR REPLACE INTO PMTSUR_PURPOS (CODE, PDESC) VALUES ('A', 'CANCELLED'), ('B', "
                       "'SURRENDERED'), "
                       "('C', 'REPLACEMENT'), ('E', 'SUSPENDED')");
    }

    // Order, surrender and entry dates differ (9, 10 and 15 June), so a stored date shows which of
    // them a column was filled from.
    static clsPermit::PmtSurrender surrender(const QString &code, const QString &pmtNo, const QString &vehNo,
                                             bool passenger = true)
    {
        clsPermit::PmtSurrender s;
        s.strSurrCode = code;
        s.strPmtNo = pmtNo;
        s.strVeh_No = vehNo;
        s.strSurnd_Dt = "10-Jun-2024";
        s.strOrder_RefNo = "RTO/12/2024";
        s.strOrder_Dt = "09-Jun-2024";
        s.strOrder_By = "RTO MYSURU";
        s.strEntry_Dt = "15-Jun-2024";
        s.strRemarks = "Holder's request"; // a quote is just a character
        s.blnPassenger = passenger;
        return s;
    }
    static clsPermit::PmtRestoration restoration(const QString &code, const QString &pmtNo,
                                                 const QString &newVehNo = {}, bool passenger = true)
    {
        clsPermit::PmtRestoration r;
        r.strPmtSurrCode = code;
        r.strPmtNo = pmtNo;
        r.strRestoreDate = "14-Jun-2024";
        r.strRestorOrdrRefNo = "RTO/15/2024";
        r.strRestorOrdrDt = "13-Jun-2024";
        r.strRestorOrdrBy = "RTO MYSURU";
        r.strNewVehNo = newVehNo;
        r.blnPassenger = passenger;
        return r;
    }
    // Returns the QVariant itself because a permit in force has a null status, which a plain
    // string would blur with an empty one. The table name goes into the text, since a placeholder
    // can stand only for a value.
    QVariant status(const QString &table, const QString &pmtNo)
    {
        return database->scalar(QStringLiteral("SELECT PMT_STATUS FROM %1 WHERE PMT_NO = ?").arg(table),
                                {pmtNo});
    }
};

TEST_F(SurrenderTest, ASurrenderedPermitIsRestoredAndCanBeSurrenderedAgain)
{
    addPermit("SC/1", "KA01F4321");
    db::Recordset found = permit.getPermitDetailsSurr("SC/1", "15-Jun-2024", true);
    ASSERT_EQ(found.recordCount(), 1);
    EXPECT_EQ(found.text("TypeDesc"), "101: STAGE CARRIAGE");
    EXPECT_EQ(found.text("CatgDesc"), "1: ORDINARY");
    EXPECT_EQ(found.text("SubTypeDesc"), "1: ROUTE");
    EXPECT_EQ(found.fieldNames(),
              (QStringList{"PMT_NO", "P_REG_NO", "VAL_FR", "VAL_TO", "RECT_NO", "TypeDesc", "CatgDesc",
                           "SubTypeDesc", "ROUT_CODE", "PMT_CATG"}));

    ASSERT_EQ(permit.updtPmtSurrender(surrender("B", "SC/1", "KA01F4321")), "success");
    EXPECT_EQ(status("PERMIT", "SC/1").toString(), "SUR");
    // No WHERE is needed while the table holds one row. The restoration below has to update this
    // row: a second one would leave the first without its RESTOR_DT.
    db::Recordset row = gCnn.query("SELECT * FROM PMT_SURND_DETAIL");
    EXPECT_EQ(row.text("ENTER_BY"), "CLERK1");
    EXPECT_EQ(row.text("STATE_CD"), "KA");
    EXPECT_EQ(row.field("SURND_DT").toDate(), QDate(2024, 6, 10));
    EXPECT_EQ(row.text("REMARK"), "Holder's request");
    // A status of SUR hides the permit from the surrender look-up and makes it visible to the
    // restoration look-up instead.
    EXPECT_TRUE(permit.getPermitDetailsSurr("SC/1", "15-Jun-2024", true).eof());

    db::Recordset restorable = permit.getPermitDetailsRes("SC/1", "15-Jun-2024", true);
    ASSERT_EQ(restorable.recordCount(), 1);
    EXPECT_FALSE(restorable.fieldNames().contains("PMT_STATUS"));
    db::Recordset open = permit.getSurrenderDetailsRes("SC/1");
    ASSERT_EQ(open.recordCount(), 1);
    EXPECT_EQ(open.text("PurposDesc"), "B: SURRENDERED");
    EXPECT_EQ(open.field("SURND_DT").toDate(), QDate(2024, 6, 10));

    ASSERT_EQ(permit.updtPmtRes(restoration("B", "SC/1")), "success");
    EXPECT_TRUE(status("PERMIT", "SC/1").isNull());
    row = gCnn.query("SELECT * FROM PMT_SURND_DETAIL");
    EXPECT_EQ(row.field("RESTOR_DT").toDate(), QDate(2024, 6, 14));
    EXPECT_EQ(row.text("RESTORE_BY"), "CLERK1");
    EXPECT_EQ(row.text("RES_ORDER_REFNO"), "RTO/15/2024");
    // Open means not yet restored: with RESTOR_DT filled in the row no longer counts, and with the
    // status null again the permit can go round once more.
    EXPECT_TRUE(permit.getSurrenderDetailsRes("SC/1").eof());
    EXPECT_EQ(permit.getPermitDetailsSurr("SC/1", "15-Jun-2024", true).recordCount(), 1);
}

TEST_F(SurrenderTest, EachPurposeActsOnThePermitAsItsCodeSays)
{
    struct Case
    {
        QString code;
        QString surrendered; // the status after the surrender
        QString restoredVehicle;
    };
    // For C the surrender sets SUR and the restoration puts KA01Z9999 on the permit; for e the
    // status is SUS and the vehicle stays KA01F4321. For X no status is set, and a null read as
    // text compares equal to the empty string.
    const QList<Case> cases = {{"D", "SUR", "KA01F4321"},
                               {"C", "SUR", "KA01Z9999"},
                               {"e", "SUS", "KA01F4321"},
                               {"X", "", "KA01F4321"}};
    // A purpose the office keeps without an action (X) acts on nothing.
    TestDatabase::holdCodes("PMTSUR_PURPOS", {"D", "X"});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        // Both tables are emptied each round because the queries below that have no WHERE expect a
        // single row.
        database->exec("DELETE FROM PERMIT");
        database->exec("DELETE FROM PMT_SURND_DETAIL");
        addPermit("SC/1", "KA01F4321");
        ASSERT_EQ(permit.updtPmtSurrender(surrender(c.code, "SC/1", "KA01F4321")), "success");
        EXPECT_EQ(status("PERMIT", "SC/1").toString(), c.surrendered);
        // A lower-case code acts as its capital and is stored as given.
        EXPECT_EQ(text("SELECT PURPOS_CD FROM PMT_SURND_DETAIL"), c.code);
        // The new vehicle is given for every code, so a code that wrongly moved the permit would
        // show.
        ASSERT_EQ(permit.updtPmtRes(restoration(c.code, "SC/1", "KA01Z9999")), "success");
        EXPECT_TRUE(status("PERMIT", "SC/1").isNull());
        // Only a replacement moves the permit to the new vehicle.
        EXPECT_EQ(text("SELECT P_REG_NO FROM PERMIT"), c.restoredVehicle);
        EXPECT_EQ(text("SELECT NEW_VEH_NO FROM PMT_SURND_DETAIL"), "KA01Z9999");
    }
}

TEST_F(SurrenderTest, ACancelledGoodsPermitMovesWholeToHistoryAndIsNoLongerRestorable)
{
    addGoodsPermit("GC/4", "KA01G5555");
    // This permit must stay where it is: the count of 1 after the cancellation shows that only the
    // named permit moved.
    addGoodsPermit("GC/5", "KA01G6666");
    ASSERT_EQ(permit.updtPmtSurrender(surrender("A", "GC/4", "KA01G5555", false)), "success");
    EXPECT_EQ(count("SELECT COUNT(*) FROM GOODS_PERMIT"), 1);
    db::Recordset hist = gCnn.query("SELECT * FROM GOODS_PERMIT_HIST");
    ASSERT_EQ(hist.recordCount(), 1);
    EXPECT_EQ(hist.text("PMT_NO"), "GC/4");
    EXPECT_EQ(hist.text("GOODS_TO_CARRY"), "GRAIN");
    // The original clerk stays on the copied row; who cancelled it and when go into the columns
    // that history adds.
    EXPECT_EQ(hist.text("DEAL_CODE"), "OLDCLERK");
    EXPECT_EQ(hist.text("MOVED_BY"), "CLERK1");
    EXPECT_EQ(hist.field("MOVED_DT").toDate(), QDate(2024, 6, 15));
    // A goods permit's surrender carries no office codes.
    EXPECT_TRUE(database->scalar("SELECT STATE_CD FROM PMT_SURND_DETAIL").isNull());
    EXPECT_TRUE(permit.getPermitDetailsRes("GC/4", "15-Jun-2024", false).eof());
    // Kept as it was: the cancelled permit's surrender stays open.
    EXPECT_EQ(permit.getSurrenderDetailsRes("GC/4").recordCount(), 1);
}

TEST_F(SurrenderTest, ARestorationClosesEveryOpenSurrenderOfThePermit)
{
    addGoodsPermit("GC/4", "KA01G5555", 111, "2029-03-31", "SUS");
    // The rows are inserted directly to give one permit two open surrenders at once; neither sets
    // RESTOR_DT.
    for (const QString &code : {QStringLiteral("E"), QStringLiteral("B")})
        database->exec("INSERT INTO PMT_SURND_DETAIL (VEH_NO, PMT_NO, PURPOS_CD, SURND_DT) VALUES "
                       "('KA01G5555', 'GC/4', ?, '2024-06-01')",
                       {code});
    db::Recordset found = permit.getPermitDetailsRes("GC/4", "15-Jun-2024", false);
    ASSERT_EQ(found.recordCount(), 1);
    EXPECT_EQ(found.fieldNames(), (QStringList{"PMT_NO", "P_REG_NO", "VAL_FR", "VAL_TO", "RECT_NO",
                                               "PMT_STATUS", "GOODS_TO_CARRY", "TypeDesc", "REGION_CODE"}));
    EXPECT_EQ(found.text("TypeDesc"), "111: GOODS CARRIAGE");
    ASSERT_EQ(permit.updtPmtRes(restoration("E", "GC/4", {}, false)), "success");
    // The restoration named code E, yet the row with code B has the date as well: rows are closed
    // by permit, not by purpose.
    EXPECT_EQ(count("SELECT COUNT(*) FROM PMT_SURND_DETAIL WHERE RESTOR_DT = '2024-06-14'"), 2);
    EXPECT_TRUE(status("GOODS_PERMIT", "GC/4").isNull());
}

TEST_F(SurrenderTest, LookUpsFindOnlyPermitsInTheRightStateAndStillValid)
{
    // The look-ups below ask as of 15 June 2024, so this permit and the next one show that the
    // last day of the validity still counts.
    addPermit("SC/1", "KA01F4321", 101, "2024-06-14");        // expired the day before
    addPermit("SC/2", "KA01F4322", 101, "2024-06-15");        // valid to today
    addPermit("SC/3", "KA01F4323", 101, "2029-03-31", "SUR"); // surrendered
    addPermit("SC/4", "KA01F4324", 101, "2029-03-31", {}, 9); // sub-type missing from its master
    EXPECT_TRUE(permit.getPermitDetailsSurr("SC/1", "15-Jun-2024", true).eof());
    EXPECT_EQ(permit.getPermitDetailsSurr("SC/2", "15-Jun-2024", true).recordCount(), 1);
    EXPECT_TRUE(permit.getPermitDetailsSurr("SC/3", "15-Jun-2024", true).eof());
    // A permit whose sub-type has no master row drops out of the answer altogether, instead of
    // coming back without a description.
    EXPECT_TRUE(permit.getPermitDetailsSurr("SC/4", "15-Jun-2024", true).eof());
    // A date that cannot be read finds nothing, though the same permit was found with a real one.
    EXPECT_TRUE(permit.getPermitDetailsSurr("SC/2", "no date", true).eof());
    EXPECT_EQ(permit.getPermitDetailsRes("SC/3", "15-Jun-2024", true).recordCount(), 1);

    db::Recordset purposes = permit.getPmtSurrenderPurpose();
    EXPECT_EQ(purposes.text("SurrenderCode"), "A: CANCELLED");
    EXPECT_EQ(purposes.recordCount(), 4);

    database->exec("INSERT INTO VEH_CONVERSION (NEW_REGN_NO, OLD_REGN_NO) VALUES ('KA09N1', 'KA01F4321')");
    EXPECT_EQ(permit.getNewRegnNo("KA01F4321"), "KA09N1");
    EXPECT_EQ(permit.getNewRegnNo("KA01F4322"), "");

    database->exec(
        "INSERT INTO ROUTE_MAST (PCAT, PMT_TYPE, FLOC, TLOC, CODE) VALUES (1, 101, 'MYSURU', 'MANDYA', 7)");
    db::Recordset ends = permit.getFromToLocation(1, 7);
    EXPECT_EQ(ends.text("FLOC") + "-" + ends.text("TLOC"), "MYSURU-MANDYA");
}

TEST_F(SurrenderTest, AFailingSurrenderOrRestorationChangesNothing)
{
    addPermit("SC/1", "KA01F4321");
    // The trigger makes the insert of the surrender row fail with this text, and the writer hands
    // the text back as its answer. Code A would also move the permit to history, so the two counts
    // show that the move and the insert stand or fall together.
    database->exec("CREATE TRIGGER REFUSE_SURRENDER BEFORE INSERT ON PMT_SURND_DETAIL "
                   "BEGIN SELECT RAISE(ABORT, 'surrender refused'); END");
    EXPECT_EQ(permit.updtPmtSurrender(surrender("A", "SC/1", "KA01F4321")), "surrender refused");
    EXPECT_EQ(count("SELECT COUNT(*) FROM PERMIT"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PERMIT_HIST"), 0);

    // The surrendered state is built by hand. The trigger has to go before the open surrender is
    // inserted, or that insert would itself be refused.
    database->exec("UPDATE PERMIT SET PMT_STATUS = 'SUR'");
    database->exec("DROP TRIGGER REFUSE_SURRENDER");
    database->exec(
        "INSERT INTO PMT_SURND_DETAIL (VEH_NO, PMT_NO, PURPOS_CD) VALUES ('KA01F4321', 'SC/1', 'B')");
    // A restoration without its date would leave the surrender open for ever.
    clsPermit::PmtRestoration r = restoration("B", "SC/1");
    // February has no 31st day, so this is no date; the refusal must leave both the status and the
    // open row untouched.
    r.strRestoreDate = "31-Feb-2024";
    EXPECT_FALSE(permit.updtPmtRes(r) == "success");
    EXPECT_EQ(status("PERMIT", "SC/1").toString(), "SUR");
    EXPECT_EQ(count("SELECT COUNT(*) FROM PMT_SURND_DETAIL WHERE RESTOR_DT IS NULL AND RESTORE_BY IS NULL"),
              1);
}

TEST_F(SurrenderTest, ThePassengerRestorationLookUpAnswersTheStatusOnSqlServerOnly)
{
    // Only the SQL text is built, so both dialects can be checked without either server. The
    // expected pieces run unbroken from RECT_NO to TypeDesc: the status stands between them for
    // SQL Server and is absent for Oracle, and each dialect joins text and quotes the alias in its
    // own way.
    const QString server = clsPermit::permitDetailsResSql(db::SqlDialect::forKind(db::KindSqlServer), true);
    const QString oracle = clsPermit::permitDetailsResSql(db::SqlDialect::forKind(db::KindOracle), true);
    EXPECT_TRUE(
        server.contains("P.RECT_NO, P.PMT_STATUS, CONVERT(VarChar, P.TYPE) + ': ' + M.PDESC as 'TypeDesc'"))
        << server.toStdString();
    EXPECT_TRUE(oracle.contains("P.RECT_NO, TO_CHAR(P.TYPE) || ': ' || M.PDESC \"TypeDesc\""))
        << oracle.toStdString();
}
