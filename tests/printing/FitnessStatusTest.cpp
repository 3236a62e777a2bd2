/*
 * Checks the selection of fitness results at three levels: the rows FitnessStatus::run returns,
 * the report fill makes of them, and the screen that takes the criteria and opens a preview.
 * FitnessStatusTest inserts four vehicles and the screen fixture builds on it, so the same rows
 * explain the expected results throughout. Cars come from PVT_MVI_CHK with their details in OWNER,
 * trucks from TEMP_APROVE_FITNESS, which holds its details itself.
 */
#include "PrintingFixture.h"
#include "ScreenTest.h"
#include "printing/FitnessStatusReport.h"
#include "printing/forms/frmFitStatus.h"

#include "platform/db/DbError.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Masters, two non-transport inspections (CAR1 on 10-Jun-2024 and CAR2 on
// 20-Jun-2024, CAR2 with empty capacities and colour) and two pending
// fitness tests (TRUCK1 on 12-Jun-2024, TRUCK2 on 01-Jul-2024).
class FitnessStatusTest : public PrintingTest
{
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        // A global that the report prints as lblRTOName; TearDown clears it so that it does not
        // reach later tests.
        gstrHead1 = QStringLiteral("TRANSPORT DEPARTMENT");
        // The vehicle rows below refer to these codes. A row whose fuel code has no master drops
        // out of the selection, as a later test shows.
        exec("INSERT INTO VHCLASS_CD (CLASS_CD, CL_DESC) VALUES (4, 'MOTOR CAR'), (7, 'GOODS CARRIER')");
        exec("INSERT INTO FIT_OFFICER (CODE, ODESC, ACTIVE) VALUES (3, 'S KUMAR', 'Y')");
        exec("INSERT INTO VEH_NORMS (CODE, DESCRIPTION) VALUES (4, 'BHARAT STAGE IV')");
        exec("INSERT INTO BD_TYPE (CODE, BDESC) VALUES ('SAL', 'SALOON'), ('OPN', 'OPEN BODY')");
        exec("INSERT INTO FUEL (CODE, DESCP) VALUES (1, 'PETROL'), (2, 'DIESEL')");
        // The other numbers are derived from the chassis number, CAR1 giving P-CAR1 and E-CAR1, so
        // a search by one kind of number cannot match another kind by chance.
        for (const char *car : {"CAR1", "CAR2"})
            exec(QStringLiteral(
                     "INSERT INTO OWNER (REGN_NO, VH_CLASS, NORMS, BODY_TP, FUEL, CHASI_NO, ENG_NO, "
                     "SEAT_CAP, COLOR, RCPT_NO) VALUES (?, 4, 4, 'SAL', 1, ?, ?, 5, 'RED', ?)"),
                 {QStringLiteral("P-%1").arg(car), car, QStringLiteral("E-%1").arg(car),
                  QStringLiteral("P-%1").arg(car)});
        exec("UPDATE OWNER SET SEAT_CAP = NULL, COLOR = NULL WHERE CHASI_NO = 'CAR2'");
        exec("INSERT INTO PVT_MVI_CHK (REGN_NO, CHASI_NO, ENG_NO, OFF1_CD, PASSED, OP_DT) VALUES "
             "('P-CAR1', 'CAR1', 'E-CAR1', '3', 'Y', '2024-06-10'), "
             "('P-CAR2', 'CAR2', 'E-CAR2', '3', 'N', '2024-06-20')");
        exec("INSERT INTO TEMP_APROVE_FITNESS (F_REG_NO, F_CHASI_NO, ENG_NO, VH_CLASS, OFF1_CD, NORMS, "
             "BODY_TP, "
             "FUEL, SEAT_CAP, COLOUR, FIT_RESULT, FIT_CHK_DT) VALUES "
             "('P7', 'TRUCK1', 'E-TRUCK1', 7, 3, 4, 'OPN', 2, 2, 'BLUE', 'P', '2024-06-12'), "
             "('P8', 'TRUCK2', 'E-TRUCK2', 7, 3, 4, 'OPN', 2, 2, 'BLUE', 'F', '2024-07-01')");
    }
    void TearDown() override
    {
        gstrHead1.clear();
        PrintingTest::TearDown();
    }

    // Collects the chassis numbers from the current row to the end, in row order, so comparing the
    // list also checks the order.
    static QStringList chassis(db::Recordset rows)
    {
        QStringList found;
        for (; !rows.eof(); rows.moveNext())
            found << rows.text("CHASI_NO");
        return found;
    }
    // Puts the arguments in the order of the Criteria fields, where byEngine comes first; here it
    // is last so that a search by chassis can leave it out.
    static FitnessStatus::Criteria criteria(const QString &number, const QString &from = {},
                                            const QString &to = {}, bool byEngine = false)
    {
        return {byEngine, number, from, to};
    }
};

