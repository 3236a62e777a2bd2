/*
 * Starts the main window, login, day-begin and cash-counter forms against a demo office database
 * and checks what they leave behind: message texts, menu items, process-wide flags and table rows.
 * Answers to message boxes are queued in a ScriptedMessages before the click that asks, and are
 * used up in that order. Forms built on the stack are driven without exec(); where a command
 * blocks in a modal screen, a ModalWatcher has to be armed beforehand, since it acts from inside
 * that screen's event loop. gstrUserId decides on whose behalf the forms and the user writer act,
 * so some tests set it directly instead of logging in.
 */
#include "ReadOnlyFile.h"
#include "ShellFixture.h"
#include "common/ConnectionSettings.h"
#include "common/Main.h"
#include "shell/ShellState.h"
#include "shell/forms/frmADM_Main.h"
#include "shell/forms/frmCloseCash.h"
#include "shell/forms/frmDayBegin.h"
#include "shell/forms/frmLogin.h"

#include "platform/db/ConnectionString.h"
#include "platform/db/OfficeFile.h"
#include "platform/report/Output.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageBox.h"
#include "printing/FeeReceipt.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

// Looks the item up by name and fails the test if there is none, so that a misspelled name cannot
// pass as a hidden item under EXPECT_FALSE. It then returns false rather than use the null
// pointer.
bool visible(frmADM_Main &main, const char *name)
{
    QAction *item = main.menuItem(QLatin1String(name));
    EXPECT_NE(item, nullptr) << name;
    return item && item->isVisible();
}

// Logs in through the login form as a user types it.
bool logIn(frmADM_Main &main, const QString &user, const QString &password)
{
    // The form is neither shown nor run with exec(): the click on OK runs its handler directly,
    // and result() keeps what that handler set. A refused login leaves the result other than
    // Accepted. The main window is handed over because a login changes its menu.
    frmLogin login(&main);
    login.txtUserName->setText(user);
    login.txtPassword->setText(password);
    QTest::mouseClick(login.cmdOK, Qt::LeftButton);
    return login.result() == QDialog::Accepted;
}

} // namespace

// A start with no settings saved goes to the settings screen, and giving up there makes load()
// return false.
TEST_F(ShellTest, StartWithoutSettingsShowsTheSettingsScreen)
{
    ui::ScriptedMessages messages;
    // Queued before load(), because load() does not come back until the settings screen is closed,
    // and the question comes up in between.
    messages.answer(ui::Answer::Yes); // "This will cancel to build the connection?"
    ModalWatcher watcher;
    // Must be armed before load() as well: its timer ticks inside the modal screen's event loop,
    // and without the click on Cancel load() would wait there for good.
    watcher.onNext(
        [](QWidget *w) { QTest::mouseClick(w->findChild<QPushButton *>("cmdCancel"), Qt::LeftButton); });
    frmADM_Main main;
    EXPECT_FALSE(main.load());
    EXPECT_EQ(watcher.names, QStringList{"frmSettings"});
}

// The connection works here, but the office's receipt heading row is gone, so load() has no state
// and office code to go on with and ends with one message.
TEST_F(ShellTest, StartWithoutOfficeCodesEndsWithTheMessage)
{
    exec("DELETE FROM PRINT_HEAD WHERE PNT_CASE = 'RCP'");
    // SetUp puts KA and 1 into these globals, and a program just started would not have them.
    gstrStateCd.clear(); // as at a fresh start
    gintRtoCd = 0;
    Main::saveConnectionSettings({database->connectionString(), 4, {}, {}});
    ui::ScriptedMessages messages;
    frmADM_Main main;
    EXPECT_FALSE(main.load());
    EXPECT_EQ(messages.texts(), QStringList{"Please Check State Code and RTO/DTO/ARTO Code are not set?"});
}

// A missing database file is told by its own message and the saved settings stay; a connection
// string that means nothing gets the general text, and the settings are emptied.
TEST_F(ShellTest, StartFailingConnectionTellsWhyAndOnlyAGeneralFailureForgetsTheSettings)
{
    const QString general =
        "Sorry connection failed.\r\nAgain start the programme and build the connection,\r\n"
        "OR Called the Administrator to build the connection.";
    // One row holds a connection string, the only message expected for it, and whether the string
    // is still saved afterwards.
    struct Case
    {
        QString connection;
        QString message;
        bool settingsKept;
    } cases[] = {
        {db::sqliteConnectionString(database->folder() + "/missing.db"),
         db::missingFileRefusal(database->folder() + "/missing.db"), true},
        {"no connection string at all", general, false},
    };
    // Settings, messages and main window are made anew in each pass, so the list of texts compared
    // holds this case's message alone.
    for (const Case &c : cases) {
        Main::saveConnectionSettings({c.connection, 4, {}, {}});
        ui::ScriptedMessages messages;
        frmADM_Main main;
        EXPECT_FALSE(main.load());
        EXPECT_EQ(messages.texts(), QStringList{c.message});
        // Empty must be the opposite of kept: for the missing file isEmpty() is false and so is
        // !true; for the meaningless string both sides are true.
        EXPECT_EQ(Main::readConnectionSettings().connectionString.isEmpty(), !c.settingsKept);
    }
}

// A read-only office file is named once, at the start, and the start ends
// there; the settings are right and are kept.
TEST_F(ShellTest, StartOnAReadOnlyOfficeFileNamesItOnce)
{
    Main::saveConnectionSettings({database->connectionString(), 4, {}, {}});
    // Access rights are checked when a file is opened, so the connection is closed first, to let
    // the start meet the file already read-only.
    gCnn.close();
    ReadOnlyFile readOnly(database->path());
    // An account with full rights, such as root, may write in spite of the file's mode. The case
    // cannot be set up there, so the test is skipped rather than failed.
    if (!readOnly.made())
        GTEST_SKIP() << "this process cannot make a file read-only for itself";
    ui::ScriptedMessages messages;
    frmADM_Main main;
    EXPECT_FALSE(main.load());
    // Comparing the whole list proves that the refusal came once and that no general failure text
    // followed it.
    EXPECT_EQ(messages.texts(), QStringList{db::readOnlyFileRefusal(database->path())});
    EXPECT_EQ(Main::readConnectionSettings().connectionString, database->connectionString());
}

