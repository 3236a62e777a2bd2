/*
 * Checks the arithmetic and text rules behind the road tax counter, from reading a code out of a
 * list item to placing the criterion fields on the screen. Each test builds its input by hand,
 * calls one function or a pair that must undo each other, and compares the answer with fixed
 * figures. No test uses a database fixture or leaves state for another, so they can run in any
 * order. Where a format is written and read back, a change to one side has to be matched on the
 * other.
 */
#include "TaxFixture.h"
#include "common/CodedItems.h"
#include "roadtax/RoadTaxAssessment.h"

#include "platform/runtime/Dates.h"

#include <gtest/gtest.h>

namespace {

using taxfixture::d;

} // namespace

// A code in front of an item ends at its first colon, a code behind it
// begins after its last: a colon in the item's own text (a master's name
// typed with one) never changes the code read.
TEST(CodedItemsTest, TheCodeIsReadBeforeTheFirstColonOrAfterTheLast)
{
    // The side says where the code stands: "R" behind the text, "F" in front of it. The code is
    // the item's number, the text the same piece as written.
    struct Case
    {
        QString item;
        const char *side;
        int code;
        QString text;
    };
    // Blanks around the piece are dropped, and a piece that is no number gives code 0 but keeps
    // its text. Halves round to the even number, so 2.5 gives 2 and 3.5 gives 4. 99999999999 is
    // too large for a 32-bit int and gives 0.
    const QList<Case> cases{
        {"MOTOR CAR: 007", "R", 7, "007"},
        {"MOTOR CAR: 007", "F", 0, "MOTOR CAR"},
        {"B:Complete Body", "F", 0, "B"},
        {"B:Complete Body", "R", 0, "Complete Body"},
        {"No colon here", "R", 0, ""},
        {":12", "F", 0, ""},
        {"A Class : 1", "R", 1, "1"},
        {QString(300, ' ') + ":0", "R", 0, "0"},
        {QString(300, ' ') + ":0", "F", 0, ""},
        {"x: 1:2", "R", 2, "2"},
        {"STATE: GOVT: 05", "R", 5, "05"},
        {"B:Complete: Body", "F", 0, "B"},
        {"half: 2.5", "R", 2, "2.5"},
        {"half: 3.5", "R", 4, "3.5"},
        {"huge: 99999999999", "R", 0, "99999999999"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Main::find_Code(c.item, c.side), c.code) << c.item.toStdString() << " " << c.side;
        EXPECT_EQ(Main::strFind_Code(c.item, c.side), c.text) << c.item.toStdString() << " " << c.side;
    }
    // The text beside the code, whole.
    EXPECT_EQ(Main::textBeside("STATE: GOVT: 05", "R"), "STATE: GOVT");
    // The side still names where the code is, so "F" returns what follows the first colon. With no
    // colon, "R" takes the whole item as text and "F" finds none.
    EXPECT_EQ(Main::textBeside("B:Complete: Body", "F"), "Complete: Body");
    EXPECT_EQ(Main::textBeside("No colon here", "R"), "No colon here");
    EXPECT_EQ(Main::textBeside("No colon here", "F"), "");
}

TEST(PeriodsTest, PeriodsBetweenTwoDatesCountAtLeastOne)
{
    // The end date opens no new period when it falls exactly on the anniversary: 01-Apr-2011 still
    // counts one year, and 02-Apr-2011 begins the second.
    EXPECT_EQ(roadtax::countPeriods(d("01-Apr-2010"), d("31-Mar-2011"), "Y"), 1);
    EXPECT_EQ(roadtax::countPeriods(d("01-Apr-2010"), d("01-Apr-2011"), "Y"), 1);
    EXPECT_EQ(roadtax::countPeriods(d("01-Apr-2010"), d("02-Apr-2011"), "Y"), 2);
    EXPECT_EQ(roadtax::countPeriods(d("01-Jan-2011"), d("01-Mar-2011"), "M"), 2);
    // Mode "O" is not charged by periods and gives 0, whereas a periodic mode with its dates
    // reversed still gives 1.
    EXPECT_EQ(roadtax::countPeriods(d("01-Jan-2011"), d("01-Mar-2011"), "O"), 0);
    EXPECT_EQ(roadtax::countPeriods(d("01-Mar-2011"), d("01-Jan-2011"), "Q"), 1);
}

