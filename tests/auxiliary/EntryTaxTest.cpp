/*
 * Checks the tax worked out for a vehicle's stay, the recording of a paid stay, and the rounding
 * and permit lookups of clsEntryTax. SetUp stores two slabs for passenger vehicles and two for
 * goods, one for each part of the tax. GetEntryTax answers with both parts as "RT:SRT", and the
 * expected texts follow from those slabs and the days of auxrecords::stay.
 */
#include "AuxiliaryRecords.h"
#include "TestDatabase.h"
#include "platform/db/DbError.h"

namespace {

using auxrecords::stay;

class EntryTaxTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        TestDatabase::openCounters("CASH1", {"mnuTaxCalc"});
        // Passenger: RT 10 a unit of 10 seats a day, SRT 5 a day; goods: RT 300 and SRT 90 a ton-unit a month.
        const QString slab = "INSERT INTO ENTRY_TAX_SLAB (EFF_FROM, EFF_UPTO, TAX_TYPE, DEDUCT_SEAT, LOWER_SEAT, "
                             "UPPER_SEAT, VEH_CATEGORY, VEH_CLASS, PERMIT_TYPE, LOWER_DISTANCE_DAY, "
                             "UPPER_DISTANCE_DAY, SERVICE_TYPE, LOWER_WT, UPPER_WT, UNIT_VALUE, RATE_VALUE) "
                             "VALUES ('2024-01-01', '2024-12-31', ?, ?, 0, 60, ?, ',61,62,101,', ',1,2,', 0, 1000, "
                             "'ORD', 0, ?, ?, ?)";
        // The values are tax type, deducted seats, category, upper weight, unit and rate. Classes
        // and permit types are lists with a comma at both ends, so that a code can be found whole
        // between commas.
        database->exec(slab, {58, 2, "PS", 0, 10, 10});
        database->exec(slab, {59, 2, "PS", 0, 1, 5});
        database->exec(slab, {58, 0, "GD", 100000, 1000, 300});
        database->exec(slab, {59, 0, "GD", 100000, 1000, 90});
    }

    clsEntryTax cls;
};

TEST_F(EntryTaxTest, TheTwoPartsOfAStay)
{
    struct Case
    {
        clsEntryTax::Stay stay;
        QString expected;
    };
    // An agreement takes away the RT part only; the SRT of 5 a day for 10 days remains.
    clsEntryTax::Stay withAgreement = stay("PS", 25, 0);
    withAgreement.strMA = "YES";
    clsEntryTax::Stay oneDay = stay("PS", 35, 0);
    // Entry and end on the same day count as one day: 4 units at 10 make 40, and SRT is 5.
    oneDay.strUptoDate = oneDay.strEntryDate;
    clsEntryTax::Stay noSlab = stay("PS", 25, 0);
    // Permit type 7 is not in the slabs' list ",1,2,", so neither part finds a rate.
    noSlab.strPermitType = "7";
    const QList<Case> cases = {
        {stay("PS", 25, 0), "200:50"},  // 25 seats: 2 units (halves to even), 10 days
        {stay("PS", 35, 0), "400:50"},  // 35 seats: 4 units
        {withAgreement, "0:50"},
        {oneDay, "40:5"},
        {noSlab, "0:0"},
        {stay("PG", 25, 0), "0:0"},
        {stay("GD", 0, 2500), "200:60"}, // 2.5 units: 2, charged for 10 days of 30
    };
    // Each case is copied because GetEntryTax can change the stay it is given, and the list is
    // const.
    for (Case c : cases)
        EXPECT_EQ(cls.GetEntryTax(c.stay), c.expected) << c.stay.strVehCat.toStdString();

    // A goods vehicle lighter than a unit is charged one, and its weight is raised for the caller.
    clsEntryTax::Stay light = stay("GD", 0, 400);
    // 400 is raised to one unit of 1000, so 10 days of 30 cost a third of 300 and of 90.
    EXPECT_EQ(cls.GetEntryTax(light), "100:30");
    EXPECT_EQ(light.dblWt, 1000);

    clsEntryTax::Stay backwards = stay("PS", 25, 0);
    // An end before the entry is an error, not a tax of zero or less.
    backwards.strUptoDate = "31-May-2024";
    EXPECT_THROW(cls.GetEntryTax(backwards), db::DbError);
}

TEST_F(EntryTaxTest, ARecordedStayCoversItsDaysAndIsNotPaidTwice)
{
    ASSERT_TRUE(cls.InsertEntryTaxDetails("R. Kumar", "MH12AB1", stay("PS", 25, 0), "200", "50", "1001"));
    // Both end days belong to the stay; the 11th, one day after it, is no longer covered.
    EXPECT_EQ(cls.CheckEntryTaxDetails("MH12AB1", "05-Jun-2024"), "01-Jun-2024:10-Jun-2024");
    EXPECT_EQ(cls.CheckEntryTaxDetails("MH12AB1", "11-Jun-2024"), "NO");
    EXPECT_FALSE(cls.InsertEntryTaxDetails("R. Kumar", "MH12AB1", stay("PS", 25, 0), "200", "50", "1002"));
    // Another vehicle, so the paid stay cannot be the reason: it is the last argument, "R-9", that
    // is refused.
    EXPECT_FALSE(cls.InsertEntryTaxDetails("R. Kumar", "MH12AB2", stay("PS", 25, 0), "200", "50", "R-9"));
    EXPECT_EQ(QString(database->scalar("SELECT OWNER_NAME FROM ENTRY_TAX_PAYMENT").toString()), "R. Kumar ");
}

TEST_F(EntryTaxTest, CeilingAndPermitTypes)
{
    // Rounds towards positive infinity, so -2.5 gives -2, and a whole number stays as it is.
    for (const auto &[value, expected] : QList<std::pair<double, int>>{{2.5, 3}, {3.5, 4}, {2.2, 3}, {-2.5, -2}, {7, 7}})
        EXPECT_EQ(clsEntryTax::Ceiling(value), expected) << value;
    database->exec("INSERT INTO PMT_MAST (PCODE, PDESC, LVH_CLASS, UVH_CLASS) VALUES (1, 'Stage', 51, 100), "
                   "(2, 'Goods', 101, 150)");
    EXPECT_EQ(cls.getPermit("PS"), QStringList{"Stage:1"});
    // The category is matched by case: "PS" narrows the list to the stage permit, while "ps"
    // returns both permits.
    EXPECT_EQ(cls.getPermit("ps").size(), 2);
    EXPECT_EQ(cls.getPermit("PV"), QStringList{"NORECORDS"});
    EXPECT_EQ(cls.getPermit("SP"), QStringList{"NORECORDS"});
}

} // namespace