// The good start: no message, the office named in title and label, both timers running, and the
// login form brought up by the timer rather than by load() itself.
TEST_F(ShellTest, StartOnTheDemoOfficeReachesTheLogin)
{
    Main::saveConnectionSettings({database->connectionString(), 4, {}, {}});
    ui::ScriptedMessages messages;
    frmADM_Main main;
    ASSERT_TRUE(main.load());
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(main.windowTitle(), "Quorvel  [DEMO NAGAR, DEMO OFFICE RECEIPT]");
    EXPECT_EQ(main.findChild<QLabel *>("lblState")->text(),
              "REGIONAL TRANSPORT OFFICE, DEMO NAGAR, DEMO OFFICE RECEIPT [KA1]");
    // load() only starts the timers. They fire once events are processed, so the menu can be
    // checked below before any login form appears.
    EXPECT_TRUE(main.tmLogin->isActive());
    EXPECT_TRUE(main.tmChkDate->isActive());
    // Nobody is logged in: only the Application menu's own items show.
    EXPECT_TRUE(visible(main, "mnuApplication"));
    // Menus that need a grant stay hidden until a login, while shutting down and mnuF11 are there
    // without one.
    EXPECT_FALSE(visible(main, "mnuRegn"));
    EXPECT_FALSE(visible(main, "mnuDayBegin"));
    EXPECT_TRUE(visible(main, "mnuShutDown"));
    EXPECT_TRUE(visible(main, "mnuF11"));
    // The login timer brings up the login form.
    ModalWatcher watcher;
    // Closing the form is needed for the wait below to end: the login form runs its own event loop
    // inside qWaitFor, which tests its condition again only after that loop is left.
    watcher.onNext([](QWidget *w) { w->close(); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return !watcher.names.isEmpty(); }, 5000));
    EXPECT_EQ(watcher.names, QStringList{"frmLogin"});
}

// Follows the menu through a refused login, a login, a log-off and a second user. A granted item
// brings up the menus above it, and menus without a grant show their NA twin instead.
TEST_F(ShellTest, LoginShowsExactlyTheGrantedItemsAndLogOffHidesThem)
{
    // Grants are item names joined by '#'. addUser counts the signs and adds one, so the two signs
    // here make three items.
    addUser("CLERK", "mnuFitCancel#mnuReAssg#mnuDayBegin", "Clerk of the fitness desk");
    addUser("PRINTER", "mnuNOCSlip");
    frmADM_Main main;
    ui::ScriptedMessages messages;
    // The refused login comes first, to show that it leaves the way free for the right password
    // straight after.
    EXPECT_FALSE(logIn(main, "CLERK", "wrong"));
    EXPECT_EQ(messages.texts(), QStringList{"Sorry login failed. Try again"});
    ASSERT_TRUE(logIn(main, "CLERK", "secret"));
    EXPECT_EQ(gstrUserId, "CLERK");
    // Three of these are granted. mnuVehFitness, mnuRegAdmin and mnuRegn come up along with them,
    // log-off and password change come with any login here, and mnuFeeCashNA stands in for a menu
    // with no grant.
    for (const char *name : {"mnuFitCancel", "mnuVehFitness", "mnuReAssg", "mnuRegAdmin", "mnuRegn",
                             "mnuDayBegin", "mnuLogOff", "mnuChangePass", "mnuFeeCashNA"})
        EXPECT_TRUE(visible(main, name)) << name;
    // The pairs work both ways: mnuVehFitnessNA gives way because mnuVehFitness shows, while
    // mnuFeeCash is hidden because its NA twin shows.
    for (const char *name : {"mnuVehFitnessNA", "mnuRegAdminNA", "mnuPvtFitChk", "mnuOwnDetails",
                             "mnuFeeCash", "mnuNewReg", "mnuCashClose", "mnuStart", "mnuPrintProgs"})
        EXPECT_FALSE(visible(main, name)) << name;
    EXPECT_TRUE(main.menuItem("mnuFeeCashNA")->isVisible());
    // The panel shows the comment stored with the user, not the user id.
    EXPECT_EQ(main.panel(3)->text(), "Clerk of the fitness desk");
    EXPECT_TRUE(MenuState::isAvailable("mnuFitCancel"));

    // The answer has to be waiting before the log-off asks; a No would leave the user logged in.
    messages.answer(ui::Answer::Yes);
    main.mnuLogOff_Click();
    EXPECT_EQ(messages.lastText(), "You will need to log in again. Continue?");
    EXPECT_TRUE(gstrUserId.isEmpty());
    EXPECT_FALSE(main.blnLoginShown);
    for (const char *name : {"mnuFitCancel", "mnuVehFitness", "mnuReAssg", "mnuRegAdmin", "mnuRegn",
                             "mnuDayBegin", "mnuLogOff", "mnuChangePass"})
        EXPECT_FALSE(visible(main, name)) << name;
    EXPECT_TRUE(visible(main, "mnuApplication"));
    // With the granted menus gone their NA twins return, so the menu is back in the state it had
    // before the login.
    EXPECT_TRUE(visible(main, "mnuVehFitnessNA"));
    EXPECT_TRUE(visible(main, "mnuRegAdminNA"));
    EXPECT_TRUE(main.panel(3)->text().isEmpty());
    // MenuState keeps its own record of what is available, apart from the visible items, and the
    // log-off has to clear that too.
    EXPECT_FALSE(MenuState::isAvailable("mnuFitCancel"));

    // The next user sees only his own items.
    ASSERT_TRUE(logIn(main, "PRINTER", "secret"));
    // A single grant is enough to bring up mnuAllCerts and mnuPrintProgs, neither of which is
    // named in the user's grants.
    EXPECT_TRUE(visible(main, "mnuNOCSlip"));
    EXPECT_TRUE(visible(main, "mnuAllCerts"));
    EXPECT_TRUE(visible(main, "mnuPrintProgs"));
    EXPECT_FALSE(visible(main, "mnuFitCancel"));
    EXPECT_FALSE(visible(main, "mnuRegn"));
}

// Items withdrawn from a user while she works are no rows of hers at log-off:
// they are hidden all the same, and the next user sees only her own.
TEST_F(ShellTest, LogOffHidesEveryItemItShowedWhateverTheLeavingUserHoldsNow)
{
    // The two users share no item, so anything left over from CLERK would be plain to see in
    // CASHIER's menu.
    addUser("CLERK", "mnuOwnDetails#mnuFitCancel");
    addUser("CASHIER", "mnuNewReg");
    frmADM_Main main;
    ui::ScriptedMessages messages;
    ASSERT_TRUE(logIn(main, "CLERK", "secret"));
    ASSERT_TRUE(visible(main, "mnuOwnDetails"));
    // The administrator, at another workstation, leaves her one other item.
    gstrUserId = QStringLiteral("ADMIN");
    // The last argument is false here, where addUser passes true to create a user: CLERK's
    // existing entry is changed and mnuDayBegin becomes her only grant. The open menu is not
    // touched by this and still shows the old items.
    ASSERT_EQ(
        clsCheckUser().addAppUser("CLERK", QString(), "mnuDayBegin", 1, "ADMIN", false, "Test User", false),
        "success");
    // The log-off must run for the user who is leaving, so the id goes back before it.
    gstrUserId = QStringLiteral("CLERK");

    messages.answer(ui::Answer::Yes);
    main.mnuLogOff_Click();
    // Her grants now name mnuDayBegin alone. A log-off that hid only the current grants would
    // leave mnuOwnDetails and mnuFitCancel showing.
    for (const char *name : {"mnuOwnDetails", "mnuRegn", "mnuFitCancel", "mnuVehFitness"})
        EXPECT_FALSE(visible(main, name)) << name;
    EXPECT_TRUE(visible(main, "mnuVehFitnessNA"));

    ASSERT_TRUE(logIn(main, "CASHIER", "secret"));
    EXPECT_TRUE(visible(main, "mnuNewReg"));
    // mnuDayBegin is checked too, the item CLERK held at the end: neither her old grants nor her
    // new one may pass to the next user.
    for (const char *name : {"mnuOwnDetails", "mnuRegn", "mnuFitCancel", "mnuVehFitness", "mnuDayBegin"})
        EXPECT_FALSE(visible(main, name)) << name;
    EXPECT_FALSE(MenuState::isAvailable("mnuOwnDetails"));
}

