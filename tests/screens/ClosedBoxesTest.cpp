// On the real screens of the demo office, a box that takes no input looks
// closed, and a click on a box that cannot take the focus leaves the keys to
// the box the focus is shown in (saying why where the screen refuses the
// box): the inspection's engine number and colour of a registered vehicle
// whose register lacks them, the duplicate screen's financier reference of a
// car no financier holds, and the new-vehicle fee screen's owner's name
// before a chassis is found. A box a screen closed takes no text by any way
// it could come (the middle button, a drop, its menu, a key or a paste
// typed after a click on it), and what is saved and printed is what the
// screen put in it.
#include "CounterFees.h"
#include "DemoOfficeFixture.h"
#include "DemoRoad.h"
#include "ScreenTest.h"
#include "common/globals.h"
#include "fees/forms/frmFee1.h"
#include "fitness/forms/frmFitCommercial.h"
#include "postreg/forms/frmDupRC.h"

#include "platform/runtime/Clock.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

#include <functional>
#include <memory>

namespace {

class ClosedBoxesTest : public DemoOfficeTest
{
protected:
    void SetUp() override
    {
        DemoOfficeTest::SetUp();
        // The inspected vehicle is due, so that the counter takes its fitness fee.
        fitnessDueWithinTheMonth({QStringLiteral("KA01TX2005")});
    }
    void TearDown() override
    {
        screen.reset();
        // The screens' modes reach no later test.
        gintFitnessMode = 0;
        gstrFitnessScreen.clear();
        gstrPurCdList.clear();
        gblnApprovalMode = false;
        gblnFeeCounterOpen = false;
        DemoOfficeTest::TearDown();
    }
    template <typename T> T *child(const char *name) const
    {
        T *found = screen->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Clicks a box and types into whatever has the focus then, as a user does.
    static void clickAndType(QWidget *box, const QString &text)
    {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        QTest::keyClicks(nullptr, text);
    }
    static void pick(QComboBox *list, const QString &start)
    {
        list->setCurrentIndex(list->findText(start, Qt::MatchStartsWith));
        ASSERT_GE(list->currentIndex(), 0) << start.toStdString();
    }

    ui::ScriptedMessages messages;
    std::unique_ptr<ui::Form> screen;
};

// The inspector enters the fitness test of KA01TX2005 against its fitness fee
// receipt: the register holds neither its engine number nor its colour, and
// its particulars are the register's, not his to change.
void openInspection(std::unique_ptr<ui::Form> &screen)
{
    const QString receipt = payServiceFee(QStringLiteral("KA01TX2005"), 0, 400, rt::Clock::today());
    ASSERT_FALSE(receipt.startsWith(QLatin1String("Error"))) << receipt.toStdString();
    TestDatabase::actAs(QStringLiteral("CLERK"), QStringLiteral("mnuComVehFitDtl"));
    gblnApprovalMode = false;
    gintFitnessMode = 1;
    gstrFitnessScreen = QStringLiteral("New Fitness");
    auto *inspection = new frmFitCommercial;
    screen.reset(inspection);
    ASSERT_TRUE(showActive(inspection));
    inspection->txtRcptNo->setFocus();
    QTest::keyClicks(inspection->txtRcptNo, receipt);
    QTest::keyClick(inspection->txtRcptNo, Qt::Key_Tab);
    ASSERT_EQ(inspection->txtChasisNo->text(), QStringLiteral("TXDEMO2005"));
    ASSERT_TRUE(inspection->txtEngNo->text().isEmpty() && inspection->txtColor->text().isEmpty());
    // In the time box, its offered time selected.
    QTest::mouseClick(inspection->txtFitnessTestTime, Qt::LeftButton);
    QApplication::processEvents();
}

// The clerk enters the duplicate certificate paid under D1001 by the owner of
// KA01MA1001, which no financier holds; he has lost it and names the police
// station of his report.
void openDuplicate(std::unique_ptr<ui::Form> &screen)
{
    TestDatabase::actAs(QStringLiteral("CLERK"), QStringLiteral("mnuDupRC"));
    gblnApprovalMode = false;
    auto *duplicate = new frmDupRC;
    screen.reset(duplicate);
    ASSERT_TRUE(showActive(duplicate));
    auto *receipt = duplicate->findChild<QLineEdit *>(QStringLiteral("txtRcptNo"));
    receipt->setFocus();
    QTest::keyClicks(receipt, QStringLiteral("D1001"));
    QTest::keyClick(receipt, Qt::Key_Tab);
    auto *reason = duplicate->findChild<QComboBox *>(QStringLiteral("cboReason"));
    reason->setCurrentIndex(reason->findText(QStringLiteral("LOST")));
    auto *station = duplicate->findChild<QLineEdit *>(QStringLiteral("txtPoliceStn"));
    ASSERT_TRUE(station->isVisible());
    QTest::mouseClick(station, Qt::LeftButton);
    QTest::keyClicks(nullptr, QStringLiteral("JAYANAGAR PS"));
}

// The cashier opens the new-vehicle fee screen: the chassis comes first.
void openNewVehicleFee(std::unique_ptr<ui::Form> &screen)
{
    gblnFeeCounterOpen = true;
    auto *fee = new frmFee1;
    screen.reset(fee);
    ASSERT_TRUE(showActive(fee));
    QTest::mouseClick(fee->txtChasisNo, Qt::LeftButton);
}

TEST_F(ClosedBoxesTest, AClickOnABoxThatTakesNothingLeavesTheKeysToTheBoxShowingTheFocus)
{
    const struct
    {
        const char *screen;
        std::function<void(std::unique_ptr<ui::Form> &)> open;
        const char *focused;               // the box the focus is in
        std::vector<const char *> clicked; // the boxes clicked, each followed by typing
        bool closed;                       // whether the boxes clicked take no input
        QString told;                      // what each click says ("" nothing)
    } cases[] = {
        {"inspection", openInspection, "txtFitnessTestTime", {"txtEngNo", "txtColor"}, true, {}},
        {"duplicate", openDuplicate, "txtPoliceStn", {"txtFinRefNo"}, true, {}},
        {"new-vehicle fee",
         openNewVehicleFee,
         "txtChasisNo",
         {"txtOName", "txtOName"},
         false,
         QStringLiteral("Chassis no. should be minimum of 3 digit..")},
    };
    const QColor disabledLook = QApplication::palette().color(QPalette::Disabled, QPalette::Base);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.screen);
        c.open(screen);
        if (HasFatalFailure())
            return;
        auto *focused = child<QLineEdit>(c.focused);
        ASSERT_EQ(QApplication::focusWidget(), focused);
        // Each click leaves the focus, shown, where it was (saying why where
        // the screen refuses the box clicked); what is typed then goes there.
        QStringList before;
        for (const char *name : c.clicked) {
            SCOPED_TRACE(name);
            auto *clicked = child<QLineEdit>(name);
            before << clicked->text();
            EXPECT_EQ(!clicked->isEnabled(), c.closed);
            if (c.closed) {
                EXPECT_EQ(clicked->palette().color(QPalette::Base), disabledLook);
            }
            messages.clear();
            QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(4, clicked->height() / 2));
            EXPECT_EQ(messages.texts(), c.told.isEmpty() ? QStringList() : QStringList{c.told});
            EXPECT_EQ(QApplication::focusWidget(), focused);
            EXPECT_EQ(ui::backColor(focused), ui::focusColor());
        }
        QTest::keyClicks(nullptr, QStringLiteral("WHITE"));
        EXPECT_TRUE(focused->text().contains(QStringLiteral("WHITE"))) << focused->text().toStdString();
        for (qsizetype i = 0; i < before.size(); ++i)
            EXPECT_EQ(child<QLineEdit>(c.clicked[size_t(i)])->text(), before[i]) << c.clicked[size_t(i)];
        screen.reset();
    }
}

