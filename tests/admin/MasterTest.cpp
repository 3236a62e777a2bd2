/*
 * Checks the writers and readers of clsMaster against a test database. A test puts in the rows it
 * needs by SQL, calls the master, compares the text it answers ("success", "inserted", "exists" or
 * a sentence of refusal) and mostly reads the tables back to see what was really stored. The order
 * within a test matters: later calls build on rows that earlier ones stored, and the rights and
 * the list of editable tables have to stand before a writer is asked. Expected codes, counts and
 * sums follow from the rows put in just before them, so a changed row changes the numbers below
 * it.
 */
#include "AdminFixture.h"
#include "admin/clsMaster.h"
#include "admin/forms/AdminLists.h"

#include <QComboBox>

namespace {

// gtest builds a new fixture object for each TEST_F, so master carries nothing over from one test
// to the next.
class MasterTest : public AdminTest
{
protected:
    // A model of maker 100, its fuel and body type held by their masters.
    ModelValues model(const QString &name) const
    {
        // The helper is const but writes to the database. As it is called in the argument list of
        // updateMaker, the codes are in place before the writer runs. Tests call it repeatedly, so
        // holdCodes has to accept codes it already holds.
        TestDatabase::holdCodes(QStringLiteral("FUEL"), {2});
        TestDatabase::holdCodes(QStringLiteral("BD_TYPE"), {"SAL"});
        ModelValues v;
        // 100 is the code the first addMaker gives, so a test adds its maker before it expects
        // this model to be accepted.
        v.intMaker = 100;
        v.strModel = name;
        v.intSeat = 5;
        v.dblLdWt = 1400;
        v.dblUlWt = 900;
        v.intFuel = 2;
        v.strBodyTp = QStringLiteral("SAL");
        v.dblHrsePower = 82.5;
        v.dblWheelBase = 2450;
        v.dblRwt = 700;
        v.dblTwt = 300;
        // strRTyre is left unset, and the test of the stored columns relies on that to find RAXLE
        // NULL after the insert.
        v.strFTyre = QStringLiteral("2 X 165/80 R14");
        return v;
    }
    clsMaster master;
};

TEST_F(MasterTest, MakerCodesStartAtOneHundredAndFollowTheHighest)
{
    EXPECT_EQ(master.addMaker(QStringLiteral("MARUTI")), QStringLiteral("success"));
    EXPECT_EQ(value(QStringLiteral("SELECT M_CODE FROM MAKER WHERE M_NAME = 'MARUTI'")).toInt(), 100);
    EXPECT_TRUE(master.chkMaker(QStringLiteral("MARUTI")));
    // The trailing quote makes this another name, one no row has, so the lookup must not match
    // MARUTI.
    EXPECT_FALSE(master.chkMaker(QStringLiteral("MARUTI'")));
    // Leaves a gap after 100: the next code comes from the highest one, 106 + 1 = 107, and neither
    // fills 101 nor counts the rows.
    database->exec(QStringLiteral("INSERT INTO MAKER (M_CODE, M_NAME) VALUES (106, 'TATA')"));
    EXPECT_EQ(master.addMaker(QStringLiteral("TVS-SUZUKI")), QStringLiteral("success"));
    EXPECT_EQ(
        value(QStringLiteral("SELECT M_CODE FROM MAKER WHERE M_NAME = ?"), {QStringLiteral("TVS-SUZUKI")})
            .toInt(),
        107);
}

// The writers refuse a duplicate master themselves, naming the one it
// repeats: a maker, or a maker's model, of the same name whatever its blanks
// and letter case, another dealer's registration number; and a code some row
// uses is neither renumbered nor deleted.
TEST_F(MasterTest, DuplicatesAndCodesInUseAreRefusedNamingWhatTheyRepeat)
{
    ASSERT_EQ(master.addMaker(QStringLiteral("DEMO CYCLES")), QStringLiteral("success"));
    // Doubled and trailing blanks and letter case are ignored in the comparison, but the refusal
    // quotes the name exactly as typed beside the stored one.
    EXPECT_EQ(master.addMaker(QStringLiteral("demo  cycles ")),
              QStringLiteral("The maker DEMO CYCLES (code 100) exists already: \"demo  cycles \" is the same "
                             "name. Nothing was saved."));
    // The outer blanks are dropped before storing; the count below looks for the bare name and
    // would find nothing otherwise.
    EXPECT_EQ(master.addMaker(QStringLiteral(" DEMO BIKES ")), QStringLiteral("success"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM MAKER WHERE M_NAME = 'DEMO BIKES'")).toInt(), 1);
    ASSERT_EQ(master.updateMaker(model(QStringLiteral("SPRINT 100")), false, false, {}),
              QStringLiteral("success"));
    EXPECT_EQ(master.updateMaker(model(QStringLiteral(" sprint  100")), false, false, {}),
              QStringLiteral("The model SPRINT 100 of maker 100 exists already: \" sprint  100\" is the same "
                             "name. Nothing was saved."));

    // The first argument tells a new dealer (true) from a change of the dealer with that code
    // (false).
    ASSERT_EQ(master.saveDealer(true, 1, QStringLiteral("TC-KA01-007"), QStringLiteral("CITY MOTORS"),
                                QStringLiteral("MG ROAD"), {}, {}),
              QStringLiteral("success"));
    // One text serves the add and the modify below. The add passes the number with a leading
    // blank, so the refusal has to show it trimmed, unlike the maker's refusal, which keeps the
    // blanks.
    const QString repeated =
        QStringLiteral("The dealer registration number tc-ka01-007 is that of CITY MOTORS "
                       "(code 1) already. Nothing was saved.");
    EXPECT_EQ(master.saveDealer(true, 2, QStringLiteral(" tc-ka01-007"), QStringLiteral("SECOND MOTORS"),
                                QStringLiteral("RING ROAD"), {}, {}),
              repeated);
    // The refused add stored nothing, so code 2 is still free. It is taken here without a number,
    // to give the modify that follows a row to change.
    ASSERT_EQ(
        master.saveDealer(true, 2, {}, QStringLiteral("SECOND MOTORS"), QStringLiteral("RING ROAD"), {}, {}),
        QStringLiteral("success"));
    EXPECT_EQ(master.saveDealer(false, 2, QStringLiteral("tc-ka01-007"), QStringLiteral("SECOND MOTORS"),
                                QStringLiteral("RING ROAD"), {}, {}),
              repeated);
    // A dealer keeps its own number; dealers without one are many.
    EXPECT_EQ(master.saveDealer(false, 1, QStringLiteral("TC-KA01-007"), QStringLiteral("CITY MOTORS"),
                                QStringLiteral("NEW ROAD"), {}, {}),
              QStringLiteral("success"));
    EXPECT_EQ(master.saveDealer(true, 3, {}, QStringLiteral("THIRD MOTORS"), QStringLiteral("ROAD"), {}, {}),
              QStringLiteral("success"));

    // update2 takes a table named in MASTTAB_NAMES, so without this row the edits below would be
    // refused for another reason than the one tested.
    database->exec(
        QStringLiteral("INSERT INTO MASTTAB_NAMES VALUES ('BLACK_LIST_CD', 'Complaint types', 2)"));
    database->exec(QStringLiteral("INSERT INTO BLACK_LIST_CD VALUES (1, 'THEFT'), (2, 'COURT ORDER')"));
    // The complaint uses code 1. Code 2 stays unused, which is what lets it be renumbered further
    // down.
    database->exec(QStringLiteral("INSERT INTO VEH_BLACK_LIST (REGN_NO, COMPLAIN_TYPE, COMPLAIN) "
                                  "VALUES ('AB    0007', 1, 'STOLEN')"));
    // The new and the old name are both THEFT, so an edit through this lambda can differ from the
    // stored row in its code alone.
    const auto edit = [this](const QVariant &code, const QVariant &oldCode, bool remove) {
        return master.update2(QStringLiteral("BLACK_LIST_CD"), QStringLiteral("COMPLAIN_TYPE"),
                              QStringLiteral("COMPLAIN_DESC"), code, false, QStringLiteral("THEFT"), oldCode,
                              QStringLiteral("THEFT"), remove);
    };
    EXPECT_EQ(edit(9, 1, false),
              QStringLiteral("BLACK_LIST_CD code 1 (THEFT) is used by 1 complaint: a code in "
                             "use is not renumbered (to 9). Nothing was saved."));
    // For a delete the row is given by the new code and name; the old code stays empty.
    EXPECT_EQ(edit(1, {}, true),
              QStringLiteral("BLACK_LIST_CD code 1 (THEFT) is used by 1 complaint: a code in "
                             "use is not deleted. Nothing was saved."));
    // The code is taken under a different name, so the answer names its holder. The same code with
    // the same name is answered "exists" instead, as the two-column test shows.
    EXPECT_EQ(master.update2(QStringLiteral("BLACK_LIST_CD"), QStringLiteral("COMPLAIN_TYPE"),
                             QStringLiteral("COMPLAIN_DESC"), 2, true, QStringLiteral("FIR"), {}, {}, false),
              QStringLiteral("BLACK_LIST_CD code 2 is already COURT ORDER: a code is given to one row only. "
                             "Nothing was saved."));
    // No complaint uses code 2, so the move to 3 goes through with the name unchanged.
    EXPECT_EQ(master.update2(QStringLiteral("BLACK_LIST_CD"), QStringLiteral("COMPLAIN_TYPE"),
                             QStringLiteral("COMPLAIN_DESC"), 3, false, QStringLiteral("COURT ORDER"), 2,
                             QStringLiteral("COURT ORDER"), false),
              QStringLiteral("updated"));
    // Counts complaints whose code is missing from the master: the refused edits and the accepted
    // one must leave none.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM VEH_BLACK_LIST WHERE COMPLAIN_TYPE NOT IN "
                                   "(SELECT COMPLAIN_TYPE FROM BLACK_LIST_CD)"))
                  .toInt(),
              0);
    // A code holding a colon, new or renumbered, could not be read back
    // from the lists that show it beside its name.
    const QString colon =
        QStringLiteral("The code \"4:5\" of BLACK_LIST_CD holds a colon: the lists show a code "
                       "beside its name joined by a colon and would read another code. Type "
                       "the code without. Nothing was saved.");
    EXPECT_EQ(master.update2(QStringLiteral("BLACK_LIST_CD"), QStringLiteral("COMPLAIN_TYPE"),
                             QStringLiteral("COMPLAIN_DESC"), QStringLiteral("4:5"), true,
                             QStringLiteral("FIR"), {}, {}, false),
              colon);
    // COURT ORDER stands at code 3 since the renumbering above, so 3 is the old code here.
    EXPECT_EQ(master.update2(QStringLiteral("BLACK_LIST_CD"), QStringLiteral("COMPLAIN_TYPE"),
                             QStringLiteral("COMPLAIN_DESC"), QStringLiteral("4:5"), false,
                             QStringLiteral("COURT ORDER"), 3, QStringLiteral("COURT ORDER"), false),
              colon);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM BLACK_LIST_CD WHERE COMPLAIN_TYPE = '4:5'")).toInt(),
              0);
}

