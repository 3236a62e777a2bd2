/*
 * Checks the master lookups of clsRegistration: lists chosen by index or key word, code-to-text
 * getters, the owner detail with its joined descriptions, and the writer of the class maps. SetUp
 * signs in a user and inserts three vehicle classes that most of the tests build on. Two kinds of
 * "nothing" are kept apart: an unknown index or key word gives an open, empty record set, while a
 * failed query gives an unopened one or an exception. A last test checks that the demo office's
 * master tables hold rows.
 */
#include "RegisterFixture.h"
#include "register/clsRegistration.h"

#include "platform/db/Connection.h"

namespace {

class MastersTest : public RegisterTest
{
protected:
    void SetUp() override
    {
        RegisterTest::SetUp();
        TestDatabase::actAs("ADMIN", "mnuTaxSlabParm");
        // One class of type 2 and two of type 1, which isTransportVehicle() tells apart. The short
        // text is "S" and the code, so class 60 has S60.
        for (const auto &[code, desc, type] :
             {std::tuple{7, "MOTOR CAR", 2}, std::tuple{51, "AUTO RICKSHAW", 1}, std::tuple{60, "BUS", 1}})
            insertRow("VHCLASS_CD", {{"CLASS_CD", code},
                                     {"CL_DESC", desc},
                                     {"CL_SMALL_DESC", "S" + QString::number(code)},
                                     {"CLASS_TYPE", type}});
    }
    // Reads from the current row to the end and keeps the row order, so comparing the result also
    // checks the sorting. An empty record set gives an empty list.
    QStringList column(db::Recordset rs, const QString &name)
    {
        QStringList values;
        for (; !rs.eof(); rs.moveNext())
            values.append(rs.text(name));
        return values;
    }
    clsRegistration reg;
};

TEST_F(MastersTest, VehicleClassMasterFollowsTheInspectionMode)
{
    // Mode 1 lists the classes of type 1, mode 2 those of type 2 and mode 0 both. The mode is a
    // global that has to be set before the query.
    const struct
    {
        int mode;
        QStringList classes;
    } cases[] = {{1, {"51", "60"}}, {2, {"7"}}, {0, {"51", "60", "7"}}};
    for (const auto &c : cases) {
        gintFitnessMode = c.mode;
        // Ordered by description: AUTO RICKSHAW, BUS, MOTOR CAR.
        EXPECT_EQ(column(reg.SelectFromMasters(14), "CLASS_CD"), c.classes) << "mode " << c.mode;
    }
}

TEST_F(MastersTest, PermitTypesByTheClassRangeTheyServe)
{
    insertRow("PMT_MAST", {{"PCODE", 1}, {"PDESC", "STAGE"}, {"LVH_CLASS", 51}, {"UVH_CLASS", 100}});
    insertRow("PMT_MAST", {{"PCODE", 2}, {"PDESC", "GOODS"}, {"LVH_CLASS", 101}, {"UVH_CLASS", 150}});
    insertRow("PMT_MAST", {{"PCODE", 3}, {"PDESC", "ALL INDIA"}, {"LVH_CLASS", 7}, {"UVH_CLASS", 7}});
    // Class 0 means no filter, and the rows come by description: ALL INDIA, GOODS, STAGE gives 3,
    // 2, 1.
    EXPECT_EQ(column(reg.SelectFromMasters(20, 0), "PCODE"), QStringList({"3", "2", "1"}));
    EXPECT_EQ(column(reg.SelectFromMasters(20, 7), "PCODE"), QStringList({"3"}));
    // Class 100 is the upper end of the STAGE range 51 to 100, so the limits belong to the range.
    EXPECT_EQ(column(reg.SelectFromMasters(20, 100), "PCODE"), QStringList({"1"}));
}

TEST_F(MastersTest, UnknownIndexOrKeyWordAnswersNoRowsNotThePreviousQuery)
{
    // A successful query comes first, so that a result left over from it would show up in the
    // calls below.
    ASSERT_FALSE(reg.SelectFromMasters(14).isEmpty());
    for (int index : {0, 28, -1}) {
        const db::Recordset rs = reg.SelectFromMasters(index);
        ASSERT_TRUE(rs.isOpen());
        EXPECT_TRUE(rs.isEmpty()) << index;
    }
    insertRow("COMVEH", {{"REGN_NO", "KA01MA0001"}});
    EXPECT_EQ(reg.getSingleDetails("GTVEHOTH", 0, "KA01MA0001", {}).recordCount(), 1);
    // Key words are case-sensitive: the same word in small letters finds nothing although the row
    // is there.
    EXPECT_TRUE(reg.getSingleDetails("gtvehoth", 0, "KA01MA0001", {}).isEmpty());
}

TEST_F(MastersTest, KeyWordsReadTheirOwnArguments)
{
    insertRow("DEALER", {{"DEALER_CD", 7}, {"DEALER", "CITY MOTORS"}});
    insertRow("BLOCK_VEH", {{"REGN_NO", "KA01MA0007"}});
    insertRow("BLOCK_VEH", {{"REGN_NO", "0009"}});
    addOwner("KA01MA0001", {{"DEAL_CD", "CLERK"}, {"OP_DT", "2024-06-15"}});
    addOwner("KA01MA0002", {{"DEAL_CD", "CLERK"}, {"OP_DT", "2024-06-14"}});
    EXPECT_EQ(reg.getSingleDetails("DLR", 7, "ignored", "ignored").text("DEALER"), "CITY MOTORS");
    // Both blocked numbers come back although one was named, so this key word does not narrow its
    // list by the arguments.
    EXPECT_EQ(reg.getSingleDetails("GTBLKVEH", 99, "KA01MA0007", "x").recordCount(), 2);
    // The two vehicles differ only in their entry date, which shows that user and day both filter.
    // The day is given as 15-Jun-2024 and matched against the stored 2024-06-15.
    EXPECT_EQ(column(reg.getSingleDetails("ALLVEH", 0, "CLERK", "15-Jun-2024"), "REGN_NO"),
              QStringList({"KA01MA0001"}));
    insertRow("ACCOUNT_CANCEL", {{"RECP_NO", "R1"}, {"CAN_DT", "2024-06-14"}});
    EXPECT_EQ(column(reg.getSingleDetails("GTCANRCPT", 0, "14-Jun-2024", {}), "RECP_NO"),
              QStringList({"R1"}));
}

TEST_F(MastersTest, CodeToTextGettersAndTheirNotFoundTexts)
{
    insertRow("MAKER", {{"M_CODE", 5}, {"M_NAME", "TATA"}});
    insertRow("OWCODE", {{"CODE", 3}, {"ODESC", "COMPANY"}});
    insertRow("REGN_TYPE", {{"CODE", "A"}, {"REGDESC", "EX-ARMY"}});
    insertRow("BD_TYPE", {{"CODE", "SAL"}, {"BDESC", "SALOON"}, {"BODY_SMALL_DESC", "SLN"}});
    insertRow("FUEL", {{"CODE", 2}, {"DESCP", "DIESEL"}, {"FUEL_SMALL_DESC", "DSL"}});
    insertRow("TRANSACTION_MAST", {{"PUR_CD", 19}, {"A_DESC", "NEW REGISTRATION"}, {"SHORT_DESC", "NEW"}});
    insertRow("TRANSACTION_MAST", {{"PUR_CD", 60}, {"A_DESC", "CHOICE NUMBER"}});

    // The getters run while this table is built, so a throwing one would end the test before the
    // loop. Layouts differ: a maker is "005: TATA", a class "MOTOR CAR: 007" and an owner code "3:
    // COMPANY" without padding. The not-found text differs as well, and purpose 60 exists but has
    // no short text, which gives empty text.
    const struct
    {
        const char *getter;
        QString found;
        QString expected;
        QString missing;
        QString notFound;
    } cases[] = {
        {"getMaker", reg.getMaker(5), "005: TATA", reg.getMaker(6), "Wrong Code"},
        {"getVhClass", reg.getVhClass(7), "MOTOR CAR: 007", reg.getVhClass(8), "XXXXXX"},
        {"getVhClass 3 digits", reg.getVhClass(51), "AUTO RICKSHAW: 051", reg.getVhClass(999), "XXXXXX"},
        {"getShortDescVhClass", reg.getShortDescVhClass(60), "S60", reg.getShortDescVhClass(8), "XXXXXX"},
        {"getOwnerCode", reg.getOwnerCode(3), "3: COMPANY", reg.getOwnerCode(4), "Wrong Code"},
        {"getRegnType", reg.getRegnType("A"), "A: EX-ARMY", reg.getRegnType("Z"), "Wrong Code"},
        {"getBdType", reg.getBdType("SAL"), "SALOON", reg.getBdType("XXX"), "Wrong Code"},
        {"getShortDescBdType", reg.getShortDescBdType("SAL"), "SLN", reg.getShortDescBdType("XXX"), "XXXXXX"},
        {"getFuel", reg.getFuel(2), "DIESEL", reg.getFuel(9), "Wrong Code"},
        {"getShortDescFuel", reg.getShortDescFuel(2), "DSL", reg.getShortDescFuel(9), "Wrong Code"},
        {"getShortDescPurpose", reg.getShortDescPurpose(19), "NEW", reg.getShortDescPurpose(60), ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.found, c.expected) << c.getter;
        EXPECT_EQ(c.missing, c.notFound) << c.getter;
    }
    EXPECT_EQ(reg.getShortDescPurpose(99), "");
    EXPECT_TRUE(reg.isTransportVehicle(51));
    EXPECT_FALSE(reg.isTransportVehicle(7));
    // A class that is not in the master counts as non-transport instead of raising an error.
    EXPECT_FALSE(reg.isTransportVehicle(999));
}

TEST_F(MastersTest, AGetterWhoseQueryFailsRaisesToTheCaller)
{
    gCnn.execute("DROP TABLE MAKER");
    EXPECT_THROW(reg.getMaker(5), db::DbError);
    // For the same missing table SelectFromMasters() does not throw; the caller has to test
    // isOpen() to notice the failure.
    EXPECT_FALSE(reg.SelectFromMasters(5).isOpen());
}

TEST_F(MastersTest, OwnerDetailJoinsCodesToTextsForAVehicleWithoutOwnerDetails)
{
    insertRow("FUEL", {{"CODE", 2}, {"DESCP", "DIESEL"}});
    insertRow("DEALER", {{"DEALER_CD", 45}, {"DEALER", "SUN AUTO"}});
    insertRow("OWCODE", {{"CODE", 1}, {"ODESC", "INDIVIDUAL"}});
    insertRow("REGN_TYPE", {{"CODE", "N"}, {"REGDESC", "NEW"}});
    const QVariantMap vehicle = {{"VH_CLASS", 51}, {"FUEL", 2},        {"DEALER_CD", 45},
                                 {"OWNER_CD", 1},  {"REGN_TYPE", "N"}, {"CHASI_NO", "CH1"}};
    addOwner("1B27A 7B0C", vehicle);
    QVariantMap entered = vehicle;
    // The two owner rows differ, besides their number, only in ADD1. With an address the owner
    // counts as entered, and getOwnerDetail() then returns no row.
    entered.insert("ADD1", "MG ROAD");
    addOwner("KA01MA0001", entered);

    const db::Recordset rs = reg.getOwnerDetail("1B27A 7B0C");
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.text("ClassDesc"), "51: AUTO RICKSHAW");
    EXPECT_EQ(rs.text("FuelDesc"), "2: DIESEL");
    EXPECT_EQ(rs.text("ownercd"), "1: INDIVIDUAL");
    EXPECT_EQ(rs.text("dealercd"), "45: SUN AUTO");
    EXPECT_EQ(rs.text("regNoDesc"), "N: NEW");
    // The number of columns is fixed here, so adding one to the query means changing this count.
    EXPECT_EQ(rs.fieldCount(), 26);
    EXPECT_TRUE(reg.getOwnerDetail("KA01MA0001").isEmpty()); // owner already entered
}

