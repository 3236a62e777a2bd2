/*
 * Ties menu item names to commands and runs the one chosen. buildCommands fills the table with
 * each item's gates, mode setter and screen name, and disables the items that name a screen;
 * connectBuiltScreens then hands openers to connectScreen, which stores them in the table and
 * enables those items again. runCommand looks an item up, passes its gates, sets its modes, opens
 * its screen and finally mirrors the menu states. The table must be filled before any screen is
 * connected, because connectScreen finds its commands by walking the menu order list.
 */
#include "shell/forms/frmADM_Main.h"

#include "common/WriterGuard.h"
#include "common/forms/MenuState.h"
#include "common/forms/ScreenCatalog.h"
#include "common/forms/ScreenUtilities.h"
#include "common/globals.h"
#include "shell/ShellState.h"
#include "shell/forms/frmCloseCash.h"
#include "shell/forms/frmDayBegin.h"
#include "shell/forms/frmSplash.h"

#include "platform/ui/Guard.h"
#include "platform/ui/MessageBox.h"

#include <QAction>
#include <QApplication>

namespace {
// Items whose command belongs to the window itself, not to the table.
const QStringList kWindowItems{QStringLiteral("mnuStart"), QStringLiteral("mnuLogOff"),
                               QStringLiteral("mnuChangePass"), QStringLiteral("mnuAbout"),
                               QStringLiteral("mnuShutDown")};

} // namespace

