/*
 * Checks how permits from before the system are entered through permit1, with results read back
 * from the tables over gCnn. An ordinary entry waits in a _BACK table until the check list moves
 * it to PERMIT or GOODS_PERMIT, while one asking for a new number goes straight there. With
 * blnIsAdmin set, the same update calls correct a permit in force, keep the old row in an _ADMIN
 * table and refuse a number the vehicle does not hold. The last test moves a vehicle's permits to
 * the history tables. Most entries start from a builder and change only the fields the case is
 * about.
 */
#include "Permit1Fixture.h"

#include <functional>

namespace {

// The preset number OLD/G1 is also the one the correction tests store beforehand, so a correction
// built here finds its permit by default. A case that needs another number overwrites strPmtNo or
// sets blnGenPmtNo.
clsPermit1::BackGoodsPermit backlogGoods(const QString &vehNo, int type)
{
    clsPermit1::BackGoodsPermit g;
    g.strPmtNo = "OLD/G1";
    g.strVehNo = vehNo;
    g.strValFr = "01-Apr-2020";
    g.strValTo = "31-Mar-2025";
    g.strIssDt = "01-Apr-2020";
    g.intPmtType = type;
    g.intRCode = 3;
    g.strAction = "BAK";
    g.strOpDate = "15-Jun-2024";
    return g;
}

} // namespace

TEST_F(Permit1Test, BacklogEntriesWaitForTheCheckList)
{
    // The two update calls write the same waiting table, so the second replaces the entry of the
    // first although its permit number differs: the vehicle decides, not the number.
    clsPermit1::BackPassengerPermit p = backlogPermit("OLD/1");
    EXPECT_EQ(permit1.updateBackPermitPasngrTN(p), "commit");
    p.strPmtNo = "OLD/2";
    EXPECT_EQ(permit1.updateBackPermitPasngr(p), "commit");
    // A vehicle has one waiting entry: the later one replaced the earlier.
    db::Recordset back = gCnn.query("SELECT * FROM PERMIT_BACK");
    ASSERT_EQ(back.recordCount(), 1);
    EXPECT_EQ(back.text("PMT_NO"), "OLD/2");
    EXPECT_EQ(back.text("PMT_ACTION"), "BAK");
    EXPECT_EQ(back.text("DEAL_CODE"), "CLERK1");
    // These columns must hold NULL, not a zero or an empty text.
    EXPECT_TRUE(back.field("PMT_CATG").isNull());
    EXPECT_TRUE(back.field("START_POINT").isNull());
    EXPECT_TRUE(back.field("DOMAIN_CODE").isNull());
    EXPECT_TRUE(back.field("ARTO").isNull());
    EXPECT_TRUE(back.field("REPLACE_DATE").isNull());
    EXPECT_EQ(count("SELECT COUNT(*) FROM PERMIT"), 0);

    EXPECT_EQ(permit1.updateBackGoodsPmtDetailsTN(backlogGoods("KA01T2222", 110)), "commit");
    // The arguments are operator, date, kind and vehicle. An empty operator and date do not narrow
    // the second search, which finds the goods entry by its vehicle. The third, with a lower-case
    // kind and no date, finds nothing although the passenger entry still waits.
    EXPECT_EQ(permit1.getAllVehiclesToCheck("CLERK1", "15-Jun-2024", "PS", "").recordCount(), 1);
    EXPECT_EQ(permit1.getAllVehiclesToCheck("", "", "GD", "KA01T2222").recordCount(), 1);
    EXPECT_EQ(permit1.getAllVehiclesToCheck("CLERK1", "", "ps", "").recordCount(), 0);

    // A check list naming more vehicles than it lists moves nothing.
    EXPECT_FALSE(permit1.updateChecklist({"KA01F4321", "KA01T2222"}, 3, {101, 110}));
    // The count of 3 exceeds the two vehicles given, and the refusal covers the whole list: even
    // the valid first vehicle stays waiting.
    EXPECT_EQ(count("SELECT COUNT(*) FROM PERMIT"), 0);
    // Type 110 moves as a goods permit.
    EXPECT_TRUE(permit1.updateChecklist({"KA01F4321", "KA01T2222"}, 2, {101, 110}));
    EXPECT_EQ(text("SELECT PMT_NO FROM PERMIT"), "OLD/2");
    EXPECT_EQ(text("SELECT P_REG_NO FROM GOODS_PERMIT"), "KA01T2222");
    // Neither count can be negative, so a sum of 0 proves that both waiting tables were emptied.
    EXPECT_EQ(count("SELECT COUNT(*) FROM PERMIT_BACK") + count("SELECT COUNT(*) FROM GOODS_PERMIT_BACK"), 0);
}