// The working day of the demo office is 15 June 2024. A login on that day opens a counter that was
// closed on an earlier day or has no closing date, but leaves one closed the same day shut.
TEST_F(ShellTest, LoginOpensTheCashiersCounterOncePerDay)
{
    addUser("CASH1", "mnuNewReg#mnuCashClose");
    struct Case
    {
        // A QVariant, so that a row can also hold no date at all, which is written as NULL.
        QVariant closedOn;
        const char *state;
        // closedAfter is the flag expected in gblnCashClosed, and itemEnabled is its opposite: a
        // counter already closed cannot be closed again from the menu.
        bool closedAfter, itemEnabled;
        const char *storedAfter;
    } cases[] = {
        {QDate(2024, 6, 14), "Y", false, true, "N"}, // closed yesterday: opened for today
        {QDate(2024, 6, 15), "Y", true, false, "Y"}, // closed today: stays closed
        {QVariant(), "Y", false, true, "N"},         // never closed: opened
        {QDate(2024, 6, 15), "N", false, true, "N"},
    };
    for (const Case &c : cases) {
        // First row traced: state Y with 14 June against a working day of 15 June gives state N,
        // date 15 June and an enabled menu item. The second row has 15 June already, so state Y
        // stays and the item is disabled.
        exec("UPDATE USERS SET CLOSE_CASH = ?, CLOSE_CASH_DT = ? WHERE USER_ID = 'CASH1'",
             {c.state, c.closedOn});
        frmADM_Main main;
        ASSERT_TRUE(logIn(main, "CASH1", "secret"));
        EXPECT_TRUE(gblnCashier);
        EXPECT_EQ(gblnCashClosed, c.closedAfter) << c.closedOn.toString().toStdString();
        EXPECT_TRUE(visible(main, "mnuCashClose"));
        EXPECT_EQ(main.menuItem("mnuCashClose")->isEnabled(), c.itemEnabled);
        EXPECT_EQ(scalar("SELECT CLOSE_CASH FROM USERS WHERE USER_ID = 'CASH1'").toString(), c.storedAfter);
        // The date is the working day after the login in all four cases, whether the counter was
        // opened or left as it was.
        EXPECT_EQ(scalar("SELECT CLOSE_CASH_DT FROM USERS WHERE USER_ID = 'CASH1'").toDate(),
                  QDate(2024, 6, 15));
        // Opening the counter for a new day is not a reopening, so no record with a reason is
        // written.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM USER_REOPEN").toInt(), 0);
        // The loop does not log off, so the user is cleared by hand before the next main window is
        // made.
        gstrUserId.clear();
    }
}

// The login form serves for this as well. Its first box takes the old password, and once that is
// right the two boxes turn into new password and confirmation, all behind the same OK button.
TEST_F(ShellTest, ChangeOfPasswordChecksTheOldOneAndAsksTwice)
{
    addUser("CLERK", "mnuFitCancel");
    frmADM_Main main;
    ASSERT_TRUE(logIn(main, "CLERK", "secret"));
    ui::ScriptedMessages messages;
    frmLogin change(&main);
    change.setChangePasswordMode();
    EXPECT_EQ(change.windowTitle(), "Change Password");
    EXPECT_TRUE(change.txtPassword->isHidden());
    // In this mode the user name box holds the old password and the password box is hidden. A
    // wrong entry must leave the form at this first step.
    change.txtUserName->setText("nope");
    QTest::mouseClick(change.cmdOK, Qt::LeftButton);
    EXPECT_TRUE(messages.lastText().startsWith("Sorry entered password does not match."));
    change.txtUserName->setText("secret");
    QTest::mouseClick(change.cmdOK, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), "Now enter the new password you want to use.\r\nTwo times.");
    // The relabelled boxes show that the form has moved on; the next OK compares the two entries
    // instead of checking the old password.
    EXPECT_EQ(change.lblLabels(0)->text(), "New Password:");
    EXPECT_EQ(change.lblLabels(1)->text(), "Confirm Password:");
    // The two entries differ only in the case of their letters, so the comparison has to be exact.
    change.txtUserName->setText("New Pass; with#signs");
    change.txtPassword->setText("new pass; with#signs");
    QTest::mouseClick(change.cmdOK, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), "Sorry the entered passwords donot match.");
    change.txtPassword->setText("New Pass; with#signs");
    // The order matters: Ok is for the notice that the password was changed, No for the question
    // that follows it.
    messages.answer(ui::Answer::Ok);
    messages.answer(ui::Answer::No); // stay logged in
    QTest::mouseClick(change.cmdOK, Qt::LeftButton);
    // Earlier refusals are still in the list, so only its last two texts are compared.
    EXPECT_EQ(messages.texts().mid(messages.texts().size() - 2),
              (QStringList{"Passowrd changed, successfully.", "You will need to log in again. Continue?"}));
    EXPECT_EQ(gstrUserId, "CLERK");
    // The stored password must keep its blank, ';' and '#', although '#' separates items in a
    // user's grants.
    EXPECT_TRUE(clsCheckUser().checkPassword("CLERK", "New Pass; with#signs"));
}