// The menus must already be built: the names used below are looked up with menuItem and the result
// is used directly, so a name in the table that names a screen must also be the name of a menu
// item.
void frmADM_Main::buildCommands()
{
    // Writes the hash and the order list together, because QHash keeps no order and the menu order
    // decides which item a function key runs. The opener is left empty here; connectScreen fills
    // it in. A name added twice would replace its table entry but stand twice in the order list.
    const auto add = [this](const char *item, const char *gates, const char *screen,
                            std::function<void()> modes = {}) {
        m_commands.insert(QLatin1String(item),
                          Command{QLatin1String(gates), QLatin1String(screen), std::move(modes), {}});
        m_commandOrder.append(QLatin1String(item));
    };
    // Pass string literals only: the returned function keeps the bare pointers and runs long after
    // buildCommands has returned. The same holds for the three helpers that follow.
    const auto screenMode = [](const char *mode, const char *purCds) {
        return [mode, purCds] {
            gstrScreenMode = QLatin1String(mode);
            gstrPurCdList = QLatin1String(purCds);
        };
    };
    // The backlog passes no fitness mode: it opens with the mode at start (0).
    const auto fitness = [](int mode, const char *screen) {
        return [mode, screen] {
            if (mode)
                gintFitnessMode = mode;
            gstrFitnessScreen = QLatin1String(screen);
        };
    };
    const auto feeMode = [](const char *mode) {
        return [mode] {
            gblnManualFee = false;
            gstrFeeMode = QLatin1String(mode);
        };
    };
    const auto approval = [](const char *mode) {
        return [mode] {
            // The old approval mode has to be saved before it is overwritten; the other way round
            // the saved value would be true every time.
            gblnApprovalModeSaved = gblnApprovalMode;
            gblnApprovalMode = true;
            gstrApproveMode = QLatin1String(mode);
        };
    };

    // gstrUserId is read when the command runs, not when the table is built, so the list is the
    // one for the user logged in at that moment.
    add("mnuOwnDetails", "", "frmOwnDet", [] {
        gstrScreenMode = QStringLiteral("New Owner");
        gstrPurCdList = Shell::purCdListFor(gstrUserId);
    });
    add("mnuDupRC", "", "frmDupRC");
    add("mnuRcSurCan", "", "frmRCSurrCancel");
    // With neither a screen nor a mode setter, an entry like this one ends in runCommand's message
    // that the item is not part of the program.
    add("mnuNOCCancel", "", "");
    add("mnuPUCC", "", "");
    add("mnuAuditRecovery", "", "");
    add("mnuReAssg", "", "frmReAssign");
    add("mnuChgRegData", "", "frmOwnDet", screenMode("Owner Admin", ""));
    add("mnuInsuranceUpdt", "", "frmInsuranceUpdate");
    add("mnuBlackList", "", "frmBlackList");
    add("mnuAdvSearch", "", "frmREGN_Search", screenMode("Owner Screen", "Admin"));
    add("mnuDisposeRcpt", "", "frmTR_ReceiptStatus", [] { gstrPurCdList = QStringLiteral("Admin"); });
    add("mnuNewReg", "DFCR", "frmFee1");
    add("mnuFee2", "DFCR", "frmFee2", feeMode("R"));
    add("mnuFeeTaxRelated", "DFCR", "frmFee2", feeMode("T"));
    add("mnuTmpRegFee", "DFCR", "");
    add("mnuPmtApplFee", "DFCR", "");
    add("mnuPmtFee", "DFCR", "");
    add("mnuResetRcpt", "R", "frmResetRcpt");
    add("mnuTaxCalc", "DTCR", "frmRoadTax");
    add("mnuTaxInstColl", "", "");
    add("mnuTaxInstConf", "", "");
    add("mnuTaxExem", "", "frmRdTaxExemption");
    add("mnuTaxClearance", "", "frmTaxClearence");
    add("mnuTaxClear", "", "");
    add("mnuTaxAcess", "", "frmRoadTax");
    add("mnuF11", "", "");
    add("mnuPvtFitChk", "", "frmFitCommercial", fitness(2, "New Fitness"));
    add("mnuComVehFitDtl", "", "frmFitCommercial", fitness(1, "New Fitness"));
    add("mnuFitCancel", "", "frmFitCancel");
    add("mnuRegBacklog", "", "frmOwnDet", screenMode("Owner Backlog", ""));
    add("mnuFitBacklog", "", "frmFitCommercial", fitness(0, "Fitness Backlog"));
    add("mnuRcptCancel", "C", "frmCanRcpt");
    add("mnuCorrectTax", "", "");
    add("mnuGrntAprov", "", "frmAprovPending", approval("R"));
    add("mnuGrntAprovBacklog", "", "frmAprovPending", approval("B"));
    add("mnuMastTab", "", "frmMasters");
    add("mnuManUsers", "", "frmUserMgt");
    add("mnuManRcpt", "", "frmReceiptMaster");
    add("mnuManModels", "", "frmMakerModel");
    add("mnuManVehSeries", "", "frmVehSeries");
    add("mnuManFitOfficer", "", "frmFitOfficer");
    add("mnuDealerMaster", "", "frmDealer");
    add("mnuTaxSlabParm", "", "frmTaxSlabParm");
    add("mnuTaxSlab", "", "frmTaxSlab");
    // The message stands in the place of the mode setter. Since the entry then has a setter,
    // runCommand does not add its own message after it.
    add("mnuPenaltySlab", "", "", [] {
        ui::information(QStringLiteral("This Module is Under Modifications, Please Contact Administrator."));
    });
    add("mnuBlockVehNo", "", "frmBlockVehNo");
    add("mnuPrintFitCert", "", "frmPrintFitness");
    add("mnuPrintNewRC", "", "frmPrintRC");
    add("mnuNOCSlip", "", "frmPrintNoc");
    add("mnuAccStmt", "", "frmPrintAccStmt");
    add("mnuAllAccStmt", "", "frmPrintAccStmt");
    add("mnuTaxStatement", "", "");
    add("mnuScrRep", "", "frmREGN_Search", screenMode("Owner Screen", ""));
    add("mnuRcptStatus", "", "frmTR_ReceiptStatus");
    add("mnuDynamicQuery", "", "frmDynamicRep");
    add("mnuFitStatus", "", "frmFitStatus");
    add("mnuDwrs", "", "frmDateWiseReportShow");
    add("mnuDayBegin", "", "frmDayBegin");
    // This item and the next share one screen; the opener in connectBuiltScreens tells them apart
    // by the item name it is given.
    add("mnuOpenCash", "", "frmCloseCash");
    add("mnuCashClose", "", "frmCloseCash");
    add("mnuRcReprint", "", "frmRCReprint");

    // An item whose screen is not part of the program yet stays in the menu, disabled.
    for (auto it = m_commands.cbegin(); it != m_commands.cend(); ++it)
        if (!it->screen.isEmpty())
            menuItem(it.key())->setEnabled(false);

    // These items have no table entry, and runCommand answers false for them, so they are
    // connected straight to their methods.
    const auto windowItem = [this](const char *item, void (frmADM_Main::*command)()) {
        connect(menuItem(QLatin1String(item)), &QAction::triggered, this, [this, item, command] {
            ui::guarded(QLatin1String(item), [this, command] { (this->*command)(); });
        });
    };
    windowItem("mnuLogOff", &frmADM_Main::mnuLogOff_Click);
    windowItem("mnuChangePass", &frmADM_Main::mnuChangePass_Click);
    windowItem("mnuAbout", &frmADM_Main::about);
    windowItem("mnuShutDown", &frmADM_Main::shutDown);
    // Comes last: connected any earlier, the screens would have their items disabled again by the
    // loop above.
    connectBuiltScreens();
}

