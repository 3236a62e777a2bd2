// Every screen the menus open fits a counter's monitor (1366 x 768), with
// every button within reach, when it opens and after its main look-up; its
// boxes that take no input look closed then, and take no text middle-clicked
// or dropped onto them.
#include "ShellFixture.h"
#include "common/ConnectionSettings.h"
#include "fitness/clsFitness.h"
#include "fitness/forms/frmFitCommercial.h"
#include "regentry/forms/frmAprovPending.h"
#include "register/clsRegistration.h"
#include "register/fees/FitnessFees.h"
#include "register/fees/clsRegistrationFees.h"
#include "register/queue/ApprovalQueue.h"
#include "register/queue/PendingText.h"
#include "shell/forms/frmADM_Main.h"
#include "shell/forms/frmLogin.h"
#include "users/clsCheckUser.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QDialog>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

namespace {

// The main look-up of a screen: the boxes to fill and the box whose check
// runs the look-up, with the demo office's vehicle or receipt for it; then
// the states the screen grows into, each measured again.
struct LookUp
{
    std::vector<std::pair<const char *, const char *>> boxes;
    const char *checked;
    std::vector<std::pair<const char *, std::function<void(QWidget *)>>> states = {};
};

// Chooses the entry of a list that starts with the text.
std::function<void(QWidget *)> choose(const char *list, const char *text)
{
    return [list, text](QWidget *screen) {
        auto *box = screen->findChild<QComboBox *>(QLatin1String(list));
        ASSERT_TRUE(box) << list;
        const int index = box->findText(QLatin1String(text), Qt::MatchStartsWith);
        ASSERT_GE(index, 0) << list << ": " << text;
        box->setCurrentIndex(index);
    };
}

// Looks up another key in the box, as leaving it does.
std::function<void(QWidget *)> lookUpAgain(const char *box, const char *key)
{
    return [box, key](QWidget *screen) {
        auto *edit = screen->findChild<QLineEdit *>(QLatin1String(box));
        ASSERT_TRUE(edit) << box;
        edit->setText(QLatin1String(key));
        auto *form = qobject_cast<ui::Form *>(screen);
        ASSERT_TRUE(form && form->validateControl(edit)) << box << ": " << key;
    };
}

// By menu item: a screen opened in several modes looks up by each mode's key.
const QHash<QString, LookUp> &lookUps()
{
    static const QHash<QString, LookUp> table{
        {"mnuOwnDetails",
         {{{"cboRcptNo", "N1001"}},
          "cboRcptNo",
          {{"a temporary registration's tab", choose("cboRegnType", "T")}}}},
        {"mnuChgRegData", {{{"txtRegNoPrefix", "KA01HS"}, {"txtRegNo", "4301"}}, "txtRegNo"}},
        {"mnuAdvSearch", {{{"txtRegNoPrefix", "KA01HS"}, {"txtRegNo", "4301"}}, "txtRegNo"}},
        {"mnuScrRep", {{{"txtRegNoPrefix", "KA01HS"}, {"txtRegNo", "4301"}}, "txtRegNo"}},
        // The new-vehicle counter takes cash only: a draft chosen by code adds nothing.
        {"mnuNewReg",
         {{{"txtChasisNo", "MA3DEMO4101"}}, "txtChasisNo", {{"paid by draft", choose("cboMode", "D")}}}},
        {"mnuFee2",
         {{{"txtVehNo", "KA01MC"}, {"txtVehNONum", "2101"}},
          "txtVehNONum",
          {{"paid by draft", choose("cboPaymentMode", "D")},
           {"with a transfer line", choose("cboFee1", "TRANSFER OF OWNERSHIP")}}}},
        {"mnuFeeTaxRelated",
         {{{"txtVehNo", "KA01MC"}, {"txtVehNONum", "2101"}},
          "txtVehNONum",
          {{"paid by draft", choose("cboPaymentMode", "D")}}}},
        {"mnuTaxCalc",
         {{{"txtRegNoPrefix", "KA01TX"}, {"txtRegNo", "2002"}},
          "txtRegNo",
          {{"paid by draft", choose("CboDraftCash", "D")}}}},
        {"mnuTaxAcess", {{{"txtRegNoPrefix", "KA01TX"}, {"txtRegNo", "2002"}}, "txtRegNo"}},
        {"mnuRcptStatus",
         {{{"txtRcptNo", "4701"}},
          "txtRcptNo",
          {{"a cancelled receipt", lookUpAgain("txtRcptNo", "D1009")}}}},
        {"mnuDisposeRcpt", {{{"txtRcptNo", "4701"}}, "txtRcptNo"}},
        {"mnuPrintNewRC", {{{"txtRegNo", "N4501"}}, "txtRegNo"}},
        {"mnuComVehFitDtl", {{{"txtRcptNo", "FT2002"}}, "txtRcptNo"}},
        {"mnuFitBacklog", {{{"txtRegNoPrefix", "KA01"}, {"txtRegNo", "2001"}}, "txtRegNo"}},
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

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
}

// What of a shown screen the counter's monitor does not show whole: parts off
// the monitor, or fields under a scroll bar or cut; on a screen with tabs,
// each tab the user can open is measured in front.
QStringList outOfReach(QWidget *screen)
{
    settle();
    QStringList out = partsOffTheMonitor(screen) + partsOutOfView(screen) + listColumnsCut(screen);
    // The offscreen monitor has no window manager: on a counter's desktop the
    // main window's title bar (some 30 px) pushes the screens down as well,
    // and they must still end above the 48 px kept for their own frame.
    constexpr int kTitleBar = 30;
    constexpr int kFrameAllowance = 48;
    if (const int bottom = screen->frameGeometry().bottom() + kTitleBar;
        bottom > screen->screen()->availableGeometry().bottom() - kFrameAllowance)
        out << QStringLiteral("%1 ends at %2 below a title bar").arg(screen->objectName()).arg(bottom);
    for (QTabWidget *tabs : screen->findChildren<QTabWidget *>()) {
        if (!tabs->isVisibleTo(screen))
            continue;
        const int shown = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == shown || !tabs->isTabEnabled(i) || !tabs->isTabVisible(i))
                continue;
            {
                const QSignalBlocker quiet(tabs);
                tabs->setCurrentIndex(i);
            }
            settle();
            for (const QString &part :
                 partsOffTheMonitor(screen) + partsOutOfView(screen) + listColumnsCut(screen))
                out << QStringLiteral("(tab \"%1\") %2").arg(tabs->tabText(i), part);
        }
        const QSignalBlocker quiet(tabs);
        tabs->setCurrentIndex(shown);
    }
    out.removeDuplicates();
    return out;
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
        // The day begun and the counters open, as the counters' screens are
        // opened from the menu.
        TestDatabase::openCounters(QStringLiteral("ADMIN"));
        gblnDayBegun = gblnFeeCounterOpen = gblnTaxCounterOpen = true;
    }
};