// Goes through the same change with real key strokes, since setText bypasses what the boxes do on
// focus and on keys.
TEST_F(ShellTest, ChangeOfPasswordTakesEveryCharacterMaskedFromTheFirstKey)
{
    addUser("CLERK", "mnuFitCancel");
    const QString oldPassword = "old pw;#'-=@";
    const QString newPassword = "new pw;#'-=@";
    // addUser gives the password "secret", so a password with signs in it has to be set
    // separately.
    ASSERT_EQ(TestDatabase::setOwnPassword("CLERK", oldPassword), "success");
    frmADM_Main main;
    ASSERT_TRUE(logIn(main, "CLERK", oldPassword));
    ui::ScriptedMessages messages;
    frmLogin change(&main);
    change.setChangePasswordMode();
    // Focus events need an active window, and the prompt checked below comes when the box gets the
    // focus.
    ASSERT_TRUE(showActive(&change));
    change.txtUserName->setFocus();
    QApplication::processEvents();
    // The very first entry of the box prompts, once, and the box is masked before any key.
    EXPECT_EQ(messages.texts(), QStringList{"Enter the old / currently assigned password."});
    EXPECT_EQ(change.txtUserName->echoMode(), QLineEdit::Password);
    // The same box refuses ';', '#', blanks and apostrophes when it takes a user name. Here it
    // must let them through, or the old password could not be typed.
    QTest::keyClicks(change.txtUserName, oldPassword);
    EXPECT_EQ(change.txtUserName->text(), oldPassword);
    // Return alone brings the next step: the test does not click OK for the old password.
    QTest::keyClick(change.txtUserName, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(messages.lastText(), "Now enter the new password you want to use.\r\nTwo times.");
    // The focus stays in the box for the new password.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == change.txtUserName; }));

    QTest::keyClicks(change.txtUserName, newPassword);
    EXPECT_EQ(change.txtUserName->text(), newPassword);
    EXPECT_EQ(change.txtUserName->echoMode(), QLineEdit::Password);
    change.txtPassword->setFocus();
    QTest::keyClicks(change.txtPassword, newPassword);
    EXPECT_EQ(change.txtPassword->text(), newPassword);
    EXPECT_EQ(change.txtPassword->echoMode(), QLineEdit::Password);
    messages.answer(ui::Answer::Ok);
    messages.answer(ui::Answer::No); // stay logged in
    QTest::mouseClick(change.cmdOK, Qt::LeftButton);
    EXPECT_TRUE(clsCheckUser().checkPassword("CLERK", newPassword));
    // The box has been used again for the new password since then, and the first prompt must not
    // have been repeated.
    EXPECT_EQ(messages.texts().count("Enter the old / currently assigned password."), 1);
}

// One screen writes the day and the holidays with its save button, and switches each counter with
// a button of its own whose caption tells what the next click will do.
TEST_F(ShellTest, DayBeginScreenWritesTheDayAndSwitchesCounters)
{
    gstrUserId = "ADMIN"; // the administrator begins the day
    // The last working day is 12 June and today is 15 June, so the 13th and 14th lie between: the
    // screen proposes 15 - 12 - 1 = 2 holidays.
    exec("UPDATE TAX_PARAMETER SET AMT_TYPE = '12-Jun-2024' WHERE PARAM_CD = 6666");
    exec("UPDATE TAX_PARAMETER SET AMT_TYPE = 'Y' WHERE PARAM_CD = 7777");
    ui::ScriptedMessages messages;
    frmDayBegin screen;
    EXPECT_EQ(screen.txtLastWorkingDate->text(), "12-Jun-2024");
    EXPECT_EQ(screen.txtDayBeginDate->text(), "15-Jun-2024");
    EXPECT_EQ(screen.txtHolidays->text(), "2");
    // The tax row was set to Y above, so its button offers to close the counter, while the fee
    // button offers to start one.
    EXPECT_EQ(screen.cmdStartTaxCounter->text(), "Close The &TAX Counter");
    EXPECT_EQ(screen.cmdStartFeeCounter->text(), "&Start The FEE Counter");

    // The proposal is overwritten, to show that the value saved is the one in the box and not the
    // 2 worked out.
    screen.txtHolidays->setText("5");
    messages.answer(ui::Answer::Yes);
    QTest::mouseClick(screen.cmdSave, Qt::LeftButton);
    EXPECT_EQ(messages.texts(), (QStringList{"Are You Sure To Start The Day Begin Process?",
                                             "Day Begin Process Started Successfully."}));
    EXPECT_EQ(scalar("SELECT AMT_TYPE FROM TAX_PARAMETER WHERE PARAM_CD = 6666").toString(), "15-Jun-2024");
    EXPECT_EQ(scalar("SELECT AMOUNT FROM TAX_PARAMETER WHERE PARAM_CD = 9999").toInt(), 5);

    // clear() drops the texts recorded so far. The caption must turn round once the row is
    // written, so the next click offers the opposite.
    messages.clear();
    messages.answer(ui::Answer::Yes);
    QTest::mouseClick(screen.cmdStartFeeCounter, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), "Are You Sure To Start The FEE Counter?");
    EXPECT_EQ(scalar("SELECT AMT_TYPE FROM TAX_PARAMETER WHERE PARAM_CD = 8888").toString(), "Y");
    EXPECT_EQ(screen.cmdStartFeeCounter->text(), "Close The &FEE Counter");
    messages.answer(ui::Answer::Yes);
    QTest::mouseClick(screen.cmdStartTaxCounter, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), "Are You Sure To Close The TAX Counter?");
    EXPECT_EQ(scalar("SELECT AMT_TYPE FROM TAX_PARAMETER WHERE PARAM_CD = 7777").toString(), "N");
    EXPECT_EQ(screen.cmdStartTaxCounter->text(), "Start The &TAX Counter");
    // After a No the fee counter stays at Y, although the click would have closed it.
    messages.answer(ui::Answer::No);
    QTest::mouseClick(screen.cmdStartFeeCounter, Qt::LeftButton);
    EXPECT_EQ(scalar("SELECT AMT_TYPE FROM TAX_PARAMETER WHERE PARAM_CD = 8888").toString(), "Y");
}

// Two cases the save must tell apart: a day already begun brings a different question, and a
// missing row must end in a failure rather than in the success text.
TEST_F(ShellTest, DayBeginAgainTheSameDayAsksFirstAndAMissingRowIsAFailure)
{
    gstrUserId = "ADMIN"; // the administrator begins the day
    exec("UPDATE TAX_PARAMETER SET AMT_TYPE = '15-Jun-2024' WHERE PARAM_CD = 6666");
    ui::ScriptedMessages messages;
    {
        frmDayBegin screen;
        // The last working day is today, so no days lie between, and the box shows 0 and not a
        // negative count.
        EXPECT_EQ(screen.txtHolidays->text(), "0");
        // With No the question is the only message: there is no success text after it.
        messages.answer(ui::Answer::No);
        QTest::mouseClick(screen.cmdSave, Qt::LeftButton);
        EXPECT_EQ(messages.texts(),
                  QStringList{"You already Started the System Today?\r\nAre you sure to again "
                              "Start The System?\r\nIf YES than first check the Holidays."});
    }
    exec("DELETE FROM TAX_PARAMETER WHERE PARAM_CD = 6666");
    messages.clear();
    frmDayBegin screen;
    // With no row there is no last working day and nothing to work the holidays out from, so both
    // boxes stay empty.
    EXPECT_TRUE(screen.txtLastWorkingDate->text().isEmpty());
    EXPECT_TRUE(screen.txtHolidays->text().isEmpty());
    messages.answer(ui::Answer::Yes);
    QTest::mouseClick(screen.cmdSave, Qt::LeftButton);
    // The question and then the failure. This is an ASSERT because the checks below rely on the
    // last message being the second one.
    ASSERT_EQ(messages.texts().size(), 2);
    EXPECT_NE(messages.lastText(), "Day Begin Process Started Successfully.");
    EXPECT_EQ(messages.shown().last().icon, ui::Icon::Exclamation);
}

