/*
 * Runs the owner lookups of clsRegistration, the RegisterSql::zeroAsNull conversion and the column
 * layout of the owner tables against rows the tests store themselves. SetUp gives the fixture
 * tests two vehicles in OWNER, a contact row and a row in OWNER_NOC; a test that needs more adds
 * it on top. Recordsets are mostly reduced to sorted registration numbers and compared with a
 * fixed list. Those lists rest on the starting rows, so another vehicle in SetUp would change what
 * the whole-register lookup is expected to return.
 */
#include "RegisterFixture.h"
#include "register/clsRegistration.h"

#include "platform/db/RegisterSql.h"

namespace {

class OwnerQueriesTest : public RegisterTest
{
protected:
    void SetUp() override
    {
        RegisterTest::SetUp();
        addOwner("KA01MA0001", {{"CHASI_NO", "CH-1"}, {"O_NAME", "ASHA"}});
        addOwner("KA01MA0002", {{"CHASI_NO", "CH-2"}});
        insertRow("OWNER_CONTACT", {{"REGN_NO", "KA01MA0001"}, {"MOBILE_NO", "9800000001"}});
        // KA01MA0009 stands in OWNER_NOC alone, so finding it shows that a lookup read that table
        // and not OWNER.
        insertRow("OWNER_NOC", {{"REGN_NO", "KA01MA0009"}, {"CHASI_NO", "CH-9"}, {"O_NAME", "LEFT"}});
    }
    static QStringList numbers(db::Recordset rs)
    {
        // Sorting makes the comparison independent of the order the query returns. Duplicates are
        // kept, so a vehicle returned twice fails the test.
        QStringList values;
        for (; !rs.eof(); rs.moveNext())
            values.append(rs.text("REGN_NO"));
        values.sort();
        return values;
    }
    clsRegistration reg;
};

TEST_F(OwnerQueriesTest, AllOwnerDetailsChoosesItsKeyInOrder)
{
    // With noc set the rows come from OWNER_NOC: CH-9 finds KA01MA0009 although the number asked
    // for is KA01MA0001. With neither key the two sides differ: OWNER gives all its rows,
    // OWNER_NOC gives none although it holds one.
    const struct
    {
        QString regnNo;
        QString chassis;
        bool noc;
        QStringList found;
    } cases[] = {
        {"KA01MA0002", "CH-1", false, {"KA01MA0001"}}, // the chassis wins over the number
        {"KA01MA0002", "", false, {"KA01MA0002"}},
        {"", "", false, {"KA01MA0001", "KA01MA0002"}}, // the whole register
        {"KA01MA0001", "CH-9", true, {"KA01MA0009"}},
        {"KA01MA0009", "", true, {"KA01MA0009"}},
        {"", "", true, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(numbers(reg.getAllOwnerDetails(c.regnNo, c.chassis, c.noc)), c.found)
            << c.regnNo.toStdString() << "/" << c.chassis.toStdString() << "/" << c.noc;
}

TEST_F(OwnerQueriesTest, OwnerRowCarriesEmptyContactColumns)
{
    // One pass by number, one over the whole register. KA01MA0001 has a mobile number in
    // OWNER_CONTACT, yet the column reads empty both times, so a caller cannot take contact
    // details from this recordset.
    for (const QString &regnNo : {QString("KA01MA0001"), QString()}) {
        db::Recordset rs = reg.getAllOwnerDetails(regnNo, {}, false);
        for (; !rs.eof(); rs.moveNext()) {
            EXPECT_EQ(rs.text("MOBILE_NO"), "");
            EXPECT_EQ(rs.text("TELE_NO"), "");
            EXPECT_EQ(rs.text("E_MAIL"), "");
            EXPECT_FALSE(rs.text("REGN_NO").isEmpty());
        }
    }
}

TEST_F(OwnerQueriesTest, DuplicateChassisLeavesOutTheVehicleItself)
{
    addOwner("KA01MA0003", {{"CHASI_NO", "CH-1"}});
    // CH-1 is now on KA01MA0001 and KA01MA0003. Naming the first leaves the other; an empty number
    // excludes nothing, so both come back.
    EXPECT_EQ(numbers(reg.CheckDuplicateChassis("KA01MA0001", "CH-1")), QStringList({"KA01MA0003"}));
    EXPECT_EQ(numbers(reg.CheckDuplicateChassis("", "CH-1")), QStringList({"KA01MA0001", "KA01MA0003"}));
    // An unknown number such as NONE is left out of the result and does not fail the call.
    EXPECT_EQ(numbers(reg.getOwnerMoreThanOne({"KA01MA0002", "KA01MA0003", "NONE"})),
              QStringList({"KA01MA0002", "KA01MA0003"}));
    // A number list is bound value by value: a quote in it is a value, not SQL.
    EXPECT_TRUE(reg.getOwnerMoreThanOne({"x') OR ('1'='1"}).isEmpty());
}

TEST_F(OwnerQueriesTest, ProvisionalOwnerWithItsFeeLines)
{
    insertRow("VHCLASS_CD", {{"CLASS_CD", 7}, {"CL_DESC", "MOTOR CAR"}});
    insertRow("MAKER", {{"M_CODE", 100}, {"M_NAME", "MARUTI"}});
    insertRow("STATE_CD", {{"CODE", "MH"}, {"STATE", "MAHARASHTRA"}});
    insertRow("TEMP_OWNER", {{"TMP_REGN_NO", "KA01T 0001"},
                             {"CHASI_NO", "CH-T"},
                             {"VH_CLASS", 7},
                             {"MAKER", 100},
                             {"STATE_CD", "MH"}});
    EXPECT_TRUE(reg.getTempOwnerDetails("KA01T 0001", {}, true).isEmpty()); // no fee line yet
    for (int purpose : {15, 58})
        insertRow("ACCOUNT", {{"A_REG_NO", "KA01T 0001"}, {"RECP_NO", "R1"}, {"PUR_CD", purpose}});
    // With true there is one row per fee line in ACCOUNT: none before the loop, two after purposes
    // 15 and 58. With false the vehicle comes once, whatever its fees.
    EXPECT_EQ(reg.getTempOwnerDetails("KA01T 0001", {}, true).recordCount(), 2);
    EXPECT_EQ(reg.getTempOwnerDetails("KA01T 0001", {}, false).recordCount(), 1);
    EXPECT_EQ(reg.getTempOwnerDetails("ignored", "CH-T", false).text("TMP_REGN_NO"), "KA01T 0001");
    EXPECT_EQ(reg.chkTmpRegn("CH-T").recordCount(), 1);

    insertRow("TEMP_OWNER_FEE", {{"RCPT_NO", "R7"}, {"REGN_NO", "KA01MA0005"}, {"CHASI_NO", "CH-5"}});
    EXPECT_EQ(reg.getTempOwnerFeeDetails("KA01MA0005", {}).text("RCPT_NO"), "R7");
    EXPECT_EQ(reg.getTempOwnerFeeDetails("other", "CH-5").text("RCPT_NO"), "R7");
}

TEST(ZeroAsNull, OnlyNumbersEqualToZeroBecomeNull)
{
    // The conversion goes by type, not by printed form: the texts " 0," and "0" stay, while 0, 0.0
    // and a 64-bit zero become null. The empty QVariant is null already and stays so.
    const QVariantList in = {0, 0.0, qint64(0), 0.5, 10, QString(" 0,"), QString("0"), QVariant(), -1};
    const QVariantList out = RegisterSql::zeroAsNull(in);
    // Stops the test on a wrong size, because the loop indexes out by the positions of in.
    ASSERT_EQ(out.size(), in.size());
    const bool expectNull[] = {true, true, true, false, false, false, false, true, false};
    for (qsizetype i = 0; i < in.size(); ++i) {
        EXPECT_EQ(out[i].isNull(), expectNull[i]) << i;
        if (!expectNull[i]) {
            EXPECT_EQ(out[i], in[i]) << i;
        }
    }
}

TEST_F(OwnerQueriesTest, ZeroAsNullStoresNullsThroughAnOwnerStatement)
{
    // The address contains a 0 between commas. Each value is converted on its own before it is
    // bound, so the text arrives whole while the two zero codes become NULL.
    const QVariantList values =
        RegisterSql::zeroAsNull({QString("KA01MA0100"), 0, 0, 0.5, QString("12, 0, MAIN ROAD")});
    gCnn.execute("INSERT INTO OWNER (REGN_NO, OWNER_CD, VH_CLASS, SALE_AMT, ADD1) VALUES (?, ?, ?, ?, ?)",
                 values);
    EXPECT_TRUE(database->scalar("SELECT OWNER_CD FROM OWNER WHERE REGN_NO = 'KA01MA0100'").isNull());
    EXPECT_TRUE(database->scalar("SELECT VH_CLASS FROM OWNER WHERE REGN_NO = 'KA01MA0100'").isNull());
    EXPECT_DOUBLE_EQ(database->scalar("SELECT SALE_AMT FROM OWNER WHERE REGN_NO = 'KA01MA0100'").toDouble(),
                     0.5);
    EXPECT_EQ(database->scalar("SELECT ADD1 FROM OWNER WHERE REGN_NO = 'KA01MA0100'").toString(),
              "12, 0, MAIN ROAD");
}

TEST_F(OwnerQueriesTest, OwnerHasItsSixtyOneColumnsAndTheCopiesFollowTheirOrder)
{
    const QStringList owner = gCnn.query("SELECT * FROM OWNER").fieldNames();
    ASSERT_EQ(owner.size(), 61);
    EXPECT_EQ(owner.first(), "STATE_CD");
    EXPECT_EQ(owner[48], "RCPT_NO");
    EXPECT_EQ(owner.last(), "ARTOOTH");
    EXPECT_EQ(gCnn.query("SELECT * FROM OWNER_NOC").fieldNames(), owner);
    // These two tables carry further columns after the owner's, so only their first 61 names are
    // compared.
    EXPECT_EQ(gCnn.query("SELECT * FROM OWNER_ADMIN").fieldNames().mid(0, 61), owner);
    EXPECT_EQ(gCnn.query("SELECT * FROM VERIFY_OWNER").fieldNames().mid(0, 61), owner);
    // A whole-row copy works.
    gCnn.execute("INSERT INTO OWNER_ADMIN SELECT OWNER.*, 'WHY', 'ADMIN', '2024-06-15', NULL FROM OWNER "
                 "WHERE REGN_NO = 'KA01MA0001'");
    EXPECT_EQ(database->scalar("SELECT O_NAME FROM OWNER_ADMIN").toString(), "ASHA");
    // Each twin must have the same columns in the same order as its table, since a whole-row copy
    // fills columns by position.
    for (const auto &[table, twin] :
         {std::pair{"AXLE", "AXLE_HIST"}, std::pair{"AXLE", "TEMP_APROVE_AXLE"},
          std::pair{"RETROFITTING_DTL", "RETROFITTING_DTL_HIST"},
          std::pair{"RETROFITTING_DTL", "TEMP_APROVE_RETROFITTING_DTL"},
          std::pair{"TRAILER", "TEMP_APROVE_TRAILER"}, std::pair{"VEHINS", "VEHINS_HIST"}})
        EXPECT_EQ(gCnn.query(QString("SELECT * FROM %1").arg(twin)).fieldNames(),
                  gCnn.query(QString("SELECT * FROM %1").arg(table)).fieldNames())
            << twin;
}

} // namespace
