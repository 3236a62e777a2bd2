// Every screen the menus open fits a counter's monitor (1366 x 768), with
// every button within reach, when it opens and after its main look-up.
#include "ShellFixture.h"
#include "common/ConnectionSettings.h"
#include "fitness/forms/frmFitCommercial.h"
#include "regentry/forms/frmAprovPending.h"
#include "register/clsRegistration.h"
#include "shell/forms/frmADM_Main.h"
#include "shell/forms/frmLogin.h"
#include "users/clsCheckUser.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>

#include <functional>

namespace {

// The main look-up of a screen: the boxes to fill and the box whose check
// runs the look-up, with the demo office's vehicle or receipt for it.
struct LookUp
{
    std::vector<std::pair<const char *, const char *>> boxes;
    const char *checked;
    // A counter's payment list, measured again with a draft chosen in it.
    const char *payment = nullptr;
};

// By menu item: a screen opened in several modes looks up by each mode's key.
const QHash<QString, LookUp> &lookUps()
{
    static const QHash<QString, LookUp> table{
        {"mnuOwnDetails", {{{"cboRcptNo", "N1001"}}, "cboRcptNo"}},
        {"mnuChgRegData", {{{"txtRegNoPrefix", "KA01HS"}, {"txtRegNo", "4301"}}, "txtRegNo"}},
        {"mnuAdvSearch", {{{"txtRegNoPrefix", "KA01HS"}, {"txtRegNo", "4301"}}, "txtRegNo"}},
        {"mnuNewReg", {{{"txtChasisNo", "MA3DEMO4101"}}, "txtChasisNo"}},
        {"mnuFee2", {{{"txtVehNo", "KA01MC"}, {"txtVehNONum", "2101"}}, "txtVehNONum", "cboPaymentMode"}},
        {"mnuFeeTaxRelated",
         {{{"txtVehNo", "KA01MC"}, {"txtVehNONum", "2101"}}, "txtVehNONum", "cboPaymentMode"}},
        {"mnuTaxCalc", {{{"txtRegNoPrefix", "KA01TX"}, {"txtRegNo", "2002"}}, "txtRegNo", "CboDraftCash"}},
        {"mnuTaxAcess", {{{"txtRegNoPrefix", "KA01TX"}, {"txtRegNo", "2002"}}, "txtRegNo"}},
        {"mnuRcptStatus", {{{"txtRcptNo", "4701"}}, "txtRcptNo"}},
        {"mnuDisposeRcpt", {{{"txtRcptNo", "4701"}}, "txtRcptNo"}},
        {"mnuPrintNewRC", {{{"txtRegNo", "N4501"}}, "txtRegNo"}},
        {"mnuComVehFitDtl", {{{"txtRcptNo", "FT2002"}}, "txtRcptNo"}},
    };
    return table;
}

bool runLookUp(ui::Form *screen, const LookUp &lookUp)
{
    for (const auto &[name, text] : lookUp.boxes) {
        QWidget *box = screen->findChild<QWidget *>(QLatin1String(name));
        if (!box)
            return false;
        if (auto *edit = qobject_cast<QLineEdit *>(box))
            edit->setText(QLatin1String(text));
        else if (auto *combo = qobject_cast<QComboBox *>(box))
            combo->setEditText(QLatin1String(text));
    }
    const bool found = screen->validateControl(screen->findChild<QWidget *>(QLatin1String(lookUp.checked)));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    return found;
}

class ScreensFitTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // The demo office's vehicles are in arrears, due and waiting as of today.
        rt::Clock::setFixed(QDateTime::currentDateTime());
        gstrUserId = QStringLiteral("ADMIN");
        gblnDayBegun = gblnFeeCounterOpen = gblnTaxCounterOpen = true;
    }
};

TEST_F(ScreensFitTest, EveryScreenOfTheMenuFitsTheCounterMonitor)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), kCounterMonitor);
    frmADM_Main main;
    main.move(QGuiApplication::primaryScreen()->geometry().center() - main.rect().center());
    main.show();
    ui::ScriptedMessages messages;
    QStringList opened;
    for (const QString &item : main.commandItems()) {
        const QString screenName = main.commandScreen(item);
        // The tax slab editor is measured with its own layout, by its own tests.
        if (screenName.isEmpty() || screenName == QLatin1String("frmTaxSlab"))
            continue;
        // Measured once it is up (the command waits in the screen's exec meanwhile).
        QTimer watcher;
        watcher.setInterval(5);
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w || w == &main)
                return;
            watcher.stop();
            QCoreApplication::processEvents();
            opened << w->objectName();
            EXPECT_EQ(partsOffTheMonitor(w).join(", ").toStdString(), "")
                << item.toStdString() << " on opening";
            auto *form = qobject_cast<ui::Form *>(w);
            const auto lookUp = lookUps().constFind(item);
            if (form && lookUp != lookUps().constEnd()) {
                // A date asked for on the way (from when a tax is pending) is given.
                for (int i = 0; i < 3; ++i)
                    messages.answerInput(QStringLiteral("01-Apr-2023"));
                messages.clear();
                EXPECT_TRUE(runLookUp(form, *lookUp))
                    << item.toStdString() << ": " << messages.texts().join('|').toStdString();
                EXPECT_EQ(partsOffTheMonitor(w).join(", ").toStdString(), "")
                    << item.toStdString() << " after its look-up";
                if (lookUp->payment) {
                    auto *payment = w->findChild<QComboBox *>(QLatin1String(lookUp->payment));
                    ASSERT_TRUE(payment && payment->count() > 1);
                    payment->setCurrentIndex(1); // by draft
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                    QCoreApplication::processEvents();
                    EXPECT_EQ(partsOffTheMonitor(w).join(", ").toStdString(), "")
                        << item.toStdString() << " paid by draft";
                }
            }
            w->close();
        });
        watcher.start();
        main.runCommand(item);
        watcher.stop();
    }
    std::cerr << opened.join(' ').toStdString() << std::endl;
    // Every screen of the menus was opened (each counter once per item).
    EXPECT_GE(opened.size(), 40) << opened.join(' ').toStdString();
    for (const char *counter : {"frmFee1", "frmFee2", "frmRoadTax", "frmOwnDet"})
        EXPECT_TRUE(opened.contains(QLatin1String(counter))) << counter;
}