// The two values are written in one transaction. The holidays row is removed so that this write
// fails, and the day must then be undone with it.
TEST_F(ShellTest, DayBeginWritesTheDayAndTheHolidaysTogetherOrNeither)
{
    gstrUserId = "ADMIN"; // the administrator begins the day
    exec("UPDATE TAX_PARAMETER SET AMT_TYPE = '12-Jun-2024' WHERE PARAM_CD = 6666");
    exec("DELETE FROM TAX_PARAMETER WHERE PARAM_CD = 9999");
    ui::ScriptedMessages messages;
    frmDayBegin screen;
    messages.answer(ui::Answer::Yes);
    QTest::mouseClick(screen.cmdSave, Qt::LeftButton);
    EXPECT_EQ(messages.shown().last().icon, ui::Icon::Exclamation);
    // The day is not begun: the holidays could not be written with it.
    EXPECT_EQ(scalar("SELECT AMT_TYPE FROM TAX_PARAMETER WHERE PARAM_CD = 6666").toString(), "12-Jun-2024");
    // A transaction left open would take in whatever is written next, so the failed save has to
    // end it as well.
    EXPECT_FALSE(gCnn.inTransaction());
    // Reads the stored day again: it is still 12 June and not 15 June, so the day does not count
    // as begun.
    Shell::refreshDayBegin();
    EXPECT_FALSE(gblnDayBegun);
}

// Closing takes two confirmations and shows in the user's row, in gblnCashClosed and in the menu
// item. Reopening needs a reason, a chosen cashier and a user with the grant for it.
TEST_F(ShellTest, CashCounterCloseAndReopen)
{
    addUser("CASH1", "mnuNewReg#mnuCashClose");
    addUser("OFFICER", "mnuOpenCash");
    frmADM_Main main;
    ASSERT_TRUE(logIn(main, "CASH1", "secret"));
    // Handed to the screen, which disables it once the counter is closed.
    QAction *closeItem = main.menuItem("mnuCashClose");
    ui::ScriptedMessages messages;
    {
        frmCloseCash screen(closeItem);
        screen.setReopening(false);
        EXPECT_TRUE(screen.txtReason->isHidden());
        // Ok to the first question and Cancel to the second: both must be agreed to before
        // anything is written.
        messages.answer(ui::Answer::Ok);
        messages.answer(ui::Answer::Cancel);
        QTest::mouseClick(screen.cmdClose, Qt::LeftButton);
        EXPECT_EQ(messages.texts().size(), 2);
        EXPECT_EQ(scalar("SELECT CLOSE_CASH FROM USERS WHERE USER_ID = 'CASH1'").toString(), "N");
        EXPECT_FALSE(gblnCashClosed);
        messages.clear();
        messages.answer(ui::Answer::Ok);
        messages.answer(ui::Answer::Ok);
        QTest::mouseClick(screen.cmdClose, Qt::LeftButton);
        // Both questions, then what was done and whose counter it was.
        ASSERT_EQ(messages.texts().size(), 3) << messages.texts().join('|').toStdString();
        EXPECT_EQ(messages.texts().at(1), "ONCE AGAIN ARE YOU SURE TO CLOSE THE CASH COUNTER?\r\n"
                                          "AFTER THAT YOU CANNOT DO ANY TRANSACTION?");
        // Cancel is the preset answer of the second question, so pressing Enter in haste does not
        // close the counter.
        EXPECT_EQ(messages.shown().at(1).defaultAnswer, ui::Answer::Cancel);
        EXPECT_EQ(messages.lastText(), "NOW THE CASH COUNTER OF CASH1 IS CLOSED.\r\n"
                                       "No transaction can be done on it until it is reopened.");
    }
    EXPECT_EQ(scalar("SELECT CLOSE_CASH FROM USERS WHERE USER_ID = 'CASH1'").toString(), "Y");
    EXPECT_TRUE(gblnCashClosed);
    EXPECT_FALSE(closeItem->isEnabled());
    // A cashier without the right to reopen counters cannot reopen his own:
    // the writer refuses and nothing changes.
    messages.clear();
    {
        // The logged-in user is still CASH1, whose grants do not include mnuOpenCash. The screen
        // can be opened and filled in all the same, so the refusal has to come from the writer.
        frmCloseCash screen(closeItem);
        screen.setReopening(true);
        screen.txtReason->setPlainText("mine");
        screen.cboUsers->setCurrentIndex(screen.cboUsers->findText("CASH1"));
        messages.answer(ui::Answer::Ok);
        messages.answer(ui::Answer::Ok);
        QTest::mouseClick(screen.cmdClose, Qt::LeftButton);
        EXPECT_FALSE(messages.lastText().startsWith("NOW THE CASH COUNTER"))
            << messages.lastText().toStdString();
    }
    EXPECT_EQ(scalar("SELECT CLOSE_CASH FROM USERS WHERE USER_ID = 'CASH1'").toString(), "Y");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM USER_REOPEN").toInt(), 0);

    // The only change is the current user: with OFFICER's grant the same steps go through.
    gstrUserId = "OFFICER";
    messages.clear();
    frmCloseCash screen(closeItem);
    screen.setReopening(true);
    EXPECT_EQ(screen.cmdClose->text(), "Reopen Cash Counter");
    // No cashier is chosen beforehand, so the user has to pick one before a counter can be
    // reopened.
    EXPECT_EQ(screen.cboUsers->currentIndex(), -1);
    // A reason of blanks counts as none. The message comes before any question, which is why no
    // answers are queued here.
    screen.txtReason->setPlainText("   ");
    screen.cboUsers->setCurrentIndex(screen.cboUsers->findText("CASH1"));
    QTest::mouseClick(screen.cmdClose, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(),
              "Please enter the reason for reopening the cash counter or select the user.");
    // The blanks around the reason are typed on purpose: the record below holds it without them.
    screen.txtReason->setPlainText("  Late receipt  ");
    messages.answer(ui::Answer::Ok);
    messages.answer(ui::Answer::Ok);
    QTest::mouseClick(screen.cmdClose, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), "NOW THE CASH COUNTER OF CASH1 IS REOPEN.");
    EXPECT_EQ(scalar("SELECT CLOSE_CASH FROM USERS WHERE USER_ID = 'CASH1'").toString(), "N");
    EXPECT_EQ(scalar("SELECT REASON || '/' || REOPEN_BY FROM USER_REOPEN WHERE USER_ID = 'CASH1'").toString(),
              "Late receipt/OFFICER");
}

