/*
 * Runs the vehicle query built from free criteria: which vehicles it selects, how the detail and
 * class-wise reports show them, which input is refused, and how the screen previews, limits and
 * restricts the reports. The fixture seeds four vehicles and their lookup tables, and the tests
 * pass a fixed day in place of the clock when they call the query directly. Detail rows and class
 * totals are two readings of the same criteria, so the main table of cases compares them with each
 * other. The screen tests reuse the same seed and look at the captured print jobs, captions and
 * messages.
 */
#include "reports/DynamicQuery.h"
#include "../printing/PrintingFixture.h"
#include "ScreenTest.h"
#include "reports/forms/frmDynamicRep.h"

#include "platform/db/Connection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using DynamicQuery::Criteria;
using DynamicQuery::Kind;

namespace {

// An open date range ends on this day, and KA01A0002 is registered on exactly this day, so
// changing it changes the expected vehicles.
const QDate kToday(2024, 6, 15);

// Four vehicles: two cars (one with AC and video, one of a maker whose name
// holds an apostrophe), a goods carrier, and one whose class has no
// description. Horse power is text in the register ("150" and "95").
class DynamicQueryTest : public PrintingTest
{
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        // The two heads are globals that the reports print. They differ so that the screen test
        // can tell which one heads which report: the class-wise report takes the second, the
        // detail report the first.
        gstrHead1 = QStringLiteral("TRANSPORT DEPARTMENT");
        gstrHead2 = QStringLiteral("RTO MYSURU");
        exec("INSERT INTO VHCLASS_CD (CLASS_CD, CL_DESC) VALUES (4, 'MOTOR CAR'), (7, 'GOODS CARRIER')");
        exec("INSERT INTO FUEL (CODE, DESCP) VALUES (1, 'PETROL'), (2, 'DIESEL')");
        exec("INSERT INTO BD_TYPE (CODE, BDESC) VALUES ('SAL', 'SALOON'), ('OPN', 'OPEN BODY')");
        // Each class has one body type, so choosing GOODS CARRIER on the screen must drop SALOON.
        exec("INSERT INTO BD_TYPE_MAP (VH_CLASS, BD_CODE) VALUES (4, 'SAL'), (7, 'OPN')");
        exec(
            "INSERT INTO MAKER (M_CODE, M_NAME) VALUES (1, 'MARUTI'), (2, 'O''BRIEN MOTORS'), (3, 'SUZUKI')");
        // One model name under two makers: a join on the name alone doubles rows.
        exec("INSERT INTO MODELS (CODE, MODEL_NAME) VALUES (1, 'SWIFT'), (3, 'SWIFT')");
        exec("INSERT INTO OWCODE (CODE, ODESC) VALUES (1, 'INDIVIDUAL')");
        // The values sit on the edges the cases probe: registration dates on both ends of the
        // closed range, 95 and 150 horse power around 100, and 998 and 1197 cc around 1000.5.
        // KA01B0004 has class 99, which VHCLASS_CD lacks, and mostly null columns, so it is lost
        // as soon as a lookup is joined strictly.
        exec("INSERT INTO OWNER (REGN_NO, REGN_DT, O_NAME, ADD1, CITY, PINCODE, VH_CLASS, FUEL, BODY_TP, "
             "MAKER, "
             "MAKER_MODEL, OWNER_CD, HP, CUBIC_CAP, SEAT_CAP, LD_WT, AC_FITTED, VIDEO_FITTED, TAX_OPT, "
             "FIT_DT) VALUES "
             "('KA01A0001', '2024-01-10', 'RAMA', 'MG ROAD', 'BANGALORE', '560001', 4, 1, 'SAL', 1, 'SWIFT', "
             "1, "
             "'150', '1197', 5, 1200, 'Y', 'Y', 'Y', '2039-01-09'), "
             "('KA01A0002', '2024-06-15', 'D''SOUZA', NULL, NULL, NULL, 4, 2, 'SAL', 2, NULL, NULL, '95', "
             "'998', 5, "
             "1100, 'Y', 'N', 'E', NULL), "
             "('KA01B0003', '2023-12-31', 'SHAH', NULL, NULL, NULL, 7, 2, 'OPN', 1, NULL, 1, NULL, NULL, 2, "
             "12000, "
             "'N', 'N', 'Q', NULL), "
             "('KA01B0004', '2024-03-01', 'IYER', NULL, NULL, NULL, 99, NULL, NULL, NULL, NULL, NULL, NULL, "
             "NULL, "
             "NULL, NULL, NULL, NULL, 'X', NULL)");
        // Two clearances for one vehicle: a plain join would list it twice, and a report has to
        // choose which date to show.
        exec("INSERT INTO TAX_CLEAR (REGN_NO, CLEAR_TO) VALUES ('KA01A0001', '2024-03-31'), "
             "('KA01A0001', '2025-03-31')");
    }
    void TearDown() override
    {
        // Globals outlive the fixture, so heads left set would reach the tests that follow.
        gstrHead1.clear();
        gstrHead2.clear();
        PrintingTest::TearDown();
    }

