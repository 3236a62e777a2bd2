#pragma once

// The README's demo roads: each test takes a fresh copy of the demo office
// and works the real screens as its cashier, clerk or officer would, from
// the main window's menus, through the screens' own boxes, buttons and keys.

#include "PdfText.h"
#include "QtPrinters.h"
#include "ScreenTest.h"
#include "TestDatabase.h"

#include "common/Main.h"
#include "common/clsDBConnect.h"
#include "common/forms/MenuState.h"
#include "common/forms/ScreenCatalog.h"
#include "common/globals.h"
#include "fees/forms/frmFee2.h"
#include "register/fees/PrintHeads.h"
#include "roadtax/forms/frmRoadTax.h"
#include "shell/ShellState.h"
#include "shell/forms/frmADM_Main.h"
#include "shell/forms/frmLogin.h"
#include "users/clsCheckUser.h"
#include "wiring/forms/AllScreens.h"

#include "platform/db/Connection.h"
#include "platform/report/Output.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/MessageBox.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

// Failures show texts as texts.
class DemoRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        database = std::make_unique<TestDatabase>(true);
        // The demo office is dated from the day it was made: its roads run
        // at noon of that day.
        made = value("SELECT MAX(ISSUE_DT) FROM RCPTNO_MAST WHERE USER_ID <> '-All-'").toDate();
        ASSERT_TRUE(made.isValid());
        // What the program reads from the office at start-up: its codes,
        // which every row it writes carries, and its headings.
        ASSERT_TRUE(clsDBConnect().setStateRtoCode());
        Main::loadPrintHeads(QStringLiteral("RCP"));
        rt::Clock::setFixed(QDateTime(made, QTime(12, 0)));
        // The demo users' passwords are made up when the office is created;
        // here each user's password is its id in small letters.
        for (const char *user : {"ADMIN", "CASHIER", "CLERK", "OFFICER"})
            ASSERT_EQ(TestDatabase::setOwnPassword(QLatin1String(user), QString::fromLatin1(user).toLower()),
                      "success");
        gstrUserId.clear();
        gblnDayBegun = gblnFeeCounterOpen = gblnTaxCounterOpen = false;
        gblnCashClosed = gblnCashier = gblnApprovalMode = false;
        MenuState::clear();
        ScreenCatalog::clear();
        Wiring::registerScreens();
        capture.emplace(printouts.path());
        main = std::make_unique<frmADM_Main>();
        // The screens open over the main window and below its menu bar, as
        // they do for a user, with the room that leaves them.
        main->show();
    }
    void TearDown() override
    {
        main.reset();
        capture.reset();
        gstrUserId.clear();
        gstrStateCd.clear();
        gintRtoCd = 0;
        MenuState::clear();
        ScreenCatalog::clear();
        database.reset();
    }

    // Logs in through the login form as a user types it.
    bool logIn(const QString &user)
    {
        frmLogin login(main.get());
        login.txtUserName->setText(user);
        login.txtPassword->setText(user.toLower());
        QTest::mouseClick(login.cmdOK, Qt::LeftButton);
        return login.result() == QDialog::Accepted;
    }
    void logOff()
    {
        messages.answer(ui::Answer::Yes);
        main->mnuLogOff_Click();
    }
    // "Start Day Begin Process": begins the day (the question answered Yes).
    QStringList beginTheDay()
    {
        messages.answer(ui::Answer::Yes);
        return choose(QStringLiteral("mnuDayBegin"), [](QWidget *screen) { click(screen, "cmdSave"); });
    }
    // The same screen again, once the day is begun: opens the fee and the
    // tax counter (each question answered Yes); every workstation sees the
    // change at its next refresh.
    void openTheCounters()
    {
        messages.answer(ui::Answer::Yes);
        messages.answer(ui::Answer::Yes);
        choose(QStringLiteral("mnuDayBegin"), [](QWidget *screen) {
            click(screen, "cmdStartFeeCounter");
            click(screen, "cmdStartTaxCounter");
            click(screen, "cmdExit");
        });
        Shell::refreshDayBegin();
        Shell::refreshCounterStates();
    }
    // The administrator begins the day and opens both counters, as on the
    // first morning, then logs off.
    void openTheOffice()
    {
        ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
        beginTheDay();
        openTheCounters();
        ASSERT_TRUE(gblnDayBegun && gblnFeeCounterOpen && gblnTaxCounterOpen) << shown().toStdString();
        logOff();
        messages.clear();
    }
    // What only the clerk takes down of a new car at its registration
    // entry: its owner's particulars beyond the name the cashier took, the
    // office it reports to, its maker, model, dealer and price.
    static void takeDownNewCar(QWidget *screen)
    {
        typeAll(screen, {{"txtOFatherName", "M SHETTY"},
                         {"txtAdd1", "21 HILL ROAD"},
                         {"txtAdd2", "DEMO NAGAR"},
                         {"txtCity", "BENGALURU"},
                         {"txtPinCode", "560004"},
                         {"txtPAdd1", "21 HILL ROAD"},
                         {"txtPAdd2", "DEMO NAGAR"},
                         {"txtPCity", "BENGALURU"},
                         {"txtPPin", "560004"},
                         {"txtMobileNo", "9845000001"}});
        typeIn(screen, "cboReportRTO", "RTO BENGALURU");
        pick(screen, "cboManufacturer", "MARUTI SUZUKI");
        typeIn(screen, "cboModel", "SWIFT VXI");
        pick(screen, "cboDealer", "CITY MOTORS");
        type(screen, "txtSaleAmt", "650000");
    }
    // Whether the office's penalty rule charges no late fine on the day the
    // demo office was made: it waives the fines of tax paid from 25 December
    // to 1 January.
    bool finesWaivedOnTheDayMade() const
    {
        return (made.month() == 12 && made.day() >= 25) || (made.month() == 1 && made.day() == 1);
    }

    // The administrator begins a later day of the office; the counters,
    // left open, stay open.
    void openTheOfficeOn(const QDate &day)
    {
        rt::Clock::setFixed(QDateTime(day, QTime(12, 0)));
        ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
        beginTheDay();
        Shell::refreshDayBegin();
        Shell::refreshCounterStates();
        if (!gblnFeeCounterOpen || !gblnTaxCounterOpen)
            openTheCounters();
        ASSERT_TRUE(gblnDayBegun && gblnFeeCounterOpen && gblnTaxCounterOpen) << shown().toStdString();
        logOff();
        messages.clear();
    }

    // Chooses a menu item; act works the screen it opens (modal: the test
    // waits in its event loop meanwhile) and closes it. Answers the names of
    // the screens that opened, none when the item refused.
    QStringList choose(const QString &menuItem, std::function<void(QWidget *)> act)
    {
        QAction *item = main->menuItem(menuItem);
        EXPECT_NE(item, nullptr) << menuItem.toStdString();
        if (!item)
            return {};
        EXPECT_TRUE(item->isVisible() && item->isEnabled()) << menuItem.toStdString();
        QStringList opened;
        bool acting = false;
        auto *timer = new QTimer;
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, timer, [&opened, &acting, act, timer] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || acting || opened.contains(modal->objectName()))
                return;
            acting = true;
            opened << modal->objectName();
            // The screen is the active window, so that clicks and keys move
            // the focus as they do for a user.
            QApplication::setActiveWindow(modal);
            EXPECT_TRUE(QTest::qWaitForWindowActive(modal)) << modal->objectName().toStdString();
            act(modal);
            if (modal->isVisible())
                modal->close();
            acting = false;
        });
        timer->start();
        item->trigger();
        timer->stop();
        timer->deleteLater();
        return opened;
    }

    template <typename T> static T *child(QWidget *screen, const QString &name)
    {
        T *found = screen->findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // Types into a box as a user does: click, the text, then Tab.
    static void type(QWidget *screen, const QString &box, const QString &text)
    {
        if (auto *edit = child<QLineEdit>(screen, box))
            type(edit, text);
    }
    static void type(QLineEdit *edit, const QString &text)
    {
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    // Types a date into a date box as the box shows dates (13-Dec-2026).
    static void typeDate(QLineEdit *box, const QDate &date)
    {
        type(box, rt::formatDate(date));
        EXPECT_EQ(box->text(), rt::formatDate(date)) << box->objectName().toStdString();
    }
    static void typeDate(QWidget *screen, const QString &box, const QDate &date)
    {
        if (auto *edit = child<QLineEdit>(screen, box))
            typeDate(edit, date);
    }
    // The new cover of KA01MA1005, whose cover ended, as the registration
    // screen's tab "History/New Insurance Detail" takes it: New India
    // Assurance for a year from today. An insurer, not the "no insurance"
    // the panel reads from the code "NA".
    void typeNewCover(QWidget *screen) const
    {
        openTab(screen, QStringLiteral("History/New Insurance Detail"));
        pick(screen, "cboInsuranceCmpny(1)", "NW: NEW INDIA");
        pick(screen, "cboInsuranceType(1)", "2");
        typeDate(screen, "txtInsuranceFrom(1)", made);
        typeDate(screen, "txtInsuranceDtUpto(1)", made.addDays(364));
        type(screen, "txtCoverNoteNo(1)", "CN1005C");
    }
    // A loan of Canara Bank, MG Road branch, financing the vehicle from
    // `from`, as the registration screen's tab "Hypothecation" takes it.
    static void addCanaraBankLoan(QWidget *screen, const QDate &from)
    {
        openTab(screen, QStringLiteral("Hypothecation"));
        click(screen, "cmdAddHP");
        pick(screen, "cboHPType", "HT");
        typeAll(screen, {{"txtHP(0)", "CANARA BANK"},
                         {"txtHP(1)", "MG ROAD BRANCH"},
                         {"txtHP(2)", "BENGALURU"},
                         {"txtHP(3)", "560001"}});
        typeDate(screen, "txtHP(4)", from);
        click(screen, "cmdHP");
    }
    // Ticks or unticks a tick box as a user does: a click on its box.
    static void tick(QAbstractButton *box)
    {
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect indicator = box->style()->subElementRect(
            qobject_cast<QCheckBox *>(box) ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator,
            &option, box);
        QTest::mouseClick(box, Qt::LeftButton, {}, indicator.center());
    }
    // The road tax counter's payment by one draft: "D: Payment by Draft" and
    // the draft's row on the State Bank.
    static void payByDraft(frmRoadTax *tax, const QString &number, const QDate &dated, qint64 amount)
    {
        ASSERT_TRUE(pick(tax->CboDraftCash, QStringLiteral("D: Payment by Draft")));
        type(tax->txtDraftNo[0], number);
        typeDate(tax->txtDraftDate[0], dated);
        type(tax->txtDraftAmt[0], QString::number(amount));
        ASSERT_TRUE(pick(tax->CboBank[0], QStringLiteral("STATE BANK OF INDIA")));
        type(tax->txtBranchName[0], QStringLiteral("DOCK ROAD"));
    }
    static void click(QWidget *screen, const QString &button)
    {
        if (auto *b = child<QAbstractButton>(screen, button))
            QTest::mouseClick(b, Qt::LeftButton);
    }
    // Chooses the first item of a list that begins with the text, as a user
    // does: a click opens the list, the pointer moves onto the item and Enter
    // takes it (a list ignores a click that comes right after its opening).
    static bool pick(QComboBox *list, const QString &text)
    {
        const int index = list->findText(text, Qt::MatchStartsWith);
        EXPECT_GE(index, 0) << list->objectName().toStdString() << ": " << text.toStdString();
        if (index < 0)
            return false;
        QTest::mouseClick(list, Qt::LeftButton);
        QAbstractItemView *view = list->view();
        EXPECT_TRUE(view->isVisible()) << list->objectName().toStdString();
        const QModelIndex item = view->model()->index(index, list->modelColumn(), view->rootIndex());
        view->scrollTo(item);
        QTest::mouseMove(view->viewport(), view->visualRect(item).center());
        if (view->currentIndex() != item)
            view->setCurrentIndex(item);
        QTest::keyClick(view, Qt::Key_Return);
        return list->currentIndex() == index;
    }
    static bool pick(QWidget *screen, const QString &list, const QString &text)
    {
        auto *box = child<QComboBox>(screen, list);
        return box && pick(box, text);
    }
    // Chooses the item of a list that ends with the text, as a user does.
    static bool pickEnding(QWidget *screen, const QString &list, const QString &end)
    {
        auto *box = child<QComboBox>(screen, list);
        const int at = box ? box->findText(end, Qt::MatchEndsWith) : -1;
        EXPECT_GE(at, 0) << list.toStdString() << ": " << end.toStdString();
        return at >= 0 && pick(box, box->itemText(at));
    }
    static bool pickFirst(QWidget *screen, const QString &list)
    {
        auto *box = child<QComboBox>(screen, list);
        EXPECT_TRUE(box && box->count() > 0) << list.toStdString();
        return box && box->count() > 0 && pick(box, box->itemText(0));
    }
    // The clerk's transfer panel, its transaction chosen: ASHOK HEGDE of
    // 7 HILL ROAD buys the vehicle (the sale date left as the screen
    // proposes it).
    static void transferFields(QWidget *s)
    {
        openTab(s, QStringLiteral("Transfer of Ownership"));
        pick(s, "cboTransfer(0)", "INDIVIDUAL");
        typeAll(s, {{"txtTransfer(0)", "ASHOK HEGDE"},
                    {"txtTransfer(1)", "V HEGDE"},
                    {"txtTransfer(2)", "7 HILL ROAD"},
                    {"txtTransfer(4)", "BENGALURU"},
                    {"txtTransfer(5)", "560011"},
                    {"txtTransfer(6)", "7 HILL ROAD"},
                    {"txtTransfer(8)", "BENGALURU"},
                    {"txtTransfer(9)", "560011"}});
        pick(s, "cboTransfer(1)", "SALE");
    }

    static QVariant value(const QString &sql, const QVariantList &params = {})
    {
        db::Recordset rs = gCnn.query(sql, params);
        return rs.eof() ? QVariant() : rs.field(0).value();
    }
    static qint64 number(const QString &sql, const QVariantList &params = {})
    {
        return value(sql, params).toLongLong();
    }
    QString shown() const { return messages.texts().join(QLatin1Char('|')); }

    // ---- The roads of registration, approval, fitness, certificates and enquiries

    // "Fee - Registered Vehicles" as the cashier works it: the vehicle looked
    // up, its lines chosen by fill, then Save, answering Yes to the amount
    // and to the paper (after the answers already given for the boxes before
    // them). The receipt printed ("" when none); shownTotal is the grand
    // total the screen showed.
    QString payForVehicle(const QString &series, const QString &number,
                          const std::function<void(frmFee2 &)> &fill, qint64 &shownTotal)
    {
        messages.answer(ui::Answer::Yes); // You have to pay Rs. ..., continue?
        messages.answer(ui::Answer::Yes); // Click Yes if paper is set for printing
        QString receipt;
        EXPECT_EQ(choose(QStringLiteral("mnuFee2"),
                         [&](QWidget *screen) {
                             auto *fee = qobject_cast<frmFee2 *>(screen);
                             ASSERT_NE(fee, nullptr);
                             type(screen, "txtVehNo", series);
                             type(screen, "txtVehNONum", number);
                             fill(*fee);
                             if (HasFatalFailure())
                                 return;
                             shownTotal = fee->txtGrTot->text().toLongLong();
                             click(screen, "cmdSave");
                             receipt = fee->lblPmtNo->text().section(QLatin1Char(' '), -1);
                         }),
                  QStringList{"frmFee2"});
        return receipt;
    }

    // The clerk's entry of one receipt: its transaction is the only one
    // paid on it, so the screen chooses it.
    void enter(const QString &receipt, const std::function<void(QWidget *)> &fill)
    {
        messages.clear();
        EXPECT_EQ(work(QStringLiteral("mnuOwnDetails"),
                       [&](QWidget *screen) {
                           typeIn(screen, "cboRcptNo", receipt);
                           fill(screen);
                           click(screen, "cmdSave");
                       }),
                  QStringList{"frmOwnDet"});
        EXPECT_TRUE(shown().contains(QStringLiteral("UPDATED RECEIPT NO : ") + receipt))
            << shown().toStdString();
    }
    // The officer approves a receipt typed into the approval list.
    void approve(const QString &receipt)
    {
        messages.clear();
        work(QStringLiteral("mnuGrntAprov"), {[&](QWidget *list) { type(list, "txtRcptNo", receipt); },
                                              [](QWidget *screen) {
                                                  click(screen, "optVerified");
                                                  click(screen, "cmdSave");
                                              },
                                              [](QWidget *) {}});
        EXPECT_TRUE(shown().contains(QStringLiteral("VERIFY RECEIPT NO : ") + receipt))
            << shown().toStdString();
        EXPECT_EQ(
            value("SELECT VERIFIED_FLAG || ' ' || VERIFIED_BY FROM VERIFY_DTLS WHERE RCPT_NO = ?", {receipt})
                .toString(),
            "Y OFFICER");
    }
    // Chooses a menu item and works the screens that come up one inside the
    // other (a list opening its case, a decision opening the print screen):
    // each act works the next screen that opens, in order, and a screen its
    // act leaves open is closed. A screen that opens when no act is left is
    // closed at once. Answers the names of the screens that opened.
    QStringList work(const QString &menuItem, QList<std::function<void(QWidget *)>> acts)
    {
        QAction *item = main->menuItem(menuItem);
        EXPECT_TRUE(item && item->isVisible() && item->isEnabled()) << menuItem.toStdString();
        if (!item)
            return {};
        QStringList opened;
        QList<QPointer<QWidget>> seen;
        // A timer never fires again inside its own slot: each screen worked
        // gets a watcher of its own for the screens it opens.
        std::vector<std::unique_ptr<QTimer>> watchers;
        std::function<void()> watch = [&] {
            auto *timer = watchers.emplace_back(std::make_unique<QTimer>()).get();
            timer->setInterval(5);
            QObject::connect(timer, &QTimer::timeout, timer, [&] {
                QWidget *modal = QApplication::activeModalWidget();
                if (!modal || seen.contains(modal))
                    return;
                seen << modal;
                opened << modal->objectName();
                if (acts.isEmpty()) {
                    modal->close();
                    return;
                }
                const std::function<void(QWidget *)> act = acts.takeFirst();
                watch();
                QApplication::setActiveWindow(modal);
                EXPECT_TRUE(QTest::qWaitForWindowActive(modal)) << modal->objectName().toStdString();
                const QPointer<QWidget> screen(modal);
                act(modal);
                if (screen && screen->isVisible())
                    screen->close();
            });
            timer->start();
        };
        watch();
        item->trigger();
        watchers.clear();
        return opened;
    }
    QStringList work(const QString &menuItem, std::function<void(QWidget *)> act)
    {
        return work(menuItem, QList<std::function<void(QWidget *)>>{std::move(act)});
    }
    // Types into the box of a list that takes typing, as into any box.
    static void typeIn(QWidget *screen, const QString &list, const QString &text)
    {
        if (auto *box = child<QComboBox>(screen, list); box && box->lineEdit())
            type(box->lineEdit(), text);
    }
    // Types into several boxes in turn: (box, text) pairs.
    static void typeAll(QWidget *screen, std::initializer_list<std::pair<const char *, const char *>> boxes)
    {
        for (const auto &[box, text] : boxes)
            type(screen, QLatin1String(box), QLatin1String(text));
    }
    // Ticks a tick box (or a round option) as a user does: a click on its box.
    static void tick(QWidget *screen, const QString &name)
    {
        if (auto *box = child<QAbstractButton>(screen, name))
            tick(box);
    }
    // Clicks (or double-clicks) the row of a list whose column holds the
    // text, as a user does; false when no row does.
    static bool clickRow(QTreeWidget *list, int column, const QString &text, bool twice = false)
    {
        for (int i = 0; list && i < list->topLevelItemCount(); ++i)
            if (QTreeWidgetItem *row = list->topLevelItem(i); row->text(column) == text) {
                list->scrollToItem(row);
                const QPoint at = list->visualItemRect(row).center();
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
                if (twice)
                    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
                return true;
            }
        ADD_FAILURE() << "no row " << text.toStdString();
        return false;
    }
    // Ticks the box of a list's row as a user does: a click on its tick box.
    static void tickRow(QTreeWidget *list, int row)
    {
        QTreeWidgetItem *item = list->topLevelItem(row);
        list->scrollToItem(item);
        QStyleOptionViewItem option;
        option.initFrom(list->viewport());
        option.rect = list->visualItemRect(item);
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
    }
    // Brings a tab to the front as a user does, by clicking it.
    static void openTab(QWidget *screen, const QString &caption)
    {
        QStringList tabbed;
        for (QTabWidget *tabs : screen->findChildren<QTabWidget *>())
            for (int i = 0; i < tabs->count(); ++i)
                if (tabbed << tabs->tabText(i).remove(QLatin1Char('&')); tabbed.last() == caption) {
                    QTabBar *bar = tabs->tabBar();
                    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
                    EXPECT_EQ(tabs->currentIndex(), i) << caption.toStdString();
                    return;
                }
        ADD_FAILURE() << "no tab " << caption.toStdString() << " among " << tabbed.join(',').toStdString();
    }
    // The officer's exemption of a vehicle's tax ("Tax" > "Tax Exemption"),
    // from a day up to another (none: until it is cleared), on the
    // commissioner's permission of its first day.
    void exemptTax(const char *series, const char *digits, const QDate &from, const QDate &to = {})
    {
        EXPECT_TRUE(logIn(QStringLiteral("OFFICER")));
        messages.clear();
        choose(QStringLiteral("mnuTaxExem"), [&](QWidget *s) {
            type(s, "txtRegNoPrefix", QLatin1String(series));
            type(s, "txtRegNo", QLatin1String(digits));
            typeDate(s, "txtDateFm", from);
            if (to.isValid())
                typeDate(s, "txtDateTo", to);
            typeAll(s, {{"txtAutho", "COMMISSIONER"}, {"txtPerNo", "EX1"}});
            typeDate(s, "txtPerDate", from);
            click(s, "cmdSave");
        });
        EXPECT_EQ(messages.lastText(), QStringLiteral("Tax exempted for vehicle No. '%1%2'")
                                           .arg(QLatin1String(series), QLatin1String(digits)))
            << shown().toStdString();
        logOff();
    }
    // "Tax" > "Road Tax - Collection" with the vehicle of series and digits
    // looked up by its registration number; work goes on with the screen.
    void atTheTaxCounter(const QString &series, const QString &digits,
                         const std::function<void(frmRoadTax *)> &work)
    {
        choose(QStringLiteral("mnuTaxCalc"), [&](QWidget *screen) {
            auto *tax = qobject_cast<frmRoadTax *>(screen);
            ASSERT_NE(tax, nullptr);
            ASSERT_TRUE(pick(tax->cboMainLabel, QStringLiteral("Registration No")));
            type(screen, "txtRegNoPrefix", series);
            type(screen, "txtRegNo", digits);
            work(tax);
        });
    }
    // "Fee" > "Fee - Registered Vehicles" with the vehicle of series and
    // digits looked up (what the look-up said cleared); work goes on with the
    // screen.
    void atTheFeeCounter(const QString &series, const QString &digits,
                         const std::function<void(frmFee2 *)> &work)
    {
        choose(QStringLiteral("mnuFee2"), [&](QWidget *screen) {
            auto *fee = qobject_cast<frmFee2 *>(screen);
            ASSERT_NE(fee, nullptr);
            type(screen, "txtVehNo", series);
            type(screen, "txtVehNONum", digits);
            messages.clear();
            work(fee);
        });
    }
    // Saves in cash what the tax counter shows: Yes to the save and to the
    // paper set for the receipt. Answers the last receipt number shown.
    QString collectInCash(frmRoadTax *tax)
    {
        messages.answer(ui::Answer::Yes); // Do you want to save?
        messages.answer(ui::Answer::Yes); // paper set for the receipt
        click(tax, "btnSave");
        return tax->lblRcptNo->text().section(QLatin1Char(' '), -1);
    }
    // The demo cab KA01TX2003's balance of last year, which an order left
    // open and every judge of tax paid reads owed, collected in cash at the
    // road tax counter by the cashier (the office open): its receipt.
    QString cabsBalancePaid()
    {
        EXPECT_TRUE(logIn(QStringLiteral("CASHIER")));
        messages.clear();
        QString receipt;
        atTheTaxCounter(QStringLiteral("KA01TX"), QStringLiteral("2003"), [&](frmRoadTax *tax) {
            EXPECT_EQ(tax->cboTaxMode->currentText(), "Balance/Diff. Tax");
            receipt = collectInCash(tax);
        });
        EXPECT_FALSE(receipt.isEmpty()) << shown().toStdString();
        logOff();
        return receipt;
    }
    // The vehicle's road tax paid at another office, recorded at the tax
    // counter ("O:"): that office's receipt number and date, and the amount
    // the counter shows due as its amount; the cashier answers Yes to all.
    void recordTaxPaidElsewhere(const QString &series, const QString &digits, const QString &office,
                                const QString &number, const QDate &paidOn)
    {
        messages.clear();
        atTheTaxCounter(series, digits, [&](frmRoadTax *tax) {
            const QString total = tax->txtNetTotal->text();
            tax->CboDraftCash->setCurrentIndex(tax->CboDraftCash->findText("O:", Qt::MatchStartsWith));
            tax->txtOffName->setText(office);
            tax->txtOffRcptNo->setText(number);
            tax->txtOffRcptDt->setText(rt::formatDate(paidOn));
            tax->txtOffRcptAmt->setText(total);
            tax->validateControl(tax->txtOffRcptAmt);
            messages.answer(ui::Answer::Yes); // the fee taken here in cash
            messages.answer(ui::Answer::Yes); // Do you want to save?
            messages.answer(ui::Answer::Yes); // paper set for the receipt
            click(tax, "btnSave");
        });
    }
    // The text of the last printout of a report (its PDF read back), empty
    // when none was printed.
    QString printed(const QString &reportName) const
    {
        for (qsizetype i = capture->jobs().size() - 1; i >= 0; --i)
            if (capture->jobs().at(i).report.name() == reportName)
                return pdfText(capture->jobs().at(i).pdfPath);
        return {};
    }
    QStringList printedReports() const
    {
        QStringList names;
        for (const report::OutputCapture::Job &job : capture->jobs())
            names << job.report.name();
        return names;
    }

    std::unique_ptr<TestDatabase> database;
    QDate made;
    ui::ScriptedMessages messages;
    QTemporaryDir printouts;
    std::optional<report::OutputCapture> capture;
    std::unique_ptr<frmADM_Main> main;
};
