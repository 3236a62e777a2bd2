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
    ASSERT_EQ(clsCheckUser().changePassword("ADMIN", "Admin-Pass1"), "success");
    Main::saveConnectionSettings({database->connectionString(), 4, {}, {}});
    ui::ScriptedMessages messages;
    frmADM_Main main;
    ASSERT_TRUE(main.load());
    main.tmLogin->stop();
    {
        frmLogin login(&main);
        login.txtUserName->setText("ADMIN");
        login.txtPassword->setText("Admin-Pass1");
        QTest::mouseClick(login.cmdOK, Qt::LeftButton);
        ASSERT_EQ(login.result(), QDialog::Accepted);
    }
    ModalWatcher watcher;
    for (const char *item : {"mnuDupRC", "mnuInsuranceUpdt", "mnuReAssg", "mnuRcSurCan"}) {
        ASSERT_TRUE(main.menuItem(item)->isVisible()) << item;
        ASSERT_TRUE(main.menuItem(item)->isEnabled()) << item;
        watcher.closeNext();
        main.menuItem(item)->trigger();
    }
    EXPECT_EQ(watcher.names,
              (QStringList{"frmDupRC", "frmInsuranceUpdate", "frmReAssign", "frmRCSurrCancel"}));
}
