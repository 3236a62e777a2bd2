// The English texts of the slab editor: range phrases, code lists, the slab
// sentence and the additional-slab lines.
#include "admin/SlabText.h"

#include <gtest/gtest.h>

using slab::ListItem;

// Add_Range gives 0 when a range is exactly its kind's default and 1 when it restricts something,
// which the sentence builders rely on to leave open ranges out.
TEST(SlabTextTest, RangeKindsTellTheirUnitsAndDefaultRanges)
{
    // The second argument picks the form of the unit text: kind 5 has "Rs." in form 0 and nothing
    // in form 1, and kind 10 is spelt with a space in form 0 and without one in form 2. Pairs that
    // have no unit give an empty text.
    EXPECT_EQ(slab::UnitValue(5, 0), "Rs.");
    EXPECT_EQ(slab::UnitValue(5, 1), "");
    EXPECT_EQ(slab::UnitValue(-1, 2), "");
    EXPECT_EQ(slab::UnitValue(10, 0), "sq. mtrs.");
    EXPECT_EQ(slab::UnitValue(10, 2), "sq.mtrs.");
    EXPECT_EQ(slab::UnitValue(11, 0), "");
    EXPECT_EQ(slab::UnitValue(0, 3), "");
    const struct
    {
        int kind;
        qint64 from, to;
        int expected;
    } cases[] = {{0, 0, 999, 0}, {0, 0, 998, 1},      {0, 1, 999, 1}, {8, 0, 99, 0},
                 {-1, 0, 99, 0}, {-4, 0, 9999999, 0}, {11, 0, 0, 1}};
    // Both ends must match the default: for kind 0, 0 to 999 gives 0, while 0 to 998 and 1 to 999
    // each give 1.
    for (const auto &c : cases)
        EXPECT_EQ(slab::Add_Range(c.kind, c.from, c.to), c.expected)
            << c.kind << " " << c.from << "-" << c.to;
}