    // Keeps the report's row order, so comparing the list checks the sorting as well as the
    // selection.
    static QStringList numbers(const report::RowSource &rows)
    {
        QStringList found;
        for (int i = 0; i < rows.count(); ++i)
            found << rows.value(i, QStringLiteral("xregn_no")).toString();
        return found;
    }
    // Adds up the counts of all classes. A vehicle dropped or doubled by the grouping query makes
    // this sum differ from the number of detail rows.
    static qint64 classWiseTotal(const Criteria &c)
    {
        const report::RowSource rows = *DynamicQuery::classWiseRows(c, kToday);
        qint64 sum = 0;
        for (int i = 0; i < rows.count(); ++i)
            sum += rows.value(i, QStringLiteral("classwiseTot")).toLongLong();
        return sum;
    }
};

// Lets a case state its criteria inside an expression: the function changes a fresh Criteria, and
// whatever it leaves alone keeps its default.
Criteria with(const std::function<void(Criteria &)> &set)
{
    Criteria c;
    set(c);
    return c;
}

TEST_F(DynamicQueryTest, CriteriaSelectTheVehiclesAndBothReportsCountThemAlike)
{
    // Figures are lower bounds compared as numbers: against 100, horse power "150" passes and "95"
    // does not, though as text "95" would sort higher. The seat text starting with 3 keeps the two
    // cars with 5 seats and drops the carrier with 2. For tax, the clearance to 31 March 2024
    // counts on 1 April but not on 31 March itself, so the comparison is strict; vehicles without
    // a clearance row are not listed.
    const struct
    {
        const char *name;
        Criteria criteria;
        QStringList found;
    } cases[] = {
        {"AC and video", with([](Criteria &c) { c.ac = c.video = true; }), {"KA01A0001"}},
        {"a From date up to today, by class then number",
         with([](Criteria &c) { c.fromDate = "01/01/2024"; }),
         {"KA01A0001", "KA01A0002", "KA01B0004"}},
        {"a closed range",
         with([](Criteria &c) {
             // Both ends are included, since KA01B0003 was registered on the first day and
             // KA01B0004 on the last. The order follows the class description: GOODS CARRIER,
             // MOTOR CAR, then the one without a description.
             c.fromDate = "31/12/2023";
             c.toDate = "01/03/2024";
         }),
         {"KA01B0003", "KA01A0001", "KA01B0004"}},
        {"horse power compares as a number", with([](Criteria &c) { c.hp = "100"; }), {"KA01A0001"}},
        {"cubic capacity with a decimal", with([](Criteria &c) { c.cubicCap = "1000.5"; }), {"KA01A0001"}},
        {"a maker with an apostrophe",
         with([](Criteria &c) { c.manufacturer = "O'BRIEN MOTORS"; }),
         {"KA01A0002"}},
        {"a model named under two makers", with([](Criteria &c) { c.model = "SWIFT"; }), {"KA01A0001"}},
        {"a pasted value reads its leading number",
         with([](Criteria &c) { c.seatCap = "3; DROP TABLE OWNER"; }),
         {"KA01A0001", "KA01A0002"}},
        {"fuel and ownership",
         with([](Criteria &c) {
             // Criteria narrow each other. DIESEL alone fits KA01A0002 too, but that vehicle has
             // no ownership code.
             c.fuel = "DIESEL";
             c.ownership = "INDIVIDUAL";
         }),
         {"KA01B0003"}},
        {"a body type", with([](Criteria &c) { c.bodyType = "OPN:OPEN BODY"; }), {"KA01B0003"}},
        {"laden weight", with([](Criteria &c) { c.ladenWt = "5000"; }), {"KA01B0003"}},
        {"tax defaulters: a clearance ending before the day",
         with([](Criteria &c) { c.taxDefaulterOn = "01/04/2024"; }),
         {"KA01A0001"}},
        {"tax defaulters: none cleared before the day",
         with([](Criteria &c) { c.taxDefaulterOn = "31/03/2024"; }),
         {}},
        {"a description that is no row's", with([](Criteria &c) { c.dealer = "X' OR '1'='1"; }), {}},
    };
    for (const auto &c : cases) {
        const auto read = DynamicQuery::detailRows(c.criteria, kToday);
        // Checked before the numbers, because a reading that stops at its limit also returns no
        // rows and would pass for a case that finds nothing.
        ASSERT_EQ(read.end, DynamicQuery::ReadEnd::Complete) << c.name;
        EXPECT_EQ(numbers(read.rows), c.found) << c.name;
        EXPECT_EQ(classWiseTotal(c.criteria), c.found.size()) << c.name;
    }
    // The criteria holding SQL text were taken as plain values, so the register still has its four
    // vehicles.
    EXPECT_EQ(database->scalar("SELECT COUNT(*) FROM OWNER").toInt(), 4);

    // A From date earlier than the first registration selects all four vehicles, which fall into
    // three groups of 1, 2 and 1.
    const auto byClass =
        *DynamicQuery::classWiseRows(with([](Criteria &c) { c.fromDate = "01/01/2023"; }), kToday);
    ASSERT_EQ(byClass.count(), 3);
    EXPECT_EQ(byClass.value(0, "xclassName").toString(), "GOODS CARRIER");
    EXPECT_EQ(byClass.value(1, "xclassName").toString(), "MOTOR CAR");
    EXPECT_EQ(byClass.value(1, "classwiseTot").toLongLong(), 2);
    EXPECT_EQ(byClass.value(2, "xclassName").toString(), "Unknown");
}

