// "A first morning on the demo office": the counters refuse until the day is
// begun and their counter is open; the administrator begins the day and
// opens both counters; the cashier then works at them.
#include "DemoRoad.h"

TEST_F(DemoRoad, AFirstMorningBeginsTheDayAndOpensTheCounters)
{
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    EXPECT_TRUE(choose(QStringLiteral("mnuNewReg"), [](QWidget *) {}).isEmpty());
    EXPECT_TRUE(shown().contains(QStringLiteral("Day Begin Process Not Started."))) << shown().toStdString();
    logOff();

    ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
    messages.clear();
    EXPECT_EQ(beginTheDay(), QStringList{"frmDayBegin"});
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
