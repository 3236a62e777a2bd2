#pragma once

#include "ScreenTest.h"
#include "TestDatabase.h"
#include "common/ConnectionSettings.h"
#include "common/forms/MenuState.h"
#include "common/forms/ScreenCatalog.h"
#include "common/globals.h"
#include "shell/forms/frmADM_Main.h"
#include "shell/forms/frmLogin.h"
#include "users/clsCheckUser.h"
#include "wiring/forms/AllScreens.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <functional>

// A demo office with the shell's process-wide values back at their start.
class ShellTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        database = std::make_unique<TestDatabase>(true);
        gstrStateCd = QStringLiteral("KA");
        gintRtoCd = 1;
        gstrUserId.clear();
        gblnDayBegun = gblnFeeCounterOpen = gblnTaxCounterOpen = false;
        gblnCashClosed = gblnCashier = gblnApprovalMode = false;
        gintHolidays = 0;
        MenuState::clear();
        ScreenCatalog::clear();
        Wiring::registerScreens();
    }
    void TearDown() override
    {
        gstrUserId.clear();
        MenuState::clear();
        database.reset();
    }

    // A user with the given grants ("mnuFitCancel#mnuReAssg") and password
    // "secret"; a demo user of that id is replaced.
    void addUser(const QString &id, const QString &grants,
                 const QString &comment = QStringLiteral("Test User"))
    {
        // The administrator manages the users, the test's own user is logged in again.
        const QString user = gstrUserId;
        gstrUserId = QStringLiteral("ADMIN");
        const auto back = qScopeGuard([&user] { gstrUserId = user; });
        if (scalar(QStringLiteral("SELECT COUNT(*) FROM USERS WHERE USER_ID = ?"), {id}).toInt() > 0) {
            ASSERT_EQ(clsCheckUser().deleteAppUser(id), "success");
        }
        ASSERT_EQ(clsCheckUser().addAppUser(id, QStringLiteral("secret"), grants,
                                            int(grants.count(QLatin1Char('#'))) + 1, QStringLiteral("ADMIN"),
                                            false, comment, true),
                  "success");
    }

    // The program started on the test's office, its login timer stopped, and
    // the administrator logged in through the login form.
    void startAsAdministrator(frmADM_Main &main)
    {
        ASSERT_EQ(TestDatabase::setOwnPassword("ADMIN", "Admin-Pass1"), "success");
        Main::saveConnectionSettings({database->connectionString(), 4, {}, {}});
        ASSERT_TRUE(main.load());
        main.tmLogin->stop();
        frmLogin login(&main);
        login.txtUserName->setText("ADMIN");
        login.txtPassword->setText("Admin-Pass1");
        QTest::mouseClick(login.cmdOK, Qt::LeftButton);
        ASSERT_EQ(login.result(), QDialog::Accepted);
    }

    QVariant scalar(const QString &sql, const QVariantList &params = {})
    {
        return database->scalar(sql, params);
    }
    void exec(const QString &sql, const QVariantList &params = {}) { database->exec(sql, params); }

    std::unique_ptr<TestDatabase> database;
};

// Acts on the next modal screen once it is up (the test's own code is
// blocked in its exec() meanwhile) and records its name.
class ModalWatcher
{
public:
    void onNext(std::function<void(QWidget *)> act)
    {
        auto *timer = new QTimer;
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer, act] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            timer->stop();
            timer->deleteLater();
            names.append(modal->objectName());
            act(modal);
        });
        timer->start();
    }
    // Closes the next modal screen at once.
    void closeNext()
    {
        onNext([](QWidget *w) { w->close(); });
    }
    QStringList names;
};

// Runs every menu item that opens a screen (but those of the screens
// skipped) and acts on each screen once it is up: the command waits in the
// screen's exec meanwhile, until the action closes it.
inline void forEachMenuScreen(frmADM_Main &main, const QStringList &skipped,
                              const std::function<void(const QString &item, QWidget *screen)> &act)
{
    for (const QString &item : main.commandItems()) {
        const QString screenName = main.commandScreen(item);
        if (screenName.isEmpty() || skipped.contains(screenName))
            continue;
        QTimer watcher;
        watcher.setInterval(5);
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w || w == &main)
                return;
            watcher.stop();
            QCoreApplication::processEvents();
            act(item, w);
        });
        watcher.start();
        main.runCommand(item);
        watcher.stop();
    }
}