TEST_F(MasterTest, NewModelAndItsModifyStoreTheSameColumns)
{
    // A model of a maker the master does not hold is refused.
    EXPECT_EQ(master.updateMaker(model(QStringLiteral("SWIFT")), false, false, {}),
              QStringLiteral("No maker with the code 100 to add a model to."));
    ASSERT_EQ(master.addMaker(QStringLiteral("MARUTI")), QStringLiteral("success"));
    EXPECT_EQ(master.updateMaker(model(QStringLiteral("SWIFT")), false, false, {}),
              QStringLiteral("success"));
    // A column name cannot be bound as a parameter, so it is put into the SQL text; the callers
    // pass literals. Each call queries afresh, so the same lambda shows the values after the
    // modify too.
    const auto column = [this](const char *name) {
        return value(QStringLiteral("SELECT %1 FROM MODELS WHERE CODE = 100 AND MODEL_NAME = 'SWIFT'")
                         .arg(QLatin1String(name)));
    };
    EXPECT_DOUBLE_EQ(column("HP").toDouble(), 82.5);
    // The two weights differ, 700 and 300, so a writer that swapped the columns would be caught.
    EXPECT_DOUBLE_EQ(column("RAX_WT").toDouble(), 700);
    EXPECT_DOUBLE_EQ(column("TAX_WT").toDouble(), 300);
    EXPECT_TRUE(column("RAXLE").isNull()) << "an empty tyre text is stored as NULL";
    EXPECT_EQ(column("FAXLE").toString(), QStringLiteral("2 X 165/80 R14"));
    // model() sets none of the next three values, so the writer has to supply them itself.
    EXPECT_EQ(column("DEAL_CD").toString(), QStringLiteral("ADMIN"));
    EXPECT_EQ(column("OP_DT").toString(), QStringLiteral("2024-06-15"));
    EXPECT_EQ(column("STATE_CD").toString(), QStringLiteral("KA"));

    ModelValues changed = model(QStringLiteral("SWIFT"));
    changed.dblRwt = 710;
    changed.dblTwt = 310;
    // The insert left RAXLE NULL, so this also shows that a modify can fill a column that was
    // empty.
    changed.strRTyre = QStringLiteral("2 X 165/80 R14");
    EXPECT_EQ(master.updateMaker(changed, true, false, {}), QStringLiteral("success"));
    EXPECT_DOUBLE_EQ(column("RAX_WT").toDouble(), 710);
    EXPECT_DOUBLE_EQ(column("TAX_WT").toDouble(), 310);
    EXPECT_EQ(column("RAXLE").toString(), QStringLiteral("2 X 165/80 R14"));
    EXPECT_EQ(column("OP_DT").toString(), QStringLiteral("2024-06-15"))
        << "one date form for insert and update";

    // A modify that matches no model is no success.
    EXPECT_NE(master.updateMaker(model(QStringLiteral("NO SUCH")), true, false, {}),
              QStringLiteral("success"));
    // The failed modify must not fall back to adding NO SUCH as a new model.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM MODELS")).toInt(), 1);
    // A second model of the same name is refused by the key, with the database's text.
    EXPECT_NE(master.updateMaker(model(QStringLiteral("SWIFT")), false, false, {}),
              QStringLiteral("success"));
}