TEST_F(MastersTest, ClassMapsAreRewrittenWholeOrNotAtAll)
{
    // The categories and body types the maps below name, as their masters hold them.
    TestDatabase::holdCodes("FITFEE_MAST", {"HMV", "LMV", "HGV", "XXX"});
    TestDatabase::holdCodes("BD_TYPE", {"BUS", "SAL", "BAD"});
    // The OLD rows of class 60 must be gone after the first update, while the row of class 7 shows
    // that other classes are not touched.
    insertRow("VEHMAP_TAB", {{"VH_CLASS", 60}, {"VH_CATG", "OLD"}});
    insertRow("BD_TYPE_MAP", {{"VH_CLASS", 60}, {"BD_CODE", "OLD"}});
    insertRow("BD_TYPE_MAP", {{"VH_CLASS", 7}, {"BD_CODE", "SAL"}});

    // An empty list is a valid map: it clears the body types of the class and does not mean "leave
    // unchanged".
    EXPECT_EQ(reg.UpdateVchAllRegFee(60, {"HMV", "LMV"}, {}), "success");
    EXPECT_EQ(database->scalar("SELECT group_concat(VH_CATG) FROM VEHMAP_TAB WHERE VH_CLASS = 60").toString(),
              "HMV,LMV");
    EXPECT_EQ(database->scalar("SELECT count(*) FROM BD_TYPE_MAP WHERE VH_CLASS = 60").toInt(), 0);
    EXPECT_EQ(database->scalar("SELECT count(*) FROM BD_TYPE_MAP WHERE VH_CLASS = 7").toInt(), 1);

    EXPECT_EQ(reg.UpdateVchAllRegFee(60, {"HGV"}, {"BUS"}), "success");
    // The three columns are joined into one text: state KA, office 1 and body type BUS give
    // KA1BUS.
    EXPECT_EQ(database->scalar("SELECT STATE_CD || RTO_CD || BD_CODE FROM BD_TYPE_MAP WHERE VH_CLASS = 60")
                  .toString(),
              "KA1BUS");

    // A failing last insert leaves both maps as they were.
    gCnn.execute("CREATE TRIGGER refuse BEFORE INSERT ON BD_TYPE_MAP WHEN NEW.BD_CODE = 'BAD' "
                 "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // SAL is accepted before BAD makes the trigger abort, so by then the old rows have been
    // replaced in part. HGV and BUS still standing below shows that both maps are written in one
    // transaction, and the answer is the database's own message.
    EXPECT_EQ(reg.UpdateVchAllRegFee(60, {"XXX"}, {"SAL", "BAD"}), "refused");
    EXPECT_EQ(database->scalar("SELECT group_concat(VH_CATG) FROM VEHMAP_TAB WHERE VH_CLASS = 60").toString(),
              "HGV");
    EXPECT_EQ(
        database->scalar("SELECT group_concat(BD_CODE) FROM BD_TYPE_MAP WHERE VH_CLASS = 60").toString(),
        "BUS");
}

TEST_F(MastersTest, BodyTypesAllowedForAClassByDescription)
{
    insertRow("BD_TYPE", {{"CODE", "SAL"}, {"BDESC", "SALOON"}});
    insertRow("BD_TYPE", {{"CODE", "HAT"}, {"BDESC", "HATCHBACK"}});
    insertRow("BD_TYPE", {{"CODE", "BUS"}, {"BDESC", "BUS BODY"}});
    ASSERT_EQ(reg.UpdateVchAllRegFee(7, {}, {"SAL", "HAT"}), "success");
    // BUS has a master row but no map row for class 7, so it is left out.
    EXPECT_EQ(column(reg.getBodyTypeRecord(7), "CODE"), QStringList({"HAT", "SAL"}));
}

TEST(DemoOffice, CarriesTheMastersTheListsShow)
{
    TestDatabase demo(true);
    for (const char *table :
         {"VHCLASS_CD", "MAKER", "MODELS", "FUEL", "BD_TYPE", "OWCODE", "DEALER", "ICCODE", "INSTYP",
          "STATE_CD", "REGN_TYPE", "UP_MAST", "BLACK_LIST_CD", "FANCY_FEE"})
        EXPECT_GT(demo.scalar(QString("SELECT count(*) FROM %1").arg(table)).toInt(), 0) << table;
}

} // namespace