// What was typed into the time box by mistake is refused aloud, whole, when
// the box is left, and stays there to be replaced; a time on either clock is
// taken.
TEST_F(ClosedBoxesTest, TheTestTimeBoxTakesOnlyATime)
{
    openInspection(screen);
    if (HasFatalFailure())
        return;
    auto *inspection = static_cast<frmFitCommercial *>(screen.get());
    QLineEdit *time = inspection->txtFitnessTestTime;
    QTest::keyClicks(time, QStringLiteral("ENG2005"));
    clickAndType(inspection->txtEngNo, QStringLiteral("WHITE"));
    ASSERT_EQ(time->text(), QStringLiteral("ENG2005WHIT"));
    messages.clear();
    QTest::keyClick(time, Qt::Key_Tab);
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("\"ENG2005WHIT\" is not a time. Enter the Fitness Test time as "
                             "HH:MM, for example 02:35 PM or 14:35."));
    EXPECT_EQ(QApplication::focusWidget(), time);
    EXPECT_EQ(time->text(), QStringLiteral("ENG2005WHIT"));
    for (const QString &taken : {QStringLiteral("14:35"), QStringLiteral("02:35 PM")}) {
        time->setFocus();
        time->selectAll();
        QTest::keyClicks(time, taken);
        messages.clear();
        QTest::keyClick(time, Qt::Key_Tab);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
        EXPECT_NE(QApplication::focusWidget(), time) << taken.toStdString();
    }
}

} // namespace