// What decides is the grant, not whose counter it is: a cashier who holds mnuOpenCash may reopen
// her own, and the record then names her in both columns.
TEST_F(ShellTest, AUserGrantedTheReopeningReopensHisOwnCounterToo)
{
    addUser("CASH2", "mnuNewReg#mnuCashClose#mnuOpenCash");
    // The closing is written straight into the row and no login follows, as a login could open the
    // counter by itself.
    exec("UPDATE USERS SET CLOSE_CASH = 'Y', CLOSE_CASH_DT = ? WHERE USER_ID = 'CASH2'",
         {Main::serverDate()});
    gstrUserId = "CASH2";
    ui::ScriptedMessages messages;
    // No menu item to keep in step here, so none is passed; the reopening has to work without it.
    frmCloseCash screen(nullptr);
    screen.setReopening(true);
    screen.txtReason->setPlainText("Statement printed, one more receipt");
    screen.cboUsers->setCurrentIndex(screen.cboUsers->findText("CASH2"));
    messages.answer(ui::Answer::Ok);
    messages.answer(ui::Answer::Ok);
    QTest::mouseClick(screen.cmdClose, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), "NOW THE CASH COUNTER OF CASH2 IS REOPEN.");
    EXPECT_EQ(scalar("SELECT CLOSE_CASH FROM USERS WHERE USER_ID = 'CASH2'").toString(), "N");
    EXPECT_EQ(scalar("SELECT REOPEN_BY FROM USER_REOPEN WHERE USER_ID = 'CASH2'").toString(), "CASH2");
}

// Only a counter that is closed is offered for reopening; a reopening the
// writer refuses is told with its reason, the screen staying open with the
// reason typed and the cashier chosen; a counter that is open is not
// reopened by any caller, and nothing is written for it.
TEST_F(ShellTest, ARefusedReopeningIsToldAndOnlyAClosedCounterIsReopened)
{
    addUser("CASH1", "mnuNewReg#mnuCashClose");
    addUser("CASH2", "mnuNewReg#mnuCashClose");
    addUser("OFFICER", "mnuOpenCash");
    // One counter closed and one open, both dated today, so that only the state tells them apart.
    exec("UPDATE USERS SET CLOSE_CASH = 'Y', CLOSE_CASH_DT = ? WHERE USER_ID = 'CASH1'",
         {Main::serverDate()});
    exec("UPDATE USERS SET CLOSE_CASH = 'N', CLOSE_CASH_DT = ? WHERE USER_ID = 'CASH2'",
         {Main::serverDate()});
    gstrUserId = "OFFICER";
    ui::ScriptedMessages messages;
    frmCloseCash screen(nullptr);
    screen.setReopening(true);
    ASSERT_TRUE(showActive(&screen));
    // findText gives -1 for a name that is not in the list: the open counter is not offered.
    EXPECT_EQ(screen.cboUsers->findText("CASH2"), -1);
    ASSERT_NE(screen.cboUsers->findText("CASH1"), -1);

    // The reason keeps as long as its record does: the 201st character typed is refused aloud.
    screen.txtReason->setFocus();
    // A different letter comes last, so the text shows that it was the 201st character that was
    // dropped and not one of the first 200.
    QTest::keyClicks(screen.txtReason, QString(200, 'R') + "S");
    EXPECT_EQ(screen.txtReason->toPlainText(), QString(200, 'R'));
    EXPECT_TRUE(messages.lastText().startsWith("Reason For Opening The Account Again. takes at most 200 characters"))
        << messages.lastText().toStdString();

    // A longer reason put there all the same: the writer refuses, the screen tells why and keeps it.
    const QString reason = QString(201, 'R');
    // Setting the text from code passes by the check on typed keys, so 201 characters reach the
    // writer and its own limit is put to the test.
    screen.txtReason->setPlainText(reason);
    screen.cboUsers->setCurrentIndex(screen.cboUsers->findText("CASH1"));
    messages.clear();
    messages.answer(ui::Answer::Ok);
    messages.answer(ui::Answer::Ok);
    QTest::mouseClick(screen.cmdClose, Qt::LeftButton);
    // Both questions are asked before the writer is called, so the refusal is the third message.
    ASSERT_EQ(messages.texts().size(), 3);
    EXPECT_TRUE(messages.lastText().startsWith("The cash counter was not reopened:\n\n"))
        << messages.lastText().toStdString();
    EXPECT_TRUE(messages.lastText().contains("200")) << messages.lastText().toStdString();
    // Screen, reason and choice are kept so that the user can shorten the text and try again
    // without starting over.
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(screen.txtReason->toPlainText(), reason);
    EXPECT_EQ(screen.cboUsers->currentText(), "CASH1");
    EXPECT_EQ(scalar("SELECT CLOSE_CASH FROM USERS WHERE USER_ID = 'CASH1'").toString(), "Y");

    // The open counter, named by any caller: refused, nothing written.
    EXPECT_EQ(clsCheckUser().UpdateCashClose("CASH2", {}, "N", "Late receipt", "OFFICER"),
              clsCheckUser::notClosedText("CASH2"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM USER_REOPEN").toInt(), 0);

    // The same screen is used again after its refusal: a shorter reason is enough for it to go
    // through.
    screen.txtReason->setPlainText("Late receipt");
    messages.answer(ui::Answer::Ok);
    messages.answer(ui::Answer::Ok);
    QTest::mouseClick(screen.cmdClose, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), "NOW THE CASH COUNTER OF CASH1 IS REOPEN.");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM USER_REOPEN WHERE USER_ID = 'CASH1'").toInt(), 1);
    // Reopened, it is no longer offered.
    frmCloseCash again(nullptr);
    // A second screen builds its list afresh. CASH1 has just been reopened and CASH2 was open
    // throughout, so nothing is left to choose.
    again.setReopening(true);
    EXPECT_EQ(again.cboUsers->count(), 0);
    // With an empty list the click asks nothing and tells why, instead of asking for a reason or a
    // user.
    QTest::mouseClick(again.cmdClose, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), "No cashier's cash counter is closed: there is none to reopen.");
}

