#include "ShellFixture.h"
#include "shell/forms/frmADM_Main.h"

#include "platform/db/DbError.h"
#include "platform/ui/MessageBox.h"

#include <QAction>
#include <QDialog>

namespace {

// The screens the main window's commands name that are not part of the
// program yet. A screen leaves this list when its library registers it.
const QStringList kScreensNotBuiltYet{
    "frmOwnDet",
    "frmDupRC",
    "frmRCSurrCancel",
    "frmReAssign",
    "frmInsuranceUpdate",
    "frmBlackList",
    "frmREGN_Search",
    "frmTR_ReceiptStatus",
    "frmFee1",
    "frmFee2",
    "frmResetRcpt",
    "frmRoadTax",
    "frmRdTaxExemption",
    "frmTaxClearence",
    "frmFitCommercial",
    "frmCanRcpt",
    "frmAprovPending",
    "frmMasters",
    "frmReceiptMaster",
    "frmMakerModel",
    "frmVehSeries",
    "frmDealer",
    "frmTaxSlabParm",
    "frmTaxSlab",
    "frmBlockVehNo",
    "frmPrintFitness",
    "frmPrintRC",
    "frmPrintNoc",
    "frmPrintAccStmt",
    "frmDynamicRep",
    "frmFitStatus",
    "frmDateWiseReportShow",
    "frmRCReprint",
};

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

    // An opener that fails: one message.
    main.connectScreen("frmOwnDet", [](const QString &) { throw qv::Error("The owner cannot be read."); });
    messages.clear();
    main.menuItem("mnuChgRegData")->trigger();
    EXPECT_EQ(messages.texts(), QStringList{"The owner cannot be read."});

    // The window still runs its commands.
    messages.clear();
    EXPECT_TRUE(main.runCommand("mnuPenaltySlab"));
    EXPECT_EQ(messages.texts(),
              QStringList{"This Module is Under Modifications, Please Contact Administrator."});
}
