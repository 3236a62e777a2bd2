// "A first morning on the demo office": the counters refuse until the day is
// begun and their counter is open; the administrator begins the day after
// the last working day of the demo's history and opens both counters; the
// cashier then works at them.
#include "DemoRoad.h"

TEST_F(DemoRoad, AFirstMorningBeginsTheDayAndOpensTheCounters)
{
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    EXPECT_TRUE(choose(QStringLiteral("mnuNewReg"), [](QWidget *) {}).isEmpty());
    EXPECT_TRUE(shown().contains(QStringLiteral("Day Begin Process Not Started."))) << shown().toStdString();
    logOff();

    ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
    messages.clear();
    // The day begin shows the day the demo's history worked last, yesterday,
    // and no holiday since.
    messages.answer(ui::Answer::Yes);
    EXPECT_EQ(choose(QStringLiteral("mnuDayBegin"),
                     [this](QWidget *screen) {
                         EXPECT_EQ(child<QLineEdit>(screen, "txtLastWorkingDate")->text(),
                                   rt::formatDate(made.addDays(-1)));
                         EXPECT_EQ(child<QLineEdit>(screen, "txtHolidays")->text(), "0");
                         click(screen, "cmdSave");
                     }),
              QStringList{"frmDayBegin"});
    EXPECT_TRUE(shown().contains(QStringLiteral("Day Begin Process Started Successfully.")))
        << shown().toStdString();
    openTheCounters();
    EXPECT_TRUE(gblnDayBegun && gblnFeeCounterOpen && gblnTaxCounterOpen);
    logOff();

    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    EXPECT_EQ(choose(QStringLiteral("mnuNewReg"), [](QWidget *) {}), QStringList{"frmFee1"})
        << shown().toStdString();
    EXPECT_EQ(choose(QStringLiteral("mnuTaxCalc"), [](QWidget *) {}), QStringList{"frmRoadTax"})
        << shown().toStdString();
}