// An administrator's correction replaces the permit of its number that the
// vehicle holds: the old row is kept in the admin copy, the corrected permit
// carries on its receipt, action, status and operator, and the vehicle's
// other permit stays as it was.
TEST_F(Permit1Test, ACorrectionReplacesThePermitTheVehicleHoldsAndNoOther)
{
    addPermit("SC/1", "KA01F4321");
    addPermit("SC/2", "KA01F4321", 102);
    // The action, status and receipts are set apart here so that the checks below can tell which
    // row a value was carried over from.
    database->exec("UPDATE PERMIT SET PMT_ACTION = 'NEW', PMT_STATUS = 'SUS' WHERE PMT_NO = 'SC/1'");
    database->exec("UPDATE PERMIT SET RECT_NO = 'R2' WHERE PMT_NO = 'SC/2'");
    // Joining the columns gives one text to compare before and after. A NULL in one of them would
    // make the whole text NULL, so each must be filled, RECT_NO included.
    const QString otherPermit = "SELECT PMT_NO || TYPE || VAL_TO || RECT_NO || DEAL_CODE FROM PERMIT "
                                "WHERE PMT_NO = 'SC/2'";
    const QString otherBefore = text(otherPermit);
    database->exec("INSERT INTO P_AUTH (PMT_NO, AUTH_NO) VALUES ('SC/1', 'A1')");
    clsPermit1::BackPassengerPermit p = backlogPermit("SC/1");
    p.strValTo = "31-Mar-2030"; // its validity was entered wrongly
    // This flag turns the backlog entry into a correction. The user who corrects is recorded in
    // PERMIT_ADMIN as CORRECTED_BY, while the permit itself keeps its first operator in DEAL_CODE.
    p.blnIsAdmin = true;
    p.strReason = "validity entered wrongly";
    EXPECT_EQ(permit1.updateBackPermitPasngr(p), "commit");
    db::Recordset row = gCnn.query("SELECT * FROM PERMIT WHERE PMT_NO = 'SC/1'");
    ASSERT_EQ(row.recordCount(), 1);
    EXPECT_EQ(row.text("P_REG_NO"), "KA01F4321");
    EXPECT_EQ(row.field("VAL_TO").toDate(), QDate(2030, 3, 31));
    EXPECT_EQ(row.text("RECT_NO"), "R1");
    EXPECT_EQ(row.text("PMT_ACTION"), "NEW");
    EXPECT_EQ(row.text("PMT_STATUS"), "SUS");
    EXPECT_EQ(row.text("DEAL_CODE"), "OLDCLERK");
    EXPECT_EQ(text(otherPermit), otherBefore);
    db::Recordset admin = gCnn.query("SELECT * FROM PERMIT_ADMIN");
    ASSERT_EQ(admin.recordCount(), 1);
    EXPECT_EQ(admin.text("PMT_NO"), "SC/1");
    EXPECT_EQ(admin.field("VAL_TO").toDate(), QDate(2029, 3, 31));
    EXPECT_EQ(admin.text("REASON"), "validity entered wrongly");
    EXPECT_EQ(admin.text("CORRECTED_BY"), "CLERK1");
    // The corrected permit's own authorisations are entered afresh.
    EXPECT_EQ(count("SELECT COUNT(*) FROM P_AUTH WHERE PMT_NO = 'SC/1'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PERMIT_BACK"), 0);

    // Corrected under a new number: the permit of the number given gives way
    // to it; the other permit still stays.
    p = backlogPermit("SC/1");
    p.intPmtcatg = 1;
    p.blnIsAdmin = true;
    p.blnGenPmtNo = true;
    EXPECT_EQ(permit1.updateBackPermitPasngr(p), "commit");
    // The new number is written back into the entry, as the call itself only answers "commit".
    // SC/13 comes from the series and is not built from SC/1: an entry with an empty number draws
    // the same one in a later test.
    EXPECT_EQ(p.strPmtNo, "SC/13");
    // The receipt R1 moves along to the new number. The rows are sorted as text, which puts SC/13
    // before SC/2.
    EXPECT_EQ(text("SELECT GROUP_CONCAT(PMT_NO || '=' || RECT_NO, ' ') FROM (SELECT * FROM PERMIT "
                   "WHERE P_REG_NO = 'KA01F4321' ORDER BY PMT_NO)"),
              "SC/13=R1 SC/2=R2");
    EXPECT_EQ(text(otherPermit), otherBefore);
    // Each correction left one copy: the first with the validity to 2029, the second with the row
    // as first corrected, to 2030.
    EXPECT_EQ(count("SELECT COUNT(*) FROM PERMIT_ADMIN WHERE PMT_NO = 'SC/1'"), 2);

    // A goods permit likewise: of two goods permits the one corrected is replaced.
    addGoodsPermit("OLD/G1", "KA01T2222");
    addGoodsPermit("OLD/G2", "KA01T2222", 111, "2029-03-31", {}, "G2");
    clsPermit1::BackGoodsPermit g = backlogGoods("KA01T2222", 111);
    g.strGoodsTocarry = "CEMENT";
    g.blnIsAdmin = true;
    EXPECT_EQ(permit1.updateBackGoodsPmtDetails(g), "commit");
    EXPECT_EQ(text("SELECT GROUP_CONCAT(PMT_NO || '=' || GOODS_TO_CARRY || '=' || RECT_NO, ' ') FROM "
                   "(SELECT * FROM GOODS_PERMIT ORDER BY PMT_NO)"),
              "OLD/G1=CEMENT=G1 OLD/G2=GRAIN=G2");
    EXPECT_EQ(text("SELECT GROUP_CONCAT(PMT_NO || '=' || GOODS_TO_CARRY) FROM GOODS_PERMIT_ADMIN"),
              "OLD/G1=GRAIN");
}