// The menu item and MenuState::openScreen must pass the same checks, so each state is tried by
// both ways or compared with the same message.
TEST_F(ShellTest, CounterScreensGetTheSameGatesFromMenuAndFunctionKey)
{
    addUser("CASH1", "mnuNewReg#mnuFitCancel");
    frmADM_Main main;
    ASSERT_TRUE(logIn(main, "CASH1", "secret"));
    EXPECT_TRUE(visible(main, "mnuNewReg"));
    int opened = 0;
    // Puts a counter in place of the real screen: it shows which calls got past the checks, and no
    // modal screen blocks the test.
    main.connectScreen("frmFee1", [&opened](const QString &) { ++opened; });
    EXPECT_TRUE(main.menuItem("mnuNewReg")->isEnabled());
    EXPECT_TRUE(MenuState::isAvailable("mnuNewReg"));

    ui::ScriptedMessages messages;
    main.menuItem("mnuNewReg")->trigger();
    // True here does not mean that the screen opened: the check has held the call back and told
    // so, and the result is still true.
    EXPECT_TRUE(MenuState::openScreen("frmFee1"));
    EXPECT_EQ(messages.texts(), QStringList(2, "Day Begin Process Not Started."));
    // The day and the fee counter are now in order, so the closed cash counter is what remains to
    // stop the call.
    gblnDayBegun = gblnFeeCounterOpen = true;
    gblnCashClosed = true;
    messages.clear();
    EXPECT_TRUE(MenuState::openScreen("frmFee1"));
    EXPECT_EQ(messages.texts(), QStringList{"Your Cash Counter is Closed, You Cannot Do Any Transaction."});
    gblnCashClosed = false;
    // Besides the flags, the cashier is given a range of receipt numbers before the way is
    // expected to be free.
    exec("INSERT INTO RCPTNO_MAST (PREFIX, NUMBER_NO, CURRENT_NO, U_NO, USER_ID, ISSUE_DT) "
         "VALUES ('A', 1, 1, 100, 'CASH1', '2024-06-01')");
    messages.clear();
    main.menuItem("mnuNewReg")->trigger();
    EXPECT_TRUE(MenuState::openScreen("frmFee1"));
    EXPECT_TRUE(messages.texts().isEmpty());
    // One opening from the menu and one from openScreen; the three calls refused before have added
    // none.
    EXPECT_EQ(opened, 2);
}

// Runs commands by name without a login. runCommand returns true for an item it handled, even when
// the outcome is only a message.
TEST_F(ShellTest, MenuCommandsSetModesAndMessages)
{
    frmADM_Main main;
    ui::ScriptedMessages messages;
    EXPECT_TRUE(main.runCommand("mnuPenaltySlab"));
    EXPECT_EQ(messages.texts(),
              QStringList{"This Module is Under Modifications, Please Contact Administrator."});
    messages.clear();
    // Items outside the system end after their gates.
    EXPECT_TRUE(main.runCommand("mnuPmtFee"));
    EXPECT_EQ(messages.texts(), QStringList{"Day Begin Process Not Started."});
    messages.clear();
    // An item that opens no screen says so.
    for (const char *item : {"mnuTaxStatement", "mnuF11"})
        EXPECT_TRUE(main.runCommand(item));
    // The item's own caption is put into the text, with a plain "&" where the caption shows one.
    EXPECT_EQ(messages.texts(),
              (QStringList{"\"Tax Statement\" is not part of this program.",
                           "\"Show Total Fee & Tax Collected\" is not part of this program."}));

    // An approval list restores the approval mode when it closes.
    QString modeWhileOpen;
    // Notes the two approval globals at the moment the screen would be open, since the command
    // puts the mode back before it returns.
    main.connectScreen("frmAprovPending", [&](const QString &) {
        modeWhileOpen = (gblnApprovalMode ? "approving " : "") + gstrApproveMode;
    });
    gblnApprovalMode = false;
    EXPECT_TRUE(main.runCommand("mnuGrntAprovBacklog"));
    // "approving " stands for gblnApprovalMode being set, and B is the value of gstrApproveMode
    // chosen by this item.
    EXPECT_EQ(modeWhileOpen, "approving B");
    EXPECT_FALSE(gblnApprovalMode);
}

// A newcomer's first morning on the demo office: log in as the
// administrator, begin the day, open the counters, reach every built screen.
TEST_F(ShellTest, AdministratorBeginsTheDayAndReachesEveryBuiltScreen)
{
    ASSERT_EQ(TestDatabase::setOwnPassword("ADMIN", "Admin-Pass1"), "success");
    Main::saveConnectionSettings({database->connectionString(), 4, {}, {}});
    ui::ScriptedMessages messages;
    frmADM_Main main;
    ASSERT_TRUE(main.load());
    // The test logs in by itself. Left running, the timer would bring up a second login form as
    // soon as events are processed.
    main.tmLogin->stop();
    ASSERT_TRUE(logIn(main, "ADMIN", "Admin-Pass1"));
    EXPECT_EQ(main.panel(3)->text(), "Demo Administrator");

    ModalWatcher watcher;
    // Runs inside the day-begin screen while trigger() below is waiting. The save comes last,
    // because nothing else here closes the screen and trigger() returns only when it is closed.
    watcher.onNext([](QWidget *w) {
        // One Yes for each of the three buttons' questions, in a script that lasts only as long as
        // this action.
        ui::ScriptedMessages answers;
        for (int i = 0; i < 3; ++i)
            answers.answer(ui::Answer::Yes);
        QTest::mouseClick(w->findChild<QPushButton *>("cmdStartFeeCounter"), Qt::LeftButton);
        QTest::mouseClick(w->findChild<QPushButton *>("cmdStartTaxCounter"), Qt::LeftButton);
        QTest::mouseClick(w->findChild<QPushButton *>("cmdSave"), Qt::LeftButton);
    });
    main.menuItem("mnuDayBegin")->trigger();
    EXPECT_EQ(watcher.names, QStringList{"frmDayBegin"});
    // Called directly instead of waiting for the timer: it reads the stored day and counters into
    // the globals checked next.
    main.tmChkDate_Timer();
    EXPECT_TRUE(gblnDayBegun);
    EXPECT_TRUE(gblnFeeCounterOpen);
    EXPECT_TRUE(gblnTaxCounterOpen);

    for (const char *item : {"mnuManUsers", "mnuFitCancel", "mnuManFitOfficer", "mnuOpenCash", "mnuCashClose",
                             "mnuNOCSlip", "mnuPrintFitCert", "mnuFitStatus"}) {
        // Checked before the watcher is armed: triggering a disabled item does nothing, and the
        // waiting watcher would then close some later screen and put the names out of step.
        ASSERT_TRUE(main.menuItem(item)->isVisible()) << item;
        ASSERT_TRUE(main.menuItem(item)->isEnabled()) << item;
        watcher.closeNext();
        main.menuItem(item)->trigger();
    }
    // The names follow the order of the items. frmCloseCash appears twice because mnuOpenCash and
    // mnuCashClose share that screen.
    EXPECT_EQ(watcher.names,
              (QStringList{"frmDayBegin", "frmUserMgt", "frmFitCancel", "frmFitOfficer", "frmCloseCash",
                           "frmCloseCash", "frmPrintNoc", "frmPrintFitness", "frmFitStatus"}));

    // A receipt printed now names the logged-in cashier, as the status bar does.
    QTemporaryDir printouts;
    // Catches the print jobs while it lives, so that the receipt can be looked at as data.
    report::OutputCapture capture(printouts.path());
    PrintPmt::printFeeRcpt({});
    ASSERT_EQ(capture.jobs().size(), 1);
    EXPECT_EQ(capture.jobs().at(0).report.caption("lblCashier"), "Demo Administrator");
}