void frmADM_Main::connectBuiltScreens()
{
    // The window's own screens.
    connectScreen(QStringLiteral("frmDayBegin"),
                  [this](const QString &item) { ScreenCatalog::modal<frmDayBegin>()(this, item); });
    connectScreen(QStringLiteral("frmCloseCash"), [this](const QString &item) {
        // The screen is built anew for each opening and destroyed when exec returns. It gets the
        // "mnuCashClose" action even when it was opened for reopening, and its mode must be set
        // before exec, which blocks until the screen is closed.
        frmCloseCash screen(menuItem(QStringLiteral("mnuCashClose")), this);
        screen.setReopening(item == QLatin1String("mnuOpenCash"));
        screen.exec();
    });
    // Every other screen the screens libraries registered.
    for (const QString &name : ScreenCatalog::names()) {
        // The opener is looked up again each time the item is chosen; a name no longer found opens
        // nothing. Connecting a name a second time replaces its earlier opener.
        connectScreen(name, [this, name](const QString &item) {
            if (const ScreenCatalog::Opener *open = ScreenCatalog::find(name))
                (*open)(this, item);
        });
    }
}

// Every command that names the screen gets the same opener, which tells them apart by the item
// name passed to it. For "frmFee2" these are mnuFee2 and mnuFeeTaxRelated: both are enabled,
// firstItem stays mnuFee2, and so the function key opens the screen with fee mode "R". A screen
// that no command names changes nothing in the table and gets no key.
void frmADM_Main::connectScreen(const QString &screen, std::function<void(const QString &)> show)
{
    // The function keys open a screen through its first item in menu order
    // (F3 "Fee - New Vehicle", F4 "Fee - Registered Vehicles", F8 "Road Tax - Collection").
    QString firstItem;
    for (const QString &item : std::as_const(m_commandOrder)) {
        Command &command = m_commands[item];
        if (command.screen != screen)
            continue;
        command.show = show;
        menuItem(item)->setEnabled(true);
        if (firstItem.isEmpty())
            firstItem = item;
    }
    if (!firstItem.isEmpty())
        MenuState::setScreenOpener(screen, [this, firstItem] { runCommand(firstItem); });
    syncMenuState();
}

// The answer tells whether the item has a command, not whether it succeeded: a refused gate or a
// failure inside the guard still gives true.
bool frmADM_Main::runCommand(const QString &item)
{
    if (kWindowItems.contains(item))
        return false;
    const auto it = m_commands.constFind(item);
    if (it == m_commands.constEnd())
        return false;
    // A copy, so that the running command does not depend on the table entry while its screen is
    // open.
    const Command command = it.value();
    if (!command.screen.isEmpty() && !command.show)
        return true; // the screen is not part of the program yet
    // A command that fails (a gate's read, a screen that cannot be built)
    // tells the user and ends; the program goes on.
    ui::guarded(item, [&] {
        // Leaves only the guarded function; the menu states are still mirrored afterwards.
        if (!Main::passOrTell(Shell::passGates(command.gates)))
            return;
        // Every command starts from the modes at start, and its own end when
        // it does (an approval list's approval mode included).
        const CommandModes modes;
        // Has to follow the declaration of modes, so that the item's own values are in force when
        // the screen opens.
        if (command.setModes)
            command.setModes();
        // The screen's writers check the item it was opened for.
        const WriterGuard::CallingScreen screen(item);
        // Blocks while the modal screen is open, so modes and the calling screen's mark last
        // exactly as long as the screen does and are undone in reverse order.
        if (command.show)
            command.show(item);
        else if (command.screen.isEmpty() && !command.setModes)
            // An item that opens nothing says so, rather than leave the user
            // wondering whether it was chosen at all.
            ui::information(QLatin1Char('"') + menuItem(item)->iconText() +
                            QStringLiteral("\" is not part of this program."));
    });
    // The screen may have changed an item, as frmCloseCash does when it disables "mnuCashClose".
    syncMenuState();
    return true;
}

// An unknown item gives an empty name too, the same answer as a command that opens no screen.
QString frmADM_Main::commandScreen(const QString &item) const
{
    return m_commands.value(item).screen;
}

void frmADM_Main::about()
{
    frmSplash splash(this);
    splash.blnFromfrm = true;
    splash.exec();
}

void frmADM_Main::shutDown()
{
    if (ui::askYesNo(QStringLiteral("This will close the application. Continue?")))
        endProgram();
}
