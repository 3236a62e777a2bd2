/*
 * Triggers four menu items in turn on a started main form, then compares the names the watcher
 * gathered, order included.
 */
#include "ShellFixture.h"
#include "common/ConnectionSettings.h"
#include "shell/forms/frmADM_Main.h"
#include "shell/forms/frmLogin.h"

#include "platform/ui/MessageBox.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

// The post-registration screens open from their menu items, on the demo office.
TEST_F(ShellTest, PostRegistrationScreensOpenFromTheirMenuItems)
{
    ui::ScriptedMessages messages;
    frmADM_Main main;
    startAsAdministrator(main);
    // A fatal assertion inside a helper ends only the helper, so the test must stop itself here.
    if (HasFatalFailure())
        return;
    ModalWatcher watcher;
    for (const char *item : {"mnuDupRC", "mnuInsuranceUpdt", "mnuReAssg", "mnuRcSurCan"}) {
        ASSERT_TRUE(main.menuItem(item)->isVisible()) << item;
        ASSERT_TRUE(main.menuItem(item)->isEnabled()) << item;
        // Comes before trigger(), which would not return while a modal screen stayed open.
        watcher.closeNext();
        main.menuItem(item)->trigger();
    }
    EXPECT_EQ(watcher.names,
              (QStringList{"frmDupRC", "frmInsuranceUpdate", "frmReAssign", "frmRCSurrCancel"}));
}
