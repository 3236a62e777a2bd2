/*
 * Exercises the shell's start-up and permission logic: comparing and recording the program
 * version, proposing holidays, checking the clock, refreshing the day and counter flags, and
 * gating transactions. Pure functions get tables of inputs and expected answers. The fixture tests
 * write rows with exec, call one Shell function, then read back the row, the answer or the global
 * flags. The refresh functions carry TAX_PARAMETER rows into those globals, while the gate test
 * sets the globals directly. Steps within a fixture test build on the rows and flags left by
 * earlier steps, so their order matters.
 */
#include "ShellFixture.h"
#include "shell/ShellState.h"

#include "platform/runtime/Clock.h"

// Parts compare as numbers from left to right: 1.0.10 is newer than 1.0.9, 05 equals 5, and spaces
// inside a part are ignored. The 70000 case requires a part too large for 16 bits to compare
// correctly.
TEST(VersionCompare, PartByPart)
{
    struct Case
    {
        const char *left, *right;
        // Empty when either text cannot be compared, as with two parts or a non-numeric part. That
        // differs from 0, which means equal.
        std::optional<int> order;
    } cases[] = {
        {"1.0.5", "1.0.4", 1},          {"1.0.5", "1.0.6", -1},
        {"1.0.5", "1.0.5", 0},          {"1.0.10", "1.1.0", -1},
        {"1.0.10", "1.0.9", 1},         {"2.0.0", "1.99.99", 1},
        {"1.0.05", "1.0.5", 0},         {" 1. 0 .5", "1.0.5", 0},
        {"1.0", "1.0.0", std::nullopt}, {"1.x.0", "1.0.0", std::nullopt},
        {"1.0.70000", "1.0.1", 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Shell::compareVersions(QLatin1String(c.left), QLatin1String(c.right)), c.order)
            << c.left << " against " << c.right;
}

TEST_F(ShellTest, VersionCheckRecordsNewerAndRefusesOlder)
{
    // Queries the table afresh on each call, so the checks see what checkVersion stored and not
    // merely what it answered.
    const auto stored = [this] {
        return scalar("SELECT HEAD1 FROM PRINT_HEAD WHERE PNT_CASE = 'VER'").toString();
    };
    // No row: this program's version is recorded with the office's codes.
    EXPECT_EQ(Shell::checkVersion("1.0.5").result, Shell::VersionCheck::Recorded);
    EXPECT_EQ(stored(), "1.0.5");
    EXPECT_EQ(scalar("SELECT STATE_CD || RTO_CD FROM PRINT_HEAD WHERE PNT_CASE = 'VER'").toString(), "KA1");

    // An older stored version is overwritten by the running one, which is why the repeated check
    // below answers Same.
    exec("UPDATE PRINT_HEAD SET HEAD1 = '1.0.4' WHERE PNT_CASE = 'VER'");
    EXPECT_EQ(Shell::checkVersion("1.0.5").result, Shell::VersionCheck::Recorded);
    EXPECT_EQ(stored(), "1.0.5");
    EXPECT_EQ(Shell::checkVersion("1.0.5").result, Shell::VersionCheck::Same);

    exec("UPDATE PRINT_HEAD SET HEAD1 = '1.0.6' WHERE PNT_CASE = 'VER'");
    const auto older = Shell::checkVersion("1.0.5");
    EXPECT_EQ(older.result, Shell::VersionCheck::Older);
    // A refused program must leave the newer version in place, or the next old copy to start would
    // pass as current.
    EXPECT_EQ(stored(), "1.0.6");
    EXPECT_EQ(Shell::oldVersionMessage("1.0.5", older.stored),
              "This KIRVO Version 1.0.5 is old version,\r\nNew KIRVO Version 1.0.6 is available,\r\n"
              "Ask Administrator to Replace with New Version.");

    // Digits run together would call 1.0.10 newer than 1.1.0; it is older.
    exec("UPDATE PRINT_HEAD SET HEAD1 = '1.1.0' WHERE PNT_CASE = 'VER'");
    EXPECT_EQ(Shell::checkVersion("1.0.10").result, Shell::VersionCheck::Older);
    EXPECT_EQ(stored(), "1.1.0");

    // A stored text of fewer than three parts leaves the check without effect.
    exec("UPDATE PRINT_HEAD SET HEAD1 = '1.2' WHERE PNT_CASE = 'VER'");
    EXPECT_EQ(Shell::checkVersion("1.0.10").result, Shell::VersionCheck::Skipped);
    EXPECT_EQ(stored(), "1.2");
}

// Counts the days strictly between the two dates: from 8 to 11 March leaves the 9th and 10th,
// hence "2". A last day equal to or after today gives "0", never a negative number, and no last
// day gives an empty text.
TEST(DayBeginProposal, HolidaysBetweenLastWorkingDayAndToday)
{
    const QDate today(2024, 3, 11); // a Monday
    struct Case
    {
        std::optional<QDate> last;
        const char *proposed;
    } cases[] = {
        {QDate(2024, 3, 8), "2"},  {QDate(2024, 3, 9), "1"},  {QDate(2024, 3, 10), "0"},
        {QDate(2024, 3, 11), "0"}, {QDate(2024, 3, 12), "0"}, {std::nullopt, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Shell::proposedHolidays(c.last, today), QLatin1String(c.proposed));
}

TEST(ClockCheck, QuestionOnlyWhenTheDayDiffers)
{
    // The client's date is the first argument and the server's the second. An empty text means
    // there is nothing to ask.
    EXPECT_TRUE(Shell::dateMismatchQuestion(QDate(2024, 3, 10), QDate(2024, 3, 10)).isEmpty());
    EXPECT_EQ(Shell::dateMismatchQuestion(QDate(2024, 3, 10), QDate(2024, 3, 11)),
              "            DATE MISMATCH\r\nServer date: 11-Mar-2024\r\nClient date: 10-Mar-2024\r\n"
              "Do you want to change to server date automatically (Yes) \r\nOr else change manually (No)");
}

TEST(ClockCheck, AdoptingTheServerClockShiftsOnlyTheProgramsClock)
{
    // A whole day ahead, so the shift cannot be mistaken for the two seconds allowed for running
    // time.
    const QDateTime server = QDateTime::currentDateTime().addDays(1);
    Shell::adoptServerClock(server);
    EXPECT_LE(qAbs(rt::Clock::now().secsTo(server)), 2);
    // Drops the shift. This test has no fixture to do it, and the clock is shared by the whole
    // program.
    rt::Clock::reset();
    EXPECT_LE(qAbs(rt::Clock::now().secsTo(QDateTime::currentDateTime())), 2);
}

TEST_F(ShellTest, RefreshPicksUpBegunDayAndCounters)
{
    // Row 6666 holds the begun day as text and row 9999 the number of holidays. The date that does
    // not count is tried first, because a flag once set would hide its refusal.
    exec("UPDATE TAX_PARAMETER SET AMT_TYPE = '14-Jun-2024' WHERE PARAM_CD = 6666");
    exec("UPDATE TAX_PARAMETER SET AMOUNT = 3 WHERE PARAM_CD = 9999");
    Shell::refreshDayBegin();
    EXPECT_FALSE(gblnDayBegun);
    exec("UPDATE TAX_PARAMETER SET AMT_TYPE = '15-Jun-2024' WHERE PARAM_CD = 6666");
    Shell::refreshDayBegin();
    EXPECT_TRUE(gblnDayBegun);
    EXPECT_EQ(gintHolidays, 3);
    // A begun day stays begun, and the holidays are not read again.
    exec("UPDATE TAX_PARAMETER SET AMT_TYPE = '', AMOUNT = 9 WHERE PARAM_CD IN (6666, 9999)");
    Shell::refreshDayBegin();
    EXPECT_TRUE(gblnDayBegun);
    EXPECT_EQ(gintHolidays, 3);

    struct Case
    {
        const char *fee, *tax;
        bool feeOpen, taxOpen;
    } cases[] = {{"Y", "N", true, false}, {"N", "Y", false, true}, {"y", "Y ", false, false}};
    // Only an exact "Y" opens a counter: neither the small letter nor the trailing space counts.
    // The first two cases set fee and tax to opposite values, so swapped rows would show.
    for (const Case &c : cases) {
        exec("UPDATE TAX_PARAMETER SET AMT_TYPE = ? WHERE PARAM_CD = 8888", {c.fee});
        exec("UPDATE TAX_PARAMETER SET AMT_TYPE = ? WHERE PARAM_CD = 7777", {c.tax});
        Shell::refreshCounterStates();
        EXPECT_EQ(gblnFeeCounterOpen, c.feeOpen) << c.fee;
        EXPECT_EQ(gblnTaxCounterOpen, c.taxOpen) << c.tax;
    }
    // A missing row keeps the state as it was.
    exec("UPDATE TAX_PARAMETER SET AMT_TYPE = 'Y' WHERE PARAM_CD = 8888");
    // The loop left the fee counter closed. It is opened here first, so that a flag still true
    // after the delete proves the state was kept.
    Shell::refreshCounterStates();
    exec("DELETE FROM TAX_PARAMETER WHERE PARAM_CD = 8888");
    Shell::refreshCounterStates();
    EXPECT_TRUE(gblnFeeCounterOpen);
}

TEST_F(ShellTest, GatesRefuseInOrderWithTheFirstMessage)
{
    const QString noBook = "Your receipt book is over or not issued by administrator.\r\n"
                           "Please first issue the receipt book.";
    gstrUserId = "CASH1";
    struct Case
    {
        bool day, fee, tax, cashClosed, book;
        // Letters are tried from left to right: D day begun, F fee counter, T tax counter, C cash
        // not closed, R receipt book. A state whose letter is absent is not looked at, so "DFCR"
        // passes with the tax counter closed, and an empty text passes with everything shut.
        const char *gates;
        QString message; // empty: every gate passes
    } cases[] = {
        {false, false, false, true, false, "DFCR", "Day Begin Process Not Started."},
        {true, false, true, true, false, "DFCR", "Fee Counter is Not Opened."},
        {true, true, false, false, true, "DFCR", ""},
        {true, true, false, false, true, "DTCR", "Tax Counter is Not Opened."},
        {true, true, true, true, true, "DTCR", "Your Cash Counter is Closed, You Cannot Do Any Transaction."},
        {true, true, true, false, false, "DFCR", noBook},
        {false, false, false, true, false, "R", noBook},
        {false, false, false, true, true, "R", ""},
        {false, false, false, false, false, "", ""},
    };
    for (const Case &c : cases) {
        // Clears the book of the previous case. The one inserted below is issued to '-All-', and
        // still serves CASH1.
        exec("DELETE FROM RCPTNO_MAST");
        if (c.book)
            exec("INSERT INTO RCPTNO_MAST (PREFIX, NUMBER_NO, CURRENT_NO, U_NO, USER_ID, ISSUE_DT) "
                 "VALUES ('A', 1, 1, 100, '-All-', '2024-06-01')");
        gblnDayBegun = c.day;
        gblnFeeCounterOpen = c.fee;
        gblnTaxCounterOpen = c.tax;
        gblnCashClosed = c.cashClosed;
        const GateAnswer answer = Shell::passGates(QLatin1String(c.gates));
        EXPECT_EQ(answer.allowed, c.message.isEmpty()) << c.gates;
        EXPECT_EQ(answer.message, c.message) << c.gates;
    }
}

TEST_F(ShellTest, PurposeListIsFramedWithCommas)
{
    addUser("CLERK", "mnuOwnDetails&20,49");
    // Commas at both ends let one purpose be sought whole: ",2," does not match inside ",20,49,".
    EXPECT_EQ(Shell::purCdListFor("CLERK"), ",20,49,");
    // A list of blanks gives the same empty text as a user with no rows, not a pair of bare
    // commas.
    exec("UPDATE USR_PERMISSIONS SET PUR_CD = '  ' WHERE USER_ID = 'CLERK'");
    EXPECT_EQ(Shell::purCdListFor("CLERK"), "");
    EXPECT_EQ(Shell::purCdListFor("NOBODY"), "");
}

TEST_F(ShellTest, MenuRowOfDateWiseReportIsAddedOnce)
{
    exec("DELETE FROM USR_PERMISSIONS WHERE INTERNAL_NAME = 'mnuDwrs'");
    exec("DELETE FROM MENU_MASTER WHERE INTERNAL_NAME = 'mnuDwrs'");
    EXPECT_EQ(Shell::syncMenuRow(), "");
    // The second call finds the row already there and must neither add another nor answer an
    // error; the count of 1 below confirms it.
    EXPECT_EQ(Shell::syncMenuRow(), "");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MENU_MASTER WHERE INTERNAL_NAME = 'mnuDwrs' AND ROLES = 4 "
                     "AND PARENT_MENU1 = 'mnuPrintProgs'")
                  .toInt(),
              1);
}