namespace {

// The demo office's counters: closed boxes tried by every way text comes.
class ClosedBoxRoutes : public DemoRoad
{
protected:
    // Every way a user could try to put the text into a closed box: a click
    // on it and the text typed, pasted and undone (which reach the box the
    // focus stays in: a list here, which takes none of them), the middle
    // button, a drop from another program and its menu's Paste. Nothing is
    // said, and the box keeps what it showed.
    void tryEveryRoute(QWidget *box, const QString &text, bool keys = true)
    {
        SCOPED_TRACE(box->objectName().toStdString());
        auto *area = qobject_cast<QPlainTextEdit *>(box);
        QWidget *pointed = area ? area->viewport() : box;
        const QString held = ui::controlText(box);
        QWidget *focus = QApplication::focusWidget();
        const qsizetype told = messages.texts().size();
        if (keys) {
            QTest::mouseClick(pointed, Qt::LeftButton, {}, QPoint(4, pointed->height() / 2));
            ASSERT_EQ(QApplication::focusWidget(), focus);
            QTest::keyClicks(focus, text);
            QApplication::clipboard()->setText(text);
            x11Key(focus, Qt::Key_V, Qt::ControlModifier, "\x16");
            x11Key(focus, Qt::Key_Insert, Qt::ShiftModifier, "");
            x11Key(focus, Qt::Key_Z, Qt::ControlModifier, "\x1a");
        }
        middleClickText(pointed, text);
        dropText(pointed, text);
        QApplication::clipboard()->setText(text);
        QContextMenuEvent menuAsked(QContextMenuEvent::Mouse, pointed->rect().center(),
                                    pointed->mapToGlobal(pointed->rect().center()));
        QApplication::sendEvent(pointed, &menuAsked);
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (QAction *action : menu->actions())
                if (action->isEnabled() && action->text().startsWith(QLineEdit::tr("&Paste")))
                    action->trigger();
            menu->close();
            box->window()->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(box->window()));
        }
        QApplication::processEvents();
        EXPECT_EQ(ui::controlText(box), held);
        EXPECT_EQ(messages.texts().mid(told), QStringList()) << shown().toStdString();
        if (focus)
            focus->setFocus();
    }
};

} // namespace