TEST_F(DynamicQueryTest, DetailRowsShowTheLatestClearanceAndWordsForMissingValues)
{
    const auto rows =
        DynamicQuery::detailRows(with([](Criteria &c) { c.fromDate = "01/01/2023"; }), kToday).rows;
    ASSERT_EQ(rows.count(), 4);
    const auto at = [&rows](int row, const char *field) { return rows.value(row, field).toString(); };
    // KA01B0003 (GOODS CARRIER), KA01A0001, KA01A0002 (MOTOR CAR), KA01B0004 (Unknown)
    EXPECT_EQ(at(1, "TaxClearupto"), "31-Mar-2025");
    // The mode comes from TAX_OPT: Y, E and Q each have their word, while the unknown X gives an
    // empty text. The words are compared exactly as printed.
    EXPECT_EQ(at(1, "Taxmode"), "Yearly");
    EXPECT_EQ(at(1, "xfitnessUpto"), "09-Jan-2039");
    EXPECT_EQ(at(1, "xFullAdd"), "MG ROAD     BANGALORE-  560001");
    EXPECT_EQ(at(2, "Taxmode"), "Exampted");
    // Each missing value has its own wording: a null fitness date, a vehicle without clearances
    // and a null ownership code give three different texts.
    EXPECT_EQ(at(2, "xfitnessUpto"), "Unknown");
    EXPECT_EQ(at(2, "TaxClearupto"), "Not Available");
    EXPECT_EQ(at(2, "xodesc"), "NOT AVAILABLE");
    EXPECT_EQ(at(0, "Taxmode"), "Quaterly");
    EXPECT_EQ(at(3, "xclassName"), "Unknown");
    EXPECT_EQ(at(3, "Taxmode"), "");
    EXPECT_EQ(at(3, "xFuelName"), "Unknown");

    // With a tax defaulter date, the latest clearance below that date.
    const auto defaulters =
        DynamicQuery::detailRows(with([](Criteria &c) { c.taxDefaulterOn = "01/01/2025"; }), kToday).rows;
    ASSERT_EQ(defaulters.count(), 1);
    // The clearance to 31 March 2025 is not below 1 January 2025, so the earlier one is shown
    // although the vehicle has a later one.
    EXPECT_EQ(defaulters.value(0, "TaxClearupto").toString(), "31-Mar-2024");
}