// The panel shows a hint for a field with a caption and a scrolling credit line otherwise. The
// focus is watched by a timer that writes gstrStatusText, and tmPanelAnimate_Timer brings that
// text to the panel.
TEST_F(ShellTest, StatusPanelNamesTheFocusedFieldAndOtherwiseScrollsTheCredit)
{
    frmADM_Main main;
    main.setFocusTimerEnabled(true);
    const QString marquee = QString(100, ' ') + "S/W Developed By Zeb Plim ";
    main.tmPanelAnimate_Timer();
    EXPECT_EQ(main.panel(2)->text(), QString(100, ' ') + "S/W Developed By Zeb Plim");

    ui::Form screen;
    auto *layout = new QVBoxLayout(&screen);
    auto *owner = new QLineEdit(&screen);
    // The part of the tag before the first semicolon is the caption, which gives the hint "Enter
    // Owner Name".
    ui::setTag(owner, "Owner Name;A;N");
    auto *plain = new QLineEdit(&screen);
    auto *button = new QPushButton("OK", &screen);
    layout->addWidget(owner);
    layout->addWidget(plain);
    layout->addWidget(button);
    ASSERT_TRUE(showActive(&screen));
    owner->setFocus();
    // The status text follows the focus only at the next tick of the focus timer, so it has to be
    // waited for.
    EXPECT_TRUE(QTest::qWaitFor([] { return gstrStatusText == "Enter Owner Name"; }, 5000))
        << gstrStatusText.toStdString();
    main.tmPanelAnimate_Timer();
    EXPECT_EQ(main.panel(2)->text(), "Enter Owner Name");

    // A field without a caption, or a button: the credit starts again from its beginning.
    plain->setFocus();
    EXPECT_TRUE(QTest::qWaitFor([] { return gstrStatusText.isEmpty(); }, 5000))
        << gstrStatusText.toStdString();
    main.tmPanelAnimate_Timer();
    // The hint has replaced the credit, which therefore starts again with its 100 leading blanks.
    EXPECT_EQ(gstrStatusText, marquee);
    EXPECT_EQ(main.panel(2)->text(), marquee);
    main.tmPanelAnimate_Timer();
    // One character is cut from the front at each tick: mid(1) now, mid(2) at the next.
    EXPECT_EQ(main.panel(2)->text(), marquee.mid(1));
    // Going from one widget without a caption to another must not restart the credit: it goes on
    // from where it was.
    button->setFocus();
    main.tmPanelAnimate_Timer();
    EXPECT_EQ(main.panel(2)->text(), marquee.mid(2));
}

// The user name box drops signs it does not take and says which, while the password box takes the
// same signs without a word.
TEST_F(ShellTest, LoginBoxesFilterTheUserNameButNotThePassword)
{
    frmADM_Main main;
    ui::ScriptedMessages messages;
    frmLogin login(&main);
    ASSERT_TRUE(showActive(&login));
    login.txtUserName->setFocus();
    // Each character the name does not take is told, and what is typed
    // straight after it is not joined to the name.
    const std::pair<const char *, const char *> runs[]{
        {"Ad ", "the blank"}, {"min;x", "the sign \";\""}, {"#", "the sign \"#\""}, {"'", "the apostrophe"}};
    // Traced: "Ad " leaves "Ad"; "min;x" adds "min", refuses ';' and drops the x typed after it;
    // the last two runs add nothing. That makes "Admin".
    for (const auto &[typed, refused] : runs) {
        messages.clear();
        QTest::keyClicks(login.txtUserName, QLatin1String(typed));
        // Until the run is ended, characters after a refused one are dropped too, so without this
        // key "min" would be lost.
        QTest::keyClick(login.txtUserName, Qt::Key_End); // ends the typed run
        // One message for a run, even for "min;x", where two characters are left out.
        ASSERT_EQ(messages.texts().size(), 1) << typed;
        EXPECT_TRUE(messages.lastText().endsWith(QStringLiteral(": %1 was not taken.").arg(refused)))
            << messages.lastText().toStdString();
    }
    EXPECT_EQ(login.txtUserName->text(), "Admin");
    messages.clear();
    login.txtPassword->setFocus();
    QTest::keyClicks(login.txtPassword, "p a;s#s'-=@");
    EXPECT_EQ(login.txtPassword->text(), "p a;s#s'-=@");
    EXPECT_EQ(login.txtPassword->maxLength(), 32);
    // Enter moves on to the next box.
    login.txtUserName->setFocus();
    QTest::keyClick(login.txtUserName, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == login.txtPassword; }, 5000));
    // Moving on with Enter is not a refused character and must not be told as one.
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(" | ").toStdString();
}

// The keyboard alone logs in: Enter moves from box to box and on to OK,
// and Enter on OK presses it.
TEST_F(ShellTest, EnterLogsIn)
{
    addUser("CLERK", "mnuFitCancel");
    frmADM_Main main;
    ui::ScriptedMessages messages;
    frmLogin login(&main);
    ASSERT_TRUE(showActive(&login));
    login.txtUserName->setFocus();
    QTest::keyClicks(login.txtUserName, "CLERK");
    QTest::keyClick(login.txtUserName, Qt::Key_Return);
    // keyClicks sends its keys to the widget it is given, wherever the focus is, so this wait is
    // what proves that Enter moved on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == login.txtPassword; }, 5000));
    QTest::keyClicks(login.txtPassword, "secret");
    QTest::keyClick(login.txtPassword, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == login.cmdOK; }, 5000));
    // No mouse click anywhere: the result below can only come from this key on the OK button.
    QTest::keyClick(login.cmdOK, Qt::Key_Return);
    EXPECT_EQ(login.result(), QDialog::Accepted) << messages.texts().join('|').toStdString();
    EXPECT_EQ(gstrUserId, "CLERK");
    EXPECT_TRUE(visible(main, "mnuFitCancel"));
}

// An office already used by a newer program must not be opened by this one, and the version
// recorded there must not be set back.
TEST_F(ShellTest, StartOfAnOlderProgramEndsAndKeepsTheOfficesVersion)
{
    // A version far above the program's own, so the comparison comes out as older.
    exec("INSERT INTO PRINT_HEAD (STATE_CD, RTO_CD, PNT_CASE, HEAD1, HEAD2, PRINT_DESC) "
         "VALUES ('KA', 1, 'VER', '99.0.0', '', '')");
    Main::saveConnectionSettings({database->connectionString(), 4, {}, {}});
    ui::ScriptedMessages messages;
    frmADM_Main main;
    EXPECT_FALSE(main.load());
    EXPECT_EQ(messages.texts(), QStringList{Shell::oldVersionMessage(Shell::programVersion(), "99.0.0")});
    // A start that recorded its own version before comparing would have overwritten this row.
    EXPECT_EQ(scalar("SELECT HEAD1 FROM PRINT_HEAD WHERE PNT_CASE = 'VER'").toString(), "99.0.0");
    // The start ended before the login stage, so no login form can come up later.
    EXPECT_FALSE(main.tmLogin->isActive());
}