TEST_F(MasterTest, EveryWriterAsksTheUsersRight)
{
    database->exec(QStringLiteral("DELETE FROM USR_PERMISSIONS"));
    // OWCODE is listed so that update2 can refuse for the missing right and not for an unlisted
    // table.
    database->exec(QStringLiteral("INSERT INTO MASTTAB_NAMES VALUES ('OWCODE', 'Ownership', 2)"));
    EXPECT_EQ(master.addMaker(QStringLiteral("MARUTI")), admin::notAllowedText());
    // No maker 100 exists here either, yet the answer is about the right: it is checked before the
    // maker.
    EXPECT_EQ(master.updateMaker(model(QStringLiteral("SWIFT")), false, false, {}), admin::notAllowedText());
    EXPECT_EQ(master.update2(QStringLiteral("OWCODE"), QStringLiteral("CODE"), QStringLiteral("ODESC"), 1,
                             true, QStringLiteral("X"), {}, {}, false),
              admin::notAllowedText());
    EXPECT_EQ(master.saveDealer(true, 1, {}, QStringLiteral("D"), QStringLiteral("A"), {}, {}),
              admin::notAllowedText());
    // Counts cannot be negative, so a total of 0 proves each of the four tables empty.
    EXPECT_EQ(value(QStringLiteral("SELECT (SELECT COUNT(*) FROM MAKER) + (SELECT COUNT(*) FROM MODELS) + "
                                   "(SELECT COUNT(*) FROM OWCODE) + (SELECT COUNT(*) FROM DEALER)"))
                  .toInt(),
              0);
}

