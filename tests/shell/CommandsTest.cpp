#include "ShellFixture.h"
#include "common/WriterGuard.h"
#include "common/forms/MenuState.h"
#include "shell/forms/frmADM_Main.h"

#include "platform/db/DbError.h"
#include "platform/ui/MessageBox.h"

#include <QAction>
#include <QDialog>

namespace {

// The screens the main window's commands name that are not part of the
// program yet. A screen leaves this list when its library registers it.
const QStringList kScreensNotBuiltYet{};

// Every mode value a command may set, as one text.
QString modes()
{
    return QStringList{gstrScreenMode,
                       gstrPurCdList,
                       gstrFeeMode,
                       gblnManualFee ? "manual" : "",
                       QString::number(gintFitnessMode),
                       gstrFitnessScreen,
                       gblnApprovalMode ? "approving" : "",
                       gstrApproveMode}
        .join('|');
}
const QString kModesAtStart = "||||0|||";

// Cashier CASH1 at the fee counter, open for the day, with a receipt book.
void atTheFeeCounter()
{
    gstrUserId = "CASH1";
    gblnDayBegun = gblnFeeCounterOpen = true;
    gCnn.execute("INSERT INTO RCPTNO_MAST (PREFIX, NUMBER_NO, CURRENT_NO, U_NO, USER_ID, ISSUE_DT) "
                 "VALUES ('A', 1, 1, 100, '-All-', '2024-06-01')");
}

class ThrowingScreen : public QDialog
{
public:
    explicit ThrowingScreen(QWidget *parent) : QDialog(parent) { throw db::DbError("database is locked"); }
};

} // namespace

TEST_F(ShellTest, EveryCommandResolvesToARegisteredScreenOrOneNotBuiltYet)
{
    frmADM_Main main;
    QStringList named;
    for (const QString &item : main.commandItems()) {
        const QString screen = main.commandScreen(item);
        if (screen.isEmpty())
            continue;
        named.append(screen);
        // The window connects every registered screen (and its own two);
        // connected, the item is enabled (once shown, as a login shows it).
        main.menuItem(item)->setVisible(true);
        const bool built = main.menuItem(item)->isEnabled();
        EXPECT_NE(built, kScreensNotBuiltYet.contains(screen))
            << item.toStdString() << " names " << screen.toStdString()
            << (built ? ", which is registered now: take it off the list of screens not built yet"
                      : ", which is neither registered nor listed as not built yet");
    }
    for (const QString &screen : ScreenCatalog::names())
        EXPECT_TRUE(named.contains(screen))
            << screen.toStdString() << " is registered but no command names it";
    for (const QString &screen : kScreensNotBuiltYet)
        EXPECT_TRUE(named.contains(screen)) << screen.toStdString() << " is listed but no command names it";
}

TEST_F(ShellTest, AScreenThatCannotBeBuiltIsReportedOnceAndTheProgramGoesOn)
{
    ScreenCatalog::add("frmDupRC", ScreenCatalog::modal<ThrowingScreen>());
    frmADM_Main main;
    ui::ScriptedMessages messages;
    main.menuItem("mnuDupRC")->trigger();
    EXPECT_EQ(messages.texts(), QStringList{"database is locked"});

    // An opener that fails after its command set the modes: one message,
    // and the modes are back as they were.
    main.connectScreen("frmOwnDet", [](const QString &) { throw qv::Error("The owner cannot be read."); });
    messages.clear();
    main.menuItem("mnuChgRegData")->trigger();
    EXPECT_EQ(messages.texts(), QStringList{"The owner cannot be read."});
    EXPECT_EQ(modes(), kModesAtStart);

    // The window still runs its commands.
    messages.clear();
    EXPECT_TRUE(main.runCommand("mnuPenaltySlab"));
    EXPECT_EQ(messages.texts(),
              QStringList{"This Module is Under Modifications, Please Contact Administrator."});
}

TEST_F(ShellTest, ModesSetForOneScreenNeverReachAnother)
{
    atTheFeeCounter();
    frmADM_Main main;
    QStringList seen;
    for (const char *screen : {"frmFitCommercial", "frmFee2", "frmREGN_Search", "frmTR_ReceiptStatus"})
        main.connectScreen(screen,
                           [&seen, screen](const QString &) { seen.append(screen + (": " + modes())); });
    // The approval list opens a screen of another command from within (as a
    // function key would).
    main.connectScreen("frmAprovPending", [&](const QString &) {
        seen.append("frmAprovPending: " + modes());
        main.runCommand("mnuComVehFitDtl");
        seen.append("frmAprovPending: " + modes());
    });

    ui::ScriptedMessages messages;
    for (const char *item :
         {"mnuComVehFitDtl", "mnuFitBacklog", "mnuFee2", "mnuAdvSearch", "mnuDisposeRcpt", "mnuGrntAprov"})
        main.runCommand(item);
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(seen, (QStringList{
                        "frmFitCommercial: ||||1|New Fitness||",
                        "frmFitCommercial: ||||0|Fitness Backlog||",
                        "frmFee2: ||R||0|||",
                        "frmREGN_Search: Owner Screen|Admin|||0|||",
                        "frmTR_ReceiptStatus: |Admin|||0|||",
                        "frmAprovPending: ||||0||approving|R",
                        "frmFitCommercial: ||||1|New Fitness||",
                        "frmAprovPending: ||||0||approving|R",
                    }));
    EXPECT_EQ(modes(), kModesAtStart);

    // A refused gate leaves every mode as it was.
    gblnDayBegun = false;
    gstrFeeMode = "T";
    main.runCommand("mnuFee2");
    EXPECT_EQ(messages.texts(), QStringList{"Day Begin Process Not Started."});
    EXPECT_EQ(gstrFeeMode, "T");
    gstrFeeMode.clear();
}

// A screen opened for a menu item names that item to the writers it calls,
// for as long as it is open, whichever path opened it: the menu, or a
// function key from within another screen (which is named again once it is
// back in front).
TEST_F(ShellTest, AScreenNamesTheItemItWasOpenedForToItsWriters)
{
    atTheFeeCounter();
    frmADM_Main main;
    QStringList seen;
    main.connectScreen("frmFee2", [&seen](const QString &) {
        seen.append(WriterGuard::CallingScreen::current());
        if (seen.size() == 1) {
            MenuState::openScreen("frmFee2"); // F4
            seen.append(WriterGuard::CallingScreen::current());
        }
    });
    ui::ScriptedMessages messages;
    main.runCommand("mnuFeeTaxRelated");
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(seen, (QStringList{"mnuFeeTaxRelated", "mnuFee2", "mnuFeeTaxRelated"}));
    EXPECT_EQ(WriterGuard::CallingScreen::current(), "");
}