// The main window where the program puts it on the counter's monitor: the
// tallest screens (the registration entry, the fee screen of a registered
// vehicle once its look-up has filled it) open below its menu bar, which
// stays within reach, and fit below it, their content scrolling if it must.
TEST_F(ScreensFitTest, TheTallestScreensStayBelowTheMainWindowsMenuBar)
{
    ui::ScriptedMessages messages;
    frmADM_Main main;
    startAsAdministrator(main);
    if (HasFatalFailure())
        return;
    // The day begun and the counters opened in the office itself, so that the
    // main window's refresh, which reads them every two seconds, keeps them
    // open however long a screen takes on a busy machine.
    TestDatabase::openCounters(QStringLiteral("ADMIN"));
    gblnDayBegun = gblnFeeCounterOpen = gblnTaxCounterOpen = true;
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), kCounterMonitor);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    const auto belowTheBar = [&main](const QWidget *screen, const char *when) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        const QWidget *bar = main.menuWidget();
        const int barBottom = bar->mapToGlobal(QPoint(0, bar->height())).y();
        EXPECT_GT(bar->height(), 0);
        EXPECT_GE(screen->frameGeometry().top(), barBottom)
            << screen->objectName().toStdString() << " " << when << ": at " << screen->frameGeometry().top()
            << ", the menu bar ends at " << barBottom;
        EXPECT_EQ(partsOffTheMonitor(screen).join(", ").toStdString(), "")
            << screen->objectName().toStdString() << " " << when;
    };
    ModalWatcher watcher;
    for (const char *item : {"mnuOwnDetails", "mnuFee2"}) {
        watcher.onNext([&](QWidget *w) {
            belowTheBar(w, "on opening");
            for (int i = 0; i < 3; ++i)
                messages.answerInput(QStringLiteral("01-Apr-2023"));
            EXPECT_TRUE(runLookUp(qobject_cast<ui::Form *>(w), lookUps().value(QLatin1String(item))))
                << item << ": " << messages.texts().join('|').toStdString();
            belowTheBar(w, "after its look-up");
            w->close();
        });
        main.menuItem(QLatin1String(item))->trigger();
    }
    EXPECT_EQ(watcher.names, QStringList({"frmOwnDet", "frmFee2"}))
        << messages.texts().join('|').toStdString();
}

TEST_F(ScreensFitTest, TheScreensTheApprovalListOpensFitTheCounterMonitor)
{
    // The officer's screens show their verification frame beside what the
    // clerk entered: a registration, a fitness test (its late fee answered).
    frmFitCommercial::askPenalty = [](const QString &, const QString &) {
        return Print::PenaltyAnswer{QStringLiteral("Yes"), QStringLiteral("False"), {}};
    };
    QStringList measured;
    frmAprovPending::showScreen = [&measured](QDialog &screen) {
        screen.show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        measured << screen.objectName();
        EXPECT_EQ(partsOffTheMonitor(&screen).join(", ").toStdString(), "")
            << screen.objectName().toStdString();
        screen.close();
    };
    gblnApprovalMode = true;
    gstrApproveMode = QStringLiteral("R");
    ui::ScriptedMessages messages;
    // The clerk has entered the change of address paid under E4402.
    const QDate today = QDate::currentDate();
    gstrUserId = QStringLiteral("CLERK");
    ASSERT_EQ(clsRegistration().UpdateChangeOfAddress("E4402", "KA01AB4401",
                                                      {"14 LAKE ROAD", "", "MYSURU", "570001",
                                                       rt::formatDate(today),
                                                       rt::formatDate(today.addDays(-10)), "", ""},
                                                      gstrUserId, rt::formatDate(today), false, {}, {}, true),
              "success");
    gstrUserId = QStringLiteral("ADMIN");
    for (const char *receipt : {"FT2002", "E4402"}) {
        frmAprovPending list;
        list.txtRcptNo->setText(QLatin1String(receipt));
        list.txtRcptNo_Validate();
    }
    frmAprovPending::showScreen = [](QDialog &screen) { screen.exec(); };
    frmFitCommercial::askPenalty = nullptr;
    gblnApprovalMode = false;
    EXPECT_EQ(measured, QStringList({"frmFitCommercial", "frmOwnDet"}))
        << messages.texts().join('|').toStdString();
}

} // namespace