TEST(PeriodsTest, PeriodsDueRunUpToThePeriodHoldingThePaymentDate)
{
    // Running years from the from date.
    roadtax::PeriodsDue due = roadtax::periodsDue(d("01-Apr-2010"), d("15-Jun-2011"), "Y", false);
    // The second running year, 01-Apr-2011 to 31-Mar-2012, holds the payment date, so it is due
    // whole.
    EXPECT_EQ(due.periods, 2);
    EXPECT_EQ(due.lastEnd, d("31-Mar-2012"));
    // Financial quarters: May 2010 to the quarter of 10-Feb-2011.
    due = roadtax::periodsDue(d("15-May-2010"), d("10-Feb-2011"), "Q", true);
    // The quarter holding 15-May-2010 counts from April, then come July, October and January:
    // four, ending with the financial year and not three months on from the 15th.
    EXPECT_EQ(due.periods, 4);
    EXPECT_EQ(due.lastEnd, d("31-Mar-2011"));
    // A start above the periods due is kept.
    due = roadtax::periodsDue(d("01-Jun-2024"), d("15-Jun-2024"), "M", false, 3);
    // Only June is due by the payment date, but the starting count of 3 carries the end through
    // July to August.
    EXPECT_EQ(due.periods, 3);
    EXPECT_EQ(due.lastEnd, d("31-Aug-2024"));
}

// The criteria a line was charged by, codes as the office stores them
// (letters or digits, digits as their number), read back as written.
TEST(OtherCriteriaTest, StoredCriteriaReadBackAndWriteOnlyWhatIsSet)
{
    // D=07 and F=01 must lose their leading zeros while letter codes stay as they are, so writing
    // the criteria back gives D=7 and F=1 and not the very text that was read.
    roadtax::OtherCriteria c =
        roadtax::parseOtherCriteria(",O=3,P=101,S=E,C=2,L=45,T=4,D=07,W=2,B=C,G=SC,F=01");
    EXPECT_EQ(c.other, 3);
    EXPECT_EQ(c.permitType, "101");
    EXPECT_EQ(c.service, "E");
    EXPECT_EQ(c.routeClass, "2");
    EXPECT_EQ(c.routeLength, 45);
    EXPECT_EQ(c.trips, 4);
    EXPECT_EQ(c.domain, "7");
    EXPECT_EQ(c.ownership, "2");
    EXPECT_EQ(c.body, "C");
    EXPECT_EQ(c.ownerCategory, "SC");
    EXPECT_EQ(c.fuel, "1");
    EXPECT_EQ(roadtax::formatOtherCriteria(c), ",O=3,P=101,S=E,C=2,L=45,T=4,D=7,W=2,B=C,G=SC,F=1");
    // An older row's plain number is the other criterion; a code 0 names none.
    c = roadtax::parseOtherCriteria("3");
    EXPECT_EQ(c.other, 3);
    EXPECT_EQ(c.service, "");
    c = roadtax::parseOtherCriteria(",O=3,S=0,D=0");
    EXPECT_EQ(c.service, "");
    EXPECT_EQ(c.domain, "");
    EXPECT_EQ(roadtax::formatOtherCriteria(roadtax::parseOtherCriteria(",O=2,P=1,L=35")), ",O=2,P=1,L=35");
}

TEST(TotalsTest, TheRebateIsTakenOffOnceAndTheFullYearRebateNeedsNoPenalty)
{
    roadtax::TaxRow row;
    row.adjustment = -150;
    row.amount = 1525;
    row.rebate = 10;
    row.surcharge = 5;
    row.fine = 0;
    EXPECT_DOUBLE_EQ(row.total(), -150 + 1525 - 10 + 5);
    // Ten per cent of the amount 1525 is 152.5, which rounds to the even 152. Any fine on the row
    // removes the rebate, and so does the kind "A".
    EXPECT_DOUBLE_EQ(roadtax::fullYearRebate(row, "%", 10), 152);
    row.fine = 1;
    EXPECT_DOUBLE_EQ(roadtax::fullYearRebate(row, "%", 10), 0);
    row.fine = 0;
    EXPECT_DOUBLE_EQ(roadtax::fullYearRebate(row, "A", 10), 0);
}