// A correction stands in for a permit in force: a number the vehicle does not
// hold, or one another vehicle holds, is refused and nothing is written.
TEST_F(Permit1Test, ACorrectionOfNoPermitOrOfAnotherVehiclesNumberIsRefused)
{
    addPermit("SC/1", "KA01F4321");
    addPermit("SC/5", "KA01F5555");
    addGoodsPermit("OLD/G1", "KA01T2222");
    struct Case
    {
        const char *name;
        std::function<QString()> write;
        QString refusal;
    };
    // Each case builds its own entry, so none depends on what an earlier one left in it. A number
    // nobody holds and a number held by another vehicle are answered differently, the latter
    // naming the holder.
    const std::vector<Case> cases = {
        {"a vehicle without a permit",
         [this] {
             clsPermit1::BackPassengerPermit p = backlogPermit("SC/7");
             p.strVehNo = "KA01F9999";
             p.blnIsAdmin = true;
             return permit1.updateBackPermitPasngr(p);
         },
         "Error Vehicle KA01F9999 holds no passenger permit SC/7 to correct; nothing was saved."},
        {"a number the vehicle does not hold",
         [this] {
             clsPermit1::BackPassengerPermit p = backlogPermit("SC/9");
             p.blnIsAdmin = true;
             return permit1.updateBackPermitPasngr(p);
         },
         "Error Vehicle KA01F4321 holds no passenger permit SC/9 to correct; nothing was saved."},
        {"another vehicle's number",
         [this] {
             clsPermit1::BackPassengerPermit p = backlogPermit("SC/5");
             p.blnIsAdmin = true;
             return permit1.updateBackPermitPasngr(p);
         },
         "Error The passenger permit SC/5 is held by vehicle KA01F5555; nothing was saved."},
        {"a goods vehicle holding only a passenger permit",
         [this] {
             // SC/1 does belong to this vehicle, but as a passenger permit; a goods correction
             // looks only among goods permits.
             clsPermit1::BackGoodsPermit g = backlogGoods("KA01F4321", 111);
             g.strPmtNo = "SC/1";
             g.blnIsAdmin = true;
             return permit1.updateBackGoodsPmtDetails(g);
         },
         "Error Vehicle KA01F4321 holds no goods permit SC/1 to correct; nothing was saved."},
        {"another vehicle's goods permit under a new number",
         [this] {
             // Asking for a new number does not get round the check on the old one: OLD/G1 must
             // still belong to the vehicle.
             clsPermit1::BackGoodsPermit g = backlogGoods("KA01T3333", 111);
             g.blnIsAdmin = true;
             g.blnGenPmtNo = true;
             return permit1.updateBackGoodsPmtDetails(g);
         },
         "Error The goods permit OLD/G1 is held by vehicle KA01T2222; nothing was saved."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case, so a stray write is reported under the case that made it. It
        // also shows that no series number was used up.
        const QString before = TestDatabase::everyRow();
        EXPECT_EQ(c.write(), c.refusal);
        EXPECT_TRUE(TestDatabase::everyRow() == before);
    }
}

TEST_F(Permit1Test, ABacklogPermitCanTakeANewNumberAtOnce)
{
    // The number is left empty because the series supplies it. Such an entry skips the check list
    // and is stored in PERMIT at once, with the action REN where a waiting entry carries BAK.
    clsPermit1::BackPassengerPermit p = backlogPermit("");
    p.intPmtcatg = 1;
    p.blnGenPmtNo = true;
    EXPECT_EQ(permit1.updateBackPermitPasngr(p), "commit");
    EXPECT_EQ(p.strPmtNo, "SC/13");
    db::Recordset row = gCnn.query("SELECT * FROM PERMIT");
    EXPECT_EQ(row.text("PMT_NO"), "SC/13");
    EXPECT_EQ(row.text("PMT_ACTION"), "REN");
    EXPECT_EQ(row.text("DEAL_CODE"), "CLERK1");
    EXPECT_EQ(count("SELECT COUNT(*) FROM PERMIT_BACK"), 0);

    // A type without its series stores nothing under an empty number.
    clsPermit1::BackPassengerPermit autoRickshaw = backlogPermit("");
    autoRickshaw.intPmtType = 106;
    autoRickshaw.blnGenPmtNo = true;
    EXPECT_EQ(permit1.updateBackPermitPasngr(autoRickshaw), "Error Permit type 106 has no number series.");
    // A failed draw must leave the entry's number as it was; the single row counted next is the
    // permit stored above.
    EXPECT_EQ(autoRickshaw.strPmtNo, "");
    EXPECT_EQ(count("SELECT COUNT(*) FROM PERMIT"), 1);

    clsPermit1::BackGoodsPermit g = backlogGoods("KA01G5555", 112);
    g.blnGenPmtNo = true;
    g.authorisations = {authorisation("MH", "704512"), authorisation("TN", "704513")};
    g.strHSA = "31-Mar-2025";
    EXPECT_EQ(permit1.updateBackGoodsPmtDetails(g), "commit");
    // The builder's OLD/G1 is overwritten by the number drawn, and the authorisations are stored
    // under NP/6 too.
    EXPECT_EQ(g.strPmtNo, "NP/6");
    db::Recordset goods = gCnn.query("SELECT * FROM GOODS_PERMIT");
    // Unlike the passenger permit above, the goods permit is stored without action and operator,
    // although the entry carries the action BAK.
    EXPECT_TRUE(goods.field("PMT_ACTION").isNull());
    EXPECT_TRUE(goods.field("DEAL_CODE").isNull());
    EXPECT_EQ(count("SELECT COUNT(*) FROM AUTH WHERE PERM_NO = 'NP/6' AND ISS_DATE = '2024-06-15'"), 2);
    db::Recordset own = gCnn.query("SELECT * FROM P_AUTH WHERE PMT_NO = 'NP/6'");
    // The permit's own authorisation takes the permit number, while the two state ones go to AUTH.
    // Its end, 31-Mar-2025, is the date in strHSA and also the permit's strValTo.
    EXPECT_EQ(own.text("AUTH_NO"), "NP/6");
    EXPECT_EQ(own.field("AUTH_TO").toDate(), QDate(2025, 3, 31));
}

TEST_F(Permit1Test, AVehiclesPermitsMoveToHistoryTogether)
{
    // This permit runs to 2030 and is still moved with the reason "Validity Expired", so the move
    // does not depend on the validity having ended.
    addPermit("SC/1", "KA01F4321", 101, "2030-03-31");
    addGoodsPermit("GC/1", "KA01F4321");
    addPermit("SC/2", "KA01F5555");
    EXPECT_EQ(permit1.MovePermitToHistTN("KA01F4321"), "commit");
    EXPECT_EQ(count("SELECT COUNT(*) FROM PERMIT"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GOODS_PERMIT"), 0);
    EXPECT_EQ(text("SELECT MOVE_REASON FROM PERMIT_HIST"), "Validity Expired");
    EXPECT_EQ(text("SELECT MOVED_BY FROM GOODS_PERMIT_HIST"), "CLERK1");
    // A vehicle without permits is no error: there is nothing to move and the answer is the same.
    EXPECT_EQ(permit1.MovePermitToHistTN("KA01X0000"), "commit");
}