// An end at its default drops out of the phrase, and with both there the phrase is empty. Ends
// given in reverse, 20 to 10, are worded as they stand and not swapped. For the two distances a
// low end of 1 drops out beside 300, but a low end of 0 is told.
TEST(SlabTextTest, RangePhrasesOfEachCriterion)
{
    // criterion index (rangeCriteria order), low, up, phrase
    const struct
    {
        int criterion;
        // The ends are texts, as a box holds them, so leading zeros matter: "05" and "5" differ
        // for criterion 1 and give a from-to phrase, but are equal for criterion 5, which prints
        // the low text.
        const char *low, *up, *phrase;
    } cases[] = {
        {0, "5", "5", "Seating Capacity = 5"},
        {0, "0", "999", ""},
        {0, "10", "999", "Seating Capacity is >= 10"},
        {0, "0", "20", "Seating Capacity is <= 20"},
        {0, "10", "20", "Seating Capacity is from 10 to 20"},
        {0, "20", "10", "Seating Capacity is from 20 to 10"},
        {1, "05", "5", "Unladen Weight is from 05 kg. to 5 kg."}, // texts compared
        {2, "0", "5000", "Laden Weight is <= 5000 kg."},
        {5, "05", "5", "Sale Amount = 05/-"}, // values compared
        {5, "100000", "500000", "Sale Amount is from Rs. 100000/- to Rs. 500000/-"},
        {6, "1", "300", "Distance Covered in a day is <= 300km."},
        {6, "0", "300", "Distance Covered in a day is from 0 km. to 300 km."},
        {6, "0", "99999", ""},
        {6, "50", "50", "Distance Covered in a day = 50km."},
        {7, "1", "300", "OneWay Route Length is <= 300 km."},
        {7, "0", "300", "OneWay Route Length is from 0 km. to 300 km."},
        {8, "0", "99", ""},
        {8, "2", "5", "Vehicle Age is from 2 year/s to 5 year/s"},
        {9, "20", "9999", "Floor Area is >= 20 sq. mtrs."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(slab::rangePhrase(c.criterion, c.low, c.up), QString::fromLatin1(c.phrase))
            << c.criterion << " " << c.low << "-" << c.up;
}

TEST(SlabTextTest, CodeListsAndListPhrases)
{
    // The code is what follows the colon, without its padding or leading zero: "PETROL: 01" gives
    // 1.
    const QList<ListItem> fuels = {{"PETROL: 01", true}, {"DIESEL: 02", false}, {"CNG: 10", true}};
    EXPECT_EQ(slab::selectedCodes(fuels), ",1,10,");
    // Every item ticked is stored as "ANY", and so is a list without items. Items with no tick
    // give an empty text instead, so the two cases stay distinct.
    EXPECT_EQ(slab::selectedCodes({{"A:1", true}, {"B:2", true}}), "ANY");
    EXPECT_EQ(slab::selectedCodes({}), "ANY");
    EXPECT_EQ(slab::selectedCodes({{"A:1", false}, {"B:2", false}}), "");
    // With all ticked the codes themselves do not matter, even one such as "x".
    EXPECT_EQ(slab::selectedCodes({{"A:x", true}, {"B:2", true}}), "ANY");
    // Codes of letters are the office's codes too (service types, owner categories).
    EXPECT_EQ(slab::selectedCodes({{"ORDINARY:O", false}, {"EXPRESS:E", true}}), ",E,");
    EXPECT_EQ(slab::selectedCodes({{"GENERAL:GEN", true}, {"SCHEDULED CASTE:SC", true}, {"X:ST", false}}),
              ",GEN,SC,");
    // The commas round each code make the search match whole codes, so 1 is not found within 10.
    EXPECT_TRUE(slab::codeListHas(",1,10,", "1"));
    EXPECT_FALSE(slab::codeListHas(",10,", "1"));

    // The phrase tells names, not codes. The last argument says on which side of the colon the
    // name stands: 'B' before it, 'F' after it.
    EXPECT_EQ(slab::listPhrase(fuels, "Fuel : ", 'B'), "Fuel : PETROL, CNG\r\n");
    EXPECT_EQ(
        slab::listPhrase({{"B : Complete Body", false}, {"C : Only Chassis", true}}, "Purchased as : ", 'F'),
        "Purchased as : Only Chassis\r\n");
    // All ticked and none ticked both restrict nothing that could be told, so neither gives a
    // phrase.
    EXPECT_EQ(slab::listPhrase({{"A:1", true}, {"B:2", true}}, "Fuel : ", 'B'), "");
    EXPECT_EQ(slab::listPhrase({{"A:1", false}}, "Fuel : ", 'B'), "");
}

namespace {

// A view with each range at its full width and no rate, so a test sees only what it sets itself.
slab::SlabView openView()
{
    slab::SlabView view;
    // The low and up texts run parallel to rangeCriteria(): index 0 is the seating capacity and
    // index 3 the horse power.
    for (const slab::RangeCriterion &c : slab::rangeCriteria()) {
        view.low.append("0");
        view.up.append(QString::number(c.maximum));
    }
    view.taxRate = "0";
    view.taxType = "58:Road Tax";
    return view;
}

} // namespace

TEST(SlabTextTest, SlabSentences)
{
    slab::SlabView golden = openView();
    golden.low[0] = "10";
    golden.up[0] = "20";
    golden.up[3] = "100";
    golden.taxRate = "500";
    golden.rateKind = 2;
    golden.taxMode = "Yearly";
    golden.purpose = "CM:Commercial";
    EXPECT_EQ(slab::describeSlab(golden),
              "Road Tax[Yearly][Commercial]=> If Seating Capacity is from 10 to 20 And Horse Power is <= 100 "
              "Then Tax Rate is Flat Rs. 500/-\r\n");

    // This view is built up step by step from here on, so each sentence also depends on the fields
    // set before it.
    slab::SlabView view = openView();
    EXPECT_EQ(slab::describeSlab(view), ""); // nothing restricted, no rate: no heading either

    view.taxRate = "2.5";
    EXPECT_EQ(slab::describeSlab(view), "Road Tax=> Tax Rate is 2.5% of Sale Amount\r\n");

    view.taxRate = "50";
    view.rateKind = 3;
    view.unitNo = "2";
    view.unitKind = 0;
    EXPECT_EQ(slab::describeSlab(view), "Road Tax=> Tax Rate is Flat Rs. 50/- for every 2 Seat/s \r\n");
    // A unit count of 1 is left out of the wording, where 2 was printed.
    view.unitNo = "1";
    EXPECT_EQ(slab::describeSlab(view), "Road Tax=> Tax Rate is Flat Rs. 50/- for every Seat/s \r\n");

    // The unit fields are still set from the step before, but this rate kind does not tell them.
    view.rateKind = 1;
    view.taxRate = "5";
    view.taxUpto = "100000";
    view.rebate = "10";
    view.minTax = "200";
    view.surcharge1 = "5";
    view.surchargeKind1 = "%   of Tax Calculated";
    view.addSlabText = "1 : Flat Rs. 50/-";
    // The name is padded before its code; the sentence must show neither the padding nor the code.
    view.otherCriterion = "SCHOOL BUS" + QString(100, ' ') + ":3";
    view.lists = {{{"INDIVIDUAL: 01", true}, {"COMPANY: 02", false}}};
    EXPECT_EQ(
        slab::describeSlab(view),
        "Road Tax=> Owner : INDIVIDUAL\r\nOther Criteria : SCHOOL BUS\r\n"
        "Tax Rate is 5% of Sale Amount Up To Rs. 100000/- (Rebate is 10% of Tax) (Min.Tax Rs. 200/-)\r\n"
        "1 : Flat Rs. 50/-\r\n (Additional Tax-1 : 5 %   of Tax Calculated)");

    // Without a rate the conditions stand without "Then", and the rebate is still told.
    slab::SlabView conditionsOnly = openView();
    conditionsOnly.low[0] = "10";
    conditionsOnly.rebate = "5";
    EXPECT_EQ(slab::describeSlab(conditionsOnly),
              "Road Tax=> If Seating Capacity is >= 10 (Rebate is 5% of Tax)\r\n");
}

namespace {

// The trailing defaults of 0 keep units and tax limits out of the line. Beside a percentage, the
// flat rate tells what it is taken of: -1 the trailer's sale amount, -3 a rebate on the calculated
// tax, 0 the sale amount.
TaxSlabAddRecord addRow(int code, int kind, double from, double to, double percent, double flat,
                        int unitNo = 0, int unitOn = 0, int noOfUnit = 0, qint64 minTax = 0,
                        qint64 maxTax = 0)
{
    TaxSlabAddRecord row;
    row.intAdd_Code = code;
    row.intTax_On = kind;
    row.dblL_Range = from;
    row.dblU_Range = to;
    row.dblSale_Percent = percent;
    row.dblFLAT_RATE = flat;
    row.intUnitNo = unitNo;
    row.intUnitOn = unitOn;
    row.intNo_of_Unit = noOfUnit;
    row.longMin_Tax = minTax;
    row.longMax_Tax = maxTax;
    return row;
}

} // namespace

TEST(SlabTextTest, AdditionalSlabLines)
{
    const struct
    {
        TaxSlabAddRecord row;
        const char *line;
    } cases[] = {
        {addRow(2, 0, 20, 999, 0, 100, 0, 0, 1), "2 : If Seating Capacity is >= 20 Seat/s Then Flat Rs. "
                                                 "100/- for every Seat/s or part thereof above 20 Seat/s"},
        {addRow(2, 0, 20, 999, 0, 100, 0, 0, 5), "2 : If Seating Capacity is >= 20 Seat/s Then Flat Rs. "
                                                 "100/- for every 5 Seat/s or part thereof above 20 "
                                                 "Seat/s"},
        {addRow(1, -1, 0, 99, 2.5, -1), "1 : Tax Rate is 2.50% of Trailer Sale Amount"},
        {addRow(1, -1, 0, 99, 10, -3), "1 : Rebate is 10.00% on Calculated Tax."},
        {addRow(1, -1, 0, 99, 1.5, 0), "1 : 1.50% of Sale Amount "},
        {addRow(1, -1, 0, 99, 0, 20, 100, 1), "1 : Tax Rate is 20/- for every 100 Kg. and part thereof "},
        {addRow(1, -1, 0, 99, 0, 50, 1, 0),
         "1 : Tax Rate is 50/- for every Seating Capacity and part thereof "},
        {addRow(1, -1, 0, 99, 1.5, 0, 0, 0, 0, 200, 1000),
         "1 : 1.50% of Sale Amount  (Min.Tax Rs. 200/-) (Max.Tax Rs. 1000/-)"},
        {addRow(3, 1, 500, 500, 0, 10), "3 : If Unladan Weight = 500 Kg. Then Flat Rs. 10/-"},
        {addRow(3, 1, 500, 900, 0, 10),
         "3 : If Unladan Weight is From 500 Kg. To 900 Kg. Then Flat Rs. 10/-"},
        // A row is weighed against its own kind's default range, whatever kind the tab shows.
        {addRow(1, 0, 0, 99, 0, 10), "1 : If Seating Capacity is <= 99 Seat/s Then Flat Rs. 10/-"},
    };
    // Each row is described alone, so its line carries no line break.
    for (const auto &c : cases)
        EXPECT_EQ(slab::describeAddSlabs({c.row}), QString::fromLatin1(c.line));
    // The break stands between lines and not after the last, unlike the slab sentence, which ends
    // its rate with one.
    EXPECT_EQ(slab::describeAddSlabs({addRow(1, -1, 0, 99, 0, 50), addRow(2, -1, 0, 99, 0, 60)}),
              "1 : Flat Rs. 50/-\r\n2 : Flat Rs. 60/-");
    EXPECT_EQ(slab::describeAddSlabs({}), "");
}
