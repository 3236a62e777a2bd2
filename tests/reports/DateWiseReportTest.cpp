/*
 * Checks the count of decisions per user between two dates, first by calling the report directly
 * and then through its screen. Both tests work on the six verification rows that SetUp inserts, so
 * each expects the same two lines, ANU and BALU, for 1 to 10 June 2024. The screen test sends key
 * presses and clicks, so it needs an active window with the focus in the right box. Refusals are
 * read back from the message recorder inherited from the printing fixture.
 */
#include "reports/DateWiseReport.h"
#include "../printing/PrintingFixture.h"
#include "ScreenTest.h"
#include "reports/forms/frmDateWiseReportShow.h"

#include "platform/runtime/Error.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Decisions on new registrations (19) and fitness tests (11) from 31 May to
// 10 June 2024, the last one in the afternoon of 10 June; user GHOST has no
// USERS row.
class DateWiseReportTest : public PrintingTest
{
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        exec("INSERT INTO USERS (USER_ID, COMMENTS, FOLDED_ID) VALUES ('ANU', 'ANU MATHEW', 'anu'), ('BALU', "
             "'BALU NAIR', "
             "'balu')");
        // R1 and R3 fall on the first and last day asked for later, R2 repeats R1's vehicle and
        // user, and R4 comes one second before the range opens.
        exec("INSERT INTO VERIFY_DTLS (RCPT_NO, REGN_NO, PUR_CD, VERIFIED_FLAG, VERIFIED_BY, VERIFIED_ON) "
             "VALUES "
             "('R1', 'KA01A0001', 19, 'Y', 'ANU', '2024-06-01'), "
             "('R2', 'KA01A0001', 19, 'N', 'ANU', '2024-06-03 09:15:00'), "
             "('R3', 'KA01A0001', 19, 'Y', 'BALU', '2024-06-10 17:45:00'), "
             "('R4', 'KA01A0002', 19, 'Y', 'ANU', '2024-05-31 23:59:59'), "
             "('R5', 'KA01A0003', 19, 'Y', 'GHOST', '2024-06-05'), "
             "('R6', 'KA01A0004', 11, 'R', 'BALU', '2024-06-04')");
    }
};

TEST_F(DateWiseReportTest, DecisionsCountOncePerVehicleAndUserWithBothEndsIncluded)
{
    // The two dates are written differently on purpose, with slashes and as bare digits. ANU's R1
    // and R2 concern one vehicle and count once, BALU's R3 counts although it was decided at 17:45
    // on the end day, and GHOST's R5 gives no line.
    const auto lines = DateWiseReport::run(19, "01/06/2024", "10062024");
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].serial, 1);
    EXPECT_EQ(lines[0].userId, "ANU");
    EXPECT_EQ(lines[0].fullName, "ANU MATHEW");
    EXPECT_EQ(lines[0].total, 1);
    EXPECT_EQ(lines[1].serial, 2);
    EXPECT_EQ(lines[1].userId, "BALU");
    EXPECT_EQ(lines[1].total, 1);

    // R4, stamped 23:59:59, shows that a range of one day reaches to its last second.
    EXPECT_EQ(DateWiseReport::run(19, "31/05/2024", "31/05/2024").at(0).total, 1);
    const auto fitness = DateWiseReport::run(11, "01/06/2024", "30/06/2024");
    ASSERT_EQ(fitness.size(), 1);
    EXPECT_EQ(fitness[0].userId, "BALU");
    // Blank dates give an empty result, not an exception.
    EXPECT_TRUE(DateWiseReport::run(19, "", "").isEmpty());
    // A date text that is no date never reaches the statement.
    EXPECT_THROW(DateWiseReport::run(19, "31022024", "01/03/2024"), qv::Error);
    EXPECT_THROW(DateWiseReport::run(19, "01/06/2024", "x') OR 1=1 --"), qv::Error);
}

TEST_F(DateWiseReportTest, TheScreenListsTheCountsAndSaysWhyAReportFails)
{
    frmDateWiseReportShow screen;
    ASSERT_TRUE(showActive(&screen));
    EXPECT_EQ(screen.lvwShowReport->columnCount(), 4);
    screen.mskStDt->setFocus();
    // The focus change must be handled before keys are sent.
    QApplication::processEvents();
    QTest::keyClicks(screen.mskStDt, "1.06.2024");
    QTest::keyClick(screen.mskStDt, Qt::Key_Return);
    QApplication::processEvents();
    // Return rewrites the typed date in the display form and moves on to the end date.
    EXPECT_EQ(screen.mskStDt->text(), "01-Jun-2024");
    EXPECT_EQ(QApplication::focusWidget(), screen.mskEndDt);
    QTest::keyClicks(screen.mskEndDt, "10062024");
    QTest::keyClick(screen.mskEndDt, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(screen.mskEndDt->text(), "10-Jun-2024");
    screen.Command1->click();
    ASSERT_EQ(screen.lvwShowReport->topLevelItemCount(), 2);
    const QTreeWidgetItem *first = screen.lvwShowReport->topLevelItem(0);
    EXPECT_EQ(first->text(0), "1");
    EXPECT_EQ(first->text(1), "ANU");
    EXPECT_EQ(first->text(2), "ANU MATHEW");
    EXPECT_EQ(first->text(3), "1");

    // The two rows of the earlier run must go, so that old counts never stand beside an error.
    screen.mskStDt->setText("31022024");
    screen.Command2->click();
    EXPECT_EQ(screen.lvwShowReport->topLevelItemCount(), 0);
    EXPECT_TRUE(messages.lastText().startsWith("ERROR : The starting date"))
        << messages.lastText().toStdString();

    // A blank start date is no error on the screen either: it finds nothing, as the direct call
    // with blank dates does.
    screen.mskStDt->clear();
    screen.Command1->click();
    EXPECT_EQ(messages.lastText(), "No record found.");
}

} // namespace