TEST_F(MasterTest, TwoColumnEditsTouchOnlyListedTablesAndTheirColumns)
{
    // The listed names come back in capitals, FUEL before OWCODE whatever the order put in, and a
    // listed name without a table behind it is left out.
    database->exec(QStringLiteral("INSERT INTO MASTTAB_NAMES VALUES ('owcode', 'Ownership', 2), "
                                  "('NO_SUCH_TABLE', 'Gone', 2), ('FUEL', 'Fuels', 3)"));
    EXPECT_EQ(clsMaster::listedTables(), (QStringList{QStringLiteral("FUEL"), QStringLiteral("OWCODE")}));
    EXPECT_EQ(master.getALLTabNames2().recordCount(), 2);

    const auto edit = [this](const QString &table, const QString &field2, const QVariant &v1, bool insert,
                             const QVariant &v2, const QVariant &old1, const QVariant &old2, bool remove) {
        return master.update2(table, QStringLiteral("CODE"), field2, v1, insert, v2, old1, old2, remove);
    };
    // A name holding a statement is no master's name: refused, the table as it was.
    EXPECT_TRUE(
        edit("OWCODE", "ODESC", 1, true, QStringLiteral("OWN'ER); DROP TABLE OWCODE; --"), {}, {}, false)
            .contains(QStringLiteral("holds the sign \"'\"")));
    // That the count can be read at all shows the table still stands; 0 shows the name was not
    // stored.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM OWCODE")).toInt(), 0);
    // Much the same words without the quote and the semicolons make an acceptable name: the check
    // looks at signs, not at SQL words, and the name is stored unchanged.
    const QString quoted = QStringLiteral("OWNER (SOLE) - DROP TABLE OWCODE");
    EXPECT_EQ(edit("OWCODE", "ODESC", 1, true, quoted, {}, {}, false), QStringLiteral("inserted"));
    EXPECT_EQ(edit("OWCODE", "ODESC", 1, true, quoted, {}, {}, false), QStringLiteral("exists"));
    EXPECT_EQ(value(QStringLiteral("SELECT ODESC FROM OWCODE WHERE CODE = 1")).toString(), quoted);
    // Table and column names match in any letter case. The row (1, quoted) becomes (2, FIRM),
    // found by its old values.
    EXPECT_EQ(edit("owcode", "odesc", 2, false, QStringLiteral("FIRM"), 1, quoted, false),
              QStringLiteral("updated"));
    EXPECT_EQ(value(QStringLiteral("SELECT ODESC FROM OWCODE WHERE CODE = 2")).toString(),
              QStringLiteral("FIRM"));
    // No row holds code 8, so there is nothing to change and "updated" would be false.
    EXPECT_NE(edit("OWCODE", "ODESC", 9, false, QStringLiteral("X"), 8, QStringLiteral("Y"), false),
              QStringLiteral("updated"));
    EXPECT_EQ(edit("OWCODE", "ODESC", 2, false, QStringLiteral("FIRM"), {}, {}, true),
              QStringLiteral("deleted"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM OWCODE")).toInt(), 0);

    // Unlisted tables, unknown columns and names that are no plain names are refused.
    const QString refusedTables[] = {QStringLiteral("USERS"), QStringLiteral("NO_SUCH_TABLE"),
                                     QStringLiteral("OWCODE; DELETE FROM USERS")};
    // Three different grounds for refusal: a table that is not listed, a listed name with no
    // table, and a text that is no plain name.
    for (const QString &table : refusedTables) {
        EXPECT_NE(edit(table, "ODESC", 1, true, QStringLiteral("X"), {}, {}, false),
                  QStringLiteral("inserted"))
            << table.toStdString();
        // A refused read answers with a recordset that is not open, so a caller has to test
        // isOpen() to tell a refusal from an empty table.
        EXPECT_FALSE(master.selAllFrom2(table).isOpen()) << table.toStdString();
    }
    // A column name goes into the statement as text, so it must be one of the table's own columns;
    // this one would alter the condition.
    EXPECT_NE(edit("OWCODE", "ODESC = 1 OR 1", 1, true, QStringLiteral("X"), {}, {}, false),
              QStringLiteral("inserted"));
    EXPECT_EQ(master.selAllFrom2(QStringLiteral("fuel")).recordCount(), 0);
}

TEST_F(MasterTest, DealerCodesAndAModifyThatMatchesNothing)
{
    EXPECT_EQ(clsMaster::nextDealerCode(), 1);
    // Running past 9 shows that codes are compared as numbers: as text the highest would be 9 and
    // the next code 10, which is taken.
    for (int code = 1; code <= 12; ++code)
        database->exec(QStringLiteral("INSERT INTO DEALER (DEALER_CD, DEALER) VALUES (?, 'D')"), {code});
    EXPECT_EQ(clsMaster::nextDealerCode(), 13);
    // No dealer has code 0, so a modify finds no row and must say so.
    EXPECT_NE(master.saveDealer(false, 0, {}, QStringLiteral("NAME"), QStringLiteral("ROAD"), {}, {}),
              QStringLiteral("success"));
    EXPECT_EQ(master.saveDealer(false, 12, {}, QStringLiteral(" NAME "), QStringLiteral("ROAD"), {},
                                QDate(2025, 3, 31)),
              QStringLiteral("success"));
    // Joining both columns checks the trimmed name and the ISO date at once; a NULL in either
    // would make the whole result NULL and fail.
    EXPECT_EQ(value(QStringLiteral("SELECT DEALER || VALID_TO FROM DEALER WHERE DEALER_CD = 12")).toString(),
              QStringLiteral("NAME2025-03-31"));
}

TEST_F(MasterTest, FitnessFeeCategoryListShowsPassengerCategories)
{
    // The goods category HGV must stay out of the list, and the blanks around LIGHT must be gone
    // from the text shown.
    database->exec(
        QStringLiteral("INSERT INTO FITFEE_MAST (CATG, FEE, CATG_DESC) VALUES ('LMV', 400, ' LIGHT '), "
                       "('HGV', 800, 'HEAVY GOODS')"));
    QComboBox list;
    db::Recordset rs;
    Main::fillFitFeeCategory(rs, &list, master);
    // Stops the test here if the list is empty, since the next line reads its first item.
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.itemText(0), QStringLiteral("LMV: LIGHT"));
}

TEST_F(MasterTest, FeeMastersReadAndWriteTheirRowsAndAnUpdateOfNothingIsRefused)
{
    // The fee writers ask for this right, so it has to be granted before the first update.
    grant(QStringLiteral("mnuTaxSlabParm"));
    database->exec(
        QStringLiteral("INSERT INTO ACTION (A_CODE, A_DESC, A_FEES, A_VHCD) VALUES "
                       "(39, 'TRANSFER', 100, NULL), (20, 'RENEWAL', 200, 7), (20, 'RENEWAL', 250, 8)"));
    EXPECT_EQ(master.getAllRegFees(0, true).recordCount(), 1);
    EXPECT_EQ(master.getAllRegFees(7, false).field(QStringLiteral("A_FEES")).toInt(), 200);
    EXPECT_EQ(master.updateRegFeeMast(300, 20, 8), QStringLiteral("success"));
    // The row of 8 alone goes from 250 to 300, so the sum is 200 + 300 = 500; writing both rows
    // would give 600.
    EXPECT_EQ(value(QStringLiteral("SELECT SUM(A_FEES) FROM ACTION WHERE A_CODE = 20")).toInt(), 500);
    EXPECT_EQ(master.updateRegFeeMast(50, 20, 0), QStringLiteral("success")); // every class of the code
    // With 0 as the class both rows of code 20 take the fee: 50 + 50 = 100.
    EXPECT_EQ(value(QStringLiteral("SELECT SUM(A_FEES) FROM ACTION WHERE A_CODE = 20")).toInt(), 100);
    EXPECT_NE(master.updateRegFeeMast(50, 20, 9), QStringLiteral("success"));

    database->exec(QStringLiteral("INSERT INTO PACTION (PUR_CD, PDESC, CODE) VALUES (1, 'NEW PERMIT', 'N'), "
                                  "(2, 'RENEWAL', 'R')"));
    database->exec(
        QStringLiteral("INSERT INTO PMTFEE_MAST (PCODE, PCATG, ACCNT_HEAD, FEE, FINE, PACTION) VALUES "
                       "(3, 1, 1, 500, 0, 'N'), (3, 2, 1, 600, 0, 'N'), (3, 1, 1, 400, 0, 'R')"));
    // The second argument narrows the rows to one PCATG, leaving an N and an R row; 0 takes all of
    // them, hence 3 below.
    db::Recordset permit = master.getPermitFeeMast(3, 1);
    ASSERT_EQ(permit.recordCount(), 2);
    // PACTION comes back as the letter, a colon and more text; the check covers the letter and its
    // separator alone.
    EXPECT_EQ(permit.text(QStringLiteral("PACTION")).left(3), QStringLiteral("N: "));
    EXPECT_EQ(master.getPermitFeeMast(3, 0).recordCount(), 3);
    EXPECT_EQ(master.updatePermitFeeMast(700, 50, 3, QStringLiteral("N"), 0), QStringLiteral("success"));
    // Both N rows take fee 700 and fine 50, while the R row keeps 400 and 0: fees 1800 plus fines
    // 100 make 1900.
    EXPECT_EQ(value(QStringLiteral("SELECT SUM(FEE) + SUM(FINE) FROM PMTFEE_MAST")).toInt(),
              700 + 700 + 400 + 100);
    EXPECT_NE(master.updatePermitFeeMast(1, 1, 4, QStringLiteral("N"), 0), QStringLiteral("success"));

    database->exec(QStringLiteral("INSERT INTO FITFEE_MAST (CATG, FEE) VALUES ('LMV', 400)"));
    EXPECT_EQ(master.updateFitFeeMast(450, QStringLiteral("LMV")), QStringLiteral("success"));
    EXPECT_EQ(value(QStringLiteral("SELECT FEE FROM FITFEE_MAST WHERE CATG = 'LMV'")).toInt(), 450);
    EXPECT_NE(master.updateFitFeeMast(450, QStringLiteral("XYZ")), QStringLiteral("success"));

    // Taken away after the updates succeeded: LMV and code 39 do exist, so the refusals below can
    // come from the missing right alone.
    database->exec(QStringLiteral("DELETE FROM USR_PERMISSIONS"));
    EXPECT_EQ(master.updateFitFeeMast(1, QStringLiteral("LMV")), admin::notAllowedText());
    EXPECT_EQ(master.updateRegFeeMast(1, 39, 0), admin::notAllowedText());
}

TEST_F(MasterTest, FitnessMapRewritesOnlyTheChosenCategories)
{
    grant(QStringLiteral("mnuTaxSlabParm"));
    database->exec(QStringLiteral("INSERT INTO VHCLASS_CD (CLASS_CD, CL_DESC) VALUES (51, 'A'), (52, 'B'), "
                                  "(53, 'C'), (54, 'D'), (7, 'E'), (9, 'F')"));
    // The categories the map names, as their master holds them.
    TestDatabase::holdCodes(QStringLiteral("FITFEE_MAST"), {"LMV", "MMV", "HMV", "LGV", "MGV", "HGV"});
    database->exec(
        QStringLiteral("INSERT INTO VEHMAP_TAB (VH_CLASS, VH_CATG) VALUES (51, 'LMV'), (52, 'MMV')"));
    // The second flag picks the second list, and the last flag says LMV and MMV rather than the
    // goods categories. The first flag is false, so class 9 is ignored and LMV keeps its row for
    // 51.
    EXPECT_EQ(master.updateFitMapTab({9}, {53, 54, 7}, {}, false, true, false, true),
              QStringLiteral("success"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM VEHMAP_TAB WHERE VH_CATG = 'LMV'")).toInt(), 1);
    // The chosen category is replaced, not added to: 52 goes and 53, 54 and 7 come in, which makes
    // 3 and not 4.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM VEHMAP_TAB WHERE VH_CATG = 'MMV'")).toInt(), 3);
    db::Recordset medium = master.getAllFitCatg(QStringLiteral("MMV"));
    EXPECT_EQ(medium.recordCount(), 3);
    // Classes above 50 in no category: 52 was taken out of MMV.
    db::Recordset free = master.getAllFitCatg(QString());
    // 51 is in LMV, 53 and 54 are in MMV, and 9 has no category but is not above 50, so 52 alone
    // remains.
    ASSERT_EQ(free.recordCount(), 1);
    EXPECT_EQ(free.field(QStringLiteral("CLASS_CD")).toInt(), 52);
    // The goods categories are other rows.
    EXPECT_EQ(master.updateFitMapTab({51}, {}, {}, true, false, false, false), QStringLiteral("success"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM VEHMAP_TAB WHERE VH_CATG = 'LGV'")).toInt(), 1);
    // LMV 1, MMV 3 and LGV 1 make 5: class 51 now stands in a passenger and a goods category at
    // once.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM VEHMAP_TAB")).toInt(), 5);
    // A class renumbered since the screen's list was filled is refused,
    // naming it, and the map stays as it was.
    const QString before = TestDatabase::everyRow();
    // One unknown class refuses the whole call, although 51 in the same list is valid.
    EXPECT_TRUE(master.updateFitMapTab({51, 99}, {}, {}, true, false, false, false)
                    .startsWith(QStringLiteral("VHCLASS_CD holds no code 99 (the VH_CLASS of VEHMAP_TAB)")));
    EXPECT_TRUE(TestDatabase::everyRow() == before);
}

} // namespace