TEST(CollectionLinesTest, CashIsSpreadOverTheLinesAndTheDealerTaxHasNoEnd)
{
    roadtax::CollectionRequest r;
    r.regNo = "KA01  0001";
    r.mode = "Y";
    r.assessment.from = d("01-Apr-2024");
    r.assessment.upto = d("31-Mar-2025");
    r.assessment.rows[0].amount = 1000;
    r.assessment.rows[0].adjustment = -100;
    r.assessment.rows[3].amount = 500;
    r.assessment.specialFee = 20;
    r.serviceFee = 30;
    r.excessSetOff = true;
    r.otherCriteria = ",O=2";
    // The cash equals the dues: 1000 - 100 for the road tax, 500, 20 and 30 make 1450, so each
    // line receives its full share.
    r.cash = 1450;
    const QList<tax::CollectionLine> lines = roadtax::collectionLines(r);
    // Rows with nothing to charge produce no line; the four come from rows 0 and 3, the special
    // fee and the service fee.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].purCd, 58);
    EXPECT_TRUE(lines[0].excessSetOff);
    EXPECT_EQ(lines[0].otherCriteria, ",O=2");
    EXPECT_EQ(lines[0].uptoDate, "31-Mar-2025");
    EXPECT_DOUBLE_EQ(lines[0].cashAmt, 900);
    EXPECT_EQ(lines[1].purCd, 98);
    // This line is booked as life-time whatever the mode of the request, here "Y", and so carries
    // no end date.
    EXPECT_EQ(lines[1].taxMode, "L");
    EXPECT_TRUE(lines[1].uptoDate.isEmpty());
    EXPECT_DOUBLE_EQ(lines[1].cashAmt, 500);
    EXPECT_EQ(lines[2].purCd, 83);
    EXPECT_DOUBLE_EQ(lines[2].cashAmt, 20);
    EXPECT_EQ(lines[3].purCd, 99);
    EXPECT_DOUBLE_EQ(lines[3].cashAmt, 30);
}

TEST(PaymentTest, TheInstrumentsPayWhatTheyCoverAndCashTheRest)
{
    struct Case
    {
        const char *kind;
        double net, total, earlier, fees;
        double utilised, remaining, cash, shortfall;
    };
    // The utilised figure includes the earlier vehicles' share: for 600 net with 100 waiting, 700
    // of the 800 is used and 100 remains. With kind "O" a missing amount becomes a shortfall and
    // is never moved to cash: 4100 less 50 fees is 4050, so a receipt of 4000 is 50 short.
    const QList<Case> cases{
        {"D", 1000, 800, 0, 0, 800, 0, 200, 0},  // short: the rest in cash
        {"D", 600, 800, 100, 0, 700, 100, 0, 0}, // waiting vehicles take their share first
        {"Q", 700, 800, 100, 0, 800, 0, 0, 0},   // exactly used up
        {"C", 900, 800, 100, 0, 0, 0, 900, 0},   // cash: the instruments play no part
        // Another office's receipt pays the tax (net less the fees) only: the
        // fees are cash here whatever its amount; below the tax, short.
        {"O", 4100, 7500, 0, 50, 4050, 3450, 50, 0}, // above the dues
        {"O", 4100, 4050, 0, 50, 4050, 0, 50, 0},    // equal to the tax
        {"O", 4100, 4000, 0, 50, 4000, 0, 50, 50},   // below: refused at the save
        {"O", 500, 400, 0, 0, 400, 0, 0, 100},
    };
    for (const Case &c : cases) {
        const roadtax::PaymentFigures f = roadtax::paymentBalance(c.kind, c.net, c.total, c.earlier, c.fees);
        EXPECT_DOUBLE_EQ(f.utilised, c.utilised) << c.kind << c.net << ' ' << c.total;
        EXPECT_DOUBLE_EQ(f.remaining, c.remaining) << c.kind << c.net << ' ' << c.total;
        EXPECT_DOUBLE_EQ(f.cash, c.cash) << c.kind << c.net << ' ' << c.total;
        EXPECT_DOUBLE_EQ(f.shortfall, c.shortfall) << c.kind << c.net << ' ' << c.total;
    }
}

TEST(PaymentTest, AnInstrumentsAgeCountsCalendarMonthsWithoutTheDays)
{
    const QDate today = d("15-Aug-2024");
    // Only year and month are compared: February to August is 6, and an instrument just one day
    // older, from 31-Jan, is already 7. A date in a later month comes out negative, so callers
    // must expect values below zero.
    EXPECT_EQ(roadtax::instrumentAgeMonths(d("01-Feb-2024"), today), 6);
    EXPECT_EQ(roadtax::instrumentAgeMonths(d("31-Jan-2024"), today), 7);
    EXPECT_EQ(roadtax::instrumentAgeMonths(d("20-Sep-2024"), today), -1) << "a later date is no age";
}