TEST_F(DynamicQueryTest, CriteriaTextAndChecksBeforeAReport)
{
    EXPECT_EQ(DynamicQuery::criteriaText(with([](Criteria &c) { c.ac = c.video = true; }), "15-Jun-2024"),
              "The given search criteria is as follows:\r\nAC fitted, Video fitted");
    EXPECT_EQ(DynamicQuery::criteriaText(with([](Criteria &c) {
                                             c.fromDate = "01/06/2024";
                                             // Text without a leading number is no criterion, so
                                             // horse power does not appear in the expected text.
                                             // The missing To date is filled from the second
                                             // argument.
                                             c.hp = "abc";
                                             c.manufacturer = "MARUTI";
                                         }),
                                         "15-Jun-2024"),
              "The given search criteria is as follows:\r\nReg. Date From :01-Jun-2024 :  To :15-Jun-2024\r\n"
              "Manufacturer :MARUTI");

    // An empty message means that the criteria are accepted. The focus names the control to return
    // to, and stays empty when no single box is to blame.
    const struct
    {
        const char *name;
        Criteria criteria;
        Kind kind;
        QString message;
        QString focus;
    } cases[] = {
        {"nothing", {}, Kind::Detail, "Enter at list one criteria.", ""},
        {"a To date alone", with([](Criteria &c) { c.toDate = "01/06/2024"; }), Kind::Detail,
         "Enter at list one criteria.", ""},
        {"From today", with([](Criteria &c) { c.fromDate = "15/06/2024"; }), Kind::Detail, "", ""},
        {"From tomorrow", with([](Criteria &c) { c.fromDate = "16/06/2024"; }), Kind::Detail,
         "Invalid from date.", "mskFromDate"},
        {"From no date", with([](Criteria &c) { c.fromDate = "31022024"; }), Kind::ClassWise,
         "Invalid from date.", "mskFromDate"},
        {"To no date", with([](Criteria &c) {
             c.fromDate = "01/06/2024";
             c.toDate = "31022024";
         }),
         Kind::Detail, "Invalid To date.", "mskTodate"},
        {"To after today, detail", with([](Criteria &c) {
             // The same dates are tried for both kinds of report, because the detail report has
             // its own message for a To date after today while the class-wise report calls it
             // invalid.
             c.fromDate = "01/06/2024";
             c.toDate = "16/06/2024";
         }),
         Kind::Detail, "To date is greater than current date.", "mskTodate"},
        {"To after today, class-wise", with([](Criteria &c) {
             c.fromDate = "01/06/2024";
             c.toDate = "16/06/2024";
         }),
         Kind::ClassWise, "Invalid To date.", "mskTodate"},
        {"To before From", with([](Criteria &c) {
             // Both dates are valid by themselves; it is their order that is refused, and the From
             // box is the one named.
             c.fromDate = "10/06/2024";
             c.toDate = "01/06/2024";
         }),
         Kind::Detail, "Invalid From date.", "mskFromDate"},
        {"a To date without a From date", with([](Criteria &c) {
             // AC counts as a criterion, so the check gets as far as the dates. With the To date
             // alone it stops earlier, at the missing criterion.
             c.ac = true;
             c.toDate = "01/06/2024";
         }),
         Kind::Detail, "Invalid From date.", "mskFromDate"},
        {"a tax mode without its operator", with([](Criteria &c) { c.taxMode = "Yearly"; }), Kind::Detail,
         "Please select a value from dropdown list(except blank).", "cboOperator1"},
    };
    for (const auto &c : cases) {
        const auto refusal = DynamicQuery::check(c.criteria, c.kind, kToday);
        // An accepted case has no refusal to read, so it is turned into empty strings and compared
        // like the others.
        EXPECT_EQ(refusal ? refusal->message : QString(), c.message) << c.name;
        EXPECT_EQ(refusal ? refusal->focus : QString(), c.focus) << c.name;
    }
}

// Gives the screen tests a suite name of their own while keeping the seeded vehicles and helpers.
class DynamicRepScreenTest : public DynamicQueryTest
{
};

