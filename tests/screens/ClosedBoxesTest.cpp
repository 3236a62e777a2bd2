// On the real screens of the demo office, a box that takes no input looks
// closed, and a click on a box that cannot take the focus leaves the keys to
// the box the focus is shown in (saying why where the screen refuses the
// box): the inspection's engine number and colour of a registered vehicle
// whose register lacks them, the duplicate screen's financier reference of a
// car no financier holds, and the new-vehicle fee screen's owner's name
// before a chassis is found.
#include "CounterFees.h"
#include "DemoOfficeFixture.h"
#include "ScreenTest.h"
#include "common/globals.h"
#include "fees/forms/frmFee1.h"
#include "fitness/forms/frmFitCommercial.h"
#include "postreg/forms/frmDupRC.h"

#include "platform/runtime/Clock.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>

// Readable failures of texts.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

class ClosedBoxesTest : public DemoOfficeTest
{
protected:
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