TEST_F(ScreensFitTest, EveryScreenOfTheMenuFitsTheCounterMonitor)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), kCounterMonitor);
    frmADM_Main main;
    main.placeOnMonitor();
    main.show();
    ui::ScriptedMessages messages;
    QStringList opened;
    // The tax slab editor is measured with its own layout, by its own tests.
    forEachMenuScreen(main, {QStringLiteral("frmTaxSlab")}, [&](const QString &item, QWidget *w) {
        opened << w->objectName();
        EXPECT_EQ(outOfReach(w).join(", ").toStdString(), "") << item.toStdString() << " on opening";
        EXPECT_EQ(closedBoxesLookingOpen(w).join(", ").toStdString(), "")
            << item.toStdString() << " on opening";
        EXPECT_EQ(closedBoxesTakingText(w).join(", ").toStdString(), "")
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
            EXPECT_EQ(outOfReach(w).join(", ").toStdString(), "")
                << item.toStdString() << " after its look-up";
            EXPECT_EQ(closedBoxesLookingOpen(w).join(", ").toStdString(), "")
                << item.toStdString() << " after its look-up";
            EXPECT_EQ(closedBoxesTakingText(w).join(", ").toStdString(), "")
                << item.toStdString() << " after its look-up";
            // What the screen grows into stays within the width it has.
            const int width = w->width();
            for (const auto &[state, reach] : lookUp->states) {
                reach(w);
                EXPECT_EQ(outOfReach(w).join(", ").toStdString(), "") << item.toStdString() << " " << state;
                EXPECT_EQ(w->width(), width) << item.toStdString() << " " << state;
            }
        }
        w->close();
    });
    std::cerr << opened.join(' ').toStdString() << std::endl;
    // Every screen of the menus was opened (each counter once per item).
    EXPECT_GE(opened.size(), 40) << opened.join(' ').toStdString();
    for (const char *counter : {"frmFee1", "frmFee2", "frmRoadTax", "frmOwnDet"})
        EXPECT_TRUE(opened.contains(QLatin1String(counter))) << counter;
}