// "Fee - Registered Vehicles": the renewal of KA01MA1004 and the fitness fee
// of the taxi KA01MC2101. The fixed amount, the fine of an empty line (both
// disabled), the owner's name (disabled) and the totals (read-only) take
// nothing; the cashier is asked for the total the screen showed, the
// account holds it and the receipt prints it with the owner's name as the
// register holds it.
TEST_F(ClosedBoxRoutes, TheFeeCountersFixedAmountsAndNamesTakeNothingAndTheReceiptShowsTheirs)
{
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    const struct
    {
        const char *series, *number, *fee, *owner;
    } cases[] = {
        {"KA01MA", "1004", "RENEWAL OF REGISTRATION", "GOPAL KRISHNA"},
        {"KA01MC", "2101", "FITNESS FEE ", "MEENA CABS"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        messages.clear();
        const qsizetype printedBefore = capture->jobs().size();
        qint64 shownTotal = 0;
        QString amount, owner;
        const QString receipt = payForVehicle(
            QLatin1String(c.series), QLatin1String(c.number),
            [&](frmFee2 &fee) {
                ASSERT_TRUE(pick(fee.cboFee1[0], QLatin1String(c.fee))) << shown().toStdString();
                // The focus stays in the fee list the cashier chose from.
                ASSERT_EQ(QApplication::focusWidget(), fee.cboFee1[0]);
                amount = fee.txtFeeAmt1[0]->text();
                owner = fee.txtOName->text();
                ASSERT_EQ(owner, QLatin1String(c.owner));
                for (QLineEdit *closed : {fee.txtFeeAmt1[0], fee.txtFine1[1], fee.txtTot1[0], fee.txtGrTot})
                    tryEveryRoute(closed, QStringLiteral("9"));
                tryEveryRoute(fee.txtOName, QStringLiteral("ZED "));
                messages.clear();
            },
            shownTotal);
        ASSERT_FALSE(receipt.isEmpty()) << shown().toStdString();
        EXPECT_EQ(messages.texts().value(0),
                  QStringLiteral("You have to pay Rs. %1, continue?").arg(shownTotal));
        const qint64 paid =
            number("SELECT (SELECT COALESCE(SUM(FEES + FINE), 0) FROM ACCOUNT WHERE RECP_NO = ?) "
                   "+ (SELECT COALESCE(SUM(FEES + FINE), 0) FROM FITNESS_FEE WHERE RECP_NO = ?)",
                   {receipt, receipt});
        EXPECT_EQ(paid, shownTotal);
        ASSERT_GT(capture->jobs().size(), printedBefore);
        const QString printedReceipt = pdfText(capture->jobs().last().pdfPath).simplified();
        EXPECT_TRUE(printedReceipt.contains(QString::number(paid))) << printedReceipt.toStdString();
        EXPECT_TRUE(printedReceipt.contains(owner)) << printedReceipt.toStdString();
        for (const char *landed : {"ZED", "9400", "900"})
            EXPECT_FALSE(printedReceipt.contains(QLatin1String(landed))) << printedReceipt.toStdString();
        EXPECT_EQ(value("SELECT O_NAME FROM OWNER WHERE REGN_NO = ?", {QLatin1String(c.series) + c.number})
                      .toString(),
                  owner);
    }
}

// "Duplicate Certificates (RC/Tax Card)": D1001 of the car KA01MA1001, which
// no financier holds. The financier's reference is closed to the clerk
// (disabled) and to the officer deciding it (inside the screen's disabled
// frame of details): it takes nothing, and nothing is stored for it.
TEST_F(ClosedBoxRoutes, TheDuplicatesFinancierReferenceTakesNothingAndNothingIsStored)
{
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    messages.answer(ui::Answer::Yes);
    EXPECT_EQ(work(QStringLiteral("mnuDupRC"),
                   [this](QWidget *screen) {
                       type(screen, "txtRcptNo", "D1001");
                       auto *finRef = child<QLineEdit>(screen, "txtFinRefNo");
                       ASSERT_FALSE(finRef->isEnabled());
                       ASSERT_TRUE(pick(screen, "cboReason", "TORN"));
                       tryEveryRoute(finRef, QStringLiteral("ST#7"));
                       click(screen, "cmdSave");
                   }),
              QStringList{"frmDupRC"});
    ASSERT_TRUE(shown().contains("Receipt No D1001 For Duplicate Certificate Details Data Entry Recorded."))
        << shown().toStdString();
    EXPECT_EQ(
        value("SELECT COALESCE(HYPTH_REF_NO, '') FROM DUP_CERTIFICATE WHERE RCPT_NO = 'D1001'").toString(),
        "");
    logOff();

    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    messages.clear();
    messages.answer(ui::Answer::Yes);
    EXPECT_EQ(work(QStringLiteral("mnuGrntAprov"), {[](QWidget *list) { type(list, "txtRcptNo", "D1001"); },
                                                    [this](QWidget *screen) {
                                                        auto *finRef =
                                                            child<QLineEdit>(screen, "txtFinRefNo");
                                                        ASSERT_FALSE(finRef->parentWidget()->isEnabled());
                                                        tick(screen, "optVerified");
                                                        tryEveryRoute(finRef, QStringLiteral("ST#7"), false);
                                                        click(screen, "cmdSave");
                                                    }}),
              (QStringList{"frmAprovPending", "frmDupRC"}));
    EXPECT_EQ(value("SELECT COALESCE(HYPTH_REF_NO, '') || ' ' || VERIFIED_FLAG FROM DUP_CERTIFICATE D JOIN "
                    "VERIFY_DTLS V ON V.RCPT_NO = D.RCPT_NO WHERE D.RCPT_NO = 'D1001'")
                  .toString(),
              " Y")
        << shown().toStdString();
}

// The cancellation of a certificate: the owner's address is shown closed
// (disabled), from the register, and takes nothing.
TEST_F(ClosedBoxRoutes, TheCancellationsAddressTakesNothing)
{
    ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
    messages.clear();
    EXPECT_EQ(choose(QStringLiteral("mnuRcSurCan"),
                     [&](QWidget *screen) {
                         type(screen, "txtVehNo", "KA01MA1001");
                         auto *address = child<QPlainTextEdit>(screen, "txtAdd");
                         ASSERT_FALSE(address->toPlainText().isEmpty());
                         ASSERT_FALSE(address->isEnabled());
                         tryEveryRoute(address, QStringLiteral("ZED "), false);
                     }),
              QStringList{"frmRCSurrCancel"});
}