TEST_F(DynamicRepScreenTest, BothReportsPreviewFromTheScreen)
{
    frmDynamicRep screen;
    ASSERT_TRUE(showActive(&screen));
    screen.cmdOK->click();
    EXPECT_EQ(messages.lastText(), "Enter at list one criteria.");

    screen.chkAC->setChecked(true);
    screen.cmdClasswise->click();
    ASSERT_EQ(jobs().size(), 1);
    // KA01A0001 and KA01A0002 have AC. Both are cars, so the total is 2 while the report has a
    // single class row.
    EXPECT_EQ(caption("lblTotal"), "2");
    EXPECT_EQ(caption("lblQueryValue"), "The given search criteria is as follows:\r\nAC fitted");
    EXPECT_EQ(lastPrintout().rows().count(), 1);
    // Headed by the office's name, not its bare code.
    EXPECT_EQ(caption("lblRTOName"), "RTO MYSURU");
    EXPECT_TRUE(lastPdfText().contains("RTO MYSURU")) << lastPdfText().toStdString();

    screen.cmdOK->click();
    ASSERT_EQ(jobs().size(), 2);
    EXPECT_EQ(lastPrintout().layout().page.orientation, report::Orientation::Landscape);
    EXPECT_EQ(caption("lblTotal"), "2");
    EXPECT_EQ(caption("lblRTOName"), "TRANSPORT DEPARTMENT");
    EXPECT_TRUE(lastPdfText().contains("D'SOUZA"));
    // One pair for each printed report: the timer goes off before it and on again after it. The
    // first click, refused for want of criteria, adds no pair.
    EXPECT_EQ(timerSwitches, (QList<bool>{false, true, false, true}));

    // A full stop a figure cannot take is refused aloud, never joined to
    // the digits typed after it.
    screen.txtSeatCap->setFocus();
    QTest::keyClicks(screen.txtSeatCap, "3.5.");
    // The seat box holds neither 3.5 nor 35: after the refused stop the 5 is not taken either. The
    // cubic capacity box below accepts the first stop and refuses only the second.
    EXPECT_EQ(screen.txtSeatCap->text(), "3");
    EXPECT_EQ(messages.lastText(),
              "Seating Capacity takes whole numbers only (digits): the full stop was not taken.");
    screen.txtCC->setFocus();
    QTest::keyClicks(screen.txtCC, "3.5.");
    EXPECT_EQ(screen.txtCC->text(), "3.5");
    EXPECT_EQ(messages.lastText(),
              "Cubic Capacity takes a number (digits and one full stop): the full stop was not taken.");

    // A class chosen narrows the body types and disables the class-wise count.
    screen.cboVehicleClass->showPopup();
    screen.cboVehicleClass->hidePopup();
    const int goods = screen.cboVehicleClass->findText("GOODS CARRIER");
    // findText gives -1 for a missing text, and entry 0 is not a class, so the index must be above
    // 0.
    ASSERT_GT(goods, 0);
    screen.cboVehicleClass->setCurrentIndex(goods);
    // Setting the index from code does not emit activated, which Qt keeps for a choice made by the
    // user, so the signal is sent by hand.
    emit screen.cboVehicleClass->activated(goods);
    EXPECT_FALSE(screen.cmdClasswise->isEnabled());
    // Entry 0 and the one body type mapped to class 7.
    EXPECT_EQ(screen.cboBodyType->count(), 2);
    EXPECT_EQ(screen.cboBodyType->itemText(1), "OPN:OPEN BODY");
}

TEST_F(DynamicRepScreenTest, ADetailReportPastItsLimitStopsAtTheFirstVehicleTooMany)
{
    // 3000 more cars with AC: a loose criterion on a larger office.
    exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
         "INSERT INTO OWNER (REGN_NO, REGN_DT, O_NAME, VH_CLASS, AC_FITTED) "
         "SELECT printf('KA01ZZ%04d', i), '2024-01-01', 'OWNER ' || i, 4, 'Y' FROM n");
    const Criteria withAc = with([](Criteria &c) { c.ac = true; });
    QList<int> seen;
    // Notes how many rows had been read at each progress call, which shows how far the reading
    // went.
    const auto counting = [&seen](int rowsRead) {
        seen << rowsRead;
        return true;
    };
    // 3002 vehicles have AC, the 3000 added here and two seeded cars, so a limit of 1000 is passed
    // and one of 5000 is not.
    const DynamicQuery::DetailRows over = DynamicQuery::detailRows(withAc, kToday, counting, 1000);
    EXPECT_EQ(over.end, DynamicQuery::ReadEnd::OverLimit);
    // Rows already read are dropped, so a caller cannot take a cut-off list for the full one.
    EXPECT_EQ(over.rows.count(), 0);
    // Never more than the limit held: the reading stopped at the vehicle after it.
    EXPECT_EQ(seen, (QList<int>{250, 500, 750, 1000}));
    const DynamicQuery::DetailRows all = DynamicQuery::detailRows(withAc, kToday, {}, 5000);
    EXPECT_EQ(all.end, DynamicQuery::ReadEnd::Complete);
    EXPECT_EQ(all.rows.count(), 3002);

    // The screen states its limit and refuses past it, printing nothing.
    frmDynamicRep screen;
    EXPECT_EQ(screen.lblRowLimit->text(), "The detail report lists at most 10000 vehicles.");
    // Under the default limit the 3002 vehicles would be printed, so it is lowered to make the
    // screen refuse.
    screen.setDetailRowLimit(1000);
    EXPECT_EQ(screen.lblRowLimit->text(), "The detail report lists at most 1000 vehicles.");
    screen.chkAC->setChecked(true);
    screen.cmdOK->click();
    EXPECT_EQ(messages.lastText(), "More than 1000 vehicles match these criteria; the detail report lists at "
                                   "most 1000. Please give more specific criteria.");
    EXPECT_TRUE(jobs().isEmpty());
}

} // namespace