// Every screen the menus open can be left from the keyboard: Esc closes it
// (a screen holding typed edits asks first, which a fresh one never does).
TEST_F(ScreensFitTest, EveryScreenOfTheMenuClosesOnEscape)
{
    frmADM_Main main;
    main.show();
    ui::ScriptedMessages messages;
    QStringList opened;
    QStringList stayed;
    forEachMenuScreen(main, {}, [&](const QString &item, QWidget *screen) {
        opened << screen->objectName();
        messages.clear();
        // Esc as the keyboard sends it, to the control that has the focus.
        QWidget *focused = QApplication::focusWidget();
        QTest::keyClick(focused && screen->isAncestorOf(focused) ? focused : screen, Qt::Key_Escape);
        QCoreApplication::processEvents();
        if (screen->isVisible()) {
            stayed
                << QStringLiteral("%1 (%2) %3").arg(screen->objectName(), item, messages.texts().join('|'));
            screen->close();
        }
    });
    EXPECT_EQ(stayed.join(", ").toStdString(), "");
    // Every screen of the menus was opened, among them those that had no way out.
    for (const char *screen : {"frmDateWiseReportShow", "frmPrintFitness", "frmPrintNoc", "frmReAssign",
                               "frmCloseCash", "frmBlackList", "frmDayBegin", "frmUserMgt", "frmMasters"})
        EXPECT_TRUE(opened.contains(QLatin1String(screen)))
            << screen << ": " << opened.join(' ').toStdString();
    EXPECT_GE(opened.size(), 40) << opened.join(' ').toStdString();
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
    // The office opened for the day as it is stored: the main window's
    // refresh, which reads the stored state every two seconds, keeps it open
    // however long the screens take.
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
        EXPECT_EQ(outOfReach(const_cast<QWidget *>(screen)).join(", ").toStdString(), "")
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
    // clerk entered: a registration, a fitness test (its late fee answered),
    // a duplicate certificate; the registration and the duplicate were
    // disapproved by a colleague, whom they name beside his reason.
    frmFitCommercial::askPenalty = [](const QString &, const QString &) {
        return Print::PenaltyAnswer{QStringLiteral("Yes"), QStringLiteral("False"), {}};
    };
    // The late fitness test's penalty, asked by the officer, has been taken
    // at the counter: the test opens for its decision.
    {
        const QString lateBus = QStringLiteral("KA01  2002");
        TestDatabase::actAs(QStringLiteral("OFFICER"), QStringLiteral("mnuComVehFitDtl"));
        const std::optional<FitnessFees::LatePenalty> penalty =
            FitnessFees::latePenalty(lateBus, QStringLiteral("FT2002"));
        ASSERT_TRUE(penalty.has_value());
        ASSERT_EQ(clsFitness().updateFitnessPenalty(FitnessFees::notPaidRemark(penalty->owed()),
                                                    QStringLiteral("FT2002")),
                  "success");
        clsRegistrationFees::AccountPosting fine;
        fine.strVehNo = lateBus;
        fine.strRcptDt = rt::formatDate(rt::Clock::today());
        fine.strUserName = QStringLiteral("CASHIER");
        fine.lines.dblFines[0] = double(penalty->owed());
        TestDatabase::openCounters(fine.strUserName);
        ASSERT_FALSE(clsRegistrationFees().updateAccount(fine).startsWith(QLatin1String("Error")));
    }
    QStringList measured;
    frmAprovPending::showScreen = [&measured](QDialog &screen) {
        screen.show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        measured << screen.objectName();
        EXPECT_EQ(outOfReach(&screen).join(", ").toStdString(), "") << screen.objectName().toStdString();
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
    const QStringList duplicate{"TORN", "", "", "", "HDFC/77"};
    ASSERT_EQ(clsRegistration().updateDuplicateCertificate("KA01MA1002", "D1002", duplicate, 29, gstrUserId,
                                                           rt::formatDate(today), false, false, {}, true),
              "success");
    gstrUserId = QStringLiteral("OFFICER");
    const QString reason = QStringLiteral("THE PROOF OF THE NEW ADDRESS GIVEN DOES NOT NAME THE OWNER");
    ApprovalQueue::noteShownCase("E4402", 54);
    ASSERT_EQ(clsRegistration().UpdateChangeOfAddress(
                  "E4402", "KA01AB4401",
                  PendingText::split(clsRegistration().getTempAproveDtl("E4402", 54).text("DESP")),
                  gstrUserId, rt::formatDate(today), true, "N", reason, false),
              "VerifySuccess");
    ApprovalQueue::noteShownCase("D1002", 29);
    ASSERT_EQ(clsRegistration().updateDuplicateCertificate("KA01MA1002", "D1002", duplicate, 29, gstrUserId,
                                                           rt::formatDate(today), false, true, reason, false),
              "VerifySuccess");
    gstrUserId = QStringLiteral("ADMIN");
    for (const char *receipt : {"FT2002", "E4402", "D1002"}) {
        frmAprovPending list;
        ASSERT_TRUE(showActive(&list));
        // Nothing listed yet: the columns' headings fit the list.
        EXPECT_EQ(list.lstPendingcases->horizontalScrollBar()->maximum(), 0);
        list.txtRcptNo->setText(QLatin1String(receipt));
        list.txtRcptNo_Validate();
        // The list keeps the case, each column whole: a remark naming its
        // officer wraps within its column, and the list never scrolls across.
        EXPECT_EQ(outOfReach(&list).join(", ").toStdString(), "") << receipt;
        const QTreeWidget *cases = list.lstPendingcases;
        ASSERT_EQ(cases->topLevelItemCount(), 1) << receipt;
        EXPECT_EQ(cases->horizontalScrollBar()->maximum(), 0) << receipt;
        for (int column = 0; column < cases->columnCount(); ++column)
            EXPECT_TRUE(showsWhole(cases, cases->model()->index(0, column)))
                << receipt << " column " << column << ": "
                << cases->topLevelItem(0)->text(column).toStdString();
    }
    frmAprovPending::showScreen = [](QDialog &screen) { screen.exec(); };
    frmFitCommercial::askPenalty = nullptr;
    gblnApprovalMode = false;
    EXPECT_EQ(measured, QStringList({"frmFitCommercial", "frmOwnDet", "frmDupRC"}))
        << messages.texts().join('|').toStdString();
}

} // namespace