TEST_F(FitnessStatusTest, SelectionByNumberAndByDateRange)
{
    // Dates are day/month/year text, and the order of found counts: the range from 10 to 20 June
    // expects both cars before TRUCK1, although its 12 June lies between theirs. A to date alone
    // is ignored, so TRUCK1 is found though it was tested years after 01/01/2020; a from date
    // alone finds nothing.
    const struct
    {
        const char *name;
        FitnessStatus::Criteria criteria;
        QStringList found;
    } cases[] = {
        {"a chassis number, whatever its date", criteria("TRUCK2"), {"TRUCK2"}},
        {"an engine number in both kinds", criteria("E-CAR1", {}, {}, true), {"CAR1"}},
        {"a chassis number compared with the engine's", criteria("E-CAR1"), {}},
        {"a range, both ends included", criteria({}, "10/06/2024", "20/06/2024"), {"CAR1", "CAR2", "TRUCK1"}},
        {"a range and a number", criteria("CAR2", "10/06/2024", "30/06/2024"), {"CAR2"}},
        {"a from date alone has no upper end", criteria({}, "01/06/2024"), {}},
        {"a to date alone is no range", criteria("TRUCK1", {}, "01/01/2020"), {"TRUCK1"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(chassis(FitnessStatus::run(c.criteria)), c.found) << c.name;

    // There is no 31 February; such a date raises an error rather than giving an empty result.
    EXPECT_THROW(FitnessStatus::run(criteria({}, "31/02/2024", "01/03/2024")), db::DbError);
}

TEST_F(FitnessStatusTest, RowsWithoutTheirMastersAreLeftOutAndEmptyValuesPrintZeroOrNA)
{
    // Fuel 9 has no master and CAR1 loses its owner row, so of the four vehicles dated in June and
    // July only CAR2 and TRUCK1 are left.
    exec("UPDATE TEMP_APROVE_FITNESS SET FUEL = 9 WHERE F_CHASI_NO = 'TRUCK2'");
    exec("DELETE FROM OWNER WHERE CHASI_NO = 'CAR1'");
    db::Recordset rows = FitnessStatus::run(criteria({}, "01/06/2024", "31/07/2024"));
    EXPECT_EQ(chassis(rows), (QStringList{"CAR2", "TRUCK1"}));
    // Back to CAR2's row, to which SetUp gave a null seat capacity and colour.
    rows.moveFirst();
    EXPECT_EQ(rows.text("SEAT_CAP"), "0");
    EXPECT_EQ(rows.text("COLOR"), "NA");
    EXPECT_EQ(rows.text("CL_DESC"), "MOTOR CAR");
    EXPECT_EQ(rows.text("ODESC"), "S KUMAR");
    EXPECT_EQ(rows.text("PASSED"), "N");
}

TEST_F(FitnessStatusTest, TheReportStatesItsSelectionAndNumbersItsPages)
{
    const FitnessStatus::Criteria c = criteria("CAR1 ", "10/06/2024", "20/06/2024");
    EXPECT_EQ(FitnessStatus::selectionText(c),
              "Chassis No. CAR1 \r\n Fit. Date From :10-Jun-2024 :  To :20-Jun-2024");
    // fill gets the criteria apart from the rows, so both must come from the same selection for
    // the report to describe what it lists.
    const report::Report status = FitnessStatus::fill(
        criteria({}, "10/06/2024", "20/06/2024"),
        FitnessStatus::run(criteria({}, "10/06/2024", "20/06/2024")), "15-Jun-2024", "12:00 PM");
    EXPECT_EQ(status.caption("lblRTOName"), "TRANSPORT DEPARTMENT");
    EXPECT_EQ(status.caption("lblRptDate"), "15-Jun-2024");
    EXPECT_EQ(status.rows().count(), 3);
    const QStringList pages = status.pageTexts();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages.at(0).contains("CAR1\nE-CAR1\nMOTOR CAR\nS KUMAR\n10.06.2024\nSALOON"));
    EXPECT_TRUE(pages.at(0).endsWith("Page 1 of 1"));
}

class FitStatusScreenTest : public FitnessStatusTest
{
protected:
    void SetUp() override
    {
        FitnessStatusTest::SetUp();
        screen = std::make_unique<frmFitStatus>();
        // The window must be active, as the date box test depends on focus moving between the
        // boxes.
        ASSERT_TRUE(showActive(screen.get()));
    }
    void view(const QString &number, const QString &from, const QString &to)
    {
        screen->TxtChassisEnginNo->setText(number);
        screen->mskFromDate->setText(from);
        screen->mskTodate->setText(to);
        QTest::mouseClick(screen->cmdOK, Qt::LeftButton);
    }
    // Destroyed with the test object, which googletest does after TearDown has run.
    std::unique_ptr<frmFitStatus> screen;
};

TEST_F(FitStatusScreenTest, ChecksBeforeTheReport)
{
    EXPECT_EQ(screen->CmbTYpe->currentText(), "Chassis No.");
    EXPECT_EQ(screen->CmbTYpe->count(), 2);
    // The first three cases stop at the screen's checks, the last three get as far as the report.
    // A number with a to date alone is an error here, though FitnessStatus::run itself treats it
    // as no range.
    const struct
    {
        const char *number, *from, *to, *message;
        ui::Icon icon;
    } cases[] = {
        {"", "", "01/07/2024", "Enter Proper Input.", ui::Icon::Information},
        {"", "10/06/2024", "31/02/2024", "Invalid To date.", ui::Icon::Information},
        {"", "20/06/2024", "10/06/2024", "Invalid From date.", ui::Icon::Information},
        {"CAR1", "", "10/06/2024", "ERROR: The date range has no valid from date.", ui::Icon::Critical},
        {"", "01/06/2024", "", "No Record Found.", ui::Icon::Information},
        {"NOSUCH", "", "", "No Record Found.", ui::Icon::Information},
    };
    for (const auto &c : cases) {
        messages.clear();
        view(c.number, c.from, c.to);
        ASSERT_EQ(messages.shown().size(), 1) << c.message;
        EXPECT_EQ(messages.lastText(), QLatin1String(c.message));
        EXPECT_EQ(messages.shown().last().icon, c.icon) << c.message;
    }
    EXPECT_TRUE(jobs().isEmpty());
    EXPECT_EQ(timerSwitches.count(true), 3); // after each report run, found or not
}

TEST_F(FitStatusScreenTest, ViewShowsThePreviewOfTheReport)
{
    // Entry 1 is the engine number; the screen opens on the chassis number.
    screen->CmbTYpe->setCurrentIndex(1);
    view("E-TRUCK1", "", "");
    ASSERT_EQ(jobs().size(), 1);
    EXPECT_EQ(jobs().at(0).kind, report::OutputCapture::Kind::Preview);
    EXPECT_EQ(caption("lblQueryValue"), "Engine No. E-TRUCK1\r\n");
    const QString paper = lastPdfText();
    EXPECT_TRUE(paper.contains("Fitness Status of Vehicles"));
    EXPECT_TRUE(paper.contains("TRUCK1"));
    EXPECT_TRUE(paper.contains("12.06.2024"));
    EXPECT_TRUE(paper.contains("Page 1 of 1"));
}

TEST_F(FitStatusScreenTest, DateBoxesTakeADateAndRefuseWhatIsNone)
{
    // A date is shown as the program shows dates; what is no date, eight
    // characters or more, is refused naming the box and kept as typed.
    const struct
    {
        QLineEdit *box;
        // A null message means the date is accepted in silence.
        const char *typed, *after, *message;
    } cases[] = {
        {screen->mskFromDate, "10062024", "10-Jun-2024", nullptr},
        {screen->mskFromDate, "31022024", "31022024", "From: Invalid date entered."},
        {screen->mskTodate, "5-Jul-2024", "05-Jul-2024", nullptr},
        {screen->mskTodate, "not a date", "not a date", "To: Invalid date entered."},
    };
    for (const auto &c : cases) {
        messages.clear();
        c.box->setFocus();
        c.box->setText(QLatin1String(c.typed));
        // Leaving the box is what sets off the check, so the focus moves on before the text is
        // read.
        screen->TxtChassisEnginNo->setFocus();
        EXPECT_EQ(c.box->text(), QLatin1String(c.after)) << c.typed;
        EXPECT_EQ(messages.texts(), c.message ? QStringList{QLatin1String(c.message)} : QStringList())
            << c.typed;
        c.box->clear(); // a refused from date holds the focus until mended
        screen->TxtChassisEnginNo->setFocus();
    }
    // A wrong from date keeps the focus; a wrong to date lets it go.
    screen->mskFromDate->setFocus();
    screen->mskFromDate->setText("never");
    screen->TxtChassisEnginNo->setFocus();
    EXPECT_TRUE(screen->mskFromDate->hasFocus());

    screen->TxtChassisEnginNo->setFocus();
    // Typed key by key and read before the box is left: the capitals appear during typing.
    QTest::keyClicks(screen->TxtChassisEnginNo, "car1");
    EXPECT_EQ(screen->TxtChassisEnginNo->text(), "CAR1");
}

} // namespace