TEST(BufferTest, AWaitingVehicleReadsBackAndItsSpecialTaxStandsApart)
{
    tax::CollectionLine road;
    road.regNo = "KA01  0042";
    road.purCd = 58;
    road.taxMode = "Q";
    road.fromDate = "01-Apr-2024";
    road.uptoDate = "30-Jun-2024";
    road.tax = 1400;
    road.fine = 100;
    road.otherCriteria = ",O=2,P=1";
    // Copying the road line keeps the registration number the same, which one buffered entry
    // requires of all its lines.
    tax::CollectionLine special = road;
    special.purCd = 97;
    special.tax = 300;
    special.fine = 20;
    special.otherCriteria.clear();
    tax::CollectionLine fee = road;
    fee.purCd = 99;
    fee.tax = 50;
    fee.fine = 0;
    const QString text = tax::formatBufferedEntry({road, special, fee});
    const QList<tax::CollectionLine> back = tax::parseBufferedEntry(text);
    ASSERT_EQ(back.size(), 3);
    // Comparing the formatted text checks every field the format carries at once.
    EXPECT_EQ(tax::formatCollectionLine(back[0]), tax::formatCollectionLine(road));
    EXPECT_EQ(back[1].purCd, 97);

    const roadtax::BufferedSummary s = roadtax::summarise(back);
    EXPECT_EQ(s.regNo, "KA01  0042");
    // 1400 tax, 100 fine and the fee of 50 make 1550; the special tax's 300 and 20 are kept out of
    // it.
    EXPECT_DOUBLE_EQ(s.roadTotal, 1550) << "road tax with its penalty and the fee";
    EXPECT_DOUBLE_EQ(s.roadFine, 100);
    EXPECT_DOUBLE_EQ(s.specialTotal, 320);
    EXPECT_DOUBLE_EQ(s.specialFine, 20);

    tax::CollectionLine other = road;
    other.regNo = "KA01  0043";
    EXPECT_THROW(tax::formatBufferedEntry({road, other}), tax::TaxError);
    // Empty text is an error, not an entry with no lines.
    EXPECT_THROW(tax::parseBufferedEntry(QString()), tax::TaxError);
}

TEST(CriterionFieldsTest, TextFieldsFillRowsOfFourAndTheListsBeginARowOfTheirOwn)
{
    using Flags = std::array<bool, 12>;
    struct Case
    {
        const char *what;
        Flags flags;
        std::size_t field;
        roadtax::FieldPlace place;
    };
    // Places 0 to 7 are the text fields, four to a row; places 8 to 11 are the lists, two to a
    // row.
    const Flags five{true, true, true, true, true, false, false, false, true, true, true, true};
    const Flags four{true, true, false, true, false, false, true, false, true, true, false, true};
    // With five text fields, field 4 opens row 1, lists 8 and 9 take row 2, and 10 opens row 3. In
    // the other set the shown fields 0, 1, 3 and 6 close up into row 0, and list 11 moves into the
    // place that 10 leaves free.
    const Case cases[]{
        {"the fifth text field stands alone", five, 4, {true, 1, 0}},
        {"the lists after it begin a row", five, 8, {true, 2, 0}},
        {"the second list shares the row", five, 9, {true, 2, 1}},
        {"the third list begins the next row", five, 10, {true, 3, 0}},
        {"four text fields fill one row", four, 6, {true, 0, 3}},
        {"lists follow four text fields with no empty row", four, 8, {true, 1, 0}},
        {"a field without its flag takes no place", four, 10, {false, 0, 0}},
        {"the list after a skipped one takes its place", four, 11, {true, 2, 0}},
    };
    for (const Case &c : cases) {
        const roadtax::FieldPlace place = roadtax::placeCriterionFields(c.flags)[c.field];
        EXPECT_EQ(place.shown, c.place.shown) << c.what;
        // Row and column mean nothing for a field that is not shown, so they are compared only for
        // shown ones.
        if (c.place.shown) {
            EXPECT_EQ(place.row, c.place.row) << c.what;
            EXPECT_EQ(place.column, c.place.column) << c.what;
        }
    }
    EXPECT_TRUE(roadtax::flagSet(QStringLiteral("y")));
    EXPECT_FALSE(roadtax::flagSet(QStringLiteral("y"), true)) << "the other criteria want a capital Y";
    EXPECT_FALSE(roadtax::flagSet(QString()));
}
